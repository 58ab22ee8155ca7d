// Element converters of the smart-home, parking, vehicle, door-phone,
// call-forwarding and password-reset feature configurations.
#include <cstdio>

#include "Utils/Log.h"
#include "convert/feature/FeatureKit.h"
#include "convert/feature/FeatureRecords.h"
#include "convert/keys/ConfigKeyNames.h"
#include "convert/keys/ProtocolKeyNames.h"
#include "protocol/PointArrays.h"

using namespace tamblix::feature;

namespace {
const char* const kStates[] = {"Close", "Open"};
const char* const kLightTypes[] = {"", "CommLight", "LevelLight"};
const char* const kSceneNames[] = {"", "AtHome", "LeaveHome", "InSleeping"};
const char* const kInfraredModes[] = {"", "On", "Off", "Auto"};
const char* const kInfraredLights[] = {"", "High", "Medium", "Low"};
const char* const kRoomRules[] = {"", "Serial", "Noserial"};
const char* const kIpcRely[] = {"", "IPC", "NVR"};
const char* const kOutLightSpaces[] = {"NormalSpace", "SpecialSpace"};
const char* const kOutLightStates[] = {"SpaceFree", "SpaceFull", "SpaceOrder"};

// "Close" 0, "Open" 1, anything else 2.
int32_t StateOf(const Json::Value& v) { return EnumIndexFromJsonOr(v, kStates, kStates + 2, 2); }
std::string StateName(int32_t s) { return s == 0 || s == 1 ? kStates[s] : ""; }

void ReadAddresses(const Json::Value& comm, int32_t& count, int32_t (&values)[16]) {
  const Json::Value& a = JsonMember(comm, "Address");
  if (a.isArray()) count = ReadInts(a, values, 16);
}
void ReadHead(const Json::Value& e, tagCFG_SMARTHOME_HEAD& h) {
  Text(JsonMember(e, "DeviceID"), h.szDeviceID);
  Text(JsonMember(e, "Name"), h.szName);
  Text(JsonMember(e, "Brand"), h.szBrand);
  ReadAddresses(JsonMember(e, "Comm"), h.nAddressNum, h.nAddress);
}
void WriteHead(const tagCFG_SMARTHOME_HEAD& h, Json::Value& e) {
  PutText(e["DeviceID"], h.szDeviceID);
  PutText(e["Name"], h.szName);
  PutText(e["Brand"], h.szBrand);
  WriteCommAddress(e, h.nAddress, h.nAddressNum);
}
}  // namespace

bool ParseLightElement(const Json::Value& e, tagCFG_LIGHT_INFO* r) {
  ReadHead(e, r->stuHead);
  r->nPosID = AsInt(JsonMember(e, "PosID"));
  ParsePoint(JsonMember(e, "Point"), &r->stuPoint);
  r->emState = StateOf(JsonMember(e, "State"));
  r->nRange = AsInt(JsonMember(e, "Range"));
  r->emType = Enum(JsonMember(e, "Type"), kLightTypes);
  return true;
}
bool PackLightElement(const tagCFG_LIGHT_INFO* r, Json::Value& e) {
  WriteHead(r->stuHead, e);
  e["PosID"] = r->nPosID;
  PackPoint(e["Point"], &r->stuPoint);
  e["State"] = StateName(r->emState);
  e["Range"] = r->nRange;
  e["Type"] = EnumName(r->emType, kLightTypes);
  return true;
}
bool ParseCurtainElement(const Json::Value& e, tagCFG_CURTAIN_INFO* r) {
  ReadHead(e, r->stuHead);
  r->nPosID = AsInt(JsonMember(e, "PosID"));
  ParsePoint(JsonMember(e, "Point"), &r->stuPoint);
  r->emState = StateOf(JsonMember(e, "State"));
  return true;
}
bool PackCurtainElement(const tagCFG_CURTAIN_INFO* r, Json::Value& e) {
  WriteHead(r->stuHead, e);
  e["PosID"] = r->nPosID;
  PackPoint(e["Point"], &r->stuPoint);
  e["State"] = StateName(r->emState);
  e["Type"] = "Curtain";
  return true;
}
bool ParseFreshAirElement(const Json::Value& e, tagCFG_FRESH_AIR_INFO* r) {
  ReadHead(e, r->stuHead);
  tamblix::ReadIfPresent(e, "Mode", r->nMode, AsInt);
  const Json::Value& speed = JsonMember(e, "MotorSpeed");
  if (speed.isArray()) ReadInts(speed, r->nMotorSpeed, 2);
  return true;
}
bool PackFreshAirElement(const tagCFG_FRESH_AIR_INFO* r, Json::Value& e) {
  WriteHead(r->stuHead, e);
  if (r->nMode != -1) e["Mode"] = r->nMode;
  for (unsigned i = 0; i < 2; ++i)
    if (r->nMotorSpeed[i] != -1) e["MotorSpeed"][i] = r->nMotorSpeed[i];
  return true;
}
bool ParseGroundHeatElement(const Json::Value& e, tagCFG_GROUND_HEAT_INFO* r) {
  ReadHead(e, r->stuHead);
  r->emState = StateOf(JsonMember(e, "State"));
  r->nRange = AsInt(JsonMember(e, "Range"));
  return true;
}
bool PackGroundHeatElement(const tagCFG_GROUND_HEAT_INFO* r, Json::Value& e) {
  WriteHead(r->stuHead, e);
  e["State"] = StateName(r->emState);
  e["Range"] = r->nRange;
  return true;
}

bool ParseSceneModeElement(const Json::Value& e, tagCFG_SCENE_MODE_INFO* r) {
  r->nCurrentProfileID = AsInt(JsonMember(e, "CurrentProfileID"));
  const Json::Value& profiles = JsonMember(e, "Profiles");
  if (profiles.isArray()) {
    const uint32_t n = ClampCount(profiles.size(), 54);
    r->nProfileCount = static_cast<int32_t>(n);
    for (uint32_t i = 0; i < n; ++i) {
      tagCFG_SCENE_PROFILE& p = r->stuProfiles[i];
      Text(JsonMember(profiles[i], "Brand"), p.szBrand);
      p.nSceneID = AsInt(JsonMember(profiles[i], "SceneID"));
      p.emName = Enum(JsonMember(profiles[i], "Name"), kSceneNames);
      ReadAddresses(JsonMember(profiles[i], "Comm"), p.nAddressNum, p.nAddress);
    }
  }
  return true;
}
bool PackSceneModeElement(const tagCFG_SCENE_MODE_INFO* r, Json::Value& e) {
  e["CurrentProfileID"] = r->nCurrentProfileID;
  const uint32_t n = ClampCount(r->nProfileCount, 54);
  for (uint32_t i = 0; i < n; ++i) {
    const tagCFG_SCENE_PROFILE& p = r->stuProfiles[i];
    Json::Value& x = e["Profiles"][i];
    PutText(x["Brand"], p.szBrand);
    x["SceneID"] = p.nSceneID;
    x["Name"] = EnumName(p.emName, kSceneNames);
    WriteCommAddress(x, p.nAddress, p.nAddressNum);
  }
  return true;
}

namespace {
struct LightColour {
  const char* name;
  int32_t tagCFG_PARKSPACE_LIGHT_STATE::*field;
};
const LightColour kColours[] = {{"Red", &tagCFG_PARKSPACE_LIGHT_STATE::nRed},
                                {"Yellow", &tagCFG_PARKSPACE_LIGHT_STATE::nYellow},
                                {"Bule", &tagCFG_PARKSPACE_LIGHT_STATE::nBule},
                                {"Green", &tagCFG_PARKSPACE_LIGHT_STATE::nGreen},
                                {"Purple", &tagCFG_PARKSPACE_LIGHT_STATE::nPurple},
                                {"White", &tagCFG_PARKSPACE_LIGHT_STATE::nWhite}};
}  // namespace

bool ParseParkSpaceOutLightElement(const Json::Value& e, tagCFG_PARKSPACE_OUT_LIGHT_INFO* r) {
  for (int i = 0; i < 6; ++i) {
    const Json::Value& s = JsonMember(JsonMember(e, kOutLightSpaces[i / 3]), kOutLightStates[i % 3]);
    for (const LightColour& c : kColours) r->stuStates[i].*c.field = AsInt(JsonMember(s, c.name));
  }
  return true;
}
bool PackParkSpaceOutLightElement(const tagCFG_PARKSPACE_OUT_LIGHT_INFO* r, Json::Value& e) {
  for (int i = 0; i < 6; ++i) {
    Json::Value& s = e[kOutLightSpaces[i / 3]][kOutLightStates[i % 3]];
    for (const LightColour& c : kColours) s[c.name] = r->stuStates[i].*c.field;
  }
  return true;
}

bool ParseCustomAudioElement(const Json::Value& e, tagCFG_CUSTOM_AUDIO_INFO* r) {
  Text(JsonMember(e, "PlateNotInDB"), r->szPlateNotInDB);
  return true;
}
bool PackCustomAudioElement(const tagCFG_CUSTOM_AUDIO_INFO* r, Json::Value& e) {
  PutText(e["PlateNotInDB"], r->szPlateNotInDB);
  return true;
}
bool ParseDelayStrategyElement(const Json::Value& e, tagCFG_DELAY_STRATEGY_INFO* r) {
  r->bEnable = AsBool01(JsonMember(e, "Enable"));
  r->nPreArrearsTerm = AsInt(JsonMember(e, "PreArrearsTerm"));
  r->nArrearsTerm = AsInt(JsonMember(e, "ArrearsTerm"));
  return true;
}
bool PackDelayStrategyElement(const tagCFG_DELAY_STRATEGY_INFO* r, Json::Value& e) {
  e["Enable"] = r->bEnable != 0;
  e["PreArrearsTerm"] = r->nPreArrearsTerm;
  e["ArrearsTerm"] = r->nArrearsTerm;
  return true;
}
bool ParseIdlingTimeElement(const Json::Value& e, tagCFG_IDLING_TIME_INFO* r) {
  r->nIdlingTimeThreshold = AsInt(JsonMember(e, "IdlingTimeThreshold"));
  r->nSpeedThreshold = AsInt(JsonMember(e, "SpeedThreshold"));
  return true;
}
bool PackIdlingTimeElement(const tagCFG_IDLING_TIME_INFO* r, Json::Value& e) {
  e["IdlingTimeThreshold"] = r->nIdlingTimeThreshold;
  e["SpeedThreshold"] = r->nSpeedThreshold;
  return true;
}
bool ParseCarDiverStateElement(const Json::Value& e, tagCFG_CAR_DIVER_STATE_INFO* r) {
  r->nAccelerationThreshold = AsInt(JsonMember(e, "AccelerationThreshold"));
  r->nDecelerationThreshold = AsInt(JsonMember(e, "DecelerationThreshold"));
  return true;
}
bool PackCarDiverStateElement(const tagCFG_CAR_DIVER_STATE_INFO* r, Json::Value& e) {
  e["AccelerationThreshold"] = r->nAccelerationThreshold;
  e["DecelerationThreshold"] = r->nDecelerationThreshold;
  return true;
}
bool ParseVehicleElement(const Json::Value& e, tagCFG_VEHICLE_INFO* r) {
  Text(JsonMember(e, "PlateNumber"), r->szPlateNumber);
  return true;
}
bool PackVehicleElement(const tagCFG_VEHICLE_INFO* r, Json::Value& e) {
  PutText(e["PlateNumber"], r->szPlateNumber);
  return true;
}
bool ParseInfraredSetElement(const Json::Value& e, tagCFG_INFRARED_SET_INFO* r) {
  r->emMode = Enum(JsonMember(e, "Mode"), kInfraredModes);
  r->emLight = Enum(JsonMember(e, "Light"), kInfraredLights);
  return true;
}
bool PackInfraredSetElement(const tagCFG_INFRARED_SET_INFO* r, Json::Value& e) {
  e["Mode"] = EnumName(r->emMode, kInfraredModes);
  e["Light"] = EnumName(r->emLight, kInfraredLights);
  return true;
}
bool ParseCabinLedTimeScheduleElement(const Json::Value& e, tagCFG_CABIN_LED_TIME_SCHEDULE_INFO* r) {
  r->bEnable = AsBool01(JsonMember(e, "Enable"));
  return true;
}
bool PackCabinLedTimeScheduleElement(const tagCFG_CABIN_LED_TIME_SCHEDULE_INFO* r, Json::Value& e) {
  e["Enable"] = r->bEnable != 0;
  return true;
}

namespace {
// The two protocol names an indoor monitor's cameras announce, 1 and 2.
const std::string& ProtocolName(int32_t i) {
  return i == 1 ? tamblix::protokeys::SION_PROTOCOL_NAME : tamblix::protokeys::PRIVATE_NAME_3;
}
std::string IpcKey(unsigned i) {
  char key[16];
  std::snprintf(key, sizeof key, "Ipc%0*d", 2, static_cast<int>(i));
  return key;
}
}  // namespace

bool ParseZDHRemoteIPCInfoElement(const Json::Value& e, tagCFG_ZDH_REMOTE_IPC_INFO* r) {
  std::memset(r, 0, sizeof *r);
  for (unsigned i = 0; i < 64; ++i) {
    const Json::Value& c = JsonMember(e, IpcKey(i).c_str());
    if (c.isNull()) continue;
    ++r->nRemoteIPCNum;
    tagCFG_ZDH_REMOTE_IPC& x = r->stuRemoteIPC[i];
    auto text = [&](const char* name, auto& field) {
      const Json::Value& v = JsonMember(c, name);
      if (!v.isNull()) Text(v, field);
    };
    text("Address", x.szAddress);
    text("MachineAddress", x.szMachineAddress);
    text("UserName", x.szUserName);
    text("Password", x.szPassword);
    tamblix::ReadIfPresent(c, "Port", x.nPort, AsInt);
    tamblix::ReadIfPresent(c, "Channel", x.nChannel, AsInt);
    const std::string protocol = AsText(JsonMember(c, "ProtocolType"));
    x.emProtocolType = EqualNoCase(protocol, ProtocolName(1).c_str()) ? 1 : EqualNoCase(protocol, ProtocolName(2).c_str()) ? 2 : 0;
    const std::string stream = AsText(JsonMember(c, "StreamType"));
    x.emStreamType = EqualNoCase(stream, "Main") ? 1 : EqualNoCase(stream, "Extra1") ? 2 : 0;
    x.emIpcRely = Enum(JsonMember(c, "IpcRely"), kIpcRely);
  }
  return true;
}
namespace {
bool RemoteIpcCountRefused(const tagCFG_ZDH_REMOTE_IPC_INFO* r) {
  if (r->nRemoteIPCNum > 0) return false;
  LogSetSource("FeatureConfig", __LINE__, 0);
  LogPrintf("Input CFG_ZDH_REMOTE_IPC_INFO's nRemoteIPCNum is less than or equal Zero!");
  return true;
}
}  // namespace

bool PackZDHRemoteIPCInfoElement(const tagCFG_ZDH_REMOTE_IPC_INFO* r, Json::Value& e) {
  if (RemoteIpcCountRefused(r)) return false;
  const uint32_t n = ClampCount(r->nRemoteIPCNum, 64);
  for (uint32_t i = 0; i < n; ++i) {
    const tagCFG_ZDH_REMOTE_IPC& x = r->stuRemoteIPC[i];
    Json::Value& c = e[IpcKey(i)];
    PutRawText(c["Address"], x.szAddress);
    PutRawText(c["MachineAddress"], x.szMachineAddress);
    PutRawText(c["UserName"], x.szUserName);
    PutRawText(c["Password"], x.szPassword);
    c["Port"] = x.nPort;
    c["Channel"] = x.nChannel;
    c["IpcRely"] = EnumName(x.emIpcRely, kIpcRely);
    if (x.emProtocolType == 1 || x.emProtocolType == 2) c["ProtocolType"] = ProtocolName(x.emProtocolType);
    if (x.emStreamType == 1) c["StreamType"] = "Main";
    if (x.emStreamType == 2) c["StreamType"] = "Extra1";
  }
  return true;
}

bool ParseZDOCallInfoElement(const Json::Value& e, tagCFG_ZDO_CALL_INFO* r) {
  Text(JsonMember(e, "MainZdoIP"), r->szMainZdoIP);
  r->bGroupCallEnable = AsBool01(JsonMember(e, "GroupCallEnable"));
  Text(JsonMember(e, "ManagerNumber"), r->szManagerNumber);
  Text(JsonMember(e, "UrgentNumber"), r->szUrgentNumber);
  ParseTimeSection(JsonMember(JsonMember(e, "CallZDSEnable"), "TimeSection"), &r->stuCallZDSTimeSection);
  r->nMaxExtensionIndex = AsInt(JsonMember(e, "MaxExtensionIndex"));
  r->emRoomRule = Enum(JsonMember(e, "RoomRule"), kRoomRules);
  r->bMulticastEnable = AsBool01(JsonMember(e, "MulticastEnable"));
  return true;
}
bool PackZDOCallInfoElement(const tagCFG_ZDO_CALL_INFO* r, Json::Value& e) {
  PutText(e["MainZdoIP"], r->szMainZdoIP);
  e["GroupCallEnable"] = r->bGroupCallEnable != 0;
  PutText(e["ManagerNumber"], r->szManagerNumber);
  PutText(e["UrgentNumber"], r->szUrgentNumber);
  PackTimeSection(e["CallZDSEnable"]["TimeSection"], &r->stuCallZDSTimeSection);
  e["MaxExtensionIndex"] = static_cast<uint32_t>(r->nMaxExtensionIndex);
  e["RoomRule"] = EnumName(r->emRoomRule, kRoomRules);
  e["MulticastEnable"] = r->bMulticastEnable != 0;
  return true;
}

bool ParseCallForwardElement(const Json::Value& e, tagCFG_CALL_FORWARD_INFO* r) {
  r->bAlwaysForwardEnable = AsBool01(JsonMember(e, "AlwaysForwardEnable"));
  Text(JsonMember(e, "AlwaysForwardNumber"), r->szAlwaysForwardNumber);
  r->bBusyForwardEnable = AsBool01(JsonMember(e, "BusyForwardEnable"));
  Text(JsonMember(e, "BusyForwardNumber"), r->szBusyForwardNumber);
  r->bNoAnswerForwardEnable = AsBool01(JsonMember(e, "NoAnswerForwardEnable"));
  Text(JsonMember(e, "NoAnswerForwardNumber"), r->szNoAnswerForwardNumber);
  return true;
}
bool PackCallForwardElement(const tagCFG_CALL_FORWARD_INFO* r, Json::Value& e) {
  e["AlwaysForwardEnable"] = r->bAlwaysForwardEnable != 0;
  PutText(e["AlwaysForwardNumber"], r->szAlwaysForwardNumber);
  e["BusyForwardEnable"] = r->bBusyForwardEnable != 0;
  PutText(e["BusyForwardNumber"], r->szBusyForwardNumber);
  e["NoAnswerForwardEnable"] = r->bNoAnswerForwardEnable != 0;
  PutText(e["NoAnswerForwardNumber"], r->szNoAnswerForwardNumber);
  return true;
}
bool ParseDoorBellSoundElement(const Json::Value& e, tagCFG_DOOR_BELL_SOUND_INFO* r) {
  r->bSilenceEnable = AsBool01(JsonMember(e, "SilenceEnable"));
  r->nRingVolume = AsUInt(JsonMember(e, "RingVolume"));
  Text(JsonMember(e, "RingFile"), r->szRingFile);
  return true;
}
bool PackDoorBellSoundElement(const tagCFG_DOOR_BELL_SOUND_INFO* r, Json::Value& e) {
  e["SilenceEnable"] = r->bSilenceEnable != 0;
  e["RingVolume"] = r->nRingVolume;
  PutText(e["RingFile"], r->szRingFile);
  return true;
}
bool ParsePwdResetElement(const Json::Value& e, tagCFG_PWD_RESET_INFO* r) {
  r->bEnable = AsBool01(JsonMember(e, "Enable"));
  return true;
}
bool PackPwdResetElement(const tagCFG_PWD_RESET_INFO* r, Json::Value& e) {
  e["Enable"] = r->bEnable != 0;
  return true;
}

namespace {
FEATURE_TABLE(kLight, "Light", tagCFG_LIGHT_INFO, ParseLightElement, PackLightElement);
FEATURE_TABLE(kCurtain, "Curtain", tagCFG_CURTAIN_INFO, ParseCurtainElement, PackCurtainElement);
FEATURE_TABLE(kFreshAir, "FreshAir", tagCFG_FRESH_AIR_INFO, ParseFreshAirElement, PackFreshAirElement);
FEATURE_TABLE(kGroundHeat, "GroundHeat", tagCFG_GROUND_HEAT_INFO, ParseGroundHeatElement, PackGroundHeatElement);
FEATURE_TABLE(kScene, "SceneMode", tagCFG_SCENE_MODE_INFO, ParseSceneModeElement, PackSceneModeElement);
FEATURE_TABLE(kOutLight, "ParkSpaceOutLight", tagCFG_PARKSPACE_OUT_LIGHT_INFO, ParseParkSpaceOutLightElement,
              PackParkSpaceOutLightElement);
FEATURE_TABLE(kAudio, "CustomAudio", tagCFG_CUSTOM_AUDIO_INFO, ParseCustomAudioElement, PackCustomAudioElement);
FEATURE_TABLE(kDelay, "DelayStrategy", tagCFG_DELAY_STRATEGY_INFO, ParseDelayStrategyElement,
              PackDelayStrategyElement);
FEATURE_TABLE(kIdling, "IdlingTime", tagCFG_IDLING_TIME_INFO, ParseIdlingTimeElement, PackIdlingTimeElement);
FEATURE_TABLE(kDriver, "CarDiverState", tagCFG_CAR_DIVER_STATE_INFO, ParseCarDiverStateElement,
              PackCarDiverStateElement);
FEATURE_TABLE(kVehicle, "Vehicle", tagCFG_VEHICLE_INFO, ParseVehicleElement, PackVehicleElement);
FEATURE_TABLE(kInfrared, "InfraredSet", tagCFG_INFRARED_SET_INFO, ParseInfraredSetElement, PackInfraredSetElement);
FEATURE_TABLE(kCabin, "CabinLedTimeSchedule", tagCFG_CABIN_LED_TIME_SCHEDULE_INFO, ParseCabinLedTimeScheduleElement,
              PackCabinLedTimeScheduleElement);
FEATURE_TABLE(kRemoteIpc, "ZDHRemoteIPCInfo", tagCFG_ZDH_REMOTE_IPC_INFO, ParseZDHRemoteIPCInfoElement,
              PackZDHRemoteIPCInfoElement);
FEATURE_TABLE(kZdoCall, "ZDOCallInfo", tagCFG_ZDO_CALL_INFO, ParseZDOCallInfoElement, PackZDOCallInfoElement);
FEATURE_TABLE(kForward, "CallForward", tagCFG_CALL_FORWARD_INFO, ParseCallForwardElement, PackCallForwardElement);
FEATURE_TABLE(kBell, "DoorBellSound", tagCFG_DOOR_BELL_SOUND_INFO, ParseDoorBellSoundElement,
              PackDoorBellSoundElement);
FEATURE_TABLE(kPwdReset, "PwdReset", tagCFG_PWD_RESET_INFO, ParsePwdResetElement, PackPwdResetElement);
// The camera list fails as a whole on a count below 1: the table engine would
// answer success with a "null" text, which a save would send to the device.
int ZDHRemoteIPCInfo_Packet(const void* in, uint32_t inSize, char* out, uint32_t outSize) {
  if (in != nullptr && inSize >= sizeof(tagCFG_ZDH_REMOTE_IPC_INFO) &&
      RemoteIpcCountRefused(static_cast<const tagCFG_ZDH_REMOTE_IPC_INFO*>(in)))
    return 0;
  return tamblix::PackConfigTable(in, inSize, out, outSize, kRemoteIpc);
}
const tamblix::ConverterEntry kEntries[] = {
    {"Light", nullptr, nullptr, &kLight},           {"Curtain", nullptr, nullptr, &kCurtain},
    {"FreshAir", nullptr, nullptr, &kFreshAir},     {"GroundHeat", nullptr, nullptr, &kGroundHeat},
    {"SceneMode", nullptr, nullptr, &kScene},       {"ParkSpaceOutLight", nullptr, nullptr, &kOutLight},
    {"CustomAudio", nullptr, nullptr, &kAudio},     {"DelayStrategy", nullptr, nullptr, &kDelay},
    {"IdlingTime", nullptr, nullptr, &kIdling},     {"CarDiverState", nullptr, nullptr, &kDriver},
    {"Vehicle", nullptr, nullptr, &kVehicle},       {"InfraredSet", nullptr, nullptr, &kInfrared},
    {"CabinLedTimeSchedule", nullptr, nullptr, &kCabin},
    {"ZDHRemoteIPCInfo", nullptr, ZDHRemoteIPCInfo_Packet, &kRemoteIpc},
    {"ZDOCallInfo", nullptr, nullptr, &kZdoCall},   {"CallForward", nullptr, nullptr, &kForward},
    {"DoorBellSound", nullptr, nullptr, &kBell},    {"PwdReset", nullptr, nullptr, &kPwdReset},
};
const tamblix::ConverterRegistrar kRegistrar(kEntries);
}  // namespace
