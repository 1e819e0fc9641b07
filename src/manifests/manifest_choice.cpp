#include "manifests/manifest_choice.h"

#include "common/shared_state.h"

namespace despatchly::manifests {

using common::gMainConnection;

bool ReplaceList(ui::ComboBox& list, db::Recordset rows) {
    if (rows.eof())
        return false;
    list.clear();
    for (; !rows.eof(); rows.moveNext())
        list.addItem(rows.field(0).isNull() ? "" : rows.field(0).asText());
    list.setListIndex(-1);
    if (list.style() != ui::ComboStyle::DropDownList)
        list.setText("");
    return true;
}

bool FillManifestOrigins(ui::ComboBox& list, const db::DateTime& date) {
    if (ReplaceList(list, gMainConnection->query("SELECT DISTINCT Destination FROM Run_Manifest WHERE "
                                                 "ManifestDate = ? ORDER BY Destination",
                                                 {date})))
        return true;
    list.form().app().msgBox("There is No Incoming Manifest in This Date", ui::MsgIcon::Information);
    return false;
}

bool FillManifestNumbers(ui::ComboBox& list, const db::DateTime& date, const std::string& destination) {
    db::Recordset rows =
        destination.empty()
            ? gMainConnection->query(
                  "SELECT DISTINCT ManifestNo FROM Run_Manifest WHERE ManifestDate = ? ORDER BY ManifestNo", {date})
            : gMainConnection->query("SELECT DISTINCT ManifestNo FROM Run_Manifest WHERE ManifestDate = ? AND "
                                     "Destination = ? ORDER BY ManifestNo",
                                     {date, destination});
    if (ReplaceList(list, std::move(rows)))
        return true;
    list.form().app().msgBox("There is No ManifestNo Avilable in this Destination", ui::MsgIcon::Information);
    return false;
}

} // namespace despatchly::manifests
