#pragma once
// The device tree of the system configuration page: found devices under one
// group item per device kind, each with a check box, a search box that
// narrows the list through the page, and each device's last result as an
// icon after its text. Device items are known to the run by a 32-bit id.
#include "base/PointerTable.h"
#include "widgets/SFEditCtrl.h"
#include "widgets/SFTreeCtrl.h"
#include "widgets/SFView.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CSysConfigEventImp;

class CSysTreeEventImp
    : public ISFViewEvent
    , public ISFTreeCtrlEvent
    , public ISFEditCtrlEvent
{
public:
    enum
    {
        ID_SEARCH = 1062,
        ID_SEARCH_BUTTON = 1063,
        ID_TREE = 1064
    };

    static std::shared_ptr<CSysTreeEventImp> Create(const std::weak_ptr<CSysConfigEventImp>& page, void* parent);
    explicit CSysTreeEventImp(const std::weak_ptr<CSysConfigEventImp>& page);
    ~CSysTreeEventImp() override;

    CSFView* GetView() const { return m_pView; }
    CSFTreeCtrl* GetTreeCtrl() const { return m_pTree; }
    CSFEditCtrl* GetSearchEdit() const { return m_pSearch; }

    // Adds a device under its group (made in the fixed group order); returns its id.
    int AddDeviceItem(const std::u16string& group, const QString& text, unsigned long data);
    int CountCheckedDevices() const;
    int DeleteAllItems();
    void ClearSearchText();
    void SetRecorderGroupsEnabled(bool enabled);
    void SetResultIcon(int itemId, int result);
    void ClearResultIcon(int itemId);
    void* ItemOf(int itemId) const;
    int IdOf(void* item) const;
    std::u16string ItemText(void* item) const;

    int OnCreate() override;
    void OnSize(unsigned int type, int width, int height) override;
    void OnItemDbClick(void* item, POINT& point) override;
    int OnItemClick(void* item, unsigned int flags) override;
    void OnItemCheckStateChanged(void* item, int checked) override;
    void EDIT_OnEnterPressed(unsigned int id, char16_t* text) override;
    void OnSearch();

    SF_BEGIN_MSG_MAP(CSysTreeEventImp)
    SF_ON_COMMAND(1063, OnSearch)
    SF_END_MSG_MAP()

private:
    void InitView(void* parent);
    void UpdateCount();

    CSFView* m_pView = nullptr;
    std::weak_ptr<CSysConfigEventImp> m_pPage;
    CSFEditCtrl* m_pSearch = nullptr;
    CSFTreeCtrl* m_pTree = nullptr;
    // Ids are handed out in turn and only dropped all together, so the items
    // since the last clearing sit by id from m_nFirstId.
    std::vector<void*> m_items;
    PointerMap<void, int> m_ids;
    int m_nNextId = 1;
    int m_nFirstId = 1;
};
