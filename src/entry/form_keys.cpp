#include "entry/form_keys.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QWidget>

namespace gorvane {

namespace {

bool isTextBox(QObject* control) {
    return qobject_cast<QLineEdit*>(control) || qobject_cast<QTextEdit*>(control) ||
           qobject_cast<QPlainTextEdit*>(control);
}

// Select all, copy, cut, paste, undo and redo: what every text box does
// with its keys.
bool isEditingKey(const QKeyEvent* key) {
    if (key->modifiers() != Qt::ControlModifier) return false;
    switch (key->key()) {
        case Qt::Key_A:
        case Qt::Key_C:
        case Qt::Key_X:
        case Qt::Key_V:
        case Qt::Key_Z:
        case Qt::Key_Y: return true;
        default: return false;
    }
}

// Answers a control's claim to one of the form's keys with "no", so that the
// form's shortcut acts; every other key is the control's as before. In a
// text box the standard editing keys stay the box's: the form's commands on
// them act from its other controls and always through their Alt keys.
class KeyPreview : public QObject {
public:
    KeyPreview(QList<QKeySequence> keys, QObject* parent) : QObject(parent), keys_(std::move(keys)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (isTextBox(watched) && isEditingKey(key)) return false;
        return keys_.contains(QKeySequence(key->keyCombination()));
    }

private:
    QList<QKeySequence> keys_;
};

}  // namespace

void previewFormKeys(QWidget* form, const QList<QKeySequence>& keys) {
    auto* preview = new KeyPreview(keys, form);
    for (QWidget* control : form->findChildren<QWidget*>()) control->installEventFilter(preview);
}

bool pressDefaultOnReturn(QKeyEvent* event, QPushButton* button) {
    const bool returnKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!returnKey || !plain || !button || !button->isVisible() || !button->isEnabled()) return false;
    event->accept();
    button->click();
    return true;
}

}  // namespace gorvane
