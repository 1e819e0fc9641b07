// Cells of the saved run sheet edit screen's grid: each change checked and
// written to its row's own line at once, consignee groups renumbered.

#include "saved_runsheet_station.h"

#include "common/shared_state.h"

namespace despatchly::testing {
namespace {

using runsheet::frmRunsheetEdit;
using Lines_ = std::vector<std::string>;

class RunsheetCellTest : public SavedRunsheetTest {
protected:
    void TypeIntoCell(int row, int col, const std::string& text) {
        driver.clickCell("dgdRunsheet", row, col);
        driver.type(text);
        driver.press(ui::key::Return);
    }
};

TEST_F(RunsheetCellTest, KeysTypedInTheGridAreFiltered) {
    AddSheet(7, Numbered(1));
    struct Case {
        int col;
        const char* typed;
        const char* edited;
    };
    const Case cases[] = {{kOrigin, "ab1-c", "ABC"}, {kNumber, "12a 3.", "12 3"}, {kName, "ab1 c", "AB1 C"},
                          {kAddress1, "x-y", "X-Y"}, {kAddress2, "z9", "Z9"},     {kWeight, "2.5kg", "2.5kg"}};
    OpenEdit(7, [&](frmRunsheetEdit& s) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            driver.clickCell("dgdRunsheet", 0, c.col);
            driver.type(c.typed);
            EXPECT_EQ(s.dgdRunsheet.editText(), c.edited);
            s.dgdRunsheet.cancelEdit();
        }
        // Esc, even while a cell is typed, closes the screen and writes nothing.
        driver.clickCell("dgdRunsheet", 0, kName);
        driver.type("X");
        driver.press(ui::key::Escape);
        EXPECT_FALSE(s.isLoaded());
    });
    EXPECT_EQ(Lines(7), Lines_{"ABC1001 1/1 PARTY 1"});
}

TEST_F(RunsheetCellTest, EachChangeIsCheckedPutBackOrWrittenToItsOwnLine) {
    struct Case {
        const char* name;
        int col;
        std::string typed;
        bool localManifestCheck;
        std::string prompt;
        std::string cellAfter;
    };
    const std::string lm = "This Consignment Number : ";
    const Case cases[] = {
        {"blank origin", kOrigin, "  ", false, "", "ABC"},
        {"new origin", kOrigin, "xyz", false, "", "XYZ"},
        {"its own origin again", kOrigin, "ABC", false, "Already Exists", "ABC"},
        {"origin of a line of another run sheet of the day", kOrigin, "PQR", false, "Already Exists", "ABC"},
        {"origin not on the local manifest", kOrigin, "XYZ", true, lm + "1001 Not Scanned in Local Manifest", "ABC"},
        {"origin on the local manifest", kOrigin, "LMO", true, "", "LMO"},
        {"blank number", kNumber, " ", false, "", "1001"},
        {"number of another line of the day", kNumber, "1002", false, "ConsignmentNo Already Exists", "1001"},
        {"number on another day only", kNumber, "3001", false, "", "3001"},
        {"number not on the local manifest", kNumber, "5", true, lm + "5 Not Scanned in Local Manifest", "1001"},
        {"blank name", kName, " ", false, "", "PARTY 1"},
        {"blank address 1", kAddress1, " ", false, "", "OLD ST"},
        {"address 1", kAddress1, "park rd", false, "", "PARK RD"},
        {"blank address 2", kAddress2, " ", false, "", ""},
        {"weight", kWeight, "2.5", false, "", "2.500"},
        {"weight that is no number", kWeight, "2.5kg", false, "", "1.250"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        common::gMainConnection->execute("DELETE FROM RunsheetDetails");
        common::gMainConnection->execute("DELETE FROM RunsheetMaster");
        common::gMainConnection->execute("DELETE FROM Run_LocalManifest");
        AddSheet(7, Numbered(2));
        common::gMainConnection->execute("UPDATE RunsheetDetails SET ConsigneeAddress1 = 'OLD ST', "
                                         "ConsigneeAddress2 = 'CITY'");
        AddSheet(8, {{"PQR", 1001, 1, 1, "ON EIGHT"}});
        AddSheet(7, {{"ABC", 3001, 1, 1, "NEXT DAY"}}, kOtherDay);
        AddLocalManifest("LMO", 1001);
        common::gLocalManifestCheck = c.localManifestCheck;
        driver.clearMessages();
        OpenEdit(7, [&](frmRunsheetEdit& s) {
            if (!c.prompt.empty())
                driver.answerDefault();
            TypeIntoCell(0, c.col, c.typed);
            EXPECT_EQ(driver.prompts(), c.prompt.empty() ? Lines_{} : Lines_{c.prompt});
            EXPECT_EQ(s.dgdRunsheet.cellText(0, c.col), c.cellAfter);
            EXPECT_EQ(s.dgdRunsheet.cellText(1, kOrigin) + s.dgdRunsheet.cellText(1, kNumber), "ABC1002");
        });
        db::Recordset stored = common::gMainConnection->query(
            "SELECT Origin, ConsignmentNo, ConsigneeName, ConsigneeAddress1, ConsigneeAddress2, Weight "
            "FROM RunsheetDetails WHERE RunsheetNo = 7 AND RunsheetDate = ? AND SerialNo = 1",
            {kRunsheetDay.dateOnly()});
        const std::string value = stored.field(static_cast<std::size_t>(c.col)).isNull()
                                      ? ""
                                      : stored.field(static_cast<std::size_t>(c.col)).asText();
        EXPECT_EQ(value, c.col == kAddress2 && c.cellAfter.empty() ? "" : c.cellAfter);
        EXPECT_EQ(Lines(8), Lines_{"PQR1001 1/1 ON EIGHT"});
        EXPECT_EQ(Lines(7, kOtherDay), Lines_{"ABC3001 1/1 NEXT DAY"});
    }
}

TEST_F(RunsheetCellTest, TheMessagesOfARefusedChangeAreTitledAsTheStationSaysThem) {
    common::gLocalManifestCheck = true;
    AddSheet(7, Numbered(1));
    AddLocalManifest("ABC", 1001);
    OpenEdit(7, [&](frmRunsheetEdit&) {
        driver.answerDefault();
        TypeIntoCell(0, kOrigin, "ABC");
        driver.answerDefault();
        TypeIntoCell(0, kOrigin, "XYZ");
        ASSERT_EQ(driver.messages().size(), 2u);
        EXPECT_EQ(driver.messages()[0].box.title, kCompany);
        EXPECT_EQ(driver.messages()[0].box.icon, ui::MsgIcon::Information);
        EXPECT_EQ(driver.messages()[1].box.icon, ui::MsgIcon::None);
        EXPECT_EQ(driver.messages()[1].box.title, "Despatchly");
    });
}

TEST_F(RunsheetCellTest, AChangeReachesOnlyItsRowsLineNotOneOfTheSameNumberUnderAnotherOrigin) {
    AddSheet(7, {{"ABC", 1001, 1, 1, "PARTY 1"}, {"XYZ", 1001, 2, 2, "PARTY 2"}});
    OpenEdit(7, [&](frmRunsheetEdit&) {
        TypeIntoCell(1, kName, "new");
        TypeIntoCell(0, kWeight, "3");
    });
    EXPECT_EQ(Lines(7), (Lines_{"ABC1001 1/1 PARTY 1", "XYZ1001 2/3 NEW"}));
    EXPECT_EQ(Count("SELECT Weight * 1000 FROM RunsheetDetails WHERE Origin = 'XYZ'"), 1250);
}

TEST_F(RunsheetCellTest, ARenamedConsigneeMovesTheGroupsSoNoGroupHoldsTwoConsignees) {
    struct Case {
        const char* name;
        std::vector<NumberedLine> sheet;
        int row;
        std::string typed;
        Lines_ after;
    };
    const Case cases[] = {
        {"the first line: later lines of another consignee move up, one of the new name keeps its group",
         {{"ABC", 1, 1, 1, "A"}, {"ABC", 2, 2, 2, "B"}, {"ABC", 3, 3, 2, "B"}, {"ABC", 4, 4, 4, "C"}},
         0,
         "C",
         {"ABC1 1/1 C", "ABC2 2/3 B", "ABC3 3/3 B", "ABC4 4/4 C"}},
        {"a middle line whose next line holds another consignee",
         {{"ABC", 1, 1, 1, "A"}, {"ABC", 2, 2, 2, "B"}, {"ABC", 3, 3, 2, "B"}, {"ABC", 4, 4, 3, "C"}},
         1,
         "D",
         {"ABC1 1/1 A", "ABC2 2/3 D", "ABC3 3/2 B", "ABC4 4/4 C"}},
        {"a middle line whose next line holds the new name",
         {{"ABC", 1, 1, 1, "A"}, {"ABC", 2, 2, 1, "A"}, {"ABC", 3, 3, 2, "B"}, {"ABC", 4, 4, 3, "C"}},
         1,
         "B",
         {"ABC1 1/1 A", "ABC2 2/2 B", "ABC3 3/2 B", "ABC4 4/3 C"}},
        {"the last line",
         {{"ABC", 1, 1, 1, "A"}, {"ABC", 2, 2, 1, "A"}},
         1,
         "B",
         {"ABC1 1/1 A", "ABC2 2/2 B"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        common::gMainConnection->execute("DELETE FROM RunsheetDetails");
        common::gMainConnection->execute("DELETE FROM RunsheetMaster");
        AddSheet(7, c.sheet);
        OpenEdit(7, [&](frmRunsheetEdit&) {
            driver.clickCell("dgdRunsheet", c.row, kName);
            driver.type(c.typed);
            driver.press(ui::key::Return);
        });
        const Lines_ after = Lines(7);
        EXPECT_EQ(after, c.after);
        // No group holds two consignees.
        std::map<std::string, std::string> consigneeOfGroup;
        db::Recordset r = common::gMainConnection->query("SELECT GroupNo, ConsigneeName FROM RunsheetDetails");
        for (; !r.eof(); r.moveNext()) {
            auto [it, added] = consigneeOfGroup.emplace(r.field(0).asText(), r.field(1).asText());
            EXPECT_EQ(it->second, r.field(1).asText()) << "group " << r.field(0).asText();
        }
    }
}

} // namespace
} // namespace despatchly::testing
