#include "protocol/events/ElectricFacilityEvents.h"

#include "protocol/events/AnalysisEventKit.h"
#include "protocol/events/EventParseKit.h"

using namespace evk;
using tamblix::ElementAt;
using tamblix::ElementCount;

namespace {

template <typename R>
bool ElectricHead(const Json::Value& data, int32_t action, const EventCommonHeader* header, R* r) {
  if (r == nullptr) return false;
  aek::HeadB(r, header, action, false);
  const Json::Value& name = JsonMember(data, "Name");
  if (name.isString()) Text(data, "Name", r->szName);
  aek::ClassIfText(data, &r->emClass);
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  r->nSequence = UInt(JsonMember(data, "Sequence"));
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) ParseImageInfo(scene, &r->stuSceneImage);
  const Json::Value& objects = JsonMember(data, "Objects");
  if (!objects.isNull() && !objects.isArray()) return false;
  r->nObjectNum = static_cast<int32_t>(tamblix::ClampCount(ElementCount(objects), 32));
  return true;
}

template <size_t N>
void ParseShort(const Json::Value& data, int32_t action, const EventCommonHeader* header, ElectricShortLayout* r,
                const char* const (&categories)[N]) {
  if (!ElectricHead(data, action, header, r)) return;
  const Json::Value& objects = JsonMember(data, "Objects");
  for (int32_t i = 0; i < r->nObjectNum; ++i) {
    const Json::Value& e = ElementAt(objects, static_cast<unsigned>(i));
    ElectricShortObject& o = r->stuObjects[i];
    o.nObjectID = UInt(JsonMember(e, "ObjectID"));
    ParseBoundingBox(JsonMember(e, "BoundingBox"), &o.stuBoundingBox);
    ParseImageWithPath(JsonMember(e, "ImageData"), &o.stuImage);
    o.emCategory = TextIndex(JsonMember(e, "Category"), categories);
  }
}

template <size_t N, size_t K>
void ParseLong(const Json::Value& data, int32_t action, const EventCommonHeader* header, ElectricLongLayout* r,
               const char* const (&categories)[N], const char* secondName, const char* const (&seconds)[K],
               const char* fallbackImage) {
  if (!ElectricHead(data, action, header, r)) return;
  const Json::Value& objects = JsonMember(data, "Objects");
  for (int32_t i = 0; i < r->nObjectNum; ++i) {
    const Json::Value& e = ElementAt(objects, static_cast<unsigned>(i));
    ElectricLongObject& o = r->stuObjects[i];
    o.nObjectID = UInt(JsonMember(e, "ObjectID"));
    ParseBoundingBox(JsonMember(e, "BoundingBox"), &o.stuBoundingBox);
    const Json::Value& image = JsonMember(e, "ImageData");
    if (Present(image) || fallbackImage == nullptr)
      ParseImageWithPath(image, &o.stuImage);
    else
      ParseImageWithPath(JsonMember(e, fallbackImage), &o.stuImage);
    o.emCategory = TextIndex(JsonMember(e, "Category"), categories);
    o.emSecond = TextIndex(JsonMember(e, secondName), seconds);
  }
}

const char* const kInsulationCategories[] = {"", "General", "Insulated"};

}  // namespace

void ParseElectricFenceDetectionInfo(const Json::Value& data, int32_t action, const EventCommonHeader* header,
                                     DEV_EVENT_ELECTRIC_FENCE_DETECTION_INFO* r) {
  static const char* const kCategories[] = {"", "General", "Columnar", "Grid"};
  ParseShort(data, action, header, r, kCategories);
}

void ParseElectricSignboardDetectionInfo(const Json::Value& data, int32_t action, const EventCommonHeader* header,
                                         DEV_EVENT_ELECTRIC_SIGNBOARD_DETECTION_INFO* r) {
  static const char* const kCategories[] = {"", "General", "Warning", "Nameplate"};
  ParseShort(data, action, header, r, kCategories);
}

void ParseElectricBeltDetectionInfo(const Json::Value& data, int32_t action, const EventCommonHeader* header,
                                    DEV_EVENT_ELECTRIC_BELT_DETECTION_INFO* r) {
  static const char* const kCategories[] = {"", "General"};
  static const char* const kWearTypes[] = {"", "Normal", "MissMain", "MissBackup", "LowHanging"};
  ParseLong(data, action, header, r, kCategories, "WearType", kWearTypes, "BeltImage");
}

void ParseElectricInsulationInfo(const Json::Value& data, int32_t action, const EventCommonHeader* header,
                                 ElectricShortLayout* r) {
  ParseShort(data, action, header, r, kInsulationCategories);
}

void ParseElectricInsulationAltInfo(const Json::Value& data, int32_t action, const EventCommonHeader* header,
                                    ElectricShortLayout* r) {
  ParseShort(data, action, header, r, kInsulationCategories);
}

void ParseElectricColorObjectInfo(const Json::Value& data, int32_t action, const EventCommonHeader* header,
                                  ElectricLongLayout* r) {
  static const char* const kCategories[] = {"", "General"};
  static const char* const kColors[] = {"",     "White", "Orange", "Pink",   "Black", "Red",  "Yellow",
                                        "Gray", "Blue",  "Green",  "Purple", "Brown", "Other"};
  ParseLong(data, action, header, r, kCategories, "Color", kColors, nullptr);
}
