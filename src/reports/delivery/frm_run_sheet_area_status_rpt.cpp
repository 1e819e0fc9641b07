#include "reports/delivery/frm_run_sheet_area_status_rpt.h"

#include <array>
#include <string>

#include "common/shared_state.h"

namespace despatchly::reports {

using namespace common;
using printing::LeftField;
using printing::NumberField;
using printing::TextPrint;

namespace {

// A column of the consignment's first manifest line of the run sheet date
// (the least manifest number, station and serial); null when it has none.
// The date is compared through COALESCE so that the line is found by its
// consignment's index: offered the day's index, SQLite would walk the
// whole day's manifest lines for every run sheet line.
std::string firstManifest(const std::string& column) {
    return "(SELECT M." + column +
           " FROM Run_Manifest M WHERE M.Origin = RD.Origin AND M.ConsignmentNo = RD.ConsignmentNo "
           "AND COALESCE(M.ManifestDate, M.ManifestDate) = ? ORDER BY COALESCE(M.ManifestNo, 0), M.Destination, M.SerialNo LIMIT 1)";
}

// Each line with its manifest line, read with the lines in one statement
// however many there are; the manifest line's serial, never null, tells
// whether there is one.
const std::string kLinesFrom =
    "SELECT RD.SerialNo, RD.Origin, RD.ConsignmentNo, RD.RunsheetNo, RD.Remarks, RD.RunsheetDate, RD.AreaCode, "
    "RD.StaffCode, " +
    firstManifest("ManifestNo") + " AS ManifestNo, " + firstManifest("Status") + " AS Status, " +
    firstManifest("SerialNo") + " AS Manifested FROM RunsheetDetails RD";

constexpr auto kRight = ui::CellAlign::RightCenter;
constexpr auto kLeft = ui::CellAlign::LeftCenter;
const std::array<AreaGridColumn, 9> kColumns = {{{{"S No", 700}, kRight},
                                                 {{"Origin", 1100}, kRight},
                                                 {{"Con. No", 1500}, kLeft},
                                                 {{"RunSheet No", 1500}, kLeft},
                                                 {{"AreaCode", 1500}, kLeft},
                                                 {{"StaffCode", 1500}, kLeft},
                                                 {{"Manifest No", 1600}, kLeft},
                                                 {{"Status", 2000}, kLeft},
                                                 {{"Remarks", 2000}, ui::CellAlign::General}}};

const AreaReportLook kLook{.formName = "frmRunSheetAreaStatusRpt",
                           .caption = "RunSheet Area Wise Status Report",
                           .dateLabel = " RS  Date",
                           .areaLabel = " Area Name",
                           .areaList = "cboAreaName",
                           .exitCaption = "E&xit",
                           .startLabel = " Start Page No",
                           .startBox = "txtStartPageNo",
                           .endLabel = " To Page No",
                           .endBox = "txtToPageNo",
                           .printRangeCaption = "Print",
                           .cancelButton = "cmdCancel",
                           .cancelCaption = "Cancel",
                           .columns = kColumns,
                           .rule = 60,
                           .condensedBody = false,
                           .lineColumns = 55,
                           .listAndGridKeys = false,
                           .cancelBlanks = false};

bool manifested(const db::Row& line) { return !line["Manifested"].isNull(); }

// A line without a manifest line shows a single blank.
std::string statusOf(const db::Row& line) { return manifested(line) ? line["Status"].asText() : " "; }

std::string orZero(const db::Value& value) { return value.isNull() ? "0" : value.asText(); }

} // namespace

frmRunSheetAreaStatusRpt::frmRunSheetAreaStatusRpt(ui::Application& app, gfx::Printers& printers,
                                                   std::filesystem::path programFolder)
    : AreaLinesReport(app, printers, std::move(programFolder), kLook) {}

std::string frmRunSheetAreaStatusRpt::linesFrom() const { return kLinesFrom; }

void frmRunSheetAreaStatusRpt::addRow(GridRows& grid, const db::Row& line) {
    grid.add({std::to_string(grid.row()), line["Origin"].asText(), line["ConsignmentNo"].asText(),
              orZero(line["RunsheetNo"]), line["AreaCode"].asText(), line["StaffCode"].asText(),
              manifested(line) ? orZero(line["ManifestNo"]) : std::string(), statusOf(line),
              line["Remarks"].asText()});
}

// The line goes to the printer as one text: a page of them is many lines.
void frmRunSheetAreaStatusRpt::printLine(TextPrint& out, std::int64_t serial, const db::Row& line) {
    out.print({NumberField(serial, 3) + gSpaces1 + LeftField(line["Origin"].asText(), 6) + gSpaces1 +
               LeftField(line["ConsignmentNo"].asText(), 12) + gSpaces1 + LeftField(statusOf(line), 20) + gSpaces1 +
               LeftField(line["Remarks"].asText(), 10)});
}

void frmRunSheetAreaStatusRpt::printHeads(TextPrint& out) {
    out.print({"SNo", gSpaces1, "Origin", gSpaces1, "Con.No.", gSpaces5, "Incoming Status", gSpaces5, "Remarks"});
}

} // namespace despatchly::reports
