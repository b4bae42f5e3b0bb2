// The QuickTutor: three numbered lessons, each shown in a small modeless
// text window that stays open beside the program's other windows. One
// window serves all lessons; the data-entry forms place it beside
// themselves while it is open.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <vector>

class QMenu;
class QMenuBar;
class QTextBrowser;
class QWidget;

namespace gorvane {

inline constexpr int kLessonCount = 3;

struct TutorMenuItem {
    QString caption;  // menu caption with its accelerator
    int lesson;       // 1..kLessonCount
};

inline const QString kQuickTutorMenuCaption = QStringLiteral("&QuickTutor");

std::vector<TutorMenuItem> quickTutorMenuItems();

class QuickTutor;
// Adds the "&QuickTutor" menu to `bar`; its items open their lessons in `tutor`.
QMenu* addQuickTutorMenu(QMenuBar* bar, QuickTutor& tutor);
QString lessonTitle(int lesson);  // e.g. "1 Opening a file and finding people"
QString lessonText(int lesson);   // HTML

class QuickTutor : public QObject {
    Q_OBJECT
public:
    // The window is a tool window of `mainWindow`, created on first use.
    explicit QuickTutor(QWidget* mainWindow);
    ~QuickTutor() override;

    // Opens (or switches to) lesson `lesson` and shows the window.
    void openLesson(int lesson);
    // Whether the tutorial window is open (the tutorial is running).
    bool isOpen() const;
    int lesson() const { return lesson_; }
    // Moves the open window to `left` with `width` (keeping its top and height)
    // and shows it; nothing when the window is closed.
    void placeBeside(int left, int width);
    // Brings the open window to the front.
    void raise();
    void close();

    QWidget* window() const;
    QTextBrowser* browser() const { return browser_; }

private:
    void ensureWindow();

    QPointer<QWidget> mainWindow_;
    QPointer<QWidget> window_;
    QTextBrowser* browser_ = nullptr;
    int lesson_ = 0;
};

}  // namespace gorvane
