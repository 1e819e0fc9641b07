// The find frame of the non-delivery entry screens: the edit grid of the
// recorded actions, its layout, and the searches by date, consignment
// number, origin, branch (where the screen has the branch combo) and the
// beginning of the From address.

#include "nondelivery/non_del_entry_form.h"

#include "common/focus_colors.h"
#include "common/key_filters.h"
#include "common/shared_state.h"
#include "common/text_fields.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace despatchly::nondelivery {

using namespace common;
using namespace std::chrono;
using ui::key::Escape;
using ui::key::Return;
using ui::key::Up;

namespace {

constexpr const char* kDateFormat = "dd-MMM-yyyy";
constexpr const char* kNotFound = "Record Not Found";

struct GridColumn {
    const char* caption;
    int width;
    const char* format;
};

// The eighteen columns in the statement's order; the first caption and the
// 16th column are the screen's.
constexpr GridColumn kGridLayout[] = {
    {"", 1500, ""},          {"NonDel Date", 1500, kDateFormat}, {"Consign No", 1500, ""},
    {"Destination", 3000, ""},     {"BranchCode", 1500, ""},           {"Booking Date", 1500, kDateFormat},
    {"From Address1", 3500, ""},   {"From Address2", 3000, ""},        {"From Address3", 3000, ""},
    {"From Address4", 2500, ""},   {"To Address1", 3500, ""},          {"To Address2", 3000, ""},
    {"To Address3", 3000, ""},     {"To Address4", 2500, ""},          {"Reason Code", 1500, ""},
    {"", 0, ""},                   {"Remarks1", 3000, ""},             {"Remarks2", 3000, ""}};

// The leading number of a text, as the consignment box gives it; 0 when it
// starts with no digit.
long long LeadingNumber(const std::string& text) {
    const std::string trimmed = Trim(text);
    long long value = 0;
    for (char c : trimmed) {
        if (c < '0' || c > '9') break;
        if (value > (std::numeric_limits<long long>::max() - (c - '0')) / 10) return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

void NonDelEntryForm::LayOutFindFrame(ui::Label* branchLabel, ui::ComboBox* branchBox) {
    branchBox_ = branchBox;
    fraEdit.move(120, 600, 11160, 7080);
    for (ui::Control* child : std::initializer_list<ui::Control*>{&lblfraDate, &dtpfraDate, &lblfraCNo, &txtfraCNo,
                                                                  &lblfraDest, &cboDest, &lblfraFAdd, &txtfraFAdd,
                                                                  &Dbg1})
        child->setContainer(&fraEdit);
    constexpr int kTop = 240, kBox = 330;
    lblfraDate.setCaption(rules_.dateCaption);
    lblfraDate.move(120, kTop, 1700, 255);
    dtpfraDate.move(120, kTop + 270, 1700, kBox);
    lblfraCNo.setCaption("Consignment No");
    lblfraCNo.move(1980, kTop, 2200, 255);
    txtfraCNo.move(1980, kTop + 270, 2200, kBox);
    lblfraDest.setCaption(rules_.originCaption);
    // With the branch combo the origin and the From address narrow to make
    // room for it.
    const int originWidth = branchBox ? 2400 : 2800;
    lblfraDest.move(4340, kTop, originWidth, 255);
    cboDest.move(4340, kTop + 270, originWidth, kBox);
    int fromLeft = 4340 + originWidth + 160;
    if (branchBox) {
        branchLabel->setContainer(&fraEdit);
        branchBox->setContainer(&fraEdit);
        branchLabel->setCaption("Branch Code");
        branchLabel->move(fromLeft, kTop, 1500, 255);
        branchBox->move(fromLeft, kTop + 270, 1500, kBox);
        branchBox->setStyle(ui::ComboStyle::DropDownCombo);
        fromLeft += 1660;
    }
    lblfraFAdd.setCaption("From Address");
    lblfraFAdd.move(fromLeft, kTop, 11000 - fromLeft, 255);
    txtfraFAdd.move(fromLeft, kTop + 270, 11000 - fromLeft, kBox);
    Dbg1.move(120, kTop + 720, 10920, 5880);
    fraDateChange.setCaption("Date Change");
    fraDateChange.move(3600, 2400, 3900, 1500);
    for (ui::Control* child : std::initializer_list<ui::Control*>{&dtpChangeDate, &cmdDateOk, &cmdDateExit})
        child->setContainer(&fraDateChange);
    dtpChangeDate.move(240, 360, 1800, kBox);
    dtpChangeDate.setFormat(ui::DateFormat::Custom);
    dtpChangeDate.setCustomFormat(kDateFormat);
    cmdDateOk.setCaption("&Modify");
    cmdDateOk.move(240, 900, 1500, 420);
    cmdDateExit.setCaption("Re&turn");
    cmdDateExit.move(1980, 900, 1500, 420);
    dtpfraDate.setFormat(ui::DateFormat::Custom);
    dtpfraDate.setCustomFormat(kDateFormat);
    txtfraCNo.setMaxLength(16);
    txtfraFAdd.setMaxLength(30);
    cboDest.setStyle(ui::ComboStyle::DropDownCombo);
}

void NonDelEntryForm::WireFindFrame() {
    dtpfraDate.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == Return) DateSearch();
        else if (keyCode == Escape) CloseFindFrame();
    };
    txtfraCNo.onGotFocus = [this] { HighlightText(txtfraCNo); };
    txtfraCNo.onLostFocus = [this] { UnhighlightText(txtfraCNo); };
    txtfraCNo.onKeyPress = [](int& keyAscii) { BlockSymbolKeys(keyAscii); };
    txtfraCNo.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == Return) ConsignmentSearch();
        else if (keyCode == Up) dtpfraDate.setFocus();
        else if (keyCode == Escape) FindFieldEscape();
    };
    cboDest.onKeyPress = [](int& keyAscii) { UpperCaseKey(keyAscii); };
    cboDest.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == Return) OriginSearch();
        else if (keyCode == Escape) FindFieldEscape();
    };
    if (branchBox_) {
        branchBox_->onKeyPress = [](int& keyAscii) { UpperCaseKey(keyAscii); };
        branchBox_->onKeyDown = [this](int& keyCode, int) {
            if (keyCode == Return) BranchSearch();
            else if (keyCode == Escape) FindFieldEscape();
        };
    }
    txtfraFAdd.onGotFocus = [this] { HighlightText(txtfraFAdd); };
    txtfraFAdd.onLostFocus = [this] { UnhighlightText(txtfraFAdd); };
    txtfraFAdd.onKeyPress = [](int& keyAscii) { UpperCaseKey(keyAscii); };
    txtfraFAdd.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == Return && Dbg1.rowCount() > 0) Dbg1.setFocus();
        else if (keyCode == Up) (branchBox_ ? static_cast<ui::Control&>(*branchBox_) : cboDest).setFocus();
        else if (keyCode == Escape) FindFieldEscape();
    };
    txtfraFAdd.onKeyUp = [this](int&, int) { FromAddressSearch(); };
}

void NonDelEntryForm::ApplyEditGridLayout() {
    const int columns = std::min(Dbg1.columnCount(), static_cast<int>(std::size(kGridLayout)));
    for (int i = 0; i < columns; ++i) {
        GridColumn layout = kGridLayout[i];
        if (i == kRefCol) layout.caption = rules_.firstColumnCaption;
        if (i == kFDestinationCol) {
            const auto sixteenth = SixteenthColumn();
            if (!sixteenth) continue;
            layout.caption = sixteenth->first;
            layout.width = sixteenth->second;
        }
        ui::DataGridColumn& column = Dbg1.column(i);
        column.caption = layout.caption;
        column.width = layout.width;
        column.format = layout.format;
    }
    // The row key rides along unseen.
    if (Dbg1.columnCount() > columns) Dbg1.setColumnCount(columns);
}

bool NonDelEntryForm::LoadGrid(ActionSelect select) {
    mRecordSource = std::move(select);
    gridRows_ = std::make_shared<RecordedActionRows>(*gMainConnection, mRecordSource);
    Dbg1.setRowSource(gridRows_);
    ApplyEditGridLayout();
    Dbg1.refresh();
    fraEdit.setVisible(true);
    Dbg1.setVisible(true);
    return Dbg1.rowCount() > 0;
}

// Only the mode's own actions, whatever the searches list.
void NonDelEntryForm::LoadByStatus() {
    ActionFilter filter;
    filter.mode = gNDAction;
    filter.reminderNumbers = rules_.reminderNumbers;
    if (mEditFromEntry) filter.day = PickerDayOf(dtpDate);
    LoadGrid(SelectActions(filter));
}

void NonDelEntryForm::LoadFindDestinations() {
    const std::vector<std::string> origins = OriginsOfDay(*gMainConnection, PickerDayOf(dtpfraDate));
    if (origins.empty()) return;
    cboDest.clear();
    cboDest.setText({});
    for (const std::string& origin : origins) cboDest.addItem(origin);
}

void NonDelEntryForm::LoadFindBranchCodes() {
    std::vector<std::string> codes;
    for (db::Recordset rows = gAdminConnection->query("SELECT DISTINCT BranchCode FROM BranchMaster"); !rows.eof();
         rows.moveNext())
        codes.push_back(rows.field(0).isNull() ? std::string() : rows.field(0).asText());
    if (codes.empty()) return;
    branchBox_->clear();
    for (const std::string& code : codes) branchBox_->addItem(code);
}

void NonDelEntryForm::ClearFindFields() {
    txtfraCNo.setText({});
    cboDest.setListIndex(-1);
    cboDest.setText({});
    txtfraFAdd.setText({});
}

std::optional<long long> NonDelEntryForm::FindConsignment() const {
    if (Trim(txtfraCNo.text()).empty()) return std::nullopt;
    return LeadingNumber(txtfraCNo.text());
}

std::optional<std::string> NonDelEntryForm::FindOrigin() const {
    std::string origin = Trim(cboDest.text());
    if (origin.empty()) return std::nullopt;
    return origin;
}

std::optional<std::string> NonDelEntryForm::FindBranch() const {
    if (!branchBox_) return std::nullopt;
    std::string branch = Trim(branchBox_->text());
    if (branch.empty()) return std::nullopt;
    return branch;
}

ActionFilter NonDelEntryForm::FindFilter() const {
    ActionFilter filter;
    filter.mode = gNDAction;
    filter.everyStatusButMisroute = rules_.everyStatusButMisroute;
    filter.reminderNumbers = rules_.reminderNumbers;
    filter.day = PickerDayOf(dtpfraDate);
    return filter;
}

// With an origin the consignment number is not asked for.
ActionFilter NonDelEntryForm::NarrowedFilter() const {
    ActionFilter filter = FindFilter();
    filter.origin = FindOrigin();
    if (!filter.origin) filter.consignNo = FindConsignment();
    filter.branch = FindBranch();
    return filter;
}

void NonDelEntryForm::DateSearch() {
    txtfraCNo.setText({});
    txtfraFAdd.setText({});
    if (!LoadGrid(SelectActions(FindFilter()))) {
        Say(kNotFound, app().title());
        dtpfraDate.setFocus();
        return;
    }
    txtfraCNo.setFocus();
}

void NonDelEntryForm::ConsignmentSearch() {
    ActionFilter filter = FindFilter();
    if (const long long number = LeadingNumber(txtfraCNo.text()); number != 0) {
        filter.consignNo = number;
        if (!AnyAction(*gMainConnection, SelectActions(filter))) {
            txtfraCNo.setText({});
            return;
        }
    }
    if (!LoadGrid(SelectActions(filter))) {
        Say(kNotFound, app().title());
        txtfraCNo.setText({});
        txtfraCNo.setFocus();
        return;
    }
    LoadFindDestinations();
    if (cboDest.listCount() > 0) cboDest.setFocus();
}

void NonDelEntryForm::OriginSearch() {
    ActionFilter filter = FindFilter();
    filter.consignNo = FindConsignment();
    filter.origin = FindOrigin();
    if (filter.origin && !AnyAction(*gMainConnection, SelectActions(filter))) {
        cboDest.setText({});
        return;
    }
    if (!LoadGrid(SelectActions(filter))) {
        Say(kNotFound, app().title());
        cboDest.setText({});
        cboDest.setFocus();
        return;
    }
    if (filter.origin && filter.consignNo) {
        Dbg1.setFocus();
    } else if (branchBox_) {
        LoadFindBranchCodes();
        branchBox_->setFocus();
    } else {
        txtfraFAdd.setFocus();
    }
}

void NonDelEntryForm::BranchSearch() {
    const ActionFilter filter = NarrowedFilter();
    if (filter.branch && !AnyAction(*gMainConnection, SelectActions(filter))) {
        branchBox_->setText({});
        return;
    }
    if (!LoadGrid(SelectActions(filter))) {
        Say(kNotFound, app().title());
        branchBox_->setText({});
        branchBox_->setFocus();
        return;
    }
    txtfraFAdd.setFocus();
}

void NonDelEntryForm::FromAddressSearch() {
    ActionFilter filter = NarrowedFilter();
    if (!txtfraFAdd.text().empty()) filter.fromAddressStart = txtfraFAdd.text();
    if (!LoadGrid(SelectActions(filter))) {
        Say(kNotFound, app().title());
        txtfraFAdd.setText({});
    }
    txtfraFAdd.setFocus();
}

void NonDelEntryForm::FindFieldEscape() {
    dtpfraDate.setFocus();
    ClearFindFields();
}

} // namespace despatchly::nondelivery
