// The door-phone project page joins the main window as page 8 and follows
// the device list; while its run goes on the list starts no new search.
#include "devicelist/ui/DeviceListModule.h"
#include "devicestore/DeviceListUILogic.h"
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
    page->MirrorDeviceList(host.deviceList(), maker.IsShown());
    // A new search waits while the page's configuration runs.
    if (auto module = GetProgramDeviceListModule())
        module->AddBusyAnswer(BusyQuestion::DoorPhoneRun,
                              PageAnswers(page, [](CVDPConfigEventImp& p) { return p.IsConfiguring(); }));
    return page;
}

// After the device list (STEP_DEVICE_LIST).
QUILLON_REGISTER_PAGE(PAGE_VDP_CONFIG, STEP_DEVICE_SESSION, &CreateVDPConfigPage);

} // namespace
