// The date check of a save: every birth, death and marriage date is
// normalised and stored back into its field; a date the normaliser cannot
// read is shown in the date-check dialog until the user gives a readable
// one, accepts it as typed, or moves it into the notes.
#pragma once

#include <string>
#include <string_view>

#include "database/field_text.h"
#include "files/dates/date_reader.h"
#include "interfaces/prompter.h"

namespace gorvane {

enum class DateKind { Birth, Death, Marriage };

// The dialog's message for an unreadable date. `name` is the person's
// written name (not used for marriages).
std::string dateCheckMessage(DateKind kind, std::string_view date, std::string_view name);

class DateChecker {
public:
    DateChecker(Prompter& prompter, DateOrder order) : prompter_(prompter), order_(order) {}

    // Checks the date in `field` (a 20-character date field) and returns the
    // date to write, empty for none; it views `field`, which takes the
    // normalised or accepted text. A transferred date is appended to `notes`
    // and the field emptied.
    std::string_view check(FieldText& field, DateKind kind, std::string_view name, FieldText& notes);

private:
    Prompter& prompter_;
    DateOrder order_;
};

}  // namespace gorvane
