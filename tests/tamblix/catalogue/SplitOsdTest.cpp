// OSD, audio output and source attributes of split windows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "CatalogueKit.h"
#include "JsonHelpers.h"
#include "Utils/HeapBlock.h"
#include "protocol/catalogue/SplitOsd.h"

using namespace catalogue;

namespace {

const ReqPublicParam kNoObject{7, 3, 0};
const ReqPublicParam kObject{7, 3, 5};

TEST(SplitOsdAndAudio, RequestTexts) {
  RunTexts({
      {"audio output by object", Make<CReqSplitGetAudioOutput>([](auto& r) { r.SetRequestInfo(&kObject, 2, nullptr); }),
       "{\"id\":3,\"method\":\"split.getAudioOutput\",\"object\":5,\"params\":null,\"session\":7}\n"},
      {"audio output, windows", Make<CReqSplitGetAudioOutputEx>([](auto& r) { r.SetRequestInfo(&kNoObject, 2, "C"); }),
       "{\"id\":3,\"method\":\"split.getAudioOutputEx\",\"params\":{\"compositeID\":\"C\"},\"session\":7}\n"},
      {"set audio output, unknown mode", Make<CReqSplitSetAudioOutput>([](auto& r) {
         SplitAudioOutputSetting s{{1, 1}, 9, 3};
         r.SetRequestInfo(&kNoObject, &s, 2, nullptr);
       }),
       "{\"id\":3,\"method\":\"split.setAudioOutput\",\"params\":{\"channel\":2,\"mode\":\"Auto\",\"window\":3},"
       "\"session\":7}\n"},
      {"OSD of a window", Make<CReqSplitGetOSD>([](auto& r) { r.SetRequestInfo(&kNoObject, 1, 2, nullptr); }),
       "{\"id\":3,\"method\":\"split.getOSD\",\"params\":{\"channel\":2,\"window\":1},\"session\":7}\n"},
      {"source attribute", Make<CReqSplitSetSourceAttribute>([](auto& r) {
         SplitSourceAttribute a{};
         a.dwSize = sizeof a;
         a.window = 1;
         a.brightness = 200;
         a.contrast = 1;
         a.saturation = 2;
         a.equaliser = 3;
         a.reserved2 = 77;
         a.margins[0] = -1;
         a.margins[3] = 4;
         r.SetRequestInfo(&kNoObject, &a, 2, nullptr);
       }),
       "{\"id\":3,\"method\":\"split.setSourceAttribute\",\"params\":{\"Attribute\":{\"Brightness\":200,\"Contrast\":1,"
       "\"EQ\":3,\"Margin\":[-1,0,0,4],\"Saturation\":2},\"channel\":2,\"window\":1},\"session\":7}\n"},
  });
  CReqSplitSetOSD set;
  auto s = std::make_unique<SplitOsdSetting>();
  std::memset(s.get(), 0, sizeof *s);
  s->channel = -1;
  s->window = 2;
  s->count = 2;
  s->entries[0].type = 12;
  s->entries[0].textAlign = 7;
  s->entries[0].rollMode = 9;
  s->entries[0].pitch = 0.5f;
  std::strcpy(s->entries[0].content, "t\xB4\xF3");
  s->entries[1].type = 8;
  s->entries[1].isRoll = 3;
  s->entries[1].enable = 1;
  s->entries[1].frontColor[0] = 1;
  s->entries[1].backColor[1] = 2;
  s->entries[1].foregroundRect[2] = 3;
  s->entries[1].backgroundRect[3] = 4;
  s->entries[1].font = 5;
  s->entries[1].textAlign = 2;
  s->entries[1].rollMode = 3;
  s->entries[1].rollSpeed = 6;
  s->entries[1].pitch = 1.5f;
  std::strcpy(s->entries[1].fontType, "ft");
  set.SetRequestInfo(&kNoObject, s.get(), nullptr);
  const Json::Value p = J(Owned(set))["params"];
  EXPECT_EQ(p["channel"].asInt(), -1);
  EXPECT_EQ(p["window"].asInt(), 2);
  ASSERT_EQ(p["OSD"].size(), 2u);
  EXPECT_EQ(p["OSD"][0]["Type"].asString(), "Text");
  EXPECT_EQ(p["OSD"][0]["TextAlign"].asString(), "Left");
  EXPECT_EQ(p["OSD"][0]["RollMode"].asString(), "L2R");
  EXPECT_EQ(p["OSD"][0]["Content"].asString(), "t\xE5\xA4\xA7");
  EXPECT_EQ(Text(p["OSD"][1]),
            "{\"BackColor\":[0,2,0,0],\"BackgroundRect\":[0,0,0,4],\"Content\":\"\",\"Enable\":true,\"Font\":5,"
            "\"FontType\":\"ft\",\"ForegroundRect\":[0,0,3,0],\"FrontColor\":[1,0,0,0],\"IsRoll\":true,\"Pitch\":1.5,"
            "\"RollMode\":\"B2T\",\"RollSpeed\":6,\"TextAlign\":\"Right\",\"Type\":\"DateWeekTime\"}");
  EXPECT_DOUBLE_EQ(p["OSD"][0]["Pitch"].asDouble(), 0.5);
  EXPECT_EQ(p["OSD"][1]["Type"].asString(), "DateWeekTime");
  EXPECT_TRUE(p["OSD"][1]["IsRoll"].asBool());
  s->count = -1;
  set.SetRequestInfo(&kObject, s.get(), "X");
  EXPECT_EQ(Text(J(Owned(set))["params"]), "{\"window\":2}");
}

TEST(SplitOsdAndAudio, Replies) {
  std::string many = "[null";
  for (int i = 1; i < 300; ++i) many += ",{\"Type\":\"Date\"}";
  many += "]";
  RunReplies({
      {"OSD", Make<CReqSplitGetOSD>(),
       R"({"result":true,"params":{"OSD":[{"Enable":1,"FrontColor":[1,2,3,4],"ForegroundRect":[1,2,3],"Type":"Week",
           "TextAlign":"center","RollMode":"B2T","Font":258,"RollSpeed":3,"Pitch":1.5,"Content":"c","FontType":"f"}]}})",
       0, Check<CReqSplitGetOSD>([](auto& r) {
         ASSERT_EQ(r.osd->count, 1);
         const WallOsdEntry& e = r.osd->entries[0];
         EXPECT_EQ(e.dwSize, 412u);
         EXPECT_EQ(e.frontColor[3], 4);
         EXPECT_EQ(e.foregroundRect[0], 0);
         EXPECT_EQ(e.type, 3);
         EXPECT_EQ(e.textAlign, 0);
         EXPECT_EQ(e.rollMode, 3);
         EXPECT_EQ(e.font, 2);
         EXPECT_FLOAT_EQ(e.pitch, 1.5f);
         EXPECT_STREQ(e.fontType, "f");
       })},
      {"OSD of 300", Make<CReqSplitGetOSD>(), R"({"result":true,"params":{"OSD":)" + many + "}}", 0,
       Check<CReqSplitGetOSD>([](auto& r) {
         EXPECT_EQ(r.osd->count, 256);
         EXPECT_EQ(r.osd->entries[0].dwSize, 412u);
         EXPECT_EQ(r.osd->entries[0].type, 0);
         EXPECT_EQ(r.osd->entries[255].type, 4);
       })},
      {"OSD refused is untouched", Make<CReqSplitGetOSD>([](auto& r) { r.osd->count = 9; }), kRefusedReply, kRefused,
       Check<CReqSplitGetOSD>([](auto& r) { EXPECT_EQ(r.osd->count, 9); })},
      {"audio output whatever the result", Make<CReqSplitGetAudioOutput>(),
       R"({"result":false,"params":{"mode":"Multi","window":3}})", kData, Check<CReqSplitGetAudioOutput>([](auto& r) {
         EXPECT_EQ(r.audio.dwSize, sizeof(SplitAudioOutput));
         EXPECT_EQ(r.audio.mode, 5);
         EXPECT_EQ(r.audio.window, 3);
       })},
      {"audio windows, force one", Make<CReqSplitGetAudioOutputEx>(),
       R"({"result":true,"params":{"mode":"ForceOne","window":[4,6]}})", 0,
       Check<CReqSplitGetAudioOutputEx>([](auto& r) {
         ASSERT_EQ(r.audio.count, 2);
         EXPECT_EQ(r.audio.windows[1], 6);
         EXPECT_EQ(r.audio.window, 4);
       })},
      {"audio windows, several", Make<CReqSplitGetAudioOutputEx>(),
       R"({"result":true,"params":{"mode":"Multi","window":[4,6]}})", 0,
       Check<CReqSplitGetAudioOutputEx>([](auto& r) { EXPECT_EQ(r.audio.window, 0); })},
      {"audio windows of a wrong type", Make<CReqSplitGetAudioOutputEx>(),
       R"({"result":true,"params":{"mode":"Multi","window":7}})", 0,
       Check<CReqSplitGetAudioOutputEx>([](auto& r) { EXPECT_EQ(r.audio.count, 0); })},
      {"audio not JSON", Make<CReqSplitGetAudioOutputEx>(), kNotJson, kData, nullptr},
      {"set audio", Make<CReqSplitSetAudioOutput>(), R"({"result":true})", 0, nullptr},
      {"attribute refused", Make<CReqSplitSetSourceAttribute>(), kRefusedReply, kRefused, nullptr},
  });
  // A second reply frees the first one's windows (the leak checker watches).
  CReqSplitGetAudioOutputEx twice;
  Read(twice, R"({"result":true,"params":{"mode":"Multi","window":[1,2,3]}})");
  Read(twice, R"({"result":true,"params":{"mode":"Multi","window":[1]}})");
  EXPECT_EQ(twice.audio.count, 1);
}

TEST(SplitOsdAndAudio, RecordsThatCouldNotBeAllocated) {
  tamblix::HeapBlockHook hook;
  hook.FailNth(1);
  CReqSplitGetOSD get;
  ASSERT_EQ(get.osd, nullptr);
  EXPECT_EQ(Read(get, R"({"result":true,"params":{"OSD":[{}]}})"), kData);
  hook.FailNth(1);
  CReqSplitSetOSD set;
  ASSERT_EQ(set.setting, nullptr);
  set.SetRequestInfo(&kNoObject, nullptr, nullptr);
  EXPECT_EQ(Owned(set), "<null>");
}

TEST(SplitOsdAndAudio, VersionedCopies) {
  auto a = std::make_unique<SplitOsdRecord>();
  auto b = std::make_unique<SplitOsdRecord>();
  std::memset(a.get(), 0, sizeof *a);
  std::memset(b.get(), 0, sizeof *b);
  a->dwSize = b->dwSize = sizeof *a;
  for (auto& e : a->entries) e.dwSize = sizeof e;
  for (auto& e : b->entries) e.dwSize = sizeof e;
  a->count = 3;
  std::strcpy(a->entries[255].fontType, "last");
  a->entries[255].pitch = 2.0f;
  SizedCopySplitOsdRecord(a.get(), b.get());
  EXPECT_EQ(b->count, 3);
  EXPECT_STREQ(b->entries[255].fontType, "last");
  EXPECT_EQ(b->entries[255].pitch, 2.0f);
  // An older form of 8 entries: the 256 entries are not all reached.
  b->dwSize = 8 + 8 * sizeof(WallOsdEntry);
  b->entries[7].pitch = 0;
  a->entries[7].pitch = 1.0f;
  SizedCopySplitOsdRecord(a.get(), b.get());
  EXPECT_EQ(b->entries[7].pitch, 0.0f);
}

}  // namespace
