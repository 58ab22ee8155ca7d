// The application page applying a template to virtual devices: the tree by
// kind, each device's mark and "Details", cancel, refusals; the device list's
// search, sort and count; the page host's modes and insertion rules.
#include "TemplateApplyFixture.h"
#include "template/TemplateResultMask.h"
#include "quillon/template/TemplateTestRecords.h"
#include "template/TemplateConfigLogic.h"
#include "template/TemplateConfigUILogic.h"
#include "template/ui/TemplateApplyDlg.h"
#include "template/ui/TemplateApplyResultDlg.h"
#include "template/ui/TemplateEditEventImp.h"
#include "template/ui/TemplateInfoEventImp.h"

#include <QKeyEvent>

#include <cstdio>
#include <fstream>

namespace {

std::string Camera(const std::string& ip, int mainFormats, const std::string& extra = "", const char* type = "IPC")
{
    char mac[32];
    std::snprintf(mac, sizeof mac, "02:00:00:00:1b:%02x", std::stoi(ip.substr(ip.rfind('.') + 1)));
    return R"({"mac":")" + std::string(mac) + R"(","ip":")" + ip + R"(","deviceType":")" + type +
           R"(","videoInputs":1,"accounts":[{"user":"admin","password":"Admin123456"}],)" +
           R"("devConfigRecords":{"8":")" + kTemplateTestClock + R"("},"channelConfigs":{"Encode":[{"MainFormat":)" +
           TemplateTestFormats(mainFormats) + R"(,"ExtraFormat":)" + TemplateTestFormats(3) + "}]}" + extra + "}";
}

std::string Fleet(const std::vector<std::string>& devices)
{
    std::string s = R"({"devices":[)";
    for (size_t i = 0; i < devices.size(); ++i)
        s += (i ? "," : "") + devices[i];
    return s + "]}";
}

tagTEMPLATEINFO Template(int brightness = 61)
{
    tagTEMPLATEINFO t = TemplateTestRecord();
    t.VideoColor.Brightness = brightness;
    return t;
}

int32_t DayNightOf(const char* ip)
{
    int32_t err = 0;
    int32_t h = NetLogin(ip, 37777, "admin", "Admin123456", nullptr, &err);
    int32_t w[5] = {20, 1, 0, 0, 0}; // size, night profile
    EXPECT_NE(NetGetConfigByCommand(h, 1316, 0, w, sizeof w, 1000, nullptr), 0);
    NetLogout(h);
    return w[2];
}

bool Has(const TemplateResultMask& m, unsigned entry) { return TestMaskBit(m.bytes, entry); }

void PressEsc(QWidget* w)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

class TemplateApplyPage : public TemplateApplyFixture
{
protected:
    TemplateResultMask Mask(const std::string& ip)
    {
        return using_->GetConfigUILogic()->GetResultMask(reinterpret_cast<intptr_t>(Item(ip)));
    }
    // Presses Apply; in the progress dialog presses OK, then act (may be empty),
    // then runs the devices.
    void ApplyAndRun(std::function<void(CTemplateApplyDlg&)> act = nullptr)
    {
        auto dlg = using_->GetApplyDlg();
        WhenModal([this, dlg, act](QWidget*) {
            prompt = StaticText(dlg->GetMessageLine());
            dlg->OnBtnOK();
            if (act)
                act(*dlg);
            loops.RunAll();
        });
        using_->OnApply();
    }
    std::string prompt;
};

} // namespace

TEST_F(TemplateApplyPage, EachDeviceGetsItsOwnMarkAndDetails)
{
    ASSERT_EQ(1, CorvaLoadFleetText(
                     Fleet({Camera("127.0.26.1", 3), Camera("127.0.26.2", 3, R"(,"faults":{"offline":true})"),
                            Camera("127.0.26.3", 3), Camera("127.0.26.4", 1), Camera("127.0.26.5", 3, "", "NVR")})
                         .c_str()));
    List({{"127.0.26.1", "IPC"},
          {"127.0.26.2", "IPC"},
          {"127.0.26.3", "IPC", "wrong-pass"},
          {"127.0.26.4", "IPC"},
          {"127.0.26.5", "NVR"}});
    ASSERT_EQ(WriteTemplateFile("apply.xml", Template()), TEMPLATE_SAVE_OK);
    TakeOver("apply.xml");
    EXPECT_EQ(StaticText(using_->GetKindTitle()), "IPC Template");
    EXPECT_EQ(Groups(), (std::vector<std::string>{"IPC: 127.0.26.1 127.0.26.2 127.0.26.3 127.0.26.4"}));

    Tick({"127.0.26.1", "127.0.26.2", "127.0.26.3", "127.0.26.4"});
    EXPECT_EQ(StaticText(using_->GetCountBar()), "You have choose 4 devices");
    // The take-over's apply option reaches the apply logic and its worker with the run.
    EXPECT_EQ(3, using_->GetApplyOption());
    EXPECT_EQ(0, using_->GetConfigUILogic()->GetApplyOption());
    ApplyAndRun();
    EXPECT_EQ(prompt, "configure 4 device(s) using template apply.xml, continue?");
    EXPECT_EQ(3, using_->GetConfigUILogic()->GetApplyOption());
    EXPECT_EQ(3, using_->GetConfigUILogic()->GetConfigLogic()->GetApplyOption());
    EXPECT_FALSE(Widget(using_->GetApplyDlg()->GetDialog())->isVisible());
    EXPECT_EQ(using_->GetConfigUILogic()->IsRunning(), 0);

    struct Want
    {
        const char* ip;
        unsigned entry; // the one entry that tells the outcome
    } wants[] = {{"127.0.26.1", TEMPLATE_RESULT_STARTED},
                 {"127.0.26.2", TEMPLATE_RESULT_LOGIN},
                 {"127.0.26.3", TEMPLATE_RESULT_LOGIN},
                 {"127.0.26.4", TEMPLATE_RESULT_ENCODE}};
    for (const Want& w : wants) {
        const TemplateResultMask m = Mask(w.ip);
        EXPECT_TRUE(Has(m, w.entry)) << w.ip;
        EXPECT_EQ(Has(m, TEMPLATE_RESULT_STARTED), w.entry == TEMPLATE_RESULT_STARTED) << w.ip;
        EXPECT_FALSE(Widget(Tree())->isHidden());
    }
    EXPECT_EQ(DayNightOf("127.0.26.1"), 2);
    EXPECT_EQ(DayNightOf("127.0.26.4"), 2); // the sections before the encoding reached it
    EXPECT_TRUE(window->grab().save(QStringLiteral("template_apply_page.png")));

    // The file changes after the run: "Details" still shows what the run applied.
    ASSERT_EQ(WriteTemplateFile("apply.xml", Template(5)), TEMPLATE_SAVE_OK);
    auto details = using_->GetResultDlg();
    std::string title;
    int brightness = -1;
    std::vector<std::string> icons;
    WhenModal([&](QWidget* modal) {
        title = StaticText(details->GetTitle());
        brightness = details->VideoRowAt(CTemplateApplyResultDlg::V_BRIGHTNESS).slider->GetPos();
        for (auto row : {details->MainRow(CTemplateApplyResultDlg::S_FRAMERATE),
                         details->VideoRowAt(CTemplateApplyResultDlg::V_COLOR)})
            icons.push_back(Narrow(row.iconImage));
        modal->grab().save(QStringLiteral("template_details.png"));
        details->GetScrollArea()->SetValue(1250, false);
        modal->grab().save(QStringLiteral("template_details_video.png"));
        PressEsc(modal);
    });
    POINT pt{0, 0};
    using_->OnItemDbClick(Item("127.0.26.4"), pt);
    EXPECT_EQ(title, "Config template apply.xml failed!");
    EXPECT_EQ(brightness, 61);
    EXPECT_EQ(icons, (std::vector<std::string>{"/error_32x32.png", "/ok_32x32.png"}));
    EXPECT_FALSE(Widget(details->GetDialog())->isVisible());

    // A failed login tells what the device answered, and a refused one the account it tried.
    const std::pair<const char*, const char*> refused[] = {
        {"127.0.26.3", "Did not configed template apply.xml, login failed! Incorrect username or password.\n"
                       "Account tried: \"admin\"."},
        {"127.0.26.2", "Did not configed template apply.xml, login failed! Connection failed."}};
    for (const auto& r : refused) {
        WhenModal([&](QWidget* modal) {
            title = StaticText(details->GetTitle());
            PressEsc(modal);
        });
        using_->OnItemDbClick(Item(r.first), pt);
        EXPECT_EQ(title, r.second);
    }
}

TEST_F(TemplateApplyPage, CancelLetsStartedDevicesFinishAndCloses)
{
    std::vector<std::string> fleet;
    std::vector<ListedDevice> listed;
    for (int i = 1; i <= 7; ++i) {
        fleet.push_back(Camera("127.0.26.1" + std::to_string(i), 3));
        listed.push_back({"127.0.26.1" + std::to_string(i), "IPC"});
    }
    ASSERT_EQ(1, CorvaLoadFleetText(Fleet(fleet).c_str()));
    List(listed);
    ASSERT_EQ(WriteTemplateFile("apply.xml", Template()), TEMPLATE_SAVE_OK);
    TakeOver("apply.xml");
    for (const ListedDevice& d : listed)
        Tree()->SetCheck(Item(d.ip), 1);

    std::string waiting;
    bool animation = false, cancelEnabled = true, openWhileWaiting = false;
    ApplyAndRun([&](CTemplateApplyDlg& dlg) {
        dlg.OnBtnCancel();
        waiting = StaticText(dlg.GetMessageLine());
        animation = !Widget(dlg.GetWaitPicture())->isHidden();
        cancelEnabled = Widget(dlg.GetCancelButton())->isEnabled();
        openWhileWaiting = Widget(dlg.GetDialog())->isVisible();
    });
    EXPECT_EQ(waiting, "devices are canceled configuration template apply.xml, please wait......");
    EXPECT_TRUE(animation);
    EXPECT_FALSE(cancelEnabled);
    EXPECT_TRUE(openWhileWaiting);
    EXPECT_FALSE(Widget(using_->GetApplyDlg()->GetDialog())->isVisible());
    int done = 0, notStarted = 0;
    for (const ListedDevice& d : listed) {
        done += Has(Mask(d.ip), TEMPLATE_RESULT_STARTED);
        notStarted += Has(Mask(d.ip), TEMPLATE_RESULT_WAITING);
    }
    EXPECT_EQ(done, 5);
    EXPECT_EQ(notStarted, 2);
    // A device that never started has no "Details".
    bool shown = false;
    WhenModal([&](QWidget* modal) {
        shown = true;
        PressEsc(modal);
    });
    POINT pt{0, 0};
    using_->OnItemDbClick(Item("127.0.26.17"), pt);
    QApplication::processEvents();
    EXPECT_FALSE(shown);
}

TEST_F(TemplateApplyPage, ApplyRefusesWithoutTemplateDevicesOrFile)
{
    ASSERT_EQ(1, CorvaLoadFleetText(Fleet({Camera("127.0.26.1", 3)}).c_str()));
    List({{"127.0.26.1", "IPC"}});
    CorvaClearCallLog();
    using_->OnApply();
    ASSERT_EQ(WriteTemplateFile("apply.xml", Template()), TEMPLATE_SAVE_OK);
    TakeOver("apply.xml");
    using_->OnApply(); // nothing ticked
    Tick({"127.0.26.1"});
    std::remove("apply.xml");
    using_->OnApply();
    EXPECT_EQ(g_messages, (std::vector<std::string>{
                              "Attention: No template file to apply, please load a template file or edit one!",
                              "Attention: please select the devices you need to apply!",
                              "Attention: No template file to apply, please load a template file or edit one!"}));
    EXPECT_EQ(using_->GetConfigUILogic()->DeviceCount(), 0u);
    EXPECT_EQ(CorvaGetCallLogCount(), 0);
}

TEST_F(TemplateApplyPage, GroupsKeepTheirOrderAndSearchAndSortRebuildTheTree)
{
    // An SD template lists speed domes only; the groups come from the type table.
    std::vector<ListedDevice> devices = {
        {"10.0.0.40", "SD"}, {"10.0.0.5", "SD"}, {"9.0.0.1", "SD"}, {"10.0.1.2", "SD"}, {"10.0.0.7", "IPC"}};
    List(devices);
    tagTEMPLATEINFO t = Template();
    std::u16string sd = u"SD";
    std::fill(std::begin(t.DeviceType), std::end(t.DeviceType), u'\0');
    std::copy(sd.begin(), sd.end(), t.DeviceType);
    ASSERT_EQ(WriteTemplateFile("sd.xml", t), TEMPLATE_SAVE_OK);
    TakeOver("sd.xml");
    EXPECT_EQ(using_->GetTemplateKind(), 4);
    EXPECT_EQ(StaticText(using_->GetKindTitle()), "SD Template");
    EXPECT_EQ(Groups(), (std::vector<std::string>{"SD: 10.0.0.40 10.0.0.5 9.0.0.1 10.0.1.2"}));

    using_->OnSortOrder(); // first press: ascending
    EXPECT_FALSE(using_->IsDescending());
    EXPECT_EQ(Groups(), (std::vector<std::string>{"SD: 9.0.0.1 10.0.0.5 10.0.0.40 10.0.1.2"}));
    using_->OnSortOrder();
    EXPECT_EQ(Groups(), (std::vector<std::string>{"SD: 10.0.1.2 10.0.0.40 10.0.0.5 9.0.0.1"}));

    Tick({"10.0.0.5", "9.0.0.1"});
    EXPECT_EQ(StaticText(using_->GetCountBar()), "You have choose 2 devices");
    struct Search
    {
        const char16_t* text;
        std::vector<std::string> groups;
    } searches[] = {
        {u"10.0.1", {"SD: 10.0.1.2"}},
        {u"sd", {"SD: 10.0.0.40 10.0.0.5 9.0.0.1 10.0.1.2"}},
        {u"77", {}},
        {u"", {"SD: 10.0.0.40 10.0.0.5 9.0.0.1 10.0.1.2"}},
    };
    for (const Search& s : searches) {
        using_->GetSearchEdit()->SetWindowTextW(s.text);
        using_->OnSearch();
        EXPECT_EQ(Groups(), s.groups) << Narrow(s.text);
        EXPECT_EQ(StaticText(using_->GetCountBar()), "You have choose 0 devices");
    }
    EXPECT_EQ(using_->GetAllDevices().at(u"SD").size(), 4u);

    // A new take-over clears a search text that was left when the first device arrives.
    using_->GetSearchEdit()->SetWindowTextW(u"9.0");
    using_->OnSearch();
    TakeOver("sd.xml");
    char16_t text[64] = {0};
    using_->GetSearchEdit()->GetWindowTextW(text, 63);
    EXPECT_EQ(Narrow(text), "");
    EXPECT_EQ(Groups().size(), 1u);
}

TEST_F(TemplateApplyPage, HostInsertsByGroupInFixedOrder)
{
    struct Arrival
    {
        const char* ip;
        const char* type;
        int ipVersion;
    } arrivals[] = {{"10.0.0.4", "NVR", 4}, {"10.0.0.1", "IPC", 4}, {"10.0.0.3", "DVR", 4},
                    {"10.0.0.2", "SD", 4},  {"fe80::1", "IPC", 6},  {"10.0.0.9", "ZDO", 4}};
    int index = 0;
    for (const Arrival& a : arrivals) {
        SearchDeviceRecord r{};
        r.ipVersion = a.ipVersion;
        CopyFixedUtf8(r.ip, a.ip);
        CopyFixedUtf8(r.deviceType, a.type);
        host->InsertDevice(r, false, index++);
    }
    EXPECT_EQ(Groups(), (std::vector<std::string>{"IPC: 10.0.0.1", "SD: 10.0.0.2", "DVR: 10.0.0.3", "NVR: 10.0.0.4",
                                                  "Others: 10.0.0.9"}));
    EXPECT_EQ(Tree()->GetItemData(Item("10.0.0.3")), 2ul);

    // The filter follows the template kind (1 before any take-over).
    SearchDeviceRecord ipc{}, nvr{};
    CopyFixedUtf8(ipc.deviceType, "IPC");
    CopyFixedUtf8(nvr.deviceType, "NVR");
    EXPECT_TRUE(host->FilterDevice(ipc));
    EXPECT_FALSE(host->FilterDevice(nvr));
}

TEST_F(TemplateApplyPage, ModeButtonsSwitchOnlyWithATemplate)
{
    CSFRadioBox* manager = host->GetManagerRadio();
    CSFRadioBox* apply = host->GetApplyRadio();
    auto state = [&]() {
        return std::to_string(manager->GetCheck()) + std::to_string(apply->GetCheck()) +
               (Widget(using_->GetView())->isHidden() ? "m" : "a");
    };
    EXPECT_EQ(state(), "10m");
    POINT pt{0, 0};
    // The widget toggles its own check before the handler runs.
    manager->SetCheck(0);
    host->RADIO_OnClicked(0, 1083, pt);
    EXPECT_EQ(state(), "10m");
    apply->SetCheck(1);
    host->RADIO_OnClicked(1, 1084, pt);
    EXPECT_EQ(state(), "10m");
    EXPECT_EQ(g_messages, (std::vector<std::string>{
                              "Attention: No template file to apply, please load a template file or edit one!"}));

    host->SwitchMode(1);
    EXPECT_EQ(state(), "01a");
    manager->SetCheck(1);
    host->RADIO_OnClicked(1, 1083, pt); // Return: the manager page is not editing
    EXPECT_EQ(state(), "10m");

    host->OnSize(0, 801, 600);
    // Each mode button half the width (the odd column stays free), the page below.
    EXPECT_EQ(Widget(manager)->geometry(), QRect(0, 0, 400, 60));
    EXPECT_EQ(Widget(apply)->geometry(), QRect(400, 0, 400, 60));
    EXPECT_EQ(Widget(using_->GetView())->geometry(), QRect(0, 60, 801, 538));
}

TEST_F(TemplateApplyPage, ControlsTakeTheirRectanglesSizes)
{
    // 1000 x 600: the halves are w = 460 wide, the device side starts at x = 530.
    using_->OnSize(0, 1000, 600);
    const struct {
        const char* name;
        QWidget* widget;
        QRect expected;
    } rows[] = {
        {"title picture", Widget(using_->GetTitlePicture()), QRect(10, 20, 460, 30)},
        {"summary view", Widget(using_->GetSummary()->GetView()), QRect(10, 52, 460, 483)},
        {"device header", Widget(using_->GetDeviceHeader()), QRect(530, 20, 460, 30)},
        {"search field", Widget(using_->GetSearchEdit()), QRect(540, 55, 180, 24)},
        {"search button", Widget(using_->GetSearchButton()), QRect(725, 55, 24, 24)},
        {"sort button", Widget(using_->GetSortButton()), QRect(759, 60, 13, 15)},
        {"frame", Widget(using_->GetFrame()), QRect(530, 50, 460, 485)},
        {"tree", Widget(using_->GetTree()), QRect(531, 84, 458, 450)},
        {"kind title", Widget(using_->GetKindTitle()), QRect(10, 20, 230, 30)},
        {"other button", Widget(using_->GetOtherButton()), QRect(240, 20, 230, 30)},
        {"count bar", Widget(using_->GetCountBar()), QRect(1, 553, 998, 45)},
        {"apply button", Widget(using_->GetApplyButton()), QRect(844, 553, 155, 45)},
        {"return button", Widget(using_->GetReturnButton()), QRect(679, 553, 155, 45)},
    };
    for (const auto& row : rows) {
        ASSERT_NE(row.widget, nullptr) << row.name;
        EXPECT_EQ(row.widget->geometry(), row.expected) << row.name;
    }
}
