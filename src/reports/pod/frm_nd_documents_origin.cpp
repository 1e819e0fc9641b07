/*
 * Reports the documents of a date that were closed with a non-delivery reason, by origin. Return
 * on the date fills the list of origins; from there Show and Print use the list differently. Show
 * fills the grid for the ticked entry under the cursor, or for all origins, while Print makes a
 * separate sheet for every ticked origin. Both read through documents(), and the printed sheet
 * sets two documents side by side on a line.
 */
#include "reports/pod/frm_nd_documents_origin.h"

#include <array>

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "platform/ui/keys.h"
#include "platform/ui/text.h"

namespace despatchly::reports {

using namespace common;
using printing::Blanks;
using printing::LeftField;
using printing::NumberField;
using printing::TextPrint;

namespace {

// Lines of the date closed with a non-delivery reason whose return POD
// names a branch.
constexpr const char* kNotDelivered = " FROM RunsheetDetails r WHERE r.RunsheetDate = ? "
                                      "AND RTRIM(r.ReasonCode) NOT IN ('DE', 'DEL') AND RTRIM(r.ReasonCode) <> '' "
                                      "AND r.BranchCode IS NOT NULL";
// Completed by kNotDelivered, which starts with its own blank, and by an order added in
// originList.
constexpr const char* kOrigins = "SELECT DISTINCT r.Origin";
// The documents, with the name of their reason (none for an unknown code).
constexpr const char* kDocuments =
    "SELECT r.Origin, r.ConsignmentNo, m.ReasonName FROM RunsheetDetails r "
    "LEFT JOIN Run_ReasonMaster m ON m.ReasonCode = r.ReasonCode WHERE r.RunsheetDate = ? "
    "AND RTRIM(r.ReasonCode) NOT IN ('DE', 'DEL') AND RTRIM(r.ReasonCode) <> '' "
    "AND r.BranchCode IS NOT NULL AND r.AreaName IS NOT NULL AND r.DRSNo IS NOT NULL";
// Has to go between kDocuments and kDocumentOrder, as it extends the WHERE clause; its origin is
// the second parameter, after the date.
constexpr const char* kOfOrigin = " AND r.Origin = ?";
constexpr const char* kDocumentOrder = " ORDER BY r.Origin, r.RunsheetNo, r.SerialNo, r.ConsignmentNo";

constexpr const char* kPaperForm = "VKM2";
constexpr int kPageLines = 20;
constexpr int kRuleLength = 80;
constexpr double kLineGap = 30;
constexpr double kPhoneGap = 40;
constexpr int kOtherErrorBlanks = 5;
// Half a printed line is 3 + 1 + 12 + 1 + 22 = 39 characters. Two halves and the blank between
// them make 79, just inside the rule of 80, so widening a field by more than one character breaks
// the layout.
constexpr int kSerialWidth = 3;
constexpr int kConsignmentWidth = 12;
constexpr int kReasonWidth = 22;

constexpr std::array<GridColumn, 4> kColumns = {
    {{"SNo", 600}, {"Origin", 1200}, {"Con. No", 1200}, {"Reason Name", 3800}}};

} // namespace

frmNDDocumentsOrigin::frmNDDocumentsOrigin(ui::Application& app, gfx::Printers& printers,
                                           std::filesystem::path programFolder)
    : PodListScreen(app, printers, std::move(programFolder), "frmNDDocumentsOrigin"),
      lblTitle(add<ui::Label>("lblTitle")),
      lblFromDate(add<ui::Label>("lblFromDate")),
      dtpFromDate(add<ui::DatePicker>("dtpFromDate")),
      lblOrigin(add<ui::Label>("lblOrigin")),
      lstOrigin(add<ui::ListBox>("lstOrigin")),
      msgReturn(add<ui::FlexGrid>("msgReturn")),
      proBar(add<ui::ProgressBar>("proBar")),
      cmdShow(add<ui::CommandButton>("cmdShow")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")) {
    build();
    onLoad = [this] {
        setToday({&dtpFromDate});
        loadBackground();
        cmdShow.setEnabled(true);
        cmdPrint.setEnabled(false);
        LoadProgress(proBar);
    };
    onActivate = [this] { focusFirst({&dtpFromDate}); };
    defaultOnFocus(dtpFromDate);
    OnKeyDown(dtpFromDate, {{ui::key::Return,
                             [this] {
                                 // The origins are read only when the date passes the working
                                 // month check.
                                 if (inWorkingMonth(dtpFromDate, WorkingDay::Today))
                                     guarded([this] { originList(); });
                             }},
                            {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    OnKeyDown(lstOrigin, {{ui::key::Return, [this] { cmdShow.setFocus(); }}});
    WireGridKeys(msgReturn, cmdPrint, dtpFromDate);
    cmdShow.onClick = [this] { guarded([this] { show(); }); };
    cmdPrint.onClick = [this] { print(); };
    cmdExit.onClick = [this] { unload(); };
}

void frmNDDocumentsOrigin::build() {
    setCaption("Non-Delivery Documents Report Origin Wise.");
    fixSizeCentred(9480, 8160);
    lblTitle.setCaption("Non Delivery Documents - Origin Wise Report");
    lblTitle.move(1800, 120, 5880, 360);
    lblFromDate.setCaption("Return POD Date");
    lblFromDate.move(240, 660, 1560, 300);
    dtpFromDate.move(1800, 600, 1800, 360);
    ShowDayMonthYear({&dtpFromDate});
    lblOrigin.setCaption("Origin");
    lblOrigin.move(240, 1140, 1560, 300);
    // Several origins can be ticked at once, which Print depends on.
    lstOrigin.setMultiSelect(ui::MultiSelect::Simple);
    lstOrigin.move(240, 1440, 1560, 5160);
    msgReturn.move(1920, 1080, 7320, 5520);
    proBar.move(240, 6720, 9000, 240);
    PlaceButtons(2400, 7200, 1680, {&cmdShow, &cmdPrint, &cmdExit});
    ui::SetTabOrder({&dtpFromDate, &lstOrigin, &cmdShow, &msgReturn, &cmdPrint, &cmdExit});
    layoutGrid();
}

void frmNDDocumentsOrigin::layoutGrid() {
    LayoutGrid(msgReturn, kColumns);
    msgReturn.setFixedCols(0);
    msgReturn.setColAlignment(0, ui::CellAlign::RightCenter);
    for (int c = 1; c < static_cast<int>(kColumns.size()); ++c)
        msgReturn.setColAlignment(c, ui::CellAlign::LeftCenter);
}

void frmNDDocumentsOrigin::originList() {
    db::Recordset origins = gMainConnection->query(std::string(kOrigins) + kNotDelivered + " ORDER BY r.Origin",
                                                   {dateOf(dtpFromDate)});
    // Tested before the list is cleared, so a date without records leaves the list as it was and
    // the focus where it is.
    if (origins.eof()) {
        app().msgBox("Record Not Found ........!", ui::MsgIcon::Exclamation, gCompanyName);
        return;
    }
    lstOrigin.clear();
    // The query returns a single column, read by position.
    for (; !origins.eof(); origins.moveNext()) lstOrigin.addItem(origins.field(std::size_t{0}).asText());
    lstOrigin.setFocus();
}

db::Recordset frmNDDocumentsOrigin::documents(const std::optional<std::string>& origin) {
    // No origin means all of them. An empty text is not the same: it would be passed on as an
    // origin to match.
    if (!origin) return gMainConnection->query(std::string(kDocuments) + kDocumentOrder, {dateOf(dtpFromDate)});
    return gMainConnection->query(std::string(kDocuments) + kOfOrigin + kDocumentOrder, {dateOf(dtpFromDate), *origin});
}

void frmNDDocumentsOrigin::show() {
    layoutGrid();
    msgReturn.setVisible(true);
    // Only the entry under the list's cursor counts, and only when ticked.
    const int cursor = lstOrigin.listIndex();
    std::optional<std::string> origin;
    // The cursor is tested first, as a negative index names no entry. If the entry is not ticked,
    // `origin` stays unset and all origins are shown, even when others in the list are ticked.
    if (cursor >= 0 && lstOrigin.selected(cursor)) origin = Trim(lstOrigin.list(cursor));
    // The first callback writes one row per document, with the grid row as its serial; the second
    // puts the total into the last two columns.
    ShowRows(
        msgReturn, proBar, documents(origin), dtpFromDate,
        [](GridRows& grid, const db::Recordset& row) {
            grid.add({std::to_string(grid.row()), row["Origin"].asText(), row["ConsignmentNo"].asText(),
                      row["ReasonName"].asText()});
        },
        [](GridRows& grid, std::int64_t count) { grid.set({"", "", "No.of Docs", std::to_string(count)}); });
}

void frmNDDocumentsOrigin::print() {
    bool any = false;
    for (int i = 0; i < lstOrigin.listCount(); ++i) {
        if (!lstOrigin.selected(i)) continue;
        any = true;
        // False ends the whole run, so the origins further down are not printed.
        if (!PrintOriginSheet(Trim(lstOrigin.list(i)))) return;
    }
    if (!any) tellNoRows("Select the Origins to Print", std::string{});
}

bool frmNDDocumentsOrigin::PrintOriginSheet(const std::string& origin) {
    // Optional because the recordset is created inside the guarded call and has no value until
    // that succeeds.
    std::optional<db::Recordset> rows;
    // A failed read or an empty origin returns true, so print carries on with the next ticked
    // origin.
    if (!guarded([&] { rows = documents(origin); })) return true;
    // An origin in the list can still have no documents: the documents query also demands an area
    // name and a DRS number, which the origin query does not.
    if (rows->eof()) {
        tellNoRows("There is no record", std::string{});
        return true;
    }
    PrintList(
        {kPaperForm, kPageLines, kRuleLength, kLineGap, kOtherErrorBlanks},
        [&](TextPrint& out, std::int16_t pageNo) { PrintHeader(out, pageNo, origin); },
        [&](TextPrint& out, printing::ReportPages& pages) { return printSheet(out, pages, std::move(*rows)); });
    // Tells print whether the screen is still showing; if not, the remaining origins are skipped.
    return visible();
}

bool frmNDDocumentsOrigin::printSheet(TextPrint& out, printing::ReportPages& pages, db::Recordset rows) {
    std::int32_t docs = 0;
    // Each call uses up a row: it counts the document, copies its fields and then moves on. The
    // texts must be taken before moveNext, and the caller must have checked that a row is left.
    const auto document = [&] {
        ++docs;
        const std::string text[] = {NumberField(docs, kSerialWidth), gSpaces1,
                                    LeftNumber(rows["ConsignmentNo"].asText(), kConsignmentWidth), gSpaces1,
                                    LeftField(rows["ReasonName"].asText(), kReasonWidth)};
        rows.moveNext();
        return text[0] + text[1] + text[2] + text[3] + text[4];
    };
    while (!rows.eof()) {
        // The line is left open for the second half. Three documents give a line with 1 and 2,
        // then a line with 3 and blanks.
        out.print({document()}, gfx::LineEnd::No);
        if (rows.eof()) {
            // One blank and an empty half, 40 characters, fill the line to its usual 79 and end
            // it. The break skips the gap and the page count, as no further line follows.
            out.print({gSpaces1, Blanks(kSerialWidth), gSpaces1, Blanks(kConsignmentWidth), gSpaces1,
                       Blanks(kReasonWidth)});
            break;
        }
        out.print({gSpaces1, document()});
        out.gap(kLineGap);
        // Called once per full line, so a page is measured in lines of two documents.
        pages.afterLine();
    }
    PrintFooter(out, printing::Rule(kRuleLength), docs);
    out.endDoc();
    return true;
}

void frmNDDocumentsOrigin::PrintHeader(TextPrint& out, std::int16_t intPageNo, const std::string& origin) {
    PageTop top;
    top.gapBeforePhone = kPhoneGap;
    PrintPageTop(out, intPageNo, top);
    out.useTitleFont();
    out.printCentred(ui::asciiUpper("Non-Delivery Remainder"), gPageWidth, printing::Centring::TabToColumn);
    out.print();
    out.useNormalFont();
    // Bold covers the station line alone and is switched off before the rule.
    out.setBold(true);
    out.print({"Station : ", gSpaces1, origin, gSpaces10, "Date of Remainder : ",
               ui::formatDateTime(dtpFromDate.value(), "dd-MM-yy")});
    out.setBold(false);
    const std::string rule = printing::Rule(kRuleLength);
    out.print({rule});
    // The blanks place the captions over the data: 3 + 1 + 9 + 4 puts Reason Name at offset 17,
    // where 3 + 1 + 12 + 1 puts the reason. Another 11 + 10 + 2 reaches 40, the start of the
    // second half. A change to a field width must be repeated here.
    out.print({"SNo", gSpaces1, "ConsignNo", gSpaces4, "Reason Name", gSpaces10, gSpaces2, "SNo", gSpaces1,
               "ConsignNo", gSpaces4, "Reason Name"});
    out.print({rule});
}

} // namespace despatchly::reports
