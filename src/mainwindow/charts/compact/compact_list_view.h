// The main window's compact-chart list: one line of text per row, shown over
// the whole work area in the chart font (option 5, when set). It shows the
// compact descendants chart. A click or double-click on a line is passed on
// with the line's row and text. It scrolls and zooms as every chart does.
#pragma once

#include <QListWidget>
#include <string>
#include <vector>

namespace gorvane {

class ListZoom;

class CompactListView : public QListWidget {
    Q_OBJECT
public:
    explicit CompactListView(QWidget* parent = nullptr);

    // Empties the list and sets its font (the family named, when installed)
    // at 100 %.
    void clearWithFont(const std::string& fontName);
    ListZoom& zoom() const { return *zoom_; }
    void setLines(const std::vector<std::string>& lines);
    std::vector<std::string> lines() const;
    // Puts `text` in place of the line at `row`.
    void replaceLine(int row, const std::string& text);
    QString lineText(int row) const;

Q_SIGNALS:
    void lineClicked(int row, const QString& text);
    void lineDoubleClicked(int row, const QString& text);

private:
    ListZoom* zoom_ = nullptr;
};

}  // namespace gorvane
