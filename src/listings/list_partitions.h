// The large-file partitions of the person lists: the three range dialogs
// ("Large File" by surname, "Very Large File" by surname or by ID) and the
// rules that say which lines a chosen range keeps.
#pragma once

#include <string_view>
#include <vector>

#include "interfaces/prompter.h"
#include "listings/list_state.h"

namespace gorvane {

constexpr int kLargeChoices = 3;      // "A to E", "F to Q", "R to Z"
constexpr int kVeryLargeChoices = 7;  // "unknown" .. "T to Z"
constexpr int kIdRangeChoices = 7;    // "1 - 2000" .. "over 12000"

// `excluded` marks choices that have already overflowed the list; they are
// shown disabled so that asking again cannot loop. Empty = none excluded.
ChoiceRequest largeFileRequest(int initial);
ChoiceRequest veryLargeFileRequest(int initial, const std::vector<bool>& excluded = {});
ChoiceRequest idRangeRequest(int maxindividual, int initial, const std::vector<bool>& excluded = {});

// Shows the request and returns the answer, falling back to the first
// enabled choice when the answer is out of range or disabled.
int askChoice(Prompter& prompter, const ChoiceRequest& request);

// Whether an alphabetic line whose name field begins with `firstChar` (the
// character's code, case as stored) belongs to the chosen range.
bool inAlphabeticRange(AlphabeticPartition partition, int choice, char32_t firstChar);

// The first character of a UTF-8 text as a code point (0 when empty).
char32_t firstCodePoint(std::string_view text);

struct IdRange {
    int first = 1;
    int last = 0;  // inclusive; below `first` when the range is empty
};

// The IDs of range `choice` (0 = 1..2000 ... 6 = over 12000), ending at
// maxindividual at the latest.
IdRange idRange(int choice, int maxindividual);

// Whether a range holds more IDs than a person list can show (every ID in
// the range gets a line, gaps included).
bool idRangeOverflows(IdRange range);

// A range too big for the list cut into parts that each fit: 12000 IDs
// each ("12001 - 24000"), the last one running to the range's end
// ("over 24000"). A range that fits comes back whole.
std::vector<IdRange> splitIdRange(IdRange range);

// The "Very Large File" dialog offering the parts of a split range.
ChoiceRequest idPartRequest(const std::vector<IdRange>& parts, int initial);

}  // namespace gorvane
