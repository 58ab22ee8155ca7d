#include "protocol/events/EventParseKit.h"

#include <strings.h>

#include <algorithm>

#include "Utils/JsonString.h"
#include "Utils/Log.h"
#include "protocol/SmallEnums.h"

using tamblix::ElementCount;
using tamblix::JsonItem;
using tamblix::JsonMember;
using tamblix::LenientText;
using tamblix::Present;

const char* const kEventClassNames[kEventClassCount] = {
    "", "", "", "", "", "", "Traffic", "Normal", "Prison", "ATM", "", "FaceDetection", "FaceRecognition",
    "NumberStat", "HeatMap", "VideoDiagnosis", "", "", "VehicleAnalyse", "", "SDFaceDetect", "HeatMapPlan",
    "NumberStatPlan", "ATMFD", "Highway", "City", "LeTrack", "SCR", "StereoVision", "HumanDetect", "FaceAnalysis",
    "XRayDetection", "StereoNumber", "CrowdDistriMap", "ObjectDetect", "FaceAttribute", "FaceCompare",
    "StereoBehavior", "IntelliCityMgr", "ProtectiveCabin", "AirplaneDetect", "CrowdPosture", "PhoneCallDetect",
    "SmokeDetection", "BoatDetection", "SmokingDetect", "WaterMonitor", "GenerateGraphDetection", "TrafficPark",
    "OperateMonitor", "IntelliRetail", "ClassroomAnalyse", "FeatureAbstract", "FaceBodyDetect", "FaceBodyAnalyse",
    "VehiclesDistri", "IntelliBreed", "IntelliPrison", "ElectricDetect", "RadarDetect", "ParkingSpace",
    "IntelliFinance", "CrowdAbnormal", "AnatomyTempDetect", "WeatherMonitor", "ElevatorAccessControl",
    "BreakRuleBuilding", "ForeignDetection", "PanoramaTraffic", "ConveyorBlock", "KitchenAnimal", "AllSeeingEye",
    "IntelliFireControl", "ConveyerBelt", "IntelliLogistics", "SmokeFire", "ObjectMonitor", "IntelliParking",
    "FireControl", "AnimalDetection", "FireControlMonitor"};

const char* const kEventClassSecondaryNames[kEventClassSecondaryCount] = {
    "", "Normal", "Traffic", "TrafficPatrol", "FaceDetection", "ATM", "Indoor", "FaceRecognition", "Prison",
    "NumberStat", "HeatMap", "VideoDiagnosis", "VehicleAnalyse", "CourseRecord", "Vehicle", "StandUpDetection", "Gate",
    "SDFaceDetect", "HeatMapPlan", "NumberStatPlan", "ATMFD", "Highway", "City", "LeTrack", "SCR", "StereoVision",
    "HumanDetect", "FaceAnalysis", "XRayDetection", "StereoNumber", "CrowdDistriMap", "ObjectDetect", "FaceAttribute",
    "FaceCompare", "StereoBehavior", "IntelliCityMgr", "ProtectiveCabin", "AirplaneDetect", "CrowdPosture",
    "PhoneCallDetect", "SmokeDetection", "BoatDetection", "SmokingDetect", "WaterMonitor", "GenerateGraphDetection",
    "TrafficPark", "OperateMonitor", "IntelliRetail", "ClassroomAnalyse", "FeatureAbstract", "FaceBodyDetect",
    "FaceBodyAnalyse", "VehiclesDistri", "IntelliBreed", "IntelliPrison", "ElectricDetect", "RadarDetect",
    "ParkingSpace", "IntelliFinance", "CrowdAbnormal", "AnatomyTempDetect", "WeatherMonitor", "ElevatorAccessControl",
    "BreakRuleBuilding", "PanoramaTraffic", "PortraitDetect", "ConveyorBlock", "KitchenAnimal", "AllSeeingEye", "Drive",
    "DriveAssistant", "InCabinMonitor", "BlindSpotDetection", "ConveyerBelt", "IntelliLogistics", "SmokeFire",
    "ObjectMonitor", "FireFacilities", "IntelliFireControl", "IntelliParking", "FinanceRegulation", "Energy",
    "FireControl", "AnimalDetection", "FireControlMonitor"};

namespace {

const char* const kXRayObjectTypes[kXRayObjectTypeCount] = {
    "Unknow", "Knife", "BottleLiquid", "Gun", "Umbrella", "Phone", "Notebook", "Powerbank", "Shoes", "Rod",
    "Metal", "Explosive", "ContainerSpray", "ExplosiveFireworks", "Lighter", "Stick", "Brassknuckle", "Handcuffs",
    "Ivory", "Book", "CD", "Hammers", "Pliers", "Axe", "Screwdriver", "Wrench", "Electricshockstick", "Thermos",
    "GlassBottles", "PlasticBottle", "IgnitionOil", "NailPolish", "BluntInstrument", "Scissors", "Electronic",
    "Pistol", "FoldingKnife", "SharpKnife", "KitchenKnife", "UtilityKnife", "Fireworks", "Firecracker"};

const char* const kImageTypes[] = {"",
                                   "SceneImage",
                                   "GlobalScene",
                                   "ThumImage",
                                   "FaceSceneImage",
                                   "FaceImage",
                                   "HumanImage",
                                   "AlongWithFaceHumanImage",
                                   "AlongWithFaceHumanSceneImage",
                                   "ParkingImage",
                                   "BinarizedPlate",
                                   "DepositImageInfo",
                                   "ImageInfo"};

struct NamedColor {
  const char* name;
  uint32_t value;
};
const NamedColor kColors[] = {{"Blue", 0x0000FF00u},  {"Yellow", 0xFFFF0000u}, {"White", 0xFFFFFF00u},
                              {"Black", 0x00000000u}, {"Red", 0xFF000000u},    {"Green", 0x00FF0000u},
                              {"Gray", 0x80808000u}};

// A point from an element with at least two members.
bool PointOf(const Json::Value& e, Point16* p) {
  if (!Present(e) || ElementCount(e) < 2) return false;
  p->x = static_cast<int16_t>(static_cast<uint16_t>(tamblix::LenientInt(JsonItem(e, 0))));
  p->y = static_cast<int16_t>(static_cast<uint16_t>(tamblix::LenientInt(JsonItem(e, 1))));
  return true;
}

}  // namespace

int ColorFromName(uint32_t* value, const char* text, uint8_t* found) {
  if (text == nullptr || text[0] == '\0') return 0;
  for (const NamedColor& c : kColors) {
    if (std::strcmp(text, c.name) != 0) continue;
    if (value != nullptr) *value = c.value;
    if (found != nullptr) *found = 1;
    break;
  }
  return 1;
}

int32_t EventClassIndex(const Json::Value& value) { return tamblix::TextIndex(value, kEventClassNames); }

void EventClassFromJson(const Json::Value& value, int32_t* index) {
  if (index != nullptr && Present(value)) *index = EventClassIndex(value);
}

int32_t EventClassSecondaryIndex(const Json::Value& value) {
  return tamblix::TextIndex(value, kEventClassSecondaryNames);
}

int32_t XRayObjectTypeFromJson(const Json::Value& value) { return tamblix::TextIndex(value, kXRayObjectTypes); }

int32_t EventImageTypeFromText(const Json::Value& value) { return tamblix::TextIndex(value, kImageTypes); }

bool ParseShortPointList(const Json::Value& array, uint32_t n, Point16* points, int32_t* count) {
  if (points == nullptr || count == nullptr) return false;
  *count = 0;
  uint32_t size = std::min<uint32_t>(n, ElementCount(array));
  for (uint32_t i = 0; i < size; ++i)
    if (PointOf(JsonItem(array, i), &points[*count])) ++*count;
  return true;
}

void ParsePointsByPosition(const Json::Value& array, uint32_t n, Point16* points, int32_t* count) {
  if (points == nullptr || count == nullptr || !Present(array) || ElementCount(array) == 0) return;
  uint32_t size = std::min<uint32_t>(n, ElementCount(array));
  for (uint32_t i = 0; i < size; ++i)
    if (PointOf(JsonItem(array, i), &points[i])) ++*count;
}

void ParseImageList(const Json::Value& array, EventImageEntry* entries, int32_t n, int32_t* count) {
  if (entries == nullptr || count == nullptr || n < 0) {
    LogSetSource("ReqRealPicture", __LINE__, 0);
    LogPrintf("Parameters invalid");
    return;
  }
  *count = static_cast<int32_t>(std::min<uint32_t>(static_cast<uint32_t>(n), ElementCount(array)));
  for (int32_t i = 0; i < *count; ++i) {
    const Json::Value& e = JsonItem(array, static_cast<unsigned>(i));
    entries[i].nOffset = tamblix::LenientUInt(JsonMember(e, "Offset"));
    entries[i].nLength = tamblix::LenientUInt(JsonMember(e, "Length"));
    GetJsonString(JsonMember(e, "Path"), entries[i].szPath, sizeof entries[i].szPath, true);
    entries[i].emType = EventImageTypeFromText(JsonMember(e, "Type"));
  }
}

int ParsePosItem(const Json::Value& item, PosItem* entry) {
  if (entry == nullptr) return 1;
  evk::TextIfPresent(item, "Name", entry->szName);
  evk::RealIfPresent(item, "Price", entry->dbPrice);
  evk::RealIfPresent(item, "Quantity", entry->dbQuantity);
  evk::RealIfPresent(item, "Amount", entry->dbAmount);
  evk::TextIfPresent(item, "Unit", entry->szUnit);
  return 1;
}

void ParsePlatePair(const Json::Value& object, PlatePair* pair) {
  if (pair == nullptr) return;
  evk::TextIfPresent(object, "FrontPlateNumber", pair->szFrontPlateNumber);
  evk::TextIfPresent(object, "BackPlateNumber", pair->szBackPlateNumber);
  // Each colour starts from 0, so a name that is no plate colour never keeps
  // the other plate's colour.
  const Json::Value& front = JsonMember(object, "FrontPlateColor");
  if (Present(front)) {
    int color = 0;
    ParsePlateColor(front, &color);
    pair->emFrontPlateColor = color;
  }
  const Json::Value& back = JsonMember(object, "BackPlateColor");
  if (Present(back)) {
    int color = 0;
    ParsePlateColor(back, &color);
    pair->emBackPlateColor = color;
  }
}

void ParseBreedObject(const Json::Value& object, BreedObject* entry) {
  if (entry == nullptr) return;
  entry->nObjectID = tamblix::LenientUInt(JsonMember(object, "ObjectID"));
  entry->nObjectWeight = tamblix::LenientUInt(JsonMember(object, "ObjectWeight"));
  const Json::Value& category = JsonMember(object, "Category");
  if (Present(category)) entry->emCategory = LenientText(category) == "Pig" ? 1 : 0;
  const Json::Value& box = JsonMember(object, "BoundingBox");
  if (Present(box)) ParseBoundingBox(box, &entry->stuBoundingBox);
  const Json::Value& image = JsonMember(object, "ImageData");
  if (Present(image)) ParseImageInfo(image, &entry->stuImage);
}

EventListEntry* NewEventListEntry(int32_t code) {
  EventListEntry* entry = tamblix::AllocRecord<EventListEntry>();
  if (entry != nullptr) entry->nEventCode = code;
  return entry;
}

void DeleteEventListEntry(EventListEntry* entry) { tamblix::FreeBlock(entry); }

void* AllocEventRecordWithHeader(EventListEntry* entry, const EventCommonHeader* header, size_t size) {
  void* record = size < sizeof(EventCommonHeader) ? nullptr : tamblix::AllocZeroed(size);
  if (record == nullptr) {
    DeleteEventListEntry(entry);
    return nullptr;
  }
  if (header != nullptr) std::memcpy(record, header, sizeof *header);
  return record;
}

void ParseEventHeaderFromData(const Json::Value& data, EventCommonHeader* header) {
  if (header == nullptr) return;
  evk::TextIfPresent(data, "Name", header->szName);
  evk::RealIfPresent(data, "PTS", header->PTS);
  evk::IntIfPresent(data, "EventID", header->nEventID);
  const Json::Value& utc = JsonMember(data, "UTC");
  if (Present(utc)) header->UTC = UtcSecondsToTimeEx(tamblix::LenientSeconds(utc));
  evk::UIntIfPresent(data, "UTCMS", header->UTC.millisecond);
}

namespace evk {

uint32_t UIntOrInt(const Json::Value& v) {
  if (v.type() == Json::uintValue) return tamblix::LenientUInt(v);
  return static_cast<uint32_t>(tamblix::LenientInt(v));
}

void CopyText(char* field, size_t size, const char* text) {
  if (field == nullptr || size == 0) return;
  std::memset(field, 0, size);
  if (text != nullptr) std::memcpy(field, text, strnlen(text, size - 1));
}

int IndexNoCase(const Json::Value& v, const char* const* names, int count) {
  std::string text = LenientText(v);
  for (int i = 0; i < count; ++i)
    if (strcasecmp(text.c_str(), names[i]) == 0) return i;
  return -1;
}

int ActionFromText(const Json::Value& v) {
  static const char* const kActions[] = {"Pulse", "Start", "Stop"};
  return IndexNoCase(v, kActions);
}

void ReadGroupKeys(const Json::Value& data, EventGroupInfo* group, bool ifPresent) {
  if (group == nullptr) return;
  const Json::Value& id = JsonMember(data, "GroupID");
  if (!ifPresent || Present(id)) group->nGroupID = UIntOrInt(id);
  const Json::Value& count = JsonMember(data, "CountInGroup");
  if (!ifPresent || Present(count)) group->nCountInGroup = static_cast<uint8_t>(Int(count));
  const Json::Value& index = JsonMember(data, "IndexInGroup");
  if (!ifPresent || Present(index)) group->nIndexInGroup = static_cast<uint8_t>(Int(index));
}

void ReadGroupKeysUnsigned(const Json::Value& data, EventGroupInfo* group) {
  if (group == nullptr) return;
  group->nGroupID = UInt(JsonMember(data, "GroupID"));
  group->nCountInGroup = static_cast<uint8_t>(UInt(JsonMember(data, "CountInGroup")));
  group->nIndexInGroup = static_cast<uint8_t>(UInt(JsonMember(data, "IndexInGroup")));
}

EventGroupInfo GroupFromKeys(const Json::Value& data) {
  EventGroupInfo group{};
  group.nGroupID = static_cast<uint32_t>(Int(JsonMember(data, "GroupID")));
  group.nCountInGroup = static_cast<uint8_t>(Int(JsonMember(data, "CountInGroup")));
  group.nIndexInGroup = static_cast<uint8_t>(Int(JsonMember(data, "IndexInGroup")));
  return group;
}

int32_t SourceIndexOf(const Json::Value& data) {
  const Json::Value& v = JsonMember(data, "SourceIndex");
  return Present(v) ? Int(v) : -1;
}

uint32_t EventCountOf(const Json::Value& data) {
  const Json::Value& v = JsonMember(data, "Count");
  return IsIntegral(v) ? UInt(v) : 0;
}

void CopyReplyImages(const EventTransferInfo* info, EventImageEntry (&entries)[kEventReplyImages],
                     int32_t* count) {
  if (info == nullptr || count == nullptr) return;
  int32_t n = std::max(0, std::min(info->nImageCount, kEventReplyImages));
  // The list is the reply's: nothing a Data parse put there stays past its count.
  std::memset(entries, 0, sizeof entries);
  std::memcpy(entries, info->stuImages, sizeof(EventImageEntry) * static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) entries[i].szPath[sizeof entries[i].szPath - 1] = '\0';
  *count = n;
}

void AllocReplyImages(const EventTransferInfo* info, EventImageEntry** entries, int32_t* count, bool noneGivesNull) {
  if (info == nullptr || entries == nullptr || count == nullptr) return;
  int32_t n = std::max(0, std::min(info->nImageCount, kEventReplyImages));
  if (n == 0 && noneGivesNull) {
    *entries = nullptr;
    *count = 0;
    return;
  }
  // No image still gets an (empty) block: a callback reads a null list as a
  // failed allocation, not as an event without images.
  *entries = tamblix::AllocRecords<EventImageEntry>(static_cast<size_t>(n));
  if (*entries == nullptr) {
    *count = 0;
    return;
  }
  std::memcpy(*entries, info->stuImages, sizeof(EventImageEntry) * static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) (*entries)[i].szPath[sizeof (*entries)[i].szPath - 1] = '\0';
  *count = n;
}

namespace {
int32_t Bounded(int32_t count, int32_t max) { return std::max(0, std::min(count, max)); }
}  // namespace

void ReleaseObjects(EventObject* objects, int32_t count, int32_t max) {
  if (objects == nullptr) return;
  for (int32_t k = 0, n = Bounded(count, max); k < n; ++k) ReleaseEventObject(&objects[k]);
}

void ReleaseObjectsSized(EventObjectSized* objects, int32_t count, int32_t max) {
  if (objects == nullptr) return;
  for (int32_t k = 0, n = Bounded(count, max); k < n; ++k) ReleaseEventObjectSized(&objects[k]);
}

void ReleaseObjectsEx(EventObjectEx* objects, int32_t count, int32_t max) {
  if (objects == nullptr) return;
  for (int32_t k = 0, n = Bounded(count, max); k < n; ++k) ReleaseEventObjectEx(&objects[k]);
}

}  // namespace evk
