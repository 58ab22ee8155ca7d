#pragma once
// "Login": another account for a device that refused the page's one, in the
// program's framed dialog. OK (or Enter) checks the user name and closes
// with the account; the close button (or Esc) cancels. Interface thread only.
#include "widgets/SFWidgetFacade.h"

#include <QPointer>
#include <QWidget>

#include <string>

class CAcountDlg : public ISFDialogEvent, public ISFButtonEvent, public ISFEditCtrlEvent {
public:
    enum { ID_CLOSE = 502, ID_OK = 505, ID_USER = 1118, ID_PASSWORD = 1119 };

    explicit CAcountDlg(void* parent);
    ~CAcountDlg() override;
    CAcountDlg(const CAcountDlg&) = delete;
    CAcountDlg& operator=(const CAcountDlg&) = delete;

    // Runs modally, naming the device it is for and why it refused the last
    // account, with *user proposed as the user name and an empty password;
    // true with the account confirmed.
    bool Run(const std::u16string& device, const std::u16string& why, std::string* user, std::string* password);
    std::u16string GetDeviceText() const;
    std::u16string GetReasonText() const;
    CSFDialog* GetDialog() const { return m_window ? m_dialog : nullptr; }
    CSFEditCtrl* GetEdit(int id) const { return id == ID_USER ? m_user : m_password; }

    int OnInitDialog(int fromCreate) override;
    void Dlg_OnOK() override {}
    void Dlg_OnCancel() override {}
    void Dlg_Destroy() override {}
    void OnDlgKeyDown(unsigned int modifiers, unsigned int key) override;
    void OnMacMenu(unsigned int) override {}

    SF_BEGIN_MSG_MAP(CAcountDlg)
    SF_END_MSG_MAP()

    void BTN_OnClicked(int id) override;
    void EDIT_OnTextChange(unsigned int id, char16_t* text) override;
    void ConfirmAccount();
    void CancelAccount();

private:
    std::string Text(CSFEditCtrl* edit, int limit) const;
    void Clear();

    CSFDialog* m_dialog = nullptr;
    QPointer<QWidget> m_window;
    CSFStatic* m_device = nullptr;
    CSFStatic* m_reason = nullptr;
    CSFEditCtrl* m_user = nullptr;
    CSFEditCtrl* m_password = nullptr;
    std::string m_confirmedUser, m_confirmedPassword;
    bool m_limiting = false;
};
