// Burn configurations, the remote storage limit with its caller-owned
// schedules, special directories and the file and log capabilities.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "ConverterKit.h"
#include "convert/storage/StorageRecords.h"

using namespace tamblixtest;

namespace {

TEST(Burn, RecordFormatAndMultiBurn) {
  tagCFG_BURNRECORDFORMAT_INFO f;
  std::strcpy(f.szRecordPack, "keep");
  int ret = -1;
  ASSERT_EQ(ParseOne("BurnRecordFormat", R"({"params":{"table":{"RecordPack":5}}})", &f, &ret), 1);
  EXPECT_STREQ(f.szRecordPack, "keep");
  EXPECT_EQ(ret, 260);
  ASSERT_EQ(ParseOne("BurnRecordFormat", R"({"params":{"table":{"RecordPack":"MP4"}}})", &f), 1);
  EXPECT_EQ(PackOne("BurnRecordFormat", f), "{\"RecordPack\":\"MP4\"}\n");
  char big[261] = {};
  EXPECT_EQ(Parse("BurnRecordFormat", "{}", big, sizeof big, &ret), 0);
  EXPECT_EQ(Pack("BurnRecordFormat", big, sizeof big), "<fail>");

  tagCFG_MULTIBURN_INFO m[2] = {{7, 7, "x"}, {7, 7, "y"}};
  ASSERT_EQ(Parse("MultiBurn", Reply(R"([{"Enable":1,"DataCheck":true,"DataCheckSpeed":"fast"}])"), m, sizeof m, &ret), 1);
  EXPECT_EQ(ret, 268);
  EXPECT_EQ(m[0].bEnable, 7);  // a number is no boolean
  EXPECT_EQ(m[0].bDataCheck, 1);
  EXPECT_STREQ(m[0].szDataCheckSpeed, "fast");
  Json::Value v = ParseJson(Pack("MultiBurn", m, sizeof m[0]));
  ASSERT_TRUE(v.isArray());
  EXPECT_EQ(v[0]["DataCheckSpeed"], "fast");

  tagCFG_BURNMANAGER_CAPS caps{5, 5};
  ASSERT_EQ(ParseOne("BurnManager.getCaps", R"({"params":{"caps":{"SupportMultiBurn":"true","MultiBurnGroups":2}}})",
                     &caps), 1);
  EXPECT_EQ(caps.bSupportMultiBurn, 5);
  EXPECT_EQ(caps.nMultiBurnGroups, 2);
  EXPECT_EQ(ParseOne("BurnManager.getCaps", R"({"result":false,"params":{}})", &caps), 0);
}

TEST(Burn, PlanEnumerationsAndTimes) {
  tagCFG_BURNPLAN_INFO p{};
  for (auto& e : p.stuBurnPlans) e.stuStartTime.dwSize = 28;
  std::string devices;
  for (int i = 0; i < 40; ++i) devices += std::string(i ? "," : "") + std::to_string(i);
  const std::string table = R"([{"SessionId":3,"Devices":[)" + devices + R"(],"Channels":[1,2],"Recordpack":"mp4",
      "Mode":"cycle","Starttime":"2024-03-04 05:06:07"},{"Recordpack":"AVI"}])";
  ASSERT_EQ(ParseOne("BurnPlan", Reply(table), &p), 1);
  EXPECT_EQ(p.nBurnPlanNum, 2);
  EXPECT_EQ(p.stuBurnPlans[0].nDevicesNum, 32);
  EXPECT_EQ(p.stuBurnPlans[0].emRecordPack, 4);
  EXPECT_EQ(p.stuBurnPlans[0].emMode, 3);
  EXPECT_EQ(p.stuBurnPlans[0].stuStartTime.hour, 5);
  EXPECT_EQ(p.stuBurnPlans[1].emRecordPack, 0);
  p.stuBurnPlans[1].stuStartTime.dwSize = 0;
  const std::string text = PackOne("BurnPlan", p);
  Json::Value v = ParseJson(text);
  EXPECT_EQ(v[1]["Recordpack"], "UNKNOWN");
  EXPECT_FALSE(v[1].isMember("Starttime"));
  EXPECT_FALSE(v[1].isMember("Devices"));
  tagCFG_BURNPLAN_INFO back{};
  back.stuBurnPlans[0].stuStartTime.dwSize = 28;
  ASSERT_EQ(ParseOne("BurnPlan", Reply(text), &back), 1);
  EXPECT_EQ(std::memcmp(&back.stuBurnPlans[0], &p.stuBurnPlans[0], sizeof back.stuBurnPlans[0]), 0);
  p.nBurnPlanNum = 99;  // clamped
  EXPECT_EQ(ParseJson(Pack("BurnPlan", &p, sizeof p, 1 << 20)).size(), 32u);
}

TEST(RemoteStorageLimit, CallerSchedulesAndFlagOrder) {
  std::vector<TimeSectionRecord> schedule(2 * 14);
  tagCFG_REMOTESTORAGELIMIT_INFO r{};
  r.stuEntries[0].pstuTimeSection = schedule.data();
  r.stuEntries[0].nMaxChannel = 2;
  const std::string days = R"(["1 01:00:00-02:00:00","8 00:00:00-00:00:00","2 00:00:00-00:00:00"])";
  std::string week = "[";
  for (int d = 0; d < 9; ++d) week += std::string(d ? "," : "") + days;
  week += "]";
  const std::string table = R"([{"Name":"a","FileLength":5,"Interval":"9","Channels":[{"TimeSchedule":)" + week +
                            R"(},{},{}]},{"Name":"b","Interval":3,"Channels":[{}]}])";
  int ret = -1;
  ASSERT_EQ(ParseOne("RemoteStorageLimit", Reply(table), &r, &ret), 1);
  EXPECT_EQ(ret, -1);  // the second entry has no schedule array: read up to it
  EXPECT_EQ(r.nEntryNum, 2);
  EXPECT_EQ(r.stuEntries[0].nChannelNum, 2);
  EXPECT_EQ(r.stuEntries[0].nInterval, 0);  // a text is not read
  EXPECT_EQ(schedule[0].enable, 4);
  EXPECT_EQ(schedule[0].endHour, 2);
  EXPECT_EQ(schedule[1].enable, 0);  // 8: higher bits dropped
  EXPECT_EQ(schedule[13].enable, 0);  // only 2 sections a day
  EXPECT_STREQ(r.stuEntries[1].szName, "b");
  EXPECT_EQ(r.stuEntries[1].nInterval, 3);
  EXPECT_EQ(r.stuEntries[1].nChannelNum, 0);

  r.nEntryNum = 1;
  const std::string text = Pack("RemoteStorageLimit", &r, sizeof r);
  Json::Value v = ParseJson(text);
  EXPECT_EQ(v[0]["Channels"][0]["TimeSchedule"][0][0], "1 01:00:00-02:00:00");
  EXPECT_EQ(v[0]["Channels"].size(), 2u);
  std::vector<TimeSectionRecord> again(2 * 14);
  tagCFG_REMOTESTORAGELIMIT_INFO back{};
  back.stuEntries[0].pstuTimeSection = again.data();
  back.stuEntries[0].nMaxChannel = 2;
  ASSERT_EQ(ParseOne("RemoteStorageLimit", Reply(text), &back), 1);
  EXPECT_EQ(std::memcmp(again.data(), schedule.data(), again.size() * sizeof again[0]), 0);
  // A channel to write with no array fails; the count never reaches past the capacity.
  r.stuEntries[0].pstuTimeSection = nullptr;
  EXPECT_EQ(Pack("RemoteStorageLimit", &r, sizeof r), "<fail>");
  r.stuEntries[0].pstuTimeSection = schedule.data();
  r.stuEntries[0].nChannelNum = 100;
  EXPECT_EQ(ParseJson(Pack("RemoteStorageLimit", &r, sizeof r, 1 << 20))[0]["Channels"].size(), 2u);
}

// The pack writes min(count, 256) channels; a capacity the caller left at 0
// does not hide them, one it set bounds them.
TEST(RemoteStorageLimit, PackedChannelsFollowTheCount) {
  std::vector<TimeSectionRecord> schedule(3 * 14);
  for (size_t i = 0; i < schedule.size(); ++i) schedule[i] = TimeSectionRecord{1, static_cast<int32_t>(i % 24), 0, 0, 23, 0, 0};
  struct Case {
    int32_t count, capacity;
    unsigned channels;
  };
  for (const Case& c : {Case{3, 0, 3}, Case{3, 3, 3}, Case{3, 2, 2}, Case{0, 3, 0}, Case{1, 0, 1}}) {
    tagCFG_REMOTESTORAGELIMIT_INFO r{};
    r.nEntryNum = 1;
    r.stuEntries[0].pstuTimeSection = schedule.data();
    r.stuEntries[0].nChannelNum = c.count;
    r.stuEntries[0].nMaxChannel = c.capacity;
    Json::Value v = ParseJson(Pack("RemoteStorageLimit", &r, sizeof r));
    EXPECT_EQ(v[0]["Channels"].size(), c.channels) << c.count << " of " << c.capacity;
    if (c.channels == 3) {
      EXPECT_EQ(v[0]["Channels"][2]["TimeSchedule"][0][0], "2 04:00:00-23:00:00");
    }
  }
}

TEST(RemoteStorageLimit, DirectoriesAndCaps) {
  tagCFG_SPECIALDIRECTORYDEFINE_INFO d;
  std::memset(&d, 'x', sizeof d);
  EXPECT_EQ(ParseOne("SpecialDirectoryDefine", Reply("{}", "false"), &d), 0);
  EXPECT_EQ(d.szWindowIconDirectory[0], 0);  // cleared before the failure
  ASSERT_EQ(ParseOne("SpecialDirectoryDefine", Reply(R"({"WindowIconDirectory":"/icons"})"), &d), 1);
  const std::string text = PackOne("SpecialDirectoryDefine", d);
  EXPECT_EQ(ParseJson(text)["WindowIconDirectory"], "/icons");
  tagCFG_SPECIALDIRECTORYDEFINE_INFO back;
  ASSERT_EQ(ParseOne("SpecialDirectoryDefine", Reply(text), &back), 1);
  EXPECT_EQ(std::memcmp(&back, &d, sizeof d), 0);

  tagCFG_FILEMANAGER_CAPS f{};
  EXPECT_EQ(ParseOne("FileManager.getCaps", R"({"params":{"caps":{"MaxUploadFileSize":10}}})", &f), 0);
  EXPECT_EQ(ParseOne("FileManager.getCaps", R"({"result":true,"params":{"caps":{}}})", &f), 0);
  ASSERT_EQ(ParseOne("FileManager.getCaps", R"({"result":true,"params":{"caps":{"MaxUploadFileSize":10}}})", &f), 1);
  EXPECT_EQ(f.nMaxUploadFileSize, 10);
  tagCFG_LOG_CAPS l{9, 9, 9, 9, 9};
  ASSERT_EQ(ParseOne("log.getCaps", R"({"result":true,"params":{"caps":{"SupportStartNo":0,"SupportTypeFilter":"x"}}})", &l), 1);
  EXPECT_EQ(l.bSupportStartNo, 0);
  EXPECT_EQ(l.bSupportTypeFilter, 1);
  EXPECT_EQ(l.nMaxSize, 9);
}

}  // namespace
