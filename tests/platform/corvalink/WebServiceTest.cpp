// The loopback devices' web service at fleet size: a small fleet serves at
// once, a large one opens a device's servers when the device is logged in to
// and keeps a bounded number open.
#include "CorvalinkFixture.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <random>

namespace corvatest {
namespace {

const int kPort = 18180;

// Addresses 127.a.b.10 and on, a and b chosen per process so that test
// programs running side by side do not meet.
std::string Prefix() {
  static const std::string prefix = [] {
    std::mt19937 random(static_cast<unsigned>(getpid()) ^
                        static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return "127." + std::to_string(2 + random() % 250) + "." + std::to_string(random() % 250) + ".";
  }();
  return prefix;
}
std::string Ip(int i) { return Prefix() + std::to_string(10 + i); }

void LoadFleet(int count, int port = kPort) {
  Json::Value fleet(Json::objectValue);
  Json::Value& devices = fleet["devices"];
  for (int i = 0; i < count; ++i) {
    Json::Value d(Json::objectValue);
    char mac[32];
    std::snprintf(mac, sizeof mac, "02:57:00:00:%02x:%02x", i >> 8, i & 255);
    d["mac"] = mac;
    d["ip"] = Ip(i);
    d["deviceType"] = "IPC";
    d["webPort"] = port;
    d["accounts"][0]["user"] = "admin";
    d["accounts"][0]["password"] = "good-pass";
    devices.append(d);
  }
  Json::StreamWriterBuilder b;
  ASSERT_EQ(CorvaLoadFleetText(Json::writeString(b, fleet).c_str()), 1);
}

// The first line of the answer to a plain request, empty when nothing listens.
std::string StatusLine(const std::string& ip, int port = kPort) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return "";
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, ip.c_str(), &at.sin_addr);
  std::string line;
  if (connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0) {
    const std::string request = "GET /cgi-bin/device.cgi?action=info HTTP/1.0\r\n\r\n";
    if (write(fd, request.data(), request.size()) == static_cast<ssize_t>(request.size())) {
      char buffer[256];
      const ssize_t got = read(fd, buffer, sizeof buffer);
      if (got > 0) line.assign(buffer, static_cast<size_t>(got));
      line = line.substr(0, line.find('\r'));
    }
  }
  close(fd);
  return line;
}

// Whether the address is free: a socket without address reuse binds to it
// only when no socket, listening or stopped, holds it any more (nor a
// connection ended there, so ask on a port nothing connected to).
bool AddressFree(const std::string& ip, int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, ip.c_str(), &at.sin_addr);
  const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) == 0;
  close(fd);
  return bound;
}

int ThreadCount() {
  int count = 0;
  if (DIR* tasks = opendir("/proc/self/task")) {
    while (const dirent* entry = readdir(tasks))
      count += entry->d_name[0] != '.' ? 1 : 0;
    closedir(tasks);
  }
  return count;
}

const std::string kChallenge = "HTTP/1.0 401 Unauthorized";

class WebServiceTest : public ::testing::Test {
protected:
  void TearDown() override { NetCleanup(); }
};

TEST_F(WebServiceTest, SmallFleetServesEveryDeviceAtOnce) {
  LoadFleet(3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(StatusLine(Ip(i)), kChallenge) << Ip(i);
}

TEST_F(WebServiceTest, LargeFleetOpensADeviceWhenItIsLoggedInTo) {
  LoadFleet(200);
  EXPECT_EQ(StatusLine(Ip(150)), "");
  EXPECT_NE(Login(Ip(150)).handle, 0);
  EXPECT_EQ(StatusLine(Ip(150)), kChallenge);
  // A refused login asked for the device all the same.
  EXPECT_EQ(Login(Ip(151), "admin", "wrong").handle, 0);
  EXPECT_EQ(StatusLine(Ip(151)), kChallenge);
  EXPECT_EQ(StatusLine(Ip(152)), "");
}

TEST_F(WebServiceTest, LargeFleetKeepsTheLatestDevicesOpenAndReopensAnOldOne) {
  LoadFleet(200);
  // A device that gives its server up no longer listens once the login that
  // pushed it out returns.
  for (int i = 0; i < 200; ++i) ASSERT_NE(Login(Ip(i)).handle, 0) << Ip(i);
  EXPECT_EQ(StatusLine(Ip(0)), "");
  EXPECT_EQ(StatusLine(Ip(71)), "");
  EXPECT_EQ(StatusLine(Ip(72)), kChallenge);
  EXPECT_EQ(StatusLine(Ip(199)), kChallenge);
  EXPECT_NE(Login(Ip(0)).handle, 0);
  EXPECT_EQ(StatusLine(Ip(0)), kChallenge);
  EXPECT_EQ(StatusLine(Ip(72)), "");
}

TEST_F(WebServiceTest, AnotherFleetClosesTheServersOfDevicesItLacks) {
  LoadFleet(200);
  ASSERT_NE(Login(Ip(150)).handle, 0);
  ASSERT_EQ(StatusLine(Ip(150)), kChallenge);
  LoadFleet(3);
  EXPECT_EQ(StatusLine(Ip(150)), "");
  EXPECT_EQ(StatusLine(Ip(2)), kChallenge);
}

// One thread listens for every open server, so that a cleanup wakes one
// thread instead of waiting for one per server.
TEST_F(WebServiceTest, OpenServersShareOneListeningThread) {
  LoadFleet(200);
  ASSERT_NE(Login(Ip(0)).handle, 0);
  const int threads = ThreadCount();
  for (int i = 1; i < 150; ++i) ASSERT_NE(Login(Ip(i)).handle, 0) << Ip(i);
  EXPECT_LT(ThreadCount() - threads, 8);
}

// The cleanup returns with every server's socket closed, those it stopped
// itself and those pushed out by later logins before it.
TEST_F(WebServiceTest, CleanupFreesEveryAddressBeforeItReturns) {
  // A few rounds: the listening thread lags behind the logins by chance.
  const int port = kPort + 1;
  for (int round = 0; round < 4; ++round) {
    LoadFleet(200, port);
    for (int i = 0; i < 200; ++i) ASSERT_NE(Login(Ip(i)).handle, 0) << Ip(i);
    EXPECT_FALSE(AddressFree(Ip(199), port));
    NetCleanup();
    int held = 0;
    for (int i = 0; i < 200; ++i) held += AddressFree(Ip(i), port) ? 0 : 1;
    EXPECT_EQ(held, 0) << "round " << round;
  }
}

// A stop returns only once the listening thread has let go of the stopped
// sockets: the same address binds again straight away, every time.
TEST_F(WebServiceTest, AStoppedServerFreesItsAddressBeforeTheStopReturns) {
  const int port = kPort + 2;
  for (int round = 0; round < 2000; ++round) {
    LoadFleet(2, port);
    ASSERT_FALSE(AddressFree(Ip(1), port)) << "round " << round;
    NetCleanup();
    ASSERT_TRUE(AddressFree(Ip(0), port)) << "round " << round;
    ASSERT_TRUE(AddressFree(Ip(1), port)) << "round " << round;
  }
}

// An address another program already serves, reusing address and port as
// this library does, is left to it: the device gets no server there, which
// would otherwise take a share of that program's connections.
TEST_F(WebServiceTest, AnAddressAnotherProgramServesIsLeftToIt) {
  const int port = kPort + 3;
  const int other = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(other, 0);
  const int one = 1;
  ASSERT_EQ(setsockopt(other, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one), 0);
  ASSERT_EQ(setsockopt(other, SOL_SOCKET, SO_REUSEPORT, &one, sizeof one), 0);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, Ip(0).c_str(), &at.sin_addr);
  ASSERT_EQ(bind(other, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
  ASSERT_EQ(listen(other, 4), 0);
  LoadFleet(2, port);
  close(other);
  EXPECT_EQ(StatusLine(Ip(0), port), "");
  EXPECT_EQ(StatusLine(Ip(1), port), kChallenge);
}

} // namespace
} // namespace corvatest
