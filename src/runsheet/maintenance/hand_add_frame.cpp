#include "runsheet/maintenance/hand_add_frame.h"

#include "common/database_failure.h"
#include "common/field_rows.h"
#include "common/shared_state.h"
#include "platform/db/error.h"
#include "platform/ui/date_format.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"
#include "runsheet/entry/pending_line_edits.h"
#include "runsheet/maintenance/saved_line_checks.h"

#include <chrono>

namespace despatchly::runsheet {

using namespace common;

namespace {

constexpr const char* kBlankOrigin = "Origin Should not be Empty";
constexpr const char* kBlankNumber = "Enter Consignment Number";
constexpr const char* kOnDay = "Consignment Number Already Exists on the above origin";
constexpr const char* kNoHeader = "There is no Area Code/Staff Code details";

int Upper(int key) { return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key; }
bool Passes(int key) { return key == ui::ascii::Back || key == ui::ascii::Return || key == ui::ascii::Escape; }
bool Letter(int key) { return key >= 'A' && key <= 'z'; }

} // namespace

HandAddFrame::HandAddFrame(ui::Form& form, int left, int top,
                           std::function<const std::optional<SavedRunsheet>&()> header, AddRules rules)
    : fraDetails(form.add<ui::Frame>("fraDetails")),
      txtfraOrigin(form.add<ui::TextBox>("txtfraOrigin")),
      txtfraConNo(form.add<ui::TextBox>("txtfraConNo")),
      txtfraConsigneeName(form.add<ui::TextBox>("txtfraConsigneeName")),
      txtfraAddress1(form.add<ui::TextBox>("txtfraAddress1")),
      txtfraAddress2(form.add<ui::TextBox>("txtfraAddress2")),
      lblNoofDocValue(form.add<ui::Label>("lblNoofDocValue")),
      cmdfraOk(form.add<ui::CommandButton>("cmdfraOk")),
      cmdfraCancel(form.add<ui::CommandButton>("cmdfraCancel")),
      form_(form),
      header_(std::move(header)),
      rules_(rules) {
    fraDetails.move(left, top, 12960, 2520);
    fraDetails.setCaption("ADD");
    txtfraOrigin.setMaxLength(10);
    txtfraConNo.setMaxLength(16);
    for (ui::TextBox* box : {&txtfraConsigneeName, &txtfraAddress1, &txtfraAddress2})
        box->setMaxLength(30);
    constexpr int kRowHeight = 420, kBoxHeight = 330;
    const FieldRow leftRows[] = {{"lblfraOrigin", "Origin", &txtfraOrigin, 1500},
                                 {"lblfraConNo", "Consign. No", &txtfraConNo, 2400},
                                 {"lblfraConsigneeName", "Consignee Name", &txtfraConsigneeName, 4200}};
    const FieldRow rightRows[] = {{"lblfraAddress", "Address", &txtfraAddress1, 4200},
                                  {nullptr, nullptr, &txtfraAddress2, 4200},
                                  {"lblNoofDoc", "No. Of Docs.", &lblNoofDocValue, 1200}};
    PlaceFieldRows(form, {240, 1800, kRowHeight, kBoxHeight, &fraDetails}, 360, leftRows);
    PlaceFieldRows(form, {6600, 8040, kRowHeight, kBoxHeight, &fraDetails}, 360, rightRows);
    lblNoofDocValue.setCaption("-");
    cmdfraOk.setCaption("&OK");
    cmdfraOk.setContainer(&fraDetails);
    cmdfraOk.move(8040, 1860, 1215, 450);
    cmdfraCancel.setCaption("&Cancel");
    cmdfraCancel.setContainer(&fraDetails);
    cmdfraCancel.move(9420, 1860, 1215, 450);
    fraDetails.setVisible(false);
    fraDetails.setEnabled(false);
    Wire();
}

void HandAddFrame::Wire() {
    WireHighlight({&txtfraOrigin, &txtfraConNo, &txtfraConsigneeName, &txtfraAddress1, &txtfraAddress2});
    ui::TextBox* boxes[] = {&txtfraOrigin, &txtfraConNo, &txtfraConsigneeName, &txtfraAddress1, &txtfraAddress2};
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        ui::TextBox* before = i == 0 ? nullptr : boxes[i - 1];
        boxes[i]->onKeyDown = [this, before](int& key, int) {
            if (key == ui::key::Escape) {
                key = 0;
                cmdfraCancel.setFocus();
            } else if (key == ui::key::Up && before) {
                key = 0;
                before->setFocus();
            }
        };
    }
    auto onEnter = [](int& key, const std::function<void()>& entered) {
        if (key != ui::ascii::Return)
            return;
        key = 0;
        entered();
    };
    txtfraOrigin.onKeyPress = [this, onEnter](int& key) {
        key = Upper(key);
        if (!(Letter(key) || key == ' ' || Passes(key)))
            key = 0;
        onEnter(key, [this] { OriginEntered(); });
    };
    txtfraConNo.onKeyPress = [this, onEnter](int& key) {
        if (!((key >= '0' && key <= '9') || Passes(key)))
            key = 0;
        onEnter(key, [this] { NumberEntered(); });
    };
    txtfraConsigneeName.onKeyPress = [this, onEnter](int& key) {
        key = Upper(key);
        if (!(Letter(key) || key == ' ' || key == ',' || key == '.' || key == '&' || key == '\'' || Passes(key)))
            key = 0;
        onEnter(key, [this] { txtfraAddress1.setFocus(); });
    };
    txtfraAddress1.onKeyPress = [this, onEnter](int& key) {
        key = Upper(key);
        onEnter(key, [this] { txtfraAddress2.setFocus(); });
    };
    txtfraAddress2.onKeyPress = [this, onEnter](int& key) {
        key = Upper(key);
        onEnter(key, [this] { cmdfraOk.setFocus(); });
    };
    cmdfraOk.onClick = [this] { AddDetails(); };
    cmdfraCancel.onClick = [this] {
        fraDetails.setEnabled(false);
        fraDetails.setVisible(false);
        if (onCancel)
            onCancel();
    };
}

void HandAddFrame::Open() {
    fraDetails.setVisible(true);
    fraDetails.setEnabled(true);
    txtfraOrigin.setFocus();
}

void HandAddFrame::OriginEntered() {
    if (TrimBlanks(txtfraOrigin.text()).empty()) {
        form_.app().msgBox(kBlankOrigin, ui::MsgIcon::Information, gCompanyName);
        txtfraOrigin.setText("");
        txtfraOrigin.setFocus();
        return;
    }
    txtfraConNo.setFocus();
}

void HandAddFrame::NumberEntered() {
    const std::int64_t number = BoxConsignmentNo(txtfraConNo.text());
    auto refuse = [this](const char* prompt, const std::string& title) {
        form_.app().msgBox(prompt, ui::MsgIcon::Information, title);
        txtfraConNo.setText("");
        txtfraConNo.setFocus();
    };
    if (number == 0)
        return refuse(kBlankNumber, "Kimbrelo");
    const std::optional<SavedRunsheet>& header = header_();
    if (header && ConsignmentOnDay(*gMainConnection, TrimBlanks(txtfraOrigin.text()), number, header->key.date))
        return refuse(kOnDay, gCompanyName);
    txtfraConsigneeName.setFocus();
}

// OK repeats the tests of the boxes, so a click never stores what Enter refuses.
void HandAddFrame::AddDetails() {
    ui::Application& app = form_.app();
    const std::optional<SavedRunsheet>& header = header_();
    if (!header)
        return void(app.msgBox(kNoHeader, ui::MsgIcon::Information, gCompanyName));
    const std::string origin = TrimBlanks(txtfraOrigin.text());
    const std::int64_t number = BoxConsignmentNo(txtfraConNo.text());
    if (origin.empty())
        return OriginEntered();
    if (number == 0)
        return NumberEntered();
    const auto now = std::chrono::floor<std::chrono::seconds>(app.clock().now());
    NewSavedLine line;
    line.origin = origin;
    line.number = number;
    line.name = txtfraConsigneeName.text();
    line.address1 = TrimBlanks(txtfraAddress1.text());
    line.address2 = TrimBlanks(txtfraAddress2.text());
    line.weight = db::Decimal::fromDouble(gDefaultWeight, 3);
    line.entryTime = ui::formatDateTime(now, "HH:mm:ss");
    line.pcDate = FromLocal(now).dateOnly();
    line.user = gUserName;
    line.machine = gMachineId;
    line.version = gAppVersion;
    AddVerdict verdict;
    try {
        verdict = AddSavedLine(*gMainConnection, *header, line, gLocalManifestCheck, rules_);
    } catch (const db::DbError& error) {
        common::TellDatabaseFailure(app, error);
        return;
    }
    if (verdict != AddVerdict::Added) {
        if (verdict == AddVerdict::NotOnLocalManifest)
            app.msgBox(LocalManifestText(std::to_string(number)), ui::MsgIcon::None, app.title());
        else
            app.msgBox(kOnDay, ui::MsgIcon::Information, gCompanyName);
        txtfraConNo.setText("");
        txtfraConNo.setFocus();
        return;
    }
    if (onAdded)
        onAdded();
    lblNoofDocValue.setCaption(std::to_string(SavedLineCount(*gMainConnection, header->key)));
    ClearAddFields();
    txtfraOrigin.setFocus();
}

void HandAddFrame::ClearAddFields() {
    for (ui::TextBox* box : {&txtfraOrigin, &txtfraConNo, &txtfraConsigneeName, &txtfraAddress1, &txtfraAddress2})
        box->setText("");
}

} // namespace despatchly::runsheet
