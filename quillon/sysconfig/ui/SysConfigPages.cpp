// The system configuration page joins the main window as page 3 and the
// device list as the page that lists the devices it configures.
#include "devicelist/ui/DeviceListModule.h"
#include "main/MainFrameEventImp.h"
#include "main/MainFramePage.h"
#include "main/ResultDetailsEntries.h"
#include "sysconfig/ui/SysConfigEventImp.h"

namespace {

// After the device list (step 4).
const int kCreationStep = 6;

std::shared_ptr<IMainFramePage> CreateSysConfigMainFramePage(const std::weak_ptr<CMainFrameEventImp>& frame)
{
    auto main = frame.lock();
    if (!main)
        return nullptr;
    SysConfigHost host;
    host.parentWindow = main->GetMainWnd();
    host.deviceList = []() -> std::shared_ptr<CDeviceListUILogic> {
        auto module = GetProgramDeviceListModule();
        return module ? module->GetDeviceListUILogic() : nullptr;
    };
    host.showResultDetails = [frame](const std::string& address, int operation, const std::vector<int>& results) {
        if (results.size() == 1)
            ShowSysConfigResultDetails(frame, address.c_str(), operation, results[0]);
        else
            ShowSysConfigResultDetailsEx(frame, address.c_str(), operation, results, {});
    };
    host.notice = [frame](const char16_t* text, int kind) {
        auto f = frame.lock();
        return f ? f->ShowNoticeDlg(text, kind) : 0;
    };
    // Made behind the device list page: its controls are built, and the tree
    // catches up, when the page is first shown.
    const bool current = main->GetCurrentPage() == PAGE_SYS_CONFIG;
    auto page = CreateSysConfigPage(host, !current);
    page->MirrorDeviceList(current);
    if (auto module = GetProgramDeviceListModule()) {
        module->SetSysConfigPage(page);
        std::weak_ptr<CSysConfigEventImp> weak = page;
        module->SetConfigurationBusy([weak]() {
            auto p = weak.lock();
            return p && p->GetConfigStatus() != 0;
        });
    }
    return page;
}

QUILLON_REGISTER_MAIN_FRAME_PAGE(PAGE_SYS_CONFIG, kCreationStep, &CreateSysConfigMainFramePage);

} // namespace
