// File › "Recent &files": the last eight GEDCOM files opened or saved, the
// latest first, kept in a small text file (one absolute path a line) so
// that they are there at the next start. A file that has gone is left out
// of the menu.
#pragma once

#include <QObject>
#include <string>
#include <vector>

namespace gorvane {

class MainWindow;

inline constexpr std::size_t kRecentFilesKept = 8;

// `paths` with `path` put first, without repeats, cut to eight.
std::vector<std::string> withRecentFile(std::vector<std::string> paths, const std::string& path);

class RecentFiles : public QObject {
    Q_OBJECT
public:
    // `storePath`: the file the list is kept in (its folder is made when needed).
    RecentFiles(MainWindow& window, std::string storePath);

    const std::vector<std::string>& paths() const { return paths_; }

private:
    void remember(const std::string& path);
    void load();
    void store() const;
    void rebuildMenu();

    MainWindow& window_;
    std::string storePath_;
    std::vector<std::string> paths_;
};

}  // namespace gorvane
