#include "sysconfig/ui/SysTabEventImp.h"

#include "helper/DottedIPv4.h"
#include "helper/LangText.h"
#include "helper/ui/SkinnedControls.h"
#include "sysconfig/SysConfigTypes.h"
#include "sysconfig/ui/SysConfigEventImp.h"
#include "threadtaskbase/SFLoopPass.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWidgetFacade.h"
#include "widgets/SFWindowStyles.h"

#include <QDebug>
#include <QLabel>
#include <QString>
#include <QTimer>
#include <QWidget>


#include <algorithm>

std::shared_ptr<CSysTabEventImp> CreateSysTab(const std::weak_ptr<CSysConfigEventImp>& page, void* pageWindow,
                                              bool restLater)
{
    auto tab = std::make_shared<CSysTabEventImp>(page, pageWindow);
    tab->CreateView(restLater);
    return tab;
}

CSysTabEventImp::CSysTabEventImp(const std::weak_ptr<CSysConfigEventImp>& page, void* pageWindow)
    : m_pPage(page)
    , m_pPageWnd(pageWindow)
{}

CSysTabEventImp::~CSysTabEventImp()
{
    delete m_pSelectLabel.data();
    // The view calls back into its sink while it goes; it must not outlive it.
    delete static_cast<QWidget*>(GetUIWnd());
}

int CSysTabEventImp::CreateView(bool restLater)
{
    m_restLater = restLater;
    m_pView = CreateSFView(this);
    m_pView->SetBGClr(0xFFFFFF);
    m_pView->SetFrameClr(0xFFFFFF, 1);
    return m_pView->Create(nullptr, u"SysTab", kStyleChildVisible, RECT{86, 0, 1000, 62}, m_pPageWnd, 113);
}

CSFStatic* CSysTabEventImp::CreateBorder(void* parent, const RECT& rect, bool sink)
{
    // A line of the border colour, whatever length it is given.
    CSFStatic* line = CreateSFStatic(sink ? this : nullptr);
    line->Create(u"", kStyleChildVisible, rect, parent, static_cast<unsigned int>(-1));
    line->SetBgColor(0xE3E7ED, 1);
    return line;
}

CSFButton* CSysTabEventImp::CreateSecondaryButton(const char16_t* text, int id, bool second)
{
    CSFButton* button = CreateStyledButton(GetLangText(text), static_cast<unsigned int>(id), m_pPageWnd, this, 1);
    ImageButtonStyle skin = StemButtonSkin(second ? u"secondary_button2_" : u"secondary_button_");
    button->SetSkin(&skin);
    button->SetTextColor(kTextGrey33);
    button->ShowWindow(1);
    return button;
}

CSFStatic* CSysTabEventImp::CreateHintLabel(const char16_t* text, const RECT& rect)
{
    CSFStatic* label = CreateSFStatic(this);
    label->Create(GetLangText(text), kStyleVisibleTabStop, rect, m_pPageWnd, static_cast<unsigned int>(-1));
    label->SetTextAlignFlag(0x2014);
    label->SetTextColor(kTextGrey99);
    label->SetTextBold(1);
    label->SetTextSize(12);
    m_hints.push_back(label);
    return label;
}

int CSysTabEventImp::OnCreate()
{
    void* view = GetUIWnd();
    m_pLeftBorder = CreateBorder(view, RECT{0, 0, 1, 34}, true);

    const char16_t* tabTexts[kTabCount] = {u"Reboot",   u"Time",  u"Server Info", u"Face Operator",
                                           u"Password", u"Batch", u"GB28181",     u"Certificate"};
    const int tabIds[kTabCount] = {ID_TAB_REBOOT,   ID_TAB_TIME,  ID_TAB_SERVER,  ID_TAB_FACE,
                                   ID_TAB_PASSWORD, ID_TAB_BATCH, ID_TAB_GB28181, ID_TAB_CERTIFICATE};
    for (int i = 0; i < kTabCount; ++i) {
        m_pTabs[i] = CreateTabRadioBox(GetLangText(tabTexts[i]), static_cast<unsigned int>(tabIds[i]), view, this, 1);
        m_pTabs[i]->SetTextColor(kTextGrey33);
        m_pTabs[i]->SetCheck(i == 0 ? 1 : 0);
    }
    m_pUnderline = CreateBorder(view, RECT{0, 0, 1, 500}, true);

    m_pSelectLabel = new QLabel(static_cast<QWidget*>(view));
    m_pSelectLabel->resize(250, 15);
    UpdateSelectedCount(0);

    // Reboot tab.
    ImageRadioBox checkSkin = TwoStateSkin<ImageRadioBox>(u"Select_Check.png", u"Select_unCheck.png",
                                                          u"Select_Unable.png", u"Select_Unable.png");
    m_pAutoReboot = CreateSFRadioBox(this);
    m_pAutoReboot->Create(GetLangText(u"Auto Reboot"), kStyleVisibleTabStop, RECT{0, 0, 150, 24}, m_pPageWnd,
                          ID_AUTO_REBOOT);
    m_pAutoReboot->SetSkin(&checkSkin);
    m_pAutoReboot->SetTextOffset(-20);
    m_pAutoReboot->SetCheck(1);

    m_pTimeLabel = CreateSFStatic(this);
    m_pTimeLabel->Create(GetLangText(u"Auto Reboot Time At Start"), kStyleVisibleTabStop, RECT{0, 0, 80, 24},
                         m_pPageWnd, static_cast<unsigned int>(-1));
    m_pTimeLabel->SetTextAlignFlag(0x24);
    m_pTimeLabel->SetTextColor(kTextGrey99);
    m_pTimeLabel->SetTextSize(11);

    CreateHintLabel(u"All configurations restored default", RECT{0, 0, 462, 36});
    CreateHintLabel(u"The device parameters", RECT{0, 0, 364, 36});
    CreateHintLabel(u"Config file import", RECT{0, 0, 113, 36});
    CreateHintLabel(u"Config file export", RECT{0, 0, 113, 36});

    m_pDay = CreateSFComboBox(this);
    ImageComboBoxStyle comboSkin;
    comboSkin.comboImage = u"ComboBox.png";
    comboSkin.comboNormalRect = u"0,2,150,22";
    comboSkin.comboHoverRect = u"0,58,150,22";
    comboSkin.comboOpenBelowRect = u"0,86,150,23";
    comboSkin.comboOpenAboveRect = u"0,58,150,23";
    comboSkin.comboDisabledRect = u"0,30,150,22";
    m_pDay->Create(kStyleChildVisibleTabStop, RECT{0, 0, 88, 26}, m_pPageWnd, ID_DAY);
    m_pDay->SetSkin(&comboSkin);
    for (const char16_t* day :
         {u"Sunday", u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday", u"Everyday", u"Never"})
        m_pDay->AddString(GetLangText(day));
    m_pDay->SetCurSel(0);

    m_pTime = CreateSFDateTimeCtrl(this, 2);
    ImageDateTimeStyle timeSkin;
    timeSkin.dateText1 = u"bg_time_noal.png";
    timeSkin.dateBodyImage = u"bg_time_noal.png";
    timeSkin.dateDownImage = u"0,0,181,34";
    timeSkin.dateText4 = u"0,34,181,34";
    timeSkin.dateDownPressedImage = u"0,68,181,34";
    timeSkin.dateDownDisabledImage = u"0,102,181,34";
    timeSkin.dateText11 = u"161,0,30,34";
    timeSkin.dateText12 = u"161,17,30,17";
    timeSkin.dateText13 = u"161,0,30,17";
    m_pTime->SetSkin(&timeSkin);
    m_pTime->Create(kStyleChildVisibleTabStop, RECT{0, 0, 181, 34}, m_pPageWnd, ID_TIME);
    if (!m_restLater)
        BuildRest();
    return 1;
}

void CSysTabEventImp::BuildRest()
{
    if (Made())
        return;
    void* view = GetUIWnd();
    m_pAutoRebootOK = CreateSecondaryButton(u"OK", ID_AUTO_REBOOT_OK, false);
    m_pRestoreTitle = CreateSFStatic(this);
    m_pRestoreTitle->Create(GetLangText(u"Restore Manually"), kStyleVisibleTabStop, RECT{0, 0, 80, 24}, m_pPageWnd,
                            static_cast<unsigned int>(-1));
    m_pRestoreTitle->SetTextAlignFlag(0x24);
    m_pRestoreTitle->SetTextColor(kTextGrey33);
    m_pRestoreTitle->SetTextSize(14);
    m_separators.push_back(CreateBorder(m_pPageWnd, RECT{0, 0, 1, 34}, true));
    m_pRebootNow = CreateSecondaryButton(u"Reboot Now", ID_REBOOT_NOW, false);
    m_separators.push_back(CreateBorder(m_pPageWnd, RECT{0, 0, 1, 34}, true));
    m_separators.push_back(CreateBorder(m_pPageWnd, RECT{0, 0, 1, 34}, false));
    m_pFactoryDefault = CreateSecondaryButton(u"Factory Default", ID_FACTORY_DEFAULT, true);
    m_pDefaultExcept = CreateSecondaryButton(u"Default Except", ID_DEFAULT_EXCEPT, true);
    m_separators.push_back(CreateBorder(m_pPageWnd, RECT{0, 0, 1, 34}, true));
    m_pExport = CreateSecondaryButton(u"Export", ID_EXPORT, false);
    m_pImport = CreateSecondaryButton(u"Import", ID_IMPORT, false);

    // Time tab.
    m_pSyncTitle = CreateSFStatic(this);
    m_pSyncTitle->Create(GetLangText(u"Sync PC"), kStyleVisibleTabStop, RECT{0, 0, 200, 24}, m_pPageWnd,
                         static_cast<unsigned int>(-1));
    m_pSyncTitle->SetTextAlignFlag(0x24);
    m_pSyncTitle->SetTextColor(kTextGrey33);
    m_pSyncTitle->SetTextSize(14);
    m_pSyncPC = CreateSecondaryButton(u"Sync PC", ID_SYNC_PC, false);

    // Server tab.
    m_pServerAddressLabel = CreateSFStatic(this);
    m_pServerAddressLabel->Create(GetLangText(u"Server Address"), kStyleVisibleTabStop, RECT{0, 0, 120, 24}, m_pPageWnd,
                                  static_cast<unsigned int>(-1));
    m_pServerPortLabel = CreateSFStatic(this);
    m_pServerPortLabel->Create(GetLangText(u"Port"), kStyleVisibleTabStop, RECT{0, 0, 120, 24}, m_pPageWnd,
                               static_cast<unsigned int>(-1));
    for (CSFStatic* label : {m_pServerAddressLabel, m_pServerPortLabel}) {
        label->SetTextAlignFlag(0x24);
        label->SetTextColor(kTextGrey33);
        label->SetTextSize(12);
    }
    m_pServerAddress = CreateEditCtrl(u"", ID_SERVER_ADDRESS, m_pPageWnd, this);
    m_pServerPort = CreateEditCtrl(u"", ID_SERVER_PORT, m_pPageWnd, this);
    m_pServerPort->SetWindowTextW(u"80");
    m_pServerOK = CreateSecondaryButton(u"OK", ID_SERVER_OK, false);

    // The entries not shown first (the batch, face and password entries, and
    // the GB28181 and certificate entries, the largest part) are made after
    // the page's first drawing (a zero delay would run them with it, in one
    // turn), a part per turn so that no turn holds the window for them all, or
    // at once when first asked for.
    QTimer::singleShot(1, static_cast<QWidget*>(view), [this] { MakeLatePart(); });

    if (m_pTabs[0])
        m_pTabs[0]->SetTextColorEx(kTextBlack, kTextGrey63);
    ShowTabControls();
}

void CSysTabEventImp::OnSize(unsigned int, int width, int)
{
    if (!Made())
        return;
    const int w = width;
    for (int i = 0; i < kTabCount; ++i) {
        // The entries share the strip's width, 140 pixels each at the most.
        const int step = std::max(60, std::min(146, (w - 48) / kTabCount));
        PlaceLTRB(m_pTabs[i], RECT{24 + i * step, 0, 18 + (i + 1) * step, 46});
    }
    PlaceLTRB(m_pUnderline, RECT{24, 46, w - 24, 47});
    PlaceLTRB(m_pAutoReboot, RECT{246, 75, 365, 109}); // the day choice starts at 366
    PlaceLTRB(m_pDay, RECT{366, 75, 516, 109});
    PlaceLTRB(m_pTimeLabel, RECT{366, 110, 688, 124});
    PlaceLTRB(m_pTime, RECT{538, 75, 688, 109});
    PlaceLTRB(m_pAutoRebootOK, RECT{928, 75, 1016, 109});
    PlaceLTRB(m_pRestoreTitle, RECT{246, 124, 446, 158});
    PlaceLTRB(m_separators[0], RECT{246, 162, w + 198, 163});
    PlaceLTRB(m_pRebootNow, RECT{928, 188, 1016, 222});
    PlaceLTRB(m_separators[1], RECT{246, 247, w + 198, 248});
    PlaceLTRB(m_pDefaultExcept, RECT{246, 273, 404, 307});
    PlaceLTRB(m_hints[0], RECT{416, 273, 878, 309});
    PlaceLTRB(m_pFactoryDefault, RECT{246, 319, 404, 353});
    PlaceLTRB(m_hints[1], RECT{416, 321, 780, 357});
    PlaceLTRB(m_separators[2], RECT{246, 379, w + 198, 380});
    PlaceLTRB(m_pImport, RECT{246, 402, 324, 436});
    PlaceLTRB(m_hints[2], RECT{336, 402, 600, 438});
    PlaceLTRB(m_pExport, RECT{246, 452, 324, 486});
    PlaceLTRB(m_hints[3], RECT{336, 450, 600, 486});
    PlaceLTRB(m_separators[3], RECT{222, 504, 220 + w, 505}); // to the right edge of this view, at 220
    PlaceLTRB(m_pSyncTitle, RECT{246, 75, 646, 109});
    PlaceLTRB(m_pSyncPC, RECT{246, 124, 404, 158});
    PlaceLTRB(m_pServerAddressLabel, RECT{246, 75, 366, 109});
    PlaceLTRB(m_pServerAddress, RECT{366, 75, 566, 109});
    PlaceLTRB(m_pServerPortLabel, RECT{246, 124, 366, 158});
    PlaceLTRB(m_pServerPort, RECT{366, 124, 466, 158});
    PlaceLTRB(m_pServerOK, RECT{928, 124, 1016, 158});
    if (m_pBatchTitle)
        LayoutBatchControls(w);
    MoveFaceResetControls(w);
    if (m_pCertPanel)
        m_pCertPanel->Layout(w);
    if (m_pSelectLabel)
        m_pSelectLabel->move(20, 519);
}

void CSysTabEventImp::ShowTabControls()
{
    const int reboot = m_nTab == kRebootTab, time = m_nTab == kTimeTab, server = m_nTab == kServerTab;
    m_pAutoReboot->ShowWindow(reboot);
    m_pDay->ShowWindow(reboot);
    m_pTime->ShowWindow(reboot);
    m_pTimeLabel->ShowWindow(reboot);
    for (CSFButton* b : {m_pAutoRebootOK, m_pRebootNow, m_pFactoryDefault, m_pDefaultExcept, m_pExport, m_pImport})
        b->ShowWindow(reboot);
    m_pRestoreTitle->ShowWindow(reboot);
    for (CSFStatic* hint : m_hints)
        hint->ShowWindow(reboot);
    for (CSFStatic* separator : m_separators)
        separator->ShowWindow(reboot);
    m_pSyncTitle->ShowWindow(time);
    m_pSyncPC->ShowWindow(time);
    for (CSFStatic* label : {m_pServerAddressLabel, m_pServerPortLabel})
        label->ShowWindow(server);
    m_pServerAddress->ShowWindow(server);
    m_pServerPort->ShowWindow(server);
    m_pServerOK->ShowWindow(server);
    if (m_nTab == kBatchTab || m_nTab == kFaceTab || m_nTab == kPasswordTab)
        MakeTabControls(true);
    ShowBatchControls(m_nTab == kBatchTab);
    ShowFaceResetControls();
    if (m_nTab == kGB28181Tab || m_nTab == kCertificateTab)
        GetCertPanel();
    ShowCertSection();
}

void CSysTabEventImp::ShowCertSection()
{
    if (m_pCertPanel)
        m_pCertPanel->Show(m_nTab == kGB28181Tab       ? CSysCertPanel::SECTION_GB28181
                           : m_nTab == kCertificateTab ? CSysCertPanel::SECTION_CERTIFICATE
                                                       : CSysCertPanel::SECTION_NONE);
}

CSysCertPanel* CSysTabEventImp::GetCertPanel()
{
    if (m_pCertPanel || !Made())
        return m_pCertPanel.get();
    return FinishCertPanel();
}

void CSysTabEventImp::StartCertPanel()
{
    if (m_pCertPanelMaking)
        return;
    m_pCertPanelMaking.reset(new CSysCertPanel([this](int operation) { StartOperation(operation); }, m_pPageWnd));
    m_pCertPanelMaking->SetMessenger([this](const char16_t* text, const char16_t* title) { ShowBatchMessage(text, title); });
}

void CSysTabEventImp::MakeLatePart()
{
    if (!Made())
        return;
    // Not in a pass that other work (a catch-up turn, an arrival batch) spent already.
    if (m_latePass.WaitsForNextPass()) {
        QTimer::singleShot(1, static_cast<QWidget*>(GetUIWnd()), [this] { MakeLatePart(); });
        return;
    }
    const bool more = MakeTabControls(false);
    m_latePass.StepEnded();
    if (more)
        QTimer::singleShot(1, static_cast<QWidget*>(GetUIWnd()), [this] { MakeLatePart(); });
    else
        MakeCertPanelPart();
}

bool CSysTabEventImp::MakeTabControls(bool all)
{
    if (!Made())
        return false;
    const int width = static_cast<QWidget*>(GetUIWnd())->width();
    bool made = false;
    if (!m_pBatchTitle) {
        CreateBatchControls();
        LayoutBatchControls(width);
        ShowBatchControls(m_nTab == kBatchTab);
        made = true;
        if (!all)
            return true;
    }
    if (!m_pFaceListLabel) {
        CreateFaceResetControls();
        if (!m_faceTip.empty())
            m_pFaceTipLabel->SetStaticText(m_faceTip.c_str());
        MoveFaceResetControls(width);
        ShowFaceResetControls();
        made = true;
    }
    return made;
}

void CSysTabEventImp::MakeCertPanelPart()
{
    if (m_pCertPanel || !Made())
        return;
    if (m_latePass.WaitsForNextPass()) {
        QTimer::singleShot(1, static_cast<QWidget*>(GetUIWnd()), [this] { MakeCertPanelPart(); });
        return;
    }
    StartCertPanel();
    const bool more = m_pCertPanelMaking->CreatePart();
    m_latePass.StepEnded();
    if (more) {
        QTimer::singleShot(1, static_cast<QWidget*>(GetUIWnd()), [this] { MakeCertPanelPart(); });
        return;
    }
    FinishCertPanel();
}

CSysCertPanel* CSysTabEventImp::FinishCertPanel()
{
    StartCertPanel();
    m_pCertPanelMaking->Create(); // the parts still missing, then its first state
    m_pCertPanel = std::move(m_pCertPanelMaking);
    m_pCertPanel->Layout(static_cast<QWidget*>(GetUIWnd())->width());
    ShowCertSection();
    return m_pCertPanel.get();
}

void CSysTabEventImp::SelectTab(int tab)
{
    if (tab < 0 || tab >= kTabCount || !m_pTabs[tab])
        return;
    m_nTab = tab;
    for (int i = 0; i < kTabCount; ++i)
        m_pTabs[i]->SetCheck(i == tab ? 1 : 0);
    ShowTabControls();
}

void CSysTabEventImp::GetAutoRebootParam(int32_t param[4])
{
    param[0] = m_pAutoReboot && m_pAutoReboot->GetCheck() ? 1 : 0;
    // The last choice, 8, is no day: -1.
    param[1] = m_pDay ? m_pDay->GetCurSel() : 0;
    if (param[1] == 8)
        param[1] = -1;
    _SF_SYSTEMTIME time = {};
    if (m_pTime)
        m_pTime->GetTime(&time);
    param[2] = time.wHour;
    param[3] = time.wMinute;
}

bool CSysTabEventImp::GetServerInfoParam(std::string* address, int32_t* port)
{
    char16_t text[64] = {};
    if (m_pServerAddress)
        m_pServerAddress->GetWindowTextW(text, 64);
    const std::string ip = QString::fromStdU16String(text).trimmed().toStdString();
    char16_t portText[16] = {};
    if (m_pServerPort)
        m_pServerPort->GetWindowTextW(portText, 16);
    bool ok = false;
    const int value = QString::fromStdU16String(portText).trimmed().toInt(&ok);
    if (!ParseDottedIPv4(ip, dottedipv4::kCanonical) || !ok || value < 1 || value > 65535)
        return false;
    *address = ip;
    *port = value;
    return true;
}

void CSysTabEventImp::UpdateSelectedCount(int count)
{
    m_nCount = count;
    if (m_pSelectLabel)
        m_pSelectLabel->setText(QString::fromStdU16String(GetSelectedCountText()));
}

std::u16string CSysTabEventImp::GetSelectedCountText() const
{
    return QString::fromStdU16String(GetLangTextString(u"You have select %1 device(s)."))
        .arg(m_nCount)
        .toStdU16String();
}

void CSysTabEventImp::StartOperation(int operation)
{
    if (auto page = m_pPage.lock())
        page->StartOperation(operation, false);
}

void CSysTabEventImp::BTN_OnClicked(int id)
{
    MakeTabControls(true); // a button of an entry not made yet (the page's own calls)
    if (OnBatchButton(id) || OnFaceResetButton(id))
        return;
    switch (id) {
    case ID_AUTO_REBOOT_OK:
        StartOperation(SYSCONFIG_AUTO_REBOOT);
        break;
    case ID_REBOOT_NOW:
        StartOperation(SYSCONFIG_MANUAL_REBOOT);
        break;
    case ID_FACTORY_DEFAULT:
        StartOperation(SYSCONFIG_DEFAULT_DEVICE);
        break;
    case ID_DEFAULT_EXCEPT:
        StartOperation(SYSCONFIG_DEFAULT_EXCEPT);
        break;
    case ID_EXPORT:
        StartOperation(SYSCONFIG_EXPORT_PACKCONFIG);
        break;
    case ID_IMPORT:
        StartOperation(SYSCONFIG_IMPORT_PACKCONFIG);
        break;
    case ID_SYNC_PC:
        StartOperation(SYSCONFIG_SYNC_PC);
        break;
    case ID_SERVER_OK:
        StartOperation(SYSCONFIG_SERVER_INFO);
        break;
    default:
        break;
    }
    qDebug("BTN_OnClicked:%d", id);
}

void CSysTabEventImp::RADIO_OnClicked(int checked, int id, POINT)
{
    const int tabIds[kTabCount] = {ID_TAB_REBOOT,   ID_TAB_TIME,  ID_TAB_SERVER,  ID_TAB_FACE,
                                   ID_TAB_PASSWORD, ID_TAB_BATCH, ID_TAB_GB28181, ID_TAB_CERTIFICATE};
    const int tab = static_cast<int>(std::find(tabIds, tabIds + kTabCount, id) - tabIds);
    if (tab < kTabCount) {
        // A tab cannot be left by unchecking it.
        SelectTab(checked || tab != m_nTab ? tab : m_nTab);
    } else if (id == ID_AUTO_REBOOT) {
        m_pDay->EnableWindow(checked ? 1 : 0);
        m_pTime->EnableWindow(checked ? 1 : 0);
    }
    for (CSFRadioBox* tab : m_pTabs)
        if (tab)
            tab->SetTextColorEx(kTextBlack, kTextGrey63);
}

void CSysTabEventImp::SelectChanged(int, int) {}
