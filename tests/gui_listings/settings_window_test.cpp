// The two settings dialogs in a real main window: what O.K. stores and what
// the next printout and the chart on the screen then show, what Cancel and
// a refused value leave behind, and the estimates moving with the controls.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "listings/list_lines.h"
#include "listings_window.h"
#include "mainwindow/charts/traditional/tree_commands.h"
#include "mainwindow/charts/traditional/tree_chart_view.h"
#include "mainwindow/column_list.h"
#include "mainwindow/list_views.h"
#include "mainwindow/settings/display_refresh.h"
#include "mainwindow/settings/settings_commands.h"
#include "settings/page_setup_dialog.h"
#include "settings/spin_field.h"
#include "settings/tree_options_dialog.h"

using namespace gorvane;
using namespace gorvane::test;

namespace {

// Every slot's text and the derived values, to compare before and after.
std::vector<std::string> snapshot(const Params& p) {
    // The snapshot takes slots 1 to 100 as text, then adds the margins and font sizes kept as
    // separate fields. A change to either a slot or a derived field makes two snapshots differ.
    std::vector<std::string> all;
    for (int n = 1; n <= 100; ++n) all.push_back(p.text(n));
    // Each value is widened to double before std::to_string, so float and integer fields are
    // compared in one printed form.
    for (double v : {double(p.leftmargin), double(p.topmargin), double(p.rightmargin), double(p.bottommargin),
                     double(p.titlefontsize), double(p.namefontsize)}) {
        all.push_back(std::to_string(v));
    }
    return all;
}

// The focus, select-all and key clicks replace the text the way typing would, so the box's own
// edit handling runs. The refused-values test instead uses plain setText when only the value
// matters.
void setText(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
}

template <typename Dialog>
void whenOpen(ListingsWindow& w, std::function<void(Dialog&)> act) {
    w.commands->settings().setDialogRunner([act](QDialog& dialog) {
        dialog.show();
        dialog.activateWindow();
        // Key clicks only reach a window that is active, so the test waits for that before act
        // drives the dialog.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        // The static_cast is only right if Dialog names the dialog class that the triggered
        // command actually opens.
        act(static_cast<Dialog&>(dialog));
        dialog.hide();
        return dialog.result();
    });
}

// The traditional tree's "Display on screen" asks for a person from the alphabetic list. The line
// whose id matches is clicked, which draws that person's tree. ADD_FAILURE lets the test carry on
// when no line matches.
void showTreeOf(ListingsWindow& w, int id) {
    w.submenuItem(MenuPlace::TraditionalTree, QStringLiteral("Display on &screen"))->trigger();
    ColumnList* list = w.window->lists().list(NameSource::AlphaList);
    for (int row = 0; row < list->count(); ++row) {
        if (idFromAlphabeticLine(list->item(row)->text().toStdString()) == id) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
            return;
        }
    }
    ADD_FAILURE() << "no line for " << id;
}

// The number a label's text starts with ("8 gens" -> 8).
int leading(const QLabel* label) { return label->text().section(QLatin1Char(' '), 0, 0).toInt(); }

// Rows are generations and columns are counted from 1. Every cell goes on its own line, so
// contains() and count() see the whole shown grid.
QString allCells(const TreeChartView* grid) {
    QString text;
    for (int r = 1; r <= grid->generationsShown(); ++r) {
        for (int c = 1; c <= grid->columnsShown(); ++c) text += grid->cellText(r, c) + QLatin1Char('\n');
    }
    return text;
}

}  // namespace

TEST(PageSetupWindow, MarginsAndSizesReachTheNextPrintout) {
    ListingsWindow w;
    QAction* menu = w.window->menuAction(MenuPlace::PageSetup);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));

    w.prompter.messageAnswers.push_back(MessageAnswer::Ok);
    // Printing once with the stored defaults gives the starting position of the title to compare
    // against later.
    const QString before = w.nextPdf(QStringLiteral("before.pdf"));
    w.commands->printDetails(1);
    const double defaultLeft = wordLeft(before, QStringLiteral("Information"));
    // The title should start at 0.25 + 0.5 = 0.75 inch, which is 54 points, allowing 2 points
    // either way.
    EXPECT_NEAR(defaultLeft, (0.25 + 0.5) * 72, 2);  // the PDF's quarter-inch edge and the 0.5 inch margin

    whenOpen<PageSetupDialog>(w, [](PageSetupDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Page Setup  -  Set Margins and Font for the Printed Output"));
        setText(d.marginBox(PageSetupDialog::Left), QStringLiteral("1.5"));
        setText(d.nameSizeField()->box(), QStringLiteral("12"));
        // The colour squares are addressed as (row, index). Index 4 of row 0 is later read back as
        // kTitleColour 4.
        d.colourSquare(0, 4)->click();  // red titles, which also selects "Colours"
        EXPECT_TRUE(d.coloursButton()->isChecked());
        d.okButton()->click();
    });
    // The trigger runs the runner installed above, so all the dialog actions happen inside this
    // call.
    menu->trigger();
    // A margin of 1.5 is exact as a float, so exact equality holds both in the field and in the
    // slot.
    EXPECT_EQ(w.state.params.leftmargin, 1.5f);
    EXPECT_EQ(w.state.params.num(slot::kLeftMargin), 1.5);
    EXPECT_EQ(w.state.params.namefontsize, 12);
    EXPECT_EQ(w.state.params.num(slot::kPrintInColour), 1);
    EXPECT_EQ(w.state.params.num(slot::kTitleColour), 4);
    EXPECT_EQ(w.prompt(), "Please click on a name or choose from the menu or toolbar");

    w.prompter.messageAnswers.push_back(MessageAnswer::Ok);
    const QString after = w.nextPdf(QStringLiteral("after.pdf"));
    w.commands->printDetails(1);
    // With a 1.5 inch margin, the title should start at (0.25 + 1.5) × 72 = 126 points.
    EXPECT_NEAR(wordLeft(after, QStringLiteral("Information")), (0.25 + 1.5) * 72, 2);
}

TEST(PageSetupWindow, RefusedValuesAreNamedAndNothingIsStored) {
    ListingsWindow w;
    const std::vector<std::string> before = snapshot(w.state.params);
    struct Case {
        int box;  // 0..3 margins, 4 title size, 5 names size
        const char* typed;
    };
    // There are six refused inputs: an empty margin, letters, a negative margin, a left margin of
    // 5 with a right margin of 5, a zero title size and an empty names size. Each one must give
    // exactly one "Page Setup" message and change no slot.
    for (const Case& c : {Case{0, ""}, Case{1, "abc"}, Case{2, "-1"}, Case{0, "5"}, Case{4, "0"}, Case{5, ""}}) {
        w.prompter.messages.clear();
        int result = -1;
        whenOpen<PageSetupDialog>(w, [&](PageSetupDialog& d) {
            // Only the case where the left margin is 5 also sets the right margin to 5. Together
            // they make the two margins 10 inches across.
            if (c.box == 0 && std::string(c.typed) == "5") {
                setText(d.marginBox(PageSetupDialog::Right), QStringLiteral("5"));  // 10 inches across
            }
            QLineEdit* box = c.box < 4 ? d.marginBox(static_cast<PageSetupDialog::Margin>(c.box))
                                       : (c.box == 4 ? d.titleSizeField()->box() : d.nameSizeField()->box());
            box->setText(QString::fromUtf8(c.typed));
            d.okButton()->click();
            // The result is read inside the runner, after O.K. has been clicked. Rejected shows
            // that the refused value kept O.K. from accepting.
            result = d.result();
        });
        w.window->menuAction(MenuPlace::PageSetup)->trigger();
        EXPECT_EQ(result, QDialog::Rejected) << c.typed;
        ASSERT_EQ(w.prompter.messages.size(), 1u) << c.typed;
        EXPECT_EQ(w.prompter.messages[0].caption, "Page Setup");
        EXPECT_EQ(snapshot(w.state.params), before) << c.typed;
    }
}

TEST(PageSetupWindow, CancelLeavesEverySlotAsItWas) {
    ListingsWindow w;
    const std::vector<std::string> before = snapshot(w.state.params);
    whenOpen<PageSetupDialog>(w, [](PageSetupDialog& d) {
        // Every kind of control is changed: the margins, both spinners, two colour squares and the
        // font. Cancel must undo all of them.
        for (int m = 0; m < 4; ++m) setText(d.marginBox(static_cast<PageSetupDialog::Margin>(m)), QStringLiteral("1"));
        d.titleSizeField()->upButton()->click();
        d.nameSizeField()->downButton()->click();
        d.colourSquare(1, 3)->click();
        d.colourSquare(2, 6)->click();
        // The font list is only moved when it has a second entry.
        if (d.fontList()->count() > 1) d.fontList()->setCurrentRow(1);
        d.cancelButton()->click();
    });
    w.window->menuAction(MenuPlace::PageSetup)->trigger();
    EXPECT_EQ(snapshot(w.state.params), before);
}

TEST(PageSetupWindow, EstimateFollowsMarginsAndNamesSizeAndTheSpinnersStopAtTheirEnds) {
    ListingsWindow w;
    whenOpen<PageSetupDialog>(w, [](PageSetupDialog& d) {
        const QString start = d.estimateLabel()->text();
        EXPECT_TRUE(start.startsWith(QStringLiteral("( "))) << start.toStdString();
        EXPECT_TRUE(start.endsWith(QStringLiteral(" name-widths per page)")));
        setText(d.marginBox(PageSetupDialog::Left), QStringLiteral("3"));
        const QString wideMargin = d.estimateLabel()->text();
        EXPECT_NE(wideMargin, start);
        // Preset 0 sets the margins to zero. The zero top margin is the check, and this estimate
        // is the new baseline.
        d.presetButton(0)->click();  // "Zero "
        EXPECT_EQ(d.marginBox(PageSetupDialog::Top)->text(), QStringLiteral("0"));
        const QString noMargin = d.estimateLabel()->text();
        // Twelve up clicks must end the names spinner at 20, and the estimate must move with it.
        for (int i = 0; i < 12; ++i) d.nameSizeField()->upButton()->click();
        EXPECT_EQ(d.nameSizeField()->text(), QStringLiteral("20"));
        EXPECT_NE(d.estimateLabel()->text(), noMargin);
        // Title: down by 2 to 16 and no further; up to 33 past 31.
        d.titleSizeField()->setText(QStringLiteral("17"));
        d.titleSizeField()->downButton()->click();
        d.titleSizeField()->downButton()->click();
        EXPECT_EQ(d.titleSizeField()->text(), QStringLiteral("15"));
        d.titleSizeField()->setText(QStringLiteral("31"));
        d.titleSizeField()->upButton()->click();
        EXPECT_EQ(d.titleSizeField()->text(), QStringLiteral("33"));
        d.cancelButton()->click();
    });
    w.window->menuAction(MenuPlace::PageSetup)->trigger();
}

TEST(TreeOptionsWindow, RepeatedSurnamesOfferRefreshAndTheTreeOnScreenChanges) {
    ListingsWindow w;
    showTreeOf(w, 1);
    TreeChartView* grid = w.commands->tree().grid();
    ASSERT_TRUE(grid->isVisible());
    const QString before = allCells(grid);

    whenOpen<TreeOptionsDialog>(w, [](TreeOptionsDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Options for Printed Chart and Tree Displays"));
        // The check boxes are looked up by slot number. After O.K., symbol button 2 is read back
        // as marriageSymbol "p".
        d.checkBox(slot::kShowRepeatedSurnames)->click();
        d.symbolButton(2)->click();
        d.okButton()->click();
    });
    w.window->menuAction(MenuPlace::TreeDefinition)->trigger();
    EXPECT_EQ(w.state.params.num(slot::kShowRepeatedSurnames), 1);
    EXPECT_EQ(w.state.params.marriageSymbol(), "p");
    // Changing repeated surnames while a tree is shown makes the refresh button appear. Clicking
    // it redraws the grid and hides the button again.
    QPushButton* refresh = w.commands->displayRefresh().button();
    ASSERT_TRUE(refresh->isVisible());
    refresh->click();
    EXPECT_FALSE(refresh->isVisible());
    ASSERT_TRUE(grid->isVisible());
    const QString after = allCells(grid);
    EXPECT_TRUE(after.contains(QStringLiteral("ASHDOWN [")));
    // With repeated surnames on, ASHDOWN appears in more cells than before, and some are followed
    // by an id in brackets.
    EXPECT_GT(after.count(QStringLiteral("ASHDOWN")), before.count(QStringLiteral("ASHDOWN")));
    // The chosen marriage symbol appears in the redrawn cells after the ". ." run.
    EXPECT_TRUE(after.contains(QStringLiteral(". .p"))) << after.toStdString();
}

TEST(TreeOptionsWindow, PlacesAloneOfferNoRefresh) {
    ListingsWindow w;
    showTreeOf(w, 1);
    whenOpen<TreeOptionsDialog>(w, [](TreeOptionsDialog& d) {
        d.checkBox(slot::kShowPlaces)->click();
        d.okButton()->click();
    });
    w.window->menuAction(MenuPlace::TreeDefinition)->trigger();
    // The places option is stored, but it gives no refresh button while the tree is shown.
    EXPECT_EQ(w.state.params.num(slot::kShowPlaces), 1);
    EXPECT_FALSE(w.commands->displayRefresh().button()->isVisible());
}

TEST(TreeOptionsWindow, CancelLeavesEverySlotAsItWas) {
    ListingsWindow w;
    const std::vector<std::string> before = snapshot(w.state.params);
    whenOpen<TreeOptionsDialog>(w, [](TreeOptionsDialog& d) {
        // Every control is changed, including these check boxes given by slot number. Cancel must
        // leave the snapshot equal, and it must not offer a refresh.
        for (int n : {13, 14, 16, 17, 18, 19, 20, 32, 33, 81}) d.checkBox(n)->click();
        d.treeGenerations()->upButton()->click();
        d.ancestryGenerations()->downButton()->click();
        d.symbolBox()->setText(QStringLiteral("&"));
        d.symbolButton(5)->click();
        d.widthBar()->setValue(70);
        d.heightBar()->setValue(2);
        d.cancelButton()->click();
    });
    w.window->menuAction(MenuPlace::TreeDefinition)->trigger();
    EXPECT_EQ(snapshot(w.state.params), before);
    EXPECT_FALSE(w.commands->displayRefresh().button()->isVisible());
}

TEST(TreeOptionsWindow, EstimatesMoveWithTheBarsAndBoxesAndNameBoxesGreyWhileTheOptionIsOff) {
    ListingsWindow w;
    whenOpen<TreeOptionsDialog>(w, [](TreeOptionsDialog& d) {
        // The other-name boxes start partially checked and disabled. After O.K. that slot holds 2,
        // even though the box was never clicked.
        EXPECT_EQ(d.checkBox(slot::kShowOtherName)->checkState(), Qt::PartiallyChecked);
        EXPECT_FALSE(d.checkBox(slot::kShowOtherName)->isEnabled());
        EXPECT_FALSE(d.checkBox(slot::kAncestryShowOtherName)->isEnabled());
        const QString gens = d.generationsEstimate()->text();
        const QString names = d.namesEstimate()->text();
        EXPECT_TRUE(gens.endsWith(QStringLiteral(" gens"))) << gens.toStdString();
        EXPECT_TRUE(names.endsWith(QStringLiteral(" names per page"))) << names.toStdString();
        // A height bar of 3 must raise the generations estimate. Showing places must lower the
        // names per page, and a wider width bar must raise them again.
        d.heightBar()->setValue(3);
        EXPECT_GT(leading(d.generationsEstimate()), gens.section(QLatin1Char(' '), 0, 0).toInt());
        d.checkBox(slot::kShowPlaces)->click();
        EXPECT_LT(leading(d.namesEstimate()), names.section(QLatin1Char(' '), 0, 0).toInt());
        const int withPlaces = leading(d.namesEstimate());
        d.widthBar()->setValue(60);
        EXPECT_GT(leading(d.namesEstimate()), withPlaces);
        // The generations spinner stops at 20; a typed 25 becomes 20 when the box is left.
        d.treeGenerations()->setText(QStringLiteral("20"));
        d.treeGenerations()->upButton()->click();
        EXPECT_EQ(d.treeGenerations()->text(), QStringLiteral("20"));
        setText(d.treeGenerations()->box(), QStringLiteral("25"));
        // Moving the focus to another box is what makes the typed 25 come back as 20.
        d.ancestryGenerations()->box()->setFocus();
        EXPECT_EQ(d.treeGenerations()->text(), QStringLiteral("20"));
        d.okButton()->click();
    });
    w.window->menuAction(MenuPlace::TreeDefinition)->trigger();
    EXPECT_EQ(w.state.params.num(slot::kShowOtherName), 2);
    EXPECT_EQ(w.state.params.num(slot::kTreeGenerations), 20);
    // The width bar's 60 is stored as 0.6, the bar value divided by 100. The height bar's 3 is
    // stored as it stands.
    EXPECT_EQ(w.state.params.num(slot::kWidthAdjustment), 0.6);
    EXPECT_EQ(w.state.params.num(slot::kHeightAdjustment), 3);
}

TEST(PageSetupWindow, ANewChartFontOffersRefreshWhileATreeIsShown) {
    ListingsWindow w;
    showTreeOf(w, 1);
    whenOpen<PageSetupDialog>(w, [](PageSetupDialog& d) {
        QListWidget* fonts = d.fontList();
        ASSERT_GT(fonts->count(), 1);
        const QString current = d.currentFontLabel()->text();
        // The first font row whose text differs from the current-font label is chosen, so the font
        // really changes.
        for (int row = 0; row < fonts->count(); ++row) {
            if (fonts->item(row)->text() != current) {
                fonts->setCurrentRow(row);
                break;
            }
        }
        d.okButton()->click();
    });
    w.window->menuAction(MenuPlace::PageSetup)->trigger();
    EXPECT_TRUE(w.commands->displayRefresh().button()->isVisible());
}

// The repeated-branches option gives the refresh button. Closing the tree must then hide it, since
// there is no tree left to refresh.
TEST(TreeOptionsWindow, CloseTreeTakesTheRefreshButtonAway) {
    ListingsWindow w;
    showTreeOf(w, 1);
    whenOpen<TreeOptionsDialog>(w, [](TreeOptionsDialog& d) {
        d.checkBox(slot::kShowRepeatedBranches)->click();
        d.okButton()->click();
    });
    w.window->menuAction(MenuPlace::TreeDefinition)->trigger();
    QPushButton* refresh = w.commands->displayRefresh().button();
    ASSERT_TRUE(refresh->isVisible());
    w.commands->tree().closeTreeButton()->click();
    EXPECT_FALSE(refresh->isVisible());
}
