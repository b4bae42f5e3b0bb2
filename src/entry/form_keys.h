// Keys the data-entry forms share with any dialog. The forms are dialog
// windows of the main window, not tool windows: while a form has the focus
// only its own keys act (a tool window would leave the main window's keys
// working too, so Ctrl+P, F3 and Escape would each mean two things).
#pragma once

#include <QKeySequence>
#include <QList>
#include <Qt>

class QKeyEvent;
class QPushButton;
class QWidget;

namespace gorvane {

// The window flags of a data-entry form.
inline constexpr Qt::WindowType kFormWindow = Qt::Dialog;

// Return or Enter that reached the form itself (a one-line box passes it on,
// a note box keeps it for a new line) presses `button`, the form's default,
// when it can be pressed. True when it was.
bool pressDefaultOnReturn(QKeyEvent* event, QPushButton* button);

// The form sees its keys before its controls, except that a text box keeps
// the standard editing keys (Ctrl+A select all, Ctrl+C/X/V, Ctrl+Z/Y): the
// form's commands on them ("Add Marriage", "Add Child" ...) act when the
// focus is elsewhere, and always through their Alt keys. Call once the
// form's controls exist; `keys` are the form's own shortcuts.
void previewFormKeys(QWidget* form, const QList<QKeySequence>& keys);

}  // namespace gorvane
