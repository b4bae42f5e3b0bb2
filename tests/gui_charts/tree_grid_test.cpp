// The screen tree's cells show all their text: rows grow to the tallest
// cell, a word wider than its column is shortened in the middle with the
// whole cell on hover, and the drop lines reach the next row.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <memory>

#include "mainwindow/app_state.h"
#include "mainwindow/charts/traditional/tree_cell_text.h"
#include "mainwindow/charts/traditional/tree_commands.h"
#include "mainwindow/charts/traditional/tree_grid_view.h"
#include "mainwindow/file_commands.h"
#include "mainwindow/main_window.h"
#include "support/fake_fonts.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"

using namespace gorvane;
using namespace gorvane::test;

namespace {

class TreeScreen {
public:
    explicit TreeScreen(const std::string& file) {
        window = std::make_unique<MainWindow>(state, prompter, fonts);
        tree = new TreeCommands(*window, printer);
        window->resize(1200, 800);
        window->show();
        loaded = openNamedFile(*window, file);
    }

    // Every cell's lines fit its column, and all of them fit its row.
    void expectEveryCellShownWhole(int subject) {
        TreeGridView* grid = tree->grid();
        const QFontMetrics metrics(grid->font());
        for (int g = 1; g < grid->rowCount(); ++g) {
            for (int c = 1; c < grid->columnCount(); ++c) {
                const QStringList lines = grid->cellLines(g, c);
                EXPECT_LE(lines.size() * metrics.height(), grid->rowHeight(g))
                    << subject << ": " << grid->cellText(g, c).toStdString();
                for (const QString& line : lines) {
                    EXPECT_LE(metrics.horizontalAdvance(line), grid->columnWidth(c))
                        << subject << ": " << line.toStdString();
                }
            }
        }
    }

    AppState state;
    ScriptedPrompter prompter;
    FakeFonts fonts;
    PrinterChoice printer;
    std::unique_ptr<MainWindow> window;
    TreeCommands* tree = nullptr;
    bool loaded = false;
};

// The cell whose text contains `name`; {0, 0} when none does.
std::pair<int, int> cellWith(TreeGridView* grid, const QString& name) {
    for (int g = 1; g < grid->rowCount(); ++g) {
        for (int c = 1; c < grid->columnCount(); ++c) {
            if (grid->cellText(g, c).contains(name)) return {g, c};
        }
    }
    return {0, 0};
}

TEST(TreeGrid, SampleTreeShowsEveryLineOfEveryCell) {
    TreeScreen screen(samplePath("sample-family.ged"));
    ASSERT_TRUE(screen.loaded);
    screen.tree->showTree(1);
    TreeGridView* grid = screen.tree->grid();
    screen.expectEveryCellShownWhole(1);
    // The drop lines under the two wives reach the row below.
    for (const QString& wife : {QStringLiteral("Mary Ann CROSSLEY [2]"), QStringLiteral("Harriet BARNARD [3]")}) {
        const auto [g, c] = cellWith(grid, wife);
        ASSERT_GT(g, 0) << wife.toStdString();
        const QStringList lines = grid->cellLines(g, c);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.back(), QStringLiteral(" | ")) << wife.toStdString();
    }
}

TEST(TreeGrid, RoyalTreesWithLongNamesShowWhole) {
    TreeScreen screen(realworldPath("gedcom-standard/royal92.ged"));
    ASSERT_TRUE(screen.loaded);
    const Database& db = screen.state.database;
    // Isabella of France's trees, and those with Erik of Vastmanland and
    // Nicholas Silfverschiold, whose names are wider than a column.
    std::vector<int> subjects = {127, 1414};
    for (int person : {446, 2721}) {
        const int family = db.person(person).parentfamily;
        const Family* parents = family > 0 ? &db.family(family) : nullptr;
        subjects.push_back(!parents ? person : parents->husband() > 0 ? parents->husband() : parents->wife());
    }
    bool seenElsewhere = false;
    for (int subject : subjects) {
        screen.tree->showTree(subject);
        screen.expectEveryCellShownWhole(subject);
        TreeGridView* grid = screen.tree->grid();
        if (const auto [g, c] = cellWith(grid, QStringLiteral("(see elsewhere)")); g > 0) {
            seenElsewhere = true;
            // Whole, on one line or broken at its space.
            EXPECT_TRUE(grid->cellLines(g, c).join(QLatin1Char(' ')).contains(QStringLiteral("(see elsewhere)")))
                << grid->cellLines(g, c).join(QLatin1Char('|')).toStdString();
        }
    }
    EXPECT_TRUE(seenElsewhere);
}

TEST(TreeGrid, AWordWiderThanItsColumnIsShortenedWithTheWholeCellOnHover) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.ged"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0 HEAD\r\n1 CHAR ANSI\r\n"
               "0 @I1@ INDI\r\n1 NAME Nils /Bergstrom/\r\n1 SEX M\r\n1 FAMS @F1@\r\n"
               "0 @I2@ INDI\r\n1 NAME Anna /Lind/\r\n1 SEX F\r\n1 FAMS @F1@\r\n"
               "0 @I3@ INDI\r\n1 NAME Erik_Vastmanlandsson /Silfverschioldenstierna/\r\n1 SEX M\r\n1 FAMC @F1@\r\n"
               "0 @F1@ FAM\r\n1 HUSB @I1@\r\n1 WIFE @I2@\r\n1 CHIL @I3@\r\n0 TRLR\r\n");
    file.close();
    TreeScreen screen(path.toStdString());
    ASSERT_TRUE(screen.loaded);
    screen.tree->showTree(1);
    screen.expectEveryCellShownWhole(1);
    TreeGridView* grid = screen.tree->grid();
    const auto [g, c] = cellWith(grid, QStringLiteral("[3]"));
    ASSERT_GT(g, 0);
    const QString lines = grid->cellLines(g, c).join(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QChar(0x2026))) << lines.toStdString();  // shortened in the middle
    EXPECT_TRUE(lines.contains(QStringLiteral("[3]")));
    EXPECT_EQ(grid->item(g, c)->toolTip(), QStringLiteral("Erik_Vastmanlandsson Silfverschioldenstierna [3]"));
    // A cell that fits has no hover text.
    EXPECT_TRUE(grid->item(1, 1)->toolTip().isEmpty());
}

TEST(TreeGrid, CellTextIsBrokenAtSpacesToTheColumn) {
    const QFont font;
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(QStringLiteral("----------------"));
    const CellText whole = setOutCell(QStringLiteral("|\n|\nAnn SMITH [4]\n | "), metrics,
                                      metrics.horizontalAdvance(QStringLiteral("Ann SMITH [4]")));
    EXPECT_EQ(whole.lines, (QStringList{"|", "|", "Ann SMITH [4]", " | "}));
    EXPECT_FALSE(whole.shortened);
    const CellText broken = setOutCell(QStringLiteral("Mary Ann Elizabeth Josephine CROSSLEY [2]"), metrics, width);
    EXPECT_GT(broken.lines.size(), 1);
    EXPECT_EQ(broken.lines.join(QLatin1Char(' ')), QStringLiteral("Mary Ann Elizabeth Josephine CROSSLEY [2]"));
    for (const QString& line : broken.lines) EXPECT_LE(metrics.horizontalAdvance(line), width);
    // The link mark after a name keeps to the name's last word.
    const int narrow = metrics.horizontalAdvance(QStringLiteral("Harold [21]."));
    EXPECT_EQ(setOutCell(QStringLiteral("Harold [21]. ."), metrics, narrow).lines,
              (QStringList{"Harold", "[21]. ."}));
    EXPECT_TRUE(endsWithDropLine(QStringLiteral("x\n | ")));
    EXPECT_FALSE(endsWithDropLine(QStringLiteral("x [3]")));
}

}  // namespace
