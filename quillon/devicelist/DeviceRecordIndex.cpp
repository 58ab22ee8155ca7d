#include "devicelist/DeviceRecordIndex.h"
#include "devicelist/TableGrowth.h"
#include <algorithm>

void CDeviceRecordIndex::Clear()
{
    m_byIdentity.clear();
    m_families.clear();
    m_byIp.clear();
    m_order.clear();
    m_nextOrder = 0;
}

void CDeviceRecordIndex::Rebuild(const DeviceInfoList& list)
{
    Clear();
    for (const auto& device : list)
        Append(device);
}

std::string CDeviceRecordIndex::IdentityKey(const SearchDeviceRecord& record)
{
    return MacKey(record.mac, sizeof record.mac) + '|' + std::to_string(record.ipVersion);
}

void CDeviceRecordIndex::Append(const DeviceInfoPtr& device)
{
    if (!device)
        return;
    m_order[device.get()] = m_nextOrder++;
    TableGrowth::Ahead(m_byIdentity, m_growthSlot + 1);
    m_byIdentity.emplace(IdentityKey(device->searchRecord), device); // the first one stays
    if (std::find(m_families.begin(), m_families.end(), device->searchRecord.ipVersion) == m_families.end())
        m_families.push_back(device->searchRecord.ipVersion);
    AddToIp(FixedText(device->searchRecord.ip), device);
}

void CDeviceRecordIndex::AddToIp(const std::string& ip, const DeviceInfoPtr& device)
{
    TableGrowth::Ahead(m_byIp, m_growthSlot + 2);
    m_byIp.emplace(ip, device);
}

uint64_t CDeviceRecordIndex::OrderOf(const DeviceInfoPtr& device) const
{
    const uint64_t* order = m_order.Find(device.get());
    return order ? *order : 0;
}

DeviceInfoPtr CDeviceRecordIndex::FindSame(const SearchDeviceRecord& record) const
{
    auto it = m_byIdentity.find(IdentityKey(record));
    return it == m_byIdentity.end() ? nullptr : it->second;
}

bool CDeviceRecordIndex::HasMac(const char* mac) const
{
    const std::string key = MacKey(mac, sizeof(SearchDeviceRecord::mac)) + '|';
    for (int32_t family : m_families)
        if (m_byIdentity.count(key + std::to_string(family)))
            return true;
    return false;
}

DeviceInfoPtr CDeviceRecordIndex::FirstWithIp(const std::string& ip) const
{
    DeviceInfoPtr first;
    uint64_t firstOrder = 0;
    auto range = m_byIp.equal_range(ip);
    for (auto it = range.first; it != range.second; ++it) {
        const uint64_t order = OrderOf(it->second);
        if (!first || order < firstOrder) {
            first = it->second;
            firstOrder = order;
        }
    }
    return first;
}

DeviceInfoPtr CDeviceRecordIndex::FindByIpAndMac(const std::string& ip, const std::string& mac) const
{
    const std::string wanted = LowerAscii(mac);
    DeviceInfoPtr first;
    uint64_t firstOrder = 0;
    auto range = m_byIp.equal_range(ip);
    for (auto it = range.first; it != range.second; ++it) {
        const uint64_t order = OrderOf(it->second);
        if ((!first || order < firstOrder) && LowerAscii(FixedText(it->second->searchRecord.mac)) == wanted) {
            first = it->second;
            firstOrder = order;
        }
    }
    return first;
}

void CDeviceRecordIndex::AddressChanged(const DeviceInfoPtr& device, const std::string& oldIp)
{
    const std::string newIp = FixedText(device->searchRecord.ip);
    if (newIp == oldIp || !m_order.Contains(device.get()))
        return;
    auto range = m_byIp.equal_range(oldIp);
    for (auto it = range.first; it != range.second;)
        it = it->second == device ? m_byIp.erase(it) : std::next(it);
    AddToIp(newIp, device);
}

bool CDeviceRecordIndex::FindAddressConflict(const SearchDeviceRecord& record, std::string& otherMac) const
{
    DeviceInfoPtr other = FirstWithIp(FixedText(record.ip));
    if (!other)
        return false;
    other->addressConflict = true;
    otherMac = FixedText(other->searchRecord.mac);
    return true;
}
