/*
 * Lists one day's incoming manifest lines in a grid and prints the manifests of the ticked
 * stations on a half-page form, two lines side by side. Return on the date loads that day's
 * stations, and Return in the list leads to Print. show() takes the list's current text as one
 * optional station, while print() goes by the ticks. From print() control passes through
 * Incoming_Manifest_Half_Print(), which queries one manifest, to printManifest(), which writes it
 * and ends the document, so each manifest is a document of its own.
 */
#include "reports/manifest/frm_in_mf_origin_wise_rpt.h"

#include <array>
#include <chrono>
#include <vector>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"
#include "reports/manifest/manifest_report_print.h"

namespace despatchly::reports {

using namespace common;
using printing::LeftField;
using printing::TextPrint;

namespace {

constexpr const char* kPaperForm = "VKM2";
// The half-page form centres its titles on a width of its own.
constexpr int kTitleWidth = 40;
// Space left after a printed pair of lines; the test for the foot of the form reckons with it too.
constexpr double kLineGap = 40;
// The three messages belong to three steps: no stations on the date, no lines for the grid, and a
// manifest without lines at the moment it is printed.
constexpr const char* kNoManifest = "There is No Incoming Manifest in This Date";
constexpr const char* kNotFound = "RECORDS NOT FOUND";
constexpr const char* kNothingToPrint = "There is No Manifest Entries to Take Print";

// The order is that of the cells show() adds to each row, and FlexFormat() refers to "Origin" by
// its place, 2.
constexpr std::array<GridColumn, 7> kColumns = {{{"Sl.No", 800},
                                                 {"M.F No.", 1200},
                                                 {"Origin", 1200},
                                                 {"Con. No", 1800},
                                                 {"Weight", 1400},
                                                 {"Status", 2300},
                                                 {"Remarks", 2300}}};

// Starts from the shared ManifestPrintErrors() and overrides the icon and title for a missing
// printer and the separator; whatever else that function sets is kept.
printing::TextPrintErrors printErrors() {
    printing::TextPrintErrors errors = ManifestPrintErrors("Printer Not Connected. Please Contact Your Administrator.", 4);
    errors.notConnectedIcon = ui::MsgIcon::Critical;
    errors.notConnectedTitle = "Printer Error";
    errors.separator = "-->";
    return errors;
}

// One manifest line in a half of a printed line: serial, consignment,
// weight, remarks and status; numbers keep every digit.
std::string halfLine(const db::Recordset& row) {
    // A NULL or zero weight prints as blanks, not as 0.000. The NULL test comes first, so the
    // number is not asked for when there is none.
    const db::Value& weight = row["Weight"];
    const bool noWeight = weight.isNull() || weight.asDecimal(3).units() == 0;
    // Origin "ABC" with number 12345678901 gives 3 + 1 + 11 = 15 characters, which just fills the
    // field below.
    const std::string consignment = Trim(row["Origin"].asText()) + " " + row["ConsignmentNo"].asText();
    // The widths 2, 15, 6, 6 and 6 with four blanks between them make 39, the number of blanks
    // printManifest() sets for a missing right half. A number longer than its field makes the half
    // wider and pushes what follows to the right.
    return WholeRight(row["SerialNo"].asText(), 2) + " " + WholeLeft(consignment, 15) + " " +
           WholeRight(noWeight ? std::string() : weight.asDecimal(3).toString(), 6) + " " +
           LeftField(row["Remarks"].asText(), 6) + " " + LeftField(row["Status"].asText(), 6);
}

} // namespace

frmInMFOriginWiseRpt::frmInMFOriginWiseRpt(ui::Application& app, gfx::Printers& printers,
                                           std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmInMFOriginWiseRpt"),
      lblFromDate(add<ui::Label>("lblFromDate")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      lblDestn(add<ui::Label>("lblDestn")),
      lstDestn(add<ui::ListBox>("lstDestn")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      msgManifest(add<ui::FlexGrid>("msgManifest")) {
    build();
    onLoad = [this] {
        loadBackground();
        setToday({&dtpFromDate});
        lstDestn.setVisible(false);
        msgManifest.setVisible(false);
    };
    onActivate = [this] { focusFirst({&dtpFromDate}); };
    wireKeys();
    cmdShow.onClick = [this] { show(); };
    cmdPrint.onClick = [this] { print(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmInMFOriginWiseRpt::build() {
    setCaption("Incoming Manifest -Destination Wise");
    fixSizeCentred(11760, 7800);
    lblFromDate.setCaption("In MF Date");
    lblFromDate.move(240, 180, 1500, 300);
    dtpFromDate.move(240, 480, 1800, 360);
    ShowDayMonthYear({&dtpFromDate});
    lblDestn.setCaption("MF. Destn.");
    lblDestn.move(2280, 180, 1800, 300);
    lstDestn.setStyle(ui::ListStyle::CheckBox);
    lstDestn.move(2280, 480, 1800, 2400);
    const std::array<std::pair<ui::CommandButton*, const char*>, 3> buttons = {
        {{&cmdShow, "&Show"}, {&cmdPrint, "&Print"}, {&cmdExit, "E&xit"}}};
    // Steps of 1335 leave 120 between buttons that are 1215 wide; the last one ends at 8325.
    int left = 4440;
    for (const auto& [button, caption] : buttons) {
        button->setCaption(caption);
        button->move(left, 480, 1215, 405);
        left += 1335;
    }
    msgManifest.move(240, 3000, 11280, 4560);
    ui::SetTabOrder({&dtpFromDate, &lstDestn, &cmdShow, &cmdPrint, &cmdExit, &msgManifest});
    FlexFormat();
}

void frmInMFOriginWiseRpt::wireKeys() {
    defaultOnFocus(dtpFromDate);
    OnKeyDown(dtpFromDate, {{ui::key::Return,
                             [this] {
                                 // listStations() ends by giving the list the focus, so the list
                                 // has to be visible before it is called.
                                 lstDestn.setVisible(true);
                                 if (inWorkingMonth(dtpFromDate, WorkingDay::Picked)) guarded([this] { listStations(); });
                             }},
                            {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    OnKeyDown(lstDestn, {{ui::key::Return,
                          [this] {
                              // Return moves on to Print only when at least one station is ticked,
                              // since print() passes over the others.
                              if (lstDestn.selCount() == 0) return;
                              cmdPrint.setEnabled(true);
                              cmdPrint.setFocus();
                          }},
                         {ui::key::PageUp, [this] { dtpFromDate.setFocus(); }}});
    OnKeyDown(msgManifest, {{ui::key::Return,
                             [this] {
                                 cmdPrint.setEnabled(true);
                                 cmdPrint.setFocus();
                             }},
                            {ui::key::Escape, [this] {
                                 msgManifest.setVisible(false);
                                 ControlClear();
                                 dtpFromDate.setFocus();
                             }}});
}

// Resets the date alone; the station list and its ticks stay as they are.
void frmInMFOriginWiseRpt::ControlClear() { setToday({&dtpFromDate}); }

void frmInMFOriginWiseRpt::FlexFormat() {
    LayoutGrid(msgManifest, kColumns);
    msgManifest.setFixedCols(0);
    msgManifest.setFontBold(true);
    msgManifest.setColAlignment(2, ui::CellAlign::LeftCenter);
}

// The old entries are cleared only after the query has found rows, so a date without manifests
// leaves the list as it was. NULL and empty destinations come out as one blank entry.
void frmInMFOriginWiseRpt::listStations() {
    db::Recordset rows =
        gMainConnection->query("SELECT DISTINCT COALESCE(Destination, '') AS Destination FROM Run_Manifest "
                               "WHERE ManifestDate = ? ORDER BY 1",
                               {dateOf(dtpFromDate)});
    if (rows.eof()) {
        app().msgBox(kNoManifest, ui::MsgIcon::Information);
        return;
    }
    lstDestn.clear();
    for (; !rows.eof(); rows.moveNext()) lstDestn.addItem(rows.field(std::size_t{0}).asText());
    lstDestn.setFocus();
}

void frmInMFOriginWiseRpt::show() {
    cmdShow.setEnabled(false);
    cmdPrint.setEnabled(false);
    lstDestn.setVisible(false);
    FlexFormat();
    guarded([this] {
        std::string sql = "SELECT * FROM Run_Manifest WHERE ManifestDate = ?";
        db::Params params{dateOf(dtpFromDate)};
        // With a current text the grid is narrowed to that one station; with a blank one the lines
        // of the whole day are read.
        if (const std::string station = Trim(lstDestn.text()); !station.empty()) {
            sql += " AND Destination = ?";
            params.push_back(station);
        }
        // When all stations are read, sorting by Destination first keeps each station's manifests
        // together, and SerialNo keeps the lines of a manifest in sequence.
        db::Recordset rows = gMainConnection->query(sql + " ORDER BY Destination, ManifestNo, SerialNo", params);
        if (rows.eof()) {
            tellNoRows(kNotFound);
            ControlClear();
            dtpFromDate.setFocus();
            return;
        }
        GridRows grid(msgManifest);
        // Runs through the whole grid and does not start again with a new manifest.
        for (std::int64_t serial = 1; !rows.eof(); rows.moveNext(), ++serial) {
            const db::Value& weight = rows["Weight"];
            grid.add({std::to_string(serial), rows["ManifestNo"].asText(), rows["Origin"].asText(),
                      rows["ConsignmentNo"].asText(), WeightText(weight),
                      rows["Status"].asText(), rows["Remarks"].asText()});
        }
        ShowFilledGrid(msgManifest, static_cast<int>(kColumns.size()) - 1);
    });
}

// Every manifest of every ticked station, in list order and by number; a
// printer failure ends the run.
void frmInMFOriginWiseRpt::print() {
    // Read once, so that the whole run prints for the same date.
    const db::DateTime day = dateOf(dtpFromDate);
    for (int i = 0; i < lstDestn.listCount(); ++i) {
        lstDestn.setListIndex(i);
        if (!lstDestn.selected(i)) continue;
        const std::string station = Trim(lstDestn.list(i));
        // The numbers are collected before the first print, so this query has been read to its end
        // when the next one runs on the same connection. The statement keeps NULL numbers out
        // because each one is read as an integer.
        std::vector<std::int64_t> manifests;
        if (!guarded([&] {
                db::Recordset rows = gMainConnection->query(
                    "SELECT DISTINCT ManifestNo FROM Run_Manifest WHERE Destination = ? AND ManifestDate = ? "
                    "AND ManifestNo IS NOT NULL ORDER BY ManifestNo",
                    {station, day});
                for (; !rows.eof(); rows.moveNext()) manifests.push_back(rows["ManifestNo"].asInteger());
            }))
            break;
        // Starts as true so that a station without manifests does not end the run. The loop
        // condition below assigns as well as tests, which carries a failure out to the check after
        // it: with manifests 11, 12 and 15 and a failure at 12, neither 15 nor any later station
        // is printed.
        bool printing = true;
        for (const std::int64_t manifestNo : manifests)
            if (!(printing = Incoming_Manifest_Half_Print(*gMainConnection, day, station, manifestNo))) break;
        if (!printing) break;
    }
    cmdExit.setFocus();
}

// Returns true when the manifest was printed or had no lines, and print() goes on only after true.
// The callback returns false for a manifest without lines too, so `empty` is what tells that case
// from a failed print.
bool frmInMFOriginWiseRpt::Incoming_Manifest_Half_Print(db::Connection& connection, const db::DateTime& day,
                                                        const std::string& destination, std::int64_t manifestNo) {
    bool empty = false;
    const bool printed = runPrint(kPaperForm, printErrors(), {}, [&](TextPrint& out) {
        db::Recordset rows = connection.query(
            "SELECT * FROM Run_Manifest WHERE ManifestNo = ? AND Destination = ? AND ManifestDate = ? ORDER BY SerialNo",
            {manifestNo, destination, day});
        if (rows.eof()) {
            empty = true;
            app().msgBox(kNothingToPrint, ui::MsgIcon::Information, "Incoming Manifest Print");
            return false;
        }
        // The recordset is handed over standing on its first row, and must not be used here
        // afterwards.
        printManifest(out, std::move(rows), day, destination, manifestNo);
        return true;
    });
    return printed || empty;
}

void frmInMFOriginWiseRpt::printManifest(TextPrint& out, db::Recordset rows, const db::DateTime& day,
                                         const std::string& destination, std::int64_t manifestNo) {
    const std::string rule = ManifestRule();
    out.print();
    PrintPageTop(out, 0,
                 {.blankLines = 0, .pageIndent = std::nullopt, .centreWidth = kTitleWidth, .blankAfterCity = true,
                  .phoneLabel = "Phone : ", .phone = PageTop::Phone::Branch, .gapBeforePhone = 0});
    // Title font and bold are switched on for single pieces and off again. The detail lines are
    // set out by counting characters, so the normal font has to be back before they begin.
    out.useTitleFont();
    out.setBold(true);
    out.printCentred("INCOMING COURIER MANIFEST", kTitleWidth, printing::Centring::TabToColumn);
    out.setBold(false);
    out.print();
    out.useNormalFont();
    out.print({gSpaces60, gSpaces2, "Date : ", LeftField(DateText(day, "dd-MMM-yyyy"), 13)});
    out.setBold(true);
    out.print({gSpaces60, gSpaces2, "MF.No.  : ", std::to_string(manifestNo)});
    out.setBold(false);
    // The line stays open over four print() calls, which lets labels and values differ in font
    // while standing side by side.
    out.print({"ORGIN :", gSpaces3}, gfx::LineEnd::No);
    out.useTitleFont();
    out.setBold(true);
    out.print({ui::asciiUpper(gStationCode), gSpaces8}, gfx::LineEnd::No);
    out.useNormalFont();
    out.setBold(false);
    out.print({"DESTINATION : ", gSpaces2}, gfx::LineEnd::No);
    out.useTitleFont();
    out.setBold(true);
    out.print({destination});
    out.setBold(false);
    out.useNormalFont();
    out.print({rule});
    // 3 + 11 + 5 + 6 + 1 + 7 + 6 = 39 characters with gSpaces5 as five blanks, the same as
    // halfLine(), so the second copy stands over the right half.
    const std::string heading = std::string("SNo") + "Consign. No" + gSpaces5 + "Weight" + gSpaces1 + "Remarks" + "Status";
    out.print({heading, gSpaces1, heading});
    out.print({rule});
    // The form has no page of its own: detail lines that reach its foot go
    // on at the top of the next form, without a heading.
    const auto room = [&out] {
        // With a height of 7000, text 240 high and the gap of 40, a line starting at 6720 still
        // fits exactly; one starting at 6721 goes to a new page.
        if (out.y() + out.printer().textHeight(" ") + kLineGap > out.printer().scaleHeight()) out.newPage();
    };
    std::string lastSerial;
    std::string madeBy;
    // Each turn prints up to two rows on one line, so room() is asked once per pair. Five rows
    // come out as 1 and 2, 3 and 4, then 5 beside a blank half.
    while (!rows.eof()) {
        room();
        out.print({halfLine(rows)}, gfx::LineEnd::No);
        lastSerial = rows["SerialNo"].asText();
        madeBy = rows["CreateUser"].asText();
        rows.moveNext();
        if (rows.eof()) {
            // Ends the line that the left half kept open, with blanks as wide as halfLine().
            out.print({gSpaces1, printing::Blanks(39)});
            break;
        }
        out.print({gSpaces1, halfLine(rows)});
        lastSerial = rows["SerialNo"].asText();
        rows.moveNext();
        out.gap(kLineGap);
    }
    // The closing block stays with the last lines: what of it runs past the
    // foot goes on as the printer runs it on, and the fit to the sheet
    // takes it back at a closer line feed or a smaller size.
    out.gap(kLineGap);
    out.print({rule});
    out.print();
    // The total is the SerialNo of the last row, which the caller's ORDER BY makes the highest. It
    // equals the number of lines when they are numbered from 1 without gaps.
    out.print({"M.F By :", gSpaces1, LeftField(madeBy, 20), gSpaces2, "Tot No. Doc :", WholeRight(lastSerial, 4),
               gSpaces2,
               ui::formatDateTime(std::chrono::floor<std::chrono::seconds>(app().clock().now()), "HH:mm:ss"),
               gSpaces2, "Checked By"});
    PrintOutTimeLine(out, app());
    // Closes this manifest's document, so the next one in the run begins on a form of its own.
    out.endDoc();
}

} // namespace despatchly::reports
