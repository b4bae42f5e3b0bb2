// A strict reader's view of a GEDCOM 7.0 file, for the tests: every fault a
// GEDCOM 7 reader may refuse, one line each ("line 12: DATE payload 'Abt
// 1900' is not a GEDCOM 7 date"). Test-only: the program never relies on it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gorvane::test {

std::vector<std::string> gedcom7Faults(std::string_view text);

}  // namespace gorvane::test
