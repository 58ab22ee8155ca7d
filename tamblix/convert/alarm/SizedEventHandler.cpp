#include "convert/alarm/SizedEventHandler.h"

#include <strings.h>

#include <cstring>
#include <string>
#include <utility>

#include "Utils/JsonString.h"
#include "Utils/JsonValue.h"
#include "convert/frame/HandlerFrame.h"
#include "protocol/SplitStreamNames.h"

using namespace tamblix::frame;
using tamblix::AsArray;
using tamblix::ClampCount;
using tamblix::ElementAt;
using tamblix::ElementCount;
using tamblix::IsArrayOf;
using tamblix::Present;

namespace {

const char* const kPtzLinkTypes[] = {"Preset", "Tour", "Pattern"};

// Channel numbers into one flag per channel; numbers outside the list are
// skipped. Only an array carries channels.
void ReadChannelFlags(const Json::Value& v, int32_t (&flags)[kSizedLinkageChannels]) {
  if (!v.isArray()) return;
  const uint32_t n = ClampCount(v.size(), kSizedLinkageChannels);
  for (uint32_t i = 0; i < n; ++i) {
    const int32_t c = AsInt(v[i]);
    if (c >= 0 && c < kSizedLinkageChannels) flags[c] = 1;
  }
}

Json::Value ChannelList(const int32_t (&flags)[kSizedLinkageChannels]) {
  Json::Value list(Json::arrayValue);
  for (unsigned i = 0; i < kSizedLinkageChannels; ++i)
    if (flags[i] != 0) list.append(Json::UInt(i));
  return list;
}

void ReadOptional(const Json::Value& v, int32_t& present, int32_t& value) {
  if (!Present(v)) return;
  present = 1;
  value = AsInt(v);
}

void WriteOptional(int32_t present, int32_t value, const char* name, Json::Value& out) {
  if (present) out[name] = value;
}

// Titles, tours and a tour's channels count an object's members, whose
// elements read as null.
void ReadTitles(const Json::Value& v, int32_t& count, SizedTitleEntry (&titles)[kSizedLinkageTitles]) {
  count = static_cast<int32_t>(ClampCount(ElementCount(v), kSizedLinkageTitles));
  for (int32_t i = 0; i < count; ++i) {
    const Json::Value& e = ElementAt(v, static_cast<unsigned>(i));
    SizedTitleEntry& t = titles[i];
    GetText(JsonMember(e, "Text"), t.text, sizeof t.text);
    ParseSizedPoint(JsonMember(e, "Point"), &t.point);
    ParseSizedSize(JsonMember(e, "Size"), &t.size);
    ParseColor(JsonMember(e, "FrontColor"), &t.frontColor);
    ParseColor(JsonMember(e, "BackColor"), &t.backColor);
  }
}

void WriteTitles(int32_t count, const SizedTitleEntry (&titles)[kSizedLinkageTitles], const char* name,
                 Json::Value& out) {
  const uint32_t n = ClampCount(count, kSizedLinkageTitles);
  for (uint32_t i = 0; i < n; ++i) {
    const SizedTitleEntry& t = titles[i];
    Json::Value& e = AsArray(out[name])[i];
    SetText(e["Text"], t.text, sizeof t.text);
    tamblix::PackMember(e, "Point", [&](Json::Value& v) { PackSizedPoint(v, &t.point); });
    tamblix::PackMember(e, "Size", [&](Json::Value& v) { PackSizedSize(v, &t.size); });
    tamblix::PackMember(e, "FrontColor", [&](Json::Value& v) { PackColor(v, &t.frontColor); });
    tamblix::PackMember(e, "BackColor", [&](Json::Value& v) { PackColor(v, &t.backColor); });
  }
}

// The linkage members, found in one walk over the object's keys.
enum SizedLinkageKey {
  kKeyTimeSection,
  kKeyRecordEnable,
  kKeyRecordChannels,
  kKeyRecordLatch,
  kKeyAlarmOutEnable,
  kKeyAlarmOutChannels,
  kKeyAlarmOutLatch,
  kKeyExAlarmOutEnable,
  kKeyExAlarmOutChannels,
  kKeyPtzLinkEnable,
  kKeyPtzLink,
  kKeySnapshotEnable,
  kKeySnapshotChannels,
  kKeySnapshotPeriod,
  kKeySnapshotTitleEnable,
  kKeySnapshotTitle,
  kKeyTipEnable,
  kKeyMailEnable,
  kKeyMessageEnable,
  kKeyBeepEnable,
  kKeyVoiceEnable,
  kKeyLogEnable,
  kKeyVideoTitleEnable,
  kKeyMMSEnable,
  kKeyDejitter,
  kKeyDelay,
  kKeyVideoTitle,
  kKeyMonitorTour,
  kKeyDB,
  kKeyJpegSummary,
  kSizedLinkageKeyCount
};
const char* const kSizedLinkageKeys[kSizedLinkageKeyCount] = {
    "TimeSection",
    "RecordEnable",
    "RecordChannels",
    "RecordLatch",
    "AlarmOutEnable",
    "AlarmOutChannels",
    "AlarmOutLatch",
    "ExAlarmOutEnable",
    "ExAlarmOutChannels",
    "PtzLinkEnable",
    "PtzLink",
    "SnapshotEnable",
    "SnapshotChannels",
    "SnapshotPeriod",
    "SnapshotTitleEnable",
    "SnapshotTitle",
    "TipEnable",
    "MailEnable",
    "MessageEnable",
    "BeepEnable",
    "VoiceEnable",
    "LogEnable",
    "VideoTitleEnable",
    "MMSEnable",
    "Dejitter",
    "Delay",
    "VideoTitle",
    "MonitorTour",
    "DB",
    "JpegSummary",
};

}  // namespace

void InitSizedEventHandler(SizedEventHandlerConfig* r) {
  if (r == nullptr) return;
  r->dwSize = sizeof *r;
  for (auto& day : r->timeSection)
    for (SizedTimeSection& s : day) s.dwSize = sizeof s;
  for (SizedPtzLinkEntry& p : r->ptzLinks) p.dwSize = sizeof p;
  for (auto* titles : {r->snapshotTitles, r->videoTitles}) {
    for (int i = 0; i < kSizedLinkageTitles; ++i) {
      SizedTitleEntry& t = titles[i];
      t.dwSize = sizeof t;
      t.point.dwSize = sizeof t.point;
      t.size.dwSize = sizeof t.size;
      t.frontColor.dwSize = sizeof t.frontColor;
      t.backColor.dwSize = sizeof t.backColor;
    }
  }
  for (SizedMonitorTourLink& t : r->monitorTours) t.dwSize = sizeof t;
}

int ParseSizedEventHandler(const Json::Value& v, SizedEventHandlerConfig* r) {
  if (r == nullptr) return 0;
  std::memset(r, 0, sizeof *r);
  InitSizedEventHandler(r);
  FillSizedEventHandler(v, r);
  return 1;
}

void FillSizedEventHandler(const Json::Value& v, SizedEventHandlerConfig* r) {
  static const tamblix::JsonKeySet kKeys(kSizedLinkageKeys, kSizedLinkageKeyCount);
  const tamblix::JsonMembers m(v, kKeys);
  const Json::Value& sections = m[kKeyTimeSection];
  if (Present(sections))
    tamblix::ForEachItem(sections, kSizedLinkageDays, [&](unsigned d, const Json::Value& day) {
      return tamblix::ForEachItem(day, kSizedLinkageSections, [&](unsigned s, const Json::Value& text) {
        ParseSizedTimeSection(text, &r->timeSection[d][s]);
        return true;
      });
    });

  r->recordEnable = AsBool01(m[kKeyRecordEnable]);
  ReadChannelFlags(m[kKeyRecordChannels], r->recordChannels);
  ReadOptional(m[kKeyRecordLatch], r->recordLatchPresent, r->recordLatch);
  r->alarmOutEnable = AsBool01(m[kKeyAlarmOutEnable]);
  ReadChannelFlags(m[kKeyAlarmOutChannels], r->alarmOutChannels);
  ReadOptional(m[kKeyAlarmOutLatch], r->alarmOutLatchPresent, r->alarmOutLatch);
  r->exAlarmOutEnable = AsBool01(m[kKeyExAlarmOutEnable]);
  ReadChannelFlags(m[kKeyExAlarmOutChannels], r->exAlarmOutChannels);

  r->ptzLinkEnable = AsBool01(m[kKeyPtzLinkEnable]);
  const Json::Value& links = m[kKeyPtzLink];
  if (links.isArray()) {
    r->ptzLinkCount = static_cast<int32_t>(ClampCount(links.size(), kSizedLinkageChannels));
    for (int32_t l = 0; l < r->ptzLinkCount; ++l) {
      const Json::Value& e = links[l];
      if (!IsArrayOf(e, 5)) continue;
      SizedPtzLinkEntry& p = r->ptzLinks[l];
      p.type = IndexOfText(AsText(e[0]), kPtzLinkTypes, 3, true) + 1;
      for (unsigned k = 0; k < 4; ++k) p.value[k] = AsInt(e[k + 1]);
    }
  }

  r->snapshotEnable = AsBool01(m[kKeySnapshotEnable]);
  ReadChannelFlags(m[kKeySnapshotChannels], r->snapshotChannels);
  ReadOptional(m[kKeySnapshotPeriod], r->snapshotPeriodPresent, r->snapshotPeriod);
  r->snapshotTitleEnable = AsBool01(m[kKeySnapshotTitleEnable]);
  ReadTitles(m[kKeySnapshotTitle], r->snapshotTitleCount, r->snapshotTitles);

  r->tipEnable = AsBool01(m[kKeyTipEnable]);
  r->mailEnable = AsBool01(m[kKeyMailEnable]);
  r->messageEnable = AsBool01(m[kKeyMessageEnable]);
  r->beepEnable = AsBool01(m[kKeyBeepEnable]);
  r->voiceEnable = AsBool01(m[kKeyVoiceEnable]);
  r->logEnable = AsBool01(m[kKeyLogEnable]);
  r->videoTitleEnable = AsBool01(m[kKeyVideoTitleEnable]);
  r->mmsEnable = AsBool01(m[kKeyMMSEnable]);
  ReadOptional(m[kKeyDejitter], r->dejitterPresent, r->dejitter);
  ReadOptional(m[kKeyDelay], r->delayPresent, r->delay);
  ReadTitles(m[kKeyVideoTitle], r->videoTitleCount, r->videoTitles);

  const Json::Value& tours = m[kKeyMonitorTour];
  r->monitorTourCount = static_cast<int32_t>(ClampCount(ElementCount(tours), kSizedLinkageTours));
  for (int32_t i = 0; i < r->monitorTourCount; ++i) {
    const Json::Value& e = ElementAt(tours, static_cast<unsigned>(i));
    SizedMonitorTourLink& t = r->monitorTours[i];
    t.enable = AsBool01(JsonMember(e, "Enable"));
    const Json::Value& split = JsonMember(e, "Split");
    int number = 0;
    if (split.isString() && SplitModeFromName(split.asCString(), &number)) t.split = number;
    const Json::Value& channels = JsonMember(e, "Channels");
    t.channelCount = static_cast<int32_t>(ClampCount(ElementCount(channels), kSizedLinkageChannels));
    for (int32_t c = 0; c < t.channelCount; ++c) t.channels[c] = AsInt(ElementAt(channels, static_cast<unsigned>(c)));
  }

  const Json::Value& db = m[kKeyDB];
  if (db.isArray()) {
    r->dbCount = static_cast<int32_t>(ClampCount(db.size(), kSizedLinkageDb));
    for (int32_t m = 0; m < r->dbCount; ++m) GetText(db[m], r->db[m], sizeof r->db[m]);
  }
  GetJsonString(m[kKeyJpegSummary], r->jpegSummary, sizeof r->jpegSummary, false);
}

int PackSizedEventHandler(const SizedEventHandlerConfig* r, Json::Value& out) {
  out = Json::Value(Json::objectValue);
  if (r == nullptr) return 1;

  Json::Value sections(Json::arrayValue);
  for (const auto& day : r->timeSection) {
    Json::Value row(Json::arrayValue);
    for (const SizedTimeSection& s : day) {
      Json::Value text;  // null unless the section is a current one
      PackSizedTimeSection(text, &s);
      row.append(std::move(text));
    }
    sections.append(std::move(row));
  }
  out[Json::StaticString("TimeSection")] = std::move(sections);

  out[Json::StaticString("RecordEnable")] = r->recordEnable != 0;
  out[Json::StaticString("RecordChannels")] = ChannelList(r->recordChannels);
  WriteOptional(r->recordLatchPresent, r->recordLatch, "RecordLatch", out);
  out[Json::StaticString("AlarmOutEnable")] = r->alarmOutEnable != 0;
  out[Json::StaticString("AlarmOutChannels")] = ChannelList(r->alarmOutChannels);
  WriteOptional(r->alarmOutLatchPresent, r->alarmOutLatch, "AlarmOutLatch", out);
  out[Json::StaticString("ExAlarmOutEnable")] = r->exAlarmOutEnable != 0;
  out[Json::StaticString("ExAlarmOutChannels")] = ChannelList(r->exAlarmOutChannels);

  out[Json::StaticString("PtzLinkEnable")] = r->ptzLinkEnable != 0;
  const uint32_t links = ClampCount(r->ptzLinkCount, kSizedLinkageChannels);
  for (uint32_t i = 0; i < links; ++i) {
    const SizedPtzLinkEntry& p = r->ptzLinks[i];
    if (p.type < 1 || p.type > 3) continue;  // its element stays null
    Json::Value e(Json::arrayValue);
    e.append(kPtzLinkTypes[p.type - 1]);
    for (int32_t value : p.value) e.append(value);
    AsArray(out[Json::StaticString("PtzLink")])[i] = e;
  }

  out[Json::StaticString("SnapshotEnable")] = r->snapshotEnable != 0;
  out[Json::StaticString("SnapshotChannels")] = ChannelList(r->snapshotChannels);
  WriteOptional(r->snapshotPeriodPresent, r->snapshotPeriod, "SnapshotPeriod", out);
  out[Json::StaticString("SnapshotTitleEnable")] = r->snapshotTitleEnable != 0;
  WriteTitles(r->snapshotTitleCount, r->snapshotTitles, "SnapshotTitle", out);

  out[Json::StaticString("TipEnable")] = r->tipEnable != 0;
  out[Json::StaticString("MailEnable")] = r->mailEnable != 0;
  out[Json::StaticString("MessageEnable")] = r->messageEnable != 0;
  out[Json::StaticString("BeepEnable")] = r->beepEnable != 0;
  out[Json::StaticString("VoiceEnable")] = r->voiceEnable != 0;
  out[Json::StaticString("LogEnable")] = r->logEnable != 0;
  out[Json::StaticString("VideoTitleEnable")] = r->videoTitleEnable != 0;
  out[Json::StaticString("MMSEnable")] = r->mmsEnable != 0;
  WriteOptional(r->dejitterPresent, r->dejitter, "Dejitter", out);
  WriteOptional(r->delayPresent, r->delay, "Delay", out);
  WriteTitles(r->videoTitleCount, r->videoTitles, "VideoTitle", out);

  const uint32_t tours = ClampCount(r->monitorTourCount, kSizedLinkageTours);
  for (uint32_t i = 0; i < tours; ++i) {
    const SizedMonitorTourLink& t = r->monitorTours[i];
    Json::Value& e = AsArray(out[Json::StaticString("MonitorTour")])[i];
    e[Json::StaticString("Enable")] = t.enable != 0;
    std::string split;
    if (SplitModeToName(t.split, split)) e[Json::StaticString("Split")] = split;
    Json::Value channels(Json::arrayValue);
    const uint32_t n = ClampCount(t.channelCount, kSizedLinkageChannels);
    for (uint32_t c = 0; c < n; ++c) channels.append(t.channels[c]);
    e[Json::StaticString("Channels")] = channels;
  }

  const uint32_t names = ClampCount(r->dbCount, kSizedLinkageDb);
  for (uint32_t m = 0; m < names; ++m) SetText(AsArray(out[Json::StaticString("DB")])[m], r->db[m], sizeof r->db[m]);
  out[Json::StaticString("JpegSummary")] = std::string(r->jpegSummary, strnlen(r->jpegSummary, sizeof r->jpegSummary));
  return 1;
}

// ---- versioned copy ----

namespace tamblix::layouts {
namespace {

using R = SizedEventHandlerConfig;
#define INT(m) TAMBLIX_SIZED_SCALAR(offsetof(R, m), 4)
#define FLAGS(m) TAMBLIX_SIZED_BLOCK(offsetof(R, m), sizeof(R::m))

const SizedMember kTitleMembers[] = {
    TAMBLIX_SIZED_TEXT(offsetof(SizedTitleEntry, text), sizeof(SizedTitleEntry::text)),
    TAMBLIX_SIZED_NESTED(offsetof(SizedTitleEntry, point), kPoint),
    TAMBLIX_SIZED_NESTED(offsetof(SizedTitleEntry, size), kSize),
    TAMBLIX_SIZED_NESTED(offsetof(SizedTitleEntry, frontColor), kColor),
    TAMBLIX_SIZED_NESTED(offsetof(SizedTitleEntry, backColor), kColor)};
const SizedLayout kTitle = TAMBLIX_SIZED_LAYOUT(sizeof(SizedTitleEntry), kTitleMembers);

const SizedMember kTourMembers[] = {
    TAMBLIX_SIZED_SCALAR(offsetof(SizedMonitorTourLink, enable), 4),
    TAMBLIX_SIZED_SCALAR(offsetof(SizedMonitorTourLink, split), 4),
    TAMBLIX_SIZED_BLOCK(offsetof(SizedMonitorTourLink, channels), sizeof(SizedMonitorTourLink::channels)),
    TAMBLIX_SIZED_SCALAR(offsetof(SizedMonitorTourLink, channelCount), 4)};
const SizedLayout kTour = TAMBLIX_SIZED_LAYOUT(sizeof(SizedMonitorTourLink), kTourMembers);

const SizedMember kLinkageMembers[] = {
    TAMBLIX_SIZED_ARRAY(offsetof(R, timeSection), kSizedLinkageDays * kSizedLinkageSections, kTimeSection),
    INT(recordEnable), FLAGS(recordChannels), INT(recordLatchPresent), INT(recordLatch),
    INT(alarmOutEnable), FLAGS(alarmOutChannels), INT(alarmOutLatchPresent), INT(alarmOutLatch),
    INT(exAlarmOutEnable), FLAGS(exAlarmOutChannels),
    INT(ptzLinkEnable), INT(ptzLinkCount),
    TAMBLIX_SIZED_ARRAY(offsetof(R, ptzLinks), kSizedLinkageChannels, kEventHandlerLinkItem),
    INT(snapshotEnable), FLAGS(snapshotChannels), INT(snapshotPeriodPresent), INT(snapshotPeriod),
    FLAGS(reserved1), INT(snapshotTitleEnable), INT(snapshotTitleCount),
    TAMBLIX_SIZED_ARRAY(offsetof(R, snapshotTitles), kSizedLinkageTitles, kTitle),
    INT(tipEnable), INT(mailEnable), INT(messageEnable), INT(beepEnable), INT(voiceEnable),
    INT(dejitterPresent), INT(dejitter), INT(logEnable), INT(delayPresent), INT(delay),
    INT(videoTitleEnable), INT(videoTitleCount),
    TAMBLIX_SIZED_ARRAY(offsetof(R, videoTitles), kSizedLinkageTitles, kTitle),
    INT(mmsEnable), INT(monitorTourCount),
    TAMBLIX_SIZED_ARRAY(offsetof(R, monitorTours), kSizedLinkageTours, kTour),
    INT(dbCount), TAMBLIX_SIZED_TEXTS(offsetof(R, db), sizeof(R::db[0]), kSizedLinkageDb), INT(reserved2),
    TAMBLIX_SIZED_TEXT(offsetof(R, jpegSummary), sizeof(R::jpegSummary))};
#undef INT
#undef FLAGS

}  // namespace

const SizedLayout kSizedEventHandler = TAMBLIX_SIZED_LAYOUT(sizeof(SizedEventHandlerConfig), kLinkageMembers);

}  // namespace tamblix::layouts

void SizedCopySizedEventHandler(const void* source, void* destination) {
  tamblix::SizedCopy(tamblix::layouts::kSizedEventHandler, source, destination);
}
