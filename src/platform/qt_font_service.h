// The FontService of the desktop program: screen fonts from Qt's font
// database, and the font the printer will use for charts and printouts.
// Qt prints with the same fonts as the screen, so the printer "has" a font
// when the font database has it. Without any printer installed the printer
// questions answer as "no printer". Font names compare case-insensitively;
// a name that was set is reported with the font database's spelling.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "interfaces/font_service.h"

namespace gorvane {

class QtFontService : public FontService {
public:
    // `printerProbe` says whether a printer answers; by default whether the
    // system has any printer installed.
    explicit QtFontService(std::function<bool()> printerProbe = {});

    std::optional<std::string> printerFontName() override;
    bool setPrinterFont(std::string_view name) override;
    bool printerAvailable() override;
    std::string mainWindowFontName() override;
    bool screenHasFont(std::string_view name) override;
    // From the font database's families that write Hebrew.
    std::optional<std::string> hebrewFontName() override;

    // The installed font family matching `name` in any letter case; empty if none.
    static QString matchFamily(const QString& name);
    // Every installed font family, sorted case-insensitively.
    static QStringList fontNames();

private:
    std::function<bool()> printerProbe_;
    QString printerFont_;
};

}  // namespace gorvane
