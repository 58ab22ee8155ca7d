// The HTTP and TLS libraries come in with the first use of HTTP, not at the
// start: the device library and the HTTP client each load their network
// module then. This program links neither Poco nor the modules, so what its
// maps show is what the libraries loaded.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "corvalink/CorvaCloud.h"
#include "corvalink/CorvaControl.h"
#include "corvalink/corvalink.h"
#include "support/CgiTestSupport.h"
#include "support/FileTestSupport.h"
#include "httpclient/HttpClient.h"
#include "httpclient/HttpClientImpl.h"
#include "httpclient/HttpModule.h"

namespace {

// File names of the shared objects mapped into this process.
std::set<std::string> LoadedLibraries()
{
    std::set<std::string> names;
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        const std::size_t slash = line.rfind('/');
        if (slash != std::string::npos && line.find(".so", slash) != std::string::npos)
            names.insert(line.substr(slash + 1));
    }
    return names;
}

// Which of the network libraries are loaded, by kind.
struct NetworkLoad {
    bool poco = false;
    bool ssl = false;
    bool libraryModule = false;
    bool clientModule = false;
};

NetworkLoad Network()
{
    NetworkLoad load;
    for (const std::string& name : LoadedLibraries()) {
        load.poco |= name.compare(0, 7, "libPoco") == 0;
        load.ssl |= name.compare(0, 7, "libssl.") == 0;
        load.libraryModule |= name == "libcorvalink_net.so";
        load.clientModule |= name == "libquillon_http.so";
    }
    return load;
}

std::string Get(const std::string& url, int* status = nullptr)
{
    CHttpClient client(cgitest::kUser, cgitest::kPassword);
    std::string reply, error;
    int code = 0;
    const bool ok = client.Request(url, 0, nullptr, &reply, &error, &code, 5);
    if (status) *status = code;
    return ok ? reply : "failed: " + error;
}

}  // namespace

TEST(NetworkModules, LoadedOnTheFirstHttpUseAndWorkingThen)
{
    ASSERT_TRUE(LoadedLibraries().count("libcorvalink.so")) << "the maps are not read";
    // The library's start with a fleet that has no loopback devices, and the
    // calls that have nothing to do before any HTTP was spoken.
    ASSERT_EQ(1, NetInit(nullptr, nullptr));
    ASSERT_EQ(1, CorvaLoadFleetText(R"({"devices":[{"mac":"02:51:4c:00:09:01","ip":"192.168.1.101",)"
                                    R"("deviceType":"IPC","webPort":8080}]})"));
    EXPECT_GT(CorvaGetDeviceCount(), 0);
    char log[16] = {};
    EXPECT_EQ(2u, CorvaGetWebLog(log, sizeof log));
    EXPECT_STREQ("[]", log);
    CorvaClearWebLog();
    EXPECT_EQ(0, CorvaGetCloudDownloadCount());
    EXPECT_EQ(0, NetStopCloudDownload(1));
    EXPECT_EQ(CORVA_ERR_INVALID_HANDLE, NetGetLastError());
    EXPECT_TRUE(IsLoopbackHost("127.0.0.1"));
    EXPECT_EQ("Not Found", GetHttpStatusText(404));
    NetworkLoad load = Network();
    EXPECT_FALSE(load.poco);
    EXPECT_FALSE(load.ssl);
    EXPECT_FALSE(load.libraryModule);
    EXPECT_FALSE(load.clientModule);

    // A fleet with a device on loopback needs the library's web service.
    sectest::TempDir dir;
    cgitest::CgiFleet fleet(dir.path());
    ASSERT_TRUE(fleet.Ready());
    std::string error;
    ASSERT_TRUE(fleet.Load({cgitest::WebDevice{}}, &error)) << error;
    load = Network();
    EXPECT_TRUE(load.poco);
    EXPECT_TRUE(load.libraryModule);
    EXPECT_FALSE(load.clientModule);

    // The client's first request loads its own module, and both sides answer.
    const std::string target = "/cgi-bin/device.cgi?action=info";
    const std::string http = Get("http://" + fleet.Ip(0) + ":" + std::to_string(fleet.HttpPort()) + target);
    EXPECT_NE(std::string::npos, http.find("type=IPC")) << http;
    EXPECT_TRUE(Network().clientModule);
    CHttpClientImpl::SetCaFile(fleet.CaFile());
    const std::string https = Get("https://" + fleet.Ip(0) + ":" + std::to_string(fleet.HttpsPort()) + target);
    CHttpClientImpl::SetCaFile("RootCert.cer");
    EXPECT_EQ(http, https);
    EXPECT_TRUE(Network().ssl);
    NetCleanup();
}

TEST(NetworkModules, AModuleThatIsNotThereIsAnErrorNamingIt)
{
    std::string why;
    EXPECT_EQ(nullptr, OpenModuleBesideProgram("libquillon_absent.so", &why));
    EXPECT_NE(std::string::npos, why.find("libquillon_absent.so")) << why;
}
