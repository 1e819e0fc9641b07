// The find frame of the return and misroute screen: the edit grid of the
// actions recorded in the screen's mode, its layout, and the searches by
// date, consignment number, origin and the beginning of the From address.

#include "nondelivery/frm_non_del.h"

#include "common/focus_colors.h"
#include "common/key_filters.h"
#include "common/shared_state.h"
#include "common/text_fields.h"

#include <chrono>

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

// The eighteen columns in the statement's order. In "Return" the forward
// destination keeps its field name and the default width.
constexpr GridColumn kGridLayout[] = {
    {"Ref.No", 1500, ""},          {"NonDel Date", 1500, kDateFormat}, {"Consign No", 1500, ""},
    {"Destination", 3000, ""},     {"BranchCode", 1500, ""},           {"Booking Date", 1500, kDateFormat},
    {"From Address1", 3500, ""},   {"From Address2", 3000, ""},        {"From Address3", 3000, ""},
    {"From Address4", 2500, ""},   {"To Address1", 3500, ""},          {"To Address2", 3000, ""},
    {"To Address3", 3000, ""},     {"To Address4", 2500, ""},          {"Reason Code", 1500, ""},
    {"F.Destination", 2500, ""},   {"Remarks1", 3000, ""},             {"Remarks2", 3000, ""}};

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

void frmNonDel::LayOutFindFrame() {
    fraEdit.move(120, 600, 11160, 7080);
    for (ui::Control* child : std::initializer_list<ui::Control*>{&lblfraDate, &dtpfraDate, &lblfraCNo, &txtfraCNo,
                                                                  &lblfraDest, &cboDest, &lblfraFAdd, &txtfraFAdd,
                                                                  &Dbg1})
        child->setContainer(&fraEdit);
    constexpr int kTop = 240, kBox = 330;
    lblfraDate.setCaption("NDDate");
    lblfraDate.move(120, kTop, 1700, 255);
    dtpfraDate.move(120, kTop + 270, 1700, kBox);
    lblfraCNo.setCaption("Consignment No");
    lblfraCNo.move(1980, kTop, 2200, 255);
    txtfraCNo.move(1980, kTop + 270, 2200, kBox);
    lblfraDest.setCaption("Origin");
    lblfraDest.move(4340, kTop, 2800, 255);
    cboDest.move(4340, kTop + 270, 2800, kBox);
    lblfraFAdd.setCaption("From Address");
    lblfraFAdd.move(7300, kTop, 3700, 255);
    txtfraFAdd.move(7300, kTop + 270, 3700, kBox);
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

void frmNonDel::WireFindFrame() {
    cmdEdit.onClick = [this] { OpenFindFrame(false); };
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
    txtfraFAdd.onGotFocus = [this] { HighlightText(txtfraFAdd); };
    txtfraFAdd.onLostFocus = [this] { UnhighlightText(txtfraFAdd); };
    txtfraFAdd.onKeyPress = [](int& keyAscii) { UpperCaseKey(keyAscii); };
    txtfraFAdd.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == Return && Dbg1.rowCount() > 0) Dbg1.setFocus();
        else if (keyCode == Up) cboDest.setFocus();
        else if (keyCode == Escape) FindFieldEscape();
    };
    txtfraFAdd.onKeyUp = [this](int&, int) { FromAddressSearch(); };
}

// Edit (from the buttons) or F2 in the origin code field (from an entry).
void frmNonDel::OpenFindFrame(bool fromEntry) {
    mEditFromEntry = fromEntry;
    LoadByStatus();
    dtpfraDate.setValue(local_seconds{floor<days>(app().clock().now())});
    dtpfraDate.setFocus();
    if (!fromEntry) lblDelete.setVisible(true);
}

void frmNonDel::ApplyEditGridLayout() {
    const int columns = std::min(Dbg1.columnCount(), static_cast<int>(std::size(kGridLayout)));
    for (int i = 0; i < columns; ++i) {
        if (i == kFDestinationCol && ReturnMode()) continue;
        ui::DataGridColumn& column = Dbg1.column(i);
        column.caption = kGridLayout[i].caption;
        column.width = kGridLayout[i].width;
        column.format = kGridLayout[i].format;
    }
    // The row key rides along unseen.
    if (Dbg1.columnCount() > columns) Dbg1.setColumnCount(columns);
}

bool frmNonDel::LoadGrid(ActionSelect select) {
    mRecordSource = std::move(select);
    gridRows_ = std::make_shared<RecordedActionRows>(*gMainConnection, mRecordSource);
    Dbg1.setRowSource(gridRows_);
    ApplyEditGridLayout();
    Dbg1.refresh();
    fraEdit.setVisible(true);
    Dbg1.setVisible(true);
    return Dbg1.rowCount() > 0;
}

void frmNonDel::LoadByStatus() {
    ActionFilter filter;
    filter.mode = gNDAction;
    if (mEditFromEntry) filter.day = PickerDayOf(dtpDate);
    LoadGrid(SelectActions(filter));
    Dbg1.setFocus();
}

void frmNonDel::LoadFindDestinations() {
    const std::vector<std::string> origins = OriginsOfDay(*gMainConnection, PickerDayOf(dtpfraDate));
    if (origins.empty()) return;
    cboDest.clear();
    cboDest.setText({});
    for (const std::string& origin : origins) cboDest.addItem(origin);
}

void frmNonDel::ClearFindFields() {
    txtfraCNo.setText({});
    cboDest.setListIndex(-1);
    cboDest.setText({});
    txtfraFAdd.setText({});
}

std::optional<long long> frmNonDel::FindConsignment() const {
    if (Trim(txtfraCNo.text()).empty()) return std::nullopt;
    return LeadingNumber(txtfraCNo.text());
}

std::optional<std::string> frmNonDel::FindOrigin() const {
    std::string origin = Trim(cboDest.text());
    if (origin.empty()) return std::nullopt;
    return origin;
}

ActionFilter frmNonDel::FindFilter() const {
    ActionFilter filter;
    filter.mode = gNDAction;
    filter.day = PickerDayOf(dtpfraDate);
    return filter;
}

void frmNonDel::DateSearch() {
    txtfraCNo.setText({});
    txtfraFAdd.setText({});
    if (!LoadGrid(SelectActions(FindFilter()))) {
        Say(kNotFound, app().title());
        dtpfraDate.setFocus();
        return;
    }
    txtfraCNo.setFocus();
}

void frmNonDel::ConsignmentSearch() {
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

void frmNonDel::OriginSearch() {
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
    if (filter.origin && filter.consignNo)
        Dbg1.setFocus();
    else
        txtfraFAdd.setFocus();
}

// With an origin the consignment number is not asked for.
void frmNonDel::FromAddressSearch() {
    ActionFilter filter = FindFilter();
    filter.origin = FindOrigin();
    if (!filter.origin) filter.consignNo = FindConsignment();
    if (!txtfraFAdd.text().empty()) filter.fromAddressStart = txtfraFAdd.text();
    if (!LoadGrid(SelectActions(filter))) {
        Say(kNotFound, app().title());
        txtfraFAdd.setText({});
    }
    txtfraFAdd.setFocus();
}

void frmNonDel::FindFieldEscape() {
    dtpfraDate.setFocus();
    ClearFindFields();
}

void frmNonDel::CloseFindFrame() {
    if (mEditFromEntry) {
        txtDestCode.setFocus();
    } else {
        EnableEntryFields(false);
        cmdNew.setEnabled(true);
        cmdEdit.setEnabled(true);
        cmdExit.setFocus();
    }
    ClearFindFields();
    fraEdit.setVisible(false);
    lblDelete.setVisible(false);
}

} // namespace despatchly::nondelivery
