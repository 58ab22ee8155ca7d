// Time sections, schedules, section lists and the week-and-holiday schedule.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "JsonHelpers.h"
#include "protocol/TimeSchedule.h"

namespace {

// Checks the converters between time-section texts and records, from one section up to tables,
// lists and the week-and-holiday schedule. Same compares a record with seven numbers in the order
// flag, begin time, end time and indexes them unchecked, so callers must pass all seven. Rows
// builds nested arrays of equal texts as input. The forms differ in how strict they are, so
// several tests prefill records to show what short or bad input leaves behind.
bool Same(const TimeSectionRecord& s, std::vector<int> f) {
  return s.enable == f[0] && s.beginHour == f[1] && s.beginMinute == f[2] && s.beginSecond == f[3] &&
         s.endHour == f[4] && s.endMinute == f[5] && s.endSecond == f[6];
}

TEST(TimeSection, PackAndParse) {
  TimeSectionRecord s{1, 8, 0, 0, 18, 30, 0};
  Json::Value out;
  EXPECT_TRUE(PackTimeSection(out, &s));
  EXPECT_EQ(out.asString(), "1 08:00:00-18:30:00");
  s.enable = -1;
  PackTimeSection(out, &s);
  EXPECT_EQ(out.asString(), "-1 08:00:00-18:30:00");

  TimeSectionRecord in{};
  EXPECT_TRUE(ParseTimeSection(Json::Value("1 8:0:0-18:30:0"), &in));
  EXPECT_TRUE(Same(in, {1, 8, 0, 0, 18, 30, 0}));
  // The single-section form limits the width of the hour, so 100 fails here, although the schedule
  // form accepts it.
  EXPECT_FALSE(ParseTimeSection(Json::Value("1 100:00:00-18:00:00"), &in));
  for (const char* bad : {R"({"v":""})", R"({"v":5})", R"({"v":true})", R"({})"})
    EXPECT_FALSE(ParseTimeSection(J(bad)["v"], &in)) << bad;
  EXPECT_EQ(ParseTimeSectionText(&in, "0 01:02:03-04:05:06"), 1);
  EXPECT_EQ(ParseTimeSectionText(&in, "0 01:02"), 0);

  // 32 is the four-byte dwSize plus seven four-byte fields; a record claiming 28 is refused and
  // the output value is left untouched.
  SizedTimeSection sized{32, {1, 0, 0, 0, 23, 59, 59}};
  EXPECT_TRUE(PackSizedTimeSection(out, &sized));
  EXPECT_EQ(out.asString(), "1 00:00:00-23:59:59");
  sized.dwSize = 28;
  Json::Value keep("x");
  EXPECT_FALSE(PackSizedTimeSection(keep, &sized));
  EXPECT_EQ(keep.asString(), "x");
}

Json::Value Rows(int rows, int perRow, const char* text = "1 00:00:00-23:59:59") {
  Json::Value v(Json::arrayValue);
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < perRow; ++j) v[i][j] = text;
  return v;
}

TEST(TimeSchedule, RowCountsAndSkippedRows) {
  // The table is flat: section j of row i sits at i * 6 + j, so table[8] is the third section of
  // row 1.
  TimeSectionRecord table[7 * 6];
  int rows = -1;
  // Surplus rows are not an error: eight are accepted, and seven are read and reported.
  EXPECT_TRUE(ParseTimeSchedule(Rows(8, 6), table, 7, 6, &rows));
  EXPECT_EQ(rows, 7);

  std::memset(table, 0x7F, sizeof table);
  EXPECT_TRUE(ParseTimeSchedule(Rows(3, 6), table, 7, 6, &rows));
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(table[3 * 6].enable, 0x7F7F7F7F);  // row 3 untouched

  std::memset(table, 0, sizeof table);
  Json::Value v = Rows(2, 2);
  v[0] = 5;  // a row that is not an array is skipped
  EXPECT_TRUE(ParseTimeSchedule(v, table, 7, 6, &rows));
  EXPECT_EQ(table[0].enable, 0);
  EXPECT_TRUE(Same(table[6], {1, 0, 0, 0, 23, 59, 59}));
  EXPECT_EQ(table[8].enable, 0);  // sections beyond the row's two stay

  // An empty array or an object fails without touching the row count, so the -1 survives.
  rows = -1;
  EXPECT_FALSE(ParseTimeSchedule(J("[]"), table, 7, 6, &rows));
  EXPECT_FALSE(ParseTimeSchedule(J("{}"), table, 7, 6, &rows));
  EXPECT_EQ(rows, -1);
  EXPECT_FALSE(ParseTimeSchedule(Rows(1, 1), nullptr, 7, 6, &rows));
  EXPECT_FALSE(ParseTimeSchedule(Rows(1, 1), table, 0, 6, &rows));
}

TEST(TimeSchedule, StopsAtABadTextKeepingWhatWasRead) {
  TimeSectionRecord table[7 * 6] = {};
  Json::Value v = Rows(2, 3);
  v[1][2] = "1 00:00-23:59:59";
  EXPECT_FALSE(ParseTimeSchedule(v, table, 7, 6, nullptr));
  EXPECT_EQ(table[0].enable, 1);
  EXPECT_EQ(table[6 + 1].endSecond, 59);
  EXPECT_TRUE(Same(table[6 + 2], {1, 0, 0, 0, 0, 0, 0}));  // flag, hour and minute, then the mismatch
  // The schedule form has no width limits.
  EXPECT_TRUE(ParseTimeSchedule(J(R"([["1 100:00:00-18:00:00"]])"), table, 7, 6, nullptr));
  EXPECT_EQ(table[0].beginHour, 100);
}

TEST(TimeSchedule, PackWritesEveryCell) {
  TimeSectionRecord table[7 * 6] = {};
  Json::Value out;
  EXPECT_TRUE(PackTimeSchedule(out, table, 7, 6));
  // This has to be an ASSERT: on a non-const jsoncpp value, out[6] would itself create missing
  // rows, so the test must stop before indexing.
  ASSERT_EQ(out.size(), 7u);
  EXPECT_EQ(out[6].size(), 6u);
  EXPECT_EQ(out[6][5].asString(), "0 00:00:00-00:00:00");
  EXPECT_FALSE(PackTimeSchedule(out, nullptr, 7, 6));
  EXPECT_FALSE(PackTimeSchedule(out, table, 7, 0));
}

TEST(TimeSectionList, ShortTextsKeepWhatWasRead) {
  TimeSectionRecord list[3] = {};
  std::memset(list, 0x11, sizeof list);
  // A text may end early in this form: "1 08:00:00" sets the flag and begin time, leaves the end
  // fields at their fill and still counts as success.
  EXPECT_TRUE(ParseTimeSectionList(J(R"(["1 08:00:00", "0 01:00:00-02:00:00"])"), list, 3));
  EXPECT_EQ(list[0].enable, 1);
  EXPECT_EQ(list[0].beginHour, 8);
  EXPECT_EQ(list[0].endHour, 0x11111111);
  EXPECT_EQ(list[1].endHour, 2);
  EXPECT_EQ(list[2].enable, 0x11111111);
  EXPECT_FALSE(ParseTimeSectionList(J("[]"), nullptr, 3));
  EXPECT_FALSE(ParseTimeSectionList(J("[]"), list, 0));

  TimeSectionRecord one{1, 8, 0, 0, 18, 30, 0};
  Json::Value out;
  EXPECT_TRUE(PackTimeSectionList(out, &one, 1));
  EXPECT_EQ(Text(out), R"(["1 08:00:00-18:30:00"])");
  EXPECT_FALSE(PackTimeSectionList(out, &one, 0));
}

TEST(WeekHolidaySchedule, RowsAndHolidayFlag) {
  // The record starts uninitialised, so the zero expected in the holiday row, sections[7], has to
  // come from the parser.
  WeekHolidaySchedule s;
  EXPECT_TRUE(ParseWeekHolidaySchedule(Rows(7, 6), &s));
  EXPECT_EQ(s.holidayPresent, 0);
  EXPECT_EQ(s.sections[7][0].enable, 0);
  EXPECT_TRUE(ParseWeekHolidaySchedule(Rows(8, 6), &s));
  EXPECT_EQ(s.holidayPresent, 1);
  EXPECT_TRUE(ParseWeekHolidaySchedule(Rows(10, 7), &s));
  EXPECT_EQ(s.holidayPresent, 1);

  // Six rows are too few, yet they are stored before the call fails, and holidayPresent drops back
  // to 0.
  EXPECT_FALSE(ParseWeekHolidaySchedule(Rows(6, 6), &s));
  EXPECT_EQ(s.sections[5][5].enable, 1);
  EXPECT_EQ(s.holidayPresent, 0);

  std::memset(&s, 0x55, sizeof s);
  // A null value fails but still clears the record; memcmp checks every byte of it, padding
  // included.
  EXPECT_FALSE(ParseWeekHolidaySchedule(Json::Value(), &s));
  WeekHolidaySchedule zero;
  std::memset(&zero, 0, sizeof zero);
  EXPECT_EQ(std::memcmp(&s, &zero, sizeof s), 0);

  EXPECT_TRUE(ParseWeekHolidaySchedule(Rows(7, 2), &s));
  EXPECT_EQ(s.sections[0][1].enable, 1);
  EXPECT_EQ(s.sections[0][2].enable, 0);

  Json::Value bad = Rows(7, 1);
  // Unlike the list form, the week schedule rejects a text that ends after the begin time.
  bad[3][0] = "1 08:00:00";
  EXPECT_FALSE(ParseWeekHolidaySchedule(bad, &s));

  // holidayPresent alone decides whether row 7 is written; an enabled section in that row does not
  // bring it out.
  std::memset(&s, 0, sizeof s);
  s.sections[7][0].enable = 1;
  Json::Value out;
  EXPECT_TRUE(PackWeekHolidaySchedule(out, &s));
  EXPECT_EQ(out.size(), 7u);
  s.holidayPresent = 1;
  Json::Value out8;
  PackWeekHolidaySchedule(out8, &s);
  EXPECT_EQ(out8.size(), 8u);
  EXPECT_EQ(out8[7][0].asString(), "1 00:00:00-00:00:00");
}

}  // namespace
