// CORVA_ParseDataByCallback: each known member of a device's analysis output
// reaches the callback under its code with its record, rules first and the
// rest in name order; every record is gone when the call returns. And the
// operation that owns a request object.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Utils/HeapBlock.h"
#include "convert/analyse/AnalyseRule.h"
#include "convert/analysesetup/AnalyseSetup.h"
#include "convert/encode/EncodeRecords.h"
#include "protocol/EventObject.h"
#include "protocol/GpsVehicleQueue.h"
#include "protocol/catalogue/ReqVideoDiagnosis.h"
#include "protocol/catalogue/TrafficFluxStat.h"
#include "protocol/catalogue/VideoSynopsis.h"
#include "protocol/events/DataByCallback.h"
#include "protocol/events/Operation.h"
#include "protocol/events/ReqRealPicture.h"
#include "tamblix/tamblix.h"

using tamblix::analyse::AnalyseRulesInfo;
using tamblix::analysesetup::TrafficFlowStatConfig;

namespace {

struct Got {
  int32_t code;
  int32_t size;
  // What the test reads of the record while it is alive.
  int32_t count = 0;
  int32_t extra = 0;
  std::string text{};
};

void Collect(int32_t code, void* record, int32_t size, int32_t a, int32_t b, uintptr_t user) {
  auto* got = reinterpret_cast<std::vector<Got>*>(user);
  Got g{code, size};
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  ASSERT_NE(record, nullptr);
  if (code == kDataCodeAnalyseRules && size == static_cast<int32_t>(sizeof(AnalyseRulesInfo))) {
    g.count = static_cast<AnalyseRulesInfo*>(record)->nRuleCount;
    g.extra = static_cast<AnalyseRulesInfo*>(record)->nRuleLen;
  } else if (code == kDataCodeStatSummary) {
    g.text = static_cast<VideoStatSummary*>(record)->szRuleName;
  } else if (code == kDataCodeObjectList && size > 0) {
    const EventObject& last = static_cast<EventObject*>(record)[size / sizeof(EventObject) - 1];
    g.count = last.objectId;
    if (last.image.filePath != nullptr) g.text = last.image.filePath;
  } else if (code == kDataCodeFlowStat) {
    g.count = static_cast<TrafficFlowStatConfig*>(record)->nLaneNum;
    g.extra = static_cast<int32_t>(static_cast<TrafficFlowStatConfig*>(record)->nRetExLanes);
  } else if (code == kDataCodeSynopsisRule) {
    auto* rule = static_cast<NET_VIDEOSYNOPSIS_RULE_INFO*>(record);
    g.count = static_cast<int32_t>(rule->dwSize);
    g.extra = rule->nDetailRuleLen;
  } else if (code == kDataCodeFlowStatInfo && size > 0) {
    g.count = static_cast<TrafficFlowQueueRecord*>(record)->flow.lane;
  }
  got->push_back(g);
}

int Parse(const std::string& text, std::vector<Got>& got) {
  return CORVA_ParseDataByCallback(text.c_str(), static_cast<int32_t>(text.size()), &Collect,
                                   reinterpret_cast<uintptr_t>(&got));
}

std::string FlowConfig(int entries) {
  std::string s = R"({"Period":60,"Config":[)";
  for (int i = 0; i < entries; ++i) s += std::string(i ? "," : "") + R"({"Lane":)" + std::to_string(i) + "}";
  return s + "]}";
}

const char* const kRule = R"({"Type":"CrossLineDetection","Class":"Normal","Name":"line","Enable":true,
    "Config":{"DetectLine":[[1,2],[3,4]],"Direction":"LeftToRight"}})";

std::string FullText() {
  return std::string(R"({"VideoSynopsisAnalyseRule":{"Density":3},"VideoStatSummary":{"RuleName":"gate"},)") +
         R"("TrafficFlowStatInfo":[{"Lane":4},{"Lane":5}],"TrafficFlowStat":)" + FlowConfig(10) +
         R"(,"ObjectList":[{"ObjectID":7},{"ObjectID":9}],"Ptz":{"a":1},)" +
         R"("Event":[{"Code":"ManStandDetection","Data":{"Name":"e"}}],"VideoAnalyseRule":[)" + kRule + "]}";
}

TEST(DataByCallback, EveryMemberUnderItsCodeRulesFirstThenByName) {
  std::vector<Got> got;
  tamblix::HeapBlockHook hook;
  EXPECT_EQ(Parse(FullText(), got), 1);
  ASSERT_EQ(got.size(), 7u);
  const int32_t codes[] = {kDataCodeAnalyseRules, 525, kDataCodeObjectList, kDataCodeFlowStat,
                           kDataCodeFlowStatInfo, kDataCodeStatSummary, kDataCodeSynopsisRule};
  const size_t sizes[] = {sizeof(AnalyseRulesInfo), 11080, 2 * sizeof(EventObject), sizeof(TrafficFlowStatConfig),
                          2 * sizeof(TrafficFlowQueueRecord), 5888, sizeof(NET_VIDEOSYNOPSIS_RULE_INFO)};
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].code, codes[i]) << i;
    EXPECT_EQ(got[i].size, static_cast<int32_t>(sizes[i])) << i;
  }
  EXPECT_EQ(sizeof(TrafficFlowQueueRecord), 1752u);
  EXPECT_EQ(got[0].count, 1);
  EXPECT_GT(got[0].extra, 528);
  EXPECT_EQ(got[2].count, 9);  // the last object is the text's last
  EXPECT_EQ(got[3].count, 8);  // eight entries inline ...
  EXPECT_EQ(got[3].extra, 2);  // ... and the two beyond them in the extra array
  EXPECT_EQ(got[4].count, 4);
  EXPECT_EQ(got[5].text, "gate");
  EXPECT_EQ(got[6].count, static_cast<int32_t>(sizeof(NET_VIDEOSYNOPSIS_RULE_INFO)));
  EXPECT_EQ(got[6].extra, 0x400000);
  EXPECT_EQ(hook.LiveBlocks(), 0);
}

// What the synopsis callback saw, copied while the record was alive.
struct SynopsisSeen {
  int calls = 0;
  int32_t size = 0;
  NET_VIDEOSYNOPSIS_RULE_INFO rule{};
  std::string detail;
};

void CollectSynopsis(int32_t code, void* record, int32_t size, int32_t, int32_t, uintptr_t user) {
  auto* seen = reinterpret_cast<SynopsisSeen*>(user);
  if (code != kDataCodeSynopsisRule) return;
  ++seen->calls;
  seen->size = size;
  std::memcpy(static_cast<void*>(&seen->rule), record, sizeof seen->rule);
  const NET_VIDEOSYNOPSIS_RULE_INFO& r = seen->rule;
  if (r.pszDetailRule != nullptr && r.nDetailRuleLen > 0)
    seen->detail.assign(r.pszDetailRule, strnlen(r.pszDetailRule, static_cast<size_t>(r.nDetailRuleLen)));
}

// The synopsis member arrives as the task's rule record: its size word, its
// size, the detail buffer set before the parse, and the parsed members in
// their places; the members the parse does not own stay cleared.
TEST(DataByCallback, SynopsisRuleIsTheTaskRuleRecord) {
  // 4,676 bytes with a 32-bit pointer; the record's pointer takes this platform's width.
  constexpr size_t kPointerGrowth = sizeof(char*) - 4;
  EXPECT_EQ(sizeof(NET_VIDEOSYNOPSIS_RULE_INFO), 4676 + kPointerGrowth);
  EXPECT_EQ(offsetof(NET_VIDEOSYNOPSIS_RULE_INFO, stuConditionFilters), 12u);
  EXPECT_EQ(offsetof(NET_VIDEOSYNOPSIS_RULE_INFO, nConditionFilterNum), 4620u);
  EXPECT_EQ(offsetof(NET_VIDEOSYNOPSIS_RULE_INFO, pszDetailRule), 4624u);
  EXPECT_EQ(offsetof(NET_VIDEOSYNOPSIS_RULE_INFO, nDetailRuleLen), 4628 + kPointerGrowth);
  EXPECT_EQ(offsetof(NET_VIDEOSYNOPSIS_RULE_INFO, bResolution), 4632 + kPointerGrowth);
  EXPECT_EQ(offsetof(NET_VIDEOSYNOPSIS_RULE_INFO, stuDirectionEnd), 4672 + kPointerGrowth);

  const std::string text = R"({"VideoSynopsisAnalyseRule":{"OutputType":["SynopsisVideo"],"Density":3,"Time":7,
      "EnableShowTime":true,"EnableShowBox":false,"EnableRecordResult":true,"EnableMaximizeUsedCPU":5,
      "EnableSmoothBorder":6,"Resolution":"VGA","Speed":9,"Size":8,"Direction":[[1,2],[3,4]],
      "OutputSubType":"FastSlowPlayBack","ExtractFrameRate":25,"DetailRule":{"k":1},
      "ConditionFilter":[{"ObjectType":"Human","Category":"Adult","MinSizeClass":13,"MaxSizeClass":14,
        "MinSpeed":11,"MaxSpeed":12,"BeginTime":"Day- 01:02:03","EndTime":"Day-04:05:06",
        "MainColor":[[255,0,16,128]]},{"ObjectType":"Vehicle","MaxSpeed":22}]}})";
  SynopsisSeen seen;
  tamblix::HeapBlockHook hook;
  EXPECT_EQ(CORVA_ParseDataByCallback(text.c_str(), static_cast<int32_t>(text.size()), &CollectSynopsis,
                                      reinterpret_cast<uintptr_t>(&seen)),
            1);
  ASSERT_EQ(seen.calls, 1);
  const NET_VIDEOSYNOPSIS_RULE_INFO& r = seen.rule;
  EXPECT_EQ(seen.size, static_cast<int32_t>(sizeof(NET_VIDEOSYNOPSIS_RULE_INFO)));
  EXPECT_EQ(r.dwSize, sizeof(NET_VIDEOSYNOPSIS_RULE_INFO));
  EXPECT_NE(r.pszDetailRule, nullptr);
  EXPECT_EQ(r.nDetailRuleLen, 0x400000);
  EXPECT_EQ(seen.detail, "{\"params\":{\"table\":{\"k\":1}}}\n");
  EXPECT_EQ(r.byOutputType, 2);
  EXPECT_EQ(r.byDensity, 3);
  EXPECT_EQ(r.byTime, 7);
  EXPECT_EQ(r.bEnableShowTime, 1);
  EXPECT_EQ(r.bEnableShowBox, 0);
  EXPECT_EQ(r.bEnableRecordResult, 1);
  EXPECT_EQ(r.bEnableMaximizeUsedCPU, 5);
  EXPECT_EQ(r.bEnableSmoothBorder, 6);
  EXPECT_EQ(r.bResolution, 1);
  EXPECT_EQ(r.nResolution, 5);
  ASSERT_EQ(r.nConditionFilterNum, 2);
  const NET_VIDEOSYNOPSIS_CONDITION_FILTER& first = r.stuConditionFilters[0];
  EXPECT_STREQ(first.szObjectType, "Human");
  EXPECT_STREQ(first.szCategory, "Adult");
  EXPECT_EQ(first.nMinSizeClass, 13);
  EXPECT_EQ(first.nMaxSizeClass, 14);
  EXPECT_EQ(first.nMinSpeed, 11);
  EXPECT_EQ(first.nMaxSpeed, 12);
  EXPECT_EQ(first.stuBeginTime.hour, 1);
  EXPECT_EQ(first.stuBeginTime.minute, 2);
  EXPECT_EQ(first.stuBeginTime.second, 3);
  EXPECT_EQ(first.stuEndTime.hour, 4);
  EXPECT_EQ(first.stuEndTime.second, 6);
  EXPECT_EQ(first.nMainColorNum, 1);
  EXPECT_EQ(first.dwMainColor[0], 0xFF001080u);
  EXPECT_STREQ(r.stuConditionFilters[1].szObjectType, "Vehicle");
  EXPECT_EQ(r.stuConditionFilters[1].nMaxSpeed, 22);
  // Play-back, speed, size and direction are not the parse's to fill.
  EXPECT_EQ(r.emOutputSubType, 0);
  EXPECT_EQ(r.nExtractFrameRate, 0);
  EXPECT_EQ(r.nSpeed, 0);
  EXPECT_EQ(r.nSize, 0);
  EXPECT_EQ(r.bDirection, 0);
  EXPECT_EQ(r.stuDirectionEnd.x, 0);
  EXPECT_EQ(hook.LiveBlocks(), 0);
}

TEST(DataByCallback, EdgesOfTheMembers) {
  struct Case {
    const char* text;
    int result;
    std::vector<int32_t> codes;
    std::vector<int32_t> sizes;
  } cases[] = {
      {"not json", 0, {}, {}},
      {"[1,2]", 0, {}, {}},
      {R"({"Ptz":{},"VideoAnalyse":{},"FocusStatus":{}})", 0, {}, {}},
      {R"({"ObjectList":[]})", 1, {}, {}},
      {R"({"TrafficFlowStatInfo":[]})", 1, {kDataCodeFlowStatInfo}, {0}},
      {R"({"TrafficFlowStatInfo":{"Lane":1}})", 1, {}, {}},
      // No known rule type: the empty container, and 0.
      {R"({"VideoAnalyseRule":[{"Type":"NoSuchRule"}]})", 0, {kDataCodeAnalyseRules},
       {static_cast<int32_t>(sizeof(AnalyseRulesInfo))}},
      // Both event members: the event road runs twice, and reads "Event" both times.
      {R"({"Event":[{"Code":"ManStandDetection","Data":{}}],"EventList":[{"Code":"ManNumDetection","Data":{}}]})", 1,
       {525, 525}, {11080, 11080}},
      // The last member's result wins.
      {R"({"VideoAnalyseRule":[{"Type":"NoSuchRule"}],"VideoStatSummary":{}})", 1,
       {kDataCodeAnalyseRules, kDataCodeStatSummary}, {static_cast<int32_t>(sizeof(AnalyseRulesInfo)), 5888}},
  };
  for (const Case& c : cases) {
    std::vector<Got> got;
    EXPECT_EQ(Parse(c.text, got), c.result) << c.text;
    std::vector<int32_t> codes, sizes;
    for (const Got& g : got) {
      codes.push_back(g.code);
      sizes.push_back(g.size);
    }
    EXPECT_EQ(codes, c.codes) << c.text;
    EXPECT_EQ(sizes, c.sizes) << c.text;
  }
  EXPECT_EQ(CORVA_ParseDataByCallback(nullptr, 0, &Collect, 0), 0);
  EXPECT_EQ(CORVA_ParseDataByCallback("{}", 2, nullptr, 0), 0);
}

// A device's counts size these arrays; the library reads no further than its
// bounds, so a short text cannot ask for gigabytes.
TEST(DataByCallback, CountsFromTheDeviceAreBounded) {
  std::vector<Got> got;
  Parse(R"({"TrafficFlowStat":)" + FlowConfig(1000) + "}", got);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].extra, static_cast<int32_t>(kFlowStatExtraLimit));

  std::string objects = R"({"ObjectList":[)";
  std::string lanes = R"({"TrafficFlowStatInfo":[)";
  for (int i = 0; i < 3000; ++i) {
    objects += std::string(i ? "," : "") + R"({"ObjectID":)" + std::to_string(i) + "}";
    lanes += std::string(i ? "," : "") + "{}";
  }
  got.clear();
  Parse(objects + "]}", got);
  Parse(lanes + "]}", got);
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].size, static_cast<int32_t>(kDataListLimit * sizeof(EventObject)));
  EXPECT_EQ(got[0].count, static_cast<int32_t>(kDataListLimit) - 1);
  EXPECT_EQ(got[1].size, static_cast<int32_t>(kDataListLimit * sizeof(TrafficFlowQueueRecord)));
}

// Every record a member hands over is given back after its callback, the
// objects' picture paths with them.
TEST(DataByCallback, EveryMemberGivesBackWhatItTook) {
  std::string text = FullText();
  const std::string objects = R"("ObjectList":[{"ObjectID":7},{"ObjectID":9}])";
  text.replace(text.find(objects), objects.size(),
               R"("ObjectList":[{"ObjectID":7,"Image":{"FilePath":"/a.jpg"}},)"
               R"({"ObjectID":9,"Image":{"FilePath":"/b.jpg"}}])");
  std::vector<Got> got;
  tamblix::HeapBlockHook hook;
  for (int round = 0; round < 3; ++round) Parse(text, got);
  EXPECT_EQ(hook.LiveBlocks(), 0);
  bool objectList = false;
  for (const Got& g : got)
    if (g.code == kDataCodeObjectList) {
      objectList = true;
      EXPECT_EQ(g.text, "/b.jpg");  // the path is there while the callback runs
    }
  EXPECT_TRUE(objectList);
}

// A member whose record cannot be allocated gives no callback and 0; the
// members after it are still handled and nothing is left behind.
TEST(DataByCallback, AFailedAllocationDropsOnlyItsMember) {
  const std::string text = R"({"ObjectList":[{"ObjectID":1}],"VideoStatSummary":{"RuleName":"s"}})";
  {
    std::vector<Got> got;
    tamblix::HeapBlockHook hook;
    hook.FailNth(1);
    EXPECT_EQ(Parse(text, got), 1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].code, kDataCodeStatSummary);
    EXPECT_EQ(hook.LiveBlocks(), 0);
  }
  {
    std::vector<Got> got;
    tamblix::HeapBlockHook hook;
    hook.FailNth(2);
    EXPECT_EQ(Parse(text, got), 0);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].code, kDataCodeObjectList);
  }
  // The synopsis detail buffer and the flow extra array, each refused.
  for (const std::string& member :
       {std::string(R"({"VideoSynopsisAnalyseRule":{}})"), R"({"TrafficFlowStat":)" + FlowConfig(9) + "}"}) {
    std::vector<Got> got;
    tamblix::HeapBlockHook hook;
    hook.FailNth(2);
    EXPECT_EQ(Parse(member, got), 0) << member;
    EXPECT_TRUE(got.empty()) << member;
    EXPECT_EQ(hook.LiveBlocks(), 0) << member;
  }
}

void Reenter(int32_t code, void*, int32_t, int32_t, int32_t, uintptr_t user) {
  auto* got = reinterpret_cast<std::vector<Got>*>(user);
  got->push_back(Got{code, 0});
  if (got->size() == 1) {
    const char* inner = R"({"VideoStatSummary":{},"Event":[{"Code":"ManStandDetection","Data":{}}]})";
    CORVA_ParseDataByCallback(inner, 0, &Reenter, user);
  }
}

TEST(DataByCallback, ACallbackThatParsesAgainCompletes) {
  std::vector<Got> got;
  const char* text = R"({"Event":[{"Code":"ManStandDetection","Data":{}},{"Code":"XRayDetection","Data":{}}]})";
  EXPECT_EQ(CORVA_ParseDataByCallback(text, 0, &Reenter, reinterpret_cast<uintptr_t>(&got)), 1);
  std::vector<int32_t> codes;
  for (const Got& g : got) codes.push_back(g.code);
  EXPECT_EQ(codes, (std::vector<int32_t>{525, 525, kDataCodeStatSummary, 547}));
}

TEST(Operation, BuildsTheRequestOfItsTypeCodeAndOwnsIt) {
  COperation none;
  none.typeCode = kEventReplyClass;
  EXPECT_EQ(none.Deserialize("{}", 2), -1);
  EXPECT_EQ(none.Request(), nullptr);
  none.typeCode = kOperationTrafficFluxStat;
  EXPECT_EQ(none.Deserialize(nullptr, 0), -1);
  EXPECT_EQ(none.Request(), nullptr);

  COperation flux;
  flux.typeCode = kOperationTrafficFluxStat;
  flux.subTypeCode = 0xc0009;
  flux.thirdCode = 5;
  flux.fourthCode = 6;
  const char* reply = R"({"result":true})";
  EXPECT_EQ(flux.Deserialize(reply, static_cast<int>(std::strlen(reply))), 1);
  auto* request = dynamic_cast<CReqTrafficFluxStat*>(flux.Request());
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->classCode, kOperationTrafficFluxStat);
  EXPECT_EQ(request->operationCode, 0xc0009);
  EXPECT_EQ(request->requestId, 5u);
  EXPECT_EQ(request->fourthCode, 6);
  EXPECT_EQ(request->reserved1, -1);  // the CRequest part keeps its status word
  flux.subTypeCode = 0xc0004;
  EXPECT_EQ(flux.SyncCodes(), 0);
  EXPECT_EQ(request->operationCode, 0xc0004);

  COperation diagnosis;
  diagnosis.typeCode = kOperationVideoDiagnosis;
  diagnosis.fourthCode = 7;
  EXPECT_NE(diagnosis.Deserialize(reply, 0), -1);
  auto* diagnosisRequest = dynamic_cast<CReqVideoDiagnosis*>(diagnosis.Request());
  ASSERT_NE(diagnosisRequest, nullptr);
  EXPECT_EQ(diagnosisRequest->fourthCode, 7);
}

}  // namespace
