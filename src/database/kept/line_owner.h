// What the tables made of a line kept from a file: the field (or the group
// of fields) the line's value went into, or nothing. A save writes a line
// back as it was read while what it fed is unchanged, rewrites it when the
// user changed that field, and always writes back a line the tables never
// held.
#pragma once

#include <cstdint>

namespace gorvane {

enum class LineOwner : std::uint8_t {
    None,
    // An individual's lines
    Name,  // forenames and surname, and the name pieces under the NAME line
    Alias,
    Foreignname,
    Sex,
    Occupation,
    Address,  // the ADDR line and its continuations
    Phone,
    Birth,  // the event line itself ("1 BIRT"): it stays while anything under it does
    Birthdate,
    Birthplace,
    Birthsource,
    Death,
    Deathdate,
    Deathplace,
    Deathsource,
    Burial,
    Burialplace,
    Note,          // every line the hidden note was read from
    SpouseFamily,  // a FAMS pointer the person's `spousefamilies` hold
    ParentFamily,  // the FAMC pointer `parentfamily` holds
    // A family's lines
    Husband,
    Wife,
    Child,  // a CHIL pointer the family's children hold
    Marriage,
    Marriagedate,
    Marriageplace,
    Marriagesource,
    Familynote,  // the note lines and the DIV line
    // The submitter's lines (the header's originator)
    OriginatorName,
    OriginatorAddress,
    OriginatorPhone,
};

inline constexpr int kLineOwnerCount = static_cast<int>(LineOwner::OriginatorPhone) + 1;

// The text fields a record's as-read values are kept for.
enum class KeptField : std::uint8_t {
    Forenames,
    Surname,
    Sex,
    Alias,
    Foreignname,
    Occupation,
    Address,
    Phone,
    Birthdate,
    Birthplace,
    Birthsource,
    Deathdate,
    Deathplace,
    Deathsource,
    Burialplace,
    Treenote,
    Hiddennote,
    Marriagedate,
    Marriageplace,
    Marriagesource,
    Familynote,
};

inline constexpr int kKeptFieldCount = static_cast<int>(KeptField::Familynote) + 1;

// Whether the line is one of an event's: the event line or a field under it.
bool isEventOwner(LineOwner owner);

// The event line an event's field sits under (Birthdate -> Birth); None for
// a field outside every event.
LineOwner eventOf(LineOwner owner);

}  // namespace gorvane
