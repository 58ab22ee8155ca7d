#pragma once
// The operation panel of the system configuration page. Its tab strip holds
// "Reboot" (reboot plan, reboot now, the two resets and the configuration
// packages), "Time" (the device time from this computer) and "Server Info"
// (the server address the devices report to). Each button asks the page for
// one numbered operation; the page reads the inputs back from here. "Batch"
// runs the workbook batch operations (SysTabBatch.cpp); "GB28181" and
// "Certificate" are the certificate panel's (SysCertPanel.cpp).
#include "batchmode/IBatchModeView.h"
#include "excel/BatchRecords.h"
#include "excel/FaceRecords.h"
#include "sysconfig/ui/SysCertPanel.h"
#include "threadtaskbase/SFLoopPass.h"
#include "widgets/SFButton.h"
#include "widgets/SFComboBox.h"
#include "widgets/SFDateTimeCtrl.h"
#include "widgets/SFEditCtrl.h"
#include "widgets/SFPictureCtrl.h"
#include "widgets/SFRadioBox.h"
#include "widgets/SFStatic.h"
#include "widgets/SFView.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CBatchModeUILogic;
class CCreatPwdInfoDlg;
class CSysConfigEventImp;
class QLabel;

class CSysTabEventImp
    : public ISFViewEvent
    , public ISFRadioBoxEvent
    , public ISFEditCtrlEvent
    , public ISFDateTimeCtrlEvent
    , public ISFComboBoxEvent
    , public ISFStaticEvent
    , public ISFButtonEvent
    , public ISFPictureCtrlEvent
    , public IBatchModeView
    , public std::enable_shared_from_this<CSysTabEventImp>
{
public:
    enum
    {
        ID_TAB_REBOOT = 1066,
        ID_AUTO_REBOOT = 1725,
        ID_DAY = 1021,
        ID_TIME = 1073,
        ID_AUTO_REBOOT_OK = 1074,
        ID_REBOOT_NOW = 1075,
        ID_FACTORY_DEFAULT = 1076,
        ID_DEFAULT_EXCEPT = 1283,
        ID_EXPORT = 1278,
        ID_IMPORT = 1279,
        ID_TAB_TIME = 1080,
        ID_SYNC_PC = 1081,
        ID_TAB_SERVER = 1082,
        ID_SERVER_ADDRESS = 1083,
        ID_SERVER_PORT = 1084,
        ID_SERVER_OK = 1085,
        ID_TAB_BATCH = 1086,
        ID_TAB_GB28181 = 1087,
        ID_TAB_CERTIFICATE = 1088,
        // One button per batch operation, in the order of ENUM_BATCH_OPS.
        ID_BATCH_FIRST = 1090,
        ID_BATCH_LAST = 1097,
        // Face and password tabs (SysTabFaceReset.cpp).
        ID_TAB_FACE = 1300,
        ID_FACE_LIST = 1301,
        ID_FACE_LIST_BROWSE = 1302,
        ID_FACE_TEMPLATE = 1303,
        ID_FACE_RESULT = 1304,
        ID_FACE_RESULT_BROWSE = 1305,
        ID_FACE_IMPORT = 1306,
        ID_TAB_PASSWORD = 1310,
        ID_RESET_PASSWORD = 1311,
        ID_RESET_IMPORT = 1312,
    };
    // The tab strip's entries, in its order.
    static constexpr int kTabCount = 8;
    static constexpr int kRebootTab = 0;
    static constexpr int kTimeTab = 1;
    static constexpr int kServerTab = 2;
    static constexpr int kFaceTab = 3;
    static constexpr int kPasswordTab = 4;
    static constexpr int kBatchTab = 5;
    static constexpr int kGB28181Tab = 6;
    static constexpr int kCertificateTab = 7;

    CSysTabEventImp(const std::weak_ptr<CSysConfigEventImp>& page, void* pageWindow);
    ~CSysTabEventImp() override;
    int CreateView(bool restLater = false);
    void BuildRest();
    CSFView* GetView() const { return m_pView; }

    // enable, day (0 Sunday .. 6 Saturday, 7 every day), hour, minute.
    void GetAutoRebootParam(int32_t param[4]);
    // Address and port of the server tab; false when they are not an IPv4
    // address and a port of 1 to 65535.
    bool GetServerInfoParam(std::string* address, int32_t* port);
    void UpdateSelectedCount(int count);
    std::u16string GetSelectedCountText() const;
    void SetFaceImportTip(const std::u16string& text);
    const std::u16string& GetFaceImportTip() const { return m_faceTip; }
    // Face tab: the result file (UTF-8, empty when none) and the persons of the list file.
    std::string GetFaceResultPath() const;
    bool GetFaceList(std::vector<PersonFaceInfoPtr>* persons) const;
    CSFEditCtrl* GetFaceListEdit()
    {
        MakeTabControls(true);
        return m_pFaceList;
    }
    CSFEditCtrl* GetFaceResultEdit()
    {
        MakeTabControls(true);
        return m_pFaceResult;
    }
    void ShowClock() {}
    // The GB28181 and certificate entries (made now if not yet made; null before the tab is built).
    CSysCertPanel* GetCertPanel();
    // The tab strip entry shown (kRebootTab to kCertificateTab).
    void SelectTab(int tab);
    int GetCurrentTab() const { return m_nTab; }

    int OnCreate() override;
    void OnSize(unsigned int type, int width, int height) override;
    void RADIO_OnClicked(int checked, int id, POINT point) override;
    void BTN_OnClicked(int id) override;
    void SelectChanged(int id, int index) override;

    // Controls, for the page's tests.
    CSFRadioBox* GetAutoRebootCheck() const { return m_pAutoReboot; }
    CSFComboBox* GetDayCombo() const { return m_pDay; }
    CSFDateTimeCtrl* GetTimeCtrl() const { return m_pTime; }
    CSFEditCtrl* GetServerAddressEdit() const { return m_pServerAddress; }
    CSFEditCtrl* GetServerPortEdit() const { return m_pServerPort; }
    CSFRadioBox* GetTabRadio(int tab) const { return m_pTabs[tab]; }
    CSFButton* GetBatchButton(int operation) const;
    std::shared_ptr<CCreatPwdInfoDlg> GetCreatPwdDlg() const { return m_pCreatPwdDlg; }
    // Before the page's window goes: the kept options dialog is a window inside it.
    void DropCreatPwdDlg() { m_pCreatPwdDlg.reset(); }

    // Batch tab: one handler per ENUM_BATCH_OPS value 0 to 7. Each refuses while
    // a batch runs, else lets the user pick the workbook and reads it on loop 3.
    void BatchOperateIPModify() { StartBatch(BATCH_OP_MODIFY_IP); }
    void BatchOperateCreatPwd() { StartBatch(BATCH_OP_CREATE_PWD); }
    void BatchOperateModifyPwd() { StartBatch(BATCH_OP_MODIFY_PWD); }
    void BatchOperateUpdate() { StartBatch(BATCH_OP_UPGRADE); }
    void BatchOperateAddWhiteList() { StartBatch(BATCH_OP_ADD_WHITE_LIST); }
    void BatchOperateAddBlackList() { StartBatch(BATCH_OP_ADD_BLACK_LIST); }
    void BatchOperateConfigEncode() { StartBatch(BATCH_OP_CONFIG_ENCODE); }
    void BatchComF6Config() { StartBatch(BATCH_OP_COMMON_F6_CONFIG); }
    // Loop 3: reads the operation's sheet and hands the rows on.
    void BatchReadXlsDataThreadRun(std::string path, int operation);
    // Loop 1: a failure of the reading step (state 0: nothing to show); ends the batch.
    // detail: why the workbook layer refused the file, shown below the text.
    void OperateExcelThreadRet(int operation, int state, const std::string& detail = std::string());
    // The page's one batch controller (made before the first batch).
    std::shared_ptr<CBatchModeUILogic> GetBatchModeUILogic() const { return m_pBatchModeUILogic; }
    // The program's exit: a running batch leaves its rows not yet started,
    // writes back the outcomes it has and then runs ended (on the thread that
    // ends it). False when no batch runs.
    bool StopBatchForExit(std::function<void()> ended);
    void ShowBatchMessage(const std::u16string& text, const std::u16string& title) override;

    SF_BEGIN_MSG_MAP(CSysTabEventImp)
    SF_END_MSG_MAP()

private:
    CSFButton* CreateSecondaryButton(const char16_t* text, int id, bool second);
    CSFStatic* CreateHintLabel(const char16_t* text, const RECT& rect);
    CSFStatic* CreateBorder(void* parent, const RECT& rect, bool sink);
    void StartOperation(int operation);
    void ShowCertSection();
    // The next part of what the page makes after its first drawing.
    void MakeLatePart();
    // The batch entry's controls, then those of the face and password entries:
    // the next of them (all: both); false when both are made already.
    bool MakeTabControls(bool all);
    // The certificate panel a part per turn after the page's first drawing.
    void MakeCertPanelPart();
    void StartCertPanel();
    // The panel under construction, made now; its first layout and section.
    CSysCertPanel* FinishCertPanel();
    void ShowTabControls();
    void CreateBatchControls();
    void LayoutBatchControls(int width);
    void ShowBatchControls(bool show);
    void StartBatch(int operation);
    // True when id is a batch button (its operation has been started).
    bool OnBatchButton(int id);
    void PostBatchTask(int loop, std::function<void()> call, const char* target, const char* origin);
    // Loop 1: asks before a run that may harm; the run goes to loop 3 when confirmed.
    void ConfirmBatch(std::u16string question, std::function<void()> run);
    void CreateCreatPwdDlg();
    void ShowCreatPwdDlg(std::shared_ptr<PasswordRows> rows);
    void CreateFaceResetControls();
    void MoveFaceResetControls(int width);
    void ShowFaceResetControls();
    bool OnFaceResetButton(int id);
    // "Export Template" of the face entry: the person-list template where the user chooses.
    void ExportPersonListTemplate();

    std::weak_ptr<CSysConfigEventImp> m_pPage;
    void* m_pPageWnd = nullptr;
    CSFView* m_pView = nullptr;
    // Made: the entries shown first are all there (the server entry's button the last of them).
    bool Made() const { return m_pServerOK != nullptr; }
    bool m_restLater = false;
    CSFStatic* m_pLeftBorder = nullptr;
    CSFRadioBox* m_pTabs[kTabCount] = {};
    CSFStatic* m_pUnderline = nullptr;
    QPointer<QLabel> m_pSelectLabel;
    CSFRadioBox* m_pAutoReboot = nullptr;
    CSFStatic* m_pTimeLabel = nullptr;
    std::vector<CSFStatic*> m_hints;
    CSFComboBox* m_pDay = nullptr;
    CSFDateTimeCtrl* m_pTime = nullptr;
    CSFButton* m_pAutoRebootOK = nullptr;
    CSFStatic* m_pRestoreTitle = nullptr;
    std::vector<CSFStatic*> m_separators;
    CSFButton* m_pRebootNow = nullptr;
    CSFButton* m_pFactoryDefault = nullptr;
    CSFButton* m_pDefaultExcept = nullptr;
    CSFButton* m_pExport = nullptr;
    CSFButton* m_pImport = nullptr;
    // Time tab.
    CSFStatic* m_pSyncTitle = nullptr;
    CSFButton* m_pSyncPC = nullptr;
    // Server tab.
    CSFStatic* m_pServerAddressLabel = nullptr;
    CSFStatic* m_pServerPortLabel = nullptr;
    CSFEditCtrl* m_pServerAddress = nullptr;
    CSFEditCtrl* m_pServerPort = nullptr;
    CSFButton* m_pServerOK = nullptr;
    // Batch tab.
    CSFStatic* m_pBatchTitle = nullptr;
    std::vector<CSFStatic*> m_batchNotes;
    std::vector<CSFButton*> m_batchButtons;
    std::shared_ptr<CBatchModeUILogic> m_pBatchModeUILogic;
    std::shared_ptr<CCreatPwdInfoDlg> m_pCreatPwdDlg;
    bool m_bCreatPwdDecided = false; // the open options dialog ended with OK or Cancel
    // Face tab.
    CSFStatic* m_pFaceListLabel = nullptr;
    CSFEditCtrl* m_pFaceList = nullptr;
    CSFButton* m_pFaceListBrowse = nullptr;
    CSFButton* m_pFaceTemplate = nullptr;
    CSFStatic* m_pFaceResultLabel = nullptr;
    CSFEditCtrl* m_pFaceResult = nullptr;
    CSFButton* m_pFaceResultBrowse = nullptr;
    CSFButton* m_pFaceImport = nullptr;
    CSFStatic* m_pFaceTipLabel = nullptr;
    // Password tab.
    CSFStatic* m_pResetTitle = nullptr;
    CSFButton* m_pResetPassword = nullptr;
    CSFButton* m_pResetImport = nullptr;
    std::unique_ptr<CSysCertPanel> m_pCertPanel;
    std::unique_ptr<CSysCertPanel> m_pCertPanelMaking; // parts made, not yet whole
    TrivaneBase::CSFLoopPass m_latePass;               // the late parts' share of the loop's passes
    std::u16string m_faceTip;
    int m_nTab = kRebootTab;
    int m_nCount = 0;
};

// With restLater the tab makes its strip and the first controls of the reboot
// entry, and the rest waits for BuildRest (a page built in parts makes it in
// a part of its own).
std::shared_ptr<CSysTabEventImp> CreateSysTab(const std::weak_ptr<CSysConfigEventImp>& page, void* pageWindow,
                                              bool restLater = false);
