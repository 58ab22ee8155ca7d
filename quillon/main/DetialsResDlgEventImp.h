#pragma once
// The "Details" dialog: for one device, the operation that ran and how it
// ended. Pages fill it through the main window's result-details entries
// (ResultDetailsEntries.h); each family of operations turns its own operation
// numbers and result codes into texts here. Unknown result codes read "Fail".
// One dialog for the whole run, created hidden with the main window.
#include "main/MainFramePage.h"
#include "widgets/SFWidgetFacade.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CMainFrameEventImp;

class CDetialsResDlgEventImp : public ISFDialogEvent,
                               private ISFButtonEvent,
                               public IMainFramePage,
                               public std::enable_shared_from_this<CDetialsResDlgEventImp> {
public:
    explicit CDetialsResDlgEventImp(const std::weak_ptr<CMainFrameEventImp>& mainFrame);
    ~CDetialsResDlgEventImp() override;
    CDetialsResDlgEventImp(const CDetialsResDlgEventImp&) = delete;
    CDetialsResDlgEventImp& operator=(const CDetialsResDlgEventImp&) = delete;

    void CreateDlg();
    // Makes the window unless it was made already (a fill makes it too).
    void EnsureDialog();
    bool IsDialogMade() const { return m_pDialog != nullptr; }
    // Null before the window is made and once the main window took it down with it.
    CSFDialog* GetDialog() const { return m_dialogWidget ? m_pDialog : nullptr; }

    int OnInitDialog(int fromCreate) override;
    void Dlg_OnOK() override {}
    void Dlg_OnCancel() override {}
    void Dlg_Destroy() override {}
    void OnDlgKeyDown(unsigned int modifiers, unsigned int key) override;
    void OnMacMenu(unsigned int) override {}

    // An empty map: with it the dialog routes its buttons' commands, so ids 1
    // and 2 accept and reject it.
    SF_BEGIN_MSG_MAP(CDetialsResDlgEventImp)
    SF_END_MSG_MAP()

    // The fills; the address is UTF-8.
    void SetResultDetails(const char* address, const std::u16string& operation, const std::u16string& result);
    void SetAlarmUserResultDetails(const char* address, int operation, int failDetail, uint32_t deviceError,
                                   int result);
    void SetAudioSipResultDetails(const char* address, int operation, int failDetail, uint32_t deviceError,
                                  int result);
    void SetDevConfigResultDetails(const char* address, int operation, const std::vector<int>& results);
    void SetMaintainResultDetails(const char* address, int operation, uint32_t error);
    // The note, when not empty, follows the result on a line of its own.
    void SetBuildingResultDetails(const char* address, int operation, int result,
                                  const std::u16string& note = std::u16string());
    void SetSysConfigResultDetails(const char* address, int operation, const std::vector<int>& results,
                                   const std::vector<uint32_t>& deviceErrors,
                                   const std::u16string& note = std::u16string());

    // The texts of each family, as the fills show them.
    static std::u16string AlarmUserOperationText(int operation);
    static std::u16string AlarmUserResultText(int operation, int failDetail, uint32_t deviceError, int result);
    static std::u16string AudioSipOperationText(int operation);
    static std::u16string AudioSipResultText(int operation, int failDetail, uint32_t deviceError, int result);
    static std::u16string DevConfigOperationText(int operation);
    static std::u16string DevConfigResultText(const std::vector<int>& results);
    static std::u16string MaintainOperationText(int operation);
    static std::u16string MaintainResultText(uint32_t error);
    static std::u16string BuildingOperationText(int operation);
    static std::u16string BuildingResultText(int result);
    static std::u16string SysConfigOperationText(int operation);
    static std::u16string SysConfigResultText(const std::vector<int>& results, const std::vector<uint32_t>& deviceErrors);

    // The three values now shown.
    std::u16string GetAddressText() const;
    std::u16string GetOperationText() const;
    std::u16string GetResultText() const;

    // Not a page: the main window keeps it with its pages and never shows it there.
    void MovePage(RECT*) override {}
    void ShowPage(int) override {}

private:
    void SetValues(const char* address, const std::u16string& operation, const std::u16string& result);
    // The dialog's height follows the result's, within its bounds.
    void FitResult();

    CSFDialog* m_pDialog = nullptr;
    QPointer<QWidget> m_dialogWidget;
    std::weak_ptr<CMainFrameEventImp> m_mainFrame;
    CSFStatic* m_pIpCaption = nullptr;
    CSFStatic* m_pIpValue = nullptr;
    CSFStatic* m_pTypeCaption = nullptr;
    CSFStatic* m_pTypeValue = nullptr;
    CSFStatic* m_pResultCaption = nullptr;
    CSFStatic* m_pResultValue = nullptr;
    CSFButton* m_pClose = nullptr;
};

// With deferDialog the window is made when first filled or run.
std::shared_ptr<CDetialsResDlgEventImp> CreateDetialsResDlgEventImp(const std::weak_ptr<CMainFrameEventImp>& mainFrame,
                                                                    bool deferDialog = false);
