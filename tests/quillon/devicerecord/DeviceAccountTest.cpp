// The login account a listed device hands to the one login: every field from
// the device's record, and a password that fills its field read no further.
#include "devicerecord/DeviceInfo.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(DeviceAccount, TakesTheListedDevicesWholeAccount)
{
    const DeviceInfoPtr device = MakeDeviceInfo();
    CopyFixedUtf8(device->searchRecord.ip, "192.168.1.108");
    device->searchRecord.port = 37777;
    CopyFixedUtf8(device->searchRecord.mac, "3a:7c:5e:00:00:01");
    CopyFixedUtf8(device->searchRecord.deviceType, "IPC");
    CopyFixedUtf8(device->userName, "installer");
    std::memset(device->password, 'p', sizeof(device->password)); // no terminator in the field

    const DeviceAccount account = AccountOf(*device);
    EXPECT_EQ("192.168.1.108", account.address);
    EXPECT_EQ(37777, account.port);
    EXPECT_EQ("installer", account.userName);
    EXPECT_EQ(std::string(sizeof(device->password), 'p'), account.password);
    EXPECT_EQ("3a:7c:5e:00:00:01", account.mac);
    EXPECT_EQ("IPC", account.kind);
}
