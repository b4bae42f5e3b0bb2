#include "entry/foreign_name/hebrew_entry.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

#include "codes/hebrew_keys.h"

namespace gorvane {

namespace {

// Keeps what the Hebrew box takes of the text an edit put in (a paste, a
// drop, an input method's commit); the text that was there stays as it was.
// Text the form loads is left whole: setText empties the box's undo
// history before Qt checks the new text, an edit never does.
class HebrewOnlyInserts : public QValidator {
public:
    HebrewOnlyInserts(HebrewEntry& entry, const QLineEdit& box) : QValidator(&entry), entry_(entry), box_(box) {}

    State validate(QString& input, int& pos) const override {
        if (!entry_.active() || !box_.isUndoAvailable()) return Acceptable;
        const QString& before = entry_.shownText();
        qsizetype head = 0;
        while (head < before.size() && head < input.size() && before[head] == input[head]) ++head;
        qsizetype tail = 0;
        while (tail < before.size() - head && tail < input.size() - head &&
               before[before.size() - 1 - tail] == input[input.size() - 1 - tail])
            ++tail;
        const QString added = input.mid(head, input.size() - head - tail);
        QString kept;
        for (const char32_t c : added.toUcs4()) {
            if (hebrewBoxTakes(c)) kept += QString::fromUcs4(&c, 1);
        }
        if (kept.size() != added.size()) {
            input = input.left(head) + kept + input.right(tail);
            pos = static_cast<int>(head + kept.size());
        }
        return Acceptable;
    }

private:
    HebrewEntry& entry_;
    const QLineEdit& box_;
};

}  // namespace

HebrewEntry::HebrewEntry(QLineEdit* box, std::function<bool()> active)
    : QObject(box), box_(box), active_(std::move(active)), shown_(box->text()) {
    box_->installEventFilter(this);
    box_->setValidator(new HebrewOnlyInserts(*this, *box_));
    // Qt checks a change before it signals it, so this is the text before.
    connect(box_, &QLineEdit::textChanged, this, [this](const QString& text) { shown_ = text; });
}

bool HebrewEntry::eventFilter(QObject* watched, QEvent* event) {
    if (watched != box_ || event->type() != QEvent::KeyPress || !active()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0) return false;
    const QList<uint> typed = key->text().toUcs4();
    if (typed.size() != 1 || typed[0] < 32) return false;  // Enter, Escape, Tab, Backspace keep their meaning
    const HebrewKeyAction action = hebrewKeyAction(typed[0]);
    switch (action.kind) {
        case HebrewKeyKind::Discard: return true;
        case HebrewKeyKind::Insert: {
            box_->insert(QString::fromUcs4(&action.letter, 1));
            // The word just typed into ends in its final letter, whatever key gave it.
            const int cursor = box_->cursorPosition();
            const QString before = box_->text();
            std::u32string letters = before.toStdU32String();
            const std::size_t at = static_cast<std::size_t>(before.left(cursor).toStdU32String().size());
            setFinalLetters(letters, at == 0 ? 0 : at - 1);
            const QString after = QString::fromStdU32String(letters);
            if (after != before) {
                // Each changed letter is replaced as an edit of its own, so the
                // box's undo keeps working; the lengths are the same.
                for (qsizetype k = 0; k < after.size(); ++k) {
                    if (after[k] == before[k]) continue;
                    box_->setSelection(static_cast<int>(k), 1);
                    box_->insert(QString(after[k]));
                }
                box_->setCursorPosition(cursor);
            }
            return true;
        }
        case HebrewKeyKind::Pass: break;
    }
    return false;
}

}  // namespace gorvane
