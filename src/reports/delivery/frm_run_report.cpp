#include "reports/delivery/frm_run_report.h"

#include <array>
#include <cctype>

#include "common/decimal_fields.h"
#include "common/focus_colors.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"
#include "reports/runsheet/entry_times.h"

namespace despatchly::reports {

using namespace common;

namespace {

using ui::CellAlign;

// The order list's entries and the fixed ordering each selects. A missing
// value sorts first; the line's own number keeps rows of equal keys in the
// order they were entered.
constexpr std::array<ListOrdering, 6> kOrderings = {{
    {"RunsheetDate,Origin,ConsignmentNo", "RunsheetDate, COALESCE(Origin, ''), COALESCE(ConsignmentNo, 0), LineId"},
    {"RunsheetDate,Origin,Weight", "RunsheetDate, COALESCE(Origin, ''), Weight, LineId"},
    {"RunsheetDate,Weight DESC", "RunsheetDate, Weight DESC, LineId"},
    {"RunsheetDate,Weight", "RunsheetDate, Weight, LineId"},
    {"RunsheetDate,RunsheetNo,Origin,ConsignmentNo",
     "RunsheetDate, RunsheetNo, COALESCE(Origin, ''), COALESCE(ConsignmentNo, 0), LineId"},
    {"RunsheetDate,AreaCode,Origin,ConsignmentNo",
     "RunsheetDate, COALESCE(AreaCode, ''), COALESCE(Origin, ''), COALESCE(ConsignmentNo, 0), LineId"},
}};

constexpr const char* kOrigins = "SELECT DISTINCT Origin FROM RunsheetDetails WHERE RunsheetDate >= ? "
                                 "AND RunsheetDate <= ? AND Origin IS NOT NULL ORDER BY Origin";
constexpr const char* kLines = "SELECT RunsheetDate, RunsheetNo, Origin, ConsignmentNo, Weight, AreaCode, StaffCode "
                               "FROM RunsheetDetails WHERE RunsheetDate >= ? AND RunsheetDate <= ? AND Weight >= ?";

constexpr int kDecimals = 3;

const std::array<AlignedColumn, 8> kColumns = {{{"S No", 700, CellAlign::RightCenter},
                                                {"RS Date", 1400, CellAlign::RightCenter},
                                                {"RS No.", 1400, CellAlign::LeftCenter},
                                                {"Origin", 1900, CellAlign::RightCenter},
                                                {"Consign No.", 1500, CellAlign::RightCenter},
                                                {"Weight", 1500},
                                                {"Area Code", 2000},
                                                {"Staff Code", 2000}}};

// The weight a box's text begins with ("2.5kg" reads 2.5), 0 when it
// begins with none.
db::Decimal leadingWeight(const std::string& text) {
    const std::string trimmed = Trim(text);
    std::size_t end = 0;
    bool point = false;
    while (end < trimmed.size() && (std::isdigit(static_cast<unsigned char>(trimmed[end])) ||
                                    (trimmed[end] == '.' && !point))) {
        point = point || trimmed[end] == '.';
        ++end;
    }
    std::string number = trimmed.substr(0, end);
    if (!number.empty() && number.back() == '.') number.pop_back();
    if (!number.empty() && number.front() == '.') number.insert(0, "0");
    return db::Decimal::tryParse(number).value_or(db::Decimal(0, kDecimals));
}

} // namespace

frmRunReport::frmRunReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmRunReport"),
      lblHeading(add<ui::Label>("lblHeading")),
      lblFromDate(add<ui::Label>("lblFromDate")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      lblToDate(add<ui::Label>("lblToDate")),
      dtpToDate(add<ui::DatePicker>("dtpToDate")),
      lblOrigin(add<ui::Label>("lblOrigin")),
      cboOrigin(add<ui::ComboBox>("cboOrigin")),
      lblWeight(add<ui::Label>("lblWeight")),
      txtWeight(add<ui::TextBox>("txtWeight")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdExcel(add<ui::CommandButton>("cmdExcel")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      msgGrid(add<ui::FlexGrid>("msgGrid")),
      lblOrderBy(add<ui::Label>("lblOrderBy")),
      cboOrderBy(add<ui::ComboBox>("cboOrderBy")) {
    build();
    onLoad = [this] {
        setToday({&dtpFromDate, &dtpToDate});
        FillOrderings(cboOrderBy, kOrderings);
        cboOrderBy.setListIndex(0);
    };
    onActivate = [this] { focusFirst({&dtpFromDate}); };
    const KeyStep toExit{ui::key::Escape, [this] { cmdExit.setFocus(); }};
    OnKeyDown(dtpFromDate, {{ui::key::Return, [this] { dtpToDate.setFocus(); }}, toExit});
    OnKeyDown(dtpToDate, {{ui::key::Return, [this] { toDateEntered(); }}, toExit});
    OnKeyPress(cboOrigin, {{ui::key::Return, [this] { txtWeight.setFocus(); }}, toExit});
    txtWeight.onGotFocus = [this] {
        HighlightText(txtWeight);
        FocusDecimalField(txtWeight, kDecimals);
    };
    txtWeight.onLostFocus = [this] {
        UnhighlightText(txtWeight);
        FormatDecimalField(txtWeight, kDecimals);
    };
    txtWeight.onKeyPress = [this](int& key) {
        if (key == ui::key::Return) {
            key = 0;
            if (Trim(txtWeight.text()).empty()) txtWeight.setText("0");
            cmdShow.setFocus();
        } else if (key == ui::key::Escape) {
            key = 0;
            txtWeight.setText("");
            cmdExit.setFocus();
        } else {
            FilterDecimalKey(key, txtWeight, kDecimals);
        }
    };
    cmdShow.onClick = [this] { show(); };
    cmdExcel.onClick = [this] { exportGrid(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmRunReport::build() {
    setCaption("Runsheet Weighted Consignment No. Report");
    move(0, 0, 13500, 8400);
    lblHeading.setCaption("Runsheet Weighted Consignment No. Report");
    lblHeading.setFont({"Verdana", 9.75, true});
    lblHeading.move(3750, 120, 6000, 300);
    const FilterPlace filters[] = {{lblFromDate, "From Date", dtpFromDate, 120, 1700},
                                   {lblToDate, "To Date", dtpToDate, 1920, 1700},
                                   {lblOrigin, "Origin", cboOrigin, 3720, 1200},
                                   {lblWeight, "Weight", txtWeight, 5020, 1000},
                                   {lblOrderBy, "Order By", cboOrderBy, 6120, 4200}};
    PlaceFilters(filters, 540);
    ShowDayMonthYear({&dtpFromDate, &dtpToDate});
    cboOrigin.setStyle(ui::ComboStyle::DropDownList);
    cboOrderBy.setStyle(ui::ComboStyle::DropDownList);
    txtWeight.setAlignment(ui::TextAlignment::Right);
    PlaceButtons({&cmdShow, &cmdExcel, &cmdExit}, 10440, 780, 960, 40);
    cmdShow.setCaption("&Show");
    cmdExcel.setCaption("&Excel");
    cmdExit.setCaption("E&xit");
    msgGrid.move(120, 1320, 13260, 6840);
    ui::SetTabOrder({&dtpFromDate, &dtpToDate, &cboOrigin, &txtWeight, &cmdShow, &cmdExcel, &cmdExit, &msgGrid,
                     &cboOrderBy});
}

void frmRunReport::GridAlignment() {
    LayoutGrid(msgGrid, kColumns);
    msgGrid.setFixedCols(0);
    msgGrid.setVisible(true);
}

void frmRunReport::toDateEntered() {
    if (periodInOrder(dtpFromDate, dtpToDate, "Select Correct To Date")) guarded([this] { LoadRunsheetOrigins(); });
}

void frmRunReport::LoadRunsheetOrigins() {
    cboOrigin.clear();
    if (!fillChoices(cboOrigin, gMainConnection->query(kOrigins, {dateOf(dtpFromDate), dateOf(dtpToDate)}))) {
        app().msgBox("There is No origin Details", ui::MsgIcon::Information);
        dtpToDate.setFocus();
        return;
    }
    cboOrigin.setFocus();
}

void frmRunReport::show() {
    GridAlignment();
    if (Trim(txtWeight.text()).empty()) txtWeight.setText("0");
    std::string sql = kLines;
    db::Params params{dateOf(dtpFromDate), dateOf(dtpToDate), leadingWeight(txtWeight.text())};
    const std::string origin = Trim(cboOrigin.text());
    if (!origin.empty()) {
        sql += " AND Origin = ?";
        params.push_back(origin);
    }
    sql += " ORDER BY " + OrderingOf(cboOrderBy, kOrderings);
    guarded([&] {
        db::Recordset rows = gMainConnection->query(sql, params);
        GridRows grid(msgGrid);
        for (std::int64_t serial = 1; !rows.eof(); rows.moveNext(), ++serial)
            grid.add({std::to_string(serial), StoredDateText(rows["RunsheetDate"], "dd-MM-yyyy"), rows["RunsheetNo"].asText(),
                      rows["Origin"].asText(), rows["ConsignmentNo"].asText(),
                      rows["Weight"].asDecimal(kDecimals).toString(), rows["AreaCode"].asText(),
                      rows["StaffCode"].asText()});
        shown_ = Shown{dtpFromDate.value(), dtpToDate.value(), origin};
    });
    if (msgGrid.canFocusNow()) msgGrid.setFocus();
}

// Named and headed after the grid's Show (the pickers and origin as they
// stand before any Show).
void frmRunReport::exportGrid() {
    const Shown labels = shown_.value_or(Shown{dtpFromDate.value(), dtpToDate.value(), Trim(cboOrigin.text())});
    ReportScreen::exportGrid(
        "Run_Report_" + ui::formatDateTime(labels.from, "ddMMMyy") + "_" + ui::formatDateTime(labels.to, "ddMMMyy"),
        msgGrid, labels.origin.empty() ? "Runsheet Report" : "Runsheet Report - Origin: " + labels.origin,
        "Runsheet From Date " + ui::formatDateTime(labels.from, "dd-MMM-yy") + " To Date : " +
            ui::formatDateTime(labels.to, "dd-MMM-yy"));
}

} // namespace despatchly::reports
