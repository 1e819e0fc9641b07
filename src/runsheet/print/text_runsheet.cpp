/*
 * Reads a run sheet over the main connection and lays out the text of its printed forms. A print
 * can check that the run sheet exists, read its lines in one of two orders, turn them into boxed
 * rows and close with the totals block. The reads share gMainConnection, and gRunsheetMode unless
 * the caller names a mode. The row builders only return strings, while the totals go straight to
 * the TextPrint.
 */
#include "runsheet/print/text_runsheet.h"

#include "common/shared_state.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "runsheet/entry/box_values.h"

namespace despatchly::runsheet {

namespace {

using printing::Blanks;
using printing::LeftField;
using printing::RightField;
using printing::TextItem;

constexpr const char* kRunsheet =
    "SELECT RunsheetNo FROM RunsheetMaster WHERE RunsheetNo = ? AND RunsheetMode = ? AND RunsheetDate = ?";
// The markers run number, date, mode here but number, mode, date in kRunsheet, so the two
// parameter lists are not interchangeable.
constexpr const char* kLines =
    "SELECT SerialNo, Origin, ConsignmentNo, ConsigneeName, ConsigneeAddress1, ConsigneeAddress2, GroupNo "
    "FROM RunsheetDetails WHERE RunsheetNo = ? AND RunsheetDate = ? AND RunsheetMode = ?";
// LineId orders the lines that share a serial number, which keeps their order the same from print
// to print.
constexpr const char* kBySerial = " ORDER BY SerialNo, LineId";
constexpr const char* kByOriginAndConsignment = " ORDER BY Origin, ConsignmentNo, LineId";

} // namespace

bool TextRunsheetExists(ui::Application& app, std::int64_t runsheetNo, const db::DateTime& runsheetDate) {
    if (!common::gMainConnection->query(kRunsheet, {runsheetNo, common::gRunsheetMode, runsheetDate.dateOnly()}).eof())
        return true;
    app.msgBox("Runsheet Not exists", ui::MsgIcon::Information, common::gCompanyName);
    return false;
}

std::vector<TextRunsheetLine> ReadTextRunsheetLines(std::int64_t runsheetNo, const db::DateTime& runsheetDate,
                                                    TextLineOrder order) {
    return ReadTextRunsheetLines(runsheetNo, runsheetDate, order, common::gRunsheetMode);
}

std::vector<TextRunsheetLine> ReadTextRunsheetLines(std::int64_t runsheetNo, const db::DateTime& runsheetDate,
                                                    TextLineOrder order, const std::string& mode) {
    const std::string statement =
        std::string(kLines) + (order == TextLineOrder::Serial ? kBySerial : kByOriginAndConsignment);
    std::vector<TextRunsheetLine> lines;
    for (db::Recordset rows =
             common::gMainConnection->query(statement, {runsheetNo, runsheetDate.dateOnly(), mode});
         !rows.eof(); rows.moveNext()) {
        TextRunsheetLine line;
        line.serialNo = rows["SerialNo"].asText();
        line.origin = rows["Origin"].asText();
        line.consignmentNo = rows["ConsignmentNo"].asText();
        line.consignee = rows["ConsigneeName"].asText();
        line.address1 = rows["ConsigneeAddress1"].asText();
        line.address2 = rows["ConsigneeAddress2"].asText();
        // A null group stays an empty optional, which keeps a line without a group apart from one
        // in group 0.
        if (!rows["GroupNo"].isNull()) line.groupNo = rows["GroupNo"].asInteger();
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string StampTime(std::string_view stamp, bool twelveHour) {
    const std::optional<db::DateTime> time = db::DateTime::parse(stamp);
    if (!time) return {};
    // The stamp goes through ToLocal before it is formatted, so the hour printed can differ from
    // the hour in the text.
    return ui::formatDateTime(ToLocal(*time), twelveHour ? "hh:mm:ss tt" : "HH:mm:ss");
}

std::string EmptyBoxCells() { return "|" + Blanks(4) + "|" + Blanks(13) + "|" + Blanks(8) + "|"; }

std::string ConsigneeBoxRow(std::string_view consigneeCell) {
    return EmptyBoxCells() + LeftField(consigneeCell, 30) + "|";
}

// The cells keep the widths of EmptyBoxCells, 3 + 1 for the serial, 12 + 1 for the consignment and
// 8 for the origin, so the bars line up when rows are stacked.
std::string ConsignmentBoxRow(int serialNo, const TextRunsheetLine& line, std::string_view consigneeCell) {
    return "|" + printing::NumberField(serialNo, 3) + " |" + LeftField(line.consignmentNo, 12) + " |" +
           LeftField(line.origin, 8) + "|" + LeftField(consigneeCell, 30) + "|";
}

// Takes nine lines besides emptyLines, since a print with LineEnd::No shares its line with the
// bold text after it. RunsheetTotalsLines has to follow when a line is added or removed here.
void PrintRunsheetTotals(printing::TextPrint& out, long long documents, std::string_view enteredBy, int emptyLines) {
    out.print();
    out.print({"Total Documents        :"}, gfx::LineEnd::No);
    out.setBold(true);
    out.print({" ", TextItem::Number(documents)});
    out.setBold(false);
    out.print();
    out.print({"Delivered Documents    :"});
    out.print();
    out.print({"Non Delivery Documents :"});
    out.print();
    out.print({"Entered by             :"}, gfx::LineEnd::No);
    out.setBold(true);
    out.print({"  ", enteredBy});
    out.setBold(false);
    for (int i = 0; i < emptyLines; ++i) out.print();
    out.print({Blanks(10), "Verified by", Blanks(40), "Staff Signature"});
}

} // namespace despatchly::runsheet
