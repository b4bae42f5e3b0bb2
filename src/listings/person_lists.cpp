/*
 * Builds the ID-order, alphabetic and root lists as vectors of lines. Each person-list build holds
 * the busy pointer for its whole run. It fills a Filled up to the list capacity, and on overflow
 * turns on a partition in the ListState and asks through the prompter for a range. It repeats
 * until a build fits or every offered range has overflowed. On success it records currentlist. Any
 * std::exception thrown during the build ends it with nullopt, and partition changes made before
 * the throw stay in the state.
 */
#include "listings/person_lists.h"

#include <algorithm>
#include <exception>

#include "listings/list_lines.h"
#include "database/text.h"
#include "listings/list_partitions.h"

namespace gorvane {

namespace {

// Keeps the busy pointer on for one build, also when it ends early.
class BusyPointer {
public:
    explicit BusyPointer(Prompter& prompter) : prompter_(prompter) { prompter_.busy(true); }
    ~BusyPointer() { prompter_.busy(false); }
    // Copying is deleted so that busy(false) is called once, by the one owner's destructor.
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    Prompter& prompter_;
};

// Lines for a list control of finite capacity: filling stops at the first
// line that does not fit.
struct Filled {
    std::vector<std::string> lines;
    bool overflowed = false;

    // Once kListCapacity lines are held, the line is dropped and overflowed set: with 16000 lines
    // the 16001st is refused, and `lines` keeps the first 16000.
    bool add(std::string line) {
        if (!listHasRoom(lines.size())) {
            overflowed = true;
            return false;
        }
        lines.push_back(std::move(line));
        return true;
    }
};

// Walks the range inclusively. Hidden unused IDs are skipped before add, so they take no room. An
// empty range (first above last) gives no lines and no overflow.
Filled idOrderLines(const Database& db, IdRange range, bool hideUnused) {
    Filled filled;
    for (int id = range.first; id <= range.last; ++id) {
        if (hideUnused && !db.isValidPerson(id)) continue;
        if (!filled.add(idOrderLine(db, id))) break;
    }
    return filled;
}

Filled alphabeticLines(const Database& db, AlphabeticPartition partition, int choice) {
    Filled filled;
    // Every ID is walked whatever the partition; the range test only decides which lines are
    // added. Lines come out in ID order and are sorted by the caller.
    for (int id = 1; id <= db.maxindividual; ++id) {
        std::string line = alphabeticLine(db, id);
        // The range goes by the surname; a person without one is "unknown".
        const Individual& person = db.person(id);
        // The appended space gives a blank or empty surname a first code point (the space) rather
        // than an empty string.
        const std::string surname = std::string(trimRight(person.surname)) + " ";
        if (!inAlphabeticRange(partition, choice, firstCodePoint(surname))) continue;
        if (!filled.add(std::move(line))) break;
    }
    return filled;
}

// std::all_of is true for an empty vector.
bool allTrue(const std::vector<bool>& marks) {
    return std::all_of(marks.begin(), marks.end(), [](bool mark) { return mark; });
}

// The first pass, with the partition off, tries the whole 1..maxindividual. An overflow turns the
// partition on, and every later pass asks for a range, preselecting the last answer.
std::vector<std::string> buildIdOrder(const Database& db, ListState& state, Prompter& prompter) {
    // A range that overflowed on its own is not offered again, so the
    // question cannot come back for ever (the first range always fits).
    std::vector<bool> overflowed(kIdRangeChoices, false);
    for (;;) {
        IdRange range{1, db.maxindividual};
        if (state.idpartition) {
            state.idrangechoice = askChoice(prompter, idRangeRequest(db.maxindividual, state.idrangechoice, overflowed));
            range = idRange(state.idrangechoice, db.maxindividual);
            // A range still too big for the list is offered in parts, so
            // that every ID can be listed.
            if (idRangeOverflows(range)) {
                const std::vector<IdRange> parts = splitIdRange(range);
                state.idpartchoice = askChoice(prompter, idPartRequest(parts, state.idpartchoice));
                // idpartchoice is kept in the state, so the next ask for parts preselects it.
                range = parts[static_cast<std::size_t>(state.idpartchoice)];
            }
        }
        Filled filled = idOrderLines(db, range, state.hideunusedids);
        if (!filled.overflowed) return std::move(filled.lines);
        if (state.idpartition) {
            // The mark goes on the range choice even when only one of its parts was listed.
            overflowed[static_cast<std::size_t>(state.idrangechoice)] = true;
            // With every range marked, the truncated lines of this last build are returned instead
            // of asking again.
            if (allTrue(overflowed)) return std::move(filled.lines);
        }
        // Stays on in the state, so later builds ask straight away until resetForNewDatabase().
        state.idpartition = true;
    }
}

// Escalates None, then Large, then VeryLarge. Only VeryLarge choices are marked, so any overflow
// under Large moves on to VeryLarge, and under None the choice passed is 0.
std::vector<std::string> buildAlphabetic(const Database& db, ListState& state, Prompter& prompter) {
    std::vector<bool> overflowed(kVeryLargeChoices, false);
    for (;;) {
        int choice = 0;
        switch (state.alphabeticpartition) {
            case AlphabeticPartition::None: break;
            case AlphabeticPartition::Large:
                choice = state.largechoice = askChoice(prompter, largeFileRequest(state.largechoice));
                break;
            case AlphabeticPartition::VeryLarge:
                choice = state.verylargechoice =
                    askChoice(prompter, veryLargeFileRequest(state.verylargechoice, overflowed));
                break;
        }
        Filled filled = alphabeticLines(db, state.alphabeticpartition, choice);
        if (!filled.overflowed) {
            // Sorting comes after filling, so on overflow the kept lines are the first by ID, not
            // the first alphabetically.
            sortAlphabeticLines(filled.lines);
            return std::move(filled.lines);
        }
        switch (state.alphabeticpartition) {
            case AlphabeticPartition::None: state.alphabeticpartition = AlphabeticPartition::Large; break;
            case AlphabeticPartition::Large: state.alphabeticpartition = AlphabeticPartition::VeryLarge; break;
            case AlphabeticPartition::VeryLarge:
                overflowed[static_cast<std::size_t>(choice)] = true;
                if (allTrue(overflowed)) {
                    sortAlphabeticLines(filled.lines);
                    return std::move(filled.lines);
                }
                break;
        }
    }
}

}  // namespace

// Only success sets currentlist and writes the click prompt; a thrown exception leaves currentlist
// unchanged and writes no prompt. The busy pointer goes off on both paths.
std::optional<std::vector<std::string>> buildIdOrderList(const Database& db, ListState& state, Prompter& prompter) {
    BusyPointer busy(prompter);
    try {
        std::vector<std::string> lines = buildIdOrder(db, state, prompter);
        state.currentlist = kIdOrderList;
        prompter.prompt(kListClickPrompt);
        return lines;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Unlike the ID-order build, success writes no prompt, while failure writes one that carries the
// exception's text.
std::optional<std::vector<std::string>> buildAlphabeticList(const Database& db, ListState& state,
                                                            Prompter& prompter) {
    BusyPointer busy(prompter);
    try {
        std::vector<std::string> lines = buildAlphabetic(db, state, prompter);
        state.currentlist = kAlphabeticList;
        return lines;
    } catch (const std::exception& error) {
        prompter.prompt("Process Cancelled " + std::string(error.what()) + " ... please select from the menu or toolbar");
        return std::nullopt;
    }
}

std::optional<std::vector<std::string>> rebuildAlphabeticListAfterOverflow(const Database& db, ListState& state,
                                                                           Prompter& prompter) {
    // An existing Large or VeryLarge partition is kept, so the rebuild asks for that partition's
    // range.
    if (state.alphabeticpartition == AlphabeticPartition::None) state.alphabeticpartition = AlphabeticPartition::Large;
    return buildAlphabeticList(db, state, prompter);
}

// The walk stops at the smaller of maxfamily and familyBound(). Families for which rootLine gives
// nothing are left out. The heading is sorted together with the family lines.
std::vector<std::string> buildRootList(const Database& db) {
    std::vector<std::string> lines;
    // A file of one family has no root list at all.
    if (db.maxfamily <= 1) return lines;
    lines.emplace_back(kRootHeading);
    const int last = std::min<int>(db.maxfamily, db.familyBound());
    for (int f = 1; f <= last; ++f) {
        if (auto line = rootLine(db, f)) lines.push_back(std::move(*line));
    }
    sortLikeListControl(lines);
    return lines;
}

}  // namespace gorvane
