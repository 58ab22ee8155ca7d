/*
 * Builds a tree with optional check boxes on QTreeWidget, behind a facade that hands out items as
 * untyped handles. InsertItem enters each new item in m_setItems and Real looks a handle up there
 * before it is dereferenced, so code that deletes an item must also take it out of the set.
 * Program changes that should not call the page back run inside a QuietScope; user actions reach
 * the page through the slots and the mouse and key overrides. Between BeginBatch and EndBatch,
 * SetCheck sets check states at once but holds the selections, which FlushBatchSelect then applies
 * in one step.
 */
#include "widgets/SFQTTreeCtrl.h"

#include "base/SlotPool.h"

#include <QBrush>
#include <QCursor>
#include <QDebug>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSet>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <cstdint>
#include <tuple>
#include <vector>

#include "widgets/SFMenu.h"
#include "widgets/SFQTControlHelper.h"
#include "widgets/SFQTStyleHelper.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWindowStyles.h"

namespace {

// Values passed in place of a handle. As a parent this one means the top level; where a single
// item is asked for, it means the first top-level item. Markers are compared as integers and never
// dereferenced.
const uintptr_t kRootMarker = 0xFFFF0000u;
// As the predecessor in InsertItem this asks for the place after the last child of the given
// parent item; as a parent it is refused.
const uintptr_t kLastMarker = 0xFFFF0002u;
// Width in pixels of the strip at a row's left edge that counts as the check box. For a row that
// starts at x = 40, clicks from 40 to 60 inclusive fall into it.
const int kCheckZone = 20;

// The picture paths are relative, so they are looked up from the working directory and not through
// GetSFResourcePath.
const char* const kTreeStyleSheet =
    "QTreeView::branch:has-children:!has-siblings:closed,QTreeView::branch:closed:has-children:has-siblings"
    "{border-image:none;image: url(./Resource/tree_arrow_packup.png);}"
    "QTreeView::branch:open:has-children:!has-siblings,QTreeView::branch:open:has-children:has-siblings"
    "{border-image:none;image: url(./Resource/tree_arrow_open.png);}";

// A tree item that keeps the text, check state, text colour and number of its
// first column in the item itself instead of in the item's lists of values: a
// device tree holds one item per listed device, and that list costs an
// allocation that grows with each role set. Other roles, columns and value
// types go to the list as before.
// The items lie side by side in a pool of their own: a tree lays out every
// item in order each time it is shown after a change, and items spread over
// the heap took a memory fetch each (9-17 ms at 100,000 devices).
class CompactTreeItem final : public QTreeWidgetItem
{
public:
    CompactTreeItem() : QTreeWidgetItem(QTreeWidgetItem::Type) {}
    static void* operator new(size_t size) { return Pool().Allocate(size); }
    // The base destructor is virtual, so deleting an item through a QTreeWidgetItem pointer, as
    // the toolkit and this file do, still ends here and gives the slot back to the pool.
    static void operator delete(void* memory, size_t size) { Pool().Free(memory, size); }
    // The base copy keeps only what is in the lists; this one keeps the roles
    // held here too, and the children are copied as their own kind.
    QTreeWidgetItem* clone() const override
    {
        auto* copy = new CompactTreeItem(*this);
        for (int i = 0; i < childCount(); ++i)
            copy->addChild(child(i)->clone());
        return copy;
    }

    // The text of an item not in a tree yet, kept as given (no notice to send).
    void SetNewText(const QString& text)
    {
        m_text = text;
        // Without this bit data() would ask the base item's list, which holds no text for the
        // item.
        m_has |= kText;
    }

    bool Hilighted() const { return (m_has & kHilight) != 0; }
    void SetHilighted(bool on)
    {
        m_has = static_cast<uint8_t>(on ? (m_has | kHilight) : (m_has & ~kHilight));
    }

    QVariant data(int column, int role) const override
    {
        if (column == 0) {
            const uint8_t bit = RoleBit(role);
            // A set bit means that the member holds the current value. For an auto-tristate item
            // the base class works the check state out from the children, so the member is passed
            // over.
            if ((m_has & bit) && !(bit == kCheck && AutoTristate())) {
                switch (bit) {
                case kCheck:
                    return static_cast<int>(m_check);
                case kForeground:
                    return m_foreground;
                case kText:
                    return m_text;
                default:
                    return m_number;
                }
            }
        }
        return QTreeWidgetItem::data(column, role);
    }

    // Keeps a value in its member when role and type both match, and in the base item's list
    // otherwise. A qulonglong under Qt::UserRole goes to m_number; the QString that SetItemDataEx
    // stores under the same role goes to the list and clears kNumber, so that data() then finds
    // the string.
    void setData(int column, int role, const QVariant& value) override
    {
        const uint8_t bit = column == 0 ? CompactBit(role, value) : 0;
        if (bit == 0 || (bit == kCheck && AutoTristate())) {
            // Kept in the list of values; a value kept here before no longer shows.
            if (column == 0)
                m_has &= static_cast<uint8_t>(~RoleBit(role));
            QTreeWidgetItem::setData(column, role, value);
            return;
        }
        // The bit is tested first because a first value must be stored even if it equals the
        // member's default: Unchecked is 0 like a fresh m_check, yet it is the presence of a check
        // state that makes the view draw a box.
        if ((m_has & bit) && data(column, role) == value)
            return; // unchanged: no notice, as for any item
        switch (bit) {
        case kCheck:
            m_check = static_cast<int8_t>(value.toInt());
            break;
        case kForeground:
            m_foreground = SFSharedBrush(value.value<QBrush>());
            break;
        case kText:
            m_text = SFSharedText(value.toString());
            break;
        default:
            m_number = value.toULongLong();
            break;
        }
        // Set before the notice goes out, since OnItemChanged reads the new check state back
        // through data().
        m_has |= bit;
        emitDataChanged(); // the tree's itemChanged for this item, as a stored value sends
    }

private:
    CompactTreeItem(const CompactTreeItem& other) = default;
    static CSlotPool& Pool();

    // Bits of m_has. RoleBit never returns kHilight, so data() and setData() leave that mark
    // alone, and only SetHilighted changes it in an existing item.
    enum : uint8_t
    {
        kCheck = 1,
        kForeground = 2,
        kNumber = 4,
        kText = 8, // display and edit text: one value, as in the base item
        kHilight = 16 // not a role: the tree shows the item hilighted
    };
    bool AutoTristate() const { return (flags() & Qt::ItemIsAutoTristate) != 0; }
    static uint8_t RoleBit(int role)
    {
        switch (role) {
        case Qt::CheckStateRole:
            return kCheck;
        case Qt::ForegroundRole:
            return kForeground;
        case Qt::UserRole:
            return kNumber;
        case Qt::DisplayRole:
        case Qt::EditRole:
            return kText;
        default:
            return 0;
        }
    }
    // Gives the role's bit only if the value has exactly the type its member stores, so that a
    // value is read back with the type it was set with. An int under Qt::UserRole gives 0, as only
    // ULongLong fits m_number; a check state of 3 gives 0 too, since Qt::Checked is 2. An empty
    // QVariant also gives 0, which is how setData() removes a kept value.
    static uint8_t CompactBit(int role, const QVariant& value)
    {
        const uint8_t bit = RoleBit(role);
        const int type = value.userType();
        switch (bit) {
        case kCheck:
            return type == QMetaType::Int && value.toInt() >= Qt::Unchecked && value.toInt() <= Qt::Checked ? bit : 0;
        case kForeground:
            return type == QMetaType::QBrush ? bit : 0;
        case kNumber:
            return type == QMetaType::ULongLong ? bit : 0;
        case kText:
            return type == QMetaType::QString ? bit : 0;
        default:
            return 0;
        }
    }

    // The first two fill the base item's tail padding.
    int8_t m_check = 0;
    uint8_t m_has = 0;
    QString m_text;
    QBrush m_foreground;
    qulonglong m_number = 0;
};

CSlotPool& CompactTreeItem::Pool()
{
    // Never destroyed: items that outlive static destruction still go back to it.
    static CSlotPool* pool = new CSlotPool(sizeof(CompactTreeItem));
    return *pool;
}

// An item is made a leaf (Qt::ItemNeverHasChildren), which the tree then
// neither lays out as a parent nor opens. One that gets a child, or that is
// to be opened (to show the children it may get later, as the tree keeps an
// opened item open), becomes an item like any other first. Quietly: no
// change of the item reaches the page, and the tree reads the flags anew as
// it lays out what opens or gets children.
void MayHaveChildren(QTreeWidget* tree, QTreeWidgetItem* item)
{
    if (!(item->flags() & Qt::ItemNeverHasChildren))
        return;
    // setFlags makes the model report a changed item. The model is blocked, not the tree, so the
    // report stops before it becomes an itemChanged signal.
    const QSignalBlocker quiet(tree->model());
    item->setFlags(item->flags() & ~Qt::ItemNeverHasChildren);
}
// The same for an item and all after it (the whole tree when from is null).
void MayAllHaveChildren(QTreeWidget* tree, QTreeWidgetItem* from)
{
    // The blocker inside MayHaveChildren puts back the state it found, so the model stays blocked
    // by this one for the whole loop.
    const QSignalBlocker quiet(tree->model());
    for (QTreeWidgetItemIterator it = from ? QTreeWidgetItemIterator(from) : QTreeWidgetItemIterator(tree); *it; ++it)
        MayHaveChildren(tree, *it);
}

// A partly checked item does not count as checked here, whereas GetCheck answers 1 for it.
bool IsChecked(const QTreeWidgetItem* item)
{
    return item->checkState(0) == Qt::Checked;
}

// Row sizes by what decides them. A tree as wide as its rows measures a
// thousand of them after every change of a long tree (and each measure lays
// out the row's text through the style sheet), while the rows it measures
// are mostly the same from one change to the next. The cache is keyed by
// every value a size is made from, so a hit is the size the style gives.
class RowSizeCache : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // A row with a size of its own skips the cache, because that size is not part of the key.
        const QVariant own = index.data(Qt::SizeHintRole);
        if (own.isValid())
            return QStyledItemDelegate::sizeHint(option, index);
        const QWidget* widget = option.widget;
        const QStyle* style = widget != nullptr ? widget->style() : nullptr;
        // These values are kept once for the whole cache instead of in every key. A change in one
        // of them makes all stored sizes stale, so the map is emptied before the new values are
        // taken over.
        if (style != m_style || option.font != m_font || option.decorationSize != m_decorationSize ||
            option.features != m_features || option.displayAlignment != m_alignment ||
            option.decorationPosition != m_decorationPosition || option.viewItemPosition != m_position) {
            m_sizes.clear();
            m_style = style;
            m_font = option.font;
            m_decorationSize = option.decorationSize;
            m_features = option.features;
            m_alignment = option.displayAlignment;
            m_decorationPosition = option.decorationPosition;
            m_position = option.viewItemPosition;
        }
        Key key;
        // A row whose data the key cannot describe is measured anew each time, rather than sharing
        // an entry with a row that may look different.
        if (!MakeKey(option, index, &key))
            return QStyledItemDelegate::sizeHint(option, index);
        const auto found = m_sizes.constFind(key);
        if (found != m_sizes.constEnd())
            return *found;
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        // Bounds the memory: when 4096 sizes are held, the map is emptied and the size just
        // measured becomes its first entry.
        if (m_sizes.size() >= kMostSizes)
            m_sizes.clear(); // the rows measured are those near the shown ones: few
        m_sizes.insert(key, size);
        return size;
    }

private:
    static constexpr int kMostSizes = 4096;

    struct Key
    {
        QString text;
        QString font; // the row's own font, empty for the tree's
        qint64 decoration = 0;
        int decorationType = 0;
        int alignment = -1;
        int state = 0;
        bool checkable = false;
        bool operator==(const Key& o) const
        {
            return decoration == o.decoration && decorationType == o.decorationType && alignment == o.alignment &&
                   state == o.state && checkable == o.checkable && text == o.text && font == o.font;
        }
    };
    // Font, alignment and decoration type are left out of the hash. Rows that differ only in those
    // land in the same bucket and are told apart by operator==, so the result stays right.
    friend uint qHash(const Key& key, uint seed)
    {
        return qHash(key.text, seed) ^ static_cast<uint>(key.decoration) ^ static_cast<uint>(key.state << 3) ^
               static_cast<uint>(key.checkable);
    }

    // False for a value whose part in the size the key cannot hold.
    static bool MakeKey(const QStyleOptionViewItem& option, const QModelIndex& index, Key* key)
    {
        const QVariant text = index.data(Qt::DisplayRole);
        if (text.isValid() && text.userType() != QMetaType::QString)
            return false;
        key->text = text.toString();
        const QVariant decoration = index.data(Qt::DecorationRole);
        // The type is kept beside the number, so that a colour and an icon that happen to give the
        // same 64-bit value are still different keys. A row without decoration has UnknownType and
        // 0.
        key->decorationType = decoration.userType();
        switch (decoration.userType()) {
        case QMetaType::UnknownType:
            break;
        case QMetaType::QIcon:
            // The cache key identifies the picture without comparing pixels: copies of one icon
            // share it, so rows that show the same icon can share a size.
            key->decoration = qvariant_cast<QIcon>(decoration).cacheKey();
            break;
        case QMetaType::QPixmap:
            key->decoration = qvariant_cast<QPixmap>(decoration).cacheKey();
            break;
        case QMetaType::QImage:
            key->decoration = qvariant_cast<QImage>(decoration).cacheKey();
            break;
        case QMetaType::QColor:
            key->decoration = static_cast<qint64>(qvariant_cast<QColor>(decoration).rgba64());
            break;
        default:
            return false;
        }
        const QVariant font = index.data(Qt::FontRole);
        if (font.isValid())
            key->font = qvariant_cast<QFont>(font).key();
        const QVariant alignment = index.data(Qt::TextAlignmentRole);
        // The value -1 marks a row without an alignment of its own, which keeps it apart from a
        // row whose alignment is stored as 0.
        key->alignment = alignment.isValid() ? alignment.toInt() : -1;
        key->checkable = index.data(Qt::CheckStateRole).isValid();
        // A style sheet may give selected or hovered rows another font or padding, so the state
        // belongs to the key and one text can take several entries.
        key->state = static_cast<int>(option.state);
        return true;
    }

    // The delegate interface makes sizeHint const, so the cache and the values it depends on have
    // to be mutable.
    mutable QHash<Key, QSize> m_sizes;
    mutable const QStyle* m_style = nullptr;
    mutable QFont m_font;
    mutable QSize m_decorationSize;
    mutable QStyleOptionViewItem::ViewItemFeatures m_features;
    mutable Qt::Alignment m_alignment;
    mutable QStyleOptionViewItem::Position m_decorationPosition = QStyleOptionViewItem::Left;
    mutable QStyleOptionViewItem::ViewItemPosition m_position = QStyleOptionViewItem::Invalid;
};

} // namespace

// Programmatic changes must not call the page back: while a scope is open the
// four slots ignore what the toolkit reports.
class CSFQTTreeCtrl::QuietScope
{
public:
    // A count and not a flag, so that scopes can nest: the slots act again only after the
    // outermost scope has closed.
    explicit QuietScope(CSFQTTreeCtrl* tree) : m_tree(tree) { ++m_tree->m_nQuiet; }
    ~QuietScope() { --m_tree->m_nQuiet; }
    QuietScope(const QuietScope&) = delete;
    QuietScope& operator=(const QuietScope&) = delete;

private:
    CSFQTTreeCtrl* m_tree;
};

CSFQTTreeCtrl::CSFQTTreeCtrl(ISFTreeCtrlEvent* sink)
    : QTreeWidget(nullptr), CSFTreeCtrl(sink)
{
    setColumnCount(1);
    header()->setVisible(false);
    // This mode makes the header ask sizeHintForColumn for the width, which is why that method is
    // overridden below for a hidden tree.
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    setFocusPolicy(Qt::ClickFocus);
    setAnimated(true);
    setIconSize(QSize(50, 50));
    setMouseTracking(true);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    // With this policy a right click arrives as customContextMenuRequested, and so in
    // OnShowRightMenu, instead of going to contextMenuEvent.
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QTreeWidget::itemChanged, this, &CSFQTTreeCtrl::OnItemChanged);
    connect(this, &QTreeWidget::itemClicked, this, &CSFQTTreeCtrl::OnItemClick);
    connect(this, &QTreeWidget::currentItemChanged, this, &CSFQTTreeCtrl::OnCurItemChanged);
    connect(this, &QWidget::customContextMenuRequested, this, &CSFQTTreeCtrl::OnShowRightMenu);
    // The view does not take ownership of a delegate; it is deleted with the tree because the tree
    // is its parent.
    setItemDelegate(new RowSizeCache(this));
}

CSFQTTreeCtrl::~CSFQTTreeCtrl()
{
    // Items go with the toolkit tree; nothing may reach the page meanwhile.
    ++m_nQuiet;
    // The base destructor removes the items only after this class's own members are gone. With the
    // connections cut, no slot can run on those members then.
    disconnect(this, nullptr, this, nullptr);
}

bool CSFQTTreeCtrl::IsMarker(const void* item)
{
    const uintptr_t v = reinterpret_cast<uintptr_t>(item);
    return v == kRootMarker || v == kLastMarker;
}

QTreeWidgetItem* CSFQTTreeCtrl::Real(const void* item) const
{
    // A handle that is not an item of this tree (a marker, a stale or a
    // foreign pointer) is answered like null and never dereferenced.
    if (item == nullptr || IsMarker(item))
        return nullptr;
    auto* p = static_cast<QTreeWidgetItem*>(const_cast<void*>(item));
    return m_setItems.Contains(p) ? p : nullptr;
}

// Also accepts the root marker, which stands for the first top-level item here and gives null in
// an empty tree.
QTreeWidgetItem* CSFQTTreeCtrl::RootOrItem(const void* item) const
{
    if (reinterpret_cast<uintptr_t>(item) == kRootMarker)
        return topLevelItem(0);
    return Real(item);
}

bool CSFQTTreeCtrl::Contains(const QTreeWidgetItem* item) const
{
    // Compares handles only, so a foreign or stale handle is never touched.
    return item != nullptr && m_setItems.Contains(const_cast<QTreeWidgetItem*>(item));
}

// Copies at most size - 1 units and terminates them, but returns the full length, so a caller can
// tell that the text was cut: "device" into a buffer of 4 stores "dev" and returns 6. With a null
// buffer or a size below 1 it only reports the length.
int CSFQTTreeCtrl::CopyText(const QString& text, char16_t* buffer, int size) const
{
    if (buffer != nullptr && size >= 1) {
        const int n = std::min(size - 1, static_cast<int>(text.size()));
        std::copy_n(reinterpret_cast<const char16_t*>(text.utf16()), n, buffer);
        buffer[n] = 0;
    }
    return text.size();
}

int CSFQTTreeCtrl::Create(unsigned long style, const RECT& rect, void* parent, unsigned int id, int, int checkBoxes)
{
    setParent(static_cast<QWidget*>(parent));
    // Its own sheet once it has its parent: given before, the tree and its
    // parts were styled twice (a page's trees took a good part of its build).
    setStyleSheet(QString::fromLatin1(kTreeStyleSheet));
    setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    m_nCtrlID = static_cast<int>(id);
    // InsertItem reads this for each new item, so it has to be set before the tree is filled.
    m_bCheckBoxes = (checkBoxes != 0);
    setVisible((style & WS_VISIBLE) != 0);
    return 1;
}

void CSFQTTreeCtrl::SetCursor() {}

// A null style changes nothing and returns 0. The colours are used for items inserted, hilighted
// or unhilighted from now on, while items already in the tree keep their brush. The two pictures
// serve the SetItemIcon overload that finds an item by its number.
int CSFQTTreeCtrl::SetSkin(UITreeCtrlStyle* style)
{
    if (style == nullptr)
        return 0;
    m_clrNormal = ColorFromHexText(style->treeTextColor);
    m_clrHilight = ColorFromHexText(style->treeHilightColor);
    const QString folder = GetSFResourcePath();
    m_pixOn = QPixmap(folder + QStringFromSF(style->treeOnIcon.c_str()));
    m_pixOff = QPixmap(folder + QStringFromSF(style->treeOffIcon.c_str()));
    return 1;
}

void CSFQTTreeCtrl::ShowWindow(int show)
{
    setVisible(show != 0);
}

void CSFQTTreeCtrl::MoveWindow(RECT* rect)
{
    // Right and bottom are the last pixel here, as GetClientRect reports them, so left 0 and right
    // 99 give a width of 100. Create takes the edges beyond the last pixel and adds nothing.
    if (rect != nullptr)
        setGeometry(rect->left, rect->top, rect->right - rect->left + 1, rect->bottom - rect->top + 1);
}

void CSFQTTreeCtrl::MoveWindow(int x, int y, int width, int height)
{
    setGeometry(x, y, width, height);
}

void* CSFQTTreeCtrl::GetChildItem(int index, void* item)
{
    QTreeWidgetItem* p = Real(item);
    if (p == nullptr || index < 0 || index >= p->childCount())
        return nullptr;
    return p->child(index);
}

void* CSFQTTreeCtrl::GetChildItem(void* item) const
{
    if (reinterpret_cast<uintptr_t>(item) == kRootMarker)
        return topLevelItem(0);
    QTreeWidgetItem* p = Real(item);
    return (p != nullptr && p->childCount() > 0) ? p->child(0) : nullptr;
}

// Counts top-level items, their children and their grandchildren; deeper levels are not visited.
// One top-level item with two children, of which the first has three children, gives 1 + (1 + 3) +
// (1 + 0) = 6.
unsigned int CSFQTTreeCtrl::GetCount() const
{
    unsigned int count = 0;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = topLevelItem(i);
        ++count;
        for (int j = 0; j < top->childCount(); ++j)
            count += 1 + top->child(j)->childCount();
    }
    return count;
}

unsigned int CSFQTTreeCtrl::GetChildrenCount(void* item) const
{
    QTreeWidgetItem* p = Real(item);
    return p != nullptr ? static_cast<unsigned int>(p->childCount()) : 0;
}

void* CSFQTTreeCtrl::GetImageList(unsigned int) const
{
    return nullptr;
}

// Reads an item's number in either form: the integer from SetItemData or the string from
// SetItemDataEx. It returns false only when the item has no data. A string "42" gives true and 42,
// while "4a" or an empty string gives true and 0.
bool CSFQTTreeCtrl::ReadDataNumber(const QTreeWidgetItem* item, unsigned long& value)
{
    const QVariant v = item->data(0, Qt::UserRole);
    value = 0;
    if (!v.isValid())
        return false;
    if (v.type() == QVariant::String) {
        bool ok = false;
        const QString s = v.toString();
        const qulonglong n = s.toULongLong(&ok, 10);
        // The conversion by itself skips blanks around a number. The digit test does not, so " 42"
        // is read as 0.
        if (!ok || s.isEmpty() || !std::all_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); }))
            return true;
        value = static_cast<unsigned long>(n);
        return true;
    }
    value = static_cast<unsigned long>(v.toULongLong());
    return true;
}

// An unknown handle gives 0xFFFFFFFF, while an item of this tree that never got a number gives 0.
unsigned long CSFQTTreeCtrl::GetItemData(void* item) const
{
    QTreeWidgetItem* p = Real(item);
    if (p == nullptr)
        return 0xFFFFFFFFul;
    unsigned long value = 0;
    ReadDataNumber(p, value);
    return value;
}

int CSFQTTreeCtrl::GetTreeItemText(void* item, char16_t* buffer, int size)
{
    QTreeWidgetItem* p = RootOrItem(item);
    if (p == nullptr)
        return -1;
    return CopyText(p->text(0), buffer, size);
}

void* CSFQTTreeCtrl::GetNextItem(void*, unsigned int) const
{
    return nullptr;
}

// A null parent stands for the top level. An index out of range gives null, which SiblingIndex
// depends on, because its remembered index may lie past the end after items were deleted.
QTreeWidgetItem* CSFQTTreeCtrl::SiblingAt(QTreeWidgetItem* parent, int index) const
{
    if (index < 0)
        return nullptr;
    if (parent == nullptr)
        return index < topLevelItemCount() ? topLevelItem(index) : nullptr;
    return index < parent->childCount() ? parent->child(index) : nullptr;
}

// Finding an index searches the sibling list from its start, so walking 1,000 siblings would take
// about 500,000 comparisons; the remembered place makes each step a single look. A remembered
// parent that has since been deleted is only compared: the parent that is dereferenced comes from
// the live item.
int CSFQTTreeCtrl::SiblingIndex(QTreeWidgetItem* item, QTreeWidgetItem* parent) const
{
    // The hint is only trusted once the item is found at it.
    if (m_siblingParent == parent && SiblingAt(parent, m_siblingIndex) == item)
        return m_siblingIndex;
    return parent == nullptr ? indexOfTopLevelItem(item) : parent->indexOfChild(item);
}

void* CSFQTTreeCtrl::GetNextSiblingItem(void* item) const
{
    QTreeWidgetItem* p = Real(item);
    if (p == nullptr)
        return nullptr;
    QTreeWidgetItem* parent = p->parent();
    const int i = SiblingIndex(p, parent);
    QTreeWidgetItem* next = i >= 0 ? SiblingAt(parent, i + 1) : nullptr;
    if (next != nullptr) {
        // The place of the answer is remembered, not that of the item asked about, since a caller
        // walking the list asks next from there.
        m_siblingParent = parent;
        m_siblingIndex = i + 1;
    }
    return next;
}

void* CSFQTTreeCtrl::GetParentItem(void* item) const
{
    QTreeWidgetItem* p = Real(item);
    return p != nullptr ? p->parent() : nullptr;
}

void* CSFQTTreeCtrl::GetPrevSiblingItem(void* item) const
{
    QTreeWidgetItem* p = Real(item);
    if (p == nullptr)
        return nullptr;
    QTreeWidgetItem* parent = p->parent();
    const int i = SiblingIndex(p, parent);
    // The first sibling has index 0 and nothing before it; a negative index means that the item
    // was not found.
    if (i <= 0)
        return nullptr;
    m_siblingParent = parent;
    m_siblingIndex = i - 1;
    return SiblingAt(parent, i - 1);
}

void* CSFQTTreeCtrl::GetRootItem() const
{
    return topLevelItem(0);
}

void CSFQTTreeCtrl::ExpandTreeItem(void* item, unsigned int code)
{
    if (QTreeWidgetItem* p = Real(item)) {
        if (code != 0)
            MayHaveChildren(this, p);
        p->setExpanded(code != 0);
    }
}

// Returns the first item whose text matches exactly. Under the root marker only top-level items
// are compared. Under an item, each child is compared and then that child's own children before
// the next child, so a grandchild below the first child is found ahead of a match in the second
// child.
void* CSFQTTreeCtrl::FindChildItem(const char16_t* text, void* parent) const
{
    if (parent == nullptr)
        return nullptr;
    const QString wanted = QStringFromSF(text);
    if (reinterpret_cast<uintptr_t>(parent) == kRootMarker) {
        for (int i = 0; i < topLevelItemCount(); ++i) {
            if (topLevelItem(i)->text(0) == wanted)
                return topLevelItem(i);
        }
        return nullptr;
    }
    QTreeWidgetItem* p = Real(parent);
    if (p == nullptr)
        return nullptr;
    for (int i = 0; i < p->childCount(); ++i) {
        QTreeWidgetItem* child = p->child(i);
        if (child->text(0) == wanted)
            return child;
        for (int j = 0; j < child->childCount(); ++j) {
            if (child->child(j)->text(0) == wanted)
                return child->child(j);
        }
    }
    return nullptr;
}

void* CSFQTTreeCtrl::SetImageList(void*, int)
{
    return nullptr;
}

int CSFQTTreeCtrl::SetItemData(void* item, unsigned long data)
{
    QTreeWidgetItem* p = Real(item);
    if (p == nullptr)
        return 0;
    QuietScope quiet(this); // a number of the program's, not a change of the check
    // The exact type matters: CompactTreeItem keeps only a qulonglong in its member, and another
    // integer type would go to the base item's list.
    p->setData(0, Qt::UserRole, QVariant::fromValue<qulonglong>(data));
    return 1;
}

int CSFQTTreeCtrl::DeleteAllItems()
{
    QuietScope quiet(this);
    // The held pointers are about to be deleted, so their selection is dropped instead of applied.
    m_batchSelect.clear();
    while (topLevelItemCount() > 0)
        delete takeTopLevelItem(0);
    m_setItems.clear();
    m_pArmedItem = nullptr;
    return 1;
}

void CSFQTTreeCtrl::SetItemImage(void*, int, int) {}

int CSFQTTreeCtrl::GetItemImage(void*, int&, int&) const
{
    return 1;
}

// Takes an item and all its descendants out of the set and disarms a pending check box click on
// one of them. It must run before the item is deleted, because it reads the children, and deleting
// an item deletes those too.
void CSFQTTreeCtrl::ForgetSubtree(QTreeWidgetItem* item)
{
    QVector<QTreeWidgetItem*> stack{item};
    while (!stack.isEmpty()) {
        QTreeWidgetItem* p = stack.takeLast();
        m_setItems.Erase(p);
        if (m_pArmedItem == p)
            m_pArmedItem = nullptr;
        for (int i = 0; i < p->childCount(); ++i)
            stack.append(p->child(i));
    }
}

// Deletes the children before the item itself. Only the item the call started with is compared
// with keep, as the recursion passes null: DeleteItem(p, p) empties p and leaves it in the tree,
// while any other keep spares nothing.
void CSFQTTreeCtrl::DeleteSubtree(QTreeWidgetItem* item, QTreeWidgetItem* keep)
{
    // The loop ends because each pass deletes child 0, and an item's destructor takes it out of
    // its parent, so the next child moves up to index 0.
    while (item->childCount() > 0) {
        QTreeWidgetItem* child = item->child(0);
        DeleteSubtree(child, nullptr);
    }
    if (item == keep)
        return;
    ForgetSubtree(item);
    delete item;
}

int CSFQTTreeCtrl::DeleteItem(void* item, void* keep)
{
    QTreeWidgetItem* p = Real(item);
    if (p == nullptr)
        return 0;
    // Held selections are applied while their items still exist. A pointer left in the list could
    // later match a new item that was given the same address.
    FlushBatchSelect();
    QuietScope quiet(this);
    DeleteSubtree(p, Real(keep));
    return 1;
}

void* CSFQTTreeCtrl::InsertItem(const char16_t* text, void* parent, void* after)
{
    if (parent == nullptr || reinterpret_cast<uintptr_t>(parent) == kLastMarker)
        return nullptr;
    return InsertItem(SFSharedText(QStringFromSF(text)), parent, after);
}

void* CSFQTTreeCtrl::InsertItem(const QString& text, void* parent, void* after)
{
    if (parent == nullptr || reinterpret_cast<uintptr_t>(parent) == kLastMarker)
        return nullptr;
    QuietScope quiet(this);
    auto* item = new CompactTreeItem;
    // With check boxes, setting a state is what makes a box appear, even for Unchecked. Without
    // them no state is stored, and the flag goes too, so mouseReleaseEvent does not arm the item.
    if (m_bCheckBoxes)
        item->setCheckState(0, Qt::Unchecked);
    else
        item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
    item->SetNewText(text);
    // A leaf until a child comes or it is opened (MayHaveChildren): the
    // tree's layout then skips asking the item for children, another memory
    // fetch per item at every layout.
    item->setFlags(item->flags() | Qt::ItemNeverHasChildren);
    item->setForeground(0, SFSharedBrush(m_clrNormal));
    m_setItems.Insert(item);

    const bool last = reinterpret_cast<uintptr_t>(after) == kLastMarker;
    if (reinterpret_cast<uintptr_t>(parent) == kRootMarker) {
        int index = 0;
        if (!last) {
            QTreeWidgetItem* a = Real(after);
            // Only a top-level item counts as predecessor at this level. After the one at index 2
            // the new item lands at 3; a null, unknown or nested predecessor puts it first.
            const int i = (a != nullptr && a->parent() == nullptr) ? indexOfTopLevelItem(a) : -1;
            index = i >= 0 ? i + 1 : 0;
        }
        insertTopLevelItem(index, item);
        return item;
    }
    QTreeWidgetItem* p = Real(parent);
    // The parent may itself still be marked as a leaf and must lose the mark before the child
    // arrives, or the tree would not lay out the child.
    MayHaveChildren(this, p);
    if (last) {
        p->addChild(item);
    } else if (after == parent) {
        p->insertChild(0, item);
    } else {
        QTreeWidgetItem* a = Real(after);
        // A predecessor at index 2 gives place 3. One that is not a child of this parent gives -1,
        // and so place 0.
        const int i = a != nullptr ? p->indexOfChild(a) : -1;
        p->insertChild(i >= 0 ? i + 1 : 0, item);
    }
    return item;
}

unsigned int CSFQTTreeCtrl::GetItemState(void* item, unsigned int) const
{
    QTreeWidgetItem* p = Real(item);
    if (p == nullptr)
        return 0xFFFFFFFFu;
    // Selections that SetCheck holds back during a batch are applied first, so that the answer
    // includes them.
    const_cast<CSFQTTreeCtrl*>(this)->FlushBatchSelect();
    return p->isSelected() ? 1u : 0u;
}

// Gives all descendants the check state, at any depth. An open item with more than 30 children is
// closed meanwhile, so that the changes fall on rows that are not shown, and is opened again
// afterwards; one with exactly 30 stays open.
void CSFQTTreeCtrl::SetChildItemCheck(QTreeWidgetItem* item, bool checked)
{
    const int n = item->childCount();
    const bool collapse = item->isExpanded() && n > 30;
    if (collapse)
        item->setExpanded(false);
    for (int i = 0; i < n; ++i) {
        QTreeWidgetItem* child = item->child(i);
        qDebug("SetChildItemCheck:%d", i);
        if (IsChecked(child) && !checked)
            child->setCheckState(0, Qt::Unchecked);
        else if (!IsChecked(child) && checked)
            child->setCheckState(0, Qt::Checked);
        // Goes down even when the child already had the wanted state, because its own children may
        // differ from it.
        SetChildItemCheck(child, checked);
    }
    if (collapse)
        item->setExpanded(true);
}

// Brings the ancestors in line with an item whose state was just set. Unchecking clears each
// checked ancestor until one is found that is not checked. Checking sets a parent once all its
// other children are checked, then tries the next level: with A and B checked, checking C also
// checks their parent.
void CSFQTTreeCtrl::SetParentItemCheck(QTreeWidgetItem* item, bool checked)
{
    QTreeWidgetItem* from = item;
    for (QTreeWidgetItem* p = from->parent(); p != nullptr; from = p, p = p->parent()) {
        if (IsChecked(p)) {
            if (checked)
                return;
            p->setCheckState(0, Qt::Unchecked);
            continue;
        }
        if (!checked)
            return;
        for (int i = 0; i < p->childCount(); ++i) {
            QTreeWidgetItem* c = p->child(i);
            // The child the walk came from counts as checked without being asked, since the caller
            // or the previous round has just set it.
            if (c != from && !IsChecked(c))
                return;
        }
        p->setCheckState(0, Qt::Checked);
    }
}

int CSFQTTreeCtrl::SetCheck(void* item, int check)
{
    QTreeWidgetItem* p = Real(item);
    if (p == nullptr)
        return 0;
    // Without check boxes there is no state to set, but a known item still counts as success.
    if (!m_bCheckBoxes)
        return 1;
    QuietScope quiet(this);
    p->setCheckState(0, check != 0 ? Qt::Checked : Qt::Unchecked);
    // The check state is already set at this point; during a batch only the selection waits for
    // EndBatch or for an earlier flush.
    if (m_nBatch > 0)
        m_batchSelect.push_back(p);
    else
        p->setSelected(true);
    if (m_bAutoCheck) {
        SetChildItemCheck(p, check != 0);
        SetParentItemCheck(p, check != 0);
    }
    return 1;
}

void CSFQTTreeCtrl::BeginBatch() { ++m_nBatch; }

void CSFQTTreeCtrl::EndBatch()
{
    // Batches can nest, and only the outermost end applies the held selections. An end without a
    // begin does nothing, so the count never goes below 0.
    if (m_nBatch > 0 && --m_nBatch == 0)
        FlushBatchSelect();
}

namespace {
// The same items as ranges, overlapping or touching runs of one parent and
// the same columns joined into one.
QItemSelection JoinedRuns(const QItemSelection& ranges)
{
    struct Run
    {
        QModelIndex parent;
        int left, right, top, bottom;
    };
    std::vector<Run> runs;
    runs.reserve(static_cast<size_t>(ranges.size()));
    for (const QItemSelectionRange& r : ranges)
        if (r.isValid())
            runs.push_back({r.parent(), r.left(), r.right(), r.top(), r.bottom()});
    // Sorting puts the ranges of one parent and the same columns next to each other by top row, so
    // a single pass is enough to join them.
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) {
        return std::tie(a.parent, a.left, a.right, a.top) < std::tie(b.parent, b.left, b.right, b.top);
    });
    QItemSelection joined;
    const QAbstractItemModel* model = ranges.isEmpty() ? nullptr : ranges.front().model();
    for (size_t i = 0; i < runs.size();) {
        Run run = runs[i++];
        // Rows 0-2 and 3-5 become 0-5, because 3 <= 2 + 1. Rows 0-2 and 4-5 stay apart, as row 3
        // is not selected.
        while (i < runs.size() && runs[i].parent == run.parent && runs[i].left == run.left &&
               runs[i].right == run.right && runs[i].top <= run.bottom + 1) {
            // The larger end is kept because a range can lie inside the one before it: 0-9
            // followed by 2-4 must still end at 9.
            run.bottom = std::max(run.bottom, runs[i].bottom);
            ++i;
        }
        joined.append(QItemSelectionRange(model->index(run.top, run.left, run.parent),
                                          model->index(run.bottom, run.right, run.parent)));
    }
    return joined;
}
} // namespace

// One selection step for the held items, each run of following siblings as one range.
void CSFQTTreeCtrl::FlushBatchSelect()
{
    if (m_batchSelect.empty())
        return;
    std::vector<QTreeWidgetItem*> items;
    // The list is emptied before any selection changes, so a call that comes back in here
    // meanwhile finds nothing left to do.
    items.swap(m_batchSelect);
    QItemSelection selection;
    QModelIndex first, last;
    for (QTreeWidgetItem* item : items) {
        // An item may have been deleted during the batch. The set compares the address only, so a
        // pointer that is no longer valid is skipped without being read.
        if (!m_setItems.Contains(item))
            continue;
        const QModelIndex index = indexFromItem(item);
        // A run grows only when an item directly follows the one before it. Items held as rows 4,
        // 5, 6 make one range; held as 6, 5, 4 they make three, which JoinedRuns still merges.
        if (last.isValid() && index.parent() == last.parent() && index.row() == last.row() + 1) {
            last = index;
            continue;
        }
        if (first.isValid())
            selection.select(first, last);
        first = last = index;
    }
    if (first.isValid())
        selection.select(first, last);
    if (selection.isEmpty())
        return;
    QuietScope quiet(this);
    // The selection model compares its ranges pairwise on every change: one
    // range more per batch would make each batch of a long tree dearer than
    // the last. The selection is given whole, its runs joined; what changes,
    // and so what is told, is only the new items.
    QItemSelection whole = selectionModel()->selection();
    whole.append(selection);
    // The current selection is part of the new one, so clearing first loses nothing.
    selectionModel()->select(JoinedRuns(whole), QItemSelectionModel::ClearAndSelect);
}

int CSFQTTreeCtrl::GetCheck(void* item) const
{
    QTreeWidgetItem* p = Real(item);
    return (p != nullptr && p->checkState(0) != Qt::Unchecked) ? 1 : 0;
}

void CSFQTTreeCtrl::SetItemHilight(void* item, int on)
{
    QTreeWidgetItem* p = Real(item);
    if (p == nullptr)
        return;
    QuietScope quiet(this);
    // Every item of this tree is a compact one (InsertItem).
    static_cast<CompactTreeItem*>(p)->SetHilighted(on != 0);
    // Only switching on scrolls, and no further than needed to show the row. Both branches replace
    // the text colour, including one set by SetItemEnable.
    if (on != 0) {
        p->setForeground(0, SFSharedBrush(m_clrHilight));
        scrollToItem(p, QAbstractItemView::EnsureVisible);
    } else {
        p->setForeground(0, SFSharedBrush(m_clrNormal));
    }
}

bool CSFQTTreeCtrl::IsHilighted(const QTreeWidgetItem* item) const
{
    // The set holds only items made by InsertItem, which is what makes the cast valid. Contains
    // also answers false for null, so callers can pass the result of Real directly.
    return Contains(item) && static_cast<const CompactTreeItem*>(item)->Hilighted();
}

int CSFQTTreeCtrl::IsItemHilight(void* item)
{
    return IsHilighted(Real(item)) ? 1 : 0;
}

// Looks one level down only: at the direct children of an item, or at the top-level items for the
// root marker.
int CSFQTTreeCtrl::IsAnyChildItemHilight(void* item)
{
    if (reinterpret_cast<uintptr_t>(item) == kRootMarker) {
        for (int i = 0; i < topLevelItemCount(); ++i) {
            if (IsHilighted(topLevelItem(i)))
                return 1;
        }
        return 0;
    }
    QTreeWidgetItem* p = Real(item);
    if (p == nullptr)
        return 0;
    for (int i = 0; i < p->childCount(); ++i) {
        if (IsHilighted(p->child(i)))
            return 1;
    }
    return 0;
}

// Passes the state down to all descendants whatever m_bAutoCheck says. No QuietScope is opened, so
// changes of state go through OnItemChanged to the page, unlike those made by SetCheck.
void CSFQTTreeCtrl::SetAllItemCheck(int check)
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = topLevelItem(i);
        top->setCheckState(0, check != 0 ? Qt::Checked : Qt::Unchecked);
        SetChildItemCheck(top, check != 0);
    }
}

// Looks at the top level only. A partly checked item passes, and an empty tree answers 0.
int CSFQTTreeCtrl::IsAllItemCheck()
{
    if (topLevelItemCount() == 0)
        return 0;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        if (topLevelItem(i)->checkState(0) == Qt::Unchecked)
            return 0;
    }
    return 1;
}

int CSFQTTreeCtrl::ItemHasChildren(void* item) const
{
    if (reinterpret_cast<uintptr_t>(item) == kRootMarker)
        return topLevelItemCount();
    QTreeWidgetItem* p = Real(item);
    return p != nullptr ? p->childCount() : 0;
}

int CSFQTTreeCtrl::SetItemIcon(void* item, const char16_t* file)
{
    QTreeWidgetItem* p = Real(item);
    if (p == nullptr)
        return 0;
    p->setIcon(0, QIcon(GetSFResourcePath() + QStringFromSF(file)));
    return 1;
}

int CSFQTTreeCtrl::SetItemIcon(unsigned long data, int on)
{
    // An item without data never matches, not even for 0, because ReadDataNumber returns false for
    // it. An item whose string is not a number is read as 0 and does match 0.
    auto matches = [data](QTreeWidgetItem* item) {
        unsigned long value = 0;
        return ReadDataNumber(item, value) && value == data;
    };
    QTreeWidgetItem* found = nullptr;
    // Searches the top-level items and their direct children, and the first match wins. The test
    // on found ends this loop after the inner one has broken off.
    for (int i = 0; i < topLevelItemCount() && found == nullptr; ++i) {
        QTreeWidgetItem* top = topLevelItem(i);
        if (matches(top)) {
            found = top;
            break;
        }
        for (int j = 0; j < top->childCount(); ++j) {
            if (matches(top->child(j))) {
                found = top->child(j);
                break;
            }
        }
    }
    if (found == nullptr)
        return 0;
    found->setIcon(0, QIcon(on != 0 ? m_pixOn : m_pixOff));
    return 1;
}

void CSFQTTreeCtrl::GetClientRect(RECT* rect)
{
    if (rect == nullptr)
        return;
    rect->left = 0;
    rect->top = 0;
    // Right and bottom are the last pixel: a tree 200 wide reports 199, which MoveWindow(RECT*)
    // turns back into 200.
    rect->right = width() - 1;
    rect->bottom = height() - 1;
}

void CSFQTTreeCtrl::SetEnable(int enable)
{
    setEnabled(enable != 0);
    // Only the value 1 also takes the keyboard focus; another non-zero value just enables the
    // tree.
    if (enable == 1)
        setFocus();
}

void CSFQTTreeCtrl::SetItemUserCheckable(void* item, int on)
{
    QTreeWidgetItem* p = Real(item);
    if (p == nullptr)
        return;
    // Changing the flags raises itemChanged although nobody changed the check. This makes
    // OnItemChanged swallow that one notice.
    m_bSkipNextChange = true;
    if (on != 0) {
        p->setFlags(p->flags() | Qt::ItemIsUserCheckable);
    } else {
        p->setFlags(p->flags() & ~Qt::ItemIsUserCheckable);
        // Removing the state takes the box away: an empty value is not a compact one, so setData()
        // clears the kCheck bit and the view finds no check state.
        p->setData(0, Qt::CheckStateRole, QVariant());
    }
}

void CSFQTTreeCtrl::SetUserCheckableDeep(QTreeWidgetItem* item, bool on)
{
    for (int i = 0; i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        // Set anew for every child, because OnItemChanged clears the mark after a single notice.
        // Only the flag is changed here; the check state of a descendant stays as it is.
        m_bSkipNextChange = true;
        child->setFlags(on ? (child->flags() | Qt::ItemIsUserCheckable) : (child->flags() & ~Qt::ItemIsUserCheckable));
        SetUserCheckableDeep(child, on);
    }
}

void CSFQTTreeCtrl::SetUserCheckable(int on)
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = topLevelItem(i);
        SetItemUserCheckable(top, on);
        SetUserCheckableDeep(top, on != 0);
    }
}

void CSFQTTreeCtrl::SetToolTipText(void* item, const char16_t* text)
{
    if (QTreeWidgetItem* p = Real(item))
        p->setToolTip(0, QStringFromSF(text));
}

int CSFQTTreeCtrl::GetToolTipText(void* item, char16_t* buffer, int size)
{
    QTreeWidgetItem* p = RootOrItem(item);
    if (p == nullptr)
        return -1;
    return CopyText(p->toolTip(0), buffer, size);
}

void CSFQTTreeCtrl::SetObjectName(const char16_t* name)
{
    setObjectName(QStringFromSF(name));
}

void CSFQTTreeCtrl::SetItemIconBack(void* item, const char16_t* name)
{
    QTreeWidgetItem* p = Real(item);
    if (!Contains(p))
        return;
    const QString file = QStringFromSF(name);
    QIcon icon;
    // The two result pictures come from the pixmap cache, so marking many rows does not load the
    // same file again for each. Other names are turned into an icon of their own.
    if (file == QLatin1String("/ok.png") || file == QLatin1String("/error.png")) {
        const QPixmap* pix = GetCachedPixmap((GetSFResourcePath() + file).toStdString());
        if (pix != nullptr)
            icon = QIcon(*pix);
    } else if (file.isEmpty()) {
        // No picture takes a result icon away: a run that starts afresh
        // must not show the last run's result beside its device.
        if (columnCount() >= 2)
            p->setIcon(1, QIcon());
        return;
    } else {
        icon = QIcon(GetSFResourcePath() + file);
    }
    // A null pixmap gives a null icon; then the row keeps the icon it has and no column is added
    // for it.
    if (icon.isNull())
        return;
    // The second column appears with the first result icon, so a tree that never shows one keeps a
    // single column.
    if (columnCount() < 2)
        setColumnCount(2);
    p->setIcon(1, icon);
}

void CSFQTTreeCtrl::ExpangAll()
{
    MayAllHaveChildren(this, nullptr);
    expandAll();
}

bool CSFQTTreeCtrl::IsExpang(void* item)
{
    QTreeWidgetItem* p = Real(item);
    return p != nullptr && p->isExpanded();
}

void CSFQTTreeCtrl::SetExpang(void* item, bool expand)
{
    if (QTreeWidgetItem* p = Real(item)) {
        if (expand)
            MayHaveChildren(this, p);
        p->setExpanded(expand);
    }
}

void CSFQTTreeCtrl::SetExpangAndChild(void* item, bool expand)
{
    QTreeWidgetItem* p = Real(item);
    if (p == nullptr)
        return;
    if (expand)
        MayAllHaveChildren(this, p);
    for (QTreeWidgetItemIterator it(p); *it; ++it)
        (*it)->setExpanded(expand);
}

// A non-zero value disables the item and colours it kTextGreen; zero enables it and colours it
// kTextRed. Callers have to go by this and not by the method's name.
int CSFQTTreeCtrl::SetItemEnable(void* item, int value)
{
    QTreeWidgetItem* p = Real(item);
    if (p == nullptr)
        return 0;
    QuietScope quiet(this);
    if (value != 0) {
        p->setDisabled(true);
        p->setForeground(0, SFSharedBrush(ColorFromCOLORREF(kTextGreen)));
    } else {
        p->setDisabled(false);
        p->setForeground(0, SFSharedBrush(ColorFromCOLORREF(kTextRed)));
    }
    return 1;
}

int CSFQTTreeCtrl::SetItemDataEx(void* item, QString data)
{
    QTreeWidgetItem* p = Real(item);
    if (p == nullptr)
        return 0;
    // Shares its role with SetItemData, so each replaces what the other stored. GetItemData still
    // reads a string made of digits as a number.
    p->setData(0, Qt::UserRole, data);
    return 1;
}

QString CSFQTTreeCtrl::GetItemDataEx(void* item) const
{
    QTreeWidgetItem* p = Real(item);
    if (p == nullptr)
        return QString();
    return p->data(0, Qt::UserRole).toString();
}

int CSFQTTreeCtrl::DeleteCheckedItems()
{
    // Deleting an item takes its children along, so with every top-level item checked nothing
    // would remain and the whole tree can be emptied at once.
    if (IsAllItemCheck() == 1)
        return DeleteAllItems();
    QVector<QTreeWidgetItem*> checked;
    // Holds the items not yet deleted. If a parent and its child are both checked, deleting the
    // parent removes both from here, and the child's pointer, still in the checked list, is
    // skipped without being read.
    QSet<QTreeWidgetItem*> alive;
    // Collected first and deleted afterwards, so that the tree does not change under the iterator.
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        alive.insert(*it);
        if (IsChecked(*it))
            checked.append(*it);
    }
    QuietScope quiet(this);
    for (QTreeWidgetItem* item : checked) {
        // An earlier deletion may have taken this item with its parent.
        if (!alive.contains(item))
            continue;
        QVector<QTreeWidgetItem*> stack{item};
        while (!stack.isEmpty()) {
            QTreeWidgetItem* p = stack.takeLast();
            alive.remove(p);
            for (int i = 0; i < p->childCount(); ++i)
                stack.append(p->child(i));
        }
        ForgetSubtree(item);
        delete item;
    }
    return 1;
}

void CSFQTTreeCtrl::SetCheckedAuto(int on)
{
    // Only the value 1 switches this on; 2 or -1 switches it off.
    m_bAutoCheck = (on == 1);
}

// Lists the data of the checked items as strings, in tree order. A number 42 from SetItemData
// comes out as "42", and a checked item without data adds an empty string, so there is one entry
// per checked item.
QStringList CSFQTTreeCtrl::GetCheckLevel()
{
    QStringList list;
    for (QTreeWidgetItemIterator it(this); *it; ++it) {
        if (IsChecked(*it))
            list.append((*it)->data(0, Qt::UserRole).toString());
    }
    return list;
}

// A null handle gives a string of the single unit 0xFFFF, which a caller can tell from the empty
// string returned for an unknown handle.
QString CSFQTTreeCtrl::GetTreeItemTextEx(void* item)
{
    if (item == nullptr)
        return QString(QChar(0xFFFF));
    QTreeWidgetItem* p = RootOrItem(item);
    if (p == nullptr || !Contains(p))
        return QString();
    return p->text(0);
}

void CSFQTTreeCtrl::SortChild(void* item)
{
    QTreeWidgetItem* p = Real(item);
    if (p == nullptr)
        return;
    QList<QTreeWidgetItem*> children = p->takeChildren();
    // Compares code units and not numbers, so "Item10" comes before "Item2". Children with equal
    // texts keep their order because the sort is stable.
    std::stable_sort(children.begin(), children.end(), [](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        return QString::compare(a->text(0), b->text(0), Qt::CaseSensitive) < 0;
    });
    p->addChildren(children);
}

void CSFQTTreeCtrl::SetMenuEnable(int on)
{
    m_bMenuEnable = (on == 1);
}

void CSFQTTreeCtrl::SetMenu(void** menu)
{
    // The argument itself is taken as the address of the menu, whatever its type says; it is not a
    // pointer to a menu pointer.
    m_pMenu = reinterpret_cast<CSFMenu*>(menu);
}

void CSFQTTreeCtrl::SetMenuExTag(void* item, QString tag)
{
    if (QTreeWidgetItem* p = Real(item))
        p->setWhatsThis(0, tag);
}

// As long as the map has entries it takes the place of the menu given to SetMenu; an empty map
// brings that one back.
void CSFQTTreeCtrl::SetMenuEx(const std::map<QString, void*>& menus)
{
    m_mapTagMenu.clear();
    for (const auto& entry : menus)
        m_mapTagMenu.insert(entry.first, static_cast<CSFMenu*>(entry.second));
}

// Mode 1 makes a column as wide as its content, so long rows can be scrolled to. Any other mode
// fits the columns to the width of the view.
void CSFQTTreeCtrl::ChangeHeadModel(int mode)
{
    if (mode == 1) {
        header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        header()->setStretchLastSection(false);
    } else {
        header()->setSectionResizeMode(QHeaderView::Stretch);
        header()->setStretchLastSection(true);
    }
}

// The column is as wide as its rows, and measuring them first lays out every
// row of the tree: at 100,000 rows filled part by part, a full layout after
// each part, although no one sees the tree. A hidden tree keeps its width;
// rows that joined meanwhile are laid out and measured once it shows.
int CSFQTTreeCtrl::sizeHintForColumn(int column) const
{
    if (!isVisible())
        return header()->sectionSize(column);
    return QTreeWidget::sizeHintForColumn(column);
}

// The toolkit reports any change of an item's data here, not only the check, and each report is
// passed on as the current check state. That is why program changes need a QuietScope or
// m_bSkipNextChange.
void CSFQTTreeCtrl::OnItemChanged(QTreeWidgetItem* item, int)
{
    if (m_nQuiet > 0)
        return;
    if (m_pEventSink != nullptr && !m_bSkipNextChange) {
        m_pEventSink->OnItemCheckStateChanged(item, IsChecked(item) ? 1 : 0);
        return;
    }
    // Reached when a notice was swallowed or there is no page; the mark is spent, so the next
    // change is reported again.
    m_bSkipNextChange = false;
}

void CSFQTTreeCtrl::OnItemClick(QTreeWidgetItem* item, int)
{
    if (m_nQuiet > 0)
        return;
    if (item != nullptr && item == m_pArmedItem) {
        // The toolkit toggles the box before it reports the click, so this is already the new
        // state, and it is what the children and parents are given.
        const bool checked = IsChecked(item);
        if (!checked)
            m_pArmedItem = nullptr;
        item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
        if (m_bAutoCheck) {
            SetChildItemCheck(item, checked);
            SetParentItemCheck(item, checked);
        }
    }
    if (m_pEventSink != nullptr)
        m_pEventSink->OnItemClick(item, 0);
}

void CSFQTTreeCtrl::OnCurItemChanged(QTreeWidgetItem*, QTreeWidgetItem*) {}

// Chooses the menu in three ways. Without a tag map it is the one from SetMenu; on empty space it
// is the map's first entry, the one with the smallest tag; on a row it is the entry for the row's
// tag. A row without a tag looks up the empty string, so it gets a menu only if the map has an
// entry for that.
void CSFQTTreeCtrl::OnShowRightMenu(QPoint ptItem)
{
    if (m_nQuiet > 0 || !m_bMenuEnable)
        return;
    QTreeWidgetItem* item = itemAt(ptItem);
    CSFMenu* menu = nullptr;
    if (m_mapTagMenu.isEmpty()) {
        if (m_pMenu == nullptr) {
            qDebug(" one Menu is null;don't show!");
            return;
        }
        menu = m_pMenu;
    } else if (item == nullptr) {
        menu = m_mapTagMenu.first();
        if (menu == nullptr) {
            qDebug("Show Menu false! map Menu is null;don't show!");
            return;
        }
    } else {
        auto it = m_mapTagMenu.constFind(item->whatsThis(0));
        if (it == m_mapTagMenu.constEnd()) {
            qDebug("Show Menu false! Menu not find tag;please check!");
            return;
        }
        if (it.value() == nullptr) {
            qDebug("Show Menu false! find tag map Menu is null;don't show!");
            return;
        }
        menu = it.value();
    }
    // The page is told before the menu opens, so it can still prepare it. The item is null when
    // the click hit no row.
    if (m_pEventSink != nullptr)
        m_pEventSink->OnRightItemCheckBoxClick(item, menu);
    // The menu opens at the cursor's screen position, because ptItem is relative to the tree's own
    // area.
    const QPoint pos = QCursor::pos();
    menu->Popup(pos.x(), pos.y());
}

void CSFQTTreeCtrl::mousePressEvent(QMouseEvent* event)
{
    QTreeWidget::mousePressEvent(event);
}

void CSFQTTreeCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    // Another button leaves item null, so the event goes straight on to the toolkit.
    QTreeWidgetItem* item = event->button() == Qt::LeftButton ? itemAt(event->pos()) : nullptr;
    if (item != nullptr) {
        const QRect rc = visualItemRect(item);
        const int x = event->pos().x();
        const bool userCheckable = (item->flags() & Qt::ItemIsUserCheckable) != 0;
        if (x >= rc.left() && x <= rc.left() + kCheckZone) {
            // The item has to be armed before the base handler at the end runs, because that one
            // emits itemClicked and OnItemClick looks for the armed item.
            if (userCheckable)
                m_pArmedItem = item;
            // Sent before the base handler toggles the box, so a page that calls GetCheck in this
            // callback still sees the old state.
            if (m_pEventSink != nullptr)
                m_pEventSink->OnItemCheckBoxClick(item, userCheckable ? 1u : 0u);
        }
        // For a row below the top level that shows a result icon, a single click outside the check
        // zone is reported as a double click.
        if (item->parent() != nullptr && !item->icon(1).isNull() && x > rc.left() + kCheckZone &&
            x <= rc.right() && m_pEventSink != nullptr) {
            tagPOINT pt{event->pos().x(), event->pos().y()};
            m_pEventSink->OnItemDbClick(item, pt);
        }
    }
    QTreeWidget::mouseReleaseEvent(event);
}

void CSFQTTreeCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    QTreeWidgetItem* item = itemAt(event->pos());
    if (item == nullptr)
        return;
    // Only top-level rows get the toolkit's own double-click handling, which opens and closes
    // them. Rows below are reported to the page instead.
    if (item->parent() == nullptr) {
        QTreeWidget::mouseDoubleClickEvent(event);
        return;
    }
    const QRect rc = visualItemRect(item);
    const int x = event->pos().x();
    // The check zone is left out, so two quick clicks on a box are not taken for a double click on
    // the row.
    if (x > rc.left() + kCheckZone && x <= rc.right() && m_pEventSink != nullptr) {
        tagPOINT pt{event->pos().x(), event->pos().y()};
        m_pEventSink->OnItemDbClick(item, pt);
    }
}

// The base handler is not called, so arrow keys and the like do not move through the tree. The
// page gets Qt's modifier and key values, not Windows key codes.
void CSFQTTreeCtrl::keyPressEvent(QKeyEvent* event)
{
    if (m_pEventSink != nullptr)
        m_pEventSink->OnDlgKeyDown(static_cast<unsigned int>(event->modifiers()), static_cast<unsigned int>(event->key()));
}

CSFTreeCtrl* CreateSFTreeCtrl(ISFTreeCtrlEvent* sink)
{
    return new CSFQTTreeCtrl(sink);
}

void DestroySFTreeCtrl(CSFTreeCtrl* facade)
{
    // A placed tree belongs to its parent window.
    auto* tree = dynamic_cast<CSFQTTreeCtrl*>(facade);
    // The cast gives null for a null facade and for one of another class, and then nothing is
    // deleted.
    if (tree != nullptr && tree->parent() == nullptr)
        delete tree;
}
