/*
 * Holds the helpers the consignment queries share, from reading the typed number to filling grid
 * rows. A number passes from the box through EnteredNumber into the lookups, which bind their
 * values and run on the shared main connection or, for city names, through gMaster.
 * NonDeliveryActions supplies the recordset that FillActionRows turns into rows, and missing
 * dates, reasons and cities become empty texts.
 */
#include "queries/query_texts.h"

#include <chrono>

#include "common/focus_colors.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "nondelivery/cls_master.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "reports/frame/report_screen.h"

namespace despatchly::queries {

namespace {

// Reads the fields numbered 1 to 3 after `side`, so "ToAddr" takes ToAddr1, ToAddr2 and ToAddr3.
// An empty line keeps its comma: "A", "" and "C" give "A,,C".
std::string Joined(const db::Recordset& rows, const char* side) {
    std::string text;
    for (int line = 1; line <= 3; ++line) {
        if (line > 1) text += ",";
        text += rows[side + std::to_string(line)].asText();
    }
    return text;
}

} // namespace

long long DigitsValue(const std::string& text) {
    // Other characters are skipped, not treated as an end: "A1-02" goes through 1 and 10 to 102.
    long long value = 0;
    for (char c : text)
        if (c >= '0' && c <= '9') value = value * 10 + (c - '0');
    return value;
}

void WireNumberBox(ui::TextBox& box) {
    box.onGotFocus = [&box] { common::HighlightText(box); };
    box.onLostFocus = [&box] { common::UnhighlightText(box); };
    box.onKeyPress = [](int& keyAscii) {
        const bool digit = keyAscii >= '0' && keyAscii <= '9';
        // Setting the code to 0 drops the key; 8, 13 and 27 are Backspace, Enter and Esc.
        if (!digit && keyAscii != 8 && keyAscii != 13 && keyAscii != 27) keyAscii = 0;
    };
}

std::optional<long long> EnteredNumber(ui::Form& form, ui::TextBox& box) {
    if (const long long number = DigitsValue(box.text()); number != 0) return number;
    form.app().msgBox("Enter Valid ConsignmentNo", ui::MsgIcon::Information, common::gCompanyName);
    box.setText("");
    box.setFocus();
    return std::nullopt;
}

db::Recordset PrintedOrigins(long long number, const std::optional<db::DateTime>& day) {
    std::string sql = "SELECT DISTINCT Origin FROM RunsheetDetails WHERE ConsignmentNo = ? AND RunsheetPrintStatus = 1";
    db::Params params{number};
    if (day) {
        sql += " AND RunsheetDate = ?";
        params.emplace_back(*day);
    }
    // The ordering is added last because the optional day condition belongs to the WHERE clause
    // before it.
    return common::gMainConnection->query(sql + " ORDER BY Origin", params);
}

std::string ChosenText(const ui::ComboBox& list) {
    if (list.listIndex() < 0) return {};
    return common::Trim(list.list(list.listIndex()));
}

std::string DateText(const db::Value& value, const char* format) {
    if (value.isNull()) return {};
    const db::DateTime d = value.asDateTime();
    // Just the calendar day is taken, so a time part in `format` would show midnight.
    const std::chrono::local_days day{std::chrono::year{d.year} / std::chrono::month{static_cast<unsigned>(d.month)} /
                                      std::chrono::day{static_cast<unsigned>(d.day)}};
    return ui::formatDateTime(std::chrono::local_seconds{day}, format);
}

std::string ReasonName(const db::Value& code) {
    if (code.isNull()) return {};
    db::Recordset found =
        common::gMainConnection->query("SELECT ReasonName FROM Run_ReasonMaster WHERE ReasonCode = ?", {code});
    if (found.eof()) return {};
    return found["ReasonName"].asText();
}

std::string CityNameOf(const std::string& origin) {
    std::optional<db::Recordset> city = nondelivery::gMaster().GetRecordInfo("CityMaster", "", "CityCode", origin);
    if (!city || city->eof()) return {};
    return (*city)["CityName"].asText();
}

db::Recordset NonDeliveryActions(long long number, const std::string& origin) {
    // Destination is compared with the city's name, so the origin code is translated first, at the
    // cost of a lookup on each call.
    return common::gMainConnection->query(
        "SELECT * FROM tab_NonDelivery WHERE ConsignNo = ? AND Destination = ? ORDER BY NDDate, ReferenceNo",
        {number, CityNameOf(origin)});
}

void FillActionRows(ui::FlexGrid& grid, db::Recordset& actions, bool withSender) {
    reports::GridRows rows(grid);
    // The loop moves the caller's recordset to its end, so the rows can be read once. Each action
    // that is not a misroute with a reason code runs a query of its own in ReasonName.
    for (; !actions.eof(); actions.moveNext()) {
        const std::string status = actions["Status"].asText();
        // A status of "Remainder" with number 2 shows as "Remainder Remainder No. 2"; without a
        // number just a blank follows the status.
        std::string type = status;
        if (status == "Remainder")
            type += actions["RemainderNo"].isNull() ? " " : " Remainder No. " + actions["RemainderNo"].asText();
        // A misroute shows its forward destination and ignores any reason code on the row.
        std::string reason;
        if (status == "Misroute")
            reason = actions["FDestination"].isNull() ? "" : "F-Destination To " + actions["FDestination"].asText();
        else
            reason = ReasonName(actions["ReasonCode"]);
        std::string date = DateText(actions["NDDate"], "dd-MMM-yyyy");
        if (withSender)
            rows.add({std::move(date), std::move(type), std::move(reason), Joined(actions, "ToAddr"),
                      Joined(actions, "FromAddr")});
        else
            rows.add({std::move(date), std::move(type), std::move(reason), Joined(actions, "ToAddr")});
    }
}

} // namespace despatchly::queries
