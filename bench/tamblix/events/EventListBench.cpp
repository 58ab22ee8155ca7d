// CORVA_ParseAnalyzerEventData on an event list as cameras send it: 128
// events of the common analysis and traffic families, each with its objects,
// scene image and image list. "Analyzer/List128" runs the export (every
// record built, handed to a callback that reads it, and freed); "Json/List128"
// runs jsoncpp's parse of the same text alone, the floor under the export.
// Counters: events/s and bytes/s of the text; the ratio of the two medians is
// the export's cost over the bare parse.
// "Largest/<code>" parses one event of each of the largest records, to show
// what allocating and clearing them costs on its own.
//
//   build/bench/tamblix/events/tamblix_event_bench
#include <benchmark/benchmark.h>
#include <json/json.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tamblix/tamblix.h"

namespace {

// The Data of one event: rule, objects with their images, scene image and
// the reply's image list, as analysis cameras fill it.
std::string EventData(int i) {
  std::string id = std::to_string(i);
  return R"({"Name":"rule-)" + id + R"(","Class":"Normal","GroupID":)" + id +
         R"(,"CountInGroup":2,"IndexInGroup":1,"EventID":)" + id +
         R"(,"UTC":1700000000,"UTCMS":250,"PTS":4200.5,"RuleID":3,"PresetID":1,)"
         R"("Objects":[{"ObjectID":)" + id +
         R"(,"ObjectType":"Human","Action":"Appear","BoundingBox":[100,200,300,400],"Center":[200,300],)"
         R"("Confidence":90,"MainColor":[255,0,0,0],"Image":{"Offset":0,"Length":40960,"Width":1920,)"
         R"("Height":1080,"FilePath":"/mnt/sd/event/obj.jpg"}},{"ObjectID":2,"ObjectType":"Vehicle",)"
         R"("BoundingBox":[10,20,30,40],"Center":[20,30],"Text":"A12345","Category":"Motor"}],)"
         R"("Object":{"ObjectID":7,"ObjectType":"Human","BoundingBox":[1,2,3,4]},)"
         R"("DetectRegion":[[0,0],[8191,0],[8191,8191],[0,8191]],)"
         R"("SceneImage":{"Offset":40960,"Length":204800,"Width":1920,"Height":1080,"FilePath":"/mnt/sd/event/scene.jpg"},)"
         R"("Image":[{"Type":"SceneImage","Offset":0,"Length":204800,"Path":"/mnt/sd/event/a.jpg"},)"
         R"({"Type":"FaceImage","Offset":204800,"Length":20480,"Path":"/mnt/sd/event/b.jpg"}],)"
         R"("TrafficCar":{"PlateNumber":"A12345","PlateColor":"Blue","VehicleColor":"White","Speed":42,"Lane":2},)"
         R"("CommInfo":{"Country":"CN","Seat":[{"Type":"Main","SafeBelt":true}]}})";
}

// The common families whose records the list builds.
const char* const kCommon[] = {
    "ManStandDetection",   "NonMotorDetect",        "HelmetDetection",  "DepositDetection",
    "FaceBodyDetect",      "TrafficNonmotorDetect", "TrafficCarMeasurement", "GestureDetection",
    "ParkingSpaceStatus",  "CongestionDetection",   "TrafficVehicleRacing",  "StayAloneDetection",
    "WaterLevelDetection", "TrafficRoadBlock",      "AirplaneDetect",   "PersonTransDetection",
};

std::string List(int events) {
  std::string text = R"({"Event":[)";
  for (int i = 0; i < events; ++i) {
    text += std::string(i ? "," : "") + R"({"Code":")" + kCommon[i % (sizeof kCommon / sizeof kCommon[0])] +
            R"(","Action":")" + (i % 3 == 0 ? "Start" : i % 3 == 1 ? "Pulse" : "Stop") + R"(","Index":0,"Data":)" +
            EventData(i) + "}";
  }
  return text + "]}";
}

struct Seen {
  uint64_t callbacks = 0;
  uint64_t sum = 0;
};

// Reads the first and the last byte of every record, as a caller that copies
// what it needs would touch it.
void Receive(int32_t, void* record, int32_t size, int32_t, int32_t, uintptr_t user) {
  auto* seen = reinterpret_cast<Seen*>(user);
  const auto* bytes = static_cast<const unsigned char*>(record);
  ++seen->callbacks;
  if (bytes != nullptr && size > 0) seen->sum += bytes[0] + bytes[size - 1];
}

void Analyzer(benchmark::State& state, const std::string& text, int events) {
  Seen seen;
  for (auto _ : state) {
    CORVA_ParseAnalyzerEventData(text.c_str(), static_cast<int32_t>(text.size()), &Receive,
                                 reinterpret_cast<uintptr_t>(&seen));
    benchmark::DoNotOptimize(seen.sum);
  }
  state.SetItemsProcessed(state.iterations() * events);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
  // Records delivered per call: every event of the list when all have fillers.
  state.counters["records_per_call"] =
      state.iterations() ? static_cast<double>(seen.callbacks) / static_cast<double>(state.iterations()) : 0;
}

void JsonOnly(benchmark::State& state, const std::string& text, int events) {
  Json::CharReaderBuilder builder;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  for (auto _ : state) {
    Json::Value root;
    std::string errors;
    bool ok = reader->parse(text.data(), text.data() + text.size(), &root, &errors);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(root);
  }
  state.SetItemsProcessed(state.iterations() * events);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

const std::string& List128() {
  static const std::string text = List(128);
  return text;
}

void BM_Analyzer_List128(benchmark::State& state) { Analyzer(state, List128(), 128); }
void BM_Json_List128(benchmark::State& state) { JsonOnly(state, List128(), 128); }
BENCHMARK(BM_Analyzer_List128)->Name("Analyzer/List128")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Json_List128)->Name("Json/List128")->Unit(benchmark::kMicrosecond);

// The largest records: one event each.
struct Largest {
  const char* name;
  int code;
};
const Largest kLargest[] = {
    {"OpenIntelli", 925},          {"LeakageDetection", 910}, {"SiliconFireDetection", 905},
    {"FaceBodyAnalyse", 642},      {"FishingDetection", 912}, {"DrainingDetection", 1031},
};

void RegisterLargest() {
  for (const Largest& l : kLargest) {
    std::string text = std::string(R"({"Event":[{"Code":")") + l.name + R"(","Action":"Pulse","Data":)" +
                       EventData(1) + "}]}";
    benchmark::RegisterBenchmark(("Largest/" + std::to_string(l.code) + "/" + l.name).c_str(),
                                 [text](benchmark::State& state) { Analyzer(state, text, 1); })
        ->Unit(benchmark::kMicrosecond);
  }
}
const bool kLargestRegistered = (RegisterLargest(), true);

}  // namespace
