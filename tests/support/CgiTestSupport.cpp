#include "support/CgiTestSupport.h"

#include "corvalink/CorvaControl.h"
#include "support/FileTestSupport.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <set>

namespace cgitest {

const char kUser[] = "admin";
const char kPassword[] = "Admin123456";

namespace {

const int kMaxDevices = 40;

bool MakeCa(const std::string& dir, const std::string& name)
{
    return sectest::RunTool({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                             "-nodes", "-keyout", dir + "/" + name + ".key", "-out", dir + "/" + name + ".pem",
                             "-subj", "/CN=" + name, "-days", "2"}) == 0;
}

// Every device certificate shares one key; each names its own address.
bool SignDevice(const std::string& dir, const std::string& ca, const std::string& ip, const std::string& out)
{
    const std::string ext = dir + "/" + out + ".ext";
    sectest::WriteFile(ext, "subjectAltName=IP:" + ip + "\n");
    return sectest::RunTool({"openssl", "x509", "-req", "-in", dir + "/device.csr", "-subj", "/CN=" + ip, "-CA",
                             dir + "/" + ca + ".pem", "-CAkey", dir + "/" + ca + ".key", "-CAcreateserial", "-out",
                             dir + "/" + out + ".pem", "-days", "2", "-extfile", ext}) == 0;
}

} // namespace

CgiFleet::CgiFleet(const std::string& folder) : m_folder(folder)
{
    std::mt19937 random(static_cast<unsigned>(getpid()) ^
                        static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    m_prefix = "127." + std::to_string(2 + random() % 250) + "." + std::to_string(random() % 250) + ".";
    m_httpPort = 18080;
    m_httpsPort = 18443;
    m_caFile = folder + "/TrustedCa.pem";
    m_ready = MakeCa(folder, "TrustedCa") && MakeCa(folder, "OtherCa") &&
              sectest::RunTool({"openssl", "req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                                "-keyout", folder + "/device.key", "-out", folder + "/device.csr", "-subj",
                                "/CN=device"}) == 0;
}

std::string CgiFleet::Ip(int i) const { return m_prefix + std::to_string(10 + i); }

std::string CgiFleet::Mac(int i) const
{
    char text[32];
    std::snprintf(text, sizeof text, "02:43:47:00:00:%02x", i);
    return text;
}

bool CgiFleet::MakeCertificates(int count)
{
    for (; m_certs < count && m_ready; ++m_certs)
        m_ready = SignDevice(m_folder, "TrustedCa", Ip(m_certs), "dev" + std::to_string(m_certs));
    return m_ready;
}

Json::Value CgiFleet::FleetJson(const std::vector<WebDevice>& devices)
{
    MakeCertificates(static_cast<int>(devices.size()));
    Json::Value fleet(Json::objectValue);
    Json::Value& list = fleet["devices"];
    list = Json::Value(Json::arrayValue);
    for (size_t i = 0; i < devices.size() && i < kMaxDevices; ++i) {
        const WebDevice& d = devices[i];
        const int n = static_cast<int>(i);
        Json::Value dev(Json::objectValue);
        dev["mac"] = Mac(n);
        dev["ip"] = Ip(n);
        dev["deviceType"] = d.deviceType;
        dev["model"] = d.deviceType + "-W" + std::to_string(n);
        dev["serialNumber"] = "CGI" + std::to_string(1000 + n);
        dev["version"] = "V2.800.0000000.1";
        dev["webPort"] = m_httpPort;
        dev["httpsPort"] = m_httpsPort;
        std::string cert = m_folder + "/dev" + std::to_string(n) + ".pem";
        if (d.otherCa) {
            cert = m_folder + "/other" + std::to_string(n) + ".pem";
            m_ready = m_ready && SignDevice(m_folder, "OtherCa", Ip(n), "other" + std::to_string(n));
        }
        if (!d.noHttps) {
            dev["tls"]["cert"] = cert;
            dev["tls"]["key"] = m_folder + "/device.key";
        }
        Json::Value account(Json::objectValue);
        account["user"] = kUser;
        account["password"] = kPassword;
        dev["accounts"].append(account);
        dev["configs"]["General"]["Name"] = "Gate" + std::to_string(n);
        dev["configs"]["General"]["Volume"] = 3;
        dev["configs"]["General"]["Chime"] = true;
        Json::Value& faults = dev["faults"];
        faults = Json::Value(Json::objectValue);
        if (d.status)
            faults["cgiStatus"] = d.status;
        if (d.delayMs)
            faults["cgiDelayMs"] = d.delayMs;
        if (d.silent)
            faults["cgiSilent"] = true;
        if (d.offline)
            faults["offline"] = true;
        if (!d.refuseLogin.empty())
            faults["refuseLogin"] = d.refuseLogin;
        list.append(dev);
    }
    return fleet;
}

bool CgiFleet::Load(const std::vector<WebDevice>& devices, std::string* error)
{
    Json::StreamWriterBuilder builder;
    const std::string text = Json::writeString(builder, FleetJson(devices));
    if (!m_ready) {
        if (error)
            *error = "certificates not made";
        return false;
    }
    if (CorvaLoadFleetText(text.c_str()))
        return true;
    if (error) {
        char buffer[512] = {0};
        CorvaGetFleetError(buffer, sizeof buffer);
        *error = buffer;
    }
    return false;
}

namespace {
Json::Value Parse(const std::string& text)
{
    Json::Value value;
    Json::CharReaderBuilder builder;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    reader->parse(text.data(), text.data() + text.size(), &value, &errors);
    return value;
}
} // namespace

Json::Value WebLog()
{
    const uint32_t size = CorvaGetWebLog(nullptr, 0);
    std::string text(size + 1, '\0');
    CorvaGetWebLog(&text[0], size + 1);
    text.resize(size);
    return Parse(text);
}

Json::Value DeviceConfig(const std::string& mac, const std::string& name)
{
    const uint32_t size = CorvaGetDeviceState(mac.c_str(), nullptr, 0);
    std::string text(size + 1, '\0');
    CorvaGetDeviceState(mac.c_str(), &text[0], size + 1);
    text.resize(size);
    return Parse(text)["configs"][name];
}

LoginCount CountLogins()
{
    LoginCount count;
    const int n = CorvaGetCallLogCount();
    for (int i = 0; i < n; ++i) {
        CorvaCallLogEntry e;
        if (!CorvaGetCallLogEntry(i, &e))
            continue;
        const std::string entry = e.entry;
        if (entry == "NetLoginHighSecurity" && e.result != 0)
            ++count.logins;
        else if (entry == "NetLogout")
            ++count.logouts;
    }
    return count;
}

} // namespace cgitest
