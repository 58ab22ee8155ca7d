// The page scaffold: a page's view, its controls built at once or at the
// first show, the main window's moves and shows, and the view's end.
#include "support/ShellTestSupport.h"

#include "main/MainFramePageBase.h"
#include "main/MainFramePageMaker.h"

#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class TestPage : public CMainFramePageBase
{
public:
    TestPage(QWidget* parent, bool deferContents, int parts = 1) : parts(parts)
    {
        CreatePageView(parent, {u"Test", {10, 20, 109, 69}, 77}, deferContents);
    }
    ~TestPage() override { DeletePageView(); }
    int OnCreate() override
    {
        BuildContentsUnlessDeferred();
        return 1;
    }
    void OnSize(unsigned int, int width, int height) override { sizes.push_back({width, height}); }

    const int parts;
    int builds = 0;
    std::vector<int> partsBuilt; // in the order built; the last part is -1
    std::vector<std::pair<int, int>> sizes;
    std::vector<bool> shown;
    std::vector<RECT> moved;

private:
    void BuildContents() override
    {
        if (!BeginContents())
            return;
        ++builds;
        partsBuilt.push_back(-1);
        LayOutBuiltLate();
    }
    int ContentsParts() const override { return parts; }
    void BuildContentsPart(int part) override
    {
        EXPECT_FALSE(IsContentsBuilt());
        partsBuilt.push_back(part);
    }
    void OnPageShown(bool show) override { shown.push_back(show); }
    void OnPageMoved(const RECT& rect) override { moved.push_back(rect); }
};

// A page made by MakePage: held by a shared pointer while its view is made.
class SharedPage : public CMainFramePageBase, public std::enable_shared_from_this<SharedPage>
{
public:
    explicit SharedPage(int tag) : tag(tag) {}
    ~SharedPage() override { DeletePageView(); }
    static std::shared_ptr<SharedPage> Create(QWidget* parent, bool deferContents, int tag)
    {
        return MakePage<SharedPage>(parent, {u"Shared", {5, 6, 54, 31}, 78}, deferContents, tag);
    }
    int OnCreate() override
    {
        heldWhenCreated = !weak_from_this().expired();
        BuildContentsUnlessDeferred();
        return 1;
    }

    const int tag;
    bool heldWhenCreated = false;

private:
    void BuildContents() override { BeginContents(); }
};

QWidget* View(TestPage& page) { return static_cast<QWidget*>(page.GetUIWnd()); }

class MainFramePageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestApp();
        parent = std::make_unique<QWidget>();
    }
    std::unique_ptr<QWidget> parent;
};

} // namespace

TEST_F(MainFramePageTest, PageMadeBehindBuildsOnceWhenFirstShownAtItsPresentSize)
{
    TestPage page(parent.get(), true);
    ASSERT_TRUE(View(page));
    EXPECT_EQ(parent.get(), View(page)->parentWidget());
    EXPECT_FALSE(View(page)->isVisibleTo(parent.get()));
    EXPECT_EQ(QRect(10, 20, 100, 50), View(page)->geometry());
    EXPECT_FALSE(page.IsContentsBuilt());
    EXPECT_EQ(0, page.builds);

    RECT area{0, 0, 299, 199};
    page.MovePage(&area);
    page.sizes.clear();
    page.ShowPage(1);
    EXPECT_TRUE(page.IsContentsBuilt());
    EXPECT_EQ(1, page.builds);
    EXPECT_TRUE(View(page)->isVisibleTo(parent.get()));
    // The size events came before the controls: they are laid out at the page's
    // size.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{300, 200}}), page.sizes);

    page.ShowPage(0);
    EXPECT_FALSE(View(page)->isVisibleTo(parent.get()));
    page.ShowPage(1);
    EXPECT_EQ(1, page.builds);
    EXPECT_EQ((std::vector<bool>{true, false, true}), page.shown);
}

TEST_F(MainFramePageTest, MakePageHoldsThePageBeforeItsViewIsMade)
{
    for (const bool defer : {true, false}) {
        SCOPED_TRACE(defer);
        std::shared_ptr<SharedPage> page = SharedPage::Create(parent.get(), defer, 41);
        EXPECT_EQ(41, page->tag);
        EXPECT_TRUE(page->heldWhenCreated);
        QWidget* view = static_cast<QWidget*>(page->GetUIWnd());
        ASSERT_TRUE(view);
        EXPECT_EQ(parent.get(), view->parentWidget());
        EXPECT_EQ(QRect(5, 6, 50, 26), view->geometry());
        EXPECT_EQ(!defer, page->IsContentsBuilt());
    }
}

TEST_F(MainFramePageTest, PageMadeInFrontBuildsWithItsView)
{
    TestPage page(parent.get(), false);
    EXPECT_TRUE(page.IsContentsBuilt());
    EXPECT_EQ(1, page.builds);
    // Its size events lay it out from then on.
    EXPECT_TRUE(page.sizes.empty());
    page.ShowPage(1);
    EXPECT_EQ(1, page.builds);
}

TEST_F(MainFramePageTest, MoveFillsThePageRectangle)
{
    TestPage page(parent.get(), true);
    RECT area{5, 6, 404, 305};
    page.MovePage(&area);
    EXPECT_EQ(QRect(5, 6, 400, 300), View(page)->geometry());
    ASSERT_EQ(1u, page.moved.size());
    EXPECT_EQ(404, page.moved[0].right);
    page.MovePage(nullptr);
    EXPECT_EQ(1u, page.moved.size());
}

TEST_F(MainFramePageTest, ViewGoesWithThePageAndAPageOutlivesItsView)
{
    QPointer<QWidget> view;
    {
        TestPage page(parent.get(), true);
        view = View(page);
    }
    EXPECT_TRUE(view.isNull());

    // The main window's widget may go first: the page then has no view to build
    // in or delete.
    auto owner = std::make_unique<QWidget>();
    TestPage page(owner.get(), true);
    owner.reset();
    EXPECT_EQ(nullptr, page.GetUIWnd());
    page.ShowPage(1);
    EXPECT_FALSE(page.IsContentsBuilt());
}

TEST_F(MainFramePageTest, AnswerIsNoOnceThePageHasGone)
{
    auto page = std::make_shared<int>(3);
    auto isThree = PageAnswers(page, [](int& value) { return value == 3; });
    EXPECT_TRUE(isThree());
    *page = 4;
    EXPECT_FALSE(isThree());
    *page = 3;
    page.reset();
    EXPECT_FALSE(isThree());
}

TEST_F(MainFramePageTest, PageBuiltInPartsBuildsOneAheadAtATimeAndTheRestWhenShown)
{
    // Ahead, a part at a time, the last one BuildContents itself.
    TestPage ahead(parent.get(), true, 3);
    EXPECT_TRUE(ahead.BuildAhead());
    EXPECT_EQ(std::vector<int>{0}, ahead.partsBuilt);
    EXPECT_FALSE(ahead.IsContentsBuilt());
    EXPECT_TRUE(ahead.BuildAhead());
    EXPECT_TRUE(ahead.BuildAhead());
    EXPECT_EQ((std::vector<int>{0, 1, -1}), ahead.partsBuilt);
    EXPECT_TRUE(ahead.IsContentsBuilt());
    EXPECT_FALSE(ahead.BuildAhead());
    ahead.ShowPage(1);
    EXPECT_EQ(1, ahead.builds);

    // Shown after one part ahead: the others in order, each once.
    TestPage shown(parent.get(), true, 3);
    EXPECT_TRUE(shown.BuildAhead());
    shown.ShowPage(1);
    EXPECT_EQ((std::vector<int>{0, 1, -1}), shown.partsBuilt);
    EXPECT_TRUE(shown.IsContentsBuilt());

    // Built with its view: every part at once.
    TestPage front(parent.get(), false, 3);
    EXPECT_EQ((std::vector<int>{0, 1, -1}), front.partsBuilt);
    EXPECT_FALSE(front.BuildAhead());

    // A page of one part builds whole ahead.
    TestPage whole(parent.get(), true);
    EXPECT_TRUE(whole.BuildAhead());
    EXPECT_EQ(std::vector<int>{-1}, whole.partsBuilt);
}
