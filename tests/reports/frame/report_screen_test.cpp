// The report screen base on a small screen of its own: background picture,
// pickers, the working-month check, focus moves, grid layout and fill,
// database failures and what a failed print leaves.

#include "reports/frame/report_screen.h"

#include "common/grid_export.h"
#include "common/shared_state.h"
#include "platform/db/error.h"
#include "platform/gfx/picture.h"
#include "platform/gfx/print_error.h"
#include "platform/gfx/printers.h"
#include "platform/gfx/recording_printer.h"
#include "platform/ui/application.h"
#include "platform/ui/headless/driver.h"
#include "support/scratch_folders.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <optional>

namespace despatchly::reports {
namespace {

using namespace std::chrono;

// A screen with at least one control of each kind that the tests hand to the base's helpers. The
// using-declarations stand in the public part, so a test can call the helpers on the screen
// directly.
class SampleReport : public ReportScreen {
public:
    SampleReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path folder)
        : ReportScreen(app, printers, std::move(folder), "frmSampleReport"),
          dtpFrom(add<ui::DatePicker>("dtpFrom")),
          cboList(add<ui::ComboBox>("cboList")),
          cmdHidden(add<ui::CommandButton>("cmdHidden")),
          cmdOff(add<ui::CommandButton>("cmdOff")),
          cmdExit(add<ui::CommandButton>("cmdExit")),
          msgGrid(add<ui::FlexGrid>("msgGrid")),
          sprGrid(add<ui::SpreadGrid>("sprGrid")) {
        // The picker takes today's date whenever it gets the focus, so a test that picks another
        // date has to do it while the focus is elsewhere or stays put.
        defaultOnFocus(dtpFrom);
        // Runs when the screen loads, so a date set before show() would be replaced by today's.
        onLoad = [this] { setToday({&dtpFrom}); };
    }

    using ReportScreen::exportGrid;
    using ReportScreen::fixSizeCentred;
    using ReportScreen::focusFirst;
    using ReportScreen::guarded;
    using ReportScreen::inWorkingMonth;
    using ReportScreen::keepShown;
    using ReportScreen::loadBackground;
    using ReportScreen::readShow;
    using ReportScreen::rowCommands;
    using ReportScreen::runPrint;
    using ReportScreen::shown;
    using ReportScreen::showRefused;

    // The references are bound in this order, whatever the order of the initialiser list, and each
    // add puts its control on the screen. Keep the two orders alike.
    ui::DatePicker& dtpFrom;
    ui::ComboBox& cboList;
    ui::CommandButton& cmdHidden;
    ui::CommandButton& cmdOff;
    ui::CommandButton& cmdExit;
    ui::FlexGrid& msgGrid;
    ui::SpreadGrid& sprGrid;
};

// Gives each test a scratch program folder, a headless application with a fixed clock, and a
// printer that records its jobs. The firm's details live in shared globals, so they are reset both
// before and after a test.
class ReportScreenTest : public ::testing::Test {
protected:
    ReportScreenTest() {
        // The reset comes first because it would wipe the values set below.
        common::ResetSharedState();
        common::InitSpaceStrings();
        common::gCompanyName = "Zenpur Express";
        common::gReportPrinterType = "LASER";
        common::gLeftMargin = "  ";
        common::gPageWidth = 90;
        common::gLaserFontSize = 10;
        std::filesystem::create_directories(folder());
        // The printer list takes ownership, and the test keeps a plain pointer to look at the
        // recorded jobs. The cast holds because the object added here is a RecordingPrinter.
        printer = static_cast<gfx::RecordingPrinter*>(
            &printers.add(std::make_unique<gfx::RecordingPrinter>("Desk Printer", &printers.forms())));
        printers.setCurrent("Desk Printer");
        // Today is 14 January 2025 for every test here; the expected dates with day 14 come from
        // this line.
        driver.clock().setNow(local_seconds{local_days{year{2025} / 1 / 14}} + hours(10));
    }
    // Without this reset the firm, the month database and the connection set by one test would
    // reach the next one in the same process.
    ~ReportScreenTest() override { common::ResetSharedState(); }

    std::filesystem::path folder() const { return folders.root() / "program"; }

    // Declared first because the printers below take their folders from its root; members are
    // built in this order and destroyed in reverse.
    despatchly::testing::ScratchFolders folders;
    ui::Application app{"Despatchly"};
    // A failure reported by the driver is recorded as a failure of the running test, but the test
    // goes on.
    ui::headless::Driver driver{app, [](const std::string& failure) { ADD_FAILURE() << failure; }};
    gfx::Printers printers{gfx::Printers::Options{folders.root() / "prints", folders.root() / "settings", false}};
    gfx::RecordingPrinter* printer = nullptr;
};

TEST_F(ReportScreenTest, TheBackgroundPictureIsFoundWhateverTheCaseOfItsName) {
    struct Case {
        const char* file;  // nullptr: none
        bool picture;      // a real picture, or text
        bool shown;
    };
    // The first three names differ in case only and must all be found. A missing file, a text file
    // under the right name and a picture under another name each leave the screen without a
    // picture, and none of them may throw.
    const Case cases[] = {{"BackScreen.jpg", true, true}, {"BACKSCREEN.JPG", true, true},
                          {"backscreen.jpg", true, true}, {nullptr, false, false},
                          {"BackScreen.jpg", false, false}, {"BackScreen2.jpg", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "no file");
        // The folder is emptied for each case; otherwise the case without a file would still find
        // the picture of the case before it.
        std::filesystem::remove_all(folder());
        std::filesystem::create_directories(folder());
        if (c.file && c.picture) {
            ASSERT_TRUE(gfx::Picture(8, 8).save(folder() / c.file));
        }
        // The stream is a temporary, so the file is written and closed at the end of this
        // statement, before the screen reads it.
        if (c.file && !c.picture) std::ofstream(folder() / c.file) << "not a picture";
        SampleReport screen(app, printers, folder());
        screen.loadBackground();
        EXPECT_EQ(screen.picture().has_value(), c.shown);
    }
}

TEST_F(ReportScreenTest, TheWorkingMonthCheckMovesTheDateInOnTheDayItIsTold) {
    struct Case {
        const char* name;
        bool mainOffice;
        WorkingDay day;
        local_days picked;
        bool usable;
        local_days after;
    };
    // The working month is April 2025, held in the database name set below. With the picked day
    // kept, 31 March becomes 30 April because April has no 31st, and 9 April 2024 becomes 9 April
    // 2025. With today's day, 30 June becomes 14 April. At a branch even a date in another year
    // passes unchanged.
    const Case cases[] = {
        {"branch: any date is used", false, WorkingDay::Picked, local_days{year{2024} / 12 / 31}, true,
         local_days{year{2024} / 12 / 31}},
        {"in the month", true, WorkingDay::Picked, local_days{year{2025} / 4 / 3}, true,
         local_days{year{2025} / 4 / 3}},
        {"picked day, fitted", true, WorkingDay::Picked, local_days{year{2025} / 3 / 31}, false,
         local_days{year{2025} / 4 / 30}},
        {"another year", true, WorkingDay::Picked, local_days{year{2024} / 4 / 9}, false,
         local_days{year{2025} / 4 / 9}},
        {"today's day", true, WorkingDay::Today, local_days{year{2025} / 6 / 30}, false,
         local_days{year{2025} / 4 / 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        common::gMainOffice = c.mainOffice;
        common::gMonthDatabase = "ZNPAPR25";
        SampleReport screen(app, printers, folder());
        screen.show();
        // The focus is put on a button first, so that finding it on the list afterwards shows that
        // the check moved it.
        screen.cmdExit.setFocus();
        screen.dtpFrom.setValue(local_seconds{c.picked});
        // The answer has to be ready before the call, because the message box opens and closes
        // inside it. Usable dates get none, as no message is expected.
        if (!c.usable) driver.answerDefault();
        EXPECT_EQ(screen.inWorkingMonth(screen.dtpFrom, c.day, "Select a date of the working month", &screen.cboList),
                  c.usable);
        EXPECT_EQ(screen.dtpFrom.date(), c.after);
        if (!c.usable) {
            EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Select a date of the working month"});
            EXPECT_EQ(driver.focusedName(), "cboList");
        }
        // The driver outlives the screens of the cases, so messages left here would be counted in
        // the next case.
        driver.clearMessages();
        screen.unload();
    }
}

TEST_F(ReportScreenTest, FocusSkipsHiddenAndDisabledTargetsAndTheGridIsLaidOutAndFilled) {
    SampleReport screen(app, printers, folder());
    screen.show();
    screen.cmdHidden.setVisible(false);
    screen.cmdOff.setEnabled(false);
    // The first target that is both visible and enabled gets the focus: the hidden button and the
    // disabled one are passed over, although they come first.
    screen.focusFirst({&screen.cmdHidden, &screen.cmdOff, &screen.cmdExit});
    EXPECT_EQ(driver.focusedName(), "cmdExit");

    // The picker takes today again when the focus comes back.
    screen.dtpFrom.setValue(local_seconds{local_days{year{2025} / 1 / 2}});
    // The focus stands on cmdExit until now, so this is a real arrival at the picker and sets it
    // back from 2 January to the 14th.
    driver.focus("dtpFrom");
    EXPECT_EQ(screen.dtpFrom.date(), local_days(year{2025} / 1 / 14));

    const std::array<GridColumn, 2> columns = {GridColumn{"Code", 1000}, GridColumn{"Count", 1500}};
    // A laid-out grid has the heading row and one empty row, even before any data.
    LayoutGrid(screen.msgGrid, columns);
    EXPECT_EQ(screen.msgGrid.rows(), 2);
    EXPECT_EQ(screen.msgGrid.fixedRows(), 1);
    EXPECT_EQ(screen.msgGrid.textMatrix(0, 1), "Count");
    EXPECT_EQ(screen.msgGrid.colWidth(1), 1500);
    // The writer starts at row 1, below the headings. Two adds fill rows 1 and 2 and leave row 3
    // empty, which makes four rows. The skip passes over row 3, and set writes row 4 without
    // adding an empty row after it, so the grid ends with five.
    GridRows rows(screen.msgGrid);
    rows.add({"A", "1"});
    rows.add({"B", "2"});
    EXPECT_EQ(screen.msgGrid.rows(), 4);  // one empty row below the data
    rows.skip(1);
    rows.set({"Total", "3"});
    EXPECT_EQ(screen.msgGrid.rows(), 5);
    EXPECT_EQ(screen.msgGrid.textMatrix(4, 0), "Total");
    EXPECT_EQ(screen.msgGrid.textMatrix(3, 0), "");
    // Laying out the same grid again drops the earlier data and keeps the headings, so a new fill
    // can start from it.
    LayoutGrid(screen.msgGrid, columns);
    EXPECT_EQ(screen.msgGrid.rows(), 2);
    EXPECT_EQ(screen.msgGrid.textMatrix(1, 0), "");
    EXPECT_EQ(screen.msgGrid.textMatrix(0, 0), "Code");

    screen.keepShown({db::Value(std::string("A01"))});
    ASSERT_EQ(screen.shown().size(), 1u);
    EXPECT_EQ(screen.shown()[0].asText(), "A01");
}

TEST_F(ReportScreenTest, AResultIsPlacedIntoTheGridInOneStepBelowTheLaidOutHeadings) {
    using Grid = std::vector<std::vector<std::string>>;
    struct Case {
        const char* what;
        db::Recordset result;
        Grid cells;
    };
    const db::Value none;
    const std::vector<std::string> fields = {"RunsheetNo", "AreaCode", "Total", "Remarks"};
    // The grid is laid out with three columns but the result has four fields: the grid grows a
    // fourth column with an empty heading, as field names are not used for headings. A null gives
    // an empty cell. Without rows only the heading row is left, yet the fourth column is still
    // there.
    const Case cases[] = {
        {"three rows of four fields, one missing",
         db::Recordset(fields, {{101, std::string("A01"), 3, std::string("ok")},
                                {102, std::string("B07"), none, std::string("late")},
                                {103, std::string("C11"), 12, std::string("")}}),
         {{"No", "Area", "Total", ""},
          {"101", "A01", "3", "ok"},
          {"102", "B07", "", "late"},
          {"103", "C11", "12", ""}}},
        {"no rows", db::Recordset(fields, {}), {{"No", "Area", "Total", ""}}},
    };
    for (const Case& c : cases) {
        SampleReport screen(app, printers, folder());
        const std::array<GridColumn, 3> columns = {GridColumn{"No", 800}, GridColumn{"Area", 1000},
                                                   GridColumn{"Total", 900}};
        LayoutGrid(screen.msgGrid, columns);
        // Without fixed columns the first field lands in column 0, under its own heading.
        screen.msgGrid.setFixedCols(0);
        FillGridAtOnce(screen.msgGrid, c.result);
        Grid cells;
        for (int r = 0; r < screen.msgGrid.rows(); ++r) {
            cells.emplace_back();
            for (int col = 0; col < screen.msgGrid.cols(); ++col)
                cells.back().push_back(screen.msgGrid.textMatrix(r, col));
        }
        EXPECT_EQ(cells, c.cells) << c.what;
        // Filling must not undo the widths given by the layout.
        EXPECT_EQ(screen.msgGrid.colWidth(1), 1000) << c.what;
    }
}

TEST_F(ReportScreenTest, EachFieldOfAResultFillsItsOwnCellWhateverItsTextHoldsAndTheDataBlockIsSelected) {
    SampleReport screen(app, printers, folder());
    const std::array<GridColumn, 2> columns = {GridColumn{"No", 800}, GridColumn{"Remarks", 3000}};
    LayoutGrid(screen.msgGrid, columns);
    screen.msgGrid.setFixedCols(0);
    // A tab or a line break inside a value could be taken for the end of a cell or a row if the
    // data went in as one block of text. Each value must stay whole in its cell and leave its
    // neighbours in place.
    FillGridAtOnce(screen.msgGrid,
                   db::Recordset({"RunsheetNo", "Remarks"}, {{101, std::string("door\tlocked")},
                                                            {102, std::string("two\r\nlines")},
                                                            {103, std::string("")}}));
    ASSERT_EQ(screen.msgGrid.rows(), 4);
    EXPECT_EQ(screen.msgGrid.textMatrix(1, 1), "door\tlocked");
    EXPECT_EQ(screen.msgGrid.textMatrix(2, 0), "102");
    EXPECT_EQ(screen.msgGrid.textMatrix(2, 1), "two\r\nlines");
    EXPECT_EQ(screen.msgGrid.textMatrix(3, 0), "103");
    // The selection runs from row 1, column 0 to row 3, column 1: all the data and not the heading
    // row.
    EXPECT_EQ((std::array{screen.msgGrid.row(), screen.msgGrid.col(), screen.msgGrid.rowSel(),
                          screen.msgGrid.colSel()}),
              (std::array{1, 0, 3, 1}));
}

// Rows handed to the grid as they are read leave it as the same rows put in
// at once from their record set; a statement without rows leaves the grid
// as it was laid out.
TEST_F(ReportScreenTest, RowsFilledAsTheyAreReadLeaveTheGridAsAFillAtOnce) {
    despatchly::testing::TestStation station;
    const auto month = station.openMonth();
    // Each half has its own parameter, so {1, 1} gives both rows and {0, 0} gives none. The ORDER
    // BY fixes which row comes first, since a union alone promises no order.
    const std::string lines = "SELECT 101 AS RunsheetNo, 'A01' AS AreaCode, NULL AS Total WHERE ? = 1 "
                              "UNION ALL SELECT 102, 'B07', 5 WHERE ? = 1 ORDER BY 1";
    using Grid = std::vector<std::vector<std::string>>;
    // Runs one way of filling on a fresh screen and returns every cell, with the current cell and
    // the selection as one more row at the end. Comparing two results thus compares the selections
    // too.
    const auto filled = [&](const std::function<void(ui::FlexGrid&)>& fill) {
        SampleReport screen(app, printers, folder());
        const std::array<GridColumn, 2> columns = {GridColumn{"No", 800}, GridColumn{"Area", 1000}};
        LayoutGrid(screen.msgGrid, columns);
        screen.msgGrid.setFixedCols(0);
        fill(screen.msgGrid);
        Grid cells;
        for (int r = 0; r < screen.msgGrid.rows(); ++r) {
            cells.emplace_back();
            for (int col = 0; col < screen.msgGrid.cols(); ++col)
                cells.back().push_back(screen.msgGrid.textMatrix(r, col));
        }
        const auto& g = screen.msgGrid;
        cells.push_back({std::to_string(g.row()), std::to_string(g.col()), std::to_string(g.rowSel()),
                         std::to_string(g.colSel())});
        return cells;
    };
    long long read = -1;
    const Grid streamed = filled([&](ui::FlexGrid& grid) { read = FillGridAsRead(grid, *month, lines, {1, 1}); });
    EXPECT_EQ(read, 2);
    EXPECT_EQ(streamed, filled([&](ui::FlexGrid& grid) { FillGridAtOnce(grid, month->query(lines, {1, 1})); }));
    // Index 2 is the second data row, as index 0 holds the headings.
    EXPECT_EQ(streamed[2], (std::vector<std::string>{"102", "B07", "5"}));
    // This differs from FillGridAtOnce on an empty result, which leaves the heading row alone:
    // here the empty row of the layout stays as well.
    const Grid none = filled([&](ui::FlexGrid& grid) { read = FillGridAsRead(grid, *month, lines, {0, 0}); });
    EXPECT_EQ(read, 0);
    EXPECT_EQ(none, filled([](ui::FlexGrid&) {}));
}

// Shows refused by their own checks after a whole one: the commands on the
// rows are off, as after a read cut short, and the next whole read gives
// them back as the whole Show had left them.
TEST_F(ReportScreenTest, AShowRefusedLeavesTheRowCommandsOffUntilAReadComesWhole) {
    despatchly::testing::TestStation station;
    // readShow is given no connection, so the shared one has to be open before the first Show.
    common::gMainConnection = station.openMonth();
    SampleReport screen(app, printers, folder());
    screen.rowCommands({&screen.cmdOff, &screen.cmdHidden});
    // One command is on and the other off, so a restore that simply switched everything on would
    // be noticed.
    screen.cmdOff.setEnabled(true);
    screen.cmdHidden.setEnabled(false);
    const auto states = [&] { return std::vector<bool>{screen.cmdOff.enabled(), screen.cmdHidden.enabled()}; };
    const std::vector<bool> left{true, false}, off{false, false};
    const std::array<GridColumn, 2> columns = {GridColumn{"No", 800}, GridColumn{"Area", 1000}};
    LayoutGrid(screen.msgGrid, columns);
    EXPECT_EQ(screen.readShow(screen.msgGrid, "SELECT 1, 'A'", {}), 1);
    EXPECT_EQ(states(), left);
    screen.showRefused();
    EXPECT_EQ(states(), off);
    // A second refusal finds the commands already off. It must not remember that as their state,
    // or the next whole read would give back off and off instead of on and off.
    screen.showRefused();
    EXPECT_EQ(states(), off);
    EXPECT_EQ(screen.readShow(screen.msgGrid, "SELECT 1, 'A'", {}), 1);
    EXPECT_EQ(states(), left);
}

// The server fails after two rows of a Show have come: neither grid keeps
// them, and the commands on a Show's rows stay off until a read gives
// every row.
TEST_F(ReportScreenTest, RowsOfAReadCutShortAreTakenBackOutAndTheRowCommandsStayOff) {
    despatchly::testing::TestStation station;
    if (station.engine() != db::Engine::Postgres) GTEST_SKIP() << "the embedded engine divides by zero without a failure";
    common::gMainConnection = station.openMonth();
    SampleReport screen(app, printers, folder());
    screen.rowCommands({&screen.cmdOff});
    const std::array<GridColumn, 2> columns = {GridColumn{"No", 800}, GridColumn{"Area", 1000}};
    // With 3 as the parameter, rows 1 and 2 come through and the third divides by 3 - 3, which
    // fails on the server. With 9, all five values are below the limit and the division is not
    // reached.
    const std::string lines = "SELECT CASE WHEN n < ? THEN n ELSE 1 / (n - 3) END, 'A' FROM generate_series(1, 5) n";
    std::vector<std::string> texts(2);
    // The texts live outside the lambda, so the returned reference stays valid; the next row
    // overwrites them, and the grid must have taken them by then.
    const auto row = [&](const db::Row& r) -> std::vector<std::string>& {
        texts = {r.field(0).asText(), r.field(1).asText()};
        return texts;
    };
    // How many rows came; none when the read failed.
    const auto readInto = [&](auto& grid, int cutAt, const GridReader& reader) -> std::optional<long long> {
        try {
            return screen.readShow(grid, lines, {cutAt}, reader);
        } catch (const db::DbError&) {
            // readShow passes the database failure on after tidying the grid. Only that kind is
            // caught here; anything else fails the test.
            return std::nullopt;
        }
    };
    // The cut read comes first, so the whole one after it also shows that the command switched off
    // by the failure comes back on.
    for (const int cutAt : {3, 9}) {
        SCOPED_TRACE(cutAt);
        const bool cut = cutAt == 3;
        const std::optional<long long> all = cut ? std::nullopt : std::optional<long long>(5);
        LayoutGrid(screen.msgGrid, columns);
        GridRows rows(screen.msgGrid);
        EXPECT_EQ(readInto(screen.msgGrid, cutAt, [&](const db::Row& r) { rows.add(std::span<std::string>(row(r))); }),
                  all);
        // Cut: the headings and one empty row. Whole: the headings, five data rows and the empty
        // row below them, seven in all.
        EXPECT_EQ(screen.msgGrid.rows(), cut ? 2 : 7);
        EXPECT_EQ(screen.msgGrid.textMatrix(0, 1), "Area");
        EXPECT_EQ(screen.msgGrid.textMatrix(1, 0), cut ? "" : "1");
        EXPECT_EQ(screen.cmdOff.enabled(), !cut);

        // This grid counts its data rows from 1 and starts with a single empty one.
        screen.sprGrid.setMaxRows(1);
        int sheetRow = 1;
        EXPECT_EQ(readInto(screen.sprGrid, cutAt,
                           [&](const db::Row& r) {
                               screen.sprGrid.setRowTexts(sheetRow, row(r));
                               // One row is added after each row written, so five rows end with a
                               // maximum of 6. After a cut read the maximum must be back at 1, the
                               // value before the read.
                               screen.sprGrid.setMaxRows(++sheetRow);
                           }),
                  all);
        EXPECT_EQ(screen.sprGrid.maxRows(), cut ? 1 : 6);
        EXPECT_EQ(screen.sprGrid.cellText(1, 1), cut ? "" : "1");
    }
    // Called directly, without readShow around it, the fill must also take its rows back out. The
    // grid still holds the seven rows of the whole read at this point.
    EXPECT_THROW(FillGridAsRead(screen.msgGrid, *common::gMainConnection, lines, {3}), db::DbError);
    EXPECT_EQ(screen.msgGrid.rows(), 2) << "the heading row and one empty row";
    EXPECT_EQ(screen.msgGrid.textMatrix(1, 0), "");
}

// A column's dates read row after row, each row differing from the one
// before in one part of its date only, or not at all.
TEST_F(ReportScreenTest, EachDateOfAColumnReadRowByRowGivesItsOwnDaysText) {
    struct Case {
        db::Value date;
        const char* text;
    };
    // The order matters, as each case follows the one before it in the same column. From
    // 13-01-2025 to 13-02-2025 only the month changes, then only the year, then only the day, so a
    // text reused after comparing just part of the date would come out wrong. The null in between
    // must give an empty text, and a time of day must make no difference. Dates that arrive as
    // text are read too.
    const Case cases[] = {
        {db::DateTime::date(2025, 1, 13), "13-01-2025"},
        {db::DateTime::date(2025, 1, 13), "13-01-2025"},
        {db::Value(), ""},
        {db::DateTime::dateTime(2025, 1, 13, 23, 59, 59), "13-01-2025"},
        {db::DateTime::date(2025, 2, 13), "13-02-2025"},
        {db::DateTime::date(2024, 2, 13), "13-02-2024"},
        {db::DateTime::date(2024, 2, 14), "14-02-2024"},
        {db::Value("2024-02-14"), "14-02-2024"},
        {db::Value("2024-03-14 08:15:00"), "14-03-2024"},
    };
    // Both objects live across the whole loop, so anything they keep from one row is there for the
    // next.
    DayTexts dates("dd-MM-yyyy");
    DayTexts months("dd-MMM-yy");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.asText());
        EXPECT_EQ(dates.of(c.date), c.text);
        // DateText formats a single value by itself and serves as the yardstick for the row-by-row
        // form.
        EXPECT_EQ(months.of(c.date), DateText(c.date, "dd-MMM-yy"));
    }
    EXPECT_EQ(months.of(db::DateTime::date(2025, 1, 13)), "13-Jan-25");
    // Text that is no date is a database failure, not an empty cell.
    EXPECT_THROW(dates.of(db::Value("the 14th")), db::DbError);
}

TEST_F(ReportScreenTest, AFixedSizeScreenStandsInTheMiddleOfTheMainWindowWhenThatIsOpen) {
    // This part has to come before the main window exists. Without that window only the size
    // changes, and the screen stays at 300, 200.
    SampleReport alone(app, printers, folder());
    alone.move(300, 200, 1000, 1000);
    alone.fixSizeCentred(6000, 4000);
    EXPECT_EQ((std::array{alone.left(), alone.top(), alone.width(), alone.height()}),
              (std::array{300, 200, 6000, 4000}));
    // The main window is found by this name, and it need not be shown. The middle is (12000 -
    // 6000) / 2 = 3000 from the left and (9000 - 4000) / 2 = 2500 from the top.
    ui::Form main(app, "mdiRunSheet");
    main.move(0, 0, 12000, 9000);
    SampleReport screen(app, printers, folder());
    screen.fixSizeCentred(6000, 4000);
    EXPECT_EQ((std::array{screen.left(), screen.top(), screen.width(), screen.height()}),
              (std::array{3000, 2500, 6000, 4000}));
}

TEST_F(ReportScreenTest, AWorkbookThatCannotBeWrittenIsToldAndTheGridStays) {
    SampleReport screen(app, printers, folder());
    screen.show();
    screen.msgGrid.setTextMatrix(0, 0, "Code");
    driver.answerDefault();
    // A slash cannot be part of a file name, so the write fails without any preparation of the
    // disk.
    screen.exportGrid("Report/01", screen.msgGrid, "", "");
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Critical);
    EXPECT_EQ(driver.messages()[0].box.title, "Zenpur Express");
    EXPECT_FALSE(driver.messages()[0].box.prompt.empty());
    EXPECT_EQ(screen.msgGrid.textMatrix(0, 0), "Code");
    EXPECT_TRUE(screen.visible());
}

TEST_F(ReportScreenTest, AWrittenWorkbookIsToldWithItsFolder) {
    SampleReport screen(app, printers, folder());
    screen.show();
    screen.msgGrid.setTextMatrix(0, 0, "Code");
    driver.answerDefault();
    screen.exportGrid("Report01", screen.msgGrid, "", "");
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Information);
    EXPECT_EQ(driver.messages()[0].box.title, "Zenpur Express");
    // The caller gives the bare name; the extension is added by the export, and the message names
    // the file with it.
    EXPECT_EQ(driver.messages()[0].box.prompt, "File Report01.xlsx was saved to your Application Excel path " +
                                                   common::ExcelExportFolder().string() + ".");
}

TEST_F(ReportScreenTest, ADatabaseFailureIsToldAndTheScreenStaysOpen) {
    SampleReport screen(app, printers, folder());
    screen.show();
    driver.answerDefault();
    ui::MousePointer during = ui::MousePointer::Default;
    // guarded turns the failure into a message and a false result, so the exception does not leave
    // the screen. The pointer is noted inside the step, as it must be back to normal by the time
    // the call returns.
    EXPECT_FALSE(screen.guarded([&] {
        during = app.mousePointer();
        throw db::DbError(db::DbError::Code::General, "the server went away");
    }));
    EXPECT_EQ(during, ui::MousePointer::Hourglass);
    EXPECT_EQ(app.mousePointer(), ui::MousePointer::Default);
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].box.prompt, "the server went away");
    // Under the program's title, as on every screen, not the firm's.
    EXPECT_EQ(driver.messages()[0].box.title, "Despatchly");
    EXPECT_TRUE(screen.visible());
    EXPECT_TRUE(screen.guarded([] {}));
    // A step that waits for the user (a look-up window) runs without the hourglass.
    EXPECT_TRUE(screen.guarded([&] { during = app.mousePointer(); }, false));
    // The variable still held the hourglass from the first step, so this value can only come from
    // the last one.
    EXPECT_EQ(during, ui::MousePointer::Default);
}

TEST_F(ReportScreenTest, AlignedColumnsAreLaidOutWithTheirAlignmentsAndTheMonthMessageTakesItsTitle) {
    SampleReport screen(app, printers, folder());
    screen.show();
    // The second column names no alignment and gets the general one.
    const std::array<AlignedColumn, 2> columns = {AlignedColumn{"Code", 1000, ui::CellAlign::LeftCenter},
                                                  AlignedColumn{"Count", 1500}};
    LayoutGrid(screen.msgGrid, columns);
    EXPECT_EQ(screen.msgGrid.rows(), 2);
    EXPECT_EQ(screen.msgGrid.textMatrix(0, 1), "Count");
    EXPECT_EQ(screen.msgGrid.colWidth(1), 1500);
    EXPECT_EQ(screen.msgGrid.colAlignment(0), ui::CellAlign::LeftCenter);
    EXPECT_EQ(screen.msgGrid.colAlignment(1), ui::CellAlign::General);

    common::gMainOffice = true;
    common::gMonthDatabase = "ZNPAPR25";
    screen.dtpFrom.setValue(local_seconds{local_days{year{2025} / 6 / 3}});
    driver.answerDefault();
    // 3 June lies outside April 2025, so the message appears. No control is given to take the
    // focus, and the title passed last replaces the usual one.
    EXPECT_FALSE(screen.inWorkingMonth(screen.dtpFrom, WorkingDay::Picked, "Check the date", nullptr, "Date Check"));
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].box.title, "Date Check");
}

TEST_F(ReportScreenTest, AFailedPrintLeavesTheScreenOrClosesItAsThePrintSays) {
    printing::TextPrintErrors errors;
    struct Case {
        const char* name;
        ReportScreen::AfterPrintFailure after;
        bool open;
    };
    // The first value says whether the screen closes after the failure, the second names the
    // control that gets the focus if it stays.
    const Case cases[] = {{"stays, focus on the list", {false, "cboList"}, true}, {"closes", {true, ""}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SampleReport screen(app, printers, folder());
        screen.show();
        screen.cmdExit.setFocus();
        driver.answerDefault();
        EXPECT_FALSE(screen.runPrint("", errors, c.after, [](printing::TextPrint& out) {
            // A line is printed before the failure, so there is begun work that has to be thrown
            // away.
            out.print({"a line"});
            throw gfx::PrintError(gfx::PrintErrorKind::Other, 380, "Invalid property value");
            return true;
        }));
        // The message joins the error's number and its text with a colon.
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"380 : Invalid property value"});
        driver.clearMessages();
        EXPECT_EQ(screen.visible(), c.open);
        if (c.open) {
            EXPECT_EQ(driver.focusedName(), "cboList");
        }
        // The half-printed page must neither stay open nor count as a job. The printer is shared
        // by both cases, so a leftover would also spoil the second.
        EXPECT_FALSE(printer->jobStarted());
        EXPECT_TRUE(printer->jobs().empty());
    }
}

} // namespace
} // namespace despatchly::reports
