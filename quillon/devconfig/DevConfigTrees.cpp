// The two device trees of the window, as the device list fills them.
#include "devconfig/DevConfigTrees.h"
#include "base/SFStreamConvert.h"
#include "devconfig/DevConfigWindowLogic.h"
#include "devconfig/DevConfigWindowParts.h"

#include "base/SFFixedText.h"
#include "configsession/LoginUILogic.h"
#include "helper/DevTypeHelper.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace devconfigwindow;

std::string DeviceGroupLabel(int code)
{
    switch (code) {
    case 1: return "IPC";
    case 2: return "SD";
    case 4: return "DVR";
    case 8: return "NVR";
    // Access controllers have a group of their own: leaving them out of the
    // trees would leave their tab unreachable.
    case 0x20: return "ACS";
    case 0x40: return "ZAL";
    case 0x81: return "ZDH";
    case 0x82: return "ZDO";
    case 0x83: return "ZDS";
    case 0x84: return "DB";
    case 0x85: return "ZDT";
    case 0x86: return "ZDA";
    case 0x87: return "ZDNC";
    case 0x88: return "Pomel";
    case 0x100: return "Android";
    default: return "Others";
    }
}

TreeDeviceItem& InsertTreeDevice(std::vector<TreeGroup>& groups, const std::string& label, TreeDeviceItem item)
{
    auto it = std::find_if(groups.begin(), groups.end(), [&](const TreeGroup& g) { return g.label == label; });
    if (it == groups.end()) {
        // A new group follows the nearest group before it in the category chain, else comes last.
        auto at = groups.end();
        bool placed = false;
        int steps = 0;
        for (std::u16string before = GetDeviceCategory(SF_SOFT_BASE::Utf8ToWide(label));
             !before.empty() && !placed && steps < 64; before = GetDeviceCategory(before), ++steps) {
            const std::string name = SF_SOFT_BASE::WideToUtf8(before);
            auto found = std::find_if(groups.begin(), groups.end(), [&](const TreeGroup& g) { return g.label == name; });
            placed = found != groups.end();
            if (placed)
                at = std::next(found);
        }
        TreeGroup group;
        group.label = label;
        it = groups.insert(at, group);
    }
    it->devices.push_back(std::move(item));
    return it->devices.back();
}

// ---------------------------------------------------------------------------
// Trees

void CDevConfigWindowLogic::TreesChanged(bool devTree, bool multiTree)
{
    // Only a tree that changed is rebuilt: the multi tree's refilter on a
    // device's load leaves the device tree's items, selection and scroll alone.
    m_devRevision += devTree ? 1 : 0;
    m_multiRevision += multiTree ? 1 : 0;
    if (multiTree)
        m_changedMultiItems.clear(); // the view rebuilds the tree
    if (auto v = View())
        v->RefreshTrees();
}

void CDevConfigWindowLogic::TreesAppended()
{
    if (m_refiltering)
        return;
    if (m_batchDepth > 0) {
        m_batchAppended = true;
        return;
    }
    if (auto v = View())
        v->RefreshTrees();
}

void CDevConfigWindowLogic::EndDeviceBatch()
{
    if (m_batchDepth <= 0 || --m_batchDepth > 0)
        return;
    if (m_batchChosenStale)
        SetChosenDeviceCount(CheckedCount());
    m_batchChosenStale = false;
    if (m_batchAppended) {
        m_batchAppended = false;
        TreesAppended();
    }
}

void CDevConfigWindowLogic::ClearMultiTreeItems()
{
    m_multiTree.clear();
    m_multiIndices.clear();
    m_chosenStale = true;
    ++m_multiRevision;
    m_changedMultiItems.clear();
}

void CDevConfigWindowLogic::ClearDeviceTrees()
{
    m_devTree.clear();
    m_shown.clear();
    m_shownSet.clear();
    m_byIndex.clear();
    m_byIndexPosition.clear();
    ClearMultiTreeItems();
    m_selected = -1;
    m_searchText.clear();
    TreesChanged(true, true);
}

void CDevConfigWindowLogic::ClearMultiTree()
{
    ClearMultiTreeItems();
    TreesChanged(false, true);
}

void CDevConfigWindowLogic::AddDeviceToDevTree(const DeviceInfoPtr& device, int index)
{
    if (!device)
        return;
    const SearchDeviceRecord& r = device->searchRecord;
    if (const size_t* known = m_byIndexPosition.Find(IndexKey(index))) {
        m_byIndex[*known].second = device;
    } else {
        m_byIndexPosition[IndexKey(index)] = m_byIndex.size();
        m_byIndex.emplace_back(index, device);
    }
    if (r.ipVersion != 4)
        return;
    // A device the list hands again replaces its item instead of doubling it.
    if (m_shownSet.Contains(device.get()))
        return;
    ShowInDevTree(device);
    TreesAppended();
}

void CDevConfigWindowLogic::ShowInDevTree(const DeviceInfoPtr& device)
{
    TreeDeviceItem item;
    item.address = FixedText(device->searchRecord.ip);
    item.data = static_cast<int>(m_shown.size());
    item.device = device;
    m_shown.push_back(device);
    m_shownSet.Insert(device.get());
    InsertTreeDevice(m_devTree, DeviceGroupLabel(GetDeviceGroupType(FixedText(device->searchRecord.deviceType))),
                     item);
}

void CDevConfigWindowLogic::AddDeviceToMultiTree(const SearchDeviceRecord& r, int index)
{
    AddToMultiTree(r, index, nullptr);
}

void CDevConfigWindowLogic::AddDeviceToMultiTree(const DeviceInfoPtr& device, int index)
{
    if (device)
        AddToMultiTree(device->searchRecord, index, device);
}

void CDevConfigWindowLogic::AddToMultiTree(const SearchDeviceRecord& r, int index, const DeviceInfoPtr& device)
{
    if (r.ipVersion != 4)
        return;
    const int group = GetDeviceGroupType(FixedText(r.deviceType));
    const std::string label = DeviceGroupLabel(group);
    bool insert = true;
    if (label == "Others")
        insert = m_typeFilter == 0 || m_typeFilter == 0x10;
    else if (insert)
        insert = m_typeFilter == 0 || m_typeFilter == group;
    if (insert && index >= 0 && m_multiIndices.Contains(IndexKey(index)))
        insert = false;
    if (insert) {
        TreeDeviceItem item;
        item.address = FixedText(r.ip);
        item.data = index;
        item.device = device;
        InsertTreeDevice(m_multiTree, label, item);
        if (index >= 0)
            m_multiIndices.Insert(IndexKey(index));
    }
    if (m_chosenStale) {
        if (m_batchDepth > 0)
            m_batchChosenStale = true;
        else
            SetChosenDeviceCount(CheckedCount());
    }
    TreesAppended();
}

bool CDevConfigWindowLogic::MatchSearchFilter(const std::string& deviceType, int ipVersion, const std::string& address)
{
    m_searchText = Upper(m_searchText);
    if (ipVersion != 4)
        return false;
    if (m_typeFilter != 0 && m_typeFilter != GetDeviceGroupTypeExact(deviceType))
        return false;
    const int g = GetDeviceGroupTypeExact(m_searchText);
    if (g != 0x10) {
        if (GetDeviceGroupType(deviceType) != g)
            return false;
        return IsSameDevTypeGroup(m_searchText, deviceType, g);
    }
    if (Upper(deviceType).find(m_searchText) != std::string::npos)
        return true;
    return address.find(m_searchText) != std::string::npos;
}

void CDevConfigWindowLogic::SetSearchText(const std::string& text)
{
    if (m_list.isSearching && m_list.isSearching()) {
        Message(u"Searching,please wait...", u"Attention");
        return;
    }
    m_searchText = text;
    RefilterMultiTree();
}

bool CDevConfigWindowLogic::SearchDevTree(const std::u16string& text)
{
    if (m_list.isSearching && m_list.isSearching())
        return false;
    if (WarnIfBusy(m_savePending != 0))
        return true;
    const std::string utf8 = SF_SOFT_BASE::WideToUtf8(text.substr(0, 63));
    if (m_list.stopSearch)
        m_list.stopSearch();
    FilterDevices(utf8);
    return true;
}

void CDevConfigWindowLogic::SearchMultiTree(const std::u16string& text)
{
    auto session = Session();
    if (WarnIfBusy(session && session->IsBatchConfiguring()))
        return;
    SetSearchText(SF_SOFT_BASE::WideToUtf8(text.substr(0, 63)));
}

void CDevConfigWindowLogic::FilterDevices(const std::string& text)
{
    const std::string upper = Upper(text);
    m_devTree.clear();
    m_shown.clear();
    m_shownSet.clear();
    m_selected = -1;
    const int g = GetDeviceGroupTypeExact(upper);
    for (const auto& entry : m_byIndex) {
        const DeviceInfoPtr& device = entry.second;
        if (!device || device->searchRecord.ipVersion != 4)
            continue;
        const std::string type = FixedText(device->searchRecord.deviceType);
        const std::string address = FixedText(device->searchRecord.ip);
        // A group name lists that group; any other text is looked for in the address, then the type.
        const bool match = g != 0x10 ? GetDeviceGroupType(type) == g && IsSameDevTypeGroup(upper, type, g)
                                     : address.find(upper) != std::string::npos ||
                                           type.find(upper) != std::string::npos;
        if (match)
            ShowInDevTree(device);
    }
    TreesChanged(true, false);
}

namespace {

bool SameItems(const std::vector<TreeGroup>& a, const std::vector<TreeGroup>& b)
{
    auto sameItem = [](const TreeDeviceItem& x, const TreeDeviceItem& y) {
        return x.address == y.address && x.data == y.data && x.device == y.device && x.checked == y.checked &&
               x.enabled == y.enabled && x.resultState == y.resultState;
    };
    auto sameGroup = [&](const TreeGroup& x, const TreeGroup& y) {
        return x.label == y.label && x.enabled == y.enabled &&
               std::equal(x.devices.begin(), x.devices.end(), y.devices.begin(), y.devices.end(), sameItem);
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameGroup);
}

} // namespace

void CDevConfigWindowLogic::RefilterMultiTree()
{
    // Built whole before the view hears of it; a refilter that ends with the
    // items the tree shows already leaves the tree as it is.
    std::vector<TreeGroup> before;
    before.swap(m_multiTree);
    const uint64_t revision = m_multiRevision;
    ClearMultiTreeItems();
    m_refiltering = true;
    auto devices = m_byIndex;
    std::stable_sort(devices.begin(), devices.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& d : devices) {
        const SearchDeviceRecord& r = d.second->searchRecord;
        if (MatchSearchFilter(FixedText(r.deviceType), r.ipVersion, FixedText(r.ip)))
            AddDeviceToMultiTree(d.second, d.first);
    }
    m_refiltering = false;
    if (SameItems(before, m_multiTree)) {
        m_multiRevision = revision;
        return;
    }
    TreesChanged(false, true);
}

int CDevConfigWindowLogic::CheckedCount() const
{
    int n = 0;
    for (const auto& g : m_multiTree)
        for (const auto& d : g.devices)
            n += d.checked ? 1 : 0;
    return n;
}

void CDevConfigWindowLogic::SetChecked(int group, int device, bool checked)
{
    if (group < 0 || group >= static_cast<int>(m_multiTree.size()))
        return;
    auto& devices = m_multiTree[group].devices;
    if (device < 0) {
        for (auto& d : devices)
            d.checked = checked && d.enabled;
    } else if (device < static_cast<int>(devices.size())) {
        devices[device].checked = checked && devices[device].enabled;
    }
    SetChosenDeviceCount(CheckedCount());
    RefreshFrame();
}

bool CDevConfigWindowLogic::IsLegacyRecorderType(const std::string& type)
{
    for (const char* t : {"ATM", "DVR", "Morbix", "Vantrel", "HS", "NVS"})
        if (type == t)
            return true;
    return false;
}
