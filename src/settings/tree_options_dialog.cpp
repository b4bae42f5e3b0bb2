/*
 * Builds the options dialog for printed charts and tree displays from four group boxes, loads it
 * from the option slots, keeps a live estimate of what fits, and on OK checks and stores the
 * values. Check boxes made through addBox are kept in boxes_ under their slot numbers and found
 * again with checkBox, which both fill and values rely on. values() turns the controls into a
 * TreeOptionValues that feeds both updateEstimate and accept. The generation fields are plain
 * SpinFields whose arrows and focus loss are wired here to step and clampedGenerations.
 */
#include "settings/tree_options_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include "charts/output/print_estimates.h"
#include "settings/spin_field.h"

namespace gorvane {

namespace {

constexpr const char* kGenerationsCaption = "Maximum number of generations to display";
constexpr const char* kShowCaption = "Show (when ticked):";

// Check box values as the option slots keep them: 0 cleared, 1 ticked, 2 greyed.
int boxValue(const QCheckBox* box) {
    switch (box->checkState()) {
        case Qt::Checked: return 1;
        case Qt::PartiallyChecked: return 2;
        default: return 0;
    }
}

void setBoxValue(QCheckBox* box, int value) {
    // Tristate is set only for 2, so a box loaded cleared or ticked never offers the greyed state
    // to a click. Any value other than 1 or 2 shows as cleared.
    box->setTristate(value == 2);
    box->setCheckState(value == 1 ? Qt::Checked : value == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
}

QString qs(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The tree section fills the left column, and the other three sections stack on the right above
// the buttons. fill runs last, once every control it reaches exists.
TreeOptionsDialog::TreeOptionsDialog(Params& params, Prompter& prompter, DrawingSurface& printer, QWidget* parent)
    : QDialog(parent), params_(params), prompter_(prompter), printer_(printer) {
    setWindowTitle(QStringLiteral("Options for Printed Chart and Tree Displays"));
    setObjectName(QStringLiteral("treeOptionsDialog"));
    ok_ = new QPushButton(QStringLiteral("OK"));
    cancel_ = new QPushButton(QStringLiteral("Cancel"));
    ok_->setDefault(true);
    // accept() here is the override below, so OK validates before closing; Cancel stores nothing.
    connect(ok_, &QPushButton::clicked, this, [this] { accept(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });

    auto* right = new QVBoxLayout;
    right->addWidget(buildAdjustments());
    right->addWidget(buildAncestrySection());
    right->addWidget(buildLookSection());
    right->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    right->addLayout(buttons);

    auto* all = new QHBoxLayout(this);
    all->addWidget(buildTreeSection());
    all->addLayout(right);
    fill();
}

// The object name carries the slot number (slot 7 gives "slot7"), so tests can find a box by its
// slot. boxes_ is a fixed array filled in call order through boxCount_, so the number of addBox
// calls has to stay within its size. With estimates set, each click refreshes the estimate.
QCheckBox* TreeOptionsDialog::addBox(int slot, const char* caption, bool estimates) {
    auto* box = new QCheckBox(QString::fromUtf8(caption));
    box->setObjectName(QStringLiteral("slot%1").arg(slot));
    boxes_[boxCount_++] = {slot, box};
    if (estimates) connect(box, &QCheckBox::clicked, this, [this] { updateEstimate(); });
    return box;
}

// Searches linearly by slot and returns nullptr for a slot never passed to addBox. fill and values
// use the result directly, so every slot they name must have been registered first.
QCheckBox* TreeOptionsDialog::checkBox(int slot) const {
    for (std::size_t i = 0; i < boxCount_; ++i) {
        if (boxes_[i].first == slot) return boxes_[i].second;
    }
    return nullptr;
}

QWidget* TreeOptionsDialog::buildTreeSection() {
    auto* frame = new QGroupBox(QStringLiteral("Options for Traditional Trees and Compact Descendants Charts"));
    auto* column = new QVBoxLayout(frame);
    treeGenerations_ = new SpinField;
    treeGenerations_->setObjectName(QStringLiteral("treeGenerations"));
    auto* generations = new QHBoxLayout;
    generations->addWidget(new QLabel(QString::fromUtf8(kGenerationsCaption)));
    generations->addWidget(treeGenerations_);
    column->addLayout(generations);
    // The arrows step by one within 3..20. Leaving the box replaces the text with what
    // clampedGenerations returns for the same bounds.
    connect(treeGenerations_, &SpinField::upPressed, this, [this] { step(treeGenerations_, 1, 3, 20); });
    connect(treeGenerations_, &SpinField::downPressed, this, [this] { step(treeGenerations_, -1, 3, 20); });
    connect(treeGenerations_, &SpinField::left, this, [this] {
        treeGenerations_->setText(qs(clampedGenerations(treeGenerations_->text().toStdString(), 3, 20)));
    });

    column->addWidget(new QLabel(QString::fromUtf8(kShowCaption)));
    // Only these two boxes skip the estimate. The other seven are exactly the show values that
    // updateEstimate passes to treeOptionsEstimate.
    column->addWidget(addBox(slot::kShowRepeatedBranches, "Repeated Family Branches", false));
    column->addWidget(addBox(slot::kShowRepeatedSurnames, "Repeated Surnames", false));
    column->addWidget(addBox(slot::kShowAlias, "Alias (also known as)", true));
    column->addWidget(addBox(slot::kShowOtherName, "Religious/ Foreign Name", true));
    column->addWidget(addBox(slot::kShowIds, "ID Numbers", true));
    column->addWidget(addBox(slot::kShowLifeDates, "Birth and Death Dates", true));
    column->addWidget(addBox(slot::kShowMarriageDates, "Marriage Dates", true));
    column->addWidget(addBox(slot::kShowPlaces, "Places", true));
    column->addWidget(addBox(slot::kShowNotes, "Notes", true));

    column->addWidget(new QLabel(QStringLiteral("Symbol to indicate marriage or partnership:")));
    auto* symbolRow = new QHBoxLayout;
    const char* symbols[4] = {"m", "p", "~", "+"};
    // There are five radio buttons: four fixed symbols and a captionless fifth that stands for the
    // text in ownSymbol_. symbols has only four entries, hence the i < 4 guard.
    for (int i = 0; i < 5; ++i) {
        symbols_[static_cast<std::size_t>(i)] = new QRadioButton(i < 4 ? QString::fromUtf8(symbols[i]) : QString());
        symbolRow->addWidget(symbols_[static_cast<std::size_t>(i)]);
    }
    ownSymbol_ = new QLineEdit;
    ownSymbol_->setMaximumWidth(60);
    symbolRow->addWidget(ownSymbol_);
    symbolRow->addStretch();
    column->addLayout(symbolRow);
    // Typing a symbol selects the fifth button. setText in fill raises no textEdited, so loading
    // leaves the loaded choice alone.
    connect(ownSymbol_, &QLineEdit::textEdited, this, [this] { symbols_[4]->setChecked(true); });
    column->addStretch();
    return frame;
}

QWidget* TreeOptionsDialog::buildAdjustments() {
    auto* frame = new QGroupBox(QStringLiteral("Printout Fine Adjustment"));
    auto* grid = new QGridLayout(frame);
    width_ = new QScrollBar(Qt::Horizontal);
    width_->setRange(60, 140);
    width_->setMinimumWidth(160);
    height_ = new QScrollBar(Qt::Vertical);
    // The height adjustment runs from -3 to 3. A page step of 1 makes a click on the trough move
    // one step, like the arrows.
    height_->setRange(-3, 3);
    height_->setPageStep(1);
    height_->setMinimumHeight(90);
    namesEstimate_ = new QLabel;
    gensEstimate_ = new QLabel;
    namesEstimate_->setObjectName(QStringLiteral("namesEstimate"));
    gensEstimate_->setObjectName(QStringLiteral("generationsEstimate"));

    auto* heightColumn = new QVBoxLayout;
    heightColumn->addWidget(new QLabel(QStringLiteral("+")), 0, Qt::AlignHCenter);
    heightColumn->addWidget(height_, 1, Qt::AlignHCenter);
    heightColumn->addWidget(new QLabel(QStringLiteral("-")), 0, Qt::AlignHCenter);
    grid->addWidget(new QLabel(QStringLiteral("-         width        +")), 0, 0, Qt::AlignHCenter);
    grid->addWidget(width_, 1, 0);
    grid->addWidget(namesEstimate_, 2, 0, Qt::AlignHCenter);
    grid->addLayout(heightColumn, 0, 1, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("height")), 1, 2);
    grid->addWidget(gensEstimate_, 2, 2);
    // Both bars refresh the estimate on every value change, dragging included; fill blocks these
    // signals while it loads them.
    connect(width_, &QScrollBar::valueChanged, this, [this] { updateEstimate(); });
    connect(height_, &QScrollBar::valueChanged, this, [this] { updateEstimate(); });
    return frame;
}

QWidget* TreeOptionsDialog::buildAncestrySection() {
    auto* frame = new QGroupBox(QStringLiteral("Options for Ancestry Trees"));
    auto* column = new QVBoxLayout(frame);
    ancestryGenerations_ = new SpinField;
    ancestryGenerations_->setObjectName(QStringLiteral("ancestryGenerations"));
    auto* generations = new QHBoxLayout;
    generations->addWidget(new QLabel(QString::fromUtf8(kGenerationsCaption)));
    generations->addWidget(ancestryGenerations_);
    column->addLayout(generations);
    // Ancestry trees take 3..7 generations, against 3..20 for the traditional tree.
    connect(ancestryGenerations_, &SpinField::upPressed, this, [this] { step(ancestryGenerations_, 1, 3, 7); });
    connect(ancestryGenerations_, &SpinField::downPressed, this, [this] { step(ancestryGenerations_, -1, 3, 7); });
    connect(ancestryGenerations_, &SpinField::left, this, [this] {
        ancestryGenerations_->setText(qs(clampedGenerations(ancestryGenerations_->text().toStdString(), 3, 7)));
    });
    column->addWidget(new QLabel(QString::fromUtf8(kShowCaption)));
    // None of the ancestry boxes affects the estimate.
    column->addWidget(addBox(slot::kAncestryShowAlias, "Aliases and Other Names", false));
    column->addWidget(addBox(slot::kAncestryShowOtherName, "Religious/ Foreign Name", false));
    column->addWidget(addBox(slot::kAncestryShowIds, "ID Numbers", false));
    return frame;
}

QWidget* TreeOptionsDialog::buildLookSection() {
    auto* frame = new QGroupBox(QStringLiteral("Looks and Fan Chart"));
    auto* grid = new QGridLayout(frame);
    screenLook_ = new QComboBox;
    screenLook_->setObjectName(QStringLiteral("screenLook"));
    // The two combos list the looks in opposite orders, so index 0 is Modern on the screen but
    // Classic in print. fill and values pass the indices through unchanged.
    screenLook_->addItems({QStringLiteral("Modern"), QStringLiteral("Classic")});
    printedLook_ = new QComboBox;
    printedLook_->setObjectName(QStringLiteral("printedLook"));
    printedLook_->addItems({QStringLiteral("Classic"), QStringLiteral("Modern")});
    fanGenerations_ = new QSpinBox;
    fanGenerations_->setObjectName(QStringLiteral("fanGenerations"));
    // QSpinBox clamps into 4..8 any value that fill sets outside that range.
    fanGenerations_->setRange(4, 8);
    fanFullCircle_ = new QCheckBox(QStringLiteral("Full circle"));
    fanFullCircle_->setObjectName(QStringLiteral("fanFullCircle"));
    grid->addWidget(new QLabel(QStringLiteral("Charts on the screen and as pictures:")), 0, 0);
    grid->addWidget(screenLook_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Printed charts:")), 1, 0);
    grid->addWidget(printedLook_, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Fan chart generations:")), 2, 0);
    grid->addWidget(fanGenerations_, 2, 1);
    grid->addWidget(fanFullCircle_, 3, 0, 1, 2);
    return frame;
}

void TreeOptionsDialog::fill() {
    const TreeOptionValues v = treeOptionValuesFrom(params_);
    treeGenerations_->setText(qs(v.generations));
    ancestryGenerations_->setText(qs(v.ancestryGenerations));
    const std::pair<int, int> boxes[] = {
        {slot::kShowRepeatedBranches, v.repeatedBranches}, {slot::kShowRepeatedSurnames, v.repeatedSurnames},
        {slot::kShowAlias, v.alias},                       {slot::kShowOtherName, v.otherName},
        {slot::kShowIds, v.ids},                           {slot::kShowLifeDates, v.lifeDates},
        {slot::kShowMarriageDates, v.marriageDates},       {slot::kShowPlaces, v.places},
        {slot::kShowNotes, v.notes},                       {slot::kAncestryShowAlias, v.ancestryAlias},
        {slot::kAncestryShowOtherName, v.ancestryOtherName}, {slot::kAncestryShowIds, v.ancestryIds},
    };
    for (const auto& [n, value] : boxes) {
        QCheckBox* box = checkBox(n);
        setBoxValue(box, value);
        box->setEnabled(value != 2);  // greyed with its caption while the name option is off
    }
    // Blocking stops setValue from running updateEstimate while fill is still loading. The
    // blockers lift when fill returns, and showEvent computes the first estimate.
    const QSignalBlocker blockWidth(width_);
    const QSignalBlocker blockHeight(height_);
    width_->setValue(v.widthPercent);
    height_->setValue(v.heightAdjustment);
    // symbolChoice is 1-based, so 3 checks "~" and 5 the own symbol. Any other value checks no
    // button, which values() then reads as 1.
    if (v.symbolChoice >= 1 && v.symbolChoice <= 5) symbols_[static_cast<std::size_t>(v.symbolChoice - 1)]->setChecked(true);
    ownSymbol_->setText(qs(v.ownSymbol));
    screenLook_->setCurrentIndex(v.screenLook);
    printedLook_->setCurrentIndex(v.printedLook);
    fanGenerations_->setValue(v.fanGenerations);
    // Only 1 ticks the box; any other value clears it.
    fanFullCircle_->setChecked(v.fanFullCircle == 1);
}

// Recomputes on each showing, after fill has loaded the controls with signals blocked.
void TreeOptionsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    updateEstimate();
}

// Adds by to the text's leading number and writes the whole-number result back only when it stays
// within least..most; otherwise the text is unchanged. Example: "20" with by 1 and most 20 gives
// 21, which is refused, while "7" with by -1 gives "6".
void TreeOptionsDialog::step(SpinField* field, int by, int least, int most) {
    const double value = leadingNumber(field->text().toStdString());
    const double next = value + by;
    if (next >= least && next <= most) field->setText(QString::number(static_cast<int>(next)));
}

// Takes a snapshot of the controls only and reads no option slots, so it serves both the live
// estimate and accept.
TreeOptionValues TreeOptionsDialog::values() const {
    TreeOptionValues v;
    v.generations = treeGenerations_->text().toStdString();
    v.ancestryGenerations = ancestryGenerations_->text().toStdString();
    v.repeatedBranches = boxValue(checkBox(slot::kShowRepeatedBranches));
    v.repeatedSurnames = boxValue(checkBox(slot::kShowRepeatedSurnames));
    v.alias = boxValue(checkBox(slot::kShowAlias));
    v.otherName = boxValue(checkBox(slot::kShowOtherName));
    v.ids = boxValue(checkBox(slot::kShowIds));
    v.lifeDates = boxValue(checkBox(slot::kShowLifeDates));
    v.marriageDates = boxValue(checkBox(slot::kShowMarriageDates));
    v.places = boxValue(checkBox(slot::kShowPlaces));
    v.notes = boxValue(checkBox(slot::kShowNotes));
    v.ancestryAlias = boxValue(checkBox(slot::kAncestryShowAlias));
    v.ancestryOtherName = boxValue(checkBox(slot::kAncestryShowOtherName));
    v.ancestryIds = boxValue(checkBox(slot::kAncestryShowIds));
    // Stays 1 unless a button is checked; otherwise it is the checked button's 1-based position.
    v.symbolChoice = 1;
    for (int i = 0; i < 5; ++i) {
        if (symbols_[static_cast<std::size_t>(i)]->isChecked()) v.symbolChoice = i + 1;
    }
    v.ownSymbol = ownSymbol_->text().toStdString();
    v.widthPercent = width_->value();
    v.heightAdjustment = height_->value();
    v.screenLook = screenLook_->currentIndex();
    v.printedLook = printedLook_->currentIndex();
    v.fanGenerations = fanGenerations_->value();
    v.fanFullCircle = fanFullCircle_->isChecked() ? 1 : 0;
    return v;
}

void TreeOptionsDialog::updateEstimate() {
    // Builds a full snapshot but passes on only the height, the width and the seven show values.
    const TreeOptionValues v = values();
    TreeEstimateInputs inputs;
    inputs.heightAdjustment = v.heightAdjustment;
    inputs.widthPercent = v.widthPercent;
    inputs.lifeDates = v.lifeDates;
    inputs.marriageDates = v.marriageDates;
    inputs.otherName = v.otherName;
    inputs.alias = v.alias;
    inputs.notes = v.notes;
    inputs.ids = v.ids;
    inputs.places = v.places;
    const std::optional<TreeEstimate> estimate = treeOptionsEstimate(printer_, params_, inputs);
    // With no estimate the labels keep their previous text, which is empty on the first showing.
    if (!estimate) return;
    namesEstimate_->setText(qs(estimate->names));
    gensEstimate_->setText(qs(estimate->generations));
}

void TreeOptionsDialog::accept() {
    const TreeOptionValues v = values();
    // A non-empty problem is shown in a message box, and the dialog stays open with nothing
    // stored.
    if (const std::string problem = treeOptionsProblem(v); !problem.empty()) {
        prompter_.message(problem, "Tree Definition", MessageIcon::Exclamation);
        return;
    }
    // The wait cursor covers only storeTreeOptions, whose result is kept in flags_ before the
    // dialog closes.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    flags_ = storeTreeOptions(params_, v);
    QApplication::restoreOverrideCursor();
    QDialog::accept();
}

}  // namespace gorvane
