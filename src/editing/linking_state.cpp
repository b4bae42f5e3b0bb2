/*
 * Maps each EntryMode to the fixed lowercase text the program uses for it, with None giving empty
 * text.
 */
#include "editing/linking_state.h"

namespace gorvane {

std::string_view entryModeName(EntryMode mode) {
    switch (mode) {
        case EntryMode::None: return "";
        case EntryMode::FemaleSpouse: return "femalespouse";
        case EntryMode::MaleSpouse: return "malespouse";
        case EntryMode::FemaleSpouse2: return "femalespouse2";
        case EntryMode::MaleSpouse2: return "malespouse2";
        case EntryMode::FemaleSpouse3: return "femalespouse3";
        case EntryMode::MaleSpouse3: return "malespouse3";
        case EntryMode::NewChild: return "newchild";
        case EntryMode::NewChild2: return "newchild2";
        case EntryMode::AmendFemale: return "amendfemale";
        case EntryMode::AmendMale: return "amendmale";
        case EntryMode::Reorder: return "reorder";
    }
    // Only a value outside the listed enumerators, such as one cast from an integer, gets here,
    // and it gets the same empty text as None.
    return "";
}

}  // namespace gorvane
