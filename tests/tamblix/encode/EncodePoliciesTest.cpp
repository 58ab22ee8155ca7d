/*
 * Checks smart encoding, adaptation policy, compressed playback and encode plan settings, from
 * JSON to records and back. Names for policies, modes and resolutions are turned into numbers by
 * table lookup, and packing turns those numbers into names again. The tests fix how the lookups
 * treat unknown names, letter case and numbers outside the tables. They also show which converters
 * leave a record alone when a member is absent and which clear it first, so many records start
 * with values that would reveal the difference.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "ConverterKit.h"
#include "convert/encode/EncodeRecords.h"

using namespace tamblixtest;

TEST(SmartEncode, ObjectAndOtherTablesFillOneRecord) {
  tagCFG_SMARTENCODE_INFO r{};
  int retLen = 0;
  ASSERT_EQ(ParseOne("SmartEncode", Reply(R"({"Enable":true})"), &r, &retLen), 1);
  EXPECT_EQ(r.bSmartEncode, 1);
  EXPECT_EQ(retLen, 260);
  EXPECT_EQ(PackOne("SmartEncode", r), "{\"Enable\":true}\n");
  // A table that is neither an object nor an array still succeeds. It clears the flag set by the
  // first parse and reports one full record.
  ASSERT_EQ(ParseOne("SmartEncode", Reply("5"), &r, &retLen), 1);
  EXPECT_EQ(r.bSmartEncode, 0);
  EXPECT_EQ(retLen, 260);
  tagCFG_SMARTENCODE_INFO two[2] = {};
  ASSERT_EQ(Parse("SmartEncode", Reply(R"([{"Enable":false},{"Enable":true}])"), two, sizeof two, &retLen), 1);
  EXPECT_EQ(retLen, 520);
  EXPECT_EQ(Pack("SmartEncode", two, sizeof two), "[{\"Enable\":false},{\"Enable\":true}]\n");
  EXPECT_EQ(ParseOne("SmartEncode", Reply(R"({"Enable":true})", "false"), &r), 0);
}

TEST(EncodeAdapt, MembersOnlyWhenPresentAndInRange) {
  // The fluency mode starts at 4, so the parse without that member can show that it is left as it
  // was.
  tagCFG_ENCODEADAPT_INFO r{0, 4};
  EXPECT_EQ(ParseOne("EncodeAdapt", Reply("null"), &r), 0);
  EXPECT_EQ(ParseOne("EncodeAdapt", "", &r), 0);
  ASSERT_EQ(ParseOne("EncodeAdapt", Reply(R"({"Policy":"Quality"})"), &r), 1);
  EXPECT_EQ(r.emPolicy, 2);
  EXPECT_EQ(r.emFluencyMode, 4);
  EXPECT_EQ(PackOne("EncodeAdapt", r), "{\"FluencyMode\":\"Slowsync\",\"Policy\":\"Quality\"}\n");
  // These names are matched by exact case: "quality" is unknown and gives 0, while "Quality" gave
  // 2.
  ASSERT_EQ(ParseOne("EncodeAdapt", Reply(R"({"Policy":"quality","FluencyMode":"Sync"})"), &r), 1);
  EXPECT_EQ(r.emPolicy, 0);
  EXPECT_EQ(r.emFluencyMode, 3);
  tagCFG_ENCODEADAPT_INFO none{0, 5};
  // Neither number has a name, so no member is written and the value stays null instead of
  // becoming an empty object.
  EXPECT_EQ(PackOne("EncodeAdapt", none), "null\n");
  tagCFG_ENCODEADAPT_INFO two[2] = {{0, 5}, {3, 1}};
  EXPECT_EQ(Pack("EncodeAdapt", two, sizeof two), "[null,{\"FluencyMode\":\"Fast\",\"Policy\":\"Fluency\"}]\n");
  EXPECT_EQ(Pack("EncodeAdapt", two, 0), "null\n");
}

// Every policy and fluency mode by its own number both ways, the two of each
// record never the same number; 0 and numbers past the tables write nothing.
TEST(EncodeAdapt, PolicyAndModeNamesAtEveryIndex) {
  const char* const policies[] = {"None", "Quality", "Fluency"};
  const char* const modes[] = {"Fast", "Slow", "Sync", "Slowsync"};
  for (int i = 0; i < 4; ++i) {
    // Gives policies 2, 3, 1, 2 for modes 1, 2, 3, 4. A converter that mixed up the two fields
    // would fail in each round.
    const int policy = (i + 1) % 3 + 1;
    SCOPED_TRACE(modes[i]);
    // Starting from -1 makes sure that the numbers checked were written by the parse.
    tagCFG_ENCODEADAPT_INFO r{-1, -1};
    ASSERT_EQ(ParseOne("EncodeAdapt",
                       Reply(std::string(R"({"Policy":")") + policies[policy - 1] + R"(","FluencyMode":")" + modes[i] +
                             "\"}"),
                       &r),
              1);
    EXPECT_EQ(r.emPolicy, policy);
    EXPECT_EQ(r.emFluencyMode, i + 1);
    Json::Value v = ToJson(PackOne("EncodeAdapt", r));
    EXPECT_EQ(v["Policy"].asString(), policies[policy - 1]);
    EXPECT_EQ(v["FluencyMode"].asString(), modes[i]);
  }
  tagCFG_ENCODEADAPT_INFO r{-1, -1};
  ASSERT_EQ(ParseOne("EncodeAdapt", Reply(R"({"Policy":"Auto","FluencyMode":"Fastest"})"), &r), 1);
  EXPECT_EQ(r.emPolicy, 0);
  EXPECT_EQ(r.emFluencyMode, 0);
  for (const tagCFG_ENCODEADAPT_INFO& edge : {tagCFG_ENCODEADAPT_INFO{4, 5}, tagCFG_ENCODEADAPT_INFO{-1, -1}})
    EXPECT_EQ(PackOne("EncodeAdapt", edge), "null\n") << edge.emPolicy;
}

TEST(CompressPlay, ResolutionNames) {
  // Resolution names ignore letter case and may have synonyms: "1280X960" gives 19, which is
  // written as "1_3M". An unknown name, or a number instead of a string, gives 33, which is
  // written as an empty string.
  const struct {
    const char* json;
    int index;
    const char* packed;
  } cases[] = {
      {"\"2cif\"", 2, "BCIF"}, {"\"1080\"", 18, "1080"}, {"1080", 33, ""},
      {"\"1280X960\"", 19, "1_3M"}, {"\"2592x2048\"", 32, "2592x2048"}, {"\"8K\"", 33, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    tagCFG_COMPRESSPLAY_INFO r{};
    ASSERT_EQ(ParseOne("CompressPlay", Reply(std::string(R"({"Enable":true,"BitRate":512,"Resolution":)") + c.json + "}"),
                       &r),
              1);
    EXPECT_EQ(r.emResolution, c.index);
    EXPECT_EQ(r.nBitRate, 512u);
    EXPECT_EQ(PackOne("CompressPlay", r),
              std::string(R"({"BitRate":512,"Enable":true,"Resolution":")") + c.packed + "\"}\n");
  }
  tagCFG_COMPRESSPLAY_INFO r{1, 7, 9};
  int retLen = -1;
  EXPECT_EQ(ParseOne("CompressPlay", Reply("null"), &r, &retLen), 0);
  // A table of the wrong type counts as success but changes neither the record nor the returned
  // length, so the resolution is still 7.
  EXPECT_EQ(ParseOne("CompressPlay", Reply("\"text\""), &r, &retLen), 1);
  EXPECT_EQ(retLen, -1);
  EXPECT_EQ(r.emResolution, 7);
  EXPECT_EQ(Pack("CompressPlay", &r, 11), "<fail>");
}

TEST(EncodePlan, ValidEntriesAndArrayShape) {
  tagCFG_ENCODEPLAN_INFO r[3];
  // The fill pattern makes every field nonzero, so zeros found later must come from the converter.
  std::memset(r, 0x7f, sizeof r);
  int retLen = -1;
  ASSERT_EQ(Parse("EncodePlan",
                  Reply(R"([{"ExpectTime":10,"Resolution":"D1","BitRate":2048},null,{"Resolution":"720"}])", "false"),
                  r, sizeof r, &retLen),
            1);
  // Three records of 16 bytes; the null entry in the middle counts as well.
  EXPECT_EQ(retLen, 48);
  EXPECT_EQ(r[0].bValid, 1);
  EXPECT_EQ(r[1].bValid, 0);
  EXPECT_EQ(r[1].nBitRate, 0u);  // buffer zeroed first
  EXPECT_EQ(r[2].emResolution, 17);
  // The invalid record in the middle is written as null so that the third plan keeps its position.
  EXPECT_EQ(Pack("EncodePlan", r, sizeof r),
            R"([{"BitRate":2048,"ExpectTime":10,"Resolution":"D1"},null,{"BitRate":0,"ExpectTime":0,"Resolution":"720"}])"
            "\n");
  // With the last plan invalid too, nothing valid follows the first, and the list ends there
  // without trailing nulls.
  r[2].bValid = 0;
  EXPECT_EQ(Pack("EncodePlan", r, sizeof r), R"([{"BitRate":2048,"ExpectTime":10,"Resolution":"D1"}])" "\n");
  r[0].bValid = 0;
  EXPECT_EQ(Pack("EncodePlan", r, sizeof r), "null\n");
  EXPECT_EQ(Pack("EncodePlan", r, 15), "<fail>");
  // An object instead of a list is accepted but yields no records, hence the length of 0.
  EXPECT_EQ(Parse("EncodePlan", Reply("{}"), r, sizeof r, &retLen), 1);
  EXPECT_EQ(retLen, 0);
}
