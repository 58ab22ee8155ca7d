// InputCheck.h comes before any Qt header: it uses a name that Qt defines as a macro.
#include "helper/InputCheck.h"
#include "pwdconfig/ui/ModifyPwdFileDlg.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "helper/ui/DialogFrame.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/SkinnedControls.h"
#include "pwdconfig/ModifyPwdRecords.h"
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

std::string Utf8(const std::u16string& text) { return WStringToMultiByte(text, 65001); }

void WipeU16(std::u16string& text)
{
    volatile char16_t* p = text.empty() ? nullptr : &text[0];
    for (size_t i = 0; i < text.size(); ++i)
        p[i] = 0;
    text.clear();
}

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
    auto label = [&](const char16_t* text, RECT rect) {
        CSFStatic* l = CreateSFStatic(nullptr);
        l->Create(GetLangText(text), WS_VISIBLE, rect, wnd, 0);
        l->SetTextAlignFlag(4);
        return l;
    };
    auto edit = [&](unsigned int id, RECT rect, bool password, int max) {
        CSFEditCtrl* e = CreateSFEditCtrl(this, 1);
        e->SetSkin(u"bg_edit.png");
        e->Create(WS_VISIBLE, rect, wnd, id, password, 0);
        e->SetMaxLength(max);
        return e;
    };
    auto errorLabel = [&](RECT rect) {
        CSFStatic* l = CreateSFStatic(nullptr);
        l->Create(GetLangText(u"input error"), WS_VISIBLE, rect, wnd, 0);
        l->SetTextColor(0xFF);
        l->ShowWindow(0);
        return l;
    };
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
    RECT ok{(kWidth - 78) / 2, kHeight - 35 - 34 - 30, (kWidth + 78) / 2, kHeight - 35 - 30};
    m_pBtnOK->MoveWindow(&ok);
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

std::u16string CModifyPwdFileDlg::EditText(CSFEditCtrl* edit, int max) const
{
    if (!edit)
        return std::u16string();
    std::u16string buffer(static_cast<size_t>(max) + 2, u'\0');
    edit->GetWindowTextW(&buffer[0], max + 1);
    buffer.resize(std::min<size_t>(std::char_traits<char16_t>::length(buffer.c_str()), max));
    return buffer;
}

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
    WipeU16(old);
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
    const char16_t* error = nullptr;
    if (fresh.size() < 8)
        error = u"New Password length can't be less than 8 bytes.";
    else if (!IsValidPasswordChars(fresh.c_str(), static_cast<int>(fresh.size())))
        error = u"Password input error.";
    else if (fresh != confirm)
        error = u"New passwords do not match.";
    else if (fresh == old)
        error = u"The new password is not allowed to be the same as the old password.";
    if (!error) {
        ClearPasswords();
        m_strOldPassword = Utf8(old).substr(0, 63);
        m_strNewPassword = Utf8(fresh).substr(0, 32);
        m_strLoginUser = Utf8(user).substr(0, 63);
    }
    WipeU16(old);
    WipeU16(fresh);
    WipeU16(confirm);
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
    newPassword = m_strNewPassword.substr(0, 32);
    oldPassword = m_strOldPassword.substr(0, 63);
}

void CModifyPwdFileDlg::ClearPasswords()
{
    WipeText(m_strOldPassword);
    WipeText(m_strNewPassword);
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
        std::u16string shortForm = whole.substr(0, 32);
        const bool bad = !HasNoIllegalChars(shortForm.c_str(), static_cast<int>(shortForm.size()), false);
        CSFStatic* label = id == kEditNew ? m_pErrNew : m_pErrConfirm;
        (id == kEditNew ? m_bErrNew : m_bErrConfirm) = bad;
        if (label)
            label->ShowWindow(bad ? 1 : 0);
        if (whole.size() > 32) {
            m_bWriting = true;
            (id == kEditNew ? m_pEditNew : m_pEditConfirm)->SetWindowTextW(shortForm.c_str());
            m_bWriting = false;
        }
        WipeU16(shortForm);
    }
    WipeU16(whole);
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
