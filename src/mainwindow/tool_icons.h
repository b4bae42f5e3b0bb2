// The toolbar icons: picture, status-line text, and whether an icon acts
// on the mouse button's release and whether it needs a file in memory.
#pragma once

#include <vector>

#include "mainwindow/window_extensions.h"

namespace gorvane {

struct ToolIconSpec {
    ToolIcon icon;
    const char* picture;     // resource path of the SVG
    const char* statusText;  // shown on the status line while the mouse is over it
    bool actsOnRelease;      // acts on release of any button (else on a left click)
    bool needsData;          // acts and shows only while a file is in memory
};

// Every icon, left to right.
const std::vector<ToolIconSpec>& toolIconSpecs();
const ToolIconSpec& toolIconSpec(ToolIcon icon);

}  // namespace gorvane
