// The batch upgrade page joins the main window as page 6, after the device
// list (STEP_DEVICE_LIST), which feeds it. The program links this library whole.
#include "devicelist/ui/DeviceListModule.h"
#include "main/MainFramePageMaker.h"
#include "main/ProgramStart.h"
#include "main/UserConfigSettingEventImp.h"
#include "upgrade/UpgradeUILogic.h"
#include "upgrade/ui/UpgradeEventImp.h"

namespace {

std::shared_ptr<IMainFramePage> CreateUpgradePage(const CMainFramePageMaker& maker)
{
    auto host = maker.NewHost<UpgradePageHost>(MODULE_UPGRADE);
    host.deviceList = DeviceListLogicOf(maker.Frame());
    host.showResult = maker.ResultDetails();
    host.postMessage = [frame = maker.Frame()](const std::u16string& text, const std::u16string& title) {
        CMainFrameEventImp::PostMessageRequest(frame, text, title);
    };
    host.uiLanguage = g_nUILanguage;
    // Its controls and dialogs are built when the page is first shown.
    std::shared_ptr<CUpgradeEventImp> page = CreateUpgradeEventImp(host, maker.DeferContents());
    // The exit stops the batch and waits for the page's report.
    maker.StopModuleThrough(MODULE_UPGRADE, page, [](CUpgradeEventImp& p) {
        if (!p.GetUILogic())
            return false;
        p.GetUILogic()->StopForExit();
        return true;
    });
    CMainFrameEventImp& main = maker.Main();
    main.SetTransferGuard(PageAnswers(page, [](CUpgradeEventImp& p) { return p.IsAnyTaskSending(); }));
    main.AddConnectionHandler(page);
    if (auto settings = GetUserConfigSettingDlg(maker.Frame()))
        settings->AddBusyCheck(USERCFG_BUSY_FIRMWARE_UPGRADE,
                               PageAnswers(page, [](CUpgradeEventImp& p) { return p.GetUpgradeStatus() != 0; }),
                               u"Now upgrading,please wait...");
    // Made behind the device list page: the rows catch up when the page is shown.
    page->MirrorDeviceList(host.deviceList(), maker.IsShown());
    if (auto module = DeviceListModuleOf(maker.MainPtr()))
        JoinUpgradePageToDeviceList(*module, page);
    return page;
}

QUILLON_REGISTER_PAGE(PAGE_UPGRADE, STEP_UPGRADE, &CreateUpgradePage);

} // namespace

void JoinUpgradePageToDeviceList(CDeviceListModule& module, const std::shared_ptr<CUpgradeEventImp>& page)
{
    module.AddBusyAnswer(BusyQuestion::FirmwareUpgrade,
                         PageAnswers(page, [](CUpgradeEventImp& p) { return p.GetUpgradeStatus() != 0; }));
    module.AddBusyAnswer(BusyQuestion::OtherListSorting,
                         PageAnswers(page, [](CUpgradeEventImp& p) { return p.IsListSorting(); }));
    // A new search that no upgrade holds back drops the upgrade's records.
    std::weak_ptr<CUpgradeEventImp> weak = page;
    module.AddSearchCleanup(BusyQuestion::FirmwareUpgrade, [weak]() {
        if (auto p = weak.lock())
            p->ClearUpgradeTasks();
    });
}
