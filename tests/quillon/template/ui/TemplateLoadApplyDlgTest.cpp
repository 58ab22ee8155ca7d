// The export wait dialog on Qt's offscreen platform: its three faces, what its
// buttons ask of the export page, and when it closes itself.
#include "support/ResourceTestSupport.h"
#include "template/ui/TemplateLoadApplyDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

namespace {

struct FakeExportPage : ITemplateExportPage {
    std::vector<std::string> calls;
    int exporting = 0;
    void Task_StartgetConfig() override
    {
        calls.push_back("start");
        exporting = 1;
    }
    void CancelExport() override { calls.push_back("cancel"); }
    int IsExporting() override { return exporting; }
    void SearchDevice(const std::string& text) override { calls.push_back("search " + text); }
};

std::string Text(CSFStatic* s)
{
    char16_t buffer[512] = {};
    s->GetStaticText(buffer, 511);
    return QString::fromStdU16String(buffer).toStdString();
}

QWidget* Q(CSFDialog* d) { return dynamic_cast<QWidget*>(d); }
template <class T>
bool Enabled(T* w)
{
    return dynamic_cast<QWidget*>(w)->isEnabled();
}
template <class T>
bool Hidden(T* w)
{
    return dynamic_cast<QWidget*>(w)->isHidden();
}

class TemplateLoadApplyDlgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(800, 600);
        dlg = CTemplateLoadApplyDlg::CreateInstance(page, &window);
        ASSERT_TRUE(dlg->GetDialog());
        dlg->SetStepCount(3);
        dlg->SetDeviceName("192.168.1.108");
        dlg->PrepareQuestion();
        dlg->GetDialog()->ShowWindow(1);
    }
    ResourceFolderScope resources{QStringLiteral(QUILLON_RESOURCE_DIR)};
    QWidget window;
    std::shared_ptr<FakeExportPage> page = std::make_shared<FakeExportPage>();
    std::shared_ptr<CTemplateLoadApplyDlg> dlg;
};

TEST_F(TemplateLoadApplyDlgTest, QuestionWaitingAndCancellingFaces)
{
    // The name is widened from code page 936 ("\xB4\xF3\xC3\xC5" is the gate's name there).
    dlg->SetDeviceName("\xB4\xF3\xC3\xC5");
    EXPECT_EQ("Export template from \xE5\xA4\xA7\xE9\x97\xA8, continue?", Text(dlg->Text()));
    dlg->SetDeviceName("192.168.1.108");
    EXPECT_EQ("Export template from 192.168.1.108, continue?", Text(dlg->Text()));
    EXPECT_TRUE(Hidden(dlg->Progress()));
    EXPECT_TRUE(Hidden(dlg->WaitAnimation()));
    EXPECT_EQ(3, dlg->GetStepCount());

    dlg->OnBtnOK();
    EXPECT_EQ(std::vector<std::string>{"start"}, page->calls);
    EXPECT_EQ("Export template from 192.168.1.108, please wait......", Text(dlg->Text()));
    EXPECT_FALSE(Hidden(dlg->Progress()));
    EXPECT_FALSE(Enabled(dlg->OKButton()));
    EXPECT_TRUE(Enabled(dlg->CancelButton()));
    dlg->SetProgress(2);
    QApplication::processEvents();
    Q(dlg->GetDialog())->grab().save(QStringLiteral(SHOT_DIR "/template_export_wait.png"));
    // The buttons stand below the text.
    EXPECT_GT(dynamic_cast<QWidget*>(dlg->OKButton())->geometry().top(), dlg->Text()->GetGeometry().bottom);

    // Cancel while exporting: the cancelling face stays until the page closes it.
    dlg->OnBtnCancel();
    EXPECT_EQ("Device is canceled export template from192.168.1.108, please wait......", Text(dlg->Text()));
    EXPECT_FALSE(Hidden(dlg->WaitAnimation()));
    EXPECT_TRUE(Hidden(dlg->Progress()));
    EXPECT_FALSE(Enabled(dlg->CancelButton()));
    EXPECT_FALSE(Q(dlg->GetDialog())->isHidden());
    EXPECT_EQ((std::vector<std::string>{"start", "cancel"}), page->calls);

    // The next export starts from the question again.
    page->exporting = 0;
    dlg->PrepareQuestion();
    EXPECT_TRUE(Enabled(dlg->OKButton()));
    EXPECT_TRUE(Enabled(dlg->CancelButton()));
    EXPECT_TRUE(Hidden(dlg->WaitAnimation()));
    EXPECT_TRUE(Hidden(dlg->Progress()));
}

TEST_F(TemplateLoadApplyDlgTest, CancelAtTheQuestionClosesAtOnce)
{
    dlg->OnBtnCancel();
    EXPECT_EQ(std::vector<std::string>{"cancel"}, page->calls);
    EXPECT_TRUE(Q(dlg->GetDialog())->isHidden());
}

}  // namespace
