/*
 * Lists the mobile number entries of a date range in a grid, on paper and in a workbook. Return on
 * the To date checks the period and fills the branch box from the same joined tables and date
 * range that the entries are read from. Show and Print each run the entries query with the dates
 * and branch set at that moment, so a printout follows the controls and not the grid. The export
 * takes the grid itself, and for its titles the choice that Show stored in shown_.
 */
#include "reports/pod/frm_mobile_no_rpt.h"

#include <array>
#include <optional>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"

namespace despatchly::reports {

using namespace common;
using printing::LeftField;
using printing::TextPrint;

namespace {

// Each entry with every run sheet of its number, or alone when none has it;
// the entries without a run sheet come first.
constexpr const char* kEntries =
    " FROM TBL_ND_MOBILE_UPDATE u LEFT JOIN RunsheetMaster m ON m.RunsheetNo = u.DRS_NO "
    "WHERE u.TRAN_DATE >= ? AND u.TRAN_DATE <= ?";
// The flag is selected as well as sorted on, because databases commonly let SELECT DISTINCT be
// ordered only by what it selects. It puts the row without a branch first.
constexpr const char* kBranches = "SELECT DISTINCT m.BranchCode, CASE WHEN m.BranchCode IS NULL THEN 0 ELSE 1 END "
                                  "AS HasBranch";
constexpr const char* kBranchOrder = " ORDER BY HasBranch, m.BranchCode";
constexpr const char* kColumnsRead =
    "SELECT u.TRAN_DATE, m.BranchCode, u.DRS_NO, m.AreaCode, m.StaffCode, u.CONSIGNMENTNO, u.MOBILE_NO";
// The SQL pieces are joined end to end, so each later piece starts with a blank. This one goes
// between the WHERE clause and the order and takes the third parameter. It also drops entries
// without a run sheet, since a null branch equals nothing.
constexpr const char* kOfBranch = " AND m.BranchCode = ?";
// Without DISTINCT the expression can stand in the order alone. The run sheet date comes last and
// settles the order when one entry matches several run sheets of the same number.
constexpr const char* kEntryOrder = " ORDER BY CASE WHEN m.BranchCode IS NULL THEN 0 ELSE 1 END, m.BranchCode, "
                                    "u.TRAN_DATE, u.DRS_NO, u.CONSIGNMENTNO, m.RunsheetDate";

constexpr const char* kPaperForm = "VKM3";
constexpr int kPageLines = 55;
constexpr int kRuleLength = 80;
constexpr double kLineGap = 40;
constexpr int kOtherErrorBlanks = 5;
constexpr const char* kTitle = "Mobile No Entry Report";
constexpr const char* kExcelStem = "MobileNo_Entry_Report_";

// Eight columns are filled; the last three have no caption and stay empty.
constexpr std::array<GridColumn, 11> kColumns = {{{"S No", 700},
                                                  {"Entry Date", 1400},
                                                  {"Branch", 1500},
                                                  {"DRS No", 1600},
                                                  {"AreaCode", 1100},
                                                  {"StaffCode", 2100},
                                                  {"Consign No", 1400},
                                                  {"Mobile No", 1400},
                                                  {"", 1400},
                                                  {"", 900},
                                                  {"", 1900}}};

// The printed line: the grid's columns 0 to 7 in grid order, one blank
// apart, 78 characters.
// Codes are cut to their columns; numbers, the consignment and the mobile
// number are kept whole.
enum class Fit { Left, LeftWhole, RightWhole };
struct PrintField {
    const char* caption;
    int width;
    Fit fit;
};
// The order must match the values array in print, since both are read by the same index. The
// widths add up to 71, and seven blanks between them make 78, which fits under the rule of 80. A
// value kept whole beyond its width pushes the rest of its line to the right.
constexpr std::array<PrintField, 8> kPrintFields = {{{"SNo", 5, Fit::RightWhole},
                                                     {"Entry Date", 10, Fit::Left},
                                                     {"Branch", 8, Fit::Left},
                                                     {"DRS No", 8, Fit::RightWhole},
                                                     {"Area", 6, Fit::Left},
                                                     {"Staff", 8, Fit::Left},
                                                     {"Consign No", 14, Fit::LeftWhole},
                                                     {"Mobile No", 12, Fit::LeftWhole}}};

std::string Fitted(const PrintField& field, std::string_view text) {
    switch (field.fit) {
    case Fit::Left: return LeftField(text, field.width);
    case Fit::LeftWhole: return LeftNumber(text, field.width);
    case Fit::RightWhole: return RightNumber(text, field.width);
    }
    // Reached only for a value outside the enumeration. The switch has no default, so a compiler
    // can warn when a new Fit is not handled.
    return std::string(text);
}

// The fields one blank apart.
template <class Text>
std::string Joined(const Text& texts) {
    // `texts` is called with each field's index. The captions and the data rows both pass through
    // here, which keeps the heading aligned with the columns below it.
    std::string line;
    for (std::size_t i = 0; i < kPrintFields.size(); ++i) {
        if (i > 0) line += gSpaces1;
        line += Fitted(kPrintFields[i], texts(i));
    }
    return line;
}

} // namespace

frmMobileNoRpt::frmMobileNoRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : PodListScreen(app, printers, std::move(programFolder), "frmMobileNoRpt"),
      Label1(add<ui::Label>("Label1")),
      Label2(add<ui::Label>("Label2")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      Label3(add<ui::Label>("Label3")),
      dtpToDate(add<ui::DatePicker>("dtpToDate")),
      Label7(add<ui::Label>("Label7")),
      cboBranch(add<ui::ComboBox>("cboBranch")),
      msgGrid(add<ui::FlexGrid>("msgGrid")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdExcel(add<ui::CommandButton>("cmdExcel")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")) {
    build();
    onLoad = [this] { setToday({&dtpFromDate, &dtpToDate}); };
    onActivate = [this] { focusFirst({&dtpFromDate}); };
    // One step shared by the two dates and the branch box, so that Escape does the same in all
    // three.
    const KeyStep toExit{ui::key::Escape, [this] { cmdExit.setFocus(); }};
    OnKeyDown(dtpFromDate, {{ui::key::Return, [this] { dtpToDate.setFocus(); }}, toExit});
    OnKeyDown(dtpToDate, {{ui::key::Return,
                           [this] {
                               // The branch box is filled from here alone, once the two dates are
                               // in order.
                               if (periodInOrder(dtpFromDate, dtpToDate, "Select Correct To Date"))
                                   guarded([this] { branchList(); });
                           }},
                          toExit});
    OnKeyDown(cboBranch, {{ui::key::Return, [this] { cmdShow.setFocus(); }}, toExit});
    cmdShow.onClick = [this] { guarded([this] { show(); }); };
    cmdExcel.onClick = [this] { exportGrid(); };
    cmdPrint.onClick = [this] { print(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmMobileNoRpt::build() {
    setCaption("Mobile No Entry Report.");
    fixSizeCentred(14640, 8280);
    Label1.setCaption("Mobile No Entry Report");
    Label1.move(5400, 120, 3600, 360);
    // A label is 1080 wide and its control starts where it ends: for From Date the label is at 120
    // and the control runs from 1200 to 3000, clear of the next label at 3240.
    const auto place = [](ui::Label& label, const char* caption, ui::Control& control, int left, int width) {
        label.setCaption(caption);
        label.move(left, 660, 1080, 300);
        control.move(left + 1080, 600, width, 360);
    };
    place(Label2, "From Date", dtpFromDate, 120, 1800);
    place(Label3, "To Date", dtpToDate, 3240, 1800);
    place(Label7, "Branch", cboBranch, 6360, 1800);
    ShowDayMonthYear({&dtpFromDate, &dtpToDate});
    msgGrid.move(120, 1140, 14400, 6000);
    PlaceButtons(4320, 7440, 1560, {&cmdShow, &cmdExcel, &cmdPrint, &cmdExit});
    ui::SetTabOrder({&dtpFromDate, &dtpToDate, &cboBranch, &cmdShow, &msgGrid, &cmdExcel, &cmdPrint, &cmdExit});
    // Done here too, so that the headings are there before the first Show.
    layoutGrid();
}

void frmMobileNoRpt::layoutGrid() {
    LayoutGrid(msgGrid, kColumns);
    msgGrid.setFixedCols(0);
    msgGrid.setColAlignment(0, ui::CellAlign::RightCenter);
    for (int c : {2, 5, 6}) msgGrid.setColAlignment(c, ui::CellAlign::LeftCenter);
    msgGrid.setColAlignment(7, ui::CellAlign::RightCenter);
}

void frmMobileNoRpt::branchList() {
    // Emptied before the query, so the branches of an earlier period are gone even when the new
    // one has none.
    cboBranch.clear();
    db::Recordset branches = gMainConnection->query(std::string(kBranches) + kEntries + kBranchOrder,
                                                    {dateOf(dtpFromDate), dateOf(dtpToDate)});
    if (!fillChoices(cboBranch, std::move(branches))) {
        tellNoRows("There is No Branch Details", std::string{});
        dtpToDate.setFocus();
        return;
    }
    cboBranch.setFocus();
}

db::Recordset frmMobileNoRpt::entries() {
    const db::Params range{dateOf(dtpFromDate), dateOf(dtpToDate)};
    const std::string branch = Trim(cboBranch.text());
    // An empty box stands for all branches, including entries without a run sheet. The parameters
    // follow the order of the question marks: from, to, then the branch.
    if (branch.empty()) return gMainConnection->query(std::string(kColumnsRead) + kEntries + kEntryOrder, range);
    return gMainConnection->query(std::string(kColumnsRead) + kEntries + kOfBranch + kEntryOrder,
                                  {range[0], range[1], branch});
}

void frmMobileNoRpt::show() {
    layoutGrid();
    // Stored so that the export can describe the rows in the grid even after the dates or the
    // branch have been changed.
    shown_ = Shown{dateOf(dtpFromDate), dateOf(dtpToDate), Trim(cboBranch.text())};
    db::Recordset rows = entries();
    GridRows grid(msgGrid);
    for (; !rows.eof(); rows.moveNext())
        grid.add({std::to_string(grid.row()), DateText(rows["TRAN_DATE"], "dd-MM-yyyy"), rows["BranchCode"].asText(),
                  rows["DRS_NO"].asText(), rows["AreaCode"].asText(), rows["StaffCode"].asText(),
                  rows["CONSIGNMENTNO"].asText(), rows["MOBILE_NO"].asText()});
    msgGrid.setFocus();
}

void frmMobileNoRpt::print() {
    // The rows are read again through entries() instead of being taken from the grid, so Print
    // needs no Show before it.
    PrintRows(
        {kPaperForm, kPageLines, kRuleLength, kLineGap, kOtherErrorBlanks},
        [this](TextPrint& out, std::int16_t pageNo) { PrintHeader(out, pageNo); }, [this] { return entries(); },
        [](TextPrint& out, const db::Recordset& row, std::int32_t serial) {
            // The views handed to Joined point into this array, so it has to outlive the print
            // call below.
            const std::string values[] = {std::to_string(serial),
                                          DateText(row["TRAN_DATE"], "dd-MM-yyyy"),
                                          row["BranchCode"].asText(),
                                          row["DRS_NO"].asText(),
                                          row["AreaCode"].asText(),
                                          row["StaffCode"].asText(),
                                          row["CONSIGNMENTNO"].asText(),
                                          row["MOBILE_NO"].asText()};
            out.print({Joined([&](std::size_t i) { return std::string_view(values[i]); })});
        });
}

void frmMobileNoRpt::PrintHeader(TextPrint& out, std::int16_t intPageNo) {
    PageTop top;
    top.blankLines = 0;
    PrintPageTop(out, intPageNo, top);
    out.print();
    out.print({kTitle, " : ", ui::formatDateTime(dtpFromDate.value(), "dd-MMM-yy"), " To : ",
               ui::formatDateTime(dtpToDate.value(), "dd-MMM-yy")});
    // The branch line is left out for all branches, which makes that header one line shorter.
    if (const std::string branch = Trim(cboBranch.text()); !branch.empty()) out.print({"Branch - ", branch});
    out.useCondensedFont();
    const std::string rule = printing::Rule(kRuleLength);
    out.print({rule});
    out.print({Joined([](std::size_t i) { return std::string_view(kPrintFields[i].caption); })});
    out.print({rule});
}

void frmMobileNoRpt::exportGrid() {
    // Before the first Show nothing is stored, and the present dates and branch are used instead.
    const Shown of = shown_ ? *shown_ : Shown{dateOf(dtpFromDate), dateOf(dtpToDate), Trim(cboBranch.text())};
    // The class name is needed: this method hides the inherited one of the same name, and a bare
    // call would look for it here. The dates in the file name carry no separators, unlike those in
    // the heading.
    ReportScreen::exportGrid(std::string(kExcelStem) + DateText(of.from, "ddMMMyy") + "_" + DateText(of.to, "ddMMMyy"),
                             msgGrid, of.branch.empty() ? std::string(kTitle) : std::string(kTitle) + " - Branch: " + of.branch,
                             "Entry From Date " + DateText(of.from, "dd-MMM-yy") + " To Date : " +
                                 DateText(of.to, "dd-MMM-yy"));
}

} // namespace despatchly::reports
