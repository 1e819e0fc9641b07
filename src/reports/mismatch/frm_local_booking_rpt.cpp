/*
 * Compares local bookings with run sheets over two periods by a server routine that leaves its
 * rows in a work table, which the screen then reads into a grid and exports. One form class serves
 * two reports; a Report constant supplies the captions, routine, columns, table and names. With a
 * process step, process() runs the routine and enables Show; without one, show() runs it first.
 * runRoutine() remembers its dates in ran_, and show() passes them to keepShown(), so that excel()
 * names the workbook after the rows in the grid.
 */
#include "reports/mismatch/frm_local_booking_rpt.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "common/shared_state.h"
#include "platform/db/command.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "shell/screen_registry.h"

namespace despatchly::reports {

using namespace common;

namespace {

// A grid column of the work table: its heading and width, the field it shows
// (none: the row's serial number) and whether that is a date shown as
// "dd-MM-yyyy".
struct WorkColumn {
    // The member column carries only heading and width; Grid_Format() settles the alignment.
    GridColumn column;
    const char* field = nullptr;
    bool date = false;
};

// The four pickers' dates in screen order.
using Dates = std::array<db::DateTime, 4>;

// Joins the two dates of one period; first is 0 for the first period and 2 for the second, as
// first + 1 has to stay below 4.
std::string Pair(const Dates& dates, std::size_t first, const char* format) {
    return DateText(dates[first], format) + DateText(dates[first + 1], format);
}

// Counted with the heading row: 9 data rows make 10 and do not scroll, 10 data rows make 11 and
// do.
constexpr int kScrollPast = 10;

} // namespace

// Everything in which the two reports differ. The form keeps a reference to its Report, so a
// Report has to outlive every form made from it.
struct frmLocalBookingRpt::Report {
    const char* formName;
    const char* caption;
    const char* heading;
    std::array<const char*, 4> labels;
    // Told when a period's from date is after its to date.
    const char* firstPeriodMessage;
    const char* secondPeriodMessage;
    const char* routine;
    // Process runs the routine and Show lists all rows or the mismatches
    // only; otherwise each Show runs the routine first.
    bool processStep;
    // The columns that have a field form the SELECT list of show(), and all of them form the grid,
    // in the same order.
    std::vector<WorkColumn> columns;
    const char* table;
    const char* mismatchOnly;
    const char* order;
    // The workbook's name for all rows and for the mismatches, and its
    // second heading line.
    std::function<std::string(const Dates&, bool mismatchOnly)> stem;
    // Gets all four dates, because the booking period is the first pair in one report and the
    // second pair in the other.
    std::function<std::string(const Dates&)> period;
};

namespace {

// Here the first period is the booking period, so the pickers named dtpRS_FromDate and
// dtpRS_ToDate hold booking dates, and dtpBkFromDate and dtpBkToDate hold run sheet dates. A
// mismatch is a row whose RS_Date is null. That condition begins with AND because it is added
// behind an existing WHERE.
const frmLocalBookingRpt::Report kBookings{
    "frmLocalBookingRpt",
    "Local Booking Mismatch Report.",
    "Local Booking Vs Runsheet Details  Report",
    {"BK From Date", "BK To Date", "RS From Date", "RS To Date"},
    "Select Correct Booking From Date",
    "Select Correct RS From Date",
    "SP_LOCAL_BOOKING_DOCS_MISMATCH_RPT",
    true,
    {{{"SNo", 700}},
     {{"BK Date", 1200}, "Bk_Date", true},
     {{"ConsignmentNo", 1400}, "ConsignmentNo"},
     {{"Destination", 1600}, "Destination"},
     {{"Weight", 800}, "Weight"},
     {{"Tran Mode", 1300}, "TranMode"},
     {{"Bk Mode", 1400}, "BMode"},
     {{"Branch", 900}, "Branch"},
     {{"Create User", 1400}, "Create_User"},
     {{"Create Date", 2200}, "Create_Date"},
     {{"RS Date", 1300}, "RS_Date", true},
     {{"ACode", 1000}, "ACode"},
     {{"SCode", 1000}, "scode"},
     {{"RS Origin", 1000}, "RSOrigin"},
     {{"RS No", 1200}, "RSNo"},
     {{"S No", 800}, "SNo"},
     {{"Del Status", 1000}, "DStatus"},
     {{"Reason", 1000}, "RCode"},
     {{"BR SNo", 1000}, "BRSNo"},
     {{"Page No", 900}, "PG_No"}},
    "tbl_Local_Booking_Mismatch_Rpt_Temp",
    " AND RS_Date IS NULL",
    " ORDER BY Bk_Date, ConsignmentNo",
    [](const Dates& d, bool mismatchOnly) {
        // For 1 to 31 January 2024 the mismatches give Local_Booking_Mismatch_Rpt01Jan24_31Jan24.
        return std::string(mismatchOnly ? "Local_Booking_Mismatch_Rpt" : "Local_Booking_Details_Rpt") +
               DateText(d[0], "ddMMMyy") + "_" + DateText(d[1], "ddMMMyy");
    },
    [](const Dates& d) {
        return "Booking Date From:-" + Pair(d, 0, "dd-MMM-yy") + " - RS Date From:-" + Pair(d, 2, "dd-MMM-yy");
    }};

// Here the first period is the run sheet period, as the picker names say. There is no process
// step, so the options stay hidden, the mismatch condition is empty and the workbook's name does
// not depend on the choice.
const frmLocalBookingRpt::Report kDocuments{
    "frmLocalMismatchRpt",
    "Runsheet Local Mismatch Documents Report.",
    "Runsheet Local Documents Mismatch Report",
    {"RS From Date", "RS To Date", "BK From Date", "BK To Date"},
    "Select Correct RS From Date",
    "Select Correct BK From Date",
    "SP_LOCAL_DOCS_MISMATCH_RPT",
    false,
    {{{"SNo", 800}},
     {{"RS Date", 1200}, "RUNSHEETDATE", true},
     {{"Origin", 1000}, "ORIGIN"},
     {{"Con. No", 1400}, "CONSIGNMENTNO"},
     {{"RS No", 1200}, "RUNSHEETNO"},
     {{"RS SNo", 800}, "SERIALNO"},
     {{"Delvy Status", 1600}, "DELIVERYSTATUS"},
     {{"Reason", 1000}, "REASONCODE"},
     {{"RTN Pod Date", 1200}, "RTN_POD_DATE", true},
     {{"Branch", 1500}, "BRANCHCODE"},
     {{"Area Name", 1900}, "AREANAME"},
     {{"POD ScanTime", 2000}, "PODSCANTIME"},
     {{"Weight", 1200}, "WEIGHT"},
     {{"BAR RSNO", 1200}, "BAR_RSNO"},
     {{"PAGE NO", 1200}, "PAGENO"},
     {{"CREATE USER", 2000}, "CREATE_USER"},
     {{"CREATE DATE", 2000}, "CREATE_DATE"}},
    "tbl_Local_Mismatch_Rpt_Temp",
    "",
    " ORDER BY RUNSHEETDATE, ORIGIN, CONSIGNMENTNO",
    [](const Dates& d, bool) { return "Local_Mismatch_Rpt" + DateText(d[0], "ddMMMyy") + "_" + DateText(d[1], "ddMMMyy"); },
    [](const Dates& d) { return "Booking Date From:-" + Pair(d, 2, "dd-MMM-yy"); }};

} // namespace

// The factory captures a pointer to a constant of this file, which lives until the program ends.
// Those constants hold vectors and functions built at start-up, so this must not be called from
// the static initialiser of another file, which may run earlier.
void RegisterLocalBookingScreens() {
    for (const frmLocalBookingRpt::Report* report : {&kBookings, &kDocuments})
        shell::ScreenRegistry::Register(report->formName,
                                        [report](shell::ScreenContext& context) -> std::unique_ptr<ui::Form> {
                                            return std::make_unique<frmLocalBookingRpt>(
                                                context.app, context.printers, context.programFolder, *report);
                                        });
}

frmLocalBookingRpt::frmLocalBookingRpt(ui::Application& app, gfx::Printers& printers,
                                       std::filesystem::path programFolder, const Report& report)
    : PodReportScreen(app, printers, std::move(programFolder), report.formName),
      lblHeading(add<ui::Label>("lblHeading")),
      lblFirstFrom(add<ui::Label>("lblFirstFrom")),
      dtpRS_FromDate(add<ui::DatePicker>("dtpRS_FromDate")),
      lblFirstTo(add<ui::Label>("lblFirstTo")),
      dtpRS_ToDate(add<ui::DatePicker>("dtpRS_ToDate")),
      lblSecondFrom(add<ui::Label>("lblSecondFrom")),
      dtpBkFromDate(add<ui::DatePicker>("dtpBkFromDate")),
      lblSecondTo(add<ui::Label>("lblSecondTo")),
      dtpBkToDate(add<ui::DatePicker>("dtpBkToDate")),
      cmdProcess(add<ui::CommandButton>("cmdProcess")),
      fraOption(add<ui::Frame>("fraOption")),
      optAll(add<ui::OptionButton>("optAll")),
      optMismatch(add<ui::OptionButton>("optMismatch")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdExcel(add<ui::CommandButton>("cmdExcel")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      msgGrid(add<ui::FlexGrid>("msgGrid")),
      report_(report) {
    build();
    onLoad = [this] {
        setToday({&dtpRS_FromDate, &dtpRS_ToDate, &dtpBkFromDate, &dtpBkToDate});
        // Process waits for the second period to be entered, and Show waits for Process where the
        // report has that step.
        cmdProcess.setEnabled(false);
        cmdShow.setEnabled(!report_.processStep);
    };
    onActivate = [this] { focusFirst({&dtpRS_FromDate}); };
    const KeyStep toExit{ui::key::Escape, [this] { cmdExit.setFocus(); }};
    // Return leads through the four dates in screen order; a period whose dates are out of order
    // holds the user at its second date's step.
    OnKeyDown(dtpRS_FromDate, {{ui::key::Return, [this] { dtpRS_ToDate.setFocus(); }}, toExit});
    OnKeyDown(dtpRS_ToDate, {{ui::key::Return,
                              [this] {
                                  if (periodInOrder(dtpRS_FromDate, dtpRS_ToDate, report_.firstPeriodMessage))
                                      dtpBkFromDate.setFocus();
                              }},
                             toExit});
    OnKeyDown(dtpBkFromDate, {{ui::key::Return, [this] { dtpBkToDate.setFocus(); }}, toExit});
    OnKeyDown(dtpBkToDate, {{ui::key::Return, [this] { secondPeriodEntered(); }}, toExit});
    for (ui::OptionButton* option : {&optAll, &optMismatch}) {
        // Reaching an option by key is enough to choose it, so Return can go straight on to Show.
        option->onGotFocus = [option] { option->setValue(true); };
        OnKeyDown(*option, {{ui::key::Return, [this] { cmdShow.setFocus(); }}, toExit});
    }
    cmdProcess.onClick = [this] { process(); };
    cmdShow.onClick = [this] { show(); };
    cmdExcel.onClick = [this] { excel(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmLocalBookingRpt::build() {
    setCaption(report_.caption);
    fixSizeCentred(15000, 8400);
    lblHeading.setCaption(report_.heading);
    lblHeading.setFontBold(true);
    lblHeading.move(3600, 120, 7800, 360);
    const std::array<RowFilter, 4> pickers = {{{lblFirstFrom, report_.labels[0], dtpRS_FromDate},
                                               {lblFirstTo, report_.labels[1], dtpRS_ToDate},
                                               {lblSecondFrom, report_.labels[2], dtpBkFromDate},
                                               {lblSecondTo, report_.labels[3], dtpBkToDate}}};
    PlaceFilterRow(pickers, {.left = 240, .step = 2400, .captionTop = 600, .captionWidth = 2160, .boxTop = 900});
    ShowDayMonthYear({&dtpRS_FromDate, &dtpRS_ToDate, &dtpBkFromDate, &dtpBkToDate});
    fraOption.move(240, 1380, 4800, 540);
    optAll.setCaption("&All Details");
    optMismatch.setCaption("Mismatch Details");
    optAll.setContainer(&fraOption);
    optMismatch.setContainer(&fraOption);
    optAll.move(120, 180, 2160, 300);
    optMismatch.move(2400, 180, 2160, 300);
    cmdProcess.setCaption("&Process");
    // A report without the step hides the Process button and the options, frame included.
    for (ui::Control* control : std::initializer_list<ui::Control*>{&cmdProcess, &fraOption, &optAll, &optMismatch})
        control->setVisible(report_.processStep);
    cmdProcess.move(9840, 900, 1560, 420);
    PlaceButtons(5400, 1440, 1800, {&cmdShow, &cmdExcel, &cmdExit});
    msgGrid.move(120, 2100, 14640, 5880);
    ui::SetTabOrder({&dtpRS_FromDate, &dtpRS_ToDate, &dtpBkFromDate, &dtpBkToDate, &cmdProcess, &optAll, &optMismatch,
                     &cmdShow, &cmdExcel, &cmdExit, &msgGrid});
}

// Rebuilds headings, widths and alignment from the report's columns; show() calls it before
// reading, so each listing starts from a fresh layout.
void frmLocalBookingRpt::Grid_Format() {
    std::vector<AlignedColumn> columns;
    // The size is read before the push, so 2 means the third column: the consignment number in the
    // bookings report, the origin in the documents report.
    for (const WorkColumn& c : report_.columns)
        columns.push_back({c.column.caption, c.column.width, columns.size() == 2 ? ui::CellAlign::LeftCenter : ui::CellAlign::General});
    LayoutGrid(msgGrid, columns);
    msgGrid.setFixedCols(0);
}

// Reached by Return on the last date. With a process step this is where Process becomes available,
// also for a second run after process() has disabled it.
void frmLocalBookingRpt::secondPeriodEntered() {
    if (!periodInOrder(dtpBkFromDate, dtpBkToDate, report_.secondPeriodMessage)) return;
    if (!report_.processStep) {
        cmdShow.setFocus();
        return;
    }
    cmdProcess.setEnabled(true);
    cmdProcess.setFocus();
}

// Passes the dates as Date1 to Date4 by screen position, not by meaning: Date1 is a booking date
// in one report and a run sheet date in the other.
void frmLocalBookingRpt::runRoutine() {
    db::Command routine(*gMainConnection, report_.routine);
    int k = 0;
    db::Params dates;
    for (ui::DatePicker* picker : {&dtpRS_FromDate, &dtpRS_ToDate, &dtpBkFromDate, &dtpBkToDate}) {
        routine.addInput("Date" + std::to_string(++k), db::Value::Kind::DateTime, dateOf(*picker));
        dates.emplace_back(dateOf(*picker));
    }
    routine.execute();
    // Set after execute() has returned, so a failed run leaves the dates of the last successful
    // one.
    ran_ = std::move(dates);
}

// Checks both periods again, since a date may have changed after Process was enabled. If the
// routine fails, the method returns with Process still enabled and the run can be repeated.
void frmLocalBookingRpt::process() {
    if (!periodInOrder(dtpRS_FromDate, dtpRS_ToDate, report_.firstPeriodMessage) ||
        !periodInOrder(dtpBkFromDate, dtpBkToDate, report_.secondPeriodMessage))
        return;
    if (!guarded([this] { runRoutine(); })) return;
    app().msgBox("Successfully Processed", ui::MsgIcon::Information);
    cmdProcess.setEnabled(false);
    // Show stays enabled from here on. Dates changed afterwards do not affect what it lists until
    // Process is run again.
    cmdShow.setEnabled(true);
    optAll.setFocus();
}

// Reads the work table into the grid. With a process step it lists the last run again, under
// either option, without running the routine.
void frmLocalBookingRpt::show() {
    Grid_Format();
    if (!report_.processStep) {
        if (!guarded([this] { runRoutine(); })) return;
        app().msgBox("Successfully Processed", ui::MsgIcon::Information);
    }
    std::string sql = "SELECT ";
    // The text SELECT with its blank is 7 characters long, so a comma goes in from the second
    // field on. The serial column has no field and is left out.
    for (const WorkColumn& c : report_.columns)
        if (c.field) sql += std::string(sql.size() > 7 ? ", " : "") + c.field;
    // Restricts the listing to the rows of this client's run. It also supplies the WHERE to which
    // the mismatch condition is added.
    sql += std::string(" FROM ") + report_.table + " WHERE RunKey = CLIENT_RUN()";
    if (report_.processStep && optMismatch.value()) sql += report_.mismatchOnly;
    sql += report_.order;
    guarded([&] {
        int row = 1;
        for (db::Recordset rows = gMainConnection->query(sql); !rows.eof(); rows.moveNext(), ++row) {
            // Row 0 holds the headings, so the grid needs one row more than the data rows so far.
            msgGrid.setRows(row + 1);
            for (std::size_t col = 0; col < report_.columns.size(); ++col) {
                const WorkColumn& c = report_.columns[col];
                msgGrid.setTextMatrix(row, static_cast<int>(col),
                                      !c.field ? std::to_string(row)
                                      : c.date ? DateText(rows[c.field], "dd-MM-yyyy")
                                               : RegionalText(rows[c.field]));
            }
        }
        // The dates and the option are recorded after the loop, so a reading that fails keeps
        // those of the listing before.
        if (!ran_.empty()) keepShown(ran_);
        shownMismatchOnly_ = report_.processStep && optMismatch.value();
        // No rows: only the headings stand, and there is no first row to select.
        if (row == 1) return;
        msgGrid.setRow(1);
        // A long list is scrolled to its last row although row 1 is the selected one.
        if (msgGrid.rows() > kScrollPast) msgGrid.setTopRow(msgGrid.rows() - 1);
    });
}

// Names the workbook after the listing in the grid: once something has been shown, later changes
// to the option have no effect on the name. Before that, the option counts as it stands.
void frmLocalBookingRpt::excel() {
    const Dates dates{shownDate(0, dtpRS_FromDate), shownDate(1, dtpRS_ToDate), shownDate(2, dtpBkFromDate),
                      shownDate(3, dtpBkToDate)};
    const bool mismatchOnly = shown().empty() ? report_.processStep && optMismatch.value() : shownMismatchOnly_;
    exportGrid(report_.stem(dates, mismatchOnly), msgGrid, "", report_.period(dates));
}

} // namespace despatchly::reports
