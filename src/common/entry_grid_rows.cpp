/*
 * Moves a grid row into the entry controls for an edit and sets those controls again after a
 * deletion.
 */
#include "common/entry_grid_rows.h"

#include "common/shared_state.h"
#include "common/text_fields.h"

namespace despatchly::common {

TakenUpRow TakeUpGridRow(const ui::FlexGrid& grid, int row, const std::string& branch, ui::TextBox& scanBox,
                         ui::Label& branchCode) {
    // std::stoi throws when column 1 does not start with a number, so the row must be a filled
    // one; neither control has changed by then.
    TakenUpRow taken{std::stoi(grid.textMatrix(row, 1)), Trim(grid.textMatrix(row, 2)), Trim(grid.textMatrix(row, 3)),
                     branch};
    scanBox.setText(taken.origin + taken.number);
    branchCode.setCaption(branch);
    return taken;
}

bool ConfirmRecordDelete(ui::Application& app) {
    return app.msgBox("Are u Sure to Delete this Record", ui::MsgIcon::Question, gCompanyName, ui::MsgButtons::YesNo,
                      2) == ui::MsgResult::Yes;
}

void ShowRowsLeft(ui::FlexGrid& grid, ui::Label& serialNo, ui::TextBox& scanBox, int rows) {
    serialNo.setCaption(std::to_string(rows));
    // With 3 rows left row 3 is selected; with 0 the selection is left alone.
    if (rows > 0)
        grid.setRow(rows);
    scanBox.setFocus();
}

} // namespace despatchly::common
