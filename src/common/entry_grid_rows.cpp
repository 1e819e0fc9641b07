#include "common/entry_grid_rows.h"

#include "common/shared_state.h"

namespace despatchly::common {

bool ConfirmRecordDelete(ui::Application& app) {
    return app.msgBox("Are u Sure to Delete this Record", ui::MsgIcon::Question, gCompanyName, ui::MsgButtons::YesNo,
                      2) == ui::MsgResult::Yes;
}

void ShowRowsLeft(ui::FlexGrid& grid, ui::Label& serialNo, ui::TextBox& scanBox, int rows) {
    serialNo.setCaption(std::to_string(rows));
    if (rows > 0)
        grid.setRow(rows);
    scanBox.setFocus();
}

} // namespace despatchly::common
