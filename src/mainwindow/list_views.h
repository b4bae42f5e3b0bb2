// The background lists of the main window: the root list above, the
// ID-order list or the alphabetic list below it (one at a time). They show
// the lines the list builders make; a click, a double-click or Enter on a
// line is passed on with the line's text and where it came from.
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "mainwindow/window_extensions.h"

namespace gorvane {

class AlphabeticLineDelegate;
class ColumnList;
class FindBox;

class ListViews : public QWidget {
    Q_OBJECT
public:
    explicit ListViews(QWidget* parent = nullptr);

    // Replaces the lines of a list (in the order given), shown from the first.
    void setLines(NameSource list, const std::vector<std::string>& lines);
    // The same where the list stays scrolled where it was and keeps the line
    // it had chosen (a list brought up to date after an edit).
    void updateLines(NameSource list, const std::vector<std::string>& lines);
    // Puts person `id`'s new lines in place of the old ones: in the ID-order
    // list where the old line was, in the alphabetic list in sorted place. A
    // list that has no line for the person (another range of a large file)
    // is left as it is.
    void replacePersonLines(int id, const std::string& idOrderLine, const std::string& alphabeticLine);
    // Adds one line: at the end of the ID-order list, in sorted place in
    // the alphabetic and root lists.
    void addLine(NameSource list, const std::string& line);
    void clear(NameSource list);
    std::vector<std::string> lines(NameSource list) const;

    // Shows the ID-order or the alphabetic list (by `currentlist`) and
    // hides the other.
    void showPersonList(int currentlist);
    void hidePersonLists();
    void setRootListVisible(bool on);
    bool idListShown() const;
    bool alphaListShown() const;
    bool rootListShown() const;
    bool findListShown() const;
    bool anyPersonListShown() const { return idListShown() || alphaListShown() || findListShown(); }

    // ---- The find box above the lists
    FindBox* findBox() const { return findBox_; }
    // Shows the results (alphabetic lines) in place of the person list, the
    // first of them in hand.
    void showFindResults(const std::vector<std::string>& lines);
    // Back to the person list.
    void endFind();
    bool findActive() const { return findActive_; }
    // Moves the line in hand of the results (or of the person list shown)
    // by `step` lines.
    void moveCurrentLine(int step);
    // Enter on the line in hand, as the list's own Enter.
    void enterCurrentLine();

    ColumnList* list(NameSource list) const;
    // Where the alphabetic list has room, it draws a person's name field this
    // wide from the record (see alphabetic_columns.h).
    void setAlphabeticNames(std::function<QString(int id, int width)> nameField);
    void focusPersonList();
    void setRootListHeight(int height);

Q_SIGNALS:
    void lineClicked(NameSource list, int row, const QString& text);
    void lineDoubleClicked(NameSource list, int row, const QString& text);
    // Enter on a line of a person list or of the find results.
    void lineEntered(NameSource list, int row, const QString& text);
    // The lines of a person list changed (built, brought up to date, a line
    // added or replaced).
    void personLinesChanged();

private:
    void connectList(ColumnList* list, NameSource source, bool enterOpens);

    ColumnList* idList_ = nullptr;
    ColumnList* alphaList_ = nullptr;
    ColumnList* rootList_ = nullptr;
    ColumnList* findList_ = nullptr;
    FindBox* findBox_ = nullptr;
    AlphabeticLineDelegate* alphabeticLines_ = nullptr;
    // The person list asked for (by `currentlist`) and whether one is to show.
    int shownList_ = 0;
    bool personListWanted_ = false;
    bool findActive_ = false;
    ColumnList* listInHand() const;
};

}  // namespace gorvane
