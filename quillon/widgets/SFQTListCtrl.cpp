#include "widgets/SFQTListCtrl.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCursor>
#include <QDebug>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <set>

#include "widgets/SFCustomEvent.h"
#include "widgets/SFListItemNotice.h"
#include "widgets/SFPictureCtrl.h"
#include "widgets/SFQTButton.h"
#include "widgets/SFQTListCell.h"
#include "widgets/SFQTStyleHelper.h"
#include "widgets/SFQTView.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWindowStyles.h"

#include <QStyledItemDelegate>
QStyledItemDelegate* NewListCellDelegate(CSFQTListCtrl* list);

namespace {

const unsigned int kMsgCommand = 273;
const unsigned int kMsgNotify = 78;
const unsigned int kNoticeItemClick = 2;
const unsigned int kNoticeItemDblClick = 3;
const unsigned int kNoticeHeaderSorted = 9;
const unsigned int kNoticeItemEdited = 10;
const unsigned int kHeaderCheckId = 2132;
const unsigned int kRowCheckId = 2133;
const int kAlarmZones = 8;

// Id offsets of the five combo kinds of the alarm-zone table.
const unsigned int kComboOffset[5] = {0x30000000u, 0x40000000u, 0x50000000u, 0x70000000u, 0x80000000u};

int ComboKindOf(unsigned int id)
{
    for (int k = 4; k >= 0; --k) {
        if (id >= kComboOffset[k])
            return k;
    }
    return -1;
}


} // namespace

// Enabling, showing or selecting can scroll the table; the operations that
// must not move the view restore the vertical (and optionally horizontal)
// position when they end.
class CSFQTListCtrl::ScrollKeeper
{
public:
    explicit ScrollKeeper(QTableWidget* table, bool horizontal = false)
        : m_table(table), m_v(table->verticalScrollBar()->value()),
          m_h(horizontal ? table->horizontalScrollBar()->value() : -1)
    {
    }
    void Restore()
    {
        m_table->verticalScrollBar()->setValue(m_v);
        if (m_h >= 0)
            m_table->horizontalScrollBar()->setValue(m_h);
    }
    ~ScrollKeeper() { Restore(); }

private:
    QTableWidget* m_table;
    int m_v;
    int m_h;
};

CSFQTListCtrl::CSFQTListCtrl(ISFListCtrlEvent* sink) : QTableWidget(nullptr), CSFListCtrl(sink)
{
    auto* header = new QHeaderView(Qt::Horizontal, this);
    header->setDefaultAlignment(Qt::AlignLeft);
    setHorizontalHeader(header);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(m_nRowHeight);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header->setStretchLastSection(true);
    header->setSectionsClickable(true);
    setFocusPolicy(Qt::NoFocus);
    header->setMinimumSectionSize(20);
    header->setMaximumSectionSize(800);

    connect(this, &QTableWidget::itemDoubleClicked, this, &CSFQTListCtrl::OnItemDBClicked);
    connect(header, &QHeaderView::sectionResized, this, &CSFQTListCtrl::OnHeaderOffset);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &CSFQTListCtrl::OnHeaderPosChanged);
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, &CSFQTListCtrl::OnrangeChanged);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CSFQTListCtrl::OnVerPosBarChanged);

    // Layout passes after other changes than rows appended out of sight
    // repaint the whole viewport as usual.
    for (auto signal : {&QAbstractItemModel::rowsRemoved, &QAbstractItemModel::columnsInserted,
                        &QAbstractItemModel::columnsRemoved})
        connect(model(), signal, this, [this] { m_bOtherLayout = true; });
    connect(model(), &QAbstractItemModel::layoutChanged, this, [this] { m_bOtherLayout = true; });
    connect(model(), &QAbstractItemModel::modelReset, this, [this] { m_bOtherLayout = true; });
    // Rows taken off the table's end may be rows BeginAppend made and no InsertItem filled yet.
    connect(model(), &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex& parent, int first, int last) {
        if (m_nUnfilledRows == 0 || parent.isValid())
            return;
        const int tail = rowCount() + (last - first + 1) - m_nUnfilledRows; // before the removal
        m_nUnfilledRows -= std::max(0, last + 1 - std::max(first, tail));
    });
    // A held notice names cells by their places: it goes out before they move.
    connect(model(), &QAbstractItemModel::rowsAboutToBeInserted, this, [this](const QModelIndex&, int first, int) {
        if (first <= m_held.lastRow) // (rows appended below leave the held cells in place)
            SendHeldNotice();
    });
    for (auto signal : {&QAbstractItemModel::rowsAboutToBeRemoved, &QAbstractItemModel::columnsAboutToBeInserted,
                        &QAbstractItemModel::columnsAboutToBeRemoved})
        connect(model(), signal, this, [this] { SendHeldNotice(); });
    // Painted cells may have changed columns.
    const auto anyPaintColumn = [this] {
        if (m_paintColumns != 0)
            m_paintColumns = ~uint64_t(0);
    };
    for (auto signal : {&QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved})
        connect(model(), signal, this, anyPaintColumn);
    connect(model(), &QAbstractItemModel::columnsMoved, this, anyPaintColumn);
    connect(model(), &QAbstractItemModel::rowsAboutToBeMoved, this, [this] { SendHeldNotice(); });
    connect(model(), &QAbstractItemModel::columnsAboutToBeMoved, this, [this] { SendHeldNotice(); });
    connect(model(), &QAbstractItemModel::layoutAboutToBeChanged, this, [this] { SendHeldNotice(); });
    connect(model(), &QAbstractItemModel::modelAboutToBeReset, this, [this] { SendHeldNotice(); });
    verticalHeader()->installEventFilter(this);
    setItemPrototype(new Cell);
    setItemDelegate(NewListCellDelegate(this));
    viewport()->setMouseTracking(true);

    m_pCopyAction = new QAction(this);
    connect(m_pCopyAction, &QAction::triggered, this, &CSFQTListCtrl::OnCopy);
}

CSFQTListCtrl::~CSFQTListCtrl()
{
    // Containers call their view sink (this list) while they die, so they go
    // now, while every part of the list is still alive.
    disconnect(this, nullptr, this, nullptr);
    disconnect(horizontalHeader(), nullptr, this, nullptr);
    disconnect(horizontalScrollBar(), nullptr, this, nullptr);
    disconnect(verticalScrollBar(), nullptr, this, nullptr);
    // The model dies in the base destructor and reports its rows removed.
    disconnect(model(), nullptr, this, nullptr);
    verticalHeader()->removeEventFilter(this);
    for (auto& entry : m_cells)
        disconnect(entry.second.onDestroyed);
    m_cells.clear();
    // Items outlive this list's parts: keyed ones must not reach back.
    for (int row = 0; row < rowCount(); ++row)
        if (Cell* cell = CellAt(row, 0))
            cell->Disown();
    m_rowKeys.clear();
    const QList<QWidget*> children = viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (dynamic_cast<CSFQTView*>(child) != nullptr)
            delete child;
    }
    delete m_pHeaderCheckView;
    m_pHeaderCheckView = nullptr;
    m_pHeaderCheck = nullptr;
}

// ---------------------------------------------------------------- registry

CSFQTView* CSFQTListCtrl::NewContainer(bool listAsSink)
{
    auto* view = new CSFQTView(listAsSink ? static_cast<ISFViewEvent*>(this) : nullptr);
    view->setParent(this);
    view->setFocusPolicy(Qt::NoFocus);
    view->SetBGClr(-1);
    return view;
}

void CSFQTListCtrl::ForgetRecord(const QObject* container)
{
    auto it = m_cells.find(container);
    if (it == m_cells.end())
        return;
    disconnect(it->second.onDestroyed);
    m_cells.erase(it);
}

void CSFQTListCtrl::ForgetCell(int row, int col)
{
    if (QWidget* old = cellWidget(row, col))
        ForgetRecord(old);
}

void CSFQTListCtrl::Install(int row, int col, CSFQTView* view, CellRecord&& record)
{
    const QModelIndex index = model()->index(row, col);
    if (!index.isValid()) {
        // No such cell: the widgets would float over the table with nothing
        // to find them by, so they go at once.
        delete view;
        return;
    }
    // The old container is deleted later by the toolkit; its entries must not
    // be used from now on.
    ForgetCell(row, col);
    ClearPainted(row, col);
    setIndexWidget(index, view);
    record.cell = QPersistentModelIndex(index);
    record.onDestroyed = connect(view, &QObject::destroyed, this, [this](QObject* o) { m_cells.erase(o); });
    m_cells[view] = std::move(record);
}

CSFQTListCtrl::CellRecord* CSFQTListCtrl::RecordAt(int row, int col) const
{
    QWidget* w = cellWidget(row, col);
    if (w == nullptr)
        return nullptr;
    auto it = m_cells.find(w);
    if (it == m_cells.end())
        return nullptr;
    return const_cast<CellRecord*>(&it->second);
}

int CSFQTListCtrl::RowOf(const CellRecord& record)
{
    return record.cell.isValid() ? record.cell.row() : -1;
}

template <class F> void CSFQTListCtrl::ForEachInRow(int row, int kind, F&& f) const
{
    if (m_cells.empty() || !RowInRange(row)) // (lists of painted cells hold no widgets to look for)
        return;
    for (int col = 0; col < columnCount(); ++col) {
        CellRecord* record = RecordAt(row, col);
        if (record == nullptr)
            continue;
        for (CellWidget& w : record->widgets) {
            if (w.kind == kind && Live(w) && !f(*record, w))
                return;
        }
    }
}

template <class F> void CSFQTListCtrl::ForEachLive(int kind, F&& f) const
{
    for (auto& entry : m_cells) {
        const CellRecord& record = entry.second;
        if (RowOf(record) < 0)
            continue;
        for (const CellWidget& w : record.widgets) {
            if (w.kind == kind && Live(w) && !f(const_cast<CellRecord&>(record), const_cast<CellWidget&>(w)))
                return;
        }
    }
}

CSFQTListCtrl::Found CSFQTListCtrl::FirstInRow(int row, int kind, int id, bool matchId) const
{
    Found found;
    ForEachInRow(row, kind, [&](CellRecord& record, CellWidget& w) {
        if (matchId && w.id != id)
            return true;
        found.record = &record;
        found.widget = &w;
        return false;
    });
    return found;
}

CSFQTListCtrl::Found CSFQTListCtrl::FindSender(QObject* sender, int kind) const
{
    Found found;
    auto* widget = qobject_cast<QWidget*>(sender);
    if (widget == nullptr)
        return found;
    auto it = m_cells.find(widget->parentWidget());
    if (it == m_cells.end() || RowOf(it->second) < 0)
        return found;
    for (const CellWidget& w : it->second.widgets) {
        if (w.kind == kind && w.widget == widget) {
            found.record = const_cast<CellRecord*>(&it->second);
            found.widget = const_cast<CellWidget*>(&w);
            break;
        }
    }
    return found;
}

std::vector<std::pair<int, CSFQTListCtrl::CellWidget*>> CSFQTListCtrl::CombosInRowOrder(int comboKind) const
{
    // One box per row and kind: the first column that holds one.
    std::vector<std::pair<int, CellWidget*>> boxes;
    for (auto& entry : m_cells) {
        const int row = RowOf(entry.second);
        if (row < 0)
            continue;
        for (const CellWidget& w : entry.second.widgets) {
            if (w.kind == kCombo && w.sub == comboKind && Live(w))
                boxes.emplace_back(row, const_cast<CellWidget*>(&w));
        }
    }
    std::sort(boxes.begin(), boxes.end(), [this](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        return a.second->widget->parentWidget()->x() < b.second->widget->parentWidget()->x();
    });
    boxes.erase(std::unique(boxes.begin(), boxes.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
                boxes.end());
    return boxes;
}

CSFComboBox* CSFQTListCtrl::ComboAt(int row, int comboKind) const
{
    CSFComboBox* box = nullptr;
    ForEachInRow(row, kCombo, [&](CellRecord&, CellWidget& w) {
        if (w.sub != comboKind)
            return true;
        box = static_cast<CSFComboBox*>(w.facade);
        return false;
    });
    return box;
}

QWidget* CSFQTListCtrl::HeaderCheckBox() const
{
    return m_pHeaderCheck != nullptr ? dynamic_cast<QWidget*>(m_pHeaderCheck) : nullptr;
}

QWidget* CSFQTListCtrl::OperateButton(int row, int id) const
{
    Found f = FirstInRow(row, kOperateBtn, id, true);
    return f ? f.widget->widget.data() : nullptr;
}

void CSFQTListCtrl::updateEditorGeometries()
{
    // Qt places every cell widget again after each inserted row, and moving a
    // shown widget walks all its siblings; with thousands of rows both are
    // quadratic. The passes are coalesced into one per turn of the event loop
    // and only the cells inside the viewport are shown.
    if (m_bEditorPassQueued)
        return;
    m_bEditorPassQueued = true;
    QTimer::singleShot(0, this, [this] {
        m_bEditorPassQueued = false;
        PlaceCellWidgets();
    });
}

void CSFQTListCtrl::rowsInserted(const QModelIndex& parent, int start, int end)
{
    // Rows appended below rows that already overflow the viewport change
    // nothing that is shown but the scroll bar. (No row position is asked:
    // after an insert the header would first recount every row's position.)
    const bool outOfView = !parent.isValid() && start > 0 && end == rowCount() - 1 &&
                           verticalScrollBar()->maximum() > 0;
    if (outOfView)
        m_bAppendedOutOfView = true;
    else
        m_bOtherLayout = true;
    QTableWidget::rowsInserted(parent, start, end);
}

void CSFQTListCtrl::doItemsLayout()
{
    // A search appends one row per answer; repainting the whole viewport for
    // each would cost more than everything else an answer does.
    const bool quiet = m_bAppendedOutOfView && !m_bOtherLayout && isVisible();
    m_bAppendedOutOfView = false;
    m_bOtherLayout = false;
    if (quiet) {
        updateGeometries();
        return;
    }
    QTableWidget::doItemsLayout();
}

void CSFQTListCtrl::scrollContentsBy(int dx, int dy)
{
    QTableWidget::scrollContentsBy(dx, dy);
    PlaceCellWidgets();
}

void CSFQTListCtrl::showEvent(QShowEvent* event)
{
    QTableWidget::showEvent(event);
    // Before the first paint: the rows in sight show what they hold.
    PlaceCellWidgets();
}

void CSFQTListCtrl::PlaceOne(QWidget* w, const QRect& rc, const QRect& area)
{
    if (rc.isValid() && rc.intersects(area)) {
        if (w->geometry() != rc)
            w->setGeometry(rc);
        if (w->isHidden())
            w->show();
    } else {
        // Hiding the widget that holds the focus would move the focus, and
        // the view would scroll back to it.
        QWidget* focus = QApplication::focusWidget();
        const bool holdsFocus = focus != nullptr && (focus == w || w->isAncestorOf(focus));
        if (!w->isHidden() && !holdsFocus)
            w->hide();
        if (rc.isValid() && w->geometry() != rc)
            w->setGeometry(rc);
    }
}

void CSFQTListCtrl::PlaceCellWidgets()
{
    FollowSightWithDeferredCells();
    const QRect area = viewport()->rect();
    for (auto& entry : m_cells) {
        const CellRecord& record = entry.second;
        if (!record.cell.isValid())
            continue;
        auto* w = static_cast<QWidget*>(const_cast<QObject*>(entry.first));
        PlaceOne(w, visualRect(record.cell), area);
    }
    // The in-place editors are the toolkit's own cell widgets.
    for (const QPersistentModelIndex& index : {QPersistentModelIndex(model()->index(m_nEditRow, m_nEditCol)), m_editIndex}) {
        if (!index.isValid())
            continue;
        QWidget* editor = indexWidget(index);
        if (editor != nullptr && m_cells.find(editor) == m_cells.end())
            PlaceOne(editor, visualRect(index), area);
    }
}

// ------------------------------------------------------------- placement

int CSFQTListCtrl::Create(unsigned long, const RECT& rect, void* parent, unsigned int id, bool)
{
    setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    setParent(static_cast<QWidget*>(parent));
    m_nCtrlID = static_cast<int>(id);
    horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section{background:#fbfbfb;outline:none;}"));
    return 1;
}

void CSFQTListCtrl::SetCursor() {}

int CSFQTListCtrl::SetSkin(ListCtrlStyle* style)
{
    if (style == nullptr)
        return 0;
    m_clrEvenRow = ColorFromHexText(style->evenRowColor);
    m_clrOddRow = ColorFromHexText(style->oddRowColor);
    m_clrItemText = ColorFromHexText(style->itemTextColor);
    m_clrSuccessText = ColorFromHexText(style->successTextColor);
    m_clrFailText = ColorFromHexText(style->failTextColor);
    m_nHeaderHeight = style->headerHeight;
    m_nRowHeight = style->rowHeight;
    horizontalHeader()->setFixedHeight(m_nHeaderHeight);
    return 1;
}

void CSFQTListCtrl::ShowWindow(int show)
{
    setVisible(show != 0);
}

void CSFQTListCtrl::MoveWindow(RECT* rect)
{
    if (rect != nullptr)
        setGeometry(rect->left, rect->top, rect->right - rect->left + 1, rect->bottom - rect->top + 1);
}

void CSFQTListCtrl::MoveWindow(int x, int y, int width, int height)
{
    setGeometry(x, y, width, height);
}

int CSFQTListCtrl::GetCheck(int) const
{
    return 0;
}

int CSFQTListCtrl::GetColumn(int, void*) const
{
    return 0;
}

unsigned long CSFQTListCtrl::GetExtendedStyle()
{
    return 0;
}

unsigned long CSFQTListCtrl::SetExtendedStyle(unsigned long)
{
    return 0;
}

// --------------------------------------------------------------- columns

int CSFQTListCtrl::InsertColumn(int col, const char16_t* text, int hidden, int, int)
{
    if (col < 0 || col > m_listHeaderText.size())
        return -1;
    m_listHeaderText.insert(col, QStringFromSF(text));
    setColumnCount(m_listHeaderText.size());
    const int w = width() / columnCount();
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, w);
    if (hidden == 1)
        setColumnHidden(col, true);
    setHorizontalHeaderLabels(m_listHeaderText);
    m_mapColumnSort[col] = 0;
    return col;
}

int CSFQTListCtrl::InsertColumnNew(int col, const char16_t* text, int apply)
{
    if (col < 0 || col > m_listHeaderText.size())
        return -1;
    m_listHeaderText.insert(col, QStringFromSF(text));
    if (apply != 0) {
        setColumnCount(m_listHeaderText.size());
        setHorizontalHeaderLabels(m_listHeaderText);
    }
    return col;
}

int CSFQTListCtrl::InsertColumnCheck(int, ImageRadioBox& skin)
{
    if (m_pHeaderCheckView != nullptr) {
        // A second header box replaces the first.
        delete m_pHeaderCheckView;
        m_pHeaderCheckView = nullptr;
        m_pHeaderCheck = nullptr;
    }
    m_pHeaderCheckView = new CSFQTView(nullptr);
    m_pHeaderCheckView->setParent(this);
    m_pHeaderCheckView->SetBGClr(-1);
    m_pHeaderCheckView->show();
    m_pHeaderCheck = CreateSFRadioBox(this);
    if (m_pHeaderCheck == nullptr)
        return 0;
    m_pHeaderCheck->SetSkin(&skin);
    m_pHeaderCheck->Create(u"", kStyleVisibleTabStop, RectLTRB(-1, -1, -1, -1), m_pHeaderCheckView, kHeaderCheckId);
    const int y = (m_nHeaderHeight - 16) / 2;
    m_pHeaderCheck->MoveWindow(0, y, 16, 16);
    QWidget* box = dynamic_cast<QWidget*>(m_pHeaderCheck);
    box->setParent(m_pHeaderCheckView);
    m_pHeaderCheckView->SetNextTop(y);
    m_pHeaderCheckView->AddRadio(box);
    box->show();
    // A view made without a parent keeps its default size; held at that size it
    // would lie over the first columns' headers and the rows' check boxes.
    m_pHeaderCheckView->resize(box->x() + box->width() + 10, m_nHeaderHeight);
    return 0;
}

int CSFQTListCtrl::SetColumnWidth(int col, int width)
{
    setColumnWidth(col, width);
    return 1;
}

void CSFQTListCtrl::SetColumnTextAlign(int col, unsigned int format)
{
    int flags = 0;
    if (format & 0x2u)
        flags |= Qt::AlignRight;
    else if (format & 0x1u)
        flags |= Qt::AlignHCenter;
    else
        flags |= Qt::AlignLeft;
    if (format & 0x4u)
        flags |= Qt::AlignVCenter;
    if (format & 0x10u)
        flags |= 0x2200;
    if (format & 0x20u)
        flags |= 0x100;
    m_mapColumnAlign[col] = flags;
}

void CSFQTListCtrl::SetObjectName(const char16_t* name)
{
    const QString n = QStringFromSF(name);
    horizontalHeader()->setObjectName(n);
    setObjectName(n);
}

void CSFQTListCtrl::SetHorizontalHeaderVisible(int show)
{
    horizontalHeader()->setVisible(show != 0);
}

void CSFQTListCtrl::SetShowGrid(int show)
{
    setShowGrid(show != 0);
}

void CSFQTListCtrl::SetColumnHeaderText(int col, const char16_t* text)
{
    if (col < 0 || col >= m_listHeaderText.size())
        return;
    m_listHeaderText[col] = QStringFromSF(text);
    setHorizontalHeaderLabels(m_listHeaderText);
}

void CSFQTListCtrl::EnableWindow(int enable)
{
    setEnabled(enable != 0);
}

void CSFQTListCtrl::SetColumnHidden(int col, bool hide)
{
    setColumnHidden(col, hide);
}

void CSFQTListCtrl::SetVerticalHeaderHide()
{
    horizontalHeader()->setVisible(false);
}

void CSFQTListCtrl::ShowHorizontalScrollBar(int show)
{
    horizontalScrollBar()->setVisible(show != 0);
}

int CSFQTListCtrl::GetColCount()
{
    return columnCount();
}

QString CSFQTListCtrl::GetHoriazontalHeaderText(int col)
{
    if (col < 0 || col > m_listHeaderText.size() - 1)
        return QString();
    return m_listHeaderText.at(col);
}

void CSFQTListCtrl::DeleteColumn(int col)
{
    removeColumn(col);
    if (col >= 0 && col < m_listHeaderText.size())
        m_listHeaderText.removeAt(col);
}

void CSFQTListCtrl::SetHorHeaderResizeMode(QHeaderView::ResizeMode) {}

// ------------------------------------------------------------ rows, items

QTableWidgetItem* CSFQTListCtrl::ItemAt(int row, int col) const
{
    return CellInRange(row, col) ? item(row, col) : nullptr;
}

int CSFQTListCtrl::InsertItem(int row, const char16_t* text)
{
    if (row < 0 || row > GetItemCount())
        return -1;
    ListenToEdits(false);
    if (m_nUnfilledRows > 0) {
        --m_nUnfilledRows; // the next row BeginAppend made
    } else {
        if (verticalHeader()->defaultSectionSize() != m_nRowHeight)
            verticalHeader()->setDefaultSectionSize(m_nRowHeight);
        insertRow(rowCount());
    }
    auto* item = new Cell(QStringFromSF(text));
    item->setForeground(m_clrItemText);
    auto align = m_mapColumnAlign.constFind(0);
    if (align != m_mapColumnAlign.constEnd())
        item->setTextAlignment(align.value());
    PutItem(row, 0, item);
    if (rowHeight(row) != m_nRowHeight)
        setRowHeight(row, m_nRowHeight);
    return row;
}

void CSFQTListCtrl::SetRowCount(int count)
{
    setRowCount(count);
    m_nUnfilledRows = 0; // the rows are the caller's now
}

int CSFQTListCtrl::GetItemCount() const
{
    return rowCount() - m_nUnfilledRows;
}

void CSFQTListCtrl::BeginAppend(int rows)
{
    // One insert of many rows instead of one per row: each insert is a round
    // of notices through the model, the view, both headers and the selection.
    if (m_nAppendDepth++ > 0 || rows <= 0)
        return;
    if (verticalHeader()->defaultSectionSize() != m_nRowHeight)
        verticalHeader()->setDefaultSectionSize(m_nRowHeight);
    const int filled = rowCount();
    setRowCount(filled + rows);
    m_nUnfilledRows = rowCount() - filled;
}

void CSFQTListCtrl::EndAppend()
{
    if (m_nAppendDepth == 0 || --m_nAppendDepth > 0)
        return;
    const int unfilled = m_nUnfilledRows;
    if (unfilled > 0)
        model()->removeRows(rowCount() - unfilled, unfilled);
    m_nUnfilledRows = 0;
}

int CSFQTListCtrl::SetItemText(int row, int col, const char16_t* text)
{
    if (!CellInRange(row, col))
        return 0;
    PutTextCell(row, col, SFSharedTextFromSF(text));
    return 1;
}

int CSFQTListCtrl::SetItemText(int row, int col, const QString& text)
{
    if (!CellInRange(row, col))
        return 0;
    PutTextCell(row, col, text);
    return 1;
}

void CSFQTListCtrl::PutTextCell(int row, int col, const QString& text)
{
    if (wordWrap())
        setWordWrap(false);
    auto align = m_mapColumnAlign.constFind(col);
    auto* item = new Cell(Cell::SharedText{text});
    if (align != m_mapColumnAlign.constEnd()) {
        item->setTextAlignment(align.value());
        item->setForeground(m_clrItemText);
    }
    PutItem(row, col, item);
}

int CSFQTListCtrl::SetItemTextColor(int row, int col, const char16_t* text, int success)
{
    if (!CellInRange(row, col))
        return 0;
    auto* item = new Cell(Cell::SharedText{SFSharedTextFromSF(text)});
    if (wordWrap())
        setWordWrap(false);
    item->setForeground(success != 0 ? m_clrSuccessText : m_clrFailText);
    PutItem(row, col, item);
    return 1;
}

int CSFQTListCtrl::SetItemText(int row, int col, const char16_t* text, int)
{
    if (!CellInRange(row, col) || text == nullptr)
        return 0;
    Found f = FirstInRow(row, kEdit, 0, false);
    if (f)
        static_cast<CSFEditCtrl*>(f.widget->facade)->SetWindowTextW(text);
    return 1;
}

void CSFQTListCtrl::SetItemText(int row, int, unsigned int id, const char16_t* text)
{
    if (SetDeferredProgress(row, id, nullptr, nullptr, text != nullptr ? text : u""))
        return;
    Found f = FirstInRow(row, kProgress, static_cast<int>(id), true);
    if (f)
        static_cast<CSFProgressCtrl*>(f.widget->facade)->SetUpgadingText(text);
}

int CSFQTListCtrl::CopyText(const QString& text, char16_t* buf, int len) const
{
    // Copies up to len characters and no terminating zero: callers clear their
    // buffer and pass one less than its size.
    if (buf == nullptr || len < 1)
        return 0;
    const int n = std::min(len, static_cast<int>(text.size()));
    std::copy_n(reinterpret_cast<const char16_t*>(text.utf16()), n, buf);
    return n;
}

int CSFQTListCtrl::GetItemText(int row, int col, char16_t* buf, int len) const
{
    if (!CellInRange(row, col))
        return -1;
    QTableWidgetItem* it = item(row, col);
    return CopyText(it != nullptr ? it->text() : QString(), buf, len);
}

int CSFQTListCtrl::GetItemText(int row, int col, char16_t* buf, int len, int) const
{
    if (!CellInRange(row, col) || buf == nullptr || len < 1)
        return -1;
    // Without an edit box the buffer keeps what the caller put in it.
    Found f = FirstInRow(row, kEdit, 0, false);
    if (f)
        static_cast<CSFEditCtrl*>(f.widget->facade)->GetWindowTextW(buf, len);
    return static_cast<int>(std::char_traits<char16_t>::length(buf));
}

void CSFQTListCtrl::SetToolTipText(int row, int col, const char16_t* text)
{
    // The rows of a batch are given one hint (its package's path, often longer
    // than the shared texts): the same text as the last one is that one again.
    QString tip = QStringFromSF(text);
    if (tip == m_lastToolTip)
        tip = m_lastToolTip;
    else
        m_lastToolTip = tip;
    if (QTableWidgetItem* it = ItemAt(row, col))
        it->setToolTip(tip);
    // Controls in the cell cover its text: the hint shows over them too.
    if (CellInRange(row, col))
        if (QWidget* controls = cellWidget(row, col))
            controls->setToolTip(tip);
}

int CSFQTListCtrl::GetToolTipText(int row, int col, char16_t* buf, int len) const
{
    if (!CellInRange(row, col))
        return -1;
    QTableWidgetItem* it = item(row, col);
    return CopyText(it != nullptr ? it->toolTip() : QString(), buf, len);
}

int CSFQTListCtrl::SetItemData(int row, unsigned long data, int col)
{
    if (!RowInRange(row))
        return 0;
    if (col < 0 || col >= columnCount())
        return 0;
    QTableWidgetItem* it = item(row, col);
    if (it == nullptr)
        return 0;
    SetCellNumber(it, static_cast<int>(static_cast<qint32>(data)));
    return 1;
}

unsigned long CSFQTListCtrl::GetItemData(int row, int col) const
{
    if (!RowInRange(row) || col < 0 || col >= columnCount())
        return 0xFFFFFFFFul;
    QTableWidgetItem* it = item(row, col);
    if (it == nullptr)
        return 0;
    return static_cast<unsigned long>(static_cast<quint32>(it->data(Qt::UserRole).toInt()));
}

void CSFQTListCtrl::SetItemIcon(int row, int col, const char16_t* path)
{
    if (QTableWidgetItem* it = ItemAt(row, col))
        it->setIcon(QIcon(QStringFromSF(path)));
}

int CSFQTListCtrl::GetRowByText(int col, const char16_t* text)
{
    if (col < 0 || col >= columnCount())
        return -1;
    const QString wanted = QStringFromSF(text);
    for (int row = 0; row < rowCount(); ++row) {
        QTableWidgetItem* it = item(row, col);
        if (it != nullptr && it->text() == wanted)
            return row;
    }
    return -1;
}

void CSFQTListCtrl::SetRowBackground(int row, const QColor& colour, bool stripe)
{
    SetRowBrush(row, Qt::BackgroundRole, QBrush(colour), true, &stripe);
}

void CSFQTListCtrl::SetRowColor(int row)
{
    if (rowCount() == 0 || !RowInRange(row))
        return;
    SetRowBackground(row, QColor(252, 231, 231));
}

void CSFQTListCtrl::SetTableColor()
{
    for (int row = 0; row < rowCount(); ++row)
        SetTableItemColor(row);
}

void CSFQTListCtrl::SetTableItemColor(int row)
{
    if (RowInRange(row))
        SetRowBackground(row, (row % 2 == 0) ? m_clrEvenRow : m_clrOddRow, true);
}

void CSFQTListCtrl::ResizeRowsToContents()
{
    resizeRowsToContents();
}

void CSFQTListCtrl::ScrollToBottom()
{
    scrollToBottom();
}

void CSFQTListCtrl::SetSelectionStyle(unsigned int mode)
{
    if (mode <= 4)
        setSelectionMode(static_cast<QAbstractItemView::SelectionMode>(mode));
}

void CSFQTListCtrl::SetItemSelected(int* rows, int, bool select)
{
    if (rows == nullptr)
        return;
    ScrollKeeper keep(this);
    clearSelection();
    keep.Restore();
    const int row = rows[0];
    if (select && RowInRange(row)) {
        for (int col = 0; col < columnCount(); ++col) {
            if (QTableWidgetItem* it = item(row, col)) {
                it->setSelected(true);
                keep.Restore();
            }
        }
    }
}

int CSFQTListCtrl::IsSelected(int row)
{
    QTableWidgetItem* it = ItemAt(row, 0);
    return (it != nullptr && it->isSelected()) ? 1 : 0;
}

void CSFQTListCtrl::GetSelectRow(std::set<int>& rows)
{
    for (QTableWidgetItem* it : selectedItems())
        rows.insert(it->row());
}

void* CSFQTListCtrl::GetFirstSelectedItemPosition() const
{
    return nullptr;
}

int CSFQTListCtrl::GetNextSelectedItem(void*&) const
{
    return -1;
}

int CSFQTListCtrl::SubItemHitTest(void*)
{
    return -1;
}

// --------------------------------------------------------------- checking

int CSFQTListCtrl::IsCheck(int row)
{
    const Cell* cell = FirstCheckInRow(row);
    return (cell != nullptr && cell->X().checked) ? 1 : 0;
}

int CSFQTListCtrl::SetCheck(int row, int check)
{
    int col = 0;
    Cell* cell = FirstCheckInRow(row, &col);
    if (cell == nullptr)
        return 0;
    if (cell->X().checked != (check != 0)) {
        cell->W().checked = check != 0;
        RepaintCell(row, col);
    }
    return 1;
}

void CSFQTListCtrl::SetAllCheck(int check)
{
    if (m_pHeaderCheck != nullptr)
        m_pHeaderCheck->SetCheck(check);
}

void CSFQTListCtrl::SetCheckEnable(int row, bool enable)
{
    if (!RowInRange(row))
        return;
    for (int col = 0; col < columnCount(); ++col) {
        Cell* cell = MayPaint(col) ? CellAt(row, col) : nullptr;
        if (cell != nullptr && cell->X().check != nullptr && cell->X().checkDisabled == enable) {
            cell->W().checkDisabled = !enable;
            RepaintCell(row, col);
        }
    }
}

void CSFQTListCtrl::ApplyHeaderCheckToRows()
{
    const bool state = m_pHeaderCheck->GetCheck() != 0;
    for (int row = 0; row < rowCount(); ++row) {
        for (int col = 0; col < columnCount(); ++col) {
            Cell* cell = MayPaint(col) ? CellAt(row, col) : nullptr;
            if (cell != nullptr && cell->X().check != nullptr && !cell->X().checkDisabled)
                cell->W().checked = state;
        }
    }
    viewport()->update();
}

void CSFQTListCtrl::OnAllCheckClicked()
{
    if (m_pHeaderCheck == nullptr)
        return;
    ApplyHeaderCheckToRows();
    SendCommand(kHeaderCheckId);
}

void CSFQTListCtrl::OnCheckClicked(int bCheck)
{
    if (m_pHeaderCheck != nullptr) {
        if (bCheck != 0) {
            bool all = true;
            for (int row = 0; all && row < rowCount(); ++row) {
                for (int col = 0; all && col < columnCount(); ++col) {
                    const Cell* cell = MayPaint(col) ? CellAt(row, col) : nullptr;
                    if (cell != nullptr && cell->X().check != nullptr)
                        all = cell->X().checked;
                }
            }
            m_pHeaderCheck->SetCheck(all ? 1 : 0);
        } else {
            m_pHeaderCheck->SetCheck(0);
        }
    }
    SendCommand(kRowCheckId);
}

void CSFQTListCtrl::RADIO_OnClicked(int check, int id, POINT)
{
    if (static_cast<unsigned int>(id) == kHeaderCheckId)
        OnAllCheckClicked();
    else
        OnCheckClicked(check);
}

// --------------------------------------------------------------- deleting

int CSFQTListCtrl::DeleteAllItems()
{
    for (auto& entry : m_cells)
        disconnect(entry.second.onDestroyed);
    m_cells.clear();
    m_rowKeys.clear();
    m_hotIndex = QPersistentModelIndex();
    m_bPaintedPress = false;
    m_nDeferredWaiting = 0;
    const int rows = rowCount();
    if (rows > 0)
        model()->removeRows(0, rows);
    m_nUnfilledRows = 0;
    clearContents();
    return 1;
}

void CSFQTListCtrl::RemoveRowsDescending(const std::set<int>& rows)
{
    // Neighbouring rows go in one call; many scattered rows are first moved
    // behind the others by one stable reorder and cut off together.
    std::vector<std::pair<int, int>> runs; // first, last; from the bottom up
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const int row = *it;
        if (row < 0 || row >= rowCount())
            continue;
        if (!runs.empty() && runs.back().first == row + 1)
            runs.back().first = row;
        else
            runs.emplace_back(row, row);
    }
    const size_t kFewRuns = 8;
    if (runs.size() <= kFewRuns) {
        for (const auto& run : runs)
            model()->removeRows(run.first, run.second - run.first + 1);
        return;
    }
    const int total = rowCount();
    std::vector<bool> remove(static_cast<size_t>(total), false);
    int doomed = 0;
    for (const auto& run : runs) {
        for (int r = run.first; r <= run.second; ++r)
            remove[static_cast<size_t>(r)] = true;
        doomed += run.second - run.first + 1;
    }
    std::vector<int> order;
    order.reserve(static_cast<size_t>(total));
    for (int r = 0; r < total; ++r)
        if (!remove[static_cast<size_t>(r)])
            order.push_back(r);
    for (int r = 0; r < total; ++r)
        if (remove[static_cast<size_t>(r)])
            order.push_back(r);
    ReorderRows(order);
    model()->removeRows(total - doomed, doomed);
}

void CSFQTListCtrl::DeleteRow(int row)
{
    if (!RowInRange(row))
        return;
    removeRow(row);
}

int CSFQTListCtrl::DeleteAppointRows(int first, int last)
{
    if (first < last && first < rowCount()) {
        const int from = std::max(first, 0);
        const int to = std::min(last, rowCount());
        if (from < to)
            model()->removeRows(from, to - from);
    }
    OnAllCheckClicked();
    update();
    return 1;
}

void CSFQTListCtrl::DeleteCheckedRows(std::set<int>& rows)
{
    const std::vector<int> checked = CheckedRows();
    rows.insert(checked.begin(), checked.end());
    RemoveRowsDescending(rows);
}

void CSFQTListCtrl::DeleteSelectedItems(std::set<int>& rows)
{
    GetSelectRow(rows);
    RemoveRowsDescending(rows);
}

// ---------------------------------------------------------------- sorting

void CSFQTListCtrl::SetHeaderSortEnable(int enable)
{
    if (enable != 0) {
        if (!m_bHeaderSortConnected) {
            connect(horizontalHeader(), &QHeaderView::sectionClicked, this, &CSFQTListCtrl::OnHeaderClicked);
            m_bHeaderSortConnected = true;
        }
        m_nHeaderSortEnable = enable;
    } else {
        horizontalHeader()->setSortIndicatorShown(false);
        m_nHeaderSortEnable = 0;
    }
}

void CSFQTListCtrl::SetColumnSortEnable(int col, int enable)
{
    m_mapColumnSort[col] = enable;
}

void CSFQTListCtrl::SetSortIndicatorShown(int show)
{
    horizontalHeader()->setSortIndicatorShown(show != 0);
}

void CSFQTListCtrl::EmitHeadClickFun(int col)
{
    m_bSortByCall = true;
    OnHeaderClicked(col);
}

int CSFQTListCtrl::IsSorting()
{
    return m_nSorting;
}

void CSFQTListCtrl::OnHeaderClicked(int col)
{
    if (m_nHeaderSortEnable == 0)
        return;
    if (col <= 0 || rowCount() == 0 || m_mapColumnSort.value(col, 0) == 0) {
        horizontalHeader()->setSortIndicatorShown(false);
        return;
    }
    if (m_nSorting == 1) {
        horizontalHeader()->setSortIndicator(col, m_bSortDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
        return;
    }
    m_nSorting = 1;
    horizontalHeader()->setSortIndicatorShown(true);
    Qt::SortOrder order = Qt::AscendingOrder;
    if (!m_bSortByCall) {
        order = m_bSortDescending ? Qt::AscendingOrder : Qt::DescendingOrder;
        m_bSortDescending = !m_bSortDescending;
    } else {
        m_bSortByCall = false;
    }
    SortByTexts(col, order);
    // The rows are ordered by hand, so the header learns the sorted column here.
    horizontalHeader()->setSortIndicator(col, order);
    int column = col;
    SendToParent(kMsgNotify, kNoticeHeaderSorted, reinterpret_cast<uintptr_t>(&column),
                 static_cast<unsigned int>(m_nCtrlID));
    m_nSorting = 0;
}

// ------------------------------------------------------ notices, commands

void CSFQTListCtrl::SendToParent(unsigned int message, unsigned int code, uintptr_t value, unsigned int id)
{
    QObject* target = parent();
    if (target == nullptr)
        return;
    CSFCustomEvent event(message, code, value, id);
    QCoreApplication::sendEvent(target, &event);
}

void CSFQTListCtrl::SendCommand(unsigned int id)
{
    SendToParent(kMsgCommand, 0, 0, id);
}

void CSFQTListCtrl::SendNotice(unsigned int code, QTableWidgetItem* it, bool closeEditor)
{
    if (it == nullptr || parent() == nullptr)
        return;
    if (closeEditor && m_nEditRow != -1) {
        if (QTableWidgetItem* open = item(m_nEditRow, m_nEditCol))
            closePersistentEditor(open);
    }
    ListItemNotice notice{};
    QTableWidget* owner = it->tableWidget();
    notice.iItem = owner != nullptr ? it->row() : -1;
    notice.iSubItem = owner != nullptr ? it->column() : -1;
    notice.lParam = it->data(Qt::UserRole).toInt();
    SendToParent(kMsgNotify, code, reinterpret_cast<uintptr_t>(&notice), static_cast<unsigned int>(m_nCtrlID));
}

void CSFQTListCtrl::ReportButton(int row, int id, bool commandOnlyWithSink)
{
    SendNotice(kNoticeItemClick, ItemAt(row, 1), true);
    int rows[1] = {row};
    SetItemSelected(rows, 1, true);
    if (m_pEventSink != nullptr)
        m_pEventSink->OnButton(id, row);
    if (!commandOnlyWithSink || m_pEventSink != nullptr)
        SendCommand(static_cast<unsigned int>(id));
}

void CSFQTListCtrl::OnClicked()
{
    Found f = FindSender(sender(), kOperateBtn);
    if (!f)
        return;
    ReportButton(RowOf(*f.record), f.widget->id, false);
}

void CSFQTListCtrl::OnWidgetBtnClicked()
{
    Found f = FindSender(sender(), kOperateCtrl);
    if (!f)
        return;
    ReportButton(RowOf(*f.record), f.widget->id, true);
}

// ------------------------------------------------------- mouse, editing

void CSFQTListCtrl::EditorMode(int col)
{
    m_vecEditColumn.append(col);
}

void CSFQTListCtrl::SetCopyParas(const char16_t* icon, const char16_t* text, int col)
{
    m_pCopyAction->setIcon(QIcon(GetSFResourcePath() + QStringFromSF(icon)));
    m_pCopyAction->setText(QStringFromSF(text));
    m_nCopyColumn = col;
}

void CSFQTListCtrl::OnCopy()
{
    QTableWidgetItem* it = item(currentRow(), currentColumn());
    if (it != nullptr)
        QApplication::clipboard()->setText(it->text(), QClipboard::Clipboard);
}

void CSFQTListCtrl::OnItemDBClicked(QTableWidgetItem* it)
{
    if (it == nullptr || parent() == nullptr)
        return;
    if (m_nEditRow != -1) {
        if (QTableWidgetItem* open = item(m_nEditRow, m_nEditCol))
            closePersistentEditor(open);
    }
    if (m_vecEditColumn.contains(it->column())) {
        setCurrentItem(it);
        openPersistentEditor(it);
        editItem(it);
        m_nEditRow = it->row();
        m_nEditCol = it->column();
    }
    SendNotice(kNoticeItemDblClick, it, false);
}

void CSFQTListCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_bPaintedPress) {
        // The release ends a press on a painted part: it clicks when it comes
        // back on the same part, and the table itself hears nothing of it.
        m_bPaintedPress = false;
        QModelIndex index;
        const int part = HitPart(event->pos(), &index);
        const bool same = part >= 0 && m_hotIndex.isValid() && m_hotIndex == index && m_nHotPart == part;
        SetHot(index, part, false);
        if (same && event->button() == Qt::LeftButton)
            ClickPart(index.row(), index.column(), part);
        event->accept();
        return;
    }
    QTableWidget::mouseReleaseEvent(event);
    const bool selected = !selectedItems().isEmpty();
    if (m_pEventSink != nullptr)
        m_pEventSink->Selection_OnMouseRelease(selected ? 1 : 0);
    const int row = std::max(currentRow(), 0);
    const int col = std::max(currentColumn(), 0);
    if (selected)
        SendNotice(kNoticeItemClick, item(row, col), true);
    if (col == m_nCopyColumn && event->button() == Qt::RightButton) {
        QMenu menu(this);
        menu.addAction(m_pCopyAction);
        menu.exec(QCursor::pos());
    }
}

void CSFQTListCtrl::paintEvent(QPaintEvent* event)
{
    QTableWidget::paintEvent(event);
}

void CSFQTListCtrl::OnLButtonDown(unsigned int, POINT pt)
{
    if (QTableWidgetItem* it = itemAt(QPoint(pt.x, pt.y)))
        setCurrentItem(it);
}

void CSFQTListCtrl::SetItemEditable(int row, int col)
{
    QTableWidgetItem* it = ItemAt(row, col);
    if (it == nullptr)
        return;
    it->setFlags(it->flags() | Qt::ItemIsEditable);
    connect(this, &QAbstractItemView::doubleClicked, this, &CSFQTListCtrl::OnWidgetItemDBClicked,
            Qt::UniqueConnection);
}

void CSFQTListCtrl::OnWidgetItemDBClicked(const QModelIndex& index)
{
    QTableWidgetItem* it = item(index.row(), index.column());
    if (it == nullptr)
        return;
    if (index.column() == 5) {
        m_strEditOldText = it->text();
        m_editIndex = QPersistentModelIndex(index);
        editItem(it);
        ListenToEdits(true);
    } else {
        ListenToEdits(false);
    }
}

void CSFQTListCtrl::ListenToEdits(bool listen)
{
    // (Asked for every row a page appends: a disconnect that finds nothing costs a search of the connections.)
    if (listen)
        connect(this, &QTableWidget::itemChanged, this, &CSFQTListCtrl::OnWidgetItemChanged, Qt::UniqueConnection);
    else if (m_bEditNoticeConnected)
        disconnect(this, &QTableWidget::itemChanged, this, &CSFQTListCtrl::OnWidgetItemChanged);
    m_bEditNoticeConnected = listen;
}

void CSFQTListCtrl::SetItemEdit(int row, int col)
{
    QTableWidgetItem* it = ItemAt(row, col);
    if (it == nullptr)
        return;
    ListenToEdits(false);
    it->setText(m_strEditOldText);
    ListenToEdits(true);
}

void CSFQTListCtrl::OnWidgetItemChanged(QTableWidgetItem* it)
{
    if (m_nQuietItems > 0)
        return;
    SendNotice(kNoticeItemEdited, it, false);
}

void CSFQTListCtrl::OnCellChanged(int, int, int)
{
    update();
}

// -------------------------------------------------- horizontal scrolling

void CSFQTListCtrl::OnrangeChanged(int, int max)
{
    m_nHScrollMax = max;
}

void CSFQTListCtrl::OnHeaderPosChanged(int nPos)
{
    if (m_pHeaderCheckView == nullptr)
        return;
    if (rowCount() > 0) {
        m_pHeaderCheckView->move(columnViewportPosition(0), m_pHeaderCheckView->y());
    } else {
        m_pHeaderCheckView->setVisible(nPos == 0);
    }
    bool anyProgress = false;
    ForEachLive(kProgress, [&](CellRecord&, CellWidget&) {
        anyProgress = true;
        return false;
    });
    if (!anyProgress)
        return;
    const int n = columnCount();
    auto sum = [this](int from, int to) {
        int s = 0;
        for (int c = from; c <= to; ++c)
            s += columnWidth(c);
        return s;
    };
    int a = 0;
    int b = 0;
    if (nPos < m_nHScrollMax) {
        a = nPos > 5 ? 0 : sum(nPos, 5);
        b = nPos > 6 ? 0 : sum(nPos, 6);
    } else {
        a = width() - sum(6, n - 1);
        b = width() - sum(7, n - 1);
    }
    for (int row = 0; row < rowCount(); ++row) {
        QWidget* w6 = cellWidget(row, 6);
        if (w6 == nullptr)
            continue;
        w6->move(a, w6->y());
        if (QWidget* w7 = cellWidget(row, 7))
            w7->move(b, w7->y());
    }
}

void CSFQTListCtrl::OnVerPosBarChanged(int) {}

void CSFQTListCtrl::OnHeaderPosChanged1(int) {}

void CSFQTListCtrl::OnHeaderOffset(int, int, int) {}

// ------------------------------------------------------ operate buttons

CSFButton* CSFQTListCtrl::MakeButton(CellRecord& record, CSFQTView* view, const char16_t* caption, int id,
                                     ImageButtonStyle* skin, const char16_t* tip, int width, int height, int y,
                                     bool fixedSize)
{
    CSFButton* button = CreateSFButton(nullptr);
    if (button == nullptr)
        return nullptr;
    QWidget* w = dynamic_cast<QWidget*>(button);
    if (fixedSize) {
        w->setMinimumSize(width, height);
        w->setMaximumSize(width, height);
    }
    button->Create(caption, kStyleVisibleTabStop, RectLTRB(0, 0, width, height), view, static_cast<unsigned int>(id));
    button->MoveWindow(0, y, width, height);
    if (skin != nullptr)
        button->SetSkin(skin);
    button->SetToolTipText(tip);
    CellWidget cell;
    cell.widget = w;
    cell.facade = button;
    cell.kind = kOperateBtn;
    cell.id = id;
    record.widgets.push_back(cell);
    view->SetNextTop(y);
    view->AddButton(w);
    connect(qobject_cast<QAbstractButton*>(w), &QAbstractButton::clicked, this, &CSFQTListCtrl::OnClicked);
    return button;
}

CSFProgressCtrl* CSFQTListCtrl::MakeProgress(CellRecord& record, CSFQTView* view, const RECT& rect,
                                             unsigned int id)
{
    CSFProgressCtrl* bar = CreateSFProgressCtrl(this);
    if (bar == nullptr)
        return nullptr;
    const std::u16string text = SFStringFromQString(m_strUpProcessText);
    bar->Create(WS_VISIBLE, rect, view, id, text.c_str());
    ImageProgressCtrlStyle skin;
    skin.progressBackImage = u"upgrade";
    bar->SetSkin(&skin);
    bar->SetPos(0);
    bar->ModifyStyleEx(kStyleExStaticEdge, 0, kStyleFrameChanged);
    CellWidget cell;
    cell.widget = dynamic_cast<QWidget*>(bar);
    cell.facade = bar;
    cell.kind = kProgress;
    cell.id = static_cast<int>(id);
    record.widgets.push_back(cell);
    return bar;
}

void CSFQTListCtrl::AddOperateBtn(int row, int col, const char16_t* text, int id, ImageButtonStyle& skin, int width,
                                  int height)
{
    const int y = (m_nRowHeight - height) / 2;
    CSFQTView* view = NewContainer(false);
    CellRecord record;
    if (text != nullptr) {
        if (CSFButton* b = MakeButton(record, view, text, id, &skin, text, width, height, y, false))
            b->SetTextColor(kTextWhite);
    }
    if (col == 7) {
        if (CSFProgressCtrl* bar = MakeProgress(record, view, RectLTRB(0, y, 60, y + 10), 1113)) {
            view->SetNextTop((m_nRowHeight - 10) / 2);
            view->AddProgress(dynamic_cast<QWidget*>(bar));
        }
    }
    Install(row, col, view, std::move(record));
}

void CSFQTListCtrl::AddThreeOperateBtn(int row, int col, const char16_t* text1, int id1, ImageButtonStyle& skin1,
                                       const char16_t* text2, int id2, ImageButtonStyle& skin2, const char16_t* text3,
                                       int id3, ImageButtonStyle& skin3, int width, int height)
{
    if (!CellInRange(row, col))
        return;
    const int y = (m_nRowHeight - height) / 2;
    const char16_t* texts[3] = {text1, text2, text3};
    const int ids[3] = {id1, id2, id3};
    ImageButtonStyle* skins[3] = {&skin1, &skin2, &skin3};
    // Every row with the same buttons shares one look; the last one is
    // recognised by its arguments without building its name.
    ButtonArgs& last = m_lastButtonArgs;
    bool same = m_lastButtonLook && last.width == width && last.height == height && last.rowHeight == m_nRowHeight;
    for (int i = 0; same && i < 3; ++i) {
        const ImageButtonStyle& a = *skins[i];
        const ImageButtonStyle& b = last.skins[i];
        same = last.has[i] == (texts[i] != nullptr) && (texts[i] == nullptr || SameName(last.texts[i], texts[i])) &&
               last.ids[i] == ids[i] && SameName(a.normalImage, b.normalImage) &&
               SameName(a.hoverImage, b.hoverImage) && SameName(a.pressedImage, b.pressedImage) &&
               SameName(a.disabledImage, b.disabledImage);
    }
    if (!same) {
        QString key = QStringLiteral("%1,%2,%3").arg(width).arg(height).arg(y);
        for (int i = 0; i < 3; ++i) {
            if (texts[i] == nullptr)
                continue;
            key += QStringLiteral("|%1|").arg(ids[i]) + QStringFromSF(texts[i]);
            for (const std::u16string* name : {&skins[i]->normalImage, &skins[i]->hoverImage, &skins[i]->pressedImage,
                                               &skins[i]->disabledImage})
                key += QChar(u'|') + QString::fromStdU16String(*name);
        }
        std::shared_ptr<const ButtonLook>& look = m_buttonLooks[key];
        if (!look) {
            auto made = std::make_shared<ButtonLook>();
            const QSize size(width, height);
            int x = 2; // the first button sits at 2, the others 9 pixels after the one before
            for (int i = 0; i < 3; ++i) {
                if (texts[i] == nullptr)
                    continue;
                ButtonLook::Button b;
                b.id = ids[i];
                b.rect = QRect(x, y, width, height);
                b.tip = QStringFromSF(texts[i]);
                b.normal = Picture(skins[i]->normalImage, size);
                b.hover = Picture(skins[i]->hoverImage, size);
                b.pressed = Picture(skins[i]->pressedImage, size);
                b.disabled = Picture(skins[i]->disabledImage, size);
                made->buttons.push_back(b);
                x += width - 1 + 10;
            }
            look = made;
        }
        last.width = width;
        last.height = height;
        last.rowHeight = m_nRowHeight;
        for (int i = 0; i < 3; ++i) {
            last.has[i] = texts[i] != nullptr;
            last.texts[i] = texts[i] != nullptr ? std::u16string(texts[i]) : std::u16string();
            last.ids[i] = ids[i];
            last.skins[i] = *skins[i];
        }
        m_lastButtonLook = look;
    }
    std::shared_ptr<const ButtonLook> look = m_lastButtonLook;
    ForgetCell(row, col);
    if (cellWidget(row, col) != nullptr)
        setIndexWidget(model()->index(row, col), nullptr);
    Cell* cell = MakeCell(row, col);
    NotePaintColumn(col);
    cell->W().check = nullptr;
    cell->W().checked = cell->W().checkDisabled = false;
    cell->W().buttons = look;
    cell->W().hidden = cell->W().disabled = 0;
    RepaintCell(row, col);
}

void CSFQTListCtrl::AddOneOperateBtn(int row, int col, int id, const char16_t* tip, ImageButtonStyle& skin, int width,
                                     int height, int x)
{
    if (!RowInRange(row))
        return;
    const int y = (m_nRowHeight - height) / 2;
    CSFQTView* view = NewContainer(true);
    if (QTableWidgetItem* it = ItemAt(row, col)) {
        const int w = std::max(QFontMetrics(view->font()).horizontalAdvance(it->text()),
                               QFontMetrics(font()).horizontalAdvance(it->text()));
        if (w > x)
            x = w + 5;
    }
    CellRecord record;
    if (tip != nullptr) {
        view->SetFixedButtonLeft(x);
        MakeButton(record, view, u"", id, &skin, tip, width, height, y, true);
    }
    Install(row, col, view, std::move(record));
    if (QTableWidgetItem* it = ItemAt(row, col))
        SetCellNumber(it, 1);
    update();
}

// What a deferred cell is given, its own record still to share.
static CSFQTListCtrl::DeferredOperate Plan(const char16_t* text, int id, const ImageButtonStyle& skin, int width,
                                           int height, int progressId, bool single, int x)
{
    CSFQTListCtrl::DeferredOperate plan;
    plan.text = text != nullptr ? text : u"";
    plan.id = id;
    plan.skin = skin;
    plan.width = width;
    plan.height = height;
    plan.progressId = progressId;
    plan.single = single;
    plan.x = x;
    return plan;
}

std::shared_ptr<const CSFQTListCtrl::DeferredOperate> CSFQTListCtrl::DeferredPlan(const char16_t* text, int id,
                                                                                const ImageButtonStyle& skin,
                                                                                int width, int height, int progressId,
                                                                                bool single, int x)
{
    return SharedPlan(Plan(text, id, skin, width, height, progressId, single, x));
}

static bool SameSkin(const ImageButtonStyle& a, const ImageButtonStyle& b)
{
    return SameName(a.normalImage, b.normalImage) && SameName(a.hoverImage, b.hoverImage) &&
           SameName(a.pressedImage, b.pressedImage) && SameName(a.disabledImage, b.disabledImage);
}

std::shared_ptr<const CSFQTListCtrl::DeferredOperate> CSFQTListCtrl::SharedPlan(DeferredOperate plan)
{
    // Every row is given the same, and rows change to the same few captions and results: one record serves them all.
    for (const std::shared_ptr<const DeferredOperate>& last : m_deferredPlans)
        if (SameName(last->text, plan.text) && last->id == plan.id && last->width == plan.width &&
            last->height == plan.height && last->progressId == plan.progressId && last->single == plan.single &&
            last->x == plan.x && SameSkin(last->skin, plan.skin) && last->ex == plan.ex && last->pair == plan.pair &&
            last->id2 == plan.id2 &&
            (!(plan.ex || plan.pair) ||
             (SameName(last->tip2, plan.tip2) && last->x2 == plan.x2 && SameSkin(last->skin2, plan.skin2))))
            return last;
    auto made = std::make_shared<const DeferredOperate>(std::move(plan));
    if (m_deferredPlans.size() >= 16)
        m_deferredPlans.erase(m_deferredPlans.begin());
    m_deferredPlans.push_back(made);
    return made;
}

void CSFQTListCtrl::PaintDeferred(int row, int col, const DeferredOperate& plan)
{
    const Cell* before = CellAt(row, col);
    const uint16_t hidden = before != nullptr ? before->X().hidden : 0;
    const uint16_t disabled = before != nullptr ? before->X().disabled : 0;
    ImageButtonStyle skin = plan.skin, skin2 = plan.skin2;
    if (plan.pair) {
        // Where AddOneOperateBtnEx puts its two.
        AddPaintedOperateBtn(row, col, plan.id, plan.text.c_str(), skin, plan.width, plan.height, plan.x, false, false);
        AddPaintedOperateBtn(row, col, plan.id2, plan.tip2.c_str(), skin2, plan.width, plan.height,
                             plan.x + plan.width + 5, false, true);
    } else if (!plan.ex) {
        AddPaintedOperateBtn(row, col, plan.id, plan.text.c_str(), skin, plan.width, plan.height, plan.x, plan.single,
                             false);
    } else {
        // Where AddOperateBtnEx puts its buttons.
        const int y = (m_nRowHeight - plan.height - 5) / 2;
        PaintOperateBtn(row, col, plan.id, plan.text.c_str(), plan.text.c_str(), plan.skin, plan.width, plan.height, 10,
                        y, false, false);
        if (col == 8)
            PaintOperateBtn(row, col, kExResultId, plan.tip2.c_str(), nullptr, plan.skin2, 16, 16, plan.x2, y + 4,
                            false, true);
    }
    if (Cell* cell = CellAt(row, col)) {
        cell->W().hidden = hidden;
        cell->W().disabled = disabled;
    }
}

template <class F> bool CSFQTListCtrl::EditDeferredEx(int row, int id, F&& change)
{
    if (m_deferredColumns.empty() || !RowInRange(row))
        return false;
    for (int col : m_deferredColumns) {
        Cell* cell = CellAt(row, col);
        if (cell == nullptr || !cell->X().deferred || !cell->X().deferred->ex)
            continue;
        const std::shared_ptr<const DeferredOperate> was = cell->X().deferred;
        if (was->id != id && !(col == 8 && id == kExResultId))
            continue;
        DeferredOperate plan = *was;
        change(plan, id == was->id);
        const std::shared_ptr<const DeferredOperate> now = SharedPlan(std::move(plan));
        cell->W().deferred = now;
        if (const CellRecord* record = RecordAt(row, col); record != nullptr && record->lazy)
            return false;
        if (now != was) {
            const std::shared_ptr<const LazyProgress> progress = cell->X().progress;
            PaintDeferred(row, col, *now);
            if (Cell* painted = CellAt(row, col)) {
                painted->W().deferred = now;
                painted->W().progress = progress;
            }
        }
        return true;
    }
    return false;
}

CSFQTListCtrl::Cell* CSFQTListCtrl::MakeDeferredCell(int row, int col,
                                                     const std::shared_ptr<const DeferredOperate>& plan)
{
    Cell* cell = CellAt(row, col);
    if (cell == nullptr)
        return nullptr;
    cell->W().deferred = plan;
    cell->W().progress.reset();
    if (std::find(m_deferredColumns.begin(), m_deferredColumns.end(), col) == m_deferredColumns.end())
        m_deferredColumns.push_back(col);
    return cell;
}

CSFQTListCtrl::Cell* CSFQTListCtrl::PaintFreshDeferred(int row, int col,
                                                       const std::shared_ptr<const DeferredOperate>& plan)
{
    // The cell's item is made to hold what is drawn; the widgets' adds colour one that was there.
    QTableWidgetItem* had = ItemAt(row, col);
    if (Cell* cell = CellAt(row, col))
        cell->W().hidden = cell->W().disabled = 0; // fresh buttons are shown and enabled
    PaintDeferred(row, col, *plan);
    Cell* cell = MakeDeferredCell(row, col, plan);
    if (had != nullptr)
        if (QTableWidgetItem* it = ItemAt(row, col))
            it->setBackground(QBrush(row % 2 == 0 ? m_clrEvenRow : m_clrOddRow));
    return cell;
}

void CSFQTListCtrl::AddOperateBtnDeferred(int row, int col, const char16_t* text, int id, ImageButtonStyle& skin,
                                          int width, int height)
{
    AddPaintedOperateBtn(row, col, id, text, skin, width, height, 10, false, false);
    const int progressId = col == 7 ? 1113 : 0; // as AddOperateBtn makes it
    MakeDeferredCell(row, col, DeferredPlan(text, id, skin, width, height, progressId, false, 10));
}

void CSFQTListCtrl::AddOperateBtnExDeferred(int row, int col, const char16_t* text, int id, ImageButtonStyle& skin,
                                            int width, int height, ImageButtonStyle& skin2, const char16_t* tip2,
                                            int x2)
{
    if (!CellInRange(row, col))
        return;
    if (text == nullptr) {
        AddOperateBtnEx(row, col, text, id, skin, width, height, skin2, tip2, x2);
        return;
    }
    const int progressId = col == 8 ? 1113 : col == 7 ? 1186 : 0; // as AddOperateBtnEx makes them
    DeferredOperate plan = Plan(text, id, skin, width, height, progressId, false, 10);
    plan.ex = true;
    if (col == 8) {
        plan.skin2 = skin2;
        plan.tip2 = tip2 != nullptr ? tip2 : u"";
        plan.x2 = x2;
    }
    PaintFreshDeferred(row, col, SharedPlan(std::move(plan)));
}

void CSFQTListCtrl::AddOneOperateBtnDeferred(int row, int col, int id, const char16_t* tip, ImageButtonStyle& skin,
                                             int width, int height, int x)
{
    if (!CellInRange(row, col))
        return;
    AddPaintedOperateBtn(row, col, id, tip, skin, width, height, x, true, false);
    if (MakeDeferredCell(row, col, DeferredPlan(tip, id, skin, width, height, 0, true, x)) == nullptr)
        return;
    ++m_nDeferredWaiting;
    if (!isVisible() || RowInSight(row))
        MakeDeferredWidgets(row, col);
}

void CSFQTListCtrl::AddOneOperateBtnExDeferred(int row, int col, int id1, const char16_t* tip1, ImageButtonStyle& skin1,
                                               int width, int height, int x, int id2, const char16_t* tip2,
                                               ImageButtonStyle& skin2)
{
    if (!CellInRange(row, col))
        return;
    if (tip1 == nullptr || tip2 == nullptr) {
        AddOneOperateBtnEx(row, col, id1, tip1, skin1, width, height, x, id2, tip2, skin2);
        return;
    }
    DeferredOperate plan = Plan(tip1, id1, skin1, width, height, 0, true, x);
    plan.pair = true;
    plan.id2 = id2;
    plan.tip2 = tip2;
    plan.skin2 = skin2;
    if (PaintFreshDeferred(row, col, SharedPlan(std::move(plan))) == nullptr)
        return;
    ++m_nDeferredWaiting;
    if (!isVisible() || RowInSight(row))
        MakeDeferredWidgets(row, col);
}

bool CSFQTListCtrl::WantsWidgets(const Cell& cell)
{
    const std::shared_ptr<const DeferredOperate>& plan = cell.X().deferred;
    return plan && (plan->single || (cell.X().progress && cell.X().progress->shown));
}

CSFQTListCtrl::Cell* CSFQTListCtrl::DeferredCellOf(int row, int progressId, int* col) const
{
    for (int c : m_deferredColumns)
        if (Cell* cell = CellAt(row, c); cell != nullptr && cell->X().deferred &&
                                          cell->X().deferred->progressId == progressId && !cell->X().deferred->single) {
            *col = c;
            return cell;
        }
    return nullptr;
}

template <class F> void CSFQTListCtrl::ChangeProgress(Cell* cell, F&& change)
{
    LazyProgress state = cell->X().progress ? *cell->X().progress : LazyProgress();
    change(state);
    if (!state.shown && state.pos == 0 && !state.hasText)
        cell->W().progress.reset();
    else
        cell->W().progress = SharedProgress(std::move(state));
}

int CSFQTListCtrl::ProgressRecordCount() const
{
    std::set<const LazyProgress*> held;
    for (int row = 0; row < rowCount(); ++row)
        for (int col : m_deferredColumns)
            if (const Cell* cell = CellAt(row, col); cell != nullptr && cell->X().progress)
                held.insert(cell->X().progress.get());
    return static_cast<int>(held.size());
}

std::shared_ptr<const CSFQTListCtrl::LazyProgress> CSFQTListCtrl::SharedProgress(LazyProgress state)
{
    // A shown bar is the few rows under way; a hidden one is what a row keeps
    // once it has ended, and the rows of a batch end alike: rows whose hidden
    // bar is in the same state share its record, so a finished row keeps none of its own.
    if (state.shown)
        return std::make_shared<const LazyProgress>(std::move(state));
    for (const std::shared_ptr<const LazyProgress>& last : m_progressStates)
        if (last->shown == state.shown && last->pos == state.pos && last->hasText == state.hasText &&
            last->text == state.text)
            return last;
    auto made = std::make_shared<const LazyProgress>(std::move(state));
    if (m_progressStates.size() >= 4)
        m_progressStates.erase(m_progressStates.begin());
    m_progressStates.push_back(made);
    return made;
}

bool CSFQTListCtrl::MakeDeferredWidgets(int row, int col)
{
    Cell* cell = CellAt(row, col);
    if (cell == nullptr || !cell->X().deferred || RecordAt(row, col) != nullptr)
        return false;
    ScrollKeeper keep(this);
    const bool wanted = WantsWidgets(*cell);
    const std::shared_ptr<const DeferredOperate> plan = cell->X().deferred;
    const std::shared_ptr<const LazyProgress> progress = cell->X().progress;
    // The buttons as they were drawn: id, shown, enabled.
    std::vector<std::tuple<int, bool, bool>> drawn;
    if (const auto& look = cell->X().buttons)
        for (size_t i = 0; i < look->buttons.size(); ++i)
            drawn.emplace_back(look->buttons[i].id, cell->ButtonShown(i), cell->ButtonEnabled(i));
    ImageButtonStyle skin = plan->skin, skin2 = plan->skin2;
    if (plan->ex)
        MakeOperateBtnEx(row, col, plan->text.c_str(), plan->id, skin, plan->width, plan->height, skin2,
                         plan->tip2.c_str(), plan->x2);
    else if (plan->pair)
        MakeOneOperateBtnEx(row, col, plan->id, plan->text.c_str(), skin, plan->width, plan->height, plan->x, plan->id2,
                            plan->tip2.c_str(), skin2);
    else if (plan->single)
        AddOneOperateBtn(row, col, plan->id, plan->text.c_str(), skin, plan->width, plan->height, plan->x);
    else
        AddOperateBtn(row, col, plan->text.c_str(), plan->id, skin, plan->width, plan->height);
    CellRecord* record = RecordAt(row, col);
    cell = CellAt(row, col);
    if (record == nullptr || cell == nullptr)
        return false;
    record->lazy = true;
    cell->W().deferred = plan; // (the widgets' install cleared what the cell paints)
    cell->W().progress = progress;
    // The cell's hint shows over its controls too, as SetToolTipText gives it to them.
    if (const QString tip = cell->toolTip(); !tip.isEmpty())
        if (QWidget* controls = cellWidget(row, col))
            controls->setToolTip(tip);
    const LazyProgress state = progress ? *progress : LazyProgress();
    for (CellWidget& w : record->widgets) {
        if (!Live(w))
            continue;
        if (w.kind == kOperateBtn) {
            for (const auto& [id, shown, enabled] : drawn)
                if (id == w.id) {
                    auto* button = static_cast<CSFButton*>(w.facade);
                    button->ShowWindow(shown ? 1 : 0);
                    button->EnableWindow(enabled ? 1 : 0);
                }
        } else if (w.kind == kProgress) {
            auto* bar = static_cast<CSFProgressCtrl*>(w.facade);
            if (state.pos != 0)
                bar->SetPos(state.pos);
            if (state.hasText) {
                const std::u16string text = SFStringFromQString(state.text);
                bar->SetUpgadingText(text.c_str());
            }
            bar->ShowWindow(state.shown ? 1 : 0);
        }
    }
    if (wanted && m_nDeferredWaiting > 0)
        --m_nDeferredWaiting;
    return true;
}

bool CSFQTListCtrl::DropDeferredWidgets(int row, int col)
{
    CellRecord* record = RecordAt(row, col);
    Cell* cell = CellAt(row, col);
    if (record == nullptr || !record->lazy || cell == nullptr || !cell->X().deferred)
        return false;
    const std::shared_ptr<const DeferredOperate> plan = cell->X().deferred;
    const std::shared_ptr<const LazyProgress> progress = cell->X().progress;
    // The buttons as their widgets show them now (the page may have hidden or disabled them).
    std::vector<std::tuple<int, bool, bool>> shownNow;
    for (const CellWidget& w : record->widgets)
        if (w.kind == kOperateBtn && Live(w)) {
            QWidget* button = w.widget.data();
            QWidget* holder = button->parentWidget();
            shownNow.emplace_back(w.id, holder != nullptr ? button->isVisibleTo(holder) : !button->isHidden(),
                                  holder != nullptr ? button->isEnabledTo(holder) : button->isEnabled());
        }
    if (Cell* painted = CellAt(row, col))
        painted->W().hidden = painted->W().disabled = 0;
    PaintDeferred(row, col, *plan);
    cell = CellAt(row, col);
    if (cell == nullptr)
        return true;
    cell->W().deferred = plan;
    cell->W().progress = progress;
    for (const auto& [id, shown, enabled] : shownNow) {
        const int i = cell->ButtonIndex(id);
        if (i < 0)
            continue;
        const uint16_t bit = static_cast<uint16_t>(1u << i);
        if (!shown)
            cell->W().hidden |= bit;
        if (!enabled)
            cell->W().disabled |= bit;
    }
    if (WantsWidgets(*cell))
        ++m_nDeferredWaiting;
    RepaintCell(row, col);
    return true;
}

bool CSFQTListCtrl::SetDeferredProgress(int row, unsigned int id, const bool* show, const int* pos,
                                        const char16_t* text)
{
    if (m_deferredColumns.empty() || id == 0 || !RowInRange(row))
        return false;
    int col = -1;
    Cell* cell = DeferredCellOf(row, static_cast<int>(id), &col);
    if (cell == nullptr)
        return false;
    const bool wasShown = cell->X().progress && cell->X().progress->shown;
    ChangeProgress(cell, [&](LazyProgress& state) {
        if (show != nullptr)
            state.shown = *show;
        if (pos != nullptr)
            state.pos = *pos;
        if (text != nullptr) {
            state.hasText = true;
            state.text = SFSharedTextFromSF(text);
        }
    });
    const bool isShown = cell->X().progress && cell->X().progress->shown;
    if (CellRecord* record = RecordAt(row, col); record != nullptr && record->lazy) {
        for (CellWidget& w : record->widgets) {
            if (w.kind != kProgress || w.id != static_cast<int>(id) || !Live(w))
                continue;
            auto* bar = static_cast<CSFProgressCtrl*>(w.facade);
            if (pos != nullptr)
                bar->SetPos(*pos);
            if (text != nullptr)
                bar->SetUpgadingText(text);
            if (show != nullptr) {
                ScrollKeeper keep(this);
                bar->ShowWindow(*show ? 1 : 0);
            }
        }
        // An idle row holds no widgets.
        if (!isShown)
            DropDeferredWidgets(row, col);
        return true;
    }
    if (wasShown != isShown)
        m_nDeferredWaiting = std::max(0, m_nDeferredWaiting + (isShown ? 1 : -1));
    if (!isShown)
        return true;
    // A bar shown by itself (a whole batch starting) is made for rows in
    // sight only; one that moves or is given a text is made too while the
    // list is not shown, as the page asked for it.
    const bool moved = (pos != nullptr && *pos != 0) || text != nullptr;
    if (RowInSight(row) || (moved && !isVisible()))
        MakeDeferredWidgets(row, col);
    return true;
}

bool CSFQTListCtrl::RowInSight(int row)
{
    if (!RowInRange(row))
        return false;
    const int height = viewport()->height();
    // The positions come from the headers; rows far from the scrolled-to row
    // are not asked for at all: after an insert the header recounts every
    // row's position on the first question.
    if (verticalScrollMode() == QAbstractItemView::ScrollPerItem) {
        const int first = verticalScrollBar()->value();
        if (m_nLeastRowHeight < 0)
            m_nLeastRowHeight = verticalHeader()->minimumSectionSize(); // measured in the header's font
        const int shown = height / std::max(1, m_nLeastRowHeight) + 1;
        if (row < first - 1 || row > first + shown)
            return false;
    }
    const int y = rowViewportPosition(row);
    return y + rowHeight(row) > 0 && y < height;
}

void CSFQTListCtrl::FollowSightWithDeferredCells()
{
    if (m_deferredColumns.empty())
        return;
    if (m_nDeferredWaiting > 0 && rowCount() > 0) {
        const int height = viewport()->height();
        for (int row = std::max(0, rowAt(0)); row < rowCount(); ++row) {
            if (rowViewportPosition(row) >= height)
                break;
            for (int col : m_deferredColumns)
                if (Cell* cell = CellAt(row, col); cell != nullptr && WantsWidgets(*cell) && RecordAt(row, col) == nullptr)
                    MakeDeferredWidgets(row, col);
        }
    }
    if (!isVisible())
        return;
    // Rows a user scrolled away from give their widgets back.
    const QRect area = viewport()->rect();
    QWidget* focus = QApplication::focusWidget();
    std::vector<QPersistentModelIndex> gone;
    for (const auto& entry : m_cells) {
        const CellRecord& record = entry.second;
        if (!record.lazy || !record.cell.isValid() || visualRect(record.cell).intersects(area))
            continue;
        auto* holder = static_cast<QWidget*>(const_cast<QObject*>(entry.first));
        if (focus != nullptr && holder->isAncestorOf(focus))
            continue;
        gone.push_back(record.cell);
    }
    for (const QPersistentModelIndex& index : gone)
        if (index.isValid())
            DropDeferredWidgets(index.row(), index.column());
}

std::shared_ptr<const CSFQTListCtrl::ButtonLook>
CSFQTListCtrl::PaintedLook(const std::shared_ptr<const ButtonLook>& before, int x, int y, int width, int height, int id,
                           const char16_t* tip, const char16_t* caption, const ImageButtonStyle& skin)
{
    // Rows given the same buttons at the same place share one look.
    QString key = QStringLiteral("one:%1,%2,%3,%4,%5|%6|")
                      .arg(before ? before->buttons.size() : 0)
                      .arg(x)
                      .arg(y)
                      .arg(width)
                      .arg(height)
                      .arg(id) +
                  QStringFromSF(tip);
    if (caption != nullptr)
        key += QStringLiteral("|caption:") + QStringFromSF(caption);
    for (const std::u16string* name : {&skin.normalImage, &skin.hoverImage, &skin.pressedImage, &skin.disabledImage})
        key += QChar(u'|') + QString::fromStdU16String(*name);
    if (before)
        for (const ButtonLook::Button& kept : before->buttons)
            key += QStringLiteral("|%1,%2,%3,%4,%5,%6,%7,%8|")
                       .arg(kept.id)
                       .arg(kept.rect.x())
                       .arg(kept.rect.y())
                       .arg(kept.rect.width())
                       .arg(kept.rect.height())
                       .arg(kept.normal.cacheKey())
                       .arg(kept.hover.cacheKey())
                       .arg(kept.disabled.cacheKey()) +
                   kept.tip + kept.caption;
    std::shared_ptr<const ButtonLook>& look = m_buttonLooks[key];
    if (!look) {
        auto made = before ? std::make_shared<ButtonLook>(*before) : std::make_shared<ButtonLook>();
        const QSize size(width, height);
        ButtonLook::Button b;
        b.id = id;
        b.rect = QRect(x, y, width, height);
        b.tip = QStringFromSF(tip);
        if (caption != nullptr) {
            b.caption = QStringFromSF(caption);
            b.elide = true;
        }
        const auto picture = [&](const std::u16string& name) {
            return Picture(name, size, caption != nullptr);
        };
        b.normal = picture(skin.normalImage);
        b.hover = picture(skin.hoverImage);
        b.pressed = picture(skin.pressedImage);
        b.disabled = picture(skin.disabledImage);
        made->buttons.push_back(b);
        look = made;
    }
    return look;
}

void CSFQTListCtrl::AddPaintedOperateBtn(int row, int col, int id, const char16_t* tip, ImageButtonStyle& skin,
                                         int width, int height, int x, bool afterText, bool append)
{
    PaintOperateBtn(row, col, id, tip, nullptr, skin, width, height, x, (m_nRowHeight - height) / 2, afterText, append);
}

void CSFQTListCtrl::PaintOperateBtn(int row, int col, int id, const char16_t* tip, const char16_t* caption,
                                    const ImageButtonStyle& skin, int width, int height, int x, int y, bool afterText,
                                    bool append)
{
    if (!CellInRange(row, col))
        return;
    if (afterText) {
        if (QTableWidgetItem* it = ItemAt(row, col)) {
            // One measure when the list shows the application's font (the common case).
            const QFont& appFont = QApplication::font();
            const QString text = it->text();
            const int own = QFontMetrics(font()).horizontalAdvance(text);
            const int w = font() == appFont ? own : std::max(QFontMetrics(appFont).horizontalAdvance(text), own);
            if (w > x)
                x = w + 5;
        }
    }
    Cell* existing = CellAt(row, col);
    std::shared_ptr<const ButtonLook> before = append && existing != nullptr ? existing->X().buttons : nullptr;
    const std::u16string_view tipText = tip != nullptr ? std::u16string_view(tip) : std::u16string_view();
    const std::u16string_view captionText = caption != nullptr ? std::u16string_view(caption) : std::u16string_view();
    std::shared_ptr<const ButtonLook> look;
    for (const PaintedArgs& a : m_paintedArgs)
        if (a.before == before && a.x == x && a.y == y && a.width == width && a.height == height && a.id == id &&
            SameName(a.tip, tipText) && a.hasCaption == (caption != nullptr) && SameName(a.caption, captionText) &&
            SameSkin(a.skin, skin)) {
            look = a.look;
            break;
        }
    if (!look) {
        look = PaintedLook(before, x, y, width, height, id, tip, caption, skin);
        if (m_paintedArgs.size() >= 8)
            m_paintedArgs.erase(m_paintedArgs.begin());
        PaintedArgs args;
        args.before = before;
        args.x = x;
        args.y = y;
        args.width = width;
        args.height = height;
        args.id = id;
        args.tip = std::u16string(tipText);
        args.caption = std::u16string(captionText);
        args.hasCaption = caption != nullptr;
        args.skin = skin;
        args.look = look;
        m_paintedArgs.push_back(std::move(args));
    }
    const uint16_t hidden = before ? existing->X().hidden : 0;
    const uint16_t disabled = before ? existing->X().disabled : 0;
    if (!before) {
        ForgetCell(row, col);
        // The toolkit deletes the widgets at the next turn of the loop; until then they must not show.
        if (QWidget* old = cellWidget(row, col)) {
            old->hide();
            setIndexWidget(model()->index(row, col), nullptr);
        }
    }
    Cell* cell = MakeCell(row, col);
    NotePaintColumn(col);
    if (!before) {
        cell->W().check = nullptr;
        cell->W().checked = cell->W().checkDisabled = false;
    }
    cell->W().buttons = look;
    cell->W().hidden = hidden;
    cell->W().disabled = disabled;
    if (afterText)
        SetCellNumber(cell, 1);
    RepaintCell(row, col);
}

void CSFQTListCtrl::AddOneOperateBtnEx(int row, int col, int id1, const char16_t* tip1, ImageButtonStyle& skin1,
                                       int width, int height, int x, int id2, const char16_t* tip2,
                                       ImageButtonStyle& skin2)
{
    qDebug("AddOneOperateBtnEx...row:%d, col:%d", row, col);
    MakeOneOperateBtnEx(row, col, id1, tip1, skin1, width, height, x, id2, tip2, skin2);
    if (QTableWidgetItem* it = ItemAt(row, col))
        it->setBackground(QBrush(row % 2 == 0 ? m_clrEvenRow : m_clrOddRow));
    update();
}

void CSFQTListCtrl::MakeOneOperateBtnEx(int row, int col, int id1, const char16_t* tip1, ImageButtonStyle& skin1,
                                        int width, int height, int x, int id2, const char16_t* tip2,
                                        ImageButtonStyle& skin2)
{
    const int y = (m_nRowHeight - height) / 2;
    CSFQTView* view = NewContainer(true);
    CellRecord record;
    if (tip1 != nullptr) {
        view->SetFixedButtonLeft(x);
        MakeButton(record, view, u"", id1, &skin1, tip1, width, height, y, true);
    }
    if (tip2 != nullptr) {
        view->SetFixedButtonLeft(x + width + 5);
        MakeButton(record, view, u"", id2, &skin2, tip2, width, height, y, true);
    }
    Install(row, col, view, std::move(record));
}

void CSFQTListCtrl::AddOperateBtnEx(int row, int col, const char16_t* text, int id, ImageButtonStyle& skin, int width,
                                    int height, ImageButtonStyle& skin2, const char16_t* tip2, int x2)
{
    MakeOperateBtnEx(row, col, text, id, skin, width, height, skin2, tip2, x2);
    if (QTableWidgetItem* it = ItemAt(row, col))
        it->setBackground(QBrush(row % 2 == 0 ? m_clrEvenRow : m_clrOddRow));
}

void CSFQTListCtrl::MakeOperateBtnEx(int row, int col, const char16_t* text, int id, ImageButtonStyle& skin, int width,
                                     int height, ImageButtonStyle& skin2, const char16_t* tip2, int x2)
{
    const int y = (m_nRowHeight - height - 5) / 2;
    CSFQTView* view = NewContainer(true);
    CellRecord record;
    if (text != nullptr) {
        if (CSFButton* b = MakeButton(record, view, text, id, &skin, text, width, height, y, false))
            b->SetTextColor(kTextWhite);
    }
    if (col == 8 || col == 7) {
        const unsigned int barId = col == 8 ? 1113u : 1186u;
        if (CSFProgressCtrl* bar = MakeProgress(record, view, RectLTRB(0, 0, width, 5), barId)) {
            bar->SetTextVisible(0);
            view->SetNextTop(y + height);
            view->AddProgress(dynamic_cast<QWidget*>(bar));
        }
        if (col == 8) {
            view->SetFixedButtonLeft(x2);
            MakeButton(record, view, u"", kExResultId, &skin2, tip2, 16, 16, y + 4, true);
            view->SetFixedButtonLeft(0);
        }
    }
    Install(row, col, view, std::move(record));
}

void CSFQTListCtrl::SetItemWidget(int row, int col, const char16_t* tip1, const char16_t* tip2, const char16_t* tip3,
                                  ImageButtonStyle& skin1, ImageButtonStyle& skin2, ImageButtonStyle& skin3)
{
    const int y = (m_nRowHeight - 24) / 2;
    CSFQTView* view = NewContainer(false);
    CellRecord record;
    const char16_t* tips[3] = {tip1, tip2, tip3};
    const int ids[3] = {2137, 2134, 2135};
    ImageButtonStyle* skins[3] = {&skin1, &skin2, &skin3};
    for (int i = 0; i < 3; ++i) {
        if (tips[i] != nullptr)
            MakeButton(record, view, u"", ids[i], skins[i], tips[i], 24, 24, y, true);
    }
    Install(row, col, view, std::move(record));
}

void CSFQTListCtrl::SetItemWidgetEx(int row, int col, const char16_t* caption1, const char16_t* caption2,
                                    const char16_t* caption3, const char16_t* tip1, const char16_t* tip2,
                                    const char16_t* tip3, ImageButtonStyle&)
{
    const int y = (m_nRowHeight - 17) / 2;
    CSFQTView* view = NewContainer(false);
    CellRecord record;
    const char16_t* captions[3] = {caption1, caption2, caption3};
    const char16_t* tips[3] = {tip1, tip2, tip3};
    const int ids[3] = {2137, 2134, 2135};
    bool first = true;
    for (int i = 0; i < 3; ++i) {
        if (tips[i] == nullptr)
            continue;
        if (first)
            view->SetFixedButtonLeft(-5);
        CSFButton* b = MakeButton(record, view, captions[i] != nullptr ? captions[i] : u"", ids[i], nullptr, tips[i],
                                  45, 17, y, true);
        if (first)
            view->SetFixedButtonLeft(0);
        first = false;
        if (b != nullptr) {
            b->SetTextStyle(9, 0);
            b->SetTextColor(kTextLinkBlue);
        }
    }
    Install(row, col, view, std::move(record));
}

void CSFQTListCtrl::SetSingleItem(int row, int col, const char16_t* tip, ImageButtonStyle& skin, int id)
{
    CSFQTView* view = NewContainer(false);
    CellRecord record;
    if (tip != nullptr)
        MakeButton(record, view, u"", id, &skin, tip, 24, 24, (m_nRowHeight - 24) / 2, true);
    Install(row, col, view, std::move(record));
}

void CSFQTListCtrl::AddOperateCtrl(int row, int col, int x, int y, CSFButton* button)
{
    auto* qtButton = dynamic_cast<CSFQTButton*>(button);
    if (qtButton == nullptr)
        return;
    QWidget* w = qtButton;
    const int id = qtButton->GetCtrlID();
    CellRecord* record = RecordAt(row, col);
    CSFQTView* view = record != nullptr ? dynamic_cast<CSFQTView*>(cellWidget(row, col)) : nullptr;
    if (record != nullptr) {
        auto& ws = record->widgets;
        ws.erase(std::remove_if(ws.begin(), ws.end(),
                                [&](const CellWidget& c) { return c.kind == kOperateCtrl && c.id == id; }),
                 ws.end());
    }
    CellRecord fresh;
    if (view == nullptr)
        view = NewContainer(true);
    w->setParent(view);
    w->show();
    view->SetNextTop(y);
    view->SetFixedButtonLeft(x);
    view->AddButton(w);
    connect(qobject_cast<QAbstractButton*>(w), &QAbstractButton::clicked, this, &CSFQTListCtrl::OnWidgetBtnClicked,
            Qt::UniqueConnection);
    CellWidget cell;
    cell.widget = w;
    cell.facade = button;
    cell.kind = kOperateCtrl;
    cell.id = id;
    if (record != nullptr) {
        record->widgets.push_back(cell);
    } else {
        fresh.widgets.push_back(cell);
        Install(row, col, view, std::move(fresh));
    }
}

void CSFQTListCtrl::DeleteOneOperateBtn(int row, int col, unsigned int id)
{
    bool painted = false;
    ForEachButtonCell(row, [&](Cell& cell, int c) {
        if (cell.ButtonIndex(static_cast<int>(id)) < 0)
            return true;
        // The cell's whole row of buttons goes, as a container would.
        if (cell.X().deferred) {
            if (WantsWidgets(cell) && m_nDeferredWaiting > 0)
                --m_nDeferredWaiting;
            cell.W().deferred.reset();
            cell.W().progress.reset();
        }
        cell.W().buttons.reset();
        cell.W().hidden = cell.W().disabled = 0;
        RepaintCell(row, c);
        painted = true;
        return false;
    });
    if (painted)
        return;
    Found f = FirstInRow(row, kOperateBtn, static_cast<int>(id), true);
    if (!f)
        return;
    if (f.record->lazy)
        if (Cell* cell = CellAt(row, col)) {
            cell->W().deferred.reset();
            cell->W().progress.reset();
        }
    auto& ws = f.record->widgets;
    ws.erase(std::remove_if(ws.begin(), ws.end(), [&](const CellWidget& c) { return &c == f.widget; }), ws.end());
    if (QWidget* w = cellWidget(row, col)) {
        // The whole container goes, with every widget in it.
        ForgetRecord(w);
        setIndexWidget(model()->index(row, col), nullptr);
    }
}

void CSFQTListCtrl::SetOpeBtnText(int row, int id, const char16_t* text)
{
    const bool kept = EditDeferredEx(row, id, [&](DeferredOperate& plan, bool own) {
        if (own)
            plan.text = text != nullptr ? text : u"";
    });
    if (kept)
        return;
    const QString caption = QStringFromSF(text);
    const bool painted = EditPaintedButton(row, id, [&](ButtonLook::Button& b) {
        b.caption = caption;
        b.tip = caption;
    });
    if (painted)
        return;
    Found f = FirstInRow(row, kOperateBtn, id, true);
    if (!f)
        return;
    auto* button = static_cast<CSFButton*>(f.widget->facade);
    button->SetWindowTextW(text);
    button->SetToolTipText(text);
}

void CSFQTListCtrl::SetItemExpand(int row, int, unsigned int id, ImageButtonStyle& skin, const char16_t* tip)
{
    if (static_cast<int>(id) == kExResultId) {
        const bool kept = EditDeferredEx(row, kExResultId, [&](DeferredOperate& plan, bool) {
            for (auto [to, from] : {std::pair{&plan.skin2.normalImage, &skin.normalImage},
                                    {&plan.skin2.hoverImage, &skin.hoverImage},
                                    {&plan.skin2.pressedImage, &skin.pressedImage},
                                    {&plan.skin2.disabledImage, &skin.disabledImage}})
                if (!from->empty())
                    *to = *from;
            plan.tip2 = tip != nullptr ? tip : u"";
        });
        if (kept)
            return;
    }
    const bool painted = EditPaintedButton(row, static_cast<int>(id), [&](ButtonLook::Button& b) {
        const QSize size = b.rect.size();
        if (!skin.normalImage.empty())
            b.normal = Picture(skin.normalImage, size);
        if (!skin.hoverImage.empty())
            b.hover = Picture(skin.hoverImage, size);
        if (!skin.pressedImage.empty())
            b.pressed = Picture(skin.pressedImage, size);
        if (!skin.disabledImage.empty())
            b.disabled = Picture(skin.disabledImage, size);
        b.tip = QStringFromSF(tip);
    });
    if (painted)
        return;
    Found f = FirstInRow(row, kOperateBtn, static_cast<int>(id), true);
    if (!f)
        return;
    auto* button = static_cast<CSFButton*>(f.widget->facade);
    button->SetSkin(&skin);
    button->SetToolTipText(tip);
}

void CSFQTListCtrl::EnableOperateWidgets(int row, bool enable, ScrollKeeper* keep, const int* id)
{
    ForEachButtonCell(row, [&](Cell& cell, int c) {
        const uint16_t before = cell.X().disabled;
        for (size_t i = 0; i < cell.X().buttons->buttons.size(); ++i) {
            if (id != nullptr && cell.X().buttons->buttons[i].id != *id)
                continue;
            if (enable)
                cell.W().disabled &= static_cast<uint16_t>(~(1u << i));
            else
                cell.W().disabled |= static_cast<uint16_t>(1u << i);
        }
        if (cell.X().disabled != before)
            RepaintCell(row, c);
        return true;
    });
    ForEachInRow(row, kOperateBtn, [&](CellRecord&, CellWidget& w) {
        if (!id || w.id == *id) {
            static_cast<CSFButton*>(w.facade)->EnableWindow(enable ? 1 : 0);
            if (keep)
                keep->Restore();
        }
        return true;
    });
    ForEachInRow(row, kOperateCtrl, [&](CellRecord&, CellWidget& w) {
        if (!id || w.id == *id) {
            w.widget->setEnabled(enable);
            if (keep)
                keep->Restore();
        }
        return true;
    });
}

void CSFQTListCtrl::SetBtnEnable(int row, int id, bool enable)
{
    ScrollKeeper keep(this);
    EnableOperateWidgets(row, enable, &keep, &id);
}

void CSFQTListCtrl::SetBtnEnable(int row, bool enable)
{
    if (!RowInRange(row))
        return;
    ScrollKeeper keep(this);
    EnableOperateWidgets(row, enable, &keep, nullptr);
}

void CSFQTListCtrl::SetRowEnable(int row, bool enable)
{
    EnableOperateWidgets(row, enable, nullptr, nullptr);
    if (!RowInRange(row))
        return;
    SetRowBrush(row, Qt::ForegroundRole, QBrush(ColorFromCOLORREF(enable ? kTextBlack : kTextGrey7F)), false, nullptr);
}

CSFQTListCtrl::CellWidget* CSFQTListCtrl::OperateCtrlAt(int row, int col, int id) const
{
    CellRecord* record = RecordAt(row, col);
    if (record == nullptr)
        return nullptr;
    for (CellWidget& w : record->widgets) {
        if (w.kind == kOperateCtrl && w.id == id && Live(w))
            return &w;
    }
    return nullptr;
}

void CSFQTListCtrl::SetBtnCtrlSkin(int row, int col, int id, ImageButtonStyle& skin)
{
    if (!RowInRange(row))
        return;
    if (CellWidget* w = OperateCtrlAt(row, col, id))
        static_cast<CSFButton*>(w->facade)->SetSkin(&skin);
}

void CSFQTListCtrl::ShowOperateCtrl(int row, int col, int id, int show)
{
    if (!RowInRange(row))
        return;
    if (CellWidget* w = OperateCtrlAt(row, col, id))
        w->widget->setVisible(show == 1);
}

void CSFQTListCtrl::EnableOperateCtrl(int row, int col, int id, int enable)
{
    if (CellWidget* w = OperateCtrlAt(row, col, id))
        w->widget->setEnabled(enable == 1);
}

void CSFQTListCtrl::SetItemShow(int row, int col, unsigned int id, bool show)
{
    if (!RowInRange(row))
        return;
    bool painted = false;
    ForEachButtonCell(row, [&](Cell& cell, int c) {
        const int i = cell.ButtonIndex(static_cast<int>(id));
        if (i < 0)
            return true;
        const uint16_t bit = static_cast<uint16_t>(1u << i);
        const uint16_t hidden = show ? static_cast<uint16_t>(cell.X().hidden & ~bit) : static_cast<uint16_t>(cell.X().hidden | bit);
        if (hidden != cell.X().hidden) {
            cell.W().hidden = hidden;
            RepaintCell(row, c);
        }
        painted = true;
        return false;
    });
    if (painted || SetDeferredProgress(row, id, &show, nullptr, nullptr))
        return;
    ScrollKeeper keep(this);
    if (Found f = FirstInRow(row, kOperateBtn, static_cast<int>(id), true)) {
        static_cast<CSFButton*>(f.widget->facade)->ShowWindow(show ? 1 : 0);
        return;
    }
    Found progress = FirstInRow(row, kProgress, static_cast<int>(id), true);
    if (progress) {
        static_cast<CSFProgressCtrl*>(progress.widget->facade)->ShowWindow(show ? 1 : 0);
        return;
    }
    if (CellWidget* w = OperateCtrlAt(row, col, static_cast<int>(id)))
        w->widget->setVisible(show);
}

void CSFQTListCtrl::SetProgress(int row, int pos, unsigned int id)
{
    if (SetDeferredProgress(row, id, nullptr, &pos, nullptr))
        return;
    Found f = FirstInRow(row, kProgress, static_cast<int>(id), true);
    if (f)
        static_cast<CSFProgressCtrl*>(f.widget->facade)->SetPos(pos);
}

void CSFQTListCtrl::SetUpProcessText(const char16_t* text)
{
    m_strUpProcessText = QStringFromSF(text);
}

// --------------------------------------------------- check, picture, edit

void CSFQTListCtrl::SetItemCheckWidget(int row, int col, ImageRadioBox& skin)
{
    if (!CellInRange(row, col))
        return;
    const CheckLook* look = CheckLookFor(skin);
    // A new box replaces whatever the cell showed.
    ForgetCell(row, col);
    if (cellWidget(row, col) != nullptr)
        setIndexWidget(model()->index(row, col), nullptr);
    Cell* cell = MakeCell(row, col);
    NotePaintColumn(col);
    cell->W().buttons.reset();
    cell->W().hidden = cell->W().disabled = 0;
    cell->W().check = look;
    cell->W().checked = false;
    cell->W().checkDisabled = false;
    RepaintCell(row, col);
}

void CSFQTListCtrl::SetItemPicture(int row, int col, const char16_t* image)
{
    if (image == nullptr || *image == 0) {
        // No picture: the cell is emptied without a widget (a batch clears
        // thousands of rows' results this way).
        if (!CellInRange(row, col))
            return;
        ForgetCell(row, col);
        if (QWidget* old = cellWidget(row, col)) {
            old->hide();
            setIndexWidget(model()->index(row, col), nullptr);
        }
        ClearPainted(row, col);
        if (QTableWidgetItem* it = ItemAt(row, col))
            SetCellNumber(it, 1);
        return;
    }
    const int y = (m_nRowHeight - 16) / 2;
    CSFQTView* view = NewContainer(true);
    CellRecord record;
    if (image != nullptr) {
        if (CSFPictureCtrl* picture = CreateSFPictureCtrl(nullptr)) {
            picture->Create(u"", kStyleVisibleTabStop, RectLTRB(0, 0, 16, 16), view, 0);
            picture->MoveWindow(100, y, 16, 16);
            picture->SetImage(image, false);
            CellWidget cell;
            cell.widget = dynamic_cast<QWidget*>(picture);
            cell.facade = picture;
            cell.kind = kPicture;
            record.widgets.push_back(cell);
        }
    }
    Install(row, col, view, std::move(record));
    if (QTableWidgetItem* it = ItemAt(row, col))
        SetCellNumber(it, 1);
}

void CSFQTListCtrl::MakeEdit(int row, int col, int width, int height, bool limited)
{
    CSFQTView* view = NewContainer(false);
    CSFEditCtrl* edit = CreateSFEditCtrl(this, 1);
    CellRecord record;
    if (edit != nullptr) {
        QWidget* w = dynamic_cast<QWidget*>(edit);
        if (limited) {
            w->setMinimumSize(180, 24);
            w->setMaximumSize(180, 24);
            edit->SetMaxLength(11);
        }
        edit->Create(WS_VISIBLE, RectLTRB(0, 0, width, height), view, 0x40000000u + static_cast<unsigned int>(row), false,
                     0);
        if (limited) {
            edit->SetWindowTextW(u"0");
            edit->SetNumType(1);
        }
        CellWidget cell;
        cell.widget = w;
        cell.facade = edit;
        cell.kind = kEdit;
        record.widgets.push_back(cell);
        view->SetNextTop((m_nRowHeight - (limited ? 26 : height)) / 2);
        view->AddEdit(w);
    }
    Install(row, col, view, std::move(record));
}

void CSFQTListCtrl::SetItemEditCtrl(int row, int col, int)
{
    MakeEdit(row, col, 180, 24, true);
}

void CSFQTListCtrl::SetItemEditEx(int row, int col, int width, int height)
{
    MakeEdit(row, col, width, height, false);
}

void CSFQTListCtrl::SetItemEditBgTip(int row, int col, const char16_t* text)
{
    if (!CellInRange(row, col) || text == nullptr)
        return;
    Found f = FirstInRow(row, kEdit, 0, false);
    if (f)
        static_cast<CSFEditCtrl*>(f.widget->facade)->SetBgTip(text);
}

// ------------------------------------------------------------ combo cells

void CSFQTListCtrl::MakeCombo(int row, int col, int kind, int idBase, ImageComboBoxStyle& skin,
                              const QStringList& items)
{
    const int y = (m_nRowHeight - 22) / 2;
    CSFQTView* view = NewContainer(false);
    CSFComboBox* box = CreateSFComboBox(this);
    if (box == nullptr) {
        delete view;
        return;
    }
    QWidget* w = dynamic_cast<QWidget*>(box);
    // Wide enough for its longest text and the arrow, so that no choice is cut.
    w->ensurePolished();
    int longest = 0;
    for (const QString& text : items)
        longest = std::max(longest, w->fontMetrics().horizontalAdvance(text));
    const int fit = longest + 40;
    w->setMinimumSize(std::max(80, fit), 26);
    w->setMaximumSize(std::max(135, fit), 26);
    CellRecord record;
    if (kind >= 0 && kind <= 4) {
        const unsigned int id = static_cast<unsigned int>(idBase) + kComboOffset[kind];
        box->Create(kStyleChildVisibleTabStop, RectLTRB(0, 0, 80, 22), view, id);
        box->SetSkin(&skin);
        for (const QString& text : items) {
            const std::u16string t = SFStringFromQString(text);
            box->AddString(t.c_str());
        }
        if (kind == 1) {
            if (auto* combo = qobject_cast<QComboBox*>(w))
                combo->setCurrentIndex(1);
        }
        if (kind >= 3)
            box->EnableWindow(0);
        CellWidget cell;
        cell.widget = w;
        cell.facade = box;
        cell.kind = kCombo;
        cell.id = static_cast<int>(id);
        cell.sub = kind;
        record.widgets.push_back(cell);
    }
    view->SetNextTop(y);
    view->AddCombo(w);
    Install(row, col, view, std::move(record));
}

void CSFQTListCtrl::SetItemComboBox(int row, int col, int kind, int idBase, ImageComboBoxStyle& skin,
                                    const char16_t*, const char16_t*, std::u16string* items, bool flag)
{
    static const int kTake[5] = {8, 2, 4, 6, 6};
    QStringList texts;
    if (items != nullptr && kind >= 0 && kind <= 4) {
        int take = kTake[kind];
        if (kind == 2 && !flag)
            take = 5;
        for (int i = 0; i < take; ++i)
            texts.append(QStringFromSF(items[i].c_str()));
    }
    MakeCombo(row, col, kind, idBase, skin, texts);
}

void CSFQTListCtrl::SetItemComboBoxEx(int row, int col, int kind, int idBase, ImageComboBoxStyle& skin,
                                      const char16_t*, const char16_t*, std::vector<std::u16string>& items, bool flag)
{
    QStringList texts;
    for (const std::u16string& s : items)
        texts.append(QStringFromSF(s.c_str()));
    if (kind == 2 && flag && !texts.isEmpty())
        texts.removeLast();
    MakeCombo(row, col, (kind >= 0 && kind <= 2) ? kind : -1, idBase, skin, texts);
}

void CSFQTListCtrl::SelectChanged(int id, int index, void* comboBox)
{
    ScrollKeeper keep(this);
    const int kind = ComboKindOf(static_cast<unsigned int>(id));
    if (kind >= 0) {
        // A box not (yet) in the table leaves the row of the last change.
        Found f = FindSender(static_cast<QObject*>(comboBox), kCombo);
        if (f && f.widget->sub == kind)
            m_nCurComboRow = RowOf(*f.record);
        switch (kind) {
        case 0:
            OnTypeChanged(index);
            break;
        case 2:
            OnStatusChanged(index);
            break;
        case 3:
            OnEnDelayChanged(index);
            break;
        case 4:
            OnExDelayChanged(index);
            break;
        default:
            break;
        }
    }
    keep.Restore();
    if (m_pEventSink != nullptr)
        m_pEventSink->SelectChanged(id, index, comboBox);
}

void CSFQTListCtrl::ResetCombo(int row, int comboKind)
{
    if (CSFComboBox* box = ComboAt(row, comboKind)) {
        box->EnableWindow(0);
        box->SetCurSel(0);
    }
}

void CSFQTListCtrl::OnTypeChanged(int)
{
    const int r = m_nCurComboRow;
    CSFComboBox* type = ComboAt(r, 0);
    CSFComboBox* mode = ComboAt(r, 2);
    if (type == nullptr) {
        if (mode != nullptr)
            mode->EnableWindow(1);
        return;
    }
    const int t = type->GetCurSel();
    if (t == 7) {
        ResetCombo(r, 2);
        ResetCombo(r, 3);
        ResetCombo(r, 4);
    } else if (t == 3) {
        ResetCombo(r, 2);
        if (mode != nullptr) {
            ResetCombo(r, 3);
            ResetCombo(r, 4);
        }
    } else if (mode != nullptr) {
        mode->EnableWindow(1);
    }
}

void CSFQTListCtrl::OnStatusChanged(int)
{
    const int r = m_nCurComboRow;
    CSFComboBox* mode = ComboAt(r, 2);
    const int m = mode != nullptr ? mode->GetCurSel() : -1;
    if (m == 1) {
        CSFComboBox* type = ComboAt(r, 0);
        if (type != nullptr && type->GetCurSel() == 3) {
            mode->SetCurSel(0);
            return;
        }
        for (int k = 3; k <= 4; ++k) {
            if (CSFComboBox* delay = ComboAt(r, k)) {
                delay->SetCurSel(2);
                delay->EnableWindow(1);
            }
        }
        return;
    }
    ResetCombo(r, 3);
    ResetCombo(r, 4);
}

void CSFQTListCtrl::DelayChanged(int delayKind)
{
    // A delay set to none turns the zone back to an instant alarm.
    ScrollKeeper keep(this, true);
    const int r = m_nCurComboRow;
    CSFComboBox* delay = ComboAt(r, delayKind);
    if (delay == nullptr || delay->GetCurSel() == 0) {
        if (CSFComboBox* mode = ComboAt(r, 2))
            mode->SetCurSel(0);
        ResetCombo(r, 3);
        ResetCombo(r, 4);
    }
}

void CSFQTListCtrl::OnEnDelayChanged(int)
{
    DelayChanged(3);
}

void CSFQTListCtrl::OnExDelayChanged(int)
{
    DelayChanged(4);
}

void CSFQTListCtrl::GetAlarmInfo()
{
    int values[5][kAlarmZones] = {};
    for (int k = 0; k < 5; ++k) {
        const auto boxes = CombosInRowOrder(k);
        // The zone table has eight rows; more boxes than that are not reported.
        const int n = std::min(static_cast<int>(boxes.size()), kAlarmZones);
        for (int i = 0; i < n; ++i)
            values[k][i] = static_cast<CSFComboBox*>(boxes[static_cast<size_t>(i)].second->facade)->GetCurSel();
    }
    if (m_pEventSink != nullptr)
        m_pEventSink->SetAlarmInfo(values[0], values[1], values[2], values[3], values[4]);
}

void CSFQTListCtrl::SetAlarmInfomation(int* types, int* contacts, int* modes, int* entryDelays, int* exitDelays)
{
    int* arrays[5] = {types, contacts, modes, entryDelays, exitDelays};
    for (int k = 0; k < 5; ++k) {
        if (arrays[k] == nullptr)
            continue;
        const auto boxes = CombosInRowOrder(k);
        // The caller's arrays hold one entry per zone of the eight-zone table.
        const int n = std::min(static_cast<int>(boxes.size()), kAlarmZones);
        for (int i = 0; i < n; ++i) {
            auto* box = static_cast<CSFComboBox*>(boxes[static_cast<size_t>(i)].second->facade);
            box->SetCurSel(arrays[k][i]);
            if (k == 2 && types != nullptr)
                box->EnableWindow((types[i] == 7 || types[i] == 3) ? 0 : 1);
            if (k >= 3 && modes != nullptr)
                box->EnableWindow(modes[i] == 1 ? 1 : 0);
        }
    }
}

void CSFQTListCtrl::SetAlarmInfomationEx(int* types, int* contacts, int* modes)
{
    SetAlarmInfomation(types, contacts, modes, nullptr, nullptr);
}

CSFListCtrl* CreateSFListCtrl(ISFListCtrlEvent* sink)
{
    return new CSFQTListCtrl(sink);
}

void DestroySFListCtrl(CSFListCtrl* facade)
{
    // A placed list belongs to its parent window; one never placed has no
    // owner but the caller.
    auto* list = dynamic_cast<CSFQTListCtrl*>(facade);
    if (list != nullptr && list->parent() == nullptr)
        delete list;
}
