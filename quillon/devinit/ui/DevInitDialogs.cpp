#include "devinit/ui/DevInitDialogs.h"

#include "devicelist/DeviceInfo.h"
#include "helper/ErrorText.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "helper/ui/DialogFrame.h"
#include "helper/ui/ListItemText.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/SkinnedControls.h"

#include <cstring>

namespace {

CSFDialog* MakeDialog(ISFDialogEvent* sink, void* parent, const char16_t* name, const std::u16string& title, int w,
                      int h)
{
    DialogStyle style;
    SetDialogFrameStyle(&style);
    CSFDialog* dialog = CreateSFDialog(sink, parent, 0);
    dialog->SetSkin(&style);
    dialog->MoveWindow(0, 0, w, h);
    dialog->Create(name, parent);
    dialog->SetWindowTextW(title.c_str());
    dialog->CenterWindow(nullptr);
    dialog->SetDrawBackGround(1);
    dialog->ShowWindow(0);
    return dialog;
}

CSFStatic* Label(void* wnd, const char16_t* text, RECT r, unsigned int align = 2)
{
    CSFStatic* s = CreateSFStatic(nullptr);
    s->Create(GetLangText(text), 0x10000000, r, wnd, 0);
    s->SetTextAlignFlag(align);
    return s;
}

ImageCheckBox CheckSkin()
{
    ImageCheckBox skin;
    skin.checkedNormalImage = skin.checkedHoverImage = skin.checkedPressedImage = u"Select_Check.png";
    skin.uncheckedNormalImage = skin.uncheckedHoverImage = skin.uncheckedPressedImage = u"Select_unCheck.png";
    skin.checkedDisabledImage = u"Select_Check.png";
    skin.uncheckedDisabledImage = u"Select_unCheck.png";
    return skin;
}

std::u16string Decimal(int n)
{
    const std::string text = std::to_string(n);
    return std::u16string(text.begin(), text.end());
}

void Attention(const std::u16string& text, void* parent)
{
    ShowMessageBox(GetLangText(text.c_str()), GetLangText(u"Attention"), parent, 0, 0);
}

} // namespace

// ---- activation ---------------------------------------------------------------------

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
    m_pDialog = MakeDialog(this, m_parent, u"Device Initialize", u"", 490, 480);
    SetDeviceCount(0);
}

int CInitDevEventImp::OnInitDialog(int create)
{
    if (!create)
        return 1;
    void* wnd = ISFDialogEvent::GetUIWnd();
    auto edit = [&](unsigned id, int top, bool password, int max) {
        CSFEditCtrl* e = CreateSFEditCtrl(nullptr, 1);
        e->SetSkin(u"bg_edit.png");
        e->Create(0x10000000, RECT{158, top, 358, top + 26}, wnd, id, password, 0);
        e->SetMaxLength(max);
        return e;
    };
    m_pBtnClose = CreateCloseButton(2, wnd, this, 490);
    m_pBtnNext = CreateStyledButton(GetLangText(u"Next"), 505, wnd, this, 0);
    RECT next{410, 445, 482, 470};
    m_pBtnNext->MoveWindow(&next);
    m_pCount = Label(wnd, u"0", RECT{80, 57, 120, 77});
    m_pCount->SetTextColor(0xFF);
    Label(wnd, u"devices not initialized", RECT{130, 57, 410, 77}, 1);
    Label(wnd, u"Username", RECT{30, 107, 140, 127});
    m_pUser = edit(1117, 102, false, 15);
    m_pUser->SetWindowTextW(u"admin");
    m_pUser->EnableWindow(0);
    Label(wnd, u"New Password", RECT{30, 152, 140, 172});
    m_pPwd = edit(1119, 147, true, 32);
    Label(wnd, u"Confirm Password", RECT{30, 200, 140, 220});
    m_pConfirm = edit(1152, 195, true, 32);
    m_pRule = Label(wnd, m_rules.ruleText.c_str(), RECT{158, 223, 458, 268}, 0x2014);
    m_pRule->SetTextColor(0x969696);
    Label(wnd, u"Email Address", RECT{1, 293, 111, 313});
    m_pContactBox = CreateSFCheckBox(this);
    ImageCheckBox skin = CheckSkin();
    m_pContactBox->SetSkin(&skin);
    m_pContactBox->Create("", 0x10010000, RECT{30, 293, 46, 309}, wnd, 1166);
    m_pContactBox->SetCheck(1);
    m_pContact = edit(1118, 288, false, 63);
    Label(wnd, u"(For password reset)", RECT{361, 293, 471, 313}, 0);
    CSFStatic* note = Label(wnd, u"*After you have set new password, please set password again in Search Setup.",
                            RECT{20, 372, 490, 399}, 0x2014);
    note->SetTextColor(0x1D7BFF);
    return 1;
}

void CInitDevEventImp::Reset()
{
    for (CSFEditCtrl* e : {m_pPwd, m_pConfirm, m_pContact})
        if (e)
            e->SetWindowTextW(u"");
    if (m_pContactBox)
        m_pContactBox->SetCheck(1);
    if (m_pContact)
        m_pContact->EnableWindow(1);
}

void CInitDevEventImp::SetDeviceCount(int count)
{
    if (m_pCount)
        m_pCount->SetStaticText(Decimal(count).c_str());
    std::u16string title = GetLangTextString(u"Device Activate  ( Number of selected devices:%1 )");
    const size_t at = title.find(u"%1");
    if (at != std::u16string::npos)
        title.replace(at, 2, Decimal(count));
    if (m_pDialog)
        m_pDialog->SetWindowTextW(title.c_str());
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

void CInitDevEventImp::Check_OnCheckStateChanged(int check, int id, POINT)
{
    if (id == 1166 && m_pContact)
        m_pContact->EnableWindow(check ? 1 : 0);
}

void CInitDevEventImp::OnDlgKeyDown(unsigned int, unsigned int key)
{
    if (key == 13)
        OnBtnNext();
}

void CInitDevEventImp::OnBtnClose() { m_pDialog->MFCCancel(); }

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
    ActivationInput in;
    in.password = Text(m_pPwd, 32);
    in.confirmation = Text(m_pConfirm, 32);
    int checked = 0;
    m_pContactBox->GetCheck(&checked);
    in.contactChecked = checked != 0;
    std::string email = WStringToMultiByte(Text(m_pContact, 128), 0);
    if (email.size() > 63)
        email.resize(63);
    in.email = email;
    std::string utf8 = WStringToMultiByte(Text(m_pContact, 128), 65001);
    in.emailFormatOk = m_pContact->CheckEmailMatch(&utf8[0]);
    const std::u16string problem = CheckActivationInput(in, m_rules, group);
    if (!problem.empty())
        return Attention(problem, ISFDialogEvent::GetUIWnd());
    tagNET_IN_INIT_DEVICE_ACCOUNT account{};
    CopyFixedText(account.szPwd, WStringToMultiByte(in.confirmation, 0).substr(0, 127));
    if (in.contactChecked)
        CopyFixedText(account.szMail, email);
    CopyFixedText(account.szUserName, WStringToMultiByte(Text(m_pUser, 127), 0).substr(0, 127));
    // The video standard goes with general devices whose contact is an e-mail address.
    logic->StartDevInit(account, group == 1 ? 2 : 0);
    logic->EndCollecting();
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

void CInitDevResultEventImp::OnPwdSpecifications(const std::vector<tagNET_OUT_PWD_SPECI>& specs, int)
{
    if (!m_activation)
        return;
    auto logic = m_logic.lock();
    const int group = logic ? logic->GetDeviceGroup() : 1;
    // The first specification with rules stands for the run; none: the door phone default.
    for (const auto& spec : specs)
        if (spec.nMaxPwdLen != 0)
            return m_activation->SetRules(PwdRulesFromSpec(spec, group, m_activation->GetRules()));
    tagNET_OUT_PWD_SPECI fallback{};
    fallback.nMaxPwdLen = group == 2 ? 6 : 32;
    fallback.nMinPwdLen = group == 2 ? 6 : 8;
    if (logic && !logic->PwdSpecifications().empty())
        logic->PwdSpecifications()[0] = fallback;
    m_activation->SetRules(PwdRulesFromSpec(fallback, group, m_activation->GetRules()));
}

void CInitDevResultEventImp::OnDefaultPwdRules()
{
    if (m_activation)
        m_activation->SetRules(DefaultPwdRules());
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
    d->activation = std::make_shared<CInitDevEventImp>(logic, parent);
    d->activation->Initialize();
    d->result = std::make_shared<CInitDevResultEventImp>(logic, parent);
    d->result->Initialize();
    d->language = std::make_shared<CLanguageDlg>(parent);
    d->language->Create();
    d->result->SetActivationDialog(d->activation);
    d->result->SetLanguageDialog(d->language);
    logic->SetSink(d->result);
    return d;
}

void DevInitDialogs::Run()
{
    activation->Reset();
    result->Reset();
    logic->SetSelection(logic->GetCollectedMacs());
    activation->SetDeviceCount(static_cast<int>(logic->GetSelection().size()));
    logic->ReadPwdSpecifications();
    activation->GetDialog()->CenterWindow(nullptr);
    if (activation->GetDialog()->DoModalDlg() == 2) {
        logic->EndCollecting();
        return;
    }
    result->GetDialog()->CenterWindow(nullptr);
    result->GetDialog()->DoModalDlg();
}
