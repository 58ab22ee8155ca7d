// The user settings dialog: time-out checks, what OK stores, what closing
// and Escape put back, the busy guard of the upgrade mode and the menu entry.
#include "support/ShellTestSupport.h"

#include "cgitools/CGICommandsUILogic.h"
#include "cgitools/ui/CGICommandsEventImp.h"
#include "cloudupgrade/CloudUpgradeUILogic.h"
#include "cloudupgrade/ui/CloudUpgradeEventImp.h"
#include "config/ConfigXMLPersistImp.h"
#include "config/UIConfigStore.h"
#include "devicelist/ui/DeviceListModule.h"
#include "devicelist/ui/SearchDevEventImp.h"
#include "devicerecord/DeviceInfo.h"
#include "devicestore/DeviceListUILogic.h"
#include "ipconfig/ModifyIPUILogic.h"
#include "sysconfig/ui/SysConfigEventImp.h"
#include "upgrade/UpgradeUILogic.h"
#include "upgrade/ui/UpgradeEventImp.h"
#include "helper/BatchBusyFlag.h"
#include "main/MainFrameEventImp.h"
#include "main/UserConfigSettingEventImp.h"
#include "widgets/SFQTRadioBox.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Drives the user settings dialog through its handlers and compares three things: the text in its
// edits, the values in the configuration store and the messages it raised. Most tests use the
// fixture's own dialog, made over a temporary Configuration.xml with known values already in the
// store. Those on the program's operations and on the menu entry build a main frame instead and
// take the dialog from it. The store is one object for the whole process, so its values are kept
// before each test and put back after it, and so must anything else be that a test changes there.
std::u16string Text(CSFEditCtrl* edit)
{
    // Zeroed, so that the result is an empty string if the edit writes nothing into it.
    char16_t buffer[32] = {};
    edit->GetWindowTextW(buffer, 32);
    return buffer;
}

class UserSettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A QWidget cannot exist without a QApplication, so this stands before anything that makes
        // the dialog.
        TestApp();
        QFile file(m_dir.path() + "/Configuration.xml");
        file.open(QIODevice::WriteOnly);
        file.write("<Setting><UIConfig/></Setting>\n");
        file.close();
        // Taken before the path, the load and the update below, so that TearDown puts back what
        // the store held before this test.
        m_saved = CUIConfigStore::Instance().GetValues();
        CUIConfigStore::Instance().SetFilePath((m_dir.path() + "/Configuration.xml").toStdString());
        // Registers the stored items (nothing to read without a store).
        CUIConfigStore::Instance().Load();
        // These are the values the tests later expect as the stored ones: 20 and 30 both lie in
        // the accepted range, so an untouched dialog passes its own OK. The language has to be set
        // before the dialog is made, because its width depends on it.
        CUIConfigStore::Instance().Update([](UIConfigValues& v) {
            v.nUpdateTimeout_Minute = 20;
            v.nUpdateWaittime_Sec = 30;
            v.bUpgradeMode = true;
            v.nLanguage = UI_LANGUAGE_ENGLISH;
        });
        m_dialog = CreateUserConfigSettingDlg({});
        // Messages are collected as "title: text", which is why the expected strings begin with
        // "Attention: ". The answer comes back at once; a real message box would wait for a user
        // and hang the test.
        m_dialog->SetMessageBox([this](const char16_t* text, const char16_t* title) {
            m_messages.push_back(QString::fromStdU16String(title) + ": " + QString::fromStdU16String(text));
            return 1;
        });
    }
    void TearDown() override
    {
        // The message box above writes into this fixture, so the dialog is let go while the
        // fixture is still whole.
        m_dialog.reset();
        CUIConfigStore::Instance().SetValues(m_saved);
    }
    // Fills the edits only. Nothing reaches the store before OnBtnOK.
    void Type(const char16_t* update, const char16_t* network)
    {
        m_dialog->GetUpdateTimeoutEdit()->SetWindowTextW(update);
        m_dialog->GetNetworkTimeoutEdit()->SetWindowTextW(network);
    }
    // Returns a copy, so each call shows the store as it is at that moment.
    UIConfigValues Stored() const { return CUIConfigStore::Instance().GetValues(); }

    // QTemporaryDir removes its folder when the fixture goes, so no test sees the file of another.
    QTemporaryDir m_dir;
    UIConfigValues m_saved;
    std::shared_ptr<CUserConfigSettingEventImp> m_dialog;
    QStringList m_messages;
};

TEST_F(UserSettingsTest, OkChecksBothTimeoutsBeforeStoringThem)
{
    // Both ends of the range are accepted: 5 and 30 pass, 4 and 31 do not. One wrong edit is
    // enough to refuse both, and one OK raises one message even when both edits are empty. The
    // accepted rows stand last, since the file is read after the loop and has to hold the values
    // of the final row.
    struct Case {
        const char16_t* update;
        const char16_t* network;
        const char* message; // null: stored
    } cases[] = {
        {u"", u"", "Attention: Parameter can't be empty."},
        {u"12", u"", "Attention: Parameter can't be empty."},
        {u"4", u"10", "Attention: Parameter out of rang."},
        {u"10", u"31", "Attention: Parameter out of rang."},
        {u"0", u"10", "Attention: Parameter out of rang."},
        {u"5", u"30", nullptr},
        {u"00030", u"00005", nullptr},
    };
    for (const Case& c : cases) {
        // Without this the messages of the earlier rows would count against this one.
        m_messages.clear();
        Type(c.update, c.network);
        m_dialog->OnBtnOK();
        if (c.message) {
            EXPECT_EQ(QStringList({c.message}), m_messages) << QString::fromStdU16String(c.update).toStdString();
            continue;
        }
        EXPECT_TRUE(m_messages.isEmpty());
        // Compared as numbers, because leading zeros are accepted: "00030" is stored as 30 and
        // "00005" as 5.
        EXPECT_EQ(QString::fromStdU16String(c.update).toInt(), Stored().nUpdateTimeout_Minute);
        EXPECT_EQ(QString::fromStdU16String(c.network).toInt(), Stored().nUpdateWaittime_Sec);
    }
    // The last row went in as "00030" and "00005"; the file holds plain numbers, 30 and 5.
    QFile file(m_dir.path() + "/Configuration.xml");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    EXPECT_NE(-1, saved.indexOf("nUpdateTimeout_Minute value=\"30\"")) << saved.toStdString();
    EXPECT_NE(-1, saved.indexOf("nUpdateWaittime_Sec value=\"5\"")) << saved.toStdString();
}

// A file's waits read as stored, also outside the dialog's range (written by
// an older program, or by hand): 45 stays 45. The dialog opened on them
// refuses its OK until the user types a value within 5 to 30, and the file
// keeps what it held. Only what the program could not count in milliseconds
// (negative, past a day) reads as the default.
TEST_F(UserSettingsTest, WaitsReadAsStoredAndTheDialogRefusesThoseOutsideItsRange)
{
    const QString path = m_dir.path() + "/Configuration.xml";
    // One value out of range is enough for a refusal: 20 / 45 fails on the wait although the
    // time-out is fine. 1440 minutes and 86400 seconds are each exactly one day and still read as
    // written. 1441 and -1 read as 20 and 30, which OK then accepts. These cannot be leftovers, as
    // the row before put 1440 and 86400 into the store.
    const struct {
        const char* timeout;
        const char* wait;
        int timeoutRead, waitRead;
        bool refused;
    } cases[] = {{"7", "12", 7, 12, false},
                 {"20", "45", 20, 45, true},
                 {"4", "9", 4, 9, true},
                 {"1440", "86400", 1440, 86400, true},
                 {"1441", "-1", 20, 30, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.timeout) + " / " + c.wait);
        const QByteArray written = QByteArray("<Setting><UIConfig><nUpdateTimeout_Minute value=\"") + c.timeout +
                                   "\"/><nUpdateWaittime_Sec value=\"" + c.wait + "\"/></UIConfig></Setting>\n";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(written);
        // Closing flushes the text to disk, where the store is about to read it.
        file.close();
        // SetUp loads without a store and so reads nothing. Here each row sets one on the file
        // just written, so that Load really takes its values from there.
        CUIConfigStore::Instance().SetConfigStore(new CConfigXMLPersistImp(path.toStdString().c_str()));
        CUIConfigStore::Instance().Load();
        EXPECT_EQ(c.timeoutRead, Stored().nUpdateTimeout_Minute);
        EXPECT_EQ(c.waitRead, Stored().nUpdateWaittime_Sec);
        m_messages.clear();
        m_dialog->Dlg_OnCancel(); // the stored values into the edits
        m_dialog->OnBtnOK();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray saved = file.readAll();
        file.close();
        if (c.refused) {
            EXPECT_EQ(QStringList({"Attention: Parameter out of rang."}), m_messages);
            // A refused OK must leave the file alone to the byte, not merely keep the two numbers.
            EXPECT_EQ(written.toStdString(), saved.toStdString());
            continue;
        }
        EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join(',').toStdString();
        // For the last row this means that OK replaces the unusable 1441 and -1 in the file with
        // 20 and 30.
        EXPECT_NE(-1, saved.indexOf("nUpdateTimeout_Minute value=\"" + QByteArray::number(c.timeoutRead) + "\""))
            << saved.toStdString();
        EXPECT_NE(-1, saved.indexOf("nUpdateWaittime_Sec value=\"" + QByteArray::number(c.waitRead) + "\""))
            << saved.toStdString();
    }
    // The store points into this test's folder, which is deleted with the fixture. Without it, the
    // Load in the next SetUp has nothing to read again.
    CUIConfigStore::Instance().SetConfigStore(nullptr);
}

TEST_F(UserSettingsTest, FailedSaveIsToldButTheValuesHold)
{
    // A folder in place of the file cannot be replaced.
    CUIConfigStore::Instance().SetFilePath(m_dir.path().toStdString());
    Type(u"15", u"20");
    m_dialog->OnBtnOK();
    EXPECT_EQ(QStringList({"Attention: Failed to save the settings."}), m_messages);
    // The values in memory change even though writing the file failed, so the running program goes
    // on with 15.
    EXPECT_EQ(15, Stored().nUpdateTimeout_Minute);
}

TEST_F(UserSettingsTest, ClosingOrEscapePutsTheStoredValuesBack)
{
    Type(u"12", u"7");
    m_dialog->Dlg_OnCancel();
    EXPECT_EQ(u"20", Text(m_dialog->GetUpdateTimeoutEdit()));
    EXPECT_EQ(u"30", Text(m_dialog->GetNetworkTimeoutEdit()));
    // Typed a second time because the cancel has just restored 20 and 30; otherwise the check
    // after Escape would pass even if the key did nothing.
    Type(u"12", u"7");
    m_dialog->OnDlgKeyDown(0, 27);
    EXPECT_EQ(u"20", Text(m_dialog->GetUpdateTimeoutEdit()));
    // Neither way out stored the typed 12 in between.
    EXPECT_EQ(20, Stored().nUpdateTimeout_Minute);
}

TEST_F(UserSettingsTest, ModeChangesOnlyWithOk)
{
    // The handler is called directly, with no real click before it, so the test sets the check
    // that a click would have set. The argument of GetModeRadio is the mode value the radio stands
    // for.
    m_dialog->GetModeRadio(false)->SetCheck(1);
    m_dialog->RADIO_OnClicked(1, USERCFG_ID_MODE_16KB, POINT());
    // The handler clears the other radio, but the store keeps its mode until OK.
    EXPECT_EQ(0, m_dialog->GetModeRadio(true)->GetCheck());
    EXPECT_TRUE(Stored().bUpgradeMode);
    // Closing the dialog undoes the change.
    m_dialog->Dlg_OnCancel();
    EXPECT_TRUE(Stored().bUpgradeMode);
    EXPECT_EQ(1, m_dialog->GetModeRadio(true)->GetCheck());
    EXPECT_EQ(0, m_dialog->GetModeRadio(false)->GetCheck());

    // The check is not set by hand this time: the handler's call alone is enough for OK to store
    // the new mode.
    m_dialog->RADIO_OnClicked(1, USERCFG_ID_MODE_16KB, POINT());
    m_dialog->OnBtnOK();
    EXPECT_FALSE(Stored().bUpgradeMode);
    // The argument is not the mode to show. With false stored, a call with true still leaves the
    // radio of false checked.
    m_dialog->UpdateUpgradeMode(true);
    EXPECT_EQ(1, m_dialog->GetModeRadio(false)->GetCheck());
}

TEST_F(UserSettingsTest, ModeIsRefusedWhileAnOperationRuns)
{
    bool upgrading = true;
    bool searching = true;
    // Added in reverse on purpose. The check with the lower number is asked first, whatever the
    // order of adding, so while both run only "Searching" is told.
    m_dialog->AddBusyCheck(2, [&]() { return upgrading; }, u"Now upgrading,please wait...");
    m_dialog->AddBusyCheck(1, [&]() { return searching; }, u"Searching,please wait...");
    m_dialog->GetModeRadio(false)->SetCheck(1);
    m_dialog->RADIO_OnClicked(1, USERCFG_ID_MODE_16KB, POINT());
    searching = false;
    // Set again before each click, because a refusal puts the radios back to the stored mode.
    m_dialog->GetModeRadio(false)->SetCheck(1);
    m_dialog->RADIO_OnClicked(1, USERCFG_ID_MODE_16KB, POINT());
    upgrading = false;
    // No check was added for a batch; the dialog asks this flag by itself. It belongs to the whole
    // process, so EndBatch has to follow or later mode changes would be refused too.
    ASSERT_TRUE(TryBeginBatch());
    m_dialog->GetModeRadio(false)->SetCheck(1);
    m_dialog->RADIO_OnClicked(1, USERCFG_ID_MODE_16KB, POINT());
    EndBatch();
    EXPECT_EQ(QStringList({"Attention: Searching,please wait...", "Attention: Now upgrading,please wait...",
                           "Attention: Batch Setting,please wait..."}),
              m_messages);
    EXPECT_EQ(1, m_dialog->GetModeRadio(true)->GetCheck());
    EXPECT_EQ(0, m_dialog->GetModeRadio(false)->GetCheck());
    // The refused clicks leave nothing behind that a later OK could store.
    m_dialog->OnBtnOK();
    EXPECT_TRUE(Stored().bUpgradeMode);
}

// Every operation of the program that a change of mode could disturb is
// asked, in this order.
TEST_F(UserSettingsTest, TheProgramsOperationsRefuseAModeChange)
{
    EnsureMainLoop();
    auto frame = CreateMainFrame();
    auto settings = GetUserConfigSettingDlg(frame);
    ASSERT_TRUE(settings);
    // The whole list is compared, so a check that is added, dropped or moved to another place has
    // to be entered here as well.
    const std::vector<std::u16string> expected = {
        u"Searching,please wait...",      u"Modifying,please wait...",     u"Now upgrading,please wait...",
        u"Now operating,please wait...",  u"Upgrade stoping,please wait...", u"Now checking,please wait...",
        u"Setting,please wait...",        u"Batch Setting,please wait...", u"Now login,please wait...",
        u"Manual add,please wait...",     u"CGI configuration in progress, please wait...",
    };
    EXPECT_EQ(expected, settings->BusyMessages());
    frame.reset();
    // Events still pending after the frame is gone are handled here and not in the middle of the
    // next test.
    QApplication::processEvents();
}

// Each operation made busy in the running program refuses a change of mode
// with its own message. They are made busy from the last asked to the first,
// and stay so: each new one is asked before all that run already.
TEST_F(UserSettingsTest, EachBusyOperationRefusesAModeChangeWithItsMessage)
{
    EnsureMainLoop();
    auto frame = CreateMainFrame();
    auto settings = GetUserConfigSettingDlg(frame);
    ASSERT_TRUE(settings);
    QStringList messages;
    // This dialog belongs to the frame and not to the fixture, so it needs its own message box.
    // Only the text is kept, which is why the rows below have no "Attention: ".
    settings->SetMessageBox([&messages](const char16_t* text, const char16_t*) {
        messages << QString::fromStdU16String(text);
        return 1;
    });
    auto module = DeviceListModuleOf(frame);
    ASSERT_TRUE(module);
    auto list = module->GetDeviceListUILogic();
    // One device, added to the list by hand, gives the pages something to work on. The CGI row
    // below enters the same address, port and MAC.
    DeviceInfoPtr device = MakeDeviceInfo();
    CopyFixedUtf8(device->searchRecord.ip, "10.47.0.1");
    CopyFixedUtf8(device->searchRecord.mac, "02:00:00:00:47:01");
    CopyFixedUtf8(device->searchRecord.deviceType, "IPC");
    CopyFixedUtf8(device->searchRecord.detailType, "CLOUDCAM");
    device->searchRecord.ipVersion = 4;
    device->searchRecord.port = 37777;
    device->searchRecord.initStatus = 2;
    device->addedByHand = 1;
    ASSERT_EQ(0, list->Task_InsertDevice(device));
    QApplication::processEvents();
    // The search of the start ends as its worker would end it.
    if (list->IsSearching())
        list->Task_StartSearch_Ret(false);
    // A click with nothing running must pass without a word. This shows that the messages below
    // come from the operations started there. OK is not pressed, so the stored mode stays as it
    // is.
    settings->RADIO_OnClicked(1, USERCFG_ID_MODE_16KB, POINT());
    ASSERT_EQ("", messages.join('|').toStdString());
    auto page = [&frame](int id) { return frame->GetPage(id); };

    struct Row {
        const char* what;
        std::function<void()> makeBusy;
        QString message;
    };
    // The rows cannot be reordered freely. If "batch" stood before "CGI commands", the CGI row
    // would still be told "Batch Setting", since that check is asked earlier and nothing ends it
    // in between.
    const Row rows[] = {
        {"CGI commands",
         [&] {
             auto cgi = std::dynamic_pointer_cast<CCGICommandsEventImp>(page(PAGE_CGI_COMMANDS));
             cgi->GetUILogic()->AddDevice(37777, "10.47.0.1", "admin", "pw", "02:00:00:00:47:01", 0, "a=b", 0,
                                          "IPC", false);
             cgi->GetUILogic()->StartCGICommands();
         },
         "CGI configuration in progress, please wait..."},
        {"manual add", [&] { list->StartSearch_ManulAdd(0, 1, "10.47.0.9"); }, "Manual add,please wait..."},
        {"device loading", [&] { frame->SetLoadingGuard([] { return true; }); }, "Now login,please wait..."},
        {"batch", [&] { TryBeginBatch(); }, "Batch Setting,please wait..."},
        {"system configuration",
         [&] { std::dynamic_pointer_cast<CSysConfigEventImp>(page(PAGE_SYS_CONFIG))->SetConfigStatus(1); },
         "Setting,please wait..."},
        {"cloud check",
         [&] {
             // Shown, the page lists the device and checks it.
             frame->SwitchPage(PAGE_CLOUD_UPGRADE);
             // Lets the page that was just shown handle its events before the check is asked for.
             QApplication::processEvents();
             std::dynamic_pointer_cast<CCloudUpgradeEventImp>(page(PAGE_CLOUD_UPGRADE))->CheckDeviceVersion(device);
         },
         "Now checking,please wait..."},
        {"cloud upgrade",
         [&] {
             // Builds on the row before, which showed this page and had the device checked.
             std::dynamic_pointer_cast<CCloudUpgradeEventImp>(page(PAGE_CLOUD_UPGRADE))->GetUILogic()->StartUpgrade(0, 0);
         },
         "Now operating,please wait..."},
        {"firmware upgrade",
         [&] {
             frame->SwitchPage(PAGE_UPGRADE); // its logic is made when it is first shown
             std::dynamic_pointer_cast<CUpgradeEventImp>(page(PAGE_UPGRADE))->GetUILogic()->StartUpgrade(0, 0);
         },
         "Now upgrading,please wait..."},
        {"modify IP",
         [&] {
             // This logic hangs on the list page of the device module and not on a page of the
             // frame.
             auto ip = module->GetListPage()->GetModifyIPUILogic();
             ip->AddDevice(device);
             ip->StartModifyIP();
         },
         "Modifying,please wait..."},
        {"search", [&] { list->StartSearch(0, 0, ""); }, "Searching,please wait..."},
    };
    for (const Row& row : rows) {
        messages.clear();
        row.makeBusy();
        settings->RADIO_OnClicked(1, USERCFG_ID_MODE_16KB, POINT());
        // Joined with '|', so that a second message from the same click would fail the comparison
        // too.
        EXPECT_EQ(row.message.toStdString(), messages.join('|').toStdString()) << row.what;
    }
    // The batch flag is not part of the frame and would outlive it.
    EndBatch();
    frame.reset();
    QApplication::processEvents();
}

// The cloud rows are made hidden and stay so; their buttons act on their own fields.
TEST_F(UserSettingsTest, CloudRowsAreHiddenAndActOnTheirFields)
{
    CSFEditCtrl* url = m_dialog->GetCloudEdit(USERCFG_ID_CLOUD_URL);
    CSFEditCtrl* folder = m_dialog->GetCloudEdit(USERCFG_ID_DOWNLOAD_PATH);
    ASSERT_TRUE(url && folder);
    auto* urlWidget = dynamic_cast<QWidget*>(url);
    ASSERT_TRUE(urlWidget);
    EXPECT_FALSE(m_dialog->AreCloudSettingsShown());
    EXPECT_TRUE(urlWidget->isHidden());
    EXPECT_TRUE(dynamic_cast<QWidget*>(folder)->isHidden());
    m_dialog->ShowCloudSettings(true);
    // The dialog is not on screen, so isVisible() would be false either way. isHidden() follows
    // the show and hide of the row itself.
    EXPECT_FALSE(urlWidget->isHidden());
    m_dialog->ShowCloudSettings(false);
    EXPECT_TRUE(urlWidget->isHidden());

    url->SetWindowTextW(u"cloud.example:443");
    m_dialog->OnBtnDefault();
    EXPECT_EQ(u"", Text(url));
    QTemporaryDir chosen;
    // Has to be set up before OnBtnOpen, which does not return until the file dialog is closed.
    // The name goes into the line edit of Qt's own dialog, and accept is invoked by name because
    // it is protected in QFileDialog.
    OnNextModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(nullptr, dialog);
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(chosen.path());
        QMetaObject::invokeMethod(dialog, "accept");
    });
    m_dialog->OnBtnOpen();
    EXPECT_EQ(chosen.path().toStdU16String(), Text(folder));
    m_dialog->OnBtnDelete();
    EXPECT_EQ(u"", Text(folder));
    // None of the three buttons asks or reports anything.
    EXPECT_TRUE(m_messages.isEmpty());
}

// The "Print log" switch is made hidden and nothing shows it; a click on it
// only names its state, whatever runs.
TEST_F(UserSettingsTest, PrintLogSwitchIsHiddenAndOnlyNamesItsState)
{
    CSFRadioBox* printLog = m_dialog->GetPrintLogSwitch();
    ASSERT_TRUE(printLog);
    auto* widget = dynamic_cast<CSFQTRadioBox*>(printLog);
    ASSERT_TRUE(widget);
    // Pins the number of the control, so that a change of its ID shows up here.
    EXPECT_EQ(1677, widget->GetCtrlID());
    auto text = [printLog]() {
        char16_t buffer[16] = {};
        printLog->GetWindowTextW(buffer, 16);
        return QString::fromStdU16String(buffer);
    };
    EXPECT_TRUE(widget->isHidden());
    EXPECT_EQ(QStringLiteral("Close"), text());
    // Showing the cloud rows must not bring this switch along.
    m_dialog->ShowCloudSettings(true);
    EXPECT_TRUE(widget->isHidden());
    m_dialog->ShowCloudSettings(false);

    // Stays true to the end of the test. A click on a mode radio would be refused now, while the
    // switch goes through the same handler and has to pass without a message.
    bool busy = true;
    m_dialog->AddBusyCheck(2, [&]() { return busy; }, u"Now upgrading,please wait...");
    // The first argument is the new state of the switch: 1 names it "Open", 0 names it "Close".
    m_dialog->RADIO_OnClicked(1, USERCFG_ID_PRINT_LOG, POINT());
    EXPECT_EQ(QStringLiteral("Open"), text());
    m_dialog->RADIO_OnClicked(0, USERCFG_ID_PRINT_LOG, POINT());
    EXPECT_EQ(QStringLiteral("Close"), text());
    EXPECT_TRUE(m_messages.isEmpty());
    // The handler tells its radios apart by ID, so clicks on the switch leave the mode alone.
    EXPECT_EQ(1, m_dialog->GetModeRadio(true)->GetCheck());
    EXPECT_TRUE(widget->isHidden());
}

TEST_F(UserSettingsTest, WidthFollowsTheLanguage)
{
    EXPECT_EQ(465, m_dialog->GetWidth());
    EXPECT_EQ(300, m_dialog->GetHeight());
    CUIConfigStore::Instance().Update([](UIConfigValues& v) { v.nLanguage = UI_LANGUAGE_CHINESE; });
    // Needs a new dialog, because the width is read from one made after the language has changed.
    EXPECT_EQ(524, CreateUserConfigSettingDlg({})->GetWidth());
}

TEST_F(UserSettingsTest, TheSettingMenuEntryRunsTheDialog)
{
    EnsureMainLoop();
    auto frame = CreateMainFrame();
    auto settings = GetUserConfigSettingDlg(frame);
    ASSERT_TRUE(settings);
    // Typed values of a run that ended by closing the window are not shown again.
    settings->GetUpdateTimeoutEdit()->SetWindowTextW(u"12");
    std::u16string shown;
    // Set up before the menu action, which runs the dialog modally. The edit is read while the
    // dialog is up, and Return ends it; without the key the action would not come back.
    OnNextModal([&](QWidget* w) {
        shown = Text(settings->GetUpdateTimeoutEdit());
        PressKey(w, Qt::Key_Return);
    });
    frame->Menu_OnAction(MENU_SETTING);
    // The 12 left in the edit would show here if opening did not load the stored values again.
    EXPECT_EQ(u"20", shown);
    EXPECT_FALSE(settings->GetDialog()->IsDlgVisible());
    frame.reset();
    QApplication::processEvents();
}

} // namespace
