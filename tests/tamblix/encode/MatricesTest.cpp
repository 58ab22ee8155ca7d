#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "ConverterKit.h"
#include "convert/output/OutputRecords.h"

using namespace tamblixtest;

TEST(AnalogMatrix, NamedRecordsAndSources) {
  tagCFG_MATRIX_INPUT_SOURCE sources[4] = {};
  std::strcpy(sources[0].szName, "kept");
  tagCFG_ANALOGMATRIX_INFO r[2] = {};
  r[0].pstuInputSources = sources;
  r[0].nInputSourceCount = 4;
  r[0].nPortIndex = 7;
  const std::string table = R"({"M2":{"Name":"second"},"M1":{"Name":"first","Model":"X","InputChannelCount":16,
    "InputChannelSource":[null,{"Name":"cam","ControlID":"c","Active":1,"Format":"HDMI"}],"Protocol":"P"},"M3":{}})";
  int retLen = -1;
  ASSERT_EQ(Parse("AnalogMatrix", Reply(table), r, 1000, &retLen), 1);
  EXPECT_EQ(retLen, static_cast<int>(sizeof(tagCFG_ANALOGMATRIX_INFO)));
  EXPECT_STREQ(r[0].szKey, "M1");
  EXPECT_EQ(r[0].nRetInputSourceCount, 2);
  EXPECT_STREQ(sources[0].szName, "kept");
  EXPECT_STREQ(sources[1].szName, "cam");
  EXPECT_EQ(r[0].nPortIndex, 7);  // no "CommPort": the caller's stays
  r[0].nInputSourceCount = 2;
  Json::Value packed = ToJson(Pack("AnalogMatrix", r, sizeof(tagCFG_ANALOGMATRIX_INFO)));
  EXPECT_EQ(packed["M1"]["InputChannelSource"][1]["Format"], "VGA");
  EXPECT_EQ(packed["M1"]["CommPort"]["PortIndex"], 7);
  for (const char* t : {"null", "[]"}) {
    EXPECT_EQ(Parse("AnalogMatrix", Reply(t), r, sizeof r, &retLen), 1);
    EXPECT_EQ(retLen, 0);
  }
}

// The filled number is min(capacity, list size), stored before the array
// is looked at: a caller without an array gets it too, never its old value;
// a list that is empty or no list keeps the caller's.
TEST(AnalogMatrix, FilledSourcesCountEvenWithoutAnArray)
{
    tagCFG_MATRIX_INPUT_SOURCE lent[3] = {};
    const struct
    {
        const char* sources;
        int32_t capacity;
        bool array;
        int32_t filled;
    } kRows[] = {
        {R"([{"Name":"a"},{"Name":"b"}])", 0, false, 0},
        {R"([{"Name":"a"},{"Name":"b"}])", 1, false, 1},
        {R"([{"Name":"a"},{"Name":"b"}])", 3, false, 2},
        {R"([{"Name":"a"},{"Name":"b"}])", 1, true, 1},
        {R"([{"Name":"a"},{"Name":"b"}])", 3, true, 2},
        {"[]", 3, false, 77},
        {"{}", 3, true, 77},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(std::string(row.sources) + " capacity " + std::to_string(row.capacity) +
                     (row.array ? " lent" : ""));
        tagCFG_ANALOGMATRIX_INFO r{};
        r.nInputSourceCount = row.capacity;
        r.pstuInputSources = row.array ? lent : nullptr;
        r.nRetInputSourceCount = 77;
        ASSERT_EQ(Parse("AnalogMatrix", Reply(std::string(R"({"M":{"InputChannelSource":)") + row.sources + "}}"), &r,
                        sizeof r),
                  1);
        EXPECT_EQ(r.nRetInputSourceCount, row.filled);
    }
    EXPECT_STREQ(lent[1].szName, "b");
}

// "CommPort" and its "Attribute" count when they are there, null included
// (read as zeros); only an absent one keeps the caller's settings.
TEST(AnalogMatrix, SerialPortMembersGivenAsNullAreRead) {
  const struct {
    const char* port;  // the "CommPort" member, or nothing
    int32_t index, address;
    bool attributesKept;
  } kRows[] = {
      {"", 7, 9, true},
      {R"(,"CommPort":null)", 0, 0, true},
      {R"(,"CommPort":{"PortIndex":3})", 3, 0, true},
      {R"(,"CommPort":{"PortIndex":3,"Attribute":null})", 3, 0, false},
      {R"(,"CommPort":{"Address":4,"Attribute":[1200,8,"Odd","1"]})", 0, 4, false},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.port);
    tagCFG_ANALOGMATRIX_INFO r{};
    r.nPortIndex = 7;
    r.nAddress = 9;
    std::memset(&r.stuAttribute, 0x3, sizeof r.stuAttribute);
    const tagCFG_COMM_ATTRIBUTE before = r.stuAttribute;
    ASSERT_EQ(Parse("AnalogMatrix", Reply(std::string(R"({"M":{"Name":"m")") + row.port + "}}"), &r, sizeof r), 1);
    EXPECT_EQ(r.nPortIndex, row.index);
    EXPECT_EQ(r.nAddress, row.address);
    EXPECT_EQ(std::memcmp(&r.stuAttribute, &before, sizeof before) == 0, row.attributesKept);
  }
}

TEST(AnalogMatrixProtocol, Names) {
  tagCFG_ANALOGMATRIXPROTOCOL_INFO r[2] = {};
  int retLen = 0;
  ASSERT_EQ(Parse("AnalogMatrixProtocol", Reply(R"({"B":{"Protocol":"pb"},"A":{"Protocol":"pa"}})"), r, sizeof r, &retLen), 1);
  EXPECT_EQ(retLen, 512);
  EXPECT_STREQ(r[0].szKey, "A");
  r[1].szKey[0] = '\0';
  EXPECT_EQ(Pack("AnalogMatrixProtocol", r, sizeof r), "{\"A\":{\"Protocol\":\"pa\"}}\n");
  EXPECT_EQ(Pack("AnalogMatrixProtocol", r, 255), "null\n");
}

TEST(LowerMatrix, Bounds) {
  auto r = std::make_unique<tagCFG_LOWERMATRIX_INFO>();
  std::string ins = "[";
  for (int i = 0; i < 100; ++i) ins += std::string(i ? "," : "") + std::to_string(i);
  ins += "]";
  std::string matrices = "[";
  for (int m = 0; m < 20; ++m) matrices += std::string(m ? "," : "") + R"([{"Name":"o","In":)" + ins + "}]";
  matrices += "]";
  ASSERT_EQ(ParseOne("LowerMatrix", Reply(matrices), r.get()), 1);
  EXPECT_EQ(r->nMatrixNum, 16);
  EXPECT_EQ(r->stuMatrix[0].stuOutputs[0].nInputNum, 64);
  EXPECT_EQ(r->stuMatrix[0].stuOutputs[0].nSplitMode, 1);
  Json::Value packed = ToJson(PackOne("LowerMatrix", *r));
  EXPECT_EQ(packed.size(), 16u);
  EXPECT_EQ(packed[0][0]["In"].size(), 64u);
  EXPECT_EQ(packed[0][0]["Mode"], "Split1");
  EXPECT_EQ(ParseOne("LowerMatrix", Reply("[]", "false"), r.get()), 0);
  EXPECT_EQ(r->nMatrixNum, 0);
}

TEST(ComposeChannel, BothNames) {
  for (const char* name : {"ComposeChannel", "ComposeLinkage"}) {
    tagCFG_COMPOSECHANNEL_INFO r{};
    std::string ch = "[";
    for (int i = 0; i < 300; ++i) ch += std::string(i ? "," : "") + std::to_string(i);
    ch += "]";
    ASSERT_EQ(ParseOne(name, Reply(R"({"Split":"Split4","ChannelCombination":)" + ch + "}"), &r), 1);
    EXPECT_EQ(r.nSplitMode, 4);
    EXPECT_EQ(r.nChannelNum, 256);
    r.nChannelNum = 0;
    EXPECT_EQ(PackOne(name, r), "{\"Split\":\"Split4\"}\n");
  }
}
