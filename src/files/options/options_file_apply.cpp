// The program defaults and the routine that applies freshly read options.
#include <cfloat>
#include <cmath>

#include "database/text.h"
#include "files/options/options_file.h"

namespace gorvane {

namespace {

constexpr int kForeignNameSlot = 41;
constexpr int kForeignFontSlot = 91;
constexpr int kShowForeignNameOnTreesSlot = 15;
constexpr int kShowForeignNameOnAncestrySlot = 34;
constexpr int kFirstRepeatSlot = 51;
constexpr int kLastClearedRepeatSlot = 60;

constexpr std::string_view kBaseCaption = "Religious/ Foreign Nm";
constexpr std::string_view kHebrewCaption = "Hebrew Name";
constexpr std::string_view kBaseFont = "MS Sans Serif";
constexpr double kBaseFontSize = 8.25;
constexpr double kHebrewFontSize = 12;

// A fault that makes the whole options file unusable.
struct ParameterFault {};

float marginOf(const ParamSlot& slot) {
    const std::optional<double> value = slot.strictValue();
    if (!value || std::fabs(*value) > FLT_MAX) throw ParameterFault{};
    return static_cast<float>(*value);
}

// A whole number as a 16-bit integer conversion rounds it (halves to even).
int16_t fontSizeOf(const ParamSlot& slot) {
    const std::optional<double> value = slot.strictValue();
    if (!value) throw ParameterFault{};
    const double rounded = std::nearbyint(*value);
    if (rounded < -32768 || rounded > 32767) throw ParameterFault{};
    return static_cast<int16_t>(rounded);
}

void disableForeignName(Params& params) {
    params[kForeignNameSlot].set(0);
    params[kShowForeignNameOnTreesSlot].set(0);
    params[kShowForeignNameOnAncestrySlot].set(0);
}

// Sets the printer to the slot 5 font, or back to its own font with a message.
void applyPrinterFont(Params& params, FontService& fonts, Prompter& prompter) {
    const std::optional<std::string> remembered = fonts.printerFontName();
    if (!remembered) return;  // no printer answers
    const std::string wanted = params.text(5);
    if (fonts.setPrinterFont(wanted)) return;
    prompter.message(wanted + " font, specified in your parameter file, is not available - your printer default "
                              "font will be used instead",
                     "Missing printer font", MessageIcon::Information);
    fonts.setPrinterFont(*remembered);
    params[5].set(*remembered);
}

void applyForeignNameLayout(OptionsContext& c) {
    for (;;) {
        const std::optional<double> mode = c.params[kForeignNameSlot].strictValue();
        if (!mode) throw ParameterFault{};
        if (*mode == kForeignNameNone) {
            c.entry.setNoForeignName();
            c.params[kShowForeignNameOnAncestrySlot].set(0);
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
                c.params[kForeignFontSlot].set(*font);
                return;
            }
            c.prompter.message("The hebrew name facility has been disabled, as the hebrew font is not installed",
                               "Hebrew font missing", MessageIcon::Information);
            disableForeignName(c.params);
            continue;
        }
        if (*mode == kForeignNameOther) {
            const std::string named = c.params.text(kForeignFontSlot);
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
        const std::string value(trim(params[kFirstRepeatSlot + k].str()));
        if (value.empty()) continue;
        entry.repeatValues[static_cast<std::size_t>(k)] = value;
        entry.repeatEnabled[static_cast<std::size_t>(k)] = true;
    }
}

}  // namespace

void setProgramDefaults(Params& params, FontService& fonts, EntryOptions& entry) {
    params[1].set(0.5);
    params.leftmargin = 0.5f;
    params[2].set(0);
    params.topmargin = 0;
    params[3].set(0.5);
    params.rightmargin = 0.5f;
    params[4].set(0);
    params.bottommargin = 0;

    params[5].set("");
    params[5].set(fonts.mainWindowFontName());
    if (const std::optional<std::string> printerFont = fonts.printerFontName()) params[5].set(*printerFont);

    params[6].set(18);
    params.titlefontsize = 18;
    params[7].set(10);
    params.namefontsize = 10;

    params[11].set(10);
    params[12].set(0.6);
    for (int n = 13; n <= 16; ++n) params[n].set(0);
    params[17].set(1);
    params[18].set(1);
    params[19].set(0);
    params[20].set(1);
    params[21].set(0);
    params[22].set(1);
    params[23].set(0);
    params[24].set(4);
    params[26].set(1);
    params[27].set("m");
    params[31].set(6);
    for (int n = 32; n <= 34; ++n) params[n].set(0);
    params[kForeignNameSlot].set(0);

    entry.setNoForeignName();

    params[81].set(0);
    for (int n = 82; n <= 85; ++n) params[n].set(1);
    for (int n = 86; n <= 90; ++n) params[n].set(2);
    for (int n = 91; n <= 100; ++n) params[n].set("");
    for (int n = kFirstRepeatSlot; n <= kLastClearedRepeatSlot; ++n) params[n].set("");
    for (int n = 70; n <= 79; ++n) params[n].set(0);

    entry.repeatValues.fill(std::string());
    entry.disableRepeats();

    params[kForeignFontSlot].set("alefbet");
}

void clearRepeatValues(Params& params, EntryOptions& entry) {
    for (int n = kFirstRepeatSlot; n <= kLastClearedRepeatSlot; ++n) params[n].set("");
    entry.repeatValues.fill(std::string());
    entry.disableRepeats();
}

OptionsResult applyOptions(OptionsContext context) {
    Params& params = context.params;
    try {
        for (int n = 70; n <= 79; ++n) {
            if (params.num(n) == 0) params[n].set(0);
        }
        for (int n = 21; n <= 24; ++n) {
            if (params.num(n) == 0) params[n].set(0);
        }
        if (params.num(22) == 0 && params.num(23) == 0 && params.num(24) == 0) {
            params[22].set(1);
            params[24].set(4);
        }

        params.leftmargin = marginOf(params[1]);
        params.topmargin = marginOf(params[2]);
        params.rightmargin = marginOf(params[3]);
        params.bottommargin = marginOf(params[4]);

        applyPrinterFont(params, context.fonts, context.prompter);

        params.titlefontsize = fontSizeOf(params[6]);
        params.namefontsize = fontSizeOf(params[7]);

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
