#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "AlarmTestUtil.h"
#include "convert/alarm/HostRecords.h"

using namespace alarmtest;

TEST(AlarmServer, ReceiversBothWays) {
  auto r = Zeroed<tagCFG_ALARMSERVER_INFO>();
  r->nBackupAlarmServerNum = 2;  // a count left from before is replaced, not added to
  ASSERT_EQ(ParseOne("AlarmServer", Reply(R"({"Enable":true,"Protocol":"CID","Address":"10.0.0.2","Port":7000,
      "ReportTime":"08:30:00","BackupAlarmServers":)" + Repeat(R"({"Address":"b","MaxBufferSize":9})", 10) +
      R"(,"MultiServer":)" + Repeat(R"({"Address":"m","Port":1})", 5) + "}"), r.get()), 1);
  EXPECT_EQ(r->nBackupAlarmServerNum, 8);
  EXPECT_EQ(r->stuMainServer.nMinute, 30);
  EXPECT_EQ(r->stuMainServer.abMaxBufferSize, 0);
  EXPECT_EQ(r->stuBackupAlarmServer[7].nMaxBufferSize, 9u);
  EXPECT_EQ(r->nMultiServerNum, 3);
  Json::Value out = ToJson(PackOne("AlarmServer", *r));
  EXPECT_EQ(out["ReportTime"].asString(), "08:30:00");
  EXPECT_FALSE(out.isMember("MaxBufferSize"));
  EXPECT_EQ(out["BackupAlarmServers"].size(), 8u);
  auto again = ParsedAs<tagCFG_ALARMSERVER_INFO>("AlarmServer", JsonWriteText(out));
  EXPECT_EQ(std::memcmp(again.get(), r.get(), sizeof *r), 0);
  r->nMultiServerNum = 7;
  r->nBackupAlarmServerNum = 1000;
  out = ToJson(PackOne("AlarmServer", *r));
  EXPECT_EQ(out["MultiServer"].size(), 3u);
  EXPECT_EQ(out["BackupAlarmServers"].size(), 8u);
}

TEST(PSTNAlarmServer, TelephoneReceivers) {
  auto r = ParsedAs<tagCFG_PSTNALARMSERVER_INFO>("PSTNAlarmServer", R"({"Enable":true,"Rule":"DoubleMix",
      "Servers":[{"Name":"n","Number":"123","Protocol":"cid","Mode":"DTMF 10/S","TryCount":3}]})");
  EXPECT_EQ(r->nServerCount, 1);
  EXPECT_EQ(r->stuServer[0].emProtocol, 1);
  EXPECT_EQ(r->stuServer[0].emMode, 2);
  EXPECT_EQ(r->emRule, 8);
  Json::Value out = ToJson(PackOne("PSTNAlarmServer", *r));
  EXPECT_EQ(out["Servers"][0]["Protocol"].asString(), "CID");
  auto again = ParsedAs<tagCFG_PSTNALARMSERVER_INFO>("PSTNAlarmServer", JsonWriteText(out));
  EXPECT_EQ(std::memcmp(again.get(), r.get(), sizeof *r), 0);
  ASSERT_EQ(ParseOne("PSTNAlarmServer", Reply(R"({"Rule":"doublemix","Servers":[]})"), r.get()), 1);
  EXPECT_EQ(r->emRule, 0);
  EXPECT_EQ(ToJson(PackOne("PSTNAlarmServer", *r))["Rule"].asString(), "");
  r->bEnable = 1;
  EXPECT_EQ(ParseOne("PSTNAlarmServer", Reply(R"({"Enable":false})"), r.get()), 0);
  EXPECT_EQ(r->bEnable, 0);  // written before the missing list fails
}

TEST(AlarmOut, OutputsAndPositions) {
  std::vector<tagCFG_ALARMOUT_INFO> outs(3);
  std::memset(outs.data(), 0, 3 * sizeof outs[0]);
  int retLen = 0;
  ASSERT_EQ(Parse("AlarmOut", Reply(R"([{"Name":"Siren","Pole":"High","Level2":2},{"Pole":"high"},{}])"), outs.data(),
                  3 * 224, &retLen),
            1);
  EXPECT_EQ(retLen, 672);
  EXPECT_EQ(outs[0].emPole, 2);
  EXPECT_EQ(outs[1].emPole, 0);
  EXPECT_EQ(outs[1].nSlot, -1);
  EXPECT_FALSE(outs[1].abLevel2);
  Json::Value one = ToJson(Pack("AlarmOut", &outs[1], 224));
  EXPECT_EQ(one["Slot"].asInt(), -1);
  EXPECT_FALSE(one.isMember("Level2"));
  EXPECT_EQ(one["Pole"].asString(), "");
  EXPECT_EQ(ToJson(Pack("AlarmOut", outs.data(), 672)).size(), 3u);
  EXPECT_EQ(Parse("AlarmOut", Reply("null"), outs.data(), 224), 0);

  tagCFG_EXALARMOUT_INFO ex{};
  ASSERT_EQ(ParseOne("ExAlarmOut", Reply("null"), &ex, &retLen), 1);
  EXPECT_EQ(retLen, 0);
  ASSERT_EQ(ParseOne("ExAlarmOut", Reply("5"), &ex, &retLen), 1);
  EXPECT_EQ(retLen, 68);
  ASSERT_EQ(ParseOne("ExAlarmOut", Reply(R"({"Name":"Box out","Mode":1})"), &ex), 1);
  EXPECT_EQ(PackOne("ExAlarmOut", ex), "{\"Mode\":1,\"Name\":\"Box out\"}\n");
}

TEST(AlarmKeyboard, SerialAttributes) {
  std::vector<tagCFG_ALARMKEYBOARD_INFO> two(2);
  std::memset(two.data(), 0, 2 * 48);
  int retLen = 0;
  const std::string board = R"({"Enable":true,"ProtocolName":"Bus","Attribute":[9600,8,"None","1"]})";
  for (const char* name : {"AlarmKeyboard", "ExAlarmBox"}) {
    ASSERT_EQ(Parse(name, Reply(Repeat(board, 5)), two.data(), 96, &retLen), 1) << name;
    EXPECT_EQ(retLen, 96);
    EXPECT_EQ(two[1].byBaudRate, 5);
    EXPECT_EQ(two[1].byDataBit, 3);
    EXPECT_EQ(two[1].byParity, 0);
    EXPECT_EQ(two[1].byStopBit, 0);
    Json::Value attribute = ToJson(Pack(name, two.data(), 96))[0]["Attribute"];
    EXPECT_EQ(JsonWriteText(attribute), R"([9600,8,"None","1"])");
    ASSERT_EQ(Parse(name, Reply(R"({"Attribute":[9601,9,"Mark","3"]})"), two.data(), 48), 1);
    EXPECT_EQ(two[0].byBaudRate, 5);
    // A reply that is not JSON or is refused is a failure, not an empty success.
    EXPECT_EQ(Parse(name, Reply(board, "false"), two.data(), 48), 0);
    EXPECT_EQ(Parse(name, "{oops", two.data(), 48), 0);
  }
  EXPECT_TRUE(ToJson(Pack("AlarmKeyboard", two.data(), 48)).isObject());
  EXPECT_EQ(ToJson(Pack("ExAlarmBox", two.data(), 48)).size(), 1u);
  two[0].byParity = 3;
  two[0].byStopBit = 7;
  Json::Value a = ToJson(Pack("AlarmKeyboard", two.data(), 48))["Attribute"];
  EXPECT_EQ(a.size(), 2u);
}

TEST(AnalogAlarm, LimitsModeAndLinkage) {
  auto r = Zeroed<tagCFG_ANALOGALARM_INFO>();
  ASSERT_EQ(ParseOne("AnalogAlarm", Reply(R"({"Enable":true,"Name":"Temp","UpperLimit":80.5,"AlarmLimit":[1,2,3,4,5,6,7,8,9,10],
      "Mode":165,"SenseMethod":"TempSensor","Type":"PT100","EventHandler":{"TimeSection":[["1 00:00:00-01:00:00"]]}})"),
                     r.get()),
            1);
  EXPECT_FLOAT_EQ(r->fUpperLimit, 80.5f);
  EXPECT_EQ(r->nAlarmLimitCount, 8);
  EXPECT_FLOAT_EQ(r->fFirstAlarmLimits[3], 4.0f);
  EXPECT_FLOAT_EQ(r->fAlarmLimits[7], 8.0f);
  EXPECT_EQ(r->byMode, 165);
  EXPECT_EQ(r->emSense, 11);
  EXPECT_EQ(r->nSlot, -1);
  Json::Value out = ToJson(PackOne("AnalogAlarm", *r));
  EXPECT_EQ(out["Mode"].asUInt(), 165u);
  EXPECT_EQ(out["AlarmLimit"].size(), 8u);
  EXPECT_EQ(out["SenseMethod"].asString(), "TempSensor");
  auto again = ParsedAs<tagCFG_ANALOGALARM_INFO>("AnalogAlarm", JsonWriteText(out));
  EXPECT_EQ(std::memcmp(again.get(), r.get(), sizeof *r), 0);

  ASSERT_EQ(ParseOne("AnalogAlarm", Reply(R"({"AlarmLimit":[1.5,2],"Mode":255})"), r.get()), 1);
  EXPECT_FLOAT_EQ(r->fFirstAlarmLimits[2], 0.0f);
  EXPECT_EQ(r->byMode, 3);  // only the limits in use
  EXPECT_EQ(r->stuEventHandler.sections[0][0].enable, 0);  // no linkage in the reply
  r->emSense = -1;
  EXPECT_FALSE(ToJson(PackOne("AnalogAlarm", *r)).isMember("SenseMethod"));
  EXPECT_EQ(ParseOne("AnalogAlarm", Reply("{}", "false"), r.get()), 0);
  EXPECT_EQ(ParseOne("AnalogAlarm", Reply("4"), r.get()), 0);
  std::vector<tagCFG_ANALOGALARM_INFO> two(2);
  EXPECT_EQ(ToJson(Pack("AnalogAlarm", two.data(), 2 * sizeof two[0])).size(), 2u);
}
