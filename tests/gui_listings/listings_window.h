// A real main window with every program command, over a fresh AppState,
// the scripted prompter and the font double, with the sample family open.
// Printouts go to PDF files (the offscreen platform has no printer): the
// print job asks for the file's name through the prompter.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "mainwindow/app_state.h"
#include "mainwindow/file_commands.h"
#include "mainwindow/main_window.h"
#include "mainwindow/wiring/program_commands.h"
#include "support/fake_fonts.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"

namespace gorvane::test {

inline std::string sampleFamily() { return std::string(GORVANE_SAMPLES) + "/sample-family.ged"; }

class ListingsWindow {
public:
    explicit ListingsWindow(const std::string& file = sampleFamily()) {
        state.today = [] { return std::string("15-Jun-24"); };
        window = std::make_unique<MainWindow>(state, prompter, fonts);
        commands = std::make_unique<ProgramCommands>(*window);
        window->resize(1200, 800);
        window->show();
        EXPECT_TRUE(openNamedFile(*window, file));
        window->setPopupPresenter([this](QMenu&) { ++popups; });
    }
    ~ListingsWindow() {
        commands.reset();
        window.reset();
    }

    QAction* submenuItem(MenuPlace place, const QString& caption) const {
        QAction* sub = window->menuAction(place);
        if (!sub || !sub->menu()) return nullptr;
        for (QAction* item : sub->menu()->actions()) {
            if (item->text() == caption) return item;
        }
        return nullptr;
    }

    // The next PDF the program writes goes to `name` in the test's folder.
    QString nextPdf(const QString& name) {
        const QString path = dir.filePath(name);
        prompter.saveAnswers.push_back(path.toStdString());
        return path;
    }

    std::string prompt() const { return window->promptText().toStdString(); }

    AppState state;
    ScriptedPrompter prompter;
    FakeFonts fonts;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ProgramCommands> commands;
    QTemporaryDir dir;
    int popups = 0;
};

// The text of a PDF as pdftotext extracts it, with the layout kept.
inline QString pdfText(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000)) return QString();
    // Compatibility forms undo the ligatures ("ﬁ") a font may draw.
    return QString::fromUtf8(process.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
}

// Where the first word `word` of a PDF's first page starts, in points from
// the paper's left edge; -1 when it is not there.
inline double wordLeft(const QString& path, const QString& word) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                                QStringLiteral("-l"), QStringLiteral("1"), path, QStringLiteral("-")});
    if (!process.waitForFinished(30000)) return -1;
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    const QRegularExpression pattern(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>") +
                                     QRegularExpression::escape(word) + QStringLiteral("</word>"));
    const QRegularExpressionMatch match = pattern.match(html);
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

}  // namespace gorvane::test
