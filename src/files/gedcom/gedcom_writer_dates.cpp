#include "files/gedcom/gedcom_writer_dates.h"

#include "database/tables.h"
#include "database/text.h"
#include "files/dates/date_normaliser.h"
#include "files/gedcom/gedcom_writer_text.h"

namespace gorvane {

std::string dateCheckMessage(DateKind kind, std::string_view date, std::string_view name) {
    constexpr std::string_view kBreak = "\r\n\n";
    std::string message;
    switch (kind) {
        case DateKind::Birth: message = "Birth date "; break;
        case DateKind::Death: message = "Death date "; break;
        case DateKind::Marriage: message = "Marriage date "; break;
    }
    message += kBreak;
    message += date;
    message += kBreak;
    if (kind != DateKind::Marriage) {
        message += " for ";
        message += name;
    }
    message += " not recognisable!!";
    return message;
}

std::string_view DateChecker::check(FieldText& field, DateKind kind, std::string_view name, FieldText& notes) {
    if (!datePresent(field)) return {};
    std::string normalised = normaliseDate(trim(field), order_);
    if (dateRecognised(normalised)) {
        field = cutToWidth(normalised, kDateWidth);
        return field;
    }
    std::string value(trim(field));
    while (!value.empty()) {
        prompter_.busy(false);
        const DateCheckResult result = prompter_.dateCheck(dateCheckMessage(kind, value, name), value);
        prompter_.busy(true);
        const std::string boxText(trim(oneLine(result.text)));
        switch (result.answer) {
            case DateCheckAnswer::Retry:
                value = boxText;
                break;
            case DateCheckAnswer::Accept:
                field = cutToWidth(boxText, kDateWidth);
                return trimRight(field);
            case DateCheckAnswer::Transfer:
                notes += boxText;
                field.clear();
                return {};
        }
        if (value.empty()) break;
        normalised = normaliseDate(value, order_);
        if (dateRecognised(normalised)) {
            field = cutToWidth(normalised, kDateWidth);
            return field;
        }
    }
    field.clear();  // retried down to no text: the date is gone from the file, so from memory too
    return {};
}

}  // namespace gorvane
