#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "widgets/SFMenu.h"
#include "widgets/SFQTStyleHelper.h"
#include "widgets/SFQTTreeCtrl.h"
#include "widgets/SFTreeCtrl.h"

namespace {

class FakeMenu : public CSFMenu
{
public:
    FakeMenu() : CSFMenu(nullptr) {}
    void Popup(int, int) override { ++shown; }
    int shown = 0;
};

QStringList g_debugLines;
void CollectDebug(QtMsgType, const QMessageLogContext&, const QString& text)
{
    g_debugLines << text;
}

using Log = std::vector<std::string>;

class TreePage : public ISFTreeCtrlEvent
{
public:
    void OnItemDbClick(void* item, POINT&) override { log.push_back("dbl " + Name(item)); }
    int OnItemClick(void* item, unsigned int) override
    {
        log.push_back("click " + Name(item));
        return 1;
    }
    void OnItemCheckStateChanged(void* item, int checked) override
    {
        log.push_back("state " + Name(item) + " " + std::to_string(checked));
    }
    void OnItemCheckBoxClick(void* item, unsigned int userCheckable) override
    {
        log.push_back("box " + Name(item) + " " + std::to_string(userCheckable));
    }
    void OnDlgKeyDown(unsigned int, unsigned int key) override { log.push_back("key " + std::to_string(key)); }
    void OnRightItemCheckBoxClick(void* item, void*) override { log.push_back("menu " + Name(item)); }

    static std::string Name(void* item)
    {
        return item != nullptr ? static_cast<QTreeWidgetItem*>(item)->text(0).toStdString() : "null";
    }
    Log log;
};

class TreeCtrlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        parent = std::make_unique<QWidget>();
        parent->resize(400, 400);
        facade = CreateSFTreeCtrl(&page);
        tree = dynamic_cast<CSFQTTreeCtrl*>(facade);
        RECT rc{0, 0, 300, 300};
        facade->Create(0x10000000, rc, parent.get(), 7, 0, 1);
    }
    void* Add(const char16_t* text, void* parentItem, void* after = SFTREE_LAST)
    {
        return facade->InsertItem(text, parentItem, after);
    }
    QTreeWidgetItem* Item(void* handle) { return static_cast<QTreeWidgetItem*>(handle); }
    // What the platform delivers for a double click: press, release, double
    // click, release.
    void DoubleClick(const QPoint& pos)
    {
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                  QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent event(type, pos, tree->viewport()->mapToGlobal(pos), Qt::LeftButton, held, Qt::NoModifier);
            QApplication::sendEvent(tree->viewport(), &event);
        }
    }
    QPoint CheckZone(void* item) { return tree->visualItemRect(Item(item)).topLeft() + QPoint(8, 5); }
    QPoint BodyZone(void* item) { return tree->visualItemRect(Item(item)).topLeft() + QPoint(40, 5); }

    TreePage page;
    std::unique_ptr<QWidget> parent;
    CSFTreeCtrl* facade = nullptr;
    CSFQTTreeCtrl* tree = nullptr;
};

TEST_F(TreeCtrlTest, FactoryCreateAndInsertionOrder)
{
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->parent(), parent.get());
    EXPECT_EQ(tree->size(), QSize(300, 300));
    Add(u"A", SFTREE_ROOT);
    Add(u"B", SFTREE_ROOT);
    void* c = Add(u"C", SFTREE_ROOT);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QString("C"));
    EXPECT_EQ(tree->topLevelItem(2)->text(0), QString("A"));
    void* c1 = Add(u"c1", c);
    Add(u"c2", c);
    Add(u"c0", c, c);
    Add(u"c1b", c, c1);
    QStringList children;
    for (int i = 0; i < Item(c)->childCount(); ++i)
        children << Item(c)->child(i)->text(0);
    EXPECT_EQ(children, (QStringList{"c0", "c1", "c1b", "c2"}));
    EXPECT_EQ(Add(u"x", nullptr), nullptr);
    EXPECT_EQ(Item(c1)->checkState(0), Qt::Unchecked);
    EXPECT_TRUE(page.log.empty()) << "insertion is quiet";
}

// An item is made a leaf (the layout asks it for no children). One opened
// before it has children shows them as they come; one that gets a child
// later opens like any other; and after a part or the whole of the tree was
// opened, a child that comes under a former leaf shows at once, as it always did.
TEST_F(TreeCtrlTest, ItemsOpenedBeforeOrAfterTheirChildrenComeShowThem)
{
    parent->show();
    auto shown = [this](void* item) {
        QApplication::processEvents();
        return !tree->visualItemRect(Item(item)).isEmpty();
    };
    // Opened while empty, each as soon as made.
    void* group = Add(u"IPC", SFTREE_ROOT);
    facade->ExpandTreeItem(group, 2);
    void* opened = Add(u"NVR", SFTREE_ROOT);
    facade->SetExpang(opened, true);
    void* device = Add(u"192.168.1.20", group);
    void* other = Add(u"192.168.1.30", group);
    void* recorder = Add(u"192.168.1.40", opened);
    EXPECT_TRUE(shown(device));
    EXPECT_TRUE(shown(recorder));
    EXPECT_TRUE(Item(opened)->isExpanded());

    void* channel = Add(u"channel 2", device);
    EXPECT_FALSE(shown(channel)) << "a new parent stays closed";
    void* stream = Add(u"stream 3", channel);
    // As a click opens them.
    Item(device)->setExpanded(true);
    Item(channel)->setExpanded(true);
    EXPECT_TRUE(shown(channel));
    EXPECT_TRUE(shown(stream));
    EXPECT_GT(tree->visualItemRect(Item(other)).top(), tree->visualItemRect(Item(stream)).top());

    // Opened with all below it: a leaf there shows the child it gets later.
    void* recorders = Add(u"DVR", SFTREE_ROOT);
    void* dvr = Add(u"192.168.1.50", recorders);
    facade->SetExpangAndChild(recorders, true);
    void* input = Add(u"input 4", dvr);
    EXPECT_TRUE(shown(input));

    facade->ExpangAll();
    void* late = Add(u"channel 5", other);
    EXPECT_TRUE(shown(late));
    void* later = Add(u"channel 6", recorder);
    EXPECT_TRUE(shown(later));
    EXPECT_TRUE(page.log.empty()) << "insertion is quiet";
}

TEST_F(TreeCtrlTest, NavigationCountsAndLookups)
{
    void* a = Add(u"A", SFTREE_ROOT);
    void* a1 = Add(u"a1", a);
    void* a11 = Add(u"a11", a1);
    Add(u"a111", a11);
    void* a2 = Add(u"a2", a);
    EXPECT_EQ(facade->GetCount(), 4u) << "the fourth level is not counted";
    EXPECT_EQ(facade->ItemHasChildren(a), 2);
    EXPECT_EQ(facade->ItemHasChildren(SFTREE_ROOT), 1);
    EXPECT_EQ(facade->GetChildItem(SFTREE_ROOT), a);
    EXPECT_EQ(facade->GetChildItem(1, a), a2);
    EXPECT_EQ(facade->GetChildItem(5, a), nullptr);
    EXPECT_EQ(facade->GetNextSiblingItem(a1), a2);
    EXPECT_EQ(facade->GetPrevSiblingItem(a1), nullptr);
    EXPECT_EQ(facade->GetParentItem(a1), a);
    EXPECT_EQ(facade->FindChildItem(u"a11", a), a11);
    EXPECT_EQ(facade->FindChildItem(u"a111", a), nullptr) << "two levels only";
    EXPECT_EQ(facade->FindChildItem(u"A", SFTREE_ROOT), a);
    EXPECT_EQ(facade->GetItemData(nullptr), 0xFFFFFFFFul);
    EXPECT_EQ(facade->GetChildItem(0, SFTREE_ROOT), nullptr) << "markers are never items";

    char16_t buf[4];
    facade->SetItemDataEx(a2, "x");
    void* long_ = Add(u"0123456789", a);
    EXPECT_EQ(facade->GetTreeItemText(long_, buf, 4), 10);
    EXPECT_EQ(std::u16string(buf), u"012");
    EXPECT_EQ(facade->GetTreeItemText(nullptr, buf, 4), -1);
    EXPECT_EQ(facade->GetTreeItemTextEx(nullptr), QString(QChar(0xFFFF)));
    QTreeWidgetItem foreign(QStringList{"elsewhere"});
    EXPECT_TRUE(facade->GetTreeItemTextEx(&foreign).isEmpty());
    EXPECT_EQ(facade->GetTreeItemTextEx(SFTREE_ROOT), QString("A"));
}

// Sibling steps follow the tree as it stands, whatever changed since the
// step before: items put in front, taken out, or a walk in another branch.
TEST_F(TreeCtrlTest, SiblingStepsFollowChangesBetweenSteps)
{
    void* a = Add(u"A", SFTREE_ROOT);
    void* b = Add(u"B", SFTREE_ROOT);
    std::vector<void*> x;
    for (const char16_t* text : {u"x0", u"x1", u"x2", u"x3", u"x4"})
        x.push_back(Add(text, a));
    void* y0 = Add(u"y0", b);
    void* y1 = Add(u"y1", b);
    auto walk = [&](void* from, bool forward) {
        std::string names;
        for (void* item = from; item != nullptr;
             item = forward ? facade->GetNextSiblingItem(item) : facade->GetPrevSiblingItem(item))
            names += TreePage::Name(item) + " ";
        return names;
    };
    EXPECT_EQ(walk(x[0], true), "x0 x1 x2 x3 x4 ");
    EXPECT_EQ(walk(x[4], false), "x4 x3 x2 x1 x0 ");
    EXPECT_EQ(walk(facade->GetChildItem(SFTREE_ROOT), true), "B A ");

    EXPECT_EQ(facade->GetNextSiblingItem(x[1]), x[2]);
    void* front = Add(u"n", a, a); // every index after it moves
    EXPECT_EQ(facade->GetNextSiblingItem(x[2]), x[3]);
    EXPECT_EQ(facade->GetPrevSiblingItem(x[0]), front);
    EXPECT_EQ(facade->GetNextSiblingItem(y0), y1) << "a step in another branch";
    EXPECT_EQ(facade->GetNextSiblingItem(x[2]), x[3]);
    EXPECT_EQ(facade->GetNextSiblingItem(x[3]), x[4]);
    ASSERT_EQ(facade->DeleteItem(x[3], nullptr), 1);
    EXPECT_EQ(facade->GetNextSiblingItem(x[2]), x[4]);
    EXPECT_EQ(facade->GetPrevSiblingItem(x[4]), x[2]);
    ASSERT_EQ(facade->DeleteItem(x[1], nullptr), 1);
    EXPECT_EQ(walk(front, true), "n x0 x2 x4 ");
    EXPECT_EQ(facade->GetNextSiblingItem(x[4]), nullptr);
    EXPECT_EQ(facade->GetPrevSiblingItem(front), nullptr);
}

TEST_F(TreeCtrlTest, DataSlotIsShared)
{
    void* a = Add(u"A", SFTREE_ROOT);
    void* b = Add(u"B", SFTREE_ROOT);
    facade->SetItemData(a, 7);
    EXPECT_EQ(facade->GetItemDataEx(a), QString("7"));
    facade->SetItemDataEx(b, "abc");
    EXPECT_EQ(facade->GetItemData(b), 0ul);
    facade->SetItemDataEx(b, "42");
    EXPECT_EQ(facade->GetItemData(b), 42ul);
    EXPECT_EQ(facade->SetItemIcon(42ul, 1), 1);
    EXPECT_EQ(facade->SetItemIcon(43ul, 1), 0);
}

// What the view reads of an item: its check, colour and number as last set,
// one change notice per real change and none for the same value again, and
// no check box once the item is made not checkable.
TEST_F(TreeCtrlTest, ItemValuesReachTheViewOnceAsSet)
{
    void* a = Add(u"A", SFTREE_ROOT);
    void* b = Add(u"B", SFTREE_ROOT);
    QAbstractItemModel* model = tree->model();
    const QModelIndex ia = model->index(1, 0);
    ASSERT_EQ(ia.data().toString(), QString("A"));
    int changes = 0;
    QObject::connect(tree, &QTreeWidget::itemChanged, [&](QTreeWidgetItem* item, int column) {
        EXPECT_EQ(item, Item(a));
        EXPECT_EQ(column, 0);
        ++changes;
    });

    EXPECT_EQ(ia.data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    const QColor normal = ia.data(Qt::ForegroundRole).value<QBrush>().color();
    facade->SetItemHilight(a, 1);
    EXPECT_NE(ia.data(Qt::ForegroundRole).value<QBrush>().color(), normal);
    facade->SetItemHilight(a, 0);
    EXPECT_EQ(ia.data(Qt::ForegroundRole).value<QBrush>().color(), normal);
    EXPECT_EQ(changes, 2);

    facade->SetCheck(a, 1);
    EXPECT_EQ(ia.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(changes, 3);
    facade->SetCheck(a, 1);
    facade->SetItemHilight(a, 0);
    EXPECT_EQ(changes, 3) << "the same value again is no change";

    facade->SetItemData(a, 9);
    EXPECT_EQ(ia.data(Qt::UserRole).toULongLong(), 9u);
    EXPECT_EQ(facade->GetItemData(a), 9ul);
    EXPECT_EQ(changes, 4);
    facade->SetItemDataEx(a, "x7");
    EXPECT_EQ(ia.data(Qt::UserRole).toString(), QString("x7"));
    EXPECT_EQ(changes, 5);

    facade->SetItemUserCheckable(a, 0);
    EXPECT_FALSE(ia.data(Qt::CheckStateRole).isValid());
    EXPECT_EQ(facade->GetCheck(b), 0);
    EXPECT_EQ(model->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked) << "only the one item";
}

// An item's text reads, finds, sorts and reports its changes as a stored
// value does, whatever role or value type wrote it.
TEST_F(TreeCtrlTest, ItemTextsReadFindSortAndChangeAsStored)
{
    void* top = Add(u"top", SFTREE_ROOT);
    void* c = Add(u"c", top);
    void* a = Add(u"a", top);
    void* b = Add(u"b", top);
    QAbstractItemModel* model = tree->model();
    const QModelIndex ic = model->index(0, 0, model->index(0, 0));
    ASSERT_EQ(ic.data(Qt::DisplayRole).toString(), QString("c"));
    EXPECT_EQ(ic.data(Qt::EditRole).toString(), QString("c"));
    EXPECT_EQ(facade->GetTreeItemTextEx(c), QString("c"));
    char16_t buffer[8] = {};
    EXPECT_GT(facade->GetTreeItemText(c, buffer, 8), 0);
    EXPECT_EQ(std::u16string(buffer), u"c");
    EXPECT_EQ(facade->FindChildItem(u"b", top), b);
    EXPECT_EQ(tree->findItems("a", Qt::MatchExactly | Qt::MatchRecursive).value(0), Item(a));

    int changes = 0;
    QObject::connect(tree, &QTreeWidget::itemChanged, [&](QTreeWidgetItem* item, int column) {
        EXPECT_EQ(item, Item(c));
        EXPECT_EQ(column, 0);
        ++changes;
    });
    Item(c)->setText(0, "c2");
    EXPECT_EQ(ic.data().toString(), QString("c2"));
    EXPECT_EQ(changes, 1);
    Item(c)->setText(0, "c2");
    EXPECT_EQ(changes, 1) << "the same text again is no change";
    EXPECT_TRUE(model->setData(ic, QString("d"), Qt::EditRole));
    EXPECT_EQ(Item(c)->text(0), QString("d"));
    EXPECT_EQ(ic.data(Qt::DisplayRole).toString(), QString("d"));
    EXPECT_EQ(changes, 2);
    // A value of another type is kept as given, and a later text replaces it.
    Item(c)->setData(0, Qt::DisplayRole, 42);
    EXPECT_EQ(ic.data().userType(), int(QMetaType::Int));
    EXPECT_EQ(Item(c)->text(0), QString("42"));
    EXPECT_EQ(changes, 3);
    Item(c)->setText(0, "z");
    EXPECT_EQ(ic.data().userType(), int(QMetaType::QString));
    EXPECT_EQ(ic.data().toString(), QString("z"));
    EXPECT_EQ(changes, 4);

    facade->SortChild(top);
    EXPECT_EQ(facade->GetTreeItemTextEx(facade->GetChildItem(0, top)), QString("a"));
    EXPECT_EQ(facade->GetTreeItemTextEx(facade->GetChildItem(1, top)), QString("b"));
    EXPECT_EQ(facade->GetTreeItemTextEx(facade->GetChildItem(2, top)), QString("z"));
    tree->setSortingEnabled(true);
    tree->sortItems(0, Qt::DescendingOrder);
    EXPECT_EQ(Item(top)->child(0), Item(c));
    EXPECT_EQ(Item(top)->child(2), Item(a));
}

// Items of a long tree with many equal texts each read back their own text
// through later changes of the others (more texts than are kept shared at once).
TEST_F(TreeCtrlTest, EqualTextsOfManyItemsReadBackAsEachWasWritten)
{
    void* top = Add(u"top", SFTREE_ROOT);
    std::vector<void*> items;
    auto text = [](int round, int i) { return QString("127.0.%1.%2").arg(i % 5 == 0 ? 0 : round).arg(i % 3 ? i : 0); };
    for (int i = 0; i < 1500; ++i)
        items.push_back(Add(text(0, i).toStdU16String().c_str(), top));
    for (int round = 1; round <= 2; ++round)
        for (size_t i = 0; i < items.size(); ++i)
            Item(items[i])->setText(0, text(round, static_cast<int>(i)));
    Item(items[3])->setText(0, "changed");
    for (size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(facade->GetTreeItemTextEx(items[i]), i == 3 ? QString("changed") : text(2, static_cast<int>(i))) << i;
}

TEST_F(TreeCtrlTest, SetCheckIsQuietAndPropagates)
{
    void* a = Add(u"A", SFTREE_ROOT);
    void* a1 = Add(u"a1", a);
    void* a2 = Add(u"a2", a);
    void* a21 = Add(u"a21", a2);
    page.log.clear();
    facade->SetCheck(a2, 1);
    facade->SetItemData(a1, 7ul);
    EXPECT_TRUE(page.log.empty());
    EXPECT_EQ(facade->GetCheck(a21), 1);
    EXPECT_EQ(facade->GetCheck(a), 0);
    EXPECT_TRUE(Item(a2)->isSelected());
    facade->SetCheck(a1, 1);
    EXPECT_EQ(facade->GetCheck(a), 1) << "all children checked checks the parent";
    facade->SetCheck(a21, 0);
    EXPECT_EQ(facade->GetCheck(a2), 0);
    EXPECT_EQ(facade->GetCheck(a), 0);
    EXPECT_EQ(facade->GetCheck(a1), 1);
    EXPECT_TRUE(page.log.empty());

    facade->SetAllItemCheck(1);
    EXPECT_EQ(page.log, (Log{"state A 1", "state a2 1", "state a21 1"}));
    EXPECT_EQ(facade->IsAllItemCheck(), 1);
    EXPECT_EQ(facade->GetCheckLevel().size(), 4);
}

// A batch selects what SetCheck selected, no more, once it ends; a read or a
// deletion inside the batch sees the selections made so far.
TEST_F(TreeCtrlTest, BatchSelectsTheCheckedItemsWhenItEnds)
{
    void* a = Add(u"A", SFTREE_ROOT);
    void* b = Add(u"B", SFTREE_ROOT);
    std::vector<void*> as, bs;
    for (int i = 0; i < 6; ++i) {
        as.push_back(Add(u"a", a));
        bs.push_back(Add(u"b", b));
    }
    facade->BeginBatch();
    facade->BeginBatch();
    for (int i : {0, 1, 2, 4})
        facade->SetCheck(as[i], i % 2);
    facade->SetCheck(bs[5], 1);
    facade->EndBatch();
    EXPECT_FALSE(Item(as[0])->isSelected()) << "held until the outer batch ends";
    facade->EndBatch();
    std::vector<bool> selected;
    for (void* item : as)
        selected.push_back(Item(item)->isSelected());
    EXPECT_EQ(selected, (std::vector<bool>{true, true, true, false, true, false}));
    EXPECT_TRUE(Item(bs[5])->isSelected());
    EXPECT_FALSE(Item(bs[4])->isSelected());
    EXPECT_FALSE(Item(a)->isSelected());
    EXPECT_EQ(tree->selectedItems().size(), 5);

    tree->clearSelection();
    facade->BeginBatch();
    facade->SetCheck(bs[0], 1);
    EXPECT_EQ(facade->GetItemState(bs[0], 0), 1u);
    facade->SetCheck(bs[1], 1);
    facade->DeleteItem(bs[1], nullptr);
    facade->SetCheck(bs[2], 1);
    facade->DeleteAllItems();
    facade->EndBatch();
    EXPECT_EQ(tree->topLevelItemCount(), 0);
}

// Batch after batch (a long tree filled in parts), the selection is every
// item each batch selected and what the user selected, told once per batch
// for its own items; it stays a few runs, not one more per batch.
TEST_F(TreeCtrlTest, ManyBatchesSelectAsOneAndTellOnlyTheirItems)
{
    void* groups[2] = {Add(u"A", SFTREE_ROOT), Add(u"B", SFTREE_ROOT)};
    std::vector<void*> items[2];
    Add(u"x", groups[1]);
    tree->setCurrentItem(Item(facade->GetChildItem(groups[1])), 0, QItemSelectionModel::Select); // the user's
    std::vector<int> told;
    QObject::connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged,
                     [&](const QItemSelection& selected, const QItemSelection& deselected) {
                         told.push_back(selected.indexes().size());
                         EXPECT_TRUE(deselected.isEmpty()) << "a batch deselected";
                     });
    for (int batch = 0; batch < 40; ++batch) {
        facade->BeginBatch();
        for (int g = 0; g < 2; ++g)
            for (int i = 0; i < 5; ++i) {
                items[g].push_back(Add(u"d", groups[g]));
                if (i != 3) // an item left out splits the run
                    facade->SetCheck(items[g].back(), i % 2);
            }
        facade->EndBatch();
        ASSERT_EQ(told.size(), size_t(batch) + 1);
        EXPECT_EQ(told.back(), 8) << "the batch's own items";
    }
    for (int g = 0; g < 2; ++g)
        for (size_t i = 0; i < items[g].size(); ++i)
            ASSERT_EQ(Item(items[g][i])->isSelected(), i % 5 != 3) << g << " " << i;
    EXPECT_TRUE(Item(facade->GetChildItem(groups[1]))->isSelected()) << "the user's selection stays";
    EXPECT_EQ(tree->selectedItems().size(), 2 * 40 * 4 + 1);
    // Each left-out item ends a run; the run after it goes on into the next batch.
    EXPECT_LE(tree->selectionModel()->selection().size(), 2 * 41) << "one range per run, not more per batch";
}

// A long tree measures its rows again after every change; sizes kept from an
// earlier measure are those a fresh measure gives, also after a row's text,
// check, icon or font and the tree's font change.
TEST_F(TreeCtrlTest, RowSizesAreThoseOfAFreshMeasure)
{
    QStyledItemDelegate fresh;
    void* group = Add(u"Group", SFTREE_ROOT);
    std::vector<void*> items;
    for (const char16_t* text : {u"10.0.0.1", u"a much longer row text than the others", u"", u"10.0.0.1"})
        items.push_back(Add(text, group));
    tree->show();
    auto same = [&](const char* when) {
        SCOPED_TRACE(when);
        QStyleOptionViewItem option;
        option.initFrom(tree);
        option.widget = tree;
        option.font = tree->font();
        option.decorationSize = tree->iconSize();
        for (void* item : items) {
            const QModelIndex index =
                tree->model()->index(Item(group)->indexOfChild(Item(item)), 0, tree->model()->index(0, 0));
            for (int twice = 0; twice < 2; ++twice)
                ASSERT_EQ(tree->itemDelegate()->sizeHint(option, index), fresh.sizeHint(option, index))
                    << Item(item)->text(0).toStdString();
        }
    };
    same("first");
    Item(items[0])->setText(0, QStringLiteral("10.0.0.100 and a longer text"));
    same("a new text");
    facade->SetCheck(items[2], 1);
    Item(items[3])->setData(0, Qt::CheckStateRole, QVariant());
    same("a check set and one taken");
    facade->SetItemIconBack(items[1], u"/ok.png");
    same("an icon");
    QFont big = tree->font();
    big.setPointSize(big.pointSize() + 6);
    Item(items[3])->setFont(0, big);
    same("a row's font");
    tree->setFont(big);
    same("the tree's font");
}

TEST_F(TreeCtrlTest, UserCheckClickReportsAndPropagates)
{
    void* a = Add(u"A", SFTREE_ROOT);
    void* a1 = Add(u"a1", a);
    void* a2 = Add(u"a2", a);
    facade->SetCheck(a2, 1);
    parent->show();
    tree->expandAll();
    QApplication::processEvents();
    page.log.clear();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, CheckZone(a1));
    EXPECT_EQ(facade->GetCheck(a1), 1);
    EXPECT_EQ(facade->GetCheck(a), 1);
    EXPECT_EQ(page.log, (Log{"box a1 1", "state a1 1", "state A 1", "click a1"}));
}

TEST_F(TreeCtrlTest, MouseAndKeys)
{
    // Long texts: columns are sized to their contents.
    void* a = Add(u"A group of devices", SFTREE_ROOT);
    void* a1 = Add(u"a1 device", a);
    parent->show();
    QApplication::processEvents();
    page.log.clear();
    DoubleClick(BodyZone(a));
    EXPECT_TRUE(Item(a)->isExpanded());
    page.log.clear();
    DoubleClick(BodyZone(a1));
    EXPECT_NE(std::find(page.log.begin(), page.log.end(), "dbl a1 device"), page.log.end());
    EXPECT_FALSE(Item(a1)->isExpanded());
    page.log.clear();
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(page.log, Log{"key " + std::to_string(Qt::Key_Down)});
}

// A release on a device item that shows a result mark opens it, like a
// double click; the mark's item must belong to this tree.
TEST_F(TreeCtrlTest, ReleaseOnAnItemWithABackIcon)
{
    void* a = Add(u"A group of devices", SFTREE_ROOT);
    void* a1 = Add(u"a1 device with a mark", a);
    const std::u16string saved = SFStringFromQString(GetSFResourcePath());
    SetSFResourcePath(u"" QUILLON_RESOURCE_DIR);
    facade->SetItemIconBack(a1, u"/ok.png");
    SetSFResourcePath(saved.c_str());
    QTreeWidgetItem foreign(QStringList{"elsewhere"});
    facade->SetItemIconBack(&foreign, u"/ok.png");
    EXPECT_TRUE(foreign.icon(1).isNull());
    parent->show();
    tree->expandAll();
    QApplication::processEvents();
    ASSERT_FALSE(Item(a1)->icon(1).isNull());
    page.log.clear();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, BodyZone(a1));
    EXPECT_EQ(page.log, (Log{"dbl a1 device with a mark", "click a1 device with a mark"}));
}

// A result mark is taken away by the empty name (a run starting afresh), and
// only from its own item.
TEST_F(TreeCtrlTest, TheEmptyNameTakesAResultMarkAway)
{
    void* a = Add(u"group", SFTREE_ROOT);
    void* a1 = Add(u"10.0.0.21", a);
    void* a2 = Add(u"10.0.0.22", a);
    const std::u16string saved = SFStringFromQString(GetSFResourcePath());
    SetSFResourcePath(u"" QUILLON_RESOURCE_DIR);
    facade->SetItemIconBack(a1, u"/ok.png");
    facade->SetItemIconBack(a2, u"/error.png");
    SetSFResourcePath(saved.c_str());
    ASSERT_FALSE(Item(a1)->icon(1).isNull());
    ASSERT_FALSE(Item(a2)->icon(1).isNull());
    facade->SetItemIconBack(a1, u"");
    EXPECT_TRUE(Item(a1)->icon(1).isNull());
    EXPECT_FALSE(Item(a2)->icon(1).isNull());
    // An item without a mark, in a tree of one column, stays as it is.
    void* b = Add(u"other", SFTREE_ROOT);
    facade->SetItemIconBack(b, u"");
    EXPECT_TRUE(Item(b)->icon(1).isNull());
}

TEST_F(TreeCtrlTest, DeletionAndHighlight)
{
    void* a = Add(u"A", SFTREE_ROOT);
    void* a1 = Add(u"a1", a);
    void* a11 = Add(u"a11", a1);
    void* b = Add(u"B", SFTREE_ROOT);
    facade->SetItemHilight(a11, 1);
    EXPECT_EQ(facade->IsItemHilight(a11), 1);
    EXPECT_EQ(facade->IsAnyChildItemHilight(a1), 1);
    EXPECT_EQ(facade->DeleteItem(a1, a1), 1);
    EXPECT_EQ(Item(a1)->childCount(), 0);
    EXPECT_EQ(facade->IsAnyChildItemHilight(a1), 0);

    // A checked parent and its checked child: the child goes with the parent.
    void* b1 = Add(u"b1", b);
    Add(u"b2", b);
    facade->SetCheck(b, 1);
    EXPECT_EQ(facade->GetCheck(b1), 1);
    EXPECT_EQ(facade->DeleteCheckedItems(), 1);
    EXPECT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QString("A"));
    EXPECT_TRUE(page.log.empty());
    // Handles of deleted items are answered like null, never touched.
    char16_t buf[8];
    EXPECT_EQ(facade->SetCheck(b1, 1), 0);
    EXPECT_EQ(facade->GetTreeItemText(b1, buf, 8), -1);
    EXPECT_EQ(facade->GetParentItem(a11), nullptr);
    EXPECT_TRUE(facade->GetTreeItemTextEx(b1).isEmpty());
    facade->DeleteAllItems();
    EXPECT_EQ(tree->topLevelItemCount(), 0);
}

// A hilight belongs to its item: it follows the item through a sort, goes
// with it when it is deleted, and items made afterwards start without one.
TEST_F(TreeCtrlTest, HilightsFollowTheirItemsThroughSortAndRemoval)
{
    void* top = Add(u"top", SFTREE_ROOT);
    std::vector<void*> items(40);
    for (int i = 39; i >= 0; --i)
        items[i] = Add(QString("d%1").arg(i, 2, 10, QChar('0')).toStdU16String().c_str(), top);
    auto lit = [](int i) { return i % 3 == 0 && i != 9; };
    for (int i = 0; i < 40; ++i)
        if (i % 3 == 0)
            facade->SetItemHilight(items[i], 1);
    facade->SetItemHilight(items[9], 0);
    facade->SortChild(top);
    ASSERT_EQ(facade->GetTreeItemTextEx(facade->GetChildItem(0, top)), QString("d00"));
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(facade->IsItemHilight(facade->GetChildItem(i, top)), lit(i) ? 1 : 0) << i;
    EXPECT_EQ(facade->IsAnyChildItemHilight(top), 1);
    EXPECT_EQ(facade->IsAnyChildItemHilight(SFTREE_ROOT), 0) << "the top item itself is not lit";
    facade->SetItemHilight(top, 1);
    EXPECT_EQ(facade->IsAnyChildItemHilight(SFTREE_ROOT), 1);

    for (int i = 0; i < 40; i += 2)
        facade->DeleteItem(items[i], nullptr);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(facade->IsItemHilight(items[i]), i % 2 && lit(i) ? 1 : 0) << i;
    for (int i = 1; i < 40; i += 2)
        facade->SetItemHilight(items[i], 0);
    EXPECT_EQ(facade->IsAnyChildItemHilight(top), 0);

    facade->DeleteAllItems();
    void* again = Add(u"again", SFTREE_ROOT);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(facade->IsItemHilight(Add(u"new", again)), 0) << i;
    EXPECT_EQ(facade->IsAnyChildItemHilight(again), 0);
    EXPECT_EQ(facade->IsAnyChildItemHilight(SFTREE_ROOT), 0);
}

// Handles of a large tree answer for as long as their item lives, whatever
// the others do, and are answered like null once it is gone.
TEST_F(TreeCtrlTest, HandlesOfManyItemsAnswerUntilTheirItemGoes)
{
    std::vector<void*> groups, items;
    std::vector<QString> texts;
    for (int g = 0; g < 4; ++g) {
        groups.push_back(Add(QString("group %1").arg(g).toStdU16String().c_str(), SFTREE_ROOT));
        for (int i = 0; i < 600; ++i) {
            texts.push_back(QString("127.%1.%2.%3").arg(g).arg(i / 256).arg(i % 256));
            items.push_back(Add(texts.back().toStdU16String().c_str(), groups.back()));
        }
    }
    std::vector<bool> alive(items.size(), true);
    for (size_t i = 0; i < items.size(); i += 3) {
        facade->DeleteItem(items[i], nullptr);
        alive[i] = false;
    }
    for (size_t i = 1; i < items.size(); i += 7)
        if (alive[i])
            facade->SetCheck(items[i], 1);
    facade->DeleteCheckedItems();
    for (size_t i = 1; i < items.size(); i += 7)
        alive[i] = false;
    // The second group goes whole, its items with it.
    facade->DeleteItem(groups[1], nullptr);
    for (size_t i = 600; i < 1200; ++i)
        alive[i] = false;
    char16_t buffer[32];
    for (size_t i = 0; i < items.size(); ++i) {
        if (alive[i]) {
            ASSERT_EQ(facade->GetTreeItemTextEx(items[i]), texts[i]) << i;
            ASSERT_EQ(facade->GetParentItem(items[i]), groups[i / 600]) << i;
        } else {
            ASSERT_EQ(facade->GetTreeItemText(items[i], buffer, 32), -1) << i;
            ASSERT_EQ(facade->GetParentItem(items[i]), nullptr) << i;
        }
    }
}

// A copy of an item keeps every value the item holds, its children's too,
// and each goes its own way afterwards.
TEST_F(TreeCtrlTest, CopiesOfItemsKeepEveryValue)
{
    void* top = Add(u"top", SFTREE_ROOT);
    void* a = Add(u"a", top);
    void* b = Add(u"b", top);
    void* b1 = Add(u"b1", b);
    facade->SetItemData(a, 0x123456789ul);
    facade->SetItemDataEx(b, "x7");
    facade->SetCheck(b1, 1);
    facade->SetItemHilight(a, 1);
    facade->SetItemEnable(b, 1);
    facade->SetToolTipText(a, u"tip");
    facade->SetMenuExTag(b1, "tag");
    facade->SetItemIconBack(b1, u"");
    facade->SetItemUserCheckable(a, 0);
    Item(b)->setData(0, Qt::DisplayRole, 42);

    const int roles[] = {Qt::DisplayRole, Qt::EditRole,    Qt::CheckStateRole, Qt::ForegroundRole,
                         Qt::UserRole,    Qt::ToolTipRole, Qt::WhatsThisRole,  Qt::DecorationRole};
    std::function<void(const QTreeWidgetItem*, const QTreeWidgetItem*)> same = [&](const QTreeWidgetItem* x,
                                                                                   const QTreeWidgetItem* y) {
        ASSERT_EQ(x->childCount(), y->childCount()) << x->text(0).toStdString();
        // Being enabled comes from the tree the item is in, as for any copied item.
        EXPECT_EQ(x->flags() | Qt::ItemIsEnabled, y->flags() | Qt::ItemIsEnabled) << x->text(0).toStdString();
        for (int column = 0; column < 2; ++column)
            for (int role : roles) {
                const QVariant want = x->data(column, role);
                const QVariant got = y->data(column, role);
                EXPECT_EQ(got.userType(), want.userType()) << x->text(0).toStdString() << " " << column << " " << role;
                if (role != Qt::DecorationRole)
                    EXPECT_EQ(got, want) << x->text(0).toStdString() << " " << column << " " << role;
                else
                    EXPECT_EQ(got.value<QIcon>().isNull(), want.value<QIcon>().isNull());
            }
        for (int i = 0; i < x->childCount(); ++i)
            same(x->child(i), y->child(i));
    };
    std::unique_ptr<QTreeWidgetItem> copy(Item(top)->clone());
    same(Item(top), copy.get());
    EXPECT_EQ(copy->child(0)->data(0, Qt::UserRole).toULongLong(), 0x123456789ull);
    EXPECT_EQ(copy->child(1)->text(0), QString("42"));

    // Changes to one show in that one only.
    facade->SetItemData(a, 5);
    facade->SetCheck(b1, 0);
    Item(b1)->setText(0, "renamed");
    EXPECT_EQ(copy->child(0)->data(0, Qt::UserRole).toULongLong(), 0x123456789ull);
    EXPECT_EQ(copy->child(1)->child(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(copy->child(1)->child(0)->text(0), QString("b1"));
    copy->child(0)->setText(0, "copy");
    EXPECT_EQ(facade->GetTreeItemTextEx(a), QString("a"));
}

TEST_F(TreeCtrlTest, SortChildrenByText)
{
    void* a = Add(u"A", SFTREE_ROOT);
    for (const char16_t* t : {u"b", u"B", u"a", u"c"})
        Add(t, a);
    facade->SortChild(a);
    QStringList children;
    for (int i = 0; i < Item(a)->childCount(); ++i)
        children << Item(a)->child(i)->text(0);
    EXPECT_EQ(children, (QStringList{"B", "a", "b", "c"}));
}

// Context menus are chosen by the item's tag; a missing one is only logged.
TEST_F(TreeCtrlTest, ContextMenuByTag)
{
    void* a = Add(u"A device group", SFTREE_ROOT);
    void* b = Add(u"B device group", SFTREE_ROOT);
    facade->SetMenuExTag(a, "device");
    facade->SetMenuExTag(b, "other");
    FakeMenu menu;
    std::map<QString, void*> menus{{"device", &menu}};
    facade->SetMenuEx(menus);
    parent->show();
    QApplication::processEvents();
    const QPoint pa = tree->visualItemRect(Item(a)).center();
    const QPoint pb = tree->visualItemRect(Item(b)).center();

    emit tree->customContextMenuRequested(pa);
    EXPECT_EQ(menu.shown, 0) << "menus are off until enabled";
    facade->SetMenuEnable(1);
    g_debugLines.clear();
    QtMessageHandler previous = qInstallMessageHandler(CollectDebug);
    emit tree->customContextMenuRequested(pb);
    qInstallMessageHandler(previous);
    EXPECT_EQ(menu.shown, 0);
    EXPECT_EQ(g_debugLines, QStringList{"Show Menu false! Menu not find tag;please check!"});
    page.log.clear();
    emit tree->customContextMenuRequested(pa);
    EXPECT_EQ(menu.shown, 1);
    EXPECT_EQ(page.log, Log{"menu A device group"});
}

} // namespace

// A tree as wide as its rows measures them, and a measure lays out every row
// of the tree first: a tree no one sees is not laid out while rows join it,
// and is as wide as its rows once it shows.
class LayoutCountingTree : public CSFQTTreeCtrl
{
public:
    using CSFQTTreeCtrl::CSFQTTreeCtrl;
    void doItemsLayout() override
    {
        ++measures;
        CSFQTTreeCtrl::doItemsLayout();
    }
    int measures = 0;
};

TEST(TreeCtrlSizingTest, AHiddenTreeIsNotLaidOutAndIsAsWideAsItsRowsOnceShown)
{
    QWidget window;
    window.resize(400, 400);
    TreePage page;
    auto* tree = new LayoutCountingTree(&page);
    RECT rc{0, 0, 120, 300};
    tree->Create(0x10000000, rc, &window, 7, 0, 1);
    window.show();
    void* group = tree->InsertItem(u"IPC", SFTREE_ROOT, SFTREE_LAST);
    tree->InsertItem(u"127.0.0.1", group, SFTREE_LAST);
    tree->SetExpang(group, true);
    QApplication::processEvents();
    const int shortWidth = tree->header()->sectionSize(0);
    ASSERT_GT(tree->measures, 0);

    const QString wide = QStringLiteral("127.100.200.250 with a long name beside it");
    for (int hiddenBy = 0; hiddenBy < 2; ++hiddenBy) {
        // Hidden with its window, or on its own.
        if (hiddenBy == 0)
            window.hide();
        else
            tree->ShowWindow(0);
        QApplication::processEvents();
        tree->measures = 0;
        for (int part = 0; part < 5; ++part) {
            void* other = tree->InsertItem(part % 2 ? u"NVR" : u"IPC", SFTREE_ROOT, SFTREE_LAST);
            tree->SetItemData(other, 0xFFFFFFFFul);
            tree->SetExpang(other, true);
            for (int i = 0; i < 20; ++i) {
                void* item = tree->InsertItem(u"127.0.0.2", i % 2 ? group : other, SFTREE_LAST);
                tree->SetItemData(item, static_cast<unsigned long>(i));
            }
            QApplication::processEvents();
        }
        EXPECT_EQ(tree->measures, 0) << "hidden by " << hiddenBy;
        if (hiddenBy == 0)
            tree->InsertItem(reinterpret_cast<const char16_t*>(wide.utf16()), group, SFTREE_LAST);
        if (hiddenBy == 0)
            window.show();
        else
            tree->ShowWindow(1);
        for (int turn = 0; turn < 5; ++turn)
            QApplication::processEvents();
        EXPECT_GT(tree->header()->sectionSize(0), shortWidth);
        EXPECT_GE(tree->header()->sectionSize(0), tree->fontMetrics().horizontalAdvance(wide));
    }
}
