// The date-wise cumulative report in both kinds the menu opens it in: the
// run sheet lines of a day by origin, and the incoming manifest lines by
// sending station with their statuses; the grid with its total, the
// printout of 45 stations a page with the total carried over, and the
// printer's failures.

#include "delivery_station.h"

#include "platform/db/connection.h"
#include "platform/ui/keys.h"
#include "platform/gfx/pdf_printer.h"
#include "support/printable_area.h"
#include "sound_pdf.h"

#include <gtest/gtest.h>

#include <sstream>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using testing::DeliveryStation;
using testing::FailingPrinter;
using testing::StatusLine;
using Lines = std::vector<std::string>;

constexpr const char* kRunsheetItem = "mnuRunsheetCumulative";
constexpr const char* kManifestItem = "mnuManifestCumulative";
constexpr const char* kCumulativeForm = "frmCumulativeReport";

using testing::blanks;
// Runs to column 67, well past the counts, which end in column 52. It frames the column heads on
// each page, the carried-over totals and the closing total.
const std::string kCumulativeRule = "  " + blanks(10) + std::string(55, '-');
// Two blanks, 44 blanks and six dashes end in column 52, right under the last digit of a count
// built by line(). Only the manifest kind's first total stands between two of these.
const std::string kShortRule = "  " + blanks(44) + "------";

// Couples the station's database, driver and printer with builders of the expected printout.
// header(), line() and total() write each page out independently of the report, so a layout change
// in the report has to be repeated here by hand.
class CumulativeReportTest : public ::testing::Test, public DeliveryStation {
protected:
    void open(const char* item, const std::function<void(ui::Form&)>& script) { openFromMenu(item, kCumulativeForm, script); }

    // `count` run sheet lines of the day from each origin.
    void origins(const std::vector<std::pair<std::string, int>>& counts, local_days day = Today()) {
        // One call for each origin. Each line sets only its origin and leaves the other StatusLine
        // fields at their defaults, so {"TRZ", 2} gives two lines that differ from those of
        // {"BLR", 3} in the origin alone.
        for (const auto& [origin, count] : counts)
            addStatusLines(day, 1001, std::vector<StatusLine>(static_cast<std::size_t>(count),
                                                              StatusLine{.origin = origin}));
    }

    // `count` manifest lines of the day from a sending station with a status.
    void manifestLines(const std::string& station, const std::string& status, int count, local_days day = Today()) {
        // The inserts of one call share a transaction and are kept together by the commit after
        // the loop.
        db::Transaction transaction(*common::gMainConnection);
        // serial_ moves on with each line and is not reset between calls, so consignment and
        // serial numbers stay distinct although each line has manifest number 21. In
        // aManifestDay() the first call uses 60001 to 60003 and the second starts at 60004. The
        // station fills both Destination and Origin.
        for (int i = 0; i < count; ++i, ++serial_)
            common::gMainConnection->execute(
                "INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, "
                "Status) VALUES (?, 21, ?, ?, ?, ?, ?)",
                {testing::DateOf(day), station, station, 60000 + serial_, serial_, status});
        transaction.commit();
    }

    // Two sending stations, three statuses; the days before and after
    // with lines of their own, of a station of the day and of another.
    void aManifestDay() {
        // Within the day MAA has 4 lines and TRZ 6, together 10; by status NORMAL has 5, SHORT 4
        // and MISROUTE 1. A report that let in the neighbouring days would show MAA with 6, or CJB
        // as a third station with a DAMAGED status.
        manifestLines("MAA", "NORMAL", 3);
        manifestLines("MAA", "MISROUTE", 1);
        manifestLines("TRZ", "NORMAL", 2);
        manifestLines("TRZ", "SHORT", 4);
        manifestLines("MAA", "NORMAL", 2, Today() - days{1});
        manifestLines("CJB", "DAMAGED", 1, Today() + days{1});
    }

    // Accepts the date the picker already holds. Where the focus goes next depends on the kind: to
    // cmdShow for the run sheet and to cboOrigin for the manifest, so callers of the manifest kind
    // need one more Return.
    void enterDate() {
        driver.focus("dtpDate");
        driver.press(ui::key::Return);
    }

    // The column heads come back as the first row, so one comparison checks heads, order, blank
    // rows and totals together.
    static std::vector<Lines> grid(ui::Form& form) { return gridOf(form.get<ui::FlexGrid>("msgGrid")); }

    // Fourteen lines stand above the first row of every page; only the page number and the title
    // vary. The title takes no centring: it starts after 22 blanks whatever its length.
    static Lines header(int page, const std::string& title) {
        return {"",
                "",
                blanks(67) + "Page No  :  " + std::to_string(page),
                "",
                blanks(40) + "ZENPUR EXPRESS",
                "",
                blanks(44) + "ZENPUR",
                blanks(58) + "Phone : 0431-2400200",
                blanks(22) + title,
                "",
                kCumulativeRule,
                "  " + blanks(11) + "Sl.No  Origin" + blanks(19) + "No.oF Documents",
                kCumulativeRule,
                ""};
    }

    // The serial is set right in 3 columns, the particulars left in 25 and the number right in 5,
    // so every line ends in column 52: 2 + 12 + 3 + 3 + 25 + 2 + 5. Each text must fit its width,
    // because the padding is the width less the length and would turn negative.
    static std::string line(const std::string& serial, const std::string& particulars, long long number) {
        const std::string n = std::to_string(number);
        return "  " + blanks(12) + blanks(3 - static_cast<int>(serial.size())) + serial + blanks(3) + particulars +
               blanks(25 - static_cast<int>(particulars.size())) + blanks(2) + blanks(5 - static_cast<int>(n.size())) +
               n;
    }

    // A total has no serial number, which leaves its three columns blank. The same rule stands
    // above and below it, and the caller picks which one.
    static Lines total(const std::string& rule, const std::string& particulars, long long number) {
        return {rule, line("", particulars, number), rule};
    }

private:
    // GoogleTest builds a new fixture for each test, so the numbering starts at 1 again in each.
    int serial_ = 1;
};

TEST_F(CumulativeReportTest, TheRunSheetKindCountsTheDaysLinesByOriginWithTheirTotal) {
    // TRZ goes in before BLR, so the grid's BLR, TRZ order has to come from sorting and not from
    // the order of entry.
    origins({{"TRZ", 2}, {"BLR", 3}});
    // Five lines of the day before: if the date were ignored, MAA would appear and the total would
    // be 10 instead of 5.
    origins({{"MAA", 5}}, Today() - days{1});
    open(kRunsheetItem, [&](ui::Form& form) {
        EXPECT_EQ(form.caption(), "DateWise Cumulative Report  -  Runsheet");
        EXPECT_FALSE(form.get<ui::ComboBox>("cboOrigin").visible());
        EXPECT_FALSE(form.get<ui::FlexGrid>("msgGrid").visible());
        EXPECT_FALSE(driver.control("cmdShow").enabled());
        // The form opens folded, without room for the grid. Show changes it to 6520 by 8160 and
        // Escape takes the height back to 1710.
        EXPECT_EQ(form.width(), 7020);
        EXPECT_EQ(form.height(), 1710);
        enterDate();
        EXPECT_TRUE(driver.control("cmdPrint").enabled());
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        driver.click("cmdShow");
        EXPECT_TRUE(takePrompts().empty());
        // Two empty rows part the stations from the total, which has no serial number. No
        // PARTICULARS block follows in this kind.
        EXPECT_EQ(grid(form), (std::vector<Lines>{{"Serial No", "  Origin", "  Total Documents"},
                                                  {"1", "BLR", "3"},
                                                  {"2", "TRZ", "2"},
                                                  {"", "", ""},
                                                  {"", "", ""},
                                                  {"", "Total", "5"}}));
        EXPECT_EQ(form.width(), 6520);
        EXPECT_EQ(form.height(), 8160);
        EXPECT_EQ(driver.focusedName(), "msgGrid");
        EXPECT_FALSE(driver.control("cmdShow").enabled());
        // Escape in the grid puts the screen back to the choice of a date instead of closing it.
        driver.press(ui::key::Escape);
        EXPECT_FALSE(form.get<ui::FlexGrid>("msgGrid").visible());
        EXPECT_EQ(form.height(), 1710);
        EXPECT_EQ(driver.focusedName(), "dtpDate");
    });
}

TEST_F(CumulativeReportTest, TheManifestKindCountsBySendingStationThenByStatusForAllOrOneStation) {
    aManifestDay();
    // A line without a status is counted under a blank one, first.
    common::gMainConnection->execute("UPDATE Run_Manifest SET Status = NULL WHERE Status = 'MISROUTE'");
    open(kManifestItem, [&](ui::Form& form) {
        EXPECT_EQ(form.caption(), "DateWise Cumulative Report  -  Incoming Manifest");
        auto& list = form.get<ui::ComboBox>("cboOrigin");
        EXPECT_TRUE(list.visible());
        // Until a date is accepted the list has a single entry. Afterwards it holds a blank one
        // and the day's two stations; CJB, which has lines only on the next day, stays out.
        ASSERT_EQ(list.listCount(), 1);
        enterDate();
        EXPECT_EQ(driver.focusedName(), "cboOrigin");
        ASSERT_EQ(list.listCount(), 3);
        EXPECT_EQ(list.list(0), "");
        EXPECT_EQ(list.list(1), "MAA");
        EXPECT_EQ(list.list(2), "TRZ");
        // Leaving the blank entry chosen asks for all stations.
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdShow");
        driver.click("cmdShow");
        // Both breakdowns add up to the same 10: 4 + 6 by station and 1 + 5 + 4 by status. NORMAL
        // joins the 3 lines of MAA with the 2 of TRZ. The status names are indented by four
        // blanks, which is all that remains of the missing one.
        EXPECT_EQ(grid(form), (std::vector<Lines>{{"Serial No", "  Origin", "  Total Documents"},
                                                  {"1", "MAA", "4"},
                                                  {"2", "TRZ", "6"},
                                                  {"", "", ""},
                                                  {"", "", ""},
                                                  {"", "Total", "10"},
                                                  {"", "PARTICULARS", ""},
                                                  {"", "    ", "1"},
                                                  {"", "    NORMAL", "5"},
                                                  {"", "    SHORT", "4"}}));
        // Show leaves the focus away from the inputs, so the second round starts from the date
        // again.
        enterDate();
        driver.pick("cboOrigin", "TRZ");
        driver.press(ui::key::Return);
        driver.click("cmdShow");
        // The choice of TRZ narrows the statuses as well as the stations: the blank status
        // belonged to MAA alone and is gone, and 2 + 4 gives the total of 6.
        EXPECT_EQ(grid(form), (std::vector<Lines>{{"Serial No", "  Origin", "  Total Documents"},
                                                  {"1", "TRZ", "6"},
                                                  {"", "", ""},
                                                  {"", "", ""},
                                                  {"", "Total", "6"},
                                                  {"", "PARTICULARS", ""},
                                                  {"", "    NORMAL", "2"},
                                                  {"", "    SHORT", "4"}}));
    });
}

TEST_F(CumulativeReportTest, AtTheMainOfficeADateOfAnotherMonthMovesIntoTheWorkingMonthSilently) {
    // Both globals are needed for this case: the main office flag, and a month database whose
    // month, January 2025, differs from that of the date entered below.
    common::gMainOffice = true;
    common::gMonthDatabase = "ZNPJAN25";
    origins({{"BLR", 1}});
    open(kRunsheetItem, [&](ui::Form& form) {
        auto& date = form.get<ui::DatePicker>("dtpDate");
        driver.focus("dtpDate");
        driver.setDate("dtpDate", At(local_days{year{2024} / 12 / 31}));
        driver.press(ui::key::Return);
        EXPECT_TRUE(takePrompts().empty());
        // The day of the month is kept while month and year are replaced: 31 December 2024 becomes
        // 31 January 2025.
        EXPECT_EQ(date.date(), local_days{year{2025} / 1 / 31});
        // The first Return only corrects the date, leaving the focus there and Show disabled so
        // that the user sees the change. The second Return accepts it.
        EXPECT_EQ(driver.focusedName(), "dtpDate");
        EXPECT_FALSE(driver.control("cmdShow").enabled());
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdShow");
    });
}

TEST_F(CumulativeReportTest, ADayWithoutLinesIsToldAndNothingIsPrinted) {
    // The run sheet kind has a line on the wrong day only, and the manifest kind has none at all,
    // so both find nothing for the day.
    origins({{"BLR", 1}}, Today() - days{1});
    for (const char* item : {kRunsheetItem, kManifestItem}) {
        SCOPED_TRACE(item);
        open(item, [&](ui::Form& form) {
            enterDate();
            // Only the manifest kind stops at the station list. With no stations that day the list
            // is quite empty, without even the blank entry.
            if (driver.focusedName() == "cboOrigin") {
                EXPECT_EQ(form.get<ui::ComboBox>("cboOrigin").listCount(), 0);
                driver.press(ui::key::Return);
            }
            // The answer has to be set up before the click, because the message box opens while
            // the click is still being handled.
            driver.answerDefault();
            driver.click("cmdShow");
            ASSERT_EQ(driver.messages().size(), 1u);
            EXPECT_EQ(driver.messages()[0].box.prompt, "Records not found");
            EXPECT_EQ(driver.messages()[0].box.title, "Zenpur Express");
            // Emptied here so that takePrompts() after the print sees that attempt's message
            // alone.
            driver.clearMessages();
            EXPECT_FALSE(driver.control("cmdPrint").enabled());
            EXPECT_EQ(driver.focusedName(), "dtpDate");
            // The failed Show disabled Print again, so the date must be accepted once more before
            // Print can be clicked.
            enterDate();
            if (driver.focusedName() == "cboOrigin") driver.press(ui::key::Return);
            driver.answerDefault();
            driver.click("cmdPrint");
            EXPECT_EQ(takePrompts(), Lines{"Records not found"});
            EXPECT_EQ(driver.focusedName(), "dtpDate");
        });
        EXPECT_TRUE(printer->jobs().empty());
    }
}

TEST_F(CumulativeReportTest, FortyFiveStationsAPageTheTotalCarriedOverAndBroughtForwardOnEachNewPage) {
    struct Case {
        int stations;
        std::vector<int> perPage;
    };
    // A page ends as soon as its 45th station is printed, whether or not another follows. Exactly
    // 45 stations therefore give a second page with no station, only the previous total and the
    // final one; 91 give 45, 45 and 1.
    const Case cases[] = {{44, {44}}, {45, {45, 0}}, {46, {45, 1}}, {91, {45, 45, 1}}};
    const std::string title = "RunSheet Cumulative Report as on   14-Jan-2025";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stations);
        // The cases share one database, so the stations of the previous case must go first.
        common::gMainConnection->execute("DELETE FROM RunsheetDetails");
        std::vector<std::pair<std::string, int>> counts;
        // Names run from S101 with three digits throughout, so text order is also number order.
        // The counts repeat 2, 3, 1: 45 stations make 15 rounds of 6, and 90 is carried over.
        for (int s = 1; s <= c.stations; ++s) counts.push_back({"S" + std::to_string(100 + s), s % 3 + 1});
        origins(counts);
        open(kRunsheetItem, [&](ui::Form& form) {
            enterDate();
            driver.click("cmdPrint");  // without a Show
            EXPECT_TRUE(takePrompts().empty());
            EXPECT_EQ(driver.focusedName(), "dtpDate");
            EXPECT_EQ(form.height(), 1710);
            EXPECT_FALSE(driver.control("cmdPrint").enabled());
            EXPECT_FALSE(driver.control("cmdShow").enabled());
        });
        ASSERT_FALSE(printer->jobs().empty());
        // Jobs pile up over the cases; the last one belongs to this case.
        const gfx::PrintJob& job = printer->jobs().back();
        EXPECT_EQ(job.settings.formName, "VKM3");
        EXPECT_EQ(testing::ItemsPastPrintableArea(job), Lines{});
        const auto printed = pages();
        ASSERT_EQ(printed.size(), c.perPage.size());
        // The running total and the station index go on across the pages, while the printed serial
        // starts at 1 on each. With 46 stations page two reads Previous Total 90, then serial 1
        // with S146 and 2, then a total of 92.
        long long running = 0;
        std::size_t station = 0;
        for (std::size_t p = 0; p < printed.size(); ++p) {
            Lines expected = header(static_cast<int>(p + 1), title);
            if (p > 0) expected.push_back(line("", "           Previous Total", running));
            for (int i = 1; i <= c.perPage[p]; ++i, ++station) {
                running += counts[station].second;
                expected.push_back(line(std::to_string(i), counts[station].first, counts[station].second));
            }
            // Only the last page closes with the final total and the print time; the others end
            // with the amount carried over.
            const bool last = p + 1 == printed.size();
            for (const std::string& l :
                 total(kCumulativeRule, last ? "    Total No.of Docs" : "          Carried Over", running))
                expected.push_back(l);
            if (last) expected.push_back("  Print Out Time :  14-01-2025 10:00:00");
            EXPECT_EQ(printed[p], expected) << "page " << p + 1;
        }
    }
}

TEST_F(CumulativeReportTest, TheManifestKindPrintsItsStationInTheTitleAndTheStatusesBelowTheTotal) {
    aManifestDay();
    open(kManifestItem, [&](ui::Form&) {
        enterDate();
        driver.pick("cboOrigin", "TRZ");
        driver.press(ui::key::Return);
        driver.click("cmdPrint");
        EXPECT_TRUE(takePrompts().empty());
    });
    ASSERT_EQ(printer->jobs().size(), 1u);
    EXPECT_EQ(testing::ItemsPastPrintableArea(printer->jobs()[0]), Lines{});
    Lines expected = header(1, "Incoming Manifest Cumulative Report   For TRZ   as on   14-Jan-2025");
    expected.push_back(line("1", "TRZ", 6));
    // The manifest kind prints its total twice: between short rules under the stations, and again
    // between full rules after the statuses, 2 + 4 making the same 6.
    for (const std::string& l : total(kShortRule, "           Total", 6)) expected.push_back(l);
    expected.push_back("  " + blanks(18) + "PARTICULARS");
    expected.push_back(line("", "    NORMAL", 2));
    expected.push_back(line("", "    SHORT", 4));
    for (const std::string& l : total(kCumulativeRule, "    Total No.of Docs", 6)) expected.push_back(l);
    expected.push_back("  Print Out Time :  14-01-2025 10:00:00");
    EXPECT_EQ(pages(), std::vector<Lines>{expected});
    // The station and the date stand in bold.
    std::vector<std::string> bold;
    for (const gfx::DrawOp& op : printer->jobs()[0].pages[0].ops)
        if (const auto* text = std::get_if<gfx::TextOp>(&op); text && text->font->bold) {
            // Bold pieces may carry leading blanks for their position. These are cut off, and
            // pieces of blanks alone are left out.
            const std::size_t from = text->text.find_first_not_of(' ');
            if (from != std::string::npos) bold.emplace_back(text->text.substr(from));
        }
    EXPECT_EQ(bold, (Lines{"For TRZ", "14-Jan-2025", "PARTICULARS"}));
}

TEST_F(CumulativeReportTest, OnThePdfPrinterThreePagesMakeASoundPdfWithTheCountsInLine) {
    std::vector<std::pair<std::string, int>> counts;
    // Counts run from 1 to 12, so one- and two-digit numbers are mixed and a column set left
    // instead of right would show.
    for (int s = 1; s <= 91; ++s) counts.push_back({"S" + std::to_string(100 + s), s % 12 + 1});
    origins(counts);
    ASSERT_TRUE(printers.setCurrent(gfx::PdfPrinter::kDeviceName));
    open(kRunsheetItem, [&](ui::Form&) {
        enterDate();
        driver.click("cmdPrint");
    });
    ASSERT_EQ(printers.pdf().files().size(), 1u);
    const std::string text = testing::SoundPdfText(printers.pdf().files()[0]);
    // Every station's name starts, and its count and every total ends, in
    // one column.
    std::istringstream rows(text);
    std::vector<std::size_t> nameAt, countEnd;
    int carried = 0;
    for (std::string row; std::getline(rows, row);) {
        // Rows with a total have no station name but must end in the same column as the counts, so
        // they are told apart before the name is looked for.
        const bool total = row.find("Carried Over") != std::string::npos ||
                           row.find("Previous Total") != std::string::npos || row.find("Total No.of") != std::string::npos;
        carried += row.find("Carried Over") != std::string::npos;
        // All 91 names, S101 to S191, begin with S1. Rows with neither a name nor a total, such as
        // the page headers, are skipped.
        const auto name = row.find(" S1");
        if (!total && name == std::string::npos) continue;
        if (!total) nameAt.push_back(name);
        // The last character that is not blank is the final digit of the number.
        countEnd.push_back(row.find_last_not_of(' '));
    }
    EXPECT_EQ(carried, 2) << text;
    ASSERT_EQ(nameAt.size(), 91u) << text;
    // 91 stations, two totals carried over, two brought forward and one final total make 96 rows.
    ASSERT_EQ(countEnd.size(), 91u + 2 + 2 + 1) << text;
    for (std::size_t i = 1; i < nameAt.size(); ++i) EXPECT_EQ(nameAt[i], nameAt[0]) << text;
    for (std::size_t i = 1; i < countEnd.size(); ++i) EXPECT_EQ(countEnd[i], countEnd[0]) << text;
}

TEST_F(CumulativeReportTest, APrinterFailureIsFollowedByItsNumberAndTheJobThrownAway) {
    // The printer list takes ownership; the reference is kept to set the failure of each case and
    // to look at the jobs afterwards.
    auto& failing = static_cast<FailingPrinter&>(
        printers.add(std::make_unique<FailingPrinter>("Failing Printer", &printers.forms())));
    printers.setCurrent("Failing Printer");
    origins({{"BLR", 2}});
    struct Case {
        const char* name;
        gfx::PrintError failure;
        Lines told;
    };
    // Errors 482 and 484 bring the advice about the connection first and then the number with its
    // text; the other errors bring the second box alone. The four trailing blanks are part of the
    // message.
    const Case cases[] = {
        {"482", gfx::PrintError::notAvailable("Counter Printer is not available", 482),
         {"Printer Not Connected contact ur Administrator", "482-->Printer error: Counter Printer is not available    "}},
        {"484", gfx::PrintError::notAvailable("Counter Printer is not available", 484),
         {"Printer Not Connected contact ur Administrator", "484-->Printer error: Counter Printer is not available    "}},
        {"396", gfx::PrintError::insidePage("Orientation"), {"396-->Property cannot be set within a page: Orientation    "}},
        {"other", gfx::PrintError(gfx::PrintErrorKind::Other, 380, "Invalid property value"),
         {"380-->Invalid property value    "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the form opens, so that the print below meets this case's error.
        failing.failure = c.failure;
        open(kRunsheetItem, [&](ui::Form& form) {
            enterDate();
            // One answer for each box expected, since a failure can open two in a row.
            for (std::size_t i = 0; i < c.told.size(); ++i) driver.answerDefault();
            driver.click("cmdPrint");
            ASSERT_EQ(driver.messages().size(), c.told.size());
            EXPECT_EQ(driver.messages().back().box.icon, ui::MsgIcon::Critical);
            EXPECT_EQ(driver.messages().back().box.title, "Zenpur Express");
            EXPECT_EQ(takePrompts(), c.told);
            EXPECT_TRUE(form.visible());
            EXPECT_FALSE(driver.control("cmdPrint").enabled());
        });
        // Checked after every case, so a job left behind by one failure cannot be hidden by the
        // next.
        EXPECT_TRUE(failing.jobs().empty());
    }
}

} // namespace
} // namespace despatchly::reports
