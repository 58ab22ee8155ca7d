#pragma once
// What the two reset dialogs (QR code and request file) have in common: the
// frame and its wait box, the instruction line, the new and confirm password
// boxes under the device's rules, and the registered-phone box.
// Interface thread only.
#include "pwdreset/ui/IPwdResetDialogOwner.h"
#include "helper/ui/PwdDialogParts.h"
#include "widgets/SFWidgetFacade.h"
#include <memory>
#include <string>

class CMsgDlgEventImp;

class CPwdResetDlgBase : public ISFDialogEvent,
                         public ISFRadioBoxEvent,
                         public ISFEditCtrlEvent,
                         public ISFButtonEvent
{
public:
    CPwdResetDlgBase(const std::weak_ptr<IPwdResetDialogOwner>& owner, void* parentWnd, int width, int height);

    int CreateDlgWindow();
    void EDIT_OnTextChange(unsigned int id, char16_t* text) override;

    // For tests and screenshots.
    bool IsErrorShown(unsigned int id) const { return id == kEditNew ? m_bErrNew : m_bErrConfirm; }
    bool IsWaitShown() const { return m_bWaitShown; }
    int MinLength() const { return m_nMinLength; }
    std::u16string GetInstructionText() const { return m_instructionText; }
    std::u16string GetHintText() const { return m_hintText; }

protected:
    static const unsigned int kEditNew = 1151;
    static const unsigned int kEditConfirm = 1152;
    static const unsigned int kEditPhone = 1272;
    static const unsigned int kRadio = 1273;

    // Both windows go with the dialog; called first thing by the destructors.
    void DestroyWindows();
    void SetEditText(CSFEditCtrl* edit, const std::u16string& text);
    void SetInstructionText(const std::u16string& text);
    void ShowWaitBox(bool show);
    // A text typed into a box other than the password and phone ones.
    virtual void OnOtherTextChange(unsigned int, const std::u16string&) {}

    // The hint in rect, grey, with the usual rules' text.
    void CreateHint(void* wnd, RECT rect);
    // The "Set to reserved phone number" box, checked by default.
    void CreateReservedPhoneBox(void* wnd, RECT rect);
    // The device's rules; a record without sensible bounds keeps the usual ones.
    void TakePwdRules(const tagNET_OUT_PWD_SPECI& rules);
    void RestoreDefaultPwdRules();
    // The message for a new password that cannot be taken (with a phone
    // number of a wrong form when checkPhone), or empty.
    std::u16string PasswordProblem(const std::u16string& fresh, const std::u16string& confirm,
                                   bool checkPhone) const;
    // Keeps the accepted password and the matched phone number.
    void KeepPasswordAndPhone(const std::u16string& fresh);

    std::weak_ptr<IPwdResetDialogOwner> m_owner;
    void* m_pParentWnd = nullptr;
    const int m_nWidth;
    const int m_nHeight;
    // The system configuration page's twin of a dialog.
    bool m_bSystemPage = false;

    CSFDialog* m_pDialog = nullptr;
    CSFButton* m_pBtnClose = nullptr;
    CMsgDlgEventImp* m_pWaitEvent = nullptr;
    CSFDialog* m_pWaitDialog = nullptr;
    CSFStatic* m_pInstruction = nullptr;
    CSFEditCtrl* m_pEditNew = nullptr;
    CSFEditCtrl* m_pEditConfirm = nullptr;
    CSFStatic* m_pErrNew = nullptr;
    CSFStatic* m_pErrConfirm = nullptr;
    StrengthMeter m_strength;
    CSFStatic* m_pHint = nullptr;
    CSFStatic* m_pPhoneLabel = nullptr;
    CSFEditCtrl* m_pEditPhone = nullptr;
    CSFRadioBox* m_pRadio = nullptr;

    // The phone box shows a masked number; the matched one is what was meant.
    char m_szShownPhone[33] = {0};
    char m_szMatchedPhone[33] = {0};
    std::string m_strNewPassword;
    std::string m_strPhone;
    tagNET_OUT_PWD_SPECI m_rules{};
    // Until the device's rules arrive the usual ones hold.
    int m_nMinLength = 8;
    int m_nMaxLength = 32;
    bool m_bDigitsOnly = false;
    bool m_bErrNew = false;
    bool m_bErrConfirm = false;
    bool m_bWriting = false;
    bool m_bWaitShown = false;
    std::u16string m_instructionText;
    std::u16string m_hintText;
};

template <class Dlg>
std::shared_ptr<Dlg> MakePwdResetDlg(const std::weak_ptr<IPwdResetDialogOwner>& owner, void* parentWnd)
{
    auto dlg = std::make_shared<Dlg>(owner, parentWnd);
    dlg->CreateDlgWindow();
    return dlg;
}
