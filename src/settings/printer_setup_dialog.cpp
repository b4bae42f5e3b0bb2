/*
 * Builds a dialog that lists the system printers, the paper sizes of the selected printer and two
 * orientations, and turns what it shows into a PrinterChoice. The printer combo keeps each
 * printer's bare name as item data, and the paper combo keeps a QPageSize for each entry.
 * Switching printers refills the paper list through fillPapers, which keeps the shown size where
 * it can. setChoice loads a stored choice after construction, and choice() reads the controls
 * back.
 */
#include "settings/printer_setup_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace gorvane {

namespace {

// Its item data is an empty string, so choosing it gives choice() an empty printer name.
const QString kPdfPrinter = QStringLiteral("PDF file (no printer installed)");

// The sizes offered for a PDF file, or for a printer that names none.
QList<QPageSize> commonPaperSizes() {
    QList<QPageSize> sizes;
    // These eight fixed sizes are used whenever the selected printer is not found or lists no
    // sizes.
    for (QPageSize::PageSizeId id : {QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::B5, QPageSize::Letter,
                                     QPageSize::Legal, QPageSize::Executive, QPageSize::Tabloid}) {
        sizes.append(QPageSize(id));
    }
    return sizes;
}

}  // namespace

PrinterSetupDialog::PrinterSetupDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Printer Setup"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* printerGroup = new QGroupBox(QStringLiteral("Printer"), this);
    auto* printerForm = new QFormLayout(printerGroup);
    printers_ = new QComboBox(printerGroup);
    printers_->setObjectName(QStringLiteral("printerName"));
    // Only the displayed text gets the default marker; the item data keeps the bare name, which
    // findData and choice() compare against.
    const QString defaultName = QPrinterInfo::defaultPrinterName();
    for (const QString& name : QPrinterInfo::availablePrinterNames()) {
        printers_->addItem(name == defaultName ? name + QStringLiteral(" (default)") : name, name);
    }
    // With no printers, the single PDF entry keeps the combo from being empty, so index 0 always
    // exists.
    if (printers_->count() == 0) printers_->addItem(kPdfPrinter, QString());
    printerForm->addRow(QStringLiteral("&Name:"), printers_);

    auto* paperGroup = new QGroupBox(QStringLiteral("Paper"), this);
    auto* paperForm = new QFormLayout(paperGroup);
    papers_ = new QComboBox(paperGroup);
    papers_->setObjectName(QStringLiteral("paperSize"));
    paperForm->addRow(QStringLiteral("Si&ze:"), papers_);

    auto* orientationGroup = new QGroupBox(QStringLiteral("Orientation"), this);
    auto* orientationRow = new QHBoxLayout(orientationGroup);
    portrait_ = new QRadioButton(QStringLiteral("P&ortrait"), orientationGroup);
    landscape_ = new QRadioButton(QStringLiteral("&Landscape"), orientationGroup);
    portrait_->setChecked(true);
    orientationRow->addWidget(portrait_);
    orientationRow->addWidget(landscape_);

    auto* buttons = new QDialogButtonBox(this);
    ok_ = buttons->addButton(QStringLiteral("O.K."), QDialogButtonBox::AcceptRole);
    cancel_ = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    ok_->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addWidget(printerGroup);
    auto* row = new QHBoxLayout;
    row->addWidget(paperGroup, 1);
    row->addWidget(orientationGroup);
    column->addLayout(row);
    column->addWidget(buttons);

    // This is connected after the list is filled, so adding the items fires nothing. While the
    // paper list is still empty its current data is invalid, and A4 becomes the size to keep.
    connect(printers_, &QComboBox::currentIndexChanged, this, [this] {
        const QVariant current = papers_->currentData();
        fillPapers(current.isValid() ? current.value<QPageSize>() : QPageSize(QPageSize::A4));
    });
    const QPageSize usual = QPrinterInfo::defaultPrinter().isNull() ? QPageSize(QPageSize::A4)
                                                                      : QPrinterInfo::defaultPrinter().defaultPageSize();
    // findData gives -1 when the default name isn't listed, and qMax then picks the first item.
    // The explicit refill below is still needed, because setCurrentIndex emits nothing when the
    // index is already 0.
    printers_->setCurrentIndex(qMax(0, printers_->findData(defaultName)));
    fillPapers(usual);
}

void PrinterSetupDialog::fillPapers(const QPageSize& keep) {
    const QPrinterInfo printer = QPrinterInfo::printerInfo(printers_->currentData().toString());
    QList<QPageSize> sizes = printer.isNull() ? QList<QPageSize>() : printer.supportedPageSizes();
    if (sizes.isEmpty()) sizes = commonPaperSizes();
    papers_->clear();
    for (const QPageSize& size : sizes) papers_->addItem(size.name(), QVariant::fromValue(size));
    // Example: keep = Letter on a printer offering A4 and Letter selects index 1, while keep = A3
    // on the same printer selects index 0.
    int index = 0;
    // There is no early exit, so among several equivalent entries the last one wins.
    for (int i = 0; i < papers_->count(); ++i) {
        if (papers_->itemData(i).value<QPageSize>().isEquivalentTo(keep)) index = i;
    }
    papers_->setCurrentIndex(index);
}

// Unlike fillPapers, this stops at the first equivalent entry; on false the selection is left as
// it was.
bool PrinterSetupDialog::selectPaper(QPageSize::PageSizeId id) {
    const QPageSize wanted(id);
    for (int i = 0; i < papers_->count(); ++i) {
        if (papers_->itemData(i).value<QPageSize>().isEquivalentTo(wanted)) {
            papers_->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

void PrinterSetupDialog::setChoice(const PrinterChoice& choice) {
    // An unknown printer (-1) keeps the current one, which is normally the default. A real change
    // runs the refill connected in the constructor before the layout is applied.
    const int printer = printers_->findData(choice.printerName);
    if (printer >= 0) printers_->setCurrentIndex(printer);
    // Without a chosen layout, the paper and orientation stay as the constructor or the printer
    // change left them.
    if (choice.layoutChosen) {
        fillPapers(choice.layout.pageSize());
        (choice.layout.orientation() == QPageLayout::Landscape ? landscape_ : portrait_)->setChecked(true);
    }
}

PrinterChoice PrinterSetupDialog::choice() const {
    PrinterChoice chosen;
    chosen.printerName = printers_->currentData().toString();
    const QVariant paper = papers_->currentData();
    // Falls back to A4 should the paper combo have no current entry, and the margins are zero.
    // layoutChosen is always set, so passing the result back to setChoice restores both paper and
    // orientation.
    chosen.layout = QPageLayout(paper.isValid() ? paper.value<QPageSize>() : QPageSize(QPageSize::A4),
                                landscape_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
    chosen.layoutChosen = true;
    return chosen;
}

}  // namespace gorvane
