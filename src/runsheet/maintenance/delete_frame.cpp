#include "runsheet/maintenance/delete_frame.h"

#include "common/database_failure.h"
#include "common/field_rows.h"
#include "common/shared_state.h"
#include "common/typed_numbers.h"
#include "platform/db/error.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"

#include <cmath>

namespace despatchly::runsheet {

using namespace common;

namespace {

constexpr const char* kNotOnRunsheet = "Consignment Does Not Exists";
constexpr const char* kDeleteQuestion = "Are you Sure to Delete ";

} // namespace

DeleteFrame::DeleteFrame(ui::Form& form, int left, int top, std::function<SavedRunsheetKey()> key, DeleteRules rules)
    : fraDelete(form.add<ui::Frame>("fraDelete")),
      txtFrameConsignmentNo(form.add<ui::TextBox>("txtFrameConsignmentNo")),
      cboFrameOrigin(form.add<ui::ComboBox>("cboFrameOrigin")),
      cmdDelete(form.add<ui::CommandButton>("cmdDelete")),
      cmdCancel(form.add<ui::CommandButton>("cmdCancel")),
      form_(form),
      key_(std::move(key)),
      rules_(std::move(rules)) {
    fraDelete.move(left, top, 12960, 2520);
    fraDelete.setCaption("DELETE");
    txtFrameConsignmentNo.setMaxLength(14);
    cboFrameOrigin.setStyle(ui::ComboStyle::DropDownList);
    const FieldRow rows[] = {{"lblFrameConsignmentNo", "Consign. No", &txtFrameConsignmentNo, 2400},
                             {"lblFrameOrigin", "Origin", &cboFrameOrigin, 1800}};
    PlaceFieldRows(form, {240, 1800, 420, 330, &fraDelete}, 360, rows);
    cmdDelete.setCaption("&Delete");
    cmdDelete.setContainer(&fraDelete);
    cmdDelete.move(4680, 360, 1215, 450);
    cmdCancel.setCaption("&Cancel");
    cmdCancel.setContainer(&fraDelete);
    cmdCancel.move(6060, 360, 1215, 450);
    fraDelete.setVisible(false);
    Wire();
}

void DeleteFrame::Wire() {
    WireHighlight({&txtFrameConsignmentNo});
    txtFrameConsignmentNo.onKeyDown = [this](int& key, int) {
        if (key != ui::key::Escape)
            return;
        key = 0;
        Close();
    };
    txtFrameConsignmentNo.onKeyPress = [this](int& key) {
        if (key != ui::ascii::Return)
            return;
        key = 0;
        NumberEntered();
    };
    cboFrameOrigin.onKeyDown = [this](int& key, int) {
        if (key != ui::key::Return)
            return;
        key = 0;
        cmdDelete.setEnabled(true);
        cmdDelete.setFocus();
    };
    cmdDelete.onClick = [this] { DeleteLine(); };
    cmdCancel.onClick = [this] { Close(); };
}

void DeleteFrame::Open() {
    fraDelete.setVisible(true);
    cboFrameOrigin.clear();
    cmdDelete.setEnabled(false);
    txtFrameConsignmentNo.setText("");
    txtFrameConsignmentNo.setFocus();
}

void DeleteFrame::Close() {
    fraDelete.setVisible(false);
    if (onClose)
        onClose();
}

void DeleteFrame::NumberEntered() {
    const std::int64_t number = TypedKey(txtFrameConsignmentNo.text());
    const std::vector<std::string> origins =
        number == 0 ? std::vector<std::string>{} : OriginsOnRunsheet(*gMainConnection, key_(), number);
    if (origins.empty()) {
        form_.app().msgBox(kNotOnRunsheet, ui::MsgIcon::Information, gCompanyName);
        txtFrameConsignmentNo.setText("");
        txtFrameConsignmentNo.setFocus();
        return;
    }
    cboFrameOrigin.clear();
    for (const std::string& origin : origins)
        cboFrameOrigin.addItem(origin);
    cboFrameOrigin.setListIndex(0);
    cboFrameOrigin.setFocus();
}

void DeleteFrame::DeleteLine() {
    ui::Application& app = form_.app();
    if (app.msgBox(kDeleteQuestion, ui::MsgIcon::Question, gCompanyName, ui::MsgButtons::YesNo, 2) !=
        ui::MsgResult::Yes)
        return;
    const std::int64_t number = TypedKey(TrimBlanks(txtFrameConsignmentNo.text()));
    int deleted = 0;
    try {
        deleted = DeleteSavedLines(*gMainConnection, key_(), TrimBlanks(cboFrameOrigin.text()), number, gUserName,
                                   rules_);
    } catch (const db::DbError& error) {
        common::TellDatabaseFailure(app, error);
        return;
    }
    if (deleted == 0) {
        app.msgBox(kNotOnRunsheet, ui::MsgIcon::Information, gCompanyName);
        return;
    }
    fraDelete.setVisible(false);
    if (onDeleted)
        onDeleted();
}

} // namespace despatchly::runsheet
