// The layout of a video wall and its scene: the wall with its blocks and
// video outputs, each block's split layout with its windows, their sources
// and on-screen texts. Readers fill these records from a device's JSON,
// writers turn a caller's records back into JSON; the scene requests
// ("monitorWall.getScene", "monitorWall.setScene", the scene and tour notices),
// adding a wall and the split requests that read the same records live here.
//
// Records that hold a pointer take this platform's natural layout (dwSize is
// their sizeof); the arrays they point to are owned by the record when a
// reader filled it (released by FreeMonitorWallBlocks / FreeWallScene) and
// lent by the caller when a writer reads it.
#pragma once

#include <json/json.h>

#include <cstdint>

#include "protocol/RequestBase.h"
#include "protocol/catalogue/RemoteDevice.h"
#include "protocol/catalogue/SplitOsd.h"
#include "protocol/catalogue/SplitRequest.h"
#include "protocol/catalogue/SplitScene.h"
#include "tamblix/TimeSection.h"

// ---- records ----

struct MonitorWallOutput {
  uint32_t dwSize;  // 572
  char device[128];
  int32_t channel;
  char name[128];
  int32_t isVirtual;
  char address[40];
  int32_t width;
  int32_t height;
  uint8_t reserved[256];
};
static_assert(sizeof(MonitorWallOutput) == 572, "MonitorWallOutput layout");

struct MonitorWallBlock {
  uint32_t dwSize;
  char name[128];
  char compositeID[128];
  char controlID[128];
  int32_t column;
  int32_t line;
  int32_t rect[4];
  TimeSectionRecord powerSchedule[8][6];
  MonitorWallOutput* outputs;
  int32_t outputCapacity;
  int32_t outputCount;
  char blockType[32];
  int32_t delay;
};

struct MonitorWallRecord {
  uint32_t dwSize;
  char name[128];
  int32_t gridLine;
  int32_t gridColumn;
  MonitorWallBlock* blocks;
  int32_t blockCapacity;
  int32_t blockCount;
  int32_t disabled;  // 1 when "Enable" is false or absent
  char desc[256];
};

// WallOsdEntry, one text, icon or clock over a window: protocol/catalogue/SplitOsd.h.

// The source device of a window: the caller's versioned remote device record
// (its video inputs are owned by the record when a reader filled it).
using WallSourceDeviceRecord = NET_REMOTE_DEVICE;
using WallSourceInputRecord = NET_REMOTE_VIDEO_INPUT;

struct WallWindowSourceRecord {
  uint32_t dwSize;
  int32_t enable;
  char device[128];
  char controlID[128];
  int32_t videoChannel;
  int32_t videoStream;  // StreamTypeName
  int32_t audioChannel;
  int32_t audioStream;
  int32_t uniqueChannel;
  int32_t hasDeviceInfo;
  WallSourceDeviceRecord deviceInfo;
  int32_t sourceRect[4];
  int32_t interval;
};

struct WallWindowRecord {
  uint32_t dwSize;
  int32_t enable;
  int32_t windowId;
  char controlID[128];
  int32_t rect[4];
  int32_t directable;
  int32_t zorder;
  WallWindowSourceRecord source;
  int32_t osdCount;  // at most 256
  WallOsdEntry osd[256];
  int32_t lock;
  int32_t dock;
  int32_t meetingMode;
  int32_t audioEnable;
  int32_t tourEnable;
};

struct WallBlockSceneRecord {
  uint32_t dwSize;
  char name[128];
  char controlID[128];
  int32_t splitMode;
  WallWindowRecord* windows;
  int32_t windowCapacity;  // the writer writes this many windows
  int32_t windowCount;
};

struct WallSceneRecord {
  uint32_t dwSize;
  char name[128];  // the collection of a tour notice
  char text[128];
  MonitorWallRecord wall;
  WallBlockSceneRecord* blockScenes;
  int32_t blockCapacity;
  int32_t blockCount;
};

struct WallSceneOutput {
  uint32_t dwSize;
  char currentCollection[128];
  WallSceneRecord scene;
};

struct WallWindowCountOutput {
  uint32_t dwSize;  // 1208
  int32_t blockCount;
  int32_t windowCounts[300];
};
static_assert(sizeof(WallWindowCountOutput) == 1208, "WallWindowCountOutput layout");

struct WallSceneNotice {
  char currentCollection[32];
  WallSceneRecord scene;
  uint8_t reserved[1024];
};

struct WallTourNotice {
  uint32_t dwSize;
  int32_t status;  // 1 "Start", 2 "Stop"
  WallSceneRecord scene;
};

struct SplitTourStatusRecord {
  uint32_t dwSize;
  int32_t window;
  int32_t status;  // 1 "start", 2 "stop"
  WallWindowSourceRecord source;
};

// ---- readers (JSON to record) ----

// The previous blocks are released first; false when an array cannot be
// allocated (the wall then holds no blocks).
bool ParseMonitorWall(const Json::Value& value, MonitorWallRecord* wall);
// Released first; false (scene released) when an array or a block fails.
bool ParseWallScene(const Json::Value& value, WallSceneRecord* scene);
// Expects a record without windows; false when the windows cannot be
// allocated (no windows, counts 0).
bool ParseWallBlockScene(const Json::Value& value, WallBlockSceneRecord* scene);
// False for a null value, the record untouched.
bool ParseWallWindowSource(const Json::Value& value, WallWindowSourceRecord* source);
// False when the inputs cannot be allocated (no inputs, counts 0).
bool ParseWallSourceDevice(const Json::Value& value, WallSourceDeviceRecord* device);

// One OSD text; `integerFlags` reads "Enable" and "IsRoll" as integers.
void ParseWallOsdEntry(const Json::Value& value, WallOsdEntry* entry, bool integerFlags);

// ---- writers (record to JSON) ----

// Writes as many blocks as the capacity says; each block and output passes
// through a full-size copy, so older, shorter caller records read as zeros
// past their end.
void PackMonitorWall(Json::Value& object, const MonitorWallRecord* wall);
// The "CompositeScene" of one block scene, one window per window capacity.
// False, with nothing usable written, when a window copy cannot be allocated.
bool PackWallBlockScene(Json::Value& object, const WallBlockSceneRecord* scene);
const char* OsdTypeName(uint8_t index);       // "Text" outside 0..2
const char* OsdTextAlignName(uint8_t index);  // "Left" outside 0..2
const char* OsdRollModeName(uint8_t index);   // "L2R" outside 0..3

// ---- release ----

void FreeMonitorWallBlocks(MonitorWallRecord* wall);
// Frees the windows and their source devices' inputs; counts 0.
void FreeWallBlockSceneWindows(WallBlockSceneRecord* scene);
// Everything the scene owns; the record is zeroed.
void FreeWallScene(WallSceneRecord* scene);

// ---- versioned copies ----

void SizedCopyMonitorWallOutput(const MonitorWallOutput* source, MonitorWallOutput* destination);
// Flat: the output pointer, capacity and count as plain values.
void SizedCopyMonitorWallBlock(const MonitorWallBlock* source, MonitorWallBlock* destination);
// Deep: the outputs into the destination's own array (count = min(its
// capacity, the source's count)).
void SizedCopyMonitorWallBlockDeep(const MonitorWallBlock* source, MonitorWallBlock* destination);
void SizedCopyMonitorWallRecord(const MonitorWallRecord* source, MonitorWallRecord* destination);
// Name, grid and the blocks into the destination's own array; the disable
// flag and the description of the destination stay.
void SizedCopyMonitorWallRecordDeep(const MonitorWallRecord* source, MonitorWallRecord* destination);
// A window (its source and source device flat) and the flat block scene.
void SizedCopyWallWindow(const WallWindowRecord* source, WallWindowRecord* destination);
void SizedCopyWallBlockScene(const WallBlockSceneRecord* source, WallBlockSceneRecord* destination);
// Deep: the windows into the destination's own array.
void SizedCopyWallBlockSceneDeep(const WallBlockSceneRecord* source, WallBlockSceneRecord* destination);
void SizedCopyWallWindowSource(const WallWindowSourceRecord* source, WallWindowSourceRecord* destination);
// The scene (wall deep, block scenes deep into the destination's array).
void CopyWallScene(const WallSceneRecord* source, WallSceneRecord* destination);
void CopyWallSceneOutput(const WallSceneOutput* source, WallSceneOutput* destination);
void SizedCopyWallTourNotice(const WallTourNotice* source, WallTourNotice* destination);
// The window counts as one block.
void SizedCopyWallWindowCount(const WallWindowCountOutput* source, WallWindowCountOutput* destination);
// Window and status, then the source by its own size (its device's inputs
// into the destination's array).
void SizedCopySplitTourStatus(const SplitTourStatusRecord* source, SplitTourStatusRecord* destination);

// Adding a wall: the wall by its own size and flat (its arrays stay the
// caller's); the new wall's channel.
struct WallAddIn {
  uint32_t dwSize;
  MonitorWallRecord wall;
};
struct WallAddOut {
  uint32_t dwSize;
  int32_t channel;
};
void SizedCopyWallAddIn(const WallAddIn* source, WallAddIn* destination);
void SizedCopyWallAddOut(const WallAddOut* source, WallAddOut* destination);

// ---- requests ----

// Subscriptions of the session ("proc") to a wall's notices.
class WallListenRequest : public IREQ {
 public:
  explicit WallListenRequest(const char* method) : IREQ(method) {}
  void SetRequestInfo(const ReqPublicParam* header, int32_t ch) {
    SetHeader(header);
    channel = ch;
  }
  bool PackParams(Json::Value& root) override;
  int32_t channel = 0;
};
class CReqAttachMonitorWallScene : public WallListenRequest {
 public:
  CReqAttachMonitorWallScene() : WallListenRequest("monitorWall.attachScene") {}
};
class CReqDetachMonitorWallScene : public WallListenRequest {
 public:
  CReqDetachMonitorWallScene() : WallListenRequest("monitorWall.detachScene") {}
};
class CReqMonitorWallAttachTour : public WallListenRequest {
 public:
  CReqMonitorWallAttachTour() : WallListenRequest("monitorWall.attachTour") {}
};
class CReqMonitorWallDetachTour : public WallListenRequest {
 public:
  CReqMonitorWallDetachTour() : WallListenRequest("monitorWall.detachTour") {}
};

class CReqNotifyMonitorWallScene : public IREQ {
 public:
  CReqNotifyMonitorWallScene() : IREQ("client.notifyMonitorWallScene") {}
  ~CReqNotifyMonitorWallScene() override;
  // Only its own method; the previous notice is replaced.
  bool ParseParams(Json::Value& reply) override;
  WallSceneNotice* notice = nullptr;
};

class CReqMonitorWallNotifyTourStatus : public IREQ {
 public:
  CReqMonitorWallNotifyTourStatus() : IREQ("client.notifyTourStatus") {}
  ~CReqMonitorWallNotifyTourStatus() override;
  // Only its own method with an "info"; the previous notice is replaced.
  bool ParseParams(Json::Value& reply) override;
  WallTourNotice* notice = nullptr;
};

class CReqMonitorWallGetScene : public IREQ {
 public:
  // countOnly 0 reads the whole scene, else only the window counts per block.
  explicit CReqMonitorWallGetScene(int32_t countOnly = 0);
  ~CReqMonitorWallGetScene() override { FreeWallScene(&sceneOut.scene); }
  void SetRequestInfo(const ReqPublicParam* header, int32_t ch) {
    SetHeader(header);
    channel = ch;
  }
  char* Serialize(int* length) override;
  bool ParseParams(Json::Value& reply) override;
  WallSceneOutput sceneOut{};
  WallWindowCountOutput counts{};
  int32_t countOnly = 0;
  int32_t channel = 0;
};

class CReqMonitorWallSetScene : public IREQ {
 public:
  CReqMonitorWallSetScene() : IREQ("monitorWall.setScene") {}
  void SetRequestInfo(const ReqPublicParam* header, const WallSceneRecord* s, int32_t ch) {
    SetHeader(header);
    scene = s;
    channel = ch;
  }
  // No text without a scene, or when a window cannot be copied.
  bool PackParams(Json::Value& root) override;
  const WallSceneRecord* scene = nullptr;  // the caller's
  int32_t channel = 0;
};

class CReqMonitorWallManagerAddMonitorWall : public IREQ {
 public:
  CReqMonitorWallManagerAddMonitorWall() : IREQ("monitorWallManager.addMonitorWall") {}
  // The wall as far as its own size reaches (the rest zero), flat: its
  // arrays stay the caller's.
  void SetRequestInfo(const ReqPublicParam* header, const MonitorWallRecord* record);
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  MonitorWallRecord wall{};
  int32_t newChannel = 0;
};

// The split's scene as block scene records.
class CReqSplitGetSceneEx : public CReqSplitGetScene {
 public:
  CReqSplitGetSceneEx() = default;
  ~CReqSplitGetSceneEx() override { ReleaseScene(); }
  void SetRequestInfo(const ReqPublicParam* header, uint32_t ch, const char* compositeID) {
    CReqSplitGetScene::SetRequestInfo(header, ch, compositeID);
    channelEx = ch;
    tamblix::req::CopyCompositeID(compositeIDEx, compositeID);
  }
  bool ParseParams(Json::Value& reply) override;
  // Frees the windows; the counts become 0.
  void ReleaseScene() { FreeWallBlockSceneWindows(&scene); }
  WallBlockSceneRecord scene{};
  uint32_t channelEx = 0;
  char compositeIDEx[64] = {};
};

class CReqSplitNotifySplitTour : public IREQ {
 public:
  CReqSplitNotifySplitTour() : IREQ("client.notifySplitTourStatus") {}
  ~CReqSplitNotifySplitTour() override;
  // Only its own method with an "info".
  bool ParseParams(Json::Value& reply) override;
  SplitTourStatusRecord status{};
};
