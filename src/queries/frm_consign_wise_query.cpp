/*
 * Looks up one consignment by run sheet date, number and origin and shows what the database holds
 * for it in three frames. Enter drives the entry in a fixed order: dateEntered opens the number
 * box, numberEntered fills the origin list for that number and date, and originEntered calls
 * showRunsheetLine and showManifestLine. The steps share the input controls, which are enabled as
 * their turn comes, and results_, the list of value labels that build fills and ResultControlClear
 * blanks. A timer calls flash to recolour the delivery status, independently of the lookup.
 */
#include "queries/frm_consign_wise_query.h"

#include <array>
#include <cmath>

#include "common/shared_state.h"
#include "platform/db/connection.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "queries/query_texts.h"

namespace despatchly::queries {

using namespace common;
using reports::OnKeyDown;
using reports::WorkingDay;

namespace {

constexpr const char* kForm = "frmConsignWiseQuery";
// Sixteen digits stay below 10^16, which fits the long long that carries the number through the
// lookups.
constexpr int kMaxDigits = 16;
constexpr int kFlashMilliseconds = 1000;
constexpr gfx::Color kFrameBack = gfx::rgb(45, 72, 108);
constexpr gfx::Color kTitleGreen = gfx::rgb(0, 255, 0);
constexpr gfx::Color kWhite = gfx::rgb(255, 255, 255);
constexpr gfx::Color kValueYellow = gfx::rgb(255, 255, 0);
constexpr int kFieldHeight = 300;
constexpr int kRowStep = 420;

} // namespace

// The control references are bound first, so build and the handlers can use them. build has to run
// before onLoad fires, because ControlClear blanks just the labels that build has put into
// results_.
frmConsignWiseQuery::frmConsignWiseQuery(ui::Application& app, gfx::Printers& printers,
                                         std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), kForm),
      lblTitle(add<ui::Label>("lblTitle")),
      lblDate(add<ui::Label>("lblDate")),
      dtpDate(add<ui::DatePicker>("dtpDate")),
      lblConNo(add<ui::Label>("lblConNo")),
      txtConsignMentNo(add<ui::TextBox>("txtConsignMentNo")),
      lblOrigin(add<ui::Label>("lblOrigin")),
      cboOrigin(add<ui::ComboBox>("cboOrigin")),
      tmrStatus(add<ui::Timer>("tmrStatus")),
      fraRunsheet(add<ui::Frame>("fraRunsheet")),
      fraManifest(add<ui::Frame>("fraManifest")),
      fraDelivery(add<ui::Frame>("fraDelivery")),
      lblRunsheetNoVal(add<ui::Label>("lblRunsheetNoVal")),
      lblSlnoVal(add<ui::Label>("lblSlnoVal")),
      lblAreaVal(add<ui::Label>("lblAreaVal")),
      lblStaffVal(add<ui::Label>("lblStaffVal")),
      lblModeVal(add<ui::Label>("lblModeVal")),
      lblBranchVal(add<ui::Label>("lblBranchVal")),
      lblMfNoVal(add<ui::Label>("lblMfNoVal")),
      lblMfSlnoVal(add<ui::Label>("lblMfSlnoVal")),
      lblRemarksVal(add<ui::Label>("lblRemarksVal")),
      lblDeliveryStatus(add<ui::Label>("lblDeliveryStatus")),
      lblReasonVal(add<ui::Label>("lblReasonVal")),
      lblConsignorName(add<ui::Label>("lblConsignorName")),
      lblConsignorAddress1(add<ui::Label>("lblConsignorAddress1")),
      lblConsignorAddress2(add<ui::Label>("lblConsignorAddress2")),
      lblStatus(add<ui::Label>("lblStatus")),
      lblRemNoFDesti(add<ui::Label>("lblRemNoFDesti")),
      random_(std::random_device{}()) {
    build();
    // Loading leaves the date as the one enabled input; the number box and the origin list wait
    // for dateEntered and numberEntered.
    onLoad = [this] {
        loadBackground();
        ControlClear();
        txtConsignMentNo.setEnabled(false);
        cboOrigin.setEnabled(false);
        dtpDate.setEnabled(true);
        setToday({&dtpDate});
    };
    onActivate = [this] { focusFirst({&dtpDate}); };
    defaultOnFocus(dtpDate);
    WireNumberBox(txtConsignMentNo);
    // Esc closes the window here, while in the number box and the origin list it only goes back to
    // the date.
    OnKeyDown(dtpDate, {{ui::key::Return, [this] { dateEntered(); }}, {ui::key::Escape, [this] { unload(); }}});
    OnKeyDown(txtConsignMentNo, {{ui::key::Return, [this] { guarded([this] { numberEntered(); }); }},
                                 {ui::key::Escape, [this] { backToDate(); }},
                                 {ui::key::Up,
                                  [this] {
                                      // dateEntered disabled the date, so it is enabled again
                                      // before it takes the focus. Unlike backToDate, this step
                                      // leaves the number box enabled.
                                      dtpDate.setEnabled(true);
                                      dtpDate.setFocus();
                                  }}});
    OnKeyDown(cboOrigin, {{ui::key::Return, [this] { guarded([this] { originEntered(); }); }},
                          {ui::key::Escape, [this] { backToDate(); }}});
    tmrStatus.onTimer = [this] { flash(); };
}

// Sets up the three inputs, then lays out the frames from one table of fields. The value labels
// already exist as members; their captions are created here, since nothing refers to them later.
void frmConsignWiseQuery::build() {
    setCaption("Runsheet -  Query Form");
    move(0, 0, 11520, 8280);
    lblTitle.setCaption("Query");
    lblTitle.setFontSize(14.25);
    lblTitle.setFontBold(true);
    lblTitle.move(240, 120, 11040, 420);
    // The caption spans 660 to 960 from top to bottom, so the control at 960 starts right beneath
    // it.
    const auto place = [](ui::Label& label, const char* caption, ui::Control& control, int left, int width) {
        label.setCaption(caption);
        label.move(left, 660, width, kFieldHeight);
        control.move(left, 960, width, 360);
    };
    place(lblDate, "Runsheet Date", dtpDate, 240, 1800);
    place(lblConNo, "Con. No.", txtConsignMentNo, 2280, 2400);
    place(lblOrigin, "Origin", cboOrigin, 4920, 1500);
    dtpDate.setFormat(ui::DateFormat::Custom);
    dtpDate.setCustomFormat("dd-MMM-yyyy");
    txtConsignMentNo.setMaxLength(kMaxDigits);
    // A drop-down list takes no free text, so the origin is one of those numberEntered has found.
    cboOrigin.setStyle(ui::ComboStyle::DropDownList);
    tmrStatus.setInterval(kFlashMilliseconds);

    fraRunsheet.setCaption("Run Sheet Details");
    fraRunsheet.move(240, 1560, 5400, 2640);
    fraManifest.setCaption("Manifest Details");
    fraManifest.move(5880, 1560, 5400, 2640);
    fraDelivery.setCaption("Delivery   Details");
    fraDelivery.move(240, 4440, 11040, 3480);
    for (ui::Frame* frame : {&fraRunsheet, &fraManifest, &fraDelivery}) {
        frame->setBackColor(kFrameBack);
        frame->setForeColor(kTitleGreen);
        frame->setFontName("Arial");
        frame->setFontSize(9.75);
        frame->setFontBold(true);
    }
    // A field: its caption (none when empty) at the left of its frame's row
    // and its value beside it.
    struct Field {
        ui::Frame& frame;
        // An empty name means that no caption label is created for this row.
        const char* captionName;
        const char* caption;
        ui::Label& value;
        // Counted from 0 within the frame, not across the form.
        int row;
    };
    // Each value label belongs in this table, because the loop below also registers it in
    // results_. A label left out would keep the text of the previous consignment when the results
    // are cleared.
    const std::array<Field, 16> fields = {{{fraRunsheet, "lblRunsheetNo", "D.R.S. No.", lblRunsheetNoVal, 0},
                                           {fraRunsheet, "lblSlno", "Sl. No.", lblSlnoVal, 1},
                                           {fraRunsheet, "lblArea", "Area", lblAreaVal, 2},
                                           {fraRunsheet, "lblStaff", "Staff", lblStaffVal, 3},
                                           {fraRunsheet, "lblMode", "Mode", lblModeVal, 4},
                                           {fraManifest, "lblBranch", "Branch", lblBranchVal, 0},
                                           {fraManifest, "lblMfNo", "Mfno.", lblMfNoVal, 1},
                                           {fraManifest, "lblMfSlno", "Slno.", lblMfSlnoVal, 2},
                                           {fraManifest, "lblRemarks", "Remarks", lblRemarksVal, 3},
                                           {fraDelivery, "", "", lblDeliveryStatus, 0},
                                           {fraDelivery, "lblReason", "Reason", lblReasonVal, 1},
                                           {fraDelivery, "lblConsignor", "Consignor", lblConsignorName, 2},
                                           {fraDelivery, "", "", lblConsignorAddress1, 3},
                                           {fraDelivery, "", "", lblConsignorAddress2, 4},
                                           {fraDelivery, "", "", lblStatus, 5},
                                           {fraDelivery, "", "", lblRemNoFDesti, 6}}};
    for (const Field& field : fields) {
        // Row 0 lies at 300 and each further row 420 lower. Row 6 of the delivery frame therefore
        // starts at 2820 and ends at 3120, inside the frame's height of 3480.
        const int top = 300 + field.row * kRowStep;
        if (*field.captionName) {
            ui::Label& caption = add<ui::Label>(field.captionName);
            caption.setContainer(&field.frame);
            caption.setCaption(field.caption);
            caption.setBackColor(kFrameBack);
            caption.setForeColor(kWhite);
            caption.setFontName("Arial");
            caption.setFontSize(9.75);
            caption.setFontBold(true);
            caption.move(120, top, 1320, kFieldHeight);
        }
        // The label is put into its frame before it is moved, since top and left are counted from
        // the frame and not from the form.
        field.value.setContainer(&field.frame);
        field.value.setBackColor(kFrameBack);
        field.value.setForeColor(kValueYellow);
        field.value.setFontName("Arial");
        field.value.setFontSize(9.75);
        field.value.setFontBold(true);
        // The value starts at 1560 and is 1680 narrower than its frame, which leaves 120 free at
        // the right: in a frame 5400 wide it gets 3720 and ends at 5280.
        field.value.move(1560, top, field.frame.width() - 1680, kFieldHeight);
        results_.push_back(&field.value);
    }
    // These settings must follow the loop, which gives this label the common yellow, size and
    // position as well. White is also the state from which flash picks its next colour.
    lblDeliveryStatus.setForeColor(kWhite);
    lblDeliveryStatus.setFontSize(11.25);
    lblDeliveryStatus.move(120, 300, 4000, 360);
    ui::SetTabOrder({&dtpDate, &txtConsignMentNo, &cboOrigin});
}

// The date and the enabled state of the inputs are not touched; onLoad sets those itself after
// this call.
void frmConsignWiseQuery::ControlClear() {
    ResultControlClear();
    txtConsignMentNo.setText("");
    cboOrigin.clear();
}

// Only the captions go. The colours stay, so the flashing of the delivery status carries on from
// the state it is in.
void frmConsignWiseQuery::ResultControlClear() {
    for (ui::Label* field : results_) field->setCaption("");
}

// Each tick makes one change: coloured text turns white, white text gets a random colour. At an
// interval of 1000 milliseconds a full cycle takes two seconds.
void frmConsignWiseQuery::flash() {
    if (lblDeliveryStatus.foreColor() != kWhite) {
        lblDeliveryStatus.setForeColor(kWhite);
        return;
    }
    std::uniform_real_distribution<double> fraction(0.0, 1.0);
    // The fraction runs from 0 to 1, so the rounded part lies in 0 to 255; 0.5 gives 127.5 and is
    // rounded to 128.
    const auto part = [&] { return static_cast<int>(std::lround(fraction(random_) * 255)); };
    // Red and green are drawn in statements of their own because C++ leaves the evaluation order
    // of arguments open; blue is then the last draw. If all three came out as 255, the text would
    // stay white and the next tick would draw again.
    const int red = part();
    const int green = part();
    lblDeliveryStatus.setForeColor(gfx::rgb(red, green, part()));
}

// The old results go before the date is checked, so a refused date leaves a blank form and not the
// details of another day.
void frmConsignWiseQuery::dateEntered() {
    ResultControlClear();
    if (!inWorkingMonth(dtpDate, WorkingDay::Picked)) return;
    txtConsignMentNo.setText("");
    txtConsignMentNo.setEnabled(true);
    txtConsignMentNo.setFocus();
    // The date is locked last, once the focus has moved on. It stays locked while a number is
    // entered, so that the number and origin steps work on the date that was checked.
    dtpDate.setEnabled(false);
}

// The entered number and the shown results stay until Enter on the date, where dateEntered clears
// them.
void frmConsignWiseQuery::backToDate() {
    dtpDate.setEnabled(true);
    dtpDate.setFocus();
    txtConsignMentNo.setEnabled(false);
    cboOrigin.setEnabled(false);
}

// Without a usable number nothing changes. Otherwise the origins are read again for each number,
// so the list does not mix those of two consignments.
void frmConsignWiseQuery::numberEntered() {
    const std::optional<long long> entered = EnteredNumber(*this, txtConsignMentNo);
    if (!entered) return;
    cboOrigin.clear();
    db::Recordset origins = PrintedOrigins(*entered, dateOf(dtpDate));
    if (origins.eof()) {
        app().msgBox("This Consignment Does Not exists on this Date", ui::MsgIcon::Information, gCompanyName);
        txtConsignMentNo.setText("");
        txtConsignMentNo.setFocus();
        return;
    }
    for (; !origins.eof(); origins.moveNext()) cboOrigin.addItem(origins["Origin"].asText());
    // The end-of-rows test above guarantees at least one item, so index 0 exists. With a single
    // origin the user just presses Enter.
    cboOrigin.setListIndex(0);
    cboOrigin.setEnabled(true);
    cboOrigin.setFocus();
    txtConsignMentNo.setEnabled(false);
}

// Date, number and origin are read once, before any control changes, so both lookups work on the
// same three values.
void frmConsignWiseQuery::originEntered() {
    const db::DateTime date = dateOf(dtpDate);
    const long long number = DigitsValue(txtConsignMentNo.text());
    const std::string origin = ChosenText(cboOrigin);
    // Enabled ahead of the queries: if one of them throws, the lines after it are skipped, but the
    // date can still be used.
    dtpDate.setEnabled(true);
    showRunsheetLine(date, number, origin);
    showManifestLine(date, number, origin);
    dtpDate.setFocus();
    cboOrigin.setEnabled(false);
}

// Fills the run sheet and delivery frames. A non-delivery action takes precedence over the
// delivery status stored on the line itself.
void frmConsignWiseQuery::showRunsheetLine(const db::DateTime& date, long long number, const std::string& origin) {
    db::Recordset line = gMainConnection->query(
        "SELECT r.RunsheetNo, r.SerialNo, a.AreaName, r.StaffCode, r.RunsheetMode, r.DeliveryStatus, r.ReasonCode, "
        "r.ConsignorName, r.ConsignorAddress1, r.ConsignorAddress2 "
        "FROM RunsheetDetails r INNER JOIN Run_AreaMaster a ON a.AreaCode = r.AreaCode "
        "WHERE r.RunsheetDate = ? AND r.ConsignmentNo = ? AND r.Origin = ? ORDER BY r.RunsheetNo, r.SerialNo",
        {date, number, origin});
    // The inner join drops a line whose area code is not in Run_AreaMaster, which then counts as
    // not found. Of several matching lines, the one with the lowest run sheet number and then
    // serial number is shown.
    if (line.eof()) return;
    lblRunsheetNoVal.setCaption(line["RunsheetNo"].asText());
    lblSlnoVal.setCaption(line["SerialNo"].asText());
    lblAreaVal.setCaption(line["AreaName"].asText());
    lblStaffVal.setCaption(line["StaffCode"].asText());
    lblModeVal.setCaption(line["RunsheetMode"].asText());
    // This label sits in the manifest frame but is filled here, from the shared branch name and
    // not from the manifest row.
    lblBranchVal.setCaption(gMainBranchName);

    // The action is matched by the city name that belongs to the origin, where the run sheet line
    // above is matched by the origin text itself.
    db::Recordset action = gMainConnection->query(
        "SELECT ToAddr1, ToAddr2, ToAddr3, ReasonCode, Status, RemainderNo, FDestination FROM tab_NonDelivery "
        "WHERE NDDate = ? AND ConsignNo = ? AND Destination = ? ORDER BY ReferenceNo",
        {date, number, CityNameOf(origin)});
    if (!action.eof()) {
        lblDeliveryStatus.setCaption("Not Delivered");
        lblConsignorName.setCaption(action["ToAddr1"].asText());
        lblConsignorAddress1.setCaption(action["ToAddr2"].asText());
        lblConsignorAddress2.setCaption(action["ToAddr3"].asText());
        lblReasonVal.setCaption(ReasonName(action["ReasonCode"]));
        const std::string status = action["Status"].asText();
        lblStatus.setCaption(status);
        // The extra line depends on the status: a Remainder whose RemainderNo is 3 gives
        // "Remainder No. 3", a Misroute names the further destination. For another status, or a
        // null in the column, it stays blank.
        std::string under;
        if (status == "Remainder" && !action["RemainderNo"].isNull())
            under = "Remainder No. " + action["RemainderNo"].asText();
        else if (status == "Misroute" && !action["FDestination"].isNull())
            under = "F-Destination To " + action["FDestination"].asText();
        lblRemNoFDesti.setCaption(under);
        return;
    }
    // Reached only when no action exists. The line's own status then decides: "N" takes the reason
    // and consignor from the line, anything else shows as Delivered.
    if (line["DeliveryStatus"].asText() == "N") {
        lblDeliveryStatus.setCaption("Not Delivered");
        lblReasonVal.setCaption(ReasonName(line["ReasonCode"]));
        lblConsignorName.setCaption(line["ConsignorName"].asText());
        lblConsignorAddress1.setCaption(line["ConsignorAddress1"].asText());
        lblConsignorAddress2.setCaption(line["ConsignorAddress2"].asText());
        return;
    }
    lblDeliveryStatus.setCaption("Delivered");
}

// Runs whether or not a run sheet line was found. The parameters are bound by position, so the
// number comes first here, unlike in the run sheet query.
void frmConsignWiseQuery::showManifestLine(const db::DateTime& date, long long number, const std::string& origin) {
    db::Recordset manifest = gMainConnection->query(
        "SELECT ManifestNo, SerialNo, Remarks FROM Run_Manifest WHERE ConsignmentNo = ? AND ManifestDate = ? AND "
        "Origin = ? ORDER BY ManifestNo, SerialNo",
        {number, date, origin});
    if (manifest.eof()) return;
    lblMfNoVal.setCaption(manifest["ManifestNo"].asText());
    lblMfSlnoVal.setCaption(manifest["SerialNo"].asText());
    lblRemarksVal.setCaption(manifest["Remarks"].asText());
}

} // namespace despatchly::queries
