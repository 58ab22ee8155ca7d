// Region events: an object entering, leaving, appearing in or crossing a
// region (3 "CrossRegionDetection", also the open-intelligence payload), the
// radar line and region events (660, 661), and two region readers that no
// dispatch case reaches.
#pragma once

#include <json/json.h>

#include <cstdint>

#include "protocol/EventObject.h"
#include "protocol/ImageInfo.h"
#include "protocol/TrafficCar.h"
#include "protocol/events/CrossLineEvents.h"
#include "protocol/events/EventFrame.h"
#include "protocol/events/ObjectBehaviourEvents.h"
#include "protocol/events/TrafficCommInfo.h"

struct CrossRegionBoat {
  uint32_t nObjectID;
  int32_t nDistance;  // "Boat"
  uint32_t nHeight;
  uint32_t nWidth;
  uint32_t nSpeed;
  int32_t emAction;  // "", "Appear", "Move", "Stay", "Remove", "Disappear", "Split", "Merge", "Rename"
  Rect stuBoundingBox;
  Rect stuOriginalBoundingBox;
  uint8_t reserved[128];
};
static_assert(sizeof(CrossRegionBoat) == 184, "CrossRegionBoat layout");

struct DEV_EVENT_CROSSREGION_INFO {
  EventCommonHeader stuHead;
  EventObject stuObject;
  EventGroupInfo stuGroupInfo;  // event-list frame
  Point16 stuDetectRegion[20];
  int32_t nDetectRegionNum;
  Point16 stuTrack[20];
  int32_t nTrackNum;
  EventAction bEventAction;
  uint8_t bDirection;   // "Enter" 0, "Leave" 1, "Appear" 2, "Disappear" 3
  uint8_t bActionType;  // "Appear" 0, "Disappear" 1, "Inside" 2, "Cross" 3
  uint8_t byRepeat;     // event-list frame
  uint32_t dwSnapFlags;  // event-list frame
  int32_t nSourceIndex;
  char szSourceDevice[260];
  uint32_t nCount;
  int32_t nCargoChannelNum;
  float fCargoChannelInfo[8];
  uint8_t reserved1[40];
  char szEventLongID[52];
  uint8_t reserved2[80];
  uint32_t nRuleID;
  int32_t nPosition[3];
  uint32_t nVisibleHFOV;
  uint32_t nVisibleVFOV;
  uint32_t nCurChannelHFOV;
  uint32_t nCurChannelVFOV;
  char szRealEventType[32];
  uint8_t reserved3[264];
  int32_t nObjectNum;
  EventObject stuObjects[16];
  int32_t nTrackListNum;
  EventTrack stuTracks[16];
  int32_t emClass;
  int32_t nPresetID;
  uint8_t reserved4[124];
  ImagePathInfo stuSceneImage;
  uint8_t reserved5[508];
  int32_t nHumanNum;
  CrossLineHuman stuHumans[100];
  EventObject stuVehicle;
  int32_t nTriggerType;  // 0..2, else -1
  int32_t nMark;
  int32_t nSource;
  int32_t nFrameSequence;
  int32_t nSequence;  // 0..1, else -1
  TrafficCar stuTrafficCar;
  TrafficCommInfo stuCommInfo;
  int32_t nAbsPosition[3];
  uint8_t reserved6[52];
  int32_t nHFovValue;
  uint8_t reserved7[4];
  double dFocusPosition;
  int32_t nBoatNum;
  CrossRegionBoat stuBoats[100];
  int32_t nImageInfoNum;           // event-list frame
  EventImageEntry* pstuImageInfo;  // event-list frame
  uint8_t reserved8[4];
};

// Fills the zeroed record: the header copied whole, the payload, and the
// entry's action, source index, count and source device (null: empty).
void ParseCrossRegionInfo(const Json::Value& data, int32_t action, int32_t sourceIndex, uint32_t count,
                          const char* sourceDevice, const EventCommonHeader* header,
                          DEV_EVENT_CROSSREGION_INFO* record);
// The open-intelligence payload: a group of its own, the header from the
// payload, action 0, and a heap copy of the reply's images (count 0 when it
// cannot be had).
void ParseOpenCrossRegionInfo(const Json::Value& open, DEV_EVENT_CROSSREGION_INFO* record,
                              const EventTransferInfo* transfer, const uint32_t* snapFlags);
void ReleaseCrossRegionInfo(DEV_EVENT_CROSSREGION_INFO* record);

// Radar records (no pointers).
struct RadarObject {
  uint32_t nObjectID;
  int32_t emObjectType;  // "", "Human", "Vehicle"
  uint8_t reserved[1024];
};
static_assert(sizeof(RadarObject) == 1032, "RadarObject layout");


struct RadarCardInfo {
  char szCardId[24];
  uint8_t reserved[128];
};
static_assert(sizeof(RadarCardInfo) == 152, "RadarCardInfo layout");

// The part both radar records share (header form B), up to the scene image.
struct RadarEventHead {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  double PTS;
  DateTimeEx UTC;
  int32_t nEventID;
  uint32_t nRuleID;
  int32_t emClass;
  EventGroupInfo stuGroupInfo;
  int32_t nObjectNum;
  RadarObject stuObjects[100];
  uint32_t nPresetID;
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[20];
};
static_assert(sizeof(RadarEventHead) == 103528 && offsetof(RadarEventHead, stuGroupInfo) == 192 &&
                  offsetof(RadarEventHead, stuObjects) == 240 && offsetof(RadarEventHead, nPresetID) == 103440,
              "RadarEventHead layout");

struct DEV_EVENT_RADAR_LINE_DETECTION_INFO {
  RadarEventHead stuHead;
  ImagePathSlot stuSceneImage;
  char szAlarmLevel[16];
  int32_t nAlarmChannel;
  ImagePathSlot stuSceneImageEx[10];
  int32_t nSceneImageExNum;
  int32_t emAlarmType;  // "", "Alarm", "Warning"
  uint8_t reserved[1024];
};
static_assert(sizeof(DEV_EVENT_RADAR_LINE_DETECTION_INFO) == 113248 &&
                  offsetof(DEV_EVENT_RADAR_LINE_DETECTION_INFO, stuSceneImageEx) == 104336 &&
                  offsetof(DEV_EVENT_RADAR_LINE_DETECTION_INFO, nSceneImageExNum) == 112216,
              "DEV_EVENT_RADAR_LINE_DETECTION_INFO layout");

struct DEV_EVENT_RADAR_REGION_DETECTION_INFO {
  RadarEventHead stuHead;
  ImagePathSlot stuSceneImage;
  int32_t emAlarmType;
  char szAlarmLevel[16];
  int32_t nAlarmChannel;
  int32_t nRFIDCardNum;
  RadarCardInfo stuRFIDCards[256];
  ImagePathSlot stuSceneImageEx[10];
  int32_t nSceneImageExNum;
  int32_t nSpeed;
  int32_t nTrackID;
  int32_t nObjectType;
  int32_t nAlarmFlag;
  uint8_t reserved[1012];
};
static_assert(sizeof(DEV_EVENT_RADAR_REGION_DETECTION_INFO) == 152168 &&
                  offsetof(DEV_EVENT_RADAR_REGION_DETECTION_INFO, stuRFIDCards) == 104344 &&
                  offsetof(DEV_EVENT_RADAR_REGION_DETECTION_INFO, stuSceneImageEx) == 143256 &&
                  offsetof(DEV_EVENT_RADAR_REGION_DETECTION_INFO, nAlarmFlag) == 151152,
              "DEV_EVENT_RADAR_REGION_DETECTION_INFO layout");

// The group keys go unsigned into `group` (absent ones 0) and are copied.
bool ParseRadarLineDetectionInfo(const Json::Value& data, DEV_EVENT_RADAR_LINE_DETECTION_INFO* record,
                                 EventGroupInfo* group, const EventCommonHeader* header, const EventAction* action);
bool ParseRadarRegionDetectionInfo(const Json::Value& data, DEV_EVENT_RADAR_REGION_DETECTION_INFO* record,
                                   EventGroupInfo* group, const EventCommonHeader* header, const EventAction* action);
void ParseRadarObjectList(int32_t max, RadarObject* entries, const Json::Value& objects, int32_t* count);

// Reached by no dispatch case.
struct DEV_EVENT_REGION_OBJECTS_INFO {
  int32_t nChannelID;
  int32_t nEventID;
  char szName[128];
  double PTS;
  DateTimeEx UTC;
  int32_t nAction;
  int32_t emClass;
  uint8_t nCountInGroup;  // 1 when absent
  uint8_t nIndexInGroup;
  uint8_t reserved1;
  uint8_t nPictureType;
  uint8_t reserved2[36];
  uint32_t nGroupID;
  int32_t nObjectNum;
  EventObject stuObjects[32];
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[20];
  int32_t nCount;
  int32_t nPresetID;
  char szEventLongID[52];
};
struct DEV_EVENT_SCENE_MARK_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  double PTS;
  DateTimeEx UTC;
  int32_t nEventID;
  uint32_t nRuleID;
  int32_t emClass;
  int32_t emSceneType;  // 0..4
  uint8_t reserved[4];
  double dMark;
  Point16 stuCrossPoint;
  int32_t nColNum;  // "Mask"
  int32_t nOffset;
  int32_t nLength;
};
static_assert(sizeof(DEV_EVENT_SCENE_MARK_INFO) == 224 && offsetof(DEV_EVENT_SCENE_MARK_INFO, dMark) == 200,
              "DEV_EVENT_SCENE_MARK_INFO layout");
void ParseRegionObjectsInfo(const Json::Value& data, int32_t action, const EventCommonHeader* header,
                            DEV_EVENT_REGION_OBJECTS_INFO* record);
void ParseSceneMarkInfo(const Json::Value& data, int32_t action, const EventCommonHeader* header,
                        DEV_EVENT_SCENE_MARK_INFO* record);
void ReleaseRegionObjectsInfo(DEV_EVENT_REGION_OBJECTS_INFO* record);
