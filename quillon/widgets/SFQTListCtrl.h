#pragma once

#include "base/TextKeyTable.h"

#include <QColor>
#include <QMap>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QHash>
#include <QTableWidget>
#include <QVector>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <cstdint>
#include <functional>
#include <tuple>
#include <vector>

#include "widgets/SFButton.h"
#include "widgets/SFComboBox.h"
#include "widgets/SFEditCtrl.h"
#include "widgets/SFListCtrl.h"
#include "widgets/SFNumSpiner.h"
#include "widgets/SFProgressCtrl.h"
#include "widgets/SFQTStyleHelper.h"
#include "widgets/SFRadioBox.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFView.h"

class CSFQTView;
class QAction;

// The table list control. Check boxes and the operate-button rows of a cell are
// painted by the control's item delegate from state kept in the cell's item, so
// they move with their row through sorts and go with it when it is deleted;
// their pictures are loaded and scaled once per skin. Other cell widgets (edit,
// combo, progress, picture, single buttons) sit in a transparent view installed
// as the cell's index widget and registered with a persistent index of its cell.
class CSFQTListCtrl : public QTableWidget,
                      public CSFListCtrl,
                      public ISFRadioBoxEvent,
                      public ISFButtonEvent,
                      public ISFProgressCtrlEvent,
                      public ISFNumSpinerEvent,
                      public ISFViewEvent,
                      public ISFEditCtrlEvent,
                      public ISFComboBoxEvent
{
    Q_OBJECT
public:
    explicit CSFQTListCtrl(ISFListCtrlEvent* sink);
    ~CSFQTListCtrl() override;

    // CSFListCtrl
    int Create(unsigned long style, const RECT& rect, void* parent, unsigned int id, bool flag) override;
    void SetCursor() override;
    int SetSkin(ListCtrlStyle* style) override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    int GetCheck(int) const override;
    int GetColumn(int, void*) const override;
    int GetItemCount() const override;
    unsigned long GetItemData(int row, int col) const override;
    int GetItemText(int row, int col, char16_t* buf, int len, int) const override;
    int GetItemText(int row, int col, char16_t* buf, int len) const override;
    int GetToolTipText(int row, int col, char16_t* buf, int len) const override;
    void* GetFirstSelectedItemPosition() const override;
    int GetNextSelectedItem(void*&) const override;
    unsigned long GetExtendedStyle() override;
    int SetCheck(int row, int check) override;
    int SetItemData(int row, unsigned long data, int col) override;
    void SetItemText(int row, int col, unsigned int id, const char16_t* text) override;
    int SetItemText(int row, int col, const char16_t* text, int) override;
    int SetItemText(int row, int col, const char16_t* text) override;
    int SetItemText(int row, int col, const QString& text) override;
    int SetItemTextColor(int row, int col, const char16_t* text, int success) override;
    int SubItemHitTest(void*) override;
    int InsertColumn(int col, const char16_t* text, int hidden, int width, int subItem) override;
    int InsertColumnNew(int col, const char16_t* text, int apply) override;
    int InsertColumnCheck(int col, ImageRadioBox& skin) override;
    int InsertItem(int row, const char16_t* text) override;
    unsigned long SetExtendedStyle(unsigned long) override;
    void SetColumnSortEnable(int col, int enable) override;
    int DeleteAllItems() override;
    void DeleteSelectedItems(std::set<int>& rows) override;
    void SetItemSelected(int* rows, int count, bool select) override;
    int SetColumnWidth(int col, int width) override;
    void SetColumnTextAlign(int col, unsigned int format) override;
    void SetItemWidget(int row, int col, const char16_t* tip1, const char16_t* tip2, const char16_t* tip3,
                       ImageButtonStyle& skin1, ImageButtonStyle& skin2, ImageButtonStyle& skin3) override;
    void SetSingleItem(int row, int col, const char16_t* tip, ImageButtonStyle& skin, int id) override;
    void SetItemCheckWidget(int row, int col, ImageRadioBox& skin) override;
    void SetItemIcon(int row, int col, const char16_t* path) override;
    void SetObjectName(const char16_t* name) override;
    void SetHorizontalHeaderVisible(int show) override;
    void ScrollToBottom() override;
    void SetToolTipText(int row, int col, const char16_t* text) override;
    void SetShowGrid(int show) override;
    void SetColumnHeaderText(int col, const char16_t* text) override;
    void EnableWindow(int enable) override;
    void SetSelectionStyle(unsigned int mode) override;
    void EditorMode(int col) override;
    int IsSelected(int row) override;
    int IsCheck(int row) override;
    void GetSelectRow(std::set<int>& rows) override;
    void SetHeaderSortEnable(int enable) override;
    void SetColumnHidden(int col, bool hide) override;
    void SetVerticalHeaderHide() override;
    void SetSortIndicatorShown(int show) override;
    void SetItemEditable(int row, int col) override;
    void SetItemEdit(int row, int col) override;
    void SetItemEditCtrl(int row, int col, int) override;
    void SetRowColor(int row) override;
    void EmitHeadClickFun(int col) override;
    void AddOperateBtn(int row, int col, const char16_t* text, int id, ImageButtonStyle& skin, int width,
                       int height) override;
    void AddThreeOperateBtn(int row, int col, const char16_t* text1, int id1, ImageButtonStyle& skin1,
                            const char16_t* text2, int id2, ImageButtonStyle& skin2, const char16_t* text3, int id3,
                            ImageButtonStyle& skin3, int width, int height) override;
    void SetBtnEnable(int row, int id, bool enable) override;
    void SetBtnEnable(int row, bool enable) override;
    void SetRowEnable(int row, bool enable) override;
    void SetCheckEnable(int row, bool enable) override;
    void SetAllCheck(int check) override;
    void SetItemShow(int row, int col, unsigned int id, bool show) override;
    void SetProgress(int row, int pos, unsigned int id) override;
    void SetItemPicture(int row, int col, const char16_t* image) override;
    void DeleteCheckedRows(std::set<int>& rows) override;
    void AddOneOperateBtn(int row, int col, int id, const char16_t* tip, ImageButtonStyle& skin, int width,
                          int height, int x) override;
    void AddOperateBtnDeferred(int row, int col, const char16_t* text, int id, ImageButtonStyle& skin, int width,
                               int height) override;
    void AddOneOperateBtnDeferred(int row, int col, int id, const char16_t* tip, ImageButtonStyle& skin, int width,
                                  int height, int x) override;
    void AddOneOperateBtnExDeferred(int row, int col, int id1, const char16_t* tip1, ImageButtonStyle& skin1, int width,
                                    int height, int x, int id2, const char16_t* tip2, ImageButtonStyle& skin2) override;
    void AddPaintedOperateBtn(int row, int col, int id, const char16_t* tip, ImageButtonStyle& skin, int width,
                              int height, int x, bool afterText, bool append) override;
    void AddPaintedOperateBtnAt(int row, int col, int id, const char16_t* tip, ImageButtonStyle& skin, int width,
                                int height, int x, int y, bool afterText, bool append) override;
    void AddOperateBtnExDeferred(int row, int col, const char16_t* text, int id, ImageButtonStyle& skin, int width,
                                 int height, ImageButtonStyle& skin2, const char16_t* tip2, int x2) override;
    void DeleteOneOperateBtn(int row, int col, unsigned int id) override;
    void DeleteRow(int row) override;
    void SetCopyParas(const char16_t* icon, const char16_t* text, int col) override;
    void ShowHorizontalScrollBar(int show) override;
    void SetRowCount(int count) override;
    int GetColCount() override;
    void ResizeRowsToContents() override;
    void SetTableColor() override;
    void SetTableItemColor(int row) override;
    QString GetHoriazontalHeaderText(int col) override;
    void DeleteColumn(int col) override;
    void SetHorHeaderResizeMode(QHeaderView::ResizeMode mode) override;
    int DeleteAppointRows(int first, int last) override;
    void SetItemExpand(int row, int col, unsigned int id, ImageButtonStyle& skin, const char16_t* tip) override;
    void AddOperateBtnEx(int row, int col, const char16_t* text, int id, ImageButtonStyle& skin, int width,
                         int height, ImageButtonStyle& skin2, const char16_t* tip2, int x2) override;
    void SetOpeBtnText(int row, int id, const char16_t* text) override;
    void AddOneOperateBtnEx(int row, int col, int id1, const char16_t* tip1, ImageButtonStyle& skin1, int width,
                            int height, int x, int id2, const char16_t* tip2, ImageButtonStyle& skin2) override;
    void SetItemComboBox(int row, int col, int kind, int idBase, ImageComboBoxStyle& skin, const char16_t*,
                         const char16_t*, std::u16string* items, bool flag) override;
    void SetItemComboBoxEx(int row, int col, int kind, int idBase, ImageComboBoxStyle& skin, const char16_t*,
                           const char16_t*, std::vector<std::u16string>& items, bool flag) override;
    void GetAlarmInfo() override;
    void SetAlarmInfomation(int* types, int* contacts, int* modes, int* entryDelays, int* exitDelays) override;
    void SetAlarmInfomationEx(int* types, int* contacts, int* modes) override;
    int IsSorting() override;
    void AddOperateCtrl(int row, int col, int x, int y, CSFButton* button) override;
    void SetBtnCtrlSkin(int row, int col, int id, ImageButtonStyle& skin) override;
    void ShowOperateCtrl(int row, int col, int id, int show) override;
    void EnableOperateCtrl(int row, int col, int id, int enable) override;
    void SetUpProcessText(const char16_t* text) override;
    void SetItemWidgetEx(int row, int col, const char16_t* caption1, const char16_t* caption2,
                         const char16_t* caption3, const char16_t* tip1, const char16_t* tip2, const char16_t* tip3,
                         ImageButtonStyle&) override;
    void SetItemEditEx(int row, int col, int width, int height) override;
    void SetItemEditBgTip(int row, int col, const char16_t* text) override;
    int GetRowByText(int col, const char16_t* text) override;
    void SetRowKey(int row, const char16_t* key) override;
    void SetRowKey(int row, const QString& key) override;
    int FindRowByKey(const char16_t* key) const override;
    void ReorderRows(const std::vector<int>& order) override;
    void SetColumnSortKey(int col, SortKey key) override;
    void SetRowNumbers(int col, int first) override;
    void BeginAppend(int rows) override;
    void EndAppend() override;

    // Sinks of the widgets the list puts into its cells.
    void RADIO_OnClicked(int check, int id, POINT pt) override;
    void OnLButtonDown(unsigned int flags, POINT pt) override;
    void SelectChanged(int id, int index, void* comboBox) override;
    void PROGRESS_OnLButtonDown() override {}
    void PROGRESS_OnLButtonUp() override {}
    void PROGRESS_OnMouseMove() override {}
    using ISFComboBoxEvent::SelectChanged;

    // Read-outs for tests and the header box position.
    int RowHeight() const { return m_nRowHeight; }
    int HeaderHeight() const { return m_nHeaderHeight; }
    QColor EvenRowColor() const { return m_clrEvenRow; }
    QColor OddRowColor() const { return m_clrOddRow; }
    QColor ItemTextColor() const { return m_clrItemText; }
    QColor SuccessTextColor() const { return m_clrSuccessText; }
    QColor FailTextColor() const { return m_clrFailText; }
    int ColumnAlign(int col) const { return m_mapColumnAlign.value(col, -1); }
    QWidget* HeaderCheckBox() const;
    // The painted check box of a row (first column that has one), in viewport coordinates.
    bool HasRowCheck(int row) const;
    QRect CheckRect(int row) const;
    bool IsCheckEnabled(int row) const;
    // A widget operate button (single and extended kinds).
    QWidget* OperateButton(int row, int id) const;
    // A painted operate button: its rectangle in viewport coordinates (null when absent).
    struct PaintedButtonState
    {
        bool found = false;
        bool enabled = false;
        bool visible = false;
        QRect rect;
        QString tip;
        QString caption;
    };
    PaintedButtonState PaintedButton(int row, int id) const;
    int CellWidgetCount() const { return static_cast<int>(m_cells.size()); }
    // Progress records the rows' operate cells hold, each counted once however many rows share it.
    int ProgressRecordCount() const;

    class Cell;
    struct CheckLook;
    struct ButtonLook;
    struct DeferredOperate;
    struct LazyProgress;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void doItemsLayout() override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void showEvent(QShowEvent* event) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QVector<int>& roles = QVector<int>()) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void connectNotify(const QMetaMethod& signal) override;

protected slots:
    void updateEditorGeometries() override;

private slots:
    void OnAllCheckClicked();
    void OnItemDBClicked(QTableWidgetItem* item);
    void OnClicked();
    void OnCheckClicked(int bCheck);
    void OnCellChanged(int, int, int);
    void OnHeaderClicked(int col);
    void OnWidgetBtnClicked();
    void OnWidgetItemDBClicked(const QModelIndex& index);
    void OnWidgetItemChanged(QTableWidgetItem* item);
    void OnrangeChanged(int min, int max);
    void OnHeaderPosChanged(int nPos);
    void OnVerPosBarChanged(int nPos);
    void OnHeaderPosChanged1(int nPos);
    void OnHeaderOffset(int logicalIndex, int oldVisualIndex, int newVisualIndex);
    void OnCopy();
    void OnStatusChanged(int pos);
    void OnEnDelayChanged(int pos);
    void OnExDelayChanged(int pos);
    void OnTypeChanged(int pos);

private:
    // A new text cell with the column's alignment and colour.
    void PutTextCell(int row, int col, const QString& text);
    enum CellKind
    {
        kOperateBtn,
        kProgress,
        kCheck,
        kEdit,
        kCombo,
        kOperateCtrl,
        kPicture
    };
    struct CellWidget
    {
        QPointer<QWidget> widget;
        void* facade = nullptr; // the facade part of the widget, of the kind's class
        int kind = kOperateBtn;
        int id = 0;
        int sub = 0; // combo kind
    };
    struct CellRecord
    {
        QPersistentModelIndex cell;
        std::vector<CellWidget> widgets;
        QMetaObject::Connection onDestroyed;
        bool lazy = false; // made from a deferred cell's state: may go back to it
    };
    struct Found
    {
        CellRecord* record = nullptr;
        CellWidget* widget = nullptr;
        explicit operator bool() const { return widget != nullptr; }
    };
    class ScrollKeeper;

    // Containers and the registry.
    CSFQTView* NewContainer(bool listAsSink);
    void Install(int row, int col, CSFQTView* view, CellRecord&& record);
    void ForgetCell(int row, int col);
    void ForgetRecord(const QObject* container);
    CellRecord* RecordAt(int row, int col) const;
    // The first live operate control with this id in the cell.
    CellWidget* OperateCtrlAt(int row, int col, int id) const;
    // A row's operate buttons and controls, only those with *id when id is given;
    // keep, when given, puts the scroll position back after each.
    void EnableOperateWidgets(int row, bool enable, ScrollKeeper* keep, const int* id);
    static int RowOf(const CellRecord& record);
    static bool Live(const CellWidget& w) { return !w.widget.isNull(); }
    template <class F> void ForEachInRow(int row, int kind, F&& f) const;
    template <class F> void ForEachLive(int kind, F&& f) const;
    Found FirstInRow(int row, int kind, int id, bool matchId) const;
    Found FindSender(QObject* sender, int kind) const;
    std::vector<std::pair<int, CellWidget*>> CombosInRowOrder(int comboKind) const;
    CSFComboBox* ComboAt(int row, int comboKind) const;

    // Painted cells.
    friend class CSFQTListDelegate;
    // Deferred operate cells. Their shared record, and a cell made one.
    std::shared_ptr<const DeferredOperate> DeferredPlan(const char16_t* text, int id, const ImageButtonStyle& skin,
                                                        int width, int height, int progressId, bool single, int x);
    std::shared_ptr<const DeferredOperate> SharedPlan(DeferredOperate plan);
    static constexpr int kExResultId = 1156; // AddOperateBtnEx's result button in column 8
    // AddOperateBtnEx's widgets, without the cell's background.
    void MakeOperateBtnEx(int row, int col, const char16_t* text, int id, ImageButtonStyle& skin, int width, int height,
                          ImageButtonStyle& skin2, const char16_t* tip2, int x2);
    // AddOneOperateBtnEx's widgets, without the cell's background.
    void MakeOneOperateBtnEx(int row, int col, int id1, const char16_t* tip1, ImageButtonStyle& skin1, int width,
                             int height, int x, int id2, const char16_t* tip2, ImageButtonStyle& skin2);
    // Draws a deferred cell's buttons as it was given them, keeping which are hidden or disabled.
    void PaintDeferred(int row, int col, const DeferredOperate& plan);
    // Changes what the row's deferred AddOperateBtnEx cell that holds button id was given (redrawn when it has
    // no widgets); false when the row has none or its widgets are to be changed too.
    template <class F> bool EditDeferredEx(int row, int id, F&& change);
    Cell* MakeDeferredCell(int row, int col, const std::shared_ptr<const DeferredOperate>& plan);
    // An AddOperateBtnEx or AddOneOperateBtnEx cell given anew, drawn and made deferred.
    Cell* PaintFreshDeferred(int row, int col, const std::shared_ptr<const DeferredOperate>& plan);
    // The cell wants its widgets while its row is in sight.
    static bool WantsWidgets(const Cell& cell);
    // The row's deferred cell with this bar (its column in *col), or null.
    Cell* DeferredCellOf(int row, int progressId, int* col) const;
    // Gives a deferred operate cell the widgets its state asks for; false when
    // it has them already or is not one.
    bool MakeDeferredWidgets(int row, int col);
    // Puts a deferred cell's widgets back to its painted form, keeping the
    // state they showed; false when the cell has no such widgets.
    bool DropDeferredWidgets(int row, int col);
    // Changes the state of a deferred cell's progress bar.
    template <class F> void ChangeProgress(Cell* cell, F&& change);
    std::shared_ptr<const LazyProgress> SharedProgress(LazyProgress state);
    // The bar a page set on a deferred cell: kept, and shown when the row is
    // or comes in sight. True when the row has a deferred cell with that bar.
    bool SetDeferredProgress(int row, unsigned int id, const bool* show, const int* pos, const char16_t* text);
    // Whether a row is inside the viewport (asks the headers about near rows only).
    bool RowInSight(int row);
    // Deferred cells in sight whose bar is shown get their widgets; those out
    // of sight of a shown list lose them.
    void FollowSightWithDeferredCells();
    Cell* CellAt(int row, int col) const;
    void IndexKey(Cell* cell, int row);
    int RowOfKeyed(Cell* cell) const;
    void ForgetKey(Cell* cell); // a keyed item dies
    Cell* MakeCell(int row, int col);
    // A new cell in a cell of the table that holds no cell (old: the item there, if any).
    Cell* PlaceNewCell(int row, int col, const QTableWidgetItem* old);
    void PutItem(int row, int col, QTableWidgetItem* item);
    // Places an item. When nothing but the view and its headers hears the
    // table's notices, the cell's notice is held and the held cells are
    // announced in one range notice: before rows or columns move under them,
    // or at the next turn of the event loop.
    void PlaceItem(int row, int col, QTableWidgetItem* item);
    void SendHeldNotice();
    void ClearPainted(int row, int col);
    // Changes one painted button of a row in a look of the row's own; false when the row has none with id.
    template <class F> bool EditPaintedButton(int row, int id, F&& change);
    // Repaints one cell (col < 0: the whole row) if it is in sight, without running a pending layout.
    void RepaintCell(int row, int col);
    // True when a colour change may skip the table's notice per cell: nothing
    // but the view hears it (no edit under way, no listener of item changes,
    // no sorting model, no accessibility client).
    bool QuietColoursAllowed() const;
    static const QMetaMethod& ItemChangedSignal();
    static const QMetaMethod& CellChangedSignal();
    // The same, and no editor a range notice would have to refresh.
    bool QuietItemsAllowed() const;
    // Gives every item of a row the colour of role (items made where missing
    // when makeMissing); one repaint for the row instead of a notice per cell.
    void SetRowBrush(int row, int role, const QBrush& brush, bool makeMissing, const bool* stripe);
    // A cell's number (Qt::UserRole): kept in the cell without the table's notice where
    // colours may be (the number is never drawn), set as usual otherwise.
    void SetCellNumber(QTableWidgetItem* it, int value);
    const CheckLook* CheckLookFor(const ImageRadioBox& skin);
    // The picture at size; stretched: drawn over the face as a button widget stretches it (a captioned button
    // drawn as its widget is).
    QPixmap Picture(const std::u16string& name, const QSize& size, bool stretched = false);
    std::shared_ptr<const ButtonLook> PaintedLook(const std::shared_ptr<const ButtonLook>& before, int x, int y,
                                                  int width, int height, int id, const char16_t* tip,
                                                  const char16_t* caption, const ImageButtonStyle& skin);
    // AddPaintedOperateBtn at y, with a caption (null: none).
    void PaintOperateBtn(int row, int col, int id, const char16_t* tip, const char16_t* caption,
                         const ImageButtonStyle& skin, int width, int height, int x, int y, bool afterText,
                         bool append);
    Cell* FirstCheckInRow(int row, int* col = nullptr) const;
    template <class F> void ForEachButtonCell(int row, F&& f) const;
    // Part under a viewport point: -1 none, 0 check box, 1 + i button i.
    int HitPart(const QPoint& pos, QModelIndex* index) const;
    QRect PartRect(const Cell& cell, int part) const;
    void SetHot(const QModelIndex& index, int part, bool pressed);
    void PaintCell(QPainter* painter, const QRect& rect, const Cell& cell, bool hot, int hotPart, bool pressed) const;
    void ClickPart(int row, int col, int part);
    std::vector<int> CheckedRows() const;
    // The model's stable sort by the column's texts, with the order worked out
    // on the texts once instead of through the items on every comparison.
    void SortByTexts(int col, Qt::SortOrder order);

    // Building cell widgets.
    CSFButton* MakeButton(CellRecord& record, CSFQTView* view, const char16_t* caption, int id, ImageButtonStyle* skin,
                          const char16_t* tip, int width, int height, int y, bool fixedSize);
    CSFProgressCtrl* MakeProgress(CellRecord& record, CSFQTView* view, const RECT& rect, unsigned int id);
    void MakeCombo(int row, int col, int kind, int idBase, ImageComboBoxStyle& skin, const QStringList& items);
    void MakeEdit(int row, int col, int width, int height, bool limited);

    // Rows and notices.
    QTableWidgetItem* ItemAt(int row, int col) const;
    bool RowInRange(int row) const { return row >= 0 && row < rowCount(); }
    bool CellInRange(int row, int col) const { return RowInRange(row) && col >= 0 && col < columnCount(); }
    int CopyText(const QString& text, char16_t* buf, int len) const;
    void SendNotice(unsigned int code, QTableWidgetItem* item, bool closeEditor);
    void SendCommand(unsigned int id);
    void SendToParent(unsigned int message, unsigned int code, uintptr_t value, unsigned int id);
    void ReportButton(int row, int id, bool commandOnlyWithSink);
    void RemoveRowsDescending(const std::set<int>& rows);
    void SetRowBackground(int row, const QColor& colour, bool stripe = false);
    void ApplyHeaderCheckToRows();
    void ResetCombo(int row, int comboKind);
    void DelayChanged(int delayKind);
    void PlaceCellWidgets();
    void ListenToEdits(bool listen);
    static void PlaceOne(QWidget* w, const QRect& rc, const QRect& area);

    QStringList m_listHeaderText;
    int m_nCtrlID = -1;
    QColor m_clrEvenRow = QColor(252, 252, 252);
    QColor m_clrOddRow = QColor(246, 247, 250);
    QColor m_clrItemText = ColorFromCOLORREF(kTextBlack);
    QColor m_clrSuccessText = ColorFromCOLORREF(kTextSuccessGreen);
    QColor m_clrFailText = ColorFromCOLORREF(kTextSoftRed);
    int m_nRowHeight = 30;
    int m_nHeaderHeight = 40;
    int m_nEditRow = -1;
    int m_nEditCol = -1;
    bool m_bSortDescending = false;
    bool m_bSortByCall = false;
    QVector<int> m_vecEditColumn;
    QMap<int, int> m_mapColumnAlign;
    QString m_strEditOldText;
    CSFQTView* m_pHeaderCheckView = nullptr;
    CSFRadioBox* m_pHeaderCheck = nullptr;
    int m_nHeaderSortEnable = 0;
    bool m_bHeaderSortConnected = false;
    int m_nHScrollMax = 0;
    QAction* m_pCopyAction = nullptr;
    int m_nCopyColumn = -1;
    QString m_strUpProcessText;
    QMap<int, int> m_mapColumnSort;
    std::map<int, SortKey> m_columnSortKeys;
    int m_nCurComboRow = 0;
    int m_nSorting = 0;

    std::unordered_map<const QObject*, CellRecord> m_cells;
    std::map<std::u16string, std::unique_ptr<CheckLook>> m_checkLooks;
    // Every row is usually given the same skins: the last ones are kept to
    // compare with before a look is looked up by its names.
    ImageRadioBox m_lastCheckSkin;
    const CheckLook* m_pLastCheckLook = nullptr;
    struct ButtonArgs
    {
        int width = -1, height = -1, rowHeight = -1;
        bool has[3] = {};
        std::u16string texts[3];
        int ids[3] = {};
        ImageButtonStyle skins[3];
    } m_lastButtonArgs;
    std::shared_ptr<const ButtonLook> m_lastButtonLook;
    // The looks of the last painted buttons by their arguments: rows are given
    // the same few buttons one after another.
    struct PaintedArgs
    {
        std::shared_ptr<const ButtonLook> before;
        int x = 0, y = 0, width = 0, height = 0, id = 0;
        std::u16string tip, caption;
        bool hasCaption = false;
        ImageButtonStyle skin;
        std::shared_ptr<const ButtonLook> look;
    };
    std::vector<PaintedArgs> m_paintedArgs;
    std::map<QString, std::shared_ptr<const ButtonLook>> m_buttonLooks;
    std::map<std::pair<std::u16string, std::pair<int, int>>, QPixmap> m_pictures;
    // The 64-bit hash of a row key, for m_rowKeys.
    struct RowKeyHash
    {
        std::uint64_t operator()(const QString& key) const
        {
            return std::hash<std::u16string_view>{}(
                std::u16string_view(reinterpret_cast<const char16_t*>(key.utf16()), static_cast<size_t>(key.size())));
        }
    };
    TextKeyTable<QString, Cell*, RowKeyHash> m_rowKeys; // key -> the first column's item
    QPersistentModelIndex m_hotIndex;
    int m_nHotPart = -1;
    bool m_bHotPressed = false;
    bool m_bPaintedPress = false;
    bool m_bAppendedOutOfView = false;
    bool m_bOtherLayout = false;
    bool m_bEditorPassQueued = false;
    int m_nQuietItems = 0;
    // BeginAppend's rows not yet filled: the last ones of the table.
    int m_nUnfilledRows = 0;
    int m_nAppendDepth = 0;
    bool m_bEditNoticeConnected = false; // itemChanged reaches OnWidgetItemChanged
    struct HeldCells // the box around the cells placed since the last notice
    {
        int firstRow = -1;
        int lastRow = -1;
        int firstCol = 0;
        int lastCol = -1;
    } m_held;
    bool m_bHeldSendQueued = false;
    bool m_bSendingHeld = false;
    mutable bool m_bNoChangeListeners = false; // known to have none since the last connection
    int m_nLeastRowHeight = -1; // the vertical header's least section size, until its font or style changes
    // Deferred operate cells that want widgets and have none (a hint: rows
    // deleted with one are not counted off). Only while some may exist are
    // the rows in sight looked at for them.
    int m_nDeferredWaiting = 0;
    std::vector<int> m_deferredColumns; // columns given a deferred operate cell
    // The first 64 columns that were ever given painted buttons or a check box (all of
    // them once columns are inserted, removed or moved): a row's painted cells are looked
    // for there, and in every column beyond.
    uint64_t m_paintColumns = 0;
    void NotePaintColumn(int col)
    {
        if (col >= 0 && col < 64)
            m_paintColumns |= uint64_t(1) << col;
    }
    bool MayPaint(int col) const { return col >= 64 || ((m_paintColumns >> col) & 1) != 0; }
    std::vector<std::shared_ptr<const DeferredOperate>> m_deferredPlans; // the last few, shared by the rows
    std::vector<std::shared_ptr<const LazyProgress>> m_progressStates;   // the last few hidden ones, shared by the rows
    QString m_lastToolTip;
    QPersistentModelIndex m_editIndex;
};
