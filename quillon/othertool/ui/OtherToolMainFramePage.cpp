// The other tools page joins the main window as page 9. The program links
// this library whole, so nothing needs to name this file.
#include "helper/UserFolders.h"
#include "main/MainFramePageMaker.h"
#include "othertool/ui/OtherToolEventImp.h"

namespace {

std::shared_ptr<IMainFramePage> CreateOtherToolPage(const CMainFramePageMaker& maker)
{
    auto host = maker.NewHost<OtherToolHost>();
    host.showMainWindow = [frame = maker.Frame()](int show) {
        if (auto window = frame.lock())
            window->ShowMainWindow(show);
    };
    // Tools are installed into the user's data folder and listed in the user's
    // settings: the program's own folder may be read-only.
    host.cataloguePath = UserSettingsFile();
    // Its tiles are built when the page is first shown.
    auto page = CreateOtherToolEventImp(host, QString::fromStdString(ToolsFolder()), maker.DeferContents());
    // The program ends without releasing its pages: the tool list is saved at the final close.
    std::weak_ptr<COtherToolEventImp> weak = page;
    maker.Main().AddClosedHandler([weak]() {
        if (auto p = weak.lock())
            p->SaveAppList();
    });
    return page;
}

QUILLON_REGISTER_PAGE(PAGE_OTHER_TOOL, STEP_OTHER_TOOL, &CreateOtherToolPage);

} // namespace
