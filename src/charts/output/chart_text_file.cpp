/*
 * Builds the compact chart's text-file save and hands it to the shared text-file save.
 * textFileSave gathers the dialog, messages and content, with the heading naming the current
 * person. chartTextFileBytes and saveChartAsText both start from it, so computed bytes and the
 * saved file get the same heading and lines.
 */
#include "charts/output/chart_text_file.h"

#include "database/text.h"

namespace gorvane {

namespace {

std::string nameOf(const Database& db, int person) {
    // An out-of-range person gives a single space, so the heading still ends in a name field.
    if (person < 1 || person > db.individualBound()) return " ";
    const Individual& p = db.person(person);
    return std::string(trimRight(p.forenames)) + " " + std::string(trimRight(p.surname));
}

TextFileSave textFileSave(const ChartTextSave& save) {
    FileDialogRequest dialog;
    dialog.caption = "Save as Text File";
    dialog.filter = "Text files (*.txt)";
    dialog.initialName = proposedTextFileName(save.db, save.currentperson);
    return {save.db,
            save.prompter,
            save.today,
            dialog,
            "Chart is being processed for saving as text file on disc",
            "Saving Cancelled ... please select from the menu or toolbar",
            "chart",
            {"Descendants chart for ... " + nameOf(save.db, save.currentperson), save.lines, "Chart"}};
}

}  // namespace

std::string proposedTextFileName(const Database& db, int person) {
    std::string name;
    if (person >= 1 && person <= db.individualBound()) {
        const Individual& p = db.person(person);
        name = std::string(trim(p.forenames)) + " " + std::string(trim(p.surname));
    }
    // Counts characters, not bytes. With no valid person the name is empty, so "FAMILY.GED" gives
    // "FAMILY.TXT", and a file name under 3 bytes gives just "TXT".
    if (charCount(name) < 4) {
        const std::string& file = db.currentfile;
        return (file.size() >= 3 ? file.substr(0, file.size() - 3) : std::string()) + "TXT";
    }
    return name + ".txt";
}

std::string chartTextFileBytes(const ChartTextSave& save, const std::string& path) {
    return textFileBytes(save.db, textFileSave(save).content, path, save.today);
}

TextSaveResult saveChartAsText(ChartTextSave& save) {
    std::string fileLine;
    const TextSaveResult result = saveTextFile(textFileSave(save), fileLine);
    // The window's file line is told only of a completed save, and only when a callback was given.
    if (result == TextSaveResult::Saved && save.fileLine) save.fileLine(fileLine);
    return result;
}

}  // namespace gorvane
