// Records and parse functions of parcel handling (broken, dropped or opened
// packages), goods left behind, arbitrary objects, objects placed into or
// removed from a scene, uncovered rubbish bins and X-ray parcel checks with
// their contraband list.
//
// Records with objects or heap lists take this platform's natural layout;
// the others keep their exact sizes and offsets. Fields the event-list frame
// stores are named and left to it.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>

#include "protocol/EventObject.h"
#include "protocol/EventObjects.h"
#include "protocol/ImageInfo.h"
#include "protocol/PointArrays.h"
#include "protocol/events/EventFrame.h"

// "Objects" of an anything-detect event: at most this many entries.
constexpr uint32_t kAnythingObjectLimit = 1024;

// 0x355 "PackBrokenDetection", 0x356 "PackLandDetection",
// 0x357 "PackOpenDetection".
struct DEV_EVENT_PACK_BROKEN_DETECTION_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  double PTS;
  int32_t emClass;
  DateTimeEx UTC;
  int32_t nEventID;
  uint8_t reserved[4];
  EventGroupInfo stuGroupInfo;
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[20];
  int32_t nObjectNum;
  SimpleObject stuObjects[128];
  int32_t nPresetID;
};
static_assert(sizeof(DEV_EVENT_PACK_BROKEN_DETECTION_INFO) == 134984 &&
                  offsetof(DEV_EVENT_PACK_BROKEN_DETECTION_INFO, emClass) == 144 &&
                  offsetof(DEV_EVENT_PACK_BROKEN_DETECTION_INFO, stuGroupInfo) == 192 &&
                  offsetof(DEV_EVENT_PACK_BROKEN_DETECTION_INFO, stuObjects) == 324 &&
                  offsetof(DEV_EVENT_PACK_BROKEN_DETECTION_INFO, nPresetID) == 134980,
              "DEV_EVENT_PACK_BROKEN_DETECTION_INFO layout");
struct DEV_EVENT_PACK_LAND_DETECTION_INFO : DEV_EVENT_PACK_BROKEN_DETECTION_INFO {};
struct DEV_EVENT_PACK_OPEN_DETECTION_INFO : DEV_EVENT_PACK_BROKEN_DETECTION_INFO {};

// 0x33d "GoodsDetection".
struct DEV_EVENT_GOODS_DETECTION_INFO {
  TAMBLIX_EVENT_HEAD_B;
  uint32_t nRuleID;
  uint32_t nPresetID;
  EventGroupInfo stuGroupInfo;
  ImagePathInfo stuSceneImage;
  uint8_t reserved1[508];
  int32_t bSceneImage;
  int32_t emObjectType;  // "", "RMB", "Key", "Seal"
  uint8_t reserved2[1024];
};
static_assert(sizeof(DEV_EVENT_GOODS_DETECTION_INFO) == 2056 &&
                  offsetof(DEV_EVENT_GOODS_DETECTION_INFO, stuSceneImage) == 236 &&
                  offsetof(DEV_EVENT_GOODS_DETECTION_INFO, bSceneImage) == 1024,
              "DEV_EVENT_GOODS_DETECTION_INFO layout");

// 0x33f "AnythingDetect".
struct DEV_EVENT_ANYTHING_DETECT_INFO {
  TAMBLIX_EVENT_HEAD_B;
  int32_t emClass;
  uint32_t nRuleID;
  uint32_t nPresetID;
  EventGroupInfo stuGroupInfo;
  ImagePathInfo stuSceneImage;
  uint8_t reserved1[508];
  int32_t nObjectNum;
  GeObject* pstuObjects;  // heap array of nObjectNum entries
  uint8_t reserved2[1028];
};

// 0x369 "ObjectPlacementDetection", 0x36a "ObjectRemovalDetection".
struct DEV_EVENT_OBJECT_PLACEMENT_DETECTION_INFO {
  char szName[128];
  int32_t nChannelID;
  int32_t nAction;
  double PTS;
  DateTimeEx UTC;
  uint32_t nUTCMS;
  uint32_t nEventID;
  int32_t emClass;
  uint32_t dwSnapFlags;
  uint32_t nRuleID;
  uint32_t nPreRecord;
  EventObject stuObject;
  ImageInfo stuSceneImage;  // its index in data
  uint8_t reserved1[52];
  int32_t nObjectNum;
  EventObjectEx stuObjects[128];
  EventImageEntry* pstuImageInfo;  // event-list frame
  int32_t nImageInfoNum;           // event-list frame
  uint8_t reserved2[1012];
};
struct DEV_EVENT_OBJECT_REMOVAL_DETECTION_INFO : DEV_EVENT_OBJECT_PLACEMENT_DETECTION_INFO {};

// 0x373 "TrashWithoutCoverDetection".
struct DEV_EVENT_TRASH_WITHOUT_COVER_DETECTION_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  double PTS;
  DateTimeEx UTC;
  int32_t emClass;  // the secondary class table
  uint32_t nRuleID;
  int32_t nEventID;
  int32_t nGroupID;
  int32_t nCountInGroup;
  int32_t nIndexInGroup;
  int32_t nPresetID;
  uint8_t reserved1[4];
  int32_t nObjectNum;
  EventObject stuObjects[128];
  ImagePathInfo stuSceneImage;
  uint8_t reserved2[508];
  EventImageEntry stuImageInfo[kEventReplyImages];  // event-list frame, before the parse
  int32_t nImageInfoNum;                            // event-list frame
  uint8_t reserved3[1024];
};

struct XRayUnpackingImage {
  uint32_t nImageType;
  uint32_t nOffset;
  uint32_t nLength;
  uint8_t reserved[128];
};
static_assert(sizeof(XRayUnpackingImage) == 140, "XRayUnpackingImage layout");

struct ContrabandText {
  char szClass[32];
  uint8_t reserved[256];
};
static_assert(sizeof(ContrabandText) == 288, "ContrabandText layout");

// 0x384 "XRayUnpackingCheck".
struct DEV_EVENT_XRAY_UNPACKING_CHECK_INFO {
  int32_t nChannelID;
  int32_t nAction;
  char szName[128];
  char szClass[16];
  double PTS;
  uint32_t nUTC;  // "CheckInfo"."UTC"
  uint32_t nUTCMS;
  char szPackageTag[32];
  XRayUnpackingImage stuRelatedImage[64];
  int32_t nRelatedImageNum;
  uint32_t nAlarmTime;
  char szCitizenName[128];
  int32_t emSex;  // "", "Male", "Female"
  char szCitizenIDNo[20];
  uint32_t nAge;
  uint8_t reserved1[1024];
  int32_t nContrabandNum;
  int32_t nProcessMode;  // 0..5, else -1
  char szChecker[128];
  char szAlarmLocation[256];
  int32_t emContrabandClass[64];  // the X-ray item table
  uint8_t reserved2[512];
  ContrabandText stuContrabandText[64];  // the text of a class not in the table
  uint8_t reserved3[256];
  int32_t nEventID;
  uint8_t reserved4[1024];
};
static_assert(sizeof(DEV_EVENT_XRAY_UNPACKING_CHECK_INFO) == 31224 &&
                  offsetof(DEV_EVENT_XRAY_UNPACKING_CHECK_INFO, PTS) == 152 &&
                  offsetof(DEV_EVENT_XRAY_UNPACKING_CHECK_INFO, stuRelatedImage) == 200 &&
                  offsetof(DEV_EVENT_XRAY_UNPACKING_CHECK_INFO, nRelatedImageNum) == 9160 &&
                  offsetof(DEV_EVENT_XRAY_UNPACKING_CHECK_INFO, szCitizenName) == 9168 &&
                  offsetof(DEV_EVENT_XRAY_UNPACKING_CHECK_INFO, nAge) == 9320 &&
                  offsetof(DEV_EVENT_XRAY_UNPACKING_CHECK_INFO, nContrabandNum) == 10348 &&
                  offsetof(DEV_EVENT_XRAY_UNPACKING_CHECK_INFO, emContrabandClass) == 10740 &&
                  offsetof(DEV_EVENT_XRAY_UNPACKING_CHECK_INFO, stuContrabandText) == 11508 &&
                  offsetof(DEV_EVENT_XRAY_UNPACKING_CHECK_INFO, nEventID) == 30196,
              "DEV_EVENT_XRAY_UNPACKING_CHECK_INFO layout");

void ParsePackBrokenDetectionInfo(const Json::Value& data, EventAction action,
                                  DEV_EVENT_PACK_BROKEN_DETECTION_INFO* record, EventGroupInfo* group,
                                  const EventCommonHeader* header);
void ParsePackLandDetectionInfo(const Json::Value& data, EventAction action, DEV_EVENT_PACK_LAND_DETECTION_INFO* record,
                                EventGroupInfo* group, const EventCommonHeader* header);
void ParsePackOpenDetectionInfo(const Json::Value& data, EventAction action, DEV_EVENT_PACK_OPEN_DETECTION_INFO* record,
                                EventGroupInfo* group, const EventCommonHeader* header);
bool ParseGoodsDetectionInfo(const Json::Value& data, DEV_EVENT_GOODS_DETECTION_INFO* record, EventGroupInfo* group,
                             const EventCommonHeader* header, const EventAction* action);
// "Objects" becomes a heap array of at most kAnythingObjectLimit entries; a
// failed array leaves a null pointer and count 0.
bool ParseAnythingDetectInfo(const Json::Value& data, DEV_EVENT_ANYTHING_DETECT_INFO* record, EventGroupInfo* group,
                             const EventCommonHeader* header, const EventAction* action);
void ParseObjectPlacementDetectionInfo(const Json::Value& data, DEV_EVENT_OBJECT_PLACEMENT_DETECTION_INFO* record,
                                       const EventCommonHeader* header, const uint32_t* snapFlags,
                                       const EventAction* action);
// As the placement parser, but "Class" comes from the secondary class table.
void ParseObjectRemovalDetectionInfo(const Json::Value& data, DEV_EVENT_OBJECT_REMOVAL_DETECTION_INFO* record,
                                     const EventCommonHeader* header, const uint32_t* snapFlags,
                                     const EventAction* action);
void ParseTrashWithoutCoverDetectionInfo(const Json::Value& data, DEV_EVENT_TRASH_WITHOUT_COVER_DETECTION_INFO* record,
                                         const EventCommonHeader* header, const EventAction* action);
void ParseXRayUnpackingCheckInfo(const Json::Value& data, DEV_EVENT_XRAY_UNPACKING_CHECK_INFO* record,
                                 const EventCommonHeader* header, const uint32_t* snapFlags,
                                 const EventAction* action);
