/*
 * Drives the image panel through its facade and checks the result on the Qt widget behind it. The
 * fixture builds a 700 x 120 panel with 100 x 80 items before each test, and a page object
 * collects the paths the panel asks to play. The tests add items, then scroll, delete, hover or
 * double-click. Mouse positions are worked out from the first thumbnail's rectangle, so they stay
 * right wherever the strip is centred or scrolled.
 */
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "widgets/SFImagePanel.h"
#include "widgets/SFQTImagePanel.h"

namespace {

class PanelPage : public ISFImagePanelEvent
{
public:
    void IMGPNL_OnPlayImage(const char16_t* path) override { played.emplace_back(path); }
    std::vector<std::u16string> played;
};

class ImagePanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        parent = std::make_unique<QWidget>();
        parent->resize(800, 200);
        facade = CreateSFImagePanel(&page);
        // The cast gives null if the facade is not backed by this widget class.
        panel = dynamic_cast<CSFQTImagePanel*>(facade);
        RECT rc{0, 0, 700, 120};
        facade->Create(u"", rc, parent.get(), 3);
        UIImagePanelStyle skin;
        skin.backColor = u"FFFFFF";
        skin.itemWidth = 100;
        skin.itemHeight = 80;
        skin.marginWidth = 3;
        skin.marginHeight = 3;
        skin.itemGap = 3;
        facade->SetSkin(&skin);
    }
    // The digit is formed from '0' + i, so names are clean for at most ten items. Numbering starts
    // at 0 on every call, and a second call offers the same items again.
    void AddItems(int n)
    {
        for (int i = 0; i < n; ++i) {
            const std::u16string path = u"/tmp/none" + std::u16string(1, char16_t(u'0' + i)) + u".png";
            const std::u16string name = u"clip" + std::u16string(1, char16_t(u'0' + i));
            facade->AddItem(path.c_str(), name.c_str(), u"Video", u"10:00", u"10:05");
        }
    }
    void MoveTo(const QPoint& pos)
    {
        QMouseEvent move(QEvent::MouseMove, pos, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(panel, &move);
    }
    // Thumbnails repeat every 103 pixels, 100 for the item and 3 for the gap set in the skin.
    QPoint Centre(int index)
    {
        return panel->FirstThumbRect().translated(index * 103, 0).center();
    }

    // Declared before the parent and so destroyed after it, which keeps the page valid while the
    // panel is deleted.
    PanelPage page;
    std::unique_ptr<QWidget> parent;
    CSFImagePanel* facade = nullptr;
    CSFQTImagePanel* panel = nullptr;
};

TEST_F(ImagePanelTest, LayoutCentresANarrowStripAndScrollsAWideOne)
{
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(facade->SetSkin(nullptr), 0);
    AddItems(3);
    // Three items take 3 x 100 + 2 x 3 = 306. Centred in a strip area of 500 that leaves (500 -
    // 306) / 2 = 97.
    EXPECT_EQ(panel->FirstThumbRect().x(), 97);
    EXPECT_EQ(panel->ScrollBar()->maximum(), 0);
    AddItems(6);
    // The first three of the six are already there and are refused, so the count is 6 and not 9.
    EXPECT_EQ(facade->GetCount(), 6);
    // Six items with gaps and margins take 615 + 6 = 621, which is 121 more than 500. Scrolled
    // fully, the first one starts at 3 - 121 = -118.
    EXPECT_EQ(panel->ScrollBar()->maximum(), 121);
    panel->ScrollBar()->setValue(121);
    EXPECT_EQ(panel->FirstThumbRect().x(), -118);
}

TEST_F(ImagePanelTest, DuplicatesAndRemoval)
{
    EXPECT_EQ(facade->AddItem(u"/tmp/a.png", u"same", u"t", u"s", u"e"), 1);
    EXPECT_EQ(facade->AddItem(u"/tmp/a.png", u"same", u"t", u"s", u"e"), 0);
    EXPECT_EQ(facade->AddItem(u"/tmp/b.png", u"same", u"t", u"s", u"e"), 1);
    facade->DelByItemName(u"same");
    // Two items shared the name but had different paths, and deleting by name took away just one
    // of them.
    ASSERT_EQ(facade->GetCount(), 1);
    facade->ClearItems();
    EXPECT_EQ(facade->GetCount(), 0);
    EXPECT_EQ(facade->GetHotImagePath(), nullptr);
}

TEST_F(ImagePanelTest, HoverShowsInfoAndDoubleClickPlays)
{
    AddItems(3);
    parent->show();
    MoveTo(Centre(1));
    // The panel is painted before the texts are read, so they reflect the latest mouse position.
    panel->grab();
    EXPECT_EQ(panel->InfoTexts(), (QStringList{"Video", "clip1", "10:00", "10:05"}));
    MoveTo(QPoint(5, 5));
    panel->grab();
    EXPECT_EQ(panel->InfoTexts(), (QStringList{"", "", "", ""}));

    QTest::mouseDClick(panel, Qt::LeftButton, Qt::NoModifier, Centre(2));
    ASSERT_FALSE(page.played.empty());
    EXPECT_EQ(page.played.back(), u"/tmp/none2.png");
    EXPECT_EQ(panel->ActiveIndex(), 2);
    ASSERT_NE(facade->GetHotImagePath(), nullptr);
    EXPECT_EQ(std::u16string(facade->GetHotImagePath()), u"/tmp/none2.png");
}

} // namespace
