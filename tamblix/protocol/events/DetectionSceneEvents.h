// Records of crowd, region and object detection events that the event list
// fills itself: road works and blocks, crowds, banners, elevators, fire
// warnings, distances, queues, generated graphs, hot spots, walking and
// turning back, prams, big baggage and ticket evasion.
//
// Records without pointers keep their exact sizes and offsets; records that
// hold objects (heap image paths) or a heap copy of the reply's images take
// this platform's layout, fields in their order.
#pragma once

#include <cstddef>
#include <cstdint>

#include "protocol/EventObject.h"
#include "protocol/ParamConvert.h"
#include "protocol/PointArrays.h"
#include "protocol/events/EventFrame.h"

// 538 "RoadConstruction", 539 "RoadBlock".
struct DEV_EVENT_ROAD_CONSTRUCTION_INFO {
  int32_t nChannelID;
  char szName[128];  // Data "Name" when a text
  uint8_t reserved1[4];
  double dPTS;
  DateTimeEx UTC;
  int32_t nEventID;
  int32_t nAction;
  int32_t emClass;
  Rect stuBoundingBox;
  uint8_t reserved2[512];
};
static_assert(sizeof(DEV_EVENT_ROAD_CONSTRUCTION_INFO) == 720 &&
                  offsetof(DEV_EVENT_ROAD_CONSTRUCTION_INFO, stuBoundingBox) == 192,
              "DEV_EVENT_ROAD_CONSTRUCTION_INFO layout");
struct DEV_EVENT_ROAD_BLOCK_INFO : DEV_EVENT_ROAD_CONSTRUCTION_INFO {};

constexpr int kCrowdCircles = 5;
constexpr int kCrowdRegions = 8;
constexpr int kCrowdRects = 5;

struct CrowdCircle {
  Point16 stuCenter;
  uint32_t nRadius;
  uint8_t reserved[1024];
};
struct CrowdRegion {
  uint32_t nRegionID;
  uint32_t nPeopleNum;
  char szName[32];
  Point16 stuRegion[20];
  int32_t nPointNum;
  uint8_t reserved[908];
};
struct CrowdRect {
  Point16 stuPoints[2];
  uint8_t reserved[32];
};
static_assert(sizeof(CrowdCircle) == 1032 && sizeof(CrowdRegion) == 1032 && sizeof(CrowdRect) == 40,
              "crowd entries");

// 556 "CrowdDetection".
struct DEV_EVENT_CROWD_DETECTION_INFO {
  int32_t nChannelID;
  int32_t nEventID;
  double dPTS;
  DateTimeEx UTC;
  int32_t nAction;
  int32_t nAlarmMask;
  char szName[128];
  int32_t nCrowdListCount;
  int32_t nRegionListCount;
  CrowdCircle stuCrowdList[kCrowdCircles];
  CrowdRegion stuRegionList[kCrowdRegions];
  char szExtension[52];
  uint8_t reserved1[80];
  int32_t nCrowdRectCount;
  CrowdRect stuCrowdRectList[kCrowdRects];
  uint32_t nGlobalPeopleNum;
  EventImageEntry* pstuImageInfo;  // the reply's images
  int32_t nImageInfoNum;
  uint8_t reserved2[680];
};
static_assert(offsetof(DEV_EVENT_CROWD_DETECTION_INFO, stuRegionList) == 5356 &&
                  offsetof(DEV_EVENT_CROWD_DETECTION_INFO, nCrowdRectCount) == 13744 &&
                  offsetof(DEV_EVENT_CROWD_DETECTION_INFO, nGlobalPeopleNum) == 13948,
              "DEV_EVENT_CROWD_DETECTION_INFO layout");

// 571 "BannerDetection".
struct DEV_EVENT_BANNER_DETECTION_INFO {
  int32_t nChannelID;
  int32_t nEventID;
  char szName[128];
  double dPTS;
  DateTimeEx UTC;
  int32_t nAction;
  int32_t emClass;
  EventGroupInfo stuGroupInfo;
  int32_t nObjectNum;
  EventObject stuObjects[32];
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[20];
  int32_t nCount;
  int32_t nPresetID;
  char szExtension[52];
  uint8_t reserved[1108];
};

// 573 "ElevatorAbnormal".
struct DEV_EVENT_ELEVATOR_ABNORMAL_INFO {
  int32_t nChannelID;
  int32_t nEventID;
  char szName[128];
  double dPTS;
  DateTimeEx UTC;
  int32_t nAction;
  int32_t emClass;
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[20];
  Point16 stuDirection[2];
  EventImageEntry* pstuImageInfo;  // the reply's images
  int32_t nImageInfoNum;
  uint8_t reserved[912];
};

// 581 "FireWarning" (no time or event ID).
struct DEV_EVENT_FIRE_WARNING_INFO {
  int32_t nChannelID;
  char szName[128];
  EventGroupInfo stuGroupInfo;
  int32_t nAction;
  uint32_t nFSID;
  int32_t nPicType;  // "", "None", "Overview", "Detail"
  int32_t bIsLeaveFireDetect;
  uint8_t reserved[1012];
};
static_assert(sizeof(DEV_EVENT_FIRE_WARNING_INFO) == 1204 && offsetof(DEV_EVENT_FIRE_WARNING_INFO, nAction) == 176,
              "DEV_EVENT_FIRE_WARNING_INFO layout");

// 586 "DistanceDetection".
struct DEV_EVENT_DISTANCE_DETECTION_INFO {
  int32_t nChannelID;
  char szName[128];
  int32_t nAction;
  double dPTS;
  DateTimeEx UTC;
  int32_t nEventID;
  EventObject stuObject;
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[20];
  int32_t emClass;
  int32_t nPresetID;
  uint8_t reserved1[124];
  char szSourceID[32];
  EventImageEntry* pstuImageInfo;  // the reply's images
  int32_t nImageInfoNum;
  uint8_t reserved2[980];
};

// 610 "QueueStayDetection".
struct DEV_EVENT_QUEUE_STAY_DETECTION_INFO {
  int32_t nChannelID;
  char szName[128];
  uint8_t reserved1[4];
  double dPTS;
  DateTimeEx UTC;
  int32_t nEventID;
  int32_t nAction;
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  EventObject stuObject;
  int32_t nObjectNum;
  EventObject stuObjects[32];
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[20];
  uint32_t nAreaID;
  int32_t nCount;
  int32_t emClass;
  uint32_t nPresetID;
  uint8_t reserved2[124];
  EventGroupInfo stuGroupInfo;
  EventImageEntry* pstuImageInfo;  // the reply's images
  int32_t nImageInfoNum;
  uint8_t reserved3[1012];
};

struct QueuePerson {
  Rect stuBoundingBox;
  int32_t nStature;
  uint8_t reserved[128];
};
static_assert(sizeof(QueuePerson) == 148, "QueuePerson layout");

// 611 "QueueNumDetection".
struct DEV_EVENT_QUEUE_NUM_DETECTION_INFO {
  int32_t nChannelID;
  char szName[128];
  uint8_t reserved1[4];
  double dPTS;
  DateTimeEx UTC;
  int32_t nEventID;
  int32_t nAction;
  uint32_t nAreaID;
  int32_t nManCount;
  QueuePerson stuManList[64];
  int32_t emClass;
  uint8_t reserved2[128];
  EventGroupInfo stuGroupInfo;
  EventImageEntry* pstuImageInfo;  // the reply's images
  int32_t nImageInfoNum;
  uint8_t reserved3[1012];
};

// 612 "GenerateGraphDetection".
struct DEV_EVENT_GENERATE_GRAPH_DETECTION_INFO {
  int32_t nChannelID;
  char szName[128];
  uint8_t reserved1[4];
  double dPTS;
  DateTimeEx UTC;
  int32_t nEventID;
  int32_t nAction;
  int32_t emClass;
  uint8_t reserved2[128];
  EventGroupInfo stuGroupInfo;
  uint8_t reserved3[1028];
};
static_assert(sizeof(DEV_EVENT_GENERATE_GRAPH_DETECTION_INFO) == 1392 &&
                  offsetof(DEV_EVENT_GENERATE_GRAPH_DETECTION_INFO, stuGroupInfo) == 320,
              "DEV_EVENT_GENERATE_GRAPH_DETECTION_INFO layout");

// 616 "HotSpotWarning".
struct DEV_EVENT_HOT_SPOT_WARNING_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];  // Data "Name"
  double dPTS;
  DateTimeEx UTC;
  EventGroupInfo stuGroupInfo;
  int32_t nEventID;
  Point16 stuPoint;
  float fHotSpotValue;
  int32_t nTemperatureUnit;  // "", "Centigrade", "Fahrenheit"
  uint8_t reserved[256];
};
static_assert(sizeof(DEV_EVENT_HOT_SPOT_WARNING_INFO) == 496 &&
                  offsetof(DEV_EVENT_HOT_SPOT_WARNING_INFO, nEventID) == 224 &&
                  offsetof(DEV_EVENT_HOT_SPOT_WARNING_INFO, nTemperatureUnit) == 236,
              "DEV_EVENT_HOT_SPOT_WARNING_INFO layout");

// 666 "WalkDetection", 667 "BackToDetection".
struct DEV_EVENT_WALK_DETECTION_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  int32_t emClass;
  DateTimeEx UTC;
  double dPTS;
  int32_t nEventID;
  int32_t nPresetID;
  uint8_t reserved[1024];
};
static_assert(sizeof(DEV_EVENT_WALK_DETECTION_INFO) == 1216 && offsetof(DEV_EVENT_WALK_DETECTION_INFO, dPTS) == 176 &&
                  offsetof(DEV_EVENT_WALK_DETECTION_INFO, nPresetID) == 188,
              "DEV_EVENT_WALK_DETECTION_INFO layout");
struct DEV_EVENT_BACK_TO_DETECTION_INFO : DEV_EVENT_WALK_DETECTION_INFO {};

// 786 "PramDetection", 788 "BigBaggageDetection", 790 "TicketEvadeDetection".
struct DEV_EVENT_PRAM_DETECTION_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];  // Data "Name"
  double dPTS;
  DateTimeEx UTC;
  int32_t nEventID;
  int32_t emClass;
  uint32_t nRuleID;
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  uint32_t nPresetID;
  EventObject stuObjects[128];
  int32_t nObjectNum;
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[20];
  uint8_t reserved[1024];
};
struct DEV_EVENT_BIG_BAGGAGE_DETECTION_INFO : DEV_EVENT_PRAM_DETECTION_INFO {};
struct DEV_EVENT_TICKET_EVADE_DETECTION_INFO : DEV_EVENT_PRAM_DETECTION_INFO {};
