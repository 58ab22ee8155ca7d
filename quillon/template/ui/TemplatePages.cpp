// The templates page joins the main window as page 7 (no navigation button
// selects it) after the device list (STEP_DEVICE_LIST), which fills its application list.
// The program links this library whole.
#include "devicelist/ui/DeviceListModule.h"
#include "main/MainFramePageMaker.h"
#include "template/ui/TemplateEditEventImp.h"
#include "template/ui/TemplateEventImp.h"
#include "template/ui/TemplateLoadEventImp.h"
#include "template/ui/TemplateUsingEventImp.h"

namespace {

std::shared_ptr<IMainFramePage> CreateTemplatePage(const CMainFramePageMaker& maker)
{
    auto shell = maker.NewHost<TemplatePageShell>();
    shell.owner = maker.Frame();
    shell.deviceList = DeviceListLogicOf(maker.Frame());
    // Its controls and sub-pages are built when the page is first shown.
    std::shared_ptr<CTemplateEventImp> page = CTemplateEventImp::Create(shell, maker.DeferContents());
    // Searches wait while the application page's tree is filled.
    if (auto module = DeviceListModuleOf(maker.MainPtr()))
        module->AddBusyAnswer(BusyQuestion::OtherListSorting,
                              PageAnswers(page, [](CTemplateEventImp& p) { return p.IsFillingTree(); }));
    return page;
}

QUILLON_REGISTER_PAGE(PAGE_TEMPLATE, STEP_TEMPLATE, &CreateTemplatePage);

} // namespace
