#include "devicelist/DeviceRecordIndex.h"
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
    m_byIdentity.emplace(IdentityKey(device->searchRecord), device); // the first one stays
    if (std::find(m_families.begin(), m_families.end(), device->searchRecord.ipVersion) == m_families.end())
        m_families.push_back(device->searchRecord.ipVersion);
    AddToIp(FixedText(device->searchRecord.ip), device);
}

void CDeviceRecordIndex::AddToIp(const std::string& ip, const DeviceInfoPtr& device)
{
    auto& bucket = m_byIp[ip];
    const uint64_t order = m_order[device.get()];
    auto at = std::upper_bound(bucket.begin(), bucket.end(), order,
                               [this](uint64_t o, const DeviceInfoPtr& d) { return o < m_order[d.get()]; });
    bucket.insert(at, device);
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
    auto it = m_byIp.find(ip);
    return it == m_byIp.end() || it->second.empty() ? nullptr : it->second.front();
}

DeviceInfoPtr CDeviceRecordIndex::FindByIpAndMac(const std::string& ip, const std::string& mac) const
{
    auto it = m_byIp.find(ip);
    if (it == m_byIp.end())
        return nullptr;
    const std::string wanted = LowerAscii(mac);
    for (const DeviceInfoPtr& device : it->second)
        if (LowerAscii(FixedText(device->searchRecord.mac)) == wanted)
            return device;
    return nullptr;
}

void CDeviceRecordIndex::AddressChanged(const DeviceInfoPtr& device, const std::string& oldIp)
{
    const std::string newIp = FixedText(device->searchRecord.ip);
    if (newIp == oldIp || !m_order.count(device.get()))
        return;
    auto it = m_byIp.find(oldIp);
    if (it != m_byIp.end()) {
        auto& bucket = it->second;
        bucket.erase(std::remove(bucket.begin(), bucket.end(), device), bucket.end());
        if (bucket.empty())
            m_byIp.erase(it);
    }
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
