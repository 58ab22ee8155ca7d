#pragma once
// The CGI configuration page: the device tree on the left; on the right a
// command ("CGI Operator": command text, parameters, "Exec") that runs on the
// checked devices, and a workbook run ("Batch CGI Config": path, "Select",
// "Exec", "Download" the workbook template). Nothing in the main window opens it: it is made by its factory.
#include "config/UIConfigValues.h"
#include "cgitools/CGIConfigLogic.h"
#include "devicerecord/DeviceInfo.h"
#include "devicestore/DeviceListNotice.h"
#include "devicestore/DeviceMap.h"
#include "security/CgiGuiSetting.h"
#include "widgets/SFWidgetFacade.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CDevCGIConfigEventImp;
class CDeviceListUILogic;

struct CGIConfigPageHost
{
    void* parentWindow = nullptr;
    // The result details of a device: its text, the code and the codes.
    // The device's text, its result, the result codes of a failed login, and
    // why its command was not sent (empty when nothing to say).
    std::function<void(const std::u16string&, int, const std::vector<int>&, const std::u16string&)> showDetails;
    std::function<std::string()> chooseWorkbook;
    // Where "Download" saves the CGI command workbook template (false: nothing chosen).
    std::function<bool(std::u16string*)> chooseTemplateSave;
    // The program folder, where the template ships (UTF-8; empty: the program's own).
    std::string programFolder;
    UI_LANGUAGE uiLanguage = UI_LANGUAGE_ENGLISH;
};

class CCGIConfigEventImp : public ISFViewEvent,
                           public ISFEditCtrlEvent,
                           public ISFButtonEvent,
                           public ICGIConfigView,
                           public std::enable_shared_from_this<CCGIConfigEventImp>
{
public:
    explicit CCGIConfigEventImp(CGIConfigPageHost host);
    ~CCGIConfigEventImp() override;
    static std::shared_ptr<CCGIConfigEventImp> CreateInstance(CGIConfigPageHost host);
    int Init();

    int OnCreate() override;
    void OnDestroy() override {}
    void OnSize(unsigned int type, int cx, int cy) override;
    void BTN_OnClicked(int id) override;

    void OnCustomOperate();
    void OnSelectWorkbook();
    void OnExecWorkbook();
    // "Download": a copy of the shipped CGI command workbook template where the user chooses.
    void OnDownloadTemplate();

    // From the tree.
    void ShowResultDetails(const std::string& ip, const std::string& mac, const std::u16string& text);
    void FilterDevices(const std::string& text);
    // The tree anew from the page's devices (IPv4 only), with the filter.
    void LoadDevices();

    // The device list's notice: the page's devices follow the list; while the
    // page is hidden the notices wait and are applied when it is shown.
    void MirrorDeviceList(const std::shared_ptr<CDeviceListUILogic>& list, bool shown);
    void ApplyDeviceNotice(const DeviceListNotice& notice);
    bool MirrorsDeviceList() const { return m_mirror != nullptr; }
    void ShowPage(int show);
    size_t StoredDeviceCount() const { return m_devices.size(); }

    // ICGIConfigView
    void SetResultMark(const std::string& ip, const std::string& mac, int code) override;
    void ClearResultMark(const std::string& ip, const std::string& mac) override;
    void ShowMessage(const std::u16string& text) override;

    SF_BEGIN_MSG_MAP(CCGIConfigEventImp)
    SF_END_MSG_MAP()

    CSFView* GetView() const { return m_pView; }
    std::shared_ptr<CDevCGIConfigEventImp> GetDevTree() const { return m_tree; }
    std::shared_ptr<CGIConfigLogic> GetLogic() const { return m_logic; }
    CSFEditCtrl* GetCommandEdit() const { return m_pCommand; }
    CSFEditCtrl* GetParamEdit() const { return m_pParam; }
    CSFEditCtrl* GetPathEdit() const { return m_pPath; }
    CSFScrollArea* GetPanel() const { return m_pPanel; }
    CSFPictureCtrl* GetBorder() const { return m_pBorder; }
    const std::vector<CGI_GUI_SETTING>& Rows() const { return m_rows; }
    void SetWorkbookPath(const std::string& path);

private:
    void* Wnd() const { return ISFViewEvent::GetUIWnd(); }
    int Message(const char16_t* text);
    bool EditText936(CSFEditCtrl* edit, std::string& text) const;
    bool MatchesFilter(const SearchDeviceRecord& record) const;
    void ShowInTree(const DeviceInfoPtr& device);
    void RemoveFromTree(const DeviceInfoPtr& device);

    CGIConfigPageHost m_host;
    CSFView* m_pView = nullptr;
    std::shared_ptr<CDevCGIConfigEventImp> m_tree;
    std::shared_ptr<CGIConfigLogic> m_logic;
    CSFScrollArea* m_pPanel = nullptr;
    CSFPictureCtrl* m_pBorder = nullptr;
    CSFStatic* m_pOperatorTitle = nullptr;
    CSFStatic* m_pCommandLabel = nullptr;
    CSFEditCtrl* m_pCommand = nullptr;
    CSFStatic* m_pParamLabel = nullptr;
    CSFEditCtrl* m_pParam = nullptr;
    CSFButton* m_pExec = nullptr;
    CSFStatic* m_pBatchTitle = nullptr;
    CSFStatic* m_pPathLabel = nullptr;
    CSFEditCtrl* m_pPath = nullptr;
    CSFStatic* m_pStatus = nullptr;
    CSFButton* m_pSelect = nullptr;
    CSFButton* m_pExecWorkbook = nullptr;
    CSFButton* m_pDownload = nullptr;
    std::vector<CGI_GUI_SETTING> m_rows;
    // Commands of the interface file that did not fit, told once the page is shown.
    int m_rowsLeftOut = 0;
    SIZE m_laidOut{-1, -1}; // the view size the last layout set
    std::string m_workbookPath;
    std::string m_filter;
    std::shared_ptr<CDeviceListMirror> m_mirror;
    // The page's devices (IPv4), in list order, and the address each tree item shows.
    DeviceInfoList m_devices;
    DeviceMap<std::string> m_itemIp;
};
