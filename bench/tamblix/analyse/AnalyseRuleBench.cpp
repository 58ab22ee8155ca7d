// An eight-rule "VideoAnalyseRule" reply (crossing, fence, fire, movement and
// object rules with linkage and schedules) parsed into a rule buffer and
// packed back, and jsoncpp's parse of the same reply as the floor.
#include <benchmark/benchmark.h>
#include <json/json.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tamblix/tamblix.h"

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace {

// The container only points at the rule buffer; a vector in each bench owns that memory and has to
// outlive each call that uses the container.
struct RulesContainer {  // the caller's container: count, buffer, its length
  int32_t nRuleCount;
  char* pRuleBuf;
  int32_t nRuleLen;
};

// Builds one rule object. config is spliced in without quotes, so it must itself be a complete
// JSON object. Rule(4, "FireDetection", ...) gets the name "Rule 4" and Id 4; apart from name,
// type, Id and config, the rules are identical.
std::string Rule(int id, const char* type, const std::string& config) {
  return std::string(R"({"Name":"Rule )") + std::to_string(id) + R"(","Type":")" + type +
         R"(","Enable":true,"Id":)" + std::to_string(id) +
         R"(,"Class":"Normal","PtzPresetId":0,"TrackEnable":false,"ObjectTypes":["Human","Vehicle"],)"
         R"("EventHandler":{"RecordEnable":true,"RecordChannels":[0],"RecordLatch":10,"SnapshotEnable":true,)"
         R"("SnapshotChannels":[0],"AlarmOutEnable":false,"TimeSection":[)" +
         [] {
           // Adds seven arrays of six strings each, 42 sections per rule. The comma goes before
           // each day but the first, so the surrounding array stays valid JSON.
           std::string days;
           for (int d = 0; d < 7; ++d)
             days += std::string(d ? "," : "") +
                     R"(["1 00:00:00-24:00:00","0 00:00:00-24:00:00","0 00:00:00-24:00:00","0 00:00:00-24:00:00",)"
                     R"("0 00:00:00-24:00:00","0 00:00:00-24:00:00"])";
           return days;
         }() +
         R"(]},"Config":)" + config + "}";
}

// Wraps the eight rules in a result/params/table envelope. The parse bench expects exactly this
// number of rules, so adding or removing one here means changing that check and the buffer size as
// well.
std::string Reply() {
  const std::string region = R"([[100,100],[8000,100],[8000,8000],[100,8000]])";
  const std::string filter =
      R"({"MeasureMode":"Pixel","Type":"ByLength","MinSize":[0,0],"MaxSize":[8191,8191],"BySize":true})";
  // Where filter is the last member of a config, the separate "}" after it closes the config
  // object, not the filter.
  std::vector<std::string> rules = {
      Rule(1, "CrossLineDetection", R"({"DetectLine":[[0,4096],[8191,4096]],"Direction":"Both","TrackDuration":5,)"
                                    R"("TriggerPosition":["Center"],"FeatureEnable":false,"SizeFilter":)" + filter + "}"),
      Rule(2, "CrossRegionDetection", R"({"DetectRegion":)" + region +
                                          R"(,"Direction":"Enter","Action":["Appear","Cross"],"MinTargets":1,)"
                                          R"("MaxTargets":10,"MinDuration":3,"ReportInterval":30,"Sensitivity":5,)"
                                          R"("AlarmType":"Alarm","SizeFilter":)" + filter + "}"),
      Rule(3, "CrossFenceDetection", R"({"Direction":"LeftToRight","UpstairsLine":[[10,10],[500,10]],)"
                                     R"("DownstairsLine":[[10,90],[500,90]],"TrackDuration":4})"),
      Rule(4, "FireDetection", R"({"MinDuration":2,"DetectRegion":)" + region + R"(,"Sensitivity":5})"),
      Rule(5, "MoveDetection", R"({"MinDuration":2,"DetectRegion":)" + region +
                                   R"(,"Sensitivity":5,"DetectType":["FastMove"],"SizeFilter":)" + filter + "}"),
      Rule(6, "StayDetection", R"({"MinDuration":30,"DetectRegion":)" + region + R"(,"ReportInterval":10})"),
      Rule(7, "LeftDetection", R"({"MinDuration":30,"DetectRegion":)" + region + R"(,"ReportInterval":10})"),
      Rule(8, "RioterDetection", R"({"MinDuration":30,"DetectRegion":)" + region +
                                     R"(,"AreaPercent":40,"MinDetectRect":[[10,20],[30,40]]})"),
  };
  std::string table;
  for (size_t i = 0; i < rules.size(); ++i) table += (i ? "," : "") + rules[i];
  return R"({"result":true,"params":{"table":[)" + table + "]}}";
}

// The two crossing rules are about 683 KB each, the six others about 342 KB.
constexpr size_t kBufferSize = 2 * (528 + 682728) + 6 * (528 + 342136);

// Times the whole way from reply text to filled rule buffer. The reply and the buffer are made
// before the loop, so neither their construction nor their allocation is measured.
void BM_AnalyseRuleParse(benchmark::State& state) {
  const std::string reply = Reply();
  // The size works out at 2 * 683,256 + 6 * 342,664 = 3,422,496 bytes, which is too much for
  // comfort on the stack and still fits the int32_t length.
  std::vector<char> buffer(kBufferSize);
  for (auto _ : state) {
    // A fresh container with a count of 0 makes the check for eight rules test this iteration's
    // parse and not a count left by the one before. The buffer itself is reused without clearing.
    RulesContainer rules{0, buffer.data(), static_cast<int32_t>(buffer.size())};
    if (!CORVA_ParseData("VideoAnalyseRule", reply.c_str(), &rules, sizeof rules, nullptr) ||
        rules.nRuleCount != 8)
      state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(buffer.data());
  }
  // Throughput is counted in bytes of reply text, not of the filled buffer, so it compares
  // directly with the jsoncpp bench below.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply.size()));
}
BENCHMARK(BM_AnalyseRuleParse);

void BM_AnalyseRulePack(benchmark::State& state) {
  const std::string reply = Reply();
  std::vector<char> buffer(kBufferSize);
  RulesContainer rules{0, buffer.data(), static_cast<int32_t>(buffer.size())};
  // One untimed parse supplies the input for packing: afterwards rules holds the count and points
  // into buffer, and the loop packs the same container again and again. Without a parsed container
  // there is nothing to measure, hence the early return.
  if (!CORVA_ParseData("VideoAnalyseRule", reply.c_str(), &rules, sizeof rules, nullptr)) {
    state.SkipWithError("parse failed");
    return;
  }
  // One mebibyte of output space, allocated once and overwritten by each iteration.
  std::vector<char> out(1 << 20);
  for (auto _ : state) {
    if (!CORVA_PacketData("VideoAnalyseRule", &rules, sizeof rules, out.data(), static_cast<uint32_t>(out.size())))
      state.SkipWithError("pack failed");
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_AnalyseRulePack);

void BM_JsoncppParseSameReply(benchmark::State& state) {
  const std::string reply = Reply();
  for (auto _ : state) {
    Json::Value root;
    // The last argument turns off the collection of comments, which the reply does not contain.
    // root is new in each iteration, so building and freeing the value tree are both part of the
    // measured time.
    Json::Reader().parse(reply, root, false);
    benchmark::DoNotOptimize(root);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply.size()));
}
BENCHMARK(BM_JsoncppParseSameReply);

}  // namespace

// Defines main, so this source has to be linked into a program of its own, apart from other
// sources that use the same macro.
BENCHMARK_MAIN();
