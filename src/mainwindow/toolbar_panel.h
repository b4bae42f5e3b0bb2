// The toolbar panel at the top of the main window: a row of icons, then
// the buttons of the current display or pick mode, and the status line
// along the bottom with the progress bar of long loads and saves. The
// status line shows the hover text of the control under the mouse; moving
// onto the panel's background or the status line clears it, and so does
// the control itself going away (a button hidden when its display closes).
#pragma once

#include <QFrame>
#include <QString>
#include <functional>
#include <map>
#include <vector>

class QHBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;

namespace gorvane {

class ToolIconButton;

class ToolbarPanel : public QFrame {
    Q_OBJECT
public:
    explicit ToolbarPanel(QWidget* parent = nullptr);

    // `picture`: where the icon's picture is (read when it is first shown).
    ToolIconButton* addIcon(const QString& picture, const QString& statusText);
    // A button after the icons, hidden until shown.
    QPushButton* addButton(const QString& caption, std::function<QString()> statusText);
    void setButtonStatus(QPushButton* button, std::function<QString()> statusText);

    void setStatus(const QString& text);
    QString status() const;
    QLabel* statusLine() const { return status_; }
    QProgressBar* progressBar() const { return progress_; }

    // Heights from the window's proportions.
    void setHeights(int panelHeight, int statusHeight);

    // Clears the status line when the mouse enters `widget`.
    void clearStatusOnEnter(QWidget* widget);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The hover text of `control`, which the status line keeps while it shows.
    void setHoverStatus(QObject* control, const QString& text);

    QHBoxLayout* icons_ = nullptr;
    QHBoxLayout* buttons_ = nullptr;
    QWidget* statusRow_ = nullptr;
    QLabel* status_ = nullptr;
    QProgressBar* progress_ = nullptr;
    std::map<QObject*, std::function<QString()>> buttonStatus_;
    std::vector<QWidget*> clearing_;
    QObject* statusControl_ = nullptr;  // whose hover text the status line shows
};

}  // namespace gorvane
