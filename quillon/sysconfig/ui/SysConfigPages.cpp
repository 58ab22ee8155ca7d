// The system configuration page joins the main window as page 3 and follows
// the device list, whose devices it configures.
#include "devicelist/ui/DeviceListModule.h"
#include "main/MainFrameEventImp.h"
#include "main/MainFramePageMaker.h"
#include "main/ResultDetailsEntries.h"
#include "main/UserConfigSettingEventImp.h"
#include "sysconfig/ui/SysConfigEventImp.h"

namespace {

std::shared_ptr<IMainFramePage> CreateSysConfigMainFramePage(const CMainFramePageMaker& maker)
{
    // The exit waits for a running workbook batch to write its outcomes back.
    auto host = maker.NewHost<SysConfigHost>(MODULE_BATCH);
    host.deviceList = ProgramDeviceListLogic;
    host.showResultDetails = [frame = maker.Frame()](const std::string& address, int operation,
                                                     const std::vector<int>& results,
                                                     const std::vector<uint32_t>& deviceErrors,
                                                     const std::u16string& note) {
        if (results.size() == 1 && deviceErrors.empty() && note.empty())
            ShowSysConfigResultDetails(frame, address.c_str(), operation, results[0]);
        else
            ShowSysConfigResultDetailsEx(frame, address.c_str(), operation, results, deviceErrors, note);
    };
    host.notice = maker.Notice();
    // Made behind the device list page: its controls are built, and the tree
    // catches up, when the page is first shown.
    auto page = CreateSysConfigPage(host, maker.DeferContents());
    page->MirrorDeviceList(maker.IsShown());
    maker.StopModuleThrough(MODULE_BATCH, page, [](CSysConfigEventImp& p) { return p.StopBatchForExit(); });
    // Searches and list changes wait while a configuration runs.
    if (auto module = GetProgramDeviceListModule()) {
        module->AddBusyAnswer(BusyQuestion::Configuration,
                              PageAnswers(page, [](CSysConfigEventImp& p) { return p.GetConfigStatus() != 0; }));
        // The list's password change on a device of the maker's own protocol.
        module->AddOwnProtocolPasswordChange([weak = std::weak_ptr<CSysConfigEventImp>(page)]() {
            if (auto p = weak.lock())
                p->SetOwnProtocolFlag(true);
        });
    }
    if (auto settings = GetUserConfigSettingDlg(maker.Frame()))
        settings->AddBusyCheck(USERCFG_BUSY_SYSTEM_CONFIG,
                               PageAnswers(page, [](CSysConfigEventImp& p) { return p.GetConfigStatus() != 0; }),
                               u"Setting,please wait...");
    return page;
}

// After the device list (STEP_DEVICE_LIST).
QUILLON_REGISTER_PAGE(PAGE_SYS_CONFIG, STEP_SYS_CONFIG, &CreateSysConfigMainFramePage);

} // namespace
