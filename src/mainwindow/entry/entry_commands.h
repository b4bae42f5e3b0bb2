// The data-entry forms in the main window: "Add &New Individual" and its
// toolbar icon, "Religious/&Foreign Name Option ..." and its icon, the
// individual form behind double-clicks and "Show details", and the question
// about unsaved typing before new, open, append and exit. The forms
// themselves live in entry/; this object hands them the program state and
// the window services they need.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

namespace gorvane {

class EntrySession;
class FamilyForm;
class IndividualForm;
class MainWindow;

class EntryCommands : public QObject {
    Q_OBJECT
public:
    explicit EntryCommands(MainWindow& window);
    ~EntryCommands() override;

    EntrySession& session() { return *session_; }
    IndividualForm& individualForm();
    // The family group builder opens its new family here (showFamily()).
    FamilyForm& familyForm();

    // "Add &New Individual".
    void addNewIndividual();
    // "Religious/&Foreign Name Option ...".
    void foreignNameOption();
    // The individual form's "&Print" button prints the details page of the
    // person it shows through this routine.
    void setDetailsPrintout(std::function<void(int id)> printout);
    // Run after every edit, for the displays on the screen that are not the
    // background lists (a chart, the address list).
    void setAfterEdit(std::function<void()> routine) { afterEdit_ = std::move(routine); }

private:
    void addPersonToLists(int id);
    void listsAfterEdit(int id);
    void prepareForNewPerson();

    MainWindow& window_;
    std::unique_ptr<EntrySession> session_;
    std::function<void()> afterEdit_;
};

}  // namespace gorvane
