#pragma once
// The template export page: the device tree from which one device is chosen,
// the export of its settings on loop 3 with the wait dialog, and the hand-over
// of the new template to the manager page. Interface thread only, but for
// SetTemplateInfo, which the worker calls.
#include "devicestore/DeviceListNotice.h"
#include "template/ITemplateLoadResultSink.h"
#include "template/ui/TemplateLoadApplyDlg.h"
#include "widgets/SFWidgetFacade.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <mutex>
#include <string>

class CTemplateEditEventImp;
class CTemplateLoadLogic;
class CTemplateTreeEventImp;
class CDeviceListUILogic;

// Whether a device is listed for a search text: a kind's name lists that kind,
// any other text is a part of the device type or the address. The text is
// upper-cased in place; only IPv4 devices are listed.
bool TemplateExportFilter(std::string& filter, std::string type, int ipVersion, const std::string& ip);

class CTemplateLoadEventImp : public ISFViewEvent,
                              public ITemplateExportPage,
                              public ITemplateLoadResultSink,
                              public std::enable_shared_from_this<CTemplateLoadEventImp> {
public:
    explicit CTemplateLoadEventImp(std::weak_ptr<CTemplateEditEventImp> manager);
    ~CTemplateLoadEventImp() override;
    CTemplateLoadEventImp(const CTemplateLoadEventImp&) = delete;
    CTemplateLoadEventImp& operator=(const CTemplateLoadEventImp&) = delete;

    static std::shared_ptr<CTemplateLoadEventImp> CreateInstance(const std::shared_ptr<CTemplateEditEventImp>& manager);
    int CreateView();
    CSFView* GetView() const { return m_pView; }
    CTemplateTreeEventImp* GetTree() const { return m_tree.get(); }
    CTemplateLoadApplyDlg* GetApplyDlg() const { return m_dialog.get(); }

    int OnCreate() override;
    void OnSize(unsigned int type, int width, int height) override;

    // The tree, filled anew from the device list (the rebuild the page asks for).
    void ClearDeviceTree();
    bool IsDeviceInFilter(const std::string& ip, int ipVersion, const std::string& type);
    void InsertDevice(const DeviceInfoPtr& device);
    void ExpandDeviceTree();
    void FillTree(const DeviceListNotice& notice);
    // Between two fills the tree keeps what it shows.
    void KeepTree(const DeviceListNotice&) {}
    // A device search has ended: what it found can be listed now.
    void OnDeviceListEvent(DeviceListEvent event);
    // Follows the device list (made with the page when the list is there);
    // null without a list.
    std::shared_ptr<CDeviceListMirror> DeviceListFollower();
    bool FilterDevice(std::string type, int ipVersion, const std::string& ip);

    void SearchDevice(const std::string& text) override;
    // The manager page shows this page: a tree that the user's search filled
    // before a device search lists the devices found now with the search text
    // in force, at once or when the running device search ends.
    void ShowDevices();
    void DeviceSearchEnded();
    int IsExporting() override { return m_exporting; }
    void StartExport();
    void Task_StartgetConfig() override;
    void CancelExport() override;

    void SetTemplateInfo(std::shared_ptr<tagTEMPLATEINFO> info) override;
    // Only kept for the message of a failed export.
    void Task_Login_Ret(std::string ip, std::string mac, int32_t loginHandle, int loginError) override;
    void UpgradeProgress(int step) override;
    void Task_StartConfig_Ret(std::string ip, std::string mac, int result) override;

private:
    void Message(const char16_t* text);
    bool Shown() const;
    std::shared_ptr<CDeviceListUILogic> DeviceList() const;

    std::weak_ptr<CTemplateEditEventImp> m_manager;
    CSFView* m_pView = nullptr;
    QPointer<QWidget> m_viewWidget;
    std::shared_ptr<CTemplateTreeEventImp> m_tree;
    std::shared_ptr<CTemplateLoadLogic> m_logic;
    std::shared_ptr<CTemplateLoadApplyDlg> m_dialog;
    std::string m_filter;
    std::shared_ptr<CDeviceListMirror> m_mirror;
    int m_exporting = 0;
    int m_cancelled = 0;
    bool m_searchedSinceFill = false; // a device search ended after the tree was filled
    bool m_userSearched = false;      // the user's search filled the tree once
    int m_loginFailed = 0;
    int m_loginError = 0;
    std::u16string m_accountNote; // which account the export tried (never its password)
    int m_group = 1;
    std::mutex m_recordMutex;
    std::shared_ptr<tagTEMPLATEINFO> m_record;
};
