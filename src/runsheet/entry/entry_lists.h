#pragma once

// The header lists the run sheet entry screens share: vehicle types,
// delivery types and the areas of the user's branch, with the pick-list
// item layout (a name in 30 characters, the code in the last 10), and the
// check of a contact's mobile number.

#include "platform/db/recordset.h"
#include "platform/ui/list_controls.h"

#include <optional>
#include <string>
#include <string_view>

namespace despatchly::ui {
class Application;
}

namespace despatchly::runsheet {

inline constexpr std::size_t kPickNameWidth = 30;
inline constexpr std::size_t kPickCodeWidth = 10;

// "NAME<padded to 30><separator>CODE<padded to 10>".
std::string PickItem(std::string_view name, std::string_view code, std::string_view separator = " ");
std::string PickedName(std::string_view item);
std::string PickedCode(std::string_view item);
// The list filled with one item per row (name, code), the first selected;
// how many.
int FillPickList(ui::ListBox& list, db::Recordset rows);

// The active vehicle types, the first selected; "There is No Vehicle Type"
// when there is none, the box left as it was.
void LoadVehicleTypes(ui::Application& app, ui::ComboBox& box);
// The delivery types offered at entry, the first selected and the box
// disabled; "There is No Delivery Type" when there is none, the box left as
// it was.
void LoadDeliveryTypes(ui::Application& app, ui::ComboBox& box);

enum class AreaOrder { ByCode, ByName };
// The branch's active areas of types 1 and 3, the first selected; how many.
int FillAreaList(ui::ListBox& list, const std::string& branch, AreaOrder order);
// The active areas of types 1 and 3 of every branch, by name; how many.
int FillEveryBranchAreaList(ui::ListBox& list);

struct EntryArea {
    std::string code;
    std::string name;
};
// A typed area: active, of the branch, of any type but 2 (of type 1 or 3
// when `asListed`).
std::optional<EntryArea> FindEntryArea(const std::string& code, const std::string& branch, bool asListed = false);

// A scan screen's check that its header's area is in the area master: the
// area last found is not looked up again while the header keeps it.
class HeaderArea {
public:
    bool Found(const std::string& code, const std::string& branch);

private:
    std::string found_;
};

inline constexpr std::size_t kMobileDigits = 10;

// A contact's mobile number as the contact frame checks it: the number
// kept as plain digits, or the message and whether the box is emptied.
struct ContactNumber {
    std::string digits;     // set when accepted
    std::string message;    // set when refused
    bool emptyBox = false;
};
ContactNumber CheckContactNumber(std::string_view typed);

} // namespace despatchly::runsheet
