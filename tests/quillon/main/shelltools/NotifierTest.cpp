// The notification pop-up: time-stamped rows and their tooltips, Clear,
// showing on demand, Escape, the on-top toggles and its place beside the
// main window.
#include "support/ShellTestSupport.h"

#include "main/MainFrameEventImp.h"
#include "main/MessageNotifier.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

QWidget* Window(const std::shared_ptr<CMessageNotifier>& notifier)
{
    return dynamic_cast<QWidget*>(notifier->GetDialog());
}

std::u16string Row(CSFListCtrl* list, int row)
{
    char16_t buffer[256] = {};
    list->GetItemText(row, 0, buffer, 255);
    return buffer;
}

std::u16string Tip(CSFListCtrl* list, int row)
{
    char16_t buffer[256] = {};
    list->GetToolTipText(row, 0, buffer, 255);
    return buffer;
}

class NotifierTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApp();
        m_notifier = CMessageNotifier::GetInstance();
        m_notifier->Create(nullptr);
        ASSERT_NE(nullptr, m_notifier->GetDialog());
        m_notifier->OnClearClicked();
        m_notifier->GetDialog()->ShowWindow(0);
    }
    std::shared_ptr<CMessageNotifier> m_notifier;
};

TEST_F(NotifierTest, EntriesAreStampedAndClearStartsAtRowZero)
{
    m_notifier->AddMessage(u"first", 0);
    m_notifier->AddMessage(u"second", 0);
    CSFListCtrl* list = m_notifier->GetList();
    EXPECT_EQ(2, list->GetItemCount());
    const QString row = QString::fromStdU16String(Row(list, 1));
    EXPECT_TRUE(QRegularExpression("^\\d{4}/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d  second$").match(row).hasMatch())
        << row.toStdString();
    EXPECT_EQ(Row(list, 1), Tip(list, 1));

    m_notifier->OnClearClicked();
    EXPECT_EQ(0, list->GetItemCount());
    m_notifier->AddMessage(u"third", 0);
    EXPECT_EQ(1, list->GetItemCount());
    EXPECT_TRUE(QString::fromStdU16String(Row(list, 0)).endsWith("  third"));
}

TEST_F(NotifierTest, ShowBringsTheWindowUpAndEscapeHidesIt)
{
    m_notifier->AddMessage(u"quiet", 0);
    EXPECT_FALSE(Window(m_notifier)->isVisible());
    m_notifier->AddMessage(u"loud", 1);
    EXPECT_TRUE(Window(m_notifier)->isVisible());
    m_notifier->OnDlgKeyDown(0, 27);
    EXPECT_FALSE(Window(m_notifier)->isVisible());
    m_notifier->AddMessage(u"again", 1);
    EXPECT_TRUE(Window(m_notifier)->isVisible());
    m_notifier->Close();
    EXPECT_FALSE(Window(m_notifier)->isVisible());
}

TEST_F(NotifierTest, TogglesSwitchStayOnTop)
{
    m_notifier->AddMessage(u"shown", 1);
    auto visible = [](CSFButton* b) { return !dynamic_cast<QWidget*>(b)->isHidden(); };
    EXPECT_FALSE(Window(m_notifier)->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    m_notifier->BTN_OnClicked(NOTIFIER_ID_AUTO_HIDE);
    EXPECT_TRUE(m_notifier->IsOnTop());
    EXPECT_TRUE(Window(m_notifier)->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(Window(m_notifier)->isVisible());
    EXPECT_FALSE(visible(m_notifier->GetAutoHideToggle()));
    EXPECT_TRUE(visible(m_notifier->GetTopToggle()));
    m_notifier->BTN_OnClicked(NOTIFIER_ID_TOP);
    EXPECT_FALSE(Window(m_notifier)->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(visible(m_notifier->GetAutoHideToggle()));
    m_notifier->Close();
}

TEST_F(NotifierTest, TheMainWindowCreatesItHiddenAndClosesIt)
{
    EnsureMainLoop();
    EnsureWorkerLoop();
    auto frame = CreateMainFrame();
    CSFDialog* dialog = m_notifier->GetDialog();
    EXPECT_FALSE(Window(m_notifier)->isVisible());
    m_notifier->AddMessage(u"shown", 1);
    EXPECT_TRUE(Window(m_notifier)->isVisible());
    frame->BeginExit();
    PumpWithWorkerUntil([&]() { return frame->IsClosed(); }, 30000);
    EXPECT_FALSE(Window(m_notifier)->isVisible());
    EXPECT_EQ(dialog, m_notifier->GetDialog());
    frame.reset();
    QApplication::processEvents();
}

} // namespace
