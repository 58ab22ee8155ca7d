// The cloud upgrade page joins the main window at STEP_CLOUD_UPGRADE, after the device
// list (STEP_DEVICE_LIST), which it mirrors. The program links this library whole.
#include "cloudupgrade/CloudPackageFile.h"
#include "cloudupgrade/ui/CloudUpgradeEventImp.h"
#include "devicelist/ui/DeviceListModule.h"
#include "main/MainFrameEventImp.h"
#include "main/MainFramePageMaker.h"
#include "main/ResultDetailsEntries.h"
#include "main/UserConfigSettingEventImp.h"
#include "main/ToolNavigationBarEventImp.h"

namespace {

std::shared_ptr<IMainFramePage> CreateCloudUpgradePage(const CMainFramePageMaker& maker)
{
    // What imports of a killed program left in the temporary folder.
    RemoveStaleCloudScratch();
    auto host = maker.NewHost<CloudUpgradePageHost>(MODULE_CLOUD_UPGRADE);
    host.deviceList = DeviceListLogicOf(maker.Frame());
    host.notice = maker.Notice();
    host.resultDetails = [frame = maker.Frame()](const std::string& address, const std::u16string& operation,
                                                 const std::u16string& text) {
        ShowResultDetails(frame, address.c_str(), operation, text);
    };
    host.postMessage = [frame = maker.Frame()](const std::u16string& text, const std::u16string& title) {
        CMainFrameEventImp::PostMessageRequest(frame, text, title);
    };
    // Its controls and dialogs are built when the page is first shown.
    std::shared_ptr<CCloudUpgradeEventImp> page = CreateCloudUpgradeEventImp(host, maker.DeferContents());
    // Closing during a package export or import, a check, download or
    // upgrade asks first; the exit then stops what runs and waits for the
    // page's report.
    CMainFrameEventImp& main = maker.Main();
    main.AddCloseQuestion(PageAnswers(page, [](CCloudUpgradeEventImp& p) { return p.IsPackageRunning(); }),
                          u"A cloud upgrade package is being exported or imported. Stop it and exit?");
    main.AddCloseQuestion(PageAnswers(page, [](CCloudUpgradeEventImp& p) { return p.IsBusy(); }),
                          u"Are you to stop the Upgrade ?");
    maker.StopModuleThrough(MODULE_CLOUD_UPGRADE, page, [](CCloudUpgradeEventImp& p) {
        p.StopForExit();
        return true;
    });
    main.AddConnectionHandler(page);
    if (auto settings = GetUserConfigSettingDlg(maker.Frame())) {
        auto busy = [page](std::initializer_list<BusyQuestion> questions) {
            std::vector<BusyQuestion> asked(questions);
            return PageAnswers(page, [asked](CCloudUpgradeEventImp& p) {
                for (BusyQuestion question : asked)
                    if (p.IsCloudBusy(question))
                        return true;
                return false;
            });
        };
        settings->AddBusyCheck(USERCFG_BUSY_CLOUD_OPERATING, busy({BusyQuestion::CloudUpgrade, BusyQuestion::CloudDownload}),
                               u"Now operating,please wait...");
        settings->AddBusyCheck(USERCFG_BUSY_CLOUD_STOPPING, busy({BusyQuestion::CloudStopPending}),
                               u"Upgrade stoping,please wait...");
        settings->AddBusyCheck(USERCFG_BUSY_CLOUD_CHECKING, busy({BusyQuestion::CloudCheck}),
                               u"Now checking,please wait...");
    }
    // Searches and list changes wait while a check, download, upgrade or stop runs.
    if (auto module = DeviceListModuleOf(maker.MainPtr())) {
        for (BusyQuestion question : {BusyQuestion::CloudUpgrade, BusyQuestion::CloudDownload,
                                      BusyQuestion::CloudCheck, BusyQuestion::CloudStopPending})
            module->AddBusyAnswer(question, PageAnswers(page, [question](CCloudUpgradeEventImp& p) {
                                      return p.IsCloudBusy(question);
                                  }));
        module->AddBusyAnswer(BusyQuestion::OtherListSorting,
                              PageAnswers(page, [](CCloudUpgradeEventImp& p) { return p.IsListSorting(); }));
    }
    page->MirrorDeviceList(host.deviceList(), maker.IsShown());
    return page;
}

QUILLON_REGISTER_PAGE(PAGE_CLOUD_UPGRADE, STEP_CLOUD_UPGRADE, &CreateCloudUpgradePage);

} // namespace
