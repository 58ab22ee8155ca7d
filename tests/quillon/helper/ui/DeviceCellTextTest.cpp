// The texts a listed device's cells show: each as its field reads, shared by
// every page that asks for it, and new once the record changed in place.
#include "helper/ui/DeviceCellText.h"

#include "base/SFFixedText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Builds device records from plain strings and checks the texts shown for them. Each case fills
// fields of searchRecord with CopyFixedUtf8, asks DeviceCellText for a cell and compares the
// result. Later tests look at sharing between requests and records, and at staleness: a text is
// asked for first so that it exists, the field beneath it is overwritten, and the next request
// must give the new value. Without that first request there would be no old text that could
// wrongly come back.
DeviceInfoPtr Device(const char* type, const char* model, const char* modelLong, const char* ip, const char* mac,
                     const char* version)
{
    DeviceInfoPtr d = MakeDeviceInfo();
    SearchDeviceRecord& r = d->searchRecord;
    CopyFixedUtf8(r.deviceType, type);
    CopyFixedUtf8(r.detailType, model);
    CopyFixedUtf8(r.detailTypeLong, modelLong);
    CopyFixedUtf8(r.ip, ip);
    CopyFixedUtf8(r.mac, mac);
    CopyFixedUtf8(r.version, version);
    return d;
}

// Compares as UTF-8 bytes, so expected values can be written as byte escapes. The result is a
// converted copy, which is why the sharing test calls DeviceCellText directly.
std::string Text(const DEVICE_INFO& d, DeviceCell cell) { return DeviceCellText(d, cell).toStdString(); }

TEST(DeviceCellText, EachCellReadsAsItsField)
{
    // Fills the field to its end in the case that uses it, so a text cut one character short would
    // fail.
    const std::string longModel(63, 'M');
    struct Case
    {
        const char* what;
        DeviceInfoPtr device;
        DeviceCell cell;
        std::string shown;
    } cases[] = {
        {"address", Device("IPC", "IPC-A1", "", "10.0.3.7", "02:ab:00:00:00:01", "2.1"), DeviceCell::Ip, "10.0.3.7"},
        {"MAC as written", Device("IPC", "", "", "10.0.3.7", "02:AB:00:00:00:01", ""), DeviceCell::Mac,
         "02:AB:00:00:00:01"},
        {"version", Device("NVR", "", "", "", "", "4.001.0000000.2.R"), DeviceCell::Version, "4.001.0000000.2.R"},
        {"model", Device("NVR", "NVR-N8", "NVR-N8-LONG", "", "", ""), DeviceCell::Model, "NVR-N8"},
        {"long model", Device("NVR", "NVR-N8", "NVR-N8-LONG", "", "", ""), DeviceCell::ModelLong, "NVR-N8-LONG"},
        {"long model to the field's end", Device("NVR", "", longModel.c_str(), "", "", ""), DeviceCell::ModelLong,
         longModel},
        {"model in UTF-8", Device("IPC", "\xe7\x90\x83\xe6\x9c\xba", "", "", "", ""), DeviceCell::Model,
         "\xe7\x90\x83\xe6\x9c\xba"},
        {"type given", Device("ZDO", "IPC-B1", "", "", "", ""), DeviceCell::TypeName, "ZDO"},
        {"type from the model", Device("", "ip camera b", "", "", "", ""), DeviceCell::TypeName, "IPC"},
        {"unknown type, recorder model", Device("unknown", "XVR-4", "", "", "", ""), DeviceCell::TypeName, "XVR"},
        {"no type at all", Device("", "PANEL", "", "", "", ""), DeviceCell::TypeName, ""},
        {"version behind a V", Device("IPC", "", "", "", "", "2.800.1"), DeviceCell::MarkedVersion, "V2.800.1"},
        {"version with its own v", Device("IPC", "", "", "", "", "v3.0"), DeviceCell::MarkedVersion, "v3.0"},
        {"no version", Device("IPC", "", "", "", "", ""), DeviceCell::MarkedVersion, ""},
        {"row key", Device("IPC", "", "", "10.0.3.9", "02:AB:Cd:00:00:0F", ""), DeviceCell::RowKey,
         "02:ab:cd:00:00:0f\n10.0.3.9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Text(*c.device, c.cell), c.shown);
        // The second request must read the same, whether the text is built again or kept from the
        // first.
        EXPECT_EQ(Text(*c.device, c.cell), c.shown) << "asked again";
    }
    // The key can also be made from loose strings and must equal the RowKey cell: the MAC in lower
    // case, a newline, then the address.
    EXPECT_EQ(DeviceRowKey("02:AB:Cd:00:00:0F", "10.0.3.9"), u"02:ab:cd:00:00:0f\n10.0.3.9");
}

TEST(DeviceCellText, PagesShareOneTextAndDevicesTheirCommonOnes)
{
    DeviceInfoPtr a = Device("IPC", "IPC-A1", "", "10.0.3.7", "02:ab:00:00:00:01", "2.800.7");
    DeviceInfoPtr b = Device("IPC", "IPC-A1", "", "10.0.3.8", "02:ab:00:00:00:02", "2.800.7");
    // Equal texts are not enough here: isSharedWith holds only when both strings use the same data
    // block, so a text built anew for each request would fail.
    for (DeviceCell cell : {DeviceCell::Ip, DeviceCell::Mac, DeviceCell::Version, DeviceCell::TypeName})
        EXPECT_TRUE(DeviceCellText(*a, cell).isSharedWith(DeviceCellText(*a, cell))) << static_cast<int>(cell);
    EXPECT_TRUE(DeviceCellText(*a, DeviceCell::Version).isSharedWith(DeviceCellText(*b, DeviceCell::Version)));
    EXPECT_TRUE(DeviceCellText(*a, DeviceCell::Model).isSharedWith(DeviceCellText(*b, DeviceCell::Model)));
    EXPECT_FALSE(DeviceCellText(*a, DeviceCell::Ip) == DeviceCellText(*b, DeviceCell::Ip));

    // Gives the shared text only for the whole address: one character more, a mere prefix and the
    // empty string all give null.
    const QString* at = DeviceIpText(*a, "10.0.3.7");
    ASSERT_NE(at, nullptr);
    EXPECT_TRUE(at->isSharedWith(DeviceCellText(*a, DeviceCell::Ip)));
    EXPECT_EQ(DeviceIpText(*a, "10.0.3.70"), nullptr);
    EXPECT_EQ(DeviceIpText(*a, "10.0.3."), nullptr);
    EXPECT_EQ(DeviceIpText(*a, ""), nullptr);
}

// A record changed in place (a new answer, a new address) shows its new texts
// at once, and those made from a changed field with them; a copy shows the
// same texts without taking the original's.
TEST(DeviceCellText, ARecordChangedInPlaceShowsItsNewTexts)
{
    DeviceInfoPtr d = Device("", "IPC-A1", "", "10.0.3.7", "02:ab:00:00:00:01", "2.1");
    // Asks for the texts once before any field changes, so that each has an old value that could
    // show up again by mistake.
    for (DeviceCell cell : {DeviceCell::Ip, DeviceCell::Version, DeviceCell::TypeName, DeviceCell::MarkedVersion,
                            DeviceCell::RowKey, DeviceCell::Model})
        DeviceCellText(*d, cell);
    SearchDeviceRecord& r = d->searchRecord;
    CopyFixedUtf8(r.ip, "10.0.3.77");
    // The row key is made from the MAC and the address, so it has to notice the new address itself
    // and not wait until the Ip cell is refreshed.
    EXPECT_EQ(Text(*d, DeviceCell::RowKey), "02:ab:00:00:00:01\n10.0.3.77") << "before the address itself is asked";
    EXPECT_EQ(Text(*d, DeviceCell::Ip), "10.0.3.77");
    CopyFixedUtf8(r.ip, "10.0.3.8");
    EXPECT_EQ(Text(*d, DeviceCell::Ip), "10.0.3.8") << "a shorter address";
    EXPECT_EQ(Text(*d, DeviceCell::RowKey), "02:ab:00:00:00:01\n10.0.3.8");
    CopyFixedUtf8(r.mac, "02:AB:00:00:00:09");
    EXPECT_EQ(Text(*d, DeviceCell::RowKey), "02:ab:00:00:00:09\n10.0.3.8");
    CopyFixedUtf8(r.version, "3.0");
    EXPECT_EQ(Text(*d, DeviceCell::MarkedVersion), "V3.0");
    EXPECT_EQ(Text(*d, DeviceCell::Version), "3.0");
    // With the type field empty the type follows the model: "IPC-A1" gives "IPC", and "NVR-N4"
    // below gives "NVR". Once deviceType holds "ZDH", that comes first.
    EXPECT_EQ(Text(*d, DeviceCell::TypeName), "IPC");
    CopyFixedUtf8(r.detailType, "NVR-N4");
    EXPECT_EQ(Text(*d, DeviceCell::Model), "NVR-N4");
    EXPECT_EQ(Text(*d, DeviceCell::TypeName), "NVR") << "after its model was asked";
    CopyFixedUtf8(r.deviceType, "ZDH");
    EXPECT_EQ(Text(*d, DeviceCell::TypeName), "ZDH");
    // A text in UTF-8 changed for one whose bytes read alone as its characters.
    CopyFixedUtf8(r.detailType, "\xc3\xa9");
    EXPECT_EQ(Text(*d, DeviceCell::Model), "\xc3\xa9");
    // The lone byte E9 is ill-formed UTF-8, but as a number it equals U+00E9, the character just
    // shown. A check of old characters against bytes one by one would take the field as unchanged,
    // so the expected text comes from a fresh record.
    CopyFixedUtf8(r.detailType, "\xe9");
    EXPECT_EQ(DeviceCellText(*d, DeviceCell::Model),
              DeviceCellText(*Device("", "\xe9", "", "", "", ""), DeviceCell::Model));
    CopyFixedUtf8(r.ip, "10.0.3.\xc3\xa9");
    // The field holds the two bytes C3 A9, shown as the single character U+00E9; the single byte
    // E9 must not pass for it.
    EXPECT_EQ(DeviceIpText(*d, "10.0.3.\xe9"), nullptr);
    CopyFixedUtf8(r.ip, "10.0.3.8");

    DEVICE_INFO copy = *d;
    // Copying a record leaves the block of made texts behind, so the copy builds its own and
    // cannot disturb the original's.
    EXPECT_FALSE(copy.shown.HasBlock());
    CopyFixedUtf8(copy.searchRecord.ip, "10.0.9.1");
    EXPECT_EQ(Text(copy, DeviceCell::Ip), "10.0.9.1");
    EXPECT_EQ(Text(*d, DeviceCell::Ip), "10.0.3.8");
    copy = *d; // assigned over: its own texts, checked against the fields it now has
    EXPECT_EQ(Text(copy, DeviceCell::Ip), "10.0.3.8");
    EXPECT_EQ(Text(copy, DeviceCell::TypeName), "ZDH");
}

} // namespace
