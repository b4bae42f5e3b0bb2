// A FontService double: a printer with a set of fonts (or no printer at all)
// and a screen with its own set.
#pragma once

#include <set>
#include <string>

#include "files/font_service.h"

namespace gorvane::test {

class FakeFonts : public FontService {
public:
    bool hasPrinter = true;
    std::string printerFont = "Arial";
    std::set<std::string> printerFonts{"Arial", "Times New Roman", "Courier New"};
    std::set<std::string> screenFonts{"Arial", "Times New Roman", "Courier New", "MS Sans Serif"};
    std::string windowFont = "MS Sans Serif";

    std::optional<std::string> printerFontName() override {
        if (!hasPrinter) return std::nullopt;
        return printerFont;
    }
    bool setPrinterFont(std::string_view name) override {
        if (!hasPrinter || !printerFonts.count(std::string(name))) return false;
        printerFont = std::string(name);
        return true;
    }
    bool printerAvailable() override { return hasPrinter; }
    std::string mainWindowFontName() override { return windowFont; }
    bool screenHasFont(std::string_view name) override { return screenFonts.count(std::string(name)) > 0; }
};

}  // namespace gorvane::test
