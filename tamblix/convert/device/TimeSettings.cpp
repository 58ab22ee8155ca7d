/*
 * Converts three kinds of device time configuration between JSON text and fixed binary records, in
 * both directions. Two of them describe themselves in a SizedRecordType table and leave buffer
 * checks, size handling and text output to ParseSizedObject and PackSizedSingle, which call back
 * into the small parse and pack functions here. NTP takes no part in that scheme: it checks its
 * buffers itself and writes straight into the caller's record. A registrar at the end hands the
 * entry points to the converter registry while static objects are constructed.
 */
#include "convert/device/TimeSettings.h"

#include <cstring>

#include "Utils/SizedCopy.h"
#include "convert/ConverterRegistry.h"
#include "convert/frame/DeviceFrame.h"

using namespace tamblix::frame;
using namespace tamblix::device;

namespace {

// ---- AutoMaintain ----

const char* const kAutoMaintainMembers[] = {"AutoRebootDay",      "AutoRebootHour",  "AutoRebootMinute",
                                            "AutoShutdownDay",    "AutoShutdownHour", "AutoShutdownMinute",
                                            "AutoStartUpDay",     "AutoStartUpHour",  "AutoStartUpMinute"};

void ParseAutoMaintain(const Json::Value& t, void* local) {
  auto* r = static_cast<tagCFG_AUTOMAINTAIN_INFO*>(local);
  // The nine day, hour and minute integers are addressed as one run starting at nAutoRebootDay, so
  // the name table and the record must keep the same order. For example i = 4 reads
  // "AutoShutdownHour" into the fifth integer; moving a field in one place alone would silently
  // swap values.
  int32_t* values = &r->nAutoRebootDay;
  for (int i = 0; i < 9; ++i) values[i] = DeviceInt(JsonMember(t, kAutoMaintainMembers[i]));
  r->bAutoRebootEnable = AsBool01(JsonMember(t, "AutoRebootEnable"));
}

void PackAutoMaintain(const void* local, Json::Value& v) {
  const auto* r = static_cast<const tagCFG_AUTOMAINTAIN_INFO*>(local);
  // Walks the same run as ParseAutoMaintain with the same name table, so both directions stay in
  // step when a name is changed there.
  const int32_t* values = &r->nAutoRebootDay;
  for (int i = 0; i < 9; ++i) v[kAutoMaintainMembers[i]] = values[i];
  v["AutoRebootEnable"] = r->bAutoRebootEnable != 0;
}

// The slots are positional. The null one is where kLocales passes InitLocales; this record asks
// for no such preparation.
const SizedRecordType kAutoMaintain = {sizeof(tagCFG_AUTOMAINTAIN_INFO), nullptr, IsObject, ParseAutoMaintain,
                                       PackAutoMaintain, SizedCopyAutoMaintain};

int Device_AutoMaintain_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int* pRetLen) {
  return ParseSizedObject(szInBuffer, lpOutBuffer, dwOutBufferSize, pRetLen, kAutoMaintain);
}
int Device_AutoMaintain_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                               uint32_t dwOutBufferSize) {
  return PackSizedSingle(lpInBuffer, dwInBufferSize, szOutBuffer, dwOutBufferSize, kAutoMaintain);
}

// ---- Locales ----

const char* const kDstMembers[] = {"Year", "Month", "Week", "Day", "Hour", "Minute"};

void ParseDst(const Json::Value& v, tagCFG_DST_POINT* p) {
  // The six integers from nYear onwards are filled in the order of kDstMembers, so i = 3 stores
  // "Day". The point's dwSize is not part of the run and stays as InitLocales set it.
  int32_t* values = &p->nYear;
  for (int i = 0; i < 6; ++i) values[i] = DeviceInt(JsonMember(v, kDstMembers[i]));
}

Json::Value PackDst(const tagCFG_DST_POINT* p) {
  Json::Value v(Json::objectValue);
  const int32_t* values = &p->nYear;
  for (int i = 0; i < 6; ++i) v[kDstMembers[i]] = values[i];
  return v;
}

// Gives the two nested daylight-saving points their own dwSize, separate from the size of the
// outer record. The nested rows of kLocalesMembers treat the points as sized records in their own
// right, so these values have to be in place as well.
void InitLocales(void* local) {
  auto* r = static_cast<tagCFG_LOCALES_INFO*>(local);
  r->stuDstStart.dwSize = sizeof(tagCFG_DST_POINT);
  r->stuDstEnd.dwSize = sizeof(tagCFG_DST_POINT);
}

void ParseLocales(const Json::Value& t, void* local) {
  auto* r = static_cast<tagCFG_LOCALES_INFO*>(local);
  GetText(JsonMember(t, "TimeFormat"), r->szTimeFormat, sizeof r->szTimeFormat);
  r->bDSTEnable = AsBool01(JsonMember(t, "DSTEnable"));
  r->bWeekEnable = AsBool01(JsonMember(t, "WeekEnable"));
  // The cast keeps the low eight bits, so a value of 256 would be stored as 0.
  r->ucWorkDay = static_cast<uint8_t>(DeviceUInt(JsonMember(t, "WorkDay")));
  ParseDst(JsonMember(t, "DSTStart"), &r->stuDstStart);
  ParseDst(JsonMember(t, "DSTEnd"), &r->stuDstEnd);
}

void PackLocales(const void* local, Json::Value& v) {
  const auto* r = static_cast<const tagCFG_LOCALES_INFO*>(local);
  SetText(v["TimeFormat"], r->szTimeFormat, sizeof r->szTimeFormat);
  v["WeekEnable"] = r->bWeekEnable != 0;
  v["WorkDay"] = r->ucWorkDay;
  v["DSTEnable"] = r->bDSTEnable != 0;
  v["DSTStart"] = PackDst(&r->stuDstStart);
  v["DSTEnd"] = PackDst(&r->stuDstEnd);
}

// Rows give byte offset and width and must mirror the record exactly. The text fills bytes 4 to
// 35, a switch follows at 36, the points take 40 to 67 and 68 to 95, the next switch sits at 96
// and a single byte at 100. The first four bytes have no row.
const tamblix::SizedMember kLocalesMembers[] = {
    TAMBLIX_SIZED_TEXT(4, 32),
    TAMBLIX_SIZED_SCALAR(36, 4),
    TAMBLIX_SIZED_NESTED(40, tamblix::layouts::kLocalesDstPoint),
    TAMBLIX_SIZED_NESTED(68, tamblix::layouts::kLocalesDstPoint),
    TAMBLIX_SIZED_SCALAR(96, 4),
    TAMBLIX_SIZED_SCALAR(100, 1),
};

const SizedRecordType kLocales = {sizeof(tagCFG_LOCALES_INFO), InitLocales, IsObject, ParseLocales, PackLocales,
                                  SizedCopyLocales};

int Device_Locales_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int* pRetLen) {
  return ParseSizedObject(szInBuffer, lpOutBuffer, dwOutBufferSize, pRetLen, kLocales);
}
int Device_Locales_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                          uint32_t dwOutBufferSize) {
  return PackSizedSingle(lpInBuffer, dwInBufferSize, szOutBuffer, dwOutBufferSize, kLocales);
}

// ---- NTP ----

void ParseNtpServer(const Json::Value& v, tagCFG_NTP_SERVER* s) {
  // Unlike the outer NTP members, these are stored without a presence test, so a server entry
  // lacking "Port" overwrites the old port with whatever DeviceInt yields for a missing member.
  s->bEnable = AsBool01(JsonMember(v, "Enable"));
  GetText(JsonMember(v, "Address"), s->szAddress, sizeof s->szAddress);
  s->nPort = DeviceInt(JsonMember(v, "Port"));
}

int Device_NTP_Parse(const char* szInBuffer, void* lpOutBuffer, uint32_t dwOutBufferSize, int* pRetLen) {
  // The buffer must hold a whole record before anything is written to it.
  if (szInBuffer == nullptr || *szInBuffer == '\0' || lpOutBuffer == nullptr ||
      dwOutBufferSize < sizeof(tagCFG_NTP_INFO))
    return 0;
  Json::Value root;
  if (!ReadDeviceReply(szInBuffer, root)) return 0;
  const Json::Value& t = Params(root, "table");
  if (t.isNull()) return 0;
  auto* r = static_cast<tagCFG_NTP_INFO*>(lpOutBuffer);
  // Yields a pointer into the parsed tree, or nullptr when the member is null, so an explicit JSON
  // null counts as absent. Absent members leave the caller's existing value in the record.
  auto present = [&](const char* name) -> const Json::Value* {
    const Json::Value& m = JsonMember(t, name);
    return m.isNull() ? nullptr : &m;
  };
  if (auto* m = present("Enable")) r->bEnable = AsBool01(*m);
  if (auto* m = present("Address")) GetText(*m, r->szAddress, sizeof r->szAddress);
  if (auto* m = present("Port")) r->nPort = DeviceInt(*m);
  if (auto* m = present("UpdatePeriod")) r->nUpdatePeriod = static_cast<int32_t>(DeviceUInt(*m));
  if (auto* m = present("TimeZone")) r->nTimeZone = DeviceUInt(*m);
  if (auto* m = present("TimeZoneDesc")) GetText(*m, r->szTimeZoneDesc, sizeof r->szTimeZoneDesc);
  if (auto* m = present("Tolerance")) r->nTolerance = DeviceInt(*m);
  const Json::Value& list = JsonMember(t, "ServerList");
  if (list.isArray()) {
    // Extra servers are dropped: a list of six stores a count of 4 and the first four entries. An
    // empty list sets the count to 0, while a missing list leaves both count and servers as they
    // were.
    unsigned n = list.size() < 4 ? list.size() : 4;
    r->nServerCount = static_cast<int32_t>(n);
    for (unsigned i = 0; i < n; ++i) ParseNtpServer(list[i], &r->stuServers[i]);
  }
  if (pRetLen) *pRetLen = sizeof(tagCFG_NTP_INFO);
  return 1;
}

int Device_NTP_Packet(const void* lpInBuffer, uint32_t dwInBufferSize, char* szOutBuffer,
                      uint32_t dwOutBufferSize) {
  // Packing demands the exact record size, whereas Device_NTP_Parse also accepts a larger buffer.
  if (lpInBuffer == nullptr || dwInBufferSize != sizeof(tagCFG_NTP_INFO) || szOutBuffer == nullptr ||
      dwOutBufferSize == 0)
    return 0;
  const auto* r = static_cast<const tagCFG_NTP_INFO*>(lpInBuffer);
  Json::Value v(Json::objectValue);
  v["Enable"] = r->bEnable != 0;
  SetText(v["Address"], r->szAddress, sizeof r->szAddress);
  v["Port"] = r->nPort;
  v["UpdatePeriod"] = r->nUpdatePeriod;
  v["TimeZone"] = r->nTimeZone;
  v["Tolerance"] = r->nTolerance;
  SetText(v["TimeZoneDesc"], r->szTimeZoneDesc, sizeof r->szTimeZoneDesc);
  // With a count of zero or below, "ServerList" is left out altogether instead of being sent as an
  // empty list. A count of 9 is cut to 4, the number of servers the parser handles too.
  if (r->nServerCount > 0) {
    int n = r->nServerCount < 4 ? r->nServerCount : 4;
    Json::Value& list = v["ServerList"];
    for (int i = 0; i < n; ++i) {
      const tagCFG_NTP_SERVER& s = r->stuServers[i];
      Json::Value e(Json::objectValue);
      e["Enable"] = s.bEnable != 0;
      SetText(e["Address"], s.szAddress, sizeof s.szAddress);
      e["Port"] = s.nPort;
      list.append(e);
    }
  }
  return WriteText(v, szOutBuffer, dwOutBufferSize) ? 1 : 0;
}

const tamblix::ConverterEntry kEntries[] = {
    {"AutoMaintain", Device_AutoMaintain_Parse, Device_AutoMaintain_Packet},
    {"Locales", Device_Locales_Parse, Device_Locales_Packet},
    {"NTP", Device_NTP_Parse, Device_NTP_Packet},
};
// Registration happens through this object's constructor, so kEntries has to be defined above it.
const tamblix::ConverterRegistrar kRegistrar(kEntries);

}  // namespace

// Each field is copied when both records hold it whole, at its own offset.
// Thresholds taken from another field order (the daylight-saving points after
// 49 and 53 bytes, the week switch after 44) would copy the 28-byte points at
// 40 and 68 into a record of 49 or 53 bytes, past its end, and the switches
// from the places of other fields.
void SizedCopyLocales(const void* source, void* destination) {
  static const tamblix::SizedLayout kLayout = TAMBLIX_SIZED_LAYOUT(104, kLocalesMembers);
  tamblix::SizedCopy(kLayout, source, destination);
}
