#include "charts/output/chart_text_file.h"

#include "charts/traditional/tree_printout.h"
#include "database/text.h"
#include "files/storage/safe_file.h"

namespace gorvane {

namespace {

constexpr std::string_view kClosing = " ... please select from the menu or toolbar";

std::string nameOf(const Database& db, int person) {
    if (person < 1 || person > db.individualBound()) return " ";
    const Individual& p = db.person(person);
    return std::string(trimRight(p.forenames)) + " " + std::string(trimRight(p.surname));
}

TextSaveResult failed(ChartTextSave& save, const std::string& description) {
    save.prompter.prompt("Saving Cancelled " + description + std::string(kClosing));
    save.prompter.busy(false);
    save.prompter.message("Saving Cancelled ... " + description + " ...  Your chart has NOT been saved to disk",
                          "Saving was unsuccessful", MessageIcon::Exclamation);
    return TextSaveResult::Failed;
}

}  // namespace

std::string proposedTextFileName(const Database& db, int person) {
    std::string name;
    if (person >= 1 && person <= db.individualBound()) {
        const Individual& p = db.person(person);
        name = std::string(trim(p.forenames)) + " " + std::string(trim(p.surname));
    }
    if (charCount(name) < 4) {
        const std::string& file = db.currentfile;
        return (file.size() >= 3 ? file.substr(0, file.size() - 3) : std::string()) + "TXT";
    }
    return name + ".txt";
}

std::string chartTextFileBytes(const ChartTextSave& save, const std::string& path) {
    std::string bytes;
    auto line = [&bytes](const std::string& text) { bytes += text + "\r\n"; };
    line("Descendants chart for ... " + nameOf(save.db, save.currentperson));
    for (const std::string& l : save.lines) line(l);
    line("");
    line("Chart produced from File " + save.db.currentfile + " updated " + save.db.filedate);
    line("This text file, " + path + ", saved on " + save.today + " using " + std::string(kProgramVersionText));
    return bytes;
}

TextSaveResult saveChartAsText(ChartTextSave& save) {
    save.prompter.prompt("Chart is being processed for saving as text file on disc");
    FileDialogRequest request;
    request.caption = "Save as Text File";
    request.filter = "Text files (*.txt)";
    request.initialName = proposedTextFileName(save.db, save.currentperson);
    std::string path;
    for (;;) {
        const std::optional<std::string> chosen = save.prompter.saveFileName(request);
        if (!chosen || chosen->empty()) {
            save.prompter.prompt("Saving Cancelled" + std::string(kClosing));
            return TextSaveResult::Cancelled;
        }
        path = *chosen;
        if (upper(path).find("UNTITLED") != std::string::npos) {
            save.prompter.message("Please choose a different name for your file", "'Untitled' file",
                                  MessageIcon::Exclamation);
            continue;
        }
        if (path.find('.') == std::string::npos) path += ".txt";
        if (fileState(path) == FileState::NonEmpty &&
            save.prompter.messageWithDefault("File already exists, O.K. to overwrite? ", "Overwrite warning",
                                             MessageIcon::Question, MessageButtons::YesNo,
                                             MessageAnswer::No) != MessageAnswer::Yes) {
            continue;
        }
        break;
    }

    save.prompter.busy(true);
    const FileResult written = replaceFiles({FileReplacement{path, chartTextFileBytes(save, path), {}}});
    if (!written.ok) return failed(save, written.error);
    if (save.fileLine) save.fileLine("Gedcom format file " + save.db.currentfile + " now in memory");
    save.prompter.prompt("Saving of text file complete" + std::string(kClosing));
    save.prompter.busy(false);
    return TextSaveResult::Saved;
}

}  // namespace gorvane
