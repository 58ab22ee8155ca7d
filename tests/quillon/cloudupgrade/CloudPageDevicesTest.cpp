// The cloud page's devices and their cloud state, without a window: a device
// joins (and marks a taken address), a check's end sets its state, downloads
// and upgrades move it, the device-list file carries it out and back, and a
// check run ends once its last check has.
#include "cloudupgrade/CloudPageDevices.h"
#include "base/SFFixedText.h"
#include "cloudupgrade/CloudCheckRun.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>

namespace {

DeviceInfoPtr Device(const std::string& ip, const std::string& mac, const std::string& user = "vader")
{
    DeviceInfoPtr info = MakeDeviceInfo();
    SearchDeviceRecord& r = info->searchRecord;
    r.ipVersion = 4;
    CopyFixedUtf8(r.ip, ip);
    CopyFixedUtf8(r.mac, mac);
    CopyFixedUtf8(r.serialNumber, "SN" + ip);
    CopyFixedUtf8(r.version, "V1.0.0");
    r.port = 37777;
    CopyFixedUtf8(info->userName, user);
    CopyFixedUtf8(info->password, user.empty() ? "" : "Vader123456");
    return info;
}

CloudCheckResult Answer(const std::string& ip, const std::string& mac, const std::string& url)
{
    CloudCheckResult result;
    result.strIP = ip;
    result.strMac = mac;
    result.nStatus = CLOUD_CHECK_ANSWERED;
    result.stCheck = EmptyCloudCheck();
    result.stCheck.stuOut.HasNewVersion = url.empty() ? 0 : 1;
    std::strcpy(result.stCheck.stuOut.NewVersion, "V2.0.0");
    std::strcpy(result.stCheck.stuOut.PackageUrl, url.c_str());
    return result;
}

class CloudPageDevices : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(devices.Store(Device("10.46.0.1", "02:00:00:00:46:aa"), false), 0);
        ASSERT_EQ(devices.Store(Device("10.46.0.2", "02:00:00:00:46:bb", ""), false), 1);
    }
    CloudPackageThere There() const
    {
        return [this](const std::string& file) { return present.count(file) != 0; };
    }
    CCloudPageDevices devices;
    std::set<std::string> present;
};

TEST_F(CloudPageDevices, ADeviceJoinsOnceAndMarksATakenAddress)
{
    EXPECT_FALSE(devices.At(0).conflict);
    DeviceInfoPtr again = Device("10.46.0.1", "02:00:00:00:46:cc");
    EXPECT_EQ(devices.Store(again, false), 2);
    EXPECT_TRUE(devices.At(0).conflict);
    EXPECT_TRUE(devices.At(2).conflict);
    EXPECT_FALSE(devices.At(1).conflict);
    // The same record or the same MAC and address again: refused.
    EXPECT_EQ(devices.Store(again, false), -1);
    EXPECT_EQ(devices.Store(Device("10.46.0.2", "02:00:00:00:46:BB"), false), -1);
    EXPECT_EQ(devices.IndexOfDevice(again.get()), 2);
    EXPECT_EQ(devices.IndexOfKey(CCloudPageDevices::Key("02:00:00:00:46:BB", "10.46.0.2")), 1);
    EXPECT_EQ(devices.IndexOfKey(CCloudPageDevices::Key("02:00:00:00:46:bb", "10.46.0.3")), -1);
    EXPECT_EQ(devices.IndexOfMac("02:00:00:00:46:CC"), 2);
    devices.Clear();
    EXPECT_EQ(devices.Count(), 0);
    EXPECT_EQ(devices.IndexOfDevice(again.get()), -1);
}

TEST_F(CloudPageDevices, HowACheckEndedSetsTheDevicesStateAndError)
{
    const struct
    {
        int status;
        int loginError;
        CLOUD_DEVICE_CHECK check;
        int error;
    } cases[] = {
        {CLOUD_CHECK_LOGIN_FAILED, 2, CLOUD_DEVICE_CHECK_FAILED, 2},
        {CLOUD_CHECK_LOGIN_FAILED, 0, CLOUD_DEVICE_CHECK_FAILED, CLOUD_CHECK_ERR_LOGIN},
        {CLOUD_CHECK_CANCELED, 0, CLOUD_DEVICE_CHECK_FAILED, CLOUD_CHECK_ERR_CANCELED},
        {CLOUD_CHECK_TIMEOUT, 0, CLOUD_DEVICE_CHECK_FAILED, CLOUD_CHECK_ERR_TIMEOUT},
        {CLOUD_CHECK_UNREACHABLE, 0, CLOUD_DEVICE_CHECK_FAILED, CLOUD_CHECK_ERR_UNREACHABLE},
        {CLOUD_CHECK_FAILED, 0, CLOUD_DEVICE_CHECK_FAILED, CLOUD_CHECK_ERR_NO_ANSWER},
        {CLOUD_CHECK_ANSWERED, 0, CLOUD_DEVICE_CHECKED, 0},
    };
    for (const auto& c : cases) {
        CloudCheckResult result = Answer("10.46.0.2", "02:00:00:00:46:BB", "");
        result.nStatus = c.status;
        result.nLoginError = c.loginError;
        EXPECT_EQ(devices.ApplyCheckResult(result, There()), 1);
        EXPECT_EQ(devices.At(1).checkResult, c.check) << c.status;
        EXPECT_EQ(devices.At(1).checkError, c.error) << c.status;
    }
    // An answer for a MAC no device here has, at an address one has: nobody's.
    EXPECT_EQ(devices.ApplyCheckResult(Answer("10.46.0.2", "02:00:00:00:46:cd", ""), There()), -1);
    EXPECT_EQ(std::u16string(CloudCheckErrorText(2)), u"Account doesn't exist.");
    EXPECT_EQ(std::u16string(CloudCheckErrorText(CLOUD_CHECK_ERR_LOGIN)), u"Login failed.");
}

TEST_F(CloudPageDevices, ANewerVersionNamesItsPackageWhichMayAlreadyBeHere)
{
    devices.MarkDownloading(0);
    ASSERT_EQ(devices.ApplyCheckResult(Answer("10.46.0.1", "02:00:00:00:46:aa", "https://h/p/fw-a.bin"), There()), 0);
    EXPECT_TRUE(devices.At(0).HasPackage());
    EXPECT_EQ(devices.At(0).upgradeFileName, "fw-a.bin");
    EXPECT_EQ(devices.At(0).newVersion, "V2.0.0");
    EXPECT_EQ(devices.At(0).downloadStatus, CLOUD_NOT_DOWNLOADED);
    ASSERT_NE(devices.CheckOf(devices.At(0)), nullptr);
    EXPECT_EQ(devices.CheckOf(devices.At(0))->stuOut.HasNewVersion, 1);
    EXPECT_EQ(devices.CheckOf(devices.At(1)), nullptr);
    present.insert("fw-a.bin");
    devices.ApplyCheckResult(Answer("10.46.0.1", "02:00:00:00:46:aa", "https://h/p/fw-a.bin"), There());
    EXPECT_EQ(devices.At(0).downloadStatus, CLOUD_DOWNLOADED);
    // A package address whose name is no plain file name is no answer.
    devices.ApplyCheckResult(Answer("10.46.0.1", "02:00:00:00:46:aa", "https://h/p/"), There());
    EXPECT_EQ(devices.At(0).checkResult, CLOUD_DEVICE_CHECK_FAILED);
    EXPECT_EQ(devices.At(0).checkError, CLOUD_CHECK_ERR_NO_ANSWER);
    EXPECT_FALSE(devices.At(0).HasPackage());
}

TEST_F(CloudPageDevices, DownloadsAndUpgradesMoveTheDevice)
{
    devices.MarkDownloading(1);
    devices.SetDownloadProgress(1, 40);
    EXPECT_EQ(devices.At(1).downloadStatus, CLOUD_DOWNLOADING);
    EXPECT_EQ(devices.At(1).downloadProgress, 40);
    devices.DownloadEnded(1, false); // failed: not downloaded, as after a stop
    EXPECT_EQ(devices.At(1).downloadStatus, CLOUD_NOT_DOWNLOADED);
    devices.At(1).downloadStatus = CLOUD_DOWNLOAD_FAILED; // as an imported list gives it
    devices.DownloadReset(1); // only a running download goes back
    EXPECT_EQ(devices.At(1).downloadStatus, CLOUD_DOWNLOAD_FAILED);
    devices.MarkDownloading(1);
    devices.DownloadReset(1);
    EXPECT_EQ(devices.At(1).downloadStatus, CLOUD_NOT_DOWNLOADED);
    devices.DownloadEnded(1, true);
    EXPECT_EQ(devices.At(1).downloadStatus, CLOUD_DOWNLOADED);
    devices.MarkUpgrading(1, true);
    EXPECT_TRUE(devices.At(1).upgrading);
    devices.MarkUpgraded("10.46.0.2", "02:00:00:00:46:BB");
    EXPECT_TRUE(devices.At(1).upgraded);
    EXPECT_FALSE(devices.At(0).upgraded);
    // A batch check starts it afresh; a row without a device changes nothing.
    devices.BeginCheck(1);
    EXPECT_EQ(devices.At(1).downloadStatus, CLOUD_NOT_DOWNLOADED);
    EXPECT_EQ(devices.At(1).downloadProgress, 0);
    EXPECT_FALSE(devices.At(1).upgrading);
    devices.MarkDownloading(-1);
    devices.DownloadEnded(7, true);
}

// A device moved in place (the device list tells the page it changed) is found
// at its new address: a check's end, an upgrade and a newcomer at that address
// reach it; its row's old key no longer names it, but the end of a check or an
// upgrade sent to its old address still finds it, by its MAC.
TEST_F(CloudPageDevices, AMovedDeviceIsFoundWhereItIsNow)
{
    CopyFixedUtf8(devices.At(0).device->searchRecord.ip, std::string("10.46.7.9"));
    // Its row still carries the old key, which the page is given to find it by.
    EXPECT_EQ(devices.Readdressed(0), CCloudPageDevices::Key("02:00:00:00:46:aa", "10.46.0.1"));
    EXPECT_EQ(devices.Readdressed(0), "");
    EXPECT_EQ(devices.IndexOfKey(CCloudPageDevices::Key("02:00:00:00:46:AA", "10.46.7.9")), 0);
    EXPECT_EQ(devices.IndexOfKey(CCloudPageDevices::Key("02:00:00:00:46:aa", "10.46.0.1")), -1);
    EXPECT_EQ(devices.ApplyCheckResult(Answer("10.46.7.9", "02:00:00:00:46:AA", ""), There()), 0);
    EXPECT_EQ(devices.ApplyCheckResult(Answer("10.46.0.1", "02:00:00:00:46:aa", ""), There()), 0);
    EXPECT_EQ(devices.ApplyCheckResult(Answer("10.46.0.1", "02:00:00:00:46:cc", ""), There()), -1);
    EXPECT_EQ(devices.IndexOfTarget("10.46.0.2", "02:00:00:00:46:cc"), -1) << "an address alone names no device";
    devices.MarkUpgraded("10.46.0.2", "02:00:00:00:46:aa");
    EXPECT_TRUE(devices.At(0).upgraded);
    EXPECT_FALSE(devices.At(1).upgraded);
    EXPECT_EQ(devices.Store(Device("10.46.0.1", "02:00:00:00:46:dd"), false), 2);
    EXPECT_FALSE(devices.At(0).conflict) << "its old address is free";
    EXPECT_FALSE(devices.At(2).conflict);
    EXPECT_EQ(devices.Store(Device("10.46.7.9", "02:00:00:00:46:ee"), false), 3);
    EXPECT_TRUE(devices.At(0).conflict);
    EXPECT_TRUE(devices.At(3).conflict);
    EXPECT_FALSE(devices.At(1).conflict);
    // Its MAC at its new address is the device itself; the first by MAC is the one an import takes.
    EXPECT_EQ(devices.Store(Device("10.46.7.9", "02:00:00:00:46:AA"), false), -1);
    EXPECT_EQ(devices.Store(Device("10.46.8.8", "02:00:00:00:46:AA"), false), 4);
    EXPECT_EQ(devices.ApplyCheckResult(Answer("10.46.8.8", "02:00:00:00:46:aa", ""), There()), 4);
    EXPECT_EQ(devices.IndexOfMac("02:00:00:00:46:aa"), 0);
    EXPECT_EQ(devices.IndexOfMac("02:00:00:00:46:EE"), 3);
    EXPECT_EQ(devices.IndexOfMac("02:00:00:00:46:ff"), -1);
}

TEST_F(CloudPageDevices, ATypedAccountWinsAndNoneIsMadeUp)
{
    std::string user = "x", password = "y";
    devices.Account(1, user, password);
    EXPECT_EQ(user, "");
    EXPECT_EQ(password, "");
    devices.Account(0, user, password);
    EXPECT_EQ(user, "vader");
    EXPECT_EQ(password, "Vader123456");
    devices.SetAccount(1, std::string(40, 'u'), std::string(70, 'p'));
    devices.Account(1, user, password);
    EXPECT_EQ(user, std::string(32, 'u'));
    EXPECT_EQ(password, std::string(63, 'p'));
    // A character that would straddle the bound goes whole.
    devices.SetAccount(1, std::string(31, 'u') + "\xc3\xa9", std::string(62, 'p') + "\xe5\xa4\xa7");
    devices.Account(1, user, password);
    EXPECT_EQ(user, std::string(31, 'u'));
    EXPECT_EQ(password, std::string(62, 'p'));
}

TEST_F(CloudPageDevices, TheDeviceListFileCarriesTheStateOutAndBack)
{
    devices.ApplyCheckResult(Answer("10.46.0.1", "02:00:00:00:46:aa", "https://h/p/fw-a.bin"), There());
    devices.DownloadEnded(0, true);
    present.insert("fw-a.bin");
    CloudListEntry e = devices.Entry(0, There());
    EXPECT_EQ(e.downloadStatus, CLOUD_DOWNLOADED);
    EXPECT_EQ(e.upgradeFileName, "fw-a.bin");
    EXPECT_TRUE(e.checkResult);
    EXPECT_EQ(e.check.stuOut.HasNewVersion, 1);
    // Its file has gone: no longer downloaded, in the line and on the page.
    present.clear();
    e = devices.Entry(0, There());
    EXPECT_EQ(e.downloadStatus, CLOUD_NOT_DOWNLOADED);
    EXPECT_EQ(e.upgradeFileName, "");
    EXPECT_EQ(devices.At(0).downloadStatus, CLOUD_NOT_DOWNLOADED);
    // A running download is written as none; stopped and failed stay.
    const struct
    {
        CLOUD_DOWNLOAD_STATUS page;
        int file;
    } written[] = {{CLOUD_DOWNLOADING, 0}, {CLOUD_DOWNLOAD_STOPPED, 2}, {CLOUD_DOWNLOAD_FAILED, 4}};
    for (const auto& w : written) {
        devices.At(0).downloadStatus = w.page;
        EXPECT_EQ(devices.Entry(0, There()).downloadStatus, w.file) << w.page;
    }
    // A line read back over the device.
    CloudListEntry line;
    line.version = "V1.5.0";
    line.serial = "SN-back";
    line.port = 80;
    line.checkResult = false;
    line.hasNewVersion = true;
    line.newVersion = "V3.0.0";
    line.downloadStatus = CLOUD_DOWNLOAD_STOPPED;
    line.upgradeFileName = "fw-b.bin";
    devices.ApplyImported(1, line);
    const CloudPageDevice& d = devices.At(1);
    EXPECT_EQ(d.checkResult, CLOUD_DEVICE_CHECK_FAILED);
    EXPECT_EQ(d.checkError, CLOUD_CHECK_ERR_FAILED);
    EXPECT_EQ(d.downloadStatus, CLOUD_DOWNLOAD_STOPPED);
    EXPECT_EQ(d.upgradeFileName, ""); // only a downloaded package names a file
    EXPECT_EQ(std::string(FixedText(d.device->searchRecord.version)), "V1.5.0");
    EXPECT_EQ(d.device->searchRecord.port, 80);
    EXPECT_EQ(ImportedDownloadStatus(1), CLOUD_NOT_DOWNLOADED);
    EXPECT_EQ(ImportedDownloadStatus(5), CLOUD_NOT_DOWNLOADED);
    EXPECT_EQ(ImportedDownloadStatus(3), CLOUD_DOWNLOADED);
}

TEST_F(CloudPageDevices, AnImportedRecordBringsItsCloudState)
{
    DeviceInfoPtr info = Device("10.46.0.5", "02:00:00:00:46:ee");
    info->cloud.hasNewVersion = true;
    CopyFixedUtf8(info->cloud.newVersion, "V4.0.0");
    info->cloud.downloadState = CLOUD_DOWNLOADED;
    CopyFixedUtf8(info->cloud.text, "fw-e.bin");
    const int index = devices.StoreImported(info);
    ASSERT_EQ(index, 2);
    EXPECT_EQ(devices.At(index).checkResult, CLOUD_DEVICE_CHECKED);
    EXPECT_EQ(devices.At(index).upgradeFileName, "fw-e.bin");
    DeviceInfoPtr other = Device("10.46.0.6", "02:00:00:00:46:ff");
    CopyFixedUtf8(other->cloud.text, "../fw-e.bin");
    other->cloud.downloadState = CLOUD_DOWNLOADED;
    const int second = devices.StoreImported(other);
    EXPECT_EQ(devices.At(second).checkResult, CLOUD_DEVICE_NOT_CHECKED);
    EXPECT_EQ(devices.At(second).upgradeFileName, "");
}

TEST(CloudCheckRun, ARunEndsOnceItsLastCheckHasEnded)
{
    CCloudCheckRun run;
    EXPECT_FALSE(run.EndIfDone());
    run.Begin(true);
    EXPECT_TRUE(run.IsRunning());
    EXPECT_TRUE(run.IsSingleRow());
    run.CheckSent();
    run.CheckSent();
    run.RequestStop();
    run.CheckEnded();
    EXPECT_EQ(run.Pending(), 1);
    EXPECT_FALSE(run.EndIfDone());
    run.CheckEnded();
    run.CheckEnded(); // a late answer counts for nothing
    EXPECT_EQ(run.Pending(), 0);
    EXPECT_TRUE(run.EndIfDone());
    EXPECT_FALSE(run.IsRunning());
    EXPECT_FALSE(run.IsStopRequested());
    EXPECT_FALSE(run.EndIfDone());
    run.Begin(false);
    EXPECT_FALSE(run.IsSingleRow());
    EXPECT_TRUE(run.EndIfDone()); // nothing was sent
}

} // namespace
