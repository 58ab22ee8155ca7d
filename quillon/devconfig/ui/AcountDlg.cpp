#include "devconfig/ui/AcountDlg.h"
#include "base/SFFixedText.h"

#include "helper/InputCheck.h"
#include "helper/LangText.h"
#include "helper/ui/DialogFrame.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/SkinnedControls.h"
#include "helper/ui/PwdDialogParts.h"

#include <QString>

namespace {
const int kWidth = 400;
const int kHeight = 276; // with the lines that name the device and why it refused
const int kUserBytes = 31;
const int kPasswordBytes = 63;
} // namespace

CAcountDlg::CAcountDlg(void* parent)
{
    m_dialog = CreateFramedDialog(this, parent, u"Login", kWidth, kHeight, {u"Login", nullptr});
    m_window = dynamic_cast<QWidget*>(m_dialog);
}

CAcountDlg::~CAcountDlg()
{
    if (m_window)
        delete m_dialog;
}

int CAcountDlg::OnInitDialog(int fromCreate)
{
    if (!fromCreate)
        return 1;
    void* wnd = GetUIWnd();
    CreateCloseButton(ID_CLOSE, wnd, this, kWidth);
    CreateTextLabel(wnd, u"Device", RECT{20, 56, 110, 80}, 0x22);
    m_device = CreateTextLabel(wnd, nullptr, RECT{120, 56, 380, 80}, 0x20);
    m_reason = CreateTextLabel(wnd, nullptr, RECT{20, 84, 380, 124}, 0x20);
    m_reason->SetWordWrap(1);
    CreateTextLabel(wnd, u"Username", RECT{20, 136, 110, 164}, 0x22);
    m_user = CreatePasswordEdit(this, wnd, ID_USER, RECT{120, 136, 360, 164}, false, kUserBytes);
    CreateTextLabel(wnd, u"Password", RECT{20, 186, 110, 214}, 0x22);
    m_password = CreatePasswordEdit(this, wnd, ID_PASSWORD, RECT{120, 186, 360, 214}, true, kPasswordBytes);
    CSFButton* ok = CreateStyledButton(GetLangText(u"OK"), ID_OK, wnd, this, 0);
    ok->MoveWindow(kWidth - 80 - 72, kHeight - 35 - 25 + 20, 72, 25);
    return 1;
}

bool CAcountDlg::Run(const std::u16string& device, const std::u16string& why, std::string* user, std::string* password)
{
    CSFDialog* dialog = GetDialog();
    if (!dialog)
        return false;
    if (m_device)
        m_device->SetStaticText(device.c_str());
    if (m_reason)
        m_reason->SetStaticText(why.c_str());
    Clear();
    // The user name proposed (the one tried); the password is always typed.
    if (m_user && !user->empty())
        m_user->SetWindowTextW(QString::fromStdString(*user).toStdU16String().c_str());
    m_confirmedUser.clear();
    m_confirmedPassword.clear();
    dialog->CenterWindow(nullptr);
    if (dialog->DoModalDlg() != 1)
        return false;
    *user = m_confirmedUser;
    *password = m_confirmedPassword;
    m_confirmedPassword.assign(m_confirmedPassword.size(), '\0');
    return true;
}

std::u16string CAcountDlg::GetDeviceText() const
{
    char16_t text[128] = {};
    if (m_device)
        m_device->GetStaticText(text, 128);
    return text;
}

std::u16string CAcountDlg::GetReasonText() const
{
    char16_t text[256] = {};
    if (m_reason)
        m_reason->GetStaticText(text, 256);
    return text;
}

std::string CAcountDlg::Text(CSFEditCtrl* edit, int limit) const
{
    char16_t text[128] = {};
    if (edit)
        edit->GetWindowTextW(text, 128);
    std::string utf8 = QString::fromStdU16String(text).toStdString();
    if (static_cast<int>(utf8.size()) > limit)
        utf8.resize(static_cast<size_t>(limit));
    return utf8;
}

void CAcountDlg::Clear()
{
    if (m_password)
        m_password->SetWindowTextW(u"");
    if (m_user)
        m_user->SetWindowTextW(u"");
}

void CAcountDlg::ConfirmAccount()
{
    const std::string user = Text(m_user, 32);
    const char16_t* refusal = user.empty() ? u"Please input default username."
                              : !IsValidUserName(user.c_str(), static_cast<int>(user.size()))
                                  ? u"Your input shall only contain numbers, letters and '_'."
                                  : nullptr;
    if (refusal) {
        const std::u16string text = GetLangTextString(refusal);
        const std::u16string title = GetLangTextString(u"Attention");
        ShowMessageBox(text.c_str(), title.c_str(), GetUIWnd(), 0, 0);
        return;
    }
    m_confirmedUser = user;
    m_confirmedPassword = Text(m_password, kPasswordBytes);
    Clear();
    if (CSFDialog* dialog = GetDialog())
        dialog->MFCOK();
}

void CAcountDlg::CancelAccount()
{
    Clear();
    if (CSFDialog* dialog = GetDialog())
        dialog->MFCCancel();
}

void CAcountDlg::BTN_OnClicked(int id)
{
    if (id == ID_OK)
        ConfirmAccount();
    else if (id == ID_CLOSE)
        CancelAccount();
}

void CAcountDlg::OnDlgKeyDown(unsigned int, unsigned int key)
{
    if (key == 27)
        CancelAccount();
    else if (key == 13)
        ConfirmAccount();
}

void CAcountDlg::EDIT_OnTextChange(unsigned int id, char16_t* text)
{
    // At most 31 bytes of user name and 63 of password, as UTF-8.
    if (m_limiting || !text || (id != ID_USER && id != ID_PASSWORD))
        return;
    const int limit = id == ID_USER ? kUserBytes : kPasswordBytes;
    const std::string utf8 = QString::fromStdU16String(text).toStdString();
    if (static_cast<int>(utf8.size()) <= limit)
        return;
    m_limiting = true;
    // Whole characters only: a cut inside one would show as a replacement sign.
    const std::u16string cut = QString::fromStdString(CutUtf8(utf8, static_cast<size_t>(limit))).toStdU16String();
    GetEdit(static_cast<int>(id))->SetWindowTextW(cut.c_str());
    m_limiting = false;
}
