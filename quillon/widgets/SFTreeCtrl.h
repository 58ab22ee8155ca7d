/*
 * Lets a page build, walk and change a tree whose items are opaque void* handles. InsertItem
 * returns a handle, which then names the item in later calls; two marker values stand for places
 * in the tree instead of items. The base bodies are inert answers for a derived class to override,
 * except the QString form of InsertItem, which forwards to the UTF-16 form. User actions come back
 * through the sink.
 */
#pragma once
// Facade of this widget kind, its sink and its factory. Pages use only these;
// the Qt implementation lives in the SFQT pair of the same kind.
#include "widgets/SFWinTypes.h"
#include "widgets/SFWidgetTypes.h"
#include "widgets/SFSkinStyle.h"
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>

// Marker items: the invisible root (top level) and the last insert position.
#define SFTREE_ROOT (reinterpret_cast<void*>(static_cast<uintptr_t>(0xFFFF0000u)))
// Both markers are numbers cast to pointers, to be compared and not dereferenced. The unsigned
// literal is widened with zeros: on a 64-bit system this one is 0x00000000FFFF0002, and a value
// sign-extended to 0xFFFFFFFFFFFF0002 would not compare equal to it.
#define SFTREE_LAST (reinterpret_cast<void*>(static_cast<uintptr_t>(0xFFFF0002u)))

class ISFTreeCtrlEvent {
public:
    virtual void OnItemDbClick(void* item, POINT& point) {}
    // The one event here that returns an answer. A sink that does not override it answers 1, so an
    // override that falls back to 0 changes the result.
    virtual int OnItemClick(void* item, unsigned int flags) { return 1; }
    virtual void OnItemCheckStateChanged(void* item, int checked) {}
    virtual void OnItemCheckBoxClick(void* item, unsigned int userCheckable) {}
    virtual void OnDlgKeyDown(unsigned int modifiers, unsigned int key) {}
    virtual void OnRightItemCheckBoxClick(void* item, void* menu) {}
};

class CSFTreeCtrl {
public:
    explicit CSFTreeCtrl(ISFTreeCtrlEvent* sink) : m_pEventSink(sink) {}
    CSFTreeCtrl(const CSFTreeCtrl&) = default;
    CSFTreeCtrl& operator=(const CSFTreeCtrl&) = default;
    virtual ~CSFTreeCtrl() = default;

    virtual int Create(unsigned long style, const RECT& rect, void* parent, unsigned int id, int unused, int checkBoxes) { return 0; }
    virtual void SetCursor() {}
    virtual int SetSkin(UITreeCtrlStyle* skin) { return 0; }
    virtual void ShowWindow(int show) {}
    virtual void MoveWindow(RECT* rect) {}
    virtual void MoveWindow(int x, int y, int width, int height) {}
    virtual void* GetChildItem(int index, void* item) { return nullptr; }
    virtual void* GetChildItem(void* item) const { return nullptr; }
    virtual unsigned int GetCount() const { return 0; }
    virtual unsigned int GetChildrenCount(void* item) const { return 0; }
    virtual void* GetImageList(unsigned int kind) const { return nullptr; }
    // unsigned long has 32 bits on 64-bit Windows and 64 on 64-bit Linux, so a pointer kept as
    // item data can lose its upper half. A result of 0 cannot be told from stored data that is 0.
    virtual unsigned long GetItemData(void* item) const { return 0; }
    // This body returns 0 and leaves the buffer as it was, so terminate the buffer beforehand or
    // test the result before reading it.
    virtual int GetTreeItemText(void* item, char16_t* buffer, int size) { return 0; }
    virtual void* GetNextItem(void* item, unsigned int code) const { return nullptr; }
    virtual void* GetNextSiblingItem(void* item) const { return nullptr; }
    virtual void* GetParentItem(void* item) const { return nullptr; }
    virtual void* GetPrevSiblingItem(void* item) const { return nullptr; }
    virtual void* GetRootItem() const { return nullptr; }
    virtual void ExpandTreeItem(void* item, unsigned int code) {}
    virtual void* FindChildItem(const char16_t* text, void* parent) const { return nullptr; }
    virtual void* SetImageList(void* list, int kind) { return nullptr; }
    virtual int SetItemData(void* item, unsigned long data) { return 0; }
    virtual int DeleteAllItems() { return 0; }
    virtual void SetItemImage(void* item, int image, int selectedImage) {}
    virtual int GetItemImage(void* item, int& image, int& selectedImage) const { return 0; }
    virtual int DeleteItem(void* item, void* keep) { return 0; }
    virtual void* InsertItem(const char16_t* text, void* parent, void* after) { return nullptr; }
    virtual unsigned int GetItemState(void* item, unsigned int mask) const { return 0; }
    virtual int SetCheck(void* item, int check) { return 0; }
    virtual int GetCheck(void* item) const { return 0; }
    virtual void SetItemHilight(void* item, int on) {}
    virtual int IsItemHilight(void* item) { return 0; }
    virtual int IsAnyChildItemHilight(void* item) { return 0; }
    virtual void SetAllItemCheck(int check) {}
    virtual int IsAllItemCheck() { return 0; }
    virtual int ItemHasChildren(void* item) const { return 0; }
    virtual int SetItemIcon(void* item, const char16_t* file) { return 0; }
    virtual int SetItemIcon(unsigned long data, int on) { return 0; }
    virtual void GetClientRect(RECT* rect) {}
    virtual void SetEnable(int enable) {}
    virtual void SetUserCheckable(int on) {}
    virtual void SetItemUserCheckable(void* item, int on) {}
    virtual void SetToolTipText(void* item, const char16_t* text) {}
    virtual int GetToolTipText(void* item, char16_t* buffer, int size) { return 0; }
    virtual void SetObjectName(const char16_t* name) {}
    virtual void SetItemIconBack(void* item, const char16_t* name) {}
    virtual void ExpangAll() {}
    virtual bool IsExpang(void* item) { return false; }
    virtual void SetExpang(void* item, bool expand) {}
    virtual void SetExpangAndChild(void* item, bool expand) {}
    virtual int SetItemEnable(void* item, int value) { return 0; }
    virtual int SetItemDataEx(void* item, QString data) { return 0; }
    virtual QString GetItemDataEx(void* item) const { return QString(); }
    virtual int DeleteCheckedItems() { return 1; }
    virtual void SetCheckedAuto(int on) {}
    virtual QStringList GetCheckLevel() { return QStringList(); }
    virtual QString GetTreeItemTextEx(void* item) { return QString(); }
    virtual void SortChild(void* item) {}
    virtual void SetMenuEnable(int on) {}
    virtual void SetMenu(void** menu) {}
    virtual void SetMenuExTag(void* item, QString tag) {}
    virtual void SetMenuEx(const std::map<QString, void*>& menus) {}
    virtual void ChangeHeadModel(int mode) {}

    // Behind the exported operations.
    // The same for a text made already (a device's address): the item keeps that text itself.
    virtual void* InsertItem(const QString& text, void* parent, void* after)
    {
        // The cast is needed because utf16() yields 16-bit integers, not char16_t. The pointer
        // refers to the QString's own storage and holds only while that string lives unchanged, so
        // an override that keeps the text must copy it. The call is virtual, so a class that
        // overrides just the UTF-16 form serves both.
        return InsertItem(reinterpret_cast<const char16_t*>(text.utf16()), parent, after);
    }
    // Between these the selections that SetCheck makes are applied together at
    // the end: filling thousands of items selects them in one step. They nest.
    virtual void BeginBatch() {}
    // Call it once for each BeginBatch, on early returns too. After two begins, the first EndBatch
    // closes only the inner batch and the selections wait for the second.
    virtual void EndBatch() {}
    ISFTreeCtrlEvent* GetEventSink() const { return m_pEventSink; }

protected:
    // Set once by the constructor, without a null check, and not deleted here. Copies of the
    // facade share the same sink.
    ISFTreeCtrlEvent* m_pEventSink = nullptr;
};

CSFTreeCtrl* CreateSFTreeCtrl(ISFTreeCtrlEvent* sink);
void DestroySFTreeCtrl(CSFTreeCtrl* facade);
