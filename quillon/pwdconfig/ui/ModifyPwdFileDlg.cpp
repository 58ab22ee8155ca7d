// InputCheck.h comes before any Qt header: it uses a name that Qt defines as a macro.
#include "pwdconfig/ui/ModifyPwdFileDlg.h"
#include "base/SFFixedText.h"
#include "base/SFStreamConvert.h"
#include "helper/InputCheck.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "helper/ui/DialogFrame.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/PwdDialogParts.h"
#include "helper/ui/SkinnedControls.h"
#include "pwdconfig/ModifyPwdRecords.h"
#include "security/WipeSecret.h"
#include <QString>
#include <algorithm>

const char* const kDefaultMainAccount = "vader";

namespace {
const unsigned int kEditUser = 1515;
const unsigned int kEditOld = 1150;
const unsigned int kEditNew = 1151;
const unsigned int kEditConfirm = 1152;
const int kWidth = 480;
const int kHeight = 360;

std::u16string Caption(int count)
{
    return QString::fromStdU16String(GetLangTextString(u"Modify Password  ( Number of selected devices:%1 )"))
        .arg(count)
        .toStdU16String();
}
} // namespace

std::shared_ptr<CModifyPwdFileDlg> CreateModifyPwdFileDlg(void* parentWnd, std::function<void()> onAccepted)
{
    auto dlg = std::make_shared<CModifyPwdFileDlg>(parentWnd, std::move(onAccepted));
    dlg->CreateDlgWindow();
    return dlg;
}

CModifyPwdFileDlg::CModifyPwdFileDlg(void* parentWnd, std::function<void()> onAccepted)
    : m_pParentWnd(parentWnd), m_onAccepted(std::move(onAccepted))
{
}

CModifyPwdFileDlg::~CModifyPwdFileDlg()
{
    ClearPasswords();
    if (m_pDialog)
        DestroySFDialog(m_pDialog);
}

int CModifyPwdFileDlg::CreateDlgWindow()
{
    DialogStyle style;
    SetDialogFrameStyle(&style);
    m_pDialog = CreateSFDialog(this, m_pParentWnd, 0);
    m_pDialog->SetSkin(&style);
    m_pDialog->MoveWindow(0, 0, kWidth, kHeight);
    m_pDialog->Create(u"Modify Password", m_pParentWnd);
    m_caption = Caption(0);
    m_pDialog->SetWindowTextW(m_caption.c_str());
    m_pDialog->CenterWindow(nullptr);
    m_pDialog->SetDrawBackGround(1);
    m_pDialog->ShowWindow(0);
    return 0;
}

int CModifyPwdFileDlg::OnInitDialog(int first)
{
    if (!first)
        return 1;
    void* wnd = ISFDialogEvent::GetUIWnd();
    m_pBtnClose = CreateCloseButton(502, wnd, this, kWidth);
    auto label = [&](const char16_t* text, RECT rect) { return CreateTextLabel(wnd, text, rect, 4); };
    auto edit = [&](unsigned int id, RECT rect, bool password, int max) {
        return CreatePasswordEdit(this, wnd, id, rect, password, max);
    };
    auto errorLabel = [&](RECT rect) { return CreateInputErrorLabel(wnd, rect); };
    label(u"Login User", RECT{50, 80, 150, 105});
    m_pEditUser = edit(kEditUser, RECT{170, 80, 360, 108}, false, 64);
    m_pEditUser->SetWindowTextW(QString::fromUtf8(kDefaultMainAccount).toStdU16String().c_str());
    label(u"Old Password", RECT{50, 130, 150, 155});
    m_pEditOld = edit(kEditOld, RECT{170, 130, 360, 158}, true, 64);
    label(u"New Password", RECT{50, 180, 150, 205});
    m_pEditNew = edit(kEditNew, RECT{170, 180, 360, 208}, true, 32);
    m_pErrNew = errorLabel(RECT{365, 183, 405, 202});
    label(u"Confirm", RECT{50, 230, 150, 255});
    m_pEditConfirm = edit(kEditConfirm, RECT{170, 230, 360, 258}, true, 32);
    m_pErrConfirm = errorLabel(RECT{365, 233, 405, 250});
    m_pBtnOK = CreateStyledButton(GetLangText(u"OK"), 505, wnd, this, 0);
    // 78 x 34, centred, its bottom 35 above the dialog's bottom.
    m_pBtnOK->MoveWindow((kWidth - 78) / 2, kHeight - 35 - 34, 78, 34);
    return 1;
}

void CModifyPwdFileDlg::InitDialog(int count)
{
    for (CSFEditCtrl* e : {m_pEditOld, m_pEditNew, m_pEditConfirm})
        if (e)
            e->SetWindowTextW(u"");
    if (m_pErrNew)
        m_pErrNew->ShowWindow(0);
    if (m_pErrConfirm)
        m_pErrConfirm->ShowWindow(0);
    m_bErrNew = m_bErrConfirm = false;
    if (m_pEditUser)
        m_pEditUser->SetWindowTextW(QString::fromUtf8(kDefaultMainAccount).toStdU16String().c_str());
    m_caption = Caption(count);
    if (m_pDialog)
        m_pDialog->SetWindowTextW(m_caption.c_str());
    m_nCount = count;
}

std::u16string CModifyPwdFileDlg::EditText(CSFEditCtrl* edit, int max) const { return FieldText(edit, max); }

void CModifyPwdFileDlg::Message(const char16_t* text)
{
    if (m_message)
        return m_message(text);
    ShowMessageBox(GetLangText(text), GetLangText(u"Attention"), ISFDialogEvent::GetUIWnd(), 0, 0);
}

void CModifyPwdFileDlg::OnBtnOK()
{
    std::u16string old = EditText(m_pEditOld, 63);
    const bool empty = old.empty();
    WipeSecret(old);
    if (empty)
        return Message(u"The old password is empty.");
    if (CheckInput())
        Submit();
}

bool CModifyPwdFileDlg::CheckInput()
{
    std::u16string old = EditText(m_pEditOld, 63);
    std::u16string fresh = EditText(m_pEditNew, 32);
    std::u16string confirm = EditText(m_pEditConfirm, 32);
    const std::u16string user = EditText(m_pEditUser, 63);
    const char16_t* error = CheckNewPassword(old, fresh, confirm);
    // The device keeps these in the local code page: a character it lacks would
    // reach it as '?', a user or password nobody typed.
    std::string local;
    if (!error && !WideToLocalExact(old, local))
        error = u"Password input error.";
    if (!error && !WideToLocalExact(user, local))
        error = u"The Login User holds characters that the device's code page (GBK) cannot hold.";
    WipeSecret(local);
    if (!error) {
        ClearPasswords();
        m_strOldPassword = WideToLocal(old, 63);
        m_strNewPassword = WideToLocal(fresh, 32);
        m_strLoginUser = WideToLocal(user, 63);
    }
    WipeSecret(old);
    WipeSecret(fresh);
    WipeSecret(confirm);
    if (error)
        Message(error);
    return error == nullptr;
}

void CModifyPwdFileDlg::Submit()
{
    if (m_nCount == 0)
        return Message(u"Please select one device.");
    if (m_pDialog)
        m_pDialog->MFCOK();
    if (m_onAccepted)
        m_onAccepted();
}

void CModifyPwdFileDlg::GetPasswords(std::string& newPassword, std::string& oldPassword) const
{
    newPassword = CutUtf8(m_strNewPassword, 32);
    oldPassword = CutUtf8(m_strOldPassword, 63);
}

void CModifyPwdFileDlg::ClearPasswords()
{
    WipeSecret(m_strOldPassword);
    WipeSecret(m_strNewPassword);
}

void CModifyPwdFileDlg::OnBtnClose()
{
    if (m_pDialog)
        m_pDialog->MFCCancel();
}

void CModifyPwdFileDlg::OnDlgKeyDown(unsigned int, unsigned int key)
{
    if (key == 27)
        OnBtnClose();
    else if (key == 13)
        OnBtnOK();
}

void CModifyPwdFileDlg::EDIT_OnTextChange(unsigned int id, char16_t* text)
{
    if (m_bWriting || !text)
        return;
    std::u16string whole(text);
    if (id == kEditOld) {
        if (whole.size() > 63) {
            m_bWriting = true;
            m_pEditOld->SetWindowTextW(whole.substr(0, 63).c_str());
            m_bWriting = false;
        }
    } else if (id == kEditNew || id == kEditConfirm) {
        (id == kEditNew ? m_bErrNew : m_bErrConfirm) =
            OnPasswordTyped(text, id == kEditNew ? m_pEditNew : m_pEditConfirm,
                            id == kEditNew ? m_pErrNew : m_pErrConfirm, false, m_bWriting, nullptr);
    }
    WipeSecret(whole);
}

CSFEditCtrl* CModifyPwdFileDlg::GetEdit(unsigned int id) const
{
    switch (id) {
    case kEditUser: return m_pEditUser;
    case kEditOld: return m_pEditOld;
    case kEditNew: return m_pEditNew;
    case kEditConfirm: return m_pEditConfirm;
    default: return nullptr;
    }
}

bool CModifyPwdFileDlg::IsErrorShown(unsigned int id) const { return id == kEditNew ? m_bErrNew : m_bErrConfirm; }
