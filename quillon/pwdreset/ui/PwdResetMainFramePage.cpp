// The password-reset page joins the main window as page 5 and takes its rows
// from the device list. The program links this library whole, so nothing needs
// to name this file.
#include "devicelist/ui/DeviceListModule.h"
#include "main/MainFrameEventImp.h"
#include "main/MainFramePage.h"
#include "main/ResultDetailsEntries.h"
#include "pwdreset/ui/PwdResetEventImp.h"

namespace {

// After the device list (step 4), whose module feeds the page.
const int kCreationStep = 8;

std::shared_ptr<IMainFramePage> CreatePwdResetPage(const std::weak_ptr<CMainFrameEventImp>& frame)
{
    auto main = frame.lock();
    if (!main)
        return nullptr;
    auto module = DeviceListModuleOf(main);
    std::weak_ptr<CDeviceListModule> weakModule = module;
    PwdResetShell shell;
    shell.mainWnd = [frame]() -> void* {
        auto f = frame.lock();
        return f ? f->GetMainWnd() : nullptr;
    };
    shell.notice = [frame](const char16_t* text, int kind) {
        auto f = frame.lock();
        return f ? f->ShowNoticeDlg(text, kind) : 0;
    };
    shell.details = [frame](const std::string& ip, const std::u16string& title, const std::u16string& text) {
        ShowResultDetails(frame, ip.c_str(), title, text);
    };
    shell.deviceList = [weakModule]() -> std::shared_ptr<CDeviceListUILogic> {
        auto m = weakModule.lock();
        return m ? m->GetDeviceListUILogic() : nullptr;
    };
    // Made behind the device list page: its controls are built, and the rows
    // catch up, when the page is first shown.
    const bool current = main->GetCurrentPage() == PAGE_PWD_RESET;
    auto page = CreatePwdResetEventImp(shell, main->GetMainWnd(), !current);
    page->MirrorResetList(module ? module->GetDeviceListUILogic() : nullptr, current);
    if (module)
        module->SetPwdResetPage(page);
    return page;
}

QUILLON_REGISTER_MAIN_FRAME_PAGE(PAGE_PWD_RESET, kCreationStep, &CreatePwdResetPage);

} // namespace
