#include "protocol/EventHandler.h"

#include <cstring>
#include <string>

#include "Utils/JsonString.h"
#include "Utils/JsonValue.h"
#include "protocol/EnumText.h"
#include "protocol/LenientJson.h"
#include "protocol/SplitStreamNames.h"

using tamblix::ClampCount;
using tamblix::ElementCount;
using tamblix::FieldText;
using tamblix::JsonMember;
using tamblix::LenientInt;
using tamblix::LenientText;
using tamblix::LenientTruth;
using tamblix::LenientUInt;
using tamblix::Present;

namespace {

// The members of the linkage object that the parse reads, found in one walk.
enum Member {
  kTimeSection,
  kRecordEnable,
  kSDKRecordChannel,
  kSDKAlarmOutChannel,
  kAlarmOutEnable,
  kTourChannels,
  kPtzLink,
  kMatrixChannels,
  kTourSplit,
  kSnapshotTitle,
  kMailDetail,
  kVideoTitle,
  kMonitorTour,
  kDB,
  kJpegSummary,
  kAccessControls,
  kVoice,
  kTalkback,
  kPSTNAlarmServer,
  kRecordLatch,
  kTourEnable,
  kAlarmOutLatch,
  kExAlarmOutEnable,
  kPtzLinkEnable,
  kSnapshotEnable,
  kMatrixEnable,
  kSnapshotTimes,
  kSnapshotPeriod,
  kSnapshotTitleEnable,
  kMailEnable,
  kTipEnable,
  kMessageEnable,
  kBeepEnable,
  kVoiceEnable,
  kLogEnable,
  kMMSEnable,
  kMessageToNetEnable,
  kDejitter,
  kDelay,
  kVideoTitleEnable,
  kFlashEnable,
  kFlashLatch,
  kAlarmBellEnable,
  kAlarmBellLatch,
  kAccessControlEnable,
  kAlarmOutTime,
  kBeepTime,
  kRecordChannels,
  kAlarmOutChannels,
  kExAlarmOutChannels,
  kSnapshotChannels,
  kMemberCount
};
const char* const kMemberNames[kMemberCount] = {
    "TimeSection",
    "RecordEnable",
    "SDK_RecordChannel",
    "SDK_AlarmOutChannel",
    "AlarmOutEnable",
    "TourChannels",
    "PtzLink",
    "MatrixChannels",
    "TourSplit",
    "SnapshotTitle",
    "MailDetail",
    "VideoTitle",
    "MonitorTour",
    "DB",
    "JpegSummary",
    "AccessControls",
    "Voice",
    "Talkback",
    "PSTNAlarmServer",
    "RecordLatch",
    "TourEnable",
    "AlarmOutLatch",
    "ExAlarmOutEnable",
    "PtzLinkEnable",
    "SnapshotEnable",
    "MatrixEnable",
    "SnapshotTimes",
    "SnapshotPeriod",
    "SnapshotTitleEnable",
    "MailEnable",
    "TipEnable",
    "MessageEnable",
    "BeepEnable",
    "VoiceEnable",
    "LogEnable",
    "MMSEnable",
    "MessageToNetEnable",
    "Dejitter",
    "Delay",
    "VideoTitleEnable",
    "FlashEnable",
    "FlashLatch",
    "AlarmBellEnable",
    "AlarmBellLatch",
    "AccessControlEnable",
    "AlarmOutTime",
    "BeepTime",
    "RecordChannels",
    "AlarmOutChannels",
    "ExAlarmOutChannels",
    "SnapshotChannels",
};


const char* const kPtzLinkKinds[] = {"None", "Preset", "Tour", "Pattern"};
const char* const kDoorOperations[] = {"", "Auto", "Open", "Close", "OpenAlways", "CloseAlways"};

// Reads one member when present: sets its flag and stores the reading.
template <typename T, typename Read>
void ReadFlagged(const Json::Value& v, uint8_t& flag, T& field, Read read) {
  if (!Present(v)) return;
  flag = 1;
  field = static_cast<T>(read(v));
}
template <typename T, typename Read>
void ReadFlagged(const Json::Value& obj, const char* name, uint8_t& flag, T& field, Read read) {
  ReadFlagged(JsonMember(obj, name), flag, field, read);
}

int32_t ReadBool(const Json::Value& v) { return LenientTruth(v) ? 1 : 0; }

// A channel number; an integer above 2^63 - 1 is no channel (it must not
// read as channel 0).
int ChannelNumber(const Json::Value& v) {
  return v.type() == Json::uintValue && v.asUInt64() > static_cast<uint64_t>(INT64_MAX) ? -1 : LenientInt(v);
}

// The first 512 elements as channel numbers; bits already set stay set.
void ReadChannels(const Json::Value& list, uint32_t* mask) {
  unsigned n = ClampCount(ElementCount(list), kLinkageMaxChannel + 1);
  if (!list.isArray()) n = 0;
  for (unsigned i = 0; i < n; ++i) SetLinkageChannel(mask, ChannelNumber(list[i]));
}

void ReadChannelList(const Json::Value& v, uint8_t& flag, uint32_t* mask) {
  if (!Present(v) || !v.isArray()) return;
  flag = 1;
  ReadChannels(v, mask);
}

void WriteChannels(Json::Value& member, const uint32_t* mask) {
  for (int w = 0; w < kLinkageMaskWords; ++w)
    for (uint32_t bits = mask[w]; bits != 0; bits &= bits - 1)
      member.append(static_cast<Json::UInt>(w * 32 + __builtin_ctz(bits)));
}

void WriteChannelsReset(Json::Value& obj, const char* name, const uint32_t* mask) {
  Json::Value& member = obj[name];
  member = Json::Value(Json::arrayValue);
  WriteChannels(member, mask);
}

// Tour and matrix channels: no reset, so an empty mask creates no member.
void WriteChannelsAppend(Json::Value& obj, const char* name, const uint32_t* mask) {
  bool any = false;
  for (int w = 0; w < kLinkageMaskWords; ++w) any = any || mask[w] != 0;
  if (any) WriteChannels(tamblix::AsArray(obj[name]), mask);
}

void ReadTitles(const Json::Value& list, uint8_t& flag, int32_t& count, TitleEntry* titles) {
  if (!Present(list) || !list.isArray()) return;
  flag = 1;
  count = static_cast<int32_t>(ClampCount(list.size(), kLinkageMaxTitles));
  for (int i = 0; i < count; ++i) {
    const Json::Value& e = list[i];
    TitleEntry& t = titles[i];
    GetJsonString(JsonMember(e, "Text"), t.text, sizeof t.text, true);
    ParsePoint(JsonMember(e, "Point"), &t.point);
    ParseSizeF(JsonMember(e, "Size"), &t.size);
    ParseRect(JsonMember(e, "FrontColor"), t.frontColor);
    ParseRect(JsonMember(e, "BackColor"), t.backColor);
  }
}

// No member when there is no title: an empty list read back must not go out
// as null.
void WriteTitles(Json::Value& obj, const char* name, int32_t count, const TitleEntry* titles) {
  uint32_t n = ClampCount(count, kLinkageMaxTitles);
  for (uint32_t i = 0; i < n; ++i) {
    const TitleEntry& t = titles[i];
    Json::Value& e = tamblix::AsObject(tamblix::AsArray(obj[name])[i]);
    SetJsonString(e["Text"], FieldText(t.text).c_str(), true);
    PackPoint(e["Point"], &t.point);
    PackSizeF(e["Size"], &t.size);
    PackRect(e["FrontColor"], t.frontColor);
    PackRect(e["BackColor"], t.backColor);
  }
}

void ReadPtzLinks(const Json::Value& list, EventHandlerConfig* c) {
  if (!Present(list) || !list.isArray()) return;
  c->hasPtzLink = 1;
  c->ptzLinkCount = static_cast<int32_t>(ClampCount(list.size(), kLinkageMaxPtzLinks));
  for (int i = 0; i < c->ptzLinkCount; ++i) {
    const Json::Value& e = list[i];
    if (!tamblix::IsArrayOf(e, 5)) continue;
    PtzLinkEntry& link = c->ptzLinks[i];
    std::string kind = LenientText(e[0]);
    link.kind = 0;
    for (int k = 1; k < 4; ++k)
      if (EqualNoCase(kind, kPtzLinkKinds[k])) link.kind = k;
    for (int k = 0; k < 4; ++k) link.value[k] = LenientInt(e[k + 1]);
  }
}

void ReadMonitorTours(const Json::Value& list, EventHandlerConfig* c) {
  if (!Present(list) || !list.isArray()) return;
  c->hasMonitorTour = 1;
  c->monitorTourCount = static_cast<int32_t>(ClampCount(list.size(), kLinkageMaxMonitorTours));
  for (int i = 0; i < c->monitorTourCount; ++i) {
    const Json::Value& e = list[i];
    MonitorTourLink& tour = c->monitorTours[i];
    tour.enable = ReadBool(JsonMember(e, "Enable"));
    const Json::Value& split = JsonMember(e, "Split");
    if (split.isString()) SplitModeFromName(split.asCString(), &tour.split);
    const Json::Value& channels = JsonMember(e, "Channels");
    tour.channelCount = static_cast<int32_t>(ClampCount(ElementCount(channels), kLinkageMaxTourChannels));
    for (int k = 0; k < tour.channelCount; ++k) tour.channels[k] = LenientInt(tamblix::JsonItem(channels, k));
  }
}

void ReadAccessControls(const Json::Value& list, EventHandlerConfig* c) {
  if (!Present(list) || !list.isArray()) return;
  c->hasAccessControls = 1;
  c->accessControlCount = static_cast<int32_t>(ClampCount(list.size(), kLinkageMaxAccessControls));
  for (int i = 0; i < c->accessControlCount; ++i) {
    const Json::Value& e = list[i];
    if (e.isNull()) {
      c->accessControlOperations[i] = kDoorOpNone;
      continue;
    }
    char text[32];
    GetJsonString(JsonMember(e, "Operation"), text, sizeof text, true);
    for (int k = 1; k < 6; ++k)
      if (std::strcmp(text, kDoorOperations[k]) == 0) c->accessControlOperations[i] = k;
  }
}

void ReadTalkback(const Json::Value& v, EventHandlerConfig* c) {
  if (!Present(v)) return;
  c->hasTalkback = 1;
  const Json::Value& enable = JsonMember(v, "CallEnable");
  if (Present(enable)) c->callEnable = ReadBool(enable);
  char text[16];
  const Json::Value& caller = JsonMember(v, "Caller");
  if (Present(caller)) {
    GetJsonString(caller, text, sizeof text, true);
    if (std::strcmp(text, "Device") == 0) c->caller = 0;
  }
  const Json::Value& protocol = JsonMember(v, "CallProtocol");
  if (Present(protocol)) {
    GetJsonString(protocol, text, sizeof text, true);
    if (std::strcmp(text, "Cellular") == 0) c->callProtocol = 0;
  }
}

// The low 8 bits of an unsigned reading, of the whole number also above
// 2^63 - 1 (2^64 - 1 reads 255).
uint8_t DestinationByte(const Json::Value& v) {
  if (v.type() == Json::uintValue) return static_cast<uint8_t>(v.asUInt64());
  return static_cast<uint8_t>(LenientUInt(v));
}

void ReadPstn(const Json::Value& v, EventHandlerConfig* c) {
  if (!Present(v)) return;
  c->hasPstnAlarmServer = 1;
  const Json::Value& report = JsonMember(v, "NeedReport");
  if (Present(report)) c->pstnNeedReport = ReadBool(report);
  const Json::Value& dest = JsonMember(v, "Destination");
  if (!dest.isArray()) return;
  c->pstnDestinationCount = static_cast<int32_t>(ClampCount(dest.size(), kLinkageMaxDestinations));
  for (int i = 0; i < c->pstnDestinationCount; ++i) c->pstnDestinations[i] = DestinationByte(dest[i]);
}

}  // namespace

bool ParseEventHandler(const Json::Value& v, EventHandlerConfig* c) {
  if (c == nullptr) return false;
  static const tamblix::JsonKeySet kKeys(kMemberNames, kMemberCount);
  const tamblix::JsonMembers m(v, kKeys);
  const Json::Value& schedule = m[kTimeSection];
  if (schedule.isNull() || schedule.isArray()) ParseWeekHolidaySchedule(schedule, &c->timeSection);

  c->hasRecordEnable = 1;
  c->recordEnable = ReadBool(m[kRecordEnable]);
  ReadChannelList(m[kRecordChannels], c->hasRecordChannels, c->recordMask);
  const Json::Value& sdkRecord = m[kSDKRecordChannel];
  if (Present(sdkRecord)) c->sdkRecordChannel = LenientInt(sdkRecord);
  const Json::Value& sdkAlarmOut = m[kSDKAlarmOutChannel];
  if (Present(sdkAlarmOut)) c->sdkAlarmOutChannel = LenientInt(sdkAlarmOut);
  ReadFlagged(m[kRecordLatch], c->hasRecordLatch, c->recordLatch, LenientInt);
  c->hasAlarmOutEnable = 1;
  c->alarmOutEnable = ReadBool(m[kAlarmOutEnable]);
  ReadChannelList(m[kAlarmOutChannels], c->hasAlarmOutChannels, c->alarmOutMask);
  ReadFlagged(m[kTourEnable], c->hasTourEnable, c->tourEnable, ReadBool);
  const Json::Value& tour = m[kTourChannels];
  if (Present(tour)) {
    c->hasTourChannels = 1;
    ReadChannels(tour, c->tourMask);
  }
  ReadFlagged(m[kAlarmOutLatch], c->hasAlarmOutLatch, c->alarmOutLatch, LenientInt);
  ReadFlagged(m[kExAlarmOutEnable], c->hasExAlarmOutEnable, c->exAlarmOutEnable, ReadBool);
  ReadChannelList(m[kExAlarmOutChannels], c->hasExAlarmOutChannels, c->exAlarmOutMask);
  ReadFlagged(m[kPtzLinkEnable], c->hasPtzLinkEnable, c->ptzLinkEnable, ReadBool);
  ReadPtzLinks(m[kPtzLink], c);
  ReadFlagged(m[kSnapshotEnable], c->hasSnapshotEnable, c->snapshotEnable, ReadBool);
  ReadChannelList(m[kSnapshotChannels], c->hasSnapshotChannels, c->snapshotMask);
  ReadFlagged(m[kMatrixEnable], c->hasMatrixEnable, c->matrixEnable, LenientInt);
  const Json::Value& matrix = m[kMatrixChannels];
  if (Present(matrix)) {
    c->hasMatrixChannels = 1;
    ReadChannels(matrix, c->matrixMask);
  }
  const Json::Value& tourSplit = m[kTourSplit];
  if (Present(tourSplit)) {
    c->hasTourSplit = 1;
    std::string text = LenientText(tourSplit);
    if (EqualNoCase(text, "Split1"))
      c->tourSplit = 0;
    else if (EqualNoCase(text, "Split8"))
      c->tourSplit = 1;
  }
  ReadFlagged(m[kSnapshotTimes], c->hasSnapshotTimes, c->snapshotTimes, LenientInt);
  ReadFlagged(m[kSnapshotPeriod], c->hasSnapshotPeriod, c->snapshotPeriod, LenientInt);
  ReadFlagged(m[kSnapshotTitleEnable], c->hasSnapshotTitleEnable, c->snapshotTitleEnable, ReadBool);
  ReadTitles(m[kSnapshotTitle], c->hasSnapshotTitle, c->snapshotTitleCount, c->snapshotTitles);
  ReadFlagged(m[kMailEnable], c->hasMailEnable, c->mailEnable, ReadBool);
  const Json::Value& mail = m[kMailDetail];
  if (Present(mail)) {
    c->hasMailDetail = 1;
    std::string kind = LenientText(JsonMember(mail, "AttachmentType"));
    if (EqualNoCase(kind, "video"))
      c->mailAttachmentType = 1;
    else if (EqualNoCase(kind, "picture"))
      c->mailAttachmentType = 0;
    c->mailMaxSize = LenientInt(JsonMember(mail, "MaxSize"));
    c->mailMaxTimeLength = LenientInt(JsonMember(mail, "MaxTimeLength"));
  }
  ReadFlagged(m[kTipEnable], c->hasTipEnable, c->tipEnable, ReadBool);
  ReadFlagged(m[kMessageEnable], c->hasMessageEnable, c->messageEnable, ReadBool);
  ReadFlagged(m[kBeepEnable], c->hasBeepEnable, c->beepEnable, ReadBool);
  ReadFlagged(m[kVoiceEnable], c->hasVoiceEnable, c->voiceEnable, ReadBool);
  ReadFlagged(m[kLogEnable], c->hasLogEnable, c->logEnable, ReadBool);
  ReadFlagged(m[kMMSEnable], c->hasMMSEnable, c->mmsEnable, ReadBool);
  ReadFlagged(m[kMessageToNetEnable], c->hasMessageToNetEnable, c->messageToNetEnable, LenientInt);
  ReadFlagged(m[kDejitter], c->hasDejitter, c->dejitter, LenientInt);
  ReadFlagged(m[kDelay], c->hasDelay, c->delay, LenientInt);
  ReadFlagged(m[kVideoTitleEnable], c->hasVideoTitleEnable, c->videoTitleEnable, ReadBool);
  ReadTitles(m[kVideoTitle], c->hasVideoTitle, c->videoTitleCount, c->videoTitles);
  ReadMonitorTours(m[kMonitorTour], c);
  const Json::Value& db = m[kDB];
  if (Present(db)) {
    c->hasDB = 1;
    c->dbCount = static_cast<int32_t>(ClampCount(ElementCount(db), kLinkageMaxDb));
    for (int i = 0; i < c->dbCount; ++i) GetJsonString(tamblix::JsonItem(db, i), c->db[i], sizeof c->db[i], true);
  }
  const Json::Value& jpeg = m[kJpegSummary];
  if (Present(jpeg)) {
    c->hasJpegSummary = 1;
    GetJsonString(jpeg, c->jpegSummary, sizeof c->jpegSummary, false);
  }
  ReadFlagged(m[kFlashEnable], c->hasFlashEnable, c->flashEnable, ReadBool);
  ReadFlagged(m[kFlashLatch], c->hasFlashLatch, c->flashLatch, LenientInt);
  ReadFlagged(m[kAlarmBellEnable], c->hasAlarmBellEnable, c->alarmBellEnable, ReadBool);
  ReadFlagged(m[kAlarmBellLatch], c->hasAlarmBellLatch, c->alarmBellLatch, LenientInt);
  ReadFlagged(m[kAccessControlEnable], c->hasAccessControlEnable, c->accessControlEnable, ReadBool);
  ReadAccessControls(m[kAccessControls], c);
  const Json::Value& voice = m[kVoice];
  const Json::Value& file = JsonMember(voice, "AudioFileName");
  if (Present(file)) {
    c->hasVoiceFileName = 1;
    GetJsonString(file, c->voiceFileName, sizeof c->voiceFileName, true);
  }
  ReadFlagged(voice, "PlayTimes", c->hasVoicePlayTimes, c->voicePlayTimes, LenientUInt);
  ReadFlagged(voice, "LinkTime", c->hasVoiceLinkTime, c->voiceLinkTime, LenientUInt);
  ReadTalkback(m[kTalkback], c);
  ReadPstn(m[kPSTNAlarmServer], c);
  ReadFlagged(m[kAlarmOutTime], c->hasAlarmOutTime, c->alarmOutTime, LenientInt);
  ReadFlagged(m[kBeepTime], c->hasBeepTime, c->beepTime, LenientInt);
  return true;
}

bool PackEventHandler(const EventHandlerConfig* c, Json::Value& v) { return PackEventHandlerWithWeek(c, nullptr, 0, v); }

bool PackEventHandlerWithWeek(const EventHandlerConfig* c, const TimeSectionRecord* week, int sections,
                              Json::Value& v) {
  if (c == nullptr) return false;
  if (!v.isObject()) v = Json::Value(Json::objectValue);
  if (week == nullptr) {
    PackWeekHolidaySchedule(v["TimeSection"], &c->timeSection);
  } else {
    PackTimeSchedule(v["TimeSection"], week, 7, sections);
    if (c->timeSection.holidayPresent != 0)
      PackTimeSectionList(tamblix::AsArray(v["TimeSection"])[7], c->timeSection.sections[7], 6);
  }
  auto flag = [](int32_t field) { return field != 0; };
  auto one = [](int32_t field) { return field == 1; };
  if (c->hasRecordEnable) v["RecordEnable"] = flag(c->recordEnable);
  if (c->hasRecordChannels) WriteChannelsReset(v, "RecordChannels", c->recordMask);
  if (c->hasRecordLatch) v["RecordLatch"] = c->recordLatch;
  if (c->hasAlarmOutEnable) v["AlarmOutEnable"] = flag(c->alarmOutEnable);
  if (c->hasAlarmOutChannels) WriteChannelsReset(v, "AlarmOutChannels", c->alarmOutMask);
  if (c->hasTourEnable) v["TourEnable"] = one(c->tourEnable);
  if (c->hasTourChannels) WriteChannelsAppend(v, "TourChannels", c->tourMask);
  if (c->hasAlarmOutLatch) v["AlarmOutLatch"] = c->alarmOutLatch;
  if (c->hasExAlarmOutEnable) v["ExAlarmOutEnable"] = flag(c->exAlarmOutEnable);
  if (c->hasExAlarmOutChannels) WriteChannelsReset(v, "ExAlarmOutChannels", c->exAlarmOutMask);
  if (c->hasPtzLinkEnable) v["PtzLinkEnable"] = flag(c->ptzLinkEnable);
  if (c->hasPtzLink && c->ptzLinkCount != 0) {
    Json::Value& links = tamblix::AsArray(v["PtzLink"]);
    uint32_t n = ClampCount(c->ptzLinkCount, kLinkageMaxPtzLinks);
    for (uint32_t i = 0; i < n; ++i) {
      const PtzLinkEntry& link = c->ptzLinks[i];
      if (link.kind < 0 || link.kind > 3) {
        links[i];  // keeps the position, reads as null
        continue;
      }
      Json::Value& e = tamblix::AsArray(links[i]);
      e[0] = kPtzLinkKinds[link.kind];
      for (int k = 0; k < 4; ++k) e[k + 1] = link.value[k];
    }
  }
  if (c->hasSnapshotEnable) v["SnapshotEnable"] = flag(c->snapshotEnable);
  if (c->hasSnapshotChannels) WriteChannelsReset(v, "SnapshotChannels", c->snapshotMask);
  if (c->hasMatrixEnable) v["MatrixEnable"] = one(c->matrixEnable);
  if (c->hasMatrixChannels) WriteChannelsAppend(v, "MatrixChannels", c->matrixMask);
  if (c->hasSnapshotTimes) v["SnapshotTimes"] = c->snapshotTimes;
  if (c->hasSnapshotPeriod) v["SnapshotPeriod"] = c->snapshotPeriod;
  if (c->hasSnapshotTitleEnable) v["SnapshotTitleEnable"] = flag(c->snapshotTitleEnable);
  if (c->hasSnapshotTitle) WriteTitles(v, "SnapshotTitle", c->snapshotTitleCount, c->snapshotTitles);
  if (c->hasMailEnable) v["MailEnable"] = flag(c->mailEnable);
  if (c->hasMailDetail) {
    Json::Value& mail = tamblix::AsObject(v["MailDetail"]);
    if (c->mailAttachmentType == 1) mail["AttachmentType"] = "video";
    if (c->mailAttachmentType == 0) mail["AttachmentType"] = "picture";
    mail["MaxSize"] = c->mailMaxSize;
    mail["MaxTimeLength"] = c->mailMaxTimeLength;
  }
  if (c->hasTipEnable) v["TipEnable"] = flag(c->tipEnable);
  if (c->hasMessageEnable) v["MessageEnable"] = flag(c->messageEnable);
  if (c->hasBeepEnable) v["BeepEnable"] = flag(c->beepEnable);
  if (c->hasVoiceEnable) v["VoiceEnable"] = flag(c->voiceEnable);
  if (c->hasLogEnable) v["LogEnable"] = flag(c->logEnable);
  if (c->hasMMSEnable) v["MMSEnable"] = flag(c->mmsEnable);
  if (c->hasMessageToNetEnable) v["MessageToNetEnable"] = one(c->messageToNetEnable);
  if (c->hasDejitter) v["Dejitter"] = c->dejitter;
  if (c->hasDelay) v["Delay"] = c->delay;
  if (c->hasOnVideoMessageEn) v["OnVideoMessageEn"] = one(c->onVideoMessageEnable);
  if (c->hasVideoTitleEnable) v["VideoTitleEnable"] = flag(c->videoTitleEnable);
  if (c->hasVideoTitle) WriteTitles(v, "VideoTitle", c->videoTitleCount, c->videoTitles);
  if (c->hasMonitorTour) {
    Json::Value& tours = tamblix::AsArray(v["MonitorTour"]);
    uint32_t n = ClampCount(c->monitorTourCount, kLinkageMaxMonitorTours);
    for (uint32_t i = 0; i < n; ++i) {
      const MonitorTourLink& tour = c->monitorTours[i];
      Json::Value& e = tamblix::AsObject(tours[i]);
      e["Enable"] = flag(tour.enable);
      std::string split;
      if (SplitModeToName(tour.split, split)) e["Split"] = split;
      uint32_t channels = ClampCount(tour.channelCount, kLinkageMaxTourChannels);
      for (uint32_t k = 0; k < channels; ++k) tamblix::AsArray(e["Channels"])[k] = tour.channels[k];
    }
  }
  if (c->hasDB) {
    Json::Value& db = tamblix::AsArray(v["DB"]);
    uint32_t n = ClampCount(c->dbCount, kLinkageMaxDb);
    for (uint32_t i = 0; i < n; ++i) SetJsonString(db[i], FieldText(c->db[i]).c_str(), true);
  }
  if (c->hasJpegSummary) SetJsonString(v["JpegSummary"], FieldText(c->jpegSummary).c_str(), false);
  if (c->hasFlashEnable) v["FlashEnable"] = one(c->flashEnable);
  if (c->hasFlashLatch) v["FlashLatch"] = c->flashLatch;
  if (c->hasAlarmBellEnable) v["AlarmBellEnable"] = flag(c->alarmBellEnable);
  if (c->hasAlarmBellLatch) v["AlarmBellLatch"] = c->alarmBellLatch;
  if (c->hasAccessControlEnable) v["AccessControlEnable"] = flag(c->accessControlEnable);
  if (c->hasAccessControls) {
    Json::Value& list = v["AccessControls"];
    list = Json::Value(Json::arrayValue);
    uint32_t n = ClampCount(c->accessControlCount, kLinkageMaxAccessControls);
    for (uint32_t i = 0; i < n; ++i) {
      int32_t op = c->accessControlOperations[i];
      if (op == kDoorOpNone)
        tamblix::AsObject(list[i])["Operation"] = Json::Value();
      else if (op > kDoorOpNone && op <= kDoorOpCloseAlways)
        tamblix::AsObject(list[i])["Operation"] = kDoorOperations[op];
      else
        list[i] = Json::Value();
    }
  }
  if (c->hasVoiceFileName)
    SetJsonString(tamblix::AsObject(v["Voice"])["AudioFileName"], FieldText(c->voiceFileName).c_str(), true);
  if (c->hasVoicePlayTimes) tamblix::AsObject(v["Voice"])["PlayTimes"] = c->voicePlayTimes;
  if (c->hasVoiceLinkTime) tamblix::AsObject(v["Voice"])["LinkTime"] = c->voiceLinkTime;
  if (c->hasTalkback) {
    Json::Value& talk = tamblix::AsObject(v["Talkback"]);
    talk["CallEnable"] = flag(c->callEnable);
    talk["Caller"] = c->caller == 0 ? Json::Value("Device") : Json::Value();
    talk["CallProtocol"] = c->callProtocol == 0 ? Json::Value("Cellular") : Json::Value();
  }
  if (c->hasPstnAlarmServer) {
    Json::Value& pstn = tamblix::AsObject(v["PSTNAlarmServer"]);
    pstn["NeedReport"] = flag(c->pstnNeedReport);
    uint32_t n = ClampCount(c->pstnDestinationCount, kLinkageMaxDestinations);
    for (uint32_t i = 0; i < n; ++i)
      tamblix::AsArray(pstn["Destination"])[i] = static_cast<Json::UInt>(c->pstnDestinations[i]);
  }
  if (c->hasAlarmOutTime) v["AlarmOutTime"] = c->alarmOutTime;
  if (c->hasBeepTime) v["BeepTime"] = c->beepTime;
  return true;
}
