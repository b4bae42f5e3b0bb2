// The data-entry forms of one run: the individual form, the family form,
// the partner and child selection form and the religious/foreign name
// option form. They hand control to each other through `entrymode`,
// `currentfamily` and the navigation pick codes; the session owns them and
// lets each reach the others.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

#include "editing/edit_scope.h"
#include "entry/entry_context.h"

class QWidget;

namespace gorvane {

class IndividualForm;
class FamilyForm;
class SelectionForm;
class ForeignNameOptionForm;
enum class LinkRefusal;
struct SelectionOutcome;

class EntrySession : public QObject {
    Q_OBJECT
public:
    // `parent`: the main window; the forms are its dialog windows.
    EntrySession(EntryContext context, EntryHost host, QWidget* parent);
    ~EntrySession() override;

    EntryContext& context() { return context_; }
    EntryHost& host() { return host_; }
    Database& database() { return context_.database; }
    LinkingState& linking() { return context_.linking; }
    Prompter& prompter() { return context_.prompter; }

    IndividualForm& individualForm();
    FamilyForm& familyForm();
    SelectionForm& selectionForm();
    ForeignNameOptionForm& optionForm();

    // The main window's width and left edge (pixels).
    QRect windowGeometry() const;

    // The finishing steps after the selection form has linked someone.
    void finishSelection(const SelectionOutcome& outcome);
    // One edit of the tables, named for the Edit menu; it ends with the scope.
    EditScope beginEdit(std::string name) { return EditScope(context_.database, context_.history, std::move(name)); }
    // Shows the message for a refused link; false when there was none.
    bool refused(LinkRefusal refusal);

    // Asks whether typing held in a form is to be stored, before the data
    // goes away (new file, open, append, exit). `replacingData`: the forms
    // are then hidden, as the records they showed are gone.
    void offerUnsavedTyping(bool replacingData);

    // Puts the forms in the layout the religious/foreign name option asks.
    void applyForeignNameLayout();

private:
    EntryContext context_;
    EntryHost host_;
    QWidget* parent_;
    // Windows of the main window; the session deletes them first.
    QPointer<IndividualForm> individual_;
    QPointer<FamilyForm> family_;
    QPointer<SelectionForm> selection_;
    QPointer<ForeignNameOptionForm> option_;
};

}  // namespace gorvane
