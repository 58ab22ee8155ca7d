#pragma once
// "Login": the account with which the cloud upgrade page checks one device
// that refused its account. Made hidden with the page and shown modally for a
// row whose check failed on the login. OK (or Enter) checks the user name and
// hands the account to the page; the close button (or Esc) cancels. Both
// fields start empty each time. Interface thread only.
#include "widgets/SFWidgetFacade.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class CCloudUpgradeEventImp;

class CCloudAcountDlg : public ISFDialogEvent, public ISFEditCtrlEvent, public ISFButtonEvent
{
public:
    enum { ID_CLOSE = 502, ID_OK = 505, ID_USER = 1118, ID_PASSWORD = 1119 };

    static std::shared_ptr<CCloudAcountDlg> CreateInstance(const std::shared_ptr<CCloudUpgradeEventImp>& page);
    explicit CCloudAcountDlg(const std::shared_ptr<CCloudUpgradeEventImp>& page);
    ~CCloudAcountDlg() override;
    CCloudAcountDlg(const CCloudAcountDlg&) = delete;
    CCloudAcountDlg& operator=(const CCloudAcountDlg&) = delete;

    CSFDialog* GetDialog() const { return m_window ? m_dialog : nullptr; }
    CSFEditCtrl* GetUserEdit() const { return m_userEdit; }
    CSFEditCtrl* GetPasswordEdit() const { return m_passwordEdit; }
    CSFButton* GetOKButton() const { return m_okButton; }
    CSFButton* GetCloseButton() const { return m_closeButton; }
    CSFStatic* GetUserLabel() const { return m_userLabel; }
    CSFStatic* GetPasswordLabel() const { return m_passwordLabel; }

    int OnInitDialog(int fromCreate) override;
    void Dlg_OnOK() override {}
    void Dlg_OnCancel() override {}
    void Dlg_Destroy() override {}
    void OnDlgKeyDown(unsigned int modifiers, unsigned int key) override;
    void OnMacMenu(unsigned int) override {}
    void BTN_OnClicked(int id) override;

    SF_BEGIN_MSG_MAP(CCloudAcountDlg)
    SF_END_MSG_MAP()

    void OnBtnOK();
    void OnBtnClose();

private:
    void Init();
    void Refuse(const char16_t* key);

    CSFDialog* m_dialog = nullptr;
    QPointer<QWidget> m_window;
    std::weak_ptr<CCloudUpgradeEventImp> m_page;
    CSFButton* m_closeButton = nullptr;
    CSFButton* m_okButton = nullptr;
    CSFStatic* m_userLabel = nullptr;
    CSFEditCtrl* m_userEdit = nullptr;
    CSFStatic* m_passwordLabel = nullptr;
    CSFEditCtrl* m_passwordEdit = nullptr;
    char m_userName[33] = {};
};
