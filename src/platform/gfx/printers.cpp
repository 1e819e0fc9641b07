/*
 * Owns the printers and tracks which one is current. The PDF printer is always listed and is
 * current at first; fallback_ stays true while it holds that place only for want of another. A
 * system default, a station printer that is found or a switch to another printer ends the
 * fallback, and with it the notice about jobs written to PDF.
 */
#include "platform/gfx/printers.h"

#include <algorithm>
#include <stdexcept>

#include "platform/gfx/cups_printer.h"
#include "platform/gfx/pdf_printer.h"

namespace despatchly::gfx {

namespace {

// The forms live in their own settings file, apart from the program's.
constexpr const char* kFormsTitle = "Paper Forms";

sys::SettingsStore formsStore(const std::filesystem::path& folder) {
    return folder.empty() ? sys::SettingsStore(kFormsTitle) : sys::SettingsStore(kFormsTitle, folder);
}

} // namespace

Printers::Printers() : Printers(Options{}) {}

// The printers keep a pointer to forms_, which is declared before printers_ and so is destroyed
// after them.
Printers::Printers(Options options) : forms_(formsStore(options.settingsFolder)) {
    if (options.systemPrinters)
        for (const std::string& name : CupsPrinter::installedNames())
            printers_.push_back(std::make_unique<CupsPrinter>(name, &forms_));
    auto pdf = std::make_unique<PdfPrinter>(
        options.pdfFolder.empty() ? PdfPrinter::defaultFolder() : options.pdfFolder, &forms_);
    pdf_ = pdf.get();
    // The callback captures this, which stays valid because a Printers can be neither copied nor
    // moved.
    pdf_->onWritten([this](const std::filesystem::path& file) {
        if (!fallback_ || current_ != pdf_ || noticeGiven_ || !notice_) return;
        // Set before the call, so a job written from inside the notice cannot raise it again.
        noticeGiven_ = true;
        notice_(station_, file);
    });
    printers_.push_back(std::move(pdf));

    current_ = pdf_;
    fallback_ = true;
    if (options.systemPrinters)
        if (Printer* system = find(CupsPrinter::defaultName())) {
            current_ = system;
            fallback_ = false;
        }
}

Printers::~Printers() = default;

std::vector<std::string> Printers::names() const {
    std::vector<std::string> names;
    for (const auto& printer : printers_) names.push_back(printer->deviceName());
    return names;
}

Printer* Printers::find(std::string_view deviceName) {
    auto it = std::ranges::find_if(printers_, [&](const auto& p) { return p->deviceName() == deviceName; });
    return it == printers_.end() ? nullptr : it->get();
}

bool Printers::setCurrent(std::string_view deviceName) {
    Printer* printer = find(deviceName);
    if (!printer) return false;
    // Choosing the printer that is already current leaves the fallback on.
    if (printer != current_) fallback_ = false;
    current_ = printer;
    return true;
}

void Printers::setStationPrinter(std::string deviceName) {
    // Kept even when no such printer is listed, since the fallback notice reports it.
    station_ = std::move(deviceName);
    if (!fallback_) return;
    // Naming the PDF printer itself is a choice too.
    if (Printer* printer = find(station_)) {
        current_ = printer;
        fallback_ = false;
    }
}

Printer& Printers::add(std::unique_ptr<Printer> printer) {
    // Names must stay unique because find() returns the first match.
    if (find(printer->deviceName()))
        throw std::invalid_argument("A printer named " + printer->deviceName() + " is already listed");
    printers_.push_back(std::move(printer));
    return *printers_.back();
}

} // namespace despatchly::gfx
