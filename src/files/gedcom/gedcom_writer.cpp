#include "files/gedcom/gedcom_writer.h"

#include <cstdio>

#include "codes/program_version.h"
#include "database/text.h"
#include "files/dates/date_reader.h"
#include "files/gedcom/gedcom_writer_lines.h"
#include "files/gedcom/gedcom_writer_records.h"
#include "files/gedcom/gedcom_writer_text.h"
#include "files/gedcom/gedcom_writer_encoding.h"
#include "files/gedcom/kept/file_layout.h"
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

// The character set line is written as this marker and made what the
// text needs once the whole text is known.
constexpr std::string_view kCharMarker = "1 CHAR \x01";

// The header: the file's, in its own order, with the program's own lines
// (SOUR, DATE and TIME, CHAR, FILE, GEDC) in place of the file's; a file
// the program makes itself gets the program's own header. Returns the
// character set the file declared ("" when none).
std::string writeHeader(std::string& text, const GedcomHeader& header, const KeptWriteContext& kept) {
    GedcomLines out(text);
    out.line("0 HEAD");
    const long submitter = kept.db.kept.submitterRecord();
    const bool ownSubmitter = submitter < 0 || !kept.xrefs.writesRecord(static_cast<std::size_t>(submitter));
    const auto own = [&](std::string_view tag) {
        if (tag == "SOUR") {
            out.line("1 SOUR GOR");
            out.line("2 VERS ", programVersion());
            out.line("2 NAME GORVANE");
            out.line("3 ADDR ", kMakerAddress);
        } else if (tag == "DEST") {
            out.line("1 DEST PAF");
        } else if (tag == "DATE") {
            out.line("1 DATE ", header.date);
            if (!header.time.empty()) out.line("2 TIME ", header.time);
        } else if (tag == "CHAR") {
            out.line(kCharMarker);
        } else if (tag == "SUBM") {
            out.line("1 SUBM ", ownSubmitter ? std::string(kSubmitterXref)
                                             : kept.xrefs.recordXref(static_cast<std::size_t>(submitter)));
        } else if (tag == "FILE") {
            out.line("1 FILE ", header.fileName);
        } else if (tag == "GEDC") {
            out.line("1 GEDC");
            out.line("2 VERS 5.5.1");
            out.line("2 FORM LINEAGE-LINKED");
        }
    };
    std::string charset;
    if (kept.db.kept.header() == nullptr) {
        for (std::string_view tag : {"SOUR", "DEST", "DATE", "CHAR", "SUBM", "FILE", "GEDC"}) own(tag);
    } else {
        charset = writeKeptHeader(out, kept, ownSubmitter, own);
    }
    // The submitter right after the header, where every reader of the
    // program's files finds it.
    if (!ownSubmitter) {
        writeKeptSubmitter(out, kept, static_cast<std::size_t>(submitter), header.originator);
    } else {
        out.line("0 @SUBM@ SUBM");
        out.line("1 NAME ", escapeAt(header.originator.name));
        out.line("1 ADDR ", escapeAt(header.originator.address));
        out.line("2 PHON ", escapeAt(header.originator.phone));
    }
    return charset;
}

// The character set a text is written under: UTF-8 for a text beyond
// ASCII (other programs read "IBMPC" as Latin-1) or one that begins with a
// byte-order mark; for an ASCII text the file's own, where ASCII reads the
// same under it, else "IBMPC", as the program always wrote.
std::string_view characterSet(bool ascii, std::string_view declared, const FileLayout& layout) {
    if (!ascii || layout.byteOrderMark) return "UTF-8";
    const std::string name = upper(declared);
    for (std::string_view same : {"ASCII", "ANSEL", "UTF-8", "UTF8", "IBMPC", "ANSI", "IBM WINDOWS", "WINDOWS-1252",
                                  "CP1252", "ISO-8859-1", "LATIN1", "MACINTOSH"}) {
        if (name == same) return declared;
    }
    return "IBMPC";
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
    const std::string declared = writeHeader(text, header, kept);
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

    const FileLayout& layout = database.kept.layout();
    const std::string_view charset = characterSet(isAscii(text), declared, layout);
    result.ibmpc = charset == "IBMPC";
    const std::size_t marker = text.find(kCharMarker);
    if (marker != std::string::npos) text.replace(marker + kCharMarker.size() - 1, 1, charset);
    // The file's own line ends and byte-order mark.
    applyLayout(text, layout);
    return result;
}

}  // namespace gorvane
