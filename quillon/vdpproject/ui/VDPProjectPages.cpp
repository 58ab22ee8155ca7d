// The door-phone project page joins the main window as page 8 and follows
// the device list; while its run goes on the list starts no new search.
#include "devicelist/DeviceListUILogic.h"
#include "devicelist/ui/DeviceListModule.h"
#include "main/MainFrameEventImp.h"
#include "main/MainFramePage.h"
#include "main/ResultDetailsEntries.h"
#include "vdpproject/ui/VDPConfigEventImp.h"

#include <QCoreApplication>

namespace {

// After the device list (step 4).
const int kCreationStep = 13;

std::shared_ptr<IMainFramePage> CreateVDPConfigPage(const std::weak_ptr<CMainFrameEventImp>& frame)
{
    auto main = frame.lock();
    if (!main)
        return nullptr;
    VDPPageHost host;
    host.parentWindow = main->GetMainWnd();
    host.deviceList = []() -> std::shared_ptr<CDeviceListUILogic> {
        auto module = GetProgramDeviceListModule();
        return module ? module->GetDeviceListUILogic() : nullptr;
    };
    host.showResultDetails = [frame](const std::string& address, int operation, int result) {
        ShowBuildingResultDetails(frame, address.c_str(), operation, result);
    };
    host.programDir = QCoreApplication::applicationDirPath();
    // Its controls are built when the page is first shown.
    auto page = CVDPConfigEventImp::CreateInstance(host, main->GetCurrentPage() != PAGE_VDP_CONFIG);
    // The page mirrors the device list through its notice.
    if (auto list = host.deviceList())
        list->AddObserver(page->GetDeviceIntake());
    if (auto module = GetProgramDeviceListModule()) {
        std::weak_ptr<CVDPConfigEventImp> weak = page;
        module->SetVDPConfigPage(page->GetDeviceIntake(), [weak]() {
            auto p = weak.lock();
            return p && p->IsConfiguring();
        });
    }
    return page;
}

QUILLON_REGISTER_MAIN_FRAME_PAGE(PAGE_VDP_CONFIG, kCreationStep, &CreateVDPConfigPage);

} // namespace
