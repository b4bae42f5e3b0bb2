/*
 * Builds repeatable made-up GEDCOM files for tests from a seed. A Generator keeps people and
 * families in tables addressed by 1-based ids. Each child it creates joins a queue, and grow takes
 * the queue in turn, marrying each person to a new partner; that adds a family and more children
 * to the queue. grow stops on a caller's test or when the people limit is reached. gedcom() then
 * writes a fixed header, every person and every family in creation order, using Lines for the CRLF
 * line layout.
 */
#include "support/generated_family.h"

#include <algorithm>
#include <array>
#include <deque>
#include <string_view>
#include <vector>

namespace gorvane::test {

namespace {

// splitmix64: tiny, fast and the same everywhere (the standard library's
// distributions are not).
class Random {
public:
    // The seed alone fixes the whole sequence of draws, so the same seed and arguments give the
    // same file byte for byte.
    explicit Random(std::uint64_t seed) : state_(seed) {}

    // Each call adds a fixed step to the state and scrambles the sum. Unsigned arithmetic wraps
    // modulo 2^64, so every step is well defined for any state.
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // Gives a value from 0 to n-1; n must be positive.
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    // Both ends are included: between(40, 96) can return 40 or 96.
    int between(int low, int high) { return low + below(high - low + 1); }
    // percent(35) is true for 35 of the 100 possible values of below(100).
    bool percent(int chance) { return below(100) < chance; }
    template <typename T, std::size_t N>
    const T& pick(const std::array<T, N>& items) {
        return items[static_cast<std::size_t>(below(static_cast<int>(N)))];
    }

private:
    std::uint64_t state_;
};

// The array sizes are part of the types. An extra entry will not compile, and a missing one leaves
// an empty name that pick can return, so each count must match its list.
constexpr std::array<std::string_view, 40> kMaleNames = {
    "John",    "William", "Thomas",  "George",  "James",   "Henry",   "Charles", "Edward",  "Robert",  "Joseph",
    "Samuel",  "Arthur",  "Frederick", "Albert", "Walter", "Alfred",  "Harold",  "Ernest",  "Frank",   "Herbert",
    "Richard", "Stanley", "Leonard", "Sidney",  "Percy",   "Reginald", "Cecil",  "Horace",  "Edwin",   "Francis",
    "Peter",   "Michael", "David",   "Brian",   "Kenneth", "Ronald",  "Dennis",  "Alan",    "Roy",     "Norman"};
constexpr std::array<std::string_view, 40> kFemaleNames = {
    "Mary",    "Elizabeth", "Sarah",  "Ann",     "Emma",    "Alice",   "Eliza",   "Jane",    "Harriet", "Emily",
    "Martha",  "Ellen",   "Louisa",  "Florence", "Edith",  "Annie",   "Ada",     "Lily",    "Rose",    "Ethel",
    "Dorothy", "Doris",   "Gladys",  "Violet",  "Mabel",   "Winifred", "Hilda",  "Marjorie", "Joan",   "Margaret",
    "Jean",    "Patricia", "Susan",  "Helen",   "Christine", "Janet",  "Pauline", "Sheila",  "Brenda",  "Valerie"};
constexpr std::array<std::string_view, 12> kMaleMiddleNames = {
    "James", "John", "Edward", "Henry", "George", "Charles", "Arthur", "Albert", "Lee", "Ray", "Alan", "Owen"};
constexpr std::array<std::string_view, 12> kFemaleMiddleNames = {
    "Ann", "Mary", "Jane", "Louise", "May", "Rose", "Grace", "Elizabeth", "Ivy", "Joy", "Kate", "Hope"};
constexpr std::array<std::string_view, 60> kSurnames = {
    "Ashdown",  "Barnard", "Bellamy",  "Blackwood", "Bramley", "Brereton", "Cartwright", "Chalmers", "Colville",
    "Crossley", "Dunmore", "Eldridge", "Fairweather", "Fenwick", "Finch",  "Fletcher",   "Garside",  "Goodall",
    "Hallett",  "Hayward", "Hemsley",  "Holloway", "Kestrel",  "Kettering", "Lambourne", "Latimer",  "Lowther",
    "Marbury",  "Merriman", "Moss",    "Newbold",  "Oakley",   "Ormerod",  "Pargeter",   "Pell",     "Pennington",
    "Pike",     "Quennell", "Radley",  "Rainsford", "Redfern", "Rowntree", "Sallis",     "Shelbourne", "Starling",
    "Swinburne", "Tanfield", "Thorne", "Thornley", "Tollemache", "Underhill", "Varley",  "Wainwright", "Westall",
    "Whitlock", "Winslow", "Wrenfield", "Yardley", "de Vere",  "le Marchant"};
constexpr std::array<std::string_view, 32> kPlaces = {
    "Elmstead Parva, Suffolk", "Brantham, Suffolk",   "Ipswich, Suffolk",     "Woodbridge, Suffolk",
    "Stowmarket, Suffolk",     "Sudbury, Suffolk",    "Colchester, Essex",    "Manningtree, Essex",
    "Harwich, Essex",          "Chelmsford, Essex",   "Norwich, Norfolk",     "Diss, Norfolk",
    "King's Lynn, Norfolk",    "Thetford, Norfolk",   "Cambridge, Cambridgeshire", "Ely, Cambridgeshire",
    "Bedford, Bedfordshire",   "Luton, Bedfordshire", "Hertford, Hertfordshire", "Hitchin, Hertfordshire",
    "Lincoln, Lincolnshire",   "Boston, Lincolnshire", "Grantham, Lincolnshire", "Stamford, Lincolnshire",
    "Leicester, Leicestershire", "Oakham, Rutland",   "Northampton, Northamptonshire", "Kettering, Northamptonshire",
    "Bury St Edmunds, Suffolk", "Felixstowe, Suffolk", "Lowestoft, Suffolk",  "Southwold, Suffolk"};
constexpr std::array<std::string_view, 24> kOccupations = {
    "Agricultural labourer", "Farmer",    "Wheelwright", "Blacksmith", "Carpenter",  "Bricklayer",
    "Miller",                "Maltster",  "Shoemaker",   "Tailor",     "Dressmaker", "Domestic servant",
    "Schoolmistress",        "Schoolmaster", "Grocer",   "Publican",   "Railway porter", "Signalman",
    "Clerk",                 "Nurse",     "Engineer",    "Printer",    "Draper",     "Mariner"};
constexpr std::array<std::string_view, 6> kBirthSources = {
    "Parish register", "Birth certificate", "Census 1881", "Census 1901", "Family bible", "Baptism register"};
constexpr std::array<std::string_view, 4> kDeathSources = {"Parish register", "Death certificate", "Burial register",
                                                           "Family bible"};
constexpr std::array<std::string_view, 4> kMarriageSources = {"Parish register", "Marriage certificate",
                                                              "Banns book", "Family bible"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr std::array<std::string_view, 10> kNoteOpenings = {
    "Remembered in the family as a cheerful soul who never missed a market day",
    "Moved with the family to a tied cottage on the estate after the harvest failed",
    "Witness at several family weddings and godparent to a number of nephews and nieces",
    "Served an apprenticeship of seven years before setting up on their own account",
    "Named in a will proved at the consistory court, with a small bequest of furniture",
    "Emigrated for some years but came home again and settled near the old village",
    "Kept the parish school accounts and signed the vestry minutes for a long time",
    "Appears in the newspaper for winning prizes at the county show with heavy horses",
    "Lived to see great-grandchildren and told stories of the old coaching days",
    "The census spells the surname in three different ways in as many decades"};

// Zero can mean "no link" only because person and family ids start at 1.
constexpr int kNoLink = 0;

struct Event {
    std::string date;
    std::string place;
    std::string source;
};

// spousefamilies and parentfamily hold 1-based family numbers. parentfamily stays kNoLink for
// founders and for partners who married in.
struct Person {
    std::string forenames;
    std::string surname;
    char sex = 'M';
    int birthyear = 0;
    std::string occupation;
    std::string address;
    std::string phone;
    std::string alias;
    Event birth;
    Event death;
    std::string burial;
    std::string note;
    std::vector<int> spousefamilies;
    int parentfamily = kNoLink;
    // Set when the drawn age at death is under 16. marry skips such people, so they never have
    // families.
    bool diedyoung = false;
};

struct Family {
    int husband = kNoLink;
    int wife = kNoLink;
    std::vector<int> children;
    Event marriage;
    std::string note;
};

class Generator {
public:
    // limit caps the number of people; hasRoom compares against it.
    Generator(std::uint64_t seed, int limit) : random_(seed), limit_(limit) {}

    // Grows the file until `stop` says enough, never beyond the limit of
    // people. `oneTree` keeps a single founder couple; otherwise a new couple
    // starts whenever no one is left to marry, and now and then anyway, as in
    // a file of many lines.
    template <typename Stop>
    void grow(bool oneTree, Stop stop) {
        startFounders();
        while (!stop(*this) && hasRoom()) {
            if (waiting_.empty() || (!oneTree && random_.percent(3))) {
                if (oneTree && waiting_.empty()) break;
                startFounders();
                continue;
            }
            // Taking the oldest waiting child first fills the tree roughly a generation at a time.
            const int id = waiting_.front();
            waiting_.pop_front();
            marry(id);
        }
    }

    int peopleCount() const { return static_cast<int>(people_.size()); }
    int descendantCount() const { return descendants_; }

    std::string gedcom() const;

private:
    // Every draw here uses up part of the sequence. Adding, removing or reordering a draw changes
    // every later person for a given seed, and so changes the files the tests get.
    int newPerson(char sex, const std::string& surname, int birthyear, bool descendant) {
        Person p;
        p.sex = sex;
        p.surname = surname;
        p.birthyear = birthyear;
        const auto& names = sex == 'M' ? kMaleNames : kFemaleNames;
        p.forenames = std::string(random_.pick(names));
        if (random_.percent(35)) {
            p.forenames += " ";
            p.forenames += sex == 'M' ? random_.pick(kMaleMiddleNames) : random_.pick(kFemaleMiddleNames);
        }
        p.birth = {dateText(birthyear), std::string(random_.pick(kPlaces)), {}};
        if (random_.percent(30)) p.birth.source = std::string(random_.pick(kBirthSources));
        if (random_.percent(4)) p.birth.date.clear();
        if (random_.percent(45)) p.occupation = std::string(random_.pick(kOccupations));
        if (random_.percent(3)) p.alias = std::string(random_.pick(names));
        // 15% die aged 0 to 15, the rest at 40 to 96.
        const int age = random_.percent(15) ? random_.between(0, 15) : random_.between(40, 96);
        p.diedyoung = age < 16;
        // A death is written only if it falls before 1990. For example, born 1940 at age 60 gives
        // 2000: no death is recorded, and there is a 25% chance of an address and phone instead.
        if (birthyear + age < 1990) {
            p.death = {dateText(birthyear + age), std::string(random_.pick(kPlaces)), {}};
            if (random_.percent(20)) p.death.source = std::string(random_.pick(kDeathSources));
            if (random_.percent(25)) p.burial = std::string(random_.pick(kPlaces));
        } else if (random_.percent(25)) {
            const int house = random_.between(1, 120);
            p.address = std::to_string(house) + " Station Road, " + std::string(random_.pick(kPlaces));
            // below(9000) + 1000 is always four digits, 1000 to 9999. substr(1) keeps the last
            // three, so the phone number always has the same length.
            p.phone = "01632 96" + std::to_string(1000 + random_.below(9000)).substr(1);
        }
        if (random_.percent(25)) p.note = noteText();
        people_.push_back(std::move(p));
        if (descendant) ++descendants_;
        // After the push the table size is the new person's 1-based id.
        return peopleCount();
    }

    Person& person(int id) { return people_[static_cast<std::size_t>(id - 1)]; }
    std::string surname() { return std::string(random_.pick(kSurnames)); }
    bool hasRoom() const { return peopleCount() < limit_; }

    std::string dateText(int year) {
        // Spread of forms: 0–69 give day month year with a day of 1–28, 70–81 month and year,
        // 82–93 year only, 94–96 "c" year, and 97–99 "Bef" year.
        const int form = random_.below(100);
        if (form < 70) {
            const int day = random_.between(1, 28);
            return std::to_string(day) + " " + std::string(random_.pick(kMonths)) + " " + std::to_string(year);
        }
        if (form < 82) return std::string(random_.pick(kMonths)) + " " + std::to_string(year);
        if (form < 94) return std::to_string(year);
        if (form < 97) return "c " + std::to_string(year);
        return "Bef " + std::to_string(year);
    }

    // One to three openings are joined by "; " or ". ", and the note ends with a full stop.
    std::string noteText() {
        std::string note(random_.pick(kNoteOpenings));
        if (random_.percent(60)) note += "; " + std::string(random_.pick(kNoteOpenings));
        if (random_.percent(30)) note += ". " + std::string(random_.pick(kNoteOpenings));
        return note + ".";
    }

    void startFounders() {
        // Founders are born 1700–1759 and both count as descendants. If the husband fills the last
        // place, no wife or family is made. The wife is born 3 years before to 6 after him, the
        // marriage comes 20–30 years after his birth, and they have 2 to 6 children.
        const int year = 1700 + random_.below(60);
        const int husband = newPerson('M', surname(), year, true);
        if (!hasRoom()) return;
        const int wifeYear = year + random_.between(-3, 6);
        const int wife = newPerson('F', surname(), wifeYear, true);
        const int married = year + random_.between(20, 30);
        addFamily(husband, wife, married, random_.between(2, 6));
    }

    void marry(int id) {
        // 20% of the people taken from the queue never marry.
        if (!random_.percent(80) || person(id).diedyoung) return;
        // Copies: adding people moves the table.
        const bool male = person(id).sex == 'M';
        const int born = person(id).birthyear;
        const int year = born + random_.between(19, 32);
        int partnerYear = born + random_.between(-4, 5);
        // Partners are not counted as descendants and never join the queue, so only blood
        // descendants marry further. This call does not check hasRoom, unlike the second marriage
        // below.
        const int partner = newPerson(male ? 'F' : 'M', surname(), partnerYear, false);
        addFamily(male ? id : partner, male ? partner : id, year, random_.between(2, 6));
        if (random_.percent(12) && hasRoom()) {
            // A second marriage, after a death or a divorce.
            partnerYear = born + random_.between(-2, 12);
            const int second = newPerson(male ? 'F' : 'M', surname(), partnerYear, false);
            // A second marriage comes 8 to 16 years after the first and has 1 to 3 children.
            const int married = year + random_.between(8, 16);
            addFamily(male ? id : second, male ? second : id, married, random_.between(1, 3));
        }
    }

    void addFamily(int husband, int wife, int year, int children) {
        Family fam;
        fam.husband = husband;
        fam.wife = wife;
        fam.marriage = {dateText(year), std::string(random_.pick(kPlaces)), {}};
        if (random_.percent(20)) fam.marriage.source = std::string(random_.pick(kMarriageSources));
        if (random_.percent(5)) fam.marriage.date.clear();
        if (random_.percent(4)) fam.note = "Divorced " + std::to_string(year + random_.between(3, 15)) + " (div)";
        families_.push_back(std::move(fam));
        // number is the new family's 1-based id, as written in @F…@ pointers.
        const int number = static_cast<int>(families_.size());
        person(husband).spousefamilies.push_back(number);
        person(wife).spousefamilies.push_back(number);
        // This is a string copy, so it stays valid while newPerson grows people_.
        const std::string familySurname = person(husband).surname;
        // Children are born in year+1, +3, +5 and so on. The loop stops early when the limit is
        // reached, so a family can have fewer children than asked.
        for (int k = 0; k < children && hasRoom(); ++k) {
            const int child = newPerson(random_.percent(50) ? 'M' : 'F', familySurname, year + 1 + 2 * k, true);
            person(child).parentfamily = number;
            families_[static_cast<std::size_t>(number - 1)].children.push_back(child);
            waiting_.push_back(child);
        }
    }

    Random random_;
    int limit_;
    std::vector<Person> people_;
    std::vector<Family> families_;
    std::deque<int> waiting_;
    int descendants_ = 0;
};

// Collects lines, each ending in CRLF. take moves the text out.
class Lines {
public:
    void add(std::string_view line) {
        text_ += line;
        text_ += "\r\n";
    }
    void add(std::string_view tag, std::string_view value) {
        text_ += tag;
        text_ += value;
        text_ += "\r\n";
    }
    // The writer's note layout: lines under 70 characters, each continuation
    // starting with the space at which the text was cut.
    void note(std::string_view text) {
        if (text.size() < 70) {
            add("1 NOTE ", text);
            return;
        }
        std::size_t cut = text.rfind(' ', 69);
        add("1 NOTE ", text.substr(0, cut));
        std::string_view rest = text.substr(cut);
        while (rest.size() > 69) {
            cut = rest.rfind(' ', 69);
            // Every rest begins with the space it was cut at, so rfind can return 0. Cutting hard
            // at 69 in that case, or when there is no space at all, keeps the loop moving.
            if (cut == 0 || cut == std::string_view::npos) cut = 69;
            add("2 CONT ", rest.substr(0, cut));
            rest = rest.substr(cut);
        }
        add("2 CONT ", rest);
    }
    std::string take() { return std::move(text_); }

private:
    std::string text_;
};

// Only ASCII letters change; for example "de Vere" becomes "DE VERE" inside the NAME slashes.
std::string upperCase(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

void writeEvent(Lines& out, std::string_view tag, const Event& event) {
    // An event is written only with a date or a place. A source on its own is dropped with the
    // event.
    if (event.date.empty() && event.place.empty()) return;
    out.add(tag);
    if (!event.date.empty()) out.add("2 DATE ", event.date);
    if (!event.place.empty()) out.add("2 PLAC ", event.place);
    if (!event.source.empty()) out.add("2 SOUR ", event.source);
}

std::string Generator::gedcom() const {
    Lines out;
    // The header and submitter record are the same for every seed and size.
    for (std::string_view line : {"0 HEAD", "1 SOUR GOR", "2 VERS 4.10", "2 NAME GORVANE",
                                  "3 ADDR Gorvane Software, 7 Orchard Row, Little Harlow, Essex CM17 0QX, England", "1 DEST PAF",
                                  "1 DATE 01-Jan-24", "1 CHAR IBMPC", "1 SUBM @SUBM@", "1 FILE generated.GED",
                                  "1 GEDC", "2 VERS 5", "0 @SUBM@ SUBM", "1 NAME Generated Family",
                                  "1 ADDR 1 Example Street, Exampleton", "2 PHON 01632 960000"}) {
        out.add(line);
    }
    for (std::size_t i = 0; i < people_.size(); ++i) {
        const Person& p = people_[i];
        // The xref number is the index plus one, matching the 1-based ids used by FAMS, FAMC,
        // HUSB, WIFE and CHIL.
        out.add("0 @I" + std::to_string(i + 1) + "@ INDI");
        out.add("1 NAME " + p.forenames + " /" + upperCase(p.surname) + "/");
        if (!p.alias.empty()) out.add("1 ALIA ", p.alias);
        out.add(std::string("1 SEX ") + p.sex);
        if (!p.occupation.empty()) out.add("1 OCCU ", p.occupation);
        if (!p.address.empty()) out.add("1 ADDR ", p.address);
        if (!p.phone.empty()) out.add("2 PHON ", p.phone);
        writeEvent(out, "1 BIRT", p.birth);
        writeEvent(out, "1 DEAT", p.death);
        if (!p.burial.empty()) {
            // A burial carries only a place.
            out.add("1 BURI ");
            out.add("2 PLAC ", p.burial);
        }
        if (!p.note.empty()) out.note(p.note);
        for (int f : p.spousefamilies) out.add("1 FAMS @F" + std::to_string(f) + "@");
        if (p.parentfamily != kNoLink) out.add("1 FAMC @F" + std::to_string(p.parentfamily) + "@");
    }
    for (std::size_t f = 0; f < families_.size(); ++f) {
        const Family& fam = families_[f];
        out.add("0 @F" + std::to_string(f + 1) + "@ FAM");
        out.add("1 HUSB @I" + std::to_string(fam.husband) + "@");
        out.add("1 WIFE @I" + std::to_string(fam.wife) + "@");
        for (int child : fam.children) out.add("1 CHIL @I" + std::to_string(child) + "@");
        // With no marriage date, place or note, the family gets no MARR. The note exists only for
        // a divorce, so it is always followed by a DIV line.
        if (fam.marriage.date.empty() && fam.marriage.place.empty() && fam.note.empty()) continue;
        out.add("1 MARR");
        if (!fam.marriage.date.empty()) out.add("2 DATE ", fam.marriage.date);
        if (!fam.marriage.place.empty()) out.add("2 PLAC ", fam.marriage.place);
        if (!fam.marriage.source.empty()) out.add("2 SOUR ", fam.marriage.source);
        if (!fam.note.empty()) {
            out.add("1 NOTE ", fam.note);
            out.add("1 DIV ");
        }
    }
    out.add("0 TRLR");
    return out.take();
}

}  // namespace

std::string generatedFamilyGedcom(int people, std::uint64_t seed) {
    // The count is clamped to 2–32767. The stop test never fires, so only the limit ends growth;
    // new founder couples start when the queue empties, and 3% of the time anyway.
    people = std::clamp(people, 2, 32767);
    Generator generator(seed, people);
    generator.grow(false, [](const Generator&) { return false; });
    return generator.gedcom();
}

std::string generatedDescendantsGedcom(int descendants, std::uint64_t seed) {
    Generator generator(seed, 32767);
    // The stop test is checked once per marriage, and one marriage can add several children, so
    // the descendant count can end above the target. With a single tree, growth also ends if the
    // queue runs dry before the target.
    generator.grow(true, [descendants](const Generator& g) { return g.descendantCount() >= descendants; });
    return generator.gedcom();
}

}  // namespace gorvane::test
