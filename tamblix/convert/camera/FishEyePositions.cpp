// "FishEye": display window positions per calibration mode.
#include <cstring>

#include "convert/ConverterRegistry.h"
#include "convert/camera/CameraRecords.h"
#include "convert/camera/VideoInOptions.h"
#include "convert/frame/HandlerFrame.h"

using namespace tamblix::frame;

namespace {

constexpr int kMaxModes = 8;
constexpr int kMaxWindows = 8;
const char* const kWindowMembers[] = {"WinID", "X", "Y", "HorizontalAngle", "VerticalAngle"};

void ParsePositions(const Json::Value& e, void* record) {
  auto* r = static_cast<tagCFG_FISH_EYE_POSITIONS*>(record);
  const Json::Value& position = JsonMember(e, "Position");
  if (position.isNull()) return;
  // Member names come in ascending byte order.
  Json::Value::Members names = position.isObject() ? position.getMemberNames() : Json::Value::Members();
  int count = names.size() < kMaxModes ? static_cast<int>(names.size()) : kMaxModes;
  r->nCount = count;
  for (int i = 0; i < count; ++i) {
    tagCFG_FISH_EYE_MODE_POSITIONS& mode = r->stuModes[i];
    int index = IndexOfText(names[i], CalibrateModeNames, kCalibrateModeCount, false);
    mode.emCalibrateMode = index < 0 ? 0 : index;
    const Json::Value& windows = position[names[i]];
    unsigned n = windows.isArray() ? windows.size() : 0;
    if (n > kMaxWindows) n = kMaxWindows;
    mode.nWindowCount = static_cast<int32_t>(n);
    for (unsigned j = 0; j < n; ++j) {
      int32_t* fields = &mode.stuWindows[j].nWinID;
      for (int k = 0; k < 5; ++k) {
        const Json::Value& m = JsonMember(windows[j], kWindowMembers[k]);
        if (!m.isNull()) fields[k] = AsInt(m);
      }
    }
  }
}

int VideoIn_FishEye_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int* pRetLen) {
  const uint32_t size = sizeof(tagCFG_FISH_EYE_POSITIONS);
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || dwOutBufferSize < size) return 0;
  Json::Value root;
  if (!ReadReply(szInBuffer, root)) return 0;
  int n = FillRecords(Params(root, "table"), static_cast<unsigned char*>(lpOutBuffer), dwOutBufferSize / size, size,
                      ParsePositions);
  // Only the records filled are reported.
  if (pRetLen) *pRetLen = n < 0 ? 0 : n * static_cast<int>(size);
  return 1;
}

int VideoIn_FishEye_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                           uint32_t dwOutBufferSize) {
  if (lpInBuffer == nullptr || szOutBuffer == nullptr || dwInBufferSize < sizeof(tagCFG_FISH_EYE_POSITIONS) ||
      dwOutBufferSize == 0)
    return 0;
  const auto* r = static_cast<const tagCFG_FISH_EYE_POSITIONS*>(lpInBuffer);
  Json::Value root;
  int count = r->nCount < kMaxModes ? r->nCount : kMaxModes;
  for (int i = 0; i < count; ++i) {
    const tagCFG_FISH_EYE_MODE_POSITIONS& mode = r->stuModes[i];
    const char* name = EnumText(mode.emCalibrateMode, CalibrateModeNames, kCalibrateModeCount, "");
    Json::Value& windows = root["Position"][name];
    int n = mode.nWindowCount < kMaxWindows ? mode.nWindowCount : kMaxWindows;
    for (int j = 0; j < n; ++j) {
      const tagCFG_FISH_EYE_WINDOW& w = mode.stuWindows[j];
      Json::Value& e = windows[j];
      e["WinID"] = static_cast<Json::UInt>(w.nWinID);
      e["X"] = w.nX;
      e["Y"] = w.nY;
      e["HorizontalAngle"] = w.nHorizontalAngle;
      e["VerticalAngle"] = w.nVerticalAngle;
    }
  }
  return WriteText(root, szOutBuffer, dwOutBufferSize) ? 1 : 0;
}

const tamblix::ConverterEntry kEntries[] = {
    {"FishEye", VideoIn_FishEye_Parse, VideoIn_FishEye_Packet},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);

}  // namespace
