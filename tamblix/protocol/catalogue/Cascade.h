// The cascade service ("cascade."): its instance, searching the devices a
// device reaches, its superior devices and the tree of cascaded devices.
// Found devices are kept as REMOTE_DEVICE_INFO and handed to the caller as
// NET_REMOTE_DEVICE records of the caller's version.
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "protocol/RequestBase.h"
#include "protocol/catalogue/RemoteDevice.h"

struct NET_CASCADE_SEARCH_CONDITION {
  uint32_t dwSize;
  const char* pszMachineName;
  const char* pszMachineAddress;
  const char* pszSerialNo;
  const char* pszChannelName;
};
struct NET_IN_CASCADE_SEARCH {
  uint32_t dwSize;
  const char* pszDeviceSerialNo;
  NET_CASCADE_SEARCH_CONDITION stuCondition;
};
struct NET_IN_CASCADE_GET_TREE {
  uint32_t dwSize;
  const char* pszDeviceSerialNo;
  int32_t nLevel;
};
// The three output records share one shape: the caller's array, its
// capacity and the number stored. Elements step by the dwSize of element 0.
struct NET_OUT_CASCADE_SEARCH {
  uint32_t dwSize;
  NET_REMOTE_DEVICE* pstuDevices;
  int32_t nMaxCount;
  int32_t nRetCount;
};
struct NET_OUT_CASCADE_GET_SUPERIOR_LIST {
  uint32_t dwSize;
  NET_REMOTE_DEVICE* pstuDevices;
  int32_t nMaxCount;
  int32_t nRetCount;
};
struct NET_CASCADE_TREE_NODE {
  uint32_t dwSize;
  int32_t nLevel;    // 0 for the top node
  char szPath[260];  // "." and the serial numbers from the top node down
  NET_REMOTE_DEVICE stuDevice;
};
struct NET_OUT_CASCADE_GET_TREE {
  uint32_t dwSize;
  NET_CASCADE_TREE_NODE* pstuNodes;
  int32_t nMaxCount;
  int32_t nRetCount;
};

// One node of the tree, in walk order.
struct CascadeTreeEntry {
  int32_t nLevel = 0;
  std::string strPath;
  REMOTE_DEVICE_INFO stuDevice;
};

void SizedCopyCascadeTreeNode(const NET_CASCADE_TREE_NODE* source, NET_CASCADE_TREE_NODE* destination);
void SizedCopyCascadeSearchIn(const NET_IN_CASCADE_SEARCH* source, NET_IN_CASCADE_SEARCH* destination);
void SizedCopyCascadeSearchCondition(const NET_CASCADE_SEARCH_CONDITION* source,
                                     NET_CASCADE_SEARCH_CONDITION* destination);
void SizedCopyCascadeTreeIn(const NET_IN_CASCADE_GET_TREE* source, NET_IN_CASCADE_GET_TREE* destination);
// Any of the three output records.
void SizedCopyCascadeListOut(const void* source, void* destination);

class CReqCascadeInstance : public InstanceRequest {
 public:
  CReqCascadeInstance() : InstanceRequest("cascade.factory.instance") {}
};

class CReqCascadeDestroy : public IREQ {
 public:
  CReqCascadeDestroy() : IREQ("cascade.destroy") {}
};

class CReqCascadeSearch : public IREQ {
 public:
  CReqCascadeSearch() : IREQ("cascade.search") {}
  // Keeps the input pointer until Serialize.
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_CASCADE_SEARCH* in);
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  void GetSearchResult(NET_OUT_CASCADE_SEARCH* out) const;

  const NET_IN_CASCADE_SEARCH* pstuIn = nullptr;
  std::list<REMOTE_DEVICE_INFO> lstDevices;
};

class CReqCascadeGetSuperiorList : public IREQ {
 public:
  CReqCascadeGetSuperiorList() : IREQ("cascade.getSuperiorList") {}
  bool ParseParams(Json::Value& reply) override;
  void GetSuperiorList(NET_OUT_CASCADE_GET_SUPERIOR_LIST* out) const;

  std::list<REMOTE_DEVICE_INFO> lstDevices;
};

class CReqCascadeGetMatrixTree : public IREQ {
 public:
  // Nodes deeper than this are not walked: a reply cannot drive the walk
  // arbitrarily deep.
  static constexpr int kMaxDepth = 64;

  CReqCascadeGetMatrixTree() : IREQ("cascade.getTree") {}
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_CASCADE_GET_TREE* in);
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  void GetMatrixTree(NET_OUT_CASCADE_GET_TREE* out) const;

  const NET_IN_CASCADE_GET_TREE* pstuIn = nullptr;
  std::list<CascadeTreeEntry> lstNodes;

 private:
  void ParseCascadeTreeNode(const Json::Value& node, int32_t level, const std::string& parentPath);
};
