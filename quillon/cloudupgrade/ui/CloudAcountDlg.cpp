#include "cloudupgrade/ui/CloudAcountDlg.h"
#include "base/SFFixedText.h"
#include "base/SFStreamConvert.h"

#include "cloudupgrade/ui/CloudUpgradeEventImp.h"
#include "helper/InputCheck.h"
#include "helper/LangText.h"
#include "helper/ui/DialogFrame.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/SkinnedControls.h"
#include "helper/ui/PwdDialogParts.h"
#include "security/WipeSecret.h"

#include <QString>

#include <algorithm>
#include <cstring>
#include <string>

namespace {
const int kWidth = 400;
const int kHeight = 200;

// At most maxChars characters of the field, as UTF-8 cut to maxBytes.
std::string FieldUtf8(CSFEditCtrl* edit, int maxChars, size_t maxBytes)
{
    std::u16string text = FieldText(edit, maxChars);
    std::string utf8 = SF_SOFT_BASE::WideToUtf8(text);
    WipeSecret(text);
    std::string cut = CutUtf8(utf8, maxBytes);
    WipeSecret(utf8);
    return cut;
}
} // namespace

std::shared_ptr<CCloudAcountDlg> CCloudAcountDlg::CreateInstance(const std::shared_ptr<CCloudUpgradeEventImp>& page)
{
    auto dlg = std::make_shared<CCloudAcountDlg>(page);
    dlg->Init();
    return dlg;
}

CCloudAcountDlg::CCloudAcountDlg(const std::shared_ptr<CCloudUpgradeEventImp>& page) : m_page(page) {}

CCloudAcountDlg::~CCloudAcountDlg()
{
    if (m_window)
        delete m_dialog;
}

void CCloudAcountDlg::Init()
{
    auto page = m_page.lock();
    void* parent = page ? page->PageWindow() : nullptr;
    // Known before the controls are made: OK is placed by its client rectangle.
    FramedDialogOptions options;
    options.name = u"Login";
    options.made = [this](CSFDialog* made) {
        m_dialog = made;
        made->MoveWindow(0, 0, kWidth, kHeight);
    };
    m_dialog = CreateFramedDialog(this, parent, u"Login", kWidth, kHeight, options);
    m_window = dynamic_cast<QWidget*>(m_dialog);
}

int CCloudAcountDlg::OnInitDialog(int fromCreate)
{
    if (!fromCreate)
        return 1;
    void* wnd = GetUIWnd();
    // Every control is placed by the client rectangle, the close button by its right edge.
    RECT client{0, 0, kWidth - 1, kHeight - 1};
    if (m_dialog)
        m_dialog->GetDlgClientRect(&client);
    m_closeButton = CreateCloseButton(ID_CLOSE, wnd, this, client.right);
    m_userLabel = CreateTextLabel(wnd, u"Username", RECT{30, 65, 130, 90}, 2);
    m_userEdit = CreatePasswordEdit(this, wnd, ID_USER, RECT{150, 60, 350, 88}, false, 64);
    m_userEdit->SetWindowTextW(u"");
    m_passwordLabel = CreateTextLabel(wnd, u"Password", RECT{30, 115, 130, 140}, 2);
    // The password is never shown and the field starts empty; it keeps the
    // edit's own look, without the user field's background picture.
    m_passwordEdit = CreateSFEditCtrl(this, 1);
    m_passwordEdit->Create(WS_VISIBLE, RECT{150, 110, 350, 138}, wnd, ID_PASSWORD, true, 0);
    m_passwordEdit->SetMaxLength(16);
    m_passwordEdit->SetWindowTextW(u"");
    m_okButton = CreateStyledButton(GetLangText(u"OK"), ID_OK, wnd, this, 0);
    m_okButton->MoveWindow(client.right - client.left - 80, client.bottom - 35, 72, 25);
    return 1;
}

void CCloudAcountDlg::Refuse(const char16_t* key)
{
    const std::u16string text = GetLangTextString(key);
    const std::u16string title = GetLangTextString(u"Attention");
    ShowMessageBox(text.c_str(), title.c_str(), GetUIWnd(), 0, 0);
}

void CCloudAcountDlg::OnBtnOK()
{
    const std::string user = FieldUtf8(m_userEdit, 32, 32);
    if (user.empty()) {
        Refuse(u"Please input default username.");
        return;
    }
    CopyBoundedText(m_userName, sizeof m_userName, user.c_str(), FieldCode::Utf8);
    if (!IsValidUserName(m_userName, static_cast<int>(std::strlen(m_userName)))) {
        Refuse(u"Your input shall only contain numbers, letters and '_'.");
        return;
    }
    // The password lives only for the hand-over to the page.
    std::string password = FieldUtf8(m_passwordEdit, 63, 63);
    m_passwordEdit->SetWindowTextW(u"");
    m_userEdit->SetWindowTextW(u"");
    if (auto page = m_page.lock())
        page->CheckWithAccount(m_userName, password);
    WipeSecret(password);
    if (CSFDialog* dialog = GetDialog())
        dialog->MFCOK();
}

void CCloudAcountDlg::OnBtnClose()
{
    m_userEdit->SetWindowTextW(u"");
    m_passwordEdit->SetWindowTextW(u"");
    if (CSFDialog* dialog = GetDialog())
        dialog->MFCCancel();
}

void CCloudAcountDlg::BTN_OnClicked(int id)
{
    if (id == ID_OK)
        OnBtnOK();
    else if (id == ID_CLOSE)
        OnBtnClose();
}

void CCloudAcountDlg::OnDlgKeyDown(unsigned int, unsigned int key)
{
    if (key == 27)
        OnBtnClose();
    else if (key == 13)
        OnBtnOK();
}
