// A FontService double: a printer with a set of fonts (or no printer at all)
// and a screen with its own set. Font names match without regard to case, as
// the system's font names do; the printer reports a font by its installed name.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "interfaces/font_service.h"

namespace gorvane::test {

class FakeFonts : public FontService {
public:
    bool hasPrinter = true;
    std::string printerFont = "Arial";
    std::set<std::string> printerFonts{"Arial", "Times New Roman", "Courier New"};
    std::set<std::string> screenFonts{"Arial", "Times New Roman", "Courier New", "MS Sans Serif"};
    std::string windowFont = "MS Sans Serif";
    std::optional<std::string> hebrewFont = "DejaVu Sans";  // nullopt: no font has Hebrew
    std::vector<std::string> printerFontsSet;  // every successful setPrinterFont, in order

    std::optional<std::string> printerFontName() override {
        if (!hasPrinter) return std::nullopt;
        return printerFont;
    }
    bool setPrinterFont(std::string_view name) override {
        if (!hasPrinter) return false;
        const std::optional<std::string> installed = find(printerFonts, name);
        if (!installed) return false;
        printerFont = *installed;
        printerFontsSet.push_back(*installed);
        return true;
    }
    bool printerAvailable() override { return hasPrinter; }
    std::string mainWindowFontName() override { return windowFont; }
    bool screenHasFont(std::string_view name) override { return find(screenFonts, name).has_value(); }
    std::optional<std::string> hebrewFontName() override { return hebrewFont; }

    static bool sameName(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (lower(a[i]) != lower(b[i])) return false;
        }
        return true;
    }

private:
    static char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
    static std::optional<std::string> find(const std::set<std::string>& fonts, std::string_view name) {
        for (const std::string& font : fonts) {
            if (sameName(font, name)) return font;
        }
        return std::nullopt;
    }
};

}  // namespace gorvane::test
