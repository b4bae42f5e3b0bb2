// Where an edit starts and ends. Every command that changes the tables
// holds an EditScope while it writes them: the scope captures each record
// the command reaches for writing, and at its end hands the edit (what was
// there before, what is there now) to the history. An edit that changed
// nothing leaves no trace. A scope opened inside another is part of it.
#pragma once

#include <string>

#include "database/record_capture.h"
#include "database/tables.h"
#include "editing/edit_history.h"

namespace gorvane {

class EditScope {
public:
    EditScope(Database& db, EditHistory& history, std::string name);
    ~EditScope();
    EditScope(const EditScope&) = delete;
    EditScope& operator=(const EditScope&) = delete;

    // The name can be known only once the work is done ("New Individual
    // Zed TESTER").
    void rename(std::string name) { name_ = std::move(name); }
    const std::string& name() const { return name_; }
    // The edit finishes the history's last one and joins it as one step.
    void joinLast() { joinLast_ = true; }
    // Ends the edit now; true when it changed something.
    bool finish();

private:
    Database& db_;
    EditHistory& history_;
    std::string name_;
    RecordCapture capture_;
    bool open_ = false;
    bool joinLast_ = false;
};

// A change of the whole file (Append): `before` is the tables as they were,
// the database holds them as they are now.
void recordWholeFileEdit(Database& db, EditHistory& history, Database before, std::string name);

}  // namespace gorvane
