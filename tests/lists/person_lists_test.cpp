/*
 * Checks the builders of the root, id-order and alphabetic person lists, and the dialogs that
 * split a file too big for one list into ranges. A builder reads the database and a ListState.
 * When its lines would overflow the list, it asks the prompter for a range: the scripted
 * choiceAnswers pick the range, and the answer stays in ListState as the next build's
 * preselection. Counting prompter.choices shows how many dialogs a build asked, and a busy depth
 * of zero shows the busy state was closed. resetForNewDatabase turns the id partition off and sets
 * the id range and part back to the first.
 */
#include "listings/person_lists.h"

#include <gtest/gtest.h>

#include "list_fixtures.h"
#include "listings/list_lines.h"
#include "listings/list_partitions.h"
#include "support/scripted_prompter.h"

namespace gorvane {
namespace {

using test::databaseWithRoom;
using test::putFamily;
using test::putPerson;
using test::ScriptedPrompter;

// The third text of both alphabetic partition dialogs, with its trailing blank.
const std::string kAlphabeticLater =
    "To change the selection later, choose 'list id numbers .. in alphabetic order' from the Actions menu ";

// Reads an ID from each line with the given reader, keeping the list's order.
std::vector<int> idsOf(const std::vector<std::string>& lines, int (*reader)(std::string_view)) {
    std::vector<int> ids;
    for (const std::string& line : lines) ids.push_back(reader(line));
    return ids;
}

// `count` people from `first` on, all with the given surname.
void putPeople(Database& db, int first, int count, const std::string& surname) {
    // Every person gets the same forenames and surname, so the lines differ only by ID.
    for (int id = first; id < first + count; ++id) putPerson(db, id, {"Person", surname});
}

TEST(RootList, NoHeadingAndNoLinesWithOneFamily) {
    Database db = databaseWithRoom(3, 1);
    putPerson(db, 1, {"John", "Smith"});
    putPerson(db, 2, {"Mary", "Jones", "F"});
    putPerson(db, 3, {"Ann", "Smith", "F"});
    putFamily(db, 1, 1, 2, {3});
    // With maxfamily 1 the list is empty, heading included, although family 1 has parentless
    // partners and a child.
    EXPECT_TRUE(buildRootList(db).empty());
}

TEST(RootList, HeadingThenRootCouplesInOrder) {
    Database db = databaseWithRoom(8, 3);
    putPerson(db, 1, {"John", "Smith"});
    putPerson(db, 2, {"Mary", "Jones", "F"});
    putPerson(db, 3, {"Ann", "Smith", "F"});
    putPerson(db, 4, {"Hugh", "de Vere"});
    putPerson(db, 5, {"?", " ", "F", " ", " "});
    putPerson(db, 6, {"Maud", "de Vere", "F"});
    putPerson(db, 7, {"Tom", "Brown"});
    putPerson(db, 8, {"Eve", "Brown", "F"});
    putFamily(db, 1, 1, 2, {3});
    putFamily(db, 2, 4, 5, {6});
    putFamily(db, 3, 7, 3, {8});  // Ann has parents: not a root family
    // After the heading, lines are in case-blind order, so "de Vere" comes before "Smith" although
    // 'd' follows 'S' in ASCII. The placeholder wife of family 2 is left out.
    const std::vector<std::string> expected = {std::string(kRootHeading), "de Vere, Hugh [4]",
                                               "Smith, John [1] and Jones, Mary [2]"};
    EXPECT_EQ(buildRootList(db), expected);
}

TEST(PartitionDialogs, LargeFile) {
    const ChoiceRequest request = largeFileRequest(1);
    EXPECT_EQ(request.caption, "Large File");
    const std::vector<std::string> texts = {
        "Your file is too big to display (or print) all at once - select which part of the alphabet you you would "
        "like to see (by surname)",
        "Note - Selecting 'A to E' also displays all individuals with unknown surnames", kAlphabeticLater};
    EXPECT_EQ(request.texts, texts);
    EXPECT_EQ(request.choices, (std::vector<std::string>{"A to E", "F to Q", "R to Z"}));
    // The large-file dialog has an empty enabled list, and initial is the choice passed in.
    EXPECT_TRUE(request.enabled.empty());
    EXPECT_EQ(request.initial, 1);
}

TEST(PartitionDialogs, VeryLargeFileBySurname) {
    const ChoiceRequest request = veryLargeFileRequest(4);
    EXPECT_EQ(request.caption, "Very Large File");
    const std::vector<std::string> texts = {
        "Your file is far too big to display (or print) all at once - select which part of the alphabet you you "
        "would like to see (by surname)",
        "'unknown' lists people whose surname is not known", kAlphabeticLater};
    EXPECT_EQ(request.texts, texts);
    EXPECT_EQ(request.choices, (std::vector<std::string>{"unknown", "A to C", "D to H", "I to L", "M to Q",
                                                         "R to S", "T to Z"}));
    EXPECT_EQ(request.initial, 4);
}

TEST(PartitionDialogs, VeryLargeFileById) {
    // There are seven ID ranges: 2000 IDs each up to 12000, then one open range. The first
    // argument is the file's highest ID and the second is the preselected choice.
    const ChoiceRequest request = idRangeRequest(32000, 0);
    EXPECT_EQ(request.caption, "Very Large File");
    const std::vector<std::string> texts = {
        "Your file is far too big to display all at once - select which part of the file you would like to see (by "
        "id number)",
        "To change the selection later, choose 'list id numbers .. in id number order' from the Actions menu "};
    EXPECT_EQ(request.texts, texts);
    EXPECT_EQ(request.choices, (std::vector<std::string>{"1 - 2000", "2001 to 4000", "4001 to 6000", "6001 to 8000",
                                                         "8001 to 10000", "10001 to 12000", "over 12000"}));
}

TEST(PartitionDialogs, IdRangesEnabledOnceTheFileReachesThem) {
    struct Case {
        int maxindividual;
        std::vector<bool> enabled;
    };
    // A range is enabled once maxindividual reaches its first ID. 2001 enables the second range;
    // 9000 enables five, since 8001 is reached and 10001 is not; 12001 enables all seven.
    const Case cases[] = {
        {1, {true, false, false, false, false, false, false}},
        {2000, {true, false, false, false, false, false, false}},
        {2001, {true, true, false, false, false, false, false}},
        {9000, {true, true, true, true, true, false, false}},
        {12000, {true, true, true, true, true, true, false}},
        {12001, {true, true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(idRangeRequest(c.maxindividual, 0).enabled, c.enabled) << c.maxindividual;
    }
    // A preselected range the file does not reach falls back to the first.
    EXPECT_EQ(idRangeRequest(3000, 5).initial, 0);
}

TEST(PartitionDialogs, IdRangesEndAtTheLastId) {
    struct Case {
        int choice;
        int maxindividual;
        int first;
        int last;
    };
    // Ranges 0 to 5 start at 2000 x choice + 1 and run 2000 IDs, cut at the last ID; choice 3 of
    // 7000 gives 6001 to 7000. Choice 6 runs from 12001 to the last ID.
    const Case cases[] = {
        {0, 20000, 1, 2000},     {1, 20000, 2001, 4000},    {3, 7000, 6001, 7000},
        {5, 20000, 10001, 12000}, {6, 20000, 12001, 20000}, {6, 32767, 12001, 32767},
    };
    for (const Case& c : cases) {
        const IdRange range = idRange(c.choice, c.maxindividual);
        EXPECT_EQ(range.first, c.first) << c.choice;
        EXPECT_EQ(range.last, c.last) << c.choice;
    }
}

TEST(PartitionRanges, FirstCharacterOfTheNameField) {
    struct Case {
        char32_t first;
        int large;      // the large choice that accepts it
        int veryLarge;  // the very large choice that accepts it
    };
    // A blank, a digit or an apostrophe goes to the first choice of both dialogs. Capitals split
    // A–E, F–Q, R–Z in the large dialog and A–C, D–H, I–L, M–Q, R–S, T–Z in the very large one.
    // Lower-case letters and "Ö" go to the last choice, so "de Vere" lands in "R to Z" and in "T
    // to Z".
    const Case cases[] = {
        {U' ', 0, 0}, {U'1', 0, 0}, {U'\'', 0, 0}, {U'A', 0, 1}, {U'C', 0, 1}, {U'D', 0, 2}, {U'E', 0, 2},
        {U'F', 1, 2}, {U'H', 1, 2}, {U'I', 1, 3}, {U'L', 1, 3}, {U'M', 1, 4}, {U'Q', 1, 4}, {U'R', 2, 5},
        {U'S', 2, 5}, {U'T', 2, 6}, {U'Z', 2, 6}, {U'd', 2, 6},  // "de Vere"
        {U'a', 2, 6}, {U'\u00D6', 2, 6},
    };
    for (const Case& c : cases) {
        for (int choice = 0; choice < kLargeChoices; ++choice) {
            EXPECT_EQ(inAlphabeticRange(AlphabeticPartition::Large, choice, c.first), choice == c.large)
                << static_cast<unsigned>(c.first) << " large " << choice;
        }
        for (int choice = 0; choice < kVeryLargeChoices; ++choice) {
            EXPECT_EQ(inAlphabeticRange(AlphabeticPartition::VeryLarge, choice, c.first), choice == c.veryLarge)
                << static_cast<unsigned>(c.first) << " very large " << choice;
        }
    }
    // The first code point is decoded from UTF-8 rather than taken as the first byte.
    EXPECT_EQ(firstCodePoint("\u00D6ster"), U'\u00D6');
}

TEST(IdOrderList, SmallFileListsEveryIdInOrder) {
    Database db = databaseWithRoom(4);
    putPerson(db, 1, {"John", "Smith"});
    putPerson(db, 2, {"Mary", "Jones", "F", "", "", kTagHighlight});
    putPerson(db, 4, {"Ann", "Smith", "F"});
    ListState state;
    ScriptedPrompter prompter;
    const auto lines = buildIdOrderList(db, state, prompter);
    ASSERT_TRUE(lines);
    // ID 3 was never written and still gets its line, and the highlight shows as it does in
    // idOrderLine.
    EXPECT_EQ(*lines, (std::vector<std::string>{"1 John Smith", "2 Mary Jones **** ", "3 ", "4 Ann Smith"}));
    EXPECT_EQ(state.currentlist, kIdOrderList);
    // No dialog is asked when the file fits in the list.
    EXPECT_TRUE(prompter.choices.empty());
    EXPECT_EQ(prompter.lastPrompt(), "Click on an individual or ... select from the menu or toolbar");
    EXPECT_EQ(prompter.busyDepth, 0);
}

TEST(AlphabeticList, SmallFileIsSortedBySurnameThenForenames) {
    Database db = databaseWithRoom(5);
    putPerson(db, 1, {"John", "Smith", "M", "12 Jan 1850"});
    putPerson(db, 2, {"Hugh", "de Vere", "M", "", "1 MAR 1900"});
    putPerson(db, 3, {"Adam", "Smith"});
    putPerson(db, 4, {"Ruth", "Dawson", "F"});
    putPerson(db, 5, {"Ivy", "DEVON", "F"});
    ListState state;
    ScriptedPrompter prompter;
    const auto lines = buildAlphabeticList(db, state, prompter);
    ASSERT_TRUE(lines);
    // The order is case-blind: Dawson, de Vere, DEVON, then Adam Smith and John Smith.
    EXPECT_EQ(idsOf(*lines, idFromAlphabeticLine), (std::vector<int>{4, 2, 5, 3, 1}));
    // A 40-character line: the 20-character name, a blank, the 13-character date, a blank, and the
    // ID padded to 5.
    EXPECT_EQ((*lines)[1], "de Vere Hugh         d 1 Mar 1900  2    ");
    EXPECT_EQ(state.currentlist, kAlphabeticList);
    EXPECT_TRUE(prompter.choices.empty());
    EXPECT_EQ(prompter.busyDepth, 0);
}

TEST(IdOrderList, OverflowSwitchesToIdRanges) {
    Database db = databaseWithRoom(20000);
    putPeople(db, 1, 20000, "Smith");
    ListState state;
    ScriptedPrompter prompter;
    // Answer 2 picks the range 4001 to 6000.
    prompter.choiceAnswers = {2};
    const auto lines = buildIdOrderList(db, state, prompter);
    ASSERT_TRUE(lines);
    // 20000 lines would overflow the list, so the id-range dialog is asked once, preselecting the
    // first range.
    ASSERT_EQ(prompter.choices.size(), 1u);
    EXPECT_EQ(prompter.choices[0].caption, "Very Large File");
    EXPECT_EQ(prompter.choices[0].initial, 0);
    ASSERT_EQ(lines->size(), 2000u);
    EXPECT_EQ(idFromIdOrderLine(lines->front()), 4001);
    EXPECT_EQ(idFromIdOrderLine(lines->back()), 6000);
    // The overflow turns the partition on and keeps the answer.
    EXPECT_TRUE(state.idpartition);
    EXPECT_EQ(state.idrangechoice, 2);

    // The partition stays on: every rebuild asks again, preselecting the last range.
    const auto again = buildIdOrderList(db, state, prompter);
    ASSERT_EQ(prompter.choices.size(), 2u);
    EXPECT_EQ(prompter.choices[1].initial, 2);
    EXPECT_EQ(again->size(), 2000u);

    // A new file or an open starts without a partition at the first range.
    state.resetForNewDatabase();
    EXPECT_FALSE(state.idpartition);
    EXPECT_EQ(state.idrangechoice, 0);
}

TEST(IdOrderList, LastRangeEndsAtTheLastId) {
    Database db = databaseWithRoom(27000);
    ListState state;
    state.idpartition = true;
    ScriptedPrompter prompter;
    prompter.choiceAnswers = {6};
    // The last range holds 15000 IDs, which fits, so no part dialog follows and one answer is
    // enough.
    const auto lines = buildIdOrderList(db, state, prompter);
    ASSERT_EQ(lines->size(), 15000u);
    EXPECT_EQ(idFromIdOrderLine(lines->front()), 12001);
    EXPECT_EQ(idFromIdOrderLine(lines->back()), 27000);
}

TEST(IdOrderList, RangeTooBigForTheListIsOfferedInParts) {
    // "over 12000" of a 32,000-person file holds 20,000 IDs, more than the
    // list can show: it is offered again as parts that each fit.
    Database db = databaseWithRoom(32000);
    ListState state;
    state.idpartition = true;
    ScriptedPrompter prompter;
    // Answer 6 picks 12001 to 32000, which is 20000 IDs; answer 1 then picks its second part.
    prompter.choiceAnswers = {6, 1};
    const auto lines = buildIdOrderList(db, state, prompter);
    ASSERT_EQ(prompter.choices.size(), 2u);
    EXPECT_TRUE(prompter.choices[0].enabled[6]);
    EXPECT_EQ(prompter.choices[1].caption, "Very Large File");
    // The parts are cut at 12000 IDs: 12001 to 24000, and 24001 to 32000, which gives 8000 lines.
    EXPECT_EQ(prompter.choices[1].choices, (std::vector<std::string>{"12001 - 24000", "over 24000"}));
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->size(), 8000u);
    EXPECT_EQ(idFromIdOrderLine(lines->front()), 24001);
    EXPECT_EQ(idFromIdOrderLine(lines->back()), 32000);
    EXPECT_EQ(state.idrangechoice, 6);
    EXPECT_EQ(state.idpartchoice, 1);

    // The next build preselects both answers; a new file forgets them.
    prompter.choiceAnswers = {6, 0};
    const auto again = buildIdOrderList(db, state, prompter);
    // Each build asks both dialogs again: two more requests, preselecting 6 and 1.
    ASSERT_EQ(prompter.choices.size(), 4u);
    EXPECT_EQ(prompter.choices[2].initial, 6);
    EXPECT_EQ(prompter.choices[3].initial, 1);
    EXPECT_EQ(idFromIdOrderLine(again->front()), 12001);
    EXPECT_EQ(idFromIdOrderLine(again->back()), 24000);
    state.resetForNewDatabase();
    EXPECT_EQ(state.idpartchoice, 0);
}

TEST(IdOrderList, EveryIdOfTheLargestFileIsReachable) {
    Database db = databaseWithRoom(kHighestNumber);
    ListState state;
    state.idpartition = true;
    std::vector<bool> listed(static_cast<std::size_t>(kHighestNumber) + 1, false);
    // Every range is tried with part answers 0 to 2. Each list must fit in kListCapacity, and
    // together the lists must cover every ID up to kHighestNumber.
    for (int choice = 0; choice < kIdRangeChoices; ++choice) {
        for (int part = 0; part < 3; ++part) {
            ScriptedPrompter prompter;
            prompter.choiceAnswers = {choice, part};
            const auto lines = buildIdOrderList(db, state, prompter);
            ASSERT_TRUE(lines);
            EXPECT_LE(lines->size(), kListCapacity);
            for (const std::string& line : *lines) listed[static_cast<std::size_t>(idFromIdOrderLine(line))] = true;
        }
    }
    for (int id = 1; id <= kHighestNumber; ++id) ASSERT_TRUE(listed[static_cast<std::size_t>(id)]) << id;
}

TEST(IdOrderList, SplitRanges) {
    struct Case {
        IdRange range;
        std::vector<std::pair<int, int>> parts;
    };
    // 12001 to 28000 holds 16000 IDs and stays whole, while one more ID splits it. Parts are cut
    // at 12000 IDs, and the last part ends where the range ends.
    const std::vector<Case> cases = {
        {{12001, 20000}, {{12001, 20000}}},
        {{12001, 28000}, {{12001, 28000}}},  // exactly the list's capacity
        {{12001, 28001}, {{12001, 24000}, {24001, 28001}}},
        {{12001, 32767}, {{12001, 24000}, {24001, 32767}}},
        {{1, 30000}, {{1, 12000}, {12001, 24000}, {24001, 30000}}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<int, int>> parts;
        for (const IdRange& part : splitIdRange(c.range)) parts.emplace_back(part.first, part.last);
        EXPECT_EQ(parts, c.parts) << c.range.first << ".." << c.range.last;
    }
    const std::vector<IdRange> three = splitIdRange({1, 30000});
    // A closed part is labelled "first - last", and the last part is labelled "over N".
    EXPECT_EQ(idPartRequest(three, 0).choices,
              (std::vector<std::string>{"1 - 12000", "12001 - 24000", "over 24000"}));
}

TEST(AlphabeticList, OverflowAsksForALargeFileRange) {
    // 300 Adams, 16500 Smith and 200 "de Vere" give 17000 lines, too many for one list, so the
    // large-file dialog is asked.
    Database db = databaseWithRoom(17000);
    putPeople(db, 1, 300, "Adams");
    putPeople(db, 301, 16500, "Smith");
    putPeople(db, 16801, 200, "de Vere");
    ListState state;
    ScriptedPrompter prompter;
    prompter.choiceAnswers = {0};
    const auto lines = buildAlphabeticList(db, state, prompter);
    ASSERT_TRUE(lines);
    ASSERT_EQ(prompter.choices.size(), 1u);
    EXPECT_EQ(prompter.choices[0].caption, "Large File");
    // "A to E" holds only the Adams people: "de Vere" starts with a lower-case 'd' and falls in "R
    // to Z".
    EXPECT_EQ(lines->size(), 300u);
    EXPECT_EQ(state.alphabeticpartition, AlphabeticPartition::Large);
    EXPECT_EQ(state.largechoice, 0);
    EXPECT_EQ(state.currentlist, kAlphabeticList);

    // The next build asks again; the answer is kept as the preselected choice
    // even across a new file.
    state.resetForNewDatabase();
    // The partition is set again after the reset, so this build asks the large-file dialog.
    state.alphabeticpartition = AlphabeticPartition::Large;
    prompter.choiceAnswers = {1};
    const auto middle = buildAlphabeticList(db, state, prompter);
    // The earlier answer, 0, is preselected.
    EXPECT_EQ(prompter.choices[1].initial, 0);
    // "F to Q" holds nobody here, and the result is an empty list rather than no list.
    EXPECT_TRUE(middle->empty());
    EXPECT_EQ(state.largechoice, 1);
}

TEST(AlphabeticList, OverflowingRangeMovesToVeryLargePartition) {
    Database db = databaseWithRoom(17000);
    putPeople(db, 1, 300, "Adams");
    putPeople(db, 301, 16500, "Smith");
    putPeople(db, 16801, 200, "de Vere");
    ListState state;
    ScriptedPrompter prompter;
    // "R to Z" overflows, then "R to S" overflows, then "T to Z" holds "de Vere".
    prompter.choiceAnswers = {2, 5, 6};
    // "R to Z" holds 16500 Smith and 200 de Vere, which is still too many, so the very large
    // dialog follows. "R to S" still holds the 16500 Smith, so the dialog is asked once more with
    // "R to S" disabled.
    const auto lines = buildAlphabeticList(db, state, prompter);
    ASSERT_TRUE(lines);
    ASSERT_EQ(prompter.choices.size(), 3u);
    EXPECT_EQ(prompter.choices[0].caption, "Large File");
    EXPECT_EQ(prompter.choices[1].caption, "Very Large File");
    EXPECT_EQ(prompter.choices[1].choices.front(), "unknown");
    EXPECT_EQ(prompter.choices[2].caption, "Very Large File");
    EXPECT_FALSE(prompter.choices[2].enabled[5]);
    EXPECT_EQ(lines->size(), 200u);
    EXPECT_EQ(idFromAlphabeticLine(lines->front()), 16801);
    EXPECT_EQ(state.alphabeticpartition, AlphabeticPartition::VeryLarge);
    // The very large answer is kept.
    EXPECT_EQ(state.verylargechoice, 6);
}

TEST(AlphabeticList, FullListAfterTheFormRebuildsWithTheLargePartition) {
    Database db = databaseWithRoom(10);
    putPeople(db, 1, 10, "Fletcher");
    ListState state;
    ScriptedPrompter prompter;
    prompter.choiceAnswers = {1};
    // After the form, the rebuild asks the large-file dialog even for ten people. "F to Q" holds
    // all of the Fletchers.
    const auto lines = rebuildAlphabeticListAfterOverflow(db, state, prompter);
    ASSERT_EQ(prompter.choices.size(), 1u);
    EXPECT_EQ(prompter.choices[0].caption, "Large File");
    EXPECT_EQ(state.alphabeticpartition, AlphabeticPartition::Large);
    EXPECT_EQ(lines->size(), 10u);
}

}  // namespace
}  // namespace gorvane
