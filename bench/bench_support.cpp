/*
 * Supplies the benchmarks with generated family files and loaded databases. familyBytes generates
 * each size's text once and keeps it in a static map. familyFile writes that text once into a
 * per-process scratch folder and remembers the path. loadFamily parses the kept bytes and aborts
 * on failure. largestTreeSubject picks a chart subject by counting descendants, and databaseMemory
 * adds up the heap a loaded database holds. Both maps are plain function statics with no locking.
 */
#include "bench_support.h"

#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>
#include <vector>

#include "files/gedcom/gedcom_reader.h"
#include "support/generated_family.h"

namespace gorvane::bench {

namespace {

// A private folder for this run's files, removed when the program ends.
class ScratchFolder {
public:
    // The folder name carries the process ID, so two runs at once get separate folders;
    // create_directories throws std::filesystem::filesystem_error if the folder cannot be made.
    ScratchFolder()
        : path_(std::filesystem::temp_directory_path() / ("gorvane-bench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        // The error_code overload turns a failed removal at program exit into nothing instead of
        // an exception thrown from a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // Copying is deleted so that one object alone owns the folder and removes it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

const std::filesystem::path& scratchFolder() {
    // A function-local static: the folder is made on first use and removed when statics are
    // destroyed at exit, and every scratchPath lies inside it.
    static const ScratchFolder folder;
    return folder.path();
}


// Descendants of a person (each family entered once).
int countDescendants(const Database& db, int id, std::vector<char>& seen) {
    int count = 0;
    const Individual& p = db.person(id);
    // Spouse families are stored from index 1 to spousecount, and IDs outside 1..familyBound() are
    // skipped.
    for (int i = 1; i <= p.spousecount; ++i) {
        const int f = p.spousefamilies[static_cast<std::size_t>(i)];
        if (f <= 0 || f > db.familyBound() || seen[static_cast<std::size_t>(f)]) continue;
        // The family is marked before its children are visited, so reaching it again through the
        // other spouse adds nothing: a couple with three childless children counts 3, not 6.
        seen[static_cast<std::size_t>(f)] = 1;
        const Family& family = db.family(f);
        for (int k = 1; k <= family.childcount; ++k) {
            const int c = family.child(k);
            // Each child adds 1 for itself plus its own descendants, one recursion level per
            // generation.
            if (c > 0 && c <= db.individualBound()) count += 1 + countDescendants(db, c, seen);
        }
    }
    return count;
}

}  // namespace

// The person without parents whose descendant tree is the largest.
int largestTreeSubject(const Database& db) {
    int best = 1;
    // Starting at -1 lets the first parentless person win even with no descendants; if nobody
    // qualifies, person 1 is returned, and ties keep the lower ID because of the strict
    // comparison.
    int bestCount = -1;
    for (int id = 1; id <= db.maxindividual; ++id) {
        if (!db.isValidPerson(id) || db.person(id).parentfamily != 0) continue;
        // A fresh vector for each root, sized familyBound()+1 so family IDs index it directly, so
        // no root's count is cut short by marks from an earlier root.
        std::vector<char> seen(static_cast<std::size_t>(db.familyBound() + 1), 0);
        const int count = countDescendants(db, id, seen);
        if (count > bestCount) {
            bestCount = count;
            best = id;
        }
    }
    return best;
}

std::string scratchPath(const std::string& name) { return (scratchFolder() / name).string(); }

const std::string& familyBytes(int people) {
    static std::map<int, std::string> files;
    auto found = files.find(people);
    // The text is generated once per size; the returned reference stays valid because std::map
    // never moves its elements on insert.
    if (found == files.end()) found = files.emplace(people, test::generatedFamilyGedcom(people)).first;
    return found->second;
}

const std::string& familyFile(int people) {
    static std::map<int, std::string> paths;
    auto found = paths.find(people);
    if (found == paths.end()) {
        const std::string path = scratchPath("family-" + std::to_string(people) + ".ged");
        // Written only on the first request for a size, in binary so the bytes on disc match
        // familyBytes exactly.
        std::ofstream(path, std::ios::binary) << familyBytes(people);
        found = paths.emplace(people, path).first;
    }
    return found->second;
}

void loadFamily(int people, Database& db) {
    db.createEmpty(1, 0);
    const LoadOutcome outcome = readGedcom(familyBytes(people), db, ReadOptions{});
    if (!outcome.loaded) {
        std::fprintf(stderr, "generated file of %d people did not load: %s\n", people, outcome.promptLine.c_str());
        std::abort();
    }
}

std::size_t databaseMemory(const Database& db) {
    // Capacity rather than size, so reserved but unused slots count too.
    std::size_t bytes = db.individuals.capacity() * sizeof(Individual) + db.families.capacity() * sizeof(Family);
    for (const Individual& p : db.individuals) {
        for (const FieldText* text :
             {&p.forenames, &p.surname, &p.sex, &p.birthdate, &p.deathdate, &p.birthplace, &p.deathplace,
              &p.burialplace, &p.birthsource, &p.deathsource, &p.occupation, &p.address, &p.phone, &p.alias,
              &p.foreignname, &p.treenote, &p.hiddennote}) {
            bytes += text->heapBytes();
        }
    }
    for (const Family& f : db.families) {
        for (const FieldText* text : {&f.marriagedate, &f.marriageplace, &f.marriagesource, &f.familynote}) {
            bytes += text->heapBytes();
        }
    }
    return bytes;
}

}  // namespace gorvane::bench
