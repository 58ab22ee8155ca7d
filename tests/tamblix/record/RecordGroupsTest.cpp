// Recording-server replies, record capabilities and the table-engine
// elements of "NoFlyTime" and "LocalExtAlarm".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ConverterKit.h"
#include "convert/record/RecordRecords.h"

using namespace tamblixtest;

namespace {


TEST(RecordGroups, VideoInDevGroupKeepsPositions) {
  auto r = Filled<tagCFG_VIDEOINDEVGROUP_INFO>(0x55);
  int ret = -1;
  const char* reply = R"({"result":false,"VideoInDevGroup":[
      {"VideoInDev":{"Name":"a","IP":"10.0.0.1","TotalChan":4,"Status":257}},
      {"VideoInDev":{"ID":"second","TotalAlarmChan":2}},
      {"VideoInDev":{"Name":"c","Type":"IPC"}}]})";
  ASSERT_EQ(ParseOne("VideoInDevGroup", reply, r.get(), &ret), 1);
  EXPECT_EQ(ret, 166916);
  EXPECT_EQ(r->nVideoInDevNum, 2);
  EXPECT_STREQ(r->stuVideoInDev[1].szID, "second");
  EXPECT_EQ(r->stuVideoInDev[1].nTotalAlarmChan, 2);
  EXPECT_STREQ(r->stuVideoInDev[2].szName, "c");
  EXPECT_EQ(r->stuVideoInDev[0].byStatus, 1);  // the low byte
  EXPECT_EQ(r->stuVideoInDev[3].szName[0], 0);  // cleared

  auto g = Filled<tagCFG_DEVRECORDGROUP_INFO>();
  ASSERT_EQ(ParseOne("DevRecordGroup", R"({"DevRecordGroup":[{"DevRecord":{"DevName":"d","Status":3}}]})", g.get()), 1);
  EXPECT_EQ(g->nDevRecordNum, 1);
  EXPECT_EQ(g->stuDevRecord[0].nStatus, 3);
  EXPECT_EQ(ParseOne("DevRecordGroup", "not json", g.get()), 0);
  EXPECT_EQ(Parse("DevRecordGroup", "{}", g.get(), sizeof *g - 1, &ret), 0);
}

// Two entries of each list with every member its own: each lands in its field.
TEST(RecordGroups, EveryMemberOfEachEntryInItsOwnField) {
  auto r = Filled<tagCFG_VIDEOINDEVGROUP_INFO>();
  ASSERT_EQ(ParseOne("VideoInDevGroup", R"({"VideoInDevGroup":[
      {"VideoInDev":{"Name":"gate","ID":"id-1","Type":"IPC","IP":"10.0.0.1","TotalChan":4,"TotalAlarmChan":5,"Status":6}},
      {"VideoInDev":{"Name":"yard","ID":"id-2","Type":"NVR","IP":"10.0.0.2","TotalChan":7,"TotalAlarmChan":8,"Status":9}}]})",
                     r.get()),
            1);
  ASSERT_EQ(r->nVideoInDevNum, 2);
  const struct {
    const char *name, *id, *type, *ip;
    int32_t channels, alarms;
    uint8_t status;
  } devices[] = {{"gate", "id-1", "IPC", "10.0.0.1", 4, 5, 6}, {"yard", "id-2", "NVR", "10.0.0.2", 7, 8, 9}};
  for (int i = 0; i < 2; ++i) {
    const tagCFG_VIDEOINDEV_INFO& d = r->stuVideoInDev[i];
    EXPECT_STREQ(d.szName, devices[i].name) << i;
    EXPECT_STREQ(d.szID, devices[i].id) << i;
    EXPECT_STREQ(d.szType, devices[i].type) << i;
    EXPECT_STREQ(d.szIP, devices[i].ip) << i;
    EXPECT_EQ(d.nTotalChan, devices[i].channels) << i;
    EXPECT_EQ(d.nTotalAlarmChan, devices[i].alarms) << i;
    EXPECT_EQ(d.byStatus, devices[i].status) << i;
  }

  auto g = Filled<tagCFG_DEVRECORDGROUP_INFO>();
  ASSERT_EQ(ParseOne("DevRecordGroup", R"({"DevRecordGroup":[
      {"DevRecord":{"DevName":"gate","DevIP":"10.0.0.1","ChanID":"ch-1","ChanName":"front","StoragePosition":"disk1","Status":3}},
      {"DevRecord":{"DevName":"yard","DevIP":"10.0.0.2","ChanID":"ch-2","ChanName":"back","StoragePosition":"disk2","Status":4}}]})",
                     g.get()),
            1);
  ASSERT_EQ(g->nDevRecordNum, 2);
  const struct {
    const char *name, *ip, *channel, *channelName, *storage;
    int32_t status;
  } records[] = {{"gate", "10.0.0.1", "ch-1", "front", "disk1", 3}, {"yard", "10.0.0.2", "ch-2", "back", "disk2", 4}};
  for (int i = 0; i < 2; ++i) {
    const tagCFG_DEVRECORD_INFO& d = g->stuDevRecord[i];
    EXPECT_STREQ(d.szDevName, records[i].name) << i;
    EXPECT_STREQ(d.szDevIP, records[i].ip) << i;
    EXPECT_STREQ(d.szChanID, records[i].channel) << i;
    EXPECT_STREQ(d.szChanName, records[i].channelName) << i;
    EXPECT_STREQ(d.szStoragePosition, records[i].storage) << i;
    EXPECT_EQ(d.nStatus, records[i].status) << i;
  }
}

TEST(RecordGroups, IpsServer) {
  auto r = Filled<tagCFG_IPSSERVER_INFO>();
  std::string servers;
  for (int i = 0; i < 20; ++i) servers += std::string(i ? "," : "") + "\"s" + std::to_string(i) + "\"";
  const std::string reply = R"({"IpsServer":{"SupportServer":[)" + servers + R"(],"SvrSuppSubServer":[null,")" +
                            std::string(200, 'x') + R"("],"Svr":{"DMS":{"Status":2}},"iScsi":{"Status":7}}})";
  ASSERT_EQ(ParseOne("IpsServer", reply, r.get()), 1);
  EXPECT_EQ(r->nSupportServerNum, 16);
  EXPECT_STREQ(r->szSupportServer[15], "s15");
  EXPECT_EQ(r->nSubServerNum, 1);
  EXPECT_EQ(std::strlen(r->szSubServer[1]), 127u);
  EXPECT_EQ(r->byStatus[0], 0);
  EXPECT_EQ(r->byStatus[1], 2);
  EXPECT_EQ(r->byStatus[16], 7);

  // Every server's state its own (10 + its place): each lands in its own byte.
  const char* const states[] = {"Svrd", "DataBase", "DataBased", "NtpServer", "NtpServerd", "PrivateII", "PrivateIId",
                                "Samba", "Nfs", "Ftp", "iScsi"};
  std::string all = R"({"IpsServer":{"Svr":{"CMS":{"Status":10},"DMS":{"Status":11},"MTS":{"Status":12},)"
                    R"("SS":{"Status":13},"RMS":{"Status":14},"DBR":{"Status":15}})";
  for (int i = 0; i < 11; ++i) all += ",\"" + std::string(states[i]) + "\":{\"Status\":" + std::to_string(16 + i) + "}";
  all += "}}";
  r = Filled<tagCFG_IPSSERVER_INFO>();
  ASSERT_EQ(ParseOne("IpsServer", all, r.get()), 1);
  for (int i = 0; i < 17; ++i) EXPECT_EQ(r->byStatus[i], 10 + i) << i;
}

TEST(RecordGroups, RecordManagerCaps) {
  tagCFG_RECORDMANAGERGETCAPS_INFO caps{};
  int ret = -1;
  const std::string good = R"({"result":"TRUE","params":{"caps":{"SupportHoliday":true,"MaxPreRecordTime":30,"MaxStreams":2}}})";
  EXPECT_EQ(Parse("recordManager.getCaps", good, &caps, 32, &ret), 0);
  ASSERT_EQ(ParseOne("recordManager.getCaps", good, &caps, &ret), 1);
  EXPECT_EQ(caps.bSupportHoliday, 1);
  EXPECT_EQ(caps.nMaxPreRecordTime, 30u);
  EXPECT_EQ(ret, 28);
  caps = {};
  ret = -1;
  // "result" false: filled, but the reply fails.
  EXPECT_EQ(ParseOne("recordManager.getCaps", R"({"result":false,"params":{"caps":{"MaxStreams":4}}})", &caps, &ret), 0);
  EXPECT_EQ(caps.nMaxStreams, 4u);
  EXPECT_EQ(ret, 28);

  // Every number its own, the three switches coded in binary over two reads.
  for (int bit = 0; bit < 2; ++bit) {
    const auto on = [bit](int code) { return ((code >> bit) & 1) != 0; };
    Json::Value all;
    all["result"] = true;
    Json::Value& c = all["params"]["caps"];
    c["SupportHoliday"] = on(1);
    c["SupportExtraRecordMode"] = on(2);
    c["SupportRecordConfig"] = on(3);
    c["MaxPreRecordTime"] = 31 + bit;
    c["MaxRemoteBitrate"] = 4096 + bit;
    c["MaxRemoteRawBitrate"] = 8192 + bit;
    c["MaxStreams"] = 5 + bit;
    caps = {};
    ASSERT_EQ(ParseOne("recordManager.getCaps", JsonWriteText(all), &caps), 1);
    EXPECT_EQ((std::vector<uint32_t>{on(1), on(2), on(3), 31u + bit, 4096u + bit, 8192u + bit, 5u + bit}),
              (std::vector<uint32_t>{static_cast<uint32_t>(caps.bSupportHoliday),
                                     static_cast<uint32_t>(caps.bSupportExtraRecordMode),
                                     static_cast<uint32_t>(caps.bSupportRecordConfig), caps.nMaxPreRecordTime,
                                     caps.nMaxRemoteBitrate, caps.nMaxRemoteRawBitrate, caps.nMaxStreams}))
        << bit;
  }
}

// Records of the two table-driven alarm configurations, as far as the tests read them.
struct NoFlyTimeHead {
  int32_t bEnable;
};
struct LocalExtAlarmHead {
  int32_t bEnable;
  int32_t emSensorType;
  char szName[64];
};
constexpr uint32_t kNoFlyTime = 337156, kLocalExtAlarm = 337224;

TEST(RecordGroups, NoFlyTimeAndLocalExtAlarmElements) {
  std::vector<unsigned char> buf(2 * kLocalExtAlarm, 0x11);
  int ret = 0;
  const char* two = R"([{"Enable":true,"SensorType":"nc","Name":"door","EventHandler":{"RecordEnable":true}},
                        {"Enable":false,"SensorType":"NO","Name":"window"}])";
  ASSERT_EQ(Parse("LocalExtAlarm", Reply(two), buf.data(), static_cast<uint32_t>(buf.size()), &ret), 1);
  EXPECT_EQ(ret, static_cast<int>(2 * kLocalExtAlarm));
  LocalExtAlarmHead a, b;
  std::memcpy(&a, buf.data(), sizeof a);
  std::memcpy(&b, buf.data() + kLocalExtAlarm, sizeof b);
  EXPECT_EQ(a.bEnable, 1);
  EXPECT_EQ(a.emSensorType, 0);  // lower case leaves the cleared 0
  EXPECT_STREQ(a.szName, "door");
  EXPECT_EQ(b.emSensorType, 1);

  Json::Value v = ParseJson(Pack("LocalExtAlarm", buf.data(), kLocalExtAlarm, 1 << 20));
  ASSERT_TRUE(v.isArray());  // an array also for one record
  EXPECT_EQ(v[0]["SensorType"], "NC");
  EXPECT_EQ(v[0]["EventHandler"]["RecordEnable"], true);
  b.emSensorType = 2;
  std::memcpy(buf.data() + kLocalExtAlarm, &b, sizeof b);
  v = ParseJson(Pack("LocalExtAlarm", buf.data(), 2 * kLocalExtAlarm, 1 << 20));
  EXPECT_FALSE(v[1].isMember("SensorType"));
  EXPECT_EQ(v[1]["Name"], "window");

  std::vector<unsigned char> nofly(2 * kNoFlyTime, 0);
  ASSERT_EQ(Parse("NoFlyTime", Reply(R"({"Enable":true,"EventHandler":{"AlarmOutEnable":true}})"), nofly.data(),
                  kNoFlyTime, &ret), 1);
  NoFlyTimeHead h;
  std::memcpy(&h, nofly.data(), sizeof h);
  EXPECT_EQ(h.bEnable, 1);
  const std::string text = Pack("NoFlyTime", nofly.data(), 2 * kNoFlyTime, 1 << 20);
  v = ParseJson(text);
  ASSERT_TRUE(v.isObject());  // only the first record
  EXPECT_EQ(v["EventHandler"]["AlarmOutEnable"], true);
  std::vector<unsigned char> back(kNoFlyTime, 0x22);
  ASSERT_EQ(Parse("NoFlyTime", Reply(text), back.data(), kNoFlyTime, &ret), 1);
  EXPECT_EQ(Pack("NoFlyTime", back.data(), kNoFlyTime, 1 << 20), text);
}

}  // namespace
