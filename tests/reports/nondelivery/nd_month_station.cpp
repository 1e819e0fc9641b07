/*
 * Fills the master tables and the non-delivery table that the count reports read, and builds
 * header lines that printouts are compared with. The constructor writes the company and branches
 * through the admin connection and the reasons and cities through the main one, so the codes used
 * by addMonth have their names. addMonth goes through add, which numbers each action from one
 * running counter, so the order of its calls fixes the consignment numbers. CountHeaderTop and
 * Joined touch no database and only build text.
 */
#include "nd_month_station.h"

#include "platform/db/connection.h"

namespace despatchly::testing {

using namespace common;

NDMonthStation::NDMonthStation() {
    gAdminConnection = station.openAdmin();
    gMainBranchPhone = "0431-2400200";
    gAdminConnection->execute(
        "INSERT INTO CompanyMaster (CompanyName, city) VALUES ('Zenpur Express Cargos', 'ZENPUR')");
    for (const auto& [code, name] : {std::pair{"B10", "NORTH BRANCH"}, std::pair{"B20", "SOUTH BRANCH"}})
        gAdminConnection->execute("INSERT INTO BranchMaster (BranchCode, BranchName) VALUES (?, ?)", {code, name});
    for (const auto& [code, name] : {std::pair{"AI", "ADDRESS INCOMPLETE"}, std::pair{"DL", "DOOR LOCKED"},
                                     std::pair{"RF", "REFUSED"}, std::pair{"SH", "SHIFTED"}})
        gMainConnection->execute("INSERT INTO Run_ReasonMaster (ReasonCode, ReasonName) VALUES (?, ?)", {code, name});
    for (const auto& [code, name] :
         {std::pair{"ZNP", "ZENPUR"}, std::pair{"MDU", "MADURAI"}, std::pair{"CBE", "COIMBATORE"}})
        gMainConnection->execute("INSERT INTO CityMaster (CityCode, CityName) VALUES (?, ?)", {code, name});
}

long long NDMonthStation::add(std::chrono::local_days day, const std::string& status, const std::string& destination,
                              const std::string& branch, const std::string& reason) {
    NDAction action{day, status, destination, branch};
    action.referenceNo = nextReference_++;
    addAction(action);
    // The update finds the row by its reference number, so it has to follow addAction. NULLIF
    // stores an empty destination as NULL, which the counts put under Others.
    gMainConnection->execute("UPDATE tab_NonDelivery SET ReasonCode = ?, Destination = NULLIF(?, '') "
                             "WHERE ReferenceNo = ?",
                             {reason, destination, action.referenceNo});
    // The consignment number lies 500000 above the reference: the first action, 200001, gives
    // 700001.
    return 500000 + action.referenceNo;
}

void NDMonthStation::addMonth() {
    const auto d10 = Jan(10), d20 = Jan(20);
    // Called on a new station, these ten become 700001 to 700010 in this order, and tests name
    // them by number. Three go to ZENPUR, the company's own city, and count as Local.
    add(d10, "Normal", "MADURAI", "B10", "DL");
    add(d10, "Normal", "ZENPUR", "B10", "AI");
    add(d10, "Return", "MADURAI", "B20", "RF");
    add(d10, "Return", "ZENPUR", "B20", "DL");
    add(d10, "Return", "", "B10", "SH");
    add(d10, "Misroute", "COIMBATORE", "B20", "AI");
    add(d10, "Normal", "COIMBATORE", "B20", "DL");
    add(d20, "Normal", "MADURAI", "B10", "RF");
    add(d20, "Misroute", "ZENPUR", "B10", "SH");
    add(d20, "Return", "COIMBATORE", "B20", "AI");
}

std::vector<std::string> NDMonthStation::CountHeaderTop(int centredIn, const std::string& phoneLabel) {
    // (width - length) / 2, a half to the even number: 36 gives 7.5 and 15
    // blanks, 40 gives 9.5 and 17.
    const bool wide = centredIn == 40;
    return {"",
            "",
            kMargin + Blanks(65) + "Page No  :  1",
            "",
            kMargin + Blanks(wide ? 10 : 8) + "ZENPUR EXPRESS CARGOS",
            "",
            kMargin + Blanks(wide ? 17 : 15) + "ZENPUR",
            kMargin + Blanks(55) + phoneLabel + "0431-2400200",
            ""};
}

std::vector<std::string> NDMonthStation::Joined(std::vector<std::string> first, const std::vector<std::string>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

} // namespace despatchly::testing
