// The collection of real GEDCOM files from other programs: every file in it
// whatever the case of its extension, the figures its manifest gives, and
// the test's own count of the people and families held in a database.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "database/tables.h"

namespace gorvane::test {

// Paths relative to the collection, sorted: every regular file whose name
// ends ".ged" in any letter case.
std::vector<std::string> realworldFiles();

struct ManifestFigures {
    int individuals = 0;  // INDI records in the file
    int families = 0;     // FAM records in the file
};

// The manifest's figures, by relative path.
std::map<std::string, ManifestFigures> realworldManifest();

// People: slots holding "M", "F" or "U". Families: a husband, a wife or a
// first child.
int countPeople(const Database& db);
int countFamilies(const Database& db);

// A name usable as a test name: every other character becomes "_".
std::string caseName(const std::string& relative);

}  // namespace gorvane::test
