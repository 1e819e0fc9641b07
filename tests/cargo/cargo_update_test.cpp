// The cargo amount calculation of a branch and run sheet date: the rates
// kept on the rate master price the consignments the server lists for this
// PC, and the selected rows go into the daily cargo register.

#include "cargo_station.h"

#include "cargo/frm_cargo_mas.h"
#include "cargo/frm_cargo_update.h"
#include "common/shared_state.h"
#include "platform/ui/keys.h"

#include <chrono>

namespace despatchly::testing {
namespace {

using cargo::frmCargoUpdate;
using ui::MsgResult;
namespace key = ui::key;


// Puts B01 on the branch master before each test. Rates and run sheets are left to the tests,
// since they differ in which rates exist.
class CargoUpdateTest : public CargoStation {
protected:
    CargoUpdateTest() { addBranch("B01", "BRANCH ONE"); }

    // Mode button, branch, date and weight as the operator gives them, then Load.
    void load(const char* modeButton, const std::string& branch, const std::string& weight = {}) {
        // The order follows the focus: Return passes it on from field to field, and the weight is
        // typed into whatever field has it. The check before the last Return shows that the chain
        // ended on Load, so that key loads the list. An empty weight types nothing.
        driver.click(modeButton);
        driver.pick("cboBCode", branch);
        driver.press(key::Return);
        driver.setDate("dtpDate", std::chrono::local_days{std::chrono::year{2025} / 3 / 5});
        driver.press(key::Return);
        driver.type(weight);
        driver.press(key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdLoad");
        driver.press(key::Return);
    }

    // Each consignment row of the grid: its ten cells joined by "|".
    static std::vector<std::string> gridRows(const frmCargoUpdate& screen) {
        std::vector<std::string> rows;
        // The grid keeps one row beyond the consignments, so two consignments give maxRows 3 and
        // an empty list gives 1.
        for (int row = 1; row < screen.sp1.maxRows(); ++row) {
            std::string text;
            // Cells in order: selected, origin, number, whole kilograms, Local box, Other box,
            // delivery, service, transport, total. A type box ticked by the sheet reads -1, one
            // ticked by a click 1, one cleared 0, and one not yet touched is empty.
            for (int col = 1; col <= 10; ++col) text += (col > 1 ? "|" : "") + screen.sp1.cellText(col, row);
            rows.push_back(text);
        }
        return rows;
    }
    static std::vector<std::string> totals(const frmCargoUpdate& screen) {
        return {screen.txtTotalDelivery.text(), screen.txtTotalService.text(), screen.txtTotalTransport.text(),
                screen.txtNetTotal.text()};
    }

    // A1 has no area mapping, so with a branch of type Both parcel 101 is Local, while the origin
    // ZQQ makes 202 Others. The weights lie on the half and show the rounding to the even
    // kilogram: 2.5 becomes 2 and 3.5 becomes 4.
    void twoParcelsOfTheDay() {
        addRunsheet(1, kDay, "B01", "A1");
        addDelivered(1, kDay, "ZIZ", 101);
        addDelivered(1, kDay, "ZQQ", 202);
        addParcel("ZIZ", 101, 2.5);
        addParcel("ZQQ", 202, 3.5);
        monthExec("INSERT INTO CargoOtherDestination (Origin, CargoType) VALUES ('ZQQ', 'Others')");
    }
};

TEST_F(CargoUpdateTest, RatesKeptOnTheMasterPriceTheDayIntoTheRegisterOnce) {
    twoParcelsOfTheDay();
    throughCommand("ShowCargoMaster", "frmCargoMas", [&](ui::Form&) {
        // The second pass enters the same branch again: its save is refused with a message, so the
        // master must still hold one row.
        for (int pass = 0; pass < 2; ++pass) {
            driver.click("cmdNew");
            driver.pick("cboBCode", "B01");
            driver.press(key::Return);
            driver.click("Option3");
            driver.press(key::Return);
            // Local delivery, service and transport, then the same three for Others.
            for (const char* rate : {"2", "1", "0.5", "3", "1", "1"}) {
                driver.type(rate);
                driver.press(key::Return);
            }
            EXPECT_EQ(driver.focusedName(), "cmdSave");
            // Queued before the key, because the message box opens while Return is handled.
            driver.answer(MsgResult::Ok);
            driver.press(key::Return);
        }
    });
    ASSERT_EQ(driver.messages().size(), 2u);
    EXPECT_EQ(driver.messages()[0].box.prompt, "Branch Cargo Details Stored Successfully.");
    EXPECT_EQ(driver.messages()[1].box.prompt, "Already This Branch Found . Goto Alter");
    for (const auto& shown : driver.messages()) {
        EXPECT_EQ(shown.box.title, "");
        EXPECT_EQ(shown.box.icon, ui::MsgIcon::Information);
    }
    driver.clearMessages();
    db::Recordset rates = month("SELECT BranchCode, BranchName, Type, LocalDelivery, LocalService, LocalTransport, "
                                "OtherDelivery, OtherService, OtherTransport FROM CargoMaster");
    ASSERT_EQ(rates.recordCount(), 1);
    EXPECT_EQ(rates.field(0).asText() + "/" + rates.field(1).asText() + "/" + rates.field(2).asText(),
              "B01/BRANCH ONE/Both");
    std::vector<double> six;
    for (int i = 3; i < 9; ++i) six.push_back(rates.field(i).asDouble());
    EXPECT_EQ(six, (std::vector<double>{2, 1, 0.5, 3, 1, 1}));

    throughCommand("ShowCargoUpdate", "frmCargoUpdate", [&](ui::Form& form) {
        auto& screen = dynamic_cast<frmCargoUpdate&>(form);
        EXPECT_EQ(screen.caption(), "Cargo Amount Calculation.");
        load("cmdNew", "B01");
        EXPECT_TRUE(screen.Option3.value());
        // Parcel 101 is 2 kg at 2, 1 and 0.5, giving 4 + 2 + 1 = 7; parcel 202 is 4 kg at 3, 1 and
        // 1, giving 12 + 4 + 4 = 20. The net total is therefore 27.
        EXPECT_EQ(gridRows(screen), (std::vector<std::string>{"1|ZIZ|101|2|-1||4|2|1|7", "1|ZQQ|202|4||-1|12|4|4|20"}));
        EXPECT_EQ(screen.sp1.maxRows(), 3);
        EXPECT_EQ(totals(screen), (std::vector<std::string>{"16.00", "6.00", "5.00", "27.00"}));
        EXPECT_EQ(driver.focusedName(), "cmdSave");
        driver.answer(MsgResult::Ok);
        driver.click("cmdSave");
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages()[0].box.prompt, "Records Saved");
        EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::None);
        EXPECT_EQ(screen.sp1.maxRows(), 1);
        EXPECT_EQ(screen.cboBCode.text(), "");
        driver.clearMessages();
        // The branch and date are in the register now: New lists nothing, silently.
        load("cmdNew", "B01");
        EXPECT_EQ(screen.sp1.maxRows(), 1);
        EXPECT_EQ(totals(screen), (std::vector<std::string>{"0.00", "0.00", "0.00", "0.00"}));
        EXPECT_TRUE(driver.messages().empty());
    });
    // The register keeps the whole kilograms, CType 0 for Local and 1 for Others, and status 0 for
    // not invoiced. Two rows show that the second load added nothing.
    EXPECT_EQ(registerRows("B01", kDay),
              (std::vector<std::string>{"ZIZ 101 2 0 4 2 1 7 0", "ZQQ 202 4 1 12 4 4 20 0"}));
}

TEST_F(CargoUpdateTest, WholeKilogramsPriceEachRowAtFifteenDigits) {
    // Local rates 1, 0.1 and 10 per kilogram.
    addRates("B01", "Local", 1, 0.1, 10, 0, 0, 0);
    addRunsheet(1, kDay, "B01", "A1");
    const struct {
        long long number;
        double weight;
        const char* row;
    } cases[] = {
        {1, 0.4, "1|ZIZ|1|0|-1||0|0|0|0"},       {2, 0.5, "1|ZIZ|2|0|-1||0|0|0|0"},
        {3, 1.5, "1|ZIZ|3|2|-1||2|0.2|20|22.2"}, {4, 2.5, "1|ZIZ|4|2|-1||2|0.2|20|22.2"},
        {5, 2.6, "1|ZIZ|5|3|-1||3|0.3|30|33.3"}, {6, 3.5, "1|ZIZ|6|4|-1||4|0.4|40|44.4"},
    };
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        addDelivered(1, kDay, "ZIZ", c.number);
        addParcel("ZIZ", c.number, c.weight);
        expected.push_back(c.row);
    }
    throughCommand("ShowCargoUpdate", "frmCargoUpdate", [&](ui::Form& form) {
        auto& screen = dynamic_cast<frmCargoUpdate&>(form);
        load("cmdNew", "B01");
        EXPECT_EQ(gridRows(screen), expected);
        EXPECT_TRUE(screen.Option1.value());
        EXPECT_FALSE(screen.Option2.enabled());
        // 3 kg at 0.1 is 0.3 exactly; the total is the plain sum of the three.
        EXPECT_EQ(screen.sp1.cellNumber(8, 5), 0.3);
        EXPECT_EQ(screen.sp1.cellNumber(10, 5), 3 + 0.3 + 30.0);
        driver.answer(MsgResult::Ok);
        driver.click("cmdSave");
    });
    // The two rows of 0 kg are saved as well, at zero amounts.
    EXPECT_EQ(registerRows("B01", kDay).size(), 6u);
}

// Clearing one type box ticks the other and prices the row anew: 2 kg at 3, 1 and 1 is 6 + 2 + 2 =
// 10, and back at 2, 1 and 0.5 it is 7. clickCell takes the column first, then the row.
TEST_F(CargoUpdateTest, ClearingATypeBoxMovesTheRowToTheOtherRatesAndBack) {
    addRates("B01", "Both", 2, 1, 0.5, 3, 1, 1);
    twoParcelsOfTheDay();
    throughCommand("ShowCargoUpdate", "frmCargoUpdate", [&](ui::Form& form) {
        auto& screen = dynamic_cast<frmCargoUpdate&>(form);
        load("cmdNew", "B01");
        driver.clickCell("sp1", 5, 1);  // clears Local: the row goes to the other rates
        EXPECT_EQ(gridRows(screen)[0], "1|ZIZ|101|2|0|-1|6|2|2|10");
        driver.clickCell("sp1", 6, 1);  // clears Other: back to the local rates
        EXPECT_EQ(gridRows(screen)[0], "1|ZIZ|101|2|-1|0|4|2|1|7");
        // Ticking the second box leaves both set and the amounts as they were.
        driver.clickCell("sp1", 6, 1);
        EXPECT_EQ(gridRows(screen)[0], "1|ZIZ|101|2|-1|1|4|2|1|7");
        // The totals wait for Calculate; an unticked row is left out.
        driver.clickCell("sp1", 1, 2);
        EXPECT_EQ(screen.txtNetTotal.text(), "27.00");
        driver.click("cmdCalculate");
        EXPECT_EQ(totals(screen), (std::vector<std::string>{"4.00", "2.00", "1.00", "7.00"}));
        // Select All ticks every row again.
        driver.click("ChkSelectAll");
        driver.click("ChkSelectAll");
        // Back at 27.00 without a click on Calculate: Select All brings the totals up to date
        // itself.
        EXPECT_EQ(screen.txtNetTotal.text(), "27.00");
        driver.answer(MsgResult::Ok);
        driver.click("cmdSave");
    });
    // Row 1 was saved with both type boxes ticked and still gets CType 0 with its local amounts.
    EXPECT_EQ(registerRows("B01", kDay),
              (std::vector<std::string>{"ZIZ 101 2 0 4 2 1 7 0", "ZQQ 202 4 1 12 4 4 20 0"}));
}

// The server's list names "Local" or "Others"; any other type is listed
// without a type box or amounts and saved, when selected, at zero with CType 0.
TEST_F(CargoUpdateTest, AnUnknownTypeIsListedUnpricedAndSavedAtZero) {
    ui::Form form(app, "frmSheet");
    auto& grid = form.add<ui::SpreadGrid>("sp1");
    const auto rate = [](const char* text) { return db::Decimal::parse(text); };
    cargo::CargoSheet sheet(grid, [&](int) {
        return cargo::CargoRates{{rate("2"), rate("1"), rate("0.5")}, {rate("3"), rate("1"), rate("1")}};
    });
    sheet.layout(cargo::CargoSheet::kTotal);
    // Blanks round a type are ignored but its case counts: " Local " is priced and "local" is not.
    // 2.6 kg becomes 3, so Local comes to 6 + 3 + 1.5 = 10.5 and Others to 9 + 3 + 3 = 15.
    const struct {
        const char* type;
        const char* row;
    } cases[] = {{" Local ", "1|ZIZ|1|3|-1||6|3|1.5|10.5"}, {"Others", "1|ZIZ|2|3||-1|9|3|3|15"},
                 {"local", "1|ZIZ|3|3||||||"},          {"Both", "1|ZIZ|4|3||||||"},
                 {"", "1|ZIZ|5|3||||||"}};
    // The pointer difference is the index of the case, so the first case becomes consignment 1 on
    // row 1.
    for (const auto& c : cases) sheet.addRow("ZIZ", 1 + (&c - cases), rate("2.6"), c.type);
    sheet.selectAll(true);
    for (const auto& c : cases) {
        const int row = 1 + static_cast<int>(&c - cases);
        std::string text;
        for (int col = 1; col <= 10; ++col) text += (col > 1 ? "|" : "") + grid.cellText(col, row);
        EXPECT_EQ(text, c.row) << '"' << c.type << '"';
    }
    EXPECT_EQ(sheet.selectedTotals().net, rate("25.5"));
    ASSERT_TRUE(sheet.save(*common::gMainConnection, cargo::CargoMode::New, [](int) { return "B01"; }, kDay));
    // Unpriced rows share CType 0 with Local ones, so here the zero amounts tell them apart and
    // CType does not.
    EXPECT_EQ(registerRows("B01", kDay),
              (std::vector<std::string>{"ZIZ 1 3 0 6 3 1.5 10.5 0", "ZIZ 2 3 1 9 3 3 15 0", "ZIZ 3 3 0 0 0 0 0 0",
                                        "ZIZ 4 3 0 0 0 0 0 0", "ZIZ 5 3 0 0 0 0 0 0"}));
}

TEST_F(CargoUpdateTest, ABranchWithoutUsableRatesIsPricedAtZero) {
    addRates("B01", "Both", 2, 1, 0.5, 3, 1, 1);
    addRates("B02", "", 5, 5, 5, 5, 5, 5);
    addRunsheet(1, kDay, "B01", "A1");
    addRunsheet(2, kDay, "B02", "A2");
    addRunsheet(3, kDay, "B03", "A3");
    for (int sheet : {1, 2, 3}) {
        addDelivered(sheet, kDay, "ZIZ", 100 + sheet);
        addParcel("ZIZ", 100 + sheet, 2);
    }
    throughCommand("ShowCargoUpdate", "frmCargoUpdate", [&](ui::Form& form) {
        auto& screen = dynamic_cast<frmCargoUpdate&>(form);
        // Loading B01 first puts usable rates in the screen; if they were left over for the next
        // branch, its 2 kg would show 4, 2 and 1 instead of zeros.
        load("cmdNew", "B01");
        EXPECT_EQ(gridRows(screen), std::vector<std::string>{"1|ZIZ|101|2|-1||4|2|1|7"});
        // B02's type names no rate set, B03 has no row: zero rates, never B01's.
        for (const char* branch : {"B02", "B03"}) {
            driver.click("cmdNew");
            // B02 and B03 are not added to the branch master, so their codes are set as text, not
            // picked. The date is not given again, and the rows of kDay are still listed.
            screen.cboBCode.setText(branch);
            driver.click("cmdLoad");
            ASSERT_EQ(gridRows(screen).size(), 1u) << branch;
            // The last eight characters are the four amount cells; B02's own rates of 5 would give
            // 10 in the first three.
            EXPECT_EQ(gridRows(screen)[0].substr(gridRows(screen)[0].size() - 8), "|0|0|0|0") << branch;
        }
    });
}

TEST_F(CargoUpdateTest, EditUpdatesAndDeletesOnlyRowsNotInvoiced) {
    addRates("B01", "Both", 2, 1, 0.5, 3, 1, 1);
    twoParcelsOfTheDay();
    addRunsheet(2, kDay, "B01", "A1");
    addDelivered(2, kDay, "ZAA", 303);
    addParcel("ZAA", 303, 1);
    // The register rows weigh 9, unlike the 2.5, 3.5 and 1 kg of the parcels, so a row rewritten
    // from the parcels would show. 101 and 303 are invoiced, 202 is not.
    monthExec("INSERT INTO Cargo_Cumulative_Report (BranchCode, CargoDate, Weight, Origin, ConsignmentNo, CType, "
              "Delivery, Service, Transport, Total, InvoiceStatus, InvoiceNo) VALUES "
              "('B01', ?, 9, 'ZIZ', 101, 1, 9, 9, 9, 27, 1, 44), ('B01', ?, 9, 'ZQQ', 202, 0, 1, 1, 1, 3, 0, NULL), "
              "('B01', ?, 9, 'ZAA', 303, 0, 1, 1, 1, 3, 1, 45)",
              {kDay, kDay, kDay});
    throughCommand("ShowCargoUpdate", "frmCargoUpdate", [&](ui::Form& form) {
        auto& screen = dynamic_cast<frmCargoUpdate&>(form);
        // Save before New or Edit writes nothing and says nothing.
        screen.cboBCode.setText("B01");
        driver.setDate("dtpDate", std::chrono::local_days{std::chrono::year{2025} / 3 / 5});
        driver.click("cmdLoad");
        ASSERT_EQ(gridRows(screen).size(), 3u);
        driver.clickCell("sp1", 1, 1);
        driver.click("cmdSave");
        EXPECT_TRUE(driver.messages().empty());

        load("cmdEdit", "B01");
        ASSERT_EQ(gridRows(screen).size(), 3u);
        // Rows stand in order of origin, so ZAA 303 is row 1, which is not clicked after this
        // load.
        driver.clickCell("sp1", 1, 2);  // ZIZ 101, invoiced, unticked
        driver.clickCell("sp1", 1, 3);  // ZQQ 202, not invoiced, unticked
        driver.answer(MsgResult::Ok);
        driver.click("cmdSave");
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Records Edited"});
    });
    // The invoiced rows are as they were; the other unticked row is gone.
    EXPECT_EQ(registerRows("B01", kDay),
              (std::vector<std::string>{"ZAA 303 9 0 1 1 1 3 1", "ZIZ 101 9 1 9 9 9 27 1"}));
    // registerRows leaves the invoice number out, so it is checked on its own.
    EXPECT_EQ(month("SELECT InvoiceNo FROM Cargo_Cumulative_Report WHERE ConsignmentNo = 101").field(0).asInteger(),
              44);
}

// The second PC of another computer name, or of this one (set up from one
// image): another run of the program either way.
class CargoUpdatePcs : public CargoUpdateTest, public ::testing::WithParamInterface<bool> {};

// Swapping the shared gMainConnection decides which PC a load or save belongs to. Work rows are
// kept by run key, so a second PC of the same name must not disturb the first one's list. Both
// screens hold 202 and 303 when they save: the second PC saves them first, and the first PC's save
// then adds 101 without repeating them.
TEST_P(CargoUpdatePcs, TwoPcsCalculatingTheSameDayListTheirOwnRowsAndSaveEachOnce) {
    addRates("B01", "Both", 2, 1, 0.5, 3, 1, 1);
    twoParcelsOfTheDay();
    addRunsheet(2, kDay, "B01", "A2");
    addDelivered(2, kDay, "ZAA", 303);
    addParcel("ZAA", 303, 7);
    // True gives a PC of the same computer name with its own run key, false one of another name.
    const db::ServerSettings second = GetParam() ? testing::SameNamedPc(station.settings(), "second run")
                                                 : testing::OtherPc(station.settings(), "COUNTER-2");
    std::unique_ptr<db::Connection> otherPc = db::Connection::open(second, kTestMonth, std::chrono::seconds(30));
    // Both load before either saves; the second lists only heavy parcels.
    auto& first = openPlain<cargo::frmCargoUpdate>();
    load("cmdNew", "B01");
    std::swap(common::gMainConnection, otherPc);
    auto& other = openPlain<cargo::frmCargoUpdate>();
    // A least weight of 3 drops the 2.5 kg parcel; 7 kg at the local rates is 14 + 7 + 3.5 = 24.5.
    load("cmdNew", "B01", "3");
    EXPECT_EQ(gridRows(other), (std::vector<std::string>{"1|ZAA|303|7|-1||14|7|3.5|24.5", "1|ZQQ|202|4||-1|12|4|4|20"}));
    EXPECT_EQ(gridRows(first).size(), 3u);
    EXPECT_EQ(month("SELECT COUNT(*) FROM cargo_temp WHERE RunKey = ?", {second.runKey}).field(0).asInteger(), 2);
    driver.answer(MsgResult::Ok);
    driver.click("cmdSave");
    // Puts the first PC's connection back, both for its own save and for what uses the shared
    // connection afterwards.
    std::swap(common::gMainConnection, otherPc);
    // Brings the first screen forward again, so that the click goes to its cmdSave.
    first.show();
    driver.answer(MsgResult::Ok);
    driver.click("cmdSave");
    EXPECT_EQ(driver.prompts(), (std::vector<std::string>{"Records Saved", "Records Saved"}));
    EXPECT_EQ(registerRows("B01", kDay), (std::vector<std::string>{"ZAA 303 7 0 14 7 3.5 24.5 0",
                                                                   "ZIZ 101 2 0 4 2 1 7 0",
                                                                   "ZQQ 202 4 1 12 4 4 20 0"}));
}

INSTANTIATE_TEST_SUITE_P(AnotherNameOrThisOne, CargoUpdatePcs, ::testing::Bool());

TEST_F(CargoUpdateTest, OpenedForViewingOnlyCloseWorks) {
    auto& screen = openPlain<cargo::frmCargoUpdate>();
    screen.Locked_ALL_Controls();
    for (ui::Control* control : std::initializer_list<ui::Control*>{&screen.cmdNew, &screen.cmdEdit, &screen.cmdLoad,
                                                                     &screen.cmdCalculate, &screen.cmdSave,
                                                                     &screen.cboBCode, &screen.txtWeight,
                                                                     &screen.dtpDate, &screen.ChkSelectAll})
        EXPECT_FALSE(control->enabled()) << control->name();
    // The grid is checked by its sheet lock, not by enabled() as the other controls are.
    EXPECT_TRUE(screen.sp1.sheetLocked());
    driver.click("cmdClose");
    EXPECT_FALSE(screen.isLoaded());
}

} // namespace
} // namespace despatchly::testing
