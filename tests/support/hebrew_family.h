// The three-generation family of an older file in the Hebrew mode
// (tests/data/reader/hebrew-codes.ged): William SMITH's Hebrew name is held
// as "P}T", the codes of "zab" typed right to left, and opens as the
// Unicode letters of kZeev.
#pragma once

#include <string>

namespace gorvane::test {

inline const std::string kZeev = "\u05D6\u05D0\u05D1";  // zayin, alef, bet

// An options file text with the foreign-name option in `mode` and the
// foreign name shown on trees and charts (slots 15 and 34).
std::string optionsTextInMode(int mode);

// Copies the family into `folder` as "hebrew-codes.ged", with an options
// file in the Hebrew mode beside it; returns the GEDCOM file's path.
std::string writeHebrewCodesFamily(const std::string& folder);

}  // namespace gorvane::test
