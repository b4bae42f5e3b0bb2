/*
 * Shows numbered lessons in one small tool window beside the main window, which is built on the
 * first call to openLesson and then reused for every lesson. addQuickTutorMenu wires each menu
 * item to openLesson, and the window's Previous and Next buttons step lesson_ through the same
 * method. Other windows ask isOpen() before calling placeBeside or raise. Both windows are held in
 * QPointer, so either pointer reads as null once Qt has deleted that widget.
 */
#include "platform/quick_tutor.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

namespace gorvane {

QMenu* addQuickTutorMenu(QMenuBar* bar, QuickTutor& tutor) {
    QMenu* menu = bar->addMenu(kQuickTutorMenuCaption);
    for (const auto& item : quickTutorMenuItems()) {
        QAction* action = menu->addAction(item.caption);
        const int lesson = item.lesson;
        // The lesson number is copied into the lambda, so each item opens its own lesson; using
        // the tutor as the connection context ends the connection when the tutor is destroyed.
        QObject::connect(action, &QAction::triggered, &tutor, [&tutor, lesson] { tutor.openLesson(lesson); });
    }
    return menu;
}

// The main window is the QObject parent, so the tutor is deleted along with it.
QuickTutor::QuickTutor(QWidget* mainWindow) : QObject(mainWindow), mainWindow_(mainWindow) {}

QuickTutor::~QuickTutor() {
    // Without a main window to own it, the window is ours to delete.
    if (window_ && !window_->parent()) delete window_;
}

// Builds the window only once; every later call returns at once, so browser_ and the buttons stay
// the same objects for all lessons.
void QuickTutor::ensureWindow() {
    if (window_) return;
    // A tool window of the main window stays in front of it without taking
    // the focus from the forms the user types in.
    auto* window = new QWidget(mainWindow_, Qt::Tool);
    window->setObjectName(QStringLiteral("quickTutor"));
    // Closing only hides the window, so window_ and browser_ stay valid and the next openLesson
    // shows the same window again.
    window->setAttribute(Qt::WA_DeleteOnClose, false);

    browser_ = new QTextBrowser(window);
    // Clicking a link does not make the browser leave the lesson text.
    browser_->setOpenLinks(false);

    auto* previous = new QPushButton(QStringLiteral("< &Previous"), window);
    auto* next = new QPushButton(QStringLiteral("&Next >"), window);
    auto* close = new QPushButton(QStringLiteral("&Close"), window);
    // openLesson finds these two buttons by their names with findChild to enable or disable them.
    previous->setObjectName(QStringLiteral("previousLesson"));
    next->setObjectName(QStringLiteral("nextLesson"));
    // Asking for a lesson out of range does nothing, so Previous at lesson 1 asks for lesson 0 and
    // is ignored.
    connect(previous, &QPushButton::clicked, this, [this] { openLesson(lesson_ - 1); });
    connect(next, &QPushButton::clicked, this, [this] { openLesson(lesson_ + 1); });
    connect(close, &QPushButton::clicked, window, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(previous);
    buttons->addWidget(next);
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(window);
    layout->addWidget(browser_);
    layout->addLayout(buttons);

    window->resize(380, 520);
    if (mainWindow_) {
        const QRect area = mainWindow_->geometry();
        // Keeps the main window's left edge and drops a sixth of its height: a main window at
        // (100, 60), 600 high, puts the tutor at (100, 160).
        window->move(area.left(), area.top() + area.height() / 6);
    }
    window_ = window;
}

void QuickTutor::openLesson(int lesson) {
    // The range check comes before ensureWindow, so a bad number never creates the window.
    if (lesson < 1 || lesson > kLessonCount) return;
    ensureWindow();
    lesson_ = lesson;
    window_->setWindowTitle(QStringLiteral("QuickTutor - ") + lessonTitle(lesson));
    // The title is plain text and is escaped; the lesson text is HTML and goes in as it is.
    browser_->setHtml(QStringLiteral("<h3>") + lessonTitle(lesson).toHtmlEscaped() + QStringLiteral("</h3>") +
                      lessonText(lesson));
    if (auto* previous = window_->findChild<QPushButton*>(QStringLiteral("previousLesson")))
        previous->setEnabled(lesson > 1);
    if (auto* next = window_->findChild<QPushButton*>(QStringLiteral("nextLesson")))
        next->setEnabled(lesson < kLessonCount);
    window_->show();
    window_->raise();
}

bool QuickTutor::isOpen() const { return window_ && window_->isVisible(); }

void QuickTutor::placeBeside(int left, int width) {
    // A closed window, or a width of zero or less, leaves the geometry as it was.
    if (!isOpen() || width <= 0) return;
    const QRect frame = window_->geometry();
    window_->setGeometry(left, frame.top(), width, frame.height());
    window_->show();
}

void QuickTutor::raise() {
    if (isOpen()) window_->raise();
}

void QuickTutor::close() {
    // Because delete-on-close is off, this only hides the window, and isOpen() then turns false.
    if (window_) window_->close();
}

QWidget* QuickTutor::window() const { return window_; }

}  // namespace gorvane
