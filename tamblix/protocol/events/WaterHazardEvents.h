// Records and parse functions of fixed-camera scenes: material spilled on a
// road, objects floating on water, ships, aircraft on an apron, water levels,
// fire lines, people in distress and objects thrown from a height.
//
// Records with objects take this platform's natural layout (the objects hold
// heap image paths); the others keep their exact sizes and offsets. Fields
// the event-list frame stores are named and left to it.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>

#include "protocol/EventObject.h"
#include "protocol/ImageInfo.h"
#include "protocol/PointArrays.h"
#include "protocol/SmallObjects.h"
#include "protocol/events/EventFrame.h"

// 0x248 "SpilledMaterialDetection".
struct DEV_EVENT_SPILLED_MATERIAL_DETECTION_INFO {
  EventCommonHeader stuHead;
  EventObjectSized stuObjects[100];
  int32_t nObjectNum;
  EventGroupInfo stuGroupInfo;
  Point16 stuDetectLine[20];
  int32_t nDetectLineNum;
  Point16 stuTrack[20];
  int32_t nTrackNum;
  EventAction bEventAction;
  uint8_t reserved1[3];
  int32_t emDirection;  // "", "LeftToRight", "RightToLeft", "Any"
  int32_t nRepeat;
  uint32_t dwSnapFlags;
  int32_t nSourceIndex;        // event-list frame
  char szSourceDevice[260];    // event-list frame
  uint32_t nOccurrenceCount;   // event-list frame
  int32_t emClass;
  uint32_t nPresetID;
  uint8_t reserved2[124];
  char szEventLongID[52];  // event-list frame
  uint8_t reserved3[1108];
};

#define TAMBLIX_WATER_REGION_HEAD \
  TAMBLIX_EVENT_HEAD_B;           \
  EventGroupInfo stuGroupInfo;    \
  Point16 stuDetectRegion[20];    \
  int32_t nDetectRegionNum;       \
  int32_t nRepeat;   /* event-list frame */ \
  uint32_t dwSnapFlags; /* event-list frame */ \
  int32_t nSourceIndex /* event-list frame */

// 0x257 "FloatingObjectDetection".
struct DEV_EVENT_FLOATING_OBJECT_DETECTION_INFO {
  TAMBLIX_WATER_REGION_HEAD;
  char szSourceDevice[260];   // event-list frame
  uint32_t nOccurrenceCount;  // event-list frame
  int32_t nObjectNum;
  EventObject stuObjects[200];
  int32_t emClass;
  int32_t nPresetID;
  uint8_t reserved1[124];
  char szPresetName[64];
  int32_t bExistFloatingObject;
  int32_t emEventType;  // "", "Real", "Alarm"
  float fCurrentRatio;
  float fAlarmThreshold;
  ImageSegmentSlot stuOriginalImage;
  ImageSegmentSlot stuSceneImage;
  uint32_t nMaskColNum;
  uint32_t nMaskOffset;
  uint32_t nMaskLength;
  uint8_t reserved2[3944];
};

struct ShipTrack {
  int32_t nPointNum;
  Point16 stuPoints[20];
};
static_assert(sizeof(ShipTrack) == 84, "ShipTrack layout");

// 0x258 "ShipDetection".
struct DEV_EVENT_SHIP_DETECTION_INFO {
  TAMBLIX_WATER_REGION_HEAD;
  int32_t emDirection;  // "", "Enter", "Leave", "Appear", "Disappear"
  int32_t emShipAction; // "", "Inside", "Cross", "Appear", "Disappear"
  char szSourceDevice[260];   // event-list frame
  uint32_t nOccurrenceCount;  // event-list frame
  int32_t nTrackNum;
  Point16 stuTrack[20];
  EventObject stuObject;
  EventObject stuObjects[200];
  int32_t nObjectNum;
  int32_t nTracksNum;
  ShipTrack stuTracks[200];
  int32_t emClass;
  int32_t nPresetID;
  uint8_t reserved1[124];
  char szPresetName[64];
  int32_t bExistShip;
  uint8_t reserved2[4100];
};

// 0x259 "AirplaneDetect".
struct DEV_EVENT_AIRPLANE_DETECT_INFO {
  TAMBLIX_EVENT_HEAD_B;
  EventGroupInfo stuGroupInfo;
  int32_t emClass;
  uint32_t nPresetID;
  uint8_t reserved1[124];
  Point16 stuGuideLine[2];
  Point16 stuStopLine[10][2];
  int32_t nStopLineNum;
  int32_t nAirPlaneID;
  Point16 stuAirPlaneStopLine[2];
  Rect stuRect;
  int32_t emAirPlaneState;  // "", "Enter", "Leave", "ChockOn", ...
  uint8_t reserved2[4100];
};
static_assert(sizeof(DEV_EVENT_AIRPLANE_DETECT_INFO) == 4584 &&
                  offsetof(DEV_EVENT_AIRPLANE_DETECT_INFO, stuGuideLine) == 360 &&
                  offsetof(DEV_EVENT_AIRPLANE_DETECT_INFO, nStopLineNum) == 448 &&
                  offsetof(DEV_EVENT_AIRPLANE_DETECT_INFO, stuRect) == 464 &&
                  offsetof(DEV_EVENT_AIRPLANE_DETECT_INFO, emAirPlaneState) == 480,
              "DEV_EVENT_AIRPLANE_DETECT_INFO layout");

// 0x25d "WaterLevelDetection".
struct DEV_EVENT_WATER_LEVEL_DETECTION_INFO {
  TAMBLIX_EVENT_HEAD_B;
  EventGroupInfo stuGroupInfo;
  int32_t emClass;
  uint32_t nPresetID;
  uint8_t reserved1[124];
  char szPresetName[64];
  char szObjectUUID[48];
  int32_t emEventType;   // "", "Real", "Alarm"
  int32_t nStatus;
  int32_t emRulerColor;  // "Other", "Blue", "Red"
  char szRulerNum[128];
  float fWaterLevel;
  uint8_t reserved2[512];
  ImageSegmentSlot stuOriginalImage;
  ImageSegmentSlot stuSceneImage;
  int32_t bManual;
  uint8_t reserved3[1020];
};
static_assert(sizeof(DEV_EVENT_WATER_LEVEL_DETECTION_INFO) == 2280 &&
                  offsetof(DEV_EVENT_WATER_LEVEL_DETECTION_INFO, szObjectUUID) == 424 &&
                  offsetof(DEV_EVENT_WATER_LEVEL_DETECTION_INFO, fWaterLevel) == 612 &&
                  offsetof(DEV_EVENT_WATER_LEVEL_DETECTION_INFO, stuOriginalImage) == 1128 &&
                  offsetof(DEV_EVENT_WATER_LEVEL_DETECTION_INFO, bManual) == 1256,
              "DEV_EVENT_WATER_LEVEL_DETECTION_INFO layout");

// 0x34a "FireLineDetection".
struct DEV_EVENT_FIRE_LINE_DETECTION_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  double PTS;
  int32_t emClass;
  DateTimeEx UTC;
  int32_t nEventID;
  uint32_t nSequence;
  uint32_t nRuleID;
  int32_t nObjectNum;
  EventObject stuObjects[32];
  ImageSegmentSlot72 stuSceneImage;
  uint8_t reserved[1024];
};

// 0x34c "DistressDetection".
struct DEV_EVENT_DISTRESS_DETECTION_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  double PTS;
  int32_t emClass;
  EventGroupInfo stuGroupInfo;
  DateTimeEx UTC;
  int32_t nEventID;
  uint32_t nSequence;
  uint32_t nRuleID;
  EventObject stuObject;
  Point16 stuDetectRegion[20];
  int32_t nDetectRegionNum;
  uint32_t nPresetID;
  uint8_t reserved[1028];
};

struct TossObject {
  uint32_t nObjectID;
  int32_t emAction;  // "", "Appear", "Move", "Stay", "Remove", ...
  Rect stuBoundingBox;
  uint32_t nConfidence;
  int32_t emObjectType;  // "Unknown", "Human", "Vehicle", ...
  Point16 stuCenter;
  ImagePathInfo stuImage;
  uint8_t reserved1[248];
  PointInBox stuStartPoint;
  uint8_t reserved2[1432];
};
static_assert(sizeof(TossObject) == 2080 && offsetof(TossObject, stuImage) == 36 &&
                  offsetof(TossObject, stuStartPoint) == 564,
              "TossObject layout");

// 0x28d "HighTossDetection".
struct DEV_EVENT_HIGH_TOSS_DETECTION_INFO {
  TAMBLIX_EVENT_HEAD_B;
  uint32_t nRuleID;
  int32_t emClass;
  TossObject stuObjects[50];
  int32_t nObjectNum;
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[20];
  int32_t nFrameSequence;
  int32_t nGroupID;
  int32_t nIndexInGroup;
  int32_t nCountInGroup;
  ImagePathInfo stuImageInfo;
  uint8_t reserved1[248];
  int32_t bIsGlobalScene;
  int32_t nMark;
  uint8_t reserved2[384];
};
static_assert(sizeof(DEV_EVENT_HIGH_TOSS_DETECTION_INFO) == 105216 &&
                  offsetof(DEV_EVENT_HIGH_TOSS_DETECTION_INFO, nObjectNum) == 104192 &&
                  offsetof(DEV_EVENT_HIGH_TOSS_DETECTION_INFO, nFrameSequence) == 104280 &&
                  offsetof(DEV_EVENT_HIGH_TOSS_DETECTION_INFO, stuImageInfo) == 104296 &&
                  offsetof(DEV_EVENT_HIGH_TOSS_DETECTION_INFO, bIsGlobalScene) == 104824,
              "DEV_EVENT_HIGH_TOSS_DETECTION_INFO layout");

bool ParseSpilledMaterialDetectionInfo(const Json::Value& data, DEV_EVENT_SPILLED_MATERIAL_DETECTION_INFO* record,
                                       EventGroupInfo* group, const EventCommonHeader* header,
                                       const EventTransferInfo* transfer, const uint32_t* snapFlags,
                                       const EventAction* action);
void ParseFloatingObjectDetectionInfo(const Json::Value& data, DEV_EVENT_FLOATING_OBJECT_DETECTION_INFO* record,
                                      EventGroupInfo* group, const EventCommonHeader* header);
void ParseShipDetectionInfo(const Json::Value& data, DEV_EVENT_SHIP_DETECTION_INFO* record, EventGroupInfo* group,
                            const EventCommonHeader* header);
// The picture information and the action are not read.
bool ParseAirplaneDetectInfo(const Json::Value& data, DEV_EVENT_AIRPLANE_DETECT_INFO* record, EventGroupInfo* group,
                             const EventCommonHeader* header, const EventTransferInfo* transfer,
                             const EventAction* action);
bool ParseWaterLevelDetectionInfo(const Json::Value& data, DEV_EVENT_WATER_LEVEL_DETECTION_INFO* record,
                                  EventGroupInfo* group, const EventCommonHeader* header,
                                  const EventTransferInfo* transfer, const EventAction* action);
bool ParseFireLineDetectionInfo(const Json::Value& data, DEV_EVENT_FIRE_LINE_DETECTION_INFO* record,
                                const EventCommonHeader* header, const EventTransferInfo* transfer,
                                const EventAction* action);
// The shared group record is copied, not read from Data.
bool ParseDistressDetectionInfo(const Json::Value& data, DEV_EVENT_DISTRESS_DETECTION_INFO* record,
                                EventGroupInfo* group, const EventCommonHeader* header,
                                const EventTransferInfo* transfer, const EventAction* action);
bool ParseHighTossDetectionInfo(const Json::Value& data, DEV_EVENT_HIGH_TOSS_DETECTION_INFO* record,
                                EventGroupInfo* group, const EventCommonHeader* header, const EventAction* action);
