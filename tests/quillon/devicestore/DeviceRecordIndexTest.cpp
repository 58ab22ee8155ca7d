// The device record index: MAC keys in short form and the lookups built on them.
#include "devicestore/DeviceRecordIndex.h"
#include "support/DeviceListTestSupport.h"
#include <climits>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// MAC texts of every form a device may send; some differ only in letter case.
const char* const kMacs[] = {
    "aa:bb:cc:00:00:01",  "AA:BB:CC:00:00:01",  "Aa:bB:cC:00:00:01", "aa:bb:cc:00:00:02",
    "aabbcc000001",       "aa-bb-cc-00-00-01",  "aa:bb:cc:00:00:0g", "aa:bb:cc:00:00:1",
    "aa:bb:cc:00:00:01 ", "aa:bb:cc:00:00|01",  "AA-BB-CC-00-00-01", "",
    "\x01\xaa\xbb\xcc",   "0:00:00:00:00:00:0", "ff:ff:ff:ff:ff:ff", "FF:FF:FF:FF:FF:FF",
    "00:00:00:00:00:00",
};

// Two texts give one key exactly when they are the same MAC text, case aside.
TEST(DeviceRecordIndexTest, MacKeysMatchExactlyTheTextsEqualButForCase)
{
    for (const char* a : kMacs)
        for (const char* b : kMacs)
            EXPECT_EQ(MacKey(a, 40) == MacKey(b, 40), IsSameMacText(a, b)) << "'" << a << "' '" << b << "'";
    // Read no further than the size, terminator or not.
    char full[40];
    std::memset(full, 'A', sizeof full);
    EXPECT_EQ(MacKey(full, sizeof full), MacKey(std::string(40, 'a').c_str(), 40));
    EXPECT_EQ(MacKey("aa:bb:cc:00:00:01xyz", 17), MacKey("AA:BB:CC:00:00:01", 40));
    EXPECT_EQ(MacKey(nullptr, 40), MacKey("", 40));
    // The usual form is short enough for a key that needs no block of its own.
    EXPECT_LE(MacKey("aa:bb:cc:00:00:01", 40).size() + std::strlen("|4|2"), std::string().capacity());
}

// Lookups by MAC and family find what was indexed under any letter case, and
// nothing else, over every form of MAC text.
TEST(DeviceRecordIndexTest, SameDeviceAndListedMacOverEveryForm)
{
    for (const char* listed : kMacs) {
        CDeviceRecordIndex index;
        DeviceInfoPtr v6 = MakeAnswer(listed, "10.0.0.1", 1);
        v6->searchRecord.ipVersion = 6;
        index.Append(v6);
        DeviceInfoPtr other = MakeAnswer("12:34:56:78:9a:bc", "10.0.0.2", 1);
        index.Append(other);
        for (const char* asked : kMacs) {
            DeviceInfoPtr probe = MakeAnswer(asked, "10.0.0.3", 1);
            const bool same = IsSameMacText(listed, asked);
            EXPECT_EQ(index.HasMac(probe->searchRecord.mac), same) << "'" << listed << "' '" << asked << "'";
            EXPECT_EQ(index.FindSame(probe->searchRecord), nullptr) << "family 4 was never listed for it";
            probe->searchRecord.ipVersion = 6;
            EXPECT_EQ(index.FindSame(probe->searchRecord), same ? v6 : nullptr)
                << "'" << listed << "' '" << asked << "'";
        }
        EXPECT_EQ(index.FindSame(other->searchRecord), other);
        // The first record of an identity stays the one found.
        DeviceInfoPtr again = MakeAnswer(listed, "10.0.0.4", 1);
        again->searchRecord.ipVersion = 6;
        index.Append(again);
        EXPECT_EQ(index.FindSame(again->searchRecord), v6);
        index.Clear();
        EXPECT_FALSE(index.HasMac(v6->searchRecord.mac));
        EXPECT_EQ(index.FindSame(v6->searchRecord), nullptr);
    }
}

// Records sharing an address are found in list order, also after moves away
// and back (a record keeps its place in the list), and by MAC among them.
TEST(DeviceRecordIndexTest, AddressLookupsFollowListOrderThroughMoves)
{
    CDeviceRecordIndex index;
    DeviceInfoList listed;
    for (int i = 0; i < 4; ++i) {
        listed.push_back(MakeAnswer("aa:bb:cc:00:00:0" + std::to_string(i), i == 3 ? "10.0.0.9" : "10.0.0.1", 1));
        index.Append(listed.back());
    }
    auto move = [&](const DeviceInfoPtr& device, const std::string& ip) {
        const std::string oldIp = FixedText(device->searchRecord.ip);
        CopyFixedUtf8(device->searchRecord.ip, ip);
        index.AddressChanged(device, oldIp);
    };
    EXPECT_EQ(index.FirstWithIp("10.0.0.1"), listed[0]);
    EXPECT_EQ(index.FindByIpAndMac("10.0.0.1", "AA:BB:CC:00:00:02"), listed[2]);
    EXPECT_EQ(index.FindByIpAndMac("10.0.0.9", "aa:bb:cc:00:00:02"), nullptr);
    move(listed[0], "10.0.0.9");
    EXPECT_EQ(index.FirstWithIp("10.0.0.1"), listed[1]);
    EXPECT_EQ(index.FirstWithIp("10.0.0.9"), listed[0]) << "first in the list, though it came last";
    EXPECT_EQ(index.FindByIpAndMac("10.0.0.1", "aa:bb:cc:00:00:00"), nullptr);
    move(listed[0], "10.0.0.1");
    EXPECT_EQ(index.FirstWithIp("10.0.0.1"), listed[0]);
    EXPECT_EQ(index.FirstWithIp("10.0.0.9"), listed[3]);
    move(listed[1], "10.0.0.7");
    move(listed[1], "10.0.0.8");
    EXPECT_EQ(index.FirstWithIp("10.0.0.7"), nullptr);
    EXPECT_EQ(index.FirstWithIp("10.0.0.8"), listed[1]);
    // A record the index never held is not taken in by a move.
    DeviceInfoPtr stranger = MakeAnswer("aa:bb:cc:00:00:09", "10.0.0.5", 1);
    move(stranger, "10.0.0.6");
    EXPECT_EQ(index.FirstWithIp("10.0.0.6"), nullptr);
    std::string otherMac;
    EXPECT_TRUE(index.FindAddressConflict(listed[2]->searchRecord, otherMac));
    EXPECT_EQ(otherMac, "aa:bb:cc:00:00:00");
}

} // namespace

// Every pair of MAC and family is its own identity, whatever the family's
// value, also among many devices that differ in one byte of their MAC.
TEST(DeviceRecordIndexTest, IdentitiesOfEveryFamilyAreFoundAsListed)
{
    const char* const macs[] = {"00:00:00:00:00:00", "00:00:00:00:00:01", "FF:FF:FF:FF:FF:FF", "aa:bb:cc:00:00:01",
                                "aabbcc000001"};
    const int32_t families[] = {4, 6, 0, 1, -1, 65535, 65536, 65540, INT32_MIN, INT32_MAX};
    CDeviceRecordIndex index;
    std::vector<std::pair<DeviceInfoPtr, int32_t>> listed;
    for (const char* mac : macs)
        for (int32_t family : families) {
            if (family == 65540 || std::string(mac) == "00:00:00:00:00:01")
                continue; // asked for below, never listed
            DeviceInfoPtr device = MakeAnswer(mac, "10.0.0.1", 1);
            device->searchRecord.ipVersion = family;
            index.Append(device);
            listed.emplace_back(device, family);
        }
    for (int i = 1; i <= 2000; ++i) {
        char mac[18];
        std::snprintf(mac, sizeof mac, "%02x:%02x:00:00:00:00", i & 255, i >> 8);
        DeviceInfoPtr device = MakeAnswer(mac, "10.0.1.1", 1);
        device->searchRecord.ipVersion = 4;
        index.Append(device);
        listed.emplace_back(device, 4);
    }
    for (const auto& entry : listed) {
        const SearchDeviceRecord& record = entry.first->searchRecord;
        SCOPED_TRACE(std::string(record.mac) + " " + std::to_string(entry.second));
        EXPECT_EQ(index.FindSame(record), entry.first);
        EXPECT_TRUE(index.HasMac(record.mac));
        // The first record of an identity stays the one found.
        DeviceInfoPtr again = MakeAnswer(record.mac, "10.0.0.9", 1);
        again->searchRecord.ipVersion = entry.second;
        index.Append(again);
        EXPECT_EQ(index.FindSame(again->searchRecord), entry.first);
    }
    for (const char* mac : macs) {
        DeviceInfoPtr probe = MakeAnswer(mac, "10.0.0.3", 1);
        probe->searchRecord.ipVersion = 65540;
        EXPECT_EQ(index.FindSame(probe->searchRecord), nullptr) << mac << ": family never listed";
    }
    DeviceInfoPtr unlisted = MakeAnswer("00:00:00:00:00:01", "10.0.0.3", 1);
    EXPECT_FALSE(index.HasMac(unlisted->searchRecord.mac));
    for (int32_t family : families) {
        unlisted->searchRecord.ipVersion = family;
        EXPECT_EQ(index.FindSame(unlisted->searchRecord), nullptr) << family;
    }
}

// Lookups by address answer by the exact text, in list order, whatever the
// text's form, through many moves between texts that name the same address
// in different ways.
TEST(DeviceRecordIndexTest, AddressLookupsMatchTheExactTextThroughManyMoves)
{
    const std::vector<std::string> ips = {"10.0.0.1",        "010.0.0.1",  "10.0.0.01",  "10.0.0.1 ",
                                          "10.0.0",          "10.0.0.1.2", "10.0.0.256", "0.0.0.0",
                                          "255.255.255.255", "fe80::1",    "",           "1.2.3.4"};
    CDeviceRecordIndex index;
    DeviceInfoList listed;
    std::mt19937 random(5);
    for (int i = 0; i < 60; ++i) {
        char mac[18];
        std::snprintf(mac, sizeof mac, "aa:bb:cc:00:01:%02x", i);
        listed.push_back(MakeAnswer(mac, ips[random() % ips.size()], 1));
        index.Append(listed.back());
    }
    auto check = [&] {
        for (const std::string& ip : ips) {
            DeviceInfoPtr first;
            for (const DeviceInfoPtr& device : listed)
                if (FixedText(device->searchRecord.ip) == ip) {
                    first = device;
                    break;
                }
            ASSERT_EQ(index.FirstWithIp(ip), first) << "'" << ip << "'";
            for (const DeviceInfoPtr& device : listed) {
                const std::string mac = FixedText(device->searchRecord.mac);
                const bool there = FixedText(device->searchRecord.ip) == ip;
                ASSERT_EQ(index.FindByIpAndMac(ip, mac), there ? device : nullptr) << "'" << ip << "' " << mac;
            }
        }
    };
    check();
    for (int step = 0; step < 400; ++step) {
        const DeviceInfoPtr& device = listed[random() % listed.size()];
        const std::string oldIp = FixedText(device->searchRecord.ip);
        CopyFixedUtf8(device->searchRecord.ip, ips[random() % ips.size()]);
        index.AddressChanged(device, oldIp);
        if (step % 20 == 0)
            check();
    }
    check();
}
