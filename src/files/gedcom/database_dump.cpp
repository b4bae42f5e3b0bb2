/*
 * Writes the database and the options as text lines of the form name=value: text is quoted with
 * escapes, numbers are written in decimal. Lines follow a fixed order: the file fields, each
 * individual from id 0, each family from 0, then the option slots, margins and font sizes. dumpAll
 * joins the database part and the options part.
 */
#include "files/gedcom/database_dump.h"

#include <algorithm>
#include <cstdio>

namespace gorvane {

namespace {

void textLine(std::string& out, std::string_view name, std::string_view value) {
    out += name;
    out += '=';
    out += dumpQuoted(value);
    out += '\n';
}

void numberLine(std::string& out, std::string_view name, long long value) {
    out += name;
    out += '=';
    out += std::to_string(value);
    out += '\n';
}

// Writes values[first] through values[last], both included, separated by single spaces.
template <typename Array>
void numbersLine(std::string& out, std::string_view name, const Array& values, std::size_t first,
                 std::size_t last) {
    out += name;
    out += '=';
    for (std::size_t i = first; i <= last; ++i) {
        if (i != first) out += ' ';
        out += std::to_string(values[i]);
    }
    out += '\n';
}

void dumpIndividual(std::string& out, int id, const Individual& p) {
    const std::string prefix = "individual[" + std::to_string(id) + "].";
    const auto text = [&](const char* field, const std::string& value) { textLine(out, prefix + field, value); };
    text("forenames", p.forenames);
    text("surname", p.surname);
    text("sex", p.sex);
    text("birthdate", p.birthdate);
    text("deathdate", p.deathdate);
    text("birthplace", p.birthplace);
    text("deathplace", p.deathplace);
    text("burialplace", p.burialplace);
    text("birthsource", p.birthsource);
    text("deathsource", p.deathsource);
    text("occupation", p.occupation);
    text("address", p.address);
    text("phone", p.phone);
    text("alias", p.alias);
    text("foreignname", p.foreignname);
    text("treenote", p.treenote);
    text("hiddennote", p.hiddennote);
    numberLine(out, prefix + "parentfamily", p.parentfamily);
    // Slots 1 to kMaxSpouseFamilies are written; slot 0 is left out.
    numbersLine(out, prefix + "spousefamilies", p.spousefamilies, 1, kMaxSpouseFamilies);
    numberLine(out, prefix + "spousecount", p.spousecount);
    numberLine(out, prefix + "tagflags", p.tagflags);
}

void dumpFamily(std::string& out, int number, const Family& f) {
    const std::string prefix = "family[" + std::to_string(number) + "].";
    numberLine(out, prefix + "husband", f.husband());
    numberLine(out, prefix + "wife", f.wife());
    // The children are the member slots kFirstChildSlot to kLastMemberSlot; husband and wife come
    // from their own accessors.
    numbersLine(out, prefix + "children", f.members, kFirstChildSlot, kLastMemberSlot);
    numberLine(out, prefix + "childcount", f.childcount);
    textLine(out, prefix + "marriagedate", f.marriagedate);
    textLine(out, prefix + "marriageplace", f.marriageplace);
    textLine(out, prefix + "marriagesource", f.marriagesource);
    textLine(out, prefix + "familynote", f.familynote);
}

}  // namespace

// A quote or backslash gets a backslash before it, a control byte or 0x7F becomes "\x" and two hex
// digits (a tab is "\x09"), and bytes from 0x80 pass through unchanged, so UTF-8 text stays
// readable.
std::string dumpQuoted(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (b < 0x20 || b == 0x7F) {
            char escape[8];
            // The longest escape, "\x7F", is four characters and fits the eight-byte buffer with
            // its terminator.
            std::snprintf(escape, sizeof escape, "\\x%02X", b);
            out += escape;
        } else {
            out += c;
        }
    }
    out += '"';
    return out;
}

std::string dumpDatabase(const Database& db) {
    std::string out;
    textLine(out, "file.currentfile", db.currentfile);
    numberLine(out, "file.datachanged", db.datachanged ? 1 : 0);
    textLine(out, "file.filedate", db.filedate);
    textLine(out, "file.originatorname", db.originatorname);
    textLine(out, "file.originatoraddress", db.originatoraddress);
    textLine(out, "file.originatorphone", db.originatorphone);
    numberLine(out, "maxindividual", db.maxindividual);
    numberLine(out, "maxfamily", db.maxfamily);
    // Ids 0 through the smaller of maxindividual and individualBound() are written, both ends
    // included, so a maxindividual past the bound stops at the bound.
    const int lastId = std::min<int>(db.maxindividual, db.individualBound());
    for (int id = 0; id <= lastId; ++id) dumpIndividual(out, id, db.person(id));
    const int lastFamily = std::min<int>(db.maxfamily, db.familyBound());
    for (int f = 0; f <= lastFamily; ++f) dumpFamily(out, f, db.family(f));
    return out;
}

std::string dumpParams(const Params& params) {
    std::string out;
    // One line per kOptionSlots entry in table order, tagged "number" or "text" by the slot's
    // isNumber.
    for (const OptionSlot& option : kOptionSlots) {
        const ParamSlot& value = params[option.slot];
        out += "params[" + std::to_string(option.slot) + "]=";
        if (value.isNumber) {
            out += "number " + formatNumber(value.number);
        } else {
            out += "text " + dumpQuoted(value.text);
        }
        out += '\n';
    }
    // Margins go through formatNumber; the font sizes are written as plain integers.
    out += "params.leftmargin=" + formatNumber(params.leftmargin) + '\n';
    out += "params.topmargin=" + formatNumber(params.topmargin) + '\n';
    out += "params.rightmargin=" + formatNumber(params.rightmargin) + '\n';
    out += "params.bottommargin=" + formatNumber(params.bottommargin) + '\n';
    out += "params.titlefontsize=" + std::to_string(params.titlefontsize) + '\n';
    out += "params.namefontsize=" + std::to_string(params.namefontsize) + '\n';
    return out;
}

std::string dumpAll(const Database& db, const Params& params) { return dumpDatabase(db) + dumpParams(params); }

}  // namespace gorvane
