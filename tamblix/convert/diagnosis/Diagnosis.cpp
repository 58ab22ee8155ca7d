// Video diagnosis: profiles, tasks, projects, the global part, real-time
// projects, capabilities, state and the collection count. The lists point to
// element arrays (and further arrays) that the caller owns; every write stays
// within the capacity the caller states.
#include <strings.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "Utils/JsonString.h"
#include "Utils/JsonValue.h"
#include "convert/ConverterRegistry.h"
#include "convert/diagnosis/DiagnosisRecords.h"
#include "convert/frame/HandlerFrame.h"
#include "protocol/SharedJson.h"

using namespace tamblix;
using frame::AsBool01;
using frame::AsInt;
using frame::AsText;
using frame::AsUInt;
using frame::Item;
using frame::Size;

namespace {

// Tells ReadDetection and WriteDetection which record type stands behind an untyped pointer.
// Several detections share one shape, which is why there are fewer kinds than rows in kDetections.
enum class Kind { Threshold, Striation, Duration, Switch, Level, IntThreshold, WarnAlarm, Algorithm };
// One row ties a JSON member name to the profile pointer that holds its record. The pointer's real
// type is erased, so kind is the sole remaining information about it.
struct Detection {
  const char* name;
  Kind kind;
  void* DiagnosisProfile::*pointer;
};
#define DETECTION(name, kind, member) \
  { name, kind, reinterpret_cast<void* DiagnosisProfile::*>(&DiagnosisProfile::member) }
// The names are the JSON keys in both directions, so their spelling is part of the protocol. A row
// whose kind doesn't fit its member would make the readers and writers cast to the wrong record.
const Detection kDetections[] = {
    DETECTION("VideoDitherDetection", Kind::Threshold, pDither),
    DETECTION("VideoStriationDetection", Kind::Striation, pStriation),
    DETECTION("VideoLossDetection", Kind::Duration, pLoss),
    DETECTION("VideoCoverDetection", Kind::Threshold, pCover),
    DETECTION("VideoFrozenDetection", Kind::Duration, pFrozen),
    DETECTION("VideoBrightnessDetection", Kind::Level, pBrightness),
    DETECTION("VideoContrastDetection", Kind::Level, pContrast),
    DETECTION("VideoUnbalanceDetection", Kind::Threshold, pUnbalance),
    DETECTION("VideoNoiseDetection", Kind::Threshold, pNoise),
    DETECTION("VideoBlurDetection", Kind::Threshold, pBlur),
    DETECTION("VideoSceneChangeDetection", Kind::Threshold, pSceneChange),
    DETECTION("VideoDelay", Kind::Switch, pVideoDelay),
    DETECTION("PTZMoving", Kind::Switch, pPTZMoving),
    DETECTION("VideoBlackAndWhite", Kind::IntThreshold, pBlackAndWhite),
    DETECTION("VideoDramaticChange", Kind::IntThreshold, pDramaticChange),
    DETECTION("VideoAvailability", Kind::Switch, pAvailability),
    DETECTION("SnowflakeDetection", Kind::WarnAlarm, pSnowflake),
    DETECTION("VideoAlgorithmType", Kind::Algorithm, pAlgorithmType),
    DETECTION("VideoFilckeringDetection", Kind::WarnAlarm, pFlickering),
    DETECTION("VideoLossFrameDetection", Kind::WarnAlarm, pLossFrame),
};
#undef DETECTION

// The position selects a block of four integers in DiagnosisAlgorithmType::nValues, so the order
// is part of the record format.
const char* const kAlgorithms[] = {"Face", "HumanBody", "Vehicle", "PlateNum"};
const char* const kPercents[] = {"DetectionPercent", "RecognitionPercent", "AttributePercent"};
// This table has no empty first entry, so the record stores position plus one: "Main" is 1,
// "Object" is 6, and 0 stands for no known stream.
const char* const kStreams[] = {"Main", "Extra1", "Extra2", "Extra3", "Snapshot", "Object"};
// The empty first entry reserves index 0 for an unset value, so "Device" is 1 without any
// shifting. The record and input type tables follow the same pattern.
const char* const kSourceTypes[] = {"", "Device", "Center", "Third"};
const char* const kRecordTypes[] = {"", "All", "Manual", "Alarm"};
const char* const kInputTypes[] = {"", "STD", "AHD", "HDCVR", "VGA"};
const char* const kServiceTypes[] = {"AUTO", "TCP", "UDP", "MCAST"};  // -1 .. 2

// Integer members read only when present.
template <typename T>
void IntIf(const Json::Value& o, const char* name, T& field) {
  const Json::Value& v = JsonMember(o, name);
  // The cast narrows to the field's own type. For a one-byte unsigned field, 300 would be stored
  // as 44. An absent or null member keeps the caller's value.
  if (!v.isNull()) field = static_cast<T>(AsInt(v));
}
void BoolIf(const Json::Value& o, const char* name, int32_t& field) {
  const Json::Value& v = JsonMember(o, name);
  if (!v.isNull()) field = AsBool01(v);
}
template <size_t N>
void TextIf(const Json::Value& o, const char* name, char (&field)[N], bool convert = true) {
  const Json::Value& v = JsonMember(o, name);
  // N is deduced from the array, so the capacity passed on follows the declaration of the field.
  if (!v.isNull()) GetJsonString(v, field, static_cast<int>(N), convert);
}
template <size_t N>
void PutText(Json::Value& target, const char (&field)[N], bool convert = true) {
  const std::string s = FieldText(field);
  // With convert false the text goes into the JSON value as it stands. Remote device and video
  // input texts use false on both the reading and the writing side; the two sides must agree on
  // the flag for a field.
  if (convert)
    SetJsonString(target, s.c_str(), true);
  else
    target = s;
}

void ReadDetection(const Json::Value& o, Kind kind, void* p) {
  // The caller guarantees that p points to the record type belonging to kind; nothing here can
  // check it. Members missing from the JSON keep what the record held before.
  switch (kind) {
    case Kind::Threshold:
    case Kind::Striation: {
      // A striation record is read through the threshold type first, so it must begin with the
      // same fields in the same layout. Its additional member is handled afterwards through its
      // own type.
      auto* d = static_cast<DiagnosisThresholdDetection*>(p);
      BoolIf(o, "Enable", d->bEnable);
      IntIf(o, "MinDuration", d->nMinDuration);
      IntIf(o, "Threshold1", d->byThreshold1);
      IntIf(o, "Threshold2", d->byThreshold2);
      if (kind == Kind::Striation) BoolIf(o, "UVDetection", static_cast<DiagnosisStriationDetection*>(p)->bUVDetection);
      break;
    }
    case Kind::Duration: {
      auto* d = static_cast<DiagnosisDurationDetection*>(p);
      BoolIf(o, "Enable", d->bEnable);
      IntIf(o, "MinDuration", d->nMinDuration);
      break;
    }
    case Kind::Switch: BoolIf(o, "Enable", static_cast<DiagnosisSwitch*>(p)->bEnable); break;
    case Kind::Level: {
      auto* d = static_cast<DiagnosisLevelDetection*>(p);
      BoolIf(o, "Enable", d->bEnable);
      IntIf(o, "MinDuration", d->nMinDuration);
      IntIf(o, "LowerThreshold1", d->byLowerThreshold1);
      IntIf(o, "LowerThreshold2", d->byLowerThreshold2);
      IntIf(o, "UpperThreshold1", d->byUpperThreshold1);
      IntIf(o, "UpperThreshold2", d->byUpperThreshold2);
      break;
    }
    case Kind::IntThreshold: {
      auto* d = static_cast<DiagnosisIntThresholdDetection*>(p);
      BoolIf(o, "Enable", d->bEnable);
      IntIf(o, "Threshold1", d->nThreshold1);
      IntIf(o, "Threshold2", d->nThreshold2);
      IntIf(o, "MinDuration", d->nMinDuration);
      break;
    }
    case Kind::WarnAlarm: {
      auto* d = static_cast<DiagnosisWarnAlarmDetection*>(p);
      BoolIf(o, "Enable", d->bEnable);
      IntIf(o, "WarnThreshold", d->nWarnThreshold);
      IntIf(o, "AlarmThreshold", d->nAlarmThreshold);
      IntIf(o, "MinDuration", d->nMinDuration);
      break;
    }
    case Kind::Algorithm: {
      auto* d = static_cast<DiagnosisAlgorithmType*>(p);
      BoolIf(o, "Enable", d->bEnable);
      for (int a = 0; a < 4; ++a) {
        // The sixteen values form four blocks of four: the threshold at a * 4, then the three
        // percentages. For "Vehicle", a is 2, so its threshold is nValues[8] and its percentages
        // are nValues[9] to nValues[11].
        IntIf(o, (std::string(kAlgorithms[a]) + "AlgorithmThreshold").c_str(), d->nValues[a * 4]);
        const Json::Value& group = JsonMember(o, (std::string(kAlgorithms[a]) + "Algorithm").c_str());
        for (int k = 0; k < 3; ++k) IntIf(group, kPercents[k], d->nValues[a * 4 + 1 + k]);
      }
      break;
    }
  }
}

void WriteDetection(Kind kind, const void* p, Json::Value& o) {
  switch (kind) {
    case Kind::Threshold:
    case Kind::Striation: {
      const auto* d = static_cast<const DiagnosisThresholdDetection*>(p);
      o["Enable"] = d->bEnable != 0;
      o["MinDuration"] = d->nMinDuration;
      o["Threshold1"] = d->byThreshold1;
      o["Threshold2"] = d->byThreshold2;
      // This goes out as the stored integer, while "Enable" is turned into a JSON boolean.
      if (kind == Kind::Striation) o["UVDetection"] = static_cast<const DiagnosisStriationDetection*>(p)->bUVDetection;
      break;
    }
    case Kind::Duration: {
      const auto* d = static_cast<const DiagnosisDurationDetection*>(p);
      o["Enable"] = d->bEnable != 0;
      o["MinDuration"] = d->nMinDuration;
      break;
    }
    case Kind::Switch: o["Enable"] = static_cast<const DiagnosisSwitch*>(p)->bEnable != 0; break;
    case Kind::Level: {
      const auto* d = static_cast<const DiagnosisLevelDetection*>(p);
      o["Enable"] = d->bEnable != 0;
      o["MinDuration"] = d->nMinDuration;
      o["LowerThreshold1"] = d->byLowerThreshold1;
      o["LowerThreshold2"] = d->byLowerThreshold2;
      o["UpperThreshold1"] = d->byUpperThreshold1;
      o["UpperThreshold2"] = d->byUpperThreshold2;
      break;
    }
    case Kind::IntThreshold: {
      const auto* d = static_cast<const DiagnosisIntThresholdDetection*>(p);
      o["Enable"] = d->bEnable != 0;
      o["Threshold1"] = d->nThreshold1;
      o["Threshold2"] = d->nThreshold2;
      o["MinDuration"] = d->nMinDuration;
      break;
    }
    case Kind::WarnAlarm: {
      const auto* d = static_cast<const DiagnosisWarnAlarmDetection*>(p);
      o["Enable"] = d->bEnable != 0;
      o["WarnThreshold"] = d->nWarnThreshold;
      o["AlarmThreshold"] = d->nAlarmThreshold;
      o["MinDuration"] = d->nMinDuration;
      break;
    }
    case Kind::Algorithm: {
      const auto* d = static_cast<const DiagnosisAlgorithmType*>(p);
      o["Enable"] = d->bEnable != 0;
      for (int a = 0; a < 4; ++a) {
        o[std::string(kAlgorithms[a]) + "AlgorithmThreshold"] = d->nValues[a * 4];
        // The threshold is a direct member of the object, but the percentages go into a nested
        // one, such as "FaceAlgorithm", which the first access creates. ReadDetection relies on
        // the same shape and index arithmetic.
        for (int k = 0; k < 3; ++k) o[std::string(kAlgorithms[a]) + "Algorithm"][kPercents[k]] = d->nValues[a * 4 + 1 + k];
      }
      break;
    }
  }
}

void ReadProfile(const Json::Value& o, DiagnosisProfile& p) {
  for (const Detection& d : kDetections) {
    // The caller picks the detections it wants by supplying their records. A null pointer skips
    // the detection without an error, and nothing is allocated here.
    void* target = p.*d.pointer;
    const Json::Value& v = JsonMember(o, d.name);
    if (target != nullptr && !v.isNull()) ReadDetection(v, d.kind, target);
  }
  // This is assigned without a presence test, so a reply lacking the member overwrites the old
  // value, unlike the detection fields.
  p.bIsCompareRecord = AsBool01(JsonMember(o, "IsCompareRecord"));
}
void WriteProfile(const DiagnosisProfile& p, Json::Value& o) {
  // The pointer test comes before o[d.name] is evaluated, because that access alone would create a
  // null member for a detection the caller left out.
  for (const Detection& d : kDetections)
    if (p.*d.pointer != nullptr) WriteDetection(d.kind, p.*d.pointer, o[d.name]);
  o["IsCompareRecord"] = p.bIsCompareRecord != 0;
}

template <size_t N>
int32_t ExactIndex(const Json::Value& v, const char* const (&table)[N]) {
  return EnumIndexFromJson(v, table, true);
}

void ReadSource(const Json::Value& o, DiagnosisSource& s) {
  // The ab flags record that a member was present. They are set to 1 here but not reset when it is
  // absent, so a caller reusing a record has to clear them beforehand.
  if (!JsonMember(o, "Device").isNull()) {
    s.abDevice = 1;
    GetJsonString(o["Device"], s.szDevice, 259, true);
  }
  IntIf(o, "VideoChannel", s.nVideoChannel);
  const Json::Value& stream = JsonMember(o, "VideoStream");
  if (!stream.isNull()) {
    const int i = IndexOfNoCase(AsText(stream), kStreams);
    // "Extra1" is found at position 1 and stored as 2; an unknown name gives -1 from the lookup
    // and is stored as 0.
    s.nVideoStream = i < 0 ? 0 : i + 1;
  }
  IntIf(o, "Duration", s.nDuration);
  const Json::Value& input = JsonMember(o, "VideoChannelSourceInputType");
  if (!input.isNull()) s.nInputType = ExactIndex(input, kInputTypes);
  if (!JsonMember(o, "Path").isNull()) GetJsonString(o["Path"], s.szPath, 259, true);
  const Json::Value& start = JsonMember(o, "StartTime");
  if (!start.isNull()) {
    s.abStartTime = 1;
    ParseDateTime(start, &s.stuStartTime);
  }
  const Json::Value& info = JsonMember(o, "DeviceInfo");
  if (!info.isNull()) {
    s.abDeviceInfo = 1;
    DiagnosisRemoteDevice& d = s.stuDeviceInfo;
    TextIf(info, "Address", d.szAddress, false);
    TextIf(info, "UserName", d.szUserName, false);
    TextIf(info, "Password", d.szPassword, false);
    TextIf(info, "ProtocolType", d.szProtocolType, false);
    IntIf(info, "Port", d.nPort);
    const Json::Value& inputs = JsonMember(info, "VideoInputs");
    // Without an array from the caller the inputs are skipped and nRetVideoInputs keeps its old
    // value.
    if (inputs.isArray() && d.pVideoInputs != nullptr) {
      // The smaller of the list length and the caller's capacity wins: 8 inputs with room for 5
      // store 5, and the rest are dropped without an error.
      const uint32_t n = std::min(inputs.size(), ClampCount(d.nMaxVideoInputs, 0x7FFFFFFF));
      d.nRetVideoInputs = static_cast<int32_t>(n);
      for (uint32_t i = 0; i < n; ++i) {
        DiagnosisVideoInput& x = d.pVideoInputs[i];
        BoolIf(inputs[i], "Enable", x.bEnable);
        TextIf(inputs[i], "Name", x.szName, false);
        TextIf(inputs[i], "ControlID", x.szControlID, false);
        TextIf(inputs[i], "MainStreamUrl", x.szMainStreamUrl, false);
        TextIf(inputs[i], "ExtraStreamUrl", x.szExtraStreamUrl, false);
        // The table starts at -1, hence the subtraction. "UDP" is found at 2 and stored as 1; an
        // unknown name falls back to 0 and becomes -1, which is "AUTO".
        x.nServiceType = EnumIndexFromJsonOr(JsonMember(inputs[i], "ServiceType"), kServiceTypes, kServiceTypes + 4, 0) - 1;
      }
    }
  }
  const Json::Value& record = JsonMember(o, "RecordInfo");
  if (!record.isNull()) {
    s.abRecordInfo = 1;
    DiagnosisRecordInfo& r = s.stuRecordInfo;
    // The two types are assigned even if the JSON lacks them, whereas PreSeconds and the file path
    // below keep their old values when absent.
    r.nSourceType = ExactIndex(JsonMember(record, "SourceType"), kSourceTypes);
    r.nRecordType = ExactIndex(JsonMember(record, "RecordType"), kRecordTypes);
    ParseDateTime(JsonMember(record, "StartTime"), &r.stuStartTime);
    IntIf(record, "PreSeconds", r.nPreSeconds);
    TextIf(record, "LocalRecordFilePath", r.szLocalRecordFilePath);
  }
  const Json::Value& compare = JsonMember(o, "CompareRecordInfo");
  if (!compare.isNull()) {
    s.abCompareRecordInfo = 1;
    DiagnosisCompareRecordInfo& c = s.stuCompareRecordInfo;
    ParseDateTime(JsonMember(compare, "StartTime"), &c.stuStartTime);
    c.nSourceType = ExactIndex(JsonMember(compare, "SourceType"), kSourceTypes);
    c.nRecordType = ExactIndex(JsonMember(compare, "RecordType"), kRecordTypes);
    IntIf(compare, "PreSeconds", c.nPreSeconds);
  }
}

void ReadTaskBody(const Json::Value& o, DiagnosisTask& t) {
  TextIf(o, "Profile", t.szProfile);
  const Json::Value& sources = JsonMember(o, "Sources");
  const uint32_t n = std::min(Size(sources), ClampCount(t.nMaxSources, 0x7FFFFFFF));
  t.nRetSources = static_cast<int32_t>(n);
  // The count is already stored at this point, so a task without a source array still learns how
  // many sources its stated capacity would take. The test matters because ParseKeyed checks the
  // source array of the first task only.
  if (t.pSources == nullptr) return;
  for (uint32_t i = 0; i < n; ++i) ReadSource(Item(sources, i), t.pSources[i]);
}

// Decides whether a source has enough to identify its device. With abDeviceInfo set it needs an
// address, and a device name as well if abDevice is also set. Without abDeviceInfo the flagged
// device name must be non-empty.
bool SourceWritten(const DiagnosisSource& s) {
  const bool device = s.abDevice && s.szDevice[0] != '\0';
  if (s.abDeviceInfo) return s.stuDeviceInfo.szAddress[0] != '\0' && (!s.abDevice || device);
  return device;
}

void WriteSource(const DiagnosisSource& s, Json::Value& o) {
  // The start time is written ahead of the SourceWritten test, so a source that fails it can still
  // appear with "StartTime" as its sole member.
  if (s.abStartTime == 1)
    tamblix::PackMember(o, "StartTime", [&](Json::Value& v) { PackDateTime(v, &s.stuStartTime); });
  if (!SourceWritten(s)) return;
  PutText(o["Device"], s.szDevice);
  PutText(o["Path"], s.szPath);
  o["VideoChannel"] = s.nVideoChannel;
  // Reverses the shift made in ReadSource: 2 gives kStreams[1], "Extra1". Numbers outside 1 to 6
  // become an empty string.
  o["VideoStream"] = s.nVideoStream >= 1 && s.nVideoStream <= 6 ? kStreams[s.nVideoStream - 1] : "";
  o["Duration"] = s.nDuration;
  o["VideoChannelSourceInputType"] = EnumTextFromIndex(s.nInputType, kInputTypes, true);
  const DiagnosisRemoteDevice& d = s.stuDeviceInfo;
  // The device block is left out when a capacity is announced but no array is given. A null array
  // with capacity 0 is accepted and writes the block without "VideoInputs". The abDeviceInfo flag
  // plays no part in this choice.
  if (!(d.pVideoInputs == nullptr && d.nMaxVideoInputs > 0)) {
    Json::Value& info = o["DeviceInfo"];
    PutText(info["Address"], d.szAddress, false);
    info["Port"] = d.nPort;
    PutText(info["UserName"], d.szUserName, false);
    PutText(info["Password"], d.szPassword, false);
    PutText(info["ProtocolType"], d.szProtocolType, false);
    if (d.pVideoInputs != nullptr) {
      // For packing, the capacity field doubles as the number of inputs to send; nRetVideoInputs
      // is ignored. A caller that sends back a parsed record must therefore set nMaxVideoInputs to
      // the number of filled entries.
      const uint32_t n = ClampCount(d.nMaxVideoInputs, 0x7FFFFFFF);
      for (uint32_t i = 0; i < n; ++i) {
        const DiagnosisVideoInput& x = d.pVideoInputs[i];
        Json::Value& v = info["VideoInputs"][i];
        v["Enable"] = x.bEnable != 0;
        PutText(v["Name"], x.szName, false);
        PutText(v["ControlID"], x.szControlID, false);
        PutText(v["MainStreamUrl"], x.szMainStreamUrl, false);
        PutText(v["ExtraStreamUrl"], x.szExtraStreamUrl, false);
        // Adding one turns the stored range of -1 to 2 into table positions 0 to 3, so 0 gives
        // "TCP". Values outside the range are sent as "AUTO".
        v["ServiceType"] = x.nServiceType >= -1 && x.nServiceType <= 2 ? kServiceTypes[x.nServiceType + 1] : "AUTO";
      }
    }
  }
  if (s.abRecordInfo) {
    Json::Value& r = o["RecordInfo"];
    const DiagnosisRecordInfo& x = s.stuRecordInfo;
    // Zero means unset, so the member is omitted instead of being sent as the table's empty text.
    if (x.nSourceType != 0) r["SourceType"] = EnumTextFromIndex(x.nSourceType, kSourceTypes, true);
    if (x.nRecordType != 0) r["RecordType"] = EnumTextFromIndex(x.nRecordType, kRecordTypes, true);
    r["PreSeconds"] = x.nPreSeconds;
    PutText(r["LocalRecordFilePath"], x.szLocalRecordFilePath);
  }
  if (s.abCompareRecordInfo) {
    Json::Value& c = o["CompareRecordInfo"];
    const DiagnosisCompareRecordInfo& x = s.stuCompareRecordInfo;
    tamblix::PackMember(c, "StartTime", [&](Json::Value& v) { PackDateTime(v, &x.stuStartTime); });
    if (x.nSourceType != 0) c["SourceType"] = EnumTextFromIndex(x.nSourceType, kSourceTypes, true);
    if (x.nRecordType != 0) c["RecordType"] = EnumTextFromIndex(x.nRecordType, kRecordTypes, true);
    c["PreSeconds"] = x.nPreSeconds;
  }
}

void WriteTaskBody(const DiagnosisTask& t, Json::Value& o) {
  if (t.szProfile[0] == '\0') {
    // A task without a profile is replaced by a JSON null, and its sources are not looked at. In a
    // keyed list the task's name then stays as a key with a null value.
    o = Json::Value();
    return;
  }
  PutText(o["Profile"], t.szProfile);
  // Creating the array up front makes a task without sources carry an empty list, not lack the
  // member.
  o["Sources"] = Json::Value(Json::arrayValue);
  if (t.pSources == nullptr) return;
  // As with video inputs, nMaxSources is the number of sources to write here, not nRetSources.
  const uint32_t n = ClampCount(t.nMaxSources, 0x7FFFFFFF);
  for (uint32_t i = 0; i < n; ++i) WriteSource(t.pSources[i], o["Sources"][i]);
}

void ReadProjectBody(const Json::Value& o, DiagnosisProject& p) {
  const Json::Value& tasks = JsonMember(o, "Tasks");
  const uint32_t n = std::min(Size(tasks), ClampCount(p.nMaxTasks, 0x7FFFFFFF));
  // The count is set before the null test, as in ReadTaskBody, since ParseKeyed verifies the task
  // array of the first project alone.
  p.nRetTasks = static_cast<int32_t>(n);
  if (p.pTasks == nullptr) return;
  for (uint32_t i = 0; i < n; ++i) {
    const Json::Value& t = Item(tasks, i);
    DiagnosisProjectTask& x = p.pTasks[i];
    TextIf(t, "Name", x.szName);
    x.bEnable = AsBool01(JsonMember(t, "Enable"));
    x.bIsCycle = AsBool01(JsonMember(t, "IsCycle"));
    x.bIsRepeat = AsBool01(JsonMember(t, "IsRepeat"));
    x.nCycleInterval = AsInt(JsonMember(t, "CycleInterval"));
    const Json::Value& rows = JsonMember(t, "TimeSection");
    // A task without "TimeSection" keeps the schedule already in its record; the other fields have
    // been stored by then.
    if (rows.isNull()) continue;
    for (unsigned d = 0; d < 7; ++d)
      for (unsigned s = 0; s < 6; ++s) {
        const Json::Value& text = Item(Item(rows, d), s);
        // The grid is seven rows of six sections. Entries that aren't strings leave their slot
        // unchanged, and the type test also has to precede asCString, which requires a string
        // value.
        if (text.isString()) ParseTimeSectionText(&x.stuTimeSection[d][s], text.asCString());
      }
  }
}

void WriteProjectBody(const DiagnosisProject& p, Json::Value& o) {
  if (p.pTasks == nullptr) return;
  const uint32_t n = ClampCount(p.nMaxTasks, 0x7FFFFFFF);
  for (uint32_t j = 0; j < n; ++j) {
    const DiagnosisProjectTask& x = p.pTasks[j];
    if (x.szName[0] == '\0') continue;
    // The array index is the position in the record, not a running count of written tasks. If
    // tasks 0 and 2 have names and 1 has none, position 1 of the JSON array is null.
    Json::Value& t = o["Tasks"][j];
    t["Enable"] = x.bEnable != 0;
    // The two cycle switches must equal 1 to be sent as true, while "Enable" accepts any non-zero
    // value.
    t["IsCycle"] = x.bIsCycle == 1;
    t["IsRepeat"] = x.bIsRepeat == 1;
    t["CycleInterval"] = x.nCycleInterval;
    PutText(t["Name"], x.szName);
    for (unsigned d = 0; d < 7; ++d)
      for (unsigned s = 0; s < 6; ++s) {
        const TimeSectionRecord& r = x.stuTimeSection[d][s];
        char text[128];
        // Produces text such as "1 8:0:0-18:30:0", with the enable number in front and no zero
        // padding. Seven integers of at most 11 characters plus six separators stay well within
        // the 128 bytes.
        std::snprintf(text, sizeof text, "%d %d:%d:%d-%d:%d:%d", r.enable, r.beginHour, r.beginMinute, r.beginSecond,
                      r.endHour, r.endMinute, r.endSecond);
        t["TimeSection"][d][s] = text;
      }
  }
}

// The reply read; `result` reports whether "result" allowed success.
bool ReadDiagnosisReply(const char* text, Json::Value& root, bool& result) {
  if (!JsonParseText(text, root)) return false;
  const Json::Value& r = JsonMember(root, "result");
  // A reply without "result" counts as success. The flag is separate from the return value so that
  // callers can still store the data of a reply that reports failure.
  result = r.isNull() || AsBool01(r);
  return true;
}

// Writes the text when it is at most `size` bytes long (strictly shorter when
// `strict`); a terminator follows when there is room for it.
int WriteDiagnosisText(const Json::Value& root, char* out, uint32_t size, bool strict) {
  const std::string text = JsonWriteCompact(root);
  // A text of 10 bytes with size 10 is copied without a terminator and succeeds, but fails when
  // strict; with size 11 both succeed and the terminator fits. On failure the output buffer is
  // left untouched.
  if (text.size() > size || (strict && text.size() == size)) return 0;
  std::memcpy(out, text.data(), text.size());
  if (text.size() < size) out[text.size()] = '\0';
  return 1;
}

// Accepts the caller's list header only if its size matches exactly and it announces at least one
// element. Callers may therefore access element 0 without a further test.
DiagnosisList* List(void* out, uint32_t size) {
  if (out == nullptr || size != sizeof(DiagnosisList)) return nullptr;
  auto* l = static_cast<DiagnosisList*>(out);
  return l->pElements != nullptr && l->nCount > 0 ? l : nullptr;
}

// Profiles, tasks and projects: a table object keyed by element name.
template <typename E>
int ParseKeyed(const char* in, void* out, uint32_t size, int* retLen, void (*body)(const Json::Value&, E&),
               bool (*firstOk)(const E&)) {
  DiagnosisList* l = in ? List(out, size) : nullptr;
  // The optional test looks at the first element alone, so the body functions still have to cope
  // with missing arrays in later ones.
  if (l == nullptr || (firstOk && !firstOk(static_cast<E*>(l->pElements)[0]))) return 0;
  Json::Value root;
  bool result = true;
  if (!ReadDiagnosisReply(in, root, result)) return 0;
  // The count is reset once the reply has been read. Unreadable text leaves the old count, while a
  // reply without a table reports zero elements and may still succeed.
  l->nRetCount = 0;
  if (retLen) *retLen = sizeof(DiagnosisList);
  const Json::Value& table = frame::Params(root, "table");
  if (table.isNull()) return result ? 1 : 0;
  // JsonCpp returns member names in sorted order, so elements are filled by key order, not by
  // their order in the text.
  const std::vector<std::string> names = table.isObject() ? table.getMemberNames() : std::vector<std::string>{};
  // Too many elements are refused, not truncated: five names with nCount 4 return 0 and leave
  // nRetCount at 0. The returned length has already been set by then.
  if (names.size() > static_cast<size_t>(l->nCount)) return 0;
  l->nRetCount = static_cast<int32_t>(names.size());
  auto* elements = static_cast<E*>(l->pElements);
  for (size_t i = 0; i < names.size(); ++i) {
    // Wrapping the key in a JSON value sends it through the same text conversion and length limit
    // as ordinary string members.
    GetJsonString(Json::Value(names[i]), elements[i].szName, sizeof elements[i].szName, true);
    body(table[names[i]], elements[i]);
  }
  // A reply that denies success returns 0, although the elements have been filled from its table.
  return result ? 1 : 0;
}

// Profiles and tasks refuse an empty list; projects pack it as "{}".
template <typename E>
int PackKeyed(const void* in, uint32_t inSize, char* out, uint32_t outSize, void (*body)(const E&, Json::Value&),
              bool emptyFails = true, bool dropEmptyNames = true) {
  if (in == nullptr || out == nullptr || inSize != sizeof(DiagnosisList)) return 0;
  const auto* l = static_cast<const DiagnosisList*>(in);
  // A list that passes with a count of zero or less skips the loop below, which leaves the empty
  // root object as the result.
  if (l->pElements == nullptr || (emptyFails && l->nCount <= 0)) return 0;
  Json::Value root(Json::objectValue);
  const auto* elements = static_cast<const E*>(l->pElements);
  for (int32_t i = 0; i < l->nCount; ++i) {
    if (dropEmptyNames && elements[i].szName[0] == '\0') continue;
    // The element name becomes the object key, so names should be distinct: two elements with the
    // same name write into the same member and the later one overwrites what it shares with the
    // earlier.
    body(elements[i], root[AnsiToUtf8String(FieldText(elements[i].szName))]);
  }
  return WriteDiagnosisText(root, out, outSize, false);
}

bool TaskSourcesGiven(const DiagnosisTask& t) { return t.pSources != nullptr && t.nMaxSources != 0; }
bool ProjectTasksGiven(const DiagnosisProject& p) { return p.pTasks != nullptr && p.nMaxTasks != 0; }

}  // namespace

int Diagnosis_VideoDiagnosisProfile_Parse(const char* in, void* out, uint32_t size, int* retLen) {
  return ParseKeyed<DiagnosisProfile>(in, out, size, retLen, ReadProfile, nullptr);
}
int Diagnosis_VideoDiagnosisProfile_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return PackKeyed<DiagnosisProfile>(in, inSize, out, outSize, WriteProfile);
}
int Diagnosis_VideoDiagnosisTask_Parse(const char* in, void* out, uint32_t size, int* retLen) {
  return ParseKeyed<DiagnosisTask>(in, out, size, retLen, ReadTaskBody, TaskSourcesGiven);
}
int Diagnosis_VideoDiagnosisTask_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  // A task keeps its member under an empty name too; only profiles and
  // projects without a name are left out.
  return PackKeyed<DiagnosisTask>(in, inSize, out, outSize, WriteTaskBody, true, false);
}
int Diagnosis_VideoDiagnosisProject_Parse(const char* in, void* out, uint32_t size, int* retLen) {
  return ParseKeyed<DiagnosisProject>(in, out, size, retLen, ReadProjectBody, ProjectTasksGiven);
}
int Diagnosis_VideoDiagnosisProject_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return PackKeyed<DiagnosisProject>(in, inSize, out, outSize, WriteProjectBody, false);
}

// Handles the reply for a single task, where "table" is the task itself and not an object keyed by
// name. It fills the first element of the caller's list, whatever capacity the list announces.
int Diagnosis_VideoDiagnosisTask_x_Parse(const char* in, void* out, uint32_t size, int* retLen) {
  DiagnosisList* l = in ? List(out, size) : nullptr;
  if (l == nullptr) return 0;
  auto* task = static_cast<DiagnosisTask*>(l->pElements);
  if (!TaskSourcesGiven(*task)) return 0;
  Json::Value root;
  bool result = true;
  if (!ReadDiagnosisReply(in, root, result)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  // Without a table neither the count nor the returned length is touched, yet the call succeeds if
  // the reply does. ParseKeyed resets the count in that case.
  if (!table.isNull()) {
    l->nRetCount = 1;
    const Json::Value& name = frame::Params(root, "name");
    if (!name.isNull()) {
      const std::string full = AsText(name);
      const size_t dot = full.rfind('.');
      // The task name is the part after the last dot: "VideoDiagnosisTask.Daily" gives "Daily". A
      // name without a dot is taken whole.
      GetJsonString(Json::Value(dot == std::string::npos ? full : full.substr(dot + 1)), task->szName,
                    sizeof task->szName, true);
    }
    ReadTaskBody(table, *task);
    if (retLen) *retLen = sizeof(DiagnosisList);
  }
  return result ? 1 : 0;
}
int Diagnosis_VideoDiagnosisTask_x_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in == nullptr || out == nullptr || inSize != sizeof(DiagnosisList)) return 0;
  const auto* l = static_cast<const DiagnosisList*>(in);
  // Exactly one task can be packed, since the output is the bare task body. Its name is not part
  // of that text.
  if (l->pElements == nullptr || l->nCount != 1) return 0;
  Json::Value root;
  WriteTaskBody(*static_cast<const DiagnosisTask*>(l->pElements), root);
  return WriteDiagnosisText(root, out, outSize, false);
}

int Diagnosis_VideoDiagnosisGlobal_Parse(const char* in, void* out, uint32_t size, int* retLen) {
  DiagnosisList* l = in ? List(out, size) : nullptr;
  if (l == nullptr) return 0;
  Json::Value root;
  bool result = true;
  if (!ReadDiagnosisReply(in, root, result)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  // A missing table is a failure here, because the global part must arrive as an array.
  if (!table.isArray()) return 0;
  // Surplus entries are dropped, in contrast to ParseKeyed, which refuses the whole reply.
  const uint32_t n = std::min(table.size(), ClampCount(l->nCount, 0x7FFFFFFF));
  l->nRetCount = static_cast<int32_t>(n);
  auto* g = static_cast<DiagnosisGlobal*>(l->pElements);
  for (uint32_t i = 0; i < n; ++i) {
    if (!JsonMember(table[i], "TourProject").isNull()) {
      g[i].abTourProject = 1;
      GetJsonString(table[i]["TourProject"], g[i].szTourProject, sizeof g[i].szTourProject, true);
    }
    if (!JsonMember(table[i], "RealTimeProject").isNull()) {
      g[i].abRealTimeProject = 1;
      GetJsonString(table[i]["RealTimeProject"], g[i].szRealTimeProject, sizeof g[i].szRealTimeProject, true);
    }
  }
  if (retLen) *retLen = sizeof(DiagnosisList);
  return result ? 1 : 0;
}
int Diagnosis_VideoDiagnosisGlobal_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in == nullptr || out == nullptr || inSize != sizeof(DiagnosisList)) return 0;
  const auto* l = static_cast<const DiagnosisList*>(in);
  if (l->pElements == nullptr) return 0;
  Json::Value root(Json::arrayValue);
  const auto* g = static_cast<const DiagnosisGlobal*>(l->pElements);
  for (uint32_t i = 0; i < ClampCount(l->nCount, 0x7FFFFFFF); ++i) {
    // Assigning an empty object first makes an element with neither flag set appear as an object
    // instead of null, and keeps the positions of the others.
    Json::Value& e = root[i] = Json::Value(Json::objectValue);
    if (g[i].abRealTimeProject == 1) PutText(e["RealTimeProject"], g[i].szRealTimeProject);
    if (g[i].abTourProject == 1) PutText(e["TourProject"], g[i].szTourProject);
  }
  return WriteDiagnosisText(root, out, outSize, false);
}

int Diagnosis_VideoDiagnosisRealProject_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in == nullptr || out == nullptr || inSize != sizeof(DiagnosisRealProjectList)) return 0;
  const auto* l = static_cast<const DiagnosisRealProjectList*>(in);
  if (l->pElements == nullptr) return 0;
  Json::Value root(Json::arrayValue);
  const auto* p = static_cast<const DiagnosisRealProject*>(l->pElements);
  for (uint32_t i = 0; i < ClampCount(l->nCount, 0x7FFFFFFF); ++i) {
    PutText(root[i]["Project"], p[i].szProject);
    // A task without a profile makes "Task" null, while the project entry itself remains.
    WriteTaskBody(p[i].stuTask, root[i]["Task"]);
  }
  // The strict form insists on room for the terminator, so 100 bytes of text need a size of at
  // least 101.
  return WriteDiagnosisText(root, out, outSize, true);
}

int Diagnosis_getCaps_Parse(const char* in, void* out, uint32_t size, int* retLen) {
  if (in == nullptr || out == nullptr || size != sizeof(DiagnosisCaps)) return 0;
  Json::Value root;
  if (!JsonParseText(in, root)) return 0;
  const Json::Value& result = JsonMember(root, "result");
  // Success is judged by comparing the text of "result" with "true", ignoring case, instead of
  // through ReadDiagnosisReply.
  const bool ok = result.isNull() || strcasecmp(AsText(result).c_str(), "true") == 0;
  // The capabilities are gathered in a separate record and copied over in one step, so unreadable
  // text leaves the caller's buffer alone. A reply without "caps" or with a failed result still
  // replaces the whole buffer.
  std::unique_ptr<DiagnosisCaps> local(new DiagnosisCaps());
  const Json::Value& caps = frame::Params(root, "caps");
  if (!caps.isNull()) {
    const Json::Value& types = JsonMember(caps, "SupportedType");
    // At most 64 type names are kept; with 70 in the reply, nTypeCount is 64 and the last six are
    // dropped.
    const uint32_t n = ClampCount(Size(types), 64);
    local->nTypeCount = static_cast<int32_t>(n);
    for (uint32_t i = 0; i < n; ++i) GetJsonString(Item(types, i), local->szSupportedType[i], 260, false);
    local->nMaxProfiles = AsInt(JsonMember(caps, "MaxProfiles"));
    local->nMaxTasks = AsInt(JsonMember(caps, "MaxTasks"));
    local->nMaxSourcesOfTask = AsInt(JsonMember(caps, "MaxSourcesOfTask"));
    local->nMaxProjects = AsInt(JsonMember(caps, "MaxProjects"));
    local->nSupportedProfileConfig = AsUInt(JsonMember(caps, "SupportedProfileConfig"));
    local->nMaxSources = AsUInt(JsonMember(caps, "MaxSources"));
    local->nMaxConcurrent = AsUInt(JsonMember(caps, "MaxConcurrent"));
    local->nLeftSources = AsUInt(JsonMember(caps, "LeftSources"));
    local->nLeftDiskSpace = AsUInt(JsonMember(caps, "LeftDiskSpace"));
    local->nLeftDiskUsedDays = AsUInt(JsonMember(caps, "LeftDiskUsedDays"));
  }
  std::memcpy(out, local.get(), sizeof *local);
  if (retLen) *retLen = sizeof *local;
  return ok ? 1 : 0;
}
int Diagnosis_getCaps_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in == nullptr || out == nullptr || inSize != sizeof(DiagnosisCaps)) return 0;
  const auto* c = static_cast<const DiagnosisCaps*>(in);
  Json::Value root;
  root["MaxProjects"] = c->nMaxProjects;
  root["MaxSourcesOfTask"] = c->nMaxSourcesOfTask;
  root["MaxTasks"] = c->nMaxTasks;
  root["MaxProfiles"] = c->nMaxProfiles;
  // Set explicitly so that a count of zero gives an empty array. The resource figures read by the
  // parser, from SupportedProfileConfig to LeftDiskUsedDays, are not packed.
  root["SupportedType"] = Json::Value(Json::arrayValue);
  for (uint32_t i = 0; i < ClampCount(c->nTypeCount, 64); ++i) root["SupportedType"][i] = FieldText(c->szSupportedType[i]);
  return WriteDiagnosisText(root, out, outSize, false);
}

int Diagnosis_getState_Parse(const char* in, void* out, uint32_t size, int* retLen) {
  const uint32_t R = sizeof(DiagnosisState);
  // The buffer may hold several records, so the size is a minimum here and not an exact match.
  if (in == nullptr || out == nullptr || size < R) return 0;
  Json::Value root;
  bool result = true;
  if (!ReadDiagnosisReply(in, root, result)) return 0;
  const Json::Value& state = frame::Params(root, "state");
  // Shared by the single object and the array form, so both store a state in the same way. Members
  // missing from the reply are still assigned, which is harmless to old data because the buffer
  // has been cleared.
  auto fill = [](const Json::Value& s, DiagnosisState& d) {
    d.bEnable = AsBool01(JsonMember(s, "Enable"));
    d.bRunning = AsBool01(JsonMember(s, "Running"));
    GetJsonString(JsonMember(s, "CurrentProject"), d.szCurrentProject, 260, true);
    GetJsonString(JsonMember(s, "CurrentTask"), d.szCurrentTask, 260, true);
    GetJsonString(JsonMember(s, "CurrentProfile"), d.szCurrentProfile, 260, true);
    d.nSourceCountOfCurrentTask = AsInt(JsonMember(s, "SourceCountOfCurrentTask"));
    d.nIndexOfCurrentSource = AsInt(JsonMember(s, "IndexOfCurrentSource"));
    ParseTimeSection(JsonMember(s, "CurrentTimeSection"), &d.stuCurrentTimeSection);
    d.nTaskCountOfCurrentProject = AsInt(JsonMember(s, "TaskCountOfCurrentProject"));
    d.nIndexOfCurrentTask = AsInt(JsonMember(s, "IndexOfCurrentTask"));
    int64_t v = -1;
    // States 0 to 3 are kept; a missing, non-integer or larger value is stored as -1.
    d.nTaskState = IntegerIn(JsonMember(s, "TaskState"), 0, 3, &v) ? static_cast<int32_t>(v) : -1;
  };
  uint32_t n = 0;
  if (state.isObject()) {
    // The entire buffer is cleared, not just one record, but not before a usable state has been
    // found. If "state" is neither object nor array, the buffer and the returned length stay as
    // they were.
    std::memset(out, 0, size);
    fill(state, *static_cast<DiagnosisState*>(out));
    n = 1;
  } else if (state.isArray()) {
    std::memset(out, 0, size);
    // As many whole records as fit are filled: a buffer of three records plus ten bytes takes
    // three of five states, and the returned length is 3 * R.
    n = std::min<uint32_t>(state.size(), size / R);
    for (uint32_t i = 0; i < n; ++i) fill(state[i], *frame::RecordAt<DiagnosisState>(out, i));
  }
  if (n && retLen) *retLen = static_cast<int>(n * R);
  return result ? 1 : 0;
}

int Diagnosis_factory_getCollect_Parse(const char* in, void* out, uint32_t size, int* retLen) {
  if (in == nullptr || out == nullptr || size != sizeof(int32_t)) return 0;
  Json::Value root;
  bool result = true;
  if (!ReadDiagnosisReply(in, root, result)) return 0;
  const int32_t channels = AsInt(frame::Params(root, "channels"));
  // Copying bytes works whatever the alignment of the caller's buffer, which is passed as an
  // untyped pointer.
  std::memcpy(out, &channels, sizeof channels);
  if (retLen) *retLen = sizeof channels;
  return result ? 1 : 0;
}

namespace {
// A null slot marks a direction that has no converter: real-time projects are only packed, and
// state and collection count are only parsed.
const ConverterEntry kEntries[] = {
    {"VideoDiagnosisProfile", Diagnosis_VideoDiagnosisProfile_Parse, Diagnosis_VideoDiagnosisProfile_Packet},
    {"VideoDiagnosisTask", Diagnosis_VideoDiagnosisTask_Parse, Diagnosis_VideoDiagnosisTask_Packet},
    {"VideoDiagnosisTask.x", Diagnosis_VideoDiagnosisTask_x_Parse, Diagnosis_VideoDiagnosisTask_x_Packet},
    {"VideoDiagnosisProject", Diagnosis_VideoDiagnosisProject_Parse, Diagnosis_VideoDiagnosisProject_Packet},
    {"VideoDiagnosisGlobal", Diagnosis_VideoDiagnosisGlobal_Parse, Diagnosis_VideoDiagnosisGlobal_Packet},
    {"VideoDiagnosisRealProject", nullptr, Diagnosis_VideoDiagnosisRealProject_Packet},
    {"videoDiagnosisServer.getCaps", Diagnosis_getCaps_Parse, Diagnosis_getCaps_Packet},
    {"videoDiagnosisServer.getState", Diagnosis_getState_Parse, nullptr},
    {"videoDiagnosisServer.factory.getCollect", Diagnosis_factory_getCollect_Parse, nullptr},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace

// Compares one character, so "abc" equals "axe". Two empty strings match through their
// terminators, and a null on either side gives false.
bool FirstCharEqual(const char* a, const char* b) { return a != nullptr && b != nullptr && *a == *b; }

int32_t IntInRangeOr(const Json::Value& value, int32_t minimum, int32_t maximum, int32_t fallback) {
  // An integer may still be too large for 32 bits, such as 3000000000; isInt filters that out
  // before asInt is called. Both bounds are inclusive, so with 0 and 3 the value 3 is kept and 4
  // gives the fallback.
  if (!frame::IsInteger(value) || !value.isInt()) return fallback;
  const int32_t v = value.asInt();
  return v >= minimum && v <= maximum ? v : fallback;
}
