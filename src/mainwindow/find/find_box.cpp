/*
 * Builds the find row (label, text box, match method and found count) and turns both text edits
 * and method changes into the single findChanged signal. An event filter on the text box takes the
 * keys that walk a list before the box sees them. It re-emits them as moveInResults steps or as
 * chosen, so the caret stays in the text while the user moves through the results.
 */
#include "mainwindow/find/find_box.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace gorvane {

namespace {

// How many lines Page Up and Page Down move the result in hand.
constexpr int kPageStep = 20;

}  // namespace

FindBox::FindBox(QWidget* parent) : QWidget(parent) {
    setObjectName("findBox");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    auto* label = new QLabel(QStringLiteral("Fin&d:"), this);
    edit_ = new QLineEdit(this);
    edit_->setObjectName("findText");
    edit_->setClearButtonEnabled(true);
    edit_->setPlaceholderText(QStringLiteral("Part of any name, #ID or a year (Ctrl+F)"));
    edit_->setToolTip(QStringLiteral("Every word must match: part of a forename, surname or other name, "
                                     "an ID (#317) or a year of birth or death"));
    // The buddy makes the label's Alt+D mnemonic put the focus in the text box.
    label->setBuddy(edit_);
    method_ = new QComboBox(this);
    method_->setObjectName("findMethod");
    method_->addItem(QStringLiteral("Any part of a name"));
    method_->addItem(QStringLiteral("Sounds like (Soundex)"));
    method_->addItem(QStringLiteral("Sounds like (Daitch-Mokotoff)"));
    method_->setToolTip(QStringLiteral("Soundex suits English names; Daitch-Mokotoff suits Jewish, Slavic and "
                                       "Germanic names spelled many ways"));
    found_ = new QLabel(this);
    found_->setObjectName("findCount");
    found_->setMinimumWidth(found_->fontMetrics().horizontalAdvance(QStringLiteral("No one found  ")));
    row->addWidget(label);
    row->addWidget(edit_, 1);
    row->addWidget(method_);
    row->addWidget(found_);

    // The filter sits on the line edit itself, so the keys it handles are caught before the line
    // edit acts on them.
    edit_->installEventFilter(this);
    connect(edit_, &QLineEdit::textChanged, this, [this] { Q_EMIT findChanged(); });
    connect(method_, &QComboBox::currentIndexChanged, this, [this] { Q_EMIT findChanged(); });
}

QString FindBox::text() const { return edit_->text(); }
void FindBox::setText(const QString& text) { edit_->setText(text); }

// The rows must stay in the order of the three addItem calls: row 1 is Soundex and row 2 is
// Daitch-Mokotoff. Any other index, including -1 for an empty combo, falls back to AnyPart.
FindMethod FindBox::method() const {
    switch (method_->currentIndex()) {
        case 1: return FindMethod::Soundex;
        case 2: return FindMethod::DaitchMokotoff;
        default: return FindMethod::AnyPart;
    }
}

void FindBox::setMethod(FindMethod method) {
    method_->setCurrentIndex(method == FindMethod::Soundex ? 1 : method == FindMethod::DaitchMokotoff ? 2 : 0);
}

// A negative count clears the label, so an empty query shows no count at all. For example, 0 gives
// "No one found" and 3 gives "3 found".
void FindBox::setFoundCount(int count) {
    if (count < 0) {
        found_->clear();
    } else if (count == 0) {
        found_->setText(QStringLiteral("No one found"));
    } else {
        found_->setText(QStringLiteral("%1 found").arg(count));
    }
}

QString FindBox::foundText() const { return found_->text(); }

void FindBox::focusText() {
    edit_->setFocus(Qt::ShortcutFocusReason);
    edit_->selectAll();
}

// A handled key returns true, so the line edit never sees it. Every other key and event goes on
// through the base filter as usual. Return and Enter both emit chosen, which covers the main
// keyboard and the keypad.
bool FindBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
            case Qt::Key_Up: Q_EMIT moveInResults(-1); return true;
            case Qt::Key_Down: Q_EMIT moveInResults(1); return true;
            case Qt::Key_PageUp: Q_EMIT moveInResults(-kPageStep); return true;
            case Qt::Key_PageDown: Q_EMIT moveInResults(kPageStep); return true;
            case Qt::Key_Return:
            case Qt::Key_Enter: Q_EMIT chosen(); return true;
            default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace gorvane
