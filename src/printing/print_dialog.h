#pragma once

#include <cstdint>

#include "platform/gfx/printers.h"
#include "platform/sys/settings_store.h"
#include "platform/ui/application.h"

namespace despatchly::printing {

// The platform's printer set-up dialog over the program's current printer:
// it shows the printer with its orientation, colour mode and duplex, and
// applies what the user confirms to the current printer, switching to
// another printer when the user chose one. When the object goes, the
// current printer's name is remembered as the user's "Printer" setting.
class clsPrintDialog {
public:
    static constexpr long PD_PRINTSETUP = 0x40;
    static constexpr long PD_HIDEPRINTTOFILE = 0x100000;
    // The error a cancelled dialog raises when CancelError is on.
    static constexpr int kCancelError = 32755;

    clsPrintDialog(ui::Application& app, gfx::Printers& printers, sys::SettingsStore& settings);
    ~clsPrintDialog();
    clsPrintDialog(const clsPrintDialog&) = delete;
    clsPrintDialog& operator=(const clsPrintDialog&) = delete;

    long flags = 0;
    // When on, a cancelled dialog throws ui::UiError 32755 "Cancel.".
    bool CancelError = false;

    // The page range keeps 0 <= MinPage <= FromPage <= ToPage <= MaxPage;
    // a negative value counts as 0.
    std::int16_t MinPage() const { return mMinPage; }
    void MinPage(std::int16_t value);
    std::int16_t FromPage() const { return mFromPage; }
    void FromPage(std::int16_t value);
    std::int16_t ToPage() const { return mToPage; }
    void ToPage(std::int16_t value);
    std::int16_t MaxPage() const { return mMaxPage; }
    void MaxPage(std::int16_t value);

    // Shows the dialog modally; true when it was cancelled.
    bool ShowPrinter(long dialogFlags);

    std::int16_t Copies() const { return mCopies; }
    void Copies(int value) { mCopies = static_cast<std::int16_t>(value > 1 ? value : 1); }
    // The most copies a confirmed dialog gives the printer.
    std::int16_t MaxCopies() const { return mMaxCopies; }
    void MaxCopies(int value) { mMaxCopies = static_cast<std::int16_t>(value > 1 ? value : 1); }
    void Owner_hWnd(const ui::Form* owner) { mOwner = owner; }
    bool AllowOrientation() const { return mAllowOrientation; }
    void AllowOrientation(bool value) { mAllowOrientation = value; }
    bool AllowPrintToFile() const { return mAllowPrintToFile; }
    void AllowPrintToFile(bool value) { mAllowPrintToFile = value; }

private:
    void apply(const ui::PrintDialogChoice& choice);

    ui::Application& mApp;
    gfx::Printers& mPrinters;
    sys::SettingsStore& mSettings;
    std::int16_t mMinPage = 0, mMaxPage = 0, mFromPage = 0, mToPage = 0;
    std::int16_t mCopies = 1, mMaxCopies = 1;
    const ui::Form* mOwner = nullptr;
    bool mAllowOrientation = true;
    bool mAllowPrintToFile = false;
};

// The user's printer settings: per user, under the product title.
inline constexpr const char* kPrinterSettingsSection = "Options";

// Upper case of ASCII letters, as printer names are compared.
std::string printerNameKey(std::string_view name);

} // namespace despatchly::printing
