#pragma once

// The choice of one stored document manifest by its date, its sending
// station and its number, as the view, print and change screens make it:
// each step fills the next list from Run_Manifest, and tells the operator
// when there is nothing to choose.

#include "platform/db/recordset.h"
#include "platform/db/value.h"
#include "platform/ui/ui.h"

#include <string>

namespace despatchly::manifests {

// The list's entries replaced by the first column of the rows (a Null an
// empty entry), none selected; false, the list as it was, when there are no
// rows.
bool ReplaceList(ui::ComboBox& list, db::Recordset rows);

// The sending stations of the date's document manifests, ascending, replace
// the list (none selected). None: "There is No Incoming Manifest in This
// Date", the list stays as it was; false then.
bool FillManifestOrigins(ui::ComboBox& list, const db::DateTime& date);

// The numbers of the date's document manifests, of one sending station
// unless `destination` is blank, ascending, replace the list (none
// selected, a line without a number an empty item). None: "There is No
// ManifestNo Avilable in this Destination", the list stays as it was; false
// then.
bool FillManifestNumbers(ui::ComboBox& list, const db::DateTime& date, const std::string& destination);

} // namespace despatchly::manifests
