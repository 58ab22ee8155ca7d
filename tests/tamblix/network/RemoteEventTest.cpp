// "RemoteEvent": arrays of size-prefixed records with an embedded linkage,
// through the library's entry points.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ConverterKit.h"
#include "convert/device/RemoteEvent.h"

using namespace tamblixtest;

namespace {

constexpr uint32_t kSize = sizeof(tagCFG_REMOTE_EVENT_INFO);

// `count` caller slots of `stride` bytes, each carrying `stride` as dwSize.
// Full-size zeroed slots are prepared as callers do, with the linkage's sizes.
std::vector<unsigned char> Slots(uint32_t count, uint32_t stride = kSize, unsigned char fill = 0) {
  std::vector<unsigned char> b(static_cast<size_t>(count) * stride, fill);
  for (uint32_t i = 0; i < count; ++i) {
    unsigned char* slot = b.data() + static_cast<size_t>(i) * stride;
    if (stride == kSize && fill == 0) InitRemoteEventRecord(reinterpret_cast<tagCFG_REMOTE_EVENT_INFO*>(slot));
    int32_t size = static_cast<int32_t>(stride);
    std::memcpy(slot, &size, sizeof size);
  }
  return b;
}

const tagCFG_REMOTE_EVENT_INFO* At(const std::vector<unsigned char>& b, size_t i) {
  return reinterpret_cast<const tagCFG_REMOTE_EVENT_INFO*>(b.data() + i * kSize);
}

std::string Events(int n) {
  std::string a = "[";
  for (int i = 0; i < n; ++i)
    a += (i ? "," : "") + std::string("{\"Enable\":true,\"Device\":\"nvr\",\"Code\":\"AlarmLocal\",\"Index\":") +
         std::to_string(i) + ",\"SensorType\":\"NO\",\"EventHandler\":{\"RecordChannels\":[" + std::to_string(i) +
         "],\"RecordEnable\":true}}";
  return a + "]";
}

TEST(RemoteEvent, ParsesAsManyEventsAsFit) {
  auto b = Slots(3);
  int ret = -1;
  ASSERT_EQ(Parse("RemoteEvent", Reply(Events(5)), b.data(), static_cast<uint32_t>(b.size()), &ret), 1);
  EXPECT_EQ(ret, static_cast<int>(3 * kSize));
  for (int i = 0; i < 3; ++i) {
    const tagCFG_REMOTE_EVENT_INFO* r = At(b, i);
    EXPECT_EQ(r->dwSize, static_cast<int32_t>(kSize));
    EXPECT_EQ(r->bEnable, 1);
    EXPECT_STREQ(r->szDevice, "nvr");
    EXPECT_STREQ(r->szCode, "AlarmLocal");
    EXPECT_EQ(r->nIndex, i);
    EXPECT_EQ(r->bSensorTypePresent, 1);
    EXPECT_EQ(r->emSensorType, 1);
    EXPECT_EQ(r->stuEventHandler.dwSize, 580292);
    EXPECT_EQ(r->stuEventHandler.recordEnable, 1);
    EXPECT_EQ(r->stuEventHandler.recordChannels[i], 1);
    EXPECT_EQ(r->stuEventHandler.ptzLinks[1023].dwSize, 24);
  }
  // A caller that left the linkage's size at 0 gets no linkage.
  std::vector<unsigned char> bare(kSize, 0);
  const int32_t size = kSize;
  std::memcpy(bare.data(), &size, sizeof size);
  ASSERT_EQ(Parse("RemoteEvent", Reply(Events(1)), bare.data(), kSize, &ret), 1);
  EXPECT_EQ(At(bare, 0)->nIndex, 0);
  EXPECT_STREQ(At(bare, 0)->szDevice, "nvr");
  EXPECT_EQ(At(bare, 0)->stuEventHandler.recordEnable, 0);
}

TEST(RemoteEvent, MemberReadings) {
  struct Case {
    const char* element;
    int enable, present, sensor;
  } cases[] = {
      {R"({"SensorType":"NO"})", 0, 1, 1},
      {R"({"SensorType":"no"})", 0, 1, 0},
      {R"({"SensorType":"NC","Enable":2})", 2, 1, 0},
      {R"({"SensorType":null,"Enable":true})", 1, 0, 0},
      {R"({"Enable":"yes"})", 0, 0, 0},
  };
  for (const Case& c : cases) {
    auto b = Slots(1);
    ASSERT_EQ(Parse("RemoteEvent", Reply(std::string("[") + c.element + "]"), b.data(), kSize, nullptr), 1);
    EXPECT_EQ(At(b, 0)->bEnable, c.enable) << c.element;
    EXPECT_EQ(At(b, 0)->bSensorTypePresent, c.present) << c.element;
    EXPECT_EQ(At(b, 0)->emSensorType, c.sensor) << c.element;
  }
}

TEST(RemoteEvent, Failures) {
  auto b = Slots(1, kSize, 0x31);
  int ret = -1;
  for (const char* table : {"{\"Enable\":true}", "null", "3"}) {
    ret = -1;
    EXPECT_EQ(Parse("RemoteEvent", Reply(table), b.data(), kSize, &ret), 0) << table;
    EXPECT_EQ(ret, 0) << table;
  }
  EXPECT_EQ(Parse("RemoteEvent", "{\"result\":true,\"params\":{}}", b.data(), kSize, &ret), 0);
  ret = -1;
  struct Case {
    std::string text;
    int32_t dwSize;
    uint32_t bufferSize;
  } cases[] = {
      {"", kSize, kSize},
      {"not json", kSize, kSize},
      {Reply(Events(1), "false"), kSize, kSize},
      {Reply(Events(1)), 0, kSize},
      {Reply(Events(1)), -8, kSize},
      {Reply(Events(1)), kSize, kSize - 1},
  };
  for (const Case& c : cases) {
    std::memcpy(b.data(), &c.dwSize, sizeof c.dwSize);
    EXPECT_EQ(Parse("RemoteEvent", c.text, b.data(), c.bufferSize, &ret), 0) << c.text;
  }
  EXPECT_EQ(ret, -1);
  EXPECT_EQ(b[4], 0x31);  // nothing written

  auto in = Slots(1);
  EXPECT_EQ(Pack("RemoteEvent", nullptr, kSize), "<fail>");
  EXPECT_EQ(Pack("RemoteEvent", in.data(), kSize - 1), "<fail>");
  EXPECT_EQ(Pack("RemoteEvent", in.data(), kSize, 64), "<fail>");
  int32_t zero = 0;
  std::memcpy(in.data(), &zero, sizeof zero);
  EXPECT_EQ(Pack("RemoteEvent", in.data(), kSize), "<fail>");
}

TEST(RemoteEvent, PackAndRoundTrip) {
  auto b = Slots(2);
  ASSERT_EQ(Parse("RemoteEvent", Reply(Events(2)), b.data(), static_cast<uint32_t>(b.size()), nullptr), 1);
  const std::string text = Pack("RemoteEvent", b.data(), static_cast<uint32_t>(b.size()), 1 << 20);
  const Json::Value v = ParseJson(text);
  ASSERT_TRUE(v.isArray());
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[1]["Index"], 1);
  EXPECT_EQ(v[1]["SensorType"], "NO");
  EXPECT_EQ(v[1]["Enable"], true);
  EXPECT_EQ(v[1]["EventHandler"]["RecordChannels"], ParseJson("[1]"));

  auto back = Slots(2);
  ASSERT_EQ(Parse("RemoteEvent", Reply(text), back.data(), static_cast<uint32_t>(back.size()), nullptr), 1);
  EXPECT_EQ(back, b);

  // One record still packs an array; an enabled value of 2 is off; a sensor
  // type outside NC/NO is left out.
  auto one = Slots(1);
  auto* r = reinterpret_cast<tagCFG_REMOTE_EVENT_INFO*>(one.data());
  InitRemoteEventRecord(r);
  r->bEnable = 2;
  r->bSensorTypePresent = 1;
  r->emSensorType = 4;
  std::memset(r->szCode, 'c', sizeof r->szCode);  // unterminated
  const Json::Value single = ParseJson(Pack("RemoteEvent", one.data(), kSize, 1 << 20));
  ASSERT_TRUE(single.isArray());
  ASSERT_EQ(single.size(), 1u);
  EXPECT_EQ(single[0]["Enable"], false);
  EXPECT_FALSE(single[0].isMember("SensorType"));
  EXPECT_EQ(single[0]["Code"].asString(), std::string(63, 'c'));  // the copy keeps 63 characters
}

// Slots of `stride` bytes full of `fill`, with the record's and every nested
// record's sizes set as a caller's full record holds them.
std::vector<unsigned char> Dirty(uint32_t count, uint32_t stride, unsigned char fill) {
  std::vector<unsigned char> b(static_cast<size_t>(count) * stride, fill);
  for (uint32_t i = 0; i < count; ++i) {
    auto* r = reinterpret_cast<tagCFG_REMOTE_EVENT_INFO*>(b.data() + static_cast<size_t>(i) * stride);
    InitSizedEventHandler(&r->stuEventHandler);
    r->dwSize = static_cast<int32_t>(stride);
  }
  return b;
}

// A full-size caller record is filled and read where it lies; a longer one
// (stride past the full record) goes through the working copy. Both must give
// the same record bytes and the same text, whatever the caller's bytes were.
TEST(RemoteEvent, RecordsFilledWhereTheyLieMatchCopiedOnes) {
  const std::string element =
      R"({"Enable":true,"Device":")" + std::string(80, 'd') + R"(","Code":"ab\u0000cd","Index":3,"SensorType":"NC",)"
      R"("EventHandler":{"TimeSection":[["1 08:00:00-18:00:00"],[],["0 01:00:00-02:00:00"]],"RecordEnable":true,)"
      R"("RecordChannels":[1,7],"PtzLink":[["Preset",2,0,0,0],["Tour",1,0,0,0]],"SnapshotTitle":[{"Text":"t\u0000u",)"
      R"("Point":[1,2]}],"DB":["one","two"],"MonitorTour":[{"Enable":true,"Split":"Split4","Channels":[1,2]}],)"
      R"("JpegSummary":"j\u0000k","Delay":4}})";
  const std::string reply = Reply("[" + element + "," + element + "]");
  constexpr uint32_t kLonger = kSize + 8;
  auto inPlace = Dirty(2, kSize, 0x5a);
  auto copied = Dirty(2, kLonger, 0x5a);
  ASSERT_EQ(Parse("RemoteEvent", reply, inPlace.data(), static_cast<uint32_t>(inPlace.size()), nullptr), 1);
  ASSERT_EQ(Parse("RemoteEvent", reply, copied.data(), static_cast<uint32_t>(copied.size()), nullptr), 1);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(std::memcmp(inPlace.data() + i * kSize + 4, copied.data() + i * kLonger + 4, kSize - 4), 0) << i;
    EXPECT_EQ(At(inPlace, i)->szCode[3], 0);  // the copy cuts a text at its first zero
    EXPECT_EQ(At(inPlace, i)->stuEventHandler.ptzLinks[1].type, 2);
  }
  // Packed back: the same text from both, also with a text filling its field.
  for (auto* b : {&inPlace, &copied}) std::memset(b->data() + offsetof(tagCFG_REMOTE_EVENT_INFO, szDevice), 'e', 64);
  const std::string text = Pack("RemoteEvent", inPlace.data(), static_cast<uint32_t>(inPlace.size()), 1 << 20);
  const std::string viaCopy = Pack("RemoteEvent", copied.data(), static_cast<uint32_t>(copied.size()), 1 << 20);
  EXPECT_EQ(text, viaCopy);
  const Json::Value v = ParseJson(text);
  EXPECT_EQ(v[0]["Device"].asString(), std::string(63, 'e'));
  EXPECT_EQ(v[1]["EventHandler"]["DB"], ParseJson(R"(["one","two"])"));
}

TEST(RemoteEvent, OlderCallerVersionGetsItsFields) {
  // A caller whose records end after the index: no linkage, stride 140.
  constexpr uint32_t kOld = offsetof(tagCFG_REMOTE_EVENT_INFO, bSensorTypePresent);
  auto b = Slots(2, kOld, 0x22);
  int ret = -1;
  ASSERT_EQ(Parse("RemoteEvent", Reply(Events(4)), b.data(), static_cast<uint32_t>(b.size()), &ret), 1);
  EXPECT_EQ(ret, static_cast<int>(2 * kOld));
  const auto* second = reinterpret_cast<const tagCFG_REMOTE_EVENT_INFO*>(b.data() + kOld);
  EXPECT_EQ(second->dwSize, static_cast<int32_t>(kOld));  // each element keeps its own size
  EXPECT_STREQ(second->szDevice, "nvr");
  EXPECT_EQ(second->nIndex, 1);

  const Json::Value v = ParseJson(Pack("RemoteEvent", b.data(), static_cast<uint32_t>(b.size()), 1 << 20));
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[1]["Index"], 1);
  EXPECT_FALSE(v[1].isMember("SensorType"));  // beyond this version
}

}  // namespace
