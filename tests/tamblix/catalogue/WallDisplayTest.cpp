// Video-wall display requests: signals, vsync, adjustment, colours,
// attributes and their capabilities, back light, TV information and window
// information.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CatalogueKit.h"
#include "JsonHelpers.h"
#include "protocol/catalogue/WallDisplay.h"

using namespace catalogue;

namespace {

const ReqPublicParam kNoObject{7, 3, 0};
const ReqPublicParam kObject{7, 3, 5};

std::string Envelope(const char* method, const std::string& params, bool object = false) {
  return std::string("{\"id\":3,\"method\":\"") + method + "\"," + (object ? "\"object\":5," : "") +
         "\"params\":" + params + ",\"session\":7}\n";
}

template <typename T, typename In>
std::function<std::unique_ptr<IPDU>()> With(const ReqPublicParam& h, In in) {
  return Make<T>([h, in](T& r) { r.SetRequestInfo(&h, &in); });
}

TEST(WallDisplay, RequestTexts) {
  static const int32_t outputs[] = {1, 2, 3};
  WallAttributeIn attr{};
  attr.compositeID = "C";
  attr.signalType = 2;
  attr.pairs[0] = {8, 40};   // VerPosition
  attr.pairs[1] = {6, 9};    // two bits: nothing
  attr.pairs[2] = {1, 50};   // Brightness
  attr.pairs[3] = {1, 60};   // a later pair wins
  WallAttributeIn menu = attr;
  menu.signalType = 4;
  std::memset(menu.pairs, 0, sizeof menu.pairs);
  menu.pairs[0] = {64, 1};  // beyond MENU's names
  menu.pairs[1] = {32, 2};
  WallVsyncIn vsync{72, 1, "v\xB4\xF3"};
  RunTexts({
      {"signal HDMI", With<CReqMonitorWallSwitchDisplaySignal>(kNoObject, WallSignalInput{0, 2, nullptr, 1, 4, 3}),
       Envelope("monitorWall.switchDisplaySignalType",
                "{\"channel\":2,\"compositeID\":\"\",\"index\":3,\"output\":1,\"signal\":\"HDMI\"}")},
      {"signal out of its table", With<CReqMonitorWallSwitchDisplaySignal>(kObject, WallSignalInput{0, 2, "W", 1, 9, 0}),
       Envelope("monitorWall.switchDisplaySignalType", "{\"compositeID\":\"W\",\"index\":0,\"output\":1,\"signal\":\"\"}",
                true)},
      {"vsync", With<CReqMonitorWallSetVsync>(kNoObject, vsync),
       Envelope("monitorWall.setVsync", "{\"CompositeID\":\"v\xE5\xA4\xA7\",\"channel\":1}")},
      {"auto adjust", With<CReqMonitorWallAutoAdjust>(kObject, WallAutoAdjustIn{0, 1, "A", outputs, 3}),
       Envelope("monitorWall.autoAdjust", "{\"compositeID\":\"A\",\"outputs\":[1,2,3]}", true)},
      {"auto adjust without outputs", With<CReqMonitorWallAutoAdjust>(kObject, WallAutoAdjustIn{0, 1, "A", outputs, 0}),
       "<null>"},
      {"auto adjust without an ID", With<CReqMonitorWallAutoAdjust>(kObject, WallAutoAdjustIn{0, 1, "", outputs, 3}),
       "<null>"},
      {"background colour", Make<CReqMonitorWallGetBackgroundColor>([](auto& r) { r.SetRequestInfo(&kNoObject, -1); }),
       Envelope("monitorWall.getBackgroundColor", "{\"channel\":-1}")},
      {"set background colour",
       With<CReqMonitorWallSetBackgroundColor>(kNoObject, WallBackgroundColorIn{40, 2, {1, 2, 3, 4}, {5, 6, 7, 8}}),
       Envelope("monitorWall.setBackgroundColor", "{\"channel\":2,\"screen\":[1,2,3,4],\"window\":[5,6,7,8]}")},
      {"attribute caps, unconverted ID",
       Make<CReqMonitorWallGetAttrCaps>([](auto& r) { r.SetRequestInfo(&kObject, "c\xE9", 2, 1); }),
       Envelope("monitorWall.getAttributeCaps", "{\"compositeID\":\"c\xE9\",\"output\":2}", true)},
      {"attribute caps without an ID",
       Make<CReqMonitorWallGetAttrCaps>([](auto& r) { r.SetRequestInfo(&kObject, nullptr, 2, 1); }), "<null>"},
      {"attributes", With<CReqMonitorWallSetAttribute>(kNoObject, attr),
       Envelope("monitorWall.setAttribute", "{\"attribute\":{\"Brightness\":60,\"VerPosition\":40},\"channel\":0,"
                                            "\"compositeID\":\"C\",\"output\":0,\"type\":\"VGA\"}")},
      {"menu attributes", With<CReqMonitorWallSetAttribute>(kObject, menu),
       Envelope("monitorWall.setAttribute",
                "{\"attribute\":{\"FactoryMenu\":2},\"compositeID\":\"C\",\"output\":0,\"type\":\"MENU\"}", true)},
      {"back light", With<CReqMonitorWallSetBackLight>(kObject, WallBackLightIn{0, 1, "B", 2, 1}),
       Envelope("monitorWall.setBackLight", "{\"compositeID\":\"B\",\"mode\":1,\"output\":2}", true)},
      {"back light without an ID", With<CReqMonitorWallSetBackLight>(kObject, WallBackLightIn{0, 1, nullptr, 2, 1}),
       "<null>"},
      {"TV information", With<CReqMonitorWallSetTVInfo>(kNoObject, WallTVInfo{20, 2, 1, 0, 5}),
       Envelope("monitorWall.setTvInfo",
                "{\"channel\":2,\"info\":{\"cameraID\":\"On\",\"controlID\":\"Off\",\"decodeChannel\":\"On\"}}")},
      {"get TV information", Make<CReqMonitorWallGetTVInfo>([](auto& r) { r.SetRequestInfo(&kNoObject, 4); }),
       Envelope("monitorWall.getTvInfo", "{\"channel\":4}")},
      {"window information", Make<CReqMonitorWallGetWindowInfo>([](auto& r) { r.SetRequestInfo(&kNoObject, "", 1); }),
       Envelope("monitorWall.getWindowInfo", "{\"channel\":1,\"compositeID\":\"\"}")},
      {"window information without an ID",
       Make<CReqMonitorWallGetWindowInfo>([](auto& r) { r.SetRequestInfo(&kNoObject, nullptr, 1); }), "<null>"},
  });
  CReqMonitorWallSwitchDisplaySignal none;
  delete none.in;
  none.in = nullptr;
  EXPECT_EQ(Owned(none), "<null>");
}

TEST(WallDisplay, Replies) {
  static WallWindowInfoEntry entries[4];
  std::string ten = "[";
  for (int i = 0; i < 10; ++i) ten += std::string(i ? "," : "") + "{\"Enable\":true}";
  ten += "]";
  auto windows = [](int32_t capacity, WallWindowInfoEntry* at) {
    return Make<CReqMonitorWallGetWindowInfo>([capacity, at](auto& r) {
      std::memset(entries, 0, sizeof entries);
      WallWindowInfoOut out{16, capacity, at, 0};
      r.SetOutParam(&out);
    });
  };
  RunReplies({
      {"colours", Make<CReqMonitorWallGetBackgroundColor>(),
       R"({"result":true,"params":{"screen":[1,2,3,4],"window":[1,2,3]}})", 0,
       Check<CReqMonitorWallGetBackgroundColor>([](auto& r) {
         EXPECT_EQ(r.out.dwSize, 36u);
         EXPECT_EQ(r.out.screen[3], 4);
         EXPECT_EQ(r.out.window[0], 0);
       })},
      {"colours refused", Make<CReqMonitorWallGetBackgroundColor>(), kRefusedReply, kRefused,
       Check<CReqMonitorWallGetBackgroundColor>([](auto& r) { EXPECT_EQ(r.out.dwSize, 0u); })},
      {"attribute caps", Make<CReqMonitorWallGetAttrCaps>(),
       R"({"result":true,"params":{"attributeCaps":{"Video":["Contrast","Denoise","Sharpness"]}}})", 0,
       Check<CReqMonitorWallGetAttrCaps>([](auto& r) {
         EXPECT_EQ(r.caps.dwSize, 44u);
         EXPECT_EQ(r.caps.types[0].supported, 1);
         EXPECT_EQ(r.caps.types[0].mask, 0x12u);
         EXPECT_EQ(r.caps.types[1].supported, 0);
       })},
      {"attribute caps of a wrong type", Make<CReqMonitorWallGetAttrCaps>(),
       R"({"result":true,"params":{"attributeCaps":{"MENU":"Up"}}})", 0,
       Check<CReqMonitorWallGetAttrCaps>([](auto& r) {
         EXPECT_EQ(r.caps.types[4].supported, 1);
         EXPECT_EQ(r.caps.types[4].mask, 0u);
       })},
      {"attribute caps not JSON", Make<CReqMonitorWallGetAttrCaps>(), kNotJson, kData, nullptr},
      {"TV information whatever the result", Make<CReqMonitorWallGetTVInfo>(),
       R"({"result":false,"params":{"info":{"decodeChannel":"on","controlID":"On"}}})", kData,
       Check<CReqMonitorWallGetTVInfo>([](auto& r) {
         EXPECT_EQ(r.GetOutParam()->decodeChannel, 0);
         EXPECT_EQ(r.info.controlID, 1);
       })},
      {"windows fill the capacity", windows(4, entries), R"({"result":true,"params":{"info":)" + ten + "}}", 0,
       Check<CReqMonitorWallGetWindowInfo>([](auto& r) {
         EXPECT_EQ(r.out.count, 4);
         EXPECT_EQ(entries[3].enable, 1);
       })},
      {"window entry", windows(4, entries),
       R"({"result":true,"params":{"info":[{"State":"Monitor","Compression":"H.265","Resolution":"nonsense","Bitrate":9}]}})",
       0, Check<CReqMonitorWallGetWindowInfo>([](auto& r) {
         EXPECT_EQ(entries[0].state, 3);
         EXPECT_EQ(entries[0].compression, 6);
         EXPECT_EQ(entries[0].resolution, 255);
         EXPECT_EQ(entries[0].bitrate, 9u);
       })},
      {"windows without an array", windows(4, nullptr), R"({"result":true,"params":{"info":[{}]}})", kData, nullptr},
      {"windows without params", windows(4, entries), R"({"result":true})", kData, nullptr},
      {"windows before an output is given", Make<CReqMonitorWallGetWindowInfo>(), R"({"result":true,"params":{}})",
       kData, Check<CReqMonitorWallGetWindowInfo>([](auto& r) {
         EXPECT_EQ(r.out.dwSize, 16u);
         EXPECT_EQ(r.out.capacity, 0);
         EXPECT_EQ(r.out.entries, nullptr);
         EXPECT_EQ(r.out.count, 0);
       })},
      {"set colour", Make<CReqMonitorWallSetBackgroundColor>(), R"({"result":true})", 0, nullptr},
      {"vsync takes any reply", Make<CReqMonitorWallSetVsync>(), R"({"result":true})", 0, nullptr},
  });
}

TEST(WallDisplay, AttributeNamesAndCopies) {
  EXPECT_STREQ(WallAttributeName(2, 8), "VerPosition");
  EXPECT_STREQ(WallAttributeName(4, 64), "");
  EXPECT_STREQ(WallAttributeName(0, 6), "");
  EXPECT_STREQ(WallAttributeName(5, 1), "");
  EXPECT_STREQ(WallAttributeName(0, 16), "Denoise");
  EXPECT_STREQ(WallAttributeName(0, 32), "");

  WallBackgroundColorOut a{36, {1, 2, 3, 4}, {5, 6, 7, 8}};
  WallBackgroundColorOut b{};
  b.dwSize = 20;  // reaches the screen colour only
  SizedCopyWallBackgroundColorOut(&a, &b);
  EXPECT_EQ(b.screen[3], 4);
  EXPECT_EQ(b.window[0], 0);
}

}  // namespace
