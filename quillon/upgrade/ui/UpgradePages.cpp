// The batch upgrade page joins the main window as page 6, after the device
// list (step 4), which feeds it. The program links this library whole.
#include "devicelist/ui/DeviceListModule.h"
#include "main/MainFrameEventImp.h"
#include "main/MainFramePage.h"
#include "main/ProgramStart.h"
#include "main/ResultDetailsEntries.h"
#include "upgrade/UpgradeUILogic.h"
#include "upgrade/ui/UpgradeEventImp.h"

namespace {

const int kCreationStep = 9;

std::shared_ptr<IMainFramePage> CreateUpgradePage(const std::weak_ptr<CMainFrameEventImp>& frame)
{
    auto main = frame.lock();
    if (!main)
        return nullptr;
    UpgradePageHost host;
    host.parentWindow = main->GetMainWnd();
    host.deviceList = DeviceListLogicOf(frame);
    host.moduleStopped = [frame]() {
        if (auto f = frame.lock())
            f->NotifyModuleStopped(MODULE_UPGRADE);
    };
    host.showResult = [frame](const std::string& ip, const std::u16string& operation, const std::u16string& result) {
        ShowResultDetails(frame, ip.c_str(), operation, result);
    };
    host.postMessage = [frame](const std::u16string& text, const std::u16string& title) {
        CMainFrameEventImp::PostMessageRequest(frame, text, title);
    };
    host.uiLanguage = g_nUILanguage;
    // Its controls and dialogs are built when the page is first shown.
    std::shared_ptr<CUpgradeEventImp> page = CreateUpgradeEventImp(host, main->GetCurrentPage() != PAGE_UPGRADE);
    std::weak_ptr<CUpgradeEventImp> weak = page;
    // The exit stops the batch and waits for the page's report.
    main->SetModuleStopper(MODULE_UPGRADE, [weak, frame]() {
        auto p = weak.lock();
        if (p && p->GetUILogic())
            p->GetUILogic()->StopUpgrade();
        else if (auto f = frame.lock())
            f->NotifyModuleStopped(MODULE_UPGRADE);
    });
    main->SetTransferGuard([weak]() {
        auto p = weak.lock();
        return p && p->IsAnyTaskSending();
    });
    main->AddConnectionHandler(page);
    // Made behind the device list page: the rows catch up when the page is shown.
    page->MirrorDeviceList(host.deviceList(), main->GetCurrentPage() == PAGE_UPGRADE);
    if (auto module = DeviceListModuleOf(main))
        JoinUpgradePageToDeviceList(*module, page);
    return page;
}

QUILLON_REGISTER_MAIN_FRAME_PAGE(PAGE_UPGRADE, kCreationStep, &CreateUpgradePage);

} // namespace

void JoinUpgradePageToDeviceList(CDeviceListModule& module, const std::shared_ptr<CUpgradeEventImp>& page)
{
    module.SetUpgradePage(page);
    std::weak_ptr<CUpgradeEventImp> weak = page;
    module.SetUpgradeBusy(
        [weak]() {
            auto p = weak.lock();
            return p && p->GetUpgradeStatus() != 0;
        },
        [weak]() {
            auto p = weak.lock();
            return p && p->IsListSorting();
        });
}
