/*
 * Gives Qt a private run-time folder when the session has none, by creating runtime-<user> in the
 * temporary folder and setting XDG_RUNTIME_DIR to it, but only if that folder proves to be a
 * directory owned by this user with mode 0700.
 */
#include "platform/runtime_folder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QString>
#include <cerrno>
#include <cstdlib>

namespace gorvane {

void provideRuntimeFolder() {
    const char* set = std::getenv("XDG_RUNTIME_DIR");
    // An empty value counts as unset.
    if (set && *set) return;
    const uid_t uid = ::geteuid();
    const passwd* user = ::getpwuid(uid);
    // When the user ID has no password entry, the numeric ID names the folder.
    const QString name = user ? QString::fromLocal8Bit(user->pw_name) : QString::number(uid);
    const QByteArray folder = (QDir::tempPath() + QStringLiteral("/runtime-") + name).toLocal8Bit();
    // A folder that already exists is accepted here and checked below; any other failure leaves
    // the variable unset.
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST) return;
    struct stat info {};
    // lstat does not follow a link at that path, and the mode must be exactly 0700, so a folder
    // open to the group or to others is left alone.
    if (::lstat(folder.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != uid ||
        (info.st_mode & 0777) != 0700) {
        return;
    }
    ::setenv("XDG_RUNTIME_DIR", folder.constData(), 1);
}

}  // namespace gorvane
