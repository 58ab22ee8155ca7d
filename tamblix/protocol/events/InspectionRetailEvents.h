// Records and parse functions of X-ray package inspection, shelves, animal
// detection, shop fronts and livestock breeding.
//
// The shop-front records hold objects with heap image paths and take this
// platform's natural layout; the others keep their exact sizes and offsets.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <cstdint>

#include "protocol/EventObject.h"
#include "protocol/EventObjects.h"
#include "protocol/ImageInfo.h"
#include "protocol/PointArrays.h"
#include "protocol/events/EventFrame.h"
#include "protocol/events/EventParseKit.h"

// One item found in the package, used for both views. The named fields without the box take 12 +
// 32 bytes and the reserve 76, which leaves 16 for the Rect in the total of 136. A new field has
// to be taken out of reserved to keep that size.
struct XRayItem {
  int32_t nGrade;  // 0..2; -1 for a main-view item without one
  int32_t emType;  // the X-ray item table
  uint32_t nSimilarity;
  Rect stuBoundingBox;
  char szType[32];  // "Type" as sent, when not in the table
  uint8_t reserved[76];
};
static_assert(sizeof(XRayItem) == 136, "XRayItem layout");

// One picture of the package, located by offset and length. The four fields take 16 bytes and the
// reserve 1024, giving 1040.
struct XRayImage {
  int32_t nViewType;   // 0..1, else -1
  int32_t nImageType;  // 0..1, else -1
  uint32_t nOffset;
  uint32_t nLength;
  uint8_t reserved[1024];
};
static_assert(sizeof(XRayImage) == 1040, "XRayImage layout");

// Serial number of one view; 4 + 128 + 124 bytes make up the 256.
struct XRayCustomInfo {
  int32_t nViewType;  // 0..1, else -1
  char szSerialNumber[128];
  uint8_t reserved[124];
};
static_assert(sizeof(XRayCustomInfo) == 256, "XRayCustomInfo layout");

// Unlike XRayImage it has no view type, and its image type has one more valid value. Size: 12
// bytes of fields plus 64 reserved is 76.
struct XRayRelatedImage {
  int32_t nImageType;  // 0..2, else -1
  uint32_t nOffset;
  uint32_t nLength;
  uint8_t reserved[64];
};
static_assert(sizeof(XRayRelatedImage) == 76, "XRayRelatedImage layout");

// The codes read from one bar code entry and the place of their picture. Size: 4 + 32 * 128 + 8 +
// 504 = 4612.
struct XRayBarCode {
  int32_t nCodeNum;
  char szCode[32][128];
  // Offset and length are written only when nCodeNum is above 0, so check the count before using
  // them.
  uint32_t nImageOffset;
  uint32_t nImageLength;
  uint8_t reserved[504];
};
static_assert(sizeof(XRayBarCode) == 4612, "XRayBarCode layout");

// 0x223 "XRayDetection".
struct DEV_EVENT_XRAY_DETECTION_INFO {
  // The header ends at byte 184: the two ints and 132 reserved bytes after it lead to nInsideNum
  // at 324.
  EventCommonHeader stuHead;
  int32_t emClass;
  int32_t nPacketGrade;  // "Packet"."Grade" 0..2, else -1
  uint8_t reserved1[132];
  // Number of leading entries of stuInside that were filled, 0 to 32. The array takes 32 * 136 =
  // 4352 bytes, so the next count lies at 324 + 4 + 4352 = 4680.
  int32_t nInsideNum;
  XRayItem stuInside[32];
  int32_t nSlaveViewInsideNum;
  XRayItem stuSlaveViewInside[32];
  // Is 1 when the event named no images, as the parser then makes an entry for the whole picture.
  int32_t nImageNum;
  XRayImage stuImages[8];
  int32_t nCustomInfoNum;
  XRayCustomInfo stuCustomInfo[4];
  char szPackageTag[32];
  int32_t nPackageModel;  // 0..1, else -1
  // At most 8 entries; 18424 + 4 + 8 * 76 gives the 19036 of nBarCodeNum.
  int32_t nRelatedImageNum;
  XRayRelatedImage stuRelatedImages[8];
  int32_t nBarCodeNum;
  XRayBarCode stuBarCodes[32];
  uint8_t reserved2[376];
};
// The offsets of the counts are pinned as well as the total, so a field that grows while a reserve
// shrinks by the same amount still breaks the build if a count between them moves.
static_assert(sizeof(DEV_EVENT_XRAY_DETECTION_INFO) == 167000 &&
                  offsetof(DEV_EVENT_XRAY_DETECTION_INFO, nInsideNum) == 324 &&
                  offsetof(DEV_EVENT_XRAY_DETECTION_INFO, nSlaveViewInsideNum) == 4680 &&
                  offsetof(DEV_EVENT_XRAY_DETECTION_INFO, nImageNum) == 9036 &&
                  offsetof(DEV_EVENT_XRAY_DETECTION_INFO, nCustomInfoNum) == 17360 &&
                  offsetof(DEV_EVENT_XRAY_DETECTION_INFO, szPackageTag) == 18388 &&
                  offsetof(DEV_EVENT_XRAY_DETECTION_INFO, nRelatedImageNum) == 18424 &&
                  offsetof(DEV_EVENT_XRAY_DETECTION_INFO, nBarCodeNum) == 19036 &&
                  offsetof(DEV_EVENT_XRAY_DETECTION_INFO, stuBarCodes) == 19040,
              "DEV_EVENT_XRAY_DETECTION_INFO layout");

// 0x277 "IntelliShelf".
struct DEV_EVENT_INTELLI_SHELF_INFO {
  // The head macro supplies the leading members, which aek::HeadB fills; the record's own fields
  // start at byte 184.
  TAMBLIX_EVENT_HEAD_B;
  int32_t emClass;
  uint32_t nAreaID;
  uint32_t nPresetID;
  int32_t nPercent;
  ImagePathSlot stuSceneImage;
  uint8_t reserved[1028];
};
static_assert(sizeof(DEV_EVENT_INTELLI_SHELF_INFO) == 2016 && offsetof(DEV_EVENT_INTELLI_SHELF_INFO, stuSceneImage) == 200,
              "DEV_EVENT_INTELLI_SHELF_INFO layout");

// 0x286 "AnimalDetection".
struct DEV_EVENT_ANIMAL_DETECTION_INFO {
  TAMBLIX_EVENT_HEAD_B;
  // Five ints and 252 reserved bytes from byte 184 put nAnimalsAmount at 456.
  uint32_t nRuleID;
  int32_t nSequence;
  uint32_t nSceneImageOffset;
  uint32_t nSceneImageLength;
  uint32_t nSceneImageIndexInData;
  uint8_t reserved1[252];
  uint32_t nAnimalsAmount;  // as sent; at most 32 entries are filled
  // Each entry takes 1848 bytes: 460 + 32 * 1848 + 132 = 59728, the offset of emClass. A change in
  // the size of AnimalObject therefore fails the assert below.
  AnimalObject stuAnimals[32];
  uint8_t reserved2[132];
  int32_t emClass;
  int32_t emDetectionSceneType;  // "", "AnimalScene", "BirdScene"
  EventImageEntry stuImageInfo[kEventReplyImages];  // event-list frame, before the parse
  int32_t nImageInfoNum;                            // event-list frame
  uint8_t reserved3[1028];
};
static_assert(sizeof(DEV_EVENT_ANIMAL_DETECTION_INFO) == 69472 &&
                  offsetof(DEV_EVENT_ANIMAL_DETECTION_INFO, stuImageInfo) == 59736 &&
                  offsetof(DEV_EVENT_ANIMAL_DETECTION_INFO, nImageInfoNum) == 68440 &&
                  offsetof(DEV_EVENT_ANIMAL_DETECTION_INFO, nAnimalsAmount) == 456 &&
                  offsetof(DEV_EVENT_ANIMAL_DETECTION_INFO, emClass) == 59728,
              "DEV_EVENT_ANIMAL_DETECTION_INFO layout");

// 0x287 "ShopWindowPost", 0x288 "ShopSignAbnormal".
struct DEV_EVENT_SHOP_WINDOW_POST_INFO {
  // No size assert follows this record, because the objects in it hold heap pointers and its
  // layout depends on the platform.
  TAMBLIX_EVENT_HEAD_B;
  uint8_t reserved1[4];
  int32_t emClass;
  EventGroupInfo stuGroupInfo;
  int32_t nDetectRegionNum;
  Point16 stuDetectRegion[20];
  // Besides telling readers how many objects there are, it drives the release of their heap
  // memory, so it must not be changed after the parse.
  int32_t nObjectNum;
  EventObject stuObjects[200];
  uint32_t nPresetID;
  char szPresetName[64];
  char szShopAddress[256];
  uint32_t nViolationDuration;
  // Written only when the caller passes a flags pointer.
  uint32_t dwSnapFlags;
  uint8_t reserved2[1024];
};
// Must stay free of members of its own: the window parser fills it and the release treats it as
// the base record, so neither would know of an added field.
struct DEV_EVENT_SHOP_SIGN_ABNORMAL_INFO : DEV_EVENT_SHOP_WINDOW_POST_INFO {};

// Pads a BreedObject to a fixed step of 1840 bytes, so that the array in the breeding record keeps
// its offsets.
struct BreedObjectEntry {
  BreedObject stuObject;
  uint8_t reserved[1532];
};
static_assert(sizeof(BreedObjectEntry) == 1840, "BreedObjectEntry layout");

// 0x289 "BreedDetection".
struct DEV_EVENT_BREED_DETECTION_INFO {
  TAMBLIX_EVENT_HEAD_B;
  uint32_t nRuleID;
  uint32_t nSequence;
  int32_t emClass;
  ImagePathSlot stuSceneImage;
  uint8_t reserved1[4];
  int32_t nObjectNum;
  BreedObjectEntry stuObjects[64];
  // Lies at 992 + 64 * 1840 = 118752, a multiple of 8, so the double needs no padding before it.
  double dbBreedStallTemp;
  uint32_t nBreedStallNum;
  uint8_t reserved2[500];
};
static_assert(sizeof(DEV_EVENT_BREED_DETECTION_INFO) == 119264 &&
                  offsetof(DEV_EVENT_BREED_DETECTION_INFO, nObjectNum) == 988 &&
                  offsetof(DEV_EVENT_BREED_DETECTION_INFO, dbBreedStallTemp) == 118752,
              "DEV_EVENT_BREED_DETECTION_INFO layout");

// `imageLength` is the request's image length: it becomes the length of the
// one image entry made when Data has no "ImageInfo".
void ParseXRayDetectionInfo(const Json::Value& data, uint32_t imageLength, const EventCommonHeader* header,
                            DEV_EVENT_XRAY_DETECTION_INFO* record);
// Returns false only for a null record. The group is not used.
bool ParseIntelliShelfInfo(const Json::Value& data, DEV_EVENT_INTELLI_SHELF_INFO* record, EventGroupInfo* group,
                           const EventCommonHeader* header, const EventAction* action);
// As for the shelf, the group is not used and false means a null record. stuImageInfo and
// nImageInfoNum are not touched by this parser.
bool ParseAnimalDetectionInfo(const Json::Value& data, DEV_EVENT_ANIMAL_DETECTION_INFO* record, EventGroupInfo* group,
                              const EventCommonHeader* header, const EventAction* action);
// The group is used here and ends up in stuGroupInfo; snapFlags may be null.
bool ParseShopWindowPostInfo(const Json::Value& data, DEV_EVENT_SHOP_WINDOW_POST_INFO* record, EventGroupInfo* group,
                             const EventCommonHeader* header, const EventAction* action, const uint32_t* snapFlags);
// Same contract as ParseShopWindowPostInfo, to which it forwards.
bool ParseShopSignAbnormalInfo(const Json::Value& data, DEV_EVENT_SHOP_SIGN_ABNORMAL_INFO* record,
                               EventGroupInfo* group, const EventCommonHeader* header, const EventAction* action,
                               const uint32_t* snapFlags);
// The group is not used; at most 64 objects are read.
bool ParseBreedDetectionInfo(const Json::Value& data, DEV_EVENT_BREED_DETECTION_INFO* record, EventGroupInfo* group,
                             const EventCommonHeader* header, const EventAction* action);
