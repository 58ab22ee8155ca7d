// "AlarmServer", "PSTNAlarmServer", "AlarmOut", "ExAlarmOut", "AlarmKeyboard",
// "ExAlarmBox" and "AnalogAlarm": the receivers, outputs, bus devices and
// analog inputs of an alarm host.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "Utils/JsonString.h"
#include "convert/ConverterRegistry.h"
#include "convert/alarm/AlarmTables.h"
#include "convert/alarm/HostRecords.h"
#include "convert/alarm/FamilyFrame.h"
#include "convert/frame/RecordFrame.h"
#include "convert/keys/EnumTextArrays.h"
#include "protocol/EnumText.h"
#include "protocol/LenientJson.h"

using namespace tamblix;
using namespace tamblix::family;
using frame::AsInt;
using frame::AsReal;
using frame::AsTruth;
using frame::AsUInt;
using frame::Has;

namespace {


// ---- alarm receivers ----

const char* const kRules[] = {"",          "None",     "RegularTel", "SplitTel", "DoubleTel", "RegularIP",
                              "SplitIP",   "DoubleIP", "DoubleMix",  "IPToTel",  "TelToIP"};

}  // namespace

// Fills the main receiver as well as the backups. Members that the JSON lacks leave their fields
// alone, so the caller's record supplies the defaults.
void ParseAlarmServerEntry(const Json::Value& e, tagCFG_ALARMSERVER_ENTRY* s) {
  if (Has(e, "Enable")) s->bEnable = Truth(JsonMember(e, "Enable"));
  TextIfPresent(e, "Protocol", s->szProtocol);
  TextIfPresent(e, "Connection", s->szConnection);
  TextIfPresent(e, "Address", s->szAddress);
  TextIfPresent(e, "UserName", s->szUserName);
  TextIfPresent(e, "Password", s->szPassword);
  if (Has(e, "Port")) s->nPort = AsInt(JsonMember(e, "Port"));
  if (Has(e, "ReportWeekDay")) s->nReportWeekDay = AsInt(JsonMember(e, "ReportWeekDay"));
  if (Has(e, "ReportTime")) {
    // Zeroed so that sscanf sees a terminated text even if nothing is copied; "23:59:59" needs 9
    // of the 16 bytes.
    char text[16] = {};
    ReadText(JsonMember(e, "ReportTime"), text);
    // sscanf stores as far as the text matches: "08:30" sets hour 8 and minute 30 and leaves the
    // second as it was. %d reads decimal, so the leading zero does not turn 08 into an octal
    // number.
    std::sscanf(text, "%02d:%02d:%02d", &s->nHour, &s->nMinute, &s->nSecond);
  }
  if (Has(e, "MaxBufferSize")) {
    // The mark records that the member was sent, which lets the pack side tell a sent 0 from a
    // missing value.
    s->abMaxBufferSize = 1;
    s->nMaxBufferSize = AsUInt(JsonMember(e, "MaxBufferSize"));
  }
}

// Counterpart of ParseAlarmServerEntry. It writes into the object it is given, so the main
// receiver's members can share that object with the lists added later by Alarm_AlarmServer_Packet.
void PackAlarmServerEntry(const tagCFG_ALARMSERVER_ENTRY* s, Json::Value& e) {
  e["Enable"] = s->bEnable != 0;
  Text(e["Protocol"], s->szProtocol);
  Text(e["Connection"], s->szConnection);
  Text(e["Address"], s->szAddress);
  e["Port"] = s->nPort;
  Text(e["UserName"], s->szUserName);
  Text(e["Password"], s->szPassword);
  e["ReportWeekDay"] = s->nReportWeekDay;
  char time[16];
  // Pads to two digits, so 8, 5 and 0 give "08:05:00". snprintf cuts oversized numbers to the
  // buffer and still terminates the text.
  std::snprintf(time, sizeof time, "%02d:%02d:%02d", s->nHour, s->nMinute, s->nSecond);
  e["ReportTime"] = time;
  // Written only under its mark, so a value that was never set does not reach the device as 0.
  if (s->abMaxBufferSize) e["MaxBufferSize"] = s->nMaxBufferSize;
}

void ParsePstnServerEntry(const Json::Value& e, tagCFG_PSTNALARMSERVER_ENTRY* s) {
  TextIfPresent(e, "Name", s->szName);
  TextIfPresent(e, "Number", s->szNumber);
  TextIfPresent(e, "Account", s->szAccount);
  // Compared without regard to case, so "cid" also gives 1; another text gives 0. A missing member
  // keeps the former value.
  if (Has(e, "Protocol")) s->emProtocol = EqualNoCase(frame::AsText(JsonMember(e, "Protocol")), "CID") ? 1 : 0;
  if (Has(e, "Mode")) {
    const std::string mode = frame::AsText(JsonMember(e, "Mode"));
    // Two modes are known, 1 and 2; an unknown text becomes 0 and its wording is not kept, so
    // packing it again writes an empty text.
    s->emMode = EqualNoCase(mode, "DTMF 5/S") ? 1 : EqualNoCase(mode, "DTMF 10/S") ? 2 : 0;
  }
  if (Has(e, "TryCount")) s->nTryCount = AsInt(JsonMember(e, "TryCount"));
  if (Has(e, "Delay")) s->nDelay = AsInt(JsonMember(e, "Delay"));
}

void PackPstnServerEntry(const tagCFG_PSTNALARMSERVER_ENTRY* s, Json::Value& e) {
  Text(e["Name"], s->szName);
  Text(e["Number"], s->szNumber);
  // Value 0 is written as an empty text, which the parser reads back as 0, so the pair agrees in
  // both directions.
  e["Protocol"] = s->emProtocol == 1 ? "CID" : "";
  e["Mode"] = s->emMode == 1 ? "DTMF 5/S" : s->emMode == 2 ? "DTMF 10/S" : "";
  e["TryCount"] = s->nTryCount;
  e["Delay"] = s->nDelay;
  Text(e["Account"], s->szAccount);
}

int Alarm_AlarmServer_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  // The callback's result decides whether the table counts as read; this one returns true for a
  // null table too, which then leaves the record's receivers unchanged.
  return rec::ParseTableRecord<tagCFG_ALARMSERVER_INFO>(in, out, outSize, retLen, [](const Json::Value& t, auto& r) {
    if (!t.isNull()) {
      // The table itself is the main receiver's entry; the backups and the multi-server list are
      // members of the same object.
      ParseAlarmServerEntry(t, &r.stuMainServer);
      const Json::Value& backups = JsonMember(t, "BackupAlarmServers");
      if (backups.isArray()) {
        // The count is the number read, whatever the caller's record held.
        r.nBackupAlarmServerNum = static_cast<int32_t>(std::min(8u, backups.size()));
        // The entries merge into the backup slots, so a member missing from a backup keeps what
        // that slot held before.
        for (int32_t i = 0; i < r.nBackupAlarmServerNum; ++i)
          ParseAlarmServerEntry(backups[i], &r.stuBackupAlarmServer[i]);
      }
      const Json::Value& multi = JsonMember(t, "MultiServer");
      if (multi.isArray()) {
        // The list has three slots; a fourth entry in the reply is dropped.
        r.nMultiServerNum = static_cast<int32_t>(std::min(3u, multi.size()));
        for (int32_t i = 0; i < r.nMultiServerNum; ++i) {
          tagCFG_MULTISERVER_ENTRY& m = r.stuMultiServer[i];
          // Address and port are read without a presence test, unlike the receiver entries above,
          // where a missing member skips the read.
          ReadText(JsonMember(multi[i], "Address"), m.szAddress);
          m.nPort = AsUInt(JsonMember(multi[i], "Port"));
          if (Has(multi[i], "MaxBufferSize")) {
            m.abMaxBufferSize = 1;
            m.nMaxBufferSize = AsUInt(JsonMember(multi[i], "MaxBufferSize"));
          }
        }
      }
    }
    return true;
  });
}

int Alarm_AlarmServer_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return rec::PackRecords(in, inSize, out, outSize, FirstRecord(sizeof(tagCFG_ALARMSERVER_INFO)), [](const void* record, Json::Value& e) {
    const auto& r = *static_cast<const tagCFG_ALARMSERVER_INFO*>(record);
    // Must write into e itself and not into a member, because the parser looks for the main
    // receiver at the top level of the table.
    PackAlarmServerEntry(&r.stuMainServer, e);
    const uint32_t backups = ClampCount(r.nBackupAlarmServerNum, 8);
    // A count of 0 leaves "BackupAlarmServers" out, which the parser takes as no change and not as
    // an empty list.
    for (uint32_t i = 0; i < backups; ++i) PackAlarmServerEntry(&r.stuBackupAlarmServer[i], e["BackupAlarmServers"][i]);
    // A count outside 0..3 is taken as 3: both -1 and 7 write the three slots, while 0 leaves the
    // member out.
    const uint32_t multi = (r.nMultiServerNum < 0 || r.nMultiServerNum > 3) ? 3 : r.nMultiServerNum;
    for (uint32_t i = 0; i < multi; ++i) {
      const tagCFG_MULTISERVER_ENTRY& m = r.stuMultiServer[i];
      Json::Value& me = e["MultiServer"][i];
      Text(me["Address"], m.szAddress);
      me["Port"] = m.nPort;
      if (m.abMaxBufferSize) me["MaxBufferSize"] = m.nMaxBufferSize;
    }
  });
}

int Alarm_PSTNAlarmServer_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return rec::ParseTableRecord<tagCFG_PSTNALARMSERVER_INFO>(
      in, out, outSize, retLen, [](const Json::Value& t, auto& r) {
        // Unlike the "AlarmServer" callback, a null table is reported as a failure here.
        if (t.isNull()) return false;
        r.bEnable = Truth(JsonMember(t, "Enable"));
        const Json::Value& servers = JsonMember(t, "Servers");
        // The receiver list is required. bEnable has already been assigned at this point, so a
        // failed call may have changed r.
        if (!servers.isArray()) return false;
        r.nServerCount = static_cast<int32_t>(std::min(8u, servers.size()));
        for (int32_t i = 0; i < r.nServerCount; ++i) ParsePstnServerEntry(servers[i], &r.stuServer[i]);
        // The stored rule is the position in kRules, where the empty text takes 0, "None" 1 and
        // "RegularTel" 2. Reordering that table would change the meaning of records that callers
        // hold.
        r.emRule = EnumIndexFromJson(JsonMember(t, "Rule"), kRules, true);
        return true;
      });
}

int Alarm_PSTNAlarmServer_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return rec::PackRecords(in, inSize, out, outSize, FirstRecord(sizeof(tagCFG_PSTNALARMSERVER_INFO)), [](const void* record, Json::Value& e) {
    const auto& r = *static_cast<const tagCFG_PSTNALARMSERVER_INFO*>(record);
    e["Enable"] = r.bEnable != 0;
    const uint32_t n = ClampCount(r.nServerCount, 8);
    for (uint32_t i = 0; i < n; ++i) PackPstnServerEntry(&r.stuServer[i], e["Servers"][i]);
    // Uses the same table and flag as the parser, so an index read there is written back with the
    // same name.
    e["Rule"] = EnumTextFromIndex(r.emRule, kRules, true);
  });
}

// ---- alarm outputs ----

namespace {

// Position is the record value: 1 for "Low", 2 for "High". The empty first row keeps 0 free for no
// polarity.
const char* const kPoles[] = {"", "Low", "High"};

// Assigns the fields whether or not the JSON has the members, so nothing from the caller's record
// survives, in contrast to FillExAlarmOut.
void FillAlarmOut(const Json::Value& e, void* record, const Json::Value&, int) {
  auto& r = *static_cast<tagCFG_ALARMOUT_INFO*>(record);
  ReadText(JsonMember(e, "Name"), r.szChnName);
  ReadText(JsonMember(e, "Type"), r.szOutputType);
  r.nOutputMode = AsInt(JsonMember(e, "Mode"));
  r.nPulseDelay = AsInt(JsonMember(e, "PulseDelay"));
  // -1 stands for a missing member, because 0 is a possible slot number. Level1 and Level2 are
  // treated alike.
  r.nSlot = Has(e, "Slot") ? AsInt(JsonMember(e, "Slot")) : -1;
  r.nLevel1 = Has(e, "Level1") ? AsInt(JsonMember(e, "Level1")) : -1;
  // Level2 has a mark besides its -1, and WriteAlarmOut goes by the mark.
  r.abLevel2 = Has(e, "Level2");
  r.nLevel2 = r.abLevel2 ? AsInt(JsonMember(e, "Level2")) : -1;
  r.emPole = EnumIndexFromJson(JsonMember(e, "Pole"), kPoles, true);
}

void WriteAlarmOut(const void* record, Json::Value& e) {
  const auto& r = *static_cast<const tagCFG_ALARMOUT_INFO*>(record);
  Text(e["Name"], r.szChnName);
  Text(e["Type"], r.szOutputType);
  e["Mode"] = r.nOutputMode;
  e["PulseDelay"] = r.nPulseDelay;
  // Slot and Level1 have no mark, so a -1 from the parser is written out as -1, whereas Level2 is
  // left out.
  e["Slot"] = r.nSlot;
  e["Level1"] = r.nLevel1;
  if (r.abLevel2) e["Level2"] = r.nLevel2;
  e["Pole"] = EnumTextFromIndex(r.emPole, kPoles, true);
}

void FillExAlarmOut(const Json::Value& e, void* record, const Json::Value&, int) {
  auto& r = *static_cast<tagCFG_EXALARMOUT_INFO*>(record);
  // Only members that are present change the record; Alarm_ExAlarmOut_Parse also calls this
  // directly on the caller's buffer.
  TextIfPresent(e, "Name", r.szChnName);
  if (Has(e, "Mode")) r.nOutputMode = AsInt(JsonMember(e, "Mode"));
}

void WriteExAlarmOut(const void* record, Json::Value& e) {
  const auto& r = *static_cast<const tagCFG_EXALARMOUT_INFO*>(record);
  Text(e["Name"], r.szChnName);
  e["Mode"] = r.nOutputMode;
}

// ---- keyboards and extension boxes ----

const int32_t kBaudRates[] = {300, 600, 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
// The record keeps positions in these tables, not the numbers: 9600 baud is stored as 5 and 8 data
// bits as 3. New values belong at the end, and the limits in WriteSerialDevice must grow with
// them.
const int32_t kDataBits[] = {5, 6, 7, 8};
// Both text tables are reached through a bare pointer, so this constant is the only bound of the
// search; neither table may have fewer rows.
constexpr int kSerialTexts = 3;  // parity and stop-bit rows used here

template <size_t N>
int IndexOfInt(int32_t v, const int32_t (&table)[N]) {
  for (size_t i = 0; i < N; ++i)
    if (table[i] == v) return static_cast<int>(i);
  return -1;
}
// Compares exactly, case included, and returns -1 when none of the rows matches.
int IndexOfText(const Json::Value& v, const std::string* table) {
  const std::string text = frame::AsText(v);
  for (int i = 0; i < kSerialTexts; ++i)
    if (table[i] == text) return i;
  return -1;
}

// Takes the four serial settings by position: baud rate, data bits, parity, stop bits. For
// example, 9600 and 8 in the first two places store 5 and 3.
void ReadAttribute(const Json::Value& a, tagCFG_ALARMKEYBOARD_INFO& r) {
  if (a.isNull()) return;
  int i = IndexOfInt(AsInt(frame::Item(a, 0)), kBaudRates);
  // The test keeps a failed search from being stored: -1 cast to a byte would be 255. An unknown
  // value leaves the former setting in place.
  if (i >= 0) r.byBaudRate = static_cast<uint8_t>(i);
  i = IndexOfInt(AsInt(frame::Item(a, 1)), kDataBits);
  if (i >= 0) r.byDataBit = static_cast<uint8_t>(i);
  i = IndexOfText(frame::Item(a, 2), ParityNames);
  if (i >= 0) r.byParity = static_cast<uint8_t>(i);
  i = IndexOfText(frame::Item(a, 3), StopBitNames);
  if (i >= 0) r.byStopBit = static_cast<uint8_t>(i);
}

void FillKeyboard(const Json::Value& e, void* record, const Json::Value&, int) {
  auto& r = *static_cast<tagCFG_ALARMKEYBOARD_INFO*>(record);
  // A keyboard's members are assigned even if missing; only the serial attributes keep old values
  // when they are absent or unknown.
  r.bEnable = Truth(JsonMember(e, "Enable"));
  ReadText(JsonMember(e, "ProtocolName"), r.szProtocolName);
  r.nPort = AsInt(JsonMember(e, "Port"));
  r.nAddress = AsInt(JsonMember(e, "Address"));
  ReadAttribute(JsonMember(e, "Attribute"), r);
}

void FillBox(const Json::Value& e, void* record, const Json::Value&, int) {
  auto& r = *static_cast<tagCFG_EXALARMBOX_INFO*>(record);
  // The extension box is read like the keyboard but merges, so members missing from the reply keep
  // the caller's values.
  if (Has(e, "Enable")) r.bEnable = Truth(JsonMember(e, "Enable"));
  TextIfPresent(e, "ProtocolName", r.szProtocolName);
  if (Has(e, "Port")) r.nPort = AsInt(JsonMember(e, "Port"));
  if (Has(e, "Address")) r.nAddress = AsInt(JsonMember(e, "Address"));
  ReadAttribute(JsonMember(e, "Attribute"), r);
}

// Serves keyboards and extension boxes alike. The record arrives as a void pointer and is read as
// a keyboard, so the box record must keep the same layout.
void WriteSerialDevice(const void* record, Json::Value& e) {
  const auto& r = *static_cast<const tagCFG_ALARMKEYBOARD_INFO*>(record);
  e["Enable"] = r.bEnable != 0;
  Text(e["ProtocolName"], r.szProtocolName);
  e["Port"] = r.nPort;
  e["Address"] = r.nAddress;
  Json::Value& a = e["Attribute"];
  // The bounds 10 and 4 are the lengths of the two number tables. A byte out of range is skipped
  // but its place is kept: if only the baud rate is invalid, element 0 is null and the data bits
  // still stand at index 1.
  if (r.byBaudRate < 10) a[0] = kBaudRates[r.byBaudRate];
  if (r.byDataBit < 4) a[1] = kDataBits[r.byDataBit];
  if (r.byParity < kSerialTexts) a[2] = ParityNames[r.byParity];
  if (r.byStopBit < kSerialTexts) a[3] = StopBitNames[r.byStopBit];
}

// A reply that is not JSON, or is refused, fails: it used to be reported as
// a success that filled nothing.
rec::RecordParse SerialParse() {
  rec::RecordParse p;
  // Alarm_ExAlarmBox_Parse uses this size as well, which again relies on both records being
  // equally large.
  p.size = sizeof(tagCFG_ALARMKEYBOARD_INFO);
  p.nonEmptyText = true;
  p.nullTable = rec::NullTable::KeepRetLen;
  p.otherTypesSucceed = true;
  return p;
}

// ---- analog inputs ----

void FillAnalog(const Json::Value& e, void* record, const Json::Value&, int) {
  auto& r = *static_cast<tagCFG_ANALOGALARM_INFO*>(record);
  if (Has(e, "Enable")) r.bEnable = Truth(JsonMember(e, "Enable"));
  TextIfPresent(e, "Name", r.szChnName);
  if (Has(e, "UpperLimit")) r.fUpperLimit = tamblix::LenientFloat(JsonMember(e, "UpperLimit"));
  if (Has(e, "LowerLimit")) r.fLowerLimit = tamblix::LenientFloat(JsonMember(e, "LowerLimit"));
  if (Has(e, "Compensation")) r.fCompensation = tamblix::LenientFloat(JsonMember(e, "Compensation"));
  if (Has(e, "Sensitivity")) r.nSensitivity = AsInt(JsonMember(e, "Sensitivity"));
  const Json::Value& limits = JsonMember(e, "AlarmLimit");
  if (limits.isArray()) {
    // The first four limits are always assigned, through Item since the array may be shorter.
    // fAlarmLimits below takes only the entries that exist.
    for (unsigned i = 0; i < 4; ++i) r.fFirstAlarmLimits[i] = tamblix::LenientFloat(frame::Item(limits, i));
    // With ten limits sent, eight are kept and the count is 8. "Mode" is masked by this count, so
    // the limits have to be read before it.
    r.nAlarmLimitCount = static_cast<int32_t>(std::min(8u, limits.size()));
    for (int32_t i = 0; i < r.nAlarmLimitCount; ++i) r.fAlarmLimits[i] = tamblix::LenientFloat(limits[i]);
  }
  if (Has(e, "Mode")) {
    // Bit i of "Mode" is the mask's bit i, for the limits in use.
    const uint32_t n = ClampCount(r.nAlarmLimitCount, 8);
    // Three limits give the mask 7, so a mode of 13 is stored as 5; eight give 255, which just
    // fits the byte, and none give 0. If "AlarmLimit" is absent, the count already in the record
    // applies.
    r.byMode = static_cast<uint8_t>(AsUInt(JsonMember(e, "Mode")) & ((1u << n) - 1u));
  }
  if (Has(e, "SenseMethod")) {
    const Json::Value& v = JsonMember(e, "SenseMethod");
    // The type is tested first because asCString fails on a value that is not a string; such a
    // value is stored as -1.
    r.emSense = v.isString() ? SensorTypeFromName(v.asCString()) : -1;
  }
  TextIfPresent(e, "Type", r.szSensorType);
  // Slot and the levels are reset to -1 when missing, although most other members here keep their
  // old value.
  r.nSlot = Has(e, "Slot") ? AsInt(JsonMember(e, "Slot")) : -1;
  r.nLevel1 = Has(e, "Level1") ? AsInt(JsonMember(e, "Level1")) : -1;
  r.abLevel2 = Has(e, "Level2");
  r.nLevel2 = r.abLevel2 ? AsInt(JsonMember(e, "Level2")) : -1;
  if (Has(e, "NotifyInterval")) r.nNotifyInterval = AsInt(JsonMember(e, "NotifyInterval"));
  if (Has(e, "AlarmInterval")) r.nAlarmInterval = AsInt(JsonMember(e, "AlarmInterval"));
  // Called without a presence test, so a missing "EventHandler" is passed on as a null value.
  ParseEventHandlerWithSections(JsonMember(e, "EventHandler"), &r.stuEventHandler);
}

void WriteAnalog(const void* record, Json::Value& e) {
  const auto& r = *static_cast<const tagCFG_ANALOGALARM_INFO*>(record);
  e["Enable"] = r.bEnable != 0;
  Text(e["Name"], r.szChnName);
  e["UpperLimit"] = r.fUpperLimit;
  e["LowerLimit"] = r.fLowerLimit;
  e["Sensitivity"] = r.nSensitivity;
  e["Compensation"] = r.fCompensation;
  const uint32_t n = ClampCount(r.nAlarmLimitCount, 8);
  Json::Value& limits = e["AlarmLimit"];
  // Without limits the member is written as an empty array, which FillAnalog reads as a count of
  // 0; left out, it would keep the old count.
  limits = Json::Value(Json::arrayValue);
  // Only fAlarmLimits is written. A caller who edits fFirstAlarmLimits alone sees no change in the
  // JSON.
  for (uint32_t i = 0; i < n; ++i) limits.append(r.fAlarmLimits[i]);
  // Applies the parser's mask again, since the caller may have lowered the count: mode 7 with two
  // limits is written as 3.
  e["Mode"] = static_cast<uint32_t>(r.byMode) & ((1u << n) - 1u);
  char sense[32] = {};
  // The member is added only if the sensor type has a name, so an unknown type is left out and not
  // sent as an empty text.
  if (SensorTypeName(r.emSense, sense, sizeof sense)) e["SenseMethod"] = sense;
  Text(e["Type"], r.szSensorType);
  e["Slot"] = r.nSlot;
  e["Level1"] = r.nLevel1;
  if (r.abLevel2) e["Level2"] = r.nLevel2;
  e["NotifyInterval"] = r.nNotifyInterval;
  e["AlarmInterval"] = r.nAlarmInterval;
  PackEventHandlerWithSections(&r.stuEventHandler, e["EventHandler"]);
}

// Shared pack options for the outputs, the keyboards and the analog inputs. Only "AnalogAlarm"
// asks for objectWhenOne.
rec::RecordPack Records(uint32_t size, bool objectWhenOne) {
  rec::RecordPack p;
  p.size = size;
  p.inputChecked = true;
  p.objectWhenOne = objectWhenOne;
  return p;
}

}  // namespace

int Alarm_AlarmOut_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  rec::RecordParse p;
  p.size = sizeof(tagCFG_ALARMOUT_INFO);
  p.nonEmptyText = true;
  // A null table is an error for this configuration, unlike the keyboard and analog parsers, which
  // choose KeepRetLen.
  p.nullTable = rec::NullTable::Fails;
  return rec::ParseRecords(in, out, outSize, retLen, p, FillAlarmOut);
}
int Alarm_AlarmOut_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return rec::PackRecords(in, inSize, out, outSize, Records(sizeof(tagCFG_ALARMOUT_INFO), false), WriteAlarmOut);
}
int Alarm_ExAlarmOut_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  rec::RecordParse p;
  p.size = sizeof(tagCFG_EXALARMOUT_INFO);
  p.nonEmptyText = true;
  Json::Value root;
  // Comes before the table is looked at, because the branch below writes into out directly and
  // does not pass through ParseRecords.
  if (!rec::ReadRecordReply(in, out, outSize, p.size, root)) return 0;
  const Json::Value& table = frame::Params(root, "table");
  // Arrays and null go to the common framing, which receives the original text and not the root
  // parsed here.
  if (table.isArray() || table.isNull()) return rec::ParseRecords(in, out, outSize, retLen, p, FillExAlarmOut);
  // The cast inside expects out to hold a whole record. The index -1 says there is no channel;
  // FillExAlarmOut ignores that argument.
  FillExAlarmOut(table, out, root, -1);  // any other table is read as one object
  // The length is optional for the caller; one object always means one record.
  if (retLen) *retLen = sizeof(tagCFG_EXALARMOUT_INFO);
  return 1;
}
int Alarm_ExAlarmOut_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return rec::PackRecords(in, inSize, out, outSize, Records(sizeof(tagCFG_EXALARMOUT_INFO), false), WriteExAlarmOut);
}

// Differs from the box parser only in the fill function, which here overwrites missing members
// where FillBox keeps them.
int Alarm_AlarmKeyboard_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return rec::ParseRecords(in, out, outSize, retLen, SerialParse(), FillKeyboard);
}
int Alarm_AlarmKeyboard_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  return rec::PackRecords(in, inSize, out, outSize, Records(sizeof(tagCFG_ALARMKEYBOARD_INFO), false),
                          WriteSerialDevice);
}
int Alarm_ExAlarmBox_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return rec::ParseRecords(in, out, outSize, retLen, SerialParse(), FillBox);
}
int Alarm_ExAlarmBox_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  // Always an array, also for one box.
  if (in == nullptr || inSize < sizeof(tagCFG_EXALARMBOX_INFO) || out == nullptr || outSize == 0) return 0;
  // Clears the whole buffer first, so a call that fails later leaves an empty text and not old
  // content.
  std::memset(out, 0, outSize);
  Json::Value root(Json::arrayValue);
  const auto* boxes = static_cast<const tagCFG_EXALARMBOX_INFO*>(in);
  // Integer division counts whole records only: a buffer of two and a half boxes writes two. The
  // size check above ensures at least one.
  for (uint32_t i = 0; i < inSize / sizeof(tagCFG_EXALARMBOX_INFO); ++i) WriteSerialDevice(&boxes[i], root[i]);
  return rec::WriteReply(root, out, outSize, false, false) ? 1 : 0;
}

int Alarm_AnalogAlarm_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  rec::RecordParse p;
  p.size = sizeof(tagCFG_ANALOGALARM_INFO);
  p.nonEmptyText = true;
  // A missing table is treated differently from "AlarmOut" here, so the two option blocks are not
  // interchangeable.
  p.nullTable = rec::NullTable::KeepRetLen;
  return rec::ParseRecords(in, out, outSize, retLen, p, FillAnalog);
}
int Alarm_AnalogAlarm_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  // The true asks for objectWhenOne, which the other packers in this group leave off.
  return rec::PackRecords(in, inSize, out, outSize, Records(sizeof(tagCFG_ANALOGALARM_INFO), true), WriteAnalog);
}

namespace {
// Each row must pair a parser and a packer that agree on one record type, because the void
// pointers in their signatures hide a mix-up from the compiler.
const ConverterEntry kEntries[] = {
    {"AlarmServer", Alarm_AlarmServer_Parse, Alarm_AlarmServer_Packet},
    {"PSTNAlarmServer", Alarm_PSTNAlarmServer_Parse, Alarm_PSTNAlarmServer_Packet},
    {"AlarmOut", Alarm_AlarmOut_Parse, Alarm_AlarmOut_Packet},
    {"ExAlarmOut", Alarm_ExAlarmOut_Parse, Alarm_ExAlarmOut_Packet},
    {"AlarmKeyboard", Alarm_AlarmKeyboard_Parse, Alarm_AlarmKeyboard_Packet},
    {"ExAlarmBox", Alarm_ExAlarmBox_Parse, Alarm_ExAlarmBox_Packet},
    {"AnalogAlarm", Alarm_AnalogAlarm_Parse, Alarm_AnalogAlarm_Packet},
};
// Hands the table over during static initialisation, so the object is needed although nothing
// refers to it by name.
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
