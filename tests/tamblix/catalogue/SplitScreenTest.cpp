// Split-screen requests: the selector and envelope every split request
// shares, instance and modes, windows, tours and collections.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CatalogueKit.h"
#include "JsonHelpers.h"
#include "protocol/catalogue/SplitScreen.h"

using namespace catalogue;

namespace {

const ReqPublicParam kNoObject{7, 3, 0};
const ReqPublicParam kObject{7, 3, 9};

// A split request with header `h`, channel 2 and composite ID `cid`.
template <typename T>
std::function<std::unique_ptr<IPDU>()> Split(const ReqPublicParam& h, const char* cid,
                                             std::function<void(T&)> more = nullptr) {
  return Make<T>([h, cid, more](T& r) {
    r.SetRequestInfo(&h, 2, cid);
    if (more) more(r);
  });
}

TEST(SplitInstanceAndModes, RequestTexts) {
  const std::string longId(100, 'c');
  RunTexts({
      {"instance by channel", Make<CReqSplitInstance>(nullptr, 4),
       "{\"id\":0,\"method\":\"split.factory.instance\",\"params\":{\"channel\":4},\"session\":0}\n"},
      {"instance by empty composite ID", Make<CReqSplitInstance>(nullptr, ""),
       "{\"id\":0,\"method\":\"split.factory.instanceByCompositeID\",\"params\":{\"compositeID\":\"\"},\"session\":0}\n"},
      {"destroy writes object 0", Make<CReqSplitDestroy>(),
       "{\"id\":0,\"method\":\"split.destroy\",\"object\":0,\"params\":null,\"session\":0}\n"},
      {"caps by object", Make<CReqSplitGetCaps>([](auto& r) { r.SetRequestInfo(7, 3, 1234, 2, "A"); }),
       "{\"id\":3,\"method\":\"split.getCaps\",\"object\":1234,\"params\":null,\"session\":7}\n"},
      {"caps by composite ID", Make<CReqSplitGetCaps>([](auto& r) { r.SetRequestInfo(7, 3, 0, 2, "A"); }),
       "{\"id\":3,\"method\":\"split.getCaps\",\"params\":{\"compositeID\":\"A\"},\"session\":7}\n"},
      {"composite ID cut to 63",
       Make<CReqSplitGetCaps>([longId](auto& r) { r.SetRequestInfo(7, 3, 0, 2, longId.c_str()); }),
       "{\"id\":3,\"method\":\"split.getCaps\",\"params\":{\"compositeID\":\"" + std::string(63, 'c') +
           "\"},\"session\":7}\n"},
      {"mode by channel", Make<CReqSplitGetMode>([](auto& r) { r.SetRequestInfo(7, 3, 0, 2, nullptr); }),
       "{\"id\":3,\"method\":\"split.getMode\",\"params\":{\"channel\":2},\"session\":7}\n"},
      {"set mode, general display", Make<CReqSplitSetMode>([](auto& r) { r.SetRequestInfo(7, 3, 0, 4, 1, 1, 2, nullptr); }),
       "{\"id\":3,\"method\":\"split.setMode\",\"params\":{\"channel\":2,\"group\":1,\"mode\":\"Split4\"},\"session\":7}\n"},
      {"set mode, custom display", Make<CReqSplitSetMode>([](auto& r) { r.SetRequestInfo(7, 3, 5, 4, 1, 3, 2, nullptr); }),
       "{\"id\":3,\"method\":\"split.setMode\",\"object\":5,\"params\":{\"displayType\":\"Custom\",\"group\":1,"
       "\"mode\":\"Split4\"},\"session\":7}\n"},
      {"group count", Make<CReqSplitGroupCount>([](auto& r) { r.SetRequestInfo(&kObject, 9, 2, nullptr); }),
       "{\"id\":3,\"method\":\"split.getGroupCount\",\"object\":9,\"params\":{\"mode\":\"Split9\"},\"session\":7}\n"},
      {"config, unknown work mode", Make<CReqSplitConfig>([](auto& r) {
         SplitConfigRecord c{16, {1, 1}, 5};
         r.SetRequestInfo(&kNoObject, &c, 2, nullptr);
       }),
       "{\"id\":3,\"method\":\"split.config\",\"params\":{\"channel\":2,\"config\":{\"WorkMode\":\"\"}},\"session\":7}\n"},
      {"config, replay", Make<CReqSplitConfig>([](auto& r) {
         SplitConfigRecord c{16, {1, 1}, 2};
         r.SetRequestInfo(&kObject, &c, 2, nullptr);
       }),
       "{\"id\":3,\"method\":\"split.config\",\"object\":9,\"params\":{\"config\":{\"WorkMode\":\"Replay\"}},\"session\":7}\n"},
      {"background query by object", Split<CReqSplitGetBackground>(kObject, "X"),
       "{\"id\":3,\"method\":\"split.getBackground\",\"object\":9,\"params\":null,\"session\":7}\n"},
      {"set background without a name", Make<CReqSplitSetBackground>([](auto& r) {
         SplitBackgroundSetting s{16, 99, 2, nullptr};
         r.SetRequestInfo(&kNoObject, &s, 2, nullptr);
       }),
       "{\"id\":3,\"method\":\"split.setBackground\",\"params\":{\"channel\":2,\"enable\":true,\"name\":null},"
       "\"session\":7}\n"},
      {"set background", Make<CReqSplitSetBackground>([](auto& r) {
         SplitBackgroundSetting s{16, 0, 0, "b\xB4\xF3"};
         r.SetRequestInfo(&kNoObject, &s, 2, "C");
       }),
       "{\"id\":3,\"method\":\"split.setBackground\",\"params\":{\"compositeID\":\"C\",\"enable\":false,"
       "\"name\":\"b\xE5\xA4\xA7\"},\"session\":7}\n"},
      {"decoder policy", Make<CReqSplitSetDecoderPolicy>([](auto& r) { r.SetRequestInfo(&kNoObject, 1, -2, 2, nullptr); }),
       "{\"id\":3,\"method\":\"split.setDecoderPolicy\",\"params\":{\"channel\":2,\"policy\":-2,\"window\":1},"
       "\"session\":7}\n"},
      {"get decoder policy", Make<CReqSplitGetDecoderPolicy>([](auto& r) { r.SetRequestInfo(&kNoObject, 1, 2, nullptr); }),
       "{\"id\":3,\"method\":\"split.getDecoderPolicy\",\"params\":{\"channel\":2,\"window\":1},\"session\":7}\n"},
      {"push info has no selector", Make<CReqSplitGetPushInfo>([](auto& r) { r.SetRequestInfo(&kNoObject, 3); }),
       "{\"id\":3,\"method\":\"split.getPushInfo\",\"params\":{\"window\":3},\"session\":7}\n"},
      {"player of a window", Make<CReqSplitGetPlayer>([](auto& r) {
         SplitPlayerQuery q{20, {8, 8}, 2, 1};
         r.SetRequestInfo(&kNoObject, &q, 2, nullptr);
       }),
       "{\"id\":3,\"method\":\"split.getPlayer\",\"params\":{\"channel\":2,\"type\":\"filePlayer\",\"window\":1},"
       "\"session\":7}\n"},
      {"player of an unknown type", Make<CReqSplitGetPlayer>([](auto& r) {
         SplitPlayerQuery q{20, {0, 0}, 7, 0};
         r.SetRequestInfo(&kObject, &q, 2, nullptr);
       }),
       "{\"id\":3,\"method\":\"split.getPlayer\",\"object\":9,\"params\":{\"type\":\"\",\"window\":0},\"session\":7}\n"},
  });
}

TEST(SplitInstanceAndModes, Replies) {
  RunReplies({
      {"instance", Make<CReqSplitInstance>(nullptr, 1), R"({"result":7})", 0,
       Check<CReqSplitInstance>([](auto& r) { EXPECT_EQ(r.object, 7u); })},
      {"instance 0", Make<CReqSplitInstance>(nullptr, 1), R"({"result":0})", kData, nullptr},
      {"instance not JSON", Make<CReqSplitInstance>(nullptr, 1), kNotJson, kData, nullptr},
      {"destroy", Make<CReqSplitDestroy>(), R"({"result":true})", 0,
       Check<CReqSplitDestroy>([](auto& r) { EXPECT_TRUE(r.result); })},
      {"destroy refused", Make<CReqSplitDestroy>(), kRefusedReply, kRefused,
       Check<CReqSplitDestroy>([](auto& r) { EXPECT_FALSE(r.result); })},
      {"destroy not JSON", Make<CReqSplitDestroy>(), kNotJson, kData, nullptr},
      {"caps", Make<CReqSplitGetCaps>(),
       R"({"result":true,"params":{"caps":{"DisplaySources":2,"Modes":["Split4",null,"Split4"],"FreeWindowCount":6,
          "SupportedMonitorCollection":1,"DisplayTypes":["PIP","pip"],"PIPModes":["PIP1"],
          "BootModes":["Split9","Split1"],"InputChannels":[1,"x",3]}}})",
       0, Check<CReqSplitGetCaps>([](auto& r) {
         const SplitCapsRecord& c = r.caps;
         EXPECT_EQ(c.dwSize, 1828u);
         EXPECT_EQ(c.displaySources, 2);
         EXPECT_EQ(c.modeCount, 3);
         EXPECT_EQ(c.modes[0], 4);
         EXPECT_EQ(c.modes[1], 0);
         EXPECT_EQ(c.modes[2], 0);
         EXPECT_EQ(c.freeWindowCount, 6);
         EXPECT_EQ(c.monitorCollection, 1);
         EXPECT_EQ(c.displayTypeMask, 2u);  // "PIP" alone, its own bit
         EXPECT_EQ(c.pipModeCount, 1);
         EXPECT_EQ(c.bootModeCount, 2);
         EXPECT_EQ(c.bootModes[0], 9);
         EXPECT_EQ(c.inputChannelCount, 3);
         EXPECT_EQ(c.inputChannels[1], 0);
         EXPECT_EQ(c.inputChannels[2], 3);
       })},
      {"caps of the general type", Make<CReqSplitGetCaps>(),
       R"({"result":true,"params":{"caps":{"DisplayTypes":["General"]}}})", 0,
       Check<CReqSplitGetCaps>([](auto& r) { EXPECT_EQ(r.caps.displayTypeMask, 1u); })},
      {"caps of wrong types", Make<CReqSplitGetCaps>(),
       R"({"result":true,"params":{"caps":{"Modes":{"a":"Split4"},"DisplayTypes":"PIP","InputChannels":7}}})", 0,
       Check<CReqSplitGetCaps>([](auto& r) {
         EXPECT_EQ(r.caps.modeCount, 0);
         EXPECT_EQ(r.caps.displayTypeMask, 0u);
         EXPECT_EQ(r.caps.inputChannelCount, 0);
       })},
      {"caps refused keeps the record", Make<CReqSplitGetCaps>([](auto& r) { r.caps.modeCount = 5; }), kRefusedReply,
       kRefused, Check<CReqSplitGetCaps>([](auto& r) { EXPECT_EQ(r.caps.modeCount, 5); })},
      {"caps not JSON", Make<CReqSplitGetCaps>(), kNotJson, kData, nullptr},
      {"mode", Make<CReqSplitGetMode>(), R"({"result":true,"params":{"group":2,"mode":"PIP1","displayType":"Custom"}})",
       0, Check<CReqSplitGetMode>([](auto& r) {
         EXPECT_EQ(r.group, 2);
         EXPECT_EQ(r.displayType, 3);
         EXPECT_NE(r.mode, 1);
       })},
      {"mode keeps an unknown display type", Make<CReqSplitGetMode>(),
       R"({"result":true,"params":{"mode":"Split9","displayType":"Odd"}})", 0,
       Check<CReqSplitGetMode>([](auto& r) {
         EXPECT_EQ(r.mode, 9);
         EXPECT_EQ(r.displayType, 1);
       })},
      {"mode without params", Make<CReqSplitGetMode>(), R"({"result":true})", kData, nullptr},
      {"mode refused", Make<CReqSplitGetMode>(), kRefusedReply, kRefused, nullptr},
      {"set mode", Make<CReqSplitSetMode>(), R"({"result":true})", 0,
       Check<CReqSplitSetMode>([](auto& r) { EXPECT_TRUE(r.result); })},
      {"set mode not JSON", Make<CReqSplitSetMode>(), kNotJson, kData, nullptr},
      {"group count", Make<CReqSplitGroupCount>(), R"({"result":true,"params":{"count":4}})", 0,
       Check<CReqSplitGroupCount>([](auto& r) { EXPECT_EQ(r.count, 4); })},
      {"group count refused", Make<CReqSplitGroupCount>(), kRefusedReply, kRefused,
       Check<CReqSplitGroupCount>([](auto& r) { EXPECT_EQ(r.count, 0); })},
      {"config takes any reply", Make<CReqSplitConfig>(), R"({"result":true})", 0, nullptr},
      {"decoder policy whatever the result", Make<CReqSplitGetDecoderPolicy>(),
       R"({"result":false,"params":{"policy":3}})", kData,
       Check<CReqSplitGetDecoderPolicy>([](auto& r) { EXPECT_EQ(r.policy, 3); })},
      {"set decoder policy", Make<CReqSplitSetDecoderPolicy>(), R"({"result":true})", 0, nullptr},
      {"push info", Make<CReqSplitGetPushInfo>(), R"({"result":true,"params":{"info":{"port":554}}})", 0,
       Check<CReqSplitGetPushInfo>([](auto& r) { EXPECT_EQ(r.port, 554); })},
      {"push info refused", Make<CReqSplitGetPushInfo>(), R"({"result":false,"params":{"info":{"port":554}}})", kData,
       Check<CReqSplitGetPushInfo>([](auto& r) { EXPECT_EQ(r.port, 0); })},
      {"player", Make<CReqSplitGetPlayer>(), R"({"result":true,"params":{"player":12}})", 0,
       Check<CReqSplitGetPlayer>([](auto& r) { EXPECT_EQ(r.player.player, 12u); })},
      {"background", Make<CReqSplitGetBackground>(), R"({"result":true,"params":{"enable":1,"name":"p\u5927"}})", 0,
       Check<CReqSplitGetBackground>([](auto& r) {
         EXPECT_EQ(r.background.dwSize, 264u);
         EXPECT_EQ(r.background.enable, 1);
         EXPECT_STREQ(r.background.name, "p\xB4\xF3");
       })},
      {"background refused is untouched", Make<CReqSplitGetBackground>(), R"({"result":false})", kData,
       Check<CReqSplitGetBackground>([](auto& r) { EXPECT_EQ(r.background.dwSize, 0u); })},
      {"background of wrong types", Make<CReqSplitGetBackground>(), R"({"result":true,"params":{"enable":"x","name":5}})",
       0, Check<CReqSplitGetBackground>([](auto& r) { EXPECT_EQ(r.background.enable, 0); })},
  });
}

TEST(SplitWindows, RequestTexts) {
  static const int32_t rects[3][4] = {{0, 0, 10, 10}, {1, 2, 3, 4}, {-1, 0, 0, 0}};
  RunTexts({
      {"open window, signed channel", Make<CReqSplitOpenWindow>([](auto& r) {
         SplitOpenWindowRecord o{28, -1, {0, 0, 100, -1}, 2};
         r.SetRequestInfo(&kNoObject, &o, nullptr);
       }),
       "{\"id\":3,\"method\":\"split.openWindow\",\"params\":{\"channel\":-1,\"directable\":true,\"rect\":[0,0,100,"
       "4294967295]},\"session\":7}\n"},
      {"rect right after construction", Make<CReqSplitGetRect>(),
       "{\"id\":0,\"method\":\"split.getRect\",\"params\":{\"channel\":0,\"window\":4294967295},\"session\":0}\n"},
      {"set rect", Make<CReqSplitSetRect>([](auto& r) {
         SplitSetRectRecord s{32, 1, 2, {-1, -1, -1, -1}, 0};
         r.SetRequestInfo(&kObject, &s, nullptr);
       }),
       "{\"id\":3,\"method\":\"split.setRect\",\"object\":9,\"params\":{\"directable\":false,\"rect\":[4294967295,"
       "4294967295,4294967295,4294967295],\"window\":2},\"session\":7}\n"},
      {"top window", Make<CReqSplitSetTopWindow>([](auto& r) { r.SetRequestInfo(&kNoObject, 5, -3, 4, nullptr); }),
       "{\"id\":3,\"method\":\"split.setTopWindow\",\"params\":{\"channel\":-3,\"window\":4},\"session\":7}\n"},
      {"open windows", Make<CReqSplitOpenWindows>([](auto& r) {
         SplitOpenWindowsInput in{0, {0, 0}, 3, rects, 1};
         r.SetRequestInfo(&kNoObject, &in, 2, "");
       }),
       "{\"id\":3,\"method\":\"split.openWindows\",\"params\":{\"channel\":2,\"directable\":true,\"rects\":[[0,0,10,10],"
       "[1,2,3,4],[-1,0,0,0]]},\"session\":7}\n"},
      {"open no windows", Make<CReqSplitOpenWindows>([](auto& r) {
         SplitOpenWindowsInput in{0, {0, 0}, 0, rects, 1};
         r.SetRequestInfo(&kNoObject, &in, 2, "");
       }),
       "<null>"},
      {"close window", Make<CReqSplitCloseWindow>([](auto& r) { r.SetRequestInfo(&kNoObject, 3, 2, nullptr); }),
       "{\"id\":3,\"method\":\"split.closeWindow\",\"params\":{\"channel\":2,\"window\":3},\"session\":7}\n"},
      {"dock 2 is no dock", Make<CReqSplitDockControl>([](auto& r) {
         SplitDockRecord d{};
         d.window = 1;
         d.dock = 2;
         r.SetRequestInfo(&kNoObject, &d, 2, nullptr);
       }),
       "{\"id\":3,\"method\":\"split.dockControl\",\"params\":{\"channel\":2,\"dock\":false,\"window\":1},\"session\":7}\n"},
      {"exchange", Make<CReqSplitExchangeSource>([](auto& r) { r.SetRequestInfo(&kObject, 1, 2, 2, nullptr); }),
       "{\"id\":3,\"method\":\"split.exchangeSource\",\"object\":9,\"params\":{\"window1\":1,\"window2\":2},\"session\":7}\n"},
      {"highlight enable 2 is off", Make<CReqSplitSetHighLight>([](auto& r) {
         SplitHighLightRecord l{40, 77, 1, 2, {255, 0, 0, 128}, 3, 500};
         r.SetRequestInfo(&kNoObject, &l, 2, nullptr);
       }),
       "{\"id\":3,\"method\":\"split.setHighLight\",\"params\":{\"blinkInterval\":500,\"blinkTimes\":3,\"channel\":2,"
       "\"color\":[255,0,0,128],\"enable\":false,\"window\":1},\"session\":7}\n"},
  });
}

TEST(SplitWindows, Replies) {
  RunReplies({
      {"opened", Make<CReqSplitOpenWindow>(), R"({"result":true,"params":{"window":4,"zorder":2}})", 0,
       Check<CReqSplitOpenWindow>([](auto& r) {
         EXPECT_EQ(r.window, 4u);
         EXPECT_EQ(r.zorder, 2u);
       })},
      {"open refused", Make<CReqSplitOpenWindow>(), kRefusedReply, kRefused,
       Check<CReqSplitOpenWindow>([](auto& r) { EXPECT_EQ(r.window, 0xFFFFFFFFu); })},
      {"open not JSON", Make<CReqSplitOpenWindow>(), kNotJson, kData, nullptr},
      {"rect", Make<CReqSplitGetRect>(), R"({"result":true,"params":{"rect":[1,2,3,4]}})", 0,
       Check<CReqSplitGetRect>([](auto& r) {
         EXPECT_EQ(r.rect.dwSize, 20u);
         EXPECT_EQ(r.rect.rect[3], 4);
       })},
      {"rect of three", Make<CReqSplitGetRect>(), R"({"result":true,"params":{"rect":[1,2,3]}})", 0,
       Check<CReqSplitGetRect>([](auto& r) {
         EXPECT_EQ(r.rect.dwSize, 20u);
         EXPECT_EQ(r.rect.rect[0], 0);
       })},
      {"set rect refused", Make<CReqSplitSetRect>(), kRefusedReply, kRefused, nullptr},
      {"top window", Make<CReqSplitSetTopWindow>([](auto& r) { r.zorders.push_back({12, 1, 1}); }),
       R"({"result":true,"params":{"zorders":[{"window":3,"zorder":1},{"window":"x"}]}})", 0,
       Check<CReqSplitSetTopWindow>([](auto& r) {
         ASSERT_EQ(r.zorders.size(), 2u);
         EXPECT_EQ(r.zorders.front().window, 3u);
         EXPECT_EQ(r.zorders.back().window, 0u);
       })},
      {"top window, empty list", Make<CReqSplitSetTopWindow>([](auto& r) { r.zorders.push_back({12, 1, 1}); }),
       R"({"result":true,"params":{"zorders":[]}})", 0,
       Check<CReqSplitSetTopWindow>([](auto& r) { EXPECT_TRUE(r.zorders.empty()); })},
      {"top window refused keeps the list", Make<CReqSplitSetTopWindow>([](auto& r) { r.zorders.push_back({12, 1, 1}); }),
       kRefusedReply, kRefused, Check<CReqSplitSetTopWindow>([](auto& r) { EXPECT_EQ(r.zorders.size(), 1u); })},
      {"opened windows", Make<CReqSplitOpenWindows>(),
       R"({"result":true,"params":{"windows":[{"window":1,"zorder":2,"ControlID":"c1"},{}]}})", 0,
       Check<CReqSplitOpenWindows>([](auto& r) {
         ASSERT_EQ(r.windows.size(), 2u);
         EXPECT_EQ(r.windows[0].dwSize, 140u);
         EXPECT_STREQ(r.windows[0].controlID, "c1");
         EXPECT_EQ(r.windows[1].window, 0);
       })},
      {"open windows refused keeps them", Make<CReqSplitOpenWindows>([](auto& r) { r.windows.resize(1); }),
       kRefusedReply, kRefused, Check<CReqSplitOpenWindows>([](auto& r) { EXPECT_EQ(r.windows.size(), 1u); })},
      {"close window", Make<CReqSplitCloseWindow>(), R"({"result":true})", 0,
       Check<CReqSplitCloseWindow>([](auto& r) { EXPECT_TRUE(r.result); })},
      {"close window without result", Make<CReqSplitCloseWindow>(), R"({"params":{}})", kData,
       Check<CReqSplitCloseWindow>([](auto& r) { EXPECT_FALSE(r.result); })},
      {"dock", Make<CReqSplitDockControl>(), R"({"result":true})", 0, nullptr},
      {"exchange refused", Make<CReqSplitExchangeSource>(), kRefusedReply, kRefused,
       Check<CReqSplitExchangeSource>([](auto& r) { EXPECT_FALSE(r.result); })},
      {"highlight not JSON", Make<CReqSplitSetHighLight>(), kNotJson, kData, nullptr},
  });
}

TEST(SplitToursAndCollections, RequestTexts) {
  static const char* const names[] = {"a", "b\xB4\xF3"};
  RunTexts({
      {"attach tour", Split<CReqSplitAttachTour>(ReqPublicParam{77, 1, 0}, nullptr),
       "{\"id\":1,\"method\":\"split.attachTour\",\"params\":{\"channel\":2,\"proc\":77},\"session\":77}\n"},
      {"attach tour by object", Split<CReqSplitAttachTour>(ReqPublicParam{77, 1, 4}, "X"),
       "{\"id\":1,\"method\":\"split.attachTour\",\"object\":4,\"params\":{\"proc\":77},\"session\":77}\n"},
      {"detach tour", Split<CReqSplitDetachTour>(kNoObject, "X"),
       "{\"id\":3,\"method\":\"split.detachTour\",\"params\":{\"compositeID\":\"X\",\"proc\":7},\"session\":7}\n"},
      {"enable tour", Make<CReqSplitEnableTour>([](auto& r) { r.SetRequestInfo(&kNoObject, true, 2, nullptr); }),
       "{\"id\":3,\"method\":\"split.enableTour\",\"params\":{\"channel\":2,\"enable\":true},\"session\":7}\n"},
      {"tour enabled by object", Split<CReqSplitIsTourEnabled>(kObject, nullptr),
       "{\"id\":3,\"method\":\"split.isTourEnabled\",\"object\":9,\"params\":null,\"session\":7}\n"},
      {"tour started", Split<CReqSplitIsTourStarted>(kNoObject, nullptr),
       "{\"id\":3,\"method\":\"split.isTourStarted\",\"params\":{\"channel\":2},\"session\":7}\n"},
      {"load writes object 0", Make<CReqSplitLoadCollection>([](auto& r) { r.SetRequestInfo(&kNoObject, "Day", 1, ""); }),
       "{\"id\":3,\"method\":\"split.loadCollection\",\"object\":0,\"params\":{\"channel\":1,\"name\":\"Day\"},"
       "\"session\":7}\n"},
      {"save without a name", Make<CReqSplitSaveCollection>([](auto& r) { r.SetRequestInfo(&kObject, nullptr, 1, ""); }),
       "{\"id\":3,\"method\":\"split.saveCollection\",\"object\":9,\"params\":{\"name\":\"\"},\"session\":7}\n"},
      {"delete", Make<CReqSplitDeleteCollection>([](auto& r) { r.SetRequestInfo(&kObject, names, 2, 1, nullptr); }),
       "{\"id\":3,\"method\":\"split.deleteCollection\",\"object\":9,\"params\":{\"names\":[\"a\",\"b\xE5\xA4\xA7\"]},"
       "\"session\":7}\n"},
      {"delete nothing", Make<CReqSplitDeleteCollection>([](auto& r) { r.SetRequestInfo(&kObject, names, 0, 1, nullptr); }),
       "{\"id\":3,\"method\":\"split.deleteCollection\",\"object\":9,\"params\":{\"names\":null},\"session\":7}\n"},
      {"names by object", Split<CReqSplitGetCollectionNames>(kObject, nullptr),
       "{\"id\":3,\"method\":\"split.getCollectionNames\",\"object\":9,\"params\":null,\"session\":7}\n"},
      {"rename", Make<CReqSplitSetCollectionName>([](auto& r) { r.SetRequestInfo(&kNoObject, "a", nullptr, 1, "Z"); }),
       "{\"id\":3,\"method\":\"split.setCollectionName\",\"params\":{\"compositeID\":\"Z\",\"newName\":\"\","
       "\"oldName\":\"a\"},\"session\":7}\n"},
  });
}

TEST(SplitToursAndCollections, Replies) {
  RunReplies({
      {"started before any reply", Make<CReqSplitIsTourStarted>(), R"({"result":true,"params":{}})", 0,
       Check<CReqSplitIsTourStarted>([](auto& r) { EXPECT_FALSE(r.started); })},
      {"enabled read whatever the result", Make<CReqSplitIsTourEnabled>(), R"({"result":false,"params":{"enable":true}})",
       kData, Check<CReqSplitIsTourEnabled>([](auto& r) { EXPECT_TRUE(r.enable); })},
      {"enabled not JSON", Make<CReqSplitIsTourEnabled>(), kNotJson, kData, nullptr},
      {"attach takes any reply", Make<CReqSplitAttachTour>(), R"({"result":false})", kData, nullptr},
      {"enable tour", Make<CReqSplitEnableTour>(), R"({"result":true})", 0, nullptr},
      {"names", Make<CReqSplitGetCollectionNames>(), R"({"result":true,"params":{"names":["Day","N\u5927",3]}})", 0,
       Check<CReqSplitGetCollectionNames>([](auto& r) {
         ASSERT_EQ(r.names.size(), 3u);
         EXPECT_EQ(*std::next(r.names.begin()), "N\xB4\xF3");
         EXPECT_EQ(r.names.back(), "");  // not a text
       })},
      {"names read back whole", Make<CReqSplitGetCollectionNames>(),
       R"({"result":true,"params":{"names":[")" + std::string(300, 'n') + R"(","\u5927)" + std::string(400, 'm') +
           R"("]}})",
       0, Check<CReqSplitGetCollectionNames>([](auto& r) {
         ASSERT_EQ(r.names.size(), 2u);
         EXPECT_EQ(r.names.front(), std::string(300, 'n'));
         EXPECT_EQ(r.names.back(), "\xB4\xF3" + std::string(400, 'm'));
       })},
      {"names refused empties the list", Make<CReqSplitGetCollectionNames>([](auto& r) { r.names.push_back("old"); }),
       kRefusedReply, kRefused, Check<CReqSplitGetCollectionNames>([](auto& r) { EXPECT_TRUE(r.names.empty()); })},
      {"names not JSON keeps the list", Make<CReqSplitGetCollectionNames>([](auto& r) { r.names.push_back("old"); }),
       kNotJson, kData, Check<CReqSplitGetCollectionNames>([](auto& r) { EXPECT_EQ(r.names.size(), 1u); })},
      {"save", Make<CReqSplitSaveCollection>(), R"({"result":true})", 0, nullptr},
      {"load refused", Make<CReqSplitLoadCollection>(), kRefusedReply, kRefused, nullptr},
      {"delete not JSON", Make<CReqSplitDeleteCollection>(), kNotJson, kData, nullptr},
      {"rename without result", Make<CReqSplitSetCollectionName>(), R"({})", kData, nullptr},
  });
}

TEST(SplitRecords, VersionedCopiesTakeWhatBothReach) {
  SplitCapsRecord big{};
  big.dwSize = sizeof big;
  big.modeCount = 3;
  big.modes[0] = 4;
  big.displaySources = 2;
  big.bootModes[63] = 9;
  SplitCapsRecord small{};
  small.dwSize = 8;  // reaches the mode count only
  SizedCopySplitCaps(&big, &small);
  EXPECT_EQ(small.modeCount, 3);
  EXPECT_EQ(small.modes[0], 0);
  SplitCapsRecord full{};
  full.dwSize = sizeof full;
  SizedCopySplitCaps(&big, &full);
  EXPECT_EQ(full.bootModes[63], 9);
  EXPECT_EQ(full.displaySources, 2);

  SplitHighLightRecord a{40, 1, 2, 1, {1, 2, 3, 4}, 5, 6};
  SplitHighLightRecord b{};
  b.dwSize = 24;  // cuts the colour block: no part of it is taken
  SizedCopySplitHighLight(&a, &b);
  EXPECT_EQ(b.enable, 1);
  EXPECT_EQ(b.color[0], 0);
  SplitRectRecord r{20, {1, 2, 3, 4}};
  SplitRectRecord none{};
  SizedCopySplitRect(&r, &none);  // size 0: nothing
  EXPECT_EQ(none.rect[0], 0);
}

}  // namespace
