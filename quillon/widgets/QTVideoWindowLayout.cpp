/*
 * Keeps a grid of cells, the bars between them and the panes that result when hidden bars join
 * cells. Each bar is stored under a key made from its direction, row and column, and its visible
 * flag is the source from which RebuildPanes works out the panes. Changes of size, rows or columns
 * first put the bars in place, then rebuild the panes. The editor selects a run of bars from a
 * point and flips their flags, and the whole layout can be written to a text and read back.
 */
#include "widgets/QTVideoWindowLayout.h"

#include <QStringList>
#include <QVector>
#include <algorithm>

namespace {
// A row or column number must fit the 8 bits a bar key gives it.
const int kMaxGrid = 256;

// Working cell of RebuildPanes. A pane of -1 means not numbered yet; a bar key of -1 means the
// cell is in the last column or row and has no bar there.
struct LayoutCell {
    int pane = -1;
    int rightBar = -1;
    int bottomBar = -1;
    QRect rect;
};

// On failure value becomes 0, which lets ParseLayoutText ignore the result for the row and column
// counts: its range check turns 0 away.
bool ReadInt(const QString& text, int& value)
{
    bool ok = false;
    value = text.toInt(&ok, 10);
    if (!ok) value = 0;
    return ok;
}

// Splits "a:b:c" into exactly count integers; false when the entry is short,
// long or holds something that is not a number.
bool ReadFields(const QString& entry, int count, int* out)
{
    const QStringList fields = entry.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (fields.size() != count) return false;
    for (int i = 0; i < count; ++i)
        if (!ReadInt(fields[i], out[i])) return false;
    return true;
}

// A bar key must name a bar between two cells of the grid.
bool KeyOnGrid(int key, int rowCount, int columnCount)
{
    // Horizontal keys lie below 65536 and vertical ones in the next 65536. Key 65794 is 65536 +
    // 256 * 1 + 2, the vertical bar right of row 1, column 2, so it needs at least 2 rows and 4
    // columns.
    if (key < 0 || key >= 2 * 65536) return false;
    const int column = key & 255, row = (key >> 8) & 255;
    if (key >= 65536) return row < rowCount && column < columnCount - 1;
    return row < rowCount - 1 && column < columnCount;
}
}  // namespace

CQTVideoWindowLayout::CQTVideoWindowLayout(int rowCount, int columnCount, QSize area)
    : rows(rowCount), columns(columnCount), paneCount(rowCount * columnCount), size(area)
{
    // Every bar starts visible, so each cell is a pane of its own. A grid of n columns has n - 1
    // vertical bars in a row.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c + 1 < columns; ++c)
            bars.insert(VerticalBarKey(r, c), LayoutBar{1, VerticalBarRect(size, rows, columns, r, c)});
    for (int r = 0; r + 1 < rows; ++r)
        for (int c = 0; c < columns; ++c)
            bars.insert(HorizontalBarKey(r, c), LayoutBar{1, HorizontalBarRect(size, rows, columns, r, c)});
    RebuildPanes();
}

QRect CQTVideoWindowLayout::CellRect(QSize area, int rowCount, int columnCount, int row, int column)
{
    if (rowCount < 1 || columnCount < 1) return QRect();
    // Integer division leaves a remainder that goes to the last column and row. A width of 100 in
    // 3 columns gives cells of 33, 33 and 34.
    const int cw = area.width() / columnCount, ch = area.height() / rowCount;
    const int w = cw + (column == columnCount - 1 ? area.width() % columnCount : 0);
    const int h = ch + (row == rowCount - 1 ? area.height() % rowCount : 0);
    return QRect(column * cw, row * ch, w, h);
}

QRect CQTVideoWindowLayout::VerticalBarRect(QSize area, int rowCount, int columnCount, int row, int column)
{
    if (rowCount < 1 || columnCount < 1) return QRect();
    const int cw = area.width() / columnCount, ch = area.height() / rowCount;
    const int h = ch + (row == rowCount - 1 ? area.height() % rowCount : 0);
    // The bar is 10 pixels wide and straddles the border. With width 100 and 3 columns, the border
    // after column 0 is at 33 and the bar covers x 28 to 37.
    return QRect((column + 1) * cw - 5, row * ch, 10, h);
}

QRect CQTVideoWindowLayout::HorizontalBarRect(QSize area, int rowCount, int columnCount, int row, int column)
{
    if (rowCount < 1 || columnCount < 1) return QRect();
    const int cw = area.width() / columnCount, ch = area.height() / rowCount;
    const int w = cw + (column == columnCount - 1 ? area.width() % columnCount : 0);
    // Same placing as for a vertical bar, turned by a quarter: 5 pixels above the border and 5
    // from it downwards.
    return QRect(column * cw, (row + 1) * ch - 5, w, 10);
}

QRect CQTVideoWindowLayout::GridRectOfKey(int key) const
{
    // The mask on the row drops the 65536 that marks a vertical key.
    const int column = key & 255, row = (key >> 8) & 255;
    return IsVerticalKey(key) ? VerticalBarRect(size, rows, columns, row, column)
                              : HorizontalBarRect(size, rows, columns, row, column);
}

LayoutBar& CQTVideoWindowLayout::BarAt(int key)
{
    auto it = bars.find(key);
    // A bar a text left out lies inside a pane; give it its place on the grid
    // at once so that it paints and writes out like any other.
    if (it == bars.end()) it = bars.insert(key, LayoutBar{0, GridRectOfKey(key)});
    return it.value();
}

void CQTVideoWindowLayout::RebuildPanes()
{
    // With no cells the panes and the count stay as they are.
    if (rows < 1 || columns < 1) return;
    QVector<LayoutCell> cells(rows * columns);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            LayoutCell& cell = cells[r * columns + c];
            cell.rect = CellRect(size, rows, columns, r, c);
            cell.rightBar = c < columns - 1 ? VerticalBarKey(r, c) : -1;
            cell.bottomBar = r < rows - 1 ? HorizontalBarKey(r, c) : -1;
        }
    }
    // Cells are walked row by row, and a cell takes a new number only if no neighbour to the left
    // or above has handed it one. In a 2 by 2 grid with only the bar between the two top cells
    // hidden, the top cells share pane 0 and the bottom ones become 1 and 2.
    int counter = 0;
    for (int i = 0; i < cells.size(); ++i) {
        LayoutCell& cell = cells[i];
        if (cell.pane == -1) cell.pane = counter++;
        if (cell.rightBar != -1 && BarAt(cell.rightBar).visible == 0) {
            LayoutCell& next = cells[i + 1];
            // The lower number wins. The neighbour may already hold one from the row above, and
            // then this cell can take over that number instead.
            if (next.pane == -1 || next.pane > cell.pane)
                next.pane = cell.pane;
            else
                cell.pane = next.pane;
        }
        if (cell.bottomBar != -1 && BarAt(cell.bottomBar).visible == 0) {
            LayoutCell& below = cells[i + columns];
            if (below.pane == -1 || below.pane > cell.pane)
                below.pane = cell.pane;
            else
                cell.pane = below.pane;
        }
    }
    paneCount = counter;
    panes.clear();
    // A pane's rectangle is the bounding box of the cells that carry its number.
    for (const LayoutCell& cell : cells) {
        auto it = panes.find(cell.pane);
        if (it == panes.end())
            panes.insert(cell.pane, cell.rect);
        else
            it.value() = it.value().united(cell.rect);
    }
}

bool CQTVideoWindowLayout::ResizeTo(int width, int height)
{
    // False means that nothing changed, and the panes are not rebuilt either; Assign relies on
    // this.
    if (size == QSize(width, height)) return false;
    const QSize area(width, height);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // Uses find rather than BarAt, so moving the bars adds none, and their visible flags
            // survive the resize.
            auto v = bars.find(VerticalBarKey(r, c));
            if (v != bars.end()) v->rect = VerticalBarRect(area, rows, columns, r, c);
            auto h = bars.find(HorizontalBarKey(r, c));
            if (h != bars.end()) h->rect = HorizontalBarRect(area, rows, columns, r, c);
        }
    }
    // Must come before RebuildPanes, which reads size for the cells and for any bar it has to add.
    size = area;
    RebuildPanes();
    return true;
}

bool CQTVideoWindowLayout::SetRows(int n)
{
    if (n == rows || n <= 0 || n > kMaxGrid) return false;
    // Running to the larger count handles both directions in one pass. From 3 rows to 2, the
    // vertical bars of row 2 and the horizontal bars of row 1 go; from 2 to 3 the same bars are
    // added as visible.
    const int last = std::max(n, rows);
    for (int r = 0; r < last; ++r) {
        for (int c = 0; c < columns; ++c) {
            const int vk = VerticalBarKey(r, c);
            auto v = bars.find(vk);
            if (v != bars.end()) {
                // Kept bars hold on to their visible flag and only get a new rectangle. The new
                // count n is passed because rows still holds the old one until the loop is done.
                if (r < n)
                    v->rect = VerticalBarRect(size, n, columns, r, c);
                else
                    bars.erase(v);
            } else if (r < n && c < columns - 1) {
                bars.insert(vk, LayoutBar{1, VerticalBarRect(size, n, columns, r, c)});
            }
            const int hk = HorizontalBarKey(r, c);
            auto h = bars.find(hk);
            if (h != bars.end()) {
                if (r < n - 1)
                    h->rect = HorizontalBarRect(size, n, columns, r, c);
                else
                    bars.erase(h);
            } else if (r < n - 1) {
                bars.insert(hk, LayoutBar{1, HorizontalBarRect(size, n, columns, r, c)});
            }
        }
    }
    rows = n;
    RebuildPanes();
    return true;
}

bool CQTVideoWindowLayout::SetColumns(int n)
{
    if (n == columns || n <= 0 || n > kMaxGrid) return false;
    // Mirrors SetRows: from 3 columns to 2, the vertical bars of column 1 and the horizontal bars
    // of column 2 are erased.
    const int last = std::max(n, columns);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < last; ++c) {
            const int vk = VerticalBarKey(r, c);
            auto v = bars.find(vk);
            if (v != bars.end()) {
                if (c < n - 1)
                    v->rect = VerticalBarRect(size, rows, n, r, c);
                else
                    bars.erase(v);
            } else if (c < n - 1) {
                bars.insert(vk, LayoutBar{1, VerticalBarRect(size, rows, n, r, c)});
            }
            const int hk = HorizontalBarKey(r, c);
            auto h = bars.find(hk);
            if (h != bars.end()) {
                if (c < n)
                    h->rect = HorizontalBarRect(size, rows, n, r, c);
                else
                    bars.erase(h);
            } else if (r < rows - 1 && c < n) {
                bars.insert(hk, LayoutBar{1, HorizontalBarRect(size, rows, n, r, c)});
            }
        }
    }
    // The new count must be stored before the rebuild, which sizes its cells by it.
    columns = n;
    RebuildPanes();
    return true;
}

bool CQTVideoWindowLayout::GetLayoutText(QString& text) const
{
    // Six parts split by slashes: rows, columns, pane count, size, bars, panes. One row of two
    // cells at 100 by 50 gives 1/2/2/100:50/65536:1:45:0:54:49/0:0:49:49-50:0:99:49.
    text = QStringLiteral("%1/%2/%3/%4:%5/").arg(rows).arg(columns).arg(paneCount).arg(size.width()).arg(size.height());
    if (bars.isEmpty()) {
        // An empty bar part still gets its slash, so that the reader finds six parts.
        text += QLatin1Char('/');
    } else {
        int left = bars.size();
        for (auto it = bars.constBegin(); it != bars.constEnd(); ++it) {
            const QRect& r = it->rect;
            text += QStringLiteral("%1:%2:%3:%4:%5:%6")
                        .arg(it.key()).arg(it->visible).arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
            text += --left ? QLatin1Char('-') : QLatin1Char('/');
        }
    }
    QStringList entries;
    for (auto it = panes.constBegin(); it != panes.constEnd(); ++it)
        entries << QStringLiteral("%1:%2:%3:%4").arg(it->left()).arg(it->top()).arg(it->right()).arg(it->bottom());
    text += entries.join(QLatin1Char('-'));
    return true;
}

bool CQTVideoWindowLayout::ParseLayoutText(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    if (parts.size() != 6) return false;

    // Everything is read into locals first: a text that breaks a rule leaves
    // the layout as it was.
    int newRows = 0, newColumns = 0, newPaneCount = 0;
    ReadInt(parts[0], newRows);
    ReadInt(parts[1], newColumns);
    ReadInt(parts[2], newPaneCount);
    // Also catches counts that were not numbers, since ReadInt made them 0.
    if (newRows < 1 || newRows > kMaxGrid || newColumns < 1 || newColumns > kMaxGrid) return false;

    int sizeFields[2];
    if (!ReadFields(parts[3], 2, sizeFields)) return false;

    QMap<int, LayoutBar> newBars;
    if (!parts[4].isEmpty()) {
        for (const QString& entry : parts[4].split(QLatin1Char('-'), Qt::KeepEmptyParts)) {
            int f[6];
            // Refusing keys off the grid here keeps later code from meeting bars whose cells do
            // not exist.
            if (!ReadFields(entry, 6, f) || !KeyOnGrid(f[0], newRows, newColumns)) return false;
            LayoutBar bar;
            bar.visible = f[1];
            bar.rect.setCoords(f[2], f[3], f[4], f[5]);
            // If a key occurs twice, the later entry replaces the earlier one.
            newBars.insert(f[0], bar);
        }
    }
    QMap<int, QRect> newPanes;
    if (!parts[5].isEmpty()) {
        int index = 0;
        for (const QString& entry : parts[5].split(QLatin1Char('-'), Qt::KeepEmptyParts)) {
            int f[4];
            if (!ReadFields(entry, 4, f)) return false;
            QRect rect;
            rect.setCoords(f[0], f[1], f[2], f[3]);
            // Pane numbers are not in the text; they follow from the order of the entries.
            newPanes.insert(index++, rect);
        }
    }

    // Panes and their count are taken from the text as they stand, not worked out from the bars,
    // until something calls RebuildPanes.
    rows = newRows;
    columns = newColumns;
    paneCount = newPaneCount;
    size = QSize(sizeFields[0], sizeFields[1]);
    bars = newBars;
    panes = newPanes;
    return true;
}

void CQTVideoWindowLayout::SelectBar(int key)
{
    selection.insert(key, BarAt(key).rect);
}

bool CQTVideoWindowLayout::SelectBarAt(QPoint point)
{
    // The old selection goes even when the point hits no bar.
    selection.clear();
    // Bars are tried in key order, so where two overlap at a crossing the horizontal one, with the
    // lower key, is found first.
    for (auto it = bars.constBegin(); it != bars.constEnd(); ++it) {
        if (it->rect.contains(point)) {
            // Key and flag are copied first because SelectBar may add to the map being walked.
            const int key = it.key();
            const bool visible = it->visible != 0;
            SelectBar(key);
            ExtendBarSelection(key, visible);
            return true;
        }
    }
    return false;
}

void CQTVideoWindowLayout::ExtendBarSelection(int key, bool visible)
{
    const int c = key & 255, r = (key >> 8) & 255;
    // At each end of a bar, a and b are the two bars that cross the line there, and next is the
    // bar that continues it. For vertical bar (1, 0) the upper end has horizontal bars (0, 0) and
    // (0, 1), and next is vertical bar (0, 0). An end at the window's edge has no junction.
    auto junction = [&](int a, int b, int next) {
        if (visible)
            ExtendShownBorder(a, b, next);
        else
            ExtendHiddenBorder(a, b, next);
    };
    if (IsVerticalKey(key)) {
        if (r > 0)
            junction(HorizontalBarKey(r - 1, c), HorizontalBarKey(r - 1, c + 1), VerticalBarKey(r - 1, c));
        if (r < rows - 1)
            junction(HorizontalBarKey(r, c), HorizontalBarKey(r, c + 1), VerticalBarKey(r + 1, c));
    } else {
        if (c > 0)
            junction(VerticalBarKey(r, c - 1), VerticalBarKey(r + 1, c - 1), HorizontalBarKey(r, c - 1));
        if (c < columns - 1)
            junction(VerticalBarKey(r, c), VerticalBarKey(r + 1, c), HorizontalBarKey(r, c + 1));
    }
}

void CQTVideoWindowLayout::ExtendHiddenBorder(int a, int b, int next)
{
    // A hidden line runs on only while all the other bars at the junction are hidden too, that is,
    // inside one pane. The check for next being selected ends the recursion.
    if (BarAt(a).visible == 0 && BarAt(b).visible == 0 && BarAt(next).visible == 0 && !IsSelected(next)) {
        SelectBar(next);
        ExtendBarSelection(next, false);
    }
}

void CQTVideoWindowLayout::ExtendShownBorder(int a, int b, int next)
{
    // A bar already selected counts as hidden.
    const bool aShown = BarAt(a).visible != 0 && !IsSelected(a);
    const bool bShown = BarAt(b).visible != 0 && !IsSelected(b);
    const bool nextShown = BarAt(next).visible != 0 && !IsSelected(next);
    if (aShown && bShown) return;  // a crossing ends the border
    if (aShown != bShown) {        // a T junction
        // Here next is taken whether it is shown or hidden.
        if (!IsSelected(next)) {
            SelectBar(next);
            ExtendBarSelection(next, true);
        }
        for (int key : {a, b}) {
            // Checked afresh instead of using aShown and bShown, because the recursion from next
            // may have selected these bars meanwhile.
            if (BarAt(key).visible != 0 && !IsSelected(key)) {
                SelectBar(key);
                ExtendBarSelection(key, true);
            }
        }
        return;
    }
    // Nothing branches off on either side, so the border simply goes straight on.
    if (nextShown) {
        SelectBar(next);
        ExtendBarSelection(next, true);
    }
}

bool CQTVideoWindowLayout::ApplyBarSelection(QPoint)
{
    if (selection.isEmpty()) return false;
    for (auto it = selection.constBegin(); it != selection.constEnd(); ++it) {
        LayoutBar& bar = BarAt(it.key());
        // The selection is kept, so a second call flips the same bars back.
        bar.visible = bar.visible == 0 ? 1 : 0;
    }
    RebuildPanes();
    return true;
}

CQTVideoWindowLayout& CQTVideoWindowLayout::Assign(const CQTVideoWindowLayout& other)
{
    if (this == &other) return *this;
    // This object keeps its own size and takes over the other's grid and flags. Size is first set
    // to the other's, to match the copied bars, so that ResizeTo sees a difference and moves them.
    // If both sizes are equal the bars already fit and only the panes are rebuilt.
    const QSize before = size;
    rows = other.rows;
    columns = other.columns;
    paneCount = other.paneCount;
    size = other.size;
    // The selected keys belong to the grid being replaced.
    selection.clear();
    bars = other.bars;
    if (!ResizeTo(before.width(), before.height())) RebuildPanes();
    return *this;
}
