// One print job on Qt's printer: the chosen printer, else the system's
// default printer; when the system has no printer at all, a PDF file.
//
// Measuring works from construction (the page checks run before anything is
// printed). beginDocument starts the job: for a PDF it first asks for the
// file's name with the Prompter's save dialog, proposing the title, and asks
// before replacing an existing file ("... already exists, OK to
// overwrite?", No by default; No asks for another name). The PDF
// is written beside the chosen name and takes that name only when the job
// ends; an aborted job leaves no file. yieldToWindowSystem processes pending
// events, so the Cancel Print button can be pressed while printing.
#pragma once

#include <QPainter>
#include <QPrinter>
#include <QString>

#include "interfaces/prompter.h"
#include "platform/printing/painter_surface.h"
#include "platform/printing/printer_choice.h"

namespace gorvane {

namespace detail {
// Holds the printer so that it exists before the surface drawing on it.
struct PrinterDevice {
    QPrinter printer{QPrinter::HighResolution};
};
}  // namespace detail

class PrintJob : private detail::PrinterDevice, public PainterSurface {
public:
    PrintJob(const PrinterChoice& choice, Prompter& prompter);
    ~PrintJob() override;

    // Writes a PDF to `path` without asking (the command line).
    void writePdfTo(const QString& path);
    bool writesPdf() const { return pdf_; }
    // The PDF written, once the job has ended.
    QString pdfPath() const { return finalPath_; }

    bool beginDocument(std::string_view title) override;
    std::string documentError() const override { return error_; }
    void newPage() override;
    void endDocument() override;
    int abortDocument() override;
    bool yieldToWindowSystem() override;

    bool active() const { return active_; }
    bool aborted() const { return aborted_; }

private:
    Prompter& prompter_;
    QPainter painter_;
    bool pdf_ = false;
    QString fixedPdfPath_;
    QString partialPath_;
    QString finalPath_;
    bool active_ = false;
    bool aborted_ = false;
    std::string error_;
};

// The proposed PDF name for a title: the title without characters that file
// names cannot hold, plus ".pdf".
QString proposedPdfName(const QString& title);

}  // namespace gorvane
