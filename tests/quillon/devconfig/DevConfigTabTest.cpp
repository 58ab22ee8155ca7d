// The configuration window's tabs alone, each over a recording core: no
// window, no session, no widgets.
#include "devconfig/DevConfigAcsTab.h"
#include "devconfig/DevConfigAndroidTab.h"
#include "devconfig/DevConfigImageTab.h"
#include "devconfig/DevConfigPeriodTab.h"
#include "devconfig/DevConfigTabCore.h"
#include "devconfig/DevConfigWindowParts.h"
#include "devconfig/DevConfigZalTab.h"

#include <QString>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Records what a tab asks of the window's core.
class RecordingCore : public IDevConfigTabCore {
public:
    // These three answer null, so a handler called here has to reach its result without a session,
    // a view or a shared core.
    std::shared_ptr<CLoginUILogic> Session() const override { return nullptr; }
    std::shared_ptr<IDevConfigView> View() const override { return nullptr; }
    std::shared_ptr<IDevConfigTabCore> SharedCore() override { return nullptr; }
    // Both message forms are stored alike as "title: text", so a test sees what was said and not
    // which of the two calls was used.
    void Message(const char16_t* text, const char16_t* title) override
    {
        messages.push_back(QString::fromStdU16String(title).toStdString() + ": " +
                           QString::fromStdU16String(text).toStdString());
    }
    void MessageText(const std::u16string& text, const char16_t* title) override
    {
        messages.push_back(QString::fromStdU16String(title).toStdString() + ": " +
                           QString::fromStdU16String(text).toStdString());
    }
    // Handing the flag back lets the tab stop as it would in the window, and the "busy" line shows
    // that it asked while a save was running.
    bool WarnIfBusy(bool busy) override
    {
        if (busy)
            messages.push_back("busy");
        return busy;
    }
    bool SliderRefused() override { return refuseSliders; }
    bool IsSavePending() const override { return savePending; }
    void SetSavePending(bool pending) override { savePending = pending; }
    int PictureChannel() const override { return 3; }
    bool RecorderClass() const override { return false; }
    FrameModel& FrameState() override { return frame; }
    void RefreshFrame() override { ++frameRefreshes; }
    int PageCode() const override { return pageCode; }
    void SetPageCode(int code) override { pageCode = code; }

    std::vector<std::string> messages;
    bool refuseSliders = false;
    bool savePending = false;
    FrameModel frame;
    int frameRefreshes = 0;
    int pageCode = 0;
};

// Builds a record that a period answer could carry. It is cleared first, so the fields not named
// here read as zero.
std::shared_ptr<tagNET_VIDEOIN_SWITCH_MODE_INFO> DayPeriod(int startHour, int startMinute, int endHour, int endMinute)
{
    auto record = std::make_shared<tagNET_VIDEOIN_SWITCH_MODE_INFO>();
    std::memset(record.get(), 0, sizeof(*record));
    record->emSwitchMode = 2;
    record->nDayStartHour = startHour;
    record->nDayStartMinute = startMinute;
    record->nDayEndHour = endHour;
    record->nDayEndMinute = endMinute;
    return record;
}

} // namespace

TEST(DevConfigTabTest, ImageTabSelectedChannelIsTheListedNumberLessOneAndMinusOneWithoutSelection)
{
    RecordingCore core;
    CDevConfigImageTab tab(core);
    ListModel list;
    list.items = {u"1", u"3", u"4"};
    list.keys = {0, 2, 3};
    // The result is the key of the selected row, not the row: row 1 shows "3", its key is 2, so
    // the channel is 2. A selection of -1 and one past the last row both give -1.
    const std::pair<int, int> cases[] = {{-1, -1}, {0, 0}, {1, 2}, {2, 3}, {3, -1}};
    for (const auto& c : cases) {
        list.selected = c.first;
        tab.TakeChannels(1, list);
        EXPECT_EQ(c.second, tab.GetSelectedChannel()) << c.first;
    }
}

TEST(DevConfigTabTest, PeriodTabReadsTheDayPeriodAndRefusesWhatTheCoreRefuses)
{
    RecordingCore core;
    CDevConfigPeriodTab tab(core);
    core.frame.applyTo = true;
    core.frame.tabsEnabled = true;
    // The answer is handed in directly, with 1 for success. A position counts steps of four
    // minutes: 6 * 60 / 4 = 90 and (18 * 60 + 40) / 4 = 280.
    tab.OnGetFileConfigPara(DayPeriod(6, 0, 18, 40), 1);
    EXPECT_TRUE(tab.Model().enabled);
    EXPECT_EQ(90, tab.Model().lower);  // 06:00 on the 4-minute axis
    EXPECT_EQ(280, tab.Model().upper); // 18:40
    EXPECT_FALSE(core.frame.tabsEnabled) << "the tab row stays off while applying to others";
    EXPECT_TRUE(core.messages.empty());

    core.refuseSliders = true;
    // Counted here because the answer above may have refreshed the frame already; the refused move
    // has to add exactly one.
    const int refreshes = core.frameRefreshes;
    EXPECT_FALSE(tab.OnPeriodSlider(10, 20));
    EXPECT_EQ(90, tab.Model().lower);
    EXPECT_EQ(refreshes + 1, core.frameRefreshes) << "a refused move puts the handles back";
    core.refuseSliders = false;
    // The slider handler accepts handles in the wrong order. Their order is checked when the
    // period is saved.
    EXPECT_TRUE(tab.OnPeriodSlider(200, 100));
    // The end before the start: refused before anything reaches a device.
    tab.SavePeriod();
    ASSERT_EQ(1u, core.messages.size());
    EXPECT_EQ("Error: The time is invalid.", core.messages[0]);

    core.frame.applyTo = false;
    // A failed read brings no record: the sliders are switched off and the error is shown, yet the
    // tab row comes back, as nothing is being applied to others now.
    tab.OnGetFileConfigPara(nullptr, 0);
    EXPECT_FALSE(tab.Model().enabled);
    EXPECT_TRUE(core.frame.tabsEnabled);
    EXPECT_EQ("Error: Failed to get config file information.", core.messages.back());
}

TEST(DevConfigTabTest, AcsTabSetsThePageOfItsSubPageAndRestoresARefusedPort)
{
    RecordingCore core;
    CDevConfigAcsTab tab(core);
    // The sub-page decides the page code that the window works with: 1 gives page 11, while the
    // first sub-page has page 4.
    tab.OnAcsSubPage(1);
    EXPECT_EQ(11, core.pageCode);
    tab.OnAcsSubPage(7); // anything else is the first sub-page
    EXPECT_EQ(4, core.pageCode);
    EXPECT_EQ(AcsSubPage::Config, tab.Model().subPage);

    // Vector elements start out zeroed, so port 0 differs from port 1 in both values and the
    // checks below can only pass once port 1 is shown.
    std::vector<TAG_COM_PARAMS> ports(2);
    ports[1].nBaudIndex = 4;
    ports[1].bOSDP = true;
    tab.OnGetCommRelatedInfo(ports, true);
    EXPECT_TRUE(tab.Model().osdpSupported);
    tab.OnAcsPortChanged(1);
    EXPECT_EQ(4, tab.Model().bitRate.selected);
    EXPECT_EQ(u"4800", tab.Model().bitRate.SelectedText());
    EXPECT_TRUE(tab.Model().osdp);

    // lastTcpPort is the last confirmed port. A failed save puts it back into the field, while a
    // successful one takes over the number in the field, 40000 below.
    tab.Model().lastTcpPort = 37777;
    tab.OnAcsTcpPortText(u"40000");
    tab.OnSaveACSParam(ACS_TCP_PORT, false);
    EXPECT_EQ(u"37777", tab.Model().tcpPort);
    EXPECT_EQ("Error: Save TcpPort failed.", core.messages.back());
    tab.OnAcsTcpPortText(u"40000");
    tab.OnSaveACSParam(ACS_TCP_PORT, true);
    EXPECT_EQ(40000, tab.Model().lastTcpPort);
    EXPECT_EQ("Attention: Save TcpPort succeed.", core.messages.back());
}

TEST(DevConfigTabTest, ZalTabReadsTheMobileSettingsAndWaitsForARunningSave)
{
    RecordingCore core;
    CDevConfigZalTab tab(core);
    auto info = std::make_shared<ZAL_NETWORK_INFO>();
    std::memset(info.get(), 0, sizeof(*info));
    // Two types are listed and the current one, 16, is not among them. It is put in front with its
    // own name, so the list has three rows and row 0 is selected.
    info->nNetTypeCount = 2;
    std::strcpy(info->szNetTypes[0], "LTE");
    std::strcpy(info->szNetTypes[1], "GSM");
    info->stuCellular.emNetType = 16; // "Auto", not among the listed ones
    info->stuCellular.emAuthMode = 3;
    info->stuCellular.bEnable = 1;
    std::strcpy(info->stuCellular.szAPN, "apn.example");
    tab.OnQueryDevNetInfo(info, 1);
    const ZalModel& z = tab.Model();
    ASSERT_EQ(3u, z.netType.items.size());
    EXPECT_EQ(u"Auto", z.netType.items[0]);
    EXPECT_EQ(0, z.netType.selected);
    // The row is the mode less one, so mode 3 is row 2.
    EXPECT_EQ(2, z.authMode.selected);
    EXPECT_TRUE(z.enable);
    EXPECT_FALSE(z.dial);
    EXPECT_EQ(u"apn.example", z.apn);
    EXPECT_TRUE(z.applyEnabled);

    // With a save pending both calls ask the core and stop there: two "busy" lines and no other
    // message.
    core.savePending = true;
    tab.ApplyNetSetting();
    tab.RefreshNetSetting();
    EXPECT_EQ((std::vector<std::string>{"busy", "busy"}), core.messages);
}

// The controller keeps its mobile texts in the local code page: they show as
// the device holds them and an unchanged apply hands the same bytes back.
TEST(DevConfigTabTest, ZalTabMobileTextsCrossTheLocalCodePageBothWays)
{
    RecordingCore core;
    CDevConfigZalTab tab(core);
    auto info = std::make_shared<ZAL_NETWORK_INFO>();
    std::memset(info.get(), 0, sizeof(*info));
    // The literals below are split where a hex digit would follow an escape: in one piece, \xC5
    // and a following 1 would be read as a single escape.
    struct Field { char* field; size_t size; const char* local; const char16_t* shown; };
    NET_CELLULAR_CFG& c = info->stuCellular;
    // "移动网" / "拨号1" / "大门" / "密码Ab" in code page 936.
    const Field fields[] = {
        {c.szAPN, sizeof(c.szAPN), "\xD2\xC6\xB6\xAF\xCD\xF8", u"移动网"},
        {c.szDialNumber, sizeof(c.szDialNumber), "\xB2\xA6\xBA\xC5" "1", u"拨号" u"1"},
        {c.szUserName, sizeof(c.szUserName), "\xB4\xF3\xC3\xC5", u"大门"},
        {c.szPassword, sizeof(c.szPassword), "\xC3\xDC\xC2\xEB" "Ab", u"密码" u"Ab"},
    };
    // The record was zeroed and one byte less than the field is copied, so the text keeps its
    // terminating zero.
    for (const Field& f : fields)
        std::strncpy(f.field, f.local, f.size - 1);
    tab.OnQueryDevNetInfo(info, 1);
    const ZalModel& z = tab.Model();
    const std::u16string* shown[] = {&z.apn, &z.dialNumber, &z.user, &z.password};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(std::u16string(fields[i].shown), *shown[i]) << i;

    // The record is built from the model alone, so equal bytes here show that the conversion to
    // the screen and the one back undo each other.
    const auto sent = tab.NetSettingRecord();
    const NET_CELLULAR_CFG& back = sent->stuCellular;
    const char* sentFields[] = {back.szAPN, back.szDialNumber, back.szUserName, back.szPassword};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_STREQ(fields[i].local, sentFields[i]) << i;
}

// A typed text with characters the local code page lacks is refused, naming
// them (never those of a password), instead of reaching the device as '?'.
TEST(DevConfigTabTest, ZalTabRefusesMobileTextsTheLocalCodePageCannotHold)
{
    // Each missing character is named once, in the order it first appears, so a repeated one is
    // not listed again. A lone surrogate counts as missing, a real question mark does not, and an
    // empty text lacks nothing.
    const std::pair<const char16_t*, const char16_t*> missing[] = {
        {u"Süd 大门 ?", u""}, {u"aőb😀cő", u"ő😀"}, {u"😀😁😀", u"😀😁"}, {u"\xD83D", u"\xD83D"}, {u"", u""}};
    for (const auto& m : missing)
        EXPECT_EQ(std::u16string(m.second), devconfigwindow::MissingFromLocalCodePage(m.first));

    RecordingCore core;
    CDevConfigZalTab tab(core);
    ZalModel& z = tab.Model();
    z.apn = u"移动网";
    z.dialNumber = u"*99#";
    z.user = u"Süd";
    z.password = u"Pass-ő1";
    tab.ApplyNetSetting();
    z.password = u"密码Ab";
    z.user = u"user😀";
    tab.ApplyNetSetting();
    z.user = u"Süd";
    tab.ApplyNetSetting(); // all of them fit
    EXPECT_EQ((std::vector<std::string>{"Attention: Password holds characters that the device cannot store.",
                                        "Attention: UserName holds characters that the device cannot store: 😀"}),
              core.messages);
}

// The commissioning result's text: each code of the table its own, 30 the
// failed command, and a code the table does not list an empty text.
TEST(DevConfigTabTest, AndroidCommissionResultTextsFollowTheirTableAndLeaveOthersEmpty)
{
    // The list takes codes from inside the table, from its gaps (3, 8 and 29) and from just
    // outside it (-6 and 34). An unlisted code must give an empty string and not a null pointer,
    // as EXPECT_STREQ tells the two apart.
    const std::pair<int, const char*> cases[] = {
        {-6, ""},
        {-5, "android debug enable Success"},
        {-1, "install apk Success"},
        {0, "Success"},
        {2, "Android off-line"},
        {3, ""},
        {4, "Close android debug failed"},
        {7, "CMD error"},
        {8, ""},
        {29, ""},
        {30, "CMD failed"},
        {31, "install apk failed"},
        {33, "turn off screen failed"},
        {34, ""},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(c.second, CDevConfigAndroidTab::AndroidDebugText(c.first)) << "code " << c.first;
}
