// The templates page inside the real main window: page 7, hidden until the
// page switch shows it in manager mode; the device list fills its application
// list, and a device search waits while it does.
#include "support/ShellTestSupport.h"

#include "devicelist/DeviceListUILogic.h"
#include "devicelist/ui/DeviceListModule.h"
#include "main/MainFrameEventImp.h"
#include "template/TemplateXmlFile.h"
#include "template/ui/TemplateEventImp.h"
#include "template/ui/TemplateUsingEventImp.h"

#include <QDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

TEST(TemplateMainFrame, IsPageSevenAndTheDeviceListFillsIt)
{
    const std::string own = QDir::currentPath().toStdString(); // the main window moves to its own folder
    EnsureMainLoop();
    EnsureWorkerLoop();
    auto frame = CreateMainFrame();
    auto page = std::dynamic_pointer_cast<CTemplateEventImp>(frame->GetPage(PAGE_TEMPLATE));
    ASSERT_TRUE(page);
    QWidget* view = dynamic_cast<QWidget*>(page->GetView());
    EXPECT_EQ(frame->GetMainWnd(), view->parentWidget());
    EXPECT_TRUE(view->isHidden());
    auto module = std::dynamic_pointer_cast<CDeviceListModule>(frame->GetDeviceSearchControl());
    ASSERT_TRUE(module);
    ASSERT_TRUE(PumpWithWorkerUntil([&]() { return !module->IsSearching(); }, 20000));
    // Devices as a search reports them.
    auto list = module->GetDeviceListUILogic();
    const std::pair<const char*, const char*> found[] = {
        {"127.0.28.1", "IPC"}, {"127.0.28.3", "NVR"}, {"127.0.28.2", "IPC"}};
    int n = 0;
    for (const auto& f : found) {
        DeviceInfoPtr device = MakeDeviceInfo();
        SearchDeviceRecord& r = device->searchRecord;
        r.ipVersion = 4;
        CopyFixedText(r.ip, f.first);
        r.port = 37777;
        CopyFixedText(r.mac, "02:00:00:00:1c:0" + std::to_string(++n));
        CopyFixedText(r.deviceType, f.second);
        CopyFixedText(r.detailType, std::string(f.second) + "-M");
        CopyFixedText(r.detailTypeLong, std::string(f.second) + "-M");
        CopyFixedText(r.serialNumber, "SN" + std::to_string(n));
        CopyFixedText(r.version, "2.800.0.1");
        r.initStatus = 2;
        device->foundBy = 1;
        device->searchSequence = list->GetSearchSequence();
        list->Task_InsertDevice(device);
    }
    ASSERT_EQ(list->GetDeviceList().size(), 3u);

    auto using_ = page->GetUsingPage();
    page->SwitchMode(1);
    frame->SwitchPage(PAGE_TEMPLATE);
    EXPECT_FALSE(view->isHidden());
    EXPECT_TRUE(dynamic_cast<QWidget*>(using_->GetView())->isHidden()); // each showing starts in manager mode
    EXPECT_EQ(page->GetManagerRadio()->GetCheck(), 1);

    tagTEMPLATEINFO t{};
    std::u16string kind = u"IPC";
    std::copy(kind.begin(), kind.end(), t.DeviceType);
    t.FileManageMode.FileManage = TEMPLATE_FILEMANAGE_NORMAL;
    const std::string path = own + "/ipc.xml";
    ASSERT_EQ(WriteTemplateFile(path, t), TEMPLATE_SAVE_OK);
    ASSERT_TRUE(using_->SelectTemplateFile(path));
    EXPECT_TRUE(module->IsBusy(BusyQuestion::OtherListSorting));
    ASSERT_TRUE(PumpWithWorkerUntil([&]() { return !using_->IsFillingTree(); }));
    EXPECT_FALSE(module->IsBusy(BusyQuestion::OtherListSorting));

    // The cameras of the list are in the tree, the recorder is not.
    ASSERT_TRUE(using_->GetAllDevices().count(u"IPC"));
    std::vector<std::string> ips;
    for (const auto& entry : using_->GetAllDevices().at(u"IPC"))
        ips.push_back(entry.ip);
    std::sort(ips.begin(), ips.end());
    EXPECT_EQ(ips, (std::vector<std::string>{"127.0.28.1", "127.0.28.2"}));
    EXPECT_EQ(using_->GetAllDevices().size(), 1u);
    // The main window's parts go with it, not after it.
    using_.reset();
    page.reset();
    list.reset();
    module.reset();
    frame.reset();
    QApplication::processEvents();
}

} // namespace
