/*
 * Runs one screen with four ways to print non delivery letters again: by consignment and status,
 * by consignment within a branch, by destination, and by a range of reference numbers. Activate
 * shows the frame that gNDReprintKind names, and the Return key then leads from field to field,
 * with lookups that fill the next list or release the Print button. The consignment paths share
 * the members that SeparateFunction and the city lookup set, so the code has to be accepted before
 * its status, checks or letter are handled. Only the first way writes to tab_NonDelivery, storing
 * status and reminder number before it offers the letter; the others just read and print.
 */
#include "nondelivery/frm_non_delivery_reprint.h"

#include "common/database_failure.h"
#include "common/focus_colors.h"
#include "common/key_filters.h"
#include "common/picker_dates.h"
#include "common/shared_state.h"
#include "nondelivery/cls_master.h"
#include "nondelivery/cls_non_delivery.h"
#include "nondelivery/letters/nd_letter.h"
#include "platform/db/error.h"
#include "platform/db/lost_commit.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/consignment_code.h"
#include "platform/sys/utf8.h"
#include "printing/text_print.h"

#include <cmath>
#include <limits>

namespace despatchly::nondelivery {

using namespace common;
using printing::LeftField;
using runsheet::TrimBlanks;

namespace {

constexpr const char* kTable = "tab_NonDelivery";
// No date in the condition: the highest number is taken over all days on which this consignment
// has rows for the destination.
constexpr const char* kHighestRemainder =
    "SELECT MAX(RemainderNo) FROM tab_NonDelivery WHERE ConsignNo = ? AND Destination = ?";
// The placeholders run in the same order as in kStatusUpdated below, because UpdateNdStatus binds
// one parameter list to both statements. Reordering one means reordering the other.
constexpr const char* kUpdateStatus = "UPDATE tab_NonDelivery SET Status = ?, RemainderNo = ? "
                                      "WHERE NDDate = ? AND ConsignNo = ? AND Destination = ?";
// The rows as the update leaves them, for a commit whose answer was lost.
constexpr const char* kStatusUpdated = "SELECT 1 FROM tab_NonDelivery WHERE Status = ? AND RemainderNo = ? "
                                       "AND NDDate = ? AND ConsignNo = ? AND Destination = ?";
constexpr const char* kCityName = "SELECT CityName FROM CityMaster WHERE CityCode = ?";
// Fills the branch list of two frames, the consignment-wise one with bare codes and the reference
// one with names joined to the codes.
constexpr const char* kDayBranches =
    "SELECT DISTINCT BranchCode FROM tab_NonDelivery WHERE NDDate = ? ORDER BY BranchCode";
constexpr const char* kDayStatuses = "SELECT DISTINCT Status FROM tab_NonDelivery WHERE NDDate = ? ORDER BY Status";
constexpr const char* kStatusDestinations = "SELECT DISTINCT Destination FROM tab_NonDelivery WHERE NDDate = ? "
                                            "AND Status = ? ORDER BY Destination";
constexpr const char* kDestinationRows =
    "SELECT COUNT(*) FROM tab_NonDelivery WHERE NDDate = ? AND Status = ? AND Destination = ?";
constexpr const char* kDestinationBranches = "SELECT DISTINCT BranchCode FROM tab_NonDelivery WHERE NDDate = ? "
                                             "AND Destination = ? AND Status = ?";
constexpr const char* kConsignStatus = "SELECT Status FROM tab_NonDelivery WHERE NDDate = ? AND ConsignNo = ? "
                                       "AND Destination = ? AND BranchCode = ?";
constexpr const char* kBranchName = "SELECT BranchName FROM BranchMaster WHERE BranchCode = ?";
// These two widths fix the layout of a branch entry in the reference frame: the name in the first
// 40 positions, the code in the last 10. WireRefno builds entries with them and PrintRefno cuts
// the code out again, so both must use the same values.
constexpr int kNameWidth = 40;
constexpr int kCodeWidth = 10;

// The number a text begins with, as a number box reads it ("12abc" is 12);
// none when it begins with none.
std::optional<double> leadingNumber(const std::string& text) {
    const std::string trimmed = TrimBlanks(text);
    // The number is measured by hand before std::stod sees it, since stod would also take
    // exponents and hexadecimal. Here "1e5" gives 1 and "0x1F" gives 0.
    std::size_t end = 0;
    if (end < trimmed.size() && (trimmed[end] == '-' || trimmed[end] == '+'))
        ++end;
    const std::size_t digits = end;
    // The cast is needed because std::isdigit is undefined for negative char values, which bytes
    // of non-ASCII text can be.
    while (end < trimmed.size() && std::isdigit(static_cast<unsigned char>(trimmed[end])))
        ++end;
    if (end < trimmed.size() && trimmed[end] == '.')
        for (++end; end < trimmed.size() && std::isdigit(static_cast<unsigned char>(trimmed[end]));)
            ++end;
    // Turns away texts without a digit, on which std::stod would throw: "" and "-" stop with end
    // equal to digits, "." and "-." one past it. "-.5" passes, as a digit follows the point.
    if (end == digits || (end == digits + 1 && trimmed[digits] == '.'))
        return std::nullopt;
    return std::stod(trimmed.substr(0, end));
}

// A reminder number that fits 16 bits, not 0.
std::optional<std::int16_t> remainderNumber(const std::string& text) {
    const std::optional<double> value = leadingNumber(text);
    if (!value)
        return std::nullopt;
    // Halves round to the even neighbour in the default rounding mode, so "2.5" gives 2 and "0.5"
    // gives 0, which is refused. The range is tested while the value is still a double, because
    // converting an out-of-range double to a 16-bit integer is undefined: "40000" is refused, "-3"
    // is accepted.
    const double rounded = std::nearbyint(*value);
    if (rounded == 0 || rounded < std::numeric_limits<std::int16_t>::min() ||
        rounded > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(rounded);
}

// A reference number above 0 that fits 32 bits.
std::optional<std::int32_t> referenceNumber(const std::string& text) {
    const std::optional<double> value = leadingNumber(text);
    // The upper limit is compared after rounding and before the cast, so the conversion below
    // cannot overflow; 2147483647 is the largest number accepted.
    if (!value || *value <= 0 || std::nearbyint(*value) > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(std::nearbyint(*value));
}

// Shifts only a to z, for example 97 to 65; digits and control keys such as Backspace pass
// unchanged.
int upperKey(int key) { return key >= 'a' && key <= 'z' ? key - 32 : key; }

// Replaces the list with the first column of the rows and preselects the first entry, so Return
// can be pressed straight away. Without rows the list ends up empty and nothing is selected here.
void refill(ui::ComboBox& list, db::Recordset rows) {
    list.clear();
    for (; !rows.eof(); rows.moveNext())
        list.addItem(rows.field(0).asText());
    if (list.listCount() > 0)
        list.setListIndex(0);
}

} // namespace

// Binds the control references, then lays the controls out and wires them. Filling lists, setting
// dates and disabling fields waits for onLoad, and the choice of frame for onActivate.
frmNonDeliveryReprint::frmNonDeliveryReprint(ui::Application& app, gfx::Printers& printers,
                                             std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmNonDeliveryReprint"),
      lblTitle(add<ui::Label>("lblTitle")),
      fraNDPrint(add<ui::Frame>("fraNDPrint")),
      dtpDate(add<ui::DatePicker>("dtpDate")),
      txtCNo(add<ui::TextBox>("txtCNo")),
      cboStatus(add<ui::ComboBox>("cboStatus")),
      lblRno(add<ui::Label>("lblRno")),
      txtRemainderNo(add<ui::TextBox>("txtRemainderNo")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      fraConsignPrint(add<ui::Frame>("fraConsignPrint")),
      dtpDateC(add<ui::DatePicker>("dtpDateC")),
      cboBranch(add<ui::ComboBox>("cboBranch")),
      txtCNoC(add<ui::TextBox>("txtCNoC")),
      cmdNewC(add<ui::CommandButton>("cmdNewC")),
      cmdPrintC(add<ui::CommandButton>("cmdPrintC")),
      cmdExitC(add<ui::CommandButton>("cmdExitC")),
      fraDestPrint(add<ui::Frame>("fraDestPrint")),
      dtpDateD(add<ui::DatePicker>("dtpDateD")),
      cboStatusD(add<ui::ComboBox>("cboStatusD")),
      cboDestD(add<ui::ComboBox>("cboDestD")),
      cmdNewD(add<ui::CommandButton>("cmdNewD")),
      cmdPrintD(add<ui::CommandButton>("cmdPrintD")),
      cmdExitD(add<ui::CommandButton>("cmdExitD")),
      fraReferNo(add<ui::Frame>("fraReferNo")),
      dtpDateR(add<ui::DatePicker>("dtpDateR")),
      cboBranchR(add<ui::ComboBox>("cboBranchR")),
      txtFromRefNo(add<ui::TextBox>("txtFromRefNo")),
      txtToRefNo(add<ui::TextBox>("txtToRefNo")),
      cmdNewR(add<ui::CommandButton>("cmdNewR")),
      cmdPrintR(add<ui::CommandButton>("cmdPrintR")),
      cmdExitR(add<ui::CommandButton>("cmdExitR")) {
    LayOut();
    Wire();
    onLoad = [this] {
        loadBackground();
        // The consignment-wise date gets today's date only here, as ClearReprintFields leaves that
        // picker out.
        setToday({&dtpDate, &dtpDateC, &dtpDateD, &dtpDateR});
        for (ui::ComboBox* list : {&cboStatus, &cboStatusD}) {
            list->clear();
            // "Remainder" must stay at index 0, because WireNormal preselects that index after a
            // consignment is accepted. The texts matter too: cboStatus's text is compared in
            // TakeNormalStatus and PrintNormal and written to the Status column. In cboStatusD
            // these two entries last only until a date is taken, when the day's own statuses
            // replace them.
            list->addItem("Remainder");
            list->addItem("Return");
        }
        ClearReprintFields();
        // Fields start disabled and are opened by a frame's New button, which also puts the focus
        // on its date.
        EnableReprintInputs(false);
        txtRemainderNo.setVisible(false);
        for (ui::CommandButton* print : {&cmdPrint, &cmdPrintC, &cmdPrintD, &cmdPrintR})
            print->setEnabled(false);
    };
    onActivate = [this] { Activate(); };
}

void frmNonDeliveryReprint::LayOut() {
    setCaption("Non Delivery Reprint");
    fixSizeCentred(7800, 5400);
    lblTitle.setFontBold(true);
    lblTitle.move(240, 120, 7200, 375);
    struct Field {
        const char* label;
        const char* caption;
        ui::Control* control;
        int width;
    };
    // Lays out one frame: fields go down from 360 in steps of 480, so the third sits at 1320, and
    // buttons go right from 600 in steps of 2100, at 600, 2700 and 4800. The four frames share one
    // position, which works because Activate shows a single one at a time.
    auto place = [this](ui::Frame& frame, std::initializer_list<Field> fields,
                        std::initializer_list<std::pair<ui::CommandButton*, const char*>> buttons) {
        frame.move(240, 600, 7200, 4080);
        int top = 360;
        for (const Field& f : fields) {
            if (f.label) {
                ui::Label& label = add<ui::Label>(f.label);
                label.setContainer(&frame);
                label.setCaption(f.caption);
                label.move(240, top + 30, 2100, 285);
            }
            f.control->setContainer(&frame);
            f.control->move(2400, top, f.width, 330);
            top += 480;
        }
        int left = 600;
        for (auto [button, caption] : buttons) {
            button->setContainer(&frame);
            button->setCaption(caption);
            button->move(left, 3360, 1800, 450);
            left += 2100;
        }
    };
    for (ui::DatePicker* picker : {&dtpDate, &dtpDateC, &dtpDateD, &dtpDateR}) {
        picker->setFormat(ui::DateFormat::Custom);
        picker->setCustomFormat("dd-MMM-yyyy");
    }
    for (ui::ComboBox* list : {&cboStatus, &cboBranch, &cboStatusD, &cboDestD, &cboBranchR})
        list->setStyle(ui::ComboStyle::DropDownList);
    // A fixed-width font keeps the codes in one column behind the padded names.
    cboBranchR.setFontName("Courier New");
    txtCNo.setMaxLength(20);
    txtCNoC.setMaxLength(20);
    place(fraNDPrint,
          {{"lblDate", "Date :", &dtpDate, 1700},
           {"lblCNo", "Consign No :", &txtCNo, 2400},
           {"lblStatus", "Status :", &cboStatus, 1800}},
          {{&cmdNew, "&New"}, {&cmdPrint, "&Print"}, {&cmdExit, "E&xit"}});
    // The reference number is placed by hand because it comes and goes with the status. Its 1800
    // is the fourth row of the frame, 360 + 3 * 480, and the label lies 30 lower like those placed
    // by the lambda.
    lblRno.setContainer(&fraNDPrint);
    lblRno.setCaption("Reference No  :");
    lblRno.move(240, 1830, 2100, 285);
    txtRemainderNo.setContainer(&fraNDPrint);
    txtRemainderNo.move(2400, 1800, 1200, 330);
    place(fraConsignPrint,
          {{"lblDateC", "Date :", &dtpDateC, 1700},
           {"lblBranch", "       Branch  :", &cboBranch, 1800},
           {"lblCNoC", "Consign No  :", &txtCNoC, 2400}},
          {{&cmdNewC, "&New"}, {&cmdPrintC, "&Print"}, {&cmdExitC, "E&xit"}});
    place(fraDestPrint,
          {{"lblDateD", "Date :", &dtpDateD, 1700},
           {"lblStatusD", "Status :", &cboStatusD, 1800},
           {"lblDestD", "Destination  :", &cboDestD, 3000}},
          {{&cmdNewD, "&New"}, {&cmdPrintD, "&Print"}, {&cmdExitD, "E&xit"}});
    place(fraReferNo,
          {{"lblDateR", "NDDate :", &dtpDateR, 1700},
           {"lblBranchR", "Branch Name :", &cboBranchR, 4500},
           {"lblFromRefNo", "From Ref. No :", &txtFromRefNo, 1800},
           {"lblToRefNo", "To Ref.No :", &txtToRefNo, 1800}},
          {{&cmdNewR, "&New"}, {&cmdPrintR, "&Print"}, {&cmdExitR, "E&xit"}});
}

// Chooses the frame from gNDReprintKind each time the screen is activated. A kind that matches
// none of the four names changes nothing.
void frmNonDeliveryReprint::Activate() {
    struct Kind {
        const char* name;
        ui::Frame* frame;
        const char* title;
        ui::CommandButton* newButton;
        ui::CommandButton* print;
        // Whether activation takes the Print button away again. Where it is false, a button that a
        // finished check has enabled stays enabled when the user comes back to the screen.
        bool printOff;
    };
    const Kind kinds[] = {
        {"Normal", &fraNDPrint, "Non Delivery Print", &cmdNew, &cmdPrint, true},
        {"Consign", &fraConsignPrint, "Non Delivery ConsignWise Print", &cmdNewC, &cmdPrintC, false},
        {"Destination", &fraDestPrint, "Non Delivery Origin Wise Print", &cmdNewD, &cmdPrintD, false},
        {"Refno", &fraReferNo, "Non Delivery Ref.No Wise Print", &cmdNewR, &cmdPrintR, true},
    };
    for (const Kind& kind : kinds) {
        if (gNDReprintKind != kind.name)
            continue;
        // Goes through all four frames, not just the chosen one, so the frame of a previous kind
        // is hidden.
        for (const Kind& other : kinds)
            other.frame->setVisible(other.frame == kind.frame);
        lblTitle.setCaption(kind.title);
        kind.newButton->setFocus();
        if (kind.printOff)
            kind.print->setEnabled(false);
    }
}

void frmNonDeliveryReprint::Wire() {
    for (ui::CommandButton* exit : {&cmdExit, &cmdExitC, &cmdExitD, &cmdExitR})
        exit->onClick = [this] { unload(); };
    for (ui::TextBox* box : {&txtCNo, &txtCNoC, &txtRemainderNo}) {
        // The handler captures the pointer by value, since the loop variable is gone by the time
        // the focus event arrives.
        box->onGotFocus = [box] { HighlightTextGreen(*box); };
        box->onLostFocus = [box] { UnhighlightTextWhite(*box); };
    }
    for (ui::TextBox* box : {&txtFromRefNo, &txtToRefNo}) {
        box->onGotFocus = [box] { HighlightText(*box); };
        box->onLostFocus = [box] { UnhighlightText(*box); };
        box->onKeyPress = [](int& key) { BlockSymbolKeys(key); };
    }
    for (ui::TextBox* box : {&txtCNo, &txtCNoC})
        box->onKeyPress = [](int& key) { key = upperKey(key); };
    // The handlers above are common to several frames; the four calls add the key path and the New
    // and Print buttons of each frame.
    WireNormal();
    WireConsign();
    WireDestination();
    WireRefno();
}

void frmNonDeliveryReprint::WireNormal() {
    using reports::OnKeyDown;
    auto reset = [this] { ResetReprintFrame(); };
    cmdNew.onClick = [this] {
        ClearReprintFields();
        EnableReprintInputs(true);
        // The reference number stays hidden until TakeNormalStatus finds a status that needs it,
        // so one shown for an earlier entry has to be hidden here.
        lblRno.setVisible(false);
        txtRemainderNo.setVisible(false);
        dtpDate.setFocus();
    };
    OnKeyDown(dtpDate, {{ui::key::Return,
                         [this] {
                             if (TakeDate(dtpDate, "There is No Records in "))
                                 txtCNo.setFocus();
                         }},
                        {ui::key::Escape, reset}});
    OnKeyDown(txtCNo, {{ui::key::Return,
                        [this] {
                            if (TrimBlanks(txtCNo.text()).empty() || !SeparateFunction(txtCNo))
                                return;
                            // Relies on SeparateFunction having just stored the origin code. The
                            // city name found for it becomes destination_, which the status query,
                            // the update and the letter all use.
                            guarded([this] { destination_ = GetDestinationName(origin_); });
                            cboStatus.setListIndex(0);
                            cboStatus.setFocus();
                        }},
                       {ui::key::Up, [this] { dtpDate.setFocus(); }},
                       {ui::key::Escape, reset}});
    // TakeNormalStatus queries without handling failures itself, so the call is wrapped in guarded
    // here. TakeConsignCode, TakeStatusD and TakeDestD are wrapped in the same way.
    OnKeyDown(cboStatus, {{ui::key::Return, [this] { guarded([this] { TakeNormalStatus(); }); }},
                          {ui::key::PageUp, [this] { txtCNo.setFocus(); }},
                          {ui::key::Escape, reset}});
    OnKeyDown(txtRemainderNo, {{ui::key::Return, [this] { TakeRemainderNo(); }},
                               {ui::key::Up, [this] { cboStatus.setFocus(); }},
                               {ui::key::Escape, reset}});
    cmdPrint.onClick = [this] { PrintNormal(); };
}

void frmNonDeliveryReprint::WireConsign() {
    using reports::OnKeyDown;
    auto reset = [this] { ResetReprintFrame(); };
    cmdNewC.onClick = [this] {
        ClearReprintFields();  // the consignment-wise date stays
        EnableReprintInputs(true);
        dtpDateC.setFocus();
    };
    OnKeyDown(dtpDateC, {{ui::key::Return,
                          [this] {
                              if (!TakeDate(dtpDateC, " No Records in ..... "))
                                  return;
                              // The branches depend on the date, so they are read again each time
                              // Return accepts one.
                              guarded([this] { refill(cboBranch, gMainConnection->query(kDayBranches,
                                                                                          {dateOf(dtpDateC)})); });
                              cboBranch.setFocus();
                          }},
                         {ui::key::Escape, reset}});
    OnKeyDown(cboBranch, {{ui::key::Return,
                           [this] {
                               // On a day whose branch list stayed empty, nothing is selected and
                               // the focus does not move on.
                               if (cboBranch.listIndex() >= 0)
                                   txtCNoC.setFocus();
                           }},
                          {ui::key::PageUp, [this] { dtpDateC.setFocus(); }},
                          {ui::key::Escape, reset}});
    OnKeyDown(txtCNoC, {{ui::key::Return, [this] { guarded([this] { TakeConsignCode(); }); }},
                        {ui::key::Up, [this] { cboBranch.setFocus(); }},
                        {ui::key::Escape, reset}});
    cmdPrintC.onClick = [this] { PrintConsign(); };
}

void frmNonDeliveryReprint::WireDestination() {
    using reports::OnKeyDown;
    auto reset = [this] { ResetReprintFrame(); };
    cmdNewD.onClick = [this] {
        ClearReprintFields();
        EnableReprintInputs(true);
        dtpDateD.setFocus();
    };
    OnKeyDown(dtpDateD, {{ui::key::Return,
                          [this] {
                              if (!TakeDate(dtpDateD, " No Records in ..... "))
                                  return;
                              // Offers only statuses that occur on the chosen day, in place of the
                              // fixed pair set at load.
                              guarded([this] { refill(cboStatusD, gMainConnection->query(kDayStatuses,
                                                                                           {dateOf(dtpDateD)})); });
                              cboStatusD.setFocus();
                          }},
                         {ui::key::Escape, reset}});
    OnKeyDown(cboStatusD, {{ui::key::Return, [this] { guarded([this] { TakeStatusD(); }); }},
                           {ui::key::Escape, reset}});
    OnKeyDown(cboDestD, {{ui::key::Return, [this] { guarded([this] { TakeDestD(); }); }},
                         {ui::key::Escape, reset}});
    cmdPrintD.onClick = [this] { PrintDestination(); };
}

void frmNonDeliveryReprint::WireRefno() {
    using reports::OnKeyDown;
    auto reset = [this] { ResetReprintFrame(); };
    cmdNewR.onClick = [this] {
        ClearReprintFields();
        EnableReprintInputs(true);
        dtpDateR.setFocus();
    };
    OnKeyDown(dtpDateR, {{ui::key::Return,
                          [this] {
                              if (!TakeDate(dtpDateR, " No Records in ..... "))
                                  return;
                              guarded([this] {
                                  cboBranchR.clear();
                                  for (db::Recordset rows = gMainConnection->query(kDayBranches, {dateOf(dtpDateR)});
                                       !rows.eof(); rows.moveNext()) {
                                      const std::string code = rows.field(0).asText();
                                      // Codes and names come over two connections, hence one name
                                      // query for each branch instead of a join. A code without a
                                      // row in BranchMaster is left out of the list.
                                      db::Recordset name = gAdminConnection->query(kBranchName, {code});
                                      if (!name.eof())
                                          cboBranchR.addItem(LeftField(name.field(0).asText(), kNameWidth) +
                                                             LeftField(code, kCodeWidth));
                                  }
                                  if (cboBranchR.listCount() > 0)
                                      cboBranchR.setListIndex(0);
                              });
                              cboBranchR.setFocus();
                          }},
                         {ui::key::Escape, reset}});
    OnKeyDown(cboBranchR, {{ui::key::Return,
                            [this] {
                                if (cboBranchR.listIndex() >= 0)
                                    txtFromRefNo.setFocus();
                            }},
                           {ui::key::PageUp, [this] { dtpDateR.setFocus(); }},
                           {ui::key::Escape, reset}});
    OnKeyDown(txtFromRefNo, {{ui::key::Return,
                              [this] {
                                  // Return moves on only from a usable number. The value is not
                                  // kept: TakeToRefNo and PrintRefno read the box again.
                                  if (referenceNumber(txtFromRefNo.text()))
                                      txtToRefNo.setFocus();
                              }},
                             {ui::key::Up, [this] { cboBranchR.setFocus(); }},
                             {ui::key::Escape, [this] { cmdExitR.setFocus(); }}});
    OnKeyDown(txtToRefNo, {{ui::key::Return, [this] { TakeToRefNo(); }},
                           {ui::key::Up, [this] { txtFromRefNo.setFocus(); }},
                           {ui::key::Escape, [this] { cmdExitR.setFocus(); }}});
    OnKeyDown(cmdPrintR, {{ui::key::Up, [this] { txtToRefNo.setFocus(); }}});
    cmdPrintR.onClick = [this] { PrintRefno(); };
}

// Empties the fields of all four frames, whichever is shown. The remembered consignment and
// destination members are left alone and are overwritten by the next accepted code.
void frmNonDeliveryReprint::ClearReprintFields() {
    for (ui::TextBox* box : {&txtCNo, &txtRemainderNo, &txtCNoC, &txtFromRefNo, &txtToRefNo})
        box->setText("");
    // The two status lists lose only their selection, while the lists that depend on a date are
    // emptied as well, so no entry of an earlier day can be picked.
    for (ui::ComboBox* list : {&cboStatus, &cboBranch, &cboDestD, &cboStatusD, &cboBranchR})
        list->setListIndex(-1);
    for (ui::ComboBox* list : {&cboBranch, &cboDestD, &cboBranchR})
        list->clear();
    setToday({&dtpDate, &dtpDateD, &dtpDateR});
}

void frmNonDeliveryReprint::EnableReprintInputs(bool enabled) {
    // The element type is spelled out because the pointers have different control types and no
    // common type could be deduced. Buttons are not in the list; callers switch those themselves.
    for (ui::Control* control : std::initializer_list<ui::Control*>{
             &dtpDate, &txtCNo, &txtRemainderNo, &cboStatus, &dtpDateC, &cboBranch, &txtCNoC, &dtpDateD, &cboStatusD,
             &cboDestD, &dtpDateR, &cboBranchR, &txtFromRefNo, &txtToRefNo})
        control->setEnabled(enabled);
}

void frmNonDeliveryReprint::ResetReprintFrame() {
    ClearReprintFields();
    EnableReprintInputs(false);
    // The pairs and the kind names below are matched by index, and the names must equal those in
    // Activate. A new kind needs an entry in both arrays and a higher loop limit.
    const std::pair<ui::CommandButton*, ui::CommandButton*> buttons[] = {
        {&cmdNew, &cmdPrint}, {&cmdNewC, &cmdPrintC}, {&cmdNewD, &cmdPrintD}, {&cmdNewR, &cmdPrintR}};
    const char* kinds[] = {"Normal", "Consign", "Destination", "Refno"};
    for (int k = 0; k < 4; ++k) {
        if (gNDReprintKind != kinds[k])
            continue;
        buttons[k].second->setEnabled(false);
        buttons[k].first->setEnabled(true);
        buttons[k].first->setFocus();
    }
}

// Stores status and number for the rows of the entered date, consignment and destination, and
// returns false after telling the user of a database failure. PrintNormal offers the letter only
// on true.
bool frmNonDeliveryReprint::UpdateNdStatus(const std::string& status, std::int16_t remainderNo) {
    try {
        db::Transaction transaction(*gMainConnection);
        const db::Params params{status, static_cast<int>(remainderNo), dateOf(dtpDate), consignmentNo_,
                                TrimBlanks(destination_)};
        gMainConnection->execute(kUpdateStatus, params);
        // If the answer to the commit is lost, the outcome can be read back: kStatusUpdated looks
        // for rows that already carry the new status and number, using the very parameters of the
        // update.
        db::CommitOrReadBack(*gMainConnection, {kStatusUpdated, params}, [&] { transaction.commit(); });
        return true;
    } catch (const db::DbError& error) {
        common::TellDatabaseFailure(app(), error);
        return false;
    }
}

// Checks the typed code and splits it into the members used by the later steps. They change only
// when the code is accepted; a rejected code empties the box and returns the focus to it, so
// callers just stop on false.
bool frmNonDeliveryReprint::SeparateFunction(ui::TextBox& box) {
    const runsheet::CheckedCode code = runsheet::CheckConsignmentCode(TrimBlanks(box.text()), runsheet::kManualCodeRules);
    if (code.verdict != runsheet::CodeVerdict::Accepted) {
        box.setText("");
        box.setFocus();
        return false;
    }
    origin_ = code.origin;
    // Two numbers are kept side by side: the letter calls take consignNo_, while queries and the
    // update match the ConsignNo column against consignmentNo_. They are not interchangeable.
    consignNo_ = code.number;
    consignmentNo_ = code.consignmentNo;
    return true;
}

std::string frmNonDeliveryReprint::GetDestinationName(const std::string& originCode) {
    db::Recordset rows = gMainConnection->query(kCityName, {originCode});
    // A code without a row in CityMaster gives an empty name, not an error.
    return rows.eof() ? "" : rows.field(0).asText();
}

std::string frmNonDeliveryReprint::DayText(const ui::DatePicker& picker) const {
    return ui::formatDateTime(picker.value(), "dd-MMM-yyyy");
}

// Accepts a date only if tab_NonDelivery has rows for it. The day is appended to the caller's
// message, which therefore ends in a blank, as in "There is No Records in 05-Mar-2024".
bool frmNonDeliveryReprint::TakeDate(ui::DatePicker& picker, const char* noRowsMessage) {
    // When this returns true the key press ends here, and Return has to be pressed again for the
    // date now in the picker.
    if (MoveIntoWorkingMonth(picker))
        return false;
    bool rows = false;
    // A failed lookup is kept apart from an empty day: it returns before the message that there
    // are no records.
    if (!guarded([&] { rows = gNonDelivery().IsDataExists(kTable, "NDDate", db::Value(dateOf(picker))); }))
        return false;
    if (!rows) {
        app().msgBox(noRowsMessage + DayText(picker), ui::MsgIcon::None);
        picker.setFocus();
        return false;
    }
    return true;
}

void frmNonDeliveryReprint::TakeNormalStatus() {
    if (cboStatus.listIndex() < 0)
        return;
    // A return carries no reminder number, so the entry is complete: the fields are locked and
    // Print is released at once. Any other status goes on to the number box.
    if (cboStatus.text() == "Return") {
        lblRno.setVisible(false);
        txtRemainderNo.setVisible(false);
        EnableReprintInputs(false);
        cmdPrint.setEnabled(true);
        cmdPrint.setFocus();
        return;
    }
    db::Recordset rows = gMainConnection->query(kHighestRemainder, {consignmentNo_, destination_});
    // MAX without GROUP BY yields one row even when nothing matches, and its value is then NULL,
    // so the null test is the one that produces 0. With stored numbers 1, 2 and 3 the box shows 3;
    // a shown 0 must be overtyped, as TakeRemainderNo refuses it.
    const long long highest = rows.eof() || rows.field(0).isNull() ? 0 : rows.field(0).asInteger();
    lblRno.setVisible(true);
    txtRemainderNo.setVisible(true);
    txtRemainderNo.setText(std::to_string(highest));
    txtRemainderNo.setFocus();
}

void frmNonDeliveryReprint::TakeRemainderNo() {
    if (!remainderNumber(txtRemainderNo.text()))
        return;
    // Locking the fields keeps the checked text as it is until PrintNormal reads the box again.
    EnableReprintInputs(false);
    cmdPrint.setEnabled(true);
    cmdPrint.setFocus();
}

void frmNonDeliveryReprint::PrintNormal() {
    const db::DateTime date = dateOf(dtpDate);
    bool rows = false;
    if (!guarded([&] {
            // An UPDATE that matches no row is not an error in SQL, so the row is looked for
            // first; otherwise a wrong combination would pass unnoticed.
            rows = gNonDelivery().IsDataExists(kTable, "NDDate", db::Value(date), "ConsignNo",
                                               std::to_string(consignmentNo_), "Destination", destination_);
        }))
        return;
    if (!rows) {
        app().msgBox("There is No Data to Take Print", ui::MsgIcon::Information, "Kimbrelo");
        cmdPrint.setEnabled(false);
        cmdNew.setEnabled(true);
        cmdNew.setFocus();
        return;
    }
    const std::string status = cboStatus.text();
    // A return is stored with number 0, replacing whatever reminder number the row had.
    const std::int16_t number = status == "Remainder" ? remainderNumber(txtRemainderNo.text()).value_or(0) : 0;
    // The update comes before the question: answering No skips the letter but keeps the stored
    // status and number. If the update fails, there is no question and the entry is not cleared.
    if (UpdateNdStatus(status, number)) {
        const ui::MsgResult answer =
            app().msgBox("Are You Want to Print", ui::MsgIcon::Question, {}, ui::MsgButtons::YesNo, 2);
        if (answer == ui::MsgResult::Yes)
            RunNdLetterPrint(app(), printers(), false, [&] {
                const NdLetterPaper paper(printers());
                PrintNdLetter(printers(), date, consignNo_, destination_, status, 0);
            });
        ClearReprintFields();
        EnableReprintInputs(false);
    }
    cmdPrint.setEnabled(false);
    cmdNew.setFocus();
}

void frmNonDeliveryReprint::TakeConsignCode() {
    if (TrimBlanks(txtCNoC.text()).empty() || !SeparateFunction(txtCNoC))
        return;
    // Emptied first, so that a code without a city cannot go on with the destination of the
    // consignment before it.
    destination_.clear();
    if (std::optional<db::Recordset> city = gMaster().GetRecordInfo("CityMaster", "", "CityCode", TrimBlanks(origin_));
        city && !city->eof())
        destination_ = (*city)["CityName"].asText();
    const bool found =
        gNonDelivery().IsDataExists(kTable, "NDDate", db::Value(dateOf(dtpDateC)), "ConsignNo",
                                    std::to_string(consignmentNo_), "Destination", destination_, "BranchCode",
                                    cboBranch.text());
    if (found) {
        cmdPrintC.setEnabled(true);
        cmdPrintC.setFocus();
        return;
    }
    app().msgBox("There is No Such ConsignNo in " + DayText(dtpDateC), ui::MsgIcon::None);
    txtCNoC.setText("");
    txtCNoC.setFocus();
}

void frmNonDeliveryReprint::PrintConsign() {
    const db::DateTime date = dateOf(dtpDateC);
    std::string status;
    if (!guarded([&] {
            db::Recordset rows =
                gMainConnection->query(kConsignStatus, {date, consignmentNo_, destination_, cboBranch.text()});
            // The status printed is the one stored in the row, not one the user picks; it is empty
            // if the row has gone since the check.
            status = rows.eof() ? "" : rows.field(0).asText();
        }))
        return;
    // Has to be a named local: an unnamed temporary would be destroyed at the end of this
    // statement, before the letter is printed.
    const NdLetterPaper paper(printers());
    PrintNdLetterReprint(app(), printers(), date, consignNo_, destination_, cboBranch.text(), status);
    // Only the consignment box is emptied. Date and branch stay, so the next consignment of the
    // same branch can be typed at once.
    txtCNoC.setText("");
    txtCNoC.setFocus();
}

void frmNonDeliveryReprint::TakeStatusD() {
    if (cboStatusD.listIndex() < 0)
        return;
    db::Recordset rows = gMainConnection->query(kStatusDestinations, {dateOf(dtpDateD), cboStatusD.text()});
    if (rows.eof()) {
        app().msgBox("There is No Such Records in " + DayText(dtpDateD), ui::MsgIcon::None);
        cboStatusD.setListIndex(0);
        cboStatusD.setFocus();
        return;
    }
    // The test for rows above does not move the recordset, so refill still starts at the first
    // destination.
    refill(cboDestD, std::move(rows));
    cboDestD.setFocus();
}

void frmNonDeliveryReprint::TakeDestD() {
    if (cboDestD.listIndex() < 0)
        return;
    db::Recordset rows =
        gMainConnection->query(kDestinationRows, {dateOf(dtpDateD), cboStatusD.text(), cboDestD.text()});
    // COUNT returns a row even when nothing matches, so the field can be read without testing for
    // the end.
    if (rows.field(0).asInteger() == 0) {
        app().msgBox("There is No Data to Print ..... " + DayText(dtpDateD), ui::MsgIcon::None);
        cboDestD.setListIndex(0);
        cboDestD.setFocus();
        return;
    }
    cmdPrintD.setEnabled(true);
    cmdPrintD.setFocus();
}

void frmNonDeliveryReprint::PrintDestination() {
    const db::DateTime date = dateOf(dtpDateD);
    const std::string destination = cboDestD.text(), status = cboStatusD.text();
    // The branch codes are collected first, so the recordset is finished with before printing
    // starts. A destination with rows in two branches leads to two print calls, one per branch.
    std::vector<std::string> branches;
    if (guarded([&] {
            for (db::Recordset rows = gMainConnection->query(kDestinationBranches, {date, destination, status});
                 !rows.eof(); rows.moveNext())
                branches.push_back(rows.field(0).asText());
        }))
        for (const std::string& branch : branches) {
            const NdLetterPaper paper(printers());
            PrintNdLettersByDestination(app(), printers(), date, branch, destination, status);
        }
    // Runs after a failed branch query too: the frame is reset either way, and the next print
    // starts again from New.
    ClearReprintFields();
    EnableReprintInputs(false);
    cmdPrintD.setEnabled(false);
    cmdNewD.setFocus();
}

void frmNonDeliveryReprint::TakeToRefNo() {
    const std::optional<std::int32_t> to = referenceNumber(txtToRefNo.text());
    if (!to)
        return;
    const std::optional<std::int32_t> from = referenceNumber(txtFromRefNo.text());
    // Equal numbers are allowed, so 5 to 5 asks for a single reference, while 5 to 3 is refused
    // and the second box emptied. The first box is parsed again because it may have been edited
    // since; without a number in it there is nothing to compare.
    if (from && *from > *to) {
        app().msgBox("To Ref. No Should be Greater Than From Ref.No", ui::MsgIcon::Information, gCompanyName);
        txtToRefNo.setText("");
        txtToRefNo.setFocus();
        return;
    }
    cmdPrintR.setEnabled(true);
    cmdPrintR.setFocus();
}

void frmNonDeliveryReprint::PrintRefno() {
    const ui::MsgResult answer =
        app().msgBox("Do You Want to Print", ui::MsgIcon::Question, {}, ui::MsgButtons::YesNo, 2);
    if (answer == ui::MsgResult::Yes) {
        // Brings the entry to its full 50 positions before the last 10 are cut out as the code.
        // For a code "AB1" those are "AB1" and seven blanks, which the trim removes.
        const std::string entry = LeftField(cboBranchR.text(), kNameWidth + kCodeWidth);
        const std::string branch = TrimBlanks(sys::utf8Last(entry, kCodeWidth));
        const NdLetterPaper paper(printers());
        PrintNdLettersByReference(app(), printers(), dateOf(dtpDateR), branch,
                                  referenceNumber(txtFromRefNo.text()).value_or(0),
                                  referenceNumber(txtToRefNo.text()).value_or(0));
    }
    // Answering No clears the entry as well, so another attempt begins with New.
    ClearReprintFields();
    EnableReprintInputs(false);
    cmdPrintR.setEnabled(false);
    cmdNewR.setFocus();
}

} // namespace despatchly::nondelivery
