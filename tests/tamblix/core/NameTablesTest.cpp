// Protocol name tables: case-insensitive lookups, first rows for repeated
// codes, cut buffers and the not-found answers.
#include <gtest/gtest.h>

#include <cstring>

#include "Utils/NameTables.h"

namespace {

TEST(NameTables, Resolutions) {
  EXPECT_EQ(ResolutionFromName("cif"), 3);
  EXPECT_EQ(ResolutionFromName("1280X960"), 19);
  EXPECT_EQ(ResolutionFromName("Original"), 255);
  // Null gives the same 255 as "Original", so the result alone does not tell a missing name from
  // that resolution.
  EXPECT_EQ(ResolutionFromName(nullptr), 255);
  EXPECT_STREQ(ResolutionToName(255), "Original");
  EXPECT_STREQ(ResolutionToName(2), "BCIF");
  EXPECT_STREQ(ResolutionToName(27), "5_1M");
  EXPECT_STREQ(ResolutionToName(37), "320x176");
}

TEST(NameTables, DeviceProtocols) {
  // Five bytes leave room for four characters and the terminator, so the longer name comes out as
  // "Onvi".
  char buf[5] = "zzzz";
  DeviceProtocolToName(256 + 22, buf, sizeof buf);
  EXPECT_STREQ(buf, "Onvi");
  std::strcpy(buf, "keep");
  DeviceProtocolToName(55, buf, sizeof buf);  // no row
  EXPECT_STREQ(buf, "keep");
  DeviceProtocolToName(22, nullptr, 5);
  EXPECT_EQ(DeviceProtocolFromName("honeywell"), 95);
  EXPECT_EQ(DeviceProtocolFromName("Unknown"), 0);
  EXPECT_EQ(DeviceProtocolFromName(nullptr), 0);
}

TEST(NameTables, StreamsSensorsAndChains) {
  EXPECT_EQ(VideoStreamFromName(""), 0u);
  EXPECT_EQ(VideoStreamFromName("EXTRA2"), 3u);
  EXPECT_EQ(VideoStreamFromName(nullptr), 0u);
  unsigned idx = 9;
  EXPECT_EQ(VideoStreamToName(&idx), "None");
  idx = 10;
  EXPECT_EQ(VideoStreamToName(&idx), "");
  // The variable carries over from call to call, so -1 after 51 shows that an unknown name
  // overwrites the old type instead of leaving it.
  int type = 0;
  ParseAlarmSensorType("smokingsensor", &type);
  EXPECT_EQ(type, 3);
  ParseAlarmSensorType("CurtainSensor", &type);
  EXPECT_EQ(type, 51);
  ParseAlarmSensorType("Nope", &type);
  EXPECT_EQ(type, -1);
  ParseAlarmSensorType(nullptr, &type);
  EXPECT_EQ(type, -1);
  int unit = 0;
  ParseMeasureUnit("M/S", &unit);
  EXPECT_EQ(unit, 2);
  // A dash and number are accepted after some names only: "ReadWrite-1" and "NASFTP-12" are found,
  // while "ReadOnly-1" gives 0 although plain "readonly" is 4098.
  EXPECT_EQ(StorageGroupTypeFromName("ReadWrite-1"), 4097);
  EXPECT_EQ(StorageGroupTypeFromName("NASFTP-12"), 4102);
  EXPECT_EQ(StorageGroupTypeFromName("ReadOnly-1"), 0);
  EXPECT_EQ(StorageGroupTypeFromName("readonly"), 4098);
  EXPECT_EQ(TourModeFromName("realtime"), 1);
  // The fallback differs by table: a null tour mode is 2, an unknown disconnect reason is 12 and
  // an unknown operate result is -1.
  EXPECT_EQ(TourModeFromName(nullptr), 2);
  EXPECT_EQ(DisconnectReasonFromName("Whatever"), 12);
  EXPECT_EQ(DisconnectReasonFromName(nullptr), 12);
  EXPECT_EQ(DisconnectReasonFromName("AuthorizationError"), 19);
  EXPECT_TRUE(IsSuccessed("Successed"));
  EXPECT_FALSE(IsSuccessed(nullptr));
  EXPECT_EQ(OperateResultFromName("ChannelNotAdd"), 1001);
  EXPECT_EQ(OperateResultFromName("x"), -1);
}

TEST(NameTables, CodeMappings) {
  EXPECT_EQ(AlarmPointToAlarmCode(1), 0x2101);
  EXPECT_EQ(AlarmPointToAlarmCode(202), 0x2187);
  EXPECT_EQ(AlarmPointToAlarmCode(170), 8489);
  // Points without a row give -1, whereas the size lookup below answers 0 for an unknown rule.
  EXPECT_EQ(AlarmPointToAlarmCode(0), -1);
  EXPECT_EQ(AlarmPointToAlarmCode(8), -1);
  EXPECT_EQ(GetRuleStructSize(273), 132);
  EXPECT_EQ(GetRuleStructSize(2), 682712);
  EXPECT_EQ(GetRuleStructSize(848), 345604);
  EXPECT_EQ(GetRuleStructSize(260), 341644);
  EXPECT_EQ(GetRuleStructSize(0), 0);
  EXPECT_EQ(GetRuleStructSize(849), 0);
  // 17 lies between 2 and 260, which both have sizes, so the known rule codes are not one unbroken
  // range.
  EXPECT_EQ(GetRuleStructSize(17), 0);
}

}  // namespace
