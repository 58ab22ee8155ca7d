/*
 * Turns the "CommInfo" JSON of a traffic event into a TrafficCommInfo record and later frees the
 * heap blocks that the record owns. ParseTrafficCarInfo reads the clock state, the place names and
 * the drivers, then hands the rest to ParseAfterDrivers, which fills the fixed arrays and optional
 * groups, including the electronic tag. AllocEventFilePaths separately adds copies of the reply's
 * paths. Those paths and the driver array are the blocks that ReleaseTrafficCommInfo gives back.
 * Most fields are written only when their key is present, so the zeroed state of an incoming
 * record serves as the default.
 */
#include "protocol/events/TrafficCommInfo.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

#include "Utils/HeapBlock.h"
#include "Utils/JsonString.h"
#include "Utils/Log.h"
#include "protocol/SmallEnums.h"
#include "protocol/events/EventParseKit.h"
#include "protocol/events/ReqRealPicture.h"

using namespace evk;
using tamblix::ElementCount;
using tamblix::JsonItem;

namespace {

// The position of a name in these tables is the number stored in the record, so reordering or
// inserting names changes the output: "Truck1" is 2 and "Truck5" is 10.
const char* const kTollStation[] = {"Unknown", "PassengerCar1", "Truck1", "PassengerCar2", "Truck2", "PassengerCar3",
                                    "Truck3",  "PassengerCar4", "Truck4", "PassengerCar5", "Truck5"};
// Index 0 is not a vehicle name here, so real names start at 1: "TankCar" is 1 and "PumpTruck" is
// 19.
const char* const kByFunction[] = {"",
                                   "TankCar",
                                   "SlotTankCar",
                                   "DregsCar",
                                   "ConcreteMixerTruck",
                                   "Taxi",
                                   "Police",
                                   "Ambulance",
                                   "General",
                                   "WateringCar",
                                   "FireEngine",
                                   "MachineshopTruck",
                                   "PowerLotVehicle",
                                   "SuctionSewageTruck",
                                   "NormalTankTrunk",
                                   "SchoolBus",
                                   "Excavator",
                                   "Bulldozer",
                                   "Crane",
                                   "PumpTruck"};
// Numbered like the table above, from "Motor" 1 to "OilTankTruck" 33. The numbers of the tables
// are independent of each other: "Trailer" is 12 here and 6 in kOverseas.
const char* const kStandard[] = {"",
                                 "Motor",
                                 "Bus",
                                 "UnlicensedMotor",
                                 "LargeCar",
                                 "MicroCar",
                                 "EmbassyCar",
                                 "MarginalCar",
                                 "AreaoutCar",
                                 "ForeignCar",
                                 "FarmTransmitCar",
                                 "Tractor",
                                 "Trailer",
                                 "CoachCar",
                                 "TrialCar",
                                 "TemporaryEntryCar",
                                 "TemporaryEntryMotorcycle",
                                 "TemporarySteerCar",
                                 "LargeTruck",
                                 "MidTruck",
                                 "MicroTruck",
                                 "Microbus",
                                 "SaloonCar",
                                 "Carriage",
                                 "MiniCarriage",
                                 "SUV-MPV",
                                 "SUV",
                                 "MPV",
                                 "PassengerCar",
                                 "MotorBus",
                                 "MidPassengerCar",
                                 "MiniBus",
                                 "Pickup",
                                 "OilTankTruck"};
const char* const kOverseas[] = {"",
                                 "Motorcycle",
                                 "LightGoodsVehicle",
                                 "CompanyVehicle",
                                 "PrivateVehicle",
                                 "Taxi",
                                 "Trailer",
                                 "EngineeringPlantVehicle",
                                 "VeryHeavyGoodsVehicle",
                                 "HeavyGoodsVehicle",
                                 "PublicBus",
                                 "PrivateBus",
                                 "SpecialVehicle"};
const char* const kAttachments[] = {"Unknown", "Furniture", "Pendant", "TissueBox", "Danger", "PerfumeBox"};
// The spelling "Unknow" is part of the text that is compared, in this table and the next two, so
// it has to stay as it is.
const char* const kSafeBelt[] = {"Unknow", "WithSafeBelt", "WithoutSafeBelt"};
const char* const kSunShade[] = {"Unknow", "WithSunShade", "WithoutSunShade"};
const char* const kCallingType[] = {"Unknow", "CallByEar", "CallHandHold"};
// This table and kSeatTypes have no entry for an unknown value. Their users add 1 to the index,
// which leaves 0 free: "Successful" has index 1 and is stored as 2.
const char* const kNtpStates[] = {"Disable", "Successful", "Failed"};
const char* const kSeatTypes[] = {"Main", "Slave"};

// Scales an integer count of thousandths: 1250 becomes 1.25, and with isSigned -5500 becomes -5.5.
// A double holds each 32-bit integer exactly, so precision is lost only in the division and in
// narrowing to float.
float Thousandths(const Json::Value& v, bool isSigned) {
  return static_cast<float>((isSigned ? static_cast<double>(Int(v)) : static_cast<double>(UInt(v))) / 1000.0);
}

// Marks the seat valid even if the element has no readable member, so in a zeroed record valid
// tells a stored seat from an unused slot.
void ParseSeat(const Json::Value& e, SeatInfo* seat) {
  seat->valid = 1;
  const Json::Value& type = JsonMember(e, "Type");
  if (Present(type)) seat->type = IndexNoCase(type, kSeatTypes) + 1;
  const Json::Value& status = JsonMember(e, "Status");
  // Both flags are cleared only when a status array is present; without one they keep their
  // earlier values. An empty array therefore means neither smoking nor calling.
  if (status.isArray()) {
    seat->smoking = 0;
    seat->calling = 0;
    std::memset(seat->reserved1, 0, sizeof seat->reserved1);
    // At most 16 entries are looked at. Letter case is ignored and other words are skipped, so
    // "smoking" followed by "Calling" sets both flags.
    for (unsigned i = 0; i < std::min(16u, status.size()); ++i) {
      std::string s = tamblix::LenientText(tamblix::JsonItem(status, i));
      if (strcasecmp(s.c_str(), "Smoking") == 0)
        seat->smoking = 1;
      else if (strcasecmp(s.c_str(), "Calling") == 0)
        seat->calling = 1;
    }
  }
  if (Has(e, "SunShade")) seat->sunShade = TextIndex(JsonMember(e, "SunShade"), kSunShade);
  if (Has(e, "SafeBelt")) seat->safeBelt = TextIndex(JsonMember(e, "SafeBelt"), kSafeBelt);
  if (Has(e, "CallingType")) seat->callingType = TextIndex(JsonMember(e, "CallingType"), kCallingType);
  UIntIfPresent(e, "SafeBeltConf", seat->safeBeltConf);
  UIntIfPresent(e, "PhoneConf", seat->phoneConf);
  UIntIfPresent(e, "SmokeConf", seat->smokeConf);
}

// A box from an array of at least four members (the box stays otherwise).
void BoxOfFour(const Json::Value& v, Rect* box) {
  if (!v.isArray() || v.size() < 4) return;
  // Only the first four members are used; longer arrays are accepted and the rest is ignored.
  for (unsigned i = 0; i < 4; ++i) box->v[i] = Int(tamblix::JsonItem(v, i));
}

// The order offset, length, index is the one that the binarizedPlate and vehicleBody arrays are
// documented with, and also the member order of OriginalPicture. A missing member is not skipped:
// each of the three slots is written.
void ThreeUInts(const Json::Value& obj, uint32_t* out) {
  out[0] = UInt(JsonMember(obj, "Offset"));
  out[1] = UInt(JsonMember(obj, "Length"));
  out[2] = UInt(JsonMember(obj, "IndexInData"));
}

void ParseExtraPlate(const Json::Value& e, ExtraPlateInfo* plate) {
  const Json::Value& image = JsonMember(e, "Image");
  plate->imageOffset = UInt(JsonMember(image, "Offset"));
  plate->imageLength = UInt(JsonMember(image, "Length"));
  Text(e, "Text", plate->text);
  // The local starts at 0, so the stored category is defined even if ParsePlateType leaves it
  // alone. The colour below is handled the same way.
  int category = 0;
  ParsePlateType(JsonMember(e, "Category"), &category);
  plate->category = category;
  int color = 0;
  ParsePlateColor(JsonMember(e, "Color"), &color);
  plate->color = color;
  const Json::Value& area = JsonMember(e, "Area");
  if (tamblix::IsArrayOf(area, 4))
    for (unsigned i = 0; i < 4; ++i) plate->area[i] = UInt(tamblix::JsonItem(area, i));
}

// The part of "CommInfo" after the drivers.
void ParseAfterDrivers(const Json::Value& c, TrafficCommInfo* info) {
  const Json::Value& seats = JsonMember(c, "Seat");
  // Seats have no count field in the record; the valid flag set by ParseSeat marks the ones in
  // use.
  if (seats.isArray())
    for (unsigned k = 0; k < std::min<unsigned>(kCommInfoSeats, seats.size()); ++k) ParseSeat(seats[k], &info->seats[k]);

  const Json::Value& inspections = JsonMember(c, "AnnualInspection");
  if (inspections.isArray()) {
    info->annualInspectionCount = static_cast<int32_t>(std::min<unsigned>(kCommInfoInspections, inspections.size()));
    // BoxOfFour leaves a box untouched when its element has fewer than four members, so the
    // clearing makes such a box all zero instead of keeping old numbers.
    std::memset(info->annualInspections, 0, sizeof info->annualInspections);
    for (int32_t i = 0; i < info->annualInspectionCount; ++i)
      BoxOfFour(tamblix::JsonItem(inspections, static_cast<unsigned>(i)), &info->annualInspections[i]);
  }
  const Json::Value& attachments = JsonMember(c, "Attachment");
  if (attachments.isArray()) {
    info->attachmentCount = static_cast<int32_t>(std::min<unsigned>(kCommInfoAttachments, attachments.size()));
    for (int32_t i = 0; i < info->attachmentCount; ++i) {
      const Json::Value& e = tamblix::JsonItem(attachments, static_cast<unsigned>(i));
      // The elements are updated in place without clearing first, so a malformed "Rect" keeps the
      // rectangle that the record already had.
      AttachmentInfo& a = info->attachments[i];
      a.type = TextIndex(JsonMember(e, "Type"), kAttachments);
      BoxOfFour(JsonMember(e, "Rect"), &a.rect);
      a.conf = UInt(JsonMember(e, "Conf"));
    }
  }
  UIntIfPresent(c, "PlateRecogniseConf", info->plateRecogniseConf);
  UIntIfPresent(c, "VecPostureConf", info->vecPostureConf);
  UIntIfPresent(c, "VecColorConf", info->vecColorConf);
  UIntIfPresent(c, "SpecialVehConf", info->specialVehConf);
  UIntIfPresent(c, "IsLargeAngle", info->isLargeAngle);
  UIntIfPresent(c, "IsRelatedPlate", info->isRelatedPlate);
  UIntIfPresent(c, "DetectConf", info->detectConf);
  UIntIfPresent(c, "Clarity", info->clarity);
  UIntIfPresent(c, "CompleteScore", info->completeScore);
  UIntIfPresent(c, "QeScore", info->qeScore);

  const Json::Value& exhaust = JsonMember(c, "ExhaustPara");
  // The group is taken as a whole: once "ExhaustPara" is present, each member below is written,
  // whether or not its key exists.
  if (Present(exhaust)) {
    info->hc = Thousandths(JsonMember(exhaust, "HC"), false);
    info->no = Thousandths(JsonMember(exhaust, "NO"), false);
    info->co = Thousandths(JsonMember(exhaust, "CO"), false);
    info->co2 = Thousandths(JsonMember(exhaust, "CO2"), false);
    info->lightObscuration = Thousandths(JsonMember(exhaust, "LightObscuration"), false);
    // Temperature and acceleration are the two values read as signed, as both can fall below zero.
    // Humidity and wind direction are stored as plain integers without the division by 1000.
    info->temperature = Thousandths(JsonMember(exhaust, "Temperature"), true);
    info->humidity = UInt(JsonMember(exhaust, "Humidity"));
    info->pressure = Thousandths(JsonMember(exhaust, "Pressure"), false);
    info->windForce = Thousandths(JsonMember(exhaust, "Wind_force"), false);
    info->windDirection = UInt(JsonMember(exhaust, "Wind_direction"));
    info->roadGradient = Thousandths(JsonMember(exhaust, "Road_gradient"), false);
    info->acceleration = Thousandths(JsonMember(exhaust, "Acceleration"), true);
  }
  const Json::Value& pictures = JsonMember(c, "OriginalPictures");
  // An empty array is treated like a missing one and leaves the count alone, unlike the other
  // lists here, where an empty array stores 0.
  if (pictures.isArray() && pictures.size() > 0) {
    info->originalPictureCount = static_cast<int32_t>(std::min<unsigned>(kCommInfoPictures, pictures.size()));
    for (int32_t i = 0; i < info->originalPictureCount; ++i)
      ThreeUInts(tamblix::JsonItem(pictures, static_cast<unsigned>(i)), &info->originalPictures[i].offset);
  }
  const Json::Value& tag = JsonMember(c, "RFIDEleTagInfo");
  if (Present(tag)) ParseRfidEleTagInfo(tag, &info->eleTag);
  if (Has(c, "BinarizedPlate")) ThreeUInts(JsonMember(c, "BinarizedPlate"), info->binarizedPlate);
  if (Has(c, "VehicleBody")) ThreeUInts(JsonMember(c, "VehicleBody"), info->vehicleBody);
  if (Has(c, "VehicleTypeInTollStation"))
    info->vehicleTypeInTollStation = TextIndex(JsonMember(c, "VehicleTypeInTollStation"), kTollStation);
  const Json::Value& snap = JsonMember(c, "SnapCategory");
  // The comparison is exact, including letter case. Any other text that is present counts as 0,
  // not only "Motor".
  if (Present(snap)) info->snapCategory = tamblix::LenientText(snap) == "NonMotor" ? 1 : 0;
  IntIfPresent(c, "RegionCode", info->regionCode);
  const Json::Value& extraNumbers = JsonMember(c, "ExtraPlateNumber");
  if (extraNumbers.isArray()) {
    // The count is limited to 3, the number of 32-byte texts in the record; a fourth number is
    // dropped.
    info->extraPlateNumberCount =
        static_cast<int32_t>(std::min<unsigned>(kCommInfoExtraPlateNumbers, extraNumbers.size()));
    for (int32_t i = 0; i < info->extraPlateNumberCount; ++i)
      GetJsonString(tamblix::JsonItem(extraNumbers, static_cast<unsigned>(i)), info->extraPlateNumbers[i], 32, true);
  }
  if (Has(c, "VehicleTypeByFunc")) info->vehicleTypeByFunc = TextIndex(JsonMember(c, "VehicleTypeByFunc"), kByFunction);
  if (Has(c, "StandardVehicleType")) info->standardVehicleType = TextIndex(JsonMember(c, "StandardVehicleType"), kStandard);
  if (Has(c, "OverseaVehicleCategory"))
    info->overseaVehicleCategory = TextIndex(JsonMember(c, "OverseaVehicleCategory"), kOverseas);
  const Json::Value& radar = JsonMember(c, "RadarInfo");
  if (Present(radar)) {
    // Coordinates are real numbers narrowed to float for the radar, while longitude and latitude
    // below keep double precision.
    info->radarX = static_cast<float>(Real(JsonMember(radar, "CoordinateX")));
    info->radarY = static_cast<float>(Real(JsonMember(radar, "CoordinateY")));
  }
  const Json::Value& gps = JsonMember(c, "GPSInfo");
  if (Present(gps)) {
    info->longitude = Real(JsonMember(gps, "Longitude"));
    info->latitude = Real(JsonMember(gps, "Latitude"));
  }
  const Json::Value& plates = JsonMember(c, "ExtraPlates");
  if (plates.isArray()) {
    info->extraPlateCount = static_cast<int32_t>(std::min<unsigned>(kCommInfoExtraPlates, plates.size()));
    for (int32_t i = 0; i < info->extraPlateCount; ++i)
      ParseExtraPlate(tamblix::JsonItem(plates, static_cast<unsigned>(i)), &info->extraPlates[i]);
  }
}

// A heap copy of a reply path, or null for an empty one.
char* PathCopy(const char* path, size_t size, const char* failure) {
  // Null is returned both for an empty path and for a failed allocation; only the failure leaves a
  // log entry, so callers cannot tell the two apart.
  if (path[0] == '\0') return nullptr;
  char* copy = static_cast<char*>(tamblix::AllocZeroed(size));
  if (copy == nullptr) {
    LogSetSource("ReqRealPicture", __LINE__, 0);
    LogPrintf("%s", failure);
    return nullptr;
  }
  // At most size - 1 bytes are copied: a 260-byte block takes up to 259 characters, and its last
  // byte stays zero.
  std::memcpy(copy, path, strnlen(path, size - 1));  // the block is zeroed: terminated
  return copy;
}

}  // namespace

// Works in two steps, because the drivers need a heap array whose allocation can fail, while
// ParseAfterDrivers writes only into the record. A null record also returns 0, with nothing
// logged.
int ParseTrafficCarInfo(const Json::Value& c, TrafficCommInfo* info) {
  if (info == nullptr) return 0;
  const Json::Value& ntp = JsonMember(c, "NTPCheckTime");
  if (ntp.isString()) info->ntpCheckState = IndexNoCase(ntp, kNtpStates) + 1;
  TextIfPresent(c, "Country", info->country);
  TextIfPresent(c, "Province", info->province);

  const Json::Value& drivers = JsonMember(c, "Drivers");
  // The count is limited before it sizes the allocation, so the length of the device's list cannot
  // set the memory used. The same limit is passed on when the drivers are released.
  info->driverCount = static_cast<int32_t>(tamblix::ClampCount(ElementCount(drivers), kEventHeapListLimit));
  if (info->driverCount > 0) {
    info->drivers = tamblix::AllocRecords<EventObjectSized>(static_cast<size_t>(info->driverCount));
    if (info->drivers == nullptr) {
      // The count goes back to 0 so that it never describes entries behind a null pointer.
      info->driverCount = 0;
      LogSetSource("ReqRealPicture", __LINE__, 0);
      LogPrintf("New pstDriversInfo Failed");
      return 0;
    }
    for (int32_t i = 0; i < info->driverCount; ++i)
      ParseEventObjectSized(tamblix::ElementAt(drivers, static_cast<unsigned>(i)), &info->drivers[i]);
  }
  ParseAfterDrivers(c, info);
  return 1;
}

// Stores new pointers without freeing earlier ones, so it belongs on a record whose three paths
// are still null. It does not depend on "CommInfo" being present, so a record can own paths even
// when ParseTrafficCarInfo never ran. The sizes passed are whole block sizes, including the
// terminator.
void AllocEventFilePaths(TrafficCommInfo* info, const EventTransferInfo* transfer) {
  if (info == nullptr || transfer == nullptr) return;
  info->filePath = PathCopy(transfer->szFilePath, 260, "New szFilePath Failed");
  info->ftpPath = PathCopy(transfer->szFTPPath, 256, "New szFTPPath Failed");
  info->videoPath = PathCopy(transfer->szVideoPath, 256, "New szVideoPath Failed");
}

void ParseRfidEleTagInfo(const Json::Value& tag, RfidEleTagInfo* info) {
  if (info == nullptr) return;
  // Reads one text member and leaves the field unchanged when the key is absent. The limit counts
  // the terminator: 15 for the card ID means at most 14 characters.
  auto text = [&tag](const char* name, char* field, int limit) {
    const Json::Value& v = JsonMember(tag, name);
    if (Present(v)) GetJsonString(v, field, limit, true);
  };
  text("CardID", info->cardId, 15);
  IntIfPresent(tag, "CardType", info->cardType);
  IntIfPresent(tag, "CardProvince", info->cardProvince);
  text("PlateNumber", info->plateNumber, 31);
  text("ProductionDate", info->productionDate, 15);
  IntIfPresent(tag, "CarType", info->carType);
  IntIfPresent(tag, "Power", info->power);
  IntIfPresent(tag, "Displacement", info->displacement);
  IntIfPresent(tag, "AntennaID", info->antennaId);
  IntIfPresent(tag, "PlateType", info->plateType);
  text("InspectionValidity", info->inspectionValidity, 15);
  IntIfPresent(tag, "InspectionFlag", info->inspectionFlag);
  IntIfPresent(tag, "MandatoryRetirement", info->mandatoryRetirement);
  IntIfPresent(tag, "CarColor", info->carColor);
  IntIfPresent(tag, "ApprovedCapacity", info->approvedCapacity);
  IntIfPresent(tag, "ApprovedTotalQuality", info->approvedTotalQuality);
  const Json::Value& through = JsonMember(tag, "ThroughTime");
  if (Present(through)) {
    const char* b = nullptr;
    const char* e = nullptr;
    // getString yields a begin and end pointer into the JSON value's own storage, so the length is
    // their difference. A value that is not a string gets length 0 and is then parsed as an empty
    // text.
    size_t len = through.isString() && through.getString(&b, &e) && b != nullptr ? static_cast<size_t>(e - b) : 0;
    // The extra zeroed byte terminates the copy: 19 characters take a 20-byte block. The bound
    // keeps the length within int for the call below.
    char* copy = len < 0x7FFFFFFF ? static_cast<char*>(tamblix::AllocZeroed(len + 1)) : nullptr;
    if (copy != nullptr) {
      if (len > 0) std::memcpy(copy, b, len);
      int32_t fields[6] = {};
      // Parsing goes through a local array, so a text that fails leaves throughTime unchanged. On
      // success 24 bytes are copied, which covers the first six 32-bit fields and leaves the
      // others alone.
      if (CReqRealPicture::ParseTimeText(copy, static_cast<int>(len), fields) == 0)
        std::memcpy(&info->throughTime, fields, sizeof fields);
      tamblix::FreeBlock(copy);
    }
  }
  IntIfPresent(tag, "UseProperty", info->useProperty);
  text("PlateCode", info->plateCode, 8);
  text("PlateSN", info->plateSn, 16);
  text("TID", info->tid, 64);
}

void ReleaseTrafficCommInfo(TrafficCommInfo* info) {
  if (info == nullptr) return;
  tamblix::FreeAndClear(info->filePath);
  tamblix::FreeAndClear(info->ftpPath);
  tamblix::FreeAndClear(info->videoPath);
  // Has to run before the array is freed, because it walks the drivers to release what they hold.
  ReleaseObjectsSized(info->drivers, info->driverCount, static_cast<int32_t>(kEventHeapListLimit));
  tamblix::FreeAndClear(info->drivers);
  // Keeps the count in step with the pointer that was just cleared, so the record describes an
  // empty list afterwards.
  info->driverCount = 0;
}
