// The batch CGI commands page joins the main window as page 11, after the
// device list (STEP_DEVICE_LIST), which it mirrors. No navigation button selects it.
// The program links this library whole.
#include "base/SFStreamConvert.h"
#include "cgitools/CGICommandsUILogic.h"
#include "cgitools/ui/CGICommandsEventImp.h"
#include "devicelist/ui/DeviceListModule.h"
#include "helper/TextConvert.h"
#include "helper/UserFolders.h"
#include "main/MainFramePageMaker.h"
#include "main/ProgramStart.h"
#include "main/UserConfigSettingEventImp.h"
#include "widgets/SFFileDialog.h"
#include "widgets/SFQTStyleHelper.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

std::shared_ptr<IMainFramePage> CreateCGICommandsPage(const CMainFramePageMaker& maker)
{
    auto host = maker.NewHost<CGICommandsPageHost>(MODULE_CGI);
    host.deviceList = DeviceListLogicOf(maker.Frame());
    host.showResult = maker.ResultDetails();
    host.uiLanguage = g_nUILanguage;
    host.programFolder = SF_SOFT_BASE::WideToUtf8(GetAppDirPath());
    host.userDataFolder = UserDataFolder();
    host.openFile = [](const std::string& path) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
    };
    host.chooseWorkbook = [parent = maker.ParentWindow()]() {
        char16_t buffer[520] = {};
        if (!ShowSFFileDialog(nullptr, buffer, 520, 1, nullptr, nullptr, nullptr, 0x800006, u"*.xlsx;;*.xls", parent))
            return std::string();
        return SF_SOFT_BASE::WideToUtf8(buffer);
    };
    // Its controls and dialogs are built when the page is first shown.
    std::shared_ptr<CCGICommandsEventImp> page = CCGICommandsEventImp::Create(host, maker.DeferContents());
    auto running = PageAnswers(page, [](CCGICommandsEventImp& p) { return p.IsRunning() != 0; });
    // Closing during a run asks first; the exit then stops the run and waits for its report.
    maker.Main().AddCloseQuestion(running, u"Are you to stop the CGICommands ?");
    maker.StopModuleThrough(MODULE_CGI, page, [](CCGICommandsEventImp& p) {
        if (p.GetUILogic() && p.IsRunning() && !p.GetUILogic()->IsStopping())
            p.GetUILogic()->StopCGICommands();
        return p.IsRunning() != 0;
    });
    if (auto settings = GetUserConfigSettingDlg(maker.Frame()))
        settings->AddBusyCheck(USERCFG_BUSY_CGI, running, u"CGI configuration in progress, please wait...");
    if (auto module = DeviceListModuleOf(maker.MainPtr()))
        JoinCGICommandsPageToDeviceList(*module, page);
    page->MirrorDeviceList(host.deviceList(), maker.IsShown());
    return page;
}

QUILLON_REGISTER_PAGE(PAGE_CGI_COMMANDS, STEP_DEVICE_SESSION, &CreateCGICommandsPage);

} // namespace

void JoinCGICommandsPageToDeviceList(CDeviceListModule& module, const std::shared_ptr<CCGICommandsEventImp>& page)
{
    module.AddBusyAnswer(BusyQuestion::CGIBatch,
                         PageAnswers(page, [](CCGICommandsEventImp& p) { return p.IsRunning() != 0; }));
    module.AddBusyAnswer(BusyQuestion::OtherListSorting,
                         PageAnswers(page, [](CCGICommandsEventImp& p) { return p.IsListSorting() != 0; }));
    // A new search that no run holds back drops the run's pending devices.
    std::weak_ptr<CCGICommandsEventImp> weak = page;
    module.AddSearchCleanup(BusyQuestion::CGIBatch, [weak]() {
        auto p = weak.lock();
        if (p && p->GetUILogic())
            p->GetUILogic()->ClearGroups();
    });
}
