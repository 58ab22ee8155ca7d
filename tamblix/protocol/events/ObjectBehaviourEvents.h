// Records and parse functions of the classic behaviour rules: climbing, an
// object left behind, parking, gathering (rioter), loitering (wander),
// moving objects, people staying and people counted; with the header reader
// and the stay and object-count payloads that the open-intelligence event
// reuses.
//
// Fields that the event-list frame stores (action, repeat, flag word, source
// index and device, count, the reply's images) are named here and left to it.
#pragma once

#include <json/json.h>

#include <cstdint>

#include "protocol/EventAttributes.h"
#include "protocol/EventObject.h"
#include "protocol/EventObjects.h"
#include "protocol/ImageInfo.h"
#include "protocol/events/EventFrame.h"
#include "protocol/events/EventParseKit.h"

constexpr int kEventPoints = 20;
constexpr int kEventTracks = 16;
constexpr uint32_t kMoveObjectLimit = 1024;  // "Objects" and "Animals" of a move event

struct EventTrack {
  int32_t nPointNum;
  Point16 stuPoints[kEventPoints];
};

// 296 "ClimbDetection".
struct DEV_EVENT_CLIMB_DETECTION_INFO {
  EventCommonHeader stuHead;
  EventObject stuObject;
  EventGroupInfo stuGroupInfo;
  EventImageSize stuResolution;
  int32_t nDetectLineNum;
  Point16 stuDetectLine[kEventPoints];
  EventAction bEventAction;
  uint8_t byRepeat;
  uint8_t reserved1[2];
  uint32_t nCount;
  int32_t emClass;
  uint8_t reserved2[1020];
};

// 5 "LeftDetection".
struct DEV_EVENT_LEFT_DETECTION_INFO {
  EventCommonHeader stuHead;
  EventObject stuObject;
  EventGroupInfo stuGroupInfo;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[kEventPoints];
  uint32_t dwSnapFlags;
  int32_t nSourceIndex;
  char szSourceDevice[260];
  uint32_t nCount;
  int32_t emClass;
  uint8_t reserved2[128];
  int16_t nPresetID;
  char szPresetName[64];
  char szEventLongID[52];
  uint8_t reserved3[82];
  GpsInfo stuGPS;
  uint8_t reserved4[8];
  char szVideoPath[256];
  ImagePathInfo stuSceneImage;
  uint8_t reserved5[508];
  EventImageEntry stuImageInfo[kEventReplyImages];
  int32_t nImageInfoNum;
  uint8_t reserved6[4];
};

// 278 "ParkingDetection".
struct DEV_EVENT_PARKING_DETECTION_INFO {
  EventCommonHeader stuHead;
  EventObject stuObject;
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[kEventPoints];
  EventGroupInfo stuGroupInfo;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  uint32_t dwSnapFlags;
  int32_t nSourceIndex;
  char szSourceDevice[260];
  uint32_t nCount;
  int32_t emClass;
  uint8_t reserved2[128];
  char szEventLongID[52];
  uint8_t reserved3[80];
  char szCustomParkNo[64];
  int32_t nPosition[3];
  uint32_t nCurChannelHFOV;
  uint32_t nCurChannelVFOV;
  ImagePathInfo stuSceneImage;
  uint8_t reserved4[508];
  EventImageEntry stuImageInfo[kEventReplyImages];
  int32_t nImageInfoNum;
  uint8_t reserved5[404];
};

// 11 "RioterDetection".
struct DEV_EVENT_RIOTER_DETECTION_INFO {
  EventCommonHeader stuHead;
  int32_t nObjectNum;
  EventObject stuObjects[16];
  EventGroupInfo stuGroupInfo;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[kEventPoints];
  uint32_t dwSnapFlags;
  int32_t nSourceIndex;
  char szSourceDevice[260];
  uint32_t nCount;
  int32_t emClass;
  uint8_t reserved2[128];
  char szEventLongID[52];
  uint8_t reserved3[80];
  char szSourceID[32];
  EventImageEntry stuImageInfo[kEventReplyImages];
  int32_t nImageInfoNum;
  uint8_t reserved4[332];
};

// 7 "WanderDetection".
struct DEV_EVENT_WANDER_DETECTION_INFO {
  EventCommonHeader stuHead;
  EventGroupInfo stuGroupInfo;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  int32_t nObjectNum;
  EventObject stuObjects[16];
  int32_t nTrackNum;  // the last filled track's position + 1
  EventTrack stuTracks[kEventTracks];
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[kEventPoints];
  uint32_t dwSnapFlags;
  int32_t nSourceIndex;
  char szSourceDevice[260];
  uint32_t nCount;
  int32_t emClass;
  uint8_t reserved2[128];
  int16_t nPresetID;
  char szPresetName[64];
  char szEventLongID[52];
  uint8_t reserved3[82];
  int32_t nPosition[3];
  uint8_t reserved4[4];
  uint32_t nCurChannelHFOV;
  uint32_t nCurChannelVFOV;
  EventImageEntry stuImageInfo[kEventReplyImages];
  int32_t nImageInfoNum;
  uint8_t reserved5[404];
};

// 9 "MoveDetection".
struct DEV_EVENT_MOVE_DETECTION_INFO {
  EventCommonHeader stuHead;
  EventObject stuObject;
  EventGroupInfo stuGroupInfo;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[kEventPoints];
  uint32_t dwSnapFlags;
  int32_t nSourceIndex;
  char szSourceDevice[260];
  int32_t nTrackNum;
  Point16 stuTrack[kEventPoints];
  uint32_t nCount;
  int32_t emClass;
  uint8_t reserved2[128];
  char szEventLongID[52];
  uint8_t reserved3[80];
  int32_t nAnimalNum;
  AnimalObject* pstuAnimals;
  int32_t nObjectNum;
  EventObjectSized* pstuObjects;
  int32_t nImageInfoNum;
  EventImageEntry* pstuImageInfo;  // the reply's images (event-list frame)
  uint8_t reserved4[236];
};

// 6 "StayDetection", and the stay payload of an open-intelligence event.
struct DEV_EVENT_STAY_INFO {
  EventCommonHeader stuHead;
  EventObject stuObject;
  EventGroupInfo stuGroupInfo;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[kEventPoints];
  uint32_t dwSnapFlags;
  int32_t nSourceIndex;
  char szSourceDevice[260];
  uint32_t nCount;
  int32_t emClass;
  uint8_t reserved2[128];
  int32_t nObjectNum;
  EventObject stuObjects[32];
  uint32_t nAreaID;
  int32_t bIsCompliant;
  int32_t nPosition[3];
  uint8_t reserved3[32];
  uint32_t nCurChannelHFOV;
  uint32_t nCurChannelVFOV;
  ImageInfo stuSceneImage;
  uint8_t reserved4[52];
  EventImageEntry* pstuImageInfo;  // the reply's images (event-list frame)
  int32_t nImageInfoNum;
  uint8_t reserved5[884];
};

// The object-count payload of an open-intelligence event (no pointers).
struct DEV_EVENT_OBJECT_NUM_DETECTION_INFO {
  uint8_t reserved1[8];
  char szName[128];
  char szClass[16];
  double PTS;
  DateTimeEx UTC;
  uint32_t nUTCMS;
  uint32_t nEventID;
  uint32_t nAreaID;
  uint32_t nPresetID;
  int32_t nNumber;
  ImagePathInfo stuImage;
  uint8_t reserved2[1536];
};
static_assert(sizeof(DEV_EVENT_OBJECT_NUM_DETECTION_INFO) == 2032 &&
                  offsetof(DEV_EVENT_OBJECT_NUM_DETECTION_INFO, szClass) == 136 &&
                  offsetof(DEV_EVENT_OBJECT_NUM_DETECTION_INFO, PTS) == 152 &&
                  offsetof(DEV_EVENT_OBJECT_NUM_DETECTION_INFO, UTC) == 160 &&
                  offsetof(DEV_EVENT_OBJECT_NUM_DETECTION_INFO, nUTCMS) == 196 &&
                  offsetof(DEV_EVENT_OBJECT_NUM_DETECTION_INFO, nNumber) == 212 &&
                  offsetof(DEV_EVENT_OBJECT_NUM_DETECTION_INFO, stuImage) == 216,
              "DEV_EVENT_OBJECT_NUM_DETECTION_INFO layout");

// 16 "NumberStat" (filled by the event-list frame; ParseNumberStatInfo is
// reached by no dispatch case).
struct DEV_EVENT_NUMBER_STAT_INFO {
  EventCommonHeader stuHead;
  int32_t nNumber;
  int32_t nUpperLimit;
  EventGroupInfo stuGroupInfo;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  int32_t nEnteredNumber;
  int32_t nExitedNumber;
  uint32_t dwSnapFlags;
  uint32_t nCount;
  int32_t emClass;
  uint8_t reserved2[128];
  uint32_t nAreaID;
  int32_t bIsCompliant;
  int32_t emType;
  EventImageEntry* pstuImageInfo;
  int32_t nImageInfoNum;
  uint8_t reserved3[808];
};

// The group keys go into `group` (each when present) and are copied into the
// record.
bool ParseClimbDetectionInfo(const Json::Value& data, DEV_EVENT_CLIMB_DETECTION_INFO* record, EventGroupInfo* group);
bool ParseLeftDetectionInfo(const Json::Value& data, DEV_EVENT_LEFT_DETECTION_INFO* record);
// `group` is the record's own group copy.
bool ParseParkingDetectionInfo(const Json::Value& data, DEV_EVENT_PARKING_DETECTION_INFO* record,
                               EventGroupInfo* group);
bool ParseRioterDetectionInfo(const Json::Value& data, DEV_EVENT_RIOTER_DETECTION_INFO* record);
bool ParseWanderDetectionInfo(const Json::Value& data, DEV_EVENT_WANDER_DETECTION_INFO* record);
// "Objects" and "Animals" become heap arrays of at most kMoveObjectLimit.
bool ParseMoveDetectionInfo(const Json::Value& data, DEV_EVENT_MOVE_DETECTION_INFO* record);
// Open-intelligence payloads (the record arrives zeroed).
void ParseOpenStayInfo(const Json::Value& open, DEV_EVENT_STAY_INFO* record, const EventTransferInfo* transfer,
                       const uint32_t* snapFlags);
void ParseOpenObjectNumInfo(const Json::Value& open, DEV_EVENT_OBJECT_NUM_DETECTION_INFO* record);
bool ParseNumberStatInfo(const Json::Value& data, DEV_EVENT_NUMBER_STAT_INFO* record,
                         const EventCommonHeader* header, const EventAction* action, uint32_t snapFlags,
                         uint32_t count, const EventTransferInfo* transfer);

// What the stay record owns (also inside an open-intelligence record).
void ReleaseStayInfo(DEV_EVENT_STAY_INFO* record);
