#pragma once
// The three-step request-file reset: choose where the request goes, choose the
// authorisation file that answers it, type the new password. The dialog only
// holds the steps and the input; the page writes and reads the files.
// Interface thread only.
#include "pwdreset/IPwdResetHost.h"
#include "pwdreset/ui/IPwdResetDialogOwner.h"
#include "pwdconfig/ui/PwdDialogParts.h"
#include "widgets/SFWidgetFacade.h"
#include <memory>
#include <string>

class CMsgDlgEventImp;

class CPwdResetXmlDlg : public ISFDialogEvent,
                        public ISFRadioBoxEvent,
                        public ISFEditCtrlEvent,
                        public ISFButtonEvent,
                        public IPwdResetXmlView
{
public:
    CPwdResetXmlDlg(const std::weak_ptr<IPwdResetDialogOwner>& page, void* parentWnd);
    ~CPwdResetXmlDlg() override;

    int CreateDlgWindow();
    CSFDialog* GetDialog() const { return m_pDialog; }
    void InitDialog(int startStep, bool mailText);
    void ShowWaiting(bool show);
    void ShowImportStep();
    void ResetToExportStep();
    std::u16string GetPath() const;
    void SetDeviceCount(int count) { m_nDeviceCount = count; }
    void SetNeedPhone(bool need) { m_bNeedPhone = need; }
    void GetResetInfo(std::string& newPassword, std::string& phone, int& reservedPhone, ResetCodeMap& codes,
                      std::string& createTime) const;
    // Forgets the accepted password once the page has taken it.
    void ClearInput();

    // IPwdResetXmlView
    void SetPwdSpecification(const tagNET_OUT_PWD_SPECI& rules) override;
    void ResetPwdSpecification() override;

    int OnInitDialog(int first) override;
    void OnDlgKeyDown(unsigned int modifiers, unsigned int key) override;
    void EDIT_OnTextChange(unsigned int id, char16_t* text) override;
    void OnBtnClose();
    void OnBtnBackUp();
    void OnBtnNext();
    void OnBtnBrowsePath();

    SF_BEGIN_MSG_MAP(CPwdResetXmlDlg)
        SF_ON_COMMAND(502, OnBtnClose)
        SF_ON_COMMAND(606, OnBtnBackUp)
        SF_ON_COMMAND(607, OnBtnNext)
        SF_ON_COMMAND(1102, OnBtnBrowsePath)
    SF_END_MSG_MAP()

    // For tests and screenshots.
    int GetStep() const { return m_nStep; }
    bool IsBackUpEnabled() const { return m_bBackUpEnabled; }
    CSFEditCtrl* GetEdit(unsigned int id) const;
    void SetPathText(const std::u16string& path);
    bool IsNextEnabled() const { return m_bNextEnabled; }
    bool IsPathErrorShown() const { return m_bPathError; }
    bool IsBackUpShown() const { return m_bBackUpShown; }
    bool IsWaitShown() const { return m_bWaitShown; }
    bool IsErrorShown(unsigned int id) const { return id == 1151 ? m_bErrNew : m_bErrConfirm; }
    std::u16string GetInstructionText() const { return m_instructionText; }
    std::u16string GetHintText() const { return m_hintText; }
    std::u16string GetNextText() const { return m_nextText; }
    int MinLength() const { return m_nMinLength; }
    const char* ShownPhone() const { return m_szShownPhone; }
    CSFRadioBox* GetReservedBox() const { return m_pRadio; }

protected:
    // The system configuration page's twin: no phone row, the usual password
    // rules, paths of at most 255 characters taken unchecked.
    bool m_bSystemPage = false;
    void EnableBackUp(bool enable);
    void ShowBackUp(bool show);

private:
    bool ValidateInput();
    bool CheckPathLength();
    int MaxPath() const { return m_bSystemPage ? 255 : 259; }
    void ShowStep3Group(bool show);
    void ShowPathRow(bool show);
    void EnableNext(bool enable);
    void SetInstruction(const char16_t* key);
    void SetInstructionText(const std::u16string& text);
    void SetStepPicture(const char16_t* image);
    void SetEditText(CSFEditCtrl* edit, const std::u16string& text);
    void ShowExportStepTexts(bool mailText);
    void ShowImportStepTexts();
    void Message(const char16_t* text);

    std::weak_ptr<IPwdResetDialogOwner> m_page;
    void* m_pParentWnd = nullptr;
    CSFDialog* m_pDialog = nullptr;
    CSFButton* m_pBtnClose = nullptr;
    CSFButton* m_pBtnNext = nullptr;
    CSFButton* m_pBtnBackUp = nullptr;
    CSFButton* m_pBtnBrowse = nullptr;
    CSFPictureCtrl* m_pStepPicture = nullptr;
    CSFStatic* m_pInstruction = nullptr;
    CSFStatic* m_pPathLabel = nullptr;
    CSFEditCtrl* m_pEditPath = nullptr;
    CSFStatic* m_pPathError = nullptr;
    CSFStatic* m_pNewLabel = nullptr;
    CSFEditCtrl* m_pEditNew = nullptr;
    CSFStatic* m_pErrNew = nullptr;
    CSFStatic* m_pConfirmLabel = nullptr;
    CSFEditCtrl* m_pEditConfirm = nullptr;
    CSFStatic* m_pErrConfirm = nullptr;
    StrengthMeter m_strength;
    CSFStatic* m_pHint = nullptr;
    CSFStatic* m_pPhoneLabel = nullptr;
    CSFEditCtrl* m_pEditPhone = nullptr;
    CSFRadioBox* m_pRadio = nullptr;
    CSFStatic* m_pNote = nullptr;
    CMsgDlgEventImp* m_pWaitEvent = nullptr;
    CSFDialog* m_pWaitDialog = nullptr;

    std::u16string m_savedExportPath;
    char m_szShownPhone[33] = {0};
    char m_szRealPhone[33] = {0};
    tagNET_OUT_PWD_SPECI m_rules{};
    bool m_bNumericOnly = false;
    // Until the device's rules arrive the usual ones hold.
    int m_nMinLength = 8;
    int m_nMaxLength = 32;
    int m_nStartStep = 1;
    bool m_bMailText = false;
    int m_nStep = 1;
    int m_nDeviceCount = 0;
    bool m_bNeedPhone = true;
    std::string m_strNewPassword;
    std::string m_strPhone;
    ResetCodeMap m_codes;
    std::string m_strCreateTime;

    bool m_bNextEnabled = true;
    bool m_bPathError = false;
    bool m_bBackUpShown = false;
    bool m_bBackUpEnabled = true;
    bool m_bWaitShown = false;
    bool m_bErrNew = false;
    bool m_bErrConfirm = false;
    bool m_bWriting = false;
    std::u16string m_instructionText;
    std::u16string m_hintText;
    std::u16string m_nextText;
};

std::shared_ptr<CPwdResetXmlDlg> CreatePwdResetXmlDlg(const std::weak_ptr<IPwdResetDialogOwner>& page, void* parentWnd);

// The request-file dialog of the system configuration page. Its page answers
// the same calls as the reset page (StartGetPwdDescriptionXML collects the
// descriptions, ImportResetResult and MatchSerialNumbers read the answer).
class CFindPasswordXmlDlg : public CPwdResetXmlDlg
{
public:
    CFindPasswordXmlDlg(const std::weak_ptr<IPwdResetDialogOwner>& page, void* parentWnd);
    // Step 1 for a new run; the two flags are kept and not read.
    void ShowExportStep(bool flag1, bool flag2);
    // A run that begins at the import step, BackUp shown but disabled.
    void StartAtImportStep();
    void GetResetInfo(char newPassword[33], std::string& createTime, ResetCodeMap& codes) const;

private:
    bool m_bFlag1 = false;
    bool m_bFlag2 = false;
};

std::shared_ptr<CFindPasswordXmlDlg> CreateFindPasswordXmlDlg(const std::weak_ptr<IPwdResetDialogOwner>& page,
                                                              void* parentWnd);

// The program folder's default request file.
std::u16string DefaultExportPath();
