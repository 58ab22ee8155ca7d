// Every table-driven feature configuration: its record matches the engine's
// record size, and a device example converts to records, back to text and
// to the same records again.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ConverterKit.h"
#include "convert/ConverterRegistry.h"
#include "convert/TableShapes.h"
#include "convert/feature/FeatureRecords.h"

using namespace tamblixtest;

namespace {

struct Case {
  const char* name;
  size_t recordSize;
  const char* table;  // params.table of a device reply
};

const Case kCases[] = {
    {"ThermographyOptions", sizeof(tagCFG_THERMOGRAPHY_INFO),
     R"([[{"EZoom":2,"ThermographyGamma":3,"Colorization":"Ironbow1","SmartOptimizer":1,"Agc":4,"AgcMaxGain":5,
          "AgcPlateau":6,"OptimizedRegion":{"Enable":true,"Type":"Custom","Regions":[[1,2,3,4]]},"Mode":"Auto",
          "Auto":{"LowToHigh":1,"LHROI":2,"HighToLow":3,"HLROI":4},"HighTempGainMode":{"Agc":7,"AgcMaxGain":8,
          "AgcPlateau":9},"BaseBrightness":10,"StretchIntensity":11,"ContrastRect":[5,6,7,8]}]])"},
    {"ThermometryRule", sizeof(tagCFG_THERMOMETRY_RULE_INFO),
     R"([[{"Enable":true,"PresetId":1,"RuleId":2,"Name":"hot","Type":"Area","MeterRegion":{"Coordinates":[[1,2],[3,4]]},
          "T":5,"AlarmSetting":[{"Id":1,"Enable":true,"Result":"Max","AlarmCondition":"Above","Threshold":60.5,
          "Hysteresis":0.5,"Duration":3}],"LocalParameters":{"Enable":true,"ObjectEmissivity":0.75,"ObjectDistance":4,
          "ReflectedTemp":20},"AreaSubType":"Ellipse"}]])"},
    {"TemperatureStatistics", sizeof(tagCFG_TEMP_STATISTICS_INFO),
     R"([[{"Enable":true,"Name":"s","Type":"Spot","Period":5}]])"},
    {"HeatImagingThermometry", sizeof(tagCFG_THERMOMETRY_INFO),
     R"({"RelativeHumidity":40,"AtmosphericTemperature":21.5,"ObjectEmissivity":0.5,"ObjectDistance":3,
         "ReflectedTemperature":19.25,"TemperatureUnit":"Fahrenheit","Isotherm":{"Enable":true,"MinLimitTemp":1,
         "MediumTemp":2,"MaxLimitTemp":3,"SaturationTemp":4,"Rect":[1,2,8190,8189],"ColorBarDisplay":false},
         "HotSpotFollow":true,"TemperEnable":false,"HighCTMakerColor":[255,1,2,3],"LowCTMakerColor":[4,5,255,6]})"},
    {"FlatFieldCorrection", sizeof(tagCFG_FLAT_FIELD_CORRECTION_INFO), R"([{"Mode":"Manual","Period":30},{"Mode":"Auto"}])"},
    {"ThermographyFusion", sizeof(tagCFG_THERMO_FUSION_INFO), R"({"Mode":1,"Rate":50})"},
    {"LCEState", sizeof(tagCFG_LCE_STATE_INFO), R"({"LCEValue":7,"HistGramValue":9})"},
    {"TrafficSnapMosaic", sizeof(tagCFG_TRAFFIC_SNAP_MOSAIC_INFO), R"({"Enable":true,"PicCompressRate":80,"UploadNormalSnap":false})"},
    {"SceneSnapShotWithRule", sizeof(tagCFG_SCENE_SNAPSHOT_RULE_INFO),
     R"([{"PresetID":1,"SnapShotWithRule":[{"RuleType":"All","RepeatInterval":5,"SnapShotType":["Near","Far","Near","Far"],
          "SingleInterval":[1,2,3,4]}]}])"},
    {"TSPoint", sizeof(tagCFG_TSPOINT_INFO), R"({"Display":[1,2,3,4,5,6],"Screen":[7,8,9,10,11,12]})"},
    {"ZDHNumberInfo", sizeof(tagCFG_ZDH_NUMBER_INFO),
     R"({"ShortNumber":"101","MiddleNumber":"1#1","VirtualNumber":"9901","Type":"Sub","MainNumber":"100",
         "SubNumber":"1","MainDeviceIP":"10.0.0.5","AppType":"Manager","LockState":1,"Username":"u","Password":"p"})"},
    {"ParkingSpaceAccessFilter", sizeof(tagCFG_PARKING_SPACE_ACCESS_FILTER_INFO),
     R"({"Enable":true,"Type":"TrustList","TrustList":["A12345","B67890"]})"},
    {"ParkingSpaceLightGroup", sizeof(tagCFG_PARKING_SPACE_LIGHT_GROUP_INFO),
     R"([{"Enable":1,"Lanes":[1,0,1],"AcceptNetCtrl":0}])"},
    {"CustomAudio", sizeof(tagCFG_CUSTOM_AUDIO_INFO), R"({"PlateNotInDB":"/audio/unknown.wav"})"},
    {"PrivateRadar", sizeof(tagCFG_PRIVATE_RADAR_INFO),
     R"({"Angle":20,"LowSpeedTrigger":true,"SpeedLimitForSize":false,"SmallCarTriggerSpeed":[10,120],
         "SmallCarSpeedLimit":[20,100],"MediumCarTriggerSpeed":[0,90],"MediumCarSpeedLimit":[15,80],
         "BigCarTriggerSpeed":[0,70],"BigCarSpeedLimit":[10,60],"Name":"r","Sensitivity":3,"DetectMode":1})"},
    {"G3G4AutoChange", sizeof(tagCFG_G3G4AUTOCHANGE_INFO), R"({"Enable":true})"},
    {"CheckCode", sizeof(tagCFG_CHECKCODE_INFO), R"({"Enable":true,"Code":["a1","b2"]})"},
    {"VSP_SCYDKD", sizeof(tagCFG_VSP_SCYDKD_INFO),
     R"({"Enable":true,"ServerIP":"10.1.1.1","ServerPort":5060,"DeviceID":"dev","UserName":"user"})"},
    {"PowerUp", sizeof(tagCFG_POWERUP_INFO), R"({"Enable":true,"Function":"Auto","ScanId":1,"PresetId":2,"PatternId":3,"TourId":4})"},
    {"VideoInDayNight", sizeof(tagCFG_VIDEO_IN_DAY_NIGHT_INFO),
     R"([[{"Type":"Electron","Mode":"Color","Sensitivity":1,"Delay":2},{"Type":"Mechanism","Mode":"IO","Sensitivity":3,
         "Delay":4},{"Type":"","Mode":"Gain","Sensitivity":5,"Delay":6}]])"},
    {"AudioMixChannel", sizeof(tagCFG_AUDIO_MIX_CHANNEL_INFO), R"([{"Combination":[1,2]},{"Combination":[3]}])"},
    {"AudioTouch", sizeof(tagCFG_AUDIO_TOUCH_INFO), R"({"Enable":true,"Info":[{"Pitch":-50},{"Pitch":12}]})"},
    {"VideoMosaic", sizeof(tagCFG_VIDEO_MOSAIC_INFO), R"({"Enable":true,"Mosaic":16,"Regions":[[1,2,10,11],[5,6,20,21]]})"},
    {"ZDHRemoteIPCInfo", sizeof(tagCFG_ZDH_REMOTE_IPC_INFO),
     R"({"Ipc00":{"Address":"10.0.0.9","MachineAddress":"gate","UserName":"admin","Password":"pw","Port":554,
         "ProtocolType":"QUADSION","StreamType":"Extra1","Channel":1,"IpcRely":"NVR"},
         "Ipc01":{"Address":"10.0.0.10","MachineAddress":"","UserName":"","Password":"","Port":37777,
         "ProtocolType":"Private3","StreamType":"Main","Channel":0,"IpcRely":"IPC"}})"},
    {"WLan", sizeof(tagCFG_WLAN_INFO),
     R"({"eth2":{"Enable":true,"SSID":"site","ConnectEnable":false,"LinkEnable":true,"LinkMode":"Infrastructure",
         "Encryption":"WPA2-PSK-AES","Authentication":"WPA2-PSK","DataEncryption":"AES","KeyType":"ASCII","KeyID":1,
         "Keys":["k1","k2","k3","k4"],"KeyFlag":true,"EAP":{"Method":"PEAP","AuthType":"MSCHAPV2","Identity":"i",
         "AnonymousID":"a","Password":"p","CaCert":"c","UserCert":"u"},"Network":{"IPAddress":"192.168.5.2",
         "SubnetMask":"255.255.255.0","DefaultGateway":"192.168.5.1","DhcpEnable":false,"DnsServers":["8.8.8.8","1.1.1.1"]}}})"},
    {"PSTNPersonServer", sizeof(tagCFG_PSTN_PERSON_SERVER_INFO), R"({"Enable":true,"Servers":[{"Name":"home","Number":"123"}]})"},
    {"ArmLink", sizeof(tagCFG_ARMLINK_INFO),
     R"({"EventLink":{"MMSEnable":true,"PSTNAlarmServer":{"NeedReport":true,"Destination":[1,2]},
         "PersonAlarmEnable":false,"AlarmOutChannels":[0,3],"VoiceEnable":true}})"},
    {"CabinLedTimeSchedule", sizeof(tagCFG_CABIN_LED_TIME_SCHEDULE_INFO), R"({"Enable":true})"},
    {"PSTNTestPlan", sizeof(tagCFG_PSTN_TESTPLAN_INFO), R"({"Enable":true,"Period":7,"AlarmServer":[0,1]})"},
    {"DefenceArmMode", sizeof(tagCFG_DEFENCEARMMODE_INFO), R"({"EnableDefenceArm":true})"},
    {"SensorMode", sizeof(tagCFG_SENSORMODE_INFO), R"({"SensorMode":"FourState"})"},
    {"MasterSlaveGroup", sizeof(tagCFG_MASTERSLAVE_GROUP_INFO),
     R"({"Name":"g","Group":1,"MasterType":"FishEye","Type":12,"Master":[{"Channel":0,"Serial":"M1"}],
         "Slaver":[{"Channel":1,"Serial":"S1","Region":[[1,2],[3,4]]},{"Channel":2,"Serial":"S2","Region":[]}]})"},
    {"MasterSlaveGlobal", sizeof(tagCFG_MASTERSLAVE_GLOBAL_INFO),
     R"({"Enable":true,"AutoTrack":true,"AutoTrackTime":[5,10],"LocateUnlockTime":3,"PriorityArea":[[1,2,100,99]],
         "TrackZoomScale":4})"},
    {"AlarmLamp", sizeof(tagCFG_ALARMLAMP_INFO), R"({"Mode":2})"},
    {"RadarSpeedMeasure", sizeof(tagCFG_RADAR_SPEED_MEASURE_INFO), R"({"SpeedMeasureLimit":5.5,"SpeedUpperLimit":120.25})"},
    {"LaserDistMeasure", sizeof(tagCFG_LASER_DIST_MEASURE_INFO), R"([{"EncodeBlend":true,"Enable":false}])"},
    {"AtmosphereOSD", sizeof(tagCFG_ATMOSPHERE_OSD_INFO), R"({"EncodeBlend":1,"Mask":4294967295})"},
    {"ParkSpaceOutLight", sizeof(tagCFG_PARKSPACE_OUT_LIGHT_INFO),
     R"({"NormalSpace":{"SpaceFree":{"Green":1},"SpaceFull":{"Red":2},"SpaceOrder":{"Yellow":3}},
         "SpecialSpace":{"SpaceFree":{"Bule":4},"SpaceFull":{"Purple":5},"SpaceOrder":{"White":6}}})"},
    {"ZDOCallInfo", sizeof(tagCFG_ZDO_CALL_INFO),
     R"({"MainZdoIP":"10.0.0.2","GroupCallEnable":true,"ManagerNumber":"888","UrgentNumber":"999",
         "CallZDSEnable":{"TimeSection":"1 08:00:00-20:00:00"},"MaxExtensionIndex":4,"RoomRule":"Serial",
         "MulticastEnable":false})"},
    {"Light", sizeof(tagCFG_LIGHT_INFO),
     R"([{"DeviceID":"l1","Name":"hall","Brand":"b","Comm":{"Address":[1,2]},"PosID":3,"Point":[10,20],"State":"Open",
         "Range":50,"Type":"LevelLight"}])"},
    {"Curtain", sizeof(tagCFG_CURTAIN_INFO),
     R"([{"DeviceID":"c1","Name":"win","Brand":"b","Comm":{"Address":[4]},"PosID":1,"Point":[1,2],"State":"Close",
         "Type":"Curtain"}])"},
    {"FreshAir", sizeof(tagCFG_FRESH_AIR_INFO),
     R"([{"DeviceID":"f1","Name":"air","Brand":"b","Comm":{"Address":[5]},"Mode":2,"MotorSpeed":[3,4]}])"},
    {"GroundHeat", sizeof(tagCFG_GROUND_HEAT_INFO),
     R"([{"DeviceID":"g1","Name":"floor","Brand":"b","Comm":{"Address":[6]},"State":"Open","Range":22}])"},
    {"SceneMode", sizeof(tagCFG_SCENE_MODE_INFO),
     R"({"CurrentProfileID":2,"Profiles":[{"SceneID":1,"Brand":"b","Name":"LeaveHome","Comm":{"Address":[1,2,3]}}]})"},
    {"Https", sizeof(tagCFG_HTTPS_INFO),
     R"({"Enable":true,"Port":443,"RootCertificate":{"Path":"/root.crt"},"ServerCertificate":{"Country":"DE",
         "State":"BE","Locatity":"Berlin","Organization":"O","OrganizationUnit":"U","CommonName":"cam","Email":"a@b",
         "Name":"n","Path":"/srv.crt","UsefulLife":365}})"},
    {"NetAutoAdaptEncode", sizeof(tagCFG_NET_AUTO_ADAPT_ENCODE_INFO),
     R"({"MainFormat":[{"IPSmooth":1}],"ExtraFormat":[{"IPSmooth":2,"AdaptEnable":1},{"IPSmooth":3,"AdaptEnable":0},
         {"IPSmooth":4,"AdaptEnable":0},{"IPSmooth":5,"AdaptEnable":1}]})"},
    {"PlatformMonitorIPC", sizeof(tagCFG_PLATFORM_MONITOR_IPC_INFO),
     R"({"Enable":true,"Address":"10.2.2.2","Port":80,"UserName":"u","Password":"p","StreamType":"Extra1",
         "ProtocolType":"Onvif","Channel":2})"},
    {"CallForward", sizeof(tagCFG_CALL_FORWARD_INFO),
     R"({"AlwaysForwardEnable":true,"AlwaysForwardNumber":"1","BusyForwardEnable":false,"BusyForwardNumber":"2",
         "NoAnswerForwardEnable":true,"NoAnswerForwardNumber":"3"})"},
    {"DoorBellSound", sizeof(tagCFG_DOOR_BELL_SOUND_INFO), R"({"SilenceEnable":true,"RingVolume":80,"RingFile":"ring.wav"})"},
    {"OSDSysAbnormal", sizeof(tagCFG_OSD_SYSABNORMAL_INFO),
     R"({"DisplayTime":5,"NetAbort":1,"IPConflict":0,"VoltageStatus":1,"OutputCurrentStatus":0,"SDHotPlug":1,
         "SDLowSpace":0,"SDFailure":1,"Destroy":0,"EncodeBlend":1,"PreviewBlend":0})"},
    {"VideoWidget2", sizeof(tagCFG_VIDEO_WIDGET2_INFO), R"([{"OSDLineSpacing":2},{"OSDLineSpacing":3}])"},
    {"VideoWidgetNumberStat", sizeof(tagCFG_VIDEO_WIDGET_NUMBER_STAT_INFO),
     R"({"EncodeBlend":true,"FrontColor":[255,254,253,0],"BackColor":[1,2,3,128],"TextAlign":17,
         "Rect":[4,5,1000,200],"ShowEnterNum":true,"ShowExitNum":false})"},
    {"PrivacyMasking", sizeof(tagCFG_PRIVACY_MASKING_INFO),
     R"([[{"Enable":true,"Position":[1.5,2.5,3.5],"ShapeType":"Polygon","Rect":[1,2,3,4],"Polygon":[[1,2],[5,1],[3,4]],
          "Color":[5,6,7,8],"Mosaic":16}]])"},
    {"PoliceMap", sizeof(tagCFG_POLICEMAP_INFO), R"(["north","south"])"},
    {"SecurityAlarmsPrivacy", sizeof(tagCFG_SECURITY_ALARMS_PRIVACY), R"({"Code":"1234","Action":true})"},
    {"PwdReset", sizeof(tagCFG_PWD_RESET_INFO), R"({"Enable":true})"},
    {"DelayStrategy", sizeof(tagCFG_DELAY_STRATEGY_INFO), R"({"Enable":true,"PreArrearsTerm":3,"ArrearsTerm":7})"},
    {"DropBoxToken", sizeof(tagCFG_DROPBOXTOKEN_INFO), R"({"Key":"tok","KeyValid":true})"},
    {"IdlingTime", sizeof(tagCFG_IDLING_TIME_INFO), R"({"IdlingTimeThreshold":300,"SpeedThreshold":5})"},
    {"CarDiverState", sizeof(tagCFG_CAR_DIVER_STATE_INFO), R"({"AccelerationThreshold":3,"DecelerationThreshold":4})"},
    {"Vehicle", sizeof(tagCFG_VEHICLE_INFO), R"({"PlateNumber":"AB123"})"},
    {"PtzDevice", sizeof(tagCFG_PTZDEVICE_INFO),
     R"({"Attribute":[9600,8,"None","1"],"Address":1,"Port":0,"CurrentMode":"hardware","ProtocolName":"PELCOD"})"},
    {"DevLocation", sizeof(tagCFG_DEVLOCATION_INFO),
     R"({"Longitude":116397128,"Latitude":39916527,"Altitude":43.5,"Enable":true,"SurfaceHeight":1.25})"},
    {"FireWarningExt", sizeof(tagCFG_FIRE_WARNING_EXT_INFO), R"({"VisualOverviewEnable":true,"VisualDetailEnable":false,"ThermoSnapTimes":3})"},
    {"LocationCalibrate", sizeof(tagCFG_LOCATION_CALIBRATE_INFO),
     R"({"VisualMaxHFOV":60,"VisualMaxVFOV":40,"ThermoMaxHFOV":50,"ThermoMaxVFOV":30,"Info":[{"ID":1,"Name":"p",
         "Enable":true,"Longitude":7,"Latitude":2,"Altitude":3.5,"CalibrateInfo":[[{"Height":1,"Width":2,
         "Position":[0.5,1.5,2.5],"Location":[3,4],"HFOV":5,"VFOV":6},{"Height":7,"Width":8,"Position":[1,2,3],
         "Location":[9,10],"HFOV":11,"VFOV":12}]]}]})"},
    {"InfraredSet", sizeof(tagCFG_INFRARED_SET_INFO), R"({"Mode":"Auto","Light":"Medium"})"},
};

// Parses `text` into a buffer of `count` records; empty on failure.
std::vector<unsigned char> ParseInto(const char* name, const std::string& text, size_t recordSize, size_t count) {
  std::vector<unsigned char> buf(recordSize * count, 0);
  int ret = 0;
  if (!CORVA_ParseData(name, text.c_str(), buf.data(), static_cast<uint32_t>(buf.size()), &ret)) return {};
  return buf;
}

TEST(FeatureTables, EveryEngineNameHasItsElementConverters) {
  unsigned count = 0;
  const tamblix::TableShape* shapes = tamblix::TableShapes(&count);
  ASSERT_EQ(count, 77u);
  for (unsigned i = 0; i < count; ++i) {
    EXPECT_NE(tamblix::FindConverter(shapes[i].name, tamblix::Direction::Parse), nullptr) << shapes[i].name;
    EXPECT_EQ(tamblix::FindConverter(shapes[i].name, tamblix::Direction::Pack) != nullptr, shapes[i].packs)
        << shapes[i].name;
  }
}

TEST(FeatureTables, RecordsMatchTheEngineAndRoundTrip) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const tamblix::TableShape* shape = tamblix::FindTableShape(c.name);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->recordSize, c.recordSize);
    const size_t count = shape->several ? 2 : 1;
    std::vector<unsigned char> records = ParseInto(c.name, Reply(c.table), c.recordSize, count);
    ASSERT_FALSE(records.empty());
    EXPECT_NE(records, std::vector<unsigned char>(records.size(), 0));  // something was read
    // Pack as many records as the reply held, and read the text back.
    const Json::Value table = ParseJson(c.table);
    const size_t held = shape->several && table.isArray() && (shape->elementDepth == 0 || table[0].isArray()) ? table.size() : 1;
    const std::string text = Pack(c.name, records.data(), static_cast<uint32_t>(held * c.recordSize), 1 << 20);
    ASSERT_NE(text, "<fail>");
    std::vector<unsigned char> again = ParseInto(c.name, Reply(text), c.recordSize, count);
    ASSERT_FALSE(again.empty()) << text;
    EXPECT_EQ(again, records) << text;
  }
}

// The member at a path of names and element numbers ("eth2/Network/DhcpEnable", "0/Enable").
Json::Value& At(Json::Value& v, const std::string& path) {
  Json::Value* at = &v;
  size_t begin = 0;
  for (;;) {
    const size_t end = path.find('/', begin);
    const std::string part = path.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
    if (!part.empty() && part.find_first_not_of("0123456789") == std::string::npos) {
      static Json::Value none;
      if (!at->isArray()) return none = Json::Value();
      at = &(*at)[static_cast<Json::ArrayIndex>(std::stoul(part))];
    } else
      at = &(*at)[part];
    if (end == std::string::npos) return *at;
    begin = end + 1;
  }
}

// The switches of one record, coded in binary over a few replies so that any
// two of them differ in one reply and each is on in one: each one is written
// back where it was read from (the round trip above leaves equal ones alone).
TEST(FeatureTables, EverySwitchOfARecordKeepsItsOwnPlace) {
  const struct {
    const char* name;
    std::vector<std::string> switches;
  } kinds[] = {
      {"CallForward", {"AlwaysForwardEnable", "BusyForwardEnable", "NoAnswerForwardEnable"}},
      {"WLan", {"eth2/Enable", "eth2/ConnectEnable", "eth2/LinkEnable", "eth2/KeyFlag", "eth2/Network/DhcpEnable"}},
      {"OSDSysAbnormal",
       {"NetAbort", "IPConflict", "VoltageStatus", "OutputCurrentStatus", "SDHotPlug", "SDLowSpace", "SDFailure",
        "Destroy", "EncodeBlend", "PreviewBlend"}},
      {"ArmLink",
       {"EventLink/MMSEnable", "EventLink/PSTNAlarmServer/NeedReport", "EventLink/PersonAlarmEnable",
        "EventLink/VoiceEnable"}},
      {"VideoWidgetNumberStat", {"EncodeBlend", "ShowEnterNum", "ShowExitNum"}},
      {"PrivateRadar", {"LowSpeedTrigger", "SpeedLimitForSize"}},
      {"HeatImagingThermometry", {"Isotherm/Enable", "Isotherm/ColorBarDisplay", "HotSpotFollow", "TemperEnable"}},
      {"FireWarningExt", {"VisualOverviewEnable", "VisualDetailEnable"}},
      {"TrafficSnapMosaic", {"Enable", "UploadNormalSnap"}},
      {"MasterSlaveGlobal", {"Enable", "AutoTrack"}},
      {"ZDOCallInfo", {"GroupCallEnable", "MulticastEnable"}},
      {"ParkingSpaceLightGroup", {"0/Enable", "0/AcceptNetCtrl"}},
      {"LaserDistMeasure", {"0/EncodeBlend", "0/Enable"}},
  };
  for (const auto& r : kinds) {
    SCOPED_TRACE(r.name);
    const Case* c = nullptr;
    for (const Case& k : kCases)
      if (std::string(k.name) == r.name) c = &k;
    ASSERT_NE(c, nullptr);
    const tamblix::TableShape* shape = tamblix::FindTableShape(c->name);
    ASSERT_NE(shape, nullptr);
    const size_t count = shape->several ? 2 : 1;
    const size_t n = r.switches.size();
    for (int bit = 0; (size_t{1} << bit) <= n; ++bit) {
      Json::Value table = ParseJson(c->table);
      for (size_t i = 0; i < n; ++i) {
        Json::Value& v = At(table, r.switches[i]);
        ASSERT_FALSE(v.isNull()) << r.switches[i];
        const bool on = (((i + 1) >> bit) & 1) != 0;
        v = v.isBool() ? Json::Value(on) : Json::Value(on ? 1 : 0);
      }
      std::vector<unsigned char> bytes = ParseInto(c->name, Reply(JsonWriteText(table)), c->recordSize, count);
      ASSERT_FALSE(bytes.empty());
      const uint32_t held = static_cast<uint32_t>((table.isArray() ? table.size() : 1) * c->recordSize);
      Json::Value out = ParseJson(Pack(c->name, bytes.data(), held, 1 << 20));
      for (size_t i = 0; i < n; ++i) {
        // A single element is written as the object itself.
        const bool single = !out.isArray() && r.switches[i].rfind("0/", 0) == 0;
        const Json::Value& v = At(out, single ? r.switches[i].substr(2) : r.switches[i]);
        ASSERT_FALSE(v.isNull()) << r.switches[i] << " in " << JsonWriteText(out);
        EXPECT_EQ(v.asBool(), (((i + 1) >> bit) & 1) != 0) << r.switches[i] << " in reply " << bit;
      }
    }
  }
}

// Every choice of a wireless interface by its own number, read and written
// back as its own name (the unknown authentication and data encryption, 0,
// are written empty).
TEST(FeatureTables, EveryWirelessChoiceByItsOwnNumber) {
  const char* const links[] = {"Auto", "Ad-hoc", "Infrastructure"};
  const char* const encryptions[] = {"Off",          "On",           "WEP-OPEN",  "WEP-SHARED",    "WPA-TKIP",
                                     "WPA-PSK-TKIP", "WPA2-TKIP",    "WPA2-PSK-TKIP", "WPA-AES", "WPA-PSK-AES",
                                     "WPA2-AES",     "WPA2-PSK-AES", "AUTO"};
  const char* const authentications[] = {"UnKnown",  "OPEN",        "SHARED",        "WPA",
                                         "WPA-PSK",  "WPA2",        "WPA2-PSK",      "WPA-NONE",
                                         "WPA-PSK/WPA2-PSK", "WPA/WPA2", "WPA/WPA-PSK", "WPA2/WPA2-PSK",
                                         "WPA/WPA-PSK/WPA2/WPA2-PSK"};
  const char* const dataEncryptions[] = {"UnKnown", "NONE", "WEP", "TKIP", "AES", "TKIP+AES"};
  const char* const keyTypes[] = {"Hex", "ASCII"};
  const char* const eapMethods[] = {"", "PEAP", "TLS", "TTLS"};
  const char* const eapAuthTypes[] = {"", "NONE", "PAP", "MSCHAP", "MSCHAPV2", "GTC"};
  for (int i = 0; i < 13; ++i) {
    SCOPED_TRACE(i);
    const int link = i % 3, data = i % 6, key = i % 2, method = 1 + i % 3, auth = 1 + i % 5;
    Json::Value t(Json::objectValue);
    Json::Value& w = t["eth2"];
    w["LinkMode"] = links[link];
    w["Encryption"] = encryptions[i];
    w["Authentication"] = authentications[i];
    w["DataEncryption"] = dataEncryptions[data];
    w["KeyType"] = keyTypes[key];
    w["EAP"]["Method"] = eapMethods[method];
    w["EAP"]["AuthType"] = eapAuthTypes[auth];
    std::vector<unsigned char> bytes = ParseInto("WLan", Reply(JsonWriteText(t)), sizeof(tagCFG_WLAN_INFO), 1);
    ASSERT_FALSE(bytes.empty());
    tagCFG_WLAN_INFO r;
    std::memcpy(&r, bytes.data(), sizeof r);
    ASSERT_EQ(r.nWlanNum, 1);
    const tagCFG_WLAN_INTERFACE& x = r.stuWlan[0];
    EXPECT_EQ(x.nLinkMode, link);
    EXPECT_EQ(x.nEncryption, i);
    EXPECT_EQ(x.nAuthentication, i);
    EXPECT_EQ(x.nDataEncryption, data);
    EXPECT_EQ(x.nKeyType, key);
    EXPECT_EQ(x.nEapMethod, method);
    EXPECT_EQ(x.nEapAuthType, auth);
    const Json::Value out = ParseJson(Pack("WLan", bytes.data(), sizeof r, 1 << 20))["eth2"];
    EXPECT_EQ(out["LinkMode"].asString(), links[link]);
    EXPECT_EQ(out["Encryption"].asString(), encryptions[i]);
    EXPECT_EQ(out["Authentication"].asString(), i ? authentications[i] : "");
    EXPECT_EQ(out["DataEncryption"].asString(), data ? dataEncryptions[data] : "");
    EXPECT_EQ(out["KeyType"].asString(), keyTypes[key]);
    EXPECT_EQ(out["EAP"]["Method"].asString(), eapMethods[method]);
    EXPECT_EQ(out["EAP"]["AuthType"].asString(), eapAuthTypes[auth]);
  }
}

// Every colouring, optimized region and picture mode of a thermal picture
// option by its own number, read and written back as its own name.
TEST(FeatureTables, EveryThermalPictureChoiceByItsOwnNumber) {
  const char* const colorizations[] = {"",          "White Hot", "Black Hot", "Ironbow2", "IceFire", "Fusion", "Rainbow",
                                       "Globow",    "Ironbow1",  "Sepia",     "Color1",   "Color2",  "Rain",   "Red Hot",
                                       "Green Hot", "Spring",    "Summer",    "Winter",   "Autumn",  "Alarm"};
  const char* const regions[] = {"",           "Full Screen", "Sky",        "Ground", "Horizontal",
                                 "Center 75%", "Center 50%",  "Center 25%", "Custom"};
  const char* const modes[] = {"", "HighTemperature", "LowTemperature", "Auto"};
  const tamblix::TableShape* shape = tamblix::FindTableShape("ThermographyOptions");
  ASSERT_NE(shape, nullptr);
  for (int i = 1; i < 20; ++i) {
    SCOPED_TRACE(i);
    const int region = 1 + i % 8, mode = 1 + i % 3;
    Json::Value option(Json::objectValue);
    option["Colorization"] = colorizations[i];
    option["OptimizedRegion"]["Type"] = regions[region];
    option["Mode"] = modes[mode];
    Json::Value table(Json::arrayValue);
    table[0][0] = option;
    std::vector<unsigned char> bytes = ParseInto("ThermographyOptions", Reply(JsonWriteText(table)),
                                                 sizeof(tagCFG_THERMOGRAPHY_INFO), shape->several ? 2 : 1);
    ASSERT_FALSE(bytes.empty());
    auto r = std::make_unique<tagCFG_THERMOGRAPHY_INFO>();
    std::memcpy(static_cast<void*>(r.get()), bytes.data(), sizeof *r);
    ASSERT_EQ(r->nCount, 1);
    EXPECT_EQ(r->stuOptions[0].emColorization, i);
    EXPECT_EQ(r->stuOptions[0].emOptimizedRegionType, region);
    EXPECT_EQ(r->stuOptions[0].emMode, mode);
    Json::Value out = ParseJson(Pack("ThermographyOptions", bytes.data(), sizeof *r, 1 << 20));
    while (out.isArray() && !out.empty()) out = Json::Value(out[0]);
    EXPECT_EQ(out["Colorization"].asString(), colorizations[i]);
    EXPECT_EQ(out["OptimizedRegion"]["Type"].asString(), regions[region]);
    EXPECT_EQ(out["Mode"].asString(), modes[mode]);
  }
}

}  // namespace

namespace {

// The fuzz target picks a name with byte 1 and, in blocks of 256, byte 0 / 12
// (22 blocks): every registered name stays within its reach.
TEST(FeatureTables, FuzzSelectorReachesEveryName) {
  EXPECT_LE(tamblix::RegisteredNames(tamblix::Direction::Parse).size(), 22u * 256u);
  EXPECT_LE(tamblix::RegisteredNames(tamblix::Direction::Pack).size(), 22u * 256u);
}

}  // namespace
