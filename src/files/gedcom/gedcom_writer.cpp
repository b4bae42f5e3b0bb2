#include "files/gedcom/gedcom_writer.h"

#include <cstdio>

#include "codes/program_version.h"
#include "database/text.h"
#include "files/dates/date_reader.h"
#include "files/gedcom/gedcom_writer_lines.h"
#include "files/gedcom/gedcom_writer_records.h"
#include "files/gedcom/gedcom_writer_text.h"
#include "files/gedcom/gedcom_writer_encoding.h"
#include "files/gedcom/kept/kept_line_text.h"
#include "files/gedcom/kept/kept_record_writer.h"
#include "files/gedcom/kept/save_xrefs.h"

namespace gorvane {

namespace {

// The maker's postal address on the "3 ADDR" header line.
constexpr std::string_view kMakerAddress = "Gorvane Software, 7 Orchard Row, Little Harlow, Essex CM17 0QX, England";

// Generous sizes of written records, to reserve the buffer in one go (pages
// reserved but never written cost nothing).
constexpr std::size_t kBytesPerPerson = 320;
constexpr std::size_t kBytesPerFamily = 160;

// Both character set lines have the same length, so the one written first
// can be swapped for the other once the whole text is known.
constexpr std::string_view kCharUtf8 = "1 CHAR UTF-8";
constexpr std::string_view kCharIbmpc = "1 CHAR IBMPC";
static_assert(kCharUtf8.size() == kCharIbmpc.size());

// The header the writer writes, then the lines of the file's own header it
// does not write itself, then the submitter: the file's, with the
// originator's changes, or the writer's own.
void writeHeader(std::string& text, const GedcomHeader& header, const KeptWriteContext& kept) {
    GedcomLines out(text);
    out.line("0 HEAD");
    out.line("1 SOUR GOR");
    out.line("2 VERS ", programVersion());
    out.line("2 NAME GORVANE");
    out.line("3 ADDR ", kMakerAddress);
    out.line("1 DEST PAF");
    out.line("1 DATE ", header.date);
    out.line(kCharUtf8);
    out.line("1 SUBM @SUBM@");
    out.line("1 FILE ", header.fileName);
    out.line("1 GEDC");
    out.line("2 VERS 5");
    writeKeptHeaderLines(out, kept);
    if (writeKeptSubmitter(out, kept, header.originator)) return;
    out.line("0 @SUBM@ SUBM");
    out.line("1 NAME ", escapeAt(header.originator.name));
    out.line("1 ADDR ", escapeAt(header.originator.address));
    out.line("2 PHON ", escapeAt(header.originator.phone));
}

}  // namespace

std::string writtenName(const Individual& person) {
    std::string name(trimRight(person.forenames));
    name += " /";
    appendUpperName(name, trimRight(person.surname));
    name += '/';
    name.resize(trimRight(name).size());
    return name;
}

std::string mediumDate(int year, int month, int day) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d-%s-%02d", day, std::string(monthAbbreviation(month)).c_str(),
                  ((year % 100) + 100) % 100);
    return buffer;
}

std::string headerFileName(std::string_view name) {
    const std::size_t chars = charCount(name);
    return cutToWidth(name, chars >= 3 ? chars - 3 : 0) + "GED";
}

GedcomText writeGedcomText(Database& database, const WriteSelection& selection, const GedcomHeader& header,
                           DateChecker& dates, Prompter* progress) {
    constexpr std::size_t kRecordsPerProgressStep = 512;
    const auto total = static_cast<long long>(selection.people.size() + selection.families.size());
    long long done = 0;
    const auto recordWritten = [&] {
        if (progress && ++done % kRecordsPerProgressStep == 0) progress->progress(done, total);
    };
    GedcomText result;
    std::string& text = result.bytes;
    text.reserve(selection.people.size() * kBytesPerPerson + selection.families.size() * kBytesPerFamily);
    const bool ordinary = !selection.branch && selection.personNumbers.empty() && selection.familyNumbers.empty();
    const SaveXrefs xrefs(database, selection, ordinary);
    KeptWriteContext kept{database, selection, xrefs, dates};
    writeHeader(text, header, kept);
    GedcomLines out(text);
    // The records the tables do not hold, in the order of their files: those
    // that came before the file's people come before them again.
    const auto keptRecords = [&](bool beforePeople) {
        for (std::size_t index = 0; index < database.kept.recordCount(); ++index) {
            if (static_cast<long>(index) == database.kept.submitterRecord() || !xrefs.writesRecord(index)) continue;
            if (database.kept.beforePeople(index) == beforePeople) writeKeptRecord(out, kept, index);
        }
    };
    keptRecords(true);
    for (int id : selection.people) {
        if (database.kept.individual(id) != nullptr) {
            writeKeptIndividual(out, kept, id);
        } else {
            writeIndividualRecord(out, database.person(id), id, selection, dates);
        }
        recordWritten();
    }
    if (selection.people.empty() && !selection.families.empty()) {
        // The reader takes family records only after a person's record: with
        // nobody to write, an empty record (read back as an empty slot) keeps
        // the families from being skipped as part of the header.
        out.line("0 @I1@ INDI");
    }
    for (int f : selection.families) {
        if (database.kept.family(f) != nullptr) {
            writeKeptFamily(out, kept, f);
        } else {
            writeFamilyRecord(out, database.family(f), f, selection, dates);
        }
        recordWritten();
    }
    keptRecords(false);
    out.line("0 TRLR");

    // Other programs read "IBMPC" as Latin-1: a text beyond ASCII is
    // written as UTF-8, which they all read.
    result.ibmpc = isAscii(text);
    if (result.ibmpc) text.replace(text.find(kCharUtf8), kCharUtf8.size(), kCharIbmpc);
    return result;
}

}  // namespace gorvane
