// The list control's sorting by a header click.
#include "widgets/SFQTListCtrlInternal.h"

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
