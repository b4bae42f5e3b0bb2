// Program texts as the dialogs show them: the texts carry Windows-style line
// ends (carriage return and line feed, or a carriage return with two line
// feeds for a blank line, or line feed and carriage return in the
// relationship and family group messages); Qt wants plain line feeds.
#pragma once

#include <QString>

namespace gorvane {

inline QString displayText(QString text) {
    text.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace gorvane
