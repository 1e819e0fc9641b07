/*
 * Lists the document manifest lines of a day in a grid and prints them one manifest to a sheet.
 * Date, station and number are chosen in that order, each Return filling the next list. Show and
 * Print both read the screen through Chosen and build their SQL with Choice::condition, so the
 * same fields give the same selection. Show disables both buttons, and the Return key in the
 * number box and in the grid enables them again, which leads the operator from choosing to viewing
 * to printing.
 */
#include "manifests/frm_manifest_print.h"

#include "common/field_rows.h"
#include "common/picker_dates.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "common/typed_numbers.h"
#include "manifests/entry_helpers.h"
#include "manifests/incoming_manifest_sheet.h"
#include "manifests/manifest_choice.h"
#include "manifests/scan_code.h"

#include <chrono>
#include <optional>
#include <vector>

namespace despatchly::manifests {

using namespace common;
using ui::key::Escape;
using ui::key::PageUp;
using ui::key::Return;

namespace {

struct Column {
    const char* heading;
    int width;
};
// Show fills the cells by fixed index 0 to 6 in this order, so a column moved or added here must
// be moved or added there too.
constexpr Column kColumns[] = {{"Sl.No", 800},  {"M.F No.", 1200}, {"Origin", 1200}, {"Con. No", 1800},
                               {"Weight", 1400}, {"Status", 2300},  {"Remarks", 2300}};

// Null columns become empty cells instead of being read as text.
std::string Text(const db::Value& value) { return value.isNull() ? std::string() : value.asText(); }

} // namespace

// The printers are held by reference and must outlive the form.
frmManifestPrint::frmManifestPrint(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : Form(app, "frmManifestPrint"),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      cboOrigin(add<ui::ComboBox>("cboOrigin")),
      cboMFNo(add<ui::ComboBox>("cboMFNo")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      msgManifest(add<ui::FlexGrid>("msgManifest")),
      printers_(printers),
      programFolder_(std::move(programFolder)) {
    setCaption("Incoming Manifest - Print");
    dtpFromDate.setFormat(ui::DateFormat::Custom);
    dtpFromDate.setCustomFormat("dd-MMM-yyyy");
    // The station can just be picked from the list, while the number box below also takes a typed
    // or blank entry.
    cboOrigin.setStyle(ui::ComboStyle::DropDownList);
    cboMFNo.setStyle(ui::ComboStyle::DropDownCombo);
    cmdShow.setCaption("&Show");
    cmdPrint.setCaption("&Print");
    cmdExit.setCaption("E&xit");
    ui::SetTabOrder({&dtpFromDate, &cboOrigin, &cboMFNo, &cmdShow, &cmdPrint, &cmdExit, &msgManifest});
    LayOut();
    WireEvents();
}

void frmManifestPrint::LayOut() {
    constexpr int kMargin = 240, kGap = 120, kFieldLeft = 1800, kRowHeight = 420, kBoxHeight = 330;
    constexpr int kButtonWidth = 1215, kButtonHeight = 450, kScrollBarRoom = 360, kGridHeight = 4800;
    const FieldRow rows[] = {{"lblDate", "In MF Date", &dtpFromDate, 1800},
                             {"lblOrigin", "MF. Destn.", &cboOrigin, 1800},
                             {"lblMFNo", "Manifest No.", &cboMFNo, 1800}};
    const int top = PlaceFieldRows(*this, {kMargin, kFieldLeft, kRowHeight, kBoxHeight}, 360, rows).bottom + kGap;
    int left = kMargin;
    for (ui::CommandButton* button : {&cmdShow, &cmdPrint, &cmdExit}) {
        button->move(left, top, kButtonWidth, kButtonHeight);
        left += kButtonWidth + kGap;
    }
    // The columns add up to 11000; with the scroll bar room the grid is 11360 wide and the form,
    // with two margins, 11840.
    int gridWidth = kScrollBarRoom;
    for (const Column& column : kColumns)
        gridWidth += column.width;
    const int gridTop = top + kButtonHeight + 2 * kGap;
    msgManifest.move(kMargin, gridTop, gridWidth, kGridHeight);
    move(0, 0, gridWidth + 2 * kMargin, gridTop + kGridHeight + kMargin);
}

void frmManifestPrint::WireEvents() {
    ui::Application& application = app();
    onLoad = [this] {
        const auto background = programFolder_ / "backScreen.jpg";
        if (!programFolder_.empty() && std::filesystem::is_regular_file(background))
            loadPicture(background.string());
        // The fields are reset first and the grid stays hidden until Show has lines to put in it.
        ControlClear();
        msgManifest.setVisible(false);
    };
    onActivate = [this] { FocusOn(dtpFromDate); };
    dtpFromDate.onGotFocus = [this] { DefaultPickerDate(dtpFromDate); };
    OnGuardedKeyDown(application, dtpFromDate, [this](int& keyCode) {
        if (keyCode == Escape)
            FocusOn(cmdExit);
        // The test for Return comes first, so other keys do not reach MoveIntoWorkingMonth. When
        // that call returns true the handling ends here and the focus stays on the date.
        if (keyCode != Return || MoveIntoWorkingMonth(dtpFromDate))
            return;
        if (FillManifestOrigins(cboOrigin, PickerDay(dtpFromDate)))
            FocusOn(cboOrigin);
    });
    OnGuardedKeyDown(application, cboOrigin, [this](int& keyCode) {
        if (keyCode == PageUp) {
            FocusOn(dtpFromDate);
        } else if (keyCode == Return) {
            // Without numbers for this date and station there is nothing to choose, so the
            // operator goes back to the date.
            if (FillManifestNumbers(cboMFNo, PickerDay(dtpFromDate), Trim(cboOrigin.text())))
                FocusOn(cboMFNo);
            else
                FocusOn(dtpFromDate);
        }
    });
    cboMFNo.onKeyPress = [this](int& key) {
        if (key == ui::ascii::Return) {
            key = 0;
            // Show disables its own button, so it has to be enabled here before it can take the
            // focus for a further run.
            cmdShow.setEnabled(true);
            FocusOn(cmdShow);
        } else if (key == ui::ascii::Escape) {
            key = 0;
            FocusOn(cmdExit);
        }
    };
    msgManifest.onKeyPress = [this](int& key) {
        if (key == ui::ascii::Return) {
            key = 0;
            // Return in the grid is what enables printing again after Show has disabled it.
            cmdPrint.setEnabled(true);
            FocusOn(cmdPrint);
        } else if (key == ui::ascii::Escape) {
            // Escape in the grid drops the whole choice and starts over at the date, unlike Escape
            // in the number box, which goes to Exit.
            key = 0;
            msgManifest.setVisible(false);
            ControlClear();
            FocusOn(dtpFromDate);
        }
    };
    cmdShow.onClick = [this] {
        // The number box is checked before Show or Print runs, because Chosen turns its text into
        // a key without a check of its own.
        if (ManifestNoFits(cboMFNo))
            Show();
    };
    cmdPrint.onClick = [this] {
        if (ManifestNoFits(cboMFNo))
            Print();
    };
    cmdExit.onClick = [this] { unload(); };
}

void frmManifestPrint::FlexFormat() {
    msgManifest.clear();
    msgManifest.setCols(int(std::size(kColumns)));
    // One heading row and one empty row: a fixed row needs at least one ordinary row below it, and
    // the first line is written into that row.
    msgManifest.setRows(2);
    msgManifest.setFixedRows(1);
    msgManifest.setFixedCols(0);
    for (int col = 0; col < int(std::size(kColumns)); ++col) {
        msgManifest.setTextMatrix(0, col, kColumns[col].heading);
        msgManifest.setColWidth(col, kColumns[col].width);
    }
    msgManifest.setColAlignment(2, ui::CellAlign::LeftCenter);
    ui::Font font = msgManifest.font();
    font.bold = true;
    msgManifest.setFont(font);
}

void frmManifestPrint::ControlClear() {
    const auto today = std::chrono::floor<std::chrono::days>(app().clock().now());
    dtpFromDate.setValue(std::chrono::local_seconds{today});
    cboOrigin.clear();
    cboMFNo.clear();
    // This box takes typed text, so the text is blanked as well as the list.
    cboMFNo.setText("");
}

frmManifestPrint::Choice frmManifestPrint::Chosen() const {
    Choice choice{PickerDay(dtpFromDate), Trim(cboOrigin.text()), std::nullopt};
    const std::string number = Trim(cboMFNo.text());
    // A blank box leaves the number unset, which condition takes as all numbers; it is not the
    // same as number 0.
    if (!number.empty())
        choice.number = TypedKey(number);
    return choice;
}

// Appends its values to params in the order of the placeholders it returns. Date, station and
// number give "ManifestDate = ? AND Destination = ? AND ManifestNo = ?" with three values; a date
// alone gives one of each. The station is passed in rather than taken from destination, so that
// Print can go through the stations one at a time and keep the date and number.
std::string frmManifestPrint::Choice::condition(db::Params& params, const std::string& station) const {
    params.push_back(date);
    std::string where = "ManifestDate = ?";
    if (!station.empty()) {
        where += " AND Destination = ?";
        params.push_back(station);
    }
    if (number) {
        where += " AND ManifestNo = ?";
        params.emplace_back(*number);
    }
    return where;
}

void frmManifestPrint::Show() {
    cmdShow.setEnabled(false);
    cmdPrint.setEnabled(false);
    // The grid is rebuilt before the query, so lines of an earlier choice cannot remain under the
    // new ones.
    FlexFormat();
    const Choice choice = Chosen();
    db::Params params;
    const std::string where = choice.condition(params, choice.destination);
    db::Recordset lines = gMainConnection->query(
        "SELECT * FROM Run_Manifest WHERE " + where + " ORDER BY Destination, ManifestNo, SerialNo", params);
    if (lines.eof()) {
        app().msgBox("RECORDS NOT FOUND", ui::MsgIcon::Information, gCompanyName);
        msgManifest.setVisible(false);
        ControlClear();
        FocusOn(dtpFromDate);
        return;
    }
    int row = 1;
    for (; !lines.eof(); lines.moveNext(), ++row) {
        // This is a running count over the list, not the stored SerialNo, as the list can span
        // several manifests.
        msgManifest.setTextMatrix(row, 0, std::to_string(row));
        msgManifest.setTextMatrix(row, 1, Text(lines["ManifestNo"]));
        msgManifest.setTextMatrix(row, 2, Text(lines["Origin"]));
        msgManifest.setTextMatrix(row, 3, Text(lines["ConsignmentNo"]));
        msgManifest.setTextMatrix(row, 4, lines["Weight"].isNull() ? "" : FormatWeight(lines["Weight"].asDouble()));
        msgManifest.setTextMatrix(row, 5, Text(lines["Status"]));
        msgManifest.setTextMatrix(row, 6, Text(lines["Remarks"]));
        // Keeps one empty row ready for the next line. After the third line the grid has 3 + 2 = 5
        // rows: the heading, three lines and a spare, which remains at the end of the list.
        msgManifest.setRows(row + 2);
    }
    msgManifest.setVisible(true);
    msgManifest.setSelectionMode(ui::GridSelection::ByRow);
    // With the focus in the grid, its Return and Escape keys decide between printing and starting
    // over.
    FocusOn(msgManifest);
}

// Reads the choice from the screen again, not from the grid, so what is printed follows the fields
// as they stand now. Stations are taken in order, and within each station its manifest numbers.
void frmManifestPrint::Print() {
    const Choice choice = Chosen();
    db::Params params;
    const std::string where = choice.condition(params, choice.destination);
    db::Recordset origins = gMainConnection->query(
        "SELECT DISTINCT Destination FROM Run_Manifest WHERE " + where + " ORDER BY Destination", params);
    // The stations are collected before any sheet is printed, because the loop below runs further
    // queries on the same connection.
    std::vector<std::string> destinations;
    for (; !origins.eof(); origins.moveNext())
        destinations.push_back(Text(origins.field(0)));
    for (const std::string& destination : destinations) {
        db::Params numberParams;
        const std::string ofStation = choice.condition(numberParams, destination);
        // Each sheet is done before the next number is read.
        db::Recordset numbers = gMainConnection->query(
            "SELECT DISTINCT ManifestNo FROM Run_Manifest WHERE " + ofStation + " ORDER BY ManifestNo", numberParams);
        std::vector<double> manifestNos;
        for (; !numbers.eof(); numbers.moveNext())
            manifestNos.push_back(numbers.field(0).isNull() ? 0 : numbers.field(0).asDouble());
        for (double manifestNo : manifestNos)
            Incoming_Manifest_Half_Print(*gMainConnection, choice.date, destination, manifestNo);
    }
    FocusOn(cmdExit);
}

void frmManifestPrint::Incoming_Manifest_Half_Print(db::Connection& connection, const db::DateTime& manifestDate,
                                                    const std::string& destination, double manifestNo) {
    // The qualified name is needed: inside the class the plain name finds this member and hides
    // the free function.
    manifests::Incoming_Manifest_Half_Print(app(), printers_, connection, manifestDate, destination, manifestNo);
}

} // namespace despatchly::manifests
