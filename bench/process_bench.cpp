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

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench_support.h"

extern char** environ;

namespace gorvane::bench {
namespace {

// CPU seconds (user + system) and peak resident size of one run of `args`.
// The peak comes from /usr/bin/time, which runs the program from a process
// of its own: a spawn straight from here would count this benchmark's own
// memory in the child's peak. Without /usr/bin/time the peak is 0.
struct ProcessCost {
    double cpu = 0;
    double peakMB = 0;
    bool ok = false;
};

constexpr const char* kTimeProgram = "/usr/bin/time";

ProcessCost spawnAndWait(std::vector<std::string> args) {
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

// Two runs: one spawned from here for its CPU time, one under the time
// program for its peak.
ProcessCost runProcess(const std::vector<std::string>& args) {
    ProcessCost cost = spawnAndWait(args);
    if (cost.ok && ::access(kTimeProgram, X_OK) == 0) {
        const std::string figures = scratchPath("process-figures.txt");
        std::vector<std::string> timed = {kTimeProgram, "-f", "%M", "-o", figures};
        timed.insert(timed.end(), args.begin(), args.end());
        if (spawnAndWait(timed).ok) {
            std::ifstream in(figures);
            double kilobytes = 0;
            if (in >> kilobytes) cost.peakMB = kilobytes / 1024.0;
        }
    }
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

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void reportRuns(benchmark::State& state, std::vector<std::string> args) {
    std::vector<double> cpu;
    std::vector<double> peak;
    for (auto _ : state) {
        const ProcessCost cost = runProcess(args);
        if (!cost.ok) {
            state.SkipWithError("the program failed");
            return;
        }
        cpu.push_back(cost.cpu);
        peak.push_back(cost.peakMB);
    }
    state.counters["cpu_s_median"] = median(cpu);
    state.counters["peak_MB_median"] = median(peak);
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

// The three side by side, a run of each per iteration, so that they share
// the machine's load: the program's CPU as a multiple of `wc -l`, its
// start-up alone, and its peak memory above start-up against the file.
void BM_ProcessBesideWc32000(benchmark::State& state) {
    const std::string& file = familyFile(kLarge);
    std::vector<double> wc;
    std::vector<double> stats;
    std::vector<double> startup;
    std::vector<double> peak;
    std::vector<double> startupPeak;
    for (auto _ : state) {
        const ProcessCost lines = runProcess({"/usr/bin/wc", "-l", file});
        const ProcessCost loaded = runProcess({GORVANE_CLI_PATH, "stats", file});
        const ProcessCost header = runProcess({GORVANE_CLI_PATH, "stats", headerOnlyFile()});
        if (!lines.ok || !loaded.ok || !header.ok) {
            state.SkipWithError("a program failed");
            return;
        }
        wc.push_back(lines.cpu);
        stats.push_back(loaded.cpu);
        startup.push_back(header.cpu);
        peak.push_back(loaded.peakMB);
        startupPeak.push_back(header.peakMB);
    }
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const double fileMB = static_cast<double>(in.tellg()) / (1024.0 * 1024.0);
    state.counters["wc_cpu_ms"] = median(wc) * 1000;
    state.counters["stats_cpu_ms"] = median(stats) * 1000;
    state.counters["stats_per_wc"] = median(stats) / std::max(median(wc), 1e-6);
    state.counters["startup_cpu_ms"] = median(startup) * 1000;
    state.counters["file_MB"] = fileMB;
    state.counters["peak_above_startup_MB"] = median(peak) - median(startupPeak);
    state.counters["peak_above_startup_per_file"] = (median(peak) - median(startupPeak)) / fileMB;
}
BENCHMARK(BM_ProcessBesideWc32000)->Unit(benchmark::kMillisecond)->Iterations(15);

// The same family with the lines another program would add: an identifier
// and a change date on every record, a citation with its page under every
// birth, and the source and repository records they point to. Every one of
// them is kept with the tables and written back by a save.
const std::string& richFamilyFile() {
    static const std::string path = [] {
        std::string rich;
        const std::string& plain = familyBytes(kLarge);
        rich.reserve(plain.size() * 2);
        std::size_t start = 0;
        int record = 0;
        constexpr int kSources = 500;
        while (start < plain.size()) {
            std::size_t end = plain.find('\n', start);
            end = end == std::string::npos ? plain.size() : end + 1;
            const std::string_view line(plain.data() + start, end - start);
            start = end;
            if (line.rfind("0 TRLR", 0) == 0) {
                for (int k = 1; k <= kSources; ++k) {
                    rich += "0 @S" + std::to_string(k) + "@ SOUR\r\n1 TITL Parish register " + std::to_string(k) +
                            "\r\n1 REPO @R1@\r\n";
                }
                rich += "0 @R1@ REPO\r\n1 NAME County record office\r\n";
                rich += line;
                continue;
            }
            rich += line;
            if (line.rfind("0 @", 0) == 0) {
                ++record;
                char uid[40];
                std::snprintf(uid, sizeof uid, "%08X%08X%08X%08X", record * 2654435761u, record, ~record, record * 7);
                rich += std::string("1 _UID ") + uid + "\r\n1 CHAN\r\n2 DATE 1 JAN 2020\r\n3 TIME 12:00:00\r\n";
            } else if (line.rfind("1 BIRT", 0) == 0) {
                rich += "2 SOUR @S" + std::to_string(record % kSources + 1) + "@\r\n3 PAGE p. " +
                        std::to_string(record % 300 + 1) + "\r\n";
            }
        }
        const std::string p = scratchPath("family-32000-rich.ged");
        std::ofstream(p, std::ios::binary) << rich;
        return p;
    }();
    return path;
}

// A file with a good many lines the tables do not hold, every one of them
// kept: CPU and peak memory above start-up, against the file's size.
void BM_ProcessKeptLines32000(benchmark::State& state) {
    const std::string& file = richFamilyFile();
    std::vector<double> stats;
    std::vector<double> peak;
    std::vector<double> startupPeak;
    for (auto _ : state) {
        const ProcessCost loaded = runProcess({GORVANE_CLI_PATH, "stats", file});
        const ProcessCost header = runProcess({GORVANE_CLI_PATH, "stats", headerOnlyFile()});
        if (!loaded.ok || !header.ok) {
            state.SkipWithError("the program failed");
            return;
        }
        stats.push_back(loaded.cpu);
        peak.push_back(loaded.peakMB);
        startupPeak.push_back(header.peakMB);
    }
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    const double fileMB = static_cast<double>(in.tellg()) / (1024.0 * 1024.0);
    state.counters["stats_cpu_ms"] = median(stats) * 1000;
    state.counters["file_MB"] = fileMB;
    state.counters["peak_above_startup_MB"] = median(peak) - median(startupPeak);
    state.counters["peak_above_startup_per_file"] = (median(peak) - median(startupPeak)) / fileMB;
}
BENCHMARK(BM_ProcessKeptLines32000)->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace
}  // namespace gorvane::bench
