// Records and parse functions of the newer analysis rules whose records keep
// the analysis class as a short text and the group numbers as plain integers
// (the reply's group value is not used): spraying, people with objects, cash
// boxes, region defence, dustbins, riders, camera blinding, gestures, green
// belts, road damage, silicon fire, ladle numbers, fishing, bare land,
// draining and person transfer.
//
// Records with objects take this platform's natural layout (the objects hold
// heap image paths); the others keep their exact sizes and offsets.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>

#include "protocol/EventObject.h"
#include "protocol/GpsVehicleQueue.h"
#include "protocol/ImageInfo.h"
#include "protocol/PointArrays.h"
#include "protocol/events/EventFrame.h"

// The class header (216 bytes).
#define TAMBLIX_EVENT_CLASS_HEAD \
  int32_t nChannelID;            \
  int32_t nAction;               \
  char szName[128];              \
  char szClass[16];              \
  int32_t nGroupID;              \
  int32_t nCountInGroup;         \
  int32_t nIndexInGroup;         \
  uint32_t nUTCMS;               \
  double PTS;                    \
  DateTimeEx UTC;                \
  int32_t nEventID

// 0x396 "RegionDefenseDetection": the class header with "UTCMS" after the UTC.
struct DEV_EVENT_REGION_DEFENSE_DETECTION_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  char szClass[16];
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  uint8_t reserved1[4];
  double PTS;
  DateTimeEx UTC;
  uint32_t nUTCMS;
  int32_t nEventID;
  uint8_t reserved2[1028];
};
static_assert(sizeof(DEV_EVENT_REGION_DEFENSE_DETECTION_INFO) == 1248 &&
                  offsetof(DEV_EVENT_REGION_DEFENSE_DETECTION_INFO, nUTCMS) == 212 &&
                  offsetof(DEV_EVENT_REGION_DEFENSE_DETECTION_INFO, nEventID) == 216,
              "DEV_EVENT_REGION_DEFENSE_DETECTION_INFO layout");

// 0x40d "GreenBelt".
struct DEV_EVENT_GREEN_BELT_INFO {
  TAMBLIX_EVENT_CLASS_HEAD;
  uint32_t nRatio;
  uint8_t reserved[1020];
};
static_assert(sizeof(DEV_EVENT_GREEN_BELT_INFO) == 1240 && offsetof(DEV_EVENT_GREEN_BELT_INFO, nUTCMS) == 164 &&
                  offsetof(DEV_EVENT_GREEN_BELT_INFO, nEventID) == 212 && offsetof(DEV_EVENT_GREEN_BELT_INFO, nRatio) == 216,
              "DEV_EVENT_GREEN_BELT_INFO layout");

// 0x40e "RoadDamage".
struct DEV_EVENT_ROAD_DAMAGE_INFO {
  TAMBLIX_EVENT_CLASS_HEAD;
  uint8_t reserved[1024];
};
static_assert(sizeof(DEV_EVENT_ROAD_DAMAGE_INFO) == 1240, "DEV_EVENT_ROAD_DAMAGE_INFO layout");

// 0x410 "PersonTransDetection".
struct DEV_EVENT_PERSON_TRANS_DETECTION_INFO {
  TAMBLIX_EVENT_CLASS_HEAD;
  int32_t nViolationNum;
  char szViolation[10][32];
  uint8_t reserved[1028];
};
static_assert(sizeof(DEV_EVENT_PERSON_TRANS_DETECTION_INFO) == 1568 &&
                  offsetof(DEV_EVENT_PERSON_TRANS_DETECTION_INFO, szViolation) == 220,
              "DEV_EVENT_PERSON_TRANS_DETECTION_INFO layout");

// 0x401 "RidingMotorCycle".
struct DEV_EVENT_RIDING_MOTOR_CYCLE_INFO {
  TAMBLIX_EVENT_CLASS_HEAD;
  int32_t nObjectNum;
  EventObjectEx stuObjects[64];
  uint8_t reserved1[16];
  uint32_t nSceneImageIndexInData;
  uint8_t reserved2[1080];
};

// 0x397 "DustbinDetection".
struct DEV_EVENT_DUSTBIN_DETECTION_INFO {
  TAMBLIX_EVENT_CLASS_HEAD;
  int32_t nObjectNum;
  EventObjectEx stuObjects[64];
  Point16 stuDetectRegion[20];
  int32_t nDetectRegionNum;
  uint32_t nPresetID;
  char szPresetName[64];
  uint32_t nViolationDuration;
  char szSourceID[32];
  uint8_t reserved[1032];
};

// 0x389 "SiliconFireDetection".
struct DEV_EVENT_SILICON_FIRE_DETECTION_INFO {
  TAMBLIX_EVENT_CLASS_HEAD;
  uint32_t nRuleID;
  int32_t nObjectNum;
  EventObjectEx stuObjects[128];  // the array "Object"
  uint32_t nSequence;
  ImagePathInfo stuSceneImage;
  uint8_t reserved1[508];
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[20];
  uint8_t reserved2[1028];
};

// 0x38f "LadleNoDetection".
struct DEV_EVENT_LADLE_NO_DETECTION_INFO {
  TAMBLIX_EVENT_CLASS_HEAD;
  uint32_t nRuleID;
  int32_t nObjectNum;
  uint32_t nPresetID;
  ImagePathInfo stuSceneImage;
  uint8_t reserved1[508];
  EventObjectEx stuObjects[128];
  Point16 stuDetectRegion[20];
  int32_t nDetectRegionNum;
  uint8_t reserved2[1020];
};

// 0x407 "DrainingDetection".
struct DEV_EVENT_DRAINING_DETECTION_INFO {
  TAMBLIX_EVENT_CLASS_HEAD;
  Point16 stuDetectRegion[20];
  int32_t nDetectRegionNum;
  int32_t nObjectNum;
  EventObjectEx stuObjects[100];
  int32_t nPresetID;
  uint8_t reserved[1028];
};

// 0x388 "SprayDetect".
struct DEV_EVENT_SPRAY_DETECT_INFO {
  TAMBLIX_EVENT_HEAD_B;
  char szClass[16];
  uint32_t nRuleId;
  uint32_t nUTCMS;
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  int32_t nEventType;
  int32_t nFluidType;
  uint32_t nPresetID;
  uint8_t reserved[1024];
};
static_assert(sizeof(DEV_EVENT_SPRAY_DETECT_INFO) == 1256 && offsetof(DEV_EVENT_SPRAY_DETECT_INFO, nRuleId) == 200 &&
                  offsetof(DEV_EVENT_SPRAY_DETECT_INFO, nPresetID) == 228,
              "DEV_EVENT_SPRAY_DETECT_INFO layout");

// 0x38b "PersonnelCoexistence".
struct DEV_EVENT_PERSONNEL_COEXISTENCE_INFO {
  TAMBLIX_EVENT_HEAD_B;
  char szClass[16];
  uint32_t nUTCMS;
  int32_t nObjectNum;
  EventObject stuObjects[128];
  ImageSegmentSlot72 stuSceneImage;
  uint32_t nRuleID;
  uint8_t reserved[1020];
};

// 0x38d "CashBoxState".
struct DEV_EVENT_CASH_BOX_STATE_INFO {
  TAMBLIX_EVENT_HEAD_B;
  char szClass[16];
  uint32_t nRuleID;
  uint32_t nUTCMS;
  uint32_t nState;
  int32_t nObjectNum;
  EventObject stuObjects[128];
  ImageSegmentSlot72 stuSceneImage;
  uint8_t reserved[1024];
};

// 0x403 "BlindAlarm".
struct DEV_EVENT_BLIND_ALARM_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  char szClass[16];
  uint32_t nUTCMS;
  int32_t nEventID;
  double PTS;
  DateTimeEx UTC;
  uint8_t reserved1[4];
  GpsStatusInfo stuGPS;
  char szVideoPath[256];  // the reply's video path
  uint8_t reserved2[1024];
};
static_assert(sizeof(DEV_EVENT_BLIND_ALARM_INFO) == 2264 && offsetof(DEV_EVENT_BLIND_ALARM_INFO, PTS) == 160 &&
                  offsetof(DEV_EVENT_BLIND_ALARM_INFO, stuGPS) == 208 &&
                  offsetof(DEV_EVENT_BLIND_ALARM_INFO, szVideoPath) == 984,
              "DEV_EVENT_BLIND_ALARM_INFO layout");

// 0x405 "GestureDetection".
struct DEV_EVENT_GESTURE_DETECTION_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  char szClass[16];
  double PTS;
  DateTimeEx UTC;
  uint32_t nUTCMS;
  int32_t nEventID;
  char szGestureType[32];
  uint32_t nGestureCount;
  uint8_t reserved1[256];
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  uint8_t reserved2[1028];
};
static_assert(sizeof(DEV_EVENT_GESTURE_DETECTION_INFO) == 1536 &&
                  offsetof(DEV_EVENT_GESTURE_DETECTION_INFO, nUTCMS) == 196 &&
                  offsetof(DEV_EVENT_GESTURE_DETECTION_INFO, nGestureCount) == 236 &&
                  offsetof(DEV_EVENT_GESTURE_DETECTION_INFO, nGroupID) == 496,
              "DEV_EVENT_GESTURE_DETECTION_INFO layout");

// 0x390 "FishingDetection".
struct DEV_EVENT_FISHING_DETECTION_INFO {
  TAMBLIX_EVENT_HEAD_B;
  char szClass[16];
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  uint32_t nUTCMS;
  int32_t nObjectNum;
  EventObjectEx stuObjects[100];
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[20];
  uint32_t nPresetID;
  ImagePathInfo stuSceneImage;
  uint8_t reserved[1532];
};

// 0x380 "BarelandDetection".
struct DEV_EVENT_BARELAND_DETECTION_INFO {
  char szName[128];
  char szClass[16];
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  uint32_t nUTC;  // Data "UTC" seconds
  double PTS;
  uint32_t nUTCMS;
  int32_t nEventID;
  uint32_t nRatio;
  uint32_t nSceneImageOffset;
  uint32_t nSceneImageLength;
  uint8_t reserved1[64];
  int32_t nChannelID;
  int32_t nAction;
  DateTimeEx UTC;
  uint8_t reserved2[984];
};
static_assert(sizeof(DEV_EVENT_BARELAND_DETECTION_INFO) == 1280 && offsetof(DEV_EVENT_BARELAND_DETECTION_INFO, PTS) == 160 &&
                  offsetof(DEV_EVENT_BARELAND_DETECTION_INFO, nSceneImageLength) == 184 &&
                  offsetof(DEV_EVENT_BARELAND_DETECTION_INFO, nChannelID) == 252 &&
                  offsetof(DEV_EVENT_BARELAND_DETECTION_INFO, UTC) == 260,
              "DEV_EVENT_BARELAND_DETECTION_INFO layout");

void ParseSprayDetectInfo(const Json::Value& data, DEV_EVENT_SPRAY_DETECT_INFO* record,
                          const EventCommonHeader* header, EventAction action);
void ParsePersonnelCoexistenceInfo(const Json::Value& data, DEV_EVENT_PERSONNEL_COEXISTENCE_INFO* record,
                                   const EventCommonHeader* header, EventAction action);
void ParseCashBoxStateInfo(const Json::Value& data, DEV_EVENT_CASH_BOX_STATE_INFO* record,
                           const EventCommonHeader* header, EventAction action);
void ParseRegionDefenseDetectionInfo(const Json::Value& data, DEV_EVENT_REGION_DEFENSE_DETECTION_INFO* record,
                                     const EventCommonHeader* header, const uint32_t* snapFlags,
                                     const EventAction* action);
void ParseDustbinDetectionInfo(const Json::Value& data, DEV_EVENT_DUSTBIN_DETECTION_INFO* record,
                               const EventCommonHeader* header, const uint32_t* snapFlags, const EventAction* action);
void ParseRidingMotorCycleInfo(const Json::Value& data, DEV_EVENT_RIDING_MOTOR_CYCLE_INFO* record,
                               const EventCommonHeader* header, const uint32_t* snapFlags, const EventAction* action);
void ParseSiliconFireDetectionInfo(const Json::Value& data, DEV_EVENT_SILICON_FIRE_DETECTION_INFO* record,
                                   const EventCommonHeader* header, const uint32_t* snapFlags,
                                   const EventAction* action);
void ParseLadleNoDetectionInfo(const Json::Value& data, DEV_EVENT_LADLE_NO_DETECTION_INFO* record,
                               const EventCommonHeader* header, const uint32_t* snapFlags, const EventAction* action);
void ParseBarelandDetectionInfo(const Json::Value& data, DEV_EVENT_BARELAND_DETECTION_INFO* record,
                                const EventCommonHeader* header, const uint32_t* snapFlags, const EventAction* action);
void ParseFishingDetectionInfo(const Json::Value& data, DEV_EVENT_FISHING_DETECTION_INFO* record,
                               const EventCommonHeader* header, const EventAction* action);
// The reply's video path comes from `transfer`.
void ParseBlindAlarmInfo(const Json::Value& data, DEV_EVENT_BLIND_ALARM_INFO* record, const EventCommonHeader* header,
                         const EventTransferInfo* transfer, const uint32_t* snapFlags, const EventAction* action);
void ParseGestureDetectionInfo(const Json::Value& data, DEV_EVENT_GESTURE_DETECTION_INFO* record,
                               const EventCommonHeader* header, const EventTransferInfo* transfer,
                               const uint32_t* snapFlags, const EventAction* action);
void ParseGreenBeltInfo(const Json::Value& data, DEV_EVENT_GREEN_BELT_INFO* record, const EventCommonHeader* header,
                        const EventTransferInfo* transfer, const uint32_t* snapFlags, const EventAction* action);
void ParseRoadDamageInfo(const Json::Value& data, DEV_EVENT_ROAD_DAMAGE_INFO* record, const EventCommonHeader* header,
                         const EventTransferInfo* transfer, const uint32_t* snapFlags, const EventAction* action);
void ParseDrainingDetectionInfo(const Json::Value& data, DEV_EVENT_DRAINING_DETECTION_INFO* record,
                                const EventCommonHeader* header, const EventTransferInfo* transfer,
                                const uint32_t* snapFlags, const EventAction* action);
void ParsePersonTransDetectionInfo(const Json::Value& data, DEV_EVENT_PERSON_TRANS_DETECTION_INFO* record,
                                   const EventCommonHeader* header, const EventTransferInfo* transfer,
                                   const uint32_t* snapFlags, const EventAction* action);
