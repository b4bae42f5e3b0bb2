// A GEDCOM text as a tree of structures: each line with the lines under it.
// Used where a whole written file is reworked as GEDCOM (the sharing copy)
// rather than line by line: structures can be looked at, dropped or cut
// with everything under them, and the tree written back in the same form.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace gorvane {

struct GedcomNode {
    std::string xref;   // "@I1@" on a record line, else empty
    std::string tag;
    std::string value;  // everything after the tag and its space
    std::vector<GedcomNode> children;

    // The first child with the tag, or nullptr.
    const GedcomNode* child(std::string_view childTag) const;
    // The value with its CONT and CONC lines joined (CONT as a line break).
    std::string fullText() const;
    // Whether the value is a pointer "@...@" (not an escaped "@@" text).
    bool isPointer() const;
};

struct GedcomTree {
    std::vector<GedcomNode> records;  // the level-0 structures, in file order
};

// Lines that are not "level [xref] tag [value]" and lines whose level jumps
// by more than one are kept as well as they can be: under the last structure
// one level up.
GedcomTree parseGedcomTree(std::string_view text);

// The tree as lines ended by CR LF, each level one more than its parent's.
std::string writeGedcomTree(const GedcomTree& tree);

}  // namespace gorvane
