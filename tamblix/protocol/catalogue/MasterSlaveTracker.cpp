#include "protocol/catalogue/MasterSlaveTracker.h"

#include <cstring>

#include "protocol/EnumText.h"
#include "protocol/ParamConvert.h"
#include "protocol/TimeSchedule.h"
#include "protocol/catalogue/RequestText.h"

using namespace tamblix;
using namespace tamblix::req;

namespace {

enum Method {
  kStart,
  kStop,
  kSelectPoint,
  kSelectObject,
  kGetPoints,
  kCalibrate,
  kAddPoint,
  kRemovePoint,
  kMaxZoom,
  kNone
};

const char* const kMethods[] = {"masterSlaveTracker.start",
                                "masterSlaveTracker.stop",
                                "masterSlaveTracker.selectPointTrack",
                                "masterSlaveTracker.manualSelectObjectTrack",
                                "masterSlaveTracker.getCalibratePoints",
                                "masterSlaveTracker.calibrate",
                                "masterSlaveTracker.addCalibratePoint",
                                "masterSlaveTracker.removeCalibratePoint",
                                "masterSlaveTracker.markSceneMaxZoom"};

// The method of a holder's text: an exact, whole match (read within its field).
Method MethodOf(const char (&text)[256]) {
  const std::string t = Field(text);
  for (int i = 0; i < kNone; ++i)
    if (t == kMethods[i]) return static_cast<Method>(i);
  return kNone;
}

size_t InSize(Method m) {
  switch (m) {
    case kSelectPoint: return sizeof(NET_IN_MASTERSLAVE_SELECT_POINT);
    case kSelectObject: return sizeof(NET_IN_MASTERSLAVE_SELECT_OBJECT);
    case kAddPoint: return sizeof(NET_IN_MASTERSLAVE_ADD_CALIBRATE_POINT);
    case kRemovePoint: return sizeof(NET_IN_MASTERSLAVE_REMOVE_CALIBRATE_POINT);
    case kNone: return 0;
    default: return sizeof(NET_MASTERSLAVE_EMPTY_PARAM);
  }
}

size_t OutSize(Method m) {
  switch (m) {
    case kGetPoints: return sizeof(NET_OUT_MASTERSLAVE_GET_CALIBRATE_POINTS);
    case kAddPoint: return sizeof(NET_OUT_MASTERSLAVE_ADD_CALIBRATE_POINT);
    case kNone: return 0;
    default: return sizeof(NET_MASTERSLAVE_EMPTY_PARAM);
  }
}

int Alloc(NET_MASTERSLAVE_PARAM* holder, bool input) {
  if (holder == nullptr) return 0;
  if (holder->pParam != nullptr) return 1;
  const Method m = MethodOf(holder->szMethod);
  const size_t size = input ? InSize(m) : OutSize(m);
  if (size == 0) return 1;
  void* record = RequestAlloc(1, size);
  if (record == nullptr) return 1;
  const uint32_t dwSize = static_cast<uint32_t>(size);
  std::memcpy(record, &dwSize, sizeof dwSize);
  if (input && m == kAddPoint)
    static_cast<NET_IN_MASTERSLAVE_ADD_CALIBRATE_POINT*>(record)->stuCalibratePoint.dwSize = 12;
  if (!input && m == kGetPoints)
    for (NET_MASTERSLAVE_CALIBRATE_POINT& p : static_cast<NET_OUT_MASTERSLAVE_GET_CALIBRATE_POINTS*>(record)->stuPoints)
      p.dwSize = sizeof p;
  holder->pParam = record;
  return 1;
}

int Free(NET_MASTERSLAVE_PARAM* holder) {
  if (holder == nullptr || holder->pParam == nullptr) return 0;
  if (MethodOf(holder->szMethod) == kNone) return 1;
  RequestFree(holder->pParam);
  holder->pParam = nullptr;
  return 1;
}

uint32_t SizeOf(const void* record) {
  uint32_t size;
  std::memcpy(&size, record, sizeof size);
  return size;
}

// A calibration pair by the sizes of both sides.
void CopyPair(const NET_MASTERSLAVE_CALIBRATE_POINT& s, NET_MASTERSLAVE_CALIBRATE_POINT& d, uint32_t sReach,
              uint32_t dReach) {
  const uint32_t sSize = s.dwSize < sReach ? s.dwSize : sReach;
  const uint32_t dSize = d.dwSize < dReach ? d.dwSize : dReach;
  if (sSize == 0 || dSize == 0) return;
  if (sSize >= 8 && dSize >= 8) d.stuMainPoint = s.stuMainPoint;
  if (sSize >= 12 && dSize >= 12) d.stuSlavePoint = s.stuSlavePoint;
}

}  // namespace

int AllocMasterSlaveInParam(NET_MASTERSLAVE_PARAM* holder) { return Alloc(holder, true); }
int FreeMasterSlaveInParam(NET_MASTERSLAVE_PARAM* holder) { return Free(holder); }
int AllocMasterSlaveOutParam(NET_MASTERSLAVE_PARAM* holder) { return Alloc(holder, false); }
int FreeMasterSlaveOutParam(NET_MASTERSLAVE_PARAM* holder) { return Free(holder); }

int CopyMasterSlaveInParam(const NET_MASTERSLAVE_PARAM* source, NET_MASTERSLAVE_PARAM* destination) {
  if (source == nullptr || destination == nullptr) return 0;
  if (source->pParam == nullptr || destination->pParam == nullptr) return 1;
  const uint32_t s = SizeOf(source->pParam), d = SizeOf(destination->pParam);
  switch (MethodOf(source->szMethod)) {
    case kSelectPoint:
      if (s >= 8 && d >= 8)
        static_cast<NET_IN_MASTERSLAVE_SELECT_POINT*>(destination->pParam)->stuPoint =
            static_cast<const NET_IN_MASTERSLAVE_SELECT_POINT*>(source->pParam)->stuPoint;
      break;
    case kSelectObject:
      if (s >= 8 && d >= 8)
        static_cast<NET_IN_MASTERSLAVE_SELECT_OBJECT*>(destination->pParam)->nObjectID =
            static_cast<const NET_IN_MASTERSLAVE_SELECT_OBJECT*>(source->pParam)->nObjectID;
      break;
    case kAddPoint: {
      const auto* src = static_cast<const NET_IN_MASTERSLAVE_ADD_CALIBRATE_POINT*>(source->pParam);
      auto* dst = static_cast<NET_IN_MASTERSLAVE_ADD_CALIBRATE_POINT*>(destination->pParam);
      if (s >= 8 && d >= 8) dst->bSlavePointEnable = src->bSlavePointEnable;
      if (s >= 20 && d >= 20) CopyPair(src->stuCalibratePoint, dst->stuCalibratePoint, 12, 12);
      break;
    }
    case kRemovePoint:
      if (s >= 8 && d >= 8)
        static_cast<NET_IN_MASTERSLAVE_REMOVE_CALIBRATE_POINT*>(destination->pParam)->stuMainPoint =
            static_cast<const NET_IN_MASTERSLAVE_REMOVE_CALIBRATE_POINT*>(source->pParam)->stuMainPoint;
      break;
    default: break;
  }
  return 1;
}

int CopyMasterSlaveOutParam(const NET_MASTERSLAVE_PARAM* source, NET_MASTERSLAVE_PARAM* destination) {
  if (source == nullptr || destination == nullptr) return 0;
  if (source->pParam == nullptr || destination->pParam == nullptr) return 1;
  const uint32_t s = SizeOf(source->pParam), d = SizeOf(destination->pParam);
  switch (MethodOf(source->szMethod)) {
    case kGetPoints: {
      const auto* src = static_cast<const unsigned char*>(source->pParam);
      auto* dst = static_cast<unsigned char*>(destination->pParam);
      const size_t at = offsetof(NET_OUT_MASTERSLAVE_GET_CALIBRATE_POINTS, stuPoints);
      if (s >= 8 && d >= 8) std::memcpy(dst + 4, src + 4, 4);
      // The pairs step by the dwSize of each side's first pair.
      const uint32_t sStride = s >= at + 4 ? SizeOf(src + at) : 0;
      const uint32_t dStride = d >= at + 4 ? SizeOf(dst + at) : 0;
      if (sStride == 0 || dStride == 0) break;
      if (s < static_cast<uint64_t>(sStride) * 256 + 8 || d < static_cast<uint64_t>(dStride) * 256 + 8) break;
      for (int i = 0; i < 256; ++i) {
        NET_MASTERSLAVE_CALIBRATE_POINT sp{}, dp{};
        std::memcpy(&sp, src + at + static_cast<size_t>(i) * sStride, sStride < sizeof sp ? sStride : sizeof sp);
        std::memcpy(&dp, dst + at + static_cast<size_t>(i) * dStride, dStride < sizeof dp ? dStride : sizeof dp);
        CopyPair(sp, dp, sStride, dStride);
        std::memcpy(dst + at + static_cast<size_t>(i) * dStride, &dp, dStride < sizeof dp ? dStride : sizeof dp);
      }
      break;
    }
    case kAddPoint:
      if (s >= 8 && d >= 8)
        static_cast<NET_OUT_MASTERSLAVE_ADD_CALIBRATE_POINT*>(destination->pParam)->stuSlavePoint =
            static_cast<const NET_OUT_MASTERSLAVE_ADD_CALIBRATE_POINT*>(source->pParam)->stuSlavePoint;
      break;
    default: break;
  }
  return 1;
}

// ---- the request ----

CReqMainSub::CReqMainSub() : stuOutParam{}, szReplyMethod{} {}

CReqMainSub::~CReqMainSub() {
  if (pInParam != nullptr) FreeMasterSlaveInParam(pInParam);
  FreeMasterSlaveOutParam(&stuOutParam);
}

bool CReqMainSub::SetRequestHeader(uint32_t sessionId, uint32_t objectId, uint32_t requestId) {
  nSessionId = sessionId;
  nObjectId = objectId;
  nRequestId = requestId;
  return true;
}

bool CReqMainSub::SetReplyMethod(const char* method) {
  if (method == nullptr) return false;
  CopyTextField(szReplyMethod, sizeof szReplyMethod, method, sizeof szReplyMethod);
  return true;
}

namespace {
void PackPoint(Json::Value& v, const Point16& p) {
  v[0] = p.x;
  v[1] = p.y;
}
}  // namespace

char* CReqMainSub::Serialize(int* length) {
  if (pInParam == nullptr) return nullptr;
  Json::Value root;
  Json::Value& params = root["params"];
  const Method m = MethodOf(pInParam->szMethod);
  if (m != kNone && pInParam->pParam == nullptr) return nullptr;
  switch (m) {
    case kSelectPoint:
      PackPoint(params["point"], static_cast<const NET_IN_MASTERSLAVE_SELECT_POINT*>(pInParam->pParam)->stuPoint);
      break;
    case kSelectObject: {
      const int32_t id = static_cast<const NET_IN_MASTERSLAVE_SELECT_OBJECT*>(pInParam->pParam)->nObjectID;
      params["object"]["ObjectID"] = id >= 0 ? id : -1;
      for (int i = 0; i < 4; ++i) params["object"]["BoundingBox"][i] = 0;
      break;
    }
    case kAddPoint: {
      const auto* in = static_cast<const NET_IN_MASTERSLAVE_ADD_CALIBRATE_POINT*>(pInParam->pParam);
      params["slavePointEnable"] = in->bSlavePointEnable != 0;
      PackPoint(params["mainPoint"], in->stuCalibratePoint.stuMainPoint);
      PackPoint(params["slavePoint"], in->stuCalibratePoint.stuSlavePoint);
      break;
    }
    case kRemovePoint:
      PackPoint(params["mainPoint"],
                static_cast<const NET_IN_MASTERSLAVE_REMOVE_CALIBRATE_POINT*>(pInParam->pParam)->stuMainPoint);
      break;
    default: break;
  }
  root["object"] = nObjectId;
  root["id"] = nRequestId;
  root["session"] = nSessionId;
  root["method"] = Field(pInParam->szMethod);
  return StoreRequestText(strRequestText, root, length);
}

int CReqMainSub::Deserialize(const char* text, int) {
  Json::Value root;
  if (!ReadReply(text, root)) return 0;
  const Json::Value& result = JsonMember(root, "result");
  if (Has(result)) bResult = ReadBool01(result);
  FreeMasterSlaveOutParam(&stuOutParam);
  stuOutParam.pParam = nullptr;
  CopyTextField(stuOutParam.szMethod, sizeof stuOutParam.szMethod, szReplyMethod, sizeof szReplyMethod);
  const Method m = MethodOf(szReplyMethod);
  if (m != kGetPoints && m != kAddPoint) return 1;
  AllocMasterSlaveOutParam(&stuOutParam);
  if (stuOutParam.pParam == nullptr) return 1;
  const Json::Value& params = JsonMember(root, "params");
  if (m == kGetPoints) {
    auto* out = static_cast<NET_OUT_MASTERSLAVE_GET_CALIBRATE_POINTS*>(stuOutParam.pParam);
    const Json::Value& groups = JsonMember(params, "pointGroups");
    if (!groups.isArray() || groups.empty()) return 1;
    // The record holds 256 pairs: the rest of a longer list is not read.
    out->nCount = static_cast<int32_t>(ClampCount(groups.size(), 256));
    for (int32_t i = 0; i < out->nCount; ++i) {
      const Json::Value& g = groups[i];
      auto axis = [&](const char* member, unsigned k) {
        return static_cast<int16_t>(static_cast<uint32_t>(ReadInt(JsonItem(JsonMember(g, member), k))) & 0xFFFF);
      };
      out->stuPoints[i].stuMainPoint = Point16{axis("mainPoint", 0), axis("mainPoint", 1)};
      out->stuPoints[i].stuSlavePoint = Point16{axis("slavePoint", 0), axis("slavePoint", 1)};
    }
  } else {
    auto* out = static_cast<NET_OUT_MASTERSLAVE_ADD_CALIBRATE_POINT*>(stuOutParam.pParam);
    const Json::Value& slave = JsonMember(params, "slavePoint");
    auto axis = [&](unsigned k, int16_t& field) {
      const Json::Value& e = JsonItem(slave, k);
      // The number's low 32 bits (nothing of one above 2^63 - 1), cut to 16.
      if (e.type() == Json::uintValue)
        field = static_cast<int16_t>(LenientUInt(e) & 0xFFFF);
      else if (e.type() == Json::intValue)
        field = static_cast<int16_t>(static_cast<uint32_t>(LenientInt(e)) & 0xFFFF);
    };
    if (Has(slave)) {
      axis(0, out->stuSlavePoint.x);
      axis(1, out->stuSlavePoint.y);
    }
  }
  return 1;
}

void CReqMainSubGroupAttach::SetRequestInput(const REQ_HEADER* header, const NET_IN_MASTERSLAVE_GROUP_ATTACH* in) {
  SetHeader(header);
  if (in != nullptr) stuIn = *in;
}

bool CReqMainSubGroupAttach::PackParams(Json::Value& root) {
  root["params"]["group"] = stuIn.nGroup;
  root["params"]["Channel"] = stuIn.nChannel;
  return true;
}

bool CReqMainSubGroupDetach::PackParams(Json::Value& root) {
  root["params"]["SID"] = nSID;
  return true;
}

// ---- record converters ----

bool ParseTimeSectionList(const Json::Value& v, NET_TIME_SECTION_LIST* r) {
  const Json::Value& list = JsonMember(v, "timeSection");
  if (r == nullptr || !list.isArray()) return false;
  const uint32_t n = ClampCount(list.size(), 8);
  for (uint32_t i = 0; i < n; ++i)
    if (ParseTimeSectionText(&r->stuSections[i], ReadText(list[i]).c_str()) != 1) return false;
  return true;
}

bool PackActionCode(const NET_ACTION_CODE* r, Json::Value& v) {
  if (r == nullptr) return true;
  if (r->nAction >= 1 && r->nAction <= 8) v["action"] = r->nAction - 1;
  if (r->nAction == 9) v["action"] = 255;
  return true;
}

bool PackMasterSlaveLink(const NET_MASTERSLAVE_LINK* r, Json::Value& v) {
  if (r == nullptr) return true;
  v["group"] = r->nGroup;
  v["slave"] = r->nSlave;
  v["master"] = r->nMaster;
  v["Channel"] = r->nChannel;
  return true;
}

bool ParseTrackToken(const Json::Value& v, NET_TRACK_TOKEN* r) {
  if (r != nullptr) r->nToken = ReadUInt(JsonMember(v, "token"));
  return true;
}

bool PackTrackPoint(const NET_TRACK_POINT* r, Json::Value& v) {
  if (r == nullptr) return true;
  v["token"] = r->nToken;
  PackPoint16(v["point"], &r->stuPoint);
  for (int i = 0; i < 3; ++i) v["masterInfo"][i] = r->anMasterInfo[i];
  return true;
}

bool ParsePtzPosition16(const Json::Value& v, NET_PTZ_POSITION16* r) {
  const Json::Value& ptz = JsonMember(v, "ptz");
  if (r == nullptr || !ptz.isArray()) return false;
  for (unsigned i = 0; i < 3; ++i) r->anPtz[i] = static_cast<int16_t>(ReadInt(JsonItem(ptz, i)));
  return true;
}

bool PackTrackObject(const NET_TRACK_OBJECT* r, Json::Value& v) {
  if (r == nullptr) return true;
  v["token"] = r->nToken;
  SetText(v["class"], r->szClass);
  v["objectID"] = r->nObjectID;
  return true;
}

bool PackTrackToken(const NET_TRACK_TOKEN* r, Json::Value& v) {
  if (r != nullptr) v["token"] = r->nToken;
  return true;
}

bool ParsePtzPosition(const Json::Value& v, NET_PTZ_POSITION* r) {
  const Json::Value& ptz = JsonMember(v, "ptz");
  if (r == nullptr || !ptz.isArray()) return false;
  for (unsigned i = 0; i < 3; ++i) r->anPtz[i] = ReadInt(JsonItem(ptz, i));
  return true;
}

bool PackChannel(const NET_CHANNEL_NUMBER* r, Json::Value& v) {
  if (r != nullptr) v["Channel"] = r->nChannel;
  return true;
}

bool PackTrackRect(const NET_TRACK_RECT* r, Json::Value& v) {
  if (r == nullptr) return true;
  v["token"] = r->nToken;
  PackRectInts(v["rect"], r->anRect);
  v["Direction"] = r->nDirection;
  return true;
}

bool PackTrackRectPtz(const NET_TRACK_RECT_PTZ* r, Json::Value& v) {
  if (r == nullptr) return true;
  v["Token"] = r->nToken;
  for (int i = 0; i < 3; ++i) v["PTZ"][i] = r->anPtz[i];
  PackRectInts(v["Rect"], r->anRect);
  return true;
}

bool ParseRectMember(const Json::Value& v, NET_RECT_MEMBER* r) {
  if (r != nullptr) ParseBoundingBox(JsonMember(v, "Rect"), r->anRect);
  return true;
}

bool ParseMasterSlaveTrackerCaps(const Json::Value& v, NET_MASTERSLAVE_TRACKER_CAPS* r) {
  static const char* const kRoles[] = {"",           "Commander",     "Proposer",     "Judge",
                                       "HawkEye",    "MultiSensor",   "GlobalCamera", "NewCommander",
                                       "NewHawkEye", "GlobalCamera2", "CloseUp"};
  static const char* const kSplits[] = {"", "NoSplit", "HorizontalSplit"};
  static const char* const kModes[] = {"", "Auto", "Manual"};
  static const char* const kSupportModes[] = {"", "Link", "Indepent", "Default"};
  if (r == nullptr) return true;
  r->emRole = EnumIndexFromJson(JsonMember(v, "role"), kRoles, true);
  r->nCaliSceneCnt = ReadInt(JsonMember(v, "CaliSceneCnt"));
  r->emCaliSceneSplit = EnumIndexFromJson(JsonMember(v, "CaliSceneSplit"), kSplits, true);
  const Json::Value& modes = JsonMember(v, "CalibrationModes");
  r->nCalibrationModeNum = static_cast<int32_t>(ClampCount(ElementCount(modes), 4));
  for (int32_t i = 0; i < r->nCalibrationModeNum; ++i)
    r->emCalibrationModes[i] = EnumIndexFromJson(ElementAt(modes, i), kModes, true);
  const Json::Value& track = JsonMember(v, "MasterSlaveTrack");
  const Json::Value& support = JsonMember(track, "SupportMode");
  r->emSupportMode = support.isNull() ? 3 : EnumIndexFromJson(support, kSupportModes, true);
  r->bSupport = ReadBool01(JsonMember(track, "Support"));
  const Json::Value& masters = JsonMember(track, "Master");
  r->nMasterNum = static_cast<int32_t>(ClampCount(ElementCount(masters), 16));
  for (int32_t i = 0; i < r->nMasterNum; ++i)
    r->nMasterChannels[i] = ReadInt(JsonMember(ElementAt(masters, i), "Channel"));
  const Json::Value& slaves = JsonMember(track, "Slaver");
  r->nSlaverNum = static_cast<int32_t>(ClampCount(ElementCount(slaves), 16));
  for (int32_t i = 0; i < r->nSlaverNum; ++i)
    r->nSlaverChannels[i] = ReadInt(JsonMember(ElementAt(slaves, i), "Channel"));
  return true;
}
