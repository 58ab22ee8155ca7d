// The loopback devices' web service at fleet size: a small fleet serves at
// once, a large one opens a device's servers when the device is logged in to
// and keeps a bounded number open.
#include "CorvalinkFixture.h"

#include "digest/Md5.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <random>
#include <vector>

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

// A connection to the device's web port whose reads give up after waitSeconds
// (-1: not connected).
int Connect(const std::string& ip, int waitSeconds, int port = kPort) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  timeval wait{waitSeconds, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, ip.c_str(), &at.sin_addr);
  if (connect(fd, reinterpret_cast<sockaddr*>(&at), sizeof at) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

bool SendAll(int fd, const std::string& bytes) {
  for (size_t at = 0; at < bytes.size();) {
    const ssize_t sent = send(fd, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
    if (sent <= 0) return false;
    at += static_cast<size_t>(sent);
  }
  return true;
}

// Whether the server ends the connection with nothing more to read (not
// that the read gave up waiting).
bool EndsQuietly(int fd) {
  char c;
  const ssize_t got = read(fd, &c, 1);
  return got == 0 || (got < 0 && errno == ECONNRESET);
}

// Reads one answer (its head and its Content-Length body); empty when none came.
std::string ReadAnswer(int fd) {
  std::string text;
  char c;
  while (text.find("\r\n\r\n") == std::string::npos && read(fd, &c, 1) == 1) text += c;
  const size_t at = text.find("Content-Length: ");
  size_t length = at == std::string::npos ? 0 : std::stoul(text.substr(at + 16));
  while (length > 0 && read(fd, &c, 1) == 1) {
    text += c;
    --length;
  }
  return text;
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\r')); }

std::string Md5Hex(const std::string& text) {
  CMd5 md5;
  md5.Update(reinterpret_cast<const unsigned char*>(text.data()), static_cast<unsigned>(text.size()));
  char out[33] = {0};
  md5.Final(out);
  return out;
}

// The Digest answer to a challenge's nonce for a GET of uri, with count nc.
std::string DigestHeader(const std::string& nonce, const std::string& uri, const std::string& nc,
                         const std::string& password = "good-pass") {
  const std::string cnonce = "0a4f113b";
  const std::string ha1 = Md5Hex("admin:corvalink:" + password);
  const std::string ha2 = Md5Hex("GET:" + uri);
  const std::string response = Md5Hex(ha1 + ":" + nonce + ":" + nc + ":" + cnonce + ":auth:" + ha2);
  return "Authorization: Digest username=\"admin\", realm=\"corvalink\", nonce=\"" + nonce + "\", uri=\"" + uri +
         "\", qop=auth, nc=" + nc + ", cnonce=\"" + cnonce + "\", response=\"" + response + "\", algorithm=MD5\r\n";
}

// One GET on its own connection; the answer's first line and its nonce, if any.
std::string Get(const std::string& ip, const std::string& uri, const std::string& extra = "",
                std::string* nonce = nullptr) {
  const int fd = Connect(ip, 20);
  if (fd < 0) return "";
  std::string answer;
  if (SendAll(fd, "GET " + uri + " HTTP/1.1\r\nHost: " + ip + "\r\n" + extra + "Connection: close\r\n\r\n"))
    answer = ReadAnswer(fd);
  close(fd);
  const size_t at = answer.find("nonce=\"");
  if (nonce && at != std::string::npos) *nonce = answer.substr(at + 7, answer.find('"', at + 7) - at - 7);
  return FirstLine(answer);
}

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

// A Digest header sent again is refused: each challenge has its own nonce,
// which takes each count once and only rising counts; the same header with
// the next count is a new request, a wrong password none.
TEST_F(WebServiceTest, ADigestHeaderIsTakenOnceForEachCount) {
  LoadFleet(1);
  const std::string uri = "/cgi-bin/device.cgi?action=info";
  std::string nonce, other;
  ASSERT_EQ(Get(Ip(0), uri, "", &nonce), "HTTP/1.1 401 Unauthorized");
  ASSERT_EQ(Get(Ip(0), uri, "", &other), "HTTP/1.1 401 Unauthorized");
  ASSERT_FALSE(nonce.empty());
  EXPECT_NE(nonce, other);
  const struct {
    const char* what;
    std::string header;
    std::string status;
  } steps[] = {
      {"a wrong password", DigestHeader(nonce, uri, "00000001", "bad-pass"), "HTTP/1.1 401 Unauthorized"},
      {"the first count", DigestHeader(nonce, uri, "00000001"), "HTTP/1.1 200 OK"},
      {"the same header again", DigestHeader(nonce, uri, "00000001"), "HTTP/1.1 401 Unauthorized"},
      {"the next count", DigestHeader(nonce, uri, "00000002"), "HTTP/1.1 200 OK"},
      {"an older count", DigestHeader(nonce, uri, "00000001"), "HTTP/1.1 401 Unauthorized"},
      {"a count far on", DigestHeader(nonce, uri, "0000a0f3"), "HTTP/1.1 200 OK"},
      {"no count", DigestHeader(nonce, uri, ""), "HTTP/1.1 401 Unauthorized"},
      {"the other challenge's nonce", DigestHeader(other, uri, "00000001"), "HTTP/1.1 200 OK"},
      {"a nonce never given", DigestHeader("0123456789abcdef01234567", uri, "00000009"), "HTTP/1.1 401 Unauthorized"},
  };
  for (const auto& step : steps) EXPECT_EQ(Get(Ip(0), uri, step.header), step.status) << step.what;
}

// A body without credentials is not read before the 401: a small one is read
// past, and the connection serves the next request; a larger one, or one of
// unknown length, ends the connection with the 401 at once, however long it
// says it is (300 MiB here, of which only the first bytes come).
TEST_F(WebServiceTest, ABodyWithoutCredentialsIsRefusedUnread) {
  LoadFleet(1);
  const std::string next = "GET /cgi-bin/device.cgi?action=info HTTP/1.1\r\nHost: x\r\n\r\n";
  const struct {
    const char* what;
    std::string framing;
    size_t sent;  // body bytes sent
    bool served;  // the connection answers the request after it
  } cases[] = {
      {"64 KiB", "Content-Length: 65536\r\n", 65536, true},
      {"one byte more", "Content-Length: 65537\r\n", 4096, false},
      {"300 MiB", "Content-Length: 314572800\r\n", 4096, false},
      {"chunks", "Transfer-Encoding: chunked\r\n", 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int fd = Connect(Ip(0), 20);
    ASSERT_GE(fd, 0);
    const std::string head = "POST /cgi-bin/device.cgi HTTP/1.1\r\nHost: x\r\n" + c.framing + "\r\n";
    ASSERT_TRUE(SendAll(fd, head + std::string(c.sent, 'b') + (c.served ? next : "")));
    EXPECT_EQ(FirstLine(ReadAnswer(fd)), "HTTP/1.1 401 Unauthorized");
    if (c.served) {
      EXPECT_EQ(FirstLine(ReadAnswer(fd)), "HTTP/1.1 401 Unauthorized");
    } else {
      EXPECT_TRUE(EndsQuietly(fd)) << "the connection ends after the 401";
    }
    close(fd);
  }
}

// Clients that send half a request line and wait hold the server's threads
// only for the few seconds a request head may take: a sound request made
// while twenty of them wait is answered, and they are shut out.
TEST_F(WebServiceTest, HalfRequestLinesDoNotHoldTheServer) {
  LoadFleet(1);
  std::vector<int> idle;
  for (int i = 0; i < 20; ++i) {
    const int fd = Connect(Ip(0), 30);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(SendAll(fd, "GET /cgi-bin/device.cgi?act"));
    idle.push_back(fd);
  }
  EXPECT_EQ(Get(Ip(0), "/cgi-bin/device.cgi?action=info"), "HTTP/1.1 401 Unauthorized");
  // The first of them had a thread at once, and had its time then.
  EXPECT_TRUE(EndsQuietly(idle[0])) << "ended without an answer";
  for (int fd : idle) close(fd);
}

// What the program's end runs in a process of its own (started by the test
// below): a fleet served, then the end, where the library stops serving it.
TEST(WebServiceEnd, DISABLED_ServesAFleetAndEnds) {
  LoadFleet(2, kPort + 7);
  EXPECT_FALSE(StatusLine(Ip(1), kPort + 7).empty());
}

// The module's web service is made after the library's core and goes before
// it at the process's end; the core's end then must not serve through it (it
// wrote into the freed service: "corrupted size vs. prev_size", an abort).
TEST(WebServiceEnd, AProgramThatServedAFleetEndsCleanly) {
  char self[4096];
  const ssize_t got = readlink("/proc/self/exe", self, sizeof self - 1);
  ASSERT_GT(got, 0);
  self[got] = '\0';
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    execl(self, self, "--gtest_also_run_disabled_tests", "--gtest_filter=WebServiceEnd.DISABLED_ServesAFleetAndEnds",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  ASSERT_EQ(child, waitpid(child, &status, 0));
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  EXPECT_EQ(0, WEXITSTATUS(status));
}

} // namespace
} // namespace corvatest
