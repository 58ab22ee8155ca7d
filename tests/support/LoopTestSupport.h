#pragma once
// Loops 1 and 3 that tests pump themselves.
#include "threadtaskbase/SFMessageLoopManager.h"

#include <memory>

// Loops 1 and 3 without threads of their own: the test runs their tasks.
class TestLoops
{
public:
    TestLoops()
    {
        main = TrivaneBase::CSFMessageLoop::Create(9);
        sdk = TrivaneBase::CSFMessageLoop::Create(9);
        TrivaneBase::CSFMessageLoopManager::Instance()->RegisterLoop(main, TrivaneBase::ML_MAIN);
        TrivaneBase::CSFMessageLoopManager::Instance()->RegisterLoop(sdk, TrivaneBase::ML_SDK);
    }
    // Runs every queued task of loop 1; returns how many ran.
    int RunMain()
    {
        int n = 0;
        while (main->RunOneTask())
            ++n;
        return n;
    }
    int RunSdk()
    {
        int n = 0;
        while (sdk->RunOneTask())
            ++n;
        return n;
    }
    // Both loops until neither has work.
    void RunAll()
    {
        while (RunSdk() + RunMain() > 0) {
        }
    }
    std::shared_ptr<TrivaneBase::CSFMessageLoop> main, sdk;
};
