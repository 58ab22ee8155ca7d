#pragma once
// The "Modify IP" dialog: DHCP or a static start address, subnet mask and
// gateway for the selected devices. OK checks the addresses against each
// other and the number of devices before anything is sent, then closes and
// hands the settings to the page. Interface thread only.
#include "widgets/SFWidgetFacade.h"

#include <functional>
#include <memory>
#include <string>

class CModifyIPFileDlg
    : public ISFDialogEvent
    , public ISFButtonEvent
    , public ISFRadioBoxEvent
{
public:
    // start, mask, gateway, keepAddress, dhcp
    using StartFn = std::function<void(std::string, std::string, std::string, int, int)>;
    CModifyIPFileDlg(void* parent, StartFn start);
    ~CModifyIPFileDlg() override;

    void Initialize();
    CSFDialog* GetDialog() const { return m_pDialog; }
    void InitDialog(int count);
    void SetIPLabel(int target);
    void SetStaticOnly(bool on);
    void EnableAddressFields(bool on);

    int OnInitDialog(int create) override;
    void OnMacMenu(unsigned int) override {}
    void RADIO_OnClicked(int checked, int id, POINT point) override;
    void OnDlgKeyDown(unsigned int modifiers, unsigned int key) override;
    void Dlg_OnCancel() override;
    void OnBtnOK();
    void OnBtnClose();

    SF_BEGIN_MSG_MAP(CModifyIPFileDlg)
    SF_ON_COMMAND(505, OnBtnOK)
    SF_ON_COMMAND(502, OnBtnClose)
    SF_END_MSG_MAP()

    // Test access.
    CSFRadioBox* GetDhcpRadio() const { return m_pRadioDhcp; }
    CSFRadioBox* GetStaticRadio() const { return m_pRadioStatic; }
    CSFIPAddressCtrl* GetIPCtrl() const { return m_pIP; }
    CSFIPAddressCtrl* GetMaskCtrl() const { return m_pMask; }
    CSFIPAddressCtrl* GetGatewayCtrl() const { return m_pGateway; }
    std::u16string GetIPLabelText() const;

private:
    void Error(const char16_t* text);

    void* m_parent = nullptr;
    StartFn m_start;
    CSFDialog* m_pDialog = nullptr;
    CSFButton* m_pBtnClose = nullptr;
    CSFButton* m_pBtnOK = nullptr;
    CSFStatic* m_pModeText = nullptr;
    CSFRadioBox* m_pRadioDhcp = nullptr;
    CSFRadioBox* m_pRadioStatic = nullptr;
    CSFStatic* m_pIPText = nullptr;
    CSFIPAddressCtrl* m_pIP = nullptr;
    CSFStatic* m_pMaskText = nullptr;
    CSFIPAddressCtrl* m_pMask = nullptr;
    CSFStatic* m_pGatewayText = nullptr;
    CSFIPAddressCtrl* m_pGateway = nullptr;
    int m_nDeviceCount = 0;
    bool m_bStaticOnly = false;
    std::u16string m_ipLabel = u"Start IP";
};

std::shared_ptr<CModifyIPFileDlg> CreateModifyIPFileDlg(void* parent, CModifyIPFileDlg::StartFn start);
