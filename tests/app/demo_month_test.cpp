// The demo station as a newcomer meets it: `despatchly-station demo` fills
// the month up to today with a quiet station's work, and every report and
// query screen, opened through its menu command, shows rows of that month.
// The station is made once for all the cases.

#include "demo_station.h"
#include "reports/cell_faults.h"

#include "app/demo_program.h"
#include "common/shared_state.h"
#include "grid/cell_grid.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/list_controls.h"
#include "platform/ui/menu.h"
#include "platform/ui/spread_grid.h"
#include "platform/ui/text_box.h"
#include "shell/main_window.h"
#include "server/database_names.h"
#include "shell/configuration.h"
#include "shell/menu_commands.h"
#include "support/pc_processes.h"
#include "support/qt_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <sstream>

namespace despatchly::app {
namespace {

const QApplication& kQt = testing::QtTestApplication();

using namespace std::chrono;

// The quiet demo station, made on first use and kept for every case of the
// run.
class SharedDemo : public ::testing::Environment {
public:
    static DemoStation& station() {
        if (!station_)
            station_ = std::make_unique<DemoStation>();
        return *station_;
    }
    void TearDown() override { station_.reset(); }

private:
    static std::unique_ptr<DemoStation> station_;
};

std::unique_ptr<DemoStation> SharedDemo::station_;
[[maybe_unused]] ::testing::Environment* const kSharedDemo = ::testing::AddGlobalTestEnvironment(new SharedDemo);

// The program logged in on the shared demo station as its ADMIN.
class DemoMonth : public ::testing::Test {
protected:
    void SetUp() override {
        DemoStation& demo = SharedDemo::station();
        ASSERT_EQ(demo.code, 0) << demo.err.str();
        ASSERT_NE(demo.out.str().find("Filled the month up to today"), std::string::npos)
            << demo.out.str() << demo.err.str();
        program = std::make_unique<DemoProgram>("ADMIN", "DEMO123");
    }
    void TearDown() override { program.reset(); }

    std::unique_ptr<DemoProgram> program;
};

// A report or query screen: its menu command, the form it opens, the grid
// that shows its rows and, for a box on its keyboard road that needs one,
// what is typed or picked there (a "@" stands for a delivered consignment of
// the demo month).
struct ReportCase {
    const char* item;
    const char* form;
    const char* grid;
    const char* box = "";
    const char* typed = "";
    // A screen whose rows are chosen off its keyboard road: its steps.
    std::function<void(ui::headless::Driver&, ui::Form&)> road = {};
    // What the screen tells on the way, if anything.
    const char* told = "";
    // A button pressed after the keyboard road's (a Show after a Process).
    const char* then = "";
    // A column of the grid whose first row holds an amount above nought.
    int amountCol = -1;
    // The work table the screen's server routine fills, if any.
    const char* workTable = "";
};

class DemoMonthReports : public DemoMonth, public ::testing::WithParamInterface<ReportCase> {};

// The date a picker takes: a period from the first of the month to today,
// a single day yesterday (its run sheets are closed; on the first of the
// month, today).
local_seconds DemoDate(const ui::headless::Driver& driver, const std::string& picker) {
    const local_days today = floor<days>(const_cast<ui::headless::Driver&>(driver).clock().now());
    const year_month_day ymd{today};
    const local_days first{ymd.year() / ymd.month() / 1};
    if (picker.find("From") != std::string::npos)
        return local_seconds{first};
    if (picker.find("To") != std::string::npos || today == first)
        return local_seconds{today};
    return local_seconds{today - days{1}};
}

// The COD cumulative report: the month processed, then shown.
void ProcessedCodMonth(ui::headless::Driver& driver, ui::Form& form) {
    for (const char* picker : {"dtpFromDate", "dtpToDate"})
        driver.setDate(picker, DemoDate(driver, picker));
    driver.click("cmdProcess");
    form.get<ui::ComboBox>("cboReport").setListIndex(0);
    driver.click("cmdShow");
}

// The paper run sheet report: yesterday's run sheet by its number.
void YesterdaysManualRunsheet(ui::headless::Driver& driver, ui::Form&) {
    driver.click("cmdEnter");
    const local_seconds day = DemoDate(driver, "dtpRunsheetDate");
    driver.setDate("dtpRunsheetDate", day);
    driver.press(ui::key::Return);
    const year_month_day ymd{floor<days>(day)};
    db::Recordset sheet = common::gMainConnection->query(
        "SELECT RunsheetNo FROM RunsheetMaster WHERE RunsheetMode = 'Manual' AND RunsheetDate = ?",
        {db::DateTime::date(int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())))});
    ASSERT_FALSE(sheet.eof());
    driver.type(sheet.field(0).asText());
    driver.press(ui::key::Return);
}

// The non-delivery documents of a day: today's, whose actions were taken
// this morning, shown.
void TodaysActions(ui::headless::Driver& driver, ui::Form&) {
    driver.setDate("dtpFromDate", DemoDate(driver, "dtpToDate"));
    driver.press(ui::key::Return);
    driver.click("cmdShow");
}

// The COD report's period is today; its first kind is chosen and shown.
void FirstCodReportKind(ui::headless::Driver& driver, ui::Form& form) {
    form.get<ui::ComboBox>("cboReport").setListIndex(0);
    driver.click("cmdShow");
}

// The delivery expense invoices of the month: the period and the incoming
// kind given, then "Show Inv Details".
void InvoicesOfTheMonth(ui::headless::Driver& driver, ui::Form& form) {
    for (const char* picker : {"dtpFromDate", "dtpToDate"})
        driver.setDate(picker, DemoDate(driver, picker));
    driver.focus("dtpFromDate");
    driver.press(ui::key::Return);
    driver.press(ui::key::Return);
    form.get<ui::ComboBox>("cboType").setText("Incoming");
    driver.press(ui::key::Return);
    driver.press(ui::key::Return);
    driver.click("cmdInvoice");
}

// Each picker of the screen given its demo date.
void GiveDates(ui::headless::Driver& driver, ui::Form& form) {
    for (const std::unique_ptr<ui::Control>& control : form.controls())
        if (dynamic_cast<ui::DatePicker*>(control.get()))
            driver.setDate(control->name(), DemoDate(driver, control->name()));
}

// The area-wise delivery report of the station's branch over all its areas.
void AllAreasOfTheBranch(ui::headless::Driver& driver, ui::Form&) {
    driver.setDate("dtpFromDate", DemoDate(driver, "dtpFromDate"));
    driver.press(ui::key::Return);
    driver.pick("cboBCode", "ZNP");
    driver.click("chKArea");
    driver.click("cmdShow");
}

// The incoming manifests of the day from the first sending station listed.
void FirstStationsManifests(ui::headless::Driver& driver, ui::Form& form) {
    driver.setDate("dtpFromDate", DemoDate(driver, "dtpFromDate"));
    driver.press(ui::key::Return);
    form.get<ui::ListBox>("lstDestn").setListIndex(0);
    driver.press(ui::key::Return);
    driver.click("cmdShow");
}

// The manifest action letter's lines of an origin in a status.
ReportCase LetterLines(const char* origin, const char* status) {
    return {"mnu_IMF_Action", "frmIncMFLetterRpt", "msgGrid", "cboStatus", status,
            [=](ui::headless::Driver& driver, ui::Form&) {
                driver.setDate("dtpManifestDate", DemoDate(driver, "dtpManifestDate"));
                driver.press(ui::key::Return);
                driver.pick("cboOrigin", origin);
                driver.press(ui::key::Return);
                driver.pick("cboStatus", status);
                driver.press(ui::key::Return);
                driver.click("cmdShow");
            }};
}

// The delivery expenses of the month summed per city: processed, every
// city ticked, shown.
void ProcessedExpenseCities(ui::headless::Driver& driver, ui::Form& form) {
    GiveDates(driver, form);
    driver.focus("dtpFromDate");
    driver.press(ui::key::Return);
    driver.press(ui::key::Return);
    driver.click("cmdProcess");
    driver.press(ui::key::Return);
    driver.click("chkSelect");
    driver.focus("lstDestn");
    driver.press(ui::key::Return);
    driver.click("cmdShow");
}

// The delivery expenses of the month of one delivery type, every station
// ticked, shown.
ReportCase ExpensesOf(const char* type) {
    return {"mnu_Delivery_Expenses_Rpt", "frmDeliveryExpensesRpt", "msgGrid", "cboType", type,
            [=](ui::headless::Driver& driver, ui::Form& form) {
                GiveDates(driver, form);
                driver.focus("dtpFromDate");
                driver.press(ui::key::Return);
                driver.press(ui::key::Return);
                driver.pick("cboType", std::string(type));
                driver.press(ui::key::Return);
                driver.press(ui::key::Return);
                driver.click("chkSelect");
                driver.focus("lstDestn");
                driver.press(ui::key::Return);
                driver.press(ui::key::Return);
                driver.click("cmdShow");
            }};
}

// The incoming cargo of the month at or above half a kilo, processed, then
// that of the region (all of it when none is picked) priced at the local
// rates and shown.
ReportCase IncomingCargoOf(const char* region) {
    return {"mnu_IMF_Rpt", "frmIHOTCRpt", "msgGrid", "cboRegion", region,
            [=](ui::headless::Driver& driver, ui::Form& form) {
                GiveDates(driver, form);
                driver.focus("txtWeight");
                driver.type("0.5");
                driver.press(ui::key::Return);
                driver.click("cmdProcess");
                driver.press(ui::key::Return);
                if (*region)
                    driver.pick("cboRegion", std::string(region));
                driver.press(ui::key::Return);
                for (const char* rate : {"12", "15", "4", "6"}) {
                    driver.type(rate);
                    driver.press(ui::key::Return);
                }
                driver.click("cmdShow");
            }};
}

// The run sheet against manifest weights of the month: the pairs whose
// difference in `direction` compares so with nought, processed and shown.
ReportCase WeightsCompared(const char* direction, const char* comparison) {
    return {"mnu_rs_imf_mismatch", "frmWeightMismatch", "msgGrid", "cboWgtOpt", comparison,
            [=](ui::headless::Driver& driver, ui::Form& form) {
                GiveDates(driver, form);
                driver.focus("dtpToDate");
                driver.press(ui::key::Return);
                driver.press(ui::key::Return);
                driver.pick("cboType", std::string(direction));
                driver.press(ui::key::Return);
                driver.pick("cboWgtOpt", std::string(comparison));
                driver.focus("txtWeight");
                driver.type("0");
                driver.press(ui::key::Return);
                driver.click("cmdProcess");
                driver.press(ui::key::Return);
                driver.click("cmdShow");
            }};
}

// The local booking report's mismatches alone: processed, then shown.
void LocalBookingMismatches(ui::headless::Driver& driver, ui::Form& form) {
    GiveDates(driver, form);
    driver.focus("dtpBkToDate");
    driver.press(ui::key::Return);
    driver.click("cmdProcess");
    driver.click("optMismatch");
    driver.click("cmdShow");
}

// A screen whose look-up buttons each take the first entry of their
// window, in the order `order`, shown.
ReportCase LookedUp(const char* item, const char* form, const char* grid, std::vector<std::string> buttons,
                    const char* order) {
    return {item, form, grid, "cboOrderBy", order, [=](ui::headless::Driver& driver, ui::Form& screen) {
                GiveDates(driver, screen);
                // The run sheet log opens Show once its day is entered.
                if (screen.find("dtpDate")) {
                    driver.focus("dtpDate");
                    driver.press(ui::key::Return);
                }
                for (const std::string& button : buttons) {
                    driver.onModal("frmHelp3", [&](ui::Form&) { driver.press(ui::key::Return); });
                    driver.click(button);
                }
                driver.pick("cboOrderBy", std::string(order));
                driver.click("cmdShow");
            }};
}

std::ostream& operator<<(std::ostream& os, const ReportCase& c) { return os << c.item; }

// The screen's keyboard road as an operator walks it: each date given and
// Enter, each list taken as offered and Enter, the case's box typed, up to
// the first button, which is pressed.
void WalkToRows(ui::headless::Driver& driver, ui::Form& form, const ReportCase& c, const std::string& typed) {
    std::string before;
    for (int step = 0; step < 12; ++step) {
        const std::string name = driver.focusedName();
        ui::Control* control = form.find(name);
        if (!control || name == before || dynamic_cast<ui::FlexGrid*>(control))
            return;
        before = name;
        if (dynamic_cast<ui::CommandButton*>(control)) {
            if (name != "cmdExit")
                driver.click(name);
            return;
        }
        if (dynamic_cast<ui::DatePicker*>(control))
            driver.setDate(name, DemoDate(driver, name));
        else if (name == c.box && dynamic_cast<ui::ComboBox*>(control))
            driver.pick(name, typed);
        else if (name == c.box)
            driver.type(typed);
        driver.press(ui::key::Return);
    }
}

int FilledRows(const ui::FlexGrid& grid) {
    int filled = 0;
    for (int row = grid.fixedRows(); row < grid.rows(); ++row)
        for (int col = 0; col < grid.cols(); ++col)
            if (!grid.textMatrix(row, col).empty()) {
                ++filled;
                break;
            }
    return filled;
}

// A spreadsheet's rows below its heading row that have a cell filled.
int FilledRows(const ui::SpreadGrid& sheet) {
    int filled = 0;
    for (int row = 1; row <= sheet.maxRows(); ++row)
        for (int col = 1; col <= sheet.maxCols(); ++col)
            if (!sheet.cellText(col, row).empty()) {
                ++filled;
                break;
            }
    return filled;
}

// The rows the screen's grid `name` shows; -1 when it has no such grid.
int RowsOf(ui::Form& form, const std::string& name) {
    ui::Control* control = form.find(name);
    if (auto* grid = dynamic_cast<ui::FlexGrid*>(control))
        return FilledRows(*grid);
    if (auto* cells = dynamic_cast<grid::CellGrid*>(control))
        return cells->Rows();
    if (auto* sheet = dynamic_cast<ui::SpreadGrid*>(control))
        return FilledRows(*sheet);
    return -1;
}

// The text of column `col` in the first row below the heading of the
// screen's grid `name`.
std::string FirstRowAmount(ui::Form& form, const std::string& name, int col) {
    const auto* grid = dynamic_cast<ui::FlexGrid*>(form.find(name));
    return grid && grid->rows() > grid->fixedRows() ? grid->textMatrix(grid->fixedRows(), col) : std::string();
}

// The rows of each grid of the screen, for a failure's message.
std::string GridsOf(const ui::Form& form) {
    std::string grids;
    for (const std::unique_ptr<ui::Control>& control : form.controls()) {
        if (auto* grid = dynamic_cast<const ui::FlexGrid*>(control.get()))
            grids += " " + grid->name() + ":" + std::to_string(FilledRows(*grid));
        else if (auto* cells = dynamic_cast<const grid::CellGrid*>(control.get()))
            grids += " " + cells->name() + ":" + std::to_string(cells->Rows());
        else if (auto* sheet = dynamic_cast<const ui::SpreadGrid*>(control.get()))
            grids += " " + sheet->name() + ":" + std::to_string(FilledRows(*sheet));
    }
    return grids;
}

// The report grids' date columns whose form is "yyyy-mm-dd", and those that
// show a stored date and time in its text form ("dd-mm-yyyy hh:mm:ss"), by
// screen and heading; any other date a report grid shows is in another form.
struct DateColumn {
    const char* form;
    const char* heading;
    const char* shown;  // "iso" or "stored"
};
const DateColumn kDateColumns[] = {
    {"frmOTCMismatch_Rpt", "IMF Date", "iso"},
    {"frmDeliveryExpensesRpt", "IMF Date", "iso"},
    {"frmMisMatchReports", "IMF Date", "iso"},
    {"frmCOD_Report", "TRAN DATE", "iso"},
    {"frmCOD_Report", "IMF Date", "iso"},
    {"frmCOD_CumRpt", "Tran Date", "iso"},
    {"frmCOD_CumRpt", "IMF Date", "iso"},
    {"frmCOD_CumRpt", "RS Date", "iso"},
    {"frmDelvyExpInvoice", "RUNSHEETDATE", "iso"},
    {"frmDailyReport", "Entry Date", "stored"},
    {"frmRSLog_Rpt", "CreateDate", "stored"},
    {"frmLocalMismatchRpt", "CREATE DATE", "stored"},
    {"frmLocalBookingRpt", "Create Date", "stored"},
    {"frmDummyPodReport", "CreateDate", "stored"},
    {"frmMisrouteDet_Rpt", "Create Date", "stored"},
};

// The cells of the screen's grids, as they are shown, that break the form
// of their column: "form heading 'text'".
std::vector<std::string> DateFormFaults(const ui::Form& form) {
    static const std::regex iso(R"(^\d{4}-\d{2}-\d{2}( .*)?$)");
    static const std::regex isoDay(R"(^\d{4}-\d{2}-\d{2}$)");
    static const std::regex stored(R"(^\d{2}-\d{2}-\d{4}( \d{2}:\d{2}:\d{2})?$)");
    std::vector<std::string> faults;
    std::set<std::string> told;
    auto check = [&](const std::string& heading, const std::string& text) {
        if (text.empty())
            return;
        const DateColumn* column = nullptr;
        for (const DateColumn& c : kDateColumns)
            if (form.name() == c.form && heading == c.heading)
                column = &c;
        const bool right = !column                                 ? !std::regex_match(text, iso)
                           : std::string(column->shown) == "iso" ? std::regex_match(text, isoDay)
                                                                   : std::regex_match(text, stored);
        const std::string fault = form.name() + " " + heading + " '" + text + "'";
        if (!right && told.insert(form.name() + heading).second)
            faults.push_back(fault);
    };
    for (const std::unique_ptr<ui::Control>& control : form.controls()) {
        if (auto* grid = dynamic_cast<const ui::FlexGrid*>(control.get())) {
            for (int row = grid->fixedRows(); row < grid->rows(); ++row)
                for (int col = 0; col < grid->cols(); ++col)
                    check(grid->textMatrix(0, col), grid->textMatrix(row, col));
        } else if (auto* cells = dynamic_cast<grid::CellGrid*>(control.get())) {
            for (int row = 0; row < cells->Rows(); ++row)
                for (int col = 0; col < cells->Cols(); ++col)
                    check(cells->ColHeading(col), ui::formatValue(cells->CellText(row, col), cells->ColFormat(col)));
        } else if (auto* sheet = dynamic_cast<const ui::SpreadGrid*>(control.get())) {
            for (int row = 1; row <= sheet->maxRows(); ++row)
                for (int col = 1; col <= sheet->maxCols(); ++col)
                    check(sheet->cellText(col, 0), sheet->cellText(col, row));
        }
    }
    return faults;
}

// A case's name: its menu command, and the mode it picks or types, if any.
std::string CaseName(const ::testing::TestParamInfo<ReportCase>& info) {
    std::string name = info.param.item;
    const std::string typed = info.param.typed;
    if (typed.empty() || typed == "@")
        return name;
    name += "_";
    for (char c : typed)
        name += c == '<'   ? "Lt"
                : c == '>' ? "Gt"
                : c == '=' ? "Eq"
                           : std::string(1, std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
    return name;
}

// Opens the case's screen by its menu command, walks its road (the `typed`
// text in its box), `beforeThen` and its button after, hands the screen to
// `look`, and closes it.
void WalkReport(DemoProgram& program, const ReportCase& c, const std::string& typed,
                const std::function<void(ui::Form&)>& look, const std::function<void()>& beforeThen = {}) {
    ui::headless::Driver& driver = program.driver();
    driver.clearMessages();
    if (*c.told)
        driver.answerDefault();
    driver.onModal(c.form, [&](ui::Form& form) {
        if (c.road)
            c.road(driver, form);
        else
            WalkToRows(driver, form, c, typed);
        if (beforeThen)
            beforeThen();
        if (*c.then)
            driver.click(c.then);
        look(form);
        if (form.isLoaded())
            form.unload();
    });
    shell::RunMenuCommand(program.screens(), c.item);
}

TEST_P(DemoMonthReports, ShowRowsOfTheDemoMonth) {
    const ReportCase& c = GetParam();
    std::string typed = c.typed;
    if (typed == "@") {
        db::Recordset line = common::gMainConnection->query(
            "SELECT ConsignmentNo FROM RunsheetDetails WHERE ReasonCode = 'DE' ORDER BY LineId LIMIT 1");
        ASSERT_FALSE(line.eof());
        typed = line.field(0).asText();
    }
    int rows = -1;
    std::string amount;
    std::string grids;
    std::vector<std::string> cutCells;
    std::vector<std::string> dateFaults;
    WalkReport(*program, c, typed, [&](ui::Form& form) {
        rows = RowsOf(form, c.grid);
        if (c.amountCol >= 0)
            amount = FirstRowAmount(form, c.grid, c.amountCol);
        grids = GridsOf(form);
        cutCells = testing::CellFaults(form, testing::ScreenMetrics());
        dateFaults = DateFormFaults(form);
    });
    EXPECT_EQ(program->driver().prompts(), *c.told ? std::vector<std::string>{c.told} : std::vector<std::string>{});
    EXPECT_GT(rows, 0) << c.form << " showed no row in " << c.grid << "; its grids:" << grids;
    EXPECT_EQ(cutCells, std::vector<std::string>{}) << c.form;
    EXPECT_EQ(dateFaults, std::vector<std::string>{}) << c.form;
    if (c.amountCol >= 0) {
        EXPECT_GT(std::strtod(amount.c_str(), nullptr), 0.0) << c.form << " showed the amount '" << amount << "'";
    }
}

// The report, query and export screens of the menus not opened here, and
// why: no data a branch station like the demo's can have. The main
// office's receiving of the branches' documents
// (mnu_branch_nondelivery_Report reports it) is entered on "Branch
// NonDelvy Doc Entry (To MO)" of the Non Delivery menu, which is open at a
// main office only. The mobile number report (no menu item, command
// ShowMobileNoReport) lists what "Mobile No Entry" stores, and that screen
// stores nothing at a branch.
INSTANTIATE_TEST_SUITE_P(
    Screens, DemoMonthReports,
    ::testing::Values(ReportCase{"mnuRunsheetQuery", "frmRunQuery", "msgRunsheetDetails", "txtConsignMentNo", "@"},
                      ReportCase{"mnuManifestQuery", "frmManifestQuery", "msgManifest"},
                      ReportCase{"mnu_RunsheetDailyReport", "frmRunSheetDailyReport", "msgParticulars"},
                      ReportCase{"mnu_RunsheetMonthlyReport", "frmRunMonthlyRpt", "msgGrid", "cboBranchCode", "ZNP"},
                      ReportCase{"mnuRunsheetCumulativeArea", "frmRunAreaCumRpt", "msgGrid"},
                      ReportCase{"mnuDelvReport", "frmDeliveryRunsheet", "msgGridX"},
                      ReportCase{"mnuBranchWiseDelRpt", "frmBranchWiseNDRpt", "msgDel"},
                      ReportCase{"mnu_COD_Statement", "frmCODDailyStatement", "CellGrid1", "cboBranch", "ZNP"},
                      ReportCase{"mnu_cod_rpt02", "frmCOD_Report", "msgGrid", "", "", FirstCodReportKind},
                      ReportCase{"mnu_Localmanifest_report", "frmLocalManifestReport", "msgManifest"},
                      ReportCase{"mnu_PendingDocs_Report", "frmPendingDocReport", "msgManifest"},
                      ReportCase{"mnuMisscellaneousDocumentsRpt", "frmPendingDocReport", "msgManifest"},
                      ReportCase{"MNU_NONDELIVERY_DAILY_REPORT", "frmNDDailyReport", "msgScreen"},
                      ReportCase{"mnuIncMFRpt", "frmManifestQuery", "msgManifest"},
                      ReportCase{"mnuManifestCumulativeRpt", "frmRunAreaCumRpt", "msgGrid"},
                      ReportCase{"mnuDummyPodReport", "frmDummyPodReport", "msgGrid"},
                      ReportCase{"mnu_Return_Pod_Rpt", "frmReturnPODRpt", "msgReturn"},
                      ReportCase{"mnuRetAreaWise", "frmReturnPODCumulativeRpt", "msgReturnPOD"},
                      ReportCase{"mnuRunsheetReport", "frmScannerManualRunsheetReport", "msgRunSheet", "", "",
                                 YesterdaysManualRunsheet, "", "cmdScreen"},
                      ReportCase{"mnu_IncMF_Hotc_Report", "frmManifestHOTCPrint", "msgManifest"},
                      ReportCase{"mnuInMFPrint", "frmManifestPrint", "msgManifest"},
                      ReportCase{"mnu_NDVsManifest_Report", "frmMisrouteReport", "msgMisroute"},
                      ReportCase{"mnu_ManifestVsND_Report", "frmMisrouteReport", "msgMisroute"},
                      ReportCase{"mnuStatus", "frmIncMFStatusWiseRpt", "Msggrid", "cboStatus", "MISROUTE"},
                      ReportCase{"mnu_OTC_Mismatch_Report", "frmOTCMismatch_Rpt", "msgGrid"},
                      ReportCase{"mnuMisRouteLetter", "frmMisrouteLetter", "msgReturn", "", "", TodaysActions},
                      ReportCase{"mnu_ND_Retrun_Report", "frmNDReturnReport", "msgGrid", "", "", TodaysActions},
                      ReportCase{"mnu_NonDel_Misroute_Report", "frmNDReturnReport", "msgGrid", "", "", TodaysActions},
                      ReportCase{"mnu_LocalMismatch", "frmLocalMismatch", "sp1"},
                      ReportCase{"mnu_Ho_localMismatch", "frmHOLocalMismatch", "msgGrid"},
                      ReportCase{"mnuNonclosed", "frmNonClosedRunDetails", "msgRunsheet", "cboBranch", "ZNP"},
                      ReportCase{"mnuNonDelDocsReport", "frmNonDelDocsRpt", "msgDel"},
                      ReportCase{"mnu_Branch_Delivery_Report", "frmBranchWiseLocalNDRpt", "msgDel"},
                      ReportCase{"mnu_Delivery_Time_Report", "frmDRSTimeDetails", "msgDel"},
                      ReportCase{"mnu_NonPrinted_DRS", "frmNonPrintedRS", "msgGrid"},
                      ReportCase{"mnu_PendingMisMatch_Report", "frmPendingMismatch", "msgManifest"},
                      ReportCase{"mnu_PendingNonDelMisMatch_Report", "frmPendNDMismatchReport", "msgManifest"},
                      ReportCase{"mnu_NonDelPendingMisMatch_Report", "frmNonDelPendingMismatchReport", "msgScreen"},
                      ReportCase{"mnuManifestMatch", "frmMisMatchReports", "msgMismatch"},
                      ReportCase{"mnuRunsheetMismatch", "frmMisMatchReports", "msgMismatch"},
                      ReportCase{"mnuRetPodvsIncMF", "frmMisMatchIncMFRetPod", "msgMismatch"},
                      ReportCase{"mnu_HOVsBranch", "frmBranchLocalMismatch", "sp1"},
                      ReportCase{"mnuRetPODReport", "frmReturnPODRpt", "msgReturn"},
                      ReportCase{"mnuNDDocumentsRpt", "frmNDDocumentsRpt", "msgReturn"},
                      ReportCase{"mnu_NonDel_OriginWise", "frmNDDocumentsOrigin", "msgReturn"},
                      ReportCase{"mnuBranchWiseRpt", "frmReturnPODCumulativeRpt", "msgReturnPOD"},
                      ReportCase{"mnu_Delvy_Report", "frmDelvyPointReport", "msgGrid"},
                      ReportCase{"mnuManifestCumulative", "frmCumulativeReport", "msgGrid"},
                      ReportCase{"mnu_IncMF_EntryTime_Rpt", "frmUserMFRpt", "msgManifest"},
                      ReportCase{"mnu_IncMFUserReport", "frmUserMFRpt", "msgManifest"},
                      ReportCase{"mnuManifestDocsOriginReport", "frmManifestDocsReport", "msgManifest"},
                      ReportCase{"mnu_EntryTimeRpt", "frmRunShtTimeRpt", "msgRunSheet"},
                      ReportCase{"mnu_UserMFTime_Report", "frmUserMFRpt", "msgManifest"},
                      ReportCase{"mnuUserWise", "frmUserWiseReport", "msgGrid"},
                      ReportCase{"mnuMachineWise", "frmUserWiseReport", "msgGrid"},
                      ReportCase{"mnuRunsheetCumulative", "frmCumulativeReport", "msgGrid"},
                      ReportCase{"mnu_Report_RS_Weight", "frmRunReport", "msgGrid"},
                      ReportCase{"mnu_misroute_Reprot", "frmMisrouteDet_Rpt", "msgGrid"},
                      ReportCase{"mnuDelDetailsRpt", "frmDeletedRpt", "msgDel"},
                      ReportCase{.item = "mnuCargoReport", .form = "frmCargoRpt", .grid = "mfg", .amountCol = 8},
                      ReportCase{"MNU_REMAINDER_DAILY_REPORT", "frmDailyReport", "msgScreen"},
                      ReportCase{"MNU_RETURN_DAILY_REPORT", "frmDailyReport", "msgScreen"},
                      ReportCase{"MNU_MISROUTE_DAILY_REPORT", "frmDailyReport", "msgScreen"},
                      ReportCase{"MNU_ND_TOTAL_REPORT", "frmNDReport", "msgGrid"},
                      ReportCase{"mnu_NDBranchwiseReport", "frmNDBranchReport", "msgGrid"},
                      ReportCase{"mnu_NonDel_ReasonWise_Report", "frmNonDelReasonWiseRpt", "MsgReason"},
                      ReportCase{"mnuNDCumRpt", "frmNonDelCumRpt", "msgRunsheet"},
                      ReportCase{"MNU_NONDELIVERY_QUERY", "frmNDSearch", "msgScreen"},
                      ReportCase{"mnuNonDeliveryReportBranchwise", "frmNonDelReport", "msgArea"},
                      ReportCase{"mnuRetOMFRpt", "frmRetDocsOMFRpt", "msgGrid", "cboDelType", "Return"},
                      ReportCase{"mnuRetOMFRpt", "frmRetDocsOMFRpt", "msgGrid", "cboDelType", "Misroute"},
                      ReportCase{"mnuReturnPODCumulativeReport", "frmRetunPODReport", "msgRunsheet"},
                      ReportCase{"mnuAreaWiseDeliveryReport", "frmAreaWiseNDRpt", "msgDel", "cboBCode", "ZNP"},
                      ReportCase{"mnuAreaWiseDeliveryReport", "frmAreaWiseNDRpt", "msgDel", "", "All",
                                 AllAreasOfTheBranch},
                      ReportCase{"mnuIncMFDestnWise", "frmInMFOriginWiseRpt", "msgManifest", "", "",
                                 FirstStationsManifests},
                      LetterLines("AMD", "NORMAL"),
                      LetterLines("CCU", "MISROUTE"),
                      ReportCase{"muIncMFRetPOD", "frmMisMatchIncMFRetPod", "msgMismatch"},
                      ExpensesOf("Incoming"),
                      ExpensesOf("Outgoing"),
                      ReportCase{"mnu_IMF_Report", "frmIMFReport", "msgManifest", "cboOrder", "MachineId,EntryTime"},
                      ReportCase{"mnu_IMF_Report", "frmIMFReport", "msgManifest", "cboOrder", "MachineId,SerialNo"},
                      ReportCase{"mnu_IMF_Report", "frmIMFReport", "msgManifest", "cboOrder",
                                 "ManifestDate,Origin,ConsignmentNo"},
                      ReportCase{"mnu_IMF_Report", "frmIMFReport", "msgManifest", "cboOrder",
                                 "ManifestDate,Destination,ConsignmentNo"},
                      ReportCase{"mnu_IMF_Report", "frmIMFReport", "msgManifest", "cboOrder",
                                 "ManifestDate,Destination,Weight Asc"},
                      ReportCase{"mnu_IMF_Report", "frmIMFReport", "msgManifest", "cboOrder",
                                 "ManifestDate,Destination,Weight Desc"},
                      ReportCase{"mnu_IMF_RS_MF_Rpt", "frmIMFMismatchRpt", "msgManifest", "cboOrder",
                                 "MachineId,SerialNo"},
                      ReportCase{"mnu_IMF_RS_MF_Rpt", "frmIMFMismatchRpt", "msgManifest", "cboOrder",
                                 "ManifestDate,Origin,ConsignmentNo"},
                      ReportCase{"mnu_IMF_RS_MF_Rpt", "frmIMFMismatchRpt", "msgManifest", "cboOrder",
                                 "ManifestDate,Destination,ConsignmentNo"},
                      ReportCase{"mnu_IMF_RS_MF_Rpt", "frmIMFMismatchRpt", "msgManifest", "cboOrder",
                                 "ManifestDate,Destination,Weight Asc"},
                      ReportCase{"mnu_IMF_RS_MF_Rpt", "frmIMFMismatchRpt", "msgManifest", "cboOrder",
                                 "ManifestDate,Destination,Weight Desc"},
                      IncomingCargoOf("SOUTH"),
                      IncomingCargoOf("NORTH"),
                      ReportCase{"mnu_rs_imf_mismatch", "frmWeightMismatch", "msgGrid", "cboType",
                                 "IMF Weight - RS Weight", {}, "", "cmdShow"},
                      ReportCase{"mnu_rs_imf_mismatch", "frmWeightMismatch", "msgGrid", "cboType",
                                 "RS Weight - IMF Weight", {}, "", "cmdShow"},
                      WeightsCompared("RS Weight - IMF Weight", ">="),
                      WeightsCompared("RS Weight - IMF Weight", "<="),
                      WeightsCompared("IMF Weight - RS Weight", "<>"),
                      ReportCase{"mnu_local_booking_rpt", "frmLocalBookingRpt", "msgGrid", "", "Mismatch",
                                 LocalBookingMismatches, "Successfully Processed"},
                      ReportCase{"mnu_mis_run_omf", "frmMisrouteMismatch", "msgGrid", "cboReason", "Misroute"},
                      ReportCase{"mnu_mis_run_omf", "frmMisrouteMismatch", "msgGrid", "cboReason", "Return"},
                      ReportCase{"mnu_mis_run_omf", "frmMisrouteMismatch", "msgGrid", "cboReason", "Both"},
                      LookedUp("mnu_IMF_Entry_Rpt", "frmIMFEntryRpt", "msgGrid",
                               {"cmdFind1", "cmdFind2", "cmdFind3", "cmdFind4"}, "Tran_Id"),
                      LookedUp("mnu_IMF_Entry_Rpt", "frmIMFEntryRpt", "msgGrid", {}, "TRAN_DATE , MANIFESTNO"),
                      LookedUp("mnu_IMF_Entry_Rpt", "frmIMFEntryRpt", "msgGrid", {}, "TRAN_DATE , EMP_ID"),
                      LookedUp("mnu_IMF_Entry_Rpt", "frmIMFEntryRpt", "msgGrid", {}, "TRAN_DATE , ISSUED_EMP_ID"),
                      LookedUp("mnu_IMF_Entry_Rpt", "frmIMFEntryRpt", "msgGrid", {}, "TRAN_DATE , EMP_ID, MANIFESTNO"),
                      LookedUp("mnu_IMF_Entry_Rpt", "frmIMFEntryRpt", "msgGrid", {},
                               "TRAN_DATE , ISSUED_EMP_ID, MANIFESTNO"),
                      LookedUp("mnu_IMF_Entry_Rpt", "frmIMFEntryRpt", "msgGrid", {}, "TRAN_DATE , CREATE_DATE"),
                      LookedUp("mnu_RS_log", "frmRSLog_Rpt", "msgManifest",
                               {"cmdFindOrigin", "cmdFindBranch", "cmdFindRSNo", "cmdFindMachine"},
                               "RunsheetNo,SerialNo"),
                      LookedUp("mnu_RS_log", "frmRSLog_Rpt", "msgManifest", {}, "Origin,ConsignmentNo"),
                      LookedUp("mnu_RS_log", "frmRSLog_Rpt", "msgManifest", {}, "EntryTime"),
                      LookedUp("mnu_RS_log", "frmRSLog_Rpt", "msgManifest", {}, "PODScanTime"),
                      LookedUp("mnu_RS_log", "frmRSLog_Rpt", "msgManifest", {}, "ReasonCode"),
                      LookedUp("mnu_RS_log", "frmRSLog_Rpt", "msgManifest", {}, "BranchCode,EntryTime"),
                      ReportCase{"mnu_ConsignmentWiseGridQuery", "frmConsignWiseGridQuery", "msgRunsheetDetails",
                                 "txtConsignMentNo", "@"}),
    CaseName);

// A report whose server routine fills the work table `table`.
ReportCase Filling(const char* table, ReportCase report) {
    report.workTable = table;
    return report;
}

// The reports that have a server routine fill a work table, one for each
// table. The weight mismatch, whose Show orders pairs of one difference as
// they come, has its PCs of one computer name tested on a fixture of its
// own (as the consignment-wise non-delivery report has, too); the cargo
// screens and the main office's received documents have no rows on a
// branch's demo station and are tested with their own fixtures.
const std::vector<ReportCase>& WorkTableReports() {
    static const std::vector<ReportCase> reports = {
        Filling("tbl_COD_Delivery_Det_Temp", {"mnu_cod_rpt03", "frmCOD_CumRpt", "msgGrid", "", "", ProcessedCodMonth,
                                              "Successfully processed"}),
        Filling("PostcardEntryCount_temp", {"mnuPostCardEntryReport", "frmPostCardEntryReport", "msgArea"}),
        Filling("TMP_TBL_DRS_CARGO_DETAILS",
                {"mnu_delvy_Inv_generate", "frmDelvyExpInvoice", "CellGrid1", "", "", InvoicesOfTheMonth}),
        Filling("tbl_Runsheet_Reason_Temp2", {"mnu_reason_wise_rpt", "frmReasonWiseReport", "msgGrid", "", "", {},
                                              "Process Completed", "cmdShow"}),
        Filling("tbl_Runsheet_IMF_Mismatch_Temp", {"mnuRuns_MFDAte", "frmRunvsIMF", "msgGrid"}),
        Filling("tbl_Local_Booking_Mismatch_Rpt_Temp", {"mnu_local_booking_rpt", "frmLocalBookingRpt", "msgGrid", "",
                                                        "", {}, "Successfully Processed", "cmdShow"}),
        Filling("Run_Timesheet_Temp", {"mnu_Time_sheet", "frmTimeSheet", "sp1"}),
        Filling("NonDelivery_temp", {"mnuNonDeliveryReportReasonwise", "frmNonDelReport", "msgArea"}),
        Filling("NonDeliveryCosignment_temp", {"mnuNonDeliveryReportConsignmentwise", "frmNonDelReport", "msgArea"}),
        Filling("tbl_DEL_EXP_CUM_DET", {"mnu_delivery_cum_rpt", "frmDeliveryExpensesCumRpt", "msgGrid", "", "",
                                        ProcessedExpenseCities}),
        Filling("Run_IMF_Mismatch",
                {"mnu_IMF_RS_MF_Rpt", "frmIMFMismatchRpt", "msgManifest", "cboOrder", "MachineId,EntryTime"}),
        Filling("Incoming_Cargo_Cum_Rpt", IncomingCargoOf("")),
        Filling("tbl_Local_Mismatch_Rpt_Temp", {"mnu_Local_Mismatch_Rpt", "frmLocalMismatchRpt", "msgGrid", "", "",
                                                {}, "Successfully Processed"}),
    };
    return reports;
}

INSTANTIATE_TEST_SUITE_P(WorkTableScreens, DemoMonthReports, ::testing::ValuesIn(WorkTableReports()), CaseName);

// The cells the screen's grid `name` shows, a row a line.
std::vector<std::string> ShownRows(ui::Form& form, const std::string& name) {
    std::vector<std::string> rows;
    const auto add = [&](int cols, const std::function<std::string(int)>& cell) {
        std::string row;
        for (int col = 0; col < cols; ++col)
            row += (col ? "|" : "") + cell(col);
        rows.push_back(row);
    };
    ui::Control* control = form.find(name);
    if (auto* grid = dynamic_cast<ui::FlexGrid*>(control)) {
        for (int row = 0; row < grid->rows(); ++row)
            add(grid->cols(), [&](int col) { return grid->textMatrix(row, col); });
    } else if (auto* cells = dynamic_cast<grid::CellGrid*>(control)) {
        for (int row = 0; row < cells->Rows(); ++row)
            add(cells->Cols(), [&](int col) { return ui::formatValue(cells->CellText(row, col), cells->ColFormat(col)); });
    } else if (auto* sheet = dynamic_cast<ui::SpreadGrid*>(control)) {
        for (int row = 0; row <= sheet->maxRows(); ++row)
            add(sheet->maxCols(), [&](int col) { return sheet->cellText(col + 1, row); });
    }
    return rows;
}

class WorkTableRuns : public DemoMonthReports {};

// Each work-table report walked by this run of the program, then at the
// same moment by two other runs on PCs of this computer name (set up from
// one image) and by a PC of another name; on PostgreSQL each fill is held
// open a while, so a clear-out meets another run's open fill. The first and
// third ask the period of a day earlier (from the 3rd of the month: before,
// the same period), the second this run's; a screen whose Show is a button
// of its own shows once all have processed. Each shows what a run alone
// shows of its period, and so does this run's walk again after them, as
// its second Process replaced its rows before.
TEST_P(WorkTableRuns, EachRunShowsWhatItsOwnProcessFilled) {
    const ReportCase& c = GetParam();
    ui::headless::Driver& driver = program->driver();
    const ui::LocalTime present = driver.clock().now();
    const unsigned dayOfMonth = unsigned(year_month_day{floor<days>(present)}.day());
    const ui::LocalTime dayBefore = dayOfMonth >= 3 ? present - days{1} : present;
    const auto shown = [&](const std::function<void()>& beforeShow = {}) {
        std::vector<std::string> rows;
        WalkReport(
            *program, c, c.typed,
            [&](ui::Form& form) {
                if (RowsOf(form, c.grid) > 0)
                    rows = ShownRows(form, c.grid);
            },
            beforeShow);
        return rows;
    };
    driver.clock().setNow(dayBefore);
    const std::vector<std::string> earlier = shown();
    driver.clock().setNow(present);
    const std::vector<std::string> mine = shown();
    ASSERT_FALSE(mine.empty()) << c.form << " showed no row in " << c.grid;
    EXPECT_EQ(shown(), mine) << "a second Process adds to this run's rows";

    struct Pc {
        std::string host;  // empty: this station's computer name
        ui::LocalTime present;
        const std::vector<std::string>* rows;
    };
    const std::vector<Pc> pcs = {{"", dayBefore, &earlier}, {"", present, &mine}, {"COUNTER-2", dayBefore, &earlier}};
    const std::filesystem::path folder = program->scratch() / "pcs" / c.workTable;
    const int count = static_cast<int>(pcs.size());
    {
        const testing::FillsHeldOpen held(*common::gMainConnection, c.workTable, milliseconds(300));
        const std::vector<std::string> failures = testing::RunOnPcs(count, folder, [&](int pc) {
            const Pc& that = pcs[static_cast<std::size_t>(pc)];
            // The connections came with the fork: they are this run's, not that PC's.
            (void)common::gMainConnection.release();
            (void)common::gAdminConnection.release();
            (void)common::gAdminConnection2.release();
            const db::ServerSettings configured = shell::ConfiguredServer();
            const db::ServerSettings own = that.host.empty() ? configured : testing::OtherPc(configured, that.host);
            common::gMainConnection =
                db::Connection::open(own, common::gMonthDatabase, server::kMonthConnectionTimeout);
            common::gAdminConnection =
                db::Connection::open(own, own.adminDatabase, server::kAdminConnectionTimeout);
            driver.clock().setNow(that.present);
            testing::HandBack(folder, pc, shown([&] {
                if (*c.then)
                    testing::AllPcsReach(folder, "processed", pc, count);
            }));
        });
        ASSERT_EQ(failures, std::vector<std::string>{});
    }
    for (int pc = 0; pc < count; ++pc)
        EXPECT_EQ(testing::HandedBack(folder, pc), *pcs[static_cast<std::size_t>(pc)].rows) << c.form << " pc " << pc;
    EXPECT_EQ(shown(), mine) << c.form;
}

INSTANTIATE_TEST_SUITE_P(Screens, WorkTableRuns, ::testing::ValuesIn(WorkTableReports()), CaseName);

// The DRS time report of the day before: each run sheet went out in the
// morning and came back later that day, so no duration runs backwards.
TEST_F(DemoMonth, RunsheetsComeBackAfterTheyWentOut) {
    ui::headless::Driver& driver = program->driver();
    std::vector<std::string> durations;
    driver.onModal("frmDRSTimeDetails", [&](ui::Form& form) {
        WalkToRows(driver, form, ReportCase{"mnu_Delivery_Time_Report", "frmDRSTimeDetails", "msgDel"}, "");
        const auto& grid = form.get<ui::FlexGrid>("msgDel");
        for (int row = grid.fixedRows(); row < grid.rows(); ++row)
            for (int col = 0; col < grid.cols(); ++col)
                if (grid.textMatrix(row, col).find(" Mins ") != std::string::npos)
                    durations.push_back(grid.textMatrix(row, col));
        form.unload();
    });
    shell::RunMenuCommand(program->screens(), "mnu_Delivery_Time_Report");
    ASSERT_FALSE(durations.empty());
    for (const std::string& duration : durations)
        EXPECT_NE(duration.front(), '-') << duration;
}

// Today's COD consignments came on the incoming manifests, all but the one
// the COD master lists without a manifest line.
TEST_F(DemoMonth, TheCodMismatchListsTheConsignmentOffTheManifests) {
    ui::headless::Driver& driver = program->driver();
    int rows = -1;
    driver.onModal("frmCOD_Report", [&](ui::Form& form) {
        form.get<ui::ComboBox>("cboReport").setListIndex(1);  // "COD VS IMF Mismatch"
        driver.click("cmdShow");
        rows = RowsOf(form, "msgGrid");
        form.unload();
    });
    shell::RunMenuCommand(program->screens(), "mnu_cod_rpt02");
    EXPECT_EQ(rows, 1);
}

// Yesterday's returns and misroutes went out on the outgoing manifest, all
// but the first of each reason: the mismatch report lists those, and its
// total.
TEST_F(DemoMonth, TheOutgoingManifestMissesOneActionOfEachReason) {
    ui::headless::Driver& driver = program->driver();
    for (const char* type : {"Return", "Misroute"}) {
        int rows = -1;
        db::DateTime day;
        driver.onModal("frmRetDocsOMFRpt", [&](ui::Form& form) {
            WalkToRows(driver, form, ReportCase{"mnuRetOMFRpt", "frmRetDocsOMFRpt", "msgGrid", "cboDelType", type},
                       type);
            rows = RowsOf(form, "msgGrid");
            const year_month_day shown{floor<days>(form.get<ui::DatePicker>("dtpRetDate").value())};
            day = db::DateTime::date(int(shown.year()), int(unsigned(shown.month())), int(unsigned(shown.day())));
            form.unload();
        });
        shell::RunMenuCommand(program->screens(), "mnuRetOMFRpt");
        const std::int64_t reasons =
            common::gMainConnection
                ->query("SELECT COUNT(DISTINCT ReasonCode) FROM tab_NonDelivery WHERE NDDate = ? AND Status = ?",
                        {day, type})
                .field(0)
                .asInteger();
        EXPECT_GT(reasons, 0) << type;
        EXPECT_EQ(rows, reasons + 1) << type;
    }
}

// The COD area of the demo is one the COD run sheet's area box takes.
TEST_F(DemoMonth, TheCodAreaIsOneTheAreaBoxTakes) {
    const DemoArea* cod = nullptr;
    for (const DemoArea& area : demoAreas())
        if (area.type == 6)
            cod = &area;
    ASSERT_NE(cod, nullptr);
    ui::headless::Driver& driver = program->driver();
    bool shown = false;
    driver.onModal("frmCOD_RS", [&](ui::Form& form) {
        shown = true;
        driver.click("cmdNew");
        driver.focus("txtAreaCode");
        driver.type(cod->code);
        EXPECT_EQ(form.get<ui::TextBox>("txtAreaCode").text(), cod->code);
        driver.press(ui::key::Return);
        EXPECT_EQ(form.get<ui::Label>("lblAreaNameValue").caption(), "COD ZONE");
        form.unload();
    });
    shell::RunMenuCommand(program->screens(), "mnu_Cod_runsheet");
    EXPECT_TRUE(shown);
    EXPECT_EQ(driver.prompts(), std::vector<std::string>{});
}

// The run sheet weights of a day written into the incoming manifests by
// the weight mismatch's Update. The demo's consignments go out on the day
// they come; one of them is made to have come the day before, so its
// manifest line is older than the period shown. Update writes that line
// too, and as many manifest lines as the consignments it names.
TEST_F(DemoMonth, TheWeightUpdateReachesTheManifestLineOfTheDayBefore) {
    db::Connection& month = *common::gMainConnection;
    db::Recordset heavier = month.query(
        "SELECT d.RunsheetDate, d.Origin, d.ConsignmentNo, d.Weight FROM RunsheetDetails d JOIN Run_Manifest m "
        "ON m.Origin = d.Origin AND m.ConsignmentNo = d.ConsignmentNo AND m.ManifestDate = d.RunsheetDate "
        "WHERE d.Weight > m.Weight AND d.RunsheetNo > 0 ORDER BY d.RunsheetDate DESC, d.ConsignmentNo");
    ASSERT_FALSE(heavier.eof());
    const db::DateTime day = heavier.field(std::size_t{0}).asDateTime().dateOnly();
    const std::string origin = heavier.field(std::size_t{1}).asText();
    const std::int64_t number = heavier.field(std::size_t{2}).asInteger();
    const std::string weight = heavier.field(std::size_t{3}).asDecimal(3).toString();
    const local_days shown{year{day.year} / day.month / day.day};
    const year_month_day before{shown - days{1}};
    month.execute("UPDATE Run_Manifest SET ManifestDate = ? WHERE Origin = ? AND ConsignmentNo = ?",
                  {db::DateTime::date(int(before.year()), int(unsigned(before.month())), int(unsigned(before.day()))),
                   origin, number});
    // Each consignment the grid offers to Update, with its manifest table.
    std::vector<std::pair<std::string, std::string>> offered;
    ui::headless::Driver& driver = program->driver();
    driver.onModal("frmWeightMismatch", [&](ui::Form& form) {
        driver.setDate("dtpFromDate", local_seconds{shown});
        driver.focus("dtpFromDate");
        driver.press(ui::key::Return);
        driver.setDate("dtpToDate", local_seconds{shown});
        driver.press(ui::key::Return);
        form.get<ui::ComboBox>("cboType").setListIndex(0);  // "RS Weight - IMF Weight", ">="
        form.get<ui::TextBox>("txtWeight").setText("0.001");
        driver.click("cmdProcess");
        driver.click("cmdShow");
        const auto& grid = form.get<ui::FlexGrid>("msgGrid");
        for (int row = 1; row < grid.rows(); ++row)
            if (!grid.textMatrix(row, 0).empty() && !grid.textMatrix(row, 6).empty())
                offered.emplace_back(grid.textMatrix(row, 5), grid.textMatrix(row, 6));
        driver.clearMessages();
        driver.answer(ui::MsgResult::Yes);
        driver.answerDefault();
        driver.click("cmdUpdate");
        form.unload();
    });
    shell::RunMenuCommand(program->screens(), "mnu_rs_imf_mismatch");
    EXPECT_NE(std::find(offered.begin(), offered.end(), std::pair{origin + std::to_string(number), std::string("DOC")}),
              offered.end());
    long long lines = 0;
    for (const auto& [code, type] : offered) {
        const std::size_t digits = code.find_first_of("0123456789");
        db::Recordset count =
            month.query(std::string("SELECT COUNT(*) FROM ") + (type == "DOC" ? "Run_Manifest" : "Run_HOTCManifest") +
                            " WHERE Origin = ? AND ConsignmentNo = ?",
                        {code.substr(0, digits), std::stoll(code.substr(digits))});
        lines += count.field(std::size_t{0}).asInteger();
    }
    RecordProperty("consignments", static_cast<int>(offered.size()));
    RecordProperty("manifestLines", static_cast<int>(lines));
    EXPECT_EQ(driver.prompts(),
              (std::vector<std::string>{
                  "Are You Sure to Update the Weight of " + std::to_string(offered.size()) + " Consignments",
                  "Weight Updated on " + std::to_string(lines) + " Manifest Lines"}));
    EXPECT_EQ(lines, static_cast<long long>(offered.size()));
    db::Recordset written =
        month.query("SELECT Weight FROM Run_Manifest WHERE Origin = ? AND ConsignmentNo = ?", {origin, number});
    ASSERT_FALSE(written.eof());
    EXPECT_EQ(written.field(std::size_t{0}).asDecimal(3).toString(), weight);
}

// A main office's demo: its settings say so, and the non-delivery menu of
// its main window is open to the demo's ADMIN.
TEST(DemoMainOffice, OpensTheNonDeliveryMenu) {
    DemoStation office({"--main-office", "--masters-only"});
    ASSERT_EQ(office.code, 0) << office.err.str();
    DemoProgram program("ADMIN", "DEMO123");
    EXPECT_TRUE(common::gMainOffice);
    ui::MenuItem* menu = program.mainWindow().findMenu("mnu_NonDelivery");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->enabled());
    std::ifstream settings(office.server.folders().configDir() / "VKM_ZNP_CONFIG.ini");
    const std::string text((std::istreambuf_iterator<char>(settings)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("[RUNSHEET]\nMAIN_OFFICE=True\n"), std::string::npos) << text;
}

db::DateTime DateOf(local_days day) {
    const year_month_day ymd{day};
    return db::DateTime::date(int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day())));
}

db::DateTime MomentOf(ui::LocalTime moment) {
    const local_days day = floor<days>(moment);
    const hh_mm_ss<seconds> time{floor<seconds>(moment - day)};
    const db::DateTime date = DateOf(day);
    return db::DateTime::dateTime(date.year, date.month, date.day, int(time.hours().count()),
                                  int(time.minutes().count()), int(time.seconds().count()));
}

// "HH:MM:SS:000", as the manifest lines keep their entry time.
std::string EntryTimeOf(ui::LocalTime moment) {
    const hh_mm_ss<seconds> time{floor<seconds>(moment - floor<days>(moment))};
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d:000", int(time.hours().count()), int(time.minutes().count()),
                  int(time.seconds().count()));
    return text;
}

// The message the selection of Delivery Expense Invoice Generate stops at
// for the incoming charges of a day ("There is No Region" while none of the
// day's lines is on a run sheet, "There is No Destination" while none is
// delivered), else the rows Show lists of every destination offered; with
// `create` they are invoiced, and what that told.
struct ChargesFound {
    std::vector<std::string> told;
    int rows = -1;
    std::vector<std::string> created;
};

ChargesFound DeliveryChargesOf(DemoProgram& program, local_days day, const std::string& stop, bool create) {
    ui::headless::Driver& driver = program.driver();
    driver.clearMessages();
    ChargesFound found;
    driver.onModal("frmDelvyExpInvoice", [&](ui::Form& screen) {
        driver.setDate("dtpFromDate", local_seconds{day});
        driver.setDate("dtpToDate", local_seconds{day});
        driver.focus("dtpFromDate");
        driver.press(ui::key::Return);
        driver.press(ui::key::Return);
        driver.pick("cboType", std::string("Incoming"));
        if (!stop.empty())
            driver.answerDefault();
        driver.press(ui::key::Return);
        if (stop != "There is No Region")
            driver.press(ui::key::Return);
        found.told = driver.prompts();
        if (stop.empty()) {
            driver.click("chkSelect");
            driver.focus("lstDestn");
            driver.press(ui::key::Return);
            driver.press(ui::key::Return);
            driver.click("cmdShow");
            found.rows = screen.get<grid::CellGrid>("CellGrid1").Rows();
            if (create) {
                driver.clearMessages();
                driver.answer(ui::MsgResult::Yes);
                driver.answerDefault();
                driver.click("cmdInvCreate");
                found.created = driver.prompts();
            }
        }
        screen.unload();
    });
    shell::RunMenuCommand(program.screens(), "mnu_delvy_Inv_generate");
    return found;
}

// Enter in the focused date picker fills the report's branch list; when
// `listed`, the list is taken as offered and Show lists the grid's rows,
// otherwise the step stops at the message `none` and no row is shown.
int ShowOnBranchList(ui::headless::Driver& driver, ui::Form& form, bool listed, const std::string& none) {
    driver.clearMessages();
    if (!listed)
        driver.answerDefault();
    driver.press(ui::key::Return);
    if (!listed) {
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{none});
        return 0;
    }
    driver.press(ui::key::Return);
    driver.click("cmdShow");
    return RowsOf(form, "msgGrid");
}

// The rows the mobile number report lists for the entries of a day.
int MobileNumbersOf(DemoProgram& program, local_days day, bool expected) {
    ui::headless::Driver& driver = program.driver();
    int rows = -1;
    driver.onModal("frmMobileNoRpt", [&](ui::Form& form) {
        driver.setDate("dtpFromDate", local_seconds{day});
        driver.setDate("dtpToDate", local_seconds{day});
        driver.focus("dtpToDate");
        rows = ShowOnBranchList(driver, form, expected, "There is No Branch Details");
        form.unload();
    });
    shell::ShowMobileNoReport(program.app());
    return rows;
}

// A main office's demo made on the second of the month at a time of day:
// the first is worked whole, the second as far as its time has come.
struct TodayCase {
    int hour;
    int minute;
    bool manifests;  // some of the day's manifest lines are in
    bool handedOver;  // all are, and handed over to the counter at nine
    bool out;        // the day's run sheets went out at a quarter to ten
    bool manual;     // the paper run sheet is entered (at five)
    bool closed;     // the run sheets are back and closed (by half past seven)
    int mobileNumbers;
    // Where the invoice screen's selection stops on the second.
    const char* invoiceStop;
};

std::ostream& operator<<(std::ostream& os, const TodayCase& c) { return os << c.hour << ":" << c.minute; }

class DemoToday : public ::testing::TestWithParam<TodayCase> {};

TEST_P(DemoToday, NothingOfTodayLiesAfterThePresent) {
    const TodayCase& c = GetParam();
    const ui::LocalTime present = DayAt(2, hours{c.hour} + minutes{c.minute});
    const local_days first = floor<days>(DayAt(1, {}));
    const local_days second = first + days{1};
    DemoStation office({"--main-office"}, present);
    ASSERT_EQ(office.code, 0) << office.err.str();
    ASSERT_NE(office.out.str().find("Filled the month up to today"), std::string::npos)
        << office.out.str() << office.err.str();
    DemoProgram program("ADMIN", "DEMO123");
    db::Connection& month = *common::gMainConnection;
    auto count = [&](const std::string& sql, local_days day) {
        return month.query(sql, {DateOf(day)}).field(std::size_t{0}).asInteger();
    };
    // No stamp of the month lies after the present's minute (the work of
    // a moment takes the seconds it takes).
    const std::string latest = MomentOf(present).toIsoString().substr(0, 16);
    for (const auto& [table, column] : std::vector<std::pair<std::string, std::string>>{
             {"TBL_DRS_TIME_DETAILS", "OUTTIME"},
             {"TBL_DRS_TIME_DETAILS", "INTIME"},
             {"RunsheetMaster", "CreateDate"},
             {"RunsheetMaster", "ModiDate"},
             {"Run_HOTCManifest", "CreateDate"},
             {"tbl_DRS_Entry", "DRS_ScanTime"},
             {"TBL_ND_MOBILE_UPDATE", "CREATE_DATE"},
             {"RUN_IMF_SCAN_DET", "CREATE_DATE"}}) {
        db::Recordset last = month.query("SELECT MAX(" + column + ") FROM " + table);
        if (!last.field(std::size_t{0}).isNull()) {
            EXPECT_LE(last.field(std::size_t{0}).asDateTime().toIsoString().substr(0, 16), latest)
                << table << "." << column;
        }
    }
    db::Recordset entered =
        month.query("SELECT MAX(EntryTime) FROM Run_Manifest WHERE ManifestDate = ?", {DateOf(second)});
    if (!entered.field(std::size_t{0}).isNull()) {
        EXPECT_LE(entered.field(std::size_t{0}).asText(), EntryTimeOf(present));
    }
    // The first is worked whole; the second as far as the present.
    const std::string manifestLines = "SELECT COUNT(*) FROM Run_Manifest WHERE ManifestDate = ?";
    const std::string handOvers = "SELECT COUNT(*) FROM RUN_IMF_SCAN_DET WHERE TRAN_DATE = ?";
    const std::string outAtQuarterToTen =
        "SELECT COUNT(*) FROM TBL_DRS_TIME_DETAILS WHERE RS_DATE = ? AND OUTTIME IS NOT NULL";
    const std::string outAtAnotherTime = "SELECT COUNT(*) FROM TBL_DRS_TIME_DETAILS WHERE RS_DATE = ? AND "
                                         "OUTTIME IS NOT NULL AND substr(CAST(OUTTIME AS TEXT), 12, 5) <> '09:45'";
    const std::string paper = "SELECT COUNT(*) FROM RunsheetMaster WHERE RunsheetDate = ? AND RunsheetMode = 'Manual'";
    const std::string back = "SELECT COUNT(*) FROM TBL_DRS_TIME_DETAILS WHERE RS_DATE = ? AND INTIME IS NOT NULL";
    const std::string delivered = "SELECT COUNT(*) FROM RunsheetDetails d JOIN RunsheetMaster m ON "
                                  "m.RunsheetNo = d.RunsheetNo AND m.RunsheetDate = d.RunsheetDate "
                                  "WHERE d.RunsheetDate = ? AND d.ReasonCode = 'DE' AND m.RunsheetMode <> 'Manual'";
    EXPECT_GT(count(manifestLines, first), 0);
    EXPECT_GT(count(handOvers, first), 0);
    EXPECT_GT(count(outAtQuarterToTen, first), 0);
    EXPECT_EQ(count(outAtAnotherTime, first), 0);
    EXPECT_EQ(count(paper, first), 1);
    EXPECT_GT(count(back, first), 0);
    EXPECT_GT(count(delivered, first), 0);
    EXPECT_EQ(count(manifestLines, second) > 0, c.manifests);
    EXPECT_EQ(count(handOvers, second) > 0, c.handedOver);
    EXPECT_EQ(count(outAtQuarterToTen, second) > 0, c.out);
    EXPECT_EQ(count(outAtAnotherTime, second), 0);
    EXPECT_EQ(count(paper, second), c.manual ? 1 : 0);
    EXPECT_EQ(count(back, second) > 0, c.closed);
    EXPECT_EQ(count(delivered, second) > 0, c.closed);
    // The mobile numbers entered the morning after, on the main office's
    // screen, in its report.
    EXPECT_EQ(MobileNumbersOf(program, first, false), 0);
    EXPECT_EQ(MobileNumbersOf(program, second, c.mobileNumbers > 0), c.mobileNumbers);
    // The last closed day is left for the invoice screen; the days before
    // it are invoiced. The first's run sheets weighed some documents at
    // half a kilo or more, so its origins are still offered, but their
    // manifests weighed them under it, so no charge is left to show.
    const ChargesFound secondCharges = DeliveryChargesOf(program, second, c.invoiceStop, c.closed);
    EXPECT_EQ(secondCharges.told,
              *c.invoiceStop ? std::vector<std::string>{c.invoiceStop} : std::vector<std::string>{});
    const ChargesFound firstCharges = DeliveryChargesOf(program, first, "", !c.closed);
    EXPECT_EQ(firstCharges.told, std::vector<std::string>{});
    const ChargesFound& billed = c.closed ? secondCharges : firstCharges;
    EXPECT_GT(billed.rows, 0);
    EXPECT_EQ(billed.created,
              (std::vector<std::string>{"Do You Want to Generate Invoice", "Cargo Invoice generated."}));
    if (c.closed) {
        EXPECT_EQ(firstCharges.rows, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Clock, DemoToday,
    ::testing::Values(TodayCase{5, 30, false, false, false, false, false, 0, "There is No Region"},
                      TodayCase{8, 0, true, false, false, false, false, 0, "There is No Region"},
                      TodayCase{9, 44, true, true, false, false, false, 3, "There is No Region"},
                      TodayCase{9, 45, true, true, true, false, false, 3, "There is No Destination"},
                      TodayCase{19, 29, true, true, true, true, false, 3, ""},
                      TodayCase{20, 0, true, true, true, true, true, 3, ""}),
    [](const ::testing::TestParamInfo<TodayCase>& info) {
        char name[8];
        std::snprintf(name, sizeof name, "At%02d%02d", info.param.hour, info.param.minute);
        return std::string(name);
    });

// The run sheets left unprinted at the counter, as the non-printed run
// sheet report lists them day by day: the last delivery run sheet of the
// first of the month and of the day before today; the days beside them
// have none.
TEST_F(DemoMonth, TwoRunsheetsAreLeftUnprinted) {
    ui::headless::Driver& driver = program->driver();
    const local_days today = floor<days>(driver.clock().now());
    const local_days first = floor<days>(DayAt(1, {}));
    std::set<local_days> sample;
    for (const local_days day : {first, first + days{1}, today - days{2}, today - days{1}, today})
        if (day >= first && day <= today)
            sample.insert(day);
    std::vector<int> listed;
    std::vector<int> expected;
    for (const local_days day : sample) {
        const bool unprinted = day == first || day + days{1} == today;
        expected.push_back(unprinted ? 1 : 0);
        int rows = -1;
        driver.onModal("frmNonPrintedRS", [&](ui::Form& form) {
            driver.setDate("dtpFromDate", local_seconds{day});
            driver.focus("dtpFromDate");
            rows = ShowOnBranchList(driver, form, unprinted, "There is No Branch");
            form.unload();
        });
        shell::RunMenuCommand(program->screens(), "mnu_NonPrinted_DRS");
        listed.push_back(rows);
    }
    EXPECT_EQ(listed, expected);
}

// A branch enters no mobile number: the morning's actions at a main
// office enter them (above), at the demo's branch the report finds none.
TEST_F(DemoMonth, ABranchEntersNoMobileNumber) {
    EXPECT_EQ(MobileNumbersOf(*program, floor<days>(program->driver().clock().now()), false), 0);
}

} // namespace
} // namespace despatchly::app
