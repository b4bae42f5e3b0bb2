// A text box with an up-down spinner beside it, for the settings dialogs.
// The box takes any text; the dialog decides what the arrows do and what
// happens when the box loses the focus (the rules differ from box to box).
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace gorvane {

class SpinField : public QWidget {
    Q_OBJECT
public:
    explicit SpinField(QWidget* parent = nullptr);

    QString text() const;
    void setText(const QString& text);
    QLineEdit* box() const { return box_; }
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

Q_SIGNALS:
    void upPressed();
    void downPressed();
    void textEdited(const QString& text);
    // The box lost the focus (or Enter was pressed in it).
    void left();

private:
    QLineEdit* box_ = nullptr;
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
};

}  // namespace gorvane
