#pragma once
// Virtual devices on loopback addresses that serve the CGI vocabulary over
// HTTP and HTTPS, each with a certificate from a CA made for the test, and the
// web faults a test gives them.
#include <json/json.h>

#include <string>
#include <vector>

namespace cgitest {

extern const char kUser[];
extern const char kPassword[];

struct WebDevice
{
    std::string deviceType = "IPC";
    bool otherCa = false;  // certificate from a CA the program does not trust
    bool noHttps = false;  // no certificate: plain HTTP only
    int status = 0;        // fixed status after the login
    int delayMs = 0;
    bool silent = false;
    bool offline = false;
    std::string refuseLogin;
};

// Addresses 127.a.b.10, 127.a.b.11, ... with a and b chosen per process, so
// that test programs running side by side do not meet.
class CgiFleet
{
public:
    explicit CgiFleet(const std::string& folder);
    // False when the certificates could not be made.
    bool Ready() const { return m_ready; }
    std::string Ip(int i) const;
    std::string Mac(int i) const;
    int HttpPort() const { return m_httpPort; }
    int HttpsPort() const { return m_httpsPort; }
    // The CA the client trusts.
    const std::string& CaFile() const { return m_caFile; }
    // Loads the devices as the library's fleet; false (with the reason) when refused.
    bool Load(const std::vector<WebDevice>& devices, std::string* error = nullptr);
    Json::Value FleetJson(const std::vector<WebDevice>& devices);

private:
    bool MakeCertificates(int count);
    std::string m_folder;
    std::string m_prefix;
    std::string m_caFile;
    int m_httpPort = 0, m_httpsPort = 0;
    int m_certs = 0;
    bool m_ready = false;
};

// The library's web request log.
Json::Value WebLog();
// A configuration of a device as its state shows it.
Json::Value DeviceConfig(const std::string& mac, const std::string& name);
// Logins that worked and every logout call (a second logout of a handle counts too).
struct LoginCount
{
    int logins = 0;
    int logouts = 0;
};
LoginCount CountLogins();

} // namespace cgitest
