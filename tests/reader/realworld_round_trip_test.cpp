// Every real-world file the reader accepts, whatever the case of its
// extension, is opened, saved, opened again and saved again:
//  - the second open holds every person with a name or a link and every
//    family of the first, field by field, as the rules below expect (they
//    are written here, not borrowed from the program);
//  - it holds the people and families the file's figures say;
//  - the second save is the first byte for byte apart from the header date.
// Files the reader refuses are pinned in realworld_expectations.h.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "files/commands/open_command.h"
#include "files/commands/save_command.h"
#include "files/options/options_file.h"
#include "realworld_expectations.h"
#include "support/fake_fonts.h"
#include "support/realworld_files.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"
#include "temp_folder.h"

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

    OpenOutcome open(const std::string& path) {
        return loadGedcomFile(path, OpenContext{database, params, entry, fonts, prompter}, LoadMode::Open);
    }
    SaveResult save(const std::string& path, const std::string& today) {
        prompter.saveAnswers = {path};
        return runSave(SaveContext{database, params, prompter, DateOrder::DayFirst, today}, SaveRequest{});
    }
};

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// ---- The rules a saved and reopened value follows.

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\0'; }

// Line breaks become spaces (a value is written on one line), and blanks
// around the value carry no meaning.
std::string plain(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            out += ' ';
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    std::size_t begin = 0;
    std::size_t end = out.size();
    while (begin < end && isBlank(out[begin])) ++begin;
    while (end > begin && isBlank(out[end - 1])) --end;
    return out.substr(begin, end - begin);
}

std::string withoutTrailingBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

std::size_t characters(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

// The person's note as it comes back: tree note, "/", hidden note on one
// line; a note too long for one line (69 characters) is written with single
// spaces.
std::string noteAfterSaving(const Individual& p) {
    std::string text = plain(p.treenote);
    if (!text.empty()) text += '/';
    text += plain(p.hiddennote);
    text = plain(text);
    if (characters(text) <= 69) return text;
    std::string single;
    for (char c : text) {
        if (c == ' ' && !single.empty() && single.back() == ' ') continue;
        single += c;
    }
    return single;
}

// Letters of either case compare equal (surnames are written in capitals):
// ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic.
std::u32string folded(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        char32_t c = b;
        std::size_t length = 1;
        if (b >= 0xC0 && b < 0xE0 && i + 1 < text.size()) {
            c = ((b & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
            length = 2;
        } else if (b >= 0xE0 && b < 0xF0 && i + 2 < text.size()) {
            c = ((b & 0x0F) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3F) << 6) |
                (static_cast<unsigned char>(text[i + 2]) & 0x3F);
            length = 3;
        }
        if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) || (c >= 0x3B1 && c <= 0x3CB) ||
            (c >= 0x430 && c <= 0x44F)) {
            c -= 0x20;
        } else if (c >= 0x450 && c <= 0x45F) {
            c -= 0x50;
        } else if (c >= 0x100 && c <= 0x17F) {
            c &= ~char32_t{1};
        } else if (c == 0xFF) {
            c = 0x178;
        }
        out += c;
        i += length;
    }
    return out;
}

// A person is written when it has a name or a family number to point to.
bool hasNameOrLink(const Individual& p) {
    if (!plain(p.forenames).empty() || !plain(p.surname).empty() || p.parentfamily != 0) return true;
    for (int k = 1; k <= p.spousecount; ++k) {
        if (p.spousefamilies[static_cast<std::size_t>(k)] != 0) return true;
    }
    return false;
}

std::vector<int> nonZero(const int16_t* first, int count) {
    std::vector<int> out;
    for (int k = 0; k < count; ++k) {
        if (first[k] != 0) out.push_back(first[k]);
    }
    return out;
}

// Checks the reopened database against the one that was saved; at most a
// few differences a file are reported, each with its ID.
class Comparison {
public:
    Comparison(const Database& saved, const Database& reopened) : saved_(saved), reopened_(reopened) {}

    void people() {
        const int last = std::max<int>(saved_.maxindividual, reopened_.maxindividual);
        for (int id = 1; id <= last && budget_ > 0; ++id) {
            const Individual& before = personAt(saved_, id);
            const Individual& after = personAt(reopened_, id);
            if (!hasNameOrLink(before)) {
                same("person " + std::to_string(id) + " sex (not written)", after.sex, "");
                continue;
            }
            const std::string who = "person " + std::to_string(id) + " ";
            same(who + "sex", after.sex, before.sex == "M" || before.sex == "F" ? before.sex : "U");
            // Names keep what they begin with; only trailing blanks go.
            same(who + "forenames", after.forenames, withoutTrailingBlanks(before.forenames));
            if (folded(after.surname) != folded(withoutTrailingBlanks(before.surname))) {
                fail(who + "surname", after.surname, before.surname);
            }
            same(who + "birthdate", after.birthdate, plain(before.birthdate));
            same(who + "deathdate", after.deathdate, plain(before.deathdate));
            for (const auto& [what, a, b] :
                 {std::tuple{"birthplace", &after.birthplace, &before.birthplace},
                  {"deathplace", &after.deathplace, &before.deathplace},
                  {"burialplace", &after.burialplace, &before.burialplace},
                  {"birthsource", &after.birthsource, &before.birthsource},
                  {"deathsource", &after.deathsource, &before.deathsource},
                  {"occupation", &after.occupation, &before.occupation}, {"address", &after.address, &before.address},
                  {"phone", &after.phone, &before.phone}, {"alias", &after.alias, &before.alias},
                  {"foreignname", &after.foreignname, &before.foreignname}}) {
                same(who + what, plain(*a), plain(*b));
            }
            same(who + "note", after.hiddennote, noteAfterSaving(before));
            same(who + "tree note", after.treenote, "");
            same(who + "parent family", std::to_string(after.parentfamily), std::to_string(before.parentfamily));
            if (nonZero(&after.spousefamilies[1], after.spousecount) !=
                nonZero(&before.spousefamilies[1], before.spousecount)) {
                fail(who + "spouse families", std::to_string(after.spousecount), std::to_string(before.spousecount));
            }
            same(who + "tags", std::to_string(after.tagflags), std::to_string(before.tagflags));
        }
    }

    void families() {
        const int last = std::max<int>(saved_.maxfamily, reopened_.maxfamily);
        for (int f = 1; f <= last && budget_ > 0; ++f) {
            const Family& before = familyAt(saved_, f);
            const Family& after = familyAt(reopened_, f);
            const std::string which = "family " + std::to_string(f) + " ";
            const bool present = before.members[kHusbandSlot] || before.members[kWifeSlot] ||
                                 before.members[kFirstChildSlot];
            if (!present) {
                same(which + "members (not written)", std::to_string(nonZero(&after.members[1], 22).size()), "0");
                continue;
            }
            same(which + "husband", std::to_string(after.members[kHusbandSlot]),
                 std::to_string(before.members[kHusbandSlot]));
            same(which + "wife", std::to_string(after.members[kWifeSlot]), std::to_string(before.members[kWifeSlot]));
            const std::vector<int> children = nonZero(&before.members[kFirstChildSlot], kMaxChildren);
            if (nonZero(&after.members[kFirstChildSlot], kMaxChildren) != children ||
                after.childcount != static_cast<int>(children.size())) {
                fail(which + "children", std::to_string(after.childcount), std::to_string(children.size()));
            }
            same(which + "marriagedate", after.marriagedate, plain(before.marriagedate));
            same(which + "marriageplace", plain(after.marriageplace), plain(before.marriageplace));
            same(which + "marriagesource", plain(after.marriagesource), plain(before.marriagesource));
            same(which + "note", after.familynote, plain(before.familynote));
        }
    }

private:
    static const Individual& personAt(const Database& db, int id) {
        static const Individual none;
        return id < static_cast<int>(db.individuals.size()) ? db.individuals[static_cast<std::size_t>(id)] : none;
    }
    static const Family& familyAt(const Database& db, int f) {
        static const Family none;
        return f < static_cast<int>(db.families.size()) ? db.families[static_cast<std::size_t>(f)] : none;
    }
    void same(const std::string& what, const std::string& actual, const std::string& expected) {
        if (actual != expected) fail(what, actual, expected);
    }
    void fail(const std::string& what, const std::string& actual, const std::string& expected) {
        ADD_FAILURE() << what << ": \"" << actual << "\", expected \"" << expected << "\"";
        --budget_;
    }

    const Database& saved_;
    const Database& reopened_;
    int budget_ = 8;
};

std::string withoutHeaderDate(const std::string& bytes) {
    const std::size_t date = bytes.find("\r\n1 DATE ");
    if (date == std::string::npos) return bytes;
    return bytes.substr(0, date) + bytes.substr(bytes.find("\r\n", date + 2));
}

class RealWorldRoundTrip : public ::testing::TestWithParam<std::string> {};

TEST_P(RealWorldRoundTrip, SaveThenOpenKeepsEveryPersonAndFamily) {
    const std::string& relative = GetParam();
    if (test::refusals().count(relative)) GTEST_SKIP() << "refused by the reader, as pinned";
    const std::string fileName = fs::path(relative).filename().string();

    Session first;
    const OpenOutcome opened = first.open(test::realworldPath(relative));
    if (const auto refused = test::notGedcomFiles().find(relative); refused != test::notGedcomFiles().end()) {
        EXPECT_FALSE(opened.loaded);
        EXPECT_EQ(opened.promptLine, loadCancelledPrompt(refused->second));
        return;
    }
    ASSERT_TRUE(opened.loaded) << opened.promptLine;
    int written = 0;
    for (int id = 1; id <= first.database.maxindividual; ++id) written += hasNameOrLink(first.database.person(id));

    test::TempFolder folder;
    fs::create_directories(folder.file("one"));
    fs::create_directories(folder.file("two"));
    const std::string firstPath = folder.file("one/" + fileName);
    const SaveResult firstSave = first.save(firstPath, "01-Jan-01");
    ASSERT_TRUE(firstSave.saved) << firstSave.error;

    Session second;
    const OpenOutcome reopened = second.open(firstPath);
    ASSERT_TRUE(reopened.loaded) << reopened.promptLine;
    Comparison comparison(first.database, second.database);
    comparison.people();
    comparison.families();
    const test::ManifestFigures figures = test::expectedFigures(relative);
    EXPECT_EQ(test::countPeople(second.database), written);
    EXPECT_EQ(written, figures.individuals);
    EXPECT_EQ(test::countFamilies(second.database), figures.families);

    const std::string secondPath = folder.file("two/" + fileName);
    const SaveResult secondSave = second.save(secondPath, "02-Feb-02");
    ASSERT_TRUE(secondSave.saved) << secondSave.error;
    const std::string firstBytes = readBytes(firstPath);
    const std::string secondBytes = readBytes(secondPath);
    EXPECT_EQ(withoutHeaderDate(firstBytes), withoutHeaderDate(secondBytes));
    EXPECT_NE(firstBytes, secondBytes);  // the header dates differ
    EXPECT_EQ(readBytes(optionsPathFor(firstPath)), readBytes(optionsPathFor(secondPath)));
}

INSTANTIATE_TEST_SUITE_P(Reader, RealWorldRoundTrip, ::testing::ValuesIn(test::realworldFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return test::caseName(info.param); });

}  // namespace
}  // namespace gorvane
