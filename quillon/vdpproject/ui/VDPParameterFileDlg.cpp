#include "vdpproject/ui/VDPParameterFileDlg.h"

#include "config/UIConfigStore.h"
#include "doorphone/DoorPhoneLookups.h"
#include "helper/LangText.h"
#include "helper/ui/DialogFrame.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/SkinnedControls.h"
#include "vdpproject/VDPGlobalParameters.h"

namespace {

const int kWidth = 700, kHeight = 400;
// No blank and no CJK ideograph.
const char* const kNoBlankNoIdeograph = "[^ \xe4\xb8\x80-\xe9\xbe\xa5]+$";

// What an edit accepts.
enum Rule { kAnything, kDigits, kAddress, kNoBlank };

struct Field {
    int id;
    const char16_t* label;
    int maxLength;
    Rule rule;
    bool password;
};
const Field kFields[12] = {
    {VDP_PARAM_CENTER, u"Center Number", 9, kDigits, false},
    {VDP_PARAM_KIND, u"VDPSipServer", 0, kAnything, false},
    {VDP_PARAM_ADDRESS, u"VDPSipAddress", 15, kAddress, false},
    {VDP_PARAM_PORT, u"VDPSipPort", 5, kDigits, false},
    {VDP_PARAM_SIP_USER, u"VDPSipUser", 32, kNoBlank, false},
    {VDP_PARAM_SIP_PASSWORD, u"VDPSipPwd", 32, kNoBlank, true},
    {VDP_PARAM_REAL_NAME, u"VDPSipRealName", 15, kAnything, false},
    {VDP_PARAM_REGISTER_PASSWORD, u"VDPRegisterPwd", 15, kNoBlank, true},
    {VDP_PARAM_ZDO_USER, u"ZDOUser", 32, kNoBlank, false},
    {VDP_PARAM_ZDO_PASSWORD, u"VDOPwd", 32, kNoBlank, true},
    {VDP_PARAM_ZDH_USER, u"ZDHUser", 32, kNoBlank, false},
    {VDP_PARAM_ZDH_PASSWORD, u"ZDHPwd", 6, kDigits, true},
};

QString Text(CSFEditCtrl* edit)
{
    char16_t buffer[128] = {};
    if (edit)
        edit->GetWindowTextW(buffer, 128);
    return QString::fromStdU16String(buffer);
}
void SetText(CSFEditCtrl* edit, const QString& text)
{
    if (edit)
        edit->SetWindowTextW(text.toStdU16String().c_str());
}

} // namespace

std::shared_ptr<CVDPParameterFileDlg> CVDPParameterFileDlg::CreateInstance(const std::weak_ptr<IVDPParameterPage>& page,
                                                                           void* parentWindow)
{
    auto dlg = std::make_shared<CVDPParameterFileDlg>(page);
    dlg->m_parent = DeferredDialogParent(parentWindow);
    return dlg;
}

void CVDPParameterFileDlg::EnsureBuilt()
{
    if (m_pDialog || m_parent.Gone())
        return;
    FramedDialogOptions options;
    options.name = u"VDPParameter";
    m_pDialog = CreateFramedDialog(this, m_parent.Window(), u"Global Parameters", kWidth, kHeight, options);
}

CVDPParameterFileDlg::CVDPParameterFileDlg(const std::weak_ptr<IVDPParameterPage>& page)
    : m_page(page), m_params(DefaultGlobalParameters())
{
}

CVDPParameterFileDlg::~CVDPParameterFileDlg()
{
    if (m_pDialog)
        DestroySFDialog(m_pDialog);
}

int CVDPParameterFileDlg::OnInitDialog(int created)
{
    if (!created)
        return 1;
    void* wnd = ISFDialogEvent::GetUIWnd();
    const int right = kWidth - 1, bottom = kHeight - 1;
    m_pClose = CreateCloseButton(502, wnd, this, right);
    m_pOK = CreateStyledButton(GetLangText(u"OK"), 505, wnd, this, 0);
    for (int i = 0; i < 12; ++i) {
        const Field& f = kFields[i];
        // Two columns of a 120-wide label and a 160-wide field.
        const int x = i % 2 == 0 ? 10 : 320, y = 57 + (i / 2) * 40;
        m_labels[i] = CreateStaticLabel(GetLangText(f.label), wnd, 6);
        // A label longer than its 120 pixels ("Indoor monitor password") takes two lines.
        RECT label{x, y - 4, x + 120, y + 34};
        m_labels[i]->MoveWindow(&label);
        m_labels[i]->SetWordWrap(1);
        const int cx = x + 130;
        if (f.id == VDP_PARAM_KIND) {
            m_pKind = CreateComboBox(VDP_PARAM_KIND, QStringList(), wnd, this, 0);
            const int language = CUIConfigStore::Instance().GetValues().nLanguage;
            const TextValueRow* kinds = GetTextValueTable(language);
            for (int k = 0; k < GetTextValueTableSize(language); ++k) {
                m_pKind->AddString(GetLangText(kinds[k].text));
                m_pKind->SetItemData(k, static_cast<unsigned int>(kinds[k].value));
            }
            m_pKind->MoveWindow(cx, y, 160, 30);
            m_pKind->SetCurSel(1);
            continue;
        }
        CSFEditCtrl* edit = CreateEditCtrl(u"", static_cast<unsigned int>(f.id), wnd, this);
        edit->MoveWindow(cx, y, 160, 30);
        edit->SetMaxLength(f.maxLength);
        if (f.rule == kDigits)
            edit->SetNumType(1);
        else if (f.rule == kAddress)
            edit->SetRegExp("[0-9.]+$");
        else if (f.rule == kNoBlank)
            edit->SetRegExp(kNoBlankNoIdeograph);
        if (f.password)
            edit->SetPwdModel(true);
        m_edits[i] = edit;
    }
    // Keeping its 78 x 34 size.
    m_pOK->MoveWindow((right - 78) / 2, bottom - 34 - 35, 78, 34);
    return 1;
}

CSFEditCtrl* CVDPParameterFileDlg::Edit(int id)
{
    EnsureBuilt();
    const int i = id - VDP_PARAM_CENTER;
    return i >= 0 && i < 12 ? m_edits[i] : nullptr;
}

void CVDPParameterFileDlg::LoadParameters()
{
    EnsureBuilt();
    const VDP_GLOBAL_PARAM& p = m_params;
    SetText(Edit(VDP_PARAM_CENTER), p.centerNumber);
    if (m_pKind)
        m_pKind->SetCurSel(p.sipServerKind);
    SetText(Edit(VDP_PARAM_ADDRESS), p.sipServerAddress);
    SetText(Edit(VDP_PARAM_PORT), QString::number(p.sipPort));
    SetText(Edit(VDP_PARAM_SIP_USER), p.sipUser);
    SetText(Edit(VDP_PARAM_SIP_PASSWORD), p.sipPassword);
    SetText(Edit(VDP_PARAM_REAL_NAME), p.sipRealName);
    SetText(Edit(VDP_PARAM_REGISTER_PASSWORD), p.registerPassword);
    SetText(Edit(VDP_PARAM_ZDO_USER), p.zdoUser);
    SetText(Edit(VDP_PARAM_ZDO_PASSWORD), p.zdoPassword);
    SetText(Edit(VDP_PARAM_ZDH_USER), p.zdhUser);
    SetText(Edit(VDP_PARAM_ZDH_PASSWORD), p.zdhPassword);
}

void CVDPParameterFileDlg::SelectChanged(int id, int index)
{
    if (id == VDP_PARAM_KIND)
        SetText(Edit(VDP_PARAM_PORT), ProposedSipPort(index));
}

void CVDPParameterFileDlg::EDIT_OnEnterPressed(unsigned int id, char16_t* text)
{
    if (id != VDP_PARAM_PORT)
        return;
    const QString typed = QString::fromStdU16String(text ? text : u"");
    const QString clamped = ClampedPortText(typed);
    if (clamped != typed)
        SetText(Edit(VDP_PARAM_PORT), clamped);
}

void CVDPParameterFileDlg::OnDlgKeyDown(unsigned int, unsigned int key)
{
    if (key == 27)
        OnBtnClose();
    else if (key == 13)
        OnBtnOK();
}

void CVDPParameterFileDlg::OnBtnClose()
{
    if (m_pDialog)
        m_pDialog->MFCCancel();
}

void CVDPParameterFileDlg::OnBtnOK()
{
    EnsureBuilt();
    VDPParameterInput in;
    in.centerNumber = Text(Edit(VDP_PARAM_CENTER));
    in.kind = m_pKind ? m_pKind->GetCurSel() : 0;
    in.address = Text(Edit(VDP_PARAM_ADDRESS));
    in.port = Text(Edit(VDP_PARAM_PORT));
    in.sipUser = Text(Edit(VDP_PARAM_SIP_USER));
    in.sipPassword = Text(Edit(VDP_PARAM_SIP_PASSWORD));
    in.sipRealName = Text(Edit(VDP_PARAM_REAL_NAME));
    in.registerPassword = Text(Edit(VDP_PARAM_REGISTER_PASSWORD));
    in.zdoUser = Text(Edit(VDP_PARAM_ZDO_USER));
    in.zdoPassword = Text(Edit(VDP_PARAM_ZDO_PASSWORD));
    in.zdhUser = Text(Edit(VDP_PARAM_ZDH_USER));
    in.zdhPassword = Text(Edit(VDP_PARAM_ZDH_PASSWORD));
    VDP_GLOBAL_PARAM checked = m_params;
    if (const char16_t* refusal = CheckGlobalParameters(in, checked)) {
        ShowMessageBox(GetLangText(refusal), GetLangTextString(u"Attention").c_str(), ISFDialogEvent::GetUIWnd(), 0,
                       0);
        return;
    }
    m_params = checked;
    m_ready = true;
    if (auto page = m_page.lock())
        page->EnableOperateButtons(true);
    if (m_pDialog)
        m_pDialog->MFCOK();
}
