// The printer set-up dialog and pictures on the clipboard: Qt's print
// dialog over a printer made from the request, and the clipboard's image.
#include <QApplication>
#include <QClipboard>
#include <QPrintDialog>
#include <QPrinter>
#include <QPageLayout>
#include <QPageSize>

#include "platform/qt/conversions.h"
#include "platform/qt/front_end.h"

namespace despatchly::qtui {
namespace {

// Only Monochrome selects grey; other values print in colour.
QPrinter::ColorMode toQt(gfx::ColorMode mode) {
    return mode == gfx::ColorMode::Monochrome ? QPrinter::GrayScale : QPrinter::Color;
}

QPrinter::DuplexMode toQt(gfx::Duplex duplex) {
    switch (duplex) {
    case gfx::Duplex::Simplex: return QPrinter::DuplexNone;
    case gfx::Duplex::Vertical: return QPrinter::DuplexLongSide;
    case gfx::Duplex::Horizontal: return QPrinter::DuplexShortSide;
    }
    return QPrinter::DuplexNone;
}

// The way back from the dialog. A mode with no counterpart in the model, such as Qt's automatic
// duplex, comes back as Simplex.
gfx::Duplex fromQt(QPrinter::DuplexMode duplex) {
    switch (duplex) {
    case QPrinter::DuplexLongSide: return gfx::Duplex::Vertical;
    case QPrinter::DuplexShortSide: return gfx::Duplex::Horizontal;
    default: return gfx::Duplex::Simplex;
    }
}

// The standard paper numbers the program knows, as Qt's page sizes.
struct PaperPair {
    int paper;
    QPageSize::PageSizeId qt;
};
// Read in both directions: paper number to Qt size before the dialog, Qt size to paper number
// after it.
constexpr PaperPair kPapers[] = {
    {gfx::paper::kLetter, QPageSize::Letter}, {gfx::paper::kLegal, QPageSize::Legal},
    {gfx::paper::kA3, QPageSize::A3},         {gfx::paper::kA4, QPageSize::A4},
    {gfx::paper::kA5, QPageSize::A5},
};

} // namespace

// One QPrinter carries the settings both ways: it is filled from the request, the dialog changes
// it, and the choice is read back from it. Cancelling returns nullopt, so the caller never sees
// half-made changes.
std::optional<ui::PrintDialogChoice> QtFrontEnd::printDialog(const ui::PrintDialogRequest& request) {
    QPrinter printer;
    printer.setPrinterName(toQt(request.deviceName));
    const gfx::PrintSettings& settings = request.settings;
    printer.setPageOrientation(settings.orientation == gfx::Orientation::Landscape ? QPageLayout::Landscape
                                                                                   : QPageLayout::Portrait);
    printer.setColorMode(toQt(settings.colorMode));
    printer.setDuplex(toQt(settings.duplex));
    printer.setCopyCount(settings.copies);
    // A paper number that is not in the table leaves the printer's page size as it was.
    for (const PaperPair& pair : kPapers)
        if (pair.paper == settings.paperSize) printer.setPageSize(QPageSize(pair.qt));
    // A maxPage of 0 means there is no range to offer: the range, the option and the limits are
    // then all left out.
    if (request.maxPage > 0) printer.setFromTo(request.fromPage, request.toPage);

    QPrintDialog dialog(&printer, QApplication::activeWindow());
    // setOptions replaces the dialog's default options, so what is not gathered here, such as
    // printing the selection, is not offered.
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintShowPageSize;
    if (request.allowPrintToFile) options |= QAbstractPrintDialog::PrintToFile;
    if (request.maxPage > 0) options |= QAbstractPrintDialog::PrintPageRange;
    dialog.setOptions(options);
    if (request.maxPage > 0) dialog.setMinMax(request.minPage, request.maxPage);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;

    ui::PrintDialogChoice choice;
    choice.deviceName = fromQt(printer.printerName());
    // Starts from the request so that whatever the dialog does not report keeps its requested
    // value.
    choice.settings = settings;
    choice.settings.orientation = printer.pageLayout().orientation() == QPageLayout::Landscape
                                      ? gfx::Orientation::Landscape
                                      : gfx::Orientation::Portrait;
    choice.settings.colorMode =
        printer.colorMode() == QPrinter::GrayScale ? gfx::ColorMode::Monochrome : gfx::ColorMode::Color;
    choice.settings.duplex = fromQt(printer.duplex());
    choice.settings.copies = printer.copyCount();
    const QPageSize::PageSizeId page = printer.pageLayout().pageSize().id();
    // Picking A4 gives kA4. A size outside the table, such as B5, matches no row, and the
    // requested paper number stays.
    for (const PaperPair& pair : kPapers)
        if (pair.qt == page) choice.settings.paperSize = pair.paper;
    choice.fromPage = printer.fromPage();
    choice.toPage = printer.toPage();
    return choice;
}

// Replaces whatever the clipboard held before.
void QtFrontEnd::setClipboardPicture(const gfx::Picture& picture) {
    QGuiApplication::clipboard()->setImage(toQImage(picture));
}

} // namespace despatchly::qtui
