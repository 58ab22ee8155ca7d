// The cloud upgrade page joins the main window at step 12, after the device
// list (step 4), which it mirrors. The program links this library whole.
#include "cloudupgrade/CloudPackageFile.h"
#include "cloudupgrade/ui/CloudUpgradeEventImp.h"
#include "devicelist/ui/DeviceListModule.h"
#include "main/MainFrameEventImp.h"
#include "main/MainFramePage.h"
#include "main/ToolNavigationBarEventImp.h"

namespace {

const int kCreationStep = 12;

std::shared_ptr<IMainFramePage> CreateCloudUpgradePage(const std::weak_ptr<CMainFrameEventImp>& frame)
{
    auto main = frame.lock();
    if (!main)
        return nullptr;
    // What imports of a killed program left in the temporary folder.
    RemoveStaleCloudScratch();
    CloudUpgradePageHost host;
    host.parentWindow = main->GetMainWnd();
    host.deviceList = DeviceListLogicOf(frame);
    host.notice = [frame](const char16_t* text, int kind) {
        auto f = frame.lock();
        return f ? f->ShowNoticeDlg(text, kind) : 0;
    };
    host.moduleStopped = [frame]() {
        if (auto f = frame.lock())
            f->NotifyModuleStopped(MODULE_CLOUD_UPGRADE);
    };
    // Its controls and dialogs are built when the page is first shown.
    std::shared_ptr<CCloudUpgradeEventImp> page =
        CreateCloudUpgradeEventImp(host, main->GetCurrentPage() != PAGE_CLOUD_UPGRADE);
    std::weak_ptr<CCloudUpgradeEventImp> weak = page;
    // Closing during a package export or import, a check, download or
    // upgrade asks first; the exit then stops what runs and waits for the
    // page's report.
    main->AddCloseQuestion(
        [weak]() {
            auto p = weak.lock();
            return p && p->IsPackageRunning();
        },
        u"A cloud upgrade package is being exported or imported. Stop it and exit?");
    main->AddCloseQuestion(
        [weak]() {
            auto p = weak.lock();
            return p && p->IsBusy();
        },
        u"Are you to stop the Upgrade ?");
    main->SetModuleStopper(MODULE_CLOUD_UPGRADE, [weak, frame]() {
        if (auto p = weak.lock())
            p->StopForExit();
        else if (auto f = frame.lock())
            f->NotifyModuleStopped(MODULE_CLOUD_UPGRADE);
    });
    main->AddConnectionHandler(page);
    if (auto module = DeviceListModuleOf(main))
        module->SetCloudUpgradePage(page);
    page->MirrorDeviceList(host.deviceList(), main->GetCurrentPage() == PAGE_CLOUD_UPGRADE);
    return page;
}

QUILLON_REGISTER_MAIN_FRAME_PAGE(PAGE_CLOUD_UPGRADE, kCreationStep, &CreateCloudUpgradePage);

} // namespace
