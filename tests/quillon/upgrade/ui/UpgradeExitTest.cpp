// Closing the program's main window while a firmware batch runs: the exit asks
// the upgrade page to stop, every upload ends, and only then does the window
// close and the device library go down. Linked as the program is linked.
#include "support/ShellTestSupport.h"
#include "support/UpgradePageTestSupport.h"

#include "corvalink/CorvaControl.h"
#include "corvalink/CorvaUpgrade.h"
#include "main/MainFrameEventImp.h"
#include "main/ToolBarEventImp.h"
#include "threadtaskbase/SFMessageLoopManager.h"
#include "upgrade/UpgradeUILogic.h"
#include "upgrade/ui/UpgradeEventImp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

const int kDevices = 7;

std::string Ip(int i)
{
    return "10.61.0." + std::to_string(i + 1);
}

std::string Mac(int i)
{
    return "02:00:00:00:61:0" + std::to_string(i);
}

// Loops 4 to 7 of the batch, run on this thread like loop 3.
std::vector<std::shared_ptr<TrivaneBase::CSFMessageLoop>> WorkerLoops()
{
    std::vector<std::shared_ptr<TrivaneBase::CSFMessageLoop>> loops;
    auto manager = TrivaneBase::CSFMessageLoopManager::Instance();
    for (int id = 3; id <= 7; ++id) {
        if (!manager->GetLoop(id))
            manager->RegisterLoop(TrivaneBase::CSFMessageLoop::Create(9), id);
        loops.push_back(manager->GetLoop(id));
    }
    return loops;
}

int StopsBeforeCleanup()
{
    int stops = 0;
    CorvaCallLogEntry e{};
    for (int i = 0; i < CorvaGetCallLogCount() && CorvaGetCallLogEntry(i, &e); ++i) {
        if (std::strcmp(e.entry, "NetCleanup") == 0)
            break;
        if (std::strcmp(e.entry, "NetStopUpgrade") == 0 && e.result == 1)
            ++stops;
    }
    return stops;
}

TEST(UpgradeExitTest, ClosingTheWindowStopsTheBatchThenCloses)
{
    EnsureMainLoop();
    EnsureWorkerLoop();
    const auto loops = WorkerLoops();
    auto pump = [&loops](const std::function<bool()>& done) {
        return PumpUntil(
            [&]() {
                for (bool busy = true; busy;) {
                    busy = false;
                    for (const auto& loop : loops)
                        while (loop->RunOneTask())
                            busy = true;
                }
                return done();
            },
            30000);
    };

    std::ostringstream fleet;
    fleet << R"({"devices":[)";
    for (int i = 0; i < kDevices; ++i)
        fleet << (i ? "," : "") << R"({"mac":")" << Mac(i) << R"(","ip":")" << Ip(i)
              << R"(","deviceType":"IPC","version":"1.0","accounts":[{"user":"admin","password":"good-pass"}]})";
    fleet << "]}";
    ASSERT_EQ(CorvaLoadFleetText(fleet.str().c_str()), 1);
    CorvaSetUpgradeManual(1);
    std::ofstream("fw.bin") << "PK" << std::string(998, 'x');

    auto frame = CreateMainFrame();
    ASSERT_TRUE(PumpUntil([&]() { return frame->GetMainWnd()->isVisible(); }));
    auto page = std::dynamic_pointer_cast<CUpgradeEventImp>(frame->GetPage(PAGE_UPGRADE));
    ASSERT_TRUE(page);
    for (int i = 0; i < kDevices; ++i)
        ShowOnUpgradePage(*page, Ip(i), Mac(i), "IPC", "1.0");
    CSFListCtrl* list = page->GetListCtrl();
    ASSERT_EQ(list->GetItemCount(), kDevices);
    for (int row = 0; row < kDevices; ++row)
        list->SetCheck(row, 1);
    page->StartUpgradeAll("fw.bin");
    // Five uploads under way, the package partly sent.
    ASSERT_TRUE(pump([]() { return CorvaGetUpgradeCount() == 5; }));
    CorvaUpgradeStepAll();
    // Every one of the five has its handle and is sending on this side too:
    // on a loaded machine the last start's answer may still be on its way.
    auto sending = [&]() {
        int n = 0;
        for (const auto& task : page->GetUILogic()->Tasks().Snapshot())
            n += task->transferState == 1 && task->upgradeHandle > 0;
        return n;
    };
    ASSERT_TRUE(pump([&]() { return sending() == 5; }));
    ASSERT_TRUE(page->IsAnyTaskSending());
    ASSERT_EQ(page->GetUpgradeStatus(), 1);
    CorvaClearCallLog();

    // "Program is sending file": the user closes all the same.
    OnNextModal([](QWidget* w) { PressKey(w, Qt::Key_Return); });
    frame->GetToolBar()->OnCloseClicked();
    ASSERT_TRUE(PumpUntil([&]() { return frame->IsExitRequested(); }));
    EXPECT_FALSE(frame->GetMainWnd()->isVisible());

    ASSERT_TRUE(pump([&]() { return frame->IsClosed(); }));
    EXPECT_EQ(frame->GetExitMap().at(MODULE_UPGRADE), 1);
    EXPECT_EQ(page->GetUpgradeStatus(), 0);
    // The page ended the uploads itself, before the library went down.
    EXPECT_EQ(StopsBeforeCleanup(), 5);
    EXPECT_EQ(CorvaGetUpgradeCount(), 0);
    // The rows go with the window: none was drawn as cancelled on the way out.
    for (int row = 0; row < kDevices; ++row)
        EXPECT_EQ(page->GetResultCode(row), CUpgradeEventImp::kNoResult) << row;
    page.reset();
    frame.reset();
    QApplication::processEvents();
}

} // namespace
