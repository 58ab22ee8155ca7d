// Records of the line and region rules that the event list fills itself:
// pasting on a panel, scene preservation, tailgating, electric sparks,
// running, moving against the flow, entering a region and objects taken away.
// Each holds an EventObject (which owns heap texts) and so takes this
// platform's natural layout, its fields in order.
#pragma once

#include <cstdint>

#include "protocol/EventObject.h"
#include "protocol/ImageInfo.h"
#include "protocol/events/EventFrame.h"
#include "protocol/events/ObjectBehaviourEvents.h"

// The head that the stay-like records share.
#define TAMBLIX_STAY_HEAD           \
  EventCommonHeader stuHead;        \
  EventObject stuObject;            \
  EventGroupInfo stuGroupInfo;      \
  EventAction bEventAction;         \
  uint8_t reservedHead[2];          \
  uint8_t byRepeat;                 \
  int32_t nDetectRegionNum;         \
  Point16 stuDetectRegion[kEventPoints]; \
  uint32_t dwSnapFlags;             \
  int32_t nSourceIndex;             \
  char szSourceDevice[260];         \
  uint32_t nCount;                  \
  int32_t emClass

// 4 "PasteDetection".
struct DEV_EVENT_PASTE_DETECTION_INFO {
  // The members are written out because this record has no nSourceIndex or szSourceDevice, which
  // the shared stay head would bring along. For the same reason its filler sets the entry values
  // one by one.
  EventCommonHeader stuHead;
  EventObject stuObject;
  EventGroupInfo stuGroupInfo;
  EventAction bEventAction;
  uint8_t reserved1[2];
  // Low byte of the transfer's repeat value, 0 when the event came without a transfer.
  uint8_t byRepeat;
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[kEventPoints];
  uint32_t dwSnapFlags;
  uint32_t nCount;
  int32_t emSpecialRegion;  // "Highlight" 1, "RegularBlink" 2, "IrregularBlink" 3, else 0
  int32_t emClass;
  uint8_t reserved2[880];
};

// 8 "Preservation".
struct DEV_EVENT_PRESERVATION_INFO {
  // The macro ends without a semicolon after emClass, so the one on this line completes that
  // member.
  TAMBLIX_STAY_HEAD;
  uint8_t reserved1[144];
  uint32_t nSceneImageIndex;
  uint8_t reserved2[52];
  // At most 128. The release walks stuObjects by this count, so it has to cover every object that
  // was parsed.
  int32_t nObjectNum;
  EventObjectEx stuObjects[128];
  uint8_t reserved3[1024];
};

// 10 "TailDetection".
struct DEV_EVENT_TAIL_DETECTION_INFO {
  // Nothing is added to the shared head but reserved space.
  TAMBLIX_STAY_HEAD;
  uint8_t reserved1[620];
};

// 272 "ElectroSparkDetection".
struct DEV_EVENT_ELECTRO_SPARK_DETECTION_INFO {
  // Carries no region, class or source fields; only the object comes from the event's JSON.
  EventCommonHeader stuHead;
  EventObject stuObject;
  EventGroupInfo stuGroupInfo;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  uint32_t dwSnapFlags;
  uint8_t reserved2[976];
};

// 274 "RunDetection".
struct DEV_EVENT_RUN_DETECTION_INFO {
  EventCommonHeader stuHead;
  EventObject stuObject;
  uint8_t reserved1[4];
  double dSpeed;
  double dTriggerSpeed;
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[kEventPoints];
  int32_t nTrackNum;
  Point16 stuTrack[kEventPoints];
  EventGroupInfo stuGroupInfo;
  EventAction bEventAction;
  // An unrecognised type also leaves 0 here, so 0 does not prove that "FastRun" was sent.
  uint8_t byRunType;  // "FastRun" 0, "AbruptSpeedup" 1, "AbruptSlowdown" 2
  uint8_t reserved2;
  uint8_t byRepeat;
  uint32_t dwSnapFlags;
  int32_t nSourceIndex;
  char szSourceDevice[260];
  uint32_t nCount;
  int32_t emClass;
  uint8_t reserved3[128];
  // Heap block that belongs to the record and is freed by its release function; nImageInfoNum is
  // its length.
  EventImageEntry* pstuImageInfo;  // the reply's images
  int32_t nImageInfoNum;
  uint8_t reserved4[604];
};

// 275 "RetrogradeDetection".
struct DEV_EVENT_RETROGRADE_DETECTION_INFO {
  EventCommonHeader stuHead;
  EventObject stuObject;
  // Track, direction and region are three separate point lists, each with its own count and room
  // for kEventPoints points.
  int32_t nTrackNum;
  Point16 stuTrack[kEventPoints];
  int32_t nDirectionNum;
  Point16 stuDirection[kEventPoints];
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
  // Owned by the record and freed with it, as in the running record.
  EventImageEntry* pstuImageInfo;  // the reply's images
  int32_t nImageInfoNum;
  uint8_t reserved3[604];
};

// 276 "InRegionDetection".
struct DEV_EVENT_IN_REGION_DETECTION_INFO {
  EventCommonHeader stuHead;
  // There is no single stuObject here; the objects of the event all go into the array of 16, and
  // this count limits their release.
  int32_t nObjectNum;
  EventObject stuObjects[16];
  // One past the position of the last track that was filled, so a track before it may be one that
  // was not sent.
  int32_t nTrackNum;
  EventTrack stuTracks[kEventTracks];
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[kEventPoints];
  EventGroupInfo stuGroupInfo;
  EventAction bEventAction;
  uint8_t reserved1[2];
  uint8_t byRepeat;
  uint32_t dwSnapFlags;
  uint8_t reserved2[1016];
};

// 277 "TakenAwayDetection".
struct DEV_EVENT_TAKEN_AWAY_DETECTION_INFO {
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
  // Only 16 bits wide: the filler narrows the JSON integer, so 300 is kept as it is while a value
  // above 32767 does not fit.
  int16_t nPresetID;
  char szPresetName[64];
  char szEventLongID[52];
  uint8_t reserved3[82];
  // The images lie inside the record, not behind a pointer, so the release has only the object to
  // free.
  EventImageEntry stuImageInfo[kEventReplyImages];
  int32_t nImageInfoNum;
  uint8_t reserved4[424];
};

#undef TAMBLIX_STAY_HEAD
