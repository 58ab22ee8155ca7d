// The other tools page joins the main window as page 9. The program links
// this library whole, so nothing needs to name this file.
#include "helper/UserFolders.h"
#include "main/MainFrameEventImp.h"
#include "othertool/ui/OtherToolEventImp.h"

namespace {

const int kCreationStep = 11;

std::shared_ptr<IMainFramePage> CreateOtherToolPage(const std::weak_ptr<CMainFrameEventImp>& frame)
{
    auto main = frame.lock();
    if (!main)
        return nullptr;
    OtherToolHost host;
    host.parentWindow = main->GetMainWnd();
    host.showMainWindow = [frame](int show) {
        if (auto window = frame.lock())
            window->ShowMainWindow(show);
    };
    // Tools are installed into the user's data folder and listed in the user's
    // settings: the program's own folder may be read-only.
    host.cataloguePath = UserSettingsFile();
    // Its tiles are built when the page is first shown.
    auto page = CreateOtherToolEventImp(host, QString::fromStdString(ToolsFolder()),
                                        main->GetCurrentPage() != PAGE_OTHER_TOOL);
    // The program ends without releasing its pages: the tool list is saved at the final close.
    std::weak_ptr<COtherToolEventImp> weak = page;
    main->AddClosedHandler([weak]() {
        if (auto p = weak.lock())
            p->SaveAppList();
    });
    return page;
}

QUILLON_REGISTER_MAIN_FRAME_PAGE(PAGE_OTHER_TOOL, kCreationStep, &CreateOtherToolPage);

} // namespace
