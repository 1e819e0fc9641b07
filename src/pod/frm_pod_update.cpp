#include "pod/frm_pod_update.h"

#include <array>
#include <chrono>

#include "common/shared_state.h"
#include "platform/db/connection.h"
#include "platform/db/lost_commit.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"

namespace despatchly::pod {

using namespace common;
using reports::GridColumn;
using reports::OnKeyDown;

namespace {

constexpr const char* kListed =
    "SELECT RunsheetDate, Origin, ConsignmentNo, ReturnPODDate, PODScanTime, ReasonCode FROM RunsheetDetails "
    "WHERE ReturnPODDate >= ? AND ReturnPODDate <= ? AND (Origin = 'ZNP' OR Origin = 'INV') "
    "AND ConsignmentNo IN (SELECT ConsignmentNo FROM Invoice WHERE DeliveryStatus = 'N') "
    "ORDER BY RunsheetDate, ConsignmentNo";
constexpr const char* kUpdate =
    "UPDATE Invoice SET PODScanDate = ?, PODRemarks = ?, DeliveryStatus = ? WHERE ConsignmentNo = ?";
// A booking as the update leaves it, for a commit whose answer was lost.
constexpr const char* kUpdated =
    "SELECT 1 FROM Invoice WHERE PODScanDate = ? AND PODRemarks = ? AND DeliveryStatus = ? AND ConsignmentNo = ?";

const std::array<GridColumn, 7> kColumns = {{{"S.No", 800},
                                                 {"Runsheet Date", 1500},
                                                 {"Origin", 1000},
                                                 {"Consignment No", 1900},
                                                 {"Rtn POD Date", 1500},
                                                 {"Rtn POD ScanTime", 1900},
                                                 {"Reason Code", 1400}}};
constexpr std::array<ui::CellAlign, 7> kAlignments = {
    ui::CellAlign::RightCenter, ui::CellAlign::LeftCenter,  ui::CellAlign::LeftCenter, ui::CellAlign::RightCenter,
    ui::CellAlign::RightCenter, ui::CellAlign::RightCenter, ui::CellAlign::General};
constexpr int kProgressMax = 100;

std::string DayText(const db::Value& value, const char* format) {
    if (value.isNull()) return {};
    const db::DateTime d = value.asDateTime();
    using namespace std::chrono;
    return ui::formatDateTime(
        local_seconds{local_days{year{d.year} / month{static_cast<unsigned>(d.month)} / day{static_cast<unsigned>(d.day)}}},
        format);
}

// Exactly "DE" or "DEL" as stored counts as delivered.
bool Delivered(const std::string& reason) { return reason == "DE" || reason == "DEL"; }

} // namespace

frmPODUpdate::frmPODUpdate(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmPODUpdate"),
      lblTitle(add<ui::Label>("lblTitle")),
      lblFromDate(add<ui::Label>("lblFromDate")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      lblToDate(add<ui::Label>("lblToDate")),
      dtpToDate(add<ui::DatePicker>("dtpToDate")),
      msgGrid(add<ui::FlexGrid>("msgGrid")),
      prgBar(add<ui::ProgressBar>("prgBar")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdUpdae(add<ui::CommandButton>("cmdUpdae")),
      cmdExcel(add<ui::CommandButton>("cmdExcel")),
      cmdExit(add<ui::CommandButton>("cmdExit")) {
    build();
    onLoad = [this] {
        setToday({&dtpFromDate, &dtpToDate});
        prgBar.setVisible(false);
    };
    onActivate = [this] { focusFirst({&dtpFromDate}); };
    const reports::KeyStep toExit{ui::key::Escape, [this] { cmdExit.setFocus(); }};
    OnKeyDown(dtpFromDate, {{ui::key::Return, [this] { dtpToDate.setFocus(); }}, toExit});
    OnKeyDown(dtpToDate, {{ui::key::Return,
                           [this] {
                               if (dtpFromDate.date() > dtpToDate.date()) {
                                   tell("Select Correct To Date");
                                   dtpToDate.setFocus();
                                   return;
                               }
                               cmdShow.setFocus();
                           }},
                          toExit});
    cmdShow.onClick = [this] { guarded([this] { showLines(); }); };
    cmdUpdae.onClick = [this] { update(); };
    cmdExcel.onClick = [this] { PODGrid_ExportExcel(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmPODUpdate::build() {
    setCaption("Local Return POD Details Update");
    fixSizeCentred(10800, 7200);
    lblTitle.setCaption("Local Delivery Return POD Update");
    lblTitle.setFontBold(true);
    lblTitle.move(3240, 120, 4320, 360);
    lblFromDate.setCaption("From Rtn POD Date");
    lblFromDate.move(240, 660, 1800, 300);
    dtpFromDate.move(2040, 600, 1680, 360);
    lblToDate.setCaption("To Rtn POD Date");
    lblToDate.move(4080, 660, 1680, 300);
    dtpToDate.move(5760, 600, 1680, 360);
    for (ui::DatePicker* picker : {&dtpFromDate, &dtpToDate}) {
        picker->setFormat(ui::DateFormat::Custom);
        picker->setCustomFormat("dd-MMM-yyyy");
    }
    msgGrid.move(240, 1140, 10320, 4800);
    prgBar.setMin(0);
    prgBar.setMax(kProgressMax);
    prgBar.move(240, 6000, 10320, 240);
    const std::array<std::pair<ui::CommandButton*, const char*>, 4> buttons = {
        {{&cmdShow, "&Show"}, {&cmdUpdae, "&Update"}, {&cmdExcel, "&Excel"}, {&cmdExit, "E&xit"}}};
    int left = 2520, tab = 2;
    dtpFromDate.setTabIndex(0);
    dtpToDate.setTabIndex(1);
    for (const auto& [button, caption] : buttons) {
        button->setCaption(caption);
        button->move(left, 6360, 1215, 420);
        button->setTabIndex(tab++);
        left += 1440;
    }
    msgGrid.setTabIndex(tab);
    PODGrid_Format();
}

void frmPODUpdate::tell(const std::string& text) { app().msgBox(text, ui::MsgIcon::Information, app().title()); }

void frmPODUpdate::PODGrid_Format() {
    reports::LayoutGrid(msgGrid, kColumns);
    msgGrid.setFixedCols(0);
    for (int c = 0; c < static_cast<int>(kColumns.size()); ++c)
        msgGrid.setColAlignment(c, kAlignments[static_cast<std::size_t>(c)]);
}

void frmPODUpdate::stepProgress() {
    prgBar.setValue(prgBar.value() + 1 >= kProgressMax ? 1 : prgBar.value() + 1);
}

void frmPODUpdate::showLines() {
    listed_.clear();
    prgBar.setValue(1);
    prgBar.setVisible(true);
    PODGrid_Format();
    db::Recordset rows = gMainConnection->query(kListed, {dateOf(dtpFromDate), dateOf(dtpToDate)});
    if (rows.eof()) {
        tell("There is No Entries to Update");
        prgBar.setVisible(false);
        cmdExit.setFocus();
        return;
    }
    reports::GridRows grid(msgGrid);
    for (int serial = 1; !rows.eof(); rows.moveNext(), ++serial) {
        const std::string reason = rows["ReasonCode"].asText();
        grid.add({std::to_string(serial), DayText(rows["RunsheetDate"], "dd-MMM-yyyy"), rows["Origin"].asText(),
                  rows["ConsignmentNo"].asText(), DayText(rows["ReturnPODDate"], "dd-MMM-yyyy"),
                  rows["PODScanTime"].asText(), reason});
        listed_.push_back({rows["ConsignmentNo"], rows["ReturnPODDate"], reason});
        stepProgress();
    }
    prgBar.setVisible(false);
    msgGrid.setFocus();
}

void frmPODUpdate::update() {
    prgBar.setValue(1);
    prgBar.setVisible(true);
    // The listed bookings are written together or not at all.
    const bool written = guarded([this] {
        db::Transaction transaction(*gMainConnection);
        db::Params last;
        for (const Listed& line : listed_) {
            const bool delivered = Delivered(line.reasonCode);
            last = {line.returnPodDate, std::string(delivered ? "GOOD" : "NDEL"), std::string(delivered ? "D" : "N"),
                    line.consignmentNo};
            gMainConnection->execute(kUpdate, last);
            stepProgress();
        }
        // The bookings were written together: the last one as written tells
        // a lost commit answer made.
        db::CommitOrReadBack(*gMainConnection, {kUpdated, last}, [&] { transaction.commit(); });
    });
    prgBar.setVisible(false);
    if (!written) return;
    tell("Successfully Updated");
    guarded([this] { showLines(); });
}

void frmPODUpdate::PODGrid_ExportExcel() {
    const auto text = [](const ui::DatePicker& picker, const char* format) {
        return ui::formatDateTime(picker.value(), format);
    };
    exportGrid("Local_Rtn_POD_" + text(dtpFromDate, "ddMMMyy") + "_" + text(dtpToDate, "ddMMMyy"), msgGrid,
               "Local Delivery Return POD Details Report",
               "From - " + text(dtpFromDate, "dd-MMM-yyyy") + " To -" + text(dtpToDate, "dd-MMM-yyyy"),
               common::HeadingBlock::TitlesOnly);
}

} // namespace despatchly::pod
