#include "devicelist/ui/DeviceListModule.h"
#include "devicelist/SearchDevLogic.h"
#include "devicelist/ui/LoginDevEventImp.h"
#include "devicelist/ui/SearchDevEventImp.h"
#include "devicelist/ui/UserSearchSettingEventImp.h"
#include "devicestore/DeviceListUILogic.h"
#include "helper/ui/MessageBox.h"

CDeviceListModule::CDeviceListModule(DeviceListShell shell) : m_shell(std::move(shell)) {}

CDeviceListModule::~CDeviceListModule() = default;

void CDeviceListModule::Create()
{
    m_list = CreateDeviceListUILogic(std::weak_ptr<IDeviceListHost>(shared_from_this()));
    m_page = CreateSearchDevEventImp(std::weak_ptr<ISearchDevHost>(shared_from_this()));
}

std::shared_ptr<CLoginDevEventImp> CDeviceListModule::GetLoginDevDlg()
{
    if (m_login)
        return m_login;
    std::weak_ptr<CDeviceListModule> self = weak_from_this();
    auto getPage = [self]() {
        auto module = self.lock();
        return module ? module->GetListPage() : nullptr;
    };
    m_login = CreateLoginDevEventImp(std::weak_ptr<ISearchDevHost>(shared_from_this()), getPage);
    return m_login;
}

void CDeviceListModule::CreateSettingsPage(bool deferContents)
{
    std::weak_ptr<CDeviceListModule> self = weak_from_this();
    m_settings = CreateUserSearchSettingEventImp(std::weak_ptr<ISearchDevHost>(shared_from_this()), [self]() {
        auto module = self.lock();
        return module ? module->GetListPage() : nullptr;
    }, deferContents);
}

void CDeviceListModule::DoModalLoginDevDlg()
{
    auto login = GetLoginDevDlg();
    if (!login || !login->GetDialog())
        return;
    login->GetDialog()->CenterWindow(nullptr);
    login->GetDialog()->DoModalDlg();
}

void CDeviceListModule::AddBusyAnswer(BusyQuestion question, std::function<bool()> busy)
{
    m_busyAnswers.emplace_back(question, std::move(busy));
}

void CDeviceListModule::AddSearchCleanup(BusyQuestion question, std::function<void()> cleanup)
{
    m_searchCleanups.emplace_back(question, std::move(cleanup));
}

bool CDeviceListModule::IsBusy(BusyQuestion question)
{
    if (m_shell.isBusy && m_shell.isBusy(question))
        return true;
    // The list page runs the IP change itself.
    if (question == BusyQuestion::ModifyIP && m_page && m_page->IsOwnModifyIPRunning())
        return true;
    for (const auto& answer : m_busyAnswers)
        if (answer.first == question && answer.second && answer.second())
            return true;
    return false;
}

void CDeviceListModule::SearchCheckPassed(BusyQuestion question)
{
    for (const auto& cleanup : m_searchCleanups)
        if (cleanup.first == question && cleanup.second)
            cleanup.second();
}

void CDeviceListModule::SetCountBadge(int count)
{
    if (m_shell.setCountBadge)
        m_shell.setCountBadge(count);
}

void CDeviceListModule::ShowBusyIndicator(bool show)
{
    if (m_shell.showBusy)
        m_shell.showBusy(show);
}

void CDeviceListModule::NotifyModuleStopped(int moduleKey)
{
    if (m_shell.moduleStopped)
        m_shell.moduleStopped(moduleKey);
}

void CDeviceListModule::ShowMessageBox(const std::u16string& text, const std::u16string& title)
{
    ::ShowMessageBox(text.c_str(), title.c_str(), GetMainWnd(), 0, 0);
}

void CDeviceListModule::PostMessageBox(const std::u16string& text, const std::u16string& title)
{
    if (m_shell.postMessage)
        m_shell.postMessage(text, title);
    else
        ShowMessageBox(text, title);
}

int CDeviceListModule::GetFoundCount() { return m_list ? m_list->GetFoundCount() : 0; }
bool CDeviceListModule::IsSearching() { return m_list && m_list->IsSearching(); }

void CDeviceListModule::StartSearch()
{
    if (m_page)
        m_page->StartSearch();
}
