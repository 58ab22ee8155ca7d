// The batch CGI commands page inside the whole program (linked as the program
// is): it mirrors the devices the search finds, runs one command on them, the
// search is refused during the run and works after it, and closing the
// window during a run asks, stops the run and waits for its report.
#include "support/CgiTestSupport.h"
#include "support/FileTestSupport.h"
#include "support/ShellTestSupport.h"

#include "cgitools/CGICommandsUILogic.h"
#include "cgitools/ui/CGICommandsEventImp.h"
#include "cgitools/ui/CGICommandsFileDlg.h"
#include "config/UIConfigStore.h"
#include "corvalink/CorvaControl.h"
#include "devicelist/ui/DeviceListModule.h"
#include "devicestore/DeviceListUILogic.h"
#include "httpclient/HttpClientImpl.h"
#include "main/MainFrameEventImp.h"
#include "main/ToolBarEventImp.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>

namespace {

void Shot(QWidget* widget, const char* name)
{
    const QByteArray folder = qgetenv("QUILLON_CGI_SHOTS");
    if (folder.isEmpty() || !widget)
        return;
    QApplication::processEvents();
    widget->grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
}

class CgiProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The shipped settings: the first search covers the local networks.
        // and gives the found devices the search account.
        CUIConfigStore::Instance().Update([](UIConfigValues& v) {
            v.Boadcast = 1;
            v.User = u"vader";
            v.Password = u"Vader123456";
        });
        EnsureMainLoop();
        EnsureWorkerLoop();
    }
    std::shared_ptr<CCGICommandsEventImp> OpenPage(const std::shared_ptr<CMainFrameEventImp>& frame, size_t devices)
    {
        auto page = std::dynamic_pointer_cast<CCGICommandsEventImp>(frame->GetPage(PAGE_CGI_COMMANDS));
        if (!page)
            return nullptr;
        // The program searches as it starts.
        PumpWithWorkerUntil(
            [&]() {
                return !frame->GetDeviceSearchControl()->IsSearching() &&
                       page->GetListCtrl()->GetItemCount() >= int(devices);
            },
            20000);
        frame->SwitchPage(PAGE_CGI_COMMANDS);
        PumpWithWorkerUntil([&]() { return page->GetListCtrl()->GetItemCount() >= int(devices); }, 30000);
        return page;
    }
};

TEST_F(CgiProgramTest, DefaultFleetIsListedOnThePage)
{
    ASSERT_EQ(1, CorvaLoadFleet(QUILLON_RUNTIME "/DeviceFleet.json"));
    auto frame = CreateMainFrame();
    ASSERT_TRUE(PumpUntil([&]() { return frame->GetMainWnd()->isVisible(); }));
    auto page = OpenPage(frame, 16);
    ASSERT_TRUE(page);
    // Every initialised IPv4 device of the fleet has its row (two are not initialised).
    EXPECT_EQ(16, page->GetListCtrl()->GetItemCount());
    Shot(frame->GetMainWnd(), "page-default-fleet");

    // A command over HTTPS to the loopback cameras and to two devices on
    // 192.168.x: the cameras answer with the build's device certificate; the
    // others are refused before a request leaves the machine ("Other errors").
    CHttpClientImpl::SetCaFile(QUILLON_RUNTIME "/RootCert.cer");
    CSFListCtrl* list = page->GetListCtrl();
    std::vector<int> loopback, other;
    for (int row = 0; row < list->GetItemCount(); ++row) {
        const std::string ip = page->CellUtf8(row, CCGICommandsEventImp::kColIp);
        std::vector<int>& rows = ip.rfind("127.", 0) == 0 ? loopback : other;
        if (rows.size() < 3) {
            rows.push_back(row);
            list->SetCheck(row, 1);
        }
    }
    ASSERT_EQ(3u, loopback.size());
    ASSERT_EQ(3u, other.size());
    page->UpdateSelectedCount();
    sectest::TraceCapture trace;
    page->OnBtnBatchCGICommands();
    const std::u16string url = u"https://x:8443/cgi-bin/config.cgi?action=get&name=General";
    page->GetFileDlg()->GetUrlEdit()->SetWindowTextW(url.c_str());
    page->GetFileDlg()->OnBtnOK();
    ASSERT_TRUE(PumpWithWorkerUntil([&]() { return page->IsRunning() == 0; }, 20000));
    CHttpClientImpl::SetCaFile("RootCert.cer");
    for (int row : loopback)
        EXPECT_EQ(0, page->GetResultCode(row)) << page->CellUtf8(row, CCGICommandsEventImp::kColIp);
    for (int row : other)
        EXPECT_EQ(7, page->GetResultCode(row)) << page->CellUtf8(row, CCGICommandsEventImp::kColIp);
    EXPECT_NE(std::string::npos, trace.Text().find("refused, not a loopback address"));
    Shot(frame->GetMainWnd(), "page-default-fleet-run");
    frame->GetToolBar()->OnCloseClicked();
    ASSERT_TRUE(PumpWithWorkerUntil([&]() { return frame->IsClosed(); }, 30000));
    page.reset();
    frame.reset();
    QApplication::processEvents();
}

TEST_F(CgiProgramTest, RunFromThePageThenCloseDuringARun)
{
    sectest::TempDir dir;
    cgitest::CgiFleet fleet(dir.path());
    ASSERT_TRUE(fleet.Ready());
    // The web fleet keeps an account of its own, unlike the default fleet's.
    CUIConfigStore::Instance().Update([](UIConfigValues& v) {
        v.User = u"admin";
        v.Password = u"Admin123456";
    });
    std::vector<cgitest::WebDevice> devices(20);
    devices[4].status = 404;
    devices[7].otherCa = true;
    devices[12].noHttps = true;
    std::string error;
    ASSERT_TRUE(fleet.Load(devices, &error)) << error;

    auto frame = CreateMainFrame();
    ASSERT_TRUE(PumpUntil([&]() { return frame->GetMainWnd()->isVisible(); }));
    // The main window names the program's CA; the test fleet's CA signs most of its devices.
    CHttpClientImpl::SetCaFile(fleet.CaFile());
    auto page = OpenPage(frame, 20);
    ASSERT_TRUE(page);
    CSFListCtrl* list = page->GetListCtrl();
    ASSERT_EQ(20, list->GetItemCount());
    page->GetUILogic()->Worker()->SetRequestTimeout(1);
    for (int row = 0; row < 20; ++row)
        list->SetCheck(row, 1);
    page->OnBtnBatchCGICommands();
    auto dlg = page->GetFileDlg();
    const std::u16string url =
        QString::fromStdString("https://x:" + std::to_string(fleet.HttpsPort()) +
                               "/cgi-bin/config.cgi?action=set&name=General&Name=FromPage")
            .toStdU16String();
    dlg->GetUrlEdit()->SetWindowTextW(url.c_str());
    // The device whose certificate another CA signed asks whether to trust
    // it, naming the device and the certificate's SHA-256 fingerprint; the
    // user says no, so it stays refused.
    QString question;
    OnNextModal([&question](QWidget* w) {
        for (QLabel* label : w->findChildren<QLabel*>())
            question += label->text() + QLatin1Char('\n');
        PressKey(w, Qt::Key_Escape);
    });
    dlg->OnBtnOK();
    ASSERT_EQ(1, page->IsRunning());
    // The search waits for the run.
    auto module = std::dynamic_pointer_cast<CDeviceListModule>(frame->GetDeviceSearchControl());
    ASSERT_TRUE(module);
    EXPECT_TRUE(module->IsBusy(BusyQuestion::CGIBatch));
    ASSERT_TRUE(PumpWithWorkerUntil([&]() { return page->IsRunning() == 0; }, 20000));
    EXPECT_TRUE(question.contains(QString::fromStdString(fleet.Ip(7) + ":" + std::to_string(fleet.HttpsPort()))))
        << question.toStdString();
    EXPECT_TRUE(question.contains(QRegularExpression(QStringLiteral("SHA-256 fingerprint:\\s*([0-9A-F]{2}:\\s*){31}[0-9A-F]{2}"))))
        << question.toStdString();
    int ok = 0;
    for (int row = 0; row < 20; ++row) {
        const int code = page->GetResultCode(row);
        const std::string ip = page->CellUtf8(row, CCGICommandsEventImp::kColIp);
        if (ip == fleet.Ip(4))
            EXPECT_EQ(4, code);
        else if (ip == fleet.Ip(7))
            EXPECT_EQ(32, code);
        else if (ip == fleet.Ip(12))
            EXPECT_EQ(7, code);
        else
            EXPECT_EQ(0, code) << ip;
        ok += code == 0;
    }
    EXPECT_EQ(17, ok);
    EXPECT_EQ("FromPage", cgitest::DeviceConfig(fleet.Mac(0), "General")["Name"].asString());
    EXPECT_FALSE(module->IsBusy(BusyQuestion::CGIBatch));
    Shot(frame->GetMainWnd(), "page-run-results");
    // The user reads why the device without HTTPS failed, then tries a row over
    // plain HTTP and cancels the warning.
    int noHttps = -1;
    for (int row = 0; row < 20; ++row)
        if (page->CellUtf8(row, CCGICommandsEventImp::kColIp) == fleet.Ip(12))
            noHttps = row;
    ASSERT_GE(noHttps, 0);
    bool detailsShown = false;
    OnNextModal([&](QWidget* w) {
        detailsShown = true;
        Shot(w, "result-details-no-https");
        PressKey(w, Qt::Key_Escape);
    });
    page->OnButton(CCGICommandsEventImp::kBtnResult, noHttps);
    EXPECT_TRUE(detailsShown);
    const std::u16string http = QString::fromStdString("http://x:" + std::to_string(fleet.HttpPort()) +
                                                       "/cgi-bin/device.cgi?action=info")
                                    .toStdU16String();
    list->SetItemText(noHttps, CCGICommandsEventImp::kColCommand, http.c_str(), 1);
    bool warned = false;
    OnNextModal([&](QWidget* w) {
        warned = true;
        Shot(w, "http-warning");
        PressKey(w, Qt::Key_Escape);
    });
    page->OnButton(CCGICommandsEventImp::kBtnConfig, noHttps);
    EXPECT_TRUE(warned);
    EXPECT_EQ(0, page->IsRunning()) << "Cancel runs nothing";

    // A second run, and the window closed while it runs: asked, stopped, reported.
    page->OnBtnBatchCGICommands();
    dlg->GetUrlEdit()->SetWindowTextW(url.c_str());
    dlg->OnBtnOK();
    ASSERT_EQ(1, page->IsRunning());
    OnNextModal([](QWidget* w) { PressKey(w, Qt::Key_Return); });
    frame->GetToolBar()->OnCloseClicked();
    ASSERT_TRUE(PumpWithWorkerUntil([&]() { return frame->IsClosed(); }, 10000));
    EXPECT_EQ(1, frame->GetExitMap().at(MODULE_CGI));
    EXPECT_EQ(0, page->IsRunning());
    const cgitest::LoginCount count = cgitest::CountLogins();
    EXPECT_EQ(count.logins, count.logouts);
    CHttpClientImpl::SetCaFile("RootCert.cer");
    dlg.reset();
    page.reset();
    module.reset();
    frame.reset();
    QApplication::processEvents();
}

} // namespace
