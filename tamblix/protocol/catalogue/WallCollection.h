// Collections of a video wall (saved layouts under a name) and their tours:
// the tour status, starting and stopping a tour, loading, saving, renaming,
// listing and reading collections, and the collection service's instance.
// The tour subscriptions and the tour notice are with the scenes
// (protocol/catalogue/WallScene.h).
#pragma once

#include <json/json.h>

#include <cstdint>
#include <vector>

#include "protocol/RequestBase.h"
#include "protocol/catalogue/SplitRequest.h"
#include "protocol/catalogue/WallScene.h"

// ---- records ----

struct WallTourStatusInfo {
  uint32_t dwSize;  // 4172
  int32_t interval;
  int32_t groupCount;  // at most 64
  char groups[64][64];
  char name[64];
};
static_assert(sizeof(WallTourStatusInfo) == 4172, "WallTourStatusInfo layout");
struct WallTourStatusRecord {
  uint32_t dwSize;  // 4180
  int32_t state;    // 1 "tour", 2 "normal"
  WallTourStatusInfo info;
};
static_assert(sizeof(WallTourStatusRecord) == 4180, "WallTourStatusRecord layout");

struct WallCollectionBlockRecord {
  uint32_t dwSize;
  int32_t splitMode;
  WallCollectionWindowRecord windows[128];  // the first 128
  int32_t windowCount;
  uint8_t reserved[64];
  int32_t screen;
  char name[128];
  WallCollectionWindowRecord* allWindows;  // every window, owned
  int32_t allWindowCapacity;
  int32_t allWindowCount;
  int32_t titleCount;  // at most 20
  WallOsdEntry titles[20];
  int32_t backgroundEnable;
  char backgroundName[130];
  uint8_t reserved2[130];
};

struct WallCollectionRecord {
  uint32_t dwSize;
  char name[64];
  WallCollectionBlockRecord blocks[32];
  int32_t blockCount;  // at most 32
  char text[128];
  MonitorWallRecord wall;
  int32_t type;  // 1 "Video", 2 "Additional"
  uint8_t reserved[4];
};

struct WallCollectionNameEntry {
  char name[128];
  char controlID[128];
};

struct WallSaveCollectionIn {
  uint32_t dwSize;
  int32_t channel;
  const char* name;
  const char* controlID;
  int32_t reserved;
  int32_t type;  // 1 "Video", 2 "Additional"
};

struct WallCollectionControlIDIn {
  uint32_t dwSize;  // 208
  int32_t channel;
  uint8_t unsent[64];
  char name[128];
  char controlID[8];
};
static_assert(sizeof(WallCollectionControlIDIn) == 208, "WallCollectionControlIDIn layout");

// The operation records of the status, tour and collection requests, for
// callers that hand them over by version: a channel; a channel and a tour
// action; a channel and a collection name (get, load); name and control ID
// (save); old and new name (rename); the instance a factory reply gives.
struct WallChannelIn {
  uint32_t dwSize;
  int32_t channel;
};
struct WallTourControlIn {
  uint32_t dwSize;
  int32_t channel;
  int32_t action;  // 0 stop, 1 start
};
struct WallCollectionIn {
  uint32_t dwSize;
  int32_t channel;
  const char* name;
};
struct WallCollectionSaveIn {
  uint32_t dwSize;
  int32_t channel;
  const char* name;
  const char* controlID;
};
struct WallCollectionRenameIn {
  uint32_t dwSize;
  int32_t channel;
  const char* oldName;
  const char* newName;
};
struct WallInstanceOut {
  uint32_t dwSize;
  uint32_t object;
};
void SizedCopyWallChannelIn(const WallChannelIn* source, WallChannelIn* destination);
void SizedCopyWallTourControlIn(const WallTourControlIn* source, WallTourControlIn* destination);
void SizedCopyWallCollectionIn(const WallCollectionIn* source, WallCollectionIn* destination);
void SizedCopyWallCollectionSaveIn(const WallCollectionSaveIn* source, WallCollectionSaveIn* destination);
void SizedCopyWallCollectionRenameIn(const WallCollectionRenameIn* source, WallCollectionRenameIn* destination);
void SizedCopyWallInstanceOut(const WallInstanceOut* source, WallInstanceOut* destination);

// One window of a collection; always true.
bool ParseWallCollectionWindow(const Json::Value& value, WallCollectionWindowRecord* window);
// The wall's blocks, every block's window array, then the record.
void FreeWallCollection(WallCollectionRecord* record);

// Blocks: flat (the all-window pointer, capacity and count as plain values)
// and deep (the windows into the destination's own array). The record copies
// its blocks flat and its wall deep.
void SizedCopyWallCollectionWindow(const WallCollectionWindowRecord* source, WallCollectionWindowRecord* destination);
void SizedCopyWallCollectionBlock(const WallCollectionBlockRecord* source, WallCollectionBlockRecord* destination);
void SizedCopyWallCollectionBlockDeep(const WallCollectionBlockRecord* source, WallCollectionBlockRecord* destination);
void SizedCopyWallCollection(const WallCollectionRecord* source, WallCollectionRecord* destination);
void SizedCopyWallSaveCollectionIn(const WallSaveCollectionIn* source, WallSaveCollectionIn* destination);
void SizedCopyWallTourStatus(const WallTourStatusRecord* source, WallTourStatusRecord* destination);
void SizedCopyWallCollectionControlID(const WallCollectionControlIDIn* source, WallCollectionControlIDIn* destination);

// ---- requests ----

// The start of a whole wall request: "method", "session", "id", then
// "object" when it is not 0, else "params"."channel" (signed).
Json::Value WallEnvelope(const char* method, uint32_t session, uint32_t id, uint32_t object, int32_t channel);

// The wall requests that write their whole text.
class WallPdu : public IPDU {
 public:
  void SetIds(const ReqPublicParam* header) {
    if (header == nullptr) return;
    session = header->nSessionId;
    id = header->nRequestId;
    object = header->nObjectId;
  }
  // "result" only: 0, the reply's error code, or 0x80000015.
  int Deserialize(const char* text, int length) override;
  uint32_t session = 0;
  uint32_t id = 0;
  uint32_t object = 0;
};

class CReqMonitorWallGetStatus : public IREQ {
 public:
  static const char* GetMethodName() { return "monitorWall.getStatus"; }
  CReqMonitorWallGetStatus() : IREQ("") {}
  ~CReqMonitorWallGetStatus() override { FreeAndClearStatus(); }
  void SetRequestInfo(const ReqPublicParam* header, int32_t ch) {
    SetHeader(header);
    channel = ch;
  }
  char* Serialize(int* length) override;
  // A true reply replaces the status record.
  int Deserialize(const char* text, int length) override;
  WallTourStatusRecord* status = nullptr;
  int32_t channel = 0;

 private:
  void FreeAndClearStatus();
};

class CReqMonitorWallCtrlCollectionTour : public IREQ {
 public:
  static const char* GetMethodName() { return "monitorWall.controlCollectionTour"; }
  CReqMonitorWallCtrlCollectionTour() : IREQ("") {}
  void SetRequestInfo(const ReqPublicParam* header, const int32_t* act, int32_t ch) {
    SetHeader(header);
    if (act != nullptr) action = *act;
    channel = ch;
  }
  // "action": "stop" 0, "start" 1, else "".
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  int32_t action = 0;
  int32_t channel = 0;
};

class CReqMonitorWallCollectionInstance : public InstanceRequest {
 public:
  CReqMonitorWallCollectionInstance() : InstanceRequest("monitorWallCollection.factory.instance") {}
  void SetRequestInfo(const ReqPublicParam* header, int32_t ch) {
    SetHeader(header);
    channel = ch;
  }
  // "channel" whatever the object.
  bool PackParams(Json::Value& root) override;
  int32_t channel = 0;
};

class CReqMonitorWallCollectionDestroy : public IREQ {
 public:
  CReqMonitorWallCollectionDestroy() : IREQ("monitorWallCollection.destroy") {}
  void SetRequestInfo(const ReqPublicParam* header) { SetHeader(header); }
};

class CReqMonitorWallGetCollection : public WallPdu {
 public:
  static const char* GetMethodName() { return "monitorWall.getCollection"; }
  ~CReqMonitorWallGetCollection() override { FreeWallCollection(record); }
  void SetRequestInfo(const ReqPublicParam* header, const char* collection, int32_t ch) {
    SetIds(header);
    name = collection;
    channel = ch;
  }
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  const char* name = nullptr;  // the caller's
  WallCollectionRecord* record = nullptr;
  int32_t channel = 0;
};

class CReqMonitorWallLoadCollection : public WallPdu {
 public:
  static const char* GetMethodName() { return "monitorWall.loadCollection"; }
  void SetRequestInfo(const ReqPublicParam* header, const char* collection, int32_t ch) {
    SetIds(header);
    name = collection;
    channel = ch;
  }
  char* Serialize(int* length) override;
  const char* name = nullptr;
  int32_t channel = 0;
};

class CReqMonitorWallSaveCollection : public WallPdu {
 public:
  static const char* GetMethodName() { return "monitorWall.saveCollection"; }
  void SetRequestInfo(const ReqPublicParam* header, const char* collection, const char* control, int32_t ch) {
    SetIds(header);
    name = collection;
    controlID = control;
    channel = ch;
  }
  char* Serialize(int* length) override;
  const char* name = nullptr;
  const char* controlID = nullptr;
  int32_t channel = 0;
};

class CReqMonitorWallSaveCollectioneEx : public IREQ {
 public:
  CReqMonitorWallSaveCollectioneEx() : IREQ("monitorWall.saveCollectionEx") { in.dwSize = sizeof in; }
  void SetRequestInfo(const ReqPublicParam* header, const WallSaveCollectionIn* record) {
    SetHeader(header);
    if (record != nullptr) in = *record;
  }
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  WallSaveCollectionIn in{};
};

class CReqMonitorWallSetCollectionName : public WallPdu {
 public:
  static const char* GetMethodName() { return "monitorWall.setCollectionName"; }
  void SetRequestInfo(const ReqPublicParam* header, const char* from, const char* to, int32_t ch) {
    SetIds(header);
    oldName = from;
    newName = to;
    channel = ch;
  }
  char* Serialize(int* length) override;
  const char* oldName = nullptr;
  const char* newName = nullptr;
  int32_t channel = 0;
};

class CReqWindowSetCollectionControlID : public IREQ {
 public:
  CReqWindowSetCollectionControlID() : IREQ("monitorWall.setCollectionControlID") { in.dwSize = sizeof in; }
  void SetRequestInfo(const ReqPublicParam* header, const WallCollectionControlIDIn* record) {
    SetHeader(header);
    if (record != nullptr) in = *record;
  }
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  WallCollectionControlIDIn in{};
};

class CReqMonitorWallGetCollectionNames : public WallPdu {
 public:
  static const char* GetMethodName() { return "monitorWall.getCollectionNames"; }
  void SetRequestInfo(const ReqPublicParam* header, int32_t ch) {
    SetIds(header);
    channel = ch;
  }
  char* Serialize(int* length) override;
  // The list is emptied by every reply that parses.
  int Deserialize(const char* text, int length) override;
  std::vector<WallCollectionNameEntry> names;
  int32_t channel = 0;
};
