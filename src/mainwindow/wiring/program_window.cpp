#include "mainwindow/wiring/program_window.h"

#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "files/options/options_file.h"
#include "mainwindow/file_commands.h"
#include "mainwindow/main_window.h"
#include "mainwindow/wiring/program_commands.h"
#include "platform/date_order.h"

namespace gorvane {

namespace {

// How long show() waits for the window system to let the window paint.
constexpr int kFirstPaintWaitMs = 1000;

// Notes the watched widget's first paint and ends the wait for it.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QEventLoop& wait) : wait_(wait) {}
    bool painted() const { return painted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            painted_ = true;
            // The wait ends after this paint has reached the screen.
            wait_.quit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QEventLoop& wait_;
    bool painted_ = false;
};

}  // namespace

ProgramWindow::ProgramWindow(std::function<bool()> printerProbe)
    : printers_(std::move(printerProbe)), fonts_([this] { return printers_.available(); }) {
    state_.dateorder = systemDateOrder();
    window_ = std::make_unique<MainWindow>(state_, prompter_, fonts_);
    MainWindow* window = window_.get();
    prompter_.setParentWidget(window);
    prompter_.hooks.showProgress = [window] { window->showProgressBar(); };
    prompter_.hooks.setProgress = [window](int percent) { window->setProgressValue(percent); };
    prompter_.hooks.hideProgress = [window] { window->hideProgressBar(); };
    commands_ = std::make_unique<ProgramCommands>(*window);
}

// The commands go before the window they are plugged into.
ProgramWindow::~ProgramWindow() {
    commands_.reset();
    window_.reset();
}

void ProgramWindow::showMaximized() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) window_->setGeometry(screen->availableGeometry());
    window_->showMaximized();
}

void ProgramWindow::settlePrinters() {
    // Without a printer, the defaults are what they would have been (nothing
    // has run since the start-up).
    if (printers_.settle()) setProgramDefaults(state_.params, fonts_, state_.entryoptions);
}

void ProgramWindow::show() {
    QEventLoop wait;
    FirstPaint painted(wait);
    window_->installEventFilter(&painted);
    showMaximized();
    // The user's typing and clicks wait until the printers have answered.
    if (!painted.painted()) {
        QTimer::singleShot(kFirstPaintWaitMs, &wait, &QEventLoop::quit);
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    }
    window_->removeEventFilter(&painted);
    settlePrinters();
}

// The file's options may set the printer font: the printers answer first.
void ProgramWindow::showOpening(const std::string& path) {
    showMaximized();
    settlePrinters();
    openNamedFile(path);
}

void ProgramWindow::openNamedFile(const std::string& path) { gorvane::openNamedFile(*window_, path); }

}  // namespace gorvane
