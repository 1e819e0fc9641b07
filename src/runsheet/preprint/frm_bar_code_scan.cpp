/*
 * Gives run sheet lines that have no page yet a page and barcode DRS number, one line at a time.
 * Find picks a run sheet of the chosen day, and LoadGrid lists its open lines, or those of its
 * whole branch, with the pairs each run sheet already uses. Leaving a list cell runs CellLeft,
 * which fills in the other half of the pair, and a row's button runs SaveRow, which checks the
 * pair and writes it. loadedDate_ keeps the day the grid was filled for, so changing the date box
 * afterwards does not redirect a save.
 */
#include "runsheet/preprint/screen_dates.h"
#include "runsheet/preprint/frm_bar_code_scan.h"

#include "common/help_windows.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "common/typed_numbers.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <string>
#include <vector>

namespace despatchly::runsheet {

using namespace common;

namespace {

// NULL and 0 both stand for no page. The COALESCE keeps lines with a NULL mode, which a bare
// comparison with 'Manual' would drop.
constexpr const char* kRunsheetsWithUnpagedLines =
    "SELECT DISTINCT RunsheetNo, BranchCode, AreaCode FROM RunsheetDetails WHERE RunsheetDate = ? "
    "AND (PageNo IS NULL OR PageNo = 0) AND COALESCE(RunsheetMode, '') <> 'Manual' ORDER BY RunsheetNo";
constexpr const char* kLinesSelect =
    "SELECT RunsheetNo, AreaCode, Origin, ConsignmentNo FROM RunsheetDetails WHERE RunsheetDate = ? "
    "AND (PageNo IS NULL OR PageNo = 0) AND COALESCE(RunsheetMode, '') <> 'Manual' ";
const std::string kLinesOfRunsheet =
    std::string(kLinesSelect) + "AND RunsheetNo = ? ORDER BY RunsheetNo, Origin, ConsignmentNo";
// The run sheet number is an alternative to the branch, so lines of the picked run sheet are
// listed even when their own BranchCode is NULL or different.
const std::string kLinesOfBranch =
    std::string(kLinesSelect) + "AND (BranchCode = ? OR RunsheetNo = ?) ORDER BY RunsheetNo, Origin, ConsignmentNo";
// Pairs come only from lines of the run sheet that already have a page. Without one both lists are
// empty, and SaveRow turns every row of that run sheet away.
constexpr const char* kPagePairs =
    "SELECT DISTINCT PageNo, Bar_RSNo FROM RunsheetDetails WHERE RunsheetNo = ? AND RunsheetDate = ? "
    "AND PageNo IS NOT NULL ORDER BY PageNo, Bar_RSNo";
constexpr const char* kSaveLine =
    "UPDATE RunsheetDetails SET PageNo = ?, Bar_RSNo = ? WHERE RunsheetDate = ? AND Origin = ? "
    "AND ConsignmentNo = ? AND RunsheetNo = ?";

// Column widths in the grid's character units, and a unit in twips.
constexpr double kWidths[] = {13, 13.25, 9.87, 18.37, 9.62, 17.25, 12.75};
// A width of 13 units becomes 1456 twips; fractions of a twip are cut off.
constexpr double kTwipsPerUnit = 112;
constexpr const char* kHeadings[] = {"Runsheet No", "Area Code", "Origin", "Consignment No", "Page No",
                                     "BarCode DRS No", "Function"};

// The same index in both lists makes one pair, and CellLeft and SaveRow rely on that. A page with
// two numbers is therefore listed twice: pages 3, 3 beside numbers 7001, 7002.
struct PagePairs {
    std::vector<std::string> pages;
    std::vector<std::string> numbers;
};

PagePairs pairsOf(std::int64_t runsheetNo, const db::DateTime& date) {
    PagePairs pairs;
    for (db::Recordset rows = gMainConnection->query(kPagePairs, {runsheetNo, date}); !rows.eof(); rows.moveNext()) {
        pairs.pages.push_back(rows.field(0).asText());
        pairs.numbers.push_back(rows.field(1).asText());
    }
    return pairs;
}

} // namespace

frmBarCode_Scan::frmBarCode_Scan(ui::Application& app, const std::filesystem::path& programFolder)
    : ui::Form(app, "frmBarCode_Scan"),
      lblTitle(add<ui::Label>("lblTitle")),
      dtpRSDate(add<ui::DatePicker>("dtpRSDate")),
      cmdFind(add<ui::CommandButton>("cmdFind")),
      txtRSNo(add<ui::TextBox>("txtRSNo")),
      sp1(add<ui::SpreadGrid>("sp1")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdExit(add<ui::CommandButton>("cmdExit")) {
    LayOut();
    Wire();
    LoadBackground(*this, programFolder);
    onLoad = [this] {
        dtpRSDate.setValue(PcToday(this->app()));
    };
}

void frmBarCode_Scan::LayOut() {
    setCaption("Runsheet Barcode DRS No. Scanning");
    move(0, 0, 12405, 9555);
    lblTitle.setCaption("Runsheet - DRS barcode scanning");
    lblTitle.setFontBold(true);
    lblTitle.move(240, 120, 6000, 375);
    ui::Label& lblRSDate = add<ui::Label>("lblRSDate");
    lblRSDate.setCaption("Runsheet Date");
    lblRSDate.move(240, 660, 1440, 300);
    dtpRSDate.move(1800, 660, 1800, 330);
    dtpRSDate.setFormat(ui::DateFormat::Custom);
    dtpRSDate.setCustomFormat("dd-MMM-yyyy");
    cmdFind.setCaption("...");
    cmdFind.move(3720, 660, 420, 330);
    ui::Label& lblRSNo = add<ui::Label>("lblRSNo");
    lblRSNo.setCaption("Branch Name");
    lblRSNo.move(4560, 660, 1320, 300);
    txtRSNo.move(6000, 660, 1500, 330);
    // Locked because LoadGrid takes this text as the branch to search for; it is filled from the
    // look-up.
    txtRSNo.setLocked(true);
    sp1.move(240, 1200, 11820, 6960);
    sp1.setMaxCols(kFunction);
    sp1.setMaxRows(0);
    // Columns count from 1 and the two arrays from 0, hence the col - 1. Row 0 holds the headings.
    for (int col = kRunsheetNo; col <= kFunction; ++col) {
        sp1.setCellText(col, 0, kHeadings[col - 1]);
        sp1.setColWidth(col, static_cast<int>(kWidths[col - 1] * kTwipsPerUnit));
    }
    sp1.setProtect(true);
    cmdNew.setCaption("&New");
    cmdNew.move(4080, 8400, 1215, 450);
    cmdExit.setCaption("E&xit");
    cmdExit.move(5520, 8400, 1215, 450);
}

void frmBarCode_Scan::Wire() {
    // A handled key is set to 0 so that nothing further acts on it; other keys return first and
    // pass through unchanged.
    dtpRSDate.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) cmdFind.setFocus();
        else if (key == ui::key::Escape) cmdExit.setFocus();
        else return;
        key = 0;
    };
    cmdFind.onKeyDown = [this](int& key, int) {
        if (key != ui::key::Escape) return;
        key = 0;
        // New disables this button, and a disabled control cannot take the focus, so it is enabled
        // first.
        cmdNew.setEnabled(true);
        cmdNew.setFocus();
    };
    cmdFind.onClick = [this] { Find(); };
    cmdNew.onClick = [this] { New(); };
    cmdExit.onClick = [this] { unload(); };
    sp1.onButtonClicked = [this](int col, int row) {
        if (col == kFunction) SaveRow(row);
    };
    // The event comes at the start and at the end of editing; only the end, in the two list
    // columns, matters here.
    sp1.onEditMode = [this](int col, int row, bool starting, bool) {
        if (!starting && (col == kPageNo || col == kBarRSNo)) CellLeft(col, row);
    };
}

// Rows already in the grid stay, and still save under loadedDate_. The button comes back on Esc in
// cmdFind or after a search without lines.
void frmBarCode_Scan::New() {
    dtpRSDate.setValue(PcToday(app()));
    txtRSNo.setText("");
    cmdNew.setEnabled(false);
    dtpRSDate.setFocus();
}

void frmBarCode_Scan::Find() {
    // The look-up answers through these shared values, so they are emptied first; otherwise
    // closing it without a pick would load the previous choice again.
    gLookupValue1.clear();
    gLookupValue2.clear();
    gLookupValue3.clear();
    frmHelp3 help(app());
    help.GridExecute(kRunsheetsWithUnpagedLines, {PickedDay(dtpRSDate)}, "RunsheetNo", "BranchCode", "AreaCode",
                     "Runsheet Master", "Runsheet No", "Branch Name", "Area Code", "RunsheetDetails");
    if (Trim(gLookupValue1).empty()) return;
    // Must be set before LoadGrid, which reads the branch back from this box.
    txtRSNo.setText(gLookupValue2);
    LoadGrid(TypedKey(gLookupValue1));
}

void frmBarCode_Scan::LoadGrid(std::int64_t runsheetNo) {
    // Going through 0 rows drops the old cells, so a search that finds nothing leaves one blank
    // row.
    sp1.setMaxRows(0);
    sp1.setMaxRows(1);
    const db::DateTime date = PickedDay(dtpRSDate);
    loadedDate_ = date;
    const std::string branch = Trim(txtRSNo.text());
    // Without a branch the search narrows to the picked run sheet alone.
    db::Recordset lines = branch.empty() ? gMainConnection->query(kLinesOfRunsheet, {date, runsheetNo})
                                         : gMainConnection->query(kLinesOfBranch, {date, branch, runsheetNo});
    if (lines.eof()) {
        app().msgBox("There is No Records to Display", ui::MsgIcon::Information);
        cmdNew.setEnabled(true);
        cmdExit.setFocus();
        return;
    }
    sp1.setMaxRows(static_cast<int>(lines.recordCount()));
    // A branch's lines can span several run sheets, so the pairs are read once for each number and
    // reused: 40 lines of one run sheet cost one query.
    std::map<std::int64_t, PagePairs> pairs;
    for (int row = 1; !lines.eof(); lines.moveNext(), ++row) {
        const std::int64_t number = lines.field(0).asInteger();
        sp1.setCellText(kRunsheetNo, row, Trim(lines.field(0).asText()));
        sp1.setCellText(kAreaCode, row, lines.field(1).asText());
        sp1.setCellText(kOrigin, row, lines.field(2).asText());
        sp1.setCellText(kConsignmentNo, row, Trim(lines.field(3).asText()));
        for (int col = kRunsheetNo; col <= kConsignmentNo; ++col) sp1.setLocked(col, row, true);
        auto found = pairs.find(number);
        if (found == pairs.end()) found = pairs.emplace(number, pairsOf(number, date)).first;
        sp1.setCellType(kPageNo, row, ui::SpreadCellType::ComboBox);
        sp1.setComboItems(kPageNo, row, found->second.pages);
        sp1.setCellType(kBarRSNo, row, ui::SpreadCellType::ComboBox);
        sp1.setComboItems(kBarRSNo, row, found->second.numbers);
        sp1.setCellType(kFunction, row, ui::SpreadCellType::Button);
        sp1.setCellText(kFunction, row, "Save");
    }
}

// Selects the row from its first column up to the cell in question, after the message is closed,
// so the user returns to the right place.
void frmBarCode_Scan::Point(int row, int col, const char* message) {
    app().msgBox(message, ui::MsgIcon::Information);
    sp1.setSelection(kRunsheetNo, row, col, row);
    sp1.setFocus();
}

// A pair is saved only as the row's lists offer it.
void frmBarCode_Scan::SaveRow(int row) {
    const std::string page = Trim(sp1.cellText(kPageNo, row));
    const std::string number = Trim(sp1.cellText(kBarRSNo, row));
    const std::vector<std::string> pages = sp1.comboItems(kPageNo, row);
    const std::vector<std::string> numbers = sp1.comboItems(kBarRSNo, row);
    // The page is tested by itself first, so that the message points at the cell that needs
    // changing.
    if (page.empty() || std::ranges::find(pages, page) == pages.end()) return Point(row, kPageNo, "Select Page No");
    // Both halves must match at the same index. With pairs 1/501 and 2/502, page 1 with number 502
    // is refused although each list contains its value.
    bool offered = false;
    for (std::size_t k = 0; k < pages.size() && k < numbers.size(); ++k)
        offered = offered || (pages[k] == page && numbers[k] == number);
    if (number.empty() || !offered) return Point(row, kBarRSNo, "Select Barcode DRS No");
    db::Transaction transaction(*gMainConnection);
    // LoadGrid has set loadedDate_ before any row gets its button, so it holds a value here. The
    // line is found by the row's locked cells, and the origin is trimmed because the grid shows it
    // as stored.
    transaction.commitWith({{kSaveLine,
                             {BoxCount(page), TypedKey(number),
                              *loadedDate_, Trim(sp1.cellText(kOrigin, row)),
                              TypedKey(sp1.cellText(kConsignmentNo, row)),
                              TypedKey(sp1.cellText(kRunsheetNo, row))},
                             true}});
}

// Leaving a page or number cell shows the other half of its pair.
void frmBarCode_Scan::CellLeft(int col, int row) {
    if (Trim(sp1.cellText(col, row)).empty())
        return Point(row, col, col == kPageNo ? "Select Page No" : "Select BarCode DRS No");
    // The position is carried over, not the text, so a repeated page still leads to its own
    // number: with pages 3, 3 and numbers 7001, 7002, choosing the second 3 shows 7002.
    const int chosen = sp1.comboIndex(col, row);
    const int other = col == kPageNo ? kBarRSNo : kPageNo;
    // Without a chosen entry, or with a shorter list opposite, the other cell is left alone and
    // SaveRow judges the pair.
    if (chosen >= 0 && chosen < static_cast<int>(sp1.comboItems(other, row).size()))
        sp1.setComboIndex(other, row, chosen);
}

} // namespace despatchly::runsheet
