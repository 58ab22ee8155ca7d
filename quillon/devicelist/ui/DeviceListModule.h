#pragma once
// The device list as one module of the main window: the device list with its
// search worker, the device list page, the search settings page and the manual
// add dialog, wired to each other and to what the main window offers (its
// window, the count badge and busy indicator, module stop reports, posted
// message boxes). The main window reaches the two pages as page adapters and
// the search through IDeviceSearchControl. Other pages follow the list
// through its notice and answer the busy questions here; the module names none.
#include "devicelist/ui/ISearchDevHost.h"
#include "devicestore/IDeviceListHost.h"
#include "main/MainFramePage.h"
#include "main/ShellHooks.h"
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

    // A page's answer to one of the questions asked before a search or a
    // change of the list (PageAnswers): the question is answered yes when
    // the main window or any answer says so.
    void AddBusyAnswer(BusyQuestion question, std::function<bool()> busy);
    // What a page drops when a new search has passed the check of question.
    void AddSearchCleanup(BusyQuestion question, std::function<void()> cleanup);
    // What a page does when the list's password change starts on a device of
    // the maker's own protocol.
    void AddOwnProtocolPasswordChange(std::function<void()> told) { m_ownProtocolTold.push_back(std::move(told)); }

    // ISearchDevHost
    std::shared_ptr<CDeviceListUILogic> GetDeviceListUILogic() override { return m_list; }
    void* GetMainWnd() override { return m_shell.mainWnd ? m_shell.mainWnd() : nullptr; }
    bool IsBusy(BusyQuestion question) override;
    void SearchCheckPassed(BusyQuestion question) override;
    void DoModalLoginDevDlg() override;
    void OwnProtocolPasswordChange() override
    {
        for (const auto& told : m_ownProtocolTold)
            if (told)
                told();
    }
    void ShowResultDetails(const std::string& ip, const std::u16string& title, const std::u16string& text) override
    {
        if (m_shell.details)
            m_shell.details(ip, title, text);
    }

    // IDeviceListHost
    void SetCountBadge(int count) override;
    void ShowBusyIndicator(bool show) override;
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
    std::vector<std::pair<BusyQuestion, std::function<bool()>>> m_busyAnswers;
    std::vector<std::pair<BusyQuestion, std::function<void()>>> m_searchCleanups;
    std::vector<std::function<void()>> m_ownProtocolTold;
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
