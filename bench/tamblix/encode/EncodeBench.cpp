// "Encode" on a recorder's reply for all its channels, both directions, and
// jsoncpp's parse of the same reply as the floor the conversion stands on.
#include <benchmark/benchmark.h>
#include <json/json.h>

#include <string>
#include <vector>

#include "tamblix/tamblix.h"

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace {

// Bytes reserved for one channel's record. Both directions size their buffers as this times the
// channel count, for example 181,248 bytes for 64 channels.
constexpr size_t kEncodeRecord = 2832;

// MaxBitrate is derived as twice bitRate, so 4096 gives 8192, and the snapshot stream's 0 stays 0.
// The other audio and video settings are the same for each stream.
std::string Stream(int width, int height, int bitRate, const char* compression) {
  return std::string(R"({"AudioEnable":true,"Audio":{"Compression":"AAC","Depth":16,"Frequency":16000,"Mode":0,)"
                     R"("Pack":"QXAV","PacketPeriod":40,"Channels":[0],"Mix":false},"VideoEnable":true,)"
                     R"("Video":{"BitRate":)") +
         std::to_string(bitRate) + R"(,"BitRateControl":"VBR","Compression":")" + compression +
         R"(","FPS":25,"GOP":50,"Height":)" + std::to_string(height) + R"(,"Width":)" + std::to_string(width) +
         R"(,"Quality":4,"Pack":"PS","Profile":"Main","MaxBitrate":)" + std::to_string(bitRate * 2) +
         R"(},"SnapEnable":false})";
}

// Each channel gets five streams: two main, two extra and one snapshot. The reply therefore grows
// linearly with the channel count, and 64 channels carry 320 streams.
std::string EncodeReply(int channels) {
  std::string table;
  for (int c = 0; c < channels; ++c) {
    if (c) table += ",";
    table += R"({"MainFormat":[)" + Stream(2560, 1440, 4096, "H.265") + "," + Stream(2560, 1440, 4096, "H.265") +
             R"(],"ExtraFormat":[)" + Stream(704, 480, 512, "H.264") + "," + Stream(352, 288, 256, "H.264") +
             R"(],"SnapFormat":[)" + Stream(2560, 1440, 0, "MJPG") + "]}";
  }
  return R"({"id":7,"result":true,"session":305419896,"params":{"table":[)" + table + "]}}";
}

void EncodeParse(benchmark::State& state) {
  const int channels = static_cast<int>(state.range(0));
  const std::string reply = EncodeReply(channels);
  // Allocated once for all channels and reused, so allocation stays out of the measured time.
  std::vector<unsigned char> out(kEncodeRecord * channels);
  for (auto _ : state) {
    int32_t retLen = 0;
    benchmark::DoNotOptimize(
        CORVA_ParseData("Encode", reply.c_str(), out.data(), static_cast<uint32_t>(out.size()), &retLen));
  }
  // Both factors are made signed 64-bit before they are multiplied, which is the type
  // SetBytesProcessed takes.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(reply.size()));
}
// The argument is the number of channels; three sizes show how the cost grows with the reply.
BENCHMARK(EncodeParse)->Arg(2)->Arg(16)->Arg(64);

void EncodePack(benchmark::State& state) {
  const int channels = static_cast<int>(state.range(0));
  const std::string reply = EncodeReply(channels);
  std::vector<unsigned char> records(kEncodeRecord * channels);
  int32_t retLen = 0;
  // Fills the records once, untimed, so that the loop packs settings that came from a reply rather
  // than zeroed memory.
  CORVA_ParseData("Encode", reply.c_str(), records.data(), static_cast<uint32_t>(records.size()), &retLen);
  // The output gets twice the length of the reply, so the space grows with the channel count as
  // the packed text does.
  std::vector<char> text(reply.size() * 2);
  for (auto _ : state)
    benchmark::DoNotOptimize(CORVA_PacketData("Encode", records.data(), static_cast<uint32_t>(records.size()),
                                              text.data(), static_cast<uint32_t>(text.size())));
}
BENCHMARK(EncodePack)->Arg(2)->Arg(16)->Arg(64);

// Uses the same channel counts as the parse bench, so subtracting this time from that one leaves
// roughly the cost of the conversion. The reader and the value tree are new in each iteration.
void EncodeJsonOnly(benchmark::State& state) {
  const std::string reply = EncodeReply(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Json::Value root;
    Json::Reader reader;
    benchmark::DoNotOptimize(reader.parse(reply, root, false));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(reply.size()));
}
BENCHMARK(EncodeJsonOnly)->Arg(2)->Arg(16)->Arg(64);

}  // namespace

BENCHMARK_MAIN();
