/*
 * Lists incoming manifest lines that a database routine has picked out for five dates, and exports
 * the filled grid. The constructor builds the layout and wires the keys, which lead from date to
 * date, then to the order list and the Show button. Showing runs the routine first and then reads
 * its rows from Run_IMF_Mismatch in the chosen order, both on gMainConnection. The date of the
 * last completed read is kept, and the export takes its heading from it.
 */
#include "reports/mismatch/frm_imf_mismatch_rpt.h"

#include <array>
#include <cstdio>
#include <string>

#include "common/shared_state.h"
#include "platform/db/command.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"

namespace despatchly::reports {

using namespace common;

namespace {

constexpr const char* kRoutine = "Incoming_Mismatch_Rpt";
// Ends in an open ORDER BY, so it is valid only with a clause from kOrders appended. The RunKey
// condition limits the rows to those of the run that CLIENT_RUN() names.
constexpr const char* kLines = "SELECT ManifestDate, Destination, SerialNo, Origin, ConsignmentNo, Weight, Status, "
                               "Remarks, MachineId, CreateUser, EntryTime FROM Run_IMF_Mismatch "
                               "WHERE RunKey = CLIENT_RUN() ORDER BY ";

// The orders of the list, each with the fixed clause it sorts by; the
// entry's text never enters the statement.
struct Order {
    const char* entry;
    const char* clause;
};
// The position is the key: onLoad adds the entries in this sequence and show() uses the list index
// to find the clause. Index 4, "Weight Asc", sorts by Weight with no keyword, as SQL sorts
// ascending by default. The list must not be sorted or filled in any other way.
constexpr std::array<Order, 6> kOrders = {{{"MachineId,EntryTime", "MachineId, EntryTime"},
                                           {"MachineId,SerialNo", "MachineId, SerialNo"},
                                           {"ManifestDate,Origin,ConsignmentNo", "ManifestDate, Origin, ConsignmentNo"},
                                           {"ManifestDate,Destination,ConsignmentNo",
                                            "ManifestDate, Destination, ConsignmentNo"},
                                           {"ManifestDate,Destination,Weight Asc", "ManifestDate, Destination, Weight"},
                                           {"ManifestDate,Destination,Weight Desc",
                                            "ManifestDate, Destination, Weight DESC"}}};

constexpr ui::CellAlign kGeneral = ui::CellAlign::General;
// Title, width and alignment, in the sequence in which show() adds the twelve values of a row; a
// column moved here must move there too. The widths add up to 14600, within the grid's 15240.
const std::array<AlignedColumn, 12> kColumns = {{{"S No", 700, kGeneral},
                                                 {"Date", 1000, kGeneral},
                                                 {"Destn", 800, kGeneral},
                                                 {"Sl No", 900, kGeneral},
                                                 {"Origin", 1500, kGeneral},
                                                 {"Con. No.", 1800, ui::CellAlign::LeftCenter},
                                                 {"Weight", 900, kGeneral},
                                                 {"Status", 1000, kGeneral},
                                                 {"Remarks", 1100, kGeneral},
                                                 {"MachineId", 1600, kGeneral},
                                                 {"Create User", 1600, kGeneral},
                                                 {"Entry Time", 1700, kGeneral}}};

constexpr int kProgressMax = 100;

// The time of day as "09:05:07", or empty for a null. The buffer holds the eight characters and
// the closing zero.
std::string TimeText(const db::Value& value) {
    if (value.isNull()) return {};
    const db::DateTime time = value.asDateTime();
    char text[9];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", time.hour, time.minute, time.second);
    return text;
}

} // namespace

frmIMFMismatchRpt::frmIMFMismatchRpt(ui::Application& app, gfx::Printers& printers,
                                     std::filesystem::path programFolder)
    : PodReportScreen(app, printers, std::move(programFolder), "frmIMFMismatchRpt"),
      lblHeading(add<ui::Label>("lblHeading")),
      lblIMFDate(add<ui::Label>("lblIMFDate")),
      dtpIMFDate(add<ui::DatePicker>("dtpIMFDate")),
      lblRSFromDate(add<ui::Label>("lblRSFromDate")),
      dtpRSFromDate(add<ui::DatePicker>("dtpRSFromDate")),
      lblRSToDate(add<ui::Label>("lblRSToDate")),
      dtpRSToDate(add<ui::DatePicker>("dtpRSToDate")),
      lblMFFromDate(add<ui::Label>("lblMFFromDate")),
      dtpMFFromDate(add<ui::DatePicker>("dtpMFFromDate")),
      lblMFToDate(add<ui::Label>("lblMFToDate")),
      dtpMFToDate(add<ui::DatePicker>("dtpMFToDate")),
      lblOrder(add<ui::Label>("lblOrder")),
      cboOrder(add<ui::ComboBox>("cboOrder")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdExcel(add<ui::CommandButton>("cmdExcel")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      msgManifest(add<ui::FlexGrid>("msgManifest")),
      prgBar(add<ui::ProgressBar>("prgBar")) {
    build();
    onLoad = [this] {
        // The five dates start at today. The list is cleared before it is filled, so a second load
        // would not double the entries and shift them away from kOrders.
        setToday({&dtpIMFDate, &dtpRSFromDate, &dtpRSToDate, &dtpMFFromDate, &dtpMFToDate});
        cboOrder.clear();
        for (const Order& order : kOrders) cboOrder.addItem(order.entry);
        prgBar.setMax(kProgressMax);
        prgBar.setVisible(false);
    };
    onActivate = [this] { focusFirst({&dtpIMFDate}); };
    const KeyStep toExit{ui::key::Escape, [this] { cmdExit.setFocus(); }};
    // Return moves along these pairs and Escape goes to the Exit button. The last date is not a
    // starting point here, because its Return has a check to pass first.
    const std::array<std::pair<ui::DatePicker*, ui::DatePicker*>, 4> chain = {{{&dtpIMFDate, &dtpRSFromDate},
                                                                                {&dtpRSFromDate, &dtpRSToDate},
                                                                                {&dtpRSToDate, &dtpMFFromDate},
                                                                                {&dtpMFFromDate, &dtpMFToDate}}};
    // `next = to` copies the pointer into the handler, which runs long after the loop's own
    // variables are gone.
    for (const auto& [from, to] : chain) OnKeyDown(*from, {{ui::key::Return, [next = to] { next->setFocus(); }}, toExit});
    // Focus moves on to the order list only when periodInOrder accepts the two MF dates; otherwise
    // this handler leaves it where it is.
    OnKeyDown(dtpMFToDate, {{ui::key::Return,
                             [this] {
                                 if (periodInOrder(dtpMFFromDate, dtpMFToDate, "Select Correct To Date", nullptr))
                                     cboOrder.setFocus();
                             }},
                            toExit});
    // This handler hears key presses, so it compares character codes, where the date pickers
    // compare key codes.
    OnKeyPress(cboOrder,
               {choiceNeeded(ui::ascii::Return, cboOrder, "Select Order By Option", [this] { cmdShow.setFocus(); }),
                {ui::ascii::Escape, [this] { cmdExit.setFocus(); }}});
    cmdShow.onClick = [this] { show(); };
    cmdExcel.onClick = [this] { excel(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmIMFMismatchRpt::build() {
    setCaption("Incoming Manifest Mismatch Report");
    fixSizeCentred(15600, 8700);
    lblHeading.setCaption("Incoming Manifest Details ( Not in Runsheet, Outgoing Manifest) Report");
    lblHeading.setFontBold(true);
    lblHeading.move(2400, 120, 10800, 360);
    // Five boxes 2160 wide at a step of 2280 leave a gap of 120 between neighbours.
    const std::array<RowFilter, 5> pickers = {{{lblIMFDate, "IMF Date", dtpIMFDate},
                                               {lblRSFromDate, "RS From Date", dtpRSFromDate},
                                               {lblRSToDate, "RS To Date", dtpRSToDate},
                                               {lblMFFromDate, "MF From Date", dtpMFFromDate},
                                               {lblMFToDate, "MF To Date", dtpMFToDate}}};
    const std::array<RowFilter, 1> order = {{{lblOrder, "Order By", cboOrder}}};
    // The order list takes the room its longest order needs; the pickers share the rest.
    PlaceFilterRow(pickers, {.left = 120, .step = 2280, .captionTop = 600, .captionWidth = 2160, .boxTop = 900});
    // The order list starts one step after the fifth picker, at 120 + 5 * 2280 = 11520, and its
    // 3840 bring it to 15360, the right edge of the grid below (120 + 15240). A change of the step
    // must be made in both calls.
    PlaceFilterRow(order, {.left = 120 + 5 * 2280, .captionTop = 600, .captionWidth = 3840, .boxTop = 900});
    // A drop-down list takes no typed text, so the index alone tells what was chosen.
    cboOrder.setStyle(ui::ComboStyle::DropDownList);
    ShowDayMonthYear({&dtpIMFDate, &dtpRSFromDate, &dtpRSToDate, &dtpMFFromDate, &dtpMFToDate});
    PlaceButtons(4800, 1500, 2040, {&cmdShow, &cmdExcel, &cmdExit});
    msgManifest.move(120, 2100, 15240, 5880);
    prgBar.move(120, 8100, 15240, 300);
    ui::SetTabOrder({&dtpIMFDate, &dtpRSFromDate, &dtpRSToDate, &dtpMFFromDate, &dtpMFToDate, &cboOrder, &cmdShow,
                     &cmdExcel, &cmdExit, &msgManifest});
}

void frmIMFMismatchRpt::FlexFormat() {
    LayoutGrid(msgManifest, kColumns);
    // With no fixed column the running number in column 0 is an ordinary cell that scrolls and is
    // selected with its row.
    msgManifest.setFixedCols(0);
    msgManifest.setFontBold(true);
}

// Fills the grid in three stages: check the order, run the routine and read its rows under
// guarded(), then show the grid or tell that nothing came. `found` and `done` are kept apart so
// that a failure is not reported as an empty result.
void frmIMFMismatchRpt::show() {
    // The Show button can be clicked without passing through the order list's key handler, so the
    // choice is checked here as well. Without it an index of -1 would reach past the array.
    if (cboOrder.listIndex() < 0) {
        app().msgBox("Select Any One Order");
        cboOrder.setFocus();
        return;
    }
    const Order& order = kOrders[static_cast<std::size_t>(cboOrder.listIndex())];
    FlexFormat();
    bool found = false;
    const bool done = guarded([&] {
        db::Command routine(*gMainConnection, kRoutine);
        // Each picker is paired with the routine's parameter name, and its date is passed as a
        // DateTime value, not as text, so the display format plays no part.
        for (auto [name, picker] : std::array<std::pair<const char*, ui::DatePicker*>, 5>{
                 {{"IMFDate", &dtpIMFDate},
                  {"RSFromDate", &dtpRSFromDate},
                  {"RSToDate", &dtpRSToDate},
                  {"MFFromDate", &dtpMFFromDate},
                  {"MFToDate", &dtpMFToDate}}})
            routine.addInput(name, db::Value::Kind::DateTime, dateOf(*picker));
        // Must come before the query below, which reads the rows this run leaves in
        // Run_IMF_Mismatch.
        routine.execute();
        // The number of rows isn't known while reading, so the bar only shows movement: 1 at the
        // first row, 99 at the 99th and 1 again at the 100th. It doesn't stand for a share of the
        // work.
        prgBar.setVisible(true);
        prgBar.setValue(0);
        GridRows grid(msgManifest);
        // Only the fixed clause joins the statement, so the wording of a list entry can change
        // without touching the SQL.
        for (db::Recordset rows = gMainConnection->query(std::string(kLines) + order.clause); !rows.eof();
             rows.moveNext()) {
            // The row about to be filled doubles as the serial number, as the headings take row 0.
            grid.add({std::to_string(grid.row()), DateText(rows["ManifestDate"], "dd-MM-yy"),
                      rows["Destination"].asText(), rows["SerialNo"].asText(), rows["Origin"].asText(),
                      rows["ConsignmentNo"].asText(),
                      WeightText(rows["Weight"]),
                      rows["Status"].asText(), rows["Remarks"].asText(), rows["MachineId"].asText(),
                      rows["CreateUser"].asText(), TimeText(rows["EntryTime"])});
            // A sign of life: up by one, back to 1 on reaching the top.
            prgBar.setValue(prgBar.value() + 1 >= kProgressMax ? 1 : prgBar.value() + 1);
        }
        // The row counter stands at 1 while nothing has been added; three rows leave it at 4.
        found = grid.row() > 1;
        // Reached only once the rows have been read to the end, so a failed read doesn't replace
        // the date kept from before.
        keepShown({dateOf(dtpIMFDate)});
    });
    // Hidden ahead of both early returns, so the bar doesn't stay on the form after a failure or
    // an empty result.
    prgBar.setVisible(false);
    if (!done) return;
    if (!found) {
        tellNoRows("RECORDS NOT FOUND");
        // The grid was laid out afresh before the query, so with no rows it would show bare
        // headings; it is hidden and the focus goes back to the first date.
        msgManifest.setVisible(false);
        dtpIMFDate.setFocus();
        return;
    }
    msgManifest.setVisible(true);
    msgManifest.setSelectionMode(ui::GridSelection::ByRow);
    msgManifest.setFocus();
}

// Exports what the grid holds without running the routine again. The "As On" date is asked for as
// kept date 0, the one show() stored, with the picker handed along, so changing the picker after a
// show need not alter the heading of rows already listed.
void frmIMFMismatchRpt::excel() {
    exportGrid("IMF_Mismatch_RS_MF_Rpt", msgManifest, "Incoming Manifest Details Not in Runsheet,Outgoing Manifest",
               "As On " + DateText(shownDate(0, dtpIMFDate), "dd-MMM-yyyy"));
}

} // namespace despatchly::reports
