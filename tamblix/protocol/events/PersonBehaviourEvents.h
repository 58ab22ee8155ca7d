// Records and parse functions of person behaviour events: people standing in
// a watched area, violent throwing, touching an electrostatic discharge ball,
// oxygen cylinders and general body attitudes. Each record has its own
// arrangement of the event header.
//
// The touch and oxygen records hold an object with a heap image path and take
// this platform's natural layout; the others keep their exact offsets.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>

#include "protocol/EventObject.h"
#include "protocol/ImageInfo.h"
#include "protocol/PointArrays.h"
#include "protocol/events/EventFrame.h"

struct ManStandPerson {
  Point16 stuCenter;
  char szSerialUUID[22];
  uint8_t reserved1[2];
  Rect stuBoundingBox;
  uint8_t reserved2[92];
};
static_assert(sizeof(ManStandPerson) == 136 && offsetof(ManStandPerson, stuBoundingBox) == 28, "ManStandPerson layout");

// 0x20d "ManStandDetection".
struct DEV_EVENT_MANSTAND_DETECTION_INFO {
  EventCommonHeader stuHead;
  int32_t nAction;
  int32_t nManListCount;
  ManStandPerson stuManList[64];
  int32_t emClass;
  uint8_t reserved[2180];
};
static_assert(sizeof(DEV_EVENT_MANSTAND_DETECTION_INFO) == 11080 &&
                  offsetof(DEV_EVENT_MANSTAND_DETECTION_INFO, stuManList) == 192 &&
                  offsetof(DEV_EVENT_MANSTAND_DETECTION_INFO, emClass) == 8896,
              "DEV_EVENT_MANSTAND_DETECTION_INFO layout");

// 0x27d "ViolentThrowDetection".
struct DEV_EVENT_VIOLENT_THROW_DETECTION_INFO {
  TAMBLIX_EVENT_HEAD_B;
  EventGroupInfo stuGroupInfo;
  int32_t nFrameSequence;
  char szRegionName[64];
  ImagePathInfo stuSceneImage;
  uint8_t reserved1[508];
  EventImageEntry stuImageInfo[kEventReplyImages];  // event-list frame, before the parse
  int32_t nImageInfoNum;                            // event-list frame
  uint8_t reserved2[1024];
};
static_assert(sizeof(DEV_EVENT_VIOLENT_THROW_DETECTION_INFO) == 10816 &&
                  offsetof(DEV_EVENT_VIOLENT_THROW_DETECTION_INFO, stuImageInfo) == 1084 &&
                  offsetof(DEV_EVENT_VIOLENT_THROW_DETECTION_INFO, nImageInfoNum) == 9788 &&
                  offsetof(DEV_EVENT_VIOLENT_THROW_DETECTION_INFO, nFrameSequence) == 228 &&
                  offsetof(DEV_EVENT_VIOLENT_THROW_DETECTION_INFO, stuSceneImage) == 296,
              "DEV_EVENT_VIOLENT_THROW_DETECTION_INFO layout");

#define TAMBLIX_PERSON_OBJECT_HEAD \
  EventCommonHeader stuHead;       \
  int32_t nAction;                 \
  EventObject stuObject;           \
  ImageSegmentSlot72 stuSceneImage

// 0x382 "TouchElectrostaticBall".
struct DEV_EVENT_TOUCH_ELECTROSTATIC_BALL_INFO {
  TAMBLIX_PERSON_OBJECT_HEAD;
  Point16 stuDetectRegion[20];
  int32_t nDetectRegionNum;
  Point16 stuUpstairsLine[20];
  int32_t nUpstairsLineNum;
  Point16 stuDownstairsLine[20];
  int32_t nDownstairsLineNum;
  uint8_t reserved[1028];
};

// 0x383 "OxygenCylinderDetection".
struct DEV_EVENT_OXYGEN_CYLINDER_DETECTION_INFO {
  TAMBLIX_PERSON_OBJECT_HEAD;
  uint8_t reserved[1024];
};

// 0x385 "GeneralAttitudeDetection".
struct DEV_EVENT_GENERAL_ATTITUDE_DETECTION_INFO {
  TAMBLIX_EVENT_HEAD_B;
  int32_t nObjectID;
  char szObjectType[16];
  char szAttitudeType[16];
  int32_t nBoundingBox[4];
  char szSerialUUID[22];
  uint8_t reserved1[1022];
  uint32_t nSceneImageOffset;
  uint32_t nSceneImageLength;
  uint8_t reserved2[1152];
};
static_assert(sizeof(DEV_EVENT_GENERAL_ATTITUDE_DETECTION_INFO) == 2440 &&
                  offsetof(DEV_EVENT_GENERAL_ATTITUDE_DETECTION_INFO, nBoundingBox) == 220 &&
                  offsetof(DEV_EVENT_GENERAL_ATTITUDE_DETECTION_INFO, szSerialUUID) == 236 &&
                  offsetof(DEV_EVENT_GENERAL_ATTITUDE_DETECTION_INFO, nSceneImageOffset) == 1280,
              "DEV_EVENT_GENERAL_ATTITUDE_DETECTION_INFO layout");

// The group record is not read by the man-stand parser.
bool ParseManStandDetectionInfo(const Json::Value& data, DEV_EVENT_MANSTAND_DETECTION_INFO* record,
                                EventGroupInfo* group, const EventCommonHeader* header, const EventAction* action);
bool ParseViolentThrowDetectionInfo(const Json::Value& data, DEV_EVENT_VIOLENT_THROW_DETECTION_INFO* record,
                                    EventGroupInfo* group, const EventCommonHeader* header,
                                    const EventAction* action);
// The flag word is not read.
void ParseTouchElectrostaticBallInfo(const Json::Value& data, DEV_EVENT_TOUCH_ELECTROSTATIC_BALL_INFO* record,
                                     const EventCommonHeader* header, const uint32_t* snapFlags,
                                     const EventAction* action);
void ParseOxygenCylinderDetectionInfo(const Json::Value& data, DEV_EVENT_OXYGEN_CYLINDER_DETECTION_INFO* record,
                                      const EventCommonHeader* header, const uint32_t* snapFlags,
                                      const EventAction* action);
void ParseGeneralAttitudeDetectionInfo(const Json::Value& data, DEV_EVENT_GENERAL_ATTITUDE_DETECTION_INFO* record,
                                       const EventCommonHeader* header, const uint32_t* snapFlags,
                                       const EventAction* action);
