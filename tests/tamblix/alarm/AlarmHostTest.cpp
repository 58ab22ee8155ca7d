/*
 * Checks the host's alarm configurations in both directions: network and telephone receivers,
 * outputs, keyboards and analog inputs. A reply is parsed into a record, the fields are compared
 * one by one, and the record is packed and read back as JSON. Several tests parse that packed text
 * into a fresh record and compare all bytes with memcmp, which works only because records start
 * zeroed. The rest covers lists longer than their arrays, unknown names and codes, and replies
 * that are refused or have the wrong shape.
 */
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
  // Ten backup receivers and five multi-server entries are sent, more than the 8 and 3 the record
  // holds. The surplus is dropped and the counts report what was stored.
  ASSERT_EQ(ParseOne("AlarmServer", Reply(R"({"Enable":true,"Protocol":"CID","Connection":"TCP","Address":"10.0.0.2",
      "Port":7000,"UserName":"user","Password":"pw","ReportWeekDay":3,
      "ReportTime":"08:30:15","BackupAlarmServers":)" + Repeat(R"({"Address":"b","MaxBufferSize":9})", 10) +
      R"(,"MultiServer":)" + Repeat(R"({"Address":"m","Port":1,"MaxBufferSize":6})", 5) + "}"), r.get()), 1);
  EXPECT_EQ(r->nBackupAlarmServerNum, 8);
  const tagCFG_ALARMSERVER_ENTRY& main = r->stuMainServer;
  EXPECT_EQ(main.bEnable, 1);
  EXPECT_STREQ(main.szProtocol, "CID");
  EXPECT_STREQ(main.szConnection, "TCP");
  EXPECT_STREQ(main.szAddress, "10.0.0.2");
  EXPECT_EQ(main.nPort, 7000);
  EXPECT_STREQ(main.szUserName, "user");
  EXPECT_STREQ(main.szPassword, "pw");
  EXPECT_EQ(main.nReportWeekDay, 3);
  // The single text "08:30:15" is split into three numbers, and packing joins them again with
  // leading zeros.
  EXPECT_EQ(main.nHour, 8);
  EXPECT_EQ(main.nMinute, 30);
  EXPECT_EQ(main.nSecond, 15);
  // The main receiver had no "MaxBufferSize", so its presence flag stays 0 and the packer omits
  // the member. That keeps "not given" apart from a given value of 0.
  EXPECT_EQ(main.abMaxBufferSize, 0);
  EXPECT_EQ(r->stuBackupAlarmServer[7].nMaxBufferSize, 9u);
  EXPECT_EQ(r->nMultiServerNum, 3);
  EXPECT_STREQ(r->stuMultiServer[2].szAddress, "m");
  EXPECT_EQ(r->stuMultiServer[2].nPort, 1u);
  EXPECT_EQ(r->stuMultiServer[2].nMaxBufferSize, 6u);
  Json::Value out = ToJson(PackOne("AlarmServer", *r));
  EXPECT_EQ(out["ReportTime"].asString(), "08:30:15");
  EXPECT_EQ(out["Protocol"].asString(), "CID");
  EXPECT_EQ(out["Connection"].asString(), "TCP");
  EXPECT_EQ(out["Address"].asString(), "10.0.0.2");
  EXPECT_EQ(out["Port"].asInt(), 7000);
  EXPECT_EQ(out["UserName"].asString(), "user");
  EXPECT_EQ(out["Password"].asString(), "pw");
  EXPECT_EQ(out["ReportWeekDay"].asInt(), 3);
  EXPECT_EQ(out["MultiServer"][2]["Port"].asInt(), 1);
  EXPECT_EQ(out["MultiServer"][2]["MaxBufferSize"].asInt(), 6);
  EXPECT_FALSE(out.isMember("MaxBufferSize"));
  EXPECT_EQ(out["BackupAlarmServers"].size(), 8u);
  // Parses the packed text into a new record; any field that one direction drops or alters makes
  // the byte comparison fail.
  auto again = ParsedAs<tagCFG_ALARMSERVER_INFO>("AlarmServer", JsonWriteText(out));
  EXPECT_EQ(std::memcmp(again.get(), r.get(), sizeof *r), 0);
  // Counts in a record come from the caller and may exceed the arrays. The packer limits 7 to 3
  // and 1000 to 8, so it never reads past the last entry.
  r->nMultiServerNum = 7;
  r->nBackupAlarmServerNum = 1000;
  out = ToJson(PackOne("AlarmServer", *r));
  EXPECT_EQ(out["MultiServer"].size(), 3u);
  EXPECT_EQ(out["BackupAlarmServers"].size(), 8u);
}

TEST(PSTNAlarmServer, TelephoneReceivers) {
  auto r = ParsedAs<tagCFG_PSTNALARMSERVER_INFO>("PSTNAlarmServer", R"({"Enable":true,"Rule":"DoubleMix",
      "Servers":[{"Name":"n","Number":"123","Protocol":"cid","Mode":"DTMF 10/S","TryCount":3,"Delay":7,
                  "Account":"acct"}]})");
  EXPECT_EQ(r->nServerCount, 1);
  EXPECT_STREQ(r->stuServer[0].szName, "n");
  EXPECT_STREQ(r->stuServer[0].szNumber, "123");
  // The protocol name is matched without regard to case: "cid" gives 1 and is packed in its
  // standard spelling "CID". The rule name is stricter, as the parse of "doublemix" further down
  // shows.
  EXPECT_EQ(r->stuServer[0].emProtocol, 1);
  EXPECT_EQ(r->stuServer[0].emMode, 2);
  EXPECT_EQ(r->stuServer[0].nTryCount, 3);
  EXPECT_EQ(r->stuServer[0].nDelay, 7);
  EXPECT_STREQ(r->stuServer[0].szAccount, "acct");
  EXPECT_EQ(r->emRule, 8);
  Json::Value out = ToJson(PackOne("PSTNAlarmServer", *r));
  EXPECT_EQ(out["Servers"][0]["Protocol"].asString(), "CID");
  EXPECT_EQ(out["Servers"][0]["Mode"].asString(), "DTMF 10/S");
  EXPECT_EQ(out["Servers"][0]["Name"].asString(), "n");
  EXPECT_EQ(out["Servers"][0]["Number"].asString(), "123");
  EXPECT_EQ(out["Servers"][0]["TryCount"].asInt(), 3);
  EXPECT_EQ(out["Servers"][0]["Delay"].asInt(), 7);
  EXPECT_EQ(out["Servers"][0]["Account"].asString(), "acct");
  auto again = ParsedAs<tagCFG_PSTNALARMSERVER_INFO>("PSTNAlarmServer", JsonWriteText(out));
  EXPECT_EQ(std::memcmp(again.get(), r.get(), sizeof *r), 0);
  // With the wrong letter case the rule isn't found, which resets the 8 from before to 0 and packs
  // as an empty text. An empty server list is fine; only a missing one fails.
  ASSERT_EQ(ParseOne("PSTNAlarmServer", Reply(R"({"Rule":"doublemix","Servers":[]})"), r.get()), 1);
  EXPECT_EQ(r->emRule, 0);
  EXPECT_EQ(ToJson(PackOne("PSTNAlarmServer", *r))["Rule"].asString(), "");
  // Set to 1 so that the failing parse below has something to overwrite.
  r->bEnable = 1;
  EXPECT_EQ(ParseOne("PSTNAlarmServer", Reply(R"({"Enable":false})"), r.get()), 0);
  EXPECT_EQ(r->bEnable, 0);  // written before the missing list fails
}

// Every receiver rule by its own number both ways; 0 is the unset slot, and
// an unknown text or a number outside the table is neither.
TEST(PSTNAlarmServer, RuleNamesAtEveryIndex) {
  // The position in this list plus one is the rule's number, so "None" is 1 and "TelToIP" is 10.
  const char* const rules[] = {"None",    "RegularTel", "SplitTel",  "DoubleTel", "RegularIP",
                               "SplitIP", "DoubleIP",   "DoubleMix", "IPToTel",   "TelToIP"};
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(rules[i]);
    auto r = ParsedAs<tagCFG_PSTNALARMSERVER_INFO>("PSTNAlarmServer",
                                                   std::string(R"({"Servers":[],"Rule":")") + rules[i] + "\"}");
    EXPECT_EQ(r->emRule, i + 1);
    // Packs from a number set by hand instead of the parsed record, so a wrong number in the
    // parser can't hide a matching error in the packer.
    auto packed = Zeroed<tagCFG_PSTNALARMSERVER_INFO>();
    packed->emRule = i + 1;
    EXPECT_EQ(ToJson(PackOne("PSTNAlarmServer", *packed))["Rule"].asString(), rules[i]);
  }
  auto r = ParsedAs<tagCFG_PSTNALARMSERVER_INFO>("PSTNAlarmServer", R"({"Servers":[],"Rule":"TelToTel"})");
  EXPECT_EQ(r->emRule, 0);
  // The valid numbers run from 1 to 10; these are the unset slot and the nearest values outside
  // the table on either side.
  for (int32_t code : {0, 11, -1}) {
    r->emRule = code;
    EXPECT_EQ(ToJson(PackOne("PSTNAlarmServer", *r))["Rule"].asString(), "") << code;
  }
}

// Three outputs of 224 bytes each give 672. The first carries a value in every member checked, and
// the other two show what absent members and the letter case of "Pole" do.
TEST(AlarmOut, OutputsAndPositions) {
  std::vector<tagCFG_ALARMOUT_INFO> outs(3);
  std::memset(outs.data(), 0, 3 * sizeof outs[0]);
  int retLen = 0;
  ASSERT_EQ(Parse("AlarmOut", Reply(R"([{"Name":"Siren","Type":"Relay","Mode":1,"PulseDelay":5,"Slot":3,"Level1":4,
                  "Pole":"High","Level2":2},{"Pole":"high"},{"Pole":"Low"}])"), outs.data(), 3 * 224, &retLen),
            1);
  EXPECT_EQ(retLen, 672);
  EXPECT_STREQ(outs[0].szChnName, "Siren");
  EXPECT_STREQ(outs[0].szOutputType, "Relay");
  EXPECT_EQ(outs[0].nOutputMode, 1);
  EXPECT_EQ(outs[0].nPulseDelay, 5);
  EXPECT_EQ(outs[0].nSlot, 3);
  EXPECT_EQ(outs[0].nLevel1, 4);
  EXPECT_EQ(outs[0].nLevel2, 2);
  EXPECT_EQ(outs[0].emPole, 2);
  // "Low" is 1 and "High" is 2, while the lower-case "high" of the second output isn't recognised
  // and gives 0, which packs as an empty text.
  EXPECT_EQ(outs[2].emPole, 1);
  // One record packs as a plain object, so its members are read directly; three records pack as an
  // array.
  Json::Value first = ToJson(Pack("AlarmOut", &outs[0], 224));
  EXPECT_EQ(first["Name"].asString(), "Siren");
  EXPECT_EQ(first["Type"].asString(), "Relay");
  EXPECT_EQ(first["Mode"].asInt(), 1);
  EXPECT_EQ(first["PulseDelay"].asInt(), 5);
  EXPECT_EQ(first["Slot"].asInt(), 3);
  EXPECT_EQ(first["Level1"].asInt(), 4);
  EXPECT_EQ(first["Level2"].asInt(), 2);
  EXPECT_EQ(first["Pole"].asString(), "High");
  EXPECT_EQ(ToJson(Pack("AlarmOut", &outs[2], 224))["Pole"].asString(), "Low");
  EXPECT_EQ(outs[1].emPole, 0);
  // An absent slot becomes -1 even though the memory was zeroed, since 0 could be a real position.
  // The -1 is still written when packing, whereas Level2 depends on its flag and is left out.
  EXPECT_EQ(outs[1].nSlot, -1);
  EXPECT_FALSE(outs[1].abLevel2);
  Json::Value one = ToJson(Pack("AlarmOut", &outs[1], 224));
  EXPECT_EQ(one["Slot"].asInt(), -1);
  EXPECT_FALSE(one.isMember("Level2"));
  EXPECT_EQ(one["Pole"].asString(), "");
  EXPECT_EQ(ToJson(Pack("AlarmOut", outs.data(), 672)).size(), 3u);
  EXPECT_EQ(Parse("AlarmOut", Reply("null"), outs.data(), 224), 0);

  tagCFG_EXALARMOUT_INFO ex{};
  // A null table succeeds here with a length of 0, unlike AlarmOut, which fails on it. A scalar
  // such as 5 also succeeds but counts as one record of 68 bytes.
  ASSERT_EQ(ParseOne("ExAlarmOut", Reply("null"), &ex, &retLen), 1);
  EXPECT_EQ(retLen, 0);
  ASSERT_EQ(ParseOne("ExAlarmOut", Reply("5"), &ex, &retLen), 1);
  EXPECT_EQ(retLen, 68);
  ASSERT_EQ(ParseOne("ExAlarmOut", Reply(R"({"Name":"Box out","Mode":1})"), &ex), 1);
  EXPECT_EQ(PackOne("ExAlarmOut", ex), "{\"Mode\":1,\"Name\":\"Box out\"}\n");
}

// "Attribute" is read by position: baud rate, data bits, parity, stop bits. The record stores
// codes rather than the values, so [9600,8,"Odd","2"] becomes 5, 3, 1, 2.
TEST(AlarmKeyboard, SerialAttributes) {
  std::vector<tagCFG_ALARMKEYBOARD_INFO> two(2);
  std::memset(two.data(), 0, 2 * 48);
  int retLen = 0;
  const std::string board = R"({"Enable":true,"ProtocolName":"Bus","Attribute":[9600,8,"Odd","2"]})";
  // Both names use the same record and parse alike; they differ only in how a single record is
  // packed, which is checked after the loop.
  for (const char* name : {"AlarmKeyboard", "ExAlarmBox"}) {
    // Five boards are sent with room for two, so two are filled and 96 bytes reported.
    ASSERT_EQ(Parse(name, Reply(Repeat(board, 5)), two.data(), 96, &retLen), 1) << name;
    EXPECT_EQ(retLen, 96);
    EXPECT_EQ(two[1].byBaudRate, 5);
    EXPECT_EQ(two[1].byDataBit, 3);
    EXPECT_EQ(two[1].byParity, 1);
    EXPECT_EQ(two[1].byStopBit, 2);
    Json::Value attribute = ToJson(Pack(name, two.data(), 96))[0]["Attribute"];
    EXPECT_EQ(JsonWriteText(attribute), R"([9600,8,"Odd","2"])");
    // The table may also be a single object. None of its four values is known, and each leaves the
    // code from the previous parse in place, so the earlier 5, 3, 1, 2 remain.
    ASSERT_EQ(Parse(name, Reply(R"({"Attribute":[9601,9,"Mark","3"]})"), two.data(), 48), 1);
    EXPECT_EQ(two[0].byBaudRate, 5);
    EXPECT_EQ(two[0].byDataBit, 3);
    EXPECT_EQ(two[0].byParity, 1);
    EXPECT_EQ(two[0].byStopBit, 2);
    // A reply that is not JSON or is refused is a failure, not an empty success.
    EXPECT_EQ(Parse(name, Reply(board, "false"), two.data(), 48), 0);
    EXPECT_EQ(Parse(name, "{oops", two.data(), 48), 0);
  }
  // AlarmKeyboard packs one record as an object, while ExAlarmBox wraps even one in an array.
  EXPECT_TRUE(ToJson(Pack("AlarmKeyboard", two.data(), 48)).isObject());
  EXPECT_EQ(ToJson(Pack("ExAlarmBox", two.data(), 48)).size(), 1u);
  // Neither code has a text. The packer leaves such entries out, so "Attribute" shrinks from four
  // elements to two.
  two[0].byParity = 3;
  two[0].byStopBit = 7;
  Json::Value a = ToJson(Pack("AlarmKeyboard", two.data(), 48))["Attribute"];
  EXPECT_EQ(a.size(), 2u);
}

TEST(AnalogAlarm, LimitsModeAndLinkage) {
  auto r = Zeroed<tagCFG_ANALOGALARM_INFO>();
  // Ten limits are sent and eight are kept, in fAlarmLimits. The leading ones are also copied to
  // fFirstAlarmLimits, so both arrays must agree.
  ASSERT_EQ(ParseOne("AnalogAlarm", Reply(R"({"Enable":true,"Name":"Temp","UpperLimit":80.5,"AlarmLimit":[1,2,3,4,5,6,7,8,9,10],
      "Mode":165,"SenseMethod":"TempSensor","Type":"PT100","EventHandler":{"TimeSection":[["1 00:00:00-01:00:00"]]}})"),
                     r.get()),
            1);
  EXPECT_FLOAT_EQ(r->fUpperLimit, 80.5f);
  EXPECT_EQ(r->nAlarmLimitCount, 8);
  EXPECT_FLOAT_EQ(r->fFirstAlarmLimits[3], 4.0f);
  EXPECT_FLOAT_EQ(r->fAlarmLimits[7], 8.0f);
  // The mode holds one bit per limit. With eight limits in use all bits of 165 count and the value
  // is kept whole.
  EXPECT_EQ(r->byMode, 165);
  // The number is the zero-based place in the list of sensing methods, where "TempSensor" is 11.
  EXPECT_EQ(r->emSense, 11);
  EXPECT_EQ(r->nSlot, -1);
  Json::Value out = ToJson(PackOne("AnalogAlarm", *r));
  EXPECT_EQ(out["Mode"].asUInt(), 165u);
  EXPECT_EQ(out["AlarmLimit"].size(), 8u);
  EXPECT_EQ(out["SenseMethod"].asString(), "TempSensor");
  auto again = ParsedAs<tagCFG_ANALOGALARM_INFO>("AnalogAlarm", JsonWriteText(out));
  EXPECT_EQ(std::memcmp(again.get(), r.get(), sizeof *r), 0);

  // The second parse reuses the record with only two limits. The old third limit must be cleared,
  // and of the mode 255 only the lowest two bits remain, which is 3.
  ASSERT_EQ(ParseOne("AnalogAlarm", Reply(R"({"AlarmLimit":[1.5,2],"Mode":255})"), r.get()), 1);
  EXPECT_FLOAT_EQ(r->fFirstAlarmLimits[2], 0.0f);
  EXPECT_EQ(r->byMode, 3);  // only the limits in use
  EXPECT_EQ(r->stuEventHandler.sections[0][0].enable, 0);  // no linkage in the reply
  // A code of -1 stands for no known method, so the member is omitted rather than packed as an
  // empty text.
  r->emSense = -1;
  EXPECT_FALSE(ToJson(PackOne("AnalogAlarm", *r)).isMember("SenseMethod"));
  EXPECT_EQ(ParseOne("AnalogAlarm", Reply("{}", "false"), r.get()), 0);
  EXPECT_EQ(ParseOne("AnalogAlarm", Reply("4"), r.get()), 0);
  std::vector<tagCFG_ANALOGALARM_INFO> two(2);
  EXPECT_EQ(ToJson(Pack("AnalogAlarm", two.data(), 2 * sizeof two[0])).size(), 2u);
}
