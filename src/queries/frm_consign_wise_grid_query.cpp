/*
 * Looks up a consignment in two steps and shows what became of it. Enter in the number box lists
 * the origins found for that number; Enter in the origin box then searches with number and origin
 * together. The run sheet lines come first and decide the rest: without any, the post cards and
 * non-delivery actions are not queried. The three grids take their layout from the column tables
 * at the top, whose order the rows must follow.
 */
#include "queries/frm_consign_wise_grid_query.h"

#include <array>

#include "common/shared_state.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "queries/query_texts.h"

namespace despatchly::queries {

using namespace common;
using reports::GridColumn;
using reports::GridRows;
using reports::OnKeyDown;

namespace {

constexpr const char* kForm = "frmConsignWiseGridQuery";
// Fourteen digits fit well within the long long that the number is turned into.
constexpr int kMaxDigits = 14;

// fillRunsheetGrid() adds its six cells in this order, so a column moved here must be moved there.
const std::array<GridColumn, 6> kRunsheetColumns = {
    {{"RS Date", 1400}, {"RunSheet No", 1500}, {"Sl.No.", 900}, {"Area", 3200}, {"Staff", 2800}, {"Mode", 1500}}};
const std::array<GridColumn, 4> kNonDeliveryColumns = {
    {{"Date", 1400}, {"Action Type", 2900}, {"Reason/Remarks", 3000}, {"Address", 3900}}};
const std::array<GridColumn, 3> kPostCardColumns = {{{"S.No", 500}, {"P.Date", 1500}, {"Post Card Reason", 6000}}};
// Positions in kNonDeliveryColumns, counted from 0, of the columns whose cells may be merged.
constexpr int kReasonColumn = 2;
constexpr int kAddressColumn = 3;

// N comes from the table itself, so the alignment loop covers the columns of whichever table is
// passed. Without byRow the grid's selection mode is not set here.
template <std::size_t N>
void Layout(ui::FlexGrid& grid, const std::array<GridColumn, N>& columns, bool byRow) {
    reports::LayoutGrid(grid, columns);
    for (int c = 0; c < static_cast<int>(N); ++c) grid.setColAlignment(c, ui::CellAlign::LeftCenter);
    if (byRow) grid.setSelectionMode(ui::GridSelection::ByRow);
}

} // namespace

frmConsignWiseGridQuery::frmConsignWiseGridQuery(ui::Application& app, gfx::Printers& printers,
                                                 std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), kForm),
      lblTitle(add<ui::Label>("lblTitle")),
      lblConNo(add<ui::Label>("lblConNo")),
      txtConsignMentNo(add<ui::TextBox>("txtConsignMentNo")),
      lblOrigin(add<ui::Label>("lblOrigin")),
      cboOrigin(add<ui::ComboBox>("cboOrigin")),
      lblRunsheet(add<ui::Label>("lblRunsheet")),
      msgRunsheetDetails(add<ui::FlexGrid>("msgRunsheetDetails")),
      lblNonDelivery(add<ui::Label>("lblNonDelivery")),
      lblStatusCaption(add<ui::Label>("lblStatusCaption")),
      lblDeliveryStatus(add<ui::Label>("lblDeliveryStatus")),
      msgDeliveryDetails(add<ui::FlexGrid>("msgDeliveryDetails")),
      lblPost(add<ui::Label>("lblPost")),
      msg(add<ui::FlexGrid>("msg")) {
    build();
    onLoad = [this] {
        loadBackground();
        FormatRunsheetGrid();
        FormatNonDeliveryGrid();
        FormatPostCardGrid();
        // The post card grid stays hidden until a search finds cards.
        showPostCards(false);
    };
    onActivate = [this] { focusFirst({&txtConsignMentNo}); };
    WireNumberBox(txtConsignMentNo);
    OnKeyDown(txtConsignMentNo, {{ui::key::Return, [this] { guarded([this] { numberEntered(); }); }},
                                 {ui::key::Escape, [this] { unload(); }}});
    // Copied into each table of handlers, so it can be used after this constructor ends; it holds
    // nothing but `this`.
    const auto back = [this] { txtConsignMentNo.setFocus(); };
    OnKeyDown(cboOrigin, {{ui::key::Return, [this] { guarded([this] { originEntered(); }); }},
                          {ui::key::Escape, back}});
    OnKeyDown(msgRunsheetDetails, {{ui::key::Escape, back}});
    OnKeyDown(msgDeliveryDetails, {{ui::key::Escape, back}});
}

void frmConsignWiseGridQuery::build() {
    setCaption("Consignment Wise Report");
    move(0, 0, 15360, 10800);
    lblTitle.setCaption("Runsheet Query");
    lblTitle.setFontSize(14.25);
    lblTitle.setFontBold(true);
    lblTitle.move(240, 120, 14880, 420);
    lblConNo.setCaption("Con. No.");
    lblConNo.move(240, 720, 1000, 300);
    txtConsignMentNo.move(1320, 660, 2000, 360);
    txtConsignMentNo.setMaxLength(kMaxDigits);
    lblOrigin.setCaption("Origin");
    lblOrigin.move(3600, 720, 800, 300);
    cboOrigin.setStyle(ui::ComboStyle::DropDownList);
    cboOrigin.move(4440, 660, 1500, 360);
    lblRunsheet.setCaption("Runsheet Details");
    lblRunsheet.move(240, 1200, 3000, 300);
    msgRunsheetDetails.move(240, 1500, 14880, 3000);
    lblNonDelivery.setCaption("Non Delivery Details");
    lblNonDelivery.move(240, 4680, 3000, 360);
    lblStatusCaption.setCaption("Delivery Status :");
    lblStatusCaption.move(5400, 4680, 1800, 360);
    // Stays on the screen until a search sets or empties it.
    lblDeliveryStatus.setCaption("status");
    lblDeliveryStatus.setFontName("Arial");
    lblDeliveryStatus.setFontSize(14.25);
    lblDeliveryStatus.setFontBold(true);
    lblDeliveryStatus.setForeColor(gfx::rgb(255, 255, 0));
    lblDeliveryStatus.move(7260, 4620, 3600, 420);
    msgDeliveryDetails.move(240, 5100, 14880, 2700);
    lblPost.setCaption("Post Card Entry");
    lblPost.move(240, 8040, 1800, 300);
    msg.move(2160, 7980, 8400, 2400);
    ui::SetTabOrder({&txtConsignMentNo, &cboOrigin, &msgRunsheetDetails, &msgDeliveryDetails, &msg});
}

void frmConsignWiseGridQuery::FormatRunsheetGrid() { Layout(msgRunsheetDetails, kRunsheetColumns, true); }

void frmConsignWiseGridQuery::FormatNonDeliveryGrid() { Layout(msgDeliveryDetails, kNonDeliveryColumns, false); }

void frmConsignWiseGridQuery::FormatPostCardGrid() { Layout(msg, kPostCardColumns, true); }

void frmConsignWiseGridQuery::showPostCards(bool shown) {
    lblPost.setVisible(shown);
    msg.setVisible(shown);
}

void frmConsignWiseGridQuery::numberEntered() {
    const std::optional<long long> entered = EnteredNumber(*this, txtConsignMentNo);
    if (!entered) return;
    // The query comes before the list is cleared, so the earlier origins remain if it throws.
    db::Recordset origins = PrintedOrigins(*entered);
    cboOrigin.clear();
    if (origins.eof()) {
        app().msgBox("This Consignment Does Not Exists on this Date", ui::MsgIcon::Information, gCompanyName);
        txtConsignMentNo.setText("");
        lblDeliveryStatus.setCaption("");
        FormatRunsheetGrid();
        FormatNonDeliveryGrid();
        showPostCards(false);
        txtConsignMentNo.setFocus();
        return;
    }
    for (; !origins.eof(); origins.moveNext()) cboOrigin.addItem(origins["Origin"].asText());
    // The first origin is chosen in advance, so one more Enter is enough to search when there is a
    // single origin.
    cboOrigin.setListIndex(0);
    cboOrigin.setFocus();
}

void frmConsignWiseGridQuery::originEntered() {
    // The number is read from the box again, not kept from numberEntered().
    const long long number = DigitsValue(txtConsignMentNo.text());
    const std::string origin = ChosenText(cboOrigin);
    FormatRunsheetGrid();
    FormatNonDeliveryGrid();
    bool delivered = false;
    // With no lines for this pair the status is emptied, the post cards are hidden and the focus
    // is not moved, so another origin can be tried.
    if (!fillRunsheetGrid(number, origin, delivered)) {
        lblDeliveryStatus.setCaption("");
        showPostCards(false);
        return;
    }
    FillPostCardGrid(origin);
    fillNonDeliveryGrid(number, origin);
    lblDeliveryStatus.setCaption(delivered ? "Delivered" : "Not Delivered");
    txtConsignMentNo.setFocus(); // its got-focus selects the number for the next one
}

bool frmConsignWiseGridQuery::fillRunsheetGrid(long long number, const std::string& origin, bool& delivered) {
    // The inner join drops a line whose AreaCode is not in Run_AreaMaster. The order by date, run
    // sheet and serial number matters beyond display: the last row sets the delivery status.
    db::Recordset lines = gMainConnection->query(
        "SELECT r.RunsheetDate, r.RunsheetNo, r.SerialNo, a.AreaName, r.StaffCode, r.RunsheetMode, r.DeliveryStatus "
        "FROM RunsheetDetails r INNER JOIN Run_AreaMaster a ON a.AreaCode = r.AreaCode "
        "WHERE r.ConsignmentNo = ? AND r.Origin = ? ORDER BY r.RunsheetDate, r.RunsheetNo, r.SerialNo",
        {number, origin});
    if (lines.eof()) return false;
    GridRows rows(msgRunsheetDetails);
    for (; !lines.eof(); lines.moveNext()) {
        // A Null run sheet number is shown as 0.
        const db::Value& runsheetNo = lines["RunsheetNo"];
        rows.add({DateText(lines["RunsheetDate"], "dd-MMM-yyyy"), runsheetNo.isNull() ? "0" : runsheetNo.asText(),
                  lines["SerialNo"].asText(), lines["AreaName"].asText(), lines["StaffCode"].asText(),
                  lines["RunsheetMode"].asText()});
        // Overwritten by each row, so the last one counts: a line marked D followed by a later one
        // without it gives false, and the screen says Not Delivered.
        delivered = lines["DeliveryStatus"].asText() == "D";
    }
    return true;
}

void frmConsignWiseGridQuery::FillPostCardGrid(const std::string& origin) {
    // This table's column is Orgin, not Origin as in RunsheetDetails, and the number is bound as
    // text; going through DigitsValue() writes 00123 as 123.
    db::Recordset cards = gMainConnection->query(
        "SELECT EntryDate, PostCardReason FROM PostCardEntry WHERE ConsignmentNo = ? AND Orgin = ? "
        "ORDER BY EntryDate, PostCardId",
        {std::to_string(DigitsValue(txtConsignMentNo.text())), origin});
    if (cards.eof()) {
        showPostCards(false);
        return;
    }
    // The grid may have been filled for an earlier consignment, so it is laid out again before the
    // new rows are added.
    FormatPostCardGrid();
    showPostCards(true);
    GridRows rows(msg);
    // The serial number counts the rows shown, from 1; it is not PostCardId.
    for (long long serial = 1; !cards.eof(); cards.moveNext(), ++serial)
        rows.add({std::to_string(serial), DateText(cards["EntryDate"], "dd-MM-yyyy"), cards["PostCardReason"].asText()});
}

void frmConsignWiseGridQuery::fillNonDeliveryGrid(long long number, const std::string& origin) {
    db::Recordset actions = NonDeliveryActions(number, origin);
    FillActionRows(msgDeliveryDetails, actions, false);
    // Merging is switched on for the reason and address columns; date and action type are not
    // marked for it.
    msgDeliveryDetails.setMergeCol(kReasonColumn, true);
    msgDeliveryDetails.setMergeCol(kAddressColumn, true);
    msgDeliveryDetails.setMergeCells(ui::GridMerge::Free);
}

} // namespace despatchly::queries
