// The cargo amount calculation by rate type: every branch's cargo of a day
// of the chosen rate set, each row priced at its own branch's rates and
// kept in the daily cargo register; and the server routine that lists it.

#include "cargo_station.h"

#include "cargo/cargo_sheet.h"
#include "cargo/frm_cargo_calculate.h"
#include "common/shared_state.h"
#include "platform/db/command.h"
#include "platform/ui/keys.h"

#include <chrono>

namespace despatchly::testing {
namespace {

using cargo::frmCargoCalculate;
using ui::MsgResult;
namespace key = ui::key;


// The expected sheet rows, columns 1 to 11: selected, origin, consignment number, whole weight,
// the Local box, the Others box, delivery, service, transport, total and branch. A ticked type box
// reads -1 and one never touched is blank. Weight 2.5 counts as 2, so at B01's local rates of 2, 1
// and 0.5 the amounts are 4.00, 2.00 and 1.00, together 7.00.
const std::string kRow101 = "1|ZIZ|101|2|-1||4.00|2.00|1.00|7.00|B01";
// Weight 3.5 counts as 4 where 2.5 counts as 2: a half goes to the even number. At B01's other
// rates of 3, 1 and 1 that gives 12.00, 4.00 and 4.00.
const std::string kRow202 = "1|ZQQ|202|4||-1|12.00|4.00|4.00|20.00|B01";
// Weight 0.4 counts as 0, so the row is listed with every amount zero instead of being dropped.
const std::string kRow303 = "1|ZIZ|303|0||-1|0.00|0.00|0.00|0.00|B02";
const std::string kRow404 = "1|ZIZ|404|4||-1|20.00|20.00|20.00|60.00|B02";

class CargoCalculateTest : public CargoStation {
protected:
    // Two branches of the day: B01's area mapped Local with an "Others"
    // origin, B02's area mapped Others.
    CargoCalculateTest() {
        // The three figures after "Both" are the local delivery, service and transport rates, the
        // last three those for Others. The two branches differ in both sets, so a row priced at
        // the wrong branch's rates shows in its amounts.
        addRates("B01", "Both", 2, 1, 0.5, 3, 1, 1);
        addRates("B02", "Both", 1, 1, 1, 5, 5, 5);
        monthExec("INSERT INTO Cargo_Area_Mapping (BranchCode, AreaCode, AreaName, CargoType, ActiveStatus) VALUES "
                  "('B01', 'A1', 'ONE', 'Local', 1), ('B02', 'A2', 'TWO', 'Others', 1)");
        // Consignment 202 lies in B01's Local area, yet its origin listed here makes it Others.
        // Consignment 101 of the same runsheet stays Local.
        monthExec("INSERT INTO CargoOtherDestination (Origin, CargoType) VALUES ('ZQQ', 'Others')");
        addRunsheet(1, kDay, "B01", "A1");
        addRunsheet(2, kDay, "B02", "A2");
        const struct {
            int sheet;
            const char* origin;
            long long number;
            double weight;
        } lines[] = {{1, "ZIZ", 101, 2.5}, {1, "ZQQ", 202, 3.5}, {2, "ZIZ", 303, 0.4}, {2, "ZIZ", 404, 4}};
        // The weight goes in with the parcel and not with the delivered line; origin and number
        // are what the two share.
        for (const auto& l : lines) {
            addDelivered(l.sheet, kDay, l.origin, l.number);
            addParcel(l.origin, l.number, l.weight);
        }
    }

    // Fills the header by keyboard and checks where the focus lands after the weight and after
    // loading. A null mode button leaves the screen's mode as it stands, and an empty weight types
    // nothing. The focus must reach cmdSave even when no row is listed.
    void load(const char* modeButton, const std::string& type, const std::string& weight = {}) {
        if (modeButton) driver.click(modeButton);
        driver.setDate("dtpDate", std::chrono::local_days{std::chrono::year{2025} / 3 / 5});
        driver.press(key::Return);
        if (!type.empty()) driver.pick("cboRType", type);
        driver.press(key::Return);
        if (type.empty()) {
            EXPECT_EQ(driver.focusedName(), "cboRType");  // a blank type goes no further by Enter
            driver.focus("txtWeight");
        }
        driver.type(weight);
        driver.press(key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdLoad");
        driver.press(key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdSave");
    }

    // Stops before maxRows because the sheet keeps one row more than it lists: four consignments
    // make maxRows 5, and an empty sheet has 1.
    static std::vector<std::string> gridRows(const frmCargoCalculate& screen) {
        std::vector<std::string> rows;
        for (int row = 1; row < screen.sp1.maxRows(); ++row) {
            std::string text;
            for (int col = 1; col <= 11; ++col) text += (col > 1 ? "|" : "") + screen.sp1.cellText(col, row);
            rows.push_back(text);
        }
        return rows;
    }
    static std::vector<std::string> totals(const frmCargoCalculate& screen) {
        return {screen.txtTotalDelivery.text(), screen.txtTotalService.text(), screen.txtTotalTransport.text(),
                screen.txtNetTotal.text()};
    }

    // The cast to a reference throws if the command opens another kind of form, so a script never
    // runs on the wrong screen.
    void onScreen(const std::function<void(frmCargoCalculate&)>& script) {
        throughCommand("ShowCargoCalculate", "frmCargoCalculate",
                       [&](ui::Form& form) { script(dynamic_cast<frmCargoCalculate&>(form)); });
    }

    // The register is read branch by branch for kDay alone, which fixes the order of the rows; the
    // branch code is put in front because the rows read do not tell it.
    std::vector<std::string> allRegisterRows() {
        std::vector<std::string> rows;
        for (const char* branch : {"B01", "B02"})
            for (const std::string& row : registerRows(branch, kDay)) rows.push_back(std::string(branch) + " " + row);
        return rows;
    }
};

// One pass through load() and what the sheet, the totals and the messages must then show. The rows
// are compared in order, so they stand by branch, origin and number.
struct LoadCase {
    const char* name;
    const char* mode;  // nullptr: no mode chosen
    const char* type;
    const char* weight;
    bool savedBefore;  // B01's two consignments already in the register
    std::vector<std::string> rows;
    std::vector<std::string> totals;
    std::vector<std::string> messages;
};

// GoogleTest finds this by the argument's namespace and prints a failing case by its name instead
// of the bytes of the struct.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

// The fixture already has GoogleTest's Test as a base, so only the parameter interface is added;
// TestWithParam would bring in a second Test.
class CargoCalculateLoads : public CargoCalculateTest, public ::testing::WithParamInterface<LoadCase> {};

// The least weight is inclusive and compared before rounding: "3.5 kg" reads as 3.5 and keeps 202,
// which weighs just that. "kg 9" reads as 0, so even 303 with 0.4 is listed. Rows that New skips
// as already saved bring no message, while a load that finds no cargo at all tells "There is No
// Records".
const LoadCase kLoads[] = {
    {"EveryTypeOfEveryBranch", "cmdNew", "", "", false, {kRow101, kRow202, kRow303, kRow404},
     {"36.00", "26.00", "25.00", "87.00"}, {}},
    {"LocalOnly", "cmdNew", "Local", "", false, {kRow101}, {"4.00", "2.00", "1.00", "7.00"}, {}},
    {"OthersOnly", "cmdEdit", "Others", "", false, {kRow202, kRow303, kRow404}, {"32.00", "24.00", "24.00", "80.00"},
     {}},
    {"ALeastWeightReadFromItsLeadingNumber", "cmdNew", "", "3.5 kg", false, {kRow202, kRow404},
     {"32.00", "24.00", "24.00", "80.00"}, {}},
    {"AWeightBoxStartingWithALetterCountsZero", "cmdNew", "Others", "kg 9", false, {kRow202, kRow303, kRow404},
     {"32.00", "24.00", "24.00", "80.00"}, {}},
    {"NewSkipsWhatIsSavedSilently", "cmdNew", "Local", "", true, {}, {"0.00", "0.00", "0.00", "0.00"}, {}},
    {"EditListsWhatIsSavedAgain", "cmdEdit", "Local", "", true, {kRow101}, {"4.00", "2.00", "1.00", "7.00"}, {}},
    {"BeforeNewOrEditNothingIsSkipped", nullptr, "Local", "", true, {kRow101}, {"4.00", "2.00", "1.00", "7.00"}, {}},
    {"NothingListed", "cmdNew", "Local", "9", false, {}, {"0.00", "0.00", "0.00", "0.00"}, {"There is No Records"}},
};

TEST_P(CargoCalculateLoads, ListAndPrice) {
    const LoadCase& c = GetParam();
    // The saved amounts of 1, 1, 1 and 3 differ from the calculated ones on purpose for the check:
    // a listing that took them over instead of pricing again would fail.
    if (c.savedBefore)
        monthExec("INSERT INTO Cargo_Cumulative_Report (BranchCode, CargoDate, Weight, Origin, ConsignmentNo, CType, "
                  "Delivery, Service, Transport, Total) VALUES ('B01', ?, 1, 'ZIZ', 101, 0, 1, 1, 1, 3), "
                  "('B01', ?, 1, 'ZQQ', 202, 1, 1, 1, 1, 3)",
                  {kDay, kDay});
    onScreen([&](frmCargoCalculate& screen) {
        // The answers are queued before the load, since a message is told while the load is still
        // running.
        for (std::size_t i = 0; i < c.messages.size(); ++i) driver.answer(MsgResult::Ok);
        load(c.mode, c.type, c.weight);
        EXPECT_EQ(gridRows(screen), c.rows);
        EXPECT_EQ(screen.sp1.maxRows(), static_cast<int>(c.rows.size()) + 1);
        EXPECT_EQ(totals(screen), c.totals);
        EXPECT_EQ(driver.prompts(), c.messages);
    });
}

// The case names become part of the test names, so each must be unique and hold only characters
// GoogleTest accepts there, with no spaces.
INSTANTIATE_TEST_SUITE_P(EdgeCases, CargoCalculateLoads, ::testing::ValuesIn(kLoads),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CargoCalculateTest, ATypeBoxRepricesItsRowAtItsOwnBranchsRates) {
    onScreen([&](frmCargoCalculate& screen) {
        EXPECT_EQ(screen.caption(), "Cargo Amount Calculation.");
        load("cmdNew", "");
        // The last row listed is B02's; row 1 is B01's and takes B01's other rates.
        driver.clickCell("sp1", 5, 1);
        // Clicking the ticked Local box clears it and ticks Others. The weight of 2 at B01's other
        // rates of 3, 1 and 1 gives 6.00, 2.00 and 2.00. The cleared box now reads 0, no longer
        // blank.
        EXPECT_EQ(gridRows(screen)[0], "1|ZIZ|101|2|0|-1|6.00|2.00|2.00|10.00|B01");
        driver.clickCell("sp1", 6, 4);  // B02's row back to its local rates
        EXPECT_EQ(gridRows(screen)[3], "1|ZIZ|404|4|-1|0|4.00|4.00|4.00|12.00|B02");
        driver.click("cmdCalculate");
        // Delivery is 6 + 12 + 0 + 4 = 22 and the net total 10 + 20 + 0 + 12 = 42, so both
        // repriced rows count with their new amounts.
        EXPECT_EQ(totals(screen), (std::vector<std::string>{"22.00", "10.00", "10.00", "42.00"}));
        driver.answer(MsgResult::Ok);
        driver.click("cmdSave");
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Records Saved"});
        EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::None);
        EXPECT_EQ(screen.sp1.maxRows(), 1);
        EXPECT_EQ(screen.txtNetTotal.text(), "42.00");  // the totals keep their figures
    });
    // After the consignment number come the weight, the type (0 Local, 1 Others), the four amounts
    // and the invoice status. The register keeps the rounded weight, 2 for a parcel of 2.5.
    EXPECT_EQ(allRegisterRows(), (std::vector<std::string>{"B01 ZIZ 101 2 1 6 2 2 10 0", "B01 ZQQ 202 4 1 12 4 4 20 0",
                                                           "B02 ZIZ 303 0 1 0 0 0 0 0",
                                                           "B02 ZIZ 404 4 0 4 4 4 12 0"}));
}

TEST_F(CargoCalculateTest, SavingKeepsInvoicedRowsAndDeletesOnlyOtherUnselectedOnes) {
    // The figures of 9 and 27 match nothing the screen would calculate, so the last check can tell
    // a row left alone from one written again.
    monthExec("INSERT INTO Cargo_Cumulative_Report (BranchCode, CargoDate, Weight, Origin, ConsignmentNo, CType, "
              "Delivery, Service, Transport, Total, InvoiceStatus) VALUES ('B01', ?, 9, 'ZIZ', 101, 1, 9, 9, 9, 27, 1), "
              "('B02', ?, 9, 'ZIZ', 404, 1, 9, 9, 9, 27, 0)",
              {kDay, kDay});
    onScreen([&](frmCargoCalculate& screen) {
        // Save before New or Edit, and with an empty grid: nothing written, nothing said.
        load(nullptr, "");
        driver.clickCell("sp1", 1, 1);
        driver.click("cmdSave");
        EXPECT_EQ(screen.sp1.maxRows(), 1);
        driver.click("cmdEdit");
        driver.click("cmdSave");
        EXPECT_TRUE(driver.messages().empty());

        load("cmdEdit", "");
        // Row 4 is clicked below, so the script stops here if the listing is short.
        ASSERT_EQ(gridRows(screen).size(), 4u);
        driver.clickCell("sp1", 1, 1);  // invoiced: stays
        driver.clickCell("sp1", 1, 4);  // not invoiced: deleted
        driver.answer(MsgResult::Ok);
        driver.click("cmdSave");
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{"Records Edited"});
    });
    // Edit adds no consignment missing from the register.
    EXPECT_EQ(allRegisterRows(), std::vector<std::string>{"B01 ZIZ 101 9 1 9 9 9 27 1"});
}

// The stand-in routine's rows for each rate type, for this run only: the
// rows of another PC and of another run on a PC of this computer name stay
// theirs.
TEST_F(CargoCalculateTest, TheRoutineListsEachBranchsCargoOfTheRateType) {
    monthExec("INSERT INTO cargo_Calc_temp (MACHINE_NAME, RunKey, FilledAt, origin, ConsignmentNo, Weight, BranchCode, "
              "CargoType) VALUES ('COUNTER-2', 'COUNTER-2-RUN', SERVER_NOW(), 'ZAA', 1, 1, 'B09', 'Local'), "
              "(CLIENT_HOST(), 'ANOTHER-RUN', SERVER_NOW(), 'ZAA', 2, 1, 'B09', 'Local')");
    // Runs the routine with a least weight of zero and reads back the rows under this run's key.
    // The weights come unrounded, 2.5 and not 2: the rounding seen on the sheet is not done here.
    const auto listed = [&](const std::string& type) {
        db::Command routine(*common::gMainConnection, "Cargo_Amount_Calculation_Type");
        routine.addInput("CargoType", db::Value::Kind::Text, type);
        routine.addInput("CargoDate", db::Value::Kind::Text, "2025-03-05");
        routine.addInput("Weight", db::Value::Kind::Real, 0.0);
        routine.execute();
        std::vector<std::string> rows;
        for (db::Recordset r = month("SELECT BranchCode, origin, ConsignmentNo, Weight, CargoType FROM "
                                     "cargo_Calc_temp WHERE RunKey = CLIENT_RUN() "
                                     "ORDER BY BranchCode, origin, ConsignmentNo");
             !r.eof(); r.moveNext())
            rows.push_back(r.field(0).asText() + " " + r.field(1).asText() + " " +
                           std::to_string(r.field(2).asInteger()) + " " + cargo::NumberText(r.field(3).asDecimal()) +
                           " " + r.field(4).asText());
        return rows;
    };
    const struct {
        const char* type;
        std::vector<std::string> rows;
    } cases[] = {
        {"Local", {"B01 ZIZ 101 2.5 Local"}},
        {"Others", {"B01 ZQQ 202 3.5 Others", "B02 ZIZ 303 0.4 Others", "B02 ZIZ 404 4 Others"}},
        {"", {"B01 ZIZ 101 2.5 Local", "B01 ZQQ 202 3.5 Others", "B02 ZIZ 303 0.4 Others", "B02 ZIZ 404 4 Others"}},
    };
    // The routine runs three times under one run key, so each run must first drop that key's
    // earlier rows; otherwise 101 from the Local run would turn up among the Others.
    for (const auto& c : cases) EXPECT_EQ(listed(c.type), c.rows) << '"' << c.type << '"';
    // Both foreign rows must outlast all three runs. One of them carries this computer's own name,
    // so clearing by machine name instead of by run key would leave 1.
    EXPECT_EQ(month("SELECT COUNT(*) FROM cargo_Calc_temp WHERE RunKey IN ('COUNTER-2-RUN', 'ANOTHER-RUN')")
                  .field(0)
                  .asInteger(),
              2);
}

} // namespace
} // namespace despatchly::testing
