/*
 * Keeps the help topics as a static table of title and text, looked up by topic, and turns them
 * into Help menus and message boxes. helpMenuItems gives, for each window, the topics its menu
 * lists with their captions and function keys, and buildHelpMenu makes one action per item whose
 * trigger calls a show-topic callback. The two addHelpMenu overloads differ only in that callback:
 * one opens a plain-text QMessageBox over a guarded parent widget, the other hands title and text
 * to a Prompter. The Hebrew keys topic gets its key table appended at lookup time from the same
 * key table the typing uses.
 */
#include "platform/help_texts.h"

#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <functional>

#include "codes/hebrew_keys.h"
#include "platform/display_text.h"

namespace gorvane {

namespace {

// One row of the topic table: the topic it answers for, its title (the message box caption) and
// its body, both string literals with static storage that are decoded as UTF-8 when read.
struct TopicText {
    HelpTopic topic;
    const char* title;
    // Written with plain line feeds, two for a paragraph break; displayText leaves plain line
    // feeds as they are.
    const char* text;
};

// clang-format off
const TopicText kTopics[] = {
{HelpTopic::GettingStarted, "Getting started",
"Gorvane keeps a family tree: people, the families that join them and their children.\n\n"
"To begin, open a family file with File > Open Gedcom file ... (Ctrl+O) or the 'open' icon, "
"or start a new one with File > Create New Gedcom file (Ctrl+N) or the 'new' icon, which opens the "
"Individual form for the first person.\n\n"
"Once a file is loaded, the people appear in a list in the middle of the window and the Actions menu "
"is enabled. Most commands need a person: after you choose a command, the line under the toolbar "
"(the prompt line) tells you to click on a name. Click on a name when no command is waiting to see a "
"menu of things to do for that person; double-click on a name to see or edit the person's details.\n\n"
"Resting the mouse on a toolbar icon shows what it does on the line inside the toolbar. "
"The QuickTutor menu has three short lessons that stay open beside the window while you work."},

{HelpTopic::Files, "Opening and saving files",
"Gorvane reads and writes GEDCOM files (*.ged), the common exchange format of genealogy programs, "
"and also reads *.paf files and its own backups (*.bkg).\n\n"
"Open Gedcom file ... (Ctrl+O) replaces the family in memory by the chosen file. "
"Append Gedcom file ... (Ctrl+E) adds the people and families of another file after those already in memory.\n\n"
"Save Gedcom file ... (Ctrl+S) writes everything. Before writing, every birth, death and marriage date is "
"put into a standard form; a date that cannot be read is shown to you so you can correct it, accept it "
"as it is or move it into the notes. You are also asked for the originator's name, address and telephone "
"for the file's header. When you save over an existing file, the old file is kept as a backup with the "
"extension .bkg.\n\n"
"Save Compacted Gedcom file (no gaps) renumbers people and families 1, 2, 3 ... without gaps.\n"
"Save branch as Gedcom file writes the descendants of one person you click, with their partners; "
"Save multiple branches does the same for several people (click each, then 'Complete'). "
"Either keep the ID numbers or number from 1.\n\n"
"Your display and printing options are saved beside the family file, in a file with the same name and "
"the extension .gvp, and are read again when you open the file."},

{HelpTopic::Lists, "Lists and picking names",
"The people in memory are listed in the window, either by ID number (Actions > list id numbers > in ID "
"number order, or the 1-9 icon) or alphabetically by surname (in alphabetic order, or the A-Z icon). "
"Above them, the root list shows the earliest couples of each line of the family.\n\n"
"Marks after a name: **** the person is highlighted on printouts; > the person's descendants are hidden "
"on descendants charts.\n\n"
"Picking a name: when a command asks you to click on a name, click it in any list, on a tree or on a "
"chart. To abandon a command that is waiting for names, press 'Cancel' or the Escape key.\n\n"
"With no command waiting, a click on a name opens a menu of commands for that person (charts, "
"relationship, highlight and hide tags, branch save). A double-click, or Enter in a list, opens the "
"person's Individual form.\n\n"
"A very large file is listed one part at a time: you are asked which part of the alphabet, or which "
"range of ID numbers, to show. Choose the list command again to see another part."},

{HelpTopic::Charts, "Charts and printing",
"Three kinds of chart show a chosen person's family; choose the chart, then click on the person's name.\n\n"
"Traditional family tree: the descendants, one generation per row, partners side by side, children below.\n"
"Compact descendants chart: the descendants as an indented outline, one line per person and marriage. "
"It can be saved as a text file.\n"
"Ancestry chart: the person's parents, grandparents and earlier generations from left to right "
"(five generations on the screen, three to seven on paper). It can be saved as a bitmap picture.\n\n"
"Each chart can be shown on the screen ('Display on screen') or sent to the printer. A chart on the "
"screen has buttons to print it, to close it and to refresh it after you change options or tags. "
"Double-click a chart icon to show the last chart of that kind again. While a chart prints, 'Cancel Print' "
"stops it.\n\n"
"Names on a chart can be clicked like names in the lists. Highlighted people stand out on printouts; "
"a person whose descendants are hidden ends his or her branch of a descendants chart.\n\n"
"Print index list prints every person in alphabetic order. Produce address list shows, prints or saves "
"the addresses and telephone numbers. What the charts include, and the margins, font and colours of "
"printouts, are chosen in the Settings menu."},

{HelpTopic::Relationships, "Relationships and family groups",
"Find Relationship between ... (Ctrl+R, or the relationship icon): click on one person, then on a second "
"person. Gorvane tells you how they are related: by blood (brothers and sisters, parents, grandparents, "
"aunts, uncles, nephews, nieces and cousins), by marriage (husband and wife, in-laws, step-relations) or "
"through two marriages. Double-click the icon to search again from the same first person. From the menu "
"of a clicked name, 'Find relationship with ....' uses that person as the first.\n\n"
"Make Family Group (Ctrl+G, or the family group icon) joins people already in the file into a new "
"family: click the two partners, then the children in order of birth, and press 'Complete'. 'Undo' "
"removes the last name clicked; 'Cancel' abandons the group. The Family form then opens so you can "
"add the date and place of the marriage.\n\n"
"People and families can also be linked from the Individual and Family forms."},

{HelpTopic::Settings, "Settings and options",
"The Settings menu holds everything that changes how Gorvane shows and prints your family:\n\n"
"Printer Setup ... (Ctrl+U): the printer, paper size and orientation.\n"
"Page Setup ... (Ctrl+P): margins, the font and font sizes of printouts, and their colours.\n"
"Tree Definition ... (Ctrl+T): what charts show (dates, places, notes, ID numbers, other names), "
"how many generations they draw and the marriage symbol.\n"
"Religious/Foreign Name Option ...: a further name for every person, in the ordinary font, in Hebrew "
"characters or in another font.\n"
"Remove all 'highlight individual' tags and Remove all 'hide descendants' tags clear those marks from "
"everybody.\n"
"Reset settings to program defaults puts every option back to the way Gorvane starts.\n\n"
"The options are saved with your family file (in the .gvp file beside it) and come back when you open it."},

{HelpTopic::Dates, "Dates",
"Dates can be typed in any form you like; Gorvane checks them only when the file is saved. It writes "
"them into the file in the standard GEDCOM form that other genealogy programs read (12 MAR 1995, "
"ABT 1850, BEF 12 MAR 1900, BET 1899 AND 1905) and shows them in its own shorter form (12 Mar 1995, "
"c 1850, Bef 12 Mar 1900, Bet 1899 and 1905).\n\n"
"It understands day, month and year with the month in words (12 March 1995, 12-Mar-1995, March 12, 1995), "
"all-numeric dates (12/3/1995), a month and year, or a year alone, and ordinal days such as 12th. When a "
"numeric date could be read either way (12/03/1875), the first save asks whether the day or the month "
"comes first and keeps the answer with the file's options; Settings, Numeric dates changes it.\n\n"
"Uncertain dates: 'c ' (about) for ABT, ABOUT, CIRCA or C, for a date ending in '?' (1850?) and for "
"a year with an unknown digit (186X becomes c 1865); 'Bef ' for BEF, BEFORE or PRE; 'Aft ' for AFT or AFTER; "
"Cal and Est for calculated and estimated dates. A quarter (2Q/1850, 2ND QTR 1850) becomes 'c ' and the "
"quarter's first month (c Apr 1850).\n\n"
"Every form of GEDCOM 5.5.1 is understood as well: ranges (BET 1899 AND 1905), periods (FROM 1850 TO "
"1860, TO 1860), interpreted dates with a phrase (INT 1850 (about the flood)), a phrase alone in "
"brackets, double years (1750/51), B.C. and the other calendars (@#DJULIAN@ 3 SEP 1752, shown as "
"Julian 3 Sep 1752; Hebrew, French). An unknown date can be typed as ?, UNKNOWN or UNK.\n\n"
"A date that cannot be read is shown to you while saving, to be corrected, accepted as typed, or moved "
"into the person's or family's notes. A date read from a file and not changed is saved as the file had it."},

{HelpTopic::Toolbar, "Toolbar icons",
"From left to right the toolbar offers:\n\n"
"new - start a new family file\n"
"open - open a GEDCOM file\n"
"append - add another file to the family in memory\n"
"save - save the family and its options\n"
"undo, redo - take back the last change, or make again the last change taken back\n"
"branch - save the descendants of one person (left button) or of several people (other button)\n"
"quit - leave Gorvane (you are offered to save changes first)\n"
"add person - type in a new individual\n"
"family group - link people into a new family\n"
"1-9 and A-Z - list people by ID number or alphabetically\n"
"index list - print the list of people\n"
"relationship - find how two people are related (double-click: same first person as last time)\n"
"traditional tree, compact chart, ancestry chart - show a chart (double-click: show the last one again)\n"
"print tree - print a traditional family tree: the tree on the screen, or you are asked for the person "
"(double-click: print the last one again)\n"
"addresses - list addresses and telephone numbers\n"
"tree options - what charts and trees include\n"
"name option - the religious/foreign name option\n"
"printer - printer, paper size and orientation\n"
"page setup - margins, font, font sizes and colours of printouts\n\n"
"Resting the mouse on an icon describes it on the line inside the toolbar."},

{HelpTopic::About, "About Gorvane",
"Gorvane - a family tree program.\n\n"
"Keeps people, families and children; shows and prints traditional family trees, compact descendants "
"charts and ancestry charts; finds relationships; lists and prints people and addresses; and reads and "
"writes GEDCOM files for exchange with other genealogy programs."},

{HelpTopic::IndividualForm, "Entering an individual",
"The Individual form shows everything kept for one person. Type or correct the details and press "
"'O.K.' (Enter) to store them, or 'Cancel' (Esc) to leave without storing.\n\n"
"A name needs a forename or a surname, and every person needs a gender. Dates are free text (see F4). "
"The 'Tree Note' is shown on trees and charts; the 'Hidden Note' is kept with the person and printed on "
"the details page, but not on trees and charts.\n\n"
"When you add new people, each 'O.K.' stores the person and shows an empty form for the next one, so you "
"can type one person after another; 'Cancel' ends. The 'R' buttons repeat the last surname, address, "
"phone or place you typed. The 'Data Source' boxes keep their text from one person to the next.\n\n"
"'Show Parents' opens the Family form of the person's parents. 'Print' prints a page of the person's "
"details, parents, marriages and children. 'Delete' removes a person who is no longer linked to "
"parents or partners; the ID number is not used again."},

{HelpTopic::IndividualMarriages, "Marriages and partnerships",
"The 'Marriages/Partnerships' list shows the person's families, each with its family number and the "
"partner's name. Double-click a line, or select it and use the 'Show family details' button, to open the "
"Family form of that marriage.\n\n"
"Add Marriage: store the person and choose the new partner from the list that appears. If the partner "
"is not in the file, choose 'Partner NOT listed - enter person's details now' and type the details; if the "
"name is not known, 'Spouse/Partner's Name is Unknown' adds a person named '?'; 'Spouse/Partner is Assumed "
"to Exist' records a family with one known partner.\n"
"Amend Marriage: select the wrong partner in the list, then choose the right one.\n"
"Delete Marriage: unlink a partnership that has no children.\n"
"Re-order Marriages: select the marriage that is out of order, press the button, then click its "
"correct place in the list.\n\n"
"Children are added from the Family form with 'Add Child'."},

{HelpTopic::IndividualKeys, "Keyboard shortcuts",
"On the Individual form:\n\n"
"Enter - O.K. (store the person)\n"
"Esc - Cancel\n"
"Ctrl+P - Show Parents\n"
"Ctrl+L, Ctrl+M or Ctrl+S - go to the marriages list\n"
"Ctrl+A - Add Marriage\n"
"Ctrl+E - Amend Marriage\n"
"Ctrl+D - Delete Marriage\n"
"Ctrl+R - Re-order Marriages\n"
"Ctrl+F - show the family of the selected marriage\n"
"Ctrl+G (in the marriages list) - show the selected family\n"
"F1 to F4 - help"},

{HelpTopic::IndividualDates, "Entering dates",
"Type dates as you find them: 12 Mar 1850, March 1850, 1850, abt 1850, bef 1850, bet 1849 and 1851, "
"2nd qtr 1850, 1850?, 186X or 1750/51 are all understood. Nothing is checked while you type.\n\n"
"When the file is saved each date is written in the standard GEDCOM form (12 MAR 1850, ABT 1850, "
"BET 1849 AND 1851) and then shown in Gorvane's own form (12 Mar 1850, c 1850, Bet 1849 and 1851). "
"A date that cannot be read is shown to you then: correct it and press 'Try new text', keep it as typed "
"with 'Accept anyway', or move it into the notes with 'Transfer to Notes'.\n\n"
"All-numeric dates such as 12/3/1850: the first save that meets one that could be read either way asks "
"whether the day or the month comes first (Settings, Numeric dates, sets it); writing the month in words "
"avoids any doubt."},

{HelpTopic::FamilyForm, "Completing the Family Form",
"The Family form shows one family: the two partners, the marriage details and the children.\n\n"
"Type the 'Marriage Date', 'Place', 'Data Source' and 'Notes' and press 'O.K.' (Enter) to store them, "
"or 'Cancel' (Esc) to leave without storing. A note containing DIV marks the marriage as ended by divorce "
"in the saved file.\n\n"
"'Show Details' beside a partner, or a double-click on a partner or a child, opens that person's "
"Individual form (the marriage details are stored first).\n\n"
"Add Child (Ctrl+A): choose the child from the list that appears, or enter a new person. Only people "
"without parents are offered. A family holds up to 20 children.\n"
"Delete Child (Ctrl+D): select the child and press the button; the child stays in the file.\n"
"Re-order Children (Ctrl+R): select the child who is out of order, press the button, then click the "
"child's correct place in the list.\n\n"
"Keys: Ctrl+H or Ctrl+F - husband; Ctrl+M or Ctrl+W - wife; Ctrl+C - the selected child; Ctrl+L or "
"Ctrl+S - go to the children list."},

{HelpTopic::FontInstallation, "Font Installation",
"A religious or foreign name can be typed for every person. Choose how it is shown:\n\n"
"Base Language/Font - the ordinary font of the form.\n"
"Hebrew Characters - Hebrew letters, typed from right to left: each letter key gives the Hebrew letter "
"it stands for (a alef, b bet, g gimel ...), and a Hebrew keyboard layout or pasted Hebrew works too. "
"The names are kept as ordinary Unicode text, which other programs read as well, and are shown and "
"printed in a font that has the Hebrew letters (DejaVu Sans, or any other).\n"
"Other Language/Font - any font installed on your computer, chosen from the list.\n\n"
"To install a font, use your system's font installer (on Windows, right-click the font file and choose "
"Install; on Linux, open the font file with the font viewer and choose Install, or copy it into the "
"folder .local/share/fonts in your home folder). Then start Gorvane again, so that the font appears in "
"its lists, and choose the option again.\n\n"
"If a font named in your options is missing when a file is opened, the option is switched off and you "
"are told so; the names already typed are kept."},

{HelpTopic::HebrewKeys, "Hebrew keys",
"In the Hebrew mode of the religious/foreign name box each letter key types a Hebrew letter, and the name "
"runs from right to left. Kaf, mem, nun, pe and tsadi take their final forms at the end of a word by "
"themselves, and go back to the ordinary forms when the word goes on; the capital keys C, F, M, N, P and X "
"give a final letter too. Space and digits go in as typed; other keys are ignored. A Hebrew keyboard "
"layout and pasted Hebrew work as well.\n\n"
"Key  letter        Key  letter\n"},

{HelpTopic::DateFormatChecking, "Date Format Checking",
"While saving, every date is written in the standard GEDCOM form: 12 MAR 1995, MAR 1995 or 1995, with ABT, "
"BEF or AFT in front when the date is uncertain, or a range (BET 1899 AND 1905). This date could not be read.\n\n"
"Try new text - correct the text in the box and have it checked again.\n"
"Accept anyway (Esc) - keep the text in the box as it is, unchecked.\n"
"Transfer to Notes - move the text into the person's or family's note and leave the date empty.\n\n"
"Forms that are understood: 12 Mar 1995, 12 March 1995, March 12 1995, 12-Mar-1995, Mar 1995, 1995, "
"all-numeric dates, the qualifiers ABT, C, CIRCA, CAL, EST, BEF, AFT, ranges and periods (BET 1899 AND 1905, "
"FROM 1850 TO 1860), INT with a phrase, quarters (2Q/1850, 2 QTR 1850), a final '?' (1850?), an unknown "
"digit (186X), double years (1750/51) and calendars (@#DJULIAN@ 3 SEP 1752)."},
};
// clang-format on

const TopicText& entry(HelpTopic topic) {
    // Linear scan of the table; the first row with a matching topic wins, so a second row for the
    // same topic would never be reached.
    for (const auto& item : kTopics)
        if (item.topic == topic) return item;
    // Every enumerator has a row, so this is reached only for a value outside the enumeration,
    // which then gets the Getting started title and text.
    return kTopics[0];
}

}  // namespace

// Decodes the title from UTF-8 on every call; nothing is cached.
QString helpTitle(HelpTopic topic) { return QString::fromUtf8(entry(topic).title); }

namespace {

// The key table, from the table the typing itself uses: lower-case and
// capital key side by side.
QString hebrewKeyTable() {
    QString table;
    // Walks the key table two entries at a time, capital then lower-case; the k + 1 bound keeps
    // the second read in range, so an unpaired last entry is left out.
    for (std::size_t k = 0; k + 1 < std::size(kHebrewKeys); k += 2) {
        const HebrewKey& capital = kHebrewKeys[k];
        const HebrewKey& small = kHebrewKeys[k + 1];
        // Each row puts the lower-case key and its letter in the left columns and the capital key
        // and its letter in the right, under the "Key  letter" header that ends the topic's stored
        // text.
        table += QStringLiteral(" %1    %2            %3    %4\n")
                     .arg(QChar::fromLatin1(small.key))
                     .arg(QString::fromUcs4(&small.letter, 1))
                     .arg(QChar::fromLatin1(capital.key))
                     .arg(QString::fromUcs4(&capital.letter, 1));
    }
    // Each row ends with a line feed, so the appended table also ends with one.
    return table;
}

}  // namespace

// Builds the body afresh on each call: the stored text, plus the generated key table for the
// Hebrew keys topic only.
QString helpText(HelpTopic topic) {
    QString text = QString::fromUtf8(entry(topic).text);
    // Appended here rather than stored in the table so the listed keys always come from the table
    // the typing uses; the stored text already ends with the column header and a line feed.
    if (topic == HelpTopic::HebrewKeys) text += hebrewKeyTable();
    return text;
}

// One entry per table row, in table order, which is also the order of the enumeration.
std::vector<HelpTopic> allHelpTopics() {
    std::vector<HelpTopic> topics;
    for (const auto& item : kTopics) topics.push_back(item.topic);
    return topics;
}

// Each window's menu entries in menu order; captions carry an '&' before their accelerator letter,
// and the function keys of each menu run from F1 upward without gaps.
std::vector<HelpMenuItem> helpMenuItems(HelpMenu menu) {
    switch (menu) {
        // The main window lists F1 to F8 in topic order.
        case HelpMenu::MainWindow:
            return {
                {QStringLiteral("&Getting started"), HelpTopic::GettingStarted, QKeySequence(Qt::Key_F1)},
                {QStringLiteral("&Opening and saving files"), HelpTopic::Files, QKeySequence(Qt::Key_F2)},
                {QStringLiteral("&Lists and picking names"), HelpTopic::Lists, QKeySequence(Qt::Key_F3)},
                {QStringLiteral("&Charts and printing"), HelpTopic::Charts, QKeySequence(Qt::Key_F4)},
                {QStringLiteral("&Relationships and family groups"), HelpTopic::Relationships, QKeySequence(Qt::Key_F5)},
                {QStringLiteral("&Settings and options"), HelpTopic::Settings, QKeySequence(Qt::Key_F6)},
                {QStringLiteral("&Dates"), HelpTopic::Dates, QKeySequence(Qt::Key_F7)},
                {QStringLiteral("&Toolbar icons"), HelpTopic::Toolbar, QKeySequence(Qt::Key_F8)},
                {QStringLiteral("&About Gorvane"), HelpTopic::About, QKeySequence()},
            };
        // The individual form's menu runs F1 to F5.
        case HelpMenu::IndividualForm:
            return {
                {QStringLiteral("&Entering an individual"), HelpTopic::IndividualForm, QKeySequence(Qt::Key_F1)},
                {QStringLiteral("&Marriages and partnerships"), HelpTopic::IndividualMarriages, QKeySequence(Qt::Key_F2)},
                {QStringLiteral("&Keyboard shortcuts"), HelpTopic::IndividualKeys, QKeySequence(Qt::Key_F3)},
                {QStringLiteral("Entering &dates"), HelpTopic::IndividualDates, QKeySequence(Qt::Key_F4)},
                {QStringLiteral("&Hebrew keys"), HelpTopic::HebrewKeys, QKeySequence(Qt::Key_F5)},
            };
        // The family form and date-check menus each have a single item, on F1.
        case HelpMenu::FamilyForm:
            return {{QStringLiteral("Completing the &Family Form"), HelpTopic::FamilyForm, QKeySequence(Qt::Key_F1)}};
        // The name option window lists font installation before the key table.
        case HelpMenu::NameOption:
            return {{QStringLiteral("&Font Installation"), HelpTopic::FontInstallation, QKeySequence(Qt::Key_F1)},
                    {QStringLiteral("&Hebrew keys"), HelpTopic::HebrewKeys, QKeySequence(Qt::Key_F2)}};
        case HelpMenu::DateCheck:
            return {{QStringLiteral("&Date Format Checking"), HelpTopic::DateFormatChecking, QKeySequence(Qt::Key_F1)}};
    }
    // Reached only for a value outside the enumeration; the menu built from it then has no items.
    return {};
}

// Modal over `parent`; a null parent gives a box with no owner window.
void showHelp(HelpTopic topic, QWidget* parent) {
    // The box lives on the stack and is destroyed when exec() returns; the text goes through
    // displayText so any carriage-return line ends become line feeds.
    QMessageBox box(QMessageBox::Information, helpTitle(topic), displayText(helpText(topic)), QMessageBox::Ok, parent);
    // Plain text, so marks such as "****" and ">" in the texts are shown as typed rather than Qt
    // guessing at rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// Passes title and text as UTF-8 std::string with an information icon and an OK button; unlike the
// widget overload it sends the text without displayText.
void showHelp(HelpTopic topic, Prompter& prompter) {
    prompter.message(helpText(topic).toStdString(), helpTitle(topic).toStdString(), MessageIcon::Information,
                     MessageButtons::Ok);
}

namespace {

// Shared by both addHelpMenu overloads: `show` decides how a chosen topic is presented, and the
// new menu is added to `bar`, which owns it.
QMenu* buildHelpMenu(QMenuBar* bar, HelpMenu menu, const std::function<void(HelpTopic)>& show) {
    // Every window's Help menu gets the same caption, kHelpMenuCaption.
    QMenu* help = bar->addMenu(kHelpMenuCaption);
    // One action per item, in helpMenuItems order; the actions are children of the menu and go
    // with it.
    for (const auto& item : helpMenuItems(menu)) {
        QAction* action = help->addAction(item.caption);
        // Items without a function key get no shortcut set.
        if (!item.shortcut.isEmpty()) action->setShortcut(item.shortcut);
        // Copied into a local so the lambda captures the topic value, not a reference to the
        // loop's item.
        const HelpTopic topic = item.topic;
        // The lambda holds its own copy of `show`; using the menu as the context object
        // disconnects it when the menu is destroyed.
        QObject::connect(action, &QAction::triggered, help, [topic, show] { show(topic); });
    }
    // The caller gets the menu for further changes; ownership stays with the menu bar.
    return help;
}

}  // namespace

QMenu* addHelpMenu(QMenuBar* bar, HelpMenu menu, QWidget* parent) {
    // A guarded pointer: if `parent` is destroyed while the menu still exists, data() turns null
    // and the box opens without an owner instead of over a destroyed widget.
    QPointer<QWidget> owner(parent);
    // `owner` is captured by value, so each trigger reads the guarded pointer's current state at
    // that moment.
    return buildHelpMenu(bar, menu, [owner](HelpTopic topic) { showHelp(topic, owner.data()); });
}

// The menu's actions call `prompter` for every chosen topic.
QMenu* addHelpMenu(QMenuBar* bar, HelpMenu menu, Prompter& prompter) {
    // `prompter` is captured by reference, so it must outlive the menu and its actions.
    return buildHelpMenu(bar, menu, [&prompter](HelpTopic topic) { showHelp(topic, prompter); });
}

}  // namespace gorvane
