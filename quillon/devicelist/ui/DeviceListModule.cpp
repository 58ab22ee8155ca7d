#include "devicelist/ui/DeviceListModule.h"
#include "devicelist/ui/LoginDevEventImp.h"
#include "devicelist/ui/SearchDevEventImp.h"
#include "devicelist/ui/UserSearchSettingEventImp.h"
#include "devicelist/DeviceListUILogic.h"
#include "helper/ui/MessageBox.h"

namespace {
class CShellToolBar : public IToolBar
{
public:
    explicit CShellToolBar(const DeviceListShell* shell) : m_shell(shell) {}
    void SetCountBadge(int count) override
    {
        if (m_shell->setCountBadge)
            m_shell->setCountBadge(count);
    }
    void ShowBusyIndicator(bool show) override
    {
        if (m_shell->showBusy)
            m_shell->showBusy(show);
    }

private:
    const DeviceListShell* m_shell;
};
} // namespace

CDeviceListModule::CDeviceListModule(DeviceListShell shell) : m_shell(std::move(shell))
{
    m_toolBar = std::make_shared<CShellToolBar>(&m_shell);
}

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

std::shared_ptr<ISearchDevPage> CDeviceListModule::GetSearchDevPage() { return m_page; }
std::shared_ptr<IToolBar> CDeviceListModule::GetToolBar() { return m_toolBar; }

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
