// The loops as the program runs them: loop 1 on the test thread inside Qt's
// event loop, loops 2 to 8 on worker threads of their own, so that device
// work and its results cross threads as they do in the program (unlike
// TestLoops, where the test runs every loop itself).
#pragma once

#include "threadtaskbase/SFMessageLoopManager.h"
#include "threadtaskbase/SFThreadEx_Qt.h"

#include <functional>
#include <memory>
#include <vector>

class ProgramLoops
{
public:
    // Needs a QCoreApplication (or a QApplication) on the test thread.
    ProgramLoops();
    // Stops every loop, as the program does when it quits.
    ~ProgramLoops();
    ProgramLoops(const ProgramLoops&) = delete;
    ProgramLoops& operator=(const ProgramLoops&) = delete;

    // Posts a task to a loop (ML_SDK: the device worker).
    void Post(int loop, std::function<void()> task);
    // Runs the test thread's events until done() holds; false after timeoutMs.
    bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 60000);

private:
    std::shared_ptr<TrivaneBase::CSFMessageLoop> m_main;
    std::vector<std::shared_ptr<TrivaneBase::CSFThreadEx_Qt>> m_workers;
};
