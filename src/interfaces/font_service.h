// Questions about fonts and the printer that only the platform can answer.
// The application implements this with Qt's font database and printer; core
// tests use a double.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace gorvane {

// The font Hebrew names are shown and printed in when it is installed.
inline constexpr std::string_view kPreferredHebrewFont = "DejaVu Sans";

class FontService {
public:
    virtual ~FontService() = default;

    // The printer's current font name; nullopt when no printer answers.
    virtual std::optional<std::string> printerFontName() = 0;
    // Sets the printer's font; false when the printer lacks it (or no printer).
    virtual bool setPrinterFont(std::string_view name) = 0;
    // Whether a printer answers at all.
    virtual bool printerAvailable() = 0;
    // The main window's font name.
    virtual std::string mainWindowFontName() = 0;
    // Whether a text box can be given this font on the screen.
    virtual bool screenHasFont(std::string_view name) = 0;
    // A font that has the Hebrew letters, for Hebrew names: the preferred
    // one when installed, else any; nullopt when no font has them.
    virtual std::optional<std::string> hebrewFontName() = 0;
};

}  // namespace gorvane
