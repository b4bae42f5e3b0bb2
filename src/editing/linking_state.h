// The linking step in progress between the data-entry forms (`entrymode`),
// the family the family form shows (`currentfamily`) and the working values
// one linking command keeps between its steps. The application owns one
// LinkingState; the forms and the plain functions of linking.h change it.
#pragma once

#include <string_view>

namespace gorvane {

// The values of `entrymode`.
enum class EntryMode {
    None,
    FemaleSpouse,   // "femalespouse": choosing a new wife for a man
    MaleSpouse,     // "malespouse": choosing a new husband for a woman
    FemaleSpouse2,  // "femalespouse2": the new wife's details are being typed
    MaleSpouse2,    // "malespouse2"
    FemaleSpouse3,  // "femalespouse3": the family form became active meanwhile
    MaleSpouse3,    // "malespouse3"
    NewChild,       // "newchild": choosing a new child for the family form's family
    NewChild2,      // "newchild2": the new child's details are being typed
    AmendFemale,    // "amendfemale": choosing the replacement wife
    AmendMale,      // "amendmale": choosing the replacement husband
    Reorder,        // "reorder": waiting for the target line of a re-order
};

// The text the program has always used for each value ("" for None).
std::string_view entryModeName(EntryMode mode);

// The steps in which the individual form shows a freshly made partner or child.
inline bool typingNewPerson(EntryMode mode) {
    return mode == EntryMode::FemaleSpouse2 || mode == EntryMode::MaleSpouse2 || mode == EntryMode::NewChild2;
}
inline bool choosingNewPartner(EntryMode mode) {
    return mode == EntryMode::FemaleSpouse || mode == EntryMode::MaleSpouse;
}
inline bool amending(EntryMode mode) { return mode == EntryMode::AmendFemale || mode == EntryMode::AmendMale; }

// Which list a pending re-order belongs to: a click in the other list never
// completes it.
enum class ReorderList { None, Marriages, Children };

struct LinkingState {
    EntryMode entrymode = EntryMode::None;
    // The family the family form shows or is about to show.
    int currentfamily = 0;
    // The person whose marriages are being changed (the individual form's person).
    int owner = 0;
    // "Amend Marriage": the family being amended.
    int amendedfamily = 0;
    // Re-order: the list, the first position (1-based) and the item moved.
    ReorderList reorderlist = ReorderList::None;
    int reorderfirst = 0;
    int reorderitem = 0;
    // The placeholder the enter-details button made and the individual form
    // now shows: its "O.K." finishes that link, as one step with it.
    int placeholder = 0;

    void clearMode() {
        entrymode = EntryMode::None;
        reorderlist = ReorderList::None;
    }
};

}  // namespace gorvane
