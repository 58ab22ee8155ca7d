#pragma once
// The device list page: one row per listed device with its check box, state,
// type, model, address, MAC, version and the row buttons Web, Details and
// Edit; the command buttons above the list, the search field, the count of
// checked rows, the initialisation-state boxes and the IPv4/IPv6 tabs below.
// The device list itself belongs to CDeviceListUILogic; the page only shows
// it and finds a row's device again by its address and MAC texts.
// Interface thread only.
#include "devicelist/DeviceListFilter.h"
#include "devicelist/ui/ISearchDevHost.h"
#include "devicestore/DeviceListNotice.h"
#include "main/MainFramePageBase.h"
#include "widgets/SFWidgetFacade.h"
class CModifyPwdUILogic;
class CModifyPwdFileDlg;
class IModifyPwdListView;
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <unordered_map>

class QLabel;
class CDetialsDlgEventImp;
class CModifyIPFileDlg;
struct DevInitDialogs;
class CModifyIPUILogic;
class CSlicedRun;
class IModifyIPPage;

class CFilterMainEventImp;
class IFilterPanelHost;
class CSearchDevEventImp : public CMainFramePageBase,
                           public ISFListCtrlEvent,
                           public ISFRadioBoxEvent,
                           public ISFStaticEvent,
                           public ISFButtonEvent,
                           public ISFEditCtrlEvent,
                           public std::enable_shared_from_this<CSearchDevEventImp>
{
public:
    explicit CSearchDevEventImp(const std::weak_ptr<ISearchDevHost>& mainFrame);
    ~CSearchDevEventImp() override;

    CSFView* GetView() const { return m_pView; }
    CSFListCtrl* GetListCtrl() const { return m_pListCtrl; }
    std::shared_ptr<ISearchDevHost> GetMainFrame() const { return m_pMainFrame.lock(); }
    // The details and password dialogs are made on first use and kept (their
    // fields carry over from one opening to the next).
    std::shared_ptr<CDetialsDlgEventImp> GetDetailsDlg();
    // The batch password change: its dialog's OK starts the run on the checked rows.
    void StartModifyPwd();
    std::shared_ptr<CModifyPwdUILogic> GetModifyPwdUILogic() const { return m_pModifyPwdUILogic; }
    std::shared_ptr<CModifyPwdFileDlg> GetModifyPwdDlg();
    // Whether the details / password dialog has been made yet.
    bool HasDetailsDlg() const { return m_pDetailsDlg != nullptr; }
    bool HasModifyPwdDlg() const { return m_pModifyPwdDlg != nullptr; }
    // Follows the device list through its notice (made by CreateSearchDevEventImp
    // when the host has the list); a page made hidden holds the notices until shown.
    void MirrorDeviceList(bool shown);

    // Widget events.
    int* GetThisMessageIDs() override;
    int OnCreate() override;
    void OnDestroy() override {}
    void OnSize(unsigned int type, int cx, int cy) override;
    virtual void OnListItemClicked(uintptr_t notice, uintptr_t unused);
    void OnListHeaderClicked(uintptr_t column, uintptr_t unused);
    void BTN_OnClicked(int id) override;
    void RADIO_OnClicked(int checked, int id, POINT point) override;
    void EDIT_OnEnterPressed(unsigned int id, char16_t* text) override;

    // Rows, filters and sorting (the list's notice, and the rebuild the page asks for).
    void InsertDeviceRow(const DEVICE_INFO& device, bool highlight);
    bool IsDeviceMatchFilter(const SearchDeviceRecord* record);
    void SetRowInitialized(const SearchDeviceRecord* record, bool highlight);
    // Empties the rows before a rebuild re-inserts the matching devices.
    void ResetRows();
    // The rebuild: the rows of every device that passes the filter, the no-device picture when none does.
    void RebuildRows(const DeviceListNotice& notice);
    // Empties the rows, the search text and the sort state (search start, rebuild).
    void ClearDeviceRows();
    // Rewrites the row that shows mac (letter case ignored) and ip from the new record.
    void RefreshDeviceRow(std::string mac, std::string ip, const DEVICE_INFO& device);
    // Colours the row that shows mac and ip (address conflicts).
    void HighlightDeviceRow(std::string mac, std::string ip);
    // Shows the details dialog of device.
    void ShowDeviceDetails(const DEVICE_INFO& device);
    void ShowNoDevicePicture(bool noDevice);

    bool RefreshFilter();
    bool MatchRow(int row, std::string mac, std::string ip);
    int GetDeviceIndexByRow(int row);
    // The device GetDeviceIndexByRow names, found by the list's index (null when none).
    DeviceInfoPtr GetDeviceByRow(int row);
    // The row that shows this device (MAC letter case ignored), -1 when none.
    int FindShownDeviceRow(const std::string& mac, const std::string& ip);
    // Whether the row shows the device: the address exactly, the MAC without
    // letter case; the MAC text "NULL" stands for an empty MAC cell.
    bool RowShowsDevice(int row, const std::string& ip, const std::string& mac);
    // Whether the last clicked row shows the device.
    bool IsCurrentRowDevice(const std::string& ip, const std::string& mac);
    // The first row that shows the device: its number goes to row and its
    // check mark is returned; false (row untouched) when no row shows it.
    bool FindDeviceRow(const std::string& ip, const std::string& mac, int& row);
    int GetIPVersionFilter();
    int GetInitFilter();
    std::string GetSearchText();
    int GetRowCount();
    void ClearSearchText();
    void SetHeaderSortEnable(bool enable);
    bool IsModifyIPRunning();
    // The page's own IP change, which the main window's busy question asks.
    bool IsOwnModifyIPRunning() const;

    // Searches.
    void SetSearchSetting(int searchType, int ipCount, std::string startIP);
    void GetSearchSetting(int& searchType, int& ipCount, std::string& startIP) const;
    void StartSearch();
    void ManualAddByAddress(std::string address);

    // Commands.
    void OnBtnActivate();
    void OnBtnBatchModifyIP();
    void OnBtnModifyPwd();
    void OnBtnManualAdd();
    void OnBtnDelete();
    void OnBtnImport();
    void OnBtnExport();
    void OnBtnFilterSearch();
    void OnRowBtnWeb();
    void OnRowBtnDetails();
    void OnRowBtnEdit();
    void OnRowBtnModifyIPResult();
    void OnRowBtnModifyPwdResult();
    // IP change: the dialog's OK hands over its settings; the run takes the
    // checked rows (or the edited row) and shows each result in its row.
    void StartModifyIP(std::string startIP, std::string mask, std::string gateway, int keepAddress, int dhcp);
    std::shared_ptr<CModifyIPUILogic> GetModifyIPUILogic();
    std::shared_ptr<CModifyIPFileDlg> GetModifyIPDlg();
    void StopModifyIP();
    // The initialisation logic and its dialogs, made on first use and kept.
    std::shared_ptr<DevInitDialogs> GetDevInitDialogs();
    void OnSelectCountChanged();
    void DeleteSelectedDevices();
    void AddRowButtons(const SearchDeviceRecord* record, int row);
    void EnableOperationButtons(bool enable);
    void ApplyListStyle();

    // Where "Web" goes; tests replace it (an empty function restores the desktop's browser).
    static void SetUrlOpener(std::function<bool(const std::u16string&)> opener);

    // Export file name from the chosen path ("" when the path is refused).
    static std::string MakeExportFileName(const std::string& path);

    SF_BEGIN_MSG_MAP(CSearchDevEventImp)
        SF_ON_COMMAND(2132, OnSelectCountChanged)
        SF_ON_COMMAND(2133, OnSelectCountChanged)
        SF_ON_COMMAND(2135, OnRowBtnWeb)
        SF_ON_COMMAND(2134, OnRowBtnDetails)
        SF_ON_COMMAND(2137, OnRowBtnEdit)
        SF_ON_COMMAND(2138, OnRowBtnModifyIPResult)
        SF_ON_COMMAND(2139, OnRowBtnModifyPwdResult)
        SF_ON_COMMAND(1019, OnBtnBatchModifyIP)
        SF_ON_COMMAND(1511, OnBtnModifyPwd)
        SF_ON_COMMAND(507, OnBtnManualAdd)
        SF_ON_COMMAND(604, OnBtnDelete)
        SF_ON_COMMAND(1143, OnBtnImport)
        SF_ON_COMMAND(1145, OnBtnExport)
        SF_ON_COMMAND(1168, OnBtnActivate)
        SF_ON_NOTIFY(2, 1020, OnListItemClicked)
        SF_ON_NOTIFY(9, 1020, OnListHeaderClicked)
        SF_ON_COMMAND(1063, OnBtnFilterSearch)
    SF_END_MSG_MAP()

    // Test access.
    CSFRadioBox* GetUnInitBox() const { return m_pRadioUnInit; }
    CSFRadioBox* GetInitBox() const { return m_pRadioInit; }
    CSFButton* GetIPv4Tab() const { return m_pBtnIPv4; }
    CFilterMainEventImp* GetFilterPanel() const { return m_filterPanel.get(); }
    CSFButton* GetIPv6Tab() const { return m_pBtnIPv6; }
    CSFEditCtrl* GetSearchEdit() const { return m_pEditSearch; }
    QLabel* GetSelectCountLabel() const { return m_pLabelSelectCount; }
    CSFButton* GetButton(int id) const;
    bool IsNoDevice() const { return m_bNoDevice; }
    int GetCurDevIndex() const { return m_nCurDevIndex; }
    static bool IsIPSortAscending();
    // The interface language (0 English): the English captions need wider buttons.
    static void SetUILanguage(int language);

private:
    // The controls, built with the view.
    void BuildContents() override;
    void OnPageShown(bool shown) override;
    struct BusyCheck
    {
        BusyQuestion question;
        const char16_t* text;
        bool pageParent;
    };
    // Asks the questions in order; the first busy one shows its text and returns false.
    bool PassBusyChecks(std::initializer_list<BusyCheck> checks);
    bool PassListChangeChecks(const std::shared_ptr<CDeviceListUILogic>& list);
    bool PassModifyChecks();
    bool IsBusy(BusyQuestion question);
    void Message(const char16_t* text, void* parent, int type = 0, int* result = nullptr);
    void* PageWnd();
    void* MainWnd();
    std::shared_ptr<CDeviceListUILogic> DeviceList();
    CSFButton* CreatePageButton(const char16_t* caption, unsigned int id, int width);
    CSFButton* CreateTabButton(const char16_t* caption, unsigned int id, unsigned int textColour);
    void SetSelectCount(int count);
    int CountCheckedRows();
    std::string CellUtf8(int row, int column);
    int FindRow(const std::string& mac, const std::string& ip, bool ignoreMacCase);
    void WriteRowCells(int row, const DEVICE_INFO& device);
    void RestoreTabs(bool checked);
    // One notice of the device list, applied as the per-device calls did.
    void ApplyDeviceNotice(const DeviceListNotice& notice);
    CDeviceListFilter MakeFilter();

    std::weak_ptr<ISearchDevHost> m_pMainFrame;
    std::shared_ptr<CDeviceListMirror> m_mirror;
    // The ip text each shown row was keyed with, by its record: a changed
    // device finds its row by the address it had.
    PointerMap<SearchDeviceRecord, RowAddress> m_rowIp;
    CSFPictureCtrl* m_pPicNoDevice = nullptr;
    CSFView* m_pListBg = nullptr;
    CSFListCtrl* m_pListCtrl = nullptr;
    CSFButton* m_pBtnActivate = nullptr;
    CSFButton* m_pBtnBatchModifyIP = nullptr;
    CSFButton* m_pBtnModifyPwd = nullptr;
    QLabel* m_pLabelSelectCount = nullptr;
    CSFButton* m_pBtnManualAdd = nullptr;
    CSFButton* m_pBtnDelete = nullptr;
    CSFButton* m_pBtnImport = nullptr;
    CSFButton* m_pBtnExport = nullptr;
    CSFRadioBox* m_pRadioUnInit = nullptr;
    CSFRadioBox* m_pRadioInit = nullptr;
    CSFButton* m_pBtnIPv4 = nullptr;
    CSFButton* m_pBtnIPv6 = nullptr;
    CSFEditCtrl* m_pEditSearch = nullptr;
    std::shared_ptr<CDetialsDlgEventImp> m_pDetailsDlg;
    // The device type filter panel: made with the page's controls and kept
    // out of sight; the page's own boxes do its work.
    std::shared_ptr<IFilterPanelHost> m_filterHost;
    std::shared_ptr<CFilterMainEventImp> m_filterPanel;
    void CreateModifyPwd();
    void RunModifyPwdDialog(int count);
    void ShowModifyPwdResult();
    std::shared_ptr<IModifyPwdListView> m_pModifyPwdView;
    std::shared_ptr<CModifyPwdUILogic> m_pModifyPwdUILogic;
    std::shared_ptr<CModifyPwdFileDlg> m_pModifyPwdDlg;

    int m_nSearchType = 0;
    int m_nIPCount = 0;
    std::string m_strStartIP;
    bool m_bNoDevice = true;
    bool m_bSingleModifyIP = false;
    std::string m_singleModifyMac; // the edited row's device
    std::shared_ptr<CModifyIPFileDlg> m_spModifyIPDlg;
    std::shared_ptr<CModifyIPUILogic> m_spModifyIPUILogic;
    std::shared_ptr<CSlicedRun> m_modifyIPJoining; // the ticked rows joining an IP change
    std::shared_ptr<IModifyIPPage> m_spModifyIPPage;
    std::shared_ptr<DevInitDialogs> m_spDevInit;
    int m_nCurDevIndex = -1;
    int m_nCurRow = -1;
    char m_szIP[64] = {};
    char m_szMac[64] = {};
    char m_szUser[34] = {};
    char m_szPassword[64] = {};
    int m_nPort = 0;
    int m_nHttpPort = 0;
    // Size of the page's own last move, so its echo is not laid out again.
    int m_nSelfWidth = -1;
    int m_nSelfHeight = -1;
    bool m_bInSize = false;
    bool m_bRebuilding = false;
};

std::shared_ptr<CSearchDevEventImp> CreateSearchDevEventImp(const std::weak_ptr<ISearchDevHost>& mainFrame);
