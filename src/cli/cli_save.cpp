// save IN OUT [--compact] [--day-first|--month-first]: loads IN as an open
// does and saves it as OUT with its options file, as the ordinary or the
// compacted save would, answering every question itself (see BatchPrompter).
//
// With --living exclude|names|full, --no-notes or --no-media the save is an
// export of a copy safe to share (see files/gedcom/sharing/share_copy.h):
// no options file, and records marked "RESN privacy" left out unless
// --keep-private is given. What was left out is said on standard error.
// With --gedcom7 (or an OUT ending ".gdz", a GEDZIP archive with the media
// the records point to) the copy is GEDCOM 7.0; with --gedcom5 it is
// GEDCOM 5.5.1, the GEDCOM 7 structures of a file read as 7 converted back.
#include <filesystem>
#include <iostream>

#include "cli/batch_prompter.h"
#include "cli/cli_load.h"
#include "cli/command_table.h"
#include "cli/commands.h"
#include "files/commands/export_command.h"
#include "files/commands/save_command.h"
#include "files/dates/today.h"
#include "files/gedcom/gedcom_writer.h"

namespace gorvane::cli {

namespace {

std::optional<LivingPeople> livingMode(std::string_view word) {
    if (word == "exclude") return LivingPeople::Exclude;
    if (word == "names") return LivingPeople::NamesOnly;
    if (word == "full") return LivingPeople::Full;
    return std::nullopt;
}

}  // namespace

int save(const Args& args) {
    std::vector<std::string> files;
    bool compact = false;
    bool sharing = false;
    bool gedcom7 = false;
    bool gedcom5 = false;
    ShareOptions share;
    share.living = LivingPeople::Full;
    DateOrder order = DateOrder::DayFirst;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--compact") {
            compact = true;
        } else if (arg == "--day-first") {
            order = DateOrder::DayFirst;
        } else if (arg == "--month-first") {
            order = DateOrder::MonthFirst;
        } else if (arg == "--living") {
            const std::optional<LivingPeople> mode = i + 1 < args.size() ? livingMode(args[i + 1]) : std::nullopt;
            if (!mode) return usageError({"save"});
            share.living = *mode;
            sharing = true;
            ++i;
        } else if (arg == "--no-notes") {
            share.leaveOutNotes = sharing = true;
        } else if (arg == "--no-media") {
            share.leaveOutMedia = sharing = true;
        } else if (arg == "--gedcom7") {
            gedcom7 = true;
        } else if (arg == "--gedcom5") {
            gedcom5 = true;
        } else if (arg == "--keep-private") {
            share.leaveOutPrivate = false;
        } else if (arg.starts_with("--")) {
            return usageError({"save"});
        } else {
            files.push_back(arg);
        }
    }
    // Records marked private are left out of a copy made to share, not of a
    // copy in another form.
    if (!sharing) share.leaveOutPrivate = false;
    const bool gedzip = files.size() == 2 && files[1].ends_with(".gdz");
    if (files.size() != 2 || ((sharing || gedcom7 || gedcom5 || gedzip) && compact) || (gedcom5 && (gedcom7 || gedzip))) {
        return usageError({"save"});
    }

    CliSession session;
    const OpenOutcome opened = openForCli(session, files[0]);
    if (!opened.loaded) {
        std::cerr << loadFailure(opened) << '\n';
        return 1;
    }

    BatchPrompter prompter(files[1], std::cerr);
    SaveContext context{session.database, session.params, prompter, order, todayMediumDate(), false};
    if (sharing || gedcom7 || gedcom5 || gedzip) {
        share.currentYear = currentYear();
        ExportRequest request;
        request.share = share;
        request.gedcom7 = gedcom7;
        request.gedcom5 = gedcom5;
        request.mediaFolder = std::filesystem::path(files[0]).parent_path().string();
        request.today = todayDate();
        const ExportResult exported = runExport(context, request);
        if (!exported.saved) return 1;
        if (sharing) std::cerr << exported.summary << '\n';
        return 0;
    }
    SaveRequest request;
    request.kind = compact ? SaveKind::Compacted : SaveKind::Ordinary;
    const SaveResult saved = runSave(context, request);
    if (!saved.saved) return 1;
    return 0;
}

}  // namespace gorvane::cli
