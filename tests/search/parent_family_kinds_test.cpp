// Reading a person's parent families from the GEDCOM lines of the INDI
// record and of the FAM records: each way programs mark them, in a table.
#include <gtest/gtest.h>

#include <map>

#include "every_link_family.h"
#include "search/all_relationships/parent_family_kinds.h"

namespace gorvane::test {
namespace {

// One-letter names for the four kinds keep each expected row short. An expected MarkedParentFamily
// reads as the family's ID, then the father's kind, then the mother's kind: "_FREL Natural" with
// "_MREL Step" gives {"@F5@", N, S}.
constexpr ParentKind N = ParentKind::Natural;
constexpr ParentKind A = ParentKind::Adopted;
constexpr ParentKind F = ParentKind::Foster;
constexpr ParentKind S = ParentKind::Step;

// Holds one record's raw strings and their parsed lines side by side, so the text the parser read
// stays owned for as long as the parsed lines are used.
struct Records {
    std::vector<std::string> text;
    std::vector<RecordLine> lines;
    explicit Records(std::vector<std::string> given) : text(std::move(given)) {
        // Lines are parsed in the record's order, so lines[i] is always the parse of text[i].
        for (const std::string& line : text) lines.push_back(parseRecordLine(line));
    }
};

// The families map is keyed by the family ID exactly as the person's FAMC line writes it. Expected
// entries are listed in the order the FAMC lines come in the person's record.
struct Case {
    const char* what;
    std::vector<std::string> person;
    std::map<std::string, std::vector<std::string>> families;
    std::vector<MarkedParentFamily> expected;
};

// Builds Records for the person and for each family, then hands classifyParentFamilies a lookup
// that turns a FAMC ID into that family's parsed lines.
std::vector<MarkedParentFamily> classify(const Case& c) {
    const Records person(c.person);
    // The map outlives the call, and the lookup returns spans into its nodes, so those spans stay
    // valid while the classifier reads them.
    std::map<std::string, Records> families;
    for (const auto& [id, text] : c.families) families.emplace(id, Records(text));
    // The lookup is by the ID as the FAMC line writes it. In the letter-case case, "@f5@" finds
    // the record whose own header says "@F5@", and the answer keeps "@f5@".
    return classifyParentFamilies(person.lines, [&families](std::string_view id) -> std::span<const RecordLine> {
        const auto found = families.find(std::string(id));
        // An ID with no FAM record gives an empty span. The family is then classified from the
        // person's lines alone, as in every case whose families map is empty.
        if (found == families.end()) return {};
        return found->second.lines;
    });
}

// Each row names one way a kind is marked. SCOPED_TRACE labels a failure with the row's text, so
// one failing row does not hide the others.
TEST(ParentFamilyKinds, EachWayOfMarkingIsRead) {
    const std::vector<Case> cases{
        {"no mark: natural", {"0 @I1@ INDI", "1 FAMC @F1@"}, {}, {{"@F1@", N, N}}},
        {"PEDI on each family, in the record's order",
         {"0 @I1@ INDI", "1 FAMC @F2@", "2 PEDI adopted", "1 FAMC @F1@", "2 PEDI birth", "1 FAMC @F3@",
          "2 PEDI Foster"},
         {},
         {{"@F2@", A, A}, {"@F1@", N, N}, {"@F3@", F, F}}},
        {"an unknown PEDI value stays natural", {"0 @I1@ INDI", "1 FAMC @F1@", "2 PEDI sealing"}, {},
         {{"@F1@", N, N}}},
        {"_FREL and _MREL under the family's CHIL line",
         {"0 @I3@ INDI", "1 FAMC @F5@"},
         {{"@F5@",
           {"0 @F5@ FAM", "1 HUSB @I1@", "1 WIFE @I2@", "1 CHIL @I4@", "2 _MREL Adopted", "1 CHIL @I3@",
            "2 _FREL Natural", "2 _MREL Step"}}},
         {{"@F5@", N, S}}},
        {"the CHIL line matched whatever the letter case",
         {"0 @i3@ INDI", "1 FAMC @f5@"},
         {{"@f5@", {"0 @F5@ FAM", "1 CHIL @I3@", "2 _FREL Step"}}},
         {{"@f5@", S, N}}},
        {"_FREL and _MREL under the person's FAMC line",
         {"0 @I1@ INDI", "1 FAMC @F1@", "2 _FREL Adopted", "2 _MREL Natural"}, {}, {{"@F1@", A, N}}},
        {"the family's marks override PEDI for their side",
         {"0 @I1@ INDI", "1 FAMC @F1@", "2 PEDI adopted"},
         {{"@F1@", {"0 @F1@ FAM", "1 CHIL @I1@", "2 _MREL Natural"}}},
         {{"@F1@", A, N}}},
        {"an adoption by the husband alone",
         {"0 @I1@ INDI", "1 FAMC @F1@", "1 ADOP", "2 FAMC @F1@", "3 ADOP HUSB"}, {}, {{"@F1@", A, N}}},
        {"an adoption by both", {"0 @I1@ INDI", "1 FAMC @F1@", "1 ADOP Y", "2 FAMC @F1@"}, {}, {{"@F1@", A, A}}},
        {"a FAMC below another structure is not a parent family",
         {"0 @I1@ INDI", "1 BIRT", "2 FAMC @F9@", "1 FAMC @F1@"}, {}, {{"@F1@", N, N}}},
        {"a family named twice is listed once", {"0 @I1@ INDI", "1 FAMC @F1@", "1 FAMC @F1@", "2 PEDI foster"}, {},
         {{"@F1@", N, N}}},
        {"no parent family", {"0 @I1@ INDI", "1 NAME Ann /Ash/"}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(classify(c), c.expected);
    }
}

// Leading and trailing spaces are trimmed but spaces inside the value are kept. A line that does
// not start with a level number parses with level -1.
TEST(ParentFamilyKinds, LinesAreParsedIntoLevelIdTagAndValue) {
    const RecordLine top = parseRecordLine("0 @I3@ INDI");
    EXPECT_EQ(top.level, 0);
    EXPECT_EQ(top.xref, "@I3@");
    EXPECT_EQ(top.tag, "INDI");
    EXPECT_EQ(top.value, "");
    const RecordLine sub = parseRecordLine("  2 _MREL Step  ");
    EXPECT_EQ(sub.level, 2);
    EXPECT_EQ(sub.xref, "");
    EXPECT_EQ(sub.tag, "_MREL");
    EXPECT_EQ(sub.value, "Step");
    EXPECT_EQ(parseRecordLine("1 NOTE two  words").value, "two  words");
    EXPECT_EQ(parseRecordLine("FAMC @F1@").level, -1);
}

// Matching ignores letter case. "birth" counts as natural and "Guardian" as foster, and a word
// with no kind of its own falls back to natural.
TEST(ParentFamilyKinds, KindWords) {
    EXPECT_EQ(parentKindOf("birth"), N);
    EXPECT_EQ(parentKindOf("Natural"), N);
    EXPECT_EQ(parentKindOf("ADOPTED"), A);
    EXPECT_EQ(parentKindOf("Foster"), F);
    EXPECT_EQ(parentKindOf("Guardian"), F);
    EXPECT_EQ(parentKindOf("Step"), S);
    EXPECT_EQ(parentKindOf("Unknown"), N);
}

// Only people whose kept records say more than the table are marked; a
// family the table holds through its CHIL line alone stays.
TEST(ParentFamilyKinds, MarksFromKeptRecordsFallBackToTheTable) {
    EveryLinkFamily f;
    // Amy's record is cut to a bare INDI line. Fred's is cut to one FAMC naming the family the
    // table already gives him. Neither then says more than the table, so neither should be marked.
    auto records = f.markedRecords();
    records[EveryLinkFamily::indi(f.amy)] = {"0 " + EveryLinkFamily::indi(f.amy) + " INDI"};
    records[EveryLinkFamily::indi(f.fred)] = {"0 " + EveryLinkFamily::indi(f.fred) + " INDI",
                                              "1 FAMC " + EveryLinkFamily::fam(f.b.db.person(f.fred).parentfamily)};
    KeptRecordText kept(records);
    // The marks are built by checking the kept text of each person against the database's own
    // parent family.
    const MarkedParentFamilies marks = markedParentFamilies(f.b.db, kept);
    EXPECT_TRUE(marks.marked(f.ada));
    EXPECT_TRUE(marks.marked(f.fern));
    EXPECT_TRUE(marks.marked(f.sten));
    EXPECT_FALSE(marks.marked(f.amy));
    EXPECT_FALSE(marks.marked(f.fred));

    std::vector<ParentFamily> families;
    marks.parentFamiliesOf(f.ada, families);
    // Ada has her adoptive family marked adopted on both sides, then her natural family given only
    // by its ID.
    EXPECT_EQ(families, (std::vector<ParentFamily>{{f.adoptFamily, A, A}, {f.natFamily}}));
    marks.parentFamiliesOf(f.amy, families);
    // An unmarked person falls back to the single parentfamily the table holds for her.
    EXPECT_EQ(families, (std::vector<ParentFamily>{{f.b.db.person(f.amy).parentfamily}}));
    marks.parentFamiliesOf(f.fern, families);
    EXPECT_EQ(families, (std::vector<ParentFamily>{{f.adoptFamily, F, F}}));
}

}  // namespace
}  // namespace gorvane::test
