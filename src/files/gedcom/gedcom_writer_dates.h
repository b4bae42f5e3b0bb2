// The date check of a save: every birth, death and marriage date is
// normalised and stored back into its field; a date the normaliser cannot
// read is shown in the date-check dialog until the user gives a readable
// one, accepts it as typed, or moves it into the notes.
#pragma once

#include <string>
#include <string_view>

#include "database/field_text.h"
#include "files/dates/date_reader.h"
#include "files/options/params.h"
#include "interfaces/prompter.h"

namespace gorvane {

enum class DateKind { Birth, Death, Marriage };

// The dialog's message for an unreadable date. `name` is the person's
// written name (not used for marriages).
std::string dateCheckMessage(DateKind kind, std::string_view date, std::string_view name);

// The question a save asks the first time it meets a numeric date whose day
// and month could be either way round, while the options leave the order open.
std::string dateOrderQuestion(std::string_view date);
inline constexpr std::string_view kDateOrderCaption = "Order of Day and Month";

class DateChecker {
public:
    // `order`: the order of numeric dates when the options give none and no
    // date needs the question. `params`: where the order is set and the
    // answer to the question kept; none, no question.
    DateChecker(Prompter& prompter, DateOrder order, Params* params = nullptr)
        : prompter_(prompter), order_(order), params_(params) {}

    // Checks the date in `field` and returns the date to write, empty for
    // none; it views `field`, which takes the date in GEDCOM's form (whole,
    // however long) or the accepted text (cut to 20 characters). A transferred date is appended to `notes`
    // and the field emptied.
    std::string_view check(FieldText& field, DateKind kind, std::string_view name, FieldText& notes);

private:
    DateOrder orderFor(std::string_view date);
    std::string normalised(std::string_view date);

    Prompter& prompter_;
    DateOrder order_;
    Params* params_;
};

}  // namespace gorvane
