#pragma once
// The "Manual Add" dialog: the user types a device's IPv4 address, user name,
// password and port; OK posts the login to the manual add's worker and closes.
// The worker's results come back here on loop 1; the last of the five reads
// builds the device's record and hands it to the device list, or falls back
// to a search of the typed address. Interface thread only.
#include "devicelist/ui/ISearchDevHost.h"
#include "devicelist/ILoginDevResultSink.h"
#include "devicerecord/DeviceInfo.h"
#include "widgets/SFWidgetFacade.h"
#include <functional>
#include <memory>
#include <string>

class CLoginDevLogic;
class CSearchDevEventImp;

class CLoginDevEventImp : public ISFDialogEvent,
                          public ISFEditCtrlEvent,
                          public ISFButtonEvent,
                          public ISFComboBoxEvent,
                          public ILoginDevResultSink,
                          public std::enable_shared_from_this<CLoginDevEventImp>
{
public:
    CLoginDevEventImp(std::weak_ptr<ISearchDevHost> mainFrame,
                      std::function<std::shared_ptr<CSearchDevEventImp>()> getPage);
    ~CLoginDevEventImp() override;

    void CreateDlg();
    CSFDialog* GetDialog() const { return m_pDialog; }
    std::shared_ptr<CLoginDevLogic> GetLogic() const { return m_pLoginDevLogic; }
    int OnInitDialog(int first) override;
    void OnMacMenu(unsigned int) override {}
    void EDIT_OnTextChange(unsigned int id, char16_t* text) override;
    void SelectChanged(int id, int index) override;
    void OnBtnClose();
    void OnBtnOK();

    // The worker's results.
    void Task_LoginDev_Ret(int handle, int error, int port) override;
    void Task_QueryNetworkInfo_Ret(std::shared_ptr<tagCFG_NETWORK_INFO> record, int ok, int index) override;
    void Task_QueryDVRIPInfo_Ret(std::shared_ptr<tagCFG_DVRIP_INFO> record, int aolPort, int ok) override;
    void Task_QueryHttpsInfo_Ret(std::shared_ptr<tagCFG_HTTPS_INFO> record, int ok) override;
    void Task_QuerySysInfo_Ret(std::shared_ptr<NETDEV_SYSTEM_ATTR_CFG> record, int ok) override;
    void Task_QueryVesInfo_Ret(std::shared_ptr<NETDEV_VERSION_INFO> record, int ok, bool classFound) override;
    void DealLoginInfo(int index);

    bool IsLoginPort(int port) const { return port == m_nPort; }

    // The port field's text after a change ("" stays "").
    static std::u16string NormalisePort(const std::u16string& text);
    // The type text of a version record's detailed type: the first keyword of
    // the table found in it, else the part before its first "-"; "" when neither.
    static std::string TypeFromDetailType(const std::string& detailType);

    SF_BEGIN_MSG_MAP(CLoginDevEventImp)
        SF_ON_COMMAND(502, OnBtnClose)
        SF_ON_COMMAND(505, OnBtnOK)
    SF_END_MSG_MAP()

    // Test access.
    CSFIPAddressCtrl* GetAddressCtrl() const { return m_pIPAddress; }
    CSFEditCtrl* GetUserEdit() const { return m_pEditUser; }
    CSFButton* GetOKButton() const { return m_pBtnOK; }
    CSFEditCtrl* GetPasswordEdit() const { return m_pEditPassword; }
    CSFEditCtrl* GetPortEdit() const { return m_pEditPort; }

private:
    void Message(const char16_t* text, const char16_t* title, void* parent);
    void FallBack(int index, bool trace, const std::string& type);
    // Posts to loop 3 with the task trace's origin and target texts.
    void PostToWorker(const char* origin, const char* target, int line, std::function<void(CLoginDevLogic&)> call);
    std::shared_ptr<CDeviceListUILogic> DeviceList();

    std::weak_ptr<ISearchDevHost> m_pParent;
    std::function<std::shared_ptr<CSearchDevEventImp>()> m_getPage;
    std::shared_ptr<CLoginDevLogic> m_pLoginDevLogic;
    CSFDialog* m_pDialog = nullptr;
    CSFStatic* m_pLabelAddType = nullptr;
    CSFComboBox* m_pComboAddType = nullptr;
    CSFStatic* m_pLabelIP = nullptr;
    CSFIPAddressCtrl* m_pIPAddress = nullptr;
    CSFStatic* m_pLabelSN = nullptr;
    CSFEditCtrl* m_pEditSN = nullptr;
    CSFStatic* m_pLabelUser = nullptr;
    CSFEditCtrl* m_pEditUser = nullptr;
    CSFStatic* m_pLabelPassword = nullptr;
    CSFEditCtrl* m_pEditPassword = nullptr;
    CSFStatic* m_pLabelPort = nullptr;
    CSFEditCtrl* m_pEditPort = nullptr;
    CSFButton* m_pBtnOK = nullptr;
    CSFButton* m_pBtnClose = nullptr;

    int m_bNetInfoRet = 0, m_bDVRIPInfoRet = 0, m_bHttpsInfoRet = 0, m_bSysInfoRet = 0, m_bVesInfoRet = 0;
    int m_lLoginHandle = 0;
    int m_bNetInfoGetFlag = 0, m_bDVRIPInfoGetFlag = 0, m_bHttpsInfoGetFlag = 0, m_bSysInfoGetFlag = 0,
        m_bVesInfoGetFlag = 0;
    bool m_bDevClassGetFlag = false;
    std::shared_ptr<tagCFG_NETWORK_INFO> m_pNetworkInfo;
    std::shared_ptr<tagCFG_DVRIP_INFO> m_pDVRIPInfo;
    std::shared_ptr<tagCFG_HTTPS_INFO> m_pHttpsInfo;
    std::shared_ptr<NETDEV_VERSION_INFO> m_pVersionInfo;
    std::shared_ptr<NETDEV_SYSTEM_ATTR_CFG> m_pSysAttrInfo;
    std::string m_strPassword;
    std::string m_strUserName;
    std::string m_strSerialNo;
    int m_nPort = 0;
    int m_nAOLPort = 0;
    std::string m_strIP;
    int m_nInterfaceIndex = -1;
    int m_emLoginMode = LOGIN_CAP_TCP;
};

std::shared_ptr<CLoginDevEventImp> CreateLoginDevEventImp(std::weak_ptr<ISearchDevHost> mainFrame,
                                                          std::function<std::shared_ptr<CSearchDevEventImp>()> getPage);
