// Records of vehicle recognition, pass changes, point-of-sale exchanges,
// panorama shots, smart motion of people and vehicles, body temperature and
// door status that the event list fills itself.
//
// Records without pointers keep their exact sizes and offsets; records that
// hold objects, the traffic common information, the POS items or a heap copy
// of the reply's images take this platform's layout, fields in their order.
#pragma once

#include <cstddef>
#include <cstdint>

#include "protocol/DateTimeText.h"
#include "protocol/EventObject.h"
#include "protocol/ImageInfo.h"
#include "protocol/ParamConvert.h"
#include "protocol/events/EventFrame.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/TrafficCommInfo.h"
#include "protocol/events/VehicleSceneEvents.h"

// "SunShade", "DriverCalling", "DriverSmoking", "SafeBelt", each cut to 8 bits.
struct VehicleSeatState {
  uint8_t bySunShade;
  uint8_t byDriverCalling;
  uint8_t byDriverSmoking;
  uint8_t bySafeBelt;
};
struct VehicleAttach {
  int32_t emType;  // "", "Inspect", "Pendant", "Paperbox", "Perfumebox"
  Rect stuBoundingBox;
  uint8_t reserved[32];
};
static_assert(sizeof(VehicleAttach) == 52, "VehicleAttach layout");

constexpr int kVehicleAttachs = 8;
constexpr int kCarCandidates = 50;

// 561 "VehicleRecognition".
struct DEV_EVENT_VEHICLE_RECOGNITION_INFO {
  char szName[128];
  double dPTS;
  DateTimeEx UTC;
  int32_t nEventID;
  int32_t emAction;  // "Vehicle"."Action": "", "Appear", "Disappear"
  EventObject stuObject;
  EventObject stuVehicle;
  Rect stuMainFace;
  VehicleSeatState stuMainSeat;
  uint8_t reserved1[32];
  Rect stuSlaveFace;
  VehicleSeatState stuSlaveSeat;
  uint8_t reserved2[32];
  int32_t nVehicleAttachCount;
  VehicleAttach stuVehicleAttachs[kVehicleAttachs];
  char szCountry[32];
  int32_t nCarCandidateCount;
  CarCandidate stuCarCandidates[kCarCandidates];
  TrafficCommInfo stuCommInfo;
  int32_t nChannelID;
  uint8_t reserved3[1028];
};

// 562 "PassChange" (no event ID, no action).
struct DEV_EVENT_PASS_CHANGE_INFO {
  int32_t nChannelID;
  char szName[128];
  uint8_t reserved1[4];
  double dPTS;
  DateTimeEx UTC;
  uint8_t reserved2[4];
  int32_t nPresetID;
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  int32_t nPictureType;  // "", "Pass", "Real"
  uint8_t reserved3[1020];
};
static_assert(sizeof(DEV_EVENT_PASS_CHANGE_INFO) == 1224 && offsetof(DEV_EVENT_PASS_CHANGE_INFO, nPresetID) == 184 &&
                  offsetof(DEV_EVENT_PASS_CHANGE_INFO, nPictureType) == 200,
              "DEV_EVENT_PASS_CHANGE_INFO layout");

// 566 "POSExchange": `pItemList` holds `nItemCount` items (at most
// kEventHeapListLimit; a failed array leaves 0 and null).
struct DEV_EVENT_POS_EXCHANGE_INFO {
  TAMBLIX_EVENT_HEAD_B;
  char szDealNum[16];
  char szCardID[16];
  uint8_t reserved1[4];
  int32_t nItemCount;
  PosItem* pItemList;
  Rect stuRect;
  Rect stuFrontColor;
  uint32_t nFontSize;
  uint8_t reserved2[1024];
};

// 632 "PanoramaShot" (no time, event ID or action of the entry).
struct DEV_EVENT_PANORAMA_SHOT_INFO {
  int32_t nChannelID;
  char szStationID[64];
  char szPictureID[128];
  DateTimeMs stuTime;
  uint8_t reserved1[8];
  int32_t nPitch;
  int32_t nHeading;
  int32_t nTriggerSource;  // "", "PtzPreset", "FireWarning", "MoveAbsolutely"
  uint32_t nFSID;
  Rect stuBoundingBox;
  uint8_t reserved2[1024];
};
static_assert(sizeof(DEV_EVENT_PANORAMA_SHOT_INFO) == 1288 && offsetof(DEV_EVENT_PANORAMA_SHOT_INFO, nPitch) == 232 &&
                  offsetof(DEV_EVENT_PANORAMA_SHOT_INFO, stuBoundingBox) == 248,
              "DEV_EVENT_PANORAMA_SHOT_INFO layout");

struct SmartMotionRegion {
  uint32_t nWindowId;
  char szRegionName[64];
  uint8_t reserved[508];
};
struct SmartMotionObject {
  uint32_t nObjectID;  // "HumanID" or "VehicleID"
  Rect stuRect;
  uint8_t reserved[508];
};
static_assert(sizeof(SmartMotionRegion) == 576 && sizeof(SmartMotionObject) == 528, "smart motion entries");

// 633 "SmartMotionHuman", 634 "SmartMotionVehicle".
struct DEV_EVENT_SMART_MOTION_HUMAN_INFO {
  TAMBLIX_EVENT_HEAD_B;
  SmartMotionRegion stuRegions[32];
  uint32_t nRegionCount;
  uint32_t nObjectNum;
  SmartMotionObject stuObjects[64];
  uint8_t reserved[1024];
};
static_assert(sizeof(DEV_EVENT_SMART_MOTION_HUMAN_INFO) == 53440 &&
                  offsetof(DEV_EVENT_SMART_MOTION_HUMAN_INFO, nRegionCount) == 18616 &&
                  offsetof(DEV_EVENT_SMART_MOTION_HUMAN_INFO, stuObjects) == 18624,
              "DEV_EVENT_SMART_MOTION_HUMAN_INFO layout");
struct DEV_EVENT_SMART_MOTION_VEHICLE_INFO : DEV_EVENT_SMART_MOTION_HUMAN_INFO {};

// 771 "AnatomyTempDetect".
struct DEV_EVENT_ANATOMY_TEMP_DETECT_INFO {
  TAMBLIX_EVENT_HEAD_B;
  int32_t emClass;
  int32_t nPresetID;
  uint32_t nObjectID;
  Rect stuBoundingBox;
  uint8_t reserved1[4];
  double dHighTemp;
  uint32_t nTempUnit;
  int32_t bIsOverTemp;
  int32_t bIsUnderTemp;
  uint32_t nOffset;
  uint32_t nLength;
  int32_t nIsMask;
  Rect stuTherBoundingBox;
  uint32_t nAge;
  int32_t nSex;  // "", "Man", "Woman"
  uint32_t nIndexInData;
  uint8_t reserved2[36];
  ImageInfo stuVisSceneImage;
  uint8_t reserved3[60];
  ImageInfo stuThermalSceneImage;
  uint8_t reserved4[60];
  uint32_t nSequence;
  uint32_t nEventRelevanceID;
  int32_t bIsFaceRecognition;
  EventImageEntry* pstuImageInfo;  // the reply's images
  int32_t nImageInfoNum;
  uint8_t reserved5[1004];
};

// 773, a door's open status (no event name of its own).
struct DEV_EVENT_OPEN_STATUS_INFO {
  TAMBLIX_EVENT_HEAD_B;
  char szSN[256];
  int32_t nStatus;  // "", "Open", "Close", "CloseAlways", "OpenAlways"
  int32_t bRealUTC;
  DateTimeEx stuRealUTC;
  uint8_t reserved[972];
};
static_assert(sizeof(DEV_EVENT_OPEN_STATUS_INFO) == 1456 && offsetof(DEV_EVENT_OPEN_STATUS_INFO, nStatus) == 440 &&
                  offsetof(DEV_EVENT_OPEN_STATUS_INFO, stuRealUTC) == 448,
              "DEV_EVENT_OPEN_STATUS_INFO layout");
