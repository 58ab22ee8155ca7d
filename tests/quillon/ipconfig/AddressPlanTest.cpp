// Address planning and the dialog's checks before anything is sent.
#include "ipconfig/AddressPlan.h"
#include "ipconfig/ModifyIPUILogic.h"

#include <gtest/gtest.h>

namespace {

std::string Narrow(const std::u16string& t) { return std::string(t.begin(), t.end()); }

TEST(AddressPlanTest, SuccessiveHostsCarryAt256AndSkipReservedAddresses)
{
    using V = std::vector<std::string>;
    EXPECT_EQ(PlanAddresses("192.168.1.253", "255.255.255.0", "192.168.1.1", 5),
              (V{"192.168.1.253", "192.168.1.254"})); // .255 is the broadcast
    EXPECT_EQ(PlanAddresses("10.0.0.254", "255.255.0.0", "10.0.1.1", 5),
              (V{"10.0.0.254", "10.0.0.255", "10.0.1.0", "10.0.1.2", "10.0.1.3"})); // carry, gateway left out
    EXPECT_EQ(PlanAddresses("192.168.1.1", "255.255.255.0", "192.168.1.1", 2), (V{"192.168.1.2", "192.168.1.3"}));
    EXPECT_TRUE(PlanAddresses("192.168.2.10", "255.255.255.0", "192.168.1.1", 2).empty());
    EXPECT_TRUE(PlanAddresses("192.168.1.10", "255.0.255.0", "192.168.1.1", 2).empty()); // not a mask
}

// A run gives device k the k-th host address however many devices it takes,
// and none once the segment is used up.
TEST(AddressPlanTest, RunGivesEachDeviceItsAddressInOrder)
{
    const struct
    {
        const char *start, *mask, *gateway;
        int devices;
    } cases[] = {
        {"10.9.0.250", "255.255.0.0", "10.9.0.1", 1200},
        {"192.168.1.250", "255.255.255.0", "192.168.1.1", 10},
        {"172.16.0.2", "255.255.254.0", "172.16.0.1", 700},
    };
    for (const auto& c : cases) {
        auto run = CreateModifyIPUILogic({});
        run->SetModifyIPParam(c.start, c.mask, c.gateway, 0, 0);
        for (int i = 0; i < c.devices; ++i) {
            DeviceInfoPtr device = MakeDeviceInfo();
            CopyFixedUtf8(device->searchRecord.ip, "10.200.0." + std::to_string(i % 250 + 1));
            run->AddDevice(device);
        }
        const std::vector<std::string> plan = PlanAddresses(c.start, c.mask, c.gateway, c.devices);
        ASSERT_EQ(run->GetDevices().size(), static_cast<size_t>(c.devices));
        for (int i = 0; i < c.devices; ++i)
            ASSERT_EQ(run->GetDevices()[i]->strNewIP, i < static_cast<int>(plan.size()) ? plan[i] : "")
                << c.start << " device " << i;
    }
}

TEST(AddressPlanTest, InvalidOrConflictingSettingsAreRefused)
{
    struct Case
    {
        const char *start, *mask, *gateway;
        int count;
        const char* message;
    } cases[] = {
        {"192.168.1.10", "255.255.255.0", "192.168.1.1", 3, ""},
        {"192.168.1.10", "255.255.255.0", "192.168.1.1", 1, ""},
        {"192.168.1.300", "255.255.255.0", "192.168.1.1", 1, "The IP address, the gateway or the mask is not valid!"},
        {"192.168.1.10", "", "192.168.1.1", 1, "The IP address, the gateway or the mask is not valid!"},
        {"192.168.2.10", "255.255.255.0", "192.168.1.1", 1, "The IP address, the gateway or the mask is not match!"},
        {"192.168.1.10", "255.255.255.255", "192.168.1.1", 1, "The IP address, the gateway or the mask is not match!"},
        {"192.168.1.1", "255.255.255.0", "192.168.1.1", 1, "The IP address, the gateway or the mask is not match!"},
        {"192.168.1.0", "255.255.255.0", "192.168.1.1", 1, "The IP address, the gateway or the mask is not match!"},
        {"192.168.1.255", "255.255.255.0", "192.168.1.1", 1, "The IP address, the gateway or the mask is not match!"},
        {"192.168.1.250", "255.255.255.0", "192.168.1.1", 7, "This network segment can only set up 5 device(s)"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Narrow(CheckModifyIPInput(c.start, c.mask, c.gateway, c.count)), c.message)
            << c.start << " " << c.count;
}

} // namespace
