#include "entry/form_keys.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace gorvane {

namespace {

// Answers a control's claim to one of the form's keys with "no", so that the
// form's shortcut acts; every other key is the control's as before.
class KeyPreview : public QObject {
public:
    KeyPreview(QList<QKeySequence> keys, QObject* parent) : QObject(parent), keys_(std::move(keys)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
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
