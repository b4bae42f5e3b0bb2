// Edits of real files from other programs: the saved file differs from the
// file read only in the lines of the field the user changed, and the
// header only in the lines a save must change.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "codes/program_version.h"
#include "database/text.h"
#include "files/gedcom/gedcom_writer.h"
#include "files/gedcom/import/gedcom_import.h"
#include "files/gedcom/write_selection.h"
#include "support/file_bytes.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"

namespace gorvane {
namespace {

// Drops a leading UTF-8 byte-order mark and skips every carriage return, so CRLF and LF files give
// the same lines. A last line without a newline is still kept, but a trailing empty one is not.
// For example, "a\r\nb" gives {"a", "b"}.
std::vector<std::string> linesOf(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<std::string> lines;
    std::string line;
    for (char c : text) {
        if (c == '\r') continue;
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

// The lines from the first record after the header on.
std::vector<std::string> bodyOf(const std::string& text) {
    std::vector<std::string> lines = linesOf(text);
    // The search starts at the second line so that "0 HEAD" itself is passed over, and the body
    // begins at the next level-0 line. The text must hold at least one line.
    const auto body = std::find_if(lines.begin() + 1, lines.end(), [](const std::string& line) { return line.starts_with("0 "); });
    return std::vector<std::string>(body, lines.end());
}

// What a save took away from the file and what it added, line by line
// whatever their order (the lines of a record stay in theirs).
struct Diff {
    std::vector<std::string> removed;
    std::vector<std::string> added;
};

// Counts each distinct line up for `before` and down for `after`. A count left positive means
// lines the save took away, and a negative count means lines it added. For example, before {A, A,
// B} and after {A, C} leave A=1, B=1, C=-1, so removed is {A, B} and added is {C}. Output comes in
// the map's sorted order, not file order, and a duplicate written once fewer shows once.
Diff diff(const std::vector<std::string>& before, const std::vector<std::string>& after) {
    std::map<std::string, int> count;
    for (const std::string& line : before) ++count[line];
    for (const std::string& line : after) --count[line];
    Diff d;
    for (const auto& [line, n] : count) {
        for (int k = 0; k < n; ++k) d.removed.push_back(line);
        for (int k = 0; k < -n; ++k) d.added.push_back(line);
    }
    return d;
}

// Keeps the file's bytes untouched beside the database imported from them, so each saveDiff
// compares the current database against the file as it was read.
struct RealFile {
    std::string bytes;
    Database db;

    explicit RealFile(const std::string& name) : bytes(test::readAll(test::realworldPath(name))) {
        db.createEmpty(0, 0);
        import::importGedcom(bytes, db);
    }

    // Scans ids 1 to maxindividual inclusive for an exact match of both fields and returns the
    // first hit. It returns 0 when nothing matches, which each test checks before using the id.
    int find(std::string_view forenames, std::string_view surname) const {
        for (int id = 1; id <= db.maxindividual; ++id) {
            const Individual& p = db.individuals[static_cast<std::size_t>(id)];
            if (p.forenames == forenames && p.surname == surname) return id;
        }
        return 0;
    }

    // The header carries a fixed date and time and the database's own originator fields, so two
    // saves of an unchanged database give the same text.
    std::string save(const std::string& fileName = "saved.ged") {
        test::ScriptedPrompter prompter;
        DateChecker dates(prompter, DateOrder::DayFirst);
        const GedcomHeader header{"14 DEC 2026", fileName, {db.originatorname, db.originatoraddress, db.originatorphone}, "10:11:12"};
        return writeGedcomText(db, ordinarySelection(db), header, dates).bytes;
    }

    // Compares bodies only, so the header lines that every save rewrites never show up as
    // differences.
    Diff saveDiff() { return diff(bodyOf(bytes), bodyOf(save())); }
};

using Lines = std::vector<std::string>;

TEST(EditDiff, ASaveWithNoEditChangesNoLineOfTheRecords) {
    // Each sample file is read fresh, so no state from one reaches the other.
    for (const char* name : {"djeffrey/pres2020.ged", "djeffrey/EnglishTudorRoyalFamily.ged"}) {
        RealFile file(name);
        const Diff d = file.saveDiff();
        EXPECT_EQ(d.removed, Lines{}) << name;
        EXPECT_EQ(d.added, Lines{}) << name;
    }
}

TEST(EditDiff, ChangedForenamesLeaveASurnameLongerThanItsFieldWhole) {
    RealFile file("djeffrey/EnglishTudorRoyalFamily.ged");
    const int thomas = file.find("Thomas", "de Courtenay, 6th Earl of");
    ASSERT_NE(thomas, 0);
    file.db.person(thomas).forenames = "Tom";
    // Only the NAME line and its GIVN line change. The surname part is copied whole from the file,
    // including the words the field had no room for.
    const Diff d = file.saveDiff();
    EXPECT_EQ(d.removed, (Lines{"1 NAME Thomas /de Courtenay, 6th Earl of Devon/", "2 GIVN Thomas"}));
    EXPECT_EQ(d.added, (Lines{"1 NAME Tom /de Courtenay, 6th Earl of Devon/", "2 GIVN Tom"}));

    // A changed surname is the writer's, in capitals; the forenames as the file had them.
    file.db.person(thomas).forenames = "Thomas";
    // The forenames are set back first, so the surname is the only field that differs from the
    // file.
    file.db.person(thomas).surname = "Courtenay";
    const Diff surname = file.saveDiff();
    EXPECT_EQ(surname.removed, (Lines{"1 NAME Thomas /de Courtenay, 6th Earl of Devon/", "2 SURN de Courtenay, 6th Earl of Devon"}));
    EXPECT_EQ(surname.added, (Lines{"1 NAME Thomas /COURTENAY/", "2 SURN Courtenay"}));
}

TEST(EditDiff, ANewTreeNoteIsALineOfItsOwnAndASharedNoteStays) {
    RealFile file("djeffrey/pres2020.ged");
    const int abraham = file.find("Abraham", "Lincoln");
    ASSERT_NE(abraham, 0);
    ASSERT_FALSE(file.db.person(abraham).hiddennote.empty());  // the text of @N14@
    file.db.person(abraham).treenote = "Shown on the tree";
    const Diff d = file.saveDiff();
    EXPECT_EQ(d.removed, Lines{});
    // Nothing is removed: the pointer to the shared note record stays, and the new tree note is
    // added with a trailing slash.
    EXPECT_EQ(d.added, Lines{"1 NOTE Shown on the tree/"});
    const std::string saved = file.save();
    // Checks placement: the new note is written directly before the kept pointer line.
    EXPECT_NE(saved.find("1 NOTE Shown on the tree/\n1 NOTE @N14@\n"), std::string::npos);
}

TEST(EditDiff, AnEditedNoteRewritesOnlyThatNote) {
    RealFile file("djeffrey/pres2020.ged");
    const int abraham = file.find("Abraham", "Lincoln");
    ASSERT_NE(abraham, 0);
    Individual& person = file.db.person(abraham);
    // The shared note's text as imported; the edit below appends to it.
    const std::string shared(person.hiddennote);
    // A note added after the shared one, then the shared one's text changed:
    // the shared record itself is never rewritten for one person.
    person.hiddennote = shared + " Sixteenth president.";
    Diff d = file.saveDiff();
    EXPECT_EQ(d.removed, Lines{});
    EXPECT_EQ(d.added, Lines{"1 NOTE Sixteenth president."});

    // The shared text is no longer part of the note, so the pointer line to the shared record goes
    // and the new text is written as this person's own note.
    person.hiddennote = "Sixteenth president.";
    d = file.saveDiff();
    EXPECT_EQ(d.removed, Lines{"1 NOTE @N14@"});
    EXPECT_EQ(d.added, Lines{"1 NOTE Sixteenth president."});
}

TEST(EditDiff, ANoteBetweenOthersIsRewrittenAloneAndTheOthersKeepTheirLineBreaks) {
    // The person has a two-line note, a one-line note and a pointer to a shared record continued
    // by CONC. Import joins all three with spaces into one hidden note.
    const std::string text =
        "0 HEAD\n1 SOUR OTHER\n1 CHAR UTF-8\n0 @P1@ INDI\n1 NAME Ann /Smith/\n1 NOTE First note,\n2 CONT on two lines\n"
        "1 NOTE Second\n1 NOTE @N1@\n0 @N1@ NOTE Shared\n1 CONC  text\n0 TRLR\n";
    Database db;
    db.createEmpty(0, 0);
    import::importGedcom(text, db);
    ASSERT_EQ(std::string(db.person(1).hiddennote), "First note, on two lines Second Shared text");
    test::ScriptedPrompter prompter;
    DateChecker dates(prompter, DateOrder::DayFirst);
    // Saves the current state and keeps only the body; the header here has empty originator
    // fields.
    const auto saved = [&] {
        return bodyOf(writeGedcomText(db, ordinarySelection(db), GedcomHeader{"14 DEC 2026", "x.ged", {}}, dates).bytes);
    };
    // `before` comes from a save rather than from the hand-made text, so the comparison shows only
    // what the edit changes and not how the writer reformats lines.
    const std::vector<std::string> before = saved();
    db.person(1).hiddennote = "First note, on two lines Middle one Shared text";
    // Only the middle piece of the joined text differs, so only that note's line is replaced, and
    // the two-line note keeps its CONT line.
    Diff d = diff(before, saved());
    EXPECT_EQ(d.removed, Lines{"1 NOTE Second"});
    EXPECT_EQ(d.added, Lines{"1 NOTE Middle one"});
    // A new note at the start goes before the others.
    db.person(1).hiddennote = "Zero. First note, on two lines Second Shared text";
    d = diff(before, saved());
    EXPECT_EQ(d.removed, Lines{});
    EXPECT_EQ(d.added, Lines{"1 NOTE Zero."});
}

TEST(EditDiff, AChangedDateWritesOnlyItsOwnLine) {
    RealFile file("djeffrey/pres2020.ged");
    const int abraham = file.find("Abraham", "Lincoln");
    ASSERT_NE(abraham, 0);
    // The new value is given already in GEDCOM form, so the added line carries it unchanged.
    file.db.person(abraham).deathdate = "16 APR 1865";
    const Diff d = file.saveDiff();
    EXPECT_EQ(d.removed, Lines{"2 DATE 15 APR 1865"});
    EXPECT_EQ(d.added, Lines{"2 DATE 16 APR 1865"});  // a changed date is written in GEDCOM's form
}

TEST(EditDiff, TheHeaderChangesOnlyWhatTheSaveMustSay) {
    RealFile file("djeffrey/pres2020.ged");
    const std::string saved = file.save("presidents.ged");
    // The byte-order mark and the line ends of the file.
    EXPECT_TRUE(saved.starts_with("\xEF\xBB\xBF" "0 HEAD\n"));
    EXPECT_EQ(saved.find('\r'), std::string::npos);
    const Lines before = linesOf(file.bytes);
    const Lines after = linesOf(saved);
    // Takes the lines from HEAD up to the submitter record, searching from the second line;
    // without such a record it runs to the end.
    const auto header = [](const Lines& lines) {
        return Lines(lines.begin(), std::find(lines.begin() + 1, lines.end(), "0 @SUBM@ SUBM"));
    };
    const Diff d = diff(header(before), header(after));
    // Both lists are in the sorted order diff gives, not file order.
    EXPECT_EQ(d.removed, (Lines{"1 DATE 6 JUL 2020", "1 FILE US_Presidents_2020_2020-07-06.ged", "1 SOUR FTM",
                                "2 CORP The Software MacKiev Company", "2 NAME Family Tree Maker for Windows",
                                "2 VERS 24.0.1.1252", "3 ADDR 30 Union Wharf", "3 PHON (617) 227-6681",
                                "4 CONT Boston, MA 02109"}));
    EXPECT_EQ(d.added, (Lines{"1 DATE 14 DEC 2026", "1 FILE presidents.ged", "1 SOUR GOR", "2 NAME GORVANE", "2 TIME 10:11:12",
                              "2 VERS " + std::string(programVersion()),
                              "3 ADDR Gorvane Software, 7 Orchard Row, Little Harlow, Essex CM17 0QX, England"}));
    // The submitter keeps its number and its lines.
    EXPECT_NE(saved.find("1 SUBM @SUBM@\n"), std::string::npos);
    // The submitter record is written once, not kept and also written anew.
    EXPECT_EQ(std::count(after.begin(), after.end(), "0 @SUBM@ SUBM"), 1);
    // Bare "1 ADDR" lines, those with no value, number the same before and after.
    EXPECT_EQ(std::count(after.begin(), after.end(), "1 ADDR"), std::count(before.begin(), before.end(), "1 ADDR"));
}

}  // namespace
}  // namespace gorvane
