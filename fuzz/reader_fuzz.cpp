// Fuzzes the GEDCOM reader: character-set decoding, line splitting and the
// line rules, as an open into fresh tables and as an append onto them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "database/tables.h"
#include "files/gedcom/gedcom_reader.h"
#include "files/gedcom/text_encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // Fresh tables for every run, copied into storage kept between runs:
    // making them anew each time costs more than the load itself.
    static const gorvane::Database fresh = [] {
        gorvane::Database tables;
        tables.createEmpty(1, 0);
        return tables;
    }();
    static gorvane::Database db;
    db = fresh;
    const gorvane::LoadOutcome opened = gorvane::readGedcom(bytes, db, gorvane::ReadOptions{});
    if (opened.loaded) {
        // Append the same file after what was read.
        gorvane::readGedcom(bytes, db, gorvane::ReadOptions{db.maxindividual, db.maxfamily});
    }

    const std::string utf8 = gorvane::decodeToUtf8(bytes);
    if (!gorvane::isValidUtf8(utf8)) __builtin_trap();
    if (gorvane::representableInCp437(utf8)) {
        gorvane::utf8ToCp437(utf8);
    }
    return 0;
}
