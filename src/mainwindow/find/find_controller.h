// Runs the find box: builds the find index of the tables the first time
// the box needs it after they changed, and on every keystroke shows the
// people found in place of the person list.
#pragma once

#include <QObject>
#include <memory>

#include "mainwindow/app_state.h"
#include "search/find/person_find.h"

namespace gorvane {

class ListViews;

class FindController : public QObject {
    Q_OBJECT
public:
    FindController(AppState& state, ListViews& lists, QObject* parent = nullptr);

    // Runs the box's text against the tables as they are now.
    void refilter();

private:
    // The tables changed: the index is built again when next needed, and
    // results on show are brought up to date once the change is over.
    void tablesChanged();

    AppState& state_;
    ListViews& lists_;
    std::unique_ptr<FindIndex> index_;
    bool refilterQueued_ = false;
};

}  // namespace gorvane
