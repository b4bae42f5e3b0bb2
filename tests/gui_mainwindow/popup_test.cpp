// The individual pop-up menu: which items show, which are greyed, their
// captions, the root-list variant, and what the items do.
#include <map>
#include <optional>

#include "mainwindow/person_popup.h"
#include "gui_support/window_harness.h"

namespace gorvane::test {
namespace {

// A snapshot of one pop-up item, taken while the menu was being presented.
struct ItemState {
    bool shown = false;
    bool enabled = false;
    std::string caption;
};

// A window with every pop-up command in place, recording what runs.
class PopupHarness : public WindowHarness {
public:
    // Registers recording routines for the chart codes the cases below use (21, 25, 26, 27, 29),
    // and for 52, where the second relationship pick is routed.
    PopupHarness() {
        open(smallFamily());
        for (int code : {21, 25, 26, 27, 29, 52}) {
            // Each routine records its code and the ID as a pair.
            window->registerPickRoutine(static_cast<PickMode>(code),
                                        [this, code](int id) { picked.emplace_back(code, id); });
        }
        // The relationship search's first pick: it then waits for the second.
        window->registerPickRoutine(PickMode::RelationshipFirst, [this](int id) {
            // Records the current pickmode's code, which the relationship test expects to be 51.
            // It then moves to the second pick, so the next click reaches the routine for 52.
            picked.emplace_back(pickCode(state.pickmode), id);
            state.pickmode = PickMode::RelationshipSecond;
        });
        // ShowDetails opens the individual form, so its person is recorded here.
        window->setIndividualFormRoutine([this](int id) { formOpened.push_back(id); });
        // Only these three items get commands; each records itself when run.
        for (PopupItem item : {PopupItem::Highlight, PopupItem::Hide, PopupItem::SaveBranch}) {
            window->setPopupCommand(item, [this, item] { commands.push_back(item); });
        }
        // The presenter takes the place of showing the menu on screen. It reads every item while
        // the menu is set up for this person, because the items are put back once it closes. It
        // then triggers the chosen item, if one is set, as a user's choice would.
        window->setPopupPresenter([this](QMenu&) {
            ++presented;
            for (PopupItem item : kAllItems) {
                QAction* action = popupAction(item);
                seen[item] = {action->isVisible(), action->isEnabled(), action->text().toStdString()};
            }
            if (choose) popupAction(*choose)->trigger();
        });
    }

    // Treats the item's integer value as an index that counts only non-separator actions. This
    // relies on the menu listing its items in PopupItem order, and it returns nullptr when the
    // menu has fewer items.
    QAction* popupAction(PopupItem item) const {
        const auto actions = window->popupMenu()->actions();
        int index = 0;
        for (QAction* action : actions) {
            if (action->isSeparator()) continue;
            if (index++ == static_cast<int>(item)) return action;
        }
        return nullptr;
    }

    // A click only queues the pop-up; flushing presents it at once, so the presenter has run
    // before the test checks anything.
    void clickPerson(NameSource source, const std::string& prefix) {
        clickRow(source, rowStarting(source, prefix));
        window->flushPendingPopup();
    }

    // All ten items, used to snapshot each one and to check that they are all restored.
    static constexpr PopupItem kAllItems[] = {
        PopupItem::ShowDetails, PopupItem::ShowTree,  PopupItem::ShowCompact,  PopupItem::ShowAncestry,
        PopupItem::FindRelationship, PopupItem::PrintTree, PopupItem::PrintCompact, PopupItem::Highlight,
        PopupItem::Hide,        PopupItem::SaveBranch,
    };

    // Overwritten on each presentation, so it holds the last pop-up's items.
    std::map<PopupItem, ItemState> seen;
    // When set, the presenter triggers this item.
    std::optional<PopupItem> choose;
    int presented = 0;
    // (code, ID) pairs from the pick routines.
    std::vector<std::pair<int, int>> picked;
    std::vector<int> formOpened;
    std::vector<PopupItem> commands;
};

TEST(Popup, APersonWithoutParentsHasTheAncestryItemGreyed) {
    PopupHarness h;
    h.clickPerson(NameSource::AlphaList, "Smith John");
    ASSERT_EQ(h.presented, 1);
    EXPECT_TRUE(h.seen[PopupItem::ShowAncestry].shown);
    // John Smith has no parents, so the ancestry item is shown but greyed.
    EXPECT_FALSE(h.seen[PopupItem::ShowAncestry].enabled);
    EXPECT_TRUE(h.seen[PopupItem::ShowTree].enabled);
    EXPECT_TRUE(h.seen[PopupItem::ShowCompact].enabled);
}

TEST(Popup, APersonWithoutChildrenHasTheDescendantItemsGreyed) {
    PopupHarness h;
    h.clickPerson(NameSource::AlphaList, "Smith Peter");
    // Peter has no children, so both descendant charts are greyed.
    EXPECT_FALSE(h.seen[PopupItem::ShowTree].enabled);
    EXPECT_FALSE(h.seen[PopupItem::ShowCompact].enabled);
    EXPECT_TRUE(h.seen[PopupItem::ShowAncestry].enabled);
}

TEST(Popup, PersonListsShowTheTagItemsButNotThePrintItems) {
    PopupHarness h;
    h.clickPerson(NameSource::AlphaList, "Smith Anne");
    for (PopupItem item : {PopupItem::ShowDetails, PopupItem::ShowTree, PopupItem::ShowCompact, PopupItem::ShowAncestry,
                           PopupItem::FindRelationship, PopupItem::Highlight, PopupItem::Hide}) {
        EXPECT_TRUE(h.seen[item].shown) << static_cast<int>(item);
    }
    // The print and save-branch items belong to the root list's variant.
    for (PopupItem item : {PopupItem::PrintTree, PopupItem::PrintCompact, PopupItem::SaveBranch}) {
        EXPECT_FALSE(h.seen[item].shown) << static_cast<int>(item);
    }
}

TEST(Popup, TheRootListHasItsOwnVariant) {
    PopupHarness h;
    h.clickPerson(NameSource::RootList, "Smith, John");
    // The root list swaps the tag and ancestry items for the print and save items, all of them
    // enabled.
    for (PopupItem item : {PopupItem::Highlight, PopupItem::Hide, PopupItem::ShowAncestry}) {
        EXPECT_FALSE(h.seen[item].shown) << static_cast<int>(item);
    }
    for (PopupItem item : {PopupItem::PrintTree, PopupItem::PrintCompact, PopupItem::SaveBranch,
                           PopupItem::ShowTree, PopupItem::ShowDetails}) {
        EXPECT_TRUE(h.seen[item].shown) << static_cast<int>(item);
        EXPECT_TRUE(h.seen[item].enabled) << static_cast<int>(item);
    }
}

TEST(Popup, TheTagItemsAreCaptionedByTheTags) {
    struct Case {
        int16_t tags;
        const char* highlight;
        const char* hide;
    };
    // Traced from the cases: bit value 1 turns the Hide item into Show, bit value 2 turns
    // Highlight into Remove highlight, and 3 flips both.
    const Case cases[] = {
        {0, "Highlight individual on printout", "Hide individual's descendants"},
        {1, "Highlight individual on printout", "Show individual's descendants"},
        {2, "Remove highlight from individual", "Hide individual's descendants"},
        {3, "Remove highlight from individual", "Show individual's descendants"},
    };
    for (const Case& c : cases) {
        PopupHarness h;
        // Person 4 is Anne Smith, whose line is clicked.
        h.state.database.person(4).tagflags = c.tags;
        h.clickPerson(NameSource::AlphaList, "Smith Anne");
        EXPECT_EQ(h.seen[PopupItem::Highlight].caption, c.highlight);
        EXPECT_EQ(h.seen[PopupItem::Hide].caption, c.hide);
    }
}

TEST(Popup, EverythingIsBackToNormalWhenItCloses) {
    PopupHarness h;
    // John's tags are set to 3, and Peter's descendant items are then greyed; the checks below
    // show that none of these changes outlive the menu.
    h.state.database.person(1).tagflags = 3;
    h.clickPerson(NameSource::RootList, "Smith, John");
    h.clickPerson(NameSource::AlphaList, "Smith Peter");
    for (PopupItem item : PopupHarness::kAllItems) {
        QAction* action = h.popupAction(item);
        const bool normallyHidden =
            item == PopupItem::PrintTree || item == PopupItem::PrintCompact || item == PopupItem::SaveBranch;
        // Once the menu is closed, the print items are hidden again and all the rest are visible
        // and enabled.
        EXPECT_EQ(action->isVisible(), !normallyHidden) << static_cast<int>(item);
        if (!normallyHidden) {
            EXPECT_TRUE(action->isEnabled()) << static_cast<int>(item);
        }
    }
    EXPECT_EQ(h.popupAction(PopupItem::Highlight)->text().toStdString(), "Highlight individual on printout");
}

TEST(Popup, OnlyItemsWhoseCommandsExistAppear) {
    WindowHarness h;
    h.open(smallFamily());
    std::vector<std::string> shown;
    int presented = 0;
    h.window->setPopupPresenter([&](QMenu& menu) {
        ++presented;
        for (QAction* action : menu.actions()) {
            if (action->isVisible() && !action->isSeparator()) shown.push_back(action->text().toStdString());
        }
    });
    // The plain harness has no routines or commands, so no item can show and nothing is presented.
    h.clickRow(NameSource::AlphaList, 0);
    h.window->flushPendingPopup();
    EXPECT_EQ(presented, 0);  // nothing to offer yet

    // A single routine makes its item the only one shown.
    h.window->registerPickRoutine(PickMode::ShowTree, [](int) {});
    h.clickRow(NameSource::AlphaList, 0);
    h.window->flushPendingPopup();
    EXPECT_EQ(presented, 1);
    EXPECT_EQ(shown, std::vector<std::string>{"Show traditional family tree"});
}

TEST(Popup, AChartItemDrawsTheClickedPersonsChart) {
    struct Case {
        PopupItem item;
        int code;
        NameSource source;
        const char* prefix;
    };
    // The codes pair each chart item with the pickmode it sets.
    const Case cases[] = {
        {PopupItem::ShowTree, 29, NameSource::AlphaList, "Smith John"},
        {PopupItem::ShowCompact, 26, NameSource::AlphaList, "Smith John"},
        {PopupItem::ShowAncestry, 25, NameSource::AlphaList, "Smith Anne"},
        {PopupItem::PrintTree, 21, NameSource::RootList, "Smith, John"},
        {PopupItem::PrintCompact, 27, NameSource::RootList, "Smith, John"},
    };
    for (const Case& c : cases) {
        PopupHarness h;
        h.choose = c.item;
        h.clickPerson(c.source, c.prefix);
        ASSERT_EQ(h.picked.size(), 1u) << c.code;
        EXPECT_EQ(h.picked[0].first, c.code);
        // The routine gets the clicked person, who is also the current one.
        EXPECT_EQ(h.picked[0].second, h.state.currentperson);
        // The item leaves pickmode at its code, since the recording routine does not reset it.
        EXPECT_EQ(pickCode(h.state.pickmode), c.code);
    }
}

TEST(Popup, FindRelationshipTakesTheClickedPersonAsTheFirst) {
    PopupHarness h;
    h.choose = PopupItem::FindRelationship;
    h.clickPerson(NameSource::AlphaList, "Jones Mary");
    // Mary's pick is recorded under 51, and the mode moves on to the second pick.
    EXPECT_EQ(h.picked, (std::vector<std::pair<int, int>>{{51, 2}}));
    EXPECT_EQ(h.state.pickmode, PickMode::RelationshipSecond);

    // A plain click now supplies the second person, Lucy Brown (6), under 52.
    h.clickRow(NameSource::AlphaList, h.rowStarting(NameSource::AlphaList, "Brown Lucy"));
    EXPECT_EQ(h.picked, (std::vector<std::pair<int, int>>{{51, 2}, {52, 6}}));
}

TEST(Popup, ShowDetailsAndTheTagItemsRunTheirCommands) {
    PopupHarness h;
    h.choose = PopupItem::ShowDetails;
    h.clickPerson(NameSource::AlphaList, "Brown Lucy");
    // ShowDetails opens the form for the clicked Lucy Brown, ID 6.
    EXPECT_EQ(h.formOpened, std::vector<int>{6});
    h.choose = PopupItem::Hide;
    h.clickPerson(NameSource::AlphaList, "Brown Lucy");
    // Hide runs its own command rather than a pick routine.
    EXPECT_EQ(h.commands, std::vector<PopupItem>{PopupItem::Hide});
}

}  // namespace
}  // namespace gorvane::test
