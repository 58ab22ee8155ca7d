#include "CorvalinkFixture.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>

using namespace corvatest;
using Clock = std::chrono::steady_clock;

namespace {

// Collects search answers from the library's threads.
struct Collector {
  std::mutex m;
  std::condition_variable cv;
  std::map<std::string, int> byMac;
  std::vector<SearchDeviceRecord> records;
  std::set<std::thread::id> threads;
  int32_t searchHandle = 0;
  int sleepInCallbackMs = 0;
  bool callbackDone = false;

  static void OnDevice(int32_t handle, const SearchDeviceRecord* rec, void* user) {
    auto* self = static_cast<Collector*>(user);
    if (self->sleepInCallbackMs) std::this_thread::sleep_for(std::chrono::milliseconds(self->sleepInCallbackMs));
    std::lock_guard<std::mutex> lock(self->m);
    self->searchHandle = handle;
    ++self->byMac[rec->mac];
    self->records.push_back(*rec);
    self->threads.insert(std::this_thread::get_id());
    self->callbackDone = true;
    self->cv.notify_all();
  }
  static void OnIpDevice(const IpSearchDeviceRecord* rec, void* user) {
    auto* self = static_cast<Collector*>(user);
    std::lock_guard<std::mutex> lock(self->m);
    ++self->byMac[rec->mac];
    SearchDeviceRecord full{};
    std::memcpy(&full, rec, sizeof(*rec));
    self->records.push_back(full);
    self->threads.insert(std::this_thread::get_id());
  }
  bool WaitFor(size_t devices, int ms = 5000) {
    std::unique_lock<std::mutex> lock(m);
    return cv.wait_for(lock, std::chrono::milliseconds(ms), [&] { return byMac.size() >= devices; });
  }
  size_t Count() {
    std::lock_guard<std::mutex> lock(m);
    return byMac.size();
  }
};

int32_t StartSearch(Collector& c, const char* localIp = "10.1.1.200") {
  BroadcastSearchParam in{};
  in.dwSize = sizeof(in);
  std::strncpy(in.localIp, localIp, 63);
  in.callback = &Collector::OnDevice;
  in.userData = &c;
  in.mode = 1;
  BroadcastSearchOutput out{sizeof(out)};
  return NetStartSearch(&in, &out);
}

using SearchTest = CorvalinkTest;

TEST_F(SearchTest, ReportsEveryOnlineDeviceOnceAndStopsCleanly) {
  Collector c;
  int32_t handle = StartSearch(c);
  ASSERT_GT(handle, 0);
  // Six devices are on line; the slow one answers after its delay.
  ASSERT_TRUE(c.WaitFor(kFleetSize - 1));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(NetStopSearch(handle), 1);
  {
    std::lock_guard<std::mutex> lock(c.m);
    EXPECT_EQ(c.records.size(), static_cast<size_t>(kFleetSize - 1));
    for (auto& entry : c.byMac) EXPECT_EQ(entry.second, 1) << entry.first;
    EXPECT_EQ(c.byMac.count("02:00:00:00:14:0f"), 0u); // the off-line device
    EXPECT_EQ(c.searchHandle, handle);
    EXPECT_FALSE(c.threads.count(std::this_thread::get_id()));
    for (const auto& r : c.records) {
      EXPECT_STREQ(r.localAddress, "10.1.1.200");
      if (std::string(r.ip) == kIpc) {
        EXPECT_EQ(r.ipVersion, 4);
        EXPECT_EQ(r.port, 37777);
        EXPECT_STREQ(r.mac, "02:00:00:00:0a:0b");
        EXPECT_STREQ(r.deviceType, "IPC");
        EXPECT_STREQ(r.detailType, "IPC-TEST-1");
        EXPECT_STREQ(r.detailTypeLong, "IPC-TEST-1");
        EXPECT_STREQ(r.serialNumber, "SN-IPC-11");
        EXPECT_STREQ(r.searchMethod, "Multicast");
        EXPECT_EQ(r.initStatus, 2);
        EXPECT_STREQ(r.devUser, "admin");
        EXPECT_STREQ(r.devPassword, ""); // never announced
      }
      if (std::string(r.ip) == kUninit) {
        EXPECT_EQ(r.initStatus & 3, 1);
      }
      if (std::string(r.ip) == kSlow) {
        EXPECT_STREQ(r.searchMethod, "Broadcast");
      }
    }
  }
  // Nothing arrives after the stop, not even for a device that comes on line.
  ASSERT_EQ(CorvaSetDeviceOnline("02:00:00:00:14:0f", 1), 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(c.Count(), static_cast<size_t>(kFleetSize - 1));
  // The handle is forgotten.
  EXPECT_EQ(NetStopSearch(handle), 0);
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_INVALID_HANDLE);
}

// A stop keeps what its search answered for the next search, which starts
// from nothing all the same: each new search reports every device once, also
// after a clean-up and after a search stopped half-way.
TEST_F(SearchTest, EachNewSearchReportsEveryDeviceAgain) {
  auto once = [](Collector& c) {
    std::lock_guard<std::mutex> lock(c.m);
    for (auto& entry : c.byMac)
      if (entry.second != 1) return false;
    return true;
  };
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    if (round == 2) {
      NetCleanup();
      ASSERT_EQ(NetInit(nullptr, nullptr), 1);
    }
    Collector c;
    const int32_t handle = StartSearch(c);
    ASSERT_GT(handle, 0);
    ASSERT_TRUE(c.WaitFor(kFleetSize - 1));
    EXPECT_EQ(NetStopSearch(handle), 1);
    EXPECT_EQ(c.Count(), static_cast<size_t>(kFleetSize - 1));
    EXPECT_TRUE(once(c));
    // One stopped after its first answer leaves the next one whole too.
    Collector early;
    const int32_t first = StartSearch(early);
    ASSERT_GT(first, 0);
    ASSERT_TRUE(early.WaitFor(1));
    EXPECT_EQ(NetStopSearch(first), 1);
    EXPECT_TRUE(once(early));
  }
}

// NetInit reads the fleet on the library's own thread, so the program's start
// goes on meanwhile; the first search reports the devices it would have
// reported on a fleet read by the caller, in the same order.
TEST_F(SearchTest, FleetReadAsideAtInitGivesTheFirstSearchTheSameAnswers) {
  auto order = [](Collector& c) {
    std::lock_guard<std::mutex> lock(c.m);
    std::vector<std::string> macs;
    for (const auto& r : c.records) macs.push_back(r.mac);
    return macs;
  };
  Collector byCaller;
  int32_t handle = StartSearch(byCaller);
  ASSERT_GT(handle, 0);
  ASSERT_TRUE(byCaller.WaitFor(kFleetSize - 1));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(NetStopSearch(handle), 1);
  EXPECT_EQ(CorvaFleetLoadedAside(), 0);
  const std::vector<std::string> expected = order(byCaller);
  ASSERT_EQ(expected.size(), static_cast<size_t>(kFleetSize - 1));
  EXPECT_EQ(expected.back(), "02:00:00:00:0a:0d"); // the slow one last

  NetCleanup(); // the same fleet file is read anew at the next start
  ASSERT_EQ(NetInit(nullptr, nullptr), 1);
  Collector aside;
  handle = StartSearch(aside);
  ASSERT_GT(handle, 0);
  ASSERT_TRUE(aside.WaitFor(kFleetSize - 1));
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(NetStopSearch(handle), 1);
  EXPECT_EQ(CorvaFleetLoadedAside(), 1);
  EXPECT_EQ(order(aside), expected);
  EXPECT_EQ(CorvaGetDeviceCount(), kFleetSize);
}

// While the fleet is read aside, calls from several threads wait for it and
// see it whole; a clean-up during the read leaves the next use a fresh fleet.
TEST_F(SearchTest, CallsDuringTheReadAsideSeeTheWholeFleet) {
  NetCleanup();
  ASSERT_EQ(NetInit(nullptr, nullptr), 1);
  NetCleanup();
  EXPECT_EQ(CorvaGetDeviceCount(), kFleetSize);
  EXPECT_EQ(CorvaFleetLoadedAside(), 0);

  NetCleanup();
  ASSERT_EQ(NetInit(nullptr, nullptr), 1);
  Collector searches[3];
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (auto& c : searches)
    threads.emplace_back([&wrong, &c] {
      if (StartSearch(c) <= 0) ++wrong;
    });
  for (int i = 0; i < 3; ++i)
    threads.emplace_back([&wrong] {
      if (CorvaGetDeviceCount() != kFleetSize) ++wrong;
    });
  threads.emplace_back([&wrong] {
    IpListSearchRecord list{};
    list.dwSize = sizeof(list);
    list.count = 1;
    std::strncpy(list.addresses[0], kIpc, sizeof(list.addresses[0]) - 1);
    Collector c;
    if (NetSearchByIpList(&list, &Collector::OnIpDevice, &c, "10.1.1.200", 1000) != 1 || c.Count() != 1) ++wrong;
  });
  for (auto& t : threads) t.join();
  EXPECT_EQ(wrong.load(), 0);
  for (auto& c : searches) {
    ASSERT_TRUE(c.WaitFor(kFleetSize - 1));
    std::lock_guard<std::mutex> lock(c.m);
    for (const auto& entry : c.byMac) EXPECT_EQ(entry.second, 1) << entry.first;
  }
  NetCleanup();
}

TEST_F(SearchTest, OpenSearchReportsADeviceThatComesOnline) {
  Collector c;
  int32_t handle = StartSearch(c);
  ASSERT_TRUE(c.WaitFor(kFleetSize - 1));
  ASSERT_EQ(CorvaSetDeviceOnline("02:00:00:00:14:0F", 1), 1);
  EXPECT_TRUE(c.WaitFor(kFleetSize));
  EXPECT_EQ(NetStopSearch(handle), 1);
}

TEST_F(SearchTest, StopWaitsForTheCallbackUnderWay) {
  Collector c;
  c.sleepInCallbackMs = 100;
  int32_t handle = StartSearch(c);
  // Stop while the first callback sleeps: it has finished once the stop returns.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(NetStopSearch(handle), 1);
  std::lock_guard<std::mutex> lock(c.m);
  EXPECT_TRUE(c.callbackDone);
  EXPECT_EQ(c.records.size(), 1u);
}

// A callback may stop its own search; the stop does not wait for itself.
TEST_F(SearchTest, CallbackStopsItsOwnSearch) {
  struct Stopper {
    std::atomic<int> calls{0};
    std::atomic<int32_t> stopResult{-1};
    static void OnDevice(int32_t handle, const SearchDeviceRecord*, void* user) {
      auto* self = static_cast<Stopper*>(user);
      if (self->calls++ == 0) self->stopResult = NetStopSearch(handle);
    }
  } stopper;
  BroadcastSearchParam in{};
  in.dwSize = sizeof(in);
  in.callback = &Stopper::OnDevice;
  in.userData = &stopper;
  BroadcastSearchOutput out{sizeof(out)};
  ASSERT_GT(NetStartSearch(&in, &out), 0);
  while (stopper.stopResult.load() == -1) std::this_thread::yield();
  EXPECT_EQ(stopper.stopResult.load(), 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ(stopper.calls.load(), 1);
}

TEST_F(SearchTest, CleanupEndsOpenSearches) {
  Collector c;
  ASSERT_GT(StartSearch(c), 0);
  ASSERT_GT(StartSearch(c, "10.1.2.200"), 0);
  NetCleanup();
  size_t seen = c.Count();
  ASSERT_EQ(CorvaLoadFleet(CORVALINK_TEST_FIXTURES "/TestFleet.json"), 1);
  CorvaSetDeviceOnline("02:00:00:00:14:0f", 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(c.Count(), seen);
}

TEST_F(SearchTest, IpListSearchReportsTheListedAddresses) {
  IpListSearchRecord list{};
  list.dwSize = sizeof(list);
  for (const char* ip : {kIpc, kNvr, "10.1.1.99", kOffline, kSlow})
    std::strncpy(list.addresses[list.count++], ip, 63);
  std::strncpy(list.addresses[list.count], kUninit, 63); // beyond count: not searched

  Collector fast;
  auto start = Clock::now();
  EXPECT_EQ(NetSearchByIpList(&list, &Collector::OnIpDevice, &fast, "10.1.1.200", 100), 1);
  auto elapsed = Clock::now() - start;
  EXPECT_EQ(fast.byMac.size(), 2u); // the slow device misses the wait, the off-line one never answers
  EXPECT_EQ(fast.byMac.count("02:00:00:00:0a:0b"), 1u);
  EXPECT_EQ(fast.byMac.count("02:00:00:00:0a:0c"), 1u);
  EXPECT_GE(elapsed, std::chrono::milliseconds(100));
  EXPECT_FALSE(fast.threads.count(std::this_thread::get_id()));
  for (const auto& r : fast.records) {
    EXPECT_STREQ(r.localAddress, ""); // not part of the 1120-byte record
    if (std::string(r.ip) == kNvr) {
      EXPECT_STREQ(r.detailTypeLong, "NVR-TEST-4");
      EXPECT_EQ(r.videoInputs, 4);
    }
  }

  Collector patient;
  EXPECT_EQ(NetSearchByIpList(&list, &Collector::OnIpDevice, &patient, nullptr, 2000), 1);
  EXPECT_EQ(patient.byMac.size(), 3u);
}

TEST_F(SearchTest, IpListSearchRefusesBadInput) {
  Collector c;
  IpListSearchRecord list{};
  list.dwSize = sizeof(list);
  for (int count : {0, 256, -1}) {
    list.count = count;
    EXPECT_EQ(NetSearchByIpList(&list, &Collector::OnIpDevice, &c, nullptr, 100), 0) << count;
    EXPECT_EQ(NetGetLastError(), CORVA_ERR_ILLEGAL_PARAM);
  }
  list.count = 1;
  list.dwSize = 16;
  EXPECT_EQ(NetSearchByIpList(&list, &Collector::OnIpDevice, &c, nullptr, 100), 0);
  EXPECT_EQ(NetSearchByIpList(nullptr, &Collector::OnIpDevice, &c, nullptr, 100), 0);
  BroadcastSearchOutput out{sizeof(out)};
  EXPECT_EQ(NetStartSearch(nullptr, &out), 0);
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_ILLEGAL_PARAM);
}

} // namespace

// Two network segments, each reached through one local address: a search
// through an address reports the devices of its segment (and those that
// every address reaches), and a multicast change must leave through the
// device's own segment and carry one of its accounts.
TEST(SearchSegmentsTest, SearchesAndMulticastChangesFollowTheSegments) {
  NetCleanup();
  ASSERT_EQ(CorvaLoadFleetText(R"({"devices":[
    {"mac":"02:00:00:00:51:01","ip":"10.51.0.11","deviceType":"ZDO","reachedFrom":"10.51.0.1",
     "accounts":[{"user":"admin","password":"Door-51"}]},
    {"mac":"02:00:00:00:52:01","ip":"10.52.0.11","deviceType":"ZDH","reachedFrom":"10.52.0.1",
     "accounts":[{"user":"admin","password":"Door-52"}]},
    {"mac":"02:00:00:00:53:01","ip":"10.53.0.11","deviceType":"IPC"}]})"),
            1);
  auto searchThrough = [](const char* local) {
    Collector c;
    const int32_t handle = StartSearch(c, local);
    EXPECT_GT(handle, 0);
    c.WaitFor(2, 2000);
    EXPECT_EQ(NetStopSearch(handle), 1);
    std::lock_guard<std::mutex> lock(c.m);
    std::vector<std::string> seen;
    for (const auto& r : c.records) seen.push_back(std::string(r.mac) + "@" + r.ip + "/" + r.localAddress);
    std::sort(seen.begin(), seen.end());
    return seen;
  };
  EXPECT_EQ(searchThrough("10.51.0.1"),
            (std::vector<std::string>{"02:00:00:00:51:01@10.51.0.11/10.51.0.1", "02:00:00:00:53:01@10.53.0.11/10.51.0.1"}));
  EXPECT_EQ(searchThrough("10.52.0.1"),
            (std::vector<std::string>{"02:00:00:00:52:01@10.52.0.11/10.52.0.1", "02:00:00:00:53:01@10.53.0.11/10.52.0.1"}));

  auto modify = [](const char* local, const char* user, const char* password) {
    tagNET_IN_MODIFY_BY_MULTICAST in{};
    in.dwSize = sizeof(in);
    std::strncpy(in.record.mac, "02:00:00:00:51:01", 39);
    std::strncpy(in.record.ip, "10.51.0.77", 63);
    std::strncpy(in.record.subnetMask, "255.255.255.0", 63);
    std::strncpy(in.record.gateway, "10.51.0.1", 63);
    std::strncpy(in.record.localAddress, local, 63);
    in.record.devUserLongValid = 1;
    in.record.devPasswordLongValid = 1;
    std::strncpy(in.record.devUserLong, user, 63);
    std::strncpy(in.record.devPasswordLong, password, 63);
    tagNET_OUT_SIZE_ONLY out{sizeof(out)};
    const int32_t ok = NetModifyDeviceByMulticast(&in, &out, 300);
    return ok ? 0u : NetGetLastError();
  };
  EXPECT_EQ(modify("10.52.0.1", "admin", "Door-51"), CORVA_ERR_TIMEOUT);
  EXPECT_EQ(modify("10.51.0.1", "admin", "Door-52"), CORVA_ERR_PASSWORD);
  EXPECT_EQ(searchThrough("10.51.0.1").front(), "02:00:00:00:51:01@10.51.0.11/10.51.0.1");
  EXPECT_EQ(modify("10.51.0.1", "admin", "Door-51"), 0u);
  // The device keeps its segment and answers at its new address.
  EXPECT_EQ(searchThrough("10.51.0.1").front(), "02:00:00:00:51:01@10.51.0.77/10.51.0.1");
  NetCleanup();
}
