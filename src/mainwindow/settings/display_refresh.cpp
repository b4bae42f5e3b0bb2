/*
 * Keeps a list of displays sorted by kind and uses it to drive one hidden panel button. Each entry
 * has a predicate saying whether the display is on the screen and a callback that draws it again.
 * The offer methods show the button when a display they care about is on the screen. refresh
 * redraws the first shown display in kind order and hides the button again. The constructor
 * registers the ID-order and alphabetic lists; other kinds come in through add.
 */
#include "mainwindow/settings/display_refresh.h"

#include <QPushButton>
#include <algorithm>

#include "mainwindow/list_views.h"
#include "mainwindow/main_window.h"

namespace gorvane {

DisplayRefresh::DisplayRefresh(MainWindow& window) : QObject(&window), window_(window) {
    button_ = window.addPanelButton(QStringLiteral("Refresh Display"), QString());
    button_->setObjectName(QStringLiteral("refreshDisplayButton"));
    button_->hide();
    connect(button_, &QPushButton::clicked, this, [this] { refresh(); });

    MainWindow* w = &window;
    add({DisplayKind::IdOrderList, [w] { return w->lists().idListShown(); }, [w] { w->buildIdOrderList(); }});
    add({DisplayKind::AlphabeticList, [w] { return w->lists().alphaListShown(); }, [w] { w->buildAlphabeticList(); }});
}

// upper_bound on kind keeps displays_ sorted by kind. A second display of a kind already present
// goes after the earlier ones, so refresh finds the earlier registration first. For example,
// adding AncestryChart to [TraditionalTree, IdOrderList] inserts it between the two.
void DisplayRefresh::add(RefreshableDisplay display) {
    const auto after = std::upper_bound(displays_.begin(), displays_.end(), display.kind,
                                        [](DisplayKind kind, const RefreshableDisplay& d) { return kind < d.kind; });
    displays_.insert(after, std::move(display));
}

// True only if some registration of that kind has a shown predicate set and that predicate returns
// true. An empty std::function counts as not shown instead of being called.
bool DisplayRefresh::shown(DisplayKind kind) const {
    return std::any_of(displays_.begin(), displays_.end(),
                       [kind](const RefreshableDisplay& d) { return d.kind == kind && d.shown && d.shown(); });
}

bool DisplayRefresh::chartShown() const {
    return shown(DisplayKind::CompactChart) || shown(DisplayKind::TraditionalTree) ||
           shown(DisplayKind::AncestryChart);
}

void DisplayRefresh::offerAfterTreeOptions(const RefreshFlags& flags) {
    if ((flags.ancestry && shown(DisplayKind::AncestryChart)) ||
        (flags.treeGrid && shown(DisplayKind::TraditionalTree)) ||
        (flags.compact && shown(DisplayKind::CompactChart))) {
        button_->show();
    }
}

void DisplayRefresh::offerAfterFontChange() {
    if (chartShown()) button_->show();
}

void DisplayRefresh::offerAfterEdit() {
    if (chartShown() || shown(DisplayKind::AddressList)) button_->show();
}

// Walks in kind order and stops at the first shown display, so with a traditional tree and the ID
// list both up, only the tree is redrawn. A shown display with no refresh callback still counts as
// refreshed. The button is hidden whether or not anything was found.
bool DisplayRefresh::refresh() {
    bool refreshed = false;
    for (const RefreshableDisplay& display : displays_) {
        if (display.shown && display.shown()) {
            if (display.refresh) display.refresh();
            refreshed = true;
            break;
        }
    }
    button_->hide();
    return refreshed;
}

}  // namespace gorvane
