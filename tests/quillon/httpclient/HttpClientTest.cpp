// The HTTP/HTTPS client against real servers on loopback: Digest and Basic challenges,
// status texts, certificate checks with a CA made at test time, and time-outs.
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <Poco/Net/Context.h>
#include <Poco/Net/HTTPServer.h>
#include <Poco/Net/HTTPServerParams.h>
#include <Poco/Net/SSLManager.h>
#include <Poco/Net/SecureServerSocket.h>
#include <Poco/Net/ServerSocket.h>
#include <Poco/ThreadPool.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <json/json.h>

#include "base/SFJsonText.h"
#include "support/FileTestSupport.h"
#include "support/HttpTestSupport.h"
#include "support/WriterFaultTestSupport.h"
#include "httpclient/DeviceCertificates.h"
#include "httpclient/HttpClient.h"
#include "httpclient/HttpClientImpl.h"

using namespace Poco::Net;

namespace {

using httptest::Factory;
using httptest::kPass;
using httptest::kUser;
using httptest::Mode;
using httptest::Seen;
using httptest::ServerState;

class HttpClientTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        initializeSSL();
        dir_ = new sectest::TempDir();
        auto& d = *dir_;
        auto ca = [&](const std::string& name) {
            return sectest::RunTool({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout",
                                     d / (name + ".key"), "-out", d / (name + ".pem"), "-subj", "/CN=" + name,
                                     "-days", "2"}) == 0;
        };
        // A certificate of TestRootA for a subject and alternative names.
        auto issue = [&](const std::string& name, const std::string& subject, const std::string& names) {
            sectest::WriteFile(d / (name + ".ext"), names.empty() ? "basicConstraints=CA:FALSE\n"
                                                                  : "subjectAltName=" + names + "\n");
            return sectest::RunTool({"openssl", "req", "-newkey", "rsa:2048", "-nodes", "-keyout", d / (name + ".key"),
                                     "-out", d / (name + ".csr"), "-subj", subject}) == 0 &&
                   sectest::RunTool({"openssl", "x509", "-req", "-in", d / (name + ".csr"), "-CA",
                                     d / "TestRootA.pem", "-CAkey", d / "TestRootA.key", "-CAcreateserial", "-out",
                                     d / (name + ".pem"), "-days", "2", "-extfile", d / (name + ".ext")}) == 0;
        };
        certsOk_ = ca("TestRootA") && ca("TestRootB") && issue("srv", "/CN=127.0.0.1", "IP:127.0.0.1") &&
                   issue("other", "/CN=127.0.0.1", "IP:127.0.0.2") &&
                   issue("named", "/CN=127.0.0.1", "DNS:camera.example") && issue("cnonly", "/CN=127.0.0.1", "");
    }
    static void TearDownTestSuite()
    {
        // Let the server threads end so that their TLS state is released.
        Poco::ThreadPool::defaultPool().stopAll();
        delete dir_;
        dir_ = nullptr;
    }

    void SetUp() override { CHttpClientImpl::SetCaFile(*dir_ / "TestRootA.pem"); }
    void TearDown() override
    {
        if (server_) server_->stop();
        server_.reset();
        CHttpClientImpl::SetCaFile("RootCert.cer");
        CHttpClientImpl::SetCertificateQuestion(nullptr);
        CHttpClientImpl::SetDeviceCertificateFile("");
    }

    std::string StartHttp(Mode mode)
    {
        state_.mode = mode;
        ServerSocket socket(SocketAddress("127.0.0.1", 0));
        port_ = socket.address().port();
        server_.reset(new HTTPServer(new Factory(state_), socket, new HTTPServerParams));
        server_->start();
        return "http://127.0.0.1:" + std::to_string(port_);
    }

    std::string StartHttps(Mode mode) { return StartHttpsWith(mode, *dir_ / "srv.key", *dir_ / "srv.pem"); }
    std::string StartHttpsWith(Mode mode, const std::string& key, const std::string& cert)
    {
        state_.mode = mode;
        Context::Ptr ctx(new Context(Context::SERVER_USE, key, cert, "", Context::VERIFY_NONE));
        SecureServerSocket socket(SocketAddress("127.0.0.1", 0), 64, ctx);
        port_ = socket.address().port();
        server_.reset(new HTTPServer(new Factory(state_), socket, new HTTPServerParams));
        server_->start();
        return "https://127.0.0.1:" + std::to_string(port_);
    }

    std::vector<Seen> SeenRequests() { return state_.Requests(); }

    static sectest::TempDir* dir_;
    static bool certsOk_;
    ServerState state_;
    std::unique_ptr<HTTPServer> server_;
    unsigned short port_ = 0;
};
sectest::TempDir* HttpClientTest::dir_ = nullptr;
bool HttpClientTest::certsOk_ = false;

struct Result {
    bool ok;
    std::string response;
    std::string error;
    int status;
};

Result Send(const std::string& url, const std::string& body = "", int timeout = 5)
{
    CHttpClient client(kUser, kPass);
    Result r{false, "", "", 0};
    r.ok = client.Request(url, 0, &body, &r.response, &r.error, &r.status, timeout);
    return r;
}

TEST_F(HttpClientTest, DigestChallengeIsAnsweredOverHttp)
{
    std::string base = StartHttp(Mode::Digest);
    Result r = Send(base + "/cgi-bin/magicBox.cgi?action=getDeviceType");
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.response, "digest-body");
    auto seen = SeenRequests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].authorization.empty());
    EXPECT_EQ(seen[1].authorization.compare(0, 7, "Digest "), 0);
    EXPECT_EQ(seen[1].uri, "/cgi-bin/magicBox.cgi?action=getDeviceType");
    EXPECT_EQ(seen[1].authorization.find(kPass), std::string::npos);
}

TEST_F(HttpClientTest, DigestIsPreferredOverBasic)
{
    std::string base = StartHttp(Mode::BasicAndDigest);
    Result r = Send(base + "/cgi-bin/x.cgi");
    EXPECT_TRUE(r.ok) << r.error;
    auto seen = SeenRequests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].authorization.compare(0, 7, "Digest "), 0);
}

TEST_F(HttpClientTest, BasicOverPlainHttpSendsNoPassword)
{
    std::string base = StartHttp(Mode::Basic);
    Result r = Send(base + "/cgi-bin/x.cgi");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 401);
    EXPECT_EQ(r.response, "Unauthorized");
    EXPECT_EQ(r.error, HTTP_BASIC_OVER_HTTP_REFUSED);
    auto seen = SeenRequests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].authorization.empty());
}

TEST_F(HttpClientTest, StatusTextsAndRequestShape)
{
    std::string base = StartHttp(Mode::NotFound);
    Result r = Send(base + "/a");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 404);
    EXPECT_EQ(r.response, "Not Found");
    EXPECT_EQ(r.error, "Not Found");
    EXPECT_EQ(SeenRequests().size(), 2u);  // every failure is sent once more

    state_.mode = Mode::Found;
    r = Send(base + "/b");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 302);
    EXPECT_EQ(r.error, "Unkown error, code: 302");

    state_.mode = Mode::Echo;
    state_.seen.clear();
    r = Send(base, "payload");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.response, "echo:payload");
    auto seen = SeenRequests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].uri, "/");
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].contentLength, "7");
}

TEST_F(HttpClientTest, StatusTextTable)
{
    const struct {
        int status;
        const char* text;
    } cases[] = {{200, "OK"},          {400, "Bad Request"},           {401, "Unauthorized"},
                 {403, "Forbidden"},   {404, "Not Found"},             {500, "Internal Server Error"},
                 {501, "Not Implemented"}, {302, "Unkown error, code: 302"}};
    for (const auto& c : cases) EXPECT_EQ(GetHttpStatusText(c.status), c.text);
    EXPECT_EQ(GetHttpMethodName(0), "GET");
    EXPECT_EQ(GetHttpMethodName(1), "POST");
    EXPECT_EQ(GetHttpMethodName(7), "");
}

TEST_F(HttpClientTest, DigestOverHttpsWithTheRightCa)
{
    ASSERT_TRUE(certsOk_);
    std::string base = StartHttps(Mode::Digest);
    Result r = Send(base + "/cgi-bin/configManager.cgi?action=getConfig");
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.response, "digest-body");
    EXPECT_EQ(SeenRequests().size(), 2u);
}

TEST_F(HttpClientTest, ParallelHttpsRequestsEachSucceed)
{
    ASSERT_TRUE(certsOk_);
    std::string base = StartHttps(Mode::Digest);
    std::atomic<int> ok{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i)
        threads.emplace_back([&] {
            if (Send(base + "/cgi-bin/x.cgi").ok) ++ok;
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(ok.load(), 4);
}

TEST_F(HttpClientTest, BasicIsAnsweredOverVerifiedHttps)
{
    ASSERT_TRUE(certsOk_);
    std::string base = StartHttps(Mode::Basic);
    Result r = Send(base + "/cgi-bin/x.cgi");
    EXPECT_TRUE(r.ok) << r.error;
    auto seen = SeenRequests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].authorization.compare(0, 6, "Basic "), 0);
}

TEST_F(HttpClientTest, WrongCaIsRefusedWithoutRetryOrCredentials)
{
    ASSERT_TRUE(certsOk_);
    CHttpClientImpl::SetCaFile(*dir_ / "TestRootB.pem");
    std::string base = StartHttps(Mode::Basic);
    for (int i = 0; i < 2; ++i) {  // the second call must not see a relaxed SSL layer
        Result r = Send(base + "/cgi-bin/x.cgi");
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.status, HTTP_STATUS_CERT_REFUSED);
        EXPECT_FALSE(r.error.empty());
    }
    EXPECT_TRUE(SeenRequests().empty());
}

// "AB:CD:…" of a PEM certificate, as openssl x509 -fingerprint -sha256 shows it.
std::string PemFingerprint(const std::string& path)
{
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f) return std::string();
    X509* cert = PEM_read_X509(f, nullptr, nullptr, nullptr);
    std::fclose(f);
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    std::string text;
    if (cert && X509_digest(cert, EVP_sha256(), md, &n) == 1)
        for (unsigned int i = 0; i < n; ++i) {
            char byte[4];
            std::snprintf(byte, sizeof byte, i ? ":%02X" : "%02X", md[i]);
            text += byte;
        }
    X509_free(cert);
    return text;
}

const char* DoubtName(CertificateDoubt doubt)
{
    switch (doubt) {
    case CertificateDoubt::Untrusted: return "untrusted";
    case CertificateDoubt::OtherAddress: return "other address";
    case CertificateDoubt::Changed: return "changed";
    }
    return "?";
}

// A device whose certificate does not chain to the CA: the user is asked with
// its fingerprint; a trust is kept (asked once), a decline is not (asked again
// the next time). A trusted certificate that changed is asked about again,
// saying so, with the new fingerprint: declined, the old one stays trusted;
// trusted, the new one takes its place. Nothing reaches a device that is not
// trusted, and a reply after a trust carries no error of the refused attempt.
TEST_F(HttpClientTest, ForeignCertificateIsAskedOnceAndRemembered)
{
    ASSERT_TRUE(certsOk_);
    CHttpClientImpl::SetCaFile(*dir_ / "TestRootB.pem");
    const std::string file = *dir_ / "trust/DeviceCertificates.json";
    CHttpClientImpl::SetDeviceCertificateFile(file);
    std::vector<std::string> asked;
    bool answer = false;
    CHttpClientImpl::SetCertificateQuestion(
        [&](const std::string& address, const std::string& fingerprint, CertificateDoubt doubt) {
            asked.push_back(address + " " + fingerprint + " " + DoubtName(doubt));
            return answer;
        });
    const std::string fingerprint = PemFingerprint(*dir_ / "srv.pem");
    ASSERT_EQ(95u, fingerprint.size());
    std::string base = StartHttps(Mode::Basic);
    const std::string address = "127.0.0.1:" + std::to_string(port_);
    const std::string untrusted = address + " " + fingerprint + " untrusted";
    const CDeviceCertificates store(file);

    // Declined: refused, kept nowhere, asked again at the next request.
    for (int i = 0; i < 2; ++i) {
        Result r = Send(base + "/cgi-bin/x.cgi");
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.status, HTTP_STATUS_CERT_REFUSED);
        EXPECT_EQ(r.error, kDeclinedCertificateText);
    }
    EXPECT_EQ((std::vector<std::string>{untrusted, untrusted}), asked);
    EXPECT_TRUE(SeenRequests().empty());
    EXPECT_EQ(CDeviceCertificates::UNKNOWN, store.Judge(address, fingerprint));
    EXPECT_EQ(std::string::npos, sectest::ReadFile(file).find(fingerprint));

    // A damaged entry for the device (a trust that is no JSON boolean) asks again;
    // trusted then, the certificate is used and kept, and not asked about again.
    sectest::WriteFile(file, "{\"Devices\": {\"" + address + "\": {\"SHA256\": \"" + fingerprint +
                                 "\", \"Trusted\": \"yes\"}}}");
    answer = true;
    Result r = Send(base + "/cgi-bin/x.cgi");
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ("", r.error);
    EXPECT_EQ(3u, asked.size());
    EXPECT_EQ(CDeviceCertificates::TRUSTED, store.Judge(address, fingerprint));
    r = Send(base + "/cgi-bin/x.cgi");
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(3u, asked.size());
    EXPECT_EQ(4u, SeenRequests().size());

    // Another certificate than the trusted one ("AA:BB" stands for the old
    // one): asked about as a change. Declined: refused with a message, the old
    // one still trusted, nothing sent.
    ASSERT_TRUE(store.Remember(address, "AA:BB", true));
    answer = false;
    r = Send(base + "/cgi-bin/x.cgi");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, HTTP_STATUS_CERT_REFUSED);
    EXPECT_EQ(r.error, ChangedCertificateText(fingerprint));
    ASSERT_EQ(4u, asked.size());
    EXPECT_EQ(address + " " + fingerprint + " changed", asked.back());
    EXPECT_EQ(4u, SeenRequests().size());
    EXPECT_EQ(CDeviceCertificates::TRUSTED, store.Judge(address, "AA:BB"));
    // Trusted: the new one is used and kept in the old one's place.
    answer = true;
    r = Send(base + "/cgi-bin/x.cgi");
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ("", r.error);
    EXPECT_EQ(5u, asked.size());
    EXPECT_EQ(CDeviceCertificates::TRUSTED, store.Judge(address, fingerprint));
    EXPECT_EQ(CDeviceCertificates::CHANGED, store.Judge(address, "AA:BB"));
    r = Send(base + "/cgi-bin/x.cgi");
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(5u, asked.size());
    EXPECT_EQ(8u, SeenRequests().size());
}

// Trusted certificates are kept per device, declined ones not; a broken file
// or entry counts as no answer.
TEST(DeviceCertificates, AnswersPerDeviceAndBrokenFile)
{
    sectest::TempDir dir;
    const std::string file = dir / "DeviceCertificates.json";
    const CDeviceCertificates store(file);
    EXPECT_EQ(CDeviceCertificates::UNKNOWN, store.Judge("127.0.0.5:443", "AA"));
    ASSERT_TRUE(store.Remember("127.0.0.5:443", "AA", true));
    ASSERT_TRUE(store.Remember("127.0.0.6:443", "BB", false));
    ASSERT_TRUE(store.Remember("127.0.0.9:443", "EE", true));
    ASSERT_TRUE(store.Remember("127.0.0.9:443", "FF", false)); // a decline drops what the device had
    const struct {
        const char* address;
        const char* fingerprint;
        CDeviceCertificates::Verdict verdict;
    } cases[] = {
        {"127.0.0.5:443", "AA", CDeviceCertificates::TRUSTED},
        {"127.0.0.5:443", "BB", CDeviceCertificates::CHANGED},
        {"127.0.0.6:443", "BB", CDeviceCertificates::UNKNOWN},
        {"127.0.0.6:443", "AA", CDeviceCertificates::UNKNOWN},
        {"127.0.0.9:443", "EE", CDeviceCertificates::UNKNOWN},
        {"127.0.0.5:8443", "AA", CDeviceCertificates::UNKNOWN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.verdict, store.Judge(c.address, c.fingerprint)) << c.address << " " << c.fingerprint;
    const std::string kept = sectest::ReadFile(file);
    for (const char* gone : {"127.0.0.6", "BB", "127.0.0.9", "EE", "FF"})
        EXPECT_EQ(std::string::npos, kept.find(gone)) << gone;

    for (const char* broken :
         {"{\"Devices\": [1, 2]}", "{\"Devices\": {\"127.0.0.5:443\": {\"SHA256\": 7}}}", "\x01{",
          "{\"Devices\": {\"127.0.0.5:443\": {\"SHA256\": \"AA\", \"Trusted\": \"yes\"}}}",
          "{\"Devices\": {\"127.0.0.5:443\": {\"SHA256\": \"AA\", \"Trusted\": 1}}}",
          "{\"Devices\": {\"127.0.0.5:443\": {\"SHA256\": \"AA\", \"Trusted\": false}}}",
          "{\"Devices\": {\"127.0.0.5:443\": [\"AA\", true]}}"}) {
        sectest::WriteFile(file, broken);
        EXPECT_EQ(CDeviceCertificates::UNKNOWN, store.Judge("127.0.0.5:443", "AA")) << broken;
    }
    // A broken file is replaced by the next answer.
    ASSERT_TRUE(store.Remember("127.0.0.7:443", "CC", true));
    EXPECT_EQ(CDeviceCertificates::TRUSTED, store.Judge("127.0.0.7:443", "CC"));
}

TEST(DeviceCertificates, SavedAnswerKeepsOldOrNewFile)
{
    sectest::TempDir dir;
    const std::string file = dir / "DeviceCertificates.json";
    const std::string before = "{\"Devices\": {\"127.0.0.5:443\": {\"SHA256\": \"AA\", \"Trusted\": true}}}\n";
    writerfault::ExpectOldOrNew(
        file, before, 200, [&]() { return CDeviceCertificates(file).Remember("127.0.0.8:443", "DD", true); },
        [](const std::string& text) {
            Json::Value root;
            return SF_SOFT_BASE::ParseJsonText(text, root) == SF_SOFT_BASE::JsonFault::None && root["Devices"]["127.0.0.5:443"]["SHA256"] == "AA" &&
                   root["Devices"]["127.0.0.8:443"]["SHA256"] == "DD";
        });
}

// The program's scale of remembered devices, each with the longest address
// and fingerprint an answer may have, is read back whole after the next
// answer; an answer past it, or to a file too large to read, is refused with
// its reason and the file keeps every answer it held.
TEST(DeviceCertificates, AFullStoreRefusesTheAnswerAndKeepsTheOthers)
{
    sectest::TempDir dir;
    const std::string file = dir / "DeviceCertificates.json";
    const CDeviceCertificates store(file);
    const size_t n = CDeviceCertificates::kMaxDevices;
    auto address = [](size_t i) {
        const std::string number = std::to_string(i);
        return std::string(CDeviceCertificates::kMaxAddressBytes - number.size(), 'a') + number;
    };
    const std::string fingerprint(CDeviceCertificates::kMaxFingerprintBytes, 'F');
    Json::Value root(Json::objectValue);
    Json::Value& devices = root["Devices"];
    for (size_t i = 1; i < n; ++i) {
        devices[address(i)]["SHA256"] = fingerprint;
        devices[address(i)]["Trusted"] = true;
    }
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "  ";
    sectest::WriteFile(file, Json::writeString(writer, root) + "\n");
    root = Json::Value();

    // The last one the scale allows: kept, and everything reads back.
    std::string why;
    ASSERT_TRUE(store.Remember(address(n), fingerprint, true, &why)) << why;
    const std::string full = sectest::ReadFile(file);
    EXPECT_LE(full.size(), CDeviceCertificates::kMaxFileBytes);
    for (size_t i : {size_t(1), n / 2, n})
        EXPECT_EQ(CDeviceCertificates::TRUSTED, store.Judge(address(i), fingerprint)) << i;
    // One more: refused, said why, nothing lost.
    EXPECT_FALSE(store.Remember(address(n + 1), fingerprint, true, &why));
    EXPECT_NE(std::string::npos, why.find("100000")) << why;
    EXPECT_EQ(full, sectest::ReadFile(file));
    EXPECT_EQ(CDeviceCertificates::TRUSTED, store.Judge(address(1), fingerprint));
    EXPECT_EQ(CDeviceCertificates::UNKNOWN, store.Judge(address(n + 1), fingerprint));
    // A device already in the full store whose certificate changed: its new
    // certificate, once trusted, takes the old one's place.
    const std::string renewed(CDeviceCertificates::kMaxFingerprintBytes, 'E');
    ASSERT_TRUE(store.Remember(address(n / 2), renewed, true, &why)) << why;
    EXPECT_EQ(CDeviceCertificates::TRUSTED, store.Judge(address(n / 2), renewed));
    EXPECT_EQ(CDeviceCertificates::CHANGED, store.Judge(address(n / 2), fingerprint));
    EXPECT_EQ(CDeviceCertificates::TRUSTED, store.Judge(address(n), fingerprint));
    EXPECT_EQ(full.size(), sectest::ReadFile(file).size());

    // Texts that would not keep an entry within its share of the file.
    const struct {
        std::string address;
        std::string fingerprint;
    } refused[] = {{std::string(CDeviceCertificates::kMaxAddressBytes + 1, '1'), "AA"},
                   {"127.0.0.5:443", std::string(CDeviceCertificates::kMaxFingerprintBytes + 1, 'A')},
                   {"127.0.0.5\"443", "AA"},
                   {std::string("127.0.0.5\0:443", 14), "AA"},
                   {"127.0.0.5:443", "A\\u0001"}};
    for (const auto& r : refused) {
        why.clear();
        EXPECT_FALSE(CDeviceCertificates(dir / "small.json").Remember(r.address, r.fingerprint, true, &why))
            << r.address;
        EXPECT_FALSE(why.empty());
    }

    // A file past the reader's bound is not the writer's; it is left as it is.
    const std::string large = dir / "large.json";
    const std::string kept = "{\"Devices\": {\"127.0.0.5:443\": {\"SHA256\": \"AA\", \"Trusted\": true}}}";
    {
        std::ofstream out(large);
        out << kept << std::string(CDeviceCertificates::kMaxFileBytes, ' ');
    }
    const CDeviceCertificates oversized(large);
    EXPECT_FALSE(oversized.Remember("127.0.0.6:443", "BB", true, &why));
    EXPECT_NE(std::string::npos, why.find("larger")) << why;
    EXPECT_EQ(kept.size() + CDeviceCertificates::kMaxFileBytes, std::filesystem::file_size(large));
    // Nor is one within the byte bound that holds more values than the store
    // writes (a few bytes each would take the parser gigabytes); one at the
    // value bound reads, and an answer that would take it past is refused.
    const std::string entry = "{\"Devices\": {\"127.0.0.5:443\": {\"SHA256\": \"AA\", \"Trusted\": true}}, \"Pad\": [";
    for (const size_t values : {CDeviceCertificates::kMaxValues + 1, CDeviceCertificates::kMaxValues}) {
        SCOPED_TRACE(values);
        const std::string padded = dir / ("values-" + std::to_string(values) + ".json");
        std::string text = entry;
        // The root, "Devices", the entry and its two members, and "Pad" itself.
        for (size_t i = 6; i < values; ++i)
            text += i > 6 ? ",0" : "0";
        sectest::WriteFile(padded, text + "]}");
        const CDeviceCertificates store(padded);
        const bool readable = values == CDeviceCertificates::kMaxValues;
        EXPECT_EQ(readable ? CDeviceCertificates::TRUSTED : CDeviceCertificates::UNKNOWN,
                  store.Judge("127.0.0.5:443", "AA"));
        why.clear();
        EXPECT_FALSE(store.Remember("127.0.0.6:443", "BB", true, &why));
        EXPECT_NE(std::string::npos, why.find("values")) << why;
        EXPECT_EQ(text + "]}", sectest::ReadFile(padded));
    }

    // Nor is one that cannot be opened (here a link to itself; a file without
    // read access is the same for a user other than root).
    const std::string loop = dir / "loop.json";
    std::filesystem::create_symlink("loop.json", loop);
    why.clear();
    EXPECT_FALSE(CDeviceCertificates(loop).Remember("127.0.0.6:443", "BB", true, &why));
    EXPECT_NE(std::string::npos, why.find("loop.json")) << why;
    EXPECT_TRUE(std::filesystem::is_symlink(loop));
}

// The file is kept as it was read and read again once it changes, however it
// changes: written in place at the same size, or given back its old time.
TEST(DeviceCertificates, AChangedFileIsReadAgain)
{
    sectest::TempDir dir;
    const std::string file = dir / "DeviceCertificates.json";
    const CDeviceCertificates store(file);
    auto trusting = [](const char* fingerprint) {
        return std::string("{\"Devices\": {\"127.0.0.5:443\": {\"SHA256\": \"") + fingerprint +
               "\", \"Trusted\": true}}}";
    };
    // A time well past the file system's tick, so that the stamp alone tells.
    timespec old[2];
    clock_gettime(CLOCK_REALTIME, &old[0]);
    old[0].tv_sec -= 60;
    old[1] = old[0];
    auto age = [&file](const timespec* times) { return utimensat(AT_FDCWD, file.c_str(), times, 0) == 0; };
    sectest::WriteFile(file, trusting("AA"));
    ASSERT_TRUE(age(old));
    EXPECT_EQ(CDeviceCertificates::TRUSTED, store.Judge("127.0.0.5:443", "AA"));
    const struct {
        const char* what;
        const char* fingerprint;
        bool aged; // given back the first one's time
    } changes[] = {{"given back its old time", "CC", true}, {"written in place", "BB", false}};
    for (const auto& c : changes) {
        SCOPED_TRACE(c.what);
        sectest::WriteFile(file, trusting(c.fingerprint));
        if (c.aged) {
            ASSERT_TRUE(age(old));
        }
        EXPECT_EQ(CDeviceCertificates::TRUSTED, store.Judge("127.0.0.5:443", c.fingerprint));
        EXPECT_EQ(CDeviceCertificates::CHANGED, store.Judge("127.0.0.5:443", "AA"));
    }
    // Gone: nothing is trusted.
    std::filesystem::remove(file);
    EXPECT_EQ(CDeviceCertificates::UNKNOWN, store.Judge("127.0.0.5:443", "BB"));
    // A store of another file reads its own.
    sectest::WriteFile(dir / "other.json", trusting("EE"));
    EXPECT_EQ(CDeviceCertificates::TRUSTED, CDeviceCertificates(dir / "other.json").Judge("127.0.0.5:443", "EE"));
    EXPECT_EQ(CDeviceCertificates::UNKNOWN, store.Judge("127.0.0.5:443", "EE"));
}

// A file is read again at the next question only while its time lies less
// than the clock's tick behind now: one dated ahead (a clock set back, a file
// from another machine) or long ago is read once.
TEST(DeviceCertificates, OnlyAJustWrittenFileIsReadAtEveryQuestion)
{
    sectest::TempDir dir;
    const struct
    {
        const char* what;
        long long offsetMs; // the file's time from now
        bool readAgain;
    } cases[] = {
        {"an hour ahead", 3600 * 1000, false},
        {"a minute ahead", 60 * 1000, false},
        {"a minute ago", -60 * 1000, false},
        {"just now", -100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = dir / (std::string(c.what) + ".json");
        sectest::WriteFile(file, "{\"Devices\": {\"127.0.0.5:443\": {\"SHA256\": \"AA\", \"Trusted\": true}}}");
        timespec when[2];
        clock_gettime(CLOCK_REALTIME, &when[0]);
        const long long at = when[0].tv_sec * 1000LL + when[0].tv_nsec / 1000000 + c.offsetMs;
        when[0].tv_sec = static_cast<time_t>(at / 1000);
        when[0].tv_nsec = static_cast<long>(at % 1000) * 1000000;
        when[1] = when[0];
        ASSERT_EQ(0, utimensat(AT_FDCWD, file.c_str(), when, 0));
        const CDeviceCertificates store(file);
        const unsigned long long before = CDeviceCertificates::Reads();
        EXPECT_EQ(CDeviceCertificates::TRUSTED, store.Judge("127.0.0.5:443", "AA"));
        EXPECT_EQ(CDeviceCertificates::TRUSTED, store.Judge("127.0.0.5:443", "AA"));
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        // Only a machine that stalled past the tick since the file's time
        // makes the just written one old.
        if (c.readAgain && now.tv_sec * 1000LL + now.tv_nsec / 1000000 - at >= 1900)
            continue;
        EXPECT_EQ(c.readAgain ? 2u : 1u, CDeviceCertificates::Reads() - before);
    }
}

// The CA beside the program signs the virtual devices' web certificate: such a
// device is trusted without a question.
TEST_F(HttpClientTest, TheProgramsCaTrustsTheVirtualDevicesCertificate)
{
    CHttpClientImpl::SetCaFile(QUILLON_ROOT_CERT);
    std::vector<std::string> asked;
    CHttpClientImpl::SetDeviceCertificateFile(*dir_ / "shipped/DeviceCertificates.json");
    CHttpClientImpl::SetCertificateQuestion([&](const std::string& address, const std::string&, CertificateDoubt) {
        asked.push_back(address);
        return false;
    });
    std::string base = StartHttpsWith(Mode::Digest, QUILLON_DEVICE_CA_DIR "/DeviceWeb.key",
                                      QUILLON_DEVICE_CA_DIR "/DeviceWeb.pem");
    Result r = Send(base + "/cgi-bin/x.cgi");
    EXPECT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.response, "digest-body");
    EXPECT_TRUE(asked.empty());
}

// A CA file that is missing, empty, not a certificate or a folder trusts no
// authority: the device's certificate is refused as untrusted (never as a device
// without HTTPS) and the user is asked about it.
TEST_F(HttpClientTest, MissingOrUnreadableCaFileTrustsNoAuthorityAndAsks)
{
    ASSERT_TRUE(certsOk_);
    sectest::WriteFile(*dir_ / "empty.cer", "");
    sectest::WriteFile(*dir_ / "garbage.cer", "-----BEGIN CERTIFICATE-----\nnot base64\n");
    const std::string file = *dir_ / "nocafile/DeviceCertificates.json";
    CHttpClientImpl::SetDeviceCertificateFile(file);
    std::vector<std::string> asked;
    CHttpClientImpl::SetCertificateQuestion([&](const std::string& address, const std::string&, CertificateDoubt) {
        asked.push_back(address);
        return false;
    });
    std::string base = StartHttps(Mode::Echo);
    for (const std::string& ca : {*dir_ / "absent.cer", *dir_ / "empty.cer", *dir_ / "garbage.cer", dir_->path()}) {
        SCOPED_TRACE(ca);
        CHttpClientImpl::SetCaFile(ca);
        asked.clear();
        Result r = Send(base + "/");
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.status, HTTP_STATUS_CERT_REFUSED);
        EXPECT_EQ(r.error, kDeclinedCertificateText);
        EXPECT_EQ(std::vector<std::string>{"127.0.0.1:" + std::to_string(port_)}, asked);
    }
    EXPECT_TRUE(SeenRequests().empty());
    // The right CA beside it still needs no question.
    CHttpClientImpl::SetCaFile(*dir_ / "TestRootA.pem");
    asked.clear();
    EXPECT_TRUE(Send(base + "/").ok);
    EXPECT_TRUE(asked.empty());
}

TEST_F(HttpClientTest, TimeoutIsReported)
{
    // Accepted by the kernel, never answered.
    ServerSocket silent(SocketAddress("127.0.0.1", 0));
    Result r = Send("http://127.0.0.1:" + std::to_string(silent.address().port()) + "/", "", 1);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.error.find("imeout"), std::string::npos) << r.error;
}

TEST_F(HttpClientTest, RefusedConnectionAndBadUrl)
{
    unsigned short port;
    {
        ServerSocket s(SocketAddress("127.0.0.1", 0));
        port = s.address().port();
    }
    Result r = Send("http://127.0.0.1:" + std::to_string(port) + "/");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    r = Send("ftp://127.0.0.1/");
    EXPECT_FALSE(r.ok);
    r = Send("http://[bad");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
}

// A certificate our CA issued for another address (or for a host name, or
// naming its address in the subject alone) proves nothing about this device:
// the user is asked about it with its fingerprint, saying that it was issued
// for another address (not that no trusted authority issued it, as for one of
// another CA), and nothing is sent before the answer. One made out to the
// address needs no question.
TEST_F(HttpClientTest, ACertificateForAnotherAddressIsAskedAbout)
{
    ASSERT_TRUE(certsOk_);
    const std::string file = *dir_ / "names/DeviceCertificates.json";
    std::vector<std::string> asked;
    bool answer = false;
    CHttpClientImpl::SetDeviceCertificateFile(file);
    CHttpClientImpl::SetCertificateQuestion(
        [&](const std::string& address, const std::string& fingerprint, CertificateDoubt doubt) {
            asked.push_back(address + " " + fingerprint + " " + DoubtName(doubt));
            return answer;
        });
    const struct {
        const char* cert;
        const char* doubt; // null: not asked
        const char* declined;
    } cases[] = {{"other", "other address", kOtherAddressCertificateText},
                 {"named", "other address", kOtherAddressCertificateText},
                 {"cnonly", "other address", kOtherAddressCertificateText},
                 {"TestRootB", "untrusted", kDeclinedCertificateText},
                 {"srv", nullptr, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cert);
        if (server_) server_->stop();
        state_.seen.clear();
        const std::string base = StartHttpsWith(Mode::Echo, *dir_ / (std::string(c.cert) + ".key"),
                                                *dir_ / (std::string(c.cert) + ".pem"));
        const std::string address = "127.0.0.1:" + std::to_string(port_);
        const std::string fingerprint = PemFingerprint(*dir_ / (std::string(c.cert) + ".pem"));
        asked.clear();
        answer = false;
        Result r = Send(base + "/cgi-bin/x.cgi");
        if (!c.doubt) {
            EXPECT_TRUE(r.ok) << r.error;
            EXPECT_TRUE(asked.empty());
            continue;
        }
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.status, HTTP_STATUS_CERT_REFUSED);
        EXPECT_EQ(c.declined, r.error);
        EXPECT_EQ(std::vector<std::string>{address + " " + fingerprint + " " + c.doubt}, asked);
        EXPECT_TRUE(SeenRequests().empty());
        // Trusted by the user, it is this device's certificate from then on;
        // the reply carries nothing of the refused attempt.
        answer = true;
        r = Send(base + "/cgi-bin/x.cgi");
        EXPECT_TRUE(r.ok) << r.error;
        EXPECT_EQ("", r.error);
        EXPECT_EQ(2u, asked.size());
        EXPECT_EQ(CDeviceCertificates::TRUSTED, CDeviceCertificates(file).Judge(address, fingerprint));
    }
}

// Peers that break the rules: a body without end or longer than any device
// answer is refused with its own text once the bound is passed (the server is
// not read to its end); a peer that sends a byte now and then, or a TLS peer
// that never answers, ends the call at its time-out, not at some multiple.
TEST_F(HttpClientTest, HostilePeersAreBoundedInSizeAndTime)
{
    using httptest::Hostile;
    using httptest::HostileServer;
    const struct {
        const char* what;
        Hostile kind;
        const char* scheme;
        int timeout;
        const char* error;
        int status;
        double atMostSec; // far below what the peer would take, above the time-out
    } cases[] = {
        {"endless body", Hostile::Endless, "http", 30, HTTP_REPLY_TOO_LONG, 200, 25},
        {"length past the bound", Hostile::LongLength, "http", 30, HTTP_REPLY_TOO_LONG, 200, 25},
        {"headers a byte at a time", Hostile::TrickleHeader, "http", 2, HTTP_REQUEST_TIMED_OUT, 0, 20},
        {"body a byte at a time", Hostile::TrickleBody, "http", 2, HTTP_REQUEST_TIMED_OUT, 200, 20},
        {"silent TLS peer", Hostile::Silent, "https", 4, nullptr, 0, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HostileServer peer(c.kind);
        ASSERT_NE(0, peer.Port());
        const auto start = std::chrono::steady_clock::now();
        Result r = Send(std::string(c.scheme) + "://127.0.0.1:" + std::to_string(peer.Port()) + "/cgi-bin/x.cgi", "",
                        c.timeout);
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(c.status, r.status);
        if (c.error)
            EXPECT_EQ(c.error, r.error);
        else
            EXPECT_NE(std::string::npos, r.error.find("imeout")) << r.error;
        EXPECT_LT(took, c.atMostSec);
        EXPECT_LE(r.response.size(), kMaxHttpReplyBytes);
        if (c.kind == Hostile::Endless) {
            EXPECT_LT(peer.Sent(), 64LL << 20);
        }
        if (c.kind == Hostile::TrickleBody) {
            EXPECT_LT(peer.Sent(), 1000);
        }
    }
}

// A device that resets the connection while a request is still being sent
// fails the call; it does not end the program by SIGPIPE on a thread that does
// not block it (as the program's workers do not), over HTTP or HTTPS.
TEST_F(HttpClientTest, APeerResettingWhileTheRequestIsSentFailsOnlyTheCall)
{
    httptest::HostileServer raw(httptest::Hostile::Reset);
    ASSERT_NE(0, raw.Port());
    const std::string body(8 << 20, 'p');
    for (const std::string& url : {"http://127.0.0.1:" + std::to_string(raw.Port()) + "/cgi-bin/x.cgi",
                                   StartHttps(Mode::Reset) + "/cgi-bin/x.cgi"}) {
        SCOPED_TRACE(url);
        Result r{true, "", "", 0};
        std::thread worker([&] {
            sigset_t pipe;
            sigemptyset(&pipe);
            sigaddset(&pipe, SIGPIPE);
            pthread_sigmask(SIG_UNBLOCK, &pipe, nullptr);
            r = Send(url, body, 10);
        });
        worker.join();
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.empty());
    }
}

// A reply of exactly the bound is a reply; one byte more is not.
TEST_F(HttpClientTest, TheReplyBoundHoldsFromBothSides)
{
    std::string base = StartHttp(Mode::Echo); // answers "echo:" and the body sent
    for (const size_t size : {kMaxHttpReplyBytes, kMaxHttpReplyBytes + 1}) {
        SCOPED_TRACE(size);
        Result r = Send(base + "/cgi-bin/x.cgi", std::string(size - 5, 'b'));
        EXPECT_EQ(size == kMaxHttpReplyBytes, r.ok) << r.error;
        EXPECT_EQ(200, r.status);
        if (r.ok)
            EXPECT_EQ(size, r.response.size());
        else
            EXPECT_EQ(HTTP_REPLY_TOO_LONG, r.error);
    }
}

// A reply the device broke off, or whose chunk framing is not HTTP's, is no
// reply, over HTTP and HTTPS alike, even where what arrived reads as a CGI
// answer; a whole one, framed either way, is taken as it came.
TEST_F(HttpClientTest, AReplyCutShortOrFramedWrongIsNoReply)
{
    ASSERT_TRUE(certsOk_);
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n";
    const std::string chunked = head + "Transfer-Encoding: chunked\r\n\r\n";
    const struct {
        const char* what;
        std::string raw;
        const char* error; // null: taken, its body "Device=IPC-7"
    } cases[] = {
        {"40 of 100 bytes", head + "Content-Length: 100\r\n\r\nDevice=IPC-7" + std::string(28, 'a'),
         HTTP_REPLY_BROKEN_OFF},
        {"a length and no body", head + "Content-Length: 12\r\n\r\n", HTTP_REPLY_BROKEN_OFF},
        {"chunks without the last", chunked + "7\r\nDevice=\r\n5\r\nIPC-7\r\n", HTTP_REPLY_BROKEN_OFF},
        {"a chunk cut inside", chunked + "c\r\nDevice=", HTTP_REPLY_BROKEN_OFF},
        {"the last chunk without its end", chunked + "c\r\nDevice=IPC-7\r\n0\r\n", HTTP_REPLY_BROKEN_OFF},
        {"chunk size zz", chunked + "zz\r\nDevice=IPC-7\r\n0\r\n\r\n", HTTP_REPLY_MALFORMED},
        {"chunk size -1", chunked + "-1\r\nDevice=IPC-7\r\n0\r\n\r\n", HTTP_REPLY_MALFORMED},
        {"chunk size of sixteen f", chunked + "ffffffffffffffff\r\nDevice=IPC-7\r\n0\r\n\r\n", HTTP_REPLY_MALFORMED},
        {"a chunk size after its first", chunked + "7\r\nDevice=\r\nz5\r\nIPC-7\r\n0\r\n\r\n", HTTP_REPLY_MALFORMED},
        {"chunk data longer than its size", chunked + "7\r\nDevice=IPC-7\r\n0\r\n\r\n", HTTP_REPLY_MALFORMED},
        {"no chunk size", chunked + "\r\nDevice=IPC-7\r\n0\r\n\r\n", HTTP_REPLY_MALFORMED},
        {"a chunk past the reply bound", chunked + "100001\r\nDevice=IPC-7", HTTP_REPLY_TOO_LONG},
        // Codings this client does not decode, before chunked or alone, and
        // chunked twice: the framing is not taken for the body.
        {"gzip, chunked", head + "Transfer-Encoding: gzip, chunked\r\n\r\nc\r\nDevice=IPC-7\r\n0\r\n\r\n",
         HTTP_REPLY_MALFORMED},
        {"gzip and chunked on two lines",
         head + "Transfer-Encoding: gzip\r\nTransfer-Encoding: chunked\r\n\r\nc\r\nDevice=IPC-7\r\n0\r\n\r\n",
         HTTP_REPLY_MALFORMED},
        {"chunked, chunked", head + "Transfer-Encoding: chunked, chunked\r\n\r\nc\r\nDevice=IPC-7\r\n0\r\n\r\n",
         HTTP_REPLY_MALFORMED},
        {"gzip up to its close", head + "Transfer-Encoding: gzip\r\nConnection: close\r\n\r\nDevice=IPC-7",
         HTTP_REPLY_MALFORMED},
        // A blank beside a framing header's name: no header of that name, and no reply either.
        {"a blank before the colon of Transfer-Encoding",
         head + "Transfer-Encoding : chunked\r\n\r\nc\r\nDevice=IPC-7\r\n0\r\n\r\n", HTTP_REPLY_MALFORMED},
        {"a tab before the colon of transfer-encoding",
         head + "transfer-encoding\t: chunked\r\nConnection: close\r\n\r\nc\r\nDevice=IPC-7\r\n0\r\n\r\n",
         HTTP_REPLY_MALFORMED},
        {"a blank before the colon of Content-Length",
         head + "Content-Length : 12\r\nConnection: close\r\n\r\nDevice=IPC-7", HTTP_REPLY_MALFORMED},
        {"a blank in another header's name", head + "X Note : 1\r\nContent-Length: 12\r\n\r\nDevice=IPC-7", nullptr},
        {"chunked in capitals among blanks",
         head + "Transfer-Encoding:  Chunked , \r\n\r\nc\r\nDevice=IPC-7\r\n0\r\n\r\n", nullptr},
        {"whole by its length", head + "Content-Length: 12\r\n\r\nDevice=IPC-7", nullptr},
        {"whole in chunks, an extension and a trailer",
         chunked + "7;part=1\r\nDevice=\r\n5 \r\nIPC-7\r\n0\r\nX-Check: 1\r\n\r\n", nullptr},
        {"whole up to its close", head + "Connection: close\r\n\r\nDevice=IPC-7", nullptr},
    };
    for (const bool https : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(https ? "https: " : "http: ") + c.what);
            if (server_) server_->stop();
            state_.raw = c.raw;
            const std::string base = https ? StartHttps(Mode::Raw) : StartHttp(Mode::Raw);
            Result r = Send(base + "/cgi-bin/magicBox.cgi?action=getDeviceType");
            if (!c.error) {
                EXPECT_TRUE(r.ok) << r.error;
                EXPECT_EQ("Device=IPC-7", r.response);
                EXPECT_TRUE(r.error.empty()) << r.error;
                continue;
            }
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(c.error, r.error);
            EXPECT_EQ(c.error, r.response);
        }
    }
}

}  // namespace

TEST(HttpClientDestination, OnlyLoopbackLiteralsAndLocalhostAreTargets)
{
    const struct {
        const char* host;
        bool loopback;
    } cases[] = {{"127.0.0.1", true},  {"127.3.4.5", true},     {"::1", true},         {"localhost", true},
                 {"LocalHost", true},  {"192.168.1.101", false}, {"10.0.0.5", false},   {"172.16.0.1", false},
                 {"0.0.0.0", false},   {"example.org", false},   {"localhost.example", false},
                 {"", false},          {"::ffff:192.168.1.9", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsLoopbackHost(c.host), c.loopback) << c.host;
}

TEST(HttpClientDestination, ARequestBeyondLoopbackIsRefusedBeforeAnyConnection)
{
    // 0.0.0.0 is no loopback address, yet a connection to it would stay on this
    // machine and reach this listener: the refusal must come first.
    ServerSocket listener(SocketAddress("0.0.0.0", 0));
    const std::string port = std::to_string(listener.address().port());
    for (const std::string scheme : {"http", "https"}) {
        Result r = Send(scheme + "://0.0.0.0:" + port + "/cgi-bin/config.cgi?action=get&name=General", "", 1);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.status, 0);
        EXPECT_NE(r.error.find("not on this machine"), std::string::npos) << r.error;
    }
    EXPECT_FALSE(listener.poll(Poco::Timespan(0), Poco::Net::Socket::SELECT_READ)) << "a connection was opened";
}
