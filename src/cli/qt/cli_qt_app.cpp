/*
 * Creates the QApplication the Qt commands need, using the offscreen platform when no display is
 * set.
 */
#include "cli/qt/cli_qt_app.h"

#include <cstdlib>

#include "platform/runtime_folder.h"

namespace gorvane::cli {

std::unique_ptr<QApplication> ensureApplication() {
    if (QCoreApplication::instance()) return nullptr;
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    }
    provideRuntimeFolder();
    // These are static because QApplication needs argc and argv to stay valid for as long as it
    // lives.
    static int argc = 1;
    static char name[] = "gorvane-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QApplication>(argc, argv);
}

}  // namespace gorvane::cli
