/*
 * Exports the file in memory. It asks for a file name, writes GEDCOM text from a copy of the
 * tables, and passes that text through the sharing filter. The result may then be reshaped as
 * GEDCOM 7, as a GEDZIP archive with its media, or back into GEDCOM 5, before replaceFiles writes
 * it. A cancel or a failed write comes back in ExportResult.error with the prompt line set; only a
 * written file sets `saved` and the share counts.
 */
#include "files/commands/export_command.h"

#include "files/commands/open_command.h"
#include <filesystem>
#include <fstream>
#include <set>

#include "files/commands/save_file_name.h"
#include "files/gedcom/gedcom7/gedzip.h"
#include "files/gedcom/gedcom7/to_gedcom5.h"
#include "files/gedcom/gedcom7/to_gedcom7.h"
#include "files/gedcom/tree/gedcom_tree.h"
#include "files/gedcom/gedcom_writer.h"
#include "files/gedcom/gedcom_writer_dates.h"
#include "files/gedcom/write_selection.h"
#include "files/storage/safe_file.h"

namespace gorvane {

namespace {

// Turns each %XX into its byte, so "a%20b" gives "a b". A '%' without two characters after it is
// copied as it is.
std::string percentDecoded(std::string_view uri) {
    std::string out;
    for (std::size_t i = 0; i < uri.size(); ++i) {
        if (uri[i] == '%' && i + 2 < uri.size()) {
            out += static_cast<char>(std::stoi(std::string(uri.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            out += uri[i];
        }
    }
    return out;
}

// Puts each media file the records name and that exists into the archive:
// a relative path as it is, any other under "media/" with the FILE line
// changed to match.
void collectMedia(GedcomTree& tree, const std::string& folder, std::vector<ZipEntry>& entries) {
    namespace fs = std::filesystem;
    std::set<std::string> taken;
    const auto visit = [&](const auto& self, GedcomNode& line) -> void {
        if (line.tag == "FILE" && !line.value.empty()) {
            std::string path = percentDecoded(line.value);
            // A path with no scheme is local and is looked up under the media folder. A file: URI
            // is opened where it points, and any other scheme is never read.
            const bool local = path.find("://") == std::string::npos && !path.starts_with("file:");
            if (path.starts_with("file://")) path = path.substr(7);
            if (path.size() > 2 && path[0] == '/' && path[2] == ':') path = path.substr(1);
            const fs::path source = local ? fs::path(folder) / path : fs::path(path);
            std::error_code error;
            if ((local || line.value.starts_with("file:")) && fs::is_regular_file(source, error)) {
                // A local path accepted by safeArchivePath keeps its own name in the archive, and
                // any other file goes under "media/" by its file name alone. A name already taken
                // is not read again, but its FILE line is still pointed at that entry.
                std::string name = local && safeArchivePath(path) ? path : "media/" + source.filename().string();
                if (!taken.contains(name)) {
                    std::ifstream in(source, std::ios::binary);
                    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                    entries.push_back({name, std::move(bytes)});
                    taken.insert(name);
                }
                // The FILE line is rewritten as a file URI only when the archive name differs from
                // the decoded path.
                if (name != path) line.value = fileUri(name);
            }
        }
        for (GedcomNode& under : line.children) self(self, under);
    };
    for (GedcomNode& record : tree.records) visit(visit, record);
}

}  // namespace

ExportResult runExport(SaveContext context, const ExportRequest& request) {
    Prompter& prompter = context.prompter;
    ExportResult result;
    prompter.prompt(kExportPreparingPrompt);
    const std::optional<ChosenSaveFile> chosen =
        chooseSaveFile(prompter, replaceLastThree(context.database.currentfile, "ged"));
    if (!chosen) {
        result.error = "Cancel was selected";
        prompter.prompt(saveFailedPrompt(result.error));
        return result;
    }
    result.path = chosen->path;
    prompter.busy(true);

    // The writer stores the dates it checks: it works on a copy.
    Database copy = context.database;
    GedcomHeader header;
    header.date = context.today;
    header.fileName = headerFileName(fileNameOnly(chosen->path));
    header.originator = {copy.originatorname, copy.originatoraddress, copy.originatorphone};
    DateChecker dates(prompter, context.dateOrder);
    const GedcomText gedcom = writeGedcomText(copy, ordinarySelection(copy), header, dates, &prompter);
    SharedCopy shared = makeShareCopy(gedcom.bytes, request.share);
    // The chosen extension alone selects GEDZIP, even when gedcom7 was not asked for; GEDZIP
    // content is always converted to GEDCOM 7.
    const bool gedzip = chosen->path.ends_with(".gdz") || chosen->path.ends_with(".GDZ");
    if (request.gedcom7 || gedzip) {
        GedcomTree tree = parseGedcomTree(shared.text);
        convertToGedcom7(tree, request.today);
        if (gedzip) {
            // The "gedcom.ged" entry is put first and filled only after collectMedia, because
            // collecting rewrites FILE lines in the tree.
            std::vector<ZipEntry> entries{{"gedcom.ged", {}}};
            collectMedia(tree, request.mediaFolder, entries);
            entries.front().bytes = writeGedcomTree(tree);
            shared.text = writeZipArchive(entries);
        } else {
            shared.text = writeGedcomTree(tree);
        }
    } else {
        GedcomTree tree = parseGedcomTree(shared.text);
        // A GEDCOM 5 export is converted down whenever the tree holds GEDCOM 7 structures;
        // otherwise the shared text is written as it came.
        if (request.gedcom5 || holdsGedcom7Structures(tree)) {
            convertToGedcom5(tree);
            shared.text = writeGedcomTree(tree);
        }
    }

    std::vector<FileReplacement> files;
    // When the dialog gave a backup path, that entry goes ahead of the new file with the chosen
    // path in its third field, so both are handled by one replaceFiles call.
    if (!chosen->backupPath.empty()) files.push_back({chosen->backupPath, {}, chosen->path});
    files.push_back({chosen->path, std::move(shared.text), {}});
    const FileResult written = replaceFiles(files);
    // Progress is reset and the busy state cleared before any message, whether or not the write
    // succeeded.
    prompter.progress(0, 0);
    prompter.busy(false);
    if (!written.ok) {
        result.error = written.error;
        prompter.prompt(saveFailedPrompt(result.error));
        prompter.message(saveFailedMessage(result.error), kSaveFailedCaption, MessageIcon::Exclamation);
        return result;
    }
    result.saved = true;
    result.counts = shared.counts;
    result.summary = shareSummary(shared.counts);
    prompter.prompt(kExportCompletePrompt);
    return result;
}

}  // namespace gorvane
