// Fuzzes the GEDCOM import: character sets, the lexer, record numbers,
// fields and links, as an import into fresh tables and as an append onto
// what it read. Checks the promises the rest of the program relies on:
// links inside the tables and agreeing both ways, fields within width.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "database/tables.h"
#include "database/text.h"
#include "files/gedcom/import/gedcom_import.h"

namespace {

void checkTables(const gorvane::Database& db) {
    using namespace gorvane;
    if (db.maxindividual > db.individualBound() || db.maxfamily > db.familyBound()) __builtin_trap();
    for (int id = 1; id <= db.maxindividual; ++id) {
        const Individual& p = db.person(id);
        if (p.spousecount < 0 || p.spousecount > kMaxSpouseFamilies) __builtin_trap();
        if (charCount(p.forenames) > kForenamesWidth || charCount(p.birthdate) > kDateWidth) __builtin_trap();
        for (int k = 1; k <= p.spousecount; ++k) {
            const int f = p.spousefamilies[static_cast<std::size_t>(k)];
            if (f <= 0 || f > db.maxfamily) __builtin_trap();
            if (db.family(f).husband() != id && db.family(f).wife() != id) __builtin_trap();
        }
        if (p.parentfamily < 0 || p.parentfamily > db.maxfamily) __builtin_trap();
    }
    for (int f = 1; f <= db.maxfamily; ++f) {
        const Family& family = db.family(f);
        if (family.childcount < 0 || family.childcount > kMaxChildren) __builtin_trap();
        for (int slot = kHusbandSlot; slot <= kLastMemberSlot; ++slot) {
            const int id = family.members[static_cast<std::size_t>(slot)];
            if (id < 0 || id > db.maxindividual) __builtin_trap();
        }
        for (int k = 1; k <= family.childcount; ++k) {
            if (db.person(family.child(k)).parentfamily != f) __builtin_trap();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    gorvane::Database db;
    db.createEmpty(0, 0);
    gorvane::import::importGedcom(bytes, db);
    checkTables(db);
    gorvane::import::importGedcom(bytes, db, gorvane::import::ImportOffsets{db.maxindividual, db.maxfamily});
    checkTables(db);
    return 0;
}
