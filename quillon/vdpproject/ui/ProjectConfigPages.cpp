// The project configuration page: the main window makes it at start-up and
// stops its search at exit (module 5), but never shows it.
#include "devicelist/ui/DeviceListModule.h"
#include "devicestore/DeviceListUILogic.h"
#include "helper/UserFolders.h"
#include "main/MainFramePageMaker.h"
#include "vdpproject/ui/ProjectConfigEventImp.h"

#include <QCoreApplication>

namespace {

std::shared_ptr<IMainFramePage> CreateProjectConfigPage(const CMainFramePageMaker& maker)
{
    auto host = maker.NewHost<ProjectPageHost>(MODULE_PROJECT);
    host.stopDeviceSearch = []() {
        if (auto list = ProgramDeviceListLogic())
            list->StopSearch(false);
    };
    host.showResultDetails = maker.BuildingResultDetails();
    host.programDir = QCoreApplication::applicationDirPath();
    host.userDataDir = QString::fromStdString(UserDataFolder());
    // Never shown by the main window: its controls wait for a first show.
    auto page = CProjectConfigEventImp::CreateInstance(host, true);
    // The stopper keeps the page for the life of the main window.
    maker.Main().SetModuleStopper(MODULE_PROJECT, [page]() {
        if (auto logic = page->GetProjectConfigLogic())
            logic->Stop();
        else
            page->Task_StopSearch_Ret();
    });
    return nullptr;
}

// After the door-phone project page (STEP_DEVICE_SESSION).
QUILLON_REGISTER_PAGE(-14, STEP_DEVICE_CONFIG, &CreateProjectConfigPage);

} // namespace
