// InputCheck.h comes before any Qt header: it uses a name that Qt defines as a macro.
#include "pwdreset/ui/PwdResetDlgBase.h"
#include "base/SFFixedText.h"
#include "helper/ContactMask.h"
#include "helper/InputCheck.h"
#include "helper/LangText.h"
#include "helper/TextConvert.h"
#include "helper/ui/DialogFrame.h"
#include "helper/ui/MsgDlgEventImp.h"
#include "helper/ui/SkinnedControls.h"
#include "security/WipeSecret.h"
#include "widgets/SFTextColours.h"
#include <QString>
#include <cstring>

CPwdResetDlgBase::CPwdResetDlgBase(const std::weak_ptr<IPwdResetDialogOwner>& owner, void* parentWnd, int width,
                                   int height)
    : m_owner(owner), m_pParentWnd(parentWnd), m_nWidth(width), m_nHeight(height)
{
}

int CPwdResetDlgBase::CreateDlgWindow()
{
    m_pDialog = CreateFramedDialog(this, m_pParentWnd, u"Find Password", m_nWidth, m_nHeight);
    if (m_pDialog)
        m_pDialog->SetDrawBackGround(1);
    return m_pDialog ? 0 : -1;
}

void CPwdResetDlgBase::DestroyWindows()
{
    if (m_pWaitDialog)
        DestroySFDialog(m_pWaitDialog);
    m_pWaitDialog = nullptr;
    delete m_pWaitEvent;
    m_pWaitEvent = nullptr;
    if (m_pDialog)
        DestroySFDialog(m_pDialog);
    m_pDialog = nullptr;
}

void CPwdResetDlgBase::SetEditText(CSFEditCtrl* edit, const std::u16string& text)
{
    if (!edit)
        return;
    m_bWriting = true;
    edit->SetWindowTextW(text.c_str());
    m_bWriting = false;
}

void CPwdResetDlgBase::SetInstructionText(const std::u16string& text)
{
    m_instructionText = text;
    if (m_pInstruction)
        m_pInstruction->SetStaticText(text.c_str());
}

void CPwdResetDlgBase::ShowWaitBox(bool show)
{
    m_bWaitShown = show;
    if (!m_pWaitDialog)
        return;
    m_pWaitDialog->CenterWindow(nullptr);
    m_pWaitDialog->ShowWindow(show ? 1 : 0);
}

void CPwdResetDlgBase::CreateHint(void* wnd, RECT rect)
{
    m_pHint = CreateTextLabel(wnd, kHintDefault, rect, 0x2014);
    m_pHint->SetTextColor(kTextGrey96);
    m_hintText = GetLangTextString(kHintDefault);
}

void CPwdResetDlgBase::CreateReservedPhoneBox(void* wnd, RECT rect)
{
    m_pRadio = CreateSFRadioBox(this);
    ImageRadioBox radioSkin;
    GetCheckBoxImages(&radioSkin);
    m_pRadio->SetSkin(&radioSkin);
    m_pRadio->Create(GetLangText(u"Set to reserved phone number"), WS_VISIBLE, rect, wnd, kRadio);
    m_pRadio->SetTextColor(kTextGrey96);
}

void CPwdResetDlgBase::TakePwdRules(const tagNET_OUT_PWD_SPECI& rules)
{
    m_rules = rules;
    m_nMaxLength = rules.nMaxPwdLen;
    m_nMinLength = rules.nMinPwdLen;
    if (m_nMaxLength < 1 || m_nMaxLength > 32)
        m_nMaxLength = 32;
    if (m_nMinLength < 1 || m_nMinLength > m_nMaxLength)
        m_nMinLength = m_nMaxLength < 8 ? m_nMaxLength : 8;
    m_bDigitsOnly = RulesAllowDigitsOnly(rules);
    m_hintText = GetLangTextString(m_bDigitsOnly ? kHintDigits : kHintDefault);
    if (m_pHint)
        m_pHint->SetStaticText(m_hintText.c_str());
    for (CSFEditCtrl* e : {m_pEditNew, m_pEditConfirm})
        if (e)
            e->SetMaxLength(m_nMaxLength);
}

void CPwdResetDlgBase::RestoreDefaultPwdRules()
{
    m_bDigitsOnly = false;
    m_hintText = GetLangTextString(kHintDefault);
    if (m_pHint)
        m_pHint->SetStaticText(m_hintText.c_str());
    m_rules = tagNET_OUT_PWD_SPECI{};
    m_nMaxLength = 32;
    m_nMinLength = 8;
    for (CSFEditCtrl* e : {m_pEditNew, m_pEditConfirm})
        if (e)
            e->SetMaxLength(32);
}

std::u16string CPwdResetDlgBase::PasswordProblem(const std::u16string& fresh, const std::u16string& confirm,
                                                 bool checkPhone) const
{
    if (static_cast<int>(fresh.size()) < m_nMinLength)
        return MinLengthMessage(m_nMinLength);
    if (!m_bDigitsOnly && !IsValidPasswordChars(fresh.c_str(), static_cast<int>(fresh.size())))
        return GetLangTextString(u"Password input error.");
    // The device keeps it in the local code page: a character that page lacks
    // would become '?' and set a password nobody typed.
    std::string local;
    const bool kept = WideToLocalExact(fresh, local);
    WipeSecret(local);
    if (!kept)
        return GetLangTextString(u"Password input error.");
    if (fresh != confirm)
        return GetLangTextString(u"New passwords do not match.");
    if (checkPhone) {
        // Eleven digits, or none when the reserved number is not asked for.
        const size_t n = std::strlen(m_szMatchedPhone);
        const bool checked = m_pRadio && m_pRadio->GetCheck();
        if (!(n == 11 || (n == 0 && !checked)))
            return GetLangTextString(u"The phone number format is not correct");
    }
    return std::u16string();
}

void CPwdResetDlgBase::KeepPasswordAndPhone(const std::u16string& fresh)
{
    // In the device's local code page, whole characters within 32 bytes.
    m_strNewPassword = WideToLocal(fresh, 32);
    m_strPhone = std::string(m_szMatchedPhone).substr(0, 15);
}

void CPwdResetDlgBase::EDIT_OnTextChange(unsigned int id, char16_t* text)
{
    if (m_bWriting || !text)
        return;
    std::u16string whole(text);
    std::u16string cut = whole.substr(0, 32);
    if (id == kEditNew || id == kEditConfirm) {
        (id == kEditNew ? m_bErrNew : m_bErrConfirm) =
            OnPasswordTyped(text, id == kEditNew ? m_pEditNew : m_pEditConfirm,
                            id == kEditNew ? m_pErrNew : m_pErrConfirm, m_bDigitsOnly, m_bWriting,
                            id == kEditNew ? &m_strength : nullptr);
    } else if (id == kEditPhone) {
        SetEditText(m_pEditPhone, TypeMaskedPhone(whole, m_szShownPhone, m_szMatchedPhone));
    } else {
        OnOtherTextChange(id, whole);
    }
    WipeSecret(cut);
    WipeSecret(whole);
}
