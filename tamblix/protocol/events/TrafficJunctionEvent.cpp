/*
 * Turns the JSON of a junction event into a fixed record, and later frees what that record owns.
 * The main parser copies the reply's header, group and transfer data, then reads the JSON blocks
 * one after another, handing nested ones to shared helpers and the "Custom" block to its own
 * function. Most keys are written only when present, so the record has to start zeroed. The object
 * list is the one step that can stop the parse halfway. The release function undoes the
 * allocations, and the macros at the end tie it to event codes 23 and 360.
 */
#include "protocol/events/TrafficJunctionEvent.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Utils/HeapBlock.h"
#include "Utils/JsonString.h"
#include "Utils/Log.h"
#include "protocol/SmallEnums.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/EventRelease.h"
#include "protocol/events/TrafficEventKit.h"

using namespace evk;
using traffic_kit::ApplyTrafficCarPlate;
using tamblix::ElementAt;
using tamblix::ElementCount;

namespace {

// The position of a name is the colour number stored, so new names belong at the end.
const char* const kJunctionPlateColors[] = {"Unknown", "Other", "Blue",  "Yellow",      "White",
                                            "Black",   "Red",   "Green", "ShadowGreen", "YellowGreen"};
// The position of a name is its bit in dwBreakingRule and must match the TRAFFIC_BREAK values:
// "Overline" is at 6, giving 1 << 6 = 0x40. The spelling "U-Trun" is what the text is compared
// with, so correcting it would lose that rule.
const char* const kBreakingRules[] = {"RunRedLight", "WrongLane",   "Retrograde", "U-Trun",
                                      "TrafficJam",  "TrafficIdle", "Overline"};
const char* const kSexes[] = {"", "Male", "Female"};

// Casting a double outside the int64 range is undefined in C++, so NaN, infinities and anything
// from 9.2e18 up or -9.2e18 down become 0. The bounds sit just inside the true limit of about
// 9.223e18. Other values are cut toward zero: 12.9 gives 12 and -12.9 gives -12.
int64_t RealToInt64(double d) {
  if (!std::isfinite(d) || d <= -9.2e18 || d >= 9.2e18) return 0;
  return static_cast<int64_t>(d);
}

// Keeps the low eight bits only, so a value of 300 is stored as 44.
uint8_t Byte(const Json::Value& v) { return static_cast<uint8_t>(UInt(v)); }

}  // namespace

// The result is 1 on every path, a null target included, so it says nothing about what was found.
// The Cbir fields and nVehicleHeadDirection also live in this struct but are filled by
// ParseTrafficJunctionInfo, as their keys sit outside "Custom".
int ParseTrafficCustomInfo(const Json::Value& custom, TrafficCustomInfo* info) {
  if (info == nullptr) return 1;
  const Json::Value& weigh = JsonMember(custom, "WeighInfo");
  if (Present(weigh)) {
    // Once the block is present all three weights are assigned, so a key missing inside it still
    // replaces the former value.
    info->nRough = UInt(JsonMember(weigh, "Rough"));
    info->nTare = UInt(JsonMember(weigh, "Tare"));
    info->nNet = UInt(JsonMember(weigh, "Net"));
  }
  const Json::Value& radar = JsonMember(custom, "RadarFreeStream");
  if (Present(radar)) {
    // The time passes through a double, which holds whole numbers exactly only up to 2^53; larger
    // ones may lose their last digits.
    info->nABSTime = RealToInt64(Real(JsonMember(radar, "ABSTime")));
    info->nVehicleID = UInt(JsonMember(radar, "VehicleID"));
    info->nOBUMAC = UInt(JsonMember(radar, "OBUMAC"));
  }
  UIntIfPresent(custom, "AvailableSpaceNum", info->nAvailableSpaceNum);
  const Json::Value& temper = JsonMember(custom, "MeasureTemper");
  if (Present(temper)) {
    info->fLeftTemperature = static_cast<float>(Real(JsonMember(temper, "LeftTemperature")));
    info->fRightTemperature = static_cast<float>(Real(JsonMember(temper, "RightTemperature")));
    info->fHeadTemperature = static_cast<float>(Real(JsonMember(temper, "HeadTemperature")));
    static const char* const kUnits[] = {"Centigrade", "Fahrenheit"};
    const Json::Value& unit = JsonMember(temper, "TemperatureUnit");
    std::string text = tamblix::LenientText(unit);
    // The comparison is exact, case included: "Fahrenheit" gives 1 and "fahrenheit" gives -1. The
    // -1 is stored only when "MeasureTemper" itself is present.
    info->emTemperatureUnit = text == kUnits[0] ? 0 : text == kUnits[1] ? 1 : -1;
  }
  return 1;
}

// The pointers after the record may each be null, and a null one just skips its copy. The zeroed
// start matters because rule bits are ORed in and the name's last byte is never written. A result
// of 0 means a null record or a failed object list; in the second case earlier steps may already
// have allocated memory, so the record still has to go through ReleaseTrafficJunctionInfo.
int ParseTrafficJunctionInfo(const Json::Value& data, DEV_EVENT_TRAFFIC_JUNCTION_INFO* r, EventGroupInfo* group,
                             const EventCommonHeader* header, const EventTransferInfo* transfer,
                             const EventImageSize* resolution, const uint32_t* snapFlags, const EventAction* action) {
  if (r == nullptr) return 0;
  if (group != nullptr) ReadGroupKeys(data, group, true);
  if (header != nullptr) {
    r->nChannelID = header->nChannelID;
    // Copies 127 of the 128 bytes; the terminator is the zero already in the record.
    std::memcpy(r->szName, header->szName, sizeof r->szName - 1);
    r->PTS = header->PTS;
    r->UTC = header->UTC;
    r->nEventID = header->nEventID;
  }
  // Has to follow ReadGroupKeys, so that the record gets the updated keys. For a key the JSON
  // lacks, it gets the value the caller's group already held.
  if (group != nullptr) r->stuGroupInfo = *group;

  const Json::Value& light = JsonMember(data, "LightState");
  if (Present(light)) r->byLightState = static_cast<uint8_t>(Int(light));
  const Json::Value& object = JsonMember(data, "Object");
  if (Present(object)) ParseEventObject(object, &r->stuObject);
  IntIfPresent(data, "Lane", r->nLane);
  IntIfPresent(data, "Sequence", r->nSequence);
  IntIfPresent(data, "Speed", r->nSpeed);

  const Json::Value& breaking = JsonMember(data, "Breaking");
  if (Present(breaking)) {
    for (unsigned i = 0; i < ElementCount(breaking); ++i) {
      const Json::Value& rule = ElementAt(breaking, i);
      if (!Present(rule)) continue;
      char text[128] = {};
      tamblix::CutTextToAnsi(rule, 128, text, sizeof text);
      // Each element can add one bit and case is ignored: "RunRedLight" with "Overline" gives 0x01
      // | 0x40 = 0x41. An unknown name adds nothing.
      for (size_t bit = 0; bit < sizeof kBreakingRules / sizeof *kBreakingRules; ++bit)
        if (strcasecmp(text, kBreakingRules[bit]) == 0) r->dwBreakingRule |= 1u << bit;
    }
  }
  const Json::Value& redLight = JsonMember(data, "RedLightUTC");
  // Replaces the whole time, milliseconds included, so "RedLightUTCMS" has to be applied
  // afterwards.
  if (Present(redLight)) r->RedLightUTC = UtcSecondsToTimeEx(UInt(redLight));
  UIntIfPresent(data, "RedLightUTCMS", r->RedLightUTC.millisecond);
  const Json::Value& vehicle = JsonMember(data, "Vehicle");
  if (Present(vehicle)) ParseEventObject(vehicle, &r->stuVehicle);

  const Json::Value& car = JsonMember(data, "TrafficCar");
  if (Present(car)) {
    ParseTrafficCar(car, &r->stuTrafficCar);
    // Works on the parsed car together with both objects and the group, so it must stay below the
    // steps that fill them.
    ApplyTrafficCarPlate(car, r->stuTrafficCar, &r->stuObject, &r->stuVehicle, &r->stuGroupInfo, 32,
                         traffic_kit::PlateTypeCopy::Unchanged);
  }

  const Json::Value& plates = JsonMember(data, "PlateInfo");
  if (Present(plates)) {
    r->emFrontPlateColor = TextIndex(JsonMember(plates, "FrontPlateColor"), kJunctionPlateColors);
    r->emBackPlateColor = TextIndex(JsonMember(plates, "BackPlateColor"), kJunctionPlateColors);
    Text(plates, "FrontPlateNumber", r->szFrontPlateNumber);
    Text(plates, "BackPlateNumber", r->szBackPlateNumber);
  }
  const Json::Value& cards = JsonMember(data, "CardInfo");
  // A missing "CardInfo" enters this branch too, while a present value that is not an array skips
  // it and leaves the cards alone.
  if (cards.isArray() || !Present(cards)) {
    // Capped at the 16 slots of stuCards: 20 cards sent means the first 16 are kept.
    r->nCardNum = static_cast<int32_t>(std::min<unsigned>(16, ElementCount(cards)));
    for (int32_t i = 0; i < r->nCardNum; ++i)
      TextIfPresent(tamblix::JsonItem(cards, static_cast<unsigned>(i)), "CardNumber", r->stuCards[i].szCardNumber);
    r->RedLightUTC.millisecond = static_cast<int32_t>(UInt(JsonMember(data, "RedLightUTCMS")));
  }
  const Json::Value& direction = JsonMember(data, "JunctionDirection");
  if (Present(direction)) {
    static const char* const kDirections[] = {"Obverse", "Reverse"};
    // Table positions 0 and 1 become 1 and 2, which leaves 0 free for no direction.
    r->byDirection = static_cast<uint8_t>(IndexNoCase(direction, kDirections) + 1);
  }
  const Json::Value& strobe = JsonMember(data, "OpenStrobeState");
  if (Present(strobe)) ParseCloseAutoManual(strobe, &r->byOpenStrobeState);
  const Json::Value& vehicleDirection = JsonMember(data, "VehicleDirection");
  if (Present(vehicleDirection)) {
    static const char* const kEnds[] = {"Head", "Tail"};
    int end = IndexNoCase(vehicleDirection, kEnds);
    // A name outside the table leaves the field as it was.
    if (end >= 0) r->byVehicleDirection = static_cast<uint8_t>(end + 1);
  }
  const Json::Value& mainSeat = JsonMember(data, "MainSeat");
  if (Present(mainSeat)) ParseSafeBelt(mainSeat, &r->byMainSeatBelt);
  const Json::Value& slaveSeat = JsonMember(data, "SlaveSeat");
  if (Present(slaveSeat)) ParseSafeBelt(slaveSeat, &r->bySlaveSeatBelt);

  const Json::Value& comm = JsonMember(data, "CommInfo");
  if (Present(comm)) ParseTrafficCarInfo(comm, &r->stuCommInfo);
  const Json::Value& custom = JsonMember(data, "Custom");
  if (Present(custom)) ParseTrafficCustomInfo(custom, &r->stuCustomInfo);
  // Called even when "Custom" is absent, unlike the custom block just above.
  ParseGpsInfo(JsonMember(custom, "GPS"), &r->stuGPS);
  AllocEventFilePaths(&r->stuCommInfo, transfer);

  const Json::Value& trigger = JsonMember(data, "TriggerType");
  // A trigger sent as text or a fraction is ignored, not converted.
  if (IsIntegral(trigger)) r->nTriggerType = Int(trigger);
  r->byTextSource = Byte(JsonMember(data, "TextSource"));
  if (transfer != nullptr) {
    r->byRepeat = static_cast<uint8_t>(transfer->nRepeat);
    std::memcpy(r->szRecordFile, transfer->szRecordFile, sizeof r->szRecordFile);
    // The copy above takes a full 128 bytes, so the end is forced in case the source has no
    // terminator among them.
    r->szRecordFile[sizeof r->szRecordFile - 1] = '\0';
  }
  if (snapFlags != nullptr) r->dwSnapFlags = *snapFlags;
  if (resolution != nullptr) r->stuResolution = *resolution;
  if (action != nullptr) r->bEventAction = *action;

  const Json::Value& feature = JsonMember(data, "NonMotorFeature");
  if (Present(feature)) {
    // The flag lets a reader tell a block full of zeros from no block at all.
    r->bNonMotorFeature = 1;
    r->byBag = Byte(JsonMember(feature, "Bag"));
    r->byUmbrella = Byte(JsonMember(feature, "Umbrella"));
    r->byCarrierBag = Byte(JsonMember(feature, "CarrierBag"));
    r->byHat = Byte(JsonMember(feature, "Hat"));
    r->byHelmet = Byte(JsonMember(feature, "Helmet"));
    r->bySex = static_cast<uint8_t>(TextIndex(JsonMember(feature, "Sex"), kSexes));
    r->byAge = Byte(JsonMember(feature, "Age"));
    ParseRect(JsonMember(feature, "UpperBodyColor"), r->nUpperBodyColor);
    ParseRect(JsonMember(feature, "LowerBodyColor"), r->nLowerBodyColor);
    r->byUpClothes = Byte(JsonMember(feature, "UpClothes"));
    r->byDownClothes = Byte(JsonMember(feature, "DownClothes"));
  }
  const Json::Value& cbir = JsonMember(data, "CbirFeature");
  if (Present(cbir)) {
    r->stuCustomInfo.nCbirFeatureOffset = UInt(JsonMember(cbir, "Offset"));
    r->stuCustomInfo.nCbirFeatureLength = UInt(JsonMember(cbir, "Length"));
  }
  r->stuCustomInfo.nVehicleHeadDirection = UInt(JsonMember(data, "VehicleHeadDirection"));
  const Json::Value& nonMotor = JsonMember(data, "NonMotor");
  if (Present(nonMotor)) {
    r->bNonMotor = 1;
    ParseNonMotorObject(nonMotor, &r->stuNonMotor);
  }
  EventClassFromJson(JsonMember(data, "Class"), &r->emClass);
  if (r->emClass == 0) r->emClass = 6;
  const Json::Value& scene = JsonMember(data, "SceneImage");
  if (Present(scene)) {
    r->bSceneImage = 1;
    ParseImageInfo(scene, &r->stuSceneImage);
  }
  const Json::Value& objects = JsonMember(data, "Objects");
  // An empty array allocates nothing, leaving the null pointer and zero count of the fresh record.
  if (objects.isArray() && objects.size() > 0) {
    r->pstObjects = AllocList<EventObject>(objects, kJunctionObjectLimit, &r->nObjectNum);
    if (r->pstObjects == nullptr) {
      LogSetSource("ReqRealPicture_EventParser", __LINE__, 0);
      LogPrintf("Failed to malloc memory for pstInfo->pstObjects, size:%u", objects.size() * 684u);
      return 0;
    }
    // Runs to the stored count, not the array size, since the list is capped at
    // kJunctionObjectLimit.
    for (int32_t i = 0; i < r->nObjectNum; ++i) ParseEventObject(tamblix::JsonItem(objects, static_cast<unsigned>(i)), &r->pstObjects[i]);
  }
  // A value outside 0 to 3 falls back to 0, so 7 is stored as 0.
  r->emVehiclePosture = ReadIntInRange(JsonMember(data, "VehiclePosture"), 0, 3, 0);
  r->nVehicleSignConfidence = UInt(JsonMember(data, "VehicleSignConfidence"));
  r->nCategoryConfidence = UInt(JsonMember(data, "CategoryConfidence"));
  r->emCarDrivingDirection = ReadIntInRange(JsonMember(data, "CarDrivingDirection"), 0, 2, 0);
  if (transfer != nullptr) CopyReplyImages(transfer, r->stuImageInfo, &r->nImageInfoNum);
  Text(data, "SerialNo", r->szSerialNo);
  return 1;
}

// The objects' own memory is released before the array that holds them, because the walk needs
// both the array and its count. Pointer and count are then cleared, so a repeated call finds no
// list to walk. A null record is accepted.
void ReleaseTrafficJunctionInfo(DEV_EVENT_TRAFFIC_JUNCTION_INFO* r) {
  if (r == nullptr) return;
  ReleaseTrafficCar(&r->stuTrafficCar);
  ReleaseTrafficCommInfo(&r->stuCommInfo);
  ReleaseEventObject(&r->stuObject);
  ReleaseEventObject(&r->stuVehicle);
  ReleaseObjects(r->pstObjects, r->nObjectNum, static_cast<int32_t>(kJunctionObjectLimit));
  tamblix::FreeAndClear(r->pstObjects);
  r->nObjectNum = 0;
}

namespace {
// The junction record sits behind the weight block, so its address differs from the outer record's
// and the release needs this step in between.
void ReleaseCarWeight(DEV_EVENT_VNQ_TRAFFIC_CAR_WEIGHT_INFO* r) { ReleaseTrafficJunctionInfo(&r->stuJunction); }
}  // namespace

TAMBLIX_EVENT_RELEASE(TrafficJunction, 23, DEV_EVENT_TRAFFIC_JUNCTION_INFO, ReleaseTrafficJunctionInfo);
TAMBLIX_EVENT_RELEASE(CarWeight, 360, DEV_EVENT_VNQ_TRAFFIC_CAR_WEIGHT_INFO, ReleaseCarWeight);
