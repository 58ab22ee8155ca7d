// The list control's painted (deferred) operate cells: what each is given,
// how it is drawn, and the widgets made only for rows in sight.
#include "widgets/SFQTListCtrlInternal.h"

// What a deferred cell is given, its own record still to share.
static CSFQTListCtrl::DeferredOperate Plan(const char16_t* text, int id, const ImageButtonStyle& skin, int width,
                                           int height, int progressId, bool single, int x)
{
    // The ex, pair and second-button fields keep their defaults here; callers that need them fill
    // them in before the plan is shared, because the shared record is const.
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

// Two skins count as the same when their four image names match; nothing else is compared.
static bool SameSkin(const ImageButtonStyle& a, const ImageButtonStyle& b)
{
    return SameName(a.normalImage, b.normalImage) && SameName(a.hoverImage, b.hoverImage) &&
           SameName(a.pressedImage, b.pressedImage) && SameName(a.disabledImage, b.disabledImage);
}

// Finds an equal record in a short list or adds this one. The second button's tip, place and skin
// are compared only for ex or pair plans, since the other kinds do not draw a second button.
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
    // The oldest of 16 leaves the list only. Cells that hold it keep it alive through their own
    // pointer, and an equal plan arriving later simply gets a new record.
    if (m_deferredPlans.size() >= 16)
        m_deferredPlans.erase(m_deferredPlans.begin());
    m_deferredPlans.push_back(made);
    return made;
}

// Draws the plan's buttons from scratch in one of three layouts. Painting a first button without
// append sets the hidden and disabled bits to 0, so they are read beforehand and written back at
// the end; a caller that wants fresh buttons has to clear them first.
void CSFQTListCtrl::PaintDeferred(int row, int col, const DeferredOperate& plan)
{
    const Cell* before = CellAt(row, col);
    const uint16_t hidden = before != nullptr ? before->X().hidden : 0;
    const uint16_t disabled = before != nullptr ? before->X().disabled : 0;
    // Copies, because the plan is const and AddPaintedOperateBtn takes its skin by non-const
    // reference.
    ImageButtonStyle skin = plan.skin, skin2 = plan.skin2;
    if (plan.pair) {
        // Where AddOneOperateBtnEx puts its two.
        AddPaintedOperateBtn(row, col, plan.id, plan.text.c_str(), skin, plan.width, plan.height, plan.x, false, false);
        // Appended, so the first button stays. With x 10 and width 60 the second one starts at 10
        // + 60 + 5 = 75.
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
    // Looked up again, since the painting may have made the cell.
    if (Cell* cell = CellAt(row, col)) {
        cell->W().hidden = hidden;
        cell->W().disabled = disabled;
    }
}

// Turns a cell that is already painted into a deferred one, so painting comes first; with no cell
// it returns null and nothing is recorded. Earlier progress is dropped, so a newly given plan
// starts without a bar.
CSFQTListCtrl::Cell* CSFQTListCtrl::MakeDeferredCell(int row, int col,
                                                     const std::shared_ptr<const DeferredOperate>& plan)
{
    Cell* cell = CellAt(row, col);
    if (cell == nullptr)
        return nullptr;
    cell->W().deferred = plan;
    cell->W().progress.reset();
    // Each column is listed once. The progress lookup and the sight pass search only these
    // columns, so a deferred cell in an unlisted column would be missed.
    if (std::find(m_deferredColumns.begin(), m_deferredColumns.end(), col) == m_deferredColumns.end())
        m_deferredColumns.push_back(col);
    return cell;
}

CSFQTListCtrl::Cell* CSFQTListCtrl::PaintFreshDeferred(int row, int col,
                                                       const std::shared_ptr<const DeferredOperate>& plan)
{
    // The cell's item is made to hold what is drawn; the widgets' adds colour one that was there.
    QTableWidgetItem* had = ItemAt(row, col);
    // PaintDeferred carries these bits over, so the old buttons' state would pass to the new ones
    // if it were not cleared here.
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
    // The id by which SetDeferredProgress finds this cell. Other columns get 0, which that method
    // refuses, so they have no bar to drive.
    const int progressId = col == 7 ? 1113 : 0; // as AddOperateBtn makes it
    // The waiting count is left alone: the plan is not single and has no shown bar, so
    // WantsWidgets is false for it.
    MakeDeferredCell(row, col, DeferredPlan(text, id, skin, width, height, progressId, false, 10));
}

void CSFQTListCtrl::AddOperateBtnExDeferred(int row, int col, const char16_t* text, int id, ImageButtonStyle& skin,
                                            int width, int height, ImageButtonStyle& skin2, const char16_t* tip2,
                                            int x2)
{
    if (!CellInRange(row, col))
        return;
    // A plan stores null text as an empty string and could not tell the two apart later, so a null
    // caption takes the direct way with real widgets.
    if (text == nullptr) {
        AddOperateBtnEx(row, col, text, id, skin, width, height, skin2, tip2, x2);
        return;
    }
    const int progressId = col == 8 ? 1113 : col == 7 ? 1186 : 0; // as AddOperateBtnEx makes them
    DeferredOperate plan = Plan(text, id, skin, width, height, progressId, false, 10);
    plan.ex = true;
    // PaintDeferred draws the second button in column 8 only. Leaving these fields at their
    // defaults elsewhere lets plans that differ only in unused values share a record.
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
    // A single plan wants widgets from the start, so it is counted as waiting first;
    // MakeDeferredWidgets takes it off the count again if it makes them now.
    ++m_nDeferredWaiting;
    // While the list is not visible the widgets are made at once, whatever the row. In a visible
    // list, rows out of sight stay painted until FollowSightWithDeferredCells reaches them.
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
    // single is set for a pair too, which is what makes WantsWidgets true for it. Code that
    // chooses a layout therefore has to test pair before single, as PaintDeferred and
    // MakeDeferredWidgets do.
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

// Single and pair plans want widgets whenever their row is in sight; the others only while their
// bar is shown. m_nDeferredWaiting follows this answer, so a change that turns it over must adjust
// the count too.
bool CSFQTListCtrl::WantsWidgets(const Cell& cell)
{
    const std::shared_ptr<const DeferredOperate>& plan = cell.X().deferred;
    return plan && (plan->single || (cell.X().progress && cell.X().progress->shown));
}

// Single plans are skipped, as they have no bar. col is written only when a cell is found, so
// callers must check the returned pointer before using it.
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

// Counts distinct records by address, not cells: three finished rows sharing one hidden record add
// 1, while two shown bars, each with its own record, add 2.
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
    // Only the four newest hidden states are kept for sharing; one that is dropped lives on in the
    // rows that hold it.
    if (m_progressStates.size() >= 4)
        m_progressStates.erase(m_progressStates.begin());
    m_progressStates.push_back(made);
    return made;
}

// Replaces the painted buttons with real widgets in the same state. Returns false when the cell
// has no plan or already has widgets, so calling it twice does no harm to the waiting count.
// DropDeferredWidgets is the way back.
bool CSFQTListCtrl::MakeDeferredWidgets(int row, int col)
{
    Cell* cell = CellAt(row, col);
    if (cell == nullptr || !cell->X().deferred || RecordAt(row, col) != nullptr)
        return false;
    ScrollKeeper keep(this);
    // Asked before the widgets go in, because installing them clears the plan and progress that
    // the answer rests on.
    const bool wanted = WantsWidgets(*cell);
    // Held by value for the same reason: these pointers keep the records alive after the cell lets
    // go of them, and both are put back below.
    const std::shared_ptr<const DeferredOperate> plan = cell->X().deferred;
    const std::shared_ptr<const LazyProgress> progress = cell->X().progress;
    // The buttons as they were drawn: id, shown, enabled.
    std::vector<std::tuple<int, bool, bool>> drawn;
    // Saved by id rather than by place, so that each state can be matched to its widget
    // afterwards.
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
    // Both are fetched anew, since the old cell pointer may not outlast the install.
    CellRecord* record = RecordAt(row, col);
    cell = CellAt(row, col);
    if (record == nullptr || cell == nullptr)
        return false;
    // Marks the widgets as ones DropDeferredWidgets may take away; records without the mark are
    // left alone there and in the sight pass.
    record->lazy = true;
    cell->W().deferred = plan; // (the widgets' install cleared what the cell paints)
    cell->W().progress = progress;
    // The cell's hint shows over its controls too, as SetToolTipText gives it to them.
    if (const QString tip = cell->toolTip(); !tip.isEmpty())
        if (QWidget* controls = cellWidget(row, col))
            controls->setToolTip(tip);
    // With no progress recorded, a default state stands in, so the bar is treated like one that
    // has not been touched.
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
    // Lowered only if the cell had been counted as waiting. The test against 0 keeps the count
    // from going negative.
    if (wanted && m_nDeferredWaiting > 0)
        --m_nDeferredWaiting;
    return true;
}

// Turns the widgets back into painted buttons. The buttons' state is read from the live widgets
// first, because PaintDeferred removes them, and the plan and progress are put back after it.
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
            // Asking relative to the parent gives the button's own state. Plain isVisible would be
            // false for each button while the list itself is hidden, and they would then be
            // painted as hidden for good.
            shownNow.emplace_back(w.id, holder != nullptr ? button->isVisibleTo(holder) : !button->isHidden(),
                                  holder != nullptr ? button->isEnabledTo(holder) : button->isEnabled());
        }
    // Cleared so that PaintDeferred does not carry old bits over; the loop below only adds bits
    // and could not remove a stale one.
    if (Cell* painted = CellAt(row, col))
        painted->W().hidden = painted->W().disabled = 0;
    PaintDeferred(row, col, *plan);
    cell = CellAt(row, col);
    if (cell == nullptr)
        return true;
    cell->W().deferred = plan;
    cell->W().progress = progress;
    for (const auto& [id, shown, enabled] : shownNow) {
        // The bit follows the button's place in the look: index 1 gives 1 << 1 = 2. An id that is
        // not among the painted buttons gives a negative index and must not be shifted.
        const int i = cell->ButtonIndex(id);
        if (i < 0)
            continue;
        const uint16_t bit = static_cast<uint16_t>(1u << i);
        if (!shown)
            cell->W().hidden |= bit;
        if (!enabled)
            cell->W().disabled |= bit;
    }
    // The cell waits again, so the sight pass will make its widgets when the row is scrolled back.
    if (WantsWidgets(*cell))
        ++m_nDeferredWaiting;
    RepaintCell(row, col);
    return true;
}

// Null for show, pos or text leaves that part as it was. Returns false if no deferred cell in the
// row has this progress id; otherwise the state is recorded, whether or not widgets exist for it
// yet.
bool CSFQTListCtrl::SetDeferredProgress(int row, unsigned int id, const bool* show, const int* pos,
                                        const char16_t* text)
{
    if (m_deferredColumns.empty() || id == 0 || !RowInRange(row))
        return false;
    int col = -1;
    Cell* cell = DeferredCellOf(row, static_cast<int>(id), &col);
    if (cell == nullptr)
        return false;
    // Kept from before the change, so that the waiting count moves only when the bar really turns
    // shown or hidden.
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
    // Reached only without lazy widgets. A bar that turns shown adds 1, one that turns hidden
    // takes 1 off, and repeating the same state changes nothing; max keeps the result at 0 or
    // above.
    if (wasShown != isShown)
        m_nDeferredWaiting = std::max(0, m_nDeferredWaiting + (isShown ? 1 : -1));
    // The position and text stay in the cell's record, and MakeDeferredWidgets gives them to the
    // bar once it is made.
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
        // When scrolling per item the bar's value counts rows, not pixels.
        const int first = verticalScrollBar()->value();
        // Negative means not measured yet; the value is then kept for later calls.
        if (m_nLeastRowHeight < 0)
            m_nLeastRowHeight = verticalHeader()->minimumSectionSize(); // measured in the header's font
        // The smallest row height gives the most rows that could fit. With a height of 300 and a
        // least height of 30 this is 11, so for first row 100 only rows 99 to 111 go on to the
        // exact test.
        const int shown = height / std::max(1, m_nLeastRowHeight) + 1;
        if (row < first - 1 || row > first + shown)
            return false;
    }
    const int y = rowViewportPosition(row);
    // Partly visible rows count: a row 30 high at y -10 still shows 20 pixels.
    return y + rowHeight(row) > 0 && y < height;
}

// Brings widgets into line with what is in sight, in two passes: waiting cells in visible rows get
// theirs, then rows scrolled away lose them. The waiting count lets the first pass be skipped when
// nobody needs widgets.
void CSFQTListCtrl::FollowSightWithDeferredCells()
{
    if (m_deferredColumns.empty())
        return;
    if (m_nDeferredWaiting > 0 && rowCount() > 0) {
        const int height = viewport()->height();
        // rowAt gives -1 when no row lies there, hence the max with 0.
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
        // The map is keyed by the widget that sits in the cell. A holder with the focus inside is
        // spared, as dropping it would take the focus from the user.
        auto* holder = static_cast<QWidget*>(const_cast<QObject*>(entry.first));
        if (focus != nullptr && holder->isAncestorOf(focus))
            continue;
        // Only collected here: dropping removes the widgets that m_cells is keyed by, which must
        // not happen while the map is being walked. Persistent indexes follow their cells if rows
        // move meanwhile, and are tested again before use.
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
    // The key gets this part only for a caption that was given, so an empty caption and none at
    // all stay apart; they are drawn differently, as only a caption turns elide on.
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
    // A key not seen before gets a null entry here, which is filled through this reference below.
    std::shared_ptr<const ButtonLook>& look = m_buttonLooks[key];
    if (!look) {
        // The earlier look is copied, not extended, because other cells may be sharing it.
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
    // Centred in the row: a row height of 40 and a button height of 24 give y 8.
    PaintOperateBtn(row, col, id, tip, nullptr, skin, width, height, x, (m_nRowHeight - height) / 2, afterText, append);
}

void CSFQTListCtrl::AddPaintedOperateBtnAt(int row, int col, int id, const char16_t* tip, ImageButtonStyle& skin,
                                           int width, int height, int x, int y, bool afterText, bool append)
{
    PaintOperateBtn(row, col, id, tip, nullptr, skin, width, height, x, y, afterText, append);
}

void CSFQTListCtrl::PaintOperateBtn(int row, int col, int id, const char16_t* tip, const char16_t* caption,
                                    const ImageButtonStyle& skin, int width, int height, int x, int y, bool afterText,
                                    bool append)
{
    if (!CellInRange(row, col))
        return;
    // Moves the button clear of the cell's text. A text 50 wide with x 10 gives 55, while one 8
    // wide leaves x at 10. The wider of the two fonts' measures is taken.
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
    // Set only when appending to a cell that already has buttons. An append to an empty cell is
    // thus treated like a fresh start.
    std::shared_ptr<const ButtonLook> before = append && existing != nullptr ? existing->X().buttons : nullptr;
    const std::u16string_view tipText = tip != nullptr ? std::u16string_view(tip) : std::u16string_view();
    const std::u16string_view captionText = caption != nullptr ? std::u16string_view(caption) : std::u16string_view();
    std::shared_ptr<const ButtonLook> look;
    // The last few calls are compared directly, which spares PaintedLook the building of its long
    // key when row after row gets the same button.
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
    // An appended button goes last, so the bits of the earlier ones still fit their places. A
    // fresh set starts shown and enabled.
    const uint16_t hidden = before ? existing->X().hidden : 0;
    const uint16_t disabled = before ? existing->X().disabled : 0;
    if (!before) {
        // Done before MakeCell, so the old contents are gone when the new buttons are recorded.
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
