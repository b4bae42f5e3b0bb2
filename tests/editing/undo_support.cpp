/*
 * Test support for undo: it builds a loaded family database, renders any database state as one
 * comparable string, and supplies a table of named random edits. `loadedFamily` reads a generated
 * GEDCOM and then sets tag flags, so tags are part of the starting state. `stateOf` joins a dump
 * of the tables to the saved GEDCOM text. Each entry of `editKinds` picks its targets with the
 * caller's generator and returns false when none fits. Every entry but "append" runs its changes
 * inside an `EditScope` on the caller's history, while "append" swaps in a whole new database and
 * records it through `recordWholeFileEdit`.
 */
#include "undo_support.h"

#include "charts/tags/tag_marks.h"
#include "editing/edit_scope.h"
#include "editing/individual_fields.h"
#include "editing/linking.h"
#include "files/gedcom/database_dump.h"
#include "files/gedcom/gedcom_reader.h"
#include "files/gedcom/gedcom_writer.h"
#include "files/gedcom/write_selection.h"
#include "support/generated_family.h"
#include "support/scripted_prompter.h"

namespace gorvane::test {

namespace {

// Returns 0 for an empty list, which every caller reads as "no target". Otherwise it draws a
// uniform index from 0 to size−1.
int anyOf(std::mt19937& pick, const std::vector<int>& choices) {
    if (choices.empty()) return 0;
    return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(pick)];
}

// Collects IDs 1..`maxindividual` that `isValidPerson` accepts.
std::vector<int> people(const Database& db) {
    std::vector<int> out;
    for (int id = 1; id <= db.maxindividual; ++id) {
        if (db.isValidPerson(id)) out.push_back(id);
    }
    return out;
}

// Collects present families 1..`maxfamily` for which `fits` is true.
std::vector<int> families(const Database& db, const std::function<bool(const Family&)>& fits) {
    std::vector<int> out;
    for (int f = 1; f <= db.maxfamily; ++f) {
        if (db.isPresentFamily(f) && fits(db.family(f))) out.push_back(f);
    }
    return out;
}

// Collects people who are free to marry here: no parent family and fewer than `kMaxSpouseFamilies`
// marriages.
std::vector<int> unlinked(const Database& db) {
    std::vector<int> out;
    for (int id : people(db)) {
        const Individual& p = db.person(id);
        if (p.parentfamily == 0 && p.spousecount < kMaxSpouseFamilies) out.push_back(id);
    }
    return out;
}

// The scope is built before `work` runs and lasts until it returns, so every change `work` makes
// falls inside the named edit.
bool scoped(Database& db, EditHistory& history, const char* name, const std::function<bool(Database&)>& work) {
    EditScope edit(db, history, name);
    return work(db);
}

}  // namespace

Database loadedFamily() {
    Database db;
    db.createEmpty(1, 0);
    // The file is read with default `ReadOptions`, so no ID offsets apply.
    readGedcom(generatedFamilyGedcom(60, 7), db, ReadOptions{});
    // Tags as an options file gives them.
    db.person(2).tagflags = kTagHighlight;
    // Person 5 carries two flags at once, combined with bitwise OR.
    db.person(5).tagflags = kTagHighlight | kTagHideDescendants;
    return db;
}

std::string appendedFamilyText() { return generatedFamilyGedcom(12, 3); }

// Concatenates the dump, a separator and the written GEDCOM. The header is built from literals and
// the originator fields, so equal data gives equal strings.
std::string stateOf(Database& db) {
    ScriptedPrompter prompter;
    DateChecker dates(prompter, DateOrder::DayFirst);
    const GedcomHeader header{"13-Dec-26", "TEST.GED", {db.originatorname, db.originatoraddress, db.originatorphone}};
    return dumpDatabase(db) + "\n--- saved\n" + writeGedcomText(db, ordinarySelection(db), header, dates).bytes;
}

const std::vector<EditKind>& editKinds() {
    // The table is built once on first call. Each entry is a name and a function of database,
    // history and generator that returns whether the edit went through.
    static const std::vector<EditKind> kinds = {
        {"new individual",
         [](Database& db, EditHistory& h, std::mt19937& pick) {
             return scoped(db, h, "New Individual", [&](Database& d) {
                 const int id = d.newIndividualId();
                 IndividualFields fields;
                 fields.forenames = "Zed" + std::to_string(pick() % 100);
                 fields.surname = "TESTER";
                 fields.sex = SexChoice::Male;
                 fields.hiddennote = "A note long enough to need a block of its own";
                 d.person(id).sex = "M";
                 // The sex is written onto the record directly and is also carried in the fields.
                 return id != 0 && storeIndividualFields(d.person(id), fields);
             });
         }},
        {"changed fields",
         [](Database& db, EditHistory& h, std::mt19937& pick) {
             // When there are no people, `&&` stops before `scoped`, so no edit is opened.
             const int id = anyOf(pick, people(db));
             return id != 0 && scoped(db, h, "Edit Individual", [&](Database& d) {
                        // Loading first keeps every other field, so only the occupation and the
                        // birth place change.
                        IndividualFields fields = loadIndividualFields(d.person(id));
                        fields.occupation = "Wheelwright " + std::to_string(pick() % 1000);
                        fields.birthplace.clear();
                        return storeIndividualFields(d.person(id), fields);
                    });
         }},
        {"delete individual",
         [](Database& db, EditHistory& h, std::mt19937& pick) {
             const int id = anyOf(pick, people(db));
             return id != 0 && scoped(db, h, "Delete Individual", [&](Database& d) {
                        // Links go before the fields are blanked, so no family is left naming the
                        // person.
                        unlinkEverywhere(d, id);
                        IndividualFields blank;
                        blank.forenames = " ";
                        blank.sex = SexChoice::Male;
                        storeIndividualFields(d.person(id), blank);
                        return true;
                    });
         }},
        {"add marriage",
         [](Database& db, EditHistory& h, std::mt19937& pick) {
             const int a = anyOf(pick, unlinked(db));
             const int b = anyOf(pick, unlinked(db));
             // `a` and `b` are drawn separately and may be the same person, which `a != b`
             // rejects. With `true`, `a` takes the husband slot.
             return a != 0 && b != 0 && a != b && scoped(db, h, "Add Marriage", [&](Database& d) {
                        return createFamily(d, a, b, true) != 0;
                    });
         }},
        {"amend marriage",
         [](Database& db, EditHistory& h, std::mt19937& pick) {
             const int f = anyOf(pick, families(db, [](const Family& x) { return x.wife() != 0; }));
             const int partner = anyOf(pick, unlinked(db));
             return f != 0 && partner != 0 && scoped(db, h, "Amend Marriage", [&](Database& d) {
                        // `true` selects the wife slot, as families without a wife are filtered
                        // out above.
                        return exchangePartner(d, f, true, partner) == LinkRefusal::None;
                    });
         }},
        {"delete marriage",
         [](Database& db, EditHistory& h, std::mt19937& pick) {
             const int f = anyOf(pick, families(db, [](const Family&) { return true; }));
             return f != 0 && scoped(db, h, "Delete Marriage", [&](Database& d) {
                        // The children go first, as the form asks.
                        while (d.family(f).childcount > 0) deleteChild(d, f, 1);
                        return deleteMarriage(d, f, d.family(f).husband());
                    });
         }},
        {"add child",
         [](Database& db, EditHistory& h, std::mt19937& pick) {
             const int f = anyOf(pick, families(db, [](const Family& x) { return x.childcount < kMaxChildren; }));
             std::vector<int> orphans;
             for (int id : people(db)) {
                 if (db.person(id).parentfamily == 0) orphans.push_back(id);
             }
             const int child = anyOf(pick, orphans);
             // Any person without a parent family can be drawn, and the edit counts only when
             // `addChild` accepts them.
             return f != 0 && child != 0 && scoped(db, h, "Add Child", [&](Database& d) {
                        return addChild(d, f, child) == LinkRefusal::None;
                    });
         }},
        {"delete child",
         [](Database& db, EditHistory& h, std::mt19937& pick) {
             const int f = anyOf(pick, families(db, [](const Family& x) { return x.childcount > 0; }));
             return f != 0 && scoped(db, h, "Delete Child", [&](Database& d) {
                        // The filter guarantees `childcount` is at least 1, so the modulo is
                        // defined, and it gives a position from 1 to `childcount`.
                        return deleteChild(d, f, 1 + static_cast<int>(pick() % d.family(f).childcount)) != 0;
                    });
         }},
        {"re-order children",
         [](Database& db, EditHistory& h, std::mt19937& pick) {
             const int f = anyOf(pick, families(db, [](const Family& x) { return x.childcount > 1; }));
             return f != 0 && scoped(db, h, "Re-Order Children", [&](Database& d) {
                        // Moves the first child to the last place.
                        moveChild(d, f, 1, d.family(f).childcount);
                        return true;
                    });
         }},
        {"re-order marriages",
         [](Database& db, EditHistory& h, std::mt19937& pick) {
             std::vector<int> remarried;
             for (int id : people(db)) {
                 if (db.person(id).spousecount > 1) remarried.push_back(id);
             }
             const int id = anyOf(pick, remarried);
             return id != 0 && scoped(db, h, "Re-Order Marriages", [&](Database& d) {
                        // Moves the first marriage to the end of the person's list.
                        moveSpouseFamily(d, id, 1, d.person(id).spousecount);
                        return true;
                    });
         }},
        {"placeholder",
         [](Database& db, EditHistory& h, std::mt19937&) {
             // No target is needed, so this always opens a scope, under the label "Add Marriage".
             return scoped(db, h, "Add Marriage",
                           [&](Database& d) { return createPlaceholder(d, "F", "SMITH") != 0; });
         }},
        {"family fields",
         [](Database& db, EditHistory& h, std::mt19937& pick) {
             const int f = anyOf(pick, families(db, [](const Family&) { return true; }));
             return f != 0 && scoped(db, h, "Edit Family", [&](Database& d) {
                        FamilyFields fields = loadFamilyFields(d.family(f));
                        fields.marriageplace = "Gretna Green";
                        fields.familynote = "Married twice " + std::to_string(pick() % 50);
                        // Only the marriage place and the family note change. The rest comes from
                        // `loadFamilyFields`.
                        return storeFamilyFields(d.family(f), fields);
                    });
         }},
        {"highlight tag",
         [](Database& db, EditHistory& h, std::mt19937& pick) {
             const int id = anyOf(pick, people(db));
             return id != 0 && scoped(db, h, "Highlight", [&](Database& d) {
                        toggleHighlight(d.person(id));
                        return true;
                    });
         }},
        {"hide tag",
         [](Database& db, EditHistory& h, std::mt19937& pick) {
             const int id = anyOf(pick, people(db));
             return id != 0 && scoped(db, h, "Hide Descendants", [&](Database& d) {
                        toggleHideDescendants(d.person(id));
                        return true;
                    });
         }},
        {"remove all highlights",
         [](Database& db, EditHistory& h, std::mt19937&) {
             // Reports success only if at least one highlight was removed.
             return scoped(db, h, "Remove All Highlights",
                           [&](Database& d) { return removeAllTags(d, TagKind::Highlight) > 0; });
         }},
        {"append",
         [](Database& db, EditHistory& h, std::mt19937&) {
             // Reads into a copy, with ID and family offsets at the current maxima, so the
             // appended records are numbered after the existing ones. If the read fails, `db` is
             // left as it was.
             Database loaded = db;
             ReadOptions offsets;
             offsets.idOffset = loaded.maxindividual;
             offsets.familyOffset = loaded.maxfamily;
             offsets.appending = true;
             if (!readGedcom(appendedFamilyText(), loaded, offsets).loaded) return false;
             Database before = std::move(db);
             db = std::move(loaded);
             db.currentfile = "untitled.ged";
             // The old database is moved into `before` and handed to `recordWholeFileEdit` after
             // `db` has been replaced and renamed.
             recordWholeFileEdit(db, h, std::move(before), "Append");
             return true;
         }},
    };
    return kinds;
}

}  // namespace gorvane::test
