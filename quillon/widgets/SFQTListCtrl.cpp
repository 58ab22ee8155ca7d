// The list control: the table, its columns, rows, texts and selection, its
// cell records and their placing, and what it reports to its owner.
#include "widgets/SFQTListCtrlInternal.h"

// Shows a Qt table behind the CSFListCtrl interface and keeps containers of control widgets over
// its cells. A container's record in m_cells is keyed by the container's address and tied to its
// cell by a persistent index, so lookups by row, sender or kind hold when rows move. Qt's requests
// to place cell widgets are gathered into one queued pass, which shows what lies in the viewport
// and hides the rest. Rows come through InsertItem, between BeginAppend and EndAppend when there
// are many, and m_nUnfilledRows tells rows made ahead from filled ones. Clicks and edits go as
// events to the parent widget, so nothing is sent there while the list has no parent.
CSFQTListCtrl::CSFQTListCtrl(ISFListCtrlEvent* sink) : QTableWidget(nullptr), CSFListCtrl(sink)
{
    auto* header = new QHeaderView(Qt::Horizontal, this);
    header->setDefaultAlignment(Qt::AlignLeft);
    setHorizontalHeader(header);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(m_nRowHeight);
    // No click or key opens an editor by itself; the double-click handlers below open them from
    // code, for the columns they accept.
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
        // rowCount() is already the smaller number here, so the removed rows are added back. With
        // 10 rows of which the last 4 are unfilled, removing rows 8 and 9 gives tail = 8 + 2 - 4 =
        // 6, and 10 - max(8, 6) = 2 unfilled rows are taken off the count.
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
        // Zero stays zero, since there was no such column to move; any other mask gets all its
        // bits set, so no column is ruled out by a bit that belonged to its old place.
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
    // The table clones this prototype when it has to make an item by itself, so those items are
    // Cells too. The table owns the prototype.
    setItemPrototype(new Cell);
    setItemDelegate(NewListCellDelegate(this));
    // Without tracking, mouse moves would arrive only while a button is held down.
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
    // The destroyed handlers erase from m_cells. They are cut before the map is cleared, so the
    // containers deleted below do not reach into it.
    for (auto& entry : m_cells)
        disconnect(entry.second.onDestroyed);
    m_cells.clear();
    // Items outlive this list's parts: keyed ones must not reach back.
    for (int row = 0; row < rowCount(); ++row)
        if (Cell* cell = CellAt(row, 0))
            cell->Disown();
    m_rowKeys.clear();
    // The list of children is a copy, so deleting them in the loop does not disturb the walk.
    // Direct children are enough, because a nested view dies with its parent.
    const QList<QWidget*> children = viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (dynamic_cast<CSFQTView*>(child) != nullptr)
            delete child;
    }
    // This view is a child of the list itself, not of the viewport, so the loop above has not met
    // it. The check box was made its child and dies with it, which is why that pointer is only
    // cleared.
    delete m_pHeaderCheckView;
    m_pHeaderCheckView = nullptr;
    m_pHeaderCheck = nullptr;
}

// ---------------------------------------------------------------- registry

CSFQTView* CSFQTListCtrl::NewContainer(bool listAsSink)
{
    auto* view = new CSFQTView(listAsSink ? static_cast<ISFViewEvent*>(this) : nullptr);
    // The list is the parent for the time being; setIndexWidget in Install moves the container
    // into the viewport.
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
    // The container may live on until the toolkit deletes it. With the connection gone, its end no
    // longer touches m_cells.
    disconnect(it->second.onDestroyed);
    m_cells.erase(it);
}

void CSFQTListCtrl::ForgetCell(int row, int col)
{
    if (QWidget* old = cellWidget(row, col))
        ForgetRecord(old);
}

// Takes over the view in both outcomes: it becomes the cell's widget, or it is deleted when the
// cell does not exist. After a call with a bad row or column the caller must not touch the view or
// its controls again.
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
    // The cell's painted parts and its old record both go before the new container is set, so the
    // cell is not described in two ways at once.
    ClearPainted(row, col);
    setIndexWidget(index, view);
    // A persistent index follows the cell when rows are inserted, removed or reordered, and turns
    // invalid when its row is removed; RowOf relies on both.
    record.cell = QPersistentModelIndex(index);
    // By the time this signal comes the object is half destroyed, so its address serves only as
    // the key to erase.
    record.onDestroyed = connect(view, &QObject::destroyed, this, [this](QObject* o) { m_cells.erase(o); });
    m_cells[view] = std::move(record);
}

// A cell widget without a record, such as an in-place editor, gives null here just like an empty
// cell.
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

// Gives -1 for a record whose row is gone although its container may still be waiting for
// deletion. Callers test for a negative row before they use it.
int CSFQTListCtrl::RowOf(const CellRecord& record)
{
    return record.cell.isValid() ? record.cell.row() : -1;
}

CSFQTListCtrl::Found CSFQTListCtrl::FirstInRow(int row, int kind, int id, bool matchId) const
{
    Found found;
    // The callback returns true to go on to the next control and false to stop, so the first match
    // stays in found. With matchId false the id is ignored and any control of the kind will do.
    ForEachInRow(row, kind, [&](CellRecord& record, CellWidget& w) {
        if (matchId && w.id != id)
            return true;
        found.record = &record;
        found.widget = &w;
        return false;
    });
    return found;
}

// Traces a signal back to its cell: the sender's parent must be a registered container, and the
// sender one of that container's controls of the wanted kind. Controls nested deeper are not
// found, since one parent step is taken.
CSFQTListCtrl::Found CSFQTListCtrl::FindSender(QObject* sender, int kind) const
{
    Found found;
    auto* widget = qobject_cast<QWidget*>(sender);
    if (widget == nullptr)
        return found;
    auto it = m_cells.find(widget->parentWidget());
    // A late signal from a control whose row is already removed ends here, so callers never get a
    // record without a row.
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
    // Boxes are ordered by row and, inside a row, by the container's x, because unique() keeps the
    // first of equal neighbours. Boxes at (row 3, x 200), (row 1, x 50) and (row 3, x 90) come out
    // as row 1 and the row 3 box at x 90.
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
    // The facade is not itself known as a widget, so a dynamic cast crosses over to its QWidget
    // side; without a header box the answer is null.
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
        // Cleared before the pass runs, so a request that placing itself raises queues a new pass
        // instead of being dropped.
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
    // The base class comes last because the layout it leads to reads the two flags set above.
    QTableWidget::rowsInserted(parent, start, end);
}

void CSFQTListCtrl::doItemsLayout()
{
    // A search appends one row per answer; repainting the whole viewport for
    // each would cost more than everything else an answer does.
    const bool quiet = m_bAppendedOutOfView && !m_bOtherLayout && isVisible();
    // Both flags describe the changes since the last layout, so they are reset on either path.
    m_bAppendedOutOfView = false;
    m_bOtherLayout = false;
    if (quiet) {
        // Recomputes the scroll bar ranges for the new rows and leaves the viewport's pixels as
        // they are.
        updateGeometries();
        return;
    }
    QTableWidget::doItemsLayout();
}

void CSFQTListCtrl::scrollContentsBy(int dx, int dy)
{
    QTableWidget::scrollContentsBy(dx, dy);
    // Placed at once and not through the queued pass, so rows scrolled into sight have their
    // controls in the same step.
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
        // The geometry is compared first because moving a shown widget is expensive, and in most
        // passes a widget may well be in place already.
        if (w->geometry() != rc)
            w->setGeometry(rc);
        if (w->isHidden())
            w->show();
    } else {
        // Hiding the widget that holds the focus would move the focus, and
        // the view would scroll back to it.
        QWidget* focus = QApplication::focusWidget();
        const bool holdsFocus = focus != nullptr && (focus == w || w->isAncestorOf(focus));
        // Hiding comes before the move below, so a widget leaving the viewport is moved while
        // hidden. One that holds the focus stays shown but is still moved to its cell's place out
        // of sight.
        if (!w->isHidden() && !holdsFocus)
            w->hide();
        // visualRect gives an invalid rectangle for a cell in a hidden row or column; the widget
        // then keeps its old geometry until the cell is visible again.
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
        // The keys are the containers Install registered, so the cast from QObject to QWidget
        // holds.
        auto* w = static_cast<QWidget*>(const_cast<QObject*>(entry.first));
        PlaceOne(w, visualRect(record.cell), area);
    }
    // The in-place editors are the toolkit's own cell widgets.
    for (const QPersistentModelIndex& index : {QPersistentModelIndex(model()->index(m_nEditRow, m_nEditCol)), m_editIndex}) {
        // While no editor has been opened m_nEditRow is -1, which makes an invalid index.
        if (!index.isValid())
            continue;
        QWidget* editor = indexWidget(index);
        // A container in m_cells was placed by the loop above, so only editors without a record
        // are handled here.
        if (editor != nullptr && m_cells.find(editor) == m_cells.end())
            PlaceOne(editor, visualRect(index), area);
    }
}

// ------------------------------------------------------------- placement

int CSFQTListCtrl::Create(unsigned long, const RECT& rect, void* parent, unsigned int id, bool)
{
    setGeometry(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    // parent must point to a QWidget, because it arrives as void* and no check is possible. Qt
    // hides a widget whose parent is changed, so the list has to be shown again afterwards, for
    // example through ShowWindow.
    setParent(static_cast<QWidget*>(parent));
    m_nCtrlID = static_cast<int>(id);
    horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section{background:#fbfbfb;outline:none;}"));
    return 1;
}

void CSFQTListCtrl::SetCursor() {}

int CSFQTListCtrl::SetSkin(ListCtrlStyle* style)
{
    // Without a style the colours and heights stay as they are and the call reports 0.
    if (style == nullptr)
        return 0;
    m_clrEvenRow = ColorFromHexText(style->evenRowColor);
    m_clrOddRow = ColorFromHexText(style->oddRowColor);
    m_clrItemText = ColorFromHexText(style->itemTextColor);
    m_clrSuccessText = ColorFromHexText(style->successTextColor);
    m_clrFailText = ColorFromHexText(style->failTextColor);
    m_nHeaderHeight = style->headerHeight;
    // Only stored here: InsertItem and BeginAppend bring the vertical header to this height when
    // they next make rows. The colours likewise serve items made or coloured later.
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
    // Here right and bottom count as inside the rectangle: left 10 and right 109 give a width of
    // 100. Create takes the plain difference, 99 for the same numbers.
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
    // A col equal to the number of titles appends; anything beyond would leave a gap and is
    // refused.
    if (col < 0 || col > m_listHeaderText.size())
        return -1;
    m_listHeaderText.insert(col, QStringFromSF(text));
    setColumnCount(m_listHeaderText.size());
    // All columns get the same share of the list's present width, 150 each for 600 pixels and four
    // columns. Widths set earlier are lost, so own widths belong after the last InsertColumn.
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
    // With apply 0 just the title is recorded. Several titles can be gathered this way, and the
    // last call with a nonzero apply brings the table to the full number of columns at once.
    // Column widths are not touched.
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
    // Centres the 16 pixel box in the header: a height of 40 gives y = 12. SetSkin should
    // therefore come first, as it sets the height.
    const int y = (m_nHeaderHeight - 16) / 2;
    m_pHeaderCheck->MoveWindow(0, y, 16, 16);
    QWidget* box = dynamic_cast<QWidget*>(m_pHeaderCheck);
    // Changing the parent hides the box, hence the show() after it has been added.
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

// Translates format bits into Qt alignment and stores them for the column, replacing what was
// there. Existing items are not changed: InsertItem reads the entry for column 0 and PutTextCell
// the one for its column when they make an item.
void CSFQTListCtrl::SetColumnTextAlign(int col, unsigned int format)
{
    int flags = 0;
    // The right bit is tested first, so it wins when both horizontal bits are set. A format of 0x6
    // becomes AlignRight with AlignVCenter, and 0 becomes AlignLeft.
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
    // Acts on the horizontal header, the one with the column titles; the vertical one is hidden
    // from construction on.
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
    // Read from the list's own titles and not from the table, so a title recorded by
    // InsertColumnNew with apply 0 is found too.
    return m_listHeaderText.at(col);
}

void CSFQTListCtrl::DeleteColumn(int col)
{
    removeColumn(col);
    // The title list is checked on its own, because it can be longer than the table while recorded
    // titles have not been applied.
    if (col >= 0 && col < m_listHeaderText.size())
        m_listHeaderText.removeAt(col);
}

void CSFQTListCtrl::SetHorHeaderResizeMode(QHeaderView::ResizeMode) {}

// ------------------------------------------------------------ rows, items

QTableWidgetItem* CSFQTListCtrl::ItemAt(int row, int col) const
{
    // The answer is also null for a cell inside the table that has no item yet, so callers test it
    // in either case.
    return CellInRange(row, col) ? item(row, col) : nullptr;
}

// Fills the row with the given index, while a new table row is made at the end. Passing
// GetItemCount() is thus what appends. After BeginAppend(20) on 100 rows, InsertItem(100, ...)
// fills row 100 and leaves 19 rows waiting.
int CSFQTListCtrl::InsertItem(int row, const char16_t* text)
{
    if (row < 0 || row > GetItemCount())
        return -1;
    // Putting an item into the table raises itemChanged, which must not reach the owner as an edit
    // by the user.
    ListenToEdits(false);
    if (m_nUnfilledRows > 0) {
        --m_nUnfilledRows; // the next row BeginAppend made
    } else {
        // With the right default size a new row comes in at its height, and the setRowHeight below
        // is needed only for rows that differ.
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
    // Rows BeginAppend made ahead do not count until InsertItem fills them, so callers can go on
    // using this number as the next free index.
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
    // A call without a matching BeginAppend is ignored, and inner calls just lower the depth.
    if (m_nAppendDepth == 0 || --m_nAppendDepth > 0)
        return;
    // Copied first, because the rowsRemoved handler lowers m_nUnfilledRows during the removal.
    // After BeginAppend(50) and 30 inserted items, the last 20 rows are cut off here.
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

// The cell gets a new item instead of a changed one. The caller must have checked row and column.
void CSFQTListCtrl::PutTextCell(int row, int col, const QString& text)
{
    // Cell texts stay on one line; the first text put in turns wrapping off for the whole table.
    if (wordWrap())
        setWordWrap(false);
    auto align = m_mapColumnAlign.constFind(col);
    auto* item = new Cell(Cell::SharedText{text});
    // The list's text colour is set only in columns with a stored alignment; in others the item
    // keeps its default foreground.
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
    // Any nonzero success picks the success colour, zero the fail colour.
    item->setForeground(success != 0 ? m_clrSuccessText : m_clrFailText);
    PutItem(row, col, item);
    return 1;
}

// Writes into the row's first edit box, whichever column holds it; col is only checked for range.
// A row without an edit box still gives 1.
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
    // A progress cell may still be deferred, with no widget to write to. The deferred state is
    // tried first and, if it takes the text, the search for a widget is skipped.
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
    // Lengths are in UTF-16 units. "setup.exe" with len 5 copies "setup" and returns 5, so the
    // return value is the number copied, not the full length.
    const int n = std::min(len, static_cast<int>(text.size()));
    std::copy_n(reinterpret_cast<const char16_t*>(text.utf16()), n, buf);
    return n;
}

// Tells a bad cell, -1, from an empty one, 0.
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
    // The length is found by searching for the zero, so the buffer must hold a terminated string
    // before the call even when the row has no edit box.
    return static_cast<int>(std::char_traits<char16_t>::length(buf));
}

void CSFQTListCtrl::SetToolTipText(int row, int col, const char16_t* text)
{
    // The rows of a batch are given one hint (its package's path, often longer
    // than the shared texts): the same text as the last one is that one again.
    QString tip = QStringFromSF(text);
    // The texts are equal, yet the kept string is taken on purpose: QString copies share one
    // buffer, so thousands of equal hints cost one text.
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
    // The value is kept as a signed 32-bit number: 0xFFFFFFFE is stored as -2, and GetItemData
    // turns it back through quint32. Higher bits are dropped where unsigned long is wider.
    SetCellNumber(it, static_cast<int>(static_cast<qint32>(data)));
    return 1;
}

// A bad row or column gives 0xFFFFFFFF, which a stored -1 gives as well; a cell without an item
// gives 0.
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

// Searches from the top and returns the first row whose text matches exactly, case included, or
// -1. The cost grows with the number of rows.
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
    // The colour follows the row's index at the time of the call: rows 0, 2 and 4 get the even
    // colour, 1 and 3 the odd one.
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
    // The Qt selection modes run from 0, no selection, to 4, contiguous selection; a larger number
    // leaves the mode unchanged.
    if (mode <= 4)
        setSelectionMode(static_cast<QAbstractItemView::SelectionMode>(mode));
}

// Selects at most one row: rows[0] is read whatever the count says, so the array must hold an
// element. With select false, or a row out of range, the old selection is just cleared.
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
            // Selection is set through the items, so a cell without one stays unselected.
            // IsSelected looks at column 0 alone and needs an item there.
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
    // Several selected cells of one row collapse into a single entry. Rows already in the set stay
    // in it.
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

// --------------------------------------------------------------- deleting

int CSFQTListCtrl::DeleteAllItems()
{
    // All records and keys are emptied before the rows go, so nothing that runs during the removal
    // finds a record of a dying row.
    for (auto& entry : m_cells)
        disconnect(entry.second.onDestroyed);
    m_cells.clear();
    m_rowKeys.clear();
    m_hotIndex = QPersistentModelIndex();
    m_bPaintedPress = false;
    m_nDeferredWaiting = 0;
    // This count includes rows BeginAppend made ahead, so they are removed too. The append depth
    // is left alone: an open BeginAppend still needs its EndAppend.
    const int rows = rowCount();
    if (rows > 0)
        model()->removeRows(0, rows);
    m_nUnfilledRows = 0;
    clearContents();
    return 1;
}

// Takes row numbers as they are before the call; those out of range are skipped.
void CSFQTListCtrl::RemoveRowsDescending(const std::set<int>& rows)
{
    // Neighbouring rows go in one call; many scattered rows are first moved
    // behind the others by one stable reorder and cut off together.
    std::vector<std::pair<int, int>> runs; // first, last; from the bottom up
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const int row = *it;
        if (row < 0 || row >= rowCount())
            continue;
        // Walking downwards, a row just above the current run extends it. The set {2, 3, 4, 9}
        // gives the runs (9, 9) and (2, 4).
        if (!runs.empty() && runs.back().first == row + 1)
            runs.back().first = row;
        else
            runs.emplace_back(row, row);
    }
    const size_t kFewRuns = 8;
    if (runs.size() <= kFewRuns) {
        // The runs are ordered from the bottom up, so removing one does not shift the rows of
        // those still to come.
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
    // Kept rows come first, then the doomed ones, both in their old order. With six rows of which
    // 1 and 4 go, the order is 0, 2, 3, 5, 1, 4 and the last two are cut off.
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

// last is the first row that stays: 2 and 5 remove rows 2, 3 and 4. The bounds are clamped to the
// table, and the steps after the removal run even when no row was removed.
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

// rows works both ways: what the caller put in is deleted along with the checked rows, and on
// return it holds the indexes as they were before the deletion. DeleteSelectedItems does the same
// with the selection.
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

// ------------------------------------------------------ notices, commands

void CSFQTListCtrl::SendToParent(unsigned int message, unsigned int code, uintptr_t value, unsigned int id)
{
    QObject* target = parent();
    if (target == nullptr)
        return;
    // sendEvent delivers before it returns, so the event, and the notice a value may point to, can
    // live on the stack. A receiver that needs them later must copy them.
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
    // The editor opened by a double click is closed before the notice goes out, so the owner hears
    // of the click with no editor left open there.
    if (closeEditor && m_nEditRow != -1) {
        if (QTableWidgetItem* open = item(m_nEditRow, m_nEditCol))
            closePersistentEditor(open);
    }
    ListItemNotice notice{};
    QTableWidget* owner = it->tableWidget();
    // An item that is in no table is reported with row and column -1.
    notice.iItem = owner != nullptr ? it->row() : -1;
    notice.iSubItem = owner != nullptr ? it->column() : -1;
    notice.lParam = it->data(Qt::UserRole).toInt();
    SendToParent(kMsgNotify, code, reinterpret_cast<uintptr_t>(&notice), static_cast<unsigned int>(m_nCtrlID));
}

// Keeps a fixed order: the click notice for the item in column 1, the selection of the row, the
// sink, then the command. Without an item in column 1 the notice is left out and the rest still
// happens.
void CSFQTListCtrl::ReportButton(int row, int id, bool commandOnlyWithSink)
{
    SendNotice(kNoticeItemClick, ItemAt(row, 1), true);
    int rows[1] = {row};
    SetItemSelected(rows, 1, true);
    if (m_pEventSink != nullptr)
        m_pEventSink->OnButton(id, row);
    // Only the id is used after the sink has run, so it does not matter here if the sink changed
    // the rows.
    if (!commandOnlyWithSink || m_pEventSink != nullptr)
        SendCommand(static_cast<unsigned int>(id));
}

void CSFQTListCtrl::OnClicked()
{
    Found f = FindSender(sender(), kOperateBtn);
    if (!f)
        return;
    // For these buttons the command goes out with or without a sink; OnWidgetBtnClicked passes
    // true and sends it only when there is one.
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
    // With no current cell both indexes are -1, item() gives null and the clipboard keeps its
    // content.
    QTableWidgetItem* it = item(currentRow(), currentColumn());
    if (it != nullptr)
        QApplication::clipboard()->setText(it->text(), QClipboard::Clipboard);
}

void CSFQTListCtrl::OnItemDBClicked(QTableWidgetItem* it)
{
    if (it == nullptr || parent() == nullptr)
        return;
    // One editor at a time: the one left from an earlier double click is closed before another may
    // open, also when the new column is not editable.
    if (m_nEditRow != -1) {
        if (QTableWidgetItem* open = item(m_nEditRow, m_nEditCol))
            closePersistentEditor(open);
    }
    if (m_vecEditColumn.contains(it->column())) {
        setCurrentItem(it);
        openPersistentEditor(it);
        // The persistent editor is already open, so this call moves the keyboard focus into it.
        editItem(it);
        m_nEditRow = it->row();
        m_nEditCol = it->column();
    }
    // Sent for every column, editable or not. The last argument is false so that the editor just
    // opened stays open.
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
        // Must be worked out before SetHot, which is handed the new index and part while the
        // comparison needs the pressed ones.
        const bool same = part >= 0 && m_hotIndex.isValid() && m_hotIndex == index && m_nHotPart == part;
        SetHot(index, part, false);
        if (same && event->button() == Qt::LeftButton)
            ClickPart(index.row(), index.column(), part);
        event->accept();
        return;
    }
    QTableWidget::mouseReleaseEvent(event);
    // Read after the base class has handled the release. The sink is told of each ordinary
    // release, selected or not, while the click notice needs a selection.
    const bool selected = !selectedItems().isEmpty();
    if (m_pEventSink != nullptr)
        m_pEventSink->Selection_OnMouseRelease(selected ? 1 : 0);
    // With no current cell the index is -1 and counts as 0, so the lookup below starts from the
    // first row and column.
    const int row = std::max(currentRow(), 0);
    const int col = std::max(currentColumn(), 0);
    if (selected)
        SendNotice(kNoticeItemClick, item(row, col), true);
    if (col == m_nCopyColumn && event->button() == Qt::RightButton) {
        QMenu menu(this);
        // The action belongs to the list, so it outlives this menu and can be added again next
        // time.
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
    // The unique connection keeps one handler however many cells are made editable; otherwise a
    // double click would run it once per call.
    connect(this, &QAbstractItemView::doubleClicked, this, &CSFQTListCtrl::OnWidgetItemDBClicked,
            Qt::UniqueConnection);
}

void CSFQTListCtrl::OnWidgetItemDBClicked(const QModelIndex& index)
{
    QTableWidgetItem* it = item(index.row(), index.column());
    if (it == nullptr)
        return;
    if (index.column() == 5) {
        // Kept so that SetItemEdit can put the old text back when the owner does not accept the
        // new one.
        m_strEditOldText = it->text();
        // A persistent index lets PlaceCellWidgets find the editor again after rows have moved.
        m_editIndex = QPersistentModelIndex(index);
        editItem(it);
        ListenToEdits(true);
    } else {
        ListenToEdits(false);
    }
}

// Items changed from code raise itemChanged just as the user's edits do. The report is therefore
// connected from a double click in the editable column until the next row is inserted or a double
// click lands in another column.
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
    // Putting the saved text back is itself a change of the item; with the connection cut it is
    // not reported as another edit. Listening is on afterwards, even if it was off before.
    ListenToEdits(false);
    it->setText(m_strEditOldText);
    ListenToEdits(true);
}

void CSFQTListCtrl::OnWidgetItemChanged(QTableWidgetItem* it)
{
    // While this counter is above zero, item changes are not passed on even though the connection
    // stands.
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
        // With rows present the header box follows column 0 sideways and keeps its height; in an
        // empty table it is shown only at scroll position 0.
        m_pHeaderCheckView->move(columnViewportPosition(0), m_pHeaderCheckView->y());
    } else {
        m_pHeaderCheckView->setVisible(nPos == 0);
    }
    bool anyProgress = false;
    ForEachLive(kProgress, [&](CellRecord&, CellWidget&) {
        anyProgress = true;
        // Returning false ends the walk at the first progress control, as one is enough to know.
        return false;
    });
    if (!anyProgress)
        return;
    const int n = columnCount();
    // Adds up the widths of both end columns and those between; a range with from above to gives
    // 0.
    auto sum = [this](int from, int to) {
        int s = 0;
        for (int c = from; c <= to; ++c)
            s += columnWidth(c);
        return s;
    };
    int a = 0;
    int b = 0;
    // nPos is used as the number of the first visible column. At 2, the widget of column 6 goes
    // behind the widths of columns 2 to 5 and that of column 7 behind 2 to 6; at 6, a is 0 and b
    // is the width of column 6.
    if (nPos < m_nHScrollMax) {
        a = nPos > 5 ? 0 : sum(nPos, 5);
        b = nPos > 6 ? 0 : sum(nPos, 6);
    } else {
        // At the far end the places are counted from the right edge. With a list width of 900 and
        // columns 6 to 8 of 100 each, a is 600 and b is 700.
        a = width() - sum(6, n - 1);
        b = width() - sum(7, n - 1);
    }
    for (int row = 0; row < rowCount(); ++row) {
        QWidget* w6 = cellWidget(row, 6);
        // A row without a widget in column 6 is skipped whole, so its widget in column 7 is not
        // moved either.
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

CSFListCtrl* CreateSFListCtrl(ISFListCtrlEvent* sink)
{
    // The new list has no parent; until Create gives it one, the caller has to release it through
    // DestroySFListCtrl.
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
