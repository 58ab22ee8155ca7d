// Address planning and the dialog's checks before anything is sent.
#include "ipconfig/AddressPlan.h"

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
