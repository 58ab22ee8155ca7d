// Sweeps over every configuration name that both parses and packs: the pack
// of a filled record gives a reply with every member the handler writes, and
// that reply, changed one member at a time, is parsed back. What a handler
// reads for a changed member is held against its own rule in two ways:
//  - a member removed or null, a value or an object or array: the fields end
//    the same whatever the caller's record held before (except where the
//    handler keeps the caller's value);
//  - an integer above 2^63 - 1: it reads as an integer outside every 32-bit
//    range does (2^32), or as a real of its own value where the field takes
//    reals.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "MemberSweepKit.h"
#include "convert/ConverterRegistry.h"

using namespace tamblixtest;
using namespace membersweep;

namespace {

constexpr uint32_t kMaxRecord = 4u << 20;

// The smallest buffer a name's parse takes for an object table, its first
// word set to the buffer's size for records that state their own.
Shape ProbeShape(const char* name, const GraphShape* graph) {
  const std::string reply = Reply("{}");
  for (bool sized : {false, true}) {
    auto works = [&](uint32_t n) {
      Shape s{n, sized, graph};
      if ((sized && n < 4) || (graph != nullptr && graph->size > n)) return false;
      return !ParsedFrom(name, reply, s, 0).empty();
    };
    uint32_t lo = 0, hi = 64;  // works(hi), and not works(lo) unless 0
    while (hi < kMaxRecord && !works(hi)) lo = hi, hi *= 2;
    if (!works(hi)) continue;
    while (hi - lo > 1) {
      const uint32_t mid = lo + (hi - lo) / 2;
      (works(mid) ? hi : lo) = mid;
    }
    return Shape{hi, sized, graph};
  }
  return Shape{};
}

struct Subject {
  std::string name;
  Shape shape;
  Json::Value table;  // the pack of a filled record
};

// Long lists cut to a few elements: the first ones hold what every element
// does, and the sweep changes each member of a table once. The alarm
// linkages go: their reader keeps every field the reply lacks, and their
// members are held by the linkage tests.
void CutLists(Json::Value& v) {
  if (v.isArray() && v.size() > 8) v.resize(8);
  if (v.isObject())
    for (const std::string& m : v.getMemberNames())
      if (m.find("EventHandler") != std::string::npos) v.removeMember(m);
  if (v.isArray() || v.isObject())
    for (Json::Value& e : v) CutLists(e);
}

// Adds the members and elements of `more` that `into` lacks, at any depth.
void Merge(Json::Value& into, const Json::Value& more) {
  if (into.isNull()) {
    into = more;
  } else if (into.isObject() && more.isObject()) {
    for (const std::string& m : more.getMemberNames()) Merge(into[m], more[m]);
  } else if (into.isArray() && more.isArray()) {
    for (Json::ArrayIndex i = 0; i < more.size(); ++i) Merge(into[i], more[i]);
  }
}

// Every name with both directions whose pack of a filled record reads back.
const std::vector<Subject>& Subjects() {
  static const std::vector<Subject> kSubjects = [] {
    std::map<std::string, const GraphShape*> graphs;
    for (const GraphRecord& g : GraphRecords()) graphs[g.name] = g.shape;
    // Rule lists size the caller's rule buffer from the reply; the rule
    // tables have sweeps of their own. The dispatch tests of this program
    // register probes that take any buffer as four bytes.
    const std::set<std::string> skip = {"VideoAnalyseRule", "RemoteVideoAnalyseRule", "AudioAnalyseRule",
                                        "IVSFramRule", "DispatchProbe", "DispatchProbeThrows"};
    std::set<std::string> packs;
    for (const std::string& n : tamblix::RegisteredNames(tamblix::Direction::Pack)) packs.insert(n);
    std::vector<Subject> out;
    for (const std::string& n : tamblix::RegisteredNames(tamblix::Direction::Parse)) {
      if (packs.count(n) == 0 || skip.count(n) != 0) continue;
      const auto g = graphs.find(n);
      const Shape shape = ProbeShape(n.c_str(), g == graphs.end() ? nullptr : g->second);
      if (shape.size == 0) continue;
      // Members that a pack writes only for some values (an enumeration in
      // its range, a set mark) come from one fill or another.
      Json::Value table;
      for (unsigned fill : {0x01u, 0x100u, 0x00u}) {
        std::vector<unsigned char> filled = Record(shape, fill);
        const std::string packed = Pack(n.c_str(), filled.data(), shape.size, 1 << 21);
        Json::Value one;
        if (packed == "<fail>" || !tamblix::JsonParseText(packed.c_str(), one) || !(one.isObject() || one.isArray()))
          continue;
        CutLists(one);
        Merge(table, one);
      }
      if (table.isNull()) continue;
      if (ParsedFrom(n.c_str(), Reply(Compact(table)), shape, 0).empty()) continue;
      out.push_back(Subject{n, shape, table});
    }
    return out;
  }();
  return kSubjects;
}

// The table with the member at `p` removed (`replace` null) or replaced.
std::string Changed(const Json::Value& table, const Path& p, const Json::Value* replace) {
  return Reply(Compact(ChangedValue(table, p, replace)));
}

}  // namespace

// A member that is removed or null leaves no field with what the caller's
// record held before: the fields are the same after a parse into a record of
// 0xFF bytes and into a cleared one. Except the members that their handlers
// read only when present (their own rules say so, mostly as "when not null").
TEST(MemberSweep, MissingOrNullMembersLeaveNoCallerBytes) {
  const std::map<std::string, std::string> kKeeps = {
      {"AccessControl",
       "ABLockRoute AccessControlUDP.Address BreakInAlarmEnable CloseAlwaysTime "
       "CloseCheckSensor CloseTimeout DoorNotClosedAlarmEnable "
       "DoorNotClosedReaderAlarmTime DuressAlarmEnable Enable EnableMode "
       "FirstEnter.Status HolidayTime LocalControlEnable LockTongueEnable Method Mode "
       "OpenAlwaysTime RemoteCheck RemoteControlEnable RepeatEnterAlarm SN SensorEnable "
       "SnapshotEnable SnapshotUpload State TimeSchedule.0.0.Method "
       "TimeSchedule.0.0.TimeSection UnlockHoldInterval"},
      {"AccessControlGeneral",
       "ABLock.Enable AccessControlASG.MemoryModeTimeSec "
       "AccessControlASG.SecondOpenTimeSec AccessControlASG.WorkModeTimeSec "
       "AccessVoice.VoiceList.0.AsgSetVoiceDirection DuressEnable DuressPassword "
       "ProjectPassword Sound.CloseDoor Sound.InUsed Sound.NotClosed Sound.NotInUsed "
       "Sound.OpenDoor Sound.Waiting UnlockHoldInterval UnlockReloadInterval"},
      {"AccessControlTextDisplay", "OpenFailed OpenSucceed"},
      {"AccessTimeSchedule", "Enable Name"},
      {"AirCondition", "0.Brand 0.DeviceID 0.Mode 0.Name 0.Range 0.State 0.WindMode"},
      {"AlarmServer",
       "Address BackupAlarmServers.0.Address BackupAlarmServers.0.Connection "
       "BackupAlarmServers.0.Enable BackupAlarmServers.0.MaxBufferSize "
       "BackupAlarmServers.0.Password BackupAlarmServers.0.Port "
       "BackupAlarmServers.0.Protocol BackupAlarmServers.0.ReportTime "
       "BackupAlarmServers.0.ReportWeekDay BackupAlarmServers.0.UserName Connection "
       "Enable MaxBufferSize MultiServer.0.MaxBufferSize Password Port Protocol "
       "ReportTime ReportWeekDay UserName"},
      {"AlarmSlotBond", "Channel Type"},
      {"AlarmSubSystem", "DisableDelay Enable EnableDelay IsPublic Name"},
      {"AnalogMatrix", "CommPort CommPort.Attribute"},
      {"AnalogAlarm",
       "AlarmInterval Compensation Enable LowerLimit Mode Name NotifyInterval "
       "SenseMethod Sensitivity Type UpperLimit"},
      {"AudioDetect",
       "AnomalyDetect AnomalySensitive Enable IntensityDecibelGate IntensityDetect "
       "MaxVolume MinVolume MutationDetect MutationThreold"},
      {"BatteryLowPowerAlarm", "Enable"},
      {"Building",
       "BuildingNumber BuildingUnitNumber CreateRoom FloorPerRoomNumber IssueNumber "
       "SectionNumber SectionUnitNumber SystemType UnitFloorNumber"},
      {"BuildingExternal", "BuildingPerUintNumber FloorCount RoomCount TotalBuildingNumber"},
      {"CalibrateMatrix", "SlaveSN"},
      {"CommGlobal", "AlarmEnable CurrentProfile ProfileEnable"},
      {"CommSubscribe", "0.ReadCycle"},
      {"CompressPlay", "BitRate Enable Resolution"},
      {"DeviceKeepAlive", "Enable FailTimes Interval WaitBootTime"},
      {"DialRule", "BuildingModeEnable ExtentionModeEnable Seperator UnitModeEnable"},
      {"ECKConfig", "ForceOffline LED.CustomData LoopSense"},
      {"EnclosureTimeSchedule", "Enclosure.0.EnclosureID Version"},
      {"Encode",
       "ExtraFormat.0.Audio.Compression ExtraFormat.0.Audio.Depth "
       "ExtraFormat.0.Audio.Frequency ExtraFormat.0.Audio.Mix ExtraFormat.0.Audio.Mode "
       "ExtraFormat.0.Audio.Pack ExtraFormat.0.Audio.PacketPeriod "
       "ExtraFormat.0.AudioEnable ExtraFormat.0.SnapEnable ExtraFormat.0.Video.BitRate "
       "ExtraFormat.0.Video.BitRateControl ExtraFormat.0.Video.Compression "
       "ExtraFormat.0.Video.FPS ExtraFormat.0.Video.GOP ExtraFormat.0.Video.Height "
       "ExtraFormat.0.Video.Pack ExtraFormat.0.Video.Profile ExtraFormat.0.Video.Quality "
       "ExtraFormat.0.Video.Width ExtraFormat.0.VideoEnable "
       "MainFormat.0.Audio.Compression MainFormat.0.Audio.Depth "
       "MainFormat.0.Audio.Frequency MainFormat.0.Audio.Mix MainFormat.0.Audio.Mode "
       "MainFormat.0.Audio.Pack MainFormat.0.Audio.PacketPeriod MainFormat.0.AudioEnable "
       "MainFormat.0.SnapEnable MainFormat.0.Video.BitRate "
       "MainFormat.0.Video.BitRateControl MainFormat.0.Video.Compression "
       "MainFormat.0.Video.FPS MainFormat.0.Video.GOP MainFormat.0.Video.Height "
       "MainFormat.0.Video.Pack MainFormat.0.Video.Profile MainFormat.0.Video.Quality "
       "MainFormat.0.Video.Width MainFormat.0.VideoEnable SnapFormat.0.Audio.Compression "
       "SnapFormat.0.Audio.Depth SnapFormat.0.Audio.Frequency SnapFormat.0.Audio.Mix "
       "SnapFormat.0.Audio.Mode SnapFormat.0.Audio.Pack SnapFormat.0.Audio.PacketPeriod "
       "SnapFormat.0.AudioEnable SnapFormat.0.SnapEnable SnapFormat.0.Video.BitRate "
       "SnapFormat.0.Video.BitRateControl SnapFormat.0.Video.Compression "
       "SnapFormat.0.Video.FPS SnapFormat.0.Video.GOP SnapFormat.0.Video.Height "
       "SnapFormat.0.Video.Pack SnapFormat.0.Video.Profile SnapFormat.0.Video.Quality "
       "SnapFormat.0.Video.Width SnapFormat.0.VideoEnable"},
      {"EncodeAdapt", "FluencyMode Policy"},
      {"ExAlarmBox", "0.Address 0.Enable 0.Port 0.ProtocolName"},
      {"ExAlarmOut", "Mode Name"},
      {"FishEye",
       "Position..0.HorizontalAngle Position..0.VerticalAngle Position..0.WinID "
       "Position..0.X Position..0.Y Position.Original.0.HorizontalAngle "
       "Position.Original.0.VerticalAngle Position.Original.0.WinID "
       "Position.Original.0.X Position.Original.0.Y"},
      {"IdleMotion", "Enable Function PatternId PresetId ScanId Second Timer TourId"},
      {"LanesStateReport", "Enable Period"},
      {"Mobile",
       "DialInActivation.ActivationMode DialInActivation.Enable DialInActivation.Rule "
       "EventMessageSending.Enable EventMessageSending.Title EventMessageSending.Type"},
      {"MultiBurn", "0.DataCheck 0.DataCheckSpeed 0.Enable"},
      {"NTP", "Address Enable Port TimeZone TimeZoneDesc Tolerance UpdatePeriod"},
      {"NetCollection", "IP Port"},
      {"NetMonitorAbort", "Enable"},
      {"OilMassInfo", "AlarmInterval LowOil NotifyInterval TankVolume"},
      {"OpenDoorGroup", "Group.0.Count"},
      {"OpenDoorRoute", "DoorList.0.Doors.0.ReaderID ResetTime TimeSections"},
      {"PhoneEventNotify", "Enable"},
      {"RemoteStorageLimit", "0.FileLength 0.Interval 0.Name"},
      {"SCADADev", "DevName DevType Enable Level Slot"},
      {"STP", "Enable"},
      {"SensorSampling", "DetectionPeriod StorageItem"},
      {"SmartHomeSceneList", "0.Name 0.SceneID"},
      {"StandingTime", "Enable Interval Upperlimit"},
      {"TimeSpeedLimit",
       "0.BeginDay.Day 0.BeginDay.Month 0.DaySpeedLimit 0.DayTime 0.Enable 0.EndDay.Day "
       "0.EndDay.Month 0.NightSpeedLimit"},
      {"TrafficIO", "Enable"},
      {"TrafficStrobe", "Enable FlowCarEnable"},
      {"TrafficTransferOffline", "Enable Type"},
      {"VSP_GAYS",
       "Enable alarmInfo.0.alarmLevel alarmInfo.0.id channelInfo.0.alarmLevel "
       "channelInfo.0.id civilCode deviceId domain intervideoID keepAliveCircle "
       "localSipPort maxTimeoutTimes password sipRegExpires sipSvrId sipSvrIp sipSvrPort"},
      {"VTNoAnswerForward", "Enable Groups.0.RoomNumber"},
      {"VoiceAlert", "0.Interval 0.Text 0.Time"},
      {"Wireless",
       "3G.3GFlux 3G.3GFluxTactic 3G.3GFluxUp 3G.APN 3G.Activate 3G.AuthMode "
       "3G.Day3GFluxAction 3G.Day3GFluxTactic 3G.Day3GFluxUp 3G.Day3GFluxUse 3G.Enable "
       "3G.KeepAlive 3G.Password 3G.UserName 3G.WorkMode"},
      {"ZDNoAnswerForward", "Enable Groups.0.RoomNumber"},
      {"ZDOCall",
       "AreaEnable AreaNumber MiddleNumberCallEnable VillaCallZDHNum ZDHLongNumberPrefix "
       "ZDHMiddleNumberPrefix ZDOLongNumbrPrefix ZDOMiddleNumberPrefix ZDOShortNumber "
       "ZDSLongNumber"},
      {"ZDSCallInfo", "CalledEnable"},
  };
  // Objects and lists whose values their handlers read only when the object
  // or list is there (or is an array, or is not null): the caller's values
  // stay otherwise.
  const std::set<std::string> kKeptWhole = {
      "AccessControl AccessControlUDP",
      "AccessControl AutoRemoteCheck",
      "AccessControl FirstEnter",
      "AccessControl Handicap",
      "AccessControl RemoteDetail",
      "AccessControl SensorDetect",
      "AccessControlGeneral ABLock.Doors",
      "AccessControlGeneral AccessControlASG",
      "AccessControlGeneral AccessVoice",
      "AccessControlGeneral PublicFloor",
      "AccessDoorStatus DoorStatus",
      "AccessTimeSchedule ConsumptionStrategy",
      "AccessTimeSchedule TimeSchedule",
      "AccessTimeSchedule TimeScheduleConsumptionTimes",
      "AirCondition 0.Comm",
      "AirCondition 0.Comm.Address",
      "AlarmKeyboard Attribute",
      "AnalogAlarm AlarmLimit",
      "AlarmServer MultiServer",
      "BuildingExternal BeginNumber",
      "CalibrateMatrix Matrix",
      "ClientCustomData Binary",
      "CommGlobal Profiles",
      "DiskFluxAlarm Normal",
      "ECKConfig LED",
      "EnclosureTimeSchedule Enclosure.0.TimeSchedule",
      "Encode ExtraFormat.0.Audio.Channels",
      "Encode ExtraFormat.0.Video",
      "Encode MainFormat.0.Audio.Channels",
      "Encode MainFormat.0.Video",
      "Encode SnapFormat.0.Audio.Channels",
      "Encode SnapFormat.0.Video",
      "ExAlarmBox 0.Attribute",
      "IOT_InfraredDetect Enable",
      "KbuserPassword Servers",
      "Mobile DialInActivation.Callers",
      "Mobile EventMessageSending.Receivers",
      "NTP ServerList",
      "NetFluxAlarm Normal",
      "OpenDoorGroup Group",
      "OpenDoorRoute DoorList",
      "PhoneEventNotify Contacts",
      "PowerFault 0.Rect",
      "SnapLinkage AnalogAlarm",
      "TrafficStrobe ControlType",
      "TrafficTransferOffline Addresses",
      "TrafficTransferOffline ClientID",
      "VTNoAnswerForward Groups.0.ForwardNumbers",
      "VideoIn UpperDevice",
      "VideoTalkPhoneGeneral TimeLimit",
      "Wireless 3G",
      "Wireless 3G.TimeSection",
      "ZDNoAnswerForward Groups.0.ForwardNumbers",
      // Lists whose count becomes 0 (or follows the reply) when they are
      // missing: the elements beyond the count keep their bytes.
      "AccessControlGeneral AccessVoice.VoiceList",
      "AlarmSubSystem ExZone",
      "AlarmSubSystem PublicSubSystem",
      "AlarmSubSystem Zone",
      "AppEventLanguage AllLanguages",
      "AudioMatrixConfig 0.0.InputChannel",
      "AudioSpirit Linkage",
      "AudioSpirit Linkage.LowerMatrix",
      "AudioSpirit Linkage.LowerMatrix.Out",
      "BatteryLowPowerAlarm LowSet",
      "ComposeChannel ChannelCombination",
      "ComposeLinkage ChannelCombination",
      "Encode ExtraFormat",
      "Encode MainFormat",
      "Encode SnapFormat",
      "GuideScreen Arrow",
      "MonitorWallCollectionTour Group",
      "OpenDoorGroup Group.0.Detail",
      "OpenDoorGroup Group.0.Detail.0.MethodEx",
      "TrafficIO Lanes",
      "TrafficIO Lanes.0.Coils",
      "TrafficStrobe AllSnapCar",
      "VideoTalkPhoneBasic AutoAnswer",
      "VideoTalkPhoneBasic AutoAnswer.InviteNumberList",
      // Tables keyed by member name: a member fewer is an entry fewer, and the
      // entries beyond the count keep their bytes.
      "AnalogMatrix ",
      "MonitorWallCollectionMap 0.\x01",
      "MonitorWallCollectionMap 0." + std::string(32, '\x01'),
      "RecordStoragePoint TimingRecord",
  };
  const std::map<std::string, std::set<std::string>> keeps = KeepSets(kKeeps);
  const std::set<std::string> none;
  std::vector<std::string> found;
  for (const Subject& s : Subjects()) {
    Json::Value whole;
    whole["result"] = true;
    whole["params"]["table"] = s.table;
    const auto k = keeps.find(s.name);
    SweepMembers(s.name.c_str(), s.shape, whole, {"params", "table"}, k == keeps.end() ? none : k->second, found);
  }
  EXPECT_EQ(Unexpected(found, kKeptWhole), "");
}

// An integer above 2^63 - 1 reads as an integer outside every 32-bit range,
// or as the real of its value where the field takes reals; the parse never
// fails on it.
TEST(MemberSweep, IntegersAboveTheSignedRangeReadAsNothingFits) {
  struct Big {
    const char* integer;
    double real;
  };
  const Big kBig[] = {{"9223372036854775808", 9223372036854775808.0},
                      {"9223372036854775809", 9223372036854775808.0},
                      {"18446744073709551615", 18446744073709551616.0}};
  const Json::Value outside(static_cast<Json::UInt64>(1) << 32);
  std::vector<std::string> found;
  for (const Subject& s : Subjects()) {
    const char* name = s.name.c_str();
    std::vector<Path> paths;
    Path at;
    CollectPaths(s.table, at, paths);
    for (const Path& p : paths) {
      Json::Value copy = s.table;
      if (!At(copy, p, p.size())->isNumeric()) continue;
      const std::vector<unsigned char> asOutside = ParsedFrom(name, Changed(s.table, p, &outside), s.shape, 0);
      for (const Big& b : kBig) {
        Json::Value big;
        ASSERT_TRUE(Json::Reader().parse(b.integer, big));
        const Json::Value real(b.real);
        const std::vector<unsigned char> asBig = ParsedFrom(name, Changed(s.table, p, &big), s.shape, 0);
        const std::vector<unsigned char> asReal = ParsedFrom(name, Changed(s.table, p, &real), s.shape, 0);
        size_t wrong = 0, first = 0;
        if (asBig.empty() && !asOutside.empty()) wrong = 1;
        const std::vector<bool> differ = Differing(asBig, asOutside);
        for (size_t i = 0; i < differ.size(); ++i)
          if (differ[i] && (i >= asReal.size() || asReal[i] != asBig[i]) && wrong++ == 0) first = i;
        if (wrong != 0)
          found.push_back(s.name + " " + PathText(p) + " " + b.integer + ": " +
                          (asBig.empty() ? "fails" : std::to_string(wrong) + " bytes from " + std::to_string(first)));
      }
    }
  }
  std::string list;
  for (const std::string& f : found) list += f + "\n";
  EXPECT_EQ(list, "");
}

// A real that no 32-bit float holds, read and packed back: the pack is a
// number that the library's own reader takes (a float member keeps the
// float's largest), never the text of an infinity.
TEST(MemberSweep, RealsBeyondAFloatPackBackAsNumbers) {
  std::vector<std::string> found;
  for (const Subject& s : Subjects()) {
    const char* name = s.name.c_str();
    std::vector<Path> paths;
    Path at;
    CollectPaths(s.table, at, paths);
    for (const Path& p : paths) {
      Json::Value copy = s.table;
      if (!At(copy, p, p.size())->isDouble() || At(copy, p, p.size())->isIntegral()) continue;
      for (const double big : {1e300, -1e300}) {
        const Json::Value real(big);
        std::vector<unsigned char> record = ParsedFrom(name, Changed(s.table, p, &real), s.shape, 0);
        if (record.empty()) continue;
        const std::string packed = Pack(name, record.data(), s.shape.size, 1 << 21);
        Json::Value back;
        if (packed != "<fail>" && !tamblix::JsonParseText(packed.c_str(), back))
          found.push_back(s.name + " " + PathText(p) + (big > 0 ? " +" : " -"));
      }
    }
  }
  std::string list;
  for (const std::string& f : found) list += f + "\n";
  EXPECT_EQ(list, "");
}
