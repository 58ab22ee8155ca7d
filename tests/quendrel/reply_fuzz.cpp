// Device replies of any shape: the encode configuration, the capabilities and
// the caller's values come from the input (three parts split at NUL bytes);
// every query, set and commit must come back without a crash or a leak.
#include "corvalink/CorvaControl.h"
#include "corvalink/corvalink.h"
#include "quendrel/CSFConfigDevice.h"

#include <json/json.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

Json::Value PartValue(const std::string& text) {
  Json::Value v;
  Json::CharReaderBuilder b;
  std::unique_ptr<Json::CharReader> r(b.newCharReader());
  std::string errs;
  try {
    if (r->parse(text.data(), text.data() + text.size(), &v, &errs)) return v;
  } catch (const std::exception&) {
  }
  return Json::Value(text);
}

const char* const kNames[] = {"EncodeMode", "Resolution", "Frame", "BitRate", "BitRateControl", "ImageQuality",
                              "GOP", "SVCTLayer", "Sub1Ability", "Sub1VideoEnable", "Sub1EncodeMode",
                              "Sub1Resolution", "Sub1Frame", "Sub1BitRate", "Sub1BitRateControl",
                              "Sub1ImageQuality", "Sub1GOP", "Sub1SVCTLayer", "Sub1AudioEnable", "AudioEnable",
                              "Sub1AudioEncode", "AudioEncode", "AudioSF"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> parts(3);
  size_t part = 0;
  for (char c : input) {
    if (c == '\0' && part < 2) ++part;
    else parts[part] += c;
  }
  Json::Value config = PartValue(parts[0]);
  Json::Value caps = PartValue(parts[1]);
  Json::Value value = PartValue(parts[2]);

  Json::Value dev;
  dev["mac"] = "02:00:00:00:f0:01";
  dev["ip"] = "127.0.0.2";
  dev["deviceType"] = "IPC";
  dev["videoInputs"] = 1;
  dev["accounts"][0]["user"] = "admin";
  dev["accounts"][0]["password"] = "p";
  dev["channelConfigs"]["Encode"][0] = config;
  if (caps.isObject()) dev["encodeCaps"] = caps;
  Json::Value fleet;
  fleet["devices"][0] = dev;
  if (!CorvaLoadFleetText(Json::writeString(Json::StreamWriterBuilder(), fleet).c_str())) return 0;
  int32_t err = 0;
  int32_t handle = NetLogin("127.0.0.2", 37777, "admin", "p", nullptr, &err);
  if (!handle) std::abort();
  {
    CSFConfigDevice device(handle);
    for (int format : {0, 1, -1}) {
      for (const char* n : kNames) {
        std::string name = n;
        Json::Value out;
        device.QueryConfig(0, format, "H.264B", format & 1, 0, format, "H.265", 0, name, out);
        device.SetConfig(0, format, format & 1, format, 1, name, value);
        // What a reader gave back goes back in, as the encoding page does.
        if (format == 0) device.SetConfig(0, format, 0, format, 1, name, out);
      }
    }
    device.CommitConfig();
  }
  NetCleanup();
  CorvaClearCallLog();
  return 0;
}
