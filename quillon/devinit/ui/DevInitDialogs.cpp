// InputCheck.h comes before the Qt headers.
#include "helper/InputCheck.h"

#include "devinit/ui/DevInitDialogs.h"

#include "devicelist/DeviceInfo.h"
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
        e->Create(0x10000000, RECT{left, top, left + 200, top + 26}, wnd, id, password, 0);
        e->SetMaxLength(max);
        return e;
    };
    auto errorMark = [&](int top) {
        CSFStatic* mark = Label(wnd, u"input error", RECT{363, top, 403, top + 20}, 0);
        mark->SetTextColor(0xFF);
        mark->ShowWindow(0);
        return mark;
    };
    m_pBtnClose = CreateCloseButton(2, wnd, this, 490);
    m_pBtnNext = CreateStyledButton(GetLangText(u"Next"), 505, wnd, this, 0);
    RECT next{410, 445, 482, 470};
    m_pBtnNext->MoveWindow(&next);
    m_pCount = Label(wnd, u"0", RECT{80, 57, 120, 77});
    m_pCount->SetTextColor(0xFF);
    m_pCount->SetTextSize(16);
    Label(wnd, u"devices not initialized", RECT{130, 57, 410, 77}, 1)->SetTextSize(16);
    Label(wnd, u"Username", RECT{30, 107, 140, 127});
    m_pUser = edit(1118, 158, 102, false, 15, nullptr);
    m_pUser->SetWindowTextW(MultiByteToWString(kMainAccount, 65001).c_str());
    m_pUser->EnableWindow(0);
    Label(wnd, u"New Password", RECT{30, 152, 140, 172});
    m_pPwd = edit(kPwdEdit, 158, 147, true, 32, this);
    m_pPwdError = errorMark(149);
    Label(wnd, u"Confirm Password", RECT{30, 200, 140, 220});
    m_pConfirm = edit(kConfirmEdit, 158, 195, true, 32, this);
    m_pConfirmError = errorMark(197);
    m_pRule = Label(wnd, m_rules.ruleText.c_str(), RECT{158, 223, 458, 268}, 0x2014);
    m_pRule->SetTextColor(0x969696);
    m_pContactLabel = Label(wnd, u"Cell Phone No.", RECT{1, 293, 111, 313});
    m_pContactBox = CreateSFCheckBox(this);
    ImageCheckBox skin = CheckSkin();
    m_pContactBox->SetSkin(&skin);
    m_pContactBox->Create("", 0x10010000, RECT{30, 293, 46, 309}, wnd, kContactBox);
    m_pContactBox->SetCheck(1);
    m_pContact = edit(kContactEdit, 159, 288, false, 63, this);
    Label(wnd, u"(For password reset)", RECT{361, 293, 471, 313}, 0)->SetTextColor(0xBEBEBE);
    CSFStatic* note = Label(wnd, u"*After you have set new password, please set password again in Search Setup.",
                            RECT{20, 372, 490, 399}, 0x2014);
    note->SetTextColor(0x1D7BFF);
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
        m_pContactLabel->GetStaticText(text, 63);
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
    std::string narrow = WStringToMultiByte(typed.substr(0, m_bPhoneMode ? 64 : 128), 936);
    char buffer[65] = {0};
    if (m_bPhoneMode) {
        narrow = narrow.substr(0, 32);
        std::memcpy(buffer, narrow.data(), narrow.size());
        MatchMaskedContact(buffer, static_cast<int>(narrow.size()), m_szPhoneShown,
                           static_cast<int>(std::strlen(m_szPhoneShown)), m_szPhone, sizeof(m_szPhone));
    } else {
        narrow = narrow.substr(0, 64);
        std::memcpy(buffer, narrow.data(), narrow.size());
        SplitMaskedContact(buffer, static_cast<int>(narrow.size()), m_szEmailShown, m_szEmail, sizeof(m_szEmail));
    }
    m_bWriting = true;
    const std::u16string shown = MultiByteToWString(std::string(buffer, strnlen(buffer, sizeof(buffer))), 936);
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
        return Attention(problem, ISFDialogEvent::GetUIWnd());
    CopyFixedText(m_stInitAccount.szPwd, WStringToMultiByte(in.confirmation, 936).substr(0, 127));
    if (in.contactChecked) {
        if (m_bPhoneMode)
            CopyFixedText(m_stInitAccount.szCellPhone, in.phone);
        else
            CopyFixedText(m_stInitAccount.szMail, email);
    }
    CopyFixedText(m_stInitAccount.szUserName, WStringToMultiByte(Text(m_pUser, 127), 936).substr(0, 127));
    logic->StartDevInit(m_stInitAccount, m_nVideoFlag);
    m_pDialog->MFCOK();
}

// ---- results ------------------------------------------------------------------------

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
    m_pDialog = MakeDialog(this, m_parent, u"Activation", GetLangTextString(u"Activation"), 680, 420);
}

int CInitDevResultEventImp::OnInitDialog(int create)
{
    if (!create)
        return 1;
    void* wnd = ISFDialogEvent::GetUIWnd();
    const int w = 680, h = 420;
    m_pBtnClose = CreateCloseButton(502, wnd, this, w);
    m_pBtnOK = CreateStyledButton(GetLangText(u"Finish"), 505, wnd, this, 0);
    RECT ok{w - 80, h - 35, w - 8, h - 10};
    m_pBtnOK->MoveWindow(&ok);
    m_pList = CreateSFListCtrl(this);
    m_pList->Create(0x10010001, RECT{18, 110, w - 18, h - 53}, wnd, 1020, false);
    const int lw = w - 36;
    const char16_t* headings[] = {u"No.", u"Result", u"Type", u"Device Type", u"IP Address", u"MAC", u"Version"};
    const int widths[] = {lw * 6 / 100,  lw * 5 / 100,  lw * 14 / 100, lw * 20 / 100,
                          lw * 16 / 100, lw * 19 / 100, lw * 20 / 100};
    for (int i = 0; i < 7; ++i)
        m_pList->InsertColumnNew(i, GetLangText(headings[i]), widths[i]);
    m_pCount = Label(wnd, u"0", RECT{200, 57, 230, 77});
    m_pCount->SetTextColor(0xFF);
    Label(wnd, u"devices initialized successfully", RECT{240, 57, 520, 77}, 1);
    m_pProgress = CreateSFProgressCtrl(nullptr);
    m_pProgress->Create(0x10000000, RECT{198, 80, 658, 86}, wnd, 0, u"");
    return 1;
}

void CInitDevResultEventImp::Reset()
{
    if (m_pList)
        m_pList->DeleteAllItems();
    m_nTaskTotal = m_nTaskDone = m_nTaskSuccess = m_nProgress = 0;
    m_languages.clear();
    if (m_pCount)
        m_pCount->SetStaticText(u"0");
    if (m_pProgress) {
        m_pProgress->SetPos(0);
        m_pProgress->ShowWindow(1);
    }
}

void CInitDevResultEventImp::SetTaskTotal(int total) { m_nTaskTotal = total; }

void CInitDevResultEventImp::AddResultRow(const SearchDeviceRecord& r)
{
    const int row = m_pList->GetItemCount();
    m_pList->InsertItem(row, u"");
    SetListItemNumber(m_pList, row, 0, row + 1);
    SetListItemUtf8Text(m_pList, row, 2, FixedText(r.deviceType).c_str(), false);
    SetListItemUtf8Text(m_pList, row, 3, FixedText(r.detailType).c_str(), false);
    SetListItemUtf8Text(m_pList, row, 4, FixedText(r.ip).c_str(), false);
    SetListItemUtf8Text(m_pList, row, 5, FixedText(r.mac).c_str(), false);
    const std::string version = FixedText(r.version);
    if (!version.empty())
        SetListItemUtf8Text(m_pList, row, 6, (version[0] == 'V' || version[0] == 'v' ? version : "V" + version).c_str(),
                            false);
}

void CInitDevResultEventImp::ShowResult(int row, bool ok, uint32_t error)
{
    if (row < 0 || row >= m_pList->GetItemCount())
        return;
    ImageButtonStyle skin = ResultButtonSkin(ok);
    m_pList->AddOneOperateBtn(row, 1, 1156, GetLangText(u"Result"), skin, 16, 16, 0);
    m_pList->SetItemData(row, error, 0);
    ++m_nTaskDone;
    // A run without devices has no progress to show.
    m_nProgress = m_nTaskTotal > 0 ? static_cast<int>(m_nTaskDone * 100.0 / m_nTaskTotal) : 100;
    m_pProgress->SetPos(m_nProgress);
    m_pCount->SetStaticText(Decimal(m_nTaskSuccess).c_str());
    if (m_nTaskDone >= m_nTaskTotal)
        m_pProgress->ShowWindow(0);
}

void CInitDevResultEventImp::OnDevInitResult(int row, int account, int settings, uint32_t error)
{
    if (account > 0)
        ++m_nTaskSuccess;
    ShowResult(row, account > 0 && settings > 0, error);
}

void CInitDevResultEventImp::OnDevInitExResult(int row, int account, uint32_t error)
{
    if (account > 0)
        ++m_nTaskSuccess;
    ShowResult(row, account > 0, error);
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

void CInitDevResultEventImp::OnLangResult(int row, bool result, uint32_t error) { ShowResult(row, result, error); }

void CInitDevResultEventImp::ClearResultPicture(int row)
{
    if (row >= 0 && row < m_pList->GetItemCount())
        m_pList->DeleteOneOperateBtn(row, 1, 1156);
}

void CInitDevResultEventImp::OnBtnOK()
{
    auto logic = m_logic.lock();
    if (logic && m_language && !m_languages.empty() && logic->GetLanguageStep()) {
        m_language->GetDialog()->CenterWindow(nullptr);
        m_language->GetDialog()->DoModalDlg();
        int index = 0;
        std::string keyword;
        if (m_language->GetReboot() && m_language->GetSelectedLanguage(index, keyword)) {
            logic->ClearInitialisedResults();
            m_nTaskDone = 0;
            m_nTaskSuccess = 0;
            logic->StartSwitchLang(index, keyword);
            m_languages.clear(); // one language step per run
            return;
        }
    }
    m_pDialog->MFCOK();
}

void CInitDevResultEventImp::OnBtnClose() { m_pDialog->MFCCancel(); }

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
    RECT finish{350 - 80, 180 - 35, 350 - 8, 180 - 10};
    m_pBtnFinish->MoveWindow(&finish);
    Label(wnd, u"Set Language and reboot", RECT{50, 60, 200, 84}, 0);
    m_pReboot = CreateSFCheckBox(nullptr);
    ImageCheckBox skin = CheckSkin();
    m_pReboot->SetSkin(&skin);
    m_pReboot->Create("", 0x10010000, RECT{210, 64, 226, 80}, wnd, 0);
    m_pReboot->SetCheck(1);
    Label(wnd, u"Language choose:", RECT{50, 94, 200, 118}, 0);
    m_pCombo = CreateSFComboBox(this);
    m_pCombo->Create(0x50010000, RECT{210, 94, 328, 116}, wnd, 1518);
    return 1;
}

void CLanguageDlg::SetLanguages(const std::vector<std::string>& names)
{
    m_names = names;
    if (!m_pCombo)
        return;
    m_pCombo->ResetContent();
    for (const auto& name : names)
        m_pCombo->AddString(MultiByteToWString(name, 65001).c_str());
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
    m_bReboot = false;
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
