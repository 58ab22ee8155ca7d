// The batch upgrade page on Qt's offscreen platform, upgrading virtual
// devices: the rows, the batch button's refusals, the filter and the IP sort,
// the file and type dialogs and the stop. Loops 1 and 3 to 7 are pumped by the
// test; message boxes are recorded by a stand-in.
#include "config/UIConfigStore.h"
#include "corvalink/CorvaControl.h"
#include "corvalink/CorvaUpgrade.h"
#include "devicelist/SearchDevLogic.h"
#include "devicelist/ui/DeviceListModule.h"
#include "devicestore/DeviceListUILogic.h"
#include "excel/DeviceListSheet.h"
#include "excel/SaveToExcel.h"
#include "fakes/RecordingMessageBox.h"
#include "fakes/SilentDeviceListHost.h"
#include "helper/DevTypeHelper.h"
#include "helper/SlicedRun.h"
#include "support/FileTestSupport.h"
#include "support/UpgradePageTestSupport.h"
#include "support/UpgradeTestSupport.h"
#include "support/WidgetTestSupport.h"
#include "support/WriterFaultTestSupport.h"
#include "upgrade/UpgradeClock.h"
#include "upgrade/UpgradePackage.h"
#include "upgrade/UpgradeUILogic.h"
#include "upgrade/ui/UpgradeDialogControls.h"
#include "upgrade/ui/UpgradeEventImp.h"
#include "upgrade/ui/UpgradeFileDlg.h"
#include "upgrade/ui/UpgradeFilterEventImp.h"
#include "upgrade/ui/UpgradeTypeDlg.h"
#include "widgets/SFQTListCtrl.h"
#include "widgets/SFQTStyleHelper.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QTableWidget>
#include <QFontMetrics>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QScrollBar>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace {

struct Device {
    std::string ip, mac, type, version;
    int ipVersion = 4;
};

std::string Fleet(const std::vector<Device>& devices)
{
    std::ostringstream out;
    out << R"({"devices":[)";
    bool first = true;
    for (const Device& d : devices) {
        if (d.ipVersion != 4)
            continue;
        out << (first ? "" : ",") << R"({"mac":")" << d.mac << R"(","ip":")" << d.ip << R"(","deviceType":")"
            << d.type << R"(","version":")" << d.version
            << R"(","accounts":[{"user":"admin","password":"good-pass"}]})";
        first = false;
    }
    out << "]}";
    return out.str();
}

std::string Text(CSFListCtrl* list, int row, int column)
{
    char16_t buffer[260] = {};
    list->GetItemText(row, column, buffer, 259);
    return QString::fromStdU16String(buffer).toStdString();
}

class UpgradePageTest : public ::testing::Test, public UpgradeLoops
{
protected:
    void SetUp() override
    {
        SetSFResourcePath(QStringLiteral(QUILLON_RUNTIME "/Resource/").toStdU16String().c_str());
        SetSFStyleSheet(QStringLiteral(QUILLON_RUNTIME "/Config/StyleSheet.css").toStdU16String().c_str());
        std::ofstream("DevType.xml") << "<DevType><ACSCONFIG><Type Name=\"ACS\"/></ACSCONFIG>"
                                        "<VDPCONFIG><Type Name=\"ZDO\"/></VDPCONFIG>"
                                        "<ANDROID><Type Name=\"ANDROID\"/></ANDROID></DevType>";
        LoadDevTypeConfigFrom("DevType.xml");
        NetCleanup();
        CorvaSetUpgradeManual(1);
        std::ofstream("fw.bin") << "PK" << std::string(998, 'x');
        std::ofstream("bad.bin") << "MZ" << std::string(998, 'x');
        g_messages.clear();
        g_messageAnswer = 1;
        // A batch's rows join it in one turn however slow the run (a test
        // that looks at the joining in turns sets its own slice).
        CSlicedRun::SetDefaultSliceMs(600000);
        window.resize(1200, 800);
        UpgradePageHost host;
        host.parentWindow = &window;
        host.moduleStopped = [this]() { ++stopReports; };
        host.showResult = [this](const std::string& ip, const std::u16string&, const std::u16string& result) {
            results.push_back(ip + " " + QString::fromStdU16String(result).toStdString());
        };
        host.postMessage = [this](const std::u16string& text, const std::u16string& title) {
            posted.push_back(QString::fromStdU16String(title + u": " + text).toStdString());
        };
        page = CreateUpgradeEventImp(host);
        page->OnSize(0, 1100, 700);
        list = page->GetListCtrl();
    }
    void TearDown() override
    {
        RunAll();
        page.reset();
        NetCleanup();
        SetConfigDeletionQuestion(nullptr);
        LoadDevTypeConfigFrom("missing.xml");
        CSlicedRun::SetDefaultSliceMs(-1);
    }

    void Show(const std::vector<Device>& devices)
    {
        ASSERT_EQ(CorvaLoadFleetText(Fleet(devices).c_str()), 1);
        for (const Device& d : devices)
            ShowOnUpgradePage(*page, d.ip, d.mac, d.type, d.version, d.ipVersion);
    }
    static std::vector<Device> Cameras(int n)
    {
        std::vector<Device> devices;
        for (int i = 0; i < n; ++i) {
            char mac[32];
            std::snprintf(mac, sizeof(mac), "02:00:00:00:60:%02x", i);
            devices.push_back({"10.60.0." + std::to_string(i + 1), mac, "IPC", "1.0"});
        }
        return devices;
    }
    // A batch of n cameras under way; the records behind the window of five
    // get a login handle of their own, as if they had started.
    std::vector<UpgradeTaskPtr> StartedBatch(int n)
    {
        Show(Cameras(n));
        CheckAll();
        page->StartUpgradeAll("fw.bin");
        RunLoops();
        std::vector<UpgradeTaskPtr> tasks = page->GetUILogic()->Tasks().Snapshot();
        for (size_t i = 5; i < tasks.size(); ++i)
            tasks[i]->loginHandle = 9000 + int32_t(i);
        return tasks;
    }
    void CheckAll()
    {
        for (int row = 0; row < list->GetItemCount(); ++row)
            list->SetCheck(row, 1);
    }
    // The row's posted result code (kNoResult before any).
    int Code(int row) { return page->GetResultCode(row); }
    std::string Caption()
    {
        return results.empty() ? std::string() : results.back();
    }

    QWidget window;
    std::shared_ptr<CUpgradeEventImp> page;
    CSFListCtrl* list = nullptr;
    int stopReports = 0;
    std::vector<std::string> results;
    std::vector<std::string> posted;
};

int LabelsSaying(const QString& text)
{
    int n = 0;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* label = qobject_cast<QLabel*>(w); label && label->text() == text)
            ++n;
    return n;
}

TEST_F(UpgradePageTest, CheckedRowsUpgradeAndShowTheirResults)
{
    std::vector<Device> devices = Cameras(3);
    devices.push_back({"fe80::1", "02:00:00:00:60:09", "IPC", "1.0", 6});
    Show(devices);
    EXPECT_EQ(list->GetItemCount(), 3); // the IPv6 device is stored but never listed
    EXPECT_EQ(page->GetStoredRecords().size(), 4u);
    EXPECT_EQ(page->GetFilterBar()->GetIpVersion(), 4);
    EXPECT_EQ(Text(list, 1, 3), "10.60.0.2");
    EXPECT_EQ(Text(list, 1, 2), "IPC-model");

    list->SetCheck(0, 1);
    list->SetCheck(2, 1);
    page->UpdateSelectedCount();
    EXPECT_EQ(page->GetCountLabel()->text().toStdString(), "You have select 2 device(s).");
    page->StartUpgradeAll("fw.bin");
    EXPECT_EQ(page->GetUpgradeStatus(), 1);
    EXPECT_EQ(Text(list, 0, 8), "Waiting...");
    EXPECT_EQ(Text(list, 0, 6), "fw.bin");
    EXPECT_EQ(Code(0), CUpgradeEventImp::kNoResult); // started, no result yet
    RunAll();
    EXPECT_EQ(Code(0), 0);
    EXPECT_EQ(Code(2), 0);
    EXPECT_EQ(CorvaGetUpgradesDone("02:00:00:00:60:01"), 0); // not checked
    EXPECT_EQ(page->GetUpgradeStatus(), 0);
    EXPECT_GE(stopReports, 1); // the stop answers after the last end report the module idle

    page->OnButton(1156, 2);
    EXPECT_EQ(Caption(), "10.60.0.3 Success");
    // The unchecked row never got a result: it reads as none, and shows none.
    EXPECT_EQ(Code(1), CUpgradeEventImp::kNoResult);
    page->OnButton(1156, 1);
    EXPECT_EQ(Caption(), "10.60.0.3 Success");
    EXPECT_TRUE(page->IsDeviceRow(2, "02:00:00:00:60:02", "10.60.0.3"));
    EXPECT_FALSE(page->IsDeviceRow(3, "02:00:00:00:60:02", "10.60.0.3"));
    EXPECT_FALSE(page->IsDeviceRow(-1, "02:00:00:00:60:02", "10.60.0.3"));
}

// The sample package made by the build passes the page's package check and
// upgrades the default fleet's devices of each kind the page upgrades alone.
TEST_F(UpgradePageTest, TheShippedSampleFirmwareUpgradesTheDefaultFleet)
{
    const std::string sample = QUILLON_RUNTIME "/SampleFirmware.bin";
    const PackageCheck check = CheckUpgradePackage(sample);
    ASSERT_TRUE(check.ok) << (check.message ? QString::fromStdU16String(check.message).toStdString() : "");
    ASSERT_EQ(CorvaLoadFleet(SHIPPED_FLEET), 1);
    const Device shipped[] = {{"192.168.1.101", "02:51:4c:00:01:01", "IPC", "2.840.0000000.12.R"},
                              {"192.168.1.110", "02:51:4c:00:01:04", "SD", "2.810.0000000.8.R"},
                              {"192.168.1.120", "02:51:4c:00:01:05", "NVR", "4.001.0000000.3.R"},
                              {"192.168.2.150", "02:51:4c:00:02:0c", "ACS", "1.000.0000000.6.R"}};
    for (const Device& d : shipped)
        ShowOnUpgradePage(*page, d.ip, d.mac, d.type, d.version, 4, "Vader123456", 0, "vader"); // the fleet's account
    CheckAll();
    page->StartUpgradeAll(sample);
    RunAll();
    EXPECT_EQ(g_messages, std::vector<std::string>());
    for (int row = 0; row < list->GetItemCount(); ++row) {
        const std::string ip = Text(list, row, 3);
        SCOPED_TRACE(ip);
        EXPECT_EQ(Code(row), 0);
        for (const Device& d : shipped) {
            if (d.ip == ip) {
                EXPECT_EQ(CorvaGetUpgradesDone(d.mac.c_str()), 1);
            }
        }
    }
    EXPECT_EQ(list->GetItemCount(), 4);
}

TEST_F(UpgradePageTest, ADeviceThatFailsForGoodEndsWithItsFailureWhateverThePackageSize)
{
    // A small package, so the upgrade reports through the library's 32-bit interface.
    std::vector<Device> devices = Cameras(2);
    Show(devices);
    ASSERT_EQ(CorvaSetUpgradeFaults(devices[0].mac.c_str(), R"({"finalFailure":-3})"), 1);
    ASSERT_EQ(CorvaSetUpgradeFaults(devices[1].mac.c_str(), R"({"failAtPercent":20,"faultTimes":0})"), 1);
    CheckAll();
    page->StartUpgradeAll("fw.bin");
    RunAll();
    // Each is retried as its failure allows, then ends with it; a minute of
    // the page's clock goes by in sixty ticks, the time-out is never reached.
    for (int second = 0; second < 10 * 60 && page->GetUpgradeStatus() != 0; ++second) {
        CUpgradeUILogic::OnTimer(0, page->GetUILogic().get());
        RunAll();
    }
    EXPECT_EQ(page->GetUpgradeStatus(), 0);
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Code(row), 3); // "Upgrade failed."
        EXPECT_EQ(CorvaGetUpgradesDone(devices[size_t(row)].mac.c_str()), 0);
    }
    EXPECT_EQ(LabelsSaying("Wait for retry."), 0);
    EXPECT_EQ(CorvaGetUpgradeCount(), 0);
}

// The page as the program shows it, following the device list: once a device
// reports a successful upgrade and answers again after its restart, its row
// shows the version it now holds, without a new search.
TEST_F(UpgradePageTest, RowShowsTheNewVersionOnceTheUpgradeSucceeded)
{
    std::vector<Device> devices = Cameras(2);
    for (Device& d : devices)
        d.version = "2.840.0000000.12.R"; // as the shipped cameras' versions read
    ASSERT_EQ(CorvaLoadFleetText(Fleet(devices).c_str()), 1);
    using NoPages = SilentDeviceListHost;
    auto listHost = std::make_shared<NoPages>();
    std::shared_ptr<CDeviceListUILogic> devices_ = CreateDeviceListUILogic(listHost);
    // The waits between the tries pass when the test says so.
    std::vector<std::function<void()>> retries;
    devices_->SetRetryScheduler([&retries](int, std::function<void()> again) { retries.push_back(again); });
    UpgradePageHost host;
    host.parentWindow = &window;
    host.deviceList = [devices_]() { return devices_; };
    std::shared_ptr<CUpgradeEventImp> listed = CreateUpgradeEventImp(host);
    listed->OnSize(0, 1100, 700);
    listed->MirrorDeviceList(devices_, true);
    for (const Device& d : devices) {
        DeviceInfoPtr info = MakeDeviceInfo();
        SearchDeviceRecord& r = info->searchRecord;
        r.ipVersion = 4;
        CopyFixedUtf8(r.ip, d.ip);
        CopyFixedUtf8(r.mac, d.mac);
        CopyFixedUtf8(r.deviceType, d.type);
        CopyFixedUtf8(r.detailType, d.type + "-model");
        CopyFixedUtf8(r.detailTypeLong, d.type + "-model");
        CopyFixedUtf8(r.version, d.version);
        r.port = 37777;
        r.initStatus = 2;
        info->addedByHand = 1; // listed as the manual add lists it, with its account
        CopyFixedUtf8(info->userName, "admin");
        CopyFixedUtf8(info->password, "good-pass");
        ASSERT_EQ(devices_->Task_InsertDevice(info), 0);
    }
    CSFListCtrl* rows = listed->GetListCtrl();
    ASSERT_EQ(rows->GetItemCount(), 2);
    EXPECT_EQ(Text(rows, 1, 4), "2.840.0000000.12.R");
    rows->SetCheck(1, 1);
    listed->StartUpgradeAll("fw.bin");
    RunAll();
    for (int round = 0; round < 50 && !retries.empty(); ++round) {
        std::vector<std::function<void()>> due;
        due.swap(retries);
        for (auto& again : due)
            again();
        RunAll();
    }
    ASSERT_EQ(CorvaGetUpgradesDone(devices[1].mac.c_str()), 1);
    EXPECT_EQ(Text(rows, 1, 4), "2.840.0000000.12.R.1") << "the upgraded device";
    EXPECT_EQ(Text(rows, 0, 4), "2.840.0000000.12.R") << "the device that was not upgraded";
    EXPECT_EQ(FixedText(devices_->GetDeviceList()[1]->searchRecord.version), "2.840.0000000.12.R.1");
    // The new version is read whole, not cut off in its column.
    auto* table = dynamic_cast<QTableWidget*>(rows);
    ASSERT_TRUE(table);
    const int needed = QFontMetrics(table->font()).horizontalAdvance(QStringLiteral("2.840.0000000.12.R.1"));
    EXPECT_LE(needed + 16, table->columnWidth(4));
    listed.reset();
}

TEST_F(UpgradePageTest, ResultTextsByCode)
{
    struct Case {
        int code;
        const char16_t* text;
    } cases[] = {{0, u"Success"},          {4, u"Upgrade timeout."},
                 {6, u"Upgrade Canceled."}, {8, u"Incorrect username or password."},
                 {16, u"Connection failed."}, {17, u"Exceeded the maximum connections."},
                 {18, u"Login failed."},    {-3, u"Login failed."}};
    for (const Case& c : cases)
        EXPECT_EQ(std::u16string(CUpgradeEventImp::ResultText(c.code)), c.text) << c.code;
}

TEST_F(UpgradePageTest, BatchButtonRefusesWhatItCannotStart)
{
    Show({{"10.60.0.1", "02:00:00:00:60:00", "IPC", "1.0"}, {"10.60.0.2", "02:00:00:00:60:01", "ACS", "1.0"}});
    page->OnBtnBatchUpgrade();
    EXPECT_EQ(g_messages.back(), "Attention: Please select an upgrade device.");
    CheckAll();
    page->OnBtnBatchUpgrade();
    EXPECT_EQ(g_messages.back(), "Attention: Please select same type devices.");
    list->SetCheck(0, 0);
    g_messageAnswer = 2; // the network warning declined
    page->OnBtnBatchUpgrade();
    EXPECT_NE(g_messages.back().find("Please make sure that the network is stable"), std::string::npos);
    EXPECT_FALSE(page->GetFileDlg()->GetDialog() && page->GetFileDlg()->IsOKEnabled());
    g_messageAnswer = 1;
    page->OnBtnBatchUpgrade();
    EXPECT_EQ(page->GetFileDlg()->GetTitle(), u"Batch Upgrade  ( Selected number of devices:1 )");
}

TEST_F(UpgradePageTest, FileDialogChecksThePackageInTheBoxAndStartsOnlyWhenOKCan)
{
    Show(Cameras(2));
    CheckAll();
    page->OnBtnBatchUpgrade();
    CUpgradeFileDlg& dlg = *page->GetFileDlg();
    // OK at its place from the client area's last column and row (599, 219), 72 x 25.
    QAbstractButton* ok = nullptr;
    for (QAbstractButton* button : dynamic_cast<QWidget*>(dlg.GetDialog())->findChildren<QAbstractButton*>())
        if (button->text() == QStringLiteral("OK"))
            ok = button;
    ASSERT_TRUE(ok);
    EXPECT_EQ(QRect(599 - 100, 219 - 35, 72, 25), ok->geometry());
    dlg.OnDlgKeyDown(0, 13); // Enter while OK is disabled does nothing
    EXPECT_EQ(page->GetUpgradeStatus(), 0);
    dlg.TakeBrowsedPath(u"bad.bin");
    EXPECT_EQ(g_messages.back(), "Error: Not BIOS upgrade file.");
    EXPECT_FALSE(dlg.IsOKEnabled());
    dlg.TakeBrowsedPath(u"fw.bin");
    EXPECT_TRUE(dlg.IsOKEnabled());
    // The box is editable: OK checks what it holds now.
    dlg.GetPathEdit()->SetWindowTextW(u"bad.bin");
    dlg.OnBtnOK();
    EXPECT_EQ(g_messages.back(), "Error: Not BIOS upgrade file.");
    EXPECT_EQ(page->GetUpgradeStatus(), 0);
    dlg.GetPathEdit()->SetWindowTextW(u"fw.bin");
    dlg.OnDlgKeyDown(0, 13);
    EXPECT_EQ(page->GetUpgradeStatus(), 1);
    EXPECT_EQ(dlg.GetPackagePath(), "fw.bin");
    RunAll();
    EXPECT_EQ(Code(0), 0);
    EXPECT_EQ(Code(1), 0);
}

// The file dialog's choices and Browse, and the page's hidden filter bar, at
// their rectangles' sizes: right and bottom one past the control.
TEST_F(UpgradePageTest, FileDialogAndFilterBarTakeTheirRectanglesSizes)
{
    Show(Cameras(1));
    CheckAll();
    page->OnBtnBatchUpgrade();
    CUpgradeFileDlg& dlg = *page->GetFileDlg();
    QAbstractButton* browse = nullptr;
    for (QAbstractButton* button : dynamic_cast<QWidget*>(dlg.GetDialog())->findChildren<QAbstractButton*>())
        if (button->text() == QStringLiteral("Browse"))
            browse = button;
    // The page's height as its last layout took it: the list is H - 125 high.
    const int H = dynamic_cast<QWidget*>(page->GetListCtrl())->height() + 125;
    const struct
    {
        const char* name;
        QWidget* control;
        QRect place;
    } rows[] = {
        {"APP", dynamic_cast<QWidget*>(dlg.GetAppChoice()), QRect(180, 105, 100, 28)},
        {"Android", dynamic_cast<QWidget*>(dlg.GetAndroidChoice()), QRect(290, 105, 100, 28)},
        {"Browse", browse, QRect(440, 55, 72, 25)},
        {"path box", dynamic_cast<QWidget*>(dlg.GetPathEdit()), QRect(180, 55, 250, 28)},
        {"filter bar", static_cast<QWidget*>(page->GetFilterBar()->GetView()->GetUIWnd()), QRect(0, 0, 0, H)},
    };
    for (const auto& row : rows) {
        ASSERT_NE(row.control, nullptr) << row.name;
        EXPECT_EQ(row.control->geometry(), row.place) << row.name;
    }
    // Its caption shows whole in it.
    EXPECT_LE(browse->fontMetrics().horizontalAdvance(browse->text()), browse->width());
}

TEST_F(UpgradePageTest, AndroidPackagesAreCheckedByTheirKind)
{
    Show({{"10.60.0.1", "02:00:00:00:60:00", "ANDROID", "1.0"}});
    std::ofstream("app.apk") << "apk";
    CheckAll();
    page->OnBtnBatchUpgrade();
    CUpgradeFileDlg& dlg = *page->GetFileDlg();
    dlg.RADIO_OnClicked(1, 1570, POINT{}); // "APP"
    EXPECT_EQ(dlg.GetAndroidChoice()->GetCheck(), 0);
    dlg.TakeBrowsedPath(u"app.apk");
    ASSERT_TRUE(dlg.IsOKEnabled());
    dlg.RADIO_OnClicked(1, 1571, POINT{}); // "Android" wants a .zip
    dlg.OnBtnOK();
    EXPECT_EQ(g_messages.back(), "Error: Type of the file is incorrect.");
    EXPECT_EQ(page->GetUpgradeStatus(), 0);
    dlg.RADIO_OnClicked(1, 1570, POINT{});
    dlg.OnBtnOK();
    EXPECT_EQ(page->GetUpgradeStatus(), 1);
    RunAll();
    EXPECT_EQ(Code(0), 0);
}

TEST_F(UpgradePageTest, DoorPhoneConfigurationIsDeletedOnlyAfterAConfirmation)
{
    Show({{"10.60.0.1", "02:00:00:00:60:00", "ZDO", "1.0"}});
    CheckAll();
    page->OnBtnBatchUpgrade();
    CUpgradeFileDlg& dlg = *page->GetFileDlg();
    int asked = 0;
    bool answer = false;
    SetConfigDeletionQuestion([&]() {
        ++asked;
        return answer;
    });
    dlg.GetClearBox()->SetCheck(1);
    dlg.TakeBrowsedPath(u"fw.bin");
    dlg.OnBtnOK();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(page->GetUpgradeStatus(), 0); // declined: nothing starts
    // With the SCM program the box is hidden, and nothing is deleted.
    dlg.GetTypeBox()->SetCurSel(1);
    dlg.SelectChanged(1516, 1);
    dlg.OnBtnOK();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(page->GetUILogic()->GetVdpOption().clearConfig);
    EXPECT_EQ(page->GetUILogic()->GetVdpOption().upgradeType, VDP_UPGRADE_SCM_PROGRAM);
    RunAll();
    EXPECT_EQ(Code(0), 0);
}

TEST_F(UpgradePageTest, DoorPhoneRowGoesThroughTheTypeDialog)
{
    Show({{"10.60.0.1", "02:00:00:00:60:00", "ZDO", "1.0"}});
    list->SetItemText(0, 6, u"fw.bin");
    page->OnButton(1103, 0);
    EXPECT_EQ(page->GetCurrentRow(), 0);
    EXPECT_EQ(page->GetUpgradeStatus(), 0); // the dialog decides
    CUpgradeTypeDlg& dlg = *page->GetTypeDlg();
    dlg.OnDlgKeyDown(0, 27); // Escape: the neutral setting, no start
    EXPECT_EQ(page->GetUpgradeStatus(), 0);
    EXPECT_EQ(page->GetUILogic()->GetVdpOption().upgradeType, -1);
    page->OnButton(1103, 0);
    dlg.GetClearBox()->SetCheck(1);
    dlg.GetTypeBox()->SetCurSel(1);
    dlg.SelectChanged(1514, 1);
    dlg.OnDlgKeyDown(0, 13);
    EXPECT_EQ(page->GetUpgradeStatus(), 1);
    EXPECT_FALSE(page->GetUILogic()->GetVdpOption().clearConfig); // hidden with the SCM program
    RunAll();
    EXPECT_EQ(Code(0), 0);
}

TEST_F(UpgradePageTest, StopEndsTheBatchAndReportsOnce)
{
    Show(Cameras(6));
    CheckAll();
    page->StartUpgradeAll("fw.bin");
    RunLoops();
    CorvaUpgradeStepAll();
    RunLoops();
    g_messageAnswer = 2;
    page->OnBtnBatchUpgrade(); // "stop?" declined
    EXPECT_EQ(page->GetUpgradeStatus(), 1);
    g_messageAnswer = 1;
    page->OnBtnBatchUpgrade();
    page->OnBtnBatchUpgrade();
    EXPECT_EQ(g_messages.back(), "Attention: Stopping,please waiting...");
    RunAll();
    EXPECT_EQ(page->GetUpgradeStatus(), 0);
    EXPECT_EQ(stopReports, 1);
    EXPECT_EQ(CorvaGetUpgradeCount(), 0);
    for (int row = 0; row < 6; ++row)
        EXPECT_EQ(Code(row), 6) << row;
    EXPECT_EQ(Text(list, 5, 8), "Cancel Operation");
}

// A long batch's rows join it a turn at a time (here one row a turn): the
// batch starts with the first, every row still ends with its own result, and
// a stop while rows are joining leaves every ticked row cancelled, none
// waiting for ever and none upgraded after the stop.
TEST_F(UpgradePageTest, RowsJoinALongBatchInTurnsAndAStopMidwayCancelsThemAll)
{
    CSlicedRun::SetDefaultSliceMs(0);
    const int n = 8;
    const std::vector<Device> devices = Cameras(n);
    Show(devices);
    CheckAll();
    list->SetCheck(3, 0);
    page->StartUpgradeAll("fw.bin");
    EXPECT_EQ(page->GetUpgradeStatus(), 1);
    EXPECT_EQ(Text(list, 0, 8), "Waiting...");
    EXPECT_EQ(Text(list, n - 1, 8), "") << "joins at a later turn";
    RunAll();
    EXPECT_EQ(page->GetUpgradeStatus(), 0);
    for (int row = 0; row < n; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Code(row), row == 3 ? CUpgradeEventImp::kNoResult : 0);
        EXPECT_EQ(Text(list, row, 6), row == 3 ? "" : "fw.bin");
        EXPECT_EQ(CorvaGetUpgradesDone(devices[size_t(row)].mac.c_str()), row == 3 ? 0 : 1);
    }

    CheckAll();
    page->StartUpgradeAll("fw.bin");
    ASSERT_TRUE(loops[1]->RunOneTask()); // a second row joins
    g_messageAnswer = 1;
    page->OnBtnBatchUpgrade(); // stop
    RunAll();
    EXPECT_EQ(page->GetUpgradeStatus(), 0);
    for (int row = 0; row < n; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Text(list, row, 6), "fw.bin");
        if (row < 2)
            continue; // started before the stop
        EXPECT_EQ(Code(row), 6);
        EXPECT_EQ(Text(list, row, 8), "Cancel Operation");
        EXPECT_EQ(CorvaGetUpgradesDone(devices[size_t(row)].mac.c_str()), row == 3 ? 0 : 1);
    }
}

TEST_F(UpgradePageTest, DeviceListWaitsWhileABatchRuns)
{
    auto module = std::make_shared<CDeviceListModule>(DeviceListShell{});
    JoinUpgradePageToDeviceList(*module, page);
    EXPECT_FALSE(module->IsBusy(BusyQuestion::FirmwareUpgrade));
    Show(Cameras(2));
    CheckAll();
    page->StartUpgradeAll("fw.bin");
    RunLoops();
    EXPECT_TRUE(module->IsBusy(BusyQuestion::FirmwareUpgrade));
    for (BusyQuestion other : {BusyQuestion::OtherListSorting, BusyQuestion::Configuration, BusyQuestion::ModifyIP})
        EXPECT_FALSE(module->IsBusy(other));
    RunAll();
    EXPECT_EQ(page->GetUpgradeStatus(), 0);
    EXPECT_FALSE(module->IsBusy(BusyQuestion::FirmwareUpgrade));
    // A page that is gone holds nothing up.
    page.reset();
    EXPECT_FALSE(module->IsBusy(BusyQuestion::FirmwareUpgrade));
    EXPECT_FALSE(module->IsBusy(BusyQuestion::OtherListSorting));
}

TEST_F(UpgradePageTest, ReconnectRestartsOnlyADeviceWaitingForItsOtherPort)
{
    struct Case {
        const char* name;
        int32_t aolPort;
        int32_t failMode;
        int32_t state;
        const char* type;
        bool restarts;
        int32_t tries = 0;
        bool endsFailed = false;
    };
    const std::vector<Case> cases = {
        {"other port", 37778, FAIL_MODE_OTHER_PORT, UPGRADE_STATE_RUNNING, "IPC", true},
        {"waiting", 37778, FAIL_MODE_WAIT, UPGRADE_STATE_WAITING, "IPC", true},
        {"no failure", 37778, FAIL_MODE_NONE, UPGRADE_STATE_RUNNING, "IPC", false},
        {"one port", 37777, FAIL_MODE_WAIT, UPGRADE_STATE_RUNNING, "IPC", false},
        {"no second port", 0, FAIL_MODE_WAIT, UPGRADE_STATE_RUNNING, "IPC", false},
        {"ended", 37778, FAIL_MODE_WAIT, UPGRADE_STATE_ENDED, "IPC", false},
        {"android", 37778, FAIL_MODE_WAIT, UPGRADE_STATE_RUNNING, "ANDROID", false},
        // Its third attempt under way: it is not restarted once more, it ends as failed.
        {"attempts used", 37778, FAIL_MODE_WAIT, UPGRADE_STATE_RUNNING, "IPC", false, 3, true},
    };
    std::vector<UpgradeTaskPtr> tasks = StartedBatch(int(cases.size()));
    ASSERT_EQ(tasks.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        UpgradeTaskPtr task = tasks[i];
        const int32_t handle = task->loginHandle;
        ASSERT_NE(handle, 0) << c.name;
        const int32_t oldState = task->state;
        char oldType[sizeof(task->deviceType)];
        std::memcpy(oldType, task->deviceType, sizeof(oldType));
        task->aolPort = c.aolPort;
        task->failMode = c.failMode;
        task->state = c.state;
        task->loginTries = c.tries;
        std::strcpy(task->deviceType, c.type);
        page->OnDeviceReconnect(handle, task->ip);
        EXPECT_EQ(task->loginHandle != handle, c.restarts) << c.name;
        EXPECT_EQ(Code(task->row) == 3, c.endsFailed) << c.name; // "Upgrade failed."
        std::memcpy(task->deviceType, oldType, sizeof(oldType));
        if (c.endsFailed)
            continue;
        task->state = oldState;
        task->failMode = FAIL_MODE_NONE;
        if (i >= 5)
            task->loginHandle = 0;
    }
    RunLoops();
    EXPECT_NE(tasks[0]->loginHandle, 0); // logged in again
    page->OnDeviceReconnect(0x7fff, "10.9.9.9"); // nobody's
}

TEST_F(UpgradePageTest, DisconnectInTheRebootWaitSwitchesLevelWaitsOrGivesUp)
{
    const char* offline = "Attention: Device is offline,please check device version.";
    struct Case {
        const char* name;
        int32_t aolPort;
        int32_t failMode, rebootWait, tries, state, succeeded;
        const char* type;
        int32_t failModeAfter; // a device ended offline has its fail mode cleared
        bool levelSwitched, restarts, waitText, message, endedOffline;
    };
    const std::vector<Case> cases = {
        {"two levels, first drop", 37778, 0, 1, 0, UPGRADE_STATE_RUNNING, 0, "IPC", 2, true, true, false, false, false},
        {"two levels, waiting", 37778, 3, 1, 0, UPGRADE_STATE_RUNNING, 0, "IPC", 3, false, true, false, false, false},
        {"two levels, second drop", 37778, 2, 1, 0, UPGRADE_STATE_RUNNING, 0, "IPC", 0, false, false, false, true, true},
        {"one level, first drop", 0, 0, 1, 0, UPGRADE_STATE_RUNNING, 0, "IPC", 2, false, false, true, false, false},
        {"one level, second drop", 37777, 2, 1, 0, UPGRADE_STATE_RUNNING, 0, "IPC", 0, false, false, false, true, true},
        {"third try", 37778, 0, 1, 3, UPGRADE_STATE_RUNNING, 0, "IPC", 0, false, false, false, true, true},
        {"third try, finished", 0, 0, 1, 3, UPGRADE_STATE_ENDED, 0, "IPC", 1, false, false, false, true, false},
        {"still sending", 37778, 0, 0, 0, UPGRADE_STATE_RUNNING, 0, "IPC", 0, false, false, false, false, false},
        {"package accepted", 0, 0, 1, 0, UPGRADE_STATE_RUNNING, 1, "IPC", 0, false, false, false, false, false},
        {"android", 0, 0, 1, 0, UPGRADE_STATE_RUNNING, 0, "ANDROID", 0, false, false, false, false, false},
    };
    std::vector<UpgradeTaskPtr> tasks = StartedBatch(int(cases.size()) + 2);
    ASSERT_EQ(tasks.size(), cases.size() + 2);
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        UpgradeTaskPtr task = tasks[i];
        const int32_t handle = task->loginHandle;
        task->aolPort = c.aolPort;
        task->failMode = c.failMode;
        task->portSwitch = c.rebootWait;
        task->loginTries = c.tries;
        task->state = c.state;
        task->succeeded = c.succeeded;
        task->level = 0;
        std::strcpy(task->deviceType, c.type);
        const size_t messages = posted.size();
        const int waiting = LabelsSaying("Wait for retry.");
        page->OnDeviceDisconnect(handle, task->ip);
        EXPECT_EQ(task->failMode, c.failModeAfter) << c.name;
        EXPECT_EQ(task->level == 1, c.levelSwitched) << c.name;
        EXPECT_EQ(task->loginHandle != handle, c.restarts) << c.name;
        EXPECT_EQ(LabelsSaying("Wait for retry.") - waiting, c.waitText ? 1 : 0) << c.name;
        EXPECT_EQ(posted.size() - messages, c.message ? 1u : 0u) << c.name;
        if (c.message) {
            EXPECT_EQ(posted.back(), offline) << c.name;
        }
        EXPECT_EQ(Code(task->row) == 5, c.endedOffline) << c.name;
        if (c.endedOffline) {
            EXPECT_EQ(task->state, UPGRADE_STATE_ENDED) << c.name;
        }
        if (c.waitText) {
            EXPECT_EQ(task->state, UPGRADE_STATE_WAITING) << c.name;
            EXPECT_EQ(task->portSwitch, 0) << c.name;
            EXPECT_EQ(task->transferState, 0) << c.name;
        }
        std::strcpy(task->deviceType, "IPC");
        task->state = UPGRADE_STATE_ENDED;
        task->failMode = FAIL_MODE_NONE;
        if (i >= 5)
            task->loginHandle = 0;
    }
    // One level: the first record of the login waits; later ones are not looked at.
    UpgradeTaskPtr first = tasks[cases.size()], twin = tasks[cases.size() + 1];
    for (const UpgradeTaskPtr& t : {first, twin}) {
        t->loginHandle = 9999;
        t->aolPort = 0;
        t->portSwitch = 1;
        t->failMode = FAIL_MODE_NONE;
        t->state = UPGRADE_STATE_RUNNING;
    }
    page->OnDeviceDisconnect(9999, first->ip);
    EXPECT_EQ(first->failMode, FAIL_MODE_OTHER_PORT);
    EXPECT_EQ(twin->failMode, FAIL_MODE_NONE);
    EXPECT_EQ(twin->portSwitch, 1);
    // Two accepted records of one login: each is traced with its place in the
    // whole batch, and every record of the batch is traced on the way.
    for (const UpgradeTaskPtr& t : {first, twin}) {
        t->loginHandle = 4242;
        t->succeeded = 1;
    }
    {
        sectest::TraceCapture trace;
        page->OnDeviceDisconnect(4242, first->ip);
        const std::string text = trace.Text();
        const std::string size = ",size:" + std::to_string(tasks.size());
        size_t lines = 0;
        for (size_t at = 0; (at = text.find("Disconnet1:", at)) != std::string::npos; ++at, ++lines)
            EXPECT_EQ(0, text.compare(text.find(",size:", at), size.size(), size)) << text;
        EXPECT_EQ(tasks.size(), lines) << text;
        for (size_t position : {cases.size(), cases.size() + 1})
            EXPECT_NE(std::string::npos, text.find("DisconnetXX1:4242, " + std::to_string(position) + ", ")) << text;
    }
    first->loginHandle = twin->loginHandle = 0;
    page->OnDeviceDisconnect(0x7fff, "10.9.9.9"); // nobody's
    RunLoops();
}

TEST_F(UpgradePageTest, SearchTextAndIpSort)
{
    Show({{"10.0.0.9", "02:00:00:00:60:00", "IPC", "v2.A"},
          {"10.0.0.10", "02:00:00:00:60:01", "Nvr", "3.0"},
          {"10.0.0.100", "02:00:00:00:60:02", "IPC", "1.0"},
          {"fe80::2", "02:00:00:00:60:03", "IPC", "1.0", 6}});
    struct Case {
        const char16_t* text;
        std::vector<std::string> ips;
    } cases[] = {
        {u"10.0.0.1", {"10.0.0.10", "10.0.0.100"}},
        {u"v2.a", {"10.0.0.9"}},
        {u"ipc", {"10.0.0.9", "10.0.0.100"}},
        {u"nvr", {}}, // the type is compared as stored
        {u"model", {}},
    };
    for (const Case& c : cases) {
        page->GetSearchEdit()->SetWindowTextW(c.text);
        std::vector<std::string> shown;
        for (const DEVICE_INFO& d : page->GetStoredRecords())
            if (page->IsDeviceMatchFilter(d.searchRecord))
                shown.push_back(d.searchRecord.ip);
        EXPECT_EQ(shown, c.ips);
    }
    page->GetSearchEdit()->SetWindowTextW(u"");

    // The IP column sorts by number, each sort turning the direction (one for
    // the whole program: descending at the start, earlier sorts may have
    // turned it); the stored records, also the IPv6 one without a row, stay.
    const bool startsAscending = CUpgradeEventImp::IsIPSortAscending();
    const std::vector<std::string> descending = {"10.0.0.100", "10.0.0.10", "10.0.0.9"};
    const std::vector<std::string> ascending(descending.rbegin(), descending.rend());
    auto rows = [&] {
        std::vector<std::string> ips;
        for (int row = 0; row < list->GetItemCount(); ++row)
            ips.push_back(Text(list, row, 3));
        return ips;
    };
    int column = 3;
    list->SetCheck(0, 1);
    page->OnListSorted(reinterpret_cast<uintptr_t>(&column), 0);
    EXPECT_EQ(rows(), startsAscending ? ascending : descending);
    EXPECT_EQ(Text(list, 0, 1), "1");
    EXPECT_EQ(list->IsCheck(0), 0);
    EXPECT_EQ(CUpgradeEventImp::IsIPSortAscending(), !startsAscending);
    page->OnListSorted(reinterpret_cast<uintptr_t>(&column), 0);
    EXPECT_EQ(rows(), startsAscending ? descending : ascending);
    EXPECT_EQ(page->GetStoredRecords().size(), 4u);
    EXPECT_EQ(page->FindDeviceRecord(1), 1);
}

// The page mid-batch and both dialogs, drawn with the program's skin; the
// pictures go to QUILLON_SHOT_DIR when it is set.
TEST_F(UpgradePageTest, PicturesMidBatchAndOfBothDialogs)
{
    std::vector<Device> devices = Cameras(7);
    devices.push_back({"10.60.0.8", "02:00:00:00:60:07", "ZDO", "1.0"});
    Show(devices);
    ASSERT_EQ(CorvaSetUpgradeFaults("02:00:00:00:60:01", R"({"refuseSend":true})"), 1);
    for (int row = 0; row < 7; ++row)
        list->SetCheck(row, 1);
    page->StartUpgradeAll("fw.bin");
    RunLoops();
    for (int i = 0; i < 14; ++i) {
        CorvaUpgradeStepAll();
        RunLoops();
    }
    QWidget* view = static_cast<QWidget*>(page->PageWnd());
    window.resize(1100, 640);
    view->setGeometry(0, 0, 1100, 640);
    page->OnSize(0, 1100, 640);
    window.show();
    view->show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    const char* dir = std::getenv("QUILLON_SHOT_DIR");
    auto shoot = [&](QWidget* widget, const char* name) {
        QPixmap picture = widget->grab();
        EXPECT_FALSE(picture.isNull()) << name;
        if (dir)
            picture.save(QString::fromUtf8(dir) + "/" + name);
    };
    // Mid-batch: five devices upgrading without a result yet, the refused one
    // failed, the seventh waiting; the door station was not checked.
    EXPECT_EQ(page->GetUpgradeStatus(), 1);
    EXPECT_EQ(page->GetUILogic()->RunningCount(), 5);
    for (int row : {0, 2, 3, 4, 5}) {
        EXPECT_EQ(Code(row), CUpgradeEventImp::kNoResult) << row;
        EXPECT_EQ(Text(list, row, 8), "Upgrading") << row;
    }
    EXPECT_EQ(Code(1), 2); // "Send file failed."
    EXPECT_EQ(Code(6), CUpgradeEventImp::kNoResult);
    EXPECT_EQ(Text(list, 6, 8), "Waiting...");
    EXPECT_EQ(Code(7), CUpgradeEventImp::kNoResult);
    EXPECT_EQ(Text(list, 7, 6), "");
    shoot(view, "upgrade_page.png");
    page->GetFileDlg()->SetDeviceGroup(2);
    page->GetFileDlg()->SetSelectedCount(3);
    page->GetFileDlg()->TakeBrowsedPath(u"fw.bin");
    QWidget* file = static_cast<QWidget*>(page->GetFileDlg()->GetUIWnd());
    file->show();
    QApplication::processEvents();
    // Door phones: the program type and the clearing choice are offered, OK takes the package.
    EXPECT_EQ(page->GetFileDlg()->GetTitle(), u"Batch Upgrade  ( Selected number of devices:3 )");
    EXPECT_TRUE(page->GetFileDlg()->IsOKEnabled());
    EXPECT_TRUE(dynamic_cast<QWidget*>(page->GetFileDlg()->GetTypeBox())->isVisible());
    EXPECT_TRUE(dynamic_cast<QWidget*>(page->GetFileDlg()->GetClearBox())->isVisible());
    shoot(file, "upgrade_file_dialog.png");
    page->GetTypeDlg()->SetDeviceGroup(2);
    QWidget* type = static_cast<QWidget*>(page->GetTypeDlg()->GetUIWnd());
    type->show();
    QApplication::processEvents();
    EXPECT_TRUE(dynamic_cast<QWidget*>(page->GetTypeDlg()->GetTypeBox())->isVisible());
    EXPECT_TRUE(dynamic_cast<QWidget*>(page->GetTypeDlg()->GetClearBox())->isVisible());
    shoot(type, "upgrade_type_dialog.png");
    file->hide();
    type->hide();
}

// "Export device list" over an earlier Device.xlsx of that folder: a full
// disk or a kill keeps the earlier file, or the whole new list is there.
TEST_F(UpgradePageTest, ExportOverAnEarlierListKeepsItOrWritesAWholeNewOne)
{
    Show(Cameras(3));
    list->SetCheck(0, 1);
    list->SetCheck(2, 1);
    const std::string folder = std::filesystem::current_path().string() + "/export-faults";
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/Device.xlsx";
    auto exported = [&](const std::string& bytes) {
        const std::string copy = folder + "/check.xlsx";
        std::ofstream(copy, std::ios::binary) << bytes;
        CSaveToExcel book(false);
        std::vector<DEVICE_INFO> read;
        const bool opened = book.OpenExcel(copy);
        if (opened)
            CDeviceListSheet(book).ReadDeviceList(read);
        book.CloseExcel();
        std::filesystem::remove(copy);
        return opened && read.size() == 2 && FixedText(read[1].searchRecord.ip) == "10.60.0.3";
    };
    ASSERT_TRUE(page->ExportCheckedRows(folder));
    const uint64_t size = std::filesystem::file_size(path);
    writerfault::ExpectOldOrNew(path, "the user's earlier list", size, [&]() { return page->ExportCheckedRows(folder); },
                                exported);
}

TEST_F(UpgradePageTest, CheckedDevicesExportAndImportBack)
{
    Show(Cameras(3));
    list->SetCheck(0, 1);
    list->SetCheck(2, 1);
    ASSERT_TRUE(page->ExportCheckedRows("."));
    // A fresh page takes each address once; one it holds already is dropped.
    page->ClearDeviceList();
    Show({{"10.60.0.1", "02:00:00:00:60:00", "IPC", "2.0"}});
    page->ImportDevices("Device.xlsx");
    page->ImportDevices("Device.xlsx");
    ASSERT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(Text(list, 1, 3), "10.60.0.3");
    EXPECT_EQ(page->GetStoredRecords().size(), 2u);
    EXPECT_EQ(page->GetStoredRecords()[1].searchRecord.ipVersion, 4);
    EXPECT_EQ(list->IsCheck(1), 0);
    EXPECT_TRUE(g_messages.empty());

    // The user's import: the dialog offers only what is read, and a refused
    // file says why.
    std::ofstream("old.xls") << std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) << std::string(504, '\0');
    {
        CSaveToExcel blank(false); // a workbook without the device list's rows
        ASSERT_TRUE(blank.OpenExcel("empty.xlsx"));
        ASSERT_TRUE(blank.SaveAs("empty.xlsx"));
    }
    const std::string folder = std::filesystem::current_path().string();
    for (const char* chosen : {"old.xls", "empty.xlsx"}) {
        SCOPED_TRACE(chosen);
        QStringList offered;
        QElapsedTimer waited;
        waited.start();
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            if (offered.isEmpty()) {
                offered = dialog->nameFilters();
                // Typed by hand, whatever the filter.
                dialog->setNameFilter(QStringLiteral("*"));
            }
            // The dialog loads its folder in its own time and may drop a name
            // given before that: type it again until it holds, then accept.
            const QStringList selected = dialog->selectedFiles();
            if ((selected.size() != 1 || QFileInfo(selected[0]).fileName() != QString::fromUtf8(chosen)) &&
                !waited.hasExpired(30000)) {
                const QString path = QString::fromStdString(folder + "/" + chosen);
                dialog->selectFile(path);
                if (auto* typed = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                    typed->setText(path);
                return;
            }
            poll.stop();
            static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
        });
        poll.start(10);
        g_messages.clear();
        page->OnBtnImport();
        poll.stop();
        EXPECT_EQ(QStringList{QStringLiteral("Excel files (*.xlsx)")}, offered);
        ASSERT_EQ(1u, g_messages.size());
        EXPECT_NE(std::string::npos, g_messages[0].find(std::string(chosen) == "old.xls" ? "only .xlsx" : "template"))
            << g_messages[0];
        EXPECT_EQ(list->GetItemCount(), 2);
    }
}


// The library's disconnect and reconnect reports, handed to the page on the
// test's thread as the main window hands them on loop 1 to the login's owner.
struct ConnectionEvents {
    std::mutex mutex;
    std::vector<std::pair<int32_t, bool>> events; // login, back on line
    static void Lost(int32_t login, const char*, int32_t, void* self)
    {
        static_cast<ConnectionEvents*>(self)->Add(login, false);
    }
    static void Back(int32_t login, const char*, int32_t, void* self)
    {
        static_cast<ConnectionEvents*>(self)->Add(login, true);
    }
    void Add(int32_t login, bool back)
    {
        std::lock_guard<std::mutex> lock(mutex);
        events.emplace_back(login, back);
    }
    std::vector<std::pair<int32_t, bool>> Take()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return std::move(events);
    }
};
ConnectionEvents g_connections; // outlives every library thread of the program

// Twenty devices of every kind the page upgrades, one package, five in flight;
// five of them meet a fault of their own and end with its text, the rest with
// their new version.
TEST_F(UpgradePageTest, TwentyDevicesOfEveryKindEndEachWithTheirOwnOutcome)
{
    uint32_t now = 5000;
    SetUpgradeClock([&now]() { return now; });
    const bool slowMode = CUIConfigStore::Instance().GetValues().bUpgradeMode;
    CUIConfigStore::Instance().Update([](UIConfigValues& v) { v.bUpgradeMode = false; }); // 64-bit from 100 MiB
    struct Restore {
        bool slowMode;
        ~Restore()
        {
            SetUpgradeClock(nullptr);
            CUIConfigStore::Instance().Update([this](UIConfigValues& v) { v.bUpgradeMode = slowMode; });
        }
    } restore{slowMode};
    page->GetUILogic()->SetSettingsSource([]() { return CUpgradeUILogic::Settings{20, 2}; });
    NetInit(&ConnectionEvents::Lost, &g_connections);
    NetSetReconnectCallback(&ConnectionEvents::Back, &g_connections);
    g_connections.Take();

    // Kinds in turn: camera, recorder, access controller, door phone (two
    // levels, then one), Android panel.
    const char* kinds[] = {"IPC", "NVR", "ACS", "ZDO", "ANDROID"};
    struct Fault {
        int device;
        const char* setting; // upgrade faults, or null
        const char* password;
        int code;            // the row's result, -1: its new version
        const char* note;    // the note column at the end, null: not looked at
        const char* detail = ""; // what the result's details add to its text
    };
    const std::vector<Fault> faults = {
        {0, R"({"failAtPercent":40,"faultTimes":1})", "good-pass", -1, nullptr}, // retried when seen again
        {1, R"({"offlineAtPercent":100,"faultTimes":1})", "good-pass", -1, nullptr}, // drops in its writing
        {2, R"({"stallAtPercent":50})", "good-pass", 4, "Upgrade timeout"},
        {5, R"({"finalFailure":-3})", "good-pass", 3, nullptr},
        // A refused account says which one was tried, never its password.
        {8, nullptr, "wrong-pass", 8, nullptr, "\nAccount tried: \"admin\"."},
    };
    auto faultOf = [&](int i) -> const Fault* {
        for (const Fault& f : faults)
            if (f.device == i)
                return &f;
        return nullptr;
    };
    std::vector<Device> devices;
    for (int i = 0; i < 20; ++i) {
        char mac[32];
        std::snprintf(mac, sizeof(mac), "02:00:00:00:62:%02x", i);
        devices.push_back({"10.62.0." + std::to_string(i + 1), mac, kinds[i % 5], "1.0"});
    }
    ASSERT_EQ(CorvaLoadFleetText(Fleet(devices).c_str()), 1);
    for (int i = 0; i < 20; ++i) {
        const Fault* f = faultOf(i);
        const bool twoLevels = i % 5 == 3 && i % 10 == 3;
        ShowOnUpgradePage(*page, devices[i].ip, devices[i].mac, devices[i].type, "1.0", 4,
                          f ? f->password : "good-pass", twoLevels ? 3800 : 0);
        if (f && f->setting) {
            ASSERT_EQ(CorvaSetUpgradeFaults(devices[i].mac.c_str(), f->setting), 1) << i;
        }
    }
    {
        std::ofstream("big.bin") << "PK";
    }
    std::filesystem::resize_file("big.bin", 100LL << 20); // sparse

    int most = 0, mostRunning = 0;
    auto settle = [&]() {
        for (int i = 0; i < 5000; ++i) {
            RunLoops();
            CorvaFlushCallbacks();
            bool moved = false;
            for (const auto& e : g_connections.Take()) {
                moved = true;
                if (!page->OwnsLoginHandle(e.first))
                    continue;
                if (e.second)
                    page->OnDeviceReconnect(e.first, "");
                else
                    page->OnDeviceDisconnect(e.first, "");
            }
            RunLoops();
            most = std::max(most, CorvaGetUpgradeCount());
            mostRunning = std::max(mostRunning, page->GetUILogic()->RunningCount());
            if (CorvaUpgradeStepAll() == 0 && !moved) {
                RunLoops();
                if (CorvaUpgradeStepAll() == 0)
                    return;
            }
        }
        ADD_FAILURE() << "the batch never settles";
    };
    auto tick = [&](int seconds) {
        for (int i = 0; i < seconds; ++i) {
            CUpgradeUILogic::OnTimer(0, page->GetUILogic().get());
            settle();
        }
    };

    CheckAll();
    page->SetAppZipPackage(true); // the panels take all-in-one packages
    page->SetVdpOption({2, false, VDP_UPGRADE_MAIN_PROGRAM});
    page->StartUpgradeAll("big.bin");
    settle();
    // The retried device and the one that dropped wait to be seen again; the
    // stalled one holds its place; the rest went through the other two.
    EXPECT_EQ(LabelsSaying("Wait for retry."), 2);
    EXPECT_EQ(page->GetUILogic()->RunningCount(), 3);
    EXPECT_EQ(page->GetUpgradeStatus(), 1);
    tick(61); // seen on line twice: the first device restarts and succeeds
    EXPECT_EQ(CorvaGetUpgradesDone(devices[0].mac.c_str()), 1);
    EXPECT_EQ(CorvaGetUpgradesDone(devices[1].mac.c_str()), 0); // still off line
    EXPECT_EQ(LabelsSaying("Wait for retry."), 1);
    ASSERT_EQ(CorvaSetDeviceOnline(devices[1].mac.c_str(), 1), 1);
    tick(120);
    EXPECT_EQ(CorvaGetUpgradesDone(devices[1].mac.c_str()), 1);
    EXPECT_EQ(page->GetUpgradeStatus(), 1); // the stalled device still runs
    now += 20 * 60000;
    tick(1);
    EXPECT_EQ(page->GetUpgradeStatus(), 0);
    EXPECT_EQ(CorvaGetUpgradeCount(), 0);
    EXPECT_EQ(most, 5);
    EXPECT_EQ(mostRunning, 5);

    // The next search reads the versions again and updates the rows.
    for (int row = 0; row < 20; ++row) {
        int32_t error = 0;
        const int32_t login = NetLogin(devices[row].ip.c_str(), 37777, "admin", "good-pass", nullptr, &error);
        ASSERT_GT(login, 0) << row;
        NETDEV_VERSION_INFO info{};
        int32_t length = 0;
        ASSERT_EQ(NetQueryDevState(login, CORVA_STATE_VERSION_INFO, &info, sizeof(info), &length, 1000), 1);
        NetLogout(login);
        DEVICE_INFO d = page->GetStoredRecords()[size_t(row)];
        std::snprintf(d.searchRecord.version, sizeof(d.searchRecord.version), "%s", info.szSoftWareVersion);
        page->UpdateDeviceRow(devices[row].ip, devices[row].mac, d);
    }
    for (int row = 0; row < 20; ++row) {
        SCOPED_TRACE(devices[row].type + " " + devices[row].ip);
        const Fault* f = faultOf(row);
        const int code = f && f->code >= 0 ? f->code : 0;
        page->OnButton(1156, row);
        EXPECT_EQ(Code(row), code);
        EXPECT_EQ(Caption(), devices[row].ip + " " +
                                 QString::fromStdU16String(CUpgradeEventImp::ResultText(code)).toStdString() +
                                 (f ? f->detail : ""));
        EXPECT_EQ(Text(list, row, 4), code == 0 ? "1.0.1" : "1.0");
        EXPECT_EQ(CorvaGetUpgradesDone(devices[row].mac.c_str()), code == 0 ? 1 : 0);
        if (f && f->note) {
            EXPECT_EQ(Text(list, row, 8), f->note);
        }
    }
    EXPECT_GE(stopReports, 1);
}

} // namespace

// The page opened late on a long list fills over several turns of the loop.
// What happens meanwhile (rows written by number, a device removed or changed,
// more devices, the page hidden again) leaves it as a page that took the whole
// list in one step at the same moments.
// A batch over more rows than the page shows, as the program runs it: at the
// start only the rows in sight get a progress bar's widgets, a row scrolled to
// shows its bar, every row ends with its own result (drawn, no widget), the
// device list learns which devices to query again, and no row keeps a widget.
TEST_F(UpgradePageTest, LongBatchShowsBarsInSightAndEndsEveryRowWithItsResult)
{
    const int n = 30;
    const std::vector<Device> devices = Cameras(n);
    ASSERT_EQ(CorvaLoadFleetText(Fleet(devices).c_str()), 1);
    using NoPages = SilentDeviceListHost;
    auto listHost = std::make_shared<NoPages>();
    std::shared_ptr<CDeviceListUILogic> found = CreateDeviceListUILogic(listHost);
    found->SetRetryScheduler([](int, std::function<void()>) {});
    UpgradePageHost host;
    host.parentWindow = &window;
    host.deviceList = [found]() { return found; };
    std::shared_ptr<CUpgradeEventImp> batch = CreateUpgradeEventImp(host);
    QWidget* view = static_cast<QWidget*>(batch->PageWnd());
    view->setGeometry(0, 0, 1100, 640);
    batch->OnSize(0, 1100, 640);
    batch->MirrorDeviceList(found, true);
    for (const Device& d : devices) {
        DeviceInfoPtr info = MakeDeviceInfo();
        SearchDeviceRecord& r = info->searchRecord;
        r.ipVersion = 4;
        CopyFixedUtf8(r.ip, d.ip);
        CopyFixedUtf8(r.mac, d.mac);
        CopyFixedUtf8(r.deviceType, d.type);
        CopyFixedUtf8(r.detailType, d.type + "-model");
        CopyFixedUtf8(r.version, d.version);
        r.port = 37777;
        r.initStatus = 2;
        info->addedByHand = 1;
        CopyFixedUtf8(info->userName, "admin");
        CopyFixedUtf8(info->password, "good-pass");
        ASSERT_EQ(found->Task_InsertDevice(info), 0);
    }
    auto* rows = dynamic_cast<CSFQTListCtrl*>(batch->GetListCtrl());
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->GetItemCount(), n);
    window.show();
    view->show();
    QApplication::processEvents();
    for (int row = 0; row < n; ++row)
        rows->SetCheck(row, row == 7 ? 0 : 1); // one device stays out
    auto bar = [&](int row) -> QProgressBar* {
        QWidget* holder = rows->cellWidget(row, 7);
        QProgressBar* shown = holder ? holder->findChild<QProgressBar*>() : nullptr;
        return shown && shown->isVisibleTo(holder) ? shown : nullptr;
    };

    const int inSight = rows->rowAt(rows->viewport()->height() - 1) + 1;
    ASSERT_GT(inSight, 3);
    ASSERT_LT(inSight, n - 5);
    batch->StartUpgradeAll("fw.bin");
    EXPECT_LE(rows->CellWidgetCount(), inSight) << "the OK itself makes widgets for the rows in sight only";
    QApplication::processEvents();
    EXPECT_LE(rows->CellWidgetCount(), inSight);
    EXPECT_TRUE(bar(0));
    EXPECT_FALSE(bar(7)) << "not in the batch";
    EXPECT_EQ(rows->cellWidget(n - 1, 7), nullptr);
    EXPECT_EQ(Text(rows, n - 1, 8), "Waiting...");
    rows->verticalScrollBar()->setValue(rows->verticalScrollBar()->maximum());
    QApplication::processEvents();
    ASSERT_TRUE(bar(n - 1)) << "a waiting row scrolled to shows its bar";
    EXPECT_EQ(bar(n - 1)->value(), 0);

    RunAll();
    EXPECT_EQ(batch->GetUpgradeStatus(), 0);
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(rows->CellWidgetCount(), 0) << "rows back to idle hold no widget";
    // What only a running row needs is gone: no handle look-up, no progress
    // record per row (the idle rows share one), and every row keeps its result.
    EXPECT_EQ(batch->GetUILogic()->BoundHandles(), 0u);
    EXPECT_LE(rows->ProgressRecordCount(), 1);
    for (const UpgradeTaskPtr& task : batch->GetUILogic()->Tasks().Snapshot())
        EXPECT_TRUE(task->filePath.empty()) << "the package path of an ended device";
    for (int row = 0; row < n; ++row) {
        SCOPED_TRACE(row);
        const bool ticked = row != 7;
        EXPECT_EQ(batch->GetResultCode(row), ticked ? 0 : CUpgradeEventImp::kNoResult);
        const CSFQTListCtrl::PaintedButtonState result = rows->PaintedButton(row, 1156);
        EXPECT_EQ(result.found && result.visible, ticked);
        const DeviceInfoPtr device = found->FindListedDevice(devices[size_t(row)].ip, devices[size_t(row)].mac);
        ASSERT_TRUE(device);
        EXPECT_EQ(device->refreshAtSearch, ticked);
        const CSFQTListCtrl::PaintedButtonState upgrade = rows->PaintedButton(row, 1103);
        EXPECT_TRUE(upgrade.found && upgrade.visible && upgrade.enabled);
    }
    window.hide();
    batch.reset();
}

TEST_F(UpgradePageTest, PageOpenedLateFillsInPartsAndEndsAsInOneStep)
{
    using NoPages = SilentDeviceListHost;
    auto listHost = std::make_shared<NoPages>();
    std::shared_ptr<CDeviceListUILogic> devices = CreateDeviceListUILogic(listHost);
    std::deque<std::function<void()>> turns;
    const size_t perTurn = 40;
    auto sliced = [&] { CDeviceListMirror::SetTurns([&turns](std::function<void()> t) { turns.push_back(t); }, perTurn); };
    auto oneStep = [&] { CDeviceListMirror::SetTurns([&turns](std::function<void()> t) { turns.push_back(t); }, 1u << 30); };
    auto runTurns = [&](int count) {
        for (int i = 0; i < count && !turns.empty(); ++i) {
            auto turn = turns.front();
            turns.pop_front();
            turn();
        }
    };
    UpgradePageHost host;
    host.parentWindow = &window;
    host.deviceList = [devices]() { return devices; };
    std::shared_ptr<CUpgradeEventImp> parts = CreateUpgradeEventImp(host);
    std::shared_ptr<CUpgradeEventImp> whole = CreateUpgradeEventImp(host);
    for (auto& p : {parts, whole}) {
        p->OnSize(0, 1100, 700);
        p->MirrorDeviceList(devices, false);
    }
    auto insert = [&](int i, const std::string& version) {
        DeviceInfoPtr info = MakeDeviceInfo();
        SearchDeviceRecord& r = info->searchRecord;
        r.ipVersion = 4;
        char mac[32];
        std::snprintf(mac, sizeof(mac), "02:00:00:01:%02x:%02x", i / 256, i % 256);
        CopyFixedUtf8(r.ip, "10.61." + std::to_string(i / 200) + "." + std::to_string(i % 200 + 1));
        CopyFixedUtf8(r.mac, mac);
        CopyFixedUtf8(r.deviceType, "IPC");
        CopyFixedUtf8(r.detailType, "IPC-model");
        CopyFixedUtf8(r.version, version);
        r.port = 37777;
        r.initStatus = 2;
        info->foundBy = 1;
        devices->Task_InsertDevice(info);
        return std::u16string(mac, mac + std::strlen(mac));
    };
    std::vector<std::u16string> macs;
    sliced();
    for (int i = 0; i < 300; ++i)
        macs.push_back(insert(i, "1.0"));
    EXPECT_EQ(parts->GetListCtrl()->GetItemCount(), 0) << "hidden: the notices are held";

    // Both pages open at the same moment: one takes the list in one step, the other in parts.
    oneStep();
    whole->ShowPage(1);
    sliced();
    parts->ShowPage(1);
    ASSERT_EQ(whole->GetListCtrl()->GetItemCount(), 300);
    runTurns(2);
    EXPECT_EQ(parts->GetListCtrl()->GetItemCount(), int(2 * perTurn)) << "a share per turn";
    // Meanwhile: a run writes rows by number, one shown and one pending device
    // change, a shown device leaves the list (its row stays until the next
    // rebuild, as ever), more devices come.
    for (auto& p : {parts, whole}) {
        p->SetNoteText(3, u"Waiting...");
        p->ShowResult(7, false, 4);
    }
    insert(5, "2.0");
    insert(250, "2.0");
    devices->RemoveDevicesByMac(macs[10]);
    for (int i = 300; i < 330; ++i)
        insert(i, "1.0");
    runTurns(3);
    EXPECT_LT(parts->GetListCtrl()->GetItemCount(), whole->GetListCtrl()->GetItemCount());
    for (auto& p : {parts, whole})
        p->ShowPage(0);
    insert(100, "3.0");
    insert(330, "1.0");
    runTurns(2); // a page hidden before it caught up goes on catching up
    for (auto& p : {parts, whole})
        p->ShowPage(1);
    runTurns(100);
    EXPECT_TRUE(turns.empty());

    CSFListCtrl* a = parts->GetListCtrl();
    CSFListCtrl* b = whole->GetListCtrl();
    ASSERT_EQ(a->GetItemCount(), 331);
    ASSERT_EQ(a->GetItemCount(), b->GetItemCount());
    for (int row = 0; row < a->GetItemCount(); ++row) {
        SCOPED_TRACE(row);
        for (int column = 0; column <= 9; ++column)
            ASSERT_EQ(Text(a, row, column), Text(b, row, column)) << column;
        ASSERT_EQ(a->IsCheck(row), b->IsCheck(row));
        ASSERT_EQ(parts->GetResultCode(row), whole->GetResultCode(row));
    }
    EXPECT_EQ(Text(a, 3, 8), "Waiting...");
    EXPECT_EQ(Text(a, 5, 4), "2.0");
    EXPECT_EQ(Text(a, 100, 4), "3.0");
    EXPECT_EQ(Text(a, 250, 4), "2.0");
    EXPECT_EQ(Text(a, 330, 3), "10.61.1.131");
    CDeviceListMirror::SetTurns(nullptr, 0);
    parts.reset();
    whole.reset();
}

// Each row finds its own record when devices share an address, and again
// after a device moves to another address; every record that shares an
// address with a later one is marked as a conflict.
TEST_F(UpgradePageTest, RowsFindTheirRecordsWhenAddressesAreSharedOrChange)
{
    using NoPages = SilentDeviceListHost;
    auto listHost = std::make_shared<NoPages>();
    std::shared_ptr<CDeviceListUILogic> devices = CreateDeviceListUILogic(listHost);
    std::deque<std::function<void()>> turns;
    CDeviceListMirror::SetTurns([&turns](std::function<void()> t) { turns.push_back(t); }, 1u << 30);
    UpgradePageHost host;
    host.parentWindow = &window;
    host.deviceList = [devices]() { return devices; };
    std::shared_ptr<CUpgradeEventImp> shown = CreateUpgradeEventImp(host);
    shown->OnSize(0, 1100, 700);
    shown->MirrorDeviceList(devices, true);
    shown->ShowPage(1);
    auto put = [&](int mac, const std::string& ip) {
        DeviceInfoPtr info = MakeDeviceInfo();
        SearchDeviceRecord& r = info->searchRecord;
        r.ipVersion = 4;
        CopyFixedUtf8(r.ip, ip);
        CopyFixedUtf8(r.mac, "02:00:00:02:00:0" + std::to_string(mac));
        CopyFixedUtf8(r.deviceType, "IPC");
        CopyFixedUtf8(r.detailType, "IPC-model");
        CopyFixedUtf8(r.version, "1.0");
        r.port = 37777;
        r.initStatus = 2;
        info->foundBy = 1;
        devices->Task_InsertDevice(info);
        while (!turns.empty()) {
            auto turn = turns.front();
            turns.pop_front();
            turn();
        }
    };
    struct Step {
        int mac;
        const char* ip;
        std::vector<bool> conflicts; // of the stored records, in their order, after the step
    } steps[] = {
        {1, "10.62.0.1", {false}},
        {2, "10.62.0.1", {true, true}},
        {3, "10.62.0.2", {true, true, false}},
        {4, "10.62.0.1", {true, true, false, true}},
        {1, "10.62.0.2", {true, true, false, true}}, // the first device moves to the third one's address
        {3, "10.62.0.3", {true, true, false, true}}, // and the third one away from it
        {5, "10.62.0.2", {true, true, false, true, true}},
    };
    CSFListCtrl* rows = shown->GetListCtrl();
    for (const Step& step : steps) {
        SCOPED_TRACE(std::to_string(step.mac) + " at " + step.ip);
        put(step.mac, step.ip);
        const std::vector<DEVICE_INFO>& records = shown->GetStoredRecords();
        ASSERT_EQ(records.size(), step.conflicts.size());
        for (size_t i = 0; i < records.size(); ++i)
            EXPECT_EQ(records[i].addressConflict, step.conflicts[i]) << i;
        for (int row = 0; row < rows->GetItemCount(); ++row) {
            const int found = shown->FindDeviceRecord(row);
            ASSERT_GE(found, 0) << row;
            EXPECT_EQ(FixedText(records[size_t(found)].searchRecord.mac), Text(rows, row, 9)) << row;
            EXPECT_EQ(FixedText(records[size_t(found)].searchRecord.ip), Text(rows, row, 3)) << row;
        }
    }
    CDeviceListMirror::SetTurns(nullptr, 0);
}

namespace {

using DialogLook = WindowLook;
DialogLook LookOf(void* window) { return LookOfWindow(static_cast<QWidget*>(window)); }

// A dialog built at once and one left to its first need, both given the
// case's state, must look the same and keep the same title and OK state.
template <class Dlg>
void ExpectLateBuiltEqualsEarly(QWidget* parent, const char* name, const std::function<void(Dlg&)>& give,
                                const std::function<QString(Dlg&)>& state)
{
    SCOPED_TRACE(name);
    DialogLook looks[2];
    QString states[2];
    for (int early = 0; early < 2; ++early) {
        auto dlg = Dlg::Create(std::weak_ptr<CUpgradeEventImp>(), parent);
        EXPECT_FALSE(dlg->IsBuilt());
        if (early) {
            EXPECT_NE(dlg->GetDialog(), nullptr);
        }
        give(*dlg);
        states[early] = state(*dlg);
        ASSERT_NE(dlg->GetDialog(), nullptr);
        looks[early] = LookOf(dlg->GetUIWnd());
    }
    EXPECT_EQ(states[0], states[1]);
    EXPECT_EQ(looks[0].controls, looks[1].controls);
    EXPECT_FALSE(looks[1].picture.isNull());
    EXPECT_TRUE(looks[0].picture == looks[1].picture);
}

} // namespace

// The page's file and type dialogs are built by the first call that needs
// them; what was given before shows as in a dialog built with the page.
TEST_F(UpgradePageTest, DialogsAreBuiltOnFirstNeedAndShowWhatCameBefore)
{
    EXPECT_FALSE(page->GetFileDlg()->IsBuilt());
    EXPECT_FALSE(page->GetTypeDlg()->IsBuilt());

    using File = CUpgradeFileDlg;
    const std::function<QString(File&)> fileState = [](File& d) {
        return QString::fromStdU16String(d.GetTitle()) + (d.IsOKEnabled() ? " ok" : " no ok");
    };
    const struct {
        const char* name;
        std::function<void(File&)> give;
    } fileCases[] = {
        {"nothing", [](File&) {}},
        {"cameras", [](File& d) { d.SetDeviceGroup(1), d.SetSelectedCount(2); }},
        {"door phones", [](File& d) { d.SetDeviceGroup(2), d.SetSelectedCount(3); }},
        {"door phones, other program type",
         [](File& d) { d.SetDeviceGroup(2), d.SetSelectedCount(3), d.SelectChanged(1516, 1); }},
        {"door phones, package taken",
         [](File& d) { d.SetDeviceGroup(2), d.SetSelectedCount(3), d.TakeBrowsedPath(u"fw.bin"); }},
        {"package taken, then cancelled",
         [](File& d) {
             d.SetDeviceGroup(2), d.SetSelectedCount(3), d.TakeBrowsedPath(u"fw.bin");
             d.Dlg_OnCancel();
         }},
        {"android", [](File& d) { d.SetDeviceGroup(5), d.SetSelectedCount(1); }},
        {"android, application chosen",
         [](File& d) { d.SetDeviceGroup(5), d.SetSelectedCount(1), d.RADIO_OnClicked(1, 1570, POINT{}); }},
    };
    for (const auto& c : fileCases)
        ExpectLateBuiltEqualsEarly<File>(&window, c.name, c.give, fileState);

    using Type = CUpgradeTypeDlg;
    const std::function<QString(Type&)> noState = [](Type&) { return QString(); };
    const struct {
        const char* name;
        std::function<void(Type&)> give;
    } typeCases[] = {
        {"nothing", [](Type&) {}},
        {"cameras", [](Type& d) { d.SetDeviceGroup(1); }},
        {"door phones", [](Type& d) { d.SetDeviceGroup(2); }},
        {"door phones, other program type", [](Type& d) { d.SetDeviceGroup(2), d.SelectChanged(1514, 1); }},
    };
    for (const auto& c : typeCases)
        ExpectLateBuiltEqualsEarly<Type>(&window, c.name, c.give, noState);
}

// A dialog left unbuilt whose parent window has gone builds nothing: its calls
// are taken without a window, and it keeps what it was given.
TEST_F(UpgradePageTest, DialogsWhoseParentWentBuildNothing)
{
    auto* parent = new QWidget;
    auto file = CUpgradeFileDlg::Create(std::weak_ptr<CUpgradeEventImp>(), parent);
    auto type = CUpgradeTypeDlg::Create(std::weak_ptr<CUpgradeEventImp>(), parent);
    delete parent;
    file->SetDeviceGroup(2);
    file->SetSelectedCount(3);
    file->TakeBrowsedPath(u"fw.bin");
    type->SetDeviceGroup(2);
    EXPECT_EQ(nullptr, file->GetDialog());
    EXPECT_EQ(nullptr, type->GetDialog());
    EXPECT_FALSE(file->IsBuilt());
    auto live = CUpgradeFileDlg::Create(std::weak_ptr<CUpgradeEventImp>(), &window);
    live->SetSelectedCount(3);
    EXPECT_EQ(live->GetTitle(), file->GetTitle());
}
