// Time and date texts, and UTC seconds broken down.
#include <gtest/gtest.h>

#include "JsonHelpers.h"
#include "protocol/DateTimeText.h"

namespace {

TEST(DateTimeText, ParsePlainDateTime) {
  DateTime t{};
  EXPECT_TRUE(ParsePlainDateTime(Json::Value("2024-03-05 07:08:09"), &t));
  EXPECT_EQ(t.year, 2024);
  EXPECT_EQ(t.second, 9);
  DateTime loose{};
  EXPECT_TRUE(ParsePlainDateTime(Json::Value("2024-3-5 7:8:9"), &loose));
  EXPECT_EQ(loose.hour, 7);

  DateTime partial{0, 0, 0, 11, 12, 13};
  EXPECT_FALSE(ParsePlainDateTime(Json::Value("2024-03-05T07:08:09"), &partial));
  EXPECT_EQ(partial.day, 5);
  EXPECT_EQ(partial.hour, 11);

  EXPECT_TRUE(ParsePlainDateTime(Json::Value("2024-03-05 07:08:09.250"), &t));
  DateTime untouched{1, 2, 3, 4, 5, 6};
  EXPECT_FALSE(ParsePlainDateTime(Json::Value(20240305), &untouched));
  EXPECT_EQ(untouched.year, 1);
}

TEST(DateTimeText, MillisecondsAndTimes) {
  DateTimeMs ms{};
  EXPECT_FALSE(ParseDateTimeMs(Json::Value("2024-03-05 07:08:09"), &ms));
  EXPECT_TRUE(ParseDateTimeMs(Json::Value("2024-03-05 07:08:09.250"), &ms));
  EXPECT_EQ(ms.millisecond, 250);
  ms.millisecond = 5;
  Json::Value out;
  PackDateTimeMs(out, &ms);
  EXPECT_EQ(out.asString(), "2024-03-05 07:08:09.5");

  int32_t hms[3] = {0, 0, 0};
  EXPECT_FALSE(ParseTime(Json::Value("123:45:67"), hms));
  EXPECT_EQ(hms[0], 12);
  TimeOfDay wild{25, 61, -1};
  PackTime(out, &wild);
  EXPECT_EQ(out.asString(), "25:61:-1");

  CalendarDate d{24, 1, 2};
  PackDate(out, &d);
  EXPECT_EQ(out.asString(), "0024-01-02");
  CalendarDate back{};
  EXPECT_TRUE(ParseDate(out, &back));
  EXPECT_EQ(back.year, 24u);

  DateTime withTime{0, 0, 0, 7, 8, 9};
  EXPECT_TRUE(ParseDate(Json::Value("2023-12-31"), &withTime));
  EXPECT_EQ(withTime.day, 31);
  EXPECT_EQ(withTime.hour, 7);
  PackDate(out, &withTime);
  EXPECT_EQ(out.asString(), "2023-12-31");

  DateTime dt{2024, 1, 2, 3, 4, 5};
  PackDashedDateTime(out, &dt);
  EXPECT_EQ(out.asString(), "2024-01-02-03-04-05");
  PackPlainDateTime(out, &dt);
  EXPECT_EQ(out.asString(), "2024-01-02 03:04:05");
}

TEST(UtcSeconds, BreakDown) {
  DateTime t = UtcSecondsToTime(0);
  EXPECT_EQ(t.year, 1970);
  EXPECT_EQ(t.month, 1);
  EXPECT_EQ(t.day, 1);
  t = UtcSecondsToTime(86399);
  EXPECT_EQ(t.hour, 23);
  EXPECT_EQ(t.second, 59);
  DateTimeEx ex = UtcSecondsToTimeEx(951782400);  // 2000-02-29 00:00:00
  EXPECT_EQ(ex.year, 2000);
  EXPECT_EQ(ex.month, 2);
  EXPECT_EQ(ex.day, 29);
  EXPECT_EQ(ex.millisecond, 0);
  EXPECT_EQ(ex.reserved2, 0);

  t = UtcSecondsToTime(-1);
  EXPECT_EQ(t.year, 1899);
  EXPECT_EQ(t.month, 0);
  EXPECT_EQ(t.day, -1);
  EXPECT_EQ(t.second, -1);
}

// Unsigned 32-bit counts from 2038 on keep their dates instead of wrapping
// to a negative count.
TEST(UtcSeconds, CountsFrom2038On) {
  DateTime t = UtcSecondsToTime(2147483648LL);  // 2038-01-19 03:14:08
  EXPECT_EQ(t.year, 2038);
  EXPECT_EQ(t.month, 1);
  EXPECT_EQ(t.day, 19);
  EXPECT_EQ(t.hour, 3);
  EXPECT_EQ(t.second, 8);
  t = UtcSecondsToTime(4294967295LL);  // 2106-02-07 06:28:15
  EXPECT_EQ(t.year, 2106);
  EXPECT_EQ(t.day, 7);
}

// The request texts: padded fields, signs kept in front, long fields whole.
TEST(DateTimeText, FormatDateTimeText) {
  DateTime t{2024, 1, 2, 3, 4, 5};
  EXPECT_EQ(FormatDateTimeText(&t), "2024-01-02 03:04:05");
  t.year = -1;
  EXPECT_EQ(FormatDateTimeText(&t).substr(0, 6), "-0001-");
  t = DateTime{12345, 12, 31, 23, 59, -7};
  EXPECT_EQ(FormatDateTimeText(&t), "12345-12-31 23:59:-07");
  EXPECT_EQ(FormatDateTimeText(nullptr), "");
}

TEST(DateTimeText, ScanDateTimeText) {
  DateTime t{};
  EXPECT_TRUE(ScanDateTimeText(&t, "2024-2-3 4:5:6"));
  EXPECT_EQ(t.year, 2024);
  EXPECT_EQ(t.month, 2);
  EXPECT_EQ(t.day, 3);
  EXPECT_EQ(t.hour, 4);
  EXPECT_EQ(t.minute, 5);
  EXPECT_EQ(t.second, 6);

  DateTime partial{0, 0, 0, 11, 12, 13};
  EXPECT_FALSE(ScanDateTimeText(&partial, "2024-02-03T04:05:06"));
  EXPECT_EQ(partial.year, 2024);
  EXPECT_EQ(partial.month, 2);
  EXPECT_EQ(partial.day, 3);
  EXPECT_EQ(partial.hour, 11);
  EXPECT_EQ(partial.minute, 12);
  EXPECT_EQ(partial.second, 13);

  // Nothing is range-checked; the blank may be missing or longer.
  EXPECT_TRUE(ScanDateTimeText(&t, "2024-02-30 25:61:61"));
  EXPECT_EQ(t.day, 30);
  EXPECT_EQ(t.hour, 25);
  EXPECT_EQ(t.second, 61);
  EXPECT_TRUE(ScanDateTimeText(&t, " 2024-02-0312:00:00"));
  EXPECT_EQ(t.hour, 12);
  // Widths: the year takes four characters, the rest two.
  EXPECT_FALSE(ScanDateTimeText(&t, "20245-01-01 00:00:00"));

  DateTime before = t;
  EXPECT_FALSE(ScanDateTimeText(&t, nullptr));
  EXPECT_FALSE(ScanDateTimeText(nullptr, "2024-01-01 00:00:00"));
  EXPECT_EQ(t.year, before.year);
}

}  // namespace
