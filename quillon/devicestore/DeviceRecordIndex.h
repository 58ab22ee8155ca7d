#pragma once
// Lookup tables beside a list of device records, so that merging an answer,
// finding an address conflict or a duplicate does not walk the whole list.
// The owner keeps the tables in step with the list it indexes.
#include "devicerecord/DeviceInfo.h"
#include "devicestore/DeviceMap.h"
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class CDeviceRecordIndex
{
public:
    // Indexes kept side by side take different slots, so that their tables
    // grow in different turns (TableGrowth.h).
    explicit CDeviceRecordIndex(unsigned growthSlot = 0) : m_growthSlot(growthSlot * 3) {}
    void Clear();
    // Drops everything and indexes the list in its order.
    void Rebuild(const DeviceInfoList& list);
    // Indexes a record appended at the end of the list.
    void Append(const DeviceInfoPtr& device);
    // The listed record with the same MAC (letter case ignored) and address family.
    DeviceInfoPtr FindSame(const SearchDeviceRecord& record) const;
    // Any record listed under this MAC, whatever its address family.
    bool HasMac(const char* mac) const;
    // The first listed record (list order) whose ip text equals ip exactly.
    DeviceInfoPtr FirstWithIp(const std::string& ip) const;
    // The first listed record (list order) with this ip text and MAC (letter case ignored).
    DeviceInfoPtr FindByIpAndMac(const std::string& ip, const std::string& mac) const;
    // Every listed record with this ip text and MAC (letter case ignored), in no order.
    void ForEachWithIpAndMac(const std::string& ip, const std::string& mac,
                             const std::function<void(const DeviceInfoPtr&)>& f) const;
    // A listed record's ip text changed from oldIp to its current text.
    void AddressChanged(const DeviceInfoPtr& device, const std::string& oldIp);
    // FindAddressConflict over the indexed list: marks the first record with
    // the same ip text and gives back its MAC.
    bool FindAddressConflict(const SearchDeviceRecord& record, std::string& otherMac) const;

private:
    static std::string IdentityKey(const std::string& macKey, int32_t family);
    // The identity as one number: a usual MAC and a family that fits; false otherwise.
    static bool NumberIdentity(const std::string& macKey, int32_t family, uint64_t* number);
    const DeviceInfoPtr* FindIdentity(const std::string& macKey, int32_t family) const;
    uint64_t OrderOf(const DeviceInfoPtr& device) const;
    void AddToIp(const std::string& ip, const DeviceInfoPtr& device);
    // Every record indexed under this ip text, in no order.
    template <class F>
    void ForEachWithIp(const std::string& ip, F f) const;

    // Every appended record has its identity here (the first one per identity
    // is kept), so a MAC is listed when it is under one of the families seen.
    // Usual MACs by number (no key text, no node); the others by their text.
    NumberMap<DeviceInfoPtr> m_byNumber;
    std::unordered_map<std::string, DeviceInfoPtr> m_byIdentity;
    std::vector<int32_t> m_families;
    // By ip text; list order is the order below (an address is seldom shared,
    // so a record costs one entry and no list of its own).
    std::unordered_multimap<std::string, DeviceInfoPtr> m_byIp;
    // The first record under each usual IPv4 text by number (no key text, no
    // node); the others, and other texts, in m_byIp.
    NumberMap<DeviceInfoPtr> m_byIpNumber;
    DeviceMap<uint64_t> m_order;
    uint64_t m_nextOrder = 0;
    unsigned m_growthSlot;
};
