// The other tools page inside the real main window: created as page 9,
// placed in the page rectangle and shown by the page switch.
#include "support/ShellTestSupport.h"

#include "main/MainFrameEventImp.h"
#include "othertool/ui/OtherToolEventImp.h"

#include <gtest/gtest.h>

namespace {

TEST(OtherToolMainFrame, IsPageNineOfTheMainWindow)
{
    EnsureMainLoop();
    auto frame = CreateMainFrame();
    auto page = std::dynamic_pointer_cast<COtherToolEventImp>(frame->GetPage(PAGE_OTHER_TOOL));
    ASSERT_TRUE(page);
    QWidget* view = dynamic_cast<QWidget*>(page->GetSFView());
    EXPECT_EQ(frame->GetMainWnd(), view->parentWidget());
    EXPECT_TRUE(view->isHidden());
    const RECT rc = frame->GetPageRect();
    EXPECT_EQ(QPoint(rc.left, rc.top), view->pos());
    frame->SwitchPage(PAGE_OTHER_TOOL);
    EXPECT_FALSE(view->isHidden());
    frame->SwitchPage(PAGE_DEVICE_LIST);
    EXPECT_TRUE(view->isHidden());
    frame.reset();
    QApplication::processEvents();
}

} // namespace
