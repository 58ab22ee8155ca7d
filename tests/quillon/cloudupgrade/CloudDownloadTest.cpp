// The cloud download list against the loopback service: five transfers at a
// time, one transfer per file, progress, stops, continuing and a full disk.
#include "cloudservice/CloudPackage.h"
#include "support/CloudTestSupport.h"
#include "support/FileSizeLimit.h"
#include "support/FileTestSupport.h"

#include "CloudLogicTestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <set>

namespace {

using namespace cloudtest;

class CloudDownload : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cloud.reset(new CloudService(8));
        ASSERT_TRUE(cloud->Ready());
        for (int i = 0; i < 7; ++i)
            cloud->Service().AddRelease("X", "V9", Name(i),
                                        cloudservice::MakeCloudPackage("CLOUDCAM", "V2.0.0", cloud->Firmware()));
        page = std::make_shared<RecordingPage>();
        logic = CCloudUpgradeUILogic::Create(page, std::make_shared<FakeTimer>());
    }
    void TearDown() override
    {
        logic.reset();
        loops.RunLoops();
    }
    static std::string Name(int i) { return "pkg" + std::to_string(i) + ".bin"; }
    std::string Url(int i) const { return cloud->Service().BaseUrl() + "/packages/" + Name(i); }
    std::string Local(int i) const { return cloud->Dir() / Name(i); }
    void Add(int row, int file)
    {
        logic->AddDownloadTask(Ip(row).c_str(), Mac(row).c_str(), row, Local(file), Url(file));
    }
    int Transfers(int file) const
    {
        int n = 0;
        for (const auto& r : cloud->Service().Requests())
            n += r.target == "/packages/" + Name(file);
        return n;
    }
    bool Ended() { return logic->IsDownloading() == 0; }

    Loops loops;
    std::unique_ptr<CloudService> cloud;
    std::shared_ptr<RecordingPage> page;
    std::shared_ptr<CCloudUpgradeUILogic> logic;
};

TEST_F(CloudDownload, FiveTransfersAtATimeAndOnePerFile)
{
    cloudservice::Fault slow;
    slow.slowMs = 5;
    for (int i = 0; i < 7; ++i)
        cloud->Service().SetFault(Name(i), slow);
    for (int i = 0; i < 6; ++i)
        Add(i, i);
    Add(6, 0);
    Add(7, 0);
    logic->AssignDownloadLeaders();
    logic->StartAllDownloads();
    int most = 0;
    ASSERT_TRUE(loops.RunUntil([&] {
        int running = 0;
        for (const auto& t : logic->DownloadTasks())
            running += t.nLeader == -1 && (t.nState == 1 || t.nState == 2);
        most = std::max(most, running);
        return Ended();
    }));
    EXPECT_EQ(most, 5);
    for (int row = 0; row < 8; ++row)
        EXPECT_EQ(page->rows[row].downloadResult, 1) << row;
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Transfers(i), 1) << i;
        EXPECT_EQ(sectest::ReadFile(Local(i)), cloudservice::MakeCloudPackage("CLOUDCAM", "V2.0.0", cloud->Firmware()));
    }
    EXPECT_EQ(page->rows[6].downloadProgress, page->rows[0].downloadProgress);
    EXPECT_TRUE(page->downloadButton);
    EXPECT_EQ(logic->Worker()->HeldDownloadUsers(), 0u);
}

TEST_F(CloudDownload, AFileAlreadyThereCountsAndAPartFileDoesNot)
{
    sectest::WriteFile(Local(0), "done");
    sectest::WriteFile(Local(1) + ".part", "half");
    Add(0, 0);
    Add(1, 1);
    logic->AssignDownloadLeaders();
    logic->StartAllDownloads();
    ASSERT_TRUE(loops.RunUntil([&] { return Ended(); }));
    EXPECT_EQ(Transfers(0), 0);
    EXPECT_EQ(Transfers(1), 1);
    EXPECT_EQ(page->rows[0].downloadResult, 1);
    EXPECT_EQ(page->rows[1].downloadResult, 1);
}

TEST_F(CloudDownload, StopOfOneRowAndOfAllEndTheRowsAsFailed)
{
    cloudservice::Fault stall;
    stall.stall = true;
    for (int i = 0; i < 7; ++i)
        cloud->Service().SetFault(Name(i), stall);
    for (int i = 0; i < 7; ++i)
        Add(i, i);
    logic->StartAllDownloads();
    // Stops asked for while the starts are still queued wait for their handles.
    logic->StopSingleDownload(Ip(0).c_str(), Mac(0).c_str());
    ASSERT_TRUE(loops.RunUntil([&] { return page->rows[0].downloadResult == 0; }));
    EXPECT_GE(page->waitClosed, 1);
    logic->BatchStopDownload();
    EXPECT_FALSE(page->downloadButton);
    ASSERT_TRUE(loops.RunUntil([&] { return Ended(); }));
    for (int row = 0; row < 7; ++row)
        EXPECT_EQ(page->rows[row].downloadResult, 0) << row;
    EXPECT_TRUE(page->downloadButton);
    EXPECT_EQ(logic->Worker()->HeldDownloadUsers(), 0u);
}

// A device stopped while it shares another's transfer stops that transfer:
// every device on it ends as failed and none holds a slot.
TEST_F(CloudDownload, StoppingOneDeviceOfASharedTransferEndsEveryDeviceOnIt)
{
    cloudservice::Fault stall;
    stall.stall = true;
    cloud->Service().SetFault(Name(3), stall);
    for (int row : {0, 1, 2})
        Add(row, 3);
    logic->AssignDownloadLeaders();
    logic->StartAllDownloads();
    ASSERT_TRUE(loops.RunUntil([&] {
        const DOWNLOADTASK& t = logic->DownloadTasks()[0];
        return !t.bStartPending && t.lDownloadID > 0; // the transfer's handle (the first is 1)
    }));
    const int32_t handle = logic->DownloadTasks()[0].lDownloadID;
    // The transfer's first progress: each device on it holds the transfer's handle.
    logic->Task_DownLoadCallBack_Ret(handle, CLOUD_DOWNLOAD_DOWNLOADING, 7, 0, logic->DownloadGeneration());
    ASSERT_EQ(logic->DownloadTasks()[2].lDownloadID, handle);
    EXPECT_EQ(page->rows[2].downloadProgress, 7);
    EXPECT_TRUE(logic->StopSingleDownload(Ip(2).c_str(), Mac(2).c_str()));
    ASSERT_TRUE(loops.RunUntil([&] { return Ended(); }));
    for (int row : {0, 1, 2})
        EXPECT_EQ(page->rows[row].downloadResult, 0) << row;
    EXPECT_FALSE(logic->IsDownloadSlotsFull());
    EXPECT_TRUE(page->downloadButton);
    EXPECT_EQ(logic->Worker()->HeldDownloadUsers(), 0u);
}

TEST_F(CloudDownload, ACutTransferFailsAndTheNextDownloadContinuesIt)
{
    // The check the page runs first gives the package's checksum.
    const std::string url = cloudtest::CheckPackage(0);
    ASSERT_EQ(url, cloud->PackageUrl());
    cloudservice::Fault cut;
    cut.cutAfter = 50000;
    cloud->Service().SetFault("fw-cam.bin", cut);
    logic->AddDownloadTask(Ip(0).c_str(), Mac(0).c_str(), 0, Local(0), url);
    logic->StartAllDownloads();
    ASSERT_TRUE(loops.RunUntil([&] { return Ended(); }));
    EXPECT_EQ(page->rows[0].downloadResult, 0);
    EXPECT_FALSE(sectest::ReadFile(Local(0) + ".part").empty());
    cloud->Service().ClearFaults();
    logic->ClearDownVecTask();
    logic->AddDownloadTask(Ip(0).c_str(), Mac(0).c_str(), 0, Local(0), url);
    logic->StartAllDownloads();
    ASSERT_TRUE(loops.RunUntil([&] { return Ended(); }));
    EXPECT_EQ(page->rows[0].downloadResult, 1);
    EXPECT_EQ(cloud->Service().Requests().back().range, "bytes=50000-");
    EXPECT_EQ(sectest::ReadFile(Local(0)), cloudservice::MakeCloudPackage("CLOUDCAM", "V2.0.0", cloud->Firmware()));
}

// A service that resets the connection in the middle of a package fails the
// download; it does not end the program by SIGPIPE (the program's threads do
// not block it, as this test's do by the network library's doing).
TEST_F(CloudDownload, AResetConnectionFailsTheDownloadOnly)
{
    sigset_t pipe, old;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    // One an earlier test left pending on this thread (blocked) is not this test's.
    const timespec now{0, 0};
    while (sigtimedwait(&pipe, nullptr, &now) > 0) {
    }
    pthread_sigmask(SIG_UNBLOCK, &pipe, &old);
    const std::string url = cloudtest::CheckPackage(0);
    ASSERT_EQ(url, cloud->PackageUrl());
    cloudservice::Fault reset;
    reset.cutAfter = 50000;
    reset.reset = true;
    cloud->Service().SetFault("fw-cam.bin", reset);
    logic->AddDownloadTask(Ip(0).c_str(), Mac(0).c_str(), 0, Local(0), url);
    logic->StartAllDownloads();
    EXPECT_TRUE(loops.RunUntil([&] { return Ended(); }));
    EXPECT_EQ(page->rows[0].downloadResult, 0);
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
}

// A whole answer longer than the catalogue's package: one that names another
// length is refused before anything is written, one without a length is cut
// as soon as it passes the package's size (one that ends a byte past it too).
// Either fails its row as a failed download (not a full disk), and nothing of
// it stays on the disk.
TEST_F(CloudDownload, AnAnswerLongerThanThePackageFailsAndLeavesNothing)
{
    const std::string package = cloudservice::MakeCloudPackage("CLOUDCAM", "V2.0.0", cloud->Firmware());
    const struct {
        const char* what;
        long long claimLength;
        bool endless;
    } cases[] = {
        {"a length one byte past the package", static_cast<long long>(package.size()) + 1, false},
        {"a length far past the package", 64LL << 20, false},
        {"no length and no end", -1, true},
        {"no length, one byte past the package", static_cast<long long>(package.size()) + 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string url = cloudtest::CheckPackage(0);
        ASSERT_EQ(url, cloud->PackageUrl());
        cloudservice::Fault longer;
        longer.claimLength = c.claimLength;
        longer.endless = c.endless;
        cloud->Service().SetFault("fw-cam.bin", longer);
        page->messages.clear();
        logic->ClearDownVecTask();
        logic->AddDownloadTask(Ip(0).c_str(), Mac(0).c_str(), 0, Local(0), url);
        {
            // Far more than the package: what the answer would fill without a bound.
            FileSizeLimit disk(8 << 20);
            logic->StartAllDownloads();
            ASSERT_TRUE(loops.RunUntil([&] { return Ended(); }, 60000));
        }
        EXPECT_EQ(page->rows[0].downloadResult, 0);
        EXPECT_TRUE(page->messages.empty());
        EXPECT_FALSE(std::filesystem::exists(Local(0) + ".part"));
        EXPECT_FALSE(std::filesystem::exists(Local(0)));
    }
    // The right answer still comes through whole.
    cloud->Service().ClearFaults();
    logic->ClearDownVecTask();
    logic->AddDownloadTask(Ip(0).c_str(), Mac(0).c_str(), 0, Local(0), cloud->PackageUrl());
    logic->StartAllDownloads();
    ASSERT_TRUE(loops.RunUntil([&] { return Ended(); }));
    EXPECT_EQ(page->rows[0].downloadResult, 1);
    EXPECT_EQ(sectest::ReadFile(Local(0)), package);
}

// A check that gives no package size: the answer's own length is taken only
// up to what a firmware package can be (2 GiB) and what the disk can hold.
// A length past either fails at once, with nothing written (a length past the
// disk as a full disk); a length within both and true is a package.
TEST_F(CloudDownload, AnAnswerWhoseSizeNoCatalogueGivesIsBounded)
{
    const std::string package = cloudservice::MakeCloudPackage("CLOUDCAM", "V2.0.0", cloud->Firmware());
    const struct {
        const char* what;
        long long claimLength; // -1: the package as it is
        bool endless;
        int result;
        const char16_t* message;
    } cases[] = {
        {"10 GiB named, no end", 10LL << 30, false, 0, nullptr},
        {"2 GiB and a byte named", (2LL << 30) + 1, false, 0, nullptr},
        {"64 MiB named, more than the disk holds", 64LL << 20, false, 0, u"insufficient download path diskspace."},
        {"no length", -1, true, 0, nullptr},
        {"the package, its length true", -1, false, 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        cloudservice::Fault unsized;
        unsized.noSize = true;
        unsized.claimLength = c.claimLength;
        unsized.endless = c.endless;
        cloud->Service().SetFault("fw-cam.bin", unsized);
        const std::string url = cloudtest::CheckPackage(0);
        ASSERT_EQ(url, cloud->PackageUrl());
        page->messages.clear();
        logic->ClearDownVecTask();
        std::filesystem::remove(Local(0));
        logic->AddDownloadTask(Ip(0).c_str(), Mac(0).c_str(), 0, Local(0), url);
        {
            FileSizeLimit disk(8 << 20);
            logic->StartAllDownloads();
            ASSERT_TRUE(loops.RunUntil([&] { return Ended(); }, 60000));
        }
        EXPECT_EQ(page->rows[0].downloadResult, c.result);
        if (c.message) {
            ASSERT_EQ(1u, page->messages.size());
            EXPECT_EQ(page->messages[0], c.message);
        } else {
            EXPECT_TRUE(page->messages.empty());
        }
        EXPECT_FALSE(std::filesystem::exists(Local(0) + ".part"));
        if (c.result)
            EXPECT_EQ(sectest::ReadFile(Local(0)), package);
        else
            EXPECT_FALSE(std::filesystem::exists(Local(0)));
    }
}

TEST_F(CloudDownload, AFullDiskFailsWithItsMessage)
{
    Add(0, 0);
    {
        FileSizeLimit full(20000);
        logic->StartAllDownloads();
        ASSERT_TRUE(loops.RunUntil([&] { return Ended(); }));
    }
    EXPECT_EQ(page->rows[0].downloadResult, 0);
    ASSERT_EQ(page->messages.size(), 1u);
    EXPECT_EQ(page->messages[0], u"insufficient download path diskspace.");
}

TEST_F(CloudDownload, NoHandleAndUnknownStatesEndAsFailures)
{
    logic->AddDownloadTask(Ip(0).c_str(), Mac(0).c_str(), 0, Local(0), "https://127.0.0.2:1/packages/x.bin");
    Add(1, 1);
    logic->StartAllDownloads();
    loops.RunLoops();
    // A state the library does not document, on the second row's transfer.
    const uint32_t gen = logic->DownloadGeneration();
    logic->Task_DownLoadCallBack_Ret(logic->DownloadTasks()[1].lDownloadID, 9, 0, 1, gen - 1); // a cleared list's
    EXPECT_NE(logic->DownloadTasks()[1].nState, 3);
    logic->Task_DownLoadCallBack_Ret(logic->DownloadTasks()[1].lDownloadID, 9, 0, 1, gen);
    ASSERT_TRUE(loops.RunUntil([&] { return Ended(); }));
    EXPECT_EQ(page->rows[0].downloadResult, 0);
    EXPECT_EQ(page->rows[1].downloadResult, 0);
    EXPECT_EQ(logic->Worker()->HeldDownloadUsers(), 0u);
}

} // namespace
