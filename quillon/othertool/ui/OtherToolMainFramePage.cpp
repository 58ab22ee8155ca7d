// The other tools page joins the main window as page 9. The program links
// this library whole, so nothing needs to name this file.
#include "helper/UserFolders.h"
#include "main/MainFramePageMaker.h"
#include "othertool/ui/OtherToolEventImp.h"

#include <QTimer>

#include <memory>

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
    // The program ends without releasing its pages: the tool list is saved
    // on the way out, once. Its write is started right after the modules were
    // asked to stop, so that it overlaps their stopping; the final close
    // saves it when it comes first.
    std::weak_ptr<COtherToolEventImp> weak = page;
    auto saved = std::make_shared<bool>(false);
    auto save = [weak, saved]() {
        if (*saved)
            return;
        *saved = true;
        if (auto p = weak.lock())
            p->SaveAppList();
    };
    maker.Main().AddExitStartedHandler([save]() { QTimer::singleShot(0, save); });
    maker.Main().AddClosedHandler(save);
    return page;
}

QUILLON_REGISTER_PAGE(PAGE_OTHER_TOOL, STEP_OTHER_TOOL, &CreateOtherToolPage);

} // namespace
