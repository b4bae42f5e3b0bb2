// The "Printer Setup" dialog: the printer, the paper size and the
// orientation, with O.K. and Cancel, and nothing else (copies, page ranges
// and output files belong to printing, which the program does itself).
// The printers are the system's; with none installed, printouts go to a PDF
// file and the dialog offers that as its only "printer".
#pragma once

#include <QDialog>

#include "platform/printing/printer_choice.h"

class QComboBox;
class QPushButton;
class QRadioButton;

namespace gorvane {

class PrinterSetupDialog : public QDialog {
    Q_OBJECT
public:
    explicit PrinterSetupDialog(QWidget* parent = nullptr);

    // Shows `choice` (an unknown printer shows the default one).
    void setChoice(const PrinterChoice& choice);
    // What the dialog shows now, as a choice with its layout chosen.
    PrinterChoice choice() const;

    QComboBox* printerBox() const { return printers_; }
    QComboBox* paperBox() const { return papers_; }
    QRadioButton* portraitButton() const { return portrait_; }
    QRadioButton* landscapeButton() const { return landscape_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }

    // Selects the paper of that size, when the printer has it.
    bool selectPaper(QPageSize::PageSizeId id);

private:
    void fillPapers(const QPageSize& keep);

    QComboBox* printers_ = nullptr;
    QComboBox* papers_ = nullptr;
    QRadioButton* portrait_ = nullptr;
    QRadioButton* landscape_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

}  // namespace gorvane
