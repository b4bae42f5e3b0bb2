// The command-line program as a whole process: start-up, reading the file,
// filling the tables and exiting, on a heap that starts empty each time,
// beside `wc -l` on the same file. The in-process load benchmarks start
// from warm caches and a grown heap; this keeps the gap to a real run visible.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "bench_support.h"

extern char** environ;

namespace gorvane::bench {
namespace {

// CPU seconds (user + system) of one run of `argv`. (The child's peak
// resident size is not taken from wait4: after a spawn it can count the
// benchmark's own memory.)
struct ProcessCost {
    double cpu = 0;
    bool ok = false;
};

ProcessCost runProcess(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ProcessCost cost;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        if (wait4(pid, &status, 0, &usage) == pid) {
            cost.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
            cost.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    return cost;
}

// A file with a header and nothing else: start-up alone.
const std::string& headerOnlyFile() {
    static const std::string path = [] {
        const std::string p = scratchPath("header-only.ged");
        std::ofstream(p, std::ios::binary) << "0 HEAD\r\n1 SOUR GORVANE\r\n1 CHAR UTF-8\r\n0 TRLR\r\n";
        return p;
    }();
    return path;
}

void reportRuns(benchmark::State& state, std::vector<std::string> args) {
    double cpu = 0;
    for (auto _ : state) {
        const ProcessCost cost = runProcess(args);
        if (!cost.ok) {
            state.SkipWithError("the program failed");
            return;
        }
        cpu += cost.cpu;
    }
    state.counters["cpu_s_per_run"] = cpu / static_cast<double>(state.iterations());
}

void BM_ProcessStats32000(benchmark::State& state) {
    reportRuns(state, {GORVANE_CLI_PATH, "stats", familyFile(kLarge)});
}
BENCHMARK(BM_ProcessStats32000)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ProcessStatsHeaderOnly(benchmark::State& state) {
    reportRuns(state, {GORVANE_CLI_PATH, "stats", headerOnlyFile()});
}
BENCHMARK(BM_ProcessStatsHeaderOnly)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ProcessWcLines32000(benchmark::State& state) {
    reportRuns(state, {"/usr/bin/wc", "-l", familyFile(kLarge)});
}
BENCHMARK(BM_ProcessWcLines32000)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
}  // namespace gorvane::bench
