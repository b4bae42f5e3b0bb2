// The program's help texts. Each window's Help menu lists its topics with
// their function keys; choosing one shows the topic's text in a message box
// captioned with the topic's title.
#pragma once

#include <QKeySequence>
#include <QString>
#include <vector>

#include "interfaces/prompter.h"

class QMenu;
class QMenuBar;
class QWidget;

namespace gorvane {

enum class HelpTopic {
    // main window
    GettingStarted,
    Files,
    Lists,
    Charts,
    Relationships,
    Settings,
    Dates,
    Toolbar,
    About,
    // individual form
    IndividualForm,
    IndividualMarriages,
    IndividualKeys,
    IndividualDates,
    // family form
    FamilyForm,
    // religious/foreign name option
    FontInstallation,
    HebrewKeys,
    // date-check dialog
    DateFormatChecking,
};

// The windows that have a Help menu.
enum class HelpMenu { MainWindow, IndividualForm, FamilyForm, NameOption, DateCheck };

struct HelpMenuItem {
    QString caption;        // menu caption with its accelerator
    HelpTopic topic;
    QKeySequence shortcut;  // empty when the item has no function key
};

inline const QString kHelpMenuCaption = QStringLiteral("&Help");

QString helpTitle(HelpTopic topic);  // the message box caption
QString helpText(HelpTopic topic);
std::vector<HelpTopic> allHelpTopics();
std::vector<HelpMenuItem> helpMenuItems(HelpMenu menu);

// Shows the topic in a message box over `parent`.
void showHelp(HelpTopic topic, QWidget* parent);
// The same through a Prompter (so tests see it).
void showHelp(HelpTopic topic, Prompter& prompter);

// Adds the "&Help" menu of `menu` to `bar`; its items show their topics over
// `parent`. Returns the new menu.
QMenu* addHelpMenu(QMenuBar* bar, HelpMenu menu, QWidget* parent);
// The same, showing the topics through `prompter` (which must outlive the menu).
QMenu* addHelpMenu(QMenuBar* bar, HelpMenu menu, Prompter& prompter);

}  // namespace gorvane
