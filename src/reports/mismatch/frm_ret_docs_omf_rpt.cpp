/*
 * Lists and prints the returns or misroutes of one date whose consignment no outgoing manifest
 * line of a second date carries with the matching remark. Return in the first date loads the types
 * found on that day, then leads through the type and the manifest date to Show. Show and Print
 * each run the query again through mismatches(), so they follow the controls as they stand at that
 * moment. The printed report breaks its own pages, and its line counts have to agree with what the
 * header prints.
 */
#include "reports/mismatch/frm_ret_docs_omf_rpt.h"

#include <array>
#include <climits>
#include <string>
#include <string_view>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/keys.h"
#include "reports/mismatch/mismatch_print_errors.h"

namespace despatchly::reports {

using namespace common;
using printing::LeftField;
using printing::NumberField;
using printing::TextPrint;

namespace {

// Only returns and misroutes have an outgoing manifest remark to compare.
constexpr const char* kTypes = "SELECT DISTINCT Status FROM tab_NonDelivery WHERE NDDate = ? "
                               "AND Status IN ('Return', 'Misroute')";
// The parameters are the manifest date, the remark, the non-delivery date and the status, in that
// order. The remark is part of the match: a return that stands on the manifest with another remark
// is still listed. The consignment is compared by number alone, without an origin.
constexpr const char* kMismatches =
    "SELECT * FROM tab_NonDelivery n WHERE NOT EXISTS (SELECT 1 FROM Manifest m WHERE m.ManifestDate = ? "
    "AND m.Remarks = ? AND m.ConsignmentNo = n.ConsignNo) AND n.NDDate = ? AND n.Status = ? ORDER BY n.ReferenceNo";

// The chosen type: the actions' status and the outgoing manifest's remark.
struct TypeRemark {
    // Compared by content with the text of the type list, so the spelling must be that of the
    // Status column.
    std::string_view type;
    const char* remark;
};
// Must cover the same two types as the list in kTypes. For "Return" the manifest is searched for
// "RTN"; a type offered there but absent here would always give no records.
constexpr std::array<TypeRemark, 2> kTypeRemarks = {{{"Return", "RTN"}, {"Misroute", "FWD"}}};

constexpr const char* kPaperForm = "VKM3";
constexpr int kPageLines = 55;
// The seven fields of a printed line take 3, 10, 14, 20, 10, 8 and 5 characters, 70 together,
// before the six separators between them. Widening a field has to stay within this rule.
constexpr int kRuleLength = 80;
constexpr double kGap = 40;
// The lines of a page header.
constexpr int kHeaderLines = 11;

constexpr ui::CellAlign kLeft = ui::CellAlign::LeftCenter, kRight = ui::CellAlign::RightCenter;
// The order must match the ten texts that show() adds for each line.
const std::array<AlignedColumn, 10> kColumns = {{{"S No", 700, kRight},
                                          {"Reference No", 2000, kRight},
                                          {"Consign No", 1500, kRight},
                                          {"Destination", 1800, kLeft},
                                          {"BranchCode", 1500, kLeft},
                                          {"Booking Date", 1500, kLeft},
                                          {"From Address", 6000, kLeft},
                                          {"To Address", 6000, kLeft},
                                          {"Reason Code", 1500, kLeft},
                                          {"R.No", 1800, kRight}}};

printing::TextPrintErrors printErrors() {
    return MismatchPrintErrors({"Printer Not Connected. Please Contact Your Administrator.", ui::MsgIcon::Critical,
                                "Printer Error", ui::MsgIcon::Critical, 5});
}

// A side's four address lines joined by commas; empty when all are.
std::string Address(const db::Recordset& rows, const char* side) {
    // Empty lines inside an address keep their comma: "A", "", "B", "" gives "A,,B,". Four empty
    // lines would give ",,,", which is why it is noted whether any line had text.
    std::string joined;
    bool any = false;
    for (int line = 1; line <= 4; ++line) {
        const std::string text = rows[std::string(side) + std::to_string(line)].asText();
        any = any || !text.empty();
        joined += (line > 1 ? "," : "") + text;
    }
    return any ? joined : std::string{};
}

} // namespace

frmRetDocsOMFRpt::frmRetDocsOMFRpt(ui::Application& app, gfx::Printers& printers,
                                   std::filesystem::path programFolder)
    : PodReportScreen(app, printers, std::move(programFolder), "frmRetDocsOMFRpt"),
      lblHead(add<ui::Label>("lblHead")),
      lblRetDate(add<ui::Label>("lblRetDate")),
      dtpRetDate(add<ui::DatePicker>("dtpRetDate")),
      lblDelType(add<ui::Label>("lblDelType")),
      cboDelType(add<ui::ComboBox>("cboDelType")),
      lblOMFDate(add<ui::Label>("lblOMFDate")),
      dtpOMFDate(add<ui::DatePicker>("dtpOMFDate")),
      CmdShow(add<ui::CommandButton>("CmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      msgGrid(add<ui::FlexGrid>("msgGrid")) {
    // Runs once all the control references are bound, because it places and captions them.
    build();
    onLoad = [this] {
        loadBackground();
        setToday({&dtpRetDate, &dtpOMFDate});
    };
    onActivate = [this] { focusFirst({&dtpRetDate}); };
    const KeyStep toExit{ui::key::Escape, [this] { cmdExit.setFocus(); }};
    OnKeyDown(dtpRetDate, {{ui::key::Return,
                            [this] {
                                // typeList() does not catch its own database errors, so the call
                                // is wrapped here, and only a date that passes the month check
                                // reaches it.
                                if (inWorkingMonth(dtpRetDate, WorkingDay::Today)) guarded([this] { typeList(); });
                            }},
                           toExit});
    OnKeyDown(cboDelType, {{ui::key::Return, [this] {
                                // An index below zero means that no type is chosen; the focus then
                                // stays on the list.
                                if (cboDelType.listIndex() >= 0) dtpOMFDate.setFocus();
                            }}});
    OnKeyDown(dtpOMFDate, {{ui::key::Return,
                            [this] {
                                if (inWorkingMonth(dtpOMFDate, WorkingDay::Today)) CmdShow.setFocus();
                            }},
                           toExit});
    OnKeyDown(msgGrid, {{ui::key::Return, [this] { focusFirst({&cmdPrint, &cmdExit}); }},
                        {ui::key::Escape, [this] {
                             // Only hides the grid; its contents are laid out anew by the next
                             // Show.
                             msgGrid.setVisible(false);
                             dtpRetDate.setFocus();
                         }}});
    // show() leaves database errors to this wrapper, while print() wraps its own query.
    CmdShow.onClick = [this] { guarded([this] { show(); }); };
    cmdPrint.onClick = [this] { print(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmRetDocsOMFRpt::build() {
    setCaption("Return/Misrote Docs. Vs O.M.F Docs. Mismatch Report");
    fixSizeCentred(11400, 8400);
    lblHead.setCaption("Return/Misroute Docs Vs O.M.F  Docs Mismatch Report");
    lblHead.setFontBold(true);
    lblHead.move(2400, 120, 6600, 360);
    lblRetDate.setCaption("Retun/Misroute Date");
    lblRetDate.move(240, 660, 1800, 300);
    dtpRetDate.move(2040, 600, 1800, 360);
    lblDelType.setCaption("Non Del.Type ");
    lblDelType.move(4080, 660, 1200, 300);
    cboDelType.move(5280, 600, 1800, 360);
    // The type can only be picked and not typed, so its text is one of those that mismatches()
    // looks up.
    cboDelType.setStyle(ui::ComboStyle::DropDownList);
    lblOMFDate.setCaption("O.M.F Date");
    lblOMFDate.move(7320, 660, 1100, 300);
    dtpOMFDate.move(8460, 600, 1800, 360);
    ShowDayMonthYear({&dtpRetDate, &dtpOMFDate});
    PlaceButtons(2880, 1200, 1680, {&CmdShow, &cmdPrint, &cmdExit});
    CmdShow.setCaption("&Show");
    msgGrid.move(120, 1800, 11040, 6000);
    ui::SetTabOrder({&dtpRetDate, &cboDelType, &dtpOMFDate, &CmdShow, &cmdPrint, &cmdExit, &msgGrid});
}

void frmRetDocsOMFRpt::GridAlignment() {
    LayoutGrid(msgGrid, kColumns);
    msgGrid.setFixedCols(0);
}

// The empty result is tested before the rows are moved into the list, because they must not be
// used here afterwards. Without a type there is nothing to compare, so the focus goes back to the
// date.
void frmRetDocsOMFRpt::typeList() {
    db::Recordset types = gMainConnection->query(kTypes, {dateOf(dtpRetDate)});
    if (types.eof()) {
        tellNoRows("There is No Record", std::string{});
        dtpRetDate.setFocus();
        return;
    }
    fillChoices(cboDelType, std::move(types));
    cboDelType.setFocus();
}

// Translates the chosen type into the manifest's remark and runs the query. No value means that no
// known type is chosen and no query was run. An empty result means that nothing is missing from
// the manifest; both callers treat the two alike.
std::optional<db::Recordset> frmRetDocsOMFRpt::mismatches() const {
    const std::string type = Trim(cboDelType.text());
    for (const TypeRemark& entry : kTypeRemarks)
        if (entry.type == type)
            return gMainConnection->query(kMismatches,
                                          {dateOf(dtpOMFDate), entry.remark, dateOf(dtpRetDate), type});
    return std::nullopt;
}

void frmRetDocsOMFRpt::show() {
    GridAlignment();
    std::optional<db::Recordset> rows = mismatches();
    // The missing value must be tested first, as there is no recordset to ask for its end in that
    // case.
    if (!rows || rows->eof()) {
        msgGrid.setVisible(false);
        tellNoRows("Records Not Found ", std::string{});
        dtpRetDate.setFocus();
        return;
    }
    // Shown before it is filled, since the branch above may have hidden it on an earlier Show.
    msgGrid.setVisible(true);
    GridRows grid(msgGrid);
    std::int64_t count = 0;
    // The count rises with each move to the next record, so after the loop it equals the number of
    // lines added.
    for (; !rows->eof(); rows->moveNext(), ++count)
        grid.add({std::to_string(grid.row()), (*rows)["ReferenceNo"].asText(), (*rows)["ConsignNo"].asText(),
                  (*rows)["Destination"].asText(), (*rows)["BranchCode"].asText(),
                  DateText((*rows)["BookingDate"], "dd-MM-yy"), Address(*rows, "FromAddr"), Address(*rows, "ToAddr"),
                  (*rows)["ReasonCode"].asText(), ""});
    // Written to the row after the last document, with the words under Consign No and the number
    // under Destination.
    grid.set({"", "", "Grand Total", std::to_string(count)});
    msgGrid.setFocus();
}

void frmRetDocsOMFRpt::print() {
    std::optional<db::Recordset> rows;
    // A failed query ends here without printDone(), so Print stays enabled for another try.
    if (!guarded([&] { rows = mismatches(); })) return;
    // Tested before printing starts, so an empty result opens no print job. It ends like a
    // finished print, with the focus on Exit.
    if (!rows || rows->eof()) {
        tellNoRows("There is no record", std::string{});
        printDone();
        return;
    }
    // The pages follow each other without an eject: the body heads each
    // page itself, and a sheet ends where its length says.
    if (PrintReport(
            kPaperForm, INT_MAX, printing::Rule(kRuleLength),
            [this](TextPrint& out, std::int16_t pageNo) { PrintHeader(out, pageNo); },
            [&](TextPrint& out, printing::ReportPages&) { return printRows(out, std::move(*rows)); }, printErrors(),
            {}, WhenNotConnected::Close))
        printDone();
}

// Shared ending of a completed print and of one with nothing to print.
void frmRetDocsOMFRpt::printDone() {
    cmdPrint.setEnabled(false);
    cmdExit.setFocus();
}

// Prints the lines, the page changes and the totals. Room is asked for before each line, because
// the page length given to PrintReport is INT_MAX and no line count there would ever end a page.
bool frmRetDocsOMFRpt::printRows(TextPrint& out, db::Recordset rows) {
    const std::string rule = printing::Rule(kRuleLength);
    std::int64_t count = 0;
    // The first page's header is not printed in this method; the number is raised before use, so
    // the first header printed here carries 2.
    std::int64_t pageNo = 1;
    for (; !rows.eof(); rows.moveNext()) {
        ++count;
        KeepOnSheet(out, 1);
        out.print({NumberField(count, 3), gSpaces1, LeftField(rows["ReferenceNo"].asText(), 10),
                   gSpaces1, LeftField(rows["ConsignNo"].asText(), 14), gSpaces1,
                   LeftField(rows["Destination"].asText(), 20), gSpaces1, LeftField(rows["BranchCode"].asText(), 10),
                   gSpaces1, LeftField(DateText(rows["BookingDate"], "dd-MM-yy"), 8), gSpaces1,
                   LeftField(rows["ReasonCode"].asText(), 5)});
        out.gap(kGap);
        if (count % kPageLines == 0) {
            KeepOnSheet(out, 1);
            out.print({rule});
            // Asks for the whole header at once, so that it is not split between two sheets.
            KeepOnSheet(out, kHeaderLines);
            PrintHeader(out, ++pageNo);
        }
    }
    // Asks for room line by line, so the footer may run on to a new sheet between two of its
    // lines.
    const auto footerLine = [&](std::initializer_list<printing::TextItem> items) {
        KeepOnSheet(out, 1);
        out.print(items);
    };
    footerLine({rule});
    // The count covers the whole report and not just the last page.
    footerLine({"Total No.of Docs : ", gSpaces1, std::to_string(count)});
    footerLine({rule});
    KeepOnSheet(out, 1);
    PrintOutTimeLine(out, app());
    // Ends the document, so anything to be printed has to come before it.
    out.endDoc();
    return true;
}

// The title, the two rules and the column headings are four of the lines counted in kHeaderLines,
// and the page top makes up the rest. A line added or removed here must be matched there, or
// printRows() asks for the wrong room.
void frmRetDocsOMFRpt::PrintHeader(TextPrint& out, std::int64_t pageNo) {
    PageTop top;
    top.pageLabel = "Page No ";
    top.blankAfterCity = true;
    top.phoneIndent.reset();
    PrintPageTop(out, pageNo, top);
    // The date in the title is that of the returns or misroutes; the manifest date compared with
    // is not printed here.
    out.print({"Return/Misroute Docs vs O.M.F Docs Mismatch Report as on ",
               DateText(dateOf(dtpRetDate), "dd-MMM-yy")});
    const std::string rule = printing::Rule(kRuleLength);
    out.print({rule});
    // The gaps between these words are meant to follow the field widths in printRows(), so the two
    // are changed together.
    out.print({"SNo", gSpaces1, "Ref.No", gSpaces5, "ConSignNo", gSpaces5, "Destiantion", gSpaces10, "BranchCode",
               gSpaces1, "BDate", gSpaces4, "RCode"});
    out.print({rule});
}

} // namespace despatchly::reports
