// InputCheck.h comes before any Qt header: it uses a name that Qt defines as a macro.
#include "pwdconfig/ui/ModifyPasswordDlg.h"
#include "base/SFFixedText.h"
#include "helper/InputCheck.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "helper/ui/DialogFrame.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/SkinnedControls.h"
#include "pwdconfig/ModifyPwdRecords.h"
#include "security/WipeSecret.h"
#include "widgets/SFTextColours.h"

namespace {
const unsigned int kEditOld = 1150;
const unsigned int kEditNew = 1151;
const unsigned int kEditConfirm = 1152;
const int kWidth = 480;
const int kHeight = 400;

CSFStatic* Label(void* wnd, const char16_t* text, RECT rect, unsigned int align)
{
    return CreateTextLabel(wnd, text, rect, align);
}
} // namespace

std::shared_ptr<CModifyPasswordDlg> CreateModifyPasswordDlg(void* parentWnd)
{
    auto dlg = std::make_shared<CModifyPasswordDlg>(parentWnd);
    dlg->CreateDlgWindow();
    return dlg;
}

CModifyPasswordDlg::CModifyPasswordDlg(void* parentWnd) : m_pParentWnd(parentWnd) {}

CModifyPasswordDlg::~CModifyPasswordDlg()
{
    ClearPasswords();
    if (m_pDialog)
        DestroySFDialog(m_pDialog);
}

int CModifyPasswordDlg::CreateDlgWindow()
{
    m_pDialog = CreateFramedDialog(this, m_pParentWnd, u"Batch Modify Password", kWidth, kHeight);
    m_title = GetLangTextString(u"Batch Modify Password");
    if (m_pDialog)
        m_pDialog->SetDrawBackGround(1);
    return m_pDialog ? 0 : -1;
}

int CModifyPasswordDlg::OnInitDialog(int first)
{
    if (!first)
        return 1;
    void* wnd = ISFDialogEvent::GetUIWnd();
    m_pBtnClose = CreateCloseButton(502, wnd, this, kWidth);
    m_pCountLabel = Label(wnd, u"Selected number of devices:", RECT{40, 60, 240, 85}, 4);
    m_pCountValue = Label(wnd, u"0", RECT{245, 60, 300, 85}, 4);
    m_pCountValue->SetTextColor(kTextSkyBlue);
    auto edit = [&](unsigned int id, RECT rect, int max) { return CreatePasswordEdit(this, wnd, id, rect, true, max); };
    auto errorLabel = [&](RECT rect) { return CreateInputErrorLabel(wnd, rect); };
    Label(wnd, u"Old Password", RECT{40, 100, 160, 128}, 4);
    m_pEditOld = edit(kEditOld, RECT{170, 100, 360, 128}, 64);
    Label(wnd, u"New Password", RECT{40, 145, 160, 173}, 4);
    m_pEditNew = edit(kEditNew, RECT{170, 145, 360, 173}, 32);
    m_pErrNew = errorLabel(RECT{365, 145, 445, 173});
    m_strength.Create(wnd, 170, 190);
    Label(wnd, u"Confirm Password", RECT{40, 215, 160, 243}, 4);
    m_pEditConfirm = edit(kEditConfirm, RECT{170, 215, 360, 243}, 32);
    m_pErrConfirm = errorLabel(RECT{365, 215, 445, 243});
    CSFStatic* hint = Label(wnd, kHintDefault, RECT{170, 250, 450, 285}, 0x2014);
    hint->SetTextColor(kTextGrey96);
    CSFStatic* note = Label(wnd,
                            u"*After you have set new password, please set password again in Search Setup or "
                            u"re-import the modified (*.csv) file.",
                            RECT{40, 290, 450, 330}, 0x2014);
    note->SetTextColor(kTextDarkRed);
    m_pBtnOK = CreateStyledButton(GetLangText(u"OK"), 505, wnd, this, 0);
    m_pBtnOK->MoveWindow(kWidth - 30 - 72, kHeight - 20 - 25, 72, 25);
    return 1;
}

void CModifyPasswordDlg::SetEditText(CSFEditCtrl* edit, const std::u16string& text)
{
    if (!edit)
        return;
    m_bWriting = true;
    edit->SetWindowTextW(text.c_str());
    m_bWriting = false;
}

void CModifyPasswordDlg::SetSingleMode()
{
    for (CSFEditCtrl* e : {m_pEditOld, m_pEditNew, m_pEditConfirm})
        SetEditText(e, u"");
    m_bErrNew = m_bErrConfirm = false;
    for (CSFStatic* l : {m_pErrNew, m_pErrConfirm})
        if (l)
            l->ShowWindow(0);
    m_strength.Light(0);
    m_title = GetLangTextString(u"Modify Password");
    if (m_pDialog)
        m_pDialog->SetWindowTextW(m_title.c_str());
    m_bCountShown = false;
    for (CSFStatic* l : {m_pCountLabel, m_pCountValue})
        if (l)
            l->ShowWindow(0);
}

bool CModifyPasswordDlg::Validate()
{
    std::u16string old = FieldText(m_pEditOld, 63);
    std::u16string fresh = FieldText(m_pEditNew, 32);
    std::u16string confirm = FieldText(m_pEditConfirm, 32);
    const char16_t* error = CheckNewPassword(old, fresh, confirm);
    // The device keeps these in the local code page: an old password it lacks
    // a character of would go out with '?' in its place.
    std::string local;
    if (!error && !WideToLocalExact(old, local))
        error = u"Password input error.";
    WipeSecret(local);
    if (!error) {
        ClearPasswords();
        m_strOldPassword = WideToLocal(old, 63);
        m_strNewPassword = WideToLocal(fresh, 32);
    }
    WipeSecret(old);
    WipeSecret(fresh);
    WipeSecret(confirm);
    if (error)
        ShowMessageBox(GetLangText(error), GetLangText(u"Attention"), ISFDialogEvent::GetUIWnd(), 0, 0);
    return error == nullptr;
}

void CModifyPasswordDlg::OnBtnOK()
{
    if (Validate() && m_pDialog)
        m_pDialog->MFCOK();
}

void CModifyPasswordDlg::OnBtnClose()
{
    if (m_pDialog)
        m_pDialog->MFCCancel();
}

void CModifyPasswordDlg::OnDlgKeyDown(unsigned int, unsigned int key)
{
    if (key == 27)
        OnBtnClose();
    else if (key == 13)
        OnBtnOK();
}

void CModifyPasswordDlg::EDIT_OnTextChange(unsigned int id, char16_t* text)
{
    if (m_bWriting || !text || (id != kEditNew && id != kEditConfirm))
        return;
    (id == kEditNew ? m_bErrNew : m_bErrConfirm) =
        OnPasswordTyped(text, id == kEditNew ? m_pEditNew : m_pEditConfirm, id == kEditNew ? m_pErrNew : m_pErrConfirm,
                        false, m_bWriting, id == kEditNew ? &m_strength : nullptr);
}

void CModifyPasswordDlg::GetPasswords(char newPassword[33], char oldPassword[64]) const
{
    CopyBoundedText(newPassword, 33, m_strNewPassword.c_str(), FieldCode::Local);
    CopyBoundedText(oldPassword, 64, m_strOldPassword.c_str(), FieldCode::Local);
}

void CModifyPasswordDlg::ClearPasswords()
{
    WipeSecret(m_strOldPassword);
    WipeSecret(m_strNewPassword);
}

CSFEditCtrl* CModifyPasswordDlg::GetEdit(unsigned int id) const
{
    switch (id) {
    case kEditOld: return m_pEditOld;
    case kEditNew: return m_pEditNew;
    case kEditConfirm: return m_pEditConfirm;
    default: return nullptr;
    }
}
