#include "search/find/phonetic_codes.h"

#include <algorithm>
#include <array>

namespace gorvane {

namespace {

char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
bool isLetter(char c) { return c >= 'A' && c <= 'Z'; }

// The word's ASCII letters, in capitals.
std::string lettersOf(std::string_view word) {
    std::string letters;
    letters.reserve(word.size());
    for (char c : word) {
        const char u = upper(c);
        if (isLetter(u)) letters.push_back(u);
    }
    return letters;
}

// Soundex digit of each letter; '0' for the vowels and Y, '-' for H and W,
// which do not part two letters of the same digit.
char soundexDigit(char c) {
    static constexpr std::string_view kDigits = "01230120022455012623010202";
    const char d = kDigits[static_cast<std::size_t>(c - 'A')];
    return (c == 'H' || c == 'W') ? '-' : d;
}

// ---- Daitch-Mokotoff

// One letter group of the coding chart: its codes at the start of a word,
// before a vowel, and anywhere else; "" where it is not coded. A group that
// may sound two ways has a second row (`alternative`).
struct DmCodes {
    std::string_view start, beforeVowel, other;
};
struct DmRule {
    std::string_view letters;
    DmCodes codes;
    DmCodes alternative{"", "", ""};
    bool hasAlternative = false;
};

// The coding chart, longest groups first within each first letter so that
// the first group that matches is the longest one.
const std::vector<DmRule>& dmRules() {
    static const std::vector<DmRule> rules = [] {
        std::vector<DmRule> r;
        auto add = [&r](std::initializer_list<std::string_view> groups, DmCodes codes) {
            for (auto g : groups) r.push_back({g, codes});
        };
        auto addTwo = [&r](std::initializer_list<std::string_view> groups, DmCodes codes, DmCodes alternative) {
            for (auto g : groups) r.push_back({g, codes, alternative, true});
        };
        add({"AI", "AJ", "AY"}, {"0", "1", ""});
        add({"AU"}, {"0", "7", ""});
        add({"A"}, {"0", "", ""});
        add({"B"}, {"7", "7", "7"});
        add({"CHS"}, {"5", "54", "54"});
        addTwo({"CH"}, {"5", "5", "5"}, {"4", "4", "4"});
        addTwo({"CK"}, {"5", "5", "5"}, {"45", "45", "45"});
        add({"CSZ", "CZS", "CZ", "CS"}, {"4", "4", "4"});
        addTwo({"C"}, {"5", "5", "5"}, {"4", "4", "4"});
        add({"DRZ", "DRS", "DSH", "DSZ", "DZH", "DZS", "DS", "DZ"}, {"4", "4", "4"});
        add({"DT", "D"}, {"3", "3", "3"});
        add({"EI", "EJ", "EY"}, {"0", "1", ""});
        add({"EU"}, {"1", "1", ""});
        add({"E"}, {"0", "", ""});
        add({"FB", "F"}, {"7", "7", "7"});
        add({"G"}, {"5", "5", "5"});
        add({"H"}, {"5", "5", ""});
        add({"IA", "IE", "IO", "IU"}, {"1", "", ""});
        add({"I"}, {"0", "", ""});
        addTwo({"J"}, {"1", "", ""}, {"4", "4", "4"});
        add({"KS"}, {"5", "54", "54"});
        add({"KH", "K"}, {"5", "5", "5"});
        add({"L"}, {"8", "8", "8"});
        add({"MN"}, {"66", "66", "66"});
        add({"M"}, {"6", "6", "6"});
        add({"NM"}, {"66", "66", "66"});
        add({"N"}, {"6", "6", "6"});
        add({"OI", "OJ", "OY"}, {"0", "1", ""});
        add({"O"}, {"0", "", ""});
        add({"PF", "PH", "P"}, {"7", "7", "7"});
        add({"Q"}, {"5", "5", "5"});
        addTwo({"RZ", "RS"}, {"94", "94", "94"}, {"4", "4", "4"});
        add({"R"}, {"9", "9", "9"});
        add({"SCHTSCH", "SCHTSH", "SCHTCH"}, {"2", "4", "4"});
        add({"SCHT", "SCHD"}, {"2", "43", "43"});
        add({"SCH"}, {"4", "4", "4"});
        add({"SHTCH", "SHTSH", "SHCH"}, {"2", "4", "4"});
        add({"SHT", "SHD"}, {"2", "43", "43"});
        add({"SH"}, {"4", "4", "4"});
        add({"STSCH", "STRZ", "STRS", "STSH", "STCH"}, {"2", "4", "4"});
        add({"ST"}, {"2", "43", "43"});
        add({"SZCZ", "SZCS"}, {"2", "4", "4"});
        add({"SZT", "SZD"}, {"2", "43", "43"});
        add({"SZ"}, {"4", "4", "4"});
        add({"SC"}, {"2", "4", "4"});
        add({"SD"}, {"2", "43", "43"});
        add({"S"}, {"4", "4", "4"});
        add({"TTSCH", "TTCH", "TCH"}, {"4", "4", "4"});
        add({"TH"}, {"3", "3", "3"});
        add({"TRZ", "TRS", "TSCH", "TSH"}, {"4", "4", "4"});
        add({"TTSZ", "TTS", "TTZ", "TZS", "TSZ", "TS", "TC", "TZ"}, {"4", "4", "4"});
        add({"T"}, {"3", "3", "3"});
        add({"UI", "UJ", "UY", "UE"}, {"0", "1", ""});
        add({"U"}, {"0", "", ""});
        add({"V", "W"}, {"7", "7", "7"});
        add({"X"}, {"5", "54", "54"});
        add({"Y"}, {"1", "", ""});
        add({"ZHDZH", "ZDZH", "ZDZ"}, {"2", "4", "4"});
        add({"ZHD", "ZD"}, {"2", "43", "43"});
        add({"ZSCH", "ZSH", "ZH", "ZS"}, {"4", "4", "4"});
        add({"Z"}, {"4", "4", "4"});
        // Longest first among the groups of one first letter.
        std::stable_sort(r.begin(), r.end(), [](const DmRule& a, const DmRule& b) {
            if (a.letters[0] != b.letters[0]) return a.letters[0] < b.letters[0];
            return a.letters.size() > b.letters.size();
        });
        return r;
    }();
    return rules;
}

const DmRule* dmRuleAt(std::string_view letters, std::size_t at) {
    for (const DmRule& rule : dmRules()) {
        if (rule.letters[0] != letters[at]) continue;
        if (letters.substr(at, rule.letters.size()) == rule.letters) return &rule;
    }
    return nullptr;
}

// The chart's vowels: the groups coded 0 or 1 at the start of a word.
bool isDmVowel(char c) { return c == 'A' || c == 'E' || c == 'I' || c == 'O' || c == 'U' || c == 'J' || c == 'Y'; }

std::string_view pick(const DmCodes& codes, bool atStart, bool beforeVowel) {
    if (atStart) return codes.start;
    return beforeVowel ? codes.beforeVowel : codes.other;
}

// One way of reading the word so far.
struct DmBranch {
    std::string code;
    std::string last;  // the last code written; none after a letter not coded
};

void extend(DmBranch& branch, std::string_view piece) {
    if (branch.code.size() >= 6) return;
    // A letter not coded parts the sounds either side: both are written.
    if (piece.empty()) {
        branch.last.clear();
        return;
    }
    // The same sound twice in a row is written once.
    if (piece == branch.last) return;
    branch.last = std::string(piece);
    branch.code += piece;
}

}  // namespace

std::string soundex(std::string_view word) {
    const std::string letters = lettersOf(word);
    if (letters.empty()) return {};
    std::string code(1, letters[0]);
    char previous = soundexDigit(letters[0]);
    for (std::size_t i = 1; i < letters.size() && code.size() < 4; ++i) {
        const char digit = soundexDigit(letters[i]);
        if (digit == '-') continue;  // H and W: the letters either side count as neighbours
        if (digit != '0' && digit != previous) code.push_back(digit);
        previous = digit;
    }
    code.resize(4, '0');
    return code;
}

std::uint32_t soundexNumber(std::string_view code) {
    if (code.size() != 4) return 0;
    std::uint32_t n = static_cast<std::uint32_t>(code[0] - 'A' + 1) * 1000;
    return n + static_cast<std::uint32_t>((code[1] - '0') * 100 + (code[2] - '0') * 10 + (code[3] - '0'));
}

std::vector<std::string> daitchMokotoff(std::string_view word) {
    const std::string letters = lettersOf(word);
    if (letters.empty()) return {};
    std::vector<DmBranch> branches(1);
    std::size_t at = 0;
    while (at < letters.size()) {
        const DmRule* rule = dmRuleAt(letters, at);
        if (!rule) {  // not in the chart (none is missing for A..Z)
            ++at;
            continue;
        }
        const std::size_t next = at + rule->letters.size();
        const bool atStart = at == 0;
        const bool beforeVowel = next < letters.size() && isDmVowel(letters[next]);
        const std::string_view first = pick(rule->codes, atStart, beforeVowel);
        if (rule->hasAlternative) {
            const std::string_view second = pick(rule->alternative, atStart, beforeVowel);
            std::vector<DmBranch> grown;
            grown.reserve(branches.size() * 2);
            for (const DmBranch& branch : branches) {
                DmBranch a = branch;
                extend(a, first);
                DmBranch b = branch;
                extend(b, second);
                grown.push_back(std::move(a));
                grown.push_back(std::move(b));
            }
            // Branches that reached the same reading go on as one.
            branches.clear();
            for (DmBranch& branch : grown) {
                const bool seen = std::any_of(branches.begin(), branches.end(), [&](const DmBranch& kept) {
                    return kept.code == branch.code && kept.last == branch.last;
                });
                if (!seen) branches.push_back(std::move(branch));
            }
        } else {
            for (DmBranch& branch : branches) extend(branch, first);
        }
        at = next;
    }
    std::vector<std::string> codes;
    for (DmBranch& branch : branches) {
        std::string code = branch.code.substr(0, 6);
        code.resize(6, '0');
        if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(std::move(code));
    }
    return codes;
}

std::vector<std::uint32_t> daitchMokotoffNumbers(std::string_view word) {
    std::vector<std::uint32_t> numbers;
    for (const std::string& code : daitchMokotoff(word)) numbers.push_back(static_cast<std::uint32_t>(std::stoul(code)));
    return numbers;
}

}  // namespace gorvane
