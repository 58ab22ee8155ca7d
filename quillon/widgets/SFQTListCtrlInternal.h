// What the list control's source files share: message and notice numbers,
// the scroll keeper and the walks over the cells' widgets.
#pragma once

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

inline int ComboKindOf(unsigned int id)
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

template <class F> void CSFQTListCtrl::ChangeProgress(Cell* cell, F&& change)
{
    LazyProgress state = cell->X().progress ? *cell->X().progress : LazyProgress();
    change(state);
    if (!state.shown && state.pos == 0 && !state.hasText)
        cell->W().progress.reset();
    else
        cell->W().progress = SharedProgress(std::move(state));
}
