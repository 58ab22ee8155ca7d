// "RecordStoragePoint": one channel record or a list of caller-owned channel
// records, and the stride of entries whose member was null.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "ConverterKit.h"
#include "convert/storage/StorageRecords.h"

using namespace tamblixtest;

namespace {

std::unique_ptr<tagCFG_RECORDSTORAGEPOINT_INFO> Fresh(unsigned char fill = 0) {
  std::unique_ptr<tagCFG_RECORDSTORAGEPOINT_INFO> r(new tagCFG_RECORDSTORAGEPOINT_INFO);
  std::memset(r.get(), fill, sizeof *r);
  return r;
}

TEST(RecordStoragePoint, KindsInKeyOrder) {
  auto r = Fresh(0x7E);
  int ret = -1;
  const char* reply = R"({"params":{"table":{"AlarmRecord":{"Local":-1,"Remote":"ftp","AutoSync":true,
      "AutoSyncRange":5,"LocalForEmergency":1,"CompressBefore":9},"TimingRecord":{"Redundant":"r"},"Nope":{}}}})";
  ASSERT_EQ(ParseOne("RecordStoragePoint", reply, r.get(), &ret), 1);
  EXPECT_EQ(ret, 25476);
  ASSERT_EQ(r->nCount, 3);
  EXPECT_EQ(r->stuEntries[0].emStoragePointType, 3);
  EXPECT_EQ(r->stuEntries[0].nLocal, -1);
  EXPECT_STREQ(r->stuEntries[0].szRemote, "ftp");
  EXPECT_EQ(r->stuEntries[1].emStoragePointType, 0);  // unknown name
  EXPECT_EQ(r->stuEntries[2].emStoragePointType, 0);
  EXPECT_EQ(r->stuEntries[2].dwSize, 796u);

  const std::string text = Pack("RecordStoragePoint", r.get(), sizeof *r);
  Json::Value v = ParseJson(text);
  EXPECT_EQ(v["AlarmRecord"]["Local"], -1);
  EXPECT_EQ(v["AlarmRecord"]["CompressBefore"], 9);
  EXPECT_TRUE(v.isMember("TimingRecord"));
  r->stuEntries[1].emStoragePointType = 15;  // no name: skipped
  r->stuEntries[2].emStoragePointType = -1;
  EXPECT_FALSE(ParseJson(Pack("RecordStoragePoint", r.get(), sizeof *r)).isMember("TimingRecord"));
}

// Every kind with members of its own (the two switches in every pairing over
// the kinds): read and written back, each member comes out where it went in.
TEST(RecordStoragePoint, EveryMemberOfEveryKindKeepsItsOwnPlace) {
  const char* const kinds[] = {"TimingRecord",        "ManualRecord",  "VideoDetectRecord", "AlarmRecord",
                               "CardRecord",          "EventRecord",   "TimingSnapShot",    "ManualSnapShot",
                               "VideoDetectSnapShot", "AlarmSnapShot", "CardSnapShot",      "EventSnapShot",
                               "TimingExtra1Record"};
  Json::Value t(Json::objectValue);
  for (int i = 0; i < 13; ++i) {
    Json::Value& e = t[kinds[i]];
    e["Local"] = i - 3;
    e["RealtimeCompress"] = "compress" + std::to_string(i);
    e["Redundant"] = "redundant" + std::to_string(i);
    e["Remote"] = "remote" + std::to_string(i);
    e["AutoSync"] = i % 2 == 1;
    e["AutoSyncRange"] = 100 + i;
    e["LocalForEmergency"] = (i / 2) % 2 == 1;
    e["CompressBefore"] = 200 + i;
  }
  auto r = Fresh();
  ASSERT_EQ(ParseOne("RecordStoragePoint", Reply(JsonWriteText(t)), r.get()), 1);
  ASSERT_EQ(r->nCount, 13);
  EXPECT_EQ(ParseJson(Pack("RecordStoragePoint", r.get(), sizeof *r)), t);
}

TEST(RecordStoragePoint, NullFirstMemberKeepsTheStride) {
  auto r = Fresh(0x7E);
  const char* reply = R"({"params":{"table":{"AlarmRecord":null,"CardRecord":{"Remote":"x"},"EventRecord":{"Local":2}}}})";
  ASSERT_EQ(ParseOne("RecordStoragePoint", reply, r.get()), 1);
  ASSERT_EQ(r->nCount, 3);
  // Every entry stays at its own place; the null one carries no fields.
  EXPECT_EQ(r->stuEntries[0].dwSize, 796u);
  EXPECT_EQ(r->stuEntries[0].emStoragePointType, 0x7E7E7E7E);
  EXPECT_EQ(r->stuEntries[1].emStoragePointType, 4);
  EXPECT_STREQ(r->stuEntries[1].szRemote, "x");
  EXPECT_EQ(r->stuEntries[2].emStoragePointType, 5);
  EXPECT_EQ(r->stuEntries[2].nLocal, 2);
}

// A caller of an older entry version (780 bytes, before "AutoSync") has its
// entries packed from where they lie at that stride.
TEST(RecordStoragePoint, PackReadsOlderEntriesAtTheirStride) {
  constexpr uint32_t kOlder = 780;
  std::vector<unsigned char> r(sizeof(tagCFG_RECORDSTORAGEPOINT_INFO), 0);
  const int32_t count = 3;
  std::memcpy(r.data(), &count, 4);
  const int32_t kinds[] = {3, 1, 4};
  const char* const remotes[] = {"first", "second", "third"};
  for (int k = 0; k < 3; ++k) {
    unsigned char* e = r.data() + 4 + k * kOlder;
    std::memcpy(e, &kOlder, 4);
    std::memcpy(e + 4, &kinds[k], 4);
    e[8] = static_cast<unsigned char>(k + 1);
    std::strcpy(reinterpret_cast<char*>(e + 521), remotes[k]);
    std::memset(e + 777, 0x41, 3);  // the next entry's bytes at the full stride: never read as its fields
  }
  Json::Value v = ParseJson(Pack("RecordStoragePoint", r.data(), static_cast<uint32_t>(r.size())));
  const char* const names[] = {"AlarmRecord", "ManualRecord", "CardRecord"};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(names[k]);
    EXPECT_EQ(v[names[k]]["Remote"], remotes[k]);
    EXPECT_EQ(v[names[k]]["Local"], k + 1);
    EXPECT_EQ(v[names[k]]["AutoSync"], false);  // beyond the older entry
  }
}

// A caller of a longer entry version holds only 25 entries of 1,000 bytes in
// its record: a count above that packs those 25, and the entries cut off
// never pack as blank records over the real ones of their kind.
TEST(RecordStoragePoint, PackCountsOnlyTheEntriesTheRecordHolds) {
  constexpr uint32_t kLonger = 1000;
  for (int32_t count : {24, 25, 26, 32}) {
    SCOPED_TRACE(count);
    std::vector<unsigned char> r(sizeof(tagCFG_RECORDSTORAGEPOINT_INFO), 0);
    std::memcpy(r.data(), &count, 4);
    for (uint32_t k = 0; k < 25; ++k) {
      unsigned char* e = r.data() + 4 + k * kLonger;
      std::memcpy(e, &kLonger, 4);
      const int32_t kind = k == 0 ? 0 : k == 24 ? 4 : 3;
      std::memcpy(e + 4, &kind, 4);
      std::snprintf(reinterpret_cast<char*>(e + 521), 256, "remote%u", k);
    }
    Json::Value v = ParseJson(Pack("RecordStoragePoint", r.data(), static_cast<uint32_t>(r.size())));
    EXPECT_EQ(v["TimingRecord"]["Remote"], "remote0");
    EXPECT_EQ(v["AlarmRecord"]["Remote"], "remote23");
    EXPECT_EQ(v.isMember("CardRecord"), count >= 25);
  }
}

TEST(RecordStoragePoint, FailedParseLeavesTheRecord) {
  auto r = Fresh(0x7E);
  int ret = -1;
  EXPECT_EQ(ParseOne("RecordStoragePoint", "not json", r.get(), &ret), 0);
  EXPECT_EQ(r->nCount, 0x7E7E7E7E);
  EXPECT_EQ(ret, -1);
  EXPECT_EQ(Parse("RecordStoragePoint", "{}", r.get(), sizeof *r - 1, &ret), 0);
  std::string many = "{";
  for (int i = 0; i < 40; ++i) many += std::string(i ? "," : "") + "\"k" + std::to_string(100 + i) + "\":{}";
  ASSERT_EQ(ParseOne("RecordStoragePoint", Reply(many + "}"), r.get()), 1);
  EXPECT_EQ(r->nCount, 32);
  r->nCount = 500;  // clamped by the pack
  EXPECT_NE(Pack("RecordStoragePoint", r.get(), sizeof *r, 1 << 20), "<fail>");
}

TEST(RecordStoragePoint, ListOfCallerChannels) {
  std::vector<tagCFG_RECORDSTORAGEPOINT_INFO> channels(3);
  std::memset(channels.data(), 0, channels.size() * sizeof channels[0]);
  tagCFG_RECORDSTORAGEPOINT_LIST list{sizeof list, 2, 0, channels.data()};
  int ret = -1;
  const char* reply = R"({"params":{"table":[{"ManualRecord":{"Local":1}},{"TimingSnapShot":{"Remote":"r"},
      "EventSnapShot":{}},{"CardRecord":{}}]}})";
  ASSERT_EQ(ParseOne("RecordStoragePoint", reply, &list, &ret), 1);
  EXPECT_EQ(ret, static_cast<int>(sizeof list));
  EXPECT_EQ(list.nRetChannel, 2);
  EXPECT_EQ(list.dwSize, sizeof list);
  EXPECT_EQ(channels[0].stuEntries[0].emStoragePointType, 1);
  EXPECT_EQ(channels[1].nCount, 2);
  EXPECT_EQ(channels[2].nCount, 0);  // beyond the capacity

  channels[0].nCount = 0;
  EXPECT_EQ(ParseJson(Pack("RecordStoragePoint", &list, sizeof list)).size(), 2u);
  Json::Value v = ParseJson(Pack("RecordStoragePoint", &list, sizeof list));
  EXPECT_TRUE(v[0].isNull());
  EXPECT_EQ(v[1]["TimingSnapShot"]["Remote"], "r");

  // No array behind a non-zero capacity: nothing is written through it.
  tagCFG_RECORDSTORAGEPOINT_LIST none{sizeof none, 2, 0, nullptr};
  EXPECT_EQ(ParseOne("RecordStoragePoint", reply, &none), 0);
  EXPECT_EQ(Pack("RecordStoragePoint", &none, sizeof none), "<fail>");
  EXPECT_EQ(ParseOne("RecordStoragePoint", "{\"params\":{\"table\":null}}", &list), 0);

  // A size word that cuts through the pointer: no array, not half an address.
  for (uint32_t word : {12u, 14u, static_cast<uint32_t>(sizeof list) - 1}) {
    tagCFG_RECORDSTORAGEPOINT_LIST cut{word, 2, 0, channels.data()};
    EXPECT_EQ(Pack("RecordStoragePoint", &cut, sizeof cut), "<fail>") << word;
    EXPECT_EQ(ParseOne("RecordStoragePoint", reply, &cut), 0) << word;
  }
}

}  // namespace
