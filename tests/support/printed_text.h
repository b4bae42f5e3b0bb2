// The text a recording surface was given: the first text op equal to a
// wanted text (a failure of the test when there is none), or whether any is.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "support/recording_surface.h"

namespace gorvane::test {

inline DrawOp printedText(const RecordingSurface& surface, const std::string& wanted) {
    for (const DrawOp& o : surface.texts()) {
        if (o.text == wanted) return o;
    }
    ADD_FAILURE() << "no text \"" << wanted << "\" was printed";
    return DrawOp{};
}

inline bool hasText(const RecordingSurface& surface, const std::string& wanted) {
    for (const DrawOp& o : surface.texts()) {
        if (o.text == wanted) return true;
    }
    return false;
}

}  // namespace gorvane::test
