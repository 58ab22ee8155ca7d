// How the screens of a video wall show their picture: the input signal,
// vertical synchronisation, automatic adjustment, background colours, picture
// attributes and their capabilities, back light, TV information overlays and
// the state of a composite screen's windows.
#pragma once

#include <json/json.h>

#include <cstdint>
#include <string>

#include "protocol/CommAttribute.h"
#include "protocol/RequestBase.h"
#include "protocol/catalogue/SplitRequest.h"

// ---- records ----

struct WallSignalInput {
  uint32_t dwSize;
  int32_t channel;
  const char* compositeID;
  int32_t output;
  int32_t signalType;  // 1 "Video", 2 "VGA", 3 "YPbPr", 4 "HDMI", 5 "DVI", 6 "SDI", 7 "CVBS"
  int32_t index;
};
struct WallVsyncIn {
  uint32_t dwSize;  // 72
  int32_t channel;
  char compositeID[64];
};
static_assert(sizeof(WallVsyncIn) == 72, "WallVsyncIn layout");
struct WallAutoAdjustIn {
  uint32_t dwSize;
  int32_t channel;
  const char* compositeID;
  const int32_t* outputs;
  int32_t outputCount;
};
struct WallBackgroundColorOut {
  uint32_t dwSize;  // 36
  int32_t screen[4];
  int32_t window[4];
};
static_assert(sizeof(WallBackgroundColorOut) == 36, "WallBackgroundColorOut layout");
struct WallBackgroundColorIn {
  uint32_t dwSize;  // 40
  int32_t channel;
  int32_t screen[4];
  int32_t window[4];
};
static_assert(sizeof(WallBackgroundColorIn) == 40, "WallBackgroundColorIn layout");
// Per signal type (Video, YPbPr, VGA, DVI, MENU): supported, and bit i for
// attribute name i.
struct WallAttributeCaps {
  uint32_t dwSize;  // 44
  struct {
    int32_t supported;
    uint32_t mask;
  } types[5];
};
static_assert(sizeof(WallAttributeCaps) == 44, "WallAttributeCaps layout");
struct WallAttributeIn {
  uint32_t dwSize;
  int32_t channel;
  const char* compositeID;
  int32_t output;
  int32_t signalType;  // 0..4 as SignalTypeName
  struct {
    uint32_t mask;  // one bit: the attribute
    int32_t value;
  } pairs[32];
};
struct WallBackLightIn {
  uint32_t dwSize;
  int32_t channel;
  const char* compositeID;
  int32_t output;
  int32_t mode;
};
struct WallTVInfo {
  uint32_t dwSize;  // 20
  int32_t channel;
  int32_t decodeChannel;
  int32_t controlID;
  int32_t cameraID;
};
static_assert(sizeof(WallTVInfo) == 20, "WallTVInfo layout");
struct WallWindowInfoEntry {
  int32_t enable;
  int32_t state;  // 1 "Idle", 2 "Play", 3 "Monitor", 4 "Tour"
  uint32_t netflow;
  uint32_t bitrate;
  uint32_t frame;
  int32_t resolution;  // 255 unknown
  uint32_t realTimeFrame;
  int32_t compression;  // 1 "H.264", 2 "MPEG4", 3 "MJPEG", 4 "SVAC", 5 "HIK", 6 "H.265"
  uint8_t reserved[512];
};
static_assert(sizeof(WallWindowInfoEntry) == 544, "WallWindowInfoEntry layout");
struct WallWindowInfoOut {
  uint32_t dwSize;
  int32_t capacity;
  WallWindowInfoEntry* entries;  // the caller's
  int32_t count;
};

// The name of the one bit of `mask` among the type's attribute names; ""
// when there is none.
const char* WallAttributeName(int32_t signalType, uint32_t mask);

void SizedCopyWallBackgroundColorOut(const WallBackgroundColorOut* source, WallBackgroundColorOut* destination);
void SizedCopyWallBackgroundColorIn(const WallBackgroundColorIn* source, WallBackgroundColorIn* destination);
void SizedCopyWallAttributeCaps(const WallAttributeCaps* source, WallAttributeCaps* destination);
// The capabilities as an operation's output: its own record inside.
struct WallAttributeCapsOut {
  uint32_t dwSize;  // 48
  WallAttributeCaps caps;
};
static_assert(sizeof(WallAttributeCapsOut) == 48, "WallAttributeCapsOut layout");
void SizedCopyWallAttributeCapsOut(const WallAttributeCapsOut* source, WallAttributeCapsOut* destination);
// The small inputs: their fields one by one, the caller's pointers and counts
// as plain values, the attribute pairs as one block.
void SizedCopyWallSignalInput(const WallSignalInput* source, WallSignalInput* destination);
void SizedCopyWallVsyncIn(const WallVsyncIn* source, WallVsyncIn* destination);
void SizedCopyWallAutoAdjustIn(const WallAutoAdjustIn* source, WallAutoAdjustIn* destination);
void SizedCopyWallBackLightIn(const WallBackLightIn* source, WallBackLightIn* destination);
void SizedCopyWallAttributeIn(const WallAttributeIn* source, WallAttributeIn* destination);
void SizedCopyWallTVInfo(const WallTVInfo* source, WallTVInfo* destination);
// The entries into the destination's own array: min(its capacity, the
// source's count).
void SizedCopyWallWindowInfoOut(const WallWindowInfoOut* source, WallWindowInfoOut* destination);

// ---- requests ----

class CReqMonitorWallSwitchDisplaySignal : public IREQ {
 public:
  CReqMonitorWallSwitchDisplaySignal();
  ~CReqMonitorWallSwitchDisplaySignal() override { delete in; }
  void SetRequestInfo(const ReqPublicParam* header, const WallSignalInput* record);
  // No text without the owned input.
  bool PackParams(Json::Value& root) override;
  WallSignalInput* in = nullptr;
};

class CReqMonitorWallSetVsync : public IREQ {
 public:
  CReqMonitorWallSetVsync() : IREQ("monitorWall.setVsync") { in.dwSize = sizeof in; }
  void SetRequestInfo(const ReqPublicParam* header, const WallVsyncIn* record);
  bool PackParams(Json::Value& root) override;
  WallVsyncIn in{};
};

class CReqMonitorWallAutoAdjust : public IREQ {
 public:
  CReqMonitorWallAutoAdjust() : IREQ("monitorWall.autoAdjust") {}
  void SetRequestInfo(const ReqPublicParam* header, const WallAutoAdjustIn* record);
  // No text without a composite ID or outputs.
  bool PackParams(Json::Value& root) override;
  WallAutoAdjustIn in{};
};

class CReqMonitorWallGetBackgroundColor : public IREQ {
 public:
  CReqMonitorWallGetBackgroundColor() : IREQ("monitorWall.getBackgroundColor") {}
  void SetRequestInfo(const ReqPublicParam* header, int32_t ch);
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  WallBackgroundColorOut out{};
  int32_t channel = 0;
};

class CReqMonitorWallSetBackgroundColor : public IREQ {
 public:
  CReqMonitorWallSetBackgroundColor() : IREQ("monitorWall.setBackgroundColor") {}
  void SetRequestInfo(const ReqPublicParam* header, const WallBackgroundColorIn* record);
  bool PackParams(Json::Value& root) override;
  WallBackgroundColorIn in{};
};

class CReqMonitorWallGetAttrCaps : public IREQ {
 public:
  CReqMonitorWallGetAttrCaps() : IREQ("monitorWall.getAttributeCaps") {}
  void SetRequestInfo(const ReqPublicParam* header, const char* compositeID, int32_t output, int32_t ch);
  // No text without a composite ID, which goes out unconverted.
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  const char* compositeID = nullptr;  // not owned
  int32_t output = 0;
  WallAttributeCaps caps{};
  int32_t channel = 0;
};

class CReqMonitorWallSetAttribute : public IREQ {
 public:
  CReqMonitorWallSetAttribute() : IREQ("monitorWall.setAttribute") {}
  void SetRequestInfo(const ReqPublicParam* header, const WallAttributeIn* record);
  // No text without a composite ID.
  bool PackParams(Json::Value& root) override;
  WallAttributeIn in{};
};

class CReqMonitorWallSetBackLight : public IREQ {
 public:
  CReqMonitorWallSetBackLight() : IREQ("monitorWall.setBackLight") {}
  void SetRequestInfo(const ReqPublicParam* header, const WallBackLightIn* record);
  // No text without a composite ID.
  bool PackParams(Json::Value& root) override;
  WallBackLightIn in{};
};

class CReqMonitorWallSetTVInfo : public IREQ {
 public:
  CReqMonitorWallSetTVInfo() : IREQ("monitorWall.setTvInfo") { info.dwSize = sizeof info; }
  void SetRequestInfo(const ReqPublicParam* header, const WallTVInfo* record);
  bool PackParams(Json::Value& root) override;
  WallTVInfo info{};
};

class CReqMonitorWallGetTVInfo : public IREQ {
 public:
  CReqMonitorWallGetTVInfo() : IREQ("monitorWall.getTvInfo") { info.dwSize = sizeof info; }
  void SetRequestInfo(const ReqPublicParam* header, int32_t ch);
  WallTVInfo* GetOutParam() { return &info; }
  bool PackParams(Json::Value& root) override;
  // Reads "info" whatever "result" says.
  bool ParseParams(Json::Value& reply) override;
  WallTVInfo info{};
  int32_t channel = 0;
};

class CReqMonitorWallGetWindowInfo : public IREQ {
 public:
  // The output record starts empty with the size word callers give it (16).
  CReqMonitorWallGetWindowInfo() : IREQ("monitorWall.getWindowInfo") { out.dwSize = 16; }
  void SetRequestInfo(const ReqPublicParam* header, const char* compositeID, int32_t ch);
  // The caller's array and its capacity.
  void SetOutParam(const WallWindowInfoOut* out);
  bool PackParams(Json::Value& root) override;
  // At most the capacity's entries into the caller's array.
  bool ParseParams(Json::Value& reply) override;
  int32_t channel = 0;
  const char* compositeID = nullptr;
  WallWindowInfoOut out{};
};

// ---- display modes ----

// Per output of a composite screen, its display modes: 0 "Standard",
// 1 "Highlight", 2 "Saving".
struct WallDisplayModeRow {
  uint32_t dwSize;
  int32_t* modes;
  int32_t capacity;
  int32_t count;
};
struct WallDisplayModeList {
  uint32_t dwSize;
  WallDisplayModeRow* rows;
  int32_t capacity;
  int32_t count;
};
struct WallDisplayModeGetIn {
  uint32_t dwSize;
  int32_t channel;
  const char* compositeID;
  int32_t output;
};
struct WallDisplayModeSetIn {
  uint32_t dwSize;
  int32_t channel;
  const char* compositeID;
  int32_t output;
  int32_t mode;
};

// "Standard" for values outside 0..2.
const char* DisplayModeName(int32_t mode);
// Each row's modes, then the rows; the list is left empty.
void FreeDisplayModeList(WallDisplayModeList* list);

class CReqMonitorWallGetDispMode : public IPDU {
 public:
  static const char* GetMethodName() { return "monitorWall.getDisplayMode"; }
  ~CReqMonitorWallGetDispMode() override { FreeDisplayModeList(&list); }
  void SetRequestInfo(const ReqPublicParam* header, const WallDisplayModeGetIn* record);
  // The composite ID goes out unconverted.
  char* Serialize(int* length) override;
  // A true reply replaces the list.
  int Deserialize(const char* text, int length) override;
  // Into the caller's rows and their mode arrays, as far as their capacities go.
  void CopyOutParam(WallDisplayModeList* out) const;
  uint32_t session = 0;
  uint32_t id = 0;
  uint32_t object = 0;
  WallDisplayModeGetIn in{};
  WallDisplayModeList list{};
};

class CReqMonitorWallSetDispMode : public IPDU {
 public:
  static const char* GetMethodName() { return "monitorWall.setDisplayMode"; }
  void SetRequestInfo(const ReqPublicParam* header, const WallDisplayModeSetIn* record);
  char* Serialize(int* length) override;
  int Deserialize(const char* text, int length) override;
  uint32_t session = 0;
  uint32_t id = 0;
  uint32_t object = 0;
  WallDisplayModeSetIn in{};
};

// ---- screen control parameters ----

struct ScreenInPortEntry {
  uint32_t dwSize;  // 168
  char type[16];
  char address[16];
  char device[128];
  int32_t outputChannel;
};
static_assert(sizeof(ScreenInPortEntry) == 168, "ScreenInPortEntry layout");
struct ScreenInPort {
  uint32_t dwSize;  // 2696
  int32_t entryCount;  // at most 16
  ScreenInPortEntry entries[16];
};
static_assert(sizeof(ScreenInPort) == 2696, "ScreenInPort layout");
struct ScreenControlRecord {
  uint32_t dwSize;  // 694584
  int32_t portIndex;
  tagCFG_COMM_ATTRIBUTE attribute;
  char protocol[32];
  int32_t resolutionCount;  // at most 64
  int32_t resolutions[64];  // image size codes, 255 unknown
  int32_t screenCodeCount;  // at most 256
  char screenCodes[256][16];
  int32_t inPortCount;  // at most 256
  ScreenInPort inPorts[256];
};
static_assert(sizeof(ScreenControlRecord) == 694584, "ScreenControlRecord layout");
struct ScreenControlSetIn {
  uint32_t dwSize;
  int32_t channel;
  const char* compositeID;
  ScreenControlRecord params;
};
struct ScreenControlOut {
  uint32_t dwSize;  // 694588
  ScreenControlRecord params;
};
static_assert(sizeof(ScreenControlOut) == 694588, "ScreenControlOut layout");

void SizedCopyScreenControl(const ScreenControlRecord* source, ScreenControlRecord* destination);
void SizedCopyScreenControlOut(const ScreenControlOut* source, ScreenControlOut* destination);
void SizedCopyScreenControlIn(const ScreenControlSetIn* source, ScreenControlSetIn* destination);
void SizedCopyWallDisplayModeSetIn(const WallDisplayModeSetIn* source, WallDisplayModeSetIn* destination);
void SizedCopyWallDisplayModeGetIn(const WallDisplayModeGetIn* source, WallDisplayModeGetIn* destination);

class CReqMonitorWallSetScreenControlParams : public IREQ {
 public:
  CReqMonitorWallSetScreenControlParams();
  ~CReqMonitorWallSetScreenControlParams() override;
  // Copied into the owned record when it exists.
  void SetRequestInfo(const ReqPublicParam* header, const ScreenControlSetIn* record);
  // No text without the owned record. Counts beyond their arrays are cut to
  // the arrays.
  bool PackParams(Json::Value& root) override;
  ScreenControlSetIn* in = nullptr;
};

class CReqMonitorWallGetScreenControlParams : public IREQ {
 public:
  CReqMonitorWallGetScreenControlParams();
  ~CReqMonitorWallGetScreenControlParams() override;
  void SetRequestInfo(const ReqPublicParam* header, const char* compositeID, int32_t ch);
  bool PackParams(Json::Value& root) override;
  // A true reply overwrites the output whole; without an output, only the
  // result counts.
  bool ParseParams(Json::Value& reply) override;
  std::string compositeID;
  ScreenControlOut* out = nullptr;
  int32_t channel = 0;
};
