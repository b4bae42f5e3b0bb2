// The program defaults and the routine that applies freshly read options.
#include <cfloat>
#include <cmath>

#include "database/text.h"
#include "files/options/options_file.h"

namespace gorvane {

namespace {

// Caption, font and point size for the individual form's foreign-name box in the base and other
// modes. The Hebrew mode uses its own caption and size, with whatever font the FontService reports
// for Hebrew.
constexpr std::string_view kBaseCaption = "Religious/ Foreign Nm";
constexpr std::string_view kHebrewCaption = "Hebrew Name";
constexpr std::string_view kBaseFont = "MS Sans Serif";
constexpr double kBaseFontSize = 8.25;
constexpr double kHebrewFontSize = 12;

// A fault that makes the whole options file unusable.
struct ParameterFault {};

// The slot is read strictly. Text that does not parse, or a value whose magnitude exceeds FLT_MAX,
// throws; this keeps the float conversion in range and sends applyOptions to the defaults.
float marginOf(const ParamSlot& slot) {
    const std::optional<double> value = slot.strictValue();
    if (!value || std::fabs(*value) > FLT_MAX) throw ParameterFault{};
    return static_cast<float>(*value);
}

// A whole number as a 16-bit integer conversion rounds it (halves to even).
int16_t fontSizeOf(const ParamSlot& slot) {
    // For example, 10.5 becomes 10 and 11.5 becomes 12 under the default rounding mode. A value
    // such as 40000 is outside int16_t and throws.
    const std::optional<double> value = slot.strictValue();
    if (!value) throw ParameterFault{};
    const double rounded = std::nearbyint(*value);
    if (rounded < -32768 || rounded > 32767) throw ParameterFault{};
    return static_cast<int16_t>(rounded);
}

// Zeroes the mode slot and both show-name slots. applyForeignNameLayout then loops and reads the
// mode again, so the form is laid out from these zeroed slots.
void disableForeignName(Params& params) {
    params[slot::kOtherNameOption].set(0);
    params[slot::kShowOtherName].set(0);
    params[slot::kAncestryShowOtherName].set(0);
}

// Sets the printer to the slot 5 font, or back to its own font with a message.
void applyPrinterFont(Params& params, FontService& fonts, Prompter& prompter) {
    // The printer's own font is fetched first so that a failed switch can go back to it. With no
    // printer answering, slot 5 stays as the file gave it.
    const std::optional<std::string> remembered = fonts.printerFontName();
    if (!remembered) return;  // no printer answers
    const std::string wanted = params.text(slot::kChartFont);
    if (fonts.setPrinterFont(wanted)) return;
    prompter.message(wanted + " font, specified in your parameter file, is not available - your printer default "
                              "font will be used instead",
                     "Missing printer font", MessageIcon::Information);
    // Restores the printer's font and writes it into slot 5, so a later save stores a font the
    // printer has.
    fonts.setPrinterFont(*remembered);
    params[slot::kChartFont].set(*remembered);
}

void applyForeignNameLayout(OptionsContext& c) {
    // Each pass reads the mode slot. A mode whose font is missing clears the slots and passes
    // again, so the form is set from the cleared values rather than left half-configured.
    for (;;) {
        const std::optional<double> mode = c.params[slot::kOtherNameOption].strictValue();
        if (!mode) throw ParameterFault{};
        if (*mode == kForeignNameNone) {
            c.entry.setNoForeignName();
            c.params[slot::kAncestryShowOtherName].set(0);
            return;
        }
        if (*mode == kForeignNameBase) {
            c.entry.setForeignName(kForeignNameBase, std::string(kBaseCaption), std::string(kBaseFont),
                                   kBaseFontSize, kSurnameWidthFromOptionsFile);
            return;
        }
        if (*mode == kForeignNameHebrew) {
            // Hebrew names are Unicode text: the box, the charts and the
            // printouts show them in a font that has the letters.
            if (const std::optional<std::string> font = c.fonts.hebrewFontName()) {
                c.entry.setForeignName(kForeignNameHebrew, std::string(kHebrewCaption), *font, kHebrewFontSize,
                                       kSurnameWidthFromOptionsFile);
                // Stores the font actually found, so the next save writes it to the file.
                c.params[slot::kOtherNameFont].set(*font);
                return;
            }
            c.prompter.message("The hebrew name facility has been disabled, as the hebrew font is not installed",
                               "Hebrew font missing", MessageIcon::Information);
            disableForeignName(c.params);
            continue;
        }
        if (*mode == kForeignNameOther) {
            const std::string named = c.params.text(slot::kOtherNameFont);
            // The trimmed name is what gets tested. The message shows the name as it stands in the
            // slot.
            const std::string font(trim(named));
            bool available = c.fonts.screenHasFont(font);
            // The printer is tried with the font and left as it was.
            if (const std::optional<std::string> before = c.fonts.printerFontName()) {
                if (!c.fonts.setPrinterFont(font)) available = false;
                c.fonts.setPrinterFont(*before);
            }
            if (available) {
                c.entry.setForeignName(kForeignNameOther, std::string(kBaseCaption), font, kBaseFontSize,
                                       kSurnameWidthFromOptionsFile);
                return;
            }
            c.prompter.message(named + " screen/printer font, specified in your parameter file, is not available - "
                                       "so the religious/foreign name option has been disabled",
                               "Missing font", MessageIcon::Information);
            disableForeignName(c.params);
            continue;
        }
        return;  // any other value leaves the form as it is
    }
}

void applyRepeatValues(const Params& params, EntryOptions& entry) {
    for (int k = 0; k < kRepeatFieldCount; ++k) {
        // Slots kRepeatSurname onward hold the repeat values. A blank or all-space value is
        // skipped, leaving that button as clearRepeatValues left it.
        const std::string value(trim(params[slot::kRepeatSurname + k].str()));
        if (value.empty()) continue;
        entry.repeatValues[static_cast<std::size_t>(k)] = value;
        entry.repeatEnabled[static_cast<std::size_t>(k)] = true;
    }
}

}  // namespace

void setProgramDefaults(Params& params, FontService& fonts, EntryOptions& entry) {
    // Every slot is reset first, so the margin and font-size mirrors below are taken from the
    // default values.
    for (const OptionSlot& option : kOptionSlots) params.setDefault(option.slot);
    params.leftmargin = static_cast<float>(params.num(slot::kLeftMargin));
    params.topmargin = static_cast<float>(params.num(slot::kTopMargin));
    params.rightmargin = static_cast<float>(params.num(slot::kRightMargin));
    params.bottommargin = static_cast<float>(params.num(slot::kBottomMargin));
    params.titlefontsize = static_cast<int16_t>(params.num(slot::kTitleFontSize));
    params.namefontsize = static_cast<int16_t>(params.num(slot::kNameFontSize));

    // The chart font: the window's, then the printer's when one answers.
    params[slot::kChartFont].set(fonts.mainWindowFontName());
    if (const std::optional<std::string> printerFont = fonts.printerFontName()) {
        params[slot::kChartFont].set(*printerFont);
    }

    entry.setNoForeignName();
    entry.repeatValues.fill(std::string());
    entry.disableRepeats();
}

void clearRepeatValues(Params& params, EntryOptions& entry) {
    // Only slots of kind Repeat are reset; every other option keeps its value.
    for (const OptionSlot& option : kOptionSlots) {
        if (option.kind == OptionKind::Repeat) params.setDefault(option.slot);
    }
    entry.repeatValues.fill(std::string());
    entry.disableRepeats();
}

OptionsResult applyOptions(OptionsContext context) {
    Params& params = context.params;
    try {
        for (const OptionSlot& option : kOptionSlots) {
            // Any text that num() reads as 0 (a blank, for instance) is replaced by a plain 0, so
            // the strict reads below accept it.
            if (option.zeroWhenBlank && params.num(option.slot) == 0) params[option.slot].set(0);
        }
        // Three black colours would hide titles and highlights alike.
        const int colours[] = {slot::kTitleColour, slot::kTextColour, slot::kHighlightColour};
        // Only when all three colours read as 0 are they reset; one non-zero colour keeps all
        // three as given.
        if (params.num(colours[0]) == 0 && params.num(colours[1]) == 0 && params.num(colours[2]) == 0) {
            for (const int colour : colours) params.setDefault(colour);
        }

        params.leftmargin = marginOf(params[slot::kLeftMargin]);
        params.topmargin = marginOf(params[slot::kTopMargin]);
        params.rightmargin = marginOf(params[slot::kRightMargin]);
        params.bottommargin = marginOf(params[slot::kBottomMargin]);

        applyPrinterFont(params, context.fonts, context.prompter);

        params.titlefontsize = fontSizeOf(params[slot::kTitleFontSize]);
        params.namefontsize = fontSizeOf(params[slot::kNameFontSize]);

        applyForeignNameLayout(context);
        applyRepeatValues(params, context.entry);
    } catch (const ParameterFault&) {
        context.prompter.message("An error was detected in your parameter file - Gorvane will use default settings",
                                 "Parameter file error", MessageIcon::Information);
        setProgramDefaults(params, context.fonts, context.entry);
        return {OptionsOutcome::ApplyFailed, kDataLoadedPrompt};
    }
    return {OptionsOutcome::Applied, kOptionsLoadedPrompt};
}

}  // namespace gorvane
