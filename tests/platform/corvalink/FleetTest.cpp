#include "CorvalinkFixture.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace corvatest;

namespace {

std::string FleetError() {
  char buf[1024] = {};
  CorvaGetFleetError(buf, sizeof(buf));
  return buf;
}

struct BadFleet {
  const char* text;
  const char* where; // part of the message that says where
};

class BadFleetTest : public ::testing::TestWithParam<BadFleet> {
protected:
  void TearDown() override {
    NetCleanup();
    CorvaResetFleet();
  }
};

TEST_P(BadFleetTest, RefusedWithPlaceAndNoDevices) {
  EXPECT_EQ(CorvaLoadFleetText(GetParam().text), 0);
  std::string error = FleetError();
  EXPECT_NE(error.find(GetParam().where), std::string::npos) << error;
  EXPECT_EQ(CorvaGetDeviceCount(), 0);
  // The library keeps working without devices.
  LoginResult r = Login("10.9.9.1");
  EXPECT_EQ(r.handle, 0);
  EXPECT_EQ(r.lastError, CORVA_ERR_TIMEOUT);
}

const char* const kDevA = R"({"mac":"02:00:00:00:00:01","ip":"10.0.0.1","deviceType":"IPC"})";

// Nesting deeper than the JSON reader allows makes it throw rather than fail.
const std::string kDeepFleet = "{\"devices\":" + std::string(2000, '[');

INSTANTIATE_TEST_SUITE_P(
    Cases, BadFleetTest,
    ::testing::Values(
        BadFleet{"{ \"devices\": [ ", "not valid JSON: * Line 1"},
        BadFleet{kDeepFleet.c_str(), "not valid JSON: "},
        BadFleet{"[1, 2]", "(top)"},
        BadFleet{R"({"devices":[{"mac":"02:00:00:00:00:01","ip":"10.0.0.1","deviceType":"IPC","buildDate":"-999-01-01"}]})",
                 "devices[0].buildDate"},
        BadFleet{"{\"devices\": {}}", "devices: expected an array"},
        BadFleet{R"({"devices":[{"mac":"02:00:00:00:00:01","ip":"10.0.0.1","deviceType":"IPC","port":"80"}]})",
                 "devices[0].port: expected an integer"},
        BadFleet{R"({"devices":[{"mac":"02:00:00:00:00:01","ip":"10.0.0.1","deviceType":"IPC","port":70000}]})",
                 "devices[0].port: out of range"},
        BadFleet{R"({"devices":[{"mac":"zz","ip":"10.0.0.1","deviceType":"IPC"}]})", "devices[0].mac"},
        BadFleet{R"({"devices":[{"mac":"02:00:00:00:00:01","ip":"10.0.0.300","deviceType":"IPC"}]})",
                 "devices[0].ip"},
        BadFleet{R"({"devices":[{"mac":"02:00:00:00:00:01","ip":"10.0.0.1"}]})", "devices[0].deviceType: missing"},
        BadFleet{R"({"devices":[{"mac":"02:00:00:00:00:01","ip":"10.0.0.1","deviceType":"IPC","accounts":[{"password":"x"}]}]})",
                 "devices[0].accounts[0].user: missing"},
        BadFleet{R"({"devices":[{"mac":"02:00:00:00:00:01","ip":"10.0.0.1","deviceType":"IPC","configs":{"Network":5}}]})",
                 "devices[0].configs.Network"},
        BadFleet{R"({"devices":[{"mac":"02:00:00:00:00:01","ip":"10.0.0.1","deviceType":"IPC","commandRecords":{"7":"0102x"}}]})",
                 "devices[0].commandRecords.7"},
        BadFleet{R"({"devices":[{"mac":"02:00:00:00:00:01","ip":"10.0.0.1","deviceType":"IPC","faults":{"delayMs":true}}]})",
                 "devices[0].faults.delayMs"},
        BadFleet{R"({"devices":[{"mac":"02:00:00:00:00:01","ip":"10.0.0.1","deviceType":"IPC","faults":{"refuseWrites":[1316]}}]})",
                 "devices[0].faults.refuseWrites: expected an array of texts"},
        BadFleet{R"({"devices":[{"mac":"02:00:00:00:00:01","ip":"10.0.0.1","deviceType":"IPC"},
                                {"mac":"02:00:00:00:00:01","ip":"10.0.0.2","deviceType":"IPC"}]})",
                 "devices[1].mac: duplicate MAC 02:00:00:00:00:01 (also devices[0])"}));

TEST(FleetFileTest, FileErrorsNameTheFile) {
  EXPECT_EQ(CorvaLoadFleet(CORVALINK_TEST_FIXTURES "/NotJson.json"), 0);
  EXPECT_NE(FleetError().find("NotJson.json: not valid JSON"), std::string::npos) << FleetError();
  EXPECT_EQ(CorvaLoadFleet(CORVALINK_TEST_FIXTURES "/Missing.json"), 0);
  EXPECT_NE(FleetError().find("Missing.json: cannot open"), std::string::npos) << FleetError();
  EXPECT_EQ(CorvaGetDeviceCount(), 0);
  // A good fleet afterwards clears the error.
  EXPECT_EQ(CorvaLoadFleetText((std::string("{\"devices\":[") + kDevA + "]}").c_str()), 1);
  EXPECT_EQ(FleetError(), "");
  EXPECT_EQ(CorvaGetDeviceCount(), 1);
  CorvaResetFleet();
}

// What no fleet is: a device that never ends, a pipe nobody writes, a file
// of more than any fleet (sparse, so it costs no disk). Each is refused at once.
TEST(FleetFileTest, HostileFilesAreRefusedUnread) {
  char dir[] = "/tmp/fleetXXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string pipe = std::string(dir) + "/pipe.json";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string big = std::string(dir) + "/big.json";
  {
    FILE* f = std::fopen(big.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("{\"devices\":[", f);
    std::fseek(f, 65 << 20, SEEK_SET);
    std::fputs("]}", f);
    std::fclose(f);
  }
  const std::pair<std::string, const char*> cases[] = {{"/dev/zero", "not a file"},
                                                       {pipe, "not a file"},
                                                       {big, "larger than 64 MB"},
                                                       {dir, "not a file"}};
  for (const auto& c : cases) {
    EXPECT_EQ(CorvaLoadFleet(c.first.c_str()), 0) << c.first;
    EXPECT_NE(FleetError().find(c.first + ": "), std::string::npos) << FleetError();
    EXPECT_NE(FleetError().find(c.second), std::string::npos) << FleetError();
    EXPECT_EQ(CorvaGetDeviceCount(), 0);
  }
  std::remove(pipe.c_str());
  std::remove(big.c_str());
  rmdir(dir);
  CorvaResetFleet();
}

TEST(FleetFileTest, EnvironmentNamesTheDefaultFleet) {
  NetCleanup();
  CorvaResetFleet();
  setenv("CORVALINK_FLEET", CORVALINK_TEST_FIXTURES "/TestFleet.json", 1);
  EXPECT_EQ(CorvaGetDeviceCount(), kFleetSize);
  NetCleanup();
  unsetenv("CORVALINK_FLEET");
  CorvaResetFleet();
}

// The fleet shipped beside the program: enough kinds for every page, two
// devices waiting for initialisation, two subnets and cameras on loopback
// addresses (whose web service a browser and the CGI commands reach).
TEST(FleetFileTest, DefaultFleetCoversTheDeviceKinds) {
  ASSERT_EQ(CorvaLoadFleet(CORVALINK_DEFAULT_FLEET), 1) << FleetError();
  int count = CorvaGetDeviceCount();
  EXPECT_GE(count, 12);

  std::vector<SearchDeviceRecord> found;
  IpListSearchRecord list{};
  list.dwSize = sizeof(list);
  for (int net = 1; net <= 2; ++net)
    for (int host = 100; host < 180 && list.count < 255; ++host)
      std::snprintf(list.addresses[list.count++], 64, "192.168.%d.%d", net, host);
  for (int host = 2; host < 40 && list.count < 255; ++host)
    std::snprintf(list.addresses[list.count++], 64, "127.0.0.%d", host);
  auto cb = [](const IpSearchDeviceRecord* rec, void* user) {
    auto* out = static_cast<std::vector<SearchDeviceRecord>*>(user);
    SearchDeviceRecord full{};
    std::memcpy(&full, rec, sizeof(*rec));
    out->push_back(full);
  };
  ASSERT_EQ(NetSearchByIpList(&list, cb, &found, nullptr, 1000), 1);
  EXPECT_EQ(static_cast<int>(found.size()), count);

  std::set<std::string> types, subnets;
  int uninitialised = 0;
  for (const auto& r : found) {
    types.insert(r.deviceType);
    std::string ip = r.ip;
    subnets.insert(ip.substr(0, ip.rfind('.')));
    if ((r.initStatus & 3) == 1) ++uninitialised;
  }
  EXPECT_EQ(uninitialised, 2);
  EXPECT_EQ(subnets, (std::set<std::string>{"127.0.0", "192.168.1", "192.168.2"}));
  for (const char* kind : {"IPC", "SD", "NVR", "VANTREL", "ZDO", "ZDH", "ACS", "ZAL", "PLIM"})
    EXPECT_TRUE(types.count(kind)) << kind;

  // Every initialised device takes the documented account and serves the
  // configurations that a manual add reads.
  for (const auto& r : found) {
    if ((r.initStatus & 3) == 1) continue;
    // The program's default account; one camera keeps the initial password.
    const std::string ip = r.ip;
    LoginResult login = Login(r.ip, "vader", ip == "192.168.2.105" ? "vader" : "Vader123456", r.port);
    ASSERT_GT(login.handle, 0) << r.ip;
    std::vector<char> buf(65536);
    int32_t err = 0;
    for (const char* name : {"Network", "DVRIP", "Https"})
      EXPECT_EQ(NetGetNamedConfig(login.handle, name, 0, buf.data(), 65536, &err, 1000), 1) << r.ip << name;
    NetLogout(login.handle);
  }
  NetCleanup();
  CorvaResetFleet();
}

} // namespace

namespace {

// A fleet file of n plain cameras, large enough that its read takes a while.
std::string WriteLargeFleet(int n) {
  const std::string path = "large_fleet_" + std::to_string(getpid()) + ".json";
  FILE* out = std::fopen(path.c_str(), "w");
  if (!out) return std::string();
  std::fputs("{\"devices\":[", out);
  for (int i = 0; i < n; ++i)
    std::fprintf(out, "%s{\"mac\":\"02:00:7a:%02x:%02x:%02x\",\"ip\":\"10.%d.%d.%d\",\"deviceType\":\"IPC\"}",
                 i ? "," : "", (i >> 16) & 255, (i >> 8) & 255, i & 255, 60 + ((i >> 16) & 255), (i >> 8) & 255,
                 i & 255);
  std::fputs("]}", out);
  std::fclose(out);
  return path;
}

} // namespace

// A caller that needs the fleet while it is read aside waits for the read
// without the library's lock: a call that needs no fleet (another thread's,
// the interface thread's) is answered meanwhile, and a clean-up gives the read
// up without waiting for it.
TEST(FleetFileTest, ACallerWaitingForTheFleetReadHoldsNoOtherCall) {
  const std::string path = WriteLargeFleet(30000);
  ASSERT_FALSE(path.empty());
  NetCleanup();
  CorvaResetFleet();
  setenv("CORVALINK_FLEET", path.c_str(), 1);
  ASSERT_EQ(NetInit(nullptr, nullptr), 1); // the read starts aside
  std::atomic<bool> loggedIn{false};
  std::thread waiter([&] {
    Login("10.60.0.1");
    loggedIn = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(20)); // the waiter reaches its wait
  NetNetworkParam params{};
  params.waitTime = 1234;
  EXPECT_EQ(NetSetNetworkParams(&params), 1);
  EXPECT_EQ(CorvaFleetLoadedAside(), 0) << "the call waited for the whole read";
  waiter.join();
  EXPECT_TRUE(loggedIn);
  EXPECT_EQ(CorvaGetDeviceCount(), 30000);
  EXPECT_EQ(CorvaFleetLoadedAside(), 1);

  // A clean-up while the next read is under way does not wait for it.
  NetCleanup();
  ASSERT_EQ(NetInit(nullptr, nullptr), 1);
  NetCleanup();
  EXPECT_EQ(CorvaFleetLoadedAside(), 0);
  EXPECT_EQ(CorvaGetDeviceCount(), 30000); // the next use reads it anew
  NetCleanup();
  unsetenv("CORVALINK_FLEET");
  CorvaResetFleet();
  std::remove(path.c_str());
}

namespace {

// Holds the fleet read at one of its stages until released; what the read
// saw when it ended.
struct HeldRead {
  int32_t holdAt = 0;
  std::mutex mutex;
  std::condition_variable changed;
  bool held = false, released = false, waitedOut = false, ended = false;
  int32_t givenUpAtEnd = -1;

  static void Hook(int32_t stage, int32_t givenUp, void* user) {
    auto* self = static_cast<HeldRead*>(user);
    std::unique_lock<std::mutex> lock(self->mutex);
    if (stage == self->holdAt && !self->held) {
      self->held = true;
      self->changed.notify_all();
      // A guard only: a clean-up that waits for the read is seen as such, not as a hang.
      if (!self->changed.wait_for(lock, std::chrono::seconds(20), [self] { return self->released; }))
        self->waitedOut = true;
    }
    if (stage == 1) {
      self->givenUpAtEnd = givenUp;
      self->ended = true;
      self->changed.notify_all();
    }
  }
  template <class Test> void WaitFor(Test test) {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait_for(lock, std::chrono::seconds(60), test);
  }
};

struct CountingSearch {
  std::atomic<int> reported{0};
  static void OnDevice(int32_t, const SearchDeviceRecord*, void* user) { ++static_cast<CountingSearch*>(user)->reported; }
};

} // namespace

// A program that ends while the fleet is read aside (a quit at the start)
// ends cleanly: the library's end waits for the read, and what the read takes
// besides its text is still there while the program's other ends take their
// time (here an end made after the library's and before the first fleet read's).
// In a program of its own, so that nothing else of this one is made before.
TEST(FleetFileTest, AnExitWhileTheFleetIsReadAsideEndsCleanly) {
  const std::string path = (std::filesystem::current_path() / WriteLargeFleet(30000)).string();
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        NetCleanup();
        struct SlowEnd {
          ~SlowEnd() { std::this_thread::sleep_for(std::chrono::milliseconds(500)); }
        };
        static SlowEnd slowEnd;
        if (CorvaLoadFleet(path.c_str()) != 1 || CorvaGetDeviceCount() != 30000) std::_Exit(3);
        NetCleanup();
        NetInit(nullptr, nullptr); // the read starts aside
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  std::remove(path.c_str());
}

// A quit while the fleet is read aside, or while the read fleet waits to be
// put in use by a search: the clean-up returns with the read still held, the
// read is given up (it ends early and nobody puts it in use) and the search
// reports nothing; the next use reads the fleet anew.
TEST(FleetFileTest, CleanupGivesUpTheFleetReadWithoutWaitingForIt) {
  const int kDevices = 3000;
  const std::string path = WriteLargeFleet(kDevices);
  ASSERT_FALSE(path.empty());
  for (int32_t stage : {0, 1}) {
    SCOPED_TRACE(stage == 0 ? "held as the read starts" : "held once read");
    NetCleanup();
    CorvaResetFleet();
    setenv("CORVALINK_FLEET", path.c_str(), 1);
    HeldRead read;
    read.holdAt = stage;
    CorvaSetFleetReadHook(&HeldRead::Hook, &read);
    CountingSearch search;
    BroadcastSearchParam in{};
    in.dwSize = sizeof(in);
    std::strncpy(in.localIp, "10.60.0.200", 63);
    in.callback = &CountingSearch::OnDevice;
    in.userData = &search;
    in.mode = 1;
    BroadcastSearchOutput out{sizeof(out)};
    ASSERT_GT(NetStartSearch(&in, &out), 0); // starts the read aside; the search waits for it
    read.WaitFor([&] { return read.held; });
    ASSERT_TRUE(read.held);
    NetCleanup();
    {
      std::lock_guard<std::mutex> lock(read.mutex);
      read.released = true;
      read.changed.notify_all();
    }
    read.WaitFor([&] { return read.ended; });
    CorvaSetFleetReadHook(nullptr, nullptr);
    EXPECT_FALSE(read.waitedOut) << "the clean-up waited for the read";
    EXPECT_EQ(search.reported.load(), 0);
    if (stage == 0) {
      EXPECT_EQ(read.givenUpAtEnd, 1) << "the read went on after the clean-up";
    }
    EXPECT_EQ(CorvaGetDeviceCount(), kDevices);
    EXPECT_EQ(CorvaFleetLoadedAside(), 0) << "the read given up was put in use";
  }
  NetCleanup();
  unsetenv("CORVALINK_FLEET");
  CorvaResetFleet();
  std::remove(path.c_str());
}

namespace {

// A large fleet is read in parts side by side; its outcome is the one of a
// reading in one piece. The same text with a comment after it is read in one
// piece, so each case compares the two.
struct PartsCase {
  const char* name;
  std::vector<std::pair<int, std::string>> edits; // device index, its whole text
  const char* message;                            // part of the error, or nullptr for a fleet read
};

std::string PartsDevice(int i) {
  char text[160];
  std::snprintf(text, sizeof text, R"({"mac":"02:00:7b:%02x:%02x:%02x","ip":"10.%d.%d.%d","deviceType":"IPC"})",
                (i >> 16) & 255, (i >> 8) & 255, i & 255, 70 + ((i >> 16) & 255), (i >> 8) & 255, i & 255);
  return text;
}

std::string PartsFleet(const PartsCase& c) {
  std::map<int, std::string> edits(c.edits.begin(), c.edits.end());
  std::string text = "{\"devices\": [\n";
  for (int i = 0; i < 12000; ++i) {
    auto edit = edits.find(i);
    text += (i ? ",\n" : "") + (edit != edits.end() ? edit->second : PartsDevice(i));
  }
  return text + "\n]}\n";
}

const std::string kTwinOf7 = R"({"mac":"02:00:7b:00:00:07","ip":"10.70.9.9","deviceType":"IPC"})";
const std::string kBadPort = R"({"mac":"02:00:7b:7f:00:01","ip":"10.9.9.9","deviceType":"IPC","port":70000})";

const PartsCase kPartsCases[] = {
    {"Read", {{5000, R"({"mac":"02:00:7b:7f:00:02","ip":"10.9.9.8","deviceType":"IPC","name":"a}\"]{[,"})"}}, nullptr},
    {"RefusedLate", {{9001, kBadPort}}, "devices[9001].port: out of range"},
    {"TwinInALaterPart", {{10500, kTwinOf7}}, "devices[10500].mac: duplicate MAC 02:00:7b:00:00:07 (also devices[7])"},
    {"TwinBeforeARefusal", {{10900, kTwinOf7}, {11000, kBadPort}}, "devices[10900].mac: duplicate MAC"},
    {"RefusalBeforeATwin", {{3100, kBadPort}, {11500, kTwinOf7}}, "devices[3100].port"},
    {"RefusalBeforeATwinInItsPart", {{10000, kBadPort}, {11500, kTwinOf7}}, "devices[10000].port"},
    {"NotJsonLate", {{8000, R"({"mac":"02:00:7b:7f:00:03","ip" "10.9.9.7","deviceType":"IPC"})"}}, "not valid JSON"},
    // A part is parsed in runs: the run after the refusal is still read as JSON.
    {"NotJsonAfterARefusal",
     {{3100, kBadPort}, {4200, R"({"mac":"02:00:7b:7f:00:04","ip" "10.9.9.6","deviceType":"IPC"})"}},
     "not valid JSON"},
};

// The fleet as the library holds it: its error, and its devices in order (a search's answers).
struct LoadedFleet {
  bool ok = false;
  std::string error;
  std::vector<std::string> macs;
};

LoadedFleet LoadAndList(const std::string& text) {
  LoadedFleet fleet;
  fleet.ok = CorvaLoadFleetText(text.c_str()) == 1;
  fleet.error = FleetError();
  const size_t count = static_cast<size_t>(CorvaGetDeviceCount());
  struct Answers {
    std::mutex m;
    std::vector<std::string> macs;
  } answers;
  BroadcastSearchParam in{};
  in.dwSize = sizeof(in);
  std::strncpy(in.localIp, "10.1.1.200", 63);
  in.callback = [](int32_t, const SearchDeviceRecord* rec, void* user) {
    auto* a = static_cast<Answers*>(user);
    std::lock_guard<std::mutex> lock(a->m);
    a->macs.push_back(rec->mac);
  };
  in.userData = &answers;
  in.mode = 1;
  BroadcastSearchOutput out{sizeof(out)};
  const int32_t handle = NetStartSearch(&in, &out);
  for (int waited = 0; waited < 10000; waited += 5) {
    {
      std::lock_guard<std::mutex> lock(answers.m);
      if (answers.macs.size() >= count) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (handle > 0) NetStopSearch(handle);
  fleet.macs = answers.macs;
  return fleet;
}

class FleetPartsTest : public ::testing::TestWithParam<PartsCase> {
protected:
  void TearDown() override {
    NetCleanup();
    CorvaResetFleet();
  }
};

TEST_P(FleetPartsTest, OutcomeIsTheReadingInOnePiece) {
  const PartsCase& c = GetParam();
  const std::string text = PartsFleet(c);
  const LoadedFleet whole = LoadAndList(text + "// read in one piece\n");
  const LoadedFleet parts = LoadAndList(text);
  EXPECT_EQ(parts.ok, whole.ok);
  EXPECT_EQ(parts.error, whole.error);
  EXPECT_EQ(parts.ok, c.message == nullptr) << parts.error;
  if (c.message) {
    EXPECT_NE(parts.error.find(c.message), std::string::npos) << parts.error;
    EXPECT_TRUE(parts.macs.empty());
    return;
  }
  ASSERT_EQ(parts.macs.size(), 12000u);
  EXPECT_TRUE(parts.macs == whole.macs);
  EXPECT_EQ(parts.macs[5000], "02:00:7b:7f:00:02");
  EXPECT_EQ(parts.macs[11999], "02:00:7b:00:2e:df");
}

INSTANTIATE_TEST_SUITE_P(Cases, FleetPartsTest, ::testing::ValuesIn(kPartsCases),
                         [](const ::testing::TestParamInfo<PartsCase>& info) { return info.param.name; });

} // namespace
