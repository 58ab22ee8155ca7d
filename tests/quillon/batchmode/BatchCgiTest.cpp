// A row's CGI command against HTTP servers the test starts on loopback: one
// that asks for Digest and one that asks for Basic, which is never answered.
#include "batchmode/BatchModeLogic.h"
#include "support/FileTestSupport.h"
#include "support/HttpTestSupport.h"

#include <gtest/gtest.h>

#include <Poco/URI.h>

#include <cstring>

namespace {

using httptest::Mode;

// The rows' port is the device's login port, which the CGI request never uses.
const int kLoginPort = 37777;

// Plain HTTP goes to the test's server in place of port 80 while this lives.
struct HttpPortOf
{
    explicit HttpPortOf(httptest::LoopbackServer& server) { CBatchModeLogic::SetCgiHttpPort(server.Port()); }
    ~HttpPortOf() { CBatchModeLogic::SetCgiHttpPort(0); }
};

DEVICE_CFG_CGICMD_TEMPLATE CgiRow(const std::string& ip, int port, const std::string& command,
                                  const std::string& user = httptest::kUser,
                                  const std::string& password = httptest::kPass)
{
    DEVICE_CFG_CGICMD_TEMPLATE row{};
    row.nPort = port;
    std::strncpy(row.szIP, ip.c_str(), sizeof(row.szIP) - 1);
    std::strncpy(row.szUserName, user.c_str(), sizeof(row.szUserName) - 1);
    std::strncpy(row.szPassword, password.c_str(), sizeof(row.szPassword) - 1);
    std::strncpy(row.szCgiCommand, command.c_str(), sizeof(row.szCgiCommand) - 1);
    return row;
}

TEST(BatchCgiTest, DigestRepliesAndTheirMarks)
{
    httptest::LoopbackServer server(Mode::Digest);
    HttpPortOf http(server);
    const struct {
        const char* reply;
        int32_t code;
    } cases[] = {{"OK", 0}, {"table.General.MachineName=cam", 0}, {"Body: done", 0}, {"Error", -3}};
    for (const auto& c : cases) {
        server.state.digestBody = c.reply;
        auto row = CgiRow("127.0.0.1", kLoginPort, "/cgi-bin/magicBox.cgi?action=getSystemInfo");
        EXPECT_EQ(CBatchModeLogic::SendCgiCommand(&row), c.code) << c.reply;
    }
    auto seen = server.state.Requests();
    ASSERT_EQ(seen.size(), 8u);
    EXPECT_TRUE(seen[0].authorization.empty());
    EXPECT_EQ(seen[1].authorization.compare(0, 7, "Digest "), 0);
    EXPECT_EQ(seen[1].authorization.find(httptest::kPass), std::string::npos);
    EXPECT_EQ(seen[1].uri, "/cgi-bin/magicBox.cgi?action=getSystemInfo");
    EXPECT_EQ(seen[1].method, "GET");
}

TEST(BatchCgiTest, BasicIsNeverAnsweredOverHttp)
{
    httptest::LoopbackServer server(Mode::Basic);
    HttpPortOf http(server);
    sectest::TraceCapture trace;
    auto row = CgiRow("127.0.0.1", kLoginPort, "/cgi-bin/x.cgi?action=reboot");
    EXPECT_EQ(CBatchModeLogic::SendCgiCommand(&row), -3);
    auto seen = server.state.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].authorization.empty());
    const std::string log = trace.Text();
    EXPECT_NE(log.find("GetErrInfo::CGI_Commands response: Unauthorized , errinfo: the device asks for the password unprotected over "
                       "http; use https"), std::string::npos)
        << log;
    EXPECT_EQ(log.find(httptest::kPass), std::string::npos);
}

TEST(BatchCgiTest, TheRequestGoesOnlyToTheRowsAddressAndHttpsOwnPort)
{
    httptest::LoopbackServer server(Mode::Digest);
    server.state.digestBody = "OK";
    // Without the test's port the request goes to port 80, never to the row's.
    auto atRowsPort = CgiRow("127.0.0.1", server.Port(), "/cgi-bin/x.cgi");
    CBatchModeLogic::SendCgiCommand(&atRowsPort);
    EXPECT_TRUE(server.state.Requests().empty());

    HttpPortOf http(server);
    const auto port = kLoginPort;
    struct Case {
        const char* name;
        DEVICE_CFG_CGICMD_TEMPLATE row;
        int32_t code;
    };
    const Case refused[] = {
        {"empty command", CgiRow("127.0.0.1", port, ""), -1},
        {"empty address", CgiRow("", port, "/a"), -1},
        {"empty user", CgiRow("127.0.0.1", port, "/a", ""), -1},
        {"empty password", CgiRow("127.0.0.1", port, "/a", httptest::kUser, ""), -1},
        {"host name", CgiRow("localhost", port, "/a"), -1},
        {"address with a port", CgiRow("127.0.0.1:" + std::to_string(port), port, "/a"), -1},
        {"address with a host", CgiRow("127.0.0.1@example.org", port, "/a"), -1},
        {"IPv6", CgiRow("::1", port, "/a"), -1},
    };
    for (const Case& c : refused)
        EXPECT_EQ(CBatchModeLogic::SendCgiCommand(&c.row), c.code) << c.name;
    EXPECT_EQ(CBatchModeLogic::SendCgiCommand(nullptr), -1);
    EXPECT_TRUE(server.state.Requests().empty());

    // A command that reads like another host stays a path on this device;
    // its local code page text reaches it as UTF-8.
    auto row = CgiRow("127.0.0.1", port, "@example.org/cgi-bin/x.cgi");
    EXPECT_EQ(CBatchModeLogic::SendCgiCommand(&row), 0);
    row = CgiRow("127.0.0.1", port, "/cgi-bin/x.cgi?name=\xB4\xF3\xC3\xC5-1");
    EXPECT_EQ(CBatchModeLogic::SendCgiCommand(&row), 0);
    // A port no device has does not matter either.
    row = CgiRow("127.0.0.1", 70000, "/cgi-bin/y.cgi");
    EXPECT_EQ(CBatchModeLogic::SendCgiCommand(&row), 0);
    // One byte that becomes three: the whole command still goes.
    row = CgiRow("127.0.0.1", port, "/cgi-bin/z.cgi?p=" + std::string(12, '\x80'));
    EXPECT_EQ(CBatchModeLogic::SendCgiCommand(&row), 0);
    auto seen = server.state.Requests();
    ASSERT_EQ(seen.size(), 8u);
    EXPECT_EQ(seen[1].uri, "/@example.org/cgi-bin/x.cgi");
    std::string decoded;
    Poco::URI::decode(seen[3].uri, decoded);
    EXPECT_EQ(decoded, "/cgi-bin/x.cgi?name=\xE5\xA4\xA7\xE9\x97\xA8-1");
    std::string euros;
    for (int i = 0; i < 12; ++i)
        euros += "\xE2\x82\xAC";
    decoded.clear();
    Poco::URI::decode(seen[7].uri, decoded);
    EXPECT_EQ(decoded, "/cgi-bin/z.cgi?p=" + euros);
}

} // namespace
