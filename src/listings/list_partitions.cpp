/*
 * Builds the choice dialogs that split an oversized person list into surname bands or ID ranges,
 * and provides the rules that say which lines a choice keeps. An empty `enabled` vector means
 * every choice is enabled. settleInitial and askChoice both fall back to the first enabled choice,
 * so a disabled choice is never preselected or returned while an enabled one exists. An ID range
 * flows from idRange to idRangeOverflows; if it overflows, splitIdRange cuts it into parts and
 * idPartRequest offers those parts.
 */
#include "listings/list_partitions.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace gorvane {

namespace {

const std::string kAlphabeticLater =
    "To change the selection later, choose 'list id numbers .. in alphabetic order' from the Actions menu ";

constexpr int kIdRangeWidth = 2000;
// The parts of a range too big for the list: as wide as the first six
// ranges together, well inside the list's capacity.
constexpr int kIdPartWidth = 12000;
// Guarantees that every full part produced by splitIdRange fits in the list.
static_assert(kIdPartWidth <= static_cast<int>(kListCapacity));

const std::string kIdPartitionIntro =
    "Your file is far too big to display all at once - select which part of the file you would like to "
    "see (by id number)";
const std::string kIdPartitionLater =
    "To change the selection later, choose 'list id numbers .. in id number order' from the Actions menu ";

bool enabledAt(const ChoiceRequest& request, int choice) {
    if (choice < 0 || choice >= static_cast<int>(request.choices.size())) return false;
    return request.enabled.empty() || request.enabled[static_cast<std::size_t>(choice)];
}

int firstEnabled(const ChoiceRequest& request) {
    for (int i = 0; i < static_cast<int>(request.choices.size()); ++i) {
        if (enabledAt(request, i)) return i;
    }
    // With no enabled choice (or no choices at all), 0 is returned even though it may be disabled.
    return 0;
}

// The preselected choice, moved to the first enabled one when it is disabled.
void settleInitial(ChoiceRequest& request, int initial) {
    request.initial = enabledAt(request, initial) ? initial : firstEnabled(request);
}

bool isExcluded(const std::vector<bool>& excluded, int choice) {
    // An excluded vector shorter than the choices leaves the choices past its end enabled.
    return choice < static_cast<int>(excluded.size()) && excluded[static_cast<std::size_t>(choice)];
}

}  // namespace

ChoiceRequest largeFileRequest(int initial) {
    ChoiceRequest request;
    request.caption = "Large File";
    request.texts = {
        "Your file is too big to display (or print) all at once - select which part of the alphabet you you "
        "would like to see (by surname)",
        "Note - Selecting 'A to E' also displays all individuals with unknown surnames",
        kAlphabeticLater,
    };
    request.choices = {"A to E", "F to Q", "R to Z"};
    settleInitial(request, initial);
    return request;
}

ChoiceRequest veryLargeFileRequest(int initial, const std::vector<bool>& excluded) {
    ChoiceRequest request;
    request.caption = "Very Large File";
    request.texts = {
        "Your file is far too big to display (or print) all at once - select which part of the alphabet you "
        "you would like to see (by surname)",
        "'unknown' lists people whose surname is not known",
        kAlphabeticLater,
    };
    request.choices = {"unknown", "A to C", "D to H", "I to L", "M to Q", "R to S", "T to Z"};
    // No exclusions leaves `enabled` empty, which counts as all enabled.
    if (!excluded.empty()) {
        for (int i = 0; i < kVeryLargeChoices; ++i) request.enabled.push_back(!isExcluded(excluded, i));
    }
    settleInitial(request, initial);
    return request;
}

ChoiceRequest idRangeRequest(int maxindividual, int initial, const std::vector<bool>& excluded) {
    ChoiceRequest request;
    request.caption = "Very Large File";
    request.texts = {kIdPartitionIntro, kIdPartitionLater};
    request.choices = {"1 - 2000",       "2001 to 4000",   "4001 to 6000", "6001 to 8000",
                       "8001 to 10000", "10001 to 12000", "over 12000"};
    // With maxindividual 4500, choices 0 to 2 are offered (4500 > 4000) and choices 3 to 6 are
    // disabled.
    for (int i = 0; i < kIdRangeChoices; ++i) {
        // A range is offered once the file reaches into it; the first always is.
        const bool reached = i == 0 || maxindividual > i * kIdRangeWidth;
        request.enabled.push_back(reached && !isExcluded(excluded, i));
    }
    settleInitial(request, initial);
    return request;
}

int askChoice(Prompter& prompter, const ChoiceRequest& request) {
    const int answer = prompter.choice(request);
    return enabledAt(request, answer) ? answer : firstEnabled(request);
}

bool inAlphabeticRange(AlphabeticPartition partition, int choice, char32_t firstChar) {
    const auto c = static_cast<std::uint32_t>(firstChar);
    // Each choice is a band of code points compared exactly as stored. Choice 0 takes every code
    // below the first band, including 0 from an empty name. The last choice takes every code
    // above, non-ASCII included. Any choice number past the last falls into the default case.
    switch (partition) {
        case AlphabeticPartition::None: return true;
        case AlphabeticPartition::Large:
            switch (choice) {
                case 0: return c < 70;
                case 1: return c >= 70 && c <= 81;
                default: return c >= 82;
            }
        case AlphabeticPartition::VeryLarge:
            switch (choice) {
                case 0: return c < 65;
                case 1: return c >= 65 && c <= 67;
                case 2: return c >= 68 && c <= 72;
                case 3: return c >= 73 && c <= 76;
                case 4: return c >= 77 && c <= 81;
                case 5: return c >= 82 && c <= 83;
                default: return c >= 84;
            }
    }
    // Reached only for a partition value outside the enumerators.
    return true;
}

char32_t firstCodePoint(std::string_view text) {
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    int extra = 0;
    char32_t value = lead;
    // The lead byte alone sets the length; the bytes after it are not checked. A truncated
    // sequence gives a partial value, and a stray continuation byte comes back as its own byte
    // value.
    if (lead >= 0xF0) {
        extra = 3;
        value = lead & 0x07;
    } else if (lead >= 0xE0) {
        extra = 2;
        value = lead & 0x0F;
    } else if (lead >= 0xC0) {
        extra = 1;
        value = lead & 0x1F;
    }
    for (int i = 1; i <= extra && i < static_cast<int>(text.size()); ++i) {
        value = (value << 6) | (static_cast<unsigned char>(text[static_cast<std::size_t>(i)]) & 0x3F);
    }
    return value;
}

IdRange idRange(int choice, int maxindividual) {
    // An out-of-range choice is clamped to the nearest range.
    choice = std::clamp(choice, 0, kIdRangeChoices - 1);
    IdRange range;
    range.first = choice * kIdRangeWidth + 1;
    // The last choice runs to maxindividual. Choice 1 with maxindividual 3500 gives 2001..3500.
    // Choice 3 with maxindividual 5000 gives 6001..5000, which is empty.
    range.last = choice == kIdRangeChoices - 1 ? maxindividual : std::min((choice + 1) * kIdRangeWidth, maxindividual);
    return range;
}

bool idRangeOverflows(IdRange range) {
    // An empty range never overflows. The cast happens only after the count is known to be
    // positive.
    return range.last >= range.first && static_cast<std::size_t>(range.last - range.first + 1) > kListCapacity;
}

std::vector<IdRange> splitIdRange(IdRange range) {
    if (!idRangeOverflows(range)) return {range};
    std::vector<IdRange> parts;
    int first = range.first;
    // 12001..40000 becomes 12001..24000, 24001..36000 and 36001..40000. The loop stops at 36001
    // because only 4000 IDs remain, so the last part can be up to 12000 wide.
    while (range.last - first + 1 > kIdPartWidth) {
        parts.push_back({first, first + kIdPartWidth - 1});
        first += kIdPartWidth;
    }
    parts.push_back({first, range.last});
    return parts;
}

ChoiceRequest idPartRequest(const std::vector<IdRange>& parts, int initial) {
    ChoiceRequest request;
    request.caption = "Very Large File";
    request.texts = {kIdPartitionIntro, kIdPartitionLater};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const bool last = i + 1 == parts.size();
        // With several parts the last one is labelled "over" the ID before it, for example "over
        // 36000". A single part shows "first - last".
        request.choices.push_back(last && parts.size() > 1 ? "over " + std::to_string(parts[i].first - 1)
                                                           : std::to_string(parts[i].first) + " - " +
                                                                 std::to_string(parts[i].last));
    }
    settleInitial(request, initial);
    return request;
}

}  // namespace gorvane
