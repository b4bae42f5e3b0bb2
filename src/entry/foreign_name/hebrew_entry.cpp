#include "entry/foreign_name/hebrew_entry.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "codes/hebrew_keys.h"

namespace gorvane {

HebrewEntry::HebrewEntry(QLineEdit* box, std::function<bool()> active)
    : QObject(box), box_(box), active_(std::move(active)) {
    box_->installEventFilter(this);
}

bool HebrewEntry::eventFilter(QObject* watched, QEvent* event) {
    if (watched != box_ || event->type() != QEvent::KeyPress || !active_ || !active_()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) return false;
    if (key->key() == Qt::Key_Backspace) {
        box_->backspace();
        box_->cursorBackward(false);
        return true;
    }
    const QString text = key->text();
    if (text.size() != 1) return false;
    const char32_t typed = text.at(0).unicode();
    if (typed < 32) return false;  // Enter, Escape and Tab keep their meaning on the form
    const HebrewKeyAction action = hebrewKeyAction(typed);
    switch (action.kind) {
        case HebrewKeyKind::Discard: return true;
        case HebrewKeyKind::Insert: box_->insert(QString(QChar(static_cast<char16_t>(action.code)))); break;
        case HebrewKeyKind::Pass: box_->insert(text); break;
    }
    box_->cursorBackward(false);
    return true;
}

}  // namespace gorvane
