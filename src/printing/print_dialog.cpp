/*
 * Runs the printer set-up dialog and carries the confirmed choice to the current printer. The
 * range setters shift their neighbours to keep the four page numbers in order, ShowPrinter packs
 * them with the printer's settings into a request, and apply writes the answer back.
 */
#include "printing/print_dialog.h"

#include <algorithm>
#include <cctype>

#include "platform/ui/error.h"
#include "printing/skip_errors.h"

namespace despatchly::printing {

std::string printerNameKey(std::string_view name) {
    std::string key(name);
    // toupper is undefined for negative values other than EOF, which a plain char above 127 can
    // be, hence the cast to unsigned char.
    for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}

clsPrintDialog::clsPrintDialog(ui::Application& app, gfx::Printers& printers, sys::SettingsStore& settings)
    : mApp(app), mPrinters(printers), mSettings(settings) {}

clsPrintDialog::~clsPrintDialog() {
    // The name is read at destruction, so the printers and the settings store given to the
    // constructor must outlive this object.
    attempt([&] { mSettings.save(kPrinterSettingsSection, "Printer", mPrinters.current().deviceName()); });
}

namespace {
std::int16_t notNegative(std::int16_t value) { return value < 0 ? std::int16_t{0} : value; }
} // namespace

// Raising the minimum pushes the others up as needed: with minimum 1, from 2, to 5 and maximum 10,
// a new minimum of 4 gives 4, 4, 5, 10.
void clsPrintDialog::MinPage(std::int16_t value) {
    mMinPage = notNegative(value);
    mFromPage = std::max(mFromPage, mMinPage);
    mToPage = std::max(mToPage, mMinPage);
    mMaxPage = std::max(mMaxPage, mMinPage);
}

// From the same 1, 2, 5, 10, a first page of 7 gives 1, 7, 7, 10.
void clsPrintDialog::FromPage(std::int16_t value) {
    mFromPage = notNegative(value);
    mToPage = std::max(mToPage, mFromPage);
    mMaxPage = std::max(mMaxPage, mFromPage);
    mMinPage = std::min(mMinPage, mFromPage);
}

void clsPrintDialog::ToPage(std::int16_t value) {
    mToPage = notNegative(value);
    mMaxPage = std::max(mMaxPage, mToPage);
    mFromPage = std::min(mFromPage, mToPage);
    mMinPage = std::min(mMinPage, mToPage);
}

// Lowering the maximum pulls the others down: 1, 2, 5, 10 with a new maximum of 4 becomes 1, 2, 4,
// 4.
void clsPrintDialog::MaxPage(std::int16_t value) {
    mMaxPage = notNegative(value);
    mToPage = std::min(mToPage, mMaxPage);
    mFromPage = std::min(mFromPage, mMaxPage);
    mMinPage = std::min(mMinPage, mMaxPage);
}

bool clsPrintDialog::ShowPrinter(long dialogFlags) {
    if (!mAllowPrintToFile) dialogFlags += PD_HIDEPRINTTOFILE;
    const gfx::Printer& printer = mPrinters.current();
    ui::PrintDialogRequest request;
    request.printers = mPrinters.names();
    request.deviceName = printer.deviceName();
    request.settings = printer.settings();
    // The dialog opens with this object's copy count, not the one in the printer's settings.
    request.settings.copies = mCopies;
    request.fromPage = mFromPage;
    request.toPage = mToPage;
    request.minPage = mMinPage;
    request.maxPage = mMaxPage;
    request.allowPrintToFile = (dialogFlags & PD_HIDEPRINTTOFILE) == 0;
    request.owner = mOwner;

    const auto choice = mApp.frontEnd().printDialog(request);
    // The page range and the printer are written only further down, so a cancel skips both,
    // whether it throws or returns true.
    if (!choice) {
        if (CancelError) throw ui::UiError(kCancelError, "Cancel.");
        return true;
    }
    mFromPage = static_cast<std::int16_t>(choice->fromPage);
    mToPage = static_cast<std::int16_t>(choice->toPage);
    apply(*choice);
    return false;
}

void clsPrintDialog::apply(const ui::PrintDialogChoice& choice) {
    const std::string chosen = printerNameKey(choice.deviceName);
    if (printerNameKey(mPrinters.current().deviceName()) != chosen) {
        for (const std::string& name : mPrinters.names())
            if (printerNameKey(name) == chosen) mPrinters.setCurrent(name);
    }
    // Fetched after the possible switch, so that the settings below reach the chosen printer and
    // not the earlier one.
    gfx::Printer& printer = mPrinters.current();
    const gfx::PrintSettings& wanted = choice.settings;
    attempt([&] { printer.setColorMode(wanted.colorMode); });
    // With the default limit of 1, a choice of 5 copies sets 1.
    attempt([&] { printer.setCopies(std::min<int>(wanted.copies, mMaxCopies)); });
    attempt([&] { printer.setPaperBin(wanted.paperBin); });
    attempt([&] { printer.setDuplex(wanted.duplex); });
    if (mAllowOrientation) attempt([&] { printer.setOrientation(wanted.orientation); });
    attempt([&] { printer.setPaperSize(wanted.paperSize); });
    attempt([&] { printer.setQuality(wanted.quality); });
    attempt([&] { printer.setZoom(wanted.zoom); });
}

} // namespace despatchly::printing
