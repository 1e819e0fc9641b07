// The COD-DRS report: Process gathers this PC's rows of the work table, Show
// lists them through the filters with the grand total, Print pages them 55
// lines a page, and two PCs processing different periods keep their own rows.

#include "cod_report_station.h"

#include "cod/frm_cod_cum_rpt.h"
#include "common/grid_export.h"
#include "common/shared_state.h"
#include "platform/db/command.h"
#include "platform/gfx/recording_printer.h"
#include "platform/office/workbook_reader.h"
#include "platform/ui/date_format.h"
#include "runsheet/entry/box_values.h"
#include "support/typed_values.h"

#include <chrono>
#include <cstdio>

namespace despatchly::testing {
namespace {

using namespace std::chrono;

constexpr const char* kItem = "mnu_cod_rpt03";
constexpr const char* kForm = "frmCOD_CumRpt";

class CodCumRptTest : public CodReportStation {
public:
    void ShowKind(cod::frmCOD_CumRpt& s, int kind) {
        s.cboReport.setListIndex(kind);
        driver.click("cmdShow");
    }
    // The consignment numbers of the grid, then its grand total row.
    std::vector<std::string> Shown(cod::frmCOD_CumRpt& s) {
        std::vector<std::string> numbers;
        for (int row = 1; row < s.msgGrid.rows(); ++row)
            numbers.push_back(s.msgGrid.textMatrix(row, 3));
        return numbers;
    }
    std::string Total(cod::frmCOD_CumRpt& s, int col) { return s.msgGrid.textMatrix(s.msgGrid.rows() - 1, col); }
    // What a printed line starts with: the style's margin, then the
    // report's own margin (the rules carry the style's alone).
    static std::string Margins() { return common::gLeftMargin + common::gLeftMargin; }
    long long PcRows(db::Connection& pc) {
        return pc.query("SELECT COUNT(*) FROM tbl_COD_Delivery_Det_Temp WHERE RunKey = CLIENT_RUN()")
            .field(0)
            .asInteger();
    }
};

TEST_F(CodCumRptTest, ProcessGathersTheManifestsRunsheetAndAmountsAndShowTotalsThem) {
    Master(1234567890, Today(), 500);
    Master(1234567891, Today(), 75);
    Master(1234567892, Today(), 20);
    Master(1234567893, Yesterday(), 10);  // out of the period
    Month("INSERT INTO Run_Manifest (ManifestDate, ManifestNo, Origin, ConsignmentNo, SerialNo, Weight, Destination) "
          "VALUES (?, 11, 'COD', 1234567890, 1, 1, 'MAA')",
          {Today()});
    Month("INSERT INTO Run_LocalManifest (ManifestDate, Origin, ConsignmentNo, BranchCode, Weight) "
          "VALUES (?, 'COD', 1234567890, 'ZNP', 2.5)",
          {Today()});
    Carried(1234567890, 4711, "NC", 480, Yesterday());  // the earlier run sheet
    Carried(1234567890, 4712, "DE", 500, Today());      // the latest one counts
    Carried(1234567891, 4713, "NC", 75, Today());
    Month("UPDATE RunsheetDetails SET BranchCode = 'BLR' WHERE ConsignmentNo = 1234567891");
    FromMenu(kItem, kForm, [&](ui::Form& form) {
        auto& s = dynamic_cast<cod::frmCOD_CumRpt&>(form);
        EXPECT_EQ(s.caption(), "COD details report.");
        EXPECT_EQ(s.cboReport.listCount(), 3);
        EXPECT_EQ(s.cboReport.text(), "");
        EXPECT_EQ(Focused(), "dtpFromDate");
        Process(s);

        ShowKind(s, 0);
        ASSERT_EQ(s.msgGrid.cols(), 22);
        EXPECT_EQ(Shown(s), (std::vector<std::string>{"1234567890", "1234567891", "1234567892", ""}));
        EXPECT_EQ(s.msgGrid.textMatrix(0, 3), "Consign No");
        EXPECT_EQ(s.msgGrid.textMatrix(1, 0), "1");
        EXPECT_EQ(s.msgGrid.textMatrix(1, 2), "COD");
        EXPECT_EQ(s.msgGrid.textMatrix(1, 1), Today().toIsoString().substr(0, 10));
        EXPECT_EQ(s.msgGrid.textMatrix(1, 5), "MAA");  // the incoming manifest
        EXPECT_EQ(s.msgGrid.textMatrix(1, 6), "11");
        EXPECT_EQ(s.msgGrid.textMatrix(1, 9), "ZNP");  // the local manifest
        EXPECT_EQ(s.msgGrid.textMatrix(1, 13), "4712");
        EXPECT_EQ(s.msgGrid.textMatrix(1, 15), "DE");
        EXPECT_EQ(s.msgGrid.textMatrix(3, 13), "");  // on no run sheet
        EXPECT_EQ(runsheet::BoxNumber(s.msgGrid.textMatrix(3, 18)), 0);  // its run sheet amount is nought, not empty
        EXPECT_NE(s.msgGrid.textMatrix(3, 18), "");
        EXPECT_EQ(runsheet::BoxNumber(s.msgGrid.textMatrix(3, 19)), 20);
        EXPECT_EQ(Total(s, 17), "Grand Total");
        EXPECT_EQ(Total(s, 18), "575");
        EXPECT_EQ(Total(s, 19), "595");

        driver.onModal("FrmhelpNew", [&](ui::Form&) {  // the branches of the rows
            driver.type("ZNP");
            driver.click("cmd_ok");
        });
        driver.click("cmdFindBranch");
        EXPECT_EQ(s.txtBranch.text(), "ZNP");
        EXPECT_EQ(Focused(), "chkDate");
        driver.onModal("FrmhelpNew", [&](ui::Form&) {  // that branch's run sheets: 4713 is not among them
            driver.type("4713");
            driver.answer(ui::MsgResult::Ok);
            driver.click("cmd_ok");
        });
        driver.click("cmdFindRSNo");
        EXPECT_EQ(LastPrompt(), "Invalid Search Code");
        EXPECT_EQ(s.txtRSNo.text(), "");
        driver.onModal("FrmhelpNew", [&](ui::Form&) {
            driver.type("4712");
            driver.click("cmd_ok");
        });
        driver.click("cmdFindRSNo");
        EXPECT_EQ(s.txtRSNo.text(), "4712");
        EXPECT_EQ(Focused(), "cboReport");
        ShowKind(s, 2);
        driver.onModal("FrmhelpNew", [&](ui::Form&) {  // a consignment chosen sets the kind back
            driver.type("1234567890");
            driver.click("cmd_ok");
        });
        driver.click("cmdCNo_Search");
        EXPECT_EQ(s.txtConsignNo.text(), "1234567890");
        EXPECT_EQ(s.cboReport.text(), "COD Details Report");
        driver.click("cmdShow");
        EXPECT_EQ(Shown(s), (std::vector<std::string>{"1234567890", ""}));
        EXPECT_EQ(Total(s, 18), "500");

        // Each type's workbook carries its words; the grid goes as shown.
        const auto day = [&](const char* format) { return ui::formatDateTime(runsheet::ToLocal(Today()), format); };
        struct Export {
            int kind;
            std::string stem, heading;
        };
        for (const Export& e : {Export{0, "COD_Details_Rpt_", "COD Consignment Details Report"},
                                Export{2, "COD_Non_Delivered_", "COD Non Delivered"}, Export{-1, "COD_DRS_", "COD DRS"}}) {
            SCOPED_TRACE(e.stem);
            s.cboReport.setListIndex(e.kind);
            driver.answerDefault();  // where the workbook went
            driver.click("cmdExcel");
            const office::Workbook book = office::WorkbookReader::read(
                common::ExcelExportFolder() / (e.stem + day("dd-MMM") + day("dd-MMM") + ".xlsx"));
            EXPECT_EQ(book.activeSheet().cell(1, 0).displayText(),
                      e.heading + " as on " + day("dd-MMM-yyyy") + "  - " + day("dd-MMM-yyyy"));
            EXPECT_EQ(book.activeSheet().cell(5, 3).displayText(), "1234567890");
            EXPECT_EQ(book.activeSheet().cell(6, 17).displayText(), "Grand Total");
        }
    });
}

// Each filter alone and with a kind, over three consignments: one delivered
// on a run sheet of branch ZNP, one not delivered on a run sheet of BLR,
// one on no run sheet.
TEST_F(CodCumRptTest, TheFiltersKeepTheirRows) {
    Master(1234567890, Today(), 500);
    Master(1234567891, Today(), 75);
    Master(1234567892, Today(), 20);
    Carried(1234567890, 4712, "DE", 500, Today());
    Carried(1234567891, 4713, "NC", 75, Today());
    Month("UPDATE RunsheetDetails SET BranchCode = 'BLR' WHERE ConsignmentNo = 1234567891");
    struct Case {
        const char* what;
        int kind;
        const char* amount;
        const char* branch;
        const char* runsheetNo;
        const char* consignmentNo;
        int runsheetDays;  // 0 no run sheet dates; 1 today; -1 yesterday
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"all", 0, "", "", "", "", 0, {"1234567890", "1234567891", "1234567892"}},
        {"delivered", 1, "", "", "", "", 0, {"1234567890"}},
        {"non delivered, with no reason", 2, "", "", "", "", 0, {"1234567891", "1234567892"}},
        {"amount at least 75", 0, "75.00", "", "", "", 0, {"1234567890", "1234567891"}},
        {"amount 0.00 is no condition", 0, "0.00", "", "", "", 0, {"1234567890", "1234567891", "1234567892"}},
        {"branch", 0, "", "ZNP", "", "", 0, {"1234567890"}},
        {"branch and non delivered", 2, "", "BLR", "", "", 0, {"1234567891"}},
        {"run sheet", 0, "", "", "4713", "", 0, {"1234567891"}},
        {"consignment", 0, "", "", "", "1234567892", 0, {"1234567892"}},
        {"run sheets of today", 0, "", "", "", "", 1, {"1234567890", "1234567891"}},
        {"run sheets of yesterday", 0, "", "", "", "", -1, {}},
    };
    FromMenu(kItem, kForm, [&](ui::Form& form) {
        auto& s = dynamic_cast<cod::frmCOD_CumRpt&>(form);
        Process(s);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            s.txtAmount.setText(c.amount);
            s.txtBranch.setText(c.branch);
            s.txtRSNo.setText(c.runsheetNo);
            s.txtConsignNo.setText(c.consignmentNo);
            s.chkDate.setChecked(c.runsheetDays != 0);
            const auto day = runsheet::ToLocal(c.runsheetDays < 0 ? Yesterday() : Today());
            s.dtpRSFDate.setValue(day);
            s.dtpRSTDate.setValue(day);
            ShowKind(s, c.kind);
            std::vector<std::string> expected = c.shown;
            expected.push_back("");  // the grand total row, or the empty row
            EXPECT_EQ(Shown(s), expected);
        }
        driver.answerDefault();
        driver.click("cmdPrint");  // the last case holds no row
        EXPECT_EQ(LastPrompt(), "There is no record");
        EXPECT_TRUE(recorder->jobs().empty());
    });
}

// An amount filter past what the COD amounts keep is refused at its box, at
// Enter there, at Show and at Print, and the grid is left as it was; the
// largest the amounts keep is a filter like any other.
TEST_F(CodCumRptTest, AnAmountFilterBeyondTheAmountsIsRefusedAtTheBox) {
    Master(1234567890, Today(), 500);
    Carried(1234567890, 4712, "DE", 500, Today());
    const std::string tooLarge = "Amount is too large: enter at most 10 digits before the point";
    FromMenu(kItem, kForm, [&](ui::Form& form) {
        auto& s = dynamic_cast<cod::frmCOD_CumRpt&>(form);
        Process(s);
        for (const Keyed way : {Keyed::Typed, Keyed::Pasted}) {
            for (const char* amount : {"10000000000", "99999999999999999999", "1e308"}) {
                if (way == Keyed::Typed && std::string(amount) == "1e308") continue;  // the box takes no letter
                SCOPED_TRACE(std::string(amount) + " " + KeyedName(way));
                driver.clearMessages();
                driver.answerDefault();
                KeyIntoBox(driver, "txtAmount", amount, way);
                EXPECT_EQ(driver.prompts(), std::vector<std::string>{tooLarge});
                EXPECT_EQ(driver.focusedName(), "txtAmount");
                for (const char* button : {"cmdShow", "cmdPrint"}) {
                    driver.clearMessages();
                    s.txtAmount.setText(amount);
                    driver.answerDefault();
                    driver.click(button);
                    EXPECT_EQ(driver.prompts(), std::vector<std::string>{tooLarge}) << button;
                    EXPECT_EQ(driver.focusedName(), "txtAmount");
                    EXPECT_EQ(Shown(s), std::vector<std::string>{""}) << "nothing shown";
                    EXPECT_TRUE(recorder->jobs().empty());
                }
            }
        }
        driver.clearMessages();
        KeyIntoBox(driver, "txtAmount", "9999999999.99", Keyed::Pasted);
        EXPECT_EQ(driver.focusedName(), "cboReport");
        ShowKind(s, 0);
        EXPECT_TRUE(driver.prompts().empty());
        EXPECT_EQ(Shown(s), std::vector<std::string>{""}) << "no amount that large";
        s.txtAmount.setText("500.00");
        ShowKind(s, 0);
        EXPECT_EQ(Shown(s), (std::vector<std::string>{"1234567890", ""}));
    });
}

// Each PC's Process replaces its own rows only: a PC shows and prints its
// own period while the other one processes another.
TEST_F(CodCumRptTest, TwoPcsProcessingDifferentPeriodsShowAndPrintTheirOwnRows) {
    Master(1234567890, Today(), 500);
    Master(1234567891, Yesterday(), 75);
    Master(1234567892, Yesterday(), 20);
    const db::ServerSettings settings = testing::OtherPc(station.settings(), "COUNTER-2");
    // The PC not at the screen; the one at it is gMainConnection.
    std::unique_ptr<db::Connection> otherPc = db::Connection::open(settings, kTestMonth, seconds(30));
    const auto processOn = [](db::Connection& pc, const db::DateTime& day) {
        db::Command routine(pc, "sp_COD_Details_Rpt");
        routine.addInput("FromDate", db::Value::Kind::DateTime, day.dateOnly());
        routine.addInput("ToDate", db::Value::Kind::DateTime, day.dateOnly());
        routine.execute();
    };
    struct Pc {
        db::DateTime day;
        db::DateTime otherDay;
        std::vector<std::string> shown;
    };
    const Pc pcs[] = {{Today(), Yesterday(), {"1234567890", ""}},
                      {Yesterday(), Today(), {"1234567891", "1234567892", ""}}};
    for (std::size_t job = 0; job < std::size(pcs); ++job) {
        const Pc& pc = pcs[job];
        SCOPED_TRACE(job);
        if (job > 0)
            std::swap(common::gMainConnection, otherPc);
        driver.clock().setNow(runsheet::ToLocal(pc.day) + hours(10));
        FromMenu(kItem, kForm, [&](ui::Form& form) {
            auto& s = dynamic_cast<cod::frmCOD_CumRpt&>(form);
            s.dtpFromDate.setValue(runsheet::ToLocal(pc.day));
            s.dtpToDate.setValue(runsheet::ToLocal(pc.day));
            Process(s);
            processOn(*otherPc, pc.otherDay);  // the other PC processes its own period meanwhile
            ShowKind(s, 0);
            EXPECT_EQ(Shown(s), pc.shown);
            driver.click("cmdPrint");
        });
        ASSERT_EQ(recorder->jobs().size(), job + 1);
        const std::vector<std::string> lines = recorder->lineTexts(job, 0);
        ASSERT_GE(lines.size(), 8u);
        EXPECT_EQ(lines[7].substr(Margins().size() + 4, 13), "COD" + pc.shown[0]);
        EXPECT_EQ(lines[lines.size() - 3], Margins() + "No.of Docs : " + std::to_string(pc.shown.size() - 1));
    }
    std::swap(common::gMainConnection, otherPc);
    EXPECT_EQ(PcRows(*common::gMainConnection), 1);
    EXPECT_EQ(PcRows(*otherPc), 2);
}

// 55 lines fill a page: with exactly 55 the rule of 98 dashes closes it and
// a second page holds only the header and the footer; with 56 it holds the
// last line. Non Delivered prints the reason of each line. At the station's
// laser style each page stands on a VKM3 sheet of its own.
TEST_F(CodCumRptTest, PrintPagesFiftyFiveLinesAPageAndNonDeliveredPrintsTheReason) {
    for (int n = 0; n < 56; ++n) {
        Master(1000000000 + n, Today(), 100 + n);
        Carried(1000000000 + n, 4711, n % 2 ? "NC" : "DE", 100 + n, Today());
    }
    const auto printed = [&](std::size_t job) {
        std::vector<std::vector<std::string>> pages;
        for (std::size_t sheet = 0; sheet < recorder->jobs()[job].pages.size(); ++sheet)
            pages.push_back(recorder->lineTexts(job, sheet));
        return pages;
    };
    const std::string m = Margins();
    const auto at = [](const std::vector<std::string>& lines, const std::string& start) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].rfind(start, 0) == 0)
                return static_cast<long>(i);
        return -1L;
    };
    FromMenu(kItem, kForm, [&](ui::Form& form) {
        auto& s = dynamic_cast<cod::frmCOD_CumRpt&>(form);
        Process(s);
        s.cboReport.setListIndex(0);
        s.txtAmount.setText("101.00");  // 55 consignments
        driver.click("cmdPrint");
        ASSERT_EQ(recorder->jobs().size(), 1u);
        EXPECT_EQ(recorder->jobs()[0].settings.formName, "VKM3");
        char day[16];
        std::snprintf(day, sizeof day, "%02d-%02d-%02d", Today().day, Today().month, Today().year % 100);
        const auto full = printed(0);
        ASSERT_EQ(full.size(), 2u);
        ASSERT_EQ(full[0].size(), 7u + 55u + 1u);
        ASSERT_EQ(full[1].size(), 7u + 3u);
        EXPECT_EQ(full[0][0], m + std::string(60, ' ') + "Page No:   1");
        EXPECT_EQ(full[0][3].rfind(m + "COD COD Details Report Details Report From : ", 0), 0u);
        EXPECT_EQ(full[0][5], m + "SNo Con. No         IMF Date Branch DRS Date Amount   Remarks");
        EXPECT_EQ(full[0][7], m + "  1 COD1000000001            ZNP    " + std::string(day) + " 101.00  ");
        EXPECT_EQ(full[0][7 + 54], m + " 55 COD1000000055            ZNP    " + std::string(day) + " 155.00  ");
        EXPECT_EQ(full[0][7 + 55], common::gLeftMargin + std::string(98, '-'));
        EXPECT_EQ(full[1][0], m + std::string(60, ' ') + "Page No:   2");
        EXPECT_EQ(full[1][7], m + "No.of Docs : 55");
        EXPECT_EQ(full[1].back().rfind(m + "Print Out Time :  ", 0), 0u);

        s.txtAmount.setText("");  // all 56
        driver.click("cmdPrint");
        ASSERT_EQ(recorder->jobs().size(), 2u);
        const auto all = printed(1);
        ASSERT_EQ(all.size(), 2u);
        EXPECT_EQ(at(all[1], m + " 56 COD1000000055"), 7);
        EXPECT_EQ(at(all[1], m + "No.of Docs : 56"), 8);

        s.cboReport.setListIndex(2);  // Non Delivered
        driver.click("cmdPrint");
        ASSERT_EQ(recorder->jobs().size(), 3u);
        const auto remarks = printed(2);
        ASSERT_EQ(remarks.size(), 1u);
        EXPECT_EQ(remarks[0][3].rfind(m + "COD Non Delivered Details Report From : ", 0), 0u);
        EXPECT_EQ(remarks[0][7].substr(0, m.size() + 17), m + "  1 COD1000000001");
        EXPECT_EQ(remarks[0][7].substr(m.size() + 53, 3), " NC");  // after the amount's 8 places
        EXPECT_NE(at(remarks[0], m + "No.of Docs : 28"), -1);
    });
}

// A printer taken away is told as not connected and closes the screen.
// An amount wider than its eight places prints whole: the line grows.
TEST_F(CodCumRptTest, AWideAmountIsPrintedWhole) {
    Master(1234567890, Today(), 123456789.5);
    Carried(1234567890, 4711, "DE", 123456789.5, Today());
    FromMenu(kItem, kForm, [&](ui::Form& form) {
        auto& s = dynamic_cast<cod::frmCOD_CumRpt&>(form);
        Process(s);
        s.cboReport.setListIndex(0);
        driver.click("cmdPrint");
    });
    ASSERT_EQ(recorder->jobs().size(), 1u);
    const std::vector<std::string> lines = recorder->lineTexts(0, 0);
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[7].substr(0, Margins().size() + 19), Margins() + "  1 COD1234567890  ");
    EXPECT_NE(lines[7].find(" 123456789.50"), std::string::npos) << lines[7];
}

TEST_F(CodCumRptTest, APrinterTakenAwayIsToldAndClosesTheScreen) {
    Master(1234567890, Today(), 500);
    FromMenu(kItem, kForm, [&](ui::Form& form) {
        auto& s = dynamic_cast<cod::frmCOD_CumRpt&>(form);
        Process(s);
        driver.clearMessages();
        recorder->setAvailable(false);
        driver.answerDefault();
        driver.click("cmdPrint");
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages().back().box.prompt, "Printer Not Connected. Please Contact Your Administrator.");
        EXPECT_EQ(driver.messages().back().box.title, "Printer Error");
        EXPECT_EQ(driver.messages().back().box.icon, ui::MsgIcon::Critical);
        EXPECT_FALSE(s.isLoaded());
    });
    EXPECT_TRUE(recorder->jobs().empty());
}

} // namespace
} // namespace despatchly::testing
