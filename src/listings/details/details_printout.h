// The information page of one individual (the individual form's "&Print"):
// the person's details, both parents, and every marriage with the partner,
// the marriage details and the children, in the page-setup font, margins,
// sizes and colours, with a footer on the last page.
//
// Layout: x in columns of 1/12 inch from L (the left margin): labels at L,
// partner and child labels at L + 12, values at L + 24, parents at L + 36.
// A tab to a column already passed goes to that column on the next line.
// Hidden notes wrap after a space once past the right margin less 10.
//
// Contract: reads the tables only; draws through the DrawingSurface; asks
// through the Prompter. The document is begun and ended here.
#pragma once

#include <string>

#include "database/tables.h"
#include "files/options/params.h"
#include "interfaces/drawing_surface.h"
#include "interfaces/prompter.h"

namespace gorvane {

struct DetailsPrint {
    const Database& db;
    const Params& params;
    Prompter& prompter;
    DrawingSurface& surface;
    std::string today;  // the medium date form, for the footer
};

enum class DetailsPrintResult { Declined, Printed, Failed };

// The "&Print" command: asks "Print details of individual (and family) ?"
// and prints the page of `id`. An ID that names no person prints nothing.
DetailsPrintResult runDetailsPrint(DetailsPrint& print, int id);

// The page itself, without the question.
DetailsPrintResult printDetailsPage(DetailsPrint& print, int id);

}  // namespace gorvane
