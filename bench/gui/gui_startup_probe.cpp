// The desktop program as the user starts it, with a clock on what the user
// sees: builds the window as main() does, shows it and notes when it has
// first been painted; given a file, then opens it as a file named on the
// command line, answers the range question the moment it has been painted
// (as a user pressing Enter at once) and notes when the alphabetic list has
// been painted. Prints the moments on the monotonic clock, one per line:
//   main NS      main() entered (the libraries are loaded)
//   shown NS     the window's first paint is on the screen
//   chosen NS    the file is chosen
//   asked NS     a question's dialog is on the screen (once per question)
//   answered NS  it is answered
//   listed NS    the alphabetic list is on the screen
// With --named, the file is opened as main() opens a file named on its
// command line (showOpening()). Without it, the file is chosen
// half a second after the window is on the screen, as a user could at the
// soonest, when what the start-up left to do has been done.
// The start-up benchmark runs it as a process and reads these lines.
// Usage: gorvane-gui-probe [--named] [FILE.ged]
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <cstdio>
#include <ctime>
#include <string>

#include "mainwindow/column_list.h"
#include "mainwindow/list_views.h"
#include "mainwindow/main_window.h"
#include "mainwindow/wiring/program_window.h"

namespace {

constexpr int kChoosingMs = 500;

long long now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

void note(const char* what) {
    std::printf("%s %lld\n", what, now());
    std::fflush(stdout);
}

// A widget's paint event comes before its picture is flushed to the
// screen; the flush has happened when the window's event that caused the
// paint (an expose or an update request) has been dealt with. This
// application notes the paints it watches for at that moment.
class ProbeApplication : public QApplication {
public:
    using QApplication::QApplication;

    gorvane::ProgramWindow* program = nullptr;
    bool opened = false;

    bool notify(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::Paint && receiver->isWidgetType()) sawPaint(static_cast<QWidget*>(receiver));
        // The receiver may be gone afterwards (a dialog closed).
        const bool paintsWindow = event->type() == QEvent::Expose || event->type() == QEvent::UpdateRequest;
        const bool result = QApplication::notify(receiver, event);
        if (paintsWindow) flushed();
        return result;
    }

private:
    QWidget* alphabeticViewport() const {
        return program->window().lists().list(gorvane::NameSource::AlphaList)->viewport();
    }

    void sawPaint(QWidget* widget) {
        if (!program) return;
        if (auto* dialog = qobject_cast<QDialog*>(widget->window())) {
            if (dialog != asking_ && dialog != answered_) asking_ = dialog;
            return;
        }
        if (!shown_ && widget->window() == &program->window()) windowPainted_ = true;
        if (opened && !listed_ && widget == alphabeticViewport()) listPainted_ = true;
    }

    void flushed() {
        if (windowPainted_ && !shown_) {
            shown_ = true;
            note("shown");
        }
        if (asking_ && asking_ != answered_ && asking_->isVisible()) {
            note("asked");
            answered_ = asking_;
            QTimer::singleShot(0, this, [this] { answer(); });
        }
        if (listPainted_ && !listed_) {
            listed_ = true;
            note("listed");
            QTimer::singleShot(0, this, [] { QApplication::exit(0); });
        }
    }

    // Presses the dialog's default button, as Enter does.
    void answer() {
        QPointer<QDialog> dialog = answered_;
        if (!dialog || !dialog->isVisible()) return;
        note("answered");
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (button->isDefault()) {
                button->click();
                return;
            }
        }
        dialog->accept();
    }

    bool windowPainted_ = false;
    bool shown_ = false;
    bool listPainted_ = false;
    bool listed_ = false;
    QPointer<QDialog> asking_;
    QPointer<QDialog> answered_;
};

bool open(ProbeApplication& app, gorvane::ProgramWindow& program, const std::string& file, bool named) {
    note("chosen");
    app.opened = true;
    if (named) {
        program.showOpening(file);
    } else {
        program.openNamedFile(file);
    }
    if (program.window().lists().alphaListShown()) return true;
    std::fprintf(stderr, "the file gave no alphabetic list\n");
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    note("main");
    ProbeApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gorvane"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.gorvane.Gorvane"));
    const QStringList arguments = QApplication::arguments();
    const bool named = arguments.size() > 2 && arguments.at(1) == QLatin1String("--named");
    const std::string file = arguments.size() > 1 ? arguments.constLast().toStdString() : std::string();

    gorvane::ProgramWindow program;
    app.program = &program;
    if (named) {
        if (!open(app, program, file, true)) return 1;
    } else {
        program.show();
        if (file.empty()) {
            // Only the window: done once it is on the screen.
            QTimer::singleShot(0, &app, [] { QApplication::exit(0); });
        } else {
            QTimer::singleShot(kChoosingMs, &app, [&] {
                if (!open(app, program, file, false)) QApplication::exit(1);
            });
        }
    }
    return QApplication::exec();
}
