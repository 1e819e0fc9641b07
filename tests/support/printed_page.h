#pragma once

// A recording printer's pages as text, and the station set-up the text
// prints share: the laser or dot-matrix printer style and a recording
// printer as the current one.

#include "common/shared_state.h"
#include "platform/gfx/fonts.h"
#include "platform/gfx/printers.h"
#include "platform/gfx/recording_printer.h"
#include "printing/system_paper_forms.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace despatchly::testing {

// A page's lines, each from column 1: blanks before a line's first piece
// stand for its position, trailing blanks dropped.
inline std::vector<std::string> PageLines(const gfx::DrawnPage& page) {
    std::vector<std::string> result;
    for (const gfx::PrintedLine& line : gfx::linesOf(page)) {
        const double space = gfx::textWidthTwips(line.font, " ");
        std::string text(static_cast<std::size_t>(std::lround(line.x / space)), ' ');
        text += line.text;
        text.erase(text.find_last_not_of(' ') + 1);
        result.push_back(text);
    }
    return result;
}

// The printer style of RS_OTHER_RPT_PRINT "LASER": Courier New 10 behind a
// two-blank margin, 90 columns.
inline void UseLaserTextStyle() {
    common::gReportPrinterType = "LASER";
    common::gFontTitle = common::gFontNormal = "Courier New";
    common::gLeftMargin = "  ";
    common::gPageWidth = 90;
    common::gLaserFontSize = 10;
}

// The dot-matrix printer style: the printer's own draft faces, no margin,
// 40 columns, no laser size.
inline void UseDotMatrixTextStyle() {
    common::gReportPrinterType = "DOS";
    common::gFontTitle = "Draft 5cpi";
    common::gFontNormal = "Draft 10Cpi";
    common::gLeftMargin = "";
    common::gPageWidth = 40;
    common::gLaserFontSize = 0;
}

// The laser style, or the dot-matrix one.
inline void UseTextStyle(bool laser) {
    if (laser)
        UseLaserTextStyle();
    else
        UseDotMatrixTextStyle();
}

// The program's printers without the system's, their PDF files and
// settings kept below `root`.
inline std::unique_ptr<gfx::Printers> ScratchPrinters(const std::filesystem::path& root) {
    gfx::Printers::Options options;
    options.pdfFolder = root / "pdf";
    options.settingsFolder = root / "printer-settings";
    options.systemPrinters = false;
    return std::make_unique<gfx::Printers>(options);
}

// A recording printer called `name`, made the current one, with the paper
// forms a login registers.
inline gfx::RecordingPrinter& AddCurrentRecordingPrinter(gfx::Printers& printers, const std::string& name) {
    auto& printer = static_cast<gfx::RecordingPrinter&>(
        printers.add(std::make_unique<gfx::RecordingPrinter>(name, &printers.forms())));
    printers.setCurrent(name);
    printing::RegisterLoginPaperForms(printers);
    return printer;
}

} // namespace despatchly::testing
