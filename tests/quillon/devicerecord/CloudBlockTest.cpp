// The cloud upgrade part of a device record: texts made on their first write
// read and copy exactly as fixed arrays would, and cost nothing before.
#include "devicerecord/DeviceInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

bool AnyCloudText(const DEVICE_INFO& d)
{
    return d.cloud.newVersion.HasBuffer() || d.cloud.text.HasBuffer() || d.cloud.xml.HasBuffer();
}

TEST(CloudBlockTest, TextsReadAsFixedArraysWouldHold)
{
    const std::string longText(2000, 'x');
    const std::string exact(63, 'v');
    struct Case
    {
        const char* what;
        const char* source;
        bool made; // a buffer exists afterwards
    } cases[] = {
        {"empty", "", false},
        {"none", nullptr, false},
        {"short", "V2.820.1", true},
        {"exactly the room", exact.c_str(), true},
        {"longer than the room", longText.c_str(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DeviceInfoPtr d = MakeDeviceInfo();
        char fixed[64];
        CopyFixedUtf8(fixed, c.source);
        CopyFixedUtf8(d->cloud.newVersion, c.source);
        EXPECT_EQ(FixedText(d->cloud.newVersion), FixedText(fixed));
        EXPECT_STREQ(d->cloud.newVersion, fixed);
        EXPECT_EQ(d->cloud.newVersion.HasBuffer(), c.made);
        char big[1024];
        CopyFixedUtf8(big, c.source);
        CopyFixedUtf8(d->cloud.xml, c.source ? std::string(c.source) : std::string());
        EXPECT_EQ(FixedText(d->cloud.xml), FixedText(big));
        EXPECT_EQ(FixedText(d->cloud.xml).size(), std::min<size_t>(c.source ? strlen(c.source) : 0, 1023));
    }

    // A later, shorter or empty text leaves nothing of the earlier one.
    DeviceInfoPtr d = MakeDeviceInfo();
    CopyFixedUtf8(d->cloud.text, "firmware-long-name.bin");
    const char* buffer = d->cloud.text.c_str();
    CopyFixedUtf8(d->cloud.text, "fw.bin");
    EXPECT_STREQ(d->cloud.text, "fw.bin");
    CopyFixedUtf8(d->cloud.text, "");
    EXPECT_EQ(FixedText(d->cloud.text), "");
    EXPECT_EQ(d->cloud.text.c_str(), buffer) << "a made buffer stays where it is";
}

TEST(CloudBlockTest, UntouchedRecordsCarryNoTexts)
{
    DeviceInfoPtr d = MakeDeviceInfo();
    EXPECT_FALSE(AnyCloudText(*d));
    EXPECT_FALSE(d->cloud.versionChecked || d->cloud.hasNewVersion || d->cloud.arrowDown);
    EXPECT_EQ(d->cloud.downloadState, 0);
    EXPECT_STREQ(d->cloud.text, "");
    DEVICE_INFO copy = *d;
    EXPECT_FALSE(AnyCloudText(copy));
    DEVICE_INFO zero = DEVICE_INFO();
    EXPECT_FALSE(AnyCloudText(zero));
    EXPECT_EQ(zero.searchRecord.ip[0], 0);
    EXPECT_EQ(zero.cloud.downloadState, 0);
    // The record no longer holds the two 1 KB texts in place.
    EXPECT_LT(sizeof(CloudUpgradeBlock), 128u);
}

TEST(CloudBlockTest, CopiesOfRecordsOwnTheirTexts)
{
    DeviceInfoPtr a = MakeDeviceInfo();
    a->cloud.hasNewVersion = true;
    a->cloud.downloadState = 3;
    CopyFixedUtf8(a->cloud.newVersion, "V3.0");
    CopyFixedUtf8(a->cloud.text, "fw.bin");
    CopyFixedUtf8(a->cloud.xml, "<root></root>");

    // Copy made, then each side changed: the other keeps its texts.
    auto b = std::make_shared<DEVICE_INFO>(*a);
    CopyFixedUtf8(b->cloud.text, "other.bin");
    CopyFixedUtf8(a->cloud.newVersion, "V4.0");
    EXPECT_STREQ(a->cloud.text, "fw.bin");
    EXPECT_STREQ(b->cloud.text, "other.bin");
    EXPECT_STREQ(b->cloud.newVersion, "V3.0");
    EXPECT_STREQ(b->cloud.xml, "<root></root>");
    EXPECT_TRUE(b->cloud.hasNewVersion);
    EXPECT_EQ(b->cloud.downloadState, 3);

    // Assigned over: an empty record empties, a written one replaces.
    DEVICE_INFO c = *a;
    c = DEVICE_INFO();
    EXPECT_EQ(FixedText(c.cloud.text), "");
    EXPECT_EQ(FixedText(c.cloud.xml), "");
    c = *b;
    EXPECT_STREQ(c.cloud.text, "other.bin");
    const DEVICE_INFO& same = c;
    c = same;
    EXPECT_STREQ(c.cloud.text, "other.bin");

    // Records moved by a growing vector, and moved-from records, stay sound.
    std::vector<DEVICE_INFO> records;
    for (int i = 0; i < 40; ++i) {
        records.push_back(*a);
        CopyFixedUtf8(records.back().cloud.text, std::to_string(i));
    }
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(FixedText(records[size_t(i)].cloud.text), std::to_string(i));
    DEVICE_INFO moved = std::move(records[0]);
    EXPECT_STREQ(moved.cloud.text, "0");
    records[1] = std::move(moved);
    EXPECT_STREQ(records[1].cloud.text, "0");
    EXPECT_STREQ(records[1].cloud.newVersion, "V4.0");
}

// The door-phone node: a zero node until written, then whole in copies, and
// emptied by Clear without giving up its buffer.
TEST(CloudBlockTest, TheDoorPhoneNodeIsMadeByItsFirstWrite)
{
    DeviceInfoPtr a = MakeDeviceInfo();
    EXPECT_FALSE(a->doorPhone.node.HasBuffer());
    EXPECT_EQ(a->doorPhone.node.Get().nNodeKind, 0);
    EXPECT_STREQ(a->doorPhone.node.Get().szRoom, "");
    a->doorPhone.node.Clear(); // nothing to empty: still none
    DEVICE_INFO untouched = *a;
    EXPECT_FALSE(untouched.doorPhone.node.HasBuffer() || a->doorPhone.node.HasBuffer());

    CopyFixedUtf8(a->doorPhone.node.Edit().szBuilding, "7");
    CopyFixedUtf8(a->doorPhone.node.Edit().szRoom, "8050");
    a->doorPhone.node.Edit().nNodeKind = -1;
    const DoorPhoneLocation* made = &a->doorPhone.node.Get();
    DEVICE_INFO b = *a;
    CopyFixedUtf8(b.doorPhone.node.Edit().szRoom, "9001");
    EXPECT_STREQ(a->doorPhone.node.Get().szRoom, "8050");
    EXPECT_STREQ(b.doorPhone.node.Get().szRoom, "9001");
    EXPECT_STREQ(b.doorPhone.node.Get().szBuilding, "7");
    EXPECT_EQ(b.doorPhone.node.Get().nNodeKind, -1);
    b = untouched; // an unwritten node empties a written one
    EXPECT_STREQ(b.doorPhone.node.Get().szBuilding, "");
    EXPECT_EQ(b.doorPhone.node.Get().nNodeKind, 0);

    a->doorPhone.node.Clear();
    EXPECT_STREQ(a->doorPhone.node.Get().szRoom, "");
    EXPECT_EQ(a->doorPhone.node.Get().nNodeKind, 0);
    EXPECT_EQ(&a->doorPhone.node.Get(), made) << "a made node stays where it is";
    // The record no longer holds the 900-byte node in place.
    EXPECT_LT(sizeof(DoorPhoneBindBlock), 32u);
}

// Writers and readers of the same record on several threads: the first write
// makes one buffer, and a whole-text read sees one written text, never a mix.
TEST(CloudBlockTest, ConcurrentWritesAndReadsSeeWholeTexts)
{
    DeviceInfoPtr d = MakeDeviceInfo();
    const std::vector<std::string> texts = {std::string(1000, 'a'), std::string(10, 'b'), std::string(600, 'c'),
                                            std::string(1023, 'd')};
    const std::set<std::string> allowed(texts.begin(), texts.end());
    std::atomic<bool> go{false};
    std::atomic<int> torn{0}, copiesTorn{0};
    std::vector<std::thread> threads;
    for (size_t w = 0; w < texts.size(); ++w)
        threads.emplace_back([&, w] {
            while (!go)
                std::this_thread::yield();
            for (int i = 0; i < 20000; ++i)
                CopyFixedUtf8(d->cloud.text, texts[(w + size_t(i)) % texts.size()]);
        });
    for (int r = 0; r < 2; ++r)
        threads.emplace_back([&] {
            while (!go)
                std::this_thread::yield();
            for (int i = 0; i < 20000; ++i) {
                const std::string seen = FixedText(d->cloud.text);
                if (!seen.empty() && !allowed.count(seen))
                    ++torn;
                const DEVICE_INFO copy = *d;
                const std::string copied = FixedText(copy.cloud.text);
                if (!copied.empty() && !allowed.count(copied))
                    ++copiesTorn;
            }
        });
    go = true;
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(torn.load(), 0);
    EXPECT_EQ(copiesTorn.load(), 0);
    EXPECT_EQ(allowed.count(FixedText(d->cloud.text)), 1u);
}

} // namespace
