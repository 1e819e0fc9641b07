#include "runsheet/maintenance/saved_runsheet_frame.h"

#include "common/database_failure.h"
#include "common/decimal_fields.h"
#include "common/field_rows.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/entry_boxes.h"
#include "common/shared_state.h"
#include "platform/db/error.h"
#include "runsheet/maintenance/saved_line_checks.h"

#include <array>

namespace despatchly::runsheet {

using common::FieldRow;

namespace {

struct GridHeading {
    const char* caption;
    const char* field;
    int width;  // twips
};
constexpr std::array<GridHeading, kSavedColumns> kHeadings = {{{"Origin", "Origin", 1200},
                                                               {"Consign.No", "ConsignmentNo", 1800},
                                                               {"Consignee Name", "ConsigneeName", 2700},
                                                               {"Address1", "ConsigneeAddress1", 2800},
                                                               {"Address2", "ConsigneeAddress2", 2500},
                                                               {"Weight", "Weight", 1300}}};

} // namespace

SavedRunsheetFrame::SavedRunsheetFrame(ui::Form& form)
    : fraRunsheet(form.add<ui::Frame>("fraRunsheet")),
      lblRunsheetNoVal(form.add<ui::Label>("lblRunsheetNoVal")),
      lblfraRunsheetDateValue(form.add<ui::Label>("lblfraRunsheetDateValue")),
      lblfraAreaCodeValue(form.add<ui::Label>("lblfraAreaCodeValue")),
      lblStaffCodevalue(form.add<ui::Label>("lblStaffCodevalue")),
      lblRunsheetModeVal(form.add<ui::Label>("lblRunsheetModeVal")),
      lblLoad(form.add<ui::Label>("lblLoad")),
      dgdRunsheet(form.add<ui::DataGrid>("dgdRunsheet")),
      lblKeyDelete(form.add<ui::Label>("lblKeyDelete")) {
    fraRunsheet.move(120, 600, 12960, 5160);
    const FieldRow left[] = {{"lblRunsheetNo", "Runsheet No", &lblRunsheetNoVal, 2400},
                             {"lblRunsheetDate", "Date", &lblfraRunsheetDateValue, 2400}};
    const FieldRow middle[] = {{"lblAreaCode", "Area", &lblfraAreaCodeValue, 2880},
                               {"lblStaffCode", "Staff", &lblStaffCodevalue, 2880}};
    const FieldRow right[] = {{"lblRunsheetMode", "Runsheet Mode", &lblRunsheetModeVal, 2400},
                              {"lblLoadCaption", "Load", &lblLoad, 2400}};
    PlaceFieldRows(form, {120, 1560, 360, 300, &fraRunsheet}, 240, left);
    PlaceFieldRows(form, {4200, 5280, 360, 300, &fraRunsheet}, 240, middle);
    PlaceFieldRows(form, {8400, 9960, 360, 300, &fraRunsheet}, 240, right);
    dgdRunsheet.setContainer(&fraRunsheet);
    dgdRunsheet.move(120, 1080, 12720, 3480);
    dgdRunsheet.setTabIndex(0);  // the screens open in the grid
    struct Legend {
        ui::Label* label;
        const char* name;
        const char* caption;
        int left, width;
    };
    for (const Legend& legend : {Legend{nullptr, "lblKeyAdd", "F1 - Add", 120, 1500},
                                 Legend{nullptr, "lblKeyScanner", "F2 - Add(Scanner)", 1800, 2100},
                                 Legend{&lblKeyDelete, nullptr, "F5 - Delete", 4080, 1500},
                                 Legend{nullptr, "lblKeyCancel", "ESc - Cancel", 5760, 1500}}) {
        ui::Label& label = legend.label ? *legend.label : form.add<ui::Label>(legend.name);
        label.setContainer(&fraRunsheet);
        label.setCaption(legend.caption);
        label.move(legend.left, 4680, legend.width, 300);
    }
}

void SavedRunsheetFrame::ShowHeader(const SavedRunsheet& header) {
    lblRunsheetNoVal.setCaption(std::to_string(header.key.number));
    lblfraRunsheetDateValue.setCaption(FormatDay(header.key.date, "dd-MMM-yyyy"));
    lblfraAreaCodeValue.setCaption(header.areaName);
    lblStaffCodevalue.setCaption(header.staffCode);
    lblRunsheetModeVal.setCaption(header.mode);
    lblLoad.setCaption(std::to_string(header.load));
}

void SavedRunsheetFrame::FormatGrid(bool editable) {
    dgdRunsheet.setColumnCount(kSavedColumns);
    for (int col = 0; col < kSavedColumns; ++col) {
        const GridHeading& heading = kHeadings[static_cast<std::size_t>(col)];
        ui::DataGridColumn column;
        column.caption = heading.caption;
        column.dataField = heading.field;
        column.width = heading.width;
        column.format = col == kSavedWeight ? "0.000" : "";
        column.locked = !editable;
        dgdRunsheet.setColumn(col, std::move(column));
    }
}

void SavedRunsheetFrame::ReadLines(const SavedRunsheetKey& key, bool editable) {
    rows_ = SavedRunsheetRows(*common::gMainConnection, key);
    dgdRunsheet.setRowSource(rows_);
    FormatGrid(editable);
    if (rows_->rowCount() > 0)
        dgdRunsheet.setRow(rows_->rowCount() - 1);
}

void SavedRunsheetFrame::WireCells(std::function<const std::optional<SavedRunsheet>&()> header, RenameRule rule,
                                   std::function<void()> onEscape) {
    header_ = std::move(header);
    rule_ = rule;
    dgdRunsheet.onKeyPress = [this, onEscape = std::move(onEscape)](int& key) {
        if (key == ui::ascii::Escape) {
            key = 0;
            onEscape();
            return;
        }
        FilterLineCellKey(dgdRunsheet.col(), key);
    };
    dgdRunsheet.onBeforeColUpdate = [this](int col, const std::string& oldValue, bool&) {
        if (col >= 0 && col < kSavedColumns)
            previous_.at(static_cast<std::size_t>(col)) = oldValue;
    };
    dgdRunsheet.onAfterColUpdate = [this](int col) {
        AfterColUpdate(col);
    };
}

void SavedRunsheetFrame::AfterColUpdate(int col) {
    const int row = dgdRunsheet.row();
    const std::optional<SavedRunsheet>& header = header_();
    if (!rows_ || !header || row < 0 || col < 0 || col >= kSavedColumns)
        return;
    ui::Application& app = dgdRunsheet.form().app();
    SavedCellChange change;
    change.runsheet = *header;
    change.lineId = rows_->lineId(row);
    change.rowOrigin = rows_->value(row, kSavedOrigin).value_or("");
    change.rowNumber = rows_->value(row, kSavedNumber).value_or("");
    change.column = col;
    change.previous = previous_.at(static_cast<std::size_t>(col));
    change.text = rows_->value(row, col).value_or("");
    SavedChangeOutcome outcome;
    try {
        outcome = ChangeSavedLine(*common::gMainConnection, change, common::gLocalManifestCheck, rule_);
    } catch (const db::DbError& error) {
        dgdRunsheet.refresh();
        common::TellDatabaseFailure(app, error);
        return;
    }
    // The lines read again show what is stored: the change, or the value
    // put back.
    dgdRunsheet.refresh();
    if (outcome.result == SavedChange::NotOnLocalManifest)
        app.msgBox(NotInLocalManifestText(outcome.number));
    else if (outcome.result == SavedChange::AlreadyExists)
        app.msgBox(col == kSavedNumber ? "ConsignmentNo Already Exists" : "Already Exists", ui::MsgIcon::Information,
                   common::gCompanyName);
}

void WireScannerBoxes(ui::TextBox& weight, ui::TextBox& code, ui::CommandButton& cancel) {
    WireDecimalBox(weight, 3);
    weight.onKeyPress = [&weight, &code, &cancel](int& key) {
        if (key == ui::ascii::Return) {
            key = 0;
            if (BoxNumber(weight.text()) != 0)
                code.setFocus();
            return;
        }
        if (key == ui::ascii::Escape) {
            key = 0;
            cancel.setFocus();
            return;
        }
        common::FilterDecimalKey(key, weight, 3);
    };
    WireHighlight({&code});
    code.onKeyDown = [&weight, &cancel](int& key, int) {
        if (key == ui::key::Up) {
            key = 0;
            weight.setEnabled(true);
            weight.setFocus();
        } else if (key == ui::key::Escape) {
            key = 0;
            cancel.setFocus();
        }
    };
}

} // namespace despatchly::runsheet
