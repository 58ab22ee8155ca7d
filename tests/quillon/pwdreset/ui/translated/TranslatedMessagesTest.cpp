// The request-file dialogs' too-short-password message as the user reads it,
// with a translation table whose texts differ from their keys.
#include "fakes/RecordingMessageBox.h"
#include "pwdreset/ui/PwdResetXmlDlg.h"
#include "../ResetTestSupport.h"
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QWidget>

namespace {
struct Owner : IPwdResetDialogOwner
{
    void CheckSecurityCode(const std::string&, const std::string&) override {}
    void StartGetPwdDescriptionXML() override {}
    bool ImportResetResult(ResetCodeMap& codes, std::string& created) override
    {
        codes["SN1"] = {"a", "b", "c"};
        created = "2026-12-14T10:00:00";
        return true;
    }
    bool MatchSerialNumbers(const ResetCodeMap&) override { return true; }
    void RestoreResetDevices() override {}
};

// The message a seven-character password gets at the dialog's last step.
std::vector<std::string> ShortPasswordMessages(CPwdResetXmlDlg& dlg)
{
    const QString answer = QDir::current().filePath("result.xml");
    QFile file(answer);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    dlg.InitDialog(2, false);
    dlg.SetPathText(answer.toStdU16String());
    dlg.OnBtnNext();
    EXPECT_EQ(3, dlg.GetStep());
    resettest::Type(dlg.GetEdit(1151), "Ab#1234");
    resettest::Type(dlg.GetEdit(1152), "Ab#1234");
    g_messages.clear();
    resettest::WhenModal([&]() { dlg.OnBtnNext(); });
    dlg.GetDialog()->DoModalDlg();
    return g_messages;
}
} // namespace

TEST(TranslatedResetMessages, SystemPageNamesOneTextThePageItsPieces)
{
    QWidget parent;
    auto owner = std::make_shared<Owner>();
    auto system = CreateFindPasswordXmlDlg(owner, &parent);
    EXPECT_EQ(std::vector<std::string>{"Attention: Huit octets au moins."}, ShortPasswordMessages(*system));
    auto page = CreatePwdResetXmlDlg(owner, &parent);
    page->ResetPwdSpecification(); // the usual rules, as the page gives them when the device has none
    EXPECT_EQ(std::vector<std::string>{"Attention: Au moins 8 octets, mot de passe."}, ShortPasswordMessages(*page));
}
