#include "reports/delivery/frm_run_sheet_area_rpt.h"

#include <array>

#include "common/shared_state.h"

namespace despatchly::reports {

using namespace common;
using printing::LeftField;
using printing::NumberField;
using printing::TextPrint;

namespace {

constexpr const char* kLinesFrom =
    "SELECT RD.SerialNo, RD.Origin, RD.ConsignmentNo, RD.ConsigneeName, RD.ConsigneeAddress1, "
    "RD.ConsigneeAddress2, RD.Remarks, RD.RunsheetDate FROM RunsheetDetails RD";

constexpr auto kRight = ui::CellAlign::RightCenter;
constexpr auto kLeft = ui::CellAlign::LeftCenter;
const std::array<AreaGridColumn, 6> kColumns = {{{{"S No", 700}, kRight},
                                                 {{"Origin", 1100}, kRight},
                                                 {{"Con. No", 1500}, kLeft},
                                                 {{"Consignee Name", 2200}, kLeft},
                                                 {{"Adress", 3300}, kLeft},
                                                 {{"Remarks", 2000}, kLeft}}};

const AreaReportLook kLook{.formName = "frmRunSheetAreaRpt",
                           .caption = "RunSheet Area Name wise Report",
                           .dateLabel = " RunSheet Date",
                           .areaLabel = "Area Name",
                           .areaList = "cboAreawise",
                           .exitCaption = " E&xit",
                           .startLabel = "Start Page No",
                           .startBox = "txtStartPageno",
                           .endLabel = "To Page No",
                           .endBox = "txtToPageno",
                           .printRangeCaption = "P&rint",
                           .cancelButton = "Command3",
                           .cancelCaption = " Cancel",
                           .columns = kColumns,
                           .rule = 95,
                           .condensedBody = true,
                           .lineColumns = 96,
                           .listAndGridKeys = true,
                           .cancelBlanks = true};

// Both parts of the address with a comma between them; nothing when both
// are missing.
std::string addressOf(const db::Row& line) {
    const db::Value& first = line["ConsigneeAddress1"];
    const db::Value& second = line["ConsigneeAddress2"];
    if (first.isNull() && second.isNull()) return {};
    return first.asText() + "," + second.asText();
}

} // namespace

frmRunSheetAreaRpt::frmRunSheetAreaRpt(ui::Application& app, gfx::Printers& printers,
                                       std::filesystem::path programFolder)
    : AreaLinesReport(app, printers, std::move(programFolder), kLook) {}

std::string frmRunSheetAreaRpt::linesFrom() const { return kLinesFrom; }

void frmRunSheetAreaRpt::addRow(GridRows& grid, const db::Row& line) {
    grid.add({std::to_string(grid.row()), line["Origin"].asText(), line["ConsignmentNo"].asText(),
              line["ConsigneeName"].asText(), addressOf(line), line["Remarks"].asText()});
}

// The line goes to the printer as one text: a page of them is many lines.
void frmRunSheetAreaRpt::printLine(TextPrint& out, std::int64_t serial, const db::Row& line) {
    out.print({NumberField(serial, 3) + gSpaces1 + LeftField(line["Origin"].asText(), 6) + gSpaces1 +
               LeftField(line["ConsignmentNo"].asText(), 12) + gSpaces1 +
               LeftField(line["ConsigneeName"].asText(), 30) + gSpaces1 + LeftField(addressOf(line), 30) + gSpaces1 +
               LeftField(line["Remarks"].asText(), 10)});
}

void frmRunSheetAreaRpt::printHeads(TextPrint& out) {
    out.print({"SNo", gSpaces1, "Origin", gSpaces1, "Con.No.", gSpaces5, "Consignee Name", gSpaces10, gSpaces8,
               "Address", gSpaces10, gSpaces8, "Remarks"});
}

} // namespace despatchly::reports
