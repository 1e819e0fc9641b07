// The origin code and name boxes of the non-delivery entry screens: lit
// while focused, the code's with the F2 hint; Enter in the code looks up its
// city, Enter in the name its code.

#include "nondelivery/non_del_entry_form.h"

#include "common/focus_colors.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "nondelivery/cls_master.h"
#include "nondelivery/consignment_lookups.h"

namespace despatchly::nondelivery {

using namespace common;

// Both handlers keep afterCode by reference, so that control must live as long as the boxes do.
// Enter has three ends: an empty code moves to the name box, an unknown one is told and cleared
// with the focus left here, and a known one fills in the city name and moves on to afterCode.
void NonDelEntryForm::WireOriginCode(ui::Control& afterCode) {
    txtDestCode.onGotFocus = [this] {
        HighlightTextGreen(txtDestCode);
        lblStat.setVisible(true);
    };
    txtDestCode.onLostFocus = [this] {
        UnhighlightTextWhite(txtDestCode);
        lblStat.setVisible(false);
    };
    txtDestCode.onKeyPress = [this, &afterCode](int& keyAscii) {
        CodeKey(keyAscii);
        if (keyAscii != ui::ascii::Return) return;
        // keyAscii is a reference, so the zero goes back to the caller and the Return counts as
        // used up.
        keyAscii = 0;
        const std::string code = Trim(txtDestCode.text());
        if (code.empty()) {
            txtDestination.setFocus();
        } else if (!gMaster().IsDataExists("CityMaster", "CityCode", code)) {
            Say("There is No Such Code.");
            txtDestCode.setText({});
        } else {
            ShowOriginCity(code);
            afterCode.setFocus();
        }
    };
    txtDestination.onGotFocus = [this] { HighlightTextGreen(txtDestination); };
    txtDestination.onLostFocus = [this] { UnhighlightTextWhite(txtDestination); };
}

void NonDelEntryForm::WireOriginName(ui::Control& afterName) {
    txtDestination.onKeyPress = [this, &afterName](int& keyAscii) {
        CodeKey(keyAscii);
        if (keyAscii != ui::ascii::Return) return;
        keyAscii = 0;
        if (Trim(txtDestination.text()).empty()) return;
        // The first row found supplies the code. An unknown name is cleared without a message,
        // unlike an unknown code, and the focus stays in the box.
        db::Recordset city =
            gMainConnection->query("SELECT CityCode FROM CityMaster WHERE CityName = ?", {txtDestination.text()});
        if (city.eof()) {
            txtDestination.setText({});
            return;
        }
        txtDestCode.setText(Trim(TextOf(city["CityCode"])));
        afterName.setFocus();
    };
}

// When the lookup gives no row the name box keeps its old text; the result itself is tested before
// its rows are.
void NonDelEntryForm::ShowOriginCity(const std::string& code) {
    if (auto city = gMaster().GetRecordInfo("CityMaster", "", "CityCode", code); city && !city->eof())
        txtDestination.setText(Trim(TextOf((*city)["CityName"])));
}

} // namespace despatchly::nondelivery
