#include "protocol/catalogue/ReqVideoDiagnosis.h"

#include <strings.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "Utils/Log.h"
#include "Utils/NameTables.h"
#include "protocol/EnumText.h"
#include "protocol/catalogue/RequestText.h"

using namespace tamblix;
using namespace tamblix::req;

// ---- result records ----

void ReleaseRealDiagnosisResult(NET_REAL_DIAGNOSIS_RESULT* result) {
  if (result == nullptr) return;
  if (NET_VIDEODIAGNOSIS_COMMON_INFO* common = result->pstuCommonInfo) {
    FreeTextBuffer(&common->stuDeviceName);
    FreeTextBuffer(&common->stuProjectName);
    FreeTextBuffer(&common->stuTaskName);
    FreeTextBuffer(&common->stuProfileName);
    RequestFree(common);
    result->pstuCommonInfo = nullptr;
  }
  RequestFree(result->pDetailBuffer);
  result->pDetailBuffer = nullptr;
  RequestFree(result);
}

namespace {

enum class Shape { State, Picture, Loss, Frozen, Stream, PtzMoving, Algorithm };

struct DetailKind {
  const char* name;
  Shape shape;
};

const DetailKind kDetails[kDiagnosisDetailKinds] = {
    {"VideoDitherDetection", Shape::State},
    {"VideoStriationDetection", Shape::Picture},
    {"VideoLossDetection", Shape::Loss},
    {"VideoCoverDetection", Shape::State},
    {"VideoFrozenDetection", Shape::Frozen},
    {"VideoBrightnessDetection", Shape::Picture},
    {"VideoContrastDetection", Shape::Picture},
    {"VideoUnbalanceDetection", Shape::Picture},
    {"VideoNoiseDetection", Shape::Picture},
    {"VideoBlurDetection", Shape::Picture},
    {"VideoSceneChangeDetection", Shape::State},
    {"VideoDelay", Shape::Stream},
    {"PTZMoving", Shape::PtzMoving},
    {"VideoBlackAndWhite", Shape::Picture},
    {"VideoDramaticChange", Shape::State},
    {"VideoAvailability", Shape::Stream},
    {"SnowflakeDetection", Shape::Picture},
    {"VideoAlgorithmType", Shape::Algorithm},
    {"VideoFilckeringDetection", Shape::State},
    {"VideoLossFrameDetection", Shape::State},
};

// A member's text cut to `limit` characters, for the name lookups.
std::string CutText(const Json::Value& v, size_t limit) {
  std::string text = ReadText(v);
  if (text.size() > limit) text.resize(limit);
  return text;
}

// Copies a text into a descriptor's buffer, cut to its size less one.
void FillBuffer(NET_TEXT_BUFFER& buffer, const Json::Value& v) {
  if (!Has(v) || buffer.pszText == nullptr || buffer.nTextSize <= 0) return;
  const std::string text = ReadText(v);
  const size_t n =
      text.size() < static_cast<size_t>(buffer.nTextSize - 1) ? text.size() : static_cast<size_t>(buffer.nTextSize - 1);
  std::memcpy(buffer.pszText, text.data(), n);
  buffer.pszText[n] = '\0';
}

void MakeBuffer(NET_TEXT_BUFFER& buffer, const Json::Value& v) {
  const size_t length = ReadText(v).size() + 1;
  AllocTextBuffer(&buffer, length >= 260 ? 260 : static_cast<int32_t>(length));
}

void ReadState(const Json::Value& v, int32_t& state) {
  DiagnosisStateFromName(CutText(JsonMember(v, "State"), 259).c_str(), &state);
}

void ReadIfNotNull(const Json::Value& v, const char* name, int32_t& field) {
  const Json::Value& m = JsonMember(v, name);
  if (Has(m)) field = ReadInt(m);
}

void ReadPicUrl(const Json::Value& v, char (&url)[256]) {
  const Json::Value& m = JsonMember(v, "PicUrl");
  if (!Has(m)) return;
  const std::string text = CutText(m, 255);
  std::memset(url, 0, sizeof url);
  std::memcpy(url, text.data(), text.size());
}

}  // namespace

const char* DiagnosisDetailName(int index) {
  return index >= 0 && index < kDiagnosisDetailKinds ? kDetails[index].name : "";
}

int GetMaxDiagnosisDetailSize() { return static_cast<int>(sizeof(NET_DIAGNOSIS_DETAIL_PICTURE)); }

int DiagnosisStateFromName(const char* text, int32_t* state) {
  if (text == nullptr || state == nullptr) return 0;
  static const char* const kStates[] = {"Normal", "Warning", "Abnormal"};
  const int i = IndexOfNoCase(text, kStates);
  *state = i < 0 ? 0 : i + 1;
  return i < 0 ? 0 : 1;
}

int ParseDiagnosisCommonInfo(const Json::Value& o, NET_VIDEODIAGNOSIS_COMMON_INFO* r, bool makeBuffers) {
  if (r == nullptr || o.isNull()) return 0;
  if (makeBuffers) {
    MakeBuffer(r->stuProjectName, JsonMember(o, "Project"));
    MakeBuffer(r->stuProfileName, JsonMember(o, "Profile"));
    MakeBuffer(r->stuTaskName, JsonMember(o, "Task"));
    MakeBuffer(r->stuDeviceName, JsonMember(o, "Device"));
  }
  ReadIfNotNull(o, "Channel", r->nChannel);
  FillBuffer(r->stuProjectName, JsonMember(o, "Project"));
  FillBuffer(r->stuTaskName, JsonMember(o, "Task"));
  FillBuffer(r->stuProfileName, JsonMember(o, "Profile"));
  FillBuffer(r->stuDeviceName, JsonMember(o, "Device"));
  const Json::Value& start = JsonMember(o, "StartTime");
  if (Has(start)) ParsePlainDateTime(start, &r->stuStartTime);
  const Json::Value& end = JsonMember(o, "EndTime");
  if (Has(end)) ParsePlainDateTime(end, &r->stuEndTime);
  ReadIfNotNull(o, "VideoChannel", r->nVideoChannel);
  r->emVideoStream = static_cast<int32_t>(VideoStreamFromName(CutText(JsonMember(o, "VideoStream"), 259).c_str()));
  r->emResultType = TourModeFromName(CutText(JsonMember(o, "ResultType"), 259).c_str());
  r->bCollectivityState = IsSuccessed(CutText(JsonMember(o, "CollectivityState"), 259).c_str()) ? 1 : 0;
  const Json::Value& failed = JsonMember(o, "FailedCause");
  if (r->bCollectivityState == 1) {
    r->emFailedCause = 0;
  } else {
    r->emFailedCause = DisconnectReasonFromName(CutText(failed, 259).c_str());
    if (o.isObject() && o.isMember("FailedCause")) GetJsonStringAnsi(failed, r->szFailedCause, sizeof r->szFailedCause);
  }
  const Json::Value& address = JsonMember(o, "ResultAddress");
  if (Has(address)) {
    GetText(address, r->szResultAddress, false);
    GetText(address, r->szResultAddressEx, false);
  }
  for (const char* name : {"FrameRate", "FrameWidth", "FrameHeight"}) {
    const Json::Value& m = JsonMember(o, name);
    if (!IsInteger(m)) continue;
    int32_t& field = name[5] == 'R' ? r->nFrameRate : name[5] == 'W' ? r->nFrameWidth : r->nFrameHeight;
    field = ReadInt(m);
  }
  const Json::Value& pictures = JsonMember(o, "BackPicAddress");
  if (pictures.isArray()) {
    r->nBackPicAddressNum = static_cast<int32_t>(ClampCount(pictures.size(), 8));
    for (int32_t i = 0; i < r->nBackPicAddressNum; ++i)
      if (Has(pictures[i])) GetText(pictures[i], r->szBackPicAddress[i], false);
  }
  r->dwSize = sizeof *r;
  return 1;
}

namespace {

const DetailKind* FindDetailKind(const char* name) {
  for (const DetailKind& k : kDetails)
    if (strcasecmp(k.name, name) == 0) return &k;
  return nullptr;
}

}  // namespace

int ParseDiagnosisDetail(const char* name, const Json::Value& d, void* record) {
  static const char* const kPtz[] = {"", "Normal", "NotObey", "NotMove", "NotDetect"};
  if (record == nullptr || name == nullptr || d.isNull()) return 0;
  const Json::Value& v = JsonMember(d, name);
  if (v.isNull()) return 0;
  const DetailKind* kind = FindDetailKind(name);
  if (kind == nullptr) return 0;
  switch (kind->shape) {
    case Shape::State: {
      auto* r = static_cast<NET_DIAGNOSIS_DETAIL_STATE*>(record);
      ReadIfNotNull(v, "Value", r->nValue);
      ReadState(v, r->emState);
      ReadIfNotNull(v, "Duration", r->nDuration);
      r->dwSize = sizeof *r;
      break;
    }
    case Shape::Picture: {
      auto* r = static_cast<NET_DIAGNOSIS_DETAIL_PICTURE*>(record);
      ReadIfNotNull(v, "Value", r->nValue);
      ReadState(v, r->emState);
      ReadIfNotNull(v, "Duration", r->nDuration);
      ReadPicUrl(v, r->szPicUrl);
      r->dwSize = sizeof *r;
      break;
    }
    case Shape::Loss: {
      auto* r = static_cast<NET_DIAGNOSIS_DETAIL_LOSS*>(record);
      ReadState(v, r->emState);
      ReadIfNotNull(v, "Duration", r->nDuration);
      ReadPicUrl(v, r->szPicUrl);
      r->dwSize = sizeof *r;
      break;
    }
    case Shape::Frozen: {
      auto* r = static_cast<NET_DIAGNOSIS_DETAIL_FROZEN*>(record);
      ReadState(v, r->emState);
      ReadIfNotNull(v, "Duration", r->nDuration);
      r->dwSize = sizeof *r;
      break;
    }
    case Shape::Stream: {
      auto* r = static_cast<NET_DIAGNOSIS_DETAIL_STREAM*>(record);
      ReadIfNotNull(v, "Signal", r->nSignal);
      ReadIfNotNull(v, "Stream", r->nStream);
      ReadIfNotNull(v, "IFrame", r->nIFrame);
      r->dwSize = sizeof *r;
      break;
    }
    case Shape::PtzMoving: {
      auto* r = static_cast<NET_DIAGNOSIS_DETAIL_PTZ_MOVING*>(record);
      r->emUp = EnumIndexFromJson(JsonMember(v, "Up"), kPtz, true);
      r->emDown = EnumIndexFromJson(JsonMember(v, "Down"), kPtz, true);
      r->emLeft = EnumIndexFromJson(JsonMember(v, "Left"), kPtz, true);
      r->emRight = EnumIndexFromJson(JsonMember(v, "Right"), kPtz, true);
      r->emZoomWide = EnumIndexFromJson(JsonMember(v, "ZoomWide"), kPtz, true);
      r->emZoomTele = EnumIndexFromJson(JsonMember(v, "ZoomTele"), kPtz, true);
      r->dwSize = sizeof *r;
      break;
    }
    case Shape::Algorithm: {
      auto* r = static_cast<NET_DIAGNOSIS_DETAIL_ALGORITHM*>(record);
      auto flag = [&](const char* member, int32_t& field) {
        const Json::Value& m = JsonMember(v, member);
        if (Has(m)) field = ReadBool01(m);
      };
      flag("FaceAlgorithm", r->bFaceAlgorithm);
      ReadIfNotNull(v, "FaceAlgorithmValue", r->nFaceAlgorithmValue);
      flag("HumanBodyAlgorithm", r->bHumanBodyAlgorithm);
      ReadIfNotNull(v, "HumanBodyAlgorithmValue", r->nHumanBodyAlgorithmValue);
      flag("VehicleAlgorithm", r->bVehicleAlgorithm);
      ReadIfNotNull(v, "VehicleAlgorithmValue", r->nVehicleAlgorithmValue);
      flag("PlateNumAlgorithm", r->bPlateNumAlgorithm);
      ReadIfNotNull(v, "PlateNumAlgorithmValue", r->nPlateNumAlgorithmValue);
      r->dwSize = sizeof *r;
      break;
    }
  }
  return 1;
}

// ---- the request ----

void CReqVideoDiagnosis::SetSessionIdObject(const int32_t triple[3]) {
  if (triple == nullptr) return;
  sessionId = static_cast<uint32_t>(triple[0]);
  requestId = static_cast<uint32_t>(triple[1]);
  objectId = static_cast<uint32_t>(triple[2]);
}

namespace {

const char* MethodOf(int32_t type) {
  switch (type) {
    case VIDEODIAGNOSIS_ATTACH: return "videoDiagnosisServer.attach";
    case VIDEODIAGNOSIS_START_FIND: return "videoDiagnosisServer.startFind";
    case VIDEODIAGNOSIS_DO_FIND: return "videoDiagnosisServer.doFind";
    case VIDEODIAGNOSIS_STOP_FIND: return "videoDiagnosisServer.stopFind";
    case VIDEODIAGNOSIS_MANAGER_START_FIND: return "videoDiagnosisServerManager.startFind";
    case VIDEODIAGNOSIS_MANAGER_DO_FIND: return "videoDiagnosisServerManager.doFind";
    case VIDEODIAGNOSIS_MANAGER_STOP_FIND: return "videoDiagnosisServerManager.stopFind";
    case VIDEODIAGNOSIS_MANAGER_ATTACH: return "videoDiagnosisServerManager.attach";
    case VIDEODIAGNOSIS_DETACH: return "videoDiagnosisServer.detach";
    case VIDEODIAGNOSIS_MANAGER_DETACH: return "videoDiagnosisServerManager.detach";
    default: return nullptr;
  }
}

enum class Kind { None, Attach, StartFind, Fetch, Stop, Detach };

Kind KindOf(int32_t type) {
  switch (type) {
    case VIDEODIAGNOSIS_ATTACH:
    case VIDEODIAGNOSIS_MANAGER_ATTACH: return Kind::Attach;
    case VIDEODIAGNOSIS_START_FIND:
    case VIDEODIAGNOSIS_MANAGER_START_FIND: return Kind::StartFind;
    case VIDEODIAGNOSIS_DO_FIND:
    case VIDEODIAGNOSIS_MANAGER_DO_FIND: return Kind::Fetch;
    case VIDEODIAGNOSIS_STOP_FIND:
    case VIDEODIAGNOSIS_MANAGER_STOP_FIND: return Kind::Stop;
    case VIDEODIAGNOSIS_DETACH:
    case VIDEODIAGNOSIS_MANAGER_DETACH: return Kind::Detach;
    default: return Kind::None;
  }
}

void PackDiagnosisFindCondition(Json::Value& condition, const NET_IN_START_FIND_VIDEODIAGNOSIS* in) {
  if (in == nullptr) return;
  condition["Device"] = Json::Value();
  if (in->pszDevice != nullptr) condition["Device"] = in->pszDevice;
  condition["StartTime"] = FormatDateTimeText(&in->stuStartTime);
  condition["EndTime"] = FormatDateTimeText(&in->stuEndTime);
  condition["VideoChannel"] = in->nVideoChannel;
  if (in->nDetectionNum == 0) {
    condition["Detection"] = Json::Value();
  } else if (in->nDetectionNum > 0) {
    Json::Value& detection = condition["Detection"];
    if (in->pstuDetections != nullptr)
      for (int32_t i = 0; i < in->nDetectionNum && in->pstuDetections[i].pszDetectionType != nullptr; ++i)
        detection[i] = in->pstuDetections[i].pszDetectionType;
  }
  condition["Project"] = req::Field(in->szProject);
  const uint32_t n = static_cast<uint32_t>(in->nCollectivityStateNum) > 2 ? 2 : in->nCollectivityStateNum;
  for (uint32_t i = 0; i < n; ++i) {
    const int32_t s = in->emCollectivityStates[i];
    condition["CollectivityState"][i] = s == 0 ? "Successed" : s == 1 ? "Failed" : "";
  }
}

}  // namespace

char* CReqVideoDiagnosis::Serialize(int* length) {
  Json::Value root;
  Json::Value& params = root["params"];
  const int32_t type = operationCode;
  if (const char* method = MethodOf(type)) root["method"] = method;
  switch (KindOf(type)) {
    case Kind::Attach:
    case Kind::Detach:
      params["object"] = serviceObject;
      params["proc"] = nProc;
      break;
    case Kind::StartFind:
      PackDiagnosisFindCondition(params["condition"], static_cast<const NET_IN_START_FIND_VIDEODIAGNOSIS*>(pParam));
      break;
    case Kind::Fetch:
      params["token"] = nToken;
      if (const auto* in = static_cast<const NET_IN_DO_FIND_VIDEODIAGNOSIS*>(pParam)) {
        params["count"] = in->nCount;
        params["beginNumber"] = in->nBeginNumber;
      }
      break;
    case Kind::Stop: params["token"] = nToken; break;
    case Kind::None: break;
  }
  root["object"] = objectId;
  root["id"] = requestId;
  root["session"] = sessionId;
  return StoreRequestText(requestText, root, length);
}

int CReqVideoDiagnosis::Deserialize(const char* text, int) {
  Json::Value root;
  if (!tamblix::req::ReadReply(text, root)) return 0;
  const Json::Value& r = JsonMember(root, "result");
  const bool hasResult = Has(r);
  switch (KindOf(operationCode)) {
    case Kind::Attach:
      if (hasResult) {
        messageKind = 0;
        result = ReadBool01(r);
      } else {
        messageKind = 1;
        ParseDiagnosisNotify(root);
      }
      return 1;
    case Kind::StartFind:
      if (hasResult && pParam != nullptr) {
        messageKind = 0;
        result = ReadBool01(r);
        const Json::Value& token = JsonParams(root, "token");
        if (Has(token)) nToken = ReadUInt(token);
        const Json::Value& total = JsonParams(root, "totalCount");
        if (Has(total)) static_cast<NET_OUT_START_FIND_VIDEODIAGNOSIS*>(pParam)->nTotalCount = ReadUInt(total);
      }
      return 1;
    case Kind::Fetch:
      if (hasResult) {
        messageKind = 1;
        result = ReadBool01(r);
        ParseDiagnosisFindResults(root);
      }
      return 1;
    case Kind::Stop:
      if (hasResult) {
        messageKind = 0;
        result = ReadBool01(r);
      }
      return 1;
    case Kind::Detach:
    case Kind::None: return 0;
  }
  return 0;
}

int CReqVideoDiagnosis::ParseDiagnosisNotify(const Json::Value& root) {
  auto* event = RequestAllocOf<EVENT_DATA>();
  if (event == nullptr) {
    LogSetSource("ReqVideoDiagnosis", __LINE__, 0);
    LogPrintf("Failed to new EVENT_DATA");
    return -1;
  }
  auto* result = RequestAllocOf<NET_REAL_DIAGNOSIS_RESULT>();
  if (result == nullptr) {
    RequestFree(event);
    LogSetSource("ReqVideoDiagnosis", __LINE__, 0);
    LogPrintf("Failed to new NET_REAL_DIAGNOSIS_RESULT");
    return -1;
  }
  result->dwSize = sizeof *result;
  result->pstuCommonInfo = RequestAllocOf<NET_VIDEODIAGNOSIS_COMMON_INFO>();
  if (result->pstuCommonInfo == nullptr) {
    RequestFree(result);
    RequestFree(event);
    return -1;
  }
  result->pstuCommonInfo->dwSize = sizeof *result->pstuCommonInfo;
  const Json::Value& body = JsonParams(root, "result");
  ParseDiagnosisCommonInfo(body, result->pstuCommonInfo, true);
  const Json::Value& detail = JsonMember(body, "Detail");
  const Json::Value::Members names = detail.isObject() ? detail.getMemberNames() : Json::Value::Members();
  // Room for the largest detail behind every header; a failed buffer keeps
  // the counts, and readers look at the buffer only when it is there.
  const size_t slot = sizeof(NET_DIAGNOSIS_DETAIL_HEADER) + static_cast<size_t>(GetMaxDiagnosisDetailSize());
  if (!names.empty() && names.size() <= static_cast<size_t>(INT32_MAX) / slot) {
    result->nDetailNum = static_cast<int32_t>(names.size());
    result->nDetailBufferSize = static_cast<int32_t>(names.size() * slot);
    result->pDetailBuffer = RequestAlloc(names.size(), slot);
    if (auto* p = static_cast<unsigned char*>(result->pDetailBuffer)) {
      for (const std::string& name : names) {
        auto* header = reinterpret_cast<NET_DIAGNOSIS_DETAIL_HEADER*>(p);
        header->dwSize = sizeof *header;
        CopyTextField(header->szDetailType, sizeof header->szDetailType, name.c_str(), name.size());
        unsigned char* record = p + sizeof *header;
        if (ParseDiagnosisDetail(name.c_str(), detail, record) == 1)
          std::memcpy(&header->nDetailSize, record, sizeof header->nDetailSize);
        p = record + header->nDetailSize;
      }
    }
  }
  event->nEventType = VIDEODIAGNOSIS_EVENT;
  event->nEventFlag = 1;
  event->pData = result;
  event->nDataSize = sizeof *result;
  AppendEvent(event);
  return 0;
}

int CReqVideoDiagnosis::ParseDiagnosisFindResults(const Json::Value& root) {
  auto* out = static_cast<NET_OUT_DO_FIND_VIDEODIAGNOSIS*>(pParam);
  if (out == nullptr) return -1;
  if (out->pstuResults == nullptr) return -2;
  const Json::Value& found = JsonParams(root, "found");
  if (found.isNull()) return -3;
  const uint32_t f = ReadUInt(found);
  out->nFoundCount = out->nMaxCount < f ? out->nMaxCount : f;
  const Json::Value& results = JsonParams(root, "results");
  if (!results.isArray()) return 0;
  for (uint32_t i = 0; i < out->nFoundCount; ++i) {
    const Json::Value& e = JsonItem(results, i);
    if (e.isNull()) continue;
    NET_VIDEODIAGNOSIS_FIND_RESULT& r = out->pstuResults[i];
    if (r.pstuCommonInfo != nullptr) ParseDiagnosisCommonInfo(e, r.pstuCommonInfo, false);
    const Json::Value& detail = JsonMember(e, "Detail");
    for (int k = 0; k < kDiagnosisDetailKinds; ++k)
      r.stuDetails[k].bFilled = ParseDiagnosisDetail(kDetails[k].name, detail, r.stuDetails[k].pDetail);
  }
  return 0;
}
