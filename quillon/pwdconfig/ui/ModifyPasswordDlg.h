#pragma once
// The dialog in which the user changes the password of the logged-in device
// (old password, new password twice), with the strength of the new one shown
// while it is typed. It checks the input and keeps the accepted passwords;
// it talks to no device. Interface thread only.
#include "helper/ui/PwdDialogParts.h"
#include "widgets/SFWidgetFacade.h"
#include <memory>
#include <string>

class CModifyPasswordDlg : public ISFDialogEvent,
                           public ISFEditCtrlEvent,
                           public ISFButtonEvent,
                           public std::enable_shared_from_this<CModifyPasswordDlg>
{
public:
    explicit CModifyPasswordDlg(void* parentWnd);
    ~CModifyPasswordDlg() override;

    int CreateDlgWindow();
    CSFDialog* GetDialog() const { return m_pDialog; }
    // One device: the edits emptied, the title "Modify Password", no count.
    void SetSingleMode();
    // The accepted passwords: new (at most 32 bytes) and old (at most 63 bytes).
    void GetPasswords(char newPassword[33], char oldPassword[64]) const;
    void ClearPasswords();

    int OnInitDialog(int first) override;
    void OnDlgKeyDown(unsigned int modifiers, unsigned int key) override;
    void EDIT_OnTextChange(unsigned int id, char16_t* text) override;
    void OnBtnOK();
    void OnBtnClose();

    SF_BEGIN_MSG_MAP(CModifyPasswordDlg)
        SF_ON_COMMAND(502, OnBtnClose)
        SF_ON_COMMAND(505, OnBtnOK)
    SF_END_MSG_MAP()

    // For tests and screenshots.
    CSFEditCtrl* GetEdit(unsigned int id) const;
    bool IsErrorShown(unsigned int id) const { return id == 1151 ? m_bErrNew : m_bErrConfirm; }
    int StrengthLit() const { return m_strength.Lit(); }
    std::u16string GetTitle() const { return m_title; }
    bool IsCountShown() const { return m_bCountShown; }

private:
    bool Validate();
    void SetEditText(CSFEditCtrl* edit, const std::u16string& text);

    void* m_pParentWnd = nullptr;
    CSFDialog* m_pDialog = nullptr;
    CSFButton* m_pBtnClose = nullptr;
    CSFButton* m_pBtnOK = nullptr;
    CSFStatic* m_pCountLabel = nullptr;
    CSFStatic* m_pCountValue = nullptr;
    CSFEditCtrl* m_pEditOld = nullptr;
    CSFEditCtrl* m_pEditNew = nullptr;
    CSFEditCtrl* m_pEditConfirm = nullptr;
    CSFStatic* m_pErrNew = nullptr;
    CSFStatic* m_pErrConfirm = nullptr;
    StrengthMeter m_strength;
    bool m_bErrNew = false;
    bool m_bErrConfirm = false;
    bool m_bWriting = false;
    bool m_bCountShown = true;
    std::u16string m_title;
    std::string m_strOldPassword;
    std::string m_strNewPassword;
};

std::shared_ptr<CModifyPasswordDlg> CreateModifyPasswordDlg(void* parentWnd);
