// Records of the intelligent video analysis events that the event list fills
// key by key: rising, getting out of bed, patrols, duty, crossing a fence,
// crowd density, queues, abnormal sound, detected objects and near distance.
// Records with objects take this platform's natural layout (the objects hold
// heap texts); the others keep their exact sizes and offsets.
#pragma once

#include <cstddef>
#include <cstdint>

#include "protocol/EventObject.h"
#include "protocol/PointArrays.h"
#include "protocol/events/EventFrame.h"

// 286 "PrisonerRiseDetection".
struct DEV_EVENT_PRISONER_RISE_DETECTION_INFO {
  EventCommonHeader stuHead;
  EventObject stuObject;
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[20];
  EventGroupInfo stuGroupInfo;
  double dInitialUTC;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  uint32_t dwSnapFlags;
  int32_t nSourceIndex;
  char szSourceDevice[260];
  uint32_t nCount;
  int32_t emClass;
  uint8_t reserved2[128];
  char szSerialUUID[22];  // "Object"."SerialUUID"
  uint8_t reserved3[594];
};

// 341 "GetOutBedDetection", 342 "PatrolDetection", 343 "OnDutyDetection".
struct DEV_EVENT_GET_OUT_BED_DETECTION_INFO {
  EventCommonHeader stuHead;
  EventObject stuObject;
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[20];
  EventGroupInfo stuGroupInfo;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  uint32_t dwSnapFlags;
  uint8_t reserved2[1028];
};
using DEV_EVENT_PATROL_DETECTION_INFO = DEV_EVENT_GET_OUT_BED_DETECTION_INFO;
using DEV_EVENT_ON_DUTY_DETECTION_INFO = DEV_EVENT_GET_OUT_BED_DETECTION_INFO;

// 287 "CrossFenceDetection".
struct DEV_EVENT_CROSS_FENCE_DETECTION_INFO {
  EventCommonHeader stuHead;
  EventObject stuObject;
  int32_t nUpstairsLineNum;
  Point16 stuUpstairsLine[20];
  int32_t nDownstairsLineNum;
  Point16 stuDownstairsLine[20];
  int32_t nTrackLineNum;
  Point16 stuTrackLine[20];
  EventGroupInfo stuGroupInfo;
  EventAction bEventAction;
  uint8_t emDirection;  // "LeftToRight" 0, "RightToLeft" 1
  uint8_t reserved1[1];
  uint8_t byRepeat;
  uint32_t dwSnapFlags;
  int32_t nSourceIndex;
  char szSourceDevice[260];
  uint32_t nCount;
  int32_t emClass;
  int32_t nPresetID;
  uint8_t reserved2[124];
  EventImageEntry stuImageInfo[kEventReplyImages];
  int32_t nImageInfoNum;
  uint8_t reserved3[616];
};

// 289 "DensityDetection".
constexpr int kDensityRegionPoints = 88;
struct DEV_EVENT_DENSITYDETECTION_INFO {
  EventCommonHeader stuHead;
  int32_t nObjectNum;
  EventObject stuObjects[16];
  uint8_t reserved1[48];
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[kDensityRegionPoints];
  int32_t emClass;
  uint8_t reserved2[128];
  int32_t nUnit;
  int32_t nValue;
  uint8_t reserved3[612];
};

// 291 "QueueDetection".
struct DEV_EVENT_QUEUE_DETECTION_INFO {
  EventCommonHeader stuHead;
  EventGroupInfo stuGroupInfo;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  Point16 stuDetectLine[2];
  uint32_t nCount;
  uint8_t reserved2[1012];
};
static_assert(sizeof(DEV_EVENT_QUEUE_DETECTION_INFO) == 1256 &&
                  offsetof(DEV_EVENT_QUEUE_DETECTION_INFO, stuDetectLine) == 232 &&
                  offsetof(DEV_EVENT_QUEUE_DETECTION_INFO, nCount) == 240,
              "DEV_EVENT_QUEUE_DETECTION_INFO layout");

// 294 "AudioAbnormalDetection".
struct DEV_EVENT_AUDIO_ABNORMAL_DETECTION_INFO {
  EventCommonHeader stuHead;
  EventGroupInfo stuGroupInfo;
  int32_t nDecibel;
  int32_t nFrequency;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  uint32_t dwSnapFlags;
  EventImageSize stuResolution;
  uint8_t reserved2[1024];
};
static_assert(sizeof(DEV_EVENT_AUDIO_ABNORMAL_DETECTION_INFO) == 1272 &&
                  offsetof(DEV_EVENT_AUDIO_ABNORMAL_DETECTION_INFO, bEventAction) == 236 &&
                  offsetof(DEV_EVENT_AUDIO_ABNORMAL_DETECTION_INFO, stuResolution) == 244,
              "DEV_EVENT_AUDIO_ABNORMAL_DETECTION_INFO layout");

// 321 "ObjectDetection".
struct DEV_EVENT_OBJECT_DETECTION_INFO {
  EventCommonHeader stuHead;
  EventGroupInfo stuGroupInfo;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  uint32_t dwSnapFlags;
  int32_t nSourceIndex;
  char szSourceDevice[260];
  uint32_t nCount;
  int32_t nObjectNum;
  EventObjectSized* pstuObjects;  // owned, nObjectNum entries
  int32_t emClass;
  uint8_t reserved2[1020];
};

// 372 "NearDistanceDetection".
struct DEV_EVENT_NEAR_DISTANCE_DETECTION_INFO {
  int32_t nChannelID;
  char szName[128];
  uint8_t reserved1[4];
  double PTS;
  DateTimeEx UTC;
  int32_t nEventID;
  int32_t nAction;
  int32_t emClass;
  uint8_t reserved2[2176];
};
static_assert(sizeof(DEV_EVENT_NEAR_DISTANCE_DETECTION_INFO) == 2368 &&
                  offsetof(DEV_EVENT_NEAR_DISTANCE_DETECTION_INFO, PTS) == 136 &&
                  offsetof(DEV_EVENT_NEAR_DISTANCE_DETECTION_INFO, nAction) == 184,
              "DEV_EVENT_NEAR_DISTANCE_DETECTION_INFO layout");
