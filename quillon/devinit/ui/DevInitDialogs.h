#pragma once
// The initialisation dialogs: the activation dialog takes the new password
// and the reset contact, the result dialog lists each device's outcome, and
// the language dialog offers the languages of an initialised door phone.
// Interface thread only.
#include "devinit/ActivationCheck.h"
#include "devinit/DevInitUILogic.h"
#include "devinit/IDevInitSink.h"
#include "widgets/SFWidgetFacade.h"

#include <memory>
#include <string>
#include <vector>

class CLanguageDlg;

class CInitDevEventImp
    : public ISFDialogEvent
    , public ISFButtonEvent
    , public ISFCheckBoxEvent
{
public:
    CInitDevEventImp(std::weak_ptr<CDevInitUILogic> logic, void* parent);
    ~CInitDevEventImp() override;
    void Initialize();
    CSFDialog* GetDialog() const { return m_pDialog; }
    void Reset();
    void SetDeviceCount(int count);
    void SetRules(const PwdRuleVariant& rules);
    const PwdRuleVariant& GetRules() const { return m_rules; }

    int OnInitDialog(int create) override;
    void OnMacMenu(unsigned int) override {}
    void Check_OnCheckStateChanged(int check, int id, POINT point) override;
    void OnDlgKeyDown(unsigned int modifiers, unsigned int key) override;
    void OnBtnNext();
    void OnBtnClose();

    SF_BEGIN_MSG_MAP(CInitDevEventImp)
    SF_ON_COMMAND(505, OnBtnNext)
    SF_ON_COMMAND(2, OnBtnClose)
    SF_END_MSG_MAP()

    // Test access.
    CSFEditCtrl* GetPasswordEdit() const { return m_pPwd; }
    CSFEditCtrl* GetConfirmEdit() const { return m_pConfirm; }
    CSFEditCtrl* GetContactEdit() const { return m_pContact; }
    CSFCheckBox* GetContactBox() const { return m_pContactBox; }
    std::u16string GetRuleText() const { return m_rules.ruleText; }

private:
    std::u16string Text(CSFEditCtrl* edit, int max) const;

    std::weak_ptr<CDevInitUILogic> m_logic;
    void* m_parent;
    CSFDialog* m_pDialog = nullptr;
    CSFButton* m_pBtnNext = nullptr;
    CSFButton* m_pBtnClose = nullptr;
    CSFStatic* m_pCount = nullptr;
    CSFStatic* m_pRule = nullptr;
    CSFEditCtrl* m_pUser = nullptr;
    CSFEditCtrl* m_pPwd = nullptr;
    CSFEditCtrl* m_pConfirm = nullptr;
    CSFCheckBox* m_pContactBox = nullptr;
    CSFEditCtrl* m_pContact = nullptr;
    PwdRuleVariant m_rules;
};

class CInitDevResultEventImp
    : public ISFDialogEvent
    , public ISFButtonEvent
    , public ISFListCtrlEvent
    , public IDevInitSink
{
public:
    CInitDevResultEventImp(std::weak_ptr<CDevInitUILogic> logic, void* parent);
    ~CInitDevResultEventImp() override;
    void Initialize();
    CSFDialog* GetDialog() const { return m_pDialog; }
    void SetActivationDialog(std::shared_ptr<CInitDevEventImp> dlg) { m_activation = std::move(dlg); }
    void SetLanguageDialog(std::shared_ptr<CLanguageDlg> dlg) { m_language = std::move(dlg); }
    void Reset();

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
    void OnMacMenu(unsigned int) override {}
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
    bool HasLanguages() const { return !m_languages.empty(); }

private:
    void ShowResult(int row, bool ok, uint32_t error);

    std::weak_ptr<CDevInitUILogic> m_logic;
    void* m_parent;
    std::shared_ptr<CInitDevEventImp> m_activation;
    std::shared_ptr<CLanguageDlg> m_language;
    CSFDialog* m_pDialog = nullptr;
    CSFButton* m_pBtnOK = nullptr;
    CSFButton* m_pBtnClose = nullptr;
    CSFListCtrl* m_pList = nullptr;
    CSFStatic* m_pCount = nullptr;
    CSFProgressCtrl* m_pProgress = nullptr;
    int m_nTaskTotal = 0;
    int m_nTaskDone = 0;
    int m_nTaskSuccess = 0;
    int m_nProgress = 0;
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
    std::shared_ptr<CInitDevEventImp> activation;
    std::shared_ptr<CInitDevResultEventImp> result;
    std::shared_ptr<CLanguageDlg> language;
    // Opens the activation dialog, then (unless cancelled) the result dialog,
    // for the devices the logic collected.
    void Run();
};
std::shared_ptr<DevInitDialogs> CreateDevInitDialogs(std::shared_ptr<CDevInitUILogic> logic, void* parent);
