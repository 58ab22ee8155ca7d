#pragma once
// The "Batch CGICommands" page: the initialised devices of the device list,
// which it mirrors through the list's notice, one row each with its CGI
// command; one command for every ticked device, a row's own command, each
// device's result, the workbook template and a workbook run. Interface thread only.
#include "config/UIConfigValues.h"
#include "cgitools/ICGICommandsView.h"
#include "devicerecord/DeviceInfo.h"
#include "devicestore/DeviceListNotice.h"
#include "devicestore/DeviceMap.h"
#include "helper/ui/RunDeviceList.h"
#include "main/MainFramePageBase.h"
#include "widgets/SFWidgetFacade.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class CDeviceListUILogic;
class CCGICommandsUILogic;
class CCGICommandsFileDlg;
class CCGICommandsTypeDlg;

// What the page needs of the main window.
struct CGICommandsPageHost
{
    void* parentWindow = nullptr;
    std::function<std::shared_ptr<CDeviceListUILogic>()> deviceList;
    // Module 6 has stopped.
    std::function<void()> moduleStopped;
    // The result details window: the device's address, the operation, the outcome.
    std::function<void(const std::string&, const std::u16string&, const std::u16string&)> showResult;
    UI_LANGUAGE uiLanguage = UI_LANGUAGE_ENGLISH;
    // The folder the program's templates ship in.
    std::string programFolder;
    // The user's data folder, where the template's copy is opened.
    std::string userDataFolder;
    // Opens a file with the desktop's program for it; false when that failed.
    std::function<bool(const std::string&)> openFile;
    // Asks for a workbook to run; empty when the user cancelled.
    std::function<std::string()> chooseWorkbook;
};

class CCGICommandsEventImp : public CMainFramePageBase,
                             public ISFListCtrlEvent,
                             public ISFRadioBoxEvent,
                             public ISFEditCtrlEvent,
                             public ISFStaticEvent,
                             public ISFButtonEvent,
                             public ICGICommandsView,
                             public std::enable_shared_from_this<CCGICommandsEventImp>
{
public:
    explicit CCGICommandsEventImp(CGICommandsPageHost host);
    ~CCGICommandsEventImp() override;
    // With deferContents the view is made empty and its controls and dialogs
    // are built when the page is first shown, or when its rows or controls
    // are first asked for.
    static std::shared_ptr<CCGICommandsEventImp> Create(CGICommandsPageHost host, bool deferContents = false);
    CSFView* GetView() const { return m_pView; }
    void* PageWnd() const { return ISFViewEvent::GetUIWnd(); }

    int OnCreate() override;
    void OnDestroy() override {}
    void OnSize(unsigned int type, int cx, int cy) override;
    void OnButton(int id, int row) override;
    void EDIT_OnEnterPressed(unsigned int id, char16_t* text) override;
    void OnListItemClicked(uintptr_t notice, uintptr_t unused) { (void)notice; (void)unused; }
    void OnListHeaderClicked(uintptr_t column, uintptr_t unused);

    // The device list's notice: the page's devices follow the list.
    void MirrorDeviceList(const std::shared_ptr<CDeviceListUILogic>& list, bool shown);
    bool MirrorsDeviceList() const { return m_mirror != nullptr; }
    void ApplyDeviceNotice(const DeviceListNotice& notice);
    void ClearDeviceList();
    bool IsDeviceMatchFilter(const SearchDeviceRecord& record);
    void InsertDeviceRow(const DEVICE_INFO& device, bool conflict, int flag);

    // The rebuild the page asks for: the rows again from its records.
    void RebuildRows(const DeviceListNotice& notice);
    void ClearListRows();
    void RefreshDeviceList();

    // The main frame and the search page.
    int IsRunning() const;
    int IsListSorting() const;
    std::shared_ptr<CCGICommandsUILogic> GetUILogic() const { return m_logic; }

    // Commands.
    void OnBtnBatchCGICommands();
    void OnBtnOpenTemplate();
    void OnBtnTableConfig();
    void OnBtnSearch();
    void UpdateSelectedCount();
    // A workbook run of the file at path (UTF-8).
    void RunWorkbook(const std::string& path);

    // From the dialogs.
    void StartCGICommandsByUrl(std::string command, bool https);
    void SetRowCGICommand(std::string command, bool https, int row);

    // ICGICommandsView: the run writes its rows.
    void SetRowResult(int row, int code) override;
    void SetRowDetail(int row, const std::u16string& detail) override;
    void SetRowCancelled(int row) override;
    void SetRowOperateState(int row, bool enable) override;
    void SetStopFinished(bool finished) override;
    void ResetBatchButtonText() override;
    void EnableListSorting(bool on) override;
    void MarkDeviceOperated(const std::string& ip, const std::string& mac) override;
    void ShowMessage(const std::u16string& text) override;

    SF_BEGIN_MSG_MAP(CCGICommandsEventImp)
        SF_ON_COMMAND(2132, UpdateSelectedCount)
        SF_ON_COMMAND(2133, UpdateSelectedCount)
        SF_ON_COMMAND(1019, OnBtnBatchCGICommands)
        SF_ON_NOTIFY(2, 1020, OnListItemClicked)
        SF_ON_NOTIFY(9, 1020, OnListHeaderClicked)
        SF_ON_COMMAND(1063, OnBtnSearch)
        SF_ON_COMMAND(1716, OnBtnOpenTemplate)
        SF_ON_COMMAND(1717, OnBtnTableConfig)
    SF_END_MSG_MAP()

    // For tests.
    CSFListCtrl* GetListCtrl() { BuildContents(); return m_pListCtrl; }
    CSFButton* GetBatchButton() { BuildContents(); return m_pBtnBatch; }
    CSFEditCtrl* GetSearchEdit() { BuildContents(); return m_pEditSearch; }
    CSFButton* GetSearchIcon() { BuildContents(); return m_pSearchIcon; }
    QLabel* GetSelectLabel() { BuildContents(); return m_pSelectLabel; }
    std::shared_ptr<CCGICommandsFileDlg> GetFileDlg() { BuildContents(); return m_fileDlg; }
    std::shared_ptr<CCGICommandsTypeDlg> GetTypeDlg() { BuildContents(); return m_typeDlg; }
    // The list control if built; builds nothing.
    CSFListCtrl* GetBuiltListCtrl() const { return m_pListCtrl; }
    size_t StoredDeviceCount() const { return m_records.size(); }
    // The stored device of a row (row identity: IP and MAC), or null.
    DeviceInfoPtr DeviceOfRow(int row) const;
    int GetResultCode(int row) const;
    std::string CellUtf8(int row, int column, int capacity = 64) const;

    static constexpr int kColCheck = rundevicelist::kColCheck, kColNumber = rundevicelist::kColNumber,
                         kColModel = rundevicelist::kColModel, kColIp = rundevicelist::kColIp,
                         kColVersion = rundevicelist::kColVersion, kColCommand = 6, kColOperate = 7, kColNote = 8,
                         kColMac = rundevicelist::kColMac;
    static constexpr int kBtnConfig = 1285, kBtnResult = 1156, kBtnType = 1102;
    // The command edit cell of a row.
    static constexpr int kCommandCellWidth = 430, kCommandCellHeight = 28;

private:
    int ContentsParts() const override { return 3; }
    void BuildContentsPart(int part) override;
    void BuildContents() override;
    void OnPageShown(bool shown) override;
    int Message(const char16_t* text, int type = 0);
    void SetCount(int count);
    void SetBatchCaption(const char16_t* key);
    std::vector<int> CheckedRows() const;
    std::string FilterText() const;
    bool ApplyFilter();
    void StoreDevice(const DeviceInfoPtr& device);
    void InsertRowOf(const DeviceInfoPtr& device);
    void AddRowToRun(int row, const std::string& command, bool https);
    void StartOrJoin();
    void RunRowCommand(int row);
    void ShowRowResult(int row);
    void UpdateMirrorShown();
    // A row's device as its cells name it (MAC in lower case, address).
    std::string RowIdentity(int row) const;

    CGICommandsPageHost m_host;
    // Why a row's last request failed, by row identity; shown with its result.
    std::map<std::string, std::u16string> m_resultDetails;
    CSFRadioBox* m_pTabFilter = nullptr;
    CSFRadioBox* m_pTabAll = nullptr;
    CSFButton* m_pBtnBatch = nullptr;
    CSFButton* m_pBtnOpenTemplate = nullptr;
    CSFButton* m_pBtnTableConfig = nullptr;
    CSFListCtrl* m_pListCtrl = nullptr;
    CSFView* m_pBackground = nullptr;
    QLabel* m_pSelectLabel = nullptr;
    CSFEditCtrl* m_pEditSearch = nullptr;
    CSFButton* m_pSearchIcon = nullptr;
    std::shared_ptr<CCGICommandsFileDlg> m_fileDlg;
    std::shared_ptr<CCGICommandsTypeDlg> m_typeDlg;
    std::shared_ptr<CCGICommandsUILogic> m_logic;
    std::shared_ptr<CDeviceListMirror> m_mirror;
    // The page's devices, in list order (the order of the last header sort).
    std::vector<DeviceInfoPtr> m_records;
    // The address each shown device's row was keyed with.
    DeviceMap<std::string> m_rowIp;
    bool m_shown = false;
    bool m_pageRun = false; // a run writes into rows by number
    bool m_sortAscending = false;
};

class CDeviceListModule;
// The device list feeds the page, and its search waits while the page runs or sorts.
void JoinCGICommandsPageToDeviceList(CDeviceListModule& module, const std::shared_ptr<CCGICommandsEventImp>& page);
