#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/paper_forms.h"
#include "platform/gfx/printer.h"

namespace despatchly::gfx {

class PdfPrinter;

// The printers the program can print on and which of them it prints on now
// ("the program's current printer": the system's default printer at start,
// else the station's printer once it is named and installed, else the PDF
// printer; changeable at any time).
class Printers {
public:
    // A job the PDF printer wrote because no other printer was there: the
    // station's printer that was wanted (may be empty) and the file.
    using FallbackNotice = std::function<void(const std::string& wanted, const std::filesystem::path& file)>;

    struct Options {
        std::filesystem::path pdfFolder;         // default: PdfPrinter::defaultFolder()
        std::filesystem::path settingsFolder;    // default: sys::SettingsStore::defaultFolder()
        bool systemPrinters = true;              // list the installed (CUPS) printers
    };

    Printers();
    explicit Printers(Options options);
    ~Printers();
    Printers(const Printers&) = delete;
    Printers& operator=(const Printers&) = delete;

    // Device names: installed printers first, then the PDF printer, then any
    // added ones.
    std::vector<std::string> names() const;
    // By exact device name; null when there is none.
    Printer* find(std::string_view deviceName);

    Printer& current() { return *current_; }
    // False (nothing changed) when no printer has that exact name. Choosing
    // another printer ends the fallback to the PDF printer.
    bool setCurrent(std::string_view deviceName);

    // The printer the station is set up to print on. While the PDF printer
    // is current only because there was no other, this one becomes current
    // when it is installed.
    void setStationPrinter(std::string deviceName);
    const std::string& stationPrinter() const { return station_; }
    // Told of the first job written while falling back, once per program run.
    void onFallback(FallbackNotice notice) { notice_ = std::move(notice); }

    // Adds a printer (a recording printer in tests); throws
    // std::invalid_argument when its device name is taken.
    Printer& add(std::unique_ptr<Printer> printer);

    PdfPrinter& pdf() { return *pdf_; }
    PaperForms& forms() { return forms_; }

private:
    PaperForms forms_;
    std::vector<std::unique_ptr<Printer>> printers_;
    PdfPrinter* pdf_ = nullptr;
    Printer* current_ = nullptr;
    std::string station_;
    bool fallback_ = false;
    bool noticeGiven_ = false;
    FallbackNotice notice_;
};

} // namespace despatchly::gfx
