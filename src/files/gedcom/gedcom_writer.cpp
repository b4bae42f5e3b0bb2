#include "files/gedcom/gedcom_writer.h"

#include <cstdio>

#include "database/text.h"
#include "files/dates/date_reader.h"
#include "files/gedcom/gedcom_writer_lines.h"
#include "files/gedcom/gedcom_writer_records.h"
#include "files/gedcom/gedcom_writer_text.h"
#include "files/gedcom/gedcom_writer_encoding.h"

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

void writeHeader(std::string& text, const GedcomHeader& header) {
    GedcomLines out(text);
    out.line("0 HEAD");
    out.line("1 SOUR GOR");
    out.line("2 VERS 4.10");
    out.line("2 NAME GORVANE");
    out.line("3 ADDR ", kMakerAddress);
    out.line("1 DEST PAF");
    out.line("1 DATE ", header.date);
    out.line(kCharUtf8);
    out.line("1 SUBM @SUBM@");
    out.line("1 FILE ", header.fileName);
    out.line("1 GEDC");
    out.line("2 VERS 5");
    out.line("0 @SUBM@ SUBM");
    out.line("1 NAME ", header.originator.name);
    out.line("1 ADDR ", header.originator.address);
    out.line("2 PHON ", header.originator.phone);
}

// The reader grows its tables one step per record: a number beyond one
// step from the table it has cannot be stored, so a file whose records
// jump too far (people deleted or never written over a long stretch of
// IDs) could not be opened again. An empty record in the jump lets the
// table grow; the reader keeps it as the empty slot it was.
class ReaderTableReach {
public:
    ReaderTableReach(int bound, int step) : bound_(bound), step_(step) {}

    template <typename EmitEmptyRecord>
    void reach(int n, EmitEmptyRecord emit) {
        while (n >= bound_ && n > bound_ + step_) {
            emit(bound_);
            bound_ += step_;
        }
        if (n >= bound_) bound_ += step_;
    }

private:
    int bound_;
    int step_;
};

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
    writeHeader(text, header);
    GedcomLines out(text);
    ReaderTableReach people(kFirstIndividualBound, kIndividualGrowth);
    for (int id : selection.people) {
        people.reach(selection.personNumber(id), [&](int empty) { out.line("0 @I", empty, "@ INDI"); });
        writeIndividualRecord(out, database.person(id), id, selection, dates);
        recordWritten();
    }
    if (selection.people.empty() && !selection.families.empty()) {
        // The reader takes family records only after a person's record: with
        // nobody to write, an empty record (read back as an empty slot) keeps
        // the families from being skipped as part of the header.
        out.line("0 @I1@ INDI");
    }
    ReaderTableReach families(kFirstFamilyBound, kFamilyGrowth);
    for (int f : selection.families) {
        families.reach(selection.familyNumber(f), [&](int empty) { out.line("0 @F", empty, "@ FAM"); });
        writeFamilyRecord(out, database.family(f), f, selection, dates);
        recordWritten();
    }
    out.line("0 TRLR");

    result.ibmpc = fitsCodePage437(text);
    if (result.ibmpc) {
        text.replace(text.find(kCharUtf8), kCharUtf8.size(), kCharIbmpc);
        if (!isAscii(text)) text = toCodePage437(text);
    }
    return result;
}

}  // namespace gorvane
