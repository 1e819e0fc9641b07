/*
 * Reads printed text back from drawn pages. textsOf() lists the pieces in the order they were
 * drawn, while linesOf() sorts them by position and joins those of equal height. RecordingPrinter
 * stores each submitted job, and its line methods run linesOf() on a stored page.
 */
#include "platform/gfx/recording_printer.h"

#include <algorithm>
#include <cmath>

#include "platform/gfx/fonts.h"

namespace despatchly::gfx {

namespace {

// Positions closer than this are the same line or the same column.
constexpr double kSameTwips = 0.5;

} // namespace

std::vector<PrintedText> textsOf(const DrawnPage& page) {
    std::vector<PrintedText> texts;
    for (const DrawOp& op : page.ops)
        if (const auto* text = std::get_if<TextOp>(&op))
            texts.push_back({text->x, text->y, std::string(text->text), text->font});
    return texts;
}

std::vector<PrintedLine> linesOf(const DrawnPage& page) {
    std::vector<const TextOp*> texts;
    // Rotated text is left out, as it does not run along a line.
    for (const DrawOp& op : page.ops)
        if (const auto* text = std::get_if<TextOp>(&op); text && text->rotationTenths == 0) texts.push_back(text);
    // Heights within half a twip count as equal, so tiny differences do not break the left to
    // right order. Pieces at the same spot keep their drawing order.
    std::stable_sort(texts.begin(), texts.end(), [](const TextOp* a, const TextOp* b) {
        if (std::abs(a->y - b->y) > kSameTwips) return a->y < b->y;
        return a->x < b->x - kSameTwips;
    });

    std::vector<PrintedLine> lines;
    double lineEnd = 0;
    Font lastFont;
    for (const TextOp* text : texts) {
        if (lines.empty() || std::abs(lines.back().y - text->y) > kSameTwips) {
            lines.push_back({text->y, text->x, std::string(text->text), text->font});
        } else {
            PrintedLine& line = lines.back();
            const double space = textWidthTwips(lastFont, " ");
            const double gap = text->x - lineEnd;
            // With spaces 120 twips wide, a gap of 250 becomes two spaces, while one of 60 or less
            // adds none.
            if (space > 0 && gap > space / 2) line.text.append(static_cast<std::size_t>(std::lround(gap / space)), ' ');
            line.text += text->text;
        }
        lineEnd = text->x + text->width;
        lastFont = text->font;
    }
    return lines;
}

RecordingPrinter::RecordingPrinter(std::string deviceName, const PaperForms* forms, double marginTwips)
    : Printer({std::move(deviceName), "Recording", "MEMORY:"}, forms, marginTwips) {}

std::vector<PrintedLine> RecordingPrinter::lines(std::size_t jobIndex, std::size_t pageIndex) const {
    // An index out of range throws std::out_of_range.
    return linesOf(jobs_.at(jobIndex).pages.at(pageIndex));
}

std::vector<std::string> RecordingPrinter::lineTexts(std::size_t jobIndex, std::size_t pageIndex) const {
    std::vector<std::string> result;
    for (const PrintedLine& line : lines(jobIndex, pageIndex)) result.push_back(line.text);
    return result;
}

} // namespace despatchly::gfx
