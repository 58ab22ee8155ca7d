#include "support/CloudTestSupport.h"

#include "cloudservice/CloudPackage.h"
#include "corvalink/CorvaCloud.h"
#include "corvalink/CorvaControl.h"

#include <cstdio>
#include <cstring>
#include <sstream>

namespace cloudtest {

const char kUser[] = "admin";
const char kPassword[] = "good-pass";

std::string Mac(int i)
{
    char text[32];
    std::snprintf(text, sizeof text, "02:00:00:00:46:%02x", i);
    return text;
}

// Virtual devices on a private network that no socket ever reaches: logins
// and upgrades run inside the device library.
std::string Ip(int i)
{
    return "10.46.0." + std::to_string(i + 1);
}

std::string Fleet(int n, int firstOther, const std::string& faults)
{
    std::ostringstream out;
    out << R"({"devices":[)";
    for (int i = 0; i < n; ++i)
        out << (i ? "," : "") << R"({"mac":")" << Mac(i) << R"(","ip":")" << Ip(i)
            << R"(","port":37777,"deviceType":"IPC","deviceClass":")" << (i >= firstOther ? "OTHERCAM" : "CLOUDCAM")
            << R"(","serialNumber":"SN46)" << i << R"(","version":"V1.0.0",)"
            << R"("accounts":[{"user":"admin","password":"good-pass"}],"maxLoginAttempts":3)"
            << (faults.empty() ? "" : "," + faults) << "}";
    out << "]}";
    return out.str();
}

std::string CheckPackage(int i)
{
    DevLoginParam param{};
    param.dwSize = sizeof param;
    std::snprintf(param.ip, sizeof param.ip, "%s", Ip(i).c_str());
    param.port = 37777;
    std::snprintf(param.userName, sizeof param.userName, "%s", kUser);
    std::snprintf(param.password, sizeof param.password, "%s", kPassword);
    DevLoginOutput login{};
    login.dwSize = sizeof login;
    const int32_t handle = NetLoginHighSecurity(&param, &login);
    if (handle <= 0)
        return std::string();
    NET_IN_CLOUD_UPGRADER_CHECK in{};
    in.dwSize = sizeof in;
    NET_OUT_CLOUD_UPGRADER_CHECK out{};
    out.dwSize = sizeof out;
    const bool checked = NetCloudUpgraderCheck(handle, &in, &out, 5000) == 1;
    NetLogout(handle);
    return checked ? std::string(out.PackageUrl, strnlen(out.PackageUrl, sizeof out.PackageUrl)) : std::string();
}

bool MakeLoopbackCertificate(const std::string& dir, std::string& ca, std::string& cert, std::string& key)
{
    ca = dir + "/CloudCa.pem";
    cert = dir + "/cloud.pem";
    key = dir + "/cloud.key";
    sectest::WriteFile(dir + "/cloud.ext", "subjectAltName=IP:127.0.0.1\n");
    return sectest::RunTool({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1",
                             "-nodes", "-keyout", dir + "/CloudCa.key", "-out", ca, "-subj", "/CN=CloudCa", "-days",
                             "2"}) == 0 &&
           sectest::RunTool({"openssl", "req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                             "-keyout", key, "-out", dir + "/cloud.csr", "-subj", "/CN=127.0.0.1"}) == 0 &&
           sectest::RunTool({"openssl", "x509", "-req", "-in", dir + "/cloud.csr", "-CA", ca, "-CAkey",
                             dir + "/CloudCa.key", "-CAcreateserial", "-out", cert, "-days", "2", "-extfile",
                             dir + "/cloud.ext"}) == 0;
}

CloudService::CloudService(int devices, int firstOther, const std::string& faults)
{
    std::string cert, key;
    m_firmware = std::string(100000, 'f') + "end";
    if (!MakeLoopbackCertificate(m_dir.path(), m_ca, cert, key))
        return;
    m_service.AddRelease("CLOUDCAM", "V2.0.0", "fw-cam.bin",
                         cloudservice::MakeCloudPackage("CLOUDCAM", "V2.0.0", m_firmware));
    std::string error;
    if (!m_service.Start("127.0.0.1", 0, cert, key, &error)) {
        std::fprintf(stderr, "cloud service: %s\n", error.c_str());
        return;
    }
    CorvaSetCloudService(m_service.BaseUrl().c_str(), m_ca.c_str(), 2000);
    m_ready = CorvaLoadFleetText(Fleet(devices, firstOther, faults).c_str()) == 1;
}

CloudService::~CloudService()
{
    CorvaSetCloudService(nullptr, nullptr, 0);
    m_service.Stop();
}

} // namespace cloudtest
