#include "protocol/catalogue/VideoSynopsis.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "Utils/NameTables.h"
#include "convert/feature/AccessSynopsis.h"
#include "convert/keys/ProtocolKeyNames.h"
#include "protocol/EnumText.h"
#include "protocol/catalogue/RequestText.h"
#include "protocol/catalogue/VersionedCopy.h"

using namespace tamblix;
using namespace tamblix::req;

namespace {

// The own protocol's texts of remote files of kinds 2 and 3, and the member
// of "RemoteFile" that locates a kind-2 recording.
const std::string& OwnProtocolV2Text() { return protokeys::PRIVATE_NAME_2; }
const std::string& OwnProtocolV3Text() { return protokeys::PRIVATE_NAME_3; }
const std::string& OwnProtocolV2FileMember() { return protokeys::PRIVATE_2_FILE; }

void PackPoint(Json::Value& v, const Point16& p) { PackPoint16(v, &p); }

// A point of a reply: [x, y], each read unsigned and cut to 16 bits.
void ReadPoint(const Json::Value& v, Point16& p) {
  p.x = static_cast<int16_t>(ReadUInt(JsonItem(v, 0)) & 0xFFFF);
  p.y = static_cast<int16_t>(ReadUInt(JsonItem(v, 1)) & 0xFFFF);
}

}  // namespace

// ---- JSON forms of requests ----

void PackVideoSynopsisFileList(Json::Value& list, const NET_VIDEOSYNOPSIS_FILE* files, int32_t count) {
  static const char* const kStreams[] = {"", "Main", "Extra1", "Extra2"};
  if (files == nullptr) return;
  for (int32_t i = 0; i < count; ++i) {
    const NET_VIDEOSYNOPSIS_FILE& f = files[i];
    Json::Value& e = list[i];
    if (f.bLocal != 0) {
      e["Type"] = "Local";
      SetText(e["LocalFilePath"], f.stuLocalFile.szFilePath);
      continue;
    }
    const NET_VIDEOSYNOPSIS_REMOTE_FILE& r = f.stuRemoteFile;
    e["Type"] = "Remote";
    Json::Value& remote = e["RemoteFile"];
    Json::Value& device = remote["Device"];
    SetText(device["Address"], r.szAddress, false);
    device["Port"] = r.nPort;
    SetText(device["UserName"], r.szUserName);
    SetText(device["Password"], r.szPassword);
    if (r.byProtocolKind == 2) {
      e["Device"]["ProtocolType"] = OwnProtocolV2Text();
      e["StartCluster"] = r.nStartCluster;
      e["DriveNo"] = r.nDriveNo;
      device["ProtocolType"] = OwnProtocolV2Text();
      Json::Value& located = remote[OwnProtocolV2FileMember()];
      located["StartCluster"] = r.nStartCluster;
      located["DriveNo"] = r.nDriveNo;
      PackPlainDateTime(located["StartTime"], &r.stuStartTime);
      PackPlainDateTime(located["EndTime"], &r.stuEndTime);
      located["Channel"] = r.nChannel;
      located["StreamType"] = EnumTextFromIndex(r.emStreamType, kStreams, true);
    } else if (r.byProtocolKind == 3) {
      e["Device"]["ProtocolType"] = OwnProtocolV3Text();
      SetText(e["FilePath"], r.szFilePath);
      device["ProtocolType"] = OwnProtocolV3Text();
      SetText(remote["FilePath"], r.szFilePath);
    }
  }
}

void PackVideoSynopsisGlobal(Json::Value& g, const NET_VIDEOSYNOPSIS_GLOBAL* r) {
  static const char* const kAreaTypes[] = {"", "Ground", "Horizontal", "Vertical", "Any"};
  static const char* const kStaffTypes[] = {"", "Horizontal", "Vertical", "Any", "Cross"};
  if (r == nullptr) return;
  Json::Value& scene = g["Scene"];
  if (r->bSceneTypeEx != 0)
    SetText(scene["Type"], r->szSceneTypeEx, false);
  else
    SetText(scene["Type"], r->szSceneType, false);
  scene["Jitter"] = r->nJitter;
  scene["Dejitter"] = r->bDejitter;
  const int32_t areas = r->nCalibrateAreaNum > 10 ? 10 : r->nCalibrateAreaNum;
  for (int32_t i = 0; i < areas; ++i) {
    const NET_VIDEOSYNOPSIS_CALIBRATE_AREA& a = r->stuCalibrateAreas[i];
    Json::Value& e = scene["CalibrateArea"][i];
    if (a.emType >= 1 && a.emType <= 4) e["Type"] = kAreaTypes[a.emType];
    const int32_t points = a.nPointNum > 20 ? 20 : a.nPointNum;
    for (int32_t k = 0; k < points; ++k) PackPoint(e["Area"][k], a.stuPoints[k]);
    const int32_t staffs = a.nStaffNum > 20 ? 20 : a.nStaffNum;
    for (int32_t k = 0; k < staffs; ++k) {
      const NET_VIDEOSYNOPSIS_STAFF& s = a.stuStaffs[k];
      Json::Value& staff = e["Staff"][k];
      if (s.emType >= 1 && s.emType <= 4)
        staff["Type"] = kStaffTypes[s.emType];
      else
        staff["Type"] = s.emType;
      staff["Length"] = static_cast<double>(s.fLength);
      PackPoint(staff["Start"], s.stuStartPoint);
      PackPoint(staff["End"], s.stuEndPoint);
    }
    if (e.isNull()) e = Json::Value(Json::objectValue);
  }
}

void PackVideoSynopsisAnalyseModule(Json::Value& m, const NET_VIDEOSYNOPSIS_ANALYSE_MODULE* r) {
  if (r == nullptr) return;
  m["Sensitivity"] = r->bySensitivity;
  const int32_t points = r->nDetectRegionPointNum > 16 ? 16 : r->nDetectRegionPointNum;
  for (int32_t i = 0; i < points; ++i) PackPoint(m["DetectRegion"][i], r->stuDetectRegion[i]);
  const int32_t regions = r->nExcludeRegionNum > 10 ? 10 : r->nExcludeRegionNum;
  for (int32_t i = 0; i < regions; ++i) {
    const NET_VIDEOSYNOPSIS_REGION& region = r->stuExcludeRegions[i];
    const int32_t n = region.nPointNum > 20 ? 20 : region.nPointNum;
    for (int32_t k = 0; k < n; ++k) PackPoint(m["ExcludeRegion"][i][k], region.stuPoints[k]);
  }
}

namespace {
void PackColors(Json::Value& list, const uint32_t* colors, int32_t count) {
  const int32_t n = count > 16 ? 16 : count;
  for (int32_t i = 0; i < n; ++i)
    for (unsigned b = 0; b < 4; ++b) list[i][b] = (colors[i] >> (24 - 8 * b)) & 0xFFu;
}
std::string HourMinuteSecond(const DateTime& t) {
  char text[64];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.hour, t.minute, t.second);
  return text;
}
}  // namespace

void PackVideoSynopsisRule(Json::Value& v, const NET_VIDEOSYNOPSIS_RULE_INFO* r) {
  if (r == nullptr) return;
  Json::Value& output = v["OutputType"];
  output = Json::Value();
  if (r->byOutputType == 1 || r->byOutputType == 3) output.append("VideoSummary");
  if (r->byOutputType == 2 || r->byOutputType == 3) output.append("SynopsisVideo");
  if (r->byOutputType == 2 || r->byOutputType == 3) {
    if (r->emOutputSubType == 1) {
      v["OutputSubType"] = "NormalPlayBack";
    } else if (r->emOutputSubType == 2) {
      v["OutputSubType"] = "FastSlowPlayBack";
      v["ExtractFrameRate"] = r->nExtractFrameRate;
    }
  }
  v["Time"] = r->byTime;
  v["Density"] = r->byDensity;
  v["EnableShowTime"] = r->bEnableShowTime != 0;
  v["EnableShowBox"] = r->bEnableShowBox != 0;
  v["EnableRecordResult"] = r->bEnableRecordResult != 0;
  v["Speed"] = r->nSpeed;
  v["Size"] = r->nSize;
  if (r->bDirection == 1) {
    PackPoint(v["Direction"][0], r->stuDirectionStart);
    PackPoint(v["Direction"][1], r->stuDirectionEnd);
  }
  v["EnableMaximizeUsedCPU"] = r->bEnableMaximizeUsedCPU != 0;
  v["EnableSmoothBorder"] = r->bEnableSmoothBorder != 0;
  v["Resolution"] = r->bResolution == 0 ? "Original" : ResolutionToName(r->nResolution);
  const int32_t filters = r->nConditionFilterNum > 16 ? 16 : r->nConditionFilterNum;
  for (int32_t i = 0; i < filters; ++i) {
    const NET_VIDEOSYNOPSIS_CONDITION_FILTER& f = r->stuConditionFilters[i];
    Json::Value& e = v["ConditionFilter"][i];
    e["BeginTime"] = HourMinuteSecond(f.stuBeginTime);
    e["EndTime"] = HourMinuteSecond(f.stuEndTime);
    SetText(e["ObjectType"], f.szObjectType, false);
    SetText(e["Category"], f.szCategory, false);
    e["PartitionLowerUpperBodyColor"] = f.bPartitionLowerUpperBodyColor;
    PackColors(e["MainColor"], f.dwMainColor, f.nMainColorNum);
    if (f.bPartitionLowerUpperBodyColor != 0) PackColors(e["LowerBodyColor"], f.dwLowerBodyColor, f.nLowerBodyColorNum);
    e["MinSizeClass"] = f.nMinSizeClass;
    e["MaxSizeClass"] = f.nMaxSizeClass;
    e["MinSpeed"] = f.nMinSpeed;
    e["MaxSpeed"] = f.nMaxSpeed;
  }
  Json::Value& detail = v["DetailRule"];
  detail = Json::Value();
  if (r->pszDetailRule != nullptr && r->pszDetailRule[0] != '\0') {
    const size_t n = r->nDetailRuleLen > 0 ? strnlen(r->pszDetailRule, static_cast<size_t>(r->nDetailRuleLen))
                                           : std::strlen(r->pszDetailRule);
    Json::Value parsed;
    if (JsonParseText(r->pszDetailRule, r->pszDetailRule + n, parsed))
      detail = parsed;
    else
      v.removeMember("DetailRule");
  }
}

// ---- readers of results ----

static_assert(offsetof(NET_VIDEOSYNOPSIS_RULE_INFO, pszDetailRule) ==
                      offsetof(tagCFG_VIDEOSYNOPSIS_RULE, pszDetailRule) &&
                  offsetof(NET_VIDEOSYNOPSIS_RULE_INFO, bEnableSmoothBorder) ==
                      offsetof(tagCFG_VIDEOSYNOPSIS_RULE, nEnableSmoothBorder) &&
                  sizeof(NET_VIDEOSYNOPSIS_CONDITION_FILTER) == sizeof(tagCFG_SYNOPSIS_FILTER),
              "the rule's reader works on the same leading layout");

void ParseVideoSynopsisRule(const Json::Value& rule, NET_VIDEOSYNOPSIS_RULE_INFO* r) {
  if (r == nullptr) return;
  // The analyse setup's reader fills the leading part, which both records
  // share byte for byte; the members behind it stay.
  tagCFG_VIDEOSYNOPSIS_RULE shared;
  std::memcpy(static_cast<void*>(&shared), r, sizeof shared);
  ParseVideoSynopsisRule(rule, &shared);
  std::memcpy(static_cast<void*>(r), &shared, sizeof shared);
}

namespace {

// A text cut to its first `limit` UTF-8 bytes and converted, when present.
template <size_t N>
void CutText(const Json::Value& v, size_t limit, char (&field)[N]) {
  if (Has(v)) CutTextToAnsi(v, limit, field, static_cast<int>(N));
}

void ReadRemoteFile(const Json::Value& file, NET_VIDEOSYNOPSIS_REMOTE_FILE& r) {
  const Json::Value& device = JsonMember(JsonMember(file, "RemoteFile"), "Device");
  CutText(JsonMember(device, "Address"), 96, r.szAddress);
  const Json::Value& protocol = JsonMember(device, "ProtocolType");
  if (Has(protocol)) {
    const std::string p = ReadText(protocol);
    if (p == OwnProtocolV2Text())
      r.byProtocolKind = 2;
    else if (p == OwnProtocolV3Text())
      r.byProtocolKind = 3;
  }
  CutText(JsonMember(device, "UserName"), 24, r.szUserName);
  CutText(JsonMember(device, "Password"), 24, r.szPassword);
}

void ReadFile(const Json::Value& file, NET_VIDEOSYNOPSIS_FILE& f, bool withTimes) {
  const std::string type = ReadText(JsonMember(file, "Type"));
  if (type == "Local") {
    f.bLocal = 1;
    CutText(JsonMember(file, "LocalFilePath"), 390, f.stuLocalFile.szFilePath);
    if (withTimes) {
      const Json::Value& start = JsonMember(file, "StartTime");
      if (Has(start)) ParsePlainDateTime(start, &f.stuLocalFile.stuStartTime);
      const Json::Value& end = JsonMember(file, "EndTime");
      if (Has(end)) ParsePlainDateTime(end, &f.stuLocalFile.stuEndTime);
      ReadIfPresent(file, "Size", f.stuLocalFile.nFileSize, ReadUInt);
    }
  } else if (type == "Remote") {
    f.bLocal = 0;
    ReadRemoteFile(file, f.stuRemoteFile);
  }
}

}  // namespace

void ParseVideoSynopsisTaskInfo(const Json::Value& e, NET_VIDEOSYNOPSIS_TASK_INFO* r) {
  if (r == nullptr) return;
  const Json::Value& failed = JsonMember(e, "FailedCode");
  if (Has(failed)) GetText(failed, r->szFailedCode, false);
  ReadIfPresent(e, "RecNo", r->nRecNo, ReadUInt);
  const Json::Value& created = JsonMember(e, "CreateTime");
  if (Has(created)) {
    const DateTimeEx t = UtcSecondsToTimeEx(LenientSeconds(created));
    r->stuCreateTime = DateTime{t.year, t.month, t.day, t.hour, t.minute, t.second};
  }
  CutText(JsonMember(e, "LocalFilePath"), 390, r->szLocalFilePath);
  ReadFile(JsonMember(e, "VideoSourceFilePath"), r->stuVideoSourceFile, false);
  ReadFile(JsonMember(e, "SynopsisVideoFilePath"), r->stuSynopsisVideoFile, true);
  CutText(JsonMember(e, "CurrentState"), 48, r->szCurrentState);
  CutText(JsonMember(e, "CreateUserID"), 48, r->szCreateUserID);
  ReadIfPresent(e, "Progress", r->nProgress, ReadUInt);
  ReadIfPresent(e, "CountOfObjet", r->nCountOfObject, ReadUInt);
  const Json::Value& name = JsonMember(e, "Name");
  if (Has(name)) GetText(name, r->szName);

  const Json::Value& module = JsonMember(e, "VideoSynopsisAnalyseModule");
  NET_VIDEOSYNOPSIS_ANALYSE_MODULE& m = r->stuAnalyseModule;
  const Json::Value& sensitivity = JsonMember(module, "Sensitivity");
  if (Has(sensitivity)) m.bySensitivity = static_cast<uint8_t>(ReadUInt(sensitivity) & 0xFF);
  const Json::Value& detect = JsonMember(module, "DetectRegion");
  if (Has(detect)) {
    m.nDetectRegionPointNum = static_cast<int32_t>(ClampCount(ElementCount(detect), 16));
    for (int32_t i = 0; i < m.nDetectRegionPointNum; ++i) ReadPoint(ElementAt(detect, i), m.stuDetectRegion[i]);
  }
  const Json::Value& exclude = JsonMember(module, "ExcludeRegion");
  if (Has(exclude)) {
    m.nExcludeRegionNum = static_cast<int32_t>(ClampCount(ElementCount(exclude), 10));
    for (int32_t i = 0; i < m.nExcludeRegionNum; ++i) {
      const Json::Value& region = ElementAt(exclude, i);
      if (ElementCount(region) == 0) continue;
      NET_VIDEOSYNOPSIS_REGION& out = m.stuExcludeRegions[i];
      out.nPointNum = static_cast<int32_t>(ClampCount(ElementCount(region), 20));
      for (int32_t k = 0; k < out.nPointNum; ++k) ReadPoint(ElementAt(region, k), out.stuPoints[k]);
    }
  }
  const Json::Value& rule = JsonMember(e, "VideoSynopsisAnalyseRule");
  if (Has(rule)) ParseVideoSynopsisRule(rule, &r->stuAnalyseRule);

  const Json::Value& scene = JsonMember(JsonMember(e, "VideoSynopsisGlobal"), "Scene");
  const Json::Value& dejitter = JsonMember(scene, "Dejitter");
  if (Has(dejitter)) r->stuGlobal.bDejitter = ReadBool01(dejitter);
  ReadIfPresent(scene, "Jitter", r->stuGlobal.nJitter, ReadInt);
  const Json::Value& type = JsonMember(scene, "Type");
  if (Has(type)) {
    GetText(type, r->stuGlobal.szSceneType, false);
    r->stuGlobal.bSceneTypeEx = 1;
    GetText(type, r->stuGlobal.szSceneTypeEx);
  }
}

void ParseVideoSynopsisObjectInfo(const Json::Value& e, NET_VIDEOSYNOPSIS_OBJECT_INFO* r) {
  if (r == nullptr) return;
  r->dwSize = sizeof *r;
  ReadIfPresent(e, "taskID", r->nTaskID, ReadUInt);
  const Json::Value& object = JsonMember(e, "object");
  if (!Has(object)) return;
  ParseEventObject(object, &r->stuObject);
  ParseEventObjectEx(object, &r->stuObjectEx);
  ReadIfPresent(object, "SnapShotFileSize", r->nSnapShotFileSize, ReadUInt);
  ReadIfPresent(object, "Direction", r->nDirection, ReadUInt);
  const Json::Value& snap = JsonMember(object, "SnapShotFilePath");
  if (ReadText(JsonMember(snap, "Type")) == "Local") {
    r->stuSnapshotFile.bLocal = 1;
    CutText(JsonMember(snap, "LocalFilePath"), 390, r->stuSnapshotFile.stuLocalFile.szFilePath);
  }
}

void ReleaseVideoSynopsisObjectInfo(NET_VIDEOSYNOPSIS_OBJECT_INFO* info) {
  if (info == nullptr) return;
  ReleaseEventObject(&info->stuObject);
  ReleaseEventObjectEx(&info->stuObjectEx);
}

// ---- the request ----

CReqVideoSynopsis::CReqVideoSynopsis() : stuObjectNotify{}, stuSourceState{} {}

CReqVideoSynopsis::~CReqVideoSynopsis() { ReleaseEventObjectEx(&stuObjectNotify.stuObjectEx); }

void CReqVideoSynopsis::SetFindResultBuffers(NET_VIDEOSYNOPSIS_TASK_INFO* taskInfo,
                                             NET_VIDEOSYNOPSIS_OBJECT_INFO* objectInfo, int32_t objectCapacity) {
  pstuTaskInfo = taskInfo;
  pstuObjectInfo = objectInfo;
  objectCapacity_ = objectCapacity;
}

namespace {

template <typename T>
void PackIds(Json::Value& list, const T* ids, uint32_t count) {
  if (ids == nullptr) return;
  for (uint32_t i = 0; i < count; ++i) list[i] = ids[i];
}

void PackTimeWindow(Json::Value& condition, const DateTimeEx& start, const DateTimeEx& end) {
  auto hasDate = [](const DateTimeEx& t) { return t.year != 0 && t.month != 0 && t.day != 0; };
  auto date = [](const DateTimeEx& t) { return static_cast<int64_t>(t.year) * 10000 + t.month * 100 + t.day; };
  auto time = [](const DateTimeEx& t) { return static_cast<int64_t>(t.hour) * 10000 + t.minute * 100 + t.second; };
  if (!hasDate(start) || !hasDate(end)) return;
  if (date(start) > date(end) || (date(start) == date(end) && time(start) > time(end))) return;
  PackDateTimeExText(condition["StartTime"], &start);
  PackDateTimeExText(condition["EndTime"], &end);
}

}  // namespace

char* CReqVideoSynopsis::Serialize(int* length) {
  static const char* const kRemoveTypes[] = {"", "PreTask", "Syno"};
  Json::Value root;
  Json::Value& params = root["params"];
  const int32_t type = operationCode;
  const bool known = type == VIDEOSYNOPSIS_ADD || type == VIDEOSYNOPSIS_PAUSE || type == VIDEOSYNOPSIS_RESUME ||
                     type == VIDEOSYNOPSIS_REMOVE || type == VIDEOSYNOPSIS_FIND_TASK ||
                     type == VIDEOSYNOPSIS_FIND_OBJECT || type == VIDEOSYNOPSIS_ADD_FILE_INFO ||
                     type == VIDEOSYNOPSIS_ADD_PRETASK || type == VIDEOSYNOPSIS_ADD_INFO ||
                     type == VIDEOSYNOPSIS_ADD_PRETASK_BY_CHANNEL || type == VIDEOSYNOPSIS_GET_STATE ||
                     type == VIDEOSYNOPSIS_START_FIND_HISTORY || type == VIDEOSYNOPSIS_DO_FIND_HISTORY ||
                     type == VIDEOSYNOPSIS_STOP_FIND_HISTORY;
  if (known && pParam == nullptr) return nullptr;
  switch (type) {
    case VIDEOSYNOPSIS_ADD: {
      const auto* in = static_cast<const NET_IN_ADD_VIDEOSYNOPSIS*>(pParam);
      root["method"] = "videoSynopsisServer.add";
      PackVideoSynopsisFileList(params["fileList"], in->pstuFiles, in->nFileNum);
      PackVideoSynopsisGlobal(params["videoSynopsisGlobal"], &in->stuGlobal);
      PackVideoSynopsisAnalyseModule(params["videoSynopsisAnalyseModule"], &in->stuAnalyseModule);
      PackVideoSynopsisRule(params["videoSynopsisAnalyseRule"], &in->stuAnalyseRule);
      break;
    }
    case VIDEOSYNOPSIS_PAUSE:
    case VIDEOSYNOPSIS_RESUME: {
      const auto* in = static_cast<const NET_IN_PAUSE_VIDEOSYNOPSIS*>(pParam);
      root["method"] = type == VIDEOSYNOPSIS_PAUSE ? "videoSynopsisServer.pause" : "videoSynopsisServer.resume";
      if (in->nTaskIDNum > 0) PackIds(params["taskID"], in->pnTaskID, in->nTaskIDNum);
      break;
    }
    case VIDEOSYNOPSIS_REMOVE: {
      const auto* in = static_cast<const NET_IN_REMOVE_VIDEOSYNOPSIS*>(pParam);
      root["method"] = "videoSynopsisServer.remove";
      if (in->nTaskIDNum > 0) PackIds(params["taskID"], in->pnTaskID, in->nTaskIDNum);
      if (in->emRemoveType == 1 || in->emRemoveType == 2) params["type"] = kRemoveTypes[in->emRemoveType];
      break;
    }
    case VIDEOSYNOPSIS_FIND_TASK: {
      const auto* in = static_cast<const NET_IN_FIND_VIDEOSYNOPSIS_TASK*>(pParam);
      if (in->pstuCondition == nullptr) return nullptr;
      root["method"] = "videoSynopsisServer.doFindTaskInfo";
      params["beginNumber"] = in->nBeginNumber;
      params["count"] = in->nCount;
      params["condition"]["taskID"] = in->pstuCondition->nTaskID;
      break;
    }
    case VIDEOSYNOPSIS_FIND_OBJECT: {
      static const char* const kColors[] = {"Red", "Yellow", "Green", "Cyan", "Blue", "Purple", "Black", "White"};
      const auto* in = static_cast<const NET_IN_FIND_VIDEOSYNOPSIS_OBJECT*>(pParam);
      if (in->pstuCondition == nullptr) return nullptr;
      const NET_VIDEOSYNOPSIS_OBJECT_CONDITION& c = *in->pstuCondition;
      root["method"] = "videoSynopsisServer.doFindObjectInfo";
      params["beginNumber"] = in->nBeginNumber;
      params["count"] = in->nCount;
      lastObjectCount_ = in->nCount;
      if (c.nTaskIDNum > 0) PackIds(params["taskID"], c.pnTaskID, c.nTaskIDNum);
      Json::Value& condition = params["condition"];
      condition["ObjectID"] = c.stuObject.objectId;
      SetText(condition["ObjectType"], c.stuObject.objectType, false);
      condition["Direction"] = c.nDirection;
      condition["Speed"] = c.nSpeed;
      for (int k = 0; k < 8; ++k) condition["ColorSimilar"][kColors[k]] = c.stuColorSimilar[k];
      PackTimeWindow(condition, c.stuStartTime, c.stuEndTime);
      break;
    }
    case VIDEOSYNOPSIS_ADD_FILE_INFO: {
      const auto* in = static_cast<const NET_IN_ADD_STORAGE_FILE_INFO*>(pParam);
      if (in->pstuPaths == nullptr) return nullptr;
      root["method"] = "storage.addFileInfo";
      char buffer[522];
      for (uint32_t i = 0; i < in->nPathNum; ++i) {
        const char* path = in->pstuPaths[i].szPath;
        std::memset(buffer, 0, sizeof buffer);
        AnsiToUtf8N(path, static_cast<int>(strnlen(path, sizeof in->pstuPaths[i].szPath)), buffer, sizeof buffer);
        params["Paths"][i] = buffer;
      }
      break;
    }
    case VIDEOSYNOPSIS_ADD_PRETASK: {
      const auto* in = static_cast<const NET_IN_ADD_VIDEOSYNOPSIS_PRETASK*>(pParam);
      root["method"] = "videoSynopsisServer.addPreTask";
      PackVideoSynopsisFileList(params["fileList"], in->pstuFiles, in->nFileNum);
      if (in->szName[0] != '\0') SetText(params["Name"], in->szName);
      break;
    }
    case VIDEOSYNOPSIS_ADD_INFO: {
      const auto* in = static_cast<const NET_IN_ADD_VIDEOSYNOPSIS_INFO*>(pParam);
      root["method"] = "videoSynopsisServer.addSynoInfo";
      params["taskID"] = in->nTaskID;
      PackVideoSynopsisGlobal(params["videoSynopsisGlobal"], &in->stuGlobal);
      PackVideoSynopsisAnalyseModule(params["videoSynopsisAnalyseModule"], &in->stuAnalyseModule);
      PackVideoSynopsisRule(params["videoSynopsisAnalyseRule"], &in->stuAnalyseRule);
      break;
    }
    case VIDEOSYNOPSIS_ADD_PRETASK_BY_CHANNEL: {
      const auto* in = static_cast<const NET_IN_ADD_VIDEOSYNOPSIS_PRETASK_BY_CHANNEL*>(pParam);
      root["method"] = "videoSynopsisServer.addPreTaskByChannel";
      const int32_t n = in->nChannelNum > 4 ? 4 : in->nChannelNum;
      for (int32_t i = 0; i < n; ++i) params["channel"][i] = in->nChannels[i];
      PackPlainDateTime(params["startTime"], &in->stuStartTime);
      PackPlainDateTime(params["endTime"], &in->stuEndTime);
      break;
    }
    case VIDEOSYNOPSIS_GET_STATE:
      root["method"] = "videoSynopsisServer.getState";
      params["taskID"] = static_cast<const NET_IN_GET_VIDEOSYNOPSIS_STATE*>(pParam)->nTaskID;
      break;
    case VIDEOSYNOPSIS_START_FIND_HISTORY: {
      const auto* in = static_cast<const NET_IN_START_FIND_VIDEOSYNOPSIS_HISTORY*>(pParam);
      root["method"] = "videoSynopsisServer.startFindHistory";
      if (in->pnChannels != nullptr)
        for (int32_t i = 0; i < in->nChannelNum; ++i) params["channel"][i] = in->pnChannels[i];
      PackPlainDateTime(params["startTime"], &in->stuStartTime);
      PackPlainDateTime(params["endTime"], &in->stuEndTime);
      break;
    }
    case VIDEOSYNOPSIS_DO_FIND_HISTORY: {
      const auto* in = static_cast<const NET_IN_DO_FIND_VIDEOSYNOPSIS_HISTORY*>(pParam);
      root["method"] = "videoSynopsisServer.doFindHistory";
      params["token"] = in->nToken;
      params["beginNumber"] = in->nBeginNumber;
      params["count"] = in->nCount;
      break;
    }
    case VIDEOSYNOPSIS_STOP_FIND_HISTORY:
      root["method"] = "videoSynopsisServer.stopFindHistory";
      params["token"] = static_cast<const NET_IN_STOP_FIND_VIDEOSYNOPSIS_HISTORY*>(pParam)->nToken;
      break;
    default: break;
  }
  root["id"] = requestId;
  root["session"] = sessionId;
  return StoreRequestText(requestText, root, length);
}

int CReqVideoSynopsis::Deserialize(const char* text, int) {
  Json::Value root;
  if (!tamblix::req::ReadReply(text, root)) return 0;
  return ReadReply(root);
}

int CReqVideoSynopsis::ReadReply(const Json::Value& root) {
  const int32_t type = operationCode;
  const Json::Value& result = JsonMember(root, "result");
  if (type == VIDEOSYNOPSIS_NOTIFY_OBJECT || type == VIDEOSYNOPSIS_NOTIFY_SOURCE) {
    if (root.isObject() && root.isMember("result")) {
      messageKind = 0;
      this->result = ReadBool01(result);
      return 1;
    }
    messageKind = 1;
    const Json::Value& params = JsonMember(root, "params");
    if (type == VIDEOSYNOPSIS_NOTIFY_OBJECT) {
      stuObjectNotify.dwSize = sizeof stuObjectNotify;
      ReadIfPresent(params, "taskID", stuObjectNotify.nTaskID, ReadUInt);
      ReleaseEventObjectEx(&stuObjectNotify.stuObjectEx);
      ParseEventObjectEx(JsonMember(params, "object"), &stuObjectNotify.stuObjectEx);
      return 1;
    }
    const Json::Value& sources = JsonMember(params, "synopsisSource");
    const uint32_t n = ClampCount(ElementCount(sources), 64);
    nSourceStateNum = 0;
    for (uint32_t i = 0; i < n; ++i) {
      const Json::Value& e = ElementAt(sources, i);
      if (e.isNull()) continue;
      ++nSourceStateNum;
      NET_VIDEOSYNOPSIS_SOURCE_STATE& s = stuSourceState[i];
      ReadIfPresent(e, "taskID", s.nTaskID, ReadUInt);
      const Json::Value& state = JsonMember(e, "state");
      if (Has(state)) GetText(state, s.szState, false);
      ReadIfPresent(e, "progress", s.nProgress, ReadUInt);
      ReadIfPresent(e, "progressOfCurrentState", s.nProgressOfCurrentState, ReadUInt);
      ReadIfPresent(e, "countOfObjet", s.nCountOfObject, ReadUInt);
      if (e.isObject() && e.isMember("FailedCode")) GetText(e["FailedCode"], s.szFailedCode);
      const Json::Value& video = JsonMember(e, "VideoPath");
      if (Has(video)) GetText(video, s.szVideoPath);
      s.nMaxTime = ReadInt(JsonMember(e, "MaxTime"));
      s.nMinTime = ReadInt(JsonMember(e, "MinTime"));
      GetText(JsonMember(e, "PicPath"), s.szPicPath);
    }
    return 1;
  }
  const bool listed = type == VIDEOSYNOPSIS_ADD + 1 || type == VIDEOSYNOPSIS_PAUSE + 1 ||
                      type == VIDEOSYNOPSIS_RESUME + 1 || type == VIDEOSYNOPSIS_REMOVE + 1 ||
                      type == VIDEOSYNOPSIS_FIND_TASK + 1 || type == VIDEOSYNOPSIS_FIND_OBJECT + 1 ||
                      type == VIDEOSYNOPSIS_ADD_FILE_INFO + 1 || type == VIDEOSYNOPSIS_ADD_PRETASK + 1 ||
                      type == VIDEOSYNOPSIS_ADD_INFO + 1 || type == VIDEOSYNOPSIS_ADD_PRETASK_BY_CHANNEL + 1 ||
                      type == VIDEOSYNOPSIS_GET_STATE + 1 || type == VIDEOSYNOPSIS_START_FIND_HISTORY + 1 ||
                      type == VIDEOSYNOPSIS_DO_FIND_HISTORY + 1 || type == VIDEOSYNOPSIS_STOP_FIND_HISTORY_REPLY;
  if (!listed) return 0;
  messageKind = 0;
  if (!Has(result) || !ReadBool(result)) return 0;
  const bool noOutput = type == VIDEOSYNOPSIS_PAUSE + 1 || type == VIDEOSYNOPSIS_RESUME + 1 ||
                        type == VIDEOSYNOPSIS_REMOVE + 1 || type == VIDEOSYNOPSIS_ADD_FILE_INFO + 1 ||
                        type == VIDEOSYNOPSIS_STOP_FIND_HISTORY_REPLY;
  if (noOutput) return 1;
  if (pParam == nullptr) return 0;
  const Json::Value& params = JsonMember(root, "params");
  switch (type) {
    case VIDEOSYNOPSIS_ADD + 1: {
      auto* out = static_cast<NET_OUT_ADD_VIDEOSYNOPSIS*>(pParam);
      const Json::Value& ids = JsonMember(params, "taskID");
      const uint32_t n = ElementCount(ids);
      if (n > out->nTaskIDNum) return 0;
      if (n > 0 && out->pnTaskID == nullptr) return 0;
      for (uint32_t i = 0; i < n; ++i) out->pnTaskID[i] = ReadUInt(ElementAt(ids, i));
      out->nTaskIDNum = n;
      return 1;
    }
    case VIDEOSYNOPSIS_FIND_TASK + 1: {
      auto* out = static_cast<NET_OUT_FIND_VIDEOSYNOPSIS_TASK*>(pParam);
      ReadIfPresent(params, "totalCount", out->nTotalCount, ReadUInt);
      ReadIfPresent(params, "found", out->nFoundCount, ReadUInt);
      if (pstuTaskInfo != nullptr) {
        const Json::Value& results = JsonMember(params, "results");
        const uint32_t n = ClampCount(ElementCount(results), out->nMaxCount);
        for (uint32_t i = 0; i < n; ++i) ParseVideoSynopsisTaskInfo(ElementAt(results, i), &pstuTaskInfo[i]);
      }
      return 1;
    }
    case VIDEOSYNOPSIS_FIND_OBJECT + 1: {
      auto* out = static_cast<NET_OUT_FIND_VIDEOSYNOPSIS_OBJECT*>(pParam);
      ReadIfPresent(params, "totalCount", out->nTotalCount, ReadUInt);
      ReadIfPresent(params, "found", out->nFoundCount, ReadUInt);
      if (pstuObjectInfo != nullptr) {
        const Json::Value& results = JsonMember(params, "results");
        // Never more than the owner's array holds.
        const uint32_t capacity = objectCapacity_ >= 0 ? static_cast<uint32_t>(objectCapacity_) : lastObjectCount_;
        uint32_t n = ClampCount(ElementCount(results), out->nFoundCount);
        if (n > capacity) n = capacity;
        for (uint32_t i = 0; i < n; ++i) ParseVideoSynopsisObjectInfo(ElementAt(results, i), &pstuObjectInfo[i]);
      }
      return 1;
    }
    case VIDEOSYNOPSIS_ADD_PRETASK + 1: {
      auto* out = static_cast<NET_OUT_ADD_VIDEOSYNOPSIS_PRETASK*>(pParam);
      const Json::Value& ids = JsonMember(params, "taskID");
      const uint32_t n = out->pnTaskID == nullptr ? 0 : ClampCount(ElementCount(ids), out->nTaskIDNum);
      for (uint32_t i = 0; i < n; ++i) out->pnTaskID[i] = ReadUInt(ElementAt(ids, i));
      out->nTaskIDNum = n;
      return 1;
    }
    case VIDEOSYNOPSIS_ADD_INFO + 1: {
      auto* out = static_cast<NET_OUT_ADD_VIDEOSYNOPSIS_INFO*>(pParam);
      out->nFiltID = ReadUInt(JsonMember(params, "filtID"));
      out->nTime = ReadUInt(JsonMember(params, "time"));
      return 1;
    }
    case VIDEOSYNOPSIS_ADD_PRETASK_BY_CHANNEL + 1: {
      auto* out = static_cast<NET_OUT_ADD_VIDEOSYNOPSIS_PRETASK_BY_CHANNEL*>(pParam);
      const Json::Value& ids = JsonMember(params, "taskID");
      out->nRetTaskIDNum = static_cast<int32_t>(ElementCount(ids));
      const int32_t room = out->pnTaskID == nullptr ? 0 : out->nMaxTaskIDNum;
      const int32_t n = room < out->nRetTaskIDNum ? room : out->nRetTaskIDNum;
      for (int32_t i = 0; i < n; ++i) out->pnTaskID[i] = ReadUInt(ElementAt(ids, i));
      return 1;
    }
    case VIDEOSYNOPSIS_GET_STATE + 1: {
      static const char* const kStates[] = {"", "Succeed", "Failed", "Pre", "Syno"};
      auto* out = static_cast<NET_OUT_GET_VIDEOSYNOPSIS_STATE*>(pParam);
      out->nProgress = ReadInt(JsonMember(params, "progress"));
      out->emState = EnumIndexFromJson(JsonMember(params, "state"), kStates, true);
      return 1;
    }
    case VIDEOSYNOPSIS_START_FIND_HISTORY + 1: {
      auto* out = static_cast<NET_OUT_START_FIND_VIDEOSYNOPSIS_HISTORY*>(pParam);
      out->nToken = ReadInt(JsonMember(params, "token"));
      out->nTotalCount = ReadInt(JsonMember(params, "totalCount"));
      return 1;
    }
    case VIDEOSYNOPSIS_DO_FIND_HISTORY + 1: {
      auto* out = static_cast<NET_OUT_DO_FIND_VIDEOSYNOPSIS_HISTORY*>(pParam);
      const Json::Value& info = JsonMember(params, "info");
      out->nRetCount = static_cast<int32_t>(ElementCount(info));
      const int32_t room = out->pstuRecords == nullptr ? 0 : out->nMaxCount;
      const int32_t n = room < out->nRetCount ? room : out->nRetCount;
      for (int32_t i = 0; i < n; ++i) {
        const Json::Value& e = ElementAt(info, i);
        NET_VIDEOSYNOPSIS_HISTORY_RECORD& h = out->pstuRecords[i];
        h.nChannel = ReadInt(JsonMember(e, "Channel"));
        const int32_t disk = ReadInt(JsonMember(e, "Disk"));
        h.nDiskNo = disk >> 3;
        h.nDiskPart = disk & 7;
        h.nCluster = ReadInt(JsonMember(e, "Cluster"));
        h.nFileLength = ReadInt(JsonMember(e, "FileLength"));
        h.nFileSize = ReadInt(JsonMember(e, "FileSize"));
        h.bLocked = ReadBool01(JsonMember(e, "Locked"));
        // Every member is read: an absent time is 0, not the caller's old one.
        const std::pair<const char*, DateTime*> times[] = {{"StartTime", &h.stuStartTime},
                                                           {"EndTime", &h.stuEndTime},
                                                           {"BeginWrite", &h.stuBeginWrite},
                                                           {"EndWrite", &h.stuEndWrite}};
        for (const auto& t : times) {
          *t.second = DateTime{};
          ParsePlainDateTime(JsonMember(e, t.first), t.second);
        }
      }
      return 1;
    }
    default: return 0;
  }
}

// ---- bucket and file lists ----

bool PackListBucketQuery(const NET_IN_LIST_BUCKET* r, Json::Value& v) {
  if (r == nullptr) return false;
  v["offset"] = r->nOffset;
  v["count"] = r->nCount;
  return true;
}

bool PackListBucketFileQuery(const NET_IN_LIST_BUCKET_FILE* r, Json::Value& v) {
  if (r == nullptr) return false;
  v["offset"] = r->nOffset;
  v["count"] = r->nCount;
  SetText(v["bucketName"], r->szBucketName);
  return true;
}

namespace {
template <typename Out, typename Element, size_t N>
void ReadNames(const Json::Value& v, const char* member, Out* r, Element* elements, char (Element::*name)[N]) {
  r->nTotal = ReadUInt(JsonMember(v, "total"));
  const Json::Value& list = JsonMember(v, member);
  if (!(list.isArray() || list.isNull()) || r->nMaxCount == 0 || elements == nullptr) return;
  r->nRetCount = static_cast<int32_t>(ClampCount(ElementCount(list), r->nMaxCount));
  for (int32_t i = 0; i < r->nRetCount; ++i) GetText(list[i], elements[i].*name);
}
}  // namespace

bool ParseListBucketResult(const Json::Value& v, NET_OUT_LIST_BUCKET* r) {
  if (r != nullptr) ReadNames(v, "bucketName", r, r->pstuBuckets, &NET_BUCKET_NAME::szName);
  return true;
}

bool ParseListBucketFileResult(const Json::Value& v, NET_OUT_LIST_BUCKET_FILE* r) {
  if (r != nullptr) ReadNames(v, "fileName", r, r->pstuFileNames, &NET_BUCKET_FILE_NAME::szFileName);
  return true;
}

// ---- versioned copies ----

namespace {
using LF = NET_VIDEOSYNOPSIS_LOCAL_FILE;
using RF = NET_VIDEOSYNOPSIS_REMOTE_FILE;
using VF = NET_VIDEOSYNOPSIS_FILE;
using GL = NET_VIDEOSYNOPSIS_GLOBAL;
using AM = NET_VIDEOSYNOPSIS_ANALYSE_MODULE;
using CF = NET_VIDEOSYNOPSIS_CONDITION_FILTER;
using RU = NET_VIDEOSYNOPSIS_RULE_INFO;
using TI = NET_VIDEOSYNOPSIS_TASK_INFO;
using OI = NET_VIDEOSYNOPSIS_OBJECT_INFO;
using AI = NET_IN_ADD_VIDEOSYNOPSIS;
using AII = NET_IN_ADD_VIDEOSYNOPSIS_INFO;
using APT = NET_IN_ADD_VIDEOSYNOPSIS_PRETASK;
using OC = NET_VIDEOSYNOPSIS_OBJECT_CONDITION;
const VMember kLF[] = {V_CHARS(LF, szFilePath), V_BLOCK(LF, stuStartTime), V_BLOCK(LF, stuEndTime),
                       V_INT(LF, nFileSize)};
const VMember kRF[] = {V_CHARS(RF, szAddress),    V_INT(RF, nPort),          V_CHARS(RF, szUserName),
                       V_CHARS(RF, szPassword),   V_INT(RF, byProtocolKind), V_BLOCK(RF, byReserved),
                       V_CHARS(RF, szFilePath),   V_INT(RF, nStartCluster),  V_INT(RF, nDriveNo),
                       V_BLOCK(RF, stuStartTime), V_BLOCK(RF, stuEndTime),   V_INT(RF, nChannel),
                       V_INT(RF, emStreamType)};
const VLayout kLFLayout = VLAYOUT(LF, kLF);
const VLayout kRFLayout = VLAYOUT(RF, kRF);
const VMember kVF[] = {V_INT(VF, bLocal), V_NESTED(VF, stuLocalFile, kLFLayout),
                       V_NESTED(VF, stuRemoteFile, kRFLayout)};
const VLayout kVFLayout = VLAYOUT(VF, kVF);
const VMember kGL[] = {V_CHARS(GL, szSceneType),     V_INT(GL, nReserved),           V_BLOCK(GL, byReserved),
                       V_INT(GL, nCalibrateAreaNum), V_BLOCK(GL, stuCalibrateAreas), V_INT(GL, nJitter),
                       V_INT(GL, bDejitter),         V_INT(GL, bSceneTypeEx),        V_CHARS(GL, szSceneTypeEx)};
const VLayout kGLLayout = VLAYOUT(GL, kGL);
const VMember kAM[] = {V_INT(AM, bySensitivity),     V_BLOCK(AM, byReserved),      V_INT(AM, nDetectRegionPointNum),
                       V_BLOCK(AM, stuDetectRegion), V_INT(AM, nExcludeRegionNum), V_BLOCK(AM, stuExcludeRegions)};
const VLayout kAMLayout = VLAYOUT(AM, kAM);
const VMember kCF[] = {V_BLOCK(CF, stuBeginTime),
                       V_BLOCK(CF, stuEndTime),
                       V_CHARS(CF, szObjectType),
                       V_CHARS(CF, szCategory),
                       V_BLOCK(CF, dwMainColor),
                       V_BLOCK(CF, dwLowerBodyColor),
                       V_INT(CF, nMinSizeClass),
                       V_INT(CF, nMaxSizeClass),
                       V_INT(CF, nMinSpeed),
                       V_INT(CF, nMaxSpeed),
                       V_INT(CF, nMainColorNum),
                       V_INT(CF, nLowerBodyColorNum),
                       V_INT(CF, bPartitionLowerUpperBodyColor)};
const VLayout kCFLayout = VLAYOUT(CF, kCF);
const VMember kRU[] = {V_INT(RU, byOutputType),
                       V_INT(RU, byDensity),
                       V_INT(RU, bEnableShowTime),
                       V_INT(RU, bEnableShowBox),
                       V_INT(RU, bEnableRecordResult),
                       V_INT(RU, byTime),
                       V_BLOCK(RU, byReserved),
                       V_ARRAY(VKind::ArrayFull, RU, stuConditionFilters, kCFLayout),
                       V_INT(RU, nConditionFilterNum),
                       V_INT(RU, pszDetailRule),
                       V_INT(RU, nDetailRuleLen),
                       V_INT(RU, bResolution),
                       V_INT(RU, nResolution),
                       V_INT(RU, bEnableMaximizeUsedCPU),
                       V_INT(RU, bEnableSmoothBorder),
                       V_INT(RU, emOutputSubType),
                       V_INT(RU, nExtractFrameRate),
                       V_INT(RU, nSpeed),
                       V_INT(RU, nSize),
                       V_INT(RU, bDirection),
                       V_BLOCK(RU, stuDirectionStart),
                       V_BLOCK(RU, stuDirectionEnd)};
const VLayout kRULayout = VLAYOUT(RU, kRU);
const VMember kTI[] = {V_INT(TI, nRecNo),
                       V_NESTED(TI, stuAnalyseModule, kAMLayout),
                       V_NESTED(TI, stuAnalyseRule, kRULayout),
                       V_NESTED(TI, stuGlobal, kGLLayout),
                       V_BLOCK(TI, stuCreateTime),
                       V_CHARS(TI, szCurrentState),
                       V_CHARS(TI, szCreateUserID),
                       V_INT(TI, nProgress),
                       V_CHARS(TI, szLocalFilePath),
                       V_INT(TI, nCountOfObject),
                       V_NESTED(TI, stuVideoSourceFile, kVFLayout),
                       V_NESTED(TI, stuSynopsisVideoFile, kVFLayout),
                       V_CHARS(TI, szFailedCode),
                       V_CHARS(TI, szName)};
const VLayout kTILayout = VLAYOUT(TI, kTI);
const VMember kOI[] = {V_INT(OI, nTaskID),           V_BLOCK(OI, stuObject), V_NESTED(OI, stuSnapshotFile, kVFLayout),
                       V_INT(OI, nSnapShotFileSize), V_INT(OI, nDirection),  V_BLOCK(OI, stuObjectEx)};
const VLayout kOILayout = VLAYOUT(OI, kOI);
const VMember kAI[] = {V_INT(AI, pstuFiles),
                       V_INT(AI, nFileNum),
                       V_NESTED(AI, stuGlobal, kGLLayout),
                       V_NESTED(AI, stuAnalyseModule, kAMLayout),
                       V_NESTED(AI, stuAnalyseRule, kRULayout),
                       V_INT(AI, nReserved)};
const VLayout kAILayout = VLAYOUT(AI, kAI);
const VMember kAII[] = {V_INT(AII, nTaskID), V_NESTED(AII, stuGlobal, kGLLayout),
                        V_NESTED(AII, stuAnalyseModule, kAMLayout), V_NESTED(AII, stuAnalyseRule, kRULayout),
                        V_INT(AII, nReserved)};
const VLayout kAIILayout = VLAYOUT(AII, kAII);
const VMember kAPT[] = {V_INT(APT, pstuFiles), V_INT(APT, nFileNum), V_INT(APT, nReserved), V_BLOCK(APT, szName)};
const VLayout kAPTLayout = VLAYOUT(APT, kAPT);
const VMember kOC[] = {V_INT(OC, pnTaskID),     V_INT(OC, nTaskIDNum),       V_BLOCK(OC, stuObject),
                       V_INT(OC, nSpeed),       V_INT(OC, nDirection),       V_BLOCK(OC, stuStartTime),
                       V_BLOCK(OC, stuEndTime), V_BLOCK(OC, stuColorSimilar)};
const VLayout kOCLayout = VLAYOUT(OC, kOC);
}  // namespace

void SizedCopyVideoSynopsisTaskInfo(const TI* s, TI* d) { VersionedCopy(kTILayout, s, d); }
void SizedCopyVideoSynopsisObjectInfo(const OI* s, OI* d) { VersionedCopy(kOILayout, s, d); }
void SizedCopyAddVideoSynopsisInput(const AI* s, AI* d) { VersionedCopy(kAILayout, s, d); }
void SizedCopyAddVideoSynopsisInfoInput(const AII* s, AII* d) { VersionedCopy(kAIILayout, s, d); }
void SizedCopyAddVideoSynopsisPreTaskInput(const APT* s, APT* d) { VersionedCopy(kAPTLayout, s, d); }
void SizedCopyVideoSynopsisObjectCondition(const OC* s, OC* d) { VersionedCopy(kOCLayout, s, d); }
void SizedCopyVideoSynopsisGlobal(const GL* s, GL* d) { VersionedCopy(kGLLayout, s, d); }
void SizedCopyVideoSynopsisAnalyseModule(const AM* s, AM* d) { VersionedCopy(kAMLayout, s, d); }
void SizedCopyVideoSynopsisRule(const RU* s, RU* d) { VersionedCopy(kRULayout, s, d); }
void SizedCopyVideoSynopsisConditionFilter(const CF* s, CF* d) { VersionedCopy(kCFLayout, s, d); }
void SizedCopyVideoSynopsisFile(const VF* s, VF* d) { VersionedCopy(kVFLayout, s, d); }
void SizedCopyVideoSynopsisLocalFile(const LF* s, LF* d) { VersionedCopy(kLFLayout, s, d); }
void SizedCopyVideoSynopsisRemoteFile(const RF* s, RF* d) { VersionedCopy(kRFLayout, s, d); }

// ---- copies of the method records and of records no operation uses ----

namespace {
// A record whose members after dwSize are all plain values.
#define PLAIN_COPY(Name, R, ...)                        \
  const VMember k##Name##Members[] = {__VA_ARGS__};     \
  const VLayout k##Name = VLAYOUT(R, k##Name##Members);
#define F(R, f) V_INT(R, f)
using OA = NET_OUT_ADD_VIDEOSYNOPSIS;
using IP = NET_IN_PAUSE_VIDEOSYNOPSIS;
using IR = NET_IN_REMOVE_VIDEOSYNOPSIS;
using TC = NET_VIDEOSYNOPSIS_TASK_CONDITION;
using IFT = NET_IN_FIND_VIDEOSYNOPSIS_TASK;
using OFT = NET_OUT_FIND_VIDEOSYNOPSIS_TASK;
using IFO = NET_IN_FIND_VIDEOSYNOPSIS_OBJECT;
using OFO = NET_OUT_FIND_VIDEOSYNOPSIS_OBJECT;
using ISF = NET_IN_ADD_STORAGE_FILE_INFO;
using OAP = NET_OUT_ADD_VIDEOSYNOPSIS_PRETASK;
using OAI = NET_OUT_ADD_VIDEOSYNOPSIS_INFO;
using OAC = NET_OUT_ADD_VIDEOSYNOPSIS_PRETASK_BY_CHANNEL;
using IGS = NET_IN_GET_VIDEOSYNOPSIS_STATE;
using OGS = NET_OUT_GET_VIDEOSYNOPSIS_STATE;
using OSH = NET_OUT_START_FIND_VIDEOSYNOPSIS_HISTORY;
using IDH = NET_IN_DO_FIND_VIDEOSYNOPSIS_HISTORY;
using ODH = NET_OUT_DO_FIND_VIDEOSYNOPSIS_HISTORY;
using ISH = NET_IN_STOP_FIND_VIDEOSYNOPSIS_HISTORY;
using ILB = NET_IN_LIST_BUCKET;
using OLB = NET_OUT_LIST_BUCKET;
using OLF = NET_OUT_LIST_BUCKET_FILE;
using TB = VideoSynopsisTimeBlockRecord;
using PP = VideoSynopsisPathPairRecord;
using PT = VideoSynopsisPathTimeRecord;
PLAIN_COPY(AddOut, OA, F(OA, pnTaskID), F(OA, nTaskIDNum))
PLAIN_COPY(PauseIn, IP, F(IP, nReserved), F(IP, pnTaskID), F(IP, nTaskIDNum))
PLAIN_COPY(RemoveIn, IR, F(IR, pnTaskID), F(IR, nTaskIDNum), F(IR, nReserved), F(IR, emRemoveType))
PLAIN_COPY(TaskCondition, TC, F(TC, nTaskID))
PLAIN_COPY(FindTaskIn, IFT, F(IFT, nReserved), F(IFT, nCount), F(IFT, nBeginNumber), F(IFT, pstuCondition))
PLAIN_COPY(FindTaskOut, OFT, F(OFT, nTotalCount), F(OFT, nFoundCount), F(OFT, nReserved), F(OFT, nMaxCount))
PLAIN_COPY(FindObjectIn, IFO, F(IFO, nReserved), F(IFO, nCount), F(IFO, nBeginNumber), F(IFO, pstuCondition))
PLAIN_COPY(FindObjectOut, OFO, F(OFO, nTotalCount), F(OFO, nFoundCount))
PLAIN_COPY(StorageFileIn, ISF, F(ISF, nPathNum), F(ISF, pstuPaths))
PLAIN_COPY(PreTaskOut, OAP, F(OAP, pnTaskID), F(OAP, nTaskIDNum))
PLAIN_COPY(InfoOut, OAI, F(OAI, nFiltID), F(OAI, nTime))
PLAIN_COPY(ByChannelOut, OAC, F(OAC, nMaxTaskIDNum), F(OAC, nRetTaskIDNum), F(OAC, pnTaskID))
PLAIN_COPY(StateIn, IGS, F(IGS, nTaskID))
PLAIN_COPY(StateOut, OGS, F(OGS, nProgress), F(OGS, emState))
PLAIN_COPY(StartHistoryOut, OSH, F(OSH, nToken), F(OSH, nTotalCount))
PLAIN_COPY(DoHistoryIn, IDH, F(IDH, nToken), F(IDH, nBeginNumber), F(IDH, nCount))
PLAIN_COPY(DoHistoryOut, ODH, F(ODH, nMaxCount), F(ODH, nRetCount), F(ODH, pstuRecords))
PLAIN_COPY(StopHistoryIn, ISH, F(ISH, nToken))
PLAIN_COPY(BucketIn, ILB, F(ILB, nOffset), F(ILB, nCount))
PLAIN_COPY(BucketOut, OLB, F(OLB, nTotal), F(OLB, nRetCount), F(OLB, pstuBuckets), F(OLB, nMaxCount))
PLAIN_COPY(BucketFileOut, OLF, F(OLF, nTotal), F(OLF, nRetCount), F(OLF, pstuFileNames), F(OLF, nMaxCount))
PLAIN_COPY(TimeBlock, TB, F(TB, value), V_BLOCK(TB, stuStartTime), V_BLOCK(TB, stuEndTime), V_BLOCK(TB, block),
           F(TB, value2))
PLAIN_COPY(PathPair, PP, F(PP, value), F(PP, value2), V_BLOCK(PP, szFirst), V_BLOCK(PP, szSecond))
PLAIN_COPY(PathTime, PT, V_CHARS(PT, szPath), V_BLOCK(PT, stuStartTime), V_BLOCK(PT, stuEndTime), F(PT, value),
           F(PT, byFirst), F(PT, bySecond), V_BLOCK(PT, byReserved), VInt(offsetof(PT, values)),
           VInt(offsetof(PT, values) + 4), VInt(offsetof(PT, values) + 8), VInt(offsetof(PT, values) + 12),
           VInt(offsetof(PT, values) + 16))
#undef F
#undef PLAIN_COPY
}  // namespace

void SizedCopyAddVideoSynopsisOutput(const OA* s, OA* d) { VersionedCopy(kAddOut, s, d); }
void SizedCopyPauseVideoSynopsisInput(const IP* s, IP* d) { VersionedCopy(kPauseIn, s, d); }
void SizedCopyRemoveVideoSynopsisInput(const IR* s, IR* d) { VersionedCopy(kRemoveIn, s, d); }
void SizedCopyVideoSynopsisTaskCondition(const TC* s, TC* d) { VersionedCopy(kTaskCondition, s, d); }
void SizedCopyFindVideoSynopsisTaskInput(const IFT* s, IFT* d) { VersionedCopy(kFindTaskIn, s, d); }
void SizedCopyFindVideoSynopsisTaskOutput(const OFT* s, OFT* d) { VersionedCopy(kFindTaskOut, s, d); }
void SizedCopyFindVideoSynopsisObjectInput(const IFO* s, IFO* d) { VersionedCopy(kFindObjectIn, s, d); }
void SizedCopyFindVideoSynopsisObjectOutput(const OFO* s, OFO* d) { VersionedCopy(kFindObjectOut, s, d); }
void SizedCopyAddStorageFileInfoInput(const ISF* s, ISF* d) { VersionedCopy(kStorageFileIn, s, d); }
void SizedCopyAddVideoSynopsisPreTaskOutput(const OAP* s, OAP* d) { VersionedCopy(kPreTaskOut, s, d); }
void SizedCopyAddVideoSynopsisInfoOutput(const OAI* s, OAI* d) { VersionedCopy(kInfoOut, s, d); }
void SizedCopyAddVideoSynopsisPreTaskByChannelOutput(const OAC* s, OAC* d) { VersionedCopy(kByChannelOut, s, d); }
void SizedCopyGetVideoSynopsisStateInput(const IGS* s, IGS* d) { VersionedCopy(kStateIn, s, d); }
void SizedCopyGetVideoSynopsisStateOutput(const OGS* s, OGS* d) { VersionedCopy(kStateOut, s, d); }
void SizedCopyStartFindVideoSynopsisHistoryOutput(const OSH* s, OSH* d) { VersionedCopy(kStartHistoryOut, s, d); }
void SizedCopyDoFindVideoSynopsisHistoryInput(const IDH* s, IDH* d) { VersionedCopy(kDoHistoryIn, s, d); }
void SizedCopyDoFindVideoSynopsisHistoryOutput(const ODH* s, ODH* d) { VersionedCopy(kDoHistoryOut, s, d); }
void SizedCopyStopFindVideoSynopsisHistoryInput(const ISH* s, ISH* d) { VersionedCopy(kStopHistoryIn, s, d); }
void SizedCopyListBucketInput(const ILB* s, ILB* d) { VersionedCopy(kBucketIn, s, d); }
void SizedCopyListBucketOutput(const OLB* s, OLB* d) { VersionedCopy(kBucketOut, s, d); }
void SizedCopyListBucketFileOutput(const OLF* s, OLF* d) { VersionedCopy(kBucketFileOut, s, d); }
void SizedCopyVideoSynopsisTimeBlock(const TB* s, TB* d) { VersionedCopy(kTimeBlock, s, d); }
void SizedCopyVideoSynopsisPathPair(const PP* s, PP* d) { VersionedCopy(kPathPair, s, d); }
void SizedCopyVideoSynopsisPathTime(const PT* s, PT* d) { VersionedCopy(kPathTime, s, d); }
