// A list control that shows its lines in a fixed number of columns across
// its width (filled top to bottom, then scrolled sideways), reports a
// mouse click, a double-click and the Enter key on a line.
#pragma once

#include <QListWidget>

namespace gorvane {

class ColumnList : public QListWidget {
    Q_OBJECT
public:
    ColumnList(int columns, QWidget* parent = nullptr);

    int columns() const { return columns_; }

Q_SIGNALS:
    void lineClicked(int row);
    void lineDoubleClicked(int row);
    void enterPressed(int row);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fitColumns();

    int columns_;
};

}  // namespace gorvane
