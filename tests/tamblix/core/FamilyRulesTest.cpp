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
#include "convert/alarm/LinkageRecords.h"
#include "convert/analyse/AnalyseRule.h"
#include "convert/analysesetup/SetupRecords.h"
#include "convert/analysesetup/SnapshotRecords.h"
#include "convert/device/AudioSettings.h"
#include "convert/media/MediaRecords.h"
#include "convert/network/ServiceRecords.h"
#include "convert/storage/StorageRecords.h"
#include "convert/tracker/TrackerRecords.h"
#include "convert/traffic/TrafficRecords.h"

using namespace tamblixtest;
using tamblix::analyse::AnalyseRulesInfo;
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

// The linkage members named `name` anywhere in the tree that hold null.
void CollectNull(const Json::Value& v, const char* name, const std::string& at, std::vector<std::string>& out) {
  if (v.isObject()) {
    for (const std::string& m : v.getMemberNames()) {
      if (m == name && v[m].isNull()) out.push_back(at + m);
      CollectNull(v[m], name, at + m + ".", out);
    }
  } else if (v.isArray()) {
    for (Json::ArrayIndex i = 0; i < v.size(); ++i)
      CollectNull(v[i], name, at + "[" + std::to_string(i) + "].", out);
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
// read-modify-write) sends no linkage member the record does not hold.
TEST(FamilyRules, EmptyLinkageTitleListsAreNotSentAsNull) {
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
    std::vector<std::string> nulls;
    CollectNull(packed, "SnapshotTitle", "", nulls);
    CollectNull(packed, "VideoTitle", "", nulls);
    EXPECT_EQ(nulls, std::vector<std::string>{});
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
