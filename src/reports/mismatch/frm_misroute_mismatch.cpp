/*
 * Lists the run sheet lines of one date that were closed with a chosen reason and have no matching
 * outgoing manifest line in a period. Return carries each date on to the next field, then the
 * reason is chosen and the list shown. One query on the main connection does the whole comparison,
 * and its rows go straight into the grid. The file stem and period text are fixed when the list is
 * shown, and the workbook export reuses them with the grid.
 */
#include "reports/mismatch/frm_misroute_mismatch.h"

#include <array>
#include <string_view>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"

namespace despatchly::reports {

using namespace common;

namespace {

// The lines of a run sheet date closed with either of two reasons whose
// origin and number no outgoing manifest line of the period carries;
// outgoing lines of the home station are not searched.
constexpr const char* kMismatches =
    "SELECT r.RunsheetDate, r.Origin, r.ConsignmentNo, r.AreaCode, r.RunsheetNo, r.SerialNo, r.ReasonCode "
    "FROM RunsheetDetails r WHERE r.RunsheetDate = ? AND r.ReasonCode IN (?, ?) AND NOT EXISTS (SELECT 1 "
    "FROM Manifest m WHERE m.ConsignmentNo = r.ConsignmentNo AND m.Origin = r.Origin AND m.ManifestDate >= ? "
    "AND m.ManifestDate <= ? AND m.Origin <> ?) ORDER BY r.Origin, r.ConsignmentNo";

// A reason of the list: the two closing reasons it selects and the
// workbook's stem. Nothing chosen selects both.
struct Reason {
    std::string_view entry;
    // The statement has two reason placeholders, so an entry for a single reason gives the same
    // code twice: "Return" asks for RO and RO, "Both" for MD and RO.
    const char* first;
    const char* second;
    const char* stem;
};
// "Both" must stay last, because ReasonOf falls back on the last entry. The entries also fill the
// reason box, in this order.
constexpr std::array<Reason, 3> kReasons = {{{"Misroute", "MD", "MD", "Run_Misroute_Mismatch_Rpt"},
                                             {"Return", "RO", "RO", "Run_Return_Mismatch_Rpt"},
                                             {"Both", "MD", "RO", "Run_Misroute_Rtn_Mismatch_Rpt"}}};

// The text must equal an entry exactly, and an empty or unknown one gives "Both". The reference
// stays valid, as the table lives as long as the program.
const Reason& ReasonOf(const std::string& entry) {
    for (const Reason& reason : kReasons)
        if (reason.entry == entry) return reason;
    return kReasons.back();
}

constexpr int kProgressMax = 100;

// The eight headings stand in the order in which show() adds the fields of a row, so the two have
// to be changed together.
const std::array<GridColumn, 8> kColumns = {{{"S No", 900},
                                             {"RS Date", 1300},
                                             {"Origin", 1000},
                                             {"Consign No.", 1600},
                                             {"Area Code", 1600},
                                             {"Runsheet No.", 1700},
                                             {"RS Sl No.", 1000},
                                             {"Reason", 1500}}};

} // namespace

frmMisrouteMismatch::frmMisrouteMismatch(ui::Application& app, gfx::Printers& printers,
                                         std::filesystem::path programFolder)
    : PodReportScreen(app, printers, std::move(programFolder), "frmMisrouteMismatch"),
      lblHeading(add<ui::Label>("lblHeading")),
      lblRunDate(add<ui::Label>("lblRunDate")),
      dtpRunDate(add<ui::DatePicker>("dtpRunDate")),
      lblFromDate(add<ui::Label>("lblFromDate")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      lblToDate(add<ui::Label>("lblToDate")),
      dtpToDate(add<ui::DatePicker>("dtpToDate")),
      lblReason(add<ui::Label>("lblReason")),
      cboReason(add<ui::ComboBox>("cboReason")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdExcel(add<ui::CommandButton>("cmdExcel")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      msgGrid(add<ui::FlexGrid>("msgGrid")),
      prgBar(add<ui::ProgressBar>("prgBar")) {
    build();
    onLoad = [this] {
        LoadProgress(prgBar);
        prgBar.setMax(kProgressMax);
        setToday({&dtpRunDate, &dtpFromDate, &dtpToDate});
        // Cleared first, so that loading again does not list the reasons twice.
        cboReason.clear();
        for (const Reason& reason : kReasons) cboReason.addItem(std::string(reason.entry));
    };
    onActivate = [this] { focusFirst({&dtpRunDate}); };
    const KeyStep toExit{ui::key::Escape, [this] { cmdExit.setFocus(); }};
    OnKeyDown(dtpRunDate, {{ui::key::Return,
                            [this] {
                                // Each Return copies the date onward, from run date to period
                                // start and from there to period end. An end date chosen earlier
                                // is overwritten when the start date is confirmed again.
                                dtpFromDate.setValue(dtpRunDate.value());
                                dtpFromDate.setFocus();
                            }},
                           toExit});
    OnKeyDown(dtpFromDate, {{ui::key::Return,
                             [this] {
                                 dtpToDate.setValue(dtpFromDate.value());
                                 dtpToDate.setFocus();
                             }},
                            toExit});
    OnKeyDown(dtpToDate, {{ui::key::Return, [this] { toDateEntered(); }}, toExit});
    // Return asks for a choice here, but the Show button can also be reached without one, and the
    // reason then falls back on "Both".
    OnKeyPress(cboReason, {choiceNeeded(ui::ascii::Return, cboReason, "Select Reason", [this] { cmdShow.setFocus(); }),
                           {ui::ascii::Escape, [this] { cmdExit.setFocus(); }}});
    cmdShow.onClick = [this] { show(); };
    cmdExcel.onClick = [this] { excel(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmMisrouteMismatch::build() {
    setCaption("Runsheet Misroute Docs Vs OMF Mismatch Report.");
    fixSizeCentred(12000, 8400);
    lblHeading.setCaption("Runsheet Misroute Docs Vs Outgoing Manifest Mismatch Report");
    lblHeading.setFontBold(true);
    lblHeading.move(2400, 120, 7200, 360);
    const std::array<RowFilter, 4> filters = {{{lblRunDate, "Runsheet Date", dtpRunDate},
                                               {lblFromDate, "OMF From Date", dtpFromDate},
                                               {lblToDate, "OMF To Date", dtpToDate},
                                               {lblReason, "Reason", cboReason}}};
    PlaceFilterRow(filters, {.left = 240, .step = 2880, .captionTop = 660, .captionWidth = 1200, .boxShift = 1200,
                             .boxTop = 600, .boxWidth = 1560});
    cboReason.setStyle(ui::ComboStyle::DropDownList);
    ShowDayMonthYear({&dtpRunDate, &dtpFromDate, &dtpToDate});
    PlaceButtons(3600, 1200, 1680, {&cmdShow, &cmdExcel, &cmdExit});
    msgGrid.move(120, 1800, 11640, 5760);
    prgBar.move(120, 7680, 11640, 300);
    ui::SetTabOrder({&dtpRunDate, &dtpFromDate, &dtpToDate, &cboReason, &cmdShow, &cmdExcel, &cmdExit, &msgGrid});
}

void frmMisrouteMismatch::GridAlignment() {
    LayoutGrid(msgGrid, kColumns);
    msgGrid.setFixedCols(0);
    msgGrid.setVisible(true);
}

void frmMisrouteMismatch::toDateEntered() {
    // The reason box is reached only when the period is in order.
    if (periodInOrder(dtpFromDate, dtpToDate, "Select Correct To Date", nullptr)) cboReason.setFocus();
}

void frmMisrouteMismatch::takeNames() {
    // The run date follows the stem without a separator, and the period goes into a heading of its
    // own. Both are taken from the fields at this moment.
    stem_ = ReasonOf(Trim(cboReason.text())).stem + DateText(dateOf(dtpRunDate), "ddMMMyy");
    period_ = "Outgoing Manifest From Date " + DateText(dateOf(dtpFromDate), "dd-MMM-yy") + " To Date " +
              DateText(dateOf(dtpToDate), "dd-MMM-yy");
}

void frmMisrouteMismatch::show() {
    // Shown before the guarded block and hidden after it. The early return for an empty result
    // leaves only the lambda, so the bar is hidden in that case too.
    prgBar.setVisible(true);
    guarded([this] {
        // The grid is laid out and made visible before the query, so it is on the screen even when
        // nothing is found.
        GridAlignment();
        const Reason& reason = ReasonOf(Trim(cboReason.text()));
        takeNames();
        // The parameters follow the placeholders: run date, the two reasons, the period's start
        // and end, and the home station. As a manifest line must share the run sheet line's origin
        // and may not be of the home station, run sheet lines of the home station find no match
        // and are listed.
        db::Recordset rows =
            gMainConnection->query(kMismatches, {dateOf(dtpRunDate), reason.first, reason.second, dateOf(dtpFromDate),
                                                 dateOf(dtpToDate), gStationCode});
        if (rows.eof()) {
            app().msgBox("There is No Records Found", ui::MsgIcon::Information);
            cmdExit.setFocus();
            return;
        }
        GridRows grid(msgGrid);
        for (; !rows.eof(); rows.moveNext()) {
            // The serial number is taken from the grid's own row count, so no separate counter has
            // to be kept in step.
            grid.add({std::to_string(grid.row()), DateText(rows["RunsheetDate"], "dd-MMM-yy"), rows["Origin"].asText(),
                      rows["ConsignmentNo"].asText(), rows["AreaCode"].asText(), rows["RunsheetNo"].asText(),
                      rows["SerialNo"].asText(), rows["ReasonCode"].asText()});
            AdvanceProgress(prgBar);
        }
    });
    prgBar.setVisible(false);
}

void frmMisrouteMismatch::excel() {
    // The stem is empty until the list has been shown once. From then on the names of the last
    // showing are used, even if the fields have changed since.
    if (stem_.empty()) takeNames();
    // The title is the same for all reasons, and only the file stem tells them apart.
    exportGrid(stem_, msgGrid, "Runsheet Misroute/Retrun docs Vs OMF mismatch Report", period_);
    cmdExit.setFocus();
}

} // namespace despatchly::reports
