// The project configuration page: the main window makes it at start-up and
// stops its search at exit (module 5), but never shows it.
#include "devicelist/DeviceListUILogic.h"
#include "devicelist/ui/DeviceListModule.h"
#include "helper/UserFolders.h"
#include "main/MainFrameEventImp.h"
#include "main/MainFramePage.h"
#include "main/ResultDetailsEntries.h"
#include "vdpproject/ui/ProjectConfigEventImp.h"

#include <QCoreApplication>

namespace {

// After the door-phone project page (step 13).
const int kCreationStep = 14;

std::shared_ptr<IMainFramePage> CreateProjectConfigPage(const std::weak_ptr<CMainFrameEventImp>& frame)
{
    auto main = frame.lock();
    if (!main)
        return nullptr;
    ProjectPageHost host;
    host.parentWindow = main->GetMainWnd();
    host.stopDeviceSearch = []() {
        auto module = GetProgramDeviceListModule();
        if (auto list = module ? module->GetDeviceListUILogic() : nullptr)
            list->StopSearch(false);
    };
    host.showResultDetails = [frame](const std::string& text, int operation, int result) {
        ShowBuildingResultDetails(frame, text.c_str(), operation, result);
    };
    host.moduleStopped = [frame]() {
        if (auto f = frame.lock())
            f->NotifyModuleStopped(MODULE_PROJECT);
    };
    host.programDir = QCoreApplication::applicationDirPath();
    host.userDataDir = QString::fromStdString(UserDataFolder());
    // Never shown by the main window: its controls wait for a first show.
    auto page = CProjectConfigEventImp::CreateInstance(host, true);
    // The stopper keeps the page for the life of the main window.
    main->SetModuleStopper(MODULE_PROJECT, [page]() {
        if (auto logic = page->GetProjectConfigLogic())
            logic->Stop();
        else
            page->Task_StopSearch_Ret();
    });
    return nullptr;
}

QUILLON_REGISTER_MAIN_FRAME_PAGE(-14, kCreationStep, &CreateProjectConfigPage);

} // namespace
