// The indoor-monitor tab, offscreen, against the virtual indoor monitors: it
// opens with the device's values in every section, a change saved in a
// section reaches the device and nothing else changes, arming and disarming
// take the right password only, failures show a failure text and every
// password input hides what is typed. QUILLON_SCREENSHOT_DIR, when set,
// receives a picture of each section and of the limited model's tab.
#include "../VDPFixture.h"
#include "widgets/SFQTEditCtrl.h"

#include "support/FacadeTestSupport.h"
#include "support/ResourceTestSupport.h"
#include "support/VDPFleetTestSupport.h"
#include "vdpconfig/ui/IndoorMonitorTab.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace vdpfleet;

std::string Text(CSFStatic* label)
{
    char16_t buffer[260] = {};
    label->GetStaticText(buffer, 260);
    return N(buffer);
}

std::string Text(CSFRadioBox* box)
{
    char16_t buffer[64] = {};
    box->GetWindowTextW(buffer, 64);
    return N(buffer);
}

std::string Ip(CSFIPAddressCtrl* ip)
{
    DWORD a = 0;
    ip->GetAddress(a);
    return std::to_string(a >> 24) + "." + std::to_string((a >> 16) & 0xFF) + "." + std::to_string((a >> 8) & 0xFF) +
           "." + std::to_string(a & 0xFF);
}

// As the user types: the tab hears of the change.
void Type(CSFEditCtrl* edit, const std::string& text)
{
    dynamic_cast<QLineEdit*>(edit)->setText(QString::fromStdString(text));
}

// Loads the monitor the way the page does: clears the tab, then the reads.
struct MonitorHost : RecordingHost
{
    std::weak_ptr<CZDHConfigTabEventImp> tab;
    void ResetZDHTab(int mode) override
    {
        if (auto t = tab.lock()) {
            t->ClearInputs(mode);
            t->ClearRecords();
        }
    }
    void ResetZDHFields() override
    {
        if (auto t = tab.lock())
            t->ResetFields(false);
    }
    // The alarm read reaches the tab through the session.
    void SetCommGlobal(const std::shared_ptr<tagCFG_COMMGLOBAL_INFO>& record) override
    {
        if (auto t = tab.lock())
            t->SetCommGlobal(record);
    }
    void SetAlarmZone(const std::shared_ptr<tagCFG_ALARMIN_INFO>& record, int zone, int last) override
    {
        if (auto t = tab.lock())
            t->SetAlarmZone(record, zone, last);
    }
};

// A zone record as the alarm read hands it on (contact already the list's index).
std::shared_ptr<tagCFG_ALARMIN_INFO> ZoneRecord(int32_t contact, int32_t sense, int32_t control)
{
    auto zone = std::make_shared<tagCFG_ALARMIN_INFO>();
    std::memset(zone.get(), 0, sizeof(*zone));
    zone->nAlarmType = contact;
    zone->emSense = sense;
    zone->emCtrl = control;
    return zone;
}

// The owner the tab lives in: a plain window, the session, the worker, and
// the messages the tab shows (answered with `answer`).
struct Owner : IZDHTabOwner
{
    QWidget window;
    std::weak_ptr<CLoginUILogic> session;
    std::weak_ptr<CVDPOperations> ops;
    std::vector<std::string> messages;
    int answer = 1;
    int applyShown = -1;
    void* GetZDHTabParent() override { return &window; }
    std::shared_ptr<CLoginUILogic> GetLoginUILogic() override { return session.lock(); }
    std::shared_ptr<CVDPOperations> GetVDPOperations() override { return ops.lock(); }
    int ShowZDHMessage(const std::u16string& text, const std::u16string& title, bool question) override
    {
        messages.push_back(N(title) + ": " + N(text) + (question ? " ?" : ""));
        return answer;
    }
    void ShowApplyButton(bool show) override { applyShown = show ? 1 : 0; }
};

// What the door-phone tab passes on to the indoor-monitor tab.
struct MonitorResults : IVDPConfigTab
{
    std::weak_ptr<CZDHConfigTabEventImp> tab;
    template <class F>
    void To(F f)
    {
        if (auto t = tab.lock())
            f(*t);
    }
    void SetZDHDevConfigExRet(ENUM_ZDH_TITLES title, ENUM_COMM_ERR check, unsigned long code) override
    {
        To([&](CZDHConfigTabEventImp& t) { t.SetZDHDevConfigExRet(title, check, code); });
    }
    void SetPwdSpecification(std::shared_ptr<tagNET_OUT_USER_MNG_GETCAPS> caps) override
    {
        To([&](CZDHConfigTabEventImp& t) { t.SetPwdSpecification(caps); });
    }
    void SetPwdSpecification_False() override
    {
        To([&](CZDHConfigTabEventImp& t) { t.SetPwdSpecification_False(); });
    }
    void SetConfig_RetEx(ENUM_VDP_OPR op, bool ok, unsigned long code, bool indoor) override
    {
        if (indoor)
            To([&](CZDHConfigTabEventImp& t) { t.OnConfigResult(op, ok, code); });
    }
    void SetVideoTalkInfo(VideoTalkDeviceType, std::string, std::string) override {}
    void SetRegistarInfo(VideoTalkDeviceType, int32_t) override {}
    void SetBuildingInfo(int, std::string, int, std::string) override {}
    void SetBuildingInfoChn(int, std::string, int, std::string, int, std::string) override {}
    void SetZDOCallInfoEx(int32_t, std::string, int, int) override {}
    void SetZDOCallInfo(std::string) override {}
    void SetNetInfo(std::shared_ptr<tagCFG_ZDO_LIST> list) override
    {
        To([&](CZDHConfigTabEventImp& t) { t.SetZDOList(list); });
    }
    void SetSipServerInfo(int, std::string, int, std::string, std::string) override {}
    void SetSipSvrInfo(std::string a, int p, std::string r, std::string d, std::string u, std::string pw,
                       int e) override
    {
        To([&](CZDHConfigTabEventImp& t) { t.SetSipSvrInfo(a, p, r, d, u, pw, e); });
    }
    void ResetZDHSection(bool limited) override
    {
        To([&](CZDHConfigTabEventImp& t) { t.ResetZDHSection(limited); });
    }
    void SetZDHNumberInfo(std::string s, std::string m, int32_t type,
                          std::shared_ptr<tagCFG_ZDH_NUMBER_INFO> record) override
    {
        To([&](CZDHConfigTabEventImp& t) { t.SetZDHNumberInfo(s, m, type, record); });
    }
    void SetSSHInfo(int on) override
    {
        To([&](CZDHConfigTabEventImp& t) { t.SetSSHInfo(on); });
    }
    void SetZDHIpcInfo(std::shared_ptr<tagCFG_ZDH_REMOTE_IPC_INFO> record) override
    {
        To([&](CZDHConfigTabEventImp& t) { t.SetZDHIpcInfo(record); });
    }
    void SetZdsInfo(std::shared_ptr<std::vector<uint8_t>>, std::shared_ptr<tagCFG_ZDO_LIST>) override {}
};

} // namespace

class IndoorMonitorTabTest : public VDPTest
{
protected:
    void SetUp() override
    {
        app = AppIfNone("vdpconfig_monitor_test");
        VDPTest::SetUp();
        resources = std::make_unique<ResourceFolderScope>(QStringLiteral(QUILLON_RESOURCE_DIR));
        monitorHost = std::make_shared<MonitorHost>();
        host = monitorHost;
        session = CreateLoginUILogic(host);
        ops = std::make_shared<CVDPOperations>();
        ops->Attach(session->GetVDPLogic());
        results = std::make_shared<MonitorResults>();
        ops->SetConfigTab(results);
        owner = std::make_shared<Owner>();
        owner->session = session;
        owner->ops = ops;
        owner->window.resize(1000, 700);
        owner->window.show();
    }
    void TearDown() override
    {
        RunAll();
        monitor.reset();
        owner.reset();
        resources.reset();
        VDPTest::TearDown();
    }
    // Makes the tab in the given language and logs in to the monitor at ip.
    void Open(const char* ip, int language = 0)
    {
        monitor = CreateIndoorMonitorTab(owner, language);
        ASSERT_TRUE(monitor && monitor->GetWnd());
        monitor->GetWnd()->MoveWindow(0, 0, 1000, 700);
        monitorHost->tab = monitor;
        results->tab = monitor;
        Login(ip, DEVSGROUP_VDP, 0x81);
        RunAll();
        QApplication::processEvents();
    }
    void Press(int id)
    {
        owner->messages.clear();
        monitor->BTN_OnLButtonUp(id, 0, POINT{0, 0});
        RunAll();
        QApplication::processEvents();
    }
    // The user picks an entry.
    void Choose(int combo, int index)
    {
        monitor->Combo(combo)->SetCurSel(index);
        monitor->SelectChanged(combo, index);
        QApplication::processEvents();
    }
    // Typed one character at a time: the reserved box shows a masked text.
    void TypeReserved(const std::string& text)
    {
        for (char c : text)
            Type(monitor->Edit(ZDH_RESERVED), Text(monitor->Edit(ZDH_RESERVED)) + c);
    }
    void ShowSection(int section)
    {
        monitor->RADIO_OnClicked(1, ZDH_SECTION_TAB + section, POINT{0, 0});
        QApplication::processEvents();
    }
    void Screenshot(const std::string& name)
    {
        const char* dir = std::getenv("QUILLON_SCREENSHOT_DIR");
        if (dir && *dir)
            owner->window.grab().save(QString(dir) + "/" + QString::fromStdString(name) + ".png");
    }
    // The device's configurations and command records, to compare before and after.
    static Json::Value Stored(const char* mac)
    {
        Json::Value s = DeviceState(mac);
        Json::Value out;
        out["configs"] = s["configs"];
        out["channelConfigs"] = s["channelConfigs"];
        out["commandRecords"] = s["commandRecords"];
        out["reservedPhone"] = s["reservedPhone"];
        out["reservedEmail"] = s["reservedEmail"];
        return out;
    }
    std::vector<std::string> Messages() const { return owner->messages; }

    std::unique_ptr<QApplication> app;
    std::unique_ptr<ResourceFolderScope> resources;
    std::shared_ptr<MonitorHost> monitorHost;
    std::shared_ptr<MonitorResults> results;
    std::shared_ptr<Owner> owner;
    std::shared_ptr<CZDHConfigTabEventImp> monitor;
};

// The sections not opened yet are made when first opened, in any order, at
// whatever size the tab has by then: the tab ends with every widget where, as
// large, as shown and as enabled as in a tab made at once, stacked and in the
// tab order of that tab.
TEST_F(IndoorMonitorTabTest, SectionsMadeOnFirstUseAreLaidOutAsATabMadeAtOnce)
{
    auto widgets = [](const std::shared_ptr<CZDHConfigTabEventImp>& tab) {
        auto* view = static_cast<QWidget*>(tab->GetWnd()->GetUIWnd());
        std::vector<std::string> out;
        for (QWidget* w : view->findChildren<QWidget*>()) {
            const QRect r = w->geometry();
            // A table's hidden parts (a scroll bar, a header not shown): Qt
            // sizes them when they show, so a table made at once may keep the
            // size they had before a resize.
            bool inTable = false;
            for (QWidget* p = w->parentWidget(); p && p != view && !inTable; p = p->parentWidget())
                inTable = qobject_cast<QAbstractItemView*>(p) != nullptr;
            if (inTable && !w->isVisibleTo(view)) {
                out.push_back(std::string(w->metaObject()->className()) + " hidden" + (w->isEnabled() ? "" : " disabled"));
                continue;
            }
            out.push_back(std::string(w->metaObject()->className()) + " " + std::to_string(r.x()) + "," +
                          std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" + std::to_string(r.height()) +
                          (w->isVisibleTo(view) ? " shown" : " hidden") + (w->isEnabled() ? "" : " disabled"));
        }
        return out;
    };
    // The tab's focusable widgets in the window's tab order, by their place among the tab's widgets.
    auto tabOrder = [](const std::shared_ptr<CZDHConfigTabEventImp>& tab) {
        auto* view = static_cast<QWidget*>(tab->GetWnd()->GetUIWnd());
        const QList<QWidget*> all = view->findChildren<QWidget*>();
        std::vector<int> out;
        QWidget* window = view->window();
        for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
            if (view->isAncestorOf(w) && w->focusPolicy() != Qt::NoFocus)
                out.push_back(static_cast<int>(all.indexOf(w)));
        return out;
    };
    // The first row that differs, if any.
    auto expectSame = [](const std::vector<std::string>& whole, const std::vector<std::string>& lazy) {
        EXPECT_EQ(whole.size(), lazy.size());
        for (size_t i = 0; i < std::min(whole.size(), lazy.size()); ++i)
            if (whole[i] != lazy[i]) {
                ADD_FAILURE() << "row " << i << "\nat once: " << whole[i] << "\nlater:   " << lazy[i];
                return;
            }
    };
    auto atOnce = CreateIndoorMonitorTab(owner, 0, true);
    auto later = CreateIndoorMonitorTab(owner, 0);
    ASSERT_TRUE(atOnce && atOnce->GetWnd() && later && later->GetWnd());
    for (int section = 0; section < CZDHConfigTabEventImp::kSections; ++section) {
        EXPECT_TRUE(atOnce->SectionMade(section)) << section;
        EXPECT_EQ(section < 1, later->SectionMade(section)) << section;
    }
    EXPECT_LT(widgets(later).size(), widgets(atOnce).size()) << "the later sections wait";
    const std::vector<std::shared_ptr<CZDHConfigTabEventImp>> both = {atOnce, later};
    auto open = [&](int section) {
        for (const auto& tab : both)
            tab->RADIO_OnClicked(1, ZDH_SECTION_TAB + section, POINT{0, 0});
        QApplication::processEvents();
        EXPECT_TRUE(later->SectionMade(section));
    };
    for (const auto& tab : both) {
        tab->GetWnd()->MoveWindow(0, 0, 900, 640);
        tab->GetWnd()->ShowWindow(1);
    }
    QApplication::processEvents();
    // The door stations read after the layout: their captions are fitted
    // then, in the section made at once and in the one made later.
    auto stations = vdpform::MakeZeroed<tagCFG_ZDO_LIST>();
    stations->nCount = 1;
    CopyFixedUtf8(stations->stuZDOInfo[0].szMachineAddress, "Gate");
    for (const auto& tab : both)
        tab->SetZDOList(stations);
    EXPECT_FALSE(later->SectionMade(1));
    open(8);
    EXPECT_FALSE(later->SectionMade(4)) << "one section at a time";
    // Resized and disabled between two openings: the next section is made so.
    for (const auto& tab : both) {
        tab->GetWnd()->MoveWindow(0, 0, 960, 680);
        tab->EnableControls(false);
    }
    open(5);
    open(3);
    open(1);
    open(2);
    open(4);
    open(7);
    open(6);
    expectSame(widgets(atOnce), widgets(later));
    EXPECT_EQ(tabOrder(atOnce), tabOrder(later));
    for (const auto& tab : both)
        tab->EnableControls(true);
    open(3);
    expectSame(widgets(atOnce), widgets(later));
    EXPECT_EQ(tabOrder(atOnce), tabOrder(later));
}

// A caption fits its text when the text is set and takes its row's room at
// each layout: in a section made later as in one made with the tab, whether
// the door stations are read before the last layout or after it.
TEST_F(IndoorMonitorTabTest, DoorStationCaptionsTakeTheRoomOfATabMadeAtOnce)
{
    auto stations = vdpform::MakeZeroed<tagCFG_ZDO_LIST>();
    stations->nCount = 1;
    auto caption = [](const std::shared_ptr<CZDHConfigTabEventImp>& tab) {
        for (QLabel* l : static_cast<QWidget*>(tab->GetWnd()->GetUIWnd())->findChildren<QLabel*>())
            if (l->text() == QStringLiteral("Name of the main door station"))
                return l->geometry();
        return QRect();
    };
    for (bool readFirst : {true, false}) {
        SCOPED_TRACE(readFirst);
        auto atOnce = CreateIndoorMonitorTab(owner, 0, true);
        auto later = CreateIndoorMonitorTab(owner, 0);
        const std::vector<std::shared_ptr<CZDHConfigTabEventImp>> both = {atOnce, later};
        for (const auto& tab : both) {
            tab->GetWnd()->MoveWindow(0, 0, 900, 640);
            tab->GetWnd()->ShowWindow(1);
        }
        QApplication::processEvents();
        for (const auto& tab : both) {
            if (readFirst)
                tab->SetZDOList(stations);
            tab->GetWnd()->MoveWindow(0, 0, 960, 680);
            if (!readFirst)
                tab->SetZDOList(stations);
        }
        QApplication::processEvents();
        ASSERT_FALSE(later->SectionMade(1));
        for (const auto& tab : both)
            tab->RADIO_OnClicked(1, ZDH_SECTION_TAB + 1, POINT{0, 0});
        QApplication::processEvents();
        ASSERT_TRUE(later->SectionMade(1));
        EXPECT_FALSE(caption(atOnce).isNull());
        EXPECT_EQ(caption(atOnce), caption(later));
    }
}

// A section made when first opened keeps the focus where the user left it:
// its address boxes take none as they are made.
TEST_F(IndoorMonitorTabTest, ASectionMadeLateLeavesTheFocusWhereItWas)
{
    QApplication::setActiveWindow(&owner->window);
    ASSERT_TRUE(owner->window.isActiveWindow());
    monitor = CreateIndoorMonitorTab(owner, 0);
    ASSERT_TRUE(monitor && monitor->GetWnd());
    monitor->GetWnd()->MoveWindow(0, 0, 1000, 700);
    QApplication::processEvents();
    auto* tab = dynamic_cast<QWidget*>(monitor->Radio(ZDH_SECTION_TAB));
    ASSERT_TRUE(tab);
    tab->setFocus();
    ASSERT_EQ(tab, QApplication::focusWidget());
    ShowSection(8);
    ASSERT_TRUE(monitor->SectionMade(8));
    EXPECT_EQ(tab, QApplication::focusWidget());

    // In a window not active, the widget it gives the focus back to when
    // activated stays too (the door stations' address box is moved as made).
    QApplication::setActiveWindow(nullptr);
    ASSERT_FALSE(owner->window.isActiveWindow());
    ASSERT_EQ(tab, owner->window.focusWidget());
    ShowSection(1);
    ASSERT_TRUE(monitor->SectionMade(1));
    EXPECT_EQ(tab, owner->window.focusWidget());
}

TEST_F(IndoorMonitorTabTest, OpensWithTheMonitorsValuesInEverySection)
{
    Open("192.168.4.10");
    EXPECT_TRUE(Messages().empty()) << Messages().front();
    EXPECT_FALSE(monitor->ModelLimited());
    Json::Value configs = DeviceState(kMonitor)["configs"];
    for (int section = 1; section < CZDHConfigTabEventImp::kSections; ++section)
        EXPECT_FALSE(monitor->SectionMade(section)) << "made when first opened: " << section;

    // Local information and SIP server.
    EXPECT_EQ(0, monitor->CurrentSection());
    EXPECT_EQ(configs["ZDHNumberInfo"]["ShortNumber"].asString(), Text(monitor->EditByLabel(u"Room")));
    EXPECT_EQ("192.168.4.10", Ip(monitor->IpByLabel(u"Main IP")));
    EXPECT_EQ(0, monitor->Combo(ZDH_MAIN_SUB)->GetCurSel());
    EXPECT_EQ("admin", Text(monitor->EditByLabel(u"Main User")));
    EXPECT_EQ(1, monitor->Radio(ZDH_SSH)->GetCheck());
    std::vector<uint8_t> sip = CommandRecord(kMonitor, "2302");
    EXPECT_EQ(vdp::GetText(sip, SipServerOffsets::kAddress, 64), Ip(monitor->IpByLabel(u"Sip Server IP")));
    EXPECT_EQ(std::to_string(vdp::GetInt(sip, SipServerOffsets::kPort)), Text(monitor->Edit(ZDH_SIP_PORT)));
    EXPECT_EQ(vdp::GetText(sip, SipServerOffsets::kDomain, 64), Text(monitor->EditByLabel(u"Sip Realm")));
    EXPECT_EQ(vdp::GetText(sip, SipServerOffsets::kUserName, 64), Text(monitor->EditByLabel(u"Login User")));
    EXPECT_EQ(vdp::GetInt(sip, SipServerOffsets::kEnable) ? 1 : 0, monitor->Radio(ZDH_INIT_MODE)->GetCheck());

    // Door stations: twenty slots of the 24 the monitor knows.
    CSFComboBox* slot = monitor->Combo(ZDH_ZDO_SLOT);
    EXPECT_EQ(kZDHTabSlots, slot->GetCount());
    EXPECT_EQ(0, slot->GetCurSel());
    EXPECT_EQ("Gate 1", Text(monitor->EditByLabel(u"MainZDO Name")));
    EXPECT_EQ("192.168.4.100", Ip(monitor->IpByLabel(u"MainZDO IP")));
    EXPECT_EQ(configs["ZDOInfo"]["Zdo000"]["Password"].asString(), Text(monitor->EditByLabel(u"MainZDO Pwd")));
    Choose(ZDH_ZDO_SLOT, 19);
    EXPECT_EQ(19, monitor->CurrentSlot());
    EXPECT_EQ(configs["ZDOInfo"]["Zdo019"]["MachineAddress"].asString(), Text(monitor->EditByLabel(u"MainZDO Name")));
    EXPECT_EQ(configs["ZDOInfo"]["Zdo019"]["Address"].asString(), Ip(monitor->IpByLabel(u"MainZDO IP")));

    // Zones: the six-column list holds the device's zones.
    int values[5][8] = {};
    monitor->ZoneValues(values);
    EXPECT_EQ(4, values[0][0]); // "DoorMagnetism": "Door Sensor"
    EXPECT_EQ(1, values[1][1]); // "NC"
    EXPECT_EQ(1, values[2][1]); // delays set: "Delay Alarm"
    EXPECT_EQ(1, values[3][1]); // 10 s
    EXPECT_EQ(2, values[4][1]); // 30 s
    EXPECT_EQ(2, values[2][2]); // "DisableOnce": "Bypass"

    // Alarm modes: the current "AtHome" profile is "Stay" with zones 1, 2, 3 and 6.
    EXPECT_EQ(1, monitor->Radio(ZDH_MODE_TAB + 1)->GetCheck());
    EXPECT_EQ(0, monitor->Radio(ZDH_MODE_TAB)->GetCheck());
    for (int z = 0; z < 8; ++z) {
        const bool on = z == 0 || z == 1 || z == 2 || z == 5;
        EXPECT_EQ(on ? 1 : 0, monitor->Radio(ZDH_MODE_TOGGLE + 8 + z)->GetCheck()) << z;
        EXPECT_EQ(on ? "ON" : "OFF", Text(monitor->Radio(ZDH_MODE_TOGGLE + 8 + z))) << z;
    }

    // Remote cameras: item 0 is the device's entry 32, shown when the section is picked.
    ShowSection(8);
    EXPECT_TRUE(monitor->SectionMade(8));
    Json::Value ipc = configs["ZDHRemoteIPCInfo"]["Ipc32"];
    EXPECT_EQ(ipc["MachineAddress"].asString(), Text(monitor->Edit(ZDH_IPC_NAME)));
    EXPECT_EQ(ipc["Address"].asString(), Ip(monitor->IpByLabel(u"IPC IP")));
    EXPECT_EQ(std::to_string(ipc["Port"].asInt()), Text(monitor->Edit(ZDH_IPC_PORT)));
    EXPECT_EQ(0, monitor->Combo(ZDH_IPC_STREAM)->GetCurSel());

    // User password: the device's rule (six digits).
    EXPECT_TRUE(monitor->DigitsOnly());
    EXPECT_EQ("Please input 6 bytes from numbers.", Text(monitor->PasswordHint()));
}

// The zone lists' drop-down boxes are the bulk of the tab: a load makes none
// of them; opening the wired zones makes the one list the model uses, with
// the values the load read.
TEST_F(IndoorMonitorTabTest, ZoneRowsWaitForTheWiredZonesAndShowTheLoadedValues)
{
    Open("192.168.4.10");
    auto boxes = [&] { return owner->window.findChildren<QComboBox*>().size(); };
    const int loaded = boxes();
    ShowSection(3);
    EXPECT_EQ(loaded + 8 * 5, boxes()) << "rows of the six-column list only, made once";
    ShowSection(0);
    ShowSection(3);
    EXPECT_EQ(loaded + 8 * 5, boxes());
    int values[5][8] = {};
    monitor->ZoneValues(values);
    EXPECT_EQ(4, values[0][0]); // "Door Sensor"
    EXPECT_EQ(1, values[1][1]); // "NC"
    EXPECT_EQ(2, values[4][1]); // 30 s
}

// What lies outside the tables leaves the entry as it was: a sensor, contact,
// status or delay the lists do not have, a zone beyond 8, a mode beyond the
// eight scenes, a zone beyond 8 in a mode's list, and no record at all.
TEST_F(IndoorMonitorTabTest, ValuesOutsideTheTablesLeaveWhatTheTabShows)
{
    Open("192.168.4.10");
    int before[5][8] = {};
    monitor->ZoneValues(before);
    ASSERT_EQ(1, before[2][1]);     // zone 2 shows "Delay Alarm" with 10 s and 30 s
    auto odd = ZoneRecord(2, 4, 7); // "WaterSensor" and a contact and control of no entry
    odd->nDisDelay = 45;
    odd->stuEventHandler.linkage.delay = 45;
    monitor->SetAlarmZone(odd, 1, 0);
    monitor->SetAlarmZone(ZoneRecord(1, 2, 3), 8, 0);  // no ninth row
    monitor->SetAlarmZone(ZoneRecord(1, 2, 3), -1, 1); // nor one before the first; the list takes the values
    monitor->SetAlarmZone(nullptr, 0, 1);
    int after[5][8] = {};
    monitor->ZoneValues(after);
    for (int column = 0; column < 5; ++column)
        for (int zone = 0; zone < 8; ++zone)
            EXPECT_EQ(before[column][zone], after[column][zone]) << "column " << column << " zone " << zone;
    // Inside the tables the same zone changes, each column by its own value.
    auto known = ZoneRecord(0, 35, 0);
    known->nDisDelay = 120;
    known->stuEventHandler.linkage.delay = 60;
    monitor->SetAlarmZone(known, 1, 1);
    monitor->ZoneValues(after);
    EXPECT_EQ((std::vector<int>{7, 0, 1, 5, 3}),
              (std::vector<int>{after[0][1], after[1][1], after[2][1], after[3][1], after[4][1]}));

    // The "Stay" row holds zones 1, 2, 3 and 6; an unknown scene and zone 9 change nothing.
    auto arming = std::make_shared<VDPArmingState>(8);
    std::shared_ptr<tagCFG_COMMGLOBAL_INFO> record(arming, &arming->record);
    record->emCurrentProfile = 2;
    record->nProfileCount = 2;
    record->stuProfiles[0].emName = 9;
    record->stuProfiles[0].nAlarmInChannels = 1;
    record->stuProfiles[1].emName = 2;
    record->stuProfiles[1].nAlarmInChannels = 2;
    record->stuProfiles[1].pnAlarmInChannels[0] = 8;
    record->stuProfiles[1].pnAlarmInChannels[1] = 7;
    monitor->SetCommGlobal(nullptr);
    for (int z = 0; z < 8; ++z)
        EXPECT_EQ(z == 0 || z == 1 || z == 2 || z == 5 ? 1 : 0, monitor->Radio(ZDH_MODE_TOGGLE + 8 + z)->GetCheck())
            << z;
    monitor->SetCommGlobal(record);
    for (int z = 0; z < 8; ++z) {
        EXPECT_EQ(z == 7 ? 1 : 0, monitor->Radio(ZDH_MODE_TOGGLE + 8 + z)->GetCheck()) << z;
        EXPECT_EQ(0, monitor->Radio(ZDH_MODE_TOGGLE + 16 + z)->GetCheck()) << "the next row, zone " << z;
    }
}

TEST_F(IndoorMonitorTabTest, ASavedChangeReachesTheDeviceAndNothingElse)
{
    Open("192.168.4.10");
    const struct
    {
        const char* name;
        int section;
        std::function<void(CZDHConfigTabEventImp&)> change;
        int button;
        std::function<void(Json::Value&, const Json::Value&)> expect;
    } cases[] = {
        {"room", 0, [](CZDHConfigTabEventImp& t) { Type(t.EditByLabel(u"Room"), "1005"); }, ZDH_LOCAL_OK,
         [](Json::Value& s, const Json::Value& after) {
             s["configs"]["ZDHNumberInfo"]["ShortNumber"] = "1005";
             // The SIP server record carries the room as its number (and the
             // main door station's address); the worker owns that record.
             std::vector<uint8_t> sip = CommandRecord(kMonitor, "2302");
             EXPECT_EQ("1005", vdp::GetText(sip, SipServerOffsets::kNumber, 64));
             s["commandRecords"]["2302"] = after["commandRecords"]["2302"];
         }},
        {"door station", 1,
         [](CZDHConfigTabEventImp& t) {
             t.Combo(ZDH_ZDO_SLOT)->SetCurSel(3);
             t.SelectChanged(ZDH_ZDO_SLOT, 3);
             Type(t.EditByLabel(u"MainZDO Name"), "Back gate");
         },
         ZDH_ZDO_SAVE,
         [](Json::Value& s, const Json::Value&) { s["configs"]["ZDOInfo"]["Zdo003"]["MachineAddress"] = "Back gate"; }},
        {"zone", 3,
         [](CZDHConfigTabEventImp& t) {
             t.SetAlarmZone(ZoneRecord(0, 27, 0), 0, 1); // zone 1 becomes an infrared sensor
         },
         ZDH_ZONE_OK,
         [](Json::Value& s, const Json::Value&) {
             s["configs"]["Alarm"][0]["SenseMethod"] = "Infrared";
             // An always-armed zone shows as "24-hour" and is written in that form.
             for (Json::Value& z : s["configs"]["Alarm"])
                 if (z["EnableControl"] == "EnableAlways") {
                     z["EnableControl"] = "Normal";
                     z["DefenceAreaType"] = "Fullday";
                 }
         }},
        {"mode", 4,
         [](CZDHConfigTabEventImp& t) {
             t.Radio(ZDH_MODE_TOGGLE + 8 + 7)->SetCheck(1);
             t.RADIO_OnClicked(1, ZDH_MODE_TOGGLE + 8 + 7, POINT{0, 0});
         },
         ZDH_MODE_OK,
         [](Json::Value& s, const Json::Value&) {
             for (Json::Value& p : s["configs"]["CommGlobal"]["Profiles"])
                 if (p["Name"] == "AtHome")
                     p["AlarmInChannels"].append(7);
         }},
        {"reserved", 7,
         [](CZDHConfigTabEventImp& t) {
             // Typed one character at a time; the box shows a masked text.
             std::string shown;
             for (char c : std::string("home@example.org")) {
                 Type(t.Edit(ZDH_RESERVED), Text(t.Edit(ZDH_RESERVED)) + c);
                 QApplication::processEvents();
             }
         },
         ZDH_RESERVED_SAVE, [](Json::Value& s, const Json::Value&) { s["reservedEmail"] = "home@example.org"; }},
        {"camera", 8, [](CZDHConfigTabEventImp& t) { Type(t.Edit(ZDH_IPC_NAME), "Porch"); }, ZDH_IPC_SAVE,
         [](Json::Value& s, const Json::Value& after) {
             Json::Value& ipcs = s["configs"]["ZDHRemoteIPCInfo"];
             ipcs["Ipc32"]["MachineAddress"] = "Porch";
             // The write gives the tab's entries the protocol it uses for them.
             for (const std::string& key : ipcs.getMemberNames())
                 if (key >= "Ipc32")
                     ipcs[key]["ProtocolType"] = after["configs"]["ZDHRemoteIPCInfo"][key]["ProtocolType"];
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShowSection(c.section);
        Json::Value expected = Stored(kMonitor);
        c.change(*monitor);
        QApplication::processEvents();
        Press(c.button);
        EXPECT_EQ((std::vector<std::string>{"Attention: Config successfully.\r\n"}), Messages());
        Json::Value after = Stored(kMonitor);
        c.expect(expected, after);
        for (const std::string& part : expected.getMemberNames()) {
            if (!expected[part].isObject()) {
                EXPECT_EQ(expected[part], after[part]) << part;
                continue;
            }
            for (const std::string& name : expected[part].getMemberNames())
                EXPECT_EQ(expected[part][name], after[part][name]) << part << "/" << name;
        }
    }
    // The reserved box showed a masked address while the typed one was saved.
    EXPECT_NE("home@example.org", Text(monitor->Edit(ZDH_RESERVED)));
}

TEST_F(IndoorMonitorTabTest, UserPasswordTakesSevenCharactersUnderTheDevicesRules)
{
    Open("192.168.4.10");
    ShowSection(2);
    const struct
    {
        const char* typed;
        const char* confirmed;
        const char* message;
    } cases[] = {
        {"", "", "Attention: New Password length can't be less than "},
        {"ab12", "ab13", "Attention: New passwords do not match."},
        {"a:1", "a:1", "Attention: Password input error."},
        {"1111", "1111", "Attention: Password input error."}, // one kind of character
    };
    // Without rules from the device the hint names the 7 characters the device keeps.
    monitor->SetPwdSpecification_False();
    EXPECT_EQ("Please input 1~7 bytes from letters or numbers or symbols.", Text(monitor->PasswordHint()));
    for (CSFEditCtrl* e : {monitor->Edit(ZDH_NEW_PASSWORD), monitor->Edit(ZDH_CONFIRM_PASSWORD)})
        EXPECT_EQ(7, dynamic_cast<CSFQTEditCtrl*>(e)->TypingLimit());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Json::Value before = Stored(kMonitor);
        Type(monitor->Edit(ZDH_NEW_PASSWORD), c.typed);
        Type(monitor->Edit(ZDH_CONFIRM_PASSWORD), c.confirmed);
        Press(ZDH_PASSWORD_OK);
        ASSERT_EQ(1u, Messages().size());
        EXPECT_EQ(0u, Messages()[0].find(c.message)) << Messages()[0];
        EXPECT_EQ(before, Stored(kMonitor));
    }
    Type(monitor->Edit(ZDH_NEW_PASSWORD), "a1b2c3d");
    Type(monitor->Edit(ZDH_CONFIRM_PASSWORD), "a1b2c3d");
    Press(ZDH_PASSWORD_OK);
    EXPECT_EQ((std::vector<std::string>{"Attention: Config successfully.\r\n"}), Messages());
    EXPECT_EQ("a1b2c3d", UserPasswordOnDevice(session->GetVDPLogic()->GetLoginHandle()).substr(0, 7));

    // No length rule: a repeated character is the last check to fail.
    auto none = std::make_shared<tagNET_OUT_USER_MNG_GETCAPS>();
    *none = tagNET_OUT_USER_MNG_GETCAPS{};
    monitor->SetPwdSpecification(none);
    Type(monitor->Edit(ZDH_NEW_PASSWORD), "1111");
    Type(monitor->Edit(ZDH_CONFIRM_PASSWORD), "1111");
    Press(ZDH_PASSWORD_OK);
    EXPECT_EQ((std::vector<std::string>{"Attention: The new password cannot be consecutive characters."}), Messages());

    // A digits-only rule: letters are refused.
    auto caps = std::make_shared<tagNET_OUT_USER_MNG_GETCAPS>();
    *caps = tagNET_OUT_USER_MNG_GETCAPS{};
    caps->nMinPwdLen = 6;
    caps->nMaxPwdLen = 6;
    std::strcpy(caps->szPwdCharType, "Number");
    monitor->SetPwdSpecification(caps);
    EXPECT_TRUE(monitor->DigitsOnly());
    EXPECT_EQ("Please input 6 bytes from numbers.", Text(monitor->PasswordHint()));
    Type(monitor->Edit(ZDH_NEW_PASSWORD), "12345a");
    Type(monitor->Edit(ZDH_CONFIRM_PASSWORD), "12345a");
    Press(ZDH_PASSWORD_OK);
    EXPECT_EQ((std::vector<std::string>{"Attention: New password illegal."}), Messages());

    // A maximum below the minimum is named, and then no password passes: one
    // of the minimum's length is neither taken by the boxes nor sent.
    auto broken = std::make_shared<tagNET_OUT_USER_MNG_GETCAPS>();
    *broken = tagNET_OUT_USER_MNG_GETCAPS{};
    broken->nMinPwdLen = 5;
    broken->nMaxPwdLen = 3;
    owner->messages.clear();
    monitor->SetPwdSpecification(broken);
    EXPECT_EQ((std::vector<std::string>{"Attention: Device password specification error."}), Messages());
    for (const char* typed : {"135", "13579"}) {
        owner->messages.clear();
        Type(monitor->Edit(ZDH_NEW_PASSWORD), typed);
        Type(monitor->Edit(ZDH_CONFIRM_PASSWORD), typed);
        Press(ZDH_PASSWORD_OK);
        EXPECT_EQ((std::vector<std::string>{"Attention: New Password length can't be less than 5 bytes."}), Messages())
            << typed;
    }
}

// The device's password rules, read before the password section is made,
// are in it when it is made: the hint and the boxes' length.
TEST_F(IndoorMonitorTabTest, PasswordRulesReadBeforeTheSectionIsMadeAreInIt)
{
    Open("192.168.4.10");
    ASSERT_FALSE(monitor->SectionMade(2));
    auto caps = std::make_shared<tagNET_OUT_USER_MNG_GETCAPS>();
    *caps = tagNET_OUT_USER_MNG_GETCAPS{};
    caps->nMinPwdLen = 3;
    caps->nMaxPwdLen = 5;
    std::strcpy(caps->szPwdCharType, "Number");
    monitor->SetPwdSpecification(caps);
    EXPECT_FALSE(monitor->SectionMade(2));
    ShowSection(2);
    ASSERT_TRUE(monitor->SectionMade(2));
    EXPECT_EQ("Please input 3~5 bytes from numbers.", Text(monitor->PasswordHint()));
    for (CSFEditCtrl* e : {monitor->Edit(ZDH_NEW_PASSWORD), monitor->Edit(ZDH_CONFIRM_PASSWORD)})
        EXPECT_EQ(5, dynamic_cast<CSFQTEditCtrl*>(e)->TypingLimit());
    EXPECT_TRUE(dynamic_cast<QWidget*>(monitor->Button(ZDH_PASSWORD_OK))->isEnabled());
}

// The door-station section made after the monitor's load has its inputs as
// the load and the page's enabling left them: the slot list open, the inputs
// and the enable box enabled.
// The room and the main monitor's address and account wait, disabled, for the
// device's numbering; then a sub monitor may change its main's, a main may not.
TEST_F(IndoorMonitorTabTest, TheMainInputsWaitForTheNumberingAndFollowTheMonitorsRole)
{
    auto enabled = [](auto* control) { return dynamic_cast<QWidget*>(control)->isEnabled(); };
    auto sheet = [](CSFEditCtrl* edit) { return dynamic_cast<QWidget*>(edit)->styleSheet(); };
    {
        auto waiting = CreateIndoorMonitorTab(owner, 0);
        QApplication::processEvents();
        EXPECT_FALSE(enabled(waiting->EditByLabel(u"Room")));
        EXPECT_FALSE(enabled(waiting->IpByLabel(u"Main IP")));
        EXPECT_FALSE(enabled(waiting->EditByLabel(u"Main User")));
        EXPECT_FALSE(enabled(waiting->EditByLabel(u"Main Pwd")));
        EXPECT_TRUE(enabled(waiting->EditByLabel(u"Login User")));
        // Disabled as a switched-off edit is: greyed.
        EXPECT_TRUE(sheet(waiting->EditByLabel(u"Main User")).contains(QStringLiteral("rgb(230,230,230)")));
    }
    Open("192.168.4.10"); // a main monitor
    ASSERT_EQ(0, monitor->Combo(ZDH_MAIN_SUB)->GetCurSel());
    EXPECT_TRUE(enabled(monitor->EditByLabel(u"Room")));
    const QString open = sheet(monitor->EditByLabel(u"Room"));
    const struct
    {
        int32_t role;
        bool mainInputs;
    } cases[] = {{VDP_SUB_MONITOR, true}, {VDP_MAIN_MONITOR, false}, {0, true}, {VDP_MAIN_MONITOR, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.role);
        auto record = std::make_shared<tagCFG_ZDH_NUMBER_INFO>();
        record->emType = c.role;
        std::strcpy(record->szShortNumber, "1#2");
        std::strcpy(record->szMainDeviceIP, "192.168.4.11");
        std::strcpy(record->szUsername, "keeper");
        monitor->SetZDHNumberInfo("", "", c.role, record);
        QApplication::processEvents();
        EXPECT_TRUE(enabled(monitor->EditByLabel(u"Room")));
        EXPECT_EQ(c.mainInputs, enabled(monitor->IpByLabel(u"Main IP")));
        EXPECT_EQ(c.mainInputs, enabled(monitor->EditByLabel(u"Main User")));
        EXPECT_EQ(c.mainInputs, enabled(monitor->EditByLabel(u"Main Pwd")));
        EXPECT_EQ(c.mainInputs, sheet(monitor->EditByLabel(u"Main Pwd")) == open);
        EXPECT_EQ("keeper", Text(monitor->EditByLabel(u"Main User")));
        EXPECT_EQ("192.168.4.11", Ip(monitor->IpByLabel(u"Main IP")));
    }
}

TEST_F(IndoorMonitorTabTest, DoorStationSectionMadeLateTakesTheEnablingOfItsInputs)
{
    Open("192.168.4.10");
    ASSERT_FALSE(monitor->SectionMade(1));
    monitor->EnableControls(false);
    monitor->EnableControls(true);
    ShowSection(1);
    ASSERT_TRUE(monitor->SectionMade(1));
    auto enabled = [](auto* control) { return dynamic_cast<QWidget*>(control)->isEnabled(); };
    EXPECT_TRUE(enabled(monitor->Combo(ZDH_ZDO_SLOT)));
    EXPECT_EQ(kZDHTabSlots, monitor->Combo(ZDH_ZDO_SLOT)->GetCount());
    EXPECT_TRUE(enabled(monitor->EditByLabel(u"MainZDO Name")));
    EXPECT_TRUE(enabled(monitor->IpByLabel(u"MainZDO IP")));
    EXPECT_TRUE(enabled(monitor->Radio(ZDH_ZDO_ENABLE)));
}

TEST_F(IndoorMonitorTabTest, ArmingAndDisarmingTakeTheMonitorsPasswordOnly)
{
    Open("192.168.4.10");
    auto arming = [] { return DeviceState(kMonitor)["configs"]["CommGlobal"]; };
    const struct
    {
        int button;
        int edit;
        const char* password;
        const char* message;
        bool changes;
    } cases[] = {
        {ZDH_ARM_OK, ZDH_ARM_PASSWORD, "", "Attention: Arming password can't be empty.", false},
        {ZDH_ARM_OK, ZDH_ARM_PASSWORD, "654321", "Attention: Alarmd Password error.\r\n", false},
        {ZDH_ARM_OK, ZDH_ARM_PASSWORD, "123456", "Attention: Config successfully.\r\n", true},
        {ZDH_DISARM_OK, ZDH_DISARM_PASSWORD, "", "Attention: Disarm password can't be empty.", false},
        {ZDH_DISARM_OK, ZDH_DISARM_PASSWORD, "123457", "Attention: Disarm password error.\r\n", false},
        {ZDH_DISARM_OK, ZDH_DISARM_PASSWORD, "123456", "Attention: Config successfully.\r\n", true},
    };
    ShowSection(5);
    monitor->ArmModeCombo()->SetCurSel(1); // "AwayMode"
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password);
        ShowSection(c.button == ZDH_ARM_OK ? 5 : 6);
        Json::Value before = arming();
        Type(monitor->Edit(c.edit), c.password);
        Press(c.button);
        EXPECT_EQ((std::vector<std::string>{c.message}), Messages());
        EXPECT_EQ(!c.changes, before == arming());
    }
    EXPECT_FALSE(arming()["AlarmEnable"].asBool());
}

TEST_F(IndoorMonitorTabTest, EveryFailedSectionShowsAFailureText)
{
    Open("192.168.4.10");
    Type(monitor->Edit(ZDH_ARM_PASSWORD), "123456");
    Type(monitor->Edit(ZDH_DISARM_PASSWORD), "123456");
    Type(monitor->Edit(ZDH_NEW_PASSWORD), "a1b2c3");
    Type(monitor->Edit(ZDH_CONFIRM_PASSWORD), "a1b2c3");
    monitor->SetPwdSpecification_False();
    for (char c : std::string("me@example.org"))
        Type(monitor->Edit(ZDH_RESERVED), Text(monitor->Edit(ZDH_RESERVED)) + c);
    CorvaSetDeviceOnline(kMonitor, 0);
    for (int button : {ZDH_LOCAL_OK, ZDH_ZDO_SAVE, ZDH_PASSWORD_OK, ZDH_ZONE_OK, ZDH_MODE_OK, ZDH_ARM_OK, ZDH_DISARM_OK,
                       ZDH_RESERVED_SAVE, ZDH_IPC_SAVE}) {
        SCOPED_TRACE(button);
        Press(button);
        ASSERT_EQ(1u, Messages().size());
        EXPECT_EQ(std::string::npos, Messages()[0].find("successfully")) << Messages()[0];
        EXPECT_GT(Messages()[0].size(), std::string("Attention: ").size());
    }
    // A read that fails says so.
    monitor->OnConfigResult(VDP_OPR_GET_ZDH_CONFIG, false, 0x80000002);
    EXPECT_EQ("Attention: Failed to get configuration.", owner->messages.back());
}

TEST_F(IndoorMonitorTabTest, InputChecksStopBeforeAnythingIsSent)
{
    Open("192.168.4.10");
    Json::Value before = Stored(kMonitor);
    ShowSection(8);
    // A name over 20 bytes asks first; Cancel sends nothing.
    owner->answer = 2;
    Type(monitor->Edit(ZDH_IPC_NAME),
         "\xe9\x97\xa8\xe9\x97\xa8\xe9\x97\xa8\xe9\x97\xa8\xe9\x97\xa8\xe9\x97\xa8\xe9\x97\xa8");
    Press(ZDH_IPC_SAVE);
    ASSERT_EQ(1u, Messages().size());
    EXPECT_NE(std::string::npos, Messages()[0].find("exceeds the limit")) << Messages()[0];
    owner->answer = 1;
    const struct
    {
        const char* name;
        const char* port;
        const char* message;
    } cases[] = {
        {"", "554", "Attention: IPC Name can't be empty."},
        {"Porch", "0", "Attention: Ipc port between 1 and 65535."},
    };
    for (const auto& c : cases) {
        Type(monitor->Edit(ZDH_IPC_NAME), c.name);
        Type(monitor->Edit(ZDH_IPC_PORT), c.port);
        Press(ZDH_IPC_SAVE);
        EXPECT_EQ((std::vector<std::string>{c.message}), Messages());
    }
    // Clear All: no built-in account, nothing sent until the next save.
    Press(ZDH_IPC_CLEAR);
    for (int i = 32; i < 64; ++i) {
        const tagCFG_ZDH_REMOTE_IPC& e = monitor->RemoteIPCs().stuRemoteIPC[i];
        EXPECT_STREQ("", e.szUserName) << i;
        EXPECT_STREQ("", e.szPassword) << i;
        EXPECT_STREQ("0.0.0.0", e.szAddress) << i;
        EXPECT_EQ(554, e.nPort);
        EXPECT_EQ(2, e.emStreamType);
    }
    EXPECT_EQ("", Text(monitor->EditByLabel(u"IPC Password")));
    // An e-mail that is no address.
    ShowSection(7);
    TypeReserved("nobody");
    Press(ZDH_RESERVED_SAVE);
    EXPECT_EQ((std::vector<std::string>{"Attention: Email address format error."}), Messages());
    EXPECT_EQ(before, Stored(kMonitor));
    // Every password input echoes as a password.
    ASSERT_FALSE(monitor->PasswordEdits().empty());
    for (CSFEditCtrl* e : monitor->PasswordEdits())
        EXPECT_EQ(QLineEdit::Password, dynamic_cast<QLineEdit*>(e)->echoMode());
    for (const char16_t* key : {u"Main Pwd", u"Sip Register Pwd", u"Login Pwd", u"MainZDO Pwd", u"IPC Password",
                                u"New Password", u"Confirm Password", u"Alarmd Password", u"DisAlarmd Password"})
        EXPECT_EQ(QLineEdit::Password, dynamic_cast<QLineEdit*>(monitor->EditByLabel(key))->echoMode()) << N(key);
}

// The worker takes the reserved information before its contact is checked:
// after a refused address, a write of that section sends the typed one.
TEST_F(IndoorMonitorTabTest, ARefusedContactIsTheWorkersAlready)
{
    Open("192.168.4.10");
    const Json::Value before = Stored(kMonitor);
    ShowSection(7);
    TypeReserved("nobody");
    Press(ZDH_RESERVED_SAVE);
    EXPECT_EQ((std::vector<std::string>{"Attention: Email address format error."}), Messages());
    EXPECT_EQ(before, Stored(kMonitor));
    ops->RunOperation(VDP_OPR_SET_ZDH_RESERVED_INFO, session->GetVDPLogic()->GetLoginHandle());
    RunAll();
    EXPECT_EQ("nobody", Stored(kMonitor)["reservedEmail"].asString());
}

TEST_F(IndoorMonitorTabTest, TabBarPagesAndSectionsShowOneAtATime)
{
    Open("192.168.4.10");
    EXPECT_FALSE(monitor->Button(ZDH_PREVIOUS)->IsEnabled());
    EXPECT_TRUE(monitor->Button(ZDH_NEXT)->IsEnabled());
    Press(ZDH_NEXT);
    EXPECT_EQ(4, monitor->FirstVisibleTab());
    EXPECT_TRUE(monitor->Button(ZDH_PREVIOUS)->IsEnabled());
    EXPECT_FALSE(monitor->Button(ZDH_NEXT)->IsEnabled());
    EXPECT_FALSE(Visible(monitor->Radio(ZDH_SECTION_TAB + 3)));
    EXPECT_TRUE(Visible(monitor->Radio(ZDH_SECTION_TAB + 8)));
    Press(ZDH_PREVIOUS);
    EXPECT_EQ(0, monitor->FirstVisibleTab());

    static const char* const kNames[9] = {"local",  "door-stations", "password", "zones",  "modes",
                                          "arming", "disarming",     "reserved", "cameras"};
    for (int n = 0; n < 9; ++n) {
        SCOPED_TRACE(n);
        ShowSection(n);
        EXPECT_EQ(n, monitor->CurrentSection());
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(k == n ? 1 : 0, monitor->Radio(ZDH_SECTION_TAB + k)->GetCheck());
        EXPECT_EQ(n == 0, Visible(monitor->Button(ZDH_LOCAL_OK)));
        EXPECT_EQ(n == 8, Visible(monitor->Button(ZDH_IPC_CLEAR)));
        EXPECT_EQ(n == 3, Visible(monitor->ZoneList(false)));
        EXPECT_FALSE(Visible(monitor->InputErrorMark(0)));
        Screenshot(std::string("indoor-monitor-") + std::to_string(n) + "-" + kNames[n]);
    }
    // Clicking the checked tab again keeps it checked.
    monitor->RADIO_OnClicked(0, ZDH_SECTION_TAB + 8, POINT{0, 0});
    EXPECT_EQ(1, monitor->Radio(ZDH_SECTION_TAB + 8)->GetCheck());
    // Only the chosen alarm mode's toggles show.
    ShowSection(4);
    monitor->RADIO_OnClicked(1, ZDH_MODE_TAB + 6, POINT{0, 0});
    EXPECT_TRUE(Visible(monitor->Radio(ZDH_MODE_TOGGLE + 8 * 6)));
    EXPECT_FALSE(Visible(monitor->Radio(ZDH_MODE_TOGGLE + 8)));
    EXPECT_FALSE(Visible(monitor->Radio(ZDH_MODE_TAB + 2))); // "WholeMode" is never offered
}

TEST_F(IndoorMonitorTabTest, LimitedModelOffersFiveTabsAndTheShortZoneList)
{
    Open("192.168.4.12");
    ASSERT_TRUE(monitor->ModelLimited());
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(k <= 3 || k == 8, Visible(monitor->Radio(ZDH_SECTION_TAB + k))) << k;
    EXPECT_FALSE(Visible(monitor->Button(ZDH_PREVIOUS)));
    EXPECT_FALSE(Visible(monitor->Button(ZDH_NEXT)));
    ShowSection(3);
    EXPECT_TRUE(Visible(monitor->ZoneList(true)));
    EXPECT_FALSE(Visible(monitor->ZoneList(false)));
    Screenshot("indoor-monitor-limited-zones");
    ShowSection(0);
    Screenshot("indoor-monitor-limited");

    // The short list's change reaches the device with the short list's indices
    // (zones change only while the monitor is disarmed; disarming ends the
    // bypass the tab still shows, which the save then writes again).
    Json::Value before = DeviceState(kSmallMonitor)["configs"]["Alarm"];
    Type(monitor->Edit(ZDH_DISARM_PASSWORD), "123456");
    Press(ZDH_DISARM_OK);
    ASSERT_EQ((std::vector<std::string>{"Attention: Config successfully.\r\n"}), Messages());
    monitor->SetAlarmZone(ZoneRecord(1, 0, 3), 0, 1); // zone 1 removed, normally closed
    ShowSection(3);
    Press(ZDH_ZONE_OK);
    EXPECT_EQ((std::vector<std::string>{"Attention: Config successfully.\r\n"}), Messages());
    Json::Value after = DeviceState(kSmallMonitor)["configs"]["Alarm"];
    EXPECT_EQ("DisableAlways", after[0]["EnableControl"].asString());
    EXPECT_EQ("NC", after[0]["SensorType"].asString());
    for (Json::ArrayIndex i = 1; i < before.size(); ++i)
        EXPECT_EQ(before[i], after[i]) << i;

    // Going back to a full model restores the full bar.
    monitor->ApplyModelLimit(false);
    EXPECT_TRUE(Visible(monitor->Button(ZDH_NEXT)));
    EXPECT_EQ(0, monitor->CurrentSection());
}
