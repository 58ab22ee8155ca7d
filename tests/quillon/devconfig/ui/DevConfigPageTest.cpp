// The configuration window's widgets offscreen, with the encode library's
// object against the shipped fleet: a double click loads the camera, the
// Encode and IMAGE tabs show its values, and saves reach the device.
// QUILLON_SCREENSHOT_DIR, when set, receives a picture of each page.
#include "../../configsession/SessionFixture.h"
#include "DevConfigPageFixture.h"

#include "config/UIConfigStore.h"
#include "devconfig/DevConfigTabCore.h"
#include "devconfig/ui/DevConfigEventImp.h"
#include "devconfig/ui/DevConfigFullScreen.h"
#include "devconfig/ui/DevConfigTreesView.h"
#include "devconfig/ui/DevConfigVdpTabHost.h"
#include "devconfig/ui/VideoInfocusDlg.h"
#include "devicestore/SearchAccount.h"
#include "fakes/SilentDeviceListHost.h"
#include "support/FacadeTestSupport.h"
#include "support/ResourceTestSupport.h"
#include "support/SlicedPagesTestSupport.h"
#include "support/WidgetTestSupport.h"
#include "vdpconfig/ui/IndoorMonitorTab.h"
#include "vdpconfig/ui/VDPConfigTabEventImp.h"
#include "widgets/SFQTDialog.h"
#include "widgets/IPFieldItem.h"
#include "widgets/SFQTIPAddressCtrl.h"
#include "widgets/SFQTPictureCtrl.h"
#include "widgets/SFQTSliderCtrl.h"
#include "widgets/SFQTStatic.h"
#include "widgets/SFQTTreeCtrl.h"
#include "widgets/SFQTVideoInFocus.h"
#include "widgets/SFQTVideoWindow.h"
#include "widgets/SFQTVideoWindowPlayWnd.h"
#include "widgets/SFWidgetFacade.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QMovie>
#include <QPixmap>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QWheelEvent>

#include "devicelist/SearchDevLogic.h"
#include "helper/DevTypeHelper.h"

#include <chrono>
#include <QPointer>

#include <functional>
#include <fstream>
#include <algorithm>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

// A camera of the shipped fleet (by default its first, with its login), listed
// in the page's trees at a position.
void ListShippedCamera(CDevConfigEventImp& page, const char* ip = "192.168.1.101",
                       const char* mac = "02:51:4c:00:01:01", const std::string& user = "vader",
                       const std::string& password = "Vader123456", int position = 0)
{
    DeviceInfoPtr camera = MakeDeviceInfo();
    camera->searchRecord.ipVersion = 4;
    CopyFixedUtf8(camera->searchRecord.ip, ip);
    CopyFixedUtf8(camera->searchRecord.mac, mac);
    CopyFixedUtf8(camera->searchRecord.deviceType, "IPC");
    camera->searchRecord.port = 37777;
    CopyFixedUtf8(camera->userName, user);
    CopyFixedUtf8(camera->password, password);
    page.Trees().UpdateDevicesInTrees(camera, false, position);
    page.Trees().AddDevicesToTrees(camera->searchRecord, false, position);
}

class DevConfigPageTest : public SessionTest {
protected:
    void SetUp() override
    {
        app = AppIfNone("devconfig_page_test");
        EncodeConfigFactory real = ProgramEncodeConfigFactory();
        ASSERT_TRUE(real);
        SessionTest::SetUp();
        SetEncodeConfigFactory(real);
        ASSERT_EQ(1, CorvaLoadFleet(SHIPPED_FLEET));
        // The program's pictures, so that the screenshots look as the program does.
        resources = std::make_unique<ResourceFolderScope>(QStringLiteral(QUILLON_RESOURCE_DIR));
        window = ShowDevConfigPage(session, messages, 560);
        ASSERT_TRUE(window);
        ListShippedCamera(*window);
    }
    void TearDown() override
    {
        // A running preview calls the session's worker from its own thread: stop it first.
        window->GetLogic()->ImageTab().StopPreview();
        RunAll();
        window.reset();
        resources.reset();
        SessionTest::TearDown();
    }
    void Pump()
    {
        RunUntil([&] { return !window->GetLogic()->IsLoading() && window->GetLogic()->PendingReads() == 0; });
        RunAll();
        QApplication::processEvents();
    }
    void Screenshot(const char* name)
    {
        const char* dir = std::getenv("QUILLON_SCREENSHOT_DIR");
        if (dir && *dir)
            window->GetWidget()->grab().save(QString(dir) + "/" + name + ".png");
    }
    std::string ComboText(int id)
    {
        CSFComboBox* combo = window->Combo(id);
        char16_t buffer[64] = {};
        combo->GetLBText(combo->GetCurSel(), buffer, 64);
        return N(buffer);
    }
    // Loads the camera and selects its IMAGE tab.
    void OpenImageTab()
    {
        DoubleClickCamera();
        POINT p{0, 0};
        window->Radio(DC_TAB_IMAGE)->SetCheck(1);
        window->RADIO_OnClicked(1, DC_TAB_IMAGE, p);
        Pump();
    }
    // Puts a device of the shipped fleet alone into the tree, with the list's account
    // (device-type table of the program).
    void ListFleetDevice(const char* ip, const char* mac, const char* type, const char* password = "Vader123456")
    {
        std::string table = SHIPPED_FLEET;
        table.replace(table.find("DeviceFleet.json"), std::string::npos, "Config/DevType.xml");
        ASSERT_TRUE(LoadDevTypeConfigFrom(table.c_str()));
        window->GetLogic()->ClearDeviceTrees();
        DeviceInfoPtr d = MakeDeviceInfo();
        d->searchRecord.ipVersion = 4;
        CopyFixedUtf8(d->searchRecord.ip, ip);
        CopyFixedUtf8(d->searchRecord.mac, mac);
        CopyFixedUtf8(d->searchRecord.deviceType, type);
        d->searchRecord.port = 37777;
        CopyFixedUtf8(d->userName, "vader");
        CopyFixedUtf8(d->password, password);
        window->Trees().UpdateDevicesInTrees(d, false, 0);
    }
    // Loads a device of the shipped fleet other than the camera.
    void LoadFleetDevice(const char* ip, const char* mac, const char* type, const char* password = "Vader123456")
    {
        ListFleetDevice(ip, mac, type, password);
        POINT p{0, 0};
        void* item = window->Trees().TreeItem(false, 0, 0);
        ASSERT_TRUE(item);
        window->Trees().OnItemDbClick(item, p);
        Pump();
    }
    std::vector<std::vector<std::string>> DrawnPerTab(bool wholeFirst, int lastControl, const std::vector<int>& tabs);
    void ClickRadio(int id)
    {
        POINT p{0, 0};
        window->Radio(id)->SetCheck(1);
        window->RADIO_OnClicked(1, id, p);
        Pump();
    }
    void Type(int id, const char16_t* text)
    {
        window->Edit(id)->SetWindowTextW(text);
        std::u16string copy(text);
        window->EDIT_OnTextChange(id, &copy[0]);
    }
    std::string EditText(int id)
    {
        char16_t buffer[128] = {};
        window->Edit(id)->GetWindowTextW(buffer, 128);
        return N(buffer);
    }
    // Whether a visible label of the page shows this text.
    bool Shown(const char* text)
    {
        for (QLabel* label : window->GetWidget()->findChildren<QLabel*>())
            if (label->isVisible() && label->text() == QString::fromUtf8(text))
                return true;
        return false;
    }
    std::string LabelText(int id)
    {
        char16_t buffer[128] = {};
        window->Label(id)->GetStaticText(buffer, 128);
        return N(buffer);
    }
    void DoubleClickCamera()
    {
        POINT p{0, 0};
        void* item = window->Trees().TreeItem(false, 0, 0);
        ASSERT_TRUE(item);
        window->Trees().OnItemDbClick(item, p);
        Pump();
    }

    std::unique_ptr<QApplication> app;
    std::unique_ptr<ResourceFolderScope> resources;
    std::shared_ptr<CDevConfigEventImp> window;
    std::vector<std::string> messages;
};

TEST_F(DevConfigPageTest, EncodeTabShowsAndSavesTheCamerasSettings)
{
    Screenshot("devconfig-empty");
    EXPECT_TRUE(window->GetWidget()->isVisible());
    DoubleClickCamera();
    ASSERT_TRUE(messages.empty()) << messages.front();
    EXPECT_TRUE(window->Radio(DC_TAB_ENCODE)->GetCheck());
    CSFComboBox* compression = window->Combo(DC_MAIN_COMPRESSION);
    EXPECT_GT(compression->GetCount(), 1);
    EXPECT_FALSE(ComboText(DC_MAIN_RESOLUTION).empty());
    EXPECT_EQ("4096", ComboText(DC_MAIN_BITRATE));
    // The I-frame, SVC and watermark rows exist but are never shown.
    for (QWidget* hidden : {dynamic_cast<QWidget*>(window->Edit(DC_MAIN_IFRAME)),
                            dynamic_cast<QWidget*>(window->Edit(DC_SUB_IFRAME)),
                            dynamic_cast<QWidget*>(window->Combo(DC_MAIN_SVC)),
                            dynamic_cast<QWidget*>(window->Edit(DC_WATERMARK_TEXT))}) {
        ASSERT_TRUE(hidden);
        EXPECT_TRUE(hidden->isHidden());
    }
    // Both columns start with the stream's kind, in the same row, under their
    // titles and lines; the sub stream is of the normal kind only.
    auto* mainType = dynamic_cast<QWidget*>(window->Combo(DC_MAIN_STREAMTYPE));
    auto* subType = dynamic_cast<QWidget*>(window->Combo(DC_SUB_STREAMTYPE));
    ASSERT_TRUE(mainType && subType);
    EXPECT_TRUE(subType->isVisible());
    EXPECT_EQ(mainType->y(), subType->y());
    EXPECT_GT(subType->x(), mainType->x() + mainType->width());
    EXPECT_EQ(1, window->Combo(DC_SUB_STREAMTYPE)->GetCount());
    EXPECT_EQ("NormalType", ComboText(DC_SUB_STREAMTYPE));
    for (const char* title : {"Main Stream", "Sub Stream"}) {
        SCOPED_TRACE(title);
        QLabel* label = nullptr;
        for (QLabel* l : window->GetWidget()->findChildren<QLabel*>())
            if (l->isVisible() && l->text() == QString::fromUtf8(title))
                label = l;
        ASSERT_TRUE(label);
        const QRect below(label->x(), label->y() + label->height(), label->width(), mainType->y() - label->y() - label->height());
        int lines = 0;
        for (QWidget* w : label->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (w->isVisible() && w->height() == 1 && w->width() > 100 && below.intersects(w->geometry()))
                ++lines;
        EXPECT_EQ(1, lines);
    }
    Screenshot("devconfig-encode");

    // Pick 2048 in the bit-rate list and press "OK".
    CSFComboBox* bitRate = window->Combo(DC_MAIN_BITRATE);
    int wanted = -1;
    for (int i = 0; i < bitRate->GetCount(); ++i) {
        char16_t text[16] = {};
        bitRate->GetLBText(i, text, 16);
        if (N(text) == "2048")
            wanted = i;
    }
    ASSERT_GE(wanted, 0);
    bitRate->SetCurSel(wanted);
    window->SelectChanged(DC_MAIN_BITRATE, wanted); // as the list reports the user's pick
    window->BTN_OnClicked(DC_BTN_OK);
    Pump();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ("Success: Save successfully.", messages.back());
    Json::Value encode = DeviceState("02:51:4c:00:01:01")["configs"]["Encode"];
    EXPECT_EQ(2048, encode[0]["MainFormat"][0]["Video"]["BitRate"].asInt()) << encode[0]["MainFormat"][0].toStyledString();

    // The device goes off line: the save says so and the page stays usable.
    CorvaSetDeviceOnline("02:51:4c:00:01:01", 0);
    window->BTN_OnClicked(DC_BTN_OK);
    Pump();
    EXPECT_EQ("Error: Failed to save.", messages.back());
    EXPECT_TRUE(Enabled(window->Button(DC_BTN_OK)));
}

// While a picture save runs, an Encode slider moved is refused: it stays where
// the user left it, only its hidden value label shows the value kept, and the
// next "OK" writes what the slider shows; a later move taken, or the device's
// answer for the slider, replaces what was held.
TEST_F(DevConfigPageTest, ARefusedEncodeSliderStaysWhereTheUserLeftIt)
{
    DoubleClickCamera();
    ASSERT_TRUE(window->GetLogic()->Frame().encodePage);
    IDevConfigTabCore& core = *window->GetLogic();
    core.SetSavePending(true); // as a picture save does until its end
    const EncodeModel& e = window->GetLogic()->EncodeTab().Model();
    const struct
    {
        int slider, label;
        int kept, moved;
    } moves[] = {{DC_MAIN_FRAME, DC_MAIN_FRAME_VALUE, e.main.frame.position, e.main.frame.position - 3},
                 {DC_SUB_QUALITY, DC_SUB_QUALITY_VALUE, e.sub.quality.position, e.sub.quality.position - 1}};
    for (const auto& m : moves) {
        SCOPED_TRACE(m.slider);
        ASSERT_GT(m.moved, 0);
        messages.clear();
        window->Slider(m.slider)->SetPos(m.moved); // the user's drag
        window->SF_OnSliderPos(m.slider, m.moved);
        EXPECT_EQ(std::vector<std::string>{"Attention: Setting,please wait..."}, messages);
        EXPECT_EQ(m.moved, window->Slider(m.slider)->GetPos());
        EXPECT_EQ(std::to_string(m.kept), LabelText(m.label));
    }
    EXPECT_EQ(moves[0].kept, e.main.frame.position); // neither remembered nor sent
    core.SetSavePending(false);
    // "OK" then writes what the sliders show.
    messages.clear();
    window->BTN_OnClicked(DC_BTN_OK);
    Pump();
    EXPECT_EQ(std::vector<std::string>{"Success: Save successfully."}, messages);
    const Json::Value encode = DeviceState("02:51:4c:00:01:01")["configs"]["Encode"][0];
    EXPECT_EQ(moves[0].moved, encode["MainFormat"][0]["Video"]["FPS"].asInt()) << encode.toStyledString();
    EXPECT_EQ(moves[1].moved, encode["ExtraFormat"][0]["Video"]["Quality"].asInt()) << encode.toStyledString();
    // A refused move, then another one taken once the save has ended: "OK"
    // writes the second, as the page shows (frame rate, and quality under VBR).
    const struct
    {
        int slider, label;
        int refused, taken;
    } later[] = {{DC_MAIN_FRAME, DC_MAIN_FRAME_VALUE, moves[0].kept - 4, moves[0].kept - 6},
                 {DC_SUB_QUALITY, DC_SUB_QUALITY_VALUE, moves[1].kept - 2, moves[1].kept + 1}};
    for (const auto& m : later) {
        SCOPED_TRACE(m.slider);
        ASSERT_GT(m.taken, 0);
        core.SetSavePending(true);
        window->Slider(m.slider)->SetPos(m.refused);
        window->SF_OnSliderPos(m.slider, m.refused);
        core.SetSavePending(false);
        window->Slider(m.slider)->SetPos(m.taken);
        window->SF_OnSliderPos(m.slider, m.taken);
        EXPECT_EQ(m.taken, window->Slider(m.slider)->GetPos());
        EXPECT_EQ(std::to_string(m.taken), LabelText(m.label));
    }
    messages.clear();
    window->BTN_OnClicked(DC_BTN_OK);
    Pump();
    EXPECT_EQ(std::vector<std::string>{"Success: Save successfully."}, messages);
    const Json::Value taken = DeviceState("02:51:4c:00:01:01")["configs"]["Encode"][0];
    EXPECT_EQ(later[0].taken, taken["MainFormat"][0]["Video"]["FPS"].asInt()) << taken.toStyledString();
    EXPECT_EQ(later[1].taken, taken["ExtraFormat"][0]["Video"]["Quality"].asInt()) << taken.toStyledString();

    // A refused move while the device's answer for that slider is on its way
    // (a main frame rate taken asks for the sub stream's): the answer names the
    // rate, which the slider shows and "OK" writes.
    const int subRate = e.sub.frame.position;
    window->Slider(DC_MAIN_FRAME)->SetPos(later[0].taken - 1);
    window->SF_OnSliderPos(DC_MAIN_FRAME, later[0].taken - 1);
    core.SetSavePending(true);
    const int refused = subRate - 3;
    ASSERT_GT(refused, 0);
    window->Slider(DC_SUB_FRAME)->SetPos(refused);
    window->SF_OnSliderPos(DC_SUB_FRAME, refused);
    core.SetSavePending(false);
    Pump();
    ASSERT_EQ(subRate, e.sub.frame.position);
    EXPECT_EQ(subRate, window->Slider(DC_SUB_FRAME)->GetPos());
    EXPECT_EQ(std::to_string(subRate), LabelText(DC_SUB_FRAME_VALUE));
    messages.clear();
    window->BTN_OnClicked(DC_BTN_OK);
    Pump();
    EXPECT_EQ(std::vector<std::string>{"Success: Save successfully."}, messages);
    const Json::Value answered = DeviceState("02:51:4c:00:01:01")["configs"]["Encode"][0];
    EXPECT_EQ(subRate, answered["ExtraFormat"][0]["Video"]["FPS"].asInt()) << answered.toStyledString();
}

TEST_F(DevConfigPageTest, EncodeControlsOfEveryCameraAndRecorderOfTheFleetAreUsable)
{
    // The encode library's own answers: its switches come as numbers.
    session->SetInitialPassword("held-by-no-device");
    const struct {
        const char* ip;
        const char* mac;
        const char* type;
        const char* password;
    } devices[] = {{"192.168.1.101", "02:51:4c:00:01:01", "IPC", "Vader123456"},
                   {"192.168.1.102", "02:51:4c:00:01:02", "IPC", "Vader123456"},
                   {"192.168.1.110", "02:51:4c:00:01:04", "SD", "Vader123456"},
                   {"192.168.1.120", "02:51:4c:00:01:05", "NVR", "Vader123456"},
                   {"192.168.1.121", "02:51:4c:00:01:06", "VANTREL", "Vader123456"},
                   {"192.168.2.105", "02:51:4c:00:02:07", "IPC", "vader"}};
    for (const auto& d : devices) {
        SCOPED_TRACE(d.ip);
        messages.clear();
        LoadFleetDevice(d.ip, d.mac, d.type, d.password);
        ASSERT_TRUE(window->GetLogic()->Frame().encodePage);
        EXPECT_TRUE(messages.empty()) << messages.front();
        for (int id : {DC_ENC_CHANNEL, DC_MAIN_STREAMTYPE, DC_MAIN_COMPRESSION, DC_MAIN_RESOLUTION, DC_MAIN_BITRATE,
                       DC_MAIN_AUDIOENCODE, DC_SUB_COMPRESSION, DC_SUB_RESOLUTION, DC_SUB_BITRATE,
                       DC_SUB_AUDIOENCODE})
            EXPECT_TRUE(Enabled(window->Combo(id))) << id;
        for (int id : {DC_MAIN_FRAME, DC_SUB_FRAME})
            EXPECT_TRUE(Enabled(window->Slider(id))) << id;
        for (int id : {DC_MAIN_CBR, DC_MAIN_VBR, DC_SUB_CBR, DC_SUB_VBR})
            EXPECT_TRUE(Enabled(window->Radio(id))) << id;
        // The quality goes with VBR, the sub stream's audio with its video.
        EXPECT_EQ(window->Radio(DC_MAIN_VBR)->GetCheck() != 0, Enabled(window->Slider(DC_MAIN_QUALITY)));
        EXPECT_EQ(window->Radio(DC_SUB_VBR)->GetCheck() != 0, Enabled(window->Slider(DC_SUB_QUALITY)));
        EXPECT_TRUE(Enabled(window->Check(DC_MAIN_AUDIO)));
        EXPECT_TRUE(Enabled(window->Check(DC_SUB_VIDEO)));
        EXPECT_EQ(window->Check(DC_SUB_VIDEO)->GetCheck() != 0, Enabled(window->Check(DC_SUB_AUDIO)));
        EXPECT_TRUE(Enabled(window->Button(DC_BTN_OK)));
        // Every box shown holds the device's value: the sampling frequency of its G.711A audio too.
        auto* sampling = dynamic_cast<QComboBox*>(window->Combo(DC_MAIN_SAMPLING));
        ASSERT_TRUE(sampling);
        EXPECT_TRUE(sampling->isVisible());
        EXPECT_EQ("8000", ComboText(DC_MAIN_SAMPLING));
        // A pick in the main compression list holds, and the list stays usable.
        CSFComboBox* compression = window->Combo(DC_MAIN_COMPRESSION);
        ASSERT_GT(compression->GetCount(), 1);
        const int other = compression->GetCurSel() == 0 ? 1 : 0;
        compression->SetCurSel(other);
        window->SelectChanged(DC_MAIN_COMPRESSION, other);
        Pump();
        EXPECT_EQ(other, compression->GetCurSel());
        EXPECT_EQ(other, window->GetLogic()->EncodeTab().Model().main.compression.selected);
        EXPECT_TRUE(Enabled(compression));
        EXPECT_TRUE(Enabled(window->Combo(DC_MAIN_RESOLUTION)));
        EXPECT_TRUE(Enabled(window->Combo(DC_MAIN_BITRATE)));
        window->GetLogic()->ImageTab().StopPreview();
        window->GetLogic()->LogoutDevice();
        RunAll();
    }
}

// The fleet's channel names beyond ASCII, kept by the devices in the local
// code page, show as they are and an unchanged save leaves them so; a typed
// name reaches the device as typed.
TEST_F(DevConfigPageTest, FleetChannelNamesShowAsTheyAreAndSurviveASave)
{
    const struct
    {
        const char* ip;
        const char* mac;
        const char* type;
        int channel; // 0-based, as the list shows it from 1
        const char* name;
    } devices[] = {{"192.168.1.102", "02:51:4c:00:01:02", "IPC", 0, "Café 大门"},
                   {"192.168.1.120", "02:51:4c:00:01:05", "NVR", 1, "东门"}};
    for (const auto& d : devices) {
        SCOPED_TRACE(d.ip);
        messages.clear();
        LoadFleetDevice(d.ip, d.mac, d.type);
        ClickRadio(DC_TAB_IMAGE);
        if (d.channel > 0) {
            window->Combo(DC_IMG_CHANNEL)->SetCurSel(d.channel);
            window->SelectChanged(DC_IMG_CHANNEL, d.channel);
            Pump();
        }
        ASSERT_TRUE(window->GetLogic()->ImageTab().Model().loaded);
        auto* name = dynamic_cast<QLineEdit*>(window->Edit(DC_IMG_NAME));
        ASSERT_TRUE(name);
        EXPECT_EQ(QString::fromUtf8(d.name), name->text());
        Screenshot(d.channel ? "devconfig-name-recorder" : "devconfig-name-camera");
        auto stored = [&] { return DeviceState(d.mac)["configs"]["ChannelTitle"][d.channel]["Name"].asString(); };
        name->setFocus();
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(name, &enter);
        Pump();
        EXPECT_EQ(d.name, stored());
        // A name typed in the field stays there while a slider is saved, then is saved itself.
        Type(DC_IMG_NAME, u"Süd");
        window->SF_OnSliderPos(DC_IMG_BRIGHTNESS, 61);
        Pump();
        EXPECT_EQ(QStringLiteral("Süd"), name->text());
        QApplication::sendEvent(name, &enter);
        Pump();
        EXPECT_EQ("Süd", stored());
        EXPECT_EQ(QStringLiteral("Süd"), name->text());
        EXPECT_TRUE(messages.empty()) << messages.front();
        window->GetLogic()->ImageTab().StopPreview();
        window->GetLogic()->LogoutDevice();
        RunAll();
    }
}

// The speed dome of the fleet always uses its night profile, the lobby camera
// its normal profile: the IMAGE tab shows that profile and writes it, and the
// day profile stays as it was.
TEST_F(DevConfigPageTest, TheProfileInForceOfTheFleetsCamerasIsShownAndWritten)
{
    const struct
    {
        const char* ip;
        const char* mac;
        const char* type;
        int profile;
        const char* listed;
        bool listEnabled;
        int brightness, saturation, dayNight, level;
        int colorMode; // the radio of the colour mode the device holds
        const char* screenshot;
    } cameras[] = {{"192.168.1.110", "02:51:4c:00:01:04", "SD", 1, "Night", true, 40, 30, DC_IMG_BLACKWHITE, 0,
                    DC_IMG_STANDARD, "devconfig-night-profile"},
                   {"192.168.1.102", "02:51:4c:00:01:02", "IPC", 2, "Normal", false, 60, 45, DC_IMG_AUTO, 70,
                    DC_IMG_VIVID, "devconfig-normal-profile"}};
    for (const auto& c : cameras) {
        SCOPED_TRACE(c.ip);
        messages.clear();
        LoadFleetDevice(c.ip, c.mac, c.type);
        ClickRadio(DC_TAB_IMAGE);
        ASSERT_TRUE(window->GetLogic()->ImageTab().Model().loaded);
        EXPECT_EQ(c.listed, ComboText(DC_IMG_PROFILE));
        EXPECT_EQ(c.listEnabled, Enabled(window->Combo(DC_IMG_PROFILE)));
        EXPECT_TRUE(Shown("ConfigFile")); // the list's label, by its text key
        EXPECT_EQ(c.brightness, window->Slider(DC_IMG_BRIGHTNESS)->GetPos());
        EXPECT_EQ(c.saturation, window->Slider(DC_IMG_SATURATION)->GetPos());
        EXPECT_TRUE(window->Radio(c.dayNight)->GetCheck());
        EXPECT_TRUE(window->Radio(c.colorMode)->GetCheck());
        if (c.level) {
            EXPECT_EQ(c.level, window->Slider(DC_IMG_LEVEL)->GetPos());
        }
        Screenshot(c.screenshot);
        const int32_t login = session->GetDevLoginHandle();
        auto brightness = [&](int profile) {
            int32_t record[16] = {64, profile};
            EXPECT_EQ(1, NetGetConfigByCommand(login, 1301, 0, record, 64, 1000, nullptr));
            return record[2];
        };
        window->SF_OnSliderPos(DC_IMG_BRIGHTNESS, 22);
        Pump();
        EXPECT_EQ(22, brightness(c.profile));
        EXPECT_EQ(50, brightness(0));
        // A colour mode reaches the device as its number (1 soft, 2 standard, 3 vivid).
        auto colorMode = [&] {
            int32_t record[16] = {64, c.profile};
            EXPECT_EQ(1, NetGetConfigByCommand(login, 1301, 0, record, 64, 1000, nullptr));
            return record[6];
        };
        const std::pair<int, int> modes[] = {{DC_IMG_SOFT, 1}, {DC_IMG_VIVID, 3}, {DC_IMG_STANDARD, 2}};
        for (const auto& m : modes) {
            ClickRadio(m.first);
            EXPECT_EQ(m.second, colorMode()) << m.first;
        }
        // Opened again, the tab shows the change on the same profile.
        ClickRadio(DC_TAB_ENCODE);
        ClickRadio(DC_TAB_IMAGE);
        EXPECT_EQ(c.listed, ComboText(DC_IMG_PROFILE));
        EXPECT_EQ(22, window->Slider(DC_IMG_BRIGHTNESS)->GetPos());
        EXPECT_EQ(50, brightness(0));
        EXPECT_TRUE(messages.empty()) << messages.front();
        window->GetLogic()->ImageTab().StopPreview();
        window->GetLogic()->LogoutDevice();
        RunAll();
    }
}

TEST_F(DevConfigPageTest, EnterInTheEmptyChannelNameSaysSoAndPutsTheNameBack)
{
    OpenImageTab();
    ASSERT_TRUE(window->GetLogic()->ImageTab().Model().loaded);
    auto* name = dynamic_cast<QLineEdit*>(window->Edit(DC_IMG_NAME));
    ASSERT_TRUE(name);
    const QString stored = name->text();
    ASSERT_FALSE(stored.isEmpty());
    name->setFocus();
    name->selectAll();
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(name, &erase);
    ASSERT_TRUE(name->text().isEmpty());
    messages.clear();
    CorvaClearCallLog();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(name, &enter);
    Pump();
    EXPECT_EQ(std::vector<std::string>{"Attention: Channel name can't be empty."}, messages);
    EXPECT_EQ(stored, name->text());
    for (const std::string& call : Calls()) // nothing written
        EXPECT_EQ(std::string::npos, call.find("Set")) << call;
}

TEST_F(DevConfigPageTest, WhileTheInitialPasswordWarningIsUpTheTreeTakesNoClick)
{
    session->SetInitialPassword("Vader123456");
    ListShippedCamera(*window, "192.168.1.102", "02:51:4c:00:01:02", "vader", "Vader123456", 1);
    // The question is answered, the new-password dialog cancelled: the timed warning follows.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            if (open->isVisible())
                window->GetModifyPasswordDialog()->OnDlgKeyDown(0, 27);
    });
    poll.start(10);
    int boxes = 0;
    bool treeEnabled = true;
    window->SetTimedWarning([&](const std::u16string&, const std::u16string&, int) {
        ++boxes;
        treeEnabled = Enabled(window->Trees().GetDevTree());
        // The user double-clicks the other camera while the box is up.
        POINT p{0, 0};
        void* other = window->Trees().TreeItem(false, 0, 1);
        ASSERT_TRUE(other);
        window->Trees().OnItemDbClick(other, p);
    });
    DoubleClickCamera();
    poll.stop();
    ASSERT_EQ(1, boxes);
    EXPECT_FALSE(treeEnabled);
    for (const std::string& m : messages)
        EXPECT_EQ(std::string::npos, m.find("another device")) << m;
    EXPECT_EQ(u"192.168.1.101", window->GetLogic()->LoadedDeviceText().substr(0, 13));
    for (const std::string& call : Calls()) // the other camera was never logged in to
        EXPECT_EQ(std::string::npos, call.find("192.168.1.102")) << call;
    EXPECT_TRUE(Enabled(window->Trees().GetDevTree())); // usable again once the box is gone
}

TEST_F(DevConfigPageTest, SamplingFrequencyAndBacklightLevelAreShownSavedAndKept)
{
    DoubleClickCamera();
    auto* sampling = dynamic_cast<QComboBox*>(window->Combo(DC_MAIN_SAMPLING));
    ASSERT_TRUE(sampling);
    EXPECT_TRUE(sampling->isVisible());
    EXPECT_TRUE(Visible(window->Label(10000 + DC_MAIN_SAMPLING)));
    ASSERT_EQ(2, sampling->count()); // G.711A offers 8000 and 16000
    EXPECT_EQ("8000", ComboText(DC_MAIN_SAMPLING));
    window->Combo(DC_MAIN_SAMPLING)->SetCurSel(1);
    window->SelectChanged(DC_MAIN_SAMPLING, 1);
    window->BTN_OnClicked(DC_BTN_OK);
    Pump();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ("Success: Save successfully.", messages.back());
    Json::Value encode = DeviceState("02:51:4c:00:01:01")["configs"]["Encode"];
    EXPECT_EQ(16000, encode[0]["MainFormat"][0]["Audio"]["Frequency"].asInt());
    DoubleClickCamera();
    EXPECT_EQ("16000", ComboText(DC_MAIN_SAMPLING));
    Screenshot("devconfig-sampling-kept");
    // Another encoding lists its own frequencies, none chosen.
    auto* audio = dynamic_cast<QComboBox*>(window->Combo(DC_MAIN_AUDIOENCODE));
    ASSERT_TRUE(audio);
    const int aac = audio->findText(QStringLiteral("AAC"));
    ASSERT_GE(aac, 0);
    audio->setCurrentIndex(aac);
    window->SelectChanged(DC_MAIN_AUDIOENCODE, aac);
    EXPECT_EQ(3, sampling->count());
    EXPECT_EQ(-1, sampling->currentIndex());

    // The WDR level of the IMAGE tab reaches the camera's record and comes back.
    OpenImageTab();
    ASSERT_TRUE(window->GetLogic()->ImageTab().Model().loaded);
    window->Combo(DC_IMG_BACKLIGHT)->SetCurSel(2);
    window->SelectChanged(DC_IMG_BACKLIGHT, 2);
    Pump();
    EXPECT_TRUE(Visible(window->Slider(DC_IMG_LEVEL)));
    window->SF_OnSliderPos(DC_IMG_LEVEL, 80);
    Pump();
    int32_t record[10] = {40, 0};
    ASSERT_EQ(1, NetGetConfigByCommand(session->GetDevLoginHandle(), 1309, 0, record, 40, 1000, nullptr));
    EXPECT_EQ(80, record[8]);
    OpenImageTab();
    EXPECT_EQ(80, window->Slider(DC_IMG_LEVEL)->GetPos());
    Screenshot("devconfig-wdr-kept");
    // The channel name holds 15 characters and no & or ".
    Type(DC_IMG_NAME, u"A very long channel name");
    EXPECT_EQ("A very long cha", EditText(DC_IMG_NAME));
    auto* name = dynamic_cast<QLineEdit*>(window->Edit(DC_IMG_NAME));
    ASSERT_TRUE(name && name->validator());
    QString typed = QStringLiteral("a&b");
    int at = 0;
    EXPECT_NE(QValidator::Acceptable, name->validator()->validate(typed, at));
    typed = QStringLiteral("Gate 2");
    EXPECT_EQ(QValidator::Acceptable, name->validator()->validate(typed, at));
}

TEST_F(DevConfigPageTest, ImageTabShowsThePictureAndWritesASliderMove)
{
    DoubleClickCamera();
    POINT p{0, 0};
    window->Radio(DC_TAB_IMAGE)->SetCheck(1);
    window->RADIO_OnClicked(1, DC_TAB_IMAGE, p);
    Pump();
    ASSERT_TRUE(window->GetLogic()->ImageTab().Model().loaded) << (messages.empty() ? "" : messages.back());
    EXPECT_FALSE(window->Combo(DC_MAIN_COMPRESSION) && window->GetLogic()->Frame().encodePage);
    // The live preview starts and its frames reach pane 0 of the video window.
    auto* video = dynamic_cast<CSFQTVideoWindow*>(window->GetVideoPane());
    ASSERT_TRUE(video);
    EXPECT_EQ(QStringLiteral("VideoWindow"), video->windowTitle());
    EXPECT_EQ(1, video->GetCurrentSubWinCount());
    EXPECT_EQ(0, video->IsEnableFrameZoom());
    auto* pane = dynamic_cast<CSFQTVideoWindowPlayWnd*>(static_cast<QWidget*>(video->GetSubWinHandle(0)));
    ASSERT_TRUE(pane);
    EXPECT_TRUE(RunUntil([&] {
        QApplication::processEvents();
        return window->GetLogic()->ImageTab().PlayHandle() > 0 && pane->IsVideoOn() && !pane->FramePixmap().isNull();
    }));
    EXPECT_FALSE(video->NoVideoImage()->isNull()); // the empty pane's picture
    Screenshot("devconfig-image");
    window->SF_OnSliderPos(DC_IMG_BRIGHTNESS, 73);
    Pump();
    // Read back from the device.
    window->GetLogic()->ImageTab().Model().brightness = 0;
    window->GetLogic()->ImageTab().RequestVideoChannelParams(0, window->GetLogic()->ImageTab().Model().profile.selected);
    Pump();
    EXPECT_EQ(73, window->Slider(DC_IMG_BRIGHTNESS)->GetPos());
    // Leaving the tab stops the preview.
    window->Radio(DC_TAB_ENCODE)->SetCheck(1);
    window->RADIO_OnClicked(1, DC_TAB_ENCODE, p);
    EXPECT_EQ(0, window->GetLogic()->ImageTab().PlayHandle());
    Pump();
    EXPECT_FALSE(pane->IsVideoOn()); // shown again, it draws the empty pane until the preview restarts
}

// The preview's pane skin, and the wheel over the playing picture zooms its
// pane up to the skin's limits and back.
TEST_F(DevConfigPageTest, PreviewTakesItsSkinAndTheWheelZoomsThePicture)
{
    OpenImageTab();
    auto* video = dynamic_cast<CSFQTVideoWindow*>(window->GetVideoPane());
    ASSERT_TRUE(video);
    auto* play = dynamic_cast<CSFQTVideoWindowPlayWnd*>(static_cast<QWidget*>(video->GetSubWinHandle(0)));
    ASSERT_TRUE(play);
    ASSERT_TRUE(RunUntil([&] {
        QApplication::processEvents();
        return window->GetLogic()->ImageTab().PlayHandle() > 0 && play->IsVideoOn() && !play->FramePixmap().isNull();
    }));
    EXPECT_EQ((QVector<QColor>{QColor(0x5c, 0x65, 0x76), QColor(0x35, 0x3b, 0x48), QColor(0xfa, 0, 0),
                               QColor(0x58, 0x6f, 0x1b), QColor(0, 0xfa, 0), QColor(0x12, 0x69, 0xa2)}),
              video->SkinColors());
    EXPECT_EQ(2, video->BorderWidth());
    EXPECT_EQ(2, video->HiddenBorderWidth());
    EXPECT_EQ(4000, video->MaxZoomWidth());
    EXPECT_EQ(3000, video->MaxZoomHeight());
    EXPECT_EQ(1, video->DragMode()); // set once the preview started
    EXPECT_EQ(0, video->FrameZoomMode());

    const QRect shown = play->geometry();
    // A turn over the middle of the pane, as the window gets it from the pane below the pointer.
    auto wheel = [&](int delta) {
        const QPoint at = play->parentWidget()->geometry().center();
        QWheelEvent e(QPointF(at), QPointF(video->mapToGlobal(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(video, &e);
        QApplication::processEvents();
    };
    std::vector<QSize> sizes;
    for (int turn = 0; turn < 3; ++turn) {
        wheel(120);
        sizes.push_back(play->size());
    }
    for (size_t i = 0; i < sizes.size(); ++i) {
        const QSize before = i ? sizes[i - 1] : shown.size();
        EXPECT_GT(sizes[i].width(), before.width()) << i;
        EXPECT_GT(sizes[i].height(), before.height()) << i;
    }
    // The wheel turned the pane's painting off; the next picture of the preview is drawn all the same.
    EXPECT_TRUE(RunUntil([&] {
        QApplication::processEvents();
        return play->updatesEnabled();
    }));
    Screenshot("devconfig-image-zoomed");
    for (int turn = 0; turn < 3; ++turn)
        wheel(-120);
    EXPECT_EQ(shown, play->geometry());
}

TEST_F(DevConfigPageTest, ProfileListShowsItsEntryWholeUnderTheProgramsStyleSheet)
{
    QFile css(QStringLiteral(QUILLON_RESOURCE_DIR "/../Config/StyleSheet.css"));
    ASSERT_TRUE(css.open(QIODevice::ReadOnly));
    const QString before = qApp->styleSheet();
    qApp->setStyleSheet(QString::fromUtf8(css.readAll()));
    OpenImageTab();
    auto* profile = dynamic_cast<QComboBox*>(window->Combo(DC_IMG_PROFILE));
    ASSERT_TRUE(profile);
    EXPECT_EQ(QStringLiteral("Day"), profile->currentText());
    // The text field of the list holds a whole line: "Day" keeps the tail of its "y".
    QStyleOptionComboBox option;
    option.initFrom(profile);
    option.frame = true;
    option.currentText = profile->currentText();
    const QRect field = profile->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, profile);
    EXPECT_GE(field.height(), profile->fontMetrics().height());
    EXPECT_GE(field.width(), profile->fontMetrics().horizontalAdvance(QStringLiteral("Night")));
    qApp->setStyleSheet(before);
}

TEST_F(DevConfigPageTest, PictureSlidersSitOnTheirTrackAndTheChannelNameReturnsAfterAMove)
{
    OpenImageTab();
    ASSERT_TRUE(window->GetLogic()->ImageTab().Model().loaded);
    QApplication::processEvents();
    // A user drags three sliders to 0, 50 and 100; each save is written on release.
    const std::pair<int, int> moves[] = {{DC_IMG_BRIGHTNESS, 0}, {DC_IMG_CONTRAST, 50}, {DC_IMG_SATURATION, 100}};
    for (const auto& move : moves) {
        auto* slider = dynamic_cast<CSFQTSliderCtrl*>(window->Slider(move.first));
        ASSERT_TRUE(slider);
        const int hw = slider->GetSliderPixmap(2)->width();
        const int x = move.second * (slider->width() - hw) / 100 + hw / 2;
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, slider->height() / 2), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(slider, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(x, slider->height() / 2), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(slider, &release);
        Pump();
        // The save has ended: the channel name can be edited again at once.
        EXPECT_FALSE(window->GetLogic()->IsSavePending());
        EXPECT_TRUE(Enabled(window->Edit(DC_IMG_NAME))) << move.second;
    }
    for (const auto& move : moves) {
        SCOPED_TRACE(move.second);
        auto* slider = dynamic_cast<CSFQTSliderCtrl*>(window->Slider(move.first));
        EXPECT_EQ(move.second, slider->GetPos());
        // The drawn track spans the slider; the handle sits at the value's share of it.
        const int track = slider->GetSliderPixmap(1)->width();
        EXPECT_EQ(slider->width(), track);
        const int hw = slider->GetSliderPixmap(2)->width();
        const int centre = slider->GetHandleCenter(move.second).x();
        EXPECT_NEAR(hw / 2 + move.second * (track - hw) / 100.0, centre, 1.0);
        EXPECT_LE(centre + hw / 2, track); // never past the track's end
        EXPECT_GE(centre - hw / 2, 0);
        // The number beside it is shown whole.
        QLabel* number = slider->ValueLabel();
        EXPECT_EQ(QString::number(move.second), number->text());
        EXPECT_GE(number->width(), number->sizeHint().width());
    }
    Screenshot("devconfig-image-sliders");

    // A slider moved with the keyboard (End: to 100) is saved as well...
    auto* gamma = dynamic_cast<CSFQTSliderCtrl*>(window->Slider(DC_IMG_GAMMA));
    ASSERT_TRUE(gamma);
    ASSERT_NE(100, gamma->GetPos());
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    QApplication::sendEvent(gamma, &end);
    Pump();
    EXPECT_EQ(100, window->GetLogic()->ImageTab().Model().gamma);
    // ...and "Apply to..." shows the values that a run applies: those set.
    window->BTN_OnClicked(DC_BTN_APPLY_TO);
    QApplication::processEvents();
    ASSERT_TRUE(window->GetLogic()->Frame().applyTo);
    for (const auto& shown : {std::make_pair(DC_IMG_BRIGHTNESS, 0), std::make_pair(DC_IMG_CONTRAST, 50),
                              std::make_pair(DC_IMG_SATURATION, 100), std::make_pair(DC_IMG_GAMMA, 100)})
        EXPECT_EQ(shown.second, window->Slider(shown.first)->GetPos()) << shown.first;
    window->BTN_OnClicked(DC_BTN_RETURN);
}

// After a failed read the inputs are usable, and a slider moved then says the
// settings are not supported and stays where the user left it; only a
// channel-name save greys the name field.
TEST_F(DevConfigPageTest, ImageInputsAfterAFailedReadAndTheNameFieldDuringSaves)
{
    DoubleClickCamera();
    CorvaSetDeviceOnline("02:51:4c:00:01:01", 0);
    ClickRadio(DC_TAB_IMAGE); // the tab's first read fails
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ("Error: Failed to get video effect.", messages.back());
    ASSERT_FALSE(window->GetLogic()->ImageTab().Model().loaded);
    EXPECT_TRUE(Enabled(window->Combo(DC_IMG_CHANNEL)));
    EXPECT_TRUE(Enabled(window->Combo(DC_IMG_PROFILE)));
    EXPECT_TRUE(Enabled(window->Combo(DC_IMG_BACKLIGHT)));
    for (int id : {DC_IMG_BRIGHTNESS, DC_IMG_CONTRAST, DC_IMG_GAMMA, DC_IMG_SATURATION, DC_IMG_LEVEL})
        EXPECT_TRUE(Enabled(window->Slider(id))) << id;
    for (int id : {DC_IMG_COLOR, DC_IMG_AUTO, DC_IMG_BLACKWHITE})
        EXPECT_TRUE(Enabled(window->Radio(id))) << id;
    for (int id : {DC_IMG_STANDARD, DC_IMG_SOFT, DC_IMG_VIVID}) // the empty record has no colour mode
        EXPECT_FALSE(Enabled(window->Radio(id))) << id;
    EXPECT_TRUE(Enabled(window->Button(DC_IMG_DEFAULT)));
    EXPECT_TRUE(Enabled(window->Edit(DC_IMG_NAME)));
    const size_t shown = messages.size();
    window->Slider(DC_IMG_CONTRAST)->SetPos(80); // the user's drag
    window->SF_OnSliderPos(DC_IMG_CONTRAST, 80);
    Pump();
    ASSERT_EQ(shown + 1, messages.size());
    EXPECT_EQ("Attention: Video effect setting is not supported.", messages.back());
    EXPECT_EQ(80, window->Slider(DC_IMG_CONTRAST)->GetPos());
    EXPECT_FALSE(window->GetLogic()->IsSavePending());

    CorvaSetDeviceOnline("02:51:4c:00:01:01", 1);
    ASSERT_TRUE(RunUntil([&] { return session->GetDevLoginHandle() != 0; }));
    window->GetLogic()->ImageTab().RequestVideoChannelParams(0, 0);
    Pump();
    ASSERT_TRUE(window->GetLogic()->ImageTab().Model().loaded);
    window->SF_OnSliderPos(DC_IMG_BRIGHTNESS, 33);
    ASSERT_TRUE(window->GetLogic()->IsSavePending());
    EXPECT_TRUE(Enabled(window->Edit(DC_IMG_NAME))); // a picture save
    Pump();
    Type(DC_IMG_NAME, u"Gate");
    std::u16string typed = u"Gate";
    window->EDIT_OnEnterPressed(DC_IMG_NAME, &typed[0]);
    ASSERT_TRUE(window->GetLogic()->IsSavePending());
    EXPECT_FALSE(Enabled(window->Edit(DC_IMG_NAME))); // the name's own save
    Pump();
    EXPECT_TRUE(Enabled(window->Edit(DC_IMG_NAME)));
    EXPECT_EQ("Gate", DeviceState("02:51:4c:00:01:01")["configs"]["ChannelTitle"][0]["Name"].asString());
}

TEST_F(DevConfigPageTest, FullScreenShowsTheVideoAloneAndEscapeRestoresThePage)
{
    std::vector<std::string> calls;
    CDevConfigFullScreen::MainWindowHooks hooks;
    hooks.move = [&](int x, int y, int w, int h, bool full) {
        calls.push_back("move " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(w) + "x" +
                        std::to_string(h) + (full ? " full" : ""));
    };
    hooks.showBars = [&](bool show) { calls.push_back(show ? "bars" : "no bars"); };
    window->FullScreen().SetMainWindowHooks(hooks);
    auto hidden = [](auto* control) {
        QWidget* w = dynamic_cast<QWidget*>(control);
        return !w || w->isHidden();
    };
    EXPECT_TRUE(hidden(window->Button(DC_IMG_FULL_SCREEN)));
    window->FullScreen().Leave(); // Esc while not in full screen
    EXPECT_TRUE(calls.empty());

    OpenImageTab();
    ASSERT_TRUE(window->GetLogic()->ImageTab().Model().loaded);
    EXPECT_FALSE(hidden(window->Button(DC_IMG_FULL_SCREEN)));
    QWidget* video = window->GetVideoPane();
    const QRect normal = video->geometry();
    EXPECT_EQ(QSize(392, 292), normal.size());

    window->BTN_OnClicked(DC_IMG_FULL_SCREEN);
    ASSERT_TRUE(window->FullScreen().IsOn());
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    ASSERT_EQ(2u, calls.size());
    EXPECT_EQ("move 0,0 " + std::to_string(screen.width()) + "x" + std::to_string(screen.height()) + " full",
              calls[0]);
    EXPECT_EQ("no bars", calls[1]);
    EXPECT_EQ(screen, video->size());
    for (int id : {DC_TAB_ENCODE, DC_TAB_IMAGE})
        EXPECT_TRUE(hidden(window->Radio(id))) << id;
    EXPECT_TRUE(hidden(window->Slider(DC_IMG_BRIGHTNESS)));
    EXPECT_TRUE(hidden(window->Button(DC_BTN_APPLY_TO)));
    EXPECT_FALSE(hidden(window->Button(DC_IMG_FULL_SCREEN)));
    EXPECT_FALSE(video->isHidden());
    // The main window's resize keeps the video on the whole screen.
    RECT rc{1, 156, 1098, 738};
    window->MovePage(&rc);
    QApplication::processEvents();
    EXPECT_EQ(screen, video->size());
    Screenshot("devconfig-fullscreen");

    window->FullScreen().Leave(); // what Esc in the main window does
    EXPECT_FALSE(window->FullScreen().IsOn());
    ASSERT_EQ(4u, calls.size());
    EXPECT_EQ("move 0,0 1100x740", calls[2]);
    EXPECT_EQ("bars", calls[3]);
    EXPECT_EQ(QSize(392, 292), video->size());
    EXPECT_FALSE(hidden(window->Slider(DC_IMG_BRIGHTNESS)));
    EXPECT_FALSE(hidden(window->Radio(DC_TAB_IMAGE)));
    // The button enters and leaves.
    window->BTN_OnClicked(DC_IMG_FULL_SCREEN);
    window->BTN_OnClicked(DC_IMG_FULL_SCREEN);
    EXPECT_FALSE(window->FullScreen().IsOn());
    EXPECT_EQ(8u, calls.size());
}

TEST_F(DevConfigPageTest, DefaultButtonMovesTheSlidersToTheCamerasDefaults)
{
    OpenImageTab();
    ASSERT_TRUE(window->GetLogic()->ImageTab().Model().loaded);
    EXPECT_TRUE(Enabled(window->Button(DC_IMG_DEFAULT)));
    window->SF_OnSliderPos(DC_IMG_CONTRAST, 12);
    Pump();
    window->BTN_OnClicked(DC_IMG_DEFAULT);
    EXPECT_TRUE(RunUntil([&] {
        QApplication::processEvents();
        return window->Slider(DC_IMG_CONTRAST)->GetPos() != 12 && !window->GetLogic()->IsSavePending();
    }));
    const int profile = window->GetLogic()->ImageTab().Model().profile.selected;
    const int expected = profile == 1 ? 55 : 50; // the shipped camera's defaults of the profile
    EXPECT_EQ(expected, window->Slider(DC_IMG_CONTRAST)->GetPos());
    // Written to the camera.
    window->GetLogic()->ImageTab().Model().contrast = 0;
    window->GetLogic()->ImageTab().RequestVideoChannelParams(0, profile);
    Pump();
    EXPECT_EQ(expected, window->Slider(DC_IMG_CONTRAST)->GetPos());
    Screenshot("devconfig-image-default");
}

TEST_F(DevConfigPageTest, EasyFocusPlotsTheCamerasFocusReportsWhileSamplingOrAdjusting)
{
    DoubleClickCamera();
    POINT p{0, 0};
    window->Radio(DC_TAB_IMAGE)->SetCheck(1);
    window->RADIO_OnClicked(1, DC_TAB_IMAGE, p);
    Pump();
    // The preview's start turns on the focus reports and with them the button.
    ASSERT_TRUE(RunUntil([&] { QApplication::processEvents(); return window->GetLogic()->ImageTab().FocusAvailable(); }));
    EXPECT_TRUE(Enabled(window->Button(DC_IMG_EASY_FOCUS)));
    CVideoInfocus* dlg = window->GetFocusDialog();
    ASSERT_TRUE(dlg);
    QWidget* box = dlg->Window();
    ASSERT_TRUE(box);
    EXPECT_FALSE(box->isVisible());
    CSFQTVideoInFocus* graph = dlg->Graph();
    auto key = [&](int code) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
        QApplication::sendEvent(box, &press);
    };
    auto buttons = [&] {
        return std::string(Enabled(dlg->Button(CVideoInfocus::ID_SAMPLE)) ? "S" : "-") +
               (Enabled(dlg->Button(CVideoInfocus::ID_ADJUST)) ? "A" : "-") +
               (Enabled(dlg->Button(CVideoInfocus::ID_STOP)) ? "T" : "-");
    };
    auto plotted = [&] {
        return RunUntil([&] { QApplication::processEvents(); return graph->Points().size() >= 2; });
    };
    bool ran = false;
    // The dialog runs modally: drive it from inside its loop.
    QTimer::singleShot(0, [&] {
        ran = true;
        EXPECT_TRUE(box->isVisible());
        // The framed dialog: its title band, the graph beside the steps, no heading cut off.
        auto* framed = dynamic_cast<CSFQTDialog*>(dlg->GetDialog());
        ASSERT_TRUE(framed);
        auto* title = box->findChild<QLabel*>(QStringLiteral("SFDialogTitle"));
        ASSERT_TRUE(title);
        EXPECT_EQ(QString("Focus Assistant"), title->text());
        EXPECT_TRUE(title->isVisible());
        EXPECT_GE(framed->GetTitleRect().height(), 40);
        EXPECT_EQ(QRect(20, 57, 560, 290), graph->geometry());
        EXPECT_TRUE(graph->isVisible());
        EXPECT_EQ(QString("Focus Assistant"), graph->windowTitle()); // made through the facade's Create
        ASSERT_EQ(6u, dlg->StepLabels().size());
        int bottom = 57;
        const int textHeights[] = {80, 60, 60}; // the descriptions, under their titles
        for (size_t i = 0; i < dlg->StepLabels().size(); ++i) {
            QLabel* step = dlg->StepLabels()[i];
            SCOPED_TRACE(step->text().toStdString());
            EXPECT_TRUE(step->isVisible());
            EXPECT_EQ(150, step->width());
            EXPECT_GE(step->height(), step->heightForWidth(step->width()));
            if (i % 2) { // higher only where the text needs it
                EXPECT_EQ(std::max(textHeights[i / 2], step->heightForWidth(step->width())), step->height());
            }
            EXPECT_GE(step->y(), bottom); // no step covers the one above it
            bottom = step->geometry().bottom();
            EXPECT_LE(step->geometry().right(), box->width());
        }
        EXPECT_LT(bottom, box->height());
        const char* dir = std::getenv("QUILLON_SCREENSHOT_DIR");
        if (dir && *dir)
            box->grab().save(QString(dir) + "/devconfig-focus.png");
        EXPECT_EQ("S--", buttons());
        EXPECT_EQ(QString("The Best Area"), graph->CaptionText());
        // Idle: values are dropped.
        window->OnFocusValue(50);
        EXPECT_TRUE(graph->Points().isEmpty());
        key(Qt::Key_Return); // Enter acts as "Sample"
        EXPECT_EQ(CVideoInfocus::Sampling, dlg->State());
        EXPECT_EQ("-AT", buttons());
        key(Qt::Key_Return); // nothing visible changes
        EXPECT_EQ("-AT", buttons());
        EXPECT_TRUE(plotted()); // the camera's own reports reach the graph
        dlg->BTN_OnClicked(CVideoInfocus::ID_ADJUST);
        EXPECT_EQ(CVideoInfocus::Adjusting, dlg->State());
        EXPECT_EQ(2, graph->Mode());
        EXPECT_EQ("--T", buttons());
        dlg->BTN_OnClicked(CVideoInfocus::ID_STOP);
        EXPECT_EQ("S--", buttons());
        EXPECT_TRUE(graph->Points().isEmpty());
        dlg->BTN_OnClicked(CVideoInfocus::ID_SAMPLE); // a new, empty plot
        EXPECT_TRUE(graph->Points().isEmpty());
        EXPECT_TRUE(plotted());
        key(Qt::Key_Escape);
    });
    window->BTN_OnClicked(DC_IMG_EASY_FOCUS);
    ASSERT_TRUE(ran);
    EXPECT_FALSE(box->isVisible());
    EXPECT_EQ(CVideoInfocus::Idle, dlg->State());
    EXPECT_TRUE(graph->Points().isEmpty());
    // Esc stopped the reports: even a sampling graph gets nothing more.
    RunAll();
    dlg->OnBtnSample();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    RunAll();
    QApplication::processEvents();
    EXPECT_TRUE(graph->Points().isEmpty());
    dlg->OnBtnStop();
}

TEST_F(DevConfigPageTest, InitialPasswordLoginAsksForANewPasswordAndChangesItOnTheDevice)
{
    const std::string warning = "Attention: The initial password is used for the first-time starting device "
                                "only.Please change password immediately to avoid any unauthorized user's "
                                "operation of the device.";
    session->SetInitialPassword("Vader123456");
    CModifyPasswordDlg* dlg = window->GetModifyPasswordDialog();
    ASSERT_TRUE(dlg);
    auto type = [&](unsigned id, const char* text) {
        auto* edit = dynamic_cast<QLineEdit*>(dlg->GetEdit(id));
        ASSERT_TRUE(edit);
        edit->setText(QString::fromUtf8(text));
    };
    // First run: cancelled, so the device keeps its password and is not loaded.
    // Second run: accepted.
    int runs = 0;
    bool cancel = true;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!open || !open->isVisible())
            return;
        ++runs;
        EXPECT_EQ(u"Modify Password", dlg->GetTitle());
        EXPECT_FALSE(dlg->IsCountShown());
        if (cancel) {
            dlg->OnDlgKeyDown(0, 27);
            return;
        }
        type(1150, "Vader123456");
        type(1151, "Fresh#2026x");
        type(1152, "Fresh#2026x");
        dlg->OnDlgKeyDown(0, 13);
    });
    poll.start(10);
    DoubleClickCamera();
    EXPECT_EQ(1, runs);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(warning, messages.front());
    // The cancel is followed by the same warning, which closes itself.
    ASSERT_GE(messages.size(), 2u);
    EXPECT_EQ(warning + " (closes after 5000 ms)", messages[1]);
    EXPECT_EQ(0, Count("NetOperateUserInfo"));

    cancel = false;
    messages.clear();
    DoubleClickCamera();
    EXPECT_EQ(2, runs);
    EXPECT_EQ(1, Count("NetOperateUserInfo"));
    EXPECT_TRUE(window->GetLogic()->Frame().encodePage) << (messages.empty() ? "" : messages.back());

    // The new password is kept with the device: loading it again logs in without the warning.
    messages.clear();
    window->GetLogic()->LogoutDevice();
    RunAll();
    DoubleClickCamera();
    poll.stop();
    EXPECT_EQ(2, runs);
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_TRUE(window->GetLogic()->Frame().encodePage);
}

TEST_F(DevConfigPageTest, ApplyToShowsTheMultiTreeAndReturnRestoresThePage)
{
    DoubleClickCamera();
    // The device tree's search: a group the camera is not in, then everything again.
    window->Edit(DC_DEV_SEARCH)->SetWindowTextW(u"nvr");
    window->EDIT_OnEnterPressed(DC_DEV_SEARCH, nullptr);
    EXPECT_TRUE(window->GetLogic()->DevTree().empty());
    window->Edit(DC_DEV_SEARCH)->SetWindowTextW(u"");
    window->EDIT_OnEnterPressed(DC_DEV_SEARCH, nullptr);
    ASSERT_EQ(1u, window->GetLogic()->DevTree().size());
    // A second camera, found by a search: it has the search settings' account,
    // whose password is not the camera's.
    struct StoreScope {
        UIConfigValues saved = CUIConfigStore::Instance().GetValues();
        ~StoreScope() { CUIConfigStore::Instance().SetValues(saved); }
    } keep;
    CUIConfigStore::Instance().Update([](UIConfigValues& v) {
        v.User = u"vader";
        v.Password = u"vader";
    });
    ListShippedCamera(*window, "192.168.1.102", "02:51:4c:00:01:02", GetSearchLoginUser(), GetSearchLoginPassword(), 1);
    window->BTN_OnClicked(DC_BTN_APPLY_TO);
    QApplication::processEvents();
    EXPECT_TRUE(window->GetLogic()->Frame().applyTo);
    EXPECT_FALSE(Enabled(window->Button(DC_BTN_OK)));
    for (int device : {0, 1}) {
        void* item = window->Trees().TreeItem(true, 0, device);
        ASSERT_TRUE(item);
        window->Trees().GetMultiTree()->SetCheck(item, 1);
        window->Trees().OnItemCheckStateChanged(item, 1);
    }
    Screenshot("devconfig-applyto");
    // The count of chosen devices: large, bold, on the bar's ground, centred.
    auto* chosen = dynamic_cast<CSFQTStatic*>(window->Label(DC_LBL_CHOSEN));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(17, chosen->TextPixelSize());
    const QImage count = chosen->grab().toImage();
    EXPECT_EQ(QColor(0xed, 0xef, 0xf5), count.pixelColor(1, 1));
    int left = count.width(), right = -1;
    for (int x = 0; x < count.width(); ++x)
        for (int y = 0; y < count.height(); ++y)
            if (qGray(count.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_LT(left, right);
    EXPECT_NEAR(left, count.width() - 1 - right, 3);
    window->BTN_OnClicked(DC_BTN_CONFIG);
    const auto& ran = window->GetLogic()->MultiTree()[0].devices;
    ASSERT_TRUE(RunUntil([&] { return ran[0].resultState >= 0 && ran[1].resultState >= 0; }));
    EXPECT_EQ(1, ran[0].resultState);
    EXPECT_EQ(12, ran[1].resultState); // "Incorrect username or password."
    // The device's item carries its result as the "ok" icon.
    auto* done = static_cast<QTreeWidgetItem*>(window->Trees().TreeItem(true, 0, 0));
    ASSERT_TRUE(done);
    EXPECT_FALSE(done->icon(1).isNull()) << "no result icon on the device";
    const QImage ok = done->icon(1).pixmap(16, 16).toImage();
    const QImage expected = QPixmap(QStringLiteral(QUILLON_RESOURCE_DIR "ok.png")).scaled(16, 16).toImage();
    EXPECT_EQ(expected.pixelColor(8, 8), ok.pixelColor(8, 8));
    // A double click on a device shows its result; on the group nothing. The
    // refused one names the account it was given, and where that is typed.
    std::vector<std::string> details;
    window->SetResultDetailsHandler([&](const std::string& address, int kind, int code, const std::u16string& note) {
        details.push_back(address + " " + std::to_string(kind) + " " + std::to_string(code) + " " + N(note));
    });
    POINT p{0, 0};
    window->Trees().OnItemDbClick(window->Trees().TreeItem(true, 0, 0), p);
    window->Trees().OnItemDbClick(window->Trees().TreeItem(true, 0, 1), p);
    window->Trees().OnItemDbClick(window->Trees().TreeItem(true, 0, -1), p);
    ASSERT_EQ(2u, details.size());
    EXPECT_EQ("192.168.1.101 1 1 ", details[0]);
    EXPECT_EQ("192.168.1.102 1 12 Account tried: \"vader\". This is the login account of Search Setup: type the "
              "devices' user name and password there and press OK.",
              details[1]);
    // The multi-system tree's search: an address part that no device has empties it.
    window->Edit(DC_MULTI_SEARCH)->SetWindowTextW(u"10.9.9");
    window->BTN_OnClicked(DC_MULTI_SEARCH_BUTTON);
    EXPECT_TRUE(window->GetLogic()->MultiTree().empty());
    window->Edit(DC_MULTI_SEARCH)->SetWindowTextW(u"");
    window->EDIT_OnEnterPressed(DC_MULTI_SEARCH, nullptr);
    EXPECT_EQ(1u, window->GetLogic()->MultiTree().size());
    window->BTN_OnClicked(DC_BTN_RETURN);
    EXPECT_FALSE(window->GetLogic()->Frame().applyTo);
    EXPECT_TRUE(Enabled(window->Button(DC_BTN_OK)));
}

TEST_F(DevConfigPageTest, AndroidTabWritesTheAppAddressSwitchesTheBridgeAndExportsTheLog)
{
    ListFleetDevice("192.168.2.170", "02:51:4c:00:02:0e", "PLIM");
    ASSERT_EQ(5, GetDevTypeGroup("PLIM"));
    POINT p{0, 0};
    void* item = window->Trees().TreeItem(false, 0, 0);
    ASSERT_TRUE(item);
    window->Trees().OnItemDbClick(item, p);
    ASSERT_TRUE(RunUntil([&] { return window->GetLogic()->Frame().androidTab; }));
    Pump();
    EXPECT_FALSE(window->GetLogic()->Frame().encodePage);
    EXPECT_FALSE(window->GetLogic()->Frame().loading);

    // The app address is four octet fields: one blank is no address.
    auto* address = dynamic_cast<CSFQTIPAddressCtrl*>(window->Address(DC_AND_IP));
    ASSERT_TRUE(address && address->isVisible());
    const std::string before = DeviceState("02:51:4c:00:02:0e")["configs"]["AIOAppConfig"]["Address"].asString();
    address->SetAddress(10, 1, 2, 3);
    address->Field(2)->setText(QString());
    messages.clear();
    window->BTN_OnClicked(DC_AND_MODIFY);
    RunAll();
    EXPECT_EQ(std::vector<std::string>{"Error: Invalid IP address."}, messages);
    EXPECT_EQ(before, DeviceState("02:51:4c:00:02:0e")["configs"]["AIOAppConfig"]["Address"].asString());
    address->Field(2)->setText(QStringLiteral("1"));
    window->BTN_OnClicked(DC_AND_MODIFY);
    ASSERT_TRUE(RunUntil([&] { return !window->GetLogic()->AndroidTab().Model().busy; }));
    EXPECT_EQ("Success: Save successfully.", messages.back());
    EXPECT_EQ("10.1.2.3", DeviceState("02:51:4c:00:02:0e")["configs"]["AIOAppConfig"]["Address"].asString());

    // Switching the bridge on asks first; the answer "no" sends nothing.
    messages.clear();
    window->Radio(DC_AND_ON)->SetCheck(1);
    window->RADIO_OnClicked(1, DC_AND_ON, p);
    window->SetMessageBox([this](const std::u16string& text, const std::u16string& title, int type) {
        messages.push_back(N(title) + ": " + N(text));
        return type == 1 ? 2 : 1;
    });
    window->BTN_OnClicked(DC_AND_COMMISSION);
    RunAll();
    EXPECT_EQ(0, DeviceState("02:51:4c:00:02:0e")["appDebugMode"].asInt());
    window->SetMessageBox([this](const std::u16string& text, const std::u16string& title, int) {
        messages.push_back(N(title) + ": " + N(text));
        return 1;
    });
    window->BTN_OnClicked(DC_AND_COMMISSION);
    ASSERT_TRUE(RunUntil([&] { return !window->GetLogic()->AndroidTab().Model().busy; }));
    EXPECT_EQ(1, DeviceState("02:51:4c:00:02:0e")["appDebugMode"].asInt());
    EXPECT_EQ(2, window->GetLogic()->AndroidTab().Model().switchState);
    EXPECT_EQ("Attention: Success", messages.back());

    QDir().mkpath("exports");
    window->SetChooseFolder([](std::string* folder) {
        *folder = QDir("exports").absolutePath().toStdString();
        return true;
    });
    window->BTN_OnClicked(DC_AND_SELECT_PATH);
    window->BTN_OnClicked(DC_AND_EXPORT);
    ASSERT_TRUE(RunUntil([&] { return !window->GetLogic()->AndroidTab().Model().busy; }));
    EXPECT_EQ(u"Success", window->GetLogic()->AndroidTab().Model().status);
    EXPECT_EQ("virtual panel log", ReadFile("exports/log192.168.2.170.tar.gz"));
    QApplication::processEvents();
    Screenshot("devconfig-android");
}

TEST_F(DevConfigPageTest, FileManageTabShowsAndSavesTheDayPeriod)
{
    DoubleClickCamera();
    ClickRadio(DC_TAB_FILE);
    CSFRangeSliderCtrl* period = window->GetPeriodSlider();
    ASSERT_TRUE(Enabled(period));
    ASSERT_TRUE(Enabled(window->Button(DC_PERIOD_SAVE)));
    auto legendShown = [&] {
        QWidget* day = dynamic_cast<QWidget*>(window->GetPeriodLegend(0));
        QWidget* night = dynamic_cast<QWidget*>(window->GetPeriodLegend(1));
        return day && night && day->isVisible() && night->isVisible();
    };
    EXPECT_TRUE(legendShown());
    // The title, the legend's names and the axis go grey with the slider.
    auto textsEnabled = [&](bool enabled) {
        for (const char* text : {"Period Settings", "Day", "Night", "00:00", "12:00", "24:00"}) {
            bool found = false;
            for (QLabel* label : window->GetWidget()->findChildren<QLabel*>())
                if (label->isVisible() && label->text() == QString::fromUtf8(text)) {
                    found = true;
                    EXPECT_EQ(enabled, label->isEnabled()) << text;
                }
            EXPECT_TRUE(found) << text;
        }
    };
    textsEnabled(true);
    // Applying to other devices locks the period and hides its legend.
    window->BTN_OnClicked(DC_BTN_APPLY_TO);
    QApplication::processEvents();
    EXPECT_FALSE(Enabled(period));
    EXPECT_FALSE(legendShown());
    textsEnabled(false);
    window->BTN_OnClicked(DC_BTN_RETURN);
    Pump();
    EXPECT_TRUE(legendShown());
    textsEnabled(true);
    period->SetLowerValue(105); // 07:00
    period->SetUpperValue(285); // 19:00
    window->BTN_OnClicked(DC_PERIOD_SAVE);
    Pump();
    EXPECT_EQ("Attention: Save config file succeed.", messages.back());
    QApplication::processEvents();
    Screenshot("devconfig-filemanage");
    // Read back from the camera.
    period->SetLowerValue(0);
    period->SetUpperValue(360);
    ClickRadio(DC_TAB_ENCODE);
    ClickRadio(DC_TAB_FILE);
    EXPECT_EQ(105, period->GetLowerValue());
    EXPECT_EQ(285, period->GetUpperValue());

    // The camera goes off line: the save says so and the tabs can be left.
    CorvaSetDeviceOnline("02:51:4c:00:01:01", 0);
    window->BTN_OnClicked(DC_PERIOD_SAVE);
    Pump();
    EXPECT_EQ("Error: Save config file faild.", messages.back());
    EXPECT_TRUE(Enabled(window->Radio(DC_TAB_ENCODE)));
}

TEST_F(DevConfigPageTest, AccessControlTabShowsTheControllerAndSavesItsTcpPort)
{
    LoadFleetDevice("192.168.2.150", "02:51:4c:00:02:0c", "ACS");
    ASSERT_TRUE(RunUntil([&] { return window->GetLogic()->Frame().acsTab; }));
    Pump();
    const Json::Value before = DeviceState("02:51:4c:00:02:0c")["configs"]["DVRIP"];
    QApplication::processEvents();
    Screenshot("devconfig-acs");
    EXPECT_TRUE(Shown("ChannelConfig"));
    ClickRadio(DC_ACS_TAB_NETWORK);
    EXPECT_TRUE(Shown("NetWorkPortConfig"));
    EXPECT_FALSE(Shown("ChannelConfig"));
    EXPECT_EQ(std::to_string(before["TCPPort"].asInt()), EditText(DC_ACS_TCP_PORT));
    QApplication::processEvents();
    Screenshot("devconfig-acs-network");
    Type(DC_ACS_TCP_PORT, u"4000");
    window->BTN_OnClicked(DC_ACS_SAVE_TCP);
    Pump();
    EXPECT_EQ("Attention: Save TcpPort succeed.", messages.back());
    EXPECT_EQ(4000, DeviceState("02:51:4c:00:02:0c")["configs"]["DVRIP"]["TCPPort"].asInt());

    CorvaSetDeviceOnline("02:51:4c:00:02:0c", 0);
    Type(DC_ACS_TCP_PORT, u"5000");
    window->BTN_OnClicked(DC_ACS_SAVE_TCP);
    Pump();
    EXPECT_EQ("Error: Save TcpPort failed.", messages.back());
    EXPECT_EQ("4000", EditText(DC_ACS_TCP_PORT));
}

// The controller's registration server is an address of four octet fields:
// they show what the device holds, a blank one refuses the save, four send
// the address typed. The OSDP switch says what it is and reads as a switch.
TEST_F(DevConfigPageTest, AccessControllersServerAddressIsFourOctetFields)
{
    std::ifstream in(SHIPPED_FLEET);
    Json::Value fleet;
    ASSERT_TRUE(Json::Reader().parse(in, fleet));
    for (Json::Value& device : fleet["devices"])
        if (device["deviceType"].asString() == "ACS") {
            Json::Value& server = device["configs"]["DVRIP"]["RegisterServer"];
            server["Enable"] = true;
            server["DeviceID"] = "acs-7";
            server["Servers"][0]["Address"] = "10.20.30.41";
            server["Servers"][0]["Port"] = 7000;
        }
    ASSERT_EQ(1, CorvaLoadFleetText(Json::FastWriter().write(fleet).c_str()));
    const char* mac = "02:51:4c:00:02:0c";
    LoadFleetDevice("192.168.2.150", mac, "ACS");
    ASSERT_TRUE(RunUntil([&] { return window->GetLogic()->Frame().acsTab; }));
    Pump();
    auto* osdp = dynamic_cast<QWidget*>(window->Check(DC_ACS_OSDP));
    ASSERT_TRUE(osdp);
    EXPECT_EQ(QStringLiteral("OSDPEnable"), osdp->toolTip());
    // On: the knob at the right on the accent; off: at the left on grey.
    const QImage on(QStringLiteral(QUILLON_RESOURCE_DIR "list_open_nor.png"));
    const QImage off(QStringLiteral(QUILLON_RESOURCE_DIR "list_close_nor.png"));
    ASSERT_EQ(on.size(), off.size());
    const int mid = on.height() / 2, knobRight = on.width() * 3 / 4, knobLeft = on.width() / 4;
    EXPECT_EQ(QColor(Qt::white), on.pixelColor(knobRight, mid));
    EXPECT_GT(on.pixelColor(knobLeft, mid).blue(), on.pixelColor(knobLeft, mid).red() + 100);
    EXPECT_EQ(QColor(Qt::white), off.pixelColor(knobLeft, mid));
    EXPECT_LT(off.pixelColor(knobRight, mid).lightness(), 230);
    EXPECT_LT(std::abs(off.pixelColor(knobRight, mid).red() - off.pixelColor(knobRight, mid).blue()), 40);

    ClickRadio(DC_ACS_TAB_NETWORK);
    auto* host = dynamic_cast<CSFQTIPAddressCtrl*>(window->Address(DC_ACS_HOST_IP));
    ASSERT_TRUE(host);
    ASSERT_TRUE(host->isVisible());
    QStringList shown;
    for (int i = 1; i <= 4; ++i)
        shown << host->Field(i)->text();
    EXPECT_EQ(QStringList({"10", "20", "30", "41"}), shown);
    QApplication::processEvents();
    Screenshot("devconfig-acs-autoregister");
    const Json::Value before = DeviceState(mac)["configs"]["DVRIP"]["RegisterServer"];
    host->Field(3)->setText(QString());
    messages.clear();
    window->BTN_OnClicked(DC_ACS_SAVE_AUTO);
    Pump();
    EXPECT_EQ(std::vector<std::string>{"Error: Invalid IP address."}, messages);
    EXPECT_EQ(before, DeviceState(mac)["configs"]["DVRIP"]["RegisterServer"]);
    host->Field(3)->setText(QStringLiteral("9"));
    host->Field(4)->setText(QStringLiteral("254"));
    messages.clear();
    window->BTN_OnClicked(DC_ACS_SAVE_AUTO);
    Pump();
    const Json::Value after = DeviceState(mac)["configs"]["DVRIP"]["RegisterServer"];
    EXPECT_EQ("10.20.9.254", after["Servers"][0]["Address"].asString()) << after.toStyledString();
    EXPECT_EQ(7000, after["Servers"][0]["Port"].asInt());
}

// "Get" exports the system log behind a modal "Operating..." box, which goes
// before the result is told, whether the export succeeds or fails.
TEST_F(DevConfigPageTest, AccessControllersLogExportShowsOperatingUntilItEnds)
{
    LoadFleetDevice("192.168.2.150", "02:51:4c:00:02:0c", "ACS");
    ASSERT_TRUE(RunUntil([&] { return window->GetLogic()->Frame().acsTab; }));
    Pump();
    // The window of its own that shows "Operating...".
    auto busyBox = [this]() -> QWidget* {
        for (QLabel* label : window->GetWidget()->findChildren<QLabel*>())
            if (label->isVisible() && label->text() == QStringLiteral("Operating...") &&
                label->window() != window->GetWidget()->window())
                return label->window();
        return nullptr;
    };
    std::vector<bool> boxAtMessage;
    window->SetMessageBox([&](const std::u16string& text, const std::u16string& title, int) {
        messages.push_back(N(title) + ": " + N(text));
        boxAtMessage.push_back(busyBox() != nullptr);
        return 1;
    });
    QDir().mkpath("acs-exports");
    window->SetChooseFolder([](std::string* folder) {
        *folder = QDir("acs-exports").absolutePath().toStdString();
        return true;
    });
    const struct {
        bool online;
        const char* result;
    } cases[] = {{true, "Attention: Export SysLog succeed."}, {false, "Error: Export SysLog failed."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        CorvaSetDeviceOnline("02:51:4c:00:02:0c", c.online ? 1 : 0);
        messages.clear();
        boxAtMessage.clear();
        window->BTN_OnClicked(DC_ACS_GET);
        QApplication::processEvents();
        QWidget* box = busyBox();
        ASSERT_TRUE(box);
        EXPECT_EQ(Qt::ApplicationModal, box->windowModality());
        ASSERT_TRUE(RunUntil([&] { return !window->GetLogic()->AcsTab().Model().busy; }));
        QApplication::processEvents();
        EXPECT_FALSE(busyBox());
        EXPECT_EQ(std::vector<std::string>{c.result}, messages);
        EXPECT_EQ(std::vector<bool>{false}, boxAtMessage);
    }
    EXPECT_TRUE(QFileInfo("acs-exports/SysLog_192.168.2.150.xml").isFile());
}

// The indoor monitor's alarm read goes through the session and the page to the
// indoor-monitor tab: its zone list and mode toggles hold the device's values.
TEST_F(DevConfigPageTest, AnIndoorMonitorsZonesAndArmingModesReachItsTab)
{
    LoadFleetDevice("192.168.2.140", "02:51:4c:00:02:0a", "ZDH");
    CVDPConfigTabEventImp* doorPhone = window->DoorPhone().GetBuiltTab();
    ASSERT_TRUE(doorPhone && doorPhone->IndoorMonitorTab());
    CZDHConfigTabEventImp& monitor = *doorPhone->IndoorMonitorTab();
    ASSERT_TRUE(RunUntil([&] {
        QApplication::processEvents();
        return monitor.Radio(ZDH_MODE_TAB + 1)->GetCheck() != 0;
    })) << "no arming state arrived";
    Pump();
    EXPECT_TRUE(messages.empty()) << messages.front();
    // Each zone of the shipped monitor differs: type, contact, status, entry and exit delay.
    const int expected[5][8] = {
        {4, 0, 2, 1, 3, 5, 6, 7}, // door sensor, IR, smoke, gas, urgency, stolen, perimeter, doorbell
        {0, 1, 0, 0, 0, 0, 1, 0}, // zones 2 and 7 normally closed
        {0, 1, 2, 4, 3, 4, 0, 0}, // delay alarm, bypass, 24-hour (two ways), remove
        {0, 1, 0, 0, 0, 0, 0, 0}, // 10 s
        {0, 2, 0, 0, 0, 0, 0, 0}, // 30 s
    };
    int values[5][8] = {};
    monitor.ZoneValues(values);
    for (int column = 0; column < 5; ++column)
        for (int zone = 0; zone < 8; ++zone)
            EXPECT_EQ(expected[column][zone], values[column][zone]) << "column " << column << " zone " << zone;
    // "AtHome" is current ("Stay"); every mode's row holds its own zones.
    const struct
    {
        int scene;
        std::vector<int> zones;
    } modes[] = {{1, {0, 1, 2, 3, 4, 5}}, {2, {0, 1, 2, 5}}, {7, {0, 1, 2}}, {8, {3}}};
    for (int tab = 0; tab < 8; ++tab)
        EXPECT_EQ(tab == 1 ? 1 : 0, monitor.Radio(ZDH_MODE_TAB + tab)->GetCheck()) << tab;
    for (const auto& m : modes)
        for (int zone = 0; zone < 8; ++zone) {
            const bool on = std::find(m.zones.begin(), m.zones.end(), zone) != m.zones.end();
            EXPECT_EQ(on ? 1 : 0, monitor.Radio(ZDH_MODE_TOGGLE + 8 * (m.scene - 1) + zone)->GetCheck())
                << "scene " << m.scene << " zone " << zone;
        }
}

TEST_F(DevConfigPageTest, AlarmControllerTabShowsTheControllerAndAppliesItsMobileSettings)
{
    LoadFleetDevice("192.168.2.160", "02:51:4c:00:02:0d", "ZAL");
    ASSERT_TRUE(RunUntil([&] { return !window->GetLogic()->ZalTab().Model().hardware.empty(); }));
    Pump();
    EXPECT_NE(std::string::npos, LabelText(DC_ZAL_INPUTS).find('/'));
    QApplication::processEvents();
    Screenshot("devconfig-zal");
    {
        // Each section's title has a light grey 560-pixel rule under it.
        const QImage page = window->GetWidget()->grab().toImage();
        const QColor rule(0xe3, 0xe3, 0xe3);
        const int left = kDevConfigPageLeft + 10;
        for (int top : {DevConfigRowTop(0) + 26, DevConfigRowTop(3) + 26}) {
            int ruled = 0;
            for (int x = left; x < left + 560; ++x)
                ruled += page.pixelColor(x, top) == rule;
            EXPECT_EQ(560, ruled) << top;
            EXPECT_NE(rule, page.pixelColor(left - 1, top));
            EXPECT_NE(rule, page.pixelColor(left + 560, top));
            EXPECT_NE(rule, page.pixelColor(left + 100, top - 1));
            EXPECT_NE(rule, page.pixelColor(left + 100, top + 1));
        }
    }
    EXPECT_TRUE(Shown("Ver Info"));
    EXPECT_FALSE(Shown("2G/4G Info"));
    ClickRadio(DC_ZAL_TAB_NET);
    EXPECT_TRUE(Shown("2G/4G Info"));
    EXPECT_FALSE(Shown("Ver Info"));
    EXPECT_EQ("internet", EditText(DC_ZAL_APN));
    EXPECT_EQ("Auto", ComboText(DC_ZAL_NET_TYPE));
    EXPECT_TRUE(window->Check(DC_ZAL_ENABLE)->GetCheck());
    EXPECT_TRUE(window->Check(DC_ZAL_DIAL)->GetCheck());
    ASSERT_TRUE(Enabled(window->Button(DC_ZAL_APPLY)));
    QApplication::processEvents();
    Screenshot("devconfig-zal-net");
    Type(DC_ZAL_APN, u"apn example"); // no spaces in these fields
    EXPECT_EQ("apnexample", EditText(DC_ZAL_APN));
    window->BTN_OnClicked(DC_ZAL_APPLY);
    Pump();
    window->Edit(DC_ZAL_APN)->SetWindowTextW(u"");
    window->BTN_OnClicked(DC_ZAL_REFRESH); // read back from the controller
    Pump();
    EXPECT_EQ("apnexample", EditText(DC_ZAL_APN));

    messages.clear();
    CorvaSetDeviceOnline("02:51:4c:00:02:0d", 0);
    window->BTN_OnClicked(DC_ZAL_APPLY);
    Pump();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ("Failed to config.", messages.back().substr(messages.back().find(": ") + 2));
    EXPECT_FALSE(window->GetLogic()->IsSavePending());
}

// The alarm controller's network texts with a byte the local code page cannot
// read: each is shown with a replacement mark, and a save of the section that
// changes another field gives the controller each text's bytes back as sent.
TEST_F(DevConfigPageTest, AnUntouchedSaveGivesTheAlarmControllerItsUnreadableTextsBackAsSent)
{
    const char* const mac = "02:51:4c:00:02:0d";
    const ZalModel& z = window->GetLogic()->ZalTab().Model();
    const struct
    {
        const char* member;
        int edit;
        std::string bytes;
        const std::string* kept; // as the controller gives it when read again
    } texts[] = {
        {"apn", DC_ZAL_APN, "int\xffnet", &z.sentApn.bytes},
        {"dialNumber", DC_ZAL_DIAL_NUMBER, "*9\xfe#9", &z.sentDialNumber.bytes},
        {"user", DC_ZAL_USER, "duty\xffroom", &z.sentUser.bytes},
        {"password", DC_ZAL_PASSWORD, "Zal\xffPass-7", &z.sentPassword.bytes},
    };
    std::ifstream in(SHIPPED_FLEET);
    Json::Value fleet;
    ASSERT_TRUE(Json::Reader().parse(in, fleet));
    for (Json::Value& device : fleet["devices"]) {
        if (device["mac"].asString() == mac)
            for (const auto& t : texts)
                device["cellular"][t.member] = t.bytes;
    }
    // The bytes as they are, not as the escapes of UTF-8.
    Json::StreamWriterBuilder writer;
    writer["emitUTF8"] = true;
    ASSERT_EQ(1, CorvaLoadFleetText(Json::writeString(writer, fleet).c_str()));

    LoadFleetDevice("192.168.2.160", mac, "ZAL");
    ClickRadio(DC_ZAL_TAB_NET);
    for (const auto& t : texts)
        EXPECT_NE(std::string::npos, EditText(t.edit).find("\xef\xbf\xbd")) << t.member;
    window->Check(DC_ZAL_DIAL)->SetCheck(0);
    window->RADIO_OnClicked(0, DC_ZAL_DIAL, POINT{0, 0});
    messages.clear();
    window->BTN_OnClicked(DC_ZAL_APPLY);
    Pump();
    EXPECT_EQ(std::vector<std::string>{"Attention: Config successfully."}, messages);
    window->BTN_OnClicked(DC_ZAL_REFRESH); // read back from the controller
    Pump();
    EXPECT_FALSE(window->Check(DC_ZAL_DIAL)->GetCheck());
    for (const auto& t : texts)
        EXPECT_EQ(t.bytes, *t.kept) << t.member;
}

// The texts of the other tabs that a save writes back, each with a byte the
// local code page cannot read: shown with a replacement mark, and a save that
// did not touch the field gives the device its bytes back as sent.
TEST_F(DevConfigPageTest, AnUntouchedSaveGivesTheDeviceItsUnreadableTextsBackAsSent)
{
    const struct
    {
        const char* name;
        const char* mac;
        std::function<Json::Value&(Json::Value& device)> member; // in the fleet's device
        std::function<void()> open;
        int edit;
        std::function<void()> save; // leaves the field as shown
        std::vector<std::string> told;
        std::string bytes;
        std::function<std::string()> stored; // what the device (or the one applied to) holds after
    } rows[] = {
        {"access controller's device ID",
         "02:51:4c:00:02:0c",
         [](Json::Value& d) -> Json::Value& {
             Json::Value& server = d["configs"]["DVRIP"]["RegisterServer"];
             server["Enable"] = true;
             server["Servers"][0]["Address"] = "10.20.30.41";
             server["Servers"][0]["Port"] = 7000;
             return server["DeviceID"];
         },
         [&] {
             LoadFleetDevice("192.168.2.150", "02:51:4c:00:02:0c", "ACS");
             ASSERT_TRUE(RunUntil([&] { return window->GetLogic()->Frame().acsTab; }));
             Pump();
             ClickRadio(DC_ACS_TAB_NETWORK);
         },
         DC_ACS_DEVICE_ID,
         [&] {
             Type(DC_ACS_HOST_PORT, u"7001"); // another field of the section
             window->BTN_OnClicked(DC_ACS_SAVE_AUTO);
         },
         {"Attention: Config successfully."},
         "gate\xff-7",
         [] {
             const Json::Value server = DeviceState("02:51:4c:00:02:0c")["configs"]["DVRIP"]["RegisterServer"];
             EXPECT_EQ(7001, server["Servers"][0]["Port"].asInt());
             return server["DeviceID"].asString();
         }},
        {"channel name",
         "02:51:4c:00:01:01",
         [](Json::Value& d) -> Json::Value& { return d["channelConfigs"]["ChannelTitle"][0]["Name"]; },
         [&] {
             LoadFleetDevice("192.168.1.101", "02:51:4c:00:01:01", "IPC");
             ClickRadio(DC_TAB_IMAGE);
         },
         DC_IMG_NAME,
         [&] {
             auto* name = dynamic_cast<QLineEdit*>(window->Edit(DC_IMG_NAME));
             ASSERT_TRUE(name);
             name->setFocus();
             QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
             QApplication::sendEvent(name, &enter);
         },
         {},
         "Tor\xfe-Nord",
         [] { return DeviceState("02:51:4c:00:01:01")["configs"]["ChannelTitle"][0]["Name"].asString(); }},
        {"channel name applied to another camera",
         "02:51:4c:00:01:01",
         [](Json::Value& d) -> Json::Value& { return d["channelConfigs"]["ChannelTitle"][0]["Name"]; },
         [&] {
             window->GetLogic()->ClearDeviceTrees();
             ListShippedCamera(*window);
             ListShippedCamera(*window, "192.168.1.102", "02:51:4c:00:01:02", "vader", "Vader123456", 1);
             DoubleClickCamera();
             ClickRadio(DC_TAB_IMAGE);
         },
         DC_IMG_NAME,
         [&] {
             window->BTN_OnClicked(DC_BTN_APPLY_TO);
             QApplication::processEvents();
             void* other = window->Trees().TreeItem(true, 0, 1);
             ASSERT_TRUE(other);
             window->Trees().GetMultiTree()->SetCheck(other, 1);
             window->Trees().OnItemCheckStateChanged(other, 1);
             window->BTN_OnClicked(DC_BTN_CONFIG);
             const auto& ran = window->GetLogic()->MultiTree()[0].devices;
             ASSERT_EQ(2u, ran.size());
             ASSERT_TRUE(RunUntil([&] { return ran[1].resultState >= 0; }));
             EXPECT_EQ(1, ran[1].resultState);
             window->BTN_OnClicked(DC_BTN_RETURN);
         },
         {},
         "Tor\xfe-Nord",
         [] { return DeviceState("02:51:4c:00:01:02")["configs"]["ChannelTitle"][0]["Name"].asString(); }},
    };
    std::ifstream in(SHIPPED_FLEET);
    Json::Value fleet;
    ASSERT_TRUE(Json::Reader().parse(in, fleet));
    for (Json::Value& device : fleet["devices"])
        for (const auto& row : rows)
            if (device["mac"].asString() == row.mac)
                row.member(device) = row.bytes;
    // The bytes as they are, not as the escapes of UTF-8.
    Json::StreamWriterBuilder writer;
    writer["emitUTF8"] = true;
    ASSERT_EQ(1, CorvaLoadFleetText(Json::writeString(writer, fleet).c_str()));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.open();
        EXPECT_NE(std::string::npos, EditText(row.edit).find("\xef\xbf\xbd")) << EditText(row.edit);
        QApplication::processEvents();
        Screenshot(row.edit == DC_IMG_NAME ? "devconfig-unreadable-name" : "devconfig-unreadable-device-id");
        messages.clear();
        row.save();
        Pump();
        EXPECT_EQ(row.told, messages);
        EXPECT_EQ(row.bytes, row.stored());
        window->GetLogic()->ImageTab().StopPreview();
        window->GetLogic()->LogoutDevice();
        RunAll();
    }
}

TEST_F(DevConfigPageTest, EveryInitialisedDeviceOfTheShippedFleetOpensWithoutAnError)
{
    // The camera that still holds the initial password would ask for a new
    // one first (its own test above); here every device is only opened.
    session->SetInitialPassword("held-by-no-device");
    std::ifstream in(SHIPPED_FLEET);
    Json::Value fleet;
    ASSERT_TRUE(Json::Reader().parse(in, fleet));
    int opened = 0;
    for (const Json::Value& device : fleet["devices"]) {
        if (device.isMember("initialized") && !device["initialized"].asBool())
            continue;
        const std::string ip = device["ip"].asString();
        SCOPED_TRACE(ip + " " + device["deviceType"].asString());
        messages.clear();
        // Each device with the password it holds (one still has its initial one).
        std::string password = "Vader123456";
        for (const Json::Value& account : device["accounts"])
            if (account["user"].asString() == "vader")
                password = account["password"].asString();
        LoadFleetDevice(ip.c_str(), device["mac"].asString().c_str(), device["deviceType"].asString().c_str(),
                        password.c_str());
        ASSERT_TRUE(RunUntil([&] {
            QApplication::processEvents();
            const FrameModel& f = window->GetLogic()->Frame();
            return !f.loading && (f.encodePage || f.acsTab || f.zalTab || f.androidTab || f.vdpTab);
        })) << "the page shows nothing for the device";
        Pump();
        EXPECT_TRUE(messages.empty()) << messages.front();
        ++opened;
        window->GetLogic()->ImageTab().StopPreview();
        window->GetLogic()->LogoutDevice();
        RunAll();
    }
    EXPECT_EQ(16, opened);
}

// The panel's three sections follow one another in one white scroll area
// above a 72-pixel strip that holds "Apply to..."; a tab (also the chosen one
// again) scrolls its section's top, less 5 pixels, to the top.
TEST_F(DevConfigPageTest, AndroidSectionsFollowOneAnotherInOneScrollArea)
{
    LoadFleetDevice("192.168.2.170", "02:51:4c:00:02:0e", "PLIM");
    ASSERT_TRUE(RunUntil([&] { return window->GetLogic()->Frame().androidTab; }));
    Pump();
    QApplication::processEvents();
    QScrollArea* area = nullptr;
    for (QScrollArea* shown : window->GetWidget()->findChildren<QScrollArea*>())
        if (shown->isVisible()) {
            EXPECT_FALSE(area) << "a second scroll area";
            area = shown;
        }
    ASSERT_TRUE(area && area->widget());
    const int pageHeight = window->GetWidget()->height();
    EXPECT_EQ(pageHeight - 72, area->geometry().bottom() + 1);
    auto heading = [&](const char* text) -> QLabel* {
        for (QLabel* label : area->widget()->findChildren<QLabel*>())
            if (label->text() == QString::fromUtf8(text))
                return label;
        return nullptr;
    };
    const char* titles[] = {"Modify App Config", "App Commission", "Export Log"};
    const int tabs[] = {DC_AND_TAB_APP, DC_AND_TAB_DEBUG, DC_AND_TAB_EXPORT};
    const int controls[] = {DC_AND_MODIFY, DC_AND_COMMISSION, DC_AND_EXPORT};
    int tops[3] = {};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(titles[i]);
        QLabel* title = heading(titles[i]);
        ASSERT_TRUE(title);
        EXPECT_FALSE(title->isHidden());
        tops[i] = title->y();
        auto* control = dynamic_cast<QWidget*>(window->Button(controls[i]));
        ASSERT_TRUE(control);
        EXPECT_TRUE(area->widget()->isAncestorOf(control));
        EXPECT_FALSE(control->isHidden());
        EXPECT_GT(control->y(), tops[i]);
        if (i > 0) {
            EXPECT_GT(tops[i], tops[i - 1]);
            auto* before = dynamic_cast<QWidget*>(window->Button(controls[i - 1]));
            EXPECT_LT(before->y(), tops[i]);
        }
    }
    EXPECT_TRUE(Shown("Device Mac"));
    EXPECT_EQ(QColor(Qt::white), area->widget()->grab().toImage().pixelColor(area->widget()->width() - 5, tops[2] + 4));
    for (int i : {2, 1, 0, 0, 2}) {
        SCOPED_TRACE(i);
        ClickRadio(tabs[i]);
        QApplication::processEvents();
        EXPECT_EQ(tops[i] - 5, area->verticalScrollBar()->value());
        EXPECT_TRUE(window->Radio(tabs[i])->GetCheck());
    }
    // The strip: its line along its top, "Apply to..." centred in it.
    QWidget* line = window->FramePicture(DC_PIC_BAR_LINE);
    ASSERT_TRUE(line && line->isVisible());
    EXPECT_EQ(pageHeight - 72, line->y());
    auto* apply = dynamic_cast<QWidget*>(window->Button(DC_BTN_APPLY_TO));
    ASSERT_TRUE(apply && apply->isVisible());
    EXPECT_EQ(pageHeight - 72 + (72 - apply->height()) / 2, apply->y());
    QApplication::processEvents();
    Screenshot("devconfig-android-export");

    // The tab row reads as one band: with the first tab chosen, the other two
    // are drawn grey from the second tab's left edge to the third's right
    // edge, with no white gap between them.
    ClickRadio(DC_AND_TAB_APP);
    QApplication::processEvents();
    auto* debugTab = dynamic_cast<QWidget*>(window->Radio(DC_AND_TAB_DEBUG));
    auto* exportTab = dynamic_cast<QWidget*>(window->Radio(DC_AND_TAB_EXPORT));
    ASSERT_TRUE(debugTab && exportTab);
    QWidget* row = debugTab->parentWidget();
    ASSERT_EQ(row, exportTab->parentWidget());
    const QImage band = row->grab().toImage();
    const int y = debugTab->y() + debugTab->height() / 2;
    for (int x = debugTab->x(); x < exportTab->geometry().right() - 4; ++x)
        ASSERT_NE(QColor(Qt::white), band.pixelColor(x, y)) << "white gap at x " << x - debugTab->x();
    // Each caption is drawn: the dark pixels of its text.
    auto inkFrom = [](QWidget* tab) {
        const QImage picture = tab->grab().toImage();
        int left = -1, ink = 0;
        for (int x = 0; x < picture.width(); ++x)
            for (int y = 0; y < picture.height(); ++y)
                if (qGray(picture.pixel(x, y)) < 128) {
                    ++ink;
                    if (left < 0)
                        left = x;
                }
        return std::make_pair(left, ink);
    };
    const auto debugInk = inkFrom(debugTab);
    EXPECT_GT(debugInk.second, 30) << "no caption on \"Android Commission\"";
    EXPECT_GT(inkFrom(exportTab).second, 30);
}

// The controller's registration, its device ID with a byte the local code
// page cannot read, which a run gives every controller as the tab read it.
const char kSentDeviceId[] = "gate\xff-7";

// The shipped fleet with a twin of the Android panel (.171) and of the access
// controller (.151): two devices of each kind to apply settings to.
void LoadFleetWithTwins()
{
    std::ifstream in(SHIPPED_FLEET);
    Json::Value fleet;
    ASSERT_TRUE(Json::Reader().parse(in, fleet));
    Json::Value twins(Json::arrayValue);
    for (Json::Value& device : fleet["devices"]) {
        const std::string type = device["deviceType"].asString();
        if (type != "PLIM" && type != "ACS")
            continue;
        if (type == "ACS") {
            Json::Value& server = device["configs"]["DVRIP"]["RegisterServer"];
            server["Enable"] = true;
            server["DeviceID"] = kSentDeviceId;
            server["Servers"][0]["Address"] = "10.20.30.41";
            server["Servers"][0]["Port"] = 7000;
        }
        Json::Value twin = device;
        if (type == "ACS")
            twin["configs"]["DVRIP"]["RegisterServer"]["DeviceID"] = "twin-2";
        twin["ip"] = type == "PLIM" ? "192.168.2.171" : "192.168.2.151";
        twin["mac"] = type == "PLIM" ? "02:51:4c:00:02:1e" : "02:51:4c:00:02:1c";
        twin["serialNumber"] = device["serialNumber"].asString() + "B";
        twins.append(twin);
    }
    ASSERT_EQ(2u, twins.size());
    for (const Json::Value& twin : twins)
        fleet["devices"].append(twin);
    // The bytes as they are, not as the escapes of UTF-8.
    Json::StreamWriterBuilder writer;
    writer["emitUTF8"] = true;
    ASSERT_EQ(1, CorvaLoadFleetText(Json::writeString(writer, fleet).c_str()));
}

// "Apply to..." of an Android panel and of an access controller as a user
// reaches it: the visible button, the two devices of the kind ticked in the
// multi-system tree, "Config", and both devices hold the settings.
TEST_F(DevConfigPageTest, PanelsAndAccessControllersApplyToOthersFromTheVisibleButton)
{
    LoadFleetWithTwins();
    std::string table = SHIPPED_FLEET;
    table.replace(table.find("DeviceFleet.json"), std::string::npos, "Config/DevType.xml");
    ASSERT_TRUE(LoadDevTypeConfigFrom(table.c_str()));
    auto click = [&](int id) {
        auto* button = dynamic_cast<QAbstractButton*>(window->Button(id));
        ASSERT_TRUE(button && button->isVisible() && button->isEnabled()) << id;
        button->click();
        QApplication::processEvents();
    };
    struct Kind {
        const char* type;
        const char* ips[2];
        const char* macs[2];
        int pageCode;
        std::function<void()> edit;
        std::function<void(const char* mac)> expect;
    } kinds[] = {
        {"PLIM",
         {"192.168.2.170", "192.168.2.171"},
         {"02:51:4c:00:02:0e", "02:51:4c:00:02:1e"},
         5,
         [&] { window->Address(DC_AND_IP)->SetAddress(10, 1, 2, 9); },
         [&](const char* mac) {
             EXPECT_EQ("10.1.2.9", DeviceState(mac)["configs"]["AIOAppConfig"]["Address"].asString());
         }},
        {"ACS",
         {"192.168.2.150", "192.168.2.151"},
         {"02:51:4c:00:02:0c", "02:51:4c:00:02:1c"},
         4,
         [&] {
             CSFComboBox* conversion = window->Combo(DC_ACS_CONVERSION);
             ASSERT_GT(conversion->GetCount(), 2);
             conversion->SetCurSel(2);
             window->SelectChanged(DC_ACS_CONVERSION, 2);
         },
         [&](const char* mac) {
             EXPECT_EQ(2, DeviceState(mac)["configs"]["AccessControl"][0]["CardNoConvert"].asInt())
                 << DeviceState(mac)["configs"]["AccessControl"].toStyledString();
         }},
        // The network sub-page: the registration goes with the port, its
        // device ID untouched as the controller sent it.
        {"ACS",
         {"192.168.2.150", "192.168.2.151"},
         {"02:51:4c:00:02:0c", "02:51:4c:00:02:1c"},
         4,
         [&] {
             ClickRadio(DC_ACS_TAB_NETWORK);
             Type(DC_ACS_TCP_PORT, u"4100");
         },
         [&](const char* mac) {
             const Json::Value dvrip = DeviceState(mac)["configs"]["DVRIP"];
             EXPECT_EQ(4100, dvrip["TCPPort"].asInt());
             EXPECT_EQ(kSentDeviceId, dvrip["RegisterServer"]["DeviceID"].asString());
         }},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.type);
        window->GetLogic()->ClearDeviceTrees();
        for (int i = 0; i < 2; ++i) {
            DeviceInfoPtr d = MakeDeviceInfo();
            d->searchRecord.ipVersion = 4;
            CopyFixedUtf8(d->searchRecord.ip, k.ips[i]);
            CopyFixedUtf8(d->searchRecord.mac, k.macs[i]);
            CopyFixedUtf8(d->searchRecord.deviceType, k.type);
            d->searchRecord.port = 37777;
            CopyFixedUtf8(d->userName, "vader");
            CopyFixedUtf8(d->password, "Vader123456");
            window->Trees().UpdateDevicesInTrees(d, false, i);
        }
        POINT p{0, 0};
        window->Trees().OnItemDbClick(window->Trees().TreeItem(false, 0, 0), p);
        ASSERT_TRUE(RunUntil([&] {
            const FrameModel& f = window->GetLogic()->Frame();
            return !f.loading && (f.androidTab || f.acsTab);
        }));
        Pump();
        ASSERT_EQ(k.pageCode, window->GetLogic()->PageCode());
        k.edit();
        Pump(); // a change the tab saves at once has its answer
        messages.clear();
        click(DC_BTN_APPLY_TO);
        ASSERT_TRUE(messages.empty()) << messages.front();
        ASSERT_TRUE(window->GetLogic()->Frame().applyTo);
        EXPECT_FALSE(Visible(window->Button(DC_BTN_APPLY_TO)));
        EXPECT_TRUE(Visible(window->Button(DC_BTN_RETURN)));
        for (int device : {0, 1}) {
            void* item = window->Trees().TreeItem(true, 0, device);
            ASSERT_TRUE(item) << device;
            window->Trees().GetMultiTree()->SetCheck(item, 1);
            window->Trees().OnItemCheckStateChanged(item, 1);
        }
        EXPECT_EQ("You have choose 2 devices", LabelText(DC_LBL_CHOSEN));
        messages.clear();
        click(DC_BTN_CONFIG);
        const auto& ran = window->GetLogic()->MultiTree()[0].devices;
        ASSERT_EQ(2u, ran.size());
        ASSERT_TRUE(RunUntil([&] { return ran[0].resultState >= 0 && ran[1].resultState >= 0; }))
            << (messages.empty() ? std::string("no message") : messages.back());
        EXPECT_EQ(1, ran[0].resultState);
        EXPECT_EQ(1, ran[1].resultState);
        for (const char* mac : k.macs)
            k.expect(mac);
        click(DC_BTN_RETURN);
        EXPECT_TRUE(Visible(window->Button(DC_BTN_APPLY_TO)));
        window->GetLogic()->LogoutDevice();
        RunAll();
    }
}

// While the devices to apply to are chosen, nothing of the shown page takes a
// click or a key: the sub-page (and so what "Config" applies) stays, and no
// typed value reaches the devices. "Config" and "Return" stay usable.
TEST_F(DevConfigPageTest, ApplyToHoldsTheShownPagesTabsAndInputs)
{
    // The controls of the page a user can still change, the bar and the trees
    // aside, and the door-phone tab's "Save" and "Upload", which stay (its
    // "Save" applies in this mode).
    int pageCode = -1;
    auto reachable = [&] {
        std::vector<QWidget*> open;
        const std::vector<QWidget*> bar = {dynamic_cast<QWidget*>(window->Button(DC_BTN_CONFIG)),
                                           dynamic_cast<QWidget*>(window->Button(DC_BTN_RETURN)),
                                           dynamic_cast<QWidget*>(window->Edit(DC_MULTI_SEARCH)),
                                           dynamic_cast<QWidget*>(window->Button(DC_MULTI_SEARCH_BUTTON)),
                                           dynamic_cast<QWidget*>(window->Button(DC_AND_SELECT_PATH))};
        for (QWidget* w : window->GetWidget()->findChildren<QWidget*>()) {
            if (!w->isVisible() || !w->isEnabled() || std::count(bar.begin(), bar.end(), w))
                continue;
            auto* edit = qobject_cast<QLineEdit*>(w);
            auto* button = qobject_cast<QAbstractButton*>(w);
            if (button && (pageCode == 7 || pageCode == 9) &&
                (button->text() == QStringLiteral("Save") || button->text() == QStringLiteral("Upload")))
                continue;
            // The indoor monitor's arrows only move its row of (disabled) tabs.
            if (button && pageCode == 9 &&
                (button->toolTip() == QStringLiteral("Previous label") || button->toolTip() == QStringLiteral("Next label")))
                continue;
            if ((edit && !edit->isReadOnly()) || qobject_cast<QComboBox*>(w) || button ||
                (qobject_cast<QAbstractSlider*>(w) && !qobject_cast<QScrollBar*>(w)))
                open.push_back(w);
        }
        return open;
    };
    auto press = [](QWidget* w) {
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        QMouseEvent down(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent up(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &down);
        QApplication::sendEvent(w, &up);
        QApplication::processEvents();
    };
    const struct {
        const char* ip;
        const char* mac;
        const char* type;
        int pageCode;
        int subPage; // a tab to show before "Apply to..." (0: none)
    } kinds[] = {
        {"192.168.1.101", "02:51:4c:00:01:01", "IPC", 0, 0},
        {"192.168.2.150", "02:51:4c:00:02:0c", "ACS", 4, 0},
        {"192.168.2.150", "02:51:4c:00:02:0c", "ACS", 11, DC_ACS_TAB_NETWORK},
        {"192.168.2.170", "02:51:4c:00:02:0e", "PLIM", 5, 0},
        {"192.168.2.130", "02:51:4c:00:02:08", "ZDO", 7, 0},
        {"192.168.2.140", "02:51:4c:00:02:0a", "ZDH", 9, 0},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(std::string(k.type) + " " + std::to_string(k.pageCode));
        LoadFleetDevice(k.ip, k.mac, k.type);
        if (k.subPage)
            ClickRadio(k.subPage);
        if (k.pageCode == 5)
            window->Address(DC_AND_IP)->SetAddress(10, 1, 2, 9); // what "Apply to..." checks first
        Pump();
        ASSERT_EQ(k.pageCode, window->GetLogic()->PageCode());
        pageCode = k.pageCode;
        const std::vector<QWidget*> before = reachable();
        ASSERT_FALSE(before.empty());
        messages.clear();
        window->BTN_OnClicked(DC_BTN_APPLY_TO);
        QApplication::processEvents();
        ASSERT_TRUE(window->GetLogic()->Frame().applyTo) << (messages.empty() ? "" : messages.front());
        EXPECT_TRUE(Visible(window->Button(DC_BTN_CONFIG)));
        for (QWidget* open : reachable())
            ADD_FAILURE() << "still takes input: " << open->metaObject()->className() << " "
                          << open->objectName().toStdString() << " at " << open->mapTo(window->GetWidget(), QPoint())
                                                                                  .x()
                          << "," << open->mapTo(window->GetWidget(), QPoint()).y();
        // A click on every button and a key in every edit shown before the mode
        // that the mode still shows (it hides the device tree's search).
        for (QWidget* w : before) {
            if (!w->isVisible())
                continue;
            if (auto* edit = qobject_cast<QLineEdit*>(w)) {
                const QString text = edit->text();
                QKeyEvent key(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
                QApplication::sendEvent(edit, &key);
                EXPECT_EQ(text, edit->text());
            } else if (qobject_cast<QAbstractButton*>(w)) {
                press(w);
            }
        }
        Pump();
        EXPECT_EQ(k.pageCode, window->GetLogic()->PageCode());
        EXPECT_TRUE(window->GetLogic()->Frame().applyTo);
        EXPECT_TRUE(Visible(window->Button(DC_BTN_CONFIG)));
        window->BTN_OnClicked(DC_BTN_RETURN);
        QApplication::processEvents();
        // Out of the mode, what the page offered is offered again.
        std::vector<QWidget*> after = reachable();
        for (QWidget* w : before) {
            auto* b = qobject_cast<QAbstractButton*>(w);
            EXPECT_TRUE(std::count(after.begin(), after.end(), w))
                << w->metaObject()->className() << " " << (b ? b->text().toStdString() : "") << " shown "
                << w->isVisible() << " on " << w->isEnabled();
        }
        window->GetLogic()->LogoutDevice();
        RunAll();
    }
}

// The panel's log export: "Select Path" says a running export stands before
// any folder dialog, the progress shows as a bar, and leaving the panel (a
// logout, as a new search does) ends the export.
TEST_F(DevConfigPageTest, ThePanelsLogExportShowsABarAndEndsWithThePanelsPage)
{
    std::ifstream in(SHIPPED_FLEET);
    Json::Value fleet;
    ASSERT_TRUE(Json::Reader().parse(in, fleet));
    for (Json::Value& device : fleet["devices"])
        if (device["deviceType"].asString() == "PLIM") {
            device["files"]["log.tar.gz"] = std::string(2500000, 'L'); // three pieces
            device["faults"]["delayMs"] = 300;                         // each read takes its time
        }
    ASSERT_EQ(1, CorvaLoadFleetText(Json::FastWriter().write(fleet).c_str()));
    QDir().mkpath("panel-exports");
    int dialogs = 0;
    window->SetChooseFolder([&](std::string* folder) {
        ++dialogs;
        *folder = QDir("panel-exports").absolutePath().toStdString();
        return true;
    });
    const std::string file = "panel-exports/log192.168.2.170.tar.gz";
    const AndroidModel& a = window->GetLogic()->AndroidTab().Model();
    auto bar = [&]() -> QProgressBar* {
        for (QProgressBar* shown : window->GetWidget()->findChildren<QProgressBar*>())
            if (shown->isVisible())
                return shown;
        return nullptr;
    };
    for (bool leave : {true, false}) {
        SCOPED_TRACE(leave);
        LoadFleetDevice("192.168.2.170", "02:51:4c:00:02:0e", "PLIM");
        ASSERT_TRUE(RunUntil([&] { return window->GetLogic()->Frame().androidTab; }));
        ClickRadio(DC_AND_TAB_EXPORT);
        window->BTN_OnClicked(DC_AND_SELECT_PATH);
        ASSERT_EQ(1, dialogs);
        dialogs = 0;
        window->BTN_OnClicked(DC_AND_EXPORT);
        ASSERT_TRUE(a.busy);
        messages.clear();
        window->BTN_OnClicked(DC_AND_SELECT_PATH);
        EXPECT_EQ(0, dialogs);
        EXPECT_EQ(std::vector<std::string>{"Attention: Setting,please wait..."}, messages);
        if (leave)
            window->GetLogic()->LogoutDevice();
        ASSERT_TRUE(RunUntil([&] { return !a.busy; }));
        QApplication::processEvents();
        // An export ended by leaving the panel shows nothing on the page that follows.
        EXPECT_EQ(leave ? u"" : u"Success", a.status);
        EXPECT_EQ(!leave, QFileInfo(QString::fromStdString(file)).isFile());
        if (!leave) {
            ASSERT_TRUE(bar());
            EXPECT_EQ(100, bar()->value());
            EXPECT_FALSE(bar()->isTextVisible()); // no figure over the thin bar
            EXPECT_FALSE(Shown("100%"));
        }
        window->GetLogic()->LogoutDevice();
        RunAll();
    }
}

// A search while a panel's log export runs (for longer than the wait below)
// ends it at once: the search, which waits for the device worker, fills the trees, and
// the next panel's page shows nothing of the ended export.
TEST_F(DevConfigPageTest, ASearchDuringAPanelsExportEndsItAndTheTreesFill)
{
    std::ifstream in(SHIPPED_FLEET);
    Json::Value fleet;
    ASSERT_TRUE(Json::Reader().parse(in, fleet));
    for (Json::Value& device : fleet["devices"])
        if (device["deviceType"].asString() == "PLIM") {
            device["files"]["log.tar.gz"] = std::string(25 << 20, 'L'); // 25 pieces
            device["faults"]["delayMs"] = 600;                          // each read takes its time
        }
    ASSERT_EQ(1, CorvaLoadFleetText(Json::FastWriter().write(fleet).c_str()));
    // The trees follow a device list that holds the panel.
    std::string table = SHIPPED_FLEET;
    table.replace(table.find("DeviceFleet.json"), std::string::npos, "Config/DevType.xml");
    ASSERT_TRUE(LoadDevTypeConfigFrom(table.c_str()));
    auto listHost = std::make_shared<SilentDeviceListHost>();
    std::shared_ptr<CDeviceListUILogic> list = CreateDeviceListUILogic(listHost);
    window->GetLogic()->ClearDeviceTrees();
    window->Trees().MirrorDeviceList(list, true);
    DeviceInfoPtr panel = MakeDeviceInfo();
    panel->searchRecord.ipVersion = 4;
    CopyFixedUtf8(panel->searchRecord.ip, "192.168.2.170");
    CopyFixedUtf8(panel->searchRecord.mac, "02:51:4c:00:02:0e");
    CopyFixedUtf8(panel->searchRecord.deviceType, "PLIM");
    CopyFixedUtf8(panel->searchRecord.detailType, "PLIM-1");
    panel->searchRecord.port = 37777;
    panel->searchRecord.initStatus = 2;
    panel->addedByHand = 1; // with its own account; a search keeps it
    CopyFixedUtf8(panel->userName, "vader");
    CopyFixedUtf8(panel->password, "Vader123456");
    ASSERT_GE(list->Task_InsertDevice(panel), 0);
    RunAll();
    QApplication::processEvents();
    auto openPanel = [&] {
        void* item = window->Trees().TreeItem(false, 0, 0);
        ASSERT_TRUE(item);
        POINT p{0, 0};
        window->Trees().OnItemDbClick(item, p);
        Pump();
    };
    QDir("search-exports").removeRecursively();
    QDir().mkpath("search-exports");
    window->SetChooseFolder([&](std::string* folder) {
        *folder = QDir("search-exports").absolutePath().toStdString();
        return true;
    });
    const AndroidModel& a = window->GetLogic()->AndroidTab().Model();
    openPanel();
    ASSERT_TRUE(RunUntil([&] { return window->GetLogic()->Frame().androidTab; }));
    ClickRadio(DC_AND_TAB_EXPORT);
    window->BTN_OnClicked(DC_AND_SELECT_PATH);
    window->BTN_OnClicked(DC_AND_EXPORT);
    ASSERT_TRUE(a.busy);
    // Asked while the export holds the device worker (here before the worker
    // has run it: the loops of this test run their tasks in turn).
    ASSERT_TRUE(list->StartSearch(0, 0, ""));
    EXPECT_FALSE(window->GetLogic()->Frame().androidTab);
    ASSERT_TRUE(RunUntil([&] {
        QApplication::processEvents();
        return !window->GetLogic()->DevTree().empty();
    })) << "the search waited for the export";
    ASSERT_TRUE(RunUntil([&] { return !a.busy; }));
    QApplication::processEvents();
    // It ended after its first piece: no file.
    EXPECT_FALSE(QFileInfo("search-exports/log192.168.2.170.tar.gz").exists());
    EXPECT_EQ(u"", a.status);
    EXPECT_EQ("", a.exportFolder);
    EXPECT_EQ("", a.mac);
    list->StopSearch(true);
    RunAll();
    // The next panel opened shows its own (no) export.
    openPanel();
    ASSERT_TRUE(RunUntil([&] { return window->GetLogic()->Frame().androidTab; }));
    ClickRadio(DC_AND_TAB_EXPORT);
    EXPECT_EQ("", EditText(DC_AND_PATH));
    EXPECT_FALSE(Shown("Fail"));
    window->GetLogic()->LogoutDevice();
    RunAll();
}

TEST_F(DevConfigPageTest, RefusedAccountIsAskedAgainInTheFramedLoginDialog)
{
    // The list's account is not the camera's: the page asks for another one.
    ListFleetDevice("192.168.1.102", "02:51:4c:00:01:02", "IPC", "vader");
    std::vector<std::string> seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        if (!dynamic_cast<CSFQTDialog*>(box)) {
            seen.push_back("(a dialog without the program's frame)");
            box->reject();
            return;
        }
        auto* title = box->findChild<QLabel*>(QStringLiteral("SFDialogTitle"));
        seen.push_back(title ? title->text().toStdString() : std::string("(no title)"));
        // It names the device it asks for.
        for (QLabel* label : box->findChildren<QLabel*>())
            if (label->isVisible() && label->text().startsWith(QStringLiteral("192.168.")))
                seen.push_back(label->text().toStdString());
        // Typed as a user types; Enter confirms.
        auto edits = box->findChildren<QLineEdit*>();
        ASSERT_EQ(2, edits.size());
        edits[0]->setText(QStringLiteral("vader"));
        edits[1]->setText(QStringLiteral("Vader123456"));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
    });
    poll.start(10);
    DoubleClickCamera();
    poll.stop();
    EXPECT_EQ((std::vector<std::string>{"Login", "192.168.1.102"}), seen);
    ASSERT_TRUE(RunUntil([&] { Pump(); return window->GetLogic()->Frame().encodePage; }))
        << (messages.empty() ? "" : messages.back());
}


// The skin file a frame picture shows, compared pixel by pixel.
bool ShowsSkinFile(QWidget* widget, const char* file)
{
    auto* picture = dynamic_cast<CSFQTPictureCtrl*>(widget);
    const QImage skin = QImage(QStringLiteral(QUILLON_RESOURCE_DIR) + file).convertToFormat(QImage::Format_ARGB32);
    return picture && !skin.isNull() && picture->Image().toImage().convertToFormat(QImage::Format_ARGB32) == skin;
}

std::string Place(QWidget* w)
{
    if (!w)
        return "(none)";
    const QRect g = w->geometry();
    return QString("%1,%2 %3x%4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height()).toStdString();
}

std::string Place(int x, int y, int width, int height)
{
    return QString("%1,%2 %3x%4").arg(x).arg(y).arg(width).arg(height).toStdString();
}

// Idle, the page shows its empty-page picture under the trees' title strips
// and the border; loading shows the animation alone; a loaded camera its tab
// row and action bar with their lines; apply-to the multi-system tree's strip.
TEST_F(DevConfigPageTest, FramePicturesShowTheIdleLoadingAndLoadedPage)
{
    const int w = window->GetWidget()->width();
    const int h = window->GetWidget()->height();
    const int page = w - 220;
    const int below = 47; // the tab row and its line
    const struct {
        int id;
        const char* file;
        std::string place;
        bool idle;
    } pictures[] = {
        {DC_PIC_EMPTY, "nullvalue.png", Place(360, 110, 580, 290), true},
        {DC_PIC_BORDER, "border.png", Place(210, 0, 10, h), true},
        {DC_PIC_DEV_TITLE, "tittle.png", Place(1, 2, 207, 32), true},
        {DC_PIC_MULTI_TITLE, "tittle.png", Place(1, 2, 207, 32), false},
        {DC_PIC_FAILED, "loadfaile.png", Place(220 + (page - 240) / 2, below + (h - below - 240) / 2, 240, 240), false},
        {DC_PIC_TAB_LINE, "border.png", Place(220, 46, page, 1), false},
        {DC_PIC_BAR_LINE, "border.png", Place(220, h - 40, page, 1), false},
    };
    for (const auto& p : pictures) {
        QWidget* picture = window->FramePicture(p.id);
        ASSERT_TRUE(picture) << p.id;
        EXPECT_TRUE(ShowsSkinFile(picture, p.file)) << p.id << " " << p.file;
        EXPECT_EQ(p.place, Place(picture)) << p.id;
        EXPECT_EQ(p.idle, picture->isVisible()) << p.id;
    }
    auto* loading = qobject_cast<QLabel*>(window->FramePicture(DC_PIC_LOADING));
    ASSERT_TRUE(loading && loading->movie());
    EXPECT_TRUE(loading->movie()->fileName().endsWith(QStringLiteral("/loading.gif")));
    EXPECT_TRUE(loading->movie()->isValid());
    const int loadingTop = below + (h - below - 422) / 2;
    EXPECT_EQ(Place(220 + (page - 720) / 2, loadingTop, 720, 422), Place(loading));
    EXPECT_FALSE(loading->isVisible());
    EXPECT_EQ(Place(501, 120, 350, 35), Place(dynamic_cast<QWidget*>(window->Label(DC_LBL_HINT))));
    EXPECT_EQ(Place(220 + (page - 350) / 2, loadingTop + 422 - 26, 350, 45),
              Place(dynamic_cast<QWidget*>(window->Label(DC_LBL_ERROR))));
    EXPECT_TRUE(Visible(window->Label(DC_LBL_HINT)));
    // No "Loading..." text any more: the animation says it.
    EXPECT_FALSE(Shown("Loading..."));

    // Loading: the animation runs, the idle page is gone.
    POINT p{0, 0};
    window->Trees().OnItemDbClick(window->Trees().TreeItem(false, 0, 0), p);
    EXPECT_TRUE(loading->isVisible());
    EXPECT_EQ(QMovie::Running, loading->movie()->state());
    EXPECT_FALSE(window->FramePicture(DC_PIC_EMPTY)->isVisible());
    EXPECT_FALSE(Visible(window->Label(DC_LBL_HINT)));
    EXPECT_FALSE(window->FramePicture(DC_PIC_TAB_LINE)->isVisible());
    Screenshot("devconfig-loading");
    Pump();
    ASSERT_TRUE(window->GetLogic()->Frame().encodePage);
    EXPECT_FALSE(loading->isVisible());
    EXPECT_NE(QMovie::Running, loading->movie()->state());
    EXPECT_TRUE(window->FramePicture(DC_PIC_TAB_LINE)->isVisible());
    EXPECT_TRUE(window->FramePicture(DC_PIC_BAR_LINE)->isVisible());
    EXPECT_FALSE(window->FramePicture(DC_PIC_FAILED)->isVisible());
    // Both lines are seen across the page, not hidden by the tab, drawn
    // in one tone from end to end.
    const QImage line = window->FramePicture(DC_PIC_TAB_LINE)->grab().toImage();
    EXPECT_EQ(line.pixelColor(2, 0), line.pixelColor(page / 2, 0));
    EXPECT_NE(QColor(Qt::white), line.pixelColor(page / 2, 0));
    for (int x : {230, 220 + page / 2, w - 5}) {
        EXPECT_EQ(window->FramePicture(DC_PIC_TAB_LINE), window->GetWidget()->childAt(x, 46)) << x;
        EXPECT_EQ(window->FramePicture(DC_PIC_BAR_LINE), window->GetWidget()->childAt(x, h - 40)) << x;
    }

    window->BTN_OnClicked(DC_BTN_APPLY_TO);
    EXPECT_TRUE(window->FramePicture(DC_PIC_MULTI_TITLE)->isVisible());
    EXPECT_FALSE(window->FramePicture(DC_PIC_DEV_TITLE)->isVisible());
    EXPECT_TRUE(window->FramePicture(DC_PIC_BAR_LINE)->isVisible());
    window->BTN_OnClicked(DC_BTN_RETURN);
    EXPECT_FALSE(window->FramePicture(DC_PIC_MULTI_TITLE)->isVisible());
    EXPECT_TRUE(window->FramePicture(DC_PIC_DEV_TITLE)->isVisible());
}

// A refused login: the failure picture with the error text while the account
// dialog asks; cancelled, the selection hint takes the text's place.
TEST_F(DevConfigPageTest, FailedLoginShowsTheFailurePictureWithItsText)
{
    ListFleetDevice("192.168.1.102", "02:51:4c:00:01:02", "IPC", "vader");
    std::vector<std::string> whileAsked;
    std::string proposed;
    window->SetAccountDialog([&](const std::u16string&, const std::u16string&, std::string* user, std::string*) {
        proposed = *user;
        whileAsked = {std::to_string(window->FramePicture(DC_PIC_FAILED)->isVisible()),
                      std::to_string(Visible(window->Label(DC_LBL_ERROR))),
                      std::to_string(Visible(window->Label(DC_LBL_HINT))),
                      std::to_string(window->FramePicture(DC_PIC_LOADING)->isVisible()),
                      std::to_string(window->FramePicture(DC_PIC_EMPTY)->isVisible())};
        Screenshot("devconfig-login-failed");
        return false;
    });
    DoubleClickCamera();
    RunAll();
    QApplication::processEvents();
    // failure picture, error text, hint, loading, empty page
    EXPECT_EQ((std::vector<std::string>{"1", "1", "0", "0", "0"}), whileAsked);
    EXPECT_EQ("vader", proposed);
    EXPECT_TRUE(Shown("Incorrect username or password.") || !Visible(window->Label(DC_LBL_ERROR)));
    EXPECT_TRUE(window->FramePicture(DC_PIC_FAILED)->isVisible());
    EXPECT_FALSE(Visible(window->Label(DC_LBL_ERROR)));
    EXPECT_TRUE(Visible(window->Label(DC_LBL_HINT)));
    EXPECT_FALSE(window->FramePicture(DC_PIC_EMPTY)->isVisible());
}

// The high-security refusal reads from the error panel's top left and wraps;
// the next refusal is centred on its line again.
TEST_F(DevConfigPageTest, HighSecurityRefusalReadsFromTheTopLeftOthersAreCentred)
{
    const struct {
        int error;
        const char* text;
        bool topLeft;
    } cases[] = {{-1, "Operate With High Level Security Error", true},
                 {3, "Login over time.", false},
                 {-1, "Operate With High Level Security Error", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        ListFleetDevice("192.168.1.101", "02:51:4c:00:01:01", "IPC");
        ASSERT_EQ(1, CorvaFailNextLogins("02:51:4c:00:01:01", 1, c.error));
        DoubleClickCamera();
        RunAll();
        QApplication::processEvents();
        auto* label = dynamic_cast<CSFQTStatic*>(window->Label(DC_LBL_ERROR));
        ASSERT_TRUE(label && label->isVisible());
        EXPECT_EQ(c.text, LabelText(DC_LBL_ERROR));
        // Where the text's first ink lies.
        const QImage shot = label->grab().toImage();
        const QRgb ground = shot.pixel(shot.width() - 1, shot.height() - 1);
        int left = shot.width(), top = shot.height();
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (std::abs(qGray(shot.pixel(x, y)) - qGray(ground)) > 60) {
                    left = std::min(left, x);
                    top = std::min(top, y);
                }
        ASSERT_LT(left, shot.width()) << "no text drawn";
        Screenshot(c.topLeft ? "devconfig-high-security" : "devconfig-login-over-time");
        if (c.topLeft) {
            EXPECT_LE(left, 3);
            EXPECT_LE(top, 6);
        } else {
            EXPECT_GT(left, 60);
            EXPECT_GT(top, 10);
        }
        const unsigned int flags = label->GetTextAlignFlag();
        EXPECT_EQ(c.topLeft, (flags & Qt::TextWordWrap) != 0 && (flags & Qt::TextSingleLine) == 0);
    }
}

// Both trees show their groups in the order the groups are kept: a new group
// after the nearest one before it in the category order, else last.
TEST_F(DevConfigPageTest, TreesShowTheirGroupsInTheirOrder)
{
    ListFleetDevice("192.168.1.120", "02:51:4c:00:01:05", "NVR");
    const struct {
        const char* ip;
        const char* mac;
        const char* type;
    } more[] = {{"192.168.1.101", "02:51:4c:00:01:01", "IPC"}, {"192.168.1.121", "02:51:4c:00:01:06", "DVR"}};
    int position = 1;
    for (const auto& m : more) {
        DeviceInfoPtr d = MakeDeviceInfo();
        d->searchRecord.ipVersion = 4;
        CopyFixedUtf8(d->searchRecord.ip, m.ip);
        CopyFixedUtf8(d->searchRecord.mac, m.mac);
        CopyFixedUtf8(d->searchRecord.deviceType, m.type);
        window->Trees().UpdateDevicesInTrees(d, false, position);
        window->Trees().AddDevicesToTrees(d->searchRecord, false, position);
        ++position;
    }
    window->Trees().AddDevicesToTrees(window->GetLogic()->DevTree()[0].devices[0].device->searchRecord, false, 0);
    QApplication::processEvents();
    auto shown = [](CSFTreeCtrl* tree) {
        std::vector<std::string> labels;
        auto* widget = dynamic_cast<QTreeWidget*>(tree);
        for (int i = 0; widget && i < widget->topLevelItemCount(); ++i)
            labels.push_back(widget->topLevelItem(i)->text(0).toStdString());
        return labels;
    };
    const std::vector<std::string> expected{"NVR", "IPC", "DVR"};
    EXPECT_EQ(expected, shown(window->Trees().GetDevTree()));
    EXPECT_EQ((std::vector<std::string>{"IPC", "DVR", "NVR"}), shown(window->Trees().GetMultiTree()));
}

// The device tree: a click selects a device, a double click on its group
// loads the selected one (or says none is); groups wear their icon, and the
// controls stand where the trees' layout puts them.
TEST_F(DevConfigPageTest, DeviceTreeGroupDoubleClickLoadsTheSelectedDevice)
{
    const int h = window->GetWidget()->height();
    auto* devTree = dynamic_cast<CSFQTTreeCtrl*>(window->Trees().GetDevTree());
    auto* multiTree = dynamic_cast<CSFQTTreeCtrl*>(window->Trees().GetMultiTree());
    ASSERT_TRUE(devTree && multiTree);
    EXPECT_EQ(1061, devTree->ControlId());
    EXPECT_EQ(1064, multiTree->ControlId());
    EXPECT_EQ(Place(0, 40, 208, h - 41), Place(devTree));
    EXPECT_EQ(Place(0, 40, 209, h - 41), Place(multiTree));
    EXPECT_EQ(Place(2, 5, 203, 34), Place(dynamic_cast<QWidget*>(window->Edit(DC_DEV_SEARCH))));
    EXPECT_EQ(Place(2, 10, 186, 20), Place(dynamic_cast<QWidget*>(window->Edit(DC_MULTI_SEARCH))));
    EXPECT_EQ(Place(188, 10, 20, 20), Place(dynamic_cast<QWidget*>(window->Button(DC_MULTI_SEARCH_BUTTON))));

    auto* group = static_cast<QTreeWidgetItem*>(window->Trees().TreeItem(false, 0, -1));
    ASSERT_TRUE(group);
    const QImage icon = group->icon(0).pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage root = QImage(QStringLiteral(QUILLON_RESOURCE_DIR "devtree_ROOT.png")).scaled(16, 16)
                            .convertToFormat(QImage::Format_ARGB32);
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(root, icon);
    auto* multiGroup = static_cast<QTreeWidgetItem*>(window->Trees().TreeItem(true, 0, -1));
    ASSERT_TRUE(multiGroup);
    EXPECT_TRUE(multiGroup->icon(0).isNull());

    // Nothing selected yet: the group's double click says so.
    POINT p{0, 0};
    window->Trees().OnItemDbClick(group, p);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ("Error: Please select one device.", messages.back());
    EXPECT_FALSE(window->GetLogic()->Frame().loading);
    // A click on the camera selects it; the group's double click loads it.
    messages.clear();
    EXPECT_EQ(1, window->Trees().OnItemClick(window->Trees().TreeItem(false, 0, 0), 0));
    EXPECT_FALSE(window->GetLogic()->Frame().loading);
    window->Trees().OnItemDbClick(group, p);
    EXPECT_TRUE(window->GetLogic()->Frame().loading);
    Pump();
    EXPECT_TRUE(window->GetLogic()->Frame().encodePage);
    EXPECT_TRUE(messages.empty()) << messages.front();
}

// A page made hidden and built when first shown, over the same session as
// the fixture's page (which must be gone by then), with the camera listed.
std::shared_ptr<CDevConfigEventImp> ShowDeferredPage(const std::shared_ptr<CLoginUILogic>& session,
                                                     std::vector<std::string>& messages)
{
    std::shared_ptr<CDevConfigEventImp> page = CreateDevConfigEventImp(nullptr, session, true);
    if (!page)
        return nullptr;
    page->SetMessageBox([&messages](const std::u16string& text, const std::u16string& title, int) {
        messages.push_back(N(title) + ": " + N(text));
        return 1;
    });
    RECT rc{0, 0, 1100, 560};
    page->MovePage(&rc);
    page->ShowPage(1);
    ListShippedCamera(*page);
    return page;
}

// Every widget shown on the page in stacking order: kind, place, enabled and
// what it holds. Hidden ones are left out (a page built when first shown makes
// each tab when it first shows), and so is the door-phone tab, made for the
// first door phone only.
std::vector<std::string> DrawnWidgets(CDevConfigEventImp& page)
{
    std::vector<std::string> drawn;
    CVDPConfigTabEventImp* doorPhone = page.DoorPhone().GetBuiltTab();
    QWidget* doorPhoneTab = doorPhone ? dynamic_cast<QWidget*>(doorPhone->GetWnd()) : nullptr;
    for (QObject* child : page.GetWidget()->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w == doorPhoneTab || w->isHidden())
            continue;
        const QRect g = w->geometry();
        QString row = QString("%1 %2,%3 %4x%5 %6 %7").arg(w->metaObject()->className()).arg(g.x()).arg(g.y())
                          .arg(g.width()).arg(g.height()).arg(w->isHidden() ? "hidden" : "shown")
                          .arg(w->isEnabled() ? "on" : "off");
        if (auto* label = qobject_cast<QLabel*>(w))
            row += " '" + label->text() + "'";
        for (auto* edit : w->findChildren<QLineEdit*>())
            row += " edit '" + edit->text() + "'";
        for (auto* combo : w->findChildren<QComboBox*>(QString(), Qt::FindDirectChildrenOnly))
            row += QString(" combo %1/%2").arg(combo->currentIndex()).arg(combo->count());
        if (auto* combo = qobject_cast<QComboBox*>(w))
            row += QString(" combo %1/%2 '%3'").arg(combo->currentIndex()).arg(combo->count()).arg(combo->currentText());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            row += QString(" '%1' %2").arg(button->text()).arg(button->isChecked() ? "checked" : "");
        if (auto* slider = qobject_cast<QAbstractSlider*>(w))
            row += QString(" %1..%2 at %3").arg(slider->minimum()).arg(slider->maximum()).arg(slider->value());
        drawn.push_back(row.toStdString());
    }
    return drawn;
}

void ExpectSameWidgets(const std::vector<std::string>& whole, const std::vector<std::string>& lazy)
{
    EXPECT_EQ(whole.size(), lazy.size());
    for (size_t i = 0; i < std::min(whole.size(), lazy.size()); ++i)
        EXPECT_EQ(whole[i], lazy[i]) << "widget " << i;
}

// The settings panel waits for the first device, then shows it as a page
// built whole does: same widgets, same stacking, same values.
TEST_F(DevConfigPageTest, PageBuiltWhenShownMakesItsSettingsForTheFirstDeviceAsAWholePageShowsThem)
{
    DoubleClickCamera();
    ASSERT_TRUE(window->GetLogic()->Frame().encodePage) << (messages.empty() ? "" : messages.back());
    const std::vector<std::string> wholeEncode = DrawnWidgets(*window);
    const size_t wholeChildren = window->GetWidget()->children().size();
    ClickRadio(DC_TAB_IMAGE);
    ASSERT_TRUE(window->GetLogic()->ImageTab().Model().loaded);
    window->GetLogic()->ImageTab().StopPreview();
    Pump();
    const std::vector<std::string> wholeImage = DrawnWidgets(*window);
    window->GetLogic()->ImageTab().StopPreview();
    RunAll();
    window.reset();

    window = ShowDeferredPage(session, messages);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->IsSettingsBuilt());
    EXPECT_TRUE(Visible(window->Trees().GetDevTree()));
    EXPECT_TRUE(Visible(window->Label(DC_LBL_HINT)));
    const size_t firstView = window->GetWidget()->children().size();
    EXPECT_LT(firstView, wholeChildren / 2) << "the first show built the settings panel";

    DoubleClickCamera();
    ASSERT_TRUE(window->IsSettingsBuilt());
    ExpectSameWidgets(wholeEncode, DrawnWidgets(*window));
    // Only the tab shown is built: the others wait until they show.
    EXPECT_EQ(0u, window->Controls().sliders.count(DC_IMG_GAMMA)) << "the IMAGE tab was built";
    EXPECT_EQ(0u, window->Controls().edits.count(DC_ZAL_APN)) << "the alarm controller's tab was built";
    EXPECT_EQ(0u, window->Controls().combos.count(DC_ACS_PORT)) << "the access controller's tab was built";
    ClickRadio(DC_TAB_IMAGE);
    ASSERT_TRUE(window->GetLogic()->ImageTab().Model().loaded);
    window->GetLogic()->ImageTab().StopPreview();
    Pump();
    ExpectSameWidgets(wholeImage, DrawnWidgets(*window));
}

// Until it is needed the panel is not built; any way of reaching one of its
// controls builds it once and draws what the logic holds by then.
// A tab's controls are first shown where they stay: one shown where it is made
// and moved after is drawn, styled and drawn over twice (the trees' column
// under it included).
TEST_F(DevConfigPageTest, ALoadShowsTheTabsControlsInTheirPlaces)
{
    struct ShownAt : QObject {
        QWidget* view = nullptr;
        std::vector<std::pair<QPointer<QWidget>, QRect>> shown;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->parentWidget() == view)
                shown.emplace_back(static_cast<QWidget*>(o), static_cast<QWidget*>(o)->geometry());
            return false;
        }
    } spy;
    // The page as the program shows it: each tab made at its first load.
    window.reset();
    window = ShowDeferredPage(session, messages);
    ASSERT_TRUE(window);
    spy.view = window->GetWidget();
    const struct {
        const char* ip;
        const char* mac;
        const char* type;
    } devices[] = {{"192.168.2.160", "02:51:4c:00:02:0d", "ZAL"},
                   {"192.168.2.150", "02:51:4c:00:02:0c", "ACS"},
                   {"192.168.2.170", "02:51:4c:00:02:0e", "PLIM"},
                   {"192.168.1.101", "02:51:4c:00:01:01", "IPC"}};
    for (const auto& d : devices) {
        SCOPED_TRACE(d.type);
        ListFleetDevice(d.ip, d.mac, d.type);
        Pump();
        spy.shown.clear();
        qApp->installEventFilter(&spy);
        POINT p{0, 0};
        window->Trees().OnItemDbClick(window->Trees().TreeItem(false, 0, 0), p);
        Pump();
        ASSERT_TRUE(RunUntil([&] {
            QApplication::processEvents();
            const FrameModel& f = window->GetLogic()->Frame();
            return !f.loading && (f.encodePage || f.acsTab || f.zalTab || f.androidTab);
        }));
        Pump();
        qApp->removeEventFilter(&spy);
        EXPECT_GT(spy.shown.size(), 5u);
        for (const auto& s : spy.shown) {
            if (s.first && s.first->isVisible()) {
                const QRect& g = s.second;
                EXPECT_EQ(Place(g.x(), g.y(), g.width(), g.height()), Place(s.first)) << s.first->metaObject()->className();
            }
        }
        window->GetLogic()->ImageTab().StopPreview();
        window->GetLogic()->LogoutDevice();
        RunAll();
    }
}

// While a device loads its tab is made ahead, hidden, in a turn of its own; a
// logout or another device before that turn makes nothing of the first.
TEST_F(DevConfigPageTest, ATabMadeAheadOfItsValuesShowsTheLastDeviceLoadedAlone)
{
    window.reset();
    window = ShowDeferredPage(session, messages);
    ASSERT_TRUE(window);
    POINT p{0, 0};
    auto doubleClick = [&](const char* ip, const char* mac, const char* type) {
        ListFleetDevice(ip, mac, type);
        window->Trees().OnItemDbClick(window->Trees().TreeItem(false, 0, 0), p);
    };
    const auto& ui = window->Controls();
    doubleClick("192.168.2.150", "02:51:4c:00:02:0c", "ACS");
    ASSERT_TRUE(window->GetLogic()->Frame().loading);
    window->GetLogic()->LogoutDevice();
    for (int turn = 0; turn < 10; ++turn)
        QApplication::processEvents();
    EXPECT_EQ(0u, ui.combos.count(DC_ACS_PORT)) << "made after the logout";

    doubleClick("192.168.2.150", "02:51:4c:00:02:0c", "ACS");
    doubleClick("192.168.2.170", "02:51:4c:00:02:0e", "PLIM");
    ASSERT_TRUE(RunUntil([&] {
        QApplication::processEvents();
        return window->GetLogic()->Frame().androidTab && !window->GetLogic()->Frame().loading;
    }));
    Pump();
    EXPECT_EQ(0u, ui.combos.count(DC_ACS_PORT)) << "the first device's tab was made";
    EXPECT_FALSE(window->GetLogic()->Frame().acsTab);
    auto* address = dynamic_cast<QWidget*>(window->Address(DC_AND_IP));
    ASSERT_TRUE(address);
    EXPECT_TRUE(address->isVisible());
    window->GetLogic()->LogoutDevice();
    RunAll();

    // A camera's tab made ahead is hidden until the camera's values fill it.
    doubleClick("192.168.1.101", "02:51:4c:00:01:01", "IPC");
    // The interface loop's turns alone: the camera's answers wait for the session's loops.
    for (int turn = 0; turn < 10 && !ui.combos.count(DC_MAIN_RESOLUTION); ++turn)
        QApplication::processEvents();
    ASSERT_EQ(1u, ui.combos.count(DC_MAIN_RESOLUTION)) << "not made ahead";
    CSFComboBox* resolution = ui.combos.at(DC_MAIN_RESOLUTION);
    EXPECT_FALSE(Visible(resolution));
    Pump();
    ASSERT_TRUE(window->GetLogic()->Frame().encodePage) << (messages.empty() ? "" : messages.back());
    EXPECT_TRUE(Visible(resolution));
    EXPECT_GT(resolution->GetCount(), 0);
    EXPECT_EQ(0u, ui.combos.count(DC_ACS_PORT));
}

TEST_F(DevConfigPageTest, SettingsPanelIsBuiltOnceByWhatFirstReachesIt)
{
    const struct {
        const char* name;
        std::function<bool(CDevConfigEventImp&)> reach;
    } cases[] = {
        {"combo box", [](CDevConfigEventImp& w) { return w.Combo(DC_MAIN_BITRATE) != nullptr; }},
        {"slider", [](CDevConfigEventImp& w) { return w.Slider(DC_IMG_GAMMA) != nullptr; }},
        {"label", [](CDevConfigEventImp& w) { return w.Label(DC_AND_MAC) != nullptr; }},
        {"button", [](CDevConfigEventImp& w) { return w.Button(DC_IMG_DEFAULT) != nullptr; }},
        {"radio box", [](CDevConfigEventImp& w) { return w.Radio(DC_IMG_AUTO) != nullptr; }},
        {"edit", [](CDevConfigEventImp& w) { return w.Edit(DC_ZAL_USER) != nullptr; }},
        {"check box", [](CDevConfigEventImp& w) { return w.Check(DC_SUB_VIDEO) != nullptr; }},
        {"focus dialog", [](CDevConfigEventImp& w) { return w.GetFocusDialog() != nullptr; }},
        {"password dialog", [](CDevConfigEventImp& w) { return w.GetModifyPasswordDialog() != nullptr; }},
        {"video pane", [](CDevConfigEventImp& w) { return w.GetVideoPane() != nullptr && w.PreviewWindow() != 0; }},
        {"typing into a field of the panel",
         [](CDevConfigEventImp& w) {
             std::u16string typed = u"cm net";
             w.EDIT_OnTextChange(DC_ZAL_APN, &typed[0]);
             char16_t kept[16] = {};
             w.Controls().edits.at(DC_ZAL_APN)->GetWindowTextW(kept, 16);
             return std::u16string(kept) == u"cmnet";
         }},
        {"full screen",
         [](CDevConfigEventImp& w) {
             w.FullScreen().Toggle();
             const bool full = w.FullScreen().IsOn();
             w.FullScreen().Leave();
             return full;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        window->GetLogic()->ImageTab().StopPreview();
        RunAll();
        window.reset();
        messages.clear();
        window = ShowDeferredPage(session, messages);
        ASSERT_TRUE(window);
        // The first view's own controls build nothing.
        EXPECT_TRUE(window->Label(DC_LBL_HINT) && window->Edit(DC_DEV_SEARCH) && window->Button(DC_BTN_APPLY_TO) &&
                    window->Radio(DC_TAB_ENCODE) && window->GetPeriodSlider());
        EXPECT_FALSE(window->IsSettingsBuilt());
        // State the logic took while the panel was not there.
        EncodeModel& encode = window->GetLogic()->EncodeTab().Model();
        encode.channel.items = {u"Channel 1", u"Channel 2"};
        encode.channel.selected = 1;
        window->RefreshTab(DevConfigTab::Encode);
        EXPECT_FALSE(window->IsSettingsBuilt());

        EXPECT_TRUE(c.reach(*window));
        ASSERT_TRUE(window->IsSettingsBuilt());
        CSFComboBox* channel = window->Combo(DC_ENC_CHANNEL);
        ASSERT_TRUE(channel);
        EXPECT_EQ(2, channel->GetCount());
        EXPECT_EQ(1, channel->GetCurSel());
        const size_t built = window->GetWidget()->children().size();
        EXPECT_TRUE(c.reach(*window));
        DoubleClickCamera();
        EXPECT_TRUE(window->GetLogic()->Frame().encodePage) << (messages.empty() ? "" : messages.back());
        EXPECT_TRUE(Visible(channel));
        EXPECT_EQ(built, window->GetWidget()->children().size()) << "the panel was built again";
        EXPECT_EQ(channel, window->Combo(DC_ENC_CHANNEL));
    }
}

// A device's tab whose later sections are made when they first show: what each
// of its tabs draws (first the load's, then one per tab clicked), made so, or
// with every section made at once by reaching a control of the last one.
std::vector<std::vector<std::string>> DevConfigPageTest::DrawnPerTab(bool wholeFirst, int lastControl,
                                                                     const std::vector<int>& tabs)
{
    DevConfigPageTest& test = *this;
    std::vector<std::vector<std::string>> drawn;
    const auto& ui = test.window->Controls();
    if (wholeFirst) {
        EXPECT_TRUE(test.window->Button(lastControl)); // reaching a control makes every section
    } else {
        EXPECT_EQ(0u, ui.buttons.count(lastControl)) << "made before it showed";
    }
    drawn.push_back(DrawnWidgets(*test.window));
    for (int tab : tabs) {
        test.ClickRadio(tab);
        QApplication::processEvents();
        drawn.push_back(DrawnWidgets(*test.window));
    }
    return drawn;
}

bool HasRow(const std::vector<std::string>& rows, const std::string& start, const std::string& text)
{
    return std::any_of(rows.begin(), rows.end(), [&](const std::string& row) {
        return row.rfind(start, 0) == 0 && row.find(text) != std::string::npos;
    });
}

// The alarm controller's "NetSetting" is made when it first shows, with what
// the controller's reads gave meanwhile.
TEST_F(DevConfigPageTest, AlarmNetSettingMadeWhenFirstShownDrawsAsATabMadeWhole)
{
    const std::vector<int> tabs = {DC_ZAL_TAB_NET, DC_ZAL_TAB_INFO};
    auto load = [&] {
        LoadFleetDevice("192.168.2.160", "02:51:4c:00:02:0d", "ZAL");
        RunUntil([&] { return !window->GetLogic()->ZalTab().Model().hardware.empty(); });
        Pump();
    };
    load();
    const auto whole = DrawnPerTab(true, DC_ZAL_APPLY, tabs);
    window->GetLogic()->LogoutDevice();
    RunAll();
    window.reset();
    window = ShowDevConfigPage(session, messages, 560);
    ASSERT_TRUE(window);
    load();
    EXPECT_EQ(1u, window->Controls().labels.count(DC_ZAL_SECURITY));
    EXPECT_EQ(0u, window->Controls().edits.count(DC_ZAL_APN));
    const auto lazy = DrawnPerTab(false, DC_ZAL_APPLY, tabs);
    ASSERT_EQ(whole.size(), lazy.size());
    for (size_t i = 0; i < whole.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectSameWidgets(whole[i], lazy[i]);
    }
    EXPECT_TRUE(HasRow(lazy[1], "CSFQTComboBox 405,146 180x22 shown on", "'Auto'"));
    EXPECT_TRUE(HasRow(lazy[1], "CSFQTButton 405,332 90x24 shown on", "'Apply'"));
    EXPECT_TRUE(HasRow(lazy[1], "CSFQTStatic 230,296 170x24 shown on", "'Password'"));
    EXPECT_EQ("internet", EditText(DC_ZAL_APN));
    EXPECT_TRUE(HasRow(lazy[2], "CSFQTStatic 405,86 300x24 shown on", "'2/16'"));
    EXPECT_FALSE(HasRow(lazy[2], "CSFQTComboBox", ""));
}

} // namespace

// Opened late on a long list, both trees fill over turns of the loop and end
// as trees that took the list in one step: the same devices under the same
// kinds, in the same order, with the checks the user made meanwhile.
TEST_F(DevConfigPageTest, TreesOpenedLateFillInPartsAndEndAsInOneStep)
{
    using NoPages = SilentDeviceListHost;
    auto listHost = std::make_shared<NoPages>();
    std::shared_ptr<CDeviceListUILogic> list = CreateDeviceListUILogic(listHost);
    std::shared_ptr<CDevConfigEventImp> pages[2] = {CreateDevConfigEventImp(nullptr, session, true),
                                                    CreateDevConfigEventImp(nullptr, session, true)};
    RECT rc{0, 0, 1100, 560};
    for (auto& p : pages) {
        p->MovePage(&rc);
        p->Trees().MirrorDeviceList(list, false);
    }
    slicedpages::PagePair pair;
    pair.rewritesChanges = false; // an item keeps the address it came with
    pair.knowsPlaces = true;
    pair.show = [&](int p, bool shown) { pages[p]->ShowPage(shown ? 1 : 0); };
    pair.rows = [&](int p) {
        std::vector<std::string> rows = slicedpages::Rows(dynamic_cast<QWidget*>(pages[p]->Trees().GetDevTree()));
        for (const std::string& row : slicedpages::Rows(dynamic_cast<QWidget*>(pages[p]->Trees().GetMultiTree())))
            rows.push_back("multi " + row);
        return rows;
    };
    pair.userStep = [&](int p) {
        void* item = pages[p]->Trees().TreeItem(true, 0, 1);
        ASSERT_TRUE(item);
        pages[p]->Trees().GetMultiTree()->SetCheck(item, 1);
        pages[p]->Trees().OnItemCheckStateChanged(item, 1);
    };
    slicedpages::ExpectPartsEndAsOneStep(*list, pair);
    EXPECT_EQ(pages[0]->GetLogic()->Frame().chosenText, pages[1]->GetLogic()->Frame().chosenText);
    for (auto& p : pages)
        p->ShowPage(0);
}

namespace {

DeviceInfoPtr TreeDevice(const std::string& ip, const char* type)
{
    DeviceInfoPtr d = MakeDeviceInfo();
    d->searchRecord.ipVersion = 4;
    CopyFixedUtf8(d->searchRecord.ip, ip);
    CopyFixedUtf8(d->searchRecord.mac, "02:51:4c:00:09:" + std::to_string(10 + ip.size()));
    CopyFixedUtf8(d->searchRecord.deviceType, type);
    d->searchRecord.port = 37777;
    return d;
}

std::vector<void*> Items(CDevConfigTreesView& trees, bool multi)
{
    std::vector<void*> items;
    for (int g = 0; trees.TreeItem(multi, g, -1); ++g)
        for (int d = -1; trees.TreeItem(multi, g, d); ++d)
            items.push_back(trees.TreeItem(multi, g, d));
    return items;
}

std::vector<std::string> Rows(CSFTreeCtrl* tree)
{
    std::vector<std::string> rows;
    auto* widget = dynamic_cast<QTreeWidget*>(tree);
    for (int i = 0; widget && i < widget->topLevelItemCount(); ++i) {
        QTreeWidgetItem* group = widget->topLevelItem(i);
        rows.push_back(group->text(0).toStdString() + (group->isExpanded() ? " open" : " shut"));
        for (int c = 0; c < group->childCount(); ++c)
            rows.push_back("  " + group->child(c)->text(0).toStdString() +
                           (group->child(c)->checkState(0) == Qt::Checked ? " checked" : ""));
    }
    return rows;
}

} // namespace

// A device's load leaves the device tree as it was (its items, the current
// item, its scroll place, not drawn again) and gives the multi tree the
// loaded device's kind only.
TEST_F(DevConfigPageTest, ALoadLeavesTheDeviceTreeAndGivesTheMultiTreeTheDevicesKind)
{
    window->Trees().UpdateDevicesInTrees(TreeDevice("192.168.1.121", "DVR"), false, 1);
    for (int i = 0; i < 30; ++i)
        window->Trees().UpdateDevicesInTrees(TreeDevice("192.168.3." + std::to_string(10 + i), "IPC"), false, 2 + i);
    QApplication::processEvents();
    auto* devTree = dynamic_cast<QTreeWidget*>(window->Trees().GetDevTree());
    ASSERT_TRUE(devTree);
    const std::vector<void*> items = Items(window->Trees(), false);
    const std::vector<std::string> rows = Rows(window->Trees().GetDevTree());
    ASSERT_EQ(34u, items.size()); // IPC with 31, DVR with 1
    auto* camera = static_cast<QTreeWidgetItem*>(window->Trees().TreeItem(false, 0, 0));
    ASSERT_EQ("192.168.1.101", camera->text(0).toStdString());
    devTree->setCurrentItem(camera);
    devTree->verticalScrollBar()->setValue(devTree->verticalScrollBar()->maximum());
    const int scrolled = devTree->verticalScrollBar()->value();
    ASSERT_GT(scrolled, 0);
    QApplication::processEvents();
    PaintCounter counter;
    devTree->viewport()->installEventFilter(&counter);

    DoubleClickCamera();
    EXPECT_TRUE(window->GetLogic()->Frame().encodePage);
    devTree->viewport()->removeEventFilter(&counter);
    EXPECT_EQ(items, Items(window->Trees(), false));
    EXPECT_EQ(rows, Rows(window->Trees().GetDevTree()));
    EXPECT_EQ(camera, devTree->currentItem());
    EXPECT_EQ(scrolled, devTree->verticalScrollBar()->value());
    EXPECT_EQ(0, counter.paints);
    // The multi tree: the cameras only, in their list order.
    std::vector<std::string> cameras{"IPC open", "  192.168.1.101"};
    for (int i = 0; i < 30; ++i)
        cameras.push_back("  192.168.3." + std::to_string(10 + i));
    EXPECT_EQ(cameras, Rows(window->Trees().GetMultiTree()));
}

// The multi tree's search: a refilter that ends with the items shown keeps
// them; one that unchecks a device or names fewer shows that.
TEST_F(DevConfigPageTest, AMultiTreeRefilterRebuildsTheTreeOnlyWhenItsItemsChange)
{
    window->Trees().UpdateDevicesInTrees(TreeDevice("192.168.1.121", "DVR"), false, 1);
    window->Trees().UpdateDevicesInTrees(TreeDevice("192.168.1.122", "IPC"), false, 2);
    CDevConfigWindowLogic& logic = *window->GetLogic();
    logic.SetSearchText("");
    QApplication::processEvents();
    const std::vector<void*> items = Items(window->Trees(), true);
    const std::vector<std::string> all{"IPC open", "  192.168.1.101", "  192.168.1.122", "DVR open", "  192.168.1.121"};
    ASSERT_EQ(all, Rows(window->Trees().GetMultiTree()));
    ASSERT_EQ(5u, items.size());

    logic.SetSearchText("");
    QApplication::processEvents();
    EXPECT_EQ(items, Items(window->Trees(), true));
    EXPECT_EQ(all, Rows(window->Trees().GetMultiTree()));

    // A refilter unchecks what was checked.
    void* second = window->Trees().TreeItem(true, 0, 1);
    window->Trees().GetMultiTree()->SetCheck(second, 1);
    window->Trees().OnItemCheckStateChanged(second, 1);
    ASSERT_TRUE(logic.MultiTree()[0].devices[1].checked);
    ASSERT_EQ("  192.168.1.122 checked", Rows(window->Trees().GetMultiTree())[2]);
    logic.SetSearchText("");
    QApplication::processEvents();
    EXPECT_FALSE(logic.MultiTree()[0].devices[1].checked);
    EXPECT_EQ(all, Rows(window->Trees().GetMultiTree()));

    logic.SetSearchText("192.168.1.12");
    QApplication::processEvents();
    EXPECT_EQ((std::vector<std::string>{"DVR open", "  192.168.1.121", "IPC open", "  192.168.1.122"}),
              Rows(window->Trees().GetMultiTree()));
}

// A run's outcome marks its device's item alone: the other items, their
// marks, the checked devices and the current item stay.
TEST_F(DevConfigPageTest, AnOutcomeMarksItsItemAloneAndTheRestOfTheMultiTreeStays)
{
    window->Trees().UpdateDevicesInTrees(TreeDevice("192.168.1.121", "DVR"), false, 1);
    window->Trees().UpdateDevicesInTrees(TreeDevice("192.168.1.122", "IPC"), false, 2);
    CDevConfigWindowLogic& logic = *window->GetLogic();
    logic.SetSearchText("");
    QApplication::processEvents();
    auto* multi = dynamic_cast<QTreeWidget*>(window->Trees().GetMultiTree());
    ASSERT_TRUE(multi);
    void* first = window->Trees().TreeItem(true, 0, 0);
    window->Trees().GetMultiTree()->SetCheck(first, 1);
    window->Trees().OnItemCheckStateChanged(first, 1);
    auto* dvr = static_cast<QTreeWidgetItem*>(window->Trees().TreeItem(true, 1, 0));
    multi->setCurrentItem(dvr);
    const std::vector<void*> items = Items(window->Trees(), true);
    auto tip = [&](int g, int d) {
        return static_cast<QTreeWidgetItem*>(window->Trees().TreeItem(true, g, d))->toolTip(0).toStdString();
    };
    // The outcome's picture stands in the item's second column.
    auto mark = [&](int g, int d) {
        const QIcon icon = static_cast<QTreeWidgetItem*>(window->Trees().TreeItem(true, g, d))->icon(1);
        return icon.isNull() ? QImage() : icon.pixmap(16, 16).toImage();
    };
    ASSERT_TRUE(mark(0, 1).isNull());

    logic.SetItemResultIcon(2, TREE_RESULT_SUCCESS); // 192.168.1.122
    QApplication::processEvents();
    EXPECT_EQ(items, Items(window->Trees(), true));
    EXPECT_EQ("Success", tip(0, 1));
    const QImage ok = mark(0, 1);
    EXPECT_FALSE(ok.isNull());
    EXPECT_TRUE(mark(0, 0).isNull());
    EXPECT_TRUE(mark(1, 0).isNull());
    EXPECT_EQ("", tip(0, 0));
    EXPECT_EQ("", tip(1, 0));
    EXPECT_EQ(dvr, multi->currentItem());
    EXPECT_EQ((std::vector<std::string>{"IPC open", "  192.168.1.101 checked", "  192.168.1.122", "DVR open",
                                        "  192.168.1.121"}),
              Rows(window->Trees().GetMultiTree()));

    logic.SetItemResultIcon(1, 0); // the DVR's run failed
    QApplication::processEvents();
    EXPECT_EQ(items, Items(window->Trees(), true));
    EXPECT_EQ("Failed", tip(1, 0));
    EXPECT_FALSE(mark(1, 0).isNull());
    EXPECT_NE(ok, mark(1, 0));
    EXPECT_EQ(ok, mark(0, 1));
    EXPECT_EQ("Success", tip(0, 1));
    EXPECT_EQ("", tip(0, 0));
    EXPECT_EQ(dvr, multi->currentItem());
}
