// One toolbar icon. It reports the press, the click or release (with the
// mouse button) and the double-click separately, because the icons act on
// different ones; the second click of a double-click is not a click.
// Its picture is read the first time it is shown: most icons stay hidden
// until a file is in memory, and reading the pictures is a good part of
// the start-up.
#pragma once

#include <QString>
#include <QToolButton>

namespace gorvane {

class ToolIconButton : public QToolButton {
    Q_OBJECT
public:
    ToolIconButton(const QString& picture, const QString& statusText, QWidget* parent = nullptr);

    QString statusText() const { return statusText_; }
    void setVisible(bool visible) override;

Q_SIGNALS:
    void pressedBy(Qt::MouseButton button);
    // A button released over the icon (not the release ending a double-click).
    void releasedBy(Qt::MouseButton button);
    void doubleClicked();
    void hovered();
    // The mouse left the icon.
    void left();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void readPicture();

    QString picture_;
    QString statusText_;
    bool pressed_ = false;
    bool inDoubleClick_ = false;
};

}  // namespace gorvane
