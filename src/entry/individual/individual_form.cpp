/*
 * A window for entering and editing one individual: it lays out its boxes from fixed twips
 * positions, shifted right by a label column sized to the screen font, and moves text between
 * those boxes and the database person. showIndividual and addNewIndividual fill the boxes and show
 * the form; save reads them back through fieldsFromBoxes, stores them in one edit step, updates
 * the host's lists and, depending on the session's linking mode, moves on to the family form or
 * opens a blank form for the next person. showParents and showFamilyOfLine set the session's
 * hand-over for the length of one save call, so that save leaves the form open while the family
 * form takes over. applyForeignNameLayout and refreshRepeatButtons run again on each showing, so
 * changed entry options take effect without rebuilding the controls.
 */
#include "entry/individual/individual_form.h"

#include <algorithm>

#include <QButtonGroup>
#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "editing/entry_lines.h"
#include "editing/linking.h"
#include "database/text.h"
#include "entry/entry_session.h"
#include "entry/family/family_form.h"
#include "entry/foreign_name/hebrew_entry.h"
#include "entry/form_keys.h"
#include "entry/twips.h"
#include "files/gedcom/kept/whole_text.h"
#include "platform/help_texts.h"

namespace gorvane {

namespace {

// Converts a database string to Qt text, reading it as UTF-8.
QString qt(const std::string& text) { return QString::fromStdString(text); }
// The box's text back as a UTF-8 std::string, the form the database fields hold.
std::string text(const QLineEdit* box) { return box->text().toStdString(); }

// The label column is wider than the twips positions give, so that the
// labels fit in today's screen fonts: everything right of it moves over, by
// this at least and by more when the font needs it (see labelShiftFor).
constexpr int kLabelShift = 330;
// The form's area in twips before the label shift is added; buildControls widens it by labelShift_
// so the shifted controls still fit.
constexpr int kFormWidth = 6250;
constexpr int kFormHeight = 8000;
// The height of every one-line box and label row; kRepeatWidth is the width of each "R" button,
// placed just right of its box.
constexpr int kRowHeight = 285;
constexpr int kRepeatWidth = 255;
// Between a label and its box, and between a box and the label after it.
constexpr int kLabelGap = 2;

// A label's text whole, in the label's own font.
int labelWidth(const QLabel* label) { return label->sizeHint().width(); }

// What a box gives up for the label before it.
enum class BoxGivesWay { MovesRight, Narrows };

// Puts `label` just before `box` on the same row, as wide as its text. A
// label that would then reach back over `before` (the control to its left)
// takes the room from the box instead, which moves right (keeping its width
// or, where the form ends, narrowing).
void fitLabelBefore(QLabel* label, QWidget* box, const QWidget* before, BoxGivesWay way) {
    // The label's full text width in pixels; labels never shrink, the box gives way instead.
    const int width = labelWidth(label);
    // The label may start no further left than the control before it plus one gap on each side.
    // Example: before ends at x 100, so least is 105; a 60-pixel label before a box at x 150 would
    // start at 88, so more is 17, the box moves to 167 and the label sits at 105.
    const int least = before->geometry().right() + 1 + 2 * kLabelGap;
    int left = box->x() - kLabelGap - width;
    if (left < least) {
        const int more = least - left;
        // Narrows keeps the box's right edge where it was, and its width never goes below 0.
        const int boxWidth = way == BoxGivesWay::Narrows ? std::max(box->width() - more, 0) : box->width();
        box->setGeometry(box->x() + more, box->y(), boxWidth, box->height());
        left = least;
    }
    label->setGeometry(left, box->y(), width, box->height());
}

// A repeat button's box, in the order of the kRepeat* fields.
constexpr IndividualBox kRepeatBoxes[] = {IndividualBox::Surname,    IndividualBox::Address,
                                          IndividualBox::Phone,      IndividualBox::BirthPlace,
                                          IndividualBox::DeathPlace, IndividualBox::BurialPlace};

// The twips rectangles of the boxes that never move.
struct BoxPlace {
    // The box placed, and its designed left edge, top and width in twips; place adds the label
    // shift.
    IndividualBox box;
    int left, top, width;
};
// Forenames, Surname and ForeignName are missing here because applyForeignNameLayout places them
// for each layout.
constexpr BoxPlace kFixedBoxes[] = {
    {IndividualBox::Number, 1080, 120, 800},        {IndividualBox::ParentFamily, 3600, 120, 800},
    {IndividualBox::Alias, 1080, 1600, 5000},       {IndividualBox::Address, 1080, 1930, 4745},
    {IndividualBox::Phone, 1080, 2260, 2000},       {IndividualBox::Occupation, 4450, 2260, 1630},
    {IndividualBox::BirthDate, 1080, 2890, 2400},   {IndividualBox::DeathDate, 3700, 2890, 2400},
    {IndividualBox::BirthPlace, 1080, 3220, 2145},  {IndividualBox::DeathPlace, 3700, 3220, 2145},
    {IndividualBox::BirthSource, 1080, 3550, 2400}, {IndividualBox::DeathSource, 3700, 3550, 2400},
    {IndividualBox::BurialPlace, 1080, 3880, 4745}, {IndividualBox::TreeNote, 1080, 4210, 5000},
};

// A label's caption and its designed twips rectangle; the row height is always kRowHeight.
struct LabelPlace {
    const char* caption;
    int left, top, width;
};
// buildControls creates the labels in this order and labelShiftFor reads kLabels[k] beside
// labels[k], so the two must stay aligned. Labels with left under 1000 form the left column that
// place widens; the rest move with the boxes.
constexpr LabelPlace kLabels[] = {
    {"Individual Number", 50, 150, 1000},  {"a child of Family No.", 2050, 150, 1500},
    {"Forenames", 50, 840, 1000},          {"Also known as", 50, 1630, 1000},
    {"Address", 50, 1960, 1000},           {"Phone", 50, 2290, 1000},
    {"Occupation", 3450, 2290, 1000},      {"Birth", 1080, 2600, 2400},
    {"Death", 3700, 2600, 2400},           {"Date", 50, 2920, 1000},
    {"Place", 50, 3250, 1000},             {"Data Source", 50, 3580, 1000},
    {"Buried at", 50, 3910, 1000},         {"Tree Note", 50, 4240, 1000},
    {"Hidden Note", 50, 4570, 1000},       {"Marriages/Partnerships", 50, 5330, 3000},
};

}  // namespace

// The order of calls matters: installKeys needs every control built for previewFormKeys to filter
// it, and applyForeignNameLayout places the name boxes and the Surname repeat button that
// buildControls leaves unplaced.
IndividualForm::IndividualForm(EntrySession& session, QWidget* parent)
    : QWidget(parent, kFormWindow), session_(session) {
    setObjectName("individualForm");
    setWindowTitle(QStringLiteral("GORVANE-Gedcom Individual Form"));
    buildControls();
    installKeys();
    applyForeignNameLayout();
    refreshRepeatButtons();
}

IndividualForm::~IndividualForm() = default;

// Builds all controls once; the menu bar sits in the layout above a fixed-size area in which every
// control has an absolute position.
void IndividualForm::buildControls() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QMenuBar(this);
    addHelpMenu(bar, HelpMenu::IndividualForm, session_.prompter());
    outer->setMenuBar(bar);
    auto* area = new QWidget(this);
    outer->addWidget(area);

    std::vector<QLabel*> labels;
    // The labels exist before anything is placed because labelShiftFor measures their text, and
    // every later place call adds the shift it returns.
    for (const LabelPlace& at : kLabels) labels.push_back(new QLabel(QString::fromUtf8(at.caption), area));
    surnameLabel_ = new QLabel(QStringLiteral("Surname"), area);
    labelShift_ = labelShiftFor(labels);
    // The area grows by the label shift so that controls moved right by it still fit.
    area->setFixedSize(pixels(kFormWidth + labelShift_), pixels(kFormHeight));
    for (std::size_t k = 0; k < labels.size(); ++k) {
        const LabelPlace& at = kLabels[k];
        place(labels[k], at.left, at.top, at.width, kRowHeight);
        // These two labels are found by caption so fitLabelBefore can later place them just before
        // their boxes.
        if (std::string_view(at.caption) == "a child of Family No.") parentFamilyLabel_ = labels[k];
        if (std::string_view(at.caption) == "Occupation") occupationLabel_ = labels[k];
    }
    // One box for each IndividualBox value, indexed by the enum's value; box() relies on that
    // order.
    for (std::size_t k = 0; k < boxes_.size(); ++k) {
        boxes_[k] = new QLineEdit(area);
        boxes_[k]->setObjectName(QStringLiteral("box%1").arg(k));
    }
    for (const BoxPlace& at : kFixedBoxes) place(box(at.box), at.left, at.top, at.width, kRowHeight);
    // The number and the parent family number are shown, never typed; the event filter turns a
    // double-click on the parent family box into showParents.
    box(IndividualBox::Number)->setReadOnly(true);
    box(IndividualBox::ParentFamily)->setReadOnly(true);
    box(IndividualBox::ParentFamily)->installEventFilter(this);
    box(IndividualBox::ParentFamily)->setToolTip(QStringLiteral("Double-click to show the parents' family"));

    foreignLabel_ = new QLabel(area);
    foreignLabel_->setWordWrap(true);
    // The Hebrew check asks the session's parameters at each key, so switching the option takes
    // effect at once, while the box's Hebrew layout follows entryoptions.layout in
    // applyForeignNameLayout.
    hebrew_ = new HebrewEntry(box(IndividualBox::ForeignName),
                              [this] { return session_.context().params.otherNameOption() == kForeignNameHebrew; });

    hiddenNote_ = new QPlainTextEdit(area);
    // Tab leaves the note rather than typing a tab character, so the form's tab order runs through
    // it.
    hiddenNote_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    hiddenNote_->setTabChangesFocus(true);
    place(hiddenNote_, 1080, 4540, 5000, 700);

    genderFrame_ = new QWidget(area);
    male_ = new QRadioButton(QStringLiteral("Male"), genderFrame_);
    female_ = new QRadioButton(QStringLiteral("Female"), genderFrame_);
    // placeTwips rather than place: these positions are inside genderFrame_, not the area, so the
    // label shift must not be added.
    placeTwips(male_, 60, 60, 850, kRowHeight);
    placeTwips(female_, 930, 60, 950, kRowHeight);
    // The group makes the two buttons exclusive; setGender turns that off briefly to allow
    // neither.
    gender_ = new QButtonGroup(this);
    gender_->addButton(male_);
    gender_->addButton(female_);
    // Tab goes from the name to the sex, as the form reads, then on.
    QWidget::setTabOrder(box(IndividualBox::Surname), male_);
    QWidget::setTabOrder(male_, female_);

    // Each repeat button k refills the box kRepeatBoxes[k]; the Surname button is placed later by
    // applyForeignNameLayout because its position depends on the layout.
    for (int k = 0; k < kRepeatFieldCount; ++k) {
        auto* button = new QPushButton(QStringLiteral("R"), area);
        button->setToolTip(QStringLiteral("Repeat the last value saved in this box"));
        // O.K. is the only default button; Return that reaches the form is routed to it by
        // keyPressEvent.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, k] { repeat(k); });
        repeats_[static_cast<std::size_t>(k)] = button;
    }
    place(repeats_[kRepeatAddress], 5825, 1930, kRepeatWidth, kRowHeight);
    place(repeats_[kRepeatPhone], 3080, 2260, kRepeatWidth, kRowHeight);
    place(repeats_[kRepeatBirthPlace], 3225, 3220, kRepeatWidth, kRowHeight);
    place(repeats_[kRepeatDeathPlace], 5845, 3220, kRepeatWidth, kRowHeight);
    place(repeats_[kRepeatBurialPlace], 5825, 3880, kRepeatWidth, kRowHeight);
    // Done after the boxes and repeat buttons are placed, since each label measures against the
    // control to its left: the number box, and the phone box's repeat button.
    fitLabelBefore(parentFamilyLabel_, box(IndividualBox::ParentFamily), box(IndividualBox::Number),
                   BoxGivesWay::MovesRight);
    fitLabelBefore(occupationLabel_, box(IndividualBox::Occupation), repeats_[kRepeatPhone], BoxGivesWay::Narrows);

    // Rows are used as indexes into the marriage lines; a click goes to marriageLineClicked and a
    // double-click to that line's family.
    marriages_ = new QListWidget(area);
    place(marriages_, 50, 5620, 3600, 1300);
    connect(marriages_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { marriageLineClicked(marriages_->row(item)); });
    connect(marriages_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { showFamilyOfLine(marriages_->row(item)); });

    // Makes a 360-twips-high button on the area, wired to a member slot, with no auto-default.
    auto button = [area, this](const char* caption, int left, int top, int width, void (IndividualForm::*slot)()) {
        auto* b = new QPushButton(QString::fromUtf8(caption), area);
        b->setAutoDefault(false);
        place(b, left, top, width, 360);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    addMarriage_ = button("Add Marriage", 3800, 5620, 2280, &IndividualForm::addMarriage);
    amendMarriage_ = button("Amend Marriage", 3800, 5990, 2280, &IndividualForm::amendMarriage);
    deleteMarriage_ = button("Delete Marriage", 3800, 6360, 2280, &IndividualForm::deleteMarriage);
    reorderMarriages_ = button("Re-order Marriages", 3800, 6730, 2280, &IndividualForm::reorderMarriages);
    showFamily_ = button("Show family details", 50, 6960, 3600, &IndividualForm::showFamilyButton);
    ok_ = button("O.K.", 50, 7480, 1100, &IndividualForm::save);
    cancel_ = button("Cancel", 1230, 7480, 1100, &IndividualForm::cancel);
    delete_ = button("&Delete", 2410, 7480, 1100, &IndividualForm::deletePerson);
    // Print is wired by hand because it calls the print_ callback, and only when one is set and
    // the form shows a stored-numbered person.
    printButton_ = new QPushButton(QStringLiteral("&Print"), area);
    printButton_->setAutoDefault(false);
    place(printButton_, 3590, 7480, 1100, 360);
    showParents_ = button("Show Parents", 4770, 7480, 1310, &IndividualForm::showParents);
    connect(printButton_, &QPushButton::clicked, this, [this] {
        if (print_ && shownId() > 0) print_(shownId());
    });
    // Show family and Re-order are hidden until setMarriageButtons finds marriage lines.
    ok_->setDefault(true);
    showFamily_->hide();
    reorderMarriages_->hide();
}

// Shortcuts act while focus is anywhere in their scope; only those scoped to the form itself are
// passed to previewFormKeys, so the form sees them before its controls do.
void IndividualForm::installKeys() {
    QList<QKeySequence> formKeys;
    auto key = [this, &formKeys](QKeySequence sequence, QWidget* scope, std::function<void()> action) {
        if (scope == this) formKeys.append(sequence);
        auto* shortcut = new QShortcut(sequence, scope);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, std::move(action));
    };
    key(QKeySequence(Qt::CTRL | Qt::Key_P), this, [this] { showParents(); });
    // Ctrl+L, Ctrl+M and Ctrl+S each move focus to the first marriage line; with no lines they do
    // nothing.
    for (const auto k : {Qt::Key_L, Qt::Key_M, Qt::Key_S}) {
        key(QKeySequence(Qt::CTRL | k), this, [this] {
            if (marriages_->count() == 0) return;
            marriages_->setFocus();
            marriages_->setCurrentRow(0);
        });
    }
    key(QKeySequence(Qt::CTRL | Qt::Key_A), this, [this] { addMarriage(); });
    // The same from a text box, whose Ctrl+A selects its text.
    key(QKeySequence(Qt::ALT | Qt::Key_A), this, [this] { addMarriage(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_E), this, [this] { amendMarriage(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_D), this, [this] { deleteMarriage(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_R), this, [this] { reorderMarriages(); });
    key(QKeySequence(Qt::CTRL | Qt::Key_F), this, [this] { showFamilyButton(); });
    // Ctrl+G and Ctrl+X are scoped to the marriage list, so they act only while it has focus and a
    // text box keeps Ctrl+X for cut.
    key(QKeySequence(Qt::CTRL | Qt::Key_G), marriages_, [this] {
        if (marriages_->currentRow() >= 0) showFamilyOfLine(marriages_->currentRow());
    });
    key(QKeySequence(Qt::CTRL | Qt::Key_X), marriages_, [this] {
        if (marriages_->currentRow() >= 0) marriageLineClicked(marriages_->currentRow());
    });
    // Escape is not among the previewed keys, so a control that claims Escape for itself keeps it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, [this] { cancel(); });
    // Must come after every shortcut above, since it installs its filter on the controls that
    // exist at this point.
    previewFormKeys(this, formKeys);
}

// Return or Enter reaching the form presses O.K. when it is visible and enabled; any other key
// gets the default handling.
void IndividualForm::keyPressEvent(QKeyEvent* event) {
    if (!pressDefaultOnReturn(event, ok_)) QWidget::keyPressEvent(event);
}

// The widest left-column label, the Surname label included, decides how far everything right of
// the column moves.
int IndividualForm::labelShiftFor(const std::vector<QLabel*>& labels) const {
    int widest = labelWidth(surnameLabel_);
    for (std::size_t k = 0; k < labels.size(); ++k) {
        if (kLabels[k].left < 1000) widest = std::max(widest, labelWidth(labels[k]));
    }
    // The left column runs from 50 twips to a gap before the boxes at 1080.
    const int needed = (widest + kLabelGap) * kTwipsPerPixel + 50 - 1080;
    return std::max(kLabelShift, needed);
}

// A left edge under 1000 twips marks the left column: it stays put and, when at most 1000 wide,
// widens by the shift. Everything else moves right by it. The marriage list and "Show family
// details" start at 50 but are wider, so they keep their width.
void IndividualForm::place(QWidget* widget, int left, int top, int width, int height) const {
    const bool label = left < 1000;
    placeTwips(widget, label ? left : left + labelShift_, top, label && width <= 1000 ? width + labelShift_ : width,
               height);
}

// Valid only for the enum values boxes_ was sized for.
QLineEdit* IndividualForm::box(IndividualBox which) const { return boxes_[static_cast<std::size_t>(which)]; }

// With no foreign name, Surname gets its own row under Forenames; otherwise Surname joins the
// Forenames row at the configured width and the foreign name box takes the row below.
void IndividualForm::applyForeignNameLayout() {
    const EntryOptions& options = session_.context().entryoptions;
    QLineEdit* surname = box(IndividualBox::Surname);
    QLineEdit* foreign = box(IndividualBox::ForeignName);
    QPushButton* surnameRepeat = repeats_[kRepeatSurname];
    if (options.layout == kForeignNameNone) {
        place(surnameLabel_, 50, 1150, 1000, kRowHeight);
        place(surname, 1080, 1150, kSurnameWidthNoForeignName, kRowHeight);
        place(surnameRepeat, 1080 + kSurnameWidthNoForeignName, 1150, kRepeatWidth, kRowHeight);
        place(genderFrame_, 4250, 1080, 1950, 420);
        place(box(IndividualBox::Forenames), 1080, 810, 2820, kRowHeight);
        foreignLabel_->hide();
        foreign->hide();
        return;
    }
    place(surname, 3960, 810, options.surnameWidth, kRowHeight);
    place(surnameRepeat, 3960 + options.surnameWidth, 810, kRepeatWidth, kRowHeight);
    place(genderFrame_, 4250, 1120, 1950, 420);
    QLineEdit* forenames = box(IndividualBox::Forenames);
    place(forenames, 1080, 810, 2010, kRowHeight);
    // "Surname" stands whole just before its box, the forenames box giving way.
    const int width = labelWidth(surnameLabel_);
    const int left = surname->x() - kLabelGap - width;
    const int room = left - 2 * kLabelGap - forenames->x();
    if (room < forenames->width()) forenames->resize(std::max(room, 0), forenames->height());
    surnameLabel_->setGeometry(left, surname->y(), width, surname->height());
    place(foreignLabel_, 50, 1080, 990, 420);
    foreignLabel_->setText(qt(options.caption));
    foreignLabel_->show();
    const bool hebrew = options.layout == kForeignNameHebrew;
    // The Hebrew box is taller than a normal row.
    place(foreign, 1080, 1110, 2820, hebrew ? 355 : kRowHeight);
    QFont font = foreign->font();
    // An empty font name or a size of 0 or less leaves that part of the box's current font
    // unchanged.
    if (!options.fontName.empty()) font.setFamily(qt(options.fontName));
    if (options.fontSize > 0) font.setPointSizeF(options.fontSize);
    foreign->setFont(font);
    // Hebrew sits at the right whatever the text's own direction (a plain
    // right alignment would turn to the left for right-to-left text).
    foreign->setAlignment(hebrew ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeft);
    foreign->show();
}

// Each repeat button is enabled by its own entry option, indexed like kRepeatBoxes.
void IndividualForm::refreshRepeatButtons() {
    const EntryOptions& options = session_.context().entryoptions;
    for (int k = 0; k < kRepeatFieldCount; ++k) {
        repeats_[static_cast<std::size_t>(k)]->setEnabled(options.repeatEnabled[static_cast<std::size_t>(k)]);
    }
}

// Replaces the box's whole text with the last value remembered for that box at save, then puts the
// cursor there.
void IndividualForm::repeat(int k) {
    const EntryOptions& options = session_.context().entryoptions;
    QLineEdit* target = box(kRepeatBoxes[k]);
    target->setText(qt(options.repeatValues[static_cast<std::size_t>(k)]));
    target->setFocus();
}

// toInt gives 0 for an empty or non-numeric box, so 0 means no person is shown; callers test for a
// value above 0.
int IndividualForm::shownId() const { return box(IndividualBox::Number)->text().toInt(); }
// 0 means the person has no parent family.
int IndividualForm::parentFamilyShown() const { return box(IndividualBox::ParentFamily)->text().toInt(); }

// ---- Loading and reading the boxes

IndividualFields IndividualForm::fieldsFromBoxes() const {
    // Reads every field the form edits; the number and parent family boxes are not part of it.
    IndividualFields f;
    f.forenames = text(box(IndividualBox::Forenames));
    f.surname = text(box(IndividualBox::Surname));
    f.foreignname = text(box(IndividualBox::ForeignName));
    f.alias = text(box(IndividualBox::Alias));
    f.address = text(box(IndividualBox::Address));
    f.phone = text(box(IndividualBox::Phone));
    f.occupation = text(box(IndividualBox::Occupation));
    f.birthdate = text(box(IndividualBox::BirthDate));
    f.deathdate = text(box(IndividualBox::DeathDate));
    f.birthplace = text(box(IndividualBox::BirthPlace));
    f.deathplace = text(box(IndividualBox::DeathPlace));
    f.birthsource = text(box(IndividualBox::BirthSource));
    f.deathsource = text(box(IndividualBox::DeathSource));
    f.burialplace = text(box(IndividualBox::BurialPlace));
    f.treenote = text(box(IndividualBox::TreeNote));
    f.hiddennote = hiddenNote_->toPlainText().toStdString();
    f.sex = genderChosen();
    return f;
}

// With setSex false the radio buttons keep what they showed.
void IndividualForm::loadBoxes(const IndividualFields& f, bool setSex) {
    box(IndividualBox::Forenames)->setText(qt(f.forenames));
    box(IndividualBox::Surname)->setText(qt(f.surname));
    box(IndividualBox::ForeignName)->setText(qt(f.foreignname));
    box(IndividualBox::Alias)->setText(qt(f.alias));
    box(IndividualBox::Address)->setText(qt(f.address));
    box(IndividualBox::Phone)->setText(qt(f.phone));
    box(IndividualBox::Occupation)->setText(qt(f.occupation));
    box(IndividualBox::BirthDate)->setText(qt(f.birthdate));
    box(IndividualBox::DeathDate)->setText(qt(f.deathdate));
    box(IndividualBox::BirthPlace)->setText(qt(f.birthplace));
    box(IndividualBox::DeathPlace)->setText(qt(f.deathplace));
    box(IndividualBox::BirthSource)->setText(qt(f.birthsource));
    box(IndividualBox::DeathSource)->setText(qt(f.deathsource));
    box(IndividualBox::BurialPlace)->setText(qt(f.burialplace));
    box(IndividualBox::TreeNote)->setText(qt(f.treenote));
    hiddenNote_->setPlainText(qt(f.hiddennote));
    if (setSex) setGender(f.sex);
    // A long place or note shows from its start, not scrolled to its end.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) edit->setCursorPosition(0);
}

// A name or date the file gave longer than its box holds is kept whole and
// saved whole while it is not changed: the box says so on hover.
void IndividualForm::showWholeFileTexts(int id) {
    // Only these four fields can hold file text longer than its box.
    const Database& db = session_.context().database;
    const std::pair<IndividualBox, KeptField> fields[] = {{IndividualBox::Forenames, KeptField::Forenames},
                                                          {IndividualBox::Surname, KeptField::Surname},
                                                          {IndividualBox::BirthDate, KeptField::Birthdate},
                                                          {IndividualBox::DeathDate, KeptField::Deathdate}};
    for (const auto& [which, field] : fields) {
        // An id of 0 or less passes an empty text to wholeTextHover, which is how emptyBoxes
        // resets these hovers.
        box(which)->setToolTip(qt(wholeTextHover(id > 0 ? wholeFileText(db, id, field) : std::string())));
    }
}

// Every box but the two data sources, which carry over to the next person.
void IndividualForm::emptyBoxes() {
    // Also skips the number and parent family boxes, which the callers set themselves.
    for (std::size_t k = 0; k < boxes_.size(); ++k) {
        const auto which = static_cast<IndividualBox>(k);
        if (which == IndividualBox::BirthSource || which == IndividualBox::DeathSource) continue;
        if (which == IndividualBox::Number || which == IndividualBox::ParentFamily) continue;
        boxes_[k]->clear();
    }
    hiddenNote_->clear();
    showWholeFileTexts(0);
}

// An exclusive group will not let its checked button be unchecked, so exclusivity is off while
// both buttons are set; this is what lets None show neither checked.
void IndividualForm::setGender(SexChoice sex) {
    gender_->setExclusive(false);
    male_->setChecked(sex == SexChoice::Male);
    female_->setChecked(sex == SexChoice::Female);
    gender_->setExclusive(true);
}

SexChoice IndividualForm::genderChosen() const {
    if (male_->isChecked()) return SexChoice::Male;
    if (female_->isChecked()) return SexChoice::Female;
    return SexChoice::None;
}

// A hidden form, or one with no number, has nothing unsaved.
bool IndividualForm::hasUnsavedTyping() const {
    if (isHidden()) return false;
    const int id = shownId();
    const Database& db = session_.context().database;
    if (id <= 0) return false;
    IndividualFields fields = fieldsFromBoxes();
    // A stored person is compared with the record as held.
    if (id <= db.maxindividual && id <= db.individualBound()) return individualFieldsDiffer(db.person(id), fields);
    // A new person: the carried-over data sources alone are not typing.
    fields.birthsource.clear();
    fields.deathsource.clear();
    Individual blank;
    // A new person is compared with an empty record; a chosen sex alone already counts as typing.
    blank.sex = fields.sex == SexChoice::None ? "" : (fields.sex == SexChoice::Male ? "M" : "F");
    return fields.sex != SexChoice::None || individualFieldsDiffer(blank, fields);
}

// ---- Showing

void IndividualForm::placeAtRightEdge() {
    // The form's right edge sits near the main window's right edge, 40 pixels below its top.
    const QRect window = session_.windowGeometry();
    // Before the first showing the frame size is not yet known, so the size is worked out from the
    // layout.
    if (!testAttribute(Qt::WA_WState_Created) || isHidden()) adjustSize();
    const int width = std::max(frameGeometry().width(), sizeHint().width());
    // Example: a window at left 0 and 1200 wide with a 500-pixel form puts the form at x 1200 -
    // 510 = 690, keeping a small margin.
    move(window.left() + window.width() - static_cast<int>(1.02 * width), window.top() + 40);
}

// Shows, raises and focuses the form; an optional tutorial callback is told where the form now
// stands.
void IndividualForm::showForm() {
    placeAtRightEdge();
    show();
    raise();
    activateWindow();
    if (session_.host().placeTutorial) {
        const QRect window = session_.windowGeometry();
        session_.host().placeTutorial(0, window.width() - frameGeometry().width());
    }
    box(IndividualBox::Forenames)->setFocus();
}

// Numbers outside 1 to individualBound are ignored. The number box is set before rebuildMarriages,
// which reads it through shownId.
void IndividualForm::showIndividual(int id, bool setSex) {
    Database& db = session_.context().database;
    if (id <= 0 || id > db.individualBound()) return;
    session_.context().currentperson = id;
    const Individual& person = db.person(id);
    box(IndividualBox::Number)->setText(QString::number(id));
    box(IndividualBox::ParentFamily)->setText(QString::number(person.parentfamily));
    loadBoxes(loadIndividualFields(person), setSex);
    showWholeFileTexts(id);
    rebuildMarriages();
    delete_->setEnabled(true);
    applyForeignNameLayout();
    refreshRepeatButtons();
    showForm();
    activated();
}

// The host may prepare first; with an empty database nothing is shown. The new person takes the
// next number after maxindividual.
void IndividualForm::addNewIndividual() {
    if (session_.host().prepareForNewPerson) session_.host().prepareForNewPerson();
    const Database& db = session_.context().database;
    if (db.empty()) return;
    box(IndividualBox::Number)->setText(QString::number(db.maxindividual + 1));
    box(IndividualBox::ParentFamily)->setText(QStringLiteral("0"));
    emptyBoxes();
    setGender(SexChoice::None);
    marriages_->clear();
    delete_->setEnabled(false);
    applyForeignNameLayout();
    refreshRepeatButtons();
    showForm();
    activated();
}

// ---- Activation

void IndividualForm::closeEvent(QCloseEvent* event) {
    // Closing the window goes through cancel, which also clears any linking mode, rather than a
    // plain close.
    event->ignore();
    cancel();
}

// Each time the form becomes the active window again, its buttons and any pending linking step are
// brought up to date.
void IndividualForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isVisible()) activated();
}

// Only a double-click on the parent family box is taken; every other event goes on as normal.
bool IndividualForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == box(IndividualBox::ParentFamily) && event->type() == QEvent::MouseButtonDblClick) {
        showParents();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Runs on each showing and activation, so it must be safe to repeat.
void IndividualForm::activated() {
    LinkingState& linking = session_.linking();
    box(IndividualBox::Forenames)->setFocus();
    showParents_->setEnabled(parentFamilyShown() != 0);
    setMarriageButtons();
    if (choosingNewPartner(linking.entrymode) && marriages_->count() > 0) {
        // A partner has just been chosen: on to the new family.
        linking.entrymode = EntryMode::None;
        // The last marriage line is taken as the new partnership, and its leading number as its
        // family.
        const int f = leadingNumber(marriages_->item(marriages_->count() - 1)->text().toStdString());
        linking.currentfamily = f;
        if (f > 0) showFamily(f);
        return;
    }
    // While a new child or a new spouse is being typed, actions that would leave that step are
    // disabled until enableAfterLinking; the first letter of the forenames is selected so typing
    // replaces it.
    if (linking.entrymode == EntryMode::NewChild2) {
        showParents_->setEnabled(false);
        delete_->setEnabled(false);
        printButton_->setEnabled(false);
        addMarriage_->setEnabled(false);
        box(IndividualBox::Forenames)->setSelection(0, 1);
    }
    if (linking.entrymode == EntryMode::MaleSpouse2 || linking.entrymode == EntryMode::FemaleSpouse2) {
        deleteMarriage_->setEnabled(false);
        delete_->setEnabled(false);
        printButton_->setEnabled(false);
        addMarriage_->setEnabled(false);
        showFamily_->setEnabled(false);
        amendMarriage_->setEnabled(false);
        box(IndividualBox::Forenames)->setSelection(0, 1);
    }
}

// Show family and Amend/Delete Marriage need at least one line, and Re-order needs two or more.
void IndividualForm::setMarriageButtons() {
    const int lines = marriages_->count();
    if (lines > 0) {
        showFamily_->setText(lines == 1 ? QStringLiteral("Show family details")
                                        : QStringLiteral("Show family details for selected spouse"));
        showFamily_->show();
        showFamily_->setEnabled(true);
        reorderMarriages_->setVisible(lines > 1);
        amendMarriage_->setEnabled(true);
        deleteMarriage_->setEnabled(true);
    } else {
        showFamily_->hide();
        reorderMarriages_->hide();
        amendMarriage_->setEnabled(false);
        deleteMarriage_->setEnabled(false);
    }
}

// Reads the lines of the person in the number box, so that box must be set first.
void IndividualForm::rebuildMarriages() {
    marriages_->clear();
    for (const std::string& line : marriageLines(session_.context().database, shownId())) marriages_->addItem(qt(line));
}

void IndividualForm::marriagesChanged() {
    rebuildMarriages();
    setMarriageButtons();
}

// Undoes the disabling done by activated for the linking modes.
void IndividualForm::enableAfterLinking() {
    for (QPushButton* b : {deleteMarriage_, printButton_, addMarriage_, showFamily_, amendMarriage_, showParents_, delete_})
        b->setEnabled(true);
}

// Called when the person's parent family link is removed elsewhere.
void IndividualForm::parentFamilyCleared() {
    box(IndividualBox::ParentFamily)->setText(QStringLiteral("0"));
    showParents_->setEnabled(false);
}

// ---- O.K., Cancel, Delete

bool IndividualForm::checkNameAndGender(bool useSkipFlag) {
    // The skip flag lets deletePerson's single-space name through once; a name of only spaces
    // trims to empty and would otherwise be refused.
    const bool skip = useSkipFlag && skipNameCheck_;
    if (!skip && trim(text(box(IndividualBox::Forenames))).empty() && trim(text(box(IndividualBox::Surname))).empty()) {
        session_.prompter().message("You cannot enter an individual with a blank name!", "Data Error",
                                    MessageIcon::Exclamation);
        box(IndividualBox::Forenames)->setFocus();
        return false;
    }
    // The flag is used up once the name check passes, before the gender check.
    if (useSkipFlag) skipNameCheck_ = false;
    if (genderChosen() == SexChoice::None) {
        session_.prompter().message("Please select a gender for this person", "Gender Missing",
                                    MessageIcon::Exclamation);
        male_->setFocus();
        return false;
    }
    return true;
}

// Only the next free number grows the table; an existing number needs no room.
void IndividualForm::ensureTableRoom(int id) {
    Database& db = session_.context().database;
    if (id == db.maxindividual + 1) db.reachIndividual(id);
}

// Stores the shown person. The linking mode is cleared unless a new person is being typed as part
// of linking.
void IndividualForm::save() {
    EntryContext& c = session_.context();
    LinkingState& linking = c.linking;
    Database& db = c.database;
    if (!typingNewPerson(linking.entrymode)) linking.clearMode();
    const int id = shownId();
    // A form with no number has nothing to store.
    if (id <= 0) {
        hide();
        return;
    }
    if (!checkNameAndGender(true)) return;
    // Numbers beyond the next free one are never stored.
    if (id > db.maxindividual + 1) return;
    if (id > kHighestNumber) {  // every ID number is taken: nothing is stored
        session_.prompter().message(std::string(kNoMoreIndividualsMessage), std::string(kNumbersUsedUpCaption),
                                    MessageIcon::Exclamation);
        return;
    }
    ensureTableRoom(id);
    const bool isNew = id == db.maxindividual + 1;

    EditScope edit = session_.beginEdit("");
    // When this number was just made as a link placeholder, the details join that step so one undo
    // removes both.
    if (linking.placeholder == id) edit.joinLast();  // the link and the person's details are one step
    linking.placeholder = 0;
    const IndividualFields fields = fieldsFromBoxes();
    const bool stored = storeIndividualFields(db.person(id), fields);
    // The edit step is named after storing, so it carries the name just saved.
    edit.rename(std::string(isNew ? "New Individual " : "Edit Individual ") + displayName(std::as_const(db).person(id)));
    rememberRepeatValues(fields, c.params, c.entryoptions);
    refreshRepeatButtons();

    // Stays open while another form is taking over or a linking step is still running.
    if (c.handover == FormHandover::None && linking.entrymode == EntryMode::None) hide();
    // New people and those made during linking are added to the lists; an existing person is
    // updated only when something changed.
    if (isNew || linking.entrymode != EntryMode::None) {
        if (session_.host().addPersonToLists) session_.host().addPersonToLists(id);
    } else if (stored && session_.host().listsAfterEdit) {
        session_.host().listsAfterEdit(id);
    }

    // A spouse being added now has the new partnership as the last marriage line; its family form
    // comes next.
    if ((linking.entrymode == EntryMode::MaleSpouse2 || linking.entrymode == EntryMode::FemaleSpouse2) &&
        marriages_->count() > 0) {
        const int f = leadingNumber(marriages_->item(marriages_->count() - 1)->text().toStdString());
        linking.currentfamily = f;
        linking.entrymode = EntryMode::None;
        enableAfterLinking();
        if (f > 0) showFamily(f);
        return;
    }
    // A new child goes on to its parents' family.
    if (linking.entrymode == EntryMode::NewChild2) {
        const int f = parentFamilyShown();
        linking.currentfamily = f;
        linking.entrymode = EntryMode::None;
        enableAfterLinking();
        if (f > 0) showFamily(f);
        return;
    }
    // An edited existing person leaves the form as it is; only a new person starts the entry loop.
    if (!isNew) return;

    // The entry loop: a blank form for the next person.
    box(IndividualBox::Number)->setText(QString::number(db.maxindividual + 2));
    box(IndividualBox::ParentFamily)->setText(QStringLiteral("0"));
    emptyBoxes();
    setGender(SexChoice::None);
    marriages_->clear();
    delete_->setEnabled(false);
    db.newIndividualId();  // the person just stored takes the number
    // The edit step ends before the blank form shows, so the next person becomes a separate step.
    edit.finish();
    showForm();
    activated();
}

// Nothing is stored; any placeholder link left by the linking step stops counting as pending.
void IndividualForm::cancel() {
    session_.linking().clearMode();
    session_.linking().placeholder = 0;
    enableAfterLinking();
    hide();
}

// A person can be deleted only when fully detached from parents and partners, and after the user
// confirms.
void IndividualForm::deletePerson() {
    Database& db = session_.context().database;
    const int id = shownId();
    Prompter& prompter = session_.prompter();
    if (id <= 0 || id > db.maxindividual) return;
    // The tables decide, whatever the form last showed.
    if (parentFamilyShown() != 0 || attachedToParents(db, id)) {
        prompter.message("You cannot delete an individual who is still 'attached' to his/her parents.  To 'detach' "
                         "from the parents, click on 'Show Parents' and use the 'Delete Child' function",
                         "Still attached to Parents", MessageIcon::Information);
        return;
    }
    if (marriages_->count() > 0 || attachedToPartner(db, id)) {
        prompter.message("You cannot delete an individual who is still attached to a spouse or partner.  To "
                         "'detach' from a partner, use the 'Delete Marriage' function",
                         "Still attached to Partner", MessageIcon::Information);
        return;
    }
    if (prompter.message("Are you sure that you want to permanently delete this individual from your file?",
                         "Confirm Deletion", MessageIcon::Question, MessageButtons::OkCancel) != MessageAnswer::Ok)
        return;
    EditScope edit = session_.beginEdit("Delete Individual " + displayName(std::as_const(db).person(id)));
    // A family that still names the person (a link written one way only,
    // as a file may hold it) lets go of the person too.
    unlinkEverywhere(db, id);
    // The record is then overwritten with the emptied boxes through save; the single space and the
    // skip flag get past the blank-name check, and the sex left on the radio buttons passes the
    // gender check.
    emptyBoxes();
    box(IndividualBox::Forenames)->setText(QStringLiteral(" "));
    skipNameCheck_ = true;
    save();
}

// ---- Moving to the family form

void IndividualForm::showFamily(int f) {
    // Records the family as current before the family form shows it.
    session_.linking().currentfamily = f;
    session_.familyForm().showFamily(f);
}

// The hand-over keeps save from hiding this form; the parent family is read after saving.
void IndividualForm::showParents() {
    EntryContext& c = session_.context();
    c.handover = FormHandover::ShowParents;
    session_.familyForm().hide();
    save();
    c.handover = FormHandover::None;
    const int f = parentFamilyShown();
    c.linking.currentfamily = f;
    if (f > 0) showFamily(f);
}

// Not allowed while a new person is being typed as part of linking.
void IndividualForm::showFamilyOfLine(int row) {
    EntryContext& c = session_.context();
    if (typingNewPerson(c.linking.entrymode)) return;
    if (row < 0 || row >= marriages_->count()) return;
    // The family number is read before save, since saving a new person clears the marriage list.
    const int f = leadingNumber(marriages_->item(row)->text().toStdString());
    c.handover = FormHandover::MarriageToFamily;
    session_.familyForm().hide();
    save();
    c.handover = FormHandover::None;
    c.linking.currentfamily = f;
    if (f > 0) showFamily(f);
}

// With one line no selection is needed.
void IndividualForm::showFamilyButton() {
    if (marriages_->count() == 1) {
        showFamilyOfLine(0);
        return;
    }
    const int row = selectedMarriageRow();
    if (row < 0) {
        session_.prompter().message(
            "To display details of a family, select a spouse from the list and then click on the 'Show Family ...' "
            "button",
            "Show Family", MessageIcon::Information);
        return;
    }
    showFamilyOfLine(row);
}

// -1 when no line is selected; the first selected line otherwise.
int IndividualForm::selectedMarriageRow() const {
    const QList<QListWidgetItem*> selected = marriages_->selectedItems();
    return selected.isEmpty() ? -1 : marriages_->row(selected.front());
}

}  // namespace gorvane
