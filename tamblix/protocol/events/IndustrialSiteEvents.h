// Records and parse functions of conveyor-belt monitoring (blockage, bulk
// material, empty belt, belt running off, coal ratio, article type), of
// industrial sites (uncovered dregs, foreign matter on power lines, loads
// hanging over a stay area, objects near machinery, valve and discharge-port
// faults, abnormal animals), and of two inspection results that no dispatch
// case reaches (an inspection rule list and a meter reading).
//
// Records with objects or heap lists take this platform's natural layout;
// the others keep their exact sizes and offsets.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>

#include "protocol/EventObject.h"
#include "protocol/ImageInfo.h"
#include "protocol/PointArrays.h"
#include "protocol/events/EventFrame.h"

// "ForeignMatterObjects" of one event: at most this many entries.
constexpr uint32_t kForeignMatterLimit = 1024;

// 0x33e "ConveyorBlockDetection".
struct DEV_EVENT_CONVEYOR_BLOCK_DETECTION_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  int32_t emClass;
  uint32_t nRuleID;
  double PTS;
  DateTimeEx UTC;
  uint32_t nUTCMS;
  int32_t nEventID;
  uint32_t nSequence;
  ImagePathInfo stuSceneImage;
  uint8_t reserved1[508];
  int32_t bSceneImage;
  EventImageEntry stuImageInfo[kEventReplyImages];  // event-list frame, before the parse
  int32_t nImageInfoNum;                            // event-list frame
  uint8_t reserved2[1028];
};
static_assert(sizeof(DEV_EVENT_CONVEYOR_BLOCK_DETECTION_INFO) == 10728 &&
                  offsetof(DEV_EVENT_CONVEYOR_BLOCK_DETECTION_INFO, PTS) == 144 &&
                  offsetof(DEV_EVENT_CONVEYOR_BLOCK_DETECTION_INFO, nUTCMS) == 188 &&
                  offsetof(DEV_EVENT_CONVEYOR_BLOCK_DETECTION_INFO, bSceneImage) == 988 &&
                  offsetof(DEV_EVENT_CONVEYOR_BLOCK_DETECTION_INFO, nImageInfoNum) == 9696,
              "DEV_EVENT_CONVEYOR_BLOCK_DETECTION_INFO layout");

// 0x351 "ConveyorBeltBulk".
struct DEV_EVENT_CONVEYOR_BELT_BULK_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  double PTS;
  DateTimeEx UTC;
  uint32_t nRuleID;
  int32_t emClass;
  int32_t nDetectLineNum;
  Point16 stuDetectLine[20];
  int32_t nEventID;
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[20];
  uint32_t nSizeFilterThreshold;
  int32_t nObjectNum;
  EventObject stuObjects[20];
  ImagePathInfo stuSceneImage;
  uint8_t reserved[1528];
};

// 0x352 "ConveyorBeltNonLoad".
struct DEV_EVENT_CONVEYOR_BELT_NON_LOAD_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  double PTS;
  DateTimeEx UTC;
  uint32_t nRuleID;
  int32_t nEventID;
  int32_t emClass;
  Point16 stuDetectRegion[20];
  int32_t nDetectRegionNum;
  ImagePathInfo stuSceneImage;
  uint8_t reserved[1532];
};
static_assert(sizeof(DEV_EVENT_CONVEYOR_BELT_NON_LOAD_INFO) == 2088 &&
                  offsetof(DEV_EVENT_CONVEYOR_BELT_NON_LOAD_INFO, emClass) == 188 &&
                  offsetof(DEV_EVENT_CONVEYOR_BELT_NON_LOAD_INFO, nDetectRegionNum) == 272 &&
                  offsetof(DEV_EVENT_CONVEYOR_BELT_NON_LOAD_INFO, stuSceneImage) == 276,
              "DEV_EVENT_CONVEYOR_BELT_NON_LOAD_INFO layout");

// 0x353 "ConveyorBeltRunOff".
struct DEV_EVENT_CONVEYOR_BELT_RUN_OFF_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  int32_t nEventID;
  uint8_t reserved1[4];
  double PTS;
  DateTimeEx UTC;
  uint32_t nRuleID;
  int32_t emClass;
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[20];
  uint32_t nWarningThreshold;
  uint32_t nDowntimeThreshold;
  uint32_t nAlarmType;
  int32_t nObjectNum;
  EventObject stuObjects[20];
  ImagePathInfo stuSceneImage;
  uint8_t reserved2[1528];
};

// 0x354 "ConveyorBeltCoalRatio" (no PTS).
struct DEV_EVENT_CONVEYOR_BELT_COAL_RATIO_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  int32_t emClass;
  uint32_t nRuleID;
  DateTimeEx UTC;
  uint32_t nUTCMS;
  int32_t nEventID;
  int32_t nDetectRegionNum;
  PointU stuDetectRegion[20];
  float fCoalData;
  uint32_t nAlarmOutMode;
  ImagePathInfo stuSceneImage;
  uint8_t reserved[1532];
};
static_assert(sizeof(DEV_EVENT_CONVEYOR_BELT_COAL_RATIO_INFO) == 2172 &&
                  offsetof(DEV_EVENT_CONVEYOR_BELT_COAL_RATIO_INFO, stuDetectRegion) == 192 &&
                  offsetof(DEV_EVENT_CONVEYOR_BELT_COAL_RATIO_INFO, fCoalData) == 352 &&
                  offsetof(DEV_EVENT_CONVEYOR_BELT_COAL_RATIO_INFO, stuSceneImage) == 360,
              "DEV_EVENT_CONVEYOR_BELT_COAL_RATIO_INFO layout");

// 0x402 "ConveyorArticleType".
struct DEV_EVENT_CONVEYOR_ARTICLE_TYPE_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  char szClass[16];
  uint32_t nRuleID;
  uint32_t nUTCMS;
  double PTS;
  DateTimeEx UTC;
  int32_t nEventID;
  Point16 stuDetectRegion[20];
  int32_t nDetectRegionNum;
  int32_t emArticleType;  // "", "AnchorRod"
  ImagePathInfo stuSceneImage;
  uint8_t reserved[1536];
};
static_assert(sizeof(DEV_EVENT_CONVEYOR_ARTICLE_TYPE_INFO) == 2112 &&
                  offsetof(DEV_EVENT_CONVEYOR_ARTICLE_TYPE_INFO, PTS) == 160 &&
                  offsetof(DEV_EVENT_CONVEYOR_ARTICLE_TYPE_INFO, stuDetectRegion) == 208 &&
                  offsetof(DEV_EVENT_CONVEYOR_ARTICLE_TYPE_INFO, stuSceneImage) == 296,
              "DEV_EVENT_CONVEYOR_ARTICLE_TYPE_INFO layout");

// 0x299 "DregsUncoveredDetection".
struct DEV_EVENT_DREGS_UNCOVERED_DETECTION_INFO {
  TAMBLIX_EVENT_HEAD_B;
  int32_t emClass;
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[20];
  char szPlateNumber[64];  // "Vehicle"."PlateNumber"
  Rect stuVehicleBoundingBox;
  uint8_t reserved1[512];
  ImageSegmentSlot72 stuSceneImage;
  uint8_t reserved2[952];
};
static_assert(sizeof(DEV_EVENT_DREGS_UNCOVERED_DETECTION_INFO) == 1888 &&
                  offsetof(DEV_EVENT_DREGS_UNCOVERED_DETECTION_INFO, szPlateNumber) == 272 &&
                  offsetof(DEV_EVENT_DREGS_UNCOVERED_DETECTION_INFO, stuSceneImage) == 864,
              "DEV_EVENT_DREGS_UNCOVERED_DETECTION_INFO layout");

struct ForeignMatterObject {
  uint32_t nObjectID;
  int32_t emAction;  // "", "Appear", "Move", "Stay", "Remove", "Disappear", "Split", "Merge", "Rename"
  Rect stuBoundingBox;
  uint8_t reserved[256];
};
static_assert(sizeof(ForeignMatterObject) == 280, "ForeignMatterObject layout");

// 0x318 "PowerLineForeignDetection".
struct DEV_EVENT_POWER_LINE_FOREIGN_DETECTION_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  int32_t nPTS;  // the PTS as a whole number
  DateTimeEx UTC;
  int32_t nEventID;
  int32_t emClass;
  int32_t nRuleID;
  int32_t nCount;
  int32_t nPresetID;
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[20];
  int32_t nForeignMatterNum;
  ForeignMatterObject* pstuForeignMatter;  // heap array of nForeignMatterNum entries
  uint8_t reserved[1028];
};

// 0x39e "CraneLoadStayDetection".
struct DEV_EVENT_CRANE_LOAD_STAY_DETECTION_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  char szClass[16];
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  uint32_t nUTCMS;
  double PTS;
  DateTimeEx UTC;
  int32_t nEventID;
  uint8_t reserved1[4];
  EventObjectEx stuObject;
  uint8_t reserved2[4];
  int32_t nObjectNum;
  EventObjectEx stuObjects[32];
  Point16 stuDetectRegion[20];
  int32_t nDetectRegionNum;
  int32_t emDetectObject;  // "", "HangingPackage"
  char szType[16];
  ImageInfo stuSceneImage;  // its length and index in data
  uint8_t reserved3[1076];
};

// 0x39b "NearObjectDetect".
struct DEV_EVENT_NEAR_OBJECT_DETECT_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  char szClass[16];
  int32_t nRuleID;
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  uint32_t nUTCMS;
  uint8_t reserved1[4];
  double PTS;
  DateTimeEx UTC;
  int32_t nEventID;
  Point16 stuDetectRegion[20];
  int32_t nDetectRegionNum;
  int32_t emDetectObject;    // "", "Person", "Animal"
  int32_t emNearObjectType;  // "", "MovingForklift", "SiliconPackage", ...
  uint32_t nSequence;
  ImagePathInfo stuSceneImage;
  uint8_t reserved2[1536];
};
static_assert(sizeof(DEV_EVENT_NEAR_OBJECT_DETECT_INFO) == 2136 &&
                  offsetof(DEV_EVENT_NEAR_OBJECT_DETECT_INFO, PTS) == 176 &&
                  offsetof(DEV_EVENT_NEAR_OBJECT_DETECT_INFO, nEventID) == 220 &&
                  offsetof(DEV_EVENT_NEAR_OBJECT_DETECT_INFO, emDetectObject) == 308 &&
                  offsetof(DEV_EVENT_NEAR_OBJECT_DETECT_INFO, stuSceneImage) == 320,
              "DEV_EVENT_NEAR_OBJECT_DETECT_INFO layout");

#define TAMBLIX_VALVE_HEAD \
  int32_t nChannelID;      \
  int32_t nAction;         \
  char szName[128];        \
  int32_t emClass;         \
  uint32_t nRuleID;        \
  double PTS;              \
  DateTimeEx UTC;          \
  int32_t nEventID;        \
  uint32_t nUTCMS;         \
  uint32_t nSequence

// 0x37d "ValveAbnormal".
struct DEV_EVENT_VALVE_ABNORMAL_INFO {
  TAMBLIX_VALVE_HEAD;
  ImagePathInfo stuSceneImage;
  uint8_t reserved[1536];
};
static_assert(sizeof(DEV_EVENT_VALVE_ABNORMAL_INFO) == 2016 && offsetof(DEV_EVENT_VALVE_ABNORMAL_INFO, nUTCMS) == 192 &&
                  offsetof(DEV_EVENT_VALVE_ABNORMAL_INFO, stuSceneImage) == 200,
              "DEV_EVENT_VALVE_ABNORMAL_INFO layout");

// 0x37e "DischargePortAbnormal".
struct DEV_EVENT_DISCHARGE_PORT_ABNORMAL_INFO {
  TAMBLIX_VALVE_HEAD;
  ImageSegmentSlot72 stuSceneImage;
  uint8_t reserved[1024];
};
static_assert(sizeof(DEV_EVENT_DISCHARGE_PORT_ABNORMAL_INFO) == 1296, "DEV_EVENT_DISCHARGE_PORT_ABNORMAL_INFO layout");

struct BoxSlot {
  Rect stuBoundingBox;
  uint8_t reserved[256];
};
static_assert(sizeof(BoxSlot) == 272, "BoxSlot layout");

// 0x340 "ObjectAbnormal".
struct DEV_EVENT_OBJECT_ABNORMAL_INFO {
  TAMBLIX_EVENT_HEAD_B;
  ImagePathInfo stuSceneImage;
  uint8_t reserved1[248];
  int32_t emClass;
  uint16_t nAreaID;
  uint16_t nPresetID;
  BoxSlot stuObjects[64];
  int32_t nObjectNum;
  int32_t emObjectType;    // "", "Pig"
  int32_t emAbnormalType;  // "", "Retrograde"
  uint8_t reserved2[1020];
};
static_assert(sizeof(DEV_EVENT_OBJECT_ABNORMAL_INFO) == 19160 && offsetof(DEV_EVENT_OBJECT_ABNORMAL_INFO, emClass) == 712 &&
                  offsetof(DEV_EVENT_OBJECT_ABNORMAL_INFO, stuObjects) == 720 &&
                  offsetof(DEV_EVENT_OBJECT_ABNORMAL_INFO, nObjectNum) == 18128,
              "DEV_EVENT_OBJECT_ABNORMAL_INFO layout");

struct InspectionBox {
  int32_t emState;  // or the type, by the list's table
  Rect stuBoundingBox;
};
static_assert(sizeof(InspectionBox) == 20, "InspectionBox layout");

struct CorrosionSlot {
  Rect stuBoundingBox;
  uint8_t reserved[128];
};
static_assert(sizeof(CorrosionSlot) == 144, "CorrosionSlot layout");

// An inspection rule result (reached by no dispatch case).
struct DEV_EVENT_INSPECTION_RULE_RESULT_INFO {
  int32_t emClass;
  int32_t nChannelID;
  uint8_t reserved1[4];
  int32_t nEventID;
  char szName[128];
  double PTS;
  DateTimeEx UTC;
  uint32_t nPresetID;  // "RuleID" is read here first, then "PresetID" replaces it
  int32_t nMillisecond;
  int32_t emEnableRules[16];
  int32_t nEnableRuleNum;
  int32_t nAirborneNum;
  InspectionBox stuAirborne[8];  // "Type"
  Rect stuNest[8];
  int32_t nNestNum;
  int32_t nDialNum;
  InspectionBox stuDial[8];
  Rect stuLeakage[8];
  int32_t nLeakageNum;
  int32_t nDoorNum;
  InspectionBox stuDoor[8];
  InspectionBox stuRespirator[8];
  int32_t nRespiratorNum;
  int32_t nSmokingNum;
  Rect stuSmoking[8];
  ImageSegmentSlot72 stuSceneImage;
  InspectionBox stuInsulator[8];
  int32_t nInsulatorNum;
  int32_t nCoverPlateNum;
  InspectionBox stuCoverPlate[8];
  InspectionBox stuPressingPlate[8];
  int32_t nPressingPlateNum;
  int32_t nMetalCorrosionNum;
  CorrosionSlot stuMetalCorrosion[8];
  uint8_t reserved2[1028];
};
static_assert(sizeof(DEV_EVENT_INSPECTION_RULE_RESULT_INFO) == 4064 &&
                  offsetof(DEV_EVENT_INSPECTION_RULE_RESULT_INFO, nPresetID) == 188 &&
                  offsetof(DEV_EVENT_INSPECTION_RULE_RESULT_INFO, emEnableRules) == 196 &&
                  offsetof(DEV_EVENT_INSPECTION_RULE_RESULT_INFO, stuAirborne) == 268 &&
                  offsetof(DEV_EVENT_INSPECTION_RULE_RESULT_INFO, stuNest) == 428 &&
                  offsetof(DEV_EVENT_INSPECTION_RULE_RESULT_INFO, stuDial) == 564 &&
                  offsetof(DEV_EVENT_INSPECTION_RULE_RESULT_INFO, stuDoor) == 860 &&
                  offsetof(DEV_EVENT_INSPECTION_RULE_RESULT_INFO, stuRespirator) == 1020 &&
                  offsetof(DEV_EVENT_INSPECTION_RULE_RESULT_INFO, stuSmoking) == 1188 &&
                  offsetof(DEV_EVENT_INSPECTION_RULE_RESULT_INFO, stuSceneImage) == 1316 &&
                  offsetof(DEV_EVENT_INSPECTION_RULE_RESULT_INFO, stuInsulator) == 1388 &&
                  offsetof(DEV_EVENT_INSPECTION_RULE_RESULT_INFO, stuPressingPlate) == 1716 &&
                  offsetof(DEV_EVENT_INSPECTION_RULE_RESULT_INFO, stuMetalCorrosion) == 1884,
              "DEV_EVENT_INSPECTION_RULE_RESULT_INFO layout");

struct MeterReadingImage {
  uint32_t nPicType;
  uint32_t nOffset;
  uint32_t nLength;
  char szFilePath[256];
  uint8_t reserved[1024];
};
static_assert(sizeof(MeterReadingImage) == 1292, "MeterReadingImage layout");

// A meter reading (reached by no dispatch case).
struct DEV_EVENT_METER_READING_INFO {
  uint32_t nChannel;
  uint32_t nPresetID;
  char szTaskID[64];
  int32_t emType;  // "", "State", "StateMatch", "Meter", "Char", ...
  int32_t nImageInfoNum;
  MeterReadingImage stuImageInfo[8];
  char szDialResult[2048];
  uint8_t reserved[1024];
};
static_assert(sizeof(DEV_EVENT_METER_READING_INFO) == 13488 &&
                  offsetof(DEV_EVENT_METER_READING_INFO, szDialResult) == 10416,
              "DEV_EVENT_METER_READING_INFO layout");

bool ParseConveyorBlockDetectionInfo(const Json::Value& data, DEV_EVENT_CONVEYOR_BLOCK_DETECTION_INFO* record,
                                     const EventCommonHeader* header, const EventAction* action);
bool ParseConveyorBeltBulkInfo(const Json::Value& data, DEV_EVENT_CONVEYOR_BELT_BULK_INFO* record,
                               const EventCommonHeader* header, const EventAction* action);
bool ParseConveyorBeltNonLoadInfo(const Json::Value& data, DEV_EVENT_CONVEYOR_BELT_NON_LOAD_INFO* record,
                                  const EventCommonHeader* header, const EventAction* action);
bool ParseConveyorBeltRunOffInfo(const Json::Value& data, DEV_EVENT_CONVEYOR_BELT_RUN_OFF_INFO* record,
                                 const EventCommonHeader* header, const EventAction* action);
bool ParseConveyorBeltCoalRatioInfo(const Json::Value& data, DEV_EVENT_CONVEYOR_BELT_COAL_RATIO_INFO* record,
                                    const EventCommonHeader* header, const EventAction* action);
// The flag word is not read.
void ParseConveyorArticleTypeInfo(const Json::Value& data, DEV_EVENT_CONVEYOR_ARTICLE_TYPE_INFO* record,
                                  const EventCommonHeader* header, const uint32_t* snapFlags,
                                  const EventAction* action);
bool ParseDregsUncoveredDetectionInfo(const Json::Value& data, DEV_EVENT_DREGS_UNCOVERED_DETECTION_INFO* record,
                                      EventGroupInfo* group, const EventCommonHeader* header,
                                      const EventAction* action);
// "ForeignMatterObjects" becomes a heap array of at most kForeignMatterLimit
// entries; a failed array leaves a null pointer and count 0.
bool ParsePowerLineForeignDetectionInfo(const Json::Value& data, DEV_EVENT_POWER_LINE_FOREIGN_DETECTION_INFO* record,
                                        const EventCommonHeader* header, const EventAction* action);
void ParseCraneLoadStayDetectionInfo(const Json::Value& data, DEV_EVENT_CRANE_LOAD_STAY_DETECTION_INFO* record,
                                     const EventCommonHeader* header, const EventTransferInfo* transfer,
                                     const uint32_t* snapFlags, const EventAction* action);
void ParseNearObjectDetectInfo(const Json::Value& data, DEV_EVENT_NEAR_OBJECT_DETECT_INFO* record,
                               const EventCommonHeader* header, const uint32_t* snapFlags, const EventAction* action);
void ParseValveAbnormalInfo(const Json::Value& data, DEV_EVENT_VALVE_ABNORMAL_INFO* record,
                            const EventCommonHeader* header, const uint32_t* snapFlags, const EventAction* action);
void ParseDischargePortAbnormalInfo(const Json::Value& data, DEV_EVENT_DISCHARGE_PORT_ABNORMAL_INFO* record,
                                    const EventCommonHeader* header, const uint32_t* snapFlags,
                                    const EventAction* action);
bool ParseObjectAbnormalInfo(const Json::Value& data, DEV_EVENT_OBJECT_ABNORMAL_INFO* record,
                             const EventCommonHeader* header, const EventAction* action);
// `unused` is a further argument of the caller that is not read.
bool ParseInspectionRuleResultInfo(const Json::Value& data, DEV_EVENT_INSPECTION_RULE_RESULT_INFO* record,
                                   int32_t unused, const EventCommonHeader* header);
bool ParseMeterReadingInfo(const Json::Value& data, DEV_EVENT_METER_READING_INFO* record);
