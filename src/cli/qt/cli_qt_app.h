// What the command line's Qt commands share: an application object (fonts,
// printers and images need one; without a display the offscreen platform
// serves) and a prompter that answers the title
// box with a given title or the proposed one.
#pragma once

#include <QApplication>
#include <memory>
#include <optional>
#include <string>

#include "cli/cli_load.h"

namespace gorvane::cli {

// A new application, or null when one exists already.
std::unique_ptr<QApplication> ensureApplication();

// Today's date in the medium date form of the footers.

class PrintPrompter : public ConsolePrompter {
public:
    std::optional<std::string> title;
    std::optional<std::string> input(std::string_view, std::string_view, std::string_view defaultText) override {
        return title ? title : std::optional<std::string>(std::string(defaultText));
    }
};

}  // namespace gorvane::cli
