#include "reports/delivery/frm_reason_wise_report.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>
#include <iterator>
#include <map>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/command.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"

namespace despatchly::reports {

using namespace common;

namespace {

constexpr const char* kRoutine = "sp_Runsheet_Reasonwise";
constexpr const char* kBranches = "SELECT DISTINCT BranchCode FROM tbl_Runsheet_Reason_Temp2 "
                                  "WHERE RunKey = CLIENT_RUN() ORDER BY BranchCode";
constexpr const char* kReasons = "SELECT DISTINCT Reason FROM tbl_Runsheet_Reason_Temp2 "
                                 "WHERE RunKey = CLIENT_RUN() AND COALESCE(Reason, '') <> '' ORDER BY Reason";
constexpr const char* kFigures = "SELECT BranchCode, Reason, SUM(Total_NonDelvd_Docs) AS Docs "
                                 "FROM tbl_Runsheet_Reason_Temp2 WHERE RunKey = CLIENT_RUN() "
                                 "AND COALESCE(Reason, '') <> ''";
constexpr const char* kOfBranch = " AND BranchCode = ?";
constexpr const char* kFigureOrder = " GROUP BY BranchCode, Reason ORDER BY BranchCode, Reason";

constexpr const char* kWrongRange = "Select Correct To Date";
constexpr const char* kProcessed = "Process Completed";
constexpr const char* kNoBranch = "There is No Branch Details";
constexpr const char* kExcelStem = "Runsheet_Reasonwise_Rpt";

constexpr const char* kSummaryCaptions[] = {"Total Docs", "Tot Delvd", "Tot Non Delvy", "Difference"};
constexpr const char* kPercentCaption = "Delvy %";
constexpr int kBranchWidth = 1300;
constexpr int kReasonWidth = 1000;
// The summary columns are wide enough for their captions.
constexpr int kSummaryWidth = 1300;
constexpr int kRowHeight = 280;

const ui::Font kBold{"Verdana", 8.25, true};
const ui::Font kRegular{"Verdana", 8.25, false};

// A count the grid shows; an empty cell is 0.
std::int64_t cellNumber(const std::string& text) {
    std::int64_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

bool isSummary(const std::string& reason) {
    return std::find(std::begin(kReasonSummaries), std::end(kReasonSummaries), reason) != std::end(kReasonSummaries);
}

} // namespace

std::string ReasonDeliveredPercentage(std::int64_t delivered, std::int64_t total) {
    if (total == 0) return {};
    const bool negative = (delivered < 0) != (total < 0) && delivered != 0;
    const std::uint64_t part = static_cast<std::uint64_t>(delivered < 0 ? -delivered : delivered) * 10000;
    const std::uint64_t whole = static_cast<std::uint64_t>(total < 0 ? -total : total);
    std::uint64_t hundredths = part / whole;
    if ((part % whole) * 2 >= whole) ++hundredths;
    std::string fraction = std::to_string(hundredths % 100);
    if (fraction.size() < 2) fraction.insert(0, "0");
    return (negative ? "-" : "") + std::to_string(hundredths / 100) + "." + fraction;
}

frmReasonWiseReport::frmReasonWiseReport(ui::Application& app, gfx::Printers& printers,
                                         std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmReasonWiseReport"),
      lblHeading(add<ui::Label>("lblHeading")),
      lblFromDate(add<ui::Label>("lblFromDate")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      lblToDate(add<ui::Label>("lblToDate")),
      dtpToDate(add<ui::DatePicker>("dtpToDate")),
      cmdProcess(add<ui::CommandButton>("cmdProcess")),
      lblBranch(add<ui::Label>("lblBranch")),
      cboBranch(add<ui::ComboBox>("cboBranch")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdExcel(add<ui::CommandButton>("cmdExcel")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      msgGrid(add<ui::FlexGrid>("msgGrid")) {
    build();
    onLoad = [this] {
        setToday({&dtpFromDate, &dtpToDate});
        for (ui::Control* control : {static_cast<ui::Control*>(&cboBranch), static_cast<ui::Control*>(&cmdShow),
                                     static_cast<ui::Control*>(&cmdExcel)})
            control->setEnabled(false);
    };
    onActivate = [this] { focusFirst({&dtpFromDate}); };
    const KeyStep toExit{ui::key::Escape, [this] { cmdExit.setFocus(); }};
    OnKeyDown(dtpFromDate, {{ui::key::Return, [this] { dtpToDate.setFocus(); }}, toExit});
    OnKeyDown(dtpToDate, {{ui::key::Return, [this] { checkRange(); }}, toExit});
    OnKeyPress(cboBranch, {{ui::key::Return, [this] { cmdShow.setFocus(); }}, toExit});
    cmdProcess.onClick = [this] { process(); };
    cmdShow.onClick = [this] { guarded([this] { show(); }); };
    cmdExcel.onClick = [this] { exportGrid(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmReasonWiseReport::build() {
    setCaption("Reason wise Non Delivery Report.");
    move(0, 0, 15000, 8400);
    for (ui::Control* control : std::initializer_list<ui::Control*>{
             &lblHeading, &lblFromDate, &dtpFromDate, &lblToDate, &dtpToDate, &cmdProcess, &lblBranch, &cboBranch,
             &cmdShow, &cmdExcel, &cmdExit})
        control->setFont(kBold);
    lblHeading.setCaption("Reason wise Non Delivery Details Report");
    lblHeading.setAlignment(ui::TextAlignment::Center);
    lblHeading.move(4500, 120, 6000, 360);
    lblFromDate.setCaption("RS From Date");
    lblFromDate.move(120, 660, 1320, 300);
    dtpFromDate.move(1440, 600, 1800, 360);
    lblToDate.setCaption("RS To Date");
    lblToDate.move(3360, 660, 1200, 300);
    dtpToDate.move(4560, 600, 1800, 360);
    ShowDayMonthYear({&dtpFromDate, &dtpToDate});
    cmdProcess.setCaption("&Process");
    cmdProcess.move(6480, 600, 1200, 360);
    lblBranch.setCaption("Branch");
    lblBranch.move(7800, 660, 720, 300);
    cboBranch.setStyle(ui::ComboStyle::DropDownList);
    cboBranch.move(8520, 600, 1320, 360);
    cmdShow.setCaption("&Show");
    cmdShow.move(9960, 600, 1200, 360);
    cmdExcel.setCaption("&Excel");
    cmdExcel.move(11280, 600, 1200, 360);
    cmdExit.setCaption("E&xit");
    cmdExit.move(12600, 600, 1200, 360);
    msgGrid.move(120, 1140, 14760, 6840);
    msgGrid.setFont(kRegular);
    ui::SetTabOrder({&dtpFromDate, &cmdProcess, &cboBranch, &cmdShow, &cmdExcel, &cmdExit, &msgGrid, &dtpToDate});
}

void frmReasonWiseReport::checkRange() {
    if (!periodInOrder(dtpFromDate, dtpToDate, kWrongRange)) return;
    cmdProcess.setEnabled(true);
    cmdProcess.setFocus();
}

void frmReasonWiseReport::process() {
    const db::DateTime from = dateOf(dtpFromDate);
    const db::DateTime to = dateOf(dtpToDate);
    const bool done = guarded([&] {
        db::Command routine(*gMainConnection, kRoutine);
        routine.addInput("FromDate", db::Value::Kind::DateTime, from);
        routine.addInput("ToDate", db::Value::Kind::DateTime, to);
        routine.execute();
    });
    if (!done) return;
    processed_ = Period{from, to};
    app().msgBox(kProcessed, ui::MsgIcon::Information);
    cmdProcess.setEnabled(false);
    for (ui::Control* control : {static_cast<ui::Control*>(&cboBranch), static_cast<ui::Control*>(&cmdShow),
                                 static_cast<ui::Control*>(&cmdExcel)})
        control->setEnabled(true);
    guarded([this] { LoadReasonBranches(); });
}

void frmReasonWiseReport::LoadReasonBranches() {
    if (!fillChoices(cboBranch, gMainConnection->query(kBranches))) {
        app().msgBox(kNoBranch, ui::MsgIcon::Information);
        cmdExit.setFocus();
        return;
    }
    cboBranch.setFocus();
}

std::vector<std::string> frmReasonWiseReport::FormatReasonGrid(db::Recordset reasonRows) {
    msgGrid.clear();
    msgGrid.setRows(2);
    msgGrid.setFixedRows(1);
    msgGrid.setFixedCols(0);
    std::vector<std::string> reasons;
    for (; !reasonRows.eof(); reasonRows.moveNext()) reasons.push_back(reasonRows.field(std::size_t{0}).asText());
    const bool summarised = std::all_of(std::begin(kReasonSummaries), std::end(kReasonSummaries),
                                        [&](const char* name) {
                                            return std::find(reasons.begin(), reasons.end(), name) != reasons.end();
                                        });
    std::vector<std::string> columns;
    if (summarised) {
        columns.assign(std::begin(kReasonSummaries), std::end(kReasonSummaries));
        std::copy_if(reasons.begin(), reasons.end(), std::back_inserter(columns),
                     [](const std::string& reason) { return !isSummary(reason); });
    }
    const int count = static_cast<int>(columns.size());
    msgGrid.setCols(count + 2);
    msgGrid.setColWidth(0, kBranchWidth);
    msgGrid.setTextMatrix(0, 0, "Branch");
    for (int c = 1; c <= count; ++c) {
        msgGrid.setColWidth(c, c <= 4 ? kSummaryWidth : kReasonWidth);
        msgGrid.setTextMatrix(0, c, c <= 4 ? kSummaryCaptions[c - 1] : columns[static_cast<std::size_t>(c - 1)]);
    }
    msgGrid.setTextMatrix(0, count + 1, kPercentCaption);
    for (int r = 0; r < msgGrid.rows(); ++r) msgGrid.setRowHeight(r, kRowHeight);
    return columns;
}

// The reasons and the figures in one trip.
void frmReasonWiseReport::show() {
    const std::string branch = Trim(cboBranch.text());
    std::string sql = kFigures;
    db::Params params;
    if (!branch.empty()) {
        sql += kOfBranch;
        params.push_back(branch);
    }
    sql += kFigureOrder;
    std::vector<db::Recordset> results = gMainConnection->send({{kReasons, {}}, {sql, params}});
    const std::vector<std::string> columns = FormatReasonGrid(std::move(results[0]));
    shown_ = Shown{processed_ ? *processed_ : Period{dateOf(dtpFromDate), dateOf(dtpToDate)}, branch};
    if (columns.empty()) return;
    std::map<std::string, int> columnOf;
    for (std::size_t c = 0; c < columns.size(); ++c) columnOf[columns[c]] = static_cast<int>(c) + 1;
    const int percentColumn = static_cast<int>(columns.size()) + 1;

    // One row of cells per branch, in the order the branches come.
    std::vector<std::vector<std::string>> rows;
    std::vector<std::array<std::int64_t, 2>> deliveredOfTotal;
    std::string current;
    for (db::Recordset& figures = results[1]; !figures.eof(); figures.moveNext()) {
        const std::string code = figures["BranchCode"].asText();
        if (rows.empty() || code != current) {
            rows.emplace_back(static_cast<std::size_t>(percentColumn + 1));
            rows.back()[0] = code;
            deliveredOfTotal.push_back({0, 0});
            current = code;
        }
        const std::string reason = figures["Reason"].asText();
        const db::Value& docs = figures["Docs"];
        const auto column = columnOf.find(reason);
        if (column == columnOf.end() || docs.isNull()) continue;
        rows.back()[static_cast<std::size_t>(column->second)] = docs.asText();
        if (reason == kReasonSummaries[0]) deliveredOfTotal.back()[1] = docs.asInteger();
        if (reason == kReasonSummaries[1]) deliveredOfTotal.back()[0] = docs.asInteger();
    }
    if (!rows.empty()) {
        msgGrid.setRows(static_cast<int>(rows.size()) + 1);
        for (std::size_t r = 0; r < rows.size(); ++r) {
            rows[r].back() = ReasonDeliveredPercentage(deliveredOfTotal[r][0], deliveredOfTotal[r][1]);
            msgGrid.setRowTexts(static_cast<int>(r) + 1, rows[r]);
        }
        msgGrid.setRow(1);
    }
    addTotals(percentColumn + 1);
}

// Each reason column's sum below the data rows; an empty cell counts 0.
void frmReasonWiseReport::addTotals(int columns) {
    const int totalsRow = msgGrid.rows();
    msgGrid.setRows(totalsRow + 1);
    for (int c = 1; c < columns - 1; ++c) {
        std::int64_t sum = 0;
        for (int r = 1; r < totalsRow; ++r) {
            msgGrid.setRowHeight(r, kRowHeight);
            sum += cellNumber(msgGrid.textMatrix(r, c));
        }
        msgGrid.setTextMatrix(totalsRow, c, std::to_string(sum));
    }
}

void frmReasonWiseReport::exportGrid() {
    // The workbook is named and headed by the counts the grid holds: the
    // period of the Process and the branch of the Show.
    const Shown shown = shown_ ? *shown_ : Shown{{dateOf(dtpFromDate), dateOf(dtpToDate)}, Trim(cboBranch.text())};
    const db::DateTime& from = shown.period.from;
    const db::DateTime& to = shown.period.to;
    const std::string& branch = shown.branch;
    ReportScreen::exportGrid(kExcelStem + DateText(from, "ddMMMyy"), msgGrid,
                             branch.empty() ? std::string{} : "Branch: " + branch,
                             "Runsheet Date " + DateText(from, "dd-MMM-yy") + " - " + DateText(to, "dd-MMM-yy"));
}

} // namespace despatchly::reports
