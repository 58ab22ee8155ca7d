/*
 * Adapts a Qt tree widget to a facade that addresses items through untyped handles. Helpers turn a
 * handle into a tree item, with two marker values kept apart from real items, and the set of live
 * items tells whether a pointer belongs to this tree. Counters cover quiet changes and batches,
 * and selections made during a batch wait in a list until it ends. Several fields hold plain item
 * pointers, so deleting an item has to clear it from them as well.
 */
#pragma once

#include <QColor>
#include <QIcon>
#include <QMap>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QTreeWidget>
#include <map>
#include <vector>

#include "base/PointerTable.h"
#include "widgets/SFQTStyleHelper.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFTreeCtrl.h"

class CSFMenu;

// One-column tree with check boxes that propagate up and down. Changes made
// through the facade's insert, delete, check, highlight and enable operations
// stay quiet; the user's actions reach the sink.
class CSFQTTreeCtrl : public QTreeWidget, public CSFTreeCtrl
{
    Q_OBJECT
public:
    // The control id it was created with.
    int ControlId() const { return m_nCtrlID; }
    explicit CSFQTTreeCtrl(ISFTreeCtrlEvent* sink);
    ~CSFQTTreeCtrl() override;

    int Create(unsigned long style, const RECT& rect, void* parent, unsigned int id, int, int checkBoxes) override;
    void SetCursor() override;
    int SetSkin(UITreeCtrlStyle* style) override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    void* GetChildItem(int index, void* item) override;
    void* GetChildItem(void* item) const override;
    unsigned int GetCount() const override;
    unsigned int GetChildrenCount(void* item) const override;
    void* GetImageList(unsigned int) const override;
    unsigned long GetItemData(void* item) const override;
    int GetTreeItemText(void* item, char16_t* buffer, int size) override;
    void* GetNextItem(void* item, unsigned int) const override;
    void* GetNextSiblingItem(void* item) const override;
    void* GetParentItem(void* item) const override;
    void* GetPrevSiblingItem(void* item) const override;
    void* GetRootItem() const override;
    void ExpandTreeItem(void* item, unsigned int code) override;
    void* FindChildItem(const char16_t* text, void* parent) const override;
    void* SetImageList(void*, int) override;
    int SetItemData(void* item, unsigned long data) override;
    int DeleteAllItems() override;
    void SetItemImage(void* item, int, int) override;
    int GetItemImage(void* item, int&, int&) const override;
    int DeleteItem(void* item, void* keep) override;
    void* InsertItem(const char16_t* text, void* parent, void* after) override;
    void* InsertItem(const QString& text, void* parent, void* after) override;
    unsigned int GetItemState(void* item, unsigned int mask) const override;
    int SetCheck(void* item, int check) override;
    void BeginBatch() override;
    void EndBatch() override;
    int GetCheck(void* item) const override;
    void SetItemHilight(void* item, int on) override;
    int IsItemHilight(void* item) override;
    int IsAnyChildItemHilight(void* item) override;
    void SetAllItemCheck(int check) override;
    int IsAllItemCheck() override;
    int ItemHasChildren(void* item) const override;
    int SetItemIcon(void* item, const char16_t* file) override;
    int SetItemIcon(unsigned long data, int on) override;
    void GetClientRect(RECT* rect) override;
    void SetEnable(int enable) override;
    void SetUserCheckable(int on) override;
    void SetItemUserCheckable(void* item, int on) override;
    void SetToolTipText(void* item, const char16_t* text) override;
    int GetToolTipText(void* item, char16_t* buffer, int size) override;
    void SetObjectName(const char16_t* name) override;
    void SetItemIconBack(void* item, const char16_t* name) override;
    void ExpangAll() override;
    bool IsExpang(void* item) override;
    void SetExpang(void* item, bool expand) override;
    void SetExpangAndChild(void* item, bool expand) override;
    int SetItemEnable(void* item, int value) override;
    int SetItemDataEx(void* item, QString data) override;
    QString GetItemDataEx(void* item) const override;
    int DeleteCheckedItems() override;
    void SetCheckedAuto(int on) override;
    QStringList GetCheckLevel() override;
    QString GetTreeItemTextEx(void* item) override;
    void SortChild(void* item) override;
    void SetMenuEnable(int on) override;
    void SetMenu(void** menu) override;
    void SetMenuExTag(void* item, QString tag) override;
    void SetMenuEx(const std::map<QString, void*>& menus) override;
    void ChangeHeadModel(int mode) override;
    // Qt asks for this width when it fits a column to its contents. The base class declares it
    // protected; here it is public.
    int sizeHintForColumn(int column) const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    // Takes the arguments of Qt's itemChanged signal, which fires for changes made by code as well
    // as by the user, colours and icons included. Without the quiet count, the tree's own edits
    // would look like user actions.
    void OnItemChanged(QTreeWidgetItem* item, int column);
    void OnItemClick(QTreeWidgetItem* item, int column);
    // Either pointer can be null: there is no previous item on the first selection and no current
    // one once the tree is emptied.
    void OnCurItemChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void OnShowRightMenu(QPoint ptItem);

private:
    class QuietScope;
    friend class QuietScope;

    // Handle helpers: the two markers never reach the toolkit as items.
    static bool IsMarker(const void* item);
    QTreeWidgetItem* Real(const void* item) const;
    QTreeWidgetItem* RootOrItem(const void* item) const;
    bool Contains(const QTreeWidgetItem* item) const;

    // Setting a check state on an item in the tree emits itemChanged again, so propagation must
    // run quietly or it would re-enter OnItemChanged for the items it touches.
    void SetChildItemCheck(QTreeWidgetItem* item, bool checked);
    void SetParentItemCheck(QTreeWidgetItem* item, bool checked);
    // Deleting a QTreeWidgetItem deletes its children too, so the descendants have to be forgotten
    // along with the item, while their pointers can still be walked.
    void ForgetSubtree(QTreeWidgetItem* item);
    void DeleteSubtree(QTreeWidgetItem* item, QTreeWidgetItem* keep);
    int CopyText(const QString& text, char16_t* buffer, int size) const;
    int SiblingIndex(QTreeWidgetItem* item, QTreeWidgetItem* parent) const;
    QTreeWidgetItem* SiblingAt(QTreeWidgetItem* parent, int index) const;
    // The result tells whether there was a number at all, so a stored 0 stays distinct from no
    // number.
    static bool ReadDataNumber(const QTreeWidgetItem* item, unsigned long& value);
    bool IsHilighted(const QTreeWidgetItem* item) const;
    void SetUserCheckableDeep(QTreeWidgetItem* item, bool on);
    void FlushBatchSelect();

    bool m_bCheckBoxes = true;
    bool m_bSkipNextChange = false;
    int m_nCtrlID = -1;
    QTreeWidgetItem* m_pArmedItem = nullptr;
    // COLORREF keeps red in its low byte while Qt's packed RGB keeps blue there, hence the
    // conversion: 0x0000FF is red as a COLORREF but blue to Qt.
    QColor m_clrNormal = ColorFromCOLORREF(kTextWhite);
    QColor m_clrHilight = ColorFromCOLORREF(kTextGreen);
    QPixmap m_pixOn;
    QPixmap m_pixOff;
    // Membership compares addresses, so a handle can be tested without dereferencing it. An entry
    // left behind after a delete would make a dead pointer pass as an item.
    PointerSet<QTreeWidgetItem> m_setItems; // every item made by this tree and not yet deleted
    bool m_bAutoCheck = true;
    bool m_bMenuEnable = false;
    CSFMenu* m_pMenu = nullptr;
    QMap<QString, CSFMenu*> m_mapTagMenu;
    int m_nQuiet = 0;
    int m_nBatch = 0;
    // These pointers own nothing; an item deleted before the batch ends must leave this list, or
    // the flush would touch freed memory.
    std::vector<QTreeWidgetItem*> m_batchSelect; // selections held until the batch ends
    // Where the last sibling step ended: a walk over siblings finds each item
    // there instead of searching its parent's children again.
    mutable const QTreeWidgetItem* m_siblingParent = nullptr;
    // Mutable because const lookups such as GetNextSiblingItem move it. Inserting, deleting or
    // sorting shifts positions, so the index is a hint to check against the child found there.
    // Without it, walking 1000 siblings would take about 500,000 comparisons.
    mutable int m_siblingIndex = -1;
};
