/*
 * Paints a job's pages in order on a Qt paged device and reports failure as false with a text.
 * prepareFirstPage() has to run before paintJob(), which opens the device on its first page at
 * once and sets layouts itself only from the second page on. writePdf() keeps that order for its
 * own writer.
 */
#include "platform/gfx/job_painter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "platform/gfx/renderer.h"

namespace despatchly::gfx {

namespace {

// One device unit a twip, which makes devicePerTwip 1 in a PDF.
constexpr int kPdfResolution = 1440;

QPageLayout layoutFor(const Sheet& sheet, Orientation orientation) {
    // The sheet is as fed; the device wants the paper upright and turned.
    const bool landscape = orientation == Orientation::Landscape;
    // A landscape sheet of 15840 x 12240 twips becomes 12240 x 15840, 8.5 x 11 inches upright, and
    // the layout's orientation turns it back.
    const QSizeF upright = landscape ? QSizeF(sheet.height, sheet.width) : QSizeF(sheet.width, sheet.height);
    const QPageSize size(upright / 1440.0, QPageSize::Inch, QString(), QPageSize::ExactMatch);
    return QPageLayout(size, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0));
}

} // namespace

void prepareFirstPage(QPagedPaintDevice& device, const PrintJob& job) {
    if (!job.pages.empty()) device.setPageLayout(layoutFor(job.pages.front().sheet, job.settings.orientation));
}

bool paintJob(QPagedPaintDevice& device, const PrintJob& job, std::string& error) {
    QPainter painter;
    if (!painter.begin(&device)) {
        error = "the device cannot be opened for drawing";
        return false;
    }
    const double devicePerTwip = device.logicalDpiX() / 1440.0;
    for (std::size_t i = 0; i < job.pages.size(); ++i) {
        const DrawnPage& page = job.pages[i];
        if (i > 0) {
            // The layout has to be set before newPage(), since it does not alter a page already
            // begun.
            device.setPageLayout(layoutFor(page.sheet, job.settings.orientation));
            if (!device.newPage()) {
                error = "the device refused a new page";
                return false;
            }
        }
        mapTwips(painter, page.sheet, devicePerTwip);
        paintOps(painter, page.ops, 0, BarSnapping::None);
    }
    // Ended by hand because the painter's destructor would drop the result.
    if (!painter.end()) {
        error = "the job could not be finished";
        return false;
    }
    return true;
}

bool writePdf(QIODevice& out, const PrintJob& job, std::string& error) {
    QPdfWriter writer(&out);
    writer.setResolution(kPdfResolution);
    writer.setCreator(QStringLiteral("Despatchly"));
    writer.setTitle(QStringLiteral("Despatchly print"));
    prepareFirstPage(writer, job);
    return paintJob(writer, job, error);
}

} // namespace despatchly::gfx
