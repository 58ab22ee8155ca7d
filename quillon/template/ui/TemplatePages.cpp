// The templates page joins the main window as page 7 (no navigation button
// selects it) after the device list (step 4), which fills its application list.
// The program links this library whole.
#include "devicelist/ui/DeviceListModule.h"
#include "main/MainFrameEventImp.h"
#include "main/MainFramePage.h"
#include "template/ui/TemplateEditEventImp.h"
#include "template/ui/TemplateEventImp.h"
#include "template/ui/TemplateLoadEventImp.h"
#include "template/ui/TemplateUsingEventImp.h"

namespace {

const int kCreationStep = 10;

std::shared_ptr<IMainFramePage> CreateTemplatePage(const std::weak_ptr<CMainFrameEventImp>& frame)
{
    auto main = frame.lock();
    if (!main)
        return nullptr;
    TemplatePageShell shell;
    shell.parentWindow = main->GetMainWnd();
    shell.owner = frame;
    shell.deviceList = DeviceListLogicOf(frame);
    // Its controls and sub-pages are built when the page is first shown.
    std::shared_ptr<CTemplateEventImp> page =
        CTemplateEventImp::Create(shell, main->GetCurrentPage() != PAGE_TEMPLATE);
    if (auto module = DeviceListModuleOf(main)) {
        std::weak_ptr<CTemplateEventImp> weak = page;
        module->SetTemplatePage(page, [weak]() {
            auto p = weak.lock();
            return p && p->IsFillingTree();
        });
        module->SetTemplateLoadPage([weak]() -> std::shared_ptr<ITemplateLoadPage> {
            auto p = weak.lock();
            auto manager = p ? p->GetBuiltEditPage() : nullptr;
            return manager ? manager->GetLoadPage() : nullptr;
        });
    }
    return page;
}

QUILLON_REGISTER_MAIN_FRAME_PAGE(PAGE_TEMPLATE, kCreationStep, &CreateTemplatePage);

} // namespace
