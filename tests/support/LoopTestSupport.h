#pragma once
// Loops 1 and 3 that tests pump themselves.
#include "threadtaskbase/SFMessageLoopManager.h"
#include "threadtaskbase/TaskBase.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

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

// Collects the task trace while it lives: Has(target, origin) tells whether a
// post to target was traced as coming from origin.
class TaskTraceCapture
{
public:
    TaskTraceCapture()
    {
        Lines().clear();
        TrivaneBase::SetTaskTraceOutput(&Capture);
        TrivaneBase::SetTaskTraceLevel(1);
        TrivaneBase::TaskTraceSwitch = 1;
    }
    ~TaskTraceCapture()
    {
        TrivaneBase::TaskTraceSwitch = 0;
        TrivaneBase::SetTaskTraceOutput(nullptr);
    }
    bool Has(const std::string& target, const std::string& origin) const
    {
        const std::string wanted = "<" + target + "> called by <" + origin + ">";
        std::lock_guard<std::mutex> lock(Guard());
        for (const std::string& line : Lines())
            if (line.find(wanted) != std::string::npos)
                return true;
        return false;
    }
    // The lines traced so far, oldest first.
    std::vector<std::string> Traced() const
    {
        std::lock_guard<std::mutex> lock(Guard());
        return Lines();
    }

private:
    static std::mutex& Guard()
    {
        static std::mutex m;
        return m;
    }
    static std::vector<std::string>& Lines()
    {
        static std::vector<std::string> lines;
        return lines;
    }
    static void Capture(const char* line)
    {
        std::lock_guard<std::mutex> lock(Guard());
        Lines().push_back(line);
    }
};
