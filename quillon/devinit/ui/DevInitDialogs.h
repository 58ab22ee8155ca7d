#pragma once
// The initialisation dialogs: the activation dialog takes the new password
// and the reset contact, the result dialog lists each device's outcome, and
// the language dialog offers the languages of an initialised door phone.
// Interface thread only.
#include "devinit/ActivationCheck.h"
#include "devinit/DevInitUILogic.h"
#include "devinit/IDevInitSink.h"
#include "widgets/SFWidgetFacade.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CLanguageDlg;
class CSearchDevUninitEventImp;
class CInitDevCloudEventImp;

class CInitDevEventImp
    : public ISFDialogEvent
    , public ISFButtonEvent
    , public ISFEditCtrlEvent
    , public ISFCheckBoxEvent
{
public:
    CInitDevEventImp(std::weak_ptr<CDevInitUILogic> logic, void* parent);
    ~CInitDevEventImp() override;
    void Initialize();
    CSFDialog* GetDialog() const { return m_pDialog; }
    void Reset();
    void SetDeviceCount(int count);
    // The first chosen device's reset-way byte and its capability bit (0 or 2).
    void SetResetWay(uint8_t resetWay, int capability);
    // A device's password rules (null: nothing changes); the defaults for general devices.
    void SetPwdSpecification(const tagNET_OUT_PWD_SPECI* spec);
    void Task_GetPwdSpecification_False();
    void SetRules(const PwdRuleVariant& rules);
    const PwdRuleVariant& GetRules() const { return m_rules; }
    // The record "Next" filled, and whether the video standard goes with it.
    const tagNET_IN_INIT_DEVICE_ACCOUNT& GetInitAccount() const { return m_stInitAccount; }
    int GetVideoFlag() const { return m_nVideoFlag; }

    int OnInitDialog(int create) override;
    void Dlg_OnOK() override;
    void OnMacMenu(unsigned int) override {}
    void EDIT_OnTextChange(unsigned int id, char16_t* text) override;
    void Check_OnCheckStateChanged(int check, int id, POINT point) override;
    void OnDlgKeyDown(unsigned int modifiers, unsigned int key) override;
    void OnBtnNext();

    SF_BEGIN_MSG_MAP(CInitDevEventImp)
    SF_ON_COMMAND(505, OnBtnNext)
    SF_END_MSG_MAP()

    // Test access.
    CSFEditCtrl* GetPasswordEdit() const { return m_pPwd; }
    CSFEditCtrl* GetConfirmEdit() const { return m_pConfirm; }
    CSFEditCtrl* GetContactEdit() const { return m_pContact; }
    CSFCheckBox* GetContactBox() const { return m_pContactBox; }
    CSFStatic* GetPasswordError() const { return m_pPwdError; }
    CSFStatic* GetConfirmError() const { return m_pConfirmError; }
    std::u16string GetRuleText() const { return m_rules.ruleText; }
    std::u16string GetContactLabel() const;

private:
    std::u16string Text(CSFEditCtrl* edit, int max) const;
    void MarkInput(CSFEditCtrl* edit, CSFStatic* mark, const char16_t* text);

    std::weak_ptr<CDevInitUILogic> m_logic;
    void* m_parent;
    CSFDialog* m_pDialog = nullptr;
    CSFButton* m_pBtnNext = nullptr;
    CSFButton* m_pBtnClose = nullptr;
    CSFStatic* m_pCount = nullptr;
    CSFStatic* m_pRule = nullptr;
    CSFStatic* m_pPwdError = nullptr;
    CSFStatic* m_pConfirmError = nullptr;
    CSFStatic* m_pContactLabel = nullptr;
    CSFEditCtrl* m_pUser = nullptr;
    CSFEditCtrl* m_pPwd = nullptr;
    CSFEditCtrl* m_pConfirm = nullptr;
    CSFCheckBox* m_pContactBox = nullptr;
    CSFEditCtrl* m_pContact = nullptr;
    PwdRuleVariant m_rules;
    bool m_bPhoneMode = false;
    int m_nVideoFlag = 0;
    bool m_bWriting = false; // a field is being rewritten by this dialog
    tagNET_IN_INIT_DEVICE_ACCOUNT m_stInitAccount{};
    char m_szPhoneShown[33] = {0}, m_szPhone[33] = {0};
    char m_szEmailShown[65] = {0}, m_szEmail[65] = {0};
};

class CInitDevResultEventImp
    : public ISFDialogEvent
    , public ISFButtonEvent
    , public ISFListCtrlEvent
    , public IDevInitSink
{
public:
    // Shows one device's result details (IP, title, message).
    using DetailsFn = std::function<void(const std::string&, const std::u16string&, const std::u16string&)>;

    CInitDevResultEventImp(std::weak_ptr<CDevInitUILogic> logic, void* parent);
    ~CInitDevResultEventImp() override;
    void Initialize();
    CSFDialog* GetDialog() const { return m_pDialog; }
    void SetActivationDialog(std::shared_ptr<CInitDevEventImp> dlg) { m_activation = std::move(dlg); }
    void SetLanguageDialog(std::shared_ptr<CLanguageDlg> dlg) { m_language = std::move(dlg); }
    void SetUninitDialog(std::weak_ptr<CSearchDevUninitEventImp> dlg) { m_uninit = std::move(dlg); }
    void SetDetailsShower(DetailsFn show) { m_showDetails = std::move(show); }
    void Reset();
    void CancelLangConfig();

    // IDevInitSink
    void SetTaskTotal(int total) override;
    void AddResultRow(const SearchDeviceRecord& record) override;
    void OnDevInitResult(int row, int account, int settings, uint32_t error) override;
    void OnDevInitExResult(int row, int account, uint32_t error) override;
    void OnPwdSpecifications(const std::vector<tagNET_OUT_PWD_SPECI>& specs, int deviceClass) override;
    void OnDefaultPwdRules() override;
    void OnLanguages(const std::vector<std::string>& names) override;
    void OnLangResult(int row, bool result, uint32_t error) override;
    void ClearResultPicture(int row) override;

    int OnInitDialog(int create) override;
    void Dlg_OnOK() override;
    void Dlg_OnCancel() override { Reset(); }
    void OnDlgKeyDown(unsigned int modifiers, unsigned int key) override;
    void OnMacMenu(unsigned int) override {}
    // The list reports the button's control first, then its row.
    void OnButton(int id, int row) override;
    void OnBtnOK();
    void OnBtnClose();

    SF_BEGIN_MSG_MAP(CInitDevResultEventImp)
    SF_ON_COMMAND(505, OnBtnOK)
    SF_ON_COMMAND(502, OnBtnClose)
    SF_END_MSG_MAP()

    // Test access.
    CSFListCtrl* GetListCtrl() const { return m_pList; }
    int GetDone() const { return m_nTaskDone; }
    int GetSucceeded() const { return m_nTaskSuccess; }
    int GetProgress() const { return m_nProgress; }
    int GetLangTotal() const { return m_nLangTotal; }
    int GetLangDone() const { return m_nLangDone; }
    bool IsLangRunning() const { return m_bLangRunning; }
    bool HasLanguages() const { return !m_languages.empty(); }
    std::u16string GetButtonText() const;

private:
    void ShowIcon(int row, bool ok, uint32_t error);
    void CountResult(int row);
    void ClearRows();

    std::weak_ptr<CDevInitUILogic> m_logic;
    void* m_parent;
    std::shared_ptr<CInitDevEventImp> m_activation;
    std::shared_ptr<CLanguageDlg> m_language;
    std::weak_ptr<CSearchDevUninitEventImp> m_uninit;
    DetailsFn m_showDetails;
    CSFDialog* m_pDialog = nullptr;
    CSFButton* m_pBtnFinish = nullptr;
    CSFButton* m_pBtnClose = nullptr;
    CSFListCtrl* m_pList = nullptr;
    CSFView* m_pListFrame = nullptr;
    CSFStatic* m_pCountText = nullptr;
    CSFStatic* m_pActivatedText = nullptr;
    CSFStatic* m_pWaitText = nullptr;
    CSFProgressCtrl* m_pProgress = nullptr;
    int m_nTaskTotal = 0;
    int m_nTaskDone = 0;
    int m_nTaskSuccess = 0;
    int m_nLangDone = 0;
    int m_nLangTotal = 0;
    int m_nProgress = 0;
    bool m_bLangRunning = false;
    std::vector<std::string> m_languages;
};

class CLanguageDlg
    : public ISFDialogEvent
    , public ISFButtonEvent
    , public ISFComboBoxEvent
{
public:
    explicit CLanguageDlg(void* parent) : m_parent(parent) {}
    ~CLanguageDlg() override;
    void Create();
    CSFDialog* GetDialog() const { return m_pDialog; }
    void SetLanguages(const std::vector<std::string>& names);
    // The chosen language's index and keyword; false when none is chosen.
    bool GetSelectedLanguage(int& index, std::string& keyword) const;
    bool GetReboot() const { return m_bReboot; }

    int OnInitDialog(int create) override;
    void OnMacMenu(unsigned int) override {}
    void OnBtnFinish();
    void OnBtnClose();

    SF_BEGIN_MSG_MAP(CLanguageDlg)
    SF_ON_COMMAND(505, OnBtnFinish)
    SF_ON_COMMAND(502, OnBtnClose)
    SF_END_MSG_MAP()

    CSFComboBox* GetCombo() const { return m_pCombo; }
    CSFCheckBox* GetRebootBox() const { return m_pReboot; }

private:
    void* m_parent;
    CSFDialog* m_pDialog = nullptr;
    CSFButton* m_pBtnClose = nullptr;
    CSFButton* m_pBtnFinish = nullptr;
    CSFCheckBox* m_pReboot = nullptr;
    CSFComboBox* m_pCombo = nullptr;
    std::vector<std::string> m_names;
    bool m_bReboot = true;
};

// The dialogs of one initialisation logic, made once and kept hidden between runs.
struct DevInitDialogs
{
    std::shared_ptr<CDevInitUILogic> logic;
    std::shared_ptr<CSearchDevUninitEventImp> uninit;
    std::shared_ptr<CInitDevEventImp> activation;
    std::shared_ptr<CInitDevResultEventImp> result;
    std::shared_ptr<CLanguageDlg> language;
    std::shared_ptr<CInitDevCloudEventImp> cloud; // kept ready; the run does not open it
    // Opens the list of the devices the logic collected, then (unless
    // cancelled) the activation dialog and the result dialog.
    void Run();
};
std::shared_ptr<DevInitDialogs> CreateDevInitDialogs(std::shared_ptr<CDevInitUILogic> logic, void* parent);
