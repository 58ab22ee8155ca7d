// The notice dialog on its own: button layout by kind and the "Never notify"
// check cleared before every run.
#include "support/ShellTestSupport.h"

#include "main/NoticeDlgEventImp.h"

#include <gtest/gtest.h>

namespace {


// Casts sideways from the control's interface to the widget behind it. The result is null if the
// object is no QWidget, so a wrong control shows up at the first use of the pointer.
template <class T> QWidget* Widget(T* facade)
{
    return dynamic_cast<QWidget*>(facade);
}

TEST(NoticeDialog, KindTwoShowsOkAloneUntilTheNextAgreeNotice)
{
    TestApp();
    auto notice = CreateNoticeDlg({});
    ASSERT_NE(nullptr, notice->GetDialog());
    QWidget* first = Widget(notice->GetFirstButton());
    QWidget* second = Widget(notice->GetSecondButton());
    EXPECT_EQ(QRect(20, 57, 380, 80), Widget(notice->GetNoticeTextCtrl())->geometry());

    notice->SetNoticeKind(1);
    EXPECT_EQ(QRect(110, 205, 80, 25), first->geometry());
    EXPECT_EQ(QRect(240, 205, 80, 25), second->geometry());
    EXPECT_FALSE(second->isHidden());

    // Compared with kind 1, the first button moves from x = 110 to x = 300 and the second one
    // hides.
    notice->SetNoticeKind(2);
    EXPECT_EQ(QRect(300, 205, 80, 25), first->geometry());
    EXPECT_TRUE(second->isHidden());

    // Kind 7 is stored as given but leaves the buttons as kind 2 set them; kind 0 then brings the
    // second one back.
    notice->SetNoticeKind(7);
    EXPECT_EQ(7, notice->GetNoticeKind());
    EXPECT_TRUE(second->isHidden());

    notice->SetNoticeKind(0);
    EXPECT_FALSE(second->isHidden());
}

TEST(NoticeDialog, NeverNotifyIsClearedAtEveryRun)
{
    TestApp();
    auto notice = CreateNoticeDlg({});
    notice->SetNoticeKind(1);
    notice->GetNeverNotifyCheck()->SetCheck(1);
    ASSERT_EQ(1, notice->IsNeverNotify());
    // Starts at a value the check never reports, so a handler that did not run fails the last
    // expectation.
    int seen = -1;
    OnNextModal([&](QWidget* w) {
        seen = notice->IsNeverNotify();
        PressKey(w, Qt::Key_Escape);
    });
    EXPECT_EQ(2, notice->GetDialog()->DoModalDlg());
    EXPECT_EQ(0, seen);
}

} // namespace
