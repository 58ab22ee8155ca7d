// "Record" (mask bit order, channels, holiday row, live backup),
// "HolidaySchedule" and "Judicature".
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ConverterKit.h"
#include "convert/record/RecordRecords.h"

using namespace tamblixtest;

namespace {

std::string Row(const char* section) {
  std::string r = "[";
  for (int s = 0; s < 6; ++s) r += std::string(s ? "," : "") + "\"" + (s == 0 ? section : "0 00:00:00-00:00:00") + "\"";
  return r + "]";
}
std::string Rows(int n, const char* first, const char* holiday = nullptr) {
  std::string r = "[";
  for (int d = 0; d < n; ++d) r += std::string(d ? "," : "") + Row(d == 0 ? first : "0 00:00:00-24:00:00");
  if (holiday) r += "," + Row(holiday);
  return r + "]";
}

TEST(RecordPlan, MaskBitOrderBothWays) {
  struct Case {
    const char* section;  // device mask first
    int32_t record;
  } cases[] = {{"1 00:00:00-24:00:00", 4}, {"2 00:00:00-24:00:00", 1}, {"8 00:00:00-24:00:00", 16},
               {"16 00:00:00-24:00:00", 8}, {"65536 00:00:00-24:00:00", 65536}, {"128 00:00:00-24:00:00", 0}};
  for (const Case& c : cases) {
    tagCFG_RECORD_INFO r;
    ASSERT_EQ(ParseOne("Record", Reply("{\"TimeSection\":" + Rows(7, c.section) + "}"), &r), 1) << c.section;
    EXPECT_EQ(r.stuTimeSection[0][0].enable, c.record) << c.section;
    EXPECT_EQ(r.stuTimeSection[0][0].endHour, 24);
    EXPECT_EQ(r.nProtocolVer, 3);
    EXPECT_EQ(r.abHolidaySchedule, 0);
  }
  tagCFG_RECORD_INFO r{};
  r.stuTimeSection[0][0].enable = 1;
  r.nStreamType = -1;
  Json::Value v = ParseJson(PackOne("Record", r));
  EXPECT_EQ(v["TimeSection"][0][0], "2 00:00:00-00:00:00");
  EXPECT_EQ(v["TimeSection"].size(), 7u);
  EXPECT_FALSE(v.isMember("Stream"));
  EXPECT_FALSE(v.isMember("HolidayEnable"));
}

TEST(RecordPlan, HolidayRowMapsNarrower) {
  tagCFG_RECORD_INFO r;
  // Device bits 3 and 16 on the holiday row: bit 3 is dropped, bit 16 kept.
  const std::string table = "{\"HolidayEnable\":true,\"TimeSection\":" +
                            Rows(7, "0 00:00:00-00:00:00", "65544 08:00:00-18:00:00") + "}";
  ASSERT_EQ(ParseOne("Record", Reply(table), &r), 1);
  EXPECT_EQ(r.abHolidaySchedule, 1);
  EXPECT_EQ(r.bHolidayEn, 1);
  EXPECT_EQ(r.stuHolTimeSection[0].enable, 65536);
  EXPECT_EQ(r.stuHolTimeSection[0].beginHour, 8);
  // Record bit 16 and bit 4 are dropped on the way out, bit 0 moves to bit 1.
  r.stuHolTimeSection[0].enable = 65536 | 16 | 1;
  Json::Value v = ParseJson(PackOne("Record", r));
  EXPECT_EQ(v["TimeSection"].size(), 8u);
  EXPECT_EQ(v["TimeSection"][7][0], "2 08:00:00-18:00:00");
}

TEST(RecordPlan, ChannelsStreamAndBackup) {
  std::vector<tagCFG_RECORD_INFO> recs(3);
  int ret = -1;
  ASSERT_EQ(Parse("Record", Reply("[{},{\"PreRecord\":4},{},{}]"), recs.data(), 3 * sizeof(tagCFG_RECORD_INFO), &ret), 1);
  EXPECT_EQ(ret, 4992);
  EXPECT_EQ(recs[2].nChannelID, 2);
  EXPECT_EQ(recs[1].nPreRecTime, 4);

  const std::string withChannel =
      R"({"result":true,"channel":5,"params":{"table":{"Stream":1,"Redundancy":true,
          "BackupLive":[)" + [] {
        std::string b;
        for (int i = 0; i < 10; ++i) b += std::string(i ? "," : "") + R"({"Enable":true,"BackupRate":)" + std::to_string(i) + R"(,"TimeSection":"3 1:2:3-4:5:6"})";
        return b;
      }() + "]}}}";
  ASSERT_EQ(Parse("Record", withChannel, recs.data(), sizeof(tagCFG_RECORD_INFO), &ret), 1);
  const tagCFG_RECORD_INFO& r = recs[0];
  EXPECT_EQ(r.nChannelID, 5);
  EXPECT_EQ(r.nStreamType, 1);
  EXPECT_EQ(r.nBackupLiveNum, 8);
  EXPECT_EQ(r.stuBackupLive[7].nBackupRate, 7);
  EXPECT_EQ(r.stuBackupLive[0].stuTimeSection.enable, 3);  // unchanged bits
  EXPECT_EQ(r.stuBackupLive[0].stuTimeSection.endSecond, 6);

  // Round trip of a whole record.
  const std::string text = PackOne("Record", r);
  tagCFG_RECORD_INFO back;
  ASSERT_EQ(Parse("Record", "{\"result\":true,\"channel\":5,\"params\":{\"table\":" + text + "}}", &back,
                  sizeof back, &ret), 1);
  EXPECT_EQ(std::memcmp(&back, &r, sizeof r), 0);
  // Several records pack as an array; too few bytes as null.
  EXPECT_EQ(ParseJson(Pack("Record", recs.data(), 2 * sizeof(tagCFG_RECORD_INFO))).size(), 2u);
  EXPECT_EQ(Pack("Record", recs.data(), 100), "null\n");
  EXPECT_EQ(ParseOne("Record", Reply("{}", "false"), &back), 0);
}

TEST(RecordPlan, HolidaySchedule) {
  tagCFG_HOLIDAYSCHEDULE_INFO r{};
  int ret = -1;
  const std::string one = R"({"result":false,"HolidaySchedule":{"En":1,"Chn":3,
      "MonthSchedule":[1,2,3,4,5,6,7,8,9,10,11,12,13,14],
      "TimeSectionGroup":["1 00:00:00-01:00:00","1 01:00:00-02:00:00","1 02:00:00-03:00:00","1 03:00:00-04:00:00",
                          "1 04:00:00-05:00:00","1 05:00:00-06:00:00","1 06:00:00-07:00:00","1 07:00:00-08:00:00"]}})";
  ASSERT_EQ(ParseOne("HolidaySchedule", one, &r, &ret), 1);
  EXPECT_EQ(ret, 224);
  EXPECT_EQ(r.nChannel, 2);
  EXPECT_EQ(r.dwMonthSchedule[11], 12u);
  EXPECT_EQ(r.stuTimeSection[5].beginHour, 5);
  const std::string text = PackOne("HolidaySchedule", r);
  Json::Value v = ParseJson(text);
  ASSERT_TRUE(v["HolidaySchedule"].isArray());
  EXPECT_EQ(v["HolidaySchedule"][0]["Chn"], 3);
  tagCFG_HOLIDAYSCHEDULE_INFO back{};
  ASSERT_EQ(ParseOne("HolidaySchedule", text, &back), 1);
  EXPECT_EQ(std::memcmp(&back, &r, sizeof r), 0);
  ret = -1;
  ASSERT_EQ(ParseOne("HolidaySchedule", "{\"result\":true}", &r, &ret), 1);
  EXPECT_EQ(ret, 0);
}

TEST(RecordPlan, Judicature) {
  std::vector<tagCFG_JUDICATURE_INFO> recs(3);
  int ret = -1;
  const char* three = R"({"ExChannels":[{"StartTime":"2024-05-06 07:08:09","Period":1},
      {"StartTime":"2024-05-06 07:08:10","CustomCase":{}},{"Case":{"OfficialMan":{"Text":"judge","OsdEnable":5}}}]})";
  ASSERT_EQ(Parse("Judicature", Reply(three, "false"), recs.data(), 3 * sizeof recs[0], &ret), 1);
  EXPECT_EQ(ret, 3 * 7948);
  EXPECT_EQ(recs[0].stuStartTime.second, 9);
  EXPECT_EQ(recs[1].stuStartTime.second, 10);
  EXPECT_EQ(recs[1].bCustomCase, 1);
  EXPECT_EQ(recs[1].nCustomCaseNum, 0);
  EXPECT_EQ(recs[2].stuCase[2].bOsdEnable, 1);  // read as a boolean
  EXPECT_STREQ(recs[2].stuCase[2].szText, "judge");

  Json::Value v = ParseJson(Pack("Judicature", &recs[1], sizeof recs[1]));
  EXPECT_EQ(v["CustomCase"], Json::Value(Json::arrayValue));
  EXPECT_FALSE(v.isMember("Case"));
  EXPECT_EQ(v["ExChannels"].size(), 1u);
  recs[0].stuCase[0].bOsdEnable = 2;
  std::strcpy(recs[0].szDiskPassword, "disk");
  v = ParseJson(Pack("Judicature", recs.data(), 2 * sizeof recs[0]));
  EXPECT_EQ(v["Case"]["CaseNo"]["OsdEnable"], false);
  EXPECT_EQ(v["DiskPassword"], "disk");
  EXPECT_EQ(v["StartTime"], "2024-05-06 07:08:09");
  EXPECT_EQ(v["ExChannels"].size(), 2u);

  recs[0].stuCase[0].bOsdEnable = 1;
  tagCFG_JUDICATURE_INFO back;
  ASSERT_EQ(ParseOne("Judicature", Reply(PackOne("Judicature", recs[0])), &back), 1);
  EXPECT_EQ(std::memcmp(&back, &recs[0], sizeof back), 0);
  EXPECT_EQ(ParseOne("Judicature", Reply("null"), &back), 0);
}

// Every text and number its own, the switches coded in binary over four reads
// so that any two differ in one and each is set in one, in both forms of the
// cases: read and written back, each member comes out where it went in.
TEST(RecordPlan, JudicatureMembersKeepTheirOwnPlaces) {
  const char* const caseKeys[] = {"CaseNo", "Title", "OfficialMan", "Position", "RelatedMan", "DiskNo"};
  for (int bit = 0; bit < 4; ++bit) {
    for (const bool custom : {false, true}) {
      const int k = bit + 1;
      int code = 0;
      auto next = [&] { return ((++code >> bit) & 1) != 0; };
      Json::Value t(Json::objectValue);
      t["DiskPassword"] = "disk" + std::to_string(k);
      t["Password"] = "pass" + std::to_string(k);
      t["PasswordLen"] = 10 + k;
      if (custom) {
        for (int i = 0; i < 2; ++i) {
          t["CustomCase"][i]["Title"] = "title" + std::to_string(10 * k + i);
          t["CustomCase"][i]["Text"] = "text" + std::to_string(10 * k + i);
          t["CustomCase"][i]["OsdEnable"] = next();
        }
      } else {
        for (int i = 0; i < 6; ++i) {
          t["Case"][caseKeys[i]]["Text"] = std::string(caseKeys[i]) + " " + std::to_string(k);
          t["Case"][caseKeys[i]]["OsdEnable"] = next();
        }
      }
      t["DataCheck"]["OsdEnable"] = next();
      t["AttachFileEn"] = next();
      t["StartTime"] = "2024-0" + std::to_string(k) + "-1" + std::to_string(k) + " 0" + std::to_string(k) + ":2" +
                       std::to_string(k) + ":3" + std::to_string(k);
      t["Period"] = 20 + k;
      tagCFG_JUDICATURE_INFO r;
      ASSERT_EQ(ParseOne("Judicature", Reply(JsonWriteText(t)), &r), 1);
      Json::Value expected = t;
      expected["ExChannels"][0] = t;  // the one record again as its channel
      EXPECT_EQ(ParseJson(PackOne("Judicature", r)), expected) << JsonWriteText(t);
    }
  }
}

}  // namespace
