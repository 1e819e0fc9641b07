#include "nondelivery/letters/frm_misroute_letter.h"

#include "common/picker_dates.h"
#include "common/shared_state.h"
#include "nondelivery/cls_non_delivery.h"
#include "nondelivery/letters/nd_letter_layout.h"
#include "platform/db/error.h"
#include "platform/gfx/printers.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "runsheet/entry/box_values.h"

#include <array>

namespace despatchly::nondelivery {

using namespace common;
using printing::Blanks;
using printing::LeftField;
using printing::NumberField;
using printing::TextPrint;

namespace {

constexpr const char* kDestinations =
    "SELECT DISTINCT Destination FROM tab_NonDelivery WHERE Status = 'Misroute' AND NDDate = ?";
constexpr const char* kMisroutes = "SELECT * FROM tab_NonDelivery WHERE Status = 'Misroute' AND NDDate = ?";
constexpr const char* kOfDestination = " AND Destination = ?";
constexpr const char* kOrder = " ORDER BY ReferenceNo";
constexpr int kRule = 80;
constexpr double kListGap = 50;

constexpr std::array<reports::GridColumn, 4> kColumns = {
    {{"SNo", 600}, {"Booking Date", 1200}, {"Con. No", 1200}, {"Forward", 3800}}};

std::string bookingText(const db::Value& value) {
    return value.isNull() ? "" : ui::formatDateTime(runsheet::ToLocal(value.asDateTime()), "dd-MM-yyyy");
}

printing::TextPrintErrors letterErrors() {
    printing::TextPrintErrors errors;
    errors.notConnectedText = "Printer Not Connected. Please Contact Your Administrator.";
    errors.notConnectedIcon = ui::MsgIcon::Critical;
    errors.notConnectedTitle = "Printer Error";
    errors.silentOn396 = true;
    errors.otherShown = printing::TextPrintErrors::Shown::NumberAndDescription;
    errors.separator = " : ";
    errors.trailingBlanks = 5;
    errors.otherIcon = ui::MsgIcon::Critical;
    errors.otherTitle = gCompanyName;
    errors.databaseTitle = gCompanyName;
    return errors;
}

} // namespace

frmMisrouteLetter::frmMisrouteLetter(ui::Application& app, gfx::Printers& printers,
                                     std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmMisrouteLetter"),
      lblTitle(add<ui::Label>("lblTitle")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      lstOrigin(add<ui::ListBox>("lstOrigin")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      msgReturn(add<ui::FlexGrid>("msgReturn")),
      proBar(add<ui::ProgressBar>("proBar")) {
    LayOut();
    Wire();
    onLoad = [this] {
        setToday({&dtpFromDate});
        loadBackground();
        cmdShow.setEnabled(true);
        cmdPrint.setEnabled(false);
        proBar.setMin(0);
        proBar.setMax(1000);
        proBar.setVisible(false);
    };
    onActivate = [this] { focusFirst({&dtpFromDate}); };
}

void frmMisrouteLetter::LayOut() {
    setCaption("Misroute Letter");
    fixSizeCentred(9600, 7200);
    lblTitle.setCaption("Non Delivery Documents - Origin Wise Report");
    lblTitle.setFontBold(true);
    lblTitle.move(1800, 120, 6000, 375);
    add<ui::Label>("lblFromDate").setCaption("Return POD Date");
    get<ui::Label>("lblFromDate").move(240, 690, 1700, 285);
    dtpFromDate.setFormat(ui::DateFormat::Custom);
    dtpFromDate.setCustomFormat("dd-MMM-yyyy");
    dtpFromDate.move(2040, 660, 1700, 330);
    add<ui::Label>("lblOrigin").setCaption("Origin");
    get<ui::Label>("lblOrigin").move(240, 1170, 1700, 285);
    lstOrigin.setMultiSelect(ui::MultiSelect::Simple);
    lstOrigin.move(2040, 1140, 3000, 1500);
    int top = 660;
    for (auto [button, caption] : {std::pair{&cmdShow, "&Show"}, {&cmdPrint, "&Print"}, {&cmdExit, "E&xit"}}) {
        button->setCaption(caption);
        button->move(6600, top, 1500, 450);
        top += 600;
    }
    msgReturn.move(240, 2820, 9000, 3600);
    proBar.move(240, 6480, 9000, 240);
    ui::SetTabOrder({&dtpFromDate, &lstOrigin, &cmdExit, &cmdShow, &cmdPrint, &msgReturn});
    FormatMisrouteLetterGrid();
}

void frmMisrouteLetter::Wire() {
    using reports::OnKeyDown;
    dtpFromDate.onGotFocus = [this] {
        DefaultPickerDate(dtpFromDate);
        lstOrigin.clear();
    };
    OnKeyDown(dtpFromDate, {{ui::key::Return,
                             [this] {
                                 if (inWorkingMonth(dtpFromDate, reports::WorkingDay::Today))
                                     guarded([this] { LoadDestinations(); });
                             }},
                            {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    OnKeyDown(lstOrigin, {{ui::key::Return, [this] { cmdShow.setFocus(); }}});
    OnKeyDown(msgReturn, {{ui::key::Return,
                           [this] {
                               cmdPrint.setEnabled(true);
                               cmdPrint.setFocus();
                           }},
                          {ui::key::Escape, [this] { dtpFromDate.setFocus(); }}});
    cmdShow.onClick = [this] { guarded([this] { Show(); }); };
    cmdPrint.onClick = [this] { Print(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmMisrouteLetter::LoadDestinations() {
    db::Recordset rows = gMainConnection->query(kDestinations, {dateOf(dtpFromDate)});
    if (rows.eof()) {
        app().msgBox("Record Not Found ........!", ui::MsgIcon::Exclamation, gCompanyName);
        dtpFromDate.setFocus();
        return;
    }
    lstOrigin.clear();
    for (; !rows.eof(); rows.moveNext())
        lstOrigin.addItem(rows.field(0).asText());
    lstOrigin.setFocus();
}

void frmMisrouteLetter::FormatMisrouteLetterGrid() {
    reports::LayoutGrid(msgReturn, kColumns);
    msgReturn.setFixedCols(0);
    msgReturn.setVisible(true);
    msgReturn.setColAlignment(0, ui::CellAlign::RightCenter);
    for (int col = 1; col < 4; ++col)
        msgReturn.setColAlignment(col, ui::CellAlign::LeftCenter);
}

void frmMisrouteLetter::Show() {
    FormatMisrouteLetterGrid();
    const int current = lstOrigin.listIndex();
    const bool one = current >= 0 && lstOrigin.selected(current);
    db::Params params{dateOf(dtpFromDate)};
    if (one)
        params.push_back(runsheet::TrimBlanks(lstOrigin.list(current)));
    db::Recordset rows =
        gMainConnection->query(std::string(kMisroutes) + (one ? kOfDestination : "") + kOrder, params);
    if (rows.eof()) {
        app().msgBox("Records Not Found ", ui::MsgIcon::Information);
        dtpFromDate.setFocus();
        return;
    }
    proBar.setMax(static_cast<int>(rows.recordCount()));
    proBar.setValue(0);
    proBar.setVisible(true);
    reports::GridRows grid(msgReturn);
    long long documents = 0;
    for (; !rows.eof(); rows.moveNext()) {
        grid.add({std::to_string(grid.row()), bookingText(rows["BookingDate"]), rows["ConsignNo"].asText(),
                  rows["FDestination"].asText()});
        ++documents;
        if (proBar.value() < proBar.max())
            proBar.setValue(proBar.value() + 1);
    }
    grid.set({"", "", "No.of Docs", std::to_string(documents)});
    msgReturn.setFocus();
    proBar.setVisible(false);
}

void frmMisrouteLetter::Print() {
    for (int entry = 0; entry < lstOrigin.listCount(); ++entry) {
        lstOrigin.setListIndex(entry);
        if (lstOrigin.selected(entry) && !PrintMisrouteLetter()) {
            unload();
            return;
        }
    }
}

bool frmMisrouteLetter::PrintMisrouteLetter() {
    const std::string destination = runsheet::TrimBlanks(lstOrigin.text());
    const db::DateTime date = dateOf(dtpFromDate);
    std::optional<db::Recordset> rows;
    if (!guarded([&] {
            rows = gMainConnection->query(std::string(kMisroutes) + kOfDestination + kOrder, {date, destination});
        }))
        return true;
    if (rows->eof()) {
        app().msgBox("There is no record", ui::MsgIcon::Information);
        return true;
    }
    const bool printed = runPrint("VKM2", letterErrors(), {}, [&](TextPrint& out) {
        PrintMisrouteLetterHead(out, date, (*rows)["ConsignNo"].asText(), destination);
        out.gap(kListGap);
        out.print({printing::Rule(kRule)});
        out.print({std::string("SNo") + Blanks(1) + "Booking" + Blanks(4) + "Consignment No" + Blanks(5) +
                   "Destination"},
                  gfx::LineEnd::No);
        out.print();
        out.print({printing::Rule(kRule)});
        out.gap(kListGap);
        int serial = 0;
        for (; !rows->eof(); rows->moveNext()) {
            out.print({NumberField(++serial, 3) + " " + LeftField(bookingText((*rows)["BookingDate"]), 12) +
                       " " + LeftField((*rows)["ConsignNo"].asText(), 15) + " " +
                       LeftField((*rows)["FDestination"].asText(), 22)},
                      gfx::LineEnd::No);
            out.gap(kListGap);
            out.print();
        }
        out.print({printing::Rule(kRule)});
        out.print();
        out.print({"This is for your kind information."});
        out.print();
        out.print({"Thanking You", Blanks(50), "Yours Faithfully,"});
        out.print();
        out.print();
        out.endDoc();
        return true;
    });
    // An unreachable printer ends the printing; any other failure ends only
    // this destination's letter.
    return printed || printers().current().isAvailable();
}

void frmMisrouteLetter::PrintMisrouteLetterHead(TextPrint& out, const db::DateTime& date, const std::string& consignNo,
                                                const std::string& destination) {
    std::optional<db::Recordset> row = gNonDelivery().GetActionRecords("tab_NonDelivery", "NDDate", db::Value(date),
                                                                      "ConsignNo", consignNo, "", "", "Destination",
                                                                      destination, "Status", "Misroute");
    if (!row || row->eof())
        throw db::DbError(db::DbError::Code::NoCurrentRecord, "the misroute row of " + consignNo + " is gone");
    letters::PrintMisrouteHeadOfRow(out, *row);
    out.print({Blanks(9), "You have sent the below mentioned consignment to us instead of"});
    out.print();
    out.print({"the following VKM Destinations. We have redirected the same to the following"});
    out.print();
    out.print({"VKM Destinations. So you are requsted to contact the following"});
    out.print();
    out.print({"VKM Destinations for future correspondence."});
    out.print();
}

} // namespace despatchly::nondelivery
