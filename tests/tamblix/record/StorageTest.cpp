// Disk tanks, RAID, storage groups and network stores.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ConverterKit.h"
#include "LogCapture.h"
#include "Utils/HeapBlock.h"
#include "convert/storage/StorageRecords.h"

using namespace tamblixtest;

namespace {


TEST(Storage, HardDiskTankPacksTheShapeItReads) {
  auto r = Filled<tagCFG_HARDDISKTANK_INFO>(0x66);
  int ret = -1;
  const char* reply = R"({"HardDiskTank":[
      {"Name":"T0","HardDiskGroup":[{"HardDisk":{"Chan":3,"Capacity":100,"Status":1,"RaidName":"md0"}},
                                    {"Chan":4,"Type":"SATA","UsedSatus":2,"HotBack":1,"Tank":0,"RemainSpace":9}]},
      {"HardDiskGroup":[{"Capacity":5}]},
      {"Name":"T2"}]})";
  ASSERT_EQ(ParseOne("HardDiskTank", reply, r.get(), &ret), 1);
  EXPECT_EQ(ret, 94276);
  EXPECT_EQ(r->nTankNum, 2);
  EXPECT_EQ(r->stuTanks[0].nHardDiskNum, 2);
  EXPECT_EQ(r->stuTanks[0].stuHardDisks[0].nChannel, 3);  // wrapped and plain disks alike
  EXPECT_EQ(r->stuTanks[0].stuHardDisks[1].nChannel, 4);
  EXPECT_STREQ(r->stuTanks[0].stuHardDisks[1].szType, "SATA");
  EXPECT_EQ(r->stuTanks[1].stuHardDisks[0].nCapacity, 5);
  EXPECT_EQ(r->stuTanks[1].nHardDiskNum, 0);
  EXPECT_STREQ(r->stuTanks[2].szName, "T2");

  // The tank's name survives the pack next to its disks.
  r->nTankNum = 1;
  const std::string text = Pack("HardDiskTank", r.get(), sizeof *r);
  Json::Value v = ParseJson(text);
  EXPECT_EQ(v["HardDiskTank"][0]["Name"], "T0");
  EXPECT_EQ(v["HardDiskTank"][0]["HardDiskGroup"].size(), 2u);
  auto back = Filled<tagCFG_HARDDISKTANK_INFO>();
  ASSERT_EQ(ParseOne("HardDiskTank", text, back.get()), 1);
  EXPECT_EQ(std::memcmp(&back->stuTanks[0], &r->stuTanks[0], sizeof r->stuTanks[0]), 0);
  r->nTankNum = 99;  // clamped to 16
  r->stuTanks[0].nHardDiskNum = 1000;
  EXPECT_NE(Pack("HardDiskTank", r.get(), sizeof *r, 1 << 20), "<fail>");
  EXPECT_EQ(Pack("HardDiskTank", r.get(), sizeof *r - 1), "<fail>");
}

TEST(Storage, RaidGroup) {
  auto r = Filled<tagCFG_RAIDGROUP_INFO>();
  const char* reply = R"({"RaidGroup":[{"Raid":{"Name":"md0","Type":5,"Status":[1,0,2],
      "Member":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20],"Capacity":9}},{"Name":"md1","Status":5}]})";
  ASSERT_EQ(ParseOne("RaidGroup", reply, r.get()), 1);
  EXPECT_EQ(r->nRaidNum, 2);
  const tagCFG_RAIDGROUP_ENTRY& a = r->stuRaids[0];
  EXPECT_EQ(a.byStatusNum, 3);
  EXPECT_EQ(a.byStatus, 1);
  EXPECT_EQ(a.byStatusList[2], 2);
  EXPECT_EQ(a.nMemberNum, 16);
  EXPECT_EQ(r->stuRaids[1].byStatusNum, 1);
  EXPECT_EQ(r->stuRaids[1].byStatusList[0], 0);
  const std::string text = Pack("RaidGroup", r.get(), sizeof *r);
  Json::Value v = ParseJson(text);
  EXPECT_EQ(v["RaidGroup"][0]["Raid"]["Status"], ParseJson("[1,0,2]"));
  auto back = Filled<tagCFG_RAIDGROUP_INFO>();
  ASSERT_EQ(ParseOne("RaidGroup", text, back.get()), 1);
  EXPECT_EQ(std::memcmp(&back->stuRaids[0], &a, sizeof a), 0);
  r->nRaidNum = 0;
  EXPECT_EQ(Pack("RaidGroup", r.get(), sizeof *r), "null\n");
}

TEST(Storage, RaidByNameAndVersion) {
  std::vector<tagCFG_RAID_INFO> recs(2);
  std::memset(recs.data(), 0, 2 * sizeof recs[0]);
  recs[0].dwSize = sizeof recs[0];
  std::string names;
  for (int i = 0; i < 40; ++i) names += std::string(i ? "," : "") + "\"sd" + std::to_string(i) + "\"";
  const std::string table = R"({"md1":{"Level":1},"md0":{"Level":5,"Members":[)" + names + "]}}";
  int ret = -1;
  ASSERT_EQ(Parse("Raid", Reply(table), recs.data(), sizeof recs[0], &ret), 1);
  EXPECT_EQ(ret, 8396);
  EXPECT_STREQ(recs[0].szName, "md0");  // key order
  EXPECT_EQ(recs[0].nMemberNum, 32);
  EXPECT_STREQ(recs[0].szMembers[31], "sd31");

  // Two records of one name write one member; the root is never an array.
  recs[1] = recs[0];
  recs[1].nLevel = 6;
  Json::Value v = ParseJson(Pack("Raid", recs.data(), 2 * sizeof recs[0], 1 << 16));
  EXPECT_EQ(v.size(), 1u);
  EXPECT_EQ(v["md0"]["Level"], 6);
  // An older record (without the member count) packs no "Members".
  recs[0].dwSize = 72;
  v = ParseJson(Pack("Raid", recs.data(), 72));
  EXPECT_FALSE(v["md0"].isMember("Members"));
  EXPECT_EQ(Parse("Raid", Reply("{}"), recs.data(), 71, &ret), 0);
}

// The converted array name takes a block of its own; when it cannot be had
// the pack says so in the log and leaves the caller's text buffer alone.
TEST(Storage, RaidNameBlockRefused) {
  tagCFG_RAID_INFO r{};
  r.dwSize = sizeof r;
  std::strcpy(r.szName, "md7");
  r.nLevel = 5;
  LogCapture log;
  ASSERT_TRUE(log.Open());
  char out[64];
  std::memset(out, 'x', sizeof out);
  {
    tamblix::HeapBlockHook hook;
    hook.FailNth(1);
    EXPECT_EQ(CORVA_PacketData("Raid", &r, sizeof r, out, sizeof out), 0);
    EXPECT_EQ(hook.Failures(), 1);
    EXPECT_EQ(hook.LiveBlocks(), 0);
  }
  EXPECT_EQ(std::string(out, sizeof out), std::string(sizeof out, 'x'));
  const std::string text = log.Text();
  EXPECT_NE(text.find("StorageConfig:1045]Storage_Raid_Packet: malloc pszName failed"), std::string::npos) << text;
  // With the block the same record packs, and the block is given back.
  tamblix::HeapBlockHook hook;
  EXPECT_EQ(ParseJson(Pack("Raid", &r, sizeof r))["md7"]["Level"], 5);
  EXPECT_EQ(hook.LiveBlocks(), 0);
}

TEST(Storage, StorageGroupVersionsAndLimits) {
  std::unique_ptr<tagCFG_STORAGEGROUP_INFO[]> recs(new tagCFG_STORAGEGROUP_INFO[2]());
  recs[0].dwSize = sizeof recs[0];
  for (auto& c : recs[0].stuChannels) c.dwSize = 40;
  std::string channels, subs;
  for (int i = 0; i < 1500; ++i) channels += std::string(i ? "," : "") + R"({"MaxPictures":)" + std::to_string(i) + R"(,"Path":"p"})";
  for (int i = 0; i < 20; ++i) subs += std::string(i ? "," : "") + "\"d" + std::to_string(i) + "\"";
  const std::string table = R"([{"Name":"g","OverWrite":true,"CustomName":"c","Channels":[)" + channels +
                            R"(],"SubDevices":[)" + subs + R"(]},{},{},{},{}])";
  int ret = -1;
  ASSERT_EQ(Parse("StorageGroup", Reply(table), recs.get(), 2 * sizeof recs[0], &ret), 1);
  EXPECT_EQ(ret, 2 * 42780);
  EXPECT_EQ(recs[0].nChannelCount, 1024);
  EXPECT_EQ(recs[0].stuChannels[1023].nMaxPictures, 1023);
  EXPECT_EQ(recs[0].nSubDeviceCount, 16);
  EXPECT_STREQ(recs[0].szCustomName, "c");

  ret = -1;
  ASSERT_EQ(Parse("StorageGroup", Reply("{}"), recs.get(), sizeof recs[0], &ret), 1);
  EXPECT_EQ(ret, 0);

  std::memset(&recs[1], 0, sizeof recs[1]);
  recs[1].dwSize = sizeof recs[1];
  Json::Value v = ParseJson(Pack("StorageGroup", &recs[1], sizeof recs[1]));
  ASSERT_TRUE(v.isArray());
  EXPECT_TRUE(v[0]["SubDevices"].isNull());
  EXPECT_FALSE(v[0].isMember("Channels"));
  const std::string text = Pack("StorageGroup", &recs[0], sizeof recs[0], 1 << 20);
  std::unique_ptr<tagCFG_STORAGEGROUP_INFO> back(new tagCFG_STORAGEGROUP_INFO());
  back->dwSize = sizeof *back;
  for (auto& c : back->stuChannels) c.dwSize = 40;  // the caller sets the nested sizes
  ASSERT_EQ(Parse("StorageGroup", Reply(text), back.get(), sizeof *back, &ret), 1);
  EXPECT_EQ(std::memcmp(back.get(), &recs[0], sizeof *back), 0);

  // A caller's version that ends before the channel array takes the leading fields only.
  tagCFG_STORAGEGROUP_INFO* old = back.get();
  std::memset(old, 0, sizeof *old);
  old->dwSize = 724;
  ASSERT_EQ(Parse("StorageGroup", Reply(text), old, sizeof *old, &ret), 1);
  EXPECT_STREQ(old->szName, "g");
  EXPECT_EQ(old->nChannelCount, 0);
  EXPECT_EQ(old->szCustomName[0], 0);
}

TEST(Storage, RecordToGroupAndDevGroup) {
  tagCFG_RECORDTOGROUP_INFO g[2];
  int ret = -1;
  ASSERT_EQ(Parse("RecordToGroup", Reply(R"([null,{"Channel":1,"Enable":true,"GroupName":"A","Index":3}])"), g,
                  sizeof g, &ret), 1);
  EXPECT_EQ(ret, 44);
  EXPECT_EQ(g[0].nChannel, 0);
  EXPECT_EQ(Pack("RecordToGroup", g, sizeof g[0]), "[{\"Channel\":0,\"Enable\":true,\"GroupName\":\"A\",\"Index\":3}]\n");
  EXPECT_EQ(Parse("RecordToGroup", Reply("[]"), g, sizeof g, &ret), 0);
  EXPECT_EQ(Parse("RecordToGroup", Reply("null"), g, sizeof g, &ret), 0);

  uint8_t m0[8], m1[4];
  tagCFG_STORAGEDEVGROUP_INFO d[2] = {};
  d[0].pbyMembers = m0;
  d[0].nBufSize = sizeof m0;
  d[1].pbyMembers = m1;
  d[1].nBufSize = sizeof m1;
  ASSERT_EQ(Parse("StorageDevGroup", Reply(R"([{"Name":"a","Members":[1,2,3]},{"Members":[1,2,3,4,5,6,7,8,9,10]}])"),
                  d, sizeof d, &ret), 1);
  EXPECT_EQ(ret, static_cast<int>(sizeof d));
  EXPECT_EQ(d[0].nMemberNum, 3);
  EXPECT_EQ(m0[2], 3);
  EXPECT_EQ(m0[3], 255);
  EXPECT_EQ(d[1].nMemberNum, 10);
  EXPECT_EQ(m1[3], 4);
  // A disk in two device groups does not pack; distinct disks do.
  EXPECT_EQ(Pack("StorageDevGroup", d, sizeof d), "<fail>");
  const uint8_t other[4] = {5, 6, 7, 8};
  std::memcpy(m1, other, 4);
  Json::Value v = ParseJson(Pack("StorageDevGroup", d, sizeof d));
  EXPECT_EQ(v[1]["Members"].size(), 4u);  // bounded by the buffer
  d[0].nMemberNum = 0;
  EXPECT_TRUE(ParseJson(Pack("StorageDevGroup", d, sizeof d[0]))[0]["Members"].isNull());
}

TEST(Storage, PoolAndPositionGroups) {
  auto p = Filled<tagCFG_STORAGEPOOLGROUP_INFO>();
  ASSERT_EQ(ParseOne("StoragePoolGroup",
                     R"({"StoragePoolGroup":[{"StoragePool":{"Name":"pool","Member":["a",7,1.5,null,2.0,true,9],"Used":3}}]})",
                     p.get()), 1);
  EXPECT_EQ(p->nCount, 1);
  EXPECT_EQ(p->stuPools[0].nMemberNum, 4);
  // Texts, integers and booleans take their slot; reals (2.0 too) and null leave it empty.
  const char* const kSlots[] = {"a", "7", "", "", "", "1", "9"};
  for (int k = 0; k < 7; ++k) EXPECT_STREQ(p->stuPools[0].szMembers[k], kSlots[k]) << k;
  auto s = Filled<tagCFG_STORAGEPOSITIONGROUP_INFO>();
  ASSERT_EQ(ParseOne("StoragePositionGroup",
                     R"({"StoragePositionGroup":[{"StoragePosition":{"Name":"x","StoragePoolName":"pool","Status":2}}]})",
                     s.get()), 1);
  EXPECT_EQ(s->nCount, 1);
  EXPECT_EQ(s->stuPositions[0].byStatus, 2);
}

TEST(Storage, NasFormatsAndSlots) {
  auto r = Filled<tagCFG_NAS_INFO>(0x33);
  int ret = -1;
  const char* legacy = R"({"NAS":{"En":1,"Address":"nas","ChnTime":[[{"En0":1,"Time0":"08:00:00-12:00:00"}]]}})";
  ASSERT_EQ(ParseOne("NAS", legacy, r.get(), &ret), 1);
  EXPECT_EQ(ret, 116388);
  EXPECT_EQ(r->nVersion, 0);
  EXPECT_EQ(r->stuNasOld.bEnable, 1);
  EXPECT_EQ(r->stuNasOld.nChnTimeCount, 1);
  EXPECT_EQ(r->stuNasOld.stuChnTime[0][0][0].enable, 1);
  EXPECT_EQ(r->stuNasOld.stuChnTime[0][0][0].endHour, 12);

  // A null store keeps its slot, and the pack writes the stores at their slots.
  const char* table = R"([null,{"Enable":1,"Name":"n","Protocol":"nfs","Port":21,"CharacterEncoding":"GB2312",
                           "UpdateTime":"2024-01-02 03:04:05.6","SubDirectory":"s"},
                          {"Enable":1,"Protocol":"NFS","CloudProtocol":"Dropbox","UpdateTime":"2025-06-07 08:09:10"}])";
  ASSERT_EQ(ParseOne("NAS", Reply(table), r.get(), &ret), 1);
  EXPECT_EQ(r->nVersion, 1);
  EXPECT_EQ(r->nNasNum, 3);
  EXPECT_EQ(r->stuNas[1].emProtocol, 0);  // lower case
  EXPECT_EQ(r->stuNas[2].emProtocol, 3);
  EXPECT_EQ(r->stuNas[1].stuUpdateTime[6], 6);
  // A time without milliseconds keeps the six fields it holds.
  const int32_t noMilliseconds[7] = {2025, 6, 7, 8, 9, 10, 0};
  EXPECT_EQ(std::memcmp(r->stuNas[2].stuUpdateTime, noMilliseconds, sizeof noMilliseconds), 0);
  const std::string text = Pack("NAS", r.get(), sizeof *r);
  Json::Value v = ParseJson(text);
  ASSERT_EQ(v.size(), 3u);
  EXPECT_TRUE(v[0].isNull());
  EXPECT_EQ(v[1]["Protocol"], "FTP");
  EXPECT_FALSE(v[1].isMember("CloudProtocol"));
  EXPECT_EQ(v[2]["CloudProtocol"], "Dropbox");
  auto back = Filled<tagCFG_NAS_INFO>();
  ASSERT_EQ(ParseOne("NAS", Reply(text), back.get()), 1);
  EXPECT_EQ(std::memcmp(back.get(), r.get(), sizeof *r), 0);

  r->nNasNum = 0;
  EXPECT_EQ(Pack("NAS", r.get(), sizeof *r), "null\n");
  r->nNasNum = 1000;  // clamped
  EXPECT_EQ(ParseJson(Pack("NAS", r.get(), sizeof *r)).size(), 16u);
  EXPECT_EQ(ParseOne("NAS", Reply("[]", "false"), r.get()), 0);
  EXPECT_EQ(r->nVersion, 1);
}

// Every member of the older store and of two current stores its own: each
// lands in its field, and the current stores come back from the pack as read.
TEST(Storage, NasMembersKeepTheirOwnPlaces) {
  auto r = Filled<tagCFG_NAS_INFO>();
  ASSERT_EQ(ParseOne("NAS", R"({"NAS":{"En":1,"Version":2,"Protocol":3,"Port":21,"FileLen":4,"Interval":5,
      "Address":"old.example","UserName":"old-user","Password":"old-pass","Directory":"/old",
      "ChnTime":[[{"En0":6,"Time0":"01:02:03-04:05:06","En1":7,"Time1":"07:08:09-10:11:12"}]]}})",
                     r.get()),
            1);
  const tagCFG_NAS_LEGACY_INFO& old = r->stuNasOld;
  EXPECT_EQ(old.bEnable, 1);
  EXPECT_EQ(old.nVersion, 2);
  EXPECT_EQ(old.nProtocol, 3);
  EXPECT_EQ(old.nPort, 21);
  EXPECT_EQ(old.nFileLen, 4);
  EXPECT_EQ(old.nInterval, 5);
  EXPECT_STREQ(old.szAddress, "old.example");
  EXPECT_STREQ(old.szUserName, "old-user");
  EXPECT_STREQ(old.szPassword, "old-pass");
  EXPECT_STREQ(old.szDirectory, "/old");
  EXPECT_EQ(old.nChnTimeCount, 2);
  const TimeSectionRecord& first = old.stuChnTime[0][0][0];
  const TimeSectionRecord& second = old.stuChnTime[0][0][1];
  EXPECT_EQ((std::vector<int>{6, 1, 2, 3, 4, 5, 6}), (std::vector<int>{first.enable, first.beginHour, first.beginMinute,
                                                                         first.beginSecond, first.endHour, first.endMinute,
                                                                         first.endSecond}));
  EXPECT_EQ((std::vector<int>{7, 7, 8, 9, 10, 11, 12}),
            (std::vector<int>{second.enable, second.beginHour, second.beginMinute, second.beginSecond, second.endHour,
                              second.endMinute, second.endSecond}));

  const Json::Value stores = ParseJson(R"([
      {"Enable":true,"Name":"nas-a","Protocol":"SMB","Address":"a.example","UserName":"user-a","Password":"pass-a",
       "Directory":"/a","SubDirectory":"sub-a","Port":445,"TimeOut":30,"StreamID":1,"CharacterEncoding":"GB2312",
       "UpdateTime":"2024-01-02 03:04:05.6","CloudProtocol":"GoogleDrive"},
      {"Enable":false,"Name":"nas-b","Protocol":"ISCSI","Address":"b.example","UserName":"user-b","Password":"pass-b",
       "Directory":"/b","SubDirectory":"sub-b","Port":3260,"TimeOut":40,"StreamID":2,"CharacterEncoding":"UTF-8",
       "UpdateTime":"2025-06-07 08:09:10.11","CloudProtocol":"BaiduCloud"}])");
  r = Filled<tagCFG_NAS_INFO>();
  ASSERT_EQ(ParseOne("NAS", Reply(JsonWriteText(stores)), r.get()), 1);
  EXPECT_EQ(ParseJson(Pack("NAS", r.get(), sizeof *r)), stores);
}

TEST(Storage, MetaDataServer) {
  tagCFG_METADATASERVER_INFO r{};
  r.dwSize = 268;
  int ret = -1;
  const char* table = R"({"Enable":true,"Address":"meta","Port":9000,"UserName":"u","Password":"p","DeviceID":"dev"})";
  ASSERT_EQ(ParseOne("MetaDataServer", Reply(table), &r, &ret), 1);
  EXPECT_EQ(r.dwSize, 268u);
  EXPECT_EQ(r.nPort, 9000);
  EXPECT_EQ(r.szUserName[0], 0);  // beyond the caller's version
  EXPECT_EQ(ParseOne("MetaDataServer", Reply("null"), &r), 0);
  r.dwSize = 428;
  ASSERT_EQ(ParseOne("MetaDataServer", Reply(table), &r), 1);
  tagCFG_METADATASERVER_INFO back{};
  back.dwSize = 428;
  ASSERT_EQ(ParseOne("MetaDataServer", Reply(PackOne("MetaDataServer", r)), &back), 1);
  EXPECT_EQ(std::memcmp(&back, &r, sizeof r), 0);
  EXPECT_EQ(ParseJson(PackOne("MetaDataServer", r)), ParseJson(table));

  // A record of size 0 is packed as the cleared record; one that claims more
  // than the input holds is refused.
  r.dwSize = 0;
  EXPECT_EQ(ParseJson(PackOne("MetaDataServer", r)),
            ParseJson(R"({"Enable":false,"Address":"","Port":0,"UserName":"","Password":"","DeviceID":""})"));
  r.dwSize = 8;  // "Enable" only
  EXPECT_EQ(ParseJson(PackOne("MetaDataServer", r))["Enable"], true);
  r.dwSize = 428;
  EXPECT_EQ(Pack("MetaDataServer", &r, 427), "<fail>");
  EXPECT_EQ(Pack("MetaDataServer", &r, 3), "<fail>");
}

}  // namespace
