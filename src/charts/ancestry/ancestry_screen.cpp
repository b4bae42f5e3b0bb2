#include "charts/ancestry/ancestry_screen.h"

#include "charts/ancestry/ancestry_entry.h"
#include "interfaces/palette.h"

namespace gorvane {

namespace {

// Length of the vertical stroke of a bracket, generations 1 to 4.
double bracketDrop(int generation) {
    switch (generation) {
        case 1: return 4;
        case 2: return 1.7;
        case 3: return 0.8;
        default: return 0.25;
    }
}

void call(const std::function<void()>& hook) {
    if (hook) hook();
}

void printForeignName(const Params& params, DrawingSurface& s, const Individual& person) {
    if (params.num(slot::kAncestryShowOtherName) != 1) return;
    const std::string name = trimmedForeignName(person);
    if (name.empty()) return;
    const double mode = params.num(slot::kOtherNameOption);
    if (mode > 1) {
        const std::string savedName = s.font().name;
        const double savedSize = s.font().size;
        // A font the picture cannot select leaves the name out.
        if (!s.setFontName(params.otherNameFont())) return;
        s.setFontSize(12);
        s.print(" " + name);
        s.setFontName(savedName);
        s.setFontSize(savedSize);
    } else if (mode == 1) {
        s.print(" " + name);
    }
}

}  // namespace

void drawAncestryRows(const Database& db, const Params& params, const AncestryTables& tables, DrawingSurface& s,
                      const std::function<void(const AncestryLabelPlace&)>& placeLabel) {
    const double w = s.pageWidth();
    const double h = s.pageHeight();
    const double column = (w - 30) / 4;
    const double rowSpan = (h - 0.5 * s.textHeight("XXX")) / 128;
    s.setForeColour(kBlack);
    s.setBold(false);
    for (int r = 1; r <= kAncestryRows; ++r) {
        const double y = r * rowSpan;
        s.setCurrentY(y);
        const int n = tables.positionOnRow(r);
        const int id = tables.at(n);
        if (id < 1) continue;
        double x = 0;
        if (n > 1) {
            if (n >= 32) continue;  // generations 5 and 6 are not shown on screen
            const int g = ancestryGeneration(n);
            x = g * column;
            s.line(x - 0.5, y + 0.5, x - (w - 30) / 6, y + 0.5);
            s.lineBy(0, n % 2 == 0 ? bracketDrop(g) : -bracketDrop(g));
        }
        s.moveTo(x, y);

        const Individual& person = db.person(id);
        if (s.backColour() != kWhite && person.highlighted()) {
            s.setForeColour(kLightBlue);
            s.setBold(true);
        }
        s.print(ancestryName(person));
        s.print(" [" + std::to_string(id) + "] ");
        printForeignName(params, s, person);
        if (params.num(slot::kAncestryShowAlias) == 1) {
            const std::string alias = trimmedAlias(person);
            if (!alias.empty()) s.print(" " + alias);
        }
        s.print(" " + ancestryDateText(person));
        if (placeLabel) placeLabel(AncestryLabelPlace{n, x, y, s.currentX() - x, s.textHeight("XXX")});
        s.setForeColour(kBlack);
        s.setBold(false);
    }
}

void showAncestryChart(AncestryScreenRun& run, int subject) {
    call(run.hooks.hideOtherDisplays);
    run.prompter.busy(true);
    run.lastancestryscreen = subject;
    collectAncestors(run.db, subject, run.tables);

    DrawingSurface& s = run.picture;
    s.clear();
    const std::string font = run.params.chartFont();
    if (!font.empty()) s.setFontName(font);
    s.setFontSize(kAncestryPictureFontSize);
    call(run.hooks.showPicture);

    if (run.tables.at(1) > 0) {
        const Individual& who = run.db.person(run.tables.at(1));
        run.prompter.prompt("Ancestry chart for ... " + ancestryName(who) +
                            ".  Click on a name, or select from menu/toolbar");
    }
    run.screensubject = subject;
    drawAncestryRows(run.db, run.params, run.tables, s, run.hooks.placeLabel);

    run.prompter.busy(false);
    if (run.finished) run.finished();
    call(run.hooks.enableCloseDisplay);
}

}  // namespace gorvane
