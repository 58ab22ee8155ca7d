// What a split window draws over its video (OSD texts, icons and clocks),
// which windows' audio the decoder plays, and the picture attributes of a
// window's source.
#pragma once

#include <json/json.h>

#include <cstdint>

#include "protocol/RequestBase.h"
#include "protocol/catalogue/SplitRequest.h"
#include "protocol/catalogue/SplitScreen.h"

struct WallOsdEntry {
  uint32_t dwSize;  // 412
  int32_t enable;
  int32_t frontColor[4];
  int32_t backColor[4];
  int32_t foregroundRect[4];
  int32_t backgroundRect[4];
  int32_t isRoll;
  uint8_t rollMode;   // 0 "L2R", 1 "R2L", 2 "T2B", 3 "B2T"
  uint8_t rollSpeed;
  uint8_t font;
  uint8_t textAlign;  // 0 "Left", 1 "Center", 2 "Right"
  uint8_t type;       // 0 "Text" ... 8 "DateWeekTime"
  uint8_t reserved[3];
  char content[260];
  float pitch;
  char fontType[64];
};
static_assert(sizeof(WallOsdEntry) == 412, "WallOsdEntry layout");

struct SplitOsdRecord {
  uint32_t dwSize;  // 105480
  int32_t count;
  WallOsdEntry entries[256];
};
static_assert(sizeof(SplitOsdRecord) == 105480, "SplitOsdRecord layout");

struct SplitOsdSetting {
  uint32_t dwSize;  // 105488
  int32_t channel;
  int32_t window;
  int32_t count;
  WallOsdEntry entries[256];
};
static_assert(sizeof(SplitOsdSetting) == 105488, "SplitOsdSetting layout");

struct SplitAudioOutput {
  uint32_t dwSize;  // 24
  int32_t mode;     // 0 "Auto", 1 "DisableAll", 2 "ForceOne", 3 "EnableOne", 4 "DisableOne", 5 "Multi"
  int32_t window;
  int32_t* windows;  // owned by the request
  int32_t capacity;
  int32_t count;
};

struct SplitAudioOutputSetting {
  int32_t reserved[2];
  int32_t mode;
  int32_t window;
};

struct SplitSourceAttribute {
  uint32_t dwSize;  // 612
  uint8_t reserved[68];
  int32_t window;
  uint8_t brightness;
  uint8_t contrast;
  uint8_t saturation;
  uint8_t equaliser;
  int32_t reserved2;
  int32_t margins[4];
  uint8_t reserved3[512];
};
static_assert(sizeof(SplitSourceAttribute) == 612, "SplitSourceAttribute layout");

// The window array into the destination's own array: min(both capacities)
// windows, the destination's count set to it.
void SizedCopySplitAudioOutput(const SplitAudioOutput* source, SplitAudioOutput* destination);
// Each colour byte on its own, the margins as one block.
void SizedCopySplitSourceAttribute(const SplitSourceAttribute* source, SplitSourceAttribute* destination);
void SizedCopyWallOsdEntry(const WallOsdEntry* source, WallOsdEntry* destination);
void SizedCopySplitOsdRecord(const SplitOsdRecord* source, SplitOsdRecord* destination);
void SizedCopySplitOsdSetting(const SplitOsdSetting* source, SplitOsdSetting* destination);

class CReqSplitGetOSD : public SplitReq {
 public:
  CReqSplitGetOSD();
  ~CReqSplitGetOSD() override;
  void SetRequestInfo(const ReqPublicParam* header, int32_t window, uint32_t channel, const char* compositeID);
  bool PackParams(Json::Value& root) override;
  // Refused (no record touched) when the record could not be allocated.
  bool ParseParams(Json::Value& reply) override;
  int32_t window = 0;
  SplitOsdRecord* osd = nullptr;  // owned, zeroed
};

class CReqSplitSetOSD : public IREQ {
 public:
  CReqSplitSetOSD();
  ~CReqSplitSetOSD() override;
  void SetRequestInfo(const ReqPublicParam* header, const SplitOsdSetting* record, const char* compositeID);
  // No text without the owned record.
  bool PackParams(Json::Value& root) override;
  SplitOsdSetting* setting = nullptr;  // owned, zeroed
  char compositeID[64] = {};
};

class CReqSplitGetAudioOutput : public SplitReq {
 public:
  explicit CReqSplitGetAudioOutput(const char* m = "split.getAudioOutput") : SplitReq(m) {}
  ~CReqSplitGetAudioOutput() override { Release(); }
  void SetRequestInfo(const ReqPublicParam* header, uint32_t channel, const char* compositeID);
  bool PackParams(Json::Value& root) override;
  // Read whatever "result" says.
  bool ParseParams(Json::Value& reply) override;
  SplitAudioOutput audio{};

 protected:
  void Release();
};

// Also reads the window list.
class CReqSplitGetAudioOutputEx : public CReqSplitGetAudioOutput {
 public:
  CReqSplitGetAudioOutputEx() : CReqSplitGetAudioOutput("split.getAudioOutputEx") {}
  bool ParseParams(Json::Value& reply) override;
};

class CReqSplitSetAudioOutput : public SplitReq {
 public:
  CReqSplitSetAudioOutput() : SplitReq("split.setAudioOutput") {}
  void SetRequestInfo(const ReqPublicParam* header, const SplitAudioOutputSetting* record, uint32_t channel,
                      const char* compositeID);
  bool PackParams(Json::Value& root) override;
  SplitAudioOutputSetting setting{};
};

class CReqSplitSetSourceAttribute : public SplitReq {
 public:
  CReqSplitSetSourceAttribute() : SplitReq("split.setSourceAttribute") { attribute.dwSize = sizeof attribute; }
  void SetRequestInfo(const ReqPublicParam* header, const SplitSourceAttribute* record, uint32_t channel,
                      const char* compositeID);
  bool PackParams(Json::Value& root) override;
  bool ParseParams(Json::Value& reply) override;
  SplitSourceAttribute attribute{};
};
