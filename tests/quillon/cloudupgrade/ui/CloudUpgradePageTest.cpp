// The cloud upgrade page on Qt's offscreen platform: it mirrors a device list
// of virtual devices, checks them against the loopback cloud service,
// downloads their packages and upgrades them; its 7z package carries the work
// to a "second computer" (a fresh page and download folder) that upgrades
// without the service; a crafted or hostile package is refused with its
// reason; export and import run behind the page's wait box, which a user can
// close to stop them.
#include "cloudservice/CloudPackage.h"
#include "cloudupgrade/CloudPackageFile.h"
#include "cloudupgrade/CloudUpgradeUILogic.h"
#include "cloudupgrade/ui/CloudAcountDlg.h"
#include "cloudupgrade/ui/CloudUpgradeEventImp.h"
#include "config/UIConfigStore.h"
#include "corvalink/CorvaControl.h"
#include "corvalink/CorvaUpgrade.h"
#include "devicelist/SearchDevLogic.h"
#include "devicestore/DeviceListUILogic.h"
#include "fakes/RecordingMessageBox.h"
#include "fakes/SilentDeviceListHost.h"
#include "helper/LangText.h"
#include "helper/LangTextTable.h"
#include "helper/ui/MsgDlgEventImp.h"
#include "helper/ui/SkinnedControls.h"
#include "support/CloudTestSupport.h"
#include "support/FileTestSupport.h"
#include "support/LoopTestSupport.h"
#include "support/ProgramLoopsTestSupport.h"
#include "support/SevenZipTestSupport.h"
#include "support/WidgetTestSupport.h"
#include "support/WriterFaultTestSupport.h"
#include "widgets/SFQTEditCtrl.h"
#include "widgets/SFQTListCtrl.h"
#include "widgets/SFQTStyleHelper.h"

#include "../CloudLogicTestSupport.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <json/json.h>

#include <algorithm>
#include <functional>
#include <set>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace cloudtest;

std::string Text(CSFListCtrl* list, int row, int column)
{
    char16_t buffer[260] = {};
    list->GetItemText(row, column, buffer, 259);
    return QString::fromStdU16String(buffer).toStdString();
}

std::string Caption(CSFButton* button)
{
    char16_t buffer[64] = {};
    button->GetWindowTextW(buffer, 63);
    return QString::fromStdU16String(buffer).toStdString();
}

// The wait box's guard, ticked by hand; it keeps the interval it was started with.
class GuardTimer : public FakeTimer
{
public:
    void Start(int ms, UpgradeTimerCallback cb, void* ctx) override
    {
        interval = ms;
        FakeTimer::Start(ms, cb, ctx);
    }
    int interval = 0;
};

struct BadgeBar {
    int badge = -1;
};

// The main window as the device list sees it: the badge.
struct Pages : SilentDeviceListHost {
    void SetCountBadge(int count) override { bar->badge = count; }
    std::shared_ptr<BadgeBar> bar = std::make_shared<BadgeBar>();
};

// A row's operate button as the user sees it: a widget, or drawn by the list.
struct RowButton
{
    bool found = false, visible = false, enabled = false;
    QString caption, tip;
    QRect rect; // a drawn one's, in the list's viewport
    QAbstractButton* widget = nullptr;
};
RowButton RowButtonOf(CCloudUpgradeEventImp& page, int row, int id)
{
    RowButton b;
    auto* list = dynamic_cast<CSFQTListCtrl*>(page.GetListCtrl());
    if (!list)
        return b;
    if (auto* w = qobject_cast<QAbstractButton*>(list->OperateButton(row, id))) {
        b.found = true;
        b.visible = !w->isHidden();
        b.enabled = w->isEnabled();
        b.caption = w->text();
        b.tip = w->toolTip();
        b.rect = QRect(QPoint(), w->size());
        b.widget = w;
        return b;
    }
    const CSFQTListCtrl::PaintedButtonState drawn = list->PaintedButton(row, id);
    b.found = drawn.found;
    b.visible = drawn.visible;
    b.enabled = drawn.enabled;
    b.caption = drawn.caption;
    b.tip = drawn.tip;
    b.rect = drawn.rect;
    return b;
}

// A click on a control inside a row, as the user makes it.
void ClickCellButton(CCloudUpgradeEventImp& page, int row, int id)
{
    auto* list = dynamic_cast<CSFQTListCtrl*>(page.GetListCtrl());
    ASSERT_TRUE(list);
    const RowButton button = RowButtonOf(page, row, id);
    ASSERT_TRUE(button.found && button.visible) << "no control " << id << " in row " << row;
    ASSERT_TRUE(button.enabled);
    if (button.widget)
        button.widget->click();
    else
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, button.rect.center());
}

// Where a row's operate button starts in its cell (a widget, or drawn by the list).
int ButtonLeft(CCloudUpgradeEventImp& page, int row, int col, int id)
{
    auto* list = dynamic_cast<CSFQTListCtrl*>(page.GetListCtrl());
    const RowButton button = RowButtonOf(page, row, id);
    if (button.widget)
        return button.widget->x();
    return button.rect.x() - list->visualRect(list->model()->index(row, col)).x();
}

// A row's operate button: its caption and whether it can be pressed ("-" when absent).
std::string CellButton(CCloudUpgradeEventImp& page, int row, int id)
{
    const RowButton button = RowButtonOf(page, row, id);
    if (!button.found)
        return "-";
    return button.caption.toStdString() + (button.enabled ? "" : " (disabled)");
}

// A control of a row that the user sees (hidden, or none: false).
bool CellShown(CCloudUpgradeEventImp& page, int row, int id) { return RowButtonOf(page, row, id).visible; }

std::vector<int> SelectedRows(CCloudUpgradeEventImp& page)
{
    auto* table = dynamic_cast<QTableWidget*>(page.GetListCtrl());
    std::vector<int> rows;
    for (const QModelIndex& index : table->selectionModel()->selectedRows())
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

void Press(QWidget* widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

std::string WaitText(CCloudUpgradeEventImp& page)
{
    char16_t text[256] = {};
    page.GetWaitBox()->GetMessageControl()->GetStaticText(text, 255);
    return QString::fromStdU16String(text).toStdString();
}

// Whenever the page's wait box stands (for as long as this object lives):
// notes its text, then runs whileShown, by default the loops until the
// page's package work has ended, which closes the box.
class WaitBoxWatch
{
public:
    WaitBoxWatch(CCloudUpgradeEventImp& page, std::function<void(QWidget*)> whileShown) : m_page(page)
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this, whileShown]() {
            QWidget* modal = QApplication::activeModalWidget();
            if (m_inside || !modal || !modal->isVisible() || modal != dynamic_cast<QWidget*>(m_page.GetWaitDialog()))
                return;
            m_inside = true;
            texts.push_back(WaitText(m_page));
            whileShown(modal);
            m_inside = false;
        });
        m_timer.start();
    }
    std::vector<std::string> texts;

private:
    CCloudUpgradeEventImp& m_page;
    QTimer m_timer;
    bool m_inside = false;
};

// Picks a file in the next file dialog and accepts it.
void ChooseFile(const std::string& path)
{
    WhenModalShown([path](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(QString::fromStdString(path));
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

class CloudPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetSFResourcePath(QStringLiteral(QUILLON_RUNTIME "/Resource/").toStdU16String().c_str());
        SetSFStyleSheet(QStringLiteral(QUILLON_RUNTIME "/Config/StyleSheet.css").toStdU16String().c_str());
        cloud.reset(new CloudService(3, 2));
        ASSERT_TRUE(cloud->Ready());
        CorvaSetUpgradeManual(1);
        saved = CUIConfigStore::Instance().GetValues();
        UIConfigValues values = saved;
        values.User = u"admin";
        values.Password = u"good-pass";
        CUIConfigStore::Instance().SetValues(values);
        g_messages.clear();
        g_messageAnswer = 1;
        listHost = std::make_shared<Pages>();
        devices = CreateDeviceListUILogic(listHost);
        page = MakePage(cloud->Dir() / "downloads", devices);
    }
    void TearDown() override
    {
        loops.RunAll();
        page.reset();
        second.reset();
        CorvaSetUpgradeManual(0);
        loops.RunLoops();
        CUIConfigStore::Instance().SetValues(saved);
    }
    std::shared_ptr<CCloudUpgradeEventImp> MakePage(const std::string& folder,
                                                   const std::shared_ptr<CDeviceListUILogic>& list)
    {
        CloudUpgradePageHost host;
        host.parentWindow = &window;
        host.downloadFolder = [folder] { return folder; };
        host.timer = timer;
        host.waitTimer = waitTimer;
        host.notice = [this](const char16_t* text, int kind) {
            notices.emplace_back(text, kind);
            return noticeAnswer;
        };
        host.moduleStopped = [this] { ++stopReports; };
        host.resultDetails = [this](const std::string& address, const std::u16string& operation,
                                    const std::u16string& text) {
            details.push_back(address + " | " + QString::fromStdU16String(operation).toStdString() + " | " +
                              QString::fromStdU16String(text).toStdString());
        };
        host.postMessage = [this](const std::u16string& text, const std::u16string& title) {
            posted.push_back(QString::fromStdU16String(title).toStdString() + ": " +
                             QString::fromStdU16String(text).toStdString());
        };
        if (list)
            host.deviceList = [list] { return list; };
        auto p = CreateCloudUpgradeEventImp(host);
        p->OnSize(0, 1300, 700);
        if (list)
            p->MirrorDeviceList(list, true);
        return p;
    }
    void List()
    {
        for (int i = 0; i < 3; ++i) {
            DeviceInfoPtr info = MakeDeviceInfo();
            SearchDeviceRecord& r = info->searchRecord;
            r.ipVersion = 4;
            CopyFixedUtf8(r.ip, Ip(i));
            CopyFixedUtf8(r.mac, Mac(i));
            CopyFixedUtf8(r.deviceType, "IPC");
            CopyFixedUtf8(r.detailType, i < 2 ? "CLOUDCAM" : "OTHERCAM");
            CopyFixedUtf8(r.detailTypeLong, "IPC-model");
            CopyFixedUtf8(r.serialNumber, "SN46" + std::to_string(i));
            CopyFixedUtf8(r.version, "V1.0.0");
            r.port = 37777;
            r.initStatus = 2;
            info->addedByHand = 1;
            CopyFixedUtf8(info->userName, kUser);
            CopyFixedUtf8(info->password, kPassword);
            ASSERT_EQ(devices->Task_InsertDevice(info), 0);
        }
        loops.RunLoops();
    }
    // Device 2 (another model) is offered a package of its own, fw-other.bin.
    void OfferTheOtherModel()
    {
        cloud->Service().AddRelease("OTHERCAM", "V3.0.0", "fw-other.bin",
                                    cloudservice::MakeCloudPackage("OTHERCAM", "V3.0.0", cloud->Firmware()));
    }
    void CheckAll(CCloudUpgradeEventImp& p)
    {
        for (int row = 0; row < p.GetListCtrl()->GetItemCount(); ++row)
            p.GetListCtrl()->SetCheck(row, 1);
    }
    // Checks, downloads and upgrades the checked rows; devices 0 and 1 have a newer version.
    void Check()
    {
        CheckAll(*page);
        page->OnBtnCheck();
        EXPECT_TRUE(page->IsChecking());
        ASSERT_TRUE(loops.RunUntil([&] { return !page->IsChecking(); }));
    }
    void CheckAndDownload()
    {
        Check();
        page->OnBtnDownloadAll();
        ASSERT_TRUE(loops.RunUntil([&] { return !page->GetUILogic()->IsDownloading(); }));
    }
    // The page's export and import, its wait box run as the worker would.
    bool Export(CCloudUpgradeEventImp& p, const std::string& archive, std::u16string* error)
    {
        WaitBoxWatch watch(p, [&](QWidget*) { loops.RunUntil([&] { return !p.IsPackageRunning(); }); });
        return p.ExportPackage(archive, error);
    }
    bool Import(CCloudUpgradeEventImp& p, const std::string& archive, std::u16string* error)
    {
        WaitBoxWatch watch(p, [&](QWidget*) { loops.RunUntil([&] { return !p.IsPackageRunning(); }); });
        return p.ImportPackage(archive, error);
    }
    std::string Version(int device)
    {
        char buffer[8192] = {};
        CorvaGetDeviceState(Mac(device).c_str(), buffer, sizeof buffer);
        Json::Value state;
        Json::Reader().parse(buffer, state);
        return state["version"].asString();
    }

    // The page shown in a 1300 x 700 window, its own area pageHeight high.
    void ShowInWindow(int pageHeight)
    {
        window.resize(1300, 700);
        RECT area{0, 0, 1300, pageHeight};
        page->MovePage(&area);
        page->ShowPage(1);
        window.show();
        QApplication::processEvents();
    }

    Loops loops;
    UIConfigValues saved;
    QWidget window;
    std::shared_ptr<FakeTimer> timer = std::make_shared<FakeTimer>();
    std::shared_ptr<GuardTimer> waitTimer = std::make_shared<GuardTimer>();
    std::unique_ptr<CloudService> cloud;
    std::shared_ptr<Pages> listHost;
    std::shared_ptr<CDeviceListUILogic> devices;
    std::shared_ptr<CCloudUpgradeEventImp> page, second;
    std::vector<std::pair<std::u16string, int>> notices;
    std::vector<std::string> posted;
    int noticeAnswer = 1;
    int stopReports = 0;
    std::vector<std::string> details; // "address | operation | text" of each result details window
};

TEST_F(CloudPage, MirrorsTheDeviceListOneNoticePerTurn)
{
    List();
    CSFListCtrl* list = page->GetListCtrl();
    ASSERT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(Text(list, 0, CCloudUpgradeEventImp::kColIp), Ip(0));
    EXPECT_EQ(Text(list, 1, CCloudUpgradeEventImp::kColSn), "SN461");
    EXPECT_EQ(Text(list, 2, CCloudUpgradeEventImp::kColVersion), "V1.0.0");
    // A row with no device behind it names none.
    EXPECT_EQ(page->GetDeviceIndexOfRow(7), -1);
    EXPECT_EQ(page->GetDeviceIndexOfRow(-1), -1);
}

// A device the device list moved to another address is shown there, is
// checked there, and its check's end reaches its row; moved while its check is
// out or while its download runs, the answer and the download's end reach its
// row all the same.
TEST_F(CloudPage, AMovedDevicesCheckAndDownloadReachItsRow)
{
    List();
    ASSERT_TRUE(devices->MoveListedDevice(Mac(1), Ip(1), "10.46.0.9", "255.255.255.0", "10.46.0.254"));
    loops.RunLoops();
    EXPECT_EQ(Text(page->GetListCtrl(), 1, CCloudUpgradeEventImp::kColIp), "10.46.0.9");
    EXPECT_EQ(page->GetDeviceIndexOfRow(1), 1);
    Check();
    const CloudPageDevice& moved = page->Devices()[1];
    EXPECT_EQ(FixedText(moved.device->searchRecord.ip), "10.46.0.9");
    EXPECT_NE(moved.checkResult, CLOUD_DEVICE_NOT_CHECKED);
    EXPECT_FALSE(Text(page->GetListCtrl(), 1, CCloudUpgradeEventImp::kColNewVersion).empty());
    EXPECT_EQ(Text(page->GetListCtrl(), 0, CCloudUpgradeEventImp::kColNewVersion), "V2.0.0");

    CSFListCtrl* list = page->GetListCtrl();
    CheckAll(*page);
    page->OnBtnCheck();
    ASSERT_TRUE(page->IsChecking());
    ASSERT_EQ(Text(list, 0, CCloudUpgradeEventImp::kColNewVersion), "checking...");
    ASSERT_TRUE(devices->MoveListedDevice(Mac(0), Ip(0), "10.46.0.8", "255.255.255.0", "10.46.0.254"));
    ASSERT_TRUE(loops.RunUntil([&] { return !page->IsChecking(); }));
    EXPECT_EQ(Text(list, 0, CCloudUpgradeEventImp::kColIp), "10.46.0.8");
    EXPECT_EQ(Text(list, 0, CCloudUpgradeEventImp::kColNewVersion), "V2.0.0");
    ASSERT_EQ(CellButton(*page, 0, CCloudUpgradeEventImp::kBtnDownload), "DownLoad");

    ClickCellButton(*page, 0, CCloudUpgradeEventImp::kBtnDownload);
    ASSERT_TRUE(page->GetUILogic()->IsDownloading());
    ASSERT_TRUE(devices->MoveListedDevice(Mac(0), "10.46.0.8", "10.46.0.7", "255.255.255.0", "10.46.0.254"));
    ASSERT_TRUE(loops.RunUntil([&] { return !page->GetUILogic()->IsDownloading(); }));
    EXPECT_EQ(Text(list, 0, CCloudUpgradeEventImp::kColIp), "10.46.0.7");
    EXPECT_EQ(Text(list, 0, CCloudUpgradeEventImp::kColDownload), "finish");
    EXPECT_EQ(page->Devices()[0].downloadStatus, CLOUD_DOWNLOADED);
    EXPECT_EQ(Caption(page->GetDownloadButton()), "DownLoadFile");
}

TEST_F(CloudPage, ChecksShowTheNewerVersionsThenDownloadAndUpgrade)
{
    List();
    CheckAndDownload();
    CSFListCtrl* list = page->GetListCtrl();
    EXPECT_EQ(Text(list, 0, CCloudUpgradeEventImp::kColNewVersion), "V2.0.0");
    EXPECT_EQ(Text(list, 1, CCloudUpgradeEventImp::kColNewVersion), "V2.0.0");
    EXPECT_EQ(Text(list, 2, CCloudUpgradeEventImp::kColNewVersion), "no new version");
    EXPECT_EQ(Text(list, 0, CCloudUpgradeEventImp::kColDownload), "finish");
    EXPECT_EQ(page->Devices()[0].downloadStatus, 3);
    EXPECT_TRUE(QFileInfo(QString::fromStdString(cloud->Dir() / "downloads/fw-cam.bin")).isFile());

    // Both devices need the same file: the second waits for the first one's restart.
    page->OnBtnUpgradeAll();
    EXPECT_TRUE(page->GetUILogic()->IsUpgrading());
    // Mid-run: the package is on its way.
    loops.RunLoops();
    for (int i = 0; i < 4; ++i) {
        CorvaUpgradeStepAll();
        loops.RunLoops();
    }
    EXPECT_TRUE(page->Devices()[0].upgrading);
    if (const char* shot = std::getenv("QUILLON_CLOUD_SHOT")) {
        ShowInWindow(700);
        window.grab().save(QString::fromLocal8Bit(shot));
    }
    loops.RunAll();
    EXPECT_EQ(list->GetItemData(0, CCloudUpgradeEventImp::kColCheck), 0u);
    EXPECT_EQ(Version(0), "V2.0.0");
    const int32_t login = page->GetUILogic()->UpgradeTasks()[0]->lLoginID;
    page->OnDeviceReconnect(login, Ip(0));
    loops.RunAll();
    EXPECT_EQ(Version(1), "V2.0.0");
    EXPECT_FALSE(page->GetUILogic()->IsUpgrading());
    EXPECT_EQ(Version(2), "V1.0.0");
}

// The program's exit mid-upgrade: every upload stops and the page reports
// its stop, but the rows, which go with the window, are not drawn again.
TEST_F(CloudPage, TheExitStopsAnUpgradeWithoutDrawingItsRows)
{
    List();
    CheckAndDownload();
    CSFListCtrl* list = page->GetListCtrl();
    page->OnBtnUpgradeAll();
    loops.RunLoops();
    CorvaUpgradeStepAll();
    loops.RunLoops();
    ASSERT_TRUE(page->Devices()[0].upgrading);
    ASSERT_EQ(CorvaGetUpgradeCount(), 1);
    auto* rows = dynamic_cast<CSFQTListCtrl*>(list);
    ASSERT_TRUE(rows);
    // The running row's button reads "Stop"; a drawn stop would turn it back.
    auto tip = [&](int row) { return RowButtonOf(*page, row, CCloudUpgradeEventImp::kBtnUpgrade).tip; };
    auto resultShown = [&](int row) { return RowButtonOf(*page, row, CCloudUpgradeEventImp::kBtnResult).visible; };
    ASSERT_EQ(tip(0), "Stop");
    std::vector<unsigned long> results;
    std::vector<QString> tips;
    std::vector<bool> shown;
    for (int row = 0; row < 3; ++row) {
        results.push_back(list->GetItemData(row, CCloudUpgradeEventImp::kColCheck));
        tips.push_back(tip(row));
        shown.push_back(resultShown(row));
    }
    stopReports = 0;

    page->StopForExit();
    loops.RunAll();
    EXPECT_FALSE(page->IsBusy());
    EXPECT_GE(stopReports, 1);
    EXPECT_EQ(CorvaGetUpgradeCount(), 0);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Version(i), "V1.0.0") << i;
        EXPECT_FALSE(page->Devices()[size_t(i)].upgrading) << i;
        EXPECT_EQ(list->GetItemData(i, CCloudUpgradeEventImp::kColCheck), results[size_t(i)]) << i;
        EXPECT_EQ(tip(i), tips[size_t(i)]) << i;
        EXPECT_EQ(resultShown(i), shown[size_t(i)]) << i;
    }
}

// The cloud notice comes before every check and download start; a user who
// does not go on starts nothing.
TEST_F(CloudPage, TheCloudNoticeComesFirstAndANoStartsNothing)
{
    List();
    CheckAll(*page);
    noticeAnswer = 0;
    page->OnBtnCheck();
    EXPECT_FALSE(page->IsChecking());
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].first, std::u16string(GetLangText(u"CloudNotice")));
    EXPECT_EQ(notices[0].second, 1);
    // What the user reads for it tells what a check does (and a download),
    // not that the device upgrades itself.
    CLangTextTable shipped;
    ASSERT_TRUE(shipped.Load(QUILLON_RUNTIME "/Language.xml", nullptr));
    const std::u16string* text = shipped.Find(notices[0].first);
    ASSERT_TRUE(text);
    const QString notice = QString::fromStdU16String(*text);
    EXPECT_TRUE(notice.contains(QStringLiteral("look for newer firmware"))) << notice.toStdString();
    EXPECT_FALSE(notice.contains(QStringLiteral("upgrade itself"))) << notice.toStdString();

    noticeAnswer = 1;
    Check();
    EXPECT_EQ(notices.size(), 2u);

    noticeAnswer = 0;
    page->OnBtnDownloadAll();
    ASSERT_FALSE(page->GetUILogic()->IsDownloading());
    ClickCellButton(*page, 0, CCloudUpgradeEventImp::kBtnDownload);
    ASSERT_FALSE(page->GetUILogic()->IsDownloading());
    EXPECT_EQ(notices.size(), 4u);
    EXPECT_EQ(page->Devices()[0].downloadStatus, 0);
    EXPECT_EQ(page->Devices()[1].downloadStatus, 0);

    noticeAnswer = 1;
    page->OnBtnDownloadAll();
    ASSERT_TRUE(loops.RunUntil([&] { return !page->GetUILogic()->IsDownloading(); }));
    EXPECT_EQ(page->Devices()[0].downloadStatus, 3);
}

// A batch marks each of its rows running at once: its button reads "Stop" and
// waits for the row's task, so a queued row cannot be started a second time.
TEST_F(CloudPage, BatchRowsRunAtOnceAndTheBottomButtonsSayWhy)
{
    List();
    g_messages.clear();
    page->OnBtnUpgradeAll();
    EXPECT_EQ(g_messages, std::vector<std::string>{"Attention: Please select an upgrade device."});
    CheckAll(*page);
    g_messages.clear();
    page->OnBtnUpgradeAll();
    EXPECT_EQ(g_messages, std::vector<std::string>{"Attention: No device can upgrade."});
    EXPECT_FALSE(page->GetUILogic()->IsUpgrading());

    Check();
    page->OnBtnDownloadAll();
    ASSERT_TRUE(page->GetUILogic()->IsDownloading());
    for (int row : {0, 1})
        EXPECT_EQ(CellButton(*page, row, CCloudUpgradeEventImp::kBtnDownload), "Stop (disabled)") << row;
    // A no to the question leaves the downloads running.
    g_messages.clear();
    g_messageAnswer = 2;
    page->OnBtnDownloadAll();
    EXPECT_EQ(g_messages, std::vector<std::string>{"Attention: Are you to cancel the DownLoad ?"});
    EXPECT_TRUE(page->GetUILogic()->IsDownloading());
    g_messageAnswer = 1;
    ASSERT_TRUE(loops.RunUntil([&] { return !page->GetUILogic()->IsDownloading(); }));
    EXPECT_EQ(page->Devices()[0].downloadStatus, 3);

    // Both devices take the same file: the second waits for the first one's restart.
    page->OnBtnUpgradeAll();
    for (int row : {0, 1})
        EXPECT_EQ(CellButton(*page, row, CCloudUpgradeEventImp::kBtnUpgrade), "Stop (disabled)") << row;
    EXPECT_FALSE(dynamic_cast<QWidget*>(page->GetUpgradeButton())->isEnabled());
    loops.RunLoops();
    for (int i = 0; i < 2; ++i) {
        CorvaUpgradeStepAll();
        loops.RunLoops();
    }
    ASSERT_TRUE(page->Devices()[0].upgrading);
    EXPECT_EQ(CellButton(*page, 0, CCloudUpgradeEventImp::kBtnUpgrade), "Stop");
    EXPECT_EQ(CellButton(*page, 1, CCloudUpgradeEventImp::kBtnUpgrade), "Stop (disabled)");
    EXPECT_EQ(page->GetUILogic()->UpgradeTasks().size(), 2u);
    loops.RunAll();
    page->OnDeviceReconnect(page->GetUILogic()->UpgradeTasks()[0]->lLoginID, Ip(0));
    loops.RunAll();
    ASSERT_FALSE(page->GetUILogic()->IsUpgrading());
    EXPECT_EQ(Version(1), "V2.0.0");
    // The result opens the result details with the device's address.
    details.clear();
    ClickCellButton(*page, 1, CCloudUpgradeEventImp::kBtnResult);
    EXPECT_EQ(details, std::vector<std::string>{Ip(1) + " | Upgrade | Success"});
}

// Each bottom button looks only at its own kind of work: while downloads run,
// "KeyUpgrade" answers as it would otherwise, and "DownLoadFile" while an
// upgrade runs. A row's Upgrade while a requested stop runs is refused.
TEST_F(CloudPage, EachBottomButtonLooksOnlyAtItsOwnKindOfWork)
{
    List();
    Check();
    cloudservice::Fault stall;
    stall.stall = true;
    cloud->Service().SetFault("fw-cam.bin", stall);
    page->OnBtnDownloadAll();
    ASSERT_TRUE(page->GetUILogic()->IsDownloading());
    for (int row = 0; row < 3; ++row)
        page->GetListCtrl()->SetCheck(row, 0);
    g_messages.clear();
    page->OnBtnUpgradeAll();
    EXPECT_EQ(g_messages, std::vector<std::string>{"Attention: Please select an upgrade device."});
    cloud->Service().ClearFaults();
    ASSERT_TRUE(loops.RunUntil([&] { return !page->GetUILogic()->IsDownloading(); }));
    ASSERT_EQ(page->Devices()[1].downloadStatus, 3);

    page->GetListCtrl()->SetCheck(0, 1);
    page->OnBtnUpgradeAll();
    // The device's upgrade has its handle; its package is not yet on its way.
    while (loops.loops[3]->RunOneTask()) {
    }
    const auto task = page->GetUILogic()->UpgradeTasks().at(0);
    for (int i = 0; i < 20 && task->bStartPending; ++i)
        loops.loops[1]->RunOneTask();
    ASSERT_FALSE(task->bStartPending);
    ASSERT_EQ(task->nSendState, 0);
    ASSERT_TRUE(page->Devices()[0].upgrading);
    page->GetListCtrl()->SetCheck(0, 0);
    g_messages.clear();
    page->OnBtnDownloadAll();
    EXPECT_EQ(g_messages, std::vector<std::string>{"Attention: Please select a device to download."});

    // The stop is asked for; its end on the worker is still to come.
    g_messages.clear();
    page->OnBtnUpgradeAll();
    ASSERT_TRUE(page->GetUILogic()->IsUpgrading());
    ASSERT_TRUE(page->GetUILogic()->IsUpgradeStopping());
    g_messages.clear();
    ClickCellButton(*page, 1, CCloudUpgradeEventImp::kBtnUpgrade);
    EXPECT_EQ(g_messages, std::vector<std::string>{"Attention: Stop upgrading,please wait..."});
    EXPECT_EQ(page->GetUILogic()->UpgradeTasks().size(), 1u);
    EXPECT_FALSE(page->Devices()[1].upgrading);
    loops.RunAll();
    EXPECT_FALSE(page->GetUILogic()->IsUpgrading());
}

// A device lost mid-upgrade is named with its address and its row ends
// offline; a device that restarts after its upgrade succeeded is not lost.
TEST_F(CloudPage, ALostDeviceIsToldWithItsAddressUnlessItsUpgradeSucceeded)
{
    List();
    CheckAndDownload();
    page->OnBtnUpgradeAll();
    loops.RunLoops();
    for (int i = 0; i < 2; ++i) {
        CorvaUpgradeStepAll();
        loops.RunLoops();
    }
    const auto tasks = page->GetUILogic()->UpgradeTasks();
    ASSERT_EQ(tasks.size(), 2u);
    ASSERT_TRUE(page->Devices()[0].upgrading);
    const int32_t lost = tasks[0]->lLoginID;
    ASSERT_NE(lost, 0);
    page->OnDeviceDisconnect(lost + 1000, Ip(2)); // nobody's
    EXPECT_TRUE(posted.empty());
    // The user's selection stays where it was: the drop shows in the row's result.
    dynamic_cast<QTableWidget*>(page->GetListCtrl())->selectRow(2);
    page->OnDeviceDisconnect(lost, Ip(0));
    EXPECT_EQ(posted, std::vector<std::string>{"Attention: Device is offline:" + Ip(0)});
    EXPECT_EQ(SelectedRows(*page), std::vector<int>{2});
    EXPECT_TRUE(CellShown(*page, 0, CCloudUpgradeEventImp::kBtnResult));

    // The second device takes the same file; it runs once the first is lost.
    loops.RunAll();
    ASSERT_FALSE(page->GetUILogic()->IsUpgrading());
    details.clear();
    ClickCellButton(*page, 0, CCloudUpgradeEventImp::kBtnResult);
    EXPECT_EQ(details, std::vector<std::string>{Ip(0) + " | Upgrade | Device is offline."});
    EXPECT_EQ(Version(1), "V2.0.0");
    ASSERT_EQ(tasks[1]->bSucceeded, 1);
    ASSERT_NE(tasks[1]->lLoginID, 0);
    posted.clear();
    page->OnDeviceDisconnect(tasks[1]->lLoginID, Ip(1));
    EXPECT_TRUE(posted.empty());
    details.clear();
    ClickCellButton(*page, 1, CCloudUpgradeEventImp::kBtnResult);
    EXPECT_EQ(details, std::vector<std::string>{Ip(1) + " | Upgrade | Success"});
}

// Without a device the page shows its hint in place of the list; an imported
// row names the device's kind, "unkown" when it has none.
TEST_F(CloudPage, AnEmptyPageShowsItsHintAndImportedRowsNameTheirKind)
{
    second = MakePage(cloud->Dir() / "elsewhere", nullptr);
    auto shown = [](auto* control) { return !dynamic_cast<QWidget*>(control)->isHidden(); };
    auto label = [](CSFStatic* text) {
        char16_t buffer[128] = {};
        text->GetStaticText(buffer, 127);
        return QString::fromStdU16String(buffer).toStdString();
    };
    auto tip = [](CSFButton* button) { return dynamic_cast<QWidget*>(button)->toolTip().toStdString(); };
    auto* link = qobject_cast<QAbstractButton*>(dynamic_cast<QWidget*>(second->GetHintLink()));
    ASSERT_TRUE(link);
    EXPECT_EQ(label(second->GetHintText(0)), "search devices failed,please");
    EXPECT_EQ(link->text().toStdString(), "click here");
    EXPECT_EQ(label(second->GetHintText(1)), "to get device's information.");
    EXPECT_TRUE(shown(second->GetHintText(0)));
    EXPECT_TRUE(shown(second->GetHintText(1)));
    EXPECT_TRUE(shown(second->GetHintLink()));
    EXPECT_FALSE(shown(second->GetListCtrl()));
    if (const char* shot = std::getenv("QUILLON_CLOUD_EMPTY_SHOT")) {
        window.resize(1300, 700);
        RECT area{0, 0, 1300, 700};
        second->MovePage(&area);
        second->ShowPage(1);
        window.show();
        QApplication::processEvents();
        window.grab().save(QString::fromLocal8Bit(shot));
    }
    EXPECT_EQ(tip(second->GetGetButton()), "Import device/updates information.");
    EXPECT_EQ(tip(second->GetSaveButton()), "Export device information.");
    // The shipped captions of the two keys sit centred on their buttons: no
    // blanks in front of the word.
    CLangTextTable shipped;
    ASSERT_TRUE(shipped.Load(QUILLON_RUNTIME "/Language.xml", nullptr));
    for (const char16_t* key : {u"    Get", u"    Save"}) {
        const std::u16string* caption = shipped.Find(key);
        ASSERT_TRUE(caption);
        EXPECT_EQ(QString::fromStdU16String(*caption), QString::fromStdU16String(key).trimmed());
    }

    const struct {
        const char* type;
        const char* detail;
        const char* shows;
    } kinds[] = {{"IPC", "CLOUDCAM", "IPC"}, {"", "OTHERCAM", "unkown"}, {"", "NVR-4K", "NVR"}};
    int n = 0;
    for (const auto& k : kinds) {
        DeviceInfoPtr info = MakeDeviceInfo();
        SearchDeviceRecord& r = info->searchRecord;
        r.ipVersion = 4;
        CopyFixedUtf8(r.ip, Ip(n));
        CopyFixedUtf8(r.mac, Mac(n));
        CopyFixedUtf8(r.deviceType, k.type);
        CopyFixedUtf8(r.detailType, k.detail);
        second->AddDevice(info);
        second->InsertCheckingDeviceRow(r, 0, 0);
        EXPECT_EQ(Text(second->GetListCtrl(), n, CCloudUpgradeEventImp::kColModel), k.shows) << k.detail;
        ++n;
    }
    EXPECT_TRUE(shown(second->GetListCtrl()));
    EXPECT_FALSE(shown(second->GetHintLink()));
    EXPECT_FALSE(shown(second->GetHintText(0)));
}

// The search box filters through the device list, which refuses while it searches.
TEST_F(CloudPage, TheSearchBoxFiltersUnlessADeviceSearchRuns)
{
    List();
    CSFEditCtrl* edit = page->GetSearchEdit();
    auto typed = [edit]() {
        char16_t buffer[64] = {};
        edit->GetWindowTextW(buffer, 63);
        return QString::fromStdU16String(buffer).toStdString();
    };
    edit->SetWindowTextW(u"othercam");
    page->EDIT_OnEnterPressed(CCloudUpgradeEventImp::kEditSearch, nullptr);
    loops.RunLoops();
    ASSERT_EQ(page->GetListCtrl()->GetItemCount(), 1);
    EXPECT_EQ(Text(page->GetListCtrl(), 0, CCloudUpgradeEventImp::kColIp), Ip(2));
    EXPECT_EQ(typed(), "othercam");

    // During a search the box is emptied and nothing filters: the search's
    // devices come back unfiltered.
    ASSERT_TRUE(devices->StartSearch(0, 0, ""));
    edit->SetWindowTextW(u"cloudcam");
    page->EDIT_OnEnterPressed(CCloudUpgradeEventImp::kEditSearch, nullptr);
    EXPECT_EQ(typed(), "");
    // The hint's link imports as "    Get" does, which waits for the search too.
    g_messages.clear();
    qobject_cast<QAbstractButton*>(dynamic_cast<QWidget*>(page->GetHintLink()))->click();
    EXPECT_EQ(g_messages, std::vector<std::string>{"Attention: Searching,please wait..."});
    loops.RunAll();
    EXPECT_EQ(page->GetListCtrl()->GetItemCount(), 3);
}

// Nothing checked for a download reads as such; checked rows without a newer
// version read as nothing to download.
TEST_F(CloudPage, ABatchDownloadWithNothingToFetchSaysWhy)
{
    List();
    g_messages.clear();
    page->OnBtnDownloadAll();
    EXPECT_EQ(g_messages, std::vector<std::string>{"Attention: Please select a device to download."});
    CheckAll(*page);
    g_messages.clear();
    page->OnBtnDownloadAll();
    EXPECT_EQ(g_messages, std::vector<std::string>{"Attention: No file can be download."});
    EXPECT_FALSE(page->GetUILogic()->IsDownloading());
}

TEST_F(CloudPage, ExportImportsOnASecondComputerThatUpgradesWithoutTheService)
{
    List();
    CheckAndDownload();
    const std::string archive = cloud->Dir() / "carry.7z";
    std::u16string error;
    ASSERT_TRUE(Export(*page, archive, &error)) << QString::fromStdU16String(error).toStdString();

    // The second computer: no device list, no service, its own download folder.
    cloud->Service().Stop();
    second = MakePage(cloud->Dir() / "elsewhere", nullptr);
    ASSERT_TRUE(Import(*second, archive, &error)) << QString::fromStdU16String(error).toStdString();
    CSFListCtrl* list = second->GetListCtrl();
    ASSERT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(Text(list, 0, CCloudUpgradeEventImp::kColNewVersion), "V2.0.0");
    EXPECT_EQ(Text(list, 0, CCloudUpgradeEventImp::kColDownload), "finish");
    // The device without a newer version is checked again; no service answers it here.
    EXPECT_EQ(Text(list, 2, CCloudUpgradeEventImp::kColNewVersion), "checking...");
    EXPECT_TRUE(second->IsChecking());
    g_messages.clear();
    second->OnBtnUpgradeAll();
    EXPECT_EQ(g_messages, std::vector<std::string>{"Attention: Now checking,please wait..."});
    ASSERT_TRUE(loops.RunUntil([&] { return !second->IsChecking(); }));
    EXPECT_EQ(Text(list, 2, CCloudUpgradeEventImp::kColNewVersion), "check failed");
    EXPECT_TRUE(QFileInfo(QString::fromStdString(cloud->Dir() / "elsewhere/fw-cam.bin")).isFile());
    EXPECT_TRUE(QFileInfo(QString::fromStdString(cloud->Dir() / "elsewhere/CloudUpgradeTemplate.csv")).isFile());
    list->SetCheck(0, 1);
    second->OnBtnUpgradeAll();
    loops.RunAll();
    EXPECT_EQ(Version(0), "V2.0.0");
    EXPECT_EQ(list->GetItemData(0, CCloudUpgradeEventImp::kColCheck), 0u);

    // A second import of the same package would replace the firmware: refused unless agreed.
    g_messages.clear();
    g_messageAnswer = 2;
    EXPECT_FALSE(Import(*second, archive, &error));
    EXPECT_EQ(error, u"");
    EXPECT_EQ(g_messages, std::vector<std::string>{
                              "Attention: The download folder already holds files of this package. Replace them?"});
}

TEST_F(CloudPage, ACraftedPackageIsRefusedAndChangesNothingOutsideItsFolder)
{
    sectest::TempDir work;
    const std::string folder = work / "downloads";
    QDir().mkpath(QString::fromStdString(folder));
    sectest::WriteFile(folder + "/keep.bin", "mine");
    second = MakePage(folder, nullptr);
    // An entry that climbs out of the folder (7z reads the zip inside as well).
    sectest::WriteFile(work / "victim.txt", "old");
    const std::string crafted = work / "crafted.7z";
    ASSERT_EQ(sectest::RunTool({"python3", "-c",
                                "import sys,zipfile\n"
                                "z=zipfile.ZipFile(sys.argv[1],'w')\n"
                                "z.writestr('CloudUpgradeTemplate.csv','x')\n"
                                "z.writestr('../../victim.txt','new')\n"
                                "z.writestr('../victim.txt','new')\n",
                                crafted}),
              0);
    std::u16string error;
    EXPECT_FALSE(Import(*second, crafted, &error));
    EXPECT_EQ(sectest::ReadFile(work / "victim.txt"), "old");
    EXPECT_EQ(sectest::ReadFile(folder + "/keep.bin"), "mine");

    // A list whose package names a path, and a short line, are refused or cut to bare names.
    const std::string list = work / "list/CloudUpgradeTemplate.csv";
    QDir().mkpath(QString::fromStdString(work / "list"));
    CloudListEntry e;
    e.ip = "10.46.0.1";
    e.mac = Mac(0);
    e.downloadStatus = 3;
    e.upgradeFileName = "keep.bin";
    std::string text = FormatCloudDeviceList({e}, CloudDeviceListCaptions());
    const size_t at = text.find("keep.bin");
    text.replace(at, 8, "../../keep.bin");
    sectest::WriteFile(list, text);
    sectest::WriteFile(work / "list/keep.bin", "theirs");
    const std::string named = work / "named.7z";
    ASSERT_EQ(sectest::RunTool({"7z", "a", "-t7z", named, list, work / "list/keep.bin", "-mx=0"}), 0);
    g_messageAnswer = 2;
    EXPECT_FALSE(Import(*second, named, &error));
    EXPECT_EQ(error, u"");
    EXPECT_EQ(sectest::ReadFile(folder + "/keep.bin"), "mine");
}

TEST_F(CloudPage, AStoppedCheckKeepsTheWaitBoxUntilEveryCheckHasEnded)
{
    List();
    auto enabled = [](auto* control) { return dynamic_cast<QWidget*>(control)->isEnabled(); };
    auto* icon = qobject_cast<QAbstractButton*>(dynamic_cast<QWidget*>(page->GetSearchIcon()));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->text().toStdString(), "");
    EXPECT_TRUE(enabled(page->GetSearchEdit()));
    EXPECT_TRUE(icon->isEnabled());
    CheckAll(*page);
    page->OnBtnCheck();
    ASSERT_TRUE(page->IsChecking());
    EXPECT_EQ(Caption(page->GetCheckButton()), "StopCheck");
    // The search box and its magnifier rest with the other controls while checks run.
    EXPECT_FALSE(enabled(page->GetSearchEdit()));
    EXPECT_FALSE(icon->isEnabled());
    std::string shown;
    bool closedByTheEnd = false;
    WhenModalShown([&](QWidget* modal) {
        char16_t text[128] = {};
        page->GetWaitBox()->GetMessageControl()->GetStaticText(text, 127);
        shown = QString::fromStdU16String(text).toStdString();
        EXPECT_EQ(waitTimer->interval, 30000);
        loops.RunLoops(); // the cancellations arrive
        closedByTheEnd = !modal->isVisible();
        if (!closedByTheEnd)
            page->GetWaitDialog()->MFCCancel();
    });
    page->OnBtnCheck();
    EXPECT_EQ(shown, "Stop Checking,please wait...");
    EXPECT_TRUE(closedByTheEnd);
    EXPECT_FALSE(page->IsChecking());
    EXPECT_FALSE(waitTimer->running);
    EXPECT_EQ(Caption(page->GetCheckButton()), "CheckRefrush");
    EXPECT_TRUE(enabled(page->GetSearchEdit()));
    EXPECT_TRUE(icon->isEnabled());
    // Late answers change nothing: every row reads as cancelled.
    loops.RunAll();
    CSFListCtrl* list = page->GetListCtrl();
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(Text(list, row, CCloudUpgradeEventImp::kColNewVersion), "check failed") << row;
        EXPECT_EQ(list->GetItemData(row, CCloudUpgradeEventImp::kColNewVersion), 11u) << row;
    }
}

TEST_F(CloudPage, AStoppedDownloadKeepsItsWaitBoxUntilTheStopEndsOrThirtySecondsPass)
{
    List();
    Check();
    cloudservice::Fault stall;
    stall.stall = true;
    cloud->Service().SetFault("fw-cam.bin", stall);
    auto logic = page->GetUILogic();
    // Starts row 0's download, then stops it; answer: let the stop's result in.
    auto startThenStop = [&](bool answer) {
        ClickCellButton(*page, 0, CCloudUpgradeEventImp::kBtnDownload);
        EXPECT_TRUE(loops.RunUntil([&] {
            const auto& t = logic->DownloadTasks();
            return !t.empty() && !t.back().bStartPending && t.back().lDownloadID != 0;
        }));
        bool closed = false;
        WhenModalShown([&](QWidget* modal) {
            if (answer)
                loops.RunUntil([&] { return !logic->IsDownloading(); });
            else
                waitTimer->Tick();
            closed = !modal->isVisible();
            if (!closed)
                page->GetWaitDialog()->MFCCancel();
        });
        ClickCellButton(*page, 0, CCloudUpgradeEventImp::kBtnDownload);
        return closed;
    };
    // A stopped download is not downloaded, as a failed one.
    EXPECT_TRUE(startThenStop(true));
    EXPECT_EQ(page->Devices()[0].downloadStatus, 0);
    // No answer: the guard closes the box; the stop still ends the download.
    EXPECT_TRUE(startThenStop(false));
    EXPECT_EQ(waitTimer->interval, 30000);
    EXPECT_FALSE(waitTimer->running);
    ASSERT_TRUE(loops.RunUntil([&] { return !logic->IsDownloading(); }));
    EXPECT_EQ(page->Devices()[0].downloadStatus, 0);
    EXPECT_FALSE(page->IsWaitBoxOpen());
}

// A row's "DownLoad" while a batch stop runs is refused: nothing is queued,
// the stop ends the downloads and "DownLoadFile" is usable again.
TEST_F(CloudPage, ARowsDownloadWhileABatchStopRunsIsRefused)
{
    List();
    OfferTheOtherModel();
    Check();
    ASSERT_EQ(CellButton(*page, 2, CCloudUpgradeEventImp::kBtnDownload), "DownLoad");
    cloudservice::Fault stall;
    stall.stall = true;
    cloud->Service().SetFault("fw-cam.bin", stall);
    auto logic = page->GetUILogic();
    ClickCellButton(*page, 0, CCloudUpgradeEventImp::kBtnDownload);
    ASSERT_TRUE(loops.RunUntil([&] {
        const auto& t = logic->DownloadTasks();
        return !t.empty() && !t.back().bStartPending && t.back().lDownloadID != 0;
    }));
    g_messageAnswer = 1;
    page->OnBtnDownloadAll();
    ASSERT_TRUE(logic->IsDownloadStopping());
    g_messages.clear();
    ClickCellButton(*page, 2, CCloudUpgradeEventImp::kBtnDownload);
    EXPECT_EQ(g_messages, std::vector<std::string>{"Attention: Stop Downloading,please wait..."});
    EXPECT_EQ(logic->DownloadTasks().size(), 1u);
    EXPECT_EQ(CellButton(*page, 2, CCloudUpgradeEventImp::kBtnDownload), "DownLoad");
    ASSERT_TRUE(loops.RunUntil([&] { return !logic->IsDownloading(); }));
    EXPECT_EQ(Caption(page->GetDownloadButton()), "DownLoadFile");
    EXPECT_TRUE(dynamic_cast<QWidget*>(page->GetDownloadButton())->isEnabled());
    // The stopped download failed: "fail,again", and the device is not
    // downloaded (the failed state 4 comes only from an imported list).
    EXPECT_EQ(CellButton(*page, 0, CCloudUpgradeEventImp::kBtnDownload), "fail,again");
    EXPECT_EQ(page->Devices()[0].downloadStatus, 0);
}

TEST_F(CloudPage, ARefusedLoginAsksForAnotherAccountAndChecksWithIt)
{
    List();
    CopyFixedUtf8(page->Devices()[0].device->password, "wrong-pass");
    CSFListCtrl* list = page->GetListCtrl();
    list->SetCheck(0, 1);
    page->OnBtnCheck();
    ASSERT_TRUE(loops.RunUntil([&] { return !page->IsChecking(); }));
    ASSERT_EQ(Text(list, 0, CCloudUpgradeEventImp::kColNewVersion), "check failed");
    EXPECT_EQ(list->GetItemData(0, CCloudUpgradeEventImp::kColNewVersion), 1u);
    // Its result details say which account was tried, never the password.
    g_messages.clear();
    details.clear();
    ClickCellButton(*page, 0, CCloudUpgradeEventImp::kBtnCheckResult);
    EXPECT_TRUE(g_messages.empty());
    EXPECT_EQ(details, std::vector<std::string>{Ip(0) + " | CheckVersion | Incorrect username or password.\nAccount "
                                                        "tried: \"" +
                                                std::string(FixedText(page->Devices()[0].device->userName)) + "\"."});

    auto dlg = page->GetAccountDlg();
    auto* user = dynamic_cast<QLineEdit*>(dlg->GetUserEdit());
    auto* password = dynamic_cast<QLineEdit*>(dlg->GetPasswordEdit());
    auto* ok = dynamic_cast<QPushButton*>(dlg->GetOKButton());
    ASSERT_TRUE(user && password && ok);
    // Only the user field has the background picture.
    EXPECT_EQ(Qt::TexturePattern, user->palette().brush(QPalette::Base).style());
    EXPECT_NE(Qt::TexturePattern, password->palette().brush(QPalette::Base).style());
    EXPECT_EQ(16, dynamic_cast<CSFQTEditCtrl*>(dlg->GetPasswordEdit())->TypingLimit());
    // Esc closes it with both fields emptied and checks nothing.
    WhenModalShown([&](QWidget* modal) {
        EXPECT_EQ(modal, dynamic_cast<QWidget*>(dlg->GetDialog()));
        EXPECT_EQ(password->echoMode(), QLineEdit::Password);
        // OK sits 80 from the client rectangle's right and 35 from its bottom.
        RECT client{};
        dlg->GetDialog()->GetDlgClientRect(&client);
        EXPECT_EQ(client.right - client.left, 399);
        EXPECT_EQ(ok->mapTo(modal, QPoint(0, 0)), QPoint(319, 164));
        EXPECT_EQ(ok->size(), QSize(72, 25));
        // The close button by the client rectangle's right edge; the labels right-aligned.
        auto* close = dynamic_cast<QWidget*>(dlg->GetCloseButton());
        ASSERT_TRUE(close);
        EXPECT_EQ(close->mapTo(modal, QPoint(0, 0)), QPoint(client.right - 48, 15));
        for (CSFStatic* label : {dlg->GetUserLabel(), dlg->GetPasswordLabel()}) {
            ASSERT_TRUE(label);
            EXPECT_EQ(label->GetTextAlignFlag(), unsigned(Qt::AlignRight));
        }
        user->setText("someone");
        password->setText("secret");
        Press(modal, Qt::Key_Escape);
    });
    ClickCellButton(*page, 0, CCloudUpgradeEventImp::kBtnRefresh);
    EXPECT_FALSE(page->IsChecking());
    EXPECT_EQ(user->text(), "");
    EXPECT_EQ(password->text(), "");

    // Refused user names keep it open; the right account checks the device again.
    g_messages.clear();
    bool openAfterRefusals = false;
    WhenModalShown([&](QWidget* modal) {
        ok->click();
        user->setText("bad user");
        ok->click();
        openAfterRefusals = modal->isVisible();
        user->setText(kUser);
        password->setText(kPassword);
        Press(modal, Qt::Key_Return);
    });
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    ClickCellButton(*page, 0, CCloudUpgradeEventImp::kBtnRefresh);
    EXPECT_TRUE(page->IsChecking());
    const bool ended = loops.RunUntil([&] { return !page->IsChecking(); });
    const std::string out = ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();
    ASSERT_TRUE(ended);
    EXPECT_TRUE(openAfterRefusals);
    EXPECT_EQ(g_messages, (std::vector<std::string>{
                              "Attention: Please input default username.",
                              "Attention: Your input shall only contain numbers, letters and '_'."}));
    EXPECT_EQ(out.find(kPassword), std::string::npos);
    EXPECT_EQ(user->text(), "");
    EXPECT_EQ(password->text(), "");
    EXPECT_EQ(Text(list, 0, CCloudUpgradeEventImp::kColNewVersion), "V2.0.0");

    // The upgrade logs in with that account too.
    page->OnBtnDownloadAll();
    ASSERT_TRUE(loops.RunUntil([&] { return !page->GetUILogic()->IsDownloading(); }));
    page->OnBtnUpgradeAll();
    loops.RunAll();
    EXPECT_EQ(list->GetItemData(0, CCloudUpgradeEventImp::kColCheck), 0u);
    EXPECT_EQ(Version(0), "V2.0.0");
}

// A device that has no account is checked with none: its login is refused as
// such, no account the user never gave is tried against its lock-out, and
// "Refresh" asks for one.
TEST_F(CloudPage, ADeviceWithoutAnAccountIsRefusedAsSuchAndNeverLockedOut)
{
    List();
    CopyFixedUtf8(page->Devices()[0].device->userName, "");
    CopyFixedUtf8(page->Devices()[0].device->password, "");
    CSFListCtrl* list = page->GetListCtrl();
    // One try more than the device takes before it locks an account.
    for (int i = 0; i < 4; ++i) {
        list->SetCheck(0, 1);
        page->OnBtnCheck();
        ASSERT_TRUE(loops.RunUntil([&] { return !page->IsChecking(); }));
    }
    ASSERT_EQ(Text(list, 0, CCloudUpgradeEventImp::kColNewVersion), "check failed");
    EXPECT_EQ(list->GetItemData(0, CCloudUpgradeEventImp::kColNewVersion), 2u);
    EXPECT_FALSE(CheckPackage(0).empty()) << "the device's own account was locked";
    QWidget* asked = nullptr;
    WhenModalShown([&](QWidget* modal) {
        asked = modal;
        Press(modal, Qt::Key_Escape);
    });
    ClickCellButton(*page, 0, CCloudUpgradeEventImp::kBtnRefresh);
    EXPECT_EQ(asked, dynamic_cast<QWidget*>(page->GetAccountDlg()->GetDialog()));
    EXPECT_FALSE(page->IsChecking());
}

TEST_F(CloudPage, AnImportGoesThroughTheDeviceListAndChecksWhatBringsNoNewerVersion)
{
    List();
    CheckAndDownload();
    const std::string archive = cloud->Dir() / "carry.7z";
    std::u16string error;
    ASSERT_TRUE(Export(*page, archive, &error));
    listHost->bar->badge = -1;
    // It asks before it replaces the downloaded firmware; yes.
    g_messageAnswer = 1;
    ASSERT_TRUE(Import(*page, archive, &error)) << QString::fromStdU16String(error).toStdString();
    // The device list took all three and counted them.
    EXPECT_EQ(listHost->bar->badge, 3);
    CSFListCtrl* list = page->GetListCtrl();
    ASSERT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(Text(list, 0, CCloudUpgradeEventImp::kColDownload), "finish");
    EXPECT_EQ(Text(list, 2, CCloudUpgradeEventImp::kColNewVersion), "checking...");
    ASSERT_TRUE(page->IsChecking());
    ASSERT_TRUE(loops.RunUntil([&] { return !page->IsChecking(); }));
    EXPECT_EQ(Text(list, 2, CCloudUpgradeEventImp::kColNewVersion), "no new version");
    EXPECT_EQ(Text(list, 0, CCloudUpgradeEventImp::kColNewVersion), "V2.0.0");
}

// A click on the IP header orders the rows by address as numbers (10 before 9
// descending), the next the other way; a click on another column turns the
// direction too. Every click unticks all rows and numbers them anew.
TEST_F(CloudPage, TheIpHeaderSortsByNumberAndUnticksEveryRow)
{
    const char* const ips[] = {"10.46.0.9", "10.46.0.10", "10.46.0.2", "9.1.1.1"};
    for (int i = 0; i < 4; ++i) {
        DeviceInfoPtr info = MakeDeviceInfo();
        SearchDeviceRecord& r = info->searchRecord;
        r.ipVersion = 4;
        CopyFixedUtf8(r.ip, std::string(ips[i]));
        CopyFixedUtf8(r.mac, "02:00:00:00:47:0" + std::to_string(i));
        CopyFixedUtf8(r.deviceType, "IPC");
        CopyFixedUtf8(r.detailType, "CLOUDCAM");
        CopyFixedUtf8(r.serialNumber, "SORT" + std::to_string(i));
        r.port = 37777;
        r.initStatus = 2;
        info->addedByHand = 1;
        ASSERT_EQ(devices->Task_InsertDevice(info), 0);
    }
    loops.RunLoops();
    CSFListCtrl* list = page->GetListCtrl();
    ASSERT_EQ(list->GetItemCount(), 4);
    auto rows = [&] {
        std::vector<std::string> order;
        for (int row = 0; row < list->GetItemCount(); ++row) {
            EXPECT_EQ(Text(list, row, CCloudUpgradeEventImp::kColNumber), std::to_string(row + 1));
            EXPECT_FALSE(list->IsCheck(row)) << row;
            // The row's cells moved together: its address still names its device.
            const int index = page->GetDeviceIndexOfRow(row);
            EXPECT_GE(index, 0);
            if (index >= 0) {
                EXPECT_EQ(FixedText(page->Devices()[size_t(index)].device->searchRecord.ip),
                          Text(list, row, CCloudUpgradeEventImp::kColIp));
            }
            order.push_back(Text(list, row, CCloudUpgradeEventImp::kColIp));
        }
        return order;
    };
    auto click = [&](int column) {
        CheckAll(*page);
        page->OnListSorted(reinterpret_cast<uintptr_t>(&column), 0);
    };
    const std::vector<std::string> descending = {"10.46.0.10", "10.46.0.9", "10.46.0.2", "9.1.1.1"};
    const std::vector<std::string> ascending(descending.rbegin(), descending.rend());
    // The direction is one for the whole program: earlier sorts may have turned it.
    const bool startsAscending = CCloudUpgradeEventImp::IsIPSortAscending();
    const auto& first = startsAscending ? ascending : descending;
    const auto& second = startsAscending ? descending : ascending;
    click(CCloudUpgradeEventImp::kColIp);
    EXPECT_EQ(rows(), first);
    EXPECT_EQ(CCloudUpgradeEventImp::IsIPSortAscending(), !startsAscending);
    click(CCloudUpgradeEventImp::kColIp);
    EXPECT_EQ(rows(), second);
    click(CCloudUpgradeEventImp::kColSn); // the direction turns here too
    EXPECT_EQ(CCloudUpgradeEventImp::IsIPSortAscending(), !startsAscending);
    click(CCloudUpgradeEventImp::kColIp);
    EXPECT_EQ(rows(), second);
    EXPECT_EQ(CCloudUpgradeEventImp::IsIPSortAscending(), startsAscending);
}

// A check of ticked rows starts them afresh: their download and upgrade cells
// are hidden and their states cleared until the answer; the missing download
// folder is said before any busy refusal; a row whose download ended is selected.
TEST_F(CloudPage, ACheckStartsTheRowsAfreshAndAnEndedDownloadSelectsItsRow)
{
    List();
    Check();
    CSFListCtrl* list = page->GetListCtrl();
    auto* table = dynamic_cast<QTableWidget*>(list);
    ASSERT_TRUE(table);
    // Row 1 alone downloads while the user selects row 2: row 1 ends selected.
    ClickCellButton(*page, 1, CCloudUpgradeEventImp::kBtnDownload);
    table->selectRow(2);
    ASSERT_EQ(SelectedRows(*page), std::vector<int>{2});
    ASSERT_TRUE(loops.RunUntil([&] { return !page->GetUILogic()->IsDownloading(); }));
    ASSERT_EQ(Text(list, 1, CCloudUpgradeEventImp::kColDownload), "finish");
    EXPECT_EQ(SelectedRows(*page), std::vector<int>{1});
    EXPECT_TRUE(CellShown(*page, 1, CCloudUpgradeEventImp::kBtnUpgrade));
    EXPECT_TRUE(CellShown(*page, 0, CCloudUpgradeEventImp::kBtnDownload));

    // While the package of rows 0 and 1 is fetched again, the download folder
    // goes: that is said first.
    const QString folder = QString::fromStdString(cloud->Dir() / "downloads");
    ASSERT_TRUE(QFile::remove(folder + QStringLiteral("/fw-cam.bin")));
    for (int row : {0, 1})
        list->SetCheck(row, 1);
    list->SetCheck(2, 0);
    page->OnBtnDownloadAll();
    ASSERT_TRUE(page->GetUILogic()->IsDownloading());
    // Gone, or a file where it was: said first, and no folder is made in its place.
    ASSERT_TRUE(QDir().rename(folder, folder + QStringLiteral(".away")));
    for (const bool file : {false, true}) {
        SCOPED_TRACE(file);
        if (file)
            sectest::WriteFile(folder.toStdString(), "a file where the folder was");
        g_messages.clear();
        page->OnBtnCheck();
        EXPECT_EQ(g_messages, std::vector<std::string>{"Attention: Download Path is not exist."});
        EXPECT_FALSE(QFileInfo(folder).isDir());
        EXPECT_EQ(QFileInfo::exists(folder), file);
    }
    ASSERT_TRUE(QFile::remove(folder));
    ASSERT_TRUE(QDir().rename(folder + QStringLiteral(".away"), folder));
    g_messages.clear();
    page->OnBtnCheck();
    EXPECT_EQ(g_messages, std::vector<std::string>{"Attention: Downloading,please wait..."});
    ASSERT_TRUE(loops.RunUntil([&] { return !page->GetUILogic()->IsDownloading(); }));
    ASSERT_EQ(Text(list, 0, CCloudUpgradeEventImp::kColDownload), "finish");

    // Rows 0 and 1 checked again: until the answer nothing of their download
    // shows, and they take the list's stripes again (row 1 was in the conflict colour).
    for (int row = 0; row < 3; ++row)
        list->SetCheck(row, row < 2);
    const QBrush stripe = table->item(1, CCloudUpgradeEventImp::kColModel)->background();
    list->SetRowColor(1);
    ASSERT_NE(table->item(1, CCloudUpgradeEventImp::kColModel)->background(), stripe);
    page->OnBtnCheck();
    ASSERT_TRUE(page->IsChecking());
    EXPECT_EQ(table->item(1, CCloudUpgradeEventImp::kColModel)->background(), stripe);
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Text(list, row, CCloudUpgradeEventImp::kColNewVersion), "checking...");
        EXPECT_EQ(Text(list, row, CCloudUpgradeEventImp::kColDownload), "");
        EXPECT_FALSE(CellShown(*page, row, CCloudUpgradeEventImp::kBtnDownload));
        EXPECT_FALSE(CellShown(*page, row, CCloudUpgradeEventImp::kBtnUpgrade));
        EXPECT_EQ(page->Devices()[size_t(page->GetDeviceIndexOfRow(row))].downloadStatus, 0);
    }
    // Row 2, not ticked, keeps what it showed.
    EXPECT_EQ(Text(list, 2, CCloudUpgradeEventImp::kColNewVersion), "no new version");
    ASSERT_TRUE(loops.RunUntil([&] { return !page->IsChecking(); }));
    EXPECT_EQ(Text(list, 0, CCloudUpgradeEventImp::kColNewVersion), "V2.0.0");

    // All three ticked while the search box holds a text typed but not yet
    // searched for: only the row it takes is checked, the others keep everything.
    ASSERT_EQ(Text(list, 1, CCloudUpgradeEventImp::kColDownload), "finish");
    page->GetSearchEdit()->SetWindowTextW(u"sn460");
    CheckAll(*page);
    page->OnBtnCheck();
    ASSERT_TRUE(page->IsChecking());
    EXPECT_EQ(Text(list, 0, CCloudUpgradeEventImp::kColNewVersion), "checking...");
    EXPECT_EQ(Text(list, 1, CCloudUpgradeEventImp::kColNewVersion), "V2.0.0");
    EXPECT_EQ(Text(list, 1, CCloudUpgradeEventImp::kColDownload), "finish");
    EXPECT_TRUE(CellShown(*page, 1, CCloudUpgradeEventImp::kBtnUpgrade));
    EXPECT_EQ(page->Devices()[size_t(page->GetDeviceIndexOfRow(1))].downloadStatus, 3);
    EXPECT_EQ(Text(list, 2, CCloudUpgradeEventImp::kColNewVersion), "no new version");
    ASSERT_TRUE(loops.RunUntil([&] { return !page->IsChecking(); }));
}

// A row's own download holds the header sort off, as a batch does, and the
// bottom button offers its stop; rows that move meanwhile do not mislead its
// end, which reaches the device's row and no other.
TEST_F(CloudPage, ARowsDownloadHoldsTheSortAndItsEndFindsItsDevicesRow)
{
    List();
    Check();
    ShowInWindow(700);
    CSFListCtrl* list = page->GetListCtrl();
    auto* table = dynamic_cast<QTableWidget*>(list);
    ASSERT_TRUE(table);
    ClickCellButton(*page, 0, CCloudUpgradeEventImp::kBtnDownload);
    ASSERT_TRUE(page->GetUILogic()->IsDownloading());
    EXPECT_EQ("Stop downloading", Caption(page->GetDownloadButton()));
    // A click on the IP header sorts nothing (a sort would untick every row).
    const QHeaderView* header = table->horizontalHeader();
    auto clickIpHeader = [&] {
        const int x = header->sectionViewportPosition(CCloudUpgradeEventImp::kColIp) +
                      header->sectionSize(CCloudUpgradeEventImp::kColIp) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, header->height() / 2));
    };
    list->SetCheck(1, 1);
    clickIpHeader();
    EXPECT_TRUE(list->IsCheck(1));
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(Ip(row), Text(list, row, CCloudUpgradeEventImp::kColIp)) << row;
    // Rows that move all the same: the end still finds the device.
    list->ReorderRows({2, 1, 0});
    ASSERT_EQ(Ip(0), Text(list, 2, CCloudUpgradeEventImp::kColIp));
    ASSERT_TRUE(loops.RunUntil([&] { return !page->GetUILogic()->IsDownloading(); }));
    EXPECT_EQ("finish", Text(list, 2, CCloudUpgradeEventImp::kColDownload));
    EXPECT_EQ("", Text(list, 0, CCloudUpgradeEventImp::kColDownload));
    EXPECT_EQ(CLOUD_DOWNLOADED, page->Devices()[0].downloadStatus);
    EXPECT_NE(CLOUD_DOWNLOADED, page->Devices()[2].downloadStatus);
    EXPECT_EQ("DownLoadFile", Caption(page->GetDownloadButton()));
    // Idle again: the header sorts.
    list->SetCheck(1, 1);
    clickIpHeader();
    EXPECT_FALSE(list->IsCheck(1));
}

// A row's check and the downloads do not end for each other: whichever ends
// first, the header sorts nothing while the other still names rows; the end
// of a row's check during a shared download leaves each row's "Stop" as the
// download has it (the second row of a shared file has none of its own).
TEST_F(CloudPage, ARowsCheckAndTheDownloadsEachHoldTheSortUntilBothEnd)
{
    List();
    // Row 2's check fails, so that it offers "Refresh".
    auto checkWithRow2Failing = [&] {
        CorvaSetDeviceOnline(Mac(2).c_str(), 0);
        Check();
        CorvaSetDeviceOnline(Mac(2).c_str(), 1);
    };
    checkWithRow2Failing();
    CSFListCtrl* list = page->GetListCtrl();
    ASSERT_EQ(Text(list, 2, CCloudUpgradeEventImp::kColNewVersion), "check failed");
    ShowInWindow(700);
    auto* table = dynamic_cast<QTableWidget*>(list);
    ASSERT_TRUE(table);
    const QHeaderView* header = table->horizontalHeader();
    // A click on the IP header; true when the rows stayed as they were, ticks included.
    auto clickLeavesTheRows = [&] {
        list->SetCheck(1, 1);
        const int x = header->sectionViewportPosition(CCloudUpgradeEventImp::kColIp) +
                      header->sectionSize(CCloudUpgradeEventImp::kColIp) / 2;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, header->height() / 2));
        bool kept = list->IsCheck(1);
        for (int row = 0; row < 3; ++row)
            kept = kept && Text(list, row, CCloudUpgradeEventImp::kColIp) == Ip(row);
        list->SetCheck(1, 0);
        return kept;
    };
    auto logic = page->GetUILogic();

    // The download ends first, while the row's check waits on loop 2.
    ClickCellButton(*page, 0, CCloudUpgradeEventImp::kBtnDownload);
    ASSERT_TRUE(logic->IsDownloading());
    ClickCellButton(*page, 2, CCloudUpgradeEventImp::kBtnRefresh);
    ASSERT_TRUE(page->IsChecking());
    for (int i = 0; i < 5000 && logic->IsDownloading(); ++i) {
        while (loops.loops[3]->RunOneTask() || loops.loops[1]->RunOneTask()) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ASSERT_EQ(Text(list, 0, CCloudUpgradeEventImp::kColDownload), "finish");
    ASSERT_TRUE(page->IsChecking());
    EXPECT_TRUE(clickLeavesTheRows());
    ASSERT_TRUE(loops.RunUntil([&] { return !page->IsChecking(); }));

    // The row's check ends first, while rows 0 and 1 share one download.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(cloud->Dir() / "downloads/fw-cam.bin")));
    checkWithRow2Failing();
    ASSERT_EQ(Text(list, 2, CCloudUpgradeEventImp::kColNewVersion), "check failed");
    cloudservice::Fault stall;
    stall.stall = true;
    cloud->Service().SetFault("fw-cam.bin", stall);
    for (int row = 0; row < 3; ++row)
        list->SetCheck(row, row < 2);
    page->OnBtnDownloadAll();
    ASSERT_TRUE(loops.RunUntil([&] {
        const auto& t = logic->DownloadTasks();
        return t.size() == 2 && !t[0].bStartPending && t[0].lDownloadID != 0;
    }));
    ASSERT_EQ(CellButton(*page, 0, CCloudUpgradeEventImp::kBtnDownload), "Stop");
    ASSERT_EQ(CellButton(*page, 1, CCloudUpgradeEventImp::kBtnDownload), "Stop (disabled)");
    ClickCellButton(*page, 2, CCloudUpgradeEventImp::kBtnRefresh);
    ASSERT_TRUE(page->IsChecking());
    ASSERT_TRUE(loops.RunUntil([&] { return !page->IsChecking(); }));
    ASSERT_TRUE(logic->IsDownloading());
    EXPECT_TRUE(clickLeavesTheRows());
    EXPECT_EQ(CellButton(*page, 0, CCloudUpgradeEventImp::kBtnDownload), "Stop");
    EXPECT_EQ(CellButton(*page, 1, CCloudUpgradeEventImp::kBtnDownload), "Stop (disabled)");
    cloud->Service().ClearFaults();
    ASSERT_TRUE(loops.RunUntil([&] { return !logic->IsDownloading(); }));
    for (int row : {0, 1})
        EXPECT_EQ(Text(list, row, CCloudUpgradeEventImp::kColDownload), "finish") << row;
    // Both ended: the header sorts.
    EXPECT_FALSE(clickLeavesTheRows());
}

// An imported line keeps a stopped (2) or failed (4) download, and a
// re-export writes them again with the line's xml text; their rows offer no
// download button (it would have no package to go on with) and no bar; a line
// that is no IPv4 device gives no row but keeps its check record.
TEST_F(CloudPage, AnImportKeepsStoppedAndFailedDownloadsAndEveryCheckRecord)
{
    std::vector<CloudListEntry> entries(3);
    for (int i = 0; i < 3; ++i) {
        CloudListEntry& e = entries[size_t(i)];
        e.type = "IPC";
        e.detailType = "CLOUDCAM";
        e.ip = Ip(i);
        e.port = 37777;
        e.mac = Mac(i);
        e.serial = "SN46" + std::to_string(i);
        e.version = "V1.0.0";
        e.checkResult = true;
        e.hasNewVersion = true;
        e.newVersion = "V2.0.0";
        e.check.stuOut.HasNewVersion = 1;
    }
    entries[0].downloadStatus = 2;
    entries[1].downloadStatus = 4;
    entries[0].xml = "<root><a>1,2</a></root>";
    entries[2].ip = "3"; // a connected device's channel, not an address
    entries[2].mac = "key-sub-3";
    entries[2].downloadStatus = 2;
    CopyFixedUtf8(entries[2].check.stuIn.Tag1, "sub tag");
    const std::string from = cloud->Dir() / "from";
    QDir().mkpath(QString::fromStdString(from));
    const std::string listFile = from + "/" + kCloudDeviceListName;
    ASSERT_TRUE(WriteCloudDeviceList(listFile, entries, CloudDeviceListCaptions()));
    const std::string archive = cloud->Dir() / "carry.7z";
    ASSERT_EQ(sectest::RunTool({"7z", "a", "-t7z", archive, listFile, "-mx=0"}), 0);

    std::u16string error;
    ASSERT_TRUE(Import(*page, archive, &error)) << QString::fromStdU16String(error).toStdString();
    CSFListCtrl* list = page->GetListCtrl();
    ASSERT_EQ(list->GetItemCount(), 2);
    ShowInWindow(700);
    auto* table = dynamic_cast<QTableWidget*>(list);
    auto bar = [&](int row) {
        QWidget* holder = table->cellWidget(row, CCloudUpgradeEventImp::kColDownload);
        QProgressBar* shown = holder ? holder->findChild<QProgressBar*>() : nullptr;
        return shown && shown->isVisibleTo(holder);
    };
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        EXPECT_FALSE(CellShown(*page, row, CCloudUpgradeEventImp::kBtnDownload));
        EXPECT_FALSE(CellShown(*page, row, CCloudUpgradeEventImp::kBtnUpgrade));
        EXPECT_FALSE(bar(row));
    }
    // An idle row is drawn by the list: it holds no widgets.
    for (int col : {CCloudUpgradeEventImp::kColDownload, CCloudUpgradeEventImp::kColUpgrade})
        EXPECT_EQ(table->cellWidget(1, col), nullptr) << col;
    EXPECT_EQ(page->Devices()[0].downloadStatus, 2);
    EXPECT_EQ(page->Devices()[1].downloadStatus, 4);
    auto sub = page->CheckResults().find("KEY-SUB-3");
    ASSERT_NE(sub, page->CheckResults().end());
    EXPECT_EQ(FixedText(sub->second.stuIn.Tag1), "sub tag");

    // Exported again, both states travel on.
    CheckAll(*page);
    ASSERT_TRUE(Export(*page, cloud->Dir() / "again.7z", &error)) << QString::fromStdU16String(error).toStdString();
    std::vector<CloudListEntry> written;
    ASSERT_EQ(ReadCloudDeviceList(cloud->Dir() / (std::string("downloads/") + kCloudDeviceListName), written), CLOUD_LIST_OK);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0].downloadStatus, 2);
    EXPECT_EQ(written[1].downloadStatus, 4);
    // The line's xml text travels whole; a device without one gets the empty root.
    EXPECT_EQ(written[0].xml, "<root><a>1,2</a></root>");
    EXPECT_EQ(written[1].xml, "<root></root>");
}

// "    Save" as a user presses it: the file dialog, then the wait box while the
// package is made off the interface thread, then how it ended.
TEST_F(CloudPage, TheExportPacksBehindItsWaitBoxAndSaysHowItEnded)
{
    List();
    CheckAndDownload();
    const std::string archive = cloud->Dir() / "carry.7z";
    bool runningWhileShown = false, packedBeforeTheBox = true;
    WaitBoxWatch watch(*page, [&](QWidget*) {
        runningWhileShown = page->IsPackageRunning();
        packedBeforeTheBox = QFileInfo::exists(QString::fromStdString(archive));
        loops.RunUntil([&] { return !page->IsPackageRunning(); });
    });
    g_messages.clear();
    ChooseFile(archive);
    TaskTraceCapture tasks;
    page->OnBtnSaveInfo();
    // Each task traced under what posted it: the button, then the packing.
    EXPECT_TRUE(tasks.Has("&CCloudUpgradeEventImp::Task_SaveInfo", "CCloudUpgradeEventImp::OnBtnSaveInfo"));
    EXPECT_TRUE(tasks.Has("&CCloudUpgradeEventImp::Task_SaveInfo_Ret", "CCloudUpgradeEventImp::Task_SaveInfo"));
    EXPECT_EQ(watch.texts, std::vector<std::string>{"Exporting,please wait..."});
    EXPECT_TRUE(runningWhileShown);
    EXPECT_FALSE(packedBeforeTheBox) << "the package was made on the interface thread, before the wait box came";
    EXPECT_EQ(g_messages, std::vector<std::string>{"Attention: Export device list succeed!"});
    EXPECT_TRUE(QFileInfo(QString::fromStdString(archive)).isFile());
    EXPECT_FALSE(page->IsBusy());
}

TEST_F(CloudPage, APackagePathOfMoreThan200BytesIsRefused)
{
    List();
    CheckAll(*page);
    const std::string folder = cloud->Dir() / "";
    auto pathOf = [&](size_t bytes) { return folder + std::string(bytes - folder.size() - 3, 'p') + ".7z"; };
    std::u16string error;
    EXPECT_TRUE(Export(*page, pathOf(200), &error)) << QString::fromStdU16String(error).toStdString();
    EXPECT_FALSE(Export(*page, pathOf(201), &error));
    EXPECT_EQ(error, u"Exporting path is too long.");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(pathOf(201))));
}

// "    Get" with a package that declares a member of 8 GB (a few hundred bytes
// on disk): refused from its listing, with the reason, before anything is unpacked.
TEST_F(CloudPage, AnImportOfAPackageThatHoldsTooMuchSaysWhyAndUnpacksNothing)
{
    List();
    const std::string folder = cloud->Dir() / "downloads";
    const std::string archive = cloud->Dir() / "huge.7z";
    sectest::WriteFile(archive, sevenziptest::DeclaredArchive(
                                    {{"CloudUpgradeTemplate.csv", 100}, {"fw-cam.bin", uint64_t(8) << 30}}));
    bool importingWhileShown = false;
    WaitBoxWatch watch(*page, [&](QWidget*) {
        importingWhileShown = devices->GetImportFlag();
        loops.RunUntil([&] { return !page->IsPackageRunning(); });
    });
    g_messages.clear();
    ChooseFile(archive);
    EXPECT_FALSE(devices->GetImportFlag());
    page->OnBtnGet();
    // The device list knew an import ran, and knows it ended.
    EXPECT_TRUE(importingWhileShown);
    EXPECT_FALSE(devices->GetImportFlag());
    EXPECT_EQ(watch.texts, std::vector<std::string>{"Importing,please wait..."});
    EXPECT_EQ(g_messages, std::vector<std::string>{
                              "Attention: The package holds more data than a cloud upgrade package can (4 GB a file, "
                              "16 GB in all). It was not imported; choose a package exported by this program."});
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(folder + "/fw-cam.bin")));
    EXPECT_EQ(page->GetListCtrl()->GetItemCount(), 3);
}

// Packages refused for what they are say so, not that the template is wrong.
TEST_F(CloudPage, AnImportOfAnUnsafeEncryptedOrUnreadablePackageSaysWhy)
{
    List();
    const std::string folder = cloud->Dir() / "downloads";
    const std::string archive = cloud->Dir() / "refused.7z";
    const std::string list = cloud->Dir() / kCloudDeviceListName;
    sectest::WriteFile(list, "list");
    const struct {
        const char* label;
        std::function<void()> make;
        std::string message;
    } cases[] = {
        {"a name climbing out",
         [&] { sectest::WriteFile(archive, sevenziptest::DeclaredArchive({{"../fw-cam.bin", 10}})); },
         "The package holds a file that may not be unpacked (a name with \"..\", an absolute name or a link). It "
         "was not imported; choose a package exported by this program."},
        {"encrypted", [&] { ASSERT_TRUE(sevenziptest::Made7z(archive, {list}, "secret")); },
         "The package is encrypted. It was not imported; choose a package exported by this program."},
        {"no archive", [&] { sectest::WriteFile(archive, "no archive at all"); },
         "The package could not be opened: it is no archive, or it is damaged. It was not imported; choose a "
         "package exported by this program."},
        {"a gzip stream named .7z", [&] { ASSERT_TRUE(sevenziptest::ForgedGzip(archive, 1 << 20, 100)); },
         "The package is no 7z archive, whatever its name. It was not imported; choose a package exported by "
         "this program."},
    };
    for (const auto& c : cases) {
        c.make();
        WaitBoxWatch watch(*page, [&](QWidget*) { loops.RunUntil([&] { return !page->IsPackageRunning(); }); });
        g_messages.clear();
        ChooseFile(archive);
        page->OnBtnGet();
        EXPECT_EQ(g_messages, std::vector<std::string>{"Attention: " + c.message}) << c.label;
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(folder + "/fw-cam.bin"))) << c.label;
        EXPECT_EQ(page->GetListCtrl()->GetItemCount(), 3) << c.label;
    }
}

// Every way an import can end has its message; each refusal names its reason,
// and only a device-list file that does not read (or a failure of 7z or of a
// write) is told as a template error.
TEST(CloudPackageText, EveryRefusalOfAnImportNamesItsReason)
{
    const std::u16string templateError = u"Import device list failed,maybe template error.";
    const struct {
        int result;
        const char16_t* starts; // the message begins so; empty: no message
    } cases[] = {
        {CLOUD_PACKAGE_OK, u""},
        {CLOUD_PACKAGE_STOPPED, u""},
        {CLOUD_PACKAGE_NO_7Z, u"7z was not found."},
        {CLOUD_PACKAGE_FAILED, templateError.c_str()},
        {CLOUD_PACKAGE_UNSAFE, u"The package holds a file that may not be unpacked"},
        {CLOUD_PACKAGE_NO_LIST, u"File is not exist."},
        {CLOUD_PACKAGE_BAD_LIST, templateError.c_str()},
        {CLOUD_PACKAGE_FILE_EXISTS, templateError.c_str()}, // asked about before, never shown
        {CLOUD_PACKAGE_TOO_MANY, u"The package holds more files than"},
        {CLOUD_PACKAGE_TOO_LARGE, u"The package holds more data than"},
        {CLOUD_PACKAGE_NO_SPACE, u"The package does not fit the free space"},
        {CLOUD_PACKAGE_NOT_COPIED, u"The package's files could not be copied"},
        {CLOUD_PACKAGE_NOT_7Z, u"The package is no 7z archive"},
        {CLOUD_PACKAGE_ENCRYPTED, u"The package is encrypted."},
        {CLOUD_PACKAGE_NOT_OPENED, u"The package could not be opened"},
        {CLOUD_PACKAGE_DAMAGED, u"The package is damaged"},
    };
    std::set<std::u16string> reasons;
    for (const auto& c : cases) {
        const std::u16string text = CloudPackageResultText(c.result, false);
        const std::u16string starts = c.starts;
        EXPECT_EQ(text.substr(0, starts.size()), starts) << c.result;
        EXPECT_EQ(text.empty(), starts.empty()) << c.result;
        if (!text.empty() && text != templateError) {
            EXPECT_TRUE(reasons.insert(text).second) << c.result << " shares its message";
        }
    }
    EXPECT_EQ(CloudPackageResultText(CLOUD_PACKAGE_DAMAGED + 1, false), templateError);
    EXPECT_EQ(CloudPackageResultText(CLOUD_PACKAGE_LIST_IN_USE + 1, false), templateError);
    // An export names the device-list file another program holds apart from a failed package.
    EXPECT_EQ(std::u16string(CloudPackageResultText(CLOUD_PACKAGE_LIST_IN_USE, true)),
              u"Export failed, maybe the file is being used by another process.");
    EXPECT_EQ(std::u16string(CloudPackageResultText(CLOUD_PACKAGE_FAILED, true)), u"Export device list failed!");
    EXPECT_EQ(std::u16string(CloudPackageResultText(CLOUD_PACKAGE_LIST_IN_USE + 1, true)), u"Export device list failed!");
}

// A kill during an import's copy leaves the partial firmware file under its
// temporary name in the download folder (the name of the replace, with the
// killed program's process id); it goes when the page opens, and the firmware
// file stays as it was.
TEST_F(CloudPage, APartialCopyAKilledImportLeftGoesWhenThePageOpens)
{
    const std::string folder = cloud->Dir() / "second-downloads";
    QDir().mkpath(QString::fromStdString(folder));
    sectest::WriteFile(folder + "/fw.bin", "old firmware");
    const pid_t killed = ::fork();
    if (killed == 0)
        ::_exit(0);
    ASSERT_GT(killed, 0);
    ::waitpid(killed, nullptr, 0);
    sectest::WriteFile(folder + "/fw.bin.quillon-tmp" + std::to_string(killed) + "_0", std::string(100000, 'n'));
    sectest::WriteFile(folder + "/fw-new.bin.quillon-tmp" + std::to_string(killed) + "_3", std::string(100, 'n'));
    // A replace of a running program (this one) stays.
    const std::string running = folder + "/other.bin.quillon-tmp" + std::to_string(::getpid()) + "_7";
    sectest::WriteFile(running, "being written");
    // The user's own files stay, however their names look: the folder is theirs.
    const std::string thesis = "thesis.tmp" + std::to_string(killed) + "_1";
    const std::string photo = "photo.jpg.tmp" + std::to_string(killed) + "_0";
    sectest::WriteFile(folder + "/" + thesis, "chapter one");
    sectest::WriteFile(folder + "/" + photo, "pixels");
    second = MakePage(folder, nullptr);
    const QStringList left = QDir(QString::fromStdString(folder)).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(left, (QStringList{QStringLiteral("fw.bin"), QString::fromStdString(running).section('/', -1),
                                 QString::fromStdString(photo), QString::fromStdString(thesis)}));
    EXPECT_EQ(sectest::ReadFile(folder + "/fw.bin"), "old firmware");
}

// A failed check says why (a refused login, a service that errs, one that
// cannot be reached), in the row's hint and behind its "Result" button.
TEST_F(CloudPage, AFailedCheckSaysWhy)
{
    List();
    CSFListCtrl* list = page->GetListCtrl();
    list->SetCheck(0, 1);
    auto& password = page->Devices()[0].device->password;
    cloudservice::Fault errs;
    errs.status = 500;
    const struct {
        const char* what;
        std::function<void()> make;
        std::string reason;
    } cases[] = {
        {"login refused", [&] { CopyFixedUtf8(password, "wrong-pass"); }, "Incorrect username or password."},
        {"service errs",
         [&] {
             CopyFixedUtf8(password, kPassword);
             cloud->Service().SetFault("check", errs);
         },
         "The cloud upgrade service gave no usable answer. Check again later."},
        {"service unreachable",
         [&] {
             cloud->Service().ClearFaults();
             cloud->Service().Stop();
         },
         "The cloud upgrade service could not be reached. Check the network and the service, then check again."},
    };
    std::string reason;
    for (const auto& c : cases) {
        c.make();
        page->OnBtnCheck();
        ASSERT_TRUE(loops.RunUntil([&] { return !page->IsChecking(); })) << c.what;
        ASSERT_EQ(Text(list, 0, CCloudUpgradeEventImp::kColNewVersion), "check failed") << c.what;
        char16_t hint[256] = {};
        list->GetToolTipText(0, CCloudUpgradeEventImp::kColNewVersion, hint, 255);
        EXPECT_EQ(QString::fromStdU16String(hint).toStdString(), c.reason) << c.what;
        reason = c.reason;
    }
    details.clear();
    ClickCellButton(*page, 0, CCloudUpgradeEventImp::kBtnCheckResult);
    EXPECT_EQ(details, std::vector<std::string>{Ip(0) + " | CheckVersion | " + reason});
    // "check failed" is read whole: its buttons come after it.
    auto* shown = dynamic_cast<CSFQTListCtrl*>(list);
    ASSERT_TRUE(shown);
    ASSERT_TRUE(CellShown(*page, 0, CCloudUpgradeEventImp::kBtnCheckResult));
    // The hint shows over the cell's buttons too (the cell's widgets, while it has them).
    if (QWidget* controls = shown->cellWidget(0, CCloudUpgradeEventImp::kColNewVersion)) {
        EXPECT_EQ(controls->toolTip().toStdString(), reason);
    }
    // Its place in the cell, after the cell's text margin and the text.
    const int textEnd = 4 + QFontMetrics(shown->font()).horizontalAdvance(QStringLiteral("check failed"));
    EXPECT_GT(ButtonLeft(*page, 0, CCloudUpgradeEventImp::kColNewVersion, CCloudUpgradeEventImp::kBtnCheckResult),
              textEnd);

    // "Refresh" checks again, after the cloud notice; a no starts nothing.
    noticeAnswer = 0;
    notices.clear();
    ClickCellButton(*page, 0, CCloudUpgradeEventImp::kBtnRefresh);
    EXPECT_EQ(notices.size(), 1u);
    EXPECT_FALSE(page->IsChecking());
    noticeAnswer = 1;
    ClickCellButton(*page, 0, CCloudUpgradeEventImp::kBtnRefresh);
    EXPECT_EQ(notices.size(), 2u);
    EXPECT_TRUE(page->IsChecking());
    ASSERT_TRUE(loops.RunUntil([&] { return !page->IsChecking(); }));
}

// With the service unreachable every check fails: a row out of sight holds no
// widget for its "Result" and "Refresh" (drawn as the row in sight shows
// them), and gets them, with the row's hint, when scrolled to.
TEST_F(CloudPage, AFailedRowOutOfSightHoldsNoWidget)
{
    List();
    ShowInWindow(230);
    cloud->Service().Stop();
    CheckAll(*page);
    page->OnBtnCheck();
    ASSERT_TRUE(loops.RunUntil([&] { return !page->IsChecking(); }));
    auto* list = dynamic_cast<CSFQTListCtrl*>(page->GetListCtrl());
    ASSERT_TRUE(list);
    const int col = CCloudUpgradeEventImp::kColNewVersion, last = 2;
    ASSERT_GT(list->viewport()->height(), list->rowHeight(0)) << "row 0 in sight";
    ASSERT_GE(list->rowViewportPosition(last), list->viewport()->height()) << "row 2 out of sight";
    const std::string reason =
        "The cloud upgrade service could not be reached. Check the network and the service, then check again.";
    for (int row = 0; row <= last; ++row) {
        ASSERT_EQ(Text(list, row, col), "check failed") << row;
        char16_t hint[256] = {};
        list->GetToolTipText(row, col, hint, 255);
        EXPECT_EQ(QString::fromStdU16String(hint).toStdString(), reason) << row;
    }
    EXPECT_NE(list->cellWidget(0, col), nullptr);
    EXPECT_EQ(list->cellWidget(last, col), nullptr) << "a failed row out of sight holds no widget";
    for (int id : {CCloudUpgradeEventImp::kBtnCheckResult, CCloudUpgradeEventImp::kBtnRefresh}) {
        const RowButton inSight = RowButtonOf(*page, 0, id), drawn = RowButtonOf(*page, last, id);
        ASSERT_TRUE(inSight.widget && drawn.found) << id;
        EXPECT_TRUE(drawn.visible && drawn.enabled) << id;
        EXPECT_EQ(drawn.tip, inSight.tip) << id;
        EXPECT_EQ(drawn.rect.size(), inSight.rect.size()) << id;
        EXPECT_EQ(ButtonLeft(*page, last, col, id), ButtonLeft(*page, 0, col, id)) << id;
    }

    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    QApplication::processEvents();
    QWidget* controls = list->cellWidget(last, col);
    ASSERT_NE(controls, nullptr) << "scrolled to, the row has its widgets";
    EXPECT_EQ(controls->toolTip().toStdString(), reason);
    details.clear();
    ClickCellButton(*page, last, CCloudUpgradeEventImp::kBtnCheckResult);
    EXPECT_EQ(details, std::vector<std::string>{Ip(last) + " | CheckVersion | " + reason});
}

// The Version column shows a whole version, also one an upgrade lengthened,
// at the sizes a window takes (as the upgrade page's does).
TEST_F(CloudPage, TheVersionColumnShowsAWholeVersion)
{
    auto* table = dynamic_cast<QTableWidget*>(page->GetListCtrl());
    ASSERT_TRUE(table);
    for (int width : {1024, 1300, 1600}) {
        page->OnSize(0, width, 700);
        const int needed = QFontMetrics(table->font()).horizontalAdvance(QStringLiteral("V2.840.0000000.12.R.1"));
        EXPECT_LE(needed + 16, table->columnWidth(CCloudUpgradeEventImp::kColVersion)) << width;
        int total = 0;
        for (int column = 0; column < 9; ++column)
            total += table->columnWidth(column);
        EXPECT_LE(total, width - 16) << width; // taken from another column, not added
    }
}

// The three bottom buttons are the program's primary buttons; the page lies on
// its grey ground, with the white panel behind buttons and list and the frame
// over the list's place, all below the controls.
TEST_F(CloudPage, TheBottomButtonsArePrimaryOverTheGroundPanelAndFrame)
{
    List();
    auto* listWidget = dynamic_cast<QWidget*>(page->GetListCtrl());
    QWidget* window = listWidget->parentWidget();
    window->resize(1300, 700);
    page->OnSize(0, 1300, 700);
    for (CSFButton* button : {page->GetDownloadButton(), page->GetUpgradeButton(), page->GetCheckButton()}) {
        auto* shown = dynamic_cast<QWidget*>(button);
        const std::u16string caption = QString::fromStdString(Caption(button)).toStdU16String();
        for (int kind : {0, 1}) {
            auto* made = dynamic_cast<QWidget*>(CreateStyledButton(caption.c_str(), 1, window, nullptr, kind));
            made->setGeometry(shown->geometry());
            EXPECT_EQ(shown->grab().toImage() == made->grab().toImage(), kind == 0) << Caption(button) << kind;
            delete made;
        }
    }
    auto* ground = dynamic_cast<QWidget*>(page->GetBackgroundView());
    auto* panel = dynamic_cast<QWidget*>(page->GetPanelView());
    auto* frame = dynamic_cast<QWidget*>(page->GetBorderPicture());
    ASSERT_TRUE(ground && panel && frame);
    EXPECT_EQ(ground->grab().toImage().pixelColor(3, 300), QColor(0xed, 0xef, 0xf5));
    EXPECT_EQ(panel->grab().toImage().pixelColor(4, 50), QColor(Qt::white));
    EXPECT_FALSE(frame->isHidden());
    EXPECT_EQ(window->childAt(3, 300), ground);
    EXPECT_EQ(window->childAt(12, 60), panel);
    QWidget* atList = window->childAt(600, 400);
    EXPECT_TRUE(atList == listWidget || listWidget->isAncestorOf(atList));
}

// Every control at its rectangle's size on a 1300 x 700 view (the hint row at
// m = 280); the bottom buttons wider than 125 for their longer captions.
TEST_F(CloudPage, ControlsTakeTheirRectanglesSizes)
{
    List();
    page->OnSize(0, 1300, 700);
    auto q = [](auto* facade) { return dynamic_cast<QWidget*>(facade); };
    const struct {
        const char* name;
        QWidget* widget;
        QRect expected;
    } rows[] = {
        {"ground", q(page->GetBackgroundView()), QRect(0, 0, 1300, 700)},
        {"Get", q(page->GetGetButton()), QRect(20, 20, 80, 35)},
        {"Save", q(page->GetSaveButton()), QRect(110, 20, 80, 35)},
        {"search field", q(page->GetSearchEdit()), QRect(1080, 20, 180, 29)},
        {"search icon", q(page->GetSearchIcon()), QRect(1260, 20, 20, 20)},
        {"list", q(page->GetListCtrl()), QRect(8, 80, 1284, 560)},
        {"panel", q(page->GetPanelView()), QRect(8, 10, 1284, 680)},
        {"frame", q(page->GetBorderPicture()), QRect(8, 76, 1284, 564)},
        {"hint before the link", q(page->GetHintText(0)), QRect(200, 290, 230, 24)},
        {"hint link", q(page->GetHintLink()), QRect(430, 290, 80, 24)},
        {"hint after the link", q(page->GetHintText(1)), QRect(510, 290, 230, 24)},
        {"DownLoadFile", q(page->GetDownloadButton()), QRect(795, 650, 160, 30)},
        {"KeyUpgrade", q(page->GetUpgradeButton()), QRect(965, 650, 160, 30)},
        {"CheckRefrush", q(page->GetCheckButton()), QRect(1135, 650, 150, 30)},
    };
    for (const auto& row : rows) {
        ASSERT_NE(row.widget, nullptr) << row.name;
        EXPECT_EQ(row.widget->geometry(), row.expected) << row.name;
    }
}

// "CheckRefrush" refuses while other work runs: a download is named before an upgrade.
TEST_F(CloudPage, TheCheckButtonNamesTheDownloadBeforeTheUpgrade)
{
    List();
    OfferTheOtherModel();
    Check();
    ClickCellButton(*page, 0, CCloudUpgradeEventImp::kBtnDownload);
    auto logic = page->GetUILogic();
    ASSERT_TRUE(loops.RunUntil([&] { return !logic->IsDownloading(); }));
    ClickCellButton(*page, 0, CCloudUpgradeEventImp::kBtnUpgrade);
    ASSERT_TRUE(logic->IsUpgrading());
    CheckAll(*page);
    g_messages.clear();
    page->OnBtnCheck();
    EXPECT_EQ(g_messages, std::vector<std::string>{"Attention: Upgrading,please wait..."});
    cloudservice::Fault stall;
    stall.stall = true;
    cloud->Service().SetFault("fw-other.bin", stall);
    ClickCellButton(*page, 2, CCloudUpgradeEventImp::kBtnDownload);
    ASSERT_TRUE(logic->IsDownloading());
    g_messages.clear();
    page->OnBtnCheck();
    EXPECT_EQ(g_messages, std::vector<std::string>{"Attention: Downloading,please wait..."});
    EXPECT_FALSE(page->IsChecking());
    cloud->Service().ClearFaults();
    logic->BatchStopDownload();
    logic->StopUpgrade();
    ASSERT_TRUE(loops.RunUntil([&] { return !logic->IsDownloading() && !logic->IsUpgrading(); }));
}

// The search box's text is read to 63 characters: a 63rd that differs keeps
// a device out, a 64th does not.
TEST_F(CloudPage, TheSearchTextIsReadToItsSixtyThirdCharacter)
{
    SearchDeviceRecord record{};
    record.ipVersion = 4;
    const std::string version = "V" + std::string(70, '7');
    CopyFixedUtf8(record.version, version);
    const struct
    {
        std::string typed;
        bool taken;
    } cases[] = {
        {version.substr(0, 62) + "x", false}, {version.substr(0, 63) + "x", true}, {version.substr(0, 62), true}};
    for (const auto& c : cases) {
        page->GetSearchEdit()->SetWindowTextW(QString::fromStdString(c.typed).toStdU16String().c_str());
        EXPECT_EQ(page->IsDeviceMatchFilter(record), c.taken) << c.typed.size();
    }
}

// The row's "DownLoad" button shows its picture at the button's shape, not a
// square squeezed into it.
TEST_F(CloudPage, TheDownloadButtonsPictureHasTheButtonsShape)
{
    List();
    Check();
    auto* list = dynamic_cast<CSFQTListCtrl*>(page->GetListCtrl());
    ASSERT_TRUE(list);
    const RowButton button = RowButtonOf(*page, 0, CCloudUpgradeEventImp::kBtnDownload);
    ASSERT_TRUE(button.found);
    for (const char* name : {"upgrade_n.png", "upgrade_h.png", "upgrade_p.png", "upgrade_d.png"}) {
        const QImage picture(QStringLiteral(QUILLON_RUNTIME "/Resource/") + QLatin1String(name));
        ASSERT_FALSE(picture.isNull()) << name;
        const double shown = double(button.rect.width()) / button.rect.height();
        const double drawn = double(picture.width()) / picture.height();
        EXPECT_NEAR(drawn, shown, 0.25) << name << " is " << picture.width() << "x" << picture.height()
                                        << ", the button " << button.rect.width() << "x" << button.rect.height();
    }
}

// The page as the program runs it: loop 1 in Qt's event loop, the package work
// on a worker thread; a 7z that is slow to pack or unpack.
class CloudPageOnWorkers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetSFResourcePath(QStringLiteral(QUILLON_RUNTIME "/Resource/").toStdU16String().c_str());
        g_messages.clear();
        g_messageAnswer = 1;
        savedTemp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QByteArray::fromStdString(dir / "tmp"));
        QDir().mkpath(QString::fromStdString(dir / "tmp"));
        QDir().mkpath(QString::fromStdString(Folder()));
        CloudUpgradePageHost host;
        host.parentWindow = &window;
        const std::string folder = Folder();
        host.downloadFolder = [folder] { return folder; };
        host.timer = std::make_shared<FakeTimer>();
        host.waitTimer = std::make_shared<FakeTimer>();
        host.moduleStopped = [this] { ++stopped; };
        page = CreateCloudUpgradeEventImp(host);
        page->OnSize(0, 1300, 700);
        // One device with its downloaded firmware, ticked.
        DeviceInfoPtr info = MakeDeviceInfo();
        SearchDeviceRecord& r = info->searchRecord;
        r.ipVersion = 4;
        CopyFixedUtf8(r.ip, Ip(0));
        CopyFixedUtf8(r.mac, Mac(0));
        CopyFixedUtf8(r.deviceType, "IPC");
        CopyFixedUtf8(r.detailType, "CLOUDCAM");
        info->cloud.hasNewVersion = 1;
        CopyFixedUtf8(info->cloud.newVersion, "V2.0.0");
        info->cloud.downloadState = 3;
        CopyFixedUtf8(info->cloud.text, "fw.bin");
        sectest::WriteFile(Folder() + "/fw.bin", "firmware");
        page->AddDevice(info);
        page->InsertCheckingDeviceRow(r, 0, 0);
        page->GetListCtrl()->SetCheck(0, 1);
    }
    void TearDown() override
    {
        // The page and its view go before the window they live in, once no
        // worker's task still holds the page.
        loops.PumpUntil([this] { return page.use_count() == 1; }, 10000);
        page.reset();
        CSevenZip::SetProgram(QStringLiteral("7z"));
        qputenv("TMPDIR", savedTemp);
    }
    std::string Folder() const { return dir / "downloads"; }
    // Once the slow 7z of command is at work, the user closes the wait box
    // with its close button, or with Esc (the window took events all along:
    // this runs from its event loop).
    std::unique_ptr<WaitBoxWatch> CloseTheBoxWhile7zRuns(const char* command, bool byButton)
    {
        const std::string pidFile = dir / "pid";
        CSevenZip::SetProgram(QString::fromStdString(sevenziptest::SlowSevenZip(dir.path(), pidFile, command)));
        return std::make_unique<WaitBoxWatch>(*page, [this, pidFile, byButton, shown = 0](QWidget* box) mutable {
            if (shown++ == 0) {
                sevenZip = sevenziptest::WaitForPidFile(pidFile);
                auto* close = dynamic_cast<QAbstractButton*>(page->GetWaitBox()->GetCloseButton());
                ASSERT_TRUE(close);
                closeShown = close->isVisible();
                if (byButton)
                    close->click();
                else
                    Press(box, Qt::Key_Escape);
            }
        });
    }

    sectest::TempDir dir;
    QByteArray savedTemp;
    ProgramLoops loops;
    QWidget window;
    std::shared_ptr<CCloudUpgradeEventImp> page;
    long sevenZip = 0;
    bool closeShown = false;
    int stopped = 0; // the page's reports that its work ended
};

TEST_F(CloudPageOnWorkers, ClosingTheWaitBoxOfAnExportAsksThenStopsItAndKeepsTheOldPackage)
{
    const std::string archive = dir / "carry.7z";
    sectest::WriteFile(archive, "the old package");
    std::unique_ptr<WaitBoxWatch> watch = CloseTheBoxWhile7zRuns("a", true);
    std::u16string error;
    EXPECT_FALSE(page->ExportPackage(archive, &error));
    EXPECT_TRUE(closeShown) << "the wait box offered no close";
    EXPECT_EQ(error, u"") << "a stop is no failure";
    EXPECT_EQ(watch->texts.at(0), "Exporting,please wait...");
    EXPECT_EQ(g_messages, std::vector<std::string>{"Attention: The package is being exported. Stop the export?"});
    ASSERT_GT(sevenZip, 0);
    EXPECT_TRUE(sevenziptest::ProcessEnded(sevenZip));
    EXPECT_EQ(sectest::ReadFile(archive), "the old package");
    EXPECT_EQ(writerfault::Leftovers(archive), std::vector<std::string>());
    EXPECT_FALSE(page->IsBusy());
}

TEST_F(CloudPageOnWorkers, ClosingTheWaitBoxOfAnImportAsksThenStopsItAndLeavesNothing)
{
    const std::string archive = dir / "carry.7z";
    {
        // A package of this page, made with the real 7z.
        WaitBoxWatch watch(*page, [](QWidget*) {});
        std::u16string error;
        ASSERT_TRUE(page->ExportPackage(archive, &error)) << QString::fromStdU16String(error).toStdString();
    }
    sectest::WriteFile(Folder() + "/fw.bin", "the firmware here");
    g_messages.clear();
    std::unique_ptr<WaitBoxWatch> watch = CloseTheBoxWhile7zRuns("x", false);
    std::u16string error;
    EXPECT_FALSE(page->ImportPackage(archive, &error));
    EXPECT_EQ(error, u"");
    EXPECT_EQ(watch->texts.at(0), "Importing,please wait...");
    EXPECT_EQ(g_messages, std::vector<std::string>{"Attention: The package is being imported. Stop the import?"});
    ASSERT_GT(sevenZip, 0);
    EXPECT_TRUE(sevenziptest::ProcessEnded(sevenZip));
    EXPECT_EQ(sectest::ReadFile(Folder() + "/fw.bin"), "the firmware here");
    QDir temp(QString::fromStdString(dir / "tmp"));
    EXPECT_EQ(temp.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    EXPECT_EQ(page->GetListCtrl()->GetItemCount(), 1);
    EXPECT_FALSE(page->IsBusy());
}

// The program's exit while an import unpacks (a session that ends): no
// question, the 7z ends, and the page reports its stop only then.
TEST_F(CloudPageOnWorkers, TheExitStopsAnImportAndReportsOnceItHasEnded)
{
    const std::string archive = dir / "carry.7z";
    {
        WaitBoxWatch watch(*page, [](QWidget*) {});
        std::u16string error;
        ASSERT_TRUE(page->ExportPackage(archive, &error)) << QString::fromStdU16String(error).toStdString();
    }
    const std::string pidFile = dir / "pid";
    CSevenZip::SetProgram(QString::fromStdString(sevenziptest::SlowSevenZip(dir.path(), pidFile, "x")));
    g_messages.clear();
    int reportedDuringTheRun = -1;
    bool boxStood = true;
    WaitBoxWatch watch(*page, [&](QWidget* box) {
        sevenZip = sevenziptest::WaitForPidFile(pidFile);
        page->StopForExit();
        reportedDuringTheRun = stopped;
        boxStood = box->isVisible();
    });
    std::u16string error;
    EXPECT_FALSE(page->ImportPackage(archive, &error));
    EXPECT_EQ(reportedDuringTheRun, 0) << "reported stopped while its 7z still ran";
    EXPECT_FALSE(boxStood) << "the wait box held the exit";
    ASSERT_TRUE(loops.PumpUntil([&] { return stopped > 0; }, 30000));
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(g_messages, std::vector<std::string>());
    ASSERT_GT(sevenZip, 0);
    EXPECT_TRUE(sevenziptest::EndsWithin(sevenZip));
    QDir temp(QString::fromStdString(dir / "tmp"));
    EXPECT_EQ(temp.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

} // namespace
