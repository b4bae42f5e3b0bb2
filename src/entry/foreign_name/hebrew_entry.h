// Hebrew typing in the religious/foreign name box: while the Hebrew option
// is on, letter keys insert the codes of codes/hebrew_keys.h, punctuation is
// discarded, and after every key that is not discarded the cursor moves one
// place left, so a name is typed from right to left.
#pragma once

#include <QObject>
#include <functional>

class QLineEdit;

namespace gorvane {

class HebrewEntry : public QObject {
    Q_OBJECT
public:
    // `active`: whether the Hebrew option is on at the moment of the key.
    HebrewEntry(QLineEdit* box, std::function<bool()> active);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* box_;
    std::function<bool()> active_;
};

}  // namespace gorvane
