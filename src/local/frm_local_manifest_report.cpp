#include "local/frm_local_manifest_report.h"

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "runsheet/entry/box_values.h"

#include <array>
#include <charconv>

namespace despatchly::local {

using namespace common;
using printing::Blanks;
using printing::LeftField;
using printing::RightField;
using printing::TextPrint;
using reports::GridColumn;
using reports::OnKeyDown;

namespace {

constexpr int kPageLines = 60;
constexpr int kRule = 80;
constexpr double kLineGap = 40;

constexpr std::array<GridColumn, 13> kColumns = {{{"Sl.No", 700},
                                                  {"Serial No", 900},
                                                  {"Origin", 1100},
                                                  {"Con. No", 1500},
                                                  {"Branch Code", 1500},
                                                  {"Weight", 1500},
                                                  {"Remarks", 2300},
                                                  {"R.S. No", 1100},
                                                  {"Area Code", 1200},
                                                  {"Staff Code", 1200},
                                                  {"NonDelvy Status", 1900},
                                                  {"Reason Code", 1400},
                                                  {"Remainder No", 1400}}};

// The columns left at the grid's general alignment; the rest are left and
// centred.
bool generalAligned(int col) { return col == 2 || col == 12; }

// The run sheet line of the consignment on the date with the lowest run
// sheet number.
constexpr const char* kRunsheetLine = "SELECT RunsheetNo, AreaCode, StaffCode FROM RunsheetDetails "
                                      "WHERE RunsheetDate = ? AND Origin = ? AND ConsignmentNo = ? "
                                      "ORDER BY RunsheetNo LIMIT 1";
// The non-delivery row of the consignment on the date, matched by its
// origin's station name, with the lowest reference number.
constexpr const char* kNonDeliveryRow =
    "SELECT n.Status, n.ReasonCode, n.RemainderNo FROM tab_NonDelivery n JOIN CityMaster c "
    "ON c.CityName = n.Destination WHERE c.CityCode = ? AND n.NDDate = ? AND n.ConsignNo = ? "
    "ORDER BY n.ReferenceNo LIMIT 1";

// A number as its shortest text: 0.25, 1.5, 0.
std::string plainNumber(const db::Value& value) {
    if (value.isNull())
        return {};
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value.asDouble());
    return error == std::errc() ? std::string(text, end) : value.asText();
}

std::string dayText(const db::DateTime& date, const char* format) {
    return ui::formatDateTime(runsheet::ToLocal(date), format);
}

// The entry time in the station's date-and-time form.
std::string entryTime(const db::Value& value) {
    if (value.isNull())
        return {};
    const db::DateTime time = value.asDateTime();
    return dayText(time, time.hasTime ? "dd-MM-yyyy HH:mm:ss" : "dd-MM-yyyy");
}

} // namespace

frmLocalManifestReport::frmLocalManifestReport(ui::Application& app, gfx::Printers& printers,
                                               std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmLocalManifestReport"),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      cboBranchCode(add<ui::ComboBox>("cboBranchCode")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      msgManifest(add<ui::FlexGrid>("msgManifest")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")) {
    LayOut();
    Wire();
    onLoad = [this] {
        setToday({&dtpFromDate});
        loadBackground();
        cmdShow.setEnabled(false);
        cmdPrint.setEnabled(true);
    };
    onActivate = [this] { dtpFromDate.setFocus(); };
}

void frmLocalManifestReport::LayOut() {
    setCaption("Local Manifest Report (HO - Branch).");
    fixSizeCentred(15360, 9000);
    add<ui::Label>("lblDate").setCaption("L Manifest Date");
    get<ui::Label>("lblDate").move(240, 600, 1600, 285);
    dtpFromDate.setFormat(ui::DateFormat::Custom);
    dtpFromDate.setCustomFormat("dd-MMM-yyyy");
    dtpFromDate.move(1920, 570, 1700, 330);
    add<ui::Label>("lblBranchCode").setCaption("Branch Code");
    get<ui::Label>("lblBranchCode").move(3960, 600, 1300, 285);
    cboBranchCode.setStyle(ui::ComboStyle::DropDownList);
    cboBranchCode.move(5340, 570, 1500, 330);
    msgManifest.move(240, 1140, 14880, 6540);
    msgManifest.setFontBold(true);
    int left = 5400;
    for (auto [button, caption] : {std::pair{&cmdShow, "&Show"}, {&cmdPrint, "&Print"}, {&cmdExit, "E&xit"}}) {
        button->setCaption(caption);
        button->move(left, 7920, 1500, 450);
        left += 1800;
    }
    FlexFormat();
}

void frmLocalManifestReport::Wire() {
    defaultOnFocus(dtpFromDate);
    OnKeyDown(dtpFromDate, {{ui::key::Return,
                             [this] {
                                 if (inWorkingMonth(dtpFromDate, reports::WorkingDay::Today))
                                     guarded([this] { Load_BranchCodes(); });
                             }},
                            {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    OnKeyDown(cboBranchCode, {{ui::key::Return,
                               [this] {
                                   cmdShow.setEnabled(true);
                                   cmdShow.setFocus();
                               }},
                              {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    OnKeyDown(msgManifest, {{ui::key::Return,
                             [this] {
                                 cmdPrint.setEnabled(true);
                                 cmdPrint.setVisible(true);
                                 cmdPrint.setFocus();
                             }},
                            {ui::key::Escape,
                             [this] {
                                 msgManifest.setVisible(false);
                                 dtpFromDate.setFocus();
                             }}});
    cmdShow.onClick = [this] {
        cmdShow.setEnabled(false);
        cmdPrint.setEnabled(false);
        guarded([this] { Show(); });
    };
    cmdPrint.onClick = [this] { Print(); };
    cmdExit.onClick = [this] { unload(); };
}

std::string frmLocalManifestReport::Branch() const { return Trim(cboBranchCode.text()); }

bool frmLocalManifestReport::Load_BranchCodes() {
    fillDistinct(cboBranchCode, gMainConnection->query("SELECT DISTINCT BranchCode FROM Run_LocalManifest "
                                                       "WHERE ManifestDate = ? ORDER BY BranchCode",
                                                       {dateOf(dtpFromDate)}));
    if (cboBranchCode.listCount() > 0) {
        cboBranchCode.setFocus();
        return true;
    }
    tellNoRows("Records Not Exist......!");
    dtpFromDate.setFocus();
    return false;
}

void frmLocalManifestReport::FlexFormat() {
    reports::LayoutGrid(msgManifest, kColumns);
    msgManifest.setFixedCols(0);
    msgManifest.setFontBold(true);
    for (int col = 0; col < static_cast<int>(kColumns.size()); ++col)
        msgManifest.setColAlignment(col, generalAligned(col) ? ui::CellAlign::General : ui::CellAlign::LeftCenter);
}

db::Recordset frmLocalManifestReport::BuildReportQuery() {
    std::string sql = "SELECT SerialNo, Origin, ConsignmentNo, BranchCode, Weight, Remarks, CreateDate "
                      "FROM Run_LocalManifest WHERE ManifestDate = ?";
    db::Params params{dateOf(dtpFromDate)};
    if (!Branch().empty()) {
        sql += " AND BranchCode = ?";
        params.push_back(Branch());
    }
    sql += " ORDER BY SerialNo, Origin, ConsignmentNo";
    return gMainConnection->query(sql, params);
}

void frmLocalManifestReport::Show() {
    FlexFormat();
    const db::DateTime date = dateOf(dtpFromDate);
    db::Recordset lines = BuildReportQuery();
    if (lines.eof()) {
        tellNoRows("RECORDS NOT FOUND");
        msgManifest.setVisible(false);
        dtpFromDate.setFocus();
        return;
    }
    db::Connection& month = *gMainConnection;
    reports::GridRows grid(msgManifest);
    for (int n = 1; !lines.eof(); lines.moveNext(), ++n) {
        const std::string origin = lines.field(1).asText();
        const db::Value number = lines.field(2);
        std::array<std::string, 3> runsheet, nonDelivery;
        db::Recordset line = month.query(kRunsheetLine, {date, origin, number});
        if (!line.eof())
            runsheet = {line.field(0).asText(), line.field(1).asText(), line.field(2).asText()};
        db::Recordset row = month.query(kNonDeliveryRow, {origin, date, number});
        if (!row.eof())
            nonDelivery = {row.field(0).asText(), row.field(1).asText(), row.field(2).asText()};
        const db::Value weight = lines.field(4);
        grid.add({std::to_string(n), lines.field(0).asText(), origin, number.asText(), lines.field(3).asText(),
                  weight.isNull() ? "" : runsheet::Fixed(weight.asDouble(), 3), lines.field(5).asText(), runsheet[0],
                  runsheet[1], runsheet[2], nonDelivery[0], nonDelivery[1], nonDelivery[2]});
    }
    msgManifest.setVisible(true);
    msgManifest.setSelectionMode(ui::GridSelection::ByRow);
    msgManifest.setFocus();
}

void frmLocalManifestReport::PrintHeader(TextPrint& out, int pageNo) {
    out.useNormalFont();
    out.setBold(false);
    out.print({Blanks(60), "Page No: ", RightField(std::to_string(pageNo), 3)});
    out.print();
    out.useTitleFont();
    out.printCentred(gCompanyName);
    out.print();
    out.printCentred(gCompanyCity);
    out.useNormalFont();
    out.gap(kLineGap);
    out.print({Blanks(56), "Phone No :", gMainBranchPhone});
    out.gap(kLineGap);
    out.print({"Local Manifest Report As on ", dayText(dateOf(dtpFromDate), "dd-MMM-yy"), " - ", Branch()});
    out.gap(kLineGap);
    out.print({printing::Rule(kRule)});
    out.print({"S No", Blanks(1), "Origin", Blanks(1), "Con. No", Blanks(8), "BCode", Blanks(1), "Weight", Blanks(1),
               "Remarks", Blanks(14), "Entry Time"});
    out.print({printing::Rule(kRule)});
}

void frmLocalManifestReport::Print() {
    printing::TextPrintErrors errors;
    errors.notConnectedText = "Printer Not Connected Contact ur Administrator";
    errors.notConnectedTitle = gCompanyName;
    errors.trailingBlanks = 4;
    errors.otherTitle = gCompanyName;
    cmdPrint.setEnabled(false);
    cmdShow.setEnabled(false);
    runPrint("VKM3", errors, {}, [&](TextPrint& out) {
        db::Recordset lines = BuildReportQuery();
        if (lines.eof()) {
            tellNoRows("RECORDS NOT FOUND");
            return false;
        }
        printing::ReportPages pages(out, kPageLines, printing::PageBreakRule::WhenFull,
                                    {[&](int pageNo) { PrintHeader(out, pageNo); },
                                     [&] { out.print({printing::Rule(kRule)}); },
                                     {}});
        pages.start();
        for (int n = 1; !lines.eof(); lines.moveNext(), ++n) {
            out.gap(kLineGap);
            out.print({RightField(std::to_string(n), 5) + " " + LeftField(lines.field(1).asText(), 5) + " " +
                       LeftField(lines.field(2).asText(), 14) + " " + LeftField(lines.field(3).asText(), 5) + " " +
                       LeftField(plainNumber(lines.field(4)), 7) + " " + LeftField(lines.field(5).asText(), 20) +
                       " " + LeftField(entryTime(lines.field(6)), 18)});
            pages.afterLine();
        }
        out.print({printing::Rule(kRule)});
        out.print({"Print Out Time : ", " ", reports::PrintOutTime(app())});
        out.endDoc();
        return true;
    });
    msgManifest.setVisible(false);
    dtpFromDate.setFocus();
}

} // namespace despatchly::local
