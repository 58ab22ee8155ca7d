#pragma once
// The system configuration page: the device tree on the left, the operation
// tab on the right. A tab button asks the page for one operation; the page
// collects the checked devices, checks them against the operations each
// device class allows, gathers the inputs and starts the run of its
// configuration logic, whose results mark the devices in the tree.
#include "devicestore/DeviceListNotice.h"
#include "devicestore/DeviceMap.h"
#include "main/MainFramePageBase.h"
#include "pwdreset/ui/PwdResetDialogs.h"
#include "sysconfig/ISysConfigView.h"
#include "widgets/SFPictureCtrl.h"
#include "widgets/SFView.h"

#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CConfigUILogic;
class CDeviceListUILogic;
class CSysTabEventImp;
class CSysTreeEventImp;
class CFindPasswordDlg;
class CFindPasswordXmlDlg;

// What the page needs of the program around it.
struct SysConfigHost
{
    void* parentWindow = nullptr;
    std::function<std::shared_ptr<CDeviceListUILogic>()> deviceList;
    // Result details of a device (its address, the operation, its result codes, the account a refusal names).
    // address, operation, result codes, the library's errors beside them, a note.
    std::function<void(const std::string&, int, const std::vector<int>&, const std::vector<uint32_t>&,
                       const std::u16string&)>
        showResultDetails;
    // Message box: (text, title, type 0 information / 1 confirmation) -> 1 confirmed, 2 cancelled.
    std::function<int(const std::u16string&, const std::u16string&, int)> messageBox;
    // File dialog: save or open a "CSV files (*.csv)" file; false when cancelled.
    std::function<bool(bool save, std::u16string* path)> chooseFile;
    // Open a batch workbook ("*.xlsx;;*.xls"); false when cancelled.
    std::function<bool(std::u16string* path)> chooseWorkbook;
    // Notice before a password reset (key, kind) -> 0 declined.
    std::function<int(const char16_t*, int)> notice;
    // Tells the exit that a batch it stopped has ended (loop 1).
    std::function<void()> moduleStopped;
};

class CSysConfigEventImp
    : public CMainFramePageBase
    , public ISFPictureCtrlEvent
    , public ISysConfigView
    , public IPwdResetDialogOwner
    , public std::enable_shared_from_this<CSysConfigEventImp>
{
public:
    explicit CSysConfigEventImp(const SysConfigHost& host);
    ~CSysConfigEventImp() override;
    CSysConfigEventImp(const CSysConfigEventImp&) = delete;
    CSysConfigEventImp& operator=(const CSysConfigEventImp&) = delete;

    CSFView* GetView() const { return m_pView; }
    // Asked for, the tree and tabs are built even while the page is hidden.
    std::shared_ptr<CSysTabEventImp> GetSysTab() { BuildContents(); return m_pSysTab; }
    std::shared_ptr<CSysTreeEventImp> GetSysTree() { BuildContents(); return m_pSysTree; }
    std::shared_ptr<CConfigUILogic> GetConfigUILogic() const { return m_pConfigUILogic; }

    int OnCreate() override;
    void OnDestroy() override {}
    void OnSize(unsigned int type, int width, int height) override;

    // The device list fills the tree (its notice, and the rebuild the page asks for).
    void ResetDeviceTree();
    void ClearDeviceTree();
    void InsertDevice(const DEVICE_INFO& device, bool conflict, int position);
    bool IsDeviceInFilter(const std::string& ip, int ipVersion, const std::string& type);
    void ExpandDeviceTree();
    void RebuildDeviceTree(const DeviceListNotice& notice);
    // Follows the device list through its notice (the host's list); while the
    // page is hidden the notices wait. Called again, only sets whether it is shown.
    void MirrorDeviceList(bool shown);
    void SetSearchText(const std::string& text);
    bool IsFilterBlocked();
    bool IsSearching() { return IsFilterBlocked(); }

    // Runs.
    void StartOperation(int operation, bool importStep);
    void OnOperation(int operation, bool importStep) { StartOperation(operation, importStep); }
    static bool IsOperationAllowed(int operation, int deviceClass);
    int GetConfigStatus() const;
    // The program's exit: true when a running batch will report its end
    // through the host's moduleStopped once its outcomes are written.
    bool StopBatchForExit();
    void SetConfigStatus(int status);
    void ShowDeviceResult(int itemId, const std::u16string& text);
    int GetConfigType() const { return m_nConfigType; }

    // The configuration logic's view of the page.
    void SetItemResultIcon(int treeItem, int result) override;
    void SetFaceImportTip(const std::u16string& text) override;
    void ShowImportResult(int operation, bool allSucceeded, bool allFailed) override;
    void ShowMessage(const std::u16string& text, const std::u16string& title) override;

    // A "CSV files (*.csv)" file to save or open; false when cancelled.
    bool ChooseCsvFile(bool save, std::u16string* path) { return m_host.chooseFile(save, path); }

    // Password reset (SysConfigReset.cpp).
    void StartPasswordReset(bool importStep);
    void ShowPwdDescription(const tagNET_OUT_DESCRIPTION_FOR_RESET_PWD& record, const std::string& text, int ok,
                            unsigned long error) override;
    void ShowResetError(int ok, unsigned long error) override;
    void GetPwdDescriptionFinish(std::vector<std::string> descriptions) override;
    int ExportPwdResetRequest(const std::vector<std::string>& descriptions);
    void CheckSecurityCode(const std::string& securityCode, const std::string& phone) override;
    void StartGetPwdDescriptionXML() override;
    bool ImportResetResult(ResetCodeMap& codes, std::string& createTime) override;
    bool MatchSerialNumbers(const ResetCodeMap& codes) override;
    void RestoreResetDevices() override {}
    std::shared_ptr<CFindPasswordDlg> GetFindPasswordDlg();
    std::shared_ptr<CFindPasswordXmlDlg> GetFindPasswordXmlDlg();
    void SetPublicKeyPath(const std::string& path) { m_strPublicKeyPath = path; }
    const std::string& GetExportPath() const { return m_strExportPath; }
    // Set by the device list's password change for a device of the own protocol.
    void SetOwnProtocolFlag(bool own) { m_bOwnProtocol = own; }
    bool GetOwnProtocolFlag() const { return m_bOwnProtocol; }

    void EnableClockTimer(bool enable);
    // A translated "Attention" box over the page.
    int Message(const char16_t* key, int type);
    // A finished text (a path in it), as an information box titled "Attention".
    int MessageText(const std::u16string& text);
    // The batch workbook the user picks (UTF-8); false when cancelled.
    bool ChooseWorkbook(std::string* path);
    // The dialogs the page asks through; tests answer them.
    SysConfigHost& Host() { return m_host; }

    SF_BEGIN_MSG_MAP(CSysConfigEventImp)
    SF_END_MSG_MAP()

private:
    int ContentsParts() const override { return 3; }
    void BuildContentsPart(int part) override;
    void BuildContents() override;
    void OnPageShown(bool shown) override;
    void ApplyDeviceNotice(const DeviceListNotice& notice);
    // Adds a device under its group; false for a device the tree does not show.
    bool AddTreeDevice(const DEVICE_INFO& device, int position);
    bool ChoosePackList(bool save, std::string* path);
    void RunPasswordReset(int checked);
    // The reset-way flags from a device's search record.
    void SetResetWays(const SearchDeviceRecord& record);
    // The face import's parameters from the tab; false when the run must not start.
    bool StartFaceImport();
    void RunResetByFile(int startStep);
    // The inputs of operations 14 to 22 (SysConfigCertOps.cpp); false: no run.
    bool GatherCertificateParams(int operation);
    void OnClockTimer();

    SysConfigHost m_host;
    std::shared_ptr<CSysTreeEventImp> m_pSysTree;
    std::shared_ptr<CSysTabEventImp> m_pSysTab;
    std::shared_ptr<CConfigUILogic> m_pConfigUILogic;
    QPointer<QTimer> m_pClockTimer;
    int m_nConfigType = 0;
    std::string m_strSearchText;
    int m_nSelectCount = 0;
    bool m_bResetWay1 = false, m_bResetWay2 = false, m_bResetByPhone = false, m_bOwnProtocol = false;
    CSFPictureCtrl* m_pBorder = nullptr;
    std::shared_ptr<CFindPasswordDlg> m_pFindPwdDlg;
    std::shared_ptr<CFindPasswordXmlDlg> m_pFindPwdXmlDlg;
    std::string m_strPublicKeyPath;
    std::string m_strExportPath;
    std::shared_ptr<CDeviceListMirror> m_mirror;
    // The list index of each device handed over (kept for one initialised later), and whether the tree shows it.
    struct Listed
    {
        int index;
        bool shown;
    };
    DeviceMap<Listed> m_listed;
};

// With deferContents the view is made empty and its tree and tabs are built
// when the page is first shown; the configuration logic is made at once.
std::shared_ptr<CSysConfigEventImp> CreateSysConfigPage(const SysConfigHost& host, bool deferContents = false);
