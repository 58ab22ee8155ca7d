// Records of the PTZ, lens and lighting configurations. The layouts belong to
// the library's binary interface; records that hold a pointer take the
// natural 64-bit layout.
#pragma once

#include <cstddef>
#include <cstdint>

#include "protocol/CommAttribute.h"
#include "protocol/TimeSchedule.h"

// ---- focus, zoom, lighting ----

struct tagCFG_VIDEOIN_FOCUS_UNIT {
  int32_t nMode, nSensitivity, nIRCorrection;
  int32_t emFocusLimitSelectMode;  // 0 "Manual", 1 "Auto", 2 other
  int32_t nFocusLimit;
};
// The units sit inline, so the record has one fixed size whatever nCount holds: 8 bytes of header
// plus 32 units of 20 bytes make 648.
struct tagCFG_VIDEOIN_FOCUS_TABLE {
  int32_t nChannel;
  int32_t nCount;
  tagCFG_VIDEOIN_FOCUS_UNIT stuUnits[32];
};
static_assert(sizeof(tagCFG_VIDEOIN_FOCUS_TABLE) == 648, "focus layout");

struct tagCFG_VIDEOIN_ZOOM_UNIT {
  int32_t nSpeed;
  int32_t bDigitalZoom;
  int32_t nZoomLimit;
  int32_t emName;  // zoom scene
};
// Shaped like the focus table, but with 16-byte units: 8 + 32 * 16 = 520.
struct tagCFG_VIDEOIN_ZOOM_TABLE {
  int32_t nChannel;
  int32_t nCount;
  tagCFG_VIDEOIN_ZOOM_UNIT stuUnits[32];
};
static_assert(sizeof(tagCFG_VIDEOIN_ZOOM_TABLE) == 520, "zoom layout");

struct tagCFG_LIGHT_GROUP {
  int32_t nLight, nAngle;
};
// Each of the three distance groups takes 36 bytes, four 8-byte pairs and their count. With the 20
// bytes ahead of them that makes 128, and the reserved tail doubles it to 256.
struct tagCFG_LIGHTING_V2_LIGHT {
  int32_t emLightType, emMode;
  int32_t nCorrection, nSensitive, nLightSwitchDelay;
  tagCFG_LIGHT_GROUP stuNearLights[4];
  int32_t nNearLightCount;
  tagCFG_LIGHT_GROUP stuMiddleLights[4];
  int32_t nMiddleLightCount;
  tagCFG_LIGHT_GROUP stuFarLights[4];
  int32_t nFarLightCount;
  // Part of the fixed layout: a new field has to be carved out of this block, not added after it,
  // or every row and table that embeds the light changes size.
  uint8_t reserved[128];
};
static_assert(sizeof(tagCFG_LIGHTING_V2_LIGHT) == 256, "lighting light layout");
struct tagCFG_LIGHTING_V2_ROW {
  tagCFG_LIGHTING_V2_LIGHT stuLights[3];
  // The count follows the array here, at offset 768, while the enclosing table puts its counts
  // first. The order is part of the layout.
  int32_t nLightCount;
};
static_assert(sizeof(tagCFG_LIGHTING_V2_ROW) == 772, "lighting row layout");
// Channel and row count take 8 bytes and the eight rows 772 each, so 8 + 8 * 772 = 6184.
struct tagCFG_LIGHTING_V2_TABLE {
  int32_t nChannel;
  int32_t nRowCount;
  tagCFG_LIGHTING_V2_ROW stuRows[8];
};
static_assert(sizeof(tagCFG_LIGHTING_V2_TABLE) == 6184, "lighting layout");

// ---- infrared boards ----

struct tagCFG_INFRARED_BOARD {
  uint32_t nID;
  char szName[64];
  int32_t emCategory;
  uint32_t nCommPort;
  uint32_t nTemplateID;
};
// 4 bytes of count plus 16 boards of 80 bytes give 1284. All fields are 4-byte integers or char
// arrays in multiples of four, so no padding arises.
struct tagCFG_INFRARED_BOARD_LIST {
  int32_t nCount;
  tagCFG_INFRARED_BOARD stuBoards[16];
};
static_assert(sizeof(tagCFG_INFRARED_BOARD_LIST) == 1284, "infrared board layout");

struct tagCFG_INFRARED_KEY {
  char szName[32];
  char szText[64];
};
// 76 bytes of header precede 128 keys of 96 bytes each, which gives 12364. Changing either text
// size in the key shifts every template after the first.
struct tagCFG_INFRARED_TEMPLATE {
  uint32_t nID;
  char szName[64];
  int32_t emCategory;
  int32_t nKeyCount;
  tagCFG_INFRARED_KEY stuKeys[128];
};
// Close to 200 KB in one block, because all 16 templates carry their full 128 keys inline; it is a
// heavy object for a stack frame.
struct tagCFG_INFRARED_TEMPLATE_LIST {
  int32_t nCount;
  tagCFG_INFRARED_TEMPLATE stuTemplates[16];
};
static_assert(sizeof(tagCFG_INFRARED_TEMPLATE) == 12364, "infrared template layout");
static_assert(sizeof(tagCFG_INFRARED_TEMPLATE_LIST) == 197828, "infrared template list layout");

// ---- serial links ----

struct tagCFG_PTZ_CONTROL_INFO {
  // Presence flag: the parser sets it to 1 only when the reply has "NumberInMatrixs", and the
  // packer writes that key only when it is non-zero. This keeps an absent key apart from a value
  // of 0.
  uint8_t bHasNumberInMatrixs;
  uint8_t reserved1;
  // Same role for nPtzType and the "PTZType" key.
  uint8_t bHasPtzType;
  uint8_t reserved2;
  int32_t reserved3;
  int32_t bEnable;
  char szProtocolName[128];
  int32_t nAddress;
  // Takes 4 bytes, at offsets 144 to 147; the three integers after it then bring nPort to offset
  // 160. If the shared attribute type grows, the assertions below fail.
  tagCFG_COMM_ATTRIBUTE stuAttribute;
  int32_t nNumberInMatrixs;
  int32_t nPtzType;
  int32_t reserved4;
  int32_t nPort;
  // The parser stores -1 in the first element when the reply has no "Homing", and leaves the
  // second at 0.
  int32_t nHoming[2];
  int32_t emControlMode;  // 0 "RS485", 1 "Coaxial"
};
static_assert(sizeof(tagCFG_PTZ_CONTROL_INFO) == 176, "PTZ control layout");
static_assert(offsetof(tagCFG_PTZ_CONTROL_INFO, nPort) == 160, "PTZ control layout");

struct tagCFG_COMM_PORT {
  char szProtocolName[32];
  tagCFG_COMM_ATTRIBUTE stuAttribute;
  int32_t nAddress;
};
// Inline list of 40-byte ports: 4 + 16 * 40 = 644. Protocol names have 32 bytes here against 128
// in the PTZ control record.
struct tagCFG_COMM_PORT_LIST {
  int32_t nCount;
  tagCFG_COMM_PORT stuPorts[16];
};
static_assert(sizeof(tagCFG_COMM_PORT_LIST) == 644, "comm port layout");

// Used in both directions, so some fields are input even when parsing. With 8-byte pointers, pPids
// lies at offset 16 and emPolicy at 24, and 4 bytes of tail padding bring the record to 32.
struct tagCFG_CAN_FILTER {
  int32_t nResponseTimeout;
  int32_t nRequestTimeout;
  int32_t nPidCount;     // pack: PIDs to write; parse: capacity of pPids
  int32_t nPidRetCount;  // parse: PIDs in the reply
  int32_t* pPids;        // caller-owned
  int32_t emPolicy;      // 1 "None", 2 "White", 3 "Black"
};
struct tagCFG_CAN_FILTER_LIST {
  // Set by the caller before parsing too: it limits how many filters are filled, and the parser
  // does not change it.
  int32_t nCount;
  // The parser stores the full number of filters in the reply, which may exceed both nCount and
  // the 16 slots.
  int32_t nRetCount;
  tagCFG_CAN_FILTER stuFilters[16];
};

// ---- presets and tours ----

struct tagCFG_PTZ_PRESET {
  int32_t bEnable;
  char szName[64];
  int32_t nPan, nTilt, nZoom;
};
static_assert(sizeof(tagCFG_PTZ_PRESET) == 80, "preset layout");
// The presets lie outside this record, so its own size says nothing about the room available for
// them; nMaxCount carries that.
struct tagCFG_PTZ_PRESET_LIST {
  int32_t nMaxCount;
  int32_t nRetCount;
  tagCFG_PTZ_PRESET* pPresets;  // caller-owned, nMaxCount entries
};

struct tagCFG_PTZ_TOUR_POINT {
  int32_t nValue[3];
  int32_t bFlag;
};
// 72 bytes of header and 64 points of 16 bytes give 1096, and 64 such tours after a 4-byte count
// give 70148.
struct tagCFG_PTZ_TOUR {
  int32_t bEnable;
  char szName[64];
  int32_t nPresetCount;
  tagCFG_PTZ_TOUR_POINT stuPresets[64];
};
struct tagCFG_PTZ_TOUR_LIST {
  int32_t nCount;
  tagCFG_PTZ_TOUR stuTours[64];
};
static_assert(sizeof(tagCFG_PTZ_TOUR) == 1096, "tour layout");
static_assert(sizeof(tagCFG_PTZ_TOUR_LIST) == 70148, "tour list layout");

struct tagCFG_SPLIT_TOUR_VIEW {
  int32_t nViewMode;
  uint32_t nViewParam;
};
struct tagCFG_SPLIT_TOUR_GROUP {
  int32_t bEnable;
  int32_t nTourPeriod;
  int32_t nViewCount;
  tagCFG_SPLIT_TOUR_VIEW stuViews[16];
};
struct tagCFG_SPLIT_TOUR_INFO {
  int32_t nSupportCount;
  // Sixteen single bytes, a multiple of four, so nGroupCount follows at offset 20 without padding.
  uint8_t bySupport[16];
  int32_t nGroupCount;
  tagCFG_SPLIT_TOUR_GROUP stuGroups[4];
};
static_assert(sizeof(tagCFG_SPLIT_TOUR_GROUP) == 140, "split tour group layout");
static_assert(sizeof(tagCFG_SPLIT_TOUR_INFO) == 584, "split tour layout");

// ---- automatic movements ----

struct tagCFG_PTZ_AUTO_MOVE {
  int32_t bEnable;
  WeekHolidaySchedule stuTimeSection;
  // Zero means Tour here, so a record that is merely zeroed does not say "none"; that takes the
  // value 4.
  int32_t emFunction;  // 0 Tour, 1 Pattern, 2 Preset, 3 Scan, 4 none
  int32_t nTourId, nPatternId, nPresetId, nScanId;
  int32_t bAutoHomingEnable;
  int32_t nAutoHomingTime;
  int32_t bSnapshotEnable;
  int32_t nSnapshotDelayTime;
};
static_assert(sizeof(tagCFG_PTZ_AUTO_MOVE) == 1388, "auto move layout");
struct tagCFG_PTZ_AUTO_MOVE_CHANNEL {
  tagCFG_PTZ_AUTO_MOVE stuMoves[32];
  // Placed after the moves, at offset 32 * 1388 = 44416, so a reader has to go past the whole
  // array to find it.
  int32_t nCount;
};
static_assert(sizeof(tagCFG_PTZ_AUTO_MOVE_CHANNEL) == 44420, "auto move channel layout");
// Only the pointer and two counts are held here. Each channel block is 44420 bytes, so the
// caller's storage must cover nMaxChannels times that.
struct tagCFG_PTZ_AUTO_MOVE_LIST {
  tagCFG_PTZ_AUTO_MOVE_CHANNEL* pChannels;  // caller-owned, nMaxChannels blocks
  int32_t nMaxChannels;
  int32_t nRetChannels;
};

struct tagCFG_IDLE_MOTION_INFO {
  int32_t bEnable;
  int32_t nTimer;
  // Numbered differently from emFunction of the auto move record: Preset is 1 here and 2 there,
  // Tour 3 here and 0 there. Values must be translated, not copied, between the two.
  int32_t emFunction;  // 0 None, 1 Preset, 2 Scan, 3 Tour, 4 Pattern
  int32_t nPresetId, nScanId, nTourId, nPatternId;
  int32_t nSecond;
};
static_assert(sizeof(tagCFG_IDLE_MOTION_INFO) == 32, "idle motion layout");

struct tagCFG_STANDING_TIME_INFO {
  int32_t bEnable;
  int32_t nUpperlimit;
  int32_t nInterval;
};
static_assert(sizeof(tagCFG_STANDING_TIME_INFO) == 12, "standing time layout");

// The 8 by 6 grid holds 48 sections of 28 bytes, so with the ID one enclosure takes 1348 bytes.
struct tagCFG_ENCLOSURE_SCHEDULE {
  int32_t nEnclosureID;
  TimeSectionRecord stuSchedule[8][6];
};
struct tagCFG_ENCLOSURE_SCHEDULE_LIST {
  int32_t nCount;
  tagCFG_ENCLOSURE_SCHEDULE stuEnclosures[128];
  // Comes after all 128 enclosures, at the fixed offset 4 + 128 * 1348 = 172548, however few of
  // them are in use.
  char szVersion[64];
};
static_assert(sizeof(tagCFG_ENCLOSURE_SCHEDULE_LIST) == 172612, "enclosure schedule layout");

// ---- protocol replies ----

struct tagCFG_PTZ_PROTOCOL_LIST {
  int32_t reserved;
  int32_t nRSCount;
  char szRS[32][32];
  int32_t nCoaxialCount;
  char szCoaxial[32][32];
};
static_assert(sizeof(tagCFG_PTZ_PROTOCOL_LIST) == 2060, "protocol list layout");

struct tagCFG_PTZ_INSTANCE_RESULT {
  int32_t bResult;
};

// One flat record whose reserved blocks are mostly named after the byte offset at which they
// begin, for example reserved2476 at 2476. Keep that true when splitting a block to name a field
// inside it.
struct tagCFG_PTZ_PROTOCOL_CAPS {
  int32_t reserved0;
  int32_t bPan, bTile, bZoom, bIris, bPreset, bRemovePreset, bTour, bRemoveTour, bPattern, bAutoPan, bAutoScan,
      bAux, bAlarm;
  int32_t reserved56;
  int32_t bWiper, bFlip, bMenu;
  int32_t bMoveRelatively, bMoveAbsolutely, bMoveDirectly;
  int32_t bReset, bGetStatus, bSupportLimit, bPtzDevice, bSupportViewRange;
  // Eighteen 16-bit values fill offsets 104 to 139. An even number of them keeps the 32-bit fields
  // that follow aligned without padding.
  uint16_t wCamAddrMin, wCamAddrMax, wMonAddrMin, wMonAddrMax, wPresetMin, wPresetMax, wTourMin, wTourMax,
      wPatternMin, wPatternMax, wTileSpeedMin, wTileSpeedMax, wPanSpeedMin, wPanSpeedMax, wAutoScanMin,
      wAutoScanMax, wAuxMin, wAuxMax;
  uint32_t nInterval, nType, nAlarmLen, nNearLightNumber, nFarLightNumber;
  int32_t nSupportViewRangeType;  // bit 1: "ElectronicCompass"
  // The values combine as a mask: "Car" together with "Face" is 1 + 8 = 9.
  int32_t nSupportFocusMode;      // bits 1 "Car", 2 "Plate", 4 "People", 8 "Face"
  char szName[32];
  char szAuxs[32][32];
  int32_t nHorizontalAngle[2];
  int32_t nVerticalAngle[2];
  uint8_t reserved1240[40];
  int32_t bSupportPresetTimeSection;
  int32_t bFocus;
  int32_t bAutoAreaScan;
  uint16_t wScanNum;
  // Spells out the two bytes that alignment would otherwise insert after wScanNum, so
  // bPrivacyMasking starts at 1296.
  uint8_t reserved1294[2];
  int32_t bPrivacyMasking, bSetColorSupport, bSupportTypePresent;
  int32_t nSupportTypeCount;
  int32_t emSupportTypes[8];  // 1 "Rect", 2 "Polygon"
  int32_t bSetMosaicSupport, bSetColorIndependent, bMosaicTypePresent;
  int32_t nMosaicTypeCount;
  int32_t nMosaicTypes[8];
  int32_t bMeasureDistance, bMeasureDistanceOsd;
  int32_t nDisplayDurationRange[2];
  int32_t bSupportPtzPatternOSD, bSupportPtzRS485DetectOSD, bSupportPTZCoordinates, bSupportPTZZoom,
      bDirectionDisplay;
  int32_t nZoomMax, nZoomMin;
  int32_t bAbsolutelyPan, bAbsolutelyTile, bAbsolutelyZoom;
  uint8_t reserved1448[116];
  int32_t bAbsolutelyNormal, bAbsolutelyReal;
  uint8_t reserved1572[888];
  int32_t bMoveContinuously;
  int32_t bContinuouslyPan, bContinuouslyTile, bContinuouslyZoom;
  uint8_t reserved2476[116];
  int32_t bContinuouslyNormal, bContinuouslyExtra;
  uint8_t reserved2600[1144];
  int32_t nUnSupportDirectionCount;
  // Ten slots although the listed codes run from 1 to 8; nUnSupportDirectionCount precedes them at
  // offset 3744.
  int32_t emUnSupportDirections[10];  // 1 "UP" .. 8 "RIGHTDOWN"
  int32_t bSupportEptzLink;
};
static_assert(sizeof(tagCFG_PTZ_PROTOCOL_CAPS) == 3792, "protocol caps layout");
// The size check alone would miss two changes that cancel each other, such as a field added and a
// reserved block cut in the wrong place. These offsets pin the start of individual groups as well.
static_assert(offsetof(tagCFG_PTZ_PROTOCOL_CAPS, wCamAddrMin) == 104, "protocol caps layout");
static_assert(offsetof(tagCFG_PTZ_PROTOCOL_CAPS, szName) == 168, "protocol caps layout");
static_assert(offsetof(tagCFG_PTZ_PROTOCOL_CAPS, bSupportPresetTimeSection) == 1280, "protocol caps layout");
static_assert(offsetof(tagCFG_PTZ_PROTOCOL_CAPS, bPrivacyMasking) == 1296, "protocol caps layout");
static_assert(offsetof(tagCFG_PTZ_PROTOCOL_CAPS, bMeasureDistance) == 1392, "protocol caps layout");
static_assert(offsetof(tagCFG_PTZ_PROTOCOL_CAPS, bAbsolutelyPan) == 1436, "protocol caps layout");
static_assert(offsetof(tagCFG_PTZ_PROTOCOL_CAPS, bAbsolutelyNormal) == 1564, "protocol caps layout");
static_assert(offsetof(tagCFG_PTZ_PROTOCOL_CAPS, bMoveContinuously) == 2460, "protocol caps layout");
static_assert(offsetof(tagCFG_PTZ_PROTOCOL_CAPS, bContinuouslyNormal) == 2592, "protocol caps layout");
static_assert(offsetof(tagCFG_PTZ_PROTOCOL_CAPS, nUnSupportDirectionCount) == 3744, "protocol caps layout");
