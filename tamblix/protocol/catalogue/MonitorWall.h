// Video walls ("monitorWall.", "monitorWallManager."): what the wall requests
// share (the channel selector, the enumeration lookups, the URL pair writer),
// the wall instance, power and lock requests, and the wall manager's
// requests. The manager's removal request lives with the configuration
// manager (protocol/catalogue/ConfigManager.h).
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/RequestBase.h"
#include "protocol/catalogue/SplitRequest.h"
#include "tamblix/TimeSection.h"

// ---- shared ----

// "params"."channel" (signed) unless the object addresses the wall.
void WriteWallSelector(Json::Value& root, uint32_t object, int32_t channel);

// "tour" 1, "normal" 2 (any case), else 0; a null value leaves *state.
void ParseTourState(const Json::Value& value, int32_t* state);
int32_t TourActionIndex(const char* text);      // "Start" 1, "Stop" 2 (any case), else 0
int32_t TextAlignIndex(const char* text);       // "Left" 0, "Center" 1, "Right" 2
int32_t TitleContentIndex(const char* text);    // "Text" 0, "Icon" 1, "Time" 2
int32_t RollDirectionIndex(const char* text);   // "L2R" 0, "R2L" 1, "T2B" 2, "B2T" 3
int32_t SignalTypeIndex(const char* text);      // "Video" 0 ... "MENU" 4
int32_t DisplayModeIndex(const char* text);     // "Standard" 0, "Highlight" 1, "Saving" 2
const char* SignalTypeName(int32_t index);      // "Video" outside 0..4
int32_t BitIndexOf(uint32_t mask);              // its only set bit, else -1

struct UrlPair {
  char oldUrl[512];
  char newUrl[1536];
};
static_assert(sizeof(UrlPair) == 2048, "UrlPair layout");
struct UrlPairList {
  uint32_t dwSize;
  int32_t count;
  const UrlPair* pairs;
};
// "Urls"[i] = {"OldUrl", "NewUrl"}; false without pairs.
bool PackUrlPairs(Json::Value& object, const UrlPairList* list);

// ---- instance, power and locks ----

class CReqMonitorWallIntance : public IREQ {
 public:
  CReqMonitorWallIntance() : IREQ("monitorWall.factory.instance") {}
  void SetRequestInfo(const ReqPublicParam* header, int32_t channel);
  // "channel" unsigned, whatever the object.
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  int32_t channel = -1;
};

class CReqMonitorWallDestroy : public IREQ {
 public:
  CReqMonitorWallDestroy() : IREQ("monitorWall.destroy") {}
  void SetRequestInfo(const ReqPublicParam* header) { SetHeader(header); }
};

// The operation record of switching a wall's screens on or off.
struct WallPowerIn {
  uint32_t dwSize;
  int32_t channel;
  const char* compositeID;  // the caller's
  int32_t output;
};
void SizedCopyWallPower(const WallPowerIn* source, WallPowerIn* destination);

// Written whole; the composite ID goes out unconverted.
class CReqMonitorWallPowerOn : public IPDU {
 public:
  static const char* GetMethodName() { return "monitorWall.powerOn"; }
  explicit CReqMonitorWallPowerOn(const char* m = "monitorWall.powerOn") : method(m) {}
  void SetRequestInfo(const ReqPublicParam* header, const char* compositeID, int32_t output, int32_t channel);
  // The same from a caller's record of any version: what it lacks keeps its
  // default.
  void SetRequestInfo(const ReqPublicParam* header, const WallPowerIn* record);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  uint32_t session = 0;
  uint32_t id = 0;
  uint32_t object = 0;
  const char* compositeID = nullptr;  // not owned
  int32_t output = -1;
  int32_t channel = 0;

 private:
  const char* method;
};
class CReqMonitorWallPowerOff : public CReqMonitorWallPowerOn {
 public:
  static const char* GetMethodName() { return "monitorWall.powerOff"; }
  CReqMonitorWallPowerOff() : CReqMonitorWallPowerOn("monitorWall.powerOff") {}
};

struct WallPowerScheduleIn {
  uint32_t dwSize;
  int32_t channel;
  const char* compositeID;
  TimeSectionRecord schedule[8][6];
};
struct WallLockStatusOut {
  uint32_t dwSize;  // 8
  int32_t locked;
};
struct WallLockIn {
  uint32_t dwSize;  // 16
  int32_t channel;
  int32_t lock;
  int32_t reserved;
};
void SizedCopyWallPowerSchedule(const WallPowerScheduleIn* source, WallPowerScheduleIn* destination);
void SizedCopyWallLockStatus(const WallLockStatusOut* source, WallLockStatusOut* destination);
void SizedCopyWallLock(const WallLockIn* source, WallLockIn* destination);

class CReqMonitorWallSetPowerSchedule : public IREQ {
 public:
  CReqMonitorWallSetPowerSchedule() : IREQ("monitorWall.setPowerSchedule") {}
  void SetRequestInfo(const ReqPublicParam* header, const WallPowerScheduleIn* record);
  bool PackParams(Json::Value& root) override;
  WallPowerScheduleIn in{};
};

class CReqMonitorWallGetLockStatus : public IREQ {
 public:
  CReqMonitorWallGetLockStatus() : IREQ("monitorWall.getLockStatus") { out.dwSize = sizeof out; }
  void SetRequestInfo(const ReqPublicParam* header, int32_t ch) {
    SetHeader(header);
    channel = ch;
  }
  WallLockStatusOut* GetOutParam() { return &out; }
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  WallLockStatusOut out{};
  int32_t channel = 0;
};

class CReqMonitorWallLock : public IREQ {
 public:
  CReqMonitorWallLock() : IREQ("monitorWall.lock") { in.dwSize = sizeof in; }
  void SetRequestInfo(const ReqPublicParam* header, const WallLockIn* record) {
    SetHeader(header);
    if (record != nullptr) in = *record;
  }
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  WallLockIn in{};
};

// ---- the wall manager ----

struct WallEnableEntry {
  uint32_t dwSize;  // 136
  int32_t enable;
  char name[128];
};
static_assert(sizeof(WallEnableEntry) == 136, "WallEnableEntry layout");
struct WallGetEnableIn {
  uint32_t dwSize;  // 4104
  int32_t nameCount;
  char names[32][128];
};
static_assert(sizeof(WallGetEnableIn) == 4104, "WallGetEnableIn layout");
struct WallGetEnableOut {
  uint32_t dwSize;  // 4360
  int32_t count;
  WallEnableEntry entries[32];
};
static_assert(sizeof(WallGetEnableOut) == 4360, "WallGetEnableOut layout");
struct WallSetEnableIn {
  uint32_t dwSize;
  int32_t count;
  WallEnableEntry entries[32];
};
struct WallCompositeCapsIn {
  uint32_t dwSize;  // 1040
  int32_t channelCount;
  int32_t channels[256];
  int32_t layoutRows;
  int32_t layoutColumns;
};
static_assert(sizeof(WallCompositeCapsIn) == 1040, "WallCompositeCapsIn layout");
struct WallCompositeCapsOut {
  uint32_t dwSize;  // 268
  int32_t modeCount;
  int32_t modes[64];
  int32_t maxFreeWindows;
};
static_assert(sizeof(WallCompositeCapsOut) == 268, "WallCompositeCapsOut layout");
struct WallManagerCaps {
  uint32_t dwSize;  // 20
  int32_t wallCount;
  int32_t supportPostil;
  int32_t supportMeetingMode;
  int32_t supportCrossDevice;
};
static_assert(sizeof(WallManagerCaps) == 20, "WallManagerCaps layout");

void SizedCopyWallGetEnableIn(const WallGetEnableIn* source, WallGetEnableIn* destination);
void SizedCopyWallGetEnableOut(const WallGetEnableOut* source, WallGetEnableOut* destination);
void SizedCopyWallCompositeCapsIn(const WallCompositeCapsIn* source, WallCompositeCapsIn* destination);
void SizedCopyWallCompositeCapsOut(const WallCompositeCapsOut* source, WallCompositeCapsOut* destination);
void SizedCopyWallSetEnableIn(const WallSetEnableIn* source, WallSetEnableIn* destination);
void SizedCopyWallManagerCaps(const WallManagerCaps* source, WallManagerCaps* destination);

class CReqMonitorWallManagerInstance : public InstanceRequest {
 public:
  CReqMonitorWallManagerInstance() : InstanceRequest("monitorWallManager.factory.instance") {}
  void SetRequestInfo(const ReqPublicParam* header) { SetHeader(header); }
};

class CReqMonitorWallManagerDestroy : public IREQ {
 public:
  CReqMonitorWallManagerDestroy() : IREQ("monitorWallManager.destroy") {}
  void SetRequestInfo(const ReqPublicParam* header) { SetHeader(header); }
};

class CReqMonitorWallManagerGetEnable : public IREQ {
 public:
  CReqMonitorWallManagerGetEnable() : IREQ("monitorWallManager.getEnable") {}
  void SetRequestInfo(const ReqPublicParam* header, const WallGetEnableIn* record);
  // No text for a name count of 0.
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  WallGetEnableIn in{};
  WallGetEnableOut out{};
};

class CReqMonitorWallManagerSetEnable : public IREQ {
 public:
  CReqMonitorWallManagerSetEnable() : IREQ("monitorWallManager.setEnable") {}
  // Keeps min(count, 32) entries.
  void SetRequestInfo(const ReqPublicParam* header, const WallSetEnableIn* record);
  // No text without entries.
  bool PackParams(Json::Value& root) override;
  std::vector<WallEnableEntry> entries;
};

class CReqMonitorWallManagerGetCompositeCaps : public IREQ {
 public:
  CReqMonitorWallManagerGetCompositeCaps() : IREQ("monitorWallManager.getCompositeCaps") {}
  void SetRequestInfo(const ReqPublicParam* header, const WallCompositeCapsIn* record);
  // No text without channels or with a layout number below 1.
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  WallCompositeCapsIn in{};
  WallCompositeCapsOut out{};
};

class CReqMonitorWallManagerGetCaps : public IREQ {
 public:
  CReqMonitorWallManagerGetCaps() : IREQ("monitorWallManager.getCaps") { caps.dwSize = sizeof caps; }
  // Only the size of the caller's record is taken.
  void SetRequestInfo(const ReqPublicParam* header, const uint32_t* inputSize);
  bool ParseParams(Json::Value& reply) override;
  uint32_t inputSize = 4;
  WallManagerCaps caps{};
};

class CReqMonitorWallIsNameExist : public IREQ {
 public:
  CReqMonitorWallIsNameExist() : IREQ("monitorWallManager.isNameExist") {}
  void SetRequestInfo(const ReqPublicParam* header, const char* name);
  // No text for an empty name.
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  std::string name;
  int32_t exists = 0;
};

class CReqMonitorWallReName : public IREQ {
 public:
  CReqMonitorWallReName() : IREQ("monitorWallManager.rename") {}
  void SetRequestInfo(const ReqPublicParam* header, const char* newName, uint32_t channel);
  // No text for an empty name; "channel" unsigned, whatever the object.
  bool PackParams(Json::Value& root) override;
  std::string newName;
  uint32_t channel = 0;
};

// ---- schedules ----

struct CollectionScheduleEntry {
  uint32_t dwSize;  // 1412
  char name[64];
  TimeSectionRecord schedule[8][6];
};
static_assert(sizeof(CollectionScheduleEntry) == 1412, "CollectionScheduleEntry layout");
struct CollectionScheduleSetIn {
  uint32_t dwSize;
  int32_t count;
  CollectionScheduleEntry entries[64];
  int32_t channel;
};
static_assert(sizeof(CollectionScheduleSetIn) == 90380, "CollectionScheduleSetIn layout");
struct CollectionScheduleGetIn {
  uint32_t dwSize;
  int32_t all;
  int32_t count;
  char names[64][64];
  int32_t channel;
};
static_assert(sizeof(CollectionScheduleGetIn) == 4112, "CollectionScheduleGetIn layout");
struct CollectionScheduleGetOut {
  uint32_t dwSize;  // 90376
  int32_t count;
  CollectionScheduleEntry entries[64];
};
static_assert(sizeof(CollectionScheduleGetOut) == 90376, "CollectionScheduleGetOut layout");
struct WallPowerScheduleOut {
  uint32_t dwSize;  // 1348
  TimeSectionRecord schedule[8][6];
};
static_assert(sizeof(WallPowerScheduleOut) == 1348, "WallPowerScheduleOut layout");

// The schedules' versioned copies: an entry (name, then its timetable as one
// block); the lists copy their 64 entries only when both hold all of them;
// the name list clears the destination's names and copies each one.
void SizedCopyCollectionScheduleEntry(const CollectionScheduleEntry* source, CollectionScheduleEntry* destination);
void SizedCopyCollectionScheduleSetIn(const CollectionScheduleSetIn* source, CollectionScheduleSetIn* destination);
void SizedCopyCollectionScheduleGetIn(const CollectionScheduleGetIn* source, CollectionScheduleGetIn* destination);
void SizedCopyCollectionScheduleGetOut(const CollectionScheduleGetOut* source, CollectionScheduleGetOut* destination);
void SizedCopyWallPowerScheduleOut(const WallPowerScheduleOut* source, WallPowerScheduleOut* destination);

class CReqMonitorWallCollectionSetSchedule : public IREQ {
 public:
  CReqMonitorWallCollectionSetSchedule() : IREQ("monitorWallCollection.setSchedule") {}
  // Keeps min(count, 64) entries.
  void SetRequestInfo(const ReqPublicParam* header, const CollectionScheduleSetIn* record);
  bool PackParams(Json::Value& root) override;
  std::vector<CollectionScheduleEntry> entries;
  int32_t channel = 0;
};

class CReqMonitorWallCollectionGetSchedule : public IREQ {
 public:
  CReqMonitorWallCollectionGetSchedule() : IREQ("monitorWallCollection.getSchedule") {}
  void SetRequestInfo(const ReqPublicParam* header, const CollectionScheduleGetIn* record);
  bool PackParams(Json::Value& root) override;
  // One entry per member of "info", in name order.
  bool ParseParams(Json::Value& reply) override;
  void CopyOutParam(CollectionScheduleGetOut* out) const;
  int32_t all = 0;
  std::vector<CollectionScheduleEntry> entries;
  int32_t channel = 0;
};

class CReqMonitorWallGetPowerSchedule : public IREQ {
 public:
  CReqMonitorWallGetPowerSchedule() : IREQ("monitorWall.getPowerSchedule") {}
  void SetRequestInfo(const ReqPublicParam* header, const char* compositeID, int32_t channel);
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  std::string compositeID;
  WallPowerScheduleOut schedule{};
  int32_t channel = 0;
};
