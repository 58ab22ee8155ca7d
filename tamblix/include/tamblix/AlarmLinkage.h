// The alarm linkage ("EventHandler") as the records that embed it carry it,
// and the form with a weekly schedule of its own that the alarm inputs hold.
// Part of the byte-level interface: every field keeps its width and offset.
#pragma once

#include <cstddef>
#include <cstdint>

#include "tamblix/PlaneRecords.h"
#include "tamblix/TimeSection.h"

constexpr int kLinkageMaskWords = 16;  // 512 channels
constexpr int kLinkageMaxChannel = 511;
constexpr int kLinkageMaxPtzLinks = 256;
constexpr int kLinkageMaxTitles = 256;
constexpr int kLinkageMaxMonitorTours = 256;
constexpr int kLinkageMaxTourChannels = 256;
constexpr int kLinkageMaxDb = 64;
constexpr int kLinkageMaxAccessControls = 8;
constexpr int kLinkageMaxDestinations = 8;

// Kind 0 none, 1 preset, 2 tour, 3 pattern; then elements 1-4 of the JSON entry.
struct PtzLinkEntry {
  int32_t kind;
  int32_t value[4];
};

struct TitleEntry {
  char text[64];
  Point point;
  SizeF size;
  int32_t frontColor[4];
  int32_t backColor[4];
};

struct MonitorTourLink {
  int32_t enable;
  int32_t split;  // split-mode number
  int32_t channels[256];
  int32_t channelCount;
};

// Presence flags (one byte, 0 or 1) say for a parsed record that the JSON held
// the member, for a record to pack that the member is to be written.
struct EventHandlerConfig {
  uint8_t hasRecordChannels, hasRecordEnable, hasRecordLatch, hasAlarmOutChannels, hasAlarmOutEnable,
      hasAlarmOutLatch, hasExAlarmOutChannels, hasExAlarmOutEnable, hasPtzLinkEnable, hasTourChannels,
      hasTourEnable, hasSnapshotChannels, hasSnapshotEnable, hasSnapshotPeriod, hasSnapshotTimes, hasTipEnable,
      hasMailEnable, hasMessageEnable, hasBeepEnable, hasVoiceEnable, hasMatrixChannels, hasMatrixEnable,
      hasDejitter, hasLogEnable, hasDelay, hasOnVideoMessageEn, hasMMSEnable, hasMessageToNetEnable,
      hasTourSplit, hasSnapshotTitleEnable;
  uint8_t reserved1[2];
  uint8_t hasPtzLink, hasSnapshotTitle, hasMailDetail, hasVideoTitleEnable, hasVideoTitle, hasMonitorTour,
      hasDB, hasJpegSummary, hasFlashEnable, hasFlashLatch;
  uint8_t reserved2[2];
  int32_t sdkRecordChannel;    // "SDK_RecordChannel", parse only
  int32_t sdkAlarmOutChannel;  // "SDK_AlarmOutChannel", parse only
  uint32_t recordMask[kLinkageMaskWords];
  int32_t recordEnable;
  int32_t recordLatch;
  uint32_t alarmOutMask[kLinkageMaskWords];
  int32_t alarmOutEnable;
  int32_t alarmOutLatch;
  uint32_t exAlarmOutMask[kLinkageMaskWords];
  int32_t exAlarmOutEnable;
  uint8_t reserved3[2048];
  int32_t ptzLinkEnable;
  uint32_t tourMask[kLinkageMaskWords];
  int32_t tourEnable;
  uint32_t snapshotMask[kLinkageMaskWords];
  int32_t snapshotEnable;
  int32_t snapshotPeriod;
  int32_t snapshotTimes;
  int32_t tipEnable;
  int32_t mailEnable;
  int32_t messageEnable;
  int32_t beepEnable;
  int32_t voiceEnable;
  uint32_t matrixMask[kLinkageMaskWords];
  int32_t matrixEnable;
  int32_t dejitter;
  int32_t logEnable;
  int32_t delay;
  int32_t onVideoMessageEnable;  // pack only
  int32_t mmsEnable;
  int32_t messageToNetEnable;
  int32_t tourSplit;  // 0 "Split1", 1 "Split8"; parse only
  int32_t snapshotTitleEnable;
  int32_t ptzLinkCount;
  PtzLinkEntry ptzLinks[kLinkageMaxPtzLinks];
  int32_t snapshotTitleCount;
  TitleEntry snapshotTitles[kLinkageMaxTitles];
  int32_t mailAttachmentType;  // 1 video, 0 picture
  int32_t mailMaxSize;
  int32_t mailMaxTimeLength;
  int32_t videoTitleEnable;
  int32_t videoTitleCount;
  TitleEntry videoTitles[kLinkageMaxTitles];
  int32_t monitorTourCount;
  MonitorTourLink monitorTours[kLinkageMaxMonitorTours];
  int32_t dbCount;
  char db[kLinkageMaxDb][64];
  char jpegSummary[1024];
  int32_t flashEnable;
  int32_t flashLatch;
  uint8_t hasVoiceFileName, hasAlarmBellEnable, hasAccessControlEnable, hasAccessControls;
  char voiceFileName[260];
  int32_t alarmBellEnable;
  int32_t accessControlEnable;
  int32_t accessControlCount;
  int32_t accessControlOperations[kLinkageMaxAccessControls];
  uint8_t hasTalkback, reserved4[3];
  int32_t callEnable;
  int32_t caller;        // 0 "Device"
  int32_t callProtocol;  // 0 "Cellular"
  uint8_t hasPstnAlarmServer, reserved5[3];
  int32_t pstnNeedReport;
  int32_t pstnDestinationCount;
  uint8_t pstnDestinations[kLinkageMaxDestinations];
  WeekHolidaySchedule timeSection;
  uint8_t hasAlarmBellLatch, reserved6[3];
  int32_t alarmBellLatch;
  uint8_t hasVoicePlayTimes, hasVoiceLinkTime, reserved7[2];
  uint32_t voicePlayTimes;
  uint32_t voiceLinkTime;
  uint8_t hasAlarmOutTime, reserved8[3];
  int32_t alarmOutTime;
  uint8_t hasBeepTime, reserved9[3];
  int32_t beepTime;
};
static_assert(sizeof(PtzLinkEntry) == 20 && sizeof(TitleEntry) == 112 && sizeof(MonitorTourLink) == 1036,
              "linkage entries");
static_assert(sizeof(EventHandlerConfig) == 337152, "EventHandlerConfig size");
static_assert(offsetof(EventHandlerConfig, sdkRecordChannel) == 44, "linkage layout");
static_assert(offsetof(EventHandlerConfig, ptzLinkEnable) == 2312, "linkage layout");
static_assert(offsetof(EventHandlerConfig, ptzLinkCount) == 2580, "linkage layout");
static_assert(offsetof(EventHandlerConfig, snapshotTitleCount) == 7704, "linkage layout");
static_assert(offsetof(EventHandlerConfig, mailAttachmentType) == 36380, "linkage layout");
static_assert(offsetof(EventHandlerConfig, monitorTourCount) == 65072, "linkage layout");
static_assert(offsetof(EventHandlerConfig, dbCount) == 330292, "linkage layout");
static_assert(offsetof(EventHandlerConfig, jpegSummary) == 334392, "linkage layout");
static_assert(offsetof(EventHandlerConfig, hasVoiceFileName) == 335424, "linkage layout");
static_assert(offsetof(EventHandlerConfig, hasTalkback) == 335732, "linkage layout");
static_assert(offsetof(EventHandlerConfig, pstnDestinations) == 335760, "linkage layout");
static_assert(offsetof(EventHandlerConfig, timeSection) == 335768, "linkage layout");
static_assert(offsetof(EventHandlerConfig, hasAlarmBellLatch) == 337116, "linkage layout");
static_assert(offsetof(EventHandlerConfig, voicePlayTimes) == 337128, "linkage layout");
static_assert(offsetof(EventHandlerConfig, beepTime) == 337148, "linkage layout");

// An alarm linkage followed by a weekly schedule of its own ("EventHandler"."TimeSection").
struct SectionedLinkage {
  EventHandlerConfig linkage;
  TimeSectionRecord sections[7][6];  // day-major
};
static_assert(sizeof(SectionedLinkage) == 338328, "sectioned linkage layout");
