#pragma once
// The dialog that resets one device's password by security code: it shows
// the QR code of the device's reset description, takes the code that the
// service sends back with the new password, and has the page check the code
// on the device. Made once by the reset page and prepared for each device.
// Interface thread only.
#include "pwdreset/IPwdResetHost.h"
#include "pwdreset/ui/PwdResetDlgBase.h"
#include <memory>
#include <string>

class CPwdResetQRDlg : public CPwdResetDlgBase,
                       public ISFComboBoxEvent,
                       public ISFStaticEvent,
                       public IPwdResetQrView
{
public:
    CPwdResetQRDlg(const std::weak_ptr<IPwdResetDialogOwner>& owner, void* parentWnd);
    ~CPwdResetQRDlg() override;

    CSFDialog* GetSFDialog() const { return m_pDialog; }
    bool IsSwitchToXml() const { return m_bSwitchToXml; }
    // The accepted input; the buffers are zeroed first.
    void GetResetInput(char newPassword[33], char securityCode[9], char phone[16], int& reservedPhoneCheck) const;
    // Forgets the accepted input once the page has taken it.
    void ClearInput();

    void PrepareQRMode(bool phoneCheck, bool phoneWay, bool emailWay, bool xmlWay, bool bit4Way);
    void ShowWaitMessage(bool show);
    void SetSerialNumber(const std::string& serial);

    // IPwdResetQrView
    void ShowPwdDescription(const tagNET_OUT_DESCRIPTION_FOR_RESET_PWD& record, const std::string& text, int ok,
                            unsigned long error) override;
    void SetPwdSpecification(const tagNET_OUT_PWD_SPECI& rules) override;
    void SetDefaultPwdSpecification() override;
    void ShowResetError(int ok, unsigned long error) override;

    void EnableInputs(bool enable);

    int OnInitDialog(int first) override;
    void Dlg_OnOK() override {}
    void Dlg_OnCancel() override {}
    void Dlg_Destroy() override {}
    void OnDlgKeyDown(unsigned int modifiers, unsigned int key) override;
    void OnMacMenu(unsigned int) override {}
    void SelectChanged(int id, int index) override;
    void STATIC_OnMouseMove(unsigned int id, unsigned int flags, POINT point) override;
    void OnBtnOK();
    void OnBtnClose();

    SF_BEGIN_MSG_MAP(CPwdResetQRDlg)
        SF_ON_COMMAND(502, OnBtnClose)
        SF_ON_COMMAND(505, OnBtnOK)
    SF_END_MSG_MAP()

    // For tests and screenshots.
    CSFEditCtrl* GetEdit(unsigned int id) const;
    CSFComboBox* GetCombo() const { return m_pCombo; }
    CSFPictureCtrl* GetQrPicture() const { return m_pQrPicture; }
    std::u16string GetSerialText() const { return m_serialText; }
    bool IsQrShown() const { return m_bQrShown; }
    bool IsInputEnabled() const { return m_bInputEnabled; }
    int MaxLength() const { return m_nMaxLength; }
    bool IsDigitsOnly() const { return m_bDigitsOnly; }
    int StrengthLit() const { return m_strength.Lit(); }

    bool IsGuidePictureShown(int which) const { return m_bGuideShown[which]; }
    CSFPictureCtrl* GetGuidePicture(int which) const { return m_pGuidePictures[which]; }

protected:
    // The system configuration page's twin has no phone row, no serial line
    // and no device rules, but guide pictures and its own texts.
    bool m_bGuide = false;
    bool m_bFourth = false;
    CSFStatic* m_pGuideLabels[2] = {nullptr, nullptr};
    CSFStatic* m_pOtherMethod = nullptr;
    CSFPictureCtrl* m_pGuidePictures[2] = {nullptr, nullptr};   // "/WeiXin.bmp", "/APP.bmp"
    bool m_bGuideShown[2] = {false, false};
    void HideQr();
    void ResetInputs();
    void PlaceInstruction(int left, int top, int right, int bottom);
    void PlaceQr(int left, int top, int right, int bottom);
    void SetSwitchToXml(bool on) { m_bSwitchToXml = on; }
    void SetContactUnknown();
    void SetWays(bool phoneWay, bool emailWay) { m_bPhoneWay = phoneWay; m_bEmailWay = emailWay; }
    bool PhoneWay() const { return m_bPhoneWay; }
    bool EmailWay() const { return m_bEmailWay; }

private:
    bool CheckInput();
    void Message(const char16_t* text, const char16_t* title);
    void OnOtherTextChange(unsigned int id, const std::u16string& text) override;

    CSFButton* m_pBtnOK = nullptr;
    CSFComboBox* m_pCombo = nullptr;
    CSFPictureCtrl* m_pQrPicture = nullptr;
    CSFStatic* m_pSerial = nullptr;
    CSFEditCtrl* m_pEditCode = nullptr;

    std::string m_strSecurityCode;
    int m_nReservedCheck = 1;
    std::string m_strContact = "XXXXXXXXXXX";
    bool m_bSwitchToXml = false;
    bool m_bPhoneCheck = false;
    bool m_bPhoneWay = false;
    bool m_bEmailWay = false;
    bool m_bXmlWay = false;
    bool m_bBit4Way = false;
    bool m_bQrShown = false;
    bool m_bInputEnabled = true;
    std::u16string m_serialText;
};

std::shared_ptr<CPwdResetQRDlg> CreatePwdResetQRDlg(const std::weak_ptr<IPwdResetDialogOwner>& owner, void* parentWnd);

// The QR-code dialog of the system configuration page, whose page checks the
// code through the same call (without a phone number).
class CFindPasswordDlg : public CPwdResetQRDlg
{
public:
    CFindPasswordDlg(const std::weak_ptr<IPwdResetDialogOwner>& owner, void* parentWnd);
    // guide: the page's own flag for the device; the fourth flag is kept only.
    void PrepareQRMode(bool guide, bool phoneWay, bool emailWay, bool fourth);
    void GetResetInput(char newPassword[33], char securityCode[9]) const;
};

std::shared_ptr<CFindPasswordDlg> CreateFindPasswordDlg(const std::weak_ptr<IPwdResetDialogOwner>& owner,
                                                        void* parentWnd);

// "SN:" and the serial, a serial of more than 8 characters masked in its middle.
std::u16string MaskedSerialText(const std::string& serial);
