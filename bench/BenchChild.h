// Runs one case of a benchmark in a child process of its own, so that its
// peak memory is its own: the child's time becomes the iteration's time, its
// peak memory the counter peak_MB and that of the programs it started (7z)
// children_peak_MB. A work that returns false marks the case as gone wrong.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <sys/resource.h>
#include <sys/wait.h>
#include <type_traits>
#include <unistd.h>

template <class Work>
void InChild(benchmark::State& state, Work work)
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
            double out[4];
            if constexpr (std::is_void_v<decltype(work())>) {
                work();
                out[3] = 1;
            } else {
                out[3] = work() ? 1 : 0;
            }
            out[0] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            struct rusage usage;
            getrusage(RUSAGE_SELF, &usage);
            out[1] = usage.ru_maxrss / 1024.0;
            getrusage(RUSAGE_CHILDREN, &usage);
            out[2] = usage.ru_maxrss / 1024.0;
            if (write(pipeFd[1], out, sizeof out) != sizeof out)
                _exit(1);
            _exit(0);
        }
        close(pipeFd[1]);
        double in[4] = {0, 0, 0, 0};
        const bool got = read(pipeFd[0], in, sizeof in) == sizeof in;
        close(pipeFd[0]);
        waitpid(pid, nullptr, 0);
        if (!got || in[3] == 0) {
            state.SkipWithError("the case did not end as expected");
            return;
        }
        state.SetIterationTime(in[0]);
        state.counters["peak_MB"] = in[1];
        state.counters["children_peak_MB"] = in[2];
    }
}
