#include "main/UserConfigSettingEventImp.h"

#include "config/UIConfigStore.h"
#include "helper/BatchBusyFlag.h"
#include "helper/LangText.h"
#include "helper/ui/DialogFrame.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/SkinnedControls.h"
#include "main/MainFrameEventImp.h"
#include "main/ResultDetailsEntries.h"
#include "widgets/SFFileDialog.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWindowStyles.h"

#include <QString>

namespace {

const int kMinimum = 5;
const int kMaximum = 30;

std::u16string EditText(CSFEditCtrl* edit)
{
    char16_t buffer[11] = {};
    if (edit)
        edit->GetWindowTextW(buffer, 11);
    return std::u16string(buffer);
}

// Digits as a standard stream reads them into an unsigned number; -1 when
// there are none.
long long ReadNumber(const std::u16string& text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    long long value = -1;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i) {
        value = (value < 0 ? 0 : value) * 10 + (text[i] - u'0');
        if (value > 1000000000LL)
            return value;
    }
    return value;
}

} // namespace

CUserConfigSettingEventImp::CUserConfigSettingEventImp(const std::weak_ptr<CMainFrameEventImp>& mainFrame)
    : m_mainFrame(mainFrame)
{
    m_nWidth = CUIConfigStore::Instance().GetValues().nLanguage != UI_LANGUAGE_ENGLISH ? 524 : 465;
    m_messageBox = [this](const char16_t* text, const char16_t* title) {
        return ShowMessageBox(text, title, GetUIWnd(), 0, 0);
    };
    std::weak_ptr<CMainFrameEventImp> frame = mainFrame;
    AddBusyCheck(USERCFG_BUSY_SEARCH,
                 [frame]() {
                     auto main = frame.lock();
                     auto search = main ? main->GetDeviceSearchControl() : nullptr;
                     return search && search->IsSearching();
                 },
                 u"Searching,please wait...");
    AddBusyCheck(USERCFG_BUSY_BATCH, []() { return IsBatchRunning(); }, u"Batch Setting,please wait...");
    AddBusyCheck(USERCFG_BUSY_DEVICE_LOADING,
                 [frame]() {
                     auto main = frame.lock();
                     return main && main->IsLoadingDevice();
                 },
                 u"Now login,please wait...");
}

CUserConfigSettingEventImp::~CUserConfigSettingEventImp()
{
    m_pDialog = nullptr;
    delete m_dialogWidget.data();
}

void CUserConfigSettingEventImp::AddBusyCheck(int order, std::function<bool()> isBusy, const char16_t* messageKey)
{
    m_busyChecks.emplace(order, std::make_pair(std::move(isBusy), std::u16string(messageKey)));
}

std::vector<std::u16string> CUserConfigSettingEventImp::BusyMessages() const
{
    std::vector<std::u16string> messages;
    for (const auto& check : m_busyChecks)
        messages.push_back(check.second.second);
    return messages;
}

void CUserConfigSettingEventImp::CreateDlg()
{
    void* parent = nullptr;
    if (auto frame = m_mainFrame.lock())
        parent = frame->GetMainWnd();
    m_pDialog = CreateFramedDialog(this, parent, u"Setting", m_nWidth, m_nHeight);
    m_dialogWidget = dynamic_cast<QWidget*>(m_pDialog);
}

void CUserConfigSettingEventImp::EnsureDialog()
{
    if (!m_pDialog)
        CreateDlg();
}

int CUserConfigSettingEventImp::OnInitDialog(int fromCreate)
{
    if (!fromCreate)
        return 1;
    void* wnd = GetUIWnd();
    const UIConfigValues values = CUIConfigStore::Instance().GetValues();
    auto label = [wnd](const char16_t* key, const RECT& rc) {
        CSFStatic* text = CreateSFStatic(nullptr);
        text->Create(GetLangText(key), WS_VISIBLE, rc, wnd, 0);
        text->SetTextAlignFlag(0);
        return text;
    };
    auto edit = [this, wnd](const RECT& rc, int value) {
        CSFEditCtrl* field = CreateSFEditCtrl(this, 1);
        field->Create(kStyleVisibleTabStop, rc, wnd, 0, false, 0);
        field->SetSkin(u"bg_edit.png");
        field->SetNumType(1);
        field->SetMaxLength(5);
        field->SetWindowTextW(QString::number(value).toStdU16String().c_str());
        return field;
    };
    const int left = 45;
    const int editLeft = left + 150 + 30;
    const int rangeLeft = editLeft + 150 + 5;
    label(u"Update Timeout(/Min)", RectXYWH(left, 75, 150, 25));
    m_pUpdateTimeout = edit(RectXYWH(editLeft, 75, 150, 25), values.nUpdateTimeout_Minute);
    label(u"(5~30)", RectXYWH(rangeLeft, 75, 60, 25));
    label(u"Network Timeout(/Sec)", RectXYWH(left, 125, 150, 25));
    m_pNetworkTimeout = edit(RectXYWH(editLeft, 125, 150, 25), values.nUpdateWaittime_Sec);
    label(u"(5~30)", RectXYWH(rangeLeft, 125, 60, 25));
    label(u"Upgrade Mode", RectXYWH(left, 175, 150, 25))->SetTextSize(12);

    ImageRadioBox radioSkin = TwoStateSkin<ImageRadioBox>(u"radio_check.png", u"radio_uncheck.png",
                                                          u"radio_check_disable.png", u"radio_uncheck_disable.png");
    const int radioLeft = left + 150 + (values.nLanguage != UI_LANGUAGE_ENGLISH ? 10 : 30);
    auto radio = [this, wnd, &radioSkin](const char16_t* key, int id, int x) {
        CSFRadioBox* box = CreateSFRadioBox(this);
        box->SetSkin(&radioSkin);
        box->Create(GetLangText(key), WS_VISIBLE, RectXYWH(x, 175, 100, 25), wnd, id);
        box->SetTextSize(10);
        box->SetTextAlign(0);
        box->SetTextOffset(8);
        return box;
    };
    m_pMode1Kb = radio(u"1kb/s", USERCFG_ID_MODE_1KB, radioLeft);
    m_pMode16Kb = radio(u"16kb/s", USERCFG_ID_MODE_16KB, radioLeft + 110);
    CSFStatic* hint = label(u"Applicable upgrade package size", RectXYWH(radioLeft, 210, m_nWidth - radioLeft - 20, 25));
    hint->SetTextColor(kTextOrange);
    hint->SetTextSize(12);
    ShowMode(values.bUpgradeMode);

    // The "Print log" row: made hidden, and nothing shows it.
    label(u"Print log", RectXYWH(left, 225, 150, 25))->ShowWindow(0);
    m_pPrintLog = CreateCheckBox(GetLangText(u"Close"), USERCFG_ID_PRINT_LOG, wnd, this, false);
    m_pPrintLog->MoveWindow(editLeft, 225, 100, 25);
    m_pPrintLog->ShowWindow(0);

    // The cloud rows lie below the dialog's height, hidden.
    auto keep = [this](auto* control) {
        m_cloudShow.push_back([control](int show) { control->ShowWindow(show); });
        return control;
    };
    const int cloudTop = m_nHeight + 10;
    keep(label(u"CloudEnable", RectXYWH(left, cloudTop, 150, 25)));
    m_pCloudEnable = keep(CreateCheckBox(GetLangText(u"Close"), USERCFG_ID_CLOUD_ENABLE, wnd, this, false));
    m_pCloudEnable->MoveWindow(editLeft, cloudTop, 100, 25);
    keep(label(u"DownLoadPath", RectXYWH(left, cloudTop + 50, 150, 25)));
    m_pDownloadPath = keep(edit(RectXYWH(editLeft, cloudTop + 50, 150, 25), 0));
    m_pDownloadPath->SetNumType(0);
    m_pDownloadPath->SetMaxLength(519);
    m_pDownloadPath->SetReadOnly(1);
    m_pDownloadPath->SetWindowTextW(values.strDownLoadPath.c_str());
    CSFButton* open = keep(CreateStyledButton(GetLangText(u"Open"), USERCFG_ID_DOWNLOAD_PATH_OPEN, wnd, this, 1));
    open->MoveWindow(rangeLeft, cloudTop + 50, 78, 25);
    keep(label(u"CloudURL", RectXYWH(left, cloudTop + 100, 150, 25)));
    m_pCloudUrl = keep(edit(RectXYWH(editLeft, cloudTop + 100, 150, 25), 0));
    m_pCloudUrl->SetNumType(0);
    m_pCloudUrl->SetMaxLength(255);
    m_pCloudUrl->SetWindowTextW(u"");
    CSFButton* byDefault = keep(CreateStyledButton(GetLangText(u"Default"), USERCFG_ID_CLOUD_URL_DEFAULT, wnd, this, 1));
    byDefault->MoveWindow(rangeLeft, cloudTop + 100, 78, 25);
    CSFStatic* tip = keep(label(u"Tip: Please enter Domain Name:Port or Domain IP:Port.",
                                RectXYWH(editLeft, cloudTop + 130, m_nWidth - editLeft - 20, 25)));
    tip->SetTextColor(kTextOrange);
    keep(label(u"ClearUpgradeFile", RectXYWH(left, cloudTop + 160, 150, 25)));
    CSFButton* remove = keep(CreateStyledButton(GetLangText(u"Delete"), USERCFG_ID_CLEAR_UPGRADE_FILE, wnd, this, 1));
    remove->MoveWindow(editLeft, cloudTop + 160, 78, 25);
    ShowCloudSettings(m_bCloudRows);

    m_pOk = CreateStyledButton(GetLangText(u"OK"), USERCFG_ID_OK, wnd, this, 0);
    m_pOk->MoveWindow((m_nWidth - 78) / 2, m_nHeight - 15 - 34, 78, 34);
    m_pClose = CreateCloseButton(2, wnd, this, m_nWidth);
    return 1;
}

void CUserConfigSettingEventImp::ShowCloudSettings(bool show)
{
    m_bCloudShown = show;
    for (const auto& showControl : m_cloudShow)
        showControl(show ? 1 : 0);
}

void CUserConfigSettingEventImp::OnBtnDelete()
{
    if (m_pDownloadPath)
        m_pDownloadPath->SetWindowTextW(u"");
}

void CUserConfigSettingEventImp::OnBtnDefault()
{
    if (m_pCloudUrl)
        m_pCloudUrl->SetWindowTextW(u"");
}

void CUserConfigSettingEventImp::OnBtnOpen()
{
    if (!m_pDownloadPath)
        return;
    SF_FOLDER_RESULT folder{};
    if (ShowSFFileDialog(&folder, nullptr, 0, 0, nullptr, nullptr, nullptr, 0, nullptr, GetUIWnd()) == 1)
        m_pDownloadPath->SetWindowTextW(folder.szFolder);
}

void CUserConfigSettingEventImp::ShowMode(bool oneKb)
{
    m_bPendingMode = oneKb;
    if (m_pMode1Kb)
        m_pMode1Kb->SetCheck(oneKb ? 1 : 0);
    if (m_pMode16Kb)
        m_pMode16Kb->SetCheck(oneKb ? 0 : 1);
}

void CUserConfigSettingEventImp::UpdateUpgradeMode(bool)
{
    ShowMode(CUIConfigStore::Instance().GetValues().bUpgradeMode);
}

int CUserConfigSettingEventImp::RunModal()
{
    EnsureDialog();
    if (!GetDialog())
        return 2;
    // A run ended by closing the window skipped the cancel: start from the store.
    ShowStoredTimeouts();
    UpdateUpgradeMode(true);
    m_pDialog->CenterWindow(nullptr);
    return m_pDialog->DoModalDlg();
}

void CUserConfigSettingEventImp::ShowStoredTimeouts()
{
    const UIConfigValues values = CUIConfigStore::Instance().GetValues();
    if (m_pUpdateTimeout)
        m_pUpdateTimeout->SetWindowTextW(QString::number(values.nUpdateTimeout_Minute).toStdU16String().c_str());
    if (m_pNetworkTimeout)
        m_pNetworkTimeout->SetWindowTextW(QString::number(values.nUpdateWaittime_Sec).toStdU16String().c_str());
}

void CUserConfigSettingEventImp::Dlg_OnCancel()
{
    // Whatever was not confirmed with OK is dropped, the mode included.
    ShowStoredTimeouts();
    UpdateUpgradeMode(true);
}

void CUserConfigSettingEventImp::OnDlgKeyDown(unsigned int, unsigned int key)
{
    if (key == 13)
        OnBtnOK();
    else if (key == 27)
        Dlg_OnCancel();
}

int CUserConfigSettingEventImp::Message(const char16_t* key)
{
    const std::u16string text = GetLangTextString(key);
    const std::u16string title = GetLangTextString(u"Attention");
    return m_messageBox ? m_messageBox(text.c_str(), title.c_str()) : 2;
}

void CUserConfigSettingEventImp::OnBtnOK()
{
    EnsureDialog();
    const std::u16string updateText = EditText(m_pUpdateTimeout);
    const std::u16string networkText = EditText(m_pNetworkTimeout);
    if (updateText.empty() || networkText.empty()) {
        Message(u"Parameter can't be empty.");
        return;
    }
    const long long update = ReadNumber(updateText);
    const long long network = ReadNumber(networkText);
    if (update < kMinimum || update > kMaximum || network < kMinimum || network > kMaximum) {
        Message(u"Parameter out of rang.");
        return;
    }
    const bool mode = m_bPendingMode;
    CUIConfigStore::Instance().Update([&](UIConfigValues& values) {
        values.nUpdateTimeout_Minute = static_cast<int>(update);
        values.nUpdateWaittime_Sec = static_cast<int>(network);
        values.bUpgradeMode = mode;
    });
    // The values hold for this run even when the file cannot take them.
    if (!CUIConfigStore::Instance().Save())
        Message(u"Failed to save the settings.");
    if (GetDialog())
        m_pDialog->MFCOK();
}

void CUserConfigSettingEventImp::RADIO_OnClicked(int checked, int id, POINT)
{
    if (id == USERCFG_ID_CLOUD_ENABLE && m_pCloudEnable) {
        m_pCloudEnable->SetWindowTextW(GetLangText(checked ? u"Open" : u"Close"));
        return;
    }
    if (id == USERCFG_ID_PRINT_LOG && m_pPrintLog) {
        m_pPrintLog->SetWindowTextW(GetLangText(checked ? u"Open" : u"Close"));
        return;
    }
    if (id != USERCFG_ID_MODE_1KB && id != USERCFG_ID_MODE_16KB)
        return;
    for (const auto& check : m_busyChecks) {
        if (check.second.first && check.second.first()) {
            CSFRadioBox* clicked = id == USERCFG_ID_MODE_1KB ? m_pMode1Kb : m_pMode16Kb;
            if (clicked)
                clicked->SetCheck(checked ? 0 : 1);
            Message(check.second.second.c_str());
            return;
        }
    }
    ShowMode(!m_bPendingMode);
}

std::shared_ptr<CUserConfigSettingEventImp> CreateUserConfigSettingDlg(const std::weak_ptr<CMainFrameEventImp>& mainFrame,
                                                                      bool deferDialog)
{
    auto dialog = std::make_shared<CUserConfigSettingEventImp>(mainFrame);
    if (!deferDialog)
        dialog->CreateDlg();
    return dialog;
}

std::shared_ptr<CUserConfigSettingEventImp> GetUserConfigSettingDlg(const std::weak_ptr<CMainFrameEventImp>& frame)
{
    auto main = frame.lock();
    return main ? std::dynamic_pointer_cast<CUserConfigSettingEventImp>(main->GetPage(MAIN_FRAME_SLOT_USER_SETTINGS))
                : nullptr;
}

namespace {

// Made while the main window builds its pages, after the tool bar; the
// main menu's "Setting" runs it, and its window is made then.
std::shared_ptr<IMainFramePage> CreateForMainFrame(const std::weak_ptr<CMainFrameEventImp>& frame)
{
    auto dialog = CreateUserConfigSettingDlg(frame, true);
    if (auto main = frame.lock()) {
        std::weak_ptr<CUserConfigSettingEventImp> weak = dialog;
        main->SetMenuCommand(MENU_SETTING, [weak]() {
            if (auto settings = weak.lock())
                settings->RunModal();
        });
    }
    return dialog;
}

QUILLON_REGISTER_MAIN_FRAME_PAGE(MAIN_FRAME_SLOT_USER_SETTINGS, STEP_DEVICE_LIST, &CreateForMainFrame);

} // namespace
