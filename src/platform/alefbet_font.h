// The program's own "Alefbet" font: Hebrew letters at the codes the Hebrew
// typing inserts (codes/hebrew_keys.h). Loaded into the application's font
// database, so the Hebrew name option works on any machine.
#pragma once

namespace gorvane {

// Adds the font once per run; returns whether it is available.
bool loadAlefbetFont();

}  // namespace gorvane
