/*
 * Keeps one test-and-rebuild pair for each refresh case in a fixed array indexed by the case's
 * enum value, and refresh() runs the first pair, in enum order, whose test passes. The constructor
 * registers the person-list case itself; the other cases come from setCase, and a later setCase
 * for the same case replaces the earlier pair.
 */
#include "mainwindow/charts/display_refresh.h"

#include <QPushButton>

#include "mainwindow/list_views.h"
#include "mainwindow/main_window.h"

namespace gorvane {

DisplayRefresh::DisplayRefresh(MainWindow& window) : QObject(&window), window_(window) {
    button_ = window.addPanelButton(QStringLiteral("Refresh Display"), QString());
    button_->setObjectName(QStringLiteral("refreshDisplayButton"));
    button_->hide();
    // A click refreshes and then hides the button, whether or not any case applied.
    connect(button_, &QPushButton::clicked, this, [this] {
        refresh();
        button_->hide();
    });
    MainWindow* w = &window;
    setCase(
        RefreshCase::PersonLists, [w] { return w->lists().anyPersonListShown(); },
        [w] {
            if (w->lists().idListShown()) {
                w->buildIdOrderList();
            } else {
                w->buildAlphabeticList();
            }
        });
}

void DisplayRefresh::setCase(RefreshCase which, std::function<bool()> applies, std::function<void()> run) {
    cases_[static_cast<std::size_t>(which)] = Case{std::move(applies), std::move(run)};
}

bool DisplayRefresh::refresh() {
    for (const Case& c : cases_) {
        // A case that was never registered has empty functions, so it is skipped rather than
        // called.
        if (c.applies && c.run && c.applies()) {
            c.run();
            return true;
        }
    }
    return false;
}

void DisplayRefresh::showButton() { button_->show(); }

}  // namespace gorvane
