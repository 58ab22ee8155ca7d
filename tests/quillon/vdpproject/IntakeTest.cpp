// The page takes the device list's changes of one interface-loop turn in one
// step: devices found in a turn arrive together, an emptied list drops what
// came before it in the same turn, and devices for other pages are left out.
#include "devicelist/DeviceInfo.h"
#include "support/LoopTestSupport.h"
#include "vdpproject/VDPDeviceIntake.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

DeviceInfoPtr Device(const char* serial)
{
    DeviceInfoPtr d = MakeDeviceInfo();
    CopyFixedText(d->searchRecord.serialNumber, serial);
    CopyFixedText(d->searchRecord.deviceType, "ZDO");
    return d;
}

} // namespace

TEST(DeviceIntake, OneTurnsDevicesArriveInOneStep)
{
    TestLoops loops;
    std::vector<VDPDeviceChanges> steps;
    auto intake = std::make_shared<CVDPDeviceIntake>([&](const VDPDeviceChanges& c) { steps.push_back(c); });
    for (int i = 0; i < 500; ++i)
        intake->InsertSearchedDevice(Device(("ZDO-" + std::to_string(i)).c_str()), false, 10);
    intake->InsertSearchedDevice(Device("OTHER"), false, 3); // another page's device
    EXPECT_TRUE(steps.empty()); // nothing before the turn ends
    EXPECT_EQ(loops.RunMain(), 1); // one task for the whole turn
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_FALSE(steps[0].reset);
    EXPECT_EQ(steps[0].added.size(), 500u);

    // The list emptied and filled again in one turn: one step, a reset with
    // only the devices that came after it.
    intake->InsertSearchedDevice(Device("ZDO-OLD"), false, 10);
    intake->ClearSearchResult();
    intake->InsertSearchedDevice(Device("ZDO-NEW"), false, 10);
    loops.RunMain();
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_TRUE(steps[1].reset);
    ASSERT_EQ(steps[1].added.size(), 1u);
    EXPECT_STREQ(steps[1].added[0]->searchRecord.serialNumber, "ZDO-NEW");

    // A quiet turn hands nothing over.
    loops.RunMain();
    EXPECT_EQ(steps.size(), 2u);
}
