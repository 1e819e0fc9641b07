// The cargo rate master: one row of rates per branch, added, changed and
// deleted through the buttons and the Enter/Esc keys, listed in a grid and
// printed 45 lines a page.

#include "cargo_station.h"

#include "cargo/cargo_sheet.h"
#include "cargo/frm_cargo_mas.h"
#include "masters/master_print.h"
#include "platform/ui/keys.h"
#include "printing/text_print.h"

#include <cstdio>
#include <functional>

namespace despatchly::testing {
namespace {

using cargo::frmCargoMas;
using printing::LeftField;
using ui::MsgIcon;
using ui::MsgResult;
namespace key = ui::key;

const std::string kNoBranch(30, '-');

struct Shown {
    std::string prompt, title;
    MsgIcon icon;
    friend bool operator==(const Shown&, const Shown&) = default;
};
void PrintTo(const Shown& s, std::ostream* os) { *os << '"' << s.prompt << "\" [" << s.title << "]"; }

class CargoMasterTest : public CargoStation {
protected:
    CargoMasterTest() {
        addBranch("B01", "BRANCH ONE");
        addBranch("B02", "BRANCH TWO");
    }

    void seed() {
        monthExec("INSERT INTO CargoMaster (BranchCode, BranchName, Type, LocalDelivery, LocalService, "
                  "LocalTransport, OtherDelivery, OtherService, OtherTransport) "
                  "VALUES ('B01', 'OLD NAME', 'Both', 2, 1, 0.5, 3, 1, 1)");
    }

    std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (db::Recordset r = month("SELECT * FROM CargoMaster ORDER BY BranchCode"); !r.eof(); r.moveNext()) {
            std::string text = r.field(0).asText() + "|" + r.field(1).asText() + "|" + r.field(2).asText();
            for (int i = 3; i < 9; ++i) text += "|" + cargo::NumberText(r.field(i).asDecimal());
            out.push_back(text);
        }
        return out;
    }

    std::vector<Shown> shown() {
        std::vector<Shown> out;
        for (const auto& m : driver.messages()) out.push_back({m.box.prompt, m.box.title, m.box.icon});
        driver.clearMessages();
        return out;
    }

    void enter(const std::string& typed) {
        driver.type(typed);
        driver.press(key::Return);
    }

    // New, a branch, a type option, then the rates with Enter.
    void newEntry(const char* branch, const char* option, std::initializer_list<const char*> rates) {
        driver.click("cmdNew");
        driver.pick("cboBCode", branch);
        driver.press(key::Return);
        driver.click(option);
        driver.press(key::Return);
        for (const char* rate : rates) enter(rate);
    }
    void pickFirstRow() {
        EXPECT_EQ(driver.focusedName(), "msgCargo");
        driver.press(key::Return);
    }
};

struct MasterCase {
    const char* name;
    bool seeded;
    std::function<void(CargoMasterTest&, frmCargoMas&)> act;
    std::vector<Shown> messages;
    std::vector<std::string> rowsAfter;
};

void PrintTo(const MasterCase& c, std::ostream* os) { *os << c.name; }

const std::string kTitle = "Despatchly";

class CargoMasterCases : public CargoMasterTest, public ::testing::WithParamInterface<MasterCase> {
public:
    void run() {
        const MasterCase& c = GetParam();
        if (c.seeded) seed();
        throughCommand("ShowCargoMaster", "frmCargoMas",
                       [&](ui::Form& form) { c.act(*this, dynamic_cast<frmCargoMas&>(form)); });
        EXPECT_EQ(shown(), c.messages);
        EXPECT_EQ(rows(), c.rowsAfter);
    }
    using CargoMasterTest::driver;
    using CargoMasterTest::enter;
    using CargoMasterTest::newEntry;
    using CargoMasterTest::pickFirstRow;
};

const std::string kSeeded = "B01|OLD NAME|Both|2|1|0.5|3|1|1";

const MasterCase kCases[] = {
    {"ATakenCodeIsRefused", true,
     [](CargoMasterTest& t, frmCargoMas&) {
         auto& c = static_cast<CargoMasterCases&>(t);
         c.newEntry("B01", "Option3", {"9", "9", "9", "9", "9", "9"});
         c.driver.answer(MsgResult::Ok);
         c.driver.press(key::Return);
     },
     {{"Already This Branch Found . Goto Alter", "", MsgIcon::Information}},
     {kSeeded}},
    {"LocalLeavesTheOtherRatesReadOnlyAndStoresThemAsZero", false,
     [](CargoMasterTest& t, frmCargoMas& screen) {
         auto& c = static_cast<CargoMasterCases&>(t);
         c.newEntry("B02", "Option1", {"2", "12abc", ""});
         EXPECT_EQ(c.driver.focusedName(), "cmdSave");
         EXPECT_TRUE(screen.txtOtherDelivery.locked());
         EXPECT_FALSE(screen.txtLocalDelivery.locked());
         EXPECT_EQ(screen.lblBName.caption(), "BRANCH TWO");
         c.driver.answer(MsgResult::Ok);
         c.driver.press(key::Return);
         EXPECT_EQ(screen.lblBName.caption(), kNoBranch);
         EXPECT_EQ(c.driver.focusedName(), "cmdNew");
     },
     {{"Branch Cargo Details Stored Successfully.", "", MsgIcon::Information}},
     {"B02|BRANCH TWO|Local|2|12|0|0|0|0"}},
    {"OthersLeavesTheLocalRatesReadOnly", false,
     [](CargoMasterTest& t, frmCargoMas& screen) {
         auto& c = static_cast<CargoMasterCases&>(t);
         c.newEntry("B02", "Option2", {"4", "2", "1"});
         EXPECT_TRUE(screen.txtLocalTransport.locked());
         c.driver.answer(MsgResult::Ok);
         c.driver.press(key::Return);
     },
     {{"Branch Cargo Details Stored Successfully.", "", MsgIcon::Information}},
     {"B02|BRANCH TWO|Others|0|0|0|4|2|1"}},
    {"GoingBackToAnOptionInNewEmptiesTheRates", false,
     [](CargoMasterTest& t, frmCargoMas& screen) {
         auto& c = static_cast<CargoMasterCases&>(t);
         c.newEntry("B02", "Option3", {"7"});
         EXPECT_EQ(screen.txtLocalDelivery.text(), "7");
         c.driver.press(key::Escape);
         c.driver.press(key::Escape);
         EXPECT_EQ(c.driver.focusedName(), "Option3");
         c.driver.press(key::Return);
         EXPECT_EQ(screen.txtLocalDelivery.text(), "");
         EXPECT_EQ(c.driver.focusedName(), "txtLocalDelivery");
     },
     {},
     {}},
    {"EditWithoutACodeStoresNothing", true,
     [](CargoMasterTest& t, frmCargoMas& screen) {
         auto& c = static_cast<CargoMasterCases&>(t);
         c.driver.click("cmdEdit");
         EXPECT_TRUE(screen.fraCargo.visible());
         c.driver.press(key::Escape);
         EXPECT_FALSE(screen.fraCargo.visible());
         EXPECT_EQ(c.driver.focusedName(), "cmdNew");
         c.driver.answer(MsgResult::Ok);
         c.driver.click("cmdSave");
     },
     {{"Select Branch", kTitle, MsgIcon::Information}},
     {kSeeded}},
    {"EditOfACodeWithoutARowStoresNothing", true,
     [](CargoMasterTest& t, frmCargoMas&) {
         auto& c = static_cast<CargoMasterCases&>(t);
         c.driver.click("cmdEdit");
         c.driver.press(key::Escape);
         c.driver.focus("cboBCode");
         c.driver.pick("cboBCode", "B02");
         c.driver.answer(MsgResult::Ok);
         c.driver.click("cmdSave");
     },
     {{"Select Branch", kTitle, MsgIcon::Information}},
     {kSeeded}},
    {"APickedRowEditedKeepsItsStoredName", true,
     [](CargoMasterTest& t, frmCargoMas& screen) {
         auto& c = static_cast<CargoMasterCases&>(t);
         c.driver.click("cmdEdit");
         EXPECT_EQ(screen.msgCargo.rows(), 3);  // the row and the empty one
         EXPECT_EQ(screen.msgCargo.textMatrix(1, 6), "0.5");
         c.pickFirstRow();
         EXPECT_FALSE(screen.fraCargo.visible());
         EXPECT_EQ(c.driver.focusedName(), "cboBCode");
         EXPECT_EQ(screen.cboBCode.text(), "B01");
         EXPECT_EQ(screen.lblBName.caption(), "OLD NAME");
         EXPECT_TRUE(screen.Option3.value());
         EXPECT_EQ(screen.txtOtherDelivery.text(), "3");
         c.driver.click("Option1");
         c.driver.press(key::Return);
         for (const char* rate : {"5", "6", "7"}) c.enter(rate);
         c.driver.answer(MsgResult::Ok);
         c.driver.press(key::Return);
         EXPECT_EQ(c.driver.focusedName(), "cmdEdit");
     },
     {{"Branch Cargo Details Edited Successfully.", "", MsgIcon::Information}},
     {"B01|OLD NAME|Local|5|6|7|3|1|1"}},
    {"DeleteAnsweredNoDeletesNothingButClearsTheEntry", true,
     [](CargoMasterTest& t, frmCargoMas& screen) {
         auto& c = static_cast<CargoMasterCases&>(t);
         c.driver.click("cmdDelete");
         c.pickFirstRow();
         EXPECT_EQ(c.driver.focusedName(), "cmdSave");
         c.driver.answer(MsgResult::No);
         c.driver.press(key::Return);
         EXPECT_EQ(screen.txtLocalDelivery.text(), "");
         EXPECT_EQ(screen.lblBName.caption(), kNoBranch);
         EXPECT_FALSE(screen.Option3.value());
     },
     {{"Are you Sure You want to Delete B01 ?", "Confirmation", MsgIcon::Information}},
     {kSeeded}},
    {"DeleteAnsweredYes", true,
     [](CargoMasterTest& t, frmCargoMas&) {
         auto& c = static_cast<CargoMasterCases&>(t);
         c.driver.click("cmdDelete");
         c.pickFirstRow();
         c.driver.answer(MsgResult::Yes);
         c.driver.answer(MsgResult::Ok);
         c.driver.press(key::Return);
         EXPECT_EQ(c.driver.focusedName(), "cmdSave");
     },
     {{"Are you Sure You want to Delete B01 ?", "Confirmation", MsgIcon::Information},
      {"Record Deleted Successfully", kCompany, MsgIcon::Information}},
     {}},
    {"SaveAfterPrintStoresNothing", true,
     [](CargoMasterTest& t, frmCargoMas& screen) {
         auto& c = static_cast<CargoMasterCases&>(t);
         c.driver.click("cmdPrint");
         EXPECT_FALSE(screen.cmdPrint.enabled());
         // Enter in the last rate field enables Save whatever the mode.
         EXPECT_FALSE(screen.cmdSave.enabled());
         c.driver.focus("txtOtherTransport");
         c.driver.press(key::Return);
         EXPECT_TRUE(screen.cmdSave.enabled());
         EXPECT_EQ(c.driver.focusedName(), "cmdSave");
         c.driver.press(key::Return);
     },
     {},
     {kSeeded}},
    {"TheListTakesNoPickInNewAndEscHidesIt", true,
     [](CargoMasterTest& t, frmCargoMas& screen) {
         auto& c = static_cast<CargoMasterCases&>(t);
         c.driver.click("cmdEdit");
         c.driver.click("cmdNew");
         EXPECT_TRUE(screen.fraCargo.visible());
         c.driver.pick("cboBCode", "B01");
         c.driver.focus("msgCargo");
         c.driver.press(key::Return);
         EXPECT_TRUE(screen.fraCargo.visible());
         EXPECT_EQ(screen.txtLocalDelivery.text(), "");
         c.driver.press(key::Escape);
         EXPECT_FALSE(screen.fraCargo.visible());
         EXPECT_EQ(c.driver.focusedName(), "cmdNew");
     },
     {},
     {kSeeded}},
    {"TheCodeListCannotBeLeftEmpty", false,
     [](CargoMasterTest& t, frmCargoMas&) {
         auto& c = static_cast<CargoMasterCases&>(t);
         c.driver.click("cmdNew");
         c.driver.answer(MsgResult::Ok);
         c.driver.press(key::Escape);
         EXPECT_EQ(c.driver.focusedName(), "cboBCode");
     },
     {{"Select Branch Code", kTitle, MsgIcon::None}},
     {}},
};

TEST_P(CargoMasterCases, ShowAndStore) { run(); }

INSTANTIATE_TEST_SUITE_P(EdgeCases, CargoMasterCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

std::string listLine(const std::string& no, const std::string& code, const std::string& name,
                     const std::string& type, const std::vector<std::string>& rates) {
    std::string line = std::string(kMargin) + printing::NumberField(no, 3) + " " + LeftField(code, 10) + " " +
                       LeftField(name, 30) + " " + LeftField(type, 10);
    for (const std::string& rate : rates) line += " " + printing::NumberField(rate, 5);
    return line;
}

std::vector<std::string> header(int pageNo) {
    const std::string m = kMargin, shortRule(57, '-'), longRule(80, '-');
    const std::string headings = "Sno B.Code     Branch                         Type       L.Del L.Ser L.Tra O.Del "
                                 "O.Ser O.Tra";
    return {m,
            m,
            m + std::string(60, ' ') + "Page No  :  " + std::to_string(pageNo),
            m,
            m + std::string(6, ' ') + kCompany,
            m,
            m + std::string(15, ' ') + kCity,
            m,
            m + std::string(10, ' ') + "Cargo Report",
            m,
            m + shortRule,
            m + longRule,
            m + headings,
            m + shortRule,
            m + longRule,
            m};
}

TEST_F(CargoMasterTest, TheRateListPrintsFortyFiveLinesAPageWithTheEmptyRowLastButNeverAlone) {
    const std::string longRule = std::string(kMargin) + std::string(80, '-');
    const std::string emptyLine = listLine("", "", "", "", {"", "", "", "", "", ""});
    for (int branches : {44, 45}) {
        SCOPED_TRACE(branches);
        monthExec("DELETE FROM CargoMaster");
        std::vector<std::string> lines;
        for (int i = 1; i <= branches; ++i) {
            char code[12];
            std::snprintf(code, sizeof code, "B%03d", i);
            // The first name is cut to 30 characters, its delivery rate to 5.
            const std::string name = i == 1 ? "A BRANCH NAME LONGER THAN THIRTY CHARS" : "BRANCH " + std::to_string(i);
            monthExec("INSERT INTO CargoMaster (BranchCode, BranchName, Type, LocalDelivery, LocalService, "
                      "LocalTransport, OtherDelivery, OtherService, OtherTransport) "
                      "VALUES (?, ?, 'Both', ?, 1, 0.5, 3, 1, 1)",
                      {code, name, i == 1 ? 123456.5 : 2.0});
            lines.push_back(listLine(std::to_string(i), code, name, "Both",
                                     {i == 1 ? "123456.5" : "2", "1", "0.5", "3", "1", "1"}));
        }
        lines.push_back(emptyLine);
        const std::size_t jobs = printer->jobs().size();
        throughCommand("ShowCargoMaster", "frmCargoMas", [&](ui::Form&) { driver.click("cmdPrint"); });
        ASSERT_EQ(printer->jobs().size(), jobs + 1);
        EXPECT_EQ(printer->jobs().back().settings.formName, "VKM3");
        std::vector<std::string> first = header(1);
        first.insert(first.end(), lines.begin(), lines.begin() + 45);
        first.push_back(longRule);
        EXPECT_EQ(printer->lineTexts(jobs, 0), first);
        // The empty row would stand alone on page 2: it is left out.
        ASSERT_EQ(printer->jobs().back().pages.size(), 1u);
    }
    // One branch more: page 2 holds it and the empty row.
    monthExec("INSERT INTO CargoMaster (BranchCode, BranchName, Type, LocalDelivery, LocalService, LocalTransport, "
              "OtherDelivery, OtherService, OtherTransport) VALUES ('B046', 'BRANCH 46', 'Both', 2, 1, 0.5, 3, 1, 1)");
    const std::size_t jobs = printer->jobs().size();
    throughCommand("ShowCargoMaster", "frmCargoMas", [&](ui::Form&) { driver.click("cmdPrint"); });
    ASSERT_EQ(printer->jobs().size(), jobs + 1);
    ASSERT_EQ(printer->jobs().back().pages.size(), 2u);
    std::vector<std::string> second = header(2);
    second.push_back(listLine("46", "B046", "BRANCH 46", "Both", {"2", "1", "0.5", "3", "1", "1"}));
    second.push_back(emptyLine);
    second.push_back(longRule);
    EXPECT_EQ(printer->lineTexts(jobs, 1), second);
}

TEST_F(CargoMasterTest, AnUnreachablePrinterIsNamedThenNumbered) {
    seed();
    printer->setAvailable(false);
    throughCommand("ShowCargoMaster", "frmCargoMas", [&](ui::Form& form) {
        driver.answer(MsgResult::Ok);
        driver.answer(MsgResult::Ok);
        driver.click("cmdPrint");
        EXPECT_FALSE(dynamic_cast<frmCargoMas&>(form).cmdPrint.enabled());
    });
    const std::vector<Shown> messages = shown();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], (Shown{"Printer Not Connected contact ur Administrator", kCompany, MsgIcon::Information}));
    EXPECT_EQ(messages[1].prompt.substr(0, 6), "482-->");
    EXPECT_EQ(messages[1].prompt.substr(messages[1].prompt.size() - 4), "    ");
    EXPECT_EQ(messages[1].icon, MsgIcon::Critical);
    EXPECT_EQ(messages[1].title, kCompany);
    EXPECT_TRUE(printer->jobs().empty());
}

} // namespace
} // namespace despatchly::testing
