// The area-wise cargo rate mapping: a branch's active areas mapped to its
// rate types in New, the mappings changed in Edit; each case as the grid,
// the messages and the rows it leaves.

#include "cargo_station.h"

#include "cargo/frm_cargo_mapping.h"
#include "platform/ui/keys.h"

#include <functional>

namespace despatchly::testing {
namespace {

using cargo::frmCargoMapping;
using ui::MsgResult;
namespace key = ui::key;

class CargoMappingTest : public CargoStation {
public:
    CargoMappingTest() {
        addRates("B01", "Local", 1, 1, 1, 1, 1, 1);
        addRates("B02", "Both", 1, 1, 1, 1, 1, 1);
        addRates("B03", "Others", 1, 1, 1, 1, 1, 1);
        const struct {
            const char* code;
            const char* branch;
            int active;
        } areas[] = {{"A1", "B01", 1}, {"A2", "B01", 1}, {"A3", "B01", 0}, {"A4", "B02", 1},
                     {"A5", "B02", 1}, {"A6", "B03", 1}, {"A7", "B03", 1}};
        for (const auto& a : areas)
            monthExec("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode, ActiveStatus) VALUES (?, ?, ?, ?)",
                      {a.code, std::string("AREA ") + (a.code + 1), a.branch, a.active});
    }

    void map(const char* branch, const char* area, const char* type, int active) {
        monthExec("INSERT INTO Cargo_Area_Mapping (BranchCode, AreaCode, AreaName, CargoType, ActiveStatus) "
                  "VALUES (?, ?, ?, ?, ?)",
                  {branch, area, std::string("AREA ") + (area + 1), type, active});
    }
    // The mode button, the branch and Enter.
    void fill(const char* modeButton, const std::string& branch) {
        driver.click(modeButton);
        driver.pick("cboBranch", branch);
        driver.press(key::Return);
    }
    void save() {
        driver.answer(MsgResult::Ok);
        driver.click("cmdSave");
    }
    static std::vector<std::string> grid(const frmCargoMapping& screen) {
        std::vector<std::string> rows;
        for (int row = 1; row <= screen.Sp1.maxRows(); ++row) {
            std::string items;
            for (const std::string& item : screen.Sp1.comboItems(3, row)) items += (items.empty() ? "" : "/") + item;
            rows.push_back(screen.Sp1.cellText(1, row) + "|" + screen.Sp1.cellText(2, row) + "|" +
                           screen.Sp1.cellText(3, row) + " [" + items + "]|" + screen.Sp1.cellText(4, row));
        }
        return rows;
    }
    using MasterStation::driver;

    std::vector<std::string> stored() {
        std::vector<std::string> rows;
        for (db::Recordset r = month("SELECT BranchCode, AreaCode, AreaName, CargoType, ActiveStatus FROM "
                                     "Cargo_Area_Mapping ORDER BY BranchCode, AreaCode");
             !r.eof(); r.moveNext())
            rows.push_back(r.field(0).asText() + " " + r.field(1).asText() + " " + r.field(2).asText() + " " +
                           r.field(3).asText() + " " + std::to_string(r.field(4).asInteger()));
        return rows;
    }
};

struct MappingCase {
    const char* name;
    std::function<void(CargoMappingTest&)> seed;
    std::function<void(CargoMappingTest&, frmCargoMapping&, std::vector<std::string>& grid)> act;
    std::vector<std::string> grid;  // as filled, before any change
    std::vector<std::string> messages;
    std::vector<std::string> rows;
};

void PrintTo(const MappingCase& c, std::ostream* os) { *os << c.name; }

class CargoMappingCases : public CargoMappingTest, public ::testing::WithParamInterface<MappingCase> {};

const auto kNoSeed = [](CargoMappingTest&) {};

const MappingCase kMappingCases[] = {
    {"ALocalBranchMapsEveryActiveAreaToLocal", kNoSeed,
     [](CargoMappingTest& t, frmCargoMapping& s, std::vector<std::string>& g) {
         t.fill("cmdNew", "B01");
         g = CargoMappingTest::grid(s);
         t.driver.clickCell("Sp1", 4, 2);  // A2 mapped but not active
         t.save();
         EXPECT_EQ(t.driver.focusedName(), "cmdNew");
         EXPECT_EQ(s.mode(), cargo::CargoMode::None);
         EXPECT_FALSE(s.cboBranch.enabled());
     },
     {"A1|AREA 1|Local [Local]|1", "A2|AREA 2|Local [Local]|1"},
     {"Successfully Saved"},
     {"B01 A1 AREA 1 Local 1", "B01 A2 AREA 2 Local 0"}},
    {"ABothBranchWaitsForEachRowsType", kNoSeed,
     [](CargoMappingTest& t, frmCargoMapping& s, std::vector<std::string>& g) {
         t.fill("cmdNew", "B02");
         g = CargoMappingTest::grid(s);
         t.save();
         EXPECT_EQ(t.driver.focusedName(), "Sp1");
         EXPECT_EQ(s.Sp1.activeRow(), 1);
         s.Sp1.userPickComboItem(3, 1, 0);
         s.Sp1.userPickComboItem(3, 2, 1);
         t.save();
     },
     {"A4|AREA 4| [Local/Others]|1", "A5|AREA 5| [Local/Others]|1"},
     {"Select Correct Cargo Type", "Successfully Saved"},
     {"B02 A4 AREA 4 Local 1", "B02 A5 AREA 5 Others 1"}},
    {"LeavingATypeCellBlankIsNamed", kNoSeed,
     [](CargoMappingTest& t, frmCargoMapping& s, std::vector<std::string>& g) {
         t.fill("cmdNew", "B02");
         g = CargoMappingTest::grid(s);
         t.driver.clickCell("Sp1", 3, 2);
         t.driver.type(" ");
         t.driver.answer(MsgResult::Ok);
         t.driver.press(key::Escape);
         EXPECT_EQ(s.Sp1.selection().col, 1);
         EXPECT_EQ(s.Sp1.selection().col2, 3);
         EXPECT_EQ(s.Sp1.selection().row, 2);
     },
     {"A4|AREA 4| [Local/Others]|1", "A5|AREA 5| [Local/Others]|1"},
     {"Select Cargo Type"},
     {}},
    {"AreasMappedAnywhereAreNotOfferedAgain",
     [](CargoMappingTest& t) { t.map("B02", "A6", "Others", 1); },
     [](CargoMappingTest& t, frmCargoMapping& s, std::vector<std::string>& g) {
         t.fill("cmdNew", "B03");
         g = CargoMappingTest::grid(s);
         t.save();
     },
     {"A7|AREA 7|Others [Others]|1"},
     {"Successfully Saved"},
     {"B02 A6 AREA 6 Others 1", "B03 A7 AREA 7 Others 1"}},
    {"NothingLeftToMap",
     [](CargoMappingTest& t) {
         t.map("B01", "A1", "Local", 1);
         t.map("B01", "A2", "Local", 1);
     },
     [](CargoMappingTest& t, frmCargoMapping& s, std::vector<std::string>& g) {
         t.driver.answer(MsgResult::Ok);
         t.fill("cmdNew", "B01");
         g = CargoMappingTest::grid(s);
         EXPECT_FALSE(s.cmdSave.enabled());
         EXPECT_TRUE(s.cmdNew.enabled());
         EXPECT_EQ(t.driver.focusedName(), "Sp1");
     },
     {"|| []|"},
     {"There is No Records to Display"},
     {"B01 A1 AREA 1 Local 1", "B01 A2 AREA 2 Local 1"}},
    {"EditWithoutMappings", kNoSeed,
     [](CargoMappingTest& t, frmCargoMapping&, std::vector<std::string>&) {
         t.driver.answer(MsgResult::Ok);
         t.driver.click("cmdEdit");
         EXPECT_EQ(t.driver.focusedName(), "cmdNew");
     },
     {},
     {"There is No Branch in Cargo Master"},
     {}},
    {"EditShowsTheStoredMappingsAndWritesThem",
     [](CargoMappingTest& t) {
         t.map("B02", "A4", "Others", 0);
         t.map("B02", "A5", "Local", 1);
         t.map("B01", "A3", "Others", 1);  // inactive since, and of a type B01 no longer has
     },
     [](CargoMappingTest& t, frmCargoMapping& s, std::vector<std::string>& g) {
         t.fill("cmdEdit", "B02");
         g = CargoMappingTest::grid(s);
         t.driver.clickCell("Sp1", 4, 1);
         s.Sp1.userPickComboItem(3, 2, 1);
         t.save();
         t.fill("cmdEdit", "B01");
         g.push_back("--");
         for (const std::string& row : CargoMappingTest::grid(s)) g.push_back(row);
         t.save();
     },
     {"A4|AREA 4|Others [Local/Others]|0", "A5|AREA 5|Local [Local/Others]|1", "--", "A3|AREA 3|Others [Others]|1"},
     {"Successfully Updated...", "Successfully Updated..."},
     {"B01 A3 AREA 3 Others 1", "B02 A4 AREA 4 Others 1", "B02 A5 AREA 5 Others 1"}},
    {"SaveBeforeAnyBranchIsFilled", kNoSeed,
     [](CargoMappingTest& t, frmCargoMapping&, std::vector<std::string>&) {
         t.driver.click("cmdNew");
         t.save();
     },
     {},
     {"Select Correct Cargo Type"},
     {}},
};

TEST_P(CargoMappingCases, GridMessagesAndRows) {
    const MappingCase& c = GetParam();
    c.seed(*this);
    std::vector<std::string> filled;
    throughCommand("ShowCargoMapping", "frmCargoMapping", [&](ui::Form& form) {
        auto& screen = dynamic_cast<frmCargoMapping&>(form);
        EXPECT_EQ(screen.caption(), "Area wise Cargo Rate Mapping");
        EXPECT_FALSE(screen.cmdSave.enabled());
        c.act(*this, screen, filled);
    });
    EXPECT_EQ(filled, c.grid);
    EXPECT_EQ(driver.prompts(), c.messages);
    EXPECT_EQ(stored(), c.rows);
}

INSTANTIATE_TEST_SUITE_P(EdgeCases, CargoMappingCases, ::testing::ValuesIn(kMappingCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace despatchly::testing
