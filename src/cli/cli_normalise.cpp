// normalise [--day-first|--month-first]: one date a line from standard
// input, a line on standard output with the date as a save writes it (in
// GEDCOM's form: "ABT 1850"). All-numeric dates are read day first unless
// --month-first is given.
#include <iostream>
#include <string>

#include "cli/commands.h"
#include "cli/command_table.h"
#include "files/dates/date_normaliser.h"

namespace gorvane::cli {

int normalise(const Args& args) {
    DateOrder order = DateOrder::DayFirst;
    for (const std::string& arg : args) {
        if (arg == "--day-first") {
            order = DateOrder::DayFirst;
        } else if (arg == "--month-first") {
            order = DateOrder::MonthFirst;
        } else {
            return usageError({"normalise"});
        }
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::cout << normaliseDateForFile(line, order) << '\n';
    }
    return 0;
}

}  // namespace gorvane::cli
