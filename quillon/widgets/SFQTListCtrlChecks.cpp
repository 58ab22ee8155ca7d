// The list control's check boxes: the rows' checks and the header check.
#include "widgets/SFQTListCtrlInternal.h"

// --------------------------------------------------------------- checking

int CSFQTListCtrl::IsCheck(int row)
{
    const Cell* cell = FirstCheckInRow(row);
    return (cell != nullptr && cell->X().checked) ? 1 : 0;
}

// Returns 1 when the row has a check box, even if it was already in that state and nothing was
// repainted; 0 means no box was found. No command is sent from here and the header check is not
// recomputed.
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
        // checkDisabled is the opposite of enable, so equal values mean a change is due: enable
        // true with checkDisabled true is flipped, enable true with checkDisabled false is
        // skipped.
        if (cell != nullptr && cell->X().check != nullptr && cell->X().checkDisabled == enable) {
            cell->W().checkDisabled = !enable;
            RepaintCell(row, col);
        }
    }
}

void CSFQTListCtrl::ApplyHeaderCheckToRows()
{
    // The header check must exist here; OnAllCheckClicked tests for it before calling.
    const bool state = m_pHeaderCheck->GetCheck() != 0;
    for (int row = 0; row < rowCount(); ++row) {
        for (int col = 0; col < columnCount(); ++col) {
            Cell* cell = MayPaint(col) ? CellAt(row, col) : nullptr;
            // Disabled boxes keep their state, so rows can stay unchecked under a checked header.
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
            // Both loops end at the first unchecked box. Disabled boxes count as well, while cells
            // without a box are passed over, so a list with no boxes comes out as all checked.
            for (int row = 0; all && row < rowCount(); ++row) {
                for (int col = 0; all && col < columnCount(); ++col) {
                    const Cell* cell = MayPaint(col) ? CellAt(row, col) : nullptr;
                    if (cell != nullptr && cell->X().check != nullptr)
                        all = cell->X().checked;
                }
            }
            m_pHeaderCheck->SetCheck(all ? 1 : 0);
        } else {
            // One cleared box already settles the answer, so no scan is needed.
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
    // Buttons and a check box do not share a cell, and the hidden and disabled bits belong to the
    // buttons, so they go together.
    cell->W().buttons.reset();
    cell->W().hidden = cell->W().disabled = 0;
    cell->W().check = look;
    cell->W().checked = false;
    cell->W().checkDisabled = false;
    RepaintCell(row, col);
}
