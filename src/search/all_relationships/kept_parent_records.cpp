/*
 * Decides once, at construction, which people's kept records may hold parent-family marks, then on
 * request turns a kept person or family record back into text lines and parses them. The
 * constructor marks a child named by a family's CHIL pointer that has lines under it. It also
 * marks a person with more than one FAMC line, with lines under a FAMC line, or with an ADOP line.
 * Rendered records are cached per number, so each record is built at most once. Family pointers
 * are written as "@F<n>@" so that familyNumber can turn them back into table numbers.
 */
#include "search/all_relationships/kept_parent_records.h"

namespace gorvane {

namespace {

// The tag of a kept line: the text up to its first space.
std::string_view tagOf(std::string_view text) { return text.substr(0, text.find(' ')); }

// Calls f(line) for each kept line of a record.
template <typename F>
void eachLine(const KeptLines& kept, const std::uint8_t* record, F f) {
    // A null record gives no lines, so callers need not check for records that were not kept.
    if (record == nullptr) return;
    KeptRecordReader reader = kept.reader(record);
    KeptLine line;
    while (reader.next(line)) f(line);
}

}  // namespace

KeptParentRecords::KeptParentRecords(const Database& database) : database_(database) {
    const KeptLines& kept = database.kept;
    // Families whose CHIL lines carry lines under them mark those children.
    for (int f = 1; f <= database.maxfamily && f <= database.familyBound(); ++f) {
        // `child` holds the person named by the latest level-1 CHIL pointer. Any other level-1
        // line resets it to 0, so level-2 lines under other tags mark no one. For example, "1
        // CHIL" to person 7 followed by a level-2 line marks person 7.
        int child = 0;
        eachLine(kept, kept.family(f), [&](const KeptLine& line) {
            if (line.level == 1) {
                const bool chil = line.form == LineForm::Pointer && tagOf(line.text) == "CHIL" &&
                                  line.target.kind == TargetKind::Individual;
                child = chil ? static_cast<int>(line.target.value) : 0;
            } else if (line.level == 2 && child != 0) {
                marked_.insert(child);
            }
        });
    }
    // People with more than one parent family, or lines under one.
    for (int id = 1; id <= database.maxindividual && id <= database.individualBound(); ++id) {
        // `famc` counts FAMC lines. `inFamc` holds only until the next level-1 line, so only lines
        // under a FAMC line set `under`.
        int famc = 0;
        bool under = false;
        bool inFamc = false;
        eachLine(kept, kept.individual(id), [&](const KeptLine& line) {
            if (line.level == 1) {
                const std::string_view tag = tagOf(line.text);
                inFamc = tag == "FAMC";
                famc += inFamc ? 1 : 0;
                // An ADOP line at level 1 marks the person even without any FAMC line.
                under = under || tag == "ADOP";
            } else if (line.level >= 2 && inFamc) {
                under = true;
            }
        });
        // For example, two FAMC lines give famc 2 and mark the person, while one FAMC line with
        // nothing under it leaves the person unmarked.
        if (famc > 1 || under) marked_.insert(id);
    }
}

// std::map nodes stay put when other keys are inserted, so the returned pointer and its spans stay
// valid as the cache grows.
const KeptParentRecords::Record* KeptParentRecords::record(const std::uint8_t* bytes, std::map<int, Record>& cache,
                                                           int number) const {
    const auto found = cache.find(number);
    if (found != cache.end()) return &found->second;
    Record& out = cache[number];
    eachLine(database_.kept, bytes, [&](const KeptLine& line) {
        std::string text;
        // A negative level leaves out the level prefix.
        if (line.level >= 0) text = std::to_string(line.level) + " ";
        switch (line.form) {
            case LineForm::Pointer:
            case LineForm::Record: {
                // Family and person targets are written from their table numbers, for example
                // "@F3@" or "@I12@". Other targets keep the line's own xref, or "@?@" when it has
                // none.
                const char letter = line.target.kind == TargetKind::Family ? 'F' : 'I';
                const bool numbered = line.target.kind == TargetKind::Family || line.target.kind == TargetKind::Individual;
                const std::string xref = numbered ? "@" + std::string(1, letter) + std::to_string(line.target.value) + "@"
                                                  : std::string(line.xref.empty() ? "@?@" : line.xref);
                // A record line puts the xref before its text. A pointer line appends the xref
                // right after its text.
                text += line.form == LineForm::Record ? xref + " " + std::string(line.text) : std::string(line.text) + xref;
                break;
            }
            default: text += line.text; break;  // templates: the head is all the marks need
        }
        out.text.push_back(std::move(text));
    });
    // Lines are parsed only after every string is in place, because a growing vector may move the
    // strings and would leave earlier views pointing at old storage.
    out.lines.reserve(out.text.size());
    for (const std::string& text : out.text) out.lines.push_back(parseRecordLine(text));
    return &out;
}

std::span<const RecordLine> KeptParentRecords::individualRecord(int id) const {
    // Unmarked people return an empty span, so they read as the table.
    if (marked_.count(id) == 0) return {};
    const Record* kept = record(database_.kept.individual(id), people_, id);
    return kept->lines;
}

std::span<const RecordLine> KeptParentRecords::familyRecord(std::string_view familyId) const {
    const int f = familyNumber(familyId);
    // An id that is malformed or out of range returns no lines.
    if (f <= 0) return {};
    const Record* kept = record(database_.kept.family(f), families_, f);
    return kept->lines;
}

int KeptParentRecords::familyNumber(std::string_view familyId) const {
    // The id needs at least one digit between "@F" and the closing "@": "@F3@" has 4 characters.
    if (familyId.size() < 4 || familyId.substr(0, 2) != "@F" || familyId.back() != '@') return 0;
    int number = 0;
    for (char c : familyId.substr(2, familyId.size() - 3)) {
        // The id is rejected as soon as a non-digit appears, or once the value already exceeds
        // kHighestNumber before the next digit is added. For example, "@F12@" gives 1, then 12.
        if (c < '0' || c > '9' || number > kHighestNumber) return 0;
        number = number * 10 + (c - '0');
    }
    // Numbers above familyBound give 0, and so does "@F0@", which individualRecord's callers and
    // familyRecord both treat as no family.
    return number <= database_.familyBound() ? number : 0;
}

}  // namespace gorvane
