// The system configuration page joins the main window as page 3 and the
// device list as the page that lists the devices it configures.
#include "devicelist/ui/DeviceListModule.h"
#include "main/MainFramePageMaker.h"
#include "main/ResultDetailsEntries.h"
#include "sysconfig/ui/SysConfigEventImp.h"

namespace {

std::shared_ptr<IMainFramePage> CreateSysConfigMainFramePage(const CMainFramePageMaker& maker)
{
    auto host = maker.NewHost<SysConfigHost>();
    host.deviceList = ProgramDeviceListLogic;
    host.showResultDetails = [frame = maker.Frame()](const std::string& address, int operation, const std::vector<int>& results) {
        if (results.size() == 1)
            ShowSysConfigResultDetails(frame, address.c_str(), operation, results[0]);
        else
            ShowSysConfigResultDetailsEx(frame, address.c_str(), operation, results, {});
    };
    host.notice = maker.Notice();
    // Made behind the device list page: its controls are built, and the tree
    // catches up, when the page is first shown.
    auto page = CreateSysConfigPage(host, maker.DeferContents());
    page->MirrorDeviceList(maker.IsShown());
    if (auto module = GetProgramDeviceListModule()) {
        module->SetSysConfigPage(page);
        module->SetConfigurationBusy(
            PageAnswers(page, [](CSysConfigEventImp& p) { return p.GetConfigStatus() != 0; }));
    }
    return page;
}

// After the device list (step 4).
QUILLON_REGISTER_PAGE(PAGE_SYS_CONFIG, 6, &CreateSysConfigMainFramePage);

} // namespace
