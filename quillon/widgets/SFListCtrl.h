#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"
#include <QHeaderView>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <vector>
#include "widgets/SFButton.h"

class ISFListCtrlEvent {
public:
    virtual void Selection_OnMouseRelease(int row) {}
    virtual void SelectChanged(int id, int row, void* notice) {}
    virtual void OnButton(int row, int id) {}
    virtual void SetAlarmInfo(int* types, int* contacts, int* modes, int* entryDelays, int* exitDelays) {}
};

class CSFListCtrl {
public:
    explicit CSFListCtrl(ISFListCtrlEvent* sink) : m_pEventSink(sink) {}
    CSFListCtrl(const CSFListCtrl&) = default;
    CSFListCtrl& operator=(const CSFListCtrl&) = default;
    virtual ~CSFListCtrl() = default;

    virtual int Create(unsigned long style, const RECT& rect, void* parent, unsigned int id, bool checkColumn) { return 0; }
    virtual void SetCursor() {}
    virtual int SetSkin(ListCtrlStyle* skin) { return 0; }
    virtual void ShowWindow(int show) {}
    virtual void MoveWindow(RECT* rect) {}
    virtual void MoveWindow(int x, int y, int width, int height) {}
    virtual int GetCheck(int row) const { return 0; }
    virtual int GetColumn(int column, void* info) const { return 0; }
    virtual int GetItemCount() const { return 0; }
    virtual unsigned long GetItemData(int row, int column) const { return 0; }
    virtual int GetItemText(int row, int column, char16_t* buffer, int capacity, int fromEdit) const { return 0; }
    virtual int GetItemText(int row, int column, char16_t* buffer, int capacity) const { return 0; }
    virtual int GetToolTipText(int row, int column, char16_t* buffer, int capacity) const { return 0; }
    virtual void* GetFirstSelectedItemPosition() const { return nullptr; }
    virtual int GetNextSelectedItem(void*& position) const { return 0; }
    virtual unsigned long GetExtendedStyle() { return 0; }
    virtual int SetCheck(int row, int check) { return 0; }
    virtual int SetItemData(int row, unsigned long data, int column) { return 0; }
    virtual void SetItemText(int row, int column, unsigned int mask, const char16_t* text) {}
    virtual int SetItemText(int row, int column, const char16_t* text, int flag) { return 0; }
    virtual int SetItemText(int row, int column, const char16_t* text) { return 0; }
    virtual int SetItemTextColor(int row, int column, const char16_t* text, int marked) { return 0; }
    virtual int SubItemHitTest(void* info) { return 0; }
    virtual int InsertColumn(int column, const char16_t* heading, int format, int width, int subItem) { return 0; }
    virtual int InsertColumnNew(int column, const char16_t* heading, int width) { return 0; }
    virtual int InsertColumnCheck(int column, ImageRadioBox& skin) { return 0; }
    virtual int InsertItem(int row, const char16_t* text) { return 0; }
    virtual unsigned long SetExtendedStyle(unsigned long style) { return 0; }
    virtual void SetColumnSortEnable(int column, int enable) {}
    virtual int DeleteAllItems() { return 0; }
    virtual void DeleteSelectedItems(std::set<int>& rows) {}
    virtual void SetItemSelected(int* rows, int count, bool selected) {}
    virtual int SetColumnWidth(int column, int width) { return 0; }
    virtual void SetColumnTextAlign(int column, unsigned int flags) {}
    virtual void SetItemWidget(int row, int column, const char16_t* text1, const char16_t* text2, const char16_t* text3, ImageButtonStyle& skin1, ImageButtonStyle& skin2, ImageButtonStyle& skin3) {}
    virtual void SetSingleItem(int row, int column, const char16_t* text, ImageButtonStyle& skin, int id) {}
    virtual void SetItemProgress(int row, int column, unsigned int pos, ImageProgressCtrlStyle skin) {}
    virtual void SetItemCheckWidget(int row, int column, ImageRadioBox& skin) {}
    virtual void SetItemIcon(int row, int column, const char16_t* image) {}
    virtual void SetObjectName(const char16_t* name) {}
    virtual void SetHorizontalHeaderVisible(int visible) {}
    virtual void ScrollToBottom() {}
    virtual void SetToolTipText(int row, int column, const char16_t* text) {}
    virtual void SetShowGrid(int show) {}
    virtual void SetColumnHeaderText(int column, const char16_t* text) {}
    virtual void EnableWindow(int enable) {}
    virtual void SetSelectionStyle(unsigned int style) {}
    virtual void EditorMode(int mode) {}
    virtual int IsSelected(int row) { return 1; }
    virtual int IsCheck(int row) { return 0; }
    virtual void GetSelectRow(std::set<int>& rows) {}
    virtual void SetHeaderSortEnable(int enable) {}
    virtual void SetColumnHidden(int column, bool hidden) {}
    virtual void SetVerticalHeaderHide() {}
    virtual void SetSortIndicatorShown(int shown) {}
    virtual void SetItemEditable(int row, int column) {}
    virtual void SetItemEdit(int row, int column) {}
    virtual void SetItemEditCtrl(int row, int column, int kind) {}
    virtual void SetRowColor(int row) {}
    virtual void EmitHeadClickFun(int column) {}
    virtual void AddOperateBtn(int row, int column, const char16_t* text, int id, ImageButtonStyle& skin, int width, int height) {}
    virtual void AddThreeOperateBtn(int row, int column, const char16_t* text1, int id1, ImageButtonStyle& skin1, const char16_t* text2, int id2, ImageButtonStyle& skin2, const char16_t* text3, int id3, ImageButtonStyle& skin3, int width, int height) {}
    virtual void SetBtnEnable(int row, int id, bool enable) {}
    virtual void SetBtnEnable(int row, bool enable) {}
    virtual void SetRowEnable(int row, bool enable) {}
    virtual void SetCheckEnable(int row, bool enable) {}
    virtual void SetAllCheck(int check) {}
    virtual void SetItemShow(int row, int column, unsigned int id, bool show) {}
    virtual void SetProgress(int row, int column, unsigned int pos) {}
    virtual void SetItemPicture(int row, int column, const char16_t* image) {}
    virtual void DeleteCheckedRows(std::set<int>& rows) {}
    virtual void AddOneOperateBtn(int row, int column, int index, const char16_t* text, ImageButtonStyle& skin, int id, int width, int height) {}
    virtual void DeleteOneOperateBtn(int row, int column, unsigned int id) {}
    virtual void DeleteRow(int row) {}
    // The copy entry of the context menu: its icon (a resource picture), its text and the column it copies.
    virtual void SetCopyParas(const char16_t* icon, const char16_t* text, int column) {}
    virtual void ShowHorizontalScrollBar(int show) {}
    virtual void SetRowCount(int count) {}
    virtual int GetColCount() { return 0; }
    virtual void ResizeRowsToContents() {}
    virtual void SetTableColor() {}
    virtual void SetTableItemColor(int row) {}
    virtual QString GetHoriazontalHeaderText(int column) { return QString(); }
    virtual void DeleteColumn(int column) {}
    virtual void SetHorHeaderResizeMode(QHeaderView::ResizeMode mode) {}
    virtual int DeleteAppointRows(int first, int last) { return 0; }
    virtual void SetItemExpand(int row, int column, unsigned int id, ImageButtonStyle& skin, const char16_t* text) {}
    virtual void AddOperateBtnEx(int row, int column, const char16_t* text, int id, ImageButtonStyle& skin, int width, int height, ImageButtonStyle& skin2, const char16_t* text2, int id2) {}
    virtual void SetOpeBtnText(int row, int id, const char16_t* text) {}
    virtual void AddOneOperateBtnEx(int row, int column, int index, const char16_t* text, ImageButtonStyle& skin, int id, int width, int height, int id2, const char16_t* text2, ImageButtonStyle& skin2) {}
    virtual void SetItemComboBox(int row, int column, int kind, int current, ImageComboBoxStyle& skin, const char16_t* text, const char16_t* tip, std::u16string* items, bool enable) {}
    virtual void SetItemComboBoxEx(int row, int column, int kind, int current, ImageComboBoxStyle& skin, const char16_t* text, const char16_t* tip, std::vector<std::u16string>& items, bool enable) {}
    virtual void GetAlarmInfo() {}
    virtual void SetAlarmInfomation(int* types, int* contacts, int* modes, int* entryDelays, int* exitDelays) {}
    virtual void SetAlarmInfomationEx(int* types, int* contacts, int* modes) {}
    virtual int IsSorting() { return 0; }
    virtual void AddOperateCtrl(int row, int column, int index, int id, CSFButton* button) {}
    virtual void SetBtnCtrlSkin(int row, int column, int id, ImageButtonStyle& skin) {}
    virtual void ShowOperateCtrl(int row, int column, int id, int show) {}
    virtual void EnableOperateCtrl(int row, int column, int id, int enable) {}
    virtual void SetUpProcessText(const char16_t* text) {}
    virtual void SetItemWidgetEx(int row, int column, const char16_t* text1, const char16_t* text2, const char16_t* text3, const char16_t* text4, const char16_t* text5, const char16_t* text6, ImageButtonStyle& skin) {}
    virtual void SetItemEditEx(int row, int column, int kind, int maxLength) {}
    virtual int GetRowByText(int column, const char16_t* text) { return -1; }

    // Behind the exported operations.
    // The same for a text made already (a device's field, a row number): the
    // cell keeps that text itself, shared with whatever else shows it.
    virtual int SetItemText(int row, int column, const QString& text)
    {
        return SetItemText(row, column, reinterpret_cast<const char16_t*>(text.utf16()));
    }
    // The button of AddOneOperateBtn (afterText: put behind the cell's text when that is wider than x) or of
    // AddOperateBtn (at x), drawn by the list instead of made as a widget, so that a list of thousands of rows
    // holds no widget per row; shown, enabled, deleted and clicked as that one. append keeps the cell's other
    // drawn buttons (AddOneOperateBtnEx's second button).
    // AddOperateBtn drawn by the list (its button at 10, as AddPaintedOperateBtn); the cell gets the widgets
    // AddOperateBtn makes, the button shown and enabled as it was drawn, while its progress bar is shown and the
    // row is in sight (or the bar moves or is given a text while the list is not shown). The bar's state is kept
    // in the cell: a row whose bar is hidden again, or that a user scrolled away from, gives its widgets back.
    // A list of thousands of rows, idle or waiting in a batch, holds widgets for the rows in sight only.
    virtual void AddOperateBtnDeferred(int row, int column, const char16_t* text, int id, ImageButtonStyle& skin,
                                       int width, int height)
    {}
    // AddOneOperateBtn whose widgets exist while its row is in sight of a shown list (or while the list is not
    // shown); out of sight it is drawn by the list, as AddPaintedOperateBtn with afterText. The results of a run
    // over thousands of rows hold widgets for the rows in sight only.
    virtual void AddOneOperateBtnDeferred(int row, int column, int id, const char16_t* tip, ImageButtonStyle& skin,
                                          int width, int height, int x)
    {}
    // AddOneOperateBtnEx's two buttons (at x and x + width + 5; no move behind the text) held as
    // AddOneOperateBtnDeferred's: widgets while the row is in sight of a shown list or while the list is not
    // shown, drawn by the list otherwise (as AddPaintedOperateBtn, the second appended). A list whose every check
    // failed holds widgets for the rows in sight only.
    virtual void AddOneOperateBtnExDeferred(int row, int column, int id1, const char16_t* tip1, ImageButtonStyle& skin1,
                                            int width, int height, int x, int id2, const char16_t* tip2,
                                            ImageButtonStyle& skin2)
    {}
    virtual void AddPaintedOperateBtn(int row, int column, int id, const char16_t* tip, ImageButtonStyle& skin,
                                      int width, int height, int x, bool afterText, bool append)
    {}
    // AddPaintedOperateBtn with its top at y in the row, where a page places it (not centred).
    virtual void AddPaintedOperateBtnAt(int row, int column, int id, const char16_t* tip, ImageButtonStyle& skin,
                                        int width, int height, int x, int y, bool afterText, bool append)
    {}
    // AddOperateBtnEx drawn by the list (the captioned button, and in column 8 the result button), its widgets
    // made, and given back, as AddOperateBtnDeferred's: while its bar is shown and the row is in sight. Captions
    // (SetOpeBtnText), the result button's look (SetItemExpand), shown and enabled states and the bar's state
    // are kept in the cell meanwhile.
    virtual void AddOperateBtnExDeferred(int row, int column, const char16_t* text, int id, ImageButtonStyle& skin,
                                         int width, int height, ImageButtonStyle& skin2, const char16_t* tip2, int x2)
    {}
    // The grey hint an empty edit cell of the row shows (what it takes).
    virtual void SetItemEditBgTip(int row, int column, const char16_t* text) {}
    // Rows by a caller's key (a device's identity, say): the row that holds the
    // key now, through any sorts and deletions since; -1 when none does.
    virtual void SetRowKey(int row, const char16_t* key) {}
    virtual void SetRowKey(int row, const QString& key) { SetRowKey(row, reinterpret_cast<const char16_t*>(key.utf16())); }
    virtual int FindRowByKey(const char16_t* key) const { return -1; }
    // Puts the rows in a new order: order[i] is the row that goes to place i.
    virtual void ReorderRows(const std::vector<int>& order) {}
    // A header click on column sorts its rows by key(cell text, its length)
    // first and by the text among equal keys (an empty function: by the text
    // alone). A page that puts the rows in its own order after the click,
    // by the same key, then finds them in it already.
    using SortKey = std::function<std::string(const char16_t* text, int length)>;
    virtual void SetColumnSortKey(int column, SortKey key) {}
    // Numbers every row: the text of column col becomes first + the row.
    virtual void SetRowNumbers(int col, int first)
    {
        for (int row = 0; row < GetItemCount(); ++row) {
            const std::string digits = std::to_string(first + row);
            SetItemText(row, col, std::u16string(digits.begin(), digits.end()).c_str());
        }
    }
    // Rows appended by InsertItem between BeginAppend and EndAppend are made
    // together: the list grows by rows (as many as may come) in one step, each
    // InsertItem fills the next of them, and EndAppend takes off those left
    // unfilled. GetItemCount counts the filled rows only. Calls nest; the
    // outermost pair counts.
    virtual void BeginAppend(int rows) {}
    virtual void EndAppend() {}
    ISFListCtrlEvent* GetEventSink() const { return m_pEventSink; }

protected:
    ISFListCtrlEvent* m_pEventSink = nullptr;
};

// BeginAppend for the life of a scope (a page adding a notice's devices).
class CSFListAppend
{
public:
    CSFListAppend(CSFListCtrl* list, size_t rows) : m_list(list)
    {
        if (m_list)
            m_list->BeginAppend(static_cast<int>(std::min<size_t>(rows, 1u << 30)));
    }
    ~CSFListAppend()
    {
        if (m_list)
            m_list->EndAppend();
    }
    CSFListAppend(const CSFListAppend&) = delete;
    CSFListAppend& operator=(const CSFListAppend&) = delete;

private:
    CSFListCtrl* m_list;
};

CSFListCtrl* CreateSFListCtrl(ISFListCtrlEvent* sink);
void DestroySFListCtrl(CSFListCtrl* facade);
