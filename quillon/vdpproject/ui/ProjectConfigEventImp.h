#pragma once
// The project configuration page, the older, workbook-driven way to set up a
// door-phone project: import a project workbook into the building tree, tick
// devices and Execute. The run searches the network on every local address
// for ten one-second ticks, pairs the ticked devices with the answers by
// serial number and configures each pair on loop 3 (new address by
// multicast, login, writers, restart); each device's result shows as an icon
// on its item and as a text in the result details. The main window creates
// the page, stops its search at exit (module 5) and never shows it.
// Interface thread only.
#include "main/MainFramePageBase.h"
#include "vdpproject/ProjectConfigLogic.h"
#include "vdpproject/ProjectConfigUILogic.h"
#include "vdpproject/ui/ProjectTreeEventImp.h"
#include "widgets/SFWidgetFacade.h"

#include <QString>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <string>

class CMsgDlgEventImp;

// What the page needs of the main window; an empty function is skipped.
struct ProjectPageHost {
    void* parentWindow = nullptr;
    // Stops the main device list's search before the page searches.
    std::function<void()> stopDeviceSearch;
    // A device's result details (item text, family 34, status, the account a refusal names).
    std::function<void(const std::string& text, int operation, int result, const std::u16string& note)>
        showResultDetails;
    // The page's search has stopped at exit.
    std::function<void()> moduleStopped;
    // A workbook to import; false when cancelled.
    std::function<bool(QString* path)> chooseFile;
    // Opens a file with the program the desktop associates with it.
    std::function<bool(const QUrl& url)> openUrl;
    // Where the shipped templates are ("template/" below it) and where the
    // user's copy goes.
    QString programDir;
    QString userDataDir;
};

enum PROJECT_PAGE_ID {
    PROJECT_ID_IMPORT = 1533,
    PROJECT_ID_EXECUTE = 1534,
    PROJECT_ID_VIEW = 1535,
    PROJECT_ID_OPEN_TEMPLATE = 1539,
};

class CProjectConfigEventImp : public CMainFramePageBase,
                               public ISFButtonEvent,
                               public IProjectTreePage,
                               public IProjectConfigPage,
                               public std::enable_shared_from_this<CProjectConfigEventImp>
{
public:
    // With deferContents the view is made empty and its tree and controls are
    // built when it is first shown (or a call needs them); the run's logic is
    // made at once, so the exit can stop it either way.
    static std::shared_ptr<CProjectConfigEventImp> CreateInstance(const ProjectPageHost& host,
                                                                  bool deferContents = false);
    explicit CProjectConfigEventImp(const ProjectPageHost& host);
    ~CProjectConfigEventImp() override;

    CSFView* GetWnd() const { return m_pView; }
    int OnCreate() override;
    void OnSize(unsigned int type, int width, int height) override;
    void BTN_OnClicked(int id) override;

    void OnBtnOpenTemplate();
    void OnBtnImport();
    void OnBtnExcute();
    // One tick of the search time (the page's one-second timer).
    void SetTime();
    void OnBtnExcuteStep2();

    // IProjectTreePage.
    bool IsOperating() const override { return m_ui.IsOperating(); }
    void FilterProjectTree(std::string keyword) override;
    void ShowDeviceResultDetails(int32_t item, const std::u16string& text) override;

    // IProjectConfigPage.
    bool IsValidSearchHit(DeviceInfoPtr hit) override;
    bool IsRepeatedSearchHit(DeviceInfoPtr hit) override;
    void ClearSearchHits() override;
    void Task_InsertDevice(DeviceInfoPtr hit) override;
    void Task_PROJECT_CONFIG_Ret(std::string serial, int32_t item, int ok, uint32_t error,
                                 PROJECTT_CONFIG_RESULT result) override;
    void Task_StopSearch_Ret() override;

    std::shared_ptr<CProjectConfigLogic> GetProjectConfigLogic() const { return m_logic; }
    std::shared_ptr<CProjectTreeEventImp> GetProjectTree();
    CProjectConfigUILogic& UILogic() { return m_ui; }
    CSFButton* Button(int id);
    void BuildContents() override;
    QTimer* SearchTimer() { return &m_timer; }
    int TimerTicks() const { return m_ticks; }
    static constexpr int kSearchTicks = 10;
    // The wait box shown while an import or a run goes on, and its text.
    bool IsWaitShown() const;
    std::u16string WaitText() const { return m_waitText; }
    // Loop 1: what reading the workbook on loop 3 gave.
    void Task_ImportRet(std::shared_ptr<ProjectImportOutcome> outcome);

private:
    int Message(const char16_t* key, void* parent = nullptr);
    int MessageText(const QString& text);
    void RebuildTree(const std::vector<size_t>& shown);
    template <class F>
    bool PostToSdk(F&& task);
    void ShowWait(const std::u16string& text);
    void HideWait();
    // The run's end: the wait box goes and a message tells how it went.
    void FinishRun();

    ProjectPageHost m_host;
    std::shared_ptr<CProjectTreeEventImp> m_tree;
    std::shared_ptr<CProjectConfigLogic> m_logic;
    CProjectConfigUILogic m_ui;
    CSFButton* m_pBtnImport = nullptr;
    CSFButton* m_pBtnExecute = nullptr;
    CSFButton* m_pBtnOpenTemplate = nullptr;
    CSFStatic* m_pLblBatchConfig = nullptr;
    CSFPictureCtrl* m_pLineTitle = nullptr;
    CSFPictureCtrl* m_pLineLeft = nullptr;
    CSFPictureCtrl* m_pLineTop = nullptr;
    CSFPictureCtrl* m_pLineRight = nullptr;
    CSFPictureCtrl* m_pLineBottom = nullptr;
    CSFStatic* m_pLblNote = nullptr;
    std::unique_ptr<CMsgDlgEventImp> m_waitBox;
    CSFDialog* m_waitDialog = nullptr;
    std::u16string m_waitText;
    int m_runJobs = 0; // devices handed to loop 3 in this run
    QTimer m_timer;
    int m_ticks = 0;
};
