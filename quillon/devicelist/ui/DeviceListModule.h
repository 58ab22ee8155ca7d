#pragma once
// The device list as one module of the main window: the device list with its
// search worker, the device list page, the search settings page and the manual
// add dialog, wired to each other and to what the main window offers (its
// window, the count badge and busy indicator, module stop reports, posted
// message boxes). The main window reaches the two pages as page adapters and
// the search through IDeviceSearchControl.
#include "devicelist/ui/ISearchDevHost.h"
#include "devicelist/IDeviceListHost.h"
#include "main/MainFramePage.h"
#include "main/ShellHooks.h"
#include <functional>
#include <memory>
#include <string>

class CSearchDevEventImp;
class CUserSearchSettingEventImp;
class CLoginDevEventImp;

// What the module asks of the main window; an empty function is skipped.
struct DeviceListShell
{
    std::function<void*()> mainWnd;
    std::function<void(int)> moduleStopped;
    std::function<void(int)> setCountBadge;
    std::function<void(bool)> showBusy;
    std::function<void(const std::u16string&, const std::u16string&)> postMessage;
    std::function<bool(BusyQuestion)> isBusy;
    std::function<std::shared_ptr<IDevConfigPage>()> devConfigPage;
    // The main window's result details dialog, run modally.
    std::function<void(const std::string&, const std::u16string&, const std::u16string&)> details;
};

class CDeviceListModule : public ISearchDevHost,
                          public IDeviceListHost,
                          public IDeviceSearchControl,
                          public std::enable_shared_from_this<CDeviceListModule>
{
public:
    explicit CDeviceListModule(DeviceListShell shell);
    ~CDeviceListModule() override;

    // Makes the device list and the device list page; the manual add dialog is
    // made when first asked for and kept.
    void Create();
    // Makes the search settings page (the main window creates it later than the
    // list page); with deferContents its controls wait until it is first shown.
    void CreateSettingsPage(bool deferContents = false);

    std::shared_ptr<CSearchDevEventImp> GetListPage() const { return m_page; }
    std::shared_ptr<CUserSearchSettingEventImp> GetSettingsPage() const { return m_settings; }
    std::shared_ptr<CLoginDevEventImp> GetLoginDevDlg();
    bool HasLoginDevDlg() const { return m_login != nullptr; }

    // ISearchDevHost
    std::shared_ptr<CDeviceListUILogic> GetDeviceListUILogic() override { return m_list; }
    void* GetMainWnd() override { return m_shell.mainWnd ? m_shell.mainWnd() : nullptr; }
    bool IsBusy(BusyQuestion question) override
    {
        return (m_shell.isBusy && m_shell.isBusy(question)) ||
               (question == BusyQuestion::Configuration && m_configurationBusy && m_configurationBusy()) ||
               (question == BusyQuestion::FirmwareUpgrade && m_upgradeBusy && m_upgradeBusy()) ||
               (question == BusyQuestion::DoorPhoneRun && m_doorPhoneRunning && m_doorPhoneRunning()) ||
               (question == BusyQuestion::CGIBatch && m_cgiBusy && m_cgiBusy()) ||
               (question == BusyQuestion::OtherListSorting &&
                ((m_upgradeSorting && m_upgradeSorting()) || (m_templateFilling && m_templateFilling()) ||
                 (m_cgiSorting && m_cgiSorting())));
    }
    // Whether the system configuration runs (searches and list changes wait for it).
    void SetConfigurationBusy(std::function<bool()> busy) { m_configurationBusy = std::move(busy); }
    // Whether a firmware upgrade runs, and whether its list is being sorted.
    void SetUpgradeBusy(std::function<bool()> busy, std::function<bool()> sorting)
    {
        m_upgradeBusy = std::move(busy);
        m_upgradeSorting = std::move(sorting);
    }
    void DoModalLoginDevDlg() override;
    void ShowResultDetails(const std::string& ip, const std::u16string& title, const std::u16string& text) override
    {
        if (m_shell.details)
            m_shell.details(ip, title, text);
    }
    void ClearUpgradeGroups() override
    {
        if (auto page = m_upgradePage.lock())
            page->ClearUpgradeTasks();
    }
    void ClearCGIGroups() override
    {
        if (m_cgiClearGroups)
            m_cgiClearGroups();
    }

    // IDeviceListHost
    std::shared_ptr<ISearchDevPage> GetSearchDevPage() override;
    std::shared_ptr<IToolBar> GetToolBar() override;
    std::shared_ptr<IDevConfigPage> GetDevConfigPage() override
    {
        return m_shell.devConfigPage ? m_shell.devConfigPage() : nullptr;
    }
    std::shared_ptr<IUpgradePage> GetUpgradePage() override { return m_upgradePage.lock(); }
    std::shared_ptr<ICloudUpgradePage> GetCloudUpgradePage() override { return m_cloudUpgradePage.lock(); }
    // The cloud upgrade page, to which the list hands the devices of an imported list.
    void SetCloudUpgradePage(const std::weak_ptr<ICloudUpgradePage>& page) { m_cloudUpgradePage = page; }
    // The firmware upgrade page, which the list feeds with initialised devices.
    void SetUpgradePage(const std::weak_ptr<IUpgradePage>& page) { m_upgradePage = page; }
    std::shared_ptr<ISysConfigPage> GetSysConfigPage() override { return m_sysConfigPage.lock(); }
    std::shared_ptr<ICGICommandsPage> GetCGICommandsPage() override { return m_cgiPage.lock(); }
    // The CGI commands page: whether it runs, whether its list sorts, and its pending devices' reset.
    void SetCGICommandsPage(const std::weak_ptr<ICGICommandsPage>& page, std::function<bool()> busy,
                            std::function<bool()> sorting, std::function<void()> clearGroups)
    {
        m_cgiPage = page;
        m_cgiBusy = std::move(busy);
        m_cgiSorting = std::move(sorting);
        m_cgiClearGroups = std::move(clearGroups);
    }
    // The system configuration page joins the list when it is made.
    void SetSysConfigPage(const std::weak_ptr<ISysConfigPage>& page) { m_sysConfigPage = page; }
    std::shared_ptr<IPwdResetPage> GetPwdResetPage() override { return m_pwdReset.lock(); }
    std::shared_ptr<ITemplatePage> GetTemplatePage() override { return m_templatePage.lock(); }
    // The templates page's application list, and whether it is being filled.
    void SetTemplatePage(const std::weak_ptr<ITemplatePage>& page, std::function<bool()> filling)
    {
        m_templatePage = page;
        m_templateFilling = std::move(filling);
    }
    // The templates page's export page (the manager page's, looked up on each call).
    std::shared_ptr<ITemplateLoadPage> GetTemplateLoadPage() override
    {
        return m_templateLoadPage ? m_templateLoadPage() : nullptr;
    }
    void SetTemplateLoadPage(std::function<std::shared_ptr<ITemplateLoadPage>()> page)
    {
        m_templateLoadPage = std::move(page);
    }
    void SetPwdResetPage(const std::weak_ptr<IPwdResetPage>& page) { m_pwdReset = page; }
    std::shared_ptr<IVDPConfigPage> GetVDPConfigPage() override { return m_vdpConfigPage.lock(); }
    // The door-phone project page, and whether its configuration runs (a new search waits for it).
    void SetVDPConfigPage(const std::weak_ptr<IVDPConfigPage>& page, std::function<bool()> running)
    {
        m_vdpConfigPage = page;
        m_doorPhoneRunning = std::move(running);
    }
    void NotifyModuleStopped(int moduleKey) override;
    void ShowMessageBox(const std::u16string& text, const std::u16string& title) override;
    void PostMessageBox(const std::u16string& text, const std::u16string& title) override;

    // IDeviceSearchControl
    int GetFoundCount() override;
    int GetCloudUpgradeCount() override { return 0; }
    bool IsSearching() override;
    void StartSearch() override;

private:
    DeviceListShell m_shell;
    std::shared_ptr<CDeviceListUILogic> m_list;
    std::shared_ptr<CSearchDevEventImp> m_page;
    std::shared_ptr<CUserSearchSettingEventImp> m_settings;
    std::shared_ptr<CLoginDevEventImp> m_login;
    std::shared_ptr<IToolBar> m_toolBar;
    std::weak_ptr<IUpgradePage> m_upgradePage;
    std::weak_ptr<ICloudUpgradePage> m_cloudUpgradePage;
    std::weak_ptr<ISysConfigPage> m_sysConfigPage;
    std::weak_ptr<ICGICommandsPage> m_cgiPage;
    std::function<bool()> m_cgiBusy;
    std::function<bool()> m_cgiSorting;
    std::function<void()> m_cgiClearGroups;
    std::function<bool()> m_configurationBusy;
    std::function<bool()> m_upgradeBusy;
    std::function<bool()> m_upgradeSorting;
    std::weak_ptr<IPwdResetPage> m_pwdReset;
    std::weak_ptr<ITemplatePage> m_templatePage;
    std::function<bool()> m_templateFilling;
    std::function<std::shared_ptr<ITemplateLoadPage>()> m_templateLoadPage;
    std::weak_ptr<IVDPConfigPage> m_vdpConfigPage;
    std::function<bool()> m_doorPhoneRunning;
};

// The device list module of the running program; empty before page 0 is made.
std::shared_ptr<CDeviceListModule> GetProgramDeviceListModule();
// Its device list; empty before page 0 is made.
std::shared_ptr<CDeviceListUILogic> ProgramDeviceListLogic();

class CMainFrameEventImp;
// The main window's device list module (its device search control); empty
// before page 0 is made.
std::shared_ptr<CDeviceListModule> DeviceListModuleOf(const std::shared_ptr<CMainFrameEventImp>& frame);
// What a page's host calls for the device list: looked up through the main
// window at each call.
std::function<std::shared_ptr<CDeviceListUILogic>()> DeviceListLogicOf(const std::weak_ptr<CMainFrameEventImp>& frame);
