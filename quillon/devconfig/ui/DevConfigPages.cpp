// The device configuration window joins the main window as page 2, after the
// device session it drives (made at STEP_DEVICE_SESSION); the navigation bar's Configure
// button shows it.
#include "devconfig/ui/DevConfigEventImp.h"
#include "devconfig/ui/DevConfigFullScreen.h"
#include "devconfig/ui/DevConfigTreesView.h"
#include "devconfig/ui/DevConfigVdpTabHost.h"
#include "devconfig/ui/SessionModule.h"
#include "devicelist/ui/DeviceListModule.h"
#include "main/DetialsResDlgEventImp.h"
#include "main/MainFrameEventImp.h"
#include "main/MainFramePageMaker.h"
#include "main/ResultDetailsEntries.h"
#include "main/ShellHooks.h"
#include "main/ToolBarEventImp.h"
#include "main/ToolNavigationBarEventImp.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

std::shared_ptr<IMainFramePage> CreateDevConfigPage(const CMainFramePageMaker& maker)
{
    auto frame = maker.Frame();
    CMainFrameEventImp& main = maker.Main();
    // Its controls are built when the page is first shown.
    auto window = CreateDevConfigEventImp(maker.ParentWindow(), GetProgramLoginUILogic(), maker.DeferContents());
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
    // The trees follow the device list; the page starts hidden behind the device list page.
    if (auto module = DeviceListModuleOf(maker.MainPtr()))
        window->Trees().MirrorDeviceList(module->GetDeviceListUILogic(), maker.IsShown());
    // The main window refuses to close while a device loads.
    main.SetLoadingGuard(PageAnswers(window->GetLogic(), [](CDevConfigWindowLogic& l) { return l.IsLoading(); }));
    // Full screen of the live preview: the main window takes the screen, its
    // bars hide, and Esc in it leaves full screen again.
    CDevConfigFullScreen::MainWindowHooks hooks;
    hooks.move = [frame](int x, int y, int width, int height, bool fullScreen) {
        auto f = frame.lock();
        QWidget* w = f ? f->GetMainWnd() : nullptr;
        if (!w)
            return;
        if (fullScreen) {
            w->setGeometry(x, y, width, height);
            return;
        }
        w->resize(width, height);
        if (QScreen* screen = QGuiApplication::primaryScreen())
            w->move(screen->availableGeometry().center() - QPoint(width / 2, height / 2));
    };
    hooks.showBars = [frame](bool show) {
        auto f = frame.lock();
        if (!f)
            return;
        if (f->GetToolBar() && f->GetToolBar()->GetSFView())
            f->GetToolBar()->GetSFView()->ShowWindow(show);
        if (f->GetToolNavigationBar() && f->GetToolNavigationBar()->GetSFView())
            f->GetToolNavigationBar()->GetSFView()->ShowWindow(show);
    };
    window->FullScreen().SetMainWindowHooks(hooks);
    // The result's text, then its note (the account a device refused).
    window->SetResultDetailsHandler([frame](const std::string& address, int kind, int code,
                                            const std::u16string& note) {
        ShowResultDetails(frame, address.c_str(), CDetialsResDlgEventImp::DevConfigOperationText(kind),
                          CDetialsResDlgEventImp::DevConfigResultText({code}) + note);
    });
    window->DoorPhone().SetResultDetailsHandler([frame](const std::string& address, int kind, int section,
                                                        int failDetail, uint32_t deviceError, int code,
                                                        const std::u16string& note) {
        using D = CDetialsResDlgEventImp;
        if (kind == 9)
            ShowResultDetails(frame, address.c_str(), D::AlarmUserOperationText(section),
                              D::AlarmUserResultText(section, failDetail, deviceError, code) + note);
        else
            ShowResultDetails(frame, address.c_str(), D::AudioSipOperationText(section),
                              D::AudioSipResultText(section, failDetail, deviceError, code) + note);
    });
    std::weak_ptr<CDevConfigEventImp> weakWindow = window;
    main.SetEscapeHandler([weakWindow]() {
        if (auto w = weakWindow.lock())
            w->FullScreen().Leave();
    });
    return window;
}

QUILLON_REGISTER_PAGE(PAGE_DEVICE_CONFIG, STEP_DEVICE_CONFIG, &CreateDevConfigPage);

} // namespace
