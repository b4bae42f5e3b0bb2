/*
 * Loads the bundled font from the Qt resource into the application font database once per run.
 */
#include "platform/alefbet_font.h"

#include <QFontDatabase>

static void registerFontResource() { Q_INIT_RESOURCE(alefbet_font); }

namespace gorvane {

bool loadAlefbetFont() {
    // The static initialiser runs once; a failed load is remembered and never retried.
    static const bool loaded = [] {
        registerFontResource();
        return QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Alefbet.ttf")) >= 0;
    }();
    return loaded;
}

}  // namespace gorvane
