// The individual pop-up menu ("Individual pop up") shown when a name is
// clicked with no command waiting. Its items are fixed; an item appears
// only once its command exists. Before it shows, the items are greyed,
// captioned and shown or hidden for the clicked person and the list the
// click came from; when it closes they go back to normal.
#pragma once

#include <QObject>
#include <functional>
#include <map>

#include "database/tables.h"
#include "mainwindow/window_extensions.h"

class QAction;
class QMenu;
class QWidget;

namespace gorvane {

class PersonPopup : public QObject {
    Q_OBJECT
public:
    explicit PersonPopup(QWidget* parent);
    ~PersonPopup() override;

    QMenu* menu() const { return menu_; }
    QAction* action(PopupItem item) const;

    // Whether an item has a command (items without one are never shown).
    void setAvailable(std::function<bool(PopupItem)> available) { available_ = std::move(available); }

    // Sets the items for `person` clicked in `source`. `compactPrintShown`:
    // the compact chart's "Print Chart" button is visible.
    void prepare(const Database& database, int person, NameSource source, bool compactPrintShown);
    // Every item enabled and at its normal visibility (the print items, the
    // branch item and their separator hidden).
    void restore();
    // Whether any item would show.
    bool hasVisibleItems() const;

Q_SIGNALS:
    void itemChosen(PopupItem item);

private:
    void setShown(PopupItem item, bool shown);

    QMenu* menu_ = nullptr;
    std::map<PopupItem, QAction*> actions_;
    QAction* printSeparator_ = nullptr;
    QAction* tagSeparator_ = nullptr;
    std::function<bool(PopupItem)> available_;
};

// Captions of the items that change with the person's tags.
inline constexpr const char* kHighlightCaption = "Highlight individual on printout";
inline constexpr const char* kRemoveHighlightCaption = "Remove highlight from individual";
inline constexpr const char* kHideCaption = "Hide individual's descendants";
inline constexpr const char* kShowDescendantsCaption = "Show individual's descendants";

}  // namespace gorvane
