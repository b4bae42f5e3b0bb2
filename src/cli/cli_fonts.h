// The command line has no printer and no screen: the printer never answers
// (so the options routines skip every printer step) and every screen font
// counts as present, so that options files read into the same slots as they
// would on a machine with the fonts installed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "interfaces/font_service.h"

namespace gorvane::cli {

class NoPrinterFonts : public FontService {
public:
    std::optional<std::string> printerFontName() override { return std::nullopt; }
    bool setPrinterFont(std::string_view) override { return false; }
    bool printerAvailable() override { return false; }
    std::string mainWindowFontName() override { return "MS Sans Serif"; }
    bool screenHasFont(std::string_view) override { return true; }
    std::optional<std::string> hebrewFontName() override { return std::string(kPreferredHebrewFont); }
};

}  // namespace gorvane::cli
