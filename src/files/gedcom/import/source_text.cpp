/*
 * Builds one-line texts that records borrow from elsewhere. noteText and citationText follow
 * pointers through context.pointedRecord. readEvent takes an event's first DATE and first PLAC,
 * joins the texts of all its SOUR citations, and owns each line it reads with the owners it is
 * given.
 */
#include "files/gedcom/import/source_text.h"

#include "database/text.h"
#include "files/gedcom/gedcom7/gedcom7_rules.h"

namespace gorvane::import {

std::string noteText(ImportContext& context, std::string_view value) {
    const std::string_view trimmed = trim(value);
    if (!isPointer(trimmed)) return oneLine(value);
    if (isVoidPointer(trimmed)) return {};
    // A GEDCOM 7 shared note is an SNOTE record.
    const auto found = context.otherRecords.find(trimmed);
    const bool shared = found != context.otherRecords.end() && context.line(found->second).tag() == "SNOTE";
    const int record = context.pointedRecord(trimmed, shared ? "SNOTE" : "NOTE");
    return record < 0 ? std::string() : oneLine(context.line(record).value);
}

std::string citationText(ImportContext& context, int citation) {
    const std::string_view value = trim(context.line(citation).value);
    if (!isPointer(value)) {
        std::string text = oneLine(value);
        // An inline citation with an empty value falls back to its TEXT line.
        if (text.empty()) text = oneLine(childValue(context.gedcom, citation, "TEXT"));
        return text;
    }
    const int record = context.pointedRecord(value, "SOUR");
    if (record < 0) return {};
    for (const char* tag : {"TITL", "ABBR"}) {
        if (std::string title = oneLine(childValue(context.gedcom, record, tag)); !title.empty()) return title;
    }
    if (std::string own = oneLine(context.line(record).value); !own.empty()) return own;
    const GedcomLine& line = context.line(record);
    // The last fallback is the value of the line right after the record's, when that line still
    // lies inside the record (before its end).
    return record + 1 < line.end ? oneLine(context.line(record + 1).value) : std::string();
}

bool readEvent(ImportContext& context, int event, EventFields& fields, const EventOwners& owners) {
    // Cleared first because callers reuse one EventFields for several events. A missing event must
    // not carry the previous event's values.
    fields = EventFields{};
    if (event < 0) return false;
    context.own(event, owners.event);
    forEachChild(context.gedcom, event, [&](int i) {
        const GedcomLine& line = context.line(i);
        if (line.tag() == "DATE" && fields.date.empty()) {
            context.own(i, owners.date);
            fields.date = oneLine(line.value);
            constexpr std::string_view kGregorian = "@#DGREGORIAN@";
            // Strips only a leading Gregorian escape: "@#DGREGORIAN@ 1 JAN 1900" becomes "1 JAN
            // 1900". Other calendar escapes stay in the date.
            if (fields.date.rfind(kGregorian, 0) == 0) fields.date = trim(fields.date.substr(kGregorian.size()));
        } else if (line.tag() == "PLAC" && fields.place.empty()) {
            context.own(i, owners.place);
            fields.place = oneLine(line.value);
        } else if (line.tag() == "SOUR") {
            context.own(i, owners.source);
            const std::string text = citationText(context, i);
            // A text already found inside the joined sources is skipped. This is a substring test,
            // so "Census" is skipped after "Census 1881". An empty text is always found, so it is
            // never appended.
            if (fields.source.find(text) == std::string::npos) appendText(fields.source, text, "; ");
        }
    });
    return true;
}

}  // namespace gorvane::import
