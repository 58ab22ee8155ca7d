// "accessControlManager.getCaps", the video-synopsis rule reader and the
// traffic-jam state names.
#include "convert/feature/AccessSynopsis.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Utils/JsonValue.h"
#include "Utils/NameTables.h"
#include "convert/feature/FeatureKit.h"
#include "convert/frame/RecordFrame.h"

using namespace tamblix::feature;

namespace {

const char* const kLiftTypes[] = {"", "Local485", "LinkMainZDO", "LinkLiftControlHost"};

// [r, g, b, a] as one 32-bit colour, red in the top byte.
uint32_t PackedColour(const Json::Value& v) {
  uint32_t c = 0;
  for (unsigned k = 0; k < 4; ++k) c = (c << 8) | (static_cast<uint32_t>(AsInt(Item(v, k))) & 0xFF);
  return c;
}

// "<date> - hh:mm:ss": the hour, minute and second behind the first "-" that
// follows the first non-space character.
void ReadFilterTime(const std::string& text, tagCFG_SYNOPSIS_TIME& t) {
  size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) return;
  i = text.find('-', i + 1);
  if (i == std::string::npos) return;
  auto skip = [&](size_t p) { return text.find_first_not_of(' ', p); };
  size_t h = skip(i + 1);
  if (h == std::string::npos) return;
  t.nHour = std::atoi(text.c_str() + h);
  size_t m = text.find(':', h);
  if (m == std::string::npos) return;
  m = skip(m + 1);
  if (m == std::string::npos) return;
  t.nMinute = std::atoi(text.c_str() + m);
  size_t s = text.find(':', m);
  if (s == std::string::npos) return;
  s = skip(s + 1);
  if (s == std::string::npos) return;
  t.nSecond = std::atoi(text.c_str() + s);
}

}  // namespace

int TrafficJamStateFromName(const char* text) {
  if (text == nullptr) return 0;
  if (std::strcmp(text, "Clear") == 0) return 1;
  if (std::strcmp(text, "Jammed") == 0) return 2;
  if (std::strcmp(text, "Slowed") == 0) return 3;
  return 0;
}

void ParseVideoSynopsisRule(const Json::Value& v, tagCFG_VIDEOSYNOPSIS_RULE* r) {
  if (r == nullptr) return;
  if (r->pszDetailRule != nullptr && r->nDetailRuleSize > 0) {
    Json::Value wrapped;
    wrapped["params"]["table"] = JsonMember(v, "DetailRule");
    const std::string text = tamblix::JsonWriteCompact(wrapped);
    std::memcpy(r->pszDetailRule, text.data(), std::min<size_t>(static_cast<size_t>(r->nDetailRuleSize), text.size()));
  }
  const Json::Value& output = JsonMember(v, "OutputType");
  if (Size(output) == 2) {
    r->byOutputType = 3;
  } else if (Size(output) == 1) {
    const std::string t = AsText(Item(output, 0));
    r->byOutputType = t == "VideoSummary" ? 1 : t == "SynopsisVideo" ? 2 : 0;
  }
  r->byDensity = static_cast<uint8_t>(AsUInt(JsonMember(v, "Density")));
  r->byTime = static_cast<uint8_t>(AsUInt(JsonMember(v, "Time")));
  r->byEnableShowTime = static_cast<uint8_t>(AsBool01(JsonMember(v, "EnableShowTime")));
  r->byEnableShowBox = static_cast<uint8_t>(AsBool01(JsonMember(v, "EnableShowBox")));
  r->byEnableRecordResult = static_cast<uint8_t>(AsBool01(JsonMember(v, "EnableRecordResult")));
  r->nEnableMaximizeUsedCPU = AsInt(JsonMember(v, "EnableMaximizeUsedCPU"));
  r->nEnableSmoothBorder = AsInt(JsonMember(v, "EnableSmoothBorder"));
  if (v.isObject() && v.isMember("Resolution")) {
    const std::string res = AsText(v["Resolution"]);
    if (res == "Original") {
      r->bResolution = 0;
    } else {
      r->bResolution = 1;
      r->nResolution = ResolutionFromName(res.c_str());
    }
  }
  const Json::Value& filters = JsonMember(v, "ConditionFilter");
  if (filters.isNull()) return;
  const uint32_t n = ClampCount(Size(filters), 16);
  r->nFilterNum = static_cast<int32_t>(n);
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& f = Item(filters, i);
    tagCFG_SYNOPSIS_FILTER& x = r->stuFilters[i];
    x.nMinSizeClass = AsUInt(JsonMember(f, "MinSizeClass"));
    x.nMaxSizeClass = AsUInt(JsonMember(f, "MaxSizeClass"));
    x.nMinSpeed = AsUInt(JsonMember(f, "MinSpeed"));
    x.nMaxSpeed = AsUInt(JsonMember(f, "MaxSpeed"));
    if (!JsonMember(f, "BeginTime").isNull()) ReadFilterTime(AsText(f["BeginTime"]), x.stuBeginTime);
    if (!JsonMember(f, "EndTime").isNull()) ReadFilterTime(AsText(f["EndTime"]), x.stuEndTime);
    char objectType[15];
    GetJsonString(JsonMember(f, "ObjectType"), objectType, sizeof objectType, true);
    std::memset(x.szObjectType, 0, sizeof x.szObjectType);
    std::memcpy(x.szObjectType, objectType, sizeof objectType);
    Text(JsonMember(f, "Category"), x.szCategory);
    const Json::Value& main = JsonMember(f, "MainColor");
    if (!main.isNull()) {
      const uint32_t m = ClampCount(Size(main), 16);
      x.nMainColorNum = static_cast<int32_t>(m);
      for (uint32_t k = 0; k < m; ++k) x.nMainColor[k] = PackedColour(Item(main, k));
    }
    const Json::Value& partition = JsonMember(f, "PartitionLowerUpperBodyColor");
    x.bPartitionLowerUpperBodyColor = partition.isNull() ? 0 : AsBool01(partition);
    const Json::Value& lower = JsonMember(f, "LowerBodyColor");
    if (x.bPartitionLowerUpperBodyColor && !lower.isNull()) {
      const uint32_t m = ClampCount(Size(lower), 16);
      x.nLowerBodyColorNum = static_cast<int32_t>(m);
      for (uint32_t k = 0; k < m; ++k) x.nLowerBodyColor[k] = PackedColour(Item(lower, k));
    }
  }
}

int Access_accessControlManager_getCaps_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  if (in == nullptr || out == nullptr || outSize < sizeof(tagCFG_ACCESSCONTROL_CAPS)) return 0;
  Json::Value root;
  if (!tamblix::rec::ReadReply(in, root, tamblix::rec::Result::True)) return 0;
  auto* r = static_cast<tagCFG_ACCESSCONTROL_CAPS*>(out);
  const Json::Value& caps = tamblix::frame::Params(root, "caps");
  tamblix::ReadIfPresent(caps, "AccessControlChannels", r->nAccessControlChannels, AsInt);
  tamblix::ReadIfPresent(caps, "AccessControlAlarmRecord", r->bAccessControlAlarmRecord, AsBool01);
  auto integer = [&](const char* name, int64_t* v) {
    const Json::Value& x = JsonMember(caps, name);
    if (!tamblix::IsInteger(x)) return false;
    // Above the signed 64-bit range it is no code of these tables.
    if (!tamblix::IntegerIn(x, INT64_MIN, INT64_MAX, v)) *v = -1;
    return true;
  };
  int64_t v = 0;
  if (integer("CustomPasswordEncryption", &v)) r->emCustomPasswordEncryption = v == 0 ? 1 : v == 1 ? 2 : 0;
  if (integer("SupportFingerPrint", &v)) r->emSupportFingerPrint = v == 1 || v == 2 ? static_cast<int32_t>(v) : 0;
  if (integer("OnlySingleDoorAuth", &v)) r->bOnlySingleDoorAuth = v == 1 ? 1 : 0;
  if (integer("AsynAuth", &v)) r->bAsynAuth = v == 1 ? 1 : 0;
  const Json::Value& special = JsonMember(caps, "SpecialDaysSchedule");
  if (!special.isNull()) {
    r->bSpecialDaysSchedule = AsBool01(JsonMember(special, "Support"));
    r->nMaxSpecialDaysSchedules = AsUInt(JsonMember(special, "MaxSpecialDaysSchedules"));
    r->nMaxTimePeriodsPerDay = AsUInt(JsonMember(special, "MaxTimePeriodsPerDay"));
    r->nMaxSpecialDayGroups = AsUInt(JsonMember(special, "MaxSpecialDayGroups"));
    r->nMaxDaysInSpecialDayGroup = AsUInt(JsonMember(special, "MaxDaysInSpecialDayGroup"));
  }
  r->bSupportMultiUserMultiTypeAuth = AsBool01(JsonMember(caps, "SupportMultiUserMultiTypeAuth"));
  r->nSupportFastImport = -1;
  if (integer("SupportFastImport", &v) && (v == 0 || v == 1)) r->nSupportFastImport = static_cast<int32_t>(v);
  r->nSupportFastCheck = -1;
  if (integer("SupportFastCheck", &v) && (v == 0 || v == 1)) r->nSupportFastCheck = static_cast<int32_t>(v);
  r->bSupportCallLift = 0;
  tamblix::ReadIfPresent(caps, "SupportCallLift", r->bSupportCallLift, AsBool01);
  const Json::Value& lifts = JsonMember(caps, "SupportLiftControlTypes");
  if (!lifts.isNull()) {
    const uint32_t n = ClampCount(Size(lifts), 32);
    r->nLiftControlTypeNum = static_cast<int32_t>(n);
    for (uint32_t i = 0; i < n; ++i) r->emSupportLiftControlTypes[i] = Enum(Item(lifts, i), kLiftTypes);
  }
  if (retLen) *retLen = sizeof *r;
  return 1;
}

namespace {
const tamblix::ConverterEntry kEntries[] = {
    {"accessControlManager.getCaps", Access_accessControlManager_getCaps_Parse, nullptr},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);
}  // namespace
