// Cargo_Amount_Calculation: the delivered parcel consignments of a branch's
// run sheets of a date, at least the least weight, once each, with the rate
// set each is priced at; only the calling PC's work rows are replaced.

#include "cargo_station.h"

#include "cargo/cargo_sheet.h"
#include "common/shared_state.h"
#include "platform/db/command.h"

namespace despatchly::testing {
namespace {


class CargoRoutineTest : public CargoStation {
protected:
    std::vector<std::string> calculate(const std::string& branch, double leastWeight) {
        db::Command routine(*common::gMainConnection, "Cargo_Amount_Calculation");
        routine.addInput("BranchCode", db::Value::Kind::Text, branch);
        routine.addInput("CargoDate", db::Value::Kind::Text, "2025-03-05");
        routine.addInput("Weight", db::Value::Kind::Real, leastWeight);
        routine.execute();
        std::vector<std::string> rows;
        for (db::Recordset r = month("SELECT origin, ConsignmentNo, Weight, CargoType FROM cargo_temp "
                                     "WHERE RunKey = CLIENT_RUN() ORDER BY origin, ConsignmentNo");
             !r.eof(); r.moveNext())
            rows.push_back(r.field(0).asText() + " " + std::to_string(r.field(1).asInteger()) + " " +
                           cargo::NumberText(r.field(2).asDecimal()) + " " + r.field(3).asText());
        return rows;
    }
};

TEST_F(CargoRoutineTest, ListsEachDeliveredParcelOfTheBranchWithItsRateSet) {
    addRates("B01", "Others", 1, 1, 1, 1, 1, 1);
    addRates("B02", "Both", 1, 1, 1, 1, 1, 1);
    monthExec("INSERT INTO Cargo_Area_Mapping (BranchCode, AreaCode, AreaName, CargoType, ActiveStatus) VALUES "
              "('B01', 'A1', 'ONE', 'Others', 1), ('B01', 'A2', 'TWO', 'Local', 0), "
              "('B02', 'A4', 'FOUR', 'Local', 1), ('B02', 'A5', 'FIVE', 'Others', 1)");
    monthExec("INSERT INTO CargoOtherDestination (Origin, CargoType) VALUES ('ZQQ', 'Others')");
    const struct {
        int runsheet;
        const char* branch;
        const char* area;
    } sheets[] = {{1, "B01", "A1"}, {2, "B01", "A2"}, {3, "B02", "A4"}, {4, "B02", "A6"}, {5, "B02", "A5"}};
    for (const auto& s : sheets) addRunsheet(s.runsheet, kDay, s.branch, s.area);
    addRunsheet(6, db::DateTime::date(2025, 3, 6), "B01", "A1");
    const struct {
        int runsheet;
        const char* origin;
        long long number;
        double weight;  // of its parcel line; 0: none
        const char* reason;
    } lines[] = {
        {1, "ZIZ", 1, 2.5, "DE"},  // the area's active mapping
        {2, "ZIZ", 2, 1.0, "DE"},  // an inactive mapping: the branch's type
        {2, "ZQQ", 3, 4.0, "DE"},  // an "Others" origin
        {2, "ZIZ", 4, 0.9, "DE"},  // under the least weight of B01
        {2, "ZIZ", 5, 3.0, "NR"},  // not delivered
        {2, "ZIZ", 6, 0, "DE"},    // on no parcel manifest
        {6, "ZIZ", 7, 3.0, "DE"},  // another date
        {3, "ZIZ", 8, 2.0, "DE"},  // B02, mapped Local
        {4, "ZIZ", 9, 2.0, "DE"},  // B02 unmapped, type Both: Local
        {5, "ZQQ", 10, 2.0, "DE"}, // mapped Others, and an Others origin
    };
    for (const auto& l : lines) {
        addDelivered(l.runsheet, l.runsheet == 6 ? db::DateTime::date(2025, 3, 6) : kDay, l.origin, l.number, l.reason);
        if (l.weight > 0) addParcel(l.origin, l.number, l.weight);
    }
    addParcel("ZIZ", 1, 1.25);  // a second parcel line: listed once, at the greater weight

    // Another PC's list, and another run's on a PC of this computer name.
    monthExec("INSERT INTO cargo_temp (MACHINE_NAME, RunKey, FilledAt, origin, ConsignmentNo, Weight, CargoType) "
              "VALUES ('COUNTER-2', 'COUNTER-2-RUN', SERVER_NOW(), 'ZAA', 99, 1, 'Local'), "
              "(CLIENT_HOST(), 'ANOTHER-RUN', SERVER_NOW(), 'ZAA', 98, 1, 'Local')");
    EXPECT_EQ(calculate("B01", 1), (std::vector<std::string>{"ZIZ 1 2.5 Others", "ZIZ 2 1 Others", "ZQQ 3 4 Others"}));
    EXPECT_EQ(calculate("B02", 0), (std::vector<std::string>{"ZIZ 8 2 Local", "ZIZ 9 2 Local", "ZQQ 10 2 Others"}));
    EXPECT_TRUE(calculate("", 0).empty());
    // The other lists are left as they were.
    EXPECT_EQ(
        month("SELECT COUNT(*) FROM cargo_temp WHERE RunKey IN ('COUNTER-2-RUN', 'ANOTHER-RUN')").field(0).asInteger(),
        2);
}

TEST_F(CargoRoutineTest, ABranchOfTypeLocalOrWithoutARowPricesUnmappedAreasLocal) {
    addRates("B01", "Local", 1, 1, 1, 1, 1, 1);
    addRunsheet(1, kDay, "B01", "A9");
    addRunsheet(2, kDay, "B09", "A9");
    addDelivered(1, kDay, "ZIZ", 1);
    addDelivered(2, kDay, "ZIZ", 2);
    addParcel("ZIZ", 1, 1);
    addParcel("ZIZ", 2, 1);
    EXPECT_EQ(calculate("B01", 0), std::vector<std::string>{"ZIZ 1 1 Local"});
    EXPECT_EQ(calculate("B09", 0), std::vector<std::string>{"ZIZ 2 1 Local"});
}

} // namespace
} // namespace despatchly::testing
