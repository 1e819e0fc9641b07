#include "masters/grid_master_frame.h"

#include "common/focus_colors.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "printing/text_print.h"

#include <utility>

namespace despatchly::masters {

using common::Trim;

namespace {

constexpr int kRuleWidth = 80;

} // namespace

GridMasterFrame::GridMasterFrame(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder,
                                 Layout layout)
    : MasterFrame(app, printers, std::move(programFolder), layout.frame),
      lblCode(add<ui::Label>("lblCode")),
      lblName(add<ui::Label>("lblName")),
      lblBranch(add<ui::Label>("lblBranch")),
      codeBox(add<ui::TextBox>(layout.codeBoxName)),
      nameBox(add<ui::TextBox>(layout.nameBoxName)),
      cboBCode(add<ui::ComboBox>("cboBCode")),
      msgArea(add<ui::FlexGrid>("msgArea")),
      layout_(std::move(layout)) {
    lblTitle.setCaption(layout_.titleLabel);
    lblCode.setCaption(layout_.codeLabel);
    lblName.setCaption(layout_.nameLabel);
    lblBranch.setCaption(" Branch Code");
    lblCode.move(600, 840, 1800, 300);
    lblName.move(600, 1320, 1800, 300);
    lblBranch.move(600, 1800, 1800, 300);
    codeBox.move(2520, 780, 1800, 345);
    codeBox.setMaxLength(layout_.codeLength);
    nameBox.move(2520, 1260, 3600, 345);
    nameBox.setMaxLength(layout_.nameLength);
    cboBCode.setStyle(ui::ComboStyle::DropDownList);
    cboBCode.move(2520, 1740, 1800, 315);
    msgArea.move(240, 600, 8400, 4800);
    msgArea.setSelectionMode(ui::GridSelection::ByRow);
    msgArea.setVisible(false);
    codeBox.setTabIndex(0);
    nameBox.setTabIndex(1);
    cboBCode.setTabIndex(2);
    wireEvents();
}

void GridMasterFrame::wireEvents() {
    onLoad = [this] { onLoadWindow(); };
    onActivate = [this] { onActivateWindow(); };

    cmdNew.onClick = [this] {
        setMode(kModeNew);
        SetButtonState(false);
        SetFieldState(true);
        cmdSave.setEnabled(false);
        msgArea.setVisible(false);
        clearCodeAndName();
        codeBox.setFocus();
    };
    cmdEdit.onClick = [this] { chooseFromGrid(kModeEdit); };
    cmdDelete.onClick = [this] { chooseFromGrid(kModeDelete); };
    cmdPrint.onClick = [this] { chooseFromGrid(kModePrint); };
    cmdSave.onClick = [this] { save(); };
    cmdSave.onKeyPress = [this](int& keyAscii) {
        if (keyAscii == ui::ascii::Escape) toBrowse();
    };
    cmdSave.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Up && editing()) nameBox.setFocus();
    };

    codeBox.onGotFocus = [this] { common::HighlightText(codeBox); };
    codeBox.onLostFocus = [this] { common::UnhighlightText(codeBox); };
    codeBox.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Escape) toBrowse();
    };
    codeBox.onKeyPress = [this](int& keyAscii) {
        if (keyAscii == ui::ascii::Escape) return;  // handled on key down
        ToUpperKey(keyAscii);
        codeKey(keyAscii);
        if (keyAscii == ui::ascii::Return && !Trim(codeBox.text()).empty()) codeEntered();
    };

    nameBox.onGotFocus = [this] { common::HighlightText(nameBox); };
    nameBox.onLostFocus = [this] { common::UnhighlightText(nameBox); };
    nameBox.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Up) codeBox.setFocus();
    };
    nameBox.onKeyPress = [this](int& keyAscii) {
        if (keyAscii == ui::ascii::Escape) {
            keyAscii = 0;
            SetButtonState(true);
            SetFieldState(false);
            cmdNew.setFocus();
            return;
        }
        cmdSave.setEnabled(true);
        ToUpperKey(keyAscii);
        nameKey(keyAscii);
    };

    cboBCode.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Return && cboBCode.listIndex() >= 0) {
            keyCode = 0;  // the key is used up: it must not click the button it reaches
            branchEntered();
        } else if (keyCode == ui::key::Escape) SetButtonState(true);
    };

    msgArea.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Return) {
            keyCode = 0;
            gridEnter();
        } else if (keyCode == ui::key::Escape) {
            msgArea.setVisible(false);
            SetFieldState(false);
            toBrowse();
        }
    };
}

void GridMasterFrame::onLoadWindow() {
    cmdPrint.setEnabled(true);
    fillBranchCodes(cboBCode);
    loadFrame();
    codeBox.setEnabled(false);
    nameBox.setEnabled(false);
    loadFurther();
}

void GridMasterFrame::onActivateWindow() {
    clearCodeAndName();
    SetFieldState(false);
    cmdSave.setEnabled(false);
    msgArea.setVisible(false);
    cmdNew.setFocus();
}

void GridMasterFrame::clearCodeAndName() {
    codeBox.setText({});
    nameBox.setText({});
}

void GridMasterFrame::SetFieldState(bool on) {
    codeBox.setEnabled(on);
    nameBox.setEnabled(on);
    cboBCode.setEnabled(on);
}

void GridMasterFrame::readyToSave() {
    SetButtonState(false);
    cmdSave.setFocus();
}

void GridMasterFrame::chooseFromGrid(std::string_view mode) {
    setMode(mode);
    clearCodeAndName();
    cmdSave.setEnabled(false);
    LoadGrid();
}

void GridMasterFrame::LoadGrid() {
    const db::Recordset rows = common::gMainConnection->query(layout_.gridSql);
    if (rows.recordCount() == 0) {
        // The last row went: no stale row may stay to be picked.
        if (msgArea.visible()) {
            msgArea.setVisible(false);
            SetFieldState(false);
            toBrowse();
        }
        return;
    }
    FormatGrid(rows.recordCount());
    db::Recordset walk = rows;
    int row = 1;
    for (walk.moveFirst(); !walk.eof(); walk.moveNext(), ++row) {
        msgArea.setTextMatrix(row, 0, std::to_string(row));
        const std::vector<std::string> cells = gridCells(walk);
        for (std::size_t col = 0; col < cells.size(); ++col)
            msgArea.setTextMatrix(row, static_cast<int>(col) + 1, cells[col]);
    }
    msgArea.setRow(1);
    msgArea.setFocus();
}

void GridMasterFrame::FormatGrid(std::size_t rows) {
    msgArea.clear();
    msgArea.setVisible(true);
    msgArea.setFixedCols(0);
    msgArea.setCols(static_cast<int>(layout_.columns.size()) + 1);
    msgArea.setRows(static_cast<int>(rows) + 1);
    msgArea.setFixedRows(1);
    msgArea.setTextMatrix(0, 0, "S.No");
    msgArea.setColAlignment(0, ui::CellAlign::RightCenter);
    msgArea.setColWidth(0, layout_.serialWidth);
    for (std::size_t i = 0; i < layout_.columns.size(); ++i) {
        const int col = static_cast<int>(i) + 1;
        msgArea.setTextMatrix(0, col, layout_.columns[i].heading);
        msgArea.setColWidth(col, layout_.columns[i].width);
        msgArea.setColAlignment(col, layout_.columns[i].align);
    }
}

void GridMasterFrame::gridEnter() {
    const int row = msgArea.row();
    if (row < 1 || row >= msgArea.rows()) return;
    if (inMode(kModeEdit)) {
        SetFieldState(true);
        codeBox.setText(msgArea.textMatrix(row, 1));
        nameBox.setText(msgArea.textMatrix(row, 2));
        SelectEntry(cboBCode, Trim(msgArea.textMatrix(row, 3)));
        pickRow(row);
        msgArea.setVisible(false);
        codeBox.setFocus();
    } else if (inMode(kModeDelete)) {
        deletePicked();
    } else if (inMode(kModePrint)) {
        printRows(layout_.printSql, printLayout());
    }
}

void GridMasterFrame::deletePicked() {
    const std::string code = Trim(msgArea.textMatrix(msgArea.row(), 1));
    const ui::MsgResult answer = app().msgBox(" Do u Wish to Delete", ui::MsgIcon::Question, common::gAppTitle,
                                              ui::MsgButtons::YesNo, 2);
    if (answer == ui::MsgResult::Yes) deleteRow(layout_.deleteSql, layout_.existsSql, {keyValue(code)});
    LoadGrid();
}

void GridMasterFrame::save() {
    if (saveRow() != SaveOutcome::Saved) return;
    afterSave();
    toBrowse();
}

bool GridMasterFrame::codeExists(db::Connection& connection, const std::string& code) const {
    return connection.query(layout_.existsSql, {keyValue(code)}).recordCount() > 0;
}

bool GridMasterFrame::keyTakenForNew(db::Connection& connection) {
    return codeExists(connection, common::CodeText(codeBox.text()));
}

std::vector<MasterFrame::Required> GridMasterFrame::requiredFields() {
    return {{codeBox, codeBox.text(), "Enter " + Trim(layout_.codeLabel), true},
            {nameBox, nameBox.text(), "Enter " + Trim(layout_.nameLabel)}};
}

void GridMasterFrame::keyTakenAtSave() {
    inform(layout_.duplicateMessage);
    codeBox.setText({});
    codeBox.setFocus();
}

MasterPrintLayout GridMasterFrame::printLayout() const {
    MasterPrintLayout print;
    print.title = layout_.reportTitle;
    print.rule = std::string(kRuleWidth, '-');
    print.closingRule = print.rule;
    print.headingLine =
        "S.No " + layout_.codeHeading + "   " + layout_.nameHeading + std::string(23, ' ') + "BranchCode";
    print.totalLine = true;
    print.entryLines = [code = layout_.codeColumn, name = layout_.nameColumn](long long counter,
                                                                               const db::Recordset& row) {
        return std::vector<std::string>{printing::NumberField(counter, 3) + " " +
                                        printing::LeftField(row[code].asText(), 10) + " " +
                                        printing::LeftField(row[name].asText(), 30) + " " +
                                        printing::LeftField(row["BranchCode"].asText(), 10)};
    };
    return print;
}

} // namespace despatchly::masters
