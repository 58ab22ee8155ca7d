// Rain brush, general settings, tracking scenes, parking lights, remote
// device status, the factory collection and the whole-analyse channel type.
#include <gtest/gtest.h>

#include <string>

#include "SetupTestKit.h"

using namespace tamblix::analysesetup;
using namespace tamblixtest;
using setuptest::Zeroed;

namespace {

// A tracking-scene record as a caller of this version prepares it.
std::unique_ptr<IntelliTrackSceneInfo> TrackRecord() {
  auto r = Zeroed<IntelliTrackSceneInfo>();
  // Each nested structure carries its own size, and the sizes have to be set before a parse. The
  // last check of TrackingScene shows a record with size 0 receiving nothing.
  r->dwSize = sizeof *r;
  r->stuSingleScene.dwSize = sizeof r->stuSingleScene;
  r->stuMultiScene.dwSize = sizeof r->stuMultiScene;
  // The array elements count as structures of their own, so every one needs its size, even those
  // that stay unused.
  for (TrackTourPointInfo& p : r->stuMultiScene.stuTourPath) p.dwSize = sizeof p;
  r->stuFullScene.dwSize = sizeof r->stuFullScene;
  for (TrackSceneInfo& s : r->stuScenes) s.dwSize = sizeof s, s.stuPositionLimit.dwSize = sizeof s.stuPositionLimit;
  return r;
}

}  // namespace

TEST(AnalyseSmallSettings, RainBrush) {
  RainBrushInfo info{};
  Json::Value t = J(R"({"SpeedRate":300,"RainBrushTour":{"Times":3}})");
  // Eight days of seven sections, one more each way than the 7 by 6 the record holds.
  for (int d = 0; d < 8; ++d)
    for (int s = 0; s < 7; ++s) t["TimeSchedule"][d][s] = "1 01:02:03-04:05:06";
  // A number where a section text belongs; the slot is expected to read as a disabled section.
  t["TimeSchedule"][0][1] = 5;
  ASSERT_TRUE(ParseOne("RainBrush", Reply(Text(t)), &info));
  // Kept in one byte: 300 - 256 = 44.
  EXPECT_EQ(info.bySpeedRate, 44);
  EXPECT_EQ(info.nTourTimes, 3);
  EXPECT_EQ(info.nTourPeriod, 0);
  // The last slot that exists, to show that the surplus entries did not disturb it.
  EXPECT_EQ(info.stuTimeSchedule[6][5].endSecond, 6);
  EXPECT_EQ(info.stuTimeSchedule[0][1].enable, 0);
  // A failed reply or one without a table is refused, and leaves the record cleared.
  EXPECT_FALSE(ParseOne("RainBrush", Reply(Text(t), "false"), &info));
  EXPECT_EQ(info.bySpeedRate, 0);
  EXPECT_FALSE(ParseOne("RainBrush", R"({"result":true,"params":{}})", &info));
  RainBrushInfo zero{};
  // A cleared record still writes the full table, with each section as text and not left out.
  Json::Value out = ParseJson(PackOne("RainBrush", zero));
  EXPECT_EQ(out["TimeSchedule"].size(), 7u);
  EXPECT_EQ(out["TimeSchedule"][6][5], "0 00:00:00-00:00:00");
  EXPECT_FALSE(Parse("RainBrush", Reply("{}"), &info, sizeof info - 1));
}

TEST(AnalyseSmallSettings, General) {
  GeneralInfo info{};
  // A null text reads as an empty string, and a date without a time gives hour 0.
  ASSERT_TRUE(ParseOne("General", Reply(R"({"MachineID":null,"ActivationTime":"2024-03-05"})"), &info));
  EXPECT_STREQ(info.szMachineID, "");
  EXPECT_EQ(info.stuActivationTime.day, 5);
  EXPECT_EQ(info.stuActivationTime.hour, 0);
  EXPECT_FALSE(ParseOne("General", R"({"result":true})", &info));
  std::strcpy(info.szMachineID, "x");
  info.bLockLoginEnable = 1;
  Json::Value out = ParseJson(PackOne("General", info));
  // The switch is written as a number, not as true or false. The machine ID is not written at all,
  // although it was just filled.
  EXPECT_TRUE(out["LockLoginEnable"].isInt());
  EXPECT_FALSE(out.isMember("MachineID"));
}

TEST(AnalyseSmallSettings, TrackingScene) {
  auto r = TrackRecord();
  Json::Value t = J(R"({"TrackMode":"Classroom","Enable":true,"MaxZoom":8.5,"Category":"Teacher",
    "SingleScene":{"AlarmDelay":5,"PresetID":2},
    "MultiScene":{"PriorMode":"Detect","TourPath":[{"PresetID":1,"Duration":9}]},"FullScene":{"Duration":4}})");
  // Twelve scenes for a record that holds ten.
  for (int i = 0; i < 12; ++i)
    t["Scene"].append(J(R"({"Direction":"NorthToSouth","Name":"s","MaxZoom":2.5,
    "PositionLimit":{"Enable":true,"Top":3}})"));
  // Null keeps its place: slot 1 stays at direction 0 and the third scene remains at index 2.
  t["Scene"][1] = Json::Value();
  int len = 0;
  ASSERT_TRUE(ParseOne("IntelliTrackScene", Reply(Text(t)), r.get(), &len));
  EXPECT_EQ(len, 2256);
  EXPECT_EQ(r->emTrackMode, 3);
  EXPECT_EQ(r->nSceneNum, 10);
  EXPECT_EQ(r->stuScenes[0].emDirection, 7);
  EXPECT_EQ(r->stuScenes[1].emDirection, 0);
  EXPECT_EQ(r->stuScenes[2].stuPositionLimit.nTop, 3);
  EXPECT_EQ(r->stuMultiScene.emPriorMode, 1);
  EXPECT_EQ(r->stuSingleScene.nPresetID, 2);

  std::string packed = PackOne("IntelliTrackScene", *r);
  // The sizes are part of the compared bytes and steer the parse, so the second record is prepared
  // like the first.
  auto back = TrackRecord();
  ASSERT_TRUE(ParseOne("IntelliTrackScene", AsReply(packed), back.get()));
  EXPECT_EQ(setuptest::FirstDifference(back.get(), r.get(), sizeof *r), -1);

  // Only some values count as true when written: 2 comes out as false.
  r->bEnable = 2;
  r->nSceneNum = 50;  // the record holds ten
  r->stuMultiScene.nTourPathNum = 0;
  Json::Value out = ParseJson(PackOne("IntelliTrackScene", *r));
  EXPECT_EQ(out["Enable"], false);
  EXPECT_EQ(out["Scene"].size(), 10u);
  EXPECT_EQ(Text(out["MultiScene"]["TourPath"]), "[]");

  auto other = TrackRecord();
  // Modes are matched with their exact letter case, so "classroom" gives 0 where "Classroom" gave
  // 3. The parse itself still succeeds.
  ASSERT_TRUE(ParseOne("IntelliTrackScene", Reply(R"({"TrackMode":"classroom"})"), other.get()));
  EXPECT_EQ(other->emTrackMode, 0);
  EXPECT_FALSE(ParseOne("IntelliTrackScene", Reply("{}", "false"), other.get()));
  EXPECT_FALSE(ParseOne("IntelliTrackScene", R"({"result":true})", other.get()));
  // The fill is what proves the rule: the call reports success, yet "IdleDelay" keeps four bytes
  // of 0x33 because a record with size 0 has no room declared for it.
  auto unsized = Zeroed<IntelliTrackSceneInfo>(0x33);
  unsized->dwSize = 0;
  ASSERT_TRUE(ParseOne("IntelliTrackScene", Reply(R"({"IdleDelay":4})"), unsized.get()));
  EXPECT_EQ(unsized->nIdleDelay, 0x33333333);
}

TEST(AnalyseSmallSettings, ParkingLights) {
  ParkingSpaceLightStateInfo info{};
  Json::Value t(Json::objectValue);
  for (int i = 0; i < 9; ++i) t["SpaceFree"]["A" + std::to_string(i)] = 1;
  t["SpaceFree"]["Red"] = 3;  // the ninth member in name order
  // Six entries are offered and the record keeps four; the last one kept is checked below.
  for (int i = 0; i < 6; ++i) t["NetworkException"]["NetPortAbort"].append(J(R"({"green":7})"));
  ASSERT_TRUE(ParseOne("ParkingSpaceLightState", Reply(Text(t)), &info));
  EXPECT_EQ(info.bySpaceFree[0], 0);
  EXPECT_EQ(info.nNetPortAbortNum, 4);
  EXPECT_EQ(info.byNetPortAbort[3][3], 7);
  // Beyond the four entries the record holds, so the packer has to limit it before it walks the
  // array.
  info.nNetPortAbortNum = 9;
  Json::Value out = ParseJson(PackOne("ParkingSpaceLightState", info));
  EXPECT_EQ(out["NetworkException"]["NetPortAbort"].size(), 4u);
  EXPECT_EQ(info.nNetPortAbortNum, 4);  // clamped in the caller's record
  ParkingSpaceLightStateInfo zero{};
  out = ParseJson(PackOne("ParkingSpaceLightState", zero));
  // The five top-level members are written even when every light is 0.
  EXPECT_EQ(out.size(), 5u);
  EXPECT_FALSE(ParseOne("ParkingSpaceLightState", R"({"params":{}})", &info));
}

TEST(AnalyseSmallSettings, RemoteStatusCollectAndWhole) {
  auto status = Zeroed<RemoteDeviceStatusInfo>();
  Json::Value reply = J(R"({"result":true,"params":{"status":[]}})");
  // More devices than fit, to show that the list is cut and the reply still accepted.
  for (int i = 0; i < 300; ++i) reply["params"]["status"].append(J(R"({"Online":true,"Device":"dev"})"));
  ASSERT_TRUE(ParseOne("netApp.getRemoteDeviceStatus", Text(reply), status.get()));
  EXPECT_EQ(status->nCount, 256);  // the record holds 256
  EXPECT_STREQ(status->stuDevices[255].szDevice, "dev");
  EXPECT_FALSE(ParseOne("netApp.getRemoteDeviceStatus", R"({"result":false})", status.get()));
  // A reply without "result" is accepted, but its list is not read: the count becomes 0 even
  // though one device is present.
  ASSERT_TRUE(ParseOne("netApp.getRemoteDeviceStatus", R"({"params":{"status":[{"Online":true}]}})", status.get()));
  EXPECT_EQ(status->nCount, 0);
  // This device has no "Device" name, and with a true result that makes the parse fail. It fails
  // partway, so the "Online" value is already in the record: a caller must not take a refused
  // record for an untouched one.
  EXPECT_FALSE(ParseOne("netApp.getRemoteDeviceStatus", R"({"result":true,"params":{"status":[{"Online":true}]}})",
                        status.get()));
  EXPECT_EQ(status->stuDevices[0].bOnline, 1);

  int32_t value = -1;
  // Without "channels" the value comes from "result", taken as a number. In the next call both are
  // present, and "channels" with its 4 wins over the 7.
  ASSERT_TRUE(ParseOne("devVideoAnalyse.factory.getCollect", R"({"result":7})", &value));
  EXPECT_EQ(value, 7);
  ASSERT_TRUE(ParseOne("devVideoAnalyse.factory.getCollect", R"({"result":7,"params":{"channels":4}})", &value));
  EXPECT_EQ(value, 4);

  int len = 0;
  // The value expected for the first type is the one spelled "Anolog". The usual spelling matches
  // nothing and gives 0, without making the parse fail.
  ASSERT_TRUE(ParseOne("VideoAnalyseWhole", Reply(R"({"VideoChannelType":"Analog"})"), &value, &len));
  EXPECT_EQ(value, 0);
  EXPECT_EQ(len, 4);
  ASSERT_TRUE(ParseOne("VideoAnalyseWhole", Reply(R"({"VideoChannelType":"Anolog"})"), &value));
  EXPECT_EQ(value, 1);
  EXPECT_FALSE(ParseOne("VideoAnalyseWhole", Reply("{}", nullptr), &value));
  value = 3;
  // Packing this type writes a bare null, whatever the value; the 3 does not appear in the text.
  EXPECT_EQ(PackOne("VideoAnalyseWhole", value), "null\n");
}
