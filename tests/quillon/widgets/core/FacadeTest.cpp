// The facade's own bodies: fixed defaults, sinks held but never owned.
#include <gtest/gtest.h>

#include "widgets/SFWidgetFacade.h"

namespace {

struct DialogSink : ISFDialogEvent {
    int OnInitDialog(int) override { return 1; }
};

TEST(Facade, DefaultsOfTheFacadeBodies)
{
    CSFButton button;
    EXPECT_EQ(1, button.CreateEx(u"x", 0, RECT{0, 0, 1, 1}, nullptr, 1));
    EXPECT_EQ(1, button.GetCheck());
    EXPECT_TRUE(button.IsEnabled());
    EXPECT_EQ(0, button.GetWindowTextW(nullptr, 0));

    CSFComboBox combo(nullptr);
    EXPECT_EQ(-1, combo.GetCurSel());
    CSFListCtrl list(nullptr);
    EXPECT_EQ(1, list.IsSelected(0));
    EXPECT_EQ(-1, list.GetRowByText(0, u"a"));
    CSFTreeCtrl tree(nullptr);
    EXPECT_EQ(1, tree.DeleteCheckedItems());
    CSFEditCtrl edit(nullptr);
    EXPECT_EQ(1, edit.CreateEx(0, RECT{}, nullptr, 0, nullptr, false, 0));
    CSFVideoWindow video(nullptr);
    EXPECT_EQ(-1, video.GetCurrentSubWinIndex());
    EXPECT_EQ(-1, video.GetSubWinID(0));
    EXPECT_EQ(-1, video.GetSubWinIndexFromID(0));
    CSFHorizontalScene scene;
    EXPECT_EQ(1, scene.Create(u"", 0, RECT{}, nullptr, 0));
    EXPECT_EQ(1, scene.SetSkin(nullptr));
    CSFDialog dialog;
    EXPECT_EQ(-1, dialog.DoModalDlg());
    EXPECT_EQ(nullptr, dialog.GetThisMessageIDs());
}

TEST(Facade, UIWindowComesFromTheSink)
{
    DialogSink sink;
    CSFDialog withSink(&sink);
    CSFDialog withoutSink(nullptr);
    int widget = 0;
    sink.SetUIWnd(&widget);
    EXPECT_EQ(&widget, withSink.GetUIWnd());
    EXPECT_EQ(nullptr, withoutSink.GetUIWnd());

    CSFView view(nullptr);
    EXPECT_EQ(nullptr, view.GetUIWnd());
}

TEST(Facade, PictureFacadeKeepsItsOwnFlags)
{
    CSFPictureCtrl picture(nullptr);
    EXPECT_FALSE(picture.isHaveImg());
    picture.SetDrawEnable(5);
    picture.SetWheelEnable(0);
    EXPECT_TRUE(picture.getImgPath().isEmpty());
    CSFPictureCtrl copy(picture);
    EXPECT_FALSE(copy.isHaveImg());
}

TEST(Facade, KindsWithoutImplementationHaveNullFactories)
{
    EXPECT_EQ(nullptr, CreateSFTabCtrl(nullptr));
    EXPECT_EQ(nullptr, CreateSFControlBar(nullptr));
    EXPECT_EQ(nullptr, CreateSFMonthCalCtrl(nullptr));
    EXPECT_EQ(nullptr, CreateSFWndTabBar(nullptr));
}

TEST(Facade, SystemTimeHasTheWindowsLayout)
{
    _SF_SYSTEMTIME t{2024, 5, 0, 17, 8, 30, 15, 0};
    EXPECT_EQ(16u, sizeof(t));
    EXPECT_EQ(17, t.wDay);
}

}  // namespace
