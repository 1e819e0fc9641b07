#include "platform/gfx/cups_printer.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

#include "platform/gfx/job_painter.h"
#include "platform/gfx/qt_app.h"

namespace despatchly::gfx {

namespace {

QPrinterInfo infoFor(const std::string& deviceName) {
    ensureGuiApplication();
    return QPrinterInfo::printerInfo(QString::fromStdString(deviceName));
}

PrinterIdentity identityOf(const std::string& deviceName) {
    const QPrinterInfo info = infoFor(deviceName);
    return {deviceName, info.makeAndModel().toStdString(), info.location().toStdString()};
}

QPrinter::DuplexMode qtDuplex(Duplex duplex) {
    switch (duplex) {
    case Duplex::Simplex: return QPrinter::DuplexNone;
    case Duplex::Vertical: return QPrinter::DuplexLongSide;
    case Duplex::Horizontal: return QPrinter::DuplexShortSide;
    }
    return QPrinter::DuplexNone;
}

} // namespace

CupsPrinter::CupsPrinter(const std::string& deviceName, const PaperForms* forms)
    : Printer(identityOf(deviceName), forms) {}

std::vector<std::string> CupsPrinter::installedNames() {
    ensureGuiApplication();
    std::vector<std::string> names;
    for (const QString& name : QPrinterInfo::availablePrinterNames()) names.push_back(name.toStdString());
    return names;
}

std::string CupsPrinter::defaultName() {
    ensureGuiApplication();
    return QPrinterInfo::defaultPrinterName().toStdString();
}

bool CupsPrinter::isAvailable() const {
    const QPrinterInfo info = infoFor(deviceName());
    return !info.isNull() && info.state() != QPrinter::Error;
}

void CupsPrinter::submit(const PrintJob& job) {
    const QPrinterInfo info = infoFor(deviceName());
    if (info.isNull()) throw PrintError::notAvailable(deviceName() + " is not installed", 484);
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setResolution(static_cast<int>(kPixelsPerInch));
    printer.setCopyCount(job.settings.copies);
    printer.setDuplex(qtDuplex(job.settings.duplex));
    printer.setColorMode(job.settings.colorMode == ColorMode::Color ? QPrinter::Color : QPrinter::GrayScale);
    printer.setDocName(QStringLiteral("Despatchly"));
    prepareFirstPage(printer, job);
    std::string error;
    if (!paintJob(printer, job, error)) throw PrintError::notAvailable(deviceName() + ": " + error, 484);
}

} // namespace despatchly::gfx
