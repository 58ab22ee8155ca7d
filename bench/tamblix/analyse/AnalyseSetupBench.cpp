// "VideoAnalyseGlobal" (a traffic channel with lanes, light groups, calibration
// and four scene elements) both ways, and "devVideoAnalyse.getCaps" (eight
// scenes of twelve rule types) read into its 60 MB record, each against
// jsoncpp's parse of the same reply. The peak resident size is reported too.
#include <benchmark/benchmark.h>
#include <json/json.h>
#include <sys/resource.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "convert/analysesetup/AnalyseSetup.h"
#include "tamblix/tamblix.h"

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace {

using tamblix::analysesetup::AnalyseCapsInfo;
using tamblix::analysesetup::AnalyseGlobalInfo;

// On Linux ru_maxrss is in kilobytes, so 61,440 comes out as 60.0. It is the high-water mark of
// the whole process and never falls: a bench also reports the peak of whatever ran before it. To
// see the figure for one bench alone, run it alone with a filter.
double PeakMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Only the lane number varies. The left line has three points and the right line two, so the
// parser meets polylines of different lengths.
std::string Lane(int n) {
  return R"({"Number":)" + std::to_string(n) +
         R"(,"RoadwayNumber":1,"Direction":["Straight","Left"],"LeftLine":[[0,0],[0,4000],[0,8000]],)"
         R"("RightLine":[[900,0],[900,8000]],"LeftLineType":"WhiteSolid","RightLineType":"WhiteDotted",)"
         R"("StopLine":[[0,6000],[900,6000]],"TrafficLightNumber":1,"DetectLine":[[0,5000],[900,5000]],)"
         R"("DrivingDirection":["Approach","North","South"],"Rank":"Trunk"})";
}

// Builds the reply from the inside out: lanes go into detail, detail into the scenes, and the
// scenes into channel. The same detail is used five times, once under "Scene" and once in each of
// "Scene1" to "Scene4", so the reply carries 5 * 4 = 20 lane objects.
std::string GlobalReply() {
  std::string lanes;
  for (int i = 0; i < 4; ++i) lanes += (i ? "," : "") + Lane(i + 1);
  std::string detail =
      R"({"Type":"Crossroad","CameraHeight":6.5,"CameraDistance":30,"NearDetectPoint":[10,20],"FarDetectPoint":[30,40],)"
      R"("NearDistance":10,"FarDistance":80,"PlateHints":["A","B"],"Lanes":[)" + lanes +
      R"(],"LightGroups":[{"Number":1,"Area":[0,0,100,40],"Direction":"Horizontal","LightAttribute":[)"
      R"({"Enable":true,"Types":["Straight","Left"],"Direction":["East"],"YellowTime":3}]}],)"
      R"("Judgment":"Lane","ReportMode":"all","LeftDivisionLine":[[0,0],[0,8000]],)"
      R"("ParkingSpace":[{"Number":1,"Area":[[0,0],[100,0],[100,100]],"CustomParkNo":"P1"}]})";
  // Opens the channel object and leaves it open; the following statements append members to it,
  // and the return statement closes it.
  std::string channel =
      R"({"TimePeriod":{"Day":["06:00:00","18:00:00"],"Night":["18:00:00","06:00:00"],"SwitchMode":"ByColor"},)"
      R"("Scene":{"Type":"Traffic","TypeList":["Traffic"],"Depth":"Far","Detail":)" + detail + "},";
  channel += R"("CalibrateArea":[{"Line":[[0,0],[0,100]],"Length":3,"Method":"Lane","Area":[[0,0],[9,9],[0,9]],)"
             R"("Staffs":[{"Start":[1,1],"End":[1,9],"Length":2,"Type":"Vertical"}],"Type":"Vertical"}])";
  // Each numbered scene starts with its own comma because CalibrateArea always stands before it.
  // The parse bench checks for four scenes, so this bound and that check have to change together.
  for (int k = 1; k <= 4; ++k)
    channel += R"(,"Scene)" + std::to_string(k) + R"(":{"Type":"Traffic","PtzPresetId":)" + std::to_string(k) +
               R"(,"Detail":)" + detail + "}";
  // Here the table is a single object and not an array. The three closing braces end the channel,
  // params and the reply itself.
  return R"({"result":true,"params":{"table":)" + channel + "}}}";
}

// One rules text of twelve rule types is repeated in each of eight scenes, which makes 96 rule
// objects that differ only in their names and places.
std::string CapsReply() {
  const char* ruleNames[] = {"CrossLineDetection", "CrossRegionDetection", "CrossFenceDetection", "FireDetection",
                             "MoveDetection",      "StayDetection",        "LeftDetection",       "RioterDetection",
                             "WanderDetection",    "ParkingDetection",     "FaceBodyDetect",      "PortraitDetection"};
  std::string rules;
  // The bound repeats the length of ruleNames by hand, as the 8 below does for scenes. Both must
  // follow when a name is added or removed.
  for (size_t i = 0; i < 12; ++i)
    rules += std::string(i ? "," : "") + "\"" + ruleNames[i] +
             R"(":{"SupportedObjectTypes":["Human","Vehicle"],"SupportedActions":["Appear","Cross"],)"
             R"("TriggerPosition":true,"FeatureList":["Sex","Age"],"MaxRules":8,"SupportCloseUpType":["TrackMode"],)"
             R"("FaceFeatureList":["Age"],"SnapPolicy":["Optimal"]})";
  const char* scenes[] = {"Normal", "Traffic", "Highway", "City", "FaceDetection", "NumberStat", "HeatMap", "ATM"};
  std::string all;
  for (size_t i = 0; i < 8; ++i)
    all += std::string(i ? "," : "") + "\"" + scenes[i] + R"(":{"SupportedObjectTypes":["Human"],"SupportedRules":{)" +
           rules +
           R"(},"SupportedCalibrateParams":{"Groud":{},"MaxCelibateAreas":5},"SupportedModuleParams":{"Shadow":true}})";
  // "SupportedScene" lists two names while "SupportedScenes" holds eight objects; the caps bench
  // expects a scene count of eight, the number of objects. The four closing braces end
  // SupportedScenes, caps, params and the reply.
  return R"({"result":true,"params":{"caps":{"SupportedScene":["Normal","Traffic"],"MaxModules":8,"MaxRules":32,)"
         R"("SupportedScenes":{)" + all + "}}}}";
}

void BM_AnalyseGlobalParse(benchmark::State& state) {
  const std::string reply = GlobalReply();
  std::unique_ptr<AnalyseGlobalInfo> record(new AnalyseGlobalInfo());
  for (auto _ : state) {
    // Clearing the record first means that the scene count checked below comes from this parse and
    // not from the previous iteration. The clearing is part of the measured time. The cast to
    // void* tells the compiler that overwriting the object bytewise is intended.
    std::memset(static_cast<void*>(record.get()), 0, sizeof(AnalyseGlobalInfo));
    if (!CORVA_ParseData("VideoAnalyseGlobal", reply.c_str(), record.get(), sizeof(AnalyseGlobalInfo), nullptr) ||
        record->nSceneNum != 4)
      state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(record.get());
  }
  // Read after the loop, so the record and the parser's working memory are already included in the
  // peak.
  state.counters["peak_rss_mb"] = PeakMb();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply.size()));
}
BENCHMARK(BM_AnalyseGlobalParse);

void BM_AnalyseGlobalPack(benchmark::State& state) {
  const std::string reply = GlobalReply();
  std::unique_ptr<AnalyseGlobalInfo> record(new AnalyseGlobalInfo());
  // Packing needs a filled record, so the reply is parsed once outside the timed loop. The loop
  // then packs that same record each time.
  if (!CORVA_ParseData("VideoAnalyseGlobal", reply.c_str(), record.get(), sizeof(AnalyseGlobalInfo), nullptr)) {
    state.SkipWithError("parse failed");
    return;
  }
  std::vector<char> out(1 << 20);
  for (auto _ : state) {
    if (!CORVA_PacketData("VideoAnalyseGlobal", record.get(), sizeof(AnalyseGlobalInfo), out.data(),
                          static_cast<uint32_t>(out.size())))
      state.SkipWithError("pack failed");
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["peak_rss_mb"] = PeakMb();
}
BENCHMARK(BM_AnalyseGlobalPack);

// The floor for the global parse: the same text, but only turned into a value tree and never
// converted into a record.
void BM_JsoncppParseGlobalReply(benchmark::State& state) {
  const std::string reply = GlobalReply();
  for (auto _ : state) {
    Json::Value root;
    Json::Reader().parse(reply, root, false);
    benchmark::DoNotOptimize(root);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply.size()));
}
BENCHMARK(BM_JsoncppParseGlobalReply);

void BM_AnalyseCapsParse(benchmark::State& state) {
  const std::string reply = CapsReply();
  // The record is very large, so it lives on the heap and is allocated and zeroed once, before
  // timing starts.
  std::unique_ptr<AnalyseCapsInfo> record(new AnalyseCapsInfo());
  for (auto _ : state) {
    // Unlike the global parse, this loop does not clear the record between iterations, so the
    // measured time contains no memset by the bench.
    if (!CORVA_ParseData("devVideoAnalyse.getCaps", reply.c_str(), record.get(), sizeof(AnalyseCapsInfo), nullptr) ||
        record->nSceneNum != 8)
      state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(record.get());
  }
  state.counters["peak_rss_mb"] = PeakMb();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply.size()));
}
BENCHMARK(BM_AnalyseCapsParse)->Unit(benchmark::kMillisecond);

// Uses the same millisecond unit as the caps parse, so the two results can be read side by side.
void BM_JsoncppParseCapsReply(benchmark::State& state) {
  const std::string reply = CapsReply();
  for (auto _ : state) {
    Json::Value root;
    Json::Reader().parse(reply, root, false);
    benchmark::DoNotOptimize(root);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply.size()));
}
BENCHMARK(BM_JsoncppParseCapsReply)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
