// Key-name constants, enumeration text arrays, split-mode and stream names,
// and serial port attributes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "JsonHelpers.h"
#include "convert/keys/ConfigKeyNames.h"
#include "convert/keys/EnumTextArrays.h"
#include "convert/keys/ProtocolKeyNames.h"
#include "protocol/CommAttribute.h"
#include "protocol/EnumText.h"
#include "protocol/SplitStreamNames.h"

namespace {

namespace cfg = tamblix::cfgkeys;
namespace proto = tamblix::protokeys;

// Pins down the texts and numeric codes that the converters exchange: key names held in two
// headers, enumeration arrays, split modes, stream types and serial port attributes. Enumeration
// lookups run both ways, from a JSON text to an index and from an index to a text, with a final
// bool that decides what a miss returns. The tests share no mutable state, and several preload an
// output with a stale value so that a missing write shows.
TEST(KeyNames, JoinedAtLoadAndEqualAcrossHeaders) {
  EXPECT_EQ(cfg::PROTOCOL_WORD_2, cfg::PROTOCOL_WORD + "2");
  EXPECT_EQ(cfg::PROTOCOL_WORD_3, cfg::PROTOCOL_WORD + "3");
  EXPECT_EQ(cfg::SION_PROTOCOL_NAME, proto::SION_PROTOCOL_NAME);
  EXPECT_EQ(proto::TABLE_SION_PROTOCOL_NAME, proto::SION_PROTOCOL_NAME);
  // The suffix is cut out with size() - 4, so the name needs at least four characters; with fewer
  // the unsigned subtraction wraps and substr throws.
  EXPECT_EQ(cfg::SION_PROTOCOL_NAME.substr(cfg::SION_PROTOCOL_NAME.size() - 4), "SION");
  EXPECT_EQ(proto::PRIVATE_NAME_2, proto::DEVICE_PRIVATE_NAME_2);
  EXPECT_EQ(proto::PRIVATE_NAME_3, proto::DEVICE_PRIVATE_NAME_3);
  EXPECT_EQ(cfg::PRIVATE_NAME_IID, "PrivateIId");
  EXPECT_EQ(proto::PRIVATE_CLOUD, "PRIVATE_CLOUD");
  EXPECT_EQ(proto::ANDROID_PRIVATE_PUSH, "AndroidPrivatePush");
  EXPECT_EQ(proto::PRIVATE_3_0_REG, "Private3.0-Reg");
  EXPECT_EQ(proto::PRIVATE_2_FILE, "Private2File");
  // Table entries point into the constants' texts.
  EXPECT_STREQ(cfg::ProtocolNameTable[1], cfg::PROTOCOL_WORD_2.c_str());
  EXPECT_STREQ(cfg::ProtocolNameTable[7], cfg::SION_PROTOCOL_NAME.c_str());
  EXPECT_STREQ(proto::ProtocolNameTable[1], "Private2");
  EXPECT_STREQ(proto::ProtocolNameTable[10], "Rtsp");
  EXPECT_STREQ(tamblix::AccessProtocolNames[2], "Private");
  EXPECT_STREQ(tamblix::PrivateProtocolText, "Private");
}

TEST(KeyNames, RemoteProtocolNamesMatchExactly) {
  const char* const* first = tamblix::RemoteProtocolNames;
  EXPECT_STREQ(first[0], "Private2");
  EXPECT_STREQ(first[1], "Private3");
  // Matching is case-sensitive, and with false as the last argument a miss returns the length of
  // the searched range: "private2" gives 6, one past the last valid index of first to first + 6.
  EXPECT_EQ(EnumIndexFromJson(Json::Value("private2"), first, first + 6, false), 6);
  EXPECT_EQ(EnumIndexFromJson(Json::Value("Private3"), first, first + 6, false), 1);
  // With true, a miss returns 0 instead, so slot 0 is reserved and real entries such as "Local"
  // start at 1.
  EXPECT_EQ(EnumIndexFromJson(Json::Value("Local"), tamblix::AccessProtocolNames, true), 1);
  EXPECT_EQ(EnumTextFromIndex(0, tamblix::AccessProtocolNames, true), "");
}

TEST(EnumTextArrays, LookupsAsTheFamiliesUseThem) {
  using namespace tamblix;
  EXPECT_EQ(EnumIndexFromJsonStr(Json::Value("Unknown"), DoorStateNames, false), 5);
  EXPECT_EQ(EnumIndexFromJsonStr(Json::Value("normal"), DoorStateNames, false), 5);
  EXPECT_EQ(EnumTextFromIndexStr(7, DoorStateNames, false), "");
  EXPECT_EQ(EnumTextFromIndexStr(0, OpenMethodNames, true), "");
  EXPECT_EQ(EnumIndexFromJsonStr(Json::Value("Iris"), OpenMethodNames, true), 0);
  EXPECT_EQ(EnumIndexFromJsonStr(Json::Value("tv"), BoardCategoryNames, true), 0);
  EXPECT_EQ(EnumIndexFromJsonStr(Json::Value(""), VideoSignalTypeNames, true), 0);
  EXPECT_EQ(EnumTextFromIndexStr(12, VideoSignalTypeNames, false), "TVI");
  EXPECT_EQ(EnumTextFromIndexStr(13, VideoSignalTypeNames, false), "");
  EXPECT_EQ(VideoSignalTypeNames[8], "KORVEX");
  EXPECT_EQ(EnumIndexFromJsonStr(Json::Value("Wall"), ZDOTypeNames, true), 2);
  EXPECT_EQ(EnumTextFromIndexStr(5, ZDOTypeNames, false), "");
  EXPECT_EQ(EnumTextFromIndexStr(8, LightingModeNames, true), "ForceOn");
  EXPECT_EQ(EnumIndexFromJsonStr(Json::Value("Metric"), LengthMeasureModeNames, true), 2);
  EXPECT_EQ(EnumIndexFromJsonStr(Json::Value("ByHeight"), LengthFilterTypeNames, true), 1);
  EXPECT_EQ(EnumIndexFromJsonStr(Json::Value("TP35"), VideoLineTypeNames, true), 5);
}

TEST(SplitModeFromName, Table) {
  // Exact names win first: "Split3" is 10, while "split3" falls back to the prefix plus its number
  // and gives 3. For the other families a base is added, so "Free-1" is 2000 - 1 = 1999, and
  // reading the number stops at a letter, so "split4a" is 4. An unknown name such as "Matrix4"
  // still succeeds, with 1.
  const std::pair<const char*, int> cases[] = {
      {"Split3", 10}, {"split3", 3}, {"SPLIT3B", 3}, {"Split4A", 4001}, {"split4a", 4}, {"Split", 0},
      {"PIP", 1000},  {"PIPx", 1000}, {"Free-1", 1999}, {"Matrix4", 1}, {"CompositeSplit2", 3002},
      {"Free3", 2003}, {"Split16", 16},
  };
  for (const auto& c : cases) {
    int n = -99;
    EXPECT_TRUE(SplitModeFromName(c.first, &n));
    EXPECT_EQ(n, c.second) << c.first;
  }
  int keep = 42;
  EXPECT_FALSE(SplitModeFromName(nullptr, &keep));
  EXPECT_EQ(keep, 42);
}

TEST(SplitModeToName, Table) {
  // Apart from special codes such as 10 and 4001, the thousands pick the prefix and the rest is
  // the number: 1004 becomes PIP4. Rows with an empty text expect false, and the old name must be
  // cleared as well.
  const std::pair<int, const char*> cases[] = {
      {0, "Split"}, {10, "Split3"}, {999, "Split999"}, {4001, "Split4A"}, {1004, "PIP4"}, {2000, "Free"},
      {3004, "CompositeSplit4"}, {3000, ""}, {-5, ""},
  };
  for (const auto& c : cases) {
    std::string name = "old";
    EXPECT_EQ(SplitModeToName(c.first, name), c.second[0] != '\0') << c.first;
    EXPECT_EQ(name, c.second) << c.first;
  }
}

TEST(StreamTypeNames, BothWays) {
  int n = 9;
  EXPECT_TRUE(StreamTypeFromName("main", &n));
  EXPECT_EQ(n, 0);
  StreamTypeFromName("Auto", &n);
  // Auto reads as -1, yet 7 and -2 both print as Auto below, so the two functions are not exact
  // inverses.
  EXPECT_EQ(n, -1);
  StreamTypeFromName("Multiplay", &n);
  EXPECT_EQ(n, 6);
  EXPECT_FALSE(StreamTypeFromName(nullptr, &n));
  std::string name;
  StreamTypeToName(7, name);
  EXPECT_EQ(name, "Auto");
  StreamTypeToName(-2, name);
  EXPECT_EQ(name, "Auto");
  StreamTypeToName(4, name);
  EXPECT_EQ(name, "@");
}

// One row of the parse table. The expected list positions follow the record's order, while the
// JSON array runs baud rate, data bits, parity, stop bits.
struct CommCase {
  const char* json;
  bool ok;
  uint8_t dataBit, stopBit, parity, baud;
};

TEST(CommAttribute, ParseTable) {
  // Each value becomes its position in a list; 9600.7 is first cut to 9600. The unlisted 14400 and
  // 9 read as position 0 and the call still succeeds, a fifth element is ignored, and fewer than
  // four elements fail.
  const CommCase cases[] = {
      {R"([9600, 8, "None", "1"])", true, 3, 0, 0, 5},
      {R"([115200, 8, "Even", "1.5"])", true, 3, 1, 2, 9},
      {R"([14400, 9, "none", "1"])", true, 0, 0, 0, 0},
      {R"([9600.7, 8, "Odd", "2"])", true, 3, 2, 1, 5},
      {R"([9600, 8, "Mark", "1", "extra"])", true, 3, 0, 3, 5},
      {R"([9600, 8, "None"])", false, 0, 0, 0, 0},
      {R"({"a":1})", false, 0, 0, 0, 0},
      {R"(null)", false, 0, 0, 0, 0},
  };
  for (const CommCase& c : cases) {
    tagCFG_COMM_ATTRIBUTE a{9, 9, 9, 9};
    EXPECT_EQ(ParseCommAttribute(J(c.json), &a), c.ok) << c.json;
    EXPECT_EQ(a.byDataBit, c.dataBit) << c.json;
    EXPECT_EQ(a.byStopBit, c.stopBit) << c.json;
    EXPECT_EQ(a.byParity, c.parity) << c.json;
    EXPECT_EQ(a.byBaudRate, c.baud) << c.json;
  }
}

TEST(CommAttribute, PackSkipsIndexesOutOfTheirLists) {
  tagCFG_COMM_ATTRIBUTE a{3, 0, 0, 5};
  Json::Value out;
  EXPECT_EQ(PackCommAttribute(&a, out), 1);
  EXPECT_EQ(Text(out), R"([9600,8,"None","1"])");
  a.byBaudRate = 12;
  Json::Value skipped;
  PackCommAttribute(&a, skipped);
  // Values are written by array position, so when the baud rate is skipped jsoncpp fills slot 0
  // with null as slot 1 is assigned.
  EXPECT_EQ(Text(skipped), R"([null,8,"None","1"])");
  a = {4, 3, 5, 0};
  Json::Value tail;
  PackCommAttribute(&a, tail);
  EXPECT_EQ(Text(tail), "[300]");
}

}  // namespace
