// What the options decide about the individual form: whether it shows the
// religious/foreign name box (and with which caption and font), and the six
// repeat values with their "R" buttons. The core fills this plain struct; the
// individual form reads it whenever it lays itself out.
#pragma once

#include <array>
#include <string>
#include <utility>

namespace gorvane {

// The religious/foreign name layouts, as kept in options slot 41.
constexpr int kForeignNameNone = 0;    // no extra box
constexpr int kForeignNameBase = 1;    // the form's own font
constexpr int kForeignNameHebrew = 2;  // Hebrew letters, typed right to left
constexpr int kForeignNameOther = 3;   // the font named in options slot 91

// The six fields with a repeat button, in the order of options slots 51..56.
constexpr int kRepeatSurname = 0;
constexpr int kRepeatAddress = 1;
constexpr int kRepeatPhone = 2;
constexpr int kRepeatBirthPlace = 3;
constexpr int kRepeatDeathPlace = 4;
constexpr int kRepeatBurialPlace = 5;
constexpr int kRepeatFieldCount = 6;

// Surname box widths (twips) in layouts 1..3: the option form sets the
// wider one, reading an options file the narrower one; layout 0 uses 2820.
constexpr int kSurnameWidthNoForeignName = 2820;
constexpr int kSurnameWidthFromOptionForm = 1845;
constexpr int kSurnameWidthFromOptionsFile = 1660;

struct EntryOptions {
    int layout = kForeignNameNone;  // one of the kForeignName* layouts
    std::string caption;            // the extra box's label; empty in layout 0
    std::string fontName;           // the extra box's font; empty in layout 0
    double fontSize = 0;            // points
    int surnameWidth = kSurnameWidthNoForeignName;

    std::array<std::string, kRepeatFieldCount> repeatValues{};
    std::array<bool, kRepeatFieldCount> repeatEnabled{};

    // Layout 0: no extra box, surname back below the forenames.
    void setNoForeignName() {
        layout = kForeignNameNone;
        caption.clear();
        fontName.clear();
        fontSize = 0;
        surnameWidth = kSurnameWidthNoForeignName;
    }
    void setForeignName(int newLayout, std::string newCaption, std::string newFont, double newSize,
                        int newSurnameWidth) {
        layout = newLayout;
        caption = std::move(newCaption);
        fontName = std::move(newFont);
        fontSize = newSize;
        surnameWidth = newSurnameWidth;
    }
    void disableRepeats() {
        repeatEnabled.fill(false);
    }
};

}  // namespace gorvane
