#pragma once
// Loops 1 and 3 to 7 that the upgrade tests pump themselves, and the virtual
// devices' upgrades stepped report by report until none is left.
#include "corvalink/CorvaUpgrade.h"
#include "threadtaskbase/SFMessageLoopManager.h"

#include <map>
#include <memory>

class UpgradeLoops
{
public:
    UpgradeLoops()
    {
        for (int id : {1, 3, 4, 5, 6, 7}) {
            loops[id] = TrivaneBase::CSFMessageLoop::Create(9);
            TrivaneBase::CSFMessageLoopManager::Instance()->RegisterLoop(loops[id], id);
        }
    }
    // Runs one loop's queued tasks; returns how many ran.
    int RunLoop(int id)
    {
        int n = 0;
        while (loops[id]->RunOneTask())
            ++n;
        return n;
    }
    // Every loop until none has work.
    void RunLoops()
    {
        for (bool busy = true; busy;) {
            busy = false;
            for (auto& loop : loops)
                while (loop.second->RunOneTask())
                    busy = true;
        }
    }
    // The loops and the upgrades' reports until nothing moves.
    void RunAll()
    {
        for (int i = 0; i < 1000; ++i) {
            RunLoops();
            if (CorvaUpgradeStepAll() == 0) {
                RunLoops();
                if (CorvaUpgradeStepAll() == 0)
                    return;
            }
        }
    }

    std::map<int, std::shared_ptr<TrivaneBase::CSFMessageLoop>> loops;
};
