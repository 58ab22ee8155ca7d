// The password-reset page joins the main window as page 5 and takes its rows
// from the device list. The program links this library whole, so nothing needs
// to name this file.
#include "devicelist/ui/DeviceListModule.h"
#include "main/MainFramePageMaker.h"
#include "pwdreset/ui/PwdResetEventImp.h"

namespace {

std::shared_ptr<IMainFramePage> CreatePwdResetPage(const CMainFramePageMaker& maker)
{
    auto module = DeviceListModuleOf(maker.MainPtr());
    std::weak_ptr<CDeviceListModule> weakModule = module;
    PwdResetShell shell;
    shell.mainWnd = [frame = maker.Frame()]() -> void* {
        auto f = frame.lock();
        return f ? f->GetMainWnd() : nullptr;
    };
    shell.notice = maker.Notice();
    shell.details = maker.ResultDetails();
    shell.deviceList = [weakModule]() -> std::shared_ptr<CDeviceListUILogic> {
        auto m = weakModule.lock();
        return m ? m->GetDeviceListUILogic() : nullptr;
    };
    // Made behind the device list page: its controls are built, and the rows
    // catch up, when the page is first shown.
    auto page = CreatePwdResetEventImp(shell, maker.ParentWindow(), maker.DeferContents());
    page->MirrorResetList(module ? module->GetDeviceListUILogic() : nullptr, maker.IsShown());
    return page;
}

// After the device list (STEP_DEVICE_LIST), whose module feeds the page.
QUILLON_REGISTER_PAGE(PAGE_PWD_RESET, STEP_PWD_RESET, &CreatePwdResetPage);

} // namespace
