/*
 * Prints one chart on a page of a print job. The chart is laid out against the job before the
 * document begins, so its text is measured on the printer's own device. A bold title goes at the
 * top margin, and the chart is shrunk, never enlarged, to fit between the title and the footer
 * rows. It is centred across the usable width and drawn through the job's painter. The page footer
 * follows, and the document is ended.
 */
#include "platform/printing/chart_page_print.h"

#include <algorithm>

#include "charts/output/printed_page.h"
#include "interfaces/palette.h"

namespace gorvane {

ChartPagePrint printChartOnPage(PainterSurface& job, const ChartLayOut& layOut, const Params& params,
                                const std::string& title, const std::string& fileLine, std::string_view today) {
    const std::unique_ptr<Chart> chart = layOut(job);
    // No chart means nothing was begun, so nothing has to be ended.
    if (!chart) return ChartPagePrint::Failed;
    // A refusal that leaves no error text counts as a cancel.
    if (!job.beginDocument(title)) return job.documentError().empty() ? ChartPagePrint::Cancelled : ChartPagePrint::Failed;
    const PageGeometry page = pageGeometry(params);
    const FontSpec kept = job.font();
    // The title colour comes from the palette only when printing in colour; otherwise it is black.
    const int titles = params.on(slot::kPrintInColour) ? paletteIndex(params.num(slot::kTitleColour)) : kBlack;
    job.setForeColour(titles);
    job.setFontSize(std::max(9.0, params.num(slot::kTitleFontSize)));
    job.setBold(true);
    job.moveTo(page.left, page.top);
    job.print(title);
    // The chart starts one row under the title's height.
    const double below = page.top + job.textHeight(title) + 1;
    job.setBold(kept.bold);
    job.setFontSize(kept.size);
    job.setForeColour(kBlack);

    const double width = page.usableWidth(job);
    const double height = page.bottomEdge(job) - kChartFooterRows - 1 - below;
    // The scale is capped at 1. For example, 160 units of space for a chart 320 units wide gives
    // 0.5.
    const double scale = std::min({1.0, width / chart->width(), height / chart->height()});
    // With no painter, or no room left (scale 0 or less), the chart is skipped but the footer is
    // still printed.
    if (QPainter* painter = job.painter(); painter && scale > 0) {
        const QPaintDevice* device = painter->device();
        const double left = page.left + (width - chart->width() * scale) / 2;
        painter->save();
        // Units become dots here as they do in PainterSurface: x × dpi/12 and y × dpi/6. The
        // scaling then applies to the chart's own drawing.
        painter->translate(left * device->logicalDpiX() / 12.0, below * device->logicalDpiY() / 6.0);
        painter->scale(scale, scale);
        chart->draw(job, chart->whole(), ChartDetail::Full);
        painter->restore();
    }
    printPageFooter(job, PageFooter{fileLine, titles, page.left, job.pageHeight() - page.bottom - kChartFooterRows},
                    today);
    job.endDocument();
    return ChartPagePrint::Printed;
}

}  // namespace gorvane
