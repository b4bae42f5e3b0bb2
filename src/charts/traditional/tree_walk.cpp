#include "charts/traditional/tree_walk.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "database/text.h"

namespace gorvane {

namespace {

void setFlag(TreeNode& node, int16_t flag) { node.flags = static_cast<int16_t>(node.flags | flag); }
void clearFlag(TreeNode& node, int16_t flag) { node.flags = static_cast<int16_t>(node.flags & ~flag); }

char upperChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// The surname as the walk compares it: trailing blanks removed, upper case,
// at most 25 characters. Written into `key` to reuse its buffer.
void surnameKeyInto(const Individual& person, std::string& key) {
    const std::string_view name = trimRight(person.surname);
    if (name.size() > kSurnameWidth) {
        key = cutToWidth(name, kSurnameWidth);
    } else {
        key.assign(name);
    }
    for (char& c : key) c = upperChar(c);
}

bool sameSurname(const Individual& person, const std::string& key) {
    std::string_view name = trimRight(person.surname);
    // A surname of more than 25 characters compares by its first 25.
    std::string cut;
    if (name.size() > kSurnameWidth) {
        cut = cutToWidth(name, kSurnameWidth);
        name = cut;
    }
    if (name.size() != key.size()) return false;
    for (std::size_t i = 0; i < key.size(); ++i) {
        if (upperChar(name[i]) != key[i]) return false;
    }
    return true;
}

// Asks the processor to bring in the parts of a record the walk reads.
void prefetch(const Individual& person) {
#if defined(__GNUC__)
    __builtin_prefetch(&person.surname);
    __builtin_prefetch(&person.sex);
    __builtin_prefetch(&person.spousefamilies);
#endif
}

void prefetch(const Family& family) {
#if defined(__GNUC__)
    __builtin_prefetch(&family.members);
#endif
}

bool isMale(const Individual& person) { return person.sex.size() == 1 && upperChar(person.sex[0]) == 'M'; }
bool isFemale(const Individual& person) { return person.sex.size() == 1 && upperChar(person.sex[0]) == 'F'; }

// Whether the person stands as the husband of this family: by sex, and for
// a person of unknown sex by the family's slot, so the partner shown is the
// other member and never the person again.
bool standsAsHusband(const Individual& person, int id, const Family& family) {
    if (isMale(person) || isFemale(person)) return isMale(person);
    return family.husband() == id;
}

// A short list of IDs or family numbers without heap allocation.
template <std::size_t N>
struct SmallList {
    std::array<int, N> items{};
    int count = 0;
    void push(int v) { items[static_cast<std::size_t>(count++)] = v; }
    int operator[](int i) const { return items[static_cast<std::size_t>(i)]; }
};

class Walker {
public:
    Walker(const Database& db, const WalkOptions& options, WalkState& state, WalkResult& result)
        : db_(db), options_(options), state_(state), result_(result) {}

    void visit(int p, int level) {
        if (!append(p, level)) return;
        const std::size_t self = result_.nodes.size() - 1;
        WalkLevel& here = state_.level(level);
        here.person = static_cast<int16_t>(p);
        const Individual& person = db_.person(p);
        TreeNode& node = result_.nodes[self];
        if (self > 0) setFlag(node, NonRoot);
        if (here.childindex > 1) setFlag(node, NotFirstChild);
        if (here.morechildren == 1) setFlag(node, MoreSiblings);
        if (level > 1 && sameSurname(person, state_.level(level - 1).familysurname)) setFlag(node, RepeatedSurname);

        if (person.descendantsHidden()) return;
        const SmallList<kMaxSpouseFamilies> families = spouseFamilies(person);
        if (families.count == 0) return;

        setFlag(result_.nodes[self], SpouseFollows);
        for (int i = 0; i < families.count; ++i) prefetch(db_.family(families[i]));
        const int count = families.count;
        for (int i = 1; i <= count && !result_.full; ++i) {
            const int f = families[i - 1];
            const Family& family = db_.family(f);
            here.spouseindex = static_cast<int16_t>(i);
            here.family = static_cast<int16_t>(f);
            here.morespouses = i < count ? 1 : 0;
            state_.familyvisits[static_cast<std::size_t>(f)] += 1;

            const int partner = validId(standsAsHusband(person, p, family) ? family.wife() : family.husband());
            here.partner = static_cast<int16_t>(partner);
            if (const int husband = validId(family.husband()); husband != 0) {
                surnameKeyInto(db_.person(husband), here.familysurname);
            } else {
                here.familysurname.clear();
            }

            if (partner == 0 && i == 1) {
                clearFlag(result_.nodes[self], SpouseFollows);
            } else {
                // A later marriage without a partner gets a stand-in partner
                // node, so its marriage sign and children hang where a
                // partner's would.
                if (!append(partner == 0 ? kUnknownPartner : partner, level)) return;
                TreeNode& partnerNode = result_.nodes.back();
                partnerNode.family = static_cast<int16_t>(f);
                partnerNode.flags = PartnerNode;
                if (here.morespouses == 1) setFlag(partnerNode, SpouseFollows);
                partnerNode.marriagenumber = static_cast<int16_t>(count > 1 ? i : 0);
            }

            if (partner != 0 && db_.person(partner).descendantsHidden()) continue;
            const SmallList<kMaxChildren> kids = children(family);
            if (kids.count == 0) continue;
            if (level + 1 > options_.maxGenerations || level + 1 > kDeepestWalkLevel) continue;
            if (state_.familyvisits[static_cast<std::size_t>(f)] > 1 && !options_.repeatBranches) {
                setFlag(result_.nodes.back(), RepeatedBranch);
                continue;
            }

            setFlag(result_.nodes.back(), ChildrenBelow);
            result_.deepest = std::max(result_.deepest, level + 1);
            // The children's records are read next; fetch them together
            // rather than one cache miss at a time.
            for (int k = 0; k < kids.count; ++k) prefetch(db_.person(kids[k]));
            WalkLevel& below = state_.level(level + 1);
            for (int k = 1; k <= kids.count && !result_.full; ++k) {
                below.childindex = static_cast<int16_t>(k);
                below.morechildren = k < kids.count ? 1 : 0;
                visit(kids[k - 1], level + 1);
            }
        }
        here.spouseindex = 0;
    }

private:
    // The ID when it names a slot of the table, else 0.
    int validId(int id) const { return (id > 0 && id <= db_.individualBound()) ? id : 0; }

    // The person's spouse families that exist in the table, in order.
    SmallList<kMaxSpouseFamilies> spouseFamilies(const Individual& p) const {
        SmallList<kMaxSpouseFamilies> out;
        const int count = std::clamp<int>(p.spousecount, 0, kMaxSpouseFamilies);
        for (int i = 1; i <= count; ++i) {
            const int f = p.spousefamilies[static_cast<std::size_t>(i)];
            if (f > 0 && f <= db_.familyBound() && f < static_cast<int>(state_.familyvisits.size())) out.push(f);
        }
        return out;
    }

    // The family's children that exist in the table, in order.
    SmallList<kMaxChildren> children(const Family& family) const {
        SmallList<kMaxChildren> out;
        const int count = std::clamp<int>(family.childcount, 0, kMaxChildren);
        for (int k = 1; k <= count; ++k) {
            if (const int c = validId(family.child(k)); c != 0) out.push(c);
        }
        return out;
    }

    bool append(int id, int level) {
        if (static_cast<int>(result_.nodes.size()) >= kMaxTreeNodes) {
            result_.full = true;
            return false;
        }
        TreeNode node;
        node.id = static_cast<int16_t>(id);
        node.level = static_cast<int16_t>(level);
        node.male = (id > 0 && isMale(db_.person(id))) ? 1 : 0;
        result_.nodes.push_back(node);
        return true;
    }

    const Database& db_;
    const WalkOptions& options_;
    WalkState& state_;
    WalkResult& result_;
};

}  // namespace

int maxGenerationsOption(double option11) {
    if (!(option11 > 2)) return 10;
    return option11 >= kHighestNumber ? kHighestNumber : static_cast<int>(std::floor(option11));
}

WalkResult walkDescendants(const Database& db, int subject, const WalkOptions& options, WalkState& state) {
    WalkResult result;
    state.resetVisits(std::max<int>(db.maxfamily, db.familyBound()));
    if (subject <= 0 || subject > db.individualBound()) return result;
    state.level(1).person = static_cast<int16_t>(subject);
    // Room for everyone once; repeated partners and branches may add more.
    result.nodes.reserve(static_cast<std::size_t>(std::min<int>(db.maxindividual + 1, kMaxTreeNodes)));
    Walker walker(db, options, state, result);
    walker.visit(subject, 1);
    return result;
}

}  // namespace gorvane
