// The navigation bar's search area: count badge sizes, count area, busy
// indicator and refresh, against a stand-in of the device search.
#include "support/ShellTestSupport.h"

#include "main/MainFrameEventImp.h"
#include "main/ToolBarEventImp.h"
#include "main/ToolNavigationBarEventImp.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QMovie>

#include <gtest/gtest.h>

namespace {

struct FakeSearch : IDeviceSearchControl {
    int GetFoundCount() override { return found; }
    int GetCloudUpgradeCount() override { return cloud; }
    bool IsSearching() override { return searching; }
    void StartSearch() override { ++started; }
    int found = 0;
    int cloud = 0;
    bool searching = false;
    int started = 0;
};

class NavigationBarTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureMainLoop();
        frame = CreateMainFrame();
        search = std::make_shared<FakeSearch>();
        frame->SetDeviceSearchControl(search);
        bar = frame->GetToolNavigationBar();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        bar.reset();
        frame.reset();
    }
    std::u16string Badge()
    {
        char16_t text[64] = {0};
        bar->GetCountBadge()->GetStaticText(text, 64);
        return text;
    }
    int BadgeWidth() { return bar->GetBadgeRect().right - bar->GetBadgeRect().left; }
    std::shared_ptr<CMainFrameEventImp> frame;
    std::shared_ptr<FakeSearch> search;
    std::shared_ptr<CToolNavigationBarEventImp> bar;
};

TEST_F(NavigationBarTest, BadgeTextFitsItsRectangleForEveryDigitCount)
{
    struct Case {
        int n;
        const char16_t* text;
        int size;
        int width;
    } cases[] = {
        {7, u"7", 30, 32},       {42, u"42", 21, 32},        {14, u"14", 21, 32},   {512, u"512", 17, 40},
        {3, u"3", 30, 40},       {99, u"99", 21, 32},        {1024, u"1024", 15, 46}, {88888, u"88888", 12, 50},
        {-5, u"-5", 30, 50},
    };
    QLabel* label = dynamic_cast<QLabel*>(bar->GetCountBadge());
    ASSERT_NE(nullptr, label);
    for (const Case& c : cases) {
        frame->GetToolBar()->SetCountBadge(c.n);
        EXPECT_EQ(c.text, Badge()) << c.n;
        EXPECT_EQ(c.size, bar->GetBadgeTextSize()) << c.n;
        EXPECT_EQ(c.width, BadgeWidth()) << c.n;
        QFont f = label->font();
        f.setBold(true);
        f.setPixelSize(c.size);
        EXPECT_LE(QFontMetrics(f).horizontalAdvance(QString::fromUtf16(c.text)), c.width) << c.n;
    }
}

// A site of 100,000 devices and more: the whole count shows, in a size no
// larger than five digits take, the badge's right edge where five digits end
// and its left after the "Scan" caption.
TEST_F(NavigationBarTest, CountsOfSixDigitsAndMoreShowWhole)
{
    QLabel* label = dynamic_cast<QLabel*>(bar->GetCountBadge());
    ASSERT_NE(nullptr, label);
    frame->GetToolBar()->SetCountBadge(88888);
    const RECT five = bar->GetBadgeRect();
    const int captionRight = five.left - 43;
    for (int n : {100000, 123456, 9999999, 2147483647}) {
        frame->GetToolBar()->SetCountBadge(n);
        const std::u16string text = QString::number(n).toStdU16String();
        EXPECT_EQ(text, Badge()) << n;
        const int size = bar->GetBadgeTextSize();
        EXPECT_LE(size, 12) << n;
        EXPECT_GE(size, 9) << n;
        const RECT rc = bar->GetBadgeRect();
        EXPECT_EQ(five.right, rc.right) << n;
        EXPECT_GE(rc.left, captionRight) << n;
        EXPECT_EQ(rc.right - rc.left, label->width()) << n;
        QFont f = label->font();
        f.setBold(true);
        f.setPixelSize(size);
        EXPECT_LT(QFontMetrics(f).horizontalAdvance(QString::fromStdU16String(text)), label->width()) << n;
    }
    // Back to a small count: its own size and place.
    frame->GetToolBar()->SetCountBadge(42);
    EXPECT_EQ(32, BadgeWidth());
}

TEST_F(NavigationBarTest, PageButtonsShowTheirCount)
{
    search->found = 12;
    search->cloud = 3;
    dynamic_cast<QAbstractButton*>(bar->GetPageButton(1003))->click();
    EXPECT_EQ(u"12", Badge());
    bar->BTN_OnClicked(1171);
    EXPECT_EQ(u"3", Badge());
    EXPECT_EQ(10, frame->GetCurrentPage());
    // An id without a page only shows the count area.
    bar->BTN_OnClicked(4242);
    EXPECT_EQ(10, frame->GetCurrentPage());
    EXPECT_TRUE(static_cast<QWidget*>(static_cast<void*>(dynamic_cast<QWidget*>(bar->GetPageButton(1171))))
                    ->isHidden());
}

TEST_F(NavigationBarTest, BusyIndicatorTakesTheRefreshPlace)
{
    QWidget* refresh = dynamic_cast<QWidget*>(bar->GetRefreshButton());
    frame->GetToolBar()->ShowBusyIndicator(1);
    EXPECT_TRUE(bar->IsBusyShown());
    EXPECT_TRUE(refresh->isHidden());
    // It spins where the refresh button stood, at the bar's every width.
    auto* busy = dynamic_cast<QWidget*>(bar->GetBusyIndicator());
    ASSERT_TRUE(busy);
    for (int width : {1100, 1437}) {
        bar->OnSize(0, width, 99);
        EXPECT_EQ(refresh->geometry(), busy->geometry()) << width;
        EXPECT_EQ(QRect(width - 26 - 185 + 18, 27, 24, 24), busy->geometry()) << width;
    }
    frame->GetToolBar()->ShowBusyIndicator(0);
    EXPECT_FALSE(bar->IsBusyShown());
    EXPECT_FALSE(refresh->isHidden());

    // A search that runs when the count area shows brings the indicator back.
    search->searching = true;
    frame->GetToolBar()->ShowCountArea(1);
    EXPECT_TRUE(bar->IsBusyShown());

    // With the refresh button disabled the indicator stays as it is.
    frame->GetToolBar()->ShowCountArea(0);
    frame->GetToolBar()->ShowBusyIndicator(0);
    EXPECT_TRUE(bar->IsBusyShown());
}

TEST_F(NavigationBarTest, RefreshStartsASearch)
{
    const int before = search->started; // the main window's first search ran before the stand-in
    dynamic_cast<QAbstractButton*>(bar->GetRefreshButton())->click();
    EXPECT_EQ(before + 1, search->started);
}

TEST_F(NavigationBarTest, ForwardingAfterTheMainWindowIsGoneDoesNothing)
{
    auto toolBar = frame->GetToolBar();
    bar.reset();
    frame.reset();
    toolBar->SetCountBadge(5);
    toolBar->ShowBusyIndicator(1);
    toolBar->OnCloseClicked();
    SUCCEED();
}

TEST(BusyIndicator, AnimationShipsWithItsFrames)
{
    TestApp();
    QMovie movie(QStringLiteral(QUILLON_RUNTIME "/Resource/update.gif"));
    EXPECT_TRUE(movie.isValid());
    EXPECT_GT(movie.frameCount(), 1);
}

} // namespace
