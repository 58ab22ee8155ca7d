// The thread checker still reports our own races with its suppressions in
// place: a race on a task handed to a post of the interface loop, and one in a
// task that the loop's Qt timer runs. A clean hand-over from a worker to the
// interface loop is reported by nothing. Each case runs in a child program of
// its own; in a build without the checker there is nothing to see.
#include "threadtaskbase/SFConcreteTask.h"
#include "threadtaskbase/SFMessageLoop.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QProcessEnvironment>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#if defined(__SANITIZE_THREAD__)
#define QUILLON_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define QUILLON_TSAN 1
#endif
#endif

using namespace TrivaneBase;

namespace {

std::shared_ptr<CSFTask> MakeTask(std::function<void()> call)
{
    return std::make_shared<CSFConcreteTask<int>>(std::move(call));
}

bool Pump(const std::function<bool()> &done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > 10000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

std::string Race() { return std::getenv("QUILLON_TSAN_RACE") ? std::getenv("QUILLON_TSAN_RACE") : ""; }

// What a child program runs; nothing unless the parent named a race.
TEST(TsanChild, Run)
{
    const std::string race = Race();
    if (race.empty())
        GTEST_SKIP() << "run by TsanReports";
    int argc = 1;
    char name[] = "quillon_tsan_child";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    std::shared_ptr<CSFMessageLoop> loop = CSFMessageLoop::Create(LOOP_KIND_QT);
    std::atomic<int> ran{0};
    // In the two races the worker stays until the interface thread's side
    // is done: a worker that has ended may have its place in the checker
    // taken by a later thread, which hides what the ended one did.
    std::atomic<bool> done{false};
    auto stay = [&done] {
        while (!done.load(std::memory_order_relaxed))
            std::this_thread::yield();
    };
    if (race == "post") {
        // The handle is replaced while the worker hands it to the post.
        std::shared_ptr<CSFTask> shared = MakeTask([&] { ++ran; });
        std::thread worker([&] {
            loop->PostTask(shared);
            stay();
        });
        shared = MakeTask([&] { ++ran; });
        done.store(true, std::memory_order_relaxed);
        worker.join();
        ASSERT_TRUE(Pump([&] { return ran.load() == 1; }));
    } else if (race == "timer") {
        // The loop's Qt timer runs the task while a worker writes the same value.
        int value = 0;
        loop->PostTask(MakeTask([&] {
            value = 1;
            ++ran;
        }));
        std::thread worker([&] {
            value = 2;
            stay();
        });
        const bool allRan = Pump([&] { return ran.load() == 1; });
        done.store(true, std::memory_order_relaxed);
        worker.join();
        ASSERT_TRUE(allRan);
    } else {
        // Written by workers, read by the interface thread's tasks: the post
        // is the only hand-over, and the checker must see it as one. The
        // workers stay until their tasks have run, so that nothing else
        // (their end) orders their posts before the interface thread's reads.
        int values[4] = {};
        std::thread workers[4];
        for (int w = 0; w < 4; ++w)
            workers[w] = std::thread([&, w] {
                values[w] = w + 1;
                loop->PostTask(MakeTask([&, w] { ran += values[w] == w + 1; }));
                while (!done.load(std::memory_order_relaxed))
                    std::this_thread::yield();
            });
        const bool allRan = Pump([&] { return ran.load(std::memory_order_relaxed) == 4; });
        done.store(true, std::memory_order_relaxed);
        for (std::thread &t : workers)
            t.join();
        ASSERT_TRUE(allRan);
    }
}

// Exit code and output of this program run with one race.
std::pair<int, std::string> RunChild(const std::string &race)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QUILLON_TSAN_RACE", QString::fromStdString(race));
    env.insert("TSAN_OPTIONS", "suppressions=" TSAN_SUPPRESSIONS " halt_on_error=1 exitcode=66");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QString::fromLocal8Bit(QUILLON_SELF), {"--gtest_filter=TsanChild.Run"});
    if (!child.waitForFinished(120000))
        return {-1, "no end"};
    return {child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1, child.readAll().toStdString()};
}

TEST(TsanReports, OurRacesAreReportedAndTheHandOverIsNot)
{
#ifndef QUILLON_TSAN
    GTEST_SKIP() << "built without the thread checker";
#endif
    struct Case {
        const char *race;
        bool reported;
        const char *frame; // a frame of ours on the report
    };
    const Case cases[] = {{"post", true, "CSFMessageLoop::PostTask"},
                          {"timer", true, "CSFMessageControl_Qt::Run"},
                          {"handover", false, ""}};
    for (const Case &c : cases) {
        const auto result = RunChild(c.race);
        const bool reported = result.second.find("ThreadSanitizer: data race") != std::string::npos;
        EXPECT_EQ(reported, c.reported) << c.race << "\n" << result.second;
        EXPECT_EQ(result.first, c.reported ? 66 : 0) << c.race << "\n" << result.second;
        if (c.reported) {
            EXPECT_NE(result.second.find(c.frame), std::string::npos) << c.race << "\n" << result.second;
        }
    }
}

} // namespace
