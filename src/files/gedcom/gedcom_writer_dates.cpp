/*
 * Builds the texts of the date dialogs and holds DateChecker, which the writer uses on each date
 * before saving. normalised trims a date and converts it in the day/month order chosen by
 * orderFor. check stores a recognised result back into the field. Otherwise it keeps asking
 * through the date-check dialog until a text is recognised, accepted as typed, moved to the notes
 * or retried down to nothing.
 */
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
    // Marriage dates belong to no single person, so their message leaves the name out.
    if (kind != DateKind::Marriage) {
        message += " for ";
        message += name;
    }
    message += " not recognisable!!";
    return message;
}

std::string dateOrderQuestion(std::string_view date) {
    const std::string text(trim(date));
    const auto day = readDate(text, DateOrder::DayFirst);
    const auto month = readDate(text, DateOrder::MonthFirst);
    std::string question = "Is the day or the month first in numeric dates such as " + text + "?";
    // Both readings are shown only when the date parses under each order.
    if (day && month) {
        question += "\r\n\nYes: the day first (" + formatDayMonthYear(*day) + ")\r\nNo: the month first (" +
                    formatDayMonthYear(*month) + ")";
    } else {
        question += "\r\n\nYes: the day first\r\nNo: the month first";
    }
    question += "\r\n\nThe answer is kept in this file's options (\"Numeric dates\" in the Settings menu).";
    return question;
}

DateOrder DateChecker::orderFor(std::string_view date) {
    // Without params_ there is no per-file setting to read or store, so order_ is used and the
    // user is never asked.
    if (params_ == nullptr) return order_;
    const int set = static_cast<int>(params_->num(slot::kNumericDateOrder));
    if (set == 1) return DateOrder::DayFirst;
    if (set == 2) return DateOrder::MonthFirst;
    // With no setting stored yet, only a date that ambiguousDayMonth flags gets as far as the
    // question.
    if (!ambiguousDayMonth(date)) return order_;
    prompter_.busy(false);
    const MessageAnswer answer =
        prompter_.message(dateOrderQuestion(date), kDateOrderCaption, MessageIcon::Question, MessageButtons::YesNo);
    prompter_.busy(true);
    const DateOrder order = answer == MessageAnswer::No ? DateOrder::MonthFirst : DateOrder::DayFirst;
    (*params_)[slot::kNumericDateOrder].set(order == DateOrder::DayFirst ? 1.0 : 2.0);
    return order;
}

std::string DateChecker::normalised(std::string_view date) {
    const std::string text(trim(date));
    return normaliseDateForFile(text, orderFor(text));
}

std::string_view DateChecker::check(FieldText& field, DateKind kind, std::string_view name, FieldText& notes) {
    if (!datePresent(field)) return {};
    std::string gedcom = normalised(field);
    if (dateRecognised(gedcom)) {
        field = gedcom;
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
            // Accept keeps the box text even though it is not recognised, cut to kDateWidth
            // characters.
            case DateCheckAnswer::Accept:
                field = cutToWidth(boxText, kDateWidth);
                return trimRight(field);
            // Transfer moves the text into the notes and leaves the date empty; the empty view
            // tells the caller there is no date.
            case DateCheckAnswer::Transfer:
                notes += boxText;
                field.clear();
                return {};
        }
        // A Retry with an empty box ends the loop, and the field is cleared below.
        if (value.empty()) break;
        gedcom = normalised(value);
        if (dateRecognised(gedcom)) {
            field = gedcom;
            return field;
        }
    }
    field.clear();  // retried down to no text: the date is gone from the file, so from memory too
    return {};
}

}  // namespace gorvane
