// The requests that keep state between texts: traffic flow statistics (and,
// with it, the event list that the owner drains under the request's lock).
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

#include "CatalogueKit.h"
#include "protocol/catalogue/ReqVideoDiagnosis.h"
#include "protocol/catalogue/TrafficFluxStat.h"

using namespace catalogue;

namespace {

std::string Lanes(int n) {
  std::string s = "[";
  for (int i = 0; i < n; ++i) s += (i ? ",{\"Lane\":" : "{\"Lane\":") + std::to_string(i + 1) + ",\"Vehicles\":3}";
  return s + "]";
}

TEST(TrafficFluxStat, RepliesAndNotifications) {
  CReqTrafficFluxStat r;
  r.classCode = TRAFFIC_FLUX_CLASS;
  int length = 77;
  EXPECT_EQ(r.Serialize(&length), nullptr);
  EXPECT_EQ(length, 77);
  EXPECT_EQ(r.GetStatus(), -1);

  r.operationCode = TRAFFIC_FLUX_ATTACH;
  EXPECT_EQ(Read(r, R"({"result":true,"params":{"info":[{}]}})"), 1u);
  EXPECT_EQ(r.messageKind, 0);
  EXPECT_EQ(r.result, 1);
  EXPECT_TRUE(r.TakeEvents().empty());
  EXPECT_EQ(Read(r, "{\"params\":{\"info\":" + Lanes(10) + "}}"), 1u);
  EXPECT_EQ(Read(r, R"({"params":{}})"), 1u);
  EXPECT_EQ(r.messageKind, 1);
  std::list<EVENT_DATA*> events = r.TakeEvents();
  ASSERT_EQ(events.size(), 2u);
  const auto* first = static_cast<const NET_TRAFFIC_FLOWSTAT_NOTIFY*>(events.front()->pData);
  EXPECT_EQ(events.front()->nEventType, 281);
  EXPECT_EQ(events.front()->nDataSize, 5880);
  EXPECT_EQ(first->nStateNum, 8);
  EXPECT_EQ(first->stuStates[7].lane, 8);
  EXPECT_EQ(static_cast<const NET_TRAFFIC_FLOWSTAT_NOTIFY*>(events.back()->pData)->nStateNum, 0);
  for (EVENT_DATA* e : events) r.DeleteEventData(e);

  r.operationCode = TRAFFIC_FLUX_START_FIND;
  EXPECT_EQ(Read(r, R"({"result":true,"params":{"token":4000000000}})"), 1u);
  EXPECT_EQ(r.nToken, 4000000000u);
  EXPECT_EQ(Read(r, R"({"params":{"token":5}})"), 1u);  // no result: nothing
  EXPECT_EQ(r.nToken, 4000000000u);

  r.operationCode = TRAFFIC_FLUX_DO_FIND;
  EXPECT_EQ(Read(r, "{\"result\":true,\"params\":{\"found\":3,\"info\":" + Lanes(2) + "}}"), 1u);
  EXPECT_EQ(r.messageKind, 1);
  ASSERT_EQ(r.nFoundNum, 2);  // "found" beyond the listed records names nothing
  ASSERT_NE(r.pstuFoundInfo, nullptr);
  EXPECT_EQ(r.pstuFoundInfo[1].lane, 2);
  // A huge "found" costs what the reply lists, not what it claims.
  EXPECT_EQ(Read(r, "{\"result\":true,\"params\":{\"found\":2147483647,\"info\":" + Lanes(1) + "}}"), 1u);
  ASSERT_EQ(r.nFoundNum, 1);
  EXPECT_EQ(r.pstuFoundInfo[0].lane, 1);
  EXPECT_EQ(Read(r, "{\"result\":true,\"params\":{\"found\":3,\"info\":" + Lanes(5) + "}}"), 1u);
  EXPECT_EQ(r.nFoundNum, 3);
  // A later reply replaces the array of this one (LSan reports a leak otherwise).
  EXPECT_EQ(Read(r, "{\"result\":true,\"params\":{\"found\":1,\"info\":" + Lanes(1) + "}}"), 1u);
  EXPECT_EQ(Read(r, R"({"result":true,"params":{"found":-2}})"), 1u);
  EXPECT_EQ(r.nFoundNum, -2);
  ASSERT_NE(r.pstuFoundInfo, nullptr);  // the last array stays until released

  r.operationCode = TRAFFIC_FLUX_PLAIN;
  EXPECT_EQ(Read(r, R"({"result":false})"), 1u);
  EXPECT_EQ(r.result, 0);
  EXPECT_EQ(r.messageKind, 0);
  r.operationCode = 0xc0003;
  EXPECT_EQ(Read(r, R"({"result":true})"), 0u);
  r.operationCode = TRAFFIC_FLUX_PLAIN;
  EXPECT_EQ(Read(r, kNotJson), 0u);
  EXPECT_EQ(r.Deserialize(nullptr, 0), 0);
  // Queued events and the found array go with the object.
  r.operationCode = TRAFFIC_FLUX_ATTACH;
  EXPECT_EQ(Read(r, R"({"params":{"info":[{}]}})"), 1u);
}

TEST(TrafficFluxStat, NotificationsWhileTheOwnerDrains) {
  CReqTrafficFluxStat r;
  r.operationCode = TRAFFIC_FLUX_ATTACH;
  constexpr int kNotifications = 400;
  std::atomic<bool> done{false};
  std::atomic<int> drained{0};
  std::thread owner([&] {
    while (!done.load() || drained.load() < kNotifications) {
      for (EVENT_DATA* e : r.TakeEvents()) {
        EXPECT_EQ(e->nEventType, 281);
        r.DeleteEventData(e);
        ++drained;
      }
      std::this_thread::yield();
    }
  });
  const std::string note = "{\"params\":{\"info\":" + Lanes(2) + "}}";
  for (int i = 0; i < kNotifications; ++i) EXPECT_EQ(Read(r, note), 1u);
  done = true;
  owner.join();
  EXPECT_EQ(drained.load(), kNotifications);  // each notification added exactly one event
  EXPECT_TRUE(r.TakeEvents().empty());
}

// An owner that releases a payload and then deletes the record (the order a
// diagnosis owner is told to use) frees each block once: the release clears
// the pointer (the sanitizer build reports a second free).
TEST(StatefulRequests, ReleaseThenDeleteFreesThePayloadOnce) {
  CReqTrafficFluxStat flux;
  flux.operationCode = TRAFFIC_FLUX_ATTACH;
  ASSERT_EQ(Read(flux, "{\"params\":{\"info\":" + Lanes(1) + "}}"), 1u);
  CReqVideoDiagnosis diagnosis;
  diagnosis.operationCode = VIDEODIAGNOSIS_ATTACH;
  ASSERT_EQ(Read(diagnosis, R"({"params":{"result":{"Detail":{"VideoBlurDetection":{"Value":1}}}}})"), 1u);
  for (CRequest* r : {static_cast<CRequest*>(&flux), static_cast<CRequest*>(&diagnosis)}) {
    std::list<EVENT_DATA*> events = r->TakeEvents();
    ASSERT_EQ(events.size(), 1u);
    EVENT_DATA* e = events.front();
    ASSERT_NE(e->pData, nullptr);
    r->ReleaseEventData(e);
    EXPECT_EQ(e->pData, nullptr);
    EXPECT_EQ(e->nDataSize, 0);
    r->ReleaseEventData(e);
    r->DeleteEventData(e);
  }
}

}  // namespace
