// The Edit menu's "&Undo <what>" (Ctrl+Z) and "&Redo <what>" (Ctrl+Y,
// Ctrl+Shift+Z) and their toolbar icons. After an undo or a redo the lists,
// any chart on the screen and the open forms show the tables as they are.
#pragma once

#include <QObject>

#include "editing/edit_history.h"

class QAction;

namespace gorvane {

class DisplayRefresh;
class EntryCommands;
class MainWindow;

class UndoCommands : public QObject {
    Q_OBJECT
public:
    UndoCommands(MainWindow& window, EntryCommands& entry, DisplayRefresh& refresh);

    void undo();
    void redo();
    // The lists, any chart on the screen and the open forms show the tables as they are.
    void showTablesAsTheyAre();
    // Told of every step of the history (the journal listens here too).
    void setStepListener(std::function<void(HistoryStep, const Edit*)> listener) { listener_ = std::move(listener); }

private:
    void stepTaken(HistoryStep step, const Edit* edit);
    void updateItems();

    MainWindow& window_;
    EntryCommands& entry_;
    DisplayRefresh& refresh_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    std::function<void(HistoryStep, const Edit*)> listener_;
};

}  // namespace gorvane
