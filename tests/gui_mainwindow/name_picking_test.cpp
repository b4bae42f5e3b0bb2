// Name clicks, double-clicks and Enter on the three lists, and the rules
// that turn a clicked line into an ID.
#include "mainwindow/name_picking.h"
#include "gui_support/window_harness.h"

namespace gorvane::test {
namespace {

// Twelve people, so [13] falls beyond maxindividual in the cases below.
Database twelvePeople() {
    Database db;
    db.createEmpty(12, 1);
    return db;
}

TEST(PickedId, EachSourceReadsItsOwnPartOfTheLine) {
    const Database db = twelvePeople();
    // `id` matters only for AncestryLabel, which carries its person in the click instead of in the
    // text; `dataEnabled` false means no file is in memory.
    struct Case {
        NameSource source;
        std::string text;
        int id;
        bool dataEnabled;
        int expected;
    };
    // In this line the ID 12 starts at character 35, after the name and date columns.
    const std::string alphaLine = "Smith John    **** b 1 JAN 1900    12   ";
    // RootList reads the first bracketed number, so John [12] wins over Mary [13]. Text with no
    // bracket or with [0] gives 0. So does an ID above 12, or any RootList line with data off.
    // AncestryLabel with data off still returns 5, but 13 with data on gives 0.
    const Case cases[] = {
        {NameSource::IdList, "12 John Smith **** ", 0, true, 12},
        {NameSource::AlphaList, alphaLine, 0, true, 12},
        {NameSource::RootList, "Smith, John [12] and Jones, Mary [13]", 0, true, 12},
        {NameSource::RootList, "Smith, John [12] and Jones, Mary [13]", 0, false, 0},  // no file in memory
        {NameSource::RootList, "  'Root' (earliest) people in database are:", 0, true, 0},
        {NameSource::RootList, "Nobody [13]", 0, true, 0},  // beyond maxindividual
        {NameSource::CompactList, "   m. Mary Jones [3]", 0, true, 3},
        {NameSource::TreeGrid, "John Smith [7]", 0, true, 7},
        {NameSource::TreeGrid, "John Smith", 0, true, 0},
        {NameSource::TreeGrid, "[0]", 0, true, 0},
        {NameSource::AncestryLabel, "", 5, false, 5},
        {NameSource::AncestryLabel, "", 13, true, 0},
    };
    for (const Case& c : cases) {
        // Row and column are left at zero, since each case is decided by its text or its id.
        NameClick click{c.source, 0, 0, c.text, c.id};
        EXPECT_EQ(pickedId(click, db, c.dataEnabled), c.expected) << c.text;
    }
}

TEST(NameClicks, EveryListGivesItsLinesPerson) {
    WindowHarness h;
    h.open(smallFamily());
    // rowStarting finds a row by its prefix, so the test does not hang on sort positions.
    h.clickRow(NameSource::AlphaList, h.rowStarting(NameSource::AlphaList, "Smith Anne"));
    EXPECT_EQ(h.state.currentperson, 4);
    EXPECT_EQ(h.window->lastClick().source, NameSource::AlphaList);

    h.clickRow(NameSource::RootList, h.rowStarting(NameSource::RootList, "Smith, John [1]"));
    EXPECT_EQ(h.state.currentperson, 1);
    EXPECT_EQ(h.window->lastClick().source, NameSource::RootList);

    // The ID list is shown only after its menu action runs.
    h.window->actionById("list.idorder")->trigger();
    ASSERT_TRUE(h.window->lists().idListShown());
    h.clickRow(NameSource::IdList, h.rowStarting(NameSource::IdList, "3 Peter Smith"));
    EXPECT_EQ(h.state.currentperson, 3);
    // In ID order, person 3 sits on row 2, after IDs 1 and 2.
    EXPECT_EQ(h.window->lastClick().row, 2);
    EXPECT_EQ(h.window->lastClick().text, "3 Peter Smith");
}

TEST(NameClicks, TheRootListsHeadingPicksNobody) {
    WindowHarness h;
    h.open(smallFamily());
    // Row 0 of the root list is its heading line.
    h.clickRow(NameSource::RootList, 0);
    EXPECT_EQ(h.state.currentperson, 0);
    EXPECT_FALSE(h.window->popupPending());
}

TEST(NameClicks, ADoubleClickOpensTheIndividualFormInsteadOfThePopup) {
    WindowHarness h;
    h.open(smallFamily());
    std::vector<int> opened;
    h.window->setIndividualFormRoutine([&opened](int id) { opened.push_back(id); });

    h.doubleClickRow(NameSource::AlphaList, h.rowStarting(NameSource::AlphaList, "Smith Peter"));
    // A double-click opens the form and leaves no pop-up pending.
    EXPECT_FALSE(h.window->popupPending());
    h.doubleClickRow(NameSource::RootList, h.rowStarting(NameSource::RootList, "Smith, John"));
    h.window->actionById("list.idorder")->trigger();
    // The trailing space keeps the prefix to ID 6 alone rather than any ID beginning with 6.
    h.doubleClickRow(NameSource::IdList, h.rowStarting(NameSource::IdList, "6 "));
    // The heading adds nothing, so only three IDs are opened.
    h.doubleClickRow(NameSource::RootList, 0);  // the heading: nobody

    EXPECT_EQ(opened, (std::vector<int>{3, 1, 6}));
}

TEST(NameClicks, EnterInAPersonListOpensTheSelectedPerson) {
    WindowHarness h;
    h.open(smallFamily());
    std::vector<int> opened;
    h.window->setIndividualFormRoutine([&opened](int id) { opened.push_back(id); });
    ColumnList* alpha = h.list(NameSource::AlphaList);
    alpha->setCurrentRow(h.rowStarting(NameSource::AlphaList, "Jones Mary"));
    // With no pick pending, Enter opens the form for the selected row's person, ID 2.
    QTest::keyClick(alpha, Qt::Key_Return);
    EXPECT_EQ(opened, std::vector<int>{2});
}

}  // namespace
}  // namespace gorvane::test
