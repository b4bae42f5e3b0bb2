/*
 * Runs a modal dialog that chooses how the individual form's extra name is shown: omitted, in the
 * base font, in a Hebrew font or in another font picked from a list. prepare fills the font list
 * once, checks the radio button for the stored mode and previews it in the sample label, and
 * modeClicked and fontChosen change that preview as the user picks. accept writes the chosen mode
 * and font to the params and entry options, has the session lay the individual form out again, and
 * closes the dialog; Cancel closes it with nothing stored.
 */
#include "entry/foreign_name/foreign_name_option_form.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "database/text.h"
#include "entry/entry_session.h"
#include "entry/individual/individual_form.h"
#include "platform/help_texts.h"
#include "platform/qt_font_service.h"

namespace gorvane {

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

// The first six letters of the alphabet, alef to vav.
constexpr const char* kHebrewSample = "\u05D0\u05D1\u05D2\u05D3\u05D4\u05D5";
// Shown whenever a chosen font cannot be used on screen.
constexpr const char* kNotAvailable = "Selected font is not available for screen display";
// The caption used for the extra name box in the base and other-font modes.
constexpr const char* kBaseCaption = "Religious/ Foreign Nm";

}  // namespace

ForeignNameOptionForm::ForeignNameOptionForm(EntrySession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName("foreignNameOptionForm");
    setWindowTitle(QStringLiteral("Religious/Foreign Name Option"));
    auto* grid = new QGridLayout(this);
    auto* bar = new QMenuBar(this);
    addHelpMenu(bar, HelpMenu::NameOption, session_.prompter());
    grid->setMenuBar(bar);

    auto* intro = new QLabel(QStringLiteral(
        "The Religious or Foreign Name option allows you to add a further name for each individual.  If you choose "
        "'omit' the facility is disabled.  Choosing from the other options causes an additional name box to appear on "
        "the GEDCOM Individual Form.  "));
    intro->setWordWrap(true);
    grid->addWidget(intro, 0, 0, 1, 3);
    const char* captions[4] = {"Omit (Facility Disabled)", "Base Language/Font", "Hebrew Characters",
                               "Other Language/Font"};
    // Radio button index is the stored mode: 0 omit, 1 base font, 2 Hebrew, 3 other font.
    for (int mode = 0; mode < 4; ++mode) {
        modes_[mode] = new QRadioButton(QString::fromUtf8(captions[mode]), this);
        grid->addWidget(modes_[mode], 1 + mode, 0);
        connect(modes_[mode], &QRadioButton::clicked, this, [this, mode] { modeClicked(mode); });
    }
    baseFont_ = new QLabel(this);
    grid->addWidget(baseFont_, 2, 1);
    currentFont_ = new QLabel(this);
    grid->addWidget(currentFont_, 4, 1);
    listLabel_ = new QLabel(this);
    grid->addWidget(listLabel_, 5, 0, Qt::AlignRight);
    fonts_ = new QComboBox(this);
    // Editable, so a font name can be typed as well as picked; accept reads the typed text.
    fonts_->setEditable(true);
    grid->addWidget(fonts_, 5, 1, 1, 2);
    // Picking an entry previews that font in the sample.
    connect(fonts_, &QComboBox::textActivated, this, [this](const QString& name) { fontChosen(name); });
    grid->addWidget(new QLabel(QStringLiteral("Sample text:"), this), 6, 0, Qt::AlignRight);
    sample_ = new QLabel(this);
    sample_->setFrameStyle(QFrame::Box);
    sample_->setAlignment(Qt::AlignCenter);
    sample_->setMinimumSize(200, 40);
    grid->addWidget(sample_, 6, 1, 1, 2);
    auto* note = new QLabel(QStringLiteral(
        "If you select 'Base Language' the field uses the same character set (font) as the rest of the form, if you "
        "choose 'Hebrew Characters' the hebrew character set will be used (typing from right to left) provided that "
        "font has been installed.  Alternatively, click on the 'other language' button, and choose a font from the "
        "drop-down list."));
    note->setWordWrap(true);
    grid->addWidget(note, 7, 0, 1, 3);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    ok_->setDefault(true);
    grid->addWidget(ok_, 8, 1);
    grid->addWidget(cancel, 8, 2);
    connect(ok_, &QPushButton::clicked, this, [this] { accept(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

// No range check: the mode must be 0 to 3.
QRadioButton* ForeignNameOptionForm::modeButton(int mode) const { return modes_[mode]; }

// The Hebrew button is enabled only when a Hebrew font exists, and its caption says so when none
// does.
void ForeignNameOptionForm::loadFontNames() {
    // Hebrew needs only a font that has the letters.
    const bool hebrew = session_.context().fonts.hebrewFontName().has_value();
    modes_[2]->setText(hebrew ? QStringLiteral("Hebrew characters")
                              : QStringLiteral("Hebrew characters - install font to enable"));
    modes_[2]->setEnabled(hebrew);
    fonts_->clear();
    // Qt prints with the screen's fonts, so one list serves both.
    for (const QString& name : QtFontService::fontNames()) fonts_->addItem(name);
    // Marks the list as filled, so later prepare calls reuse it.
    fontsLoaded_ = true;
}

// Resets the dialog to the stored mode, showing a wait cursor while the font list may be loading.
void ForeignNameOptionForm::prepare() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!fontsLoaded_) loadFontNames();
    const Params& params = session_.context().params;
    // The Other caption and font list are reset first so nothing from a previous showing remains.
    modes_[3]->setText(QStringLiteral("Other Language/Font"));
    listLabel_->clear();
    fonts_->setCurrentIndex(-1);
    fonts_->setEditText(QString());
    currentFont_->hide();
    int mode = params.otherNameOption();
    // A stored mode outside 0 to 3 is treated as omit.
    if (mode < 0 || mode > 3) mode = 0;
    modes_[mode]->setChecked(true);
    // The sample is set for the mode before the mode-3 captions below override the label text it
    // set.
    modeClicked(mode);
    // For an existing other-font choice the current font is shown beside the button and the list
    // offers a change.
    if (mode == 3) {
        fonts_->show();
        listLabel_->show();
        modes_[3]->setText(QStringLiteral("Other Language/font - currently"));
        currentFont_->setText(qt(params.otherNameFont()));
        currentFont_->show();
        listLabel_->setText(QStringLiteral("change to:"));
    } else {
        fonts_->hide();
        listLabel_->hide();
    }
    const std::optional<std::string> printerFont = session_.context().fonts.printerFontName();
    // The base font label shows the printer font name in brackets, or the chart font when there is
    // no printer font.
    baseFont_->setText(QStringLiteral("(") + qt(printerFont ? *printerFont : params.chartFont()) +
                       QStringLiteral(")"));
    QApplication::restoreOverrideCursor();
}

void ForeignNameOptionForm::run() {
    prepare();
    exec();
}

// Returns false and leaves the sample's font unchanged when the screen lacks the named font.
bool ForeignNameOptionForm::setSampleFont(const QString& name) {
    if (!session_.context().fonts.screenHasFont(name.toStdString())) return false;
    QFont font = sample_->font();
    font.setFamily(name);
    sample_->setFont(font);
    return true;
}

// Shows or hides the font list and sets the sample for the clicked mode; it changes nothing
// stored.
void ForeignNameOptionForm::modeClicked(int mode) {
    Prompter& prompter = session_.prompter();
    const Params& params = session_.context().params;
    switch (mode) {
        case 0:
            fonts_->hide();
            listLabel_->hide();
            sample_->clear();
            break;
        case 1: {
            fonts_->hide();
            listLabel_->hide();
            const std::optional<std::string> printerFont = session_.context().fonts.printerFontName();
            // Without a printer font the sample keeps whatever font it had.
            if (printerFont) setSampleFont(qt(*printerFont));
            sample_->setText(QStringLiteral("abcdef"));
            break;
        }
        case 2: {
            fonts_->hide();
            listLabel_->hide();
            const std::optional<std::string> hebrewFont = session_.context().fonts.hebrewFontName();
            // When no Hebrew font is usable the sample is cleared and a message is shown instead.
            if (hebrewFont && setSampleFont(qt(*hebrewFont))) {
                sample_->setText(QString::fromUtf8(kHebrewSample));
            } else {
                prompter.message(kNotAvailable, "", MessageIcon::None);
                sample_->clear();
            }
            break;
        }
        case 3:
            fonts_->show();
            listLabel_->show();
            listLabel_->setText(QStringLiteral("choose from:"));
            // When the stored mode is already 3, the sample first takes the current-font label's
            // font.
            if (params.otherNameOption() == 3) {
                sample_->setFont(currentFont_->font());
                listLabel_->setText(QStringLiteral("  change to:"));
            }
            // The message appears only when the stored font fails and something is typed or picked
            // in the list.
            if (!setSampleFont(qt(params.otherNameFont())) && !fonts_->currentText().trimmed().isEmpty())
                prompter.message(kNotAvailable, "Missing screen font", MessageIcon::Information);
            sample_->setText(QStringLiteral("abcdef"));
            break;
        default: break;
    }
}

// Lowercase sample text marks a mode's preview and uppercase a font picked from the list.
void ForeignNameOptionForm::fontChosen(const QString& name) {
    if (!setSampleFont(name)) session_.prompter().message(kNotAvailable, "", MessageIcon::None);
    sample_->setText(QStringLiteral("ABCDEF"));
}

// The first checked button wins; with none checked the mode is omit.
int ForeignNameOptionForm::chosenMode() const {
    for (int mode = 0; mode < 4; ++mode) {
        if (modes_[mode]->isChecked()) return mode;
    }
    return 0;
}

void ForeignNameOptionForm::accept() {
    EntryContext& c = session_.context();
    // The loop runs again only when Hebrew is chosen without a Hebrew font: the omit button is
    // checked and the second pass stores mode 0.
    for (;;) {
        const int mode = chosenMode();
        c.params[slot::kOtherNameOption].set(mode);
        // Omit also switches off showing the other name in ancestry output.
        if (mode == 0) {
            c.entryoptions.setNoForeignName();
            c.params[slot::kAncestryShowOtherName].set(0);
        } else if (mode == 1) {
            // The base mode uses a fixed font at 8.25 points, whatever is in the list.
            c.entryoptions.setForeignName(kForeignNameBase, kBaseCaption, "MS Sans Serif", 8.25,
                                          kSurnameWidthFromOptionForm);
        } else if (mode == 2) {
            const std::optional<std::string> hebrewFont = c.fonts.hebrewFontName();
            if (!hebrewFont) {
                c.prompter.message("You must install the Hebrew font before selecting this option - Click on OK then "
                                   "press F1 for help",
                                   "Missing Font", MessageIcon::Information);
                modes_[0]->setChecked(true);
                continue;
            }
            // Charts and printouts draw foreign names in the slot 91 font.
            c.entryoptions.setForeignName(kForeignNameHebrew, "Hebrew Name", *hebrewFont, 12,
                                          kSurnameWidthFromOptionForm);
            c.params[slot::kOtherNameFont].set(*hebrewFont);
        } else {
            const std::string listed(trim(fonts_->currentText().toStdString()));
            const std::string current(trim(c.params.otherNameFont()));
            // With no font typed and none stored, the dialog stays open so a font can be chosen.
            if (listed.empty() && current.empty()) {
                c.prompter.message("If you wish to use the foreign/religious name facility, you must choose a font "
                                   "from the drop-down list",
                                   "No font selected", MessageIcon::Exclamation);
                return;
            }
            // A typed or picked font replaces the stored one; an empty list keeps the stored font.
            const std::string font = listed.empty() ? current : listed;
            c.entryoptions.setForeignName(kForeignNameOther, kBaseCaption, font, 8.25, kSurnameWidthFromOptionForm);
            c.params[slot::kOtherNameFont].set(font);
        }
        break;
    }
    // The individual form is laid out again for the new mode before the dialog closes.
    session_.applyForeignNameLayout();
    QDialog::accept();
}

}  // namespace gorvane
