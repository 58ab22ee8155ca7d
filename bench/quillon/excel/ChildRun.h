#pragma once
// Runs one case of a file benchmark in a child process of its own: the case's
// time is the iteration time, its peak memory the "peak_MB" counter, and
// whatever the case costs (or leaves) dies with the child.
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

inline void InChild(benchmark::State& state, const std::function<void()>& work)
{
    for (auto _ : state) {
        int pipeFd[2];
        if (pipe(pipeFd) != 0) {
            state.SkipWithError("no pipe");
            return;
        }
        const pid_t pid = fork();
        if (pid == 0) {
            close(pipeFd[0]);
            const auto start = std::chrono::steady_clock::now();
            work();
            double out[2];
            out[0] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            struct rusage usage;
            getrusage(RUSAGE_SELF, &usage);
            out[1] = usage.ru_maxrss / 1024.0;
            if (write(pipeFd[1], out, sizeof out) != sizeof out)
                _exit(1);
            _exit(0);
        }
        close(pipeFd[1]);
        double in[2] = {0, 0};
        const bool got = read(pipeFd[0], in, sizeof in) == sizeof in;
        close(pipeFd[0]);
        waitpid(pid, nullptr, 0);
        if (!got) {
            state.SkipWithError("the case did not finish");
            return;
        }
        state.SetIterationTime(in[0]);
        state.counters["peak_MB"] = in[1];
    }
}
