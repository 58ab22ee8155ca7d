// The two reset dialogs and the filter panel on their own.
#include "ResetTestSupport.h"
#include "fakes/RecordingMessageBox.h"
#include "pwdreset/QrCodeImage.h"
#include "pwdreset/ui/PswResetDevFilterEventImp.h"
#include "pwdreset/ui/PwdResetQRDlg.h"
#include "pwdreset/ui/PwdResetXmlDlg.h"
#include <QAbstractButton>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QWidget>
#include <cstring>
#include <gtest/gtest.h>

#include <algorithm>

using resettest::Type;

namespace {
struct Owner : IPwdResetDialogOwner
{
    std::vector<std::string> calls;
    bool importOk = true;
    bool matchOk = true;
    void CheckSecurityCode(const std::string& code, const std::string& phone) override
    {
        calls.push_back("check " + code + " " + phone);
    }
    void StartGetPwdDescriptionXML() override { calls.push_back("describe"); }
    bool ImportResetResult(ResetCodeMap& codes, std::string& created) override
    {
        calls.push_back("import");
        codes["SN1"] = {"a", "b", "c"};
        created = "2026-12-14T10:00:00";
        return importOk;
    }
    bool MatchSerialNumbers(const ResetCodeMap&) override
    {
        calls.push_back("match");
        return matchOk;
    }
    void RestoreResetDevices() override { calls.push_back("restore"); }
};

tagNET_OUT_PWD_SPECI Rules(int min, int max, const char* kinds)
{
    tagNET_OUT_PWD_SPECI r{};
    r.dwSize = sizeof(r);
    r.nMinPwdLen = min;
    r.nMaxPwdLen = max;
    std::strncpy(r.szCombine, kinds, sizeof(r.szCombine) - 1);
    return r;
}

tagNET_OUT_DESCRIPTION_FOR_RESET_PWD Description(const char* phone, const char* mail)
{
    tagNET_OUT_DESCRIPTION_FOR_RESET_PWD d{};
    d.dwSize = sizeof(d);
    std::strncpy(d.szCellPhone, phone, sizeof(d.szCellPhone));
    std::strncpy(d.szMailAddr, mail, sizeof(d.szMailAddr));
    return d;
}

class ResetDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_messages.clear();
        g_messageAnswer = 1;
    }
    QWidget parent;
    std::shared_ptr<Owner> owner = std::make_shared<Owner>();
};
} // namespace

TEST_F(ResetDialogsTest, SerialNumbersKeepTheirLengthWhenMasked)
{
    EXPECT_EQ(u"SN:AB****345678", MaskedSerialText("ABCDEF345678"));
    EXPECT_EQ(u"SN:ABCDEFGH", MaskedSerialText("ABCDEFGH"));
    EXPECT_EQ(u"SN:", MaskedSerialText(""));
}

TEST_F(ResetDialogsTest, QrDialogChecksItsInputInOrderWithTheDeviceRules)
{
    auto dlg = CreatePwdResetQRDlg(owner, &parent);
    dlg->PrepareQRMode(false, false, true, true, true);
    // The usual rules hold before the device's arrive.
    EXPECT_EQ(8, dlg->MinLength());
    // The guide pictures are loaded here too, and stay hidden whatever the pointer does.
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(nullptr, dlg->GetGuidePicture(i)) << i;
        EXPECT_TRUE(dynamic_cast<QWidget*>(dlg->GetGuidePicture(i))->isHidden()) << i;
    }
    dlg->STATIC_OnMouseMove(0, 0, POINT{200, 130});
    EXPECT_TRUE(dynamic_cast<QWidget*>(dlg->GetGuidePicture(0))->isHidden());
    struct Case { const char* code; const char* fresh; const char* confirm; const char* message; };
    const Case cases[] = {
        {"", "Abcd#1234", "Abcd#1234", "Attention: SecurityCode can't be empty."},
        {"12-45", "Abcd#1234", "Abcd#1234", "Attention: SecurityCode shall only contain numbers and letters."},
        {"123456", "Ab#1234", "Ab#1234", "Attention: New Password length can't be less than 8 bytes."},
        {"123456", "lettersonly", "lettersonly", "Attention: Password input error."},
        {"123456", "Abcd#1234", "Abcd#12345", "Attention: New passwords do not match."},
    };
    for (const Case& c : cases) {
        g_messages.clear();
        Type(dlg->GetEdit(609), c.code);
        Type(dlg->GetEdit(1151), c.fresh);
        Type(dlg->GetEdit(1152), c.confirm);
        dlg->OnBtnOK();
        EXPECT_EQ(std::vector<std::string>{c.message}, g_messages);
    }
    EXPECT_TRUE(owner->calls.empty());

    // A code field keeps 8 bytes; a digits-only device narrows the password.
    Type(dlg->GetEdit(609), "123456789");
    char16_t code[32] = {0};
    dlg->GetEdit(609)->GetWindowTextW(code, 32);
    EXPECT_EQ(u"12345678", std::u16string(code));
    dlg->SetPwdSpecification(Rules(6, 6, "Number"));
    EXPECT_TRUE(dlg->IsDigitsOnly());
    EXPECT_EQ(u"Please input 6 bytes from numbers.", dlg->GetHintText());
    Type(dlg->GetEdit(1151), "abc123");
    EXPECT_TRUE(dlg->IsErrorShown(1151));
    Type(dlg->GetEdit(1151), "123456");
    Type(dlg->GetEdit(1152), "123456");
    EXPECT_FALSE(dlg->IsErrorShown(1151));
    g_messages.clear();
    dlg->OnBtnOK();
    EXPECT_TRUE(g_messages.empty());
    EXPECT_EQ(std::vector<std::string>{"check 12345678 "}, owner->calls);
    EXPECT_FALSE(dlg->IsInputEnabled());
    char password[33], securityCode[9], phone[16];
    int reserved = 0;
    dlg->GetResetInput(password, securityCode, phone, reserved);
    EXPECT_STREQ("123456", password);
    EXPECT_STREQ("12345678", securityCode);
    dlg->SetDefaultPwdSpecification();
    EXPECT_EQ(8, dlg->MinLength());
    EXPECT_FALSE(dlg->IsDigitsOnly());
}

// The device keeps the new password in its code page: a character it lacks is
// refused, never sent as '?', and the rest goes in that code page. A
// digits-only device leaves the characters to itself, so only this check stands.
TEST_F(ResetDialogsTest, QrDialogKeepsTheNewPasswordInTheDevicesCodePage)
{
    auto dlg = CreatePwdResetQRDlg(owner, &parent);
    dlg->PrepareQRMode(false, false, true, true, true);
    dlg->SetPwdSpecification(Rules(6, 6, "Number"));
    Type(dlg->GetEdit(609), "123456");
    Type(dlg->GetEdit(1151), "\U0001F600\U0001F600\U0001F600");
    Type(dlg->GetEdit(1152), "\U0001F600\U0001F600\U0001F600");
    g_messages.clear();
    dlg->OnBtnOK();
    EXPECT_EQ(std::vector<std::string>{"Attention: Password input error."}, g_messages);
    EXPECT_TRUE(owner->calls.empty());
    Type(dlg->GetEdit(1151), "密码1234");
    Type(dlg->GetEdit(1152), "密码1234");
    g_messages.clear();
    dlg->OnBtnOK();
    EXPECT_TRUE(g_messages.empty());
    char password[33], securityCode[9], phone[16];
    int reserved = 0;
    dlg->GetResetInput(password, securityCode, phone, reserved);
    EXPECT_STREQ("\xC3\xDC\xC2\xEB" "1234", password);
}

TEST_F(ResetDialogsTest, QrDialogStrengthMeterLightsOneBar)
{
    auto dlg = CreatePwdResetQRDlg(owner, &parent);
    dlg->PrepareQRMode(false, false, true, false, true);
    Type(dlg->GetEdit(1151), "abcdefgh");
    const int weak = dlg->StrengthLit();
    Type(dlg->GetEdit(1151), "Abcd#1234xyz");
    EXPECT_GT(dlg->StrengthLit(), weak);
    Type(dlg->GetEdit(1151), "");
    EXPECT_EQ(0, dlg->StrengthLit());
    // The three bars, 60 x 8 and 2 apart, lie under their 16 high captions.
    std::vector<QRect> bars;
    for (QLabel* label : dynamic_cast<QWidget*>(dlg->GetSFDialog())->findChildren<QLabel*>())
        if (label->text().isEmpty() && label->y() == 297)
            bars.push_back(label->geometry());
    std::sort(bars.begin(), bars.end(), [](const QRect& a, const QRect& b) { return a.x() < b.x(); });
    EXPECT_EQ((std::vector<QRect>{QRect(567, 297, 60, 8), QRect(629, 297, 60, 8), QRect(691, 297, 60, 8)}), bars);
}

TEST_F(ResetDialogsTest, QrDialogDescriptionOutcomes)
{
    auto dlg = CreatePwdResetQRDlg(owner, &parent);
    struct Case {
        bool xmlWay;
        bool bit4;
        tagNET_OUT_DESCRIPTION_FOR_RESET_PWD record;
        int ok;
        unsigned long error;
        int answer;
        const char* message;
        int result;     // 0 still open
        bool switchToXml;
        bool qr;
    };
    const Case cases[] = {
        {false, false, Description("", ""), 0, 0x80000002, 1, "Error: Get password description time out.", 0, false, false},
        {false, false, Description("", ""), 0, 0x80000451, 1,
         "Error: Failed to check security code, you can use app or tollerin to reset the password", 0, false, false},
        {false, false, Description("", ""), 1, 0, 1, "Attention: No email address is reserved!", 2, false, false},
        {true, false, Description("", ""), 1, 0, 1,
         "Attention: No email address is reserved, do you want to reset with xml?", 2, true, false},
        {true, false, Description("", ""), 1, 0, 2,
         "Attention: No email address is reserved, do you want to reset with xml?", 2, false, false},
        {false, false, Description("", "a***@example.org"), 1, 0, 1, nullptr, 0, false, true},
        // The bit-4 way shows the code without a known contact.
        {false, true, Description("", ""), 1, 0, 1, nullptr, 0, false, true},
    };
    for (const Case& c : cases) {
        g_messages.clear();
        g_messageAnswer = c.answer;
        dlg->PrepareQRMode(false, false, true, c.xmlWay, c.bit4);
        int result = 0;
        resettest::WhenModal([&]() { dlg->ShowPwdDescription(c.record, "RST:SN1", c.ok, c.error); });
        result = dlg->GetSFDialog()->DoModalDlg();
        // Left open: the helper cancelled it after the step.
        EXPECT_EQ(c.result ? c.result : 2, result);
        EXPECT_EQ(c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}, g_messages);
        EXPECT_EQ(c.switchToXml, dlg->IsSwitchToXml());
        EXPECT_EQ(c.qr, dlg->IsQrShown());
        // A shown symbol is also "SN.bmp" in the user's data folder, until the next device.
        EXPECT_EQ(c.qr, QFileInfo::exists(QString::fromStdString(QrCodeBmpPath())));
    }
    dlg->PrepareQRMode(false, false, true, false, false);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(QrCodeBmpPath())));
}

TEST_F(ResetDialogsTest, QrDialogCheckResultAndWaysOut)
{
    auto dlg = CreatePwdResetQRDlg(owner, &parent);
    struct Case { bool bit4; int ok; unsigned long error; const char* message; int result; };
    const Case cases[] = {
        {false, 1, 0, nullptr, 1},
        {false, 0, 0x80000002, "Error: Time out", 2},
        {false, 0, 0x80000401, "Error: Password reset has been disabled.", 2},
        {false, 0, 0x800003FA, "Error: Security code error", 2},
        {true, 0, 0x800003FA, "Error: Security code 123456 or phone  not match", 2},
    };
    for (const Case& c : cases) {
        dlg->PrepareQRMode(false, false, true, true, c.bit4);
        Type(dlg->GetEdit(609), "123456");
        Type(dlg->GetEdit(1151), "Abcd#1234");
        Type(dlg->GetEdit(1152), "Abcd#1234");
        g_messages.clear();
        resettest::WhenModal([&]() {
            dlg->OnBtnOK();
            dlg->ShowResetError(c.ok, c.error);
        });
        EXPECT_EQ(c.result, dlg->GetSFDialog()->DoModalDlg());
        EXPECT_EQ(c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}, g_messages);
        EXPECT_TRUE(dlg->IsInputEnabled());
    }
    // "XML File" leaves with the switch flag, Escape and the close button clear it.
    resettest::WhenModal([&]() { dlg->SelectChanged(608, 1); });
    EXPECT_EQ(2, dlg->GetSFDialog()->DoModalDlg());
    EXPECT_TRUE(dlg->IsSwitchToXml());
    resettest::WhenModal([&]() { dlg->OnDlgKeyDown(0, 27); });
    EXPECT_EQ(2, dlg->GetSFDialog()->DoModalDlg());
    EXPECT_FALSE(dlg->IsSwitchToXml());
}

TEST_F(ResetDialogsTest, XmlDialogWalksItsStepsAndChecksThePath)
{
    auto dlg = CreatePwdResetXmlDlg(owner, &parent);
    dlg->InitDialog(1, false);
    EXPECT_EQ(DefaultExportPath(), dlg->GetPath());
    EXPECT_FALSE(dlg->IsBackUpShown());
    const std::u16string base = u"/tmp/";
    dlg->SetPathText(base + std::u16string(259 - base.size(), u'a'));
    EXPECT_TRUE(dlg->IsNextEnabled());
    dlg->SetPathText(base + std::u16string(260 - base.size(), u'a'));
    EXPECT_FALSE(dlg->IsNextEnabled());
    EXPECT_TRUE(dlg->IsPathErrorShown());

    const std::string folder = QDir::currentPath().toStdString();
    const std::u16string exportPath = QString::fromStdString(folder + "/req.xml").toStdU16String();
    dlg->SetPathText(exportPath);
    dlg->OnBtnNext();
    EXPECT_EQ(std::vector<std::string>{"describe"}, owner->calls);
    EXPECT_TRUE(dlg->IsWaitShown());
    EXPECT_FALSE(dlg->IsNextEnabled());
    dlg->ShowImportStep();
    dlg->ShowWaiting(false);
    EXPECT_EQ(2, dlg->GetStep());
    EXPECT_EQ(u"", dlg->GetPath());

    // No path, then an import that matches nothing: the dialog stays at step 2.
    g_messages.clear();
    dlg->OnBtnNext();
    EXPECT_EQ(std::vector<std::string>{"Attention: Please select the file path."}, g_messages);
    QFile answer(QString::fromStdString(folder + "/result.xml"));
    ASSERT_TRUE(answer.open(QIODevice::WriteOnly));
    answer.close();
    dlg->SetPathText(QString::fromStdString(folder + "/result.xml").toStdU16String());
    owner->matchOk = false;
    owner->calls.clear();
    dlg->OnBtnNext();
    EXPECT_EQ((std::vector<std::string>{"import", "match", "restore"}), owner->calls);
    EXPECT_EQ(2, dlg->GetStep());

    owner->matchOk = true;
    dlg->SetDeviceCount(1);
    dlg->OnBtnNext();
    EXPECT_EQ(3, dlg->GetStep());
    EXPECT_EQ(u"Finish", dlg->GetNextText());
    EXPECT_EQ(u"You have choose 1 devices", dlg->GetInstructionText());

    // Back to step 2 and 1: the export path used comes back.
    dlg->OnBtnBackUp();
    EXPECT_EQ(2, dlg->GetStep());
    EXPECT_TRUE(dlg->IsBackUpShown());
    dlg->OnBtnBackUp();
    EXPECT_EQ(1, dlg->GetStep());
    EXPECT_EQ(exportPath, dlg->GetPath());

    // A run opened at step 2 never offers BackUp there.
    dlg->InitDialog(2, false);
    EXPECT_FALSE(dlg->IsBackUpShown());
    dlg->SetPathText(QString::fromStdString(folder + "/result.xml").toStdU16String());
    dlg->OnBtnNext();
    dlg->OnBtnBackUp();
    EXPECT_EQ(2, dlg->GetStep());
    EXPECT_FALSE(dlg->IsBackUpShown());
}

TEST_F(ResetDialogsTest, XmlDialogFinishChecksPasswordAndPhone)
{
    auto dlg = CreatePwdResetXmlDlg(owner, &parent);
    dlg->ResetPwdSpecification(); // the usual rules, as the page gives them when the device has none
    const std::string folder = QDir::currentPath().toStdString();
    QFile answer(QString::fromStdString(folder + "/result.xml"));
    ASSERT_TRUE(answer.open(QIODevice::WriteOnly));
    answer.close();
    auto toStep3 = [&](bool needPhone) {
        dlg->InitDialog(2, false);
        dlg->SetNeedPhone(needPhone);
        dlg->SetPathText(QString::fromStdString(folder + "/result.xml").toStdU16String());
        dlg->OnBtnNext();
        ASSERT_EQ(3, dlg->GetStep());
    };
    struct Case {
        bool needPhone;
        const char* fresh;
        const char* confirm;
        const char* phone;
        int reserved;
        const char* message;
    };
    const Case cases[] = {
        {false, "Ab#1234", "Ab#1234", "", 0, "Attention: New Password length can't be less than 8 bytes."},
        {false, "lettersonly", "lettersonly", "", 0, "Attention: Password input error."},
        {false, "Abcd#1234", "Abcd#1235", "", 0, "Attention: New passwords do not match."},
        {true, "Abcd#1234", "Abcd#1234", "1390000000", 0, "Attention: The phone number format is not correct"},
        {true, "Abcd#1234", "Abcd#1234", "", 1, "Attention: The phone number format is not correct"},
        {true, "Abcd#1234", "Abcd#1234", "", 0, nullptr},
        {true, "Abcd#1234", "Abcd#1234", "13900001234", 1, nullptr},
    };
    for (const Case& c : cases) {
        toStep3(c.needPhone);
        Type(dlg->GetEdit(1151), c.fresh);
        Type(dlg->GetEdit(1152), c.confirm);
        if (c.needPhone) {
            // Digit by digit, as typed.
            std::string typed;
            for (const char* p = c.phone; *p; ++p) {
                char16_t shown[40] = {0};
                dlg->GetEdit(1272)->GetWindowTextW(shown, 40);
                Type(dlg->GetEdit(1272), QString::fromStdU16String(shown).toStdString() + *p);
            }
        }
        dlg->GetReservedBox()->SetCheck(c.reserved);
        g_messages.clear();
        resettest::WhenModal([&]() { dlg->OnBtnNext(); });
        const int result = dlg->GetDialog()->DoModalDlg();
        EXPECT_EQ(c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}, g_messages)
            << c.fresh << " " << c.phone;
        EXPECT_EQ(c.message ? 2 : 1, result);
    }
    EXPECT_STREQ("139******34", dlg->ShownPhone());
    std::string password, phone, created;
    int reserved = -1;
    ResetCodeMap codes;
    dlg->GetResetInfo(password, phone, reserved, codes, created);
    EXPECT_EQ("Abcd#1234", password);
    EXPECT_EQ("13900001234", phone);
    EXPECT_EQ(1u, codes.count("SN1"));
    EXPECT_EQ("2026-12-14T10:00:00", created);
}

TEST_F(ResetDialogsTest, XmlDialogDigitsOnlyRulesNameTheDeviceMinimum)
{
    auto dlg = CreatePwdResetXmlDlg(owner, &parent);
    EXPECT_EQ(0, dlg->MinLength()) << "no length rule before the device's rules arrive";
    dlg->SetPwdSpecification(Rules(6, 6, "Number"));
    EXPECT_EQ(u"Please input 6 bytes from numbers.", dlg->GetHintText());
    Type(dlg->GetEdit(1151), "12ab56");
    EXPECT_TRUE(dlg->IsErrorShown(1151));
    dlg->ResetPwdSpecification();
    EXPECT_EQ(8, dlg->MinLength());
    EXPECT_EQ(u"Please input 8~32 bytes from letters or numbers or symbols.", dlg->GetHintText());
}

namespace {
struct FilterOwner : IPwdResetFilterOwner
{
    bool resetting = false;
    bool refresh = true;
    int refreshed = 0;
    bool IsResetting() override { return resetting; }
    bool RefreshFilter() override
    {
        ++refreshed;
        return refresh;
    }
};
} // namespace

TEST_F(ResetDialogsTest, FilterPanelKeepsAllInStepAndRefusesDuringAReset)
{
    auto filterOwner = std::make_shared<FilterOwner>();
    auto panel = CreatePswResetDevFilterEventImp(filterOwner, &parent);
    EXPECT_EQ(63u, panel->GetDevTypeMask());
    // The search button is made hidden; the search box is not.
    EXPECT_TRUE(dynamic_cast<QWidget*>(panel->GetSearchButton())->isHidden());
    EXPECT_FALSE(dynamic_cast<QWidget*>(panel->GetSearchBox())->isHidden());
    const int ids[] = {1018, 1012, 1015, 1013, 1141, 1284, 1017};
    auto click = [&](int id) {
        CSFRadioBox* item = panel->GetItem(id);
        item->SetCheck(item->GetCheck() ? 0 : 1);
        panel->RADIO_OnClicked(item->GetCheck(), id, POINT{0, 0});
    };
    click(1012);
    EXPECT_EQ(0, panel->GetItem(1018)->GetCheck());
    click(1012);
    EXPECT_EQ(1, panel->GetItem(1018)->GetCheck());
    for (int id : {1015, 1013, 1284, 1017})
        click(id);
    EXPECT_EQ(9u, panel->GetDevTypeMask());

    filterOwner->resetting = true;
    g_messages.clear();
    click(1012);
    EXPECT_EQ(9u, panel->GetDevTypeMask());
    EXPECT_EQ(std::vector<std::string>{"Attention: Password reset in progress, please wait..."}, g_messages);
    Type(panel->GetSearchBox(), "NVR");
    panel->OnSearch();
    EXPECT_EQ("", panel->GetSearchText());

    filterOwner->resetting = false;
    filterOwner->refresh = false;
    click(1013);
    EXPECT_EQ(9u, panel->GetDevTypeMask());
    filterOwner->refresh = true;
    click(1018);
    EXPECT_EQ(1, panel->GetItem(1018)->GetCheck());
    for (int id : ids)
        EXPECT_EQ(1, panel->GetItem(id)->GetCheck()) << id;
}

TEST_F(ResetDialogsTest, SystemPageRequestFileDialogTakesAnyPathAndNeedsNoPhone)
{
    auto dlg = CreateFindPasswordXmlDlg(owner, &parent);
    dlg->ShowExportStep(true, false);
    dlg->SetPathText(u"/tmp/" + std::u16string(295, u'p'));
    EXPECT_TRUE(dlg->IsNextEnabled());
    EXPECT_EQ(255u, dlg->GetPath().size());
    dlg->OnBtnNext();
    EXPECT_EQ(std::vector<std::string>{"describe"}, owner->calls);
    dlg->ShowImportStep();
    dlg->ShowWaiting(false);

    // Begun at the import step: BackUp shown but disabled until step 3.
    dlg->StartAtImportStep();
    EXPECT_TRUE(dlg->IsBackUpShown());
    EXPECT_FALSE(dlg->IsBackUpEnabled());
    owner->calls.clear();
    owner->matchOk = false;
    dlg->SetPathText(u"/no/check/result.xml");
    dlg->OnBtnNext();
    EXPECT_EQ((std::vector<std::string>{"import", "match"}), owner->calls);
    EXPECT_EQ(2, dlg->GetStep());
    owner->matchOk = true;
    dlg->OnBtnNext();
    ASSERT_EQ(3, dlg->GetStep());
    dlg->OnBtnBackUp();
    EXPECT_TRUE(dlg->IsBackUpShown());
    EXPECT_TRUE(dlg->IsBackUpEnabled());
    dlg->OnBtnNext();
    ASSERT_EQ(3, dlg->GetStep());

    struct Case { const char* fresh; const char* message; };
    for (const Case& c : {Case{"Ab#1234", "Attention: New Password length can't be less than 8 bytes."},
                          Case{"Ab#12345", nullptr}}) {
        Type(dlg->GetEdit(1151), c.fresh);
        Type(dlg->GetEdit(1152), c.fresh);
        g_messages.clear();
        resettest::WhenModal([&]() { dlg->OnBtnNext(); });
        EXPECT_EQ(c.message ? 2 : 1, dlg->GetDialog()->DoModalDlg());
        EXPECT_EQ(c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}, g_messages);
    }
    char password[33];
    std::string created;
    ResetCodeMap codes;
    dlg->GetResetInfo(password, created, codes);
    EXPECT_STREQ("Ab#12345", password);
    EXPECT_EQ(1u, codes.count("SN1"));
    dlg->OnBtnBackUp();
    dlg->OnBtnBackUp();
    EXPECT_EQ(1, dlg->GetStep());
}

namespace {
QWidget* ShownChild(QWidget* window, const QString& text)
{
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(w); label && label->text() == text)
            return w;
        if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->text() == text)
            return w;
    }
    return nullptr;
}
} // namespace

// The reset page's request-file dialog and the system page's twin each stand
// at their own places: the twin is 340 high with its own step titles,
// buttons and step-3 rows, and has no phone row and no path length label.
TEST_F(ResetDialogsTest, RequestFileDialogsStandAtTheirOwnPlaces)
{
    struct Layout
    {
        bool twin;
        int height;
        int titles[3];
        QRect picture, next, back, confirm;
        QPoint hint, note;
    } layouts[] = {
        {false,
         370,
         {30, 258, 493},
         QRect(30, 50, 630, 40),
         QRect(600, 325, 78, 34),
         QRect(30, 325, 78, 34),
         QRect(230, 201, 190, 28),
         QPoint(230, 234),
         QPoint(120, 335)},
        {true,
         340,
         {40, 250, 460},
         QRect(20, 50, 630, 40),
         QRect(600, 305, 72, 25),
         QRect(30, 305, 72, 25),
         QRect(230, 211, 190, 28),
         QPoint(230, 249),
         QPoint(120, 299)},
    };
    for (const Layout& l : layouts) {
        std::shared_ptr<CPwdResetXmlDlg> dlg;
        if (l.twin)
            dlg = CreateFindPasswordXmlDlg(owner, &parent);
        else
            dlg = CreatePwdResetXmlDlg(owner, &parent);
        auto* window = dynamic_cast<QWidget*>(dlg->GetDialog());
        ASSERT_NE(nullptr, window);
        EXPECT_EQ(QSize(700, l.height), window->size()) << l.twin;
        const char* titles[3] = {"Export XML", "Import XML", "Modify Password"};
        for (int i = 0; i < 3; ++i) {
            QWidget* title = ShownChild(window, QString::fromUtf8(titles[i]));
            ASSERT_NE(nullptr, title) << titles[i];
            EXPECT_EQ(QRect(l.titles[i], 50, 150, 40), title->geometry()) << l.twin << " " << titles[i];
        }
        QWidget* next = ShownChild(window, QStringLiteral("Next"));
        QWidget* back = ShownChild(window, QStringLiteral("BackUp"));
        ASSERT_TRUE(next && back);
        EXPECT_EQ(l.next, next->geometry()) << l.twin;
        EXPECT_EQ(l.back, back->geometry()) << l.twin;
        EXPECT_EQ(l.confirm, dynamic_cast<QWidget*>(dlg->GetEdit(1152))->geometry()) << l.twin;
        QWidget* hint =
            ShownChild(window, QStringLiteral("Please input 8~32 bytes from letters or numbers or symbols."));
        QWidget* note = ShownChild(
            window, QStringLiteral("*After you have set new password, please set password again in Search Setup."));
        ASSERT_TRUE(hint && note);
        EXPECT_EQ(l.hint, hint->pos()) << l.twin;
        EXPECT_EQ(l.note, note->pos()) << l.twin;
        EXPECT_EQ(l.twin, dlg->GetEdit(1272) == nullptr);
        EXPECT_EQ(l.twin, ShownChild(window, QStringLiteral("Path length error")) == nullptr);
        // Browse shows its longer caption whole and starts at its place.
        QWidget* browse = ShownChild(window, QStringLiteral("BrowsePath"));
        ASSERT_NE(nullptr, browse);
        EXPECT_EQ(QPoint(515, 168), browse->pos());
        // Its rectangle's 80 x 25, or the narrowest one that shows the caption
        // (drawn 2 pixels in from each side).
        EXPECT_EQ(QSize(std::max(80, browse->fontMetrics().horizontalAdvance(QStringLiteral("BrowsePath")) + 4), 25),
                  browse->size());
    }
}

// The system page's QR twin: its hint 10 pixels under the confirm field and a
// plain OK button at its own place.
TEST_F(ResetDialogsTest, SystemPageQrDialogPlacesItsHintAndOk)
{
    struct Layout
    {
        bool twin;
        QRect hint, ok;
    } layouts[] = {{false, QRect(567, 368, 260, 50), QRect(730, 520, 78, 34)},
                   {true, QRect(567, 373, 260, 60), QRect(730, 520, 82, 25)}};
    for (const Layout& l : layouts) {
        std::shared_ptr<CPwdResetQRDlg> dlg;
        if (l.twin)
            dlg = CreateFindPasswordDlg(owner, &parent);
        else
            dlg = CreatePwdResetQRDlg(owner, &parent);
        auto* window = dynamic_cast<QWidget*>(dlg->GetSFDialog());
        ASSERT_NE(nullptr, window);
        QWidget* hint =
            ShownChild(window, QStringLiteral("Please input 8~32 bytes from letters or numbers or symbols."));
        QWidget* ok = ShownChild(window, QStringLiteral("OK"));
        ASSERT_TRUE(hint && ok);
        EXPECT_EQ(l.hint, hint->geometry()) << l.twin;
        EXPECT_EQ(l.ok, ok->geometry()) << l.twin;
    }
}

// The twin's guide pictures where the pointer shows them and the filter
// panel's search button take their rectangles' sizes: right and bottom one
// past the control.
TEST_F(ResetDialogsTest, GuidePicturesAndTheSearchButtonTakeTheirRectanglesSizes)
{
    auto dlg = CreateFindPasswordDlg(owner, &parent);
    auto panel = CreatePswResetDevFilterEventImp(std::make_shared<FilterOwner>(), &parent);
    const struct
    {
        const char* name;
        POINT pointer;
        QWidget* control;
        QRect place;
    } rows[] = {
        {"WeiXin picture", POINT{200, 130}, dynamic_cast<QWidget*>(dlg->GetGuidePicture(0)), QRect(270, 5, 120, 120)},
        {"APP picture", POINT{150, 200}, dynamic_cast<QWidget*>(dlg->GetGuidePicture(1)), QRect(240, 70, 120, 120)},
        {"filter search button", POINT{-1, -1}, dynamic_cast<QWidget*>(panel->GetSearchButton()),
         QRect(731, 260, 20, 20)},
    };
    for (const auto& row : rows) {
        ASSERT_NE(row.control, nullptr) << row.name;
        if (row.pointer.x >= 0)
            dlg->STATIC_OnMouseMove(0, 0, row.pointer);
        EXPECT_EQ(row.control->geometry(), row.place) << row.name;
    }
}

TEST_F(ResetDialogsTest, SystemPageQrDialogHasItsOwnTextsAndFixedRules)
{
    auto dlg = CreateFindPasswordDlg(owner, &parent);
    dlg->PrepareQRMode(false, false, true, false);
    EXPECT_EQ(u"Please save the QR code image first and then send to support.reset@quillon.invalid as the attachment.",
              dlg->GetInstructionText());
    EXPECT_EQ(nullptr, dlg->GetEdit(1272));
    dlg->SetPwdSpecification(Rules(6, 6, "Number"));
    Type(dlg->GetEdit(609), "123456");
    Type(dlg->GetEdit(1151), "Ab#1234");
    Type(dlg->GetEdit(1152), "Ab#1234");
    g_messages.clear();
    dlg->OnBtnOK();
    EXPECT_EQ(std::vector<std::string>{"Attention: New Password length can't be less than 8 bytes."}, g_messages);

    struct Case { int ok; unsigned long error; bool description; const char* message; };
    const Case cases[] = {
        {0, 0x80000002, false, "Error: SecurityCode error or invalid."},
        {0, 0x80000401, false, "Error: Password reset has been disabled."},
        {0, 0x80000451, true, "Error: Get password description failed."},
        {0, 0x80000002, true, "Error: Get password description time out."},
    };
    for (const Case& c : cases) {
        g_messages.clear();
        if (c.description)
            dlg->ShowPwdDescription(Description("", ""), "", c.ok, c.error);
        else
            dlg->ShowResetError(c.ok, c.error);
        EXPECT_EQ(std::vector<std::string>{c.message}, g_messages);
    }
    // No reserved contact: on to the request file without a question.
    g_messages.clear();
    resettest::WhenModal([&]() { dlg->ShowPwdDescription(Description("", ""), "RST:SN1", 1, 0); });
    EXPECT_EQ(2, dlg->GetSFDialog()->DoModalDlg());
    EXPECT_TRUE(dlg->IsSwitchToXml());
    EXPECT_TRUE(g_messages.empty());

    // The guided phone layout and its pictures under the pointer.
    dlg->PrepareQRMode(true, true, false, false);
    dlg->ShowPwdDescription(Description("138****0000", ""), "RST:SN1", 1, 0);
    EXPECT_EQ(u"After scan success,security code will be send to 138****0000.", dlg->GetInstructionText());
    EXPECT_TRUE(dlg->IsQrShown());
    dlg->STATIC_OnMouseMove(0, 0, POINT{200, 130});
    EXPECT_TRUE(dlg->IsGuidePictureShown(0));
    dlg->STATIC_OnMouseMove(0, 0, POINT{150, 200});
    EXPECT_FALSE(dlg->IsGuidePictureShown(0));
    EXPECT_TRUE(dlg->IsGuidePictureShown(1));
    dlg->STATIC_OnMouseMove(0, 0, POINT{10, 10});
    EXPECT_FALSE(dlg->IsGuidePictureShown(1));
}
