/*
 * Checks the rules the converters build on: how JSON values are read as numbers, truth and text,
 * how a reply's result is judged, and how records pass between memory and a table. The frame tests
 * plug a small record with its own parse and pack functions into ParseTableFrame and
 * PackTableFrame, then vary the options and sizes to show which shape or failure follows.
 */
#include "convert/frame/HandlerFrame.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tamblix::frame;

namespace {

Json::Value Parsed(const char* text) {
  Json::Value v;
  EXPECT_TRUE(ReadReply(text, v)) << text;
  return v;
}

TEST(HandlerFrame, ValueReadingsFollowTheLibraryRules) {
  struct Case {
    const char* json;
    int32_t asInt;
    uint32_t asUInt;
    bool truth;
  } cases[] = {
      {"[null]", 0, 0, false},
      {"[true]", 1, 1, true},
      {"[false]", 0, 0, false},
      {"[-5]", -5, 0, true},
      {"[4294967297]", 1, 1, true},
      {"[1.9]", 1, 1, true},
      {"[-1.9]", -1, 0, true},
      {"[3e10]", 0, 0, true},
      {"[\"7\"]", 0, 0, true},
      {"[\"\"]", 0, 0, false},
      {"[\"false\"]", 0, 0, true},
      {"[[]]", 0, 0, false},
      {"[[0]]", 0, 0, true},
      {"[{}]", 0, 0, false},
  };
  for (const Case& c : cases) {
    Json::Value v = Parsed(c.json)[0];
    EXPECT_EQ(AsInt(v), c.asInt) << c.json;
    EXPECT_EQ(AsUInt(v), c.asUInt) << c.json;
    EXPECT_EQ(AsTruth(v), c.truth) << c.json;
  }
  EXPECT_EQ(AsText(Parsed("[true]")[0]), "true");
  EXPECT_EQ(AsText(Parsed("[5]")[0]), "");
  EXPECT_TRUE(IsInteger(Parsed("[5]")[0]));
  // The kind of the value decides, not its amount: 5.0 is a real and does not count.
  EXPECT_FALSE(IsInteger(Parsed("[5.0]")[0]));
  // Members of non-objects and items of non-arrays read as null.
  EXPECT_TRUE(JsonMember(Parsed("[1]"), "a").isNull());
  EXPECT_TRUE(Item(Parsed("{\"a\":1}"), 0).isNull());
}

TEST(HandlerFrame, ResultChecks) {
  Json::Value absent = Parsed("{}"), no = Parsed("{\"result\":false}"), yes = Parsed("{\"result\":1}");
  EXPECT_TRUE(ResultOk(absent, ResultCheck::None));
  EXPECT_TRUE(ResultOk(no, ResultCheck::None));
  EXPECT_TRUE(ResultOk(absent, ResultCheck::IfPresent));
  EXPECT_FALSE(ResultOk(no, ResultCheck::IfPresent));
  EXPECT_FALSE(ResultOk(absent, ResultCheck::Required));
  EXPECT_TRUE(ResultOk(yes, ResultCheck::Required));
}

TEST(HandlerFrame, WriteTextAlwaysTerminatesAndRefusesWhatDoesNotFit) {
  Json::Value v(Json::arrayValue);
  v.append(1);  // "[1]\n": 4 bytes
  char buf[8];
  std::memset(buf, 'x', sizeof buf);
  // Four bytes of text need a fifth for the terminator, and a refusal must leave the buffer as it
  // was.
  EXPECT_FALSE(WriteText(v, buf, 4));
  EXPECT_EQ(buf[0], 'x');
  EXPECT_TRUE(WriteText(v, buf, 5));
  EXPECT_STREQ(buf, "[1]\n");
  // WithRoom asks for one byte more than the terminator: 4 + 1 + 1 = 6.
  EXPECT_FALSE(WriteText(v, buf, 5, OutputTest::WithRoom));
  EXPECT_TRUE(WriteText(v, buf, 6, OutputTest::WithRoom));
}

struct Rec {
  int32_t a;
};
void ParseRec(const Json::Value& e, Rec* r) { r->a = AsInt(JsonMember(e, "a")); }
void PackRec(const Rec* r, Json::Value& e) { e["a"] = r->a; }

TEST(HandlerFrame, ParseFrameShapes) {
  const ParseOptions o = {sizeof(Rec), true, ResultCheck::Required, true};
  auto run = [&](const char* text, Rec* out, uint32_t size, int* ret) {
    return ParseTableFrame(text, out, size, ret, o, ParseAs<Rec, ParseRec>);
  };
  // The 9s are replaced by the first two rows. The 8 bytes hold two records of 4, so the third row
  // is dropped and ret reports 8.
  Rec r[2] = {{9}, {9}};
  int ret = -1;
  EXPECT_EQ(run("{\"result\":true,\"params\":{\"table\":[{\"a\":1},{\"a\":2},{\"a\":3}]}}", r, 8, &ret), 1);
  EXPECT_EQ(r[0].a, 1);
  EXPECT_EQ(r[1].a, 2);
  EXPECT_EQ(ret, 8);
  EXPECT_EQ(run("{\"result\":true,\"params\":{}}", r, 8, &ret), 1);
  // Without a table the parse succeeds with 0 bytes filled.
  EXPECT_EQ(ret, 0);
  ret = -1;
  EXPECT_EQ(run("{\"result\":true,\"params\":{\"table\":5}}", r, 8, &ret), 0);
  // A failed parse leaves ret alone.
  EXPECT_EQ(ret, -1);
  EXPECT_EQ(run("not json", r, 8, &ret), 0);
  EXPECT_EQ(run("{\"params\":{\"table\":{}}}", r, 8, &ret), 0);
  EXPECT_EQ(run("{}", r, 3, &ret), 0);
}

TEST(HandlerFrame, PackFrameShapes) {
  Rec r[2] = {{1}, {2}};
  char out[64];
  const PackOptions single = {sizeof(Rec), true, false, false};
  EXPECT_EQ(PackTableFrame(r, 4, out, sizeof out, single, PackAs<Rec, PackRec>), 1);
  EXPECT_STREQ(out, "{\"a\":1}\n");
  // The number of whole records decides the shape here: one gives an object, two give an array.
  EXPECT_EQ(PackTableFrame(r, 8, out, sizeof out, single, PackAs<Rec, PackRec>), 1);
  EXPECT_STREQ(out, "[{\"a\":1},{\"a\":2}]\n");
  EXPECT_EQ(PackTableFrame(r, 3, out, sizeof out, single, PackAs<Rec, PackRec>), 0);
  // With these options 3 bytes, less than one record, give null instead of a failure, and a single
  // record is still wrapped in an array. A size of 0 fails even so.
  const PackOptions shortNull = {sizeof(Rec), true, true, true};
  EXPECT_EQ(PackTableFrame(r, 3, out, sizeof out, shortNull, PackAs<Rec, PackRec>), 1);
  EXPECT_STREQ(out, "null\n");
  EXPECT_EQ(PackTableFrame(r, 4, out, sizeof out, shortNull, PackAs<Rec, PackRec>), 1);
  EXPECT_STREQ(out, "[{\"a\":1}]\n");
  EXPECT_EQ(PackTableFrame(r, 0, out, sizeof out, shortNull, PackAs<Rec, PackRec>), 0);
  // The other family's frame: one object only for exactly one record.
  PackOptions exact = {sizeof(Rec), true, false, true};
  exact.objectOnlyWhenExact = true;
  EXPECT_EQ(PackTableFrame(r, 4, out, sizeof out, exact, PackAs<Rec, PackRec>), 1);
  EXPECT_STREQ(out, "{\"a\":1}\n");
  // Six bytes hold one whole record and a remainder of 2. The size is not exactly one record, so
  // the array form is used.
  EXPECT_EQ(PackTableFrame(r, 6, out, sizeof out, exact, PackAs<Rec, PackRec>), 1);
  EXPECT_STREQ(out, "[{\"a\":1}]\n");
}

}  // namespace
