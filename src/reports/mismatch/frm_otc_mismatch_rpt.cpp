/*
 * Lists parcel manifest lines whose weight is below the OTC weight of the same origin and
 * consignment, and can raise those lines to the OTC weight. Return in the To Date box loads the
 * origins, Show fills the grid and builds one correction for each listed line, and Update sends
 * those corrections after a question. Update works from the list of the last Show and not from the
 * controls, so dates changed afterwards do not alter what it writes. Excel exports the grid, named
 * after the dates that Show kept.
 */
#include "platform/ui/application.h"
#include "reports/mismatch/frm_otc_mismatch_rpt.h"

#include <array>
#include <chrono>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/connection.h"
#include "platform/ui/keys.h"
#include "shell/server_values.h"

namespace despatchly::reports {

using namespace common;

namespace {

// Both ends of the period are included. The origins come from the manifest alone, without the OTC
// table, so an origin offered here may still list no line.
constexpr const char* kOrigins = "SELECT DISTINCT Origin FROM Run_HOTCManifest WHERE ManifestDate >= ? AND "
                                 "ManifestDate <= ? ORDER BY Origin";
// The parcel lines of the period with the OTC weight of their consignment;
// which of them are lighter is decided on the weights at three decimals.
constexpr const char* kLines =
    "SELECT h.ManifestDate, h.Destination, h.Origin, h.ConsignmentNo, h.Weight, o.Weight AS OTC_Weight "
    "FROM Run_HOTCManifest h JOIN tbl_OTC_Incoming o ON o.Origin = h.Origin AND o.ConsignNo = h.ConsignmentNo "
    "WHERE h.ManifestDate >= ? AND h.ManifestDate <= ?";
// Goes between kLines and kOrder, and its leading space keeps it apart from the question mark that
// ends kLines. Its parameter is therefore the third, after the two dates.
constexpr const char* kOfOrigin = " AND h.Origin = ?";
constexpr const char* kOrder = " ORDER BY h.ManifestDate, h.Origin, h.ConsignmentNo";
// One listed line takes the OTC weight, unless it has been made as heavy
// since.
constexpr const char* kCorrect =
    "UPDATE Run_HOTCManifest SET Weight = ?, ModiUser = ?, ModiDate = SERVER_NOW() WHERE Origin = ? AND "
    "ConsignmentNo = ? AND ManifestDate = ? AND Weight < ?";
// Stored once no line of that key is lighter than the OTC weight.
constexpr const char* kCorrected =
    "SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM Run_HOTCManifest WHERE Origin = ? AND ConsignmentNo = ? AND "
    "ManifestDate = ? AND Weight < ?)";

constexpr ui::CellAlign kLeft = ui::CellAlign::LeftCenter, kRight = ui::CellAlign::RightCenter,
                        kGeneral = ui::CellAlign::General;
// The order must match the seven texts that ShowOtcMismatch() adds for each line.
const std::array<AlignedColumn, 7> kColumns = {{{"IMF Date", 1300, kRight},
                                                {"Destination", 1600, kGeneral},
                                                {"Origin", 1700, kLeft},
                                                {"Consign No", 1700, kLeft},
                                                {"IMF Wgt", 1700, kRight},
                                                {"OTC Wgt", 1700, kGeneral},
                                                {"Diff Wgt", 1700, kGeneral}}};
constexpr int kRowHeight = 300;

// Brings a weight to three decimals whether the column is a floating-point or another numeric
// kind, so that the comparison and the difference work on the figures the grid shows. A null
// weight counts as 0.000, so a null OTC weight is not above a manifest weight of zero or more and
// lists nothing.
db::Decimal WeightOf(const db::Value& value) {
    if (value.isNull()) return db::Decimal(0, 3);
    return value.kind() == db::Value::Kind::Real ? db::Decimal::fromDouble(value.asDouble(), 3) : value.asDecimal(3);
}

} // namespace

frmOTCMismatch_Rpt::frmOTCMismatch_Rpt(ui::Application& app, gfx::Printers& printers,
                                       std::filesystem::path programFolder)
    : PodReportScreen(app, printers, std::move(programFolder), "frmOTCMismatch_Rpt"),
      lblHeading(add<ui::Label>("lblHeading")),
      lblFromDate(add<ui::Label>("lblFromDate")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      lblToDate(add<ui::Label>("lblToDate")),
      dtpToDate(add<ui::DatePicker>("dtpToDate")),
      lblOrigin(add<ui::Label>("lblOrigin")),
      cboOrigin(add<ui::ComboBox>("cboOrigin")),
      lblDiff(add<ui::Label>("lblDiff")),
      txtDiff(add<ui::TextBox>("txtDiff")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdExcel(add<ui::CommandButton>("cmdExcel")),
      cmdUpdate(add<ui::CommandButton>("cmdUpdate")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      msgGrid(add<ui::FlexGrid>("msgGrid")) {
    build();
    onLoad = [this] {
        guarded([this] {
            // The day comes from the server, not from this computer's clock. Only year, month and
            // day are taken over, so both pickers start at midnight.
            const db::DateTime today = shell::GetServerDate();
            const std::chrono::local_seconds day{std::chrono::local_days{
                std::chrono::year{today.year} / static_cast<unsigned>(today.month) / static_cast<unsigned>(today.day)}};
            dtpFromDate.setValue(day);
            dtpToDate.setValue(day);
        });
    };
    onActivate = [this] { focusFirst({&dtpFromDate}); };
    const KeyStep toExit{ui::key::Escape, [this] { cmdExit.setFocus(); }};
    OnKeyDown(dtpFromDate, {{ui::key::Return, [this] { dtpToDate.setFocus(); }}, toExit});
    OnKeyDown(dtpToDate, {{ui::key::Return,
                           [this] {
                               // The origins are read only for a period that passes the order
                               // check; otherwise the list stays as it was.
                               if (periodInOrder(dtpFromDate, dtpToDate, "Check From Date or To Date"))
                                   LoadOtcOrigins();
                           }},
                          toExit});
    OnKeyDown(txtDiff, {{ui::key::Return,
                         [this] {
                             // A blank difference is written out as 0.000, which ShowOtcMismatch()
                             // takes as no minimum.
                             if (Trim(txtDiff.text()).empty()) txtDiff.setText("0.000");
                             cmdShow.setFocus();
                         }},
                        toExit});
    WireWeightBox(txtDiff);
    cmdShow.onClick = [this] { ShowOtcMismatch(); };
    cmdExcel.onClick = [this] { excel(); };
    cmdUpdate.onClick = [this] { update(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmOTCMismatch_Rpt::build() {
    setCaption("OTC Mismatch Report");
    fixSizeCentred(12600, 8400);
    lblHeading.setCaption("OTC vs Incoming Manifest Mismatch Report");
    lblHeading.setFontBold(true);
    lblHeading.move(3000, 120, 6600, 360);
    const std::array<RowFilter, 4> filters = {{{lblFromDate, "IMF From Date", dtpFromDate},
                                               {lblToDate, "IMF To Date", dtpToDate},
                                               {lblOrigin, "Origin", cboOrigin},
                                               {lblDiff, "Weight Diff (>)", txtDiff}}};
    PlaceFilterRow(filters, {.left = 240, .step = 3000, .captionTop = 600, .captionWidth = 2760, .boxTop = 900});
    txtDiff.setText("0.000");
    ShowDayMonthYear({&dtpFromDate, &dtpToDate});
    PlaceButtons(2400, 1500, 1920, {&cmdShow, &cmdExcel, &cmdUpdate, &cmdExit});
    cmdUpdate.setCaption("&Update");
    msgGrid.move(120, 2100, 12240, 5880);
    ui::SetTabOrder(
        {&dtpFromDate, &dtpToDate, &cboOrigin, &cmdShow, &cmdExcel, &cmdUpdate, &cmdExit, &msgGrid, &txtDiff});
}

// The list is emptied before the query, so origins of an earlier period do not remain when the new
// one has none or the query fails. Focus then goes to the difference box, or back to To Date when
// nothing was found.
void frmOTCMismatch_Rpt::LoadOtcOrigins() {
    cboOrigin.clear();
    guarded([this] {
        if (!fillChoices(cboOrigin, gMainConnection->query(kOrigins, {dateOf(dtpFromDate), dateOf(dtpToDate)}))) {
            app().msgBox("There is No Origin ", ui::MsgIcon::Information);
            dtpToDate.setFocus();
            return;
        }
        txtDiff.setFocus();
    });
}

// Sets the heights of the rows that exist at this moment; rows added later get theirs at the end
// of ShowOtcMismatch().
void frmOTCMismatch_Rpt::FormatOtcMismatchGrid() {
    LayoutGrid(msgGrid, kColumns);
    msgGrid.setFixedCols(0);
    for (int r = 0; r < msgGrid.rows(); ++r) msgGrid.setRowHeight(r, kRowHeight);
}

void frmOTCMismatch_Rpt::ShowOtcMismatch() {
    FormatOtcMismatchGrid();
    // Text that does not parse as a number gives 0.000, so it sets no minimum instead of stopping
    // the report.
    const db::Decimal least = db::Decimal::tryParse(Trim(txtDiff.text())).value_or(db::Decimal(0, 3));
    const std::string origin = Trim(cboOrigin.text());
    std::string sql = kLines;
    db::Params params{dateOf(dtpFromDate), dateOf(dtpToDate)};
    // A blank origin lists all origins. The condition and its parameter are added together,
    // because the parameters are matched to the question marks by position.
    if (!origin.empty()) {
        sql += kOfOrigin;
        params.emplace_back(origin);
    }
    sql += kOrder;
    guarded([&] {
        std::vector<WeightCorrection> listed;
        GridRows grid(msgGrid);
        for (db::Recordset rows = gMainConnection->query(sql, params); !rows.eof(); rows.moveNext()) {
            const db::Decimal imf = WeightOf(rows["Weight"]), otc = WeightOf(rows["OTC_Weight"]);
            const db::Decimal difference = otc - imf;
            // Keeps a line only when it is lighter and the difference reaches the minimum. With
            // 1.200 on the manifest and 1.700 as OTC weight the difference is 0.500: a minimum of
            // 0.500 lists the line, 0.501 skips it, and 0.000 lists it like any other lighter
            // line.
            if (!(imf < otc) || (least != db::Decimal(0, 3) && difference < least)) continue;
            grid.add({DateText(rows["ManifestDate"], "yyyy-MM-dd"), rows["Destination"].asText(),
                      rows["Origin"].asText(), rows["ConsignmentNo"].asText(), imf.toString(), otc.toString(),
                      difference.toString()});
            // The values follow the question marks of kCorrect and kCorrected, and the OTC weight
            // comes twice in the first: as the new weight and as the limit. The key is passed as
            // read, not as the grid's text. It holds no destination, so two lines of one key are
            // both raised by the first correction. If a key has OTC weights 2.000 and 3.000, the
            // line ends at 3.000 in either order, because a heavier line is not lowered.
            listed.push_back({kCorrect,
                              {otc, gUserName, rows["Origin"], rows["ConsignmentNo"], rows["ManifestDate"], otc},
                              kCorrected,
                              {rows["Origin"], rows["ConsignmentNo"], rows["ManifestDate"], otc}});
        }
        // The empty row below the last line is only kept without lines.
        if (grid.row() > 1) msgGrid.setRows(grid.row());
        // Repeated here because the rows added since FormatOtcMismatchGrid() have not had their
        // height set.
        for (int r = 0; r < msgGrid.rows(); ++r) msgGrid.setRowHeight(r, kRowHeight);
        // Replaced only after the last row has been read, so update() never works on a half-built
        // list.
        listed_ = std::move(listed);
        // The order counts: excel() asks for the From date at position 0 and the To date at
        // position 1.
        keepShown({dateOf(dtpFromDate), dateOf(dtpToDate)});
    });
}

void frmOTCMismatch_Rpt::update() {
    // No value means that no Show has completed yet, and the button does nothing. An empty list
    // means that a Show found no lighter line, which is told below.
    if (!listed_) return;
    if (listed_->empty()) {
        app().msgBox("There is No Weight to Update", ui::MsgIcon::Information);
        cmdExit.setFocus();
        return;
    }
    if (app().msgBox("Do You Want to Update " + std::to_string(listed_->size()) + " Lines?", ui::MsgIcon::Question, {},
                     ui::MsgButtons::YesNo, 2) != ui::MsgResult::Yes)
        return;
    long long written = 0;
    // The message gives the count that the write returned, not the number of listed lines. The
    // list is kept, so a second Update sends the same corrections again; lines already at the OTC
    // weight then fail the "Weight < ?" test and stay as they are. The grid keeps the old weights
    // until the next Show.
    if (guarded([&] { written = WriteWeightCorrections(*listed_); }))
        app().msgBox("Successfully Saved: " + std::to_string(written) + " Lines", ui::MsgIcon::Information);
    cmdExit.setFocus();
}

void frmOTCMismatch_Rpt::excel() {
    const db::DateTime from = shownDate(0, dtpFromDate), to = shownDate(1, dtpToDate);
    exportGrid("OTC_Mismatch_Rpt_" + DateText(from, "yyyy-MM-dd") + "_" + DateText(to, "yyyy-MM-dd"), msgGrid,
               "OTC Mismatch Report", "From Date:" + DateText(from, "dd-MM-yyyy") + "-" + DateText(to, "dd-MM-yyyy"));
    cmdExit.setFocus();
}

} // namespace despatchly::reports
