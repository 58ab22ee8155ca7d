#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ConverterKit.h"
#include "convert/output/OutputRecords.h"

using namespace tamblixtest;

TEST(MonitorWallCollectionTour, GroupsAndShapes) {
  auto r = std::make_unique<tagCFG_MONITORWALLCOLLECTIONTOUR_INFO>();
  EXPECT_EQ(ParseOne("MonitorWallCollectionTour", Reply("null"), r.get()), 0);
  std::string groups = "[";
  for (int i = 0; i < 70; ++i) groups += std::string(i ? "," : "") + "\"g" + std::to_string(i) + "\"";
  groups += "]";
  ASSERT_EQ(ParseOne("MonitorWallCollectionTour", Reply(R"({"Interval":30,"Group":)" + groups + "}"), r.get()), 1);
  EXPECT_EQ(r->nGroupNum, 64);
  EXPECT_STREQ(r->szGroup[63], "g63");
  EXPECT_EQ(ToJson(PackOne("MonitorWallCollectionTour", *r))["Group"].size(), 64u);
  r->nGroupNum = 0;
  EXPECT_EQ(PackOne("MonitorWallCollectionTour", *r), "{\"Group\":null,\"Interval\":30}\n");
  EXPECT_EQ(Pack("MonitorWallCollectionTour", r.get(), 0), "null\n");
}

TEST(MonitorTour, MasksAndCollections) {
  auto r = std::make_unique<tagCFG_MONITORTOUR_INFO>();
  std::memset(r.get(), 0, sizeof *r);
  r->dwSize = sizeof *r;
  for (auto& m : r->stuMask) m.dwSize = 268;
  std::string masks = "{";
  for (int i = 0; i < 40; ++i) masks += std::string(i ? "," : "") + "\"Split" + std::to_string(12 + i) + "\":[1,2]";
  masks += R"(,"Odd":5})";
  int retLen = 0;
  ASSERT_EQ(ParseOne("MonitorTour", Reply(R"({"Enable":true,"Interval":10,"Mask":)" + masks +
                                          R"(,"Collections":["a","b"]})"),
                     r.get(), &retLen),
            1);
  EXPECT_EQ(retLen, static_cast<int>(sizeof *r));
  EXPECT_EQ(r->nMaskNum, 32);
  EXPECT_EQ(r->stuMask[0].nSplitMode, 1);  // "Odd" sorts first and names no split mode
  EXPECT_EQ(r->stuMask[0].nWindowNum, 0);
  EXPECT_EQ(r->stuMask[1].nSplitMode, 12);
  EXPECT_EQ(r->nCollectionNum, 2);
  Json::Value packed = ToJson(PackOne("MonitorTour", *r));
  EXPECT_EQ(packed["Mask"]["Split12"], ToJson("[1,2]"));
  EXPECT_TRUE(packed["Mask"]["Split1"].isNull());
  EXPECT_EQ(packed["Collections"], ToJson(R"(["a","b"])"));
  EXPECT_EQ(Pack("MonitorTour", r.get(), sizeof *r, 100), "null\n");
}

TEST(MonitorCollection, TreeFlattenedAndRebuilt) {
  std::vector<tagCFG_MONITORCOLLECTION_ENTRY> entries(4);
  std::memset(entries.data(), 0, entries.size() * sizeof entries[0]);
  for (auto& e : entries) e.dwSize = sizeof e;
  tagCFG_MONITORCOLLECTION_INFO h{};
  h.dwSize = sizeof h;
  h.pstuEntries = entries.data();
  h.nMaxEntries = 4;
  const std::string window = R"({"Enable":true,"Source":{"Enable":true,"Device":"d","VideoChannel":1,"VideoStream":"Main",)"
                             R"("AudioChannel":0,"AudioStream":"Main"}})";
  const std::string table = R"({"Night":{"Directory":false,"Mode":"Split4","Windows":[null,)" + window +
                            R"(]},"Main":{"Directory":true,"Day":{"Directory":false,"Mode":"Split1","Windows":[)" +
                            window + "]}}}";
  int retLen = 0;
  ASSERT_EQ(ParseOne("MonitorCollection", Reply(table), &h, &retLen), 1);
  EXPECT_EQ(retLen, static_cast<int>(sizeof h));
  ASSERT_EQ(h.nRetEntries, 3);
  EXPECT_STREQ(entries[0].szName, "Main");
  EXPECT_EQ(entries[0].bDirectory, 1);
  EXPECT_STREQ(entries[1].szName, "Day");
  EXPECT_STREQ(entries[1].szPath, "Main");
  EXPECT_STREQ(entries[2].szName, "Night");
  EXPECT_EQ(entries[2].nWindowNum, 1);
  EXPECT_EQ(entries[2].stuWindows[1].nWindow, 1);

  h.nMaxEntries = 3;
  Json::Value packed = ToJson(PackOne("MonitorCollection", h));
  EXPECT_EQ(packed["Main"]["Directory"], true);
  EXPECT_EQ(packed["Main"]["Day"]["Mode"], "Split1");
  EXPECT_TRUE(packed["Night"]["Windows"][0].isNull());
  EXPECT_TRUE(SameJson(packed["Night"]["Windows"][1], ToJson(window)));

  // Capacity 2 of three collections; window positions past the 64 slots.
  std::string far = R"({"Mode":"Split1","Windows":[)";
  for (int i = 0; i < 70; ++i) far += "null,";
  far += window + "]}";
  h.nMaxEntries = 2;
  ASSERT_EQ(ParseOne("MonitorCollection", Reply(R"({"A":)" + far + R"(,"B":{},"C":{}})"), &h), 1);
  EXPECT_EQ(h.nRetEntries, 2);
  EXPECT_EQ(entries[0].nWindowNum, 0);

  // Paths with an empty part between dots.
  std::strcpy(entries[0].szPath, "A..B");
  entries[0].bDirectory = 1;
  h.nMaxEntries = 1;
  EXPECT_EQ(ToJson(PackOne("MonitorCollection", h))["A"]["B"]["A"]["Directory"], true);
}

// A table that is no object holds no members: success with nothing filled.
// A pack whose entry's path runs through a member that holds a value of
// another kind turns that member into an object, as every write does.
TEST(MonitorCollection, TablesOfOtherKindsAndPathsThroughValues) {
  std::vector<tagCFG_MONITORCOLLECTION_ENTRY> entries(2);
  std::memset(entries.data(), 0, entries.size() * sizeof entries[0]);
  for (auto& e : entries) e.dwSize = sizeof e;
  tagCFG_MONITORCOLLECTION_INFO h{};
  h.dwSize = sizeof h;
  h.pstuEntries = entries.data();
  h.nMaxEntries = 2;
  for (const char* table : {R"([{"Directory":true}])", "7", R"("A")", "true"}) {
    SCOPED_TRACE(table);
    h.nRetEntries = 5;
    int retLen = -1;
    EXPECT_EQ(ParseOne("MonitorCollection", Reply(table), &h, &retLen), 1);
    EXPECT_EQ(h.nRetEntries, 0);
    EXPECT_EQ(retLen, static_cast<int>(sizeof h));
  }

  // "A.Mode" runs through a text, "A.Windows" through an array, "B.Directory"
  // through a boolean.
  std::strcpy(entries[0].szName, "A");
  entries[0].nSplitMode = 1;
  entries[0].nWindowNum = 1;  // its window 0: "Windows" is an array
  std::strcpy(entries[1].szName, "Deep");
  std::strcpy(entries[1].szPath, "A.Mode");
  entries[1].bDirectory = 1;
  h.nMaxEntries = 2;
  Json::Value packed = ToJson(PackOne("MonitorCollection", h));
  EXPECT_EQ(packed["A"]["Mode"]["Deep"]["Directory"], true);
  for (const char* path : {"A.Windows", "A.Directory"}) {
    SCOPED_TRACE(path);
    std::strcpy(entries[1].szPath, path);
    entries[0].bDirectory = std::strcmp(path, "A.Directory") == 0 ? 1 : 0;
    packed = ToJson(PackOne("MonitorCollection", h));
    const std::string member = std::strchr(path, '.') + 1;
    EXPECT_EQ(packed["A"][member]["Deep"]["Directory"], true);
  }
}
