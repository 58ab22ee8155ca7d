#include "devconfig/ui/DevConfigEventImp.h"
#include "devconfig/ui/VideoInfocusDlg.h"

#include "configsession/LoginUILogic.h"
#include "configsession/LoginVDPLogic.h"
#include "devicestore/DeviceListFollow.h"
#include "devicestore/DeviceListUILogic.h"
#include "helper/LangText.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/PathCheck.h"
#include "helper/ui/SkinnedControls.h"
#include "play/play.h"
#include "security/WipeSecret.h"
#include "threadtaskbase/SFTaskEnd.h"
#include "vdpconfig/VDPOperations.h"
#include "widgets/SFFileDialog.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWindowStyles.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <iterator>
#include <QCoreApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QMetaObject>
#include <QPixmap>
#include <QPointer>
#include <QFrame>
#include <QString>

namespace {

// The full-screen button's tooltip and pictures: "max" to enter, "min" to leave.
void SetFullScreenLook(CSFButton* button, bool fullScreen)
{
    const QString kind = fullScreen ? QStringLiteral("min") : QStringLiteral("max");
    ImageButtonStyle skin;
    skin.normalImage = QString("%1_disabled.png").arg(kind).toStdU16String();
    skin.disabledImage = skin.normalImage;
    skin.hoverImage = QString("%1_hover.png").arg(kind).toStdU16String();
    skin.pressedImage = QString("%1_press.png").arg(kind).toStdU16String();
    button->SetSkin(&skin);
    button->SetToolTipText(GetLangText(fullScreen ? u"Restore" : u"Full Screen"));
}

// While controls are made or redrawn in a shown page, their own paints wait:
// many of them paint at once on every change, and each such paint draws the
// page behind them again. The page is drawn once when the hold ends.
class UpdatesHeld
{
public:
    explicit UpdatesHeld(void* window) : m_widget(static_cast<QWidget*>(window))
    {
        if (m_widget && m_widget->updatesEnabled())
            m_widget->setUpdatesEnabled(false);
        else
            m_widget = nullptr;
    }
    ~UpdatesHeld()
    {
        if (m_widget)
            m_widget->setUpdatesEnabled(true);
    }
    UpdatesHeld(const UpdatesHeld&) = delete;
    UpdatesHeld& operator=(const UpdatesHeld&) = delete;

private:
    QPointer<QWidget> m_widget;
};

// The control with this id, or null.
template <class T>
T* FindControl(const std::map<int, T*>& controls, int id)
{
    auto it = controls.find(id);
    return it == controls.end() ? nullptr : it->second;
}

} // namespace

namespace {

std::u16string Decimal(int value)
{
    return QString::number(value).toStdU16String();
}

const int kTreeWidth = 210;
const int kPageLeft = 220;
const int kRow = 30;

// The top of a row of the settings tabs.
int RowTop(int row)
{
    return 56 + row * kRow;
}

} // namespace

CDevConfigEventImp::CDevConfigEventImp(void* parentWindow) : m_parent(parentWindow)
{
    m_logic = std::make_shared<CDevConfigWindowLogic>();
    m_messageBox = [this](const std::u16string& text, const std::u16string& title, int type) {
        return ::ShowMessageBox(text.c_str(), title.c_str(), m_pView ? m_pView->GetUIWnd() : m_parent, type, 0);
    };
    m_accountDialog = [this](const std::u16string& device, const std::u16string& why, std::string* user,
                             std::string* password) {
        // "Login": another account for the device that refused the last one.
        if (!m_accountDlg)
            m_accountDlg = std::make_unique<CAcountDlg>(m_pView ? m_pView->GetUIWnd() : m_parent);
        return m_accountDlg->Run(device, why, user, password);
    };
    m_chooseFolder = [this](std::string* folder) {
        SF_FOLDER_RESULT result{};
        char16_t path[520] = {};
        if (!ShowSFFileDialog(&result, path, 520, 0, nullptr, nullptr, nullptr, 0, nullptr,
                              m_pView ? m_pView->GetUIWnd() : m_parent))
            return false;
        const std::u16string chosen = result.szFolder[0] ? result.szFolder : path;
        *folder = QString::fromStdU16String(chosen).toStdString();
        return true;
    };
}

CDevConfigEventImp::~CDevConfigEventImp()
{
    PlaySetWindowPainter(nullptr, nullptr);
    m_pView = nullptr;
    // The password dialog's window is a child of ours: let the dialog go first.
    m_pwdDlg.reset();
    m_focusDlg.reset();
    m_accountDlg.reset();
    DeletePageView();
}

void CDevConfigEventImp::OnBtnEasyFocus()
{
    BuildTab(kImageTab);
    if (!m_focusDlg)
        return;
    m_logic->ImageTab().StartFocusAssist();
    m_focusDlg->SetTipText(GetLangTextString(u"The Best Area"), 0);
    m_focusDlg->OnBtnStop();
    m_focusDlg->Run();
}

bool CDevConfigEventImp::AskNewPassword(std::string* oldPassword, std::string* newPassword)
{
    BuildPasswordDialog();
    if (!m_pwdDlg || !m_pwdDlg->GetDialog())
        return false;
    m_pwdDlg->SetSingleMode();
    if (m_pwdDlg->GetDialog()->DoModalDlg() == 2)
        return false;
    char fresh[33] = {};
    char old[64] = {};
    m_pwdDlg->GetPasswords(fresh, old);
    m_pwdDlg->ClearPasswords();
    *newPassword = fresh;
    *oldPassword = old;
    WipeSecret(fresh, sizeof fresh);
    WipeSecret(old, sizeof old);
    return true;
}

void CDevConfigEventImp::OnFocusValue(int value)
{
    BuildTab(kImageTab);
    if (m_focusDlg)
        m_focusDlg->AddFocusValue(value);
}

int CDevConfigEventImp::CreateView(const std::shared_ptr<CLoginUILogic>& session, bool deferContents)
{
    m_logic->SetView(std::weak_ptr<IDevConfigView>(shared_from_this()));
    m_logic->SetSession(session);
    if (session)
        session->SetHost(m_logic);
    MainFramePageView view{u"DevConfig", RectXYWH(80, 0, 1000, 560), 105};
    view.frame = false;
    return CreatePageView(m_parent, view, deferContents) < 0 ? -1 : 0;
}

CDevConfigEventImp::Section CDevConfigEventImp::AddSection(const char16_t* text)
{
    Section section;
    section.title = AddLabel(text);
    section.title->SetTextBold(1);
    section.title->SetTextAlignFlag(0x24);
    // A plain 1-pixel rule: the border picture is a frame, not a line.
    section.line = new QFrame(static_cast<QWidget*>(m_pView->GetUIWnd()));
    section.line->setFrameShape(QFrame::HLine);
    section.line->setStyleSheet(QStringLiteral("color: #e3e3e3"));
    section.Show(false);
    return section;
}

void CDevConfigEventImp::Section::Show(bool show)
{
    title->ShowWindow(show);
    line->setVisible(show);
}

void CDevConfigEventImp::Section::Move(int x, int top)
{
    title->MoveWindow(x + 10, top, 300, 24);
    line->setGeometry(x + 10, top + 26, 560, 1);
}

CSFStatic* CDevConfigEventImp::AddLabel(const char16_t* text, int id)
{
    CSFStatic* label = CreateStaticLabel(GetLangText(text), m_pView->GetUIWnd(), 0x21);
    label->SetTextColor(kTextGrey33);
    if (id)
        m_labels[id] = label;
    return label;
}

CSFComboBox* CDevConfigEventImp::AddCombo(int id)
{
    CSFComboBox* combo = CreateComboBox(id, QStringList(), m_pView->GetUIWnd(), this, -1);
    m_combos[id] = combo;
    return combo;
}

CSFSliderCtrl* CDevConfigEventImp::AddSlider(int id)
{
    CSFSliderCtrl* slider = CreateSFSliderCtrl(this);
    slider->Create(WS_VISIBLE, RectXYWH(0, 0, 122, 24), m_pView->GetUIWnd(), id, SLIDER_RESPONSE_RELEASE);
    ImageSliderStyle skin;
    skin.sliderImage = u"slider.png";
    skin.sliderGrooveDoneRect = u"0,2,122,24";
    skin.sliderGrooveRestRect = u"122,2,122,24";
    skin.sliderHandleRect = u"244,0,24,24";
    skin.sliderHandleHoverRect = u"268,0,24,24";
    skin.sliderHandlePressedRect = u"292,0,24,24";
    skin.sliderHandleDisabledRect = u"316,0,24,24";
    slider->SetSkin(&skin);
    slider->SetTooltipEnable(1, 1); // the number beside the slider is its value
    m_sliders[id] = slider;
    return slider;
}

CSFRadioBox* CDevConfigEventImp::AddRadio(const char16_t* text, int id)
{
    const bool tab = id == DC_TAB_ENCODE || id == DC_TAB_IMAGE || id == DC_TAB_FILE || (id >= DC_AND_TAB_APP && id <= DC_AND_TAB_EXPORT) ||
                     id == DC_ACS_TAB_CONFIG || id == DC_ACS_TAB_NETWORK || id == DC_ZAL_TAB_INFO ||
                     id == DC_ZAL_TAB_NET;
    CSFRadioBox* radio = tab ? CreateTabRadioBox(GetLangText(text), id, m_pView->GetUIWnd(), this, 0)
                             : CreateCheckBox(GetLangText(text), id, m_pView->GetUIWnd(), this, false);
    if (tab) {
        // The tab picture is tiled across the button; its text starts at the left edge.
        radio->SetTextColorEx(kTextBlue, kTextGrey33); // blue, as COLORREF
        radio->SetTextOffset(-120);
    }
    m_radios[id] = radio;
    return radio;
}

CSFButton* CDevConfigEventImp::AddButton(const char16_t* text, int id)
{
    CSFButton* button = CreateStyledButton(GetLangText(text), id, m_pView->GetUIWnd(), this,
                                           id == DC_BTN_OK || id == DC_BTN_CONFIG ? 0 : 1);
    m_buttons[id] = button;
    return button;
}

CSFEditCtrl* CDevConfigEventImp::AddEdit(int id)
{
    CSFEditCtrl* edit = CreateEditCtrl(u"", id, m_pView->GetUIWnd(), this);
    m_edits[id] = edit;
    return edit;
}

CSFRadioBox* CDevConfigEventImp::AddCheck(const char16_t* text, int id)
{
    CSFRadioBox* check = CreateCheckBox(GetLangText(text), id, m_pView->GetUIWnd(), this, true);
    m_checks[id] = check;
    return check;
}

int CDevConfigEventImp::OnCreate()
{
    BuildContentsUnlessDeferred();
    return 1;
}

// The refresh calls made before do nothing without the controls; these draw
// the logic's state as it is now.
void CDevConfigEventImp::BuildContents()
{
    if (!BeginContents())
        return;
    void* wnd = m_pView->GetUIWnd();
    UITreeCtrlStyle treeSkin;
    treeSkin.treeTextColor = u"333333";
    treeSkin.treeHilightColor = u"1E90FF";
    m_devTree = CreateSFTreeCtrl(this);
    m_devTree->SetSkin(&treeSkin);
    m_devTree->Create(WS_VISIBLE, RectXYWH(0, 0, kTreeWidth, 500), wnd, 1061, 0, 0);
    m_multiTree = CreateSFTreeCtrl(this);
    m_multiTree->SetSkin(&treeSkin);
    m_multiTree->Create(WS_VISIBLE, RectXYWH(0, 0, kTreeWidth, 500), wnd, 1063, 0, 1);
    m_multiTree->ShowWindow(0);
    AddEdit(DC_DEV_SEARCH)->SetBgTip(GetLangText(u"SearchHolder"));
    AddEdit(DC_MULTI_SEARCH)->ShowWindow(0);
    AddButton(u"", DC_MULTI_SEARCH_BUTTON)->ShowWindow(0);
    {
        ImageButtonStyle skin;
        skin.normalImage = skin.hoverImage = skin.pressedImage = skin.disabledImage = u"icon_search.png";
        m_buttons[DC_MULTI_SEARCH_BUTTON]->SetSkin(&skin);
    }

    AddRadio(u"Encode", DC_TAB_ENCODE);
    AddRadio(u"IMAGE", DC_TAB_IMAGE);
    AddRadio(u"FileManage", DC_TAB_FILE);
    // FileManage tab: the day period on a 24-hour axis.
    for (const char16_t* text : {u"Period Settings", u"Day", u"Night", u"00:00", u"04:00", u"08:00", u"12:00", u"16:00",
                                 u"20:00", u"24:00"})
        m_periodLabels.push_back(AddLabel(text));
    for (int i = 0; i < 2; ++i) {
        m_periodLegend[i] = CreateSFPictureCtrl(nullptr);
        m_periodLegend[i]->SetImage(i == 0 ? u"img_profile1.png" : u"img_profile2.png", false);
        m_periodLegend[i]->Create(u"", WS_VISIBLE, RectXYWH(0, 0, 12, 12), m_pView->GetUIWnd(), 0);
    }
    m_period = CreateSFRangeSliderCtrl(this);
    m_period->Create(WS_VISIBLE, RectXYWH(0, 0, 391, 30), m_pView->GetUIWnd(), DC_PERIOD, SLIDER_RESPONSE_RELEASE);
    m_period->SetRange(0, 360, 1);
    AddButton(u"Save", DC_PERIOD_SAVE);
    AddLabel(u"dblclick device get Device Info", DC_LBL_HINT);
    AddLabel(u"Loading...", DC_LBL_LOADING);
    AddLabel(u"", DC_LBL_ERROR)->SetWordWrap(1);
    AddLabel(u"", DC_LBL_CHOSEN);
    AddButton(u"Apply to...", DC_BTN_APPLY_TO);
    AddButton(u"Config", DC_BTN_CONFIG);
    AddButton(u"Return", DC_BTN_RETURN);

    // The panel follows the first view in the order the widgets were always
    // made, so that their stacking and tab order stay as they were.
    if (!m_deferContents)
        AddSettings();
    GetVDPOperations();

    Layout();
    RefreshFrame();
    RefreshTrees();
}

void CDevConfigEventImp::AddSettings()
{
    if (!m_contentsBuilt || !m_pView)
        return;
    for (int tab = 0; tab < kSettingsTabs; ++tab)
        AddTab(static_cast<SettingsTab>(tab));
    BuildPasswordDialog();
    // Door-phone tab: made once, hidden until a door phone is loaded. A page
    // built when first shown makes it when a door phone is first loaded.
    if (!m_deferContents)
        BuildVDPTab();
}

void CDevConfigEventImp::BuildPasswordDialog()
{
    if (!m_pwdDlg && m_contentsBuilt && m_pView)
        m_pwdDlg = CreateModifyPasswordDlg(m_pView->GetUIWnd());
}

void CDevConfigEventImp::AddTab(SettingsTab tab)
{
    if (m_tabBuilt[tab] || !m_contentsBuilt || !m_pView)
        return;
    m_tabBuilt[tab] = true;
    m_settingsBuilt = true;
    switch (tab) {
    case kEncodeTab: AddEncodeTab(); break;
    case kImageTab: AddImageTab(); break;
    case kAndroidTab: AddAndroidTab(); break;
    case kAcsTab: AddAcsTab(); break;
    case kZalTab: AddZalTab(); break;
    default: break;
    }
}

void CDevConfigEventImp::AddEncodeTab()
{
    const std::pair<const char16_t*, int> encodeRows[] = {
        {u"Channel", DC_ENC_CHANNEL},           {u"Code-Stream Type", DC_MAIN_STREAMTYPE},
        {u"Compression", DC_MAIN_COMPRESSION},  {u"Resolution", DC_MAIN_RESOLUTION},
        {u"Frame Rate(FPS)", DC_MAIN_FRAME},    {u"Bit Rate Type", DC_MAIN_CBR},
        {u"Quality", DC_MAIN_QUALITY},          {u"Bit Rate(Kb/S)", DC_MAIN_BITRATE},
        {u"Audio", DC_MAIN_AUDIO},              {u"Audio Encode", DC_MAIN_AUDIOENCODE},
        {u"Compression", DC_SUB_COMPRESSION},   {u"Resolution", DC_SUB_RESOLUTION},
        {u"Frame Rate(FPS)", DC_SUB_FRAME},     {u"Bit Rate Type", DC_SUB_CBR},
        {u"Quality", DC_SUB_QUALITY},           {u"Bit Rate(Kb/S)", DC_SUB_BITRATE},
        {u"Audio/Video", DC_SUB_VIDEO},         {u"Audio Encode", DC_SUB_AUDIOENCODE}};
    for (const auto& row : encodeRows)
        m_encodeLabels.push_back(AddLabel(row.first, 10000 + row.second));
    // Shown only where the device offers its sampling frequencies.
    AddLabel(u"Sampling Frequency", 10000 + DC_MAIN_SAMPLING);
    AddLabel(u"Sampling Frequency", 10000 + DC_SUB_SAMPLING);
    m_encodeLabels.push_back(AddLabel(u"Main Stream", 12001));
    m_encodeLabels.push_back(AddLabel(u"Sub Stream", 12002));
    for (int id : {DC_ENC_CHANNEL, DC_MAIN_STREAMTYPE, DC_MAIN_COMPRESSION, DC_MAIN_RESOLUTION, DC_MAIN_BITRATE,
                   DC_MAIN_AUDIOENCODE, DC_MAIN_SAMPLING, DC_SUB_COMPRESSION, DC_SUB_RESOLUTION, DC_SUB_BITRATE,
                   DC_SUB_AUDIOENCODE, DC_SUB_SAMPLING})
        AddCombo(id);
    for (int id : {DC_MAIN_FRAME, DC_MAIN_QUALITY, DC_SUB_FRAME, DC_SUB_QUALITY})
        AddSlider(id);
    for (int id : {DC_MAIN_FRAME_VALUE, DC_MAIN_QUALITY_VALUE, DC_SUB_FRAME_VALUE, DC_SUB_QUALITY_VALUE})
        AddLabel(u"0", id)->ShowWindow(0); // the slider shows its number itself
    AddRadio(u"CBR", DC_MAIN_CBR);
    AddRadio(u"VBR", DC_MAIN_VBR);
    AddRadio(u"CBR", DC_SUB_CBR);
    AddRadio(u"VBR", DC_SUB_VBR);
    AddEdit(DC_MAIN_CUSTOM);
    AddEdit(DC_SUB_CUSTOM);
    AddCheck(u"", DC_MAIN_AUDIO);
    AddCheck(u"Video", DC_SUB_VIDEO);
    AddCheck(u"Audio", DC_SUB_AUDIO);
    AddButton(u"OK", DC_BTN_OK);
    // The I-frame, SVC and watermark rows are kept up to date but never shown.
    for (const auto& row : {std::make_pair(u"I Frame Interval", DC_MAIN_IFRAME), std::make_pair(u"SVC", DC_MAIN_SVC),
                            std::make_pair(u"I Frame Interval", DC_SUB_IFRAME), std::make_pair(u"SVC", DC_SUB_SVC),
                            std::make_pair(u"Watermark Settings", DC_WATERMARK_SWITCH),
                            std::make_pair(u"Watermark Character", DC_WATERMARK_TEXT)})
        AddLabel(row.first, 10000 + row.second)->ShowWindow(0);
    for (int id : {DC_MAIN_IFRAME, DC_SUB_IFRAME}) {
        AddEdit(id)->SetRegExp("[0-9]+$");
        m_edits[id]->ShowWindow(0);
    }
    AddLabel(u" (1~150)", DC_MAIN_IFRAME_RANGE)->ShowWindow(0);
    AddLabel(u" (1~150)", DC_SUB_IFRAME_RANGE)->ShowWindow(0);
    for (int id : {DC_MAIN_SVC, DC_SUB_SVC})
        AddCombo(id)->ShowWindow(0);
    AddCheck(u"", DC_WATERMARK_SWITCH)->ShowWindow(0);
    AddEdit(DC_WATERMARK_TEXT)->ShowWindow(0);
}

void CDevConfigEventImp::AddImageTab()
{
    void* wnd = m_pView->GetUIWnd();
    const std::pair<const char16_t*, int> imageRows[] = {
        {u"Channel", DC_IMG_CHANNEL},       {u"Profile", DC_IMG_PROFILE},     {u"Brightness", DC_IMG_BRIGHTNESS},
        {u"Contrast", DC_IMG_CONTRAST},     {u"Gamma", DC_IMG_GAMMA},         {u"Saturation", DC_IMG_SATURATION},
        {u"BLC Mode", DC_IMG_BACKLIGHT},    {u"Level", DC_IMG_LEVEL},         {u"Day/Night Mode", DC_IMG_COLOR},
        {u"Channel Name", DC_IMG_NAME},     {u"Color Mode", DC_IMG_STANDARD}};
    for (const auto& row : imageRows)
        m_imageLabels.push_back(AddLabel(row.first, 10000 + row.second));
    for (int id : {DC_IMG_CHANNEL, DC_IMG_PROFILE, DC_IMG_BACKLIGHT})
        AddCombo(id);
    for (int id : {DC_IMG_BRIGHTNESS, DC_IMG_CONTRAST, DC_IMG_GAMMA, DC_IMG_SATURATION, DC_IMG_LEVEL}) {
        AddSlider(id);
        m_sliders[id]->SetRange(id == DC_IMG_LEVEL ? 1 : 0, 100, 0);
        AddLabel(u"0", 20000 + id)->ShowWindow(0); // kept up to date, never shown
    }
    AddRadio(u"Color", DC_IMG_COLOR);
    AddRadio(u"Auto", DC_IMG_AUTO);
    AddRadio(u"BlackWhite", DC_IMG_BLACKWHITE);
    AddRadio(u"Standard", DC_IMG_STANDARD);
    AddRadio(u"Soft", DC_IMG_SOFT);
    AddRadio(u"Vivid", DC_IMG_VIVID);
    AddEdit(DC_IMG_NAME)->SetRegExp("[^&\"]+");
    {
        auto* video = new QLabel(static_cast<QWidget*>(wnd));
        video->setObjectName(QStringLiteral("DevConfigVideo"));
        video->setStyleSheet(QStringLiteral("background: #000000;"));
        video->setScaledContents(true);
        video->hide();
        m_video = video;
        PlaySetWindowPainter(&CDevConfigEventImp::PaintFrame, nullptr);
    }
    // Created after the video pane, so it lies above it in full screen.
    AddButton(u"", DC_IMG_FULL_SCREEN)->ShowWindow(0);
    SetFullScreenLook(m_buttons[DC_IMG_FULL_SCREEN], false);
    AddButton(u"Easy Focus", DC_IMG_EASY_FOCUS);
    AddButton(u"Default", DC_IMG_DEFAULT);
    {
        std::weak_ptr<CDevConfigWindowLogic> logic = m_logic;
        m_focusDlg = std::make_unique<CVideoInfocus>(wnd, [logic] {
            if (auto l = logic.lock())
                l->ImageTab().CancelFocusAssist();
        });
    }
}

void CDevConfigEventImp::AddAndroidTab()
{
    AddRadio(u"App Config", DC_AND_TAB_APP);
    AddRadio(u"Android Commission", DC_AND_TAB_DEBUG);
    AddRadio(u"Export Log", DC_AND_TAB_EXPORT);
    for (const auto& row : {std::make_pair(u"APP IP Config", DC_AND_IP), std::make_pair(u"ADB enable", DC_AND_ON),
                            std::make_pair(u"Receive Timeout(s)", DC_AND_TIMEOUT),
                            std::make_pair(u"ExportPath", DC_AND_PATH), std::make_pair(u"Process Warning", DC_AND_STATUS),
                            std::make_pair(u"Device Mac", DC_AND_MAC)})
        m_androidLabels.push_back(AddLabel(row.first, 10000 + row.second));
    AddEdit(DC_AND_IP);
    AddEdit(DC_AND_TIMEOUT)->SetWindowTextW(u"30");
    AddEdit(DC_AND_PATH)->SetReadOnly(1);
    AddRadio(u"On", DC_AND_ON);
    AddRadio(u"Off", DC_AND_OFF);
    AddButton(u"Modify", DC_AND_MODIFY);
    AddButton(u"Commission", DC_AND_COMMISSION);
    AddButton(u"Select Path", DC_AND_SELECT_PATH);
    AddButton(u"Export Log", DC_AND_EXPORT);
    AddButton(u"Cancel", DC_AND_CANCEL);
    AddLabel(u"", DC_AND_STATE);
    AddLabel(u"", DC_AND_STATUS);
    AddLabel(u"", DC_AND_MAC);
}

void CDevConfigEventImp::AddAcsTab()
{
    AddRadio(u"ACS Config", DC_ACS_TAB_CONFIG);
    AddRadio(u"Network", DC_ACS_TAB_NETWORK);
    m_acsChannelSection = AddSection(u"ChannelConfig");
    m_acsReaderSection = AddSection(u"ReaderConfig");
    m_acsPortSection = AddSection(u"NetWorkPortConfig");
    m_acsAutoSection = AddSection(u"AutoRegister");
    for (const auto& row : {std::make_pair(u"Channel", DC_ACS_CHANNEL),
                            std::make_pair(u"Card Number Convert", DC_ACS_CONVERSION),
                            std::make_pair(u"Query System Log", DC_ACS_EXPORT_PATH)})
        m_acsAccessLabels.push_back(AddLabel(row.first, 10000 + row.second));
    for (const auto& row : {std::make_pair(u"CommPort", DC_ACS_PORT), std::make_pair(u"Bitrate", DC_ACS_BITRATE),
                            std::make_pair(u"OSDPEnable", DC_ACS_OSDP)})
        m_acsReaderLabels.push_back(AddLabel(row.first, 10000 + row.second));
    for (const auto& row : {std::make_pair(u"Tcp Port", DC_ACS_TCP_PORT), std::make_pair(u"HostIP", DC_ACS_HOST_IP),
                            std::make_pair(u"HostPort", DC_ACS_HOST_PORT),
                            std::make_pair(u"DeviceID", DC_ACS_DEVICE_ID),
                            std::make_pair(u"AutoRegisterCheck", DC_ACS_AUTO)})
        m_acsNetworkLabels.push_back(AddLabel(row.first, 10000 + row.second));
    for (int id : {DC_ACS_CHANNEL, DC_ACS_CONVERSION, DC_ACS_PORT, DC_ACS_BITRATE})
        AddCombo(id);
    AddEdit(DC_ACS_EXPORT_PATH)->SetReadOnly(1);
    for (int id : {DC_ACS_TCP_PORT, DC_ACS_HOST_IP, DC_ACS_HOST_PORT, DC_ACS_DEVICE_ID})
        AddEdit(id);
    AddCheck(u"", DC_ACS_OSDP);
    AddCheck(u"", DC_ACS_AUTO);
    AddButton(u"Get", DC_ACS_GET);
    AddButton(u"Save", DC_ACS_SAVE_TCP);
    AddButton(u"Save", DC_ACS_SAVE_AUTO);
}

void CDevConfigEventImp::AddZalTab()
{
    AddRadio(u"DevInfo", DC_ZAL_TAB_INFO);
    AddRadio(u"NetSetting", DC_ZAL_TAB_NET);
    m_zalCapsSection = AddSection(u"DevCap Info");
    m_zalVersionSection = AddSection(u"Ver Info");
    m_zalNetSection = AddSection(u"2G/4G Info");
    for (const auto& row : {std::make_pair(u"AlarmInputNum", DC_ZAL_INPUTS), std::make_pair(u"AlarmOutputNum", DC_ZAL_OUTPUTS),
                            std::make_pair(u"HardwareVer", DC_ZAL_HARDWARE), std::make_pair(u"MCUVer", DC_ZAL_MCU),
                            std::make_pair(u"WebVer", DC_ZAL_WEB),
                            std::make_pair(u"SecyrityBaseLineVer", DC_ZAL_SECURITY)}) {
        m_zalInfoLabels.push_back(AddLabel(row.first, 10000 + row.second));
        m_zalInfoLabels.push_back(AddLabel(u"", row.second));
    }
    for (const auto& row : {std::make_pair(u"Check Enable", DC_ZAL_ENABLE), std::make_pair(u"Check Dail", DC_ZAL_DIAL),
                            std::make_pair(u"Net Type", DC_ZAL_NET_TYPE), std::make_pair(u"APN", DC_ZAL_APN),
                            std::make_pair(u"Auth Mode", DC_ZAL_AUTH), std::make_pair(u"DailNumber", DC_ZAL_DIAL_NUMBER),
                            std::make_pair(u"UserName", DC_ZAL_USER), std::make_pair(u"Password", DC_ZAL_PASSWORD)})
        m_zalNetLabels.push_back(AddLabel(row.first, 10000 + row.second));
    AddCheck(u"", DC_ZAL_ENABLE);
    AddCheck(u"", DC_ZAL_DIAL);
    AddCombo(DC_ZAL_NET_TYPE);
    AddCombo(DC_ZAL_AUTH);
    for (int id : {DC_ZAL_APN, DC_ZAL_DIAL_NUMBER, DC_ZAL_USER})
        AddEdit(id);
    {
        CSFEditCtrl* password = CreateSFEditCtrl(this, 1);
        password->Create(WS_VISIBLE, RectXYWH(0, 0, 180, 24), m_pView->GetUIWnd(), DC_ZAL_PASSWORD, true, 0);
        m_edits[DC_ZAL_PASSWORD] = password;
    }
    AddButton(u"Apply", DC_ZAL_APPLY);
    AddButton(u"Refresh", DC_ZAL_REFRESH);
}

void CDevConfigEventImp::BuildSettingsNow()
{
    if (!m_contentsBuilt || !m_pView)
        return;
    for (int tab = 0; tab < kSettingsTabs; ++tab)
        BuildTab(static_cast<SettingsTab>(tab));
    BuildPasswordDialog();
}

bool CDevConfigEventImp::AllTabsBuilt() const
{
    return std::all_of(std::begin(m_tabBuilt), std::end(m_tabBuilt), [](bool built) { return built; });
}

bool CDevConfigEventImp::BuildTab(SettingsTab tab)
{
    if (m_tabBuilt[tab] || !m_contentsBuilt || !m_pView)
        return m_tabBuilt[tab];
    UpdatesHeld held(m_pView ? m_pView->GetUIWnd() : nullptr);
    AddTab(tab);
    LayoutTab(tab);
    // The rest of the page is drawn already.
    switch (tab) {
    case kEncodeTab: RefreshEncode(); break;
    case kImageTab: RefreshImage(); break;
    case kAndroidTab: RefreshAndroid(); break;
    case kAcsTab: RefreshAcs(); break;
    case kZalTab: RefreshZal(); break;
    default: break;
    }
    return true;
}

bool CDevConfigEventImp::TabShown(SettingsTab tab) const
{
    const FrameModel& f = m_logic->Frame();
    switch (tab) {
    case kEncodeTab: return f.encodePage;
    case kImageTab: return f.imagePage || m_fullScreen;
    case kAndroidTab: return f.androidTab;
    case kAcsTab: return f.acsTab;
    case kZalTab: return f.zalTab;
    default: return false;
    }
}

bool CDevConfigEventImp::TabReady(SettingsTab tab)
{
    // Every control of a tab is hidden until the tab shows.
    if (!m_tabBuilt[tab] && m_contentsBuilt && TabShown(tab))
        BuildTab(tab);
    return m_tabBuilt[tab];
}

template <class T>
T* CDevConfigEventImp::FindOrBuild(const std::map<int, T*>& controls, int id)
{
    if (T* control = FindControl(controls, id))
        return control;
    if (AllTabsBuilt())
        return nullptr;
    BuildSettingsNow();
    return FindControl(controls, id);
}

void CDevConfigEventImp::OnSize(unsigned int, int width, int height)
{
    m_width = width;
    m_height = height;
    Layout();
}

void CDevConfigEventImp::Layout()
{
    if (!m_devTree)
        return;
    m_edits[DC_DEV_SEARCH]->MoveWindow(2, 5, kTreeWidth - 7, 30);
    m_edits[DC_MULTI_SEARCH]->MoveWindow(2, 10, kTreeWidth - 26, 24);
    m_buttons[DC_MULTI_SEARCH_BUTTON]->MoveWindow(kTreeWidth - 22, 12, 20, 20);
    m_devTree->MoveWindow(0, 40, kTreeWidth, m_height - 40);
    m_multiTree->MoveWindow(0, 40, kTreeWidth, m_height - 40);
    const int x = kPageLeft;
    m_radios[DC_TAB_ENCODE]->MoveWindow(x, 0, 135, 46);
    m_radios[DC_TAB_IMAGE]->MoveWindow(x + 135, 0, 135, 46);
    m_radios[DC_TAB_FILE]->MoveWindow(x + 270, 0, 135, 46);
    m_periodLabels[0]->MoveWindow(x + 20, 60, 200, 24);
    m_periodLegend[0]->MoveWindow(x + 20, 96, 12, 12);
    m_periodLabels[1]->MoveWindow(x + 36, 90, 60, 24);
    m_periodLegend[1]->MoveWindow(x + 100, 96, 12, 12);
    m_periodLabels[2]->MoveWindow(x + 116, 90, 60, 24);
    m_period->MoveWindow(x + 20, 124, 391, 30);
    for (int i = 0; i < 7; ++i)
        m_periodLabels[3 + i]->MoveWindow(x + 20 + i * 391 / 6 - 20, 158, 44, 20);
    m_buttons[DC_PERIOD_SAVE]->MoveWindow(x + 20, 196, 82, 24);
    m_labels[DC_LBL_HINT]->MoveWindow(x + 61, 120, 350, 35);
    m_labels[DC_LBL_LOADING]->MoveWindow(x + (PageWidth() - 200) / 2, m_height / 2 - 20, 200, 35);
    m_labels[DC_LBL_ERROR]->MoveWindow(x + (PageWidth() - 350) / 2, m_height / 2 - 20, 350, 45);
    const int bar = m_height - 32;
    m_labels[DC_LBL_CHOSEN]->MoveWindow(x + 20, bar, 300, 24);
    m_buttons[DC_BTN_APPLY_TO]->MoveWindow(m_width - 122, bar, 82, 24);
    m_buttons[DC_BTN_RETURN]->MoveWindow(m_width - 122, bar, 82, 24);
    m_buttons[DC_BTN_CONFIG]->MoveWindow(m_width - 224, bar, 82, 24);
    if (m_settingsBuilt)
        LayoutSettings();
    PlaceVDPTab();
}

void CDevConfigEventImp::LayoutSettings()
{
    for (int tab = 0; tab < kSettingsTabs; ++tab)
        if (m_tabBuilt[tab])
            LayoutTab(static_cast<SettingsTab>(tab));
}

void CDevConfigEventImp::LayoutTab(SettingsTab tab)
{
    switch (tab) {
    case kEncodeTab: LayoutEncodeTab(); break;
    case kImageTab: LayoutImageTab(); break;
    case kAndroidTab: LayoutAndroidTab(); break;
    case kAcsTab: LayoutAcsTab(); break;
    case kZalTab: LayoutZalTab(); break;
    default: break;
    }
}

void CDevConfigEventImp::LayoutEncodeTab()
{
    const int x = kPageLeft;
    // Encode tab: two columns, the main stream left and the sub stream right.
    auto place = [&](int id, int col, int row, int width = 150) {
        const int left = x + 20 + col * 340;
        const int top = 56 + row * kRow;
        if (m_labels.count(10000 + id))
            m_labels[10000 + id]->MoveWindow(left, top, 130, 24);
        const int inputLeft = left + 135;
        if (m_combos.count(id))
            m_combos[id]->MoveWindow(inputLeft, top, width, 22);
        if (m_sliders.count(id))
            m_sliders[id]->MoveWindow(inputLeft, top, 122, 24);
    };
    place(DC_ENC_CHANNEL, 0, 0);
    m_labels[12001]->MoveWindow(x + 20, 56 + kRow, 200, 24);
    m_labels[12002]->MoveWindow(x + 360, 56 + kRow, 200, 24);
    const int mainIds[] = {DC_MAIN_STREAMTYPE, DC_MAIN_COMPRESSION, DC_MAIN_RESOLUTION, DC_MAIN_FRAME,
                           DC_MAIN_CBR,        DC_MAIN_QUALITY,     DC_MAIN_BITRATE,    DC_MAIN_AUDIO,
                           DC_MAIN_AUDIOENCODE, DC_MAIN_SAMPLING};
    for (int i = 0; i < 10; ++i)
        place(mainIds[i], 0, 2 + i);
    const int subIds[] = {DC_SUB_COMPRESSION, DC_SUB_RESOLUTION, DC_SUB_FRAME,       DC_SUB_CBR,     DC_SUB_QUALITY,
                          DC_SUB_BITRATE,     DC_SUB_VIDEO,      DC_SUB_AUDIOENCODE, DC_SUB_SAMPLING};
    for (int i = 0; i < 9; ++i)
        place(subIds[i], 1, 3 + i);
    // "Sampling Frequency" is the longest row name: its label takes room to the left.
    m_labels[10000 + DC_MAIN_SAMPLING]->MoveWindow(x, RowTop(11), 150, 24);
    m_labels[10000 + DC_SUB_SAMPLING]->MoveWindow(x + 340, RowTop(11), 150, 24);
    m_labels[DC_MAIN_FRAME_VALUE]->MoveWindow(x + 20 + 135 + 126, RowTop(5), 30, 24);
    m_labels[DC_MAIN_QUALITY_VALUE]->MoveWindow(x + 20 + 135 + 126, RowTop(7), 30, 24);
    m_labels[DC_SUB_FRAME_VALUE]->MoveWindow(x + 360 + 135 + 126, RowTop(5), 30, 24);
    m_labels[DC_SUB_QUALITY_VALUE]->MoveWindow(x + 360 + 135 + 126, RowTop(7), 30, 24);
    m_radios[DC_MAIN_CBR]->MoveWindow(x + 155, RowTop(6), 70, 26);
    m_radios[DC_MAIN_VBR]->MoveWindow(x + 230, RowTop(6), 70, 26);
    m_radios[DC_SUB_CBR]->MoveWindow(x + 495, RowTop(6), 70, 26);
    m_radios[DC_SUB_VBR]->MoveWindow(x + 570, RowTop(6), 70, 26);
    m_edits[DC_MAIN_CUSTOM]->MoveWindow(x + 155, RowTop(9), 150, 22);
    m_edits[DC_SUB_CUSTOM]->MoveWindow(x + 495, RowTop(9), 150, 22);
    m_checks[DC_MAIN_AUDIO]->MoveWindow(x + 155, RowTop(9), 80, 26);
    m_checks[DC_SUB_VIDEO]->MoveWindow(x + 495, RowTop(9), 70, 26);
    m_checks[DC_SUB_AUDIO]->MoveWindow(x + 570, RowTop(9), 70, 26);
    m_labels[10000 + DC_SUB_VIDEO]->MoveWindow(x + 360, RowTop(9), 130, 24);
    m_combos[DC_SUB_BITRATE]->MoveWindow(x + 495, RowTop(8), 150, 22);
    m_labels[10000 + DC_SUB_BITRATE]->MoveWindow(x + 360, RowTop(8), 130, 24);
    m_buttons[DC_BTN_OK]->MoveWindow(x + 20, RowTop(13), 82, 24);
}

void CDevConfigEventImp::LayoutImageTab()
{
    const int x = kPageLeft;
    // IMAGE tab: one column of settings.
    const int imageIds[] = {DC_IMG_CHANNEL, DC_IMG_PROFILE, DC_IMG_BRIGHTNESS, DC_IMG_CONTRAST, DC_IMG_GAMMA,
                            DC_IMG_SATURATION, DC_IMG_BACKLIGHT, DC_IMG_LEVEL, DC_IMG_COLOR, DC_IMG_NAME,
                            DC_IMG_STANDARD};
    for (int i = 0; i < 11; ++i) {
        const int id = imageIds[i];
        const int top = RowTop(i);
        m_labels[10000 + id]->MoveWindow(x + 20, top, 130, 24);
        if (m_combos.count(id))
            m_combos[id]->MoveWindow(x + 155, top, 150, 22);
        if (m_sliders.count(id)) {
            m_sliders[id]->MoveWindow(x + 155, top, 200, 24);
            m_labels[20000 + id]->MoveWindow(x + 360, top, 40, 24);
        }
    }
    m_radios[DC_IMG_COLOR]->MoveWindow(x + 155, RowTop(8), 80, 26);
    m_radios[DC_IMG_AUTO]->MoveWindow(x + 240, RowTop(8), 80, 26);
    m_radios[DC_IMG_BLACKWHITE]->MoveWindow(x + 325, RowTop(8), 130, 26);
    m_edits[DC_IMG_NAME]->MoveWindow(x + 155, RowTop(9), 200, 22);
    m_radios[DC_IMG_STANDARD]->MoveWindow(x + 155, RowTop(10), 105, 26);
    m_radios[DC_IMG_SOFT]->MoveWindow(x + 265, RowTop(10), 70, 26);
    m_radios[DC_IMG_VIVID]->MoveWindow(x + 340, RowTop(10), 80, 26);
    // In full screen the video keeps the whole screen whatever the page's size.
    if (m_video && !m_fullScreen) {
        m_video->setGeometry(x + 470, RowTop(0), 392, 292);
        m_buttons[DC_IMG_FULL_SCREEN]->MoveWindow(x + 470 + 392 - 30, RowTop(0) + 292 - 30, 24, 24);
    }
    m_buttons[DC_IMG_EASY_FOCUS]->MoveWindow(x + 470, RowTop(0) + 300, 100, 24);
    m_buttons[DC_IMG_DEFAULT]->MoveWindow(x + 580, RowTop(0) + 300, 100, 24);
}

void CDevConfigEventImp::LayoutAndroidTab()
{
    const int x = kPageLeft;
    // Android panel tab: each tab shows its own section below the tab row.
    m_radios[DC_AND_TAB_APP]->MoveWindow(x, 0, 135, 46);
    m_radios[DC_AND_TAB_DEBUG]->MoveWindow(x + 135, 0, 180, 46);
    m_radios[DC_AND_TAB_DEBUG]->SetTextOffset(-150);
    // Wider than its picture: the picture is repeated so that no white gap
    // is left before the next tab.
    m_radios[DC_AND_TAB_DEBUG]->SetExpendBGImge(1);
    m_radios[DC_AND_TAB_EXPORT]->MoveWindow(x + 315, 0, 135, 46);
    auto androidRow = [&](int id, int row) { m_labels[10000 + id]->MoveWindow(x + 10, RowTop(row), 140, 24); };
    androidRow(DC_AND_IP, 0);
    m_edits[DC_AND_IP]->MoveWindow(x + 155, RowTop(0), 150, 24);
    m_buttons[DC_AND_MODIFY]->MoveWindow(x + 320, RowTop(0), 120, 24);
    androidRow(DC_AND_ON, 0);
    m_radios[DC_AND_ON]->MoveWindow(x + 155, RowTop(0), 70, 26);
    m_radios[DC_AND_OFF]->MoveWindow(x + 230, RowTop(0), 70, 26);
    m_buttons[DC_AND_COMMISSION]->MoveWindow(x + 320, RowTop(0), 120, 24);
    m_labels[DC_AND_STATE]->MoveWindow(x + 450, RowTop(0), 220, 24);
    androidRow(DC_AND_TIMEOUT, 1);
    m_edits[DC_AND_TIMEOUT]->MoveWindow(x + 155, RowTop(1), 60, 24);
    androidRow(DC_AND_PATH, 0);
    m_edits[DC_AND_PATH]->MoveWindow(x + 155, RowTop(0), 300, 24);
    m_buttons[DC_AND_SELECT_PATH]->MoveWindow(x + 465, RowTop(0), 120, 24);
    androidRow(DC_AND_STATUS, 1);
    m_labels[DC_AND_STATUS]->MoveWindow(x + 155, RowTop(1), 200, 24);
    m_buttons[DC_AND_EXPORT]->MoveWindow(x + 365, RowTop(1), 120, 24);
    m_buttons[DC_AND_CANCEL]->MoveWindow(x + 495, RowTop(1), 90, 24);
    androidRow(DC_AND_MAC, 2);
    m_labels[DC_AND_MAC]->MoveWindow(x + 155, RowTop(2), 200, 24);
}

void CDevConfigEventImp::LayoutAcsTab()
{
    const int x = kPageLeft;
    // Access-control tab: labels, inputs, buttons in three columns.
    m_radios[DC_ACS_TAB_CONFIG]->MoveWindow(x, 0, 135, 46);
    m_radios[DC_ACS_TAB_NETWORK]->MoveWindow(x + 135, 0, 135, 46);
    auto acsRow = [&](int id, int row, bool edit) {
        m_labels[10000 + id]->MoveWindow(x + 10, RowTop(row), 160, 24);
        if (edit && m_edits.count(id))
            m_edits[id]->MoveWindow(x + 175, RowTop(row), id == DC_ACS_EXPORT_PATH ? 300 : 180, 24);
        if (m_combos.count(id))
            m_combos[id]->MoveWindow(x + 175, RowTop(row), 180, 22);
        if (m_checks.count(id))
            m_checks[id]->MoveWindow(x + 175, RowTop(row), 60, 26);
    };
    m_acsChannelSection.Move(x, RowTop(0));
    acsRow(DC_ACS_CHANNEL, 1, false);
    acsRow(DC_ACS_CONVERSION, 2, false);
    acsRow(DC_ACS_EXPORT_PATH, 3, true);
    m_buttons[DC_ACS_GET]->MoveWindow(x + 485, RowTop(3), 90, 24);
    m_acsReaderSection.Move(x, RowTop(4));
    acsRow(DC_ACS_PORT, 5, false);
    acsRow(DC_ACS_BITRATE, 6, false);
    acsRow(DC_ACS_OSDP, 7, false);
    m_acsPortSection.Move(x, RowTop(0));
    acsRow(DC_ACS_TCP_PORT, 1, true);
    m_buttons[DC_ACS_SAVE_TCP]->MoveWindow(x + 365, RowTop(1), 90, 24);
    m_acsAutoSection.Move(x, RowTop(2));
    acsRow(DC_ACS_HOST_IP, 3, true);
    acsRow(DC_ACS_HOST_PORT, 4, true);
    acsRow(DC_ACS_DEVICE_ID, 5, true);
    acsRow(DC_ACS_AUTO, 6, false);
    m_buttons[DC_ACS_SAVE_AUTO]->MoveWindow(x + 175, RowTop(7) + 6, 90, 24);
}

void CDevConfigEventImp::LayoutZalTab()
{
    const int x = kPageLeft;
    // Alarm-controller tab.
    m_radios[DC_ZAL_TAB_INFO]->MoveWindow(x, 0, 135, 46);
    m_radios[DC_ZAL_TAB_NET]->MoveWindow(x + 135, 0, 135, 46);
    const int infoRows[] = {DC_ZAL_INPUTS, DC_ZAL_OUTPUTS, DC_ZAL_HARDWARE, DC_ZAL_MCU, DC_ZAL_WEB, DC_ZAL_SECURITY};
    m_zalCapsSection.Move(x, RowTop(0));
    m_zalVersionSection.Move(x, RowTop(3));
    for (int i = 0; i < 6; ++i) {
        m_labels[10000 + infoRows[i]]->MoveWindow(x + 10, RowTop(i + (i >= 2 ? 2 : 1)), 170, 24);
        m_labels[infoRows[i]]->MoveWindow(x + 185, RowTop(i + (i >= 2 ? 2 : 1)), 300, 24);
    }
    m_zalNetSection.Move(x, RowTop(0));
    const int netRows[] = {DC_ZAL_ENABLE, DC_ZAL_DIAL, DC_ZAL_NET_TYPE, DC_ZAL_APN,
                           DC_ZAL_AUTH,   DC_ZAL_DIAL_NUMBER, DC_ZAL_USER, DC_ZAL_PASSWORD};
    for (int i = 0; i < 8; ++i) {
        const int id = netRows[i];
        m_labels[10000 + id]->MoveWindow(x + 10, RowTop(i + 1), 170, 24);
        if (m_checks.count(id))
            m_checks[id]->MoveWindow(x + 185, RowTop(i + 1), 60, 26);
        if (m_combos.count(id))
            m_combos[id]->MoveWindow(x + 185, RowTop(i + 1), 180, 22);
        if (m_edits.count(id))
            m_edits[id]->MoveWindow(x + 185, RowTop(i + 1), 180, 24);
    }
    m_buttons[DC_ZAL_APPLY]->MoveWindow(x + 185, RowTop(9) + 6, 90, 24);
    m_buttons[DC_ZAL_REFRESH]->MoveWindow(x + 285, RowTop(9) + 6, 90, 24);
}

// ---------------------------------------------------------------------------
// Door-phone tab

void CDevConfigEventImp::BuildVDPTab()
{
    if (m_vdpTab || !m_contentsBuilt || !m_pView)
        return;
    UpdatesHeld held(m_pView ? m_pView->GetUIWnd() : nullptr);
    m_vdpTab = CVDPConfigTabEventImp::CreateInstance(std::weak_ptr<IVDPTabHost>(shared_from_this()), 0);
    if (!m_vdpTab)
        return;
    if (m_vdpTab->GetWnd())
        m_vdpTab->GetWnd()->ShowWindow(0);
    PlaceVDPTab();
    // The operations already attached hand their results to the tab from now on.
    if (m_vdpOps)
        m_vdpOps->SetConfigTab(std::weak_ptr<IVDPConfigTab>(m_vdpTab));
}

void CDevConfigEventImp::PrepareVDPTab()
{
    BuildVDPTab();
    GetVDPOperations();
}

std::shared_ptr<CVDPOperations> CDevConfigEventImp::GetVDPOperations()
{
    // The operations follow the session's door-phone worker; they must be in
    // place before the session posts a door phone's first read.
    auto session = m_logic->Session();
    std::shared_ptr<CLoginVDPLogic> worker = session ? session->GetVDPLogic() : nullptr;
    if (!worker || !m_contentsBuilt)
        return nullptr;
    if (!m_vdpOps || m_vdpWorker.lock() != worker) {
        m_vdpOps = std::make_shared<CVDPOperations>();
        m_vdpOps->Attach(worker);
        if (m_vdpTab)
            m_vdpOps->SetConfigTab(std::weak_ptr<IVDPConfigTab>(m_vdpTab));
        m_vdpWorker = worker;
    }
    return m_vdpOps;
}

void CDevConfigEventImp::PlaceVDPTab()
{
    if (!m_vdpTab || !m_vdpTab->GetWnd())
        return;
    // The management station's tab keeps the page's bottom bar; the others leave it free.
    const int height = m_vdpGroup == 0x83 ? m_height : m_height - 50;
    m_vdpTab->GetWnd()->MoveWindow(kPageLeft, 0, std::max(PageWidth(), 0), std::max(height, 0));
}

void CDevConfigEventImp::ShowVDPTab(int deviceGroup, bool show)
{
    if (show)
        BuildVDPTab();
    if (!m_vdpTab || !m_vdpTab->GetWnd())
        return;
    GetVDPOperations();
    if (show)
        m_vdpGroup = deviceGroup;
    PlaceVDPTab();
    m_vdpTab->GetWnd()->ShowWindow(show);
    if (show)
        m_vdpTab->ApplyDeviceGroup(deviceGroup);
}

void CDevConfigEventImp::EnableVDPControls(bool enable)
{
    if (m_vdpTab)
        m_vdpTab->EnableControls(enable);
}

void CDevConfigEventImp::ShowApplyButton(bool show)
{
    m_logic->SetVDPApplyOffered(show);
}

bool CDevConfigEventImp::CheckExportFolder(const std::string& folder)
{
    return CheckExportPath(QString::fromStdString(folder), m_pView ? m_pView->GetUIWnd() : m_parent, true);
}

bool CDevConfigEventImp::CheckVDPInput()
{
    return m_vdpTab && m_vdpTab->CheckIndoorMonitorInput() != 0;
}

bool CDevConfigEventImp::PrepareVDPRun(int kind)
{
    if (!m_vdpTab || !GetVDPOperations())
        return false;
    if (kind == 9)
        return m_vdpTab->CheckIndoorMonitorInput() != 0;
    return kind == 8 && m_vdpTab->PrepareDoorStationRun();
}

int CDevConfigEventImp::VDPRunSection(int kind)
{
    return m_vdpTab ? m_vdpTab->RunSection(kind) : -1;
}

void CDevConfigEventImp::ResetZDHTab(int kind)
{
    BuildVDPTab();
    if (m_vdpTab)
        m_vdpTab->ResetIndoorMonitor(kind);
}

void CDevConfigEventImp::ResetZDHFields()
{
    BuildVDPTab();
    if (m_vdpTab)
        m_vdpTab->ResetIndoorMonitorFields();
}

void CDevConfigEventImp::HideConfigButton()
{
    if (m_buttons.count(DC_BTN_CONFIG))
        m_buttons[DC_BTN_CONFIG]->ShowWindow(0);
}

// ---------------------------------------------------------------------------
// Drawing the state

void CDevConfigEventImp::RefreshFrame()
{
    if (!m_devTree)
        return;
    UpdatesHeld held(m_pView ? m_pView->GetUIWnd() : nullptr);
    const FrameModel& f = m_logic->Frame();
    m_refreshing = true;
    m_labels[DC_LBL_HINT]->ShowWindow(f.noDeviceHint && !f.loading && !f.loginError);
    m_labels[DC_LBL_LOADING]->ShowWindow(f.loading);
    m_labels[DC_LBL_ERROR]->SetStaticText(f.errorText.c_str());
    m_labels[DC_LBL_ERROR]->ShowWindow(f.loginError);
    for (int id : {DC_TAB_ENCODE, DC_TAB_IMAGE, DC_TAB_FILE}) {
        m_radios[id]->ShowWindow(f.tabButtons && !m_fullScreen);
        m_radios[id]->EnableWindow(f.tabsEnabled && !f.applyTo);
    }
    m_radios[DC_TAB_ENCODE]->SetCheck(f.encodePage);
    m_radios[DC_TAB_IMAGE]->SetCheck(f.imagePage);
    m_radios[DC_TAB_FILE]->SetCheck(f.periodPage);
    {
        const PeriodModel& p = m_logic->PeriodTab().Model();
        for (CSFStatic* l : m_periodLabels)
            l->ShowWindow(f.periodPage);
        m_period->ShowWindow(f.periodPage);
        for (CSFPictureCtrl* legend : m_periodLegend) // hidden while applying to other devices
            legend->ShowWindow(f.periodPage && !f.applyTo);
        m_period->SetLowerValue(p.lower);
        m_period->SetUpperValue(p.upper);
        m_period->EnableWindow(p.enabled && !f.applyTo);
        m_buttons[DC_PERIOD_SAVE]->ShowWindow(f.periodPage);
        m_buttons[DC_PERIOD_SAVE]->EnableWindow(p.enabled && !f.applyTo);
    }
    m_buttons[DC_BTN_APPLY_TO]->ShowWindow((f.tabButtons || (f.vdpTab && f.vdpApply)) && !f.applyTo && !m_fullScreen);
    m_buttons[DC_BTN_CONFIG]->ShowWindow(f.applyTo);
    m_buttons[DC_BTN_RETURN]->ShowWindow(f.applyTo);
    m_labels[DC_LBL_CHOSEN]->SetStaticText(f.chosenText.c_str());
    m_labels[DC_LBL_CHOSEN]->ShowWindow(f.applyTo);
    m_devTree->ShowWindow(!f.applyTo && !m_fullScreen);
    m_edits[DC_DEV_SEARCH]->ShowWindow(!f.applyTo && !m_fullScreen);
    m_multiTree->ShowWindow(f.applyTo);
    m_edits[DC_MULTI_SEARCH]->ShowWindow(f.applyTo);
    m_buttons[DC_MULTI_SEARCH_BUTTON]->ShowWindow(f.applyTo);
    if (m_vdpTab && m_vdpTab->GetWnd() && !f.vdpTab)
        m_vdpTab->GetWnd()->ShowWindow(0);
    m_refreshing = false;
    RefreshEncode();
    RefreshImage();
    RefreshAndroid();
    RefreshAcs();
    RefreshZal();
}

void CDevConfigEventImp::RefreshZal()
{
    if (!TabReady(kZalTab))
        return;
    UpdatesHeld held(m_pView ? m_pView->GetUIWnd() : nullptr);
    const FrameModel& f = m_logic->Frame();
    const ZalModel& z = m_logic->ZalTab().Model();
    const bool info = f.zalTab && z.subPage == 0;
    const bool net = f.zalTab && z.subPage == 1;
    m_refreshing = true;
    m_radios[DC_ZAL_TAB_INFO]->ShowWindow(f.zalTab);
    m_radios[DC_ZAL_TAB_NET]->ShowWindow(f.zalTab);
    m_radios[DC_ZAL_TAB_INFO]->SetCheck(z.subPage == 0);
    m_radios[DC_ZAL_TAB_NET]->SetCheck(z.subPage == 1);
    for (CSFStatic* l : m_zalInfoLabels)
        l->ShowWindow(info);
    m_zalCapsSection.Show(info);
    m_zalVersionSection.Show(info);
    m_zalNetSection.Show(net);
    const std::pair<int, const std::u16string*> values[] = {{DC_ZAL_INPUTS, &z.inputs}, {DC_ZAL_OUTPUTS, &z.outputs},
                                                            {DC_ZAL_HARDWARE, &z.hardware}, {DC_ZAL_MCU, &z.mcu},
                                                            {DC_ZAL_WEB, &z.web}, {DC_ZAL_SECURITY, &z.security}};
    for (const auto& v : values)
        m_labels[v.first]->SetStaticText(v.second->c_str());
    for (CSFStatic* l : m_zalNetLabels)
        l->ShowWindow(net);
    m_checks[DC_ZAL_ENABLE]->SetCheck(z.enable);
    m_checks[DC_ZAL_DIAL]->SetCheck(z.dial);
    FillCombo(DC_ZAL_NET_TYPE, z.netType, true);
    FillCombo(DC_ZAL_AUTH, z.authMode, true);
    m_edits[DC_ZAL_APN]->SetWindowTextW(z.apn.c_str());
    m_edits[DC_ZAL_DIAL_NUMBER]->SetWindowTextW(z.dialNumber.c_str());
    m_edits[DC_ZAL_USER]->SetWindowTextW(z.user.c_str());
    m_edits[DC_ZAL_PASSWORD]->SetWindowTextW(z.password.c_str());
    for (int id : {DC_ZAL_ENABLE, DC_ZAL_DIAL})
        m_checks[id]->ShowWindow(net);
    for (int id : {DC_ZAL_NET_TYPE, DC_ZAL_AUTH})
        m_combos[id]->ShowWindow(net);
    for (int id : {DC_ZAL_APN, DC_ZAL_DIAL_NUMBER, DC_ZAL_USER, DC_ZAL_PASSWORD})
        m_edits[id]->ShowWindow(net);
    m_buttons[DC_ZAL_APPLY]->ShowWindow(net);
    m_buttons[DC_ZAL_APPLY]->EnableWindow(z.applyEnabled);
    m_buttons[DC_ZAL_REFRESH]->ShowWindow(net);
    m_refreshing = false;
}

void CDevConfigEventImp::RefreshAcs()
{
    if (!TabReady(kAcsTab))
        return;
    UpdatesHeld held(m_pView ? m_pView->GetUIWnd() : nullptr);
    const FrameModel& f = m_logic->Frame();
    const AcsModel& a = m_logic->AcsTab().Model();
    const bool show = f.acsTab;
    const bool access = show && a.subPage == 0;
    const bool network = show && a.subPage == 1;
    const bool reader = access && a.osdpSupported && !f.applyTo;
    const bool on = !f.applyTo;
    auto session = m_logic->Session();
    const bool autoRegister = network && session && session->IsAutoRegisterSupported();
    m_refreshing = true;
    m_radios[DC_ACS_TAB_CONFIG]->ShowWindow(show);
    m_radios[DC_ACS_TAB_NETWORK]->ShowWindow(show);
    m_radios[DC_ACS_TAB_CONFIG]->SetCheck(a.subPage == 0);
    m_radios[DC_ACS_TAB_NETWORK]->SetCheck(a.subPage == 1);
    for (CSFStatic* l : m_acsAccessLabels)
        l->ShowWindow(access);
    m_acsChannelSection.Show(access);
    m_acsReaderSection.Show(reader);
    m_acsPortSection.Show(network);
    m_acsAutoSection.Show(autoRegister);
    m_labels[10000 + DC_ACS_EXPORT_PATH]->ShowWindow(access && on);
    for (CSFStatic* l : m_acsReaderLabels)
        l->ShowWindow(reader);
    for (CSFStatic* l : m_acsNetworkLabels)
        l->ShowWindow(network);
    for (int id : {DC_ACS_HOST_IP, DC_ACS_HOST_PORT, DC_ACS_DEVICE_ID, DC_ACS_AUTO})
        m_labels[10000 + id]->ShowWindow(autoRegister);
    FillCombo(DC_ACS_CHANNEL, a.channel, on);
    FillCombo(DC_ACS_CONVERSION, a.conversion, on);
    FillCombo(DC_ACS_PORT, a.port, on);
    FillCombo(DC_ACS_BITRATE, a.bitRate, on);
    m_combos[DC_ACS_CHANNEL]->ShowWindow(access);
    m_combos[DC_ACS_CONVERSION]->ShowWindow(access);
    m_combos[DC_ACS_PORT]->ShowWindow(reader);
    m_combos[DC_ACS_BITRATE]->ShowWindow(reader);
    m_checks[DC_ACS_OSDP]->SetCheck(a.osdp);
    m_checks[DC_ACS_OSDP]->ShowWindow(reader);
    m_edits[DC_ACS_EXPORT_PATH]->SetWindowTextW(QString::fromStdString(a.exportFolder).toStdU16String().c_str());
    m_edits[DC_ACS_EXPORT_PATH]->ShowWindow(access && on);
    m_buttons[DC_ACS_GET]->ShowWindow(access && on);
    m_buttons[DC_ACS_GET]->EnableWindow(!a.busy);
    m_edits[DC_ACS_TCP_PORT]->SetWindowTextW(a.tcpPort.c_str());
    m_edits[DC_ACS_TCP_PORT]->ShowWindow(network);
    m_edits[DC_ACS_TCP_PORT]->EnableWindow(on);
    m_buttons[DC_ACS_SAVE_TCP]->ShowWindow(network);
    m_buttons[DC_ACS_SAVE_TCP]->EnableWindow(on);
    m_edits[DC_ACS_HOST_IP]->SetWindowTextW(a.hostIP.c_str());
    m_edits[DC_ACS_HOST_PORT]->SetWindowTextW(a.hostPort.c_str());
    m_edits[DC_ACS_DEVICE_ID]->SetWindowTextW(a.deviceId.c_str());
    m_checks[DC_ACS_AUTO]->SetCheck(a.autoEnable);
    for (int id : {DC_ACS_HOST_IP, DC_ACS_HOST_PORT, DC_ACS_DEVICE_ID}) {
        m_edits[id]->ShowWindow(autoRegister);
        m_edits[id]->EnableWindow(on);
    }
    m_checks[DC_ACS_AUTO]->ShowWindow(autoRegister);
    m_buttons[DC_ACS_SAVE_AUTO]->ShowWindow(autoRegister);
    m_buttons[DC_ACS_SAVE_AUTO]->EnableWindow(on);
    m_refreshing = false;
}

void CDevConfigEventImp::RefreshAndroid()
{
    if (!TabReady(kAndroidTab))
        return;
    UpdatesHeld held(m_pView ? m_pView->GetUIWnd() : nullptr);
    const FrameModel& f = m_logic->Frame();
    const bool show = f.androidTab;
    const AndroidModel& a = m_logic->AndroidTab().Model();
    const bool on = !f.applyTo;
    // The tab row picks the section shown: app address, debug bridge, log export.
    const bool app = show && a.applyMode == 0;
    const bool debug = show && a.applyMode == 1;
    const bool logs = show && a.applyMode == 2;
    m_refreshing = true;
    const std::pair<int, bool> rowLabels[] = {{DC_AND_IP, app},    {DC_AND_ON, debug},     {DC_AND_TIMEOUT, debug},
                                              {DC_AND_PATH, logs}, {DC_AND_STATUS, logs}, {DC_AND_MAC, logs}};
    for (const auto& row : rowLabels)
        m_labels[10000 + row.first]->ShowWindow(row.second);
    const int tabs[] = {DC_AND_TAB_APP, DC_AND_TAB_DEBUG, DC_AND_TAB_EXPORT};
    for (int i = 0; i < 3; ++i) {
        m_radios[tabs[i]]->ShowWindow(show);
        m_radios[tabs[i]]->SetCheck(a.applyMode == i);
        m_radios[tabs[i]]->EnableWindow(on);
    }
    m_radios[DC_AND_ON]->SetCheck(a.adbChoice == 1);
    m_radios[DC_AND_OFF]->SetCheck(a.adbChoice == 2);
    for (int id : {DC_AND_ON, DC_AND_OFF}) {
        m_radios[id]->ShowWindow(debug);
        m_radios[id]->EnableWindow(on);
    }
    m_edits[DC_AND_IP]->ShowWindow(app);
    m_edits[DC_AND_TIMEOUT]->ShowWindow(debug);
    m_edits[DC_AND_PATH]->ShowWindow(logs);
    m_edits[DC_AND_IP]->EnableWindow(on);
    m_edits[DC_AND_PATH]->SetWindowTextW(QString::fromStdString(a.exportFolder).toStdU16String().c_str());
    const std::pair<int, bool> buttons[] = {
        {DC_AND_MODIFY, app}, {DC_AND_COMMISSION, debug}, {DC_AND_SELECT_PATH, logs}, {DC_AND_EXPORT, logs}};
    for (const auto& button : buttons) {
        m_buttons[button.first]->ShowWindow(button.second);
        m_buttons[button.first]->EnableWindow(on || button.first == DC_AND_SELECT_PATH);
    }
    m_buttons[DC_AND_CANCEL]->ShowWindow(logs && a.cancelShown);
    const char16_t* state = a.switchState == 2 ? u"Debug bridge: On" : a.switchState == 1 ? u"Debug bridge: Off"
                                                                                         : u"Debug bridge: unknown";
    m_labels[DC_AND_STATE]->SetStaticText(GetLangText(state));
    std::u16string status = a.status;
    if (status.empty() && a.cancelShown)
        status = Decimal(a.percent) + u"%";
    m_labels[DC_AND_STATUS]->SetStaticText(status.c_str());
    m_labels[DC_AND_MAC]->SetStaticText(QString::fromStdString(a.mac).toStdU16String().c_str());
    m_labels[DC_AND_STATE]->ShowWindow(debug);
    m_labels[DC_AND_STATUS]->ShowWindow(logs);
    m_labels[DC_AND_MAC]->ShowWindow(logs);
    m_refreshing = false;
}

void CDevConfigEventImp::FillCombo(int id, const ListModel& list, bool enabled)
{
    CSFComboBox* combo = m_combos[id];
    combo->ResetContent();
    for (const auto& item : list.items)
        combo->AddString(item.c_str());
    if (list.selected >= 0)
        combo->SetCurSel(list.selected);
    combo->EnableWindow(enabled && list.enabled);
}

void CDevConfigEventImp::SetSlider(int id, const SliderModel& slider, bool enabled)
{
    CSFSliderCtrl* s = m_sliders[id];
    s->SetRange(slider.minimum, slider.maximum, 1);
    s->SetPos(slider.position);
    s->EnableWindow(enabled && slider.enabled);
}

void CDevConfigEventImp::RefreshEncode()
{
    if (!TabReady(kEncodeTab))
        return;
    UpdatesHeld held(m_pView ? m_pView->GetUIWnd() : nullptr);
    const bool show = m_logic->Frame().encodePage;
    EncodeModel& e = m_logic->EncodeTab().Model();
    const bool on = e.inputsEnabled;
    m_labels[DC_MAIN_IFRAME_RANGE]->SetStaticText(e.iFrameRange.c_str());
    m_checks[DC_WATERMARK_SWITCH]->SetCheck(e.watermarkOn);
    m_edits[DC_WATERMARK_TEXT]->SetWindowTextW(e.watermarkText.c_str());
    m_edits[DC_WATERMARK_TEXT]->EnableWindow(e.watermarkOn);
    m_refreshing = true;
    for (CSFStatic* label : m_encodeLabels)
        label->ShowWindow(show);
    FillCombo(DC_ENC_CHANNEL, e.channel, on);
    const struct {
        const StreamModel& s;
        int compression, resolution, frame, frameValue, cbr, vbr, quality, qualityValue, bitRate, custom, audioEncode;
    } streams[] = {{e.main, DC_MAIN_COMPRESSION, DC_MAIN_RESOLUTION, DC_MAIN_FRAME, DC_MAIN_FRAME_VALUE, DC_MAIN_CBR,
                    DC_MAIN_VBR, DC_MAIN_QUALITY, DC_MAIN_QUALITY_VALUE, DC_MAIN_BITRATE, DC_MAIN_CUSTOM,
                    DC_MAIN_AUDIOENCODE},
                   {e.sub, DC_SUB_COMPRESSION, DC_SUB_RESOLUTION, DC_SUB_FRAME, DC_SUB_FRAME_VALUE, DC_SUB_CBR,
                    DC_SUB_VBR, DC_SUB_QUALITY, DC_SUB_QUALITY_VALUE, DC_SUB_BITRATE, DC_SUB_CUSTOM,
                    DC_SUB_AUDIOENCODE}};
    FillCombo(DC_MAIN_STREAMTYPE, e.main.streamType, on);
    m_combos[DC_MAIN_STREAMTYPE]->ShowWindow(show);
    for (const auto& st : streams) {
        FillCombo(st.compression, st.s.compression, on);
        FillCombo(st.resolution, st.s.resolution, on);
        FillCombo(st.bitRate, st.s.bitRate, on);
        FillCombo(st.audioEncode, st.s.audioEncode, on);
        SetSlider(st.frame, st.s.frame, on);
        SetSlider(st.quality, st.s.quality, on);
        m_labels[st.frameValue]->SetStaticText(Decimal(st.s.frame.position).c_str());
        m_labels[st.qualityValue]->SetStaticText(Decimal(st.s.quality.position).c_str());
        m_radios[st.cbr]->SetCheck(st.s.bitRateControl == 0);
        m_radios[st.vbr]->SetCheck(st.s.bitRateControl != 0);
        m_radios[st.cbr]->EnableWindow(on && st.s.controlEnabled);
        m_radios[st.vbr]->EnableWindow(on && st.s.controlEnabled);
        m_edits[st.custom]->SetWindowTextW(st.s.customBitRate.c_str());
        m_edits[st.custom]->EnableWindow(on);
        for (int id : {st.compression, st.resolution, st.bitRate, st.audioEncode})
            m_combos[id]->ShowWindow(show);
        for (int id : {st.frame, st.quality})
            m_sliders[id]->ShowWindow(show);
        for (int id : {st.cbr, st.vbr})
            m_radios[id]->ShowWindow(show);
        m_edits[st.custom]->ShowWindow(show && st.s.customShown);
    }
    m_combos[DC_ENC_CHANNEL]->ShowWindow(show);
    // The sampling rows stay hidden while the device does not offer them.
    const bool sampling = show && !e.samplingUnsupported;
    for (const auto& rates : {std::make_pair(DC_MAIN_SAMPLING, &e.main), std::make_pair(DC_SUB_SAMPLING, &e.sub)}) {
        if (!e.samplingUnsupported) {
            FillCombo(rates.first, rates.second->samplingRate, on);
            if (rates.second->samplingRate.selected < 0)
                m_combos[rates.first]->SetCurSelNegative(-1); // none chosen yet: the list shows none
        }
        m_combos[rates.first]->ShowWindow(sampling);
        m_labels[10000 + rates.first]->ShowWindow(sampling);
    }
    m_checks[DC_MAIN_AUDIO]->SetCheck(e.main.audioEnable);
    m_checks[DC_MAIN_AUDIO]->EnableWindow(on && e.main.audioEnableEnabled);
    m_checks[DC_SUB_VIDEO]->SetCheck(e.sub.videoEnable);
    m_checks[DC_SUB_VIDEO]->EnableWindow(on);
    m_checks[DC_SUB_AUDIO]->SetCheck(e.sub.audioEnable);
    m_checks[DC_SUB_AUDIO]->EnableWindow(on && e.sub.audioEnableEnabled);
    for (int id : {DC_MAIN_AUDIO, DC_SUB_VIDEO, DC_SUB_AUDIO})
        m_checks[id]->ShowWindow(show);
    m_buttons[DC_BTN_OK]->ShowWindow(show);
    m_buttons[DC_BTN_OK]->EnableWindow(on);
    m_refreshing = false;
}

void CDevConfigEventImp::RefreshImage()
{
    if (!TabReady(kImageTab))
        return;
    UpdatesHeld held(m_pView ? m_pView->GetUIWnd() : nullptr);
    const bool page = m_logic->Frame().imagePage;
    const bool show = page && !m_fullScreen; // full screen shows the video alone
    ImageModel& im = m_logic->ImageTab().Model();
    const bool on = im.inputsEnabled;
    m_refreshing = true;
    for (CSFStatic* label : m_imageLabels)
        label->ShowWindow(show);
    FillCombo(DC_IMG_CHANNEL, im.channel, on);
    ListModel profile = im.profile;
    profile.enabled = true;
    FillCombo(DC_IMG_PROFILE, profile, on);
    ListModel backlight = im.backlight;
    backlight.enabled = im.loaded;
    FillCombo(DC_IMG_BACKLIGHT, backlight, on);
    const std::pair<int, int> sliders[] = {{DC_IMG_BRIGHTNESS, im.brightness}, {DC_IMG_CONTRAST, im.contrast},
                                           {DC_IMG_GAMMA, im.gamma},           {DC_IMG_SATURATION, im.saturation},
                                           {DC_IMG_LEVEL, im.level}};
    for (const auto& s : sliders) {
        m_sliders[s.first]->SetPos(s.second);
        m_sliders[s.first]->EnableWindow(on && im.loaded);
        m_sliders[s.first]->ShowWindow(show);
        m_labels[20000 + s.first]->SetStaticText(Decimal(s.second).c_str());
    }
    const bool level = im.backlight.selected == 2 || im.backlight.selected == 3;
    m_sliders[DC_IMG_LEVEL]->ShowWindow(show && level);
    m_labels[10000 + DC_IMG_LEVEL]->ShowWindow(show && level);
    const int radios[] = {DC_IMG_COLOR, DC_IMG_AUTO, DC_IMG_BLACKWHITE};
    for (int i = 0; i < 3; ++i) {
        m_radios[radios[i]]->SetCheck(im.dayNight == i);
        m_radios[radios[i]]->EnableWindow(on && im.loaded);
        m_radios[radios[i]]->ShowWindow(show);
    }
    const std::pair<int, int> colorModes[] = {{DC_IMG_SOFT, 1}, {DC_IMG_STANDARD, 2}, {DC_IMG_VIVID, 3}};
    for (const auto& m : colorModes) {
        m_radios[m.first]->SetCheck(im.colorMode == m.second);
        m_radios[m.first]->EnableWindow(on && im.loaded && im.colorModeSupported);
        m_radios[m.first]->ShowWindow(show);
    }
    m_buttons[DC_IMG_DEFAULT]->EnableWindow(on && im.loaded);
    m_buttons[DC_IMG_DEFAULT]->ShowWindow(show);
    m_edits[DC_IMG_NAME]->SetWindowTextW(im.channelName.c_str());
    m_edits[DC_IMG_NAME]->EnableWindow(on && im.loaded && !m_logic->IsSavePending());
    m_edits[DC_IMG_NAME]->ShowWindow(show);
    // Usable once the camera confirmed focus reports for the running preview.
    m_buttons[DC_IMG_EASY_FOCUS]->EnableWindow(m_logic->ImageTab().FocusAvailable());
    m_buttons[DC_IMG_EASY_FOCUS]->ShowWindow(show);
    // Offered after a successful read of the channel; always shown in full screen.
    m_buttons[DC_IMG_FULL_SCREEN]->ShowWindow(m_fullScreen || (show && im.loaded));
    if (m_video) {
        m_video->setVisible(page);
        if (!page)
            static_cast<QLabel*>(m_video.data())->clear();
    }
    for (int id : {DC_IMG_CHANNEL, DC_IMG_PROFILE, DC_IMG_BACKLIGHT})
        m_combos[id]->ShowWindow(show);
    m_refreshing = false;
}

void CDevConfigEventImp::AddTreeItem(CSFTreeCtrl* tree, void* group, int g, const TreeDeviceItem& device, bool multi)
{
    TreeShown& shown = multi ? m_multiShown : m_devShown;
    const std::u16string address = QString::fromStdString(device.address).toStdU16String();
    void* item = tree->InsertItem(address.c_str(), group, SFTREE_LAST);
    tree->SetItemData(item, static_cast<unsigned long>(device.data));
    (multi ? m_multiItems : m_devItems)[item] = {g, static_cast<int>(shown.items[g].size())};
    shown.items[g].push_back(item);
    if (multi) {
        tree->SetCheck(item, device.checked);
        tree->SetItemUserCheckable(item, device.enabled);
        if (device.resultState >= 0) {
            // Each device's outcome as its icon; the tooltip names it.
            tree->SetItemIconBack(item, device.resultState == 1 ? u"/ok.png" : u"/error.png");
            tree->SetToolTipText(item, GetLangText(device.resultState == 1 ? u"Success" : u"Failed"));
        }
    }
}

void CDevConfigEventImp::FillTree(CSFTreeCtrl* tree, const std::vector<TreeGroup>& groups, bool multi)
{
    auto& items = multi ? m_multiItems : m_devItems;
    TreeShown& shown = multi ? m_multiShown : m_devShown;
    items.clear();
    shown = TreeShown();
    shown.built = true;
    shown.revision = m_logic->TreeRevision();
    tree->DeleteAllItems();
    for (size_t g = 0; g < groups.size(); ++g) {
        const std::u16string label = QString::fromStdString(groups[g].label).toStdU16String();
        void* group = tree->InsertItem(label.c_str(), SFTREE_ROOT, SFTREE_LAST);
        tree->SetItemData(group, 0xFFFFFFFFul);
        items[group] = {static_cast<int>(g), -1};
        shown.labels.push_back(groups[g].label);
        shown.groups.push_back(group);
        shown.items.emplace_back();
        for (const TreeDeviceItem& device : groups[g].devices)
            AddTreeItem(tree, group, static_cast<int>(g), device, multi);
        tree->ExpandTreeItem(group, 2);
    }
}

void CDevConfigEventImp::SyncTree(CSFTreeCtrl* tree, const std::vector<TreeGroup>& groups, bool multi)
{
    // Each item's selection is applied with the others once the tree is synced.
    struct Batch
    {
        CSFTreeCtrl* tree;
        explicit Batch(CSFTreeCtrl* t) : tree(t) { tree->BeginBatch(); }
        ~Batch() { tree->EndBatch(); }
    } batch(tree);
    const TreeShown& shown = multi ? m_multiShown : m_devShown;
    bool sameGroups = shown.built && shown.revision == m_logic->TreeRevision() && shown.labels.size() == groups.size();
    for (size_t g = 0; sameGroups && g < groups.size(); ++g)
        sameGroups = shown.labels[g] == groups[g].label && shown.items[g].size() <= groups[g].devices.size();
    if (!sameGroups) {
        FillTree(tree, groups, multi);
        return;
    }
    for (size_t g = 0; g < groups.size(); ++g)
        for (size_t d = shown.items[g].size(); d < groups[g].devices.size(); ++d)
            AddTreeItem(tree, shown.groups[g], static_cast<int>(g), groups[g].devices[d], multi);
}

// The trees are drawn once at the end of the task that changed them.
void CDevConfigEventImp::RefreshTrees()
{
    if (!m_devTree || m_treesHeld)
        return;
    m_treesHeld = true;
    std::weak_ptr<CDevConfigEventImp> self = weak_from_this();
    TrivaneBase::RunAtTaskEnd([self]() {
        if (auto window = self.lock())
            window->FlushTrees();
    });
}

void CDevConfigEventImp::FlushTrees()
{
    m_treesHeld = false;
    if (!m_devTree)
        return;
    m_refreshing = true;
    SyncTree(m_devTree, m_logic->DevTree(), false);
    SyncTree(m_multiTree, m_logic->MultiTree(), true);
    m_refreshing = false;
}

// ---------------------------------------------------------------------------
// User actions

void* CDevConfigEventImp::TreeItem(bool multi, int group, int device) const
{
    const TreeShown& shown = multi ? m_multiShown : m_devShown;
    if (group < 0 || group >= static_cast<int>(shown.groups.size()))
        return nullptr;
    if (device < 0)
        return shown.groups[group];
    return device < static_cast<int>(shown.items[group].size()) ? shown.items[group][device] : nullptr;
}

void CDevConfigEventImp::OnItemDbClick(void* item, POINT&)
{
    if (const auto* multi = m_multiItems.Find(item)) {
        if (multi->second >= 0)
            m_logic->ShowDeviceResultDetails(multi->first, multi->second);
        return;
    }
    const auto* found = m_devItems.Find(item);
    if (found == nullptr || found->second < 0)
        return;
    const auto& groups = m_logic->DevTree();
    m_logic->SetSelectedDevice(groups[found->first].devices[found->second].data);
    m_logic->SelectDevice();
}

void CDevConfigEventImp::OnItemCheckStateChanged(void* item, int checked)
{
    if (m_refreshing)
        return;
    const auto* found = m_multiItems.Find(item);
    if (found == nullptr)
        return;
    m_logic->SetChecked(found->first, found->second, checked != 0);
}

void CDevConfigEventImp::BTN_OnClicked(int id)
{
    if (!m_buttons.count(id))
        BuildSettingsNow();
    switch (id) {
    case DC_BTN_APPLY_TO:
        if (m_logic->PageCode() == 5 && m_edits.count(DC_AND_IP)) {
            // The panel's address is checked as "Modify" checks it.
            char16_t text[64] = {};
            m_edits[DC_AND_IP]->GetWindowTextW(text, 64);
            m_logic->AndroidTab().Model().appAddress = QString::fromStdU16String(text).trimmed().toStdString();
        }
        m_logic->OnBtnApplyTo();
        break;
    case DC_BTN_CONFIG: m_logic->OnBtnConfig(); break;
    case DC_BTN_RETURN: m_logic->OnBtnReturn(); break;
    case DC_AND_MODIFY: {
        char16_t text[64] = {};
        m_edits[DC_AND_IP]->GetWindowTextW(text, 64);
        m_logic->AndroidTab().OnAndroidModify(QString::fromStdU16String(text).trimmed().toStdString());
        break;
    }
    case DC_AND_COMMISSION: {
        char16_t text[64] = {};
        m_edits[DC_AND_TIMEOUT]->GetWindowTextW(text, 64);
        m_logic->AndroidTab().OnAndroidCommission(m_logic->AndroidTab().Model().adbChoice, text);
        break;
    }
    case DC_AND_SELECT_PATH: {
        std::string folder;
        if (m_chooseFolder && m_chooseFolder(&folder))
            m_logic->AndroidTab().OnAndroidSelectFolder(folder);
        break;
    }
    case DC_AND_EXPORT: m_logic->AndroidTab().OnAndroidExport(); break;
    case DC_IMG_EASY_FOCUS: OnBtnEasyFocus(); break;
    case DC_IMG_DEFAULT: m_logic->ImageTab().OnBtnDefault(); break;
    case DC_MULTI_SEARCH_BUTTON: SearchTree(true); break;
    case DC_IMG_FULL_SCREEN: OnBtnFullScreen(); break;
    case DC_ACS_SAVE_TCP: m_logic->AcsTab().OnAcsSaveTcpPort(); break;
    case DC_PERIOD_SAVE:
        m_logic->PeriodTab().Model().lower = m_period->GetLowerValue();
        m_logic->PeriodTab().Model().upper = m_period->GetUpperValue();
        m_logic->PeriodTab().SavePeriod();
        break;
    case DC_ZAL_REFRESH: m_logic->ZalTab().RefreshNetSetting(); break;
    case DC_ZAL_APPLY: {
        ZalModel& z = m_logic->ZalTab().Model();
        const std::pair<int, std::u16string*> fields[] = {{DC_ZAL_APN, &z.apn},
                                                          {DC_ZAL_DIAL_NUMBER, &z.dialNumber},
                                                          {DC_ZAL_USER, &z.user},
                                                          {DC_ZAL_PASSWORD, &z.password}};
        for (const auto& field : fields) {
            char16_t text[65] = {};
            m_edits[field.first]->GetWindowTextW(text, 65);
            *field.second = text;
        }
        m_logic->ZalTab().ApplyNetSetting();
        break;
    }
    case DC_ACS_GET: {
        std::string folder;
        if (!m_logic->AcsTab().Model().busy && m_chooseFolder && m_chooseFolder(&folder))
            m_logic->AcsTab().OnAcsExport(folder);
        break;
    }
    case DC_ACS_SAVE_AUTO: {
        AcsModel& a = m_logic->AcsTab().Model();
        char16_t text[256] = {};
        m_edits[DC_ACS_HOST_IP]->GetWindowTextW(text, 64);
        a.hostIP = QString::fromStdU16String(text).trimmed().toStdU16String();
        std::fill(std::begin(text), std::end(text), 0);
        m_edits[DC_ACS_HOST_PORT]->GetWindowTextW(text, 20);
        a.hostPort = CDevConfigAcsTab::NormalizePortText(text);
        std::fill(std::begin(text), std::end(text), 0);
        m_edits[DC_ACS_DEVICE_ID]->GetWindowTextW(text, 256);
        a.deviceId = text;
        m_logic->AcsTab().OnAcsSaveAutoRegister();
        break;
    }
    case DC_AND_CANCEL: m_logic->AndroidTab().OnAndroidCancel(); break;
    case DC_BTN_OK: {
        // The custom fields are read as they stand when the user saves.
        for (bool sub : {false, true}) {
            char16_t buffer[16] = {};
            m_edits[sub ? DC_SUB_CUSTOM : DC_MAIN_CUSTOM]->GetWindowTextW(buffer, 16);
            StreamModel& st = sub ? m_logic->EncodeTab().Model().sub : m_logic->EncodeTab().Model().main;
            if (st.bitRateState.custom)
                st.customBitRate = std::u16string(buffer).substr(0, 15);
        }
        m_logic->EncodeTab().SaveEncodeSettings();
        break;
    }
    default: break;
    }
}

void CDevConfigEventImp::SelectChanged(int id, int index)
{
    if (m_refreshing)
        return;
    if (!m_combos.count(id))
        BuildSettingsNow(); // every combo box is on the panel
    switch (id) {
    case DC_ENC_CHANNEL: m_logic->EncodeTab().OnEncodeChannelChanged(index); break;
    case DC_MAIN_STREAMTYPE: m_logic->EncodeTab().OnStreamTypeChanged(index); break;
    case DC_MAIN_COMPRESSION: m_logic->EncodeTab().OnCompressionChanged(false, index); break;
    case DC_SUB_COMPRESSION: m_logic->EncodeTab().OnCompressionChanged(true, index); break;
    case DC_MAIN_RESOLUTION: m_logic->EncodeTab().OnResolutionChanged(false, index); break;
    case DC_SUB_RESOLUTION: m_logic->EncodeTab().OnResolutionChanged(true, index); break;
    case DC_MAIN_BITRATE:
    case DC_SUB_BITRATE: {
        const bool sub = id == DC_SUB_BITRATE;
        char16_t buffer[16] = {};
        m_edits[sub ? DC_SUB_CUSTOM : DC_MAIN_CUSTOM]->GetWindowTextW(buffer, 16);
        m_logic->EncodeTab().OnBitRateChanged(sub, index, buffer);
        break;
    }
    case DC_MAIN_AUDIOENCODE: m_logic->EncodeTab().OnAudioEncodeChanged(false, index); break;
    case DC_SUB_AUDIOENCODE: m_logic->EncodeTab().OnAudioEncodeChanged(true, index); break;
    case DC_MAIN_SAMPLING: m_logic->EncodeTab().OnSamplingRateChanged(false, index); break;
    case DC_SUB_SAMPLING: m_logic->EncodeTab().OnSamplingRateChanged(true, index); break;
    case DC_IMG_CHANNEL: m_logic->ImageTab().OnImageChannelChanged(index); break;
    case DC_IMG_PROFILE:
        m_logic->ImageTab().Model().profile.selected = index;
        m_logic->ImageTab().RequestVideoChannelParams(m_logic->ImageTab().GetSelectedChannel(), index);
        break;
    case DC_IMG_BACKLIGHT: m_logic->ImageTab().OnBacklightChanged(index); break;
    case DC_ACS_CHANNEL: m_logic->AcsTab().OnAcsChannelChanged(index); break;
    case DC_ZAL_NET_TYPE: m_logic->ZalTab().Model().netType.selected = index; break;
    case DC_ZAL_AUTH: m_logic->ZalTab().Model().authMode.selected = index; break;
    case DC_ACS_CONVERSION: m_logic->AcsTab().OnAcsConversionChanged(index); break;
    case DC_ACS_PORT: m_logic->AcsTab().OnAcsPortChanged(index); break;
    case DC_ACS_BITRATE: m_logic->AcsTab().OnAcsBitRateChanged(index); break;
    default: break;
    }
}

void CDevConfigEventImp::SF_OnSliderPos(int id, int pos)
{
    if (m_refreshing)
        return;
    if (id != DC_PERIOD && !m_sliders.count(id))
        BuildSettingsNow();
    switch (id) {
    case DC_MAIN_FRAME: m_logic->EncodeTab().OnFrameRateChanged(false, pos); break;
    case DC_SUB_FRAME: m_logic->EncodeTab().OnFrameRateChanged(true, pos); break;
    case DC_MAIN_QUALITY: m_logic->EncodeTab().OnQualityChanged(false, pos); break;
    case DC_SUB_QUALITY: m_logic->EncodeTab().OnQualityChanged(true, pos); break;
    case DC_IMG_BRIGHTNESS: m_logic->ImageTab().OnImageSlider(0, pos); break;
    case DC_IMG_CONTRAST: m_logic->ImageTab().OnImageSlider(1, pos); break;
    case DC_IMG_GAMMA: m_logic->ImageTab().OnImageSlider(2, pos); break;
    case DC_IMG_SATURATION: m_logic->ImageTab().OnImageSlider(3, pos); break;
    case DC_IMG_LEVEL: m_logic->ImageTab().OnImageSlider(4, pos); break;
    case DC_PERIOD: // the handles change nothing until "Save"
        m_logic->PeriodTab().OnPeriodSlider(m_period->GetLowerValue(), m_period->GetUpperValue());
        break;
    default: break;
    }
}

void CDevConfigEventImp::RADIO_OnClicked(int checked, int id, POINT)
{
    if (m_refreshing)
        return;
    if (!m_radios.count(id))
        BuildSettingsNow();
    switch (id) {
    case DC_TAB_ENCODE:
    case DC_TAB_IMAGE:
    case DC_TAB_FILE:
        // A tab cannot be unchecked; a click on the shown one does nothing.
        if (checked)
            m_logic->OnTabClicked(id == DC_TAB_ENCODE ? 0 : id == DC_TAB_IMAGE ? 1 : 2);
        RefreshFrame();
        break;
    case DC_MAIN_CBR: m_logic->EncodeTab().OnBitRateControlChanged(false, 0); break;
    case DC_MAIN_VBR: m_logic->EncodeTab().OnBitRateControlChanged(false, 1); break;
    case DC_SUB_CBR: m_logic->EncodeTab().OnBitRateControlChanged(true, 0); break;
    case DC_SUB_VBR: m_logic->EncodeTab().OnBitRateControlChanged(true, 1); break;
    case DC_IMG_COLOR: m_logic->ImageTab().OnDayNightChanged(0); break;
    case DC_IMG_AUTO: m_logic->ImageTab().OnDayNightChanged(1); break;
    case DC_IMG_BLACKWHITE: m_logic->ImageTab().OnDayNightChanged(2); break;
    case DC_IMG_SOFT: m_logic->ImageTab().OnColorModeChanged(1); break;
    case DC_IMG_STANDARD: m_logic->ImageTab().OnColorModeChanged(2); break;
    case DC_IMG_VIVID: m_logic->ImageTab().OnColorModeChanged(3); break;
    case DC_ZAL_TAB_INFO:
    case DC_ZAL_TAB_NET:
        m_logic->ZalTab().OnZalSubPage(id == DC_ZAL_TAB_NET ? 1 : 0);
        break;
    case DC_ZAL_ENABLE: m_logic->ZalTab().Model().enable = checked != 0; break;
    case DC_ZAL_DIAL: m_logic->ZalTab().Model().dial = checked != 0; break;
    case DC_ACS_TAB_CONFIG:
    case DC_ACS_TAB_NETWORK:
        m_logic->AcsTab().OnAcsSubPage(id == DC_ACS_TAB_NETWORK ? 1 : 0);
        break;
    case DC_ACS_OSDP: m_logic->AcsTab().OnAcsOsdpClicked(checked != 0); break;
    case DC_ACS_AUTO: m_logic->AcsTab().Model().autoEnable = checked != 0; break;
    case DC_AND_TAB_APP:
    case DC_AND_TAB_DEBUG:
    case DC_AND_TAB_EXPORT:
        m_logic->AndroidTab().OnAndroidTab(id - DC_AND_TAB_APP);
        break;
    case DC_AND_ON:
    case DC_AND_OFF:
        m_logic->AndroidTab().Model().adbChoice = id == DC_AND_ON ? 1 : 2;
        RefreshAndroid();
        break;
    case DC_MAIN_AUDIO: m_logic->EncodeTab().Model().main.audioEnable = checked != 0; break;
    case DC_SUB_VIDEO: m_logic->EncodeTab().OnSubVideoChanged(checked != 0); break;
    case DC_SUB_AUDIO: m_logic->EncodeTab().Model().sub.audioEnable = checked != 0; break;
    default: break;
    }
}

void CDevConfigEventImp::EDIT_OnTextChange(unsigned int id, char16_t* text)
{
    if (m_refreshing || !text)
        return;
    if (!m_edits.count(static_cast<int>(id)))
        BuildSettingsNow();
    if (id == DC_ZAL_APN || id == DC_ZAL_DIAL_NUMBER || id == DC_ZAL_USER || id == DC_ZAL_PASSWORD) {
        // No spaces and no CJK ideographs; the longest field takes 64 characters.
        std::u16string kept;
        for (const char16_t* c = text; *c; ++c)
            if (*c != u' ' && !(*c >= 0x4E00 && *c <= 0x9FA5))
                kept.push_back(*c);
        kept = kept.substr(0, id == DC_ZAL_APN ? 32 : 64);
        if (kept != text) {
            m_refreshing = true;
            m_edits[id]->SetWindowTextW(kept.c_str());
            m_refreshing = false;
        }
        return;
    }
    if (id == DC_IMG_NAME) {
        // A channel name holds at most 15 characters.
        const std::u16string typed(text);
        if (typed.size() > 15) {
            m_refreshing = true;
            m_edits[id]->SetWindowTextW(typed.substr(0, 15).c_str());
            m_refreshing = false;
        }
        return;
    }
    if (id == DC_ACS_TCP_PORT || id == DC_ACS_HOST_PORT) {
        const std::u16string normal = CDevConfigAcsTab::NormalizePortText(text);
        if (id == DC_ACS_TCP_PORT)
            m_logic->AcsTab().OnAcsTcpPortText(normal);
        else
            m_logic->AcsTab().Model().hostPort = normal;
        if (normal != text) {
            m_refreshing = true;
            m_edits[id]->SetWindowTextW(normal.c_str());
            m_refreshing = false;
        }
    }
}

void CDevConfigEventImp::EDIT_OnEnterPressed(unsigned int id, char16_t* text)
{
    if (id == DC_ACS_TCP_PORT) {
        m_logic->AcsTab().OnAcsTcpPortEntered();
        return;
    }
    if (id == DC_IMG_NAME && text)
        m_logic->ImageTab().OnChannelNameEntered(text);
    if ((id == DC_MAIN_CUSTOM || id == DC_SUB_CUSTOM) && text)
        m_logic->EncodeTab().OnCustomBitRateEntered(id == DC_SUB_CUSTOM, text);
    if (id == DC_DEV_SEARCH)
        SearchTree(false);
    if (id == DC_MULTI_SEARCH)
        SearchTree(true);
}

void CDevConfigEventImp::SearchTree(bool multi)
{
    char16_t buffer[64] = {};
    m_edits[multi ? DC_MULTI_SEARCH : DC_DEV_SEARCH]->GetWindowTextW(buffer, 64);
    if (multi)
        m_logic->SearchMultiTree(buffer);
    else if (!m_logic->SearchDevTree(buffer))
        m_edits[DC_DEV_SEARCH]->SetWindowTextW(u""); // a device search runs
}

void CDevConfigEventImp::ShowMessage(const std::u16string& text, const std::u16string& title)
{
    m_messageBox(text, title, 0);
}

bool CDevConfigEventImp::Ask(const std::u16string& text, const std::u16string& title)
{
    return m_messageBox(text, title, 1) == 1;
}

void CDevConfigEventImp::ShowTimedWarning(const std::u16string& text, const std::u16string& title, int ms)
{
    if (m_timedWarning)
        m_timedWarning(text, title, ms);
    else
        ShowTimedMessageBox(text.c_str(), title.c_str(), m_pView ? m_pView->GetUIWnd() : nullptr, ms);
}

bool CDevConfigEventImp::AskAccount(const std::u16string& device, const std::u16string& why, std::string* user,
                                    std::string* password)
{
    return m_accountDialog && m_accountDialog(device, why, user, password);
}

// ---------------------------------------------------------------------------
// Device list and main window

void CDevConfigEventImp::UpdateDevicesInTrees(const DeviceInfoPtr& device, bool, int position)
{
    m_logic->AddDeviceToDevTree(device, position);
}

void CDevConfigEventImp::MirrorDeviceList(const std::shared_ptr<CDeviceListUILogic>& list, bool shown)
{
    FollowDeviceList(m_mirror, list, weak_from_this(), &CDevConfigEventImp::ApplyDeviceNotice,
                     &CDevConfigEventImp::RebuildTrees, shown, FollowedList::Devices,
                     &CDevConfigEventImp::OnDeviceListEvent);
}

// Highest address first, each device with its place in the list.
void CDevConfigEventImp::RebuildTrees(const DeviceListNotice& notice)
{
    ClearDeviceTree();
    ForEachInitializedByAddress(notice, [this](const DeviceInfoPtr& device, int position) {
        const SearchDeviceRecord& record = device->searchRecord;
        if (MatchSearchFilter(FixedText(record.ip), record.ipVersion, FixedText(record.deviceType)))
            AddDevicesToTrees(record, device->addressConflict, position);
    });
}

void CDevConfigEventImp::OnDeviceListEvent(DeviceListEvent event)
{
    if (event == DeviceListEvent::SearchStarted || event == DeviceListEvent::Remerged)
        LogoutDevice();
}

// As the list's per-device calls were: a new search empties both trees, an
// initialised device (found so, or initialised later) joins them under its
// list index; hand-added platforms stay out.
void CDevConfigEventImp::ApplyDeviceNotice(const DeviceListNotice& n)
{
    m_logic->BeginDeviceBatch();
    if (n.reset) {
        m_listIndex.clear();
        m_logic->ClearDeviceTrees();
    }
    for (const DeviceInfoPtr& device : n.removed)
        m_listIndex.Erase(device.get());
    auto join = [this](const DeviceInfoPtr& device, int index) {
        if (!IsDeviceInitialized(device->searchRecord) || CDeviceListUILogic::IsPlatformPlaceholder(*device))
            return;
        m_logic->AddDeviceToDevTree(device, index);
        m_logic->AddDeviceToMultiTree(device->searchRecord, index);
    };
    for (const DeviceInfoPtr& device : n.changed) {
        if (const int* known = m_listIndex.Find(device.get()))
            join(device, *known);
    }
    for (size_t i = 0; i < n.added.size(); ++i) {
        const int index = static_cast<int>(n.AddedIndex(i));
        m_listIndex[n.added[i].get()] = index;
        join(n.added[i], index);
    }
    m_logic->EndDeviceBatch();
}

void CDevConfigEventImp::AddDevicesToTrees(const SearchDeviceRecord& record, bool, int position)
{
    m_logic->AddDeviceToMultiTree(record, position);
}

bool CDevConfigEventImp::MatchSearchFilter(const std::string& ip, int ipVersion, const std::string& type)
{
    return m_logic->MatchSearchFilter(type, ipVersion, ip);
}

void CDevConfigEventImp::MovePage(RECT* rect)
{
    if (!m_pView || !rect)
        return;
    m_pageRect = *rect;
    if (!m_fullScreen)
        m_pView->MoveWindow(rect);
    else if (QWidget* parent = GetWidget() ? GetWidget()->parentWidget() : nullptr)
        m_pView->MoveWindow(0, 0, parent->width(), parent->height());
}

void CDevConfigEventImp::OnBtnFullScreen()
{
    if (m_fullScreen) {
        LeaveFullScreen();
        return;
    }
    BuildTab(kImageTab);
    if (!m_video || !m_pView)
        return;
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect g = screen ? screen->geometry() : QRect(0, 0, 1920, 1080);
    m_fullScreen = true;
    if (m_mainHooks.move)
        m_mainHooks.move(g.x(), g.y(), g.width(), g.height(), true);
    if (m_mainHooks.showBars)
        m_mainHooks.showBars(false);
    m_pView->MoveWindow(0, 0, g.width(), g.height());
    m_video->setGeometry(0, 0, g.width(), g.height());
    CSFButton* button = m_buttons[DC_IMG_FULL_SCREEN];
    button->MoveWindow(g.width() - 30, g.height() - 30, 24, 24);
    SetFullScreenLook(button, true);
    RefreshFrame();
}

void CDevConfigEventImp::LeaveFullScreen()
{
    if (!m_fullScreen)
        return;
    m_fullScreen = false;
    if (m_mainHooks.move)
        m_mainHooks.move(0, 0, 1100, 740, false);
    if (m_pView && m_pageRect.right > m_pageRect.left)
        m_pView->MoveWindow(&m_pageRect);
    if (m_mainHooks.showBars)
        m_mainHooks.showBars(true);
    SetFullScreenLook(m_buttons[DC_IMG_FULL_SCREEN], false);
    Layout();
    RefreshFrame();
}

void CDevConfigEventImp::OnPageShown(bool shown)
{
    if (m_mirror)
        m_mirror->SetShown(shown);
}

CSFComboBox* CDevConfigEventImp::Combo(int id) { return FindOrBuild(m_combos, id); }
CSFSliderCtrl* CDevConfigEventImp::Slider(int id) { return FindOrBuild(m_sliders, id); }
CSFStatic* CDevConfigEventImp::Label(int id) { return FindOrBuild(m_labels, id); }
CSFButton* CDevConfigEventImp::Button(int id) { return FindOrBuild(m_buttons, id); }
CSFRadioBox* CDevConfigEventImp::Radio(int id) { return FindOrBuild(m_radios, id); }
CSFEditCtrl* CDevConfigEventImp::Edit(int id) { return FindOrBuild(m_edits, id); }
CSFRadioBox* CDevConfigEventImp::Check(int id) { return FindOrBuild(m_checks, id); }

void CDevConfigEventImp::PaintFrame(uintptr_t window, const uint32_t* pixels, int32_t width, int32_t height, void*)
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
            if (reinterpret_cast<uintptr_t>(w) == window && w->objectName() == name) {
                static_cast<QLabel*>(w)->setPixmap(QPixmap::fromImage(copy));
                return;
            }
        }
    }, Qt::QueuedConnection);
}

std::shared_ptr<CDevConfigEventImp> CreateDevConfigEventImp(void* parentWindow,
                                                            const std::shared_ptr<CLoginUILogic>& session,
                                                            bool deferContents)
{
    auto window = std::make_shared<CDevConfigEventImp>(parentWindow);
    if (window->CreateView(session, deferContents) != 0)
        return nullptr;
    return window;
}
