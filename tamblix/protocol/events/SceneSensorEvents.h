// Records and parse functions of scene and person events (motor-vehicle
// parking in the city, deposits, parking-space state, people counting,
// security inspectors, text recognition, leaving a post, weighing platforms),
// the analog-sensor alarm, and the fire, smoke and phone-call records whose
// dispatch steps do the same work as their parse functions here.
//
// Records that hold objects, vehicle records or heap image lists take this
// platform's natural layout; the others keep their exact sizes and offsets.
// Fields the event-list frame stores are named and left to it.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>

#include "protocol/EventAttributes.h"
#include "protocol/EventObject.h"
#include "protocol/ImageInfo.h"
#include "protocol/PointArrays.h"
#include "protocol/TrafficCar.h"
#include "protocol/events/EventFrame.h"
#include "protocol/events/TrafficCommInfo.h"

// 0x24f "CityMotorParking".
struct DEV_EVENT_CITY_MOTOR_PARKING_INFO {
  TAMBLIX_EVENT_HEAD_B;
  EventGroupInfo stuGroupInfo;
  int32_t nObjectNum;
  EventObject stuObjects[32];
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[20];
  char szPresetName[64];
  int32_t emClass;
  uint32_t nPresetID;
  uint8_t reserved1[124];
  uint32_t nParkingDuration;
  char szSourceID[32];
  uint32_t dwSnapFlags;  // event-list frame
  int32_t bPtzPosition;
  uint8_t reserved2[4];
  double dbPtzPosition[3];
  uint8_t reserved3[32];
  uint32_t nStatus;  // "Status" + 1
  ImageSegmentSlot72 stuSceneImage;
  int32_t nPreAlarm;  // 0 absent, else 0..1 or -1
  EventImageEntry* pstuImageInfo;  // the reply's images
  int32_t nImageInfoNum;
  uint8_t reserved4[1016];
};

// 0x267 "DepositDetection".
struct DEV_EVENT_DEPOSIT_DETECTION_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  double PTS;
  DateTimeEx UTC;
  EventGroupInfo stuGroupInfo;
  int32_t nEventID;
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[20];
  char szRegionName[64];
  uint32_t nStackThreshold;
  uint32_t nGridState;
  ImageSegmentSlot stuImageInfo;
  ImageSegmentSlot stuDepositImageInfo;
  uint8_t reserved1[1024];
  uint32_t nMaskOffset;
  uint32_t nMaskLength;
  uint8_t reserved2[1016];
  int32_t nSceneType;  // 0..1, else -1
  uint8_t reserved3[4];
};
static_assert(sizeof(DEV_EVENT_DEPOSIT_DETECTION_INFO) == 2568 &&
                  offsetof(DEV_EVENT_DEPOSIT_DETECTION_INFO, stuGroupInfo) == 180 &&
                  offsetof(DEV_EVENT_DEPOSIT_DETECTION_INFO, nEventID) == 224 &&
                  offsetof(DEV_EVENT_DEPOSIT_DETECTION_INFO, szRegionName) == 312 &&
                  offsetof(DEV_EVENT_DEPOSIT_DETECTION_INFO, stuImageInfo) == 384 &&
                  offsetof(DEV_EVENT_DEPOSIT_DETECTION_INFO, nMaskOffset) == 1536 &&
                  offsetof(DEV_EVENT_DEPOSIT_DETECTION_INFO, nSceneType) == 2560,
              "DEV_EVENT_DEPOSIT_DETECTION_INFO layout");

// 0x27c "ParkingSpaceStatus" (no action field).
struct DEV_EVENT_PARKING_SPACE_STATUS_INFO {
  int32_t nChannelID;
  int32_t nEventID;
  char szName[128];
  double PTS;
  DateTimeEx UTC;
  EventGroupInfo stuGroupInfo;
  int32_t nSource;
  int32_t nFrameSequence;
  int32_t nMark;
  int32_t nParkingSpaceStatus;  // "ParkingSpaceStatus" + 1
  char szParkingNum[32];
  char szText[32];
  int32_t nCarDoorState;  // 0..2, else 0
  int32_t nWorkerNum;     // -1 when absent
  Point16 stuBoxcarDetectRegion[4];
  int32_t nBoxcarDetectRegionNum;
  int32_t nLoadingRate;
  int32_t nUnLoadLength;
  int32_t nPersonIntrudeStatus;  // 0..1, else -1
  uint8_t reserved[472];
};
static_assert(sizeof(DEV_EVENT_PARKING_SPACE_STATUS_INFO) == 816 &&
                  offsetof(DEV_EVENT_PARKING_SPACE_STATUS_INFO, nSource) == 224 &&
                  offsetof(DEV_EVENT_PARKING_SPACE_STATUS_INFO, szParkingNum) == 240 &&
                  offsetof(DEV_EVENT_PARKING_SPACE_STATUS_INFO, nCarDoorState) == 304 &&
                  offsetof(DEV_EVENT_PARKING_SPACE_STATUS_INFO, stuBoxcarDetectRegion) == 312 &&
                  offsetof(DEV_EVENT_PARKING_SPACE_STATUS_INFO, nPersonIntrudeStatus) == 340,
              "DEV_EVENT_PARKING_SPACE_STATUS_INFO layout");

struct ManNumPerson {
  Rect stuBoundingBox;
  int32_t nStature;
  uint8_t reserved[128];
};
static_assert(sizeof(ManNumPerson) == 148, "ManNumPerson layout");

// 0x20e "ManNumDetection".
struct DEV_EVENT_MANNUM_DETECTION_INFO {
  EventCommonHeader stuHead;
  int32_t nAction;
  int32_t nManListCount;
  ManNumPerson stuManList[64];
  int32_t emClass;
  uint8_t reserved1[128];
  uint32_t nAreaID;
  uint32_t nPrevNumber;
  uint32_t nCurrentNumber;
  char szSourceID[32];
  char szRuleName[128];
  int32_t nDetectType;  // 0..8, else -1
  uint32_t nAlertNum;
  int32_t nAlarmType;
  EventImageEntry* pstuImageInfo;  // event-list frame
  int32_t nImageInfoNum;
  uint8_t reserved2[1852];
};

struct SecurityInspectorImage {
  int32_t nType;  // 0..1, else -1
  uint32_t nOffset;
  uint32_t nLength;
  uint8_t reserved[60];
};
static_assert(sizeof(SecurityInspectorImage) == 72, "SecurityInspectorImage layout");

// 0x374 to 0x377 "SecurityInspectorLookAround", "...LowerHead", "...Tired",
// "...Yawn" (no event ID, no group).
struct DEV_EVENT_SECURITY_INSPECTOR_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  double PTS;
  DateTimeEx UTC;
  char szUserName[32];
  SecurityInspectorImage stuImageInfo[32];
  int32_t nImageInfoNum;
  uint8_t reserved[1024];
};
static_assert(sizeof(DEV_EVENT_SECURITY_INSPECTOR_INFO) == 3544 &&
                  offsetof(DEV_EVENT_SECURITY_INSPECTOR_INFO, szUserName) == 180 &&
                  offsetof(DEV_EVENT_SECURITY_INSPECTOR_INFO, stuImageInfo) == 212 &&
                  offsetof(DEV_EVENT_SECURITY_INSPECTOR_INFO, nImageInfoNum) == 2516,
              "DEV_EVENT_SECURITY_INSPECTOR_INFO layout");

// 0x399 "OCRDetection".
struct DEV_EVENT_OCR_DETECTION_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  char szClass[16];
  uint32_t nRuleId;
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  DateTimeEx UTC;
  uint32_t nUTCMS;
  double PTS;
  int32_t nEventID;
  uint32_t nPresetID;
  char szContent[256];
  int32_t nDetectType;   // "Alarm"."DetectType" 0..2, else 0
  int32_t nTriggerType;  // "Alarm"."TriggerType" 0..2, else -1
  uint8_t reserved1[16];
  uint32_t nSceneImageIndexInData;
  uint8_t reserved2[1076];
};
static_assert(sizeof(DEV_EVENT_OCR_DETECTION_INFO) == 1584 && offsetof(DEV_EVENT_OCR_DETECTION_INFO, UTC) == 168 &&
                  offsetof(DEV_EVENT_OCR_DETECTION_INFO, PTS) == 208 &&
                  offsetof(DEV_EVENT_OCR_DETECTION_INFO, szContent) == 224 &&
                  offsetof(DEV_EVENT_OCR_DETECTION_INFO, nSceneImageIndexInData) == 504,
              "DEV_EVENT_OCR_DETECTION_INFO layout");

// 0x129 "LeaveDetection" (allocated with its header by
// AllocEventRecordWithHeader).
struct DEV_EVENT_LEAVE_DETECTION_INFO {
  EventCommonHeader stuHead;
  EventObject stuObject;
  EventGroupInfo stuGroupInfo;
  EventImageSize stuResolution;  // event-list frame
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[20];
  EventAction bEventAction;  // event-list frame
  uint8_t byRepeat;          // event-list frame
  uint8_t reserved1[2];
  int32_t emClass;
  uint32_t nPresetID;
  uint8_t reserved2[124];
  int32_t emTriggerMode;  // "", "NoPerson", "Leave", "Static", "OutPersonLimit"
  uint32_t nState;        // "State" + 1
  int32_t bSceneImage;
  ImagePathInfo stuSceneImage;
  uint8_t reserved3[508];
  char szUserName[32];
  EventImageEntry* pstuImageInfo;  // event-list frame
  int32_t nImageInfoNum;
  uint8_t reserved4[56];
};

struct WeighingCandidate {
  uint32_t nSimilarity;
  int32_t nType;  // 0..27, else 0
  uint8_t reserved[1024];
};
static_assert(sizeof(WeighingCandidate) == 1032, "WeighingCandidate layout");

// 0x269 "WeighingPlatformDetection".
struct DEV_EVENT_WEIGHING_PLATFORM_DETECTION_INFO {
  TAMBLIX_EVENT_HEAD_B;
  int32_t emClass;
  int32_t nPresetID;
  uint8_t reserved1[124];
  int32_t nCandidateNum;
  WeighingCandidate stuCandidates[100];
  ImageFileInfo stuImageInfo;
  uint8_t reserved2[512];
  ImageFileInfo stuFruitImage;
  uint8_t reserved3[1536];
};
static_assert(sizeof(DEV_EVENT_WEIGHING_PLATFORM_DETECTION_INFO) == 106120 &&
                  offsetof(DEV_EVENT_WEIGHING_PLATFORM_DETECTION_INFO, nCandidateNum) == 316 &&
                  offsetof(DEV_EVENT_WEIGHING_PLATFORM_DETECTION_INFO, stuImageInfo) == 103520 &&
                  offsetof(DEV_EVENT_WEIGHING_PLATFORM_DETECTION_INFO, stuFruitImage) == 104308,
              "DEV_EVENT_WEIGHING_PLATFORM_DETECTION_INFO layout");

// 0x150 "AnalogAlarm" (the frame fills the header, group, index, flag word,
// action and unit).
struct DEV_EVENT_ANALOG_ALARM_INFO {
  EventCommonHeader stuHead;
  EventGroupInfo stuGroupInfo;
  int32_t nIndex;
  int32_t nSenseMethod;  // 0 absent, -1 unknown
  int32_t nStatus;       // "normal" 0 ... "lower4" 9, else -1
  float fValue;
  int32_t stuTime[6];  // "time" seconds: year, month, day, hour, minute, second
  uint32_t dwSnapFlags;
  EventAction bEventAction;
  uint8_t reserved1[3];
  int32_t emUnit;  // "", "Centigrade", "Fahrenheit"
  uint8_t reserved2[1024];
};
static_assert(sizeof(DEV_EVENT_ANALOG_ALARM_INFO) == 1304 && offsetof(DEV_EVENT_ANALOG_ALARM_INFO, nSenseMethod) == 232 &&
                  offsetof(DEV_EVENT_ANALOG_ALARM_INFO, stuTime) == 244 &&
                  offsetof(DEV_EVENT_ANALOG_ALARM_INFO, emUnit) == 276,
              "DEV_EVENT_ANALOG_ALARM_INFO layout");

// 0xc "FireDetection".
struct DEV_EVENT_FIRE_DETECTION_INFO {
  EventCommonHeader stuHead;
  EventObject stuObject;
  EventGroupInfo stuGroupInfo;  // event-list frame
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;  // event-list frame
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[20];
  uint32_t dwSnapFlags;  // event-list frame
  int32_t nSourceIndex;
  char szSourceDevice[260];
  uint32_t nCount;
  int32_t emClass;
  uint8_t reserved3[128];
  int32_t bSceneImage;
  ImagePathInfo stuSceneImage;
  uint8_t reserved4[508];
  EventObject stuVehicle;
  int32_t nTriggerType;  // 0..2, else -1
  int32_t nSequence;     // 0..1, else -1
  int32_t nMark;
  int32_t nSource;
  int32_t nFrameSequence;
  TrafficCar stuTrafficCar;
  uint8_t reserved5[4];
  TrafficCommInfo stuCommInfo;
  EventImageEntry* pstuImageInfo;  // event-list frame
  int32_t nImageInfoNum;
};

// 0xd "SmokeDetection" (the leading fields; the rest is the frame's).
struct DEV_EVENT_SMOKE_DETECTION_INFO {
  EventCommonHeader stuHead;  // nRuleID holds "RuleID"
  EventObject stuObject;
  EventGroupInfo stuGroupInfo;  // event-list frame
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;      // event-list frame
  uint32_t dwSnapFlags;  // event-list frame
  uint32_t nCount;
  int32_t emClass;
  uint8_t reserved2[128];
  int32_t nPosition[3];
  uint8_t reserved3[32];
  int32_t bSceneImage;
  ImagePathInfo stuSceneImage;
  uint8_t reserved4[508];
  EventObject stuVehicle;
  int32_t nTriggerType;  // 0..2, else -1
  int32_t nMark;
  int32_t nSource;
  int32_t nFrameSequence;
  TrafficCar stuTrafficCar;
  TrafficCommInfo stuCommInfo;
  int32_t nSequence;  // 0..1, else -1
  // From here on the event-list frame's.
  uint32_t nCurChannelHFOV;
  uint32_t nCurChannelVFOV;
  uint8_t reserved5[4];
  GpsPoint stuGPSPosition;  // "GPS"
  uint8_t reserved6[48];
  int32_t nObjectNum;
  EventObjectEx stuObjects[16];
  int32_t emSmokeColor[16];  // "", "White", "Black", "Red", "Yellow"
  int32_t nSmokeColorNum;
  EventImageEntry* pstuImageInfo;
  int32_t nImageInfoNum;
  uint8_t reserved7[944];
};

// 0x25a "PhoneCallDetect".
struct DEV_EVENT_PHONE_CALL_DETECT_INFO {
  TAMBLIX_EVENT_HEAD_B;
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  uint32_t nUTCMS;
  EventObject stuObject;
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[20];
  int32_t emClass;
  uint32_t nPresetID;
  uint8_t reserved1[124];
  uint32_t nRuleID;
  int32_t nObjectNum;
  EventObject stuObjects[128];
  int32_t nSerialUUIDCount;
  char szSerialUUID[128][22];
  int32_t bSceneImage;
  ImagePathInfo stuSceneImage;
  uint8_t reserved2[508];
  char szUserName[32];
  EventImageEntry* pstuImageInfo;  // event-list frame
  int32_t nImageInfoNum;
  uint8_t reserved3[192];
};

bool ParseCityMotorParkingInfo(const Json::Value& data, DEV_EVENT_CITY_MOTOR_PARKING_INFO* record,
                               EventGroupInfo* group, const EventCommonHeader* header,
                               const EventTransferInfo* transfer, const EventAction* action);
bool ParseDepositDetectionInfo(const Json::Value& data, DEV_EVENT_DEPOSIT_DETECTION_INFO* record,
                               EventGroupInfo* group, const EventCommonHeader* header,
                               const EventTransferInfo* transfer, const EventAction* action);
// The record has no action field; the action is not read.
bool ParseParkingSpaceStatusInfo(const Json::Value& data, DEV_EVENT_PARKING_SPACE_STATUS_INFO* record,
                                 EventGroupInfo* group, const EventCommonHeader* header, const EventAction* action);
bool ParseManNumDetectionInfo(const Json::Value& data, DEV_EVENT_MANNUM_DETECTION_INFO* record, EventGroupInfo* group,
                              const EventCommonHeader* header, const EventAction* action);
// One function per code; all four fill the record alike.
bool ParseSecurityInspectorInfo(const Json::Value& data, DEV_EVENT_SECURITY_INSPECTOR_INFO* record,
                                const EventCommonHeader* header, const uint32_t* snapFlags,
                                const EventAction* action);
#define TAMBLIX_SECURITY_INSPECTOR_PARSER(Function)                                                      \
  inline bool Function(const Json::Value& data, DEV_EVENT_SECURITY_INSPECTOR_INFO* record,              \
                       const EventCommonHeader* header, const uint32_t* snapFlags, const EventAction* action) { \
    return ParseSecurityInspectorInfo(data, record, header, snapFlags, action);                        \
  }
TAMBLIX_SECURITY_INSPECTOR_PARSER(ParseSecurityInspectorLookAroundInfo)
TAMBLIX_SECURITY_INSPECTOR_PARSER(ParseSecurityInspectorLowerHeadInfo)
TAMBLIX_SECURITY_INSPECTOR_PARSER(ParseSecurityInspectorTiredInfo)
TAMBLIX_SECURITY_INSPECTOR_PARSER(ParseSecurityInspectorYawnInfo)
#undef TAMBLIX_SECURITY_INSPECTOR_PARSER
bool ParseOcrDetectionInfo(const Json::Value& data, DEV_EVENT_OCR_DETECTION_INFO* record,
                           const EventCommonHeader* header, const uint32_t* snapFlags, const EventAction* action);
bool ParseLeaveDetectionInfo(const Json::Value& data, DEV_EVENT_LEAVE_DETECTION_INFO* record, EventGroupInfo* group);
bool ParseWeighingPlatformDetectionInfo(const Json::Value& data, DEV_EVENT_WEIGHING_PLATFORM_DETECTION_INFO* record,
                                        const EventCommonHeader* header, const EventAction* action);
bool ParseAnalogAlarmInfo(const Json::Value& data, DEV_EVENT_ANALOG_ALARM_INFO* record);
bool ParseFireDetectionInfo(const Json::Value& data, DEV_EVENT_FIRE_DETECTION_INFO* record,
                            const EventCommonHeader* header, const EventAction* action, uint32_t count,
                            int32_t sourceIndex, const char* sourceDevice);
bool ParseSmokeDetectionInfo(const Json::Value& data, DEV_EVENT_SMOKE_DETECTION_INFO* record,
                             const EventCommonHeader* header, const EventAction* action, uint32_t count);
bool ParsePhoneCallDetectInfo(const Json::Value& data, DEV_EVENT_PHONE_CALL_DETECT_INFO* record,
                              const EventCommonHeader* header, const EventAction* action);
