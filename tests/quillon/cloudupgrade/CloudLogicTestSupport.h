/*
 * Lets a test drive the cloud upgrade logic from its own thread and see what it shows. Tasks
 * posted to the registered loops wait until Loops runs them, so a test decides when the logic
 * moves on. The logic reports to RecordingPage, which keeps the latest state of each row and lists
 * of messages, and FakeTimer fires only when the test calls Tick(). A test creates Loops before
 * the logic that posts to them, starts some work, pumps with RunUntil() and then reads the page's
 * fields.
 */
#pragma once
// Loops 1 to 3 pumped by the test, a fake minute timer and a page that records
// what the cloud upgrade logic shows.
#include "cloudupgrade/CloudUpgradeUILogic.h"
#include "corvalink/CorvaUpgrade.h"
#include "threadtaskbase/SFMessageLoopManager.h"

#include <chrono>
#include <functional>
#include <map>
#include <thread>
#include <vector>

namespace cloudtest {

class Loops
{
public:
    Loops()
    {
        for (int id : {1, 2, 3}) {
            loops[id] = TrivaneBase::CSFMessageLoop::Create(9);
            TrivaneBase::CSFMessageLoopManager::Instance()->RegisterLoop(loops[id], id);
        }
    }
    // Runs the queued tasks on the calling thread and returns how many ran. A task on loop 3 may
    // post to loop 1, which this pass has already emptied, so passes repeat until one finds
    // nothing to run.
    int RunLoops()
    {
        int n = 0;
        for (bool busy = true; busy;) {
            busy = false;
            for (auto& loop : loops)
                while (loop.second->RunOneTask()) {
                    busy = true;
                    ++n;
                }
        }
        return n;
    }
    // Loops and stepped upgrades until nothing moves.
    void RunAll()
    {
        // The bound ends the pumping even if tasks and upgrades keep making work for each other.
        for (int i = 0; i < 2000; ++i) {
            RunLoops();
            if (CorvaUpgradeStepAll() == 0) {
                RunLoops();
                // The tasks just run may have started another upgrade, so one idle step is not
                // enough. If this step does move something, the next round runs the tasks it
                // posted.
                if (CorvaUpgradeStepAll() == 0)
                    return;
            }
        }
    }
    // Pumps until done() holds (transfers run on the library's threads); false after the limit.
    bool RunUntil(const std::function<bool()>& done, int limitMs = 15000)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
        while (std::chrono::steady_clock::now() < end) {
            // Pumped before done() is asked, so the condition sees the results already queued. The
            // limit is looked at only between pumps, and a long pump can overrun it.
            RunAll();
            if (done())
                return true;
            // Gives the transfer threads time to post their next result instead of spinning.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    std::map<int, std::shared_ptr<TrivaneBase::CSFMessageLoop>> loops;
};

class FakeTimer : public IUpgradeTimer
{
public:
    // The interval is ignored. The context is kept as a raw pointer, so it must stay valid for as
    // long as Tick() may be called on a running timer.
    void Start(int, UpgradeTimerCallback cb, void* ctx) override
    {
        callback = cb;
        context = ctx;
        running = true;
    }
    void Stop() override { running = false; }
    bool IsRunning() const override { return running; }
    void Tick()
    {
        // Stop() leaves the callback set, so the running flag is what keeps a tick after it from
        // being delivered.
        if (running && callback)
            callback(1, context);
    }
    bool running = false;
    UpgradeTimerCallback callback = nullptr;
    void* context = nullptr;
};

struct RowState {
    // -1 means that no result was shown yet, which keeps it apart from an error code of 0.
    int upgradeResult = -1;
    int upgradeProgress = 0;
    bool upgrading = false;
    int downloadResult = -1; // 1 downloaded, 0 failed
    int downloadProgress = 0;
    bool downloading = false;
    int downloadButton = -1;
};

class RecordingPage : public ICloudUpgradeUIPage
{
public:
    void MarkRowUpgrading(int row) override { rows[row].upgrading = true; }
    // Id 1113 is the upgrade progress and any other id counts as download progress. The highest
    // upgrade value is kept apart: after 40, 90 and 10 the row shows 10 and the maximum is 90.
    void SetProgress(int row, int value, unsigned id) override
    {
        (id == 1113 ? rows[row].upgradeProgress : rows[row].downloadProgress) = value;
        if (id == 1113)
            maxUpgradeProgress[row] = std::max(maxUpgradeProgress[row], value);
    }
    void SetRowButtonsEnable(int, bool, bool) override {}
    // Only kind 0 ends the upgrading mark; other kinds change nothing here.
    void ResetRowOperation(int row, int kind) override
    {
        if (kind == 0)
            rows[row].upgrading = false;
    }
    void MarkDeviceUpgraded(const std::string& ip, const std::string&) override { upgraded.push_back(ip); }
    void EnableUpgradeButton(bool enable) override { upgradeButton = enable; }
    void SetHeaderSortEnable(int enable) override { headerSort = enable; }
    void ShowUpgradeResult(int row, int error, bool) override { rows[row].upgradeResult = error; }
    void SetBtnEnable(int row, int id, int enable) override
    {
        if (id == 1232)
            rows[row].downloadButton = enable;
    }
    // Rows here stay where their tasks were made.
    int FindTaskRow(int row, const std::string&, const std::string&) override { return row; }
    void MarkRowDownloading(int row) override { rows[row].downloading = true; }
    void ShowDownloadResult(int row, bool downloaded) override
    {
        rows[row].downloadResult = downloaded ? 1 : 0;
        rows[row].downloading = false;
    }
    void EnableDownloadButton(bool enable) override { downloadButton = enable; }
    void CloseWaitDialog() override { ++waitClosed; }
    void ShowMessage(const std::u16string& text, const std::u16string&) override { messages.push_back(text); }
    void ApplyDeviceCheckResult(const CloudCheckResult& result) override { checks.push_back(result); }

    // Reading a row that the logic did not touch creates it with its defaults, so a download
    // result of 0 there really means a reported failure.
    std::map<int, RowState> rows;
    std::map<int, int> maxUpgradeProgress;
    std::vector<std::string> upgraded;
    std::vector<std::u16string> messages;
    std::vector<CloudCheckResult> checks;
    bool upgradeButton = false;
    // Starts as false, so a test that finds it true knows the logic enabled the button.
    bool downloadButton = false;
    int headerSort = 0;
    int waitClosed = 0;
};

} // namespace cloudtest
