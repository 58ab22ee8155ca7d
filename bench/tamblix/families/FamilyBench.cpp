// Every configuration family, both directions, side by side with jsoncpp on
// the same text: "Parse/<family>/<name>" runs CORVA_ParseData and jsoncpp's
// Json::Reader on the reply, "Pack/<family>/<name>" runs CORVA_PacketData and
// jsoncpp's compact writer on the text the pack produces. The two sides run
// alternately in each iteration and are timed in the thread's CPU time, so
// other work on the machine weighs on both alike.
// Counters: medians of both sides in microseconds and their ratio; "clear_us"
// is the median time of clearing the buffer the parse clears once (the rule
// buffer of a rule list), the floor of the configurations whose parse clears
// the whole buffer. Where the parse must clear megabytes (the capability
// reply's record, a rule list's rule buffer, the thermometry rules' record,
// a working record per remote event), jsoncpp's side is its parse plus a
// memset of that buffer ("jsoncpp_clears_record" 1), so both sides do the
// same work, and the ratio is against both; "ratio_to_parse_only" is against
// jsoncpp's parse alone, sampled in the same iterations.
//
//   build/bench/tamblix/families/tamblix_family_bench --benchmark_filter=Alarm
#include <benchmark/benchmark.h>
#include <json/json.h>
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "convert/access/AccessRecords.h"
#include "convert/alarm/AlarmRecords.h"
#include "convert/analyse/AnalyseRule.h"
#include "convert/analysesetup/AnalyseSetup.h"
#include "convert/analysesetup/SetupRecords.h"
#include "convert/camera/VideoInOptions.h"
#include "convert/device/RemoteEvent.h"
#include "convert/device/TimeSettings.h"
#include "convert/diagnosis/DiagnosisRecords.h"
#include "convert/feature/FeatureRecords.h"
#include "convert/media/MediaRecords.h"
#include "convert/output/OutputRecords.h"
#include "convert/ptz/PtzRecords.h"
#include "convert/record/RecordRecords.h"
#include "convert/storage/StorageRecords.h"
#include "convert/tracker/TrackerRecords.h"
#include "convert/traffic/TrafficRecords.h"
#include "tamblix/DoorPhoneRecords.h"
#include "tamblix/NetworkRecords.h"
#include "tamblix/tamblix.h"

#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

namespace {

// ---- replies ----

std::string Reply(const std::string& table) { return R"({"id":7,"result":true,"params":{"table":)" + table + "}}"; }

// Builds a JSON array by pasting the text item(i) returns, unquoted and unescaped, so each item
// must already be valid JSON. Join(3, to_string) would give [0,1,2], and n = 0 gives [].
std::string Join(int n, const std::function<std::string(int)>& item) {
  std::string s = "[";
  for (int i = 0; i < n; ++i) s += (i ? "," : "") + item(i);
  return s + "]";
}

// A week of six sections a day, as devices send them.
std::string Week(int days = 7, int sections = 6) {
  // The result is an array of days, each an array of section strings, so the defaults yield 7 x 6
  // = 42 strings. Every reply that embeds a week or a linkage carries that many to split and
  // convert.
  return Join(days, [&](int d) {
    return Join(sections, [&](int s) {
      // The first section of a day starts with 1 and the others with 0, while the day's parity
      // picks the hours. Day 0, section 0 is "1 00:00:00-24:00:00"; day 1, section 2 is "0
      // 08:00:00-18:00:00".
      return std::string("\"") + (s == 0 ? "1" : "0") + (d % 2 ? " 08:00:00-18:00:00\"" : " 00:00:00-24:00:00\"");
    });
  });
}

// The alarm linkage most devices send: record, alarm output, snapshot and PTZ.
std::string Linkage() {
  // Returns a bare object without the reply envelope, so callers can paste it after any handler
  // key. The embedded Week() makes up much of its text, and replies that use the linkage twice
  // carry 84 section strings.
  return R"({"AlarmOutChannels":[0,1],"AlarmOutEnable":true,"AlarmOutLatch":10,"BeepEnable":false,"Dejitter":5,)"
         R"("Delay":0,"ExAlarmOutChannels":[],"ExAlarmOutEnable":false,"FlashEnable":false,"FlashLatch":10,)"
         R"("LogEnable":true,"MailEnable":false,"MatrixChannels":[],"MatrixEnable":false,"MessageEnable":false,)"
         R"("PtzLink":[["None",0,0,0,0],["Preset",1,0,0,0]],"PtzLinkEnable":false,"RecordChannels":[0],)"
         R"("RecordEnable":true,"RecordLatch":10,"SnapshotChannels":[0],"SnapshotEnable":false,"SnapshotPeriod":0,)"
         R"("SnapshotTimes":0,"TimeSection":)" +
         Week() + R"(,"TipEnable":false,"TourChannels":[],"TourEnable":false,"VoiceEnable":false})";
}

// Gives one alarm input without an envelope. The "Alarm" case wraps a single one in a reply of its
// own that also has a channel number, and "ExAlarm" passes this function straight to Join() for an
// array of four.
std::string AlarmInput(int i) {
  return R"({"Enable":true,"Name":"Zone )" + std::to_string(i) +
         R"(","SensorType":"NO","ID":"zone-)" + std::to_string(i) +
         R"(","EnableControl":"Normal","DisableDelay":0,"Pole":1,"EnableDelay":30,"SenseMethod":"DoorMagnetism",)"
         R"("DefenceAreaType":"Delay","Slot":0,"Level1":)" +
         std::to_string(i) + R"(,"DoorNotClosedTimeout":60,"EventHandler":)" + Linkage() + "}";
}

// The table is one object, not an array. It holds four windows and two complete linkages, one
// under EventHandler and one under RemoteEventHandler.
std::string MotionReply() {
  // Each window's Region is 18 row masks that lose one low bit per row: 4194303 is 22 set bits,
  // row 1 is 2097151 and row 17 is 31. The numbers therefore differ in length as well as in value.
  std::string windows = Join(4, [](int i) {
    return R"({"Id":)" + std::to_string(i) + R"(,"Name":"Region )" + std::to_string(i) +
           R"(","Threshold":5,"Sensitive":3,"Region":)" + Join(18, [](int r) { return std::to_string(4194303 >> r); }) +
           "}";
  });
  // Both handlers get the same text, because Linkage() takes no arguments and returns the same
  // string on each call.
  return Reply(R"({"Enable":true,"DetectVersion":"V3.0","MotionDetectWindow":)" + windows +
               R"(,"EventHandler":)" + Linkage() + R"(,"RemoteEventHandler":)" + Linkage() + "}");
}

std::string GpsReply() {
  return Reply(Join(16, [](int i) {
    return R"({"Enable":true,"SampleInterval":1000,"NotifyInterval":5000,"SyncTime":false,)"
           R"("CurMode":"MIX","SupportModes":["GPS","BEIDOU","GLONASS","MIX"],)"
           R"("CurModule":"\u5185\u7f6e\u6a21\u5757-)" +
           std::to_string(i) + R"(","ShowLocation":true,"SaveDays":30,"TransferPlatform":["Zemlo","JTBB"]})";
  }));
}

// The 64 entries match the 64 records of 12 bytes that the "AroudWifiSearch" case allocates, 768
// bytes in all. Change the two counts together. Period is the index, so the entries can be told
// apart.
std::string WifiListReply() {
  return Reply(Join(64, [](int i) {
    return R"({"Enable":true,"Period":)" + std::to_string(i) + R"(,"OptimizNotification":false})";
  }));
}

// The table is a single object with nested objects, and its week sits two levels down under
// AutoRemoteCheck.
std::string AccessReply() {
  return Reply(R"({"Name":"Front door","State":"Normal","Mode":"Other","Method":5,"UnlockHoldInterval":3000,)"
               R"("CloseTimeout":60,"BreakInAlarmEnable":true,"RepeatEnterAlarm":false,"DoorNotClosedAlarmEnable":true,)"
               R"("DuressAlarmEnable":true,"SensorEnable":true,"RemoteCheck":false,"FirstEnter":{"Enable":true,)"
               R"("Status":"Normal","Time":1},"AccessProtocol":"Local","ProtocolType":0,"AccessControlUDP":)"
               R"({"Address":"192.168.1.20","Port":5800},"SN":"DX001","ReadCardState":0,"TimeSchedule":2,)"
               R"("OpenAlwaysTimeIndex":255,"CloseAlwaysTimeIndex":255,"HolidayTimeRecoNo":255,"AutoRemoteCheck":)"
               R"({"Enable":false,"TimeSchedule":)" +
               Week() + "}}");
}

// ---- analyse ----

std::string Rule(int id, const char* type, const std::string& config) {
  // The config text is pasted in as it is, so it must be a complete JSON object. Each rule carries
  // its own week in EventHandler, which adds 42 section strings per rule whatever its type.
  return std::string(R"({"Name":"Rule )") + std::to_string(id) + R"(","Type":")" + type +
         R"(","Enable":true,"Id":)" + std::to_string(id) +
         R"(,"Class":"Normal","PtzPresetId":0,"TrackEnable":false,"ObjectTypes":["Human","Vehicle"],)"
         R"("EventHandler":{"RecordEnable":true,"RecordChannels":[0],"RecordLatch":10,"SnapshotEnable":true,)"
         R"("SnapshotChannels":[0],"AlarmOutEnable":false,"TimeSection":)" +
         Week() + R"(},"Config":)" + config + "}";
}

// The eight rules have eight different types, so one parse goes through a different Config for
// each. Caller parses this same text once more to find out how large the rule buffer must be.
std::string RuleListReply() {
  // This four-point polygon is shared by six of the eight rules; the line and fence rules, 1 and
  // 3, bring lines of their own.
  const std::string region = R"([[100,100],[8000,100],[8000,8000],[100,8000]])";
  const std::string filter =
      R"({"MeasureMode":"Pixel","Type":"ByLength","MinSize":[0,0],"MaxSize":[8191,8191],"BySize":true})";
  // The ids run from 1 to 8 and are repeated in the rule names by Rule(). The configs differ in
  // which members they have, so the rules do not all take the same path through a parser.
  const std::vector<std::string> rules = {
      Rule(1, "CrossLineDetection", R"({"DetectLine":[[0,4096],[8191,4096]],"Direction":"Both","TrackDuration":5,)"
                                    R"("TriggerPosition":["Center"],"FeatureEnable":false,"SizeFilter":)" + filter + "}"),
      Rule(2, "CrossRegionDetection", R"({"DetectRegion":)" + region +
                                          R"(,"Direction":"Enter","Action":["Appear","Cross"],"MinTargets":1,)"
                                          R"("MaxTargets":10,"MinDuration":3,"ReportInterval":30,"Sensitivity":5,)"
                                          R"("AlarmType":"Alarm","SizeFilter":)" + filter + "}"),
      Rule(3, "CrossFenceDetection", R"({"Direction":"LeftToRight","UpstairsLine":[[10,10],[500,10]],)"
                                     R"("DownstairsLine":[[10,90],[500,90]],"TrackDuration":4})"),
      Rule(4, "FireDetection", R"({"MinDuration":2,"DetectRegion":)" + region + R"(,"Sensitivity":5})"),
      Rule(5, "MoveDetection", R"({"MinDuration":2,"DetectRegion":)" + region +
                                   R"(,"Sensitivity":5,"DetectType":["FastMove"],"SizeFilter":)" + filter + "}"),
      Rule(6, "StayDetection", R"({"MinDuration":30,"DetectRegion":)" + region + R"(,"ReportInterval":10})"),
      Rule(7, "LeftDetection", R"({"MinDuration":30,"DetectRegion":)" + region + R"(,"ReportInterval":10})"),
      Rule(8, "RioterDetection", R"({"MinDuration":30,"DetectRegion":)" + region +
                                     R"(,"AreaPercent":40,"MinDetectRect":[[10,20],[30,40]]})"),
  };
  std::string table;
  for (size_t i = 0; i < rules.size(); ++i) table += (i ? "," : "") + rules[i];
  return Reply("[" + table + "]");
}

// Returns one lane object; GlobalReply() numbers its lanes from 1. The lines have different point
// counts, three on the left and two elsewhere, so they cannot be read with one fixed length.
std::string Lane(int n) {
  return R"({"Number":)" + std::to_string(n) +
         R"(,"RoadwayNumber":1,"Direction":["Straight","Left"],"LeftLine":[[0,0],[0,4000],[0,8000]],)"
         R"("RightLine":[[900,0],[900,8000]],"LeftLineType":"WhiteSolid","RightLineType":"WhiteDotted",)"
         R"("StopLine":[[0,6000],[900,6000]],"TrafficLightNumber":1,"DetectLine":[[0,5000],[900,5000]],)"
         R"("DrivingDirection":["Approach","North","South"],"Rank":"Trunk"})";
}

// The same detail text is used five times, in Scene and in Scene1 to Scene4, so the four lanes
// built here appear 20 times in the reply.
std::string GlobalReply() {
  std::string lanes;
  for (int i = 0; i < 4; ++i) lanes += (i ? "," : "") + Lane(i + 1);
  std::string detail =
      R"({"Type":"Crossroad","CameraHeight":6.5,"CameraDistance":30,"NearDetectPoint":[10,20],"FarDetectPoint":[30,40],)"
      R"("NearDistance":10,"FarDistance":80,"PlateHints":["A","B"],"Lanes":[)" + lanes +
      R"(],"LightGroups":[{"Number":1,"Area":[0,0,100,40],"Direction":"Horizontal","LightAttribute":[)"
      R"({"Enable":true,"Types":["Straight","Left"],"Direction":["East"],"YellowTime":3}]}],)"
      R"("Judgment":"Lane","ReportMode":"all","LeftDivisionLine":[[0,0],[0,8000]],)"
      R"("ParkingSpace":[{"Number":1,"Area":[[0,0],[100,0],[100,100]],"CustomParkNo":"P1"}]})";
  // This part ends in a comma after the Scene object, so a further member has to follow directly.
  // CalibrateArea does.
  std::string channel =
      R"({"TimePeriod":{"Day":["06:00:00","18:00:00"],"Night":["18:00:00","06:00:00"],"SwitchMode":"ByColor"},)"
      R"("Scene":{"Type":"Traffic","TypeList":["Traffic"],"Depth":"Far","Detail":)" + detail + "},";
  channel += R"("CalibrateArea":[{"Line":[[0,0],[0,100]],"Length":3,"Method":"Lane","Area":[[0,0],[9,9],[0,9]],)"
             R"("Staffs":[{"Start":[1,1],"End":[1,9],"Length":2,"Type":"Vertical"}],"Type":"Vertical"}])";
  // Each round starts with its own comma and leaves the channel object open; the closing brace is
  // added in the return. k gives both the key and the preset, so Scene3 has PtzPresetId 3.
  for (int k = 1; k <= 4; ++k)
    channel += R"(,"Scene)" + std::to_string(k) + R"(":{"Type":"Traffic","PtzPresetId":)" + std::to_string(k) +
               R"(,"Detail":)" + detail + "}";
  return Reply(channel + "}");
}

// The payload sits under params.caps instead of params.table, so Reply() cannot wrap it. Twelve
// rules repeated in each of eight scenes make 96 rule entries, which is where the length of the
// text comes from.
std::string CapsReply() {
  // The loop below takes exactly 12 names and the scene loop exactly 8, both as literal bounds. A
  // name added here is left out until the bound is raised too.
  const char* ruleNames[] = {"CrossLineDetection", "CrossRegionDetection", "CrossFenceDetection", "FireDetection",
                             "MoveDetection",      "StayDetection",        "LeftDetection",       "RioterDetection",
                             "WanderDetection",    "ParkingDetection",     "FaceBodyDetect",      "PortraitDetection"};
  std::string rules;
  for (size_t i = 0; i < 12; ++i)
    rules += std::string(i ? "," : "") + "\"" + ruleNames[i] +
             R"(":{"SupportedObjectTypes":["Human","Vehicle"],"SupportedActions":["Appear","Cross"],)"
             R"("TriggerPosition":true,"FeatureList":["Sex","Age"],"MaxRules":8,"SupportCloseUpType":["TrackMode"],)"
             R"("FaceFeatureList":["Age"],"SnapPolicy":["Optimal"]})";
  const char* scenes[] = {"Normal", "Traffic", "Highway", "City", "FaceDetection", "NumberStat", "HeatMap", "ATM"};
  std::string all;
  for (size_t i = 0; i < 8; ++i)
    all += std::string(i ? "," : "") + "\"" + scenes[i] + R"(":{"SupportedObjectTypes":["Human"],"SupportedRules":{)" +
           rules +
           R"(},"SupportedCalibrateParams":{"Groud":{},"MaxCelibateAreas":5},"SupportedModuleParams":{"Shadow":true}})";
  // The four braces after the scenes close, in order, SupportedScenes, caps, params and the reply
  // itself.
  return R"({"result":true,"params":{"caps":{"SupportedScene":["Normal","Traffic"],"MaxModules":8,"MaxRules":32,)"
         R"("SupportedScenes":{)" + all + "}}}}";
}

// Four modules go into the single buffer of 270856 bytes that the case allocates. ExcludeRegion is
// one level deeper than the other regions, being a list of polygons instead of a list of points.
std::string ModuleReply() {
  return Reply(Join(4, [](int i) {
    return R"({"Type":"Normal","ObjectType":"Vehicle","PtzPresetId":)" + std::to_string(i) +
           R"(,"SnapShot":true,"Sensitivity":5,"AntiDisturbance":false,"Backlight":true,"Shadow":false,)"
           R"("ContourAssistantTrack":false,"DetectRegion":[[0,0],[8191,0],[8191,8191],[0,8191]],)"
           R"("TrackRegion":[[0,0],[8191,8191]],"ExcludeRegion":[[[10,10],[20,10],[20,20]]],"Backgroud":"Normal",)"
           R"("Accuracy":3,"MovingStep":4,"ScalingFactor":2,"DetectBalance":1,"SizeFilter":{"Type":"ByArea",)"
           R"("MeasureMode":"Pixel","MinSize":[10,10],"MaxSize":[800,600],"BySize":true,"ByArea":true}})";
  }));
}

// ---- the other families ----

std::string VideoInOptionsReply() {
  // Two identical channels, matching the two records of the "VideoInOptions" case.
  return Reply(Join(2, [](int) {
    return R"({"AntiFlicker":0,"Backlight":0,"BacklightRegion":[1,2,3,4],"BrightnessThreshold":50,"DayNightColor":2,)"
           R"("DoubleExposure":0,"ExposureMode":0,"ExposureSpeed":0,"ExposureValue1":0,"ExposureValue2":40,)"
           R"("ExternalSync":0,"ExternalSyncPhase":0,"FishEye":{"Center":[1,2],"CalibrateMode":"Panorama","Radius":900},)"
           R"("FlashControl":{"Mode":1,"Value":20,"PreValue":8,"Pole":0},"Flip":false,"FocusMode":0,"Gain":50,)"
           R"("GainAuto":true,"GainBlue":50,"GainGreen":50,"GainRed":50,"GainMax":60,"GainMin":0,)"
           R"("GlareInhibition":0,"InfraRed":false,"IrisAuto":true,"Mirror":false,"NightOptions":{"SwitchMode":3,)"
           R"("SunriseHour":6,"SunriseMinute":0,"SunriseSecond":0,"SunsetHour":18,"SunsetMinute":0,"SunsetSecond":0,)"
           R"("Gain":70,"ExposureSpeed":0,"Profile":1},"NormalOptions":{"Flip":true,"Mirror":false,"Rotate90":0},)"
           R"("Profile":0,"Rotate90":0,"SignalFormat":"1080p","SunriseHour":6,"SunriseMinute":0,"SunriseSecond":0,)"
           R"("SunsetHour":18,"SunsetMinute":0,"SunsetSecond":0,"WhiteBalance":"Auto","WideDynamicRange":0})";
  }));
}

std::string NtpReply() {
  return Reply(R"({"Enable":true,"Address":"pool.ntp.org","Port":123,"UpdatePeriod":10,"TimeZone":13,)"
               R"("TimeZoneDesc":"Beijing","SandbyServer":[{"Address":"time.example","Port":123,"Enable":true}]})");
}

// Four events for the four records of the case. Each has a complete linkage and so a week, and
// Index tells the events apart.
std::string RemoteEventReply() {
  return Reply(Join(4, [](int i) {
    return R"({"Enable":true,"Device":"nvr","Code":"AlarmLocal","Index":)" + std::to_string(i) +
           R"(,"SensorType":"NO","EventHandler":)" + Linkage() + "}";
  }));
}

// The list sits under params.state, which is why the envelope is written out here instead of
// coming from Reply(). TaskState runs 0, 1, 2 and starts again, so the eight entries hold
// 0,1,2,0,1,2,0,1.
std::string DiagnosisStateReply() {
  return R"({"result":true,"params":{"state":)" + Join(8, [](int i) {
           return R"({"Enable":true,"Running":true,"TaskState":)" + std::to_string(i % 3) +
                  R"(,"CurrentTask":"Patrol )" + std::to_string(i) +
                  R"(","CurrentProject":"Night","CurrentProfile":"Default","SourceCountOfCurrentTask":4,)"
                  R"("IndexOfCurrentSource":1,"CurrentTimeSection":"1 00:00:00-24:00:00",)"
                  R"("TaskCountOfCurrentProject":3,"IndexOfCurrentTask":0})";
         }) +
         "}}";
}

// MaxBitrate is derived as twice BitRate: 4096 gives 8192, and the snapshot stream, which passes
// 0, gets 0 for both.
std::string StreamText(int width, int height, int bitRate, const char* compression) {
  return std::string(R"({"AudioEnable":true,"Audio":{"Compression":"AAC","Depth":16,"Frequency":16000,"Mode":0,)"
                     R"("Pack":"QXAV","PacketPeriod":40,"Channels":[0],"Mix":false},"VideoEnable":true,)"
                     R"("Video":{"BitRate":)") +
         std::to_string(bitRate) + R"(,"BitRateControl":"VBR","Compression":")" + compression +
         R"(","FPS":25,"GOP":50,"Height":)" + std::to_string(height) + R"(,"Width":)" + std::to_string(width) +
         R"(,"Quality":4,"Pack":"PS","Profile":"Main","MaxBitrate":)" + std::to_string(bitRate * 2) +
         R"(},"SnapEnable":false})";
}

// A recorder's reply for `channels` channels of five streams each.
template <int channels>
std::string EncodeReply() {
  // The channel count is a template parameter, not an argument, so that EncodeReply<16> is a plain
  // function that fits Case::reply. At five streams a channel, 2, 16 and 64 channels give 10, 80
  // and 320 streams.
  return Reply(Join(channels, [](int) {
    return R"({"MainFormat":[)" + StreamText(2560, 1440, 4096, "H.265") + "," +
           StreamText(2560, 1440, 4096, "H.265") + R"(],"ExtraFormat":[)" + StreamText(704, 480, 512, "H.264") +
           "," + StreamText(352, 288, 256, "H.264") + R"(],"SnapFormat":[)" + StreamText(2560, 1440, 0, "MJPG") +
           "]}";
  }));
}

// The table is an object keyed by device name, "Ipc00" to "Ipc07", not an array, so a parser has
// to walk member names to find the entries.
std::string RemoteIpcReply() {
  std::string table = "{";
  for (int i = 0; i < 8; ++i)
    table += std::string(i ? "," : "") + "\"Ipc0" + std::to_string(i) + R"(":{"Address":"10.0.0.)" +
             std::to_string(10 + i) +
             R"(","MachineAddress":"gate","UserName":"admin","Password":"","Port":554,"ProtocolType":"Onvif",)"
             R"("StreamType":"Extra1","Channel":1,"IpcRely":"NVR"})";
  return Reply(table + "}");
}

// The table is an array within an array: one outer entry holding four rules. RuleId runs from 0 to
// 3, while PresetId stays 1 for all of them.
std::string ThermometryReply() {
  return Reply(Join(1, [](int) {
    return Join(4, [](int i) {
      return R"({"Enable":true,"PresetId":1,"RuleId":)" + std::to_string(i) +
             R"(,"Name":"hot","Type":"Area","MeterRegion":{"Coordinates":[[1,2],[3,4],[5,6],[7,8]]},"T":5,)"
             R"("AlarmSetting":[{"Id":1,"Enable":true,"Result":"Max","AlarmCondition":"Above","Threshold":60.5,)"
             R"("Hysteresis":0.5,"Duration":3}],"LocalParameters":{"Enable":true,"ObjectEmissivity":0.75,)"
             R"("ObjectDistance":4,"RefalectedTemp":25}})";
    });
  }));
}

// Sixteen short entries for the sixteen records of the "ChannelTitle" case; the index appears both
// in the name and in SerialNo.
std::string ChannelTitleReply() {
  return Reply(Join(16, [](int i) { return R"({"Name":"Camera )" + std::to_string(i) + R"(","SerialNo":)" +
                                           std::to_string(i) + "}"; }));
}

// Four outer entries match the four records of the case, and each holds three colour sets. Only
// the first set's TimeSection starts with 1, as in Week().
std::string VideoColorReply() {
  return Reply(Join(4, [](int) {
    return Join(3, [](int k) {
      return R"({"Brightness":50,"Contrast":50,"Saturation":50,"Hue":50,"Gamma":50,"ChromaSuppress":50,)"
             R"("Style":"Standard","TimeSection":")" + std::string(k == 0 ? "1" : "0") + R"( 00:00:00-24:00:00"})";
    });
  }));
}

// Eight widgets share the blend text: the two titles, four covers and two custom titles. That text
// ends in a comma, so each use has to be followed by another member, here always Rect.
std::string VideoWidgetReply() {
  const std::string blend =
      R"("EncodeBlend":true,"EncodeBlendExtra1":true,"EncodeBlendExtra2":false,"EncodeBlendExtra3":false,)"
      R"("EncodeBlendSnapshot":true,"FrontColor":[255,255,255,0],"BackColor":[0,0,0,128],"PreviewBlend":true,)";
  return Reply(R"({"ChannelTitle":{)" + blend + R"("Rect":[10,351,2000,800]},"TimeTitle":{)" + blend +
               R"("Rect":[6000,200,8000,600],"ShowWeek":true},"Covers":)" +
               Join(4, [&](int) { return "{" + blend + R"("Rect":[0,0,1000,1000]})"; }) + R"(,"CustomTitle":)" +
               Join(2, [&](int) { return "{" + blend + R"("Rect":[1,2,3,4],"Text":"Lobby","TitleType":"Custom"})"; }) +
               R"(,"FontSize":32,"FontSizeExtra1":16,"FontSizeSnapshot":24,"FontSolutionSnapshot":"simsun"})");
}

// Like the remote device table, this is an object keyed by name, "Gate 0" to "Gate 7". The keys
// contain a space, and the index also goes into MiddleNumber, giving 800 to 807.
std::string DoorStationReply() {
  std::string table = "{";
  for (int i = 0; i < 8; ++i)
    table += std::string(i ? "," : "") + "\"Gate " + std::to_string(i) + R"(":{"Enable":1,"Port":37777,"RingVolume":80,)"
             R"("Address":"10.1.0.)" + std::to_string(i + 2) +
             R"(","MiddleNumber":"80)" + std::to_string(i) +
             R"(","MachineAddress":"Block A","RingFile":"ring1.pcm","Type":"Unit","Password":"","Username":"admin"})";
  return Reply(table + "}");
}

// Interfaces are members of the table itself, next to scalars such as Hostname, so a parser has to
// tell them apart by what they hold.
std::string NetworkReply() {
  // Returns the key together with its object, ready to paste between commas. n ends both the IP
  // address and the physical address, and the latter is written with a fixed 0 before it, so n
  // must be a single digit.
  auto iface = [](const char* name, int n) {
    return std::string("\"") + name + R"(":{"IPAddress":"10.0.0.)" + std::to_string(n) +
           R"(","SubnetMask":"255.255.255.0","DefaultGateway":"10.0.0.1","DhcpEnable":false,"DnsAutoGet":false,)"
           R"("DnsServers":["8.8.8.8","1.1.1.1"],"MTU":1500,"PhysicalAddress":"02:00:00:00:00:0)" + std::to_string(n) +
           R"(","Enable":true,"EnableDhcpReservedIP":1,"NetMode":"full100M","Type":"Manager","Bonding":false})";
  };
  // The three plain interfaces have Bonding false; bond0 has it true, with Mode, Params and the
  // names of two of the others as Members. Both kinds therefore occur in one table.
  return Reply(R"({"Hostname":"cam","Domain":"local","DefaultInterface":"eth0",)" + iface("eth0", 2) + "," +
               iface("eth1", 3) + "," + iface("eth2", 4) + "," +
               R"("bond0":{"Bonding":true,"Mode":"802.3ad","Params":{"LACP":"IPMAC"},"MTU":9000,)"
               R"("Members":["eth1","eth2"],"IPAddress":"10.1.0.2","Name":"uplink","DnsServers":["8.8.4.4"],)"
               R"("PhysicalAddress":"02:00:00:00:00:02","SubnetMask":"255.255.0.0","DefaultGateway":"10.1.0.1"}})");
}

// Server lists occur in two shapes: RegisterServer is one object with two servers, while
// RegisterServerEx is an array of such objects, with one element and one server.
std::string DvripReply() {
  return Reply(R"({"TCPPort":37777,"SSLPort":37776,"MaxConnections":10,"MCASTEnable":true,)"
               R"("MCASTAddress":"224.1.2.4","StreamPolicy":"Fluency","RegisterServer":{"Enable":true,)"
               R"("DeviceID":"d","Servers":[{"Port":7000,"Address":"10.0.0.9"},{"Port":7001,"Address":"10.0.0.10"}]},)"
               R"("RegisterServerEx":[{"Enable":false,"DeviceID":"e","Servers":[{"Port":1,"Address":"a"}]}],)"
               R"("RegisterServerVehicle":{"SendPolicy":"Event","Address":"v"}})");
}

// One wall nests four blocks, each with two outputs and a week of its own. That makes 8 outputs
// and 4 x 42 = 168 section strings, so the schedules outnumber everything else.
std::string MonitorWallReply() {
  return Reply(Join(1, [](int) {
    return R"({"Name":"Control room","GridLine":2,"GridColumn":2,"Enable":true,"Desc":"main","Blocks":)" +
           Join(4, [](int b) {
             return R"({"Line":1,"Column":1,"Rect":[0,0,4096,4096],"Name":"B)" + std::to_string(b) +
                    R"(","CompositeID":"c)" + std::to_string(b) + R"(","BlockType":"LCD","Delay":0,"VideoOutputs":)" +
                    Join(2, [](int o) {
                      return R"({"Channel":)" + std::to_string(o) +
                             R"(,"Name":"out","Device":"dec","Virtual":false,"Address":"10.0.0.5",)"
                             R"("Mode":{"Width":1920,"Height":1080}})";
                    }) +
                    R"(,"PowerSchedule":)" + Week() + "}";
           }) +
           "}";
  }));
}

// Eight tours of 16 presets give 128 rows. Each row is an array that mixes numbers and a bool,
// read by position and not by key; only its third value changes, from 0 to 15.
std::string PtzTourReply() {
  return Reply(Join(8, [](int t) {
    return R"({"Name":"Tour )" + std::to_string(t) + R"(","Enable":true,"Presets":)" +
           Join(16, [](int p) { return "[1,5," + std::to_string(p) + ",true]"; }) + "}";
  }));
}

// The list is not the table itself but a member of it, beside Version, and each of its four
// entries has its own week.
std::string EnclosureReply() {
  return Reply(R"({"Enclosure":)" + Join(4, [](int i) {
                 return R"({"EnclosureID":)" + std::to_string(i) + R"(,"TimeSchedule":)" + Week() + "}";
               }) +
               R"(,"Version":"v2"})");
}

// Four entries, each with its own week, for the four records of the "Record" case.
std::string RecordReply() {
  return Reply(Join(4, [](int) {
    return R"({"TimeSection":)" + Week() +
           R"(,"PreRecord":5,"Redundancy":false,"Stream":0,"HolidayEnable":false,"BackupLive":false})";
  }));
}

// HardDiskTank stands at the root beside result, with no params at all, so Reply() cannot be used.
// Two tanks of eight disks make 16 disks, each wrapped in a HardDisk object.
std::string DiskTankReply() {
  return R"({"result":true,"HardDiskTank":)" + Join(2, [](int t) {
           return R"({"Name":"Tank )" + std::to_string(t) + R"(","HardDiskGroup":)" + Join(8, [](int d) {
                    return R"({"HardDisk":{"Chan":)" + std::to_string(d) +
                           R"(,"Capacity":4000,"Status":1,"UsedSatus":0,"HotBack":0,"RaidName":"md0",)"
                           R"("Type":"SATA","Tank":0,"RemainSpace":2000}})";
                  }) +
                  "}";
         }) +
         "}";
}

// A flat object of numbers, bools and strings without arrays or nesting, so the case measures key
// lookup and scalar conversion and little else.
std::string TrackerReply() {
  return Reply(R"({"ExpectMultiple":4.5,"ExpectMultipleAdaptive":true,"ExpectRatio":0.3,"IVSAdaptive":true,)"
               R"("TrackZoomLevel":5,"ReturnPtzPreset":1,"SlaveCameraSelfControl":false,"TrackingMode":"AlarmTrack",)"
               R"("PollTrackTime":30,"SelectPointTrackTime":20,"ManualSelectObjectTrackTime":30,"MinZoom":1,)"
               R"("MaxZoom":30,"MinFocus":1,"MaxFocus":300,"TargetFaceSize":60,"MasterSN":"M1","SlaveSN":"S1"})");
}

// The two handlers are two complete linkages, so their weeks outweigh the few members that belong
// to this configuration alone.
std::string StrobeReply() {
  return Reply(R"({"Enable":true,"ControlType":["TrafficTrustList","AllSnapCar","Order"],"FlowCarEnable":true,)"
               R"("EventHandler":)" + Linkage() + R"(,"EventHandlerClose":)" + Linkage() +
               R"(,"AllSnapCar":["NoPlate","NormalCar","TrustCar"]})");
}

std::string VideoTalkBasicReply() {
  return Reply(R"({"AlarmOutputEnable":false,"NoAnswerTransferPlatformEnable":true,"EachCallEnable":true,)"
               R"("AutoAnswer":{"Enable":false,"InviteNumberList":["9901","9902"]},"ZDOCallSoundEnable":true,)"
               R"("ZDOCallSound":"ring1.pcm","EnableCall":true,"CallTimeout":30,"TalkTimeout":120,"RingVolume":80})");
}

std::string ZdoCallReply() {
  return Reply(R"({"Enable":true,"CallNumber":"9901","RingTime":30,"MaxTalkTime":120,"LeaveMessage":true,)"
               R"("MessageTime":30,"CallMode":"Auto","Ring":"ring1.pcm"})");
}

// ---- the cases ----

struct Case {
  // Used only in the benchmark's name, where it lets --benchmark_filter pick a group; the library
  // does not see it.
  const char* family;
  // Passed unchanged to CORVA_ParseData and CORVA_PacketData as the configuration to convert, and
  // also part of the benchmark's name. A spelling such as "AroudWifiSearch" therefore selects the
  // conversion and is not a mere label.
  const char* name;
  // A plain function pointer, so only functions and lambdas without captures fit. It is called
  // again by each benchmark run, outside the timed part, which keeps the texts from being built at
  // start-up.
  std::string (*reply)();
  // Multiplied by records to give the byte size of the caller's buffer: 12 x 64 = 768 for
  // "AroudWifiSearch". It is also the step from one record to the next and the value written as
  // the size word.
  size_t recordSize;  // one record
  int records = 1;    // records of the caller's parse buffer
  bool sized = false; // the caller's record starts with its dwSize
  void (*init)(unsigned char* record) = nullptr;  // further caller set-up of each record
  // False for the two queries, getCaps and getState, which get a Parse benchmark but no Pack
  // benchmark.
  bool pack = true;
  bool ruleList = false;  // the buffer is a rules container over a rule buffer of its own
  // Appended to the benchmark's name, as in "Parse/encode/Encode/16ch". Without it the three
  // Encode cases would share one name.
  const char* variant = nullptr;  // told apart from other cases of the same name
  bool clearSide = false;         // jsoncpp's side also clears the buffer the parse clears
};

// Adapts the typed initialiser to the byte pointer that Case::init takes. The cast relies on r
// pointing at the start of a record, which holds because Prepare() steps through the buffer in
// whole records.
void InitRemoteEvent(unsigned char* r) { InitRemoteEventRecord(reinterpret_cast<tagCFG_REMOTE_EVENT_INFO*>(r)); }

using tamblix::analyse::AnalyseRulesInfo;
using tamblix::analysesetup::AnalyseCapsInfo;
using tamblix::analysesetup::AnalyseGlobalInfo;

// The rows are filled by position, with the defaults standing in for what is left off at the end.
// A new field belongs last in Case, since one inserted earlier would shift the values of the
// longer rows. Rows with a number for the size, such as 2116, do not follow a change of the struct
// as those with sizeof do.
const Case kCases[] = {
    {"core", "GPS", GpsReply, 2116},
    {"core", "AroudWifiSearch", WifiListReply, 12, 64},
    {"access", "AccessControl", AccessReply, sizeof(tagCFG_ACCESS_EVENT_INFO)},
    {"alarm", "Alarm", [] { return R"({"id":7,"result":true,"params":{"channel":0,"table":)" + AlarmInput(0) + "}}"; },
     sizeof(tagCFG_ALARMIN_INFO)},
    {"alarm", "ExAlarm", [] { return Reply(Join(4, AlarmInput)); }, sizeof(tagCFG_ALARMIN_INFO), 4},
    {"alarm", "MotionDetect", MotionReply, sizeof(tagCFG_MOTIONDETECT_INFO)},
    {"alarm", "NetAbort", [] { return Reply(R"({"Enable":true,"EventHandler":)" + Linkage() + "}"); }, 337156},
    {"analyse", "VideoAnalyseRule", RuleListReply, sizeof(AnalyseRulesInfo), 1, false, nullptr, true, true, nullptr,
     true},
    {"analysesetup", "VideoAnalyseGlobal", GlobalReply, sizeof(AnalyseGlobalInfo)},
    {"analysesetup", "devVideoAnalyse.getCaps", CapsReply, sizeof(AnalyseCapsInfo), 1, false, nullptr, false, false,
     nullptr, true},
    {"analysesetup", "VideoAnalyseModule", ModuleReply, 270856},
    {"camera", "VideoInOptions", VideoInOptionsReply, sizeof(tagCFG_VIDEO_IN_OPTIONS), 2},
    {"device", "NTP", NtpReply, sizeof(tagCFG_NTP_INFO)},
    // Each event is read into a cleared working record of the full size.
    {"device", "RemoteEvent", RemoteEventReply, sizeof(tagCFG_REMOTE_EVENT_INFO), 4, true, InitRemoteEvent, true,
     false, nullptr, true},
    {"diagnosis", "videoDiagnosisServer.getState", DiagnosisStateReply, sizeof(DiagnosisState), 8, false, nullptr,
     false},
    {"encode", "Encode", EncodeReply<2>, 2832, 2, false, nullptr, true, false, "2ch"},
    {"encode", "Encode", EncodeReply<16>, 2832, 16, false, nullptr, true, false, "16ch"},
    {"encode", "Encode", EncodeReply<64>, 2832, 64, false, nullptr, true, false, "64ch"},
    {"feature", "ZDHRemoteIPCInfo", RemoteIpcReply, sizeof(tagCFG_ZDH_REMOTE_IPC_INFO)},
    // The parse clears the caller's whole buffer first.
    {"feature", "ThermometryRule", ThermometryReply, sizeof(tagCFG_THERMOMETRY_RULE_INFO), 1, false, nullptr, true,
     false, nullptr, true},
    {"media", "ChannelTitle", ChannelTitleReply, sizeof(AV_CFG_ChannelName), 16, true},
    {"media", "VideoColor", VideoColorReply, sizeof(AV_CFG_ChannelVideoColor), 4, true},
    {"media", "VideoWidget", VideoWidgetReply, sizeof(tagCFG_VIDEOWIDGET_INFO), 1, true},
    {"media", "ZDOInfo", DoorStationReply, sizeof(tagCFG_ZDO_LIST)},
    {"network", "Network", NetworkReply, sizeof(tagCFG_NETWORK_INFO)},
    {"network", "DVRIP", DvripReply, sizeof(tagCFG_DVRIP_INFO)},
    {"output", "MonitorWall", MonitorWallReply, sizeof(tagCFG_MONITORWALL_INFO), 1, true},
    {"ptz", "PtzTour", PtzTourReply, sizeof(tagCFG_PTZ_TOUR_LIST)},
    {"ptz", "EnclosureTimeSchedule", EnclosureReply, sizeof(tagCFG_ENCLOSURE_SCHEDULE_LIST)},
    {"record", "Record", RecordReply, sizeof(tagCFG_RECORD_INFO), 4},
    {"storage", "HardDiskTank", DiskTankReply, sizeof(tagCFG_HARDDISKTANK_INFO)},
    {"tracker", "MasterSlaveTrackerGlobal", TrackerReply, sizeof(tagCFG_MASTERSLAVETRACKERGLOBAL_INFO), 1, true},
    {"traffic", "TrafficStrobe", StrobeReply, sizeof(tagCFG_TRAFFICSTROBE_INFO)},
    {"videotalk", "VideoTalkPhoneBasic", VideoTalkBasicReply, 412},
    {"videotalk", "ZDOCall", ZdoCallReply, 216},
};

// The caller's side of one case: its parse buffer (and rule buffer).
struct Caller {
  // The vector starts zeroed, so the first parse sees a cleared buffer apart from what Prepare()
  // writes. For 64 Encode channels it is 64 x 2832 = 181248 bytes.
  explicit Caller(const Case& c) : c(c), buffer(c.recordSize * c.records) {
    // How large a rule buffer must be depends on the rules in the reply, so the reply is parsed
    // here once with jsoncpp and its table is measured. This happens before any timing starts.
    if (c.ruleList) {
      Json::Value root;
      Json::Reader().parse(c.reply(), root, false);
      rules.resize(tamblix::analyse::GetAnalyseRuleBufferSize(root["params"]["table"]));
    }
    Prepare();
  }
  // What a caller does before each call: a fresh record (size words set).
  void Prepare() {
    // A rule list has just the container to reset. The rule buffer keeps what the previous parse
    // left in it.
    if (c.ruleList) {
      // The container is rebuilt with a zero first field, the address of the rule buffer and its
      // size in bytes. The address stays valid between calls because rules is sized once, in the
      // constructor.
      AnalyseRulesInfo info{0, rules.data(), static_cast<int32_t>(rules.size())};
      std::memcpy(buffer.data(), &info, sizeof info);
      return;
    }
    // Only the set-up bytes are renewed here; the rest of each record keeps the previous parse's
    // result. With 12-byte records, record 3 starts at byte 36.
    for (int i = 0; i < c.records; ++i) {
      unsigned char* r = buffer.data() + i * c.recordSize;
      // Runs before the size word is written, so for a sized record the first four bytes end up as
      // recordSize whatever init stored there.
      if (c.init) c.init(r);
      if (c.sized) {
        const uint32_t size = static_cast<uint32_t>(c.recordSize);
        std::memcpy(r, &size, sizeof size);
      }
    }
  }
  // A reference, so the Case has to outlive the Caller. Both benchmark functions create the Caller
  // from their own parameter and drop it on return.
  const Case& c;
  std::vector<unsigned char> buffer;
  // Stays empty unless the case is a rule list. The container in buffer points into it, so
  // resizing it calls for another Prepare() before the next parse.
  std::vector<char> rules;
};

// Partly reorders the caller's vector, so samples taken in the same iteration no longer line up
// afterwards; calling it again still gives the same value. For an even count it returns the upper
// of the two middle values: 3 for {1, 2, 3, 4}.
double Median(std::vector<double>& v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
  return v[v.size() / 2];
}

// On Linux ru_maxrss is in kilobytes, hence the division. It is the peak of the whole process so
// far and does not fall, so a case that runs after a larger one shows the larger one's peak;
// filter to a single case to see its own.
double PeakMb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The calling thread's CPU time: the machine may run other work, and time
// this thread waits for the processor belongs to neither side.
double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Runs f `repeat` times; seconds per run.
template <typename F>
double Seconds(F&& f, int repeat = 1) {
  // The clock is read once before and once after the whole loop, so its cost is spread over all
  // the runs. repeat must be at least 1, as it is also the divisor.
  const double start = ThreadSeconds();
  for (int i = 0; i < repeat; ++i) f();
  return (ThreadSeconds() - start) / repeat;
}

// How many runs make a sample long enough for the clock (about 50 us).
template <typename F>
int Repeat(F&& f) {
  // One run serves as the estimate. At 80 us one run is enough; at 20 us, 50 / 20 = 2.5 is cut to
  // 2 and raised to 3, giving about 60 us. The floor of 1e-8 avoids dividing by zero when the
  // clock shows no progress and limits the count to about 5000.
  const double once = Seconds(f);
  return once >= 50e-6 ? 1 : static_cast<int>(50e-6 / (once > 1e-8 ? once : 1e-8)) + 1;
}

// One sample of each side, in alternating order from one iteration to the
// next; the library's side is the iteration's time.
struct Sides {
  // Seconds per run, one entry per sample whatever the repeat count. alone is filled only by the
  // Sample() overload with three sides and otherwise stays empty.
  std::vector<double> ours, theirs, alone;
  // Zero means not measured yet. The first Sample() sets the counts and later ones keep them, so
  // all samples of one run of the benchmark average over the same number of calls.
  int ourRepeat = 0, theirRepeat = 0, aloneRepeat = 0;

  template <typename Ours, typename Theirs>
  void Sample(benchmark::State& state, Ours&& ourSide, Theirs&& theirSide) {
    // The trial runs are not stored as samples, but they do execute the callables, so their
    // effects count: a parse that fails here still clears the caller's ok flag.
    if (ourRepeat == 0) ourRepeat = Repeat(ourSide), theirRepeat = Repeat(theirSide);
    double t;
    if (state.iterations() % 2) {
      t = Seconds(ourSide, ourRepeat);
      theirs.push_back(Seconds(theirSide, theirRepeat));
    } else {
      theirs.push_back(Seconds(theirSide, theirRepeat));
      t = Seconds(ourSide, ourRepeat);
    }
    ours.push_back(t);
    // The value is the mean of one run, not the length of the whole sample. It becomes the
    // reported time because the cases are registered with UseManualTime().
    state.SetIterationTime(t);
  }

  // The same with a third side (jsoncpp's parse alone), the three taking
  // turns at going first.
  template <typename Ours, typename Theirs, typename Alone>
  void Sample(benchmark::State& state, Ours&& ourSide, Theirs&& theirSide, Alone&& aloneSide) {
    // aloneRepeat is measured apart from theirRepeat, because the same parse without the buffer
    // clear may need more runs to fill a sample.
    if (ourRepeat == 0)
      ourRepeat = Repeat(ourSide), theirRepeat = Repeat(theirSide), aloneRepeat = Repeat(aloneSide);
    double t = 0;
    // Three consecutive numbers modulo 3 take the values 0, 1 and 2 once each, so whatever the
    // starting count, each side is sampled exactly once per call and t is set.
    for (int k = 0; k < 3; ++k) {
      switch ((state.iterations() + k) % 3) {
        case 0: t = Seconds(ourSide, ourRepeat); break;
        case 1: theirs.push_back(Seconds(theirSide, theirRepeat)); break;
        default: alone.push_back(Seconds(aloneSide, aloneRepeat)); break;
      }
    }
    ours.push_back(t);
    state.SetIterationTime(t);
  }
};

// Takes the vectors by non-const reference because Median() reorders them. The ratio is that of
// the two medians, not a median of ratios: 30 us against 20 us gives 1.5, and a value above 1
// means the library was slower. A zero divisor gives 0.
void Report(benchmark::State& state, std::vector<double>& ours, std::vector<double>& theirs) {
  const double a = Median(ours), b = Median(theirs);
  state.counters["tamblix_us"] = a * 1e6;
  state.counters["jsoncpp_us"] = b * 1e6;
  state.counters["ratio"] = b > 0 ? a / b : 0;
}

// Builds the reply and the caller's buffers once, then takes one sample of each side per iteration
// and turns the samples into counters after the loop.
void ParseCase(benchmark::State& state, const Case& c) {
  const std::string reply = c.reply();
  Caller caller(c);
  Sides sides;
  std::vector<double> clears;
  // The size of the buffer the library's parse clears whole: the rule buffer of a rule list, else the record.
  const size_t clearedSize = c.ruleList ? caller.rules.size() : caller.buffer.size();
  // Left empty when the case has no clear on jsoncpp's side, and jsonParse below uses that
  // emptiness as its switch.
  std::vector<unsigned char> theirRecord(c.clearSide ? clearedSize : 0);
  // The clear is timed on a buffer of that size; never on the rule buffer, whose content the next parse finds.
  std::vector<unsigned char> scratch(c.ruleList && !c.clearSide ? clearedSize : 0);
  // An ordinary record is cleared in place, in the buffer the library just filled. A rule list is
  // timed on a stand-by of equal size: jsoncpp's buffer if there is one, else scratch.
  unsigned char* cleared = !c.ruleList ? caller.buffer.data() : c.clearSide ? theirRecord.data() : scratch.data();
  bool ok = true;
  for (auto _ : state) {
    // Runs once per iteration and outside the timing. When a sample repeats the parse, the second
    // and later runs start from the record as the run before them left it.
    caller.Prepare();
    int32_t retLen = 0;
    auto tamblixParse = [&] {
      // The call stands to the left of && so that it runs even after an earlier failure; with ok
      // first, a failed parse would make all later runs empty and their times meaningless. One
      // failure keeps ok false to the end.
      ok = CORVA_ParseData(c.name, reply.c_str(), caller.buffer.data(), static_cast<uint32_t>(caller.buffer.size()),
                           &retLen) != 0 && ok;
      benchmark::DoNotOptimize(caller.buffer.data());
    };
    auto jsonParseOnly = [&] {
      // The value and the reader are created inside the timed callable, so building the tree and
      // freeing it again both count towards jsoncpp's time.
      Json::Value root;
      Json::Reader reader;
      // The last argument turns off the collection of comments, which these texts do not have.
      benchmark::DoNotOptimize(reader.parse(reply.c_str(), reply.c_str() + reply.size(), root, false));
      benchmark::DoNotOptimize(root);
    };
    auto jsonParse = [&] {
      jsonParseOnly();
      if (!theirRecord.empty()) {
          // The same number of bytes the library's parse clears, written to memory of its own so
          // that the caller's buffer is left alone.
          std::memset(theirRecord.data(), 0, theirRecord.size());
          benchmark::DoNotOptimize(theirRecord.data());
          // Makes the cleared bytes count as observed, so that the compiler cannot drop a memset
          // whose result is not read.
          benchmark::ClobberMemory();
      }
    };
    if (c.clearSide)
      sides.Sample(state, tamblixParse, jsonParse, jsonParseOnly);
    else
      sides.Sample(state, tamblixParse, jsonParse);
    // At most 64 clears are timed, which is enough for a median and bounds the extra time on
    // buffers of megabytes. Each is a single memset without repeats.
    if (clears.size() < 64)
      clears.push_back(Seconds([&] {
        // For an ordinary case this wipes the size words and any init values as well. Prepare() at
        // the top of the next iteration puts them back before the next parse.
        std::memset(cleared, 0, clearedSize);
        benchmark::ClobberMemory();
      }));
  }
  // Checked after the loop, so a failure in any run, trial runs included, marks the whole
  // benchmark as failed.
  if (!ok) state.SkipWithError("parse failed");
  Report(state, sides.ours, sides.theirs);
  state.counters["clear_us"] = Median(clears) * 1e6;
  // Without a clear of its own jsoncpp's side is its parse alone.
  const double parseOnly = Median(c.clearSide ? sides.alone : sides.theirs);
  // For a case without its own clear, parseOnly is the median of theirs, so this counter equals
  // "ratio". The two differ only where jsoncpp's side also clears a buffer.
  state.counters["ratio_to_parse_only"] = parseOnly > 0 ? Median(sides.ours) / parseOnly : 0;
  state.counters["jsoncpp_parse_only_us"] = parseOnly * 1e6;
  state.counters["jsoncpp_clears_record"] = c.clearSide ? 1 : 0;
  state.counters["peak_rss_mb"] = PeakMb();
  // Counts the reply once per iteration even if a sample ran it many times. That fits the
  // iteration time, which is per run as well.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * reply.size()));
}

// Parses once, untimed, to get records worth packing, then compares the library's pack with
// jsoncpp writing the same content.
void PackCase(benchmark::State& state, const Case& c) {
  const std::string reply = c.reply();
  Caller caller(c);
  int32_t retLen = 0;
  if (!CORVA_ParseData(c.name, reply.c_str(), caller.buffer.data(), static_cast<uint32_t>(caller.buffer.size()),
                       &retLen)) {
    // Returns before the timing loop, since without filled records there is nothing to pack.
    state.SkipWithError("parse failed");
    return;
  }
  // The records the parse filled; a rules container packs as the caller holds it.
  const uint32_t inSize = c.ruleList || retLen <= 0 ? static_cast<uint32_t>(caller.buffer.size())
                                                    : static_cast<uint32_t>(retLen);
  // At least 32768 bytes, or twice the reply if that is more: a 10000-byte reply gets 32768, a
  // 100000-byte one 200000. The factor leaves room for text that grows in the pack.
  std::vector<char> text(std::max<size_t>(32768, reply.size() * 2));
  // This first pack is untimed. It shows whether the case packs into this buffer at all, and
  // supplies the text that jsoncpp is given to write.
  if (!CORVA_PacketData(c.name, caller.buffer.data(), inSize, text.data(), static_cast<uint32_t>(text.size()))) {
    state.SkipWithError("pack failed");
    return;
  }
  // jsoncpp writes the same text, compact as the library writes it.
  Json::Value same;
  // Read from the packed text and not from the reply, because the pack need not write the same
  // members the reply had. Both sides then produce the same content.
  Json::Reader().parse(text.data(), same, false);
  Json::StreamWriterBuilder builder;
  // An empty indentation makes jsoncpp write everything without line breaks or padding, so its
  // side does not spend time on white space.
  builder["indentation"] = "";
  builder["emitUTF8"] = true;
  // Created once and reused, so the cost of building a writer is not part of jsoncpp's samples.
  std::unique_ptr<Json::StreamWriter> writer(builder.newStreamWriter());
  Sides sides;
  bool ok = true;
  for (auto _ : state) {
    auto tamblixPack = [&] {
      // As in the parse, the call comes before ok so that it runs on every repeat, and one failure
      // is remembered. The output buffer is simply overwritten each time.
      ok = CORVA_PacketData(c.name, caller.buffer.data(), inSize, text.data(), static_cast<uint32_t>(text.size())) &&
           ok;
      benchmark::DoNotOptimize(text.data());
    };
    auto jsonWrite = [&] {
      // A new stream for each run, and str() then copies the text out, so jsoncpp's time includes
      // growing its buffer and delivering a finished string.
      std::ostringstream out;
      writer->write(same, &out);
      out << '\n';
      std::string s = out.str();
      benchmark::DoNotOptimize(s);
    };
    // Packing has no buffer to clear, so the overload with two sides serves all cases here,
    // whatever clearSide says.
    sides.Sample(state, tamblixPack, jsonWrite);
  }
  if (!ok) state.SkipWithError("pack failed");
  Report(state, sides.ours, sides.theirs);
  // Measures the text left by the last pack and relies on its terminating zero.
  state.counters["text_bytes"] = static_cast<double>(std::strlen(text.data()));
}

// Its initialiser registers the cases before main() starts. It has to stay below kCases, because
// objects in one source file are initialised in the order of their definitions.
const bool kRegistered = [] {
  for (const Case& c : kCases) {
    // Gives "core/GPS", or "encode/Encode/2ch" when there is a variant. The same id serves both
    // directions, so one filter on it selects the parse and the pack.
    const std::string id = std::string(c.family) + "/" + c.name + (c.variant ? std::string("/") + c.variant : "");
    // UseManualTime() is what makes the library report the values given to SetIterationTime().
    // Without it the reported time would cover both sides, the repeats and the clears.
    benchmark::RegisterBenchmark(("Parse/" + id).c_str(), ParseCase, c)->UseManualTime()->Unit(benchmark::kMicrosecond);
    if (c.pack)
      benchmark::RegisterBenchmark(("Pack/" + id).c_str(), PackCase, c)->UseManualTime()->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace

// Supplies main(), which reads the benchmark flags and runs what the static initialisers above
// have registered.
BENCHMARK_MAIN();
