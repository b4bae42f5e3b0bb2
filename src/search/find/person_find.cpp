/*
 * Builds the type-ahead person finder and answers its queries. findPeople gathers each valid
 * person's names (table names, alias, foreign name and extra level-1 NAME lines) with birth and
 * death years, in alphabetic-list order. FindIndex packs these into parallel arrays: lower-cased
 * name text with a NUL after each person, plus per-person runs of Soundex and Daitch-Mokotoff
 * numbers. parseFindQuery splits the typed text into name words, #IDs and bare numbers, and find
 * filters everyone by substring or by sound, then through numbersMatch. The index keeps no
 * reference to the database, so it must be rebuilt from findPeople after the tables change.
 */
#include "search/find/person_find.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <numeric>

#include "listings/list_lines.h"
#include "search/find/phonetic_codes.h"

namespace gorvane {

namespace {

// ASCII-only folding: other bytes pass unchanged, so letters beyond ASCII match only in their
// exact case.
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Only spaces are trimmed, not tabs; an empty or all-space text gives "".
std::string trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

// A NAME line's value without the slashes round the surname.
std::string plainName(std::string_view value) {
    std::string name;
    for (char c : value) {
        if (c == '/') {
            // A slash becomes a space unless one is already there, so "John/Smith/" builds "John
            // Smith " and the trim drops the end.
            if (!name.empty() && name.back() != ' ') name.push_back(' ');
            continue;
        }
        name.push_back(c);
    }
    return trimmed(name);
}

// The words of a name (runs of ASCII letters), for the phonetic codes.
template <typename Visit>
void eachLetterWord(std::string_view names, Visit visit) {
    // Words are maximal runs of A-Z or a-z; any other byte splits them, so "O'Brien" visits "O"
    // and then "Brien".
    std::size_t at = 0;
    while (at < names.size()) {
        while (at < names.size() && !isAsciiLetter(names[at])) ++at;
        std::size_t end = at;
        while (end < names.size() && isAsciiLetter(names[end])) ++end;
        if (end > at) visit(names.substr(at, end - at));
        at = end;
    }
}

// The search starts at `from`, the current person's run, so a code is kept once per person but may
// recur across people.
void addUnique(std::vector<std::uint32_t>& codes, std::size_t from, std::uint32_t code) {
    if (std::find(codes.begin() + static_cast<std::ptrdiff_t>(from), codes.end(), code) == codes.end()) {
        codes.push_back(code);
    }
}

// Clamps so the year fits the int16 arrays: anything above 32767 becomes 32767, and negatives
// become 0, the same as "no year".
std::int16_t clampYear(int year) { return static_cast<std::int16_t>(std::clamp(year, 0, 32767)); }

}  // namespace

// Digit runs of other lengths are skipped whole: in "3 MAR 1856" the "3" is passed and 1856
// returned; "12345" yields nothing.
int yearOf(std::string_view date) {
    std::size_t at = 0;
    while (at < date.size()) {
        if (!isDigit(date[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < date.size() && isDigit(date[end])) ++end;
        if (end - at == 3 || end - at == 4) {
            int year = 0;
            std::from_chars(date.data() + at, date.data() + end, year);
            return year;
        }
        at = end;
    }
    return 0;
}

std::vector<std::string> otherNames(const Database& db, int id) {
    std::vector<std::string> names;
    // Null when the person has no kept lines, giving an empty list.
    const std::uint8_t* lines = db.kept.individual(id);
    if (!lines) return names;
    KeptRecordReader reader = db.kept.reader(lines);
    KeptLine line;
    while (reader.next(line)) {
        // Only level-1 literal lines starting with "NAME " (with its space) count; a value of only
        // slashes and spaces trims to "" and is dropped.
        if (line.level != 1 || line.form != LineForm::Literal) continue;
        if (line.text.substr(0, 5) != "NAME ") continue;
        std::string name = plainName(line.text.substr(5));
        if (!name.empty()) names.push_back(std::move(name));
    }
    return names;
}

std::vector<FindPerson> findPeople(const Database& db) {
    // Bounded by both maxindividual and the table's bound; the max with 0 keeps reserve from
    // receiving a negative count.
    const int last = std::min<int>(db.maxindividual, db.individualBound());
    std::vector<FindPerson> people;
    std::vector<std::string> lines;
    people.reserve(static_cast<std::size_t>(std::max(last, 0)));
    for (int id = 1; id <= last; ++id) {
        const Individual& person = db.person(id);
        if (!person.valid()) continue;
        FindPerson entry;
        entry.id = id;
        entry.names = trimmed(person.forenames) + " " + trimmed(person.surname);
        for (std::string_view more : {std::string_view(person.alias), std::string_view(person.foreignname)}) {
            if (std::string name = trimmed(more); !name.empty()) entry.names += "\n" + name;
        }
        for (const std::string& name : otherNames(db, id)) entry.names += "\n" + name;
        entry.birthyear = yearOf(person.birthdate);
        entry.deathyear = yearOf(person.deathdate);
        people.push_back(std::move(entry));
        // `lines` stays parallel to `people`: index i in both is the same person, which the index
        // sort below relies on.
        lines.push_back(alphabeticLine(db, id));
    }
    // The alphabetic list's order.
    std::vector<std::size_t> order(people.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    // Indices are sorted rather than people so each name line stays paired with its person;
    // stable, so equal lines keep ID order.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return alphabeticLineLess(lines[a], lines[b]); });
    std::vector<FindPerson> sorted;
    sorted.reserve(people.size());
    for (std::size_t k : order) sorted.push_back(std::move(people[k]));
    return sorted;
}

// Separators are space, comma and tab. "Smith, #317 1856" gives words ["smith"], ids [317] and
// numbers [1856].
FindQuery parseFindQuery(std::string_view text, FindMethod method) {
    FindQuery query;
    query.method = method;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && (text[at] == ' ' || text[at] == ',' || text[at] == '\t')) ++at;
        std::size_t end = at;
        while (end < text.size() && text[end] != ' ' && text[end] != ',' && text[end] != '\t') ++end;
        if (end == at) break;
        const std::string_view word = text.substr(at, end - at);
        at = end;
        const bool hashed = word[0] == '#';
        const std::string_view digits = hashed ? word.substr(1) : word;
        if (!digits.empty() && std::all_of(digits.begin(), digits.end(), isDigit)) {
            int number = 0;
            const auto [ptr, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
            if (error != std::errc()) number = -1;  // beyond any ID or year: finds nobody
            (hashed ? query.ids : query.numbers).push_back(number);
            continue;
        }
        if (hashed && digits.empty()) continue;  // "#" alone, while the number is being typed
        // A word that is neither digits nor a lone "#" is kept as typed, lower-cased, so "#a1" is
        // searched as text including its '#'.
        std::string folded(word);
        std::transform(folded.begin(), folded.end(), folded.begin(), lower);
        query.words.push_back(std::move(folded));
    }
    return query;
}

// Every array gets one entry per person; the three starts arrays get one more (the sentinels
// pushed after the loop), so starts_[k + 1] is valid for the last person. Offsets are uint32, so
// the packed text must stay under 4 GiB.
FindIndex::FindIndex(std::vector<FindPerson> people) {
    const std::size_t count = people.size();
    ids_.reserve(count);
    birthyears_.reserve(count);
    deathyears_.reserve(count);
    starts_.reserve(count + 1);
    soundexStarts_.reserve(count + 1);
    dmStarts_.reserve(count + 1);
    for (const FindPerson& person : people) {
        ids_.push_back(person.id);
        birthyears_.push_back(clampYear(person.birthyear));
        deathyears_.push_back(clampYear(person.deathyear));
        starts_.push_back(static_cast<std::uint32_t>(text_.size()));
        for (char c : person.names) text_.push_back(lower(c));
        text_.push_back('\0');
        // The run starts are taken before coding the words, so addUnique removes repeats within
        // this person only.
        const std::size_t soundexFrom = soundex_.size();
        const std::size_t dmFrom = dm_.size();
        soundexStarts_.push_back(static_cast<std::uint32_t>(soundexFrom));
        dmStarts_.push_back(static_cast<std::uint32_t>(dmFrom));
        eachLetterWord(person.names, [&](std::string_view word) {
            addUnique(soundex_, soundexFrom, soundexNumber(soundex(word)));
            for (std::uint32_t code : daitchMokotoffNumbers(word)) addUnique(dm_, dmFrom, code);
        });
    }
    starts_.push_back(static_cast<std::uint32_t>(text_.size()));
    soundexStarts_.push_back(static_cast<std::uint32_t>(soundex_.size()));
    dmStarts_.push_back(static_cast<std::uint32_t>(dm_.size()));
}

// Every ID and every number must hold, so "#3 #4" finds nobody; a number may match the ID, birth
// year or death year, e.g. 1856 matches ID 12 born 1856.
bool FindIndex::numbersMatch(std::size_t k, const FindQuery& query) const {
    for (int id : query.ids) {
        if (ids_[k] != id) return false;
    }
    for (int number : query.numbers) {
        if (ids_[k] != number && birthyears_[k] != number && deathyears_[k] != number) return false;
    }
    return true;
}

// Requires at least one word; find only calls this when query.words is not empty.
std::vector<int> FindIndex::findByText(const FindQuery& query) const {
    std::vector<int> found;
    // The longest word is looked for through the whole text; the others
    // only in the names of the people it found.
    std::vector<const std::string*> words;
    for (const std::string& word : query.words) words.push_back(&word);
    std::stable_sort(words.begin(), words.end(),
                     [](const std::string* a, const std::string* b) { return a->size() > b->size(); });
    const std::string& first = *words.front();
    const std::string_view text(text_);
    const std::boyer_moore_horspool_searcher searcher(first.begin(), first.end());
    // The next place the first word occurs at or after `from`: a short word
    // through memchr, a longer one skipping ahead as Horspool does.
    auto next = [&](std::size_t from) -> std::size_t {
        if (first.size() <= 2) return text.find(first, from);
        const auto hit = std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), searcher);
        return hit == text.end() ? std::string_view::npos : static_cast<std::size_t>(hit - text.begin());
    };
    std::size_t k = 0;  // the person the search is in; hits only move forward
    std::size_t at = 0;
    while (true) {
        const std::size_t hit = next(at);
        if (hit == std::string_view::npos) break;
        while (starts_[k + 1] <= hit) ++k;
        // The other words are checked anywhere in this person's whole run, all names included,
        // both sides lower-cased.
        const std::string_view names = text.substr(starts_[k], starts_[k + 1] - starts_[k]);
        const bool all = std::all_of(words.begin() + 1, words.end(), [&](const std::string* word) {
            return names.find(*word) != std::string_view::npos;
        });
        if (all && numbersMatch(k, query)) found.push_back(ids_[k]);
        // Jumps to the next person's start, so each person is reported at most once, in index
        // order, however often the first word recurs in their names.
        at = starts_[k + 1];
    }
    return found;
}

std::vector<int> FindIndex::find(const FindQuery& query) const {
    std::vector<int> found;
    if (query.empty()) return found;
    // Numbers only: every person is tested by numbersMatch.
    if (query.words.empty()) {
        for (std::size_t k = 0; k < ids_.size(); ++k) {
            if (numbersMatch(k, query)) found.push_back(ids_[k]);
        }
        return found;
    }
    if (query.method == FindMethod::AnyPart) return findByText(query);

    const bool dm = query.method == FindMethod::DaitchMokotoff;
    std::vector<std::vector<std::uint32_t>> wanted;
    for (const std::string& word : query.words) {
        std::vector<std::uint32_t> codes;
        // All letter runs of one query word pool their codes, so "o'brien" is satisfied by a
        // person having the code of either "o" or "brien".
        eachLetterWord(word, [&](std::string_view letters) {
            if (dm) {
                for (std::uint32_t code : daitchMokotoffNumbers(letters)) codes.push_back(code);
            } else {
                codes.push_back(soundexNumber(soundex(letters)));
            }
        });
        if (codes.empty()) return found;  // a word without a letter sounds like nothing
        wanted.push_back(std::move(codes));
    }
    const std::vector<std::uint32_t>& all = dm ? dm_ : soundex_;
    const std::vector<std::uint32_t>& starts = dm ? dmStarts_ : soundexStarts_;
    for (std::size_t k = 0; k < ids_.size(); ++k) {
        const auto first = all.begin() + starts[k];
        const auto last = all.begin() + starts[k + 1];
        // Each query word needs any of its codes among the person's. Soundex "smyth" is S530,
        // number 19 * 1000 + 530 = 19530, which "Smith" also gives.
        const bool matches = std::all_of(wanted.begin(), wanted.end(), [&](const std::vector<std::uint32_t>& codes) {
            return std::any_of(codes.begin(), codes.end(),
                               [&](std::uint32_t code) { return std::find(first, last, code) != last; });
        });
        if (matches && numbersMatch(k, query)) found.push_back(ids_[k]);
    }
    return found;
}

}  // namespace gorvane
