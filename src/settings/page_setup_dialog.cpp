/*
 * Page setup dialog: printout margins, chart font, title and name sizes, and print colours, read
 * from and written back to Params. The constructor builds four panels and then fill() loads the
 * current values; nothing is stored until accept(). While the dialog is open, sampleFont_ and
 * raised_ hold the pending font and colour choices. updateSamples repaints the two sample labels
 * from them. updateEstimate asks pageSetupEstimate for a line about the printout, from the name
 * size and the left and right margins. accept() checks the entries against the printer page,
 * stores them, and sets fontChanged_ when the chart font differs from the one shown at opening.
 */
#include "settings/page_setup_dialog.h"

#include <QApplication>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "charts/output/print_estimates.h"
#include "files/options/params.h"
#include "interfaces/palette.h"
#include "settings/spin_field.h"

namespace gorvane {

namespace {

// raised_ holds a square index from 0 to 6. That index is used directly as the palette entry for
// the caption and sample colours and is stored as is. kBrightShade only picks the colour painted
// on the square.
constexpr int kSquares = 7;
// The squares show the bright shades of black, blue, green, cyan, red,
// magenta and yellow; the printout uses the palette entries 0..6.
constexpr int kBrightShade[kSquares] = {kBlack, kLightBlue, kLightGreen, kLightCyan, kLightRed, kLightMagenta, kYellow};
constexpr const char* kRowCaptions[3] = {"Titles / lines", "Main Text", "Highlights"};
// A raised square is 26 high with its top at 0. A flat one is 20 high, 4 lower down. Each is 22
// wide with a 4-pixel step, so a strip is 7 × 26 wide and 28 high.
constexpr int kSquareWidth = 22;
constexpr int kFlatHeight = 20;
constexpr int kRaisedHeight = 26;

QColor colourOf(int paletteIndex) {
    const PaletteColour c = paletteColour(paletteIndex);
    return QColor(c.red, c.green, c.blue);
}

QString qs(const std::string& text) { return QString::fromStdString(text); }

void setTextColour(QLabel* label, int paletteIndex) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colourOf(paletteIndex));
    label->setPalette(palette);
}

double valueOf(const QString& text) { return leadingNumber(text.toStdString()); }

}  // namespace

// The widgets are created without a parent and are adopted by the dialog when the final layout is
// set on it.
PageSetupDialog::PageSetupDialog(Params& params, FontService& fonts, Prompter& prompter, DrawingSurface& printer,
                                 const QStringList& fontNames, QWidget* parent)
    : QDialog(parent), params_(params), fonts_(fonts), prompter_(prompter), printer_(printer) {
    setWindowTitle(QStringLiteral("Page Setup  -  Set Margins and Font for the Printed Output"));
    setObjectName(QStringLiteral("pageSetupDialog"));

    auto* marginsText = new QLabel(QStringLiteral(
        "Select your margins either by clicking on one of the pre-defined buttons, or by typing values directly "
        "in the boxes"));
    marginsText->setWordWrap(true);
    auto* fontText = new QLabel(QStringLiteral(
        "Select the font for charts and trees from the list, and then select the font sizes and colours to be "
        "used for chart and tree titles and the main body text"));
    fontText->setWordWrap(true);

    ok_ = new QPushButton(QStringLiteral("O.K."));
    cancel_ = new QPushButton(QStringLiteral("Cancel"));
    ok_->setDefault(true);
    ok_->setObjectName(QStringLiteral("okButton"));
    cancel_->setObjectName(QStringLiteral("cancelButton"));
    // This calls the dialog's own accept(). That checks the entries and may return without
    // closing.
    connect(ok_, &QPushButton::clicked, this, [this] { accept(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });

    auto* left = new QVBoxLayout;
    left->addWidget(marginsText);
    left->addWidget(buildMargins());
    left->addWidget(buildPresets());
    left->addStretch();

    auto* right = new QVBoxLayout;
    right->addWidget(fontText);
    right->addWidget(buildFonts(fontNames));
    right->addWidget(buildColours());

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);

    auto* columns = new QHBoxLayout;
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    auto* all = new QVBoxLayout(this);
    all->addLayout(columns);
    all->addLayout(buttons);

    // fill() writes into the boxes, list and squares, so it must run after every build call has
    // created them.
    fill();
}

QWidget* PageSetupDialog::buildMargins() {
    auto* frame = new QGroupBox;
    frame->setToolTip(QStringLiteral("Custom size margins"));
    auto* grid = new QGridLayout(frame);
    const char* captions[4] = {"Left Margin", "Top Margin", "Right Margin", "Bottom Margin"};
    for (int i = 0; i < 4; ++i) {
        margins_[static_cast<std::size_t>(i)] = new QLineEdit;
        margins_[static_cast<std::size_t>(i)]->setMaximumWidth(60);
        margins_[static_cast<std::size_t>(i)]->setObjectName(QString::fromUtf8(captions[i]));
    }
    // The boxes sit around a drawing of the page.
    auto* page = new QLabel;
    page->setFrameShape(QFrame::Box);
    page->setMinimumSize(90, 120);
    auto cell = [](const char* caption, QLineEdit* box) {
        auto* widget = new QWidget;
        auto* column = new QVBoxLayout(widget);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(new QLabel(QString::fromUtf8(caption)));
        auto* row = new QHBoxLayout;
        row->addWidget(box);
        row->addWidget(new QLabel(QStringLiteral("inches")));
        column->addLayout(row);
        return widget;
    };
    grid->addWidget(cell(captions[1], margins_[Top]), 0, 1, Qt::AlignCenter);
    grid->addWidget(cell(captions[0], margins_[Left]), 1, 0, Qt::AlignCenter);
    grid->addWidget(page, 1, 1, Qt::AlignCenter);
    grid->addWidget(cell(captions[2], margins_[Right]), 1, 2, Qt::AlignCenter);
    grid->addWidget(cell(captions[3], margins_[Bottom]), 2, 1, Qt::AlignCenter);
    // Only the left and right margins feed the estimate, so only they refresh it as they are
    // typed.
    for (QLineEdit* box : {margins_[Left], margins_[Right]}) {
        connect(box, &QLineEdit::textChanged, this, [this] { updateEstimate(); });
    }
    return frame;
}

// The six buttons are stored at index f * 3 + b. Single-sheet presets put the same value on all
// four sides. Continuous-form presets set only left and right and give top and bottom 0; for
// example, continuous 0.5" calls setPreset(0.5, 0). With auto-default off, Enter still means O.K.
QWidget* PageSetupDialog::buildPresets() {
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    const double inches[3] = {0, 0.5, 0.8};
    struct Frame {
        const char* title;
        const char* tip;
        const char* captions[3];
        bool continuous;
    };
    const Frame frames[2] = {
        {"Single Sheet Margins", "Preset margins for single sheet printing",
         {"Zero ", "0.5\" (12mm) ", "0.8\" (20mm) "}, false},
        {"Continuous Form Margins", "Preset margins for continuous listing paper",
         {"Zero", "0.5\" (12mm)", "0.8\" (20mm)"}, true},
    };
    for (int f = 0; f < 2; ++f) {
        auto* box = new QGroupBox(QString::fromUtf8(frames[f].title));
        box->setToolTip(QString::fromUtf8(frames[f].tip));
        auto* column = new QVBoxLayout(box);
        for (int b = 0; b < 3; ++b) {
            auto* button = new QPushButton(QString::fromUtf8(frames[f].captions[b]));
            button->setAutoDefault(false);
            presets_[static_cast<std::size_t>(f * 3 + b)] = button;
            const double across = inches[b];
            const double down = frames[f].continuous ? 0 : inches[b];
            connect(button, &QPushButton::clicked, this, [this, across, down] { setPreset(across, down); });
            column->addWidget(button);
        }
        row->addWidget(box);
    }
    return holder;
}

QWidget* PageSetupDialog::buildFonts(const QStringList& fontNames) {
    auto* holder = new QWidget;
    auto* grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    fontList_ = new QListWidget;
    fontList_->setObjectName(QStringLiteral("fontList"));
    fontList_->setToolTip(QStringLiteral("Choose new font from list"));
    fontList_->addItems(fontNames);
    fontList_->sortItems();
    fontList_->setMinimumHeight(120);
    connect(fontList_, &QListWidget::itemClicked, this, [this] { fontChosen(); });
    // Arrow keys in the list choose a font as the selection moves. Row changes while the list
    // lacks focus choose nothing.
    connect(fontList_, &QListWidget::currentRowChanged, this, [this] {
        if (fontList_->hasFocus()) fontChosen();
    });

    currentFont_ = new QLabel;
    currentFont_->setObjectName(QStringLiteral("currentFont"));
    titleSize_ = new SpinField;
    nameSize_ = new SpinField;
    titleSize_->setObjectName(QStringLiteral("titleSize"));
    nameSize_->setObjectName(QStringLiteral("nameSize"));
    titleSample_ = new QLabel(QStringLiteral("Tree Title"));
    namesSample_ = new QLabel(QStringLiteral("Family Member Names"));
    estimate_ = new QLabel;
    estimate_->setObjectName(QStringLiteral("estimate"));

    grid->addWidget(fontList_, 0, 0, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("Current Font:")), 0, 1);
    grid->addWidget(currentFont_, 0, 2);
    grid->addWidget(titleSize_, 1, 1);
    grid->addWidget(titleSample_, 1, 2);
    grid->addWidget(nameSize_, 2, 1);
    grid->addWidget(namesSample_, 2, 2);
    grid->addWidget(estimate_, 3, 1, 1, 2);

    // The title size steps by 2 and the name size by 1. Only the name size changes the estimate,
    // so only its edits also call updateEstimate.
    connect(titleSize_, &SpinField::upPressed, this, [this] { stepTitle(2); });
    connect(titleSize_, &SpinField::downPressed, this, [this] { stepTitle(-2); });
    connect(titleSize_, &SpinField::textEdited, this, [this] { updateSamples(); });
    connect(titleSize_, &SpinField::left, this, [this] { titleLeft(); });
    connect(nameSize_, &SpinField::upPressed, this, [this] { stepNames(1); });
    connect(nameSize_, &SpinField::downPressed, this, [this] { stepNames(-1); });
    connect(nameSize_, &SpinField::textEdited, this, [this] {
        updateSamples();
        updateEstimate();
    });
    connect(nameSize_, &SpinField::left, this, [this] { namesLeft(); });
    return holder;
}

QWidget* PageSetupDialog::buildColours() {
    auto* frame = new QGroupBox;
    frame->setToolTip(QStringLiteral("Click on squares to set printout colours"));
    auto* grid = new QGridLayout(frame);
    allBlack_ = new QRadioButton(QStringLiteral("All Black"));
    colours_ = new QRadioButton(QStringLiteral("Colours"));
    grid->addWidget(allBlack_, 0, 0);
    grid->addWidget(colours_, 0, 1);
    // Both radio buttons share one frame, so checking Colours unchecks All Black, and this one
    // connection catches both directions.
    connect(allBlack_, &QRadioButton::toggled, this, [this] { updateSamples(); });
    for (int row = 0; row < 3; ++row) {
        rowCaptions_[static_cast<std::size_t>(row)] = new QLabel(QString::fromUtf8(kRowCaptions[row]));
        auto* strip = new QWidget;
        strip->setFixedSize(kSquares * (kSquareWidth + 4), kRaisedHeight + 2);
        for (int i = 0; i < kSquares; ++i) {
            // The squares sit in a strip without a layout, so they have no place until raise()
            // sets their geometry. NoFocus keeps a click from taking focus away from the fields.
            auto* square = new QPushButton(strip);
            square->setAutoDefault(false);
            square->setFocusPolicy(Qt::NoFocus);
            square->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid grey;")
                                      .arg(colourOf(kBrightShade[i]).name()));
            squares_[static_cast<std::size_t>(row)][static_cast<std::size_t>(i)] = square;
            connect(square, &QPushButton::clicked, this, [this, row, i] { chooseSquare(row, i); });
        }
        grid->addWidget(rowCaptions_[static_cast<std::size_t>(row)], row + 1, 0);
        grid->addWidget(strip, row + 1, 1);
    }
    return frame;
}

void PageSetupDialog::fill() {
    // The printer's own font name is preferred. The chart font in Params is used only when the
    // font service has none. accept() compares against this shown name.
    const std::optional<std::string> printerFont = fonts_.printerFontName();
    const QString current = printerFont ? qs(*printerFont) : qs(params_.chartFont());
    currentFont_->setText(current);
    sampleFont_ = current;

    const PageSetupEntries e = pageSetupEntriesFrom(params_);
    margins_[Left]->setText(qs(e.left));
    margins_[Top]->setText(qs(e.top));
    margins_[Right]->setText(qs(e.right));
    margins_[Bottom]->setText(qs(e.bottom));
    titleSize_->setText(qs(e.titleSize));
    nameSize_->setText(qs(e.nameSize));
    raised_ = {e.titleColour, e.textColour, e.highlightColour};
    // This places every square in each row and colours each caption. Until then, the squares have
    // no geometry.
    for (int row = 0; row < 3; ++row) raise(row, raised_[static_cast<std::size_t>(row)]);
    (e.colours ? colours_ : allBlack_)->setChecked(true);
    updateSamples();
}

// The estimate is worked out again each time the dialog is shown, after the base class has handled
// the event.
void PageSetupDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    updateEstimate();
}

void PageSetupDialog::updateEstimate() {
    const std::optional<std::string> text =
        pageSetupEstimate(printer_, params_, sampleFont_.toStdString(), valueOf(nameSize_->text()),
                          valueOf(margins_[Left]->text()), valueOf(margins_[Right]->text()));
    // When no estimate comes back, the label keeps its previous text.
    if (text) estimate_->setText(qs(*text));
}

// Setting the left and right boxes fires their textChanged links, which also refresh the estimate.
// Focus then moves to O.K.
void PageSetupDialog::setPreset(double across, double down) {
    const QString a = qs(formatNumber(across));
    const QString d = qs(formatNumber(down));
    margins_[Left]->setText(a);
    margins_[Right]->setText(a);
    margins_[Top]->setText(d);
    margins_[Bottom]->setText(d);
    updateEstimate();
    ok_->setFocus();
}

void PageSetupDialog::stepTitle(int step) {
    const double value = valueOf(titleSize_->text());
    // The bound is checked before the step. For example, 31 goes up to 33, and titleLeft then
    // brings it back to 32 when the field is left. Going down stops once the value is 16 or less.
    if ((step > 0 && value < 32) || (step < 0 && value > 16)) {
        titleSize_->setText(qs(formatNumber(value + step)));
        updateSamples();
    }
}

void PageSetupDialog::stepNames(int step) {
    const double value = valueOf(nameSize_->text());
    // Steps go one point at a time, within 8..20 checked the same way.
    if ((step > 0 && value < 20) || (step < 0 && value > 8)) {
        nameSize_->setText(qs(formatNumber(value + step)));
        updateSamples();
        updateEstimate();
    }
}

// Leaving the field clamps the title size to 12..32. The step buttons stop going down at 16, but a
// typed value as low as 12 stays.
void PageSetupDialog::titleLeft() {
    const double value = valueOf(titleSize_->text());
    if (value < 12) titleSize_->setText(QStringLiteral("12"));
    if (value > 32) titleSize_->setText(QStringLiteral("32"));
    updateSamples();
}

void PageSetupDialog::namesLeft() {
    const double value = valueOf(nameSize_->text());
    if (value < 8) nameSize_->setText(QStringLiteral("8"));
    if (value > 20) nameSize_->setText(QStringLiteral("20"));
    updateSamples();
    updateEstimate();
}

// Only the sample font changes here. The printer font is set in accept(). A font the screen lacks
// is still kept, with a message to say so.
void PageSetupDialog::fontChosen() {
    QListWidgetItem* item = fontList_->currentItem();
    if (!item) return;
    sampleFont_ = item->text();
    updateSamples();
    updateEstimate();
    if (!fonts_.screenHasFont(sampleFont_.toStdString())) {
        prompter_.message(sampleFont_.toStdString() + " font cannot be used for screen displays",
                          "Screen font not available", MessageIcon::Information);
    }
}

void PageSetupDialog::raise(int row, int index) {
    raised_[static_cast<std::size_t>(row)] = index;
    for (int i = 0; i < kSquares; ++i) {
        // The chosen square is taller and starts at the top of the strip. The others are shorter
        // and start 4 pixels lower.
        const bool up = i == index;
        squares_[static_cast<std::size_t>(row)][static_cast<std::size_t>(i)]->setGeometry(
            i * (kSquareWidth + 4), up ? 0 : 4, kSquareWidth, up ? kRaisedHeight : kFlatHeight);
    }
    setTextColour(rowCaptions_[static_cast<std::size_t>(row)], index);
}

// Clicking any square switches the dialog to Colours before that row's choice is raised.
void PageSetupDialog::chooseSquare(int row, int index) {
    colours_->setChecked(true);
    raise(row, index);
    updateSamples();
}

void PageSetupDialog::updateSamples() {
    const bool black = allBlack_->isChecked();
    QFont title(sampleFont_);
    // A size of at least 1 is used, so an empty or zero field still gives a valid font.
    title.setPointSizeF(std::max(1.0, valueOf(titleSize_->text())));
    QFont names(sampleFont_);
    names.setPointSizeF(std::max(1.0, valueOf(nameSize_->text())));
    titleSample_->setFont(title);
    namesSample_->setFont(names);
    // All Black paints both samples in palette entry kBlack. Otherwise they take the title and
    // main-text squares; the highlight row has no sample.
    setTextColour(titleSample_, black ? kBlack : raised_[0]);
    setTextColour(namesSample_, black ? kBlack : raised_[1]);
}

void PageSetupDialog::accept() {
    PageSetupEntries entries;
    entries.left = margins_[Left]->text().toStdString();
    entries.top = margins_[Top]->text().toStdString();
    entries.right = margins_[Right]->text().toStdString();
    entries.bottom = margins_[Bottom]->text().toStdString();
    entries.titleSize = titleSize_->text().toStdString();
    entries.nameSize = nameSize_->text().toStdString();
    entries.colours = colours_->isChecked();
    entries.titleColour = raised_[0];
    entries.textColour = raised_[1];
    entries.highlightColour = raised_[2];

    // The printer page width divided by 12 and height divided by 6 are passed to the check with
    // the entries.
    const PageSetupCheck check = checkPageSetup(entries, printer_.pageWidth() / 12.0, printer_.pageHeight() / 6.0);
    if (!check.numbers) {
        prompter_.message(check.problem, "Page Setup", MessageIcon::Exclamation);
        // Fields 0 to 3 are the margin boxes, 4 is the title size and anything higher is the name
        // size. The bad field gets focus and its text is selected, and the dialog stays open.
        QLineEdit* box = check.field < 4 ? margins_[static_cast<std::size_t>(check.field)]
                                         : (check.field == 4 ? titleSize_->box() : nameSize_->box());
        box->setFocus();
        box->selectAll();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::string font;
    // A font is passed on only when the current list item is selected. The name the font service
    // reports after setting the printer font is preferred over the chosen text.
    if (QListWidgetItem* item = fontList_->currentItem(); item && item->isSelected()) {
        const std::string chosen = item->text().toStdString();
        const std::optional<std::string> set =
            fonts_.setPrinterFont(chosen) ? fonts_.printerFontName() : std::optional<std::string>();
        font = set ? *set : chosen;
    }
    storePageSetup(params_, *check.numbers, entries, font);
    // The chart font is read back after storing and compared with the name shown when the dialog
    // opened.
    fontChanged_ = qs(params_.chartFont()) != currentFont_->text();
    QApplication::restoreOverrideCursor();
    QDialog::accept();
}

}  // namespace gorvane
