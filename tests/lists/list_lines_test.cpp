/*
 * Checks the one-line formatters of the person lists: id-order lines, alphabetic lines and
 * root-family lines. An alphabetic line is built from a 20-character name field, a 13-character
 * date field and the ID. Each test builds a small database with the fixtures, writes one or more
 * people and compares the exact text, counted in characters rather than bytes. The readers that
 * take an ID back out of a clicked line are run on the formatters' own output, so a change to a
 * column must move both. The last tests pin the two sort orders: the list control's case-blind
 * text order, and the order by name then birth date.
 */
#include "listings/list_lines.h"

#include <gtest/gtest.h>

#include "database/text.h"
#include "list_fixtures.h"

namespace gorvane {
namespace {

using test::databaseWithRoom;
using test::PersonFields;
using test::putFamily;
using test::putPerson;

TEST(IdOrderLine, NameAndTagMark) {
    struct Case {
        PersonFields person;
        std::string line;
    };
    // A line is the ID, a blank, the forenames, a blank and the surname, with blanks dropped at
    // both ends, then the tag mark. The name part is cut to 36 characters. In the ASCII case that
    // is 20 + 1 + 15; 20 Ë + blank + 15 Ö gives the same count although the bytes differ.
    const Case cases[] = {
        {{"John", "Smith"}, "12 John Smith"},
        {{"John", "Smith", "M", "", "", kTagHighlight}, "12 John Smith **** "},
        {{"John", "Smith", "M", "", "", kTagHideDescendants}, "12 John Smith > "},
        {{"John", "Smith", "M", "", "", kTagHighlight | kTagHideDescendants}, "12 John Smith ****> "},
        {{"John   ", "Smith    "}, "12 John Smith"},
        {{"", "Smith"}, "12 Smith"},  // no field starts with a blank
        {{"  John", "  Smith"}, "12 John Smith"},
        {{"Zoë", "Brontë"}, "12 Zoë Brontë"},
        // forenames 20 + space + surname, cut to 36 characters
        {{"Alexandrina Victoria", "Saxe-Coburg-Gotha-Hanover"}, "12 Alexandrina Victoria Saxe-Coburg-Got"},
        {{"Ëëëëëëëëëëëëëëëëëëëë", "Öööööööööööööööööööööööö"}, "12 Ëëëëëëëëëëëëëëëëëëëë Ööööööööööööööö"},
    };
    for (const Case& c : cases) {
        // A fresh database for each case keeps one case's person from leaking into the next.
        Database db = databaseWithRoom(12);
        putPerson(db, 12, c.person);
        EXPECT_EQ(idOrderLine(db, 12), c.line) << c.person.forenames << " " << c.person.surname;
    }
}

TEST(IdOrderLine, GapAndDeletedPersonShowTheirNumberAlone) {
    Database db = databaseWithRoom(5);
    putPerson(db, 4, {" ", "", "M"});  // deleted: forenames one space, other text empty
    // An ID never written and the deleted ID 4 both show as their number and one blank. The reader
    // takes the number back from that line.
    EXPECT_EQ(idOrderLine(db, 3), "3 ");
    EXPECT_EQ(idOrderLine(db, 4), "4 ");
    EXPECT_EQ(idFromIdOrderLine(idOrderLine(db, 3)), 3);
}

TEST(AlphabeticLine, HighlightedPersonWithoutDates) {
    Database db = databaseWithRoom(12);
    putPerson(db, 12, {"John", "Smith", "M", "", "", kTagHighlight});
    // The mark takes characters 15..20, so the name field stays 20 wide and
    // the ID keeps its column.
    EXPECT_EQ(alphabeticLine(db, 12), "Smith John     **** " + std::string(" ") + std::string(13, ' ') + " " + "12   ");
}

TEST(AlphabeticLine, NameFieldWithTagMarks) {
    struct Case {
        PersonFields person;
        std::string field;
    };
    // The field is the surname, a blank and the forenames, padded or cut to 20 characters. A
    // highlight mark " **** " fills characters 15 to 20 and cuts the name to 14
    // ("Fotheringham-S"). A hide mark ">" takes only character 20. Both marks together give "
    // ****>".
    const Case cases[] = {
        {{"John", "Smith"}, "Smith John          "},
        {{"John", "Smith", "M", "", "", kTagHideDescendants}, "Smith John         >"},
        {{"John", "Smith", "M", "", "", kTagHighlight | kTagHideDescendants}, "Smith John     ****>"},
        {{"John", "Fotheringham-Smythe"}, "Fotheringham-Smythe "},
        {{"John", "Fotheringham-Smythe", "M", "", "", kTagHighlight}, "Fotheringham-S **** "},
        {{"John", ""}, "John                "},  // no surname: the forenames, not a blank
        {{"", "Smith"}, "Smith               "},
        {{"Zoë", "Brontë"}, "Brontë Zoë          "},
        {{"Zoë", "Brontë", "F", "", "", kTagHighlight}, "Brontë Zoë     **** "},
    };
    for (const Case& c : cases) {
        Individual p;
        p.setForenames(c.person.forenames);
        p.setSurname(c.person.surname);
        p.tagflags = c.person.tagflags;
        EXPECT_EQ(alphabeticNameField(p), c.field);
        // Width is counted in characters: "Brontë Zoë" pads to 20 characters although it has more
        // bytes.
        EXPECT_EQ(charCount(alphabeticNameField(p)), 20u);
    }
}

// Where the list has room, the name field is drawn wider: the whole name,
// the tag mark still over its last characters.
TEST(AlphabeticLine, AWiderNameFieldKeepsTheWholeName) {
    Individual p;
    p.setForenames("Thomas Edward");
    p.setSurname("ASHDOWN");
    // The default width of 20 cuts the 21-character "ASHDOWN Thomas Edward" by one. A width of 30
    // fits it with 9 blanks.
    EXPECT_EQ(alphabeticNameField(p), "ASHDOWN Thomas Edwar");
    EXPECT_EQ(alphabeticNameField(p, 30), "ASHDOWN Thomas Edward         ");
    p.tagflags = kTagHighlight;
    // At width 30 the mark moves to the last six characters, 25 to 30, and the name stays whole.
    EXPECT_EQ(alphabeticNameField(p, 30), "ASHDOWN Thomas Edward    **** ");
    p.tagflags = kTagHideDescendants;
    EXPECT_EQ(alphabeticNameField(p, 24), "ASHDOWN Thomas Edward  >");
}

TEST(AlphabeticLine, DateColumn) {
    struct Case {
        std::string birth;
        std::string death;
        std::string field;
    };
    // The field is 13 wide. It holds the birth date after "b " when there is one, or else the
    // death date after "d ". Months print as "Mar" whatever their case, "ABT" prints as "c", and a
    // date of one blank counts as no date.
    const Case cases[] = {
        {"", "", "             "},
        {"", "1 MAR 1900", "d 1 Mar 1900 "},  // shown in the program's form
        {"12 Jan 1850", "1 MAR 1900", "b 12 Jan 1850"},
        {"ABT 1850", "", "b c 1850     "},
        {"Bef 12 Mar 1900", "", "b Bef 12 Mar "},  // cut to 13
        {" ", "1 MAR 1900", "d 1 Mar 1900 "},     // a blank date (unknown partner) is no date
        {" ", " ", "             "},
        {"1900   ", "", "b 1900       "},
        {" 3 MAR 1856", "", "b 3 Mar 1856 "},  // no blank after "b "
    };
    for (const Case& c : cases) {
        Individual p;
        p.setBirthdate(c.birth);
        p.setDeathdate(c.death);
        EXPECT_EQ(alphabeticDateField(p), c.field) << "birth '" << c.birth << "' death '" << c.death << "'";
    }
}

TEST(AlphabeticLine, IdStartsAtCharacter36AndReadsBack) {
    // 32767 is the top of the ID range. ID 7's name holds multi-byte characters and 32767 carries
    // a tag mark, so both press on the column.
    Database db = databaseWithRoom(32767);
    putPerson(db, 7, {"Zoë", "Brontë", "F", "1 Jan 1820"});
    putPerson(db, 32767, {"Alexandrina Victoria", "Saxe-Coburg-Gotha-Hanover", "F", "24 May 1819", "", 3});
    for (int id : {1, 7, 32767}) {
        const std::string line = alphabeticLine(db, id);
        EXPECT_EQ(charCount(line), 40u);
        // cutToWidth(line, 35).size() is the byte offset where character 36 starts. That keeps the
        // slice right even with multi-byte names before it.
        const std::string fromColumn = cutToWidth(line, 40).substr(cutToWidth(line, 35).size());
        EXPECT_EQ(std::stoi(fromColumn), id);
        EXPECT_EQ(idFromAlphabeticLine(line), id);
    }
}

TEST(RootLine, WhichPartnersAreShown) {
    struct Case {
        const char* what;
        PersonFields husband;
        PersonFields wife;
        int husbandId;
        int wifeId;
        std::string line;
    };
    // The placeholders have "?" as forenames and a blank surname and dates.
    const PersonFields john{"John", "Smith"};
    const PersonFields mary{"Mary", "Jones", "F"};
    const PersonFields unknownWife{"?", " ", "F", " ", " "};
    const PersonFields unknownHusband{"?", " ", "M", " ", " "};
    // Each named partner shows as "Surname, Forenames [ID]", and two partners are joined by " and
    // ". A placeholder, an ID of 0, or a name of one character in all is left out. When both
    // partners are placeholders, the husband's part is kept with its blank surname.
    const Case cases[] = {
        {"both named", john, mary, 12, 13, "Smith, John [12] and Jones, Mary [13]"},
        {"placeholder wife", john, unknownWife, 12, 13, "Smith, John [12]"},
        {"placeholder husband", unknownHusband, mary, 12, 13, "Jones, Mary [13]"},
        {"both placeholders", unknownHusband, unknownWife, 12, 13, ", ? [12]"},
        {"assumed wife", john, {}, 12, 0, "Smith, John [12]"},
        {"assumed husband", {}, mary, 0, 13, "Jones, Mary [13]"},
        {"one-letter name", {"", "X"}, mary, 12, 13, "Jones, Mary [13]"},
        {"two letters are a name", {"J", "X"}, mary, 12, 13, "X, J [12] and Jones, Mary [13]"},
    };
    for (const Case& c : cases) {
        // Child 1 gives family 1 its one child, which a family needs to be a root.
        Database db = databaseWithRoom(20, 1);
        putPerson(db, 1, {"Child", "Smith"});
        if (c.husbandId) putPerson(db, c.husbandId, c.husband);
        if (c.wifeId) putPerson(db, c.wifeId, c.wife);
        putFamily(db, 1, c.husbandId, c.wifeId, {1});
        // value_or turns a missing line into "(none)", so the failure message shows it.
        EXPECT_EQ(rootLine(db, 1).value_or("(none)"), c.line) << c.what;
    }
}

TEST(RootLine, OnlyFamiliesWithoutParentsAndWithChildren) {
    // Family 2 fails because a partner has parents, family 3 because it has no child, and family 4
    // because maxfamily is 3.
    Database db = databaseWithRoom(6, 3);
    for (int id = 1; id <= 6; ++id) putPerson(db, id, {"P" + std::to_string(id), "Smith"});
    putFamily(db, 1, 1, 2, {3});
    putFamily(db, 2, 3, 4, {5});  // husband 3 is a child of family 1
    putFamily(db, 3, 6, 0, {});   // no children
    EXPECT_TRUE(rootLine(db, 1).has_value());
    EXPECT_FALSE(rootLine(db, 2).has_value());
    EXPECT_FALSE(rootLine(db, 3).has_value());
    EXPECT_FALSE(rootLine(db, 4).has_value());  // beyond the table

    Database childrenOnly = databaseWithRoom(2, 1);
    putPerson(childrenOnly, 1, {"Ann", "Smith", "F"});
    // A family with a child but no partners gives no line.
    putFamily(childrenOnly, 1, 0, 0, {1});
    EXPECT_FALSE(rootLine(childrenOnly, 1).has_value());
}

TEST(RootLine, PartnerBeyondTheTableReadsAsUnnamed) {
    Database db = databaseWithRoom(3, 1);
    putPerson(db, 1, {"Mary", "Jones", "F"});
    putPerson(db, 2, {"Ann", "Jones", "F"});
    putFamily(db, 1, 0, 1, {2});
    // 30000 is past the three-person table, so that partner reads as unnamed and only the wife
    // shows.
    db.family(1).husband() = 30000;
    EXPECT_EQ(rootLine(db, 1).value_or("(none)"), "Jones, Mary [1]");
}

TEST(ClickReaders, NumbersFromEachKindOfLine) {
    // The id-order reader takes the leading number and gives 0 for an empty line. The bracket
    // reader takes the first bracketed number, allowing a leading blank, and gives 0 when the
    // brackets are empty or absent.
    EXPECT_EQ(idFromIdOrderLine("12 John Smith **** "), 12);
    EXPECT_EQ(idFromIdOrderLine("3  "), 3);
    EXPECT_EQ(idFromIdOrderLine(""), 0);
    EXPECT_EQ(idAfterBracket("Smith, John [12] and Jones, Mary [13]"), 12);
    EXPECT_EQ(idAfterBracket(kRootHeading), 0);
    EXPECT_EQ(idAfterBracket("Smith, John []"), 0);
    EXPECT_EQ(idAfterBracket("[ 42]"), 42);
    // A number too big for an ID comes back above 32767, not as 0.
    EXPECT_GT(idAfterBracket("[99999999999999999999]"), 32767);
    EXPECT_EQ(idFromAlphabeticLine("short line"), 0);
}

TEST(ListControlOrder, CaseInsensitiveByTheWholeLine) {
    std::vector<std::string> lines = {"smith, Ann", "de Vere, Aubrey", "Smith, Adam", "Dawson, Ruth", "DEVON, Ivy",
                                      "Smithers, Al"};
    sortLikeListControl(lines);
    // Case is ignored and the whole line is compared: "dawson" < "de vere" < "devon", and "smith,
    // adam" < "smith, ann". "smith," comes before "smithers" because ',' sorts before 'e'.
    const std::vector<std::string> expected = {"Dawson, Ruth", "de Vere, Aubrey", "DEVON, Ivy",
                                               "Smith, Adam",  "smith, Ann",      "Smithers, Al"};
    EXPECT_EQ(lines, expected);
}

TEST(ListControlOrder, PaddedNameFieldsSortBySurnameFirst) {
    Database db = databaseWithRoom(4);
    putPerson(db, 1, {"Ann", "Smithers"});
    putPerson(db, 2, {"Zachary", "Smith"});
    putPerson(db, 3, {"Adam", "smith"});
    putPerson(db, 4, {"Bob", "Smit"});
    std::vector<std::string> lines;
    for (int id = 1; id <= 4; ++id) lines.push_back(alphabeticLine(db, id));
    sortLikeListControl(lines);
    std::vector<int> order;
    for (const std::string& line : lines) order.push_back(idFromAlphabeticLine(line));
    // The padding decides surnames: "Smit " sorts before "Smith" because a blank sorts before 'h',
    // and "Smith " sorts before "Smithers".
    EXPECT_EQ(order, (std::vector<int>{4, 3, 2, 1}));
}

TEST(AlphabeticOrder, PeopleOfTheSameNameByBirthDateAsADate) {
    Database db = databaseWithRoom(6);
    putPerson(db, 1, {"John", "Smith", "M", "12 MAR 1856"});
    putPerson(db, 2, {"John", "Smith", "M", "3 MAR 1856"});
    putPerson(db, 3, {"John", "Smith", "M", "1 JAN 1900"});
    putPerson(db, 4, {"John", "Smith", "M", "1855"});
    putPerson(db, 5, {"John", "Smith"});  // no birth date: after the dated
    putPerson(db, 6, {"Ann", "Smith", "F", "1 JAN 1990"});
    std::vector<std::string> lines;
    for (int id = 1; id <= 6; ++id) lines.push_back(alphabeticLine(db, id));
    // sortAlphabeticLines orders people of the same name by birth date read as a date, with the
    // undated last: 1855, 3 Mar 1856, 12 Mar 1856, 1 Jan 1900.
    sortAlphabeticLines(lines);
    std::vector<int> order;
    for (const std::string& line : lines) order.push_back(idFromAlphabeticLine(line));
    // As text "b 12 MAR 1856" < "b 1855" < "b 1 JAN 1900" < "b 3 MAR 1856".
    EXPECT_EQ(order, (std::vector<int>{6, 4, 2, 1, 3, 5}));
}

}  // namespace
}  // namespace gorvane
