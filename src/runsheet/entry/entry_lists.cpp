/*
 * Reads the header lists and areas from the main connection and converts between rows and
 * fixed-width pick items. Rows become items through PickItem, and PickedName and PickedCode cut a
 * chosen item apart again, so the widths must agree on both sides. Typed areas bypass the items
 * and are looked up directly, with HeaderArea remembering the last one found. The contact number
 * check needs no database.
 */
#include "runsheet/entry/entry_lists.h"

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/application.h"
#include "runsheet/entry/box_values.h"
#include "platform/sys/utf8.h"
#include "printing/text_print.h"

namespace despatchly::runsheet {

using common::gMainConnection;

namespace {

constexpr std::string_view kVehicleTypes =
    "SELECT Vehicle_Type FROM Run_Vehicle_Type_Master WHERE Active_Status = 1 ORDER BY Vehicle_Type";
constexpr std::string_view kDeliveryTypes =
    "SELECT ReasonName, ReasonCode FROM Run_ReasonMaster WHERE DISP_RS_STATUS = 1 ORDER BY Sorting_Order, ReasonCode";
// The pick-list queries select the name before the code, because FillPickList reads the columns by
// position.
constexpr std::string_view kAreasByCode =
    "SELECT AreaName, AreaCode FROM Run_AreaMaster WHERE BranchCode = ? AND Area_TypeID IN (1, 3) "
    "AND ActiveStatus = 1 ORDER BY AreaCode";
constexpr std::string_view kAreasByName =
    "SELECT AreaName, AreaCode FROM Run_AreaMaster WHERE BranchCode = ? AND Area_TypeID IN (1, 3) "
    "AND ActiveStatus = 1 ORDER BY AreaName, AreaCode";
constexpr std::string_view kEveryBranchAreas =
    "SELECT AreaName, AreaCode FROM Run_AreaMaster WHERE Area_TypeID IN (1, 3) AND ActiveStatus = 1 "
    "ORDER BY AreaName, AreaCode";
// Code before name here, the order in which FindEntryArea fills EntryArea. An area whose type is
// NULL fails the <> 2 test and is not found.
constexpr std::string_view kTypedArea =
    "SELECT AreaCode, AreaName FROM Run_AreaMaster WHERE AreaCode = ? AND BranchCode = ? AND Area_TypeID <> 2 "
    "AND ActiveStatus = 1";
constexpr std::string_view kTypedListedArea =
    "SELECT AreaCode, AreaName FROM Run_AreaMaster WHERE AreaCode = ? AND BranchCode = ? AND Area_TypeID IN (1, 3) "
    "AND ActiveStatus = 1";

} // namespace

// With the default separator "NORTH" and "N01" give 30 + 1 + 10 = 41 characters. PickedName takes
// the first 30 and PickedCode the last 10, so the separator's length does not matter to either.
std::string PickItem(std::string_view name, std::string_view code, std::string_view separator) {
    return printing::LeftField(name, kPickNameWidth) + std::string(separator) + printing::LeftField(code, kPickCodeWidth);
}

std::string PickedName(std::string_view item) { return TrimBlanks(sys::utf8Substr(item, 0, kPickNameWidth)); }

std::string PickedCode(std::string_view item) {
    return TrimBlanks(sys::utf8Last(item, kPickCodeWidth));
}

void LoadVehicleTypes(ui::Application& app, ui::ComboBox& box) {
    db::Recordset rows = gMainConnection->query(kVehicleTypes);
    // Tested before clear(), so an empty result leaves the old items in place; past this point
    // there is at least one row to select.
    if (rows.eof()) {
        app.msgBox("There is No Vehicle Type", ui::MsgIcon::Information);
        return;
    }
    box.clear();
    for (; !rows.eof(); rows.moveNext())
        box.addItem(rows.field(0).asText());
    box.setListIndex(0);
}

void LoadDeliveryTypes(ui::Application& app, ui::ComboBox& box) {
    db::Recordset rows = gMainConnection->query(kDeliveryTypes);
    if (rows.eof()) {
        app.msgBox("There is No Delivery Type", ui::MsgIcon::Information);
        return;
    }
    box.clear();
    for (; !rows.eof(); rows.moveNext())
        box.addItem(PickItem(rows.field(0).asText(), rows.field(1).asText(), "|"));
    box.setListIndex(0);
    box.setEnabled(false);
}

// A NULL name or code becomes blank text, so the row still gives an item. The returned 0 is what
// makes ShowPickList show its prompt.
int FillPickList(ui::ListBox& list, db::Recordset rows) {
    list.clear();
    for (; !rows.eof(); rows.moveNext())
        list.addItem(PickItem(rows.field(0).isNull() ? "" : rows.field(0).asText(),
                              rows.field(1).isNull() ? "" : rows.field(1).asText()));
    if (list.listCount() > 0)
        list.setListIndex(0);
    return list.listCount();
}

int FillAreaList(ui::ListBox& list, const std::string& branch, AreaOrder order) {
    return FillPickList(list, gMainConnection->query(order == AreaOrder::ByCode ? kAreasByCode : kAreasByName, {branch}));
}

int FillEveryBranchAreaList(ui::ListBox& list) { return FillPickList(list, gMainConnection->query(kEveryBranchAreas)); }

std::optional<EntryArea> FindEntryArea(const std::string& code, const std::string& branch, bool asListed) {
    // The values follow the order of the question marks: code, then branch.
    db::Recordset row = gMainConnection->query(asListed ? kTypedListedArea : kTypedArea, {common::CodeText(code), branch});
    if (row.eof())
        return std::nullopt;
    return EntryArea{row.field(0).asText(), row.field(1).asText()};
}

bool HeaderArea::Found(const std::string& code, const std::string& branch) {
    // The line break keeps pairs apart: "AB" with "C" and "A" with "BC" would otherwise share a
    // key. It also means no key equals the empty found_ of a new object.
    const std::string key = code + '\n' + branch;
    if (key == found_)
        return true;
    // A miss is not remembered, so it is queried again next time, and the area found before stays
    // in found_.
    if (!FindEntryArea(code, branch))
        return false;
    found_ = key;
    return true;
}

ContactNumber CheckContactNumber(std::string_view typed) {
    const std::string number = TrimBlanks(typed);
    if (number.empty())
        return {{}, "Enter Contact No.", false};
    // The length is tested on the text as typed, "+" and leading zeros included: "0987654321"
    // passes with ten characters and is kept as "987654321".
    if (number.size() < kMobileDigits)
        return {{}, "Enter Correct Mobile No", true};
    // A leading "+" is allowed, as in "+919876543"; the number is kept
    // without it and without leading zeros.
    const std::string_view digits = std::string_view(number).substr(number.front() == '+' ? 1 : 0);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return {{}, "Enter Correct Contact No.", true};
    const std::size_t first = digits.find_first_not_of('0');
    // A number of zeros only is kept as a single "0".
    return {first == std::string_view::npos ? "0" : std::string(digits.substr(first)), {}, false};
}

} // namespace despatchly::runsheet
