/*
 * Copies a worksheet into a grid for the user to look at and then stores its rows in
 * tbl_OTC_Incoming. Browse supplies the path, Show reads the workbook into msgGrid, and Save hands
 * that grid to the free function SaveOtcRows. The grid is the only link between the two halves:
 * saving takes what it holds and does not read the file again. The inserts of one save share a
 * transaction and a time stamp, and the Status column is filled after the commit.
 */
#include "manifests/corrections/frm_otc_upload.h"

#include "common/field_rows.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "manifests/entry_helpers.h"
#include "manifests/scan_code.h"
#include "platform/db/lost_commit.h"
#include "platform/office/workbook_error.h"
#include "platform/office/workbook_reader.h"
#include "shell/server_values.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace despatchly::manifests {

using namespace common;

namespace {

// Origin and number together identify a consignment; the pieces and weight of a stored one are not
// compared.
constexpr const char* kFindOtc = "SELECT 1 FROM tbl_OTC_Incoming WHERE Origin = ? AND ConsignNo = ?";
// With no column list the values must follow the table's column order: origin, number, pieces,
// weight, time.
constexpr const char* kInsertOtc = "INSERT INTO tbl_OTC_Incoming VALUES (?, ?, ?, ?, ?)";
// The last row the save inserted, for a commit whose answer was lost.
constexpr const char* kInsertedOtc =
    "SELECT 1 FROM tbl_OTC_Incoming WHERE Origin = ? AND ConsignNo = ? AND CreateDate = ?";

struct Heading {
    const char* caption;
    int width;
};
// The number of entries is also the least number of columns the grid has, and the widths add up to
// 8200, from which LayOut sizes the grid.
constexpr Heading kHeadings[] = {{"Sl No", 1000}, {"Orign", 1200},  {"Consign No", 1900},
                                 {"Pcs", 1100},   {"Weight", 1500}, {"Status", 1500}};
constexpr int kRowHeight = 300;
// What the table holds: origins of up to ten characters, whole consignment
// numbers of up to fourteen digits.
constexpr std::size_t kOriginLength = 10;
// Exclusive, so 99999999999999 is the largest number taken. That is well below 2^53, so a double
// holds every whole number in the range exactly.
constexpr double kNumberLimit = 1e14;

} // namespace

frmOTCUpload::frmOTCUpload(ui::Application& app)
    : Form(app, "frmOTCUpload"),
      lblTitle(add<ui::Label>("lblTitle")),
      txtFileName(add<ui::TextBox>("txtFileName")),
      msgGrid(add<ui::FlexGrid>("msgGrid")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdBrowse(add<ui::CommandButton>("cmdBrowse")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdSave(add<ui::CommandButton>("cmdSave")),
      cmdExit(add<ui::CommandButton>("cmdExit")) {
    setCaption("OTC Details Upload");
    lblTitle.setCaption("OTC Details Upload");
    cmdNew.setCaption("&New");
    cmdBrowse.setCaption("&Browse...");
    cmdShow.setCaption("S&how");
    cmdSave.setCaption("&Save");
    cmdExit.setCaption("E&xit");
    ui::SetTabOrder({&cmdNew, &txtFileName, &cmdBrowse, &cmdShow, &msgGrid, &cmdSave, &cmdExit});
    ResetGrid(std::size(kHeadings));
    LayOut();
    WireEvents();
}

void frmOTCUpload::LayOut() {
    constexpr int kMargin = 240, kGap = 120, kFieldLeft = 1200, kBoxHeight = 330;
    constexpr int kButtonWidth = 1215, kButtonHeight = 450, kGridHeight = 4800;
    // 360 plus the 8200 of the headings makes the grid 8560 wide.
    int gridWidth = 360;  // room for the scroll bar
    for (const Heading& heading : kHeadings)
        gridWidth += heading.width;
    lblTitle.move(kMargin, 120, 4200, 375);
    // The file box gets what the label column, the Browse button and a gap leave of the grid's
    // width: 8560 - 960 - 1215 - 120 = 6265.
    const FieldRow rows[] = {{"lblFileName", "File Name", &txtFileName, gridWidth - (kFieldLeft - kMargin) -
                                                                             kButtonWidth - kGap,
                              &cmdBrowse, kButtonWidth}};
    int top = PlaceFieldRows(*this, {kMargin, kFieldLeft, 480, kBoxHeight}, 600, rows).bottom + kGap;
    msgGrid.move(kMargin, top, gridWidth, kGridHeight);
    top += kGridHeight + kGap;
    int left = kMargin;
    for (ui::CommandButton* button : {&cmdNew, &cmdShow, &cmdSave, &cmdExit}) {
        button->move(left, top, kButtonWidth, kButtonHeight);
        left += kButtonWidth + kGap;
    }
    move(0, 0, gridWidth + 3 * kMargin, top + kButtonHeight + 2 * kMargin);
}

void frmOTCUpload::WireEvents() {
    onLoad = [this] { cmdSave.setEnabled(false); };
    // A finished save turns off Browse, Show and Save. New brings back Browse and Save, and Browse
    // in turn brings back Show.
    cmdNew.onClick = [this] {
        cmdSave.setEnabled(true);
        cmdBrowse.setEnabled(true);
        FocusOn(cmdBrowse);
    };
    cmdBrowse.onClick = [this] { Browse(); };
    cmdShow.onClick = [this] { Show(); };
    cmdSave.onClick = [this] { Save(); };
    cmdExit.onClick = [this] { unload(); };
}

// Cuts the grid back to a heading row with the given number of columns, so earlier data rows go.
// Columns beyond kHeadings get a blank heading and keep their width.
void frmOTCUpload::ResetGrid(int cols) {
    // The heading row is fixed only above rows of data (a grid's fixed rows
    // are fewer than its rows).
    msgGrid.setFixedRows(0);
    msgGrid.setRows(1);
    msgGrid.setCols(cols);
    msgGrid.setFixedCols(0);
    for (int col = 0; col < cols; ++col) {
        msgGrid.setTextMatrix(0, col, col < int(std::size(kHeadings)) ? kHeadings[col].caption : "");
        if (col < int(std::size(kHeadings)))
            msgGrid.setColWidth(col, kHeadings[col].width);
    }
    msgGrid.setRowHeight(0, kRowHeight);
}

void frmOTCUpload::Browse() {
    const std::optional<std::string> file =
        app().fileOpen({"Open", "Excel Workbooks (*.xlsx)|*.xlsx|All files (*.*)|*.*", {}});
    // A cancelled dialog keeps the former path, and Show is enabled either way.
    if (file)
        txtFileName.setText(*file);
    cmdShow.setEnabled(true);
    FocusOn(cmdShow);
}

void frmOTCUpload::Show() {
    // The file is only read; one that cannot be read leaves the heading alone.
    ResetGrid(std::size(kHeadings));
    try {
        const office::Workbook book = office::WorkbookReader::read(Trim(txtFileName.text()));
        const office::Worksheet& sheet = book.activeSheet();
        if (const std::optional<office::CellRange> used = sheet.usedRange()) {
            // Both ends of the range count: columns 2 to 5 give 5 - 2 + 1 = 4.
            const int sheetCols = used->lastColumn - used->firstColumn + 1;
            const int sheetRows = used->lastRow - used->firstRow + 1;
            // A narrow sheet still gets every column, its missing cells blank.
            ResetGrid(std::max<int>(std::size(kHeadings), sheetCols + 1));
            // One row more than the sheet, for the heading: 50 sheet rows need 51 grid rows, and
            // the first of them lands in grid row 1.
            msgGrid.setRows(sheetRows + 1);
            for (int row = 0; row < sheetRows; ++row) {
                msgGrid.setRowHeight(row + 1, kRowHeight);
                for (int col = 0; col < sheetCols; ++col)
                    msgGrid.setTextMatrix(row + 1, col,
                                          sheet.cell(used->firstRow + row, used->firstColumn + col).displayText());
            }
            msgGrid.setFixedRows(1);
        }
    } catch (const office::WorkbookError&) {
        // Drops whatever was filled before the error, so rows() is 1 again and the message branch
        // below runs.
        ResetGrid(std::size(kHeadings));
    }
    if (msgGrid.rows() > 1) {
        cmdShow.setEnabled(false);
        cmdSave.setEnabled(true);
        FocusOn(cmdSave);
    } else {
        app().msgBox("There is No Data's.  Select Correct Excel Sheet", ui::MsgIcon::Information);
        FocusOn(cmdBrowse);
    }
}

void frmOTCUpload::Save() {
    if (Trim(txtFileName.text()).empty()) {
        app().msgBox("Select File Name", ui::MsgIcon::Information);
        FocusOn(cmdBrowse);
        return;
    }
    if (app().msgBox("Do You Want to Save?", ui::MsgIcon::Question, {}, ui::MsgButtons::YesNo) != ui::MsgResult::Yes)
        return;
    // If this throws, the lines below are skipped and the buttons stay as they were.
    SaveOtcRows(msgGrid);
    // With these off, the rows just stored cannot be sent again until New is pressed.
    for (ui::CommandButton* button : {&cmdBrowse, &cmdShow, &cmdSave})
        button->setEnabled(false);
    FocusOn(cmdNew);
}

void SaveOtcRows(ui::FlexGrid& grid) {
    db::Connection& connection = *gMainConnection;
    // Taken once, so every row of the save carries the same time and the look-up after a lost
    // commit can search by it.
    const db::DateTime now = shell::GetServerDate();
    // Pairs a grid row with its text. The texts are string literals, so keeping the pointers is
    // enough.
    std::vector<std::pair<int, const char*>> outcomes;
    // With no row inserted the save writes nothing, so a lost commit answer
    // leaves nothing to look up.
    db::Connection::Statement inserted{"SELECT 1", {}};
    db::Transaction transaction(connection);
    // Row 0 is the grid's own heading. Rows that are skipped below get no outcome, so their Status
    // cell is left alone.
    for (int row = 1; row < grid.rows(); ++row) {
        const std::string origin = Trim(grid.textMatrix(row, kOtcOriginCol));
        const double value = LeadingNumber(grid.textMatrix(row, kOtcNumberCol));
        // A heading or an empty row of the sheet, or no consignment at all.
        if (origin.empty() || origin.size() > kOriginLength || value < 1 || value >= kNumberLimit)
            continue;
        // The range test above has to come first, because converting a double too large for the
        // integer type is undefined. A fraction is cut off.
        const auto number = static_cast<std::int64_t>(value);
        // The search runs on the connection that does the inserts, so it also sees rows added
        // earlier in this loop: a consignment listed twice is stored once and its second row reads
        // "Already Exist".
        if (!connection.query(kFindOtc, {origin, number}).eof()) {
            outcomes.emplace_back(row, "Already Exist");
            continue;
        }
        connection.execute(kInsertOtc, {origin, number, LeadingNumber(grid.textMatrix(row, kOtcPiecesCol)),
                                        LeadingNumber(grid.textMatrix(row, kOtcWeightCol)), now});
        outcomes.emplace_back(row, "Saved");
        // Each insert replaces the previous look-up, so the last row stays. As the rows are
        // committed together, finding that one shows that the whole save was stored.
        inserted = {kInsertedOtc, {origin, number, now}};
    }
    db::CommitOrReadBack(connection, inserted, [&] { transaction.commit(); });
    // Shown once stored: a failed save leaves no row marked saved.
    for (const auto& [row, outcome] : outcomes)
        grid.setTextMatrix(row, kOtcStatusCol, outcome);
}

} // namespace despatchly::manifests
