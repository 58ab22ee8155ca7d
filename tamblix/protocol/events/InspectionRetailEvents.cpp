/*
 * Fills fixed-layout records from the JSON "Data" of X-ray, shelf, animal, shop-front and breeding
 * events. The caller supplies the record; a parser reads members through the shared JSON readers
 * and bounds the lists it loops over by the capacity of the target array. The X-ray parser copies
 * the event header field by field and returns nothing, while the other parsers go through
 * aek::HeadB and return false only for a null record, so unusable members are not reported to the
 * caller. The two shop-front events share one parser and one release function, because their
 * objects own heap memory that has to be freed by event code.
 */
#include "protocol/events/InspectionRetailEvents.h"

#include "Utils/JsonString.h"
#include "protocol/events/AnalysisEventKit.h"
#include "protocol/events/EventRelease.h"

using namespace evk;
using tamblix::ElementAt;
using tamblix::ElementCount;

namespace {

// A grade when the member is present and reads at most 2; else unchanged.
void GradeIfValid(const Json::Value& v, int32_t* grade) {
  if (!Present(v)) return;
  uint32_t g = UInt(v);
  // A grade of 3 is dropped here, so the caller has to put its default into *grade before the
  // call.
  if (g <= 2) *grade = static_cast<int32_t>(g);
}

// Serves the main view and the slave view alike. When the list is not an array, neither the items
// nor *count are written, so the record keeps what it held before.
void ParseXRayItems(const Json::Value& list, XRayItem* items, int32_t* count) {
  if (!list.isArray()) return;
  // The bound is the length of both arrays passed in, stuInside and stuSlaveViewInside; a change
  // to either array has to be matched here. A list of 40 items yields 32, and the last 8 are not
  // read.
  uint32_t n = tamblix::ClampCount(list.size(), 32);
  *count = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& e = ElementAt(list, i);
    XRayItem& item = items[i];
    GradeIfValid(JsonMember(e, "Grade"), &item.nGrade);
    item.nSimilarity = UInt(JsonMember(e, "Similarity"));
    item.emType = XRayObjectTypeFromJson(JsonMember(e, "Type"));
    // The raw text is stored only when the conversion gave 0, so a reader who finds emType 0 can
    // turn to szType. For a recognised type szType is not written.
    if (item.emType == 0) Text(e, "Type", item.szType);
    ParseBoundingBox(JsonMember(e, "BoundingBox"), &item.stuBoundingBox);
  }
}

}  // namespace

void ParseXRayDetectionInfo(const Json::Value& data, uint32_t imageLength, const EventCommonHeader* header,
                            DEV_EVENT_XRAY_DETECTION_INFO* r) {
  if (r == nullptr) return;
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  // Has to come before GradeIfValid, which leaves the field alone for an absent or too large
  // grade. 0 is a real grade, so -1 is what marks "no grade".
  r->nPacketGrade = -1;
  GradeIfValid(JsonMember(JsonMember(data, "Packet"), "Grade"), &r->nPacketGrade);
  // All 32 main-view entries are preset, including those past nInsideNum. The slave view gets no
  // preset, so a slave item without a grade keeps the value the record came with.
  for (XRayItem& item : r->stuInside) item.nGrade = -1;
  ParseXRayItems(JsonMember(data, "Inside"), r->stuInside, &r->nInsideNum);
  ParseXRayItems(JsonMember(data, "SlaveViewInside"), r->stuSlaveViewInside, &r->nSlaveViewInsideNum);

  const Json::Value& images = JsonMember(data, "ImageInfo");
  // Three cases: null makes one default entry, an array is read as sent, and a value of another
  // type leaves nImageNum and the entries untouched.
  if (images.isNull()) {
    r->nImageNum = 1;
    r->stuImages[0].nViewType = 0;
    r->stuImages[0].nImageType = 1;
    r->stuImages[0].nOffset = 0;
    // The default entry spans the whole picture: an imageLength of 5000 gives offset 0 and length
    // 5000.
    r->stuImages[0].nLength = imageLength;
  } else if (images.isArray()) {
    // An empty array gives nImageNum 0; the default entry above is not made for it.
    uint32_t n = tamblix::ClampCount(images.size(), 8);
    r->nImageNum = static_cast<int32_t>(n);
    for (uint32_t i = 0; i < n; ++i) {
      const Json::Value& e = ElementAt(images, i);
      r->stuImages[i].nViewType = ReadIntInRange(JsonMember(e, "ViewType"), 0, 1, -1);
      r->stuImages[i].nImageType = ReadIntInRange(JsonMember(e, "ImageType"), 0, 1, -1);
      r->stuImages[i].nOffset = UInt(JsonMember(e, "Offset"));
      r->stuImages[i].nLength = UInt(JsonMember(e, "Length"));
    }
  }

  const Json::Value& custom = JsonMember(data, "XRayCustomInfo");
  if (Present(custom)) {
    uint32_t n = tamblix::ClampCount(ElementCount(custom), 4);
    // The count is written only when the member is present; otherwise it stays as the caller's
    // record had it. The related images and bar codes below follow the same rule.
    r->nCustomInfoNum = static_cast<int32_t>(n);
    for (uint32_t i = 0; i < n; ++i) {
      const Json::Value& e = ElementAt(custom, i);
      r->stuCustomInfo[i].nViewType = ReadIntInRange(JsonMember(e, "ViewType"), 0, 1, -1);
      Text(e, "SerialNumber", r->stuCustomInfo[i].szSerialNumber);
    }
  }

  // The header is optional. Without one, stuHead keeps what the record held and the rest is still
  // parsed.
  if (header != nullptr) {
    r->stuHead.nChannelID = header->nChannelID;
    aek::CopyName(r->stuHead.szName, header);
    r->stuHead.PTS = header->PTS;
    r->stuHead.UTC = header->UTC;
    r->stuHead.nEventID = header->nEventID;
  }
  Text(data, "PackageTag", r->szPackageTag);
  r->nPackageModel = ReadIntInRange(JsonMember(data, "PackageModel"), 0, 1, -1);

  const Json::Value& related = JsonMember(data, "RelatedImageInfo");
  if (Present(related)) {
    uint32_t n = tamblix::ClampCount(ElementCount(related), 8);
    r->nRelatedImageNum = static_cast<int32_t>(n);
    for (uint32_t i = 0; i < n; ++i) {
      const Json::Value& e = ElementAt(related, i);
      // Type 2 is accepted here, while the same key under "ImageInfo" stops at 1 and would turn a
      // 2 into -1.
      r->stuRelatedImages[i].nImageType = ReadIntInRange(JsonMember(e, "ImageType"), 0, 2, -1);
      r->stuRelatedImages[i].nOffset = UInt(JsonMember(e, "Offset"));
      r->stuRelatedImages[i].nLength = UInt(JsonMember(e, "Length"));
    }
  }

  const Json::Value& barCodes = JsonMember(data, "BarCodeInfo");
  if (Present(barCodes)) {
    uint32_t n = tamblix::ClampCount(ElementCount(barCodes), 32);
    r->nBarCodeNum = static_cast<int32_t>(n);
    for (uint32_t i = 0; i < n; ++i) {
      const Json::Value& e = ElementAt(barCodes, i);
      // Two nested limits apply: up to 32 entries, each with up to 32 codes, so the record has
      // room for 1024 codes.
      XRayBarCode& bar = r->stuBarCodes[i];
      const Json::Value& codes = JsonMember(e, "Code");
      uint32_t m = tamblix::ClampCount(ElementCount(codes), 32);
      bar.nCodeNum = static_cast<int32_t>(m);
      // sizeof gives the size of one row, 128 bytes, because szCode is a true two-dimensional
      // array and not a pointer.
      for (uint32_t k = 0; k < m; ++k) GetJsonString(ElementAt(codes, k), bar.szCode[k], sizeof bar.szCode[k], true);
      // The picture of the codes is read only for an entry that has codes.
      if (m > 0) {
        const Json::Value& image = JsonMember(e, "Image");
        bar.nImageOffset = UInt(JsonMember(image, "Offset"));
        bar.nImageLength = UInt(JsonMember(image, "Length"));
      }
    }
  }
}

// The group argument is accepted but not used; this record has no group field of its own to fill
// from it.
bool ParseIntelliShelfInfo(const Json::Value& data, DEV_EVENT_INTELLI_SHELF_INFO* r, EventGroupInfo* /*group*/,
                           const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  aek::HeadB(r, header, aek::ActionOf(action));
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  r->nAreaID = UInt(JsonMember(data, "AreaID"));
  r->nPresetID = UInt(JsonMember(data, "PresetID"));
  r->nPercent = Int(JsonMember(data, "Percent"));
  ParseImageInfo(JsonMember(data, "SceneImage"), &r->stuSceneImage.stuImage);
  return true;
}

bool ParseAnimalDetectionInfo(const Json::Value& data, DEV_EVENT_ANIMAL_DETECTION_INFO* r, EventGroupInfo* /*group*/,
                              const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  aek::HeadB(r, header, aek::ActionOf(action));
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  r->nSequence = Int(JsonMember(data, "Sequence"));
  const Json::Value& scene = JsonMember(data, "SceneImage");
  r->nSceneImageOffset = UInt(JsonMember(scene, "Offset"));
  r->nSceneImageLength = UInt(JsonMember(scene, "Length"));
  r->nSceneImageIndexInData = UInt(JsonMember(scene, "IndexInData"));
  const Json::Value& statistics = JsonMember(data, "ObjectsStatistics");
  r->nAnimalsAmount = UInt(JsonMember(statistics, "AnimalsAmount"));
  const Json::Value& types = JsonMember(statistics, "AnimalTypes");
  // The loop follows the announced amount, not the length of "AnimalTypes". An amount of 40 fills
  // 32 entries while nAnimalsAmount stays 40, so a reader has to apply the limit of 32 itself.
  uint32_t n = r->nAnimalsAmount < 32 ? r->nAnimalsAmount : 32;
  for (uint32_t i = 0; i < n; ++i) ParseAnimalObject(ElementAt(types, i), &r->stuAnimals[i]);
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  static const char* const kScenes[] = {"", "AnimalScene", "BirdScene"};
  // The stored value is the position in kScenes, so "BirdScene" gives 2; reordering the table
  // would change what readers of the record see.
  r->emDetectionSceneType = TextIndex(JsonMember(data, "DetectionSceneType"), kScenes);
  return true;
}

bool ParseShopWindowPostInfo(const Json::Value& data, DEV_EVENT_SHOP_WINDOW_POST_INFO* r, EventGroupInfo* group,
                             const EventCommonHeader* header, const EventAction* action, const uint32_t* snapFlags) {
  if (r == nullptr) return false;
  aek::GroupUnsignedInto(data, group, &r->stuGroupInfo);
  aek::HeadB(r, header, aek::ActionOf(action));
  // snapFlags may be null, in which case dwSnapFlags is left alone.
  if (snapFlags != nullptr) r->dwSnapFlags = *snapFlags;
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  r->nDetectRegionNum = aek::PointsCounted(JsonMember(data, "DetectRegion"), r->stuDetectRegion);
  // The count returned here is what ReleaseShopWindow later uses to find the objects to free, and
  // 200 is the array length in both places.
  r->nObjectNum = aek::ParseObjects(JsonMember(data, "Objects"), r->stuObjects, 200);
  r->nPresetID = UInt(JsonMember(data, "PresetID"));
  Text(data, "PresetName", r->szPresetName);
  Text(data, "ShopAddress", r->szShopAddress);
  r->nViolationDuration = UInt(JsonMember(data, "ViolationDuration"));
  return true;
}

bool ParseShopSignAbnormalInfo(const Json::Value& data, DEV_EVENT_SHOP_SIGN_ABNORMAL_INFO* r, EventGroupInfo* group,
                               const EventCommonHeader* header, const EventAction* action,
                               const uint32_t* snapFlags) {
  // The sign record derives from the window record and adds no fields, so it converts to the base
  // pointer the shared parser takes.
  return ParseShopWindowPostInfo(data, r, group, header, action, snapFlags);
}

bool ParseBreedDetectionInfo(const Json::Value& data, DEV_EVENT_BREED_DETECTION_INFO* r, EventGroupInfo* /*group*/,
                             const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  aek::HeadB(r, header, aek::ActionOf(action));
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  r->nSequence = UInt(JsonMember(data, "Sequence"));
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  ParseImageInfo(JsonMember(data, "SceneImage"), &r->stuSceneImage.stuImage);
  const Json::Value& objects = JsonMember(data, "Objects");
  uint32_t n = tamblix::ClampCount(ElementCount(objects), 64);
  r->nObjectNum = static_cast<int32_t>(n);
  // The parser gets only the inner stuObject; the reserved bytes that complete each entry are not
  // touched.
  for (uint32_t i = 0; i < n; ++i) ParseBreedObject(ElementAt(objects, i), &r->stuObjects[i].stuObject);
  r->dbBreedStallTemp = Real(JsonMember(data, "BreedStallTemp"));
  r->nBreedStallNum = UInt(JsonMember(data, "BreedStallNum"));
  return true;
}

namespace {

// Passes both the stored count and the array length, so the walk over the objects has a limit
// besides nObjectNum.
void ReleaseShopWindow(DEV_EVENT_SHOP_WINDOW_POST_INFO* r) { ReleaseObjects(r->stuObjects, r->nObjectNum, 200); }

}  // namespace

// Both codes name the window record as their type, which fits the sign record because it inherits
// everything from it.
TAMBLIX_EVENT_RELEASE(ShopWindowPost, 0x287, DEV_EVENT_SHOP_WINDOW_POST_INFO, ReleaseShopWindow);
TAMBLIX_EVENT_RELEASE(ShopSignAbnormal, 0x288, DEV_EVENT_SHOP_WINDOW_POST_INFO, ReleaseShopWindow);
