// Video walls: the shared selector and lookups, instance, power and lock
// requests, and the wall manager's requests.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "CatalogueKit.h"
#include "JsonHelpers.h"
#include "protocol/catalogue/MonitorWall.h"

using namespace catalogue;

namespace {

const ReqPublicParam kNoObject{7, 3, 0};
const ReqPublicParam kObject{7, 3, 5};

std::string Envelope(const char* method, const std::string& params, bool object = false) {
  return std::string("{\"id\":3,\"method\":\"") + method + "\"," + (object ? "\"object\":5," : "") +
         "\"params\":" + params + ",\"session\":7}\n";
}

TEST(WallConventions, Lookups) {
  int32_t state = 9;
  ParseTourState(Json::Value(), &state);
  EXPECT_EQ(state, 9);
  ParseTourState(Json::Value("TOUR"), &state);
  EXPECT_EQ(state, 1);
  ParseTourState(Json::Value("Normal"), &state);
  EXPECT_EQ(state, 2);
  ParseTourState(Json::Value("x"), &state);
  EXPECT_EQ(state, 0);
  EXPECT_EQ(TourActionIndex("stop"), 2);
  EXPECT_EQ(TourActionIndex(nullptr), 0);
  EXPECT_EQ(TextAlignIndex("Right"), 2);
  EXPECT_EQ(TextAlignIndex("right"), 0);
  EXPECT_EQ(TitleContentIndex("Time"), 2);
  EXPECT_EQ(RollDirectionIndex("B2T"), 3);
  EXPECT_EQ(SignalTypeIndex("MENU"), 4);
  EXPECT_EQ(DisplayModeIndex("Saving"), 2);
  EXPECT_STREQ(SignalTypeName(3), "DVI");
  EXPECT_STREQ(SignalTypeName(5), "Video");
  EXPECT_STREQ(SignalTypeName(-1), "Video");
  EXPECT_EQ(BitIndexOf(0x80000000u), 31);
  EXPECT_EQ(BitIndexOf(1), 0);
  EXPECT_EQ(BitIndexOf(6), -1);
  EXPECT_EQ(BitIndexOf(0), -1);

  static UrlPair pairs[2] = {};
  std::strcpy(pairs[0].oldUrl, "rtsp://a");
  std::strcpy(pairs[0].newUrl, "rtsp://b\xB4\xF3");
  UrlPairList list{0, 2, pairs};
  Json::Value v;
  EXPECT_TRUE(PackUrlPairs(v, &list));
  EXPECT_EQ(Text(v), "{\"Urls\":[{\"NewUrl\":\"rtsp://b\xE5\xA4\xA7\",\"OldUrl\":\"rtsp://a\"},{\"NewUrl\":\"\",\"OldUrl\":\"\"}]}");
  list.count = 0;
  EXPECT_FALSE(PackUrlPairs(v, &list));
}

TEST(WallInstancesAndPower, RequestTexts) {
  RunTexts({
      {"instance, default channel", Make<CReqMonitorWallIntance>([](auto& r) { r.SetHeader(&kObject); }),
       Envelope("monitorWall.factory.instance", "{\"channel\":4294967295}", true)},
      {"destroy", Make<CReqMonitorWallDestroy>([](auto& r) { r.SetRequestInfo(&kObject); }),
       Envelope("monitorWall.destroy", "null", true)},
      {"power on by object", Make<CReqMonitorWallPowerOn>([](auto& r) { r.SetRequestInfo(&kObject, "A", 2, 3); }),
       Envelope("monitorWall.powerOn", "{\"compositeID\":\"A\",\"output\":2}", true)},
      {"power on from an older record: the output stays", Make<CReqMonitorWallPowerOn>([](auto& r) {
         const WallPowerIn in{static_cast<uint32_t>(offsetof(WallPowerIn, output)), 3, "B", 7};
         r.SetRequestInfo(&kNoObject, &in);
       }),
       Envelope("monitorWall.powerOn", "{\"channel\":3,\"compositeID\":\"B\",\"output\":-1}")},
      {"power off after construction", Make<CReqMonitorWallPowerOff>(),
       "{\"id\":0,\"method\":\"monitorWall.powerOff\",\"params\":{\"channel\":0,\"compositeID\":\"\",\"output\":-1},"
       "\"session\":0}\n"},
      {"lock status", Make<CReqMonitorWallGetLockStatus>([](auto& r) { r.SetRequestInfo(&kNoObject, -1); }),
       Envelope("monitorWall.getLockStatus", "{\"channel\":-1}")},
      {"lock status by object", Make<CReqMonitorWallGetLockStatus>([](auto& r) { r.SetRequestInfo(&kObject, 3); }),
       Envelope("monitorWall.getLockStatus", "null", true)},
      {"lock 2 locks", Make<CReqMonitorWallLock>([](auto& r) {
         WallLockIn in{16, 3, 2, 0};
         r.SetRequestInfo(&kNoObject, &in);
       }),
       Envelope("monitorWall.lock", "{\"channel\":3,\"lock\":true}")},
  });
  auto schedule = std::make_unique<CReqMonitorWallSetPowerSchedule>();
  WallPowerScheduleIn in{};
  in.dwSize = sizeof in;
  in.channel = 1;
  in.schedule[7][5] = TimeSectionRecord{1, 8, 0, 0, 18, 30, 0};
  schedule->SetRequestInfo(&kNoObject, &in);
  const Json::Value p = J(Owned(*schedule))["params"];
  EXPECT_EQ(p["compositeID"].asString(), "");
  EXPECT_EQ(p["channel"].asInt(), 1);
  ASSERT_EQ(p["powerSchedule"].size(), 8u);
  ASSERT_EQ(p["powerSchedule"][7].size(), 6u);
  EXPECT_EQ(p["powerSchedule"][7][5].asString(), "1 08:00:00-18:30:00");
}

TEST(WallInstancesAndPower, Replies) {
  RunReplies({
      {"instance", Make<CReqMonitorWallIntance>(), R"({"result":8})", 0,
       Check<CReqMonitorWallIntance>([](auto& r) { EXPECT_EQ(r.object, 8u); })},
      {"instance 0", Make<CReqMonitorWallIntance>(), R"({"result":0})", kData, nullptr},
      {"power on", Make<CReqMonitorWallPowerOn>(), R"({"result":true})", 0, nullptr},
      {"power off refused", Make<CReqMonitorWallPowerOff>(), kRefusedReply, kRefused, nullptr},
      {"power off not JSON", Make<CReqMonitorWallPowerOff>(), kNotJson, kData, nullptr},
      {"unlocked", Make<CReqMonitorWallGetLockStatus>([](auto& r) { r.out.locked = 1; }),
       R"({"result":true,"params":{"lock":false}})", 0,
       Check<CReqMonitorWallGetLockStatus>([](auto& r) { EXPECT_EQ(r.GetOutParam()->locked, 0); })},
      {"locked", Make<CReqMonitorWallGetLockStatus>(), R"({"result":true,"params":{"lock":true}})", 0,
       Check<CReqMonitorWallGetLockStatus>([](auto& r) { EXPECT_EQ(r.out.locked, 1); })},
      {"lock status without params", Make<CReqMonitorWallGetLockStatus>([](auto& r) { r.out.locked = 1; }),
       R"({"result":true})", kData, Check<CReqMonitorWallGetLockStatus>([](auto& r) { EXPECT_EQ(r.out.locked, 1); })},
      {"lock refused", Make<CReqMonitorWallLock>(), kRefusedReply, kRefused, nullptr},
      {"schedule", Make<CReqMonitorWallSetPowerSchedule>(), R"({"result":true})", 0, nullptr},
  });
}

TEST(WallManagers, RequestTexts) {
  auto getEnable = [](int32_t count) {
    return Make<CReqMonitorWallManagerGetEnable>([count](auto& r) {
      WallGetEnableIn in{};
      in.dwSize = sizeof in;
      in.nameCount = count;
      for (int i = 0; i < 32; ++i) std::snprintf(in.names[i], sizeof in.names[i], "W%d", i);
      r.SetRequestInfo(&kNoObject, &in);
    });
  };
  RunTexts({
      {"instance", Make<CReqMonitorWallManagerInstance>([](auto& r) { r.SetRequestInfo(&kNoObject); }),
       Envelope("monitorWallManager.factory.instance", "null")},
      {"destroy", Make<CReqMonitorWallManagerDestroy>([](auto& r) { r.SetRequestInfo(&kObject); }),
       Envelope("monitorWallManager.destroy", "null", true)},
      {"enable of every wall", getEnable(-1), Envelope("monitorWallManager.getEnable", "{\"names\":null}")},
      {"enable of no wall", getEnable(0), "<null>"},
      {"enable of two walls", getEnable(2), Envelope("monitorWallManager.getEnable", "{\"names\":[\"W0\",\"W1\"]}")},
      {"set enable of none", Make<CReqMonitorWallManagerSetEnable>(), "<null>"},
      {"set enable", Make<CReqMonitorWallManagerSetEnable>([](auto& r) {
         WallSetEnableIn in{};
         in.count = 2;
         in.entries[0] = WallEnableEntry{136, 3, "A"};
         in.entries[1] = WallEnableEntry{136, 0, "B\xB4\xF3"};
         r.SetRequestInfo(&kNoObject, &in);
       }),
       Envelope("monitorWallManager.setEnable", "{\"enable\":[true,false],\"names\":[\"A\",\"B\xE5\xA4\xA7\"]}")},
      {"composite caps", Make<CReqMonitorWallManagerGetCompositeCaps>([](auto& r) {
         WallCompositeCapsIn in{};
         in.channelCount = 4;
         for (int i = 0; i < 4; ++i) in.channels[i] = i + 1;
         in.layoutRows = in.layoutColumns = 2;
         r.SetRequestInfo(&kNoObject, &in);
       }),
       Envelope("monitorWallManager.getCompositeCaps", "{\"channels\":[1,2,3,4],\"layout\":\"2x2\"}")},
      {"composite caps without a layout", Make<CReqMonitorWallManagerGetCompositeCaps>([](auto& r) {
         WallCompositeCapsIn in{};
         in.channelCount = 4;
         in.layoutRows = 2;
         r.SetRequestInfo(&kNoObject, &in);
       }),
       "<null>"},
      {"caps", Make<CReqMonitorWallManagerGetCaps>(), "{\"id\":0,\"method\":\"monitorWallManager.getCaps\",\"params\":null,\"session\":0}\n"},
      {"name check", Make<CReqMonitorWallIsNameExist>([](auto& r) { r.SetRequestInfo(&kNoObject, "Hall"); }),
       Envelope("monitorWallManager.isNameExist", "{\"name\":\"Hall\"}")},
      {"name check without a name", Make<CReqMonitorWallIsNameExist>([](auto& r) { r.SetRequestInfo(&kNoObject, nullptr); }),
       "<null>"},
      {"rename by object", Make<CReqMonitorWallReName>([](auto& r) { r.SetRequestInfo(&kObject, "W", 2); }),
       Envelope("monitorWallManager.rename", "{\"channel\":2,\"newName\":\"W\"}", true)},
      {"rename to nothing", Make<CReqMonitorWallReName>([](auto& r) { r.SetRequestInfo(&kObject, "", 2); }), "<null>"},
  });
  CReqMonitorWallManagerGetEnable forty;
  WallGetEnableIn in{};
  in.nameCount = 40;
  forty.SetRequestInfo(&kNoObject, &in);
  EXPECT_EQ(J(Owned(forty))["params"]["names"].size(), 32u);
  CReqMonitorWallManagerSetEnable many;
  WallSetEnableIn all{};
  all.count = 40;
  many.SetRequestInfo(&kNoObject, &all);
  EXPECT_EQ(many.entries.size(), 32u);
}

TEST(WallManagers, Replies) {
  std::string seventy = "[";
  for (int i = 0; i < 70; ++i) seventy += std::string(i ? "," : "") + "\"Split4\"";
  seventy += "]";
  RunReplies({
      {"instance", Make<CReqMonitorWallManagerInstance>(), R"({"result":4})", 0,
       Check<CReqMonitorWallManagerInstance>([](auto& r) { EXPECT_EQ(r.object, 4u); })},
      {"destroy not JSON", Make<CReqMonitorWallManagerDestroy>(), kNotJson, kData, nullptr},
      {"enable", Make<CReqMonitorWallManagerGetEnable>(), R"({"result":true,"params":{"names":["A","B"],"enable":[1,0]}})",
       0, Check<CReqMonitorWallManagerGetEnable>([](auto& r) {
         EXPECT_EQ(r.out.dwSize, 4360u);
         ASSERT_EQ(r.out.count, 2);
         EXPECT_EQ(r.out.entries[0].enable, 1);
         EXPECT_EQ(r.out.entries[1].dwSize, 136u);
         EXPECT_STREQ(r.out.entries[1].name, "B");
       })},
      {"enable of unequal arrays", Make<CReqMonitorWallManagerGetEnable>(),
       R"({"result":true,"params":{"names":["A","B"],"enable":[1]}})", 0,
       Check<CReqMonitorWallManagerGetEnable>([](auto& r) { EXPECT_EQ(r.out.count, 0); })},
      {"enable refused", Make<CReqMonitorWallManagerGetEnable>([](auto& r) { r.out.count = 3; }), kRefusedReply,
       kRefused, Check<CReqMonitorWallManagerGetEnable>([](auto& r) { EXPECT_EQ(r.out.count, 3); })},
      {"composite caps", Make<CReqMonitorWallManagerGetCompositeCaps>(),
       R"({"result":true,"params":{"caps":{"MaxFreeWindow":16,"Modes":)" + seventy + "}}}", 0,
       Check<CReqMonitorWallManagerGetCompositeCaps>([](auto& r) {
         EXPECT_EQ(r.out.modeCount, 64);
         EXPECT_EQ(r.out.modes[63], 4);
         EXPECT_EQ(r.out.maxFreeWindows, 16);
       })},
      {"composite caps without caps", Make<CReqMonitorWallManagerGetCompositeCaps>([](auto& r) { r.out.modeCount = 2; }),
       R"({"result":true})", 0, Check<CReqMonitorWallManagerGetCompositeCaps>([](auto& r) {
         EXPECT_EQ(r.out.dwSize, 268u);
         EXPECT_EQ(r.out.modeCount, 0);
       })},
      {"caps", Make<CReqMonitorWallManagerGetCaps>(),
       R"({"result":true,"params":{"caps":{"MonitorWallCount":3,"SupportPostil":true,"SupportCrossDevice":"x"}}})", 0,
       Check<CReqMonitorWallManagerGetCaps>([](auto& r) {
         EXPECT_EQ(r.caps.wallCount, 3);
         EXPECT_EQ(r.caps.supportPostil, 1);
         EXPECT_EQ(r.caps.supportCrossDevice, 0);
       })},
      {"caps empty", Make<CReqMonitorWallManagerGetCaps>(), R"({"result":true,"params":{}})", 0,
       Check<CReqMonitorWallManagerGetCaps>([](auto& r) {
         EXPECT_EQ(r.caps.dwSize, 20u);
         EXPECT_EQ(r.caps.wallCount, 0);
       })},
      {"caps refused", Make<CReqMonitorWallManagerGetCaps>(), kRefusedReply, kRefused, nullptr},
      {"name exists", Make<CReqMonitorWallIsNameExist>(), R"({"result":true,"params":{"exist":true}})", 0,
       Check<CReqMonitorWallIsNameExist>([](auto& r) { EXPECT_EQ(r.exists, 1); })},
      {"name check refused", Make<CReqMonitorWallIsNameExist>(), R"({"result":false,"params":{"exist":true}})", kData,
       Check<CReqMonitorWallIsNameExist>([](auto& r) { EXPECT_EQ(r.exists, 0); })},
      {"rename", Make<CReqMonitorWallReName>(), R"({"result":true})", 0, nullptr},
      {"set enable", Make<CReqMonitorWallManagerSetEnable>(), R"({"result":false})", kData, nullptr},
  });
}

TEST(WallSchedules, RequestsAndReplies) {
  auto set = std::make_unique<CollectionScheduleSetIn>();
  std::memset(set.get(), 0, sizeof *set);
  set->count = 70;
  std::strcpy(set->entries[0].name, "day");
  set->entries[0].schedule[0][0] = TimeSectionRecord{1, 8, 0, 0, 12, 0, 0};
  std::strcpy(set->entries[1].name, "night");
  CReqMonitorWallCollectionSetSchedule setRequest;
  setRequest.SetRequestInfo(&kObject, set.get());
  EXPECT_EQ(setRequest.entries.size(), 64u);
  set->count = 2;
  setRequest.SetRequestInfo(&kObject, set.get());
  const Json::Value p = J(Owned(setRequest))["params"];
  EXPECT_EQ(p["object"].asUInt(), 5u);
  EXPECT_FALSE(p.isMember("channel"));
  EXPECT_EQ(p["info"]["day"]["schedule"][0][0].asString(), "1 08:00:00-12:00:00");
  EXPECT_EQ(p["info"]["night"]["schedule"].size(), 8u);
  CReqMonitorWallCollectionSetSchedule empty;
  EXPECT_EQ(Params(empty), "{\"channel\":0}");

  auto in = std::make_unique<CollectionScheduleGetIn>();
  std::memset(in.get(), 0, sizeof *in);
  in->count = 3;
  std::strcpy(in->names[0], "a");
  std::strcpy(in->names[1], "b\xB4\xF3");
  in->all = 1;
  CReqMonitorWallCollectionGetSchedule get;
  get.SetRequestInfo(&kNoObject, in.get());
  EXPECT_EQ(Params(get), "{\"channel\":0,\"name\":[\"All\"]}");
  in->all = 0;
  in->count = 2;
  get.SetRequestInfo(&kNoObject, in.get());
  EXPECT_EQ(Params(get), "{\"channel\":0,\"name\":[\"a\",\"b\xE5\xA4\xA7\"]}");

  RunReplies({
      {"schedules in name order", Make<CReqMonitorWallCollectionGetSchedule>(),
       R"({"result":true,"params":{"info":{"night":{"schedule":[["1 20:00:00-23:00:00"]]},"day":{}}}})", 0,
       Check<CReqMonitorWallCollectionGetSchedule>([](auto& r) {
         ASSERT_EQ(r.entries.size(), 2u);
         EXPECT_STREQ(r.entries[0].name, "day");
         EXPECT_STREQ(r.entries[1].name, "night");
         EXPECT_EQ(r.entries[1].schedule[0][0].beginHour, 20);
         EXPECT_EQ(r.entries[1].dwSize, 1412u);
       })},
      {"schedules refused keep the list", Make<CReqMonitorWallCollectionGetSchedule>([](auto& r) { r.entries.resize(1); }),
       kRefusedReply, kRefused,
       Check<CReqMonitorWallCollectionGetSchedule>([](auto& r) { EXPECT_EQ(r.entries.size(), 1u); })},
      {"schedules not JSON", Make<CReqMonitorWallCollectionGetSchedule>(), kNotJson, kData, nullptr},
      {"power schedule", Make<CReqMonitorWallGetPowerSchedule>(),
       R"({"result":true,"params":{"powerSchedule":[[],["1 06:00:00-07:00:00"]]}})", 0,
       Check<CReqMonitorWallGetPowerSchedule>([](auto& r) {
         EXPECT_EQ(r.schedule.dwSize, 1348u);
         EXPECT_EQ(r.schedule.schedule[1][0].beginHour, 6);
       })},
      {"power schedule refused", Make<CReqMonitorWallGetPowerSchedule>([](auto& r) { r.schedule.dwSize = 9; }),
       kRefusedReply, kRefused, Check<CReqMonitorWallGetPowerSchedule>([](auto& r) { EXPECT_EQ(r.schedule.dwSize, 9u); })},
  });
  CReqMonitorWallGetPowerSchedule power;
  power.SetRequestInfo(&kNoObject, nullptr, -1);
  EXPECT_EQ(Params(power), "{\"channel\":-1,\"compositeID\":\"\"}");

  CReqMonitorWallCollectionGetSchedule many;
  many.entries.resize(70);
  auto out = std::make_unique<CollectionScheduleGetOut>();
  many.CopyOutParam(out.get());
  EXPECT_EQ(out->count, 64);
  EXPECT_EQ(out->dwSize, 90376u);
}

TEST(WallManagers, VersionedCopies) {
  auto big = std::make_unique<WallGetEnableOut>();
  std::memset(big.get(), 0, sizeof *big);
  big->dwSize = sizeof *big;
  big->count = 32;
  for (auto& e : big->entries) e = WallEnableEntry{136, 1, "wall"};
  auto small = std::make_unique<WallGetEnableOut>();
  std::memset(small.get(), 0, sizeof *small);
  small->dwSize = 8;  // reaches the count only
  small->entries[0].dwSize = 136;
  SizedCopyWallGetEnableOut(big.get(), small.get());
  EXPECT_EQ(small->count, 32);
  EXPECT_EQ(small->entries[0].enable, 0);
  small->dwSize = sizeof *small;
  for (auto& e : small->entries) e.dwSize = 136;
  SizedCopyWallGetEnableOut(big.get(), small.get());
  EXPECT_EQ(small->entries[31].enable, 1);
  EXPECT_STREQ(small->entries[31].name, "wall");

  WallCompositeCapsIn a{};
  a.dwSize = sizeof a;
  a.channelCount = 2;
  a.channels[255] = 7;
  a.layoutColumns = 3;
  WallCompositeCapsIn b{};
  b.dwSize = 1028;  // the channel block is cut: it is not taken
  SizedCopyWallCompositeCapsIn(&a, &b);
  EXPECT_EQ(b.channelCount, 2);
  EXPECT_EQ(b.channels[255], 0);
  EXPECT_EQ(b.layoutColumns, 0);
}

}  // namespace
