// Device kinds from type texts and the device-type table; resolution tables.
#include "helper/DevTypeHelper.h"
#include "helper/ResolutionHelper.h"

#include <filesystem>
#include <gtest/gtest.h>

#include <fstream>

namespace {

std::string WriteTemp(const std::string& name, const std::string& text)
{
    std::string path = (std::filesystem::current_path() / name).string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

class DevTypeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string path = WriteTemp("devtype.xml",
            "<Root>"
            "<ACSCONFIG><T Name=\"ASC\"/><T/><!-- c --><T Name=\"ASI\"/></ACSCONFIG>"
            "<ZALCONFIG><T Name=\"ZAL\"/></ZALCONFIG>"
            "<VDPCONFIG><T Name=\"ZDO\"/><T Name=\"ZDH\"/><T Name=\"DB\"/><T Name=\"POMEL\"/><T Name=\"VTX\"/>"
            "<T Name=\"BOTH\"/></VDPCONFIG>"
            "<ANDROID><T Name=\"ANDROID\"/></ANDROID>"
            "<CONFIG><T Name=\"BOTH\"/><T Name=\"IPC\"/></CONFIG></Root>");
        ASSERT_TRUE(LoadDevTypeConfigFrom(path.c_str()));
    }
    void TearDown() override { LoadDevTypeConfigFrom(nullptr); }
};

} // namespace

TEST_F(DevTypeTest, TableGroups)
{
    EXPECT_EQ(3, GetDevTypeGroup("ASI"));
    EXPECT_EQ(4, GetDevTypeGroup("ZAL"));
    EXPECT_EQ(2, GetDevTypeGroup("ZDO"));
    EXPECT_EQ(5, GetDevTypeGroup("ANDROID"));
    EXPECT_EQ(1, GetDevTypeGroup("IPC"));
    EXPECT_EQ(1, GetDevTypeGroup("unlisted"));
    EXPECT_EQ(1, GetDevTypeGroup("asi")); // exact, case-sensitive
    // A type listed twice is classed by its first entry.
    EXPECT_EQ(2, GetDevTypeGroup("BOTH"));
    EXPECT_EQ(0x80, GetDevTypeGroupBit("BOTH"));

    struct { const char* type; int bit; } bits[] = {
        {"ASC", 0x20}, {"ZAL", 0x40}, {"ZDO", 0x82}, {"ZDH", 0x81}, {"DB", 0x84}, {"POMEL", 0x88},
        {"VTX", 0x80}, {"ANDROID", 0x100}, {"IPC", 0x10}, {"none", 0x10},
    };
    for (auto& b : bits)
        EXPECT_EQ(b.bit, GetDevTypeGroupBit(b.type)) << b.type;
    EXPECT_EQ(u"ASC", GetDevTypeNameW(0));
    EXPECT_EQ(u"", GetDevTypeNameW(-1));
    EXPECT_EQ(u"", GetDevTypeNameW(100));
}

TEST_F(DevTypeTest, MissingGroupDoesNotShiftLaterGroups)
{
    std::string path = WriteTemp("devtype_gap.xml",
        "<Root><ACSCONFIG><T Name=\"ASC\"/></ACSCONFIG>"
        "<VDPCONFIG><T Name=\"ZDO\"/></VDPCONFIG><ANDROID><T Name=\"PLIM\"/></ANDROID>"
        "<CONFIG><T Name=\"IPC\"/></CONFIG></Root>");
    ASSERT_TRUE(LoadDevTypeConfigFrom(path.c_str()));
    EXPECT_EQ(2, GetDevTypeGroup("ZDO"));
    EXPECT_EQ(0x82, GetDevTypeGroupBit("ZDO"));
    EXPECT_EQ(5, GetDevTypeGroup("PLIM"));
    EXPECT_EQ(1, GetDevTypeGroup("IPC"));
}

TEST_F(DevTypeTest, GroupCodesFromTypeTexts)
{
    EXPECT_EQ(2, GetDeviceGroupType("sd ptz camera"));
    EXPECT_EQ(1, GetDeviceGroupType("ip camera"));
    EXPECT_EQ(2, GetDeviceGroupType("NVR-SD"));
    EXPECT_EQ(4, GetDeviceGroupType("hybrid xvr"));
    EXPECT_EQ(8, GetDeviceGroupType("NVS1"));
    EXPECT_EQ(0x100, GetDeviceGroupType("plim-7"));
    EXPECT_EQ(0x10, GetDeviceGroupType("ACS")); // no substring rule names it; ACS is not in this table
    EXPECT_EQ(0x82, GetDeviceGroupType("zdo"));
    EXPECT_EQ(0x20, GetDeviceGroupTypeExact("acs"));
    EXPECT_EQ(1, GetDeviceGroupTypeExact("ip camera"));
    EXPECT_EQ(0x10, GetDeviceGroupTypeExact("IPC2"));
    EXPECT_EQ(0x10, GetDeviceGroupTypeExact(""));

    EXPECT_TRUE(IsSameDevTypeGroup("acs", "anything", 0x20));
    EXPECT_TRUE(IsSameDevTypeGroup("ipc-a", "IP CAMERA", 1));
    EXPECT_FALSE(IsSameDevTypeGroup("ipc", "nvr", 1));
    EXPECT_TRUE(IsSameDevTypeGroup("zdo", "ZDO", 0x82));
}

TEST_F(DevTypeTest, NamesAndCategories)
{
    EXPECT_EQ("Unknown", GetDeviceTypeName("Unknown", "IPC"));
    EXPECT_EQ("XVR", GetDeviceTypeName("", "hybrid xvr"));
    EXPECT_EQ("IPC", GetDeviceTypeName("unknown", "ip camera"));
    EXPECT_EQ("", GetDeviceTypeName("", "something"));
    EXPECT_EQ("UNKNOWN", GetIntercomDeviceTypeName("unknown"));
    EXPECT_EQ("", GetIntercomDeviceTypeName(""));
    EXPECT_EQ("ZDO1", GetIntercomDeviceTypeName("ZDO1"));

    EXPECT_EQ(u"", GetPrecedingDeviceCategory(u"IPC"));
    EXPECT_EQ(u"ACS", GetPrecedingDeviceCategory(u"Android"));
    EXPECT_EQ(u"Android", GetPrecedingDeviceCategory(u"ZAL"));
    EXPECT_EQ(u"Android", GetPrecedingDeviceCategory(u"ASC"));
    EXPECT_EQ(u"ASC", GetPrecedingDeviceCategory(u"ASI"));
    EXPECT_EQ(u"IPC", GetPrecedingDeviceCategory(u"Others"));
    EXPECT_EQ(u"Others", GetPrecedingDeviceCategory(u"Nothing"));

    LoadDevTypeConfigFrom(nullptr);
    EXPECT_EQ(u"Android", GetPrecedingTableCategory(u"Others"));
    EXPECT_EQ(u"Android", GetPrecedingTableCategory(u"Nothing"));
    EXPECT_EQ(1, GetDevTypeGroup("ZDO"));
    EXPECT_EQ(0x10, GetDevTypeGroupBit("ZDO"));
}

TEST(DevType, Predicates)
{
    EXPECT_TRUE(IsRecorderClassDevice("orsk-1", ""));
    EXPECT_TRUE(IsRecorderClassDevice("", "Vantrel"));
    EXPECT_FALSE(IsRecorderClassDevice("nvr", "nvr"));
    EXPECT_TRUE(IsZDHDevice("zdh2", ""));
    EXPECT_TRUE(IsZDHDevice("unknown", "ZDH"));
    EXPECT_FALSE(IsZDHDevice("unknown", "zdh"));
    EXPECT_TRUE(IsAccessOrZDODevice("ZDO"));
    EXPECT_FALSE(IsAccessOrZDODevice("IPC"));
    for (int code : {0x20, 0x100, 0x81, 0x83, 0x84, 0x85, 0x86, 0x88})
        EXPECT_FALSE(IsGroupInitItemShown(code)) << code;
    EXPECT_TRUE(IsGroupInitItemShown(0x40));
    EXPECT_TRUE(IsGroupInitItemShown(0x82));

    for (unsigned char s : {1, 5, 0x0D})
        EXPECT_TRUE(IsDeviceUninitialized(s));
    for (unsigned char s : {0, 2, 3})
        EXPECT_FALSE(IsDeviceUninitialized(s));
    EXPECT_TRUE(IsPwdResetWayBit2Set(0, 0));
    EXPECT_FALSE(IsPwdResetWayBit2Set(0, 1));
    EXPECT_TRUE(IsPwdResetWayBit2Set(4, 1));
    EXPECT_TRUE(IsPwdResetWayBit1Set(2));
    EXPECT_TRUE(IsPwdResetWayBit4Set(0x10));
    EXPECT_TRUE(IsPwdResetSupportBit7Set(0x80, 1, "NVR"));
    EXPECT_FALSE(IsPwdResetSupportBit7Set(0x80, 0, "NVR"));
    EXPECT_TRUE(IsPwdResetSupportBit7Set(0x80, 0, "IPC"));
    EXPECT_FALSE(IsPwdResetByPhoneSupported(0xFF));
    EXPECT_EQ("VANTREL", GetDeviceClassText(12));
    EXPECT_EQ("Other", GetDeviceClassText(999));
    EXPECT_EQ(2, GetDevTypeGroupFixed("ZDNC"));
    EXPECT_TRUE(IsValidNameText("a.b_c-1"));
    EXPECT_FALSE(IsValidNameText("a b"));
    EXPECT_FALSE(IsValidNameText(""));
}

TEST(Resolution, FixedLists)
{
    EXPECT_EQ(12, FindResolutionIndex(704, 576, 0));
    EXPECT_EQ(-1, FindResolutionIndex(704, 576, 1));
    EXPECT_EQ(12, FindResolutionIndex(704, 480, 1));
    EXPECT_EQ(-1, FindResolutionIndex(2432, 2048, 0));
    EXPECT_EQ(32, FindResolutionIndex(2432, 2050, 0));
    int w = 7, h = 9;
    GetResolutionByIndex(47, w, h, 0);
    GetResolutionByIndex(-1, w, h, 1);
    EXPECT_EQ(7, w);
    EXPECT_EQ(9, h);
    GetResolutionByIndex(46, w, h, 1);
    EXPECT_EQ(2560, w);
    EXPECT_EQ(1440, h);
    GetResolutionByIndex(2, w, h, 1);
    EXPECT_EQ(120, h);
    EXPECT_EQ("1.3M", FormatResolutionName("1_3M"));
    EXPECT_EQ("1_3m", FormatResolutionName("1_3m"));
}

TEST(Resolution, NameTable)
{
    std::string path = WriteTemp("res.xml",
        "<R><I name=\"D1\" Pvalue=\"704*576\" Nvalue=\"704*480\"/><!-- x --><I name=\"bad\"/>"
        "<I name=\"D1\" Pvalue=\"p2\" Nvalue=\"n2\"/></R>");
    ASSERT_TRUE(LoadResolutionConfigFrom(path));
    auto table = GetResolutionTable();
    ASSERT_EQ(1u, table.size());
    EXPECT_EQ("p2", table["D1"]->Pvalue);
    EXPECT_FALSE(LoadResolutionConfigFrom((std::filesystem::current_path() / "missing.xml").string()));
    EXPECT_TRUE(GetResolutionTable().empty());
}

// The shipped tables load and agree with the fixed lists.
TEST(Resolution, ShippedFilesLoad)
{
    std::string src = QUILLON_RUNTIME_SOURCE;
    ASSERT_TRUE(LoadResolutionConfigFrom(src + "/Config/Resulotion.xml"));
    auto table = GetResolutionTable();
    ASSERT_TRUE(table.count("1_3M"));
    EXPECT_EQ("1280*960", table["1_3M"]->Pvalue);
    ASSERT_TRUE(LoadDevTypeConfigFrom((src + "/Config/DevType.xml").c_str()));
    EXPECT_EQ(3, GetDevTypeGroup("ACS"));
    EXPECT_EQ(0x82, GetDeviceGroupType("ZDO"));
    EXPECT_EQ(1, GetDevTypeGroup("IPC"));
    LoadDevTypeConfigFrom(nullptr);
}
