// The data-entry forms' hand-over: set for one call while one form passes
// the user to the other, so that the form saving on the way out stays open
// and the one saving knows which line was asked for.
#pragma once

#include <cstdint>

namespace gorvane {

enum class FormHandover : int8_t {
    None,
    FamilyToIndividual,
    MarriageToFamily,
    ShowParents,
    SingleChild,
};

}  // namespace gorvane
