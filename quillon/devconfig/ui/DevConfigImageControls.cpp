// The IMAGE tab's controls.
#include "devconfig/ui/DevConfigImageControls.h"
#include "devconfig/ui/DevConfigFullScreen.h"
#include "devconfig/ui/DevConfigIds.h"

#include "devconfig/DevConfigWindowLogic.h"
#include "helper/LangText.h"
#include "play/play.h"
#include "widgets/SFSkinStyle.h"
#include "widgets/SFVideoWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPixmap>
#include <QString>

#include <functional>
#include <string>
#include <utility>

namespace {

std::u16string Decimal(int value)
{
    return QString::number(value).toStdU16String();
}

// The name's pattern wants one character at least, and Qt passes no Enter on
// for a text the pattern refuses: an Enter in the empty field is taken here.
class EmptyNameEnter : public QObject {
public:
    EmptyNameEnter(QObject* parent, std::function<void()> entered) : QObject(parent), m_entered(std::move(entered)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            auto* edit = qobject_cast<QLineEdit*>(watched);
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && edit && edit->text().isEmpty()) {
                m_entered();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_entered;
};

} // namespace

bool CDevConfigImageControls::Shown() const { return m_logic.Frame().imagePage || m_fullScreen.IsOn(); }

void CDevConfigImageControls::SetFullScreenLook(CSFButton* button, bool fullScreen)
{
    const std::u16string kind = fullScreen ? u"min" : u"max";
    ImageButtonStyle skin =
        ButtonSkin(kind + u"_disabled.png", kind + u"_hover.png", kind + u"_press.png", kind + u"_disabled.png");
    button->SetSkin(&skin);
    button->SetToolTipText(GetLangText(fullScreen ? u"Restore" : u"Full Screen"));
}

void CDevConfigImageControls::PaintFrame(uintptr_t window, const uint32_t* pixels, int32_t width, int32_t height, void*)
{
    if (!window || !pixels || width <= 0 || height <= 0 || width > 4096 || height > 4096)
        return;
    QImage frame(reinterpret_cast<const uchar*>(pixels), width, height, width * 4, QImage::Format_RGB32);
    QImage copy = frame.copy();
    // The window may be gone by the time the frame is drawn: look it up on the interface thread.
    const QString name = QStringLiteral("DevConfigVideo");
    QObject* app = QCoreApplication::instance();
    if (!app)
        return;
    QMetaObject::invokeMethod(app, [window, copy, name]() {
        for (QWidget* w : QApplication::allWidgets()) {
            if (reinterpret_cast<uintptr_t>(w) != window)
                continue;
            // The pane of our video window: drawn through the window, into its pane 0.
            for (QWidget* up = w->parentWidget(); up; up = up->parentWidget()) {
                if (up->objectName() != name)
                    continue;
                if (auto* video = dynamic_cast<CSFVideoWindow*>(up)) {
                    // The player draws whatever the pane's painting switch says (a wheel
                    // or a click turns it off): the switch only keeps the toolkit from
                    // painting over the player, and here the player paints through it.
                    video->SetUpdatesEnabled(0, true);
                    QImage frame = copy;
                    video->RenderSubWin(video->GetSubWinID(0), frame.bits(),
                                        static_cast<int>(frame.sizeInBytes()), RENDER_DATA_RGB32, frame.width(),
                                        frame.height());
                }
                return;
            }
            return;
        }
    }, Qt::QueuedConnection);
}

void CDevConfigImageControls::Add()
{
    void* wnd = m_ui.Window();
    const std::pair<const char16_t*, int> imageRows[] = {
        {u"Channel", DC_IMG_CHANNEL},       {u"ConfigFile", DC_IMG_PROFILE},  {u"Brightness", DC_IMG_BRIGHTNESS},
        {u"Contrast", DC_IMG_CONTRAST},     {u"Gamma", DC_IMG_GAMMA},         {u"Saturation", DC_IMG_SATURATION},
        {u"BLC Mode", DC_IMG_BACKLIGHT},    {u"Level", DC_IMG_LEVEL},         {u"Day/Night Mode", DC_IMG_COLOR},
        {u"Channel Name", DC_IMG_NAME},     {u"Color Mode", DC_IMG_STANDARD}};
    for (const auto& row : imageRows)
        m_labels.push_back(m_ui.AddLabel(row.first, 10000 + row.second));
    for (int id : {DC_IMG_CHANNEL, DC_IMG_PROFILE, DC_IMG_BACKLIGHT})
        m_ui.AddCombo(id);
    for (int id : {DC_IMG_BRIGHTNESS, DC_IMG_CONTRAST, DC_IMG_GAMMA, DC_IMG_SATURATION, DC_IMG_LEVEL}) {
        m_ui.AddSlider(id);
        m_ui.sliders[id]->SetRange(id == DC_IMG_LEVEL ? 1 : 0, 100, 0);
        m_ui.AddLabel(u"0", 20000 + id)->ShowWindow(0); // kept up to date, never shown
    }
    m_ui.AddRadio(u"Color", DC_IMG_COLOR);
    m_ui.AddRadio(u"Auto", DC_IMG_AUTO);
    m_ui.AddRadio(u"BlackWhite", DC_IMG_BLACKWHITE);
    m_ui.AddRadio(u"Standard", DC_IMG_STANDARD);
    m_ui.AddRadio(u"Soft", DC_IMG_SOFT);
    m_ui.AddRadio(u"Vivid", DC_IMG_VIVID);
    m_ui.AddEdit(DC_IMG_NAME)->SetRegExp("[^&\"]+");
    if (auto* name = dynamic_cast<QLineEdit*>(m_ui.edits[DC_IMG_NAME])) {
        std::weak_ptr<CDevConfigWindowLogic> logic = m_logic.weak_from_this();
        name->installEventFilter(new EmptyNameEnter(name, [logic] {
            if (auto l = logic.lock())
                l->ImageTab().OnChannelNameEntered(std::u16string());
        }));
    }
    {
        // The live picture: a video window of one pane, without pane buttons or frame zoom.
        static ISFVideoWindowEvent defaults; // its callbacks keep their default behaviour
        CSFVideoWindow* window = CreateSFVideoWindow(0, &defaults, 1, 1);
        ImageVideoWindowStyle skin;
        skin.backgroundImage = u"NoVideo.png";
        skin.closeNormalImage = skin.closeHoverImage = u"btn_videoclose.png";
        skin.closePressedImage = u"btn_videoclosedown.png";
        skin.snapNormalImage = skin.snapHoverImage = u"btn_videosnap.png";
        skin.snapPressedImage = u"btn_videosnapdown.png";
        skin.propertyNormalImage = skin.propertyHoverImage = u"btn_propertynor.png";
        skin.propertyPressedImage = u"btn_propertydown.png";
        skin.recordCheckedImage = u"btn_videorecordcheck.png";
        skin.recordImage = u"btn_videorecord.png";
        skin.buttonSize = u"16,16";
        skin.color1 = u"5c6576";
        skin.color2 = u"353b48";
        skin.color3 = u"fa0000";
        skin.color4 = u"586f1b";
        skin.color5 = u"00fa00";
        skin.color6 = u"1269A2";
        skin.number1 = u"2";
        skin.number2 = u"2";
        // The largest size the wheel zooms the picture's pane to.
        skin.value1 = 4000;
        skin.value2 = 3000;
        skin.loadingText = GetLangText(u"Loading...");
        skin.replayText = GetLangText(u"Replay");
        window->SetSkin(&skin);
        window->Create(u"VideoWindow", RectXYWH(0, 0, 400, 400), wnd, DC_IMG_VIDEO);
        window->SetDefaultLayout(DEFAULT_LAYOUT_1);
        window->SetSubWinCtrlsVisible(0);
        window->SetFrameZoomMode(0);
        m_videoWindow = window;
        m_video = dynamic_cast<QWidget*>(window); // owned by the page's window from here on
        m_video->setObjectName(QStringLiteral("DevConfigVideo"));
        m_video->hide();
        PlaySetWindowPainter(&CDevConfigImageControls::PaintFrame, nullptr);
    }
    // Created after the video pane, so it lies above it in full screen.
    m_ui.AddButton(u"", DC_IMG_FULL_SCREEN)->ShowWindow(0);
    SetFullScreenLook(m_ui.buttons[DC_IMG_FULL_SCREEN], false);
    m_ui.AddButton(u"Easy Focus", DC_IMG_EASY_FOCUS);
    m_ui.AddButton(u"Default", DC_IMG_DEFAULT);
    {
        std::weak_ptr<CDevConfigWindowLogic> logic = m_logic.weak_from_this();
        m_focusDlg = std::make_unique<CVideoInfocus>(wnd, [logic] {
            if (auto l = logic.lock())
                l->ImageTab().CancelFocusAssist();
        });
    }
}

void CDevConfigImageControls::Layout()
{
    const int x = kDevConfigPageLeft;
    // IMAGE tab: one column of settings.
    const int imageIds[] = {DC_IMG_CHANNEL, DC_IMG_PROFILE, DC_IMG_BRIGHTNESS, DC_IMG_CONTRAST, DC_IMG_GAMMA,
                            DC_IMG_SATURATION, DC_IMG_BACKLIGHT, DC_IMG_LEVEL, DC_IMG_COLOR, DC_IMG_NAME,
                            DC_IMG_STANDARD};
    for (int i = 0; i < 11; ++i) {
        const int id = imageIds[i];
        const int top = DevConfigRowTop(i);
        m_ui.labels[10000 + id]->MoveWindow(x + 20, top, 130, 24);
        if (m_ui.combos.count(id))
            m_ui.combos[id]->MoveWindow(x + 155, top, 150, 22);
        if (m_ui.sliders.count(id)) {
            m_ui.sliders[id]->MoveWindow(x + 155, top, 200, 24);
            m_ui.labels[20000 + id]->MoveWindow(x + 360, top, 40, 24);
        }
    }
    m_ui.radios[DC_IMG_COLOR]->MoveWindow(x + 155, DevConfigRowTop(8), 80, 26);
    m_ui.radios[DC_IMG_AUTO]->MoveWindow(x + 240, DevConfigRowTop(8), 80, 26);
    m_ui.radios[DC_IMG_BLACKWHITE]->MoveWindow(x + 325, DevConfigRowTop(8), 130, 26);
    m_ui.edits[DC_IMG_NAME]->MoveWindow(x + 155, DevConfigRowTop(9), 200, 22);
    m_ui.radios[DC_IMG_STANDARD]->MoveWindow(x + 155, DevConfigRowTop(10), 105, 26);
    m_ui.radios[DC_IMG_SOFT]->MoveWindow(x + 265, DevConfigRowTop(10), 70, 26);
    m_ui.radios[DC_IMG_VIVID]->MoveWindow(x + 340, DevConfigRowTop(10), 80, 26);
    // In full screen the video keeps the whole screen whatever the page's size.
    if (m_video && !m_fullScreen.IsOn()) {
        m_video->setGeometry(x + 470, DevConfigRowTop(0), 392, 292);
        m_ui.buttons[DC_IMG_FULL_SCREEN]->MoveWindow(x + 470 + 392 - 30, DevConfigRowTop(0) + 292 - 30, 24, 24);
    }
    m_ui.buttons[DC_IMG_EASY_FOCUS]->MoveWindow(x + 470, DevConfigRowTop(0) + 300, 100, 24);
    m_ui.buttons[DC_IMG_DEFAULT]->MoveWindow(x + 580, DevConfigRowTop(0) + 300, 100, 24);
}

void CDevConfigImageControls::Refresh()
{
    const bool page = m_logic.Frame().imagePage;
    const bool show = page && !m_fullScreen.IsOn(); // full screen shows the video alone
    ImageModel& im = m_logic.ImageTab().Model();
    const bool on = im.inputsEnabled;
    m_ui.refreshing = true;
    for (CSFStatic* label : m_labels)
        label->ShowWindow(show);
    m_ui.FillCombo(DC_IMG_CHANNEL, im.channel, on);
    m_ui.FillCombo(DC_IMG_PROFILE, im.profile, on);
    m_ui.FillCombo(DC_IMG_BACKLIGHT, im.backlight, on);
    const std::pair<int, int> sliders[] = {{DC_IMG_BRIGHTNESS, im.brightness}, {DC_IMG_CONTRAST, im.contrast},
                                           {DC_IMG_GAMMA, im.gamma},           {DC_IMG_SATURATION, im.saturation},
                                           {DC_IMG_LEVEL, im.level}};
    for (const auto& s : sliders) {
        if (!im.slidersHeld) {
            m_ui.sliders[s.first]->SetPos(s.second);
            m_ui.labels[20000 + s.first]->SetStaticText(Decimal(s.second).c_str());
        }
        // Enabled also before a good read: a move then says the settings are not supported.
        m_ui.sliders[s.first]->EnableWindow(on);
        m_ui.sliders[s.first]->ShowWindow(show);
    }
    const bool level = im.backlight.selected == 2 || im.backlight.selected == 3;
    m_ui.sliders[DC_IMG_LEVEL]->ShowWindow(show && level);
    m_ui.labels[10000 + DC_IMG_LEVEL]->ShowWindow(show && level);
    const std::pair<int, IMAGE_DAYNIGHT> dayNightModes[] = {{DC_IMG_COLOR, IMAGE_DAYNIGHT_COLOR},
                                                            {DC_IMG_AUTO, IMAGE_DAYNIGHT_AUTO},
                                                            {DC_IMG_BLACKWHITE, IMAGE_DAYNIGHT_BLACKWHITE}};
    for (const auto& m : dayNightModes) {
        m_ui.radios[m.first]->SetCheck(im.dayNight == m.second);
        m_ui.radios[m.first]->EnableWindow(on);
        m_ui.radios[m.first]->ShowWindow(show);
    }
    const std::pair<int, IMAGE_COLOR_MODE> colorModes[] = {
        {DC_IMG_SOFT, IMAGE_COLOR_SOFT}, {DC_IMG_STANDARD, IMAGE_COLOR_STANDARD}, {DC_IMG_VIVID, IMAGE_COLOR_VIVID}};
    for (const auto& m : colorModes) {
        m_ui.radios[m.first]->SetCheck(im.colorMode == m.second);
        m_ui.radios[m.first]->EnableWindow(on && im.colorModeSupported);
        m_ui.radios[m.first]->ShowWindow(show);
    }
    m_ui.buttons[DC_IMG_DEFAULT]->EnableWindow(on);
    m_ui.buttons[DC_IMG_DEFAULT]->ShowWindow(show);
    m_ui.edits[DC_IMG_NAME]->SetWindowTextW(im.channelName.c_str());
    m_ui.edits[DC_IMG_NAME]->EnableWindow(on && !im.nameSaving);
    m_ui.edits[DC_IMG_NAME]->ShowWindow(show);
    // Usable once the camera confirmed focus reports for the running preview.
    m_ui.buttons[DC_IMG_EASY_FOCUS]->EnableWindow(m_logic.ImageTab().FocusAvailable());
    m_ui.buttons[DC_IMG_EASY_FOCUS]->ShowWindow(show);
    // Offered after a successful read of the channel; always shown in full screen.
    m_ui.buttons[DC_IMG_FULL_SCREEN]->ShowWindow(m_fullScreen.IsOn() || (show && im.loaded));
    if (m_video) {
        m_video->setVisible(page);
        if (!page)
            m_videoWindow->SetSubWinVideo(0, 0); // shown again, the pane has no video until it restarts
    }
    for (int id : {DC_IMG_CHANNEL, DC_IMG_PROFILE, DC_IMG_BACKLIGHT})
        m_ui.combos[id]->ShowWindow(show);
    m_ui.refreshing = false;
}

bool CDevConfigImageControls::OnSelect(int id, int index)
{
    CDevConfigImageTab& tab = m_logic.ImageTab();
    switch (id) {
    case DC_IMG_CHANNEL: tab.OnImageChannelChanged(index); return true;
    case DC_IMG_PROFILE:
        tab.Model().profile.selected = index;
        tab.RequestVideoChannelParams(tab.Channel(), index); // the channel last asked for
        return true;
    case DC_IMG_BACKLIGHT: tab.OnBacklightChanged(index); return true;
    default: return false;
    }
}

bool CDevConfigImageControls::OnSlider(int id, int position)
{
    const int sliders[] = {DC_IMG_BRIGHTNESS, DC_IMG_CONTRAST, DC_IMG_GAMMA, DC_IMG_SATURATION, DC_IMG_LEVEL};
    for (int which = 0; which < 5; ++which)
        if (sliders[which] == id) {
            m_logic.ImageTab().OnImageSlider(which, position);
            return true;
        }
    return false;
}

bool CDevConfigImageControls::OnRadio(int id, int)
{
    CDevConfigImageTab& tab = m_logic.ImageTab();
    switch (id) {
    case DC_IMG_COLOR: tab.OnDayNightChanged(IMAGE_DAYNIGHT_COLOR); return true;
    case DC_IMG_AUTO: tab.OnDayNightChanged(IMAGE_DAYNIGHT_AUTO); return true;
    case DC_IMG_BLACKWHITE: tab.OnDayNightChanged(IMAGE_DAYNIGHT_BLACKWHITE); return true;
    case DC_IMG_SOFT: tab.OnColorModeChanged(IMAGE_COLOR_SOFT); return true;
    case DC_IMG_STANDARD: tab.OnColorModeChanged(IMAGE_COLOR_STANDARD); return true;
    case DC_IMG_VIVID: tab.OnColorModeChanged(IMAGE_COLOR_VIVID); return true;
    default: return false;
    }
}

bool CDevConfigImageControls::OnButton(int id)
{
    switch (id) {
    case DC_IMG_DEFAULT: m_logic.ImageTab().OnBtnDefault(); return true;
    case DC_IMG_EASY_FOCUS: StartFocusAssist(); return true;
    default: return false;
    }
}

void CDevConfigImageControls::StartFocusAssist()
{
    if (!m_focusDlg)
        return;
    m_logic.ImageTab().StartFocusAssist();
    m_focusDlg->SetTipText(GetLangTextString(u"The Best Area"), 0);
    m_focusDlg->OnBtnStop();
    m_focusDlg->Run();
}

void CDevConfigImageControls::AddFocusValue(int value)
{
    if (m_focusDlg)
        m_focusDlg->AddFocusValue(value);
}

bool CDevConfigImageControls::OnTextChange(int id, const char16_t* text)
{
    if (id != DC_IMG_NAME)
        return false;
    // A channel name holds at most 15 characters.
    const std::u16string typed(text);
    if (typed.size() > 15) {
        m_ui.refreshing = true;
        m_ui.edits[id]->SetWindowTextW(typed.substr(0, 15).c_str());
        m_ui.refreshing = false;
    }
    // Kept as typed: a refresh of the tab shows it again, an apply-to run takes it.
    m_logic.ImageTab().OnChannelNameTyped(typed.substr(0, 15));
    return true;
}

bool CDevConfigImageControls::OnEnter(int id, const char16_t* text)
{
    if (id != DC_IMG_NAME)
        return false;
    if (text)
        m_logic.ImageTab().OnChannelNameEntered(text);
    return true;
}

void CDevConfigImageControls::OnPreviewStarted()
{
    // A zoomed picture is moved by dragging it.
    if (m_video)
        m_videoWindow->SetDragMode(1);
}

uintptr_t CDevConfigImageControls::PreviewPane()
{
    if (!m_video)
        return 0;
    // Pane 0 takes the picture again from its smallest size.
    m_videoWindow->SetUpdatesEnabled(0, true);
    m_videoWindow->SetSubWinVideo(0, 1);
    m_videoWindow->ResetSubWinSizeToMin(0);
    return reinterpret_cast<uintptr_t>(m_videoWindow->GetSubWinHandle(0));
}
