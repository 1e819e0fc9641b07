// Each action of the non-delivery screens marks the one run sheet line it
// found: the consignment's line of the ND date. Beside it stand lines that
// differ from it in one element (another line of its run sheet, the same
// run sheet and serial on another date, the same serial on another run
// sheet of the date, another origin with the same number), and beside the
// register row an action of the date for another origin with the same
// number; every action, taken through its menu command, leaves them as they
// were.

#include "non_del_station.h"

#include "common/shared_state.h"
#include "support/row_texts.h"

#include <gtest/gtest.h>

namespace despatchly::testing {
namespace {

using namespace common;

// The station's line of the ND date: run sheet 5012, serial 3, MAA123456.
const db::DateTime kMarkedLineDay = db::DateTime::date(2025, 3, 12);

struct NeighbourLine {
    const char* differs;
    int day;
    long long runsheet;
    int serial;
    const char* origin;
    long long number;
};

const NeighbourLine kNeighbourLines[] = {
    {"another line of its run sheet", 12, 5012, 4, "MAA", 123457},
    {"its run sheet and serial on another date", 11, 5012, 3, "MAA", 123456},
    {"its serial on another run sheet of the date", 12, 5013, 3, "MAA", 123458},
    {"another origin with its number", 12, 5013, 4, "IXM", 123456},
};

struct MarkingAction {
    const char* name;
    const char* menuItem;
    const char* formName;
    // From the ND date's Enter on: the scan and the fields up to the save.
    std::function<void(NonDelStation&)> enter;
    const char* reason;  // the marked line's reason afterwards
};

void ReturnWithAddresses(NonDelStation& s) {
    s.Scan("MAA123456");
    AddressesReasonRemarks(s);
    s.driver.answerDefault();
    s.driver.click("cmdSave");
}

void MisrouteToMadurai(NonDelStation& s) {
    s.Scan("MAA123456");
    s.driver.press(ui::key::Return);
    s.Enter("IXM");
    s.Enter();
    s.driver.answerDefault();
    s.driver.click("cmdSave");
}

// The branch and booking date as the screen proposes them, then the scan,
// which saves at once.
void BulkReminder(NonDelStation& s) {
    s.driver.press(ui::key::Return);
    s.driver.press(ui::key::Return);
    s.Scan("MAA123456");
}

// The previous day's action proposes reason, addresses and remarks.
void NormalAction(NonDelStation& s) {
    s.Scan("MAA123456");
    for (int field = 0; field < 4; ++field) s.driver.press(ui::key::Return);
    s.driver.answerDefault();
    s.driver.click("cmdSave");
}

void PrintTo(const MarkingAction& action, std::ostream* out) { *out << action.name; }

const MarkingAction kMarkingActions[] = {
    {"a return with both addresses", "MNU_RETURN_ENTRY", "frmNonDel", ReturnWithAddresses, "DL"},
    {"a misroute, without addresses", "mnu_Misroute", "frmNonDel", MisrouteToMadurai, "FD"},
    {"a bulk reminder", "mnuNonDelRem", "frmNonDelRemainder", BulkReminder, "DL"},
    {"a normal non-delivery", "mnu_NonDelivery_Entry", "frmNormalNonDel", NormalAction, "AR"},
};

class ActionNeighbours : public NonDelStation, public ::testing::WithParamInterface<MarkingAction> {
public:
    ActionNeighbours() {
        gCompanyCity = "ORVANTA";
        for (const NeighbourLine& n : kNeighbourLines)
            Month("INSERT INTO RunsheetDetails (RunsheetDate, RunsheetNo, SerialNo, Origin, ConsignmentNo, "
                  "DeliveryStatus, RunsheetPrintStatus) VALUES (?, ?, ?, ?, ?, 'D', 1)",
                  {db::DateTime::date(2025, 3, n.day), n.runsheet, n.serial, n.origin, n.number});
        // The normal entry proposes the previous working day's action.
        Month("INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, BookingDate, "
              "FromAddr1, ToAddr1, ReasonCode, RemainderNo, Remarks1, Status) VALUES (100100, ?, 123456, 'CHENNAI', "
              "'MO', ?, 'RAVI KUMAR', 'ABC TRADERS', 'AR', 0, 'CALLED', 'Normal')",
              {db::DateTime::date(2025, 3, 11), db::DateTime::date(2025, 3, 1)});
        // Another origin's action of the ND date for the same number, which
        // no duplicate test counts.
        Month("INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, ReasonCode, "
              "RemainderNo, Status) VALUES (100101, ?, 123456, 'MADURAI', 'MO', 'AR', 1, 'Remainder')",
              {kMarkedLineDay});
    }

    // What an action writes on a line, as one text.
    std::string Marks(const std::string& where, const db::Params& params) {
        db::Recordset line = gMainConnection->query(
            "SELECT DeliveryStatus, ReasonCode, ConsigneeName, ConsignorName, ModiUser FROM RunsheetDetails WHERE " +
                where,
            params);
        if (line.eof()) return "no line";
        return RowText(line);
    }
};

TEST_P(ActionNeighbours, MarkOnlyTheLineOfTheConsignmentOnTheNDDate) {
    const MarkingAction& action = GetParam();
    OpenForm(action.menuItem, action.formName, [&](ui::Form&) {
        StartEntry(std::chrono::year{2025} / std::chrono::March / std::chrono::day{12});
        action.enter(*this);
    });
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_NonDelivery WHERE NDDate = ? AND Destination = 'CHENNAI'",
                    {kMarkedLineDay}),
              1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM tab_NonDelivery WHERE NDDate = ?", {kMarkedLineDay}), 2);
    const std::string marked =
        Marks("RunsheetDate = ? AND RunsheetNo = 5012 AND SerialNo = 3", {kMarkedLineDay});
    EXPECT_EQ(marked.substr(0, 2 + std::string(action.reason).size()), std::string("N|") + action.reason) << marked;
    for (const NeighbourLine& n : kNeighbourLines)
        EXPECT_EQ(Marks("RunsheetDate = ? AND RunsheetNo = ? AND SerialNo = ?",
                        {db::DateTime::date(2025, 3, n.day), n.runsheet, n.serial}),
                  "D|NULL|NULL|NULL|NULL")
            << n.differs;
}

INSTANTIATE_TEST_SUITE_P(Actions, ActionNeighbours, ::testing::ValuesIn(kMarkingActions),
                         [](const auto& info) { return TestNameOf(info.param.name); });

} // namespace
} // namespace despatchly::testing
