/*
 * Builds the program's default options with the foreign-name option set to a given mode and both
 * foreign-name display slots switched on, then turns them into options text. A second helper
 * copies the stored GEDCOM file into a folder and writes the matching ".gvp" options file next to
 * it.
 */
#include "support/hebrew_family.h"

#include <filesystem>
#include <fstream>

#include "files/options/entry_options.h"
#include "files/options/option_slots.h"
#include "files/options/options_file.h"
#include "support/fake_fonts.h"
#include "support/test_paths.h"

namespace gorvane::test {

std::string optionsTextInMode(int mode) {
    Database db;
    db.createEmpty(1, 0);
    Params params;
    FakeFonts fonts;
    EntryOptions entry;
    // Defaults are set first so that the three slot settings below replace them rather than being
    // overwritten by them.
    setProgramDefaults(params, fonts, entry);
    params[slot::kOtherNameOption].set(mode);
    params[slot::kShowOtherName].set(1);
    params[slot::kAncestryShowOtherName].set(1);
    return optionsText(db, params);
}

std::string writeHebrewCodesFamily(const std::string& folder) {
    const std::filesystem::path target = std::filesystem::path(folder) / "hebrew-codes.ged";
    std::filesystem::copy_file(dataPath("reader/hebrew-codes.ged"), target,
                               std::filesystem::copy_options::overwrite_existing);
    // Binary mode writes the options text byte for byte, with no newline translation.
    std::ofstream options(std::filesystem::path(folder) / "hebrew-codes.gvp", std::ios::binary);
    options << optionsTextInMode(kForeignNameHebrew);
    return target.string();
}

}  // namespace gorvane::test
