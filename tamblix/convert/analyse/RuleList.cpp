// Rule lists: the caller's rule buffer, the rule-type table, the per-rule
// entries and the common members every rule carries.
#include <atomic>
#include <cstdlib>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Utils/EventTypeRegistry.h"
#include "Utils/JsonString.h"
#include "Utils/JsonValue.h"
#include "Utils/Log.h"
#include "Utils/NameTables.h"
#include "Utils/ScanText.h"
#include "convert/ConverterRegistry.h"
#include "convert/analyse/AnalyseRule.h"
#include "convert/analyse/RuleBodies.h"
#include "convert/analyse/RuleCommon.h"
#include "protocol/EnumText.h"
#include "protocol/LenientJson.h"

#define ANALYSE_LOG(level, ...)                               \
  do {                                                        \
    LogSetSource("VideoAnalyseConfig", __LINE__, (level));    \
    LogPrintf(__VA_ARGS__);                                   \
  } while (0)

namespace tamblix {
namespace analyse {

const char* const kAnalyseClasses[kAnalyseClassCount] = {
    "", "Normal", "Traffic", "TrafficPatrol", "FaceDetection", "ATM", "Indoor", "FaceRecognition", "Prison",
    "NumberStat", "HeatMap", "VideoDiagnosis", "VehicleAnalyse", "CourseRecord", "Vehicle", "StandUpDetection",
    "Gate", "SDFaceDetect", "HeatMapPlan", "NumberStatPlan", "ATMFD", "Highway", "City", "LeTrack", "SCR",
    "StereoVision", "HumanDetect", "FaceAnalysis", "XRayDetection", "StereoNumber", "CrowdDistriMap",
    "ObjectDetect", "FaceAttribute", "FaceCompare", "StereoBehavior", "IntelliCityMgr", "ProtectiveCabin",
    "AirplaneDetect", "CrowdPosture", "PhoneCallDetect", "SmokeDetection", "BoatDetection", "SmokingDetect",
    "WaterMonitor", "GenerateGraphDetection", "TrafficPark", "OperateMonitor", "IntelliRetail",
    "ClassroomAnalyse", "FeatureAbstract", "FaceBodyDetect", "FaceBodyAnalyse", "VehiclesDistri", "IntelliBreed",
    "IntelliPrison", "ElectricDetect", "RadarDetect", "ParkingSpace", "IntelliFinance", "CrowdAbnormal",
    "AnatomyTempDetect", "WeatherMonitor", "ElevatorAccessControl", "BreakRuleBuilding", "PanoramaTraffic",
    "PortraitDetect", "ConveyorBlock", "KitchenAnimal", "AllSeeingEye", "Drive", "DriveAssistant",
    "InCabinMonitor", "BlindSpotDetection", "ConveyerBelt", "IntelliLogistics", "SmokeFire", "ObjectMonitor",
    "FireFacilities", "IntelliFireControl", "IntelliParking", "FinanceRegulation", "Energy", "FireControl",
    "AnimalDetection", "FireControlMonitor"};

namespace {

struct RawRow {
  int32_t code;
  const char* name;
  uint32_t size;
  const char* converters;  // the row whose converters and record it uses
};
const RawRow kRawRows[] = {
#include "convert/analyse/RuleTypeData.inc"
};

struct BuiltBody {
  const char* name;
  RuleParseFunction parse;
  RulePackFunction pack;
};
#define BODY(Name) {#Name, Parse##Name##Config, Pack##Name##Rule}
const BuiltBody kBuiltBodies[] = {
    BODY(CrossLineDetection), BODY(CrossRegionDetection), BODY(CrossFenceDetection), BODY(FireDetection),
    BODY(PasteDetection),     BODY(Preservation),         BODY(TailDetection),       BODY(FightDetection),
    BODY(MoveDetection),      BODY(StayDetection),        BODY(LeftDetection),       BODY(RioterDetection),
    BODY(RetrogradeDetection), BODY(RunDetection), BODY(VideoAbnormalDetection), BODY(PrisonerRiseDetection),
    BODY(ClimbDetection), BODY(LeaveDetection), BODY(GetOutBedDetection), BODY(PatrolDetection),
    BODY(OnDutyDetection), BODY(StandUpDetection), BODY(ShootingScoreRecognition),
    BODY(NormalFightDetection), BODY(ElevatorAbnormal), BODY(TumbleDetection), BODY(PhoneCallDetect), BODY(SmokingDetect), BODY(HighTossDetection), BODY(WalkDetection), BODY(WriteOnTheBoardDetection), BODY(SleepDetect), BODY(WalkAroundDetect), BODY(PlayMobilephone), BODY(ViolentThrowDetection), BODY(DistressDetection),
    {"BackToDetection", ParseWalkDetectionConfig, PackWalkDetectionRule},
    BODY(TrafficNonMotorInMotorRoute), BODY(TrafficRunRedLight), BODY(TrafficWrongRoute), BODY(TrafficVehicleInBusRoute), BODY(TrafficOverYellowLine), BODY(TrafficOverSpeed), BODY(TrafficTollGate), BODY(TrafficRetrograde), BODY(TrafficWithoutSafeBelt), BODY(TrafficDriverSmoking), BODY(TrafficNonMotorOverload), BODY(TrafficPassNotInOrder), BODY(TrafficNonMotorHoldUmbrella), BODY(TrafficMotorOverload), BODY(TrafficPlateOcclusion), BODY(TrafficSpecialVehicleDetect), BODY(TrafficSpeedChangeDetection),
    {"TrafficU-Turn", ParseTrafficUTurnConfig, PackTrafficUTurnRule},
    {"TrafficNonMotorWithoutSafehat", ParseTrafficNonMotorOverloadConfig, PackTrafficNonMotorOverloadRule},
    BODY(TrafficControl), BODY(TrafficJunction), BODY(TrafficGate), BODY(TrafficPedestrainPriority),
    BODY(TrafficAccident), BODY(TrafficJam), BODY(TrafficParking), BODY(TrafficParkingSpaceDetection), BODY(TrafficParkingOnYellowBox), BODY(TrafficParkingSpaceParking), BODY(TrafficParkingSpaceNoParking), BODY(TrafficParkingSpaceOverLine), BODY(TrafficPedestrain), BODY(RoadConstruction), BODY(TrafficJamForbidInto), BODY(TrafficJamStopOnZebraCrossing), BODY(LeTrack),
    BODY(CongestionDetection), BODY(VehicleLimitDetection), BODY(AirportVehicleDetect), BODY(TrafficRoadBlock), BODY(TrafficNonmotorDetect), BODY(FireLaneDetection), BODY(NonMotorEntrying), BODY(CityMotorParking), BODY(CityNonMotorParking),
    {"TrafficRoadConstruction", ParseTrafficRoadBlockConfig, PackTrafficRoadBlockRule},
    {"TrafficBoardDetect", ParseTrafficNonmotorDetectConfig, PackTrafficNonmotorDetectRule},
    {"TrafficVisibilityDetect", ParseTrafficNonmotorDetectConfig, PackTrafficNonmotorDetectRule},
    {"TrafficVehicleCleanlinessDetect", ParseTrafficNonmotorDetectConfig, PackTrafficNonmotorDetectRule},
    BODY(FlowStat), BODY(NumberStat), BODY(DensityDetection), BODY(QueueDetection), BODY(HeatMap), BODY(FlowBusiness), BODY(ShopPresence), BODY(StayAloneDetection), BODY(ActivityAnalyse),
    {"CrowdDistriMap", ParseCrowdDetectionConfig, PackCrowdDetectionRule},
    BODY(ManStandDetection), BODY(ManNumDetection), BODY(StereoNumberStat), BODY(StereoFightDetection), BODY(StereoFallDetection), BODY(StereoDistanceDetection), BODY(StereoManNumDetection), BODY(StereoPramDetection), BODY(StereoTicketEvadeDetection),
    {"StereoStayDetection", ParseStereoFallDetectionConfig, PackStereoFallDetectionRule},
    {"StereoBigBaggageDetection", ParseStereoPramDetectionConfig, PackStereoPramDetectionRule},
    BODY(VehicleAnalyse), BODY(NonMotorDetect), BODY(VehicleDetect), BODY(AnythingDetect),
    BODY(SpilledMaterialDetection), BODY(AnimalDetection), BODY(BreedDetection), BODY(PigTempDetection), BODY(AnatomyTempDetect),
    BODY(BannerDetection), BODY(AirplaneDetect), BODY(FloatingObjectDetection), BODY(WaterLevelDetection), BODY(GenerateGraphDetection), BODY(HelmetDetection), BODY(HoldUmbrella), BODY(DoorFrontDirty), BODY(IntelliShelf), BODY(ShopWindowPost), BODY(DregsUncoveredDetection), BODY(FinanceContrabandDetect), BODY(StreetSuncure),
    {"GarbageExposure", ParseHoldUmbrellaConfig, PackHoldUmbrellaRule},
    {"DustbinOverflow", ParseHoldUmbrellaConfig, PackHoldUmbrellaRule},
    {"ShopSignAbnormal", ParseShopWindowPostConfig, PackShopWindowPostRule},
    {"FinanceCashTransaction", ParseFinanceContrabandDetectConfig, PackFinanceContrabandDetectRule},
    {"OutdoorAD", ParseStreetSuncureConfig, PackStreetSuncureRule},
    {"HuddleMaterial", ParseStreetSuncureConfig, PackStreetSuncureRule},
    BODY(SmartKitchenClothesDetection), BODY(ArticleDetection), BODY(ElectricBeltDetection), BODY(ConveyerBeltDetection),
    BODY(AudioAbnormalDetection), BODY(RadarLineDetection), BODY(RadarRegionDetection),
    BODY(ParkingLotStatusDetection), BODY(GasStationVehicleDetection), BODY(ParkingDetectionForPRMA),
    BODY(TrafficJamForPRMA), BODY(TrafficAccidentForPRMA), BODY(TrafficFlowForPRMA), BODY(TruckNotCleanForPRMA),
    BODY(RoadOccupationByForeignObject),
    BODY(FaceRecognition), BODY(FaceDetection), BODY(FaceAnalysis), BODY(FaceAttribute), BODY(FaceCompare),
    BODY(HumanTrait), BODY(PortraitDetection), BODY(VehicleCompare),
    BODY(DriveAssistant), BODY(DriveActionAnalyse), BODY(HandsOffSteeringWheelDetection), BODY(BlindSpotDetection),
    BODY(WorkClothesDetection), BODY(WorkStatDetection),
};
#undef BODY

const std::vector<RuleTypeRow>& Rows() {
  static const std::vector<RuleTypeRow> rows = [] {
    std::vector<RuleTypeRow> out;
    for (const RawRow& raw : kRawRows) {
      RuleTypeRow row{raw.code, raw.name, raw.size, nullptr, nullptr};
      for (const BuiltBody& body : kBuiltBodies)
        if (std::strcmp(body.name, raw.converters) == 0) row.parse = body.parse, row.pack = body.pack;
      out.push_back(row);
    }
    return out;
  }();
  return rows;
}

std::atomic<bool> gFailNextAllocation{false};

}  // namespace

bool ScratchRequestFails() { return gFailNextAllocation.exchange(false); }

void* AllocScratch(size_t size) {
  if (ScratchRequestFails()) return nullptr;
  return std::calloc(1, size);
}
void FreeScratch(void* block) { std::free(block); }
void FailNextScratchAllocation() { gFailNextAllocation = true; }

const RuleTypeRow* RuleRows(size_t* count) {
  if (count) *count = Rows().size();
  return Rows().data();
}

const RuleTypeRow* FindRuleRow(int32_t code) {
  for (const RuleTypeRow& row : Rows())
    if (row.code == code) return row.parse && row.pack ? &row : nullptr;
  return nullptr;
}

uint32_t RuleRecordSize(int32_t code) {
  for (const RuleTypeRow& row : Rows())
    if (row.code == code) return row.recordSize;
  int size = GetRuleStructSize(static_cast<unsigned>(code));
  return size > 0 ? static_cast<uint32_t>(size) : 0;
}

// ---- common part ----

namespace {
// The rule's week (7 days of 10 sections) read into a cleared schedule. Each
// section is read into a temporary and stored only when all seven numbers
// were read: a malformed text ends the week there and leaves that section
// and those after it zero, so a pack never sends a section the device never
// had. Days that are not arrays stay cleared.
void ReadWeekBySection(const Json::Value& week, RuleSchedule& cleared) {
  const unsigned days = week.size() < 7 ? week.size() : 7;
  for (unsigned d = 0; d < days; ++d) {
    const Json::Value& day = week[d];
    if (!day.isArray()) continue;
    const unsigned sections = day.size() < 10 ? day.size() : 10;
    for (unsigned k = 0; k < sections; ++k) {
      TimeSectionRecord section{};
      if (tamblix::ScanSection(tamblix::LenientCText(day[k]), false, &section) != 7) return;
      cleared[d][k] = section;
    }
  }
}

bool IsZero(const TimeSectionRecord& s) {
  static const TimeSectionRecord kZero{};
  return std::memcmp(&s, &kZero, sizeof s) == 0;
}

// Right after the linkage read the same "TimeSection" into its own cleared
// week (8 days of 6), in the same order and stopping at the same text. When
// no day the rule reads has more than six sections, the rule's week is the
// linkage's first seven days, except where the linkage stopped: it keeps the
// half-read section there, and every section after it is zero. So only the
// last section that holds anything can be a half-read one; that one text is
// read again, and the section kept only when it reads whole.
void ReadScheduleAfterLinkage(const Json::Value& handler, const EventHandlerConfig& linkage, RuleSchedule& cleared) {
  const Json::Value& week = JsonMember(handler, "TimeSection");
  if (!week.isArray() || week.empty()) return;  // nothing read
  const unsigned days = week.size() < 7 ? week.size() : 7;
  for (unsigned d = 0; d < days; ++d) {
    const Json::Value& day = week[d];
    if (day.isArray() && day.size() > 6) {
      ReadWeekBySection(week, cleared);
      return;
    }
  }
  const auto& linked = linkage.timeSection.sections;
  for (unsigned d = 0; d < days; ++d) std::memcpy(cleared[d], linked[d], sizeof linked[d]);
  for (unsigned n = days * 6; n-- > 0;) {
    const unsigned d = n / 6;
    const unsigned k = n % 6;
    if (IsZero(cleared[d][k])) continue;
    const Json::Value& day = week[d];
    TimeSectionRecord section{};
    if (!day.isArray() || tamblix::ScanSection(tamblix::LenientCText(day[k]), false, &section) != 7)
      cleared[d][k] = TimeSectionRecord{};
    return;
  }
}
}  // namespace

void FindRuleMembers(const Json::Value& rule, RuleMembers& members) {
  static const char* const kNames[kRuleMemberCount] = {
      "Type",        "Id",          "Class",        "Name",         "Enable", "TrackEnable", "PtzPresetId",
      "ObjectTypes", "EventHandler", "RemoteEventHandler", "Config"};
  static const JsonKeySet kKeys(kNames, kRuleMemberCount);
  FindJsonMembers(rule, kKeys, members.at);
}

namespace {
// Every member of the common part but the two linkages.
void ReadHead(const RuleMembers& rule, RuleCommonInfo* c) {
  GetJsonString(rule[kRuleName], c->szName, sizeof c->szName, true);
  c->bEnable = LenientTruth(rule[kRuleEnable]) ? 1 : 0;
  c->bTrackEnable = LenientTruth(rule[kRuleTrackEnable]) ? 1 : 0;
  // An id outside the 32-bit range reads 0, not its low bits.
  c->nPtzPresetId = RangedInt(rule[kRulePtzPresetId], true);
  std::memset(c->szObjectTypes, 0, sizeof c->szObjectTypes);
  const Json::Value& types = rule[kRuleObjectTypes];
  uint32_t n = ElementCount(types);
  if (n > kMaxObjectTypes) n = kMaxObjectTypes;
  for (uint32_t i = 0; i < n; ++i)
    GetJsonString(JsonItem(types, i), c->szObjectTypes[i], sizeof c->szObjectTypes[i], true);
  c->nObjectTypeCount = n;
}
}  // namespace

void ParseRuleCommonInfo(const Json::Value& rule, RuleCommonInfo* c) {
  std::memset(c, 0, sizeof *c);
  RuleMembers members;
  FindRuleMembers(rule, members);
  ReadHead(members, c);
  const Json::Value& handler = members[kRuleEventHandler];
  ParseEventHandler(handler, &c->stuEventHandler);
  ReadScheduleAfterLinkage(handler, c->stuEventHandler, c->stuTimeSection);
  const Json::Value& remote = members[kRuleRemoteEventHandler];
  ParseEventHandler(remote, &c->stuRemoteEventHandler);
  ReadScheduleAfterLinkage(remote, c->stuRemoteEventHandler, c->stuRemoteTimeSection);
}

namespace {
// A list parse's common block. Only its head members and the list's own
// members are used: each record reads its linkages straight from the rule,
// never from the two linkages here, so those (nearly all of it) stay as they
// come.
RuleCommonInfo* NewListHead() {
  if (ScratchRequestFails()) return nullptr;
  auto* head = static_cast<RuleCommonInfo*>(std::malloc(sizeof(RuleCommonInfo)));
  if (head == nullptr) return nullptr;
  auto* bytes = reinterpret_cast<unsigned char*>(head);
  std::memset(bytes, 0, offsetof(RuleCommonInfo, stuEventHandler));
  const size_t trackFrom = offsetof(RuleCommonInfo, bTrackEnable);
  std::memset(bytes + trackFrom, 0, offsetof(RuleCommonInfo, stuRemoteEventHandler) - trackFrom);
  const size_t tail = offsetof(RuleCommonInfo, pHandler);
  std::memset(bytes + tail, 0, sizeof(RuleCommonInfo) - tail);
  return head;
}
}  // namespace

// One common block for the whole list: the rules' records are written in
// the cleared buffer, each reading its linkages straight from the rule.
RuleListHead::RuleListHead() : head_(NewListHead()) {
  // Each thread keeps its block for unaligned records: every rule leaves it
  // cleared, so the next list takes it as it is.
  thread_local RuleScratch scratch;
  if (head_ != nullptr) head_->pScratch = &scratch;
}

RuleListHead::~RuleListHead() { FreeScratch(head_); }

void* RuleScratch::Take(size_t bytes) {
  if (bytes > size) {
    std::free(block);
    size = 0;
    const size_t rounded = (bytes + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);
    block = std::aligned_alloc(alignof(std::max_align_t), rounded);
    if (block == nullptr) return nullptr;
    std::memset(block, 0, rounded);
    size = rounded;
  }
  return block;
}

void ReadRuleCommonHead(const RuleMembers& rule, RuleCommonInfo* c) {
  ReadHead(rule, c);
  c->pHandler = &rule[kRuleEventHandler];
  c->pRemoteHandler = &rule[kRuleRemoteEventHandler];
  c->bInPlace = 1;
}

void ReadRuleCommonHead(const Json::Value& rule, RuleCommonInfo* c) {
  RuleMembers members;
  FindRuleMembers(rule, members);
  ReadRuleCommonHead(members, c);
}

namespace {
// In place the record's linkage is still cleared: reading it there leaves
// what copying a linkage read into the cleared common part leaves.
void ReadLinkageFrom(RuleLinkage& linkage, const EventHandlerConfig& handler, const RuleSchedule& schedule,
                     const Json::Value* json, bool inPlace) {
  if (!inPlace) {
    std::memcpy(&linkage.stuEventHandler, &handler, sizeof handler);
    std::memcpy(linkage.stuTimeSection, schedule, sizeof schedule);
    return;
  }
  ParseEventHandler(*json, &linkage.stuEventHandler);
  ReadScheduleAfterLinkage(*json, linkage.stuEventHandler, linkage.stuTimeSection);
}
}  // namespace

void ReadRuleLinkage(RuleLinkage& linkage, const RuleCommonInfo& c) {
  ReadLinkageFrom(linkage, c.stuEventHandler, c.stuTimeSection, c.pHandler, c.bInPlace != 0);
}

void ReadRemoteRuleLinkage(RuleLinkage& linkage, const RuleCommonInfo& c) {
  ReadLinkageFrom(linkage, c.stuRemoteEventHandler, c.stuRemoteTimeSection, c.pRemoteHandler, c.bInPlace != 0);
}

// The rule's own week (ten sections a day) takes the place of the linkage's.
void PackLinkage(const RuleLinkage& linkage, Json::Value& rule, const char* member) {
  Json::Value& handler = AsObject(rule)[member];
  PackEventHandlerWithWeek(&linkage.stuEventHandler, &linkage.stuTimeSection[0][0], 10, handler);
}

void PackRuleCommonPart(int32_t code, const RuleClassInfo* classInfo, Json::Value& rule, const char* name,
                        bool enable, const RuleObjectTypes& types, int32_t preset, const RuleLinkage& linkage,
                        int32_t packLinkage) {
  AsObject(rule);
  SetJsonString(rule["Name"], FieldText(reinterpret_cast<const char(&)[128]>(*name)).c_str(), true);
  rule["Enable"] = enable;
  rule["PtzPresetId"] = preset;
  uint32_t n = types.nObjectTypeNum > kMaxObjectTypes ? kMaxObjectTypes : types.nObjectTypeNum;
  for (uint32_t i = 0; i < n; ++i)
    SetJsonString(AsArray(rule["ObjectTypes"])[i], FieldText(types.szObjectTypes[i]).c_str(), true);
  char typeName[128] = {};
  EventTypeName(code, typeName, sizeof typeName, true);
  SetJsonString(rule["Type"], typeName, true);
  RuleClassInfo none{};
  const RuleClassInfo& info = classInfo ? *classInfo : none;
  SetJsonString(rule["Class"], EnumTextFromIndex(info.nClass, kAnalyseClasses, true).c_str(), true);
  rule["Id"] = static_cast<Json::UInt>(info.byRuleId);
  if (packLinkage) PackLinkage(linkage, rule, "EventHandler");
}

// ---- dispatch ----

int PackRuleByType(int32_t code, const RuleClassInfo* classInfo, Json::Value& rule, const void* record,
                   int32_t packLinkage) {
  const RuleTypeRow* row = FindRuleRow(code);
  return row ? row->pack(code, classInfo, rule, record, packLinkage) : 0;
}

int ParseRuleByType(int32_t code, const Json::Value& rule, void* record) {
  const RuleTypeRow* row = FindRuleRow(code);
  if (row == nullptr) return 0;
  auto* common = static_cast<RuleCommonInfo*>(AllocScratch(sizeof(RuleCommonInfo)));
  if (common == nullptr) return 0;
  ParseRuleCommonInfo(rule, common);
  int result = row->parse(JsonMember(rule, "Config"), record, *common);
  FreeScratch(common);
  return result;
}

int PackRuleEntry(int32_t code, const RuleClassInfo* classInfo, Json::Value& rule, const char* header,
                  const char* bufferEnd) {
  const RuleTypeRow* row = FindRuleRow(code);
  if (row == nullptr || header == nullptr || bufferEnd == nullptr || bufferEnd < header) return 0;
  CFG_RULE_INFO h;
  if (bufferEnd - header < kRuleHeaderSize) return 0;
  std::memcpy(&h, header, sizeof h);
  if (h.nRuleStructSize < 0 || static_cast<uint32_t>(h.nRuleStructSize) < row->recordSize) return 0;
  if (bufferEnd - header - kRuleHeaderSize < static_cast<ptrdiff_t>(h.nRuleStructSize)) return 0;
  // The caller's buffer gives no alignment: a record that does not lie
  // aligned is packed from an aligned copy.
  const char* inPlace = header + kRuleHeaderSize;
  void* record = nullptr;
  if (reinterpret_cast<uintptr_t>(inPlace) % alignof(int32_t) != 0) {
    record = AllocScratch(row->recordSize);
    if (record == nullptr) return 0;
    std::memcpy(record, inPlace, row->recordSize);
  }
  Json::Value packed;
  int result = PackRuleByType(code, classInfo, packed, record ? record : inPlace, 1);
  FreeScratch(record);
  if (result <= 0) return 0;
  rule.swap(packed);
  return kRuleHeaderSize + h.nRuleStructSize;
}

int ParseRuleEntry(int32_t code, const RuleClassInfo* classInfo, const Json::Value& rule, char* destination,
                   int32_t bytesLeft, RuleCommonInfo* head, const RuleMembers* members) {
  const RuleTypeRow* row = FindRuleRow(code);
  if (row == nullptr || destination == nullptr || classInfo == nullptr) return 0;
  int64_t need = static_cast<int64_t>(row->recordSize) + kRuleHeaderSize;
  if (bytesLeft < need) return 0;
  CFG_RULE_INFO header{};
  header.nRuleType = static_cast<uint32_t>(code);
  header.nRuleStructSize = static_cast<int32_t>(row->recordSize);
  header.stuClassInfo = *classInfo;
  // A list's cleared buffer takes the entry as it is, the record in place
  // when it lies aligned for 32-bit fields (a record with wider ones sees
  // to its own alignment).
  char* record = destination + kRuleHeaderSize;
  if (head != nullptr && reinterpret_cast<uintptr_t>(record) % alignof(int32_t) == 0) {
    std::memcpy(destination, &header, sizeof header);
    RuleMembers found;
    if (members == nullptr) {
      FindRuleMembers(rule, found);
      members = &found;
    }
    ReadRuleCommonHead(*members, head);
    row->parse((*members)[kRuleConfig], record, *head);  // a body that did not convert still yields its header
    return static_cast<int>(need);
  }
  char* block = static_cast<char*>(AllocScratch(static_cast<size_t>(need)));
  if (block == nullptr) return 0;
  std::memcpy(block, &header, sizeof header);
  ParseRuleByType(code, rule, block + kRuleHeaderSize);  // a body that did not convert still yields its header
  std::memcpy(destination, block, static_cast<size_t>(need));
  FreeScratch(block);
  return static_cast<int>(need);
}

int DispatchRuleParse(const Json::Value& rule, int32_t code, int32_t offset, const RuleClassInfo* classInfo,
                      const AnalyseRulesInfo* rules, RuleCommonInfo* head, const RuleMembers* members) {
  if (FindRuleRow(code) == nullptr) {
    ANALYSE_LOG(2, "Unknown rules type:%d", code);
    return 0;
  }
  if (rules == nullptr || rules->pRuleBuf == nullptr || offset < 0) return 0;
  return ParseRuleEntry(code, classInfo, rule, rules->pRuleBuf + offset, rules->nRuleLen - offset, head, members);
}

// ---- lists ----

namespace {
// Clears a caller's buffer of megabytes, most of it zero already (a buffer
// used before, or fresh pages): only the pages that hold something are
// written. Reading a page costs less than writing it back, and a fresh page
// that is only read is not made the caller's own.
void ClearBuffer(char* p, size_t n) {
  constexpr size_t kPage = 4096;
  for (size_t at = 0; at < n; at += kPage) {
    const size_t k = n - at < kPage ? n - at : kPage;
    if (!AllZero(p + at, k)) std::memset(p + at, 0, k);
  }
}
}  // namespace

int ParseAnalyseRuleList(const Json::Value& list, AnalyseRulesInfo* rules) {
  if (rules == nullptr) return 0;
  uint32_t n = ElementCount(list);
  if (n > kMaxRulesPerList) n = kMaxRulesPerList;
  rules->nRuleCount = 0;
  int32_t codes[kMaxRulesPerList] = {};
  // Each rule's members are found once, for this pass and for its entry.
  const Json::Value* items[kMaxRulesPerList];
  RuleMembers members[kMaxRulesPerList];
  RuleClassInfo classes[kMaxRulesPerList];
  std::memset(static_cast<void*>(classes), 0, n * sizeof classes[0]);
  int64_t need = 0;
  for (uint32_t i = 0; i < n; ++i) {
    items[i] = &JsonItem(list, i);
    FindRuleMembers(*items[i], members[i]);
    need += kRuleHeaderSize;
    const Json::Value& type = members[i][kRuleType];
    if (type.isNull()) continue;
    const char* name = LenientCText(type);
    int32_t code = EventTypeFromName(name);
    uint32_t size = code ? RuleRecordSize(code) : 0;
    if (size == 0) {
      ANALYSE_LOG(0, "ERROR: failed GetAlarmTypeSize:%s, %d", name, static_cast<int>(i));
      continue;
    }
    codes[i] = code;
    const Json::Value& id = members[i][kRuleId];
    if (!id.isNull()) classes[i].byRuleId = static_cast<uint8_t>(LenientInt(id));
    const Json::Value& cls = members[i][kRuleClass];
    if (cls.isNull()) {
      ANALYSE_LOG(2, "This class type is not exist!");
    } else {
      std::string text = LenientText(cls);
      int index = 0;
      for (int k = 1; k < kAnalyseClassCount && index == 0; ++k)
        if (text == kAnalyseClasses[k]) index = k;
      classes[i].nClass = index;
      if (index == 0) ANALYSE_LOG(2, "This calss:%s unknown!", text.c_str());
    }
    need += size;
  }
  if (rules->nRuleLen < 0 || static_cast<int64_t>(static_cast<uint32_t>(rules->nRuleLen)) < need) {
    ANALYSE_LOG(0, "stuInfo.nRuleLen:%d is less than [nBufSize+nRules*sizeof(CFG_RULE_INFO)]:%d",
                rules->nRuleLen, static_cast<int>(need));
    return 0;
  }
  if (rules->pRuleBuf == nullptr) return need == 0 ? 1 : 0;
  ClearBuffer(rules->pRuleBuf, static_cast<size_t>(rules->nRuleLen));
  RuleListHead head;
  if (head.get() == nullptr) return 0;
  int32_t offset = 0;
  int result = 1;
  for (uint32_t i = 0; i < n; ++i) {
    if (codes[i] == 0) continue;
    int written = DispatchRuleParse(*items[i], codes[i], offset, &classes[i], rules, head.get(), &members[i]);
    if (written <= 0) {
      ANALYSE_LOG(0, "nRuleLen:%d, ruleType:%x", written, static_cast<unsigned>(codes[i]));
      result = 0;
      break;
    }
    if (rules->nRuleCount < kMaxRulesPerList) ++rules->nRuleCount;
    offset += written;
  }
  return result;
}

uint32_t GetAnalyseRuleBufferSize(const Json::Value& list) {
  uint32_t n = ElementCount(list);
  if (n > kMaxRulesPerList) n = kMaxRulesPerList;
  uint64_t total = static_cast<uint64_t>(n) * kRuleHeaderSize;
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& type = JsonMember(JsonItem(list, i), "Type");
    if (type.isNull()) continue;
    std::string name = LenientText(type).substr(0, 127);
    int32_t code = EventTypeFromName(name.c_str());
    uint32_t size = code ? RuleRecordSize(code) : 0;
    if (size == 0) return 0;
    total += size;
  }
  return total > kAnalyseRuleBufferLimit ? 0 : static_cast<uint32_t>(total);
}

}  // namespace analyse
}  // namespace tamblix

using namespace tamblix::analyse;

namespace {

int ParseRulesInto(const Json::Value& list, void* out, uint32_t outSize, int* retLen) {
  AnalyseRulesInfo copy;
  std::memcpy(&copy, out, sizeof copy);  // the caller's bytes may lie unaligned
  copy.nRuleCount = 0;
  if (!ParseAnalyseRuleList(list, &copy)) return 0;
  if (retLen) *retLen = static_cast<int>(sizeof(AnalyseRulesInfo));
  std::memcpy(out, &copy, sizeof copy);
  (void)outSize;
  return 1;
}

}  // namespace

int VideoAnalyse_VideoAnalyseRule_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                        int* pRetLen) {
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || dwOutBufferSize < sizeof(AnalyseRulesInfo)) return 0;
  Json::Value root;
  if (!tamblix::JsonParseText(szInBuffer, root)) {
    ANALYSE_LOG(0, "Fail Parse InBuffer, Error: %s", tamblix::JsonReaderErrors(szInBuffer).c_str());
    return 0;
  }
  if (!ParseRulesInto(tamblix::JsonParams(root, "table"), lpOutBuffer, dwOutBufferSize, pRetLen)) {
    ANALYSE_LOG(0, "Failed to PraseRuleInfo.");
    return 0;
  }
  return 1;
}

int VideoAnalyse_IVSFramRule_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                   int* pRetLen) {
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || dwOutBufferSize < sizeof(AnalyseRulesInfo)) return 0;
  Json::Value root;
  if (!tamblix::JsonParseText(szInBuffer, root)) return 0;
  return ParseRulesInto(tamblix::JsonMember(root, "VideoAnalyseRule"), lpOutBuffer, dwOutBufferSize, pRetLen);
}

int VideoAnalyse_VideoAnalyseRule_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                                         uint32_t dwOutBufferSize) {
  if (lpInBuffer == nullptr || szOutBuffer == nullptr || dwInBufferSize < sizeof(AnalyseRulesInfo)) return 0;
  std::memset(szOutBuffer, 0, dwOutBufferSize);
  AnalyseRulesInfo rules;
  std::memcpy(&rules, lpInBuffer, sizeof rules);
  Json::Value list(Json::arrayValue);
  // No rule buffer or a negative count: the empty list is written, and fails.
  const bool usable = rules.nRuleCount == 0 || (rules.pRuleBuf != nullptr && rules.nRuleCount > 0);
  if (rules.nRuleCount > 0 && usable) {
    int64_t offset = 0;
    for (int32_t i = 0; i < rules.nRuleCount; ++i) {
      if (offset + kRuleHeaderSize >= rules.nRuleLen) return 0;
      const char* header = rules.pRuleBuf + offset;
      uint32_t type;
      std::memcpy(&type, header, sizeof type);
      if (FindRuleRow(static_cast<int32_t>(type)) == nullptr) return 0;
      RuleClassInfo info;
      std::memcpy(&info, header + offsetof(CFG_RULE_INFO, stuClassInfo), sizeof info);
      int used = PackRuleEntry(static_cast<int32_t>(type), &info, list[i], header, rules.pRuleBuf + rules.nRuleLen);
      if (used <= 0) return 0;
      offset += used;
    }
  }
  std::string text = tamblix::JsonWriteCompact(list);
  if (dwOutBufferSize == 0 || text.size() > dwOutBufferSize) return 0;
  std::memcpy(szOutBuffer, text.data(), std::min<size_t>(text.size(), dwOutBufferSize - 1));
  return usable ? 1 : 0;
}

namespace {
const tamblix::ConverterEntry kEntries[] = {
    {"VideoAnalyseRule", VideoAnalyse_VideoAnalyseRule_Parse, VideoAnalyse_VideoAnalyseRule_Packet},
    {"RemoteVideoAnalyseRule", VideoAnalyse_VideoAnalyseRule_Parse, VideoAnalyse_VideoAnalyseRule_Packet},
    {"AudioAnalyseRule", VideoAnalyse_VideoAnalyseRule_Parse, VideoAnalyse_VideoAnalyseRule_Packet},
    {"IVSFramRule", VideoAnalyse_IVSFramRule_Parse, nullptr},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);
}  // namespace
