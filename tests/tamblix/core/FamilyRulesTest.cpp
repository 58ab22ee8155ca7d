// Rules that hold across the configuration families, each held by one table
// over every handler it concerns.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "ConverterKit.h"
#include "convert/alarm/AlarmRecords.h"
#include "convert/alarm/HostRecords.h"
#include "convert/access/AccessRecords.h"
#include "convert/alarm/LinkageRecords.h"
#include "convert/analyse/RuleRecords.h"
#include "convert/analyse/AnalyseRule.h"
#include "convert/analysesetup/SetupRecords.h"
#include "convert/analysesetup/SnapshotRecords.h"
#include "convert/device/AudioSettings.h"
#include "convert/device/DeviceCaps.h"
#include "convert/device/NetworkServices.h"
#include "convert/device/RemoteDevice.h"
#include "convert/device/RemoteEvent.h"
#include "convert/device/SpecialDevices.h"
#include "convert/device/VspGays.h"
#include "convert/media/MediaRecords.h"
#include "convert/network/ServiceRecords.h"
#include "convert/storage/StorageRecords.h"
#include "convert/tracker/TrackerRecords.h"
#include "convert/traffic/TrafficRecords.h"
#include "tamblix/TimeRecords.h"

using namespace tamblixtest;
using tamblix::analyse::AnalyseRulesInfo;
using tamblix::analyse::CrossLineDetectionRuleInfo;
using tamblix::analysesetup::IntelliTrackSceneInfo;
using tamblix::analysesetup::RuleGroupInfo;
using tamblix::analysesetup::TrafficFlowStatConfig;
using tamblix::analysesetup::VideoInAnalyseRuleInfo;

namespace {

// Sets the caller's pointers of a record that points into arrays of its own.
using Prepare = void (*)(unsigned char* record, std::vector<std::vector<char>>& arrays);

// The reply read into a cleared record of `size` bytes (its first word set to
// `sizeWord` for records that state their own size), then packed again.
Json::Value ReadModifyWrite(const char* name, const std::string& reply, uint32_t size, uint32_t sizeWord = 0,
                            Prepare prepare = nullptr) {
  std::vector<unsigned char> record(size, 0);
  if (size >= sizeof sizeWord) std::memcpy(record.data(), &sizeWord, sizeof sizeWord);
  std::vector<std::vector<char>> arrays;
  if (prepare != nullptr) prepare(record.data(), arrays);
  if (Parse(name, reply, record.data(), size) != 1) {
    ADD_FAILURE() << "the reply did not parse";
    return Json::Value();
  }
  return ParseJson(Pack(name, record.data(), size, 1 << 24));
}

// The members named `name` anywhere in the tree, with what they hold.
void CollectMembers(const Json::Value& v, const char* name, const std::string& at, std::vector<std::string>& out) {
  if (v.isObject()) {
    for (const std::string& m : v.getMemberNames()) {
      if (m == name) out.push_back(at + m + "=" + JsonWriteText(v[m]));
      CollectMembers(v[m], name, at + m + ".", out);
    }
  } else if (v.isArray()) {
    for (Json::ArrayIndex i = 0; i < v.size(); ++i)
      CollectMembers(v[i], name, at + "[" + std::to_string(i) + "].", out);
  }
}

// Every linkage converter: an empty title list in the reply.
constexpr const char* kEmptyTitles = R"("EventHandler":{"RecordEnable":true,"SnapshotTitle":[],"VideoTitle":[]})";

std::string With(const char* pattern) {
  std::string s = pattern;
  const std::string mark = "LINK";
  for (size_t at = s.find(mark); at != std::string::npos; at = s.find(mark)) s.replace(at, mark.size(), kEmptyTitles);
  return s;
}

void RuleBuffer(unsigned char* record, std::vector<std::vector<char>>& arrays) {
  auto* info = reinterpret_cast<AnalyseRulesInfo*>(record);
  arrays.emplace_back(4 << 20, 0);
  info->pRuleBuf = arrays.back().data();
  info->nRuleLen = static_cast<int32_t>(arrays.back().size());
}

void GroupBuffers(unsigned char* record, std::vector<std::vector<char>>& arrays) {
  auto* info = reinterpret_cast<VideoInAnalyseRuleInfo*>(record);
  for (RuleGroupInfo& g : info->stuElements[0].stuRuleGroups) {
    arrays.emplace_back(1 << 20, 0);
    g.pRuleBuf = arrays.back().data();
    g.nRuleBufLen = static_cast<int32_t>(arrays.back().size());
  }
}

void SensorLinkage(unsigned char* record, std::vector<std::vector<char>>&) {
  InitSizedEventHandler(&reinterpret_cast<tagCFG_TEMPERATUREALARM_INFO*>(record)->stuEventHandler);
}

}  // namespace

// A reply read into the caller's record and written back (the program's
// read-modify-write) sends no linkage member the record does not hold: with
// every title list empty, neither title member goes out, as null or as [].
TEST(FamilyRules, EmptyLinkageTitleListsAreNotSent) {
  struct Row {
    const char* name;
    const char* table;  // LINK stands for the linkage member
    uint32_t size;
    uint32_t sizeWord;
    Prepare prepare;
  };
  const Row kRows[] = {
      {"AudioDetect", "[{LINK}]", sizeof(tagCFG_AUDIO_DETECT_INFO), 0, nullptr},
      {"MovedDetect", "{LINK}", sizeof(tagCFG_MOVEDDETECT_INFO), 0, nullptr},
      {"Alarm", "{LINK}", sizeof(tagCFG_ALARMIN_INFO), 0, nullptr},
      {"ExAlarm", "{LINK}", sizeof(tagCFG_ALARMIN_INFO), 0, nullptr},
      {"MotionDetect", "{LINK}", sizeof(tagCFG_MOTIONDETECT_INFO), 0, nullptr},
      {"NetAbort", "{LINK}", 337156, 0, nullptr},
      {"NetAlarm", "{LINK}", 338404, 0, nullptr},
      {"BurnFull", "[{LINK}]", sizeof(tagCFG_BURNFULL_INFO), 0, nullptr},
      {"SCADADev", "{LINK}", sizeof(tagCFG_SCADADEV_INFO), 0, nullptr},
      {"NetMonitorAbort", "[{LINK}]", sizeof(tagCFG_NETMONITORABORT_INFO), 0, nullptr},
      {"DiskFluxAlarm", "{LINK}", sizeof(tagCFG_DISKFLUXALARM_INFO), 0, nullptr},
      {"PowerFault", "{LINK}", sizeof(tagCFG_POWERFAULT_INFO), 0, nullptr},
      {"NoFlyTime", "{LINK}", 337156, 0, nullptr},
      {"LocalExtAlarm", "{LINK}", 337224, 0, nullptr},
      {"TrafficStrobe", R"({LINK,"EventHandlerClose":{"VideoTitle":[]}})", sizeof(tagCFG_TRAFFICSTROBE_INFO), 0, nullptr},
      {"TrafficSnapshot", "{LINK}", sizeof(tamblix::analysesetup::TrafficSnapshotInfo), 0, nullptr},
      {"TrafficFlowStat", R"({"Config":[{"Enable":true,"FlowUpperAlarm":{LINK}}]})", sizeof(TrafficFlowStatConfig), 0, nullptr},
      {"VideoAnalyseRule", R"([{"Type":"CrossLineDetection","Name":"north","Enable":true,LINK,"Config":{}}])",
       sizeof(AnalyseRulesInfo), 0, RuleBuffer},
      {"VideoInAnalyseRule", R"([{"Rules":{"FireDetection":{LINK,"Rule":[{"Name":"smoke",LINK}]}}}])",
       sizeof(VideoInAnalyseRuleInfo), 0, GroupBuffers},
      {"TemperatureAlarm", "[{LINK}]", sizeof(tagCFG_TEMPERATUREALARM_INFO), sizeof(tagCFG_TEMPERATUREALARM_INFO),
       SensorLinkage},
      {"FanSpeedAlarm", "[{LINK}]", sizeof(tagCFG_FANSPEEDALARM_INFO), sizeof(tagCFG_FANSPEEDALARM_INFO),
       SensorLinkage},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    const Json::Value packed = ReadModifyWrite(r.name, Reply(With(r.table)), r.size, r.sizeWord, r.prepare);
    ASSERT_FALSE(packed.isNull());
    std::vector<std::string> titles;
    CollectMembers(packed, "SnapshotTitle", "", titles);
    CollectMembers(packed, "VideoTitle", "", titles);
    EXPECT_EQ(titles, std::vector<std::string>{});
    EXPECT_NE(JsonWriteText(packed).find("\"RecordEnable\":true"), std::string::npos) << "the linkage was not packed";
  }
}

// Where a record's own size word is 0, these packs copy nothing of it and
// write the cleared record, as they write a cleared record of full size.
TEST(FamilyRules, SizeWordZeroPacksTheClearedRecord) {
  struct Row {
    const char* name;
    uint32_t size;
  };
  const Row kRows[] = {
      {"MetaDataServer", sizeof(tagCFG_METADATASERVER_INFO)},
      {"MasterSlaveTrackerGlobal", sizeof(tagCFG_MASTERSLAVETRACKERGLOBAL_INFO)},
      {"RecordBackupRestore", sizeof(tagCFG_RECORDBACKUPRESTORE_INFO)},
      {"RTSP", sizeof(tagCFG_RTSP_INFO)},
      {"IntelliTrackScene", sizeof(IntelliTrackSceneInfo)},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    std::vector<unsigned char> cleared(r.size, 0);
    const std::string zero = Pack(r.name, cleared.data(), r.size);
    std::memcpy(cleared.data(), &r.size, sizeof r.size);
    EXPECT_NE(zero, "<fail>");
    EXPECT_EQ(zero, Pack(r.name, cleared.data(), r.size));
  }
}

namespace {

// A number member of a record: where it lies and how wide it is.
#define FIELD(Record, member) offsetof(Record, member), sizeof(static_cast<Record*>(nullptr)->member)

int64_t ReadField(const unsigned char* at, size_t width) {
  if (width == 1) return *at;
  uint16_t u16;
  uint32_t u32;
  if (width == 2) return (std::memcpy(&u16, at, 2), u16);
  return (std::memcpy(&u32, at, 4), u32);
}

void InputGroups(unsigned char* record, std::vector<std::vector<char>>& arrays) {
  auto* list = reinterpret_cast<tagCFG_VIDEO_INPUT_GROUP_LIST*>(record);
  arrays.emplace_back(sizeof(tagCFG_VIDEO_INPUT_GROUP), 0);
  list->pGroups = reinterpret_cast<tagCFG_VIDEO_INPUT_GROUP*>(arrays.back().data());
  list->nMaxGroups = 1;
}

void VideoInputs(unsigned char* record, std::vector<std::vector<char>>& arrays) {
  auto* device = reinterpret_cast<tagCFG_REMOTE_DEVICE_INFO*>(record);
  arrays.emplace_back(sizeof(tagCFG_REMOTE_DEVICE_VIDEO_INPUT), 0);
  device->pVideoInputs = reinterpret_cast<tagCFG_REMOTE_DEVICE_VIDEO_INPUT*>(arrays.back().data());
  device->nMaxVideoInputs = 1;
}

void DstPoints(unsigned char* record, std::vector<std::vector<char>>&) {
  auto* locales = reinterpret_cast<tagCFG_LOCALES_INFO*>(record);
  locales->stuDstStart.dwSize = locales->stuDstEnd.dwSize = sizeof(tagCFG_DST_POINT);
}

std::string WithValue(std::string text, const char* value) {
  for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@')) text.replace(at, 1, value);
  return text;
}

std::string Table(const char* table) { return Reply(table); }

}  // namespace

// A number of another type or outside the 32-bit range reads as each
// handler's own rule says: the general device family gives 0 for both (true
// included), a rule's preset id and the ports, lamp states and enable words
// that name their own reading keep to it. 3000000000, between the signed and
// the unsigned bound, reads 0 in a signed field and its value in an unsigned
// one (its low bits where the reading keeps them).
TEST(FamilyRules, NumbersOfAnotherTypeOrRange) {
  struct Row {
    const char* name;
    std::string reply;  // '@' stands for the value
    uint32_t size;
    uint32_t sizeWord;
    Prepare prepare;
    size_t offset, width;  // in the record, or in the caller's array when prepared
    int64_t big, yes, real;  // what 4294967299, true and 5.0 give
    int64_t huge = 0;        // what 3000000000 gives: 0 where the field is signed
  };
  using Platform = tagCFG_VSP_GAYS_PLATFORM;
  using Snap = tagNET_TRAFFIC_SNAP_DEVICE_STATUS;
  const size_t kRuleAt = 528;  // the first rule record behind its head in the rule buffer
  const Row kRows[] = {
      {"AutoMaintain", Table(R"({"AutoRebootDay":@})"), 44, 44, nullptr, FIELD(tagCFG_AUTOMAINTAIN_INFO, nAutoRebootDay),
       0, 0, 5},
      {"AutoMaintain", Table(R"({"AutoStartUpMinute":@})"), 44, 44, nullptr,
       FIELD(tagCFG_AUTOMAINTAIN_INFO, nAutoStartupMinute), 0, 0, 5},
      {"Locales", Table(R"({"DSTStart":{"Year":@}})"), 104, 104, DstPoints, FIELD(tagCFG_LOCALES_INFO, stuDstStart.nYear),
       0, 0, 5},
      {"Locales", Table(R"({"WorkDay":@})"), 104, 104, nullptr, FIELD(tagCFG_LOCALES_INFO, ucWorkDay), 0, 0, 5},
      {"NTP", Table(R"({"Port":@})"), sizeof(tagCFG_NTP_INFO), 0, nullptr, FIELD(tagCFG_NTP_INFO, nPort), 0, 0, 5},
      {"NTP", Table(R"({"TimeZone":@})"), sizeof(tagCFG_NTP_INFO), 0, nullptr, FIELD(tagCFG_NTP_INFO, nTimeZone), 0, 0,
       5, 3000000000},
      {"VSP_GAYS", Table(R"({"sipRegExpires":@})"), sizeof(Platform), 0, nullptr, FIELD(Platform, nSipRegExpires), 0, 0,
       0},
      // The ports keep the low 16 bits of an integer.
      {"VSP_GAYS", Table(R"({"localSipPort":@})"), sizeof(Platform), 0, nullptr, FIELD(Platform, nLocalSipPort), 3, 0,
       0, 3000000000 & 0xFFFF},
      {"RemoteChannel", Table(R"({"Channel":@})"), 76, 76, nullptr, FIELD(tagCFG_REMOTE_CHANNEL_INFO, nChannel), 0, 0,
       5},
      {"RemoteDevice", Table(R"({"d":{"Port":@}})"), sizeof(tagCFG_REMOTE_DEVICE_INFO),
       sizeof(tagCFG_REMOTE_DEVICE_INFO), nullptr, FIELD(tagCFG_REMOTE_DEVICE_INFO, nPort), 0, 0, 5},
      {"RemoteDevice", Table(R"({"d":{"PoEPort":@}})"), sizeof(tagCFG_REMOTE_DEVICE_INFO),
       sizeof(tagCFG_REMOTE_DEVICE_INFO), nullptr, FIELD(tagCFG_REMOTE_DEVICE_INFO, nPoEPort), 0, 0, 5, 3000000000},
      // A video input's switch, which the pack writes as a boolean, reads
      // true back as 1.
      {"RemoteDevice", Table(R"({"d":{"VideoInputs":[{"Enable":@}]}})"), sizeof(tagCFG_REMOTE_DEVICE_INFO),
       sizeof(tagCFG_REMOTE_DEVICE_INFO), VideoInputs, FIELD(tagCFG_REMOTE_DEVICE_VIDEO_INPUT, bEnable), 0, 1, 5},
      {"VideoInputGroup", Table(R"({"g":{"Inputs":[{"Channel":@}]}})"), sizeof(tagCFG_VIDEO_INPUT_GROUP_LIST), 0,
       InputGroups, FIELD(tagCFG_VIDEO_INPUT_GROUP, stuInputs[0].nChannel), 0, 0, 5, 3000000000},
      {"RemoteEvent", Table(R"([{"Index":@}])"), sizeof(tagCFG_REMOTE_EVENT_INFO), sizeof(tagCFG_REMOTE_EVENT_INFO),
       nullptr, FIELD(tagCFG_REMOTE_EVENT_INFO, nIndex), 0, 0, 5},
      // The event's switch reads true as 1.
      {"RemoteEvent", Table(R"([{"Enable":@}])"), sizeof(tagCFG_REMOTE_EVENT_INFO), sizeof(tagCFG_REMOTE_EVENT_INFO),
       nullptr, FIELD(tagCFG_REMOTE_EVENT_INFO, bEnable), 0, 1, 5},
      {"RTMP", Table(R"({"Port":@})"), sizeof(tagCFG_RTMP_INFO), 0, nullptr, FIELD(tagCFG_RTMP_INFO, nPort), 0, 0, 0},
      {"DeviceKeepAlive", Table(R"({"Interval":@})"), sizeof(tagCFG_DEVICE_KEEPALIVE_INFO), 0, nullptr,
       FIELD(tagCFG_DEVICE_KEEPALIVE_INFO, nInterval), 0, 0, 5},
      {"ClientCustomData", Table(R"({"Binary":[@]})"), sizeof(tagCFG_CLIENT_CUSTOM_DATA), 0, nullptr,
       FIELD(tagCFG_CLIENT_CUSTOM_DATA, nBinary[0]), 0, 0, 5, 3000000000},
      {"AudioDetect", Table(R"({"MaxVolume":@})"), sizeof(tagCFG_AUDIO_DETECT_INFO), 0, nullptr,
       FIELD(tagCFG_AUDIO_DETECT_INFO, nMaxVolume), 0, 0, 0},
      {"AudioOutEqualizer", Table(R"([{"EqualizerStep":[{"Gain":@}]}])"), sizeof(tagCFG_AUDIO_OUT_EQUALIZER_INFO), 0,
       nullptr, FIELD(tagCFG_AUDIO_OUT_EQUALIZER_INFO, stuChannels[0].stuSteps[0].nGain), 0, 0, 5},
      {"AlarmBell", Table(R"({"Delay":@})"), sizeof(tagCFG_ALARM_BELL_INFO), 0, nullptr,
       FIELD(tagCFG_ALARM_BELL_INFO, nDelay), 0, 0, 5},
      {"EmergencyRecordForPull", Table(R"({"a":{"MaxTime":@}})"), sizeof(tagCFG_EMERGENCY_RECORD_FOR_PULL_INFO), 0,
       nullptr, FIELD(tagCFG_EMERGENCY_RECORD_FOR_PULL_INFO, stuEntries[0].nMaxTime), 0, 0, 5},
      {"CommSubscribe", Table(R"([{"ReadCycle":@}])"), sizeof(tagCFG_COMM_SUBSCRIBE_INFO), 0, nullptr,
       FIELD(tagCFG_COMM_SUBSCRIBE_INFO, nReadCycle[0]), 0, 0, 5},
      {"OilMassInfo", Table(R"({"LowOil":@})"), sizeof(tagCFG_OIL_MASS_INFO), 0, nullptr,
       FIELD(tagCFG_OIL_MASS_INFO, nLowOil), 0, 0, 5},
      {"IOT_InfraredDetect", Table(R"({"DetectRadius":@})"), sizeof(tagCFG_IOT_INFRARED_DETECT_INFO), 0, nullptr,
       FIELD(tagCFG_IOT_INFRARED_DETECT_INFO, nDetectRadius), 0, 0, 5},
      {"IOT_RecordHandle", Table(R"({"RecordTime":@})"), sizeof(tagCFG_IOT_RECORD_HANDLE_INFO), 0, nullptr,
       FIELD(tagCFG_IOT_RECORD_HANDLE_INFO, nRecordTime), 0, 0, 5},
      {"IOT_SnapHandle", Table(R"({"SnapNum":@})"), sizeof(tagCFG_IOT_SNAP_HANDLE_INFO), 0, nullptr,
       FIELD(tagCFG_IOT_SNAP_HANDLE_INFO, nSnapNum), 0, 0, 5},
      {"AirCondition", Table(R"([{"Range":@}])"), sizeof(tagCFG_AIR_CONDITION_INFO), 0, nullptr,
       FIELD(tagCFG_AIR_CONDITION_INFO, stuUnits[0].nRange), 0, 0, 5},
      {"Lighting", Table(R"([{"Correction":@}])"), sizeof(tagCFG_LIGHTING_INFO), 0, nullptr,
       FIELD(tagCFG_LIGHTING_INFO, stuLights[0].nCorrection), 0, 0, 0},
      {"trafficSnap.getDeviceStatus", R"({"result":true,"params":{"status":[{"WokingState":@}]}})", sizeof(Snap), 0,
       nullptr, FIELD(Snap, stuDevices[0].nWokingState), 0, 0, 5},
      // The lamp state keeps the low 8 bits of a number.
      {"trafficSnap.getDeviceStatus", R"({"result":true,"params":{"status":[{"LightState":@}]}})", sizeof(Snap), 0,
       nullptr, FIELD(Snap, stuDevices[0].byLightState), 3, 0, 5},
      {"netApp.getCaps", R"({"result":true,"params":{"caps":{"NetAccessPriority":{"NetCardCount":@}}}})",
       sizeof(tagNET_NETAPP_CAPS), 0, nullptr, FIELD(tagNET_NETAPP_CAPS, nNetCardCount), 0, 0, 5},
      {"eventManager.getCaps", R"({"result":true,"params":{"caps":{"RecordLatch":[@,9]}}})",
       sizeof(tagNET_EVENT_MANAGER_CAPS), 0, nullptr, FIELD(tagNET_EVENT_MANAGER_CAPS, nRecordLatchMin), 0, 0, 5},
      // Outside the family: a rule's preset id reads 0 out of range and true
      // as 1; the storage limit's lengths and a route's reset time are read
      // from integers only (and booleans for the lengths), in the library's
      // general reading of the low 32 bits.
      {"VideoAnalyseRule", Table(R"([{"Type":"CrossLineDetection","PtzPresetId":@,"Config":{}}])"),
       sizeof(AnalyseRulesInfo), 0, RuleBuffer, kRuleAt + offsetof(CrossLineDetectionRuleInfo, nPtzPresetId),
       sizeof(int32_t), 0, 1, 5},
      {"RemoteStorageLimit", Table(R"([{"FileLength":@}])"), sizeof(tagCFG_REMOTESTORAGELIMIT_INFO), 0, nullptr,
       FIELD(tagCFG_REMOTESTORAGELIMIT_INFO, stuEntries[0].nFileLength), 3, 1, 0, 3000000000},
      {"RemoteStorageLimit", Table(R"([{"Interval":@}])"), sizeof(tagCFG_REMOTESTORAGELIMIT_INFO), 0, nullptr,
       FIELD(tagCFG_REMOTESTORAGELIMIT_INFO, stuEntries[0].nInterval), 3, 1, 0, 3000000000},
      {"OpenDoorRoute", Table(R"({"ResetTime":@})"), sizeof(tagCFG_OPENDOORROUTE_INFO), 0, nullptr,
       FIELD(tagCFG_OPENDOORROUTE_INFO, nResetTime), 3, 0, 0, 3000000000},
  };
  for (const Row& r : kRows) {
    const struct {
      const char* text;
      int64_t expected;
    } kValues[] = {{"4294967299", r.big}, {"true", r.yes}, {"5.0", r.real}, {"37", 37}, {"3000000000", r.huge}};
    for (const auto& v : kValues) {
      SCOPED_TRACE(std::string(r.name) + " " + v.text + " in " + r.reply);
      std::vector<unsigned char> record(r.size, 0);
      std::memcpy(record.data(), &r.sizeWord, sizeof r.sizeWord);
      std::vector<std::vector<char>> arrays;
      if (r.prepare != nullptr) r.prepare(record.data(), arrays);
      ASSERT_EQ(Parse(r.name, WithValue(r.reply, v.text), record.data(), r.size), 1);
      const unsigned char* at = arrays.empty() ? record.data() : reinterpret_cast<unsigned char*>(arrays[0].data());
      EXPECT_EQ(ReadField(at + r.offset, r.width), v.expected);
    }
  }
}

// What a parse reports through the caller's length and what a pack leaves in
// the caller's text buffer, where their handlers say so.
TEST(FamilyRules, ReturnedLengthsAndCallersBuffers) {
  constexpr int kUntouched = -7;
  struct Row {
    const char* name;
    std::string reply;
    uint32_t size;
    int result;
    int retLen;
  };
  const Row kRows[] = {
      {"VideoOutputTitle", "{oops", 128, 0, kUntouched},
      {"VideoOutputTitle", Reply(R"({"Name":"A"})", "false"), 128, 0, kUntouched},
      {"VideoOutputTitle", Reply("5"), 128, 1, 0},
      {"VideoOutputTitle", Reply(R"([{"Name":"A"},{"Name":"B"}])"), 256, 1, 256},
      {"SmartHomeSceneList", Reply("5"), 2 * 164, 1, 164},
      {"SmartHomeSceneList", Reply(R"("scene")"), 2 * 164, 1, 164},
      {"SmartHomeSceneList", Reply("true"), 2 * 164, 1, 164},
      {"SmartHomeSceneList", Reply("null"), 2 * 164, 1, 0},
      {"SmartHomeSceneList", Reply(R"({"result":false})", "false"), 2 * 164, 0, kUntouched},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(std::string(r.name) + " " + r.reply);
    std::vector<unsigned char> record(r.size, 0);
    int retLen = kUntouched;
    EXPECT_EQ(Parse(r.name, r.reply, record.data(), r.size, &retLen), r.result);
    EXPECT_EQ(retLen, r.retLen);
  }

  // A work-mode text that does not fit leaves the caller's buffer as it was.
  const int32_t modes[3] = {1, 2, 3};
  char out[16];
  std::memset(out, 'x', sizeof out);
  EXPECT_EQ(CORVA_PacketData("AccessWorkMode", modes, sizeof modes, out, sizeof out), 0);
  EXPECT_EQ(std::string(out, sizeof out), std::string(sizeof out, 'x'));
  char room[64];
  ASSERT_EQ(CORVA_PacketData("AccessWorkMode", modes, sizeof modes, room, sizeof room), 1);
  EXPECT_STREQ(room, "[{\"Mode\":\"Normal\"},{\"Mode\":\"Clean\"},{\"Mode\":\"Decoration\"}]\n");
}
