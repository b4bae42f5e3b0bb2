// The find box above the lists: typing filters the people at once, Up and
// Down move in the results, Enter picks while a pick is pending and opens
// the form otherwise; the results follow edits of the tables.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "gui_support/window_harness.h"
#include "listings/list_lines.h"
#include "mainwindow/find/find_box.h"

namespace gorvane::test {
namespace {

// Each test opens the small family and swaps the individual form for a recorder, so anything that
// would open the form leaves its ID in `opened` instead.
class FindBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.open(smallFamily());
        h.window->setIndividualFormRoutine([this](int id) { opened.push_back(id); });
    }

    FindBox& box() { return *h.window->lists().findBox(); }
    QLineEdit* edit() { return box().edit(); }
    // Focus is set first so the key clicks reach the edit as real typing would; keyClicks appends
    // to the text already there, so a second call extends the search rather than replacing it.
    void type(const QString& text) {
        edit()->setFocus();
        QTest::keyClicks(edit(), text);
    }
    std::vector<std::string> results() { return h.window->lists().lines(NameSource::FindList); }
    // Reads each result line's ID from character 35 on, where alphabetic lines put it after the
    // name and date columns; std::stoi skips the padding, and a line shorter than 35 characters
    // would throw std::out_of_range.
    std::vector<int> resultIds() {
        std::vector<int> ids;
        for (const std::string& line : results()) ids.push_back(std::stoi(line.substr(35)));
        return ids;
    }

    WindowHarness h;
    std::vector<int> opened;
};

TEST_F(FindBoxTest, TypingFiltersAsOneTypes) {
    EXPECT_FALSE(h.window->lists().findListShown());
    type("s");
    EXPECT_TRUE(h.window->lists().findListShown());
    EXPECT_FALSE(h.window->lists().alphaListShown());
    EXPECT_EQ(resultIds(), (std::vector<int>{2, 4, 1, 3}));  // "Jones Mary", then every Smith
    // This is appended to the "s" already typed, so the box holds "smith pet" and only Peter
    // Smith, ID 3, is left.
    type("mith pet");
    EXPECT_EQ(resultIds(), std::vector<int>{3});
    EXPECT_EQ(box().foundText(), "1 found");
    // Emptying the box hides the results and brings the alphabetic list back.
    edit()->clear();
    EXPECT_FALSE(h.window->lists().findListShown());
    EXPECT_TRUE(h.window->lists().alphaListShown());
    type("zzz");
    EXPECT_TRUE(results().empty());
    EXPECT_EQ(box().foundText(), "No one found");
}

TEST_F(FindBoxTest, ByIdYearAndSound) {
    type("#5");
    EXPECT_EQ(resultIds(), std::vector<int>{5});
    edit()->clear();
    type("1990");
    EXPECT_EQ(resultIds(), std::vector<int>{3});  // died 1990
    edit()->clear();
    // Soundex codes "Smyth" like "Smith", so the three Smiths match.
    box().setMethod(FindMethod::Soundex);
    type("Smyth");
    EXPECT_EQ(resultIds().size(), 3u);
    // The text stays in the box, so switching the method alone must run the search again.
    box().setMethod(FindMethod::DaitchMokotoff);
    EXPECT_EQ(resultIds().size(), 3u);  // the method switch filters again
}

TEST_F(FindBoxTest, CtrlFPutsTheCaretInTheBox) {
    // A Ctrl+F shortcut only fires in the active window, so the test pumps events until this
    // window is active.
    h.window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] {
        QApplication::processEvents();
        return QApplication::activeWindow() == h.window.get();
    }));
    QWidget* alpha = h.list(NameSource::AlphaList);
    // Focus starts in the alphabetic list, so the check shows Ctrl+F moving it rather than finding
    // it already in the box.
    alpha->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(alpha, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), edit());
}

TEST_F(FindBoxTest, UpDownAndEnterOpenTheFormWithNoPickPending) {
    type("smith");
    ASSERT_EQ(resultIds(), (std::vector<int>{4, 1, 3}));  // "Smith Anne", "Smith John", "Smith Peter"
    // The first result is current after typing: Down goes to row 1, Down to row 2, Up back to row
    // 1, which is ID 1.
    QTest::keyClick(edit(), Qt::Key_Down);
    QTest::keyClick(edit(), Qt::Key_Down);
    QTest::keyClick(edit(), Qt::Key_Up);
    QTest::keyClick(edit(), Qt::Key_Return);
    EXPECT_EQ(opened, std::vector<int>{1});
    // With no pick pending, Enter opens the form and leaves pickmode at None.
    EXPECT_EQ(h.state.pickmode, PickMode::None);
}

TEST_F(FindBoxTest, EnterPicksWhileAPickIsPending) {
    std::vector<int> picked;
    // The routine clears pickmode itself, as a command does once its pick is done.
    h.window->registerPickRoutine(PickMode::ShowAncestry, [&](int id) {
        picked.push_back(id);
        h.state.pickmode = PickMode::None;
    });
    h.window->startPickMode(PickMode::ShowAncestry, "Display ancestry chart for ... (click on name)");
    // "peter" leaves only ID 3, so Enter picks that person.
    type("peter");
    QTest::keyClick(edit(), Qt::Key_Return);
    EXPECT_EQ(picked, std::vector<int>{3});
    EXPECT_TRUE(opened.empty());
}

TEST_F(FindBoxTest, EnterInTheAlphabeticListPicksWhileAPickIsPending) {
    std::vector<int> picked;
    // This routine leaves pickmode set; the check is only that Enter in the alphabetic list goes
    // to the pick and not to the form.
    h.window->registerPickRoutine(PickMode::ShowTree, [&](int id) { picked.push_back(id); });
    h.window->startPickMode(PickMode::ShowTree, "Display Traditional Family Tree for ..... (click on name)  ");
    ColumnList* alpha = h.list(NameSource::AlphaList);
    alpha->setCurrentRow(h.rowStarting(NameSource::AlphaList, "Jones Mary"));
    QTest::keyClick(alpha, Qt::Key_Return);
    EXPECT_EQ(picked, std::vector<int>{2});
    EXPECT_TRUE(opened.empty());
}

TEST_F(FindBoxTest, AClickOnAResultPicksItsPerson) {
    type("brown");
    ASSERT_EQ(results().size(), 2u);
    // Row 1 is the second result, so the current person must be the second parsed ID.
    h.clickRow(NameSource::FindList, 1);
    EXPECT_EQ(h.state.currentperson, resultIds()[1]);
    EXPECT_EQ(h.window->lastClick().source, NameSource::FindList);
}

TEST_F(FindBoxTest, ResultsFollowTheLists) {
    type("smith");
    ASSERT_EQ(results().size(), 3u);
    // A new Smith, as the individual form adds one.
    Database& db = h.state.database;
    // The person is built straight in the database, and only the added alphabetic line tells the
    // lists about them.
    const int id = db.newIndividualId();
    db.person(id).sex = "M";
    db.person(id).setForenames("Adam");
    db.person(id).setSurname("Smith");
    h.window->lists().addLine(NameSource::AlphaList, alphabeticLine(db, id));
    // The find list takes in the new line once events are processed, and with "smith" still in the
    // box it becomes the fourth result.
    QCoreApplication::processEvents();
    EXPECT_EQ(results().size(), 4u);
}

}  // namespace
}  // namespace gorvane::test
