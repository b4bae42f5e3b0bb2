// ANSEL (ANSI Z39.47, the character set GEDCOM 5.5 names as its default, as
// extended by MARC-8 and GEDCOM) decoded to UTF-8.
//
// ANSEL writes a combining mark before the letter it sits on ("\xE2" "e" is
// e acute); Unicode writes it after. The decoder moves each run of marks
// behind its base letter and then composes the pair into one precomposed
// character where Unicode has one, so "Ren\xE2" "ee" reads as the same text
// a user types ("Renée"). Bytes ANSEL leaves undefined become U+FFFD.
// Decoding never fails and always gives valid UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace gorvane {

std::string anselToUtf8(std::string_view bytes);

}  // namespace gorvane
