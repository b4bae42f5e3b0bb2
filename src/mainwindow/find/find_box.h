// The find box above the background lists: the text to find, how to match
// it (any part of a name, or by sound) and how many people it found. Up and
// Down move in the results, Enter chooses the result in hand; everything
// else is the text box's own.
#pragma once

#include <QWidget>

#include "search/find/person_find.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace gorvane {

class FindBox : public QWidget {
    Q_OBJECT
public:
    explicit FindBox(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    FindMethod method() const;
    void setMethod(FindMethod method);
    // "3 found", "No one found", or nothing while the box is empty.
    void setFoundCount(int count);
    QString foundText() const;
    QLineEdit* edit() const { return edit_; }
    QComboBox* methodBox() const { return method_; }
    // Puts the caret in the box with its text selected.
    void focusText();

Q_SIGNALS:
    // The text or the method changed.
    void findChanged();
    // Up (-1) or Down (+1), Page Up / Page Down (-/+ a page).
    void moveInResults(int step);
    void chosen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* edit_ = nullptr;
    QComboBox* method_ = nullptr;
    QLabel* found_ = nullptr;
};

}  // namespace gorvane
