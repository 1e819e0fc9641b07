#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/gfx/printer.h"

namespace despatchly::gfx {

// One piece of text on a printed page, in twips.
struct PrintedText {
    double x = 0, y = 0;
    std::string text;
    Font font;

    friend bool operator==(const PrintedText&, const PrintedText&) = default;
};

// The texts of one page that share a vertical position, joined from left to
// right; a horizontal gap between two pieces reads as the spaces of the
// earlier piece's font that fill it, as on fixed-width text prints.
struct PrintedLine {
    double y = 0;
    double x = 0; // where the first piece starts
    std::string text;
    Font font;    // of the first piece
};

std::vector<PrintedText> textsOf(const DrawnPage& page);
std::vector<PrintedLine> linesOf(const DrawnPage& page);

// A printer that keeps every job it is given, for tests and for checking
// what a print would have produced.
class RecordingPrinter : public Printer {
public:
    explicit RecordingPrinter(std::string deviceName, const PaperForms* forms = nullptr,
                              double marginTwips = kDefaultMarginTwips);

    bool isAvailable() const override { return available_; }
    // A printer taken away makes the next job fail as an unplugged one does.
    void setAvailable(bool available) { available_ = available; }

    const std::vector<PrintJob>& jobs() const { return jobs_; }
    // The texts of page `pageIndex` (from 0) of job `jobIndex` as lines.
    std::vector<PrintedLine> lines(std::size_t jobIndex, std::size_t pageIndex) const;
    // Only the line texts, handy to compare with a layout.
    std::vector<std::string> lineTexts(std::size_t jobIndex, std::size_t pageIndex) const;

protected:
    void submit(PrintJob job) override { jobs_.push_back(std::move(job)); }

private:
    bool available_ = true;
    std::vector<PrintJob> jobs_;
};

} // namespace despatchly::gfx
