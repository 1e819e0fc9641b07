#include "masters/list_master_frame.h"

#include "common/focus_colors.h"
#include "common/key_filters.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"
#include "printing/text_print.h"

#include <utility>

namespace despatchly::masters {

using common::gMainConnection;
using common::Trim;

namespace {

constexpr std::size_t kNameWidth = 30, kCodeWidth = 10;

std::string itemCode(std::string_view item) {
    const std::size_t length = ui::charCount(item);
    return Trim(ui::substrChars(item, length > kCodeWidth ? length - kCodeWidth : 0, kCodeWidth));
}

std::string itemName(std::string_view item) { return Trim(ui::substrChars(item, 0, kNameWidth)); }

} // namespace

ListMasterFrame::ListMasterFrame(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder,
                                 Layout layout)
    : MasterFrame(app, printers, std::move(programFolder), layout.frame),
      list(add<ui::ListBox>(layout.listName)),
      lblView(add<ui::Label>("lblView")),
      lblCancel(add<ui::Label>("lblCancel")),
      lblCode(add<ui::Label>("lblCode")),
      lblName(add<ui::Label>("lblName")),
      codeBox(add<ui::TextBox>(layout.codeBoxName)),
      nameBox(add<ui::TextBox>(layout.nameBoxName)),
      layout_(std::move(layout)) {
    lblTitle.setCaption(layout_.titleLabel);
    lblCode.setCaption(layout_.codeLabel);
    lblName.setCaption(layout_.nameLabel);
    lblView.setCaption("F3 - View");
    lblCancel.setCaption("Esc - Cancel");
    lblView.move(6600, 840, 1500, 300);
    lblCancel.move(6600, 1200, 1500, 300);
    list.setFontName("Courier New");
    list.move(1200, 600, 6000, 4500);
    list.setVisible(false);
    codeBox.setMaxLength(10);
    nameBox.setMaxLength(30);
    codeBox.setEnabled(false);
    nameBox.setEnabled(false);
    cmdDelete.setEnabled(false);
    wireEvents();
}

void ListMasterFrame::wireEvents() {
    onLoad = [this] {
        lblView.setVisible(false);
        lblCancel.setVisible(false);
        loadFrame();
        codeBox.setEnabled(false);
        nameBox.setEnabled(false);
        SetButtonState(true);
        cmdPrint.setEnabled(true);
    };
    onActivate = [this] {
        codeBox.setText({});
        nameBox.setText({});
        cmdSave.setEnabled(false);
        cmdNew.setFocus();
    };
    cmdNew.onClick = [this] {
        setMode(kModeNew);
        SetButtonState(false);
        cmdSave.setEnabled(false);
        list.setVisible(false);
        startNew();
    };
    cmdEdit.onClick = [this] { choose(kModeEdit); };
    cmdDelete.onClick = [this] { choose(kModeDelete); };
    cmdPrint.onClick = [this] { printRows(layout_.printSql, printLayout()); };
    cmdSave.onClick = [this] {
        if (saveRow() == SaveOutcome::Saved) toBrowse();
    };
    cmdSave.onKeyPress = [this](int& keyAscii) { cancelled(keyAscii); };
    cmdSave.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Up && editing()) aboveSave().setFocus();
    };
    // Capitals only; Enter on a filled code checks it.
    codeBox.onKeyPress = [this](int& keyAscii) {
        if (cancelled(keyAscii)) return;
        ToUpperKey(keyAscii);
        if (common::FilterRequiredTextKey(keyAscii, codeBox, nameBox)) codeAccepted();
    };
    codeBox.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::F3) LoadList();
    };
    nameBox.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Up) codeBox.setFocus();
    };
    showHintsWhileFocused(codeBox, true, true);
    showHintsWhileFocused(nameBox, false, false);

    list.onKeyPress = [this](int& keyAscii) {
        if (keyAscii == ui::ascii::Return) {
            listEnter();
        } else if (keyAscii == ui::ascii::Escape) {
            list.setVisible(false);
            SetButtonState(true);
            if (inMode(kModeNew)) codeBox.setFocus();
            else cmdNew.setFocus();
        }
    };
}

void ListMasterFrame::showHintsWhileFocused(ui::TextBox& box, bool withCancel, bool hideBothWhenLeft) {
    box.onGotFocus = [this, &box, withCancel] {
        common::HighlightText(box);
        lblView.setVisible(true);
        if (withCancel) lblCancel.setVisible(true);
    };
    box.onLostFocus = [this, &box, hideBothWhenLeft] {
        common::UnhighlightText(box);
        lblView.setVisible(false);
        if (hideBothWhenLeft) lblCancel.setVisible(false);
    };
}

bool ListMasterFrame::cancelled(int keyAscii) {
    if (keyAscii != ui::ascii::Escape) return false;
    toBrowse();
    return true;
}

void ListMasterFrame::codeAccepted() {
    if (inMode(kModeNew)) {
        if (codeExists(*gMainConnection)) {
            inform(layout_.duplicateMessage);
            codeBox.setText({});
            codeBox.setFocus();
        } else {
            nameBox.setFocus();
        }
    } else if (inMode(kModeEdit)) {
        nameBox.setFocus();
    }
}

void ListMasterFrame::choose(std::string_view mode) {
    setMode(mode);
    codeBox.setText({});
    nameBox.setText({});
    cmdSave.setEnabled(false);
    LoadList();
}

void ListMasterFrame::LoadList() {
    common::gRecordset = gMainConnection->query(layout_.listSql);
    if (common::gRecordset.recordCount() == 0) {
        common::gRecordset = {};
        app().msgBox(layout_.emptyMessage, ui::MsgIcon::Information, layout_.emptyTitle);
        list.clear();
        list.setVisible(false);
        cmdNew.setEnabled(true);
        cmdNew.setFocus();
        return;
    }
    list.clear();
    for (; !common::gRecordset.eof(); common::gRecordset.moveNext())
        list.addItem(printing::LeftField(common::gRecordset[layout_.nameColumn].asText(), kNameWidth) + " " +
                     printing::LeftField(common::gRecordset[layout_.codeColumn].asText(), kCodeWidth));
    common::gRecordset = {};
    list.setVisible(true);
    list.setListIndex(0);
    list.setFocus();
}

void ListMasterFrame::listEnter() {
    if (list.listIndex() < 0) return;
    const std::string item = list.list(list.listIndex());
    if (inMode(kModeEdit)) {
        list.setVisible(false);
        oldCode_ = itemCode(item);
        codeBox.setText(oldCode_);
        nameBox.setText(itemName(item));
        codeBox.setEnabled(true);
        nameBox.setEnabled(true);
        pickRow(oldCode_);
        codeBox.setFocus();
    } else if (inMode(kModeDelete)) {
        deletePicked(itemCode(item), itemName(item));
    }
}

void ListMasterFrame::deletePicked(const std::string& code, const std::string& name) {
    const ui::MsgResult answer = app().msgBox("Are you Sure You want to Delete " + name + " ?",
                                              ui::MsgIcon::Information, "Confirmation", ui::MsgButtons::YesNo, 2);
    if (answer != ui::MsgResult::Yes) {
        list.setVisible(false);
        toBrowse();
        return;
    }
    if (deleteRow(layout_.deleteSql, layout_.existsSql, {code}))
        app().msgBox("Record Deleted Successfully", ui::MsgIcon::None, common::gAppTitle);
    LoadList();
}

bool ListMasterFrame::codeExists(db::Connection& connection) const {
    return connection.query(layout_.existsSql, {common::CodeText(codeBox.text())}).recordCount() > 0;
}

bool ListMasterFrame::keyTakenForNew(db::Connection& connection) { return codeExists(connection); }

std::vector<MasterFrame::Required> ListMasterFrame::requiredFields() {
    return {{codeBox, codeBox.text(), "Enter " + Trim(layout_.codeLabel), true},
            {nameBox, nameBox.text(), "Enter " + Trim(layout_.nameLabel)}};
}

void ListMasterFrame::keyTakenAtSave() {
    inform(layout_.duplicateMessage);
    codeBox.setText({});
    codeBox.setFocus();
}

} // namespace despatchly::masters
