// Enumeration texts, points, sizes, rectangles, colours and sized date-times.
#include <gtest/gtest.h>

#include "JsonHelpers.h"
#include "protocol/CapsRanges.h"
#include "protocol/EnumText.h"
#include "protocol/ParamConvert.h"
#include "protocol/PointArrays.h"

namespace {

const char* const kModes[] = {"", "Auto", "Manual", "true"};
const char* const kNoEmpty[] = {"Auto", "Manual"};

struct EnumCase {
  const char* json;  // {"v": ...} or {} for a missing member
  const char* const* first;
  const char* const* last;
  bool flag;
  int expected;
};

TEST(EnumIndexFromJson, MatchesExactlyAndFallsBackByFlag) {
  const EnumCase cases[] = {
      {R"({"v":"Manual"})", kModes, kModes + 4, false, 2},
      {R"({"v":"auto"})", kNoEmpty, kNoEmpty + 2, true, 0},   // case matters
      {R"({"v":"auto"})", kNoEmpty, kNoEmpty + 2, false, 2},  // table size
      {R"({})", kModes, kModes + 4, false, 0},                // missing reads as the empty entry
      {R"({"v":5})", kNoEmpty, kNoEmpty + 2, false, 2},
      {R"({"v":null})", kNoEmpty, kNoEmpty + 2, true, 0},
      {R"({"v":true})", kModes, kModes + 4, false, 3},        // booleans read as their text
      {R"({"v":"Auto "})", kNoEmpty, kNoEmpty + 2, false, 2}, // no trimming
  };
  for (const EnumCase& c : cases) {
    Json::Value root = J(c.json);
    EXPECT_EQ(EnumIndexFromJson(root["v"], c.first, c.last, c.flag), c.expected) << c.json;
  }
}

TEST(EnumTextFromIndex, RangeAndZeroSlot) {
  EXPECT_EQ(EnumTextFromIndex(0, kNoEmpty, true), "");
  EXPECT_EQ(EnumTextFromIndex(0, kNoEmpty, false), "Auto");
  EXPECT_EQ(EnumTextFromIndex(1, kNoEmpty, true), "Manual");
  EXPECT_EQ(EnumTextFromIndex(-1, kNoEmpty, false), "");
  EXPECT_EQ(EnumTextFromIndex(2, kNoEmpty, false), "");
  const std::string strings[] = {"A", "B"};
  EXPECT_EQ(EnumTextFromIndexStr(1, strings, false), "B");
  EXPECT_EQ(EnumIndexFromJsonStr(Json::Value("B"), strings, false), 1);
  EXPECT_EQ(EnumIndexFromJsonStr(Json::Value("C"), strings, false), 2);
  EXPECT_EQ(EnumIndexFromJsonOr(Json::Value("C"), kNoEmpty, kNoEmpty + 2, -1), -1);
}

TEST(ParsePoint, NeedsExactlyTwoElements) {
  for (const char* bad : {"[1,2,3]", "[1]", "{}", "null", "\"1,2\""}) {
    Point p{7, 8};
    EXPECT_FALSE(ParsePoint(J(bad), &p)) << bad;
    EXPECT_EQ(p.x, 7);
    EXPECT_EQ(p.y, 8);
  }
  Point p{7, 8};
  EXPECT_TRUE(ParsePoint(J(R"([1.9,"7"])"), &p));
  EXPECT_EQ(p.x, 1);
  EXPECT_EQ(p.y, 0);
  Json::Value out;
  PackPoint(out, &p);
  EXPECT_EQ(Text(out), "[1,0]");
}

TEST(ParseSizeF, IntegersStoredAsFloats) {
  SizeF s{};
  EXPECT_TRUE(ParseSizeF(J("[640,480.7]"), &s));
  EXPECT_FLOAT_EQ(s.width, 640.0f);
  EXPECT_FLOAT_EQ(s.height, 480.0f);
  Json::Value out;
  PackSizeF(out, &s);
  EXPECT_TRUE(out[0].isDouble());
  EXPECT_DOUBLE_EQ(out[1].asDouble(), 480.0);
}

TEST(ParseRect, FourIntsBothWays) {
  Rect r{{9, 9, 9, 9}};
  EXPECT_FALSE(ParseRect(J("[1,2,3]"), &r));
  EXPECT_EQ(r.v[0], 9);
  EXPECT_TRUE(ParseRect(J("[1,-2,3e3,4294967295]"), &r));
  EXPECT_EQ(r.v[1], -2);
  EXPECT_EQ(r.v[2], 3000);
  EXPECT_EQ(r.v[3], -1);  // low 32 bits
  Json::Value out = J("[0,0,0,0,5]");
  PackRect(out, &r);
  EXPECT_EQ(Text(out), "[1,-2,3000,-1,5]");  // only the first four are written
}

TEST(SizedRecords, SizeMustMatch) {
  SizedColor bad{24, {1, 2, 3, 4}};
  Json::Value untouched = J("\"keep\"");
  EXPECT_FALSE(ParseColor(J("[5,6,7,8]"), &bad));
  EXPECT_FALSE(PackColor(untouched, &bad));
  EXPECT_EQ(bad.c[0], 1);
  EXPECT_EQ(untouched.asString(), "keep");

  SizedColor good{20, {}};
  EXPECT_TRUE(ParseColor(J("[5,6,7,8]"), &good));
  EXPECT_EQ(good.c[3], 8);

  SizedSize size{12, 4294967295u, 1};
  Json::Value sizeOut;
  EXPECT_TRUE(PackSizedSize(sizeOut, &size));
  EXPECT_EQ(Text(sizeOut), "[4294967295,1]");
  SizedPoint point{12, -1, 2};
  Json::Value pointOut;
  EXPECT_TRUE(PackSizedPoint(pointOut, &point));
  EXPECT_EQ(Text(pointOut), "[-1,2]");
  SizedPoint wrong{8, 0, 0};
  EXPECT_FALSE(ParseSizedPoint(J("[1,2]"), &wrong));
  SizedSize parsed{12, 0, 0};
  EXPECT_TRUE(ParseSizedSize(J("[-1,7]"), &parsed));
  EXPECT_EQ(parsed.width, 4294967295u);
}

TEST(SizedDateTime, TextBothWays) {
  SizedDateTime t{28, 2024, 3, 7, 8, 5, 9};
  Json::Value out;
  EXPECT_TRUE(PackDateTime(out, &t));
  EXPECT_EQ(out.asString(), "2024-03-07 08:05:09");

  SizedDateTime in{28, 0, 0, 0, 0, 0, 0};
  EXPECT_TRUE(ParseDateTime(Json::Value("2024-1-2 3:4:5"), &in));
  EXPECT_EQ(in.year, 2024);
  EXPECT_EQ(in.second, 5);

  SizedDateTime partial{28, 0, 0, 0, 0, 0, 0};
  EXPECT_FALSE(ParseDateTime(Json::Value("2024/01/02 03:04:05"), &partial));
  EXPECT_EQ(partial.year, 2024);
  EXPECT_EQ(partial.month, 0);
  EXPECT_FALSE(ParseDateTime(Json::Value(20240102), &partial));

  SizedDateTime wrong{24, 1, 1, 1, 1, 1, 1};
  Json::Value keep = J("7");
  EXPECT_FALSE(PackDateTime(keep, &wrong));
  EXPECT_EQ(keep.asInt(), 7);
}

TEST(PointArrays, ShortArraysOfEvents) {
  int32_t four[4] = {9, 9, 9, 9};
  EXPECT_FALSE(ParseIntArray4(J("[1,2,3]"), four));
  EXPECT_EQ(four[0], 0);  // cleared first
  Rect box{{9, 9, 9, 9}};
  EXPECT_FALSE(ParseBoundingBox(J("[1,2,3]"), &box));
  EXPECT_EQ(box.v[0], 9);

  Point16 p16{};
  EXPECT_TRUE(ParsePoint16(J("[70000,-1]"), &p16));
  EXPECT_EQ(p16.x, 4464);
  EXPECT_EQ(p16.y, -1);
  Json::Value five = J("[1,2,3,4,5]");
  PackPoint16(five, &p16);
  EXPECT_EQ(Text(five), "[4464,-1]");

  PointU pu{};
  EXPECT_TRUE(ParsePointU(J("[-5,7]"), &pu));
  EXPECT_EQ(pu.x, 0u);
  EXPECT_EQ(pu.y, 7u);

  int32_t three[3] = {};
  EXPECT_TRUE(ParseIntArray3(J("[1,2,3]"), three));
  EXPECT_EQ(three[2], 3);
  EXPECT_FALSE(ParseIntArray3(J("[1,2]"), three));
}

TEST(JsonArrayDepth, SampledWalk) {
  JsonArrayDepthWalker walker;
  const std::pair<const char*, int> cases[] = {
      {"{}", 0}, {"5", 0}, {"\"t\"", 0}, {"null", -1}, {"[]", 0}, {"[1,2]", 1}, {"[[1],[2]]", 2},
      {"[{},{}]", 1}, {"[[1],5]", 1}, {"[5,[1]]", 1},
  };
  for (const auto& c : cases) EXPECT_EQ(walker.Depth(J(c.first)), c.second) << c.first;
  // 20 objects with an array at position 1: positions 0, 2, 4 ... are sampled.
  Json::Value twenty(Json::arrayValue);
  for (int i = 0; i < 20; ++i) twenty.append(Json::Value(Json::objectValue));
  twenty[1] = J("[[1]]");
  EXPECT_EQ(walker.Depth(twenty), 1);
  JsonArrayDepthWalker negative{-1};
  EXPECT_EQ(negative.Depth(J("[1]")), -1);
  // The table engine's form is the walker's: an empty array is no list.
  EXPECT_EQ(JsonArrayDepth(J("[]")), 0);
  EXPECT_EQ(JsonArrayDepth(J("null")), -1);
  EXPECT_EQ(JsonArrayDepth(J("[null,null]")), 0);
  EXPECT_EQ(JsonArrayDepth(J("[{},null,{}]")), 1);
}

TEST(CapsRanges, RangesWithOptionalMembers) {
  RangeCaps r;
  r.stepPresent = 7;
  EXPECT_TRUE(ParseRangeCaps(J(R"({"Max":10.5,"Min":-2,"Default":null})"), &r));
  EXPECT_FLOAT_EQ(r.max, 10.5f);
  EXPECT_FLOAT_EQ(r.min, -2.0f);
  EXPECT_EQ(r.stepPresent, 0);
  EXPECT_EQ(r.defaultPresent, 0);
  ParseRangeCaps(J(R"({"Step":0.5,"Default":3})"), &r);
  EXPECT_EQ(r.stepPresent, 1);
  EXPECT_FLOAT_EQ(r.step, 0.5f);
  EXPECT_EQ(r.defaultPresent, 1);
  EXPECT_FLOAT_EQ(r.defaultValue, 3.0f);
  FFCPeriodCaps f{9, 9, 9, 9};
  EXPECT_TRUE(ParseFFCPeriodCaps(J(R"({"MaxN":5,"Step":"2"})"), &f));
  EXPECT_EQ(f.maxN, 5);
  EXPECT_EQ(f.maxP, 0);
  EXPECT_EQ(f.step, 0);
}

}  // namespace
