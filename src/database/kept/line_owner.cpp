/*
 * Ties the lines kept from a file to events: eventOf maps a date, place or source line to the
 * event line it sits under, and isEventOwner accepts that event line as well as anything eventOf
 * maps.
 */
#include "database/kept/line_owner.h"

namespace gorvane {

LineOwner eventOf(LineOwner owner) {
    switch (owner) {
        case LineOwner::Birthdate:
        case LineOwner::Birthplace:
        case LineOwner::Birthsource: return LineOwner::Birth;
        case LineOwner::Deathdate:
        case LineOwner::Deathplace:
        case LineOwner::Deathsource: return LineOwner::Death;
        case LineOwner::Burialplace: return LineOwner::Burial;
        case LineOwner::Marriagedate:
        case LineOwner::Marriageplace:
        case LineOwner::Marriagesource: return LineOwner::Marriage;
        default: return LineOwner::None;
    }
}

bool isEventOwner(LineOwner owner) {
    switch (owner) {
        case LineOwner::Birth:
        case LineOwner::Death:
        case LineOwner::Burial:
        case LineOwner::Marriage: return true;
        // A field line belongs to an event exactly when eventOf finds one for it; Burialplace maps
        // to Burial, so it returns true, while Occupation maps to None and returns false.
        default: return eventOf(owner) != LineOwner::None;
    }
}

}  // namespace gorvane
