// The activation result dialog fed as the run feeds it: counts, icons and
// marks, the details of a row, and what Finish does before and after the
// results and around the language step.
#include "devinit/ui/DevInitDialogs.h"
#include "helper/DevTypeHelper.h"
#include "helper/LangText.h"
#include "support/DebugOutputTestSupport.h"
#include "support/DeviceListPageTestSupport.h"
#include <QProgressBar>

namespace {

class ResultDialogTest : public PageTest
{
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        ASSERT_TRUE(LoadDevTypeConfigFrom(QUILLON_DEVTYPE_FILE));
        dialogs = host->page->GetDevInitDialogs();
        result = dialogs->result;
        result->SetDetailsShower(
            [this](const std::string& ip, const std::u16string& title, const std::u16string& text) {
                details.push_back(ip + " " + Narrow(title) + ": " + Narrow(text));
            });
    }
    void TearDown() override
    {
        result.reset();
        dialogs.reset();
        LoadDevTypeConfigFrom(nullptr);
        PageTest::TearDown();
    }
    // A run of n devices whose rows are listed.
    void Prepare(int n, int group, bool language)
    {
        dialogs->logic->SetDeviceGroup(group);
        dialogs->logic->SetLanguageStep(language);
        result->Reset();
        result->SetTaskTotal(n);
        for (int i = 0; i < n; ++i) {
            SearchDeviceRecord r{};
            r.ipVersion = 4;
            CopyFixedUtf8(r.ip, "192.168.1." + std::to_string(20 + i));
            CopyFixedUtf8(r.mac, "02:51:4c:00:00:2" + std::to_string(i));
            CopyFixedUtf8(r.deviceType, group == 2 ? "ZDH" : "IPC");
            CopyFixedUtf8(r.detailType, "MODEL-" + std::to_string(i));
            result->AddResultRow(r);
        }
    }
    std::shared_ptr<DevInitDialogs> dialogs;
    std::shared_ptr<CInitDevResultEventImp> result;
    std::vector<std::string> details;
};

TEST_F(ResultDialogTest, FinishWaitsForEveryResultAndSecondStepFailuresCountAsActivated)
{
    Prepare(2, 1, false);
    result->OnDevInitResult(0, 1, 0, CORVA_ERR_TIMEOUT);
    for (auto press : {&CInitDevResultEventImp::OnBtnOK, &CInitDevResultEventImp::OnBtnClose}) {
        g_messages.clear();
        ((*result).*press)();
        EXPECT_EQ(std::vector<std::string>{"Attention: Activating, please wait..."}, g_messages);
    }
    EXPECT_EQ(2, result->GetListCtrl()->GetItemCount());
    EXPECT_EQ(50, result->GetProgress());
    result->OnDevInitResult(1, 1, 0, CORVA_ERR_TIMEOUT);
    EXPECT_EQ(2, result->GetSucceeded()); // both accounts were made
    EXPECT_EQ(0u, result->GetListCtrl()->GetItemData(1, 1));

    result->OnButton(1156, 1);
    ASSERT_EQ(1u, details.size());
    const std::string cloud = "Acount has been initialized succeed, but the cloud settings failed";
    EXPECT_EQ("192.168.1.21 Activation: ", details[0].substr(0, 25));
    EXPECT_EQ(cloud, details[0].substr(details[0].size() - cloud.size()));
    EXPECT_GT(details[0].size(), 25 + cloud.size()); // the error's own text comes first

    g_messages.clear();
    result->OnBtnOK();
    EXPECT_TRUE(g_messages.empty());
    EXPECT_EQ(0, result->GetListCtrl()->GetItemCount()); // closed with OK: the rows go
}

TEST_F(ResultDialogTest, DoorPhoneLanguageStepCountsOnlyMadeAccounts)
{
    Prepare(2, 2, true);
    result->OnDevInitExResult(0, 1, 0);
    EXPECT_EQ(u"Language", result->GetButtonText());
    result->OnDevInitExResult(1, 0, 0x80000411u);
    EXPECT_EQ(1, result->GetLangTotal());
    EXPECT_EQ(1, result->GetSucceeded());

    // Cancelling the language dialog keeps the results open.
    bool asked = false;
    WhenModalShown([&](QWidget*) {
        asked = true;
        dialogs->language->OnBtnClose();
    });
    result->OnBtnOK();
    EXPECT_TRUE(asked);
    EXPECT_EQ(2, result->GetListCtrl()->GetItemCount());
    EXPECT_FALSE(result->IsLangRunning());

    // A failed language turns the row's icon to an error with its own sentence.
    result->OnLangResult(0, false, CORVA_ERR_TIMEOUT);
    EXPECT_EQ(2u, result->GetListCtrl()->GetItemData(0, 1));
    result->OnButton(1156, 0);
    ASSERT_EQ(1u, details.size());
    const std::string language = "Acount has been initialized succeed, but the language settings failed";
    EXPECT_EQ(language, details[0].substr(details[0].size() - language.size()));
    result->OnBtnOK(); // the language step is over
    EXPECT_EQ(0, result->GetListCtrl()->GetItemCount());
}

TEST_F(ResultDialogTest, DoorPhoneResultsWriteTheSuccessCount)
{
    Prepare(3, 2, true);
    DebugOutputCapture debug;
    result->OnDevInitExResult(0, 1, 0);
    result->OnDevInitExResult(1, 0, 0x80000411u);
    result->OnDevInitExResult(2, 1, 0);
    EXPECT_EQ((QStringList{"m_nTaskSuccess:1", "m_nTaskSuccess:1", "m_nTaskSuccess:2"}),
              debug.Starting("m_nTaskSuccess:"));
}

TEST_F(ResultDialogTest, LanguageDialogOffersRenamedTranslatedNamesAndSendsTheirIndex)
{
    CLanguageDlg& dialog = *dialogs->language;
    dialog.SetLanguages({"French", "Spanish", "SpanishEU", "Elvish", "English"});
    struct Case
    {
        const char16_t* shown; // the translation key of the row
        int index;
        const char* keyword;
    };
    const Case cases[] = {
        {u"French", 7, "French"}, {u"SpanishEU", 4, "SpanishEU"}, {u"SpanishLatin", 0, "SpanishLatin"},
        {u"Elvish", 0, "Elvish"}, {u"English", 0, "English"},
    };
    CSFComboBox* combo = dialog.GetCombo();
    ASSERT_EQ(5, combo->GetCount());
    EXPECT_EQ(0, combo->GetCurSel());
    for (int row = 0; row < 5; ++row) {
        char16_t text[64] = {};
        combo->GetLBText(row, text, 64);
        EXPECT_EQ(std::u16string(GetLangText(cases[row].shown)), std::u16string(text)) << row;
        combo->SetCurSel(row);
        int index = -1;
        std::string keyword;
        ASSERT_TRUE(dialog.GetSelectedLanguage(index, keyword)) << row;
        EXPECT_EQ(cases[row].index, index) << row;
        EXPECT_EQ(cases[row].keyword, keyword) << row;
    }
}

// Only Finish takes the reboot box's state; a close keeps the last choice.
TEST_F(ResultDialogTest, LanguageDialogCloseKeepsTheRebootChoice)
{
    CLanguageDlg& dialog = *dialogs->language;
    EXPECT_TRUE(dialog.GetReboot());
    struct Step
    {
        int box;
        bool finish;
        bool reboot; // afterwards
    } steps[] = {{0, false, true}, {0, true, false}, {1, false, false}, {1, true, true}, {0, false, true}};
    for (const Step& step : steps) {
        dialog.GetRebootBox()->SetCheck(step.box);
        if (step.finish)
            dialog.OnBtnFinish();
        else
            dialog.OnBtnClose();
        EXPECT_EQ(step.reboot, dialog.GetReboot()) << step.box << " " << step.finish;
    }
}

// The bar draws its track from the rounded end masks, not a plain background.
TEST_F(ResultDialogTest, ProgressBarTakesTheMaskImages)
{
    auto* window = dynamic_cast<QWidget*>(result->GetDialog());
    ASSERT_NE(nullptr, window);
    const QList<QProgressBar*> bars = window->findChildren<QProgressBar*>();
    ASSERT_EQ(1, bars.size());
    const QString sheet = bars[0]->styleSheet();
    EXPECT_TRUE(sheet.contains(QStringLiteral("progress_active.png"))) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QStringLiteral("progress_maskleft.png"))) << sheet.toStdString();
    EXPECT_FALSE(sheet.contains(QStringLiteral("progress_bg.png"))) << sheet.toStdString();
}

TEST_F(ResultDialogTest, DoorPhoneSecondStepFailureNamesAutomaticDetection)
{
    Prepare(1, 2, false);
    result->OnDevInitResult(0, 1, 0, CORVA_ERR_TIMEOUT);
    result->OnButton(1156, 0);
    ASSERT_EQ(1u, details.size());
    const std::string sentence = "Device initialization succeeded, but set automatic detection failed.";
    EXPECT_EQ(sentence, details[0].substr(details[0].size() - sentence.size()));
    result->OnDevInitResult(5, 1, 1, 0); // no such row: dropped
    EXPECT_EQ(1, result->GetDone());
}

} // namespace
