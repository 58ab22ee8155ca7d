#include "protocol/events/VehicleSceneEvents.h"

#include <cstring>

#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"
#include "protocol/events/TrafficEventKit.h"

using namespace evk;
using namespace traffic_kit;
using tamblix::ElementAt;
using tamblix::ElementCount;

namespace {

const char* const kThirtyColors[] = {
    "",       "White",      "Orange", "Pink",       "Black",          "Red",        "Yellow",      "Gray",
    "Blue",   "Green",      "Purple", "Brown",      "Silver",         "Darkviolet", "Maroon",      "Dimgray",
    "Whitesmoke", "Darkorange", "Mistyrose", "Tomato", "Olive",       "Gold",       "Darkolivegreen",
    "Chartreuse", "Greenyellow", "Forestgreen", "Seagreen", "Deepskyblue", "Cyan", "Other"};
const char* const kEmotions[] = {"",        "Normal", "Smile", "Anger", "Sadness",  "Disgust", "Fear",
                                 "Surprise", "Neutral", "Laugh", "Happy", "Confused", "Scream", "Calmness"};
const char* const kSexes[] = {"", "Male", "Female"};
const char* const kVehicleCategories[] = {
    "",           "Unknown",        "Motor",           "Bus",
    "UnlicensedMotor", "LargeCar",  "MicroCar",        "EmbassyCar",
    "MarginalCar", "AreaoutCar",    "ForeignCar",      "FarmTransmitCar",
    "Tractor",    "Trailer",        "CoachCar",        "TrialCar",
    "TemporaryEntryCar", "TemporaryEntryMotorcycle", "TemporarySteerCar", "LargeTruck",
    "MidTruck",   "MicroTruck",     "Microbus",        "SaloonCar",
    "Carriage",   "MiniCarriage",   "SUV-MPV",         "SUV",
    "MPV",        "PassengerCar",   "MotorBus",        "MidPassengerCar",
    "MiniBus",    "Pickup",         "OilTankTruck",    "TankCar",
    "SlotTankCar", "DregsCar",      "ConcreteMixerTruck", "Taxi",
    "Police",     "Ambulance",      "General",         "WateringCar",
    "FireEngine", "MachineshopTruck", "PowerLotVehicle", "SuctionSewageTruck",
    "NormalTankTrunk", "SchoolBus", "Excavator",       "Bulldozer",
    "Crane",      "PumpTruck"};
static_assert(sizeof kVehicleCategories / sizeof *kVehicleCategories == 54, "vehicle categories");
static_assert(sizeof kThirtyColors / sizeof *kThirtyColors == 30, "colours");

template <typename T, size_t N>
void IndexIfPresent(const Json::Value& data, const char* name, T& field, const char* const (&table)[N]) {
  const Json::Value& v = JsonMember(data, name);
  if (Present(v)) field = static_cast<T>(TextIndex(v, table));
}

// Header form B from the common fields and the action.
template <typename R>
void HeadB(R* r, const EventCommonHeader* header, const EventAction* action) {
  CopyHeadB(header, action, r);
}

// The region as points of exactly two numbers each, every element counted.
void RegionPairs(const Json::Value& data, Point16* points, int32_t max, int32_t* count) {
  const Json::Value& region = JsonMember(data, "DetectRegion");
  *count = static_cast<int32_t>(tamblix::ClampCount(ElementCount(region), static_cast<uint32_t>(max)));
  for (int32_t i = 0; i < *count; ++i) ParsePoint16(ElementAt(region, static_cast<unsigned>(i)), &points[i]);
}

// The parts of the congestion and vehicle-limit records up to the preset name.
template <typename R>
void LimitHead(const Json::Value& data, R* r, EventGroupInfo* group, const EventCommonHeader* header,
               const EventAction* action) {
  CopyHeadB(header, action, r);
  if (group != nullptr) {
    ReadGroupKeysUnsigned(data, group);
    r->stuGroupInfo = *group;
  }
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  r->nPresetID = UInt(JsonMember(data, "PresetID"));
  Text(data, "PresetName", r->szPresetName);
}

}  // namespace

bool ParseNonMotorDetectInfo(const Json::Value& data, DEV_EVENT_NON_MOTOR_DETECT_INFO* r, EventGroupInfo*,
                             const EventCommonHeader* header, const EventTransferInfo*,
                             const EventImageSize* resolution, const uint32_t* snapFlags, EventAction) {
  if (r == nullptr) return false;
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    r->nEventID = header->nEventID;
    CopyName(r->szName, header);
    r->PTS = header->PTS;
    r->UTC = header->UTC;
  }
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  if (snapFlags != nullptr) r->dwSnapFlags = *snapFlags;
  if (resolution != nullptr) r->stuResolution = *resolution;
  const Json::Value& image = JsonMember(data, "Image");
  if (Present(image)) {
    IntIfPresent(image, "Offset", r->nImageOffset);
    IntIfPresent(image, "Length", r->nImageLength);
  }
  IntIfPresent(data, "NumOfCycling", r->nNumOfCycling);
  IndexIfPresent(data, "NonMotorColor", r->emNonMotorColor, kThirtyColors);
  IndexIfPresent(data, "Sex", r->emSex, kSexes);
  IntIfPresent(data, "Age", r->nAge);
  IntIfPresent(data, "Helmet", r->nHelmet);
  IntIfPresent(data, "Call", r->nCall);
  IntIfPresent(data, "Hat", r->nHat);
  IntIfPresent(data, "Bag", r->nBag);
  IntIfPresent(data, "CarrierBag", r->nCarrierBag);
  IntIfPresent(data, "Umbrella", r->nUmbrella);
  IntIfPresent(data, "Glasses", r->nGlasses);
  static const char* const kMasks[] = {"", "Unwear", "Wear"};
  IndexIfPresent(data, "Mask", r->emMask, kMasks);
  IndexIfPresent(data, "Emotion", r->emEmotion, kEmotions);
  IntIfPresent(data, "UpClothes", r->nUpClothes);
  IntIfPresent(data, "DownClothes", r->nDownClothes);
  IndexIfPresent(data, "UpperBodyColor", r->emUpperBodyColor, kThirtyColors);
  IndexIfPresent(data, "LowerBodyColor", r->emLowerBodyColor, kThirtyColors);
  static const char* const kCategories[] = {"", "Tricycle", "Motorcycle"};
  IndexIfPresent(data, "Category", r->emCategory, kCategories);
  return true;
}

bool ParseTramCarSectionsDetectionInfo(const Json::Value& data, DEV_EVENT_TRAM_CAR_SECTIONS_DETECTION_INFO* r,
                                       EventGroupInfo*, const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  HeadB(r, header, action);
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  r->nSequence = Int(JsonMember(data, "Sequence"));
  r->nCarSections = UInt(JsonMember(data, "CarSections"));
  ParseImageSegment(JsonMember(data, "SceneImage"), &r->stuSceneImage.stuImage);
  return true;
}

bool ParseManCarCoexistenceInfo(const Json::Value& data, DEV_EVENT_MAN_CAR_COEXISTENCE_INFO* r, EventGroupInfo*,
                                const EventCommonHeader* header, const EventAction* action,
                                const uint32_t* snapFlags) {
  if (r == nullptr) return false;
  HeadB(r, header, action);
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  r->nSequence = UInt(JsonMember(data, "Sequence"));
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  if (snapFlags != nullptr) r->dwSnapFlags = *snapFlags;
  ParseImageSegmentOpt(JsonMember(data, "SceneImage"), &r->stuSceneImage.stuImage);
  return true;
}

bool ParseCongestionDetectionInfo(const Json::Value& data, DEV_EVENT_CONGESTION_DETECTION_INFO* r,
                                  EventGroupInfo* group, const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  LimitHead(data, r, group, header, action);
  r->nAlarmMask = UInt(JsonMember(data, "AlarmMask"));
  r->nVehicleQuantity = UInt(JsonMember(data, "VehicleQuantity"));
  r->nQueueLength = UInt(JsonMember(data, "QueueLength"));
  RegionPairs(data, r->stuDetectRegion, 32, &r->nDetectRegionNum);
  return true;
}

bool ParseVehicleLimitDetectionInfo(const Json::Value& data, DEV_EVENT_VEHICLE_LIMIT_DETECTION_INFO* r,
                                    EventGroupInfo* group, const EventCommonHeader* header,
                                    const EventAction* action) {
  if (r == nullptr) return false;
  LimitHead(data, r, group, header, action);
  r->nVehicleQuantity = UInt(JsonMember(data, "VehicleQuantity"));
  RegionPairs(data, r->stuDetectRegion, 32, &r->nDetectRegionNum);
  r->emSpaceType = ReadIntInRange(JsonMember(data, "SpaceType"), 0, 5, -1);
  const Json::Value& updates = JsonMember(data, "UpdateInfo");
  if (!Present(updates)) return true;
  r->nUpdateNum = static_cast<int32_t>(tamblix::ClampCount(ElementCount(updates), 20));
  for (int32_t i = 0; i < r->nUpdateNum; ++i) {
    const Json::Value& e = ElementAt(updates, static_cast<unsigned>(i));
    VehicleLimitUpdate& u = r->stuUpdates[i];
    u.emType = ReadIntInRange(JsonMember(e, "Type"), 0, 2, -1);
    Text(e, "Name", u.szName);
    u.emBeforeUpdateType = ReadIntInRange(JsonMember(e, "BeforeUpdateType"), 0, 5, -1);
    u.emAfterUpdateType = ReadIntInRange(JsonMember(e, "AfterUpdateType"), 0, 5, -1);
  }
  return true;
}

void ParseAirportVehicle(AirportVehicle* r, const Json::Value& vehicle) {
  if (r == nullptr) return;
  static const char* const kTypes[] = {"", "Tanker", "ConveyorCar", "TrailerCar"};
  static const char* const kActions[] = {"",          "EnterRegion", "LeaveRegion", "StartWork",
                                         "OverWork",  "StartRefuel", "OverRefuel"};
  r->nObjectID = UInt(JsonMember(vehicle, "ObjectID"));
  r->emVehicleType = TextIndex(JsonMember(vehicle, "VehicleType"), kTypes);
  ParseBoundingBox(JsonMember(vehicle, "Rect"), &r->stuRect);
  r->emAction = TextIndex(JsonMember(vehicle, "Action"), kActions);
}

bool ParseAirportVehicleDetectInfo(const Json::Value& data, DEV_EVENT_AIRPORT_VEHICLE_DETECT_INFO* r,
                                   EventGroupInfo*, const EventCommonHeader* header, const EventAction* action) {
  if (r == nullptr) return false;
  HeadB(r, header, action);
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  r->nSequence = UInt(JsonMember(data, "Sequence"));
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  ParseShortPointList(JsonMember(data, "DetectRegion"), 20, r->stuDetectRegion, &r->nDetectRegionNum);
  ParseImageInfo(JsonMember(data, "SceneImage"), &r->stuSceneImage.stuImage);
  const Json::Value& vehicles = JsonMember(data, "VehicleObject");
  r->nVehicleNum = static_cast<int32_t>(tamblix::ClampCount(ElementCount(vehicles), 16));
  for (int32_t i = 0; i < r->nVehicleNum; ++i)
    ParseAirportVehicle(&r->stuVehicles[i], ElementAt(vehicles, static_cast<unsigned>(i)));
  return true;
}

bool ParseParkingLotStatusDetectionInfo(const Json::Value& data, DEV_EVENT_PARKING_LOT_STATUS_DETECTION_INFO* r,
                                        EventGroupInfo*, const EventCommonHeader* header,
                                        const EventAction* action) {
  if (r == nullptr) return false;
  CopyHeadB(header, action, r);
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  r->nSequence = UInt(JsonMember(data, "Sequence"));
  const Json::Value& statuses = JsonMember(data, "ParkingStatus");
  r->nParkingStatusNum = static_cast<int32_t>(tamblix::ClampCount(ElementCount(statuses), 100));
  for (int32_t i = 0; i < r->nParkingStatusNum; ++i) {
    const Json::Value& e = ElementAt(statuses, static_cast<unsigned>(i));
    ParkingStatusEntry& s = r->stuParkingStatus[i];
    Text(e, "Name", s.szName);
    s.nID = Int(JsonMember(e, "ID"));
    s.nParkedNumber = UInt(JsonMember(e, "ParkedNumber"));
    s.emChangeStatus = ReadIntInRange(JsonMember(e, "ChangeStatus"), 0, 2, -1);
  }
  ParseImageInfo(JsonMember(data, "SceneImage"), &r->stuSceneImage.stuImage);
  return true;
}

void ParseGasStationVehicle(const Json::Value& v, GasStationVehicle* r) {
  if (r == nullptr) return;
  static const char* const kActions[] = {"", "Appear", "Disappear", "Stay"};
  r->emAction = TextIndex(JsonMember(v, "Action"), kActions);
  r->nObjectID = UInt(JsonMember(v, "ObjectID"));
  const Json::Value& image = JsonMember(v, "Image");
  r->nImageOffset = UInt(JsonMember(image, "Offset"));
  r->nImageLength = UInt(JsonMember(image, "Length"));
  ParseRect(JsonMember(v, "MainColor"), r->nMainColor);
  r->emCategory = TextIndex(JsonMember(v, "Category"), kVehicleCategories);
  r->nFrameSequence = UInt(JsonMember(v, "FrameSequence"));
  r->nCarLogoIndex = UInt(JsonMember(v, "CarLogoIndex"));
  r->nSubBrand = UInt(JsonMember(v, "SubBrand"));
  r->nBrandYear = UInt(JsonMember(v, "BrandYear"));
  r->nConfidence = UInt(JsonMember(v, "Confidence"));
  ParseBoundingBox(JsonMember(v, "BoundingBox"), &r->stuBoundingBox);
  Text(v, "Text", r->szText);
  r->nSpeed = UInt(JsonMember(v, "Speed"));
  r->nDirection = Int(JsonMember(v, "Direction"));
  Text(v, "RegionName", r->szRegionName);
}

void ParseCarCandidate(const Json::Value& candidate, CarCandidate* r) {
  if (r == nullptr) return;
  const Json::Value& v = JsonMember(candidate, "Vehicle");
  r->nUID = UInt(JsonMember(v, "UID"));
  Text(v, "GroupID", r->szGroupID);
  Text(v, "GroupName", r->szGroupName);
  Text(v, "PlateNumber", r->szPlateNumber);
  Text(v, "PlateCountry", r->szPlateCountry);
  r->nPlateType = UInt(JsonMember(v, "PlateType"));
  r->nType = UInt(JsonMember(v, "Type"));
  r->nBrand = UInt(JsonMember(v, "Brand"));
  r->nSerie = UInt(JsonMember(v, "Serie"));
  r->nCarSeriesModelYearIndex = UInt(JsonMember(v, "CarSeriesModelYearIndex"));
  ParseRect(JsonMember(v, "VehicleColor"), r->nVehicleColor);
  ParseRect(JsonMember(v, "PlateColor"), r->nPlateColor);
  Text(v, "Name", r->szName);
  // A text outside these tables reads 3 ("other"), not 0.
  static const char* const kSexes3[] = {"Unknown", "Male", "Female"};
  static const char* const kCertificates[] = {"Unknown", "IC", "Passport"};
  auto index3 = [](const Json::Value& value, const char* const* table) {
    std::string text = tamblix::LenientText(value);
    for (int32_t i = 0; i < 3; ++i)
      if (text == table[i]) return i;
    return 3;
  };
  r->emSex = index3(JsonMember(v, "Sex"), kSexes3);
  r->emCertificateType = index3(JsonMember(v, "CertificateType"), kCertificates);
  Text(v, "ID", r->szID);
  Text(v, "Country", r->szCountry);
  Text(v, "Province", r->szProvince);
  Text(v, "City", r->szCity);
  Text(v, "HomeAddress", r->szHomeAddress);
  Text(v, "Email", r->szEmail);
  Text(v, "PhoneNo", r->szPhoneNo);
  static const char* const kAttributes[] = {"", "Country", "Brand", "Type", "VehicleColor", "PlateColor"};
  const Json::Value& different = JsonMember(candidate, "DifferentAttributres");
  r->nDifferentAttributeNum = static_cast<int32_t>(tamblix::ClampCount(ElementCount(different), 16));
  for (int32_t i = 0; i < r->nDifferentAttributeNum; ++i)
    r->emDifferentAttributes[i] = TextIndex(ElementAt(different, static_cast<unsigned>(i)), kAttributes);
}

bool ParseGasStationVehicleDetectionInfo(const Json::Value& data, DEV_EVENT_GAS_STATION_VEHICLE_DETECTION_INFO* r,
                                         EventGroupInfo*, const EventCommonHeader* header,
                                         const EventAction* action) {
  if (r == nullptr) return false;
  HeadB(r, header, action);
  r->nRuleID = UInt(JsonMember(data, "RuleID"));
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  const Json::Value& vehicle = JsonMember(data, "Vehicle");
  if (Present(vehicle)) ParseGasStationVehicle(vehicle, &r->stuVehicle);
  const Json::Value& plate = JsonMember(data, "Plate");
  if (Present(plate)) ParsePlateObject(plate, &r->stuPlate.stuPlate);
  const Json::Value& global = JsonMember(data, "IsGlobalScene");
  if (Present(global)) {
    r->bIsGlobalScene = tamblix::JsonBool01(global);
    if (r->bIsGlobalScene != 0) {
      const Json::Value& scene = JsonMember(data, "GlobalScene");
      r->nGlobalSceneOffset = UInt(JsonMember(scene, "Offset"));
      r->nGlobalSceneLength = UInt(JsonMember(scene, "Length"));
    }
  }
  const Json::Value& candidates = JsonMember(data, "CarCandidate");
  r->nCarCandidateNum = static_cast<int32_t>(tamblix::ClampCount(ElementCount(candidates), 50));
  for (int32_t i = 0; i < r->nCarCandidateNum; ++i)
    ParseCarCandidate(ElementAt(candidates, static_cast<unsigned>(i)), &r->stuCarCandidates[i]);
  const Json::Value& fuel = JsonMember(data, "FuelDispenser");
  if (Present(fuel)) {
    r->nFuelingStartTime = UInt(JsonMember(fuel, "FuelingStartTime"));
    r->nFuelingEndTime = UInt(JsonMember(fuel, "FuelingEndTime"));
    r->nMoney = UInt(JsonMember(fuel, "Money"));
    r->nLitre = UInt(JsonMember(fuel, "Litre"));
    Text(fuel, "OilType", r->szOilType);
  }
  CarIfPresent(data, &r->stuTrafficCar);
  return true;
}

namespace {
void ReleaseGasStation(DEV_EVENT_GAS_STATION_VEHICLE_DETECTION_INFO* r) { ReleaseTrafficCar(&r->stuTrafficCar); }
}  // namespace

TAMBLIX_EVENT_RELEASE(GasStationVehicle, 643, DEV_EVENT_GAS_STATION_VEHICLE_DETECTION_INFO, ReleaseGasStation);
