// InputCheck.h comes before the Qt headers.
#include "helper/InputCheck.h"

#include "base/SFFixedText.h"
#include "devinit/ui/DevInitDialogs.h"

#include "devicerecord/DeviceInfo.h"
#include "helper/ErrorText.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "helper/ui/DialogFrame.h"
#include "helper/ui/ListItemText.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/SkinnedControls.h"

#include "devinit/ui/DialogParts.h"
#include "devinit/ui/InitDevCloudDlg.h"
#include "devinit/ui/UninitListDlg.h"
#include "helper/ContactMask.h"
#include "helper/DevTypeHelper.h"
#include "widgets/SFTextColours.h"
#include "widgets/SFWindowStyles.h"

#include <QDebug>

#include <cstring>

using namespace devinit_ui;

// ---- activation ---------------------------------------------------------------------

namespace {
const char kMainAccount[] = "vader"; // the devices' main account
const unsigned kPwdEdit = 1119, kConfirmEdit = 1152, kContactEdit = 1118, kContactBox = 1166;
} // namespace

CInitDevEventImp::CInitDevEventImp(std::weak_ptr<CDevInitUILogic> logic, void* parent)
    : m_logic(std::move(logic))
    , m_parent(parent)
{}

CInitDevEventImp::~CInitDevEventImp()
{
    if (m_pDialog)
        DestroySFDialog(m_pDialog);
}

void CInitDevEventImp::Initialize()
{
    m_pDialog = MakeDialog(this, m_parent, u"Device Initialize", CountTitle(0), 490, 480);
}

int CInitDevEventImp::OnInitDialog(int create)
{
    if (!create)
        return 1;
    void* wnd = ISFDialogEvent::GetUIWnd();
    auto edit = [&](unsigned id, int left, int top, bool password, int max, ISFEditCtrlEvent* sink) {
        CSFEditCtrl* e = CreateSFEditCtrl(sink, 1);
        e->SetSkin(u"bg_edit.png");
        e->Create(WS_VISIBLE, RECT{left, top, left + 200, top + 26}, wnd, id, password, 0);
        e->SetMaxLength(max);
        return e;
    };
    auto errorMark = [&](int top) {
        CSFStatic* mark = Label(wnd, u"input error", RECT{363, top, 403, top + 20}, 0);
        mark->SetTextColor(kTextRed);
        mark->ShowWindow(0);
        return mark;
    };
    m_pBtnClose = CreateCloseButton(2, wnd, this, 490);
    m_pBtnNext = CreateStyledButton(GetLangText(u"Next"), 505, wnd, this, 0);
    m_pBtnNext->MoveWindow(410, 445, 72, 25);
    m_pCount = Label(wnd, u"0", RECT{80, 57, 120, 77});
    m_pCount->SetTextColor(kTextRed);
    m_pCount->SetTextSize(16);
    Label(wnd, u"devices not initialized", RECT{130, 57, 410, 77}, 1)->SetTextSize(16);
    Label(wnd, u"Username", RECT{30, 107, 140, 127});
    m_pUser = edit(1118, 158, 102, false, 15, nullptr);
    m_pUser->SetWindowTextW(SF_SOFT_BASE::Utf8ToWide(kMainAccount).c_str());
    m_pUser->EnableWindow(0);
    Label(wnd, u"New Password", RECT{30, 152, 140, 172});
    m_pPwd = edit(kPwdEdit, 158, 147, true, 32, this);
    m_pPwdError = errorMark(149);
    Label(wnd, u"Confirm Password", RECT{30, 200, 140, 220});
    m_pConfirm = edit(kConfirmEdit, 158, 195, true, 32, this);
    m_pConfirmError = errorMark(197);
    m_pRule = WrappedLabel(wnd, m_rules.ruleText.c_str(), RECT{158, 223, 458, 268}, 0x2014);
    m_pRule->SetTextColor(kTextGrey96);
    // The box stands before its label, which ends where the other labels end.
    m_pContactLabel = Label(wnd, u"Cell Phone No.", RECT{30, 293, 140, 313});
    m_pContactBox = CreateSFCheckBox(this);
    ImageCheckBox skin = CheckSkin();
    m_pContactBox->SetSkin(&skin);
    m_pContactBox->Create("", kStyleVisibleTabStop, RECT{10, 295, 26, 311}, wnd, kContactBox);
    m_pContactBox->SetCheck(1);
    m_pContact = edit(kContactEdit, 159, 288, false, 63, this);
    Label(wnd, u"(For password reset)", RECT{361, 293, 471, 313}, 0)->SetTextColor(kTextGreyBE);
    CSFStatic* note = WrappedLabel(wnd, u"*After you have set new password, please set password again in Search Setup.",
                                   RECT{20, 372, 470, 410}, 0x2014);
    note->SetTextColor(kTextOrange);
    return 1;
}

void CInitDevEventImp::Reset()
{
    m_bWriting = true;
    for (CSFEditCtrl* e : {m_pPwd, m_pConfirm, m_pContact})
        if (e)
            e->SetWindowTextW(u"");
    m_bWriting = false;
    if (m_pContactBox)
        m_pContactBox->SetCheck(1);
    if (m_pContact)
        m_pContact->EnableWindow(1);
    std::memset(m_szPhone, 0, sizeof(m_szPhone));
    std::memset(m_szEmail, 0, sizeof(m_szEmail));
    for (CSFStatic* mark : {m_pPwdError, m_pConfirmError})
        if (mark)
            mark->ShowWindow(0);
}

void CInitDevEventImp::SetDeviceCount(int count)
{
    if (m_pCount)
        m_pCount->SetStaticText(Decimal(count).c_str());
    if (m_pDialog)
        m_pDialog->SetWindowTextW(CountTitle(count).c_str());
}

void CInitDevEventImp::SetResetWay(uint8_t resetWay, int capability)
{
    m_bPhoneMode = IsPwdResetByPhoneSupported(resetWay);
    if (m_bPhoneMode) {
        m_pContactLabel->SetStaticText(GetLangText(u"Cell Phone No."));
        m_pContact->SetMaxLength(11);
        m_pContact->SetNumTypeEx(1);
    } else {
        m_pContactLabel->SetStaticText(GetLangText(u"Email Address"));
        m_pContact->SetMaxLength(63);
        m_pContact->SetEmailType();
    }
    auto logic = m_logic.lock();
    const int group = logic ? logic->GetDeviceGroup() : 1;
    m_nVideoFlag = group == 1 && !m_bPhoneMode ? capability : 0;
}

std::u16string CInitDevEventImp::GetContactLabel() const
{
    char16_t text[64] = {0};
    if (m_pContactLabel)
        m_pContactLabel->GetStaticText(text, 64);
    return text;
}

void CInitDevEventImp::SetRules(const PwdRuleVariant& rules)
{
    m_rules = rules;
    if (m_pRule)
        m_pRule->SetStaticText(GetLangText(rules.ruleText.c_str()));
    for (CSFEditCtrl* e : {m_pPwd, m_pConfirm})
        if (e)
            e->SetMaxLength(rules.maxLength > 0 ? rules.maxLength : 32);
}

void CInitDevEventImp::SetPwdSpecification(const tagNET_OUT_PWD_SPECI* spec)
{
    if (!spec)
        return;
    auto logic = m_logic.lock();
    SetRules(PwdRulesFromSpec(*spec, logic ? logic->GetDeviceGroup() : 1, m_rules));
}

void CInitDevEventImp::Task_GetPwdSpecification_False() { SetRules(DefaultPwdRules()); }

void CInitDevEventImp::MarkInput(CSFEditCtrl* edit, CSFStatic* mark, const char16_t* text)
{
    std::u16string typed(text ? text : u"");
    typed = typed.substr(0, 32);
    const bool ok = HasNoIllegalChars(typed.c_str(), static_cast<int>(typed.size()), m_rules.digitsOnly);
    mark->ShowWindow(ok ? 0 : 1);
    m_bWriting = true;
    if (typed != text)
        edit->SetWindowTextW(typed.c_str());
    m_bWriting = false;
}

void CInitDevEventImp::EDIT_OnTextChange(unsigned int id, char16_t* text)
{
    if (m_bWriting || !text)
        return;
    if (id == kPwdEdit)
        return MarkInput(m_pPwd, m_pPwdError, text);
    if (id == kConfirmEdit)
        return MarkInput(m_pConfirm, m_pConfirmError, text);
    if (id != kContactEdit)
        return;
    // The field shows part of the contact as "*"; the typed text is kept beside it.
    const std::u16string typed(text);
    const std::u16string shown = m_bPhoneMode ? TypeMaskedPhone(typed, m_szPhoneShown, m_szPhone)
                                              : TypeMaskedEmail(typed, m_szEmailShown, m_szEmail);
    m_bWriting = true;
    if (shown != typed)
        m_pContact->SetWindowTextW(shown.c_str());
    m_bWriting = false;
}

void CInitDevEventImp::Check_OnCheckStateChanged(int check, int id, POINT)
{
    if (id == static_cast<int>(kContactBox) && m_pContact)
        m_pContact->EnableWindow(check ? 1 : 0);
}

void CInitDevEventImp::Dlg_OnOK()
{
    if (auto logic = m_logic.lock())
        logic->EndCollecting();
}

void CInitDevEventImp::OnDlgKeyDown(unsigned int, unsigned int key)
{
    // Escape leaves the dialog as it is.
    if (key == 13)
        OnBtnNext();
}

std::u16string CInitDevEventImp::Text(CSFEditCtrl* edit, int max) const
{
    std::vector<char16_t> buffer(static_cast<size_t>(max) + 1, 0);
    if (edit)
        edit->GetWindowTextW(buffer.data(), max + 1);
    return std::u16string(buffer.data());
}

void CInitDevEventImp::OnBtnNext()
{
    auto logic = m_logic.lock();
    if (!logic)
        return;
    const int group = logic->GetDeviceGroup();
    std::memset(&m_stInitAccount, 0, sizeof(m_stInitAccount));
    ActivationInput in;
    in.password = Text(m_pPwd, 32);
    in.confirmation = Text(m_pConfirm, 32);
    int checked = 0;
    m_pContactBox->GetCheck(&checked);
    in.contactChecked = checked != 0;
    in.phoneMode = m_bPhoneMode;
    std::string email(m_szEmail, strnlen(m_szEmail, 63));
    in.email = email;
    in.phone = std::string(m_szPhone, strnlen(m_szPhone, 31));
    in.emailFormatOk = !email.empty() && m_pContact->CheckEmailMatch(&email[0]);
    const std::u16string problem = CheckActivationInput(in, m_rules, group);
    if (!problem.empty())
        return (void)ShowMessageBox(problem.c_str(), GetLangText(u"Attention"), ISFDialogEvent::GetUIWnd(), 0, 0);
    CopyFixedLocal(m_stInitAccount.szPwd, WStringToMultiByte(in.confirmation, 936), 127);
    if (in.contactChecked) {
        if (m_bPhoneMode)
            CopyFixedUtf8(m_stInitAccount.szCellPhone, in.phone);
        else
            CopyFixedUtf8(m_stInitAccount.szMail, email);
    }
    CopyFixedLocal(m_stInitAccount.szUserName, WStringToMultiByte(Text(m_pUser, 127), 936), 127);
    logic->StartDevInit(m_stInitAccount, m_nVideoFlag);
    m_pDialog->MFCOK();
}

// ---- results ------------------------------------------------------------------------

namespace {
const unsigned kResultButton = 1156;
const int kResultWidth = 680, kResultHeight = 420;

} // namespace

CInitDevResultEventImp::CInitDevResultEventImp(std::weak_ptr<CDevInitUILogic> logic, void* parent)
    : m_logic(std::move(logic))
    , m_parent(parent)
{}

CInitDevResultEventImp::~CInitDevResultEventImp()
{
    if (m_pDialog)
        DestroySFDialog(m_pDialog);
}

void CInitDevResultEventImp::Initialize()
{
    m_pDialog =
        MakeDialog(this, m_parent, u"Activation", GetLangTextString(u"Activation"), kResultWidth, kResultHeight);
}

int CInitDevResultEventImp::OnInitDialog(int create)
{
    if (!create)
        return 1;
    void* wnd = ISFDialogEvent::GetUIWnd();
    const int w = kResultWidth, h = kResultHeight;
    m_pBtnClose = CreateCloseButton(502, wnd, this, w);
    m_pBtnFinish = CreateStyledButton(GetLangText(u"Finish"), 505, wnd, this, 0);
    m_pBtnFinish->MoveWindow(w - 80, h - 35, 72, 25);

    m_pList = MakeDeviceList(this, wnd, RECT{18, 110, w - 18, h - 53}, false, &m_pListFrame);
    // Results find their rows by position: the rows keep their order.
    m_pList->SetHeaderSortEnable(0);
    m_pList->SetSortIndicatorShown(0);
    const char16_t* headings[] = {u"NO.", u"", u"Type", u"Model", u"IP", u"MAC", u"Version"};
    for (int i = 0; i < 7; ++i)
        m_pList->InsertColumnNew(i, GetLangText(headings[i]), 50);
    const int shares[] = {6, 5, 14, 20, 16, 19};
    SetColumnShares(m_pList, w - 36 - 4, shares, {3, 2, 5, 4});

    m_pCountText = Label(wnd, u"0", RECT{200, 57, 230, 77});
    m_pCountText->SetTextColor(kTextRed);
    m_pCountText->SetTextSize(16);
    m_pActivatedText = Label(wnd, u"devices have been activated!", RECT{240, 57, 520, 77}, 0);
    m_pActivatedText->SetTextSize(16);
    m_pWaitText = Label(wnd, u"Activating, please wait...", RECT{18, 87, 168, 102}, 0);
    m_pWaitText->SetTextSize(12);
    m_pProgress = CreateSFProgressCtrl(nullptr);
    ImageProgressCtrlStyle skin;
    skin.progressChunkImage = u"progress_active.png";
    skin.progressBackImage = u"progress_maskleft.png";
    skin.progressText3 = u"progress_maskright.png";
    m_pProgress->SetSkin(&skin);
    m_pProgress->Create(WS_VISIBLE, RECT{198, 94, 658, 100}, wnd, 0, u"");
    m_pProgress->SetPos(0);
    m_pProgress->ModifyStyleEx(kStyleExStaticEdge, 0, kStyleFrameChanged);
    m_pProgress->SetTextVisible(0);
    return 1;
}

void CInitDevResultEventImp::ClearRows()
{
    m_pWaitText->ShowWindow(1);
    m_pProgress->ShowWindow(1);
    m_pProgress->SetPos(0);
    m_pCountText->SetStaticText(u"0");
    m_pList->DeleteAllItems();
}

void CInitDevResultEventImp::Reset()
{
    m_nTaskTotal = m_nTaskDone = m_nTaskSuccess = m_nProgress = 0;
    m_nLangDone = m_nLangTotal = 0;
    m_bLangRunning = false;
    m_languages.clear();
    if (m_pList)
        ClearRows();
}

void CInitDevResultEventImp::Dlg_OnOK()
{
    // The counts stay for the run; the rows go.
    ClearRows();
}

std::u16string CInitDevResultEventImp::GetButtonText() const
{
    char16_t text[64] = {0};
    m_pBtnFinish->GetWindowTextW(text, 64);
    return text;
}

void CInitDevResultEventImp::SetTaskTotal(int total) { m_nTaskTotal = total; }

void CInitDevResultEventImp::AddResultRow(const SearchDeviceRecord& r)
{
    // A device whose type has no name keeps its raw type, so that rows and results stay in step.
    std::string type = GetDeviceTypeName(FixedText(r.deviceType), FixedText(r.detailType));
    if (type.empty())
        type = FixedText(r.deviceType);
    const int row = m_pList->GetItemCount();
    m_pList->InsertItem(row, u"");
    SetListItemNumber(m_pList, row, 0, row + 1);
    SetListItemUtf8Text(m_pList, row, 1, "", false);
    SetListItemUtf8Text(m_pList, row, 2, type.c_str(), false);
    SetListItemUtf8Text(m_pList, row, 3, FixedText(r.detailType).c_str(), false);
    SetListItemUtf8Text(m_pList, row, 4, FixedText(r.ip).c_str(), false);
    SetListItemUtf8Text(m_pList, row, 5, FixedText(r.mac).c_str(), false);
    SetListItemUtf8Text(m_pList, row, 6, VersionText(FixedText(r.version)).c_str(), false);
    m_pList->SetTableItemColor(row);
}

void CInitDevResultEventImp::ShowIcon(int row, bool ok, uint32_t error)
{
    ImageButtonStyle skin = ResultButtonSkin(ok);
    m_pList->DeleteOneOperateBtn(row, 1, kResultButton);
    m_pList->AddOneOperateBtn(row, 1, kResultButton, GetLangText(u"Result"), skin, 16, 16, 0);
    m_pList->SetItemData(row, error, 0);
}

void CInitDevResultEventImp::CountResult(int)
{
    ++m_nTaskDone;
    // A result after a reset has no total to divide by.
    m_nProgress = m_nTaskTotal > 0 ? std::min(100, static_cast<int>(m_nTaskDone * 100.0 / m_nTaskTotal)) : 100;
    m_pProgress->SetPos(m_nProgress);
    m_pCountText->SetStaticText(Decimal(m_nTaskSuccess).c_str());
    if (m_nTaskDone >= m_nTaskTotal) {
        m_pWaitText->ShowWindow(0);
        m_pProgress->ShowWindow(0);
    }
}

void CInitDevResultEventImp::OnDevInitResult(int row, int account, int settings, uint32_t error)
{
    if (row < 0 || row >= m_pList->GetItemCount())
        return;
    if (account > 0)
        ++m_nTaskSuccess;
    ShowIcon(row, account > 0 && settings > 0, error);
    // Mark 0: the account was made but its second step failed.
    m_pList->SetItemData(row, account != 0 && settings == 0 ? 0 : 1, 1);
    m_pBtnFinish->SetWindowTextW(GetLangText(u"Finish"));
    CountResult(row);
}

void CInitDevResultEventImp::OnDevInitExResult(int row, int account, uint32_t error)
{
    if (row < 0 || row >= m_pList->GetItemCount())
        return;
    if (account > 0)
        ++m_nTaskSuccess;
    qDebug("m_nTaskSuccess:%d", m_nTaskSuccess);
    ShowIcon(row, account > 0, error);
    m_pList->SetItemData(row, 1, 1);
    if (account != 0)
        ++m_nLangTotal;
    m_pBtnFinish->SetWindowTextW(GetLangText(m_nLangTotal > 0 ? u"Language" : u"Finish"));
    CountResult(row);
}

void CInitDevResultEventImp::OnPwdSpecifications(const std::vector<tagNET_OUT_PWD_SPECI>&, int deviceClass)
{
    // The list dialog reads the logic's records, which it may complete in place.
    auto uninit = m_uninit.lock();
    auto logic = m_logic.lock();
    if (uninit && logic)
        uninit->Task_GetPwdSpecificationUninit_Ret(logic->PwdSpecifications(), deviceClass);
}

void CInitDevResultEventImp::OnDefaultPwdRules()
{
    if (m_activation)
        m_activation->Task_GetPwdSpecification_False();
}

void CInitDevResultEventImp::OnLanguages(const std::vector<std::string>& names)
{
    m_languages = names;
    if (m_language)
        m_language->SetLanguages(names);
}

void CInitDevResultEventImp::OnLangResult(int row, bool result, uint32_t error)
{
    if (row < 0 || row >= m_pList->GetItemCount())
        return;
    ShowIcon(row, result, error);
    if (!result)
        m_pList->SetItemData(row, 2, 1);
    if (++m_nLangDone == m_nLangTotal) {
        m_bLangRunning = false;
        m_pBtnFinish->SetWindowTextW(GetLangText(u"Finish"));
    }
}

void CInitDevResultEventImp::ClearResultPicture(int row)
{
    if (row >= 0 && row < m_pList->GetItemCount())
        m_pList->DeleteOneOperateBtn(row, 1, kResultButton);
}

void CInitDevResultEventImp::CancelLangConfig()
{
    m_bLangRunning = false;
    m_pBtnFinish->SetWindowTextW(GetLangText(u"Finish"));
}

void CInitDevResultEventImp::OnButton(int id, int row)
{
    if (id != static_cast<int>(kResultButton) || row < 0 || row >= m_pList->GetItemCount())
        return;
    char16_t ip[64] = {0};
    m_pList->GetItemText(row, 4, ip, 63);
    const unsigned long mark = m_pList->GetItemData(row, 1);
    const uint32_t error = static_cast<uint32_t>(m_pList->GetItemData(row, 0));
    std::u16string message = GetDeviceErrorText(error);
    auto logic = m_logic.lock();
    if (mark == 0)
        message += GetLangTextString(logic && logic->GetDeviceGroup() == 2
                                         ? u"Device initialization succeeded, but set automatic detection failed."
                                         : u"Acount has been initialized succeed, but the cloud settings failed");
    else if (mark == 2)
        message += GetLangTextString(u"Acount has been initialized succeed, but the language settings failed");
    if (m_showDetails)
        m_showDetails(SF_SOFT_BASE::WideToUtf8(ip), GetLangTextString(u"Activation"), message);
}

void CInitDevResultEventImp::OnDlgKeyDown(unsigned int, unsigned int key)
{
    if (key == 13)
        OnBtnOK();
}

void CInitDevResultEventImp::OnBtnOK()
{
    void* wnd = ISFDialogEvent::GetUIWnd();
    if (m_nTaskDone != m_nTaskTotal)
        return Attention(u"Activating, please wait...", wnd);
    auto logic = m_logic.lock();
    const bool setLanguage = logic && logic->GetLanguageStep();
    if (!setLanguage || m_nLangTotal <= 0)
        return m_pDialog->MFCOK();
    if (m_bLangRunning) {
        if (m_nLangDone != m_nLangTotal)
            return Attention(u"Setting Language, please wait...", wnd);
        return m_pDialog->MFCOK();
    }
    if (m_nLangDone != 0 || !m_language)
        return m_pDialog->MFCOK();
    m_language->GetDialog()->CenterWindow(nullptr);
    if (m_language->GetDialog()->DoModalDlg() == 2) {
        m_bLangRunning = false;
        return;
    }
    int index = 0;
    std::string keyword;
    if (!m_language->GetReboot() || !m_language->GetSelectedLanguage(index, keyword)) {
        CancelLangConfig();
        return m_pDialog->MFCOK();
    }
    logic->ClearInitialisedResults();
    m_bLangRunning = true;
    m_pBtnFinish->SetWindowTextW(GetLangText(u"Finish"));
    logic->StartSwitchLang(index, keyword);
}

void CInitDevResultEventImp::OnBtnClose()
{
    if (m_nTaskDone != m_nTaskTotal)
        return Attention(u"Activating, please wait...", ISFDialogEvent::GetUIWnd());
    m_pDialog->MFCOK();
}

// ---- language -----------------------------------------------------------------------

CLanguageDlg::~CLanguageDlg()
{
    if (m_pDialog)
        DestroySFDialog(m_pDialog);
}

void CLanguageDlg::Create()
{
    m_pDialog = MakeDialog(this, m_parent, u"Activation", GetLangTextString(u"Activation"), 350, 180);
}

int CLanguageDlg::OnInitDialog(int create)
{
    if (!create)
        return 1;
    void* wnd = ISFDialogEvent::GetUIWnd();
    m_pBtnClose = CreateCloseButton(502, wnd, this, 350);
    m_pBtnFinish = CreateStyledButton(GetLangText(u"Finish"), 505, wnd, this, 0);
    m_pBtnFinish->MoveWindow(350 - 80, 180 - 35, 72, 25);
    Label(wnd, u"Set Language and reboot", RECT{50, 60, 200, 84}, 0);
    m_pReboot = CreateSFCheckBox(nullptr);
    ImageCheckBox skin = CheckSkin();
    m_pReboot->SetSkin(&skin);
    m_pReboot->Create("", kStyleVisibleTabStop, RECT{210, 64, 226, 80}, wnd, 0);
    m_pReboot->SetCheck(1);
    Label(wnd, u"Language choose:", RECT{50, 94, 200, 118}, 0);
    m_pCombo = CreateSFComboBox(this);
    ImageComboBoxStyle comboSkin;
    comboSkin.comboImage = u"ComboBox_small.png";
    comboSkin.comboNormalRect = comboSkin.comboHoverRect = u"0,0,88,21";
    comboSkin.comboOpenBelowRect = u"0,22,88,22";
    comboSkin.comboOpenAboveRect = u"0,44,88,22";
    comboSkin.comboDisabledRect = u"0,66,88,22";
    m_pCombo->SetSkin(&comboSkin);
    m_pCombo->Create(kStyleChildVisibleTabStop, RECT{210, 94, 328, 116}, wnd, 1518);
    return 1;
}

void CLanguageDlg::SetLanguages(const std::vector<std::string>& names)
{
    // Offered and matched under the renamed names; each row shows its translation.
    m_names.clear();
    for (const auto& name : names)
        m_names.push_back(RenameDeviceLanguage(name));
    if (!m_pCombo)
        return;
    m_pCombo->ResetContent();
    for (const auto& name : m_names)
        m_pCombo->AddString(GetLangText(SF_SOFT_BASE::Utf8ToWide(name).c_str()));
    if (!names.empty())
        m_pCombo->SetCurSel(0);
}

bool CLanguageDlg::GetSelectedLanguage(int& index, std::string& keyword) const
{
    const int at = m_pCombo ? m_pCombo->GetCurSel() : -1;
    if (at < 0 || at >= static_cast<int>(m_names.size()))
        return false;
    index = LookUpDeviceLanguage(m_names[static_cast<size_t>(at)], keyword);
    return true;
}

void CLanguageDlg::OnBtnFinish()
{
    int checked = 0;
    m_pReboot->GetCheck(&checked);
    m_bReboot = checked != 0;
    m_pDialog->MFCOK();
}

void CLanguageDlg::OnBtnClose()
{
    // Only Finish takes the box's state: a close keeps the last choice.
    m_pDialog->MFCCancel();
}

// ---- the run ------------------------------------------------------------------------

std::shared_ptr<DevInitDialogs> CreateDevInitDialogs(std::shared_ptr<CDevInitUILogic> logic, void* parent)
{
    auto d = std::make_shared<DevInitDialogs>();
    d->logic = logic;
    d->uninit = std::make_shared<CSearchDevUninitEventImp>(logic, parent);
    d->uninit->Initialize();
    d->activation = std::make_shared<CInitDevEventImp>(logic, parent);
    d->activation->Initialize();
    d->result = std::make_shared<CInitDevResultEventImp>(logic, parent);
    d->result->Initialize();
    d->language = std::make_shared<CLanguageDlg>(parent);
    d->language->Create();
    d->cloud = CInitDevCloudEventImp::CreateInstance(logic, d->activation, parent);
    d->uninit->SetActivationDialog(d->activation);
    d->result->SetActivationDialog(d->activation);
    d->result->SetUninitDialog(d->uninit);
    d->result->SetLanguageDialog(d->language);
    logic->SetSink(d->result);
    return d;
}

void DevInitDialogs::Run()
{
    uninit->Reset();
    activation->Reset();
    result->Reset();
    for (const auto& mac : logic->GetCollectedMacs())
        if (DeviceInfoPtr device = logic->FindDevice(mac))
            uninit->AddDevice(device->searchRecord);
    uninit->GetDialog()->CenterWindow(nullptr);
    if (uninit->GetDialog()->DoModalDlg() == 2)
        return;
    activation->GetDialog()->CenterWindow(nullptr);
    if (activation->GetDialog()->DoModalDlg() == 2) {
        logic->EndCollecting();
        return;
    }
    result->GetDialog()->CenterWindow(nullptr);
    result->GetDialog()->DoModalDlg();
}
