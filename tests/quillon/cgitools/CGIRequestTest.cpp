// The URL rule, the reply judgement, the login-error mapping, the result texts
// and the redaction of trace entries, as tables.
#include "cgitools/CGIRequest.h"

#include <gtest/gtest.h>

namespace {

struct UrlCase
{
    bool https;
    const char* command;
    int code;
    const char* plain;
};

TEST(CgiUrlRule, PutsTheCommandOnTheDevicesOwnAddress)
{
    const UrlCase cases[] = {
        {true, "/cgi-bin/a.cgi?action=x", 0, "https://10.0.0.5/cgi-bin/a.cgi?action=x"},
        {false, "/cgi-bin/a.cgi", 0, "http://10.0.0.5/cgi-bin/a.cgi"},
        {true, ":8080/cgi-bin/a.cgi", 0, "https://10.0.0.5:8080/cgi-bin/a.cgi"},
        // A typed scheme, host or account is dropped: the device's address holds.
        {true, "https://evil.example:8443/cgi-bin/a.cgi", 0, "https://10.0.0.5:8443/cgi-bin/a.cgi"},
        {false, "http://evil.example/cgi-bin/a.cgi", 0, "http://10.0.0.5/cgi-bin/a.cgi"},
        {true, "https://user:pw@evil.example/cgi-bin/a.cgi", 0, "https://10.0.0.5/cgi-bin/a.cgi"},
        // Ports out of range, too long, empty or not a number are no port.
        {true, ":0/cgi-bin/a.cgi", 0, "https://10.0.0.5/cgi-bin/a.cgi"},
        {true, ":70000/cgi-bin/a.cgi", 0, "https://10.0.0.5/cgi-bin/a.cgi"},
        {true, ":100001/cgi-bin/a.cgi", 0, "https://10.0.0.5/cgi-bin/a.cgi"},
        {true, ":/cgi-bin/a.cgi", 0, "https://10.0.0.5/cgi-bin/a.cgi"},
        {true, ":12ab/cgi-bin/a.cgi", 0, "https://10.0.0.5/cgi-bin/a.cgi"},
        {true, ":65535/cgi-bin/a.cgi", 0, "https://10.0.0.5:65535/cgi-bin/a.cgi"},
        // Refused: no "/cgi-bin/", or a path that could reach elsewhere or split the request.
        {true, "/cgi/a.cgi", 30, ""},
        {true, "/CGI-BIN/a.cgi", 30, ""},
        {true, "/cgi-bin/a.cgi?u=a@b", 30, ""},
        {true, "/cgi-bin//evil", 30, ""},
        {true, "/cgi-bin/a\\b", 30, ""},
        {true, "/cgi-bin/a.cgi\r\nHost: x", 30, ""},
        {true, "/cgi-bin/a.cgi\n", 30, ""},
    };
    for (const UrlCase& c : cases) {
        std::string plain, encoded;
        EXPECT_EQ(c.code, BuildCgiUrl(c.https, "10.0.0.5", c.command, &plain, &encoded)) << c.command;
        if (c.code == 0) {
            EXPECT_EQ(c.plain, plain) << c.command;
        }
    }
    // The port a request without a reply went to, for its details.
    EXPECT_EQ(443, CgiUrlPort("https://10.0.0.5/cgi-bin/a.cgi?x=1:2"));
    EXPECT_EQ(80, CgiUrlPort("http://10.0.0.5/cgi-bin/a.cgi"));
    EXPECT_EQ(8443, CgiUrlPort("https://10.0.0.5:8443/cgi-bin/a.cgi"));
}

TEST(CgiUrlRule, EncodesTheCommandAndChecksTheAddress)
{
    std::string plain, encoded;
    ASSERT_EQ(0, BuildCgiUrl(true, "192.168.1.9", "/cgi-bin/a.cgi?action=x&n=a b", &plain, &encoded));
    EXPECT_EQ("https://192.168.1.9/cgi%2Dbin/a.cgi%3Faction%3Dx%26n%3Da%20b", encoded);
    EXPECT_EQ(CGI_ERR_DATA_FORMAT, BuildCgiUrl(true, "evil.example", "/cgi-bin/a.cgi", &plain, &encoded));
    EXPECT_EQ(CGI_ERR_DATA_FORMAT, BuildCgiUrl(true, "1.2.3.4@x", "/cgi-bin/a.cgi", &plain, &encoded));
}

TEST(CgiReply, StatusesAndMarkersGiveTheirCodes)
{
    struct Case
    {
        bool ok;
        const char* reply;
        int status;
        int code;
    } cases[] = {
        {true, "OK", 200, 0},         {true, "a=b", 200, 0},          {true, "Body: x", 200, 0},
        {true, "done", 200, 7},       {true, "ok", 200, 7},           {false, "Bad Request", 400, 1},
        {false, "Unauthorized", 401, 2}, {false, "Forbidden", 403, 3}, {false, "Not Found", 404, 4},
        {false, "", 500, 5},          {false, "", 501, 6},            {false, "", 502, 7},
        {false, "", 0, 7},            {false, "", 14160, 32},         {false, "OK", 404, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.code, JudgeCgiReply(c.ok, c.reply, c.status)) << c.reply << " " << c.status;
}

TEST(CgiReply, LoginErrorsAndTheirTexts)
{
    const std::pair<int, int> logins[] = {{-1, 8}, {0, 8}, {1, 9}, {2, 10}, {9, 17}, {10, 18},
                                          {17, 25}, {18, 26}, {-2, 26}, {1000, 26}};
    for (const auto& l : logins)
        EXPECT_EQ(l.second, CgiLoginErrorCode(l.first)) << l.first;
    const std::pair<int, const char16_t*> texts[] = {
        {0, u"Success"},         {2, u"Unauthorized"},        {6, u"Not Implemented"},
        {9, u"Incorrect username or password."},              {17, u"Connection failed."},
        {19, u"Login failed."},  {25, u"Login failed."},       {26, u"Other errors"},
        {30, u"Other errors"},   {31, u"Other errors"},        {32, u"RootCertNotMatch"},
        {33, u"Other errors"},   {-1, u"Other errors"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(std::u16string(t.second), GetCgiResultText(t.first)) << t.first;
}

TEST(CgiRedaction, KeepsWhereAndHidesWhat)
{
    EXPECT_EQ("https://10.0.0.5:8443/cgi-bin/config.cgi?action=***&name=***&Pass=***",
              RedactCgiUrl("https://10.0.0.5:8443/cgi-bin/config.cgi?action=set&name=General&Pass=s3cret"));
    EXPECT_EQ("http://10.0.0.5/cgi-bin/a.cgi", RedactCgiUrl("http://10.0.0.5/cgi-bin/a.cgi"));
    EXPECT_EQ("http://host/x?flag=***", RedactCgiUrl("http://u:pw@host/x?flag"));
    EXPECT_EQ("(no url)", RedactCgiUrl("s3cret"));
    const std::string longReply(200, 'x');
    EXPECT_EQ(51u, RedactCgiReply(longReply).size());
    EXPECT_EQ("a b", RedactCgiReply("a\r\nb").substr(0, 2) + RedactCgiReply("a\r\nb").substr(3));
}

TEST(CgiParameters, AreEncodedWhole)
{
    EXPECT_EQ("a%26b%3Dc%23d%20e", EncodeCgiParameter("a&b=c#d e"));
    EXPECT_EQ("Gate-1_x.y~", EncodeCgiParameter("Gate-1_x.y~"));
}

} // namespace
