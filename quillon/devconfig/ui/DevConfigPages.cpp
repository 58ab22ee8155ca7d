// The device configuration window joins the main window as page 2, after the
// device session it drives (made at step 13); the navigation bar's Configure
// button shows it.
#include "devconfig/ui/DevConfigEventImp.h"
#include "devconfig/ui/SessionModule.h"
#include "main/MainFrameEventImp.h"
#include "main/ShellHooks.h"

namespace {

const int kCreationStep = 14;

std::shared_ptr<IMainFramePage> CreateDevConfigPage(const std::weak_ptr<CMainFrameEventImp>& frame)
{
    auto main = frame.lock();
    if (!main)
        return nullptr;
    auto window = CreateDevConfigEventImp(main->GetMainWnd(), GetProgramLoginUILogic());
    if (!window)
        return nullptr;
    DevConfigDeviceList list;
    list.isSearching = [frame]() {
        auto f = frame.lock();
        auto search = f ? f->GetDeviceSearchControl() : nullptr;
        return search && search->IsSearching();
    };
    list.moduleStopped = [frame](int key) {
        if (auto f = frame.lock())
            f->NotifyModuleStopped(key);
    };
    window->GetLogic()->SetDeviceList(list);
    // The main window refuses to close while a device loads.
    std::weak_ptr<CDevConfigWindowLogic> logic = window->GetLogic();
    main->SetLoadingGuard([logic]() {
        auto l = logic.lock();
        return l && l->IsLoading();
    });
    return window;
}

QUILLON_REGISTER_MAIN_FRAME_PAGE(PAGE_DEVICE_CONFIG, kCreationStep, &CreateDevConfigPage);

} // namespace
