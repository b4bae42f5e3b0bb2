// Reading and writing the options file; the apply and defaults routines are
// in options_file_apply.cpp.
#include "files/options/options_file.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "database/text.h"
#include "files/gedcom/line_splitter.h"
#include "files/gedcom/text_encoding.h"
#include "files/storage/safe_file.h"

namespace gorvane {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// One ID of a tag list: an integer with spaces around it allowed.
std::optional<long> readId(std::string_view line) {
    const std::string_view body = trim(line);
    std::size_t i = 0;
    if (i < body.size() && (body[i] == '-' || body[i] == '+')) ++i;
    if (i == body.size() || body.size() - i > 9) return std::nullopt;
    long value = 0;
    for (; i < body.size(); ++i) {
        if (body[i] < '0' || body[i] > '9') return std::nullopt;
        value = value * 10 + (body[i] - '0');
    }
    return body.front() == '-' ? -value : value;
}

// Reads one tag list of `count` IDs from lines[next...] into `flags`.
bool readTagList(const std::vector<std::string_view>& lines, std::size_t& next, double count, int16_t bit,
                 std::vector<int16_t>& flags) {
    for (double done = 0; done + 1 <= count; ++done) {
        if (next >= lines.size()) return false;  // too few lines
        const std::optional<long> id = readId(lines[next++]);
        if (!id || *id < 0 || *id >= static_cast<long>(flags.size())) return false;
        flags[static_cast<std::size_t>(*id)] |= bit;
    }
    return true;
}

std::string slotLine(const ParamSlot& slot) {
    std::string text = slot.str();
    // A line break inside a text would shift every later slot.
    for (char& c : text) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return text;
}

int highestTaggableId(const Database& database) {
    return std::min(static_cast<int>(database.maxindividual), database.individualBound());
}

std::string errorDescription(int error) {
    return error != 0 ? std::string(std::strerror(error)) : std::string("the file could not be written");
}

}  // namespace

std::string optionsPathFor(std::string_view gedcomPath) {
    const std::size_t keep = gedcomPath.size() >= 3 ? gedcomPath.size() - 3 : 0;
    return std::string(gedcomPath.substr(0, keep)) + "gvp";
}

OptionsResult readOptionsFrom(std::istream& in, OptionsContext context) {
    std::ostringstream buffer;
    buffer << in.rdbuf();
    std::string content = buffer.str();
    if (content.empty()) return {OptionsOutcome::NotFound, kDataLoadedPrompt};
    // The file is UTF-8; an older one in code page 1252 is converted, so
    // that the slots always hold UTF-8. Lines end as GEDCOM lines do (CR LF,
    // LF CR, LF or CR), one line end each.
    if (!isValidUtf8(content)) content = cp1252ToUtf8(content);

    const std::vector<std::string_view> lines = splitLines(content);
    if (lines.empty() || lines.front().find(kOptionsMarker) == std::string_view::npos) {
        return {OptionsOutcome::NotFound, kDataLoadedPrompt};
    }

    // Everything is read into copies first: a file that breaks off part way
    // leaves the options and tags in force untouched.
    if (lines.size() < 1 + kOptionSlots.size()) return {OptionsOutcome::ReadFailed, kDataLoadedPrompt};
    Params read = context.params;
    // Slot n is line n + 1, after the marker.
    for (const OptionSlot& option : kOptionSlots) read[option.slot].set(lines[static_cast<std::size_t>(option.slot)]);

    Database& database = context.database;
    std::vector<int16_t> flags(database.individuals.size(), 0);
    for (std::size_t id = 0; id < flags.size(); ++id) flags[id] = database.individuals[id].tagflags;
    for (int id = 1; id <= highestTaggableId(database); ++id) flags[static_cast<std::size_t>(id)] = 0;

    std::size_t next = 1 + kOptionSlots.size();
    if (!readTagList(lines, next, read.num(slot::kHighlightCount), kTagHighlight, flags) ||
        !readTagList(lines, next, read.num(slot::kHiddenCount), kTagHideDescendants, flags)) {
        return {OptionsOutcome::ReadFailed, kDataLoadedPrompt};
    }

    context.params.slots = read.slots;
    for (std::size_t id = 0; id < flags.size(); ++id) database.individuals[id].tagflags = flags[id];
    OptionsResult result = applyOptions(context);
    result.hebrewNames = read.otherNameOption() == kForeignNameHebrew;
    return result;
}

OptionsResult readOptions(const std::string& path, OptionsContext context) {
    // Only a regular file is read: a folder or a named pipe of that name
    // counts as no options file, and a pipe is never waited on.
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(path, ignored)) return {OptionsOutcome::NotFound, kDataLoadedPrompt};
    std::string bytes;
    if (!readFileBytes(path, bytes).ok) return {OptionsOutcome::ReadFailed, kDataLoadedPrompt};
    std::istringstream in(std::move(bytes));
    return readOptionsFrom(in, context);
}

void writeOptionsTo(std::ostream& out, const Database& database, Params& params, const Renumbering* renumber) {
    std::vector<int> highlighted;
    std::vector<int> hidden;
    for (int id = 1; id <= highestTaggableId(database); ++id) {
        const Individual& person = database.person(id);
        if (person.highlighted()) highlighted.push_back(id);
        if (person.descendantsHidden()) hidden.push_back(id);
    }
    params[slot::kHighlightCount].set(static_cast<double>(highlighted.size()));
    params[slot::kHiddenCount].set(static_cast<double>(hidden.size()));

    const auto written = [renumber](int id) -> int {
        if (!renumber) return id;
        return static_cast<std::size_t>(id) < renumber->size() ? (*renumber)[static_cast<std::size_t>(id)] : 0;
    };
    out << kOptionsMarker << kLineEnd;
    for (const OptionSlot& option : kOptionSlots) out << slotLine(params[option.slot]) << kLineEnd;
    for (const int id : highlighted) out << written(id) << kLineEnd;
    for (const int id : hidden) out << written(id) << kLineEnd;
}

std::string optionsText(const Database& database, Params& params, const Renumbering* renumber) {
    std::ostringstream out;
    writeOptionsTo(out, database, params, renumber);
    return out.str();
}

OptionsWriteResult writeOptions(const std::string& path, const Database& database, Params& params,
                                const Renumbering* renumber) {
    namespace fs = std::filesystem;
    const std::string text = optionsText(database, params, renumber);

    // Written beside the target under a fresh name and renamed over it, so a
    // failed write never leaves half an options file.
    std::random_device random;
    std::string temporary;
    std::error_code ignored;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = path + ".tmp" + std::to_string(random() % 1000000);
        if (!fs::exists(temporary, ignored)) break;
    }
    errno = 0;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return {false, errorDescription(errno)};
        out << text;
        out.flush();
        if (!out) {
            const int error = errno;
            out.close();
            fs::remove(temporary, ignored);
            return {false, errorDescription(error)};
        }
        out.close();
        if (out.fail()) {
            fs::remove(temporary, ignored);
            return {false, errorDescription(errno)};
        }
    }
    std::error_code renamed;
    fs::rename(temporary, path, renamed);
    if (renamed) {
        fs::remove(temporary, ignored);
        return {false, renamed.message()};
    }
    return {};
}

}  // namespace gorvane
