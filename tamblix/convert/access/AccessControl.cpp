// "AccessControl": one door of an access controller or door station.
#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>

#include "Utils/JsonString.h"
#include "convert/ConverterRegistry.h"
#include "convert/access/AccessRecords.h"
#include "convert/frame/RecordFrame.h"
#include "convert/keys/EnumTextArrays.h"
#include "protocol/EnumText.h"
#include "protocol/LenientJson.h"

using namespace tamblix;
using frame::AsInt;
using frame::AsTruth;
using frame::AsUInt;
using frame::Has;

namespace {

const char* const kModes[] = {"HandProtected", "SafeRoom", "Other"};

// Open methods travel as 0..44 and sit in the record one up, 0 meaning none.
int32_t MethodCode(const Json::Value& v) {
  int32_t m = AsInt(v);
  return (m >= 0 && m <= 44) ? m + 1 : 0;
}

// A marked scalar: absent or null clears the mark and keeps the value.
void Marked(const Json::Value& e, const char* key, uint8_t& mark, int32_t& field, bool truth) {
  const Json::Value& v = JsonMember(e, key);
  mark = !v.isNull();
  if (mark) field = truth ? (AsTruth(v) ? 1 : 0) : AsInt(v);
}

void ReadSection(const Json::Value& s, tagCFG_ACCESS_TIMESECTION& t) {
  const Json::Value& ts = JsonMember(s, "TimeSection");
  if (!ts.isNull()) {
    char text[128] = {};
    GetJsonString(ts, text, sizeof text, true);
    std::sscanf(text, "%02d:%02d:%02d-%02d:%02d:%02d", &t.nBeginHour, &t.nBeginMin, &t.nBeginSec, &t.nEndHour,
                &t.nEndMin, &t.nEndSec);
  }
  const Json::Value& m = JsonMember(s, "Method");
  if (!m.isNull()) t.nMethod = MethodCode(m);
}

void FillDoor(const Json::Value& e, tagCFG_ACCESS_EVENT_INFO& r) {
  GetJsonString(JsonMember(e, "Name"), r.szName, sizeof r.szName, true);
  if (Has(e, "SnapshotEnable")) r.bSnapshotEnable = AsTruth(JsonMember(e, "SnapshotEnable")) ? 1 : 0;
  if (Has(e, "State")) r.emState = EnumIndexFromJsonStr(JsonMember(e, "State"), DoorStateNames, false);
  if (Has(e, "Mode")) r.emMode = IndexOfNoCase(frame::AsText(JsonMember(e, "Mode")), kModes);
  if (Has(e, "EnableMode")) r.nEnableMode = AsUInt(JsonMember(e, "EnableMode"));

  r.abMethod = Has(e, "Method");
  if (r.abMethod) r.emDoorOpenMethod = MethodCode(JsonMember(e, "Method"));
  Marked(e, "UnlockHoldInterval", r.abUnlockHoldInterval, r.nUnlockHoldInterval, false);
  Marked(e, "CloseTimeout", r.abCloseTimeout, r.nCloseTimeout, false);
  Marked(e, "OpenAlwaysTime", r.abOpenAlwaysTime, r.nOpenAlwaysTimeIndex, false);
  Marked(e, "CloseAlwaysTime", r.abCloseAlwaysTime, r.nCloseAlwaysTimeIndex, false);
  Marked(e, "HolidayTime", r.abHolidayTime, r.nHolidayTimeIndex, false);
  Marked(e, "BreakInAlarmEnable", r.abBreakInAlarmEnable, r.bBreakInAlarmEnable, true);
  Marked(e, "RepeatEnterAlarm", r.abRepeatEnterAlarm, r.bRepeatEnterAlarm, true);
  Marked(e, "DoorNotClosedAlarmEnable", r.abDoorNotClosedAlarmEnable, r.bDoorNotClosedAlarmEnable, true);
  Marked(e, "DuressAlarmEnable", r.abDuressAlarmEnable, r.bDuressAlarmEnable, true);

  const Json::Value& week = JsonMember(e, "TimeSchedule");
  r.abTimeSchedule = week.isArray();
  if (week.isArray()) {
    for (unsigned d = 0; d < week.size() && d < 7; ++d) {
      const Json::Value& day = week[d];
      if (!day.isArray()) continue;
      for (unsigned s = 0; s < day.size() && s < 4; ++s)
        if (day[s].isObject()) ReadSection(day[s], r.stuDoorTimeSection[d][s]);
    }
  }
  Marked(e, "SensorEnable", r.abSensorEnable, r.bSensorEnable, true);

  const Json::Value& first = JsonMember(e, "FirstEnter");
  r.abFirstEnter = !first.isNull();
  if (r.abFirstEnter) {
    r.bFirstEnterEnable = AsTruth(JsonMember(first, "Enable")) ? 1 : 0;
    const Json::Value& status = JsonMember(first, "Status");
    if (!status.isNull()) {
      const std::string s = frame::AsText(status);
      if (s == "KeepOpen") r.emFirstEnterStatus = 1;
      else if (s == "Normal") r.emFirstEnterStatus = 2;
    }
    r.nFirstEnterTimeIndex = AsInt(JsonMember(first, "Time"));
  }
  Marked(e, "RemoteCheck", r.abRemoteCheck, r.bRemoteCheck, true);

  const Json::Value& detail = JsonMember(e, "RemoteDetail");
  r.abRemoteDetail = !detail.isNull();
  if (r.abRemoteDetail) {
    r.nRemoteTimeOut = AsInt(JsonMember(detail, "TimeOut"));
    char text[128] = {};
    GetJsonString(JsonMember(detail, "TimeOutDoorStatus"), text, sizeof text, true);
    r.bRemoteTimeOutDoorOpen = strcasecmp(text, "Open") == 0 ? 1 : 0;
  }
  const Json::Value& handicap = JsonMember(e, "Handicap");
  r.abHandicap = !handicap.isNull();
  if (r.abHandicap) {
    r.nHandicapCloseTimeout = AsInt(JsonMember(handicap, "CloseTimeout"));
    r.nHandicapUnlockHoldInterval = AsInt(JsonMember(handicap, "UnlockHoldInterval"));
  }
  Marked(e, "CloseCheckSensor", r.abCloseCheckSensor, r.bCloseCheckSensor, true);
  const Json::Value& autoCheck = JsonMember(e, "AutoRemoteCheck");
  r.abAutoRemoteCheck = !autoCheck.isNull();
  if (r.abAutoRemoteCheck) {
    r.bAutoRemoteCheckEnable = AsTruth(JsonMember(autoCheck, "Enable")) ? 1 : 0;
    r.nAutoRemoteCheckTime = AsInt(JsonMember(autoCheck, "Time"));
  }

  if (Has(e, "LocalControlEnable")) r.bLocalControlEnable = AsTruth(JsonMember(e, "LocalControlEnable")) ? 1 : 0;
  if (Has(e, "RemoteControlEnable")) r.bRemoteControlEnable = AsTruth(JsonMember(e, "RemoteControlEnable")) ? 1 : 0;
  const Json::Value& sensor = JsonMember(e, "SensorDetect");
  if (!sensor.isNull()) {
    r.nSensorDelay = AsInt(JsonMember(sensor, "SensorDelay"));
    r.nHumanStatusSensitivity = AsInt(JsonMember(sensor, "HumanStatusSensitivity"));
    r.nDetectSensitivity = AsInt(JsonMember(sensor, "DetectSensitivity"));
  }
  if (Has(e, "LockTongueEnable")) r.bLockTongueEnable = AsTruth(JsonMember(e, "LockTongueEnable")) ? 1 : 0;
  if (Has(e, "ABLockRoute")) r.nABLockRoute = AsInt(JsonMember(e, "ABLockRoute"));
  if (Has(e, "DoorNotClosedReaderAlarmTime"))
    r.nDoorNotClosedReaderAlarmTime = AsInt(JsonMember(e, "DoorNotClosedReaderAlarmTime"));
  if (JsonMember(e, "Enable").isBool()) r.bEnable = JsonMember(e, "Enable").asBool() ? 1 : 0;
  if (JsonMember(e, "SN").isString()) GetJsonString(JsonMember(e, "SN"), r.szSN, sizeof r.szSN, true);

  r.nCloseDuration = AsInt(JsonMember(e, "CloseDuration"));
  r.nUnlockReloadInterval = AsInt(JsonMember(e, "UnlockReloadInterval"));
  const int protocol = EnumIndexFromJson(JsonMember(e, "AccessProtocol"), AccessProtocolNames, true);
  r.emAccessProtocol = protocol;
  r.emProtocolType = -1;
  if (Has(e, "ProtocolType")) {
    const int32_t t = AsInt(JsonMember(e, "ProtocolType"));
    if (t >= 0 && t <= 3) r.emProtocolType = t;
  }
  const Json::Value& udp = JsonMember(e, "AccessControlUDP");
  if (!udp.isNull()) {
    if (JsonMember(udp, "Address").isString())
      GetJsonString(JsonMember(udp, "Address"), r.szUDPAddress, sizeof r.szUDPAddress, true);
    r.nUDPPort = AsInt(JsonMember(udp, "Port"));
  }
  r.nEntranceLockChannel = AsUInt(JsonMember(e, "EntranceLockChannel"));
  if (JsonMember(e, "SnapshotUpload").isBool()) r.bSnapshotUpload = JsonMember(e, "SnapshotUpload").asBool() ? 1 : 0;
  r.nSnapUploadPos = AsUInt(JsonMember(e, "SnapUploadPos"));
  r.bCustomPasswordEnable = AsTruth(JsonMember(e, "CustomPasswordEnable")) ? 1 : 0;
  r.nRepeatEnterTime = static_cast<int32_t>(AsUInt(JsonMember(e, "RepeatEnterTime")));
  r.nCardNoConvert = static_cast<int32_t>(AsUInt(JsonMember(e, "CardNoConvert")));
  r.bMaliciousAccessControlEnable = AsTruth(JsonMember(e, "MaliciousAccessControlEnable")) ? 1 : 0;
  r.bFakeLockedAlarmEnable = AsTruth(JsonMember(e, "FakeLockedAlarmEnable")) ? 1 : 0;
  const Json::Value& readCard = JsonMember(e, "ReadCardState");
  int64_t state = -1;
  r.emReadCardState = IntegerIn(readCard, 0, 1, &state) ? static_cast<int32_t>(state) : -1;
  r.bHelmetEnable = AsTruth(JsonMember(e, "HelmetEnable")) ? 1 : 0;
}

void Text(Json::Value& target, const char* field, size_t width) { frame::SetText(target, field, width); }

void WriteDoor(const tagCFG_ACCESS_EVENT_INFO& r, Json::Value& e) {
  Text(e["Name"], r.szName, sizeof r.szName);
  e["State"] = EnumTextFromIndexStr(r.emState, DoorStateNames, false);
  e["Mode"] = (r.emMode >= 0 && r.emMode <= 2) ? kModes[r.emMode] : "";
  e["EnableMode"] = static_cast<int32_t>(r.nEnableMode);
  e["SnapshotEnable"] = r.bSnapshotEnable == 1;
  if (r.abMethod) e["Method"] = WrappingAdd(r.emDoorOpenMethod, -1);
  if (r.abUnlockHoldInterval) e["UnlockHoldInterval"] = r.nUnlockHoldInterval;
  if (r.abCloseTimeout) e["CloseTimeout"] = r.nCloseTimeout;
  if (r.abOpenAlwaysTime) e["OpenAlwaysTime"] = r.nOpenAlwaysTimeIndex;
  if (r.abCloseAlwaysTime) e["CloseAlwaysTime"] = r.nCloseAlwaysTimeIndex;
  if (r.abHolidayTime) e["HolidayTime"] = r.nHolidayTimeIndex;
  if (r.abBreakInAlarmEnable) e["BreakInAlarmEnable"] = r.bBreakInAlarmEnable != 0;
  if (r.abRepeatEnterAlarm) e["RepeatEnterAlarm"] = r.bRepeatEnterAlarm != 0;
  if (r.abDoorNotClosedAlarmEnable) e["DoorNotClosedAlarmEnable"] = r.bDoorNotClosedAlarmEnable != 0;
  if (r.abDuressAlarmEnable) e["DuressAlarmEnable"] = r.bDuressAlarmEnable != 0;
  if (r.abTimeSchedule) {
    Json::Value& week = e["TimeSchedule"];
    for (unsigned d = 0; d < 7; ++d)
      for (unsigned s = 0; s < 4; ++s) {
        const tagCFG_ACCESS_TIMESECTION& t = r.stuDoorTimeSection[d][s];
        char text[128];
        std::snprintf(text, sizeof text, "%02d:%02d:%02d-%02d:%02d:%02d", t.nBeginHour, t.nBeginMin, t.nBeginSec,
                      t.nEndHour, t.nEndMin, t.nEndSec);
        week[d][s]["TimeSection"] = text;
        week[d][s]["Method"] = WrappingAdd(t.nMethod, -1);
      }
  }
  if (r.abSensorEnable) e["SensorEnable"] = r.bSensorEnable != 0;
  if (r.abFirstEnter) {
    Json::Value& f = e["FirstEnter"];
    f["Enable"] = r.bFirstEnterEnable != 0;
    if (r.emFirstEnterStatus == 1) f["Status"] = "KeepOpen";
    if (r.emFirstEnterStatus == 2) f["Status"] = "Normal";
    f["Time"] = r.nFirstEnterTimeIndex;
  }
  if (r.abRemoteCheck) e["RemoteCheck"] = r.bRemoteCheck != 0;
  if (r.abRemoteDetail) {
    e["RemoteDetail"]["TimeOut"] = r.nRemoteTimeOut;
    e["RemoteDetail"]["TimeOutDoorStatus"] = r.bRemoteTimeOutDoorOpen == 1 ? "Open" : "Close";
  }
  if (r.abHandicap) {
    e["Handicap"]["UnlockHoldInterval"] = r.nHandicapUnlockHoldInterval;
    e["Handicap"]["CloseTimeout"] = r.nHandicapCloseTimeout;
  }
  if (r.abCloseCheckSensor) e["CloseCheckSensor"] = r.bCloseCheckSensor == 1;
  if (r.abAutoRemoteCheck) {
    e["AutoRemoteCheck"]["Enable"] = r.bAutoRemoteCheckEnable == 1;
    e["AutoRemoteCheck"]["Time"] = r.nAutoRemoteCheckTime;
  }
  e["LocalControlEnable"] = r.bLocalControlEnable != 0;
  e["RemoteControlEnable"] = r.bRemoteControlEnable != 0;
  e["LockTongueEnable"] = r.bLockTongueEnable != 0;
  e["ABLockRoute"] = r.nABLockRoute;
  e["DoorNotClosedReaderAlarmTime"] = r.nDoorNotClosedReaderAlarmTime;
  e["SensorDetect"]["SensorDelay"] = r.nSensorDelay;
  e["SensorDetect"]["HumanStatusSensitivity"] = r.nHumanStatusSensitivity;
  e["SensorDetect"]["DetectSensitivity"] = r.nDetectSensitivity;
  e["Enable"] = r.bEnable != 0;
  Text(e["SN"], r.szSN, sizeof r.szSN);
  e["CloseDuration"] = r.nCloseDuration;
  e["UnlockReloadInterval"] = r.nUnlockReloadInterval;
  e["AccessProtocol"] = EnumTextFromIndex(r.emAccessProtocol, AccessProtocolNames, true);
  if (r.emProtocolType != -1) e["ProtocolType"] = r.emProtocolType;
  Text(e["AccessControlUDP"]["Address"], r.szUDPAddress, sizeof r.szUDPAddress);
  e["AccessControlUDP"]["Port"] = r.nUDPPort;
  e["EntranceLockChannel"] = r.nEntranceLockChannel;
  e["SnapshotUpload"] = r.bSnapshotUpload != 0;
  e["SnapUploadPos"] = r.nSnapUploadPos;
  e["CustomPasswordEnable"] = r.bCustomPasswordEnable != 0;
  e["RepeatEnterTime"] = r.nRepeatEnterTime;
  e["CardNoConvert"] = r.nCardNoConvert;
  e["MaliciousAccessControlEnable"] = r.bMaliciousAccessControlEnable != 0;
  e["FakeLockedAlarmEnable"] = r.bFakeLockedAlarmEnable != 0;
  if (r.emReadCardState == 0 || r.emReadCardState == 1) e["ReadCardState"] = r.emReadCardState;
  e["HelmetEnable"] = r.bHelmetEnable != 0;
}

void FillRecord(const Json::Value& e, void* r, const Json::Value&, int) {
  FillDoor(e, *static_cast<tagCFG_ACCESS_EVENT_INFO*>(r));
}
void WriteRecord(const void* r, Json::Value& e) { WriteDoor(*static_cast<const tagCFG_ACCESS_EVENT_INFO*>(r), e); }

}  // namespace

int Access_AccessControl_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  rec::RecordParse p;
  p.size = sizeof(tagCFG_ACCESS_EVENT_INFO);
  p.nonEmptyText = true;
  p.otherTypesSucceed = true;
  return rec::ParseRecords(in, out, outSize, retLen, p, FillRecord);
}

int Access_AccessControl_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  rec::RecordPack p;
  p.size = sizeof(tagCFG_ACCESS_EVENT_INFO);
  p.anyInput = true;
  p.outputKept = true;
  return rec::PackRecords(in, inSize, out, outSize, p, WriteRecord);
}

namespace {
const ConverterEntry kEntries[] = {
    {"AccessControl", Access_AccessControl_Parse, Access_AccessControl_Packet},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
