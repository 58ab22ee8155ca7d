// The door-phone tab on the configuration page, offscreen, against the
// virtual door phones: a door station and a management station open with the
// devices' values, a change saved reaches the device and nothing else, a
// failed write shows a failure and password inputs never show what is typed.
// QUILLON_SCREENSHOT_DIR, when set, receives a picture of each mode.
#include "../../configsession/SessionFixture.h"
#include "../../devconfig/ui/DevConfigPageFixture.h"

#include "base/SFStreamConvert.h"
#include "config/UIConfigStore.h"
#include "devconfig/ui/DevConfigEventImp.h"
#include "devconfig/ui/DevConfigTreesView.h"
#include "devconfig/ui/DevConfigVdpTabHost.h"
#include "helper/DevTypeHelper.h"
#include "support/FacadeTestSupport.h"
#include "support/ResourceTestSupport.h"
#include "support/VDPFleetTestSupport.h"
#include "support/WidgetTestSupport.h"
#include "vdpconfig/VDPOperations.h"
#include "vdpconfig/ui/VDPConfigTabEventImp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScrollArea>
#include <QScrollBar>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <tuple>

namespace {

using namespace vdpfleet;

void Type(CSFEditCtrl* edit, const char16_t* text)
{
    edit->SetWindowTextW(text);
}

QLineEdit* Line(CSFEditCtrl* edit)
{
    return dynamic_cast<QLineEdit*>(edit);
}

// A host that lends the tab a window and nothing else: the tab on its own.
struct BareTabHost : IVDPTabHost {
    QWidget* parent = nullptr;
    void* GetVDPTabParent() override { return parent; }
    std::shared_ptr<CLoginUILogic> GetLoginUILogic() override { return nullptr; }
    std::shared_ptr<CVDPOperations> GetVDPOperations() override { return nullptr; }
    bool IsVDPBusy() override { return false; }
    void SetVDPBusy(bool) override {}
    void ReloadDevice() override {}
    void HideConfigButton() override {}
    int ShowTabMessage(const std::u16string&, const std::u16string&) override { return 1; }
};

struct DoorText;

class VDPTabTest : public SessionTest {
protected:
    void SetUp() override
    {
        app = AppIfNone("vdpconfig_ui_test");
        SessionTest::SetUp();
        ASSERT_TRUE(LoadDevTypeConfigFrom(DEV_TYPE_TABLE));
        ASSERT_EQ(1, CorvaLoadFleet(VDP_FIXTURE_DIR "/VDPFleet.json"));
        resources = std::make_unique<ResourceFolderScope>(QStringLiteral(QUILLON_RESOURCE_DIR));
        window = ShowDevConfigPage(session, messages, 640);
        ASSERT_TRUE(window);
    }
    void TearDown() override
    {
        RunAll();
        window.reset();
        resources.reset();
        SessionTest::TearDown();
    }
    CVDPConfigTabEventImp* Tab() { return window->DoorPhone().GetTab(); }
    // A door phone listed beside the one opened (same kind), with the password the page has for it.
    struct Phone {
        const char* ip;
        const char* mac;
        const char* password;
    };
    static DeviceInfoPtr Listed(const char* ip, const char* mac, const char* type, const char* password)
    {
        DeviceInfoPtr device = MakeDeviceInfo();
        device->searchRecord.ipVersion = 4;
        CopyFixedUtf8(device->searchRecord.ip, ip);
        CopyFixedUtf8(device->searchRecord.mac, mac);
        CopyFixedUtf8(device->searchRecord.deviceType, type);
        device->searchRecord.port = 37777;
        CopyFixedUtf8(device->userName, "admin");
        CopyFixedUtf8(device->password, password);
        return device;
    }
    // Double-clicks the door phone at ip in the device tree and waits for its tab.
    void Open(const char* ip, const char* mac, const char* type, const std::vector<Phone>& others = {})
    {
        window->GetLogic()->ClearDeviceTrees();
        window->Trees().UpdateDevicesInTrees(Listed(ip, mac, type, "Admin123456"), false, 0);
        int index = 1;
        for (const Phone& p : others)
            window->Trees().UpdateDevicesInTrees(Listed(p.ip, p.mac, type, p.password), false, index++);
        POINT p{0, 0};
        void* item = window->Trees().TreeItem(false, 0, 0);
        ASSERT_TRUE(item);
        messages.clear();
        window->Trees().OnItemDbClick(item, p);
        ASSERT_TRUE(RunUntil([&] { return window->GetLogic()->Frame().vdpTab; })) << ip;
        RunAll();
        QApplication::processEvents();
    }
    // "Apply to...", every listed device checked, "Config"; waits for the run's end.
    void ApplyToAll()
    {
        auto logic = window->GetLogic();
        window->BTN_OnClicked(DC_BTN_APPLY_TO);
        ASSERT_TRUE(logic->Frame().applyTo);
        ASSERT_EQ(1u, logic->MultiTree().size());
        logic->SetChecked(0, -1, true);
        messages.clear();
        window->BTN_OnClicked(DC_BTN_CONFIG);
        RunUntil([&] { return !session->IsBatchConfiguring() && !logic->IsVDPBusy(); });
        QApplication::processEvents();
    }
    // The results of the run, device by device: address, result code, then the details' values.
    std::vector<std::string> RunResults()
    {
        std::vector<std::string> out;
        auto logic = window->GetLogic();
        std::string shown;
        window->DoorPhone().SetResultDetailsHandler(
            [&](const std::string& address, int kind, int section, int failDetail, uint32_t error, int code,
                const std::u16string&) {
                shown = address + " kind " + std::to_string(kind) + " section " + std::to_string(section) +
                        " state " + std::to_string(code) + " detail " + std::to_string(failDetail) + " error " +
                        std::to_string(error);
            });
        const auto& devices = logic->MultiTree()[0].devices;
        for (size_t i = 0; i < devices.size(); ++i) {
            shown.clear();
            logic->ShowDeviceResultDetails(0, static_cast<int>(i));
            out.push_back(shown);
        }
        return out;
    }
    // Presses the tab's Save and waits for the message that ends it.
    void Save()
    {
        messages.clear();
        Tab()->BTN_OnLButtonUp(VDP_SAVE, 0, POINT{0, 0});
        RunUntil([&] { return !messages.empty() && !window->GetLogic()->IsVDPBusy(); });
        QApplication::processEvents();
    }
    void Screenshot(const char* name)
    {
        const char* dir = std::getenv("QUILLON_SCREENSHOT_DIR");
        if (dir && *dir)
            window->GetWidget()->grab().save(QString(dir) + "/" + name + ".png");
    }
    // The device's named configurations with the given members replaced.
    static Json::Value ConfigsWith(const char* mac, const std::vector<std::pair<std::vector<std::string>, Json::Value>>& changes)
    {
        Json::Value configs = DeviceState(mac)["configs"];
        for (const auto& c : changes) {
            Json::Value* v = &configs;
            for (const std::string& key : c.first)
                v = &(*v)[key];
            *v = c.second;
        }
        return configs;
    }
    static void LoadFleetWithout(const char* where, const char* name, int device)
    {
        Json::Value fleet;
        std::ifstream(VDP_FIXTURE_DIR "/VDPFleet.json") >> fleet;
        fleet["devices"][device][where].removeMember(name);
        ASSERT_EQ(1, CorvaLoadFleetText(fleet.toStyledString().c_str()));
    }

    std::map<std::pair<std::string, int>, std::vector<std::string>>
    SaveDoorTexts(const std::vector<DoorText>& texts, const std::function<void(const DoorText&, CSFEditCtrl*)>& shown);

    std::unique_ptr<QApplication> app;
    std::unique_ptr<ResourceFolderScope> resources;
    std::shared_ptr<CDevConfigEventImp> window;
    std::vector<std::string> messages;
};

TEST_F(VDPTabTest, DoorStationOpensWithItsValuesAndSavesOnlyWhatChanged)
{
    Open("192.168.4.20", kStation, "ZDO");
    CVDPConfigTabEventImp* tab = Tab();
    ASSERT_TRUE(tab);
    EXPECT_EQ(0, tab->GetMode());
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_TRUE(Visible(tab->GetWnd()));
    EXPECT_EQ("8001", Text(tab->Edit(VDP_ROOM_NO)));
    EXPECT_EQ("888888", Text(tab->Edit(VDP_CENTER_NUMBER)));
    EXPECT_EQ("2", Text(tab->Edit(VDP_BUILDING_NO)));
    EXPECT_EQ("3", Text(tab->Edit(VDP_UNIT_NO)));
    EXPECT_TRUE(tab->Radio(VDP_BUILDING)->GetCheck());
    EXPECT_TRUE(Visible(tab->Button(VDP_SAVE)));
    EXPECT_FALSE(Visible(tab->ZdoName())) << "management-station inputs stay hidden";
    Screenshot("vdp-door-station");

    Json::Value before = DeviceState(kStation);
    Type(tab->Edit(VDP_ROOM_NO), u"8005");
    Type(tab->Edit(VDP_CENTER_NUMBER), u"777777");
    tab->RADIO_OnClicked(0, VDP_RESTART, POINT{0, 0}); // no restart: shows the hint only
    ASSERT_EQ(1u, messages.size());
    tab->Radio(VDP_RESTART)->SetCheck(0);
    Save();
    EXPECT_EQ((std::vector<std::string>{"Attention: Config successfully."}), messages);
    Json::Value after = DeviceState(kStation);
    EXPECT_EQ(0, after["reboots"].asInt());
    Json::Value expected = before["configs"];
    expected["ZDOBasicInfo"]["Number"] = "8005";
    expected["ZDOCallInfo"]["ManagerNumber"] = "777777";
    // The section number is always written; without the Chinese numbering it has no input and reads 0.
    expected["Building"]["SectionNumber"] = "0";
    for (const char* name : {"ZDOBasicInfo", "ZDOCallInfo", "ZDOCall", "DialRule", "Building", "ZDOInfo"})
        EXPECT_EQ(expected[name], after["configs"][name]) << name;
    EXPECT_EQ(before["commandRecords"]["2301"], after["commandRecords"]["2301"]);
}

// With the Chinese interface (the interface language setting 1) the page's
// door-phone tab has the Chinese forms, a door station's save numbers it by
// the Chinese rules, and an indoor monitor's reserved contact is a phone number.
TEST_F(VDPTabTest, TheChineseInterfaceGetsTheChineseFormsAndNumbering)
{
    struct Chinese
    {
        Chinese()
        {
            CUIConfigStore::Instance().Update([](UIConfigValues& v) { v.nLanguage = UI_LANGUAGE_CHINESE; });
        }
        ~Chinese()
        {
            CUIConfigStore::Instance().Update([](UIConfigValues& v) { v.nLanguage = UI_LANGUAGE_ENGLISH; });
        }
    } chinese;
    window.reset();
    window = ShowDevConfigPage(session, messages, 640);
    ASSERT_TRUE(window);
    Open("192.168.4.20", kStation, "ZDO");
    CVDPConfigTabEventImp* tab = Tab();
    ASSERT_TRUE(tab);
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_TRUE(Visible(tab->Radio(VDP_ISSUE)));
    EXPECT_EQ("1", Text(tab->Edit(VDP_ISSUE_NO))) << "the device's section";
    EXPECT_EQ(4, tab->Combo(VDP_SERVER_TYPE)->GetCount());
    EXPECT_FALSE(Visible(tab->Button(VDP_UPLOAD))) << "no ring tones";
    Screenshot("vdp-door-station-chinese");

    // The section ticked and the server's port changed: the numbers go out
    // padded, with the section switch, and the SIP number joins them bare.
    tab->Radio(VDP_ISSUE)->SetCheck(1);
    tab->RADIO_OnClicked(1, VDP_ISSUE, POINT{0, 0});
    Type(tab->Edit(VDP_SERVER_PORT), u"5070");
    tab->Radio(VDP_RESTART)->SetCheck(0);
    Save();
    EXPECT_EQ((std::vector<std::string>{"Attention: Config successfully."}), messages);
    const Json::Value building = DeviceState(kStation)["configs"]["Building"];
    EXPECT_EQ("01", building["SectionNumber"].asString());
    EXPECT_EQ("02", building["BuildingNumber"].asString());
    EXPECT_EQ("03", building["BuildingUnitNumber"].asString());
    EXPECT_TRUE(building["EnableSection"].asBool());
    const QByteArray sip =
        QByteArray::fromHex(QByteArray::fromStdString(DeviceState(kStation)["commandRecords"]["2302"].asString()));
    ASSERT_GT(sip.size(), static_cast<int>(SipServerOffsets::kNumber));
    EXPECT_EQ("01002038001", std::string(sip.constData() + SipServerOffsets::kNumber));

    Open("192.168.4.10", kMonitor, "ZDH");
    CZDHConfigTabEventImp* monitor = Tab()->IndoorMonitorTab();
    ASSERT_TRUE(monitor);
    monitor->RADIO_OnClicked(1, ZDH_SECTION_TAB + 7, POINT{0, 0});
    for (char c : std::string("13812345678")) // typed as the box masks it, one digit at a time
        Line(monitor->Edit(ZDH_RESERVED))->setText(Line(monitor->Edit(ZDH_RESERVED))->text() + QLatin1Char(c));
    messages.clear();
    monitor->BTN_OnLButtonUp(ZDH_RESERVED_SAVE, 0, POINT{0, 0});
    RunUntil([&] { return !messages.empty() && !window->GetLogic()->IsVDPBusy(); });
    EXPECT_EQ(0u, messages.empty() ? 1u : messages[0].find("Attention: Config successfully."))
        << ::testing::PrintToString(messages);
    EXPECT_EQ("13812345678", DeviceState(kMonitor)["reservedPhone"].asString());
}

// The lines under the section captions run whole from their left end to
// their right end, on the door station and on the indoor monitor.
TEST_F(VDPTabTest, SectionRulesAreWholeLines)
{
    RECT page{0, 0, 1097, 582};
    window->MovePage(&page);
    const struct {
        const char* ip;
        const char* mac;
        const char* type;
    } opened[] = {{"192.168.4.20", kStation, "ZDO"}, {"192.168.4.10", kMonitor, "ZDH"}};
    for (const auto& o : opened) {
        SCOPED_TRACE(o.type);
        Open(o.ip, o.mac, o.type);
        QWidget* shown = o.type == std::string("ZDH") ? static_cast<QWidget*>(Tab()->IndoorMonitorTab()->GetWnd()->GetUIWnd())
                                                      : dynamic_cast<QWidget*>(Tab()->GetWnd());
        ASSERT_TRUE(shown);
        int rules = 0;
        for (QWidget* w : shown->findChildren<QWidget*>()) {
            if (w->height() != 1 || w->width() < 300 || !w->isVisibleTo(shown))
                continue;
            ++rules;
            const QImage line = w->grab().toImage();
            ASSERT_EQ(w->width(), line.width());
            int gaps = 0;
            for (int x = 0; x < line.width(); ++x)
                if (QColor(line.pixel(x, 0)) != QColor(0xD3, 0xDA, 0xE4))
                    ++gaps;
            EXPECT_EQ(0, gaps) << "a rule " << w->width() << " px wide";
        }
        EXPECT_GE(rules, 3);
        Screenshot(o.type == std::string("ZDH") ? "vdp-indoor-monitor-rules" : "vdp-door-station-rules");
    }
}

TEST_F(VDPTabTest, EachDoorStationShowsOnlyItsOwnValues)
{
    // The unit door station has no extension number and the villa station no
    // keep-alive: neither may show the other's.
    const struct {
        const char* ip;
        const char* mac;
        const char* number, *extension, *registerTime;
    } opened[] = {
        {"192.168.4.20", kStation, "8001", "", "60"},
        {"192.168.4.21", kOtherStation, "9001", "9901", ""},
        {"192.168.4.20", kStation, "8001", "", "60"},
    };
    for (const auto& o : opened) {
        SCOPED_TRACE(o.ip);
        Open(o.ip, o.mac, "ZDO");
        CVDPConfigTabEventImp* tab = Tab();
        ASSERT_TRUE(tab);
        EXPECT_EQ(o.number, Text(tab->Edit(VDP_ROOM_NO)));
        EXPECT_EQ(o.extension, Text(tab->Edit(VDP_EXT_NUMBER)));
        EXPECT_EQ(o.registerTime, Text(tab->Edit(VDP_REGISTER_TIME)));
    }
}

TEST_F(VDPTabTest, ManagementStationShowsAndKeepsItsStationsLocalTexts)
{
    // The device holds these texts; its record gives them in code page 936.
    Json::Value fleet;
    std::ifstream(VDP_FIXTURE_DIR "/VDPFleet.json") >> fleet;
    for (Json::Value& device : fleet["devices"]) {
        if (device["mac"].asString() != kManagement)
            continue;
        Json::Value& entry = device["configs"]["ZDOInfo"]["Zdo000"];
        entry["MachineAddress"] = "门口";
        entry["Username"] = "门卫";
        entry["Password"] = "Café1";
        device["configs"]["ZDOInfo"]["Zdo001"]["MachineAddress"] = "Café 大门";
    }
    ASSERT_EQ(1, CorvaLoadFleetText(fleet.toStyledString().c_str()));
    Open("192.168.4.30", kManagement, "ZDS");
    CVDPConfigTabEventImp* tab = Tab();
    ASSERT_TRUE(tab);
    EXPECT_EQ("门口", Text(tab->ZdoName()));
    EXPECT_EQ("门卫", Text(tab->ZdoUser()));
    EXPECT_EQ("Café1", Text(tab->ZdoPassword()));
    tab->SelectChanged(VDP_ZDO_LIST, 1);
    tab->Combo(VDP_ZDO_LIST)->SetCurSel(1);
    EXPECT_EQ("Café 大门", Text(tab->ZdoName()));
    Screenshot("vdp-management-station-local-names");

    // A save with nothing changed leaves the names as the device holds them.
    const Json::Value before = DeviceState(kManagement)["configs"]["ZDOInfo"];
    Save();
    EXPECT_EQ((std::vector<std::string>{"Attention: Config successfully."}), messages);
    const Json::Value after = DeviceState(kManagement)["configs"]["ZDOInfo"];
    for (const char* key : {"Zdo000", "Zdo001"})
        for (const char* member : {"MachineAddress", "Username", "Password"})
            EXPECT_EQ(before[key][member], after[key][member]) << key << " " << member;
    EXPECT_EQ("门口", after["Zdo000"]["MachineAddress"].asString());
}

// "Save" stays on the view over the scrolled form: wherever the form is
// scrolled, no button covers the restart box, the hint or another button.
TEST_F(VDPTabTest, DoorStationSaveLeavesTheRestartBoxAndItsHintReadable)
{
    // The page as the program's main window (1100 x 740) places it, with a
    // program sheet that gives the box its font when it is first styled.
    const QString sheetBefore = qApp->styleSheet();
    qApp->setStyleSheet(QStringLiteral("CSFQTRadioBox{font-size:19px;}"));
    struct Restore {
        QString sheet;
        ~Restore() { qApp->setStyleSheet(sheet); }
    } restore{sheetBefore};
    RECT page{0, 0, 1097, 582};
    window->MovePage(&page);
    // After an indoor monitor, which leaves the tab laid out: the station's
    // own parts come with the door station.
    Open("192.168.4.10", kMonitor, "ZDH");
    Open("192.168.4.20", kStation, "ZDO");
    CVDPConfigTabEventImp* tab = Tab();
    ASSERT_TRUE(tab);
    auto* view = dynamic_cast<QWidget*>(tab->GetWnd());
    auto* save = dynamic_cast<QWidget*>(tab->Button(VDP_SAVE));
    auto* restart = dynamic_cast<QWidget*>(tab->Radio(VDP_RESTART));
    auto* browse = dynamic_cast<QWidget*>(tab->Button(VDP_BROWSE));
    auto* upload = dynamic_cast<QWidget*>(tab->Button(VDP_UPLOAD));
    ASSERT_TRUE(view && save && restart && browse && upload);
    QLabel* hint = nullptr;
    for (QLabel* label : view->findChildren<QLabel*>())
        if (label->text() == QStringLiteral("Some configurations need to be restarted to take effect."))
            hint = label;
    ASSERT_TRUE(hint);
    auto* scroll = view->findChild<QScrollArea*>();
    ASSERT_TRUE(scroll);
    // "Upload" sits on the view beside "Save"; "Browse" scrolls with the form.
    EXPECT_FALSE(scroll->isAncestorOf(upload));
    EXPECT_TRUE(scroll->isAncestorOf(browse));
    const std::vector<std::pair<const char*, QWidget*>> shown = {
        {"Save", save}, {"Browse", browse}, {"Upload", upload}, {"restart box", restart}, {"hint", hint}};
    for (const auto& w : shown)
        ASSERT_TRUE(w.second->isVisible()) << w.first;
    auto placed = [view](QWidget* w) { return QRect(w->mapTo(view, QPoint(0, 0)), w->size()); };
    for (int position : {scroll->verticalScrollBar()->minimum(), scroll->verticalScrollBar()->maximum()}) {
        scroll->verticalScrollBar()->setValue(position);
        QApplication::processEvents();
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(placed(shown[i].second).intersects(placed(shown[j].second)))
                    << shown[i].first << " covers " << shown[j].first << ", scrolled to " << position;
    }
    Screenshot("vdp-door-station-save");
    // "Upload" ends 40 pixels from the tab's right edge, "Browse" 10 left of
    // it; the restart box is 160 wide, or as wide as its whole text needs.
    EXPECT_EQ(view->width() - 40, placed(upload).right() + 1);
    EXPECT_EQ(placed(upload).left() - 10, placed(browse).right() + 1);
    EXPECT_EQ(19, restart->font().pixelSize());
    const int needed =
        20 + QFontMetrics(restart->font()).horizontalAdvance(qobject_cast<QAbstractButton*>(restart)->text());
    EXPECT_LT(160, needed);
    EXPECT_EQ(QSize(needed, 24), restart->size());
}

// "Save" keeps its 78 x 34 in the door station's place and in the management
// station's, as "Browse" and "Upload" beside it, whichever station came before.
TEST_F(VDPTabTest, SaveKeepsItsSizeInEveryStationsPlace)
{
    RECT page{0, 0, 1097, 582};
    window->MovePage(&page);
    const struct
    {
        const char* ip;
        const char* station;
        const char* kind;
        int mode;
    } rows[] = {
        {"192.168.4.20", kStation, "ZDO", 0},
        {"192.168.4.30", kManagement, "ZDS", 1},
        {"192.168.4.20", kStation, "ZDO", 0},
    };
    for (const auto& row : rows) {
        Open(row.ip, row.station, row.kind);
        CVDPConfigTabEventImp* tab = Tab();
        ASSERT_TRUE(tab) << row.kind;
        ASSERT_EQ(row.mode, tab->GetMode()) << row.kind;
        auto* save = dynamic_cast<QWidget*>(tab->Button(VDP_SAVE));
        ASSERT_TRUE(save) << row.kind;
        EXPECT_TRUE(save->isVisible()) << row.kind;
        EXPECT_EQ(QSize(78, 34), save->size()) << row.kind;
        if (row.mode == 0) {
            EXPECT_EQ(QSize(78, 34), dynamic_cast<QWidget*>(tab->Button(VDP_BROWSE))->size());
            EXPECT_EQ(QSize(78, 34), dynamic_cast<QWidget*>(tab->Button(VDP_UPLOAD))->size());
        }
    }
}

// A page built when first shown makes its door-phone tab only when a door
// phone is first loaded; the tab then opens with the device's values as one
// made with the page does.
TEST_F(VDPTabTest, PageBuiltWhenShownMakesTheTabForTheFirstDoorPhone)
{
    window.reset();
    window = CreateDevConfigEventImp(nullptr, session, true);
    ASSERT_TRUE(window);
    window->SetMessageBox([this](const std::u16string& text, const std::u16string& title, int) {
        messages.push_back(N(title) + ": " + N(text));
        return 1;
    });
    RECT rc{0, 0, 1100, 640};
    window->MovePage(&rc);
    EXPECT_FALSE(window->IsContentsBuilt());
    window->ShowPage(1);
    ASSERT_TRUE(window->IsContentsBuilt());
    EXPECT_FALSE(window->DoorPhone().GetBuiltTab());

    Open("192.168.4.20", kStation, "ZDO");
    CVDPConfigTabEventImp* tab = window->DoorPhone().GetBuiltTab();
    ASSERT_TRUE(tab);
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_TRUE(Visible(tab->GetWnd()));
    // Beside the device tree, over the page but its bottom bar.
    const QSize page = window->GetWidget()->size();
    EXPECT_EQ(QRect(220, 0, page.width() - 220, page.height() - 50), dynamic_cast<QWidget*>(tab->GetWnd())->geometry());
    EXPECT_EQ("8001", Text(tab->Edit(VDP_ROOM_NO)));
    EXPECT_EQ("888888", Text(tab->Edit(VDP_CENTER_NUMBER)));
    EXPECT_EQ("2", Text(tab->Edit(VDP_BUILDING_NO)));
    EXPECT_TRUE(Visible(tab->Button(VDP_SAVE)));
    Screenshot("vdp-door-station-first-load");

    // Saved as from a tab made with the page.
    Type(tab->Edit(VDP_ROOM_NO), u"8005");
    Save();
    EXPECT_EQ((std::vector<std::string>{"Attention: Config successfully."}), messages);
    EXPECT_EQ("8005", DeviceState(kStation)["configs"]["ZDOBasicInfo"]["Number"].asString());
}

TEST_F(VDPTabTest, DoorStationChecksRefuseBeforeAnythingIsSent)
{
    Open("192.168.4.20", kStation, "ZDO");
    CVDPConfigTabEventImp* tab = Tab();
    const struct {
        int edit;
        const char16_t* text;
        bool buildingBox;
        const char* message;
    } cases[] = {
        // An empty number wins over every other wrong input.
        {VDP_ROOM_NO, u"", true, "ZDO No. can't be null."},
        {VDP_BUILDING_NO, u"", true, "Building No. can't be null."},
        {VDP_UNIT_NO, u"", true, "Unit No. can't be null."},
        {VDP_SERVER_IP, u"300.1.1", true, "Invalid IP address."},
        {VDP_REGISTER_TIME, u"", true, "Please input register time."},
        {VDP_SERVER_PORT, u"", true, "Server Port can't be empty."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        Open("192.168.4.20", kStation, "ZDO");
        Type(tab->Edit(VDP_REGISTER_TIME), u"60");
        Type(tab->Edit(VDP_SERVER_PORT), u"5060");
        Type(tab->Edit(VDP_SERVER_IP), u"192.168.4.1");
        Type(tab->Edit(c.edit), c.text);
        if (c.edit == VDP_ROOM_NO)
            Type(tab->Edit(VDP_SERVER_IP), u"bad");
        CorvaClearCallLog();
        Save();
        EXPECT_EQ((std::vector<std::string>{std::string("Attention: ") + c.message}), messages);
        EXPECT_EQ(0, Count("NetSetNamedConfig"));
        EXPECT_FALSE(window->GetLogic()->IsVDPBusy());
    }
    // An unchecked "Building" box lets an empty number pass its check.
    Open("192.168.4.20", kStation, "ZDO");
    Type(tab->Edit(VDP_REGISTER_TIME), u"60");
    tab->Radio(VDP_BUILDING)->SetCheck(0);
    Type(tab->Edit(VDP_BUILDING_NO), u"");
    Save();
    EXPECT_EQ((std::vector<std::string>{"Attention: Config successfully."}), messages);
}

TEST_F(VDPTabTest, EditsCorrectPortsAndRegisterTimesWhenEditingEnds)
{
    Open("192.168.4.20", kStation, "ZDO");
    CVDPConfigTabEventImp* tab = Tab();
    const struct {
        int id;
        const char16_t* typed;
        const char* shown;
    } cases[] = {
        {VDP_SERVER_PORT, u"70000", "65535"}, {VDP_SERVER_PORT, u"0", "1"},      {VDP_SERVER_PORT, u"00", "00"},
        {VDP_ZDS_PORT, u"65536", "65535"},    {VDP_REGISTER_TIME, u"0", "10"},   {VDP_REGISTER_TIME, u"3601", "3600"},
        {VDP_REGISTER_TIME, u"3600", "3600"},
    };
    for (const auto& c : cases) {
        CSFEditCtrl* edit = tab->Edit(c.id);
        Type(edit, c.typed);
        std::u16string typed = c.typed;
        tab->EDIT_OnEnterPressed(c.id, &typed[0]);
        EXPECT_EQ(c.shown, Text(edit)) << N(c.typed);
    }
    // Unit numbers start at 1.
    const QValidator* unit = Line(tab->Edit(VDP_UNIT_NO))->validator();
    ASSERT_TRUE(unit);
    int pos = 0;
    for (const auto& c : {std::make_pair("07", QValidator::Invalid), std::make_pair("17", QValidator::Acceptable)}) {
        QString text = c.first;
        EXPECT_EQ(c.second, unit->validate(text, pos)) << c.first;
    }
}

TEST_F(VDPTabTest, ManagementStationOpensWithItsTableAndSavesAnEntry)
{
    Open("192.168.4.30", kManagement, "ZDS");
    CVDPConfigTabEventImp* tab = Tab();
    EXPECT_EQ(1, tab->GetMode());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(3, tab->Combo(VDP_ZDO_LIST)->GetCount());
    EXPECT_EQ("Block 1", Text(tab->ZdoName()));
    EXPECT_EQ("00008001", Text(tab->ZdoMiddle()));
    EXPECT_EQ("Door0001", Text(tab->ZdoPassword()));
    EXPECT_TRUE(Visible(tab->ZdoName()));
    EXPECT_FALSE(Visible(tab->Edit(VDP_ROOM_NO))) << "door-station inputs stay hidden";
    EXPECT_FALSE(Visible(tab->ZdoPort()));
    Screenshot("vdp-management-station");
    // Its inputs sit on the tab's view; the switches, the station selectors
    // and "Add ZDO" scroll with the form.
    {
        auto* scroll = dynamic_cast<QWidget*>(tab->GetWnd())->findChild<QScrollArea*>();
        ASSERT_TRUE(scroll);
        auto q = [](auto* facade) { return dynamic_cast<QWidget*>(facade); };
        const std::pair<QWidget*, bool> placed[] = {
            {q(tab->ZdsServerIp()), false},
            {q(tab->Edit(VDP_ZDS_PORT)), false},
            {q(tab->ZdsDomain()), false},
            {q(tab->ZdoName()), false},
            {q(tab->ZdoIp()), false},
            {q(tab->ZdoMiddle()), false},
            {q(tab->ZdoUser()), false},
            {q(tab->ZdoPassword()), false},
            {q(tab->ZdsEnable()), true},
            {q(tab->ZdoEnable()), true},
            {q(tab->Combo(VDP_ZDO_LIST)), true},
            {q(tab->ZdoKind()), true},
            {q(tab->Button(VDP_ADD_ZDO)), true},
        };
        for (size_t i = 0; i < std::size(placed); ++i) {
            ASSERT_TRUE(placed[i].first) << i;
            EXPECT_EQ(placed[i].second, scroll->isAncestorOf(placed[i].first)) << i;
        }
    }

    // The second entry: show it, rename it, save.
    tab->SelectChanged(VDP_ZDO_LIST, 1);
    tab->Combo(VDP_ZDO_LIST)->SetCurSel(1);
    EXPECT_EQ("Block 2", Text(tab->ZdoName()));
    Type(tab->ZdoName(), u"Block9");
    Json::Value expected = DeviceState(kManagement)["configs"];
    expected["ZDOInfo"]["Zdo001"]["MachineAddress"] = "Block9";
    Save();
    EXPECT_EQ((std::vector<std::string>{"Attention: Config successfully."}), messages);
    EXPECT_EQ(expected, DeviceState(kManagement)["configs"]);

    // A port outside 1..65535 sends nothing.
    Type(tab->Edit(VDP_ZDS_PORT), u"0");
    CorvaClearCallLog();
    Save();
    EXPECT_EQ((std::vector<std::string>{"Attention: Sip port between 1 and 65535"}), messages);
    EXPECT_EQ(0, Count("NetSetNamedConfig"));
}

// The door-phone forms and the indoor-monitor tab are made in turns of their
// own: what is asked of the monitor tab in between reaches it once it is made,
// and its address boxes do not take the focus the door-phone forms left.
TEST_F(VDPTabTest, IndoorMonitorTabFollowsInTheNextTurnWithWhatWasAskedOfIt)
{
    CVDPConfigTabEventImp* tab = Tab();
    ASSERT_TRUE(tab && tab->GetWnd());
    EXPECT_FALSE(tab->IndoorMonitorTabBuilt()) << "made with the door-phone forms";
    tab->EnableControls(false);
    EXPECT_FALSE(tab->IndoorMonitorTabBuilt()) << "a call to the monitor tab waits for its turn";
    ASSERT_TRUE(RunUntil([&] { return tab->IndoorMonitorTabBuilt(); }));
    CZDHConfigTabEventImp* monitor = tab->IndoorMonitorTab();
    ASSERT_TRUE(monitor && monitor->GetWnd());
    auto* view = static_cast<QWidget*>(tab->GetWnd()->GetUIWnd());
    auto* monitorView = static_cast<QWidget*>(monitor->GetWnd()->GetUIWnd());
    EXPECT_FALSE(monitorView->isVisible());
    EXPECT_FALSE(dynamic_cast<QWidget*>(monitor->Radio(ZDH_SECTION_TAB + 1))->isEnabled());
    tab->EnableControls(true);
    EXPECT_TRUE(dynamic_cast<QWidget*>(monitor->Radio(ZDH_SECTION_TAB + 1))->isEnabled());

    // Opened, the monitor shows the device's values as always.
    Open("192.168.4.10", kMonitor, "ZDH");
    EXPECT_EQ(monitor, tab->IndoorMonitorTab());
    EXPECT_TRUE(monitorView->isVisible());
    EXPECT_EQ(view->size(), monitorView->size()) << "placed over the forms";
    Json::Value configs = DeviceState(kMonitor)["configs"];
    EXPECT_EQ(configs["ZDHNumberInfo"]["ShortNumber"].asString(), Text(monitor->EditByLabel(u"Room")));
}

// Door and management stations never show the indoor-monitor tab, so their
// loads do not make it; the first indoor monitor does, over the next turns and
// in the state the page last asked for.
TEST_F(VDPTabTest, OnlyAnIndoorMonitorMakesTheIndoorMonitorTab)
{
    auto top = std::make_unique<QWidget>();
    top->resize(900, 700);
    top->show();
    auto host = std::make_shared<BareTabHost>();
    host->parent = top.get();
    // Made as the page makes it when a door phone's reads are first sent.
    auto tab = CVDPConfigTabEventImp::CreateInstance(host, 0, true);
    tab->PrepareFor(0x83);
    tab->GetWnd()->MoveWindow(0, 0, 800, 600);
    tab->GetWnd()->ShowWindow(1);
    RunAll();
    for (int group : {0x83, 0x82}) {
        SCOPED_TRACE(group);
        tab->PrepareFor(group);
        tab->ApplyDeviceGroup(group);
        tab->EnableControls(false);
        // A station's reads that the monitor tab also takes.
        tab->SetNetInfo(vdpform::MakeZeroed<tagCFG_ZDO_LIST>());
        tab->SetSSHInfo(1);
        tab->SetPwdSpecification_False();
        RunAll();
        EXPECT_FALSE(tab->IndoorMonitorTabBuilt());
        EXPECT_EQ(group == 0x83 ? 1 : 0, tab->GetMode());
        EXPECT_TRUE(Visible(tab->Button(VDP_SAVE)));
    }

    tab->PrepareFor(0x81);
    EXPECT_FALSE(tab->IndoorMonitorTabBuilt()) << "made in the turns that follow";
    ASSERT_TRUE(RunUntil([&] { return tab->IndoorMonitorTabBuilt(); }));
    CZDHConfigTabEventImp* monitor = tab->IndoorMonitorTab();
    ASSERT_TRUE(monitor && monitor->GetWnd());
    EXPECT_FALSE(dynamic_cast<QWidget*>(monitor->Radio(ZDH_SECTION_TAB + 1))->isEnabled())
        << "the page's last EnableControls reaches the tab made later";
    tab->EnableControls(true);
    EXPECT_TRUE(dynamic_cast<QWidget*>(monitor->Radio(ZDH_SECTION_TAB + 1))->isEnabled());
    tab->ApplyDeviceGroup(0x81);
    auto* view = static_cast<QWidget*>(tab->GetWnd()->GetUIWnd());
    auto* monitorView = static_cast<QWidget*>(monitor->GetWnd()->GetUIWnd());
    EXPECT_TRUE(monitorView->isVisible());
    EXPECT_EQ(view->size(), monitorView->size()) << "placed over the forms";

    // Back to a station: the tab made stays, hidden under the station's form.
    tab->PrepareFor(0x82);
    tab->ApplyDeviceGroup(0x82);
    EXPECT_EQ(monitor, tab->IndoorMonitorTab());
    EXPECT_FALSE(monitorView->isVisible());
    EXPECT_TRUE(Visible(tab->Button(VDP_SAVE)));
    // The window goes first, as the page's does: its views still tell their tab.
    top.reset();
    tab.reset();
    RunAll();
}

// A station's own form is made over the turns after its load starts, while
// the tab is hidden: for the last station prepared only.
TEST_F(VDPTabTest, AStationsFormIsMadeAheadForTheLastStationPreparedWhileTheTabIsHidden)
{
    auto top = std::make_unique<QWidget>();
    top->resize(900, 700);
    top->show();
    auto host = std::make_shared<BareTabHost>();
    host->parent = top.get();
    auto tab = CVDPConfigTabEventImp::CreateInstance(host, 0, true, true, true);
    tab->GetWnd()->MoveWindow(0, 0, 800, 600);
    tab->PrepareFor(0x82);
    tab->PrepareFor(0x83);
    EXPECT_FALSE(tab->ManagementStationFormMade()) << "made in the turns that follow";
    ASSERT_TRUE(RunUntil([&] { return tab->ManagementStationFormMade(); }));
    RunAll();
    EXPECT_FALSE(tab->DoorStationFormMade()) << "the station prepared first made its form";
    tab->PrepareFor(0x82);
    ASSERT_TRUE(RunUntil([&] { return tab->DoorStationFormMade() && tab->AudioRowMade(); }));
    for (QWidget* w : tab->DoorStationWidgets())
        EXPECT_FALSE(w->isVisible());
    tab->ApplyDeviceGroup(0x82);
    tab->GetWnd()->ShowWindow(1);
    EXPECT_TRUE(Visible(tab->Edit(VDP_ROOM_NO)));
    EXPECT_FALSE(Visible(tab->Edit(VDP_ZDS_PORT)));

    // Shown, the tab makes no form ahead: it would show over the station's.
    auto shown = CVDPConfigTabEventImp::CreateInstance(host, 0, true, true, false);
    shown->PrepareFor(0x83);
    RunAll();
    EXPECT_FALSE(shown->ManagementStationFormMade());
    // A tab that goes (its window first) while its turns wait leaves them nothing to do.
    auto goneTop = std::make_unique<QWidget>();
    auto goneHost = std::make_shared<BareTabHost>();
    goneHost->parent = goneTop.get();
    auto gone = CVDPConfigTabEventImp::CreateInstance(goneHost, 0, true, true, true);
    gone->PrepareFor(0x82);
    goneTop.reset();
    gone.reset();
    RunAll();
    top.reset();
    tab.reset();
    shown.reset();
    RunAll();
}

// The hidden indoor-monitor inputs carry the point record from a write to the
// next read through their own limits. A station's or monitor's load makes
// none of them; made when a read needs them, they give the record a tab that
// had them from the start gives, in every mode: the values of the last write
// cut as the inputs cut them, not those the reads left since.
TEST_F(VDPTabTest, HiddenIndoorMonitorInputsMadeOnNeedCarryTheRecordAsInputsMadeAtOnce)
{
    auto top = std::make_unique<QWidget>();
    top->resize(900, 700);
    top->show();
    auto host = std::make_shared<BareTabHost>();
    host->parent = top.get();
    auto fields = [](const PROJECT_POINT_INFO_EX& p) {
        return std::vector<std::string>{FixedText(p.ipAddress),
                                        FixedText(p.roomNo),
                                        FixedText(p.mainIp),
                                        std::to_string(p.mainSubKind),
                                        FixedText(p.mainUser),
                                        FixedText(p.mainPassword),
                                        FixedText(p.sipServerIp),
                                        std::to_string(p.sipServerPort),
                                        FixedText(p.sipRegisterPassword),
                                        FixedText(p.sipRealm),
                                        FixedText(p.loginUser),
                                        FixedText(p.loginPassword),
                                        std::to_string(p.initMode),
                                        std::to_string(p.sshEnable)};
    };
    // The inputs' texts and enabling, as the read finds them.
    auto inputs = [](CVDPConfigTabEventImp& tab) {
        std::vector<std::string> out;
        for (CSFEditCtrl* e : tab.AllEdits())
            out.push_back(Text(e) + (dynamic_cast<QWidget*>(e)->isEnabled() ? "" : " disabled"));
        out.push_back(std::to_string(tab.Combo(VDP_MAIN_SUB)->GetCurSel()));
        return out;
    };
    std::vector<std::shared_ptr<CVDPConfigTabEventImp>> made;
    for (int group : {0x82, 0x83, 0x81}) {
        SCOPED_TRACE(group);
        auto atOnce = CVDPConfigTabEventImp::CreateInstance(host, 0, true);
        ASSERT_FALSE(atOnce->AllEdits().empty()); // makes the hidden inputs now
        EXPECT_TRUE(atOnce->IndoorMonitorInputsMade());
        auto later = CVDPConfigTabEventImp::CreateInstance(host, 0, true);
        EXPECT_FALSE(later->IndoorMonitorInputsMade());
        for (const auto& tab : {atOnce, later}) {
            tab->GetWnd()->MoveWindow(0, 0, 800, 600);
            tab->GetWnd()->ShowWindow(1);
            tab->PrepareFor(group);
            tab->ApplyDeviceGroup(group);
            tab->ClearRecords();
            // Longer than the room (9), main password (6 digits) and port (5) inputs let the user type.
            tab->SetZDHNumberInfo("1234567890AB", "", VDP_SUB_MONITOR, nullptr);
            tab->SetSipSvrInfo("10.20.30.40", 123456, "Register-7", "realm.example", "sip-user", "sip-pass", 1);
            tab->SetSSHInfo(1);
            tab->SetVideoTalkInfo(VT_INDOOR_MONITOR, "1001", "ZDH"); // writes the record to the inputs
            // Read after the write: the inputs keep the written values.
            tab->SetSipSvrInfo("10.9.9.9", 5060, "Other-8", "other.example", "other-user", "other-pass", 0);
        }
        RunAll();
        EXPECT_FALSE(later->IndoorMonitorInputsMade()) << "a load makes none of them";
        EXPECT_EQ(fields(atOnce->PointInfo()), fields(later->PointInfo())) << "before the read";
        EXPECT_EQ("10.9.9.9", FixedText(later->PointInfo().sipServerIp));
        for (const auto& tab : {atOnce, later})
            tab->UpdateData(true);
        EXPECT_TRUE(later->IndoorMonitorInputsMade()) << "made for the read";
        EXPECT_EQ(fields(atOnce->PointInfo()), fields(later->PointInfo()));
        // The device's texts come back whole.
        EXPECT_EQ("1234567890AB", FixedText(later->PointInfo().roomNo));
        EXPECT_EQ("10.20.30.40", FixedText(later->PointInfo().sipServerIp));
        EXPECT_EQ(123456, later->PointInfo().sipServerPort);
        EXPECT_EQ(0, std::memcmp(&atOnce->PointInfo(), &later->PointInfo(), sizeof(PROJECT_POINT_INFO_EX)));
        EXPECT_EQ(inputs(*atOnce), inputs(*later));
        // Written again once made: both ways as before.
        for (const auto& tab : {atOnce, later}) {
            tab->ClearRecords();
            tab->SetZDHNumberInfo("42", "", VDP_MAIN_MONITOR, nullptr);
            tab->SetVideoTalkInfo(VT_INDOOR_MONITOR, "1002", "ZDH");
            tab->UpdateData(true);
        }
        EXPECT_EQ(0, std::memcmp(&atOnce->PointInfo(), &later->PointInfo(), sizeof(PROJECT_POINT_INFO_EX)));
        EXPECT_EQ(inputs(*atOnce), inputs(*later));
        atOnce->GetWnd()->ShowWindow(0);
        later->GetWnd()->ShowWindow(0);
        made.push_back(atOnce);
        made.push_back(later);
    }
    // The window goes first, as the page's does: its views still tell their tab.
    top.reset();
    made.clear();
    RunAll();
}

// The management station's form is made when a station first shows it or a
// read or accessor needs it. A door station's, a management station's and a
// switch from one to the other's tab is then, widget for widget, the tab made
// at once: place, size, visibility, enabling, texts, stacking and tab order,
// and a save reads the same records from it.
TEST_F(VDPTabTest, StationFormsMadeOnNeedMatchATabMadeAtOnce)
{
    // Every widget of the tab in stacking order (children in order, depth
    // first), then the focusable ones in the window's tab order.
    // Those of a form not made in the other tab are left out.
    auto widgets = [](QWidget* view, const std::vector<QWidget*>& without) {
        std::vector<std::string> out;
        std::vector<QWidget*> all;
        std::function<void(QWidget*, const std::string&)> walk = [&](QWidget* w, const std::string& path) {
            int i = 0;
            for (QObject* o : w->children()) {
                auto* c = qobject_cast<QWidget*>(o);
                if (!c || std::find(without.begin(), without.end(), c) != without.end())
                    continue;
                const std::string at = path + "/" + std::to_string(i++);
                std::string text;
                if (auto* e = qobject_cast<QLineEdit*>(c))
                    text = e->text().toStdString();
                else if (auto* b = qobject_cast<QAbstractButton*>(c))
                    text = b->text().toStdString() + (b->isChecked() ? " checked" : "");
                else if (auto* l = qobject_cast<QLabel*>(c))
                    text = l->text().toStdString();
                else if (auto* combo = qobject_cast<QComboBox*>(c))
                    text = std::to_string(combo->count()) + " " + combo->currentText().toStdString();
                const QRect g = c->geometry();
                out.push_back(at + " " + c->metaObject()->className() + " " + std::to_string(g.x()) + "," +
                              std::to_string(g.y()) + " " + std::to_string(g.width()) + "x" +
                              std::to_string(g.height()) + (c->isHidden() ? " hidden" : "") +
                              (c->isEnabled() ? "" : " disabled") + " [" + text + "]");
                all.push_back(c);
                walk(c, at);
            }
        };
        walk(view, "");
        QWidget* window = view->window();
        for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
            if (auto at = std::find(all.begin(), all.end(), w); w->focusPolicy() != Qt::NoFocus && at != all.end()) {
                out.push_back("tab " + std::to_string(at - all.begin()));
            }
        return out;
    };
    auto sipServer = std::make_shared<std::vector<uint8_t>>(kSipServerRecordSize, 0);
    {
        typedef SipServerOffsets O;
        std::memcpy(sipServer->data() + O::kAddress, "10.1.2.3", 8);
        const int32_t port = 5070, enable = 1;
        std::memcpy(sipServer->data() + O::kPort, &port, 4);
        std::memcpy(sipServer->data() + O::kDomain, "zds.example", 11);
        std::memcpy(sipServer->data() + O::kEnable, &enable, 4);
    }
    auto list = vdpform::MakeZeroed<tagCFG_ZDO_LIST>();
    list->nCount = 2;
    for (int i = 0; i < 2; ++i) {
        tagCFG_ZDO_INFO& e = list->stuZDOInfo[i];
        e.bEnable = i;
        CopyFixedUtf8(e.szName, i == 0 ? "Zdo000" : "Zdo001");
        CopyFixedUtf8(e.szMachineAddress, i == 0 ? "Gate" : "Fence");
        CopyFixedUtf8(e.szAddress, i == 0 ? "10.1.2.41" : "10.1.2.42");
        CopyFixedUtf8(e.szUserNameEx, i == 0 ? "gate-user" : "fence-user");
        CopyFixedUtf8(e.szPasswordEx, i == 0 ? "Gate-pass1" : "Fence-pass2");
        CopyFixedUtf8(e.szMiddleNumber, i == 0 ? "8001" : "8002");
        e.emType = i + 1;
        e.nPort = 5060 + i;
    }
    // A device's load as the page sends it; a negative group's reads come
    // before its mode switch; 0 and 1 (a run under way) only ask for an input.
    auto load = [&](CVDPConfigTabEventImp& tab, int signedGroup) {
        if (signedGroup == 0 || signedGroup == 1) {
            if (signedGroup == 1)
                tab.EnableControls(false); // a run starts: the form is made disabled
            (void)tab.ZdoName(); // an accessor needs the form
            return;
        }
        const int group = std::abs(signedGroup);
        tab.PrepareFor(group);
        tab.ClearDeviceValues();
        if (signedGroup > 0)
            tab.ApplyDeviceGroup(group);
        tab.EnableControls(false);
        if (group == 0x83) {
            tab.SetZdsInfo(sipServer, list);
        } else if (group == 0x81) {
            tab.SetVideoTalkInfo(VT_INDOOR_MONITOR, "9901", "ZDH");
            tab.SetRegistarInfo(VT_INDOOR_MONITOR, 2);
            tab.SetSipServerInfo(2, "10.5.6.9", 5080, "monitor.example", "Room-pwd9");
        } else {
            tab.SetVideoTalkInfo(VT_UNIT_STATION, "1001", "ZDO");
            tab.SetBuildingInfo(1, "12", 1, "3");
            tab.SetSipServerInfo(1, "10.5.6.7", 5060, "door.example", "Door-pwd1");
        }
        tab.SetConfig_RetEx(group == 0x83   ? VDP_OPR_GET_ZDS_CONFIG
                            : group == 0x81 ? VDP_OPR_GET_ZDH_CONFIG
                                            : VDP_OPR_GET_ZDO_CONFIG,
                            true, 0, false);
        tab.EnableControls(true);
        if (signedGroup < 0) {
            tab.GetWnd()->MoveWindow(0, 0, 820, 610); // laid out again before the switch
            tab.ApplyDeviceGroup(group);
        }
    };
    for (const std::vector<int>& groups : std::vector<std::vector<int>>{{0x82}, {-0x82}, {0x83}, {-0x83}, {0x82, 0x83}, {0x83, 0x82}, {0x82, -0x83}, {0x82, 0}, {0x81}, {0x81, 0x82}, {0x81, 0x83}, {0x81, -0x82}, {0x81, 1}, {0x83, 0x81}, {0x83, -0x82}}) {
        SCOPED_TRACE(groups.size() == 1 ? std::to_string(groups[0]) : std::to_string(groups[0]) + " then " +
                                                                          std::to_string(groups[1]));
        std::vector<std::string> seen[2];
        std::vector<std::string> records[2];
        bool formMade = true, doorMade = true, audioMade = true, baseMade = true;
        // The later tab first: the one made at once leaves out what it did not make.
        for (int later = 1; later >= 0; --later) {
            auto top = std::make_unique<QWidget>();
            top->resize(900, 700);
            top->show();
            auto host = std::make_shared<BareTabHost>();
            host->parent = top.get();
            auto tab = CVDPConfigTabEventImp::CreateInstance(host, 0, true, later == 1);
            EXPECT_EQ(later == 0, tab->ManagementStationFormMade());
            EXPECT_EQ(later == 0, tab->DoorStationFormMade());
            tab->GetWnd()->MoveWindow(0, 0, 800, 600);
            tab->GetWnd()->ShowWindow(1);
            for (int group : groups)
                load(*tab, group);
            RunAll();
            if (later == 1) {
                doorMade = tab->DoorStationFormMade();
                const bool door = std::any_of(groups.begin(), groups.end(), [](int g) { return std::abs(g) == 0x82; });
                EXPECT_EQ(door, doorMade)
                    << "only a door station makes its form";
                EXPECT_EQ(doorMade, !tab->DoorStationWidgets().empty());
                formMade = tab->ManagementStationFormMade();
                const bool station = std::any_of(groups.begin(), groups.end(),
                                                 [](int g) { return g == 0x83 || g == -0x83 || g == 0 || g == 1; });
                EXPECT_EQ(station, formMade) << "only a management station makes its form";
                EXPECT_EQ(formMade, !tab->ManagementStationWidgets().empty());
                // The ring tones show for a door station only.
                audioMade = tab->AudioRowMade();
                EXPECT_EQ(door, audioMade) << "only a door station makes the ring-tone row";
                EXPECT_EQ(audioMade, !tab->AudioRowWidgets().empty());
                // The scroll area and the restart row are the stations' own.
                baseMade = tab->StationBaseMade();
                EXPECT_EQ(door || station, baseMade) << "only a station makes the scroll area";
                EXPECT_EQ(baseMade, tab->StationBaseWidget() != nullptr);
            }
            std::vector<QWidget*> without;
            if (!formMade)
                without = tab->ManagementStationWidgets();
            if (!doorMade)
                for (QWidget* w : tab->DoorStationWidgets())
                    without.push_back(w);
            if (!audioMade)
                for (QWidget* w : tab->AudioRowWidgets())
                    without.push_back(w);
            if (!baseMade)
                without.push_back(tab->StationBaseWidget());
            seen[later] = widgets(static_cast<QWidget*>(tab->GetWnd()->GetUIWnd()), without);
            // What a save reads (no session: nothing is sent).
            tab->OnBtnSave();
            const VDPSipSettings& d = tab->DoorStation();
            records[later] = {d.roomNo, d.buildingNo, d.unitNo, d.serverIp, std::to_string(d.serverPort),
                              d.domainName, d.registerPassword, std::to_string(d.registarType),
                              std::to_string(d.initMode)};
            records[later].push_back(std::string(tab->SipServerRecord().begin(), tab->SipServerRecord().end()));
            records[later].push_back(
                std::string(reinterpret_cast<const char*>(&tab->ZdoList()), sizeof(tagCFG_ZDO_LIST)));
            // The window goes first, as the page's does: its views still tell their tab.
            top.reset();
            tab.reset();
            RunAll();
        }
        ASSERT_FALSE(seen[0].empty());
        EXPECT_EQ(seen[0].size(), seen[1].size());
        for (size_t i = 0; i < std::min(seen[0].size(), seen[1].size()); ++i)
            if (seen[0][i] != seen[1][i]) {
                ADD_FAILURE() << "at once: " << seen[0][i] << "\nlater:   " << seen[1][i];
                break;
            }
        EXPECT_EQ(records[0], records[1]);
    }
}

// While the door station's form is not made, the writes to it are kept, up
// to a bound: the next write makes the form, with every kept write in it.
TEST_F(VDPTabTest, WritesKeptForTheDoorStationsFormAreBounded)
{
    auto top = std::make_unique<QWidget>();
    top->resize(900, 700);
    top->show();
    auto host = std::make_shared<BareTabHost>();
    host->parent = top.get();
    auto tab = CVDPConfigTabEventImp::CreateInstance(host, 0, true, true);
    tab->GetWnd()->MoveWindow(0, 0, 800, 600);
    tab->PrepareFor(0x83);
    tab->ApplyDeviceGroup(0x83);
    RunAll();
    ASSERT_FALSE(tab->DoorStationFormMade());
    const size_t bound = CVDPConfigTabEventImp::kDoorWritesKept;
    int room = 0;
    auto write = [&] {
        tab->SetZDOCallInfo(std::to_string(++room)); // the extension number, into the form
    };
    while (tab->KeptDoorStationWrites() < bound)
        write();
    EXPECT_FALSE(tab->DoorStationFormMade());
    write();
    EXPECT_TRUE(tab->DoorStationFormMade());
    EXPECT_EQ(0u, tab->KeptDoorStationWrites());
    EXPECT_EQ(QString::number(room), Line(tab->Edit(VDP_EXT_NUMBER))->text());
    top.reset();
    tab.reset();
    RunAll();
}

// The indoor-monitor tab made in a later turn leaves the focus of an active
// window on the widget a build of both at once leaves it on.
TEST_F(VDPTabTest, IndoorMonitorTabMadeLaterLeavesTheFocusWhereABuildAtOnceDoes)
{
    // The focused widget's place among the tab's widgets, after the tab is
    // made and placed in an active window and every turn has run.
    auto focusPlace = [&](bool monitorLater, bool formsLater) {
        auto top = std::make_unique<QWidget>();
        top->resize(900, 700);
        top->show();
        QApplication::setActiveWindow(top.get());
        EXPECT_TRUE(top->isActiveWindow());
        auto host = std::make_shared<BareTabHost>();
        host->parent = top.get();
        auto tab = CVDPConfigTabEventImp::CreateInstance(host, 0, monitorLater, formsLater);
        tab->GetWnd()->MoveWindow(0, 0, 800, 600);
        EXPECT_NE(monitorLater, tab->IndoorMonitorTabBuilt());
        EXPECT_TRUE(RunUntil([&] { return tab->IndoorMonitorTabBuilt(); }));
        RunAll();
        auto* view = static_cast<QWidget*>(tab->GetWnd()->GetUIWnd());
        const QList<QWidget*> widgets = view->findChildren<QWidget*>();
        auto* monitorView = static_cast<QWidget*>(tab->IndoorMonitorTab()->GetWnd()->GetUIWnd());
        EXPECT_FALSE(monitorView->isAncestorOf(QApplication::focusWidget()));
        const int place = static_cast<int>(widgets.indexOf(QApplication::focusWidget()));
        // The window goes first, as the page's does: its views still tell their tab.
        top.reset();
        tab.reset();
        return place;
    };
    // With the station forms made at once, their address boxes take the focus.
    const int atOnce = focusPlace(false, false);
    ASSERT_GE(atOnce, 0) << "the forms' address boxes take the focus";
    EXPECT_EQ(atOnce, focusPlace(true, false));
    EXPECT_EQ(focusPlace(false, true), focusPlace(true, true));

    // The management station's form made when a station first shows it
    // leaves the focus where the window had it, as a form made at once does.
    for (bool formsLater : {false, true}) {
        SCOPED_TRACE(formsLater);
        auto top = std::make_unique<QWidget>();
        top->resize(900, 700);
        auto* outside = new QLineEdit(top.get());
        outside->setGeometry(0, 650, 100, 24);
        top->show();
        QApplication::setActiveWindow(top.get());
        auto host = std::make_shared<BareTabHost>();
        host->parent = top.get();
        auto tab = CVDPConfigTabEventImp::CreateInstance(host, 0, true, formsLater);
        tab->GetWnd()->MoveWindow(0, 0, 800, 600);
        tab->GetWnd()->ShowWindow(1);
        RunAll();
        outside->setFocus();
        ASSERT_EQ(outside, QApplication::focusWidget());
        tab->PrepareFor(0x83);
        tab->ApplyDeviceGroup(0x83);
        RunAll();
        EXPECT_TRUE(tab->ManagementStationFormMade());
        EXPECT_EQ(outside, QApplication::focusWidget());
        top.reset();
        tab.reset();
    }
    {
        // Nor does it take a focus the window did not give.
        auto top = std::make_unique<QWidget>();
        top->resize(900, 700);
        top->show();
        QApplication::setActiveWindow(top.get());
        auto host = std::make_shared<BareTabHost>();
        host->parent = top.get();
        auto tab = CVDPConfigTabEventImp::CreateInstance(host, 0, true, true);
        tab->GetWnd()->MoveWindow(0, 0, 800, 600);
        tab->GetWnd()->ShowWindow(1);
        RunAll();
        ASSERT_EQ(nullptr, QApplication::focusWidget());
        tab->PrepareFor(0x83);
        tab->ApplyDeviceGroup(0x83);
        tab->SetZdsInfo(nullptr, nullptr);
        RunAll();
        EXPECT_EQ(nullptr, QApplication::focusWidget());
        top.reset();
        tab.reset();
    }
}



TEST_F(VDPTabTest, IndoorMonitorOpensInItsOwnTabAndSavesASection)
{
    Open("192.168.4.10", kMonitor, "ZDH");
    CVDPConfigTabEventImp* tab = Tab();
    EXPECT_EQ(2, tab->GetMode());
    EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
    CZDHConfigTabEventImp* monitor = tab->IndoorMonitorTab();
    ASSERT_TRUE(monitor && monitor->GetWnd());
    EXPECT_TRUE(static_cast<QWidget*>(monitor->GetWnd()->GetUIWnd())->isVisible());
    EXPECT_FALSE(Visible(tab->Edit(VDP_ROOM_NO))) << "door-station inputs stay hidden";
    Screenshot("vdp-indoor-monitor");

    // The local section shows the monitor's values.
    Json::Value configs = DeviceState(kMonitor)["configs"];
    EXPECT_EQ(0, monitor->CurrentSection());
    EXPECT_EQ(configs["ZDHNumberInfo"]["ShortNumber"].asString(), Text(monitor->EditByLabel(u"Room")));
    EXPECT_EQ("admin", Text(monitor->EditByLabel(u"Main User")));
    EXPECT_TRUE(Visible(monitor->EditByLabel(u"Room")));

    // A door station renamed in its section reaches the device, and only that.
    monitor->RADIO_OnClicked(1, ZDH_SECTION_TAB + 1, POINT{0, 0});
    QApplication::processEvents();
    EXPECT_EQ("Gate 1", Text(monitor->EditByLabel(u"MainZDO Name")));
    Type(monitor->EditByLabel(u"MainZDO Name"), u"Back gate");
    Json::Value expected = DeviceState(kMonitor)["configs"];
    expected["ZDOInfo"]["Zdo000"]["MachineAddress"] = "Back gate";
    messages.clear();
    monitor->BTN_OnLButtonUp(ZDH_ZDO_SAVE, 0, POINT{0, 0});
    RunUntil([&] { return !messages.empty(); });
    EXPECT_EQ((std::vector<std::string>{"Attention: Config successfully.\r\n"}), messages);
    EXPECT_EQ(expected, DeviceState(kMonitor)["configs"]);

    // The wired zones' boxes and the camera section's labels show their texts whole.
    for (bool limited : {false, true}) {
        auto* zones = dynamic_cast<QWidget*>(monitor->ZoneList(limited));
        ASSERT_TRUE(zones);
        const QList<QComboBox*> boxes = zones->findChildren<QComboBox*>();
        ASSERT_FALSE(boxes.isEmpty());
        for (QComboBox* box : boxes)
            for (int i = 0; i < box->count(); ++i)
                EXPECT_LE(box->fontMetrics().horizontalAdvance(box->itemText(i)) + 20, box->width())
                    << box->itemText(i).toStdString();
    }
    // The camera section is made when first opened.
    monitor->RADIO_OnClicked(1, ZDH_SECTION_TAB + 8, POINT{0, 0});
    QApplication::processEvents();
    bool streamLabel = false;
    for (QLabel* label : static_cast<QWidget*>(monitor->GetWnd()->GetUIWnd())->findChildren<QLabel*>())
        if (label->text() == QStringLiteral("IPC-Stream Type")) {
            streamLabel = true;
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
        }
    EXPECT_TRUE(streamLabel);

    // A door station opened next hides the indoor-monitor tab again.
    Open("192.168.4.20", kStation, "ZDO");
    EXPECT_EQ(0, Tab()->GetMode());
    EXPECT_FALSE(static_cast<QWidget*>(monitor->GetWnd()->GetUIWnd())->isVisible());
}

// A monitor whose rules name no characters takes any, but only those its code
// page holds: an emoji is refused rather than set as '?'.
TEST_F(VDPTabTest, IndoorMonitorRefusesANewPasswordItsCodePageCannotHold)
{
    Open("192.168.4.10", kMonitor, "ZDH");
    CZDHConfigTabEventImp* monitor = Tab()->IndoorMonitorTab();
    ASSERT_TRUE(monitor);
    auto caps = std::make_shared<tagNET_OUT_USER_MNG_GETCAPS>();
    std::memset(caps.get(), 0, sizeof(*caps));
    monitor->SetPwdSpecification(caps);
    struct Case { const char16_t* typed; bool accepted; };
    for (const Case& c : {Case{u"\U0001F600a1", false}, Case{u"\u5bc6\u7801a1", true}}) {
        for (int id : {ZDH_NEW_PASSWORD, ZDH_CONFIRM_PASSWORD})
            monitor->Edit(id)->SetWindowTextW(c.typed);
        messages.clear();
        EXPECT_EQ(c.accepted, monitor->CheckNewPassword());
        EXPECT_EQ(c.accepted ? std::vector<std::string>{} : std::vector<std::string>{"Attention: Password input error."},
                  messages);
    }
}

// Where a door phone keeps a text: a member of a named configuration, or a
// field of its SIP server record (command 2302).
struct TextPlace
{
    std::vector<std::string> path;
    size_t offset = 0;
};
TextPlace Member(std::vector<std::string> path) { return {std::move(path), 0}; }
TextPlace SipField(size_t offset) { return {{}, offset}; }

std::string SipText(const Json::Value& device, size_t offset)
{
    const std::string hex = device["commandRecords"]["2302"].asString();
    std::string text;
    for (size_t i = offset * 2; i + 1 < hex.size(); i += 2) {
        const char c = static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
        if (c == '\0')
            break;
        text += c;
    }
    return text;
}
std::string TextAt(const Json::Value& device, const TextPlace& place)
{
    if (place.path.empty())
        return SipText(device, place.offset);
    const Json::Value* v = &device["configs"];
    for (const std::string& key : place.path)
        v = &(*v)[key];
    return v->asString();
}
void PutTextAt(Json::Value& device, const TextPlace& place, const std::string& text)
{
    if (place.path.empty()) {
        std::string hex = device["commandRecords"]["2302"].asString();
        for (size_t i = 0; i < 64; ++i) {
            char byte[3];
            std::snprintf(byte, sizeof(byte), "%02x", i < text.size() ? static_cast<unsigned char>(text[i]) : 0);
            hex.replace((place.offset + i) * 2, 2, byte);
        }
        device["commandRecords"]["2302"] = hex;
        return;
    }
    Json::Value* v = &device["configs"];
    for (const std::string& key : place.path)
        v = &(*v)[key];
    *v = text;
}

// The input of a door-phone text, found on the opened tab.
using DoorEdit = std::function<CSFEditCtrl*(CVDPConfigTabEventImp*)>;
DoorEdit TabEdit(int id)
{
    return [id](CVDPConfigTabEventImp* t) { return t->Edit(id); };
}
DoorEdit MonitorEdit(const char16_t* label)
{
    return [label](CVDPConfigTabEventImp* t) { return t->IndoorMonitorTab()->EditByLabel(label); };
}
DoorEdit ZdsEdit(CSFEditCtrl* (CVDPConfigTabEventImp::*get)() const)
{
    return [get](CVDPConfigTabEventImp* t) { return (t->*get)(); };
}

// A text a door phone holds and a tab shows in one of its inputs.
struct DoorText
{
    const char* mac;
    int section; // the monitor's section whose button saves it; -1: the tab's Save
    const char* name;
    DoorEdit edit;
    TextPlace place;
    std::string held;  // by the device
    std::string typed; // over it by the user; empty: left as shown
};

// The door phones of the fleet with the texts, opened in turn: each text's
// input shows what the device holds (handed to shown), takes what is typed,
// and every section holding one is saved. Gives each section's messages.
std::map<std::pair<std::string, int>, std::vector<std::string>>
VDPTabTest::SaveDoorTexts(const std::vector<DoorText>& texts, const std::function<void(const DoorText&, CSFEditCtrl*)>& shown)
{
    Json::Value fleet;
    std::ifstream(VDP_FIXTURE_DIR "/VDPFleet.json") >> fleet;
    for (Json::Value& device : fleet["devices"]) {
        // The villa station keeps its register time, which the tab requires.
        if (device["mac"].asString() == kOtherStation)
            device["configs"]["SIPKeepAlive"] = DeviceState(kStation)["configs"]["SIPKeepAlive"];
        for (const DoorText& t : texts) {
            if (device["mac"].asString() == t.mac)
                PutTextAt(device, t.place, t.held);
        }
    }
    // The bytes as they are, not as the escapes of UTF-8.
    Json::StreamWriterBuilder writer;
    writer["emitUTF8"] = true;
    EXPECT_EQ(1, CorvaLoadFleetText(Json::writeString(writer, fleet).c_str()));

    const struct
    {
        const char* ip;
        const char* mac;
        const char* type;
    } phones[] = {{"192.168.4.20", kStation, "ZDO"},
                  {"192.168.4.21", kOtherStation, "ZDO"},
                  {"192.168.4.10", kMonitor, "ZDH"},
                  {"192.168.4.30", kManagement, "ZDS"}};
    std::map<std::pair<std::string, int>, std::vector<std::string>> ended;
    for (const auto& phone : phones) {
        SCOPED_TRACE(phone.ip);
        Open(phone.ip, phone.mac, phone.type);
        CVDPConfigTabEventImp* tab = Tab();
        CZDHConfigTabEventImp* monitor = tab->IndoorMonitorTab();
        auto showSection = [&](int section) {
            if (section >= 0)
                monitor->RADIO_OnClicked(1, ZDH_SECTION_TAB + section, POINT{0, 0});
            QApplication::processEvents();
        };
        std::set<int> sections;
        for (const DoorText& t : texts) {
            if (t.mac != phone.mac)
                continue;
            SCOPED_TRACE(t.name);
            showSection(t.section);
            CSFEditCtrl* edit = t.edit(tab);
            if (!edit) {
                ADD_FAILURE() << "no input";
                continue;
            }
            shown(t, edit);
            if (!t.typed.empty())
                Type(edit, SF_SOFT_BASE::Utf8ToWide(t.typed).c_str());
            sections.insert(t.section);
        }
        for (int section : sections) {
            showSection(section);
            messages.clear();
            if (section < 0) {
                Save();
            } else {
                const int button = section == 0 ? ZDH_LOCAL_OK : section == 1 ? ZDH_ZDO_SAVE : ZDH_IPC_SAVE;
                monitor->BTN_OnLButtonUp(button, 0, POINT{0, 0});
                auto done = [&] {
                    return !messages.empty() && messages.back().find("Config") != std::string::npos &&
                           !window->GetLogic()->IsVDPBusy();
                };
                RunUntil(done);
            }
            ended[{phone.mac, section}] = messages;
        }
        const Json::Value device = DeviceState(phone.mac);
        for (const DoorText& t : texts) {
            if (t.mac == phone.mac) {
                EXPECT_EQ(t.typed.empty() ? t.held : t.typed, TextAt(device, t.place)) << t.name;
            }
        }
    }
    return ended;
}

// Every text of the door phones' records that the tabs show and edit, with
// Chinese characters, "ñ" and characters the local code page lacks ("ő",
// "🚪"): each is shown as the device holds it, and a save takes it to the
// device as typed.
TEST_F(VDPTabTest, EveryDoorPhoneTextIsShownAndSavedAsUtf8)
{
    typedef SipServerOffsets O;
    const std::vector<DoorText> texts = {
        {kOtherStation, -1, "ZDO No.", TabEdit(VDP_ROOM_NO), Member({"ZDOBasicInfo", "Number"}), "90号ñ", "9ő号"},
        {kOtherStation, -1, "CallRoom", TabEdit(VDP_EXT_NUMBER), Member({"ZDOCall", "VillaCallZDHNum"}), "99ñ号",
         "9🚪1"},
        {kStation, -1, "Center Number", TabEdit(VDP_CENTER_NUMBER), Member({"ZDOCallInfo", "ManagerNumber"}), "管ñ8",
         "8ő管"},
        {kStation, -1, "Building", TabEdit(VDP_BUILDING_NO), Member({"Building", "BuildingNumber"}), "号ñ", "ő号"},
        {kStation, -1, "Unit", TabEdit(VDP_UNIT_NO), Member({"Building", "BuildingUnitNumber"}), "ñ号", "号ő"},
        {kOtherStation, -1, "Domain Name", TabEdit(VDP_DOMAIN), SipField(O::kDomain), "域ñ.local", "ő域.lan"},
        {kOtherStation, -1, "Register PWD", TabEdit(VDP_REGISTER_PWD), SipField(O::kRegisterPassword), "Reg密ñ1",
         "Reg🚪ő2"},
        {kMonitor, 0, "Room", MonitorEdit(u"Room"), Member({"ZDHNumberInfo", "ShortNumber"}), "10号ñ", "1ő号"},
        {kMonitor, 0, "Main User", MonitorEdit(u"Main User"), Member({"ZDHNumberInfo", "Username"}), "José管",
         "Zoë理ő"},
        {kMonitor, 0, "Main Pwd", MonitorEdit(u"Main Pwd"), Member({"ZDHNumberInfo", "Password"}), "Mañana密1", "Ső🚪2"},
        {kMonitor, 0, "Sip Register Pwd", MonitorEdit(u"Sip Register Pwd"), SipField(O::kRegisterPassword), "注ñ3",
         "注ő4"},
        {kMonitor, 0, "Sip Realm", MonitorEdit(u"Sip Realm"), SipField(O::kDomain), "域ñő", "ñ域🚪"},
        {kMonitor, 0, "Login User", MonitorEdit(u"Login User"), SipField(O::kUserName), "用ñ5", "用ő6"},
        {kMonitor, 0, "Login Pwd", MonitorEdit(u"Login Pwd"), SipField(O::kPassword), "登ñ7", "登🚪8"},
        {kMonitor, 1, "MainZDO Name", MonitorEdit(u"MainZDO Name"), Member({"ZDOInfo", "Zdo000", "MachineAddress"}),
         "门ñ口", "ő门🚪"},
        {kMonitor, 1, "MainZDO User", MonitorEdit(u"MainZDO User"), Member({"ZDOInfo", "Zdo000", "Username"}), "管理ñ",
         "ő管理"},
        {kMonitor, 1, "MainZDO Pwd", MonitorEdit(u"MainZDO Pwd"), Member({"ZDOInfo", "Zdo000", "Password"}), "密12ñ",
         "密ő34"},
        {kMonitor, 8, "IPC Name", MonitorEdit(u"IPC Name"), Member({"ZDHRemoteIPCInfo", "Ipc32", "MachineAddress"}),
         "东ñ门", "ő东🚪"},
        {kMonitor, 8, "IPC User", MonitorEdit(u"IPC User"), Member({"ZDHRemoteIPCInfo", "Ipc32", "UserName"}), "摄ñ1",
         "摄ő2"},
        {kMonitor, 8, "IPC Password", MonitorEdit(u"IPC Password"), Member({"ZDHRemoteIPCInfo", "Ipc32", "Password"}),
         "像ñ3", "像🚪4"},
        {kManagement, -1, "ZDO Name", ZdsEdit(&CVDPConfigTabEventImp::ZdoName),
         Member({"ZDOInfo", "Zdo000", "MachineAddress"}), "楼ñ1", "楼ő2"},
        {kManagement, -1, "Username", ZdsEdit(&CVDPConfigTabEventImp::ZdoUser), Member({"ZDOInfo", "Zdo000", "Username"}),
         "户ñ3", "户🚪4"},
        {kManagement, -1, "Password", ZdsEdit(&CVDPConfigTabEventImp::ZdoPassword),
         Member({"ZDOInfo", "Zdo000", "Password"}), "密ñ5", "密ő6"},
        {kManagement, -1, "Middle No.", ZdsEdit(&CVDPConfigTabEventImp::ZdoMiddle),
         Member({"ZDOInfo", "Zdo000", "MiddleNumber"}), "0号ñ1", "0ő号2"},
        {kManagement, -1, "Domain Name", ZdsEdit(&CVDPConfigTabEventImp::ZdsDomain), SipField(O::kDomain), "管ñ.sip",
         "ő管.sip"},
    };
    const auto ended =
        SaveDoorTexts(texts, [](const DoorText& t, CSFEditCtrl* edit) { EXPECT_EQ(t.held, Text(edit)); });
    for (const auto& e : ended) {
        const std::string first = e.second.empty() ? std::string() : e.second[0];
        EXPECT_EQ(0u, first.find("Attention: Config successfully.")) << e.first.first << " " << e.first.second << first;
    }
    // The villa station's own short number follows its number.
    EXPECT_EQ("9ő号", DeviceState(kOtherStation)["configs"]["ZDOCall"]["ZDOShortNumber"].asString());
}

// Every text a door-phone tab writes back, as a device may hold it: longer
// than the edit lets the user type, with a byte that is no UTF-8 (a stray one,
// or a name in the local code page). Each is shown whole, and a save that
// touched nothing gives the device the bytes it sent.
TEST_F(VDPTabTest, AnUntouchedSaveGivesEveryDoorPhoneTextBackAsTheDeviceSentIt)
{
    typedef SipServerOffsets O;
    // "门口" and "东门" in the local code page.
    const std::string gate = "\xc3\xc5\xbf\xda", eastGate = "\xb6\xab\xc3\xc5";
    // Each text is longer than its input lets the user type (the limit after the name).
    const std::vector<std::pair<DoorText, int>> texts = {
        {{kOtherStation, -1, "ZDO No.", TabEdit(VDP_ROOM_NO), Member({"ZDOBasicInfo", "Number"}),
          "9012345678901234\xff" "56", ""}, 15},
        {{kOtherStation, -1, "CallRoom", TabEdit(VDP_EXT_NUMBER), Member({"ZDOCall", "VillaCallZDHNum"}),
          "1020304050607080\xff" "9", ""}, 15},
        {{kStation, -1, "Center Number", TabEdit(VDP_CENTER_NUMBER), Member({"ZDOCallInfo", "ManagerNumber"}),
          "8887\xff" "776665", ""}, 9},
        {{kStation, -1, "Building", TabEdit(VDP_BUILDING_NO), Member({"Building", "BuildingNumber"}), "1234\xff" "64",
          ""}, 2},
        {{kStation, -1, "Unit", TabEdit(VDP_UNIT_NO), Member({"Building", "BuildingUnitNumber"}), "7654\xff" "32", ""},
         2},
        {{kOtherStation, -1, "Domain Name", TabEdit(VDP_DOMAIN), SipField(O::kDomain), "sip.example\xff-company.local",
          ""}, 15},
        {{kOtherStation, -1, "Register PWD", TabEdit(VDP_REGISTER_PWD), SipField(O::kRegisterPassword),
          "Reg-Pass\xffword-2026x", ""}, 15},
        {{kMonitor, 0, "Room", MonitorEdit(u"Room"), Member({"ZDHNumberInfo", "ShortNumber"}), "1001\xff" "234567", ""},
         9},
        {{kMonitor, 0, "Main User", MonitorEdit(u"Main User"), Member({"ZDHNumberInfo", "Username"}),
          "main-user-of-building-7-unit-3\xff" "-room-2", ""}, 32},
        {{kMonitor, 0, "Main Pwd", MonitorEdit(u"Main Pwd"), Member({"ZDHNumberInfo", "Password"}),
          "Main-Password-Of-The-Monitor\xff" "-2026-b", ""}, 32},
        {{kMonitor, 0, "Sip Register Pwd", MonitorEdit(u"Sip Register Pwd"), SipField(O::kRegisterPassword),
          "Reg-Password-20\xff" "26m", ""}, 15},
        {{kMonitor, 0, "Sip Realm", MonitorEdit(u"Sip Realm"), SipField(O::kDomain), "sip.example-company\xff.local",
          ""}, 20},
        {{kMonitor, 0, "Login User", MonitorEdit(u"Login User"), SipField(O::kUserName),
          "login-user-of-building-7-unit-3\xff" "-r4", ""}, 32},
        {{kMonitor, 0, "Login Pwd", MonitorEdit(u"Login Pwd"), SipField(O::kPassword),
          "Login-Password-Of-The-Monitor\xff" "-2026c", ""}, 32},
        {{kMonitor, 1, "MainZDO Name", MonitorEdit(u"MainZDO Name"), Member({"ZDOInfo", "Zdo000", "MachineAddress"}),
          gate + "-Main-Entrance-North-1", ""}, 20},
        {{kMonitor, 1, "MainZDO User", MonitorEdit(u"MainZDO User"), Member({"ZDOInfo", "Zdo000", "Username"}),
          "station-user-of-building-7-unit\xff" "-3d", ""}, 32},
        {{kMonitor, 1, "MainZDO Pwd", MonitorEdit(u"MainZDO Pwd"), Member({"ZDOInfo", "Zdo000", "Password"}),
          "Station-Password-Of-Building-7\xff" "-2026e", ""}, 32},
        {{kMonitor, 8, "IPC Name", MonitorEdit(u"IPC Name"), Member({"ZDHRemoteIPCInfo", "Ipc32", "MachineAddress"}),
          eastGate + "-Camera-Gate-North-01", ""}, 20},
        {{kMonitor, 8, "IPC User", MonitorEdit(u"IPC User"), Member({"ZDHRemoteIPCInfo", "Ipc32", "UserName"}),
          "camera-user-of-the-east-gate-no\xff" "-5f", ""}, 31},
        {{kMonitor, 8, "IPC Password", MonitorEdit(u"IPC Password"), Member({"ZDHRemoteIPCInfo", "Ipc32", "Password"}),
          "Camera-Password-Of-The-East-Gate\xff" "-6g", ""}, 32},
        {{kManagement, -1, "ZDO Name", ZdsEdit(&CVDPConfigTabEventImp::ZdoName),
          Member({"ZDOInfo", "Zdo000", "MachineAddress"}), gate + "Building7Unit3North", ""}, 15},
        {{kManagement, -1, "Username", ZdsEdit(&CVDPConfigTabEventImp::ZdoUser),
          Member({"ZDOInfo", "Zdo000", "Username"}), "manager-user-of-building-7-uni\xff" "-7h", ""}, 32},
        {{kManagement, -1, "Password", ZdsEdit(&CVDPConfigTabEventImp::ZdoPassword),
          Member({"ZDOInfo", "Zdo000", "Password"}), "Manager-Password-Of-Building-7\xff" "-8i", ""}, 32},
        {{kManagement, -1, "Middle No.", ZdsEdit(&CVDPConfigTabEventImp::ZdoMiddle),
          Member({"ZDOInfo", "Zdo000", "MiddleNumber"}), "0701030405060708\xff" "9", ""}, 15},
        {{kManagement, -1, "Domain Name", ZdsEdit(&CVDPConfigTabEventImp::ZdsDomain), SipField(O::kDomain),
          "manager.example\xff-company.local", ""}, 15},
    };
    std::vector<DoorText> rows;
    std::map<std::string, int> limits;
    for (const auto& t : texts) {
        rows.push_back(t.first);
        limits[std::string(t.first.mac) + t.first.name] = t.second;
    }
    const auto ended = SaveDoorTexts(rows, [&](const DoorText& t, CSFEditCtrl* edit) {
        const std::string shown = Text(edit);
        EXPECT_EQ(QString::fromStdU16String(SF_SOFT_BASE::Utf8ToWide(t.held)).toStdString(), shown);
        EXPECT_GT(QString::fromStdString(shown).size(), limits[std::string(t.mac) + t.name]);
    });
    for (const auto& e : ended) {
        SCOPED_TRACE(e.first.first + " " + std::to_string(e.first.second));
        const int section = e.first.second;
        // The long IPC name is asked about first, then saved whole.
        std::vector<std::string> expected;
        if (section == 8)
            expected.push_back("Attention: The character length exceeds the limit, the device may display "
                               "incompletely, whether to continue to save?");
        expected.push_back(section < 0 ? "Attention: Config successfully." : "Attention: Config successfully.\r\n");
        EXPECT_EQ(expected, e.second);
    }
}

TEST_F(VDPTabTest, IndoorMonitorShowsAndKeepsItsLocalNames)
{
    Json::Value fleet;
    std::ifstream(VDP_FIXTURE_DIR "/VDPFleet.json") >> fleet;
    for (Json::Value& device : fleet["devices"]) {
        if (device["mac"].asString() != kMonitor)
            continue;
        device["configs"]["ZDOInfo"]["Zdo000"]["MachineAddress"] = "门口";
        device["configs"]["ZDHRemoteIPCInfo"]["Ipc05"]["MachineAddress"] = "东门";
        device["configs"]["ZDHRemoteIPCInfo"]["Ipc32"]["MachineAddress"] = "Café 大门";
    }
    ASSERT_EQ(1, CorvaLoadFleetText(fleet.toStyledString().c_str()));
    Open("192.168.4.10", kMonitor, "ZDH");
    CZDHConfigTabEventImp* monitor = Tab()->IndoorMonitorTab();
    ASSERT_TRUE(monitor);
    const Json::Value before = DeviceState(kMonitor)["configs"];

    // Each section saved as it opened leaves the device's names as they were.
    monitor->RADIO_OnClicked(1, ZDH_SECTION_TAB + 1, POINT{0, 0});
    QApplication::processEvents();
    EXPECT_EQ("门口", Text(monitor->EditByLabel(u"MainZDO Name")));
    messages.clear();
    monitor->BTN_OnLButtonUp(ZDH_ZDO_SAVE, 0, POINT{0, 0});
    RunUntil([&] { return !messages.empty(); });
    EXPECT_EQ((std::vector<std::string>{"Attention: Config successfully.\r\n"}), messages);

    monitor->RADIO_OnClicked(1, ZDH_SECTION_TAB + 8, POINT{0, 0});
    QApplication::processEvents();
    EXPECT_EQ("Café 大门", Text(monitor->Edit(ZDH_IPC_NAME)));
    Screenshot("vdp-indoor-monitor-local-names");
    messages.clear();
    monitor->BTN_OnLButtonUp(ZDH_IPC_SAVE, 0, POINT{0, 0});
    RunUntil([&] { return !messages.empty(); });
    EXPECT_EQ((std::vector<std::string>{"Attention: Config successfully.\r\n"}), messages);

    const Json::Value after = DeviceState(kMonitor)["configs"];
    EXPECT_EQ(before["ZDOInfo"], after["ZDOInfo"]);
    for (const char* key : {"Ipc05", "Ipc32"})
        EXPECT_EQ(before["ZDHRemoteIPCInfo"][key]["MachineAddress"], after["ZDHRemoteIPCInfo"][key]["MachineAddress"])
            << key;
    EXPECT_EQ("东门", after["ZDHRemoteIPCInfo"]["Ipc05"]["MachineAddress"].asString());
}

TEST_F(VDPTabTest, IndoorMonitorAppliesItsShownSectionToTheChosenMonitors)
{
    Open("192.168.4.10", kMonitor, "ZDH",
         {{"192.168.4.11", kOtherMonitor, "wrong"}, {"192.168.4.12", kSmallMonitor, "Admin123456"}});
    auto logic = window->GetLogic();
    CZDHConfigTabEventImp* monitor = Tab()->IndoorMonitorTab();
    ASSERT_TRUE(monitor);
    EXPECT_TRUE(Visible(window->Button(DC_BTN_APPLY_TO)));
    const Json::Value smallBefore = DeviceState(kSmallMonitor);

    // A section that fails its check is refused at "Apply to...": no choice of devices, no run.
    monitor->RADIO_OnClicked(1, ZDH_SECTION_TAB + 2, POINT{0, 0});
    Type(monitor->Edit(ZDH_NEW_PASSWORD), u"ab12cd");
    Type(monitor->Edit(ZDH_CONFIRM_PASSWORD), u"ab12ce");
    CorvaClearCallLog();
    messages.clear();
    window->BTN_OnClicked(DC_BTN_APPLY_TO);
    EXPECT_FALSE(logic->Frame().applyTo);
    EXPECT_EQ((std::vector<std::string>{"Attention: New passwords do not match."}), messages);
    EXPECT_FALSE(session->IsBatchConfiguring());
    EXPECT_FALSE(logic->IsVDPBusy());
    EXPECT_EQ(0, Count("NetLoginHighSecurity"));
    EXPECT_EQ(-1, logic->MultiTree()[0].devices[0].resultState);

    // The door-station section, renamed, goes to every chosen monitor.
    monitor->RADIO_OnClicked(1, ZDH_SECTION_TAB + 1, POINT{0, 0});
    Type(monitor->EditByLabel(u"MainZDO Name"), u"Back gate");
    const Json::Value tableSent = [&] {
        Json::Value t = DeviceState(kMonitor)["configs"]["ZDOInfo"];
        t["Zdo000"]["MachineAddress"] = "Back gate";
        return t;
    }();
    // While it runs the tab is disabled and the local block hidden.
    bool sawBusy = false, tabsDisabled = false;
    auto watch = [&] {
        if (logic->IsVDPBusy()) {
            sawBusy = true;
            tabsDisabled = !dynamic_cast<QWidget*>(monitor->Radio(ZDH_SECTION_TAB + 1))->isEnabled();
        }
    };
    window->BTN_OnClicked(DC_BTN_APPLY_TO);
    logic->SetChecked(0, -1, true);
    messages.clear();
    window->BTN_OnClicked(DC_BTN_CONFIG);
    watch();
    QApplication::processEvents();
    Screenshot("vdp-indoor-monitor-apply-to");
    RunUntil([&] { return !session->IsBatchConfiguring() && !logic->IsVDPBusy(); });
    QApplication::processEvents();
    EXPECT_TRUE(sawBusy);
    EXPECT_TRUE(tabsDisabled);
    EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
    // The devices are still being chosen: the tab stays held until "Return".
    EXPECT_FALSE(dynamic_cast<QWidget*>(monitor->Radio(ZDH_SECTION_TAB + 1))->isEnabled());
    EXPECT_EQ(tableSent, DeviceState(kMonitor)["configs"]["ZDOInfo"]);
    // The small monitor holds four door stations: it takes the first four and
    // the run reports it failed, since the other twenty were not written.
    Json::Value smallExpected = smallBefore["configs"];
    for (const std::string& key : smallExpected["ZDOInfo"].getMemberNames())
        smallExpected["ZDOInfo"][key] = tableSent[key];
    EXPECT_EQ(smallExpected, DeviceState(kSmallMonitor)["configs"]) << "nothing but the door stations changes";

    // Each device's result: the section it ran, the login failure of the wrong password.
    const auto& devices = logic->MultiTree()[0].devices;
    ASSERT_EQ(3u, devices.size());
    EXPECT_EQ(1, devices[0].resultState);
    EXPECT_NE(1, devices[1].resultState);
    EXPECT_NE(1, devices[2].resultState);
    const std::vector<std::string> results = RunResults();
    EXPECT_EQ("192.168.4.10 kind 9 section 1 state 1 detail 0 error 0", results[0]);
    EXPECT_EQ(0u, results[1].find("192.168.4.11 kind 9 section 1 state ")) << results[1];
    EXPECT_EQ(std::string::npos, results[1].find(" state 1 ")) << results[1];
    EXPECT_EQ("192.168.4.12 kind 9 section 1 state 16 detail 4 error 0", results[2]);
    EXPECT_TRUE(Visible(window->Button(DC_BTN_CONFIG))) << "another run can start";
    window->BTN_OnClicked(DC_BTN_RETURN);
    EXPECT_TRUE(Visible(window->Button(DC_BTN_APPLY_TO)));
    EXPECT_TRUE(dynamic_cast<QWidget*>(monitor->Radio(ZDH_SECTION_TAB + 1))->isEnabled());

    // A limited model offers no run from its alarm sections.
    Open("192.168.4.12", kSmallMonitor, "ZDH");
    monitor->RADIO_OnClicked(1, ZDH_SECTION_TAB + 4, POINT{0, 0});
    EXPECT_FALSE(Visible(window->Button(DC_BTN_APPLY_TO)));
    monitor->RADIO_OnClicked(1, ZDH_SECTION_TAB + 8, POINT{0, 0});
    EXPECT_TRUE(Visible(window->Button(DC_BTN_APPLY_TO)));
}

TEST_F(VDPTabTest, DoorStationAppliesItsLastActionToTheChosenStations)
{
    Open("192.168.4.20", kStation, "ZDO", {{"192.168.4.21", kOtherStation, "Admin123456"}});
    CVDPConfigTabEventImp* tab = Tab();
    EXPECT_TRUE(Visible(window->Button(DC_BTN_APPLY_TO)));
    tab->Radio(VDP_RESTART)->SetCheck(0);
    tab->RADIO_OnClicked(0, VDP_RESTART, POINT{0, 0});

    // Settings: the inputs as a save would check and send them, never values left from the read.
    Type(tab->Edit(VDP_SERVER_IP), u"10.0.0.9");
    Type(tab->Edit(VDP_REGISTER_TIME), u"60");
    Type(tab->Edit(VDP_ROOM_NO), u"");
    ApplyToAll();
    EXPECT_EQ((std::vector<std::string>{"Attention: ZDO No. can't be null."}), messages);
    EXPECT_FALSE(window->GetLogic()->IsVDPBusy());
    EXPECT_EQ(-1, window->GetLogic()->MultiTree()[0].devices[0].resultState);
    window->BTN_OnClicked(DC_BTN_RETURN);

    Type(tab->Edit(VDP_ROOM_NO), u"8005");
    ApplyToAll();
    EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
    auto sipAddress = [](const char* mac) {
        const QByteArray record =
            QByteArray::fromHex(QByteArray::fromStdString(DeviceState(mac)["commandRecords"]["2302"].asString()));
        return std::string(record.constData() + SipServerOffsets::kAddress);
    };
    EXPECT_EQ("10.0.0.9", sipAddress(kStation));
    EXPECT_EQ("10.0.0.9", sipAddress(kOtherStation));
    EXPECT_EQ(0, DeviceState(kOtherStation)["reboots"].asInt()) << "restart was switched off";
    std::vector<std::string> results = RunResults();
    // The second station takes the server but refuses the keep-alive it lacks.
    EXPECT_EQ((std::vector<std::string>{"192.168.4.20 kind 8 section 0 state 1 detail 0 error 0",
                                        "192.168.4.21 kind 8 section 0 state 17 detail 0 error " +
                                            std::to_string(CORVA_ERR_RETURN_DATA)}),
              results);
    window->BTN_OnClicked(DC_BTN_RETURN);

    // After a ring-tone upload the run uploads the chosen tone to each station.
    std::ofstream("tone.mp3", std::ios::binary) << std::string(1000, 'a');
    const std::string chosen = QDir::current().absoluteFilePath("tone.mp3").toStdString();
    tab->SetChooseFile([chosen](std::string* path) {
        *path = chosen;
        return true;
    });
    tab->BTN_OnLButtonUp(VDP_BROWSE, 0, POINT{0, 0});
    tab->Combo(VDP_AUDIO_TYPE)->SetCurSel(2);
    messages.clear();
    tab->BTN_OnLButtonUp(VDP_UPLOAD, 0, POINT{0, 0});
    RunUntil([&] { return !messages.empty() && !window->GetLogic()->IsVDPBusy(); });
    ASSERT_EQ((std::vector<std::string>{"Attention: Config successfully."}), messages);
    const std::string tone = std::string(kRingToneFolder) + "busy.mp3";
    EXPECT_EQ(0u, CorvaGetUploadedFile(kOtherStation, tone.c_str(), nullptr, 0));
    ApplyToAll();
    EXPECT_EQ(1000u, CorvaGetUploadedFile(kOtherStation, tone.c_str(), nullptr, 0));
    results = RunResults();
    EXPECT_EQ("192.168.4.21 kind 8 section 1 state 1 detail 0 error 0", results[1]);
}

// "Upload" makes the door-station run a ring-tone run before it checks its
// file: after a refused upload the run refuses too, and never writes the
// settings of an earlier save.
TEST_F(VDPTabTest, ARefusedUploadLeavesTheRunARingToneRun)
{
    Open("192.168.4.20", kStation, "ZDO", {{"192.168.4.21", kOtherStation, "Admin123456"}});
    CVDPConfigTabEventImp* tab = Tab();
    auto sipAddress = [](const char* mac) { return DeviceState(mac)["commandRecords"]["2302"].asString(); };
    const std::string before = sipAddress(kOtherStation);
    Type(tab->Edit(VDP_SERVER_IP), u"10.0.0.9");
    Save();
    ASSERT_EQ((std::vector<std::string>{"Attention: Config successfully."}), messages);
    // No tone chosen: the upload refuses.
    messages.clear();
    tab->BTN_OnLButtonUp(VDP_UPLOAD, 0, POINT{0, 0});
    EXPECT_EQ((std::vector<std::string>{"Attention: Please select upload path."}), messages);
    ApplyToAll();
    EXPECT_EQ((std::vector<std::string>{"Attention: Please select upload path."}), messages);
    EXPECT_EQ(before, sipAddress(kOtherStation));
    EXPECT_EQ(0, Count("NetUploadFile"));
}

TEST_F(VDPTabTest, ManagementStationWithoutATableStartsEmptyAndTakesANewEntry)
{
    Open("192.168.4.31", kBareManagement, "ZDS");
    CVDPConfigTabEventImp* tab = Tab();
    EXPECT_EQ(1, tab->GetMode());
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(0, tab->Combo(VDP_ZDO_LIST)->GetCount());
    Screenshot("vdp-management-station-empty");

    tab->BTN_OnLButtonUp(VDP_ADD_ZDO, 0, POINT{0, 0});
    ASSERT_EQ(1, tab->Combo(VDP_ZDO_LIST)->GetCount());
    Type(tab->ZdoName(), u"Gate1");
    Type(tab->ZdoMiddle(), u"00009001");
    Type(tab->ZdoUser(), u"admin");
    Type(tab->ZdoPassword(), u"Door9001");
    tab->ZdoIp()->SetAddress(192, 168, 4, 140);
    tab->ZdoEnable()->SetCheck(1);
    Save();
    EXPECT_EQ((std::vector<std::string>{"Attention: Config successfully."}), messages);
    Json::Value table = DeviceState(kBareManagement)["configs"]["ZDOInfo"];
    ASSERT_EQ(1u, table.size()) << table.toStyledString();
    Json::Value entry = table["Zdo000"];
    EXPECT_EQ("Gate1", entry["MachineAddress"].asString());
    EXPECT_EQ("192.168.4.140", entry["Address"].asString());
    EXPECT_EQ("Door9001", entry["Password"].asString());
}

TEST_F(VDPTabTest, AFailedWriteShowsAFailure)
{
    const struct {
        const char* ip;
        const char* mac;
        const char* type;
        const char* missing; // a configuration the save writes but the read does not need
        const char* message;
    } cases[] = {
        {"192.168.4.20", kStation, "ZDO", nullptr, "Attention: Config unsuccessfully."},
        {"192.168.4.20", kStation, "ZDO", "SIPKeepAlive", "Attention: Config unsuccessfully."},
        {"192.168.4.30", kManagement, "ZDS", nullptr, "Attention: Failed to config."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ip) + (c.missing ? c.missing : " off line"));
        if (c.missing)
            LoadFleetWithout("configs", c.missing, 2);
        else
            ASSERT_EQ(1, CorvaLoadFleet(VDP_FIXTURE_DIR "/VDPFleet.json"));
        Open(c.ip, c.mac, c.type);
        Type(Tab()->Edit(VDP_REGISTER_TIME), u"60");
        if (!c.missing)
            CorvaSetDeviceOnline(c.mac, 0);
        Save();
        EXPECT_EQ((std::vector<std::string>{c.message}), messages);
        EXPECT_FALSE(window->GetLogic()->IsVDPBusy());
        EXPECT_EQ(0, DeviceState(c.mac)["reboots"].asInt());
    }
}

TEST_F(VDPTabTest, PasswordInputsNeverShowWhatIsTyped)
{
    CVDPConfigTabEventImp* tab = Tab();
    ASSERT_TRUE(tab);
    // Register password, the door station's entry password, and the indoor
    // monitor's main, SIP, login and door-station passwords, hidden or not.
    ASSERT_EQ(6u, tab->PasswordEdits().size());
    for (CSFEditCtrl* edit : tab->PasswordEdits())
        EXPECT_EQ(QLineEdit::Password, Line(edit)->echoMode());
    for (CSFEditCtrl* edit : {tab->Edit(VDP_REGISTER_PWD), tab->ZdoPassword()})
        EXPECT_EQ(QLineEdit::Password, Line(edit)->echoMode());
    for (CSFEditCtrl* edit : tab->AllEdits())
        if (std::find(tab->PasswordEdits().begin(), tab->PasswordEdits().end(), edit) == tab->PasswordEdits().end()) {
            EXPECT_EQ(QLineEdit::Normal, Line(edit)->echoMode());
        }
}

TEST_F(VDPTabTest, RingToneUploadTakesTheChosenFileUpToItsLimit)
{
    Open("192.168.4.20", kStation, "ZDO");
    CVDPConfigTabEventImp* tab = Tab();
    std::ofstream("tone.mp3", std::ios::binary) << std::string(20480, 'a');
    std::ofstream("long.mp3", std::ios::binary) << std::string(20481, 'b');
    std::string chosen;
    tab->SetChooseFile([&chosen](std::string* path) {
        *path = chosen;
        return true;
    });
    auto upload = [&](const char* file) {
        chosen = QDir::current().absoluteFilePath(file).toStdString();
        messages.clear();
        tab->BTN_OnLButtonUp(VDP_BROWSE, 0, POINT{0, 0});
        tab->BTN_OnLButtonUp(VDP_UPLOAD, 0, POINT{0, 0});
        RunUntil([&] { return !messages.empty() && !window->GetLogic()->IsVDPBusy(); });
    };
    auto uploaded = [](const char* name) {
        std::string path = std::string(kRingToneFolder) + name;
        return CorvaGetUploadedFile(kStation, path.c_str(), nullptr, 0);
    };

    tab->Combo(VDP_AUDIO_TYPE)->SetCurSel(2);
    upload("tone.mp3");
    EXPECT_EQ(chosen, Text(tab->Edit(VDP_LOCAL_UPLOAD)));
    EXPECT_EQ((std::vector<std::string>{"Attention: Config successfully."}), messages);
    EXPECT_EQ(20480u, uploaded("busy.mp3"));

    upload("long.mp3");
    EXPECT_EQ((std::vector<std::string>{"Attention: Upload File must less 20 Kb."}), messages);
    EXPECT_FALSE(window->GetLogic()->IsVDPBusy());
    EXPECT_EQ(20480u, uploaded("busy.mp3"));

    // A file that cannot be opened is not taken.
    chosen = "missing.mp3";
    messages.clear();
    tab->BTN_OnLButtonUp(VDP_BROWSE, 0, POINT{0, 0});
    EXPECT_EQ((std::vector<std::string>{"Error: Failed to open file."}), messages);
    EXPECT_NE(chosen, Text(tab->Edit(VDP_LOCAL_UPLOAD)));

    // The path check refuses a name it calls illegal, before the file is opened.
    std::ofstream(" tone.mp3", std::ios::binary) << std::string(10, 'c');
    chosen = QDir::current().absoluteFilePath(" tone.mp3").toStdString();
    messages.clear();
    std::string refusal;
    WhenModalShown([&refusal](QWidget* modal) {
        for (QLabel* label : modal->findChildren<QLabel*>())
            refusal += label->text().toStdString() + "|";
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
    tab->BTN_OnLButtonUp(VDP_BROWSE, 0, POINT{0, 0});
    EXPECT_NE(std::string::npos, refusal.find("File Name contains illegal symbols.")) << refusal;
    EXPECT_TRUE(messages.empty());
    EXPECT_NE(chosen, Text(tab->Edit(VDP_LOCAL_UPLOAD)));

    // A later save writes the configuration, not the tone.
    Type(tab->Edit(VDP_REGISTER_TIME), u"60");
    CorvaClearCallLog();
    Save();
    EXPECT_EQ((std::vector<std::string>{"Attention: Config successfully."}), messages);
    EXPECT_EQ(0, Count("NetUploadFile"));
}

TEST_F(VDPTabTest, ResultsShowTheirTexts)
{
    CVDPConfigTabEventImp* tab = Tab();
    const struct {
        std::function<void()> result;
        const char* shown; // nullptr: no message
    } cases[] = {
        {[&] { tab->SetZDHDevConfigExRet(ZDH_TITLE_SINGLE_POINT, COMM_ERR_NONE, 0); },
         "Attention: Config successfully.\r\n"},
        // A check without a text of its own still reads as a failure, never as an empty box.
        {[&] { tab->SetZDHDevConfigExRet(ZDH_TITLE_SINGLE_POINT, COMM_ERR_CHECK, 0); },
         "Attention: Config unsuccessfully.\r\n"},
        {[&] { tab->SetZDHDevConfigExRet(ZDH_TITLE_DISARM, COMM_ERR_PASSWORD, 0); },
         "Attention: Disarm password error.\r\n"},
        {[&] { tab->SetZDHDevConfigExRet(ZDH_TITLE_RESERVED_INFO, COMM_ERR_CHECK, 0); },
         "Attention: Reserve info set failed.\r\n"},
        {[&] { tab->SetZDHDevConfigExRet(ZDH_TITLE_IPC_INFO, COMM_ERR_CHECK, 0); },
         "Attention: Relate IPCInfo failed.\r\n"},
        {[&] { tab->SetZDHDevConfigExRet(ZDH_TITLE_ARM, COMM_ERR_FAILED, 0); }, "Attention: Config unsuccessfully.\r\n"},
        {[&] { tab->SetConfig_RetEx(VDP_OPR_GET_ZDO_CONFIG, false, 0, false); },
         "Attention: Failed to get configuration."},
        {[&] { tab->SetConfig_RetEx(VDP_OPR_SET_ZDO_CONFIG, false, 0x80000002, false); },
         "Attention: Config unsuccessfully."},
        {[&] { tab->SetConfig_RetEx(VDP_OPR_SET_ZDO_CONFIG, true, 0, false); }, "Attention: Config successfully."},
        {[&] { tab->SetConfig_RetEx(VDP_OPR_GET_ZDO_CONFIG, true, 0, false); }, nullptr},
    };
    for (const auto& c : cases) {
        messages.clear();
        c.result();
        if (c.shown)
            EXPECT_EQ((std::vector<std::string>{c.shown}), messages);
        else
            EXPECT_TRUE(messages.empty());
    }
}

TEST_F(VDPTabTest, TheIndoorMonitorShowsItsCamerasMendedAndInUtf8)
{
    // The worker hands the names over in UTF-8 ("门口", "东门").
    auto ipcs = std::make_shared<tagCFG_ZDH_REMOTE_IPC_INFO>();
    std::memset(ipcs.get(), 0, sizeof(*ipcs));
    ipcs->nRemoteIPCNum = 40;
    std::strcpy(ipcs->stuRemoteIPC[3].szMachineAddress, "东门");
    std::strcpy(ipcs->stuRemoteIPC[32].szMachineAddress, "门口");
    ipcs->stuRemoteIPC[33].nPort = 8554;
    Tab()->SetZDHIpcInfo(ipcs);
    CZDHConfigTabEventImp* monitor = Tab()->IndoorMonitorTab();
    ASSERT_TRUE(monitor);
    // What the tab shows of its first camera, and what it keeps of the others.
    EXPECT_EQ("门口", Text(monitor->Edit(ZDH_IPC_NAME)));
    EXPECT_EQ("554", Text(monitor->Edit(ZDH_IPC_PORT)));
    const tagCFG_ZDH_REMOTE_IPC_INFO& held = monitor->RemoteIPCs();
    EXPECT_EQ(554, held.stuRemoteIPC[35].nPort);
    EXPECT_EQ(8554, held.stuRemoteIPC[33].nPort);
    // Entries the tab does not edit, and those beyond the count, stay as read.
    EXPECT_EQ(0, held.stuRemoteIPC[3].nPort);
    EXPECT_STREQ("东门", held.stuRemoteIPC[3].szMachineAddress);
    EXPECT_STREQ("门口", held.stuRemoteIPC[32].szMachineAddress);
    EXPECT_EQ(0, held.stuRemoteIPC[40].nPort);
    EXPECT_EQ(0, ipcs->stuRemoteIPC[35].nPort) << "the worker's record is not changed";
}

} // namespace
