// The CGI configuration page, which nothing in the main window opens, from a
// harness: the device tree by group, a "###" command with its parameters run on
// the checked devices, each device's mark, and the refusals.
#include "cgitools/CGIConfigLogic.h"
#include "cgitools/ui/CGIConfigEventImp.h"
#include "cgitools/ui/DevCGIConfigEventImp.h"
#include "corvalink/CorvaControl.h"
#include "devicelist/SearchDevLogic.h"
#include "devicestore/DeviceListUILogic.h"
#include "fakes/RecordingMessageBox.h"
#include "fakes/SilentDeviceListHost.h"
#include "security/CgiRowLoader.h"
#include "support/CgiTestSupport.h"
#include "support/FileTestSupport.h"
#include "support/HttpTestSupport.h"
#include "httpclient/HttpClient.h"
#include "support/LoopTestSupport.h"
#include "widgets/SFQTButton.h"
#include "widgets/SFQTStyleHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QPixmap>
#include <QWidget>

#include <filesystem>

namespace {

class CgiConfigPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(fleet.Ready());
        SetSFResourcePath(QStringLiteral(QUILLON_RUNTIME "/Resource/").toStdU16String().c_str());
        QFile css(QStringLiteral(QUILLON_RUNTIME "/Config/StyleSheet.css"));
        if (css.open(QIODevice::ReadOnly | QIODevice::Text))
            qApp->setStyleSheet(QString::fromUtf8(css.readAll()));
        std::vector<cgitest::WebDevice> web(3);
        web[2].deviceType = "NVR";
        std::string error;
        ASSERT_TRUE(fleet.Load(web, &error)) << error;
        for (int i = 0; i < 3; ++i) {
            DeviceInfoPtr d = MakeDeviceInfo();
            SearchDeviceRecord& r = d->searchRecord;
            r.ipVersion = 4;
            CopyFixedUtf8(r.ip, fleet.Ip(i));
            CopyFixedUtf8(r.mac, fleet.Mac(i));
            CopyFixedUtf8(r.deviceType, web[i].deviceType);
            r.port = 37777;
            r.webPort = static_cast<uint16_t>(fleet.HttpPort());
            CopyFixedUtf8(d->userName, cgitest::kUser);
            CopyFixedUtf8(d->password, cgitest::kPassword);
            devices.push_back(d);
        }
        g_messages.clear();
        g_messageAnswer = 1;
        window.resize(1200, 800);
        CGIConfigPageHost host;
        host.parentWindow = &window;
        host.showDetails = [this](const std::u16string& text, int code, const std::vector<int>&,
                                  const std::u16string& why) {
            details.push_back(QString::fromStdU16String(text).toStdString() + " " + std::to_string(code) +
                              (why.empty() ? "" : " | " + QString::fromStdU16String(why).toStdString()));
        };
        page = CCGIConfigEventImp::CreateInstance(host);
        RECT place{0, 0, 1100, 700};
        page->GetView()->MoveWindow(&place);
        page->OnSize(0, 1100, 700);
        page->GetLogic()->SetRequestTimeout(1);
        // The devices as the device list's first notice hands them over.
        DeviceListNotice notice;
        notice.reset = true;
        notice.added = devices;
        notice.listSize = devices.size();
        page->ApplyDeviceNotice(notice);
    }
    void TearDown() override
    {
        loops.RunAll();
        page.reset();
        CorvaResetFleet();
    }
    void Check(int i)
    {
        void* item = page->GetDevTree()->FindDeviceItem(fleet.Ip(i), fleet.Mac(i));
        ASSERT_NE(nullptr, item);
        page->GetDevTree()->GetTreeCtrl()->SetCheck(item, 1);
    }

    sectest::TempDir dir;
    cgitest::CgiFleet fleet{dir.path()};
    TestLoops loops;
    QWidget window;
    DeviceInfoList devices;
    std::shared_ptr<CCGIConfigEventImp> page;
    std::vector<std::string> details;
};

TEST_F(CgiConfigPageTest, CommandWithParametersReachesTheCheckedDevices)
{
    CSFTreeCtrl* tree = page->GetDevTree()->GetTreeCtrl();
    EXPECT_NE(nullptr, tree->FindChildItem(u"IPC", SFTREE_ROOT));
    EXPECT_NE(nullptr, tree->FindChildItem(u"NVR", SFTREE_ROOT));
    Check(0);
    Check(2);
    page->GetCommandEdit()->SetWindowTextW(u"http://elsewhere/cgi-bin/config.cgi?action=set&name=General&Name=###");
    page->GetParamEdit()->SetWindowTextW(u"Tree & Co;");
    page->OnCustomOperate();
    ASSERT_TRUE(g_messages.empty());
    loops.RunAll();
    EXPECT_EQ("/cgi-bin/config.cgi?action=set&name=General&Name=###", std::string(page->Rows()[0].szUrl));
    EXPECT_EQ("Tree & Co", cgitest::DeviceConfig(fleet.Mac(0), "General")["Name"].asString());
    EXPECT_EQ("Tree & Co", cgitest::DeviceConfig(fleet.Mac(2), "General")["Name"].asString());
    EXPECT_EQ("Gate1", cgitest::DeviceConfig(fleet.Mac(1), "General")["Name"].asString());
    EXPECT_EQ(1, page->GetLogic()->Entries()[0]->nResult);
    const QByteArray shots = qgetenv("QUILLON_CGI_SHOTS");
    if (!shots.isEmpty()) {
        window.show();
        page->GetView()->ShowWindow(1);
        QApplication::processEvents();
        window.grab().save(QString::fromUtf8(shots) + "/config-page.png");
    }
    // A device whose login did not fail has no details.
    page->ShowResultDetails(fleet.Ip(0), fleet.Mac(0), u"x");
    EXPECT_TRUE(details.empty());
}

// "Download" stands below "Select" with its caption and saves a copy of the
// shipped template where the user chooses; a failed copy says so and leaves
// the chosen file as it was.
TEST_F(CgiConfigPageTest, DownloadButtonSavesTheTemplate)
{
    CSFQTButton* download = nullptr;
    CSFQTButton* select = nullptr;
    for (CSFQTButton* b : dynamic_cast<QWidget*>(page->GetView())->findChildren<CSFQTButton*>()) {
        if (b->GetCtrlID() == 1676)
            download = b;
        if (b->GetCtrlID() == 1674)
            select = b;
    }
    ASSERT_NE(nullptr, download);
    ASSERT_NE(nullptr, select);
    char16_t caption[32] = {0};
    download->GetWindowTextW(caption, 32);
    EXPECT_EQ(std::u16string(u"Download"), std::u16string(caption));
    EXPECT_EQ(select->geometry().translated(0, 36), download->geometry());

    const std::string program = dir.path() + "/program";
    std::filesystem::create_directories(program);
    const std::string templateBytes = std::string("PK\x03\x04 cgi template\0tail", 22);
    sectest::WriteFile(program + "/BatchCGITemplate.xlsx", templateBytes);
    std::u16string chosen;
    int asked = 0;
    CGIConfigPageHost host;
    host.parentWindow = &window;
    host.programFolder = program;
    host.chooseTemplateSave = [&](std::u16string* path) {
        ++asked;
        *path = chosen;
        return !chosen.empty();
    };
    auto downloadPage = CCGIConfigEventImp::CreateInstance(host);

    // Nothing chosen: nothing written, nothing said.
    downloadPage->BTN_OnClicked(1676);
    EXPECT_EQ(1, asked);
    EXPECT_TRUE(g_messages.empty());

    // The suffix is added to a bare name.
    const std::string saved = dir.path() + "/mine";
    chosen = QString::fromStdString(saved).toStdU16String();
    downloadPage->BTN_OnClicked(1676);
    EXPECT_EQ(templateBytes, sectest::ReadFile(saved + ".xlsx"));
    EXPECT_EQ(std::vector<std::string>{"Attention: Templet download succeed."}, g_messages);
    EXPECT_EQ(0u, downloadPage->GetLogic()->Entries().size());

    // A folder that does not exist: the failure is told, with the path.
    g_messages.clear();
    const std::string unreachable = dir.path() + "/no-such-folder/kept.xlsx";
    chosen = QString::fromStdString(unreachable).toStdU16String();
    downloadPage->BTN_OnClicked(1676);
    ASSERT_EQ(1u, g_messages.size());
    EXPECT_NE(std::string::npos, g_messages[0].find("Templet download failed."));
    EXPECT_NE(std::string::npos, g_messages[0].find(unreachable));
    EXPECT_FALSE(std::filesystem::exists(unreachable));

    // No template in the program folder: told; the chosen file keeps its contents.
    g_messages.clear();
    std::filesystem::remove(program + "/BatchCGITemplate.xlsx");
    chosen = QString::fromStdString(saved + ".xlsx").toStdU16String();
    sectest::WriteFile(saved + ".xlsx", "old");
    downloadPage->BTN_OnClicked(1676);
    ASSERT_EQ(1u, g_messages.size());
    EXPECT_NE(std::string::npos, g_messages[0].find("Templet download failed."));
    EXPECT_EQ("old", sectest::ReadFile(saved + ".xlsx"));
}

TEST_F(CgiConfigPageTest, RefusalsAndFailedLoginDetails)
{
    page->GetCommandEdit()->SetWindowTextW(u"/cgi/none");
    page->OnCustomOperate();
    EXPECT_EQ(std::vector<std::string>{"Attention: CGI Url is illegal."}, g_messages);
    g_messages.clear();
    page->GetCommandEdit()->SetWindowTextW(u"/cgi-bin/config.cgi?action=get&name=###");
    page->GetParamEdit()->SetWindowTextW(u"General");
    page->OnCustomOperate();
    EXPECT_EQ(std::vector<std::string>{"Attention: CGI Parm is Not Match."}, g_messages);
    g_messages.clear();
    page->GetParamEdit()->SetWindowTextW(u"General;");
    page->OnCustomOperate();
    EXPECT_EQ(std::vector<std::string>{"Attention: Please select one device."}, g_messages);
    CopyFixedUtf8(devices[1]->password, "Wrong1234");
    Check(1);
    g_messages.clear();
    page->OnCustomOperate();
    loops.RunAll();
    page->ShowResultDetails(fleet.Ip(1), fleet.Mac(1), u"dev1");
    EXPECT_EQ(std::vector<std::string>{"dev1 52"}, details);
}

// A device that offers only Basic over plain http gets no password; its
// details say why, and the device beside it that took the command has none.
TEST_F(CgiConfigPageTest, ABasicOnlyDeviceGetsNoPasswordAndItsDetailsSayWhy)
{
    httptest::LoopbackServer basic(httptest::Mode::Basic, fleet.Ip(0));
    devices[0]->searchRecord.webPort = static_cast<uint16_t>(basic.Port());
    Check(0);
    Check(1);
    page->GetCommandEdit()->SetWindowTextW(u"/cgi-bin/config.cgi?action=get&name=###");
    page->GetParamEdit()->SetWindowTextW(u"General;");
    page->OnCustomOperate();
    loops.RunAll();
    const std::vector<httptest::Seen> seen = basic.state.Requests();
    ASSERT_EQ(1u, seen.size());
    EXPECT_TRUE(seen[0].authorization.empty());
    page->ShowResultDetails(fleet.Ip(0), fleet.Mac(0), u"dev0");
    page->ShowResultDetails(fleet.Ip(1), fleet.Mac(1), u"dev1");
    EXPECT_EQ(std::vector<std::string>{"dev0 106 | " + std::string(HTTP_BASIC_OVER_HTTP_REFUSED)}, details);
}

// An interface file at its size bound, of tens of thousands of commands: the
// page keeps what it can show and says, once shown, how many it left out.
TEST_F(CgiConfigPageTest, AnOversizedCommandFileIsCutWithAMessage)
{
    std::filesystem::create_directories("Config");
    std::string json = "{\"gui_settings\":[{\"name\":\"First\",\"url\":\"/cgi-bin/a.cgi?x=###\",\"tips\":\"1;\"}";
    int listed = 1;
    for (; json.size() < 1000000; ++listed)
        json += ",{\"name\":\"\",\"url\":\"\",\"tips\":\"\"}";
    sectest::WriteFile("Config/Interface.json", json + "]}");
    CGIConfigPageHost host;
    host.parentWindow = &window;
    auto big = CCGIConfigEventImp::CreateInstance(host);
    std::filesystem::remove_all("Config");
    EXPECT_EQ(kMaxGuiRows, big->Rows().size());
    EXPECT_EQ(std::string("/cgi-bin/a.cgi?x=###"), big->Rows()[0].szUrl);
    EXPECT_TRUE(g_messages.empty()) << "nothing is said before the page is shown";
    big->ShowPage(1);
    big->ShowPage(0);
    big->ShowPage(1);
    const std::string expected = "Attention: Config/Interface.json: " + std::to_string(listed - int(kMaxGuiRows)) +
                                 " of its commands were left out. The page takes at most 512 commands of at most "
                                 "4095 characters each; shorten the file to use them.";
    EXPECT_EQ(std::vector<std::string>{expected}, g_messages);
}

// The page follows the device list through its notice: hidden, it waits; a
// device that moves keeps its place under its new address, checked as it was;
// one that leaves takes its item (and its emptied group) with it.
TEST_F(CgiConfigPageTest, TreeFollowsTheDeviceList)
{
    using NoPages = SilentDeviceListHost;
    auto listHost = std::make_shared<NoPages>();
    std::shared_ptr<CDeviceListUILogic> list = CreateDeviceListUILogic(listHost);
    page->ShowPage(0);
    page->MirrorDeviceList(list, false);
    EXPECT_TRUE(page->MirrorsDeviceList());
    for (const DeviceInfoPtr& d : devices) {
        d->addedByHand = 1;
        d->searchRecord.initStatus = 2;
        CopyFixedUtf8(d->searchRecord.detailType, FixedText(d->searchRecord.deviceType) + "-W");
        ASSERT_EQ(0, list->Task_InsertDevice(d));
    }
    // Still the tree of the first notice (the same devices, from the fixture).
    EXPECT_EQ(3u, page->StoredDeviceCount());
    page->ShowPage(1);
    EXPECT_EQ(3u, page->StoredDeviceCount()) << "the list's first notice replaced the fixture's";
    CSFTreeCtrl* tree = page->GetDevTree()->GetTreeCtrl();
    Check(1);
    ASSERT_TRUE(list->MoveListedDevice(fleet.Mac(1), fleet.Ip(1), "127.0.99.7", "255.0.0.0", "127.0.0.1"));
    EXPECT_EQ(nullptr, page->GetDevTree()->FindDeviceItem(fleet.Ip(1), fleet.Mac(1)));
    void* moved = page->GetDevTree()->FindDeviceItem("127.0.99.7", fleet.Mac(1));
    ASSERT_NE(nullptr, moved);
    EXPECT_EQ(1, tree->GetCheck(moved));
    EXPECT_EQ((std::vector<std::pair<std::string, std::string>>{{"127.0.99.7", LowerAscii(fleet.Mac(1))}}),
              page->GetDevTree()->CheckedDevices());

    list->RemoveDevicesByMac(QString::fromStdString(fleet.Mac(2)).toStdU16String());
    EXPECT_EQ(nullptr, page->GetDevTree()->FindDeviceItem(fleet.Ip(2), fleet.Mac(2)));
    EXPECT_EQ(nullptr, tree->FindChildItem(u"NVR", SFTREE_ROOT));
    EXPECT_EQ(2u, page->StoredDeviceCount());
}

} // namespace

namespace {
// The page's layout: its view inside the size it was given, the buttons at
// their places from the right edge of that view, every control at its
// rectangle's size.
TEST_F(CgiConfigPageTest, LayoutPlacesTheViewAndTheButtonsFromItsRightEdge)
{
    QWidget* view = dynamic_cast<QWidget*>(page->GetView());
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(QRect(10, 156, 1080, 680), view->geometry());
    std::vector<std::pair<std::string, QRect>> buttons;
    for (QAbstractButton* b : view->findChildren<QAbstractButton*>())
        if (!b->text().isEmpty())
            buttons.emplace_back(b->text().toStdString(), b->geometry());
    std::sort(buttons.begin(), buttons.end(), [](const auto& a, const auto& b) {
        return std::make_tuple(a.first, a.second.y()) < std::make_tuple(b.first, b.second.y());
    });
    const int W = 1080;
    const int H = 680;
    EXPECT_EQ((std::vector<std::pair<std::string, QRect>>{{"Download", QRect(W - 490, 278, 120, 26)},
                                                          {"Exec", QRect(W - 360, 170, 120, 26)},
                                                          {"Exec", QRect(W - 360, 242, 120, 26)},
                                                          {"Select", QRect(W - 490, 242, 120, 26)}}),
              buttons);
    page->GetDevTree()->OnSize(0, 210, H);  // as its view's move gives it once shown
    const struct {
        const char* name;
        QWidget* widget;
        QRect expected;
    } rows[] = {
        {"device tree", dynamic_cast<QWidget*>(page->GetDevTree()->GetView()), QRect(0, 0, 210, H)},
        {"border line", dynamic_cast<QWidget*>(page->GetBorder()), QRect(0, 0, 1, H)},
        {"panel", dynamic_cast<QWidget*>(page->GetPanel()), QRect(211, 0, W - 211, H)},
        {"command text", dynamic_cast<QWidget*>(page->GetCommandEdit()), QRect(150, 46, 300, 78)},
        {"parameter text", dynamic_cast<QWidget*>(page->GetParamEdit()), QRect(150, 134, 300, 26)},
        {"path text", dynamic_cast<QWidget*>(page->GetPathEdit()), QRect(150, 242, 300, 26)},
        // The tree's own view, 210 x H.
        {"tree's title strip", dynamic_cast<QWidget*>(page->GetDevTree()->GetTitleStrip()), QRect(1, 2, 207, 32)},
        {"tree's search button, 20 x 20", dynamic_cast<QWidget*>(page->GetDevTree()->GetSearchButton()),
         QRect(188, 10, 20, 20)},
        {"tree's search text", dynamic_cast<QWidget*>(page->GetDevTree()->GetSearchEdit()), QRect(2, 10, 186, 20)},
        {"tree", dynamic_cast<QWidget*>(page->GetDevTree()->GetTreeCtrl()), QRect(0, 40, 209, H - 41)},
    };
    for (const auto& row : rows) {
        ASSERT_NE(row.widget, nullptr) << row.name;
        EXPECT_EQ(row.widget->geometry(), row.expected) << row.name;
    }
    // Its own move reports back the size it set and changes nothing.
    page->OnSize(0, 1080, 680);
    EXPECT_EQ(QRect(10, 156, 1080, 680), view->geometry());
}
} // namespace
