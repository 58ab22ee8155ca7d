#include "devicestore/DeviceRecordIndex.h"
#include "devicestore/TableGrowth.h"
#include <algorithm>

void CDeviceRecordIndex::Clear()
{
    m_byIdentity.clear();
    m_byNumber.clear();
    m_families.clear();
    m_byIp.clear();
    m_byIpNumber.clear();
    m_order.clear();
    m_nextOrder = 0;
}

void CDeviceRecordIndex::Rebuild(const DeviceInfoList& list)
{
    Clear();
    for (const auto& device : list)
        Append(device);
}

std::string CDeviceRecordIndex::IdentityKey(const std::string& macKey, int32_t family)
{
    return macKey + '|' + std::to_string(family);
}

bool CDeviceRecordIndex::NumberIdentity(const std::string& macKey, int32_t family, uint64_t* number)
{
    // MacKey gives a usual MAC as a mark and its six bytes.
    if (macKey.size() != 7 || macKey[0] != '\x01' || family < 0 || family > 0xFFFF)
        return false;
    uint64_t mac = 0;
    for (size_t i = 1; i < 7; ++i)
        mac = mac << 8 | static_cast<unsigned char>(macKey[i]);
    *number = mac << 16 | static_cast<uint64_t>(family);
    return *number != 1; // 1 marks a free place of the table
}

const DeviceInfoPtr* CDeviceRecordIndex::FindIdentity(const std::string& macKey, int32_t family) const
{
    uint64_t number = 0;
    if (NumberIdentity(macKey, family, &number))
        return m_byNumber.Find(number);
    auto it = m_byIdentity.find(IdentityKey(macKey, family));
    return it == m_byIdentity.end() ? nullptr : &it->second;
}

void CDeviceRecordIndex::Append(const DeviceInfoPtr& device)
{
    if (!device)
        return;
    m_order[device.get()] = m_nextOrder++;
    // The first one of an identity stays.
    const std::string macKey = MacKey(device->searchRecord.mac, sizeof device->searchRecord.mac);
    uint64_t number = 0;
    if (NumberIdentity(macKey, device->searchRecord.ipVersion, &number)) {
        if (!m_byNumber.Contains(number))
            m_byNumber[number] = device;
    } else {
        TableGrowth::Ahead(m_byIdentity, m_growthSlot + 1);
        m_byIdentity.emplace(IdentityKey(macKey, device->searchRecord.ipVersion), device);
    }
    if (std::find(m_families.begin(), m_families.end(), device->searchRecord.ipVersion) == m_families.end())
        m_families.push_back(device->searchRecord.ipVersion);
    AddToIp(FixedText(device->searchRecord.ip), device);
}

void CDeviceRecordIndex::AddToIp(const std::string& ip, const DeviceInfoPtr& device)
{
    uint64_t number = 0;
    if (Ipv4TextNumber(ip, &number) && !m_byIpNumber.Contains(number)) {
        m_byIpNumber[number] = device;
        return;
    }
    TableGrowth::Ahead(m_byIp, m_growthSlot + 2);
    m_byIp.emplace(ip, device);
}

template <class F>
void CDeviceRecordIndex::ForEachWithIp(const std::string& ip, F f) const
{
    uint64_t number = 0;
    if (Ipv4TextNumber(ip, &number))
        if (const DeviceInfoPtr* device = m_byIpNumber.Find(number))
            f(*device);
    auto range = m_byIp.equal_range(ip);
    for (auto it = range.first; it != range.second; ++it)
        f(it->second);
}

uint64_t CDeviceRecordIndex::OrderOf(const DeviceInfoPtr& device) const
{
    const uint64_t* order = m_order.Find(device.get());
    return order ? *order : 0;
}

DeviceInfoPtr CDeviceRecordIndex::FindSame(const SearchDeviceRecord& record) const
{
    const DeviceInfoPtr* found = FindIdentity(MacKey(record.mac, sizeof record.mac), record.ipVersion);
    return found ? *found : nullptr;
}

bool CDeviceRecordIndex::HasMac(const char* mac) const
{
    const std::string macKey = MacKey(mac, sizeof(SearchDeviceRecord::mac));
    for (int32_t family : m_families)
        if (FindIdentity(macKey, family))
            return true;
    return false;
}

DeviceInfoPtr CDeviceRecordIndex::FirstWithIp(const std::string& ip) const
{
    DeviceInfoPtr first;
    uint64_t firstOrder = 0;
    ForEachWithIp(ip, [&](const DeviceInfoPtr& device) {
        const uint64_t order = OrderOf(device);
        if (!first || order < firstOrder) {
            first = device;
            firstOrder = order;
        }
    });
    return first;
}

DeviceInfoPtr CDeviceRecordIndex::FindByIpAndMac(const std::string& ip, const std::string& mac) const
{
    const std::string wanted = LowerAscii(mac);
    DeviceInfoPtr first;
    uint64_t firstOrder = 0;
    ForEachWithIp(ip, [&](const DeviceInfoPtr& device) {
        const uint64_t order = OrderOf(device);
        if ((!first || order < firstOrder) && LowerAscii(FixedText(device->searchRecord.mac)) == wanted) {
            first = device;
            firstOrder = order;
        }
    });
    return first;
}

void CDeviceRecordIndex::ForEachWithIpAndMac(const std::string& ip, const std::string& mac,
                                             const std::function<void(const DeviceInfoPtr&)>& f) const
{
    const std::string wanted = LowerAscii(mac);
    ForEachWithIp(ip, [&](const DeviceInfoPtr& device) {
        if (LowerAscii(FixedText(device->searchRecord.mac)) == wanted)
            f(device);
    });
}

void CDeviceRecordIndex::AddressChanged(const DeviceInfoPtr& device, const std::string& oldIp)
{
    const std::string newIp = FixedText(device->searchRecord.ip);
    if (newIp == oldIp || !m_order.Contains(device.get()))
        return;
    uint64_t number = 0;
    if (Ipv4TextNumber(oldIp, &number)) {
        const DeviceInfoPtr* held = m_byIpNumber.Find(number);
        if (held && *held == device)
            m_byIpNumber.Erase(number);
    }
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
