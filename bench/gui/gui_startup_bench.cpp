// The desktop program as a whole process, on a fresh heap each time: how
// long until its window is on the screen, and how long from choosing the
// 32,000-person file until its alphabetic list is on the screen, beside
// `wc -l` on the same file in the same run. Each run is the probe program
// (gui_startup_probe.cpp), which builds the window as main() does.
//
// Runs on the display it is given (DISPLAY, e.g. under xvfb-run), else on
// the offscreen platform. Times are wall-clock; the runs' CPU seconds are
// counters. GORVANE_GUI_PROBE names another probe to run (one built from
// an earlier version, to compare).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "support/generated_family.h"

extern char** environ;

namespace {

long long now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// The benchmark's own folder, removed when it ends.
struct ScratchFolder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("gorvane-gui-bench-" + std::to_string(getpid()));
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

const std::string& familyFile32000() {
    static const ScratchFolder folder;
    static const std::string path = [] {
        std::filesystem::create_directories(folder.path);
        const std::string p = (folder.path / "family32000.ged").string();
        std::ofstream(p, std::ios::binary) << gorvane::test::generatedFamilyGedcom(32000);
        return p;
    }();
    return path;
}

struct Run {
    long long started = 0;                    // just before the spawn
    std::multimap<std::string, long long> at;  // the probe's moments
    double cpu = 0;                            // user + system seconds
    bool ok = false;

    long long first(const std::string& what) const {
        const auto found = at.find(what);
        return found == at.end() ? -1 : found->second;
    }
    long long last(const std::string& what) const {
        long long result = -1;
        for (auto [from, to] = at.equal_range(what); from != to; ++from) result = from->second;
        return result;
    }
};

Run runProcess(std::vector<std::string> args) {
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int out[2];
    Run run;
    if (pipe(out) != 0) return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    run.started = now();
    const bool spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    if (!spawned) return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    run.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
              static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::istringstream lines(text);
    std::string what;
    long long moment = 0;
    while (lines >> what >> moment) run.at.emplace(what, moment);
    return run;
}

std::string probePath() {
    const char* other = std::getenv("GORVANE_GUI_PROBE");
    return other && *other ? other : GORVANE_GUI_PROBE_PATH;
}

double seconds(long long nanoseconds) { return static_cast<double>(nanoseconds) / 1e9; }

// From the spawn until the window's first paint is on the screen.
void BM_GuiWindowShown(benchmark::State& state) {
    double cpu = 0;
    double toMain = 0;
    for (auto _ : state) {
        const Run run = runProcess({probePath()});
        if (!run.ok || run.first("shown") < 0) {
            state.SkipWithError("the probe failed");
            return;
        }
        state.SetIterationTime(seconds(run.first("shown") - run.started));
        toMain += seconds(run.first("main") - run.started);
        cpu += run.cpu;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["cpu_s"] = cpu / runs;
    state.counters["to_main_s"] = toMain / runs;
}
BENCHMARK(BM_GuiWindowShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);

// From choosing the file until its alphabetic list is on the screen, with
// the range question answered the moment it is on the screen.
void BM_GuiListShown32000(benchmark::State& state) {
    const std::string& file = familyFile32000();
    double cpu = 0;
    double toQuestion = 0;
    double afterAnswer = 0;
    for (auto _ : state) {
        const Run run = runProcess({probePath(), file});
        if (!run.ok || run.first("listed") < 0) {
            state.SkipWithError("the probe failed");
            return;
        }
        state.SetIterationTime(seconds(run.first("listed") - run.first("chosen")));
        if (run.first("asked") >= 0) {
            toQuestion += seconds(run.first("asked") - run.first("chosen"));
            afterAnswer += seconds(run.first("listed") - run.last("answered"));
        }
        cpu += run.cpu;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["cpu_s_whole_run"] = cpu / runs;
    state.counters["to_question_s"] = toQuestion / runs;
    state.counters["after_answer_s"] = afterAnswer / runs;
}
BENCHMARK(BM_GuiListShown32000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);

// The file named on the command line (as a double-click on it starts the
// program): from the spawn until the list is on the screen; when the
// window was first on the screen is a counter.
void BM_GuiNamedFile32000(benchmark::State& state) {
    const std::string& file = familyFile32000();
    double cpu = 0;
    double shown = 0;
    for (auto _ : state) {
        const Run run = runProcess({probePath(), "--named", file});
        if (!run.ok || run.first("listed") < 0 || run.first("shown") < 0) {
            state.SkipWithError("the probe failed");
            return;
        }
        state.SetIterationTime(seconds(run.first("listed") - run.started));
        shown += seconds(run.first("shown") - run.started);
        cpu += run.cpu;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["cpu_s_whole_run"] = cpu / runs;
    state.counters["window_shown_s"] = shown / runs;
}
BENCHMARK(BM_GuiNamedFile32000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);

// `wc -l` on the same file, in the same run: the machine's load beside it.
void BM_GuiWcLines32000(benchmark::State& state) {
    const std::string& file = familyFile32000();
    double cpu = 0;
    for (auto _ : state) {
        const long long started = now();
        const Run run = runProcess({"/usr/bin/wc", "-l", file});
        state.SetIterationTime(seconds(now() - started));
        cpu += run.cpu;
    }
    state.counters["cpu_s"] = cpu / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GuiWcLines32000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);

}  // namespace
