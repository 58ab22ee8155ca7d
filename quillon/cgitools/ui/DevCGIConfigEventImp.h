#pragma once
// The device tree of the CGI configuration page: a search box and a tree of
// device groups ("IPC", "SD", ...) whose items are devices with check boxes.
// A device item is named by its MAC and address, never by a list position.
#include "widgets/SFWidgetFacade.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CCGIConfigEventImp;

class CDevCGIConfigEventImp : public ISFViewEvent,
                              public ISFTreeCtrlEvent,
                              public ISFEditCtrlEvent,
                              public std::enable_shared_from_this<CDevCGIConfigEventImp>
{
public:
    explicit CDevCGIConfigEventImp(std::weak_ptr<CCGIConfigEventImp> page);
    ~CDevCGIConfigEventImp() override;
    static std::shared_ptr<CDevCGIConfigEventImp> CreateInstance(std::weak_ptr<CCGIConfigEventImp> page, void* parent);
    int Init(void* parent);

    int OnCreate() override;
    void OnDestroy() override {}
    void OnSize(unsigned int type, int cx, int cy) override;
    void OnItemDbClick(void* item, POINT& point) override;
    int OnItemClick(void*, unsigned int) override { return 0; }
    void EDIT_OnEnterPressed(unsigned int id, char16_t* text) override;
    void OnSearch();

    SF_BEGIN_MSG_MAP(CDevCGIConfigEventImp)
        SF_ON_COMMAND(1063, OnSearch)
    SF_END_MSG_MAP()

    CSFView* GetView() const { return m_pView; }
    CSFTreeCtrl* GetTreeCtrl() const { return m_pTree; }
    CSFEditCtrl* GetSearchEdit() const { return m_pSearch; }
    CSFButton* GetSearchButton() const { return m_pSearchButton; }
    CSFPictureCtrl* GetTitleStrip() const { return m_pTitle; }

    void InsertDevice(const std::u16string& group, const std::string& ip, const std::string& mac);
    // The checked devices, as (address, MAC), in tree order.
    std::vector<std::pair<std::string, std::string>> CheckedDevices() const;
    void* FindDeviceItem(const std::string& ip, const std::string& mac) const;
    // Takes the device's item out of the tree, and its group when that is left empty.
    void RemoveDevice(const std::string& ip, const std::string& mac);
    void SetResultMark(const std::string& ip, const std::string& mac, int code);
    void ClearResultMark(const std::string& ip, const std::string& mac);
    void ClearSearchText();
    void ClearTree();

    // Over the "DVR" and "NVR" groups only: their devices, then the group items.
    void SetDvrNvrChecked(bool checked);
    // The tree's own sense: true disables the devices and groups, false enables them.
    void SetDvrNvrEnable(bool disable);
    bool HasCheckedDvrNvr() const;
    // Checked devices of every group; group items are not counted.
    int GetCheckedCount() const;

private:
    // Calls visit with each of the "DVR" and "NVR" group items the tree holds.
    template <typename Visit>
    void ForEachRecorderGroup(Visit visit) const;

    std::weak_ptr<CCGIConfigEventImp> m_page;
    CSFView* m_pView = nullptr;
    CSFPictureCtrl* m_pTitle = nullptr;
    CSFEditCtrl* m_pSearch = nullptr;
    CSFButton* m_pSearchButton = nullptr;
    CSFTreeCtrl* m_pTree = nullptr;
};
