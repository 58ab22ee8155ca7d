#pragma once
// The default virtual fleet in the device list, as a search on the local
// network would have put it there.
#include "corvalink/CorvaControl.h"
#include "corvalink/corvalink.h"
#include "devicelist/SearchDevLogic.h"
#include "devicestore/DeviceListUILogic.h"
#include "devicestore/SearchAccount.h"
#include "support/DeviceListTestSupport.h"

#include <json/json.h>

#include <mutex>

inline std::vector<std::string> FleetAddresses()
{
    return {"192.168.1.101", "192.168.1.102", "192.168.1.108", "192.168.1.110", "192.168.1.120",
            "192.168.1.121", "192.168.2.105", "192.168.2.130", "192.168.2.131", "192.168.2.140",
            "192.168.2.141", "192.168.2.150", "192.168.2.160", "192.168.2.170"};
}

// Searches the given addresses; one record per answering device.
inline std::vector<IpSearchDeviceRecord> SearchAddresses(const std::vector<std::string>& ips)
{
    struct Found
    {
        std::mutex m;
        std::vector<IpSearchDeviceRecord> records;
        static void On(const IpSearchDeviceRecord* r, void* user)
        {
            auto* self = static_cast<Found*>(user);
            std::lock_guard<std::mutex> lock(self->m);
            self->records.push_back(*r);
        }
    } found;
    IpListSearchRecord list{};
    list.dwSize = sizeof(list);
    list.count = static_cast<int32_t>(ips.size());
    for (size_t i = 0; i < ips.size(); ++i)
        CopyFixedUtf8(list.addresses[i], ips[i]);
    NetSearchByIpList(&list, &Found::On, &found, nullptr, 1000);
    return found.records;
}

// Puts every answering fleet device into the list as found on the local network.
inline void FillListFromFleet(CDeviceListUILogic& list, int foundBy = 1)
{
    for (const auto& r : SearchAddresses(FleetAddresses())) {
        DeviceInfoPtr device = MakeDeviceInfo();
        std::memcpy(&device->searchRecord, &r, sizeof(r));
        CopyFixedUtf8(device->searchRecord.localAddress, "192.168.1.50");
        device->foundBy = foundBy;
        device->searchSequence = list.GetSearchSequence();
        list.Task_InsertDevice(device);
    }
}

inline DeviceInfoPtr ListedByIp(const CDeviceListUILogic& list, const std::string& ip)
{
    for (const auto& d : list.GetDeviceList())
        if (FixedText(d->searchRecord.ip) == ip)
            return d;
    return nullptr;
}

inline Json::Value VirtualState(const std::string& mac)
{
    std::vector<char> buf(1 << 20);
    CorvaGetDeviceState(mac.c_str(), buf.data(), static_cast<uint32_t>(buf.size()));
    Json::Value v;
    Json::Reader().parse(buf.data(), v);
    return v;
}

inline bool CanLogin(const std::string& ip, const std::string& user, const std::string& pwd)
{
    DevLoginParam in{};
    in.dwSize = sizeof(in);
    CopyFixedUtf8(in.ip, ip);
    in.port = 37777;
    CopyFixedUtf8(in.userName, user);
    CopyFixedUtf8(in.password, pwd);
    DevLoginOutput out{};
    out.dwSize = sizeof(out);
    int32_t h = NetLoginHighSecurity(&in, &out);
    if (h)
        NetLogout(h);
    return h != 0;
}

#ifdef QUILLON_DEFAULT_FLEET
// The default fleet searched into a new device list from a computer on two
// networks; the test makes what works on the list in its own SetUp.
class FleetListTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        NetCleanup();
        ASSERT_EQ(CorvaLoadFleet(QUILLON_DEFAULT_FLEET), 1);
        SetLocalAddressSource([] { return std::vector<std::string>{"192.168.1.50", "192.168.2.50"}; });
        list = CreateDeviceListUILogic(host);
        host->Follow(*list);
        ASSERT_TRUE(list->StartSearch(0, 0, ""));
        loops.RunAll();
        FillListFromFleet(*list);
        loops.RunAll();
    }
    void TearDown() override
    {
        SetLocalAddressSource(nullptr);
        NetCleanup();
    }

    TestLoops loops;
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    std::shared_ptr<CDeviceListUILogic> list;
};
#endif
