// Replies of the PTZ service: "ptz.getCurrentProtocolCaps", "ptz.getProtocol"
// and "ptz.factory.instance" (parse only).
#include <cstring>

#include "convert/ConverterRegistry.h"
#include "convert/frame/HandlerFrame.h"
#include "convert/ptz/PtzRecords.h"

using namespace tamblix::frame;

namespace {

using Caps = tagCFG_PTZ_PROTOCOL_CAPS;


struct Flag {
  const char* name;
  int32_t Caps::*field;
};
const Flag kFlags[] = {
    {"Pan", &Caps::bPan},
    {"Tile", &Caps::bTile},
    {"Zoom", &Caps::bZoom},
    {"Iris", &Caps::bIris},
    {"Preset", &Caps::bPreset},
    {"RemovePreset", &Caps::bRemovePreset},
    {"Tour", &Caps::bTour},
    {"RemoveTour", &Caps::bRemoveTour},
    {"Pattern", &Caps::bPattern},
    {"AutoPan", &Caps::bAutoPan},
    {"AutoScan", &Caps::bAutoScan},
    {"Aux", &Caps::bAux},
    {"Alarm", &Caps::bAlarm},
    {"Wiper", &Caps::bWiper},
    {"Flip", &Caps::bFlip},
    {"Menu", &Caps::bMenu},
    {"Reset", &Caps::bReset},
    {"GetStatus", &Caps::bGetStatus},
    {"SupportLimit", &Caps::bSupportLimit},
    {"PtzDevice", &Caps::bPtzDevice},
    {"SupportPresetTimeSection", &Caps::bSupportPresetTimeSection},
    {"Focus", &Caps::bFocus},
    {"SupportPtzPatternOSD", &Caps::bSupportPtzPatternOSD},
    {"SupportPtzRS485DetectOSD", &Caps::bSupportPtzRS485DetectOSD},
    {"SupportPTZCoordinates", &Caps::bSupportPTZCoordinates},
    {"SupportPTZZoom", &Caps::bSupportPTZZoom},
    {"DirectionDisplay", &Caps::bDirectionDisplay},
    {"SupportEptzLink", &Caps::bSupportEptzLink},
};
struct Word {
  const char* name;
  uint16_t Caps::*field;
};
const Word kWords[] = {
    {"CamAddrMin", &Caps::wCamAddrMin},     {"CamAddrMax", &Caps::wCamAddrMax},
    {"MonAddrMin", &Caps::wMonAddrMin},     {"MonAddrMax", &Caps::wMonAddrMax},
    {"PresetMin", &Caps::wPresetMin},       {"PresetMax", &Caps::wPresetMax},
    {"TourMin", &Caps::wTourMin},           {"TourMax", &Caps::wTourMax},
    {"PatternMin", &Caps::wPatternMin},     {"PatternMax", &Caps::wPatternMax},
    {"TileSpeedMin", &Caps::wTileSpeedMin}, {"TileSpeedMax", &Caps::wTileSpeedMax},
    {"PanSpeedMin", &Caps::wPanSpeedMin},   {"PanSpeedMax", &Caps::wPanSpeedMax},
    {"AutoScanMin", &Caps::wAutoScanMin},   {"AutoScanMax", &Caps::wAutoScanMax},
    {"AuxMin", &Caps::wAuxMin},             {"AuxMax", &Caps::wAuxMax},
};
struct Unsigned {
  const char* name;
  uint32_t Caps::*field;
};
const Unsigned kUnsigned[] = {{"Interval", &Caps::nInterval},
                              {"Type", &Caps::nType},
                              {"AlarmLen", &Caps::nAlarmLen},
                              {"NearLightNumber", &Caps::nNearLightNumber},
                              {"FarLightNumber", &Caps::nFarLightNumber}};

// Sets flags[i] for each text of `list` that equals names[i].
void ListFlags(const Json::Value& list, const char* const* names, int32_t* const* flags, int count) {
  if (!list.isArray()) return;
  for (const Json::Value& item : list) {
    if (!item.isString()) continue;
    int i = IndexOfText(item.asString(), names, count, false);
    if (i >= 0) *flags[i] = 1;
  }
}

void ReadPair(const Json::Value& v, int32_t* out) {
  if (!v.isArray() || v.size() != 2) return;
  out[0] = AsInt(v[0]);
  out[1] = AsInt(v[1]);
}

const char* const kDirections[] = {"", "UP", "DOWN", "LEFT", "RIGHT", "LEFTUP", "RIGHTUP", "LEFTDOWN", "RIGHTDOWN"};
const char* const kMaskTypes[] = {"", "Rect", "Polygon"};
const char* const kViewRanges[] = {"ElectronicCompass"};
const char* const kFocusModes[] = {"Car", "Plate", "People", "Face"};

// A bit field from a list of names: bit i for names[i].
int32_t Bits(const Json::Value& list, const char* const* names, int count) {
  int32_t bits = 0;
  if (!list.isArray()) return 0;
  for (const Json::Value& item : list) {
    int i = item.isString() ? IndexOfText(item.asString(), names, count, false) : -1;
    if (i >= 0) bits |= 1 << i;
  }
  return bits;
}

void FillCaps(const Json::Value& c, Caps* r) {
  for (const Flag& f : kFlags)
    if (Has(c, f.name)) r->*f.field = AsBool01(c[f.name]);
  for (const Word& w : kWords)
    if (Has(c, w.name)) r->*w.field = static_cast<uint16_t>(AsUInt(c[w.name]));
  for (const Unsigned& u : kUnsigned)
    if (Has(c, u.name)) r->*u.field = AsUInt(c[u.name]);
  if (Has(c, "ZoomMax")) r->nZoomMax = AsInt(c["ZoomMax"]);
  if (Has(c, "ZoomMin")) r->nZoomMin = AsInt(c["ZoomMin"]);
  if (Has(c, "Name")) GetText(c["Name"], r->szName, sizeof r->szName);

  const Json::Value& move = JsonMember(c, "Move");
  if (move.isNull()) {
    r->bMoveRelatively = r->bMoveAbsolutely = r->bMoveDirectly = 1;
  } else {
    static const char* const kMoves[] = {"Relatively", "Absolutely", "Directly"};
    int32_t* const flags[] = {&r->bMoveRelatively, &r->bMoveAbsolutely, &r->bMoveDirectly};
    ListFlags(move, kMoves, flags, 3);
  }
  static const char* const kAxes[] = {"Pan", "Tile", "Zoom"};
  const Json::Value& absolutely = JsonMember(c, "MoveAbsolutely");
  if (!absolutely.isNull()) {
    int32_t* const axes[] = {&r->bAbsolutelyPan, &r->bAbsolutelyTile, &r->bAbsolutelyZoom};
    ListFlags(JsonMember(absolutely, "PTZ"), kAxes, axes, 3);
    static const char* const kKinds[] = {"Normal", "Real"};
    int32_t* const kinds[] = {&r->bAbsolutelyNormal, &r->bAbsolutelyReal};
    ListFlags(JsonMember(absolutely, "Type"), kKinds, kinds, 2);
  }
  const Json::Value& continuously = JsonMember(c, "MoveContinuously");
  if (!continuously.isNull()) {
    r->bMoveContinuously = 1;
    int32_t* const axes[] = {&r->bContinuouslyPan, &r->bContinuouslyTile, &r->bContinuouslyZoom};
    ListFlags(JsonMember(continuously, "PtzSupport"), kAxes, axes, 3);
    static const char* const kKinds[] = {"Normal", "Extra"};
    int32_t* const kinds[] = {&r->bContinuouslyNormal, &r->bContinuouslyExtra};
    ListFlags(JsonMember(continuously, "Type"), kKinds, kinds, 2);
  }
  const Json::Value& auxs = JsonMember(c, "Auxs");
  if (auxs.isArray())
    for (unsigned i = 0; i < auxs.size() && i < 32 && !auxs[i].isNull(); ++i)
      GetText(auxs[i], r->szAuxs[i], sizeof r->szAuxs[i]);
  const Json::Value& range = JsonMember(c, "PtzMotionRange");
  ReadPair(JsonMember(range, "HorizontalAngle"), r->nHorizontalAngle);
  ReadPair(JsonMember(range, "VerticalAngle"), r->nVerticalAngle);
  const Json::Value& viewRange = JsonMember(c, "SupportViewRangeType");
  r->bSupportViewRange = viewRange.isArray() && viewRange.size() > 0 ? 1 : 0;
  r->nSupportViewRangeType = Bits(viewRange, kViewRanges, 1);
  r->nSupportFocusMode = Bits(JsonMember(c, "SupportFocusMode"), kFocusModes, 4);

  const Json::Value& area = JsonMember(c, "AutoAreaScan");
  if (Has(area, "Support")) r->bAutoAreaScan = AsBool01(area["Support"]);
  if (Has(area, "ScanNum")) r->wScanNum = static_cast<uint16_t>(AsUInt(area["ScanNum"]));

  const Json::Value& mask = JsonMember(c, "PrivacyMasking");
  if (!mask.isNull()) {
    std::memset(&r->bPrivacyMasking, 0, 96);
    r->bPrivacyMasking = AsBool01(JsonMember(mask, "Support"));
    r->bSetColorSupport = AsBool01(JsonMember(mask, "SetColorSupport"));
    r->bSetMosaicSupport = AsBool01(JsonMember(mask, "SetMosaicSupport"));
    r->bSetColorIndependent = AsBool01(JsonMember(mask, "SetColorIndependent"));
    const Json::Value& types = JsonMember(mask, "SupportType");
    if (!types.isNull()) {
      r->bSupportTypePresent = 1;
      r->nSupportTypeCount = static_cast<int32_t>(Size(types) < 8 ? Size(types) : 8);
      if (!types.isArray()) r->nSupportTypeCount = 0;
      for (int i = 0; i < r->nSupportTypeCount; ++i) {
        int k = IndexOfText(AsText(types[i]), kMaskTypes, 3, false);
        r->emSupportTypes[i] = k < 0 ? 0 : k;
      }
    }
    const Json::Value& mosaic = JsonMember(mask, "SupportMosaicType");
    if (!mosaic.isNull()) {
      r->bMosaicTypePresent = 1;
      r->nMosaicTypeCount = static_cast<int32_t>(mosaic.isArray() ? (mosaic.size() < 8 ? mosaic.size() : 8) : 0);
      for (int i = 0; i < r->nMosaicTypeCount; ++i) r->nMosaicTypes[i] = AsInt(mosaic[i]);
    }
  }
  const Json::Value& measure = JsonMember(c, "SDMeasureDistance");
  if (!measure.isNull()) {
    r->bMeasureDistance = Has(measure, "Support") ? AsBool01(measure["Support"]) : 1;
    r->bMeasureDistanceOsd = Has(measure, "OsdEnable") ? AsBool01(measure["OsdEnable"]) : 1;
    const Json::Value& duration = JsonMember(measure, "DisplayDurationRange");
    r->nDisplayDurationRange[0] = AsInt(Item(duration, 0));
    r->nDisplayDurationRange[1] = AsInt(Item(duration, 1));
  }
  const Json::Value& directions = JsonMember(c, "UnSupportDirections");
  if (directions.isArray()) {
    r->nUnSupportDirectionCount = static_cast<int32_t>(directions.size() < 10 ? directions.size() : 10);
    for (int i = 0; i < r->nUnSupportDirectionCount; ++i) {
      int k = IndexOfText(AsText(directions[i]), kDirections, 9, false);
      r->emUnSupportDirections[i] = k < 1 ? 0 : k;
    }
  }
}

int Ptz_ptz_getCurrentProtocolCaps_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                         int* pRetLen) {
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || dwOutBufferSize < sizeof(Caps)) return 0;
  std::memset(lpOutBuffer, 0, sizeof(Caps));
  Json::Value root;
  if (!ReadReply(szInBuffer, root) || !ResultOk(root, ResultCheck::Required)) return 0;
  const Json::Value& caps = Params(root, "caps");
  if (!caps.isNull()) FillCaps(caps, static_cast<Caps*>(lpOutBuffer));
  if (pRetLen) *pRetLen = sizeof(Caps);
  return 1;
}

void ReadNames(const Json::Value& list, int32_t* count, char (*names)[32]) {
  if (!list.isArray()) return;
  *count = static_cast<int32_t>(list.size());
  for (unsigned i = 0; i < list.size() && i < 32; ++i)
    if (!list[i].isNull()) GetText(list[i], names[i], 32);
}

int Ptz_ptz_getProtocol_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int* pRetLen) {
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || dwOutBufferSize < sizeof(tagCFG_PTZ_PROTOCOL_LIST)) return 0;
  if (pRetLen) *pRetLen = 0;
  std::memset(lpOutBuffer, 0, sizeof(tagCFG_PTZ_PROTOCOL_LIST));
  Json::Value root;
  if (!ReadReply(szInBuffer, root)) return 0;
  const Json::Value& result = JsonMember(root, "result");
  if (!result.isBool() || !result.asBool()) return 0;
  auto* r = static_cast<tagCFG_PTZ_PROTOCOL_LIST*>(lpOutBuffer);
  const Json::Value& info = Params(root, "info");
  ReadNames(JsonMember(info, "RS"), &r->nRSCount, r->szRS);
  ReadNames(JsonMember(info, "Coaxial"), &r->nCoaxialCount, r->szCoaxial);
  if (pRetLen) *pRetLen = sizeof(tagCFG_PTZ_PROTOCOL_LIST);
  return 1;
}

int Ptz_ptz_factory_instance_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize,
                                   int* pRetLen) {
  if (szInBuffer == nullptr || lpOutBuffer == nullptr || dwOutBufferSize < sizeof(tagCFG_PTZ_INSTANCE_RESULT))
    return 0;
  std::memset(lpOutBuffer, 0, dwOutBufferSize);
  Json::Value root;
  if (!ReadReply(szInBuffer, root)) return 0;
  static_cast<tagCFG_PTZ_INSTANCE_RESULT*>(lpOutBuffer)->bResult = AsInt(JsonMember(root, "result")) != 0 ? 1 : 0;
  if (pRetLen) *pRetLen = sizeof(tagCFG_PTZ_INSTANCE_RESULT);
  return 1;
}

const tamblix::ConverterEntry kEntries[] = {
    {"ptz.getCurrentProtocolCaps", Ptz_ptz_getCurrentProtocolCaps_Parse, nullptr},
    {"ptz.getProtocol", Ptz_ptz_getProtocol_Parse, nullptr},
    {"ptz.factory.instance", Ptz_ptz_factory_instance_Parse, nullptr},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);

}  // namespace
