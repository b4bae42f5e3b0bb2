// A copy of a GEDCOM file safe to share with relatives or on the web.
//
// Works on the text the writer made, so that whatever the file holds (the
// tables' fields and every kept line) goes through the same filter:
//  - people who may be living (see living_people.h) are left out, or kept
//    with their names only (name, sex and family links; no events, notes,
//    addresses, media or citations); a family with a living partner keeps
//    only its members. Left out, every pointer to them goes, and in every
//    other structure (notes, sources, the header) a line whose text names
//    one of them ("John Smith", "John /Smith/") goes with what is under it;
//  - records and structures marked "RESN privacy" are left out;
//  - notes and media can be left out as a whole.
// A note, source, media or other record that only the removed structures
// pointed to goes as well; families left with nobody in them go.
#pragma once

#include <string>
#include <string_view>

namespace gorvane {

enum class LivingPeople { Full, NamesOnly, Exclude };

struct ShareOptions {
    LivingPeople living = LivingPeople::Exclude;
    bool leaveOutPrivate = true;
    bool leaveOutNotes = false;
    bool leaveOutMedia = false;
    int currentYear = 0;
};

struct ShareCounts {
    int peopleLeftOut = 0;   // may be living, left out
    int peopleCut = 0;       // may be living, names only
    int privateRecords = 0;  // records marked "RESN privacy", left out
};

struct SharedCopy {
    std::string text;
    ShareCounts counts;
};

SharedCopy makeShareCopy(std::string_view gedcomText, const ShareOptions& options);

// What the copy left out, for the user: "2 people who may be living were
// left out. 1 record marked private was left out."
std::string shareSummary(const ShareCounts& counts);

// Whether the options change anything at all (a copy with every living
// person in full, private records kept and notes and media in is the file).
bool sharesEverything(const ShareOptions& options);

}  // namespace gorvane
