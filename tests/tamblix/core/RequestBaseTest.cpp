// Request envelope and reply rules of the request base classes.
#include <gtest/gtest.h>

#include <memory>

#include "Utils/HeapBlock.h"
#include "protocol/RequestBase.h"
#include "protocol/catalogue/ReqVideoDiagnosis.h"

namespace {

class WindowRequest : public IREQ {
 public:
  WindowRequest() : IREQ("split.closeWindow") {}
  bool PackParams(Json::Value& root) override {
    if (failPack) return false;
    if (window >= 0) root["params"]["window"] = window;
    return true;
  }
  bool ParseParams(Json::Value& reply) override {
    parsed = true;
    return !failParse;
  }
  int window = 1;
  bool failPack = false;
  bool failParse = false;
  bool parsed = false;
};

std::string Text(IREQ& r, int* length = nullptr) {
  int len = -1;
  std::unique_ptr<char[]> text(r.Serialize(&len));
  if (length) *length = len;
  return text ? std::string(text.get()) : "<null>";
}

TEST(IREQ, WritesTheEnvelope) {
  WindowRequest r;
  int len = 0;
  EXPECT_EQ(Text(r, &len), "{\"id\":0,\"method\":\"split.closeWindow\",\"params\":{\"window\":1},\"session\":0}\n");
  EXPECT_EQ(len, 72);
  r.window = -1;
  r.session = 4294967295u;
  r.object = 9;
  r.SetTarget("dev1");
  r.SetTarget(nullptr);
  EXPECT_EQ(Text(r),
            "{\"id\":0,\"method\":\"split.closeWindow\",\"object\":9,\"params\":null,\"session\":4294967295,"
            "\"target\":\"dev1\"}\n");
  r.failPack = true;
  EXPECT_EQ(Text(r, &len), "<null>");
  EXPECT_EQ(len, 0);
  IREQ unnamed(nullptr);
  EXPECT_EQ(unnamed.method, "");
}

// A text that cannot be had is no text, and has no length.
TEST(IREQ, ATextThatCannotBeAllocatedHasLengthZero)
{
    WindowRequest r;
    tamblix::HeapBlockHook hook;
    hook.FailNth(1);
    int len = -1;
    EXPECT_EQ(Text(r, &len), "<null>");
    EXPECT_EQ(len, 0);
    EXPECT_EQ(hook.Failures(), 1);
    EXPECT_EQ(Text(r, &len).size(), 72u); // the next one is had
    EXPECT_EQ(len, 72);
}

TEST(IREQ, ReadsTheReply) {
  WindowRequest r;
  EXPECT_EQ(r.Deserialize("{\"result\":7}", 12), 0);
  EXPECT_EQ(r.object, 7u);
  // A garbled reply is no success.
  EXPECT_EQ(static_cast<uint32_t>(r.Deserialize("not json", 8)), 0x80000015u);
  EXPECT_EQ(r.object, 7u);
  r.parsed = false;
  EXPECT_EQ(r.Deserialize("[1,2]", 5), 0);  // not an object: the hook decides
  EXPECT_TRUE(r.parsed);
  EXPECT_EQ(r.Deserialize("{\"result\":-4}", 13), 0);
  EXPECT_EQ(r.object, 0u);
  EXPECT_EQ(static_cast<uint32_t>(r.Deserialize("{\"result\":false}", 16)), 0x80000015u);
  EXPECT_EQ(static_cast<uint32_t>(r.Deserialize(nullptr, 3)), 0x80000015u);
  r.failParse = true;
  EXPECT_EQ(static_cast<uint32_t>(r.Deserialize("{\"result\":true}", 15)), 0x80000015u);
}

class StatefulRequest : public CRequest {
 public:
  char* Serialize(int* length) override {
    requestText = "{}\n";
    *length = static_cast<int>(requestText.size());
    return &requestText[0];
  }
  int Deserialize(const char*, int) override { return 1; }
};

TEST(CRequest, FreesEventPayloadsByType) {
  StatefulRequest request;
  EXPECT_EQ(request.GetStatus(), -1);
  request.ReleaseEventData(nullptr);
  EVENT_DATA flow{281, RequestAlloc(1, 64), 64, 0, {}};
  request.ReleaseEventData(&flow);  // released; ASan reports a leak otherwise

  auto* result = RequestAllocOf<NET_REAL_DIAGNOSIS_RESULT>();
  result->pstuCommonInfo = RequestAllocOf<NET_VIDEODIAGNOSIS_COMMON_INFO>();
  for (NET_TEXT_BUFFER* b : {&result->pstuCommonInfo->stuProjectName, &result->pstuCommonInfo->stuTaskName,
                             &result->pstuCommonInfo->stuProfileName, &result->pstuCommonInfo->stuDeviceName})
    AllocTextBuffer(b, 8);
  result->pDetailBuffer = RequestAlloc(1, 16);
  EVENT_DATA diagnosis{290, result, 20, 1, {}};
  request.ReleaseEventData(&diagnosis);

  int untouched = 5;
  EVENT_DATA other{7, &untouched, 4, 0, {}};
  request.ReleaseEventData(&other);  // other codes release nothing
  EXPECT_EQ(untouched, 5);
}

TEST(CRequest, FreesQueuedEventsWhenDestroyed) {
  auto request = std::make_unique<StatefulRequest>();
  auto* event = RequestAllocOf<EVENT_DATA>();
  event->nEventType = 281;
  event->pData = RequestAlloc(1, 5880);
  request->AppendEvent(event);
  auto* plain = RequestAllocOf<EVENT_DATA>();
  request->AppendEvent(plain);
  EXPECT_EQ(request->TakeEvents().size(), 2u);  // taken: the caller frees them
  request->DeleteEventData(event);
  request->DeleteEventData(plain);
  request->AppendEvent(RequestAllocOf<EVENT_DATA>());
  request.reset();  // LSan reports the queued event otherwise
}

TEST(RequestAlloc, RefusesSizesBeyond32Bits) {
  EXPECT_EQ(RequestAlloc(0x10000, 0x10000), nullptr);
  EXPECT_EQ(RequestAlloc(0, 8), nullptr);
  void* p = RequestAlloc(4, 4);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(static_cast<unsigned char*>(p)[15], 0);
  RequestFree(p);
}

}  // namespace
