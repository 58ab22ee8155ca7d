#include "CorvalinkFixture.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

using namespace corvatest;

namespace {

struct Event {
  bool reconnect;
  int32_t handle;
  std::string ip;
  int32_t port;
  std::thread::id thread;
};

struct Recorder {
  std::mutex m;
  std::vector<Event> events;
  int sleepMs = 0;
  std::atomic<int> started{0};

  void Add(bool reconnect, int32_t handle, const char* ip, int32_t port) {
    ++started;
    if (sleepMs) std::this_thread::sleep_for(std::chrono::milliseconds(sleepMs));
    std::lock_guard<std::mutex> lock(m);
    events.push_back(Event{reconnect, handle, ip ? ip : "", port, std::this_thread::get_id()});
  }
  static void OnDisconnect(int32_t handle, const char* ip, int32_t port, void* user) {
    static_cast<Recorder*>(user)->Add(false, handle, ip, port);
  }
  static void OnReconnect(int32_t handle, const char* ip, int32_t port, void* user) {
    static_cast<Recorder*>(user)->Add(true, handle, ip, port);
  }
  size_t Count() {
    std::lock_guard<std::mutex> lock(m);
    return events.size();
  }
};

class CallbackTest : public CorvalinkTest {
protected:
  void SetUp() override {
    CorvalinkTest::SetUp();
    NetInit(&Recorder::OnDisconnect, &rec);
    NetSetReconnectCallback(&Recorder::OnReconnect, &rec);
  }
  Recorder rec;
};

TEST_F(CallbackTest, OfflineAndBackFireDisconnectAndReconnect) {
  int32_t a = Login(kIpc).handle;
  int32_t b = Login(kIpc).handle;
  int32_t other = Login(kNvr).handle;
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  ASSERT_GT(other, 0);

  ASSERT_EQ(CorvaSetDeviceOnline(kIpcMac, 0), 1);
  CorvaFlushCallbacks();
  {
    std::lock_guard<std::mutex> lock(rec.m);
    ASSERT_EQ(rec.events.size(), 2u);
    std::set<int32_t> handles;
    for (const Event& e : rec.events) {
      EXPECT_FALSE(e.reconnect);
      EXPECT_EQ(e.ip, kIpc);
      EXPECT_EQ(e.port, 37777);
      EXPECT_NE(e.thread, std::this_thread::get_id());
      handles.insert(e.handle);
    }
    EXPECT_EQ(handles, (std::set<int32_t>{a, b}));
  }
  // The logins stay, but the device does not answer.
  char buf[4096];
  int32_t err = 0;
  EXPECT_EQ(NetGetNamedConfig(a, "Network", -1, buf, sizeof(buf), &err, 1000), 0);
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_TIMEOUT);
  EXPECT_FALSE(DeviceState(kIpcMac)["online"].asBool());
  // Setting the same state again fires nothing.
  CorvaSetDeviceOnline(kIpcMac, 0);

  ASSERT_EQ(CorvaSetDeviceOnline(kIpcMac, 1), 1);
  CorvaFlushCallbacks();
  {
    std::lock_guard<std::mutex> lock(rec.m);
    ASSERT_EQ(rec.events.size(), 4u);
    EXPECT_TRUE(rec.events[2].reconnect);
    EXPECT_TRUE(rec.events[3].reconnect);
  }
  EXPECT_EQ(NetGetNamedConfig(a, "Network", -1, buf, sizeof(buf), &err, 1000), 1);
  EXPECT_EQ(CorvaSetDeviceOnline("02:00:00:00:99:99", 0), 0);
}

TEST_F(CallbackTest, DeviceDropsAfterItsCallCount) {
  int32_t h = Login(kDropper).handle;
  ASSERT_GT(h, 0);
  char buf[4096];
  int32_t err = 0;
  EXPECT_EQ(NetGetNamedConfig(h, "General", -1, buf, sizeof(buf), &err, 1000), 1);
  EXPECT_EQ(NetGetNamedConfig(h, "General", -1, buf, sizeof(buf), &err, 1000), 1);
  CorvaFlushCallbacks();
  ASSERT_EQ(rec.Count(), 1u);
  EXPECT_EQ(rec.events[0].handle, h);
  EXPECT_EQ(rec.events[0].ip, kDropper);
  EXPECT_EQ(NetGetNamedConfig(h, "General", -1, buf, sizeof(buf), &err, 1000), 0);
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_TIMEOUT);
  EXPECT_EQ(DeviceState(kDropperMac)["calls"].asInt(), 2);
}

TEST_F(CallbackTest, CleanupWaitsForTheCallbackUnderWayAndDropsTheRest) {
  rec.sleepMs = 100;
  ASSERT_GT(Login(kIpc).handle, 0);
  ASSERT_GT(Login(kIpc).handle, 0);
  CorvaSetDeviceOnline(kIpcMac, 0);
  while (rec.started.load() == 0) std::this_thread::yield();
  NetCleanup();
  EXPECT_EQ(rec.Count(), 1u); // the first had finished, the second never ran
  std::this_thread::sleep_for(std::chrono::milliseconds(150));
  EXPECT_EQ(rec.Count(), 1u);
  EXPECT_EQ(rec.started.load(), 1);
}

TEST_F(CallbackTest, NoCallbackWithoutRegistration) {
  NetCleanup(); // forgets the callbacks
  ASSERT_EQ(CorvaLoadFleet(CORVALINK_TEST_FIXTURES "/TestFleet.json"), 1);
  ASSERT_GT(Login(kIpc).handle, 0);
  CorvaSetDeviceOnline(kIpcMac, 0);
  CorvaSetDeviceOnline(kIpcMac, 1);
  CorvaFlushCallbacks();
  EXPECT_EQ(rec.Count(), 0u);
}

} // namespace
