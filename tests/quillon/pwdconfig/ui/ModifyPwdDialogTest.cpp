#include "corvalink/CorvaControl.h"
#include "corvalink/corvalink.h"
#include "pwdconfig/ModifyPwdUILogic.h"
#include "pwdconfig/ui/ModifyPwdFileDlg.h"
#include "support/DeviceListPageTestSupport.h"
#include "support/FileTestSupport.h"
#include "helper/ErrorText.h"
#include "widgets/SFListCtrl.h"
#include "widgets/SFQTStyleHelper.h"
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <cstdio>

namespace {
const char* kOld = "Admin123456";
const char* kNew = "Fresh#Pass2024";

std::u16string U(const std::string& s) { return QString::fromStdString(s).toStdU16String(); }

void Type(CModifyPwdFileDlg& dlg, unsigned int id, const std::string& text)
{
    // As typed: the edit reports the change to the dialog.
    auto* line = dynamic_cast<QLineEdit*>(dlg.GetEdit(id));
    ASSERT_TRUE(line);
    line->setText(QString::fromStdString(text));
}

void Fill(CModifyPwdFileDlg& dlg, const std::string& user, const std::string& old, const std::string& fresh,
          const std::string& confirm)
{
    Type(dlg, 1515, user);
    Type(dlg, 1150, old);
    Type(dlg, 1151, fresh);
    Type(dlg, 1152, confirm);
}

// With screenshots asked for, the shipped pictures and style are used.
void UseShippedPictures()
{
    if (std::getenv("QUILLON_SCREENSHOTS")) {
        SetSFResourcePath(QStringLiteral(QUILLON_RUNTIME "/Resource/").toStdU16String().c_str());
        SetSFStyleSheet(QStringLiteral(QUILLON_RUNTIME "/Config/StyleSheet.css").toStdU16String().c_str());
    }
}

// Saves a picture of a widget when QUILLON_SCREENSHOTS names a folder.
void Screenshot(QWidget* widget, const char* name)
{
    const char* dir = std::getenv("QUILLON_SCREENSHOTS");
    if (!dir || !widget)
        return;
    widget->window()->show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    widget->grab().save(QDir(dir).filePath(name));
}
// What a row's details add when a device refused the dialog's login user.
std::string TriedNote(const std::string& user, long code)
{
    return "Account tried: \"" + user + "\". " +
           (code == long(CORVA_ERR_PASSWORD)
                ? "The Old Password of the Modify Password dialog is wrong for this account: type the devices' "
                  "password there."
                : "This is the Login User of the Modify Password dialog: type the devices' user name there.");
}
} // namespace

TEST_F(PageTest, PasswordDialogChecksItsInputInOrder)
{
    std::vector<std::string> said;
    int accepted = 0;
    auto dlg = CreateModifyPwdFileDlg(&host->window, [&]() { ++accepted; });
    dlg->SetMessageSink([&](const char16_t* text) { said.push_back(Narrow(text)); });
    // Its own check of the old password first, then the new password's rules (their table is
    // in PasswordDialogsTest): one broken rule shows its message.
    struct Case { const char* old; const char* fresh; const char* confirm; const char* message; };
    const Case cases[] = {
        {"", "short", "x", "The old password is empty."},
        {kOld, "Abcd#1234", "Abcd#12345", "New passwords do not match."},
    };
    dlg->InitDialog(3);
    // OK, 78 x 34, centred, its bottom 35 above the dialog's.
    QPushButton* ok = nullptr;
    for (QPushButton* button : dynamic_cast<QWidget*>(dlg->GetDialog())->findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("OK"))
            ok = button;
    ASSERT_TRUE(ok);
    EXPECT_EQ(QRect((480 - 78) / 2, 360 - 35 - 34, 78, 34), ok->geometry());
    for (const Case& c : cases) {
        said.clear();
        Fill(*dlg, "admin", c.old, c.fresh, c.confirm);
        dlg->OnBtnOK();
        ASSERT_EQ(1u, said.size()) << c.message;
        EXPECT_EQ(c.message, said[0]);
    }
    EXPECT_EQ(0, accepted);

    // A 40-character old password goes over whole; the new one stops at 32.
    const std::string longOld(40, 'k');
    Fill(*dlg, "admin", longOld + "1", "Abcd#1234", "Abcd#1234");
    Type(*dlg, 1151, "Abcd#1234" + std::string(30, 'z'));
    Type(*dlg, 1152, "Abcd#1234" + std::string(30, 'z'));
    said.clear();
    dlg->OnBtnOK();
    EXPECT_TRUE(said.empty());
    EXPECT_EQ(1, accepted);
    std::string fresh, old;
    dlg->GetPasswords(fresh, old);
    EXPECT_EQ(longOld + "1", old);
    EXPECT_EQ("Abcd#1234" + std::string(23, 'z'), fresh);
    dlg->ClearPasswords();
    dlg->GetPasswords(fresh, old);
    EXPECT_TRUE(fresh.empty() && old.empty());

    // The device keeps its user names and passwords in the local code page.
    Fill(*dlg, "张管理", "旧Old#12", "Abcd#1234", "Abcd#1234");
    dlg->OnBtnOK();
    EXPECT_EQ(2, accepted);
    dlg->GetPasswords(fresh, old);
    EXPECT_EQ("\xBE\xC9Old#12", old);
    EXPECT_EQ("\xD5\xC5\xB9\xDC\xC0\xED", dlg->GetLoginUser());
    // A user or old password the code page cannot hold is refused, not sent with '?'.
    Fill(*dlg, "adm\U0001F600", "Old#1234", "Abcd#1234", "Abcd#1234");
    said.clear();
    dlg->OnBtnOK();
    EXPECT_EQ(std::vector<std::string>{"The Login User holds characters that the device's code page (GBK) cannot hold."},
              said);
    Fill(*dlg, "admin", "Old\U0001F600", "Abcd#1234", "Abcd#1234");
    said.clear();
    dlg->OnBtnOK();
    EXPECT_EQ(std::vector<std::string>{"Password input error."}, said);
    EXPECT_EQ(2, accepted);

    // Without a device the dialog stays open.
    dlg->InitDialog(0);
    Fill(*dlg, "admin", kOld, kNew, kNew);
    said.clear();
    dlg->OnBtnOK();
    EXPECT_EQ(std::vector<std::string>{"Please select one device."}, said);
    EXPECT_EQ(2, accepted);
}

TEST_F(PageTest, PasswordDialogFlagsForbiddenCharactersAndStartsCleanEachTime)
{
    auto dlg = CreateModifyPwdFileDlg(&host->window, nullptr);
    dlg->InitDialog(2);
    EXPECT_NE(std::u16string::npos, dlg->GetCaption().find(u"2"));
    Type(*dlg, 1151, "Abcd 1234");
    EXPECT_TRUE(dlg->IsErrorShown(1151));
    Type(*dlg, 1151, "Abcd#1234");
    EXPECT_FALSE(dlg->IsErrorShown(1151));
    Type(*dlg, 1152, "Ab;cd");
    EXPECT_TRUE(dlg->IsErrorShown(1152));
    Type(*dlg, 1515, "someone");
    Type(*dlg, 1150, kOld);
    dlg->InitDialog(5);
    char16_t buffer[80] = {0};
    for (unsigned int id : {1150u, 1151u, 1152u}) {
        std::fill(std::begin(buffer), std::end(buffer), 0);
        dlg->GetEdit(id)->GetWindowTextW(buffer, 79);
        EXPECT_EQ(u"", std::u16string(buffer)) << id;
    }
    std::fill(std::begin(buffer), std::end(buffer), 0);
    dlg->GetEdit(1515)->GetWindowTextW(buffer, 79);
    EXPECT_EQ(U(kDefaultMainAccount), std::u16string(buffer));
    EXPECT_FALSE(dlg->IsErrorShown(1151));
    EXPECT_FALSE(dlg->IsErrorShown(1152));
}

TEST_F(PageTest, ModifyPasswordChangesTwentyDevicesAndShowsAResultPerRow)
{
    // Devices 3 and 11 keep another password; device 7 goes off line after the search.
    SearchFleet(MakeFleet(20, 10), 20);
    ASSERT_EQ(1, CorvaLoadFleetText([] {
        std::string fleet = MakeFleet(20, 10);
        for (int i : {3, 11}) {
            char mac[32];
            std::snprintf(mac, sizeof(mac), "02:51:4c:00:00:%02x", 10 + i);
            const std::string key = std::string("\"mac\":\"") + mac + "\"";
            const size_t at = fleet.find("Admin123456", fleet.find(key));
            fleet.replace(at, 11, "Other9876!x");
        }
        return fleet;
    }().c_str()));
    ASSERT_EQ(1, CorvaSetDeviceOnline("02:51:4c:00:00:11", 0));
    CSFListCtrl* rows = host->page->GetListCtrl();
    for (int row = 0; row < rows->GetItemCount(); ++row)
        rows->SetCheck(row, 1);
    UseShippedPictures();
    sectest::TraceCapture trace;
    ::testing::internal::CaptureStdout();
    auto dlg = host->page->GetModifyPwdDlg();
    ASSERT_TRUE(dlg);
    WhenModalShown([&](QWidget* modal) {
        Fill(*dlg, "admin", kOld, kNew, kNew);
        Screenshot(modal, "modify-password-dialog.png");
        dlg->OnBtnOK();
    });
    host->page->OnBtnModifyPwd();
    // A second start while the first run is under way is refused.
    g_messages.clear();
    host->page->OnBtnModifyPwd();
    EXPECT_EQ(std::vector<std::string>{"Attention: Modifying,please wait..."}, g_messages);
    Pump();
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_FALSE(host->page->GetModifyPwdUILogic()->IsRunning());

    int failures = 0;
    for (int row = 0; row < rows->GetItemCount(); ++row) {
        const std::string ip = Cell(row, 5);
        const int i = std::stoi(ip.substr(ip.rfind('.') + 1)) - 10;
        const unsigned long data = rows->GetItemData(row, 0);
        SCOPED_TRACE(ip);
        if (i == 3 || i == 11) {
            EXPECT_EQ(CORVA_ERR_PASSWORD, data);
            ++failures;
        } else if (i == 7) {
            EXPECT_NE(0u, data);
            ++failures;
        } else {
            EXPECT_EQ(0u, data);
            int32_t error = 0;
            int32_t handle = NetLogin(ip.c_str(), 37777, "admin", kNew, nullptr, &error);
            EXPECT_NE(0, handle);
            if (handle)
                NetLogout(handle);
        }
    }
    EXPECT_EQ(3, failures);
    Screenshot(host->page->GetListCtrl() ? dynamic_cast<QWidget*>(host->page->GetListCtrl()) : nullptr,
               "modify-password-results.png");

    // The row's "Result" button names the outcome.
    for (int row = 0; row < rows->GetItemCount(); ++row) {
        if (rows->GetItemData(row, 0) != CORVA_ERR_PASSWORD)
            continue;
        ClickRow(row);
        host->calls.clear();
        host->page->OnRowBtnModifyPwdResult();
        EXPECT_EQ(std::vector<std::string>{"ShowResultDetails " + Cell(row, 5) + " Modify Passwprd: " +
                                           Narrow(GetDeviceErrorText(CORVA_ERR_PASSWORD)) + "\n" +
                                           TriedNote("admin", long(CORVA_ERR_PASSWORD))},
                  host->calls);
        break;
    }
    const std::string log = trace.Text();
    for (const char* secret : {kOld, kNew}) {
        EXPECT_EQ(std::string::npos, log.find(secret)) << secret;
        EXPECT_EQ(std::string::npos, out.find(secret)) << secret;
    }
    // The shared list records keep the search account's own password.
    for (const auto& device : host->list->GetDeviceList())
        EXPECT_STREQ(kOld, device->password);
}

// A device that refuses the dialog's login user says in its row's details
// which account was tried and where it is typed; a failure of another kind
// (off line, the device's own account missing after the login) names none.
TEST_F(PageTest, ARefusedLoginUserIsNamedInTheRowsDetails)
{
    // Device 1 keeps another password, device 2 goes off line after the
    // search, device 3 is listed with an account it does not hold.
    std::string fleet = MakeFleet(4, 20);
    const size_t other = fleet.find("Admin123456", fleet.find("\"mac\":\"02:51:4c:00:00:15\""));
    fleet.replace(other, 11, "Other9876!x");
    SearchFleet(fleet, 4);
    ASSERT_EQ(1, CorvaSetDeviceOnline("02:51:4c:00:00:16", 0));
    for (const auto& device : host->list->GetDeviceList())
        if (FixedText(device->searchRecord.ip) == "192.168.1.23")
            CopyFixedUtf8(device->userName, "ghost");
    CSFListCtrl* rows = host->page->GetListCtrl();
    auto dlg = host->page->GetModifyPwdDlg();
    ASSERT_TRUE(dlg);
    const long kOffline = -1; // any failure code
    struct Expect {
        const char* ip;
        long code;
        const char* tried; // the account the details name, or none
    };
    struct Run {
        const char* user;
        std::vector<Expect> rows;
    } runs[] = {
        // A user name the devices would keep in the local code page reads back as typed.
        {"张管理",
         {{"192.168.1.20", CORVA_ERR_USER_NOT_EXIST, "张管理"},
          {"192.168.1.21", CORVA_ERR_USER_NOT_EXIST, "张管理"},
          {"192.168.1.22", kOffline, nullptr},
          {"192.168.1.23", CORVA_ERR_USER_NOT_EXIST, "张管理"}}},
        // The dialog's proposal, which none of them holds.
        {kDefaultMainAccount,
         {{"192.168.1.20", CORVA_ERR_USER_NOT_EXIST, kDefaultMainAccount},
          {"192.168.1.21", CORVA_ERR_USER_NOT_EXIST, kDefaultMainAccount},
          {"192.168.1.22", kOffline, nullptr},
          {"192.168.1.23", CORVA_ERR_USER_NOT_EXIST, kDefaultMainAccount}}},
        {"admin",
         {{"192.168.1.20", 0, nullptr},
          {"192.168.1.21", CORVA_ERR_PASSWORD, "admin"},
          {"192.168.1.22", kOffline, nullptr},
          {"192.168.1.23", CORVA_ERR_USER_NOT_EXIST, nullptr}}},
    };
    for (const Run& run : runs) {
        SCOPED_TRACE(run.user);
        for (int row = 0; row < rows->GetItemCount(); ++row)
            rows->SetCheck(row, 1);
        WhenModalShown([&](QWidget*) {
            Fill(*dlg, run.user, kOld, kNew, kNew);
            dlg->OnBtnOK();
        });
        host->page->OnBtnModifyPwd();
        Pump();
        ASSERT_FALSE(host->page->GetModifyPwdUILogic()->IsRunning());
        for (const Expect& e : run.rows) {
            SCOPED_TRACE(e.ip);
            int row = 0;
            while (row < rows->GetItemCount() && Cell(row, 5) != e.ip)
                ++row;
            ASSERT_LT(row, rows->GetItemCount());
            const unsigned long data = rows->GetItemData(row, 0);
            if (e.code == kOffline)
                EXPECT_NE(0u, data);
            else
                EXPECT_EQ(static_cast<unsigned long>(e.code), data);
            ClickRow(row);
            host->calls.clear();
            host->page->OnRowBtnModifyPwdResult();
            ASSERT_EQ(1u, host->calls.size());
            const std::string& shown = host->calls[0];
            const size_t note = shown.find("Account tried");
            if (e.tried)
                EXPECT_EQ(shown.substr(shown.find('\n') + 1), TriedNote(e.tried, e.code)) << shown;
            else
                EXPECT_EQ(std::string::npos, note) << shown;
        }
    }
}
