/*
 * Walks the user through date, letter type and consignment number, checks that the register holds
 * rows for the entry, and prints that consignment's letter again. Return on a field runs its
 * check, which moves the focus onward when rows are found. TakeConsignment leaves the number text
 * and the destination name in members, and Print reads them back, so it has to run before Print.
 * Print looks the row up once more with the type included, then hands the work to PrintNdLetter
 * inside RunNdLetterPrint, which reports failures.
 */
#include "nondelivery/letters/frm_misroute_reprint.h"

#include "common/focus_colors.h"
#include "common/key_filters.h"
#include "common/picker_dates.h"
#include "common/shared_state.h"
#include "nondelivery/cls_non_delivery.h"
#include "nondelivery/letters/nd_letter.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/consignment_code.h"

#include <algorithm>

namespace despatchly::nondelivery {

using namespace common;
using runsheet::TrimBlanks;

namespace {

constexpr const char* kTable = "tab_NonDelivery";
constexpr const char* kCityName = "SELECT CityName FROM CityMaster WHERE CityCode = ?";
constexpr const char* kRowsOfType = "SELECT COUNT(*) FROM tab_NonDelivery WHERE NDDate = ? AND Status = ?";
constexpr const char* kRowToPrint = "SELECT COUNT(*) FROM tab_NonDelivery WHERE NDDate = ? AND ConsignNo = ? "
                                    "AND Status = ? AND Destination = ?";

// The number text's value as the register compares it; 0 when it is no
// whole number.
std::int64_t numberValue(const std::string& text) {
    // The tests come before stoll, which throws on text without a number or beyond its range and
    // would accept a sign. "0045" gives 45, while "-5", "12S4" and empty text give 0.
    if (text.empty() || text.size() > runsheet::kMaxConsignmentDigits ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return std::stoll(text);
}

} // namespace

frmNormalNonDelReprint::frmNormalNonDelReprint(ui::Application& app, gfx::Printers& printers,
                                               std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmNormalNonDelReprint"),
      lblTitle(add<ui::Label>("lblTitle")),
      dtpDate(add<ui::DatePicker>("dtpDate")),
      cboNonDeliveryType(add<ui::ComboBox>("cboNonDeliveryType")),
      txtCNo(add<ui::TextBox>("txtCNo")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdExit(add<ui::CommandButton>("cmdExit")) {
    LayOut();
    Wire();
    // Loading leaves the three entry fields and Print disabled, so an entry starts with New.
    onLoad = [this] {
        loadBackground();
        setToday({&dtpDate});
        ClearEntry();
        SetEntryEnabled(false);
        cmdPrint.setEnabled(false);
    };
    onActivate = [this] { cmdNew.setFocus(); };
}

void frmNormalNonDelReprint::LayOut() {
    setCaption("Non Delivery - Misroute Reprint.");
    fixSizeCentred(6600, 4200);
    lblTitle.setCaption("Non Delivery - Reprint");
    lblTitle.setFontBold(true);
    lblTitle.move(240, 120, 6000, 375);
    dtpDate.setFormat(ui::DateFormat::Custom);
    dtpDate.setCustomFormat("dd-MMM-yyyy");
    cboNonDeliveryType.setStyle(ui::ComboStyle::DropDownList);
    txtCNo.setMaxLength(20);
    int top = 720;
    // The first tuple fixes the element type for the whole list. Without its cast the type would
    // hold a DatePicker pointer, and the combo and text box rows would not convert. Rows stand 540
    // apart, at 720, 1260 and 1800, with each label 30 lower than its control.
    for (auto [label, caption, control, width] :
         {std::tuple{"lblDate", "NDDate             :", static_cast<ui::Control*>(&dtpDate), 1700},
          {"lblType", "Non Dely. Type  :", &cboNonDeliveryType, 1800},
          {"lblCNo", "Consign No :", &txtCNo, 2400}}) {
        add<ui::Label>(label).setCaption(caption);
        get<ui::Label>(label).move(360, top + 30, 2000, 285);
        control->move(2520, top, width, 330);
        top += 540;
    }
    // The buttons start at 600, 2500 and 4400; the last ends at 6000, inside the form's width of
    // 6600.
    int left = 600;
    for (auto [button, caption] : {std::pair{&cmdNew, "&New"}, {&cmdPrint, "&Print"}, {&cmdExit, "E&xit"}}) {
        button->setCaption(caption);
        button->move(left, 2700, 1600, 450);
        left += 1900;
    }
}

void frmNormalNonDelReprint::Wire() {
    using reports::OnKeyDown;
    cmdNew.onClick = [this] {
        ClearEntry();
        SetEntryEnabled(true);
        dtpDate.setFocus();
    };
    cmdExit.onClick = [this] { unload(); };
    cmdPrint.onClick = [this] { Print(); };
    // The checks query the database, so they run through guarded; moving back or cancelling does
    // not need it.
    OnKeyDown(dtpDate, {{ui::key::Return, [this] { guarded([this] { TakeDate(); }); }},
                        {ui::key::Escape, [this] { CancelEntry(); }}});
    OnKeyDown(cboNonDeliveryType, {{ui::key::Return, [this] { guarded([this] { TakeType(); }); }},
                                   {ui::key::PageUp, [this] { dtpDate.setFocus(); }},
                                   {ui::key::Escape, [this] { CancelEntry(); }}});
    txtCNo.onGotFocus = [this] { HighlightTextGreen(txtCNo); };
    txtCNo.onLostFocus = [this] { UnhighlightTextWhite(txtCNo); };
    txtCNo.onKeyPress = [this](int& key) { key = FilterCodeKey(txtCNo, key, 20); };
    OnKeyDown(txtCNo, {{ui::key::Return, [this] { guarded([this] { TakeConsignment(); }); }},
                       {ui::key::Up, [this] { cboNonDeliveryType.setFocus(); }},
                       {ui::key::Escape, [this] { CancelEntry(); }}});
}

// The date is left as it is, so the next entry begins from the day last used.
void frmNormalNonDelReprint::ClearEntry() {
    cboNonDeliveryType.clear();
    txtCNo.setText("");
}

void frmNormalNonDelReprint::SetEntryEnabled(bool enabled) {
    for (ui::Control* control : std::initializer_list<ui::Control*>{&dtpDate, &cboNonDeliveryType, &txtCNo})
        control->setEnabled(enabled);
}

// Puts the controls back as loading leaves them, whichever field Escape was pressed in.
void frmNormalNonDelReprint::CancelEntry() {
    ClearEntry();
    SetEntryEnabled(false);
    cmdPrint.setEnabled(false);
    cmdNew.setEnabled(true);
    cmdNew.setFocus();
}

std::string frmNormalNonDelReprint::DayText() const { return ui::formatDateTime(dtpDate.value(), "dd-MMM-yyyy"); }

// A code missing from the city master gives an empty name, not an error.
std::string frmNormalNonDelReprint::GetDestinationName(const std::string& originCode) {
    db::Recordset rows = gMainConnection->query(kCityName, {originCode});
    return rows.eof() ? "" : rows.field(0).asText();
}

// A true result from MoveIntoWorkingMonth ends the step before any query, so Return must be
// pressed again to take the date.
void frmNormalNonDelReprint::TakeDate() {
    if (MoveIntoWorkingMonth(dtpDate))
        return;
    const db::DateTime date = dateOf(dtpDate);
    if (!gNonDelivery().IsDataExists(kTable, "NDDate", db::Value(date))) {
        app().msgBox("There is No Records in " + DayText(), ui::MsgIcon::None);
        dtpDate.setFocus();
        return;
    }
    // The date may have rows without any misroute among them. The step then ends with no message,
    // and the list and the focus stay as they were.
    std::optional<db::Recordset> types =
        gNonDelivery().GetNonDeliveryType(kTable, "NDDate", db::Value(date), "Status", db::Value("Misroute"), "Status",
                                          "Status");
    if (!types || types->eof())
        return;
    // Emptied before filling, so taking a date twice does not list its types twice.
    cboNonDeliveryType.clear();
    for (; !types->eof(); types->moveNext())
        cboNonDeliveryType.addItem(types->field(0).asText());
    cboNonDeliveryType.setListIndex(0);
    cboNonDeliveryType.setFocus();
}

void frmNormalNonDelReprint::TakeType() {
    const std::string type = TrimBlanks(cboNonDeliveryType.text());
    if (type.empty())
        return;
    // COUNT(*) returns one row even when nothing matches, so the field is read without testing for
    // the end first.
    if (gMainConnection->query(kRowsOfType, {dateOf(dtpDate), type}).field(0).asInteger() > 0) {
        txtCNo.setFocus();
        return;
    }
    app().msgBox("There is No " + type + " Records in " + DayText(), ui::MsgIcon::None);
    cboNonDeliveryType.setFocus();
}

void frmNormalNonDelReprint::TakeConsignment() {
    const std::string typed = TrimBlanks(txtCNo.text());
    if (typed.empty())
        return;
    const runsheet::CodeParts parts = runsheet::SeparateFunction(typed);
    // Set before the verdict is known, so a rejected code replaces these too, while destination_
    // keeps its earlier value.
    originText_ = parts.origin;
    numberText_ = parts.number;
    // "12A4" becomes "12S4"; small letters are not changed.
    std::replace_if(numberText_.begin(), numberText_.end(), [](char c) { return c >= 'A' && c <= 'F'; }, 'S');
    const runsheet::CheckedCode code = runsheet::CheckConsignmentCode(typed, runsheet::kManualCodeRules);
    if (code.verdict != runsheet::CodeVerdict::Accepted) {
        txtCNo.setText("");
        txtCNo.setFocus();
        return;
    }
    destination_ = GetDestinationName(code.origin);
    // The destination must match as well as the date and the number. The chosen type is not part
    // of this check; Print adds it through kRowToPrint.
    if (gNonDelivery().IsDataExists(kTable, "NDDate", db::Value(dateOf(dtpDate)), "ConsignNo",
                                    std::to_string(code.consignmentNo), "Destination", TrimBlanks(destination_))) {
        cmdPrint.setEnabled(true);
        cmdPrint.setFocus();
        return;
    }
    app().msgBox("There is No Such ConsignNo in " + DayText(), ui::MsgIcon::None);
    txtCNo.setText("");
    txtCNo.setFocus();
}

void frmNormalNonDelReprint::Print() {
    // Disabled before the query, so another print needs a consignment number accepted again. It
    // stays disabled when the query fails or finds nothing.
    cmdPrint.setEnabled(false);
    const db::DateTime date = dateOf(dtpDate);
    const std::string number = std::to_string(numberValue(numberText_));
    const std::string type = TrimBlanks(cboNonDeliveryType.text());
    const std::string destination = TrimBlanks(destination_);
    bool found = false;
    if (!guarded([&] {
            found = gMainConnection->query(kRowToPrint, {date, numberValue(numberText_), type, destination})
                        .field(0)
                        .asInteger() > 0;
        }))
        return;
    if (!found) {
        app().msgBox("There is No Data to Take Print", ui::MsgIcon::Information, "Kimbrelo");
        cmdNew.setEnabled(true);
        cmdExit.setFocus();
        return;
    }
    // The paper object lives inside the body, so the printer's own paper is back when the body
    // ends, also when PrintNdLetter throws. The last argument, 0, leaves out the address block.
    RunNdLetterPrint(app(), printers(), false, [&] {
        const NdLetterPaper paper(printers());
        PrintNdLetter(printers(), date, number, destination, type, 0);
    });
    // Runs whether or not the letter printed, as the result is not looked at. The fields stay
    // enabled, so the next reprint can start at the date without New.
    ClearEntry();
    SetEntryEnabled(true);
    dtpDate.setFocus();
}

} // namespace despatchly::nondelivery
