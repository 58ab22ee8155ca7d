// Renders a settings page made of the controls with the shipped pictures, and
// keeps the screenshot beside the test for a look.
#include "support/ControlsTestSupport.h"
#include "support/ResourceTestSupport.h"

#include "widgets/SFQTButton.h"
#include "widgets/SFQTCheckBox.h"
#include "widgets/SFQTComboBox.h"
#include "widgets/SFQTEditCtrl.h"
#include "widgets/SFQTIPAddressCtrl.h"
#include "widgets/SFQTProgressCtrl.h"
#include "widgets/SFQTRadioBox.h"
#include "widgets/SFQTRangeSliderCtrl.h"
#include "widgets/SFQTSliderCtrl.h"
#include "widgets/SFQTStatic.h"

#include <QDir>
#include <QFileInfo>

namespace {

void Caption(void* parent, const char16_t* text, int x, int y)
{
    CSFStatic* label = CreateSFStatic(nullptr);
    label->Create(text, WS_VISIBLE, RECT{x, y, x + 110, y + 24}, parent, 0);
    label->SetTextColor(0x333333);
    label->SetTextSize(13);
}

void Primary(void* parent, const char16_t* text, const char* kind, int x, int y)
{
    CSFButton* button = CreateSFButton(nullptr);
    ImageButtonStyle skin;
    const std::u16string k = QString::fromLatin1(kind).toStdU16String();
    skin.normalImage = k + u"_button_normal.png";
    skin.hoverImage = k + u"_button_hover.png";
    skin.pressedImage = k + u"_button_press.png";
    skin.disabledImage = k + u"_button_disable.png";
    button->SetSkin(&skin);
    button->Create(text, WS_VISIBLE, RECT{x, y, x + 100, y + 32}, parent, 1);
    button->SetTextColor(std::string(kind) == "secondary" ? 0x333333 : 0xFFFFFF);
}

TEST_F(ControlsTest, DemoPageRendersWithShippedPictures)
{
    const QString folder = QStringLiteral(QUILLON_RESOURCE_DIR "/");
    if (!QFileInfo::exists(folder + "primary_button_normal.png"))
        GTEST_SKIP() << "resource pictures not drawn";
    ResourceFolderScope scope(folder);
    page->setStyleSheet(QStringLiteral("background:#FFFFFF;"));
    page->resize(560, 380);
    void* p = Parent();

    Caption(p, u"Device name", 24, 24);
    CSFEditCtrl* name = CreateSFEditCtrl(nullptr, 1);
    name->Create(WS_VISIBLE, RECT{140, 22, 380, 50}, p, 2, false, 0);
    name->SetWindowTextW(u"Lobby door station");

    Caption(p, u"IP address", 24, 64);
    CSFIPAddressCtrl* ip = CreateSFIPAddressCtrl(nullptr);
    ip->Create(WS_VISIBLE, RECT{140, 62, 340, 87}, p, 3, false);
    ip->EnableWindow(1);
    ip->SetAddress(192, 168, 1, 108);

    Caption(p, u"Password", 24, 104);
    CSFEditCtrl* pwd = CreateSFEditCtrl(nullptr, 1);
    pwd->CreateEx(WS_VISIBLE, RECT{140, 102, 380, 130}, p, 4, u"icon_search.png", true, 0);
    pwd->SetWindowTextW(u"secret");

    Caption(p, u"Language", 24, 144);
    CSFComboBox* combo = CreateSFComboBox(nullptr);
    combo->Create(WS_VISIBLE, RECT{140, 142, 300, 168}, p, 5);
    combo->AddString(u"English");
    combo->SetCurSel(0);

    CSFRadioBox* dhcp = CreateSFRadioBox(nullptr);
    CSFRadioBox* fixed = CreateSFRadioBox(nullptr);
    ImageRadioBox radioSkin;
    radioSkin.checkedNormalImage = radioSkin.checkedHoverImage = radioSkin.checkedPressedImage = u"radio_check.png";
    radioSkin.uncheckedNormalImage = radioSkin.uncheckedHoverImage = radioSkin.uncheckedPressedImage =
        u"radio_uncheck.png";
    radioSkin.checkedDisabledImage = u"radio_check_disable.png";
    radioSkin.uncheckedDisabledImage = u"radio_uncheck_disable.png";
    for (CSFRadioBox* r : {dhcp, fixed})
        r->SetSkin(&radioSkin);
    dhcp->Create(u"DHCP", WS_VISIBLE, RECT{140, 180, 230, 204}, p, 6);
    fixed->Create(u"Static", WS_VISIBLE, RECT{240, 180, 330, 204}, p, 7);
    fixed->SetCheck(1);
    for (CSFRadioBox* r : {dhcp, fixed}) {
        r->SetTextAlign(0);
        r->SetTextOffset(4);
    }

    CSFCheckBox* check = CreateSFCheckBox(nullptr);
    ImageCheckBox checkSkin;
    checkSkin.checkedNormalImage = checkSkin.checkedHoverImage = checkSkin.checkedPressedImage = u"Select_Check.png";
    checkSkin.uncheckedNormalImage = checkSkin.uncheckedHoverImage = checkSkin.uncheckedPressedImage =
        u"Select_unCheck.png";
    checkSkin.checkedDisabledImage = u"Select_UnableCheck.png";
    checkSkin.uncheckedDisabledImage = u"Select_UnableUnCheck.png";
    check->SetSkin(&checkSkin);
    check->Create("", WS_VISIBLE, RECT{400, 184, 416, 200}, p, 8);
    check->ShowWindow(1);
    check->SetCheck(1);
    Caption(p, u"Sync time", 422, 180);

    Caption(p, u"Volume", 24, 222);
    CSFSliderCtrl* slider = CreateSFSliderCtrl(nullptr);
    ImageSliderStyle sliderSkin;
    sliderSkin.sliderImage = u"slider.png";
    sliderSkin.sliderGrooveDoneRect = u"0,2,122,24";
    sliderSkin.sliderGrooveRestRect = u"122,2,122,24";
    sliderSkin.sliderHandleRect = u"244,0,24,24";
    sliderSkin.sliderHandleHoverRect = u"268,0,24,24";
    sliderSkin.sliderHandlePressedRect = u"292,0,24,24";
    sliderSkin.sliderHandleDisabledRect = u"316,0,24,24";
    slider->SetSkin(&sliderSkin);
    slider->Create(WS_VISIBLE, RECT{140, 220, 262, 245}, p, 9, SLIDER_RESPONSE_LIVE);
    slider->SetTooltipEnable(1, 0);
    slider->SetPos(60);

    Caption(p, u"Schedule", 24, 258);
    CSFRangeSliderCtrl* range = CreateSFRangeSliderCtrl(nullptr);
    range->Create(WS_VISIBLE, RECT{130, 250, 521, 290}, p, 10, SLIDER_RESPONSE_LIVE);
    range->SetLowerValue(90);
    range->SetUpperValue(270);

    CSFProgressCtrl* progress = CreateSFProgressCtrl(nullptr);
    progress->Create(WS_VISIBLE, RECT{24, 300, 384, 316}, p, 11, u"Upgrading");
    ImageProgressCtrlStyle progressSkin;
    progressSkin.progressBackImage = u"upgrade";
    progress->SetSkin(&progressSkin);
    progress->ShowWindow(1);
    progress->SetPos(45);

    Primary(p, u"Apply", "primary", 320, 334);
    Primary(p, u"Cancel", "secondary", 432, 334);

    ProcessEvents();
    const QImage shot = page->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(560, 380));
    // The primary button's fill shows its picture.
    EXPECT_EQ(shot.pixelColor(325, 350), QColor(0x2F, 0x6F, 0xED));
    shot.save(QDir::current().filePath(QStringLiteral("controls_demo.png")));
}

}  // namespace
