#pragma once
// The dialog in which the user enters the login user, the old password and a
// new password (twice) for every device ticked in the device list. OK checks
// the input and, when it is valid, closes as accepted and calls the accept
// callback, which reads the texts. Interface thread only.
#include "widgets/SFWidgetFacade.h"
#include <functional>
#include <memory>
#include <string>

class CModifyPwdFileDlg : public ISFDialogEvent, public ISFEditCtrlEvent, public ISFButtonEvent
{
public:
    CModifyPwdFileDlg(void* parentWnd, std::function<void()> onAccepted);
    ~CModifyPwdFileDlg() override;

    int CreateDlgWindow();
    void InitDialog(int count);
    CSFDialog* GetDialog() const { return m_pDialog; }
    // New password (at most 32 bytes) and old password (at most 63 bytes), UTF-8.
    void GetPasswords(std::string& newPassword, std::string& oldPassword) const;
    std::string GetLoginUser() const { return m_strLoginUser; }
    // Forgets the accepted passwords once the caller has taken them.
    void ClearPasswords();

    int OnInitDialog(int first) override;
    void OnDlgKeyDown(unsigned int modifiers, unsigned int key) override;
    void EDIT_OnTextChange(unsigned int id, char16_t* text) override;
    void OnBtnOK();
    void OnBtnClose();

    SF_BEGIN_MSG_MAP(CModifyPwdFileDlg)
        SF_ON_COMMAND(502, OnBtnClose)
        SF_ON_COMMAND(505, OnBtnOK)
    SF_END_MSG_MAP()

    // Where input errors go (a message box unless a test replaces it).
    void SetMessageSink(std::function<void(const char16_t*)> sink) { m_message = std::move(sink); }
    CSFEditCtrl* GetEdit(unsigned int id) const;
    bool IsErrorShown(unsigned int id) const;
    std::u16string GetCaption() const { return m_caption; }

private:
    bool CheckInput();
    void Submit();
    void Message(const char16_t* text);
    std::u16string EditText(CSFEditCtrl* edit, int max) const;

    void* m_pParentWnd = nullptr;
    std::function<void()> m_onAccepted;
    std::function<void(const char16_t*)> m_message;
    CSFDialog* m_pDialog = nullptr;
    CSFButton* m_pBtnClose = nullptr;
    CSFButton* m_pBtnOK = nullptr;
    CSFEditCtrl* m_pEditUser = nullptr;
    CSFEditCtrl* m_pEditOld = nullptr;
    CSFEditCtrl* m_pEditNew = nullptr;
    CSFEditCtrl* m_pEditConfirm = nullptr;
    CSFStatic* m_pErrNew = nullptr;
    CSFStatic* m_pErrConfirm = nullptr;
    bool m_bErrNew = false;
    bool m_bErrConfirm = false;
    bool m_bWriting = false;
    int m_nCount = 0;
    std::u16string m_caption;
    std::string m_strOldPassword;
    std::string m_strNewPassword;
    std::string m_strLoginUser;
};

std::shared_ptr<CModifyPwdFileDlg> CreateModifyPwdFileDlg(void* parentWnd, std::function<void()> onAccepted);

// The account name the dialog offers first.
extern const char* const kDefaultMainAccount;
