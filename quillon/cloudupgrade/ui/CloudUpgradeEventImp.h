#pragma once
// The cloud upgrade page: the IPv4 devices of the search, one row each with
// model, address, serial number, version, the newer version the cloud
// service offers, a download cell and an upgrade cell; the version check, the
// package downloads and the upgrades with their results; export and import of
// the checked devices as a 7z package. Interface thread only.
#include "cloudupgrade/CloudCheckRun.h"
#include "cloudupgrade/CloudPageDevices.h"
#include "cloudupgrade/CloudUpgradeRecords.h"
#include "cloudupgrade/ICloudUpgradeUIPage.h"
#include "devicelist/ui/DeviceListModule.h"
#include "devicerecord/DeviceInfo.h"
#include "devicestore/DeviceListNotice.h"
#include "main/MainFramePageBase.h"
#include "main/ShellHooks.h"
#include "widgets/SFWidgetFacade.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CDeviceListUILogic;
class CCloudUpgradeUILogic;
struct CloudListEntry;
struct CloudPackageRun;
class CCloudAcountDlg;
class CMsgDlgEventImp;
class IUpgradeTimer;

// What the page needs of the main window.
struct CloudUpgradePageHost {
    void* parentWindow = nullptr;
    std::function<std::shared_ptr<CDeviceListUILogic>()> deviceList;
    // The page's work ended (module 4 stopped).
    std::function<void()> moduleStopped;
    // The folder of the downloaded packages.
    std::function<std::string()> downloadFolder;
    // The main window's notice (text, kind): 0 when the user does not go on
    // (empty: always go on).
    std::function<int(const char16_t*, int)> notice;
    // The minute timer of the upgrades (null: the program's).
    std::shared_ptr<IUpgradeTimer> timer;
    // The wait box's guard: it closes the box after 30 s at the latest (null: the program's).
    std::shared_ptr<IUpgradeTimer> waitTimer;
    // The main window's result details (device address, operation, text).
    std::function<void(const std::string&, const std::u16string&, const std::u16string&)> resultDetails;
    // A message (text, title key) the main window shows once the current event has ended.
    std::function<void(const std::u16string&, const std::u16string&)> postMessage;
};

class CCloudUpgradeEventImp : public CMainFramePageBase,
                              public ISFListCtrlEvent,
                              public ISFEditCtrlEvent,
                              public ISFButtonEvent,
                              public ICloudUpgradeUIPage,
                              public IDeviceConnectionHandler,
                              public std::enable_shared_from_this<CCloudUpgradeEventImp>
{
public:
    enum {
        kList = 1020,
        kBtnGet = 1180,
        kBtnSave = 1181,
        kBtnDownloadAll = 1183,
        kBtnUpgradeAll = 1184,
        kBtnCheck = 1189,
        kEditSearch = 1062,
        kSearchIcon = 1063,
        kBtnCheckResult = 1187,
        kBtnRefresh = 1188,
        kBtnDownload = 1232,
        kDownloadProgress = 1186,
        kBtnUpgrade = 1103,
        kUpgradeProgress = 1113,
        kBtnResult = 1156,
    };
    enum { kColCheck, kColNumber, kColModel, kColIp, kColSn, kColVersion, kColNewVersion, kColDownload,
           kColUpgrade, kColMac };

    explicit CCloudUpgradeEventImp(CloudUpgradePageHost host);
    ~CCloudUpgradeEventImp() override;
    // With deferContents the view is made empty and its controls and dialogs
    // are built when the page is first shown, or when its rows or controls
    // are first asked for.
    static std::shared_ptr<CCloudUpgradeEventImp> Create(CloudUpgradePageHost host, bool deferContents = false);
    CSFView* GetView() const { return m_pView; }

    int OnCreate() override;
    void OnDestroy() override {}
    void OnSize(unsigned int type, int cx, int cy) override;
    void OnButton(int id, int row) override;
    void EDIT_OnEnterPressed(unsigned int id, char16_t* text) override;
    void OnListSorted(uintptr_t column, uintptr_t unused);

    // Commands.
    void OnBtnCheck();
    void OnBtnDownloadAll();
    void OnBtnUpgradeAll();
    void OnBtnGet();
    void OnBtnSaveInfo();
    void OnSearch();
    // The device list rebuilds the rows with the new filter; false (nothing
    // asked) while it cannot, as during a device search.
    bool RequestFilter();
    // The hint in place of the list (show), or the list.
    void ShowNoDeviceHint(bool show);

    // The device list.
    void MirrorDeviceList(const std::shared_ptr<CDeviceListUILogic>& list, bool shown);
    void ClearDeviceList();
    bool IsDeviceMatchFilter(const SearchDeviceRecord& record);
    void ClearListRows();
    void RefreshDeviceList();
    // The rebuild the page asks for: the rows again from its devices.
    void RebuildRows(const DeviceListNotice& notice);
    // A merge of the list again stops the version checks' stop request.
    void OnDeviceListEvent(DeviceListEvent event);
    void SetStopCheckFlag(int flag) { m_checkRun.SetStopRequest(flag != 0); }
    // Imported devices: stored, given a row showing "checking..." when the
    // filter takes them, and checked again when they bring no newer version.
    void AddDevice(const DeviceInfoPtr& device);
    void ShowImportedDevice(const DeviceInfoPtr& device);
    void InsertCheckingDeviceRow(const SearchDeviceRecord& record, int, int);
    void CheckDeviceVersion(const DeviceInfoPtr& device);

    // The account dialog's OK: checks the current row's device with that account.
    void CheckWithAccount(const std::string& user, const std::string& password);
    // The wait box: shown modally while a stop or a request runs, closed by its
    // end or by the guard timer (a package export or import has none: it
    // ends with its work, or the user closes it and is asked to stop it).
    static void OnWaitBoxTimer(int timerId, void* context);
    bool IsWaitBoxOpen() const { return m_waitOpen; }
    CSFDialog* GetWaitDialog() { BuildContents(); return m_waitDialog; }
    CMsgDlgEventImp* GetWaitBox() { BuildContents(); return m_waitBox.get(); }
    std::shared_ptr<CCloudAcountDlg> GetAccountDlg() { BuildContents(); return m_accountDlg; }
    void* PageWindow() const { return PageWnd(); }

    // ICloudUpgradeUIPage.
    void MarkRowUpgrading(int row) override;
    void SetProgress(int row, int value, unsigned controlId) override;
    void SetRowButtonsEnable(int row, bool enable, bool download) override;
    void ResetRowOperation(int row, int kind) override;
    void MarkDeviceUpgraded(const std::string& ip, const std::string& mac) override;
    void EnableUpgradeButton(bool enable) override;
    void SetHeaderSortEnable(int enable) override;
    void ShowUpgradeResult(int row, int error, bool select) override;
    void SetBtnEnable(int row, int controlId, int enable) override;
    int FindTaskRow(int row, const std::string& ip, const std::string& mac) override;
    void MarkRowDownloading(int row) override;
    void ShowDownloadResult(int row, bool downloaded) override;
    void EnableDownloadButton(bool enable) override;
    void CloseWaitDialog() override;
    void ShowMessage(const std::u16string& text, const std::u16string& title) override;
    void ApplyDeviceCheckResult(const CloudCheckResult& result) override;

    // The shell's hand-over of lost and regained device connections.
    bool OwnsLoginHandle(int32_t loginHandle) override;
    void OnDeviceDisconnect(int32_t loginHandle, const std::string& address) override;
    void OnDeviceReconnect(int32_t loginHandle, const std::string& address) override;

    // Busy questions of the shell and the search page.
    bool IsChecking() const { return m_checkRun.IsRunning(); }
    bool IsBusy() const;
    bool IsCloudBusy(BusyQuestion question) const;
    // The list's header sort is moving its rows.
    bool IsListSorting() const;
    // The direction of the next IP sort, one for every cloud page.
    static bool IsIPSortAscending();
    // Header sorting, on only while no check, download or upgrade names rows.
    void EnableSortingIfIdle();
    // The exit: stops what runs; done() once everything has ended. The rows
    // go with the window, so from here on none is drawn.
    void StopForExit();

    // The device of a row in m_devices, -1 when none.
    int GetDeviceIndexOfRow(int row) const;
    // The device's row, found by its key now or by the key given (the one its row still carries).
    int RowOfDevice(int index, const std::string& key = std::string()) const;
    const std::vector<CloudPageDevice>& Devices() const { return m_devices.All(); }
    const std::map<std::string, CLOUDCHECK>& CheckResults() const { return m_devices.CheckResults(); }
    CSFListCtrl* GetListCtrl() { BuildContents(); return m_pListCtrl; }
    CSFButton* GetCheckButton() { BuildContents(); return m_pBtnCheck; }
    CSFButton* GetDownloadButton() { BuildContents(); return m_pBtnDownload; }
    CSFButton* GetUpgradeButton() { BuildContents(); return m_pBtnUpgrade; }
    CSFEditCtrl* GetSearchEdit() { BuildContents(); return m_pEditSearch; }
    CSFButton* GetSearchIcon() { BuildContents(); return m_pSearchIcon; }
    CSFButton* GetGetButton() { BuildContents(); return m_pBtnGet; }
    CSFButton* GetSaveButton() { BuildContents(); return m_pBtnSave; }
    // The hint that stands in place of the list while the page holds no device:
    // its two texts and, between them, the link that imports as "    Get" does.
    CSFStatic* GetHintText(int which) { BuildContents(); return which == 0 ? m_pHintText1 : m_pHintText2; }
    CSFButton* GetHintLink() { BuildContents(); return m_pHintLink; }
    // The page's grey ground, its white panel and the frame over the list's place.
    CSFView* GetBackgroundView() { BuildContents(); return m_pBackground; }
    CSFView* GetPanelView() { BuildContents(); return m_pPanel; }
    CSFPictureCtrl* GetBorderPicture() { BuildContents(); return m_pBorder; }
    // The list control if built; builds nothing.
    CSFListCtrl* GetBuiltListCtrl() const { return m_pListCtrl; }
    std::shared_ptr<CCloudUpgradeUILogic> GetUILogic() const { return m_logic; }
    std::string DownloadFolder() const;
    // The download folder's checks, then the cloud notice: false (with its
    // message) when the action must not go on.
    bool FolderUsable();
    bool CloudNoticeAccepted();
    // The path of the device's package in the download folder ("" when it has none).
    std::string PackagePath(const CloudPageDevice& device) const;
    // A device's package file is in the download folder.
    bool PackageThere(const std::string& fileName) const;

    // Export and import of the checked devices (the 7z package). Each runs on
    // loop 2 while the page's wait box stands; they return when it ended.
    // error: the message to show (empty when there is none, as after a stop).
    // An import that would replace firmware files asks the user first.
    bool ExportPackage(const std::string& archive, std::u16string* error);
    bool ImportPackage(const std::string& archive, std::u16string* error);
    bool IsPackageRunning() const;
    // Loop 2: packing, and reading the package; their results on loop 1.
    void Task_SaveInfo(const std::shared_ptr<CloudPackageRun>& run, const std::string& archive,
                       const std::string& folder, const std::vector<CloudListEntry>& entries,
                       const std::vector<std::string>& captions);
    void Task_SaveInfo_Ret(const std::shared_ptr<CloudPackageRun>& run, int result);
    void ReadExcelEx(const std::shared_ptr<CloudPackageRun>& run, bool replace);
    void ReadExcelEx_Ret(const std::shared_ptr<CloudPackageRun>& run, int result);

    SF_BEGIN_MSG_MAP(CCloudUpgradeEventImp)
        SF_ON_COMMAND(kBtnCheck, OnBtnCheck)
        SF_ON_COMMAND(kBtnDownloadAll, OnBtnDownloadAll)
        SF_ON_COMMAND(kBtnUpgradeAll, OnBtnUpgradeAll)
        SF_ON_COMMAND(kBtnGet, OnBtnGet)
        SF_ON_COMMAND(kBtnSave, OnBtnSaveInfo)
        SF_ON_NOTIFY(9, kList, OnListSorted)
    SF_END_MSG_MAP()

private:
    int ContentsParts() const override { return 3; }
    void BuildContentsPart(int part) override;
    void BuildList(void* wnd);
    void BuildContents() override;
    void OnPageShown(bool shown) override;
    void* PageWnd() const { return ISFViewEvent::GetUIWnd(); }
    int Message(const char16_t* text, int type = 0);
    std::string CellUtf8(int row, int column) const;
    void ApplyDeviceNotice(const DeviceListNotice& notice);
    void StoreDevice(const DeviceInfoPtr& device, bool conflict);
    void InsertRow(int index);
    void ShowRowState(int row, const CloudPageDevice& d);
    void ResetRowForCheck(int row, int index);
    std::vector<int> CheckedRows() const;
    void CheckDevice(int index);
    // Every start of a check run: the run's state, then the page shows it.
    void BeginCheckRun(bool singleRow);
    void EndCheckIfDone();
    void SetCheckControlsEnabled(bool enable);
    bool RowRunsWork(int row) const;
    void DownloadRow(int row);
    void UpgradeRow(int row);
    void SetRowRunning(int row, bool download);
    void ShowCheckError(int row);
    void RefreshRow(int row);
    void StartRowCheck(int index);
    void OpenWaitBox(const char16_t* key, bool guarded = true);
    // Runs the page's wait box until run has ended; a user who closes it is
    // asked whether to stop the work (question).
    void WaitForPackageRun(const std::shared_ptr<CloudPackageRun>& run, const char16_t* text,
                           const char16_t* question);
    template <class F>
    void PostPageTask(int loop, F call, const char* target, const char* origin);
    // The checked rows as lines of the device-list file; a download whose
    // file has gone is no longer downloaded.
    std::vector<CloudListEntry> CheckedEntries();
    void ApplyImportedEntries(const std::vector<CloudListEntry>& entries);
    void ApplyImportedCheckState(int index);

    CloudUpgradePageHost m_host;
    CSFListCtrl* m_pListCtrl = nullptr;
    CSFButton* m_pBtnGet = nullptr;
    CSFButton* m_pBtnSave = nullptr;
    CSFButton* m_pBtnDownload = nullptr;
    CSFButton* m_pBtnUpgrade = nullptr;
    CSFButton* m_pBtnCheck = nullptr;
    CSFEditCtrl* m_pEditSearch = nullptr;
    CSFButton* m_pSearchIcon = nullptr;
    CSFStatic* m_pHintText1 = nullptr;
    CSFStatic* m_pHintText2 = nullptr;
    CSFButton* m_pHintLink = nullptr;
    CSFView* m_pBackground = nullptr;
    CSFView* m_pPanel = nullptr;
    CSFPictureCtrl* m_pBorder = nullptr;
    std::shared_ptr<CCloudUpgradeUILogic> m_logic;
    std::shared_ptr<CDeviceListMirror> m_mirror;
    CCloudPageDevices m_devices;
    CCloudCheckRun m_checkRun;
    bool m_rowsShown = false;
    bool m_exiting = false;
    int m_currentIndex = -1;
    int m_currentRow = -1;
    int m_importedFinished = 0;
    std::shared_ptr<CCloudAcountDlg> m_accountDlg;
    std::unique_ptr<CMsgDlgEventImp> m_waitBox;
    CSFDialog* m_waitDialog = nullptr;
    std::shared_ptr<IUpgradeTimer> m_waitTimer;
    bool m_waitOpen = false;
    std::shared_ptr<CloudPackageRun> m_packageRun; // the export or import on loop 2
};

std::shared_ptr<CCloudUpgradeEventImp> CreateCloudUpgradeEventImp(CloudUpgradePageHost host, bool deferContents = false);
// The message for what a package export or import ended with (empty: none);
// every refusal names its reason.
const char16_t* CloudPackageResultText(int result, bool exporting);
