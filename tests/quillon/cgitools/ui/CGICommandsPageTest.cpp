// The batch CGI commands page on Qt's offscreen platform, sending one command
// to 20 virtual devices on loopback addresses over HTTPS and over HTTP: each
// row's own result, the stop, a row's own command, the dialogs, the header
// sort and the workbook refusals. Loops 1 and 3 are pumped by the test;
// message boxes are recorded by a stand-in.
#include "cgitools/CGICommandsUILogic.h"
#include "cgitools/ui/CGICommandsEventImp.h"
#include "cgitools/ui/CGICommandsFileDlg.h"
#include "cgitools/ui/CGICommandsTypeDlg.h"
#include "corvalink/CorvaControl.h"
#include "devicelist/SearchDevLogic.h"
#include "devicestore/DeviceListUILogic.h"
#include "excel/WorkbookTemplates.h"
#include "fakes/RecordingMessageBox.h"
#include "fakes/SilentDeviceListHost.h"
#include "helper/DevTypeHelper.h"
#include "httpclient/HttpClientImpl.h"
#include "spreadsheet/Spreadsheet.h"
#include "support/DesktopOpenerTestSupport.h"
#include "support/CgiTestSupport.h"
#include "support/FileTestSupport.h"
#include "support/LoopTestSupport.h"
#include "widgets/SFQTStyleHelper.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QWidget>

#include <cstring>
#include <fstream>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using cgitest::WebDevice;

// With QUILLON_CGI_SHOTS set, the widget is saved there as name.png (to look at the page).
void Shot(void* window, const char* name)
{
    const QByteArray folder = qgetenv("QUILLON_CGI_SHOTS");
    auto* widget = static_cast<QWidget*>(window);
    if (folder.isEmpty() || !widget)
        return;
    widget->show();
    // Widgets let go during the runs go now, as the program's event loop would have done.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    widget->grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
}

// The program's style sheet, so that the pages look as in the program.
void UseProgramStyleSheet()
{
    QFile css(QStringLiteral(QUILLON_RUNTIME "/Config/StyleSheet.css"));
    if (css.open(QIODevice::ReadOnly | QIODevice::Text))
        qApp->setStyleSheet(QString::fromUtf8(css.readAll()));
}

class CgiPageTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        dir_ = new sectest::TempDir();
        fleet_ = new cgitest::CgiFleet(dir_->path());
    }
    static void TearDownTestSuite()
    {
        CorvaResetFleet();
        delete fleet_;
        delete dir_;
    }
    void SetUp() override
    {
        ASSERT_TRUE(fleet_->Ready());
        SetSFResourcePath(QStringLiteral(QUILLON_RUNTIME "/Resource/").toStdU16String().c_str());
        UseProgramStyleSheet();
        CHttpClientImpl::SetCaFile(fleet_->CaFile());
        std::ofstream("DevType.xml") << "<DevType><VDPCONFIG><Type Name=\"ZDO\"/></VDPCONFIG></DevType>";
        LoadDevTypeConfigFrom("DevType.xml");
        g_messages.clear();
        g_messageAnswer = 1;
        window.resize(1300, 800);
        CGICommandsPageHost host;
        host.parentWindow = &window;
        host.moduleStopped = [this]() { ++stopReports; };
        host.showResult = [this](const std::string& ip, const std::u16string& operation, const std::u16string& text) {
            results.push_back(ip + " " + QString::fromStdU16String(operation + u": " + text).toStdString());
        };
        host.programFolder = dir_->path();
        host.userDataFolder = dir_->path() + "/data";
        host.openFile = [this](const std::string& path) {
            opened.push_back(path);
            return openWorks;
        };
        page = CCGICommandsEventImp::Create(host);
        RECT place{10, 10, 1290, 790};
        page->MovePage(&place);
        page->OnSize(0, 1280, 780);
        page->GetUILogic()->Worker()->SetRequestTimeout(1);
        list = page->GetListCtrl();
    }
    void TearDown() override
    {
        loops.RunAll();
        page.reset();
        CHttpClientImpl::SetCaFile("RootCert.cer");
        LoadDevTypeConfigFrom("missing.xml");
    }

    // Device i of the loaded fleet as the device list holds it.
    static DeviceInfoPtr ListedDevice(const WebDevice& web, size_t i)
    {
        DeviceInfoPtr d = MakeDeviceInfo();
        SearchDeviceRecord& r = d->searchRecord;
        r.ipVersion = 4;
        CopyFixedUtf8(r.ip, fleet_->Ip(int(i)));
        CopyFixedUtf8(r.mac, fleet_->Mac(int(i)));
        CopyFixedUtf8(r.deviceType, web.deviceType);
        CopyFixedUtf8(r.detailType, web.deviceType + "-W" + std::to_string(i));
        CopyFixedUtf8(r.detailTypeLong, web.deviceType + "-W" + std::to_string(i));
        CopyFixedUtf8(r.version, "V2.800.0000000.1");
        r.initStatus = 2;
        r.port = 37777;
        CopyFixedUtf8(d->userName, cgitest::kUser);
        CopyFixedUtf8(d->password, cgitest::kPassword);
        return d;
    }
    // The devices as the device list's first notice hands them over.
    void Show(const std::vector<WebDevice>& devices)
    {
        std::string error;
        ASSERT_TRUE(fleet_->Load(devices, &error)) << error;
        CorvaClearCallLog();
        DeviceListNotice notice;
        notice.reset = true;
        for (size_t i = 0; i < devices.size(); ++i)
            notice.added.push_back(ListedDevice(devices[i], i));
        notice.listSize = notice.added.size();
        page->ApplyDeviceNotice(notice);
    }
    void TickAll()
    {
        for (int row = 0; row < list->GetItemCount(); ++row)
            list->SetCheck(row, 1);
        page->UpdateSelectedCount();
    }
    // Types the URL into the batch dialog and confirms it.
    void RunFromDialog(const std::string& url)
    {
        page->OnBtnBatchCGICommands();
        auto dlg = page->GetFileDlg();
        const std::u16string text = QString::fromStdString(url).toStdU16String();
        dlg->GetUrlEdit()->SetWindowTextW(text.c_str());
        dlg->EDIT_OnTextChange(1715, const_cast<char16_t*>(text.c_str()));
        ASSERT_TRUE(dlg->IsOKEnabled());
        dlg->OnBtnOK();
    }
    void Pump()
    {
        for (;;) {
            EXPECT_LE(page->GetUILogic()->InFlight(), CCGICommandsUILogic::kMaxInFlight);
            if (!(loops.sdk->RunOneTask() | (loops.RunMain() > 0)))
                break;
        }
    }
    std::string Port(bool https) const { return std::to_string(https ? fleet_->HttpsPort() : fleet_->HttpPort()); }
    std::map<int, int> Codes() const
    {
        std::map<int, int> codes;
        for (int row = 0; row < list->GetItemCount(); ++row)
            codes[row] = page->GetResultCode(row);
        return codes;
    }

    static sectest::TempDir* dir_;
    static cgitest::CgiFleet* fleet_;
    TestLoops loops;
    QWidget window;
    std::shared_ptr<CCGICommandsEventImp> page;
    CSFListCtrl* list = nullptr;
    int stopReports = 0;
    std::vector<std::string> results;
    std::vector<std::string> opened;
    bool openWorks = true;
};

sectest::TempDir* CgiPageTest::dir_ = nullptr;
cgitest::CgiFleet* CgiPageTest::fleet_ = nullptr;

std::vector<WebDevice> FaultyTwenty()
{
    std::vector<WebDevice> devices(20);
    devices[2].status = 400;
    devices[3].status = 401;
    devices[4].status = 403;
    devices[5].status = 404;
    devices[6].status = 500;
    devices[7].status = 501;
    devices[8].offline = true;
    devices[9].silent = true;
    devices[10].otherCa = true;
    return devices;
}

TEST_F(CgiPageTest, OneCommandOverHttpsAndHttpGivesEveryRowItsOwnResult)
{
    std::vector<WebDevice> devices = FaultyTwenty();
    Show(devices);
    ASSERT_EQ(20, list->GetItemCount());
    // The list holds a wrong password for one device: its login fails.
    CopyFixedUtf8(page->DeviceOfRow(11)->password, "WrongPass1");
    TickAll();
    EXPECT_EQ("You have select 20 device(s).", page->GetSelectLabel()->text().toStdString());
    RunFromDialog("https://any.host:" + Port(true) + "/cgi-bin/config.cgi?action=set&name=General&Name=Secure");
    EXPECT_EQ(1, page->IsRunning());
    Pump();
    EXPECT_EQ(0, page->IsRunning());
    std::map<int, int> expected;
    for (int row = 0; row < 20; ++row)
        expected[row] = 0;
    expected[2] = 1;
    expected[3] = 2;
    expected[4] = 3;
    expected[5] = 4;
    expected[6] = 5;
    expected[7] = 6;
    expected[8] = 17;
    expected[9] = 7;
    expected[10] = 32;
    expected[11] = 9; // "Incorrect username or password."
    EXPECT_EQ(expected, Codes());
    EXPECT_EQ("Secure", cgitest::DeviceConfig(fleet_->Mac(0), "General")["Name"].asString());
    EXPECT_EQ("Gate5", cgitest::DeviceConfig(fleet_->Mac(5), "General")["Name"].asString());
    // The command went into every ticked row, with its scheme.
    EXPECT_NE(std::string::npos, page->CellUtf8(0, CCGICommandsEventImp::kColCommand, 300).find("/cgi-bin/config.cgi"));
    EXPECT_EQ(1u, list->GetItemData(0, CCGICommandsEventImp::kColNumber));

    // The same over HTTP: the plain-http question first; the foreign certificate no longer matters.
    g_messages.clear();
    RunFromDialog("http://any.host:" + Port(false) + "/cgi-bin/config.cgi?action=set&name=General&Name=Plain");
    ASSERT_EQ(1u, g_messages.size());
    EXPECT_EQ("Attention: Operation via http is not safe.", g_messages[0]);
    Pump();
    expected[10] = 0;
    EXPECT_EQ(expected, Codes());
    EXPECT_EQ("Plain", cgitest::DeviceConfig(fleet_->Mac(10), "General")["Name"].asString());
    EXPECT_EQ(0u, list->GetItemData(0, CCGICommandsEventImp::kColNumber));
    const cgitest::LoginCount count = cgitest::CountLogins();
    EXPECT_EQ(36, count.logins); // neither the off-line device nor the wrong account logs in

    EXPECT_EQ(count.logins, count.logouts);
    EXPECT_EQ(0, stopReports);

    // A result icon tells its text.
    page->OnButton(CCGICommandsEventImp::kBtnResult, 5);
    ASSERT_EQ(1u, results.size());
    EXPECT_EQ(fleet_->Ip(5) + " CGICommands: Not Found", results[0]);
    // The refused login names the account the list holds for the device, never its password.
    page->OnButton(CCGICommandsEventImp::kBtnResult, 11);
    ASSERT_EQ(2u, results.size());
    EXPECT_EQ(fleet_->Ip(11) + " CGICommands: Incorrect username or password.\nAccount tried: \"" +
                  FixedText(page->DeviceOfRow(11)->userName) + "\".",
              results[1]);
    page->ShowPage(1);
    window.show();
    Shot(&window, "page-results");
    page->OnBtnBatchCGICommands();
    Shot(page->GetFileDlg()->GetDialog() ? dynamic_cast<QWidget*>(page->GetFileDlg()->GetDialog()) : nullptr,
         "batch-dialog");
    page->GetFileDlg()->OnBtnClose();
    page->GetTypeDlg()->SetRowIndex(0);
    page->GetTypeDlg()->GetDialog()->ShowWindow(1);
    Shot(dynamic_cast<QWidget*>(page->GetTypeDlg()->GetDialog()), "type-dialog");
    page->GetTypeDlg()->OnBtnClose();
}

TEST_F(CgiPageTest, StopCancelsTheWaitingRowsAndTheSearchStaysUsable)
{
    Show(std::vector<WebDevice>(8));
    TickAll();
    RunFromDialog("https://x:" + Port(true) + "/cgi-bin/device.cgi?action=info");
    loops.sdk->RunOneTask();
    g_messages.clear();
    page->OnBtnBatchCGICommands(); // the stop question, answered OK
    ASSERT_EQ(1u, g_messages.size());
    EXPECT_EQ("Attention: Are you to stop the CGICommands ?", g_messages[0]);
    EXPECT_EQ(1, page->GetUILogic()->IsStopping());
    page->OnBtnBatchCGICommands();
    EXPECT_EQ("Attention: Stopping,please waiting...", g_messages.back());
    Pump();
    EXPECT_EQ(0, page->IsRunning());
    EXPECT_EQ(1, stopReports);
    for (int row = 3; row < 8; ++row) {
        EXPECT_EQ(6, page->GetResultCode(row));
        EXPECT_EQ("Cancel Operation", page->CellUtf8(row, CCGICommandsEventImp::kColNote));
    }
    EXPECT_EQ(0, page->GetResultCode(0));
    EXPECT_EQ(3, cgitest::CountLogins().logins);
    // The search box works again once the run is over.
    g_messages.clear();
    page->OnBtnSearch();
    EXPECT_TRUE(g_messages.empty());
}

// The page as the program shows it follows the device list through its
// notice: hidden, it holds what changed and applies it when shown; while a run
// writes its rows by number a new device waits for the run's end; a device that
// moves keeps its row, under its new address.
TEST_F(CgiPageTest, FollowsTheDeviceListThroughItsNotice)
{
    const std::vector<WebDevice> webs(3);
    std::string error;
    ASSERT_TRUE(fleet_->Load(webs, &error)) << error;
    using NoPages = SilentDeviceListHost;
    auto listHost = std::make_shared<NoPages>();
    std::shared_ptr<CDeviceListUILogic> devices = CreateDeviceListUILogic(listHost);
    page->MirrorDeviceList(devices, false);
    EXPECT_TRUE(page->MirrorsDeviceList());
    auto insert = [&](size_t i) {
        DeviceInfoPtr d = ListedDevice(webs[i], i);
        d->addedByHand = 1; // listed with its own account, as the manual add lists it
        return devices->Task_InsertDevice(d);
    };
    ASSERT_EQ(0, insert(0));
    ASSERT_EQ(0, insert(1));
    EXPECT_EQ(0, list->GetItemCount()) << "a hidden page holds the notices";
    page->ShowPage(1);
    ASSERT_EQ(2, list->GetItemCount());
    EXPECT_EQ(fleet_->Ip(1), page->CellUtf8(1, CCGICommandsEventImp::kColIp));

    TickAll();
    RunFromDialog("https://x:" + Port(true) + "/cgi-bin/config.cgi?action=set&name=General&Name=Mirrored");
    ASSERT_EQ(1, page->IsRunning());
    ASSERT_EQ(0, insert(2));
    EXPECT_EQ(2, list->GetItemCount()) << "no row comes during the run";
    Pump();
    EXPECT_EQ(0, page->IsRunning());
    ASSERT_EQ(3, list->GetItemCount());
    EXPECT_EQ(0, page->GetResultCode(0));
    EXPECT_EQ(0, page->GetResultCode(1));
    EXPECT_EQ(-1, page->GetResultCode(2));
    EXPECT_EQ(fleet_->Ip(2), page->CellUtf8(2, CCGICommandsEventImp::kColIp));
    EXPECT_EQ("Mirrored", cgitest::DeviceConfig(fleet_->Mac(1), "General")["Name"].asString());

    // The row of a moved device follows it, and the device is still found by its row.
    ASSERT_TRUE(devices->MoveListedDevice(fleet_->Mac(1), fleet_->Ip(1), "127.0.99.9", "255.0.0.0", "127.0.0.1"));
    EXPECT_EQ(3, list->GetItemCount());
    EXPECT_EQ("127.0.99.9", page->CellUtf8(1, CCGICommandsEventImp::kColIp));
    ASSERT_TRUE(page->DeviceOfRow(1));
    EXPECT_EQ(fleet_->Mac(1), FixedText(page->DeviceOfRow(1)->searchRecord.mac));
    // Hidden again: a device leaves the list; once shown, its row is no device's any more.
    page->ShowPage(0);
    devices->RemoveDevicesByMac(QString::fromStdString(fleet_->Mac(0)).toStdU16String());
    EXPECT_TRUE(page->DeviceOfRow(0));
    page->ShowPage(1);
    EXPECT_FALSE(page->DeviceOfRow(0));
    EXPECT_EQ(2u, page->StoredDeviceCount());
}

TEST_F(CgiPageTest, ARowRunsItsOwnCommand)
{
    Show(std::vector<WebDevice>(3));
    const std::u16string command =
        QString::fromStdString("https://x:" + Port(true) + "/cgi-bin/config.cgi?action=set&name=General&Volume=9")
            .toStdU16String();
    list->SetItemText(1, CCGICommandsEventImp::kColCommand, command.c_str(), 1);
    page->OnButton(CCGICommandsEventImp::kBtnConfig, 1);
    Pump();
    EXPECT_EQ(0, page->GetResultCode(1));
    EXPECT_EQ(-1, page->GetResultCode(0));
    // The result leaves the hidden state column as the queued row had it.
    EXPECT_EQ("Waiting...", page->CellUtf8(1, CCGICommandsEventImp::kColNote));
    EXPECT_EQ(9, cgitest::DeviceConfig(fleet_->Mac(1), "General")["Volume"].asInt());
    EXPECT_EQ(3, cgitest::DeviceConfig(fleet_->Mac(0), "General")["Volume"].asInt());
    // A row command without a scheme is refused by the check, and nothing runs.
    list->SetItemText(2, CCGICommandsEventImp::kColCommand, u"/cgi-bin/device.cgi?action=info", 1);
    g_messages.clear();
    page->OnButton(CCGICommandsEventImp::kBtnConfig, 2);
    EXPECT_EQ(std::vector<std::string>{"Attention: Url format error."}, g_messages);
    EXPECT_EQ(0, page->IsRunning());
    // The command cells: 430 x 28, without a background hint.
    list->SetItemText(0, CCGICommandsEventImp::kColCommand, u"", 1);
    std::vector<QSize> cells;
    QStringList hints;
    for (QLineEdit* edit : dynamic_cast<QWidget*>(list)->findChildren<QLineEdit*>()) {
        cells.push_back(edit->size());
        hints << edit->placeholderText();
    }
    EXPECT_EQ(std::vector<QSize>(3, QSize(430, 28)), cells);
    EXPECT_EQ(QStringList({QString(), QString(), QString()}), hints);
}

// Plain HTTP is warned about with OK alone for a row's own command (closing
// the box runs nothing) and asked with OK and Cancel for a workbook (Cancel
// runs nothing). A blank workbook row's protocol asks nothing.
TEST_F(CgiPageTest, PlainHttpIsWarnedOnARowAndAskedOnAWorkbook)
{
    Show(std::vector<WebDevice>(2));
    const std::u16string command =
        QString::fromStdString("http://x:" + Port(false) + "/cgi-bin/config.cgi?action=set&name=General&Volume=5")
            .toStdU16String();
    list->SetItemText(0, CCGICommandsEventImp::kColCommand, command.c_str(), 1);
    g_messageAnswer = 2;
    g_messages.clear();
    g_messageTypes.clear();
    page->OnButton(CCGICommandsEventImp::kBtnConfig, 0);
    EXPECT_EQ(std::vector<std::string>{"Attention: Operation via http is not safe."}, g_messages);
    EXPECT_EQ(std::vector<int>{0}, g_messageTypes) << "the warning offers OK alone";
    EXPECT_EQ(0, page->IsRunning());
    g_messageAnswer = 1;
    page->OnButton(CCGICommandsEventImp::kBtnConfig, 0);
    Pump();
    EXPECT_EQ(0, page->GetResultCode(0));
    EXPECT_EQ(5, cgitest::DeviceConfig(fleet_->Mac(0), "General")["Volume"].asInt());

    const std::string path = dir_->path() + "/http.xlsx";
    auto workbook = [&](const char* protocol) {
        std::string error;
        ASSERT_TRUE(WriteBatchCgiTemplate(path, &error)) << error;
        spreadsheet::Workbook book;
        ASSERT_TRUE(book.OpenExisting(path));
        spreadsheet::Worksheet* sheet = book.Sheet(1);
        sheet->SetText(2, 1, fleet_->Ip(1));
        sheet->SetNumber(2, 2, 37777);
        sheet->SetText(2, 3, cgitest::kUser);
        sheet->SetText(2, 4, cgitest::kPassword);
        sheet->SetText(2, 5, ":" + Port(false) + "/cgi-bin/config.cgi?action=set&name=General&Volume=6");
        sheet->SetText(2, 6, protocol);
        sheet->SetNumber(3, 6, 0); // only its protocol cell holds something: refused, never sent
        ASSERT_TRUE(book.SaveAs(path));
    };
    workbook("HTTP");
    g_messageAnswer = 2;
    g_messages.clear();
    g_messageTypes.clear();
    page->RunWorkbook(path);
    EXPECT_EQ(std::vector<std::string>{"Attention: Operation via http is not safe, continue?"}, g_messages);
    EXPECT_EQ(std::vector<int>{1}, g_messageTypes);
    EXPECT_EQ(0, page->IsRunning());
    EXPECT_EQ(3, cgitest::DeviceConfig(fleet_->Mac(1), "General")["Volume"].asInt());
    workbook("HTTPS");
    g_messages.clear();
    page->RunWorkbook(path);
    EXPECT_TRUE(g_messages.empty()) << "the refused row's protocol asks nothing";
    EXPECT_EQ(1, page->IsRunning());
    Pump();
    EXPECT_EQ(0, page->IsRunning());
}

// A row sent over HTTPS to a device that offers none says why, beside "Other errors".
TEST_F(CgiPageTest, AnHttpsRowToADeviceWithoutHttpsSaysWhy)
{
    std::vector<WebDevice> devices(2);
    devices[1].noHttps = true;
    Show(devices);
    const std::u16string command =
        QString::fromStdString("https://x:" + Port(true) + "/cgi-bin/device.cgi?action=info").toStdU16String();
    for (int row = 0; row < 2; ++row) {
        list->SetItemText(row, CCGICommandsEventImp::kColCommand, command.c_str(), 1);
        page->OnButton(CCGICommandsEventImp::kBtnConfig, row);
    }
    Pump();
    EXPECT_EQ(0, page->GetResultCode(0));
    EXPECT_EQ(7, page->GetResultCode(1));
    page->OnButton(CCGICommandsEventImp::kBtnResult, 0);
    page->OnButton(CCGICommandsEventImp::kBtnResult, 1);
    ASSERT_EQ(2u, results.size());
    EXPECT_EQ(fleet_->Ip(0) + " CGICommands: Success", results[0]);
    const std::string prefix =
        fleet_->Ip(1) + " CGICommands: Other errors.\nNo HTTPS answer on port " + Port(true) + " (";
    EXPECT_EQ(prefix, results[1].substr(0, prefix.size())) << results[1];
    EXPECT_NE(std::string::npos,
              results[1].find("): the device may not offer HTTPS. Turn it on there, or use http://."))
        << results[1];
}

TEST_F(CgiPageTest, BatchButtonRefusals)
{
    std::vector<WebDevice> devices(3);
    devices[2].deviceType = "ZDO";
    Show(devices);
    page->OnBtnBatchCGICommands();
    EXPECT_EQ(std::vector<std::string>{"Attention: Please select one device."}, g_messages);
    TickAll();
    g_messages.clear();
    page->OnBtnBatchCGICommands();
    EXPECT_EQ(std::vector<std::string>{"Attention: Please select same type devices."}, g_messages);
}

TEST_F(CgiPageTest, TheDialogsCheckTheirCommands)
{
    Show(std::vector<WebDevice>(2));
    auto file = page->GetFileDlg();
    file->InitDialog(2);
    std::u16string text = u"https://x/CGI-BIN/a";
    file->EDIT_OnTextChange(1715, const_cast<char16_t*>(text.c_str()));
    EXPECT_FALSE(file->IsOKEnabled());
    text = u"/cgi-bin/a";
    file->GetUrlEdit()->SetWindowTextW(text.c_str());
    file->EDIT_OnTextChange(1715, const_cast<char16_t*>(text.c_str()));
    EXPECT_TRUE(file->IsOKEnabled());
    file->Dlg_OnCommand(505); // the OK button, through the dialog's map
    EXPECT_EQ(std::vector<std::string>{"Attention: Url format error."}, g_messages);
    EXPECT_EQ(0, page->IsRunning());
    // The field is labelled "Url Path:" yet takes a whole URL: the dialog says so.
    char16_t hint[256] = {};
    ASSERT_NE(nullptr, file->GetHintLabel());
    file->GetHintLabel()->GetStaticText(hint, 256);
    EXPECT_EQ("The whole URL, e.g. https://device/cgi-bin/device.cgi?action=info (or http://). Each device gets it "
              "at its own address.",
              QString::fromStdU16String(hint).toStdString());

    auto type = page->GetTypeDlg();
    type->SetRowIndex(1);
    type->GetUrlEdit()->SetWindowTextW(u"/cgi-bin/no-scheme");
    g_messages.clear();
    type->Dlg_OnCommand(505);
    EXPECT_EQ(std::vector<std::string>{"Attention: Url format error."}, g_messages);
    type->Dlg_OnCommand(502); // the close button empties the field
    char16_t left[64] = {u'?'};
    type->GetUrlEdit()->GetWindowTextW(left, 64);
    EXPECT_EQ(u"", std::u16string(left));
    type->GetUrlEdit()->SetWindowTextW(u"see http://x/cgi-bin/a.cgi");
    type->OnBtnOK();
    EXPECT_EQ("see http://x/cgi-bin/a.cgi", page->CellUtf8(1, CCGICommandsEventImp::kColCommand, 300));
    EXPECT_EQ(0u, list->GetItemData(1, CCGICommandsEventImp::kColNumber));
    // Choosing http asks first; closing the question keeps https.
    g_messageAnswer = 2;
    g_messages.clear();
    type->SelectChanged(1714, 1);
    EXPECT_EQ(std::vector<std::string>{"Attention: Operation via http is not safe."}, g_messages);
    EXPECT_EQ(0, type->GetProtocolBox()->GetCurSel());
}

// The search box ends where its icon begins, at w - 30.
TEST_F(CgiPageTest, SearchBoxEndsLeftOfItsIcon)
{
    auto* edit = dynamic_cast<QLineEdit*>(page->GetSearchEdit());
    auto* icon = dynamic_cast<QWidget*>(page->GetSearchIcon());
    ASSERT_NE(nullptr, edit);
    ASSERT_NE(nullptr, icon);
    EXPECT_EQ(QRect(1250, 20, 20, 20), icon->geometry());
    EXPECT_EQ(QRect(1070, 15, 180, 29), edit->geometry()) << "15 to 44 high, to w - 30";
    EXPECT_EQ(icon->geometry().left(), edit->geometry().right() + 1);
    // The three buttons 34 high from left 10, top 15, one button width plus 10 apart.
    int left = 10;
    for (const char* caption : {"Batch CGICommands", "Open Template", "Table Config"}) {
        QAbstractButton* found = nullptr;
        for (QAbstractButton* button : icon->parentWidget()->findChildren<QAbstractButton*>())
            if (button->text() == QString::fromUtf8(caption))
                found = button;
        ASSERT_TRUE(found) << caption;
        EXPECT_EQ(QPoint(left, 15), found->pos()) << caption;
        EXPECT_EQ(34, found->height()) << caption;
        EXPECT_GE(found->width(), 108) << caption;
        left += found->width() + 10;
    }
}

TEST_F(CgiPageTest, HeaderSortKeepsTheDevicesTheFilterHides)
{
    std::vector<WebDevice> devices(3);
    devices[1].deviceType = "NVR";
    Show(devices);
    page->GetSearchEdit()->SetWindowTextW(u"nvr");
    page->ClearListRows();
    page->RefreshDeviceList();
    ASSERT_EQ(1, list->GetItemCount());
    int column = CCGICommandsEventImp::kColIp;
    page->OnListHeaderClicked(reinterpret_cast<uintptr_t>(&column), 0);
    EXPECT_EQ(1, list->GetItemCount());
    EXPECT_EQ(3u, page->StoredDeviceCount());
    page->GetSearchEdit()->SetWindowTextW(u"");
    page->ClearListRows();
    page->RefreshDeviceList();
    ASSERT_EQ(3, list->GetItemCount());
    // Descending by address first.
    EXPECT_EQ(fleet_->Ip(2), page->CellUtf8(0, CCGICommandsEventImp::kColIp));
    EXPECT_EQ(fleet_->Ip(0), page->CellUtf8(2, CCGICommandsEventImp::kColIp));
}

TEST_F(CgiPageTest, WorkbooksThatCannotRunAreRefused)
{
    std::string error;
    const std::string path = dir_->path() + "/cgi.xlsx";
    ASSERT_TRUE(WriteBatchCgiTemplate(path, &error)) << error;
    page->RunWorkbook(dir_->path() + "/missing.xlsx");
    EXPECT_EQ(std::vector<std::string>{"Attention: Microsoft Excel not installed,Please install Microsoft office 2010"},
              g_messages);
    sectest::WriteFile(dir_->path() + "/.~lock.cgi.xlsx#", "x");
    g_messages.clear();
    page->RunWorkbook(path);
    EXPECT_EQ(std::vector<std::string>{"Attention: This excel file has been opened,please save as another file."},
              g_messages);
    std::remove((dir_->path() + "/.~lock.cgi.xlsx#").c_str());
    g_messages.clear();
    page->RunWorkbook(path);
    // The template's sheet under its header holds no device (the key: no texts beside this test).
    EXPECT_EQ(std::vector<std::string>{"Attention: BatchSheetNoDeviceRows"}, g_messages);
    EXPECT_EQ(0, page->IsRunning());
}

TEST_F(CgiPageTest, OpenTemplateOpensACopyAndLeavesTheShippedFile)
{
    std::string error;
    const std::string shipped = dir_->path() + "/BatchCGITemplate.xlsx";
    ASSERT_TRUE(WriteBatchCgiTemplate(shipped, &error)) << error;
    ASSERT_EQ(0, ::chmod(shipped.c_str(), 0644));
    const auto mode = [](const std::string& path) {
        struct stat st
        {};
        return ::stat(path.c_str(), &st) == 0 ? int(st.st_mode & 07777) : -1;
    };
    const std::string copy = dir_->path() + "/data/template/BatchCGITemplate.xlsx";
    page->OnBtnOpenTemplate();
    EXPECT_EQ(std::vector<std::string>{copy}, opened);
    EXPECT_EQ(0644, mode(shipped));
    EXPECT_EQ(0400, mode(copy)); // opens read-only: the user saves a workbook of his own
    EXPECT_EQ(sectest::ReadFile(shipped), sectest::ReadFile(copy));
    // A later click opens the same copy.
    page->OnBtnOpenTemplate();
    EXPECT_EQ((std::vector<std::string>{copy, copy}), opened);
    EXPECT_TRUE(g_messages.empty());
    // Nothing opened it: the spreadsheet program is asked for, or (with the copy's
    // place) the desktop's opener when it is missing (the texts untranslated here).
    openWorks = false;
    for (bool opener : {true, false}) {
        g_messages.clear();
        DesktopOpenerOnPath path(opener);
        page->OnBtnOpenTemplate();
        ASSERT_EQ(1u, g_messages.size());
        EXPECT_EQ(opener, g_messages[0].find("install Excel") != std::string::npos) << g_messages[0];
        EXPECT_EQ(!opener, g_messages[0].find("NoDesktopOpener\n" + copy) != std::string::npos) << g_messages[0];
    }
    openWorks = true;
    opened.resize(2);
    g_messages.clear();

    // No copy can be made: nothing opens and the message says where it was to be.
    ASSERT_EQ(0, ::chmod(copy.c_str(), 0600));
    std::remove(copy.c_str());
    ASSERT_EQ(0, ::chmod((dir_->path() + "/data/template").c_str(), 0500));
    if (::access((dir_->path() + "/data/template").c_str(), W_OK) != 0) { // root writes anyway
        page->OnBtnOpenTemplate();
        EXPECT_EQ(2u, opened.size());
        ASSERT_EQ(1u, g_messages.size());
        EXPECT_NE(std::string::npos, g_messages[0].find(copy)) << g_messages[0];
    }
    ::chmod((dir_->path() + "/data/template").c_str(), 0700);
    g_messages.clear();
    std::remove(shipped.c_str());
    page->OnBtnOpenTemplate();
    EXPECT_EQ(2u, opened.size());
    ASSERT_EQ(1u, g_messages.size());
    EXPECT_NE(std::string::npos, g_messages[0].find("Open Template Failed!")) << g_messages[0];
    EXPECT_EQ(-1, mode(copy));
}

} // namespace
