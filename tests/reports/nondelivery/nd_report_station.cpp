/*
 * Prepares an installation for the non-delivery report tests and gives them short steps for
 * filling tables, driving a report screen and reading what it printed. The constructor points the
 * application's globals at the test database and fixes the clock, after which rows go in through
 * the shared main connection. A test then opens a screen with onDay, works it inside the script it
 * passes, and reads the printout with reportPages. Two running counters number the actions and the
 * pending documents, so tests can predict references and consignment numbers.
 */
#include "nd_report_station.h"

#include "nondelivery/shared_instances.h"
#include "platform/db/connection.h"
#include "platform/ui/keys.h"
#include "platform/ui/text_box.h"

#include <gtest/gtest.h>
#include "reports/nondelivery/nondelivery_report_screens.h"

namespace despatchly::testing {

using namespace common;

namespace {

// Used for the address lines, so an unset line is stored as null. Destination, branch and
// forwarding destination are bound as they are, and stay empty text when empty.
db::Value textOrNull(const std::string& text) { return text.empty() ? db::Value() : db::Value(text); }

} // namespace

NDReportStation::NDReportStation() {
    const db::ServerSettings& s = station.settings();
    gDbEngine = s.engine == db::Engine::Postgres ? "POSTGRES" : "SQLITE";
    // For SQLite the server name carries the data directory in place of a host.
    gServerName = s.engine == db::Engine::Postgres ? s.host : s.dataDir.string();
    gDbPort = s.port;
    gDbServerDatabase = s.database;
    gDbUser = s.user;
    gDbPassword = s.password;
    gAdminDatabase = s.adminDatabase;
    gMainOffice = true;
    // The expected page headers in the tests spell this name in capitals, so a change here has to
    // be made there too.
    gCompanyName = "Zenpur Express Cargos"; // 21 characters
    gCompanyCity = "ZENPUR";
    // 10:00 on 15 January 2025, the day on which most tests put their actions.
    driver.clock().setNow(At(Jan(15)) + std::chrono::hours(10));
    reports::RegisterNonDeliveryReportScreens();
}

// This body runs before the base class is destroyed, so the shared instances are closed while the
// station beneath them still exists.
NDReportStation::~NDReportStation() { nondelivery::CloseRecordAccessInstances(); }

void NDReportStation::addAction(const NDAction& a) {
    const db::DateTime day = DateOf(a.day);
    // A reference given by the caller does not advance the counter. With the defaults the first
    // action gets reference 100001 and so consignment 600001.
    const long long reference = a.referenceNo != 0 ? a.referenceNo : nextReference_++;
    gMainConnection->execute(
        "INSERT INTO tab_NonDelivery (ReferenceNo, NDDate, ConsignNo, Destination, BranchCode, BookingDate, "
        "FromAddr1, FromAddr2, FromAddr3, FromAddr4, ToAddr1, ToAddr2, ToAddr3, ToAddr4, ReasonCode, Status, "
        "RemainderNo, FDestination) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'DL', ?, ?, ?)",
        {reference, day, a.consignNo != 0 ? a.consignNo : 500000 + reference, a.destination, a.branch,
         a.booked ? db::Value(DateOf(*a.booked)) : db::Value(), textOrNull(a.from[0]), textOrNull(a.from[1]),
         textOrNull(a.from[2]), textOrNull(a.from[3]), textOrNull(a.to[0]), textOrNull(a.to[1]),
         textOrNull(a.to[2]), textOrNull(a.to[3]), a.status, a.remainderNo, a.fDestination});
}

void NDReportStation::addActions(std::chrono::local_days day, int count) {
    // One transaction around the whole batch, so the rows are committed together.
    db::Transaction transaction(*gMainConnection);
    for (int i = 0; i < count; ++i) addAction({day});
    transaction.commit();
}

} // namespace despatchly::testing

namespace despatchly::testing {

void NDReportStation::clearActions() {
    common::gMainConnection->execute("DELETE FROM tab_NonDelivery");
    // Without this reset the expected references and consignment numbers would depend on how many
    // actions earlier cases had added. Pending documents and their serial are left as they are.
    nextReference_ = 100001;
}

} // namespace despatchly::testing

namespace despatchly::testing {

void NDReportStation::addCity(const std::string& code, const std::string& name) {
    common::gMainConnection->execute("INSERT INTO CityMaster (CityCode, CityName) VALUES (?, ?)", {code, name});
}

void NDReportStation::addPendingDoc(std::chrono::local_days day, const std::string& branch, const std::string& origin,
                                    long long consignNo) {
    common::gMainConnection->execute(
        "INSERT INTO PendingDoc (PendingDate, BranchCode, SerialNo, Origin, ConsignmentNo) VALUES (?, ?, ?, ?, ?)",
        {DateOf(day), branch, nextPendingSerial_++, origin, consignNo});
}

void NDReportStation::onDay(const std::string& item, const std::string& form, std::chrono::local_days day,
                            const std::function<void()>& script) {
    openFromMenu(item, form, [&](ui::Form&) {
        driver.setDate("dtpDate", At(day));
        driver.press(ui::key::Return);
        script();
    });
}

void NDReportStation::enterPage(const char* box, const std::string& text) {
    driver.focus(box);
    // The end page box can already hold the last page number, so it is emptied before typing.
    static_cast<ui::TextBox&>(driver.control(box)).setText("");
    driver.type(text);
    driver.press(ui::key::Return);
}

void NDReportStation::clickPrint(bool range) {
    if (range) {
        driver.click("cmdReprint");
        enterPage("txtStartPageNo", "1");
        enterPage("txtEndPageNo", "1");
    }
    // Cleared only after the page boxes are filled, so that expectTold counts just the messages of
    // the print click itself. The answer has to be in place before that click.
    driver.clearMessages();
    driver.answerDefault();
    driver.click(range ? "cmdFraReprint" : "cmdPrint");
}

void NDReportStation::expectTold(const std::string& prompt, ui::MsgIcon icon, const std::string& title) const {
    // Stops here when the count is wrong, so messages()[0] is not read from an empty list. It
    // leaves this function only; the calling test goes on.
    ASSERT_EQ(driver.messages().size(), 1u);
    EXPECT_EQ(driver.messages()[0].box.prompt, prompt);
    EXPECT_EQ(driver.messages()[0].box.icon, icon);
    EXPECT_EQ(driver.messages()[0].box.title, title);
}

ReportPages NDReportStation::reportPages() const {
    std::vector<std::string> lines;
    for (const auto& sheet : pages()) lines.insert(lines.end(), sheet.begin(), sheet.end());
    ReportPages result;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i + 2 < lines.size() && lines[i + 2].find("Page No: ") != std::string::npos) result.emplace_back();
        if (!result.empty()) result.back().push_back(lines[i]);
    }
    return result;
}

} // namespace despatchly::testing
