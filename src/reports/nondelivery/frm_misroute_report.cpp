/*
 * Compares one day's misrouted manifest lines with its non-delivery entries, in the direction
 * gMismatchKind sets. "Manifest" lists misrouted lines without an entry; any other value lists
 * entries without a misrouted line. Enter on a day of the working month enables Preview, which
 * fills the grid, and Enter in the grid enables Print. Printing queries the database again and
 * does not read the grid. Reprint exists for the entries only: it counts the pages, opens a frame
 * for the range, and printRange prints it.
 */
#include "reports/nondelivery/frm_misroute_report.h"

#include <array>

#include "common/shared_state.h"
#include "nondelivery/cls_non_delivery.h"
#include "platform/db/connection.h"
#include "platform/gfx/printers.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"
#include "printing/paper_form_operations.h"
#include "reports/frame/page_frame.h"
#include "reports/nondelivery/nd_print_conventions.h"

namespace despatchly::reports {

using namespace common;
using namespace action_text;
using printing::Blanks;
using printing::LeftField;
using printing::NumberField;
using printing::TextPrint;

namespace {

constexpr const char* kForm = "frmMisrouteReport";
constexpr const char* kMisroute = "MISROUTE";
constexpr int kHeight = 7935;
// The form is narrower for the four manifest columns than for the twelve entry columns; layOutMode
// picks the width.
constexpr int kManifestWidth = 8880, kEntriesWidth = 11310;
constexpr int kManifestLinesPerPage = 39;
constexpr int kManifestRule = 65;
constexpr double kManifestGap = 60;

// The manifest lines of the day (?) without a non-delivery entry of the day
// (?) that are misrouted (? the status).
constexpr const char* kManifestLines =
    "SELECT m.ManifestNo, m.SerialNo, m.ConsignmentNo, m.Origin FROM Run_Manifest m WHERE m.ManifestDate = ?"
    " AND NOT EXISTS (SELECT 1 FROM tab_NonDelivery n WHERE n.NDDate = ? AND n.ConsignNo = m.ConsignmentNo)"
    " AND m.Status = ? ORDER BY m.ManifestNo, m.Origin, m.ConsignmentNo";
// The entries of the day (?) whose consignment is on no manifest line of the
// day (?) that is misrouted (? the status).
constexpr const char* kEntries =
    "SELECT n.* FROM tab_NonDelivery n WHERE n.NDDate = ?"
    " AND NOT EXISTS (SELECT 1 FROM Run_Manifest m WHERE m.ManifestDate = ? AND m.Status = ?"
    " AND m.ConsignmentNo = n.ConsignNo)"
    " ORDER BY n.BranchCode, n.Destination, n.ConsignNo";

// The columns stand in the order of the fields in kManifestLines, because showManifestLines adds
// them by position. Their widths add up to 8450, within the 8670 the grid gets in this mode.
const std::array<GridColumn, 4> kManifestColumns = {
    {{" Manifest.No.", 1200}, {" Serial.No", 1800}, {" Consign No", 1800}, {"Origin", 3650}}};

using ui::CellAlign;
// The widths add up to 18600 against a grid of 11070, so the last columns start beyond its right
// edge.
const std::array<RegisterColumn, 12> kEntryColumns = {{
    {{"S.No", 500}, CellAlign::CenterCenter, true, Serial},
    {{"Ref.No", 1000}, CellAlign::LeftCenter, true, Column<kReferenceNo>},
    {{"Con.No", 1200}, CellAlign::LeftCenter, true, Column<kConsignNo>},
    {{"Destination", 2100}, CellAlign::LeftCenter, true, Column<kDestination>},
    {{"Booking Date", 1100}, CellAlign::LeftCenter, true, BookedOn},
    // The address and forwarding columns as wide as the pending mismatch
    // list's, so an address line shows whole.
    {{"Consignor", 3100}, CellAlign::LeftCenter, false, Consignor},
    {{"Consignee", 3100}, CellAlign::LeftCenter, false, Consignee},
    {{"Reason Code", 1300}, CellAlign::LeftCenter, true, Column<kReasonCode>},
    {{"Status", 1200}, CellAlign::LeftCenter, true, Column<kStatus>},
    {{"R.No", 600}, CellAlign::CenterCenter, true, ReminderOrDash},
    {{"F.Destination", 2400}, CellAlign::LeftCenter, true, ColumnOrDash<kFDestination>},
    {{"Branch Code", 1000}, CellAlign::LeftCenter, true, ColumnOrDash<kBranchCode>},
}};

// The grid, the printout, the page count and the reprint all use this one layout, so a change to
// the lines of a page reaches all four.
const RegisterLayout kEntryLayout = {kEntryColumns,
                                     "NON DELIVERY DOCS VS INCOMING MANIFEST REPORT",
                                     kWideCaptions,
                                     WideActionLine(),
                                     54,
                                     26,
                                     30,
                                     136,
                                     RegisterClosing::HeaderOnly,
                                     RegisterHeading::PhoneAndTitleAtMargin,
                                     70};

} // namespace

// The frame and the list both take dtpDate, so the class must declare it before them: members are
// built in the order of their declaration, whatever the order written here.
frmMisrouteReport::frmMisrouteReport(ui::Application& app, gfx::Printers& printers,
                                     std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), kForm),
      lblMismatch(add<ui::Label>("lblMismatch")),
      dtpDate(add<ui::DatePicker>("dtpDate")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdReprint(add<ui::CommandButton>("cmdReprint")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      msgMisroute(add<ui::FlexGrid>("msgMisroute")),
      reprintFrame(*this, app, 3000, 2040, dtpDate),
      list_(app, printers, dtpDate) {
    build();
    // Preview and Print start disabled, so the user has to begin with Enter in the date picker.
    onLoad = [this] {
        loadBackground();
        setToday({&dtpDate});
        cmdShow.setEnabled(false);
        cmdPrint.setEnabled(false);
        reprintFrame.fraReprint.setVisible(false);
    };
    // The mode is read again at each activation, so a form that is already open follows a change
    // of gMismatchKind.
    onActivate = [this] {
        layOutMode();
        focusFirst({&cmdPrint, &dtpDate});
    };
    defaultOnFocus(dtpDate);
    OnKeyDown(dtpDate, {{ui::key::Return,
                         [this] {
                             // A day that fails this check leaves Preview disabled if it was, and
                             // the focus is not moved on.
                             if (!inWorkingMonth(dtpDate, WorkingDay::Picked)) return;
                             cmdShow.setEnabled(true);
                             cmdShow.setFocus();
                         }},
                        {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    OnKeyDown(msgMisroute, {{ui::key::Return,
                             [this] {
                                 // Print is enabled nowhere else, so a list has to be confirmed
                                 // with Enter before it can be printed.
                                 cmdPrint.setEnabled(true);
                                 cmdPrint.setFocus();
                             }},
                            {ui::key::Escape, [this] { dtpDate.setFocus(); }}});
    cmdShow.onClick = [this] { preview(); };
    cmdPrint.onClick = [this] { print(); };
    cmdReprint.onClick = [this] { reprint(); };
    reprintFrame.cmdFraReprint.onClick = [this] { printRange(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmMisrouteReport::build() {
    setCaption("Misroute Report");
    move(0, 0, kEntriesWidth, kHeight);
    lblMismatch.setCaption("Misroute List For ");
    lblMismatch.move(150, 180, 1900, 300);
    dtpDate.move(2145, 120, 1845, 360);
    ShowDayMonthYear({&dtpDate});
    const std::array<std::pair<ui::CommandButton*, const char*>, 4> buttons = {
        {{&cmdShow, "P&review"}, {&cmdPrint, "&Print"}, {&cmdReprint, "&RePrint"}, {&cmdExit, "E&xit"}}};
    int left = 4275;
    for (const auto& [button, caption] : buttons) {
        button->setCaption(caption);
        button->move(left, 60, 990, 480);
        // Buttons 990 wide at steps of 1155 leave gaps of 165; their left edges are 4275, 5430,
        // 6585 and 7740. layOutMode relies on the last two.
        left += 1155;
    }
    // The grid width comes to 11310 - 240 = 11070, the figure layOutMode sets again for the
    // entries.
    msgMisroute.move(90, 720, kEntriesWidth - 240, 6810);
    ui::SetTabOrder({&cmdPrint, &dtpDate, &cmdShow, &msgMisroute, &cmdReprint, &cmdExit, &reprintFrame.txtStartPageNo,
                     &reprintFrame.txtEndPageNo, &reprintFrame.cmdFraReprint, &reprintFrame.cmdCancel});
}

bool frmMisrouteReport::manifestMode() const { return gMismatchKind == "Manifest"; }

void frmMisrouteReport::layOutMode() {
    const bool manifest = manifestMode();
    cmdReprint.setVisible(!manifest);
    // In manifest mode Exit moves into the place of the hidden RePrint, at 6585; otherwise it
    // returns to its own at 7740.
    cmdExit.setLeft(manifest ? 6585 : 7740);
    msgMisroute.setWidth(manifest ? 8670 : 11070);
    setWidth(manifest ? kManifestWidth : kEntriesWidth);
    setHeight(kHeight);
    if (manifest) setLeft(1500);
}

// The day twice and the misrouted status, as both lists take them.
db::Params frmMisrouteReport::day() const {
    const db::DateTime date = dateOf(dtpDate);
    // One set of values fits both queries, although the first ? is the manifest date in one and
    // the entry date in the other. A query with its placeholders in another order would need its
    // own values.
    return {date, date, kMisroute};
}

// Hiding the grid keeps the rows of an earlier day from standing under the new date. Preview is
// already disabled by then, so the user starts again with Enter on the date.
void frmMisrouteReport::noRows(const char* message, ui::MsgIcon icon) {
    msgMisroute.setVisible(false);
    app().msgBox(message, icon, gCompanyName);
    dtpDate.setFocus();
}

void frmMisrouteReport::FlexGridFormat() { LayoutGrid(msgMisroute, kManifestColumns); }

void frmMisrouteReport::Grid_Settings() {
    list_.layOut(msgMisroute, kEntryLayout);
    msgMisroute.setFontSize(8);
}

void frmMisrouteReport::preview() {
    // Disabled before the query runs, so each further preview has to pass the date check again.
    cmdShow.setEnabled(false);
    guarded([this] {
        if (manifestMode())
            showManifestLines();
        else
            showEntries();
    });
}

void frmMisrouteReport::showManifestLines() {
    FlexGridFormat();
    const db::Recordset rows = gMainConnection->query(kManifestLines, day());
    if (rows.eof()) {
        noRows("No Mistroute Records Found .....    ", ui::MsgIcon::Information);
        return;
    }
    GridRows grid(msgMisroute);
    // The row is read by position: manifest number, serial number, consignment number, origin.
    for (const std::vector<db::Value>& row : rows.rows())
        grid.add({row[0].asText(), row[1].asText(), row[2].asText(), row[3].asText()});
    // An earlier day without rows may have hidden the grid, so it is shown again before it takes
    // the focus.
    msgMisroute.setVisible(true);
    msgMisroute.setFocus();
}

void frmMisrouteReport::showEntries() {
    db::Recordset rows = gMainConnection->query(kEntries, day());
    if (rows.eof()) {
        noRows("Misroute Records Not Found .....   ", ui::MsgIcon::Critical);
        return;
    }
    // The columns are laid out only once there are rows; with none the grid is simply hidden as it
    // was.
    Grid_Settings();
    list_.fill(msgMisroute, kEntryLayout, ActionsOf(rows));
    msgMisroute.setVisible(true);
    msgMisroute.setFocus();
}

void frmMisrouteReport::print() {
    // After this, printing again takes another Enter in the grid, whether or not the printout
    // succeeds.
    cmdPrint.setEnabled(false);
    const NDPrintout& printout = NDPrintoutOf(kForm, "Print");
    // Set inside the callback and read after runPrint, because the focus depends on whether pages
    // really came out.
    bool printed = false;
    runPrint("", ConventionErrors(app(), printout.convention), {}, [&](TextPrint &out) {
        if (manifestMode()) {
            printed = printManifestLines(out);
            return printed;
        }
        printed = list_.print(
            out, kEntryLayout,
            [this](const db::Connection::RowReader& reader) {
                // Reads the rows anew for the day now in the picker, with the same query as the
                // preview.
                return std::optional(gMainConnection->queryRows(kEntries, day(), reader).rows);
            },
            printout.paperForm, {}, false);
        return printed;
    });
    // The cast gives both branches a common type, as a date picker and a button have none for the
    // conditional. When nothing was printed the focus is left alone here.
    if (printed) (manifestMode() ? static_cast<ui::Control&>(dtpDate) : cmdExit).setFocus();
}

void frmMisrouteReport::PrnHeader(TextPrint& out, int pageNo) {
    PrintPageTop(out, pageNo,
                 {.blankLines = 2, .centring = printing::Centring::BlanksAfterMargin, .phoneLabel = "Phone :",
                  .gapBeforePhone = kManifestGap, .gapAfterPhone = kManifestGap});
    out.print({"Manifest - Non Del Misroute Report"});
    out.print({"Date : ", ui::formatDateTime(dtpDate.value(), "dd-MMM-yyyy")});
    out.print({printing::Rule(kManifestRule)});
    // The manifest number starts at column 8 and the consignment number at column 21, which
    // printManifestLines matches with its field widths and blanks.
    out.print({"S.No.", Blanks(3), "ManifestNo", Blanks(3), "Consign. No.", Blanks(4), "M.Sl.No", Blanks(3), "Origin"});
    out.print({printing::Rule(kManifestRule)});
}

bool frmMisrouteReport::printManifestLines(TextPrint& out) {
    const db::Recordset rows = gMainConnection->query(kManifestLines, day());
    if (rows.eof()) {
        app().msgBox("No misroute Records Found", ui::MsgIcon::Information, gCompanyName);
        dtpDate.setFocus();
        return false;
    }
    // The paper form is chosen before the first output, and only after the empty test, so a day
    // without rows changes no printer setting here.
    printing::SelectPaperForm(printers(), printers().current().deviceName(), NDPrintoutOf(kForm, "Print").paperForm);
    const std::string rule = printing::Rule(kManifestRule);
    // A full page closes with the rule and the next page's header follows,
    // also after the last line.
    printing::ReportPages pages =
        RuledPages(out, kManifestLinesPerPage, rule, [&](int pageNo) { PrnHeader(out, pageNo); });
    pages.start();
    // Stands outside the loop, so this blank line is printed once and not for each page.
    out.print();
    long long serial = 1;
    for (const std::vector<db::Value>& row : rows.rows()) {
        pages.beforeLine();
        // The fields follow the printed order, not the query's: the consignment number (row[2])
        // comes before the manifest serial number (row[1]). The leading serial counts on across
        // pages.
        out.print({NumberField(serial++, 3), Blanks(5), LeftField(row[0].asText(), 10), Blanks(3),
                   LeftField(row[2].asText(), 14), Blanks(3), NumberField(row[1].asText(), 3), Blanks(9),
                   LeftField(row[3].asText(), 20)});
        out.gap(kManifestGap);
        pages.afterLine();
    }
    // Closes the last page. With exactly 39 rows the full page has already been ruled off and a
    // new header printed, so this rule stands under that header.
    out.print({rule});
    out.endDoc();
    return true;
}

void frmMisrouteReport::reprint() {
    // The button is hidden in manifest mode, and this test also stops any other way of reaching
    // the click.
    if (manifestMode()) return;
    guarded([this] {
        nondelivery::clsNonDelivery& register_ = nondelivery::gNonDelivery();
        if (!register_.IsDataExists("tab_NonDelivery", "NDDate", dateOf(dtpDate))) {
            app().msgBox("There is No Records in this date", ui::MsgIcon::Information, "Kimbrelo");
            dtpDate.setFocus();
            return;
        }
        std::optional<db::Recordset> rows = register_.GetDestination("tab_NonDelivery", "NDDate", dateOf(dtpDate));
        // No recordset counts as zero entries. The count covers the day's entries by date alone,
        // the same selection printRange reads, so the pages offered and the pages printed come
        // from one set.
        const long long count = rows ? static_cast<long long>(rows->recordCount()) : 0;
        reprintFrame.open(list_.countPages(count, kEntryLayout));
    });
}

void frmMisrouteReport::printRange() {
    const std::optional<printing::PageRange> asked = reprintFrame.boxes.range();
    // Without a range nothing is printed and the frame stays open.
    if (!asked) return;
    const NDPrintout& printout = NDPrintoutOf(kForm, "Reprint");
    const bool printed =
        runPrint("", ConventionErrors(app(), printout.convention), {false, "cmdExit"}, [&](TextPrint& out) {
            const ActionSource actions = [this](const db::Connection::RowReader& reader) {
                return nondelivery::gNonDelivery().read(
                    {"tab_NonDelivery", "", {{"NDDate", dateOf(dtpDate)}}, "", "BranchCode,ReferenceNo"}, reader);
            };
            // Passes the asked range, turned into the list's own form by rangeOf, where print
            // passes an empty one.
            return list_.print(out, kEntryLayout, actions, printout.paperForm, list_.rangeOf(*asked), true);
        });
    // The frame closes only after a successful printout, so after a failure the range is still
    // there to try again.
    if (!printed) return;
    reprintFrame.close();
    dtpDate.setFocus();
}

} // namespace despatchly::reports
