// "Multicast" (large parse record, caller arrays on the pack) and the
// configuration manager's request behind its parse.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ConverterKit.h"
#include "convert/network/MulticastRecords.h"
#include "protocol/ReqConfig.h"

using namespace tamblixtest;

namespace {

std::unique_ptr<tagCFG_MULTICAST_INFO> NewRecord() {
  std::unique_ptr<tagCFG_MULTICAST_INFO> r(new tagCFG_MULTICAST_INFO());
  r->dwSize = sizeof *r;
  for (auto& l : r->stuLists) l.dwSize = sizeof l;
  return r;
}

TEST(Multicast, ParseResultAndLimits) {
  auto r = NewRecord();
  int ret = -1;
  std::string ts;
  for (int i = 0; i < 300; ++i) ts += std::string(i ? "," : "") + R"({"Port":)" + std::to_string(i) + "}";
  const std::string table = R"({"TS":[)" + ts + R"(],"RTP":[{"Enable":true,"MulticastAddr":"239.1.1.1","Port":5000,
      "LocalAddr":"10.0.0.2","Channel":3,"StreamType":"extra2"}],"QXII":{"x":1}})";
  // "result" false still fills; without "result" nothing is filled.
  ASSERT_EQ(Parse("Multicast", "{\"params\":{\"table\":" + table + "}}", r.get(), sizeof *r, &ret), 1);
  EXPECT_EQ(r->stuLists[0].nCount, 0);
  ASSERT_EQ(Parse("Multicast", Reply(table, "false"), r.get(), sizeof *r, &ret), 1);
  EXPECT_EQ(ret, 548900);
  EXPECT_EQ(r->stuLists[0].nCount, 256);
  EXPECT_EQ(r->stuLists[0].stuEntries[255].nPort, 255);
  const auto& e = r->stuLists[1].stuEntries[0];
  EXPECT_EQ(e.emStreamType, 2);
  EXPECT_STREQ(e.szLocalAddr, "10.0.0.2");
  EXPECT_EQ(e.nChannel, 3);
  EXPECT_EQ(r->stuLists[2].nCount, 0);  // not an array

  // An older caller list keeps what it had; a text that is not JSON fails.
  r->stuLists[1].dwSize = 0;
  r->stuLists[1].nCount = 77;
  ASSERT_EQ(Parse("Multicast", Reply(table), r.get(), sizeof *r, &ret), 1);
  EXPECT_EQ(r->stuLists[1].nCount, 77);
  EXPECT_EQ(Parse("Multicast", "no", r.get(), sizeof *r, &ret), 0);
  EXPECT_EQ(r->stuLists[0].nCount, 0);
  EXPECT_EQ(Parse("Multicast", Reply(table), r.get(), sizeof *r - 1, &ret), 0);
}

TEST(Multicast, PackFromCallerArraysAndBack) {
  std::vector<tagCFG_MULTICAST_ENTRY_INFO> ts(2), rtp(1);
  for (auto& e : ts) e = Sized<tagCFG_MULTICAST_ENTRY_INFO>();
  rtp[0] = Sized<tagCFG_MULTICAST_ENTRY_INFO>();
  ts[0].bEnable = 1;
  ts[0].nPort = 4000;
  std::strcpy(ts[0].szMulticastAddr, "239.0.0.1");
  ts[1].emStreamType = 4;
  rtp[0].emStreamType = 9;
  tagCFG_MULTICAST_PACK_INFO p{sizeof p, {{ts.data(), 2}, {rtp.data(), 1}, {nullptr, 2}, {nullptr, 0}}};
  const std::string text = PackOne("Multicast", p);
  Json::Value v = ParseJson(text);
  EXPECT_EQ(v["TS"].size(), 2u);
  EXPECT_EQ(v["TS"][1]["StreamType"], "Snapshot");
  EXPECT_EQ(v["RTP"][0]["StreamType"], "Main");
  EXPECT_FALSE(v.isMember("QXII"));  // no array behind the count

  auto r = NewRecord();
  ASSERT_EQ(Parse("Multicast", Reply(text), r.get(), sizeof *r, nullptr), 1);
  // Everything but the caller's own entry size, which the parse leaves.
  EXPECT_EQ(r->stuLists[0].stuEntries[0].dwSize, 0u);
  EXPECT_EQ(std::memcmp(reinterpret_cast<char*>(&r->stuLists[0].stuEntries[0]) + 4,
                        reinterpret_cast<char*>(&ts[0]) + 4, sizeof ts[0] - 4), 0);

  // A shorter version of the pack record holds only its first lists.
  p.dwSize = static_cast<uint32_t>(offsetof(tagCFG_MULTICAST_PACK_INFO, stuLists) + sizeof p.stuLists[0]);
  v = ParseJson(PackOne("Multicast", p));
  EXPECT_TRUE(v.isMember("TS"));
  EXPECT_FALSE(v.isMember("RTP"));
}

// All four lists with entries, each list with a count of its own and every
// member of every entry its own (the switch on in some entries and off in
// others): packed under the list's own name and read back into the same list.
TEST(Multicast, EveryListAndEntryMemberKeepsItsOwnPlace) {
  const char* const names[] = {"TS", "RTP", "QXII", "RTPAudio"};
  const char* const streams[] = {"Main", "Extra1", "Extra2", "Extra3", "Snapshot", "Object"};
  std::vector<tagCFG_MULTICAST_ENTRY_INFO> entries[4];
  tagCFG_MULTICAST_PACK_INFO p{sizeof p, {}};
  int n = 0;
  for (int g = 0; g < 4; ++g) {
    entries[g].resize(g + 1);
    for (int i = 0; i <= g; ++i, ++n) {
      tagCFG_MULTICAST_ENTRY_INFO& e = entries[g][i];
      e = Sized<tagCFG_MULTICAST_ENTRY_INFO>();
      e.bEnable = n % 2;
      std::snprintf(e.szMulticastAddr, sizeof e.szMulticastAddr, "239.2.%d.%d", g, i + 1);
      std::snprintf(e.szLocalAddr, sizeof e.szLocalAddr, "127.0.%d.%d", g, i + 11);
      e.nPort = 6000 + 10 * g + i;
      e.nChannel = 20 + n;
      e.emStreamType = n % 6;
    }
    p.stuLists[g] = {entries[g].data(), g + 1};
  }
  const std::string text = PackOne("Multicast", p);
  const Json::Value v = ParseJson(text);
  for (int g = 0; g < 4; ++g) {
    ASSERT_EQ(v[names[g]].size(), static_cast<unsigned>(g + 1)) << names[g];
    for (int i = 0; i <= g; ++i) {
      const tagCFG_MULTICAST_ENTRY_INFO& e = entries[g][i];
      const Json::Value& j = v[names[g]][i];
      SCOPED_TRACE(std::string(names[g]) + " " + std::to_string(i));
      EXPECT_EQ(j["Enable"].asBool(), e.bEnable == 1);
      EXPECT_EQ(j["MulticastAddr"].asString(), e.szMulticastAddr);
      EXPECT_EQ(j["LocalAddr"].asString(), e.szLocalAddr);
      EXPECT_EQ(j["Port"].asInt(), e.nPort);
      EXPECT_EQ(j["Channel"].asInt(), e.nChannel);
      EXPECT_EQ(j["StreamType"].asString(), streams[e.emStreamType]);
    }
  }
  auto r = NewRecord();
  ASSERT_EQ(Parse("Multicast", Reply(text), r.get(), sizeof *r, nullptr), 1);
  for (int g = 0; g < 4; ++g) {
    ASSERT_EQ(r->stuLists[g].nCount, g + 1) << names[g];
    for (int i = 0; i <= g; ++i)
      EXPECT_EQ(std::memcmp(reinterpret_cast<char*>(&r->stuLists[g].stuEntries[i]) + 4,
                            reinterpret_cast<char*>(&entries[g][i]) + 4, sizeof entries[g][i] - 4),
                0)
          << names[g] << " " << i;
  }
}

// Entries of a newer, wider version lie at the stride of their own size; the
// fields this version knows are read from each of them.
TEST(Multicast, PackStepsByTheCallersEntrySize) {
  constexpr size_t kWide = 600;
  std::vector<unsigned char> wide(3 * kWide, 0xEE);  // bytes past the known fields are noise
  for (size_t i = 0; i < 3; ++i) {
    tagCFG_MULTICAST_ENTRY_INFO e = Sized<tagCFG_MULTICAST_ENTRY_INFO>(kWide);
    e.bEnable = i != 1;
    e.nPort = 5000 + static_cast<int32_t>(i);
    e.nChannel = 7 - static_cast<int32_t>(i);
    e.emStreamType = static_cast<int32_t>(i) + 1;
    std::snprintf(e.szMulticastAddr, sizeof e.szMulticastAddr, "239.1.1.%zu", i + 1);
    std::memcpy(wide.data() + i * kWide, &e, sizeof e);
  }
  tagCFG_MULTICAST_PACK_INFO p{sizeof p, {{reinterpret_cast<tagCFG_MULTICAST_ENTRY_INFO*>(wide.data()), 3}}};
  Json::Value ts = ParseJson(PackOne("Multicast", p))["TS"];
  ASSERT_EQ(ts.size(), 3u);
  const char* const streams[] = {"Extra1", "Extra2", "Extra3"};
  for (unsigned i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(ts[i]["Port"].asInt(), 5000 + static_cast<int>(i));
    EXPECT_EQ(ts[i]["Channel"].asInt(), 7 - static_cast<int>(i));
    EXPECT_EQ(ts[i]["Enable"].asBool(), i != 1);
    EXPECT_EQ(ts[i]["StreamType"].asString(), streams[i]);
    EXPECT_EQ(ts[i]["MulticastAddr"].asString(), "239.1.1." + std::to_string(i + 1));
  }
}

TEST(ReqConfig, KindsOfReply) {
  CReqConfig del;
  // The base's four integers start at -1; the reply sets status and result.
  EXPECT_EQ(del.reserved1, -1);
  EXPECT_EQ(del.GetStatus(), -1);
  EXPECT_EQ(del.result, -1);
  EXPECT_EQ(del.reserved2, -1);
  EXPECT_EQ(del.requestId, 0u);
  EXPECT_EQ(del.Deserialize(R"({"params":{}})", 0), 1);
  EXPECT_EQ(del.result, -1);  // no "result", nothing read
  ReqConfigDeleteResult d{"Encode", 0};
  del.kind = REQ_CONFIG_DELETE;
  del.resultRecord = &d;
  int len = 0;
  const std::string request = del.Serialize(&len);
  EXPECT_EQ(ParseJson(request)["method"], "configManager.deleteConfig");
  EXPECT_EQ(ParseJson(request)["params"]["name"], "Encode");
  EXPECT_EQ(del.Deserialize(R"({"result":false,"params":{"options":["needreboot","ValidateFailed","x"]}})", 0), 1);
  EXPECT_EQ(del.result, 0);
  EXPECT_EQ(del.GetStatus(), 0);
  EXPECT_EQ(del.reserved1, -1);
  EXPECT_EQ(d.options, 18);
  EXPECT_EQ(del.Deserialize("{", 1), 0);

  char a[5] = {'z', 'z', 'z', 'z', 'z'}, b[16];
  std::memset(b, 'z', sizeof b);
  ReqConfigNameBuffer names[3] = {{0, a, 4}, {0, b, sizeof b}, {0, nullptr, 9}};
  ReqConfigMemberNamesResult m{"Encode", 3, 0, names};
  CReqConfig list;
  list.kind = REQ_CONFIG_MEMBER_NAMES;
  list.resultRecord = &m;
  ASSERT_EQ(list.Deserialize(R"({"result":true,"params":{"names":["MainFormat","Extra","Third","Fourth"]}})", 0), 1);
  EXPECT_EQ(list.result, 1);
  EXPECT_EQ(m.count, 3);
  // As many characters as the buffer holds, its size saying how many.
  EXPECT_EQ(std::string(a, 5), std::string("Main") + 'z');
  EXPECT_EQ(names[0].bufferSize, 4);
  EXPECT_STREQ(b, "Extra");  // the name and its terminator
  EXPECT_EQ(b[6], 'z');
  EXPECT_EQ(names[1].bufferSize, 6);
  EXPECT_EQ(names[1].size, 12);
  EXPECT_EQ(names[2].bufferSize, 6);  // no buffer: only its size
  EXPECT_EQ(names[2].size, 12);
}

}  // namespace
