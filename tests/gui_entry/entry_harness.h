// A real main window with the data-entry commands over a fresh AppState,
// the scripted prompter and the font double, and helpers that drive the
// forms as a user does: typing into boxes, choosing the gender, pressing
// buttons, picking a line in the selection form. Every linking test walks
// the tables afterwards for links written one way only.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <memory>
#include <string>

#include "editing/linking.h"
#include "entry/entry_session.h"
#include "entry/family/family_form.h"
#include "entry/individual/individual_form.h"
#include "entry/selection/selection_form.h"
#include "mainwindow/app_state.h"
#include "mainwindow/entry/entry_commands.h"
#include "mainwindow/file_commands.h"
#include "mainwindow/list_views.h"
#include "mainwindow/main_window.h"
#include "support/fake_fonts.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"

namespace gorvane::test {

#define EXPECT_LINKS_BOTH_WAYS(db)                                          \
    do {                                                                    \
        const auto faults = oneSidedLinks(db);                              \
        EXPECT_TRUE(faults.empty()) << (faults.empty() ? "" : faults[0]);   \
    } while (0)

class EntryHarness {
public:
    EntryHarness() {
        state.today = [] { return std::string("12-Jan-99"); };
        fonts.screenFonts.insert("DejaVu Sans");  // the font with the Hebrew letters
        window = std::make_unique<MainWindow>(state, prompter, fonts);
        entry = new EntryCommands(*window);
        window->resize(1400, 900);
        window->show();
    }

    Database& db() { return state.database; }
    IndividualForm& person() { return entry->individualForm(); }
    FamilyForm& family() { return entry->familyForm(); }
    SelectionForm& selection() { return entry->session().selectionForm(); }

    // "Create &New Gedcom file": the individual form opens for ID 1.
    void newFile() { newFileCommand(*window); }

    void type(IndividualBox box, const std::string& text) { person().box(box)->setText(QString::fromStdString(text)); }
    void typeName(const std::string& forenames, const std::string& surname, bool male) {
        type(IndividualBox::Forenames, forenames);
        type(IndividualBox::Surname, surname);
        (male ? person().maleButton() : person().femaleButton())->setChecked(true);
    }
    // Types a person into the blank form and presses "O.K."; returns the ID.
    int addPerson(const std::string& forenames, const std::string& surname, bool male,
                  const std::string& birth = "") {
        const int id = person().shownId();
        typeName(forenames, surname, male);
        type(IndividualBox::BirthDate, birth);
        person().okButton()->click();
        return id;
    }

    void showPerson(int id) { person().showIndividual(id); }
    void selectMarriage(int row) { person().marriagesList()->setCurrentRow(row); }
    void selectChild(int row) { family().childrenList()->setCurrentRow(row); }

    // Highlights person `id` in the selection form and takes the person.
    void take(int id) {
        ASSERT_TRUE(selection().highlight(id)) << "person " << id << " is not listed";
        selection().takeButton()->click();
    }

    std::vector<int> spouseFamilies(int id) {
        const Individual& p = db().person(id);
        return std::vector<int>(p.spousefamilies.begin() + 1, p.spousefamilies.begin() + 1 + p.spousecount);
    }
    std::vector<int> children(int f) {
        std::vector<int> out;
        for (int k = 1; k <= db().family(f).childcount; ++k) out.push_back(db().family(f).child(k));
        return out;
    }
    std::vector<std::string> lines(QListWidget* list) {
        std::vector<std::string> out;
        for (int row = 0; row < list->count(); ++row) out.push_back(list->item(row)->text().toStdString());
        return out;
    }
    std::vector<std::string> listLines(NameSource source) { return window->lists().lines(source); }
    std::string lastMessage() const {
        return prompter.messages.empty() ? std::string() : prompter.messages.back().text;
    }

    AppState state;
    ScriptedPrompter prompter;
    FakeFonts fonts;
    std::unique_ptr<MainWindow> window;
    EntryCommands* entry = nullptr;  // owned by the window
};

}  // namespace gorvane::test
