#pragma once

// Every page of a text-mode job on its own sheet: a page whose text ran
// past the bottom (and went on on a sheet of its own) or past the right
// edge is printed smaller, at the same laser size for the whole job, or in
// the dot-matrix style at a narrower draft pitch and closer lines.

#include "platform/gfx/printer.h"
#include "printing/text_print.h"

namespace despatchly::printing {

// The job as the laser style prints it: when every page stands on its sheet
// it is left as it is; else the sheets its text ran on to join their page
// again and every page takes the largest laser size from the style's down,
// in half points, at which the fullest of them fits. Columns follow the
// character width and lines the line height; the gaps between lines keep
// their twips, the lines, columns and page breaks stay. The dot-matrix
// style keeps the printer's own fonts: a text of a draft font that runs
// past the right edge takes the job's texts of that font to the next
// narrower one (5 to 10, 10 to 12, 12 to 15 characters an inch), their
// columns following; a page that ran on to further sheets joins them again
// at the largest line feed, in 216ths of an inch from six lines an inch
// down to SmallestReadableLineFeed, at which every page fits, the gaps between lines closer
// and the characters lower by as much: a line's ink never reaches the next.
// Neither style draws a character smaller for it than kSmallestFacePoints
// (text_print.h): a job whose pages fit at no size above that stays as
// printed, each page too long for its sheet running on to further sheets.
void FitJobToSheets(gfx::PrintJob& job, const TextPrintStyle& style);

// The closest line feed, in 216ths of an inch, the dot-matrix fit prints
// the draft fonts at: their faces no smaller than kSmallestFacePoints.
int SmallestReadableLineFeed();

// How many lines of `out`'s current font, each with `gapPerLine` twips
// after it, a page on the current paper holds beside the page's other lines
// and twips (`besides`) once the fit of `out`'s style prints it at the
// smallest face: a report whose page of its count of lines would not stand
// on its sheet so breaks its pages there instead.
int LinesAtSmallestFace(TextPrint& out, const PageExtent& besides, double gapPerLine = 0);

// While it lives, every job `printer` hands over is fitted to its sheets in
// `style` first.
class SheetFitting {
public:
    SheetFitting(gfx::Printer& printer, const TextPrintStyle& style);
    ~SheetFitting();
    SheetFitting(const SheetFitting&) = delete;
    SheetFitting& operator=(const SheetFitting&) = delete;

private:
    gfx::Printer& printer_;
    gfx::Printer::JobStep before_;
};

} // namespace despatchly::printing
