// The sample family and the generated families: they load, list as expected
// and are written back byte for byte by the program's own writer.
#include <gtest/gtest.h>

#include <functional>

#include "files/gedcom/gedcom_reader.h"
#include "files/gedcom/gedcom_writer.h"
#include "files/commands/open_command.h"
#include "files/gedcom/write_selection.h"
#include "listings/list_lines.h"
#include "listings/person_lists.h"
#include "support/generated_family.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"

namespace gorvane {
namespace {

using test::ScriptedPrompter;

// Reads the bytes into a fresh database with default read options. A failed load fails the test
// with the reader's prompt line but still returns the database.
Database load(const std::string& bytes) {
    Database db;
    db.createEmpty(1, 0);
    const LoadOutcome outcome = readGedcom(bytes, db, ReadOptions{});
    EXPECT_TRUE(outcome.loaded) << outcome.promptLine;
    return db;
}

// Counts only the IDs that hold a valid person, so a file with gaps gives fewer than
// maxindividual.
int validPeople(const Database& db) {
    int count = 0;
    for (int id = 1; id <= db.maxindividual; ++id) count += db.isValidPerson(id) ? 1 : 0;
    return count;
}

// Saves the database as the ordinary save does, with the header the file had.
std::string saveAgain(Database& db, const std::string& date, const std::string& fileName) {
    ScriptedPrompter prompter;  // unreadable dates: "Accept anyway", unchanged
    DateChecker dates(prompter, DateOrder::DayFirst);
    // The header repeats the given date and file name and the originator fields that the load
    // read. As a result, only the header's form lines can differ from the input.
    const GedcomHeader header{date, fileName, {db.originatorname, db.originatoraddress, db.originatorphone}};
    return writeGedcomText(db, ordinarySelection(db), header, dates).bytes;
}

// A file the program wrote before its header named the GEDCOM form it
// writes ("2 VERS 5"): a save now names it, and changes nothing else.
std::string withHeaderForm(std::string bytes) {
    // GEDCOM lines here end in CR LF. A file that already names its form is returned unchanged.
    const std::string old = "1 GEDC\r\n2 VERS 5\r\n";
    const std::size_t at = bytes.find(old);
    if (at != std::string::npos) bytes.replace(at, old.size(), "1 GEDC\r\n2 VERS 5.5.1\r\n2 FORM LINEAGE-LINKED\r\n");
    return bytes;
}

std::string sampleBytes() {
    std::string bytes;
    // A missing sample file fails the test and yields empty bytes.
    EXPECT_TRUE(readWholeFile(test::samplePath("sample-family.ged"), bytes));
    return bytes;
}

TEST(SampleFamily, LoadsAndListsItsRootCouples) {
    const Database db = load(sampleBytes());
    // There are 44 valid people among 45 IDs, so one ID is empty.
    EXPECT_EQ(validPeople(db), 44);
    EXPECT_EQ(db.maxindividual, 45);
    EXPECT_EQ(db.maxfamily, 16);
    const std::vector<std::string> roots = {
        std::string(kRootHeading),
        "ASHDOWN, Thomas Edward [1] and BARNARD, Harriet [3]",
        "ASHDOWN, Thomas Edward [1] and CROSSLEY, Mary Ann [2]",
        "KESTREL, Joseph [7]",
        "PELL, George [4] and BARNARD, Harriet [3]",
        "WHITLOCK, Samuel [5] and THORNE, Eliza [6]",
    };
    // Thomas Edward and Harriet each appear in two root families. After the heading, the couples
    // come in text order.
    EXPECT_EQ(buildRootList(db), roots);

    ListState state;
    ScriptedPrompter prompter;
    const auto alphabetic = buildAlphabeticList(db, state, prompter);
    ASSERT_TRUE(alphabetic);
    // The alphabetic list has a line for every ID, the empty one included.
    EXPECT_EQ(alphabetic->size(), 45u);
    EXPECT_EQ((*alphabetic)[2], "ASHDOWN Albert       b Spring 1885 13   ");
    const auto byId = buildIdOrderList(db, state, prompter);
    // ID 44 is the empty one: its id-order line is its number alone.
    EXPECT_EQ((*byId)[43], "44 ");
}

TEST(SampleFamily, IsWrittenBackByteForByte) {
    const std::string bytes = sampleBytes();
    Database db = load(bytes);
    // The only change a save makes is to the header's form lines.
    EXPECT_EQ(saveAgain(db, "14-Jun-24", "sample-family.GED"), withHeaderForm(bytes));
}

TEST(GeneratedFamily, SameBytesEveryRunAndExactlyThePeopleAsked) {
    // The generator gives the same bytes for the same arguments, and different bytes when its
    // second argument changes.
    const std::string first = test::generatedFamilyGedcom(1000);
    EXPECT_EQ(first, test::generatedFamilyGedcom(1000));
    EXPECT_NE(first, test::generatedFamilyGedcom(1000, 2));
    const Database db = load(first);
    EXPECT_EQ(validPeople(db), 1000);
    EXPECT_EQ(db.maxindividual, 1000);
    EXPECT_GT(db.maxfamily, 180);
    EXPECT_GT(buildRootList(db).size(), 5u);
}

TEST(GeneratedFamily, IsWrittenBackByteForByte) {
    const std::string bytes = test::generatedFamilyGedcom(1000);
    Database db = load(bytes);
    EXPECT_EQ(saveAgain(db, "01-Jan-24", "generated.GED"), withHeaderForm(bytes));
}

TEST(GeneratedFamily, OneFounderCoupleWithTenThousandDescendants) {
    const Database db = load(test::generatedDescendantsGedcom(10000));
    // There are many families but only one root: the list holds the heading and the founders'
    // line.
    EXPECT_EQ(buildRootList(db).size(), 2u);  // the heading and the founders
    // Walk the descendants of family 1.
    std::vector<bool> seen(static_cast<std::size_t>(db.maxindividual) + 1, false);
    std::function<int(int)> descendants = [&](int f) {
        int count = 0;
        const Family& fam = db.family(f);
        for (int k = 1; k <= fam.childcount; ++k) {
            const int child = fam.child(k);
            if (seen[static_cast<std::size_t>(child)]) continue;
            seen[static_cast<std::size_t>(child)] = true;
            ++count;
            const Individual& p = db.person(child);
            // spousefamilies is indexed from 1 up to spousecount.
            for (int s = 1; s <= p.spousecount; ++s) count += descendants(p.spousefamilies[static_cast<std::size_t>(s)]);
        }
        return count;
    };
    const int count = descendants(1);
    // The bounds allow a little either side of the 10000 asked for.
    EXPECT_GE(count, 9990);
    EXPECT_LE(count, 10100);
}

}  // namespace
}  // namespace gorvane
