// CORVA_ParseData on table-driven configurations against parsing the same
// reply with jsoncpp alone: the difference is the library's own cost
// (dispatch, the reply checks, element conversion with code pages).
#include <benchmark/benchmark.h>
#include <json/json.h>

#include <string>
#include <vector>

#include "tamblix/tamblix.h"

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace {

std::string GpsReply() {
  std::string entries;
  for (int i = 0; i < 16; ++i) {
    if (i) entries += ",";
    entries += R"({"Enable":true,"SampleInterval":1000,"NotifyInterval":5000,"SyncTime":false,)"
               R"("CurMode":"MIX","SupportModes":["GPS","BEIDOU","GLONASS","MIX"],)"
               R"("CurModule":"\u5185\u7f6e\u6a21\u5757-)" + std::to_string(i) +
               R"(","ShowLocation":true,"SaveDays":30,"TransferPlatform":["Zemlo","JTBB"]})";
  }
  return R"({"id":12,"result":true,"session":305419896,"params":{"table":[)" + entries + "]}}";
}

// Sixty-four small entries with Period running from 0 to 63: many short elements without text, in
// contrast to the GPS reply.
std::string WifiListReply() {
  std::string entries;
  for (int i = 0; i < 64; ++i) {
    if (i) entries += ",";
    entries += R"({"Enable":true,"Period":)" + std::to_string(i) + R"(,"OptimizNotification":false})";
  }
  return R"({"result":true,"params":{"table":[)" + entries + "]}}";
}

// The reply is built by the caller before the loop, and the output buffer is allocated once and
// reused, so the loop measures just the call. outSize is passed on as the buffer's length and has
// to suit the named configuration.
void Convert(benchmark::State& state, const char* name, const std::string& reply, size_t outSize) {
  std::vector<unsigned char> out(outSize);
  for (auto _ : state) {
    int32_t retLen = 0;
    int ok = CORVA_ParseData(name, reply.c_str(), out.data(), static_cast<uint32_t>(out.size()), &retLen);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply.size()));
}

void JsonOnly(benchmark::State& state, const std::string& reply) {
  for (auto _ : state) {
    Json::Reader reader;
    Json::Value root;
    // The overload with begin and end pointers reads the text in place, whereas the one taking a
    // std::string first copies it into the reader.
    bool ok = reader.parse(reply.c_str(), reply.c_str() + reply.size(), root, false);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(root);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply.size()));
}

void BM_ParseData_GPS(benchmark::State& state) { Convert(state, "GPS", GpsReply(), 2116); }
void BM_JsonParse_GPS(benchmark::State& state) { JsonOnly(state, GpsReply()); }
void BM_ParseData_AroudWifiSearchList(benchmark::State& state) {
  // Room for 64 entries of 12 bytes each, 768 bytes in all; the 64 matches the loop in
  // WifiListReply.
  Convert(state, "AroudWifiSearch", WifiListReply(), 64 * 12);
}
void BM_JsonParse_AroudWifiSearchList(benchmark::State& state) { JsonOnly(state, WifiListReply()); }

// This source defines no main, so the program it is linked into has to supply one.
BENCHMARK(BM_ParseData_GPS);
BENCHMARK(BM_JsonParse_GPS);
BENCHMARK(BM_ParseData_AroudWifiSearchList);
BENCHMARK(BM_JsonParse_AroudWifiSearchList);

}  // namespace
