// The decoder's player ("player."), which plays recordings in a split
// window: opening and steering a play, its time, speed, volume and play
// lists, and the subscriptions to its progress and state notices. The player
// is addressed by the request's object; no request here has a selector.
#pragma once

#include <cstdint>

#include "protocol/DateTimeText.h"
#include "protocol/RequestBase.h"
#include "protocol/catalogue/RemoteDevice.h"
#include "protocol/catalogue/SplitRequest.h"
#include "tamblix/TimeSection.h"

// ---- records ----

struct PlayerValueIn {
  uint32_t dwSize;  // 8
  int32_t value;    // not sent
};
// Pause, resume, step (second: forward when not 0), volume.
struct PlayerPairIn {
  uint32_t dwSize;  // 12
  int32_t value;    // not sent
  int32_t second;
};
struct PlayerSpeedIn {
  uint32_t dwSize;  // 12
  int32_t value;
  float speed;
};
struct PlayerSeekIn {
  uint32_t dwSize;  // 32
  int32_t value;
  DateTime time;
};
static_assert(sizeof(PlayerSeekIn) == 32, "PlayerSeekIn layout");
struct PlayerStateOut {
  uint32_t dwSize;  // 8
  int32_t state;    // 1 "Error", 2 "Reading", 3 "Standby", 4 "Running", 5 "Paused", 6 "Closed"
};
struct PlayerTimeOut {
  uint32_t dwSize;  // 28
  DateTime time;
};
struct PlayerSpeedOut {
  uint32_t dwSize;  // 8
  float speed;
};
struct PlayerVolumeOut {
  uint32_t dwSize;  // 8
  int32_t volume;
};
struct PlayerPlayListIn {
  uint32_t dwSize;  // 60
  int32_t value;
  DateTime start;
  DateTime end;
  int32_t limit;
};
static_assert(sizeof(PlayerPlayListIn) == 60, "PlayerPlayListIn layout");

struct PlayListEntry {
  uint32_t dwSize;  // the caller's
  char filePath[260];
  char url[260];
  int32_t urlProtocol;  // "Private" 100, "Onvif" 2, any other text 148
  DateTime startTime;
  DateTime endTime;
};
static_assert(sizeof(PlayListEntry) == 576, "PlayListEntry layout");

struct PlayerPlayListOut {
  uint32_t dwSize;
  PlayListEntry* entries;  // the caller's
  int32_t capacity;
  int32_t count;  // entries filled
};

struct PlayerTimeSectionEntry {
  uint32_t dwSize;
  int32_t eventType;
  TimeSectionRecord* sections;  // the caller's
  int32_t capacity;
  int32_t count;  // sections filled
};
struct PlayerTimeSectionList {
  uint32_t dwSize;
  int32_t count;  // entries filled, at most 256
  PlayerTimeSectionEntry entries[256];
};

// The search of a file to play.
struct PlayerFileCondition {
  uint32_t dwSize;  // 1216
  char searchDevice[128];
  int32_t searchChannel;
  DateTime startTime;
  DateTime endTime;
  int32_t streamType;  // 1 "Main", 2 "Extra1", 3 "Extra2", 4 "Extra3"
  int32_t eventCount;  // at most 256
  int32_t eventCodes[256];
};
static_assert(sizeof(PlayerFileCondition) == 1216, "PlayerFileCondition layout");

struct PlayerOpenRecord {
  uint32_t dwSize;
  int32_t reserved;
  const char* deviceId;  // not owned; may be null
  PlayerFileCondition condition;
  int32_t hasDeviceInfo;  // 1: the device is remoteDevice
  NET_REMOTE_DEVICE remoteDevice;
  int32_t connectType;  // 0 pull, 1 push
  int32_t pushMethod;   // 0 TCP, 1 UDP
  int32_t pushStream;   // 0 "Auto", 1 "HIKVISION", 2 "PS", 3 "TS", 4 "SVAC"
};

struct PlayerProcessRecord {
  double progress;
  DateTime time;
  uint8_t reserved[512];
};
static_assert(sizeof(PlayerProcessRecord) == 544, "PlayerProcessRecord layout");

struct PlayerStateRecord {
  int32_t changeKind;  // 1 "FileChanged", 2 "StateChanged", 3 "FileListChanged"
  uint8_t reserved[508];
};
static_assert(sizeof(PlayerStateRecord) == 512, "PlayerStateRecord layout");

// Versioned copies.
void SizedCopyPlayerSeekIn(const PlayerSeekIn* source, PlayerSeekIn* destination);
void SizedCopyPlayerTimeOut(const PlayerTimeOut* source, PlayerTimeOut* destination);
void SizedCopyPlayerPlayListIn(const PlayerPlayListIn* source, PlayerPlayListIn* destination);
void SizedCopyPlayerPlayListOut(const PlayerPlayListOut* source, PlayerPlayListOut* destination);
void SizedCopyPlayerTimeSections(const PlayerTimeSectionList* source, PlayerTimeSectionList* destination);
void SizedCopyPlayerOpen(const PlayerOpenRecord* source, PlayerOpenRecord* destination);
void SizedCopyPlayerValueIn(const PlayerValueIn* source, PlayerValueIn* destination);
void SizedCopyPlayerPairIn(const PlayerPairIn* source, PlayerPairIn* destination);
void SizedCopyPlayerSpeedIn(const PlayerSpeedIn* source, PlayerSpeedIn* destination);
void SizedCopyPlayerStateOut(const PlayerStateOut* source, PlayerStateOut* destination);
void SizedCopyPlayerSpeedOut(const PlayerSpeedOut* source, PlayerSpeedOut* destination);
void SizedCopyPlayerVolumeOut(const PlayerVolumeOut* source, PlayerVolumeOut* destination);

// "%d %02d:%02d:%02d-%02d:%02d:%02d" into a record; false unless all seven
// numbers are read (the record then stays as it was).
bool ReadPlayerTimeSection(const char* text, TimeSectionRecord* section);

// ---- requests ----

class CReqSplitPlayerOperateOpen : public IREQ {
 public:
  CReqSplitPlayerOperateOpen();
  void SetRequestInfo(const ReqPublicParam* header, const PlayerOpenRecord* record);
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  PlayerOpenRecord open{};
};

// An operation with an input record and no output: "params" null, or the
// keys of the class; the reply's "result" is the answer.
template <typename In>
class PlayerOperation : public IREQ {
 public:
  explicit PlayerOperation(const char* m) : IREQ(m) { in.dwSize = sizeof in; }
  void SetRequestInfo(const ReqPublicParam* header, const In* record) {
    SetHeader(header);
    if (record != nullptr) in = *record;
  }
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  In in{};
};

struct CReqSplitPlayerOperateClose : PlayerOperation<PlayerValueIn> {
  CReqSplitPlayerOperateClose() : PlayerOperation("player.close") {}
};
struct CReqSplitPlayerOperateStart : PlayerOperation<PlayerValueIn> {
  CReqSplitPlayerOperateStart() : PlayerOperation("player.start") {}
};
struct CReqSplitPlayerOperateStop : PlayerOperation<PlayerValueIn> {
  CReqSplitPlayerOperateStop() : PlayerOperation("player.stop") {}
};
struct CReqSplitPlayerOperatePause : PlayerOperation<PlayerPairIn> {
  CReqSplitPlayerOperatePause() : PlayerOperation("player.pause") {}
};
struct CReqSplitPlayerOperateResume : PlayerOperation<PlayerPairIn> {
  CReqSplitPlayerOperateResume() : PlayerOperation("player.resume") {}
};
struct CReqSplitPlayerOperateSeekTime : PlayerOperation<PlayerSeekIn> {
  CReqSplitPlayerOperateSeekTime() : PlayerOperation("player.seekTime") {}
  bool PackParams(Json::Value& root) override;
};
struct CReqSplitPlayerOperateStepFrame : PlayerOperation<PlayerPairIn> {
  CReqSplitPlayerOperateStepFrame() : PlayerOperation("player.stepFrame") {}
  bool PackParams(Json::Value& root) override;
};
struct CReqSplitPlayerOperateSetSpeed : PlayerOperation<PlayerSpeedIn> {
  CReqSplitPlayerOperateSetSpeed() : PlayerOperation("player.setSpeed") {}
  bool PackParams(Json::Value& root) override;
};
struct CReqSplitPlayerOperateSetVolume : PlayerOperation<PlayerPairIn> {
  CReqSplitPlayerOperateSetVolume() : PlayerOperation("player.setVolume") {}
  bool PackParams(Json::Value& root) override;
};

// Queries: "params" null; the output is read only when "result" is true.
struct CReqSplitPlayerOperateGetState : PlayerOperation<PlayerValueIn> {
  CReqSplitPlayerOperateGetState() : PlayerOperation("player.getState") { out.dwSize = sizeof out; }
  PlayerStateOut* GetOutParam() { return &out; }
  bool ParseParams(Json::Value& reply) override;
  PlayerStateOut out{};
};
struct CReqSplitPlayerOperateGetTime : PlayerOperation<PlayerValueIn> {
  CReqSplitPlayerOperateGetTime() : PlayerOperation("player.getTime") { out.dwSize = sizeof out; }
  PlayerTimeOut* GetOutParam() { return &out; }
  bool ParseParams(Json::Value& reply) override;
  PlayerTimeOut out{};
};
struct CReqSplitPlayerOperateGetSpeed : PlayerOperation<PlayerValueIn> {
  CReqSplitPlayerOperateGetSpeed() : PlayerOperation("player.getSpeed") { out.dwSize = sizeof out; }
  PlayerSpeedOut* GetOutParam() { return &out; }
  bool ParseParams(Json::Value& reply) override;
  PlayerSpeedOut out{};
};
struct CReqSplitPlayerOperateGetVolume : PlayerOperation<PlayerValueIn> {
  CReqSplitPlayerOperateGetVolume() : PlayerOperation("player.getVolume") { out.dwSize = sizeof out; }
  PlayerVolumeOut* GetOutParam() { return &out; }
  bool ParseParams(Json::Value& reply) override;
  PlayerVolumeOut out{};
};

class CReqSplitPlayerOperateGetPlayList : public PlayerOperation<PlayerPlayListIn> {
 public:
  CReqSplitPlayerOperateGetPlayList() : PlayerOperation("player.getPlaylist") { out.dwSize = sizeof out; }
  void SetRequestInfo(const ReqPublicParam* header, const PlayerPlayListIn* record, const PlayerPlayListOut* result);
  PlayerPlayListOut* GetOutParam() { return &out; }
  bool PackParams(Json::Value& root) override;
  // At most the capacity's entries go into the caller's array; the count is
  // what was stored.
  bool ParseParams(Json::Value& reply) override;
  PlayerPlayListOut out{};
};

class CReqSplitPlayerOperateGetPlayListTS : public IREQ {
 public:
  CReqSplitPlayerOperateGetPlayListTS();
  void SetRequestInfo(const ReqPublicParam* header, const PlayerTimeSectionList* record);
  PlayerTimeSectionList* GetOutParam() { return &list; }
  bool ParseParams(Json::Value& reply) override;
  PlayerTimeSectionList list{};
};

// Subscriptions: the attach requests send the request's id as "proc" and
// keep the reply's "SID"; the detach requests send both beside "method".
class CReqSplitPlayerProcessAttach : public IREQ {
 public:
  explicit CReqSplitPlayerProcessAttach(const char* m = "player.attachProcess") : IREQ(m) {}
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  uint32_t SID = 0;
  uint32_t proc = 0;
};
class CReqSplitPlayerStateAttach : public CReqSplitPlayerProcessAttach {
 public:
  CReqSplitPlayerStateAttach() : CReqSplitPlayerProcessAttach("player.attachNotice") {}
};
class CReqSplitPlayerProcessDetach : public IREQ {
 public:
  explicit CReqSplitPlayerProcessDetach(const char* m = "player.detachProcess") : IREQ(m) {}
  bool PackParams(Json::Value& root) override;
  uint32_t SID = 0;
  uint32_t proc = 0;
};
class CReqSplitPlayerStateDetach : public CReqSplitPlayerProcessDetach {
 public:
  CReqSplitPlayerStateDetach() : CReqSplitPlayerProcessDetach("player.detachNotice") {}
};

// Notices. Each owns its record (null when it could not be allocated; the
// reader then refuses every text) and takes only texts of its own method.
class CReqSplitPlayerProcessNotify : public IREQ {
 public:
  CReqSplitPlayerProcessNotify();
  ~CReqSplitPlayerProcessNotify() override;
  bool ParseParams(Json::Value& reply) override;
  PlayerProcessRecord* process = nullptr;
};

class CReqSplitPlayerStateNotify : public IREQ {
 public:
  CReqSplitPlayerStateNotify();
  ~CReqSplitPlayerStateNotify() override;
  bool ParseParams(Json::Value& reply) override;
  PlayerStateRecord* state = nullptr;
};
