// The invoice screen's statements: the page heading of an invoice's incoming
// statement on the recording printer in both printer styles, the outgoing
// statement of a destination with its pages, total and print-out time, and
// the statement number shared with the delivery expenses report.

#include "invoice_screen_station.h"

#include "invoices/expense_statements.h"
#include "invoices/frm_delivery_expenses_rpt.h"
#include "platform/gfx/print_error.h"
#include "printing/text_print_job.h"

#include <optional>

namespace despatchly::invoices {
namespace {

// Adds company data, a financial year and an admin connection to the screen station. The base
// constructor has already filled the rates and cities when this one runs.
class InvoiceStatementTest : public InvoiceScreenStation {
protected:
    InvoiceStatementTest() {
        // The name, city, address and GST id are given in mixed or lower case on purpose: the
        // centred heading lines are expected in capitals, while the name further down keeps its
        // own spelling.
        gCompanyName = "The Tarvolan";
        gCompanyCity = "Chennai";
        gCompanyAddress1 = "1 Main Road";
        gCompanyAddress2 = "Fort";
        gCompanyGstId = "33aaact1234z1z5";
        gMonthDatabase = testing::kTestMonth;
        gUserName = "CLERK";
        // The year covers kDay and its INVOICE_NO is null, from which the first number drawn is
        // 1001.
        admin->execute("INSERT INTO TBL_RO_INVOICE_MASTER (FIN_FR_YEAR, FIN_TO_YEAR, INVOICE_NO) VALUES (?, ?, NULL)",
                       {db::DateTime::date(2024, 4, 1), db::DateTime::date(2025, 3, 31)});
    }
    // Consignments run from 5001 and each one costs 20.00 on the statement, so a statement of n
    // rows totals 20 times n.
    void bookMany(int count) {
        for (int i = 1; i <= count; ++i) booked("NRT", 5000 + i, 1.5, 1, 70);
    }
    // The invoice screen opened from its menu, `script` run on it.
    void statement(const std::function<void(frmDelvyExpInvoice&)>& script) {
        // Sets both dates to kDay without the Enter chain, as these tests call the print methods
        // directly and need no ticked list.
        open([&](frmDelvyExpInvoice& screen) {
            screen.dtpFromDate.setValue(At(kDay));
            screen.dtpToDate.setValue(At(kDay));
            script(screen);
        });
    }
    // Counts the register rows, one for each destination code and month that has drawn a number.
    long long registered() {
        return admin->query("SELECT COUNT(*) FROM TBL_RO_INVOICE_DETAILS").field(std::size_t{0}).asInteger();
    }
    // Compares whole lines, blanks included, so a shifted column fails as well as a wrong value.
    static bool has(const Lines& page, const std::string& line) {
        return std::find(page.begin(), page.end(), line) != page.end();
    }
    // Initialised before the constructor body runs, which is why the body can already insert
    // through it.
    std::unique_ptr<db::Connection> admin = station.openAdmin();
};

// Calls PrnHead alone inside a print job, so the heading is checked without rows and without
// drawing a number. The three title lines share a centre: on laser 38 blanks and half of 12
// letters give 44, and 41 blanks and half of 7 give 44.5. The GST line is set in the body font and
// so has its own count of blanks.
TEST_F(InvoiceStatementTest, PrnHeadPrintsTheInvoiceStatementHeadingInEitherStyle) {
    struct Style {
        const char* name;
        void (*use)();
        std::string margin;
        int name1, address, city, gst;  // blanks before the centred lines
        // The body's font: on the printer's own paper (A4) the 85-character
        // rule is wider than the paper at 10 characters an inch, so the
        // dot-matrix style prints the body at 12.
        const char* body;
    } styles[] = {{"laser", &testing::ReportStation::UseLaserStyle, "  ", 38, 35, 41, 32, "Courier New"},
                  {"dot matrix", &testing::ReportStation::UseDotMatrixStyle, "", 13, 11, 15, 7, "Draft 12Cpi"}};
    for (const Style& style : styles) {
        SCOPED_TRACE(style.name);
        // The style functions take no argument and belong to no object, so the choice is shared
        // state and must be made before the job asks for the station's style.
        style.use();
        statement([&](frmDelvyExpInvoice& screen) {
            // PrnHead takes the number from this member and not from a parameter, so the test sets
            // it by hand.
            screen.CurrentInvoiceNo = "1042";
            printing::RunTextPrint(app, *printer, printing::StationTextPrintStyle(), StatementPrintErrors(),
                                   [&](printing::TextPrint& out) {
                                       screen.PrnHead(out, 3, "ZIZ", "Zirakpur", "05-Mar-2025", "33AABCZ1234F1Z2");
                                       out.endDoc();
                                       return true;
                                   });
        });
        // The count is still one in the second round, so pages() must not add up the pages of both
        // jobs.
        ASSERT_EQ(pages().size(), 1u);
        const std::string m = style.margin;
        EXPECT_EQ(pages()[0],
                  (Lines{std::string(style.name1, ' ') + "THE TARVOLAN",
                         std::string(style.address, ' ') + "1 MAIN ROAD, FORT",
                         std::string(style.city, ' ') + "CHENNAI",
                         std::string(style.gst, ' ') + "GST NO.: 33AAACT1234Z1Z5 HSN Code: 996812",
                         m + "Delivery Expenses Statement for  From :05-Mar-25 To :05-Mar-25",
                         m + "To" + std::string(65, ' ') + "Page No: 3",
                         m + "     The Tarvolan" + std::string(20, ' ') + "Inv. No.:1042",
                         m + "     ZIZ        - Zirakpur" + std::string(24, ' ') + "Inv Date:05-Mar-2025",
                         m + "     Receipent GST Id: 33AABCZ1234F1Z2", m + std::string(85, '-'),
                         m + "S.No Consign. No.   DRS Date   DRS No       Wgt Kgs.   Amount", m + std::string(85, '-')}));
        // The recorded job is read again for fonts and positions, which the plain text of pages()
        // does not carry.
        const std::vector<gfx::PrintedLine> lines = gfx::linesOf(printer->jobs().back().pages[0]);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(lines[i].font.name, i < 3 ? gFontTitle : std::string(style.body)) << i;
            EXPECT_FALSE(lines[i].font.bold) << i;
        }
        // The station line comes 50 twips lower than the line pitch.
        EXPECT_DOUBLE_EQ(lines[7].y - lines[6].y, lines[6].y - lines[5].y + 50);
    }
}

// Fifty rows fill the first page exactly, and the total then needs a second page of its own. With
// 51 rows the last row moves to that page too, so both cases give two pages.
TEST_F(InvoiceStatementTest, TheOutgoingStatementFillsFiftyLinesAPageUnderTheSameHeading) {
    struct Case {
        int rows;
    } cases[] = {{50}, {51}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        // Bookings and register are emptied for each case, so the second one does not print the 50
        // rows of the first as well.
        gMainConnection->execute("DELETE FROM Invoice");
        admin->execute("DELETE FROM TBL_RO_INVOICE_DETAILS");
        bookMany(c.rows);
        statement([&](frmDelvyExpInvoice& screen) { EXPECT_TRUE(screen.PrintOutgoingStatement("NRT")); });
        const auto p = pages();
        ASSERT_EQ(p.size(), 2u) << ::testing::PrintToString(p);
        const std::string station = "       NRT        - North Town";
        EXPECT_TRUE(has(p[0], station) && has(p[1], station));
        // The first page closes with the rule in both cases; the total belongs to the last page.
        EXPECT_EQ(p[0].back(), "  " + std::string(80, '-'));
        EXPECT_TRUE(has(p[0], "  1    5001           05-03-2025     1    1.500   20.00"))
            << ::testing::PrintToString(p[0]);
        // 50 rows of 20.00 make 1000.00 and 51 make 1020.00, so a row lost or repeated at the page
        // break shows in the total.
        const std::string total = "  " + std::string(20, ' ') + "Total" + std::string(20, ' ') +
                                  (c.rows == 50 ? " 1000.00" : " 1020.00");
        EXPECT_TRUE(has(p[1], total)) << ::testing::PrintToString(p[1]);
        // Row 51 must be on the second page when there are 51 rows and must be missing from it
        // when there are 50.
        EXPECT_EQ(has(p[1], "  51   5051           05-03-2025     1    1.500   20.00"), c.rows == 51);
        // The print-out time does not follow the statement's period: it is 14 January here, while
        // the period is 5 March.
        EXPECT_TRUE(has(p[1], "  Print Out Date/Time 14-Jan-25 10:00:00"));
    }
}

// The second month is the counter-check: the same booking under another month name must print the
// time. The name alone changes; the connection stays on the month opened by the station.
TEST_F(InvoiceStatementTest, TheMonthSlmJun17PrintsNoPrintOutTime) {
    bookMany(1);
    for (const char* month : {"SLMJUN17", "ZNPMAR25"}) {
        gMonthDatabase = month;
        admin->execute("DELETE FROM TBL_RO_INVOICE_DETAILS");
        statement([&](frmDelvyExpInvoice& screen) { screen.PrintOutgoingStatement("NRT"); });
        const Lines page = pages().at(0);
        // Both sides are booleans: the absence of the time line must agree with the month being
        // SLMJUN17.
        EXPECT_EQ(std::string(month) == "SLMJUN17",
                  std::none_of(page.begin(), page.end(),
                               [](const std::string& l) { return l.find("Print Out Date/Time") != std::string::npos; }))
            << month;
        // Without the time the closing rule is the last line, so nothing else is printed in its
        // place.
        if (std::string(month) == "SLMJUN17") {
            EXPECT_EQ(page.back(), "  " + std::string(80, '-'));
        }
    }
}

// A booking for NRT exists, so the table is not empty and the refusal comes from ZIZ having no
// rows. The empty CurrentInvoiceNo and the empty register show that the rows are looked for before
// a number is drawn.
TEST_F(InvoiceStatementTest, ADestinationWithoutRowsPrintsNothingAndDrawsNoNumber) {
    bookMany(1);
    statement([&](frmDelvyExpInvoice& screen) {
        EXPECT_FALSE(screen.PrintOutgoingStatement("ZIZ"));
        EXPECT_EQ(screen.CurrentInvoiceNo, "");
    });
    EXPECT_TRUE(printer->jobs().empty());
    EXPECT_EQ(registered(), 0);
}

// The invoice screen and the report screen draw on one series: a station's
// number of a month is the same on both, the next month gets the next one.
TEST_F(InvoiceStatementTest, BothScreensShareOneStatementNumberAStationAMonth) {
    bookMany(1);
    gGstStatus = "GST";
    // The report screen's statement is printed under GST, so a tax rate in force on kDay is set up
    // for it.
    gMainConnection->execute("INSERT INTO GST_Master (EffectDate, IGST, CGST, SGST) VALUES (?, 18, 9, 9)",
                             {db::DateTime::date(2017, 7, 1)});
    // The incoming statement of the report screen gets a manifest row from NRT to the own station,
    // as the booking above serves the outgoing statement.
    gMainConnection->execute("INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Weight, Destination, Origin, "
                             "ConsignmentNo, SerialNo) VALUES (?, 11, 2.5, 'ZNP', 'NRT', 9001, 1)",
                             {dateOf(kDay)});
    // Kept outside the script because the invoice screen is gone when the report screen's page is
    // compared with it.
    std::string number;
    statement([&](frmDelvyExpInvoice& screen) {
        screen.PrintOutgoingStatement("NRT");
        number = screen.CurrentInvoiceNo;
    });
    // The null counter gives 1001, and March 2025 still belongs to the financial year 2024-25.
    EXPECT_EQ(number, "ZNP/DC/2024-25/1001");
    openFromMenu("mnu_Delivery_Expenses_Rpt", "frmDeliveryExpensesRpt", [&](ui::Form& form) {
        auto& report = static_cast<frmDeliveryExpensesRpt&>(form);
        report.dtpFromDate.setValue(At(kDay));
        report.dtpToDate.setValue(At(kDay));
        report.PrintIncomingStatement("NRT");
    });
    const Lines page = pages().at(0);
    EXPECT_TRUE(std::any_of(page.begin(), page.end(), [&](const std::string& l) {
        return l.find("Ref. No.:" + number) != std::string::npos;
    })) << ::testing::PrintToString(page);
    // The counter stands at 1001 after two printed statements, so the report screen found the
    // registered number and drew no new one.
    EXPECT_EQ(admin->query("SELECT INVOICE_NO FROM TBL_RO_INVOICE_MASTER").field(std::size_t{0}).asInteger(), 1001);
    statement([&](frmDelvyExpInvoice& screen) {
        EXPECT_EQ(screen.NextRoInvoiceNo("NRT"), "ZNP/DC/2024-25/1001");
        // 30 days before 5 March is 3 February: another month of the same financial year, so NRT
        // draws 1002.
        screen.dtpFromDate.setValue(At(kDay - days{30}));
        EXPECT_EQ(screen.NextRoInvoiceNo("NRT"), "ZNP/DC/2024-25/1002");
    });
    // One row for NRT in March and one for NRT in February; the repeated draws added none.
    EXPECT_EQ(registered(), 2);
}

// Takes away the year row set up by the constructor while a booking is there, so the missing year
// is the one reason not to print.
TEST_F(InvoiceStatementTest, WithoutAFinancialYearNothingIsPrintedOrRecorded) {
    admin->execute("DELETE FROM TBL_RO_INVOICE_MASTER");
    bookMany(1);
    statement([&](frmDelvyExpInvoice& screen) {
        // The answer is queued before the call, because the prompt comes up inside
        // PrintOutgoingStatement.
        driver.answerDefault();
        EXPECT_FALSE(screen.PrintOutgoingStatement("NRT"));
        EXPECT_EQ(takePrompts(),
                  Lines{"There is No Financial Year Settings for this Date. Kindly Contact Administrator"});
    });
    EXPECT_TRUE(printer->jobs().empty());
    EXPECT_EQ(registered(), 0);
}

// A printer whose jobs fail when they are handed over.
class FailingPrinter : public gfx::RecordingPrinter {
public:
    using gfx::RecordingPrinter::RecordingPrinter;
    // While set, each job handed over fails with this error; when empty, the printer records as
    // usual.
    std::optional<gfx::PrintError> failure;

protected:
    // Throws before the base class takes the job, so a failed job never appears in jobs().
    void submit(gfx::PrintJob job) override {
        if (failure) throw *failure;
        gfx::RecordingPrinter::submit(std::move(job));
    }
};

TEST_F(InvoiceStatementTest, APrinterTakenAwayIsToldAndPrintStaysOn) {
    // add() hands back the printer it now owns; the reference is kept so that the error can be
    // changed from case to case.
    auto& failing = static_cast<FailingPrinter&>(
        printers.add(std::make_unique<FailingPrinter>("Failing Printer", &printers.forms())));
    printers.setCurrent("Failing Printer");
    bookMany(1);
    // A job cancelled for a page property set inside a page (396) is told
    // nothing and leaves Print as it was.
    struct Case {
        // Errors 482 and 484 must lead to the same prompt and leave Print enabled, while the
        // cancelled job shows no prompt and Print stays disabled.
        gfx::PrintError error;
        Lines prompts;
        bool printOffered;
    } cases[] = {{gfx::PrintError::notAvailable("Failing Printer is not available", 482),
                  {"Printer is not Connected. Contact Your Administrator"},
                  true},
                 {gfx::PrintError::notAvailable("Failing Printer is not available", 484),
                  {"Printer is not Connected. Contact Your Administrator"},
                  true},
                 {gfx::PrintError::insidePage("Orientation"), {}, false}};
    for (const Case& c : cases) {
        failing.failure = c.error;
        statement([&](frmDelvyExpInvoice& screen) {
            // One answer is queued for each expected prompt, none for the cancelled job.
            for (std::size_t i = 0; i < c.prompts.size(); ++i) driver.answerDefault();
            EXPECT_FALSE(screen.PrintOutgoingStatement("NRT"));
            // This loop passes when no message was shown; the comparison of the prompts after it
            // fixes their number and text.
            for (const auto& shown : driver.messages()) EXPECT_EQ(shown.box.icon, ui::MsgIcon::Critical);
            EXPECT_EQ(takePrompts(), c.prompts);
            EXPECT_EQ(screen.cmdPrint.enabled(), c.printOffered) << c.error.number();
        });
        EXPECT_TRUE(failing.jobs().empty());
    }
}

} // namespace
} // namespace despatchly::invoices
