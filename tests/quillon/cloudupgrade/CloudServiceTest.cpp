// The cloud service stand-in and the device library's cloud entries: checks,
// downloads over HTTPS checked against the test's CA, and the virtual devices'
// check of a package's model and checksum.
#include "cloudservice/CloudPackage.h"
#include "corvalink/CorvaCloud.h"
#include "corvalink/CorvaControl.h"
#include "corvalink/CorvaUpgrade.h"
#include "support/CloudTestSupport.h"
#include "support/FileTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using cloudtest::CloudService;

int32_t Login(int i)
{
    DevLoginParam param{};
    param.dwSize = sizeof param;
    std::snprintf(param.ip, sizeof param.ip, "%s", cloudtest::Ip(i).c_str());
    param.port = 37777;
    std::snprintf(param.userName, sizeof param.userName, "%s", cloudtest::kUser);
    std::snprintf(param.password, sizeof param.password, "%s", cloudtest::kPassword);
    DevLoginOutput out{};
    out.dwSize = sizeof out;
    return NetLoginHighSecurity(&param, &out);
}

struct Transfer {
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<std::pair<int, unsigned>> reports;
    bool ended = false;
    static void Callback(int32_t, int32_t state, int64_t, uint32_t progress, void* user)
    {
        auto* t = static_cast<Transfer*>(user);
        std::lock_guard<std::mutex> lock(t->mutex);
        t->reports.emplace_back(state, progress);
        if (state != CORVA_CLOUD_DOWNLOAD_DOWNLOADING)
            t->ended = true;
        t->cv.notify_all();
    }
    int WaitEnd()
    {
        std::unique_lock<std::mutex> lock(mutex);
        cv.wait_for(lock, std::chrono::seconds(15), [&] { return ended; });
        return ended ? reports.back().first : -1;
    }
};

int32_t StartDownload(const std::string& url, const std::string& path, Transfer& t)
{
    NET_IN_START_CLOUD_DOWNLOAD in{};
    in.dwSize = sizeof in;
    std::snprintf(in.szUrl, sizeof in.szUrl, "%s", url.c_str());
    std::snprintf(in.szSavePath, sizeof in.szSavePath, "%s", path.c_str());
    in.cbDownload = &Transfer::Callback;
    in.userData = &t;
    NET_OUT_START_CLOUD_DOWNLOAD out{};
    out.dwSize = sizeof out;
    return NetStartCloudDownload(&in, &out);
}

std::string Package(const CloudService& s)
{
    return cloudservice::MakeCloudPackage("CLOUDCAM", "V2.0.0", s.Firmware());
}

TEST(CloudService, ChecksAnswerFromTheCatalogueOverTrustedHttps)
{
    CloudService cloud(2, 1);
    ASSERT_TRUE(cloud.Ready());
    struct Case {
        int device;
        int has;
        const char* version;
    } cases[] = {{0, 1, "V2.0.0"}, {1, 0, ""}};
    for (const Case& c : cases) {
        const int32_t login = Login(c.device);
        ASSERT_GT(login, 0);
        NET_IN_CLOUD_UPGRADER_CHECK in{};
        in.dwSize = sizeof in;
        NET_OUT_CLOUD_UPGRADER_CHECK out{};
        out.dwSize = sizeof out;
        ASSERT_EQ(NetCloudUpgraderCheck(login, &in, &out, 5000), 1) << c.device;
        EXPECT_EQ(out.HasNewVersion, c.has);
        EXPECT_STREQ(out.NewVersion, c.version);
        if (c.has) {
            EXPECT_EQ(std::string(out.PackageUrl), cloud.PackageUrl());
        }
        NetLogout(login);
    }
    // A service whose certificate the configured CA did not sign is refused.
    sectest::TempDir other;
    std::string ca, cert, key;
    ASSERT_TRUE(cloudtest::MakeLoopbackCertificate(other.path(), ca, cert, key));
    CorvaSetCloudService(cloud.Service().BaseUrl().c_str(), ca.c_str(), 2000);
    const int32_t login = Login(0);
    NET_IN_CLOUD_UPGRADER_CHECK in{};
    in.dwSize = sizeof in;
    NET_OUT_CLOUD_UPGRADER_CHECK out{};
    out.dwSize = sizeof out;
    EXPECT_EQ(NetCloudUpgraderCheck(login, &in, &out, 5000), 0);
    EXPECT_EQ(NetGetLastError(), CORVA_ERR_CONNECT_FAILED);
    NetLogout(login);
    // Only loopback services are taken.
    EXPECT_EQ(CorvaSetCloudService("https://192.0.2.1:443", ca.c_str(), 0), 0);
}

// A check answered a byte now and then ends within its wait as a whole (each
// byte comes well within the wait of one read), as a time-out.
TEST(CloudService, ATricklingCheckEndsWithinItsWait)
{
    CloudService cloud(1, 1);
    ASSERT_TRUE(cloud.Ready());
    cloudservice::Fault trickle;
    trickle.trickleMs = 200;
    cloud.Service().SetFault("check", trickle);
    const int32_t login = Login(0);
    ASSERT_GT(login, 0);
    NET_IN_CLOUD_UPGRADER_CHECK in{};
    in.dwSize = sizeof in;
    NET_OUT_CLOUD_UPGRADER_CHECK out{};
    out.dwSize = sizeof out;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(NetCloudUpgraderCheck(login, &in, &out, 2000), 0);
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(NetGetLastError(), CORVA_ERR_TIMEOUT);
    // The answer takes far longer (a byte every 200 ms).
    EXPECT_LT(took, 12.0);
    NetLogout(login);
}

TEST(CloudService, DownloadWritesThePartFileAndContinuesItWithARange)
{
    CloudService cloud(1);
    ASSERT_TRUE(cloud.Ready());
    const std::string path = cloud.Dir() / "fw-cam.bin";
    const std::string whole = Package(cloud);
    // What an earlier, cut transfer left, of a package the check vouches for.
    ASSERT_EQ(cloudtest::CheckPackage(0), cloud.PackageUrl());
    sectest::WriteFile(path + ".part", whole.substr(0, 40000));
    Transfer t;
    const int32_t handle = StartDownload(cloud.PackageUrl(), path, t);
    ASSERT_GT(handle, 0);
    EXPECT_EQ(t.WaitEnd(), CORVA_CLOUD_DOWNLOAD_FINISHED);
    EXPECT_EQ(NetStopCloudDownload(handle), 1);
    EXPECT_EQ(sectest::ReadFile(path), whole);
    EXPECT_TRUE(sectest::ReadFile(path + ".part").empty());
    const auto requests = cloud.Service().Requests();
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().range, "bytes=40000-");
}

// A leftover ".part" that is not the start of the package: longer than it, as
// long, or of other bytes, or one that nothing can vouch for (no check ran, or
// the check gave no checksum), or one whose range the service answers from
// another place. The download drops it and fetches the package whole; what
// the check said of the package (its size and checksum) decides.
TEST(CloudService, ALeftoverPartThatIsNotThePackageIsDroppedAndFetchedAgain)
{
    CloudService cloud(1);
    ASSERT_TRUE(cloud.Ready());
    const std::string whole = Package(cloud);
    cloudservice::Fault none, noChecksum, elsewhere;
    noChecksum.noChecksum = true;
    elsewhere.rangeFrom = 20000;
    const struct {
        const char* what;
        bool checked; // the service's check ran first (the first cases run before any)
        cloudservice::Fault fault;
        std::string part;
        const char* first; // the range of the first request and of the last
        const char* last;
    } cases[] = {
        {"10 bytes longer", false, none, whole + "0123456789", "", ""},
        {"40 KB of other bytes", false, none, std::string(40000, 'w'), "", ""},
        {"a true start", false, none, whole.substr(0, 30000), "", ""},
        {"40 KB of other bytes, checked without a checksum", true, noChecksum, std::string(40000, 'v'), "", ""},
        {"10 bytes longer, checked", true, none, whole + "0123456789", "", ""},
        {"40 KB of other bytes, checked", true, none, std::string(40000, 'x'), "bytes=40000-", ""},
        {"as long, other bytes, checked", true, none, std::string(whole.size(), 'y'), "", ""},
        {"a true start, checked", true, none, whole.substr(0, 30000), "bytes=30000-", "bytes=30000-"},
        {"a true start answered from another place", true, elsewhere, whole.substr(0, 30000), "bytes=30000-", ""},
    };
    for (const auto& c : cases) {
        cloud.Service().ClearFaults();
        cloud.Service().SetFault("fw-cam.bin", c.fault);
        if (c.checked) {
            ASSERT_EQ(cloudtest::CheckPackage(0), cloud.PackageUrl()) << c.what;
        }
        const std::string path = cloud.Dir() / (std::string("fw-") + std::to_string(&c - cases));
        sectest::WriteFile(path + ".part", c.part);
        const size_t before = cloud.Service().Requests().size();
        Transfer t;
        const int32_t handle = StartDownload(cloud.PackageUrl(), path, t);
        ASSERT_GT(handle, 0) << c.what;
        EXPECT_EQ(t.WaitEnd(), CORVA_CLOUD_DOWNLOAD_FINISHED) << c.what;
        NetStopCloudDownload(handle);
        EXPECT_TRUE(sectest::ReadFile(path) == whole) << c.what;
        EXPECT_FALSE(std::ifstream(path + ".part").good()) << c.what;
        const auto requests = cloud.Service().Requests();
        ASSERT_GT(requests.size(), before) << c.what;
        EXPECT_EQ(requests[before].range, c.first) << c.what;
        EXPECT_EQ(requests.back().range, c.last) << c.what;
    }
}

// What lies at the part's name and is no regular file of this user with one
// name (a link to a file elsewhere, a second name of one, a pipe, another
// user's file): the download fails and writes nothing into it, with and
// without a check that would have it continue the part.
TEST(CloudService, APartThatIsNoFileOfThisUsersOwnIsNotWrittenThrough)
{
    CloudService cloud(1);
    ASSERT_TRUE(cloud.Ready());
    const std::string elsewhere = cloud.Dir() / "elsewhere.txt";
    const std::string kept = "the user's own text, not to be overwritten";
    for (const bool checked : {false, true}) {
        for (const sectest::ForeignName& name : sectest::ForeignNames()) {
            SCOPED_TRACE(std::string(name.what) + (checked ? ", checked" : ""));
            if (name.needsRoot && ::geteuid() != 0)
                continue;
            sectest::WriteFile(elsewhere, kept);
            if (checked) {
                ASSERT_EQ(cloudtest::CheckPackage(0), cloud.PackageUrl());
            }
            const std::string path = cloud.Dir() / (std::string(name.what) + (checked ? "-checked" : ""));
            ASSERT_TRUE(name.make(path + ".part", elsewhere));
            struct stat before
            {};
            ASSERT_EQ(0, ::lstat((path + ".part").c_str(), &before));
            Transfer t;
            const int32_t handle = StartDownload(cloud.PackageUrl(), path, t);
            ASSERT_GT(handle, 0);
            EXPECT_EQ(t.WaitEnd(), CORVA_CLOUD_DOWNLOAD_FAILED);
            NetStopCloudDownload(handle);
            EXPECT_EQ(kept, sectest::ReadFile(elsewhere));
            EXPECT_FALSE(std::ifstream(path).good());
            struct stat after
            {};
            ASSERT_EQ(0, ::lstat((path + ".part").c_str(), &after));
            EXPECT_EQ(before.st_mode, after.st_mode);
            EXPECT_EQ(before.st_size, after.st_size);
        }
    }
}

// The service hands out bytes other than the package its check named: the
// download fails and leaves no file that could pass for the package.
TEST(CloudService, ADownloadThatDoesNotMatchTheCatalogueFails)
{
    CloudService cloud(1);
    ASSERT_TRUE(cloud.Ready());
    const int32_t login = Login(0);
    ASSERT_GT(login, 0);
    NET_IN_CLOUD_UPGRADER_CHECK in{};
    in.dwSize = sizeof in;
    NET_OUT_CLOUD_UPGRADER_CHECK out{};
    out.dwSize = sizeof out;
    ASSERT_EQ(NetCloudUpgraderCheck(login, &in, &out, 5000), 1);
    NetLogout(login);
    const std::string whole = Package(cloud);
    for (const std::string& served : {std::string(whole.size(), 'z'), whole + "!"}) {
        cloud.Service().AddRelease("CLOUDCAM", "V2.0.0", "fw-cam.bin", served);
        const std::string path = cloud.Dir() / ("changed-" + std::to_string(served.size()));
        Transfer t;
        const int32_t handle = StartDownload(cloud.PackageUrl(), path, t);
        ASSERT_GT(handle, 0);
        EXPECT_EQ(t.WaitEnd(), CORVA_CLOUD_DOWNLOAD_FAILED) << served.size();
        NetStopCloudDownload(handle);
        EXPECT_FALSE(std::ifstream(path).good()) << served.size();
        EXPECT_FALSE(std::ifstream(path + ".part").good()) << served.size();
    }
}

TEST(CloudService, FailedTransfersReportFailureAndLeaveNoPackage)
{
    CloudService cloud(1);
    ASSERT_TRUE(cloud.Ready());
    struct Case {
        const char* what;
        cloudservice::Fault fault;
    };
    cloudservice::Fault notFound, error, cut;
    notFound.status = 404;
    error.status = 500;
    cut.cutAfter = 30000;
    for (const Case& c : {Case{"404", notFound}, Case{"500", error}, Case{"cut", cut}}) {
        cloud.Service().SetFault("fw-cam.bin", c.fault);
        const std::string path = cloud.Dir() / (std::string("p-") + c.what);
        Transfer t;
        const int32_t handle = StartDownload(cloud.PackageUrl(), path, t);
        ASSERT_GT(handle, 0) << c.what;
        EXPECT_EQ(t.WaitEnd(), CORVA_CLOUD_DOWNLOAD_FAILED) << c.what;
        NetStopCloudDownload(handle);
        EXPECT_TRUE(sectest::ReadFile(path).empty()) << c.what;
    }
    // An address on another service is never fetched.
    Transfer t;
    EXPECT_EQ(StartDownload("https://127.0.0.2:1/packages/fw-cam.bin", cloud.Dir() / "x", t), 0);
    EXPECT_EQ(NetGetLastError(), CORVA_ERR_ILLEGAL_PARAM);
}

TEST(CloudService, StopEndsAStalledTransferWithoutLaterCallbacks)
{
    CloudService cloud(1);
    ASSERT_TRUE(cloud.Ready());
    cloudservice::Fault stall;
    stall.stall = true;
    cloud.Service().SetFault("fw-cam.bin", stall);
    Transfer t;
    const int32_t handle = StartDownload(cloud.PackageUrl(), cloud.Dir() / "s.bin", t);
    ASSERT_GT(handle, 0);
    EXPECT_EQ(NetStopCloudDownload(handle), 1);
    size_t seen;
    {
        std::lock_guard<std::mutex> lock(t.mutex);
        seen = t.reports.size();
    }
    cloud.Service().ClearFaults();
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::lock_guard<std::mutex> lock(t.mutex);
    EXPECT_EQ(t.reports.size(), seen);
    EXPECT_EQ(NetStopCloudDownload(handle), 0);
}

TEST(CloudService, VirtualDeviceTakesOnlyAPackageForItsModelWithItsChecksum)
{
    CloudService cloud(2, 1);
    ASSERT_TRUE(cloud.Ready());
    const std::string good = cloud.Dir() / "good.bin", tampered = cloud.Dir() / "tampered.bin";
    std::string package = Package(cloud);
    sectest::WriteFile(good, package);
    package[package.size() - 1] = 'X';
    sectest::WriteFile(tampered, package);
    struct Case {
        int device;
        std::string file;
        bool taken;
    } cases[] = {{0, good, true}, {0, tampered, false}, {1, good, false}};
    CorvaSetUpgradeManual(1);
    for (const Case& c : cases) {
        const int32_t login = Login(c.device);
        ASSERT_GT(login, 0);
        const int32_t h = NetStartUpgradeEx(login, 1, c.file.c_str(), [](int32_t, int32_t, int64_t, int64_t, void*) {},
                                            nullptr);
        EXPECT_EQ(h != 0, c.taken) << c.device << " " << c.file;
        if (h)
            NetStopUpgrade(h);
        NetLogout(login);
    }
    CorvaSetUpgradeManual(0);
}

} // namespace
