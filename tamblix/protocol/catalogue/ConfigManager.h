// The configuration manager service ("configManager."): its instance,
// restoring defaults, configuration-change subscriptions, packed
// configuration export and import, member names, the media-encryption,
// monitor-wall, remote-channel and remote-device configurations; and the
// name list of the monitor-wall manager's removal.
#pragma once

#include <cstdint>
#include <list>
#include <string>

#include "protocol/RequestBase.h"
#include "protocol/catalogue/RemoteDevice.h"

// ---- records ----

struct NET_OUT_MEDIA_ENCRYPT_CONFIG {
  uint32_t dwSize;  // 20
  int32_t bKeyFrameEncrypt;
  uint32_t nVKUpdateTime;
  int32_t bRTSPOverTls;
  int32_t emAlgorithm;  // 0 none, 1 "AES256-OFB", 2 "SM4-OFB"
};
static_assert(sizeof(NET_OUT_MEDIA_ENCRYPT_CONFIG) == 20, "NET_OUT_MEDIA_ENCRYPT_CONFIG layout");

struct MONITOR_WALL_BLOCK {
  std::string strName;         // the wall's name
  std::string strCompositeID;  // the block's composite id
  int32_t nReserved = 0;
};

struct NET_IN_EXPORT_PACK_CONFIG {
  uint32_t dwSize;
  int32_t emType;  // kind of packed configuration, sent as "Type"
};
struct NET_IN_IMPORT_PACK_CONFIG {
  uint32_t dwSize;
  uint8_t byReserved[1032];
  int32_t emType;
};
static_assert(sizeof(NET_IN_IMPORT_PACK_CONFIG) == 1040, "NET_IN_IMPORT_PACK_CONFIG layout");

struct NET_IN_MONITOR_WALL_MANAGER_REMOVE {
  uint32_t dwSize;
  uint32_t nNameNum;
  char szNames[32][128];
};
static_assert(sizeof(NET_IN_MONITOR_WALL_MANAGER_REMOVE) == 4104, "NET_IN_MONITOR_WALL_MANAGER_REMOVE layout");

struct REMOTE_CHANNEL_INFO {
  int32_t bEnable;
  char szDeviceID[128];
  int32_t nChannel;
};
static_assert(sizeof(REMOTE_CHANNEL_INFO) == 136, "REMOTE_CHANNEL_INFO layout");

// Versioned copies of small records of the service: one field; three fields;
// a 64- and a 128-character text and one field; a 128-character text.
void SizedCopyOneField(const void* source, void* destination);
void SizedCopyThreeFields(const void* source, void* destination);
void SizedCopyNameAndText(const void* source, void* destination);
void SizedCopyText128(const void* source, void* destination);

// ---- instance and destroy, written whole ----

class CReqConfigInstance : public IPDU {
 public:
  static const char* GetMethodName() { return "configManager.factory.instance"; }
  void SetRequestInput(uint32_t sessionId, uint32_t requestId);
  char* Serialize(int* length) override;
  // 0 when "result" gives an instance, else the reply's error code.
  int Deserialize(const char* text, int length) override;

  uint32_t nSessionId = 0;
  uint32_t nRequestId = 0;
  uint32_t nObjectId = 0;  // the new instance
};

class CReqConfigDestroy : public IPDU {
 public:
  static const char* GetMethodName() { return "configManager.destroy"; }
  void SetRequestInput(uint32_t sessionId, uint32_t requestId, uint32_t objectId);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;

  uint32_t nSessionId = 0;
  uint32_t nRequestId = 0;
  uint32_t nObjectId = 0;
  bool bResult = false;
};

// ---- IREQ classes ----

class CReqConfigInstanceNew : public InstanceRequest {
 public:
  CReqConfigInstanceNew() : InstanceRequest("configManager.factory.instance") {}
};

class CReqConfigDestroyNew : public IREQ {
 public:
  CReqConfigDestroyNew() : IREQ("configManager.destroy") {}
};

// Restores every configuration named in a "&&"-separated text.
class CReqConfigRestore : public IREQ {
 public:
  CReqConfigRestore() : IREQ("configManager.restore") {}
  // Keeps the pointer: the text must live until Serialize.
  void SetRequestInput(const REQ_HEADER* header, const char* names);
  bool PackParams(Json::Value& root) override;

  const char* pszNames = nullptr;
};

// Restores every configuration except the named ones.
class CReqConfigRestoreExcept : public IREQ {
 public:
  CReqConfigRestoreExcept() : IREQ("configManager.restoreExcept") {}
  void SetRequestInput(const REQ_HEADER* header, const char* names);
  bool PackParams(Json::Value& root) override;

  std::string strNames;
};

class ReqAttachConfigChange : public IREQ {
 public:
  ReqAttachConfigChange() : IREQ("configManager.attach") {}
  void SetRequestInput(const REQ_HEADER* header, int32_t reserved1, const char* name, int32_t reserved2,
                       int32_t reserved3);
  // "proc" is the request id xor the session id.
  bool PackParams(Json::Value& root) override;

  int32_t nReserved1 = 16;
  const char* pszName = nullptr;
  int32_t nReserved2 = 0;
  int32_t nReserved3 = 0;
};

class ReqDetachConfigChange : public IREQ {
 public:
  ReqDetachConfigChange() : IREQ("configManager.detach") {}
  void SetRequestInput(const REQ_HEADER* header, const char* name, int32_t proc);
  bool PackParams(Json::Value& root) override;

  const char* pszName = nullptr;
  int32_t nProc = 0;
};

// Recognises the configuration-change notification: Deserialize gives 0 for
// it and 0x80000015 for any other text.
class ReqConfigChangeNotify : public IREQ {
 public:
  ReqConfigChangeNotify() : IREQ("client.notifyConfigChange") {}
  bool ParseParams(Json::Value& reply) override;
};

// The packed configuration travels as binary data behind the reply's JSON
// text, in the same buffer.
class CReqConfigPackExport : public IREQ {
 public:
  CReqConfigPackExport() : IREQ("configManager.exportPackConfig") {}
  void SetRequestInput(const REQ_HEADER* header, void* buffer, int32_t bufferSize, const NET_IN_EXPORT_PACK_CONFIG* in);
  bool PackParams(Json::Value& root) override;
  // -1 without a buffer; 0x80000015 for an unusable reply; 0x80000016 when
  // the data is larger than the buffer (nRetLength still tells its size).
  int Deserialize(const char* text, int length) override;

  void* pBuffer = nullptr;
  int32_t nBufferSize = 0;
  int32_t nRetLength = 0;
  const NET_IN_EXPORT_PACK_CONFIG* pInParam = nullptr;
};

class CReqConfigPackImport : public IREQ {
 public:
  CReqConfigPackImport() : IREQ("configManager.importPackConfig") {}
  void SetRequestInput(const REQ_HEADER* header, int32_t length, const NET_IN_IMPORT_PACK_CONFIG* in);
  bool PackParams(Json::Value& root) override;

  int32_t nLength = 0;
  const NET_IN_IMPORT_PACK_CONFIG* pInParam = nullptr;
};

class CReqConfigGetMemberNames : public IREQ {
 public:
  CReqConfigGetMemberNames() : IREQ("configManager.getMemberNames") {}
  void SetRequestInput(const REQ_HEADER* header, const char* name);
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;

  const char* pszName = nullptr;
  std::list<std::string> lstNames;
};

class CReqGetMediaEncryptConfig : public IREQ {
 public:
  CReqGetMediaEncryptConfig();
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  // Versioned copy into the caller's record; false when a dwSize is below 4.
  bool GetMediaEncryptConfig(NET_OUT_MEDIA_ENCRYPT_CONFIG* out) const;

  NET_OUT_MEDIA_ENCRYPT_CONFIG stuMediaEncrypt;
};

// "MonitorWall": the get form lists the blocks of the enabled walls.
class CReqConfigMonitorWall : public IREQ {
 public:
  explicit CReqConfigMonitorWall(bool get);
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;

  bool bGet;
  std::list<MONITOR_WALL_BLOCK> lstBlocks;
};

// "monitorWallManager.remove": removes the walls named in its list.
class CReqMonitorWallManagerRemove : public IREQ {
 public:
  CReqMonitorWallManagerRemove() : IREQ("monitorWallManager.remove") {}
  // Replaces the list with the record's first min(nNameNum, 32) names.
  void SetRequestInput(const REQ_HEADER* header, const NET_IN_MONITOR_WALL_MANAGER_REMOVE* in);
  // False (no text) for an empty list.
  bool PackParams(Json::Value& root) override;

  std::list<std::string> lstNames;
};

// ---- remote channels and remote devices, written whole ----

class CReqConfigRemoteChannel : public IPDU {
 public:
  explicit CReqConfigRemoteChannel(bool get) : bGet(get) {}
  // A channel of 0 or more selects that channel, a negative one all.
  void SetRequestInput(const REQ_HEADER* header, int32_t channel);
  void SetRemoteChannels(const std::list<REMOTE_CHANNEL_INFO>& channels);
  void AddRemoteChannel(const REMOTE_CHANNEL_INFO& channel);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;

  bool bGet;
  bool bResult = false;
  int32_t nChannel = 0;
  uint32_t nSessionId = 0;
  uint32_t nRequestId = 0;
  uint32_t nObjectId = 0;
  std::list<REMOTE_CHANNEL_INFO> lstChannels;
};

class CReqConfigRemoteDevice : public IPDU {
 public:
  explicit CReqConfigRemoteDevice(bool get) : bGet(get) {}
  // Keeps the pointer to the device id (taken from an earlier reply).
  void SetRequestInput(const REQ_HEADER* header, const char* deviceId);
  // Asks for "RemoteDevice.<id>" with an id, else "RemoteDevice". An id that
  // is not printable or holds "." would name another configuration: no text.
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;

  bool bGet;
  uint32_t nSessionId = 0;
  uint32_t nRequestId = 0;
  uint32_t nObjectId = 0;
  bool bResult = false;
  std::list<REMOTE_DEVICE_INFO> lstDevices;
  const char* pszDeviceID = nullptr;
};
