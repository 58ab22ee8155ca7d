// Player requests of a split window: operations, queries, play lists, the
// subscriptions and the two notices.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CatalogueKit.h"
#include "JsonHelpers.h"
#include "Utils/EventTypeRegistry.h"
#include "protocol/catalogue/SplitPlayer.h"

using namespace catalogue;

namespace {

const ReqPublicParam kPlayer{7, 3, 9};

template <typename T, typename In>
std::function<std::unique_ptr<IPDU>()> Op(In in) {
  return Make<T>([in](T& r) { r.SetRequestInfo(&kPlayer, &in); });
}

std::string Envelope(const char* method, const std::string& params) {
  return std::string("{\"id\":3,\"method\":\"") + method + "\",\"object\":9,\"params\":" + params + ",\"session\":7}\n";
}

TEST(SplitPlayer, RequestTexts) {
  const PlayerValueIn value{8, 5};
  const DateTime t{2024, 5, 6, 7, 8, 9};
  RunTexts({
      {"close", Op<CReqSplitPlayerOperateClose>(value), Envelope("player.close", "null")},
      {"start", Op<CReqSplitPlayerOperateStart>(value), Envelope("player.start", "null")},
      {"stop", Op<CReqSplitPlayerOperateStop>(value), Envelope("player.stop", "null")},
      {"pause", Op<CReqSplitPlayerOperatePause>(PlayerPairIn{12, 1, 2}), Envelope("player.pause", "null")},
      {"resume", Op<CReqSplitPlayerOperateResume>(PlayerPairIn{12, 1, 2}), Envelope("player.resume", "null")},
      {"state", Op<CReqSplitPlayerOperateGetState>(value), Envelope("player.getState", "null")},
      {"time", Op<CReqSplitPlayerOperateGetTime>(value), Envelope("player.getTime", "null")},
      {"speed", Op<CReqSplitPlayerOperateGetSpeed>(value), Envelope("player.getSpeed", "null")},
      {"volume", Op<CReqSplitPlayerOperateGetVolume>(value), Envelope("player.getVolume", "null")},
      {"time sections", Make<CReqSplitPlayerOperateGetPlayListTS>([](auto& r) { r.SetRequestInfo(&kPlayer, nullptr); }),
       Envelope("player.getPlaylistTimeSection", "null")},
      {"seek", Op<CReqSplitPlayerOperateSeekTime>(PlayerSeekIn{32, 1, t}),
       Envelope("player.seekTime", "{\"time\":\"2024-05-06 07:08:09\"}")},
      {"step back", Op<CReqSplitPlayerOperateStepFrame>(PlayerPairIn{12, 1, 0}),
       Envelope("player.stepFrame", "{\"forward\":false}")},
      {"step forward", Op<CReqSplitPlayerOperateStepFrame>(PlayerPairIn{12, 1, 5}),
       Envelope("player.stepFrame", "{\"forward\":true}")},
      {"set speed", Op<CReqSplitPlayerOperateSetSpeed>(PlayerSpeedIn{12, 1, 0.5f}),
       Envelope("player.setSpeed", "{\"speed\":0.5}")},
      {"set volume", Op<CReqSplitPlayerOperateSetVolume>(PlayerPairIn{12, 1, -3}),
       Envelope("player.setVolume", "{\"volume\":-3}")},
      {"play list", Make<CReqSplitPlayerOperateGetPlayList>([t](auto& r) {
         const PlayerPlayListIn in{60, 0, t, t, 10};
         r.SetRequestInfo(&kPlayer, &in, nullptr);
       }),
       Envelope("player.getPlaylist",
                "{\"end\":\"2024-05-06 07:08:09\",\"limit\":10,\"start\":\"2024-05-06 07:08:09\"}")},
      {"attach progress", Make<CReqSplitPlayerProcessAttach>([](auto& r) { r.id = 9; }),
       "{\"id\":9,\"method\":\"player.attachProcess\",\"params\":{\"proc\":9},\"session\":0}\n"},
      {"attach state", Make<CReqSplitPlayerStateAttach>([](auto& r) { r.id = 4; }),
       "{\"id\":4,\"method\":\"player.attachNotice\",\"params\":{\"proc\":4},\"session\":0}\n"},
      {"detach progress", Make<CReqSplitPlayerProcessDetach>([](auto& r) { r.proc = 9; }),
       "{\"id\":0,\"method\":\"player.detachProcess\",\"params\":null,\"proc\":9,\"session\":0}\n"},
      {"detach state", Make<CReqSplitPlayerStateDetach>([](auto& r) { r.SID = 2; }),
       "{\"SID\":2,\"id\":0,\"method\":\"player.detachNotice\",\"params\":null,\"session\":0}\n"},
  });
  CReqSplitPlayerProcessAttach attach;
  attach.id = 9;
  Owned(attach);
  EXPECT_EQ(attach.proc, 9u);
}

TEST(SplitPlayer, OpenTexts) {
  auto open = [](std::function<void(PlayerOpenRecord&)> fill) {
    return Make<CReqSplitPlayerOperateOpen>([fill](auto& r) {
      PlayerOpenRecord o = r.open;
      o.connectType = 2;
      o.condition.searchChannel = 3;
      std::strcpy(o.condition.searchDevice, "d\xB4\xF3");
      o.condition.startTime = DateTime{2024, 1, 2, 3, 4, 5};
      fill(o);
      r.SetRequestInfo(&kPlayer, &o);
    });
  };
  const std::string search =
      "\"SearchCondition\":{\"Channel\":3,\"Device\":\"d\xE5\xA4\xA7\",\"EndTime\":\"0000-00-00 00:00:00\","
      "\"StartTime\":\"2024-01-02 03:04:05\",\"VideoStream\":";
  const std::string searchWithEvents =
      "\"SearchCondition\":{\"Channel\":3,\"Device\":\"d\xE5\xA4\xA7\",\"EndTime\":\"0000-00-00 00:00:00\","
      "\"Events\":[\"";
  char crossLine[128] = {};
  EventTypeName(2, crossLine, sizeof crossLine, false);
  RunTexts({
      {"push over UDP", open([](auto& o) {
         o.connectType = 1;
         o.pushMethod = 1;
         o.pushStream = 3;
         o.deviceId = "dev";
         o.condition.streamType = 2;
       }),
       Envelope("player.open", "{\"condition\":{\"ConnectingMethod\":\"UDP-Push\",\"Device\":\"dev\",\"PushStream\":\"TS\"," +
                                   search + "\"Extra1\"}}}")},
      {"push of an unknown method", open([](auto& o) {
         o.connectType = 1;
         o.pushMethod = 2;
       }),
       Envelope("player.open", "{\"condition\":{\"Device\":null," + search + "\"\"}}}")},
      {"pull with events", open([](auto& o) {
         o.connectType = 0;
         o.condition.streamType = 1;
         o.condition.eventCount = 2;
         o.condition.eventCodes[0] = 2;
         o.condition.eventCodes[1] = 0x7ffffff0;
       }),
       Envelope("player.open", "{\"condition\":{\"ConnectingMethod\":\"Pull\",\"Device\":null," + searchWithEvents +
                                   crossLine + "\",\"All\"],\"StartTime\":\"2024-01-02 03:04:05\",\"VideoStream\":\"Main\"}}}")},
  });
  // A described device goes out as "DeviceInfo", with its inputs.
  NET_REMOTE_VIDEO_INPUT inputs[1] = {};
  inputs[0].dwSize = sizeof inputs[0];
  std::strcpy(inputs[0].szName, "in0");
  CReqSplitPlayerOperateOpen r;
  PlayerOpenRecord o = r.open;
  o.hasDeviceInfo = 1;
  o.deviceId = "ignored";
  std::strcpy(o.remoteDevice.szAddress, "10.0.0.5");
  o.remoteDevice.nPort = 37777;
  o.remoteDevice.pstuVideoInputs = inputs;
  o.remoteDevice.nMaxVideoInputs = 1;
  o.remoteDevice.nRetVideoInputs = 1;
  r.SetRequestInfo(&kPlayer, &o);
  const Json::Value c = J(Owned(r))["params"]["condition"];
  EXPECT_FALSE(c.isMember("Device"));
  EXPECT_EQ(c["DeviceInfo"]["Address"].asString(), "10.0.0.5");
  EXPECT_EQ(c["DeviceInfo"]["Port"].asInt(), 37777);
  EXPECT_EQ(c["DeviceInfo"]["VideoInputs"][0]["Name"].asString(), "in0");
}

TEST(SplitPlayer, Replies) {
  static PlayListEntry entries[4];
  static TimeSectionRecord sections[2];
  auto playList = [](int32_t capacity, PlayListEntry* at) {
    return Make<CReqSplitPlayerOperateGetPlayList>([capacity, at](auto& r) {
      std::memset(entries, 0, sizeof entries);
      PlayerPlayListOut out{sizeof out, at, capacity, 0};
      r.SetRequestInfo(&kPlayer, nullptr, &out);
    });
  };
  std::string ten = "[";
  for (int i = 0; i < 10; ++i) ten += std::string(i ? "," : "") + "{\"FilePath\":\"/f" + std::to_string(i) + "\"}";
  ten += "]";
  RunReplies({
      {"open", Make<CReqSplitPlayerOperateOpen>(), R"({"result":true})", 0, nullptr},
      {"close refused", Make<CReqSplitPlayerOperateClose>(), kRefusedReply, kRefused, nullptr},
      {"pause without result", Make<CReqSplitPlayerOperatePause>(), R"({"params":{}})", kData, nullptr},
      {"seek not JSON", Make<CReqSplitPlayerOperateSeekTime>(), kNotJson, kData, nullptr},
      {"state", Make<CReqSplitPlayerOperateGetState>(), R"({"result":true,"params":{"state":"Paused"}})", 0,
       Check<CReqSplitPlayerOperateGetState>([](auto& r) { EXPECT_EQ(r.GetOutParam()->state, 5); })},
      {"state in lower case", Make<CReqSplitPlayerOperateGetState>(), R"({"result":true,"params":{"state":"running"}})",
       0, Check<CReqSplitPlayerOperateGetState>([](auto& r) { EXPECT_EQ(r.out.state, 0); })},
      {"state refused", Make<CReqSplitPlayerOperateGetState>([](auto& r) { r.out.state = 4; }),
       R"({"result":false,"params":{"state":"Error"}})", kData,
       Check<CReqSplitPlayerOperateGetState>([](auto& r) { EXPECT_EQ(r.out.state, 4); })},
      {"time", Make<CReqSplitPlayerOperateGetTime>(), R"({"result":true,"params":{"time":"2024-05-06 07:08:09"}})", 0,
       Check<CReqSplitPlayerOperateGetTime>([](auto& r) {
         EXPECT_EQ(r.out.time.year, 2024);
         EXPECT_EQ(r.out.time.second, 9);
       })},
      {"speed", Make<CReqSplitPlayerOperateGetSpeed>(), R"({"result":true,"params":{"speed":1.25}})", 0,
       Check<CReqSplitPlayerOperateGetSpeed>([](auto& r) { EXPECT_FLOAT_EQ(r.out.speed, 1.25f); })},
      {"speed of a wrong type", Make<CReqSplitPlayerOperateGetSpeed>(), R"({"result":true,"params":{"speed":"fast"}})",
       0, Check<CReqSplitPlayerOperateGetSpeed>([](auto& r) { EXPECT_EQ(r.out.speed, 0.0f); })},
      {"volume", Make<CReqSplitPlayerOperateGetVolume>(), R"({"result":true,"params":{"volume":-4}})", 0,
       Check<CReqSplitPlayerOperateGetVolume>([](auto& r) { EXPECT_EQ(r.out.volume, -4); })},
      {"play list fills the capacity", playList(4, entries), R"({"result":true,"params":{"playlist":)" + ten + "}}", 0,
       Check<CReqSplitPlayerOperateGetPlayList>([](auto& r) {
         EXPECT_EQ(r.out.count, 4);
         EXPECT_STREQ(entries[3].filePath, "/f3");
         EXPECT_EQ(entries[3].urlProtocol, 148);
       })},
      {"play list entry", playList(4, entries),
       R"({"result":true,"params":{"playlist":[{"Url":"rtsp://a","UrlProtocol":"Onvif","StartTime":"2024-01-02 03:04:05"},
           {"UrlProtocol":"Private"},{"UrlProtocol":"General"}]}})",
       0, Check<CReqSplitPlayerOperateGetPlayList>([](auto& r) {
         EXPECT_EQ(r.out.count, 3);
         EXPECT_STREQ(entries[0].url, "rtsp://a");
         EXPECT_EQ(entries[0].urlProtocol, 2);
         EXPECT_EQ(entries[0].startTime.hour, 3);
         EXPECT_EQ(entries[1].urlProtocol, 100);
         EXPECT_EQ(entries[2].urlProtocol, 148);
       })},
      {"play list without an array stores nothing", playList(4, nullptr), R"({"result":true,"params":{"playlist":)" + ten + "}}",
       0, Check<CReqSplitPlayerOperateGetPlayList>([](auto& r) { EXPECT_EQ(r.out.count, 0); })},
      {"play list of a wrong type", playList(4, entries), R"({"result":true,"params":{"playlist":{"a":{}}}})", 0,
       Check<CReqSplitPlayerOperateGetPlayList>([](auto& r) { EXPECT_EQ(r.out.count, 0); })},
      {"play list refused", playList(4, entries), kRefusedReply, kRefused, nullptr},
      {"time sections", Make<CReqSplitPlayerOperateGetPlayListTS>([](auto& r) {
         std::memset(sections, 0, sizeof sections);
         r.list.entries[0].sections = sections;
         r.list.entries[0].capacity = 2;
       }),
       R"({"result":true,"params":{"timeSection":[{"Event":"All","TimeSections":["1 08:00:00-12:00:00","1 08:00","x","y"]},
           {"Event":"Nope","TimeSections":["1 00:00:00-01:00:00"]}]}})",
       0, Check<CReqSplitPlayerOperateGetPlayListTS>([](auto& r) {
         EXPECT_EQ(r.list.count, 2);
         EXPECT_EQ(r.list.entries[0].eventType, 1);
         EXPECT_EQ(r.list.entries[0].count, 2);
         EXPECT_EQ(sections[0].enable, 1);
         EXPECT_EQ(sections[0].beginHour, 8);
         EXPECT_EQ(sections[0].endHour, 12);
         EXPECT_EQ(sections[1].beginHour, 0);  // cut short: not read
         EXPECT_EQ(r.list.entries[1].eventType, 0);
         EXPECT_EQ(r.list.entries[1].count, 0);  // no array of its own
       })},
      {"time sections refused", Make<CReqSplitPlayerOperateGetPlayListTS>(), kRefusedReply, kRefused, nullptr},
      {"attach keeps the SID", Make<CReqSplitPlayerProcessAttach>(), R"({"result":true,"params":{"SID":31}})", 0,
       Check<CReqSplitPlayerProcessAttach>([](auto& r) { EXPECT_EQ(r.SID, 31u); })},
      {"attach without a SID", Make<CReqSplitPlayerStateAttach>([](auto& r) { r.SID = 5; }), R"({"result":true})", 0,
       Check<CReqSplitPlayerStateAttach>([](auto& r) { EXPECT_EQ(r.SID, 5u); })},
      {"detach", Make<CReqSplitPlayerProcessDetach>(), R"({"result":true})", 0, nullptr},
      {"progress", Make<CReqSplitPlayerProcessNotify>(),
       R"({"method":"client.notifyPlayerProcess","params":{"info":{"process":0.75,"time":"2024-05-06 07:08:09"}}})", 0,
       Check<CReqSplitPlayerProcessNotify>([](auto& r) {
         EXPECT_DOUBLE_EQ(r.process->progress, 0.75);
         EXPECT_EQ(r.process->time.minute, 8);
       })},
      {"progress without params", Make<CReqSplitPlayerProcessNotify>([](auto& r) { r.process->progress = 3; }),
       R"({"method":"client.notifyPlayerProcess"})", 0,
       Check<CReqSplitPlayerProcessNotify>([](auto& r) { EXPECT_EQ(r.process->progress, 0.0); })},
      {"progress of another method", Make<CReqSplitPlayerProcessNotify>([](auto& r) { r.process->progress = 3; }),
       R"({"method":"player.notify","params":{"info":{"process":0.5}}})", kData,
       Check<CReqSplitPlayerProcessNotify>([](auto& r) { EXPECT_EQ(r.process->progress, 3.0); })},
      {"state notice", Make<CReqSplitPlayerStateNotify>(),
       R"({"method":"player.notify","params":{"status":"FileListChanged"}})", 0,
       Check<CReqSplitPlayerStateNotify>([](auto& r) { EXPECT_EQ(r.state->changeKind, 3); })},
      {"state notice of another method", Make<CReqSplitPlayerStateNotify>([](auto& r) { r.state->changeKind = 2; }),
       R"({"method":"client.notifyPlayerProcess","params":{"status":"FileChanged"}})", kData,
       Check<CReqSplitPlayerStateNotify>([](auto& r) { EXPECT_EQ(r.state->changeKind, 2); })},
      {"state notice not JSON", Make<CReqSplitPlayerStateNotify>(), kNotJson, kData, nullptr},
  });
}

TEST(SplitPlayer, NoticeWithoutItsRecordRefusesEverything) {
  CReqSplitPlayerStateNotify notice;
  delete notice.state;
  notice.state = nullptr;
  EXPECT_EQ(Read(notice, R"({"method":"player.notify","params":{"status":"FileChanged"}})"), kData);
  CReqSplitPlayerProcessNotify progress;
  delete progress.process;
  progress.process = nullptr;
  EXPECT_EQ(Read(progress, R"({"method":"client.notifyPlayerProcess","params":{}})"), kData);
}

TEST(SplitPlayer, TimeSectionTexts) {
  TimeSectionRecord s{};
  EXPECT_TRUE(ReadPlayerTimeSection("1 08:00:00-12:00:00", &s));
  EXPECT_EQ(s.enable, 1);
  EXPECT_EQ(s.endHour, 12);
  TimeSectionRecord kept{9, 9, 9, 9, 9, 9, 9};
  EXPECT_FALSE(ReadPlayerTimeSection("1 08:00", &kept));
  EXPECT_EQ(kept.beginHour, 9);
  EXPECT_FALSE(ReadPlayerTimeSection("", &kept));
  EXPECT_FALSE(ReadPlayerTimeSection(nullptr, &kept));
}

TEST(SplitPlayer, VersionedCopies) {
  const DateTime t{2024, 5, 6, 7, 8, 9};
  PlayerSeekIn seek{32, 4, t};
  PlayerSeekIn cut{};
  cut.dwSize = 20;  // the date-time is cut: it is not taken
  SizedCopyPlayerSeekIn(&seek, &cut);
  EXPECT_EQ(cut.value, 4);
  EXPECT_EQ(cut.time.year, 0);

  // The open record: a smaller search condition shifts what follows.
  auto big = std::make_unique<PlayerOpenRecord>();
  big->dwSize = sizeof *big;
  big->condition.dwSize = sizeof big->condition;
  big->condition.searchChannel = 6;
  big->remoteDevice.dwSize = sizeof big->remoteDevice;
  big->remoteDevice.nPort = 80;
  big->pushStream = 4;
  auto same = std::make_unique<PlayerOpenRecord>();
  same->dwSize = sizeof *same;
  same->condition.dwSize = sizeof same->condition;
  same->remoteDevice.dwSize = sizeof same->remoteDevice;
  SizedCopyPlayerOpen(big.get(), same.get());
  EXPECT_EQ(same->condition.searchChannel, 6);
  EXPECT_EQ(same->remoteDevice.nPort, 80);
  EXPECT_EQ(same->pushStream, 4);
  auto small = std::make_unique<PlayerOpenRecord>();
  small->dwSize = 16;  // up to the device ID
  SizedCopyPlayerOpen(big.get(), small.get());
  EXPECT_EQ(small->condition.searchChannel, 0);
  EXPECT_EQ(small->pushStream, 0);

  auto a = std::make_unique<PlayerTimeSectionList>();
  auto b = std::make_unique<PlayerTimeSectionList>();
  a->dwSize = b->dwSize = sizeof *a;
  for (auto& e : a->entries) e.dwSize = sizeof e;
  for (auto& e : b->entries) e.dwSize = sizeof e;
  a->count = 2;
  a->entries[255].capacity = 7;
  SizedCopyPlayerTimeSections(a.get(), b.get());
  EXPECT_EQ(b->count, 2);
  EXPECT_EQ(b->entries[255].capacity, 7);
}

}  // namespace
