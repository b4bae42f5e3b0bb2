/*
 * Builds the individual pop-up from a fixed table of items and captions, and each action emits
 * itemChosen with its own item. prepare() first calls restore() to reset every action, then greys,
 * recaptions and shows or hides items for the clicked person and the list the click came from.
 * setShown() combines the requested visibility with the available_ callback, so an item with no
 * command stays hidden whatever prepare() asks. hasVisibleItems() lets a caller skip opening a
 * menu that would be empty.
 */
#include "mainwindow/person_popup.h"

#include <QAction>
#include <QMenu>

namespace gorvane {

namespace {

struct ItemCaption {
    PopupItem item;
    const char* caption;
};

// Table order is menu order. The constructor puts a separator before PrintTree and another before
// Highlight.
constexpr ItemCaption kItems[] = {
    {PopupItem::ShowDetails, "Show details"},
    {PopupItem::ShowTree, "Show traditional family tree"},
    {PopupItem::ShowCompact, "Show compact descendants chart"},
    {PopupItem::ShowAncestry, "Show ancestry chart"},
    {PopupItem::FindRelationship, "Find relationship with ...."},
    {PopupItem::FindAllRelationships, "Find all relationships with ...."},
    {PopupItem::PrintTree, "Print traditional family tree"},
    {PopupItem::PrintCompact, "Print compact descendants chart"},
    {PopupItem::Highlight, kHighlightCaption},
    {PopupItem::Hide, kHideCaption},
    {PopupItem::SaveBranch, "Save Branch GEDCOM file"},
};

// These three items are shown only by prepare()'s RootList case.
bool hiddenNormally(PopupItem item) {
    return item == PopupItem::PrintTree || item == PopupItem::PrintCompact || item == PopupItem::SaveBranch;
}

// Children over all of the person's spouse families.
int childrenOf(const Database& database, const Individual& person) {
    int total = 0;
    for (int slot = 1; slot <= person.spousecount && slot <= kMaxSpouseFamilies; ++slot) {
        const int f = person.spousefamilies[static_cast<std::size_t>(slot)];
        if (f > 0 && f <= database.familyBound()) total += database.family(f).childcount;
    }
    return total;
}

}  // namespace

PersonPopup::PersonPopup(QWidget* parent) : QObject(parent) {
    menu_ = new QMenu(QStringLiteral("Individual pop up"), parent);
    menu_->setObjectName("individualPopup");
    // The separator pointers are stored here because restore() and prepare() show and hide them
    // later.
    for (const auto& entry : kItems) {
        if (entry.item == PopupItem::PrintTree) printSeparator_ = menu_->addSeparator();
        if (entry.item == PopupItem::Highlight) tagSeparator_ = menu_->addSeparator();
        QAction* action = menu_->addAction(QString::fromUtf8(entry.caption));
        // The item is copied into the lambda so that each action emits its own item rather than
        // the loop's last one.
        const PopupItem item = entry.item;
        connect(action, &QAction::triggered, this, [this, item] { Q_EMIT itemChosen(item); });
        actions_[item] = action;
    }
    // Both separators exist by now, since kItems holds PrintTree and Highlight, and restore()
    // dereferences them.
    restore();
}

PersonPopup::~PersonPopup() = default;

QAction* PersonPopup::action(PopupItem item) const {
    auto found = actions_.find(item);
    return found == actions_.end() ? nullptr : found->second;
}

void PersonPopup::setShown(PopupItem item, bool shown) {
    // With no callback set, every item counts as available.
    const bool available = !available_ || available_(item);
    actions_.at(item)->setVisible(shown && available);
}

void PersonPopup::restore() {
    for (const auto& [item, action] : actions_) {
        action->setEnabled(true);
        setShown(item, !hiddenNormally(item));
    }
    actions_.at(PopupItem::Highlight)->setText(QString::fromUtf8(kHighlightCaption));
    actions_.at(PopupItem::Hide)->setText(QString::fromUtf8(kHideCaption));
    // The print separator goes with the print items, which are hidden normally.
    printSeparator_->setVisible(false);
    tagSeparator_->setVisible(true);
}

void PersonPopup::prepare(const Database& database, int person, NameSource source, bool compactPrintShown) {
    restore();
    // A person outside 1..individualBound leaves the menu exactly as restore() set it.
    if (person < 1 || person > database.individualBound()) return;
    const Individual& who = database.person(person);
    const bool fromRoot = source == NameSource::RootList;

    // On root-list clicks these items stay enabled whatever the person's families are; ancestry is
    // hidden there anyway.
    if (!fromRoot) {
        actions_.at(PopupItem::ShowAncestry)->setEnabled(who.parentfamily != 0);
        // Both charts need at least one child across all spouse families.
        const bool hasChildren = childrenOf(database, who) > 0;
        actions_.at(PopupItem::ShowCompact)->setEnabled(hasChildren);
        actions_.at(PopupItem::ShowTree)->setEnabled(hasChildren);
    }

    actions_.at(PopupItem::Highlight)
        ->setText(QString::fromUtf8(who.highlighted() ? kRemoveHighlightCaption : kHighlightCaption));
    actions_.at(PopupItem::Hide)
        ->setText(QString::fromUtf8(who.descendantsHidden() ? kShowDescendantsCaption : kHideCaption));

    switch (source) {
        // The tag separator shows only while the compact chart's print button is visible.
        case NameSource::CompactList: tagSeparator_->setVisible(compactPrintShown); break;
        case NameSource::AncestryLabel: setShown(PopupItem::Hide, false); break;
        case NameSource::RootList:
            setShown(PopupItem::Highlight, false);
            setShown(PopupItem::Hide, false);
            setShown(PopupItem::ShowAncestry, false);
            setShown(PopupItem::PrintCompact, true);
            setShown(PopupItem::PrintTree, true);
            setShown(PopupItem::SaveBranch, true);
            printSeparator_->setVisible(true);
            break;
        default: break;
    }
}

// Reads each action's own visibility flag, so the answer is known before the menu is shown.
bool PersonPopup::hasVisibleItems() const {
    for (const auto& [item, action] : actions_) {
        if (action->isVisible()) return true;
    }
    return false;
}

}  // namespace gorvane
