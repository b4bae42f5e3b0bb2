// Hebrew typing in the religious/foreign name box. While the Hebrew option
// is on, a Latin letter key inserts the Hebrew letter of codes/hebrew_keys.h,
// punctuation keys are discarded, and Hebrew from a Hebrew keyboard layout,
// space and digits go in as typed. Pasted, dropped or composed text keeps
// only its Hebrew, spaces and digits. The box holds Unicode text in reading
// order and lays it out right to left itself, so each new letter shows to
// the left of the one before.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QLineEdit;

namespace gorvane {

class HebrewEntry : public QObject {
    Q_OBJECT
public:
    // `active`: whether the Hebrew option is on at the moment of the key.
    HebrewEntry(QLineEdit* box, std::function<bool()> active);

    bool active() const { return active_ && active_(); }
    // The text last shown in the box, before the change being checked.
    const QString& shownText() const { return shown_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* box_;
    std::function<bool()> active_;
    QString shown_;
};

}  // namespace gorvane
