// "TrafficGlobal": what a traffic camera applies to all its lanes (violation
// codes and their texts, speeding ranges, lists, naming formats, calibration
// certificate, transfer policy, analyse-mode masks, per-violation schedules
// and the per-lane mix-mode switches).
#include <strings.h>

#include <cstddef>
#include <cstring>
#include <string>

#include "Utils/JsonString.h"
#include "Utils/JsonValue.h"
#include "convert/ConverterRegistry.h"
#include "convert/analysesetup/AnalyseSetup.h"
#include "protocol/LenientJson.h"

namespace tamblix {
namespace analysesetup {

namespace {

enum class Shape { kCode, kShown, kShownFirst, kRanges };

// One violation entry: the member name of its code and where its fields lie.
struct ViolationEntry {
  const char* name;
  size_t offset;
  Shape shape;
  bool codeAsIs;  // the code travels without code-page conversion
};

#define ENTRY(member, name, shape, asIs) \
  { name, offsetof(TrafficGlobalInfo, member), Shape::shape, asIs }
const ViolationEntry kViolationEntries[] = {
    ENTRY(stuRetrograde, "Retrograde", kShown, true),
    ENTRY(stuRetrogradeHighway, "RetrogradeHighway", kCode, true),
    ENTRY(stuRunRedLight, "RunRedLight", kCode, true),
    ENTRY(stuCrossLane, "CrossLane", kShown, true),
    ENTRY(stuTurnLeft, "TurnLeft", kCode, true),
    ENTRY(stuTurnRight, "TurnRight", kCode, true),
    ENTRY(stuUTurn, "U-Turn", kShown, true),
    ENTRY(stuJam, "Jam", kCode, true),
    ENTRY(stuParking, "Parking", kShown, true),
    ENTRY(stuOverSpeed, "OverSpeed", kRanges, true),
    ENTRY(stuOverSpeedHighway, "OverSpeedHighway", kRanges, true),
    ENTRY(stuUnderSpeed, "UnderSpeed", kRanges, true),
    ENTRY(stuOverLine, "OverLine", kShown, true),
    ENTRY(stuOverYellowLine, "OverYellowLine", kCode, true),
    ENTRY(stuYellowInRoute, "YellowInRoute", kCode, true),
    ENTRY(stuWrongRoute, "WrongRoute", kCode, true),
    ENTRY(stuDrivingOnShoulder, "DrivingOnShoulder", kCode, true),
    ENTRY(stuPassing, "Passing", kCode, true),
    ENTRY(stuNoPassing, "NoPassing", kCode, true),
    ENTRY(stuFakePlate, "FakePlate", kCode, true),
    ENTRY(stuParkingSpaceParking, "ParkingSpaceParking", kCode, true),
    ENTRY(stuParkingSpaceNoParking, "ParkingSpaceNoParking", kCode, true),
    ENTRY(stuWithoutSafeBelt, "WithoutSafeBelt", kShownFirst, false),
    ENTRY(stuDriverSmoking, "DriverSmoking", kShownFirst, false),
    ENTRY(stuDriverCalling, "DriverCalling", kShownFirst, false),
    ENTRY(stuBacking, "Backing", kShownFirst, true),
    ENTRY(stuVehicleInBusRoute, "VehicleInBusRoute", kShownFirst, true),
    ENTRY(stuPedestrianRunRedLight, "PedestrianRunRedLight", kShownFirst, false),
    ENTRY(stuTrafficBan, "TrafficBan", kShownFirst, false),
    ENTRY(stuParkingB, "ParkingB", kShown, true),
    ENTRY(stuParkingC, "ParkingC", kShown, true),
    ENTRY(stuParkingD, "ParkingD", kShown, true),
    ENTRY(stuNonMotorHoldUmbrella, "NonMotorHoldUmbrella", kShown, false),
};
#undef ENTRY

constexpr size_t kCodeSize = 16;
constexpr size_t kTextSize = 64;

// Offsets of the description and display name inside an entry; 0 for none.
size_t DescriptionAt(Shape shape) { return shape == Shape::kShownFirst ? kCodeSize + kTextSize : kCodeSize; }
size_t ShowNameAt(Shape shape) {
  if (shape == Shape::kShown) return kCodeSize + kTextSize;
  return shape == Shape::kShownFirst ? kCodeSize : 0;
}

const char* const kScheduleLast = "TrafficNonMotorHoldUmbrella";
const char* ScheduleName(int i) { return i < kModeMaskCount ? kMixModeNames[i] : kScheduleLast; }

int32_t Truth01(const Json::Value& v) { return LenientTruth(v) ? 1 : 0; }

// A code that travels as the device has it: any kind reads as its text.
void ReadCodeAsIs(const Json::Value& v, char* field) {
  std::string text = LenientText(v);
  if (text.size() > kCodeSize - 1) text.resize(kCodeSize - 1);
  std::memset(field, 0, kCodeSize);
  std::memcpy(field, text.data(), text.size());
}

std::string FieldTextN(const char* field, size_t size) { return std::string(field, strnlen(field, size)); }

void ParseViolationEntry(const Json::Value& codes, const ViolationEntry& e, unsigned char* record) {
  char* entry = reinterpret_cast<char*>(record + e.offset);
  const std::string name = e.name;
  const Json::Value& code = JsonMember(codes, e.name);
  if (e.codeAsIs) {
    if (Present(code)) ReadCodeAsIs(code, entry);
  } else if (code.isString()) {
    GetTextN(code, entry, kCodeSize);
  }
  const Json::Value& description = JsonMember(codes, (name + "Desc").c_str());
  if (description.isString()) GetTextN(description, entry + DescriptionAt(e.shape), kTextSize);
  const size_t show = ShowNameAt(e.shape);
  const Json::Value& showName = JsonMember(codes, (name + "ShowName").c_str());
  if (show != 0 && showName.isString()) GetTextN(showName, entry + show, kTextSize);
  if (e.shape == Shape::kRanges) {
    const Json::Value& ranges = JsonMember(codes, (name + "Config").c_str());
    if (Present(ranges))
      ParseSpeedingRanges(ranges, reinterpret_cast<ViolationCodeRangesInfo*>(entry)->stuRanges, kSpeedingRanges);
  }
}

void PackViolationEntry(Json::Value& codes, const ViolationEntry& e, const unsigned char* record) {
  const char* entry = reinterpret_cast<const char*>(record + e.offset);
  const std::string name = e.name;
  if (e.codeAsIs)
    codes[name] = FieldTextN(entry, kCodeSize);
  else
    PutTextN(codes[name], entry, kCodeSize);
  PutTextN(codes[name + "Desc"], entry + DescriptionAt(e.shape), kTextSize);
  const size_t show = ShowNameAt(e.shape);
  if (show != 0) PutTextN(codes[name + "ShowName"], entry + show, kTextSize);
  if (e.shape == Shape::kRanges)
    PackSpeedingRanges(codes[name + "Config"], reinterpret_cast<const ViolationCodeRangesInfo*>(entry)->stuRanges,
                       kSpeedingRanges);
}

}  // namespace

void ParseSpeedingRanges(const Json::Value& value, SpeedingRangeInfo* ranges, int n) {
  if (ranges == nullptr) return;
  const uint32_t count = ClampCount(ElementCount(value), n < 0 ? 0 : static_cast<uint32_t>(n));
  for (uint32_t i = 0; i < count; ++i) {
    const Json::Value& v = ElementAt(value, i);
    SpeedingRangeInfo& r = ranges[i];
    const Json::Value& percentage = JsonMember(v, "SpeedingPercentage");
    const Json::Value& lower = JsonItem(percentage, 0);
    const Json::Value& upper = JsonItem(percentage, 1);
    if (Present(lower)) r.nLowerPercentage = LenientInt(lower);
    if (Present(upper)) r.nUpperPercentage = LenientInt(upper);
    GetPresentText(JsonMember(v, "Code"), r.szCode);
    GetPresentText(JsonMember(v, "Description"), r.szDescription);
  }
}

void PackSpeedingRanges(Json::Value& value, const SpeedingRangeInfo* ranges, int n) {
  if (ranges == nullptr) return;
  const int count = n > kSpeedingRanges ? kSpeedingRanges : n;
  for (int i = 0; i < count; ++i) {
    const SpeedingRangeInfo& r = ranges[i];
    Json::Value& e = value[i];
    // The code is converted on read, so it is converted back here: a
    // read-then-write keeps a code that is not plain ASCII.
    PutText(e["Code"], r.szCode);
    PutText(e["Description"], r.szDescription);
    // A range ends where the next begins; the last one, or one followed by
    // an unused range, is open.
    const bool last = i == kSpeedingRanges - 1 || ranges[i + 1].nLowerPercentage == 0;
    e["SpeedingPercentage"][0] = r.nLowerPercentage;
    e["SpeedingPercentage"][1] = last ? -1 : ranges[i + 1].nLowerPercentage;
    if (last) break;
  }
}

bool ParseViolationModeMask(const Json::Value& value, ViolationModeMaskInfo* info) {
  if (info == nullptr) return false;
  for (int i = 0; i < kModeMaskCount; ++i) {
    const Json::Value& v = JsonMember(value, kMixModeNames[i]);
    if (!Present(v)) continue;
    info->stuEntries[i].bSet = 1;
    info->stuEntries[i].nValue = LenientInt(v);
  }
  return true;
}

bool PackViolationModeMask(Json::Value& value, const ViolationModeMaskInfo* info) {
  if (info == nullptr) return false;
  for (int i = 0; i < kModeMaskCount; ++i)
    if (info->stuEntries[i].bSet == 1) AsObject(value)[kMixModeNames[i]] = info->stuEntries[i].nValue;
  return true;
}

bool ParseViolationSchedule(const Json::Value& value, ViolationScheduleInfo* schedule) {
  if (schedule == nullptr || value.isNull()) return false;
  const Json::Value& days = JsonMember(value, "TimeSchedule");
  const uint32_t dayCount = ClampCount(JsonSize(days), 7);
  for (uint32_t d = 0; d < dayCount; ++d) {
    const Json::Value& day = JsonItem(days, d);
    const uint32_t sections = ClampCount(JsonSize(day), 6);
    for (uint32_t s = 0; s < sections; ++s) {
      const Json::Value& text = JsonItem(day, s);
      if (text.isString()) ParseTimeSectionText(&schedule->stuTimeSections[d][s], text.asCString());
    }
  }
  ReadIfPresent(value, "Enable", schedule->bEnable, Truth01);
  return true;
}

bool PackViolationSchedule(Json::Value& value, const ViolationScheduleInfo* schedule) {
  if (schedule == nullptr) return false;
  for (int d = 0; d < 7; ++d)
    for (int s = 0; s < 6; ++s) value["TimeSchedule"][d][s] = SectionText(schedule->stuTimeSections[d][s]);
  value["Enable"] = schedule->bEnable == 1;
  return true;
}

bool ParseViolationTimeSchedules(const Json::Value& value, ViolationScheduleInfo* schedules) {
  if (schedules == nullptr) return false;
  for (int i = 0; i < kViolationScheduleCount; ++i) {
    const Json::Value& v = JsonMember(value, ScheduleName(i));
    if (!Present(v)) continue;
    schedules[i].bSet = 1;
    ParseViolationSchedule(v, &schedules[i]);
  }
  return true;
}

bool PackViolationTimeSchedules(Json::Value& value, const ViolationScheduleInfo* schedules) {
  if (schedules == nullptr) return false;
  for (int i = 0; i < kViolationScheduleCount; ++i)
    if (schedules[i].bSet == 1) PackViolationSchedule(AsObject(value)[ScheduleName(i)], &schedules[i]);
  return true;
}

bool ParseTrafficGlobal(const Json::Value& t, TrafficGlobalInfo* info) {
  if (info == nullptr) return false;
  const Json::Value& codes = JsonMember(t, "ViolationCode");
  for (const ViolationEntry& e : kViolationEntries)
    ParseViolationEntry(codes, e, reinterpret_cast<unsigned char*>(info));
  const Json::Value& bigCar = JsonMember(codes, "BigCarOverSpeedConfig");
  if (Present(bigCar)) {
    info->nBigCarOverSpeedRangeCount = static_cast<int32_t>(ClampCount(ElementCount(bigCar), kSpeedingRanges));
    ParseSpeedingRanges(bigCar, info->stuBigCarOverSpeedRanges, kSpeedingRanges);
  }
  ReadIfPresent(t, "EnableRedList", info->bEnableRedList, Truth01);
  const Json::Value& priority = JsonMember(t, "Priority");
  if (priority.isArray()) {
    info->bPrioritySet = 1;
    info->nPriorityCount = static_cast<int32_t>(ClampCount(priority.size(), kMaxPriorities));
    for (int32_t i = 0; i < info->nPriorityCount; ++i) GetText(priority[i], info->szPriorities[i]);
  }
  const Json::Value& naming = JsonMember(t, "NamingFormat");
  if (Present(naming)) {
    info->bNamingFormatSet = 1;
    GetPresentText(JsonMember(naming, "Format"), info->szNamingFormat);
  }
  const Json::Value& videoNaming = JsonMember(t, "VideoNamingFormat");
  if (Present(videoNaming)) {
    info->bVideoNamingFormatSet = 1;
    GetPresentText(JsonMember(videoNaming, "Format"), info->szVideoNamingFormat);
  }
  const Json::Value& calibration = JsonMember(t, "Calibration");
  if (Present(calibration)) {
    info->bCalibrationSet = 1;
    GetPresentText(JsonMember(calibration, "Unit"), info->szCalibrationUnit);
    GetPresentText(JsonMember(calibration, "Certificate"), info->szCalibrationCertificate);
    const Json::Value& period = JsonMember(calibration, "PeriodOfValidity");
    if (IsArrayOf(period, 2))
      for (unsigned i = 0; i < 2; ++i) {
        info->stuPeriodOfValidity[i].dwSize = sizeof(SizedDateTime);
        ParseDateTime(period[i], &info->stuPeriodOfValidity[i]);
      }
  }
  const Json::Value& address = JsonMember(t, "Address");
  if (Present(address)) {
    info->bAddressSet = 1;
    GetText(address, info->szAddress);
  }
  const Json::Value& policy = JsonMember(t, "TransferPolicy");
  if (Present(policy)) {
    info->bTransferPolicySet = 1;
    char text[64];
    GetText(policy, text);
    info->emTransferPolicy = strcasecmp(text, "RealtimePriority") == 0   ? 1
                             : strcasecmp(text, "SequencePriority") == 0 ? 2
                                                                         : 0;
  }
  const Json::Value& black = JsonMember(t, "EnableBlackList");
  if (Present(black)) {
    info->bEnableBlackListSet = 1;
    info->bEnableBlackList = Truth01(black);
  }
  const Json::Value& mix = JsonMember(t, "MixModeConfig");
  if (Present(mix)) {
    info->bMixModeSet = 1;
    ParseMixModeConfig(mix, &info->stuMixMode);
  }
  const Json::Value& mask = JsonMember(t, "SupportModeMaskConfig");
  if (Present(mask)) {
    info->bModeMaskSet = 1;
    ParseViolationModeMask(mask, &info->stuModeMask);
  }
  const Json::Value& schedules = JsonMember(t, "ViolationTimeSchedule");
  if (Present(schedules)) {
    info->bViolationTimeScheduleSet = 1;
    ParseViolationTimeSchedules(schedules, info->stuViolationTimeSchedules);
  }
  const Json::Value& light = JsonMember(t, "IsEnableLightState");
  if (Present(light)) {
    info->bLightStateSet = 1;
    ReadIfPresent(light, "Enable", info->bLightStateEnable, Truth01);
  }
  return true;
}

bool PackTrafficGlobal(Json::Value& v, const TrafficGlobalInfo* info) {
  if (info == nullptr) return false;
  AsObject(v);
  Json::Value& codes = v["ViolationCode"];
  for (const ViolationEntry& e : kViolationEntries)
    PackViolationEntry(codes, e, reinterpret_cast<const unsigned char*>(info));
  PackSpeedingRanges(codes["BigCarOverSpeedConfig"], info->stuBigCarOverSpeedRanges,
                     static_cast<int>(ClampCount(static_cast<uint32_t>(info->nBigCarOverSpeedRangeCount),
                                                 kSpeedingRanges)));
  v["EnableRedList"] = info->bEnableRedList == 1;
  if (info->bPrioritySet == 1) {
    const uint32_t n = ClampCount(static_cast<uint32_t>(info->nPriorityCount), kMaxPriorities);
    for (uint32_t i = 0; i < n; ++i) PutText(v["Priority"][i], info->szPriorities[i]);
  }
  if (info->bNamingFormatSet == 1) PutText(v["NamingFormat"]["Format"], info->szNamingFormat);
  if (info->bVideoNamingFormatSet == 1) PutText(v["VideoNamingFormat"]["Format"], info->szVideoNamingFormat);
  if (info->bCalibrationSet == 1) {
    Json::Value& c = v["Calibration"];
    PutText(c["Unit"], info->szCalibrationUnit);
    PutText(c["Certificate"], info->szCalibrationCertificate);
    for (int i = 0; i < 2; ++i) PackDateTime(c["PeriodOfValidity"][i], &info->stuPeriodOfValidity[i]);
  }
  if (info->bAddressSet == 1) PutText(v["Address"], info->szAddress);
  if (info->bTransferPolicySet == 1) {
    if (info->emTransferPolicy == 1) v["TransferPolicy"] = "RealtimePriority";
    if (info->emTransferPolicy == 2) v["TransferPolicy"] = "SequencePriority";
  }
  if (info->bEnableBlackListSet == 1) v["EnableBlackList"] = info->bEnableBlackList == 1;
  if (info->bMixModeSet == 1) PackMixModeConfig(v["MixModeConfig"], &info->stuMixMode);
  if (info->bModeMaskSet == 1) PackViolationModeMask(v["SupportModeMaskConfig"], &info->stuModeMask);
  if (info->bViolationTimeScheduleSet == 1)
    PackViolationTimeSchedules(v["ViolationTimeSchedule"], info->stuViolationTimeSchedules);
  if (info->bLightStateSet == 1) v["IsEnableLightState"]["Enable"] = info->bLightStateEnable == 1;
  return true;
}

}  // namespace analysesetup
}  // namespace tamblix

using namespace tamblix::analysesetup;

int VideoAnalyse_TrafficGlobal_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                     int* /*pRetLen*/) {
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || dwOutBufferSize < sizeof(TrafficGlobalInfo)) return 0;
  std::memset(lpOutBuffer, 0, dwOutBufferSize);
  Json::Value root;
  if (!tamblix::JsonParseText(szInBuffer, root)) return 0;
  const Json::Value& table = tamblix::JsonParams(root, "table");
  if (table.isNull()) return 0;
  AlignedRecords<TrafficGlobalInfo> record(lpOutBuffer, 1, true);
  if (record.get() == nullptr) return 0;
  ParseTrafficGlobal(table, record.get());
  return 1;
}

int VideoAnalyse_TrafficGlobal_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                      uint32_t dwOutBufferSize) {
  if (lpInBuffer == nullptr || szOutBuffer == nullptr || dwInBufferSize < sizeof(TrafficGlobalInfo)) return 0;
  std::memset(szOutBuffer, 0, dwOutBufferSize);
  AlignedRecords<TrafficGlobalInfo> record(const_cast<void*>(lpInBuffer), 1, false);
  if (record.get() == nullptr) return 0;
  Json::Value root(Json::objectValue);
  PackTrafficGlobal(root, record.get());
  return CopyOutText(root, szOutBuffer, dwOutBufferSize);
}

namespace {
const tamblix::ConverterEntry kEntries[] = {
    {"TrafficGlobal", VideoAnalyse_TrafficGlobal_Parse, VideoAnalyse_TrafficGlobal_Packet},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);
}  // namespace
