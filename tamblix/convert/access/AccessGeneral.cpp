// "AccessControlGeneral": the device-wide settings of an access controller.
#include <algorithm>
#include <cstring>
#include <string>

#include "Utils/JsonString.h"
#include "convert/ConverterRegistry.h"
#include "convert/access/AccessRecords.h"
#include "convert/alarm/FamilyFrame.h"
#include "protocol/EnumText.h"
#include "protocol/LenientJson.h"

using namespace tamblix;
using frame::AsInt;
using frame::AsTruth;
using frame::AsUInt;
using frame::Has;

namespace {

using General = tagCFG_ACCESSCONTROLGENERAL_INFO;

template <size_t N>
void Text(Json::Value& target, const char (&field)[N]) {
  SetJsonStringUtf8(target, std::string(field, strnlen(field, N)).c_str());
}
int32_t Truth(const Json::Value& v) { return AsTruth(v) ? 1 : 0; }

// A JSON integer within [lo, hi], else -1.
int32_t Ranged(const Json::Value& v, int64_t lo, int64_t hi) {
  int64_t n = 0;
  return IntegerIn(v, lo, hi, &n) ? static_cast<int32_t>(n) : -1;
}

struct SoundMember {
  const char* key;
  char (General::*field)[256];
};
const SoundMember kSounds[] = {
    {"OpenDoor", &General::szOpenDoorAudioPath},   {"CloseDoor", &General::szCloseDoorAudioPath},
    {"InUsed", &General::szInUsedAuidoPath},       {"NotInUsed", &General::szNotInUsedAuidoPath},
    {"NotClosed", &General::szNotClosedAuidoPath}, {"Waiting", &General::szWaitingAudioPath},
};

void ReadAsg(const Json::Value& a, General& r) {
  r.emPassMode = Ranged(JsonMember(a, "PassMode"), 0, 8);
  r.emCollisionMode = Ranged(JsonMember(a, "CollisionMode"), 0, 2);
  r.emDirectionAfterPowerOff = Ranged(JsonMember(a, "DirectionAfterPowerOff"), 0, 1);
  r.emWorkMode = Ranged(JsonMember(a, "WorkMode"), 0, 1);
  r.emStartUpMode = Ranged(JsonMember(a, "StartUpMode"), 0, 2);
  r.emGateType = Ranged(JsonMember(a, "GateType"), 0, 22);
  r.emChannelWidth = Ranged(JsonMember(a, "ChannelWidth"), 0, 9);
  r.nOpenDoorSpeed = AsUInt(JsonMember(a, "OpenDoorSpeed"));
  r.nPassTimeOut = AsUInt(JsonMember(a, "PassTimeOut"));
  r.nCloseDelayTime = AsUInt(JsonMember(a, "CloseDelayTime"));
  r.nSecurityLevel = AsUInt(JsonMember(a, "SecurityLevel"));
  r.nVolumeLevel = AsUInt(JsonMember(a, "VolumeLevel"));
  r.bSecondOpenEnable = Truth(JsonMember(a, "SecondOpenEnable"));
  r.bMemoryModeEnable = Truth(JsonMember(a, "MemoryModeEnable"));
  r.bClearPassNum = Truth(JsonMember(a, "ClearPassNum"));
  r.nMasterWingAngleAdjust = AsInt(JsonMember(a, "MasterWingAngleAdjust"));
  r.nSlaveWingAngleAdjust = AsInt(JsonMember(a, "SlaveWingAngleAdjust"));
  if (Has(a, "SecondOpenTimeSec")) r.nSecondOpenTimeSec = AsUInt(JsonMember(a, "SecondOpenTimeSec"));
  if (Has(a, "MemoryModeTimeSec")) r.nMemoryModeTimeSec = AsUInt(JsonMember(a, "MemoryModeTimeSec"));
  if (Has(a, "WorkModeTimeSec")) r.nWorkModeTimeSec = AsUInt(JsonMember(a, "WorkModeTimeSec"));
}

void ReadVoices(const Json::Value& v, General& r) {
  r.nCurrentVoiceID = AsUInt(JsonMember(v, "CurrentVoiceID"));
  const Json::Value& list = JsonMember(v, "VoiceList");
  r.nVoiceCount = static_cast<int32_t>(std::min(16u, frame::Size(list)));
  for (int32_t i = 0; i < r.nVoiceCount; ++i) {
    const Json::Value& e = frame::Item(list, static_cast<unsigned>(i));
    tagCFG_ACCESS_VOICE& out = r.stuVoiceList[i];
    out.nVoiceID = Has(e, "VoiceID") ? AsUInt(JsonMember(e, "VoiceID")) : static_cast<uint32_t>(-1);
    if (Has(e, "AsgSetVoiceDirection"))
      out.emAsgSetVoiceDirection = static_cast<int32_t>(AsUInt(JsonMember(e, "AsgSetVoiceDirection")) + 1);
    GetJsonString(JsonMember(e, "VoiceName"), out.szVoiceName, sizeof out.szVoiceName, true);
    GetJsonString(JsonMember(e, "FileName"), out.szFileName, sizeof out.szFileName, true);
  }
}

void FillGeneral(const Json::Value& t, void* record) {
  General& r = *static_cast<General*>(record);
  const Json::Value& property = JsonMember(t, "AccessProperty");
  r.abAccessProperty = !property.isNull();
  r.emAccessProperty = 0;
  if (r.abAccessProperty) {
    char text[16] = {};
    GetJsonString(property, text, sizeof text, true);
    if (EqualNoCase(text, "bidirect")) r.emAccessProperty = 1;
    if (EqualNoCase(text, "unidirect")) r.emAccessProperty = 2;
  }
  const Json::Value& sound = JsonMember(t, "Sound");
  for (const SoundMember& s : kSounds)
    if (Has(sound, s.key)) GetJsonStringAnsi(JsonMember(sound, s.key), r.*s.field, 256);
  if (Has(t, "UnlockReloadInterval")) r.nUnlockReloadTime = AsInt(JsonMember(t, "UnlockReloadInterval"));
  if (Has(t, "UnlockHoldInterval")) r.nUnlockHoldTime = AsInt(JsonMember(t, "UnlockHoldInterval"));
  r.abProjectPassword = Has(t, "ProjectPassword");
  if (r.abProjectPassword)
    GetJsonString(JsonMember(t, "ProjectPassword"), r.szProjectPassword, sizeof r.szProjectPassword, true);

  const Json::Value& lock = JsonMember(t, "ABLock");
  r.abABLock = !lock.isNull();
  if (r.abABLock) {
    if (Has(lock, "Enable")) r.bABLockEnable = Truth(JsonMember(lock, "Enable"));
    const Json::Value& doors = JsonMember(lock, "Doors");
    if (doors.isArray()) {
      r.nABLockGroups = static_cast<int32_t>(std::min(8u, doors.size()));
      for (int32_t g = 0; g < r.nABLockGroups; ++g) {
        const Json::Value& group = doors[g];
        if (!group.isArray()) continue;
        tagCFG_ABLOCK_GROUP& out = r.stuABLockGroups[g];
        out.nDoor = static_cast<int32_t>(std::min(8u, group.size()));
        for (int32_t d = 0; d < out.nDoor; ++d) out.anDoor[d] = AsInt(group[d]);
      }
    }
  }
  if (Has(t, "DuressEnable")) r.bDuressEnable = Truth(JsonMember(t, "DuressEnable"));
  if (Has(t, "DuressPassword"))
    GetJsonString(JsonMember(t, "DuressPassword"), r.szDuressPassword, sizeof r.szDuressPassword, true);
  r.bCustomPasswordEnable = Truth(JsonMember(t, "CustomPasswordEnable"));
  GetJsonString(JsonMember(t, "CommonPassword"), r.szCommonPassword, sizeof r.szCommonPassword, true);
  r.nPeakTimeSection = AsUInt(JsonMember(t, "PeakTimeSection"));
  r.bPeakState = Truth(JsonMember(t, "PeakState"));
  r.nRemoteAuthTimeOut = Has(t, "RemoteAuthTimeOut") ? AsUInt(JsonMember(t, "RemoteAuthTimeOut")) : 5;
  if (Has(t, "PublicFloor")) {
    const Json::Value& floors = JsonMember(t, "PublicFloor");
    r.nPublicFloorCount = static_cast<int32_t>(std::min(64u, frame::Size(floors)));
    for (int32_t i = 0; i < r.nPublicFloorCount; ++i)
      r.byPublicFloor[i] = static_cast<uint8_t>(AsUInt(frame::Item(floors, static_cast<unsigned>(i))));
  }
  if (Has(t, "AccessControlASG")) ReadAsg(JsonMember(t, "AccessControlASG"), r);
  if (Has(t, "AccessVoice")) ReadVoices(JsonMember(t, "AccessVoice"), r);
  r.emSensorType = Ranged(JsonMember(t, "SensorType"), 0, 1);
}

void WriteGeneral(const void* record, Json::Value& e) {
  const General& r = *static_cast<const General*>(record);
  for (const SoundMember& s : kSounds) Text(e["Sound"][s.key], r.*s.field);
  e["UnlockReloadInterval"] = r.nUnlockReloadTime;
  e["UnlockHoldInterval"] = r.nUnlockHoldTime;
  if (r.abProjectPassword) Text(e["ProjectPassword"], r.szProjectPassword);
  if (r.abAccessProperty && (r.emAccessProperty == 1 || r.emAccessProperty == 2))
    e["AccessProperty"] = r.emAccessProperty == 1 ? "bidirect" : "unidirect";
  if (r.abABLock) {
    Json::Value& lock = e["ABLock"];
    lock["Enable"] = r.bABLockEnable != 0;
    Json::Value& doors = lock["Doors"];
    const uint32_t groups = ClampCount(r.nABLockGroups, 8);
    for (uint32_t g = 0; g < groups; ++g) {
      const tagCFG_ABLOCK_GROUP& group = r.stuABLockGroups[g];
      doors[g] = Json::Value(Json::arrayValue);
      const uint32_t n = ClampCount(group.nDoor, 8);
      for (uint32_t d = 0; d < n; ++d) doors[g].append(group.anDoor[d]);
    }
  }
  e["DuressEnable"] = r.bDuressEnable != 0;
  if (r.bDuressEnable) Text(e["DuressPassword"], r.szDuressPassword);
  e["CustomPasswordEnable"] = r.bCustomPasswordEnable != 0;
  if (!r.bCustomPasswordEnable) Text(e["CommonPassword"], r.szCommonPassword);
  e["PeakTimeSection"] = r.nPeakTimeSection;
  e["PeakState"] = r.bPeakState != 0;
  e["RemoteAuthTimeOut"] = r.nRemoteAuthTimeOut;
  const uint32_t floors = ClampCount(r.nPublicFloorCount, 64);
  for (uint32_t i = 0; i < floors; ++i) e["PublicFloor"][i] = r.byPublicFloor[i];

  Json::Value& a = e["AccessControlASG"];
  a = Json::Value(Json::objectValue);
  if (r.emPassMode >= 0) a["PassMode"] = r.emPassMode;
  a["OpenDoorSpeed"] = r.nOpenDoorSpeed;
  a["PassTimeOut"] = r.nPassTimeOut;
  a["CloseDelayTime"] = r.nCloseDelayTime;
  a["SecurityLevel"] = r.nSecurityLevel;
  a["SecondOpenEnable"] = r.bSecondOpenEnable != 0;
  a["SecondOpenTimeSec"] = r.nSecondOpenTimeSec;
  a["MemoryModeEnable"] = r.bMemoryModeEnable != 0;
  a["MemoryModeTimeSec"] = r.nMemoryModeTimeSec;
  if (r.emCollisionMode >= 0) a["CollisionMode"] = r.emCollisionMode;
  a["VolumeLevel"] = r.nVolumeLevel;
  if (r.emDirectionAfterPowerOff >= 0) a["DirectionAfterPowerOff"] = r.emDirectionAfterPowerOff;
  if (r.emWorkMode >= 0) {
    a["WorkMode"] = r.emWorkMode;
    a["WorkModeTimeSec"] = r.nWorkModeTimeSec;
  }
  a["ClearPassNum"] = r.bClearPassNum != 0;
  if (r.emStartUpMode >= 0) a["StartUpMode"] = r.emStartUpMode;
  a["MasterWingAngleAdjust"] = r.nMasterWingAngleAdjust;
  a["SlaveWingAngleAdjust"] = r.nSlaveWingAngleAdjust;
  if (r.emGateType != -1) a["GateType"] = r.emGateType;
  if (r.emChannelWidth >= 0) a["ChannelWidth"] = r.emChannelWidth;

  if (r.nVoiceCount >= 1) {
    Json::Value& v = e["AccessVoice"];
    v["CurrentVoiceID"] = static_cast<int32_t>(r.nCurrentVoiceID);
    const uint32_t n = ClampCount(r.nVoiceCount, 16);
    for (uint32_t i = 0; i < n; ++i) {
      const tagCFG_ACCESS_VOICE& in = r.stuVoiceList[i];
      Json::Value& out = v["VoiceList"][i];
      out["VoiceID"] = static_cast<int32_t>(in.nVoiceID);
      Text(out["VoiceName"], in.szVoiceName);
      Text(out["FileName"], in.szFileName);
      if (in.emAsgSetVoiceDirection != 0) out["AsgSetVoiceDirection"] = WrappingAdd(in.emAsgSetVoiceDirection, -1);
    }
  }
  if (r.emSensorType != -1) e["SensorType"] = r.emSensorType;
}

}  // namespace

int Access_AccessControlGeneral_Parse(const char* in, void* out, uint32_t outSize, int* retLen) {
  return family::ParseSingle(in, out, outSize, retLen, sizeof(General), family::NullRetLen::Zero, FillGeneral);
}

int Access_AccessControlGeneral_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  // Less than one record (none included) is refused, not sent as "null".
  if (inSize < sizeof(General)) return 0;
  return family::PackFirst(in, inSize, out, outSize, sizeof(General), WriteGeneral);
}

namespace {
const ConverterEntry kEntries[] = {
    {"AccessControlGeneral", Access_AccessControlGeneral_Parse, Access_AccessControlGeneral_Packet},
};
const ConverterRegistrar kRegistrar(kEntries);
}  // namespace
