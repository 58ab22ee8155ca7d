// The size-prefixed alarm linkage ("EventHandler" of the versioned
// configurations): the record and every repeated sub-record in it begin with
// their own dwSize, and channel lists are held as one flag per channel. The
// record is 580,292 bytes, so callers keep it off the stack.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>

#include "Utils/SizedCopy.h"
#include "protocol/ParamConvert.h"
#include "protocol/TimeSchedule.h"

constexpr int kSizedLinkageDays = 7;
constexpr int kSizedLinkageSections = 6;
constexpr int kSizedLinkageChannels = 1024;
constexpr int kSizedLinkageTitles = 32;
constexpr int kSizedLinkageTours = 128;
constexpr int kSizedLinkageDb = 64;

// Type 1 preset, 2 tour, 3 pattern, 0 none; JSON ["Preset", v1, v2, v3, v4].
struct SizedPtzLinkEntry {
  int32_t dwSize;  // 24
  int32_t type;
  int32_t value[4];
};

struct SizedTitleEntry {
  int32_t dwSize;  // 132
  char text[64];   // local code page
  SizedPoint point;
  SizedSize size;
  SizedColor frontColor;
  SizedColor backColor;
};

struct SizedMonitorTourLink {
  int32_t dwSize;  // 4112
  int32_t enable;
  int32_t split;  // split-mode number
  int32_t channels[kSizedLinkageChannels];
  int32_t channelCount;
};

// "present" flags are 1 when the member was given (parse) or is to be
// written (pack).
struct SizedEventHandlerConfig {
  int32_t dwSize;  // 580292
  SizedTimeSection timeSection[kSizedLinkageDays][kSizedLinkageSections];
  int32_t recordEnable;
  int32_t recordChannels[kSizedLinkageChannels];  // flag per channel
  int32_t recordLatchPresent;
  int32_t recordLatch;
  int32_t alarmOutEnable;
  int32_t alarmOutChannels[kSizedLinkageChannels];
  int32_t alarmOutLatchPresent;
  int32_t alarmOutLatch;
  int32_t exAlarmOutEnable;
  int32_t exAlarmOutChannels[kSizedLinkageChannels];
  int32_t ptzLinkEnable;
  int32_t ptzLinkCount;
  SizedPtzLinkEntry ptzLinks[kSizedLinkageChannels];
  int32_t snapshotEnable;
  int32_t snapshotChannels[kSizedLinkageChannels];
  int32_t snapshotPeriodPresent;
  int32_t snapshotPeriod;
  int32_t reserved1[2];
  int32_t snapshotTitleEnable;
  int32_t snapshotTitleCount;
  SizedTitleEntry snapshotTitles[kSizedLinkageTitles];
  int32_t tipEnable;
  int32_t mailEnable;
  int32_t messageEnable;
  int32_t beepEnable;
  int32_t voiceEnable;
  int32_t dejitterPresent;
  int32_t dejitter;
  int32_t logEnable;
  int32_t delayPresent;
  int32_t delay;
  int32_t videoTitleEnable;
  int32_t videoTitleCount;
  SizedTitleEntry videoTitles[kSizedLinkageTitles];
  int32_t mmsEnable;
  int32_t monitorTourCount;
  SizedMonitorTourLink monitorTours[kSizedLinkageTours];
  int32_t dbCount;
  char db[kSizedLinkageDb][32];  // local code page
  int32_t reserved2;
  char jpegSummary[1024];  // bytes as the device sent them
};
// The name the remote-event configuration gives the record.
using EventHandlerConfigEx = SizedEventHandlerConfig;

static_assert(sizeof(SizedPtzLinkEntry) == 24, "PTZ link entry layout");
static_assert(sizeof(SizedTitleEntry) == 132, "title entry layout");
static_assert(sizeof(SizedMonitorTourLink) == 4112, "tour entry layout");
static_assert(offsetof(SizedEventHandlerConfig, recordEnable) == 1348, "linkage layout");
static_assert(offsetof(SizedEventHandlerConfig, ptzLinks) == 13672, "linkage layout");
static_assert(offsetof(SizedEventHandlerConfig, snapshotTitles) == 42372, "linkage layout");
static_assert(offsetof(SizedEventHandlerConfig, videoTitles) == 46644, "linkage layout");
static_assert(offsetof(SizedEventHandlerConfig, monitorTours) == 50876, "linkage layout");
static_assert(offsetof(SizedEventHandlerConfig, db) == 577216, "linkage layout");
static_assert(offsetof(SizedEventHandlerConfig, jpegSummary) == 579268, "linkage layout");
static_assert(sizeof(SizedEventHandlerConfig) == 580292, "linkage layout");

// Sets every dwSize of the record and its sub-records; nothing else.
void InitSizedEventHandler(SizedEventHandlerConfig* record);
// Clears the record, sets its sizes and fills it from the "EventHandler"
// value (null or absent leaves it empty). Always 1.
int ParseSizedEventHandler(const Json::Value& value, SizedEventHandlerConfig* record);
// The same into a record that is already cleared with its sizes set.
void FillSizedEventHandler(const Json::Value& value, SizedEventHandlerConfig* record);
// Writes the record into `value`, which becomes an object. Counts beyond the
// record's arrays are cut to them. Always 1.
int PackSizedEventHandler(const SizedEventHandlerConfig* record, Json::Value& value);

// Versioned copy (each side's dwSize; sub-record arrays at each side's own
// element stride).
void SizedCopySizedEventHandler(const void* source, void* destination);
namespace tamblix::layouts {
extern const SizedLayout kSizedEventHandler;
}
