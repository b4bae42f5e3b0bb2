/*
 * Keeps the find results in step with the box and the tables. A change in the box reruns the query
 * at once. A change to the person lists drops the index and, while a find is on show, reruns the
 * query once on the next event loop pass. The index is built from the database only when a query
 * first needs it.
 */
#include "mainwindow/find/find_controller.h"

#include <QTimer>

#include "listings/list_lines.h"
#include "mainwindow/find/find_box.h"
#include "mainwindow/list_views.h"

namespace gorvane {

FindController::FindController(AppState& state, ListViews& lists, QObject* parent)
    : QObject(parent), state_(state), lists_(lists) {
    connect(lists_.findBox(), &FindBox::findChanged, this, [this] { refilter(); });
    connect(&lists_, &ListViews::personLinesChanged, this, [this] { tablesChanged(); });
}

void FindController::tablesChanged() {
    index_.reset();
    // The queued flag lets a burst of changes inside one command schedule a single pass. The pass
    // checks findActive again because the find may have ended meanwhile.
    if (!lists_.findActive() || refilterQueued_) return;
    // One command may change several lines: filter once, after it.
    refilterQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        refilterQueued_ = false;
        if (lists_.findActive()) refilter();
    });
}

void FindController::refilter() {
    FindBox& box = *lists_.findBox();
    const FindQuery query = parseFindQuery(box.text().toStdString(), box.method());
    // An empty query clears the count and ends the find, which gives the window back to the person
    // list.
    if (query.empty()) {
        box.setFoundCount(-1);
        lists_.endFind();
        return;
    }
    const Database& db = state_.database;
    if (!index_) index_ = std::make_unique<FindIndex>(findPeople(db));
    const std::vector<int> found = index_->find(query);
    std::vector<std::string> lines;
    lines.reserve(found.size());
    for (int id : found) lines.push_back(alphabeticLine(db, id));
    lists_.showFindResults(lines);
    box.setFoundCount(static_cast<int>(found.size()));
}

}  // namespace gorvane
