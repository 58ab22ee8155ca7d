// Pane layout of the video window: a grid of cells with a bar between every
// two neighbours; cells joined by hidden bars form one pane.
#pragma once

#include <QMap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

struct LayoutBar {
    int visible = 0;  // 1: border between two panes; 0: inside a pane
    QRect rect;       // window pixels, right and bottom inclusive
};

class CQTVideoWindowLayout
{
public:
    CQTVideoWindowLayout(int rows, int columns, QSize size);
    virtual ~CQTVideoWindowLayout() = default;
    CQTVideoWindowLayout(const CQTVideoWindowLayout&) = default;

    // Numbers the panes and computes their rectangles from the visible flags.
    void RebuildPanes();
    bool ResizeTo(int width, int height);
    bool SetRows(int rows);
    bool SetColumns(int columns);
    bool GetLayoutText(QString& text) const;
    // False, with the layout unchanged, for a text that is not a usable layout.
    bool ParseLayoutText(const QString& text);
    QSize GetSize() const { return size; }
    int GetRows() const { return rows; }
    int GetColumns() const { return columns; }

    // Border selection of the layout editor.
    bool SelectBarAt(QPoint point);
    bool ApplyBarSelection(QPoint point);
    void ExtendBarSelection(int key, bool visible);
    void ExtendShownBorder(int a, int b, int next);
    void ExtendHiddenBorder(int a, int b, int next);

    CQTVideoWindowLayout& Assign(const CQTVideoWindowLayout& other);

    static int HorizontalBarKey(int row, int column) { return 256 * row + column; }
    static int VerticalBarKey(int row, int column) { return 65536 + 256 * row + column; }
    static bool IsVerticalKey(int key) { return key >= 65536; }
    // Grid rectangles for a size, row and column count (cells of the last row
    // and column take the remainder).
    static QRect CellRect(QSize size, int rows, int columns, int row, int column);
    static QRect VerticalBarRect(QSize size, int rows, int columns, int row, int column);
    static QRect HorizontalBarRect(QSize size, int rows, int columns, int row, int column);

    int rows = 1;
    int columns = 1;
    int paneCount = 1;
    QSize size;
    QMap<int, LayoutBar> bars;
    QMap<int, QRect> panes;
    QMap<int, QRect> selection;

private:
    // The bar under key, made hidden with its grid rectangle when absent.
    LayoutBar& BarAt(int key);
    QRect GridRectOfKey(int key) const;
    bool IsSelected(int key) const { return selection.contains(key); }
    void SelectBar(int key);
};
