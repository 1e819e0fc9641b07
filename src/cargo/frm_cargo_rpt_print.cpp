// The cargo report's prints from the grid: through the report template
// "CargoDetail", with or without the amounts, and as text on "VKM3".

#include "cargo/cargo_rtf.h"
#include "cargo/frm_cargo_rpt.h"
#include "cargo/cargo_sheet.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/date_format.h"
#include "platform/ui/text.h"
#include "printing/report_pages.h"
#include "printing/text_print_job.h"

#include <cstdio>

namespace despatchly::cargo {

using common::Trim;
using printing::LeftField;
using printing::ReportValue;
using printing::RightField;
using printing::TextPrint;

namespace {

constexpr std::int16_t kPageLines = 70;
// The line count at which the next rows go on a new page.
constexpr int kNewPageFrom = 65;
constexpr const char* kTitle = "INCOMING Cargo Detail Report";
// The weight the heading shows when none is typed.
constexpr double kHeadingWeight = 5;

constexpr int kTextRowsPerPage = 45;
constexpr double kRowGapTwips = 50;
constexpr int kRuleLength = 80;
// The grid cells of the text print's row line (SNo, Origin, Con. No.,
// Weight and the four amounts), their widths and sides.
constexpr struct {
    // The widths add up to 72, and the seven single spaces between them make 79, just inside the
    // 80-character rule. Grid column 4, the pieces, is left out.
    int col;
    int width;
    bool right;
} kTextColumns[] = {{0, 3, true},   {1, 5, false}, {2, 14, false}, {3, 10, true},
                    {5, 10, true},  {6, 10, true}, {7, 10, true},  {8, 10, true}};

std::string fixed(const db::Decimal& value, int places) {
    return value.rounded(places, db::Decimal::Rounding::HalfEven).toString();
}

// Changes only the size: the printer's current font is copied, altered and set back, so the call
// has to follow the one that chooses the font.
void fontSize(TextPrint& out, double points) {
    gfx::Font font = out.printer().font();
    font.sizePoints = points;
    out.printer().setFont(font);
}

} // namespace

void frmCargoRpt::SetRtfReportProperties() { cargo::SetRtfReportProperties(RTF, kPageLines); }

void frmCargoRpt::PrintCargoReportRtf() {
    // Read once, because the column header, the row section and the total section must agree. A
    // header with amounts over rows without them would not line up.
    const bool withoutAmount = chkAmount.value() == ui::CheckState::Checked;
    const char* columnHeader = withoutAmount ? "BODYHEADER6" : "BODYHEADER4";
    RTF.PrintSection("TITLE");
    RTF.PrintSection("BODYHEADER1", {std::string(kTitle)});
    RTF.PrintSection("BODYHEADER2");
    const double weight = ui::leadingNumber(Trim(txtWeight.text()));
    RTF.PrintSection("BODYHEADER3", {weight == 0 ? kHeadingWeight : weight, SlashDate(dtpFDate.date()),
                                     SlashDate(dtpTDate.date())});
    // A heading line is printed just for the choices that are filled in, and on the first page
    // only. Later pages repeat the title, BODYHEADER2 and the column header.
    const std::pair<const char*, std::string> selections[] = {{"BODYHEADER5", Trim(cboBCode.text())},
                                                              {"BODYHEADER5A", Trim(CboOCode.text())},
                                                              {"BODYHEADER5B", Trim(cboType.text())}};
    for (const auto& [section, value] : selections)
        if (!value.empty()) RTF.PrintSection(section, {value});
    RTF.PrintSection(columnHeader);
    // Values are handed over in the order of cols, as the grid text show() has already rounded, so
    // the print shows the same figures as the screen.
    const auto cells = [this](int row, std::initializer_list<int> cols) {
        std::vector<ReportValue> values;
        for (int col : cols) values.emplace_back(mfg.textMatrix(row, col));
        return values;
    };
    // Row 0 holds the headings and the last row the total, so both stay out of the loop.
    for (int row = 1; row < totalRow(); ++row) {
        if (withoutAmount) RTF.PrintSection("BODY3", cells(row, {0, 1, 2, 3, 4}));
        else RTF.PrintSection("BODY1", cells(row, {0, 1, 2, 3, 4, 5, 6, 7, 8}));
        // Tested after the row is printed, so a new page can also begin after the last register
        // row; the total then stands under fresh headings.
        if (RTF.CurrentLine() >= kNewPageFrom) {
            RTF.NewPage();
            RTF.PrintSection("BODYHEADER1", {std::string(kTitle)});
            RTF.PrintSection("BODYHEADER2");
            RTF.PrintSection(columnHeader);
        }
    }
    // Without amounts the total section gets the weight alone, from cell 3; otherwise the weight
    // and the four amounts.
    if (withoutAmount) RTF.PrintSection("BODY2A", cells(totalRow(), {3}));
    else RTF.PrintSection("BODY2", cells(totalRow(), {3, 5, 6, 7, 8}));
    RTF.PrintSection("SUMMARY");
    RTF.EndReport();
}

// ReportPages calls this through the callback set up in PrintCargoReportText. The order of the
// calls matters: a font, size or bold setting applies to the lines printed after it, so moving a
// line changes its look.
void frmCargoRpt::PrintHeader(TextPrint& out, std::int16_t intPageNo) {
    using namespace common;
    const auto at = [](const ui::DatePicker& picker) {
        return ui::formatDateTime(std::chrono::local_seconds{picker.date()}, "dd-MM-yyyy");
    };
    out.print();
    out.print();
    out.useNormalFont();
    out.print({gSpaces60, "Page No  : ", printing::SignedText(intPageNo)});
    out.print();
    out.useTitleFont();
    fontSize(out, 16);
    out.print({gSpaces6, ui::asciiUpper(gCompanyName)});
    fontSize(out, 10);
    out.print();
    out.print({gSpaces10, gSpaces5, ui::asciiUpper(gCompanyCity)});
    out.print();
    out.useTitleFont();
    out.setBold(true);
    out.print({gSpaces10, "Cargo Report"});
    out.print();
    out.setBold(false);
    out.useNormalFont();
    out.print({"From Date :", at(dtpFDate), "     To Date :", at(dtpTDate)});
    out.print();
    out.useNormalFont();
    out.print();
    out.print({printing::Rule(kRuleLength)});
    // One heading for each entry of kTextColumns, in the same order. The loop indexes both, so a
    // new column needs a heading here as well.
    const char* headings[] = {"Sno", "Origin", "Con.No", "Weight", "Delivery", "Service", "Transport", "Total"};
    std::string line = gSpaces0;
    for (std::size_t i = 0; i < std::size(kTextColumns); ++i) {
        if (i > 0) line += ' ';
        line += kTextColumns[i].right ? RightField(headings[i], kTextColumns[i].width)
                                      : LeftField(headings[i], kTextColumns[i].width);
    }
    out.print({line});
    out.print({printing::Rule(kRuleLength)});
    out.print();
}

// Prints what the grid holds, without a query of its own, and adds up the totals afresh from the
// cells instead of reading the total row.
void frmCargoRpt::PrintCargoReportText() {
    cmdLoad.setEnabled(false);
    cmdPrint.setEnabled(false);
    printing::TextPrintErrors errors = printing::StandardTextPrintErrors(4);
    errors.notConnectedText = "Printer Not Connected contact ur Administrator";
    errors.otherAfterNotConnected = true;
    errors.silentOn396 = false;
    errors.separator = "-->";
    errors.otherTitle = common::gCompanyName;
    const bool printed = runPrint("VKM3", errors, {}, [this](TextPrint& out) {
        printing::ReportPages pages(out, kTextRowsPerPage, printing::PageBreakRule::BeforeNextLine,
                                    {[&](int pageNo) { PrintHeader(out, static_cast<std::int16_t>(pageNo)); },
                                     [&] { out.print({printing::Rule(kRuleLength)}); },
                                     {}});
        pages.start();
        db::Decimal totals[5] = {};
        for (int row = 1; row < totalRow(); ++row) {
            // beforeLine() and afterLine() enclose the printing of a row, so that ReportPages can
            // keep count and break the page between rows, not inside one.
            pages.beforeLine();
            std::string line = common::gSpaces0;
            for (std::size_t i = 0; i < std::size(kTextColumns); ++i) {
                const std::string cell = mfg.textMatrix(row, kTextColumns[i].col);
                if (i > 0) line += ' ';
                line += kTextColumns[i].right ? printing::NumberField(cell, kTextColumns[i].width)
                                              : LeftField(cell, kTextColumns[i].width);
                // Entries 3 to 7 of kTextColumns are weight, delivery, service, transport and
                // total, and go to totals[0] to totals[4]. The sums use the rounded cells, so two
                // deliveries shown as 0.12 add up to 0.24.
                if (i >= 3) totals[i - 3] += NumberIn(cell);
            }
            out.print({line});
            out.gap(kRowGapTwips);
            pages.afterLine();
        }
        using namespace common;
        std::string total = gSpaces0 + gSpaces1 + gSpaces3 + "Grand Total   : " + gSpaces5;
        // The weight keeps three places as in the grid, the four amounts two. Ten characters a
        // field and one space between them match the columns above.
        for (int i = 0; i < 5; ++i)
            total += (i > 0 ? " " : "") + printing::NumberField(fixed(totals[i], i == 0 ? 3 : 2), 10);
        out.print({printing::Rule(kRuleLength)});
        out.print({total});
        out.print({printing::Rule(kRuleLength)});
        out.endDoc();
        return true;
    });
    if (!printed) return;
    dtpFDate.setFocus();
    cmdLoad.setEnabled(true);
}

} // namespace despatchly::cargo
