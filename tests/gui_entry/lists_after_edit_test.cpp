// After an edit in the forms every background list shows the new state at
// once: the edited person's lines in the ID-order and alphabetic lists, and
// the root list after a name or a link changed. No list has to be built
// again by hand (A-Z or 1-9) to see it.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <algorithm>

#include "entry_harness.h"
#include "listings/list_lines.h"
#include "listings/person_lists.h"
#include "mainwindow/column_list.h"

namespace gorvane::test {
namespace {

bool holds(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class ListsHarness : public EntryHarness {
public:
    ListsHarness() {
        EXPECT_TRUE(openNamedFile(*window, dataPath("charts/three-generations.ged")));
        window->buildIdOrderList();
        window->buildAlphabeticList();
    }
};

TEST(ListsAfterEdit, AnEditedPersonShowsInEveryListAtOnce) {
    ListsHarness h;
    const std::string oldAlpha = alphabeticLine(h.db(), 1);
    const std::string oldId = idOrderLine(h.db(), 1);
    h.showPerson(1);
    h.type(IndividualBox::Forenames, "Johnny");
    h.type(IndividualBox::BirthDate, "4 Jul 1849");
    h.person().okButton()->click();

    const std::string alpha = alphabeticLine(h.db(), 1);
    EXPECT_NE(alpha, oldAlpha);
    EXPECT_NE(alpha.find("b 4 Jul 1849"), std::string::npos) << alpha;
    const auto alphaLines = h.listLines(NameSource::AlphaList);
    EXPECT_TRUE(holds(alphaLines, alpha));
    EXPECT_FALSE(holds(alphaLines, oldAlpha));
    // Still in the list control's order, each person once.
    EXPECT_TRUE(std::is_sorted(alphaLines.begin(), alphaLines.end(),
                               [](const std::string& a, const std::string& b) { return listControlLess(a, b); }));
    EXPECT_EQ(alphaLines.size(), 7u);

    const auto idLines = h.listLines(NameSource::IdList);
    EXPECT_EQ(idLines[0], idOrderLine(h.db(), 1));
    EXPECT_NE(idLines[0], oldId);
    EXPECT_EQ(idLines.size(), 7u);

    EXPECT_EQ(h.listLines(NameSource::RootList), buildRootList(h.db()));
    EXPECT_NE(h.listLines(NameSource::RootList)[1].find("SMITH, Johnny [1]"), std::string::npos);
}

TEST(ListsAfterEdit, TheRootListFollowsALinkRemoved) {
    ListsHarness h;
    // Bob is taken out of his parents' family: his own family becomes a root.
    h.family().showFamily(1);
    h.selectChild(1);
    h.family().deleteChildButton()->click();
    ASSERT_EQ(h.db().person(4).parentfamily, 0);
    const auto roots = h.listLines(NameSource::RootList);
    EXPECT_EQ(roots, buildRootList(h.db()));
    EXPECT_TRUE(std::any_of(roots.begin(), roots.end(),
                            [](const std::string& line) { return line.find("SMITH, Bob [4]") != std::string::npos; }));
}

TEST(ListsAfterEdit, AListKeepsItsPlaceWhenALineChanges) {
    ListsHarness h;
    ColumnList* alpha = h.window->lists().list(NameSource::AlphaList);
    alpha->setCurrentRow(5);
    const std::string chosen = alpha->currentItem()->text().toStdString();
    h.showPerson(6);  // Kit
    h.type(IndividualBox::DeathDate, "1990");
    h.person().okButton()->click();
    ASSERT_NE(alpha->currentItem(), nullptr);
    EXPECT_EQ(idFromAlphabeticLine(alpha->currentItem()->text().toStdString()), idFromAlphabeticLine(chosen));
}

}  // namespace
}  // namespace gorvane::test
