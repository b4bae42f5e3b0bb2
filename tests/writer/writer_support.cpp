/*
 * Backs the writer tests with scratch folders, byte-exact file writes and reads split on CR LF, a
 * per-test failure folder, and one hand-built database. ScratchFolder makes a fresh folder with
 * mkdtemp and removes it with everything in it when destroyed. smallFamily fills the tables
 * directly rather than reading a file.
 */
#include "writer_support.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace gorvane::test {

ScratchFolder::ScratchFolder() {
    // mkdtemp rewrites the trailing XXXXXX in place, so it needs the string's own writable buffer.
    // Without a folder no test can run, hence the abort.
    std::string pattern = (std::filesystem::temp_directory_path() / "gorvane-writer-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // Gives the owner full rights on the folder itself first, so a test that removed them does not
    // stop remove_all. Errors are swallowed so the destructor never throws.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignored);
    std::filesystem::remove_all(path_, ignored);
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

std::vector<std::string> splitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        // Only CR LF ends a line; a bare LF stays inside it. A final CR LF adds no empty line:
        // "a\r\nb\r\n" and "a\r\nb" both give {"a", "b"}.
        const std::size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(start));
            break;
        }
        lines.push_back(bytes.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

std::string failureFolder(const std::string& name) {
    // Reads the running program's path from /proc, so this works only on Linux. read_symlink
    // throws if the link cannot be read.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    const std::filesystem::path folder = program.parent_path() / "writer_failures" / name;
    // Succeeds when the folder already exists, so repeated runs share it.
    std::filesystem::create_directories(folder);
    return folder.string();
}

Database smallFamily() {
    Database db;
    db.createEmpty(0, 0);
    db.maxindividual = 7;
    db.maxfamily = 4;
    db.currentfile = "family.ged";

    Individual& john = db.person(1);
    john.setForenames("John");
    john.setSurname("Smith");
    john.sex = "M";
    john.setBirthdate("12 JAN 1900");
    john.birthplace = "Leeds  ";
    john.birthsource = " Parish register ";
    john.setDeathdate("1950");
    john.deathplace = "York";
    john.burialplace = "York Cemetery";
    john.occupation = "Miner";
    john.address = "1 High St, Leeds";
    john.phone = "0113 496 0000";
    john.alias = "  Jack ";
    john.foreignname = "Yochanan";
    john.treenote = "Tree note ";
    john.hiddennote = " Hidden note";
    // Spouse-family slots start at 1, and spousecount is the last slot filled.
    john.spousefamilies[1] = 1;
    john.spousefamilies[2] = 4;
    john.spousecount = 2;

    Individual& mary = db.person(2);
    mary.setForenames("Mary");
    mary.setSurname("Brown");
    mary.sex = "F";
    mary.setBirthdate("abt 1902");
    mary.spousefamilies[1] = 1;
    mary.spousecount = 1;

    Individual& deleted = db.person(4);
    deleted.forenames = " ";
    deleted.sex = "M";
    deleted.birthsource = "Old source";

    Individual& ann = db.person(5);
    ann.setForenames("Ann");
    ann.setSurname("Smith");
    ann.sex = "F";
    ann.setBirthdate("2ND QTR 1925");
    ann.phone = "555 0100";
    ann.parentfamily = 1;

    Individual& wife = db.person(6);
    wife.setSurname("Jones");
    wife.sex = "F";
    wife.deathsource = "Burial register";
    wife.burialplace = "Hull";
    wife.spousefamilies[1] = 2;
    wife.spousecount = 1;

    Individual& unknown = db.person(7);
    unknown.setForenames("?");
    unknown.setSurname(" ");
    unknown.setBirthdate(" ");
    unknown.setDeathdate(" ");
    unknown.sex = "F";
    unknown.parentfamily = 2;

    Family& first = db.family(1);
    first.husband() = 1;
    first.wife() = 2;
    first.child(1) = 5;
    first.childcount = 1;
    first.setMarriagedate("3.6.1924");
    first.marriageplace = " Leeds ";
    first.marriagesource = "Banns book";

    Family& assumed = db.family(2);
    assumed.wife() = 6;
    assumed.child(1) = 7;
    assumed.childcount = 1;

    Family& second = db.family(4);
    second.husband() = 1;
    second.familynote = "Divorced 1930 ";
    return db;
}

}  // namespace gorvane::test
