#pragma once
// The "Batch Upgrade" page: the initialised IPv4 devices of the search, one
// row each with its package path, choose-package and upgrade buttons, a
// progress bar and a result button; the batch button, export and import of
// the checked devices, and the search box. It owns the upgrade coordinator
// and the upgrade dialogs. Interface thread only.
#include "config/UIConfigValues.h"
#include "devicerecord/DeviceInfo.h"
#include "devicestore/DeviceListNotice.h"
#include "devicestore/DeviceMap.h"
#include "excel/SaveToExcel.h"
#include "main/MainFramePageBase.h"
#include "main/ShellHooks.h"
#include "upgrade/IUpgradeUIPage.h"
#include "upgrade/UpgradeSetting.h"
#include "upgrade/UpgradeTaskInfo.h"
#include "widgets/SFWidgetFacade.h"

#include <QString>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class QLabel;
class CDeviceListUILogic;
class CUpgradeUILogic;
class CUpgradeFilterEventImp;
class CUpgradeFileDlg;
class CUpgradeTypeDlg;
class CSlicedRun;

// What the page needs of the main window.
struct UpgradePageHost {
    void* parentWindow = nullptr;
    std::function<std::shared_ptr<CDeviceListUILogic>()> deviceList;
    // Reports the upgrade module stopped (the program's exit waits for it).
    std::function<void()> moduleStopped;
    // The result details window: the device's address, the operation, the outcome.
    std::function<void(const std::string&, const std::u16string&, const std::u16string&)> showResult;
    // A message box shown later by the main window (text and title keys).
    std::function<void(const std::u16string&, const std::u16string&)> postMessage;
    UI_LANGUAGE uiLanguage = UI_LANGUAGE_ENGLISH;
};

class CUpgradeEventImp : public CMainFramePageBase,
                         public ISFListCtrlEvent,
                         public ISFRadioBoxEvent,
                         public ISFEditCtrlEvent,
                         public ISFStaticEvent,
                         public ISFButtonEvent,
                         public IUpgradeUIPage,
                         public IDeviceConnectionHandler,
                         public std::enable_shared_from_this<CUpgradeEventImp>
{
public:
    explicit CUpgradeEventImp(UpgradePageHost host);
    ~CUpgradeEventImp() override;

    // With deferContents the view is made empty and its controls, dialogs and
    // coordinator are built when the page is first shown, or when its rows or controls
    // are first asked for.
    static std::shared_ptr<CUpgradeEventImp> Create(UpgradePageHost host, bool deferContents = false);
    CSFView* GetView() const { return m_pView; }

    int OnCreate() override;
    void OnDestroy() override {}
    void OnSize(unsigned int type, int cx, int cy) override;
    virtual void OnRowClicked(uintptr_t notice, uintptr_t unused);
    void OnListSorted(uintptr_t column, uintptr_t unused);
    // The direction of the next IP sort, one for every upgrade page.
    static bool IsIPSortAscending();
    void OnButton(int id, int row) override;
    void RADIO_OnClicked(int checked, int id, POINT point) override;
    void EDIT_OnEnterPressed(unsigned int id, char16_t* text) override;

    // Commands.
    void OnBtnBatchUpgrade();
    void OnBtnImport();
    void OnBtnExport();
    // The checked rows' devices to "Device.xlsx" in the folder; true when saved.
    bool ExportCheckedRows(const std::string& folder);
    // Rows for the workbook's devices whose address the page does not hold yet.
    void ImportDevices(const std::string& path);
    void OnSearch();
    void UpdateSelectedCount();
    // From the dialogs: one package for every checked row; the current row.
    void StartUpgradeAll(const std::string& packagePath);
    void StartUpgradeRow();
    void SetAppZipPackage(bool zip);
    void SetVdpOption(const UpgradeSetting& setting);

    // Rows and records: the device list's notice and the rebuild the page asks for feed the page.
    void ClearDeviceList();
    void AddDeviceRecord(const DeviceInfoPtr& device);
    // The page's type filter accepts the device.
    bool InsertDevice(const SearchDeviceRecord& record) { return IsDeviceMatchFilter(record); }
    void InsertDeviceRow(const DEVICE_INFO& device, bool conflict, int flag);
    void UpdateDeviceRow(const std::string& ip, const std::string& mac, const DEVICE_INFO& device);
    void ClearListRows();
    // A new search drops the upgrade's records (nothing is logged out).
    void ClearUpgradeTasks();
    void RefreshDeviceList();
    // The rebuild: the rows again from the records.
    void RebuildRows(const DeviceListNotice& notice);
    bool IsDeviceMatchFilter(const SearchDeviceRecord& record);
    void UpdateDeviceRecord(const std::string& mac, const std::string& ip, const DEVICE_INFO& device);
    // Follows the device list through its notice; while the page is hidden
    // the notices wait. Called again, only sets whether it is shown.
    void MirrorDeviceList(const std::shared_ptr<CDeviceListUILogic>& list, bool shown);

    // The main window and the search page.
    int GetUpgradeStatus() const;
    bool IsAnyTaskSending() const;
    bool IsListSorting() const;
    void DisConnect(int index);
    bool FilterDeviceList();

    // IUpgradeUIPage: the coordinator's rows and buttons.
    bool IsDeviceRow(int row, const std::string& mac, const std::string& ip) override;
    void SetBtnState(int row, bool idle) override;
    void SetStartState(bool enable) override;
    void SetStopState(bool stopped) override;
    void ResetUpgradeButtonText() override;
    void SetListSortEnable(bool enable) override;
    void MarkDeviceUpgraded(const std::string& ip, const std::string& mac) override;
    void ShowUpgradedVersion(const std::string& ip, const std::string& mac) override;
    void SetRowProgress(int row, int percent) override;
    void SetProgressText(int row, int column, int controlId, const std::u16string& text) override;
    void SetNoteText(int row, const std::u16string& text) override;
    void ShowResult(int row, bool success, int code) override;
    void ResetUpgradeResult(int row) override;

    // IDeviceConnectionHandler: a device of the batch that drops mid-transfer
    // ends as offline.
    bool OwnsLoginHandle(int32_t loginHandle) override;
    void OnDeviceDisconnect(int32_t loginHandle, const std::string& address) override;
    // A device waiting to retry on its other port restarts when it comes back.
    void OnDeviceReconnect(int32_t loginHandle, const std::string& address) override;

    // The result text of a row's result code.
    static const char16_t* ResultText(int code);
    // The code of a row that has no result (yet): never read as a success.
    static constexpr int kNoResult = INT_MIN;
    // The row's result code, or kNoResult.
    int GetResultCode(int row) const;

    SF_BEGIN_MSG_MAP(CUpgradeEventImp)
        SF_ON_COMMAND(2132, UpdateSelectedCount)
        SF_ON_COMMAND(2133, UpdateSelectedCount)
        SF_ON_COMMAND(1019, OnBtnBatchUpgrade)
        SF_ON_COMMAND(1143, OnBtnImport)
        SF_ON_COMMAND(1145, OnBtnExport)
        SF_ON_NOTIFY(2, 1020, OnRowClicked)
        SF_ON_NOTIFY(9, 1020, OnListSorted)
        SF_ON_COMMAND(1063, OnSearch)
    SF_END_MSG_MAP()

    // For the dialogs and tests.
    CSFListCtrl* GetListCtrl() { BuildContents(); return m_pListCtrl; }
    CSFButton* GetUpgradeButton() { BuildContents(); return m_pBtnUpgrade; }
    CSFEditCtrl* GetSearchEdit() { BuildContents(); return m_pEditSearch; }
    QLabel* GetCountLabel() { BuildContents(); return m_pCountLabel; }
    std::shared_ptr<CUpgradeUILogic> GetUILogic() const { return m_logic; }
    std::shared_ptr<CUpgradeFileDlg> GetFileDlg() { BuildContents(); return m_fileDlg; }
    std::shared_ptr<CUpgradeTypeDlg> GetTypeDlg() { BuildContents(); return m_typeDlg; }
    std::shared_ptr<CUpgradeFilterEventImp> GetFilterBar() { BuildContents(); return m_filter; }
    // The list control if built; builds nothing.
    CSFListCtrl* GetBuiltListCtrl() const { return m_pListCtrl; }
    // The page's records, each with the page's own conflict mark.
    const std::vector<DEVICE_INFO>& GetStoredRecords() const;
    int GetCurrentRow() const { return m_currentRow; }
    void* PageWnd() const { return ISFViewEvent::GetUIWnd(); }
    // The row's stored record, -1 when none.
    int FindDeviceRecord(int row) const;
    std::string GetSearchText() const;

private:
    int ContentsParts() const override { return 2; }
    void BuildContentsPart(int part) override;
    void BuildContents() override;
    void OnPageShown(bool shown) override;
    int Message(const char16_t* text, int type = 0, const char16_t* title = u"Attention");
    std::string CellUtf8(int row, int column, int capacity = 64) const;
    void AddOperateButtons(int row);
    void SetCount(int count);
    void SetUpgradeCaption(const char16_t* key);
    int UpgradeButtonWidth() const;
    int GroupOfRow(int row) const;
    std::vector<int> CheckedRows() const;
    int32_t LargeFileFlag(const std::string& path) const;
    // Gives the row a task and shows it waiting.
    UpgradeTaskPtr AddRowTask(int row, const std::string& path, int32_t largeFile);
    // What a batch's rows join it with, and whether it has started.
    struct BatchStart
    {
        std::u16string name, path;
        std::string package;
        int32_t largeFile = 0;
        std::vector<int> rows;
        bool started = false;
    };
    // The row shows the package and waits; it gets its task (none: the row
    // lists no device).
    UpgradeTaskPtr JoinBatch(int row, const BatchStart& batch);
    // Starts the batch, or lets the row join the one that runs.
    void StartOrJoin();
    void ChooseRowPackage(int row);
    void UpgradeRow(int row);
    void ShowRowResult(int row);
    void ApplyDeviceNotice(const DeviceListNotice& notice);
    // A record of the page: a listed device (shared with the list) or one read
    // from a workbook, the page's conflict mark, and the ip text its row is keyed by.
    struct PageRecord
    {
        DeviceInfoPtr device;
        bool conflict;
    };
    void AppendRecord(const DeviceInfoPtr& device, bool conflict);
    void AppendRecordAt(RowAddress ip, const DeviceInfoPtr& device, bool conflict);
    int FindRowOf(const SearchDeviceRecord& record, const std::string& ip) const;

    UpgradePageHost m_host;
    std::shared_ptr<CUpgradeFilterEventImp> m_filter;
    std::shared_ptr<CUpgradeFileDlg> m_fileDlg;
    CSFRadioBox* m_pTabFilter = nullptr;
    CSFRadioBox* m_pTabAll = nullptr;
    CSFButton* m_pBtnUpgrade = nullptr;
    CSFListCtrl* m_pListCtrl = nullptr;
    CSFView* m_pFilterHost = nullptr;
    QLabel* m_pCountLabel = nullptr;
    CSFEditCtrl* m_pEditSearch = nullptr;
    // The last clicked row's device (no password kept: nothing reads it back).
    char m_selectedIp[64] = {};
    char m_selectedMac[64] = {};
    int32_t m_selectedPort = 0;
    int32_t m_selectedHttpPort = 0;
    int32_t m_selectedIndex = -1;
    int32_t m_selectedRow = -1;
    int m_currentRow = -1;
    std::vector<PageRecord> m_records;
    // Records by ip: one entry each, not a list per ip. Where an ip has
    // several, they are read in the order they came to it.
    struct RecordAt
    {
        uint32_t index;   // into m_records
        uint32_t arrival; // order of coming to this ip
    };
    // Keyed by the address as a row keeps it: a usual IPv4 text by its number.
    using RecordsByIp = std::unordered_multimap<RowAddress, RecordAt, RowAddress::Hasher>;
    RecordsByIp m_recordsByIp;
    uint32_t m_nextArrival = 0;
    // The entry of the earliest record under ip that pick accepts; none: end.
    template <class Pick>
    RecordsByIp::const_iterator FirstRecordAt(const RowAddress& ip, Pick pick) const;
    DeviceMap<RowAddress> m_rowIp;                              // listed devices' rows, by the ip they show
    mutable std::vector<DEVICE_INFO> m_recordsView;
    std::shared_ptr<CDeviceListMirror> m_mirror;
    CSaveToExcel m_excel;
    std::shared_ptr<CUpgradeTypeDlg> m_typeDlg;
    std::shared_ptr<CUpgradeUILogic> m_logic;
    std::shared_ptr<CSlicedRun> m_startRun; // the rows of a batch joining it
    QString m_caption;
};

std::shared_ptr<CUpgradeEventImp> CreateUpgradeEventImp(UpgradePageHost host, bool deferContents = false);

class CDeviceListModule;
// The device list feeds the page, and its commands wait while the page upgrades or sorts.
void JoinUpgradePageToDeviceList(CDeviceListModule& module, const std::shared_ptr<CUpgradeEventImp>& page);
