// tree FILE ID [--text]: lays out the traditional family tree of ID as the
// window would (options from the file's options companion) and prints the
// grid: its generations and columns, then every cell that holds anything,
// with its five values; with --text the screen texts of those cells instead.
// Exit status 1 when there is no tree (no descendants, a failed load).
#include <iostream>

#include "charts/traditional/traditional_tree.h"
#include "charts/traditional/tree_screen.h"
#include "cli/cli_load.h"
#include "cli/command_table.h"
#include "cli/commands.h"
#include "database/id_number.h"
#include "files/options/params.h"

namespace gorvane::cli {

namespace {

// A cell counts as holding something when any one of its five values is non-zero. Both printers
// skip all-zero cells, so an empty position in the grid prints no line at all.
bool anything(const TreeCell& cell) {
    return cell.id != 0 || cell.family != 0 || cell.flags != 0 || cell.male != 0 || cell.marriagenumber != 0;
}

// Generations and columns are walked from 1 through both bounds inclusive, so grid.at is indexed
// from 1 here. The int casts make male and marriagenumber print as numbers.
void printValues(const TreeGrid& grid) {
    for (int g = 1; g <= grid.generations; ++g) {
        for (int c = 1; c <= grid.columns; ++c) {
            const TreeCell& cell = grid.at(g, c);
            if (!anything(cell)) continue;
            std::cout << "cell " << g << ' ' << c << ": id " << cell.id << " family " << cell.family << " flags "
                      << cell.flags << " male " << static_cast<int>(cell.male) << " marriagenumber " << static_cast<int>(cell.marriagenumber) << '\n';
        }
    }
}

// Which cells are listed is decided by the grid's values, not by the screen cell. That way --text
// lists exactly the cells the plain output would. Each line of a cell's text is printed between
// bars, so leading and trailing spaces stay visible.
void printTexts(const TreeGrid& grid, const ScreenTree& screen) {
    for (int g = 1; g <= grid.generations; ++g) {
        for (int c = 1; c <= grid.columns; ++c) {
            if (!anything(grid.at(g, c))) continue;
            const ScreenCell& cell = screen.at(g, c);
            std::cout << "cell " << g << ' ' << c << " colour " << cell.colour << '\n';
            std::size_t start = 0;
            // The condition start <= size lets a text that ends in a newline print a final empty
            // line: "A\nB\n" prints |A|, |B| and ||. An empty text prints a single ||. When find
            // returns npos, substr takes the rest of the text.
            while (start <= cell.text.size()) {
                const std::size_t end = cell.text.find('\n', start);
                std::cout << "  |" << cell.text.substr(start, end - start) << "|\n";
                if (end == std::string::npos) break;
                start = end + 1;
            }
        }
    }
}

}  // namespace

// --text may appear anywhere among the arguments. The first other argument is the file and the
// second is the ID.
int tree(const Args& args) {
    std::string file;
    std::string idText;
    bool text = false;
    for (const std::string& arg : args) {
        if (arg == "--text") {
            text = true;
        } else if (file.empty()) {
            file = arg;
        } else if (idText.empty()) {
            idText = arg;
        } else {
            // Clearing idText turns a third plain argument into the usage error below, instead of
            // ignoring it.
            idText.clear();
            break;
        }
    }
    if (file.empty() || idText.empty()) {
        return usageError({"tree"});
    }
    // A malformed ID is a command-line error (exit 2). A failed load or an unknown individual
    // exits 1.
    const std::optional<int> parsed = parseIdNumber(idText);
    if (!parsed) {
        std::cerr << "gorvane-cli: " << idText << " is not an ID number (1 to 32767)\n";
        return 2;
    }
    const int id = *parsed;
    CliSession session;
    const OpenOutcome opened = openForCli(session, file);
    if (!opened.loaded) {
        std::cerr << loadFailure(opened) << '\n';
        return 1;
    }
    // IDs above maxindividual are refused here. An ID in range that leads to no tree is left to
    // runTraditionalTree, whose refusal surfaces through lastPrompt.
    if (id > session.database.maxindividual) {
        std::cerr << "gorvane-cli: no individual " << idText << '\n';
        return 1;
    }

    WalkState walk;
    // ChartOutput::Screen, with no printer and no date, lays the tree out as the window would.
    // Only a Shown result counts as success.
    TreeRun run{session.database, session.params, session.prompter, walk, ChartOutput::Screen, TreeHooks{}, nullptr, nullptr, std::string(), std::nullopt, {}};
    const TreeOutcome outcome = runTraditionalTree(run, id);
    if (outcome.result != TreeResult::Shown) {
        std::cerr << session.prompter.lastPrompt << '\n';
        return 1;
    }
    std::cout << "generations " << outcome.grid.generations << '\n' << "columns " << outcome.grid.columns << '\n';
    if (text) {
        // The screen texts are built from the same grid and subject, so the coordinates printed
        // match those of printValues.
        printTexts(outcome.grid, screenTree(session.database, session.params, outcome.grid, id));
    } else {
        printValues(outcome.grid);
    }
    return 0;
}

}  // namespace gorvane::cli
