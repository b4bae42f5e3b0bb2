// Texts that INDI and FAM records take from other records or from an
// event's substructures: a shared note's text, a source's title, and an
// event's date, place and sources.
#pragma once

#include <string>
#include <string_view>

#include "files/gedcom/import/import_context.h"

namespace gorvane::import {

// An inline note's text, or the text of the NOTE record it points to.
std::string noteText(ImportContext& context, std::string_view value);

// A citation's text: the title of the SOUR record it points to (its TITL,
// else its ABBR, else its own text), or the inline source's text.
std::string citationText(ImportContext& context, int citation);

struct EventFields {
    std::string date;    // without a "@#DGREGORIAN@" escape; not yet cut
    std::string place;
    std::string source;  // every citation's text, joined with "; "
};

// The owners of an event's date, place and source lines.
struct EventOwners {
    LineOwner event = LineOwner::None;
    LineOwner date = LineOwner::None;
    LineOwner place = LineOwner::None;
    LineOwner source = LineOwner::None;
};

// Reads the event at line `event`; false (fields cleared) when it is -1.
// The lines it reads get `owners`.
bool readEvent(ImportContext& context, int event, EventFields& fields, const EventOwners& owners = {});

}  // namespace gorvane::import
