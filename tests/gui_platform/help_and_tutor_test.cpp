// Help topics, the Help menus and the QuickTutor window.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <algorithm>
#include <set>

#include "codes/hebrew_keys.h"
#include "modal_helper.h"
#include "platform/help_texts.h"
#include "platform/quick_tutor.h"
#include "support/scripted_prompter.h"

namespace gorvane {
namespace {

using test::onModal;

// The menu-wide tests loop over this array, so a HelpMenu value that is left out of it is not
// covered by them.
const HelpMenu kMenus[] = {HelpMenu::MainWindow, HelpMenu::IndividualForm, HelpMenu::FamilyForm, HelpMenu::NameOption,
                           HelpMenu::DateCheck};

TEST(HelpTexts, EveryTopicHasATitleAndAText) {
    const auto topics = allHelpTopics();
    // At least 16 topics. Each topic needs a non-blank title and more than 100 characters of
    // trimmed text.
    EXPECT_GE(topics.size(), 16u);
    std::set<QString> titles;
    for (HelpTopic topic : topics) {
        SCOPED_TRACE(static_cast<int>(topic));
        EXPECT_FALSE(helpTitle(topic).trimmed().isEmpty());
        EXPECT_GT(helpText(topic).trimmed().size(), 100);
        titles.insert(helpTitle(topic));
    }
    // The titles go into a set, so equal sizes mean that no two topics share a title.
    EXPECT_EQ(titles.size(), topics.size());
}

// Captions are quoted as the user reads them, without their accelerator "&".
TEST(HelpTexts, NoTextOrTitleShowsAnAcceleratorAmpersand) {
    // An accelerator is "&" directly before a letter, so prose such as "A & B" still passes.
    const QRegularExpression accelerator(QStringLiteral("&[A-Za-z]"));
    for (HelpTopic topic : allHelpTopics()) {
        SCOPED_TRACE(helpTitle(topic).toStdString());
        EXPECT_FALSE(helpText(topic).contains(accelerator)) << helpText(topic).toStdString();
        EXPECT_FALSE(helpTitle(topic).contains(accelerator));
    }
}

// Each menu must be non-empty and have F1. Each item needs an accelerator in its caption and a
// topic with text. Across all menus, every topic must be reached by some item.
TEST(HelpTexts, EveryMenuItemLeadsToATopicAndKeysAreNotShared) {
    std::set<HelpTopic> reached;
    for (HelpMenu menu : kMenus) {
        SCOPED_TRACE(static_cast<int>(menu));
        const auto items = helpMenuItems(menu);
        EXPECT_FALSE(items.empty());
        std::set<QString> keys;
        for (const auto& item : items) {
            EXPECT_TRUE(item.caption.contains('&'));
            EXPECT_FALSE(helpText(item.topic).isEmpty());
            if (!item.shortcut.isEmpty()) {
                // insert reports false for a shortcut already seen in this menu, which fails the
                // check. Items without a shortcut are not tracked, so several of them may lack
                // one.
                EXPECT_TRUE(keys.insert(item.shortcut.toString()).second);
            }
            reached.insert(item.topic);
        }
        EXPECT_TRUE(keys.count(QStringLiteral("F1")));
    }
    EXPECT_EQ(reached.size(), allHelpTopics().size());
}

TEST(HelpTexts, TheNamedMenuItemsHaveTheirCaptionsAndKeys) {
    const auto individual = helpMenuItems(HelpMenu::IndividualForm);
    ASSERT_EQ(individual.size(), 5u);
    // Qt::Key_F1 + i relies on F1 to F5 being consecutive key codes: item 0 has F1 and item 4 has
    // F5.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(individual[i].shortcut, QKeySequence(Qt::Key_F1 + i));
    EXPECT_EQ(individual[4].topic, HelpTopic::HebrewKeys);

    const auto family = helpMenuItems(HelpMenu::FamilyForm);
    ASSERT_EQ(family.size(), 1u);
    // The caption keeps its "&"; the prompter caption checked below for the same topic does not.
    EXPECT_EQ(family[0].caption, "Completing the &Family Form");
    EXPECT_EQ(family[0].shortcut, QKeySequence(Qt::Key_F1));

    const auto fonts = helpMenuItems(HelpMenu::NameOption);
    ASSERT_EQ(fonts.size(), 2u);
    EXPECT_EQ(fonts[0].caption, "&Font Installation");
    EXPECT_EQ(fonts[1].caption, "&Hebrew keys");

    const auto dates = helpMenuItems(HelpMenu::DateCheck);
    ASSERT_EQ(dates.size(), 1u);
    EXPECT_EQ(dates[0].caption, "&Date Format Checking");
    EXPECT_EQ(dates[0].topic, HelpTopic::DateFormatChecking);

    bool toolbar = false;
    // The |= runs over every item, so the check holds if any one Main Window item leads to the
    // Toolbar topic.
    for (const auto& item : helpMenuItems(HelpMenu::MainWindow)) toolbar |= item.topic == HelpTopic::Toolbar;
    EXPECT_TRUE(toolbar);
}

// The key table is the one the typing uses: every key with its letter.
TEST(HelpTexts, TheHebrewKeyTableNamesEveryKeyAndLetter) {
    const QStringList lines = helpText(HelpTopic::HebrewKeys).split('\n');
    for (const HebrewKey& key : kHebrewKeys) {
        // Each expected row is the Latin key, four spaces and then the Hebrew letter, built from
        // its single UCS-4 code point.
        const QString pair = QString(QChar::fromLatin1(key.key)) + QStringLiteral("    ") + QString::fromUcs4(&key.letter, 1);
        // A pair may sit anywhere inside a line, but it must not be split across two lines.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(pair); }))
            << pair.toStdString();
    }
    EXPECT_TRUE(helpText(HelpTopic::HebrewKeys).contains(QStringLiteral("final")));
}

// Showing help through a prompter must record exactly one message: the title as caption (without
// an accelerator "&"), the topic text, an information icon and only an Ok button.
TEST(HelpTexts, ShowingThroughThePrompterIsAnInformationBoxCaptionedWithTheTopic) {
    test::ScriptedPrompter prompter;
    showHelp(HelpTopic::FamilyForm, prompter);
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].caption, "Completing the Family Form");
    EXPECT_EQ(prompter.messages[0].text, helpText(HelpTopic::FamilyForm).toStdString());
    EXPECT_EQ(prompter.messages[0].icon, MessageIcon::Information);
    EXPECT_EQ(prompter.messages[0].buttons, MessageButtons::Ok);
}

TEST(HelpTexts, AHelpMenuShowsItsTopicsInMessageBoxes) {
    QMainWindow window;
    // Given a parent widget, addHelpMenu shows each topic in a real QMessageBox. The overload that
    // takes a prompter (tested below) routes topics to the prompter instead.
    QMenu* help = addHelpMenu(window.menuBar(), HelpMenu::MainWindow, &window);
    EXPECT_EQ(help->title(), "&Help");
    const auto items = helpMenuItems(HelpMenu::MainWindow);
    // There is one action per item and they come in item order, which is why actions()[1] can be
    // checked against items[1].
    ASSERT_EQ(help->actions().size(), static_cast<qsizetype>(items.size()));
    QAction* files = help->actions()[1];
    EXPECT_EQ(files->text(), items[1].caption);
    EXPECT_EQ(files->shortcut(), items[1].shortcut);

    QString caption, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // The action is scheduled before trigger(), because the box opens inside trigger() and that
    // call only returns once the action has clicked Ok.
    onModal([&](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    files->trigger();
    EXPECT_EQ(caption, helpTitle(items[1].topic));
    EXPECT_EQ(text, helpText(items[1].topic));
    EXPECT_EQ(icon, QMessageBox::Information);
}

TEST(HelpTexts, AHelpMenuCanShowItsTopicsThroughThePrompter) {
    QMainWindow window;
    test::ScriptedPrompter prompter;
    QMenu* help = addHelpMenu(window.menuBar(), HelpMenu::IndividualForm, prompter);
    // Index 3 must be the dates topic and index 4 the Hebrew keys. Each trigger adds one message,
    // so the count goes from 1 to 2.
    ASSERT_EQ(help->actions().size(), 5);  // the fifth: the Hebrew keys
    help->actions()[3]->trigger();
    ASSERT_EQ(prompter.messages.size(), 1u);
    EXPECT_EQ(prompter.messages[0].caption, helpTitle(HelpTopic::IndividualDates).toStdString());
    help->actions()[4]->trigger();
    ASSERT_EQ(prompter.messages.size(), 2u);
    EXPECT_EQ(prompter.messages[1].caption, "Hebrew keys");
}

TEST(QuickTutor, LessonOneDescribesTheListAnOpenShows) {
    // An open shows the alphabetic list (the ID-order list is one click away).
    const QString text = lessonText(1);
    // Lesson one must describe the alphabetic surname list and must not mention the list by ID
    // number.
    EXPECT_FALSE(text.contains(QStringLiteral("listed by ID number")));
    EXPECT_TRUE(text.contains(QStringLiteral("listed alphabetically by surname")));
}

TEST(QuickTutor, ItsMenuOpensEachLesson) {
    QMainWindow window;
    QuickTutor tutor(&window);
    QMenu* menu = addQuickTutorMenu(window.menuBar(), tutor);
    EXPECT_EQ(menu->title(), "&QuickTutor");
    ASSERT_EQ(menu->actions().size(), 3);
    // Each menu action opens the tutor at lesson i + 1. The tutor stays open from one trigger to
    // the next, and every trigger switches the lesson.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(menu->actions()[i]->text(), quickTutorMenuItems()[i].caption);
        menu->actions()[i]->trigger();
        EXPECT_TRUE(tutor.isOpen());
        EXPECT_EQ(tutor.lesson(), i + 1);
    }
}

TEST(QuickTutor, MenuListsTheThreeNumberedLessons) {
    const auto items = quickTutorMenuItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(lessonTitle(1), "1 Opening a file and finding people");
    EXPECT_EQ(lessonTitle(2), "2 Entering people and families");
    EXPECT_EQ(lessonTitle(3), "3 Charts, printing and relationships");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(items[i].lesson, i + 1);
        // The caption is copied into a QString, because remove changes the string it is called on;
        // once its "&" is removed it must equal the lesson title.
        EXPECT_EQ(QString(items[i].caption).remove('&'), lessonTitle(i + 1));
        EXPECT_GT(lessonText(i + 1).size(), 500);
    }
    // Numbers outside 1 to 3 give an empty title instead of failing.
    EXPECT_TRUE(lessonTitle(0).isEmpty());
    EXPECT_TRUE(lessonTitle(4).isEmpty());
}

// The tutor must be a Qt::Tool window that is not modal, with no active modal widget, so the main
// window stays usable. A later openLesson reuses the same window, and an unknown lesson number is
// ignored.
TEST(QuickTutor, ALessonOpensInOneModelessToolWindow) {
    QMainWindow window;
    window.resize(1000, 700);
    window.show();
    QuickTutor tutor(&window);
    EXPECT_FALSE(tutor.isOpen());

    tutor.openLesson(2);
    ASSERT_TRUE(tutor.isOpen());
    // The pointer is kept so the test can show that lesson 3 opens in this same window.
    QWidget* shown = tutor.window();
    EXPECT_EQ(shown->windowType(), Qt::Tool);
    EXPECT_FALSE(shown->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(shown->windowTitle().contains(lessonTitle(2)));
    EXPECT_TRUE(tutor.browser()->toPlainText().contains(QStringLiteral("Add Marriage")));

    tutor.openLesson(3);
    EXPECT_EQ(tutor.window(), shown);
    EXPECT_EQ(tutor.lesson(), 3);
    EXPECT_TRUE(tutor.browser()->toPlainText().contains(QStringLiteral("relationship")));

    tutor.openLesson(7);  // no such lesson: nothing changes
    EXPECT_EQ(tutor.lesson(), 3);
}

TEST(QuickTutor, NextAndPreviousMoveBetweenLessons) {
    QMainWindow window;
    QuickTutor tutor(&window);
    tutor.openLesson(1);
    // The buttons are found by object name. Previous is disabled on lesson 1 and Next is disabled
    // on lesson 3, the last lesson.
    auto* next = tutor.window()->findChild<QPushButton*>(QStringLiteral("nextLesson"));
    auto* previous = tutor.window()->findChild<QPushButton*>(QStringLiteral("previousLesson"));
    ASSERT_TRUE(next && previous);
    EXPECT_FALSE(previous->isEnabled());
    next->click();
    EXPECT_EQ(tutor.lesson(), 2);
    next->click();
    EXPECT_EQ(tutor.lesson(), 3);
    EXPECT_FALSE(next->isEnabled());
    previous->click();
    EXPECT_EQ(tutor.lesson(), 2);
}

// placeBeside(left, width) sets only the window's left edge and width, and keeps its top and
// height. While the tutor is closed it neither moves nor opens anything.
TEST(QuickTutor, TheFormsPlaceTheOpenWindowBesideThemselves) {
    QMainWindow window;
    window.resize(1000, 700);
    window.show();
    QuickTutor tutor(&window);

    tutor.placeBeside(0, 300);  // closed: stays closed
    EXPECT_FALSE(tutor.isOpen());

    tutor.openLesson(1);
    // Top and height are read before the move, so the test can check that they survive it.
    const int top = tutor.window()->geometry().top();
    const int height = tutor.window()->geometry().height();
    tutor.placeBeside(0, 420);
    EXPECT_EQ(tutor.window()->geometry().left(), 0);
    EXPECT_EQ(tutor.window()->geometry().width(), 420);
    EXPECT_EQ(tutor.window()->geometry().top(), top);
    EXPECT_EQ(tutor.window()->geometry().height(), height);

    tutor.close();
    EXPECT_FALSE(tutor.isOpen());
    // After close, placeBeside must still leave the tutor closed; only openLesson shows it again.
    tutor.placeBeside(10, 300);
    EXPECT_FALSE(tutor.isOpen());
    tutor.openLesson(1);  // opens again after closing
    EXPECT_TRUE(tutor.isOpen());
}

}  // namespace
}  // namespace gorvane
