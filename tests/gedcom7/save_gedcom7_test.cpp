// A file read as GEDCOM 7 is saved as GEDCOM 7 by the ordinary save, with
// every structure of its records.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "files/commands/save_command.h"
#include "files/gedcom/import/gedcom_import.h"
#include "files/gedcom/line_splitter.h"
#include "gedcom7_validator.h"
#include "support/file_bytes.h"
#include "support/scripted_prompter.h"
#include "support/temp_folder.h"
#include "support/test_paths.h"

namespace gorvane {
namespace {

namespace fs = std::filesystem;

// The lines of the records (the header is the program's own), without
// their line ends. The submitter goes by the name a save gives it, and
// people and families by their numbers in the tables, so their record
// lines are compared without their xrefs.
std::multiset<std::string> recordLines(std::string_view text) {
    std::multiset<std::string> lines;
    bool header = false;
    std::string submitter;
    for (std::string_view line : splitLines(text)) {
        if (line.starts_with("0 @") && line.ends_with("@ SUBM")) {
            submitter = std::string(line.substr(2, line.size() - 7));
            break;
        }
    }
    LineSplitter splitter(text);
    std::string_view line;
    while (splitter.next(line)) {
        if (line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
        if (line.starts_with("0 ")) header = line == "0 HEAD";
        if (header) continue;
        if (line.starts_with("0 @") && (line.ends_with("@ INDI") || line.ends_with("@ FAM"))) {
            lines.insert(line.ends_with("INDI") ? "0 INDI" : "0 FAM");
            continue;
        }
        std::string kept(line);
        if (!submitter.empty()) {
            if (const std::size_t at = kept.find(submitter); at != std::string::npos) kept.replace(at, submitter.size(), "@SUBM@");
        }
        lines.insert(kept);
    }
    return lines;
}

std::string missingLines(const std::multiset<std::string>& wanted, const std::multiset<std::string>& got) {
    std::string missing;
    std::multiset<std::string> left = got;
    for (const std::string& line : wanted) {
        const auto found = left.find(line);
        if (found == left.end()) {
            missing += line + "\n";
        } else {
            left.erase(found);
        }
    }
    return missing;
}

TEST(SaveGedcom7, AGedcom7FileIsSavedAsGedcom7WithEveryStructure) {
    for (const char* name : {"maximal70.ged", "remarriage1.ged", "voidptr.ged", "escapes.ged", "notes-1.ged",
                             "same-sex-marriage.ged", "age.ged", "extensions.ged", "lang.ged", "date.ged"}) {
        const std::string original = test::readAll(test::dataPath(std::string("gedcom7/gedcom70/") + name));
        Database db;
        db.createEmpty(0, 0);
        import::importGedcom(original, db);
        db.currentfile = name;
        const test::TempFolder folder;
        Params params;
        test::ScriptedPrompter prompter;
        prompter.saveAnswers.push_back(folder.file("saved.ged"));
        SaveContext context{db, params, prompter, DateOrder::DayFirst, "14-Dec-26"};
        ASSERT_TRUE(runSave(context, SaveRequest{}).saved) << name;
        const std::string saved = test::readAll(folder.file("saved.ged"));
        std::string faults;
        for (const std::string& fault : test::gedcom7Faults(saved)) {
            // GEDCOM 7 allows undocumented extension tags; a file that uses
            // them keeps them so.
            if (fault.find("not declared in SCHMA") == std::string::npos) faults += fault + "\n";
        }
        EXPECT_EQ(faults, "") << name;
        EXPECT_EQ(missingLines(recordLines(original), recordLines(saved)), "") << name;
    }
}

}  // namespace
}  // namespace gorvane
