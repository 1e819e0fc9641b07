/*
 * Lists the consignments one register holds for a chosen day and the other register lacks on every
 * day, on screen and on paper. A mode looked up once from gMismatchKind, either manifests against
 * run sheets or the reverse, supplies the query, headings and print layout. Confirming a date
 * inside the working month enables both buttons. Preview and print then each run the query afresh
 * through candidates() and skip the rows marked Found, so neither depends on the other having run.
 * With an unknown kind the form still opens, but it has blank headings and reports no rows.
 */
#include "reports/mismatch/frm_mis_match_inc_mf_ret_pod.h"

#include <array>
#include <string>
#include <string_view>

#include "common/shared_state.h"
#include "platform/ui/keys.h"

namespace despatchly::reports {

using namespace common;
using printing::Blanks;
using printing::LeftField;
using printing::NumberField;
using printing::TextPrint;

namespace {

// A field of the printed line: its column, width, alignment and the blanks
// after it.
struct PrintedField {
    // Must be one of the names in the mode's SELECT list, because the value is fetched from the
    // row by this name.
    const char* column;
    int width;
    bool right;
    int blanksAfter;
};

} // namespace

struct frmMisMatchIncMFRetPod::Mode {
    // Matched by ModeOf() against gMismatchKind and tested again as "Runsheet" in candidates() and
    // print(), so a renamed kind has to change in all of these places.
    std::string_view kind;
    const char* caption;
    const char* title;
    // The candidates of the day with Found = 1 when the other register
    // carries their consignment number on any day.
    const char* candidates;
    // The grid's headings and the column of each cell; the weight shows
    // three decimals.
    std::array<const char*, 6> headings;
    // Runs parallel to headings: index c names the column shown under heading c. The printed
    // fields keep an order of their own, with the serial number fourth instead of first.
    std::array<const char*, 6> cells;
    std::array<PrintedField, 6> printed;
    // Starts with S.No., which has no entry in printed because printLines() puts the running
    // number in front of the fields itself.
    const char* captions;
    bool printOutTime;
};

namespace {

using Mode = frmMisMatchIncMFRetPod::Mode;

// EXISTS compares with plain equality, so a row with a null consignment number gets Found = 0 and
// is listed. In the run sheet query a null Origin fails the <> test, which leaves that row out
// altogether.
const std::array<Mode, 2> kModes = {{
    {"Manifest",
     "Manifest Mismatch Display",
     "Manifest Mismatch Report",
     "SELECT m.SerialNo, m.ManifestNo, m.Weight, m.ConsignmentNo, m.Origin, m.Status, "
     "CASE WHEN EXISTS (SELECT 1 FROM RunsheetDetails r WHERE r.ConsignmentNo = m.ConsignmentNo) "
     "THEN 1 ELSE 0 END AS Found FROM Run_Manifest m WHERE m.ManifestDate = ? ORDER BY m.ManifestNo, m.SerialNo",
     {"Serial.No", " Manifest.No.", "Origin", "Consign No", "Weight", "Status"},
     {"SerialNo", "ManifestNo", "Origin", "ConsignmentNo", "Weight", "Status"},
     {{{"ManifestNo", 10, false, 3},
       {"Origin", 10, false, 4},
       {"ConsignmentNo", 14, false, 2},
       {"SerialNo", 3, true, 6},
       {"Weight", 7, true, 4},
       {"Status", 15, false, 0}}},
     "S.No.   ManifestNo   Origin    Consign. No.    M.Sl.No  Weight    Status",
     false},
    {"Runsheet",
     "RunSheet Mismatch Display",
     "Runsheet Mismatch Report",
     "SELECT r.SerialNo, r.RunsheetNo, r.AreaCode, r.ConsignmentNo, r.Origin, r.DeliveryStatus, "
     "CASE WHEN EXISTS (SELECT 1 FROM Run_Manifest m WHERE m.ConsignmentNo = r.ConsignmentNo) "
     "THEN 1 ELSE 0 END AS Found FROM RunsheetDetails r WHERE r.RunsheetDate = ? AND r.Origin <> ? "
     "ORDER BY r.RunsheetNo, r.SerialNo",
     {"Serial.No", "Runsheet.No.", "Areacode", "Consign No", "Origin", "DeliveryStatus"},
     {"SerialNo", "RunsheetNo", "AreaCode", "ConsignmentNo", "Origin", "DeliveryStatus"},
     {{{"RunsheetNo", 10, false, 3},
       {"AreaCode", 10, false, 4},
       {"ConsignmentNo", 14, false, 2},
       {"SerialNo", 3, true, 6},
       {"Origin", 10, false, 4},
       {"DeliveryStatus", 15, false, 0}}},
     "S.No.   RunsheetNo   AreaCode  Consign. No.    R.Sl.No  Origin    DeliveryStatus",
     true},
}};

// Shared by both modes. They add up to 9000, within the 9240 that build() gives the grid.
constexpr std::array<int, 6> kWidths = {1000, 1400, 1200, 2400, 1000, 2000};

// The match is exact, including case. The pointer refers into kModes and so stays valid for the
// life of the form; null means no such kind, which the callers test for.
const Mode* ModeOf(const std::string& kind) {
    for (const Mode& mode : kModes)
        if (mode.kind == kind) return &mode;
    return nullptr;
}

} // namespace

frmMisMatchIncMFRetPod::frmMisMatchIncMFRetPod(ui::Application& app, gfx::Printers& printers,
                                               std::filesystem::path programFolder)
    : MismatchScreen(app, printers, std::move(programFolder), "frmMisMatchIncMFRetPod"),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      lblMismatch(add<ui::Label>("lblMismatch")),
      dtpMismatchDate(add<ui::DatePicker>("dtpMismatchDate")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      msgMismatch(add<ui::FlexGrid>("msgMismatch")),
      mode_(ModeOf(gMismatchKind)) {
    build();
    // Without a mode the caption set in build() stays. The grid is hidden until a preview has rows
    // to put in it.
    onLoad = [this] {
        loadBackground();
        setToday({&dtpMismatchDate});
        if (mode_) setCaption(gCompanyName + " - " + mode_->caption);
        FlexGridFormat();
        msgMismatch.setVisible(false);
    };
    onActivate = [this] { focusFirst({&dtpMismatchDate}); };
    defaultOnFocus(dtpMismatchDate);
    const KeyStep close{ui::key::Escape, [this] { unload(); }};
    OnKeyDown(dtpMismatchDate, {{ui::key::Return, [this] { dateEntered(); }}, close});
    OnKeyDown(cmdShow, {{ui::key::Return,
                         [this] {
                             // The click runs preview() before focus moves on, so a grid left
                             // hidden for want of rows can be passed over in favour of the date.
                             cmdShow.click();
                             focusFirst({&msgMismatch, &dtpMismatchDate});
                         }},
                        {ui::key::Up, [this] { dtpMismatchDate.setFocus(); }},
                        close});
    OnKeyDown(msgMismatch, {{ui::key::Return,
                             [this] {
                                 // print() disables its button, so Return in the grid enables it
                                 // again for another copy. It must be enabled before it can take
                                 // the focus.
                                 cmdPrint.setEnabled(true);
                                 cmdPrint.setFocus();
                             }},
                            {ui::key::Escape, [this] { dtpMismatchDate.setFocus(); }}});
    OnKeyDown(cmdPrint, {{ui::key::Up, [this] { focusFirst({&cmdShow, &dtpMismatchDate}); }}, close});
    cmdShow.onClick = [this] { guarded([this] { preview(); }); };
    // Not wrapped in guarded() as the preview is, because print() guards its own query and hands
    // PrintReport its own error texts.
    cmdPrint.onClick = [this] { print(); };
}

void frmMisMatchIncMFRetPod::build() {
    setCaption("InComing Manifest Vs ReturnPOD");
    fixSizeCentred(9600, 7800);
    lblMismatch.setCaption("Mismatch List For ");
    lblMismatch.move(360, 300, 1800, 300);
    dtpMismatchDate.move(2160, 240, 1800, 360);
    ShowDayMonthYear({&dtpMismatchDate});
    cmdPrint.setCaption("&Print");
    cmdShow.setCaption("P&review");
    cmdShow.move(4320, 220, 1215, 400);
    cmdPrint.move(5760, 220, 1215, 400);
    // Both buttons wait for dateEntered() to accept a date.
    cmdPrint.setEnabled(false);
    cmdShow.setEnabled(false);
    msgMismatch.move(120, 840, 9240, 6480);
    ui::SetTabOrder({&cmdPrint, &dtpMismatchDate, &cmdShow, &msgMismatch});
}

void frmMisMatchIncMFRetPod::FlexGridFormat() {
    std::array<GridColumn, 6> columns;
    for (std::size_t c = 0; c < columns.size(); ++c)
        columns[c] = {mode_ ? mode_->headings[c] : "", kWidths[c]};
    LayoutGrid(msgMismatch, columns);
    msgMismatch.setRows(3);
    msgMismatch.setFixedCols(0);
}

void frmMisMatchIncMFRetPod::dateEntered() {
    // A refused date leaves the buttons and the focus as they were.
    if (!inWorkingMonth(dtpMismatchDate, WorkingDay::Picked)) return;
    cmdShow.setEnabled(true);
    cmdShow.setFocus();
    cmdPrint.setEnabled(true);
}

// Returns the rows standing on the first one, so callers read before they move. Nothing is
// returned when there is no mode or the day has no candidates; rows with Found = 1 still count as
// candidates here and are dropped by the callers.
std::optional<db::Recordset> frmMisMatchIncMFRetPod::candidates() const {
    if (!mode_) return std::nullopt;
    db::Params params{dateOf(dtpMismatchDate)};
    // Fills the second placeholder, r.Origin <> ?, which only the run sheet query has; it must
    // follow the date because parameters bind by position.
    if (mode_->kind == "Runsheet") params.emplace_back(gStationCode);
    db::Recordset rows = gMainConnection->query(mode_->candidates, params);
    if (rows.eof()) return std::nullopt;
    return rows;
}

void frmMisMatchIncMFRetPod::preview() {
    // Another preview needs the date confirmed again, since only dateEntered() enables this
    // button.
    cmdShow.setEnabled(false);
    FlexGridFormat();
    std::optional<db::Recordset> rows = candidates();
    if (!rows) {
        msgMismatch.setVisible(false);
        tellNoRows("No mismatch Records Found");
        dtpMismatchDate.setFocus();
        return;
    }
    GridRows grid(msgMismatch);
    for (; !rows->eof(); rows->moveNext()) {
        if ((*rows)["Found"].asInteger() != 0) continue;
        std::array<std::string, 6> cells;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const db::Value value = (*rows)[mode_->cells[c]];
            // The string_view makes this compare characters; two const char pointers would compare
            // addresses. A null weight takes the plain text path instead of being converted to a
            // decimal.
            cells[c] = std::string_view(mode_->cells[c]) == "Weight" && !value.isNull()
                           ? value.asDecimal(3).toString()
                           : value.asText();
        }
        grid.add({cells[0], cells[1], cells[2], cells[3], cells[4], cells[5]});
    }
    msgMismatch.setVisible(true);
    msgMismatch.setFocus();
}

void frmMisMatchIncMFRetPod::print() {
    cmdPrint.setEnabled(false);
    // Declared outside the lambda so that the rows outlive the guarded call.
    std::optional<db::Recordset> rows;
    if (!guarded([&] { rows = candidates(); })) return;
    if (!rows) {
        // Only the run sheet mode hides a grid left from an earlier preview; the manifest mode
        // leaves it showing.
        if (mode_ && mode_->kind == "Runsheet") msgMismatch.setVisible(false);
        tellNoRows("No mismatch Records Found");
        dtpMismatchDate.setFocus();
        return;
    }
    // Rows exist only when there is a mode, so the header and line callbacks use mode_ without
    // testing it. The recordset is moved into printLines(), so the body can run just once per
    // call.
    const bool printed = PrintReport(
        kDayMismatchForm, kDayMismatchLines, printing::Rule(kDayMismatchRule),
        [this](TextPrint& out, std::int16_t pageNo) { PrnHeader(out, pageNo); },
        [&](TextPrint& out, printing::ReportPages& pages) { return printLines(out, pages, std::move(*rows)); },
        DayMismatchPrintErrors(), {});
    if (printed) dtpMismatchDate.setFocus();
}

bool frmMisMatchIncMFRetPod::printLines(TextPrint& out, printing::ReportPages& pages, db::Recordset rows) {
    out.print();
    std::int64_t running = 0;
    for (; !rows.eof(); rows.moveNext()) {
        if (rows["Found"].asInteger() != 0) continue;
        // Numbers only the lines printed: if the second of three candidates is Found, the others
        // print as 1 and 2. The number takes 3 + 5 = 8 places, so the first field starts at the
        // ninth.
        std::string line = NumberField(++running, 3) + Blanks(5);
        for (const PrintedField& field : mode_->printed) {
            const db::Value value = rows[field.column];
            const std::string text =
                std::string_view(field.column) == "Weight" ? PlainNumberText(value) : value.asText();
            line += (field.right ? NumberField(text, field.width) : LeftField(text, field.width)) +
                    Blanks(field.blanksAfter);
        }
        out.print({line});
        out.gap(kDayMismatchGap);
        pages.afterLine();
    }
    out.print({printing::Rule(kDayMismatchRule)});
    // Set for the run sheet mode alone, and printed before endDoc() closes the document.
    if (mode_->printOutTime) PrintOutTimeLine(out, app());
    out.endDoc();
    return true;
}

void frmMisMatchIncMFRetPod::PrnHeader(TextPrint& out, std::int64_t pageNo) {
    PrintDayMismatchHeader(out, pageNo, mode_->title, dateOf(dtpMismatchDate), mode_->captions);
}

} // namespace despatchly::reports
