#include "reports/delivery/frm_rs_log_rpt.h"

#include <array>
#include <charconv>

#include "common/help_windows.h"
#include "common/picker_dates.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"

namespace despatchly::reports {

using namespace common;

namespace {

using ui::CellAlign;

// The order list's entries and the fixed ordering each selects. A missing
// value sorts first, as on the firm's server; the line's own number keeps
// rows of equal keys in the order they were entered.
constexpr std::array<ListOrdering, 6> kOrderings = {{
    {"RunsheetNo,SerialNo", "RD.RunsheetNo, COALESCE(RD.SerialNo, 0), RD.LineId"},
    {"Origin,ConsignmentNo", "COALESCE(RD.Origin, ''), COALESCE(RD.ConsignmentNo, 0), RD.LineId"},
    {"EntryTime", "COALESCE(RD.EntryTime, ''), RD.LineId"},
    {"PODScanTime", "COALESCE(RD.PODScanTime, ''), RD.LineId"},
    {"ReasonCode", "COALESCE(RD.ReasonCode, ''), RD.LineId"},
    {"BranchCode,EntryTime", "COALESCE(RD.BranchCode, ''), COALESCE(RD.EntryTime, ''), RD.LineId"},
}};

// The day's lines whose area is known, each entry time as "hh:mi:ss:mmm": a
// scanner line keeps its time so, a line keyed on another screen to the
// second ("hh:mi:ss"), so it shows its thousandths as 000.
constexpr const char* kLines =
    "SELECT AM.AreaName, RD.Origin, RD.ConsignmentNo, RD.RunsheetNo, RD.SerialNo, RD.LoadDetails, RD.ReasonCode, "
    "RD.RunsheetMode, CASE WHEN length(RD.EntryTime) = 8 THEN RD.EntryTime || ':000' ELSE RD.EntryTime END "
    "AS EntryTime, RD.BranchCode, RD.PODScanTime, RD.CreateUser, RD.CreateDate, RD.MachineId, "
    "RD.Weight, RD.PageNo, RD.Bar_RSNo, RD.Mobile_No FROM RunsheetDetails RD "
    "JOIN Run_AreaMaster AM ON AM.AreaCode = RD.AreaCode WHERE RD.RunsheetDate = ?";
// The branch goes through the run sheet header, not the line's own branch.
constexpr const char* kOfBranch =
    " AND RD.RunsheetNo IN (SELECT RunsheetNo FROM RunsheetMaster WHERE RunsheetDate = ? AND BranchCode = ?)";

constexpr const char* kNoRecords = "There is No Records";
constexpr const char* kExcelStem = "RUNSHEET_LOG_RPT";

const std::array<AlignedColumn, 18> kColumns = {{{"Area Name", 1800},
                                                 {"Origin", 1000, CellAlign::LeftCenter},
                                                 {"Consign. No", 1800, CellAlign::RightCenter},
                                                 {"RS No.", 1300, CellAlign::LeftCenter},
                                                 {"RS SNo", 1100, CellAlign::LeftCenter},
                                                 {"Load", 700},
                                                 {"Reason", 900},
                                                 {"RS Mode", 1200, CellAlign::RightCenter},
                                                 {"Entry Time", 1800, CellAlign::LeftCenter},
                                                 {"Branch", 2000},
                                                 {"PODScanTime", 1600},
                                                 {"CreateUser", 1600},
                                                 {"CreateDate", 2400},
                                                 {"MachineId", 1800},
                                                 {"Weight", 1000},
                                                 {"PageNo", 800},
                                                 {"Bar_RSNo", 1300},
                                                 {"MOBILE_NO", 1600}}};

// A run sheet number as typed: digits only, else none.
std::optional<std::int64_t> runsheetNumber(const std::string& text) {
    std::int64_t number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || stop != end || text.front() == '-') return std::nullopt;
    return number;
}

} // namespace

// One "..." button: the box it fills, what it offers and where the focus
// goes after a choice.
struct frmRSLog_Rpt::LookUp {
    ui::CommandButton& button;
    ui::TextBox& box;
    const char* query;
    std::array<const char*, 3> fields;
    std::array<const char*, 3> headings;
    const char* table;
    ui::Control& next;
};

frmRSLog_Rpt::frmRSLog_Rpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmRSLog_Rpt"),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      cmdExcel(add<ui::CommandButton>("cmdExcel")),
      msgManifest(add<ui::FlexGrid>("msgManifest")),
      lblTitle(add<ui::Label>("lblTitle")),
      lblDate(add<ui::Label>("lblDate")),
      dtpDate(add<ui::DatePicker>("dtpDate")),
      lblOrigin(add<ui::Label>("lblOrigin")),
      txtOrigin(add<ui::TextBox>("txtOrigin")),
      cmdFindOrigin(add<ui::CommandButton>("cmdFindOrigin")),
      lblBranch(add<ui::Label>("lblBranch")),
      txtBranch(add<ui::TextBox>("txtBranch")),
      cmdFindBranch(add<ui::CommandButton>("cmdFindBranch")),
      lblRunsheetNo(add<ui::Label>("lblRunsheetNo")),
      txtRunsheetNo(add<ui::TextBox>("txtRunsheetNo")),
      cmdFindRSNo(add<ui::CommandButton>("cmdFindRSNo")),
      lblMachineId(add<ui::Label>("lblMachineId")),
      txtMachineId(add<ui::TextBox>("txtMachineId")),
      cmdFindMachine(add<ui::CommandButton>("cmdFindMachine")),
      lblOrderBy(add<ui::Label>("lblOrderBy")),
      cboOrderBy(add<ui::ComboBox>("cboOrderBy")) {
    build();
    rowCommands({&cmdExcel});
    onLoad = [this] {
        setToday({&dtpDate});
        cmdShow.setEnabled(false);
        cmdExcel.setEnabled(false);
        FillOrderings(cboOrderBy, kOrderings);
    };
    // The date takes the focus, and with it its default, when the screen
    // opens, not each time a look-up window hands the screen back: the date
    // a look-up listed stays the date Show reads.
    onActivate = [this] {
        if (opened_) return;
        opened_ = true;
        focusFirst({&dtpDate});
    };
    defaultOnFocus(dtpDate);
    OnKeyDown(dtpDate, {{ui::key::Return, [this] { dateEntered(); }},
                        {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    OnKeyDown(msgManifest, {{ui::key::Return,
                             [this] {
                                 cmdExcel.setEnabled(true);
                                 cmdExcel.setFocus();
                             }},
                            {ui::key::Escape,
                             [this] {
                                 msgManifest.setVisible(false);
                                 cmdExit.setFocus();
                             }}});
    const LookUp lookUps[] = {
        {cmdFindOrigin, txtOrigin,
         "SELECT DISTINCT Origin FROM RunsheetDetails WHERE RunsheetDate = ? ORDER BY Origin",
         {"Origin", "", ""}, {"DRS Origin", "", ""}, "RunsheetDetails", cmdFindBranch},
        {cmdFindBranch, txtBranch,
         "SELECT DISTINCT BranchCode FROM RunsheetMaster WHERE RunsheetDate = ? ORDER BY BranchCode",
         {"BranchCode", "", ""}, {"Branch Code", "", ""}, "RUNSHEETMASTER", cmdFindRSNo},
        {cmdFindRSNo, txtRunsheetNo,
         "SELECT DISTINCT RunsheetNo, AreaCode, BranchCode FROM RunsheetMaster WHERE RunsheetDate = ? "
         "ORDER BY RunsheetNo, AreaCode, BranchCode",
         {"RUNSHEETNO", "AreaCode", "BranchCode"}, {"RUNSHEET NO", "Area Code", "Branch Code"}, "RUNSHEETMASTER",
         cmdFindMachine},
        {cmdFindMachine, txtMachineId,
         "SELECT DISTINCT MachineId FROM RunsheetDetails WHERE RunsheetDate = ? ORDER BY MachineId",
         {"MACHINEID", "", ""}, {"MACHINE ID", "", ""}, "RUNSHEETDETAILS", cmdShow},
    };
    for (const LookUp& l : lookUps) l.button.onClick = [this, l] { lookUp(l); };
    cmdShow.onClick = [this] { show(); };
    cmdExcel.onClick = [this] { exportGrid(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmRSLog_Rpt::build() {
    setCaption("Runsheet Log Report.");
    move(0, 0, 17040, 10260);
    const ui::Font bold{"Verdana", 8.25, true};
    const ui::Font plain{"Verdana", 8.25, false};
    lblTitle.setCaption("Runsheet Log Report");
    lblTitle.setAlignment(ui::TextAlignment::Center);
    lblTitle.setFont({"Verdana", 9, true});
    lblTitle.move(5460, 60, 6000, 255);
    const FilterPlace filters[] = {{lblDate, "Date", dtpDate, 120, 1800},
                                   {lblOrigin, "Origin", txtOrigin, 2040, 900},
                                   {lblBranch, "Branch Code", txtBranch, 3420, 1300},
                                   {lblRunsheetNo, "Runsheet No.", txtRunsheetNo, 5200, 1500},
                                   {lblMachineId, "Machine Id", txtMachineId, 7180, 1900},
                                   {lblOrderBy, "Order By", cboOrderBy, 9560, 2600}};
    PlaceFilters(filters, 420);
    for (const FilterPlace& f : filters) {
        f.label.setFont(bold);
        f.box.setFont(plain);
    }
    // Each look-up button right of its box, the boxes after the date.
    const std::array<ui::CommandButton*, 4> finds = {&cmdFindOrigin, &cmdFindBranch, &cmdFindRSNo, &cmdFindMachine};
    for (std::size_t i = 0; i < finds.size(); ++i) {
        const FilterPlace& box = filters[i + 1];
        finds[i]->setCaption("...");
        finds[i]->setFont({"Verdana", 9, false});
        finds[i]->move(box.left + box.width, 690, 360, 330);
    }
    dtpDate.setFont(bold);
    ShowDayMonthYear({&dtpDate});
    cboOrderBy.setStyle(ui::ComboStyle::DropDownList);
    PlaceButtons({&cmdShow, &cmdExcel, &cmdExit}, 12600, 630, 1300, 100);
    for (ui::CommandButton* button : {&cmdShow, &cmdExcel, &cmdExit}) button->setFont(bold);
    cmdShow.setCaption("&Show");
    cmdExcel.setCaption("&Excel");
    cmdExit.setCaption("E&xit");
    msgManifest.setFont(plain);
    msgManifest.move(37, 1140, 16845, 8790);
    ui::SetTabOrder({&cmdShow, &cmdExit, &cmdExcel, &msgManifest, &dtpDate, &txtOrigin, &cmdFindOrigin, &txtBranch,
                     &cmdFindBranch, &txtRunsheetNo, &cmdFindRSNo, &txtMachineId, &cmdFindMachine, &cboOrderBy});
}

// The same Enter moves on to the origin look-up whether or not the date had
// to be moved into the working month; only a date that stood in it opens
// Show.
void frmRSLog_Rpt::dateEntered() {
    if (inWorkingMonth(dtpDate, WorkingDay::Picked, std::nullopt, &cmdFindOrigin)) {
        cmdShow.setEnabled(true);
        cmdFindOrigin.setFocus();
    }
}

// After a choice the focus moves on (Show while still disabled keeps it on
// the button); without one it stays on the button.
void frmRSLog_Rpt::lookUp(const LookUp& lookUp) {
    gLookupValue1.clear();
    gLookupValue2.clear();
    gLookupValue3.clear();
    lookUp.box.setText("");
    const bool listed = guarded([&] {
        frmHelp3 help(app());
        help.GridExecute(lookUp.query, {dateOf(dtpDate)}, lookUp.fields[0], lookUp.fields[1], lookUp.fields[2],
                         "Runsheet Details", lookUp.headings[0], lookUp.headings[1], lookUp.headings[2],
                         lookUp.table);
    }, false);
    if (!listed || Trim(gLookupValue1).empty()) {
        lookUp.button.setFocus();
        return;
    }
    lookUp.box.setText(gLookupValue1);
    focusFirst({&lookUp.next, &lookUp.button});
}

void frmRSLog_Rpt::show() {
    LayoutGrid(msgManifest, kColumns);
    msgManifest.setFixedCols(0);
    std::string sql = kLines;
    db::Params params{dateOf(dtpDate)};
    bool none = false;
    if (const std::string origin = Trim(txtOrigin.text()); !origin.empty()) {
        sql += " AND RD.Origin = ?";
        params.push_back(origin);
    }
    if (const std::string branch = Trim(txtBranch.text()); !branch.empty()) {
        sql += kOfBranch;
        params.push_back(dateOf(dtpDate));
        params.push_back(branch);
    }
    if (const std::string typed = Trim(txtRunsheetNo.text()); !typed.empty()) {
        const std::optional<std::int64_t> number = runsheetNumber(typed);
        none = !number;
        sql += " AND RD.RunsheetNo = ?";
        params.emplace_back(number.value_or(0));
    }
    if (const std::string machine = Trim(txtMachineId.text()); !machine.empty()) {
        sql += " AND RD.MachineId = ?";
        params.push_back(machine);
    }
    sql += " ORDER BY " + OrderingOf(cboOrderBy, kOrderings);
    guarded([&] {
        // A run sheet number that is no number matches no line.
        const long long lines = none ? 0 : readShow(msgManifest, sql, params);
        shownDay_ = dtpDate.value();
        if (lines == 0) {
            app().msgBox(kNoRecords, ui::MsgIcon::Information);
            cmdExit.setFocus();
            return;
        }
        msgManifest.setRow(1);
        msgManifest.setCol(0);
        msgManifest.setVisible(true);
    });
}

// Named and headed after the day of the grid's Show (the picker's day
// before any Show).
void frmRSLog_Rpt::exportGrid() {
    const std::chrono::local_seconds day = shownDay_.value_or(dtpDate.value());
    ReportScreen::exportGrid(kExcelStem + ui::formatDateTime(day, "dd-MMM"), msgManifest, "RUNSHEET ENTRIES REPORT",
                             "RUNSHEET DATE:" + ui::formatDateTime(day, "dd-MM-yyyy"));
}

} // namespace despatchly::reports
