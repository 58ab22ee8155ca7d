#pragma once
// The three-step request-file reset: choose where the request goes, choose the
// authorisation file that answers it, type the new password. The dialog only
// holds the steps and the input; the page writes and reads the files.
// Interface thread only.
#include "pwdreset/IPwdResetHost.h"
#include "pwdreset/ui/PwdResetDlgBase.h"
#include <memory>
#include <string>

class CPwdResetXmlDlg : public CPwdResetDlgBase, public IPwdResetXmlView
{
public:
    CPwdResetXmlDlg(const std::weak_ptr<IPwdResetDialogOwner>& page, void* parentWnd);
    ~CPwdResetXmlDlg() override;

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
    std::u16string GetNextText() const { return m_nextText; }
    const char* ShownPhone() const { return m_szShownPhone; }
    CSFRadioBox* GetReservedBox() const { return m_pRadio; }

protected:
    // The system configuration page's twin has no phone row and takes paths
    // of at most 255 characters unchecked; it is 340 pixels high.
    CPwdResetXmlDlg(const std::weak_ptr<IPwdResetDialogOwner>& page, void* parentWnd, bool systemPage);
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
    void SetStepPicture(const char16_t* image);
    void ShowExportStepTexts(bool mailText);
    void ShowImportStepTexts();
    void Message(const char16_t* text);
    // Browse, Next and BackUp: styled buttons, plain ones with the primary pictures in the twin.
    CSFButton* CreateStepButton(const char16_t* key, unsigned int id, void* wnd, int kind);
    // width, or the narrowest that shows the translated caption when that is more.
    static int CaptionWidth(CSFButton* button, const char16_t* key, int width);

    CSFButton* m_pBtnNext = nullptr;
    CSFButton* m_pBtnBackUp = nullptr;
    CSFButton* m_pBtnBrowse = nullptr;
    CSFPictureCtrl* m_pStepPicture = nullptr;
    CSFStatic* m_pPathLabel = nullptr;
    CSFEditCtrl* m_pEditPath = nullptr;
    CSFStatic* m_pPathError = nullptr;
    CSFStatic* m_pNewLabel = nullptr;
    CSFStatic* m_pConfirmLabel = nullptr;
    CSFStatic* m_pNote = nullptr;

    std::u16string m_savedExportPath;
    int m_nStartStep = 1;
    bool m_bMailText = false;
    int m_nStep = 1;
    int m_nDeviceCount = 0;
    bool m_bNeedPhone = true;
    ResetCodeMap m_codes;
    std::string m_strCreateTime;

    bool m_bNextEnabled = true;
    bool m_bPathError = false;
    bool m_bBackUpShown = false;
    bool m_bBackUpEnabled = true;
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
