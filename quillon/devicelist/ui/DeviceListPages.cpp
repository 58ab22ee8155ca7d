// The device list page (page 0), the search settings page (page 12) and the
// manual add dialog join the main window here; they live in quillon/devicelist.
#include "devicelist/ui/DeviceListModule.h"
#include "devicelist/ui/SearchDevEventImp.h"
#include "devicelist/ui/UserSearchSettingEventImp.h"
#include "devicestore/DeviceListUILogic.h"
#include "helper/BatchBusyFlag.h"
#include "main/MainFrameEventImp.h"
#include "main/MainFramePage.h"
#include "main/ProgramStart.h"
#include "main/ResultDetailsEntries.h"
#include "main/ToolBarEventImp.h"
#include "main/ToolNavigationBarEventImp.h"
#include "main/UserConfigSettingEventImp.h"

namespace {
// The module made with page 0, handed to page 12 of the same main window. The
// main window keeps the module as its device search control.
std::weak_ptr<CDeviceListModule> g_module;

std::shared_ptr<IMainFramePage> CreateDeviceListPage(const std::weak_ptr<CMainFrameEventImp>& frame)
{
    DeviceListShell shell;
    shell.mainWnd = [frame]() -> void* {
        auto f = frame.lock();
        return f ? f->GetMainWnd() : nullptr;
    };
    shell.moduleStopped = [frame](int key) {
        if (auto f = frame.lock())
            f->NotifyModuleStopped(key);
    };
    shell.setCountBadge = [frame](int count) {
        auto f = frame.lock();
        if (f && f->GetToolNavigationBar())
            f->GetToolNavigationBar()->SetCountBadge(count);
    };
    shell.showBusy = [frame](bool show) {
        auto f = frame.lock();
        if (f && f->GetToolNavigationBar())
            f->GetToolNavigationBar()->ShowBusyIndicator(show ? 1 : 0);
    };
    shell.postMessage = [frame](const std::u16string& text, const std::u16string& title) {
        CMainFrameEventImp::PostMessageRequest(frame, text, title);
    };
    shell.isBusy = [frame](BusyQuestion question) {
        auto f = frame.lock();
        if (question == BusyQuestion::BatchSetting)
            return IsBatchRunning();
        return f && question == BusyQuestion::DeviceLoading && f->IsLoadingDevice();
    };
    shell.details = [frame](const std::string& ip, const std::u16string& title, const std::u16string& text) {
        ShowResultDetails(frame, ip.c_str(), title, text);
    };
    CSearchDevEventImp::SetUILanguage(g_nUILanguage);
    auto module = std::make_shared<CDeviceListModule>(shell);
    module->Create();
    g_module = module;
    if (auto f = frame.lock()) {
        f->SetDeviceSearchControl(module);
        // The exit waits for the IP change to stop (it reports module 3 when it has).
        std::weak_ptr<CSearchDevEventImp> page = module->GetListPage();
        std::weak_ptr<CDeviceListModule> weakModule = module;
        f->AddExitStartedHandler([weakModule]() {
            auto m = weakModule.lock();
            if (auto list = m ? m->GetDeviceListUILogic() : nullptr) {
                list->StopRefreshes();
                list->EndArrivals();
            }
        });
        // The exit closes the open searches; the list reports module 0 once they
        // are closed, and the device library is cleaned up after it.
        f->SetModuleStopper(MODULE_SEARCH, [weakModule, frame]() {
            auto m = weakModule.lock();
            if (auto list = m ? m->GetDeviceListUILogic() : nullptr)
                list->StopSearchForExit();
            else if (auto f = frame.lock())
                f->NotifyModuleStopped(MODULE_SEARCH);
        });
        f->SetModuleStopper(MODULE_MODIFY, [page, frame]() {
            if (auto p = page.lock())
                p->StopModifyIP();
            else if (auto f = frame.lock())
                f->NotifyModuleStopped(MODULE_MODIFY);
        });
    }
    return module->GetListPage();
}

std::shared_ptr<IMainFramePage> CreateSearchSettingPage(const std::weak_ptr<CMainFrameEventImp>& frame)
{
    auto module = g_module.lock();
    if (!module)
        return nullptr;
    // Made behind the device list page: its controls are built when it is first shown.
    auto main = frame.lock();
    module->CreateSettingsPage(!main || main->GetCurrentPage() != PAGE_SEARCH_SETTING);
    // The user settings dialog exists by now (it is made with the device list).
    if (auto settings = GetUserConfigSettingDlg(frame)) {
        std::weak_ptr<CDeviceListModule> weak = module;
        settings->AddBusyCheck(USERCFG_BUSY_MODIFY_IP,
                               [weak]() {
                                   auto m = weak.lock();
                                   auto page = m ? m->GetListPage() : nullptr;
                                   return page && page->IsModifyIPRunning();
                               },
                               u"Modifying,please wait...");
        settings->AddBusyCheck(USERCFG_BUSY_MANUAL_ADD,
                               [weak]() {
                                   auto m = weak.lock();
                                   auto list = m ? m->GetDeviceListUILogic() : nullptr;
                                   return list && list->IsManualAdding();
                               },
                               u"Manual add,please wait...");
    }
    return module->GetSettingsPage();
}
} // namespace

std::shared_ptr<CDeviceListModule> GetProgramDeviceListModule() { return g_module.lock(); }

std::shared_ptr<CDeviceListUILogic> ProgramDeviceListLogic()
{
    auto module = g_module.lock();
    return module ? module->GetDeviceListUILogic() : nullptr;
}

std::shared_ptr<CDeviceListModule> DeviceListModuleOf(const std::shared_ptr<CMainFrameEventImp>& frame)
{
    return frame ? std::dynamic_pointer_cast<CDeviceListModule>(frame->GetDeviceSearchControl()) : nullptr;
}

std::function<std::shared_ptr<CDeviceListUILogic>()> DeviceListLogicOf(const std::weak_ptr<CMainFrameEventImp>& frame)
{
    return [frame]() -> std::shared_ptr<CDeviceListUILogic> {
        auto module = DeviceListModuleOf(frame.lock());
        return module ? module->GetDeviceListUILogic() : nullptr;
    };
}

QUILLON_REGISTER_MAIN_FRAME_PAGE(PAGE_DEVICE_LIST, STEP_DEVICE_LIST, &CreateDeviceListPage);
QUILLON_REGISTER_MAIN_FRAME_PAGE(PAGE_SEARCH_SETTING, STEP_SEARCH_SETTING, &CreateSearchSettingPage);
