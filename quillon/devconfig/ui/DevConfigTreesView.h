#pragma once
// The two device trees on the left of the configuration page with their
// search edits: the device tree (double click loads a device) and, in apply-to
// mode, the multi-system tree whose checked devices a run applies to. They
// draw the logic's trees and follow the device list into them.
#include "base/PointerTable.h"
#include "devconfig/DevConfigTrees.h"
#include "devicerecord/DeviceInfo.h"
#include "devicestore/DeviceListNotice.h"
#include "devicestore/DeviceMap.h"
#include "widgets/SFTreeCtrl.h"
#include "widgets/SFWinTypes.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CDevConfigControls;
class CDevConfigWindowLogic;
class CDeviceListUILogic;

class CDevConfigTreesView
    : public ISFTreeCtrlEvent
    , public std::enable_shared_from_this<CDevConfigTreesView>
{
public:
    // ui: the page's controls, which hold the search edits and are made in its window.
    CDevConfigTreesView(CDevConfigControls& ui, CDevConfigWindowLogic& logic) : m_ui(ui), m_logic(logic) {}
    CDevConfigTreesView(const CDevConfigTreesView&) = delete;
    CDevConfigTreesView& operator=(const CDevConfigTreesView&) = delete;

    // Make the trees and their search controls, the page's first controls:
    // the device tree (under its title strips), then the multi-system tree
    // with the searches. The trees are built when both are.
    void AddDeviceTree();
    void AddMultiTree();
    bool IsBuilt() const { return m_multiTree != nullptr; }
    void Layout(int height);
    // The device tree with its search, or in apply-to mode the multi-system tree with its own.
    void Show(bool applyTo, bool fullScreen);
    // The logic's trees changed: they are drawn once at the end of the task that changed them.
    void Refresh();
    // Enter in a tree's search edit, or the multi-system tree's search button.
    void SearchTree(bool multi);

    CSFTreeCtrl* GetDevTree() const { return m_devTree; }
    CSFTreeCtrl* GetMultiTree() const { return m_multiTree; }
    // The item of a group (device -1) or of a device in it; null when there is none.
    void* TreeItem(bool multi, int group, int device) const;

    // ISFTreeCtrlEvent
    // A double click on either item of the device tree loads the selected device;
    // a click on a device item selects it.
    void OnItemDbClick(void* item, POINT& point) override;
    int OnItemClick(void* item, unsigned int flags) override;
    void OnItemCheckStateChanged(void* item, int checked) override;

    // Follows the device list through its notice: each initialised IPv4 device
    // joins both trees, appended; while the page is hidden the notices wait.
    void MirrorDeviceList(const std::shared_ptr<CDeviceListUILogic>& list, bool shown);
    void SetShown(bool shown);
    // The device list's rebuild and events: a new search or a merge again logs the device out.
    void RebuildTrees(const DeviceListNotice& notice);
    void OnDeviceListEvent(DeviceListEvent event);
    // The listed device at position joins the device tree.
    void UpdateDevicesInTrees(const DeviceInfoPtr& device, bool conflict, int position);
    void AddDevicesToTrees(const SearchDeviceRecord& record, bool conflict, int position);
    bool MatchSearchFilter(const std::string& ip, int ipVersion, const std::string& type);
    // While a box about the loading device is up, the device tree takes no
    // click: another device picked then would not be the one the page works on.
    void Hold(bool held);

private:
    bool m_held = false;
    // What a tree widget shows of the logic's groups: rebuilt when the groups
    // changed otherwise than by appended devices, else the new items appended.
    struct TreeShown
    {
        bool built = false;
        uint64_t revision = 0;
        std::vector<std::string> labels;
        std::vector<void*> groups;
        std::vector<std::vector<void*>> items;
    };
    void FillTree(CSFTreeCtrl* tree, const std::vector<TreeGroup>& groups, bool multi);
    void SyncTree(CSFTreeCtrl* tree, const std::vector<TreeGroup>& groups, bool multi);
    void AddTreeItem(CSFTreeCtrl* tree, void* group, int g, const TreeDeviceItem& device, bool multi);
    static void ShowResult(CSFTreeCtrl* tree, void* item, const TreeDeviceItem& device);
    void FlushTrees();
    // The device of a device item of the device tree becomes the selected one.
    void SelectDeviceItem(void* item);
    void ApplyDeviceNotice(const DeviceListNotice& notice);

    CDevConfigControls& m_ui;
    CDevConfigWindowLogic& m_logic;
    CSFTreeCtrl* m_devTree = nullptr;
    CSFTreeCtrl* m_multiTree = nullptr;
    PointerMap<void, std::pair<int, int>> m_devItems, m_multiItems; // group and place of each device item
    TreeShown m_devShown, m_multiShown;
    bool m_treesHeld = false;
    std::shared_ptr<CDeviceListMirror> m_mirror;
    // The list index of every device the list handed over (kept for one that is initialised later).
    DeviceMap<int> m_listIndex;
};
