/*
 * Builds a modal export dialog of radio buttons and check boxes, whose states options() and
 * gedcom7() read back once it closes; askExportOptions runs it and gives nothing on cancel.
 */
#include "mainwindow/export/export_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace gorvane {

ExportDialog::ExportDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Export"));
    // Every widget is parented to the dialog or to one of its group boxes, so Qt deletes them
    // together with the dialog.
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(QStringLiteral(
        "Writes a copy of the file in memory, for sharing with relatives or on the web.\n"
        "Someone may be living who has no death or burial and a dated event or marriage in the last\n"
        "110 years, or who is a child or partner of such a person with no birth, baptism or marriage\n"
        "dated longer ago."));
    layout->addWidget(intro);

    auto* living = new QGroupBox(QStringLiteral("People who may be living"), this);
    auto* livingLayout = new QVBoxLayout(living);
    exclude_ = new QRadioButton(QStringLiteral("&Leave them out"), living);
    names_ = new QRadioButton(QStringLiteral("Keep their &names only (no events, notes, addresses, media or sources)"),
                              living);
    full_ = new QRadioButton(QStringLiteral("Keep them &whole"), living);
    // The defaults lean toward leaving things out: living people are excluded and private records
    // are left out, while notes and media are kept.
    exclude_->setChecked(true);
    livingLayout->addWidget(exclude_);
    livingLayout->addWidget(names_);
    livingLayout->addWidget(full_);
    layout->addWidget(living);

    private_ = new QCheckBox(QStringLiteral("Leave out records marked &private"), this);
    private_->setChecked(true);
    notes_ = new QCheckBox(QStringLiteral("Leave out all n&otes"), this);
    media_ = new QCheckBox(QStringLiteral("Leave out all &media"), this);
    layout->addWidget(private_);
    layout->addWidget(notes_);
    layout->addWidget(media_);

    auto* version = new QGroupBox(QStringLiteral("GEDCOM version"), this);
    auto* versionLayout = new QVBoxLayout(version);
    version5_ = new QRadioButton(QStringLiteral("GEDCOM &5.5.1 (as the program saves; GEDCOM 7 structures converted back)"), version);
    version7_ = new QRadioButton(QStringLiteral("GEDCOM &7.0 (a name ending .gdz adds the media files)"), version);
    // GEDCOM 5.5.1 is the default; gedcom7() reads only the 7.0 button, since the two are
    // exclusive within their group.
    version5_->setChecked(true);
    versionLayout->addWidget(version5_);
    versionLayout->addWidget(version7_);
    layout->addWidget(version);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // OK and Cancel end exec() with Accepted or Rejected.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

ShareOptions ExportDialog::options() const {
    ShareOptions options;
    // The three buttons share one group box and so are exclusive, which means anything other than
    // exclude or names-only is Full.
    options.living = exclude_->isChecked() ? LivingPeople::Exclude
                     : names_->isChecked() ? LivingPeople::NamesOnly
                                           : LivingPeople::Full;
    options.leaveOutPrivate = private_->isChecked();
    options.leaveOutNotes = notes_->isChecked();
    options.leaveOutMedia = media_->isChecked();
    return options;
}

bool ExportDialog::gedcom7() const { return version7_->isChecked(); }

std::optional<ExportChoices> askExportOptions(QWidget* parent) {
    ExportDialog dialog(parent);
    // Any result other than Accepted, including closing the window, counts as a cancel.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // Both values are read while the dialog still exists, before it is destroyed at the return.
    return ExportChoices{dialog.options(), dialog.gedcom7()};
}

}  // namespace gorvane
