#include "pwdconfig/ui/CreatPwdInfoDlg.h"
#include "helper/ui/PwdDialogParts.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "helper/ui/DialogFrame.h"
#include "helper/ui/MessageBox.h"
#include "helper/ui/SkinnedControls.h"
#include "security/WipeSecret.h"

namespace {
// The rows carry the devices' passwords.
void WipeRows(PasswordRows& rows)
{
    WipeSecret(rows.data(), rows.size() * sizeof(rows[0]));
    rows.clear();
}

const unsigned int kEditLength = 1308;
const int kBoxIds[4] = {1309, 1310, 1311, 1312};
const char16_t* const kBoxTexts[4] = {u"Capital Letter", u"Lower Letter", u"Special Char", u"Number"};
const int kWidth = 370;
const int kHeight = 270;

CSFStatic* Label(void* wnd, const char16_t* text, RECT rect) { return CreateTextLabel(wnd, text, rect, 4); }
} // namespace

bool IsCreatPwdChoiceValid(const CreatPwdOptions& o)
{
    return (o.capital || o.lower || o.special) && (o.capital || o.lower || o.digits) && (o.special || o.digits);
}

std::shared_ptr<CCreatPwdInfoDlg> CreateCreatPwdInfoDlg(void* parentWnd, CCreatPwdInfoDlg::StartFunction start,
                                                        std::function<void()> cancelled)
{
    auto dlg = std::make_shared<CCreatPwdInfoDlg>(parentWnd, std::move(start), std::move(cancelled));
    dlg->CreateDlgWindow();
    return dlg;
}

CCreatPwdInfoDlg::CCreatPwdInfoDlg(void* parentWnd, StartFunction start, std::function<void()> cancelled)
    : m_pParentWnd(parentWnd), m_start(std::move(start)), m_cancelled(std::move(cancelled))
{
}

CCreatPwdInfoDlg::~CCreatPwdInfoDlg()
{
    WipeRows(m_rows);
    if (m_pDialog)
        DestroySFDialog(m_pDialog);
}

int CCreatPwdInfoDlg::CreateDlgWindow()
{
    m_pDialog = CreateFramedDialog(this, m_pParentWnd, u"Option", kWidth, kHeight);
    if (m_pDialog)
        m_pDialog->SetDrawBackGround(1);
    return m_pDialog ? 0 : -1;
}

int CCreatPwdInfoDlg::OnInitDialog(int first)
{
    if (!first)
        return 1;
    void* wnd = ISFDialogEvent::GetUIWnd();
    Label(wnd, u"Password length\uff1a", RECT{30, 60, 150, 88});
    m_pEditLength = CreateSFEditCtrl(this, 1);
    m_pEditLength->SetSkin(u"bg_edit.png");
    m_pEditLength->Create(WS_VISIBLE, RECT{155, 60, 225, 88}, wnd, kEditLength, false, 0);
    SetLengthText(u"8");
    Label(wnd, u"( 8 ~ 32 )", RECT{232, 60, 330, 88});
    for (int i = 0; i < 4; ++i) {
        m_pBoxes[i] = CreateCheckBox(GetLangText(kBoxTexts[i]), static_cast<unsigned int>(kBoxIds[i]), wnd, this, true);
        m_pBoxes[i]->MoveWindow(30 + (i % 2) * 160, 105 + (i / 2) * 40, 150, 26);
        m_pBoxes[i]->SetCheck(0);
    }
    CSFButton* ok = CreateStyledButton(GetLangText(u"OK"), 505, wnd, this, 4);
    RECT okRect{kWidth - 190, kHeight - 55, kWidth - 110, kHeight - 25};
    ok->MoveWindow(&okRect);
    CSFButton* cancel = CreateStyledButton(GetLangText(u"Cancel"), 502, wnd, this, 4);
    RECT cancelRect{kWidth - 100, kHeight - 55, kWidth - 20, kHeight - 25};
    cancel->MoveWindow(&cancelRect);
    return 1;
}

void CCreatPwdInfoDlg::SetLengthText(const char16_t* text)
{
    if (!m_pEditLength)
        return;
    m_bWriting = true;
    m_pEditLength->SetWindowTextW(text);
    m_bWriting = false;
}

void CCreatPwdInfoDlg::SetDeviceRows(const PasswordRows& rows)
{
    WipeRows(m_rows);
    m_rows = rows;
    SetLengthText(u"8");
}

CSFRadioBox* CCreatPwdInfoDlg::GetBox(int id) const
{
    for (int i = 0; i < 4; ++i)
        if (kBoxIds[i] == id)
            return m_pBoxes[i];
    return nullptr;
}

void CCreatPwdInfoDlg::EDIT_OnTextChange(unsigned int id, char16_t* text)
{
    if (m_bWriting || id != kEditLength || !text || !*text)
        return;
    uint32_t value = 0;
    if (!ParseDecimalW(text, value, 9))
        SetLengthText(u"8");
    else if (value > 32)
        SetLengthText(u"32");
}

void CCreatPwdInfoDlg::RADIO_OnClicked(int checked, int id, POINT)
{
    int* choices[4] = {&m_options.capital, &m_options.lower, &m_options.special, &m_options.digits};
    for (int i = 0; i < 4; ++i)
        if (kBoxIds[i] == id)
            *choices[i] = checked ? 1 : 0;
}

void CCreatPwdInfoDlg::OnBtnOK()
{
    char16_t text[64] = {0};
    if (m_pEditLength)
        m_pEditLength->GetWindowTextW(text, 64);
    auto message = [&](const char16_t* body, const char16_t* title) {
        ShowMessageBox(GetLangText(body), GetLangText(title), ISFDialogEvent::GetUIWnd(), 0, 0);
    };
    if (!text[0])
        return message(u"Please input Password Length.", u"Attention");
    uint32_t length = 0;
    if (!ParseDecimalW(text, length, 9))
        return message(u"Invalid Number.", u"Error");
    if (length < 8)
        return message(u"Password Length of at least 8.", u"Error");
    m_options.capital = m_pBoxes[0] && m_pBoxes[0]->GetCheck() ? 1 : 0;
    m_options.lower = m_pBoxes[1] && m_pBoxes[1]->GetCheck() ? 1 : 0;
    m_options.special = m_pBoxes[2] && m_pBoxes[2]->GetCheck() ? 1 : 0;
    m_options.digits = m_pBoxes[3] && m_pBoxes[3]->GetCheck() ? 1 : 0;
    if (!IsCreatPwdChoiceValid(m_options))
        return message(u"Password input error.", u"Error");
    m_options.length = length;
    if (m_start)
        m_start(m_rows, m_options);
    if (m_pDialog)
        m_pDialog->MFCOK();
}

void CCreatPwdInfoDlg::OnBtnCancel()
{
    if (m_cancelled)
        m_cancelled();
    if (m_pDialog)
        m_pDialog->MFCCancel();
}

void CCreatPwdInfoDlg::OnDlgKeyDown(unsigned int, unsigned int key)
{
    if (key == 27)
        OnBtnCancel();
    else if (key == 13)
        OnBtnOK();
}
