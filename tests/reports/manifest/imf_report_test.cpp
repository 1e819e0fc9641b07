// The incoming manifest details report opened from the menu: its filters
// and six orders as tables of cases, "Except Normal", the consignment
// number, an empty range, the printout of 55 lines a page with its heading,
// the printer's failures, the workbook with its three title rows, and the
// printout on the PDF printer read back with the PDF tools.

#include "manifest_station.h"
#include "reports/manifest/frm_imf_report.h"
#include "tools.h"

#include "common/grid_export.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/gfx/pdf_printer.h"
#include "platform/office/workbook_reader.h"
#include "platform/ui/keys.h"
#include "printing/system_paper_forms.h"
#include "support/printable_area.h"

#include <gtest/gtest.h>

#include <set>

#include <sstream>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using testing::DocLine;
using testing::FailingPrinter;
using testing::ManifestStation;
using Lines = std::vector<std::string>;

constexpr const char* kItem = "mnu_IMF_Report";
constexpr const char* kForm = "frmIMFReport";
using testing::blanks;
using testing::kRule;
// Days of January 2025. The expectations below treat the 14th as today, so jan(14) and Today()
// name the same day.
local_days jan(unsigned d) { return local_days{year{2025} / 1 / d}; }

// An empty text leaves its control unpicked. The default range ends on the 14th, which keeps the
// line aMonth() puts on the 20th out of a Show.
struct Filters {
    local_days from = jan(1);
    local_days to = jan(14);
    // Picked in cboOrigin, which lists the station of a line and not its origin field: MAA finds
    // 600001, 600002 and 600006, whose origins are ABC, AAA and ABC.
    std::string origin{};
    std::string status{};
    std::string consignment{};
    std::string remarks{};
    bool exceptNormal = false;
    // Has to match one of the six entries of cboOrder, since choose() picks it whatever the other
    // filters are.
    std::string order = "ManifestDate,Destination,ConsignmentNo";
};

class IMFReportTest : public ::testing::Test, public ManifestStation {
protected:
    void open(const std::function<void(frmIMFReport&)>& script) {
        openFromMenu(kItem, kForm, [&](ui::Form& form) { script(static_cast<frmIMFReport&>(form)); });
    }

    // Enter through the window as an operator does, picking each filter
    // that is given, up to the enabled Show.
    void choose(frmIMFReport& screen, const Filters& f) {
        // The steps follow the order in which the lists are filled. The ASSERTs in here leave
        // choose() alone on failure; the calling script still runs on.
        driver.setDate("dtpFromDate", At(f.from));
        driver.press(ui::key::Return);
        driver.setDate("dtpToDate", At(f.to));
        driver.press(ui::key::Return);
        if (!f.origin.empty()) driver.pick("cboOrigin", f.origin);
        // Puts the focus on the station list whether or not a station was picked, so that the
        // Enter below is always given there.
        driver.focus("cboOrigin");
        driver.press(ui::key::Return);
        // The status list depends on the station, so it is picked from after the Enter on
        // cboOrigin. The remarks further down depend on both and come later still.
        if (!f.status.empty()) driver.pick("cboStatus", f.status);
        driver.press(ui::key::Return);
        ASSERT_EQ(driver.focusedName(), "txtConsignNo");
        driver.type(f.consignment);
        driver.press(ui::key::Return);
        if (!f.remarks.empty()) driver.pick("cboRemarks", f.remarks);
        driver.press(ui::key::Return);
        // Set directly and in both directions, so a screen used for several passes doesn't keep
        // the check of an earlier one.
        screen.chkNormal.setChecked(f.exceptNormal);
        driver.pick("cboOrder", f.order);
        driver.press(ui::key::Return);
        ASSERT_EQ(driver.focusedName(), "cmdShow");
    }

    // The consignment numbers the grid lists, in its order.
    static std::vector<long long> listed(const frmIMFReport& screen) {
        std::vector<long long> numbers;
        // Row 0 is the heading. The empty row below the lines has no text in column 5 and is
        // skipped, as std::stoll would throw on it.
        for (int r = 1; r < screen.msgManifest.rows(); ++r)
            if (const std::string text = screen.msgManifest.textMatrix(r, 5); !text.empty())
                numbers.push_back(std::stoll(text));
        return numbers;
    }

    // Five lines of the first days of January and one after the range.
    void aMonth() {
        // 600006 is added last but dated the 3rd, so the order of entry differs from the order of
        // dates. Fields left out take the defaults of DocLine, among them the status NORMAL.
        // 600005 is the one line with SHORT and lies past the 14th, which lets a list show whether
        // it looks beyond the range.
        addDocLines({{.day = jan(2), .station = "MAA", .origin = "ABC", .consignmentNo = 600001, .weight = "1.500",
                      .machine = "PC2", .entryTime = "11:00:00:000"},
                     {.day = jan(3), .station = "MAA", .origin = "AAA", .consignmentNo = 600002, .weight = "0.500",
                      .status = "MISROUTE", .remarks = "DAMAGED", .entryTime = "09:00:00:000"},
                     {.day = jan(3), .station = "BLR", .origin = "ABC", .consignmentNo = 600003, .weight = "2.000",
                      .remarks = "LATE", .entryTime = "10:00:00:000"},
                     {.day = jan(5), .station = "BLR", .origin = "DEF", .consignmentNo = 600004, .weight = "0.250",
                      .status = "EXCESS", .machine = "PC2", .entryTime = "08:00:00:000"},
                     {.day = jan(20), .station = "MAA", .origin = "ABC", .consignmentNo = 600005, .status = "SHORT"},
                     {.day = jan(3), .station = "MAA", .origin = "ABC", .consignmentNo = 600006, .weight = "0.100",
                      .entryTime = "12:00:00:000"}});
    }
};

TEST_F(IMFReportTest, EachFilterNarrowsTheLinesOfTheRange) {
    aMonth();
    struct Case {
        const char* what;
        Filters filters;
        std::vector<long long> shown;
    };
    // Except normal leaves 600002 (MISROUTE) and 600004 (EXCESS); 600005 is not normal either but
    // is dated the 20th. On the 3rd, BLR sorts before MAA, so 600003 comes ahead of 600002 and
    // 600006.
    const Case cases[] = {
        {"no filter", {}, {600001, 600003, 600002, 600006, 600004}},
        {"sending station", {.origin = "MAA"}, {600001, 600002, 600006}},
        {"status", {.status = "NORMAL"}, {600001, 600003, 600006}},
        {"remark", {.remarks = "DAMAGED"}, {600002}},
        {"except normal", {.exceptNormal = true}, {600002, 600004}},
        {"station and except normal", {.origin = "BLR", .exceptNormal = true}, {600004}},
        {"a day", {.from = jan(3), .to = jan(3)}, {600003, 600002, 600006}},
        // A number, with its leading zeros, switches the order off.
        {"consignment", {.consignment = "00600003"}, {600003}},
        {"zeros only", {.consignment = "000"}, {600001, 600003, 600002, 600006, 600004}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The window is opened anew for each case while the lines of aMonth() stay, so no filter
        // carries over from the case before.
        open([&](frmIMFReport& screen) {
            choose(screen, c.filters);
            driver.click("cmdShow");
            EXPECT_TRUE(takePrompts().empty());
            EXPECT_TRUE(screen.msgManifest.visible());
            EXPECT_EQ(driver.focusedName(), "msgManifest");
            EXPECT_EQ(listed(screen), c.shown);
            // The other extra row is the heading: five lines make seven rows.
            EXPECT_EQ(screen.msgManifest.rows(), static_cast<int>(c.shown.size()) + 2) << "one empty row below";
        });
    }
}

TEST_F(IMFReportTest, EachOfTheSixOrdersListsTheLinesInItsOrder) {
    aMonth();
    struct Case {
        const char* order;
        std::vector<long long> shown;
    };
    // Destination sorts by the station and Origin by the origin field. On the 3rd, Destination
    // puts 600003 (BLR) first, while Origin puts 600002 (AAA) first. By entry time PC2 gives
    // 600004 at 08:00 before 600001 at 11:00; by serial number it is the other way round.
    const Case cases[] = {
        {"MachineId,EntryTime", {600002, 600003, 600006, 600004, 600001}},
        {"MachineId,SerialNo", {600002, 600003, 600006, 600001, 600004}},
        {"ManifestDate,Origin,ConsignmentNo", {600001, 600002, 600003, 600006, 600004}},
        {"ManifestDate,Destination,ConsignmentNo", {600001, 600003, 600002, 600006, 600004}},
        {"ManifestDate,Destination,Weight Asc", {600001, 600003, 600006, 600002, 600004}},
        {"ManifestDate,Destination,Weight Desc", {600001, 600003, 600002, 600006, 600004}},
    };
    open([&](frmIMFReport& screen) {
        // Ties the table to the list: a seventh order on the screen fails here until it gets a
        // case.
        ASSERT_EQ(screen.cboOrder.listCount(), 6);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.order);
            // The same window serves all six orders, so this also covers a new choice after an
            // earlier Show.
            choose(screen, {.order = c.order});
            driver.click("cmdShow");
            EXPECT_EQ(listed(screen), c.shown);
        }
        // The grid still holds the last case, whose first line is 600001. A case added at the end
        // has to begin with that line too, or this row changes. The entry time 11:00:00:000 is
        // shown without its last part.
        const Lines row = {"1",     "02-01-25", "MAA",    "1",   "11",  "600001",      "ABC",
                           "1.500", "NORMAL",   "",       "PC2", "OPER1", "11:00:00"};
        for (std::size_t c = 0; c < row.size(); ++c)
            EXPECT_EQ(screen.msgManifest.textMatrix(1, static_cast<int>(c)), row[c]) << c;
        EXPECT_EQ(screen.msgManifest.textMatrix(0, 12), "Entry Time");
    });
}

TEST_F(IMFReportTest, TheStatusListTakesTheWholeMonthWithoutAStationAndTheRangeWithOne) {
    aMonth();
    open([&](frmIMFReport& screen) {
        choose(screen, {});
        EXPECT_EQ(screen.cboOrigin.items().size(), 2u);
        EXPECT_EQ(screen.cboOrigin.list(0), "BLR");
        Lines statuses;
        for (const auto& item : screen.cboStatus.items()) statuses.push_back(item.text);
        // SHORT belongs to 600005 of the 20th alone, so its presence proves that the list reaches
        // past the chosen To date.
        EXPECT_EQ(statuses, (Lines{"EXCESS", "MISROUTE", "NORMAL", "SHORT"}));
        // A line without a remark offers an empty entry.
        EXPECT_EQ(screen.cboRemarks.list(0), "");
        choose(screen, {.origin = "MAA"});
        statuses.clear();
        for (const auto& item : screen.cboStatus.items()) statuses.push_back(item.text);
        // 600005 is a MAA line as well, but with a station chosen the range counts and SHORT drops
        // out. EXCESS goes because it belongs to BLR.
        EXPECT_EQ(statuses, (Lines{"MISROUTE", "NORMAL"}));
        // The remarks are those of the lines of the station and the status chosen.
        const auto remarks = [&] {
            Lines texts;
            for (const auto& item : screen.cboRemarks.items()) texts.push_back(item.text);
            return texts;
        };
        EXPECT_EQ(remarks(), (Lines{"", "DAMAGED"}));
        // No station is picked this time. LATE is the remark of a BLR line, so finding it shows
        // that MAA from the pass before no longer narrows the list. DAMAGED belongs to a MISROUTE
        // line and is gone.
        choose(screen, {.status = "NORMAL"});
        EXPECT_EQ(remarks(), (Lines{"", "LATE"}));
    });
}

TEST_F(IMFReportTest, AnEmptyRangeSaysSoAndClearsTheChoices) {
    aMonth();
    open([&](frmIMFReport& screen) {
        // NORMAL together with Except Normal can match no line, which gives an empty result
        // although the range itself holds lines.
        choose(screen, {.status = "NORMAL", .exceptNormal = true});
        driver.answerDefault();
        driver.click("cmdShow");
        // Checked as fatal because the next lines index the first message. The messages are read
        // directly here since the title of the box is compared as well as its text.
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages()[0].box.prompt, "RECORDS NOT FOUND");
        EXPECT_EQ(driver.messages()[0].box.title, "Zenpur Express");
        driver.clearMessages();
        EXPECT_FALSE(screen.msgManifest.visible());
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        // The From date was the 1st, so this shows the reset. The To date was already today's.
        EXPECT_EQ(screen.dtpFromDate.date(), Today());
        EXPECT_EQ(screen.dtpToDate.date(), Today());
        EXPECT_EQ(screen.cboOrigin.listCount() + screen.cboStatus.listCount() + screen.cboRemarks.listCount(), 0);
        EXPECT_FALSE(screen.cmdShow.enabled());
        EXPECT_FALSE(screen.cmdPrint.enabled());
        EXPECT_TRUE(screen.chkNormal.checked()) << "the check box is the operator's";
    });
}

TEST_F(IMFReportTest, TheChecksOfTheDatesAndTheOrder) {
    open([&](frmIMFReport& screen) {
        // Needs no lines: the dates are compared when Enter is pressed on the To date, and the
        // focus stays there after the refusal.
        driver.setDate("dtpFromDate", At(jan(10)));
        driver.press(ui::key::Return);
        driver.setDate("dtpToDate", At(jan(9)));
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Lines{"To date should not be less than From Date"});
        EXPECT_EQ(driver.focusedName(), "dtpToDate");
        // Goes straight to the order list, where Enter without a choice must keep the focus and
        // leave Show disabled.
        driver.focus("cboOrder");
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Lines{"Select Any One Order"});
        EXPECT_EQ(driver.focusedName(), "cboOrder");
        EXPECT_FALSE(screen.cmdShow.enabled());
    });
}

class IMFPrintTest : public IMFReportTest {
protected:
    static Lines header(int page) {
        // The twelve lines that open a page printed straight after opening, when both dates are
        // today's. The page number is padded to three columns up to page 99: two blanks and 9, one
        // blank and 10.
        return {"",
                "",
                blanks(62) + "Page No: " + blanks(page < 10 ? 2 : 1) + std::to_string(page),
                "",
                blanks(37) + "ZENPUR EXPRESS",
                "",
                blanks(41) + "ZENPUR",
                blanks(62) + "Phone No :0431-2400100",
                "  Incoming Manifest Report From :14-01-25  To :14-01-25",
                kRule,
                "  SNo MF.Date  Destn M SNo   MF. No. Con. No.       Origin   Status     Remarks",
                kRule};
    }
};

TEST_F(IMFPrintTest, FiftyFiveLinesAPageWithTheClosingLinesAfterTheLast) {
    struct Case {
        int lines;
        std::vector<int> perPage;
    };
    // A page is closed as soon as it holds 55 lines, so exactly 55 give a second page with its
    // heading and the closing lines but no line of the report. The last page of 56 holds one line,
    // that of 111 likewise.
    const Case cases[] = {{55, {55, 0}}, {56, {55, 1}}, {111, {55, 55, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        // The cases share one table. Without this the second case would print 111 lines and not
        // 56.
        common::gMainConnection->execute("DELETE FROM Run_Manifest");
        addDocLines({.day = Today()}, c.lines);
        // Print straight after opening: every line of today.
        open([&](frmIMFReport& screen) {
            driver.click("cmdPrint");
            EXPECT_TRUE(takePrompts().empty());
            EXPECT_EQ(driver.focusedName(), "dtpFromDate");
            EXPECT_FALSE(screen.cmdPrint.enabled());
        });
        ASSERT_FALSE(printer->jobs().empty());
        // The printer keeps the jobs of the earlier cases, so the newest one is taken.
        const gfx::PrintJob& job = printer->jobs().back();
        EXPECT_EQ(job.settings.formName, "VKM3");
        EXPECT_EQ(testing::ItemsPastPrintableArea(job), Lines{});
        const auto printed = pages();
        ASSERT_EQ(printed.size(), c.perPage.size());
        // Runs on across the pages: the first line of page 2 is number 56.
        int serial = 0;
        for (std::size_t p = 0; p < printed.size(); ++p) {
            Lines expected = header(static_cast<int>(p + 1));
            // Guards the iterators below, which step over the whole heading.
            ASSERT_GE(printed[p].size(), expected.size());
            EXPECT_EQ(Lines(printed[p].begin(), printed[p].begin() + static_cast<long>(expected.size())), expected);
            const Lines body(printed[p].begin() + static_cast<long>(expected.size()), printed[p].end());
            const bool last = p + 1 == printed.size();
            // After the lines comes the rule, and on the last page the print-out time as well.
            ASSERT_EQ(body.size(), static_cast<std::size_t>(c.perPage[p]) + (last ? 2 : 1)) << "page " << p + 1;
            for (int i = 0; i < c.perPage[p]; ++i) {
                const std::string s = std::to_string(++serial);
                // The serial number is set to the right in four columns after two blanks, so 7 and
                // 111 end in the same column.
                EXPECT_EQ(body[static_cast<std::size_t>(i)].substr(0, 6), "  " + blanks(4 - static_cast<int>(s.size())) + s);
            }
            EXPECT_EQ(body[static_cast<std::size_t>(c.perPage[p])], kRule);
            if (last) { EXPECT_EQ(body.back(), "  Print Out Time :  14-01-2025 10:00:00"); }
        }
    }
}

TEST_F(IMFPrintTest, TheLineHoldsEveryFieldAndTheHeadingTheChosenStatusAndOriginText) {
    addDocLines({{.station = "MAA", .manifestNo = 5001, .origin = "ABC", .consignmentNo = 123456,
                  .status = "MISROUTE", .remarks = "DAMAGED"},
                 {.station = "MAA", .manifestNo = 5001, .origin = "ÉVORA-SUD", .consignmentNo = 123457,
                  .status = "MISROUTE"}});
    open([&](frmIMFReport& screen) {
        choose(screen, {.from = Today(), .to = Today(), .status = "MISROUTE"});
        // Page Up from the status list is the way to txtOrigin, which the walk with Enter in
        // choose() doesn't visit.
        driver.focus("cboStatus");
        driver.press(ui::key::PageUp);
        ASSERT_EQ(driver.focusedName(), "txtOrigin");
        // The title shows ZIZ: the digit is dropped and the letters are raised. The text goes into
        // the heading and doesn't filter, as both lines still print although neither has that
        // origin.
        driver.type("zi9z");
        driver.click("cmdPrint");
        EXPECT_EQ(screen.txtOrigin.text(), "") << "cleared after the print";
    });
    const auto printed = pages();
    ASSERT_EQ(printed.size(), 1u);
    ASSERT_GE(printed[0].size(), 14u);
    EXPECT_EQ(printed[0][8],
              "  Incoming Manifest Report From :14-01-25  To :14-01-25    Origin : ZIZ       Status : MISROUTE");
    // With the origin and the status in the title this line is empty, where header() has the rule.
    EXPECT_EQ(printed[0][9], "");
    EXPECT_EQ(printed[0][13], "     1 14-01-25 MAA       1 5001       123456         ABC    MISROUTE   DAMAGED");
    // An origin beyond ASCII is cut by its characters; no remark prints blank.
    EXPECT_EQ(printed[0][14], "     2 14-01-25 MAA       2 5001       123457         ÉVORA- MISROUTE");
}

TEST_F(IMFPrintTest, EachLinePrintsItsOwnDateWhereTheDateChangesFromLineToLine) {
    addDocLines({{.day = jan(2), .consignmentNo = 600001},
                 {.day = jan(2), .consignmentNo = 600002},
                 {.day = jan(3), .consignmentNo = 600003},
                 {.day = jan(5), .consignmentNo = 600004},
                 {.day = jan(5), .consignmentNo = 600005}});
    open([&](frmIMFReport& screen) {
        choose(screen, {.from = jan(1), .to = jan(14)});
        driver.click("cmdPrint");
    });
    const auto printed = pages();
    ASSERT_EQ(printed.size(), 1u);
    Lines dates;
    // The heading takes indexes 0 to 11, so the five lines are at 12 to 16. Column 7 follows the
    // serial number and one blank, and the date is eight characters long.
    for (std::size_t i = 12; i < 17; ++i) dates.push_back(printed[0][i].substr(7, 8));
    EXPECT_EQ(dates, (Lines{"02-01-25", "02-01-25", "03-01-25", "05-01-25", "05-01-25"}));
}

// At the laser style the whole printout takes one size: the station's laser
// size while its page stands on the sheet at that size, the largest smaller
// one in half points at which every page does when one does not; a title
// widened by the chosen origin and status counts as well as the lines.
TEST_F(IMFPrintTest, TheLaserSizeIsTheLargestAtWhichEveryPageStandsOnItsSheet) {
    struct Case {
        int lines;
        int originLength;  // with the status chosen too; none when 0
        double size;
    };
    // The pairs stand on both sides of a step: 49 lines keep 10 points and 50 drop to 9.5, 52 keep
    // that and 53 drop to 9. In the title 34 letters allow 9 and 35 need 8.5. The origin matters
    // with many lines too: 52 lines print at 9.5 without it and at 9 with a single letter.
    const Case cases[] = {{3, 0, 10},  {49, 0, 10}, {50, 0, 9.5},  {52, 0, 9.5},  {53, 0, 9},
                          {111, 0, 9}, {3, 34, 9},  {111, 34, 9}, {111, 35, 8.5}, {52, 1, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.lines) + " lines, origin of " + std::to_string(c.originLength));
        common::gMainConnection->execute("DELETE FROM Run_Manifest");
        // The lines carry MISROUTE so that the status list offers it and the chosen status leaves
        // all of them in the print.
        addDocLines({.day = Today(), .status = "MISROUTE"}, c.lines);
        open([&](frmIMFReport& screen) {
            // With no origin the print follows the opening directly, so the title stays at its
            // shortest.
            if (c.originLength > 0) {
                choose(screen, {.from = Today(), .to = Today(), .status = "MISROUTE"});
                driver.focus("cboStatus");
                driver.press(ui::key::PageUp);
                driver.type(std::string(static_cast<std::size_t>(c.originLength), 'z'));
            }
            driver.click("cmdPrint");
        });
        ASSERT_FALSE(printer->jobs().empty());
        const gfx::PrintJob& job = printer->jobs().back();
        EXPECT_EQ(testing::ItemsPastPrintableArea(job), Lines{});
        // Comparing the whole set proves two things at once: the size is the expected one, and no
        // page or line of the job uses another.
        EXPECT_EQ(testing::FontSizesOf(job), std::set<double>{c.size});
    }
}

TEST_F(IMFPrintTest, AnEmptyRangePrintsNothingAndSaysSo) {
    // The window opens on today, the 14th, so lines of the 2nd leave the table filled but the
    // range empty.
    addDocLines({.day = jan(2)}, 3);
    // Print straight after opening: the lines of today, of which there are none.
    open([&](frmIMFReport& screen) {
        driver.answerDefault();
        driver.click("cmdPrint");
        EXPECT_EQ(takePrompts(), Lines{"RECORDS NOT FOUND"});
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        EXPECT_FALSE(screen.cmdPrint.enabled());
    });
    EXPECT_TRUE(printer->jobs().empty());
    // Has to follow the check for no jobs, because it prints a job of its own to see which paper
    // the next print gets.
    testing::ExpectNextPrintOnOwnPaper(*printer);
}

TEST_F(IMFPrintTest, APrinterFailureIsToldAndTheJobThrownAway) {
    // The printer list takes ownership; the reference stays usable as long as printers holds the
    // device. The cast fits because the object was made as a FailingPrinter on this very line.
    auto& failing = static_cast<FailingPrinter&>(
        printers.add(std::make_unique<FailingPrinter>("Failing Printer", &printers.forms())));
    printers.setCurrent("Failing Printer");
    addDocLines({}, 3);
    struct Case {
        const char* name;
        gfx::PrintError failure;
        Lines told;
    };
    // 482 and 484 share one message and 396 is passed over in silence. Another number is told with
    // its text, and the blanks at the end belong to the expected prompt.
    const Case cases[] = {
        {"482", gfx::PrintError::notAvailable("not available", 482), {"Printer Not Connected Contact ur Administrator"}},
        {"484", gfx::PrintError::notAvailable("not available", 484), {"Printer Not Connected Contact ur Administrator"}},
        {"396", gfx::PrintError::insidePage("Orientation"), {}},
        {"other", gfx::PrintError(gfx::PrintErrorKind::Other, 380, "Invalid property value"),
         {"380 : Invalid property value      "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the window opens, so the failure is in place when cmdPrint is clicked. The
        // printer is shared by the cases, and each one overwrites the failure of the last.
        failing.failure = c.failure;
        open([&](frmIMFReport& screen) {
            choose(screen, {.from = Today(), .to = Today()});
            driver.click("cmdShow");
            driver.press(ui::key::Return);
            // An answer is prepared just for the cases that raise a message; 396 raises none.
            if (!c.told.empty()) driver.answerDefault();
            driver.click("cmdPrint");
            EXPECT_EQ(takePrompts(), c.told);
            EXPECT_TRUE(screen.msgManifest.visible()) << "the grid stays";
            EXPECT_FALSE(screen.cmdPrint.enabled());
            EXPECT_FALSE(screen.cmdShow.enabled());
        });
        EXPECT_TRUE(failing.jobs().empty());
    }
}

TEST_F(IMFReportTest, TheWorkbookIsNamedAndHeadedAfterTheShowWithItsThreeTitleRows) {
    aMonth();
    // A station whose name holds characters that mean something in a path. It has one line, on the
    // 4th, inside the default range.
    addDocLines({{.day = jan(4), .station = "../X:"}});
    for (const char* station : {"MAA", "../X:"}) {
        SCOPED_TRACE(station);
        open([&](frmIMFReport& screen) {
            choose(screen, {.origin = station});
            driver.click("cmdShow");
            // Kept from the Show, before the date is changed, as the export has to match this
            // state and not the screen's later one.
            const auto shown = testing::GridCells(screen.msgManifest);
            // Dates changed after the Show do not rename the workbook.
            screen.dtpToDate.setValue(At(jan(13)));
            driver.answerDefault();
            driver.click("cmdExcel");
            // Dots, slash and colon are left out of the file name, so ../X: becomes X and the file
            // stays in the export folder.
            const std::string name = std::string(station) == "MAA" ? "IMF_MAA_01Jan25_14Jan25.xlsx"
                                                                   : "IMF_X_01Jan25_14Jan25.xlsx";
            const std::filesystem::path file = common::ExcelExportFolder() / name;
            ASSERT_TRUE(std::filesystem::exists(file));
            const office::Workbook book = office::WorkbookReader::read(file);
            const office::Worksheet& sheet = book.activeSheet();
            EXPECT_EQ(sheet.cell(0, 0).displayText(), "The Tarvolan - Orvanta");
            EXPECT_EQ(sheet.cell(1, 0).displayText(), "Incoming Manifest Report");
            // The title keeps the station as it is, unlike the file name, and the To date of the
            // Show although the screen now says the 13th.
            EXPECT_EQ(sheet.cell(2, 0).displayText(),
                      "Origin-" + std::string(station) + "- From 01-Jan-2025 To 14-Jan-2025");
            testing::ExpectSheetHolds(sheet, 3, shown);
        });
    }
}

// A busy range read through a relay that passes the first part of the
// report's answer and then closes, as a server stopped in the middle of it.
class IMFCutReadTest : public IMFReportTest {
protected:
    // Enough lines for the answer to outgrow the bytes passed: 65536 bytes over 3000 lines is
    // about 22 bytes a line, and the read must need more than that to be cut in the middle.
    static constexpr int kBusyLines = 3000;
    static constexpr std::size_t kPassedBytes = 64 * 1024;
    // A piece of the report's SQL by which the relay picks the answer to cut. It has to stay the
    // same, letter for letter, as the text the report sends, or nothing is cut.
    static constexpr const char* kReportQuery = "CreateUser, EntryTime FROM Run_Manifest";

    void SetUp() override {
        // The skip leaves SetUp at once and the test body doesn't run, so relay remains null
        // without being used.
        if (station.engine() != db::Engine::Postgres) GTEST_SKIP() << "the relay stands before a database server";
        addDocLines({.day = jan(3)}, kBusyLines);
        // Comes after the lines are added, so the loading doesn't pass through the relay.
        relay = &relayMainConnection();
        // The same cut under a bare read: rows reach the reader before it fails.
        long long arrived = 0;
        // Armed separately for each read to be cut: here for the bare read, and again in
        // clickCutShort() for the report.
        relay->cutAnswerTo(kReportQuery, kPassedBytes);
        EXPECT_THROW(common::gMainConnection->queryRows(std::string("SELECT ConsignmentNo, ") + kReportQuery, {},
                                                [&](const db::Row&) { ++arrived; }),
                     db::DbError);
        // Some rows but not all: the failure comes after rows were handed over, so code that fills
        // a grid or a page while reading has a partial result to throw away.
        EXPECT_GT(arrived, 0);
        EXPECT_LT(arrived, kBusyLines);
    }
    // The filters chosen, then `button` clicked with the report's answer cut
    // short; what the screen told.
    Lines clickCutShort(frmIMFReport& screen, const char* button) {
        // Done before the cut is armed, so the queries that fill the lists are answered in full.
        choose(screen, {});
        relay->cutAnswerTo(kReportQuery, kPassedBytes);
        driver.answerDefault();
        driver.click(button);
        // Proves that the relay really held back part of an answer; otherwise the message could
        // have another cause.
        EXPECT_TRUE(relay->answerWithheld());
        return takePrompts();
    }
    // Enter in the order list, which enables Show and Print again.
    void orderEntered() {
        // Relies on the order chosen earlier by choose(). With no order in the list, Enter would
        // bring the message asking for one.
        driver.focus("cboOrder");
        driver.press(ui::key::Return);
    }
    // Not owned here; it points to the relay that relayMainConnection() returned.
    testing::ServerProxy* relay = nullptr;
};

TEST_F(IMFCutReadTest, AShowCutShortLeavesNoRowAndNoWorkbookAndTheNextShowGivesEveryLine) {
    open([&](frmIMFReport& screen) {
        EXPECT_EQ(clickCutShort(screen, "cmdShow"), Lines{db::kLostNothingChanged});
        const auto cells = testing::GridCells(screen.msgManifest);
        ASSERT_EQ(cells.size(), 2u) << "the heading and one empty row";
        // Lines(n) is n empty texts, so this says that all cells of the row are blank and no part
        // of the cut answer was left behind.
        EXPECT_EQ(cells[1], Lines(cells[1].size()));
        EXPECT_FALSE(screen.cmdExcel.enabled());
        // The export folder may be missing altogether or exist without a file; both count as no
        // workbook.
        EXPECT_FALSE(std::filesystem::exists(common::ExcelExportFolder()) &&
                     !std::filesystem::is_empty(common::ExcelExportFolder()));

        orderEntered();
        // Nothing here reconnects, so the Show itself has to get a working connection after the
        // lost one.
        driver.click("cmdShow");
        EXPECT_EQ(listed(screen).size(), static_cast<std::size_t>(kBusyLines));
        ASSERT_TRUE(screen.cmdExcel.enabled());
        driver.answerDefault();
        driver.click("cmdExcel");
        // No station was chosen, so the name goes from IMF straight to the dates.
        const office::Workbook book =
            office::WorkbookReader::read(common::ExcelExportFolder() / "IMF_01Jan25_14Jan25.xlsx");
        testing::ExpectSheetHolds(book.activeSheet(), 3, testing::GridCells(screen.msgManifest));
    });
}

TEST_F(IMFCutReadTest, APrintCutShortPrintsNothingAndTheNextPrintGivesEveryLine) {
    open([&](frmIMFReport& screen) {
        // The number of messages is checked and not the wording.
        EXPECT_EQ(clickCutShort(screen, "cmdPrint").size(), 1u);
        EXPECT_TRUE(printer->jobs().empty());
        testing::ExpectNextPrintOnOwnPaper(*printer);

        orderEntered();
        driver.click("cmdPrint");
    });
    // ExpectNextPrintOnOwnPaper() added the first job, so the report is the second and pages() has
    // to read the newest.
    ASSERT_EQ(printer->jobs().size(), 2u) << "the test's own job, then the report";
    const auto printed = pages();
    // Rounds up: 3054 / 55 gives 55 pages, the last with 30 lines. This holds because 3000 is not
    // a multiple of 55; a multiple would need one more page for the closing lines.
    EXPECT_EQ(printed.size(), static_cast<std::size_t>((kBusyLines + 54) / 55));
    // Counts the lines with the date of the 3rd at column 7. The heading has other dates, and at
    // another place, so it isn't counted. The length is tested first because compare() throws when
    // the position lies past the end.
    int lines = 0;
    for (const Lines& page : printed)
        for (const std::string& line : page)
            if (line.compare(0, 15, "     1 03-01-25") == 0 || (line.size() > 15 && line.compare(7, 8, "03-01-25") == 0))
                ++lines;
    EXPECT_EQ(lines, kBusyLines);
}

TEST_F(IMFPrintTest, ThePdfPrinterMakesASoundFileWithTheColumnsInLine) {
    addDocLines({{.station = "MAA", .manifestNo = 5001, .origin = "ABC", .consignmentNo = 123456,
                  .status = "MISROUTE", .remarks = "DAMAGED"},
                 {.station = "MAA", .manifestNo = 5001, .origin = "ÉVORA-SUD", .consignmentNo = 123457,
                  .status = "MISROUTE"}});
    // With the two lines above this makes 62, so the report fills one page of 55 and puts seven on
    // a second.
    addDocLines({}, 60);
    ASSERT_TRUE(printers.setCurrent(gfx::PdfPrinter::kDeviceName));
    printing::RegisterLoginPaperForms(printers);
    open([&](frmIMFReport&) { driver.click("cmdPrint"); });
    ASSERT_EQ(printers.pdf().files().size(), 1u);
    const auto pdf = printers.pdf().files()[0];
    // Starts as a failure, so a run that never sets the status can't pass for success.
    int status = -1;
    gfx::tools::run("qpdf --check " + gfx::tools::quote(pdf) + " >/dev/null 2>&1", &status);
    EXPECT_EQ(status, 0);
    // The layout mode with a fixed character width keeps the text on a grid, which makes the
    // offsets found below comparable as columns.
    const std::string text = gfx::tools::run("pdftotext -layout -fixed 5.4 " + gfx::tools::quote(pdf) + " -");
    std::string heading, line;
    int pageLines = 0;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) {
        // Keeps the first heading, while the line below is found by 123456, which 123457 doesn't
        // contain.
        if (l.find("MF.Date") != std::string::npos && heading.empty()) heading = l;
        if (l.find("123456") != std::string::npos) line = l;
        if (l.find("Page No:") != std::string::npos) ++pageLines;
    }
    ASSERT_FALSE(heading.empty()) << text;
    ASSERT_FALSE(line.empty()) << text;
    EXPECT_EQ(pageLines, 2);
    // The headings stand where the form has them, a column or two off some fields.
    EXPECT_EQ(line.find("MAA"), heading.find("Destn") + 1);
    // The number begins at column 28 and its heading at 29, as in the text printout; the offsets
    // below are measured the same way.
    EXPECT_EQ(line.find("5001"), heading.find("MF. No.") - 1);
    EXPECT_EQ(line.find("ABC"), heading.find("Origin") + 2);
    EXPECT_EQ(line.find("MISROUTE"), heading.find("Status"));
    EXPECT_EQ(line.find("DAMAGED"), heading.find("Remarks"));
}

} // namespace
} // namespace despatchly::reports
