// The list of every link between two people: one line per link, the
// nearest first, with a count of the links not listed; the path of the
// selected line below. A line is copied with "Copy line" or Ctrl+C. The
// dialog stays open beside the window and is filled again by each search.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "database/tables.h"
#include "search/all_relationships/all_relationships.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace gorvane {

class AllRelationshipsDialog : public QDialog {
    Q_OBJECT
public:
    explicit AllRelationshipsDialog(QWidget* parent);

    void showAnswer(const Database& database, int first, int second, const AllRelationships& answer);

    QListWidget* list() const { return list_; }
    QString heading() const;
    QString notListedText() const;
    QString pathText() const;
    // Copies the selected line to the clipboard.
    void copySelectedLine();

private:
    void showPathOf(int row);

    QLabel* heading_ = nullptr;
    QListWidget* list_ = nullptr;
    QLabel* notListed_ = nullptr;
    QPlainTextEdit* path_ = nullptr;
    QPushButton* copy_ = nullptr;
    std::vector<std::vector<std::string>> paths_;  // by row
};

}  // namespace gorvane
