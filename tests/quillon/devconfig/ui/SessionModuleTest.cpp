// The program's session joins the main window's orderly exit: closing the
// program during a session logs out before the window closes.
#include "corvalink/CorvaControl.h"
#include "devconfig/ui/SessionModule.h"
#include "main/MainFrameEventImp.h"
#include "threadtaskbase/SFMessageLoopManager.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

TEST(SessionModuleTest, ExitLogsOutTheSessionsDevice)
{
    int argc = 1;
    char name[] = "session_module_test";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    auto main = TrivaneBase::CSFMessageLoop::Create(9);
    auto sdk = TrivaneBase::CSFMessageLoop::Create(9);
    TrivaneBase::CSFMessageLoopManager::Instance()->RegisterLoop(main, TrivaneBase::ML_MAIN);
    TrivaneBase::CSFMessageLoopManager::Instance()->RegisterLoop(sdk, TrivaneBase::ML_SDK);
    ASSERT_EQ(1, CorvaLoadFleet(SESSION_FIXTURE_DIR "/SessionFleet.json"));
    auto pump = [&] {
        while (sdk->RunOneTask() + main->RunOneTask() > 0) {
        }
        app.processEvents();
    };

    auto frame = CreateMainFrame();
    auto session = GetProgramLoginUILogic();
    ASSERT_TRUE(session);
    session->SetDevType(1, DEVSGROUP_ANDROID);
    session->LoginDevice("192.168.1.40", 37777, "admin", "Admin123456", 1, "", false, 0);
    pump();
    ASSERT_NE(0, session->GetDevLoginHandle());

    frame->BeginExit();
    EXPECT_EQ(0, frame->GetExitMap().at(MODULE_SESSION));
    pump();
    EXPECT_EQ(1, frame->GetExitMap().at(MODULE_SESSION));
    EXPECT_EQ(0, session->GetDevLoginHandle());
    frame.reset();
    pump();
    CorvaResetFleet();
}

} // namespace
