// "Record", "HolidaySchedule" and "Judicature": recording plans per channel.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "Utils/JsonString.h"
#include "Utils/JsonValue.h"
#include "convert/ConverterRegistry.h"
#include "convert/frame/RecordFrame.h"
#include "convert/record/RecordRecords.h"
#include "protocol/LenientJson.h"
#include "protocol/SharedJson.h"

using namespace tamblix;
using frame::AsBool01;
using frame::AsInt;
using frame::AsUInt;
using frame::Item;
using rec::GetText;
using rec::SetText;

namespace {

template <size_t N>
void TextIfPresent(const Json::Value& obj, const char* name, char (&field)[N]) {
  const Json::Value& v = JsonMember(obj, name);
  if (!v.isNull()) GetText(v, field);
}

// ---- "Record" ----

// The device numbers the recording kinds of a section's mask in another bit
// order than the record: (record bit, device bit) pairs moved, and the bits
// kept where they are.
struct BitMap {
  int pairs[5][2];
  int pairCount;
  uint32_t kept;
};
constexpr uint32_t Bit(int n) { return 1u << n; }
const BitMap kDayRows = {{{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 3}}, 5, Bit(5) | Bit(6) | Bit(16) | Bit(17) | Bit(18)};
const BitMap kHolidayToDevice = {{{0, 1}, {1, 2}, {2, 0}, {3, 4}}, 4, Bit(6)};
const BitMap kHolidayFromDevice = {{{0, 1}, {1, 2}, {2, 0}, {3, 4}}, 4, Bit(6) | Bit(16) | Bit(17) | Bit(18)};

int32_t ToDevice(int32_t mask, const BitMap& m) {
  const uint32_t in = static_cast<uint32_t>(mask);
  uint32_t out = in & m.kept;
  for (int i = 0; i < m.pairCount; ++i)
    if (in & Bit(m.pairs[i][0])) out |= Bit(m.pairs[i][1]);
  return static_cast<int32_t>(out);
}
int32_t FromDevice(int32_t mask, const BitMap& m) {
  const uint32_t in = static_cast<uint32_t>(mask);
  uint32_t out = in & m.kept;
  for (int i = 0; i < m.pairCount; ++i)
    if (in & Bit(m.pairs[i][1])) out |= Bit(m.pairs[i][0]);
  return static_cast<int32_t>(out);
}

void ReadSections(const Json::Value& row, TimeSectionRecord* sections, const BitMap& m) {
  for (unsigned s = 0; s < 6; ++s) {
    const Json::Value& v = Item(row, s);
    if (!v.isString()) continue;
    ParseTimeSectionText(&sections[s], v.asCString());
    sections[s].enable = FromDevice(sections[s].enable, m);
  }
}
void WriteSections(Json::Value& row, const TimeSectionRecord* sections, const BitMap& m) {
  for (unsigned s = 0; s < 6; ++s) {
    TimeSectionRecord t = sections[s];
    t.enable = ToDevice(t.enable, m);
    PackTimeSection(AsArray(row)[s], &t);
  }
}

void FillRecord(const Json::Value& e, tagCFG_RECORD_INFO* r) {
  r->nProtocolVer = 3;
  r->nPreRecTime = AsInt(JsonMember(e, "PreRecord"));
  r->bRedundancyEn = AsBool01(JsonMember(e, "Redundancy"));
  const Json::Value& rows = JsonMember(e, "TimeSection");
  for (unsigned d = 0; d < 7; ++d) ReadSections(Item(rows, d), r->stuTimeSection[d], kDayRows);
  if (rows.isArray() && rows.size() > 7) {
    r->abHolidaySchedule = 1;
    ReadSections(rows[7], r->stuHolTimeSection, kHolidayFromDevice);
    r->bHolidayEn = AsBool01(JsonMember(e, "HolidayEnable"));
  } else {
    r->abHolidaySchedule = 0;
  }
  const Json::Value& stream = JsonMember(e, "Stream");
  if (!stream.isNull()) r->nStreamType = static_cast<int32_t>(AsUInt(stream));
  const Json::Value& backup = JsonMember(e, "BackupLive");
  if (!backup.isNull()) {
    const uint32_t n = ClampCount(frame::Size(backup), 8);
    r->nBackupLiveNum = static_cast<int32_t>(n);
    for (uint32_t i = 0; i < n; ++i) {
      const Json::Value& b = ElementAt(backup, i);
      tagCFG_RECORD_BACKUP_LIVE& live = r->stuBackupLive[i];
      live.bEnable = AsBool01(JsonMember(b, "Enable"));
      live.nBackupRate = AsInt(JsonMember(b, "BackupRate"));
      const Json::Value& t = JsonMember(b, "TimeSection");
      if (t.isString()) {
        TimeSectionRecord& s = live.stuTimeSection;
        std::sscanf(t.asCString(), "%d %d:%d:%d-%d:%d:%d", &s.enable, &s.beginHour, &s.beginMinute, &s.beginSecond,
                    &s.endHour, &s.endMinute, &s.endSecond);
      }
    }
  }
}

void WriteRecord(const void* in, Json::Value& e) {
  const auto* r = static_cast<const tagCFG_RECORD_INFO*>(in);
  e["PreRecord"] = r->nPreRecTime;
  e["Redundancy"] = r->bRedundancyEn != 0;
  Json::Value& rows = e["TimeSection"];
  for (unsigned d = 0; d < 7; ++d) WriteSections(AsArray(rows)[d], r->stuTimeSection[d], kDayRows);
  if (r->abHolidaySchedule != 0) {
    e["HolidayEnable"] = r->bHolidayEn != 0;
    WriteSections(rows[7], r->stuHolTimeSection, kHolidayToDevice);
  }
  if (r->nStreamType >= 0) e["Stream"] = r->nStreamType;
  const uint32_t n = std::min<uint32_t>(static_cast<uint32_t>(r->nBackupLiveNum), 8);
  for (uint32_t i = 0; i < n; ++i) {
    const tagCFG_RECORD_BACKUP_LIVE& live = r->stuBackupLive[i];
    Json::Value& b = e["BackupLive"][i];
    b["Enable"] = live.bEnable != 0;
    b["BackupRate"] = live.nBackupRate;
    PackTimeSection(b["TimeSection"], &live.stuTimeSection);
  }
}

// ---- "HolidaySchedule" ----

void FillHoliday(const Json::Value& e, tagCFG_HOLIDAYSCHEDULE_INFO* r) {
  r->bEnable = AsInt(JsonMember(e, "En"));
  r->nChannel = WrappingAdd(AsInt(JsonMember(e, "Chn")), -1);
  const Json::Value& months = JsonMember(e, "MonthSchedule");
  const unsigned n = std::min(frame::Size(months), 12u);
  for (unsigned i = 0; i < n; ++i) r->dwMonthSchedule[i] = AsUInt(ElementAt(months, i));
  ParseTimeSectionList(JsonMember(e, "TimeSectionGroup"), r->stuTimeSection, 6);
}

void WriteHoliday(const tagCFG_HOLIDAYSCHEDULE_INFO& r, Json::Value& e) {
  e["Chn"] = WrappingAdd(r.nChannel, 1);
  e["En"] = r.bEnable != 0;
  for (unsigned i = 0; i < 12; ++i) e["MonthSchedule"][i] = r.dwMonthSchedule[i];
  PackTimeSectionList(e["TimeSectionGroup"], r.stuTimeSection, 6);
}

// ---- "Judicature" ----

const char* const kCaseKeys[6] = {"CaseNo", "Title", "OfficialMan", "Position", "RelatedMan", "DiskNo"};

void FillJudicature(const Json::Value& e, tagCFG_JUDICATURE_INFO* r) {
  TextIfPresent(e, "DiskPassword", r->szDiskPassword);
  TextIfPresent(e, "Password", r->szPassword);
  ReadIfPresent(e, "PasswordLen", r->nPasswordLen, AsInt);
  const Json::Value& cases = JsonMember(e, "Case");
  for (int i = 0; i < 6; ++i) {
    const Json::Value& c = JsonMember(cases, kCaseKeys[i]);
    TextIfPresent(c, "Text", r->stuCase[i].szText);
    if (i == 2)
      ReadIfPresent(c, "OsdEnable", r->stuCase[i].bOsdEnable, AsBool01);
    else
      ReadIfPresent(c, "OsdEnable", r->stuCase[i].bOsdEnable, AsInt);
  }
  const Json::Value& custom = JsonMember(e, "CustomCase");
  r->bCustomCase = custom.isNull() ? 0 : 1;
  if (custom.isArray()) {
    const uint32_t n = ClampCount(custom.size(), 16);
    r->nCustomCaseNum = static_cast<int32_t>(n);
    for (uint32_t i = 0; i < n; ++i) {
      TextIfPresent(custom[i], "Title", r->stuCustomCases[i].szTitle);
      TextIfPresent(custom[i], "Text", r->stuCustomCases[i].szText);
      ReadIfPresent(custom[i], "OsdEnable", r->stuCustomCases[i].bOsdEnable, AsInt);
    }
  }
  ReadIfPresent(JsonMember(e, "DataCheck"), "OsdEnable", r->bDataCheckOsdEn, AsInt);
  ReadIfPresent(e, "AttachFileEn", r->bAttachFileEn, AsInt);
  const Json::Value& start = JsonMember(e, "StartTime");
  if (!start.isNull()) ParseDateTime(start, &r->stuStartTime);
  ReadIfPresent(e, "Period", r->nPeriod, AsInt);
}

void WriteJudicature(const tagCFG_JUDICATURE_INFO& r, Json::Value& e) {
  SetText(e["DiskPassword"], r.szDiskPassword);
  SetText(e["Password"], r.szPassword);
  e["PasswordLen"] = r.nPasswordLen;
  if (r.bCustomCase != 0) {
    Json::Value& custom = e["CustomCase"] = Json::Value(Json::arrayValue);
    const uint32_t n = ClampCount(r.nCustomCaseNum, 16);
    for (uint32_t i = 0; i < n; ++i) {
      const tagCFG_JUDICATURE_CUSTOM_CASE& c = r.stuCustomCases[i];
      custom[i]["Title"] = AnsiToUtf8String(FieldText(c.szTitle));
      custom[i]["Text"] = AnsiToUtf8String(FieldText(c.szText));
      custom[i]["OsdEnable"] = c.bOsdEnable == 1;
    }
  } else {
    for (int i = 0; i < 6; ++i) {
      Json::Value& c = e["Case"][kCaseKeys[i]];
      c["Text"] = AnsiToUtf8String(FieldText(r.stuCase[i].szText));
      c["OsdEnable"] = r.stuCase[i].bOsdEnable == 1;
    }
  }
  e["DataCheck"]["OsdEnable"] = r.bDataCheckOsdEn == 1;
  e["AttachFileEn"] = r.bAttachFileEn == 1;
  if (r.stuStartTime.dwSize == 28) PackDateTime(e["StartTime"], &r.stuStartTime);
  e["Period"] = r.nPeriod;
}

}  // namespace

int Record_Record_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  const uint32_t R = sizeof(tagCFG_RECORD_INFO);
  if (in == nullptr || out == nullptr || outSize < R) return 0;
  std::memset(out, 0, outSize);
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::True)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  if (frame::NullTableAnswered(table, retLen)) return 1;
  const Json::Value& channel = JsonMember(root, "channel");
  const bool usableChannel = !channel.isNull() && AsInt(channel) >= 0;
  if (usableChannel || !table.isArray()) {
    // An array table beside a usable "channel" reads as one record of absent members.
    auto* r = static_cast<tagCFG_RECORD_INFO*>(out);
    FillRecord(table.isArray() ? Json::Value::nullSingleton() : table, r);
    r->nChannelID = AsInt(channel);
    if (retLen) *retLen = static_cast<int>(R);
    return 1;
  }
  const uint32_t n = std::min<uint32_t>(table.size(), outSize / R);
  for (uint32_t i = 0; i < n; ++i) {
    auto* r = frame::RecordAt<tagCFG_RECORD_INFO>(out, i);
    r->nChannelID = static_cast<int32_t>(i);
    FillRecord(table[i], r);
  }
  if (retLen) *retLen = static_cast<int>(n * R);
  return 1;
}

int Record_Record_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  rec::RecordPack p;
  p.size = sizeof(tagCFG_RECORD_INFO);
  p.anyInput = true;
  return rec::PackRecords(in, inSize, out, outSize, p, WriteRecord);
}

int Record_HolidaySchedule_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  const uint32_t R = sizeof(tagCFG_HOLIDAYSCHEDULE_INFO);
  if (in == nullptr || *in == '\0' || out == nullptr || outSize < R) return 0;
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::Ignored)) return 0;
  const Json::Value& list = JsonMember(root, "HolidaySchedule");
  uint32_t n = 0;
  if (list.isArray()) {
    n = std::min<uint32_t>(list.size(), outSize / R);
    for (uint32_t i = 0; i < n; ++i)
      if (!list[i].isNull()) FillHoliday(list[i], frame::RecordAt<tagCFG_HOLIDAYSCHEDULE_INFO>(out, i));
  } else if (list.isObject()) {
    n = 1;
    FillHoliday(list, static_cast<tagCFG_HOLIDAYSCHEDULE_INFO*>(out));
  }
  if (retLen) *retLen = static_cast<int>(n * R);
  return 1;
}

int Record_HolidaySchedule_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  const uint32_t R = sizeof(tagCFG_HOLIDAYSCHEDULE_INFO);
  if (out == nullptr || outSize == 0) return 0;
  std::memset(out, 0, outSize);
  Json::Value root;
  if (in != nullptr && inSize >= R) {
    Json::Value& list = root["HolidaySchedule"] = Json::Value(Json::arrayValue);
    for (uint32_t i = 0; i < inSize / R; ++i) WriteHoliday(*frame::RecordAt<tagCFG_HOLIDAYSCHEDULE_INFO>(in, i), list[i]);
  }
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

int Record_Judicature_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  const uint32_t R = sizeof(tagCFG_JUDICATURE_INFO);
  if (in == nullptr || out == nullptr || outSize < R) return 0;
  std::memset(out, 0, outSize);
  Json::Value root;
  if (!rec::ReadReply(in, root, rec::Result::Ignored)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  if (table.isNull()) return 0;
  const Json::Value& channels = JsonMember(table, "ExChannels");
  auto fill = [](const Json::Value& e, tagCFG_JUDICATURE_INFO* r) {
    r->stuStartTime.dwSize = sizeof r->stuStartTime;
    FillJudicature(e, r);
  };
  if (channels.isArray() && channels.size() > 0) {
    const uint32_t n = std::min<uint32_t>(channels.size(), outSize / R);
    for (uint32_t i = 0; i < n; ++i) fill(channels[i], frame::RecordAt<tagCFG_JUDICATURE_INFO>(out, i));
    if (retLen) *retLen = static_cast<int>(n * R);
  } else {
    fill(table, static_cast<tagCFG_JUDICATURE_INFO*>(out));
    if (retLen) *retLen = static_cast<int>(R);
  }
  return 1;
}

int Record_Judicature_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  const uint32_t R = sizeof(tagCFG_JUDICATURE_INFO);
  if (in == nullptr || out == nullptr || outSize == 0 || inSize < R) return 0;
  std::memset(out, 0, outSize);
  Json::Value root(Json::objectValue);
  WriteJudicature(*static_cast<const tagCFG_JUDICATURE_INFO*>(in), root);
  Json::Value& channels = root["ExChannels"] = Json::Value(Json::arrayValue);
  for (uint32_t i = 0; i < inSize / R; ++i)
    WriteJudicature(*frame::RecordAt<tagCFG_JUDICATURE_INFO>(in, i), channels[i]);
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

namespace {
const ConverterEntry kEntries[] = {
    {"Record", Record_Record_Parse, Record_Record_Packet},
    {"HolidaySchedule", Record_HolidaySchedule_Parse, Record_HolidaySchedule_Packet},
    {"Judicature", Record_Judicature_Parse, Record_Judicature_Packet},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
