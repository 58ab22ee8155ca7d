// The door-phone project page joins the main window as page 8 and follows
// the device list; while its run goes on the list starts no new search.
#include "devicelist/DeviceListUILogic.h"
#include "devicelist/ui/DeviceListModule.h"
#include "main/MainFramePageMaker.h"
#include "vdpproject/ui/VDPConfigEventImp.h"

#include <QCoreApplication>

namespace {

std::shared_ptr<IMainFramePage> CreateVDPConfigPage(const CMainFramePageMaker& maker)
{
    auto host = maker.NewHost<VDPPageHost>();
    host.deviceList = ProgramDeviceListLogic;
    host.showResultDetails = maker.BuildingResultDetails();
    host.programDir = QCoreApplication::applicationDirPath();
    // Its controls are built when the page is first shown.
    auto page = CVDPConfigEventImp::CreateInstance(host, maker.DeferContents());
    // The page mirrors the device list through its notice.
    if (auto list = host.deviceList())
        list->AddObserver(page->GetDeviceIntake());
    if (auto module = GetProgramDeviceListModule())
        module->SetVDPConfigPage(page->GetDeviceIntake(),
                                 PageAnswers(page, [](CVDPConfigEventImp& p) { return p.IsConfiguring(); }));
    return page;
}

// After the device list (step 4).
QUILLON_REGISTER_PAGE(PAGE_VDP_CONFIG, 13, &CreateVDPConfigPage);

} // namespace
