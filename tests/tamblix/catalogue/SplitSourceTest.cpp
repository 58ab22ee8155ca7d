// Window sources: the source record's JSON forms, the window manager's
// source requests and notices, and the split's source requests.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "CatalogueKit.h"
#include "JsonHelpers.h"
#include "protocol/catalogue/SplitSource.h"

using namespace catalogue;

namespace {

const ReqPublicParam kNoObject{40, 3, 0};

std::unique_ptr<SplitSourceRecord> Source() {
  auto r = std::make_unique<SplitSourceRecord>();
  std::memset(r.get(), 0, sizeof *r);
  r->dwSize = sizeof *r;
  r->cascadeAuth.dwSize = sizeof r->cascadeAuth;
  r->enable = 1;
  r->channel = -1;
  return r;
}

std::string Packed(const SplitSourceRecord* r) {
  Json::Value v;
  PackSplitSource(v, r);
  return Text(v);
}

TEST(SplitSourceRecords, PackedForms) {
  auto push = Source();
  push->pushMode = 1;
  push->serviceType = 1;
  push->pushStream = 3;
  std::strcpy(push->deviceId, "ignored");
  EXPECT_EQ(Packed(push.get()), R"({"ConnectingMethod":"UDP-Push","Enable":true,"PushStream":"TS"})");
  push->serviceType = 2;
  EXPECT_EQ(Packed(push.get()), R"({"ConnectingMethod":"TCP-Push","Enable":true})");

  auto byId = Source();
  std::strcpy(byId->deviceId, "cam\xB4\xF3");
  byId->channel = 2;
  byId->interval = 10;
  std::strcpy(byId->cascadeAuth.userName, "u");
  std::strcpy(byId->cascadeAuth.password, "p");
  byId->sourceRect[2] = 8;
  EXPECT_EQ(Packed(byId.get()),
            "{\"CascadeAuthenticator\":{\"PassWord\":\"p\",\"SerialNo\":\"\",\"UserName\":\"u\"},\"Device\":\"cam\xE5\xA4\xA7\","
            "\"Enable\":true,\"Interval\":10,\"SRect\":[0,0,8,0],\"VideoChannel\":2,\"VideoStream\":\"Main\"}");

  auto none = Source();
  EXPECT_EQ(Packed(none.get()), "null");
  EXPECT_EQ(Packed(nullptr), "null");

  auto remote = Source();
  std::strcpy(remote->ipEx, "192.168.1.20");
  remote->port = 37777;
  remote->definition = 2;
  remote->channel = 3;
  remote->serviceType = 7;
  std::strcpy(remote->user, "short");
  std::strcpy(remote->userEx, "admin");
  std::strcpy(remote->pwd, "pw");
  remote->optionalMainUrlCount = 12;
  for (int i = 0; i < 8; ++i) std::snprintf(remote->optionalMainUrls[i], 260, "u%d", i);
  remote->optionalMainUrls[0][0] = '\0';
  remote->optionalExtraUrlCount = 3;
  std::strcpy(remote->optionalExtraUrls[2], "x2");
  remote->encryptLevel = 2;
  remote->keyExchange = 4;
  remote->hint = 1;
  remote->httpPort = 80;
  const Json::Value v = J(Packed(remote.get()));
  EXPECT_TRUE(v["Device"].isNull());
  const Json::Value& d = v["DeviceInfo"];
  EXPECT_EQ(d["Address"].asString(), "192.168.1.20");
  EXPECT_EQ(d["Name"].asString(), "");  // the short address is empty
  EXPECT_EQ(d["Definition"].asString(), "Standard");
  EXPECT_EQ(d["UserName"].asString(), "admin");
  EXPECT_EQ(d["Password"].asString(), "pw");
  EXPECT_EQ(d["HttpPort"].asUInt(), 80u);
  EXPECT_FALSE(d.isMember("RtspPort"));
  EXPECT_FALSE(d.isMember("DeviceClass"));
  EXPECT_EQ(d["Hint"].asString(), "Alarm");
  ASSERT_EQ(d["VideoInputs"].size(), 4u);
  EXPECT_TRUE(d["VideoInputs"][0].isNull());
  const Json::Value& in = d["VideoInputs"][3];
  EXPECT_EQ(in["ServiceType"].asString(), "AUTO");
  EXPECT_EQ(in["Encrypt"]["Level"].asString(), "IFrame256");
  EXPECT_EQ(in["Encrypt"]["Algorithm"].asString(), "");
  EXPECT_EQ(in["Encrypt"]["Exchange"].asString(), "DH");
  EXPECT_EQ(in["OptionalMainUrls"].size(), 8u);  // at most 8, the empty first one null
  EXPECT_TRUE(in["OptionalMainUrls"][0].isNull());
  EXPECT_EQ(in["OptionalExtraUrls"].size(), 3u);
  remote->definition = 0;
  EXPECT_FALSE(J(Packed(remote.get()))["DeviceInfo"].isMember("Definition"));
}

TEST(SplitSourceRecords, ParsedForms) {
  struct Case {
    const char* source;
    int32_t kind;
    const char* id;
  };
  for (const Case& c : {Case{R"({"Device":"Remote"})", 1, ""}, Case{R"({"Device":"Local"})", 0, ""},
                        Case{R"({"Device":""})", 0, ""}, Case{R"({"Device":"Unique"})", 2, ""},
                        Case{R"({"Device":"cam7"})", 1, "cam7"}}) {
    SCOPED_TRACE(c.source);
    SplitSourceInfo info;
    EXPECT_TRUE(ParseSplitSource(J(c.source), &info));
    EXPECT_EQ(info.hasDevice, 1);
    EXPECT_EQ(info.sourceKind, c.kind);
    EXPECT_STREQ(info.deviceId, c.id);
  }
  SplitSourceInfo info;
  info.uniqueChannel = 5;
  EXPECT_FALSE(ParseSplitSource(Json::Value(), &info));
  ASSERT_TRUE(ParseSplitSource(
      J(R"({"Enable":true,"Device":"d1","VideoChannel":2,"VideoStream":"Extra1","DeviceInfo":{"Address":"10.1.1.1",
           "VideoInputs":[{"Name":"a"},{"Name":"b"}]},"CascadeAuthenticator":{"UserName":"cu"},
           "ConnectingMethod":"UDP-Push","PushStream":"PS","Interval":"9","SRect":[1,2,3]})"),
      &info));
  EXPECT_EQ(info.uniqueChannel, 5);  // absent: kept
  EXPECT_EQ(info.enable, 1);
  EXPECT_EQ(info.videoStream, 1);
  EXPECT_EQ(info.sourceKind, 1);
  EXPECT_EQ(info.hasRemoteDevice, 1);
  EXPECT_STREQ(info.remoteDevice.szID, "d1");
  EXPECT_STREQ(info.remoteDevice.szAddress, "10.1.1.1");
  EXPECT_EQ(info.remoteDevice.nVideoInputNum, 2);
  EXPECT_EQ(info.cascadeAuth.dwSize, 308u);
  EXPECT_STREQ(info.cascadeAuth.userName, "cu");
  EXPECT_EQ(info.connectingMethod, 2);
  EXPECT_EQ(info.pushStream, 2);
  EXPECT_EQ(info.interval, 0);  // not an integer
  EXPECT_EQ(info.sourceRect[2], 3);
  EXPECT_EQ(info.sourceRect[3], 0);
  info.Clear();  // frees the inputs (the leak checker watches)
  EXPECT_EQ(info.remoteDevice.pstuVideoInputs, nullptr);
}

TEST(SplitSourceRecords, VersionedCopy) {
  auto a = Source();
  std::strcpy(a->ip, "1.2.3.4");
  std::strcpy(a->cascadeAuth.userName, "cu");
  a->hint = 1;
  std::strcpy(a->optionalMainUrls[7], "last");
  std::strcpy(a->psk, "k");
  a->encryptLevel = 3;
  std::strcpy(a->extraStreamUrlEx, "e");
  auto b = Source();
  SizedCopySplitSource(a.get(), b.get());
  EXPECT_STREQ(b->ip, "1.2.3.4");
  EXPECT_STREQ(b->cascadeAuth.userName, "cu");
  EXPECT_STREQ(b->optionalMainUrls[7], "last");
  EXPECT_STREQ(b->psk, "k");
  EXPECT_EQ(b->encryptLevel, 3);
  EXPECT_STREQ(b->extraStreamUrlEx, "e");
  // An older caller's record reaches only up to its cascade login.
  auto old = Source();
  old->dwSize = offsetof(SplitSourceRecord, hint);
  old->hint = 0;
  SizedCopySplitSource(a.get(), old.get());
  EXPECT_STREQ(old->cascadeAuth.userName, "cu");
  EXPECT_EQ(old->hint, 0);
}

TEST(WindowSources, RequestTexts) {
  static SplitSourceRecord* const two = [] {
    static SplitSourceRecord r[3];
    for (int i = 0; i < 3; ++i) {
      r[i].dwSize = sizeof r[i];
      r[i].enable = 1;
      std::snprintf(r[i].deviceId, sizeof r[i].deviceId, "d%d", i);
    }
    return r;
  }();
  static const int32_t windows[] = {4, 5};
  RunTexts({
      {"attach", Make<CReqAttachWindowSource>([](auto& r) {
         r.SetRequestInfo(&kNoObject, 1, nullptr);
         r.window = 2;
       }),
       "{\"id\":3,\"method\":\"windowManager.attachWindowSource\",\"params\":{\"channel\":1,\"proc\":40,\"window\":2},"
       "\"session\":40}\n"},
      {"detach", Make<CReqDetachWindowSource>([](auto& r) { r.SetRequestInfo(&kNoObject, 1, "W"); }),
       "{\"id\":3,\"method\":\"windowManager.detachWindowSource\",\"params\":{\"compositeID\":\"W\",\"proc\":40,"
       "\"window\":0},\"session\":40}\n"},
      {"backup sources", Make<CReqSetBackupSources>([](auto& r) {
         BackupSourceList l{12, 2, two};
         r.SetRequestInfo(&kNoObject, &l);
       }),
       "{\"id\":3,\"method\":\"windowManager.setBackupSources\",\"params\":{\"source\":[{\"Device\":\"d0\",\"Enable\":true,"
       "\"Interval\":0,\"VideoChannel\":0,\"VideoStream\":\"Main\"},{\"Device\":\"d1\",\"Enable\":true,\"Interval\":0,"
       "\"VideoChannel\":0,\"VideoStream\":\"Main\"}]},\"session\":40}\n"},
      {"get source", Make<CReqSplitGetSource>([](auto& r) { r.SetRequestInfo(&kNoObject, -1, 2, nullptr); }),
       "{\"id\":3,\"method\":\"split.getSource\",\"params\":{\"channel\":2,\"window\":-1},\"session\":40}\n"},
      {"set source of one window", Make<CReqSplitSetSource>([](auto& r) { r.SetRequestInfo(&kNoObject, 2, two, 3, -1, nullptr); }),
       "{\"id\":3,\"method\":\"split.setSource\",\"params\":{\"channel\":-1,\"source\":{\"Device\":\"d0\",\"Enable\":true,"
       "\"Interval\":0,\"VideoChannel\":0,\"VideoStream\":\"Main\"},\"window\":2},\"session\":40}\n"},
      {"save sources by object", Make<CReqSplitSaveSources>([](auto& r) { r.SetRequestInfo(1, 2, 3, 4, nullptr); }),
       "{\"id\":2,\"method\":\"split.saveSources\",\"object\":3,\"params\":null,\"session\":1}\n"},
      {"get sources", Make<CReqSplitGetSources>([](auto& r) { r.SetRequestInfo(&kNoObject, 2, nullptr); }),
       "{\"id\":3,\"method\":\"split.getSources\",\"params\":{\"channel\":2},\"session\":40}\n"},
      {"window source, signed channel", Make<CReqSplitGetWinSource>([](auto& r) { r.SetRequestInfo(&kNoObject, 1, -1, nullptr); }),
       "{\"id\":3,\"method\":\"split.getWinSource\",\"params\":{\"channel\":-1,\"window\":1},\"session\":40}\n"},
      {"set window source of a negative window", Make<CReqSplitSetWinSource>([](auto& r) {
         r.SetRequestInfo(&kNoObject, -1, two, 1, 0, nullptr);
       }),
       "<null>"},
      {"set window source without records", Make<CReqSplitSetWinSource>([](auto& r) {
         r.SetRequestInfo(&kNoObject, 1, nullptr, 1, 0, nullptr);
       }),
       "<null>"},
      {"multi-window without windows", Make<CReqSplitSetMulitWindowSource>([](auto& r) {
         MultiWindowSourceRecord m{1, {}, 1, 4, 0, nullptr, two, 2};
         r.SetRequestInfo(&kNoObject, &m);
       }),
       "<null>"},
  });
  CReqSplitSetSource all;
  all.SetRequestInfo(&kNoObject, -1, two, 2, 0, nullptr);
  EXPECT_EQ(J(Owned(all))["params"]["source"].size(), 2u);
  CReqSplitSetWinSource win;
  win.SetRequestInfo(&kNoObject, 1, two, 3, 0, "C");
  const Json::Value p = J(Owned(win))["params"];
  EXPECT_EQ(p["source"].size(), 3u);
  EXPECT_EQ(p["compositeID"].asString(), "C");
  CReqSplitSetMulitWindowSource multi;
  MultiWindowSourceRecord m{9, {}, 1, 4, 2, windows, two, 2};
  multi.SetRequestInfo(&kNoObject, &m);
  EXPECT_EQ(Text(J(Owned(multi))["params"]["window"]), "[4,5]");
  EXPECT_EQ(J(Owned(multi))["params"]["mode"].asString(), "Split4");
  EXPECT_EQ(J(Owned(multi))["params"]["channel"].asInt(), 9);
  // The record's own composite identifier, inline and copied whole with the
  // record, addresses the request (at most 63 characters of it).
  std::memset(m.compositeID, 'c', sizeof m.compositeID);
  multi.SetRequestInfo(&kNoObject, &m);
  m.compositeID[0] = 'x';  // the request holds its own copy
  const Json::Value mp = J(Owned(multi))["params"];
  EXPECT_EQ(mp["compositeID"].asString(), std::string(63, 'c'));
  EXPECT_FALSE(mp.isMember("channel"));
  EXPECT_EQ(mp["group"].asInt(), 2);
  // The prepull copies each caller's record by its size first.
  auto shortOne = Source();
  std::strcpy(shortOne->deviceId, "p1");
  shortOne->interval = 5;
  shortOne->dwSize = offsetof(SplitSourceRecord, interval);
  PrepullInput in{0, {0, 0}, 3, 1, shortOne.get()};
  CReqSplitSetPrepullSrc prepull;
  prepull.SetRequestInfo(&kNoObject, &in, 2, nullptr);
  const Json::Value pp = J(Owned(prepull))["params"];
  EXPECT_EQ(pp["source"][0]["Device"].asString(), "p1");
  EXPECT_EQ(pp["source"][0]["Interval"].asInt(), 0);
  EXPECT_EQ(pp["window"].asInt(), 3);
}

TEST(WindowSources, Replies) {
  RunReplies({
      {"get source", Make<CReqSplitGetSource>(), R"({"result":true,"params":{"source":{"Device":"c","UniqueChannel":4}}})", 0,
       Check<CReqSplitGetSource>([](auto& r) {
         EXPECT_STREQ(r.source.deviceId, "c");
         EXPECT_EQ(r.source.uniqueChannel, 4);
       })},
      {"get source refused", Make<CReqSplitGetSource>([](auto& r) { r.source.enable = 1; }), R"({"result":false})",
       kData, Check<CReqSplitGetSource>([](auto& r) {
         EXPECT_EQ(r.source.enable, 0);
         EXPECT_EQ(r.source.uniqueChannel, -1);
       })},
      {"get source not JSON", Make<CReqSplitGetSource>(), kNotJson, kData, nullptr},
      {"set source", Make<CReqSplitSetSource>(), R"({"result":true})", 0,
       Check<CReqSplitSetSource>([](auto& r) { EXPECT_TRUE(r.result); })},
      {"save sources refused", Make<CReqSplitSaveSources>(), kRefusedReply, kRefused, nullptr},
      {"sources", Make<CReqSplitGetSources>(),
       R"({"result":true,"params":{"sources":[{"Device":"a"},{"DeviceInfo":{"VideoInputs":[{}]}},null]}})", 0,
       Check<CReqSplitGetSources>([](auto& r) {
         ASSERT_EQ(r.sources.size(), 3u);
         EXPECT_EQ(r.sources.back()->hasDevice, 0);
       })},
      {"sources refused empties", Make<CReqSplitGetSources>([](auto& r) { r.sources.emplace_back(new SplitSourceInfo); }),
       kRefusedReply, kRefused, Check<CReqSplitGetSources>([](auto& r) { EXPECT_TRUE(r.sources.empty()); })},
      {"every window's sources", Make<CReqSplitGetWinSource>([](auto& r) { r.window = -1; }),
       R"({"result":true,"params":{"source":[[{"Device":"a"},{"Device":"b"}],[],[{"Device":"c"}],"x"]}})", 0,
       Check<CReqSplitGetWinSource>([](auto& r) {
         ASSERT_EQ(r.windows.size(), 4u);
         EXPECT_EQ(r.windows.front().size(), 2u);
         EXPECT_EQ(std::next(r.windows.begin())->size(), 0u);
         EXPECT_EQ(std::next(r.windows.begin(), 2)->size(), 1u);
       })},
      {"one window's sources", Make<CReqSplitGetWinSource>([](auto& r) { r.window = 2; }),
       R"({"result":true,"params":{"source":[{"Device":"a"}]}})", 0,
       Check<CReqSplitGetWinSource>([](auto& r) { EXPECT_EQ(r.windows.front().size(), 1u); })},
      {"window sources refused keeps them", Make<CReqSplitGetWinSource>([](auto& r) { r.windows.emplace_back(); }),
       kRefusedReply, kRefused, Check<CReqSplitGetWinSource>([](auto& r) { EXPECT_EQ(r.windows.size(), 1u); })},
      {"backup sources", Make<CReqSetBackupSources>(), R"({"result":true})", 0, nullptr},
      {"prepull results", Make<CReqSplitSetPrepullSrc>(),
       R"({"result":true,"params":{"info":{"success":[0,5],"fail":[1],"code":[285409284]}}})", 0,
       Check<CReqSplitSetPrepullSrc>([](auto& r) {
         ASSERT_EQ(r.results.size(), 3u);
         EXPECT_EQ(r.results[0].success, 1);
         EXPECT_EQ(r.results[1].success, 0);
         EXPECT_EQ(static_cast<uint32_t>(r.results[1].errorCode), kRefused);
         EXPECT_EQ(r.results[2].dwSize, 0u);
       })},
      {"prepull unknown code", Make<CReqSplitSetPrepullSrc>(), R"({"result":false,"params":{"info":{"fail":[0],"code":[7]}}})",
       kData, Check<CReqSplitSetPrepullSrc>([](auto& r) { EXPECT_EQ(r.results[0].errorCode, -1); })},
  });
}

TEST(WindowSources, PrepullResultsGoToTheCallersCapacity) {
  CReqSplitSetPrepullSrc r;
  ASSERT_EQ(Read(r, R"({"result":true,"params":{"info":{"success":[0,1,2]}}})"), 0u);
  PrepullResult out[2] = {{sizeof(PrepullResult), 0, 0}, {sizeof(PrepullResult), 0, 0}};
  PrepullResultList list{0, 2, out};
  EXPECT_TRUE(r.CopyOutParam(&list));
  EXPECT_EQ(list.count, 2);
  EXPECT_EQ(out[1].success, 1);
  EXPECT_FALSE(r.CopyOutParam(nullptr));
}

TEST(WindowSources, Notices) {
  const std::string list =
      R"({"method":"client.notifyWindowSource","params":{"list":[{"window":4,"info":{"CameraChannel":2,"Mode":"Replay",
         "StartTime":"2024-05-06 07:08:09"}},{"window":3,"info":{"Mode":"Other","StartTime":"2024-05-06"}}]}})";
  CReqNotifyWindowSource all;
  all.window = -1;
  ASSERT_EQ(Read(all, list), 0u);
  ASSERT_EQ(all.notices.count, 2);
  EXPECT_EQ(all.notices.entries[0].mode, 1);
  EXPECT_EQ(all.notices.entries[0].startTime.second, 9);
  EXPECT_EQ(all.notices.entries[1].mode, 2);
  EXPECT_EQ(all.notices.entries[1].startTime.day, 6);
  EXPECT_EQ(all.notices.entries[1].startTime.hour, 0);

  CReqNotifyWindowSource three;
  three.window = 3;
  ASSERT_EQ(Read(three, list), 0u);
  ASSERT_EQ(three.notices.count, 1);
  EXPECT_EQ(three.notices.entries[0].window, 3);
  EXPECT_EQ(three.notices.entries[0].cameraChannel, 0);

  CReqNotifyWindowSource other;
  EXPECT_EQ(Read(other, R"({"method":"client.notifyPlayerProcess","params":{"list":[]}})"), kData);
  EXPECT_EQ(Read(other, R"({"method":"client.notifyWindowSource","params":{"list":{}}})"), kData);
  EXPECT_EQ(Read(other, kNotJson), kData);
}

TEST(WindowSources, RecordWriters) {
  Json::Value p;
  CompositeOrChannelRecord c{0, 3, "cid"};
  PackCompositeOrChannel(&c, p);
  EXPECT_EQ(Text(p), R"({"channel":null,"composite":"cid"})");
  Json::Value q;
  c.composite = nullptr;
  PackCompositeOrChannel(&c, q);
  EXPECT_EQ(Text(q), R"({"channel":3,"composite":null})");
  Json::Value w;
  WindowOperationRecord op{0, 0, 2, 1, 0, -3, {5, 6}};
  PackWindowOperation(&op, w);
  EXPECT_EQ(Text(w), R"({"info":{"Flag":0,"Operation":1,"Point":[5,6],"ZDelta":-3},"window":2})");
  Json::Value n;
  WindowNumberRecord num{0, 9, 7};
  PackWindowNumber(&num, n);
  EXPECT_EQ(Text(n), R"({"window":7})");
}

}  // namespace
