#pragma once
// The main window's password-reset page: the devices the device list offers
// it, with the reset ways each supports, filtered by way and search text; a
// row's button resets one device by security code (QR dialog), "Batch Reset"
// takes the checked devices through the request-file dialog. Interface thread
// only.
#include "devicestore/DeviceListNotice.h"
#include "devicestore/DeviceMap.h"
#include "main/MainFramePageBase.h"
#include "pwdreset/IPwdResetHost.h"
#include "pwdreset/ui/IPwdResetDialogOwner.h"
#include "pwdreset/ui/PswResetDevFilterEventImp.h"
#include "widgets/SFWidgetFacade.h"
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class CDeviceListUILogic;
class CPwdResetUILogic;
class CPwdResetQRDlg;
class CPwdResetXmlDlg;
class QLabel;

// What the page asks of the main window; an empty function is skipped.
struct PwdResetShell
{
    std::function<void*()> mainWnd;
    // The notice before a reset: 0 to stop (empty: go on).
    std::function<int(const char16_t* text, int kind)> notice;
    std::function<void(const std::string& ip, const std::u16string& title, const std::u16string& text)> details;
    std::function<std::shared_ptr<CDeviceListUILogic>()> deviceList;
    std::function<void()> saveSettings;
    // The certificate the request is encrypted for (empty: the program folder's).
    std::string requestCertPath;
};

class CPwdResetEventImp : public CMainFramePageBase,
                          public ISFListCtrlEvent,
                          public ISFEditCtrlEvent,
                          public ISFRadioBoxEvent,
                          public ISFStaticEvent,
                          public ISFButtonEvent,
                          public IPwdResetHost,
                          public IPwdResetDialogOwner,
                          public IPwdResetFilterOwner,
                          public std::enable_shared_from_this<CPwdResetEventImp>
{
public:
    explicit CPwdResetEventImp(PwdResetShell shell);
    ~CPwdResetEventImp() override;

    CSFView* GetView() const { return m_pView; }

    // The password-reset list (its notice, and the rebuild the page asks for).
    void ClearDevices();
    // Empties the rows and resets the selection label.
    void UpdateSelectCount() { ClearRows(); }
    void ClearRows();
    bool FilterDevice(const SearchDeviceRecord& record);
    // 1 when the page takes the device.
    int AddDevice(const DeviceInfoPtr& device);
    void SetDeviceRow(const DEVICE_INFO& device, bool conflict, int checked);
    void RebuildRows(const DeviceListNotice& notice);

    // The reset logic.
    std::shared_ptr<IPwdResetQrView> GetQRDlg() override;
    std::shared_ptr<IPwdResetXmlView> GetXmlDlg() override;
    bool MatchRow(int row, const std::string& mac, const std::string& ip) override;
    void ShowResetResult(int row, PWDRESET_ERROR result) override;
    void OnDescriptionsCollected(const std::vector<std::string>& descriptions, int deviceCount) override;

    // The dialogs.
    void CheckSecurityCode(const std::string& securityCode, const std::string& phone) override;
    void StartGetPwdDescriptionXML() override;
    bool ImportResetResult(ResetCodeMap& codes, std::string& createTime) override;
    bool MatchSerialNumbers(const ResetCodeMap& codes) override;
    void RestoreResetDevices() override;

    // The filter panel and the page's own boxes.
    bool IsResetting() override;
    bool RefreshFilter() override;
    std::string GetSearchText() const;
    void ClearSearchText();
    int GetFilterMask() const;

    void RunQRReset(const std::string& serial, bool mailText);
    void RunXmlReset(int startStep, bool mailText);
    int ExportResetRequest(const std::vector<std::string>& descriptions);

    int OnCreate() override;
    void OnDestroy() override {}
    void OnSize(unsigned int type, int width, int height) override;
    // The list reports its row buttons as (id, row).
    void OnButton(int id, int row) override;
    void EDIT_OnEnterPressed(unsigned int id, char16_t* text) override;
    void RADIO_OnClicked(int checked, int id, POINT point) override;
    void BTN_OnClicked(int id) override;
    void OnCheckChanged();
    void OnSortChanged(uintptr_t column, uintptr_t unused);
    void OnSearch();

    SF_BEGIN_MSG_MAP(CPwdResetEventImp)
        SF_ON_COMMAND(2132, OnCheckChanged)
        SF_ON_COMMAND(2133, OnCheckChanged)
        SF_ON_NOTIFY(9, 1020, OnSortChanged)
        SF_ON_COMMAND(1063, OnSearch)
    SF_END_MSG_MAP()

    // For tests and screenshots.
    CSFListCtrl* GetList() const { return m_pList; }
    CSFRadioBox* GetBox(int id) const;
    CSFEditCtrl* GetSearchBox() const { return m_pSearch; }
    // Made on first use.
    std::shared_ptr<CPwdResetQRDlg> QRDlg();
    std::shared_ptr<CPwdResetXmlDlg> XmlDlg();
    bool HasDialogs() const { return m_pQRDlg || m_pXmlDlg; }
    std::shared_ptr<CPwdResetUILogic> Logic() const { return m_pLogic; }
    std::shared_ptr<CPswResetDevFilterEventImp> FilterPanel() const { return m_pFilter; }
    // The page's devices, row by row, each with the page's own conflict mark.
    const std::vector<DEVICE_INFO>& Devices() const;
    // Follows the password-reset list through its notice; while the page is
    // hidden the notices wait. Called again, only sets whether it is shown.
    void MirrorResetList(const std::shared_ptr<CDeviceListUILogic>& list, bool shown);
    std::u16string GetCountText() const;
    int RowResult(int row) const;
    bool IsResultShown(int row) const;

    // At most this many devices go into one request file.
    static constexpr int kMaxBatch = 256;

private:
    int ContentsParts() const override { return 3; }
    void BuildContentsPart(int part) override;
    void BuildContents() override;
    void OnPageShown(bool shown) override;
    void OnPageMoved(const RECT& rect) override;
    // width, or the narrowest width that shows the button's caption when that is more.
    static int CaptionWidth(CSFButton* button, int width);
    void SetCountLabel(int count);
    void HideResult(int row);
    void AddLogicDevice(int row, const DEVICE_INFO& device);
    void ApplyResetNotice(const DeviceListNotice& notice);
    // A device of the page: the listed record (shared), and whether another
    // device of the page shows the same address.
    struct PageDevice
    {
        DeviceInfoPtr device;
        bool conflict;
    };
    void AppendDevice(const DeviceInfoPtr& device, bool conflict);
    void Message(const char16_t* text);
    std::string CellText(int row, int column) const;
    // The same into text (its storage kept from call to call).
    void CellTextInto(int row, int column, std::string& text) const;

    PwdResetShell m_shell;
    std::shared_ptr<CPswResetDevFilterEventImp> m_pFilter;
    QLabel* m_pCountLabel = nullptr;
    std::vector<PageDevice> m_devices;              // row by row
    // Devices of the page per ip text: usual IPv4 texts by number, the others by text.
    NumberMap<int> m_ipCountByNumber;
    std::unordered_map<std::string, int> m_ipCount;
    int& IpCount(const std::string& ip);
    DeviceMap<size_t> m_rowOf;
    mutable std::vector<DEVICE_INFO> m_devicesView;
    std::shared_ptr<CDeviceListMirror> m_mirror;
    std::shared_ptr<CPwdResetUILogic> m_pLogic;
    std::shared_ptr<CPwdResetQRDlg> m_pQRDlg;
    std::shared_ptr<CPwdResetXmlDlg> m_pXmlDlg;
    CSFListCtrl* m_pList = nullptr;
    CSFView* m_pBackground = nullptr;
    CSFButton* m_pBtnBatch = nullptr;
    CSFButton* m_pBtnImport = nullptr;
    CSFRadioBox* m_pIPv4 = nullptr;
    CSFRadioBox* m_pIPv6 = nullptr;
    CSFRadioBox* m_pAll = nullptr;
    CSFRadioBox* m_pQR = nullptr;
    CSFRadioBox* m_pOther = nullptr;
    CSFEditCtrl* m_pSearch = nullptr;
    CSFRadioBox* m_pXml = nullptr;
    std::vector<int> m_results;       // each row's last outcome, -2 none
    std::vector<bool> m_resultShown;
    bool m_bSortDescending = true;    // the first sort by address descends
};

// With deferContents the view is made empty and its controls are built when
// the page is first shown; the reset logic is made at once.
std::shared_ptr<CPwdResetEventImp> CreatePwdResetEventImp(PwdResetShell shell, void* parentWnd,
                                                          bool deferContents = false);
