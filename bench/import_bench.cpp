// The import of a file written in another program's conventions against
// the plain load of the same people: @P123@ and @FAM45@ IDs (so every
// record is numbered anew), notes cut into CONC lines in the middle of
// words, "1 CHAR UTF-8" with accented names. Both start from the file's
// bytes in memory and end with the tables filled.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "bench_support.h"
#include "files/gedcom/gedcom_reader.h"
#include "files/gedcom/import/gedcom_import.h"
#include "files/gedcom/line_splitter.h"

namespace gorvane::bench {
namespace {

// "@I12@" -> "@P12@", "@F3@" -> "@FAM3@".
std::string otherIds(std::string_view line) {
    std::string out;
    out.reserve(line.size() + 4);
    for (std::size_t i = 0; i < line.size(); ++i) {
        out += line[i];
        if (line[i] == '@' && i + 1 < line.size() && (line[i + 1] == 'I' || line[i + 1] == 'F')) {
            out += line[i + 1] == 'I' ? "P" : "FAM";
            ++i;
        }
    }
    return out;
}

// The program's own file rewritten as another program would write it.
std::string otherProgramFile(int people) {
    const std::string& own = familyBytes(people);
    std::string out;
    out.reserve(own.size() + own.size() / 4);
    std::string note;  // a note being gathered from its CONT lines
    int names = 0;
    const auto flushNote = [&] {
        if (note.empty()) return;
        // Cut every 50 bytes, wherever that falls (ASCII text).
        out += "1 NOTE " + note.substr(0, 50) + "\n";
        for (std::size_t at = 50; at < note.size(); at += 50) out += "2 CONC " + note.substr(at, 50) + "\n";
        note.clear();
    };
    LineSplitter lines(own);
    std::string_view line;
    while (lines.next(line)) {
        if (line.rfind("1 NOTE ", 0) == 0) {
            flushNote();
            note = std::string(line.substr(7));
            continue;
        }
        if (line.rfind("2 CONT ", 0) == 0 && !note.empty()) {
            note += line.substr(6);  // the CONT text begins with the space it was cut at
            continue;
        }
        flushNote();
        if (line == "1 CHAR IBMPC") {
            out += "1 CHAR UTF-8\n";
            continue;
        }
        std::string rewritten = otherIds(line);
        if (rewritten.rfind("1 NAME ", 0) == 0 && ++names % 5 == 0) {
            const std::size_t e = rewritten.find('e', 7);
            if (e != std::string::npos) rewritten.replace(e, 1, "\xC3\xA9");
        }
        out += rewritten;
        out += '\n';
    }
    flushNote();
    return out;
}

void BM_LoadOwnFile(benchmark::State& state) {
    const std::string& bytes = familyBytes(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Database db;
        db.createEmpty(1, 0);
        if (!readGedcom(bytes, db, ReadOptions{}).loaded) state.SkipWithError("load cancelled");
        benchmark::DoNotOptimize(db.individuals.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_LoadOwnFile)->Arg(kLarge)->Unit(benchmark::kMillisecond);

void BM_ImportOtherProgramsFile(benchmark::State& state) {
    const int people = static_cast<int>(state.range(0));
    const std::string bytes = otherProgramFile(people);
    int imported = 0;
    for (auto _ : state) {
        Database db;
        db.createEmpty(0, 0);
        imported = import::importGedcom(bytes, db).people;
        benchmark::DoNotOptimize(db.individuals.data());
    }
    if (imported != people) state.SkipWithError("the import lost people");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    state.counters["file_MB"] = static_cast<double>(bytes.size()) / 1e6;
}
BENCHMARK(BM_ImportOtherProgramsFile)->Arg(kLarge)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace gorvane::bench
