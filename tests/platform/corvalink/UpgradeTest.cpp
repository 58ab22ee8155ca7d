// The virtual devices' firmware upgrades: reports, faults, stop and threads.
#include "CorvalinkFixture.h"
#include "corvalink/CorvaUpgrade.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

namespace corvatest {
namespace {

constexpr const char* kNvrMac = "02:00:00:00:0a:0c";

struct Report {
  int64_t total;
  int64_t sent;
  bool operator==(const Report& o) const { return total == o.total && sent == o.sent; }
};

// Collects the reports of the callbacks, from whatever thread.
struct Recorder {
  std::mutex mutex;
  std::condition_variable cv;
  std::vector<Report> reports;
  std::atomic<int32_t> stopFromInside{0};

  void Add(int64_t total, int64_t sent) {
    std::lock_guard<std::mutex> lock(mutex);
    reports.push_back({total, sent});
    cv.notify_all();
  }
  std::vector<Report> Take() {
    std::lock_guard<std::mutex> lock(mutex);
    return reports;
  }
  // Waits for a report with total 0 (an outcome); false after 20 s.
  bool WaitOutcome() {
    std::unique_lock<std::mutex> lock(mutex);
    return cv.wait_for(lock, std::chrono::seconds(20), [&] {
      return !reports.empty() && reports.back().total == 0;
    });
  }
};

void OnReport32(int32_t, int32_t handle, int32_t total, int32_t sent, void* user) {
  auto* r = static_cast<Recorder*>(user);
  r->Add(total, sent);
  if (r->stopFromInside.load() == handle) NetStopUpgrade(handle);
}
void OnReport64(int32_t, int32_t, int64_t total, int64_t sent, void* user) {
  static_cast<Recorder*>(user)->Add(total, sent);
}

std::string MakeFile(const std::string& name, off_t size) {
  int fd = ::open(name.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0644);
  EXPECT_GE(fd, 0);
  if (size > 0) {
    EXPECT_EQ(::ftruncate(fd, size), 0); // sparse: costs no disk
  }
  ::close(fd);
  return name;
}

// The reports of a clean upgrade of a package of the given size.
std::vector<Report> CleanRun(int64_t size) {
  std::vector<Report> r;
  for (int k = 1; k <= 10; ++k) r.push_back({size, size * k / 10});
  for (int p = 0; p <= 100; p += 10) r.push_back({-1, p});
  r.push_back({0, -1});
  return r;
}

std::string VersionOf(const char* ip) {
  IpListSearchRecord list{};
  list.dwSize = sizeof(list);
  list.count = 1;
  std::strncpy(list.addresses[0], ip, 63);
  static std::string found;
  found.clear();
  NetSearchByIpList(&list, [](const IpSearchDeviceRecord* rec, void*) { found = rec->version; }, nullptr, nullptr, 300);
  return found;
}

class UpgradeTest : public CorvalinkTest {
protected:
  void SetUp() override {
    CorvalinkTest::SetUp();
    m_package = MakeFile("package.bin", 1000);
  }
  // Starts and sends one 32-bit (or 64-bit) upgrade in manual mode; returns its handle.
  int32_t Begin(Recorder& rec, const char* ip = kIpc, bool wide = false) {
    CorvaSetUpgradeManual(1);
    int32_t login = Login(ip).handle;
    EXPECT_NE(login, 0);
    int32_t h = wide ? NetStartUpgradeEx(login, 1, m_package.c_str(), OnReport64, &rec)
                     : NetStartUpgrade(login, 1, m_package.c_str(), OnReport32, &rec);
    EXPECT_NE(h, 0) << std::hex << NetGetLastError();
    EXPECT_EQ(NetSendUpgradeFile(h), 1);
    return h;
  }
  static void StepToEnd(int32_t h) {
    for (int i = 0; i < 100 && CorvaUpgradeStep(h); ++i) {
    }
  }
  std::string m_package;
};

TEST_F(UpgradeTest, CleanRunSendsWritesSucceedsAndRebootsIntoNewVersion) {
  ASSERT_EQ(VersionOf(kIpc), "2.800.1");
  Recorder rec;
  int32_t h = Begin(rec);
  StepToEnd(h);
  EXPECT_EQ(rec.Take(), CleanRun(1000));
  EXPECT_EQ(CorvaGetUpgradesDone(kIpcMac), 1);
  EXPECT_EQ(VersionOf(kIpc), "2.800.1.1");
  EXPECT_TRUE(DeviceState(kIpcMac)["online"].asBool());
  EXPECT_EQ(CorvaGetUpgradeCount(), 1); // open until stopped
  EXPECT_EQ(NetStopUpgrade(h), 1);
  EXPECT_EQ(NetStopUpgrade(h), 0);
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_INVALID_HANDLE);
  EXPECT_EQ(CorvaGetUpgradeCount(), 0);
}

TEST_F(UpgradeTest, StartNeedsALoginAndAReadablePackage) {
  MakeFile("empty.bin", 0);
  ::mkdir("folder.bin", 0755);
  int32_t login = Login(kIpc).handle;
  Recorder rec;
  struct Case {
    int32_t login;
    const char* path;
    uint32_t error;
  } cases[] = {
      {login, nullptr, CORVA_ERR_ILLEGAL_PARAM},    {login, "", CORVA_ERR_ILLEGAL_PARAM},
      {login, "missing.bin", CORVA_ERR_ILLEGAL_PARAM}, {login, "empty.bin", CORVA_ERR_ILLEGAL_PARAM},
      {login, "folder.bin", CORVA_ERR_ILLEGAL_PARAM}, {login + 100, "package.bin", CORVA_ERR_INVALID_HANDLE},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NetStartUpgrade(c.login, 1, c.path, OnReport32, &rec), 0) << (c.path ? c.path : "null");
    EXPECT_EQ(NetGetLastError(), c.error) << (c.path ? c.path : "null");
  }
  EXPECT_EQ(NetStartUpgrade(login, 1, "package.bin", nullptr, &rec), 0);
  EXPECT_EQ(NetSendUpgradeFile(12345), 0);
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_INVALID_HANDLE);

  ASSERT_EQ(CorvaSetUpgradeFaults(kIpcMac, R"({"refuseStart":true})"), 1);
  EXPECT_EQ(NetStartUpgrade(login, 1, "package.bin", OnReport32, &rec), 0);
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_DEVICE_BUSY);

  ASSERT_EQ(CorvaSetUpgradeFaults(kIpcMac, R"({"refuseSend":true})"), 1);
  int32_t h = NetStartUpgrade(login, 1, "package.bin", OnReport32, &rec);
  ASSERT_NE(h, 0);
  EXPECT_EQ(NetSendUpgradeFile(h), 0);
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_CONNECT_FAILED);
  EXPECT_EQ(NetStopUpgrade(h), 1);

  ASSERT_EQ(CorvaSetUpgradeFaults(kIpcMac, nullptr), 1); // back to the fleet's: none
  CorvaSetDeviceOnline(kIpcMac, 0);
  EXPECT_EQ(NetStartUpgrade(login, 1, "package.bin", OnReport32, &rec), 0);
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_TIMEOUT);
  EXPECT_TRUE(rec.Take().empty());
}

TEST_F(UpgradeTest, PackagesBeyondTwoGigabytesNeedTheWideForm) {
  const int64_t size = (int64_t(1) << 31) + 1;
  MakeFile("big.bin", size);
  int32_t login = Login(kIpc).handle;
  Recorder rec;
  EXPECT_EQ(NetStartUpgrade(login, 1, "big.bin", OnReport32, &rec), 0);
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_ILLEGAL_PARAM);
  CorvaSetUpgradeManual(1);
  int32_t h = NetStartUpgradeEx(login, 1, "big.bin", OnReport64, &rec);
  ASSERT_NE(h, 0);
  ASSERT_EQ(NetSendUpgradeFile(h), 1);
  StepToEnd(h);
  EXPECT_EQ(rec.Take(), CleanRun(size));
}

struct FaultCase {
  const char* name;
  const char* setting;
  std::vector<Report> reports; // of the first upgrade
  bool open;                   // handle still running (stall)
};

class UpgradeFaultTest : public UpgradeTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(UpgradeFaultTest, ReportsStopWhereTheFaultSays) {
  ASSERT_EQ(CorvaSetUpgradeFaults(kIpcMac, GetParam().setting), 1);
  Recorder rec;
  int32_t h = Begin(rec);
  StepToEnd(h);
  EXPECT_EQ(rec.Take(), GetParam().reports);
  EXPECT_EQ(CorvaGetUpgradesDone(kIpcMac), 0);
  EXPECT_EQ(CorvaUpgradeStep(h), 0);
  EXPECT_EQ(NetStopUpgrade(h), 1);
}

std::vector<Report> Sent(int upTo) {
  std::vector<Report> r;
  for (int k = 1; k * 10 <= upTo; ++k) r.push_back({1000, 100 * k});
  return r;
}
std::vector<Report> WithoutOutcome(std::vector<Report> r) {
  r.pop_back();
  return r;
}
std::vector<Report> Plus(std::vector<Report> r, std::vector<Report> more) {
  r.insert(r.end(), more.begin(), more.end());
  return r;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UpgradeFaultTest,
    ::testing::Values(
        FaultCase{"failAt50", R"({"failAtPercent":50})", Plus(Sent(50), {{0, -2}}), false},
        FaultCase{"failAt0", R"({"failAtPercent":0})", {{0, -2}}, false},
        // The 32-bit interface reports a failure for good as -2 (its only failure report).
        FaultCase{"finalFailure", R"({"finalFailure":-3})",
                  Plus(WithoutOutcome(CleanRun(1000)), {{0, -2}}), false},
        FaultCase{"stall", R"({"stallAtPercent":30})", Sent(30), true},
        FaultCase{"offline", R"({"offlineAtPercent":20})", Sent(20), false},
        // At 100 the whole package is sent first.
        FaultCase{"failAt100", R"({"failAtPercent":100})", Plus(Sent(100), {{0, -2}}), false},
        FaultCase{"stallAt100", R"({"stallAtPercent":100})", Sent(100), true},
        FaultCase{"offlineAt100", R"({"offlineAtPercent":100})", Sent(100), false}),
    [](const ::testing::TestParamInfo<FaultCase>& i) { return std::string(i.param.name); });

// A device that reports its success before the transfer's last report: the
// success comes where the setting says, then the device restarts into its new version.
TEST_F(UpgradeTest, SuccessAtAPercentComesBeforeTheRestOfTheTransfer) {
  const struct {
    const char* setting;
    int sentUpTo;
  } cases[] = {{R"({"successAtPercent":40})", 40}, {R"({"successAtPercent":0})", 0},
               {R"({"successAtPercent":100})", 100}};
  int done = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.setting);
    ASSERT_EQ(CorvaSetUpgradeFaults(kIpcMac, c.setting), 1);
    Recorder rec;
    int32_t h = Begin(rec);
    StepToEnd(h);
    EXPECT_EQ(rec.Take(), Plus(Sent(c.sentUpTo), {{0, -1}}));
    EXPECT_EQ(CorvaGetUpgradesDone(kIpcMac), ++done);
    EXPECT_TRUE(DeviceState(kIpcMac)["online"].asBool());
    EXPECT_EQ(NetStopUpgrade(h), 1);
  }
  EXPECT_EQ(VersionOf(kIpc), "2.800.1.1.1.1");
}

TEST_F(UpgradeTest, FailureAtAPercentHitsOnlyAsOftenAsSet) {
  ASSERT_EQ(CorvaSetUpgradeFaults(kIpcMac, R"({"failAtPercent":50,"faultTimes":1,"newVersion":"3.0"})"), 1);
  Recorder first, second;
  int32_t h = Begin(first);
  StepToEnd(h);
  EXPECT_EQ(first.Take().back(), (Report{0, -2}));
  NetStopUpgrade(h);
  h = Begin(second);
  StepToEnd(h);
  EXPECT_EQ(second.Take(), CleanRun(1000)); // the retry works
  EXPECT_EQ(VersionOf(kIpc), "3.0");
}

TEST_F(UpgradeTest, OfflineMidTransferDropsTheDeviceUntilItComesBack) {
  ASSERT_EQ(CorvaSetUpgradeFaults(kIpcMac, R"({"offlineAtPercent":20})"), 1);
  Recorder rec;
  int32_t h = Begin(rec);
  StepToEnd(h);
  EXPECT_FALSE(DeviceState(kIpcMac)["online"].asBool());
  NetStopUpgrade(h);
  EXPECT_EQ(NetStartUpgrade(Login(kIpc).handle, 1, m_package.c_str(), OnReport32, &rec), 0);
  CorvaSetDeviceOnline(kIpcMac, 1);
  Recorder again;
  StepToEnd(Begin(again));
  EXPECT_EQ(again.Take(), CleanRun(1000));
}

TEST_F(UpgradeTest, SettingsAreCheckedInTheControlApiAndTheFleet) {
  for (const char* bad : {"{", "[]", R"({"failAtPercent":"x"})", R"({"finalFailure":-2})", R"({"unknown":1})",
                          R"({"failAtPercent":101})", R"({"successAtPercent":-2})"})
    EXPECT_EQ(CorvaSetUpgradeFaults(kIpcMac, bad), 0) << bad;
  EXPECT_EQ(CorvaSetUpgradeFaults("02:00:00:00:99:99", "{}"), 0);

  EXPECT_EQ(CorvaLoadFleetText(
                R"({"devices":[{"mac":"02:00:00:00:00:01","ip":"10.0.0.1","deviceType":"IPC",
                "faults":{"upgrade":{"stallAtPercent":"soon"}}}]})"),
            0);
  std::vector<char> error(512);
  CorvaGetFleetError(error.data(), 512);
  EXPECT_NE(std::string(error.data()).find("faults.upgrade"), std::string::npos) << error.data();

  ASSERT_EQ(CorvaLoadFleetText(R"({"devices":[{"mac":"02:00:00:00:00:01","ip":"10.0.0.1","deviceType":"IPC",
                "accounts":[{"user":"admin","password":"good-pass"}],
                "faults":{"upgrade":{"refuseStart":true}}}]})"),
            1);
  Recorder rec;
  EXPECT_EQ(NetStartUpgrade(Login("10.0.0.1").handle, 1, m_package.c_str(), OnReport32, &rec), 0);
  EXPECT_EQ(NetGetLastError(), CORVA_ERR_DEVICE_BUSY);
}

TEST_F(UpgradeTest, FailureForGoodIsMinusThreeOrFourOnlyThroughThe64BitInterface) {
  for (int code : {-3, -4}) {
    SCOPED_TRACE(code);
    ASSERT_EQ(CorvaSetUpgradeFaults(kIpcMac, ("{\"finalFailure\":" + std::to_string(code) + "}").c_str()), 1);
    Recorder rec;
    int32_t h = Begin(rec, kIpc, true);
    StepToEnd(h);
    EXPECT_EQ(rec.Take().back(), (Report{0, code}));
    EXPECT_EQ(NetStopUpgrade(h), 1);
  }
}

TEST_F(UpgradeTest, AutomaticModeRunsOnALibraryThread) {
  CorvaSetUpgradeManual(0);
  Recorder rec;
  int32_t login = Login(kIpc).handle;
  int32_t h = NetStartUpgradeEx(login, 1, m_package.c_str(), OnReport64, &rec);
  ASSERT_NE(h, 0);
  ASSERT_EQ(NetSendUpgradeFile(h), 1);
  EXPECT_EQ(NetSendUpgradeFile(h), 0); // already sending
  ASSERT_TRUE(rec.WaitOutcome());
  EXPECT_EQ(rec.Take(), CleanRun(1000));
  EXPECT_EQ(NetStopUpgrade(h), 1);
}

TEST_F(UpgradeTest, StopEndsReportsAtOnceAlsoFromInsideACallback) {
  // A slow device: one report a minute. The stop must not wait for it.
  ASSERT_EQ(CorvaSetUpgradeFaults(kIpcMac, R"({"stepMs":60000})"), 1);
  Recorder rec;
  int32_t login = Login(kIpc).handle;
  int32_t h = NetStartUpgrade(login, 1, m_package.c_str(), OnReport32, &rec);
  ASSERT_EQ(NetSendUpgradeFile(h), 1);
  EXPECT_EQ(NetStopUpgrade(h), 1);
  EXPECT_TRUE(rec.Take().empty());

  ASSERT_EQ(CorvaSetUpgradeFaults(kIpcMac, R"({"stepMs":0})"), 1);
  Recorder inside;
  h = NetStartUpgrade(login, 1, m_package.c_str(), OnReport32, &inside);
  inside.stopFromInside = h;
  ASSERT_EQ(NetSendUpgradeFile(h), 1);
  for (int i = 0; i < 2000 && CorvaGetUpgradeCount() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(CorvaGetUpgradeCount(), 0);
  EXPECT_EQ(inside.Take().size(), 1u);
}

TEST_F(UpgradeTest, ManyThreadsStartAndStopAtOnce) {
  ASSERT_EQ(CorvaSetUpgradeFaults(kNvrMac, R"({"bytesPerSecond":100000,"rebootMs":1})"), 1);
  std::atomic<int> outcomes{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 5; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 10; ++i) {
        Recorder rec;
        int32_t login = Login(t % 2 ? kNvr : kIpc).handle;
        int32_t h = NetStartUpgrade(login, 1, m_package.c_str(), OnReport32, &rec);
        if (h && NetSendUpgradeFile(h)) {
          if (i % 2) std::this_thread::sleep_for(std::chrono::milliseconds(1));
          else if (rec.WaitOutcome()) ++outcomes;
        }
        if (h) NetStopUpgrade(h);
        NetLogout(login);
      }
    });
  }
  for (auto& th : threads) th.join();
  EXPECT_EQ(CorvaGetUpgradeCount(), 0);
  EXPECT_GT(outcomes.load(), 0);
}

} // namespace
} // namespace corvatest
