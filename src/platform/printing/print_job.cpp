/*
 * Drives one print job through Qt's QPrinter: the constructor picks the named printer, else the
 * default printer, else PDF output when neither exists. beginDocument settles the PDF path, either
 * fixed earlier by writePdfTo or asked for through the Prompter, and starts the painter. For a
 * PDF, the painter writes to a ".partial" file beside that path. newPage, endDocument and
 * abortDocument act only while active_ is set. endDocument renames the partial file onto the
 * chosen name, while abortDocument deletes it. writePdfTo must come before beginDocument, which is
 * where fixedPdfPath_ is read.
 */
#include "platform/printing/print_job.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QRegularExpression>

namespace gorvane {

namespace {

// A PDF has no unprintable edge; keep the quarter inch a printer would.
constexpr double kPdfEdgeInches = 0.25;

}  // namespace

QString proposedPdfName(const QString& title) {
    QString name = title;
    // Each character listed is replaced by a space, and simplified() then collapses runs of spaces
    // and trims the ends; "Smith: Tree/1" becomes "Smith  Tree 1", then "Smith Tree 1", giving
    // "Smith Tree 1.pdf".
    name.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral(" "));
    name = name.simplified();
    // A title made only of such characters or spaces would otherwise give the bare name ".pdf".
    if (name.isEmpty()) name = QStringLiteral("printout");
    return name + QStringLiteral(".pdf");
}

// Passing &printer here is valid because detail::PrinterDevice is the first base, so the printer
// is built before PainterSurface.
PrintJob::PrintJob(const PrinterChoice& choice, Prompter& prompter) : PainterSurface(&printer), prompter_(prompter) {
    QPrinterInfo target;
    if (!choice.printerName.isEmpty()) target = QPrinterInfo::printerInfo(choice.printerName);
    // An empty or unknown name leaves target null, so the default printer is tried; if there is no
    // default either, the job writes a PDF.
    if (target.isNull()) target = QPrinterInfo::defaultPrinter();
    pdf_ = target.isNull();
    if (pdf_) {
        printer.setOutputFormat(QPrinter::PdfFormat);
    } else {
        printer.setPrinterName(target.printerName());
    }
    // Without a chosen layout, the printer keeps its own paper size and orientation.
    if (choice.layoutChosen) {
        printer.setPageSize(choice.layout.pageSize());
        printer.setPageOrientation(choice.layout.orientation());
    }
    if (pdf_) printer.setPageMargins(QMarginsF(kPdfEdgeInches, kPdfEdgeInches, kPdfEdgeInches, kPdfEdgeInches),
                                     QPageLayout::Inch);
    // With full page off, drawing coordinates start inside the margins rather than at the paper's
    // edge.
    printer.setFullPage(false);
}

PrintJob::~PrintJob() {
    // Destroying a running job aborts it, which for a PDF deletes the partial file.
    if (active_) abortDocument();
}

// Forces PDF output even when a printer was found, and gives it the same quarter-inch margins the
// constructor would.
void PrintJob::writePdfTo(const QString& path) {
    pdf_ = true;
    fixedPdfPath_ = path;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageMargins(QMarginsF(kPdfEdgeInches, kPdfEdgeInches, kPdfEdgeInches, kPdfEdgeInches),
                           QPageLayout::Inch);
}

bool PrintJob::beginDocument(std::string_view title) {
    // Cleared so documentError reports only this attempt; a cancelled save dialog returns false
    // with no error text.
    error_.clear();
    const QString docName = QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size()));
    if (pdf_) {
        QString path = fixedPdfPath_;
        if (path.isEmpty()) {
            FileDialogRequest request;
            request.caption = "Save printout as PDF";
            request.filter = "PDF files (*.pdf)";
            request.initialName = proposedPdfName(docName).toStdString();
            // Repeats until the name is of a new file, or of an existing one the user agrees to
            // replace; cancelling or an empty name ends the job.
            for (;;) {
                const std::optional<std::string> chosen = prompter_.saveFileName(request);
                if (!chosen || chosen->empty()) return false;
                path = QString::fromStdString(*chosen);
                // "tree" becomes "tree.pdf", while "TREE.PDF" is kept as it is.
                if (!path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) path += QStringLiteral(".pdf");
                if (!QFileInfo::exists(path)) break;
                // As for the family file: No by default, and No asks for another name.
                const std::string question = QFileInfo(path).fileName().toStdString() + " already exists, OK to overwrite?";
                if (prompter_.messageWithDefault(question, "Overwrite warning", MessageIcon::Question,
                                                 MessageButtons::YesNo, MessageAnswer::No) == MessageAnswer::Yes) {
                    break;
                }
                // The refused path is proposed again, so the dialog reopens in the same folder.
                request.initialName = path.toStdString();
            }
        }
        finalPath_ = path;
        partialPath_ = path + QStringLiteral(".partial");
        // Output goes to "name.pdf.partial", so an existing file of the chosen name survives until
        // endDocument.
        printer.setOutputFileName(partialPath_);
    }
    printer.setDocName(docName);
    // On failure active_ stays false, so endDocument and abortDocument do nothing afterwards.
    if (!painter_.begin(&printer)) {
        error_ = pdf_ ? "The PDF file " + finalPath_.toStdString() + " could not be written"
                      : "The printer " + printer.printerName().toStdString() + " could not be started";
        return false;
    }
    setPainter(&painter_);
    // Each document restarts page numbering at 1 and drawing at the top of the page.
    setPageNumber(1);
    resetPosition();
    active_ = true;
    aborted_ = false;
    return true;
}

void PrintJob::newPage() {
    // Before beginDocument only the surface advances, which is what measuring uses.
    if (active_) printer.newPage();
    PainterSurface::newPage();
}

void PrintJob::endDocument() {
    if (!active_) return;
    painter_.end();
    setPainter(nullptr);
    active_ = false;
    if (pdf_) {
        // QFile::rename does not replace an existing file, so the old one is removed first.
        QFile::remove(finalPath_);
        if (!QFile::rename(partialPath_, finalPath_)) error_ = "The PDF file could not be renamed";
    }
}

int PrintJob::abortDocument() {
    if (!active_) return 0;
    // For a printer, a failed abort leaves the job running and returns 0; a PDF needs no printer
    // abort, because its partial file is deleted below.
    if (!pdf_ && !printer.abort()) return 0;
    painter_.end();
    setPainter(nullptr);
    active_ = false;
    aborted_ = true;
    if (pdf_) QFile::remove(partialPath_);
    return 1;
}

bool PrintJob::yieldToWindowSystem() {
    // Pending events run here, so a Cancel handler can call abortDocument; the false return then
    // tells the print loop to stop.
    QCoreApplication::processEvents();
    return !aborted_;
}

}  // namespace gorvane
