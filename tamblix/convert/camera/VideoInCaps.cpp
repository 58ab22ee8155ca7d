// Capability and focus-status replies of the video-input service (parse only).
#include <strings.h>

#include <cstring>

#include "convert/ConverterRegistry.h"
#include "convert/camera/CameraRecords.h"
#include "convert/frame/HandlerFrame.h"

using namespace tamblix::frame;

namespace {

// Common steps: size test, clearing, reading and the "result" test; returns
// the reply root or null on failure.
bool ReadCapsReply(const char* text, void* out, uint32_t outSize, uint32_t recordSize, ResultCheck check,
                   Json::Value& root) {
  if (text == nullptr || out == nullptr || outSize < recordSize) return false;
  std::memset(out, 0, outSize);
  return ReadReply(text, root) && ResultOk(root, check);
}

int VideoIn_devVideoInput_getCaps_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                        int* pRetLen) {
  Json::Value root;
  if (!ReadCapsReply(szInBuffer, lpOutBuffer, dwOutBufferSize, sizeof(tagCFG_VIDEO_IN_CAPS), ResultCheck::IfPresent,
                     root))
    return 0;
  static const char* const kMembers[] = {"MeteringRegionCount", "FishEye",          "ElectricFocus",
                                         "ExposureMode",        "WideDynamicRange", "GlareInhibition"};
  const Json::Value& caps = Params(root, "caps");
  auto* values = static_cast<int32_t*>(lpOutBuffer);
  for (int i = 0; i < 6; ++i) values[i] = AsInt(JsonMember(caps, kMembers[i]));
  if (pRetLen) *pRetLen = sizeof(tagCFG_VIDEO_IN_CAPS);
  return 1;
}

// The "Support" flag of a feature object, when both are present.
bool Supported(const Json::Value& caps, const char* feature, int32_t* flag) {
  const Json::Value& f = JsonMember(caps, feature);
  if (f.isNull() || JsonMember(f, "Support").isNull()) return false;
  *flag = AsBool01(f["Support"]);
  return true;
}

int VideoIn_devVideoInput_getCapsEx_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                          int* pRetLen) {
  Json::Value root;
  if (!ReadCapsReply(szInBuffer, lpOutBuffer, dwOutBufferSize, sizeof(tagCFG_VIDEO_IN_CAPS_EX),
                     ResultCheck::IfPresent, root))
    return 0;
  const Json::Value& caps = Params(root, "caps");
  auto* r = static_cast<tagCFG_VIDEO_IN_CAPS_EX*>(lpOutBuffer);
  Supported(caps, "Defog", &r->bDefog);
  Supported(caps, "ABFFunction", &r->bABFFunction);
  Supported(caps, "ImageStabilization", &r->bImageStabilization);
  if (Supported(caps, "KillShutLine", &r->bKillShutLine)) {
    r->nMaxKillShutLine = AsInt(caps["KillShutLine"]["MaxKillShutLine"]);
    r->nMinKillShutLine = AsInt(caps["KillShutLine"]["MinKillShutLine"]);
  }
  // Colour adjustments count only as JSON booleans.
  const Json::Value& color = JsonMember(caps, "VideoInColor");
  auto boolean = [&](const char* name, int32_t* flag) {
    const Json::Value& m = JsonMember(color, name);
    if (m.isBool()) *flag = m.asBool() ? 1 : 0;
  };
  boolean("Support", &r->bVideoInColor);
  if (r->bVideoInColor) {
    boolean("Brightness", &r->bBrightness);
    boolean("Contrast", &r->bContrast);
    boolean("Saturation", &r->bSaturation);
    boolean("Hue", &r->bHue);
  }
  Supported(caps, "VideoInFocus", &r->bVideoInFocus);
  Supported(caps, "LightingControl", &r->bLightingControl);
  if (pRetLen) *pRetLen = sizeof(tagCFG_VIDEO_IN_CAPS_EX);
  return 1;
}

int VideoIn_devVideoInput_getFocusStatus_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                               int* pRetLen) {
  Json::Value root;
  if (!ReadCapsReply(szInBuffer, lpOutBuffer, dwOutBufferSize, sizeof(tagCFG_VIDEO_IN_FOCUS_STATUS),
                     ResultCheck::Required, root))
    return 0;
  const Json::Value& status = Params(root, "status");
  auto* r = static_cast<tagCFG_VIDEO_IN_FOCUS_STATUS*>(lpOutBuffer);
  if (!status.isNull()) {
    r->nAutofocusPeak = AsInt(JsonMember(status, "AutofocusPeak"));
    r->dbFocus = AsReal(JsonMember(status, "Focus"));
    r->dbZoom = AsReal(JsonMember(status, "Zoom"));
    r->emStatus = strcasecmp(AsText(JsonMember(status, "Status")).c_str(), "Autofocus") == 0 ? 1 : 0;
  }
  if (pRetLen) *pRetLen = sizeof(tagCFG_VIDEO_IN_FOCUS_STATUS);
  return 1;
}

const tamblix::ConverterEntry kEntries[] = {
    {"devVideoInput.getCaps", VideoIn_devVideoInput_getCaps_Parse, nullptr},
    {"devVideoInput.getCapsEx", VideoIn_devVideoInput_getCapsEx_Parse, nullptr},
    {"devVideoInput.getFocusStatus", VideoIn_devVideoInput_getFocusStatus_Parse, nullptr},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);

}  // namespace
