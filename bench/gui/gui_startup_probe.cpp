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
// command line: right after the window is shown, before it is painted.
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

long long now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

void note(const char* what) {
    std::printf("%s %lld\n", what, now());
    std::fflush(stdout);
}

// Watches every paint. A paint event is delivered before the painted
// picture is flushed to the screen; a zero timer runs after the flush.
class PaintWatch : public QObject {
public:
    PaintWatch(gorvane::ProgramWindow& program, std::string file) : program_(program), file_(std::move(file)) {}

    // The file named on the command line, opened before the event loop runs.
    void openNamed() {
        named_ = true;
        note("chosen");
        program_.openNamedFile(file_);
        opened_ = true;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Paint || !object->isWidgetType()) return false;
        auto* widget = static_cast<QWidget*>(object);
        gorvane::MainWindow& window = program_.window();
        if (auto* dialog = qobject_cast<QDialog*>(widget->window())) {
            if (dialog != answering_) {
                answering_ = dialog;
                QTimer::singleShot(0, this, [this] { answer(); });
            }
            return false;
        }
        if (!shown_ && widget->window() == &window) {
            shown_ = true;
            QTimer::singleShot(0, this, [this] { windowShown(); });
        }
        if (opened_ && !listed_ && widget == alphabeticViewport()) {
            listed_ = true;
            QTimer::singleShot(0, this, [] {
                note("listed");
                QApplication::exit(0);
            });
        }
        return false;
    }

private:
    QWidget* alphabeticViewport() {
        return program_.window().lists().list(gorvane::NameSource::AlphaList)->viewport();
    }

    void windowShown() {
        note("shown");
        if (named_) return;
        if (file_.empty()) {
            QApplication::exit(0);
            return;
        }
        note("chosen");
        program_.openNamedFile(file_);
        opened_ = true;
        if (!alphabeticViewport()->isVisible()) {
            std::fprintf(stderr, "the file gave no alphabetic list\n");
            QApplication::exit(1);
        }
    }

    // Presses the dialog's default button, as Enter does.
    void answer() {
        QPointer<QDialog> dialog = answering_;
        if (!dialog || !dialog->isVisible()) return;
        note("asked");
        for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
            if (!button->isDefault()) continue;
            note("answered");
            button->click();
            return;
        }
        note("answered");
        dialog->accept();
    }

    gorvane::ProgramWindow& program_;
    std::string file_;
    bool shown_ = false;
    bool opened_ = false;
    bool listed_ = false;
    bool named_ = false;
    QPointer<QDialog> answering_;
};

}  // namespace

int main(int argc, char** argv) {
    note("main");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Gorvane"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.gorvane.Gorvane"));

    const QStringList arguments = QApplication::arguments();
    const bool named = arguments.size() > 2 && arguments.at(1) == QLatin1String("--named");
    const std::string file = arguments.size() > 1 ? arguments.constLast().toStdString() : std::string();

    gorvane::ProgramWindow program;
    PaintWatch watch(program, file);
    app.installEventFilter(&watch);
    program.show();
    if (named) watch.openNamed();
    return QApplication::exec();
}
