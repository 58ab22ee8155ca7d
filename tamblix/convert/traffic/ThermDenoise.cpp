// "ThermDenoise": three denoise settings a channel; one channel travels as an
// array of three objects, several as an array of such arrays.
#include <algorithm>
#include <cstring>

#include "convert/ConverterRegistry.h"
#include "convert/frame/RecordFrame.h"
#include "convert/traffic/TrafficRecords.h"

using namespace tamblix;

namespace {
// Reads and writes the three denoise settings of thermal channels. The parser tells the two shapes
// apart element by element: an object is a setting of the first channel, an inner array is a whole
// channel. The packer chooses the shape from the number of records, using Entries for each
// channel. The parser clears only the entries it fills, so the rest of the caller's buffer stays
// as it was.
void FillEntry(const Json::Value& e, tagCFG_THERMDENOISE_ENTRY& d) {
  std::memset(&d, 0, sizeof d);
  d.bEnable = frame::AsBool01(JsonMember(e, "Enable"));
  d.nDenoiseValue = frame::AsUInt(JsonMember(e, "DenoiseValue"));
}
Json::Value Entries(const tagCFG_THERMDENOISE_INFO& r) {
  Json::Value a(Json::arrayValue);
  for (const auto& d : r.stuEntries) {
    Json::Value e;
    e["Enable"] = d.bEnable != 0;
    e["DenoiseValue"] = d.nDenoiseValue;
    a.append(e);
  }
  return a;
}
}  // namespace

int Thermal_ThermDenoise_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  const uint32_t R = sizeof(tagCFG_THERMDENOISE_INFO);
  if (in == nullptr || *in == '\0' || out == nullptr || outSize < R) return 0;
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::True)) return 0;
  const Json::Value& t = frame::Params(root, "table");
  if (!t.isArray()) return 0;
  for (unsigned d = 0; d < t.size(); ++d) {
    const Json::Value& e = t[d];
    if (e.isObject()) {
      // In the flat shape the position picks the setting within record 0, and objects from the
      // fourth on are ignored. The length stays at one record.
      if (d < 3) FillEntry(e, static_cast<tagCFG_THERMDENOISE_INFO*>(out)->stuEntries[d]);
      if (retLen) *retLen = static_cast<int>(R);
    } else if (e.isArray()) {
      // The whole table must fit, which also keeps record d inside the buffer, since d is below
      // the table's size. Unlike a cut to what fits, three channels in a buffer for two make the
      // call fail.
      if (outSize / R < t.size()) return 0;
      auto* channel = frame::RecordAt<tagCFG_THERMDENOISE_INFO>(out, d);
      for (unsigned k = 0; k < std::min(e.size(), 3u); ++k) FillEntry(e[k], channel->stuEntries[k]);
      // Ends as the position of the last inner array plus one, times R: three channels report 3 *
      // R.
      if (retLen) *retLen = static_cast<int>((d + 1) * R);
    }
  }
  return 1;
}

int Thermal_ThermDenoise_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  const uint32_t R = sizeof(tagCFG_THERMDENOISE_INFO);
  if (in == nullptr || out == nullptr || inSize < R || outSize == 0) return 0;
  std::memset(out, 0, outSize);
  // Rounds down, so bytes behind the last whole record are ignored.
  const uint32_t count = inSize / R;
  Json::Value root;
  if (count == 1) {
    root = Entries(*static_cast<const tagCFG_THERMDENOISE_INFO*>(in));
  } else {
    root = Json::Value(Json::arrayValue);
    for (uint32_t i = 0; i < count; ++i) root.append(Entries(*frame::RecordAt<tagCFG_THERMDENOISE_INFO>(in, i)));
  }
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

namespace {
const ConverterEntry kEntries[] = {{"ThermDenoise", Thermal_ThermDenoise_Parse, Thermal_ThermDenoise_Packet}};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
