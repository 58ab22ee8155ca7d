// The change of one device's password and the options of generated passwords.
#include "fakes/RecordingMessageBox.h"
#include "pwdconfig/ui/CreatPwdInfoDlg.h"
#include "pwdconfig/ui/ModifyPasswordDlg.h"
#include "helper/ui/PwdDialogParts.h"
#include <gtest/gtest.h>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <QWidget>

namespace {
void Type(CSFEditCtrl* edit, const std::string& text)
{
    if (auto* line = dynamic_cast<QLineEdit*>(edit))
        line->setText(QString::fromStdString(text));
}

std::string Text(CSFEditCtrl* edit)
{
    char16_t buffer[64] = {0};
    edit->GetWindowTextW(buffer, 64);
    return QString::fromStdU16String(buffer).toStdString();
}

// The result of a modal run in which step runs first; a dialog left open is cancelled.
int RunModal(CSFDialog* dialog, std::function<void()> step)
{
    QTimer::singleShot(0, [step]() {
        auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        step();
        if (open && open->isVisible())
            open->reject();
    });
    return dialog->DoModalDlg();
}

class PasswordDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_messages.clear();
        g_messageAnswer = 1;
    }
    QWidget parent;
};
} // namespace

// The rules both password dialogs apply to a new password, in their order:
// the first that fails names the message.
TEST(PasswordRules, TheFirstBrokenRuleNamesTheMessage)
{
    struct Case { const char16_t* old; const char16_t* fresh; const char16_t* confirm; const char16_t* message; };
    const Case cases[] = {
        {u"Old#1234", u"Ab#1234", u"Ab#1234", u"New Password length can't be less than 8 bytes."},
        {u"Old#1234", u"Ab#1234", u"x", u"New Password length can't be less than 8 bytes."}, // length first
        {u"Old#1234", u"lettersonly", u"lettersonly", u"Password input error."},
        {u"Old#1234", u"12345678", u"12345678", u"Password input error."},
        {u"Old#1234", u"Abcd 1234", u"Abcd 1234", u"Password input error."},
        {u"Old#1234", u"lettersonly", u"other", u"Password input error."}, // characters before the match
        {u"Old#1234", u"Ab#12345", u"Ab#12346", u"New passwords do not match."},
        {u"Ab#12345", u"Ab#12345", u"Ab#12345", u"The new password is not allowed to be the same as the old password."},
        {u"Ab#12345", u"Ab#12345", u"Ab#12346", u"New passwords do not match."}, // the match before the old one
        {u"", u"Ab#12345", u"Ab#12345", nullptr},
        {u"Old#1234", u"abcd1234", u"abcd1234", nullptr},
    };
    for (const Case& c : cases) {
        const char16_t* message = CheckNewPassword(c.old, c.fresh, c.confirm);
        EXPECT_EQ(std::u16string(c.message ? c.message : u""), std::u16string(message ? message : u""))
            << QString::fromStdU16String(c.fresh).toStdString();
    }
}

TEST_F(PasswordDialogsTest, SingleDeviceChangeChecksInOrderAndKeepsTheAcceptedPasswords)
{
    auto dlg = CreateModifyPasswordDlg(&parent);
    EXPECT_TRUE(dlg->IsCountShown());
    // The rules' message for a broken one, and an accepted password closes the dialog.
    struct Case { const char* old; const char* fresh; const char* confirm; const char* message; };
    const Case cases[] = {
        {"Old#1234", "Ab#12345", "Ab#12346", "Attention: New passwords do not match."},
        // An old password the device's code page cannot hold never goes out with '?'.
        {"Old\xF0\x9F\x98\x80#12", "Ab#12345", "Ab#12345", "Attention: Password input error."},
        {"", "Ab#12345", "Ab#12345", nullptr},
        {"旧Old#12", "Ab#12345", "Ab#12345", nullptr},
    };
    for (const Case& c : cases) {
        dlg->SetSingleMode();
        Type(dlg->GetEdit(1150), c.old);
        Type(dlg->GetEdit(1151), c.fresh);
        Type(dlg->GetEdit(1152), c.confirm);
        g_messages.clear();
        const int result = RunModal(dlg->GetDialog(), [&]() { dlg->OnDlgKeyDown(0, 13); });
        EXPECT_EQ(c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}, g_messages);
        EXPECT_EQ(c.message ? 2 : 1, result) << c.fresh;
    }
    EXPECT_EQ(u"Modify Password", dlg->GetTitle());
    EXPECT_FALSE(dlg->IsCountShown());
    char fresh[33], old[64];
    dlg->GetPasswords(fresh, old);
    EXPECT_STREQ("Ab#12345", fresh);
    EXPECT_STREQ("\xBE\xC9Old#12", old); // in the local code page, as the device keeps it
    // A new run shows no earlier input.
    dlg->SetSingleMode();
    EXPECT_EQ("", Text(dlg->GetEdit(1151)));

    Type(dlg->GetEdit(1151), "Ab;12345");
    EXPECT_TRUE(dlg->IsErrorShown(1151));
    Type(dlg->GetEdit(1151), std::string(40, 'a'));
    EXPECT_EQ(std::string(32, 'a'), Text(dlg->GetEdit(1151)));
    EXPECT_FALSE(dlg->IsErrorShown(1151));
    Type(dlg->GetEdit(1151), "");
    EXPECT_EQ(0, dlg->StrengthLit());
    EXPECT_EQ(2, RunModal(dlg->GetDialog(), [&]() { dlg->OnDlgKeyDown(0, 27); }));
}

TEST_F(PasswordDialogsTest, GeneratedPasswordOptionsNeedALengthAndAMixOfClasses)
{
    int started = 0;
    int cancelled = 0;
    CreatPwdOptions chosen;
    size_t rowCount = 0;
    auto dlg = CreateCreatPwdInfoDlg(
        &parent,
        [&](const PasswordRows& rows, const CreatPwdOptions& options) {
            ++started;
            chosen = options;
            rowCount = rows.size();
        },
        [&]() { ++cancelled; });
    dlg->SetDeviceRows(PasswordRows(3));
    struct Typed { const char* text; const char* shown; };
    for (const Typed& t : {Typed{"40", "32"}, Typed{"4", "4"}, Typed{"ab", "8"}}) {
        Type(dlg->GetLengthEdit(), t.text);
        EXPECT_EQ(t.shown, Text(dlg->GetLengthEdit())) << t.text;
    }
    struct Case { const char* length; int capital, lower, special, digits; const char* message; };
    const Case cases[] = {
        {"", 1, 0, 0, 1, "Attention: Please input Password Length."},
        {"4", 1, 0, 0, 1, "Error: Password Length of at least 8."},
        {"8", 1, 1, 0, 0, "Error: Password input error."},
        {"8", 0, 0, 0, 1, "Error: Password input error."},
        {"8", 1, 0, 0, 1, nullptr},
    };
    for (const Case& c : cases) {
        Type(dlg->GetLengthEdit(), c.length);
        const int states[4] = {c.capital, c.lower, c.special, c.digits};
        for (int i = 0; i < 4; ++i) {
            dlg->GetBox(1309 + i)->SetCheck(states[i]);
            dlg->RADIO_OnClicked(states[i], 1309 + i, POINT{0, 0});
        }
        g_messages.clear();
        const int result = RunModal(dlg->GetDialog(), [&]() { dlg->OnBtnOK(); });
        EXPECT_EQ(c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}, g_messages)
            << c.length;
        EXPECT_EQ(c.message ? 2 : 1, result);
    }
    EXPECT_EQ(1, started);
    EXPECT_EQ(3u, rowCount);
    EXPECT_EQ(8u, chosen.length);
    EXPECT_EQ(1, chosen.capital);
    EXPECT_EQ(1, chosen.digits);
    EXPECT_EQ(0, chosen.lower);
    // Cancel and Escape free the batch for another operation.
    EXPECT_EQ(2, RunModal(dlg->GetDialog(), [&]() { dlg->OnDlgKeyDown(0, 27); }));
    EXPECT_EQ(1, cancelled);

    const CreatPwdOptions none;
    EXPECT_FALSE(IsCreatPwdChoiceValid(none));
    CreatPwdOptions specialAndDigits;
    specialAndDigits.special = specialAndDigits.digits = 1;
    EXPECT_TRUE(IsCreatPwdChoiceValid(specialAndDigits));
}
