// The painted cells of the list control: check boxes and operate-button rows,
// their pictures, hit testing, clicks, the row keys and row reordering.
#include "widgets/SFQTListCell.h"
#include "widgets/SFQTStyleHelper.h"
#include "widgets/SFTextColours.h"
#include <QAccessible>
#include <QMetaMethod>

#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyledItemDelegate>
#include <QToolTip>
#include <algorithm>
#include <cmath>

using namespace SFCheckImage;

// Draws check boxes and rows of buttons straight onto table items and handles the mouse on them,
// without a child widget for each. An item keeps its common values in compact fields and leaves
// the rest to the base item; the delegate paints the item first and its parts on top, and hit
// testing uses the same part rectangles. Where nobody listens for item changes, a fill places
// items with the model's signals blocked, and one joined notice follows from the event loop. Row
// keys lead to a first-column item and from there to its current row. Sorting works out a list of
// rows, which the model's own sort then carries out through order numbers in the first column.
bool CSFQTListCtrl::Cell::s_reordering = false;
const CSFQTListCtrl::Cell::Extra CSFQTListCtrl::Cell::s_noExtra;
// A field added to Cell itself is paid for by every cell of every list, so the build stops once
// the limit is passed; seldom used state belongs in Extra.
static_assert(sizeof(CSFQTListCtrl::Cell) <= sizeof(QTableWidgetItem) + 24, "a plain cell stays small");

CSFQTListCtrl::Cell::~Cell()
{
    // The key index holds bare pointers to cells, so a cell must withdraw its entry before it
    // goes. The owner is set by IndexKey and cleared by ForgetKey; a cell that was never indexed
    // has nothing to do here.
    if (m_extra && m_extra->keyOwner.list != nullptr)
        m_extra->keyOwner.list->ForgetKey(this);
}

// Display and edit text share one bit, because a table item treats them as one value. Zero means
// the role has no compact field.
uint8_t CSFQTListCtrl::Cell::RoleBit(int role)
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return kText;
    case Qt::ForegroundRole:
        return kForeground;
    case Qt::BackgroundRole:
        return kBackground;
    case Qt::TextAlignmentRole:
        return kAlign;
    case Qt::UserRole:
        return kNumber;
    default:
        return 0;
    }
}

// The type counts as well as the role, since a compact field can give back one type only. A QColor
// for the foreground or a string for the user role gets 0 and is kept by the base item, so it is
// read back as the type it was set with.
uint8_t CSFQTListCtrl::Cell::CompactBit(int role, const QVariant& value)
{
    const uint8_t bit = RoleBit(role);
    const int type = value.userType();
    switch (bit) {
    case kText:
        return type == QMetaType::QString ? bit : 0;
    case kForeground:
    case kBackground:
        return type == QMetaType::QBrush ? bit : 0;
    case kAlign:
    case kNumber:
        return type == QMetaType::Int ? bit : 0;
    default:
        return 0;
    }
}

namespace {
// The plain colour brushes of list cells, each kept once (interface thread only,
// as every item); place 0 is none.
struct CellBrushes
{
    QHash<QRgb, uint8_t> places;
    // The size matches what a uint8_t can address; entry 0 is never filled, as 0 means "not kept
    // here".
    QBrush brushes[256];
};
// One table serves all lists. Entries are never removed or changed, so a place stored in a cell
// stays good for as long as the program runs.
CellBrushes& Brushes()
{
    static CellBrushes table;
    return table;
}
} // namespace

// Gives the place of a colour, adding it when new, or 0 when the brush can't be kept here; on 0
// the caller has to store the brush another way.
uint8_t CSFQTListCtrl::Cell::BrushPlace(const QBrush& brush)
{
    // The key is the 32-bit colour alone, so a pattern, a transform or another colour model would
    // be lost on the way back.
    if (brush.style() != Qt::SolidPattern || brush.color().spec() != QColor::Rgb || !brush.transform().isIdentity())
        return 0;
    const QRgb key = brush.color().rgba();
    // QColor holds 16 bits a channel: a red of 0x1234 is cut to 0x12 and comes back as 0x1212,
    // which differs, so that brush is refused.
    if (brush.color() != QColor::fromRgba(key)) // finer than 8 bits a channel
        return 0;
    CellBrushes& table = Brushes();
    auto it = table.places.constFind(key);
    if (it != table.places.constEnd())
        return it.value();
    // Places run from 1 to 255. With 255 colours kept, the next would be 256, which wraps to 0 in
    // a uint8_t; further colours are turned away instead.
    if (table.places.size() >= 255)
        return 0;
    const uint8_t place = static_cast<uint8_t>(table.places.size() + 1);
    table.places.insert(key, place);
    table.brushes[place] = brush;
    return place;
}

QBrush CSFQTListCtrl::Cell::BrushAt(uint8_t place)
{
    return Brushes().brushes[place];
}

// A set bit in m_has makes the compact field answer; with the bit clear the question goes to the
// base item. An older base value for the same role may therefore lie hidden beneath a compact one.
QVariant CSFQTListCtrl::Cell::data(int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        if (m_has & kText)
            return m_text;
        break;
    case Qt::ForegroundRole:
        if (m_has & kForeground)
            return BrushAt(m_foreground);
        break;
    case Qt::BackgroundRole:
        if (m_has & kBackground)
            return BrushAt(m_background);
        break;
    case Qt::TextAlignmentRole:
        if (m_has & kAlign)
            return static_cast<int>(m_align);
        break;
    case Qt::UserRole:
        if (m_has & kNumber)
            return m_number;
        break;
    default:
        break;
    }
    return QTableWidgetItem::data(role);
}

// Uses a compact field when role, type and value all fit, and the base item otherwise. Either way
// data() must give the new value before anyone is told of the change.
void CSFQTListCtrl::Cell::setData(int role, const QVariant& value)
{
    uint8_t bit = CompactBit(role, value);
    uint8_t brush = 0;
    // A brush without a place, because of its kind or because the colour table is full, falls back
    // to the base item.
    if (bit == kForeground || bit == kBackground) {
        brush = BrushPlace(value.value<QBrush>());
        if (brush == 0)
            bit = 0;
    } else if (bit == kAlign && (value.toInt() < 0 || value.toInt() > 0xffff)) {
        // m_align has 16 bits, so -1 or 70000 would be cut short; such values go to the base item
        // whole.
        bit = 0;
    }
    // Header items take this way too: they are no cells of the table, so the index worked out for
    // the notice below would not fit them.
    if (bit == 0 || (flags() & kHeaderItem)) {
        // Kept in the list of values; a value kept here before no longer shows.
        m_has &= static_cast<uint8_t>(~RoleBit(role));
        // The bit has to be cleared before this call: the notice sent from inside it makes views
        // ask data() again, and they would still get the compact value.
        QTableWidgetItem::setData(role, value);
        return;
    }
    if ((m_has & bit) && data(role) == value)
        return; // unchanged: no notice, as for any item
    switch (bit) {
    case kText:
        m_text = SFSharedText(value.toString());
        break;
    case kForeground:
        m_foreground = brush;
        break;
    case kBackground:
        m_background = brush;
        break;
    case kAlign:
        m_align = static_cast<uint16_t>(value.toInt());
        break;
    default:
        m_number = value.toInt();
        break;
    }
    // Set before the notice, since listeners read the value back through data() while it is being
    // sent.
    m_has |= bit;
    // The notice the table sends for a changed item.
    QTableWidget* table = tableWidget();
    if (table == nullptr)
        return;
    const QModelIndex index = table->model()->index(row(), column());
    if (!index.isValid())
        return;
    // (Role lists made once: a long fill sends one notice per cell.)
    static const QVector<int> textRoles{Qt::DisplayRole, Qt::EditRole};
    static const QVector<int> foregroundRoles{Qt::ForegroundRole};
    static const QVector<int> backgroundRoles{Qt::BackgroundRole};
    static const QVector<int> alignRoles{Qt::TextAlignmentRole};
    static const QVector<int> numberRoles{Qt::UserRole};
    const QVector<int>& roles = bit == kText         ? textRoles
                                : bit == kForeground ? foregroundRoles
                                : bit == kBackground ? backgroundRoles
                                : bit == kAlign      ? alignRoles
                                                     : numberRoles;
    emit table->model()->dataChanged(index, index, roles);
}

// Stores a brush without any notice; when *changed comes back true the caller has to repaint.
// False means nothing was stored and setData must be used. A placeMemo starts at -1 and keeps the
// place found for the first cell, so a row needs one look into the colour table; it holds for that
// one brush only. A remembered 0 turns the later cells away just as quickly.
bool CSFQTListCtrl::Cell::SetBrushQuietly(int role, const QBrush& brush, bool* changed, int* placeMemo)
{
    const uint8_t bit = role == Qt::ForegroundRole ? kForeground : role == Qt::BackgroundRole ? kBackground : 0;
    if (bit == 0 || (flags() & kHeaderItem))
        return false;
    if (placeMemo != nullptr && *placeMemo < 0)
        *placeMemo = BrushPlace(brush);
    const uint8_t place = placeMemo != nullptr ? static_cast<uint8_t>(*placeMemo) : BrushPlace(brush);
    if (place == 0)
        return false;
    uint8_t& kept = bit == kForeground ? m_foreground : m_background;
    *changed = !(m_has & bit) || kept != place; // a place holds one colour
    kept = place;
    m_has |= bit;
    return true;
}

// The model's sort compares items through this. While ReorderRows runs, the order numbers decide;
// at other times the base comparison does. The flag is shared by all cells, so it must be on only
// around that one sort.
bool CSFQTListCtrl::Cell::operator<(const QTableWidgetItem& other) const
{
    if (s_reordering && other.type() == kType)
        return X().order < static_cast<const Cell&>(other).X().order;
    return QTableWidgetItem::operator<(other);
}

// Paints a cell as usual, then its check box and buttons over it.
class CSFQTListDelegate : public QStyledItemDelegate
{
public:
    explicit CSFQTListDelegate(CSFQTListCtrl* list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The usual drawing comes first, since its background would cover the box and buttons.
        QStyledItemDelegate::paint(painter, option, index);
        const CSFQTListCtrl::Cell* cell = m_list->CellAt(index.row(), index.column());
        if (cell == nullptr || !cell->HasPaint())
            return;
        // Only the cell under the hot index gets hover and pressed looks; for all others PaintCell
        // ignores the part number.
        const bool hot = m_list->m_hotIndex.isValid() && m_list->m_hotIndex == index;
        m_list->PaintCell(painter, option.rect, *cell, hot, m_list->m_nHotPart, m_list->m_bHotPressed);
    }

protected:
    // Runs after the base has filled in the item's own background, so a stripe wins over it. A
    // striped cell that a sort moves from row 2 to row 5 changes from the even to the odd colour
    // at the next paint.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Stripes follow the rows' places, so sorting needs no recolouring.
        const CSFQTListCtrl::Cell* cell = m_list->CellAt(index.row(), index.column());
        if (cell != nullptr && cell->stripe)
            option->backgroundBrush = QBrush(index.row() % 2 == 0 ? m_list->m_clrEvenRow : m_list->m_clrOddRow);
    }

private:
    // Not owned; the list is also this object's parent and deletes it.
    CSFQTListCtrl* m_list;
};

QStyledItemDelegate* NewListCellDelegate(CSFQTListCtrl* list)
{
    return new CSFQTListDelegate(list);
}

// ----------------------------------------------------------- cells and looks

CSFQTListCtrl::Cell* CSFQTListCtrl::CellAt(int row, int col) const
{
    QTableWidgetItem* it = item(row, col); // none outside the table
    return (it != nullptr && it->type() == Cell::kType) ? static_cast<Cell*>(it) : nullptr;
}

// Gives the Cell at a place and makes one where there is none or only an ordinary item; null is
// returned just for a place outside the table. Replacing an ordinary item deletes it, so pointers
// to it taken earlier must not be used afterwards.
CSFQTListCtrl::Cell* CSFQTListCtrl::MakeCell(int row, int col)
{
    if (!CellInRange(row, col))
        return nullptr;
    QTableWidgetItem* old = item(row, col);
    if (old != nullptr && old->type() == Cell::kType)
        return static_cast<Cell*>(old);
    return PlaceNewCell(row, col, old);
}

CSFQTListCtrl::Cell* CSFQTListCtrl::PlaceNewCell(int row, int col, const QTableWidgetItem* old)
{
    auto* cell = new Cell;
    // Assigning through the base copies values and flags but neither the item type nor the table.
    // The values land in the base item's list, where data() finds them as long as no compact bit
    // is set for their role.
    if (old != nullptr)
        static_cast<QTableWidgetItem&>(*cell) = *old;
    ++m_nQuietItems;
    PlaceItem(row, col, cell);
    --m_nQuietItems;
    return cell;
}

// With another size policy the base view works out its size anew on a change, a step that the
// short way through dataChanged leaves out.
bool CSFQTListCtrl::QuietItemsAllowed() const
{
    // (A range notice refreshes every open editor; cell widgets are static and
    // skipped, but each is looked at.)
    return QuietColoursAllowed() && sizeAdjustPolicy() == QAbstractScrollArea::AdjustIgnored && m_cells.size() < 64;
}

// Places an item at once but, when allowed, puts off telling the views. Held cells are joined into
// one rectangle: placing (3,1) and then (7,0) holds rows 3 to 7, columns 0 to 1. Cells inside it
// that did not change are merely drawn again.
void CSFQTListCtrl::PlaceItem(int row, int col, QTableWidgetItem* it)
{
    if (!QuietItemsAllowed()) {
        setItem(row, col, it);
        return;
    }
    {
        // Without sorting, placing an item sends the cell's notice and nothing else.
        const QSignalBlocker hold(model());
        setItem(row, col, it);
    }
    // A negative first row marks an empty range, so the first held cell sets all four edges.
    if (m_held.firstRow < 0) {
        m_held = HeldCells{row, row, col, col};
    } else {
        m_held.firstRow = std::min(m_held.firstRow, row);
        m_held.lastRow = std::max(m_held.lastRow, row);
        m_held.firstCol = std::min(m_held.firstCol, col);
        m_held.lastCol = std::max(m_held.lastCol, col);
    }
    // One send is queued however many cells a fill places. The call is bound to this list, so Qt
    // drops it if the list is destroyed first.
    if (!m_bHeldSendQueued) {
        m_bHeldSendQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Cleared before sending, so that a cell placed while the notice is out queues a
                // send of its own.
                m_bHeldSendQueued = false;
                SendHeldNotice();
            },
            Qt::QueuedConnection);
    }
}

void CSFQTListCtrl::SendHeldNotice()
{
    if (m_held.firstRow < 0)
        return;
    const HeldCells held = m_held;
    // Emptied before the signal goes out; cells that a listener places meanwhile then start a
    // fresh range and are not wiped with this one.
    m_held = HeldCells{};
    // Rows or columns may have been removed since the cells were placed; a range that runs past
    // the table has no valid indexes and is dropped.
    if (held.lastRow >= rowCount() || held.lastCol >= columnCount())
        return;
    // The cells were placed while nobody listened to item changes; one who
    // began since must not hear of them.
    const QSignalBlocker quiet(this);
    // The view receives the signal inside the emit, so the flag is seen by dataChanged for this
    // one notice and no other.
    m_bSendingHeld = true;
    emit model()->dataChanged(model()->index(held.firstRow, held.firstCol), model()->index(held.lastRow, held.lastCol));
    m_bSendingHeld = false;
}

// With accessibility active the base must see even a held notice, because it passes changes on to
// assistive tools.
void CSFQTListCtrl::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles)
{
    // A held notice: repaint the rows as each cell's own notice would have
    // repainted its cell (the view repaints the whole viewport for a range).
    if (m_bSendingHeld && !QAccessible::isActive()) {
        for (int row = topLeft.row(); row <= bottomRight.row(); ++row)
            RepaintCell(row, -1);
        return;
    }
    QTableWidget::dataChanged(topLeft, bottomRight, roles);
}

bool CSFQTListCtrl::eventFilter(QObject* watched, QEvent* event)
{
    // A new font or style of the vertical header resets the stored least row height to -1. The
    // event itself still goes on to the base.
    if (watched == verticalHeader() && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange))
        m_nLeastRowHeight = -1;
    return QTableWidget::eventFilter(watched, event);
}

// Everything wanted from the old item has to be taken before PlaceItem, because placing the new
// item deletes the old one.
void CSFQTListCtrl::PutItem(int row, int col, QTableWidgetItem* it)
{
    // A new text keeps what the cell paints, the row's key and the row's
    // colour (rows are no longer rebuilt to get their colours back).
    if (Cell* old = CellAt(row, col)) {
        if (it->type() == Cell::kType) {
            auto* cell = static_cast<Cell*>(it);
            cell->TakePaint(*old);
            cell->stripe = old->stripe;
            // (An item is replaced, not edited: after a sort the model finds an
            // edited item's place by searching the whole table.)
            for (int role : {Qt::BackgroundRole, Qt::ForegroundRole}) {
                // A colour the new item already has wins; only a missing one is taken over. The
                // new item is in no table yet, so setData sends no notice here.
                const QVariant value = old->data(role);
                if (value.isValid() && !cell->data(role).isValid())
                    cell->setData(role, value);
            }
        }
    }
    PlaceItem(row, col, it);
    // The index has to point to the new item from here on, since the one it knew is gone. Only
    // first-column cells carry keys.
    if (col == 0 && it->type() == Cell::kType && !static_cast<Cell*>(it)->X().key.isEmpty())
        IndexKey(static_cast<Cell*>(it), row);
}

void CSFQTListCtrl::ClearPainted(int row, int col)
{
    Cell* cell = CellAt(row, col);
    if (cell == nullptr || !cell->HasPaint())
        return;
    cell->ClearPaint();
    RepaintCell(row, col);
}

// A negative column means the whole row across the full viewport width, including the space beyond
// the last column. Hidden lists and rows out of sight ask for nothing, as they are painted anyway
// when they come into view.
void CSFQTListCtrl::RepaintCell(int row, int col)
{
    // (The view's own rectangle query would first lay out every row appended since the last pass.)
    if (!isVisible() || !(col < 0 ? RowInRange(row) : CellInRange(row, col)) || !RowInSight(row))
        return;
    const int y = rowViewportPosition(row);
    const int h = rowHeight(row);
    if (col < 0)
        viewport()->update(QRect(0, y, viewport()->width(), h));
    else
        viewport()->update(QRect(columnViewportPosition(col), y, columnWidth(col), h));
}

// Tells whether a cell may change without its notice: no cell is being edited, no automatic
// sorting could have to move the row, nobody is connected to the item signals and no assistive
// tool is listening.
bool CSFQTListCtrl::QuietColoursAllowed() const
{
    // Only a "nobody listens" answer is kept, and connectNotify withdraws it. A "somebody listens"
    // answer is asked again on each call, so a later disconnect is noticed without further work.
    if (!m_bNoChangeListeners) // (asked for every cell of a fill: kept until a connection is made)
        m_bNoChangeListeners = !isSignalConnected(ItemChangedSignal()) && !isSignalConnected(CellChangedSignal());
    return m_nEditRow == -1 && state() != QAbstractItemView::EditingState && !isSortingEnabled() &&
           m_bNoChangeListeners && !QAccessible::isActive();
}

const QMetaMethod& CSFQTListCtrl::ItemChangedSignal()
{
    static const QMetaMethod signal = QMetaMethod::fromSignal(&QTableWidget::itemChanged);
    return signal;
}

const QMetaMethod& CSFQTListCtrl::CellChangedSignal()
{
    static const QMetaMethod signal = QMetaMethod::fromSignal(&QTableWidget::cellChanged);
    return signal;
}

// Needed for the kept answer in QuietColoursAllowed: without it a listener connected in the middle
// of a fill would miss the changes that follow.
void CSFQTListCtrl::connectNotify(const QMetaMethod& signal)
{
    if (signal == ItemChangedSignal() || signal == CellChangedSignal())
        m_bNoChangeListeners = false;
    QTableWidget::connectNotify(signal);
}

// Colours a whole row, quietly where allowed and with a single repaint at the end; a row that
// already has the colour is not repainted. Missing items are left out unless makeMissing is set. A
// null stripe leaves the stripe marks as they are, otherwise every Cell of the row takes the given
// value.
void CSFQTListCtrl::SetRowBrush(int row, int role, const QBrush& brush, bool makeMissing, const bool* stripe)
{
    if (!RowInRange(row))
        return;
    const bool quiet = QuietColoursAllowed();
    bool repaint = false;
    // Shared by all columns so that the brush is looked up once; -1 stands for "not looked up
    // yet".
    int place = -1;
    const int cols = columnCount();
    for (int col = 0; col < cols; ++col) {
        QTableWidgetItem* it = item(row, col);
        Cell* cell = (it != nullptr && it->type() == Cell::kType) ? static_cast<Cell*>(it) : nullptr;
        bool changed = false;
        if (quiet && cell != nullptr && cell->SetBrushQuietly(role, brush, &changed, &place))
            repaint = repaint || changed;
        else if (it != nullptr)
            it->setData(role, brush);
        else if (makeMissing && quiet) {
            // The item is known to be missing, so there is nothing to copy and no need for
            // MakeCell's second look.
            cell = PlaceNewCell(row, col, nullptr);
            if (cell->SetBrushQuietly(role, brush, &changed, &place))
                repaint = true;
            else
                cell->setData(role, brush);
        } else if (makeMissing)
            model()->setData(model()->index(row, col), brush, role);
        if (stripe != nullptr) {
            // (An item set as usual stays; one made by the model is looked up.)
            if (Cell* made = cell != nullptr ? cell : CellAt(row, col))
                made->stripe = *stripe;
        }
    }
    if (repaint)
        RepaintCell(row, -1);
}

void CSFQTListCtrl::SetCellNumber(QTableWidgetItem* it, int value)
{
    // (A notice per row of a fill, for a value no view draws.)
    if (it->type() == Cell::kType && QuietColoursAllowed() && static_cast<Cell*>(it)->SetNumberQuietly(value))
        return;
    it->setData(Qt::UserRole, value);
}

// Loads a picture once for each name, size and way of scaling. An invalid size keeps the picture's
// own size, and an empty name gives a null picture.
QPixmap CSFQTListCtrl::Picture(const std::u16string& name, const QSize& size, bool stretched)
{
    if (name.empty())
        return QPixmap();
    // The two ways of scaling give different pixels at the same size, so a stretched picture needs
    // a key of its own: "box" and "box|stretched" at 80 by 24 are two entries.
    const auto key = std::make_pair(stretched ? name + u"|stretched" : name, std::make_pair(size.width(), size.height()));
    auto it = m_pictures.find(key);
    if (it != m_pictures.end())
        return it->second;
    QPixmap pixmap = SFLoadResourceImage(name);
    if (!pixmap.isNull() && size.isValid() && pixmap.size() != size) {
        if (stretched) {
            // Scaled by the painter with its default hints, while the other branch uses smooth
            // scaling.
            QPixmap face(size);
            face.fill(Qt::transparent);
            QPainter painter(&face);
            painter.drawPixmap(QRect(QPoint(), size), pixmap);
            painter.end();
            pixmap = face;
        } else {
            pixmap = pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
    }
    // A picture that failed to load is kept as well, so a missing one is not searched for at every
    // call.
    m_pictures.emplace(key, pixmap);
    return pixmap;
}

// Gives the loaded pictures for a set of names, loading each set once. Calls in a row with the
// same skin are answered by comparing names, without building the joined key. The returned pointer
// stays good while the map grows, since each look is allocated on its own.
const CSFQTListCtrl::CheckLook* CSFQTListCtrl::CheckLookFor(const ImageRadioBox& skin)
{
    const auto same = [](const ImageRadioBox& a, const ImageRadioBox& b) {
        return SameName(a.checkedNormalImage, b.checkedNormalImage) && SameName(a.checkedHoverImage, b.checkedHoverImage) &&
               SameName(a.checkedPressedImage, b.checkedPressedImage) &&
               SameName(a.uncheckedNormalImage, b.uncheckedNormalImage) &&
               SameName(a.uncheckedHoverImage, b.uncheckedHoverImage) &&
               SameName(a.uncheckedPressedImage, b.uncheckedPressedImage) &&
               SameName(a.checkedDisabledImage, b.checkedDisabledImage) &&
               SameName(a.uncheckedDisabledImage, b.uncheckedDisabledImage);
    };
    if (m_pLastCheckLook != nullptr && same(skin, m_lastCheckSkin))
        return m_pLastCheckLook;
    // The remembered skin and m_pLastCheckLook belong together; both ways out below set the
    // pointer to match.
    m_lastCheckSkin = skin;
    // Empty names keep their place between the bars, so names a, none, b start as "a||b" and a, b,
    // none as "a|b|", and the two can't be mixed up.
    const std::u16string key = skin.checkedNormalImage + u'|' + skin.checkedHoverImage + u'|' +
                               skin.checkedPressedImage + u'|' + skin.uncheckedNormalImage + u'|' +
                               skin.uncheckedHoverImage + u'|' + skin.uncheckedPressedImage + u'|' +
                               skin.checkedDisabledImage + u'|' + skin.uncheckedDisabledImage;
    auto it = m_checkLooks.find(key);
    if (it != m_checkLooks.end())
        return m_pLastCheckLook = it->second.get();
    auto look = std::make_unique<CheckLook>();
    SFLoadCheckImages(&skin, look->images);
    m_pLastCheckLook = look.get();
    m_checkLooks.emplace(key, std::move(look));
    return m_pLastCheckLook;
}

// Searches from left to right, and the first box speaks for the row even if a later column has
// another. *col is written only when a box is found.
CSFQTListCtrl::Cell* CSFQTListCtrl::FirstCheckInRow(int row, int* col) const
{
    if (!RowInRange(row))
        return nullptr;
    for (int c = 0; c < columnCount(); ++c) {
        Cell* cell = MayPaint(c) ? CellAt(row, c) : nullptr;
        if (cell != nullptr && cell->X().check != nullptr) {
            if (col != nullptr)
                *col = c;
            return cell;
        }
    }
    return nullptr;
}

std::vector<int> CSFQTListCtrl::CheckedRows() const
{
    std::vector<int> rows;
    for (int row = 0; row < rowCount(); ++row) {
        const Cell* cell = FirstCheckInRow(row);
        if (cell != nullptr && cell->X().checked)
            rows.push_back(row);
    }
    return rows;
}

// ------------------------------------------------------------------ painting

QRect CSFQTListCtrl::PartRect(const Cell& cell, int part) const
{
    if (part == 0)
        return QRect(10, (m_nRowHeight - 16) / 2, 16, 16);
    const size_t i = static_cast<size_t>(part - 1);
    if (part < 0 || cell.X().buttons == nullptr || i >= cell.X().buttons->buttons.size())
        return QRect();
    return cell.X().buttons->buttons[i].rect;
}

// Buttons are drawn after the box and in list order, so a later one covers an earlier one; HitPart
// searches in the reverse order for that reason.
void CSFQTListCtrl::PaintCell(QPainter* painter, const QRect& rect, const Cell& cell, bool hot, int hotPart,
                              bool pressed) const
{
    painter->save();
    painter->setClipRect(rect);
    const bool listEnabled = isEnabled();
    if (cell.X().check != nullptr) {
        const QRect box = PartRect(cell, 0).translated(rect.topLeft());
        int image;
        if (!listEnabled || cell.X().checkDisabled)
            image = cell.X().checked ? CheckedDisabled : UncheckedDisabled;
        else if (hot && hotPart == 0)
            image = cell.X().checked ? (pressed ? CheckedPressed : CheckedHover)
                                 : (pressed ? UncheckedPressed : UncheckedHover);
        else
            image = cell.X().checked ? CheckedPressed : UncheckedNormal; // as the box widget draws a checked box
        const QPixmap& pixmap = cell.X().check->images[image];
        if (!pixmap.isNull()) {
            // Rounded down also for a picture taller than the box: at 19 against 16 the half is
            // -1.5, giving -2, where a whole-number division would give -1.
            const int top = box.top() + static_cast<int>(std::floor((box.height() - pixmap.height()) / 2.0));
            painter->drawPixmap(box.left(), top, pixmap);
        } else {
            // Without a picture the style draws its own radio indicator, so the state can still be
            // seen.
            QStyleOptionButton option;
            option.rect = box;
            option.state = (cell.X().checked ? QStyle::State_On : QStyle::State_Off) |
                           (listEnabled && !cell.X().checkDisabled ? QStyle::State_Enabled : QStyle::State_None);
            style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, painter, this);
        }
    }
    if (cell.X().buttons != nullptr) {
        const auto& buttons = cell.X().buttons->buttons;
        for (size_t i = 0; i < buttons.size(); ++i) {
            if (!cell.ButtonShown(i))
                continue;
            const ButtonLook::Button& b = buttons[i];
            const bool enabled = listEnabled && cell.ButtonEnabled(i);
            const QPixmap* pixmap = &b.normal;
            // Tested before hover, so a disabled button doesn't react to the pointer.
            if (!enabled)
                pixmap = &b.disabled;
            else if (hot && hotPart == static_cast<int>(i) + 1)
                pixmap = pressed ? &b.pressed : &b.hover;
            // A state without a picture of its own shows the normal one; if that is missing too,
            // only the caption is drawn.
            if (pixmap->isNull())
                pixmap = &b.normal;
            const QRect area = b.rect.translated(rect.topLeft());
            if (!pixmap->isNull())
                painter->drawPixmap(area.topLeft(), *pixmap);
            if (!b.caption.isEmpty()) {
                painter->setPen(ColorFromCOLORREF(enabled ? kTextWhite : kTextGrey6B));
                // Leaves 2 pixels on each side: a button 80 wide gives its caption 76, and eliding
                // measures against that.
                const QRect text = area.adjusted(2, 0, -2, 0);
                painter->drawText(text, Qt::AlignCenter,
                                  b.elide ? painter->fontMetrics().elidedText(b.caption, Qt::ElideRight, text.width())
                                          : b.caption);
            }
        }
    }
    painter->restore();
}

// --------------------------------------------------------- mouse and clicks

int CSFQTListCtrl::HitPart(const QPoint& pos, QModelIndex* index) const
{
    const QModelIndex at = indexAt(pos);
    if (index != nullptr)
        *index = at;
    if (!at.isValid())
        return -1;
    const Cell* cell = CellAt(at.row(), at.column());
    if (cell == nullptr || !cell->HasPaint())
        return -1;
    const QPoint local = pos - visualRect(at).topLeft();
    if (cell->X().buttons != nullptr) {
        const auto& buttons = cell->X().buttons->buttons;
        // The button added last lies on top.
        for (size_t i = buttons.size(); i-- > 0;) {
            if (cell->ButtonShown(i) && buttons[i].rect.contains(local))
                return static_cast<int>(i) + 1;
        }
    }
    // Asked after the buttons because they are painted over the box.
    if (cell->X().check != nullptr && PartRect(*cell, 0).contains(local))
        return 0;
    return -1;
}

// Keeps the one part under the pointer and repaints only the cells whose look may change. A
// negative part clears everything, whatever index is passed. The index is a persistent one: it
// follows its cell through a sort and turns invalid when the row is removed.
void CSFQTListCtrl::SetHot(const QModelIndex& index, int part, bool pressed)
{
    const QModelIndex old = m_hotIndex;
    const bool same = old == index && m_nHotPart == part && m_bHotPressed == pressed;
    if (same)
        return;
    m_hotIndex = part >= 0 ? QPersistentModelIndex(index) : QPersistentModelIndex();
    m_nHotPart = part >= 0 ? part : -1;
    m_bHotPressed = part >= 0 && pressed;
    if (old.isValid())
        viewport()->update(visualRect(old));
    if (m_hotIndex.isValid() && m_hotIndex != old)
        viewport()->update(visualRect(m_hotIndex));
}

// Checks again that the part exists, is shown and is enabled, since the cell may have changed
// since it was hit.
void CSFQTListCtrl::ClickPart(int row, int col, int part)
{
    Cell* cell = CellAt(row, col);
    if (cell == nullptr || !isEnabled())
        return;
    if (part == 0) {
        if (cell->X().check == nullptr || cell->X().checkDisabled)
            return;
        cell->W().checked = !cell->W().checked;
        viewport()->update(visualRect(model()->index(row, col)));
        // Comes last, after the box has been switched, so the handler hears the new state: 1 for
        // checked, 0 for not. Nothing of the cell is read after the call, as a handler may replace
        // it.
        OnCheckClicked(cell->X().checked ? 1 : 0);
        return;
    }
    const size_t i = static_cast<size_t>(part - 1);
    if (part < 1 || cell->X().buttons == nullptr || i >= cell->X().buttons->buttons.size())
        return;
    if (!cell->ButtonShown(i) || !cell->ButtonEnabled(i))
        return;
    ReportButton(row, cell->X().buttons->buttons[i].id, false);
}

// Presses on a painted part don't reach the table, so they neither select the row nor start an
// edit. This holds for every mouse button, though only the left one gives a pressed look.
void CSFQTListCtrl::mousePressEvent(QMouseEvent* event)
{
    QModelIndex index;
    const int part = HitPart(event->pos(), &index);
    if (part < 0) {
        QTableWidget::mousePressEvent(event);
        return;
    }
    // A press on a painted box or button belongs to it, as it would to a widget.
    if (event->button() == Qt::LeftButton) {
        // While this is set, mouseMoveEvent keeps to the pressed part and leaving the viewport
        // doesn't clear it.
        m_bPaintedPress = true;
        SetHot(index, part, true);
    }
    event->accept();
}

void CSFQTListCtrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double click presses a box or button again.
    if (HitPart(event->pos(), nullptr) >= 0) {
        mousePressEvent(event);
        return;
    }
    QTableWidget::mouseDoubleClickEvent(event);
}

void CSFQTListCtrl::mouseMoveEvent(QMouseEvent* event)
{
    QModelIndex index;
    const int part = HitPart(event->pos(), &index);
    // The pressed part stays the hot one throughout, so no other part lights up. Moving off it
    // changes its look from pressed to hover, and moving back restores the pressed look. The table
    // isn't told, so dragging selects nothing.
    if (m_bPaintedPress) {
        // Pressed looks only while the pointer stays on the pressed part.
        m_bHotPressed = m_hotIndex == index && m_nHotPart == part;
        if (m_hotIndex.isValid())
            viewport()->update(visualRect(m_hotIndex));
        event->accept();
        return;
    }
    SetHot(index, part, false);
    QTableWidget::mouseMoveEvent(event);
}

bool CSFQTListCtrl::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Leave && !m_bPaintedPress) {
        SetHot(QModelIndex(), -1, false);
    } else if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        QModelIndex index;
        const int part = HitPart(help->pos(), &index);
        if (part >= 1) {
            const Cell* cell = CellAt(index.row(), index.column());
            const QString tip = cell->X().buttons->buttons[static_cast<size_t>(part - 1)].tip;
            // Given the button's rectangle, Qt hides the tip once the pointer leaves that button;
            // an empty tip hides one that is showing. Returning true keeps the item's own tip from
            // appearing.
            QToolTip::showText(help->globalPos(), tip, viewport(),
                               PartRect(*cell, part).translated(visualRect(index).topLeft()));
            return true;
        }
    }
    return QTableWidget::viewportEvent(event);
}

// ------------------------------------------------------------- read-outs

bool CSFQTListCtrl::HasRowCheck(int row) const
{
    return FirstCheckInRow(row) != nullptr;
}

QRect CSFQTListCtrl::CheckRect(int row) const
{
    int col = 0;
    const Cell* cell = FirstCheckInRow(row, &col);
    if (cell == nullptr)
        return QRect();
    return PartRect(*cell, 0).translated(visualRect(model()->index(row, col)).topLeft());
}

// Tells the box's own state only. A disabled list isn't counted here, although PaintCell and
// ClickPart do take it into account.
bool CSFQTListCtrl::IsCheckEnabled(int row) const
{
    const Cell* cell = FirstCheckInRow(row);
    return cell != nullptr && !cell->X().checkDisabled;
}

// Takes the first cell in the row with a button of that id, where the callback returns false to
// end the walk. The rectangle is in viewport coordinates, and enabled is the button's own state,
// whatever that of the list. With no match, found keeps its starting value.
CSFQTListCtrl::PaintedButtonState CSFQTListCtrl::PaintedButton(int row, int id) const
{
    PaintedButtonState state;
    ForEachButtonCell(row, [&](const Cell& cell, int col) {
        const int i = cell.ButtonIndex(id);
        if (i < 0)
            return true;
        const ButtonLook::Button& b = cell.X().buttons->buttons[static_cast<size_t>(i)];
        state.found = true;
        state.visible = cell.ButtonShown(static_cast<size_t>(i));
        state.enabled = cell.ButtonEnabled(static_cast<size_t>(i));
        state.rect = b.rect.translated(visualRect(model()->index(row, col)).topLeft());
        state.tip = b.tip;
        state.caption = b.caption;
        return false;
    });
    return state;
}

// ------------------------------------------------------------ keys, order

void CSFQTListCtrl::IndexKey(Cell* cell, int row)
{
    cell->W().keyOwner.list = this;
    cell->W().rowHint = row;
    m_rowKeys.Put(cell->X().key, cell);
}

// Must run while the cell still holds its old key, as the entry is found by that key.
void CSFQTListCtrl::ForgetKey(Cell* cell)
{
    Cell** keyed = m_rowKeys.Find(cell->X().key);
    // Two rows may carry the same key while the entry points to only one of their cells. Dropping
    // the other one must leave that entry alone.
    if (keyed && *keyed == cell)
        m_rowKeys.Erase(cell->X().key);
    cell->W().keyOwner.list = nullptr;
}

// If the hint says 5 but the cell now sits in row 8, the test on row 5 fails and one pass sets all
// hints, after which other keys are found directly. A cell that is not in the first column even
// then gives -1.
int CSFQTListCtrl::RowOfKeyed(Cell* cell) const
{
    // Qt keeps no row in an item that a sort can't make stale; the hint is
    // checked and, when a sort or delete moved the rows, every hint is renewed
    // in one pass.
    const int rows = rowCount();
    if (cell->X().rowHint < 0 || cell->X().rowHint >= rows || item(cell->X().rowHint, 0) != cell) {
        for (int row = 0; row < rows; ++row)
            if (Cell* keyed = CellAt(row, 0); keyed != nullptr && !keyed->X().key.isEmpty())
                keyed->W().rowHint = row;
    }
    return (cell->X().rowHint >= 0 && cell->X().rowHint < rows && item(cell->X().rowHint, 0) == cell) ? cell->X().rowHint : -1;
}

void CSFQTListCtrl::SetRowKey(int row, const char16_t* key)
{
    SetRowKey(row, SFSharedText(QStringFromSF(key))); // pages listing the same devices key their rows alike
}

// Drops the entry of the old key before the new one is stored. An empty key leaves the row out of
// the index. The first column's item is made or converted where needed.
void CSFQTListCtrl::SetRowKey(int row, const QString& key)
{
    Cell* cell = MakeCell(row, 0);
    if (cell == nullptr)
        return;
    if (!cell->X().key.isEmpty())
        ForgetKey(cell);
    cell->W().key = key;
    if (!cell->X().key.isEmpty())
        IndexKey(cell, row);
}

int CSFQTListCtrl::FindRowByKey(const char16_t* key) const
{
    const QString wanted = QStringFromSF(key);
    Cell* const* keyed = m_rowKeys.Find(wanted);
    if (!keyed)
        return -1;
    // The first column's item carries the key; a replaced item took it along.
    Cell* cell = *keyed;
    return cell->X().key == wanted ? RowOfKeyed(cell) : -1;
}

// Row r gets the number first + r, so with first 1 the top row shows "1". Texts are set without
// notices and the viewport is repainted once.
void CSFQTListCtrl::SetRowNumbers(int col, int first)
{
    if (col < 0 || col >= columnCount())
        return;
    for (int row = 0; row < rowCount(); ++row) {
        Cell* cell = CellAt(row, col);
        if (cell == nullptr) {
            // The base numbers all rows from the top, so those already done here simply get the
            // same text again.
            CSFListCtrl::SetRowNumbers(col, first); // items of another kind: replaced one by one
            return;
        }
        cell->SetTextQuietly(QString::number(first + row));
    }
    viewport()->update();
}

// Works out which row goes to which place and hands that to ReorderRows. Rows with the texts "b",
// "a" and no item give {1, 0, 2}: places[i] is the row that moves to place i. Texts compare as
// plain strings, so "10" comes before "9".
void CSFQTListCtrl::SortByTexts(int col, Qt::SortOrder order)
{
    const int rows = rowCount();
    if (col < 0 || col >= columnCount() || rows == 0)
        return;
    // As the model sorts: rows with an item by its text, stable, and rows
    // without one after them in their order.
    auto keyed = m_columnSortKeys.find(col);
    if (keyed != m_columnSortKeys.end() && keyed->second) {
        // By the column's key, then by the text.
        struct Entry
        {
            std::string key;
            QString text;
            int row;
        };
        std::vector<Entry> entries;
        std::vector<int> rest;
        entries.reserve(static_cast<size_t>(rows));
        for (int row = 0; row < rows; ++row) {
            if (QTableWidgetItem* it = item(row, col)) {
                QString text = it->text();
                // Made once for each row, not at each comparison of the sort.
                std::string key = keyed->second(reinterpret_cast<const char16_t*>(text.utf16()), text.size());
                entries.push_back({std::move(key), std::move(text), row});
            } else {
                rest.push_back(row);
            }
        }
        const bool ascending = order == Qt::AscendingOrder;
        std::stable_sort(entries.begin(), entries.end(), [ascending](const Entry& a, const Entry& b) {
            // Descending swaps the two sides and doesn't reverse the result, so equal rows keep
            // their order in both directions.
            const Entry& x = ascending ? a : b;
            const Entry& y = ascending ? b : a;
            const int byKey = x.key.compare(y.key);
            return byKey != 0 ? byKey < 0 : x.text < y.text;
        });
        std::vector<int> places;
        places.reserve(static_cast<size_t>(rows));
        for (const Entry& entry : entries)
            places.push_back(entry.row);
        places.insert(places.end(), rest.begin(), rest.end());
        ReorderRows(places);
        return;
    }
    std::vector<std::pair<QString, int>> sortable;
    std::vector<int> rest;
    sortable.reserve(static_cast<size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        if (QTableWidgetItem* it = item(row, col))
            sortable.emplace_back(it->text(), row);
        else
            rest.push_back(row);
    }
    const bool ascending = order == Qt::AscendingOrder;
    std::stable_sort(sortable.begin(), sortable.end(), [ascending](const auto& a, const auto& b) {
        return ascending ? a.first < b.first : b.first < a.first;
    });
    std::vector<int> places;
    places.reserve(static_cast<size_t>(rows));
    for (const auto& entry : sortable)
        places.push_back(entry.second);
    // Rows without an item come last in either direction, as they never enter the sort.
    places.insert(places.end(), rest.begin(), rest.end());
    ReorderRows(places);
}

// An empty function removes the column's key, and SortByTexts goes back to comparing texts alone.
void CSFQTListCtrl::SetColumnSortKey(int col, SortKey key)
{
    if (key)
        m_columnSortKeys[col] = std::move(key);
    else
        m_columnSortKeys.erase(col);
}

// Puts row order[i] at place i. For {2, 0, 1} the old row 2 comes first, then rows 0 and 1. The
// list must name every row exactly once; a wrong length, a number out of range or a repeated row
// leaves the table as it is.
void CSFQTListCtrl::ReorderRows(const std::vector<int>& order)
{
    const int rows = rowCount();
    if (static_cast<int>(order.size()) != rows || rows == 0 || columnCount() == 0)
        return;
    std::vector<bool> seen(static_cast<size_t>(rows), false);
    for (int r : order) {
        if (r < 0 || r >= rows || seen[static_cast<size_t>(r)])
            return;
        seen[static_cast<size_t>(r)] = true;
    }
    // The model's own stable sort moves whole rows in one pass (items, persistent
    // indexes, editors); the first column's items carry the wanted places.
    for (int place = 0; place < rows; ++place) {
        // MakeCell turns ordinary and missing first-column items into Cells. This is required:
        // only Cells compare by order number, and a row without an item would be sorted to the
        // end.
        if (Cell* cell = MakeCell(order[static_cast<size_t>(place)], 0))
            cell->W().order = place;
    }
    Cell::s_reordering = true;
    // The model's sort sets the header's arrow on the column it sorted by; the
    // arrow stays where the last header sort put it.
    QHeaderView* header = horizontalHeader();
    const int arrowColumn = header->sortIndicatorSection();
    const Qt::SortOrder arrowOrder = header->sortIndicatorOrder();
    // Row hints go stale here and are put right by RowOfKeyed at the next lookup that finds its
    // hint wrong.
    sortItems(0, Qt::AscendingOrder);
    header->setSortIndicator(arrowColumn, arrowOrder);
    Cell::s_reordering = false;
}
