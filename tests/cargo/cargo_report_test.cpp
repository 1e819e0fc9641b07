// The cargo report: the register of a period through its filters with the
// grand total, its template print with and without the amounts, the
// workbook with its three title rows and the text print of 45 rows a page.

#include "cargo_station.h"

#include "cargo/frm_cargo_rpt.h"
#include "common/grid_export.h"
#include "common/shared_state.h"
#include "platform/office/workbook_reader.h"
#include "platform/ui/keys.h"
#include "support/placed_text.h"
#include "support/printable_area.h"

#include <chrono>

namespace despatchly::testing {
namespace {

using cargo::frmCargoRpt;
using ui::MsgResult;
namespace key = ui::key;


// The tests share one path: registerRow and parcel store the data, report opens the screen, enters
// the filters and presses Show, and rows turns the resulting grid into text that can be compared
// whole.
class CargoReportTest : public CargoStation {
protected:
    // Total is derived from the three charges, so a stored row cannot contradict itself: 4, 2 and
    // 1 give 7. The type goes into CType; rows with 1 are the ones the Others filter lists, rows
    // with 0 the Local ones.
    void registerRow(const std::string& branch, const db::DateTime& date, const std::string& origin, long long number,
                     double weight, int type, double delivery, double service, double transport) {
        monthExec("INSERT INTO Cargo_Cumulative_Report (BranchCode, CargoDate, Weight, Origin, ConsignmentNo, CType, "
                  "Delivery, Service, Transport, Total) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                  {branch, date, weight, origin, number, type, delivery, service, transport,
                   delivery + service + transport});
    }
    // All lines go into manifest number 1 and are told apart by a serial number that rises with
    // each call. The remarks are what the report shows under Pieces.
    void parcel(const db::DateTime& date, const std::string& origin, long long number, const std::string& remarks) {
        monthExec("INSERT INTO Run_HOTCManifest (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, "
                  "Remarks) VALUES (?, 1, 'ZNP', ?, ?, ?, ?)",
                  {date, origin, number, ++serial_, remarks});
    }
    // Four March rows and one of April. The March weights add up to 2 + 4 + 13 + 12 = 31, and a
    // leak of the April row would raise that to 51. Consignment ZIZ 101 has to show "2 PCS": the
    // line before it belongs to another origin, and the one after it must neither replace it nor
    // list the consignment twice.
    void march2025() {
        registerRow("B01", day(2025, 3, 5), "ZIZ", 101, 2, 0, 4, 2, 1);
        registerRow("B01", day(2025, 3, 5), "ZQQ", 202, 4, 1, 12, 4, 4);
        registerRow("B02", day(2025, 3, 6), "ZIZ", 103, 13, 0, 26, 13, 6.5);
        registerRow("B02", day(2025, 3, 7), "ABC", 104, 12, 1, 36, 12, 12);
        registerRow("B01", day(2025, 4, 1), "ZIZ", 105, 20, 0, 1, 1, 1);
        parcel(day(2025, 3, 1), "ZQQ", 101, "9 PCS");  // another origin's line with the number, earlier
        parcel(day(2025, 3, 2), "ZIZ", 101, "2 PCS");
        parcel(day(2025, 3, 3), "ZIZ", 101, "AGAIN");  // a second line of the consignment
        parcel(day(2025, 3, 5), "ZIZ", 103, "1");
    }

    // Filled by position, so the order of the members is part of every case table below. An empty
    // text types nothing into its field, and a plain {} means the whole of March without filters.
    struct Filter {
        std::string branch{}, origin{}, type{}, weight{};
        int from = 1, to = 31;
    };
    // The screen through its menu item, the filters entered field by field
    // as the user does, Show pressed, then `after`.
    void report(const Filter& filter, const std::function<void(frmCargoRpt&)>& after) {
        // The callback runs while the form is open, so `after` must do all its reading of the
        // screen there; the reference is not meant to be kept.
        throughCommand("mnuCargoReport", "frmCargoRpt", [&](ui::Form& form) {
            auto& screen = dynamic_cast<frmCargoRpt&>(form);
            driver.setDate("dtpFDate", march(filter.from));
            driver.setDate("dtpTDate", march(filter.to));
            // Focus is put on the To date explicitly because the typing that follows goes to
            // whichever field has the focus. Each Return moves on by one field: branch, origin,
            // type, weight, then the Show button.
            driver.focus("dtpTDate");
            driver.press(key::Return);
            driver.type(filter.branch);
            driver.press(key::Return);
            driver.type(filter.origin);
            driver.press(key::Return);
            driver.type(filter.type);
            driver.press(key::Return);
            driver.type(filter.weight);
            driver.press(key::Return);
            // Guards the walk above: if the field order changed, the filters would have been typed
            // into the wrong fields, and this tells so before the grid is compared.
            EXPECT_EQ(driver.focusedName(), "cmdLoad");
            driver.click("cmdLoad");
            after(screen);
        });
    }
    // One string per grid row, the heading row included, with cells joined by bars. Empty cells
    // keep their bar, so a blank row of nine columns becomes eight bars.
    static std::vector<std::string> rows(const frmCargoRpt& screen) {
        std::vector<std::string> out;
        for (int row = 0; row < screen.mfg.rows(); ++row) {
            std::string text;
            for (int col = 0; col < screen.mfg.cols(); ++col) text += (col ? "|" : "") + screen.mfg.textMatrix(row, col);
            out.push_back(text);
        }
        return out;
    }

    // GoogleTest builds a new fixture for each test, so the numbering starts again and the first
    // parcel of every test gets 1.
    int serial_ = 0;
};

const char* kHeadings = "SNo|Origin|Con. No.|Weight|Pieces|Delivery Rs|Service Rs|Transport Rs|Total Rs";

// The rows come in order of origin and then number, not of date: ABC 104 of 7 March stands first.
// The total row carries its label in the consignment column and leaves Pieces empty; its 132.50 is
// 60 + 7 + 45.5 + 20.
TEST_F(CargoReportTest, ShowListsEachRegisterRowOnceThroughTheFilters) {
    march2025();
    report({}, [&](frmCargoRpt& screen) {
        EXPECT_EQ(screen.caption(), "Cargo Report");
        // The register holds two branches and three origins in its five rows, so each code is
        // listed once however many rows use it.
        EXPECT_EQ(screen.cboBCode.listCount(), 2);
        EXPECT_EQ(screen.CboOCode.listCount(), 3);
        EXPECT_EQ(rows(screen), (std::vector<std::string>{kHeadings,
                                                          "1|ABC|104|12.000||36.00|12.00|12.00|60.00",
                                                          "2|ZIZ|101|2.000|2 PCS|4.00|2.00|1.00|7.00",
                                                          "3|ZIZ|103|13.000|1|26.00|13.00|6.50|45.50",
                                                          "4|ZQQ|202|4.000||12.00|4.00|4.00|20.00",
                                                          "||Grand Total|31.000||78.00|31.00|23.50|132.50"}));
    });
    struct Case {
        const char* name;
        Filter filter;
        std::vector<std::string> listed;  // origin and number of each row
        std::string total;
    };
    // The weight acts as a lower limit read from the leading number: "12.5kg" keeps the 13 kg row
    // and drops the one of 12, while "kg" gives no number and drops nothing. For the type, only
    // "Others" selects the rows of type 1; any other text tried here lists the same rows as
    // "Local".
    const Case cases[] = {
        {"branch", {"B01"}, {"ZIZ 101", "ZQQ 202"}, "||Grand Total|6.000||16.00|6.00|5.00|27.00"},
        {"origin", {"", "ZIZ"}, {"ZIZ 101", "ZIZ 103"}, "||Grand Total|15.000||30.00|15.00|7.50|52.50"},
        {"weight 12.5kg", {"", "", "", "12.5kg"}, {"ZIZ 103"}, "||Grand Total|13.000||26.00|13.00|6.50|45.50"},
        {"a weight of letters", {"", "", "", "kg"}, {"ABC 104", "ZIZ 101", "ZIZ 103", "ZQQ 202"},
         "||Grand Total|31.000||78.00|31.00|23.50|132.50"},
        {"Others", {"", "", "Others"}, {"ABC 104", "ZQQ 202"}, "||Grand Total|16.000||48.00|16.00|16.00|80.00"},
        {"Local", {"", "", "Local"}, {"ZIZ 101", "ZIZ 103"}, "||Grand Total|15.000||30.00|15.00|7.50|52.50"},
        {"another type text", {"", "", "Parcel"}, {"ZIZ 101", "ZIZ 103"},
         "||Grand Total|15.000||30.00|15.00|7.50|52.50"},
        {"branch and origin", {"B02", "ZIZ"}, {"ZIZ 103"}, "||Grand Total|13.000||26.00|13.00|6.50|45.50"},
        {"a From date after the To date", {"", "", "", "", 20, 10}, {}, "||Grand Total|0.000||0.00|0.00|0.00|0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        report(c.filter, [&](frmCargoRpt& screen) {
            std::vector<std::string> listed;
            // Starts at 1 to pass over the headings and stops before the last row, which holds the
            // totals. With a From date after the To date the grid has just those two rows, so
            // nothing is collected.
            for (int row = 1; row + 1 < screen.mfg.rows(); ++row)
                listed.push_back(screen.mfg.textMatrix(row, 1) + " " + screen.mfg.textMatrix(row, 2));
            EXPECT_EQ(listed, c.listed);
            EXPECT_EQ(rows(screen).back(), c.total);
        });
    }
}

// Drives the screen by hand instead of through report, because it looks at the grid before Show
// and changes the period halfway through the fields.
TEST_F(CargoReportTest, AnEmptyPeriodKeepsTheListsAndShowsZeroTotals) {
    march2025();
    throughCommand("mnuCargoReport", "frmCargoRpt", [&](ui::Form& form) {
        auto& screen = dynamic_cast<frmCargoRpt&>(form);
        EXPECT_EQ(rows(screen), (std::vector<std::string>{kHeadings, "||||||||"}));
        EXPECT_EQ(screen.cboType.listCount(), 2);
        EXPECT_EQ(screen.cboType.listIndex(), -1);
        // The first pass uses March, where the register has rows, so that the branch and origin
        // lists get their entries before the empty period is chosen.
        driver.setDate("dtpFDate", march(1));
        driver.setDate("dtpTDate", march(31));
        driver.focus("dtpTDate");
        driver.press(key::Return);
        EXPECT_EQ(driver.focusedName(), "cboBCode");
        driver.press(key::Return);
        EXPECT_EQ(driver.focusedName(), "CboOCode");
        driver.setDate("dtpFDate", std::chrono::local_days{std::chrono::year{2025} / 2 / 1});
        driver.setDate("dtpTDate", std::chrono::local_days{std::chrono::year{2025} / 2 / 28});
        driver.focus("dtpTDate");
        driver.press(key::Return);
        driver.press(key::Return);
        // February has no rows, yet the lists still offer March's two branches and three origins
        // after the second pass. Show then gives a total row of zeros, not the blank row of the
        // opening grid.
        EXPECT_EQ(screen.cboBCode.listCount(), 2);
        EXPECT_EQ(screen.CboOCode.listCount(), 3);
        driver.click("cmdLoad");
        EXPECT_EQ(rows(screen), (std::vector<std::string>{kHeadings, "||Grand Total|0.000||0.00|0.00|0.00|0.00"}));
    });
}

// Seven rows of a section ten lines high: the line count passes 65 after
// the sixth, where a new page repeats the three heading sections.
TEST_F(CargoReportTest, TheTemplatePrintStartsANewPageAt65Lines) {
    // The first number of a section is how many values it echoes: nine for BODY1, a row with
    // amounts, and five for BODY3, a row without. The expected texts below have as many fields
    // between their bars.
    WriteEchoTemplate("CargoDetail", {{"TITLE"}, {"BODYHEADER1", 1}, {"BODYHEADER2"}, {"BODYHEADER3", 3},
                                      {"BODYHEADER5", 1}, {"BODYHEADER5A", 1}, {"BODYHEADER5B", 1},
                                      {"BODYHEADER6"}, {"BODYHEADER4"}, {"BODY3", 5, 9}, {"BODY1", 9, 9},
                                      {"BODY2A", 1}, {"BODY2", 5}, {"SUMMARY"}});
    // Row i weighs i and costs i for delivery, 1 for service and nothing for transport, so its
    // total is i + 1. Over seven rows that makes 28, 28, 7, 0 and 35.
    for (int i = 1; i <= 7; ++i) registerRow("B01", day(2025, 3, 5), "ZIZ", 100 + i, i, 0, i, 1, 0);
    // Set before the screen opens, since its date fields start from the clock: the first print,
    // made with untouched dates, shows 31/03/2025 for both.
    driver.clock().setNow(march(31) + std::chrono::hours{10});
    throughCommand("mnuCargoReport", "frmCargoRpt", [&](ui::Form&) {
        // With nothing loaded there are no rows and no filter headings, and the totals print as
        // empty fields rather than zeros.
        driver.click("cmdPrint");  // before any Show
        EXPECT_EQ(printed(), (PrintedPages{{"TITLE", "BODYHEADER1:INCOMING Cargo Detail Report", "BODYHEADER2",
                                            "BODYHEADER3:5|31/03/2025|31/03/2025", "BODYHEADER4", "BODY2:||||",
                                            "SUMMARY"}}));
    });
    // For row 1 with amounts this gives "BODY1:1|ZIZ|101|1.000||1.00|1.00|0.00|2.00"; without them
    // it ends after the bar behind the weight. The field there is empty because no parcel line was
    // stored for these consignments.
    const auto body = [](const std::string& section, int i, bool amounts) {
        const std::string n = std::to_string(i), cells = n + "|ZIZ|" + std::to_string(100 + i) + "|" + n + ".000|";
        return section + ":" + cells + (amounts ? "|" + n + ".00|1.00|0.00|" + std::to_string(i + 1) + ".00" : "");
    };
    for (const bool withoutAmount : {false, true}) {
        SCOPED_TRACE(withoutAmount ? "without amounts" : "with amounts");
        // Branch, origin and type each bring a heading of their own in the print. The weight limit
        // of 0 brings none and keeps all seven rows.
        report({"B01", "ZIZ", "Local", "0"}, [&](frmCargoRpt& screen) {
            if (withoutAmount) driver.click("chkAmount");
            driver.click("cmdPrint");
            // The print leaves both paths in shared variables, which is why they can be checked
            // after the click.
            EXPECT_EQ(common::gRtfTemplateFile, common::gReportPath + "/CargoDetail.rtf");
            EXPECT_EQ(common::gRtfPrintFile, common::gPrintFilePath + "/CargoDetail.prt");
            (void)screen;
        });
        // Leaving out the amounts swaps three sections together: the column headings, the row and,
        // on the last page, the totals.
        const char* columns = withoutAmount ? "BODYHEADER6" : "BODYHEADER4";
        const char* row = withoutAmount ? "BODY3" : "BODY1";
        std::vector<std::string> first = {"TITLE",
                                          "BODYHEADER1:INCOMING Cargo Detail Report",
                                          "BODYHEADER2",
                                          "BODYHEADER3:5|01/03/2025|31/03/2025",
                                          "BODYHEADER5:B01",
                                          "BODYHEADER5A:ZIZ",
                                          "BODYHEADER5B:Local",
                                          columns};
        for (int i = 1; i <= 6; ++i) first.push_back(body(row, i, !withoutAmount));
        // The second page repeats the title line and the column headings but not the period or the
        // filters. The totals and the summary come once, after the last row.
        const PrintedPages expected = {
            first,
            {"BODYHEADER1:INCOMING Cargo Detail Report", "BODYHEADER2", columns, body(row, 7, !withoutAmount),
             withoutAmount ? "BODY2A:28.000" : "BODY2:28.000|28.00|7.00|0.00|35.00", "SUMMARY"}};
        EXPECT_EQ(printed(), expected);
    }
}

// Through the shipped template, each amount of a row stands at its column
// on the sheet after a Devanagari or a CJK origin and pieces text as after
// plain ones ("{1,4} {2,-4} {3,-11}{4,8} {5,-5}{6,10}{7,9}{8,10}{9,10}"),
// the texts within their fields.
TEST_F(CargoReportTest, EachAmountStandsAtItsColumnAfterAnOriginInAnyScript) {
    // Every character in both texts takes three bytes in UTF-8, and the Devanagari one has
    // combining marks, so bytes, characters and printed width all differ. Padding by a count of
    // bytes or characters would shift the amounts behind them.
    const std::string devanagari = "\u0928\u092e\u0938\u094d\u0924\u0947", cjk = "\u6771\u4eac\u6771\u4eac";
    registerRow("B01", day(2025, 3, 5), devanagari, 101, 1.5, 0, 4, 2, 1);
    registerRow("B01", day(2025, 3, 5), cjk, 102, 2.5, 0, 5, 2, 1);
    registerRow("B01", day(2025, 3, 5), "ZIZ", 103, 3.5, 0, 6, 2, 1);
    // The pieces texts are doubled to overfill their field of five columns, so the print has to
    // shorten them.
    parcel(day(2025, 3, 2), devanagari, 101, devanagari + devanagari);
    parcel(day(2025, 3, 2), cjk, 102, cjk + cjk);
    parcel(day(2025, 3, 2), "ZIZ", 103, "2 PCS");
    report({}, [&](frmCargoRpt&) { driver.click("cmdPrint"); });
    ASSERT_EQ(printer->jobs().size(), 1u);
    const gfx::PrintJob& job = printer->jobs()[0];
    const gfx::DrawnPage& page = job.pages.at(0);
    const std::vector<PlacedText> heading = PlacesOf(page, "SNo  Orig");
    ASSERT_EQ(heading.size(), 1u);
    // The width of one character serves as the width of a column, which holds as long as the
    // heading is set in a fixed-pitch font.
    const double pitch = gfx::textWidthTwips(heading[0].font, "M");
    // Each row by its consignment number, then its delivery, service,
    // transport and total, each ending at its field's last column.
    const struct {
        const char* number;
        std::vector<std::string> amounts;
    } rows[] = {{"101", {"4.00", "2.00", "1.00", "7.00"}},
                {"102", {"5.00", "2.00", "1.00", "8.00"}},
                {"103", {"6.00", "2.00", "1.00", "9.00"}}};
    // Derived from the row format by adding up widths and spaces: the number fills 10 to 21, the
    // weight ends at 29, the pieces at 35 after a space, and the amounts of 10, 9, 10 and 10
    // columns end at 45, 54, 64 and 74. A change to the template's row moves these figures.
    const std::size_t ends[] = {45, 54, 64, 74};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.number);
        const std::vector<PlacedText> number = PlacesOf(page, row.number);
        ASSERT_EQ(number.size(), 1u);
        EXPECT_NEAR(number[0].x, 10 * pitch, 0.5);
        for (std::size_t i = 0; i < row.amounts.size(); ++i) {
            // Searched on the row's own line only, because 2.00 and 1.00 occur in all three rows.
            // Within a row the four amounts differ, so exactly one match is expected.
            const std::vector<PlacedText> amount = PlacesOnLine(page, row.amounts[i], number[0].y);
            ASSERT_EQ(amount.size(), 1u) << row.amounts[i];
            EXPECT_NEAR(amount[0].right, static_cast<double>(ends[i]) * pitch, 0.5)
                << row.amounts[i] << " ends at " << Points(amount[0].right) << " pt";
        }
    }
    // The origins within columns 5 to 8, the pieces within 30 to 34.
    for (const gfx::PrintedText& piece : gfx::textsOf(page)) {
        // Compares just the first character, three bytes long, since a shortened text no longer
        // equals the full one. This picks out both the origin and the pieces of the two rows and
        // skips the plain ones.
        if (!piece.text.starts_with(devanagari.substr(0, 3)) && !piece.text.starts_with(cjk.substr(0, 3))) continue;
        SCOPED_TRACE(piece.text);
        const double column = piece.x / pitch;
        ASSERT_TRUE(std::abs(column - 5) < 0.01 || std::abs(column - 30) < 0.01) << column;
        // The limit is the column just past the field: 9 for an origin starting at 5, 35 for
        // pieces starting at 30. Half a twip is allowed for rounding.
        EXPECT_LE(piece.x + gfx::textWidthTwips(piece.font, piece.text), (column < 10 ? 9 : 35) * pitch + 0.5);
    }
    EXPECT_EQ(ItemsPastPrintableArea(job), std::vector<std::string>{});
    EXPECT_EQ(SheetsBelowReadableSize(job), std::vector<std::string>{});
}

TEST_F(CargoReportTest, TheWorkbookHoldsThreeTitleRowsAboveTheGrid) {
    march2025();
    report({"B01"}, [&](frmCargoRpt& screen) {
        // Changed after Show, without loading again. The file name and the third title follow the
        // date field as it stands at the export, while the grid keeps its rows; both B01 rows are
        // of 5 March, so they suit either period.
        driver.setDate("dtpTDate", march(5));
        // The answer has to be waiting before the click, because the message appears while the
        // export is still running.
        driver.answerDefault();
        driver.click("Command1");
        EXPECT_EQ(app.clipboardText(), screen.mfg.clip());
        EXPECT_EQ(driver.prompts().back(), "File Incoming_Cargo_05Mar2025.xlsx was saved to your Application Excel "
                                           "path " + common::ExcelExportFolder().string() + ".");
    });
    const auto file = common::ExcelExportFolder() / "Incoming_Cargo_05Mar2025.xlsx";
    const office::Workbook book = office::WorkbookReader::read(file);
    const office::Worksheet& sheet = book.activeSheet();
    EXPECT_EQ(sheet.name(), "Sheet1");
    // Rows and columns count from 0, so each title spans columns 0 to 8, the full width of the
    // nine-column grid. The grid's headings follow in row 3, its two rows in 4 and 5 and the
    // totals in 6.
    EXPECT_EQ(sheet.mergedRanges(), (std::vector<office::CellRange>{{0, 0, 0, 8}, {1, 0, 1, 8}, {2, 0, 2, 8}}));
    const char* titles[] = {"The Tarvolan - Orvanta", "Incoming Cargo Report", "From 01-Mar-2025 To 05-Mar-2025"};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(sheet.cell(row, 0).displayText(), titles[row]);
        EXPECT_EQ(sheet.cell(row, 0).horizontalAlignment, "center");
    }
    EXPECT_EQ(sheet.cell(3, 0).displayText(), "SNo");
    EXPECT_EQ(sheet.cell(3, 8).displayText(), "Total Rs");
    EXPECT_EQ(sheet.cell(4, 2).displayText(), "101");
    EXPECT_EQ(sheet.cell(4, 4).displayText(), "2 PCS");
    EXPECT_EQ(sheet.cell(6, 2).displayText(), "Grand Total");
    // The cell shows 7 + 20 as 27, without the two decimals that the grid's own text has.
    EXPECT_EQ(sheet.cell(6, 8).displayText(), "27");
}

// 46 rows: 45 on page 1, the rule, a new page with its header, row 46 and
// the totals, each page on a sheet of its own.
TEST_F(CargoReportTest, TheTextPrintPutsFortyFiveRowsOnAPage) {
    // Equal rows make the totals simple products: 46 times 1.5, 2, 1 and 0.5 give 69, 92, 46 and
    // 23, and 46 times 3.5 gives 161.
    for (int i = 1; i <= 46; ++i) registerRow("B01", day(2025, 3, 5), "ZIZ", 1000 + i, 1.5, 0, 2, 1, 0.5);
    report({}, [&](frmCargoRpt& screen) {
        screen.PrintCargoReportText();
        // After a completed print the screen is ready for another period: Show is on, Print stays
        // off until rows are loaded again, and the focus is back on the From date.
        EXPECT_TRUE(screen.cmdLoad.enabled());
        EXPECT_FALSE(screen.cmdPrint.enabled());
        EXPECT_EQ(driver.focusedName(), "dtpFDate");
    });
    ASSERT_EQ(pageCount(), 2u);
    const std::string rule = std::string(kMargin) + std::string(80, '-');
    // The page number is appended to the third entry, so that line must stay at index 2, both for
    // the loop below and for the last check.
    const std::vector<std::string> header = {
        "",
        "",
        std::string(kMargin) + std::string(60, ' ') + "Page No  :  ",
        "",
        std::string(kMargin) + "      " + kCompany,
        "",
        std::string(kMargin) + std::string(15, ' ') + kCity,
        "",
        std::string(kMargin) + std::string(10, ' ') + "Cargo Report",
        "",
        std::string(kMargin) + "From Date :01-03-2025     To Date :31-03-2025",
        "",
        "",
        rule,
        std::string(kMargin) + "Sno Origi Con.No             Weight   Delivery    Service  Transport      Total",
        rule,
        ""};
    const auto row = [](int i) {
        return std::string(kMargin) + printing::RightField(std::to_string(i), 3) + " ZIZ   " +
               printing::LeftField(std::to_string(1000 + i), 14) + "      1.500       2.00       1.00       0.50" +
               "       3.50";
    };
    std::vector<std::string> expected, lines;
    for (int pageNo : {1, 2}) {
        std::vector<std::string> head = header;
        head[2] += std::to_string(pageNo);
        expected.insert(expected.end(), head.begin(), head.end());
        // Page 1 closes with the rule alone; the grand total belongs to the last page, after row
        // 46.
        if (pageNo == 1) {
            for (int i = 1; i <= 45; ++i) expected.push_back(row(i));
            expected.push_back(rule);
        } else {
            expected.push_back(row(46));
            expected.push_back(rule);
            expected.push_back(std::string(kMargin) + "    Grand Total   :      " +
                               "    69.000      92.00      46.00      23.00     161.00");
            expected.push_back(rule);
        }
    }
    // Joins both sheets into one list, which loses where the sheet changed. The last check of the
    // test therefore looks at the second sheet by itself.
    for (std::size_t sheet = 0; sheet < 2; ++sheet)
        for (const std::string& line : page(sheet)) lines.push_back(line);
    // Empty lines print as the margin alone; compare the lines with text.
    std::erase(expected, std::string());
    std::erase_if(lines, [](const std::string& line) { return line.find_first_not_of(' ') == std::string::npos; });
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(page(1)[2], header[2] + "2");  // the new page begins with its header
}

TEST_F(CargoReportTest, TheTextPrintTellsAPrinterFailureAndLeavesTheButtonsOff) {
    registerRow("B01", day(2025, 3, 5), "ZIZ", 1001, 1, 0, 1, 1, 1);
    // Switched off before the screen opens, so Show still works and only the print meets the
    // missing printer.
    printer->setAvailable(false);
    report({}, [&](frmCargoRpt& screen) {
        // One answer for each of the two messages, queued before the call that raises them.
        driver.answer(MsgResult::Ok);
        driver.answer(MsgResult::Ok);
        screen.PrintCargoReportText();
        const std::vector<std::string> prompts = takePrompts();
        // Stops the callback here if the count is wrong, since the lines below index into the
        // list.
        ASSERT_EQ(prompts.size(), 2u);
        EXPECT_EQ(prompts[0], "Printer Not Connected contact ur Administrator");
        // Only the start and the four closing spaces are compared, which leaves the error text
        // between them free to vary.
        EXPECT_EQ(prompts[1].rfind("482-->", 0), 0u) << prompts[1];
        EXPECT_EQ(prompts[1].substr(prompts[1].size() - 4), "    ");
        // Unlike after a completed print, Show stays off as well, so the buttons' state tells the
        // two outcomes apart.
        EXPECT_FALSE(screen.cmdLoad.enabled());
        EXPECT_FALSE(screen.cmdPrint.enabled());
    });
}

} // namespace
} // namespace despatchly::testing
