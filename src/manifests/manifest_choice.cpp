#include "manifests/manifest_choice.h"

#include "common/shared_state.h"

namespace despatchly::manifests {

using common::gMainConnection;

namespace {

void Replace(ui::ComboBox& list, db::Recordset& rows) {
    list.clear();
    for (; !rows.eof(); rows.moveNext())
        list.addItem(rows.field(0).isNull() ? "" : rows.field(0).asText());
    list.setListIndex(-1);
    if (list.style() != ui::ComboStyle::DropDownList)
        list.setText("");
}

} // namespace

bool FillManifestOrigins(ui::ComboBox& list, const db::DateTime& date) {
    db::Recordset rows = gMainConnection->query(
        "SELECT DISTINCT Destination FROM Run_Manifest WHERE ManifestDate = ? ORDER BY Destination", {date});
    if (rows.eof()) {
        list.form().app().msgBox("There is No Incoming Manifest in This Date", ui::MsgIcon::Information);
        return false;
    }
    Replace(list, rows);
    return true;
}

bool FillManifestNumbers(ui::ComboBox& list, const db::DateTime& date, const std::string& destination) {
    db::Recordset rows =
        destination.empty()
            ? gMainConnection->query(
                  "SELECT DISTINCT ManifestNo FROM Run_Manifest WHERE ManifestDate = ? ORDER BY ManifestNo", {date})
            : gMainConnection->query("SELECT DISTINCT ManifestNo FROM Run_Manifest WHERE ManifestDate = ? AND "
                                     "Destination = ? ORDER BY ManifestNo",
                                     {date, destination});
    if (rows.eof()) {
        list.form().app().msgBox("There is No ManifestNo Avilable in this Destination", ui::MsgIcon::Information);
        return false;
    }
    Replace(list, rows);
    return true;
}

} // namespace despatchly::manifests
