// The printer side: the QPainter surface's units and drawing, the print job
// writing a PDF when the system has no printer, and printer setup.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "interfaces/palette.h"
#include "charts/ancestry/ancestry_printout.h"
#include "charts/compact/compact_printout.h"
#include "charts/traditional/traditional_tree.h"
#include "files/commands/open_command.h"
#include "files/options/options_file.h"
#include "support/fake_fonts.h"
#include "support/hebrew_family.h"
#include "pdf_text.h"
#include "platform/printing/painter_surface.h"
#include "platform/printing/picture_surface.h"
#include "platform/printing/print_job.h"
#include "settings/printer_setup.h"
#include "settings/printer_setup_dialog.h"
#include "support/scripted_prompter.h"
#include "support/test_paths.h"

using namespace gorvane;
using namespace gorvane::test;

namespace {

bool systemHasPrinter() { return !QPrinterInfo::defaultPrinter().isNull(); }

// A file opened as the open command does, options included.
struct LoadedFile {
    struct {
        Database database;
        Params params;
    } session;
    explicit LoadedFile(const std::string& path) {
        FakeFonts fonts;
        EntryOptions entry;
        ScriptedPrompter prompter;
        setProgramDefaults(session.params, fonts, entry);
        EXPECT_TRUE(loadGedcomFile(path, OpenContext{session.database, session.params, entry, fonts, prompter},
                                   LoadMode::Open)
                        .loaded);
    }
};

TreeOutcome printTree(LoadedFile& file, PrintJob& job, ScriptedPrompter& prompter, int subject, bool& waiting) {
    WalkState walk;
    waiting = true;
    CancelToken cancel([&waiting] { return !waiting; });
    TreeRun run{file.session.database, file.session.params, prompter, walk, ChartOutput::Printer, TreeHooks{}, &job, &cancel, "15-Jun-24", std::nullopt, {}};
    run.hooks.finished = [&waiting] { waiting = false; };
    return runTraditionalTree(run, subject);
}

}  // namespace

TEST(PainterSurface, UnitsAreTwelfthsAcrossAndSixthsDown) {
    QImage image(1200, 600, QImage::Format_RGB32);
    image.setDotsPerMeterX(3937);  // 100 dots per inch
    image.setDotsPerMeterY(3937);
    PainterSurface surface(&image);
    EXPECT_NEAR(surface.pageWidth(), 12 * 12.0, 0.1);  // 12 inches
    EXPECT_NEAR(surface.pageHeight(), 6 * 6.0, 0.1);   // 6 inches
    surface.setFontSize(10);
    const double one = surface.textWidth("MM");
    EXPECT_GT(one, 0);
    EXPECT_NEAR(surface.textWidth("MMMM"), 2 * one, 0.05);
    // A 10-point line is about 1/6 inch: one y unit.
    EXPECT_NEAR(surface.textHeight("MMM"), 1.0, 0.35);
    surface.setFontSize(20);
    EXPECT_NEAR(surface.textWidth("MM"), 2 * one, 0.1);
}

TEST(PainterSurface, DrawsLinesAndTextInPaletteColoursAtUnitPositions) {
    QImage image(1200, 600, QImage::Format_RGB32);
    image.setDotsPerMeterX(3937);
    image.setDotsPerMeterY(3937);
    image.fill(Qt::white);
    PainterSurface surface(&image);
    QPainter painter(&image);
    surface.setPainter(&painter);
    surface.setForeColour(kRed);
    surface.line(12, 3, 24, 3);  // 1 inch to 2 inches across, half an inch down
    EXPECT_DOUBLE_EQ(surface.currentX(), 24);
    surface.moveTo(60, 10);
    surface.printLine("Smith");
    EXPECT_DOUBLE_EQ(surface.currentX(), 0);
    EXPECT_GT(surface.currentY(), 10);
    painter.end();
    // The dark red line crosses x = 150 dots near y = 50 dots (antialiased).
    bool red = false;
    for (int y = 47; y <= 53; ++y) {
        const QColor c = image.pixelColor(150, y);
        red = red || (c.red() > c.green() + 30 && c.green() == c.blue());
    }
    EXPECT_TRUE(red);
    EXPECT_EQ(image.pixelColor(50, 50), QColor(Qt::white));
    // Some of the text's pixels lie right of x = 60 units (500 dots), below y = 10 units.
    bool ink = false;
    for (int x = 500; x < 600 && !ink; ++x) {
        for (int y = 167; y < 200 && !ink; ++y) ink = image.pixelColor(x, y) != QColor(Qt::white);
    }
    EXPECT_TRUE(ink);
}

TEST(PainterSurface, AnUnderlinedLineInPiecesIsUnderlinedWhole) {
    QImage image(1200, 200, QImage::Format_RGB32);
    image.setDotsPerMeterX(3937);  // 100 dots per inch: 1 x unit = 8.33 dots, 1 y unit = 16.67
    image.setDotsPerMeterY(3937);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterSurface surface(&image);
    surface.setPainter(&painter);
    surface.setFontSize(14);
    surface.setUnderline(true);
    surface.moveTo(1, 1);
    surface.printRuns({{"William ", false}, {"SMITH", true}, {" \u05D6\u05D0\u05D1", false}});
    const double end = surface.currentX();
    painter.end();
    // Some row under the text is dark from the first piece to the last.
    const int left = static_cast<int>(1 * 100 / 12.0) + 2;
    const int right = static_cast<int>(end * 100 / 12.0) - 2;
    bool underlined = false;
    for (int y = 17; y < 60 && !underlined; ++y) {
        int dark = 0;
        for (int x = left; x <= right; ++x) dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        underlined = dark == right - left + 1;
    }
    EXPECT_TRUE(underlined);
}

TEST(PainterSurface, SpacesAroundRightToLeftTextStayOnTheirSides) {
    // " name" after a surname and "name " before a date, as the charts print them.
    struct Case {
        std::string before, text, after;
        bool gapLeft;  // where the blank space must be
    };
    for (const Case& c : {Case{"SMITH", " \u05D6\u05D0\u05D1", "", true}, Case{"", "\u05D6\u05D0\u05D1 ", "1855", false}}) {
        QImage image(1200, 100, QImage::Format_RGB32);
        image.setDotsPerMeterX(3937);
        image.setDotsPerMeterY(3937);
        image.fill(Qt::white);
        QPainter painter(&image);
        PainterSurface surface(&image);
        surface.setPainter(&painter);
        surface.setFontSize(14);
        surface.moveTo(1, 1);
        surface.print(c.before);
        const double start = surface.currentX();
        surface.print(c.text);
        const double end = surface.currentX();
        surface.print(c.after);
        const double space = surface.textWidth(" ");
        painter.end();
        const auto blank = [&image](double from, double to) {
            for (int x = static_cast<int>(from * 100 / 12.0) + 1; x < static_cast<int>(to * 100 / 12.0); ++x) {
                for (int y = 0; y < image.height(); ++y) {
                    if (qGray(image.pixel(x, y)) < 160) return false;
                }
            }
            return true;
        };
        EXPECT_TRUE(c.gapLeft ? blank(start, start + space) : blank(end - space, end)) << c.text;
        EXPECT_FALSE(blank(start, end)) << c.text;
    }
}

TEST(PainterSurface, MissingFontIsRefused) {
    QImage image(100, 100, QImage::Format_RGB32);
    PainterSurface surface(&image);
    const std::string before = surface.font().name;
    EXPECT_FALSE(surface.setFontName("No Such Font Family 12345"));
    EXPECT_EQ(surface.font().name, before);
}

TEST(PictureSurface, APictureHoldsADrawingAsLargeAsItIsOrScaledOntoAPage) {
    PictureSurface picture(QSize(10, 10), 96);
    fitPictureToDrawing(picture, QSizeF(150, 50));  // 12.5 x 8.33 inches
    EXPECT_EQ(picture.size(), QSize(1200, 800));
    EXPECT_DOUBLE_EQ(picture.scale(), 1);

    struct Case {
        QSizeF drawing;
        QSize page;
    };
    const QSizeF a4(8.27, 11.69);
    for (const Case& c : {Case{QSizeF(300, 50), QSize(1122, 794)},     // wide: the page on its side
                          Case{QSizeF(60, 150), QSize(794, 1122)}}) {  // tall: upright
        fitPictureToDrawing(picture, c.drawing, &a4);
        EXPECT_EQ(picture.size(), c.page);
        // The drawing's far corner, scaled, lands on the page.
        picture.setBackColour(kWhite);
        picture.beginDrawing();
        picture.clear();
        picture.setForeColour(kBlack);
        picture.line(c.drawing.width() - 1, c.drawing.height() - 1, c.drawing.width(), c.drawing.height());
        picture.endDrawing();
        const QImage& image = picture.picture();
        bool ink = false;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = image.width() / 2; x < image.width(); ++x) ink = ink || image.pixelColor(x, y) != QColor(Qt::white);
        }
        EXPECT_TRUE(ink) << c.drawing.width();
        EXPECT_LT(picture.scale(), 1);
    }
}

TEST(PrintJob, TreeToPdfHoldsTheTitleNamesAndFooters) {
    if (systemHasPrinter()) GTEST_SKIP() << "a system printer is installed; no PDF is written";
    QTemporaryDir dir;
    LoadedFile file(dataPath("charts/three-generations.ged"));
    ScriptedPrompter prompter;
    const QString pdf = dir.filePath(QStringLiteral("chosen"));
    prompter.inputAnswers.push_back(std::string("The Smith Family"));
    prompter.saveAnswers.push_back(pdf.toStdString());
    PrinterChoice choice;
    PrintJob job(choice, prompter);
    ASSERT_TRUE(job.writesPdf());
    bool waiting = false;
    ASSERT_EQ(printTree(file, job, prompter, 1, waiting).result, TreeResult::Printed);

    // The save dialog asked for the name, proposed from the title; ".pdf" was added.
    ASSERT_EQ(prompter.saveRequests.size(), 1u);
    EXPECT_EQ(prompter.saveRequests[0].initialName, "The Smith Family.pdf");
    EXPECT_TRUE(QFile::exists(pdf + ".pdf"));
    EXPECT_FALSE(QFile::exists(pdf + ".pdf.partial"));
    // Extracted text keeps the layout only roughly: compare with spaces collapsed.
    const QString text = pdfText(pdf + ".pdf").replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
    for (const char* wanted : {"The Smith Family", "John", "SMITH", "m Mary BROWN", "Ann", "Bob", "m Eve GREEN", "Kit",
                               "3 Mar 1850-1920", "File three-generations.ged updated on 14-Jun-24 Page 1",
                               "Printed on 15-Jun-24 using Gorvane v4.10"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(wanted))) << wanted << "\n" << text.toStdString();
    }
    EXPECT_EQ(pdfPages(text), 1);
    EXPECT_EQ(prompter.lastPrompt(), "Printing complete .... please select from the menu or toolbar");
}

// A UTF-8 family with Hebrew names: a couple and their son.
std::string writeHebrewFamily(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("hebrew.ged"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(R"(0 HEAD
1 CHAR UTF-8
0 @I1@ INDI
1 NAME אברהם /כהן/
1 SEX M
1 FAMS @F1@
0 @I2@ INDI
1 NAME שרה /לוי/
1 SEX F
1 FAMS @F1@
0 @I3@ INDI
1 NAME יצחק /כהן/
1 SEX M
1 FAMC @F1@
0 @F1@ FAM
1 HUSB @I1@
1 WIFE @I2@
1 CHIL @I3@
0 TRLR
)");
    return path.toStdString();
}

// The text of the tree of person 1 of `file`, printed to a PDF in `dir`,
// less the embedding marks pdftotext puts around right-to-left text.
QString printedTreeText(const std::string& file, const QTemporaryDir& dir, const std::string& title) {
    LoadedFile loaded(file);
    ScriptedPrompter prompter;
    prompter.inputAnswers.push_back(title);
    PrinterChoice choice;
    PrintJob job(choice, prompter);
    const QString pdf = dir.filePath(QStringLiteral("tree.pdf"));
    job.writePdfTo(pdf);
    bool waiting = false;
    EXPECT_EQ(printTree(loaded, job, prompter, 1, waiting).result, TreeResult::Printed);
    return pdfText(pdf).remove(QRegularExpression(QStringLiteral("[\\x{202A}-\\x{202E}]")));
}

TEST(PrintJob, RightToLeftNamesPrintInOrderWithTheirSpaces) {
    QTemporaryDir dir;
    // Only the order of the words matters here.
    const QString text = printedTreeText(writeHebrewFamily(dir), dir, "Family Tree for אברהם כהן")
                             .replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
    // Each name reads forenames first with the space kept, the partner's
    // after the marriage symbol.
    for (const char* wanted : {"אברהם כהן", "m שרה לוי", "Family Tree for אברהם כהן"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(wanted))) << wanted << "\n" << text.toStdString();
    }
    for (const char* unwanted : {"כהןאברהם", "לוישרה", "כהן אברהם"}) {
        EXPECT_FALSE(text.contains(QString::fromUtf8(unwanted))) << unwanted << "\n" << text.toStdString();
    }
}

// The text of a PDF with pdftotext's embedding marks taken out and runs of
// spaces made one: only the order of the words matters.
QString wordsOf(const QString& pdf) {
    return pdfText(pdf)
        .remove(QRegularExpression(QStringLiteral("[\\x{202A}-\\x{202E}]")))
        .replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
}

// The PDF holds every wanted run of words and none of the unwanted ones.
void expectWords(const QString& pdf, std::initializer_list<const char*> wanted,
                 std::initializer_list<const char*> unwanted) {
    const QString text = wordsOf(pdf);
    for (const char* words : wanted) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words << "\n" << text.toStdString();
    }
    for (const char* words : unwanted) {
        EXPECT_FALSE(text.contains(QString::fromUtf8(words))) << words << "\n" << text.toStdString();
    }
}

// The compact and ancestry printouts print a right-to-left name as the tree
// printout does: one run, forenames first, the space kept. (pdftotext may
// put spaces between the letters of a lone right-to-left word, on the tree
// printout as well, although the page shows the word whole: only names of
// two words are compared.)
TEST(PrintJob, RightToLeftNamesOnTheCompactAndAncestryPrintouts) {
    QTemporaryDir dir;
    LoadedFile file(writeHebrewFamily(dir));
    Params& params = file.session.params;
    params[slot::kAncestryGenerations].set(3);
    CancelToken never;
    {
        ScriptedPrompter prompter;
        prompter.inputAnswers.push_back(std::string("Compact"));
        PrintJob job(PrinterChoice{}, prompter);
        const QString pdf = dir.filePath(QStringLiteral("compact.pdf"));
        job.writePdfTo(pdf);
        WalkState walk;
        CompactPrintContext context{file.session.database, params, prompter, job, never, walk, "15-Jun-24", {}, {}};
        ASSERT_EQ(printCompactChart(context, 1), CompactPrintOutcome::Printed);
        expectWords(pdf, {"אברהם כהן", "שרה לוי"}, {"כהןאברהם", "לוישרה", "כהן אברהם", "לוי שרה"});
    }
    {
        ScriptedPrompter prompter;
        prompter.inputAnswers.push_back(std::string("Ancestry"));
        PrintJob job(PrinterChoice{}, prompter);
        const QString pdf = dir.filePath(QStringLiteral("ancestry.pdf"));
        job.writePdfTo(pdf);
        AncestryTables tables;
        AncestryPrintRun run{file.session.database, params, prompter, job, never, tables, {}, "15-Jun-24", {}, {}};
        ASSERT_EQ(printAncestryChart(run, 3), PrintOutcome::Printed);
        expectWords(pdf, {"יצחק כהן", "אברהם כהן"}, {"כהןאברהם", "כהןיצחק", "כהן יצחק", "כהן אברהם"});
    }
}

// A PDF that exists is replaced only after "... already exists, OK to
// overwrite?" (No by default); No asks for another name.
TEST(PrintJob, AnExistingPdfIsReplacedOnlyWhenTheUserSaysSo) {
    if (systemHasPrinter()) GTEST_SKIP() << "a system printer is installed; no PDF is written";
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("tree.pdf"));
    const QString other = dir.filePath(QStringLiteral("other.pdf"));
    for (const QString& path : {old, other}) {
        QFile existing(path);
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("old pdf");
    }
    const auto sizeOf = [](const QString& path) { return QFileInfo(path).size(); };
    {
        ScriptedPrompter prompter;
        prompter.saveAnswers = {old.toStdString(), other.toStdString()};
        prompter.messageAnswers = {MessageAnswer::No, MessageAnswer::Yes};
        PrintJob job(PrinterChoice{}, prompter);
        ASSERT_TRUE(job.beginDocument("Tree"));
        job.printLine("A page");
        job.endDocument();
        ASSERT_EQ(prompter.messages.size(), 2u);
        EXPECT_EQ(prompter.messages[0].text, "tree.pdf already exists, OK to overwrite?");
        EXPECT_EQ(prompter.messages[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(prompter.messages[0].defaultAnswer, MessageAnswer::No);
        EXPECT_EQ(prompter.messages[1].text, "other.pdf already exists, OK to overwrite?");
        EXPECT_EQ(prompter.saveRequests.size(), 2u);
        EXPECT_EQ(sizeOf(old), 7);  // kept
        EXPECT_GT(sizeOf(other), 100);
        EXPECT_EQ(job.pdfPath(), other);
    }
    {
        // A new name goes ahead without a question.
        ScriptedPrompter prompter;
        prompter.saveAnswers = {dir.filePath(QStringLiteral("new.pdf")).toStdString()};
        PrintJob job(PrinterChoice{}, prompter);
        ASSERT_TRUE(job.beginDocument("Tree"));
        job.endDocument();
        EXPECT_TRUE(prompter.messages.empty());
    }
    {
        // No, then Cancel in the dialog: nothing printed, the old file kept.
        ScriptedPrompter prompter;
        prompter.saveAnswers = {old.toStdString()};
        prompter.messageAnswers = {MessageAnswer::No};
        PrintJob job(PrinterChoice{}, prompter);
        EXPECT_FALSE(job.beginDocument("Tree"));
        EXPECT_EQ(sizeOf(old), 7);
    }
}

TEST(PrintJob, TreePrintoutHoldsTheHebrewNamesAsLetters) {
    // An older file whose Hebrew names were held in a font's codes.
    QTemporaryDir dir;
    const QString text = printedTreeText(writeHebrewCodesFamily(dir.path().toStdString()), dir,
                                         "Family Tree for William SMITH");
    EXPECT_TRUE(text.contains(QString::fromStdString(kZeev))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromUtf8("\u05DE\u05E8\u05D9\u05DD"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("P}T"))) << text.toStdString();
}

TEST(PrintJob, CancelledSaveDialogPrintsNothing) {
    if (systemHasPrinter()) GTEST_SKIP() << "a system printer is installed; no PDF is written";
    QTemporaryDir dir;
    LoadedFile file(dataPath("charts/three-generations.ged"));
    ScriptedPrompter prompter;
    prompter.inputAnswers.push_back(std::string("Title"));
    PrinterChoice choice;
    PrintJob job(choice, prompter);
    bool waiting = false;
    EXPECT_EQ(printTree(file, job, prompter, 1, waiting).result, TreeResult::Stopped);
    EXPECT_EQ(prompter.lastPrompt(), "Printing Cancelled  ... please select from the menu or toolbar");
    EXPECT_FALSE(waiting);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(PrintJob, WideTreeGoesOverSeveralPdfPages) {
    QTemporaryDir dir;
    LoadedFile file(samplePath("sample-family.ged"));
    ScriptedPrompter prompter;
    prompter.inputAnswers.push_back(std::string("Ashdown"));
    PrinterChoice choice;
    PrintJob job(choice, prompter);
    const QString pdf = dir.filePath(QStringLiteral("wide.pdf"));
    job.writePdfTo(pdf);
    bool waiting = false;
    const TreeOutcome out = printTree(file, job, prompter, 1, waiting);
    ASSERT_EQ(out.result, TreeResult::Printed);
    const QString text = pdfText(pdf).replace(QRegularExpression(QStringLiteral(" +")), QStringLiteral(" "));
    EXPECT_GT(pdfPages(text), 1);
    EXPECT_EQ(pdfPages(text), job.pageNumber());
    for (int page = 1; page <= job.pageNumber(); ++page) {
        EXPECT_TRUE(text.contains(QStringLiteral("14-Jun-24 Page %1").arg(page))) << page;
    }
    EXPECT_EQ(text.count(QStringLiteral("Ashdown")), 1);  // the title, on the first page only
}

TEST(PrintJob, AbortDiscardsThePdf) {
    QTemporaryDir dir;
    ScriptedPrompter prompter;
    PrinterChoice choice;
    PrintJob job(choice, prompter);
    const QString pdf = dir.filePath(QStringLiteral("aborted.pdf"));
    job.writePdfTo(pdf);
    ASSERT_TRUE(job.beginDocument("Aborted"));
    job.print("Something");
    EXPECT_GT(job.abortDocument(), 0);
    job.endDocument();
    EXPECT_FALSE(job.yieldToWindowSystem());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(PrinterSetup, TheChoiceReachesLaterPrintJobs) {
    PrinterChoice choice;
    const bool changed = runPrinterSetup(choice, nullptr, [](PrinterSetupDialog& dialog) {
        EXPECT_TRUE(dialog.selectPaper(QPageSize::A5));
        dialog.landscapeButton()->setChecked(true);
        return true;
    });
    ASSERT_TRUE(changed);
    EXPECT_TRUE(choice.layoutChosen);
    EXPECT_EQ(choice.layout.orientation(), QPageLayout::Landscape);
    ScriptedPrompter prompter;
    PrintJob job(choice, prompter);
    job.writePdfTo(QStringLiteral("/dev/null"));
    // A5 landscape: 8.27 x 5.83 inches less the quarter-inch edges.
    EXPECT_NEAR(job.pageWidth(), (8.27 - 0.5) * 12, 0.5);
    EXPECT_NEAR(job.pageHeight(), (5.83 - 0.5) * 6, 0.5);

    // Shown again, the dialog starts from the choice made.
    runPrinterSetup(choice, nullptr, [](PrinterSetupDialog& dialog) {
        EXPECT_TRUE(dialog.paperBox()->currentData().value<QPageSize>().isEquivalentTo(QPageSize(QPageSize::A5)));
        EXPECT_TRUE(dialog.landscapeButton()->isChecked());
        return false;
    });

    PrinterChoice untouched;
    EXPECT_FALSE(runPrinterSetup(untouched, nullptr, [](PrinterSetupDialog& dialog) {
        dialog.landscapeButton()->setChecked(true);
        return false;
    }));
    EXPECT_FALSE(untouched.layoutChosen);
}

TEST(PrinterSetup, OffersOnlyPrinterPaperAndOrientationWithOkAndCancel) {
    PrinterSetupDialog dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Printer Setup"));
    EXPECT_GE(dialog.printerBox()->count(), 1);
    EXPECT_GE(dialog.paperBox()->count(), 1);
    QStringList buttons;
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) buttons.append(button->text());
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("O.K."), QStringLiteral("Cancel")}));
    // Nothing of a print dialog: no copies, page range or output file.
    EXPECT_TRUE(dialog.findChildren<QSpinBox*>().isEmpty());
    EXPECT_TRUE(dialog.findChildren<QLineEdit*>().isEmpty());
    EXPECT_EQ(dialog.findChildren<QComboBox*>().size(), 2);
    EXPECT_EQ(dialog.findChildren<QRadioButton*>().size(), 2);
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        EXPECT_EQ(dialog.printerBox()->currentText(), QStringLiteral("PDF file (no printer installed)"));
    }
}
