// Line-crossing events: the plain record (2 "CrossLineDetection"), the
// size-prefixed record with a heap object list (337, a line crossing that
// carries "Objects" or a person), and the line-crossing payload of an
// open-intelligence event.
#pragma once

#include <json/json.h>

#include <cstdint>

#include "protocol/EventObject.h"
#include "protocol/ImageInfo.h"
#include "protocol/events/EventFrame.h"

constexpr int kCrossLineHumans = 100;
constexpr uint32_t kCrossLineObjectLimit = 1024;

struct CrossLineHuman {
  uint32_t nObjectID;
  int32_t emUniformStyle;  // 0 or 1
  Rect stuBoundingBox;
  Rect stuOriginalBoundingBox;
  uint8_t reserved[128];
};
static_assert(sizeof(CrossLineHuman) == 168, "CrossLineHuman layout");

struct DEV_EVENT_CROSSLINE_INFO {
  EventCommonHeader stuHead;
  EventObject stuObject;
  EventGroupInfo stuGroupInfo;  // event-list frame
  Point16 stuDetectLine[20];
  int32_t nDetectLineNum;
  Point16 stuTrack[20];
  int32_t nTrackNum;
  EventAction bEventAction;
  uint8_t bDirection;  // "LeftToRight" 0, "RightToLeft" 1
  uint8_t reserved1;
  uint8_t byRepeat;      // event-list frame
  uint32_t dwSnapFlags;  // event-list frame
  int32_t nSourceIndex;
  char szSourceDevice[260];
  uint32_t nCount;
  int32_t emClass;
  uint8_t reserved2[128];
  char szEventLongID[52];
  uint8_t reserved3[80];
  ImagePathInfo stuSceneImage;
  uint8_t reserved4[508];
  int32_t nHumanNum;
  CrossLineHuman stuHumans[kCrossLineHumans];
  uint32_t nRuleID;
  uint32_t nLevel;  // 0xFFFFFFFF when absent
  int32_t nPosition[3];
  uint32_t nVisibleHFOV;
  uint32_t nVisibleVFOV;
  uint32_t nCurChannelHFOV;
  uint32_t nCurChannelVFOV;
  int32_t nImageInfoNum;           // event-list frame
  EventImageEntry* pstuImageInfo;  // event-list frame
  uint8_t reserved5[464];
};

struct DEV_EVENT_CROSSLINE_EX_INFO {
  uint32_t dwSize;  // sizeof, set by the event-list frame
  int32_t nChannelID;
  char szName[128];
  uint8_t reserved1[4];
  float fPTS;
  DateTimeEx UTC;
  int32_t nEventID;
  EventObjectSized stuObject;
  EventGroupInfo stuGroupInfo;
  Point16 stuDetectLine[20];
  int32_t nDetectLineNum;
  Point16 stuTrack[20];
  int32_t nTrackNum;
  EventAction bEventAction;
  uint8_t bDirection;
  uint8_t reserved2;
  uint8_t byRepeat;
  uint32_t dwSnapFlags;
  int32_t nSourceIndex;
  char szSourceDevice[260];
  uint32_t nCount;
  int32_t nObjectNum;
  EventObjectSized* pstuObjects;
  int32_t emClass;
  uint8_t reserved3[128];
  ImagePathInfo stuSceneImage;
  uint8_t reserved4[508];
  int32_t nHumanNum;
  CrossLineHuman stuHumans[kCrossLineHumans];
  uint32_t nRuleID;
  uint32_t nLevel;
  int32_t nPosition[3];
  uint32_t nVisibleHFOV;
  uint32_t nVisibleVFOV;
  uint32_t nCurChannelHFOV;
  uint32_t nCurChannelVFOV;
  int32_t nImageInfoNum;
  EventImageEntry* pstuImageInfo;
  uint8_t reserved5[464];
};

// The bodies: the header fields from `header`, the payload, and the entry's
// action, source index, count and source device (null leaves it empty). They
// read no "Extension" and no "Objects": the event-list frame calls the two
// Detection functions below, which add those.
void ParseCrossLineInfo(const Json::Value& data, EventAction action, int32_t sourceIndex, uint32_t count,
                        const char* sourceDevice, const EventCommonHeader* header, DEV_EVENT_CROSSLINE_INFO* record);
void ParseCrossLineExInfo(const Json::Value& data, EventAction action, int32_t sourceIndex, uint32_t count,
                          const char* sourceDevice, const EventCommonHeader* header,
                          DEV_EVENT_CROSSLINE_EX_INFO* record);
// The body, then "Extension"."EventLongID".
void ParseCrossLineDetectionInfo(const Json::Value& data, EventAction action, int32_t sourceIndex, uint32_t count,
                                 const char* sourceDevice, const EventCommonHeader* header,
                                 DEV_EVENT_CROSSLINE_INFO* record);
// The body, then "Objects" as a heap array (at most kCrossLineObjectLimit).
// False when the array cannot be had (count 0): the event is dropped.
bool ParseCrossLineDetectionExInfo(const Json::Value& data, EventAction action, int32_t sourceIndex, uint32_t count,
                                   const char* sourceDevice, const EventCommonHeader* header,
                                   DEV_EVENT_CROSSLINE_EX_INFO* record);
// A zeroed plain record from an open-intelligence payload alone.
void ParseOpenCrossLineInfo(const Json::Value& open, DEV_EVENT_CROSSLINE_INFO* record,
                            const EventTransferInfo* transfer, const uint32_t* snapFlags);

void ReleaseCrossLineInfo(DEV_EVENT_CROSSLINE_INFO* record);
void ReleaseCrossLineExInfo(DEV_EVENT_CROSSLINE_EX_INFO* record);
