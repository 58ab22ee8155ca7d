// Full screen of the live preview alone, over a page that records what it is asked.
#include "devconfig/ui/DevConfigFullScreen.h"

#include "widgets/SFButton.h"
#include "widgets/SFView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace {

// Runs CDevConfigFullScreen over a fake page, so no real configuration page is needed. The view
// logs its moves as text, and the page counts layouts and refreshes. The tests drive MovePage,
// Toggle and Leave, then compare the log and counters with what is expected.
std::string Text(int x, int y, int width, int height)
{
    return std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(width) + "x" + std::to_string(height);
}

// The page's view as the moves it is given.
struct RecordingView : CSFView
{
    RecordingView() : CSFView(nullptr) {}
    std::vector<std::string> moves;
    void MoveWindow(RECT* rect) override
    {
        // A RECT holds edges, so the size is a difference: {3, 150, 1203, 850} is logged as "3,150
        // 1200x700", the same form as the other overload.
        moves.push_back(Text(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top));
    }
    void MoveWindow(int x, int y, int width, int height) override { moves.push_back(Text(x, y, width, height)); }
};

struct RecordingPage : IDevConfigFullScreenPage
{
    RecordingView view;
    QWidget video;
    CSFButton button;
    bool hasVideo = true;
    int layouts = 0;
    int refreshes = 0;
    // The cast is well defined because the tests create their pages as non-const objects.
    CSFView* PageView() const override { return const_cast<RecordingView*>(&view); }
    QWidget* PreviewVideo() override { return hasVideo ? &video : nullptr; }
    CSFButton* FullScreenButton() override { return &button; }
    void LayoutPage() override { ++layouts; }
    void RefreshPage() override { ++refreshes; }
};

class DevConfigFullScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Qt allows one application object per process, and it must exist before a test body
        // constructs the page's widgets.
        if (!QApplication::instance())
            app = std::make_unique<QApplication>(argc, argv);
    }
    // QApplication keeps references to argc and argv, so they are declared before app and
    // destroyed after it.
    int argc = 1;
    char name[24] = "devconfig_fullscreen";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> app;
};

TEST_F(DevConfigFullScreenTest, LeavingReturnsToThePageRectangleTheMainWindowGaveLast)
{
    RecordingPage page;
    CDevConfigFullScreen full(page);
    full.MovePage(RECT{1, 156, 1098, 738});
    full.Toggle();
    ASSERT_TRUE(full.IsOn());
    // The main window moves the page while the preview fills the screen.
    full.MovePage(RECT{3, 150, 1203, 850});
    // Drops the moves logged so far, leaving only what Leave() causes.
    page.view.moves.clear();
    full.Leave();
    EXPECT_FALSE(full.IsOn());
    ASSERT_EQ(1u, page.view.moves.size());
    EXPECT_EQ("3,150 1200x700", page.view.moves[0]);
    // Never reset, so this counts layouts over the whole test.
    EXPECT_EQ(1, page.layouts);
    EXPECT_EQ(2, page.refreshes); // entering and leaving
}

TEST_F(DevConfigFullScreenTest, WithoutAVideoThePageStaysAsItIs)
{
    RecordingPage page;
    page.hasVideo = false;
    CDevConfigFullScreen full(page);
    // Shared by both hooks, so a call to either one fails the test.
    bool hooked = false;
    CDevConfigFullScreen::MainWindowHooks hooks;
    hooks.move = [&](int, int, int, int, bool) { hooked = true; };
    hooks.showBars = [&](bool) { hooked = true; };
    full.SetMainWindowHooks(hooks);
    full.Toggle();
    EXPECT_FALSE(full.IsOn());
    EXPECT_FALSE(hooked);
    EXPECT_TRUE(page.view.moves.empty());
    EXPECT_EQ(0, page.refreshes);
}

} // namespace
