// The batch CGI commands page joins the main window as page 11, after the
// device list (step 4), which it mirrors. No navigation button selects it.
// The program links this library whole.
#include "cgitools/CGICommandsUILogic.h"
#include "cgitools/ui/CGICommandsEventImp.h"
#include "devicelist/ui/DeviceListModule.h"
#include "main/MainFrameEventImp.h"
#include "main/MainFramePage.h"
#include "main/ProgramStart.h"
#include "main/ResultDetailsEntries.h"
#include "main/UserConfigSettingEventImp.h"
#include "widgets/SFFileDialog.h"
#include "widgets/SFQTStyleHelper.h"
#include "helper/TextConvert.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

const int kCreationStep = 13;

std::shared_ptr<IMainFramePage> CreateCGICommandsPage(const std::weak_ptr<CMainFrameEventImp>& frame)
{
    auto main = frame.lock();
    if (!main)
        return nullptr;
    CGICommandsPageHost host;
    host.parentWindow = main->GetMainWnd();
    host.deviceList = DeviceListLogicOf(frame);
    host.moduleStopped = [frame]() {
        if (auto f = frame.lock())
            f->NotifyModuleStopped(MODULE_CGI);
    };
    host.showResult = [frame](const std::string& ip, const std::u16string& operation, const std::u16string& result) {
        ShowResultDetails(frame, ip.c_str(), operation, result);
    };
    host.uiLanguage = g_nUILanguage;
    host.programFolder = WStringToMultiByte(GetAppDirPath(), 65001);
    host.openFile = [](const std::string& path) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
    };
    void* parent = main->GetMainWnd();
    host.chooseWorkbook = [parent]() {
        char16_t buffer[520] = {};
        if (!ShowSFFileDialog(nullptr, buffer, 520, 1, nullptr, nullptr, nullptr, 0x800006, u"*.xlsx;;*.xls", parent))
            return std::string();
        return WStringToMultiByte(buffer, 65001);
    };
    // Its controls and dialogs are built when the page is first shown.
    std::shared_ptr<CCGICommandsEventImp> page =
        CCGICommandsEventImp::Create(host, main->GetCurrentPage() != PAGE_CGI_COMMANDS);
    std::weak_ptr<CCGICommandsEventImp> weak = page;
    // Closing during a run asks first; the exit then stops the run and waits for its report.
    main->AddCloseQuestion(
        [weak]() {
            auto p = weak.lock();
            return p && p->IsRunning() != 0;
        },
        u"Are you to stop the CGICommands ?");
    main->SetModuleStopper(MODULE_CGI, [weak, frame]() {
        auto p = weak.lock();
        if (p && p->GetUILogic() && p->IsRunning() && !p->GetUILogic()->IsStopping())
            p->GetUILogic()->StopCGICommands();
        if (!p || !p->IsRunning())
            if (auto f = frame.lock())
                f->NotifyModuleStopped(MODULE_CGI);
    });
    if (auto settings = GetUserConfigSettingDlg(frame))
        settings->AddBusyCheck(
            10,
            [weak]() {
                auto p = weak.lock();
                return p && p->IsRunning() != 0;
            },
            u"CGI configuration in progress, please wait...");
    if (auto module = DeviceListModuleOf(main))
        JoinCGICommandsPageToDeviceList(*module, page);
    page->MirrorDeviceList(host.deviceList(), main->GetCurrentPage() == PAGE_CGI_COMMANDS);
    return page;
}

QUILLON_REGISTER_MAIN_FRAME_PAGE(PAGE_CGI_COMMANDS, kCreationStep, &CreateCGICommandsPage);

} // namespace

void JoinCGICommandsPageToDeviceList(CDeviceListModule& module, const std::shared_ptr<CCGICommandsEventImp>& page)
{
    std::weak_ptr<CCGICommandsEventImp> weak = page;
    module.SetCGICommandsPage(
        page,
        [weak]() {
            auto p = weak.lock();
            return p && p->IsRunning() != 0;
        },
        [weak]() {
            auto p = weak.lock();
            return p && p->IsListSorting() != 0;
        },
        [weak]() {
            auto p = weak.lock();
            if (p && p->GetUILogic())
                p->GetUILogic()->ClearGroups();
        });
}
