// The templates page inside the real main window: page 7, hidden until the
// page switch shows it in manager mode; the device list fills its application
// list, and a device search waits while it does. The whole flow: a template
// written in the editor goes to the application page, is applied to ticked
// virtual devices with a "Details" per device, and a camera's own settings
// exported back open in the editor.
#include "support/ShellTestSupport.h"

#include "TemplateListedDevice.h"

#include "quillon/template/TemplateTestRecords.h"

#include "corvalink/CorvaControl.h"
#include "corvalink/corvalink.h"
#include "devicelist/ui/DeviceListModule.h"
#include "devicestore/DeviceListUILogic.h"
#include "main/MainFrameEventImp.h"
#include "template/TemplateConfigUILogic.h"
#include "template/TemplateResultMask.h"
#include "template/TemplateXmlFile.h"
#include "template/ui/TemplateApplyDlg.h"
#include "template/ui/TemplateApplyResultDlg.h"
#include "template/ui/TemplateEditEventImp.h"
#include "template/ui/TemplateEditorEventImp.h"
#include "template/ui/TemplateEventImp.h"
#include "template/ui/TemplateInfoEventImp.h"
#include "template/ui/TemplateLoadApplyDlg.h"
#include "template/ui/TemplateLoadEventImp.h"
#include "template/ui/TemplateTreeEventImp.h"
#include "template/ui/TemplateUsingEventImp.h"
#include "template/ui/TempletOptionDlg.h"

#include <QDir>
#include <QFile>
#include <QWidget>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// The application page is made after the page's first showing (which holds
// the window less), hidden in manager mode; or at once when chosen first.
TEST(TemplateMainFrame, TheApplicationPageFollowsTheFirstShowingOrComesWhenChosen)
{
    EnsureMainLoop();
    EnsureWorkerLoop();
    for (const bool chosenAtOnce : {false, true}) {
        SCOPED_TRACE(chosenAtOnce ? "chosen at once" : "after the showing");
        auto frame = CreateMainFrame();
        auto page = std::dynamic_pointer_cast<CTemplateEventImp>(frame->GetPage(PAGE_TEMPLATE));
        ASSERT_TRUE(page);
        frame->SwitchPage(PAGE_TEMPLATE);
        ASSERT_TRUE(page->GetBuiltEditPage());
        EXPECT_FALSE(page->GetBuiltUsingPage());
        if (chosenAtOnce)
            page->SwitchMode(1);
        else
            ASSERT_TRUE(PumpWithWorkerUntil([&] { return page->GetBuiltUsingPage() != nullptr; }, 5000));
        auto using_ = page->GetBuiltUsingPage();
        ASSERT_TRUE(using_);
        const QWidget* usingView = dynamic_cast<QWidget*>(using_->GetView());
        EXPECT_EQ(usingView->isHidden(), !chosenAtOnce);
        EXPECT_EQ(usingView->width(), dynamic_cast<QWidget*>(page->GetView())->width()) << "laid out with the page";
        auto summary = using_->GetSummary();
        ASSERT_TRUE(summary);
        if (chosenAtOnce) {
            EXPECT_TRUE(summary->Label(TI_NAME)) << "shown with its summary's rows";
        }
        // Events run a while, the deferred making's timer among them.
        PumpWithWorkerUntil([] { return false; }, 100);
        EXPECT_EQ(page->GetBuiltUsingPage(), using_) << "made once";
        // The summary's rows follow in a turn of their own while the page is hidden.
        ASSERT_TRUE(summary->Label(TI_FILEMANAGE));
        EXPECT_TRUE(dynamic_cast<QWidget*>(summary->Label(TI_FILEMANAGE))->isVisibleTo(usingView));
    }
}

// Built ahead in part, the page makes no application page when asked for
// one: that waits for the whole page. Shown, the manager page ends with its
// export page laid out in it.
TEST(TemplateMainFrame, PagePartlyBuiltAheadMakesTheApplicationPageOnlyWhenWhole)
{
    EnsureMainLoop();
    EnsureWorkerLoop();
    auto frame = CreateMainFrame();
    auto page = std::dynamic_pointer_cast<CTemplateEventImp>(frame->GetPage(PAGE_TEMPLATE));
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->BuildAhead());
    ASSERT_TRUE(page->GetBuiltEditPage());
    ASSERT_FALSE(page->IsContentsBuilt());
    EXPECT_FALSE(page->GetUsingTarget());
    EXPECT_FALSE(page->GetBuiltUsingPage());
    EXPECT_FALSE(page->GetBuiltEditPage()->GetLoadPage());
    frame->SwitchPage(PAGE_TEMPLATE);
    ASSERT_TRUE(page->IsContentsBuilt());
    EXPECT_FALSE(page->GetBuiltUsingPage()) << "made after the first showing";
    auto load = page->GetBuiltEditPage()->GetLoadPage();
    ASSERT_TRUE(load);
    const QWidget* edit = dynamic_cast<QWidget*>(page->GetBuiltEditPage()->GetView());
    const QWidget* exportView = dynamic_cast<QWidget*>(load->GetView());
    ASSERT_TRUE(edit && exportView);
    EXPECT_EQ(edit, exportView->parentWidget());
    EXPECT_EQ(QRect(1, 8, edit->width() - 2, edit->height() - 55), exportView->geometry());
    ASSERT_TRUE(PumpWithWorkerUntil([&] { return page->GetBuiltUsingPage() != nullptr; }, 5000));
}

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
    for (const auto& f : found)
        ListTemplateDevice(*list, f.first, f.second, "02:00:00:00:1c:0" + std::to_string(++n));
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

std::string Text(CSFTreeCtrl* tree, void* item);
void* DeviceItem(CSFTreeCtrl* tree, const std::string& ip);

// "New", then yes to exporting while the program's first device search runs:
// the export tree stays empty when that search ends, lists the found devices
// once the user searches, keeps its devices and selection when the page is
// left and entered again, and lists the records of a later device search
// (with the account they got) once it ends.
TEST(TemplateMainFrame, ExportTreeStaysEmptyUntilTheUserSearches)
{
    EnsureMainLoop();
    EnsureWorkerLoop();
    auto frame = CreateMainFrame();
    auto page = std::dynamic_pointer_cast<CTemplateEventImp>(frame->GetPage(PAGE_TEMPLATE));
    auto module = std::dynamic_pointer_cast<CDeviceListModule>(frame->GetDeviceSearchControl());
    ASSERT_TRUE(page && module);
    ASSERT_TRUE(module->IsSearching());
    frame->SwitchPage(PAGE_TEMPLATE);
    auto edit = page->GetEditPage();
    OnNextModal([](QWidget* box) { PressKey(box, Qt::Key_Return); });
    edit->OnNewTemplate();
    ASSERT_EQ(edit->GetPageState(), TEMPLATE_STATE_EXPORTING);
    auto load = edit->GetLoadPage();
    CSFTreeCtrl* tree = load->GetTree()->GetTreeCtrl();
    auto list = module->GetDeviceListUILogic();
    ListTemplateDevice(*list, "127.0.27.1", "IPC", "02:00:00:00:1b:01");
    ListTemplateDevice(*list, "127.0.27.2", "NVR", "02:00:00:00:1b:02");
    ASSERT_TRUE(PumpWithWorkerUntil([&]() { return !module->IsSearching(); }, 20000));
    PumpWithWorkerUntil([]() { return false; }, 200);
    EXPECT_EQ(tree->GetChildItem(SFTREE_ROOT), nullptr); // nothing listed before a search
    edit->OnReturn();
    OnNextModal([](QWidget* box) { PressKey(box, Qt::Key_Return); });
    edit->OnNewTemplate();
    PumpWithWorkerUntil([]() { return false; }, 200);
    EXPECT_EQ(tree->GetChildItem(SFTREE_ROOT), nullptr); // nor when the page is entered again

    load->SearchDevice("");
    ASSERT_TRUE(PumpWithWorkerUntil([&]() { return DeviceItem(tree, "127.0.27.2") != nullptr; }));
    EXPECT_TRUE(DeviceItem(tree, "127.0.27.1"));

    load->GetTree()->OnItemClick(DeviceItem(tree, "127.0.27.2"), 0);
    edit->OnReturn();
    ListTemplateDevice(*list, "127.0.27.3", "IPC", "02:00:00:00:1b:03");
    OnNextModal([](QWidget* box) { PressKey(box, Qt::Key_Return); });
    edit->OnNewTemplate();
    PumpWithWorkerUntil([]() { return false; }, 200);
    EXPECT_FALSE(DeviceItem(tree, "127.0.27.3")); // no search since the fill: the tree stays
    ASSERT_TRUE(load->GetTree()->GetSelectedDevice());
    EXPECT_EQ(FixedText(load->GetTree()->GetSelectedDevice()->searchRecord.ip), "127.0.27.2");

    module->StartSearch();
    ASSERT_TRUE(PumpWithWorkerUntil([&]() { return module->IsSearching(); }));
    ListTemplateDevice(*list, "127.0.27.3", "IPC", "02:00:00:00:1b:03");
    ASSERT_TRUE(PumpWithWorkerUntil([&]() { return !module->IsSearching(); }, 20000));
    ASSERT_TRUE(PumpWithWorkerUntil([&]() { return DeviceItem(tree, "127.0.27.3") != nullptr; }));
    EXPECT_FALSE(DeviceItem(tree, "127.0.27.2")); // not found by this search
    EXPECT_FALSE(load->GetTree()->GetSelectedDevice());

    load.reset();
    edit.reset();
    page.reset();
    list.reset();
    module.reset();
    frame.reset();
    QApplication::processEvents();
}

std::string Text(CSFTreeCtrl* tree, void* item)
{
    char16_t buffer[128] = {0};
    tree->GetTreeItemText(item, buffer, 127);
    return QString::fromStdU16String(buffer).toStdString();
}

// The device item of a group whose text holds the address.
void* DeviceItem(CSFTreeCtrl* tree, const std::string& ip)
{
    for (void* g = tree->GetChildItem(SFTREE_ROOT); g; g = tree->GetNextSiblingItem(g))
        for (void* i = tree->GetChildItem(g); i; i = tree->GetNextSiblingItem(i))
            if (Text(tree, i).find(ip) != std::string::npos)
                return i;
    return nullptr;
}

void Shot(QWidget* widget, const char* name)
{
    QApplication::processEvents();
    widget->grab().save(QStringLiteral(SHOT_DIR "/") + name);
}

std::string Camera(const std::string& ip, int mainFormats)
{
    return R"({"mac":"02:00:00:00:1d:0)" + ip.substr(ip.rfind('.') + 1) + R"(","ip":")" + ip +
           R"(","deviceType":"IPC","videoInputs":1,"accounts":[{"user":"admin","password":"Admin123456"}],)" +
           R"("devConfigRecords":{"8":")" + kTemplateTestClock + R"("},"channelConfigs":{"Encode":[{"MainFormat":)" +
           TemplateTestFormats(mainFormats) + R"(,"ExtraFormat":)" + TemplateTestFormats(3) + "}]}}";
}

TEST(TemplateMainFrame, WrittenAppliedDetailedAndExportedInTheMainWindow)
{
    // Templates go to the per-user folder; here it lies in the test's own folder.
    qputenv("XDG_DATA_HOME", QDir::current().absoluteFilePath(QStringLiteral("data")).toUtf8());
    EnsureMainLoop();
    EnsureWorkerLoop();
    auto frame = CreateMainFrame();
    auto page = std::dynamic_pointer_cast<CTemplateEventImp>(frame->GetPage(PAGE_TEMPLATE));
    ASSERT_TRUE(page);
    auto module = std::dynamic_pointer_cast<CDeviceListModule>(frame->GetDeviceSearchControl());
    ASSERT_TRUE(module);
    ASSERT_TRUE(PumpWithWorkerUntil([&]() { return !module->IsSearching(); }, 20000));
    QWidget* window = static_cast<QWidget*>(frame->GetMainWnd());
    window->resize(1280, 800);

    // Three cameras: a good one, one listed with a wrong password, one with a
    // single main format; the list holds them as a search and a login would.
    ASSERT_EQ(1, CorvaLoadFleetText((R"({"devices":[)" + Camera("127.0.29.1", 3) + "," + Camera("127.0.29.2", 3) +
                                     "," + Camera("127.0.29.3", 1) + "]}")
                                        .c_str()));
    auto list = module->GetDeviceListUILogic();
    const std::pair<const char*, const char*> listed[] = {
        {"127.0.29.1", "Admin123456"}, {"127.0.29.2", "wrong-pass"}, {"127.0.29.3", "Admin123456"}};
    for (const auto& l : listed)
        ListTemplateDevice(*list, l.first, "IPC", std::string("02:00:00:00:1d:0") + l.first[9], l.second);

    frame->SwitchPage(PAGE_TEMPLATE);
    auto edit = page->GetEditPage();
    auto using_ = page->GetUsingPage();
    ASSERT_TRUE(edit && using_);
    QWidget* editView = dynamic_cast<QWidget*>(edit->GetView());
    EXPECT_TRUE(editView->isVisible());

    // A blank template ("New", No to exporting), every kind's editor pictured.
    OnNextModal([](QWidget* box) { PressKey(box, Qt::Key_Escape); });
    edit->OnNewTemplate();
    ASSERT_EQ(edit->GetPageState(), TEMPLATE_STATE_EDITING);
    const std::pair<int, const char*> kinds[] = {{TM_RADIO_NVR, "template_join_manager_nvr.png"},
                                                 {TM_RADIO_DVR, "template_join_manager_dvr.png"},
                                                 {TM_RADIO_SD, "template_join_manager_sd.png"},
                                                 {TM_RADIO_IPC, "template_join_manager_ipc.png"}};
    for (const auto& k : kinds) {
        edit->Radio(k.first)->SetCheck(1);
        edit->RADIO_OnClicked(1, k.first, POINT{0, 0});
        EXPECT_TRUE(dynamic_cast<QWidget*>(edit->Editor(k.first)->GetView())->isVisible()) << k.second;
        Shot(window, k.second);
    }
    // Written in the IPC editor: every section on, brightness by the slider.
    CTemplateEditorEventImp* editor = edit->Editor(TM_RADIO_IPC);
    tagTEMPLATEINFO written = TemplateTestRecord();
    editor->SetTemplateInfo(written);
    editor->Controls().brightness->SetPos(37);
    edit->NameField()->SetWindowTextW(u"Lobby");

    // "Template Application" hands it over (no file of that name yet: no question).
    page->GetApplyRadio()->SetCheck(1);
    page->RADIO_OnClicked(1, 1084, POINT{0, 0});
    EXPECT_EQ(page->GetApplyRadio()->GetCheck(), 1);
    EXPECT_TRUE(dynamic_cast<QWidget*>(using_->GetView())->isVisible());
    EXPECT_FALSE(editView->isVisible());
    const std::string path = QDir::current().absoluteFilePath(QStringLiteral("data")).toStdString();
    EXPECT_EQ(using_->GetTemplatePath().rfind(path, 0), 0u) << using_->GetTemplatePath();
    EXPECT_EQ(using_->GetApplyOption(), 3);
    ASSERT_TRUE(PumpWithWorkerUntil([&]() { return !using_->IsFillingTree(); }));
    CSFTreeCtrl* tree = using_->GetTree();
    for (const auto& l : listed) {
        void* item = DeviceItem(tree, l.first);
        ASSERT_TRUE(item) << l.first;
        tree->SetCheck(item, 1);
    }
    using_->OnItemCheckStateChanged(nullptr, 1);

    // Apply: OK in the progress dialog, the devices run, the dialog closes.
    auto applyDlg = using_->GetApplyDlg();
    auto config = using_->GetConfigUILogic();
    OnNextModal([&](QWidget*) {
        applyDlg->OnBtnOK();
        PumpWithWorkerUntil([&]() { return !config->IsRunning(); }, 20000);
    });
    using_->OnApply();
    EXPECT_EQ(config->IsRunning(), 0);
    const auto mask = [&](const char* ip) {
        return config->GetResultMask(reinterpret_cast<intptr_t>(DeviceItem(tree, ip)));
    };
    struct Want
    {
        const char* ip;
        unsigned entry; // the entry that tells the outcome
    } wants[] = {{"127.0.29.1", TEMPLATE_RESULT_STARTED},
                 {"127.0.29.2", TEMPLATE_RESULT_LOGIN},
                 {"127.0.29.3", TEMPLATE_RESULT_ENCODE}};
    for (const Want& w : wants) {
        const TemplateResultMask m = mask(w.ip);
        EXPECT_TRUE(TestMaskBit(m.bytes, w.entry)) << w.ip;
        EXPECT_EQ(TestMaskBit(m.bytes, TEMPLATE_RESULT_STARTED), w.entry == TEMPLATE_RESULT_STARTED) << w.ip;
    }
    Shot(window, "template_join_application.png");

    // "Details" of the camera with the wrong password.
    auto resultDlg = using_->GetResultDlg();
    bool detailsShown = false;
    OnNextModal([&](QWidget* dlg) {
        detailsShown = dlg == dynamic_cast<QWidget*>(resultDlg->GetDialog());
        Shot(dlg, "template_join_details.png");
        PressKey(dlg, Qt::Key_Escape);
    });
    POINT pt{0, 0};
    using_->OnItemDbClick(DeviceItem(tree, "127.0.29.2"), pt);
    EXPECT_TRUE(detailsShown);

    // "Other Template>>" takes another file over through the file dialog.
    // (a copy of the one written: the file's name names the template).
    const std::string otherPath = QDir::current().absoluteFilePath(QStringLiteral("hall.xml")).toStdString();
    ASSERT_TRUE(QFile::copy(QString::fromStdString(using_->GetTemplatePath()), QString::fromStdString(otherPath)));
    auto fileDlg = using_->GetFileDlg();
    ASSERT_TRUE(fileDlg);
    EXPECT_EQ(fileDlg->GetMode(), TEMPLET_OPEN);
    OnNextModal([&](QWidget*) {
        fileDlg->GetPathEdit()->SetWindowTextW(QString::fromStdString(otherPath).toStdU16String().c_str());
        fileDlg->OnOK();
    });
    using_->OnOtherTemplate();
    EXPECT_EQ(using_->GetTemplatePath(), otherPath);
    EXPECT_EQ(edit->GetPageState(), TEMPLATE_STATE_EDITING);
    ASSERT_TRUE(PumpWithWorkerUntil([&]() { return !using_->IsFillingTree(); }));

    // Back to the manager: the application page's template opens in its editor.
    page->GetManagerRadio()->SetCheck(1);
    page->RADIO_OnClicked(1, 1083, pt);
    EXPECT_EQ(page->GetManagerRadio()->GetCheck(), 1);
    EXPECT_TRUE(editView->isVisible());
    ASSERT_EQ(edit->GetPageState(), TEMPLATE_STATE_EDITING);
    char16_t name[129] = {};
    edit->GetTemplateName(name, 129);
    EXPECT_EQ(std::u16string(name), u"hall");
    edit->OnReturn();

    // Export from the good camera: the user's search lists the found devices
    // in the export tree; the wait dialog's OK runs the export.
    OnNextModal([](QWidget* box) { PressKey(box, Qt::Key_Return); });
    edit->OnNewTemplate();
    ASSERT_EQ(edit->GetPageState(), TEMPLATE_STATE_EXPORTING);
    auto load = edit->GetLoadPage();
    ASSERT_NE(load->DeviceListFollower(), nullptr); // it follows the list it fills from
    CSFTreeCtrl* exportTree = load->GetTree()->GetTreeCtrl();
    load->SearchDevice("");
    ASSERT_TRUE(PumpWithWorkerUntil([&]() { return DeviceItem(exportTree, "127.0.29.3") != nullptr; }));
    load->GetTree()->OnItemClick(DeviceItem(exportTree, "127.0.29.1"), 0);
    OnNextModal([&](QWidget* dlg) {
        Shot(dlg, "template_join_export_question.png");
        load->GetApplyDlg()->OnBtnOK();
        Shot(dlg, "template_join_export_wait.png");
        PumpWithWorkerUntil([&]() { return !load->IsExporting(); }, 20000);
    });
    load->StartExport();
    EXPECT_EQ(load->IsExporting(), 0);
    ASSERT_EQ(edit->GetPageState(), TEMPLATE_STATE_EDITING);
    EXPECT_EQ(edit->Radio(TM_RADIO_IPC)->GetCheck(), 1);
    // The camera's own settings are what was applied to it.
    tagTEMPLATEINFO exported{};
    ASSERT_TRUE(editor->GetTemplateInfo(exported));
    EXPECT_EQ(exported.VideoColor.Brightness, 37);
    EXPECT_EQ(exported.VideoColor.ColorMode, written.VideoColor.ColorMode);
    EXPECT_EQ(exported.VideoColor.Contrast, written.VideoColor.Contrast);

    // The controllers go before the windows they sit on.
    fileDlg.reset();
    resultDlg.reset();
    applyDlg.reset();
    config.reset();
    load.reset();
    edit.reset();
    using_.reset();
    page.reset();
    list.reset();
    module.reset();
    frame.reset();
    QApplication::processEvents();
    NetCleanup();
    CorvaResetFleet();
}

} // namespace
