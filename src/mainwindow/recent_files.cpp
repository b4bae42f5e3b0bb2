/*
 * Keeps the recent-file list in step in memory, in the store file and in the File submenu. The
 * constructor loads the stored paths, listens for the window's file events and builds the menu.
 * Each opened or saved path goes through remember(), which reorders the list, writes it all back
 * and rebuilds the menu.
 */
#include "mainwindow/recent_files.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <algorithm>
#include <fstream>

#include "mainwindow/file_commands.h"
#include "mainwindow/main_window.h"

namespace gorvane {

// Example: [a, b, c] with b gives [b, a, c]. A new ninth path pushes the oldest off the end.
std::vector<std::string> withRecentFile(std::vector<std::string> paths, const std::string& path) {
    paths.erase(std::remove(paths.begin(), paths.end(), path), paths.end());
    paths.insert(paths.begin(), path);
    if (paths.size() > kRecentFilesKept) paths.resize(kRecentFilesKept);
    return paths;
}

RecentFiles::RecentFiles(MainWindow& window, std::string storePath)
    : QObject(&window), window_(window), storePath_(std::move(storePath)) {
    load();
    window_.addFileListener([this](FileEvent event, const std::string& path) {
        if ((event == FileEvent::Opened || event == FileEvent::Saved) && !path.empty()) remember(path);
    });
    rebuildMenu();
}

void RecentFiles::remember(const std::string& path) {
    paths_ = withRecentFile(std::move(paths_), path);
    store();
    rebuildMenu();
}

void RecentFiles::load() {
    std::ifstream in(storePath_);
    std::string line;
    // Reading stops at eight paths, and empty lines are skipped. A store file that cannot be
    // opened leaves the list empty.
    while (paths_.size() < kRecentFilesKept && std::getline(in, line)) {
        if (!line.empty()) paths_.push_back(line);
    }
}

void RecentFiles::store() const {
    // Creates the folder first so that the first save works on a fresh setup. trunc replaces the
    // old list completely.
    QDir().mkpath(QFileInfo(QString::fromStdString(storePath_)).absolutePath());
    std::ofstream out(storePath_, std::ios::trunc);
    for (const std::string& path : paths_) out << path << '\n';
}

void RecentFiles::rebuildMenu() {
    QMenu* menu = window_.addSubmenu(MenuPlace::RecentFiles, QStringLiteral("Recent &files"));
    menu->clear();
    int number = 0;
    for (const std::string& path : paths_) {
        const QString file = QString::fromStdString(path);
        // Numbering counts only files that still exist, so the &1, &2 accelerators stay
        // consecutive. With none left, the submenu is disabled.
        if (!QFileInfo::exists(file)) continue;
        ++number;
        QAction* item = menu->addAction(QStringLiteral("&%1 %2").arg(number).arg(QFileInfo(file).fileName()));
        item->setToolTip(file);
        item->setStatusTip(file);
        connect(item, &QAction::triggered, this, [this, path] { openNamedFile(window_, path); });
    }
    menu->menuAction()->setEnabled(number > 0);
}

}  // namespace gorvane
