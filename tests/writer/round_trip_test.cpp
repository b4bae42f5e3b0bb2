// Every real-world file that loads is saved, loaded again and saved again:
// the second load holds what the first did (dates normalised, surnames in
// capitals, and the other changes the file layout makes on purpose), and
// the second save is the first byte for byte apart from the header date.
// A failing case leaves its dumps, files and a diff in the build tree
// (tests/writer_failures/<file>/).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "database/text.h"
#include "files/gedcom/database_dump.h"
#include "files/gedcom/gedcom_writer_text.h"
#include "files/commands/open_command.h"
#include "files/options/options_file.h"
#include "files/commands/save_command.h"
#include "support/fake_fonts.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"
#include "writer_support.h"

namespace gorvane {
namespace {

namespace fs = std::filesystem;

struct Session {
    Database database;
    Params params;
    EntryOptions entry;
    test::FakeFonts fonts;
    test::ScriptedPrompter prompter;

    Session() { setProgramDefaults(params, fonts, entry); }

    bool load(const std::string& path) {
        return loadGedcomFile(path, OpenContext{database, params, entry, fonts, prompter}, LoadMode::Open).loaded;
    }

    SaveResult save(const std::string& path, const std::string& today) {
        prompter.saveAnswers = {path};
        return runSave(SaveContext{database, params, prompter, DateOrder::DayFirst, today}, SaveRequest{});
    }
};

void trimTexts(Individual& p) {
    for (std::string* field : {&p.forenames, &p.surname, &p.sex, &p.birthdate, &p.deathdate, &p.birthplace,
                               &p.deathplace, &p.burialplace, &p.birthsource, &p.deathsource, &p.occupation,
                               &p.address, &p.phone, &p.alias, &p.foreignname, &p.treenote, &p.hiddennote}) {
        *field = std::string(trim(*field));
    }
}

void trimTexts(Family& f) {
    for (std::string* field : {&f.marriagedate, &f.marriageplace, &f.marriagesource, &f.familynote}) {
        *field = std::string(trim(*field));
    }
}

// Surrounding spaces carry no meaning in any field.
Database withTrimmedTexts(Database db) {
    for (Individual& p : db.individuals) trimTexts(p);
    for (Family& f : db.families) trimTexts(f);
    return db;
}

std::string_view trimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The note as the reader puts it back together: the written lines with
// their spaces trimmed, joined by one space.
std::string noteAsReadBack(const Individual& p) {
    std::string text;
    if (!trim(p.treenote).empty()) text = std::string(trim(p.treenote)) + "/";
    text += trim(p.hiddennote);
    std::string joined;
    if (text.empty()) return joined;
    for (const std::string& line : noteLines(trim(text))) {
        if (!joined.empty()) joined += ' ';
        joined += trimSpaces(line);
    }
    return joined;
}

// What a load of the saved file should hold, given the database the save
// wrote (its dates already normalised by the save): people who do not
// qualify and families that are not present are not written; surnames are
// written in capitals; a long note comes back with single spaces and a
// space at each hard cut; zero
// links are not written, so the remaining ones close up.
Database expectedReload(Database db) {
    int highestPerson = 1;
    for (int id = 1; id <= db.maxindividual; ++id) {
        Individual& p = db.person(id);
        if (!qualifiesForWriting(p)) {
            p = Individual{};
            continue;
        }
        highestPerson = id;
        p.surname = upperName(p.surname);
        p.hiddennote = noteAsReadBack(p);
        p.treenote.clear();
        std::vector<int16_t> links;
        for (int k = 1; k <= p.spousecount; ++k) {
            if (p.spousefamilies[static_cast<std::size_t>(k)] != 0) links.push_back(p.spousefamilies[static_cast<std::size_t>(k)]);
        }
        p.spousefamilies.fill(0);
        std::copy(links.begin(), links.end(), p.spousefamilies.begin() + 1);
        p.spousecount = static_cast<int16_t>(links.size());
    }
    int highestFamily = 0;
    for (int f = 1; f <= db.maxfamily; ++f) {
        Family& family = db.family(f);
        if (!family.present()) {
            family = Family{};
            continue;
        }
        highestFamily = f;
        std::vector<int16_t> children;
        for (int k = 1; k <= kMaxChildren; ++k) {
            if (family.child(k) != 0) children.push_back(family.child(k));
        }
        std::fill(family.members.begin() + kFirstChildSlot, family.members.end(), 0);
        std::copy(children.begin(), children.end(), family.members.begin() + kFirstChildSlot);
        family.childcount = static_cast<int16_t>(children.size());
    }
    db.maxindividual = static_cast<int16_t>(highestPerson);
    db.maxfamily = static_cast<int16_t>(highestFamily);
    return db;
}

// The dump without the file-state lines, which a save changes on purpose.
std::string tablesDump(const Database& db) {
    std::string kept;
    const std::string dump = dumpDatabase(withTrimmedTexts(db));
    std::size_t start = 0;
    while (start < dump.size()) {
        std::size_t end = dump.find('\n', start);
        if (end == std::string::npos) end = dump.size();
        const std::string_view line(dump.data() + start, end - start);
        if (!line.starts_with("file.")) {
            kept += line;
            kept += '\n';
        }
        start = end + 1;
    }
    return kept;
}

// The dump with every date field blanked.
std::string dumpWithoutDates(Database db) {
    for (Individual& p : db.individuals) p.birthdate = p.deathdate = "";
    for (Family& f : db.families) f.marriagedate = "";
    return tablesDump(db);
}

std::string withoutHeaderDate(const std::string& bytes) {
    const std::size_t date = bytes.find("\r\n1 DATE ");
    if (date == std::string::npos) return bytes;
    return bytes.substr(0, date) + bytes.substr(bytes.find("\r\n", date + 2));
}

std::string caseName(const std::string& relative) {
    std::string name = relative;
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
}

// Leaves both texts and their diff where a developer finds them.
void leaveBehind(const std::string& name, const std::string& what, const std::string& expected,
                 const std::string& actual) {
    const std::string folder = test::failureFolder(name);
    test::writeFile(folder + "/" + what + ".expected", expected);
    test::writeFile(folder + "/" + what + ".actual", actual);
    const std::string command = "diff -u '" + folder + "/" + what + ".expected' '" + folder + "/" + what +
                                ".actual' > '" + folder + "/" + what + ".diff'";
    [[maybe_unused]] const int ignored = std::system(command.c_str());
    ADD_FAILURE() << what << " differs; see " << folder << "/" << what << ".diff";
}

std::vector<std::string> realworldFiles() {
    std::vector<std::string> files;
    const fs::path root = test::realworldPath("");
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file() && entry.path().extension() == ".ged") {
            files.push_back(fs::relative(entry.path(), root).string());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

class RoundTrip : public ::testing::TestWithParam<std::string> {};

TEST_P(RoundTrip, SaveThenLoadKeepsTheDataAndASecondSaveIsTheSame) {
    const std::string relative = GetParam();
    const std::string name = caseName(relative);
    const std::string fileName = fs::path(relative).filename().string();

    Session first;
    if (!first.load(test::realworldPath(relative))) GTEST_SKIP() << "the file does not load: " << first.prompter.lastPrompt();
    const Database asLoaded = first.database;

    test::ScratchFolder folder;
    fs::create_directories(folder.file("one"));
    fs::create_directories(folder.file("two"));
    const std::string firstPath = folder.file("one/" + fileName);
    const SaveResult firstSave = first.save(firstPath, "01-Jan-01");
    ASSERT_TRUE(firstSave.saved) << firstSave.error;
    EXPECT_FALSE(first.database.datachanged);

    // Saving changed nothing in memory but the dates.
    if (dumpWithoutDates(asLoaded) != dumpWithoutDates(first.database)) {
        leaveBehind(name, "memory-after-save", dumpWithoutDates(asLoaded), dumpWithoutDates(first.database));
    }

    Session second;
    ASSERT_TRUE(second.load(firstPath)) << second.prompter.lastPrompt();
    const std::string expected = tablesDump(expectedReload(first.database));
    const std::string actual = tablesDump(second.database);
    if (expected != actual) leaveBehind(name, "reload", expected, actual);

    const std::string secondPath = folder.file("two/" + fileName);
    const SaveResult secondSave = second.save(secondPath, "02-Feb-02");
    ASSERT_TRUE(secondSave.saved) << secondSave.error;
    const std::string firstBytes = test::readFile(firstPath);
    const std::string secondBytes = test::readFile(secondPath);
    if (withoutHeaderDate(firstBytes) != withoutHeaderDate(secondBytes)) {
        leaveBehind(name, "second-save", firstBytes, secondBytes);
    }
    EXPECT_NE(firstBytes, secondBytes);  // the header dates differ
    const std::string firstOptions = test::readFile(optionsPathFor(firstPath));
    const std::string secondOptions = test::readFile(optionsPathFor(secondPath));
    if (firstOptions != secondOptions) leaveBehind(name, "options", firstOptions, secondOptions);
}

INSTANTIATE_TEST_SUITE_P(Realworld, RoundTrip, ::testing::ValuesIn(realworldFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return caseName(info.param); });

}  // namespace
}  // namespace gorvane
