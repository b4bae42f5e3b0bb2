/*
 * Lists the GEDCOM files of the real-world collection and reads its tab-separated manifest, so a
 * test can compare the manifest's INDI and FAM counts with counts taken from a loaded database.
 * The two counting functions walk the database tables from index 1 up to the recorded maximum, and
 * caseName turns a relative path into an identifier a test name can use.
 */
#include "support/realworld_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/test_paths.h"

namespace gorvane::test {

namespace fs = std::filesystem;

std::vector<std::string> realworldFiles() {
    std::vector<std::string> files;
    const fs::path root(realworldPath(""));
    // A directory error, such as a missing collection folder, ends the walk quietly instead of
    // throwing, and whatever was gathered so far is returned, which may be an empty list.
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error)) {
        if (!it->is_regular_file()) continue;
        std::string extension = it->path().extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (extension == ".ged") files.push_back(fs::relative(it->path(), root).generic_string());
    }
    // Sorting keeps the order of test cases independent of the file system's iteration order.
    std::sort(files.begin(), files.end());
    return files;
}

std::map<std::string, ManifestFigures> realworldManifest() {
    std::map<std::string, ManifestFigures> figures;
    std::ifstream in(realworldPath("manifest.tsv"));
    std::string line;
    std::getline(in, line);  // the column names
    while (std::getline(in, line)) {
        std::istringstream columns(line);
        std::string path, bytes, sha, individuals, families;
        // A line with fewer than five tab-separated fields is skipped; the bytes and sha columns
        // are read only to reach the counts after them.
        if (!std::getline(columns, path, '\t') || !std::getline(columns, bytes, '\t') ||
            !std::getline(columns, sha, '\t') || !std::getline(columns, individuals, '\t') ||
            !std::getline(columns, families, '\t')) {
            continue;
        }
        // A path listed twice keeps the figures from its last line.
        figures[path] = {std::stoi(individuals), std::stoi(families)};
    }
    return figures;
}

int countPeople(const Database& db) {
    int people = 0;
    // Slot 0 is never counted, and the loop stops at maxindividual or at the end of the table,
    // whichever comes first, so a maximum larger than the table is never read past.
    for (int id = 1; id <= db.maxindividual && id < static_cast<int>(db.individuals.size()); ++id) {
        const std::string& sex = db.individuals[static_cast<std::size_t>(id)].sex;
        people += sex == "M" || sex == "F" || sex == "U" ? 1 : 0;
    }
    return people;
}

int countFamilies(const Database& db) {
    int families = 0;
    // Same bounds as countPeople; a family counts only when its husband, wife or first-child slot
    // is non-zero.
    for (int f = 1; f <= db.maxfamily && f < static_cast<int>(db.families.size()); ++f) {
        const Family& family = db.families[static_cast<std::size_t>(f)];
        families += family.members[kHusbandSlot] != 0 || family.members[kWifeSlot] != 0 ||
                            family.members[kFirstChildSlot] != 0
                        ? 1
                        : 0;
    }
    return families;
}

std::string caseName(const std::string& relative) {
    std::string name = relative;
    for (char& c : name) {
        // For example "sub/a-b.ged" becomes "sub_a_b_ged".
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

}  // namespace gorvane::test
