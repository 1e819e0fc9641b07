#pragma once

// What a printed text draws, read back from the paint every backend makes
// of it and from the PDF the printer is given: where its ink lies, which
// faces draw its letters, whether any letter is missing or was drawn as a
// filled shape.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/gfx/printer.h"

namespace despatchly::testing {

// Where the ink of a text item lies on its page, in twips.
struct Ink {
    bool any = false;
    double left = 0, right = 0, top = 0, bottom = 0;
};

// The ink of the text item alone, painted as the printers and the preview
// paint it, at 600 dots an inch.
Ink InkOf(const gfx::TextOp& text);

// What of the text item's letters does not print as itself: each
// character that an installed face has but that is drawn by a face
// lacking it or as the replacement mark, as "U+XXXX in <face>"; a
// character that no installed face has must print as the replacement mark.
std::vector<std::string> LettersNotDrawn(const gfx::TextOp& text);

// A text item of a job that holds a letter beyond ASCII: its page (from 0),
// where its ink lies and what of its letters does not print as itself.
struct DrawnText {
    std::size_t page = 0;
    const gfx::TextOp* item = nullptr;
    Ink ink;
    std::vector<std::string> lost;
};
std::vector<DrawnText> TextsBeyondAscii(const gfx::PrintJob& job);

// How far the ink of each of the texts ends before what stands after it on
// its line (the next text, or a vertical rule); texts with nothing after
// them are left out.
struct Clearance {
    const DrawnText* text = nullptr;
    double points = 0;  // below 0: into it
    std::string what;
};
std::vector<Clearance> InkClearances(const gfx::PrintJob& job, const std::vector<DrawnText>& texts);
// Each of those whose ink runs into what follows, as "<text> n pt into <what>".
std::vector<std::string> InkIntoNeighbours(const gfx::PrintJob& job, const std::vector<DrawnText>& texts);

// Records, as properties of the test, how far each name of the table ends
// before what follows it on `print`: "<print> <script> [bold]".
void RecordClearances(const std::string& print, const std::vector<Clearance>& clearances);

// What the job, written as the PDF printer writes it into `file`, holds
// that no print should: glyphs a face lacks (its .notdef drawn), filled
// outlines other than rectangles (a text drawn as shapes or as boxes), and
// the faces it draws with but does not embed.
struct PdfFaults {
    int missingGlyphs = 0;
    int filledShapes = 0;
    std::vector<std::string> faces;        // every face the file uses
    std::vector<std::string> notEmbedded;
};
PdfFaults ReadBackPdf(const gfx::PrintJob& job, const std::filesystem::path& file);

} // namespace despatchly::testing
