// The program's session joins the main window's orderly exit: closing the
// program during a session logs out before the window closes.
#include "corvalink/CorvaControl.h"
#include "devconfig/ui/SessionModule.h"
#include "main/MainFrameEventImp.h"
#include "threadtaskbase/SFMessageLoopManager.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

#include <thread>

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

// The texts of every message box shown while it lives; each box is closed.
class MessageBoxTexts {
public:
    MessageBoxTexts()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this]() {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible())
                return;
            std::string texts;
            for (QLabel* label : modal->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    texts += (texts.empty() ? "" : "|") + label->text().toStdString();
            shown.push_back(texts);
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(modal, &escape);
        });
        m_timer.start(5);
    }
    std::vector<std::string> shown;

private:
    QTimer m_timer;
};

// A dropped connection of the session's device, reported from the library's
// thread: the session forgets the login (its worker too, so no later read
// goes out on it) and the user hears of it for configured devices and access
// controllers. Another device's drop leaves the session alone.
TEST(SessionModuleTest, DroppedSessionDeviceEndsTheLogin)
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
        for (int i = 0; i < 20; ++i) {
            while (sdk->RunOneTask() + main->RunOneTask() > 0) {
            }
            app.processEvents();
        }
    };
    auto fromLibrary = [](int32_t handle, const char* address) {
        std::thread library([=]() { CMainFrameEventImp::OnDeviceDisconnect(handle, address, 37777, nullptr); });
        library.join();
    };

    auto frame = CreateMainFrame();
    auto session = GetProgramLoginUILogic();
    ASSERT_TRUE(session);
    const struct {
        ENUM_DEVSGROUP_TYPE kind;
        const char* address;
        bool told;
    } cases[] = {
        {DEVSGROUP_CONFIG, "192.168.1.10", true},
        {DEVSGROUP_ACS, "192.168.1.20", true},
        {DEVSGROUP_ANDROID, "192.168.1.40", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        session->SetDevType(1, c.kind);
        session->LoginDevice(c.address, 37777, "admin", "Admin123456", 1, "", false, 0);
        pump();
        const int32_t handle = session->GetLoginID();
        ASSERT_NE(0, handle);
        ASSERT_EQ(handle, session->GetDevLoginHandle());

        MessageBoxTexts boxes;
        fromLibrary(handle + 1000, "10.0.0.99");
        pump();
        EXPECT_EQ(handle, session->GetLoginID());
        EXPECT_EQ(handle, session->GetDevLoginHandle());
        EXPECT_TRUE(boxes.shown.empty());

        fromLibrary(handle, c.address);
        pump();
        EXPECT_EQ(0, session->GetLoginID());
        EXPECT_EQ(0, session->GetDevLoginHandle());
        if (c.told) {
            ASSERT_EQ(1u, boxes.shown.size());
            EXPECT_NE(std::string::npos, boxes.shown[0].find(std::string("Device is offline:") + c.address));
        } else {
            EXPECT_TRUE(boxes.shown.empty());
        }
    }
    frame.reset();
    pump();
    CorvaResetFleet();
}

} // namespace
