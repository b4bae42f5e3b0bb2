// Deterministic family files for tests and benchmarks: GEDCOM text in the
// layout the program's own writer uses (CR LF line ends, "1 CHAR IBMPC",
// plain ASCII, individuals then families, normalised dates), with realistic
// families: two to six children, remarriages, divorces, notes long enough to
// need continuation lines, places, sources, occupations and a few addresses.
// The same arguments give the same bytes on every run and every platform.
#pragma once

#include <cstdint>
#include <string>

namespace gorvane::test {

// A file of exactly `people` individuals (at most 32767) descended from many
// founder couples, as a typical family file is.
std::string generatedFamilyGedcom(int people, std::uint64_t seed = 1);

// One founder couple and about `descendants` descendants (their partners come
// on top), generation by generation: a very large tree for chart work.
std::string generatedDescendantsGedcom(int descendants, std::uint64_t seed = 1);

}  // namespace gorvane::test
