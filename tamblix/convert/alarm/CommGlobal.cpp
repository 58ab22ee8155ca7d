// "CommGlobal": the global arming state and the arming profiles, each with an
// array of input channels that the caller owns.
#include <algorithm>
#include <cstring>

#include "Utils/JsonString.h"
#include "convert/ConverterRegistry.h"
#include "convert/alarm/AlarmRecords.h"
#include "convert/alarm/AlarmTables.h"
#include "convert/alarm/FamilyFrame.h"
#include "convert/frame/RecordFrame.h"
#include "protocol/EnumText.h"

using namespace tamblix;
using frame::AsInt;
using frame::AsTruth;
using frame::Has;

namespace {

const char* const kProfiles[] = {"", "Outdoor", "AtHome", "Whole", "RightNow", "Auto", "Force", "Sleeping", "Custom"};
constexpr int kProfileRows = 9;
constexpr uint32_t kMaxProfiles = 8;

std::string ProfileText(const Json::Value& v) {
  char text[32] = {};
  GetJsonString(v, text, sizeof text, true);
  return text;
}

// A profile's name is matched case included, current-profile names in any case.
int ProfileExact(const std::string& text) {
  const int i = frame::IndexOfText(text, kProfiles, kProfileRows, false);
  return i < 0 ? 0 : i;
}

void ReadProfile(const Json::Value& e, tagCFG_ALARMIN_PROFILE& p) {
  p.emName = Has(e, "Name") ? ProfileExact(ProfileText(JsonMember(e, "Name"))) : 0;
  const Json::Value& channels = JsonMember(e, "AlarmInChannels");
  if (!channels.isArray() || p.pnAlarmInChannels == nullptr || p.nAlarmInChannels <= 0) {
    p.nAlarmInChannels = 0;
    p.nRetAlarmInChannels = 0;
    return;
  }
  p.nRetAlarmInChannels = static_cast<int32_t>(std::min<unsigned>(channels.size(), INT32_MAX));
  p.nAlarmInChannels = std::min(p.nAlarmInChannels, p.nRetAlarmInChannels);
  for (int32_t i = 0; i < p.nAlarmInChannels; ++i) p.pnAlarmInChannels[i] = AsInt(channels[i]);
}

}  // namespace

int ProfileFromName(const char* text) {
  if (text == nullptr) return 0;
  const int i = IndexOfNoCase(text, kProfiles);
  return i < 0 ? 0 : i;
}

const char* ProfileName(int index) { return (index >= 0 && index < kProfileRows) ? kProfiles[index] : nullptr; }

int Alarm_CommGlobal_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return rec::ParseTableRecord<tagCFG_COMMGLOBAL_INFO>(in, out, outSize, retLen, [](const Json::Value& t, auto& r) {
    if (t.isNull()) return true;
    if (Has(t, "AlarmEnable")) r.bAlarmEnable = AsTruth(JsonMember(t, "AlarmEnable")) ? 1 : 0;
    if (Has(t, "ProfileEnable")) r.bProfileEnable = AsTruth(JsonMember(t, "ProfileEnable")) ? 1 : 0;
    if (Has(t, "CurrentProfile"))
      r.emCurrentProfile = ProfileFromName(ProfileText(JsonMember(t, "CurrentProfile")).c_str());
    const Json::Value& profiles = JsonMember(t, "Profiles");
    if (profiles.isArray()) {
      r.nProfileCount = static_cast<int32_t>(std::min(profiles.size(), kMaxProfiles));
      for (int32_t i = 0; i < r.nProfileCount; ++i) ReadProfile(profiles[i], r.stuProfiles[i]);
    }
    return true;
  });
}

int Alarm_CommGlobal_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return rec::PackRecords(in, inSize, out, outSize, family::FirstRecord(sizeof(tagCFG_COMMGLOBAL_INFO)), [](const void* record, Json::Value& e) {
    const auto& r = *static_cast<const tagCFG_COMMGLOBAL_INFO*>(record);
    e["AlarmEnable"] = r.bAlarmEnable != 0;
    e["ProfileEnable"] = r.bProfileEnable != 0;
    const char* current = ProfileName(r.emCurrentProfile);
    if (current) SetJsonString(e["CurrentProfile"], current, true);
    else e["CurrentProfile"] = Json::Value();
    const uint32_t n = ClampCount(r.nProfileCount, kMaxProfiles);
    for (uint32_t i = 0; i < n; ++i) {
      const tagCFG_ALARMIN_PROFILE& pr = r.stuProfiles[i];
      Json::Value& out = e["Profiles"][i];
      if (pr.emName >= 1 && pr.emName < kProfileRows) SetJsonString(out["Name"], kProfiles[pr.emName], true);
      else out["Name"] = Json::Value();
      if (pr.nAlarmInChannels > 0 && pr.pnAlarmInChannels != nullptr) {
        Json::Value& channels = out["AlarmInChannels"];
        for (int32_t j = 0; j < pr.nAlarmInChannels; ++j) channels[j] = pr.pnAlarmInChannels[j];
      } else {
        out["AlarmInChannels"] = Json::Value();
      }
    }
  });
}

namespace {
const ConverterEntry kEntries[] = {
    {"CommGlobal", Alarm_CommGlobal_Parse, Alarm_CommGlobal_Packet},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
