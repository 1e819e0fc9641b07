// The DRS entry's consignment outcome: the received-by, reason, mobile
// number, COD amount and consignment fields, the grid's F2 pick, and the
// write of one consignment's outcome.

#include "runsheet/closing/frm_drs_entry.h"

#include "common/decimal_fields.h"
#include "common/focus_colors.h"
#include "common/key_filters.h"
#include "common/shared_state.h"
#include "common/typed_numbers.h"
#include "runsheet/closing/drs_entry_store.h"
#include "runsheet/closing/reason_list.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/entry/consignment_code.h"
#include "runsheet/entry/entry_boxes.h"
#include "runsheet/entry/scan_checks.h"
#include "shell/server_values.h"

#include <algorithm>
#include <cctype>

namespace despatchly::runsheet {

using namespace common;

namespace {

constexpr const char* kEnterReceivedByData = "Enter the Received By data";
constexpr const char* kEnterReceivedBy = "Enter Received By";
constexpr const char* kMobileDigits = "Enter 10 Digits Mobile No.";
constexpr const char* kMobileNumeric = "Enter Mobile No. (10 digits)";
constexpr const char* kMobileValid = "Enter Valid Mobile No";
constexpr const char* kNoRightClick = "Right mouse clicking has been disabled.";
constexpr const char* kEnterCod = "Enter COD Amount";
constexpr std::string_view kCodLabel = "COD Amount";
constexpr const char* kZeroScanned =
    "You have Entered Zero Documents in DRS InTime Scanning. Kindly Check the Reason Code";
constexpr const char* kMoreThanScanned =
    "Non Delivery Documents is Greater than DRS InTime Entry Count. Kindly check the Reason/Consignment No";
constexpr const char* kNotFound = "This Consignment is Not Found";
constexpr const char* kCodDelivered = "Do You Want to Update (DE - DELIVERED) Reason";

constexpr std::string_view kDelivered = "DE";

constexpr std::string_view kScannedCount =
    "SELECT TOT_NDOCS FROM TBL_DRS_TIME_DETAILS WHERE RS_DATE = ? AND RUNSHEETNO = ?";
// ConsignmentEntered binds the four key values in this order: consignment number, origin, run
// sheet number, date.
constexpr std::string_view kLine =
    "SELECT LineId, ReasonCode, Mobile_No, COD_AMOUNT FROM RunsheetDetails "
    "WHERE ConsignmentNo = ? AND Origin = ? AND RunsheetNo = ? AND RunsheetDate = ?";

// An empty text is not a number here, although all_of alone would say yes. The characters are
// taken as unsigned because isdigit is undefined for negative values.
bool IsDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Tells ReasonKey and MobileEntered that the mobile number is passed over. The comparison is
// exact, so callers trim the code first.
bool SkipsMobile(std::string_view reason) { return reason == "DE" || reason == "DEL"; }

} // namespace

// Key presses filter the characters typed, while key downs mostly move between the fields. A
// handled key is set to 0 so that it has no further effect in the box.
void frmDRSEntry::WireOutcomeFields() {
    txtReceivedBy.onKeyPress = [](int& key) {
        if (key >= 'a' && key <= 'z')
            key = std::toupper(key);
    };
    txtReceivedBy.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) {
            key = 0;
            // Blanks alone do not count as a name. ConsignmentEntered tests this again before it
            // writes.
            if (TrimBlanks(txtReceivedBy.text()).empty())
                app().msgBox(kEnterReceivedByData, ui::MsgIcon::Information);
            else
                txtReasonCode.setFocus();
        } else if (key == ui::key::Escape) {
            key = 0;
            CancelEntry();
        } else if (key == ui::key::Up) {
            key = 0;
            FocusIfPossible(txtRunsheetNo);
        }
    };
    txtReasonCode.onKeyPress = [](int& key) { key = ReasonCodeKey(key); };
    txtReasonName.onKeyPress = [](int& key) { key = ReasonCodeKey(key); };
    // The list is filled on key up because the box then already holds the character just typed.
    txtReasonCode.onKeyUp = [this](int&, int) {
        FillReasonList(lstReasonCode, txtReasonCode.text());
    };
    txtReasonCode.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return || key == ui::key::Up || key == ui::key::Escape) {
            // The key is kept in a copy, since it is cleared before ReasonKey gets to act on it.
            const int pressed = key;
            key = 0;
            ReasonKey(pressed);
        }
    };

    WireHighlight({&txtMobileNo, &txtConsignmentNo});
    txtMobileNo.onKeyPress = [](int& key) {
        if (!FilterDigitKey(key) && key != '\'')
            key = 0;
    };
    txtMobileNo.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) {
            key = 0;
            MobileEntered();
        } else if (key == ui::key::Escape) {
            key = 0;
            cmdReturn.setFocus();
        } else if (key == ui::key::Up) {
            key = 0;
            FocusIfPossible(txtReasonCode);
        }
    };
    txtMobileNo.onMouseDown = [this](int button, int, double, double) {
        if (button == ui::mouse::Right)
            app().msgBox(kNoRightClick);
    };

    // On focus the amount is prepared for typing and on leaving it is formatted, both with two
    // decimals.
    txtCODAmt.onGotFocus = [this] {
        HighlightText(txtCODAmt);
        FocusDecimalField(txtCODAmt, 2);
    };
    txtCODAmt.onLostFocus = [this] {
        UnhighlightText(txtCODAmt);
        FormatDecimalField(txtCODAmt, 2);
    };
    txtCODAmt.onKeyPress = [this](int& key) {
        // Return is handled before the decimal filter sees it. An amount that BoxDecimalWithin
        // refuses keeps the user from moving on to the consignment.
        if (key == ui::ascii::Return) {
            key = 0;
            if (BoxDecimalWithin(txtCODAmt, kCodLabel, 2, kCodAmountWholeDigits))
                FocusIfPossible(txtConsignmentNo);
            return;
        }
        FilterDecimalKey(key, txtCODAmt, 2);
    };
    txtCODAmt.onKeyDown = [this](int& key, int) {
        if (key != ui::key::Up)
            return;
        key = 0;
        fraIndicator.setVisible(false);
        FocusIfPossible(txtReasonCode);
    };

    txtConsignmentNo.onKeyDown = [this](int& key, int) {
        if (key == ui::key::F1 || key == ui::key::F3 || key == ui::key::Up || key == ui::key::Escape) {
            const int pressed = key;
            key = 0;
            ConsignmentKey(pressed);
        }
    };
    txtConsignmentNo.onKeyPress = [this](int& key) {
        // The filter runs first and may change the key, so Return is recognised by what the filter
        // gives back.
        key = FilterCodeKey(txtConsignmentNo, key, 20);
        if (key != ui::ascii::Return)
            return;
        key = 0;
        ConsignmentEntered();
    };
    msgGrid.onKeyDown = [this](int& key, int) {
        if (key == ui::key::F2 || key == ui::key::Escape) {
            const int pressed = key;
            key = 0;
            GridKey(pressed);
        }
    };
}

void frmDRSEntry::ReasonKey(int key) {
    if (key == ui::key::Return) {
        // Without a selected entry there is no reason to take, so the typed text is dropped and
        // the focus stays.
        if (lstReasonCode.listCount() == 0 || lstReasonCode.listIndex() < 0) {
            txtReasonCode.setText("");
            return;
        }
        // Both boxes are overwritten from the chosen entry, so a partly typed code is completed to
        // the listed one.
        const ListedReason reason = ReasonOfEntry(lstReasonCode.text());
        txtReasonCode.setText(reason.code);
        txtReasonName.setText(reason.name);
        lstReasonCode.setVisible(false);
        if (SkipsMobile(TrimBlanks(txtReasonCode.text()))) {
            FocusIfPossible(txtConsignmentNo);
        } else {
            // The mobile box may still be disabled at this point, so it is enabled before it gets
            // the focus.
            txtMobileNo.setEnabled(true);
            txtMobileNo.setFocus();
        }
        return;
    }
    lstReasonCode.setVisible(false);
    if (key == ui::key::Up) {
        FocusIfPossible(txtRunsheetNo);
        return;
    }
    // Only Escape comes this far. It gives up the whole entry and leaves New and Return as the way
    // on.
    ClearEntry();
    SetEntryEnabled(false);
    cmdNew.setEnabled(true);
    cmdReturn.setFocus();
}

void frmDRSEntry::MobileEntered() {
    const std::string mobile = TrimBlanks(txtMobileNo.text());
    // The number is optional. For a delivered reason, an empty box or a value of zero, such as ten
    // zeros, the box is emptied and the entry goes on.
    if (SkipsMobile(TrimBlanks(txtReasonCode.text())) || mobile.empty() || BoxNumber(mobile) == 0) {
        txtMobileNo.setText("");
        FocusIfPossible(txtConsignmentNo);
        return;
    }
    // The order matters: the first character is read only once the length is known to be 10. Five
    // digits get the first message, ten characters with a letter the second, and ten digits
    // beginning with 5 the third.
    const char* refusal = mobile.size() != 10       ? kMobileDigits
                          : !IsDigits(mobile)        ? kMobileNumeric
                          : (mobile[0] < '6')        ? kMobileValid
                                                     : nullptr;
    if (refusal) {
        app().msgBox(refusal, ui::MsgIcon::Information);
        txtMobileNo.setText("");
        return;
    }
    FocusIfPossible(txtConsignmentNo);
}

void frmDRSEntry::ConsignmentKey(int key) {
    switch (key) {
    // F1 abandons the current consignment and opens a fresh entry at the run sheet date.
    case ui::key::F1:
        fraIndicator.setVisible(false);
        ClearEntry();
        SetEntryEnabled(true);
        cmdNew.setEnabled(false);
        FormatEntryGrid();
        dtpRunsheetDate.setFocus();
        break;
    case ui::key::F3:
        // With no loaded lines there is no row to select, so F3 does nothing.
        if (loadedRows_ == 0)
            break;
        // Starts at the last loaded line and selects columns 1 to 4. The labels then switch to the
        // keys that work in the grid.
        msgGrid.setRow(loadedRows_);
        msgGrid.setCol(1);
        msgGrid.setColSel(4);
        FocusIfPossible(msgGrid);
        lblEscape.setVisible(true);
        lblEdit.setVisible(true);
        lblSelectGrid.setVisible(false);
        break;
    case ui::key::Up:
        fraIndicator.setVisible(false);
        FocusIfPossible(txtCODAmt);
        break;
    // The wiring passes on four keys only, so this is Escape.
    default:
        CancelEntry();
    }
}

void frmDRSEntry::GridKey(int key) {
    if (key == ui::key::F2) {
        const int row = msgGrid.row();
        // A row without a text in its first column holds no consignment, so F2 leaves everything
        // as it was.
        if (TrimBlanks(msgGrid.textMatrix(row, 1)).empty())
            return;
        // Edit mode and the picked line are set together; ConsignmentEntered uses both to choose
        // what it writes. The box gets origin and number joined, as a typed code would stand.
        editMode_ = true;
        const std::string origin = msgGrid.textMatrix(row, 2), number = msgGrid.textMatrix(row, 3);
        txtConsignmentNo.setText(TrimBlanks(origin) + TrimBlanks(number));
        txtMobileNo.setText(TrimBlanks(msgGrid.textMatrix(row, 5)));
        picked_ = PickedLine{origin, number};
    }
    // Escape comes straight here and returns to the consignment box without picking a line.
    lblSelectGrid.setVisible(true);
    lblEscape.setVisible(false);
    lblEdit.setVisible(false);
    FocusIfPossible(txtConsignmentNo);
}

// Whether the run sheet's undelivered lines, this entry counted, stay within
// what DRS-IN scanned. Without a time row or a count there is no limit.
bool frmDRSEntry::CountAllowsAnotherNonDelivery(const Admitted& runsheet, bool lineAlreadyNotDelivered) {
    const db::Recordset time = gMainConnection->query(kScannedCount, {runsheet.date, runsheet.runsheetNo});
    if (time.eof() || time.field(0).isNull())
        return true;
    const std::int64_t scanned = time.field(0).asInteger();
    const char* refusal = nullptr;
    // A recorded count of zero refuses every non-delivery, unlike a missing count, which sets no
    // limit.
    if (scanned == 0) {
        refusal = kZeroScanned;
    } else {
        // Brings the label up to date before its caption is read as the current count.
        CountNonDeliveredDocs();
        // A line already counted as not delivered adds nothing. With 5 scanned and 5 undelivered,
        // changing the reason of such a line stays at 5 and passes, while a further line makes 6
        // and is refused.
        const double after = BoxNumber(lblNDDocs.caption()) + (lineAlreadyNotDelivered ? 0 : 1);
        if (after > static_cast<double>(scanned))
            refusal = kMoreThanScanned;
    }
    if (!refusal)
        return true;
    app().msgBox(refusal, ui::MsgIcon::Information);
    FocusIfPossible(txtReasonCode);
    return false;
}

// Checks the fields, then the stored line, and writes only when nothing has refused. Each refusal
// returns early, most of them putting the focus on the field to correct. After the write the count
// and the list of open consignments are read again and the boxes are made ready for the next code.
void frmDRSEntry::ConsignmentEntered() {
    const Admitted* runsheet = AdmittedInBox();
    if (!runsheet)
        return;
    const auto refuseCode = [this] { txtConsignmentNo.setText(""); };
    if (TrimBlanks(txtReceivedBy.text()).empty()) {
        app().msgBox(kEnterReceivedBy, ui::MsgIcon::Information);
        FocusIfPossible(txtReceivedBy);
        return;
    }
    // An empty or unacceptable code only clears the box; no message is shown.
    if (TrimBlanks(txtConsignmentNo.text()).empty())
        return refuseCode();
    const CheckedCode code = CheckConsignmentCode(txtConsignmentNo.text(), kManualCodeRules);
    if (code.verdict != CodeVerdict::Accepted)
        return refuseCode();
    const std::string reason = TrimBlanks(txtReasonCode.text());
    const bool delivered = reason == kDelivered;
    const bool cod = code.origin == kCodOrigin;
    // A COD consignment cannot be marked delivered with an amount of zero. Other origins and other
    // reasons pass without one.
    if (cod && delivered && BoxNumber(txtCODAmt.text()) == 0) {
        app().msgBox(kEnterCod, ui::MsgIcon::Information);
        FocusIfPossible(txtCODAmt);
        return;
    }
    if (!BoxDecimalWithin(txtCODAmt, kCodLabel, 2, kCodAmountWholeDigits))
        return;
    const std::string typedMobile = TrimBlanks(txtMobileNo.text());
    // An empty box or a zero value means no mobile number and is cleared; anything else must be
    // exactly ten digits.
    if (!typedMobile.empty() && BoxNumber(typedMobile) != 0) {
        if (typedMobile.size() != 10 || !IsDigits(typedMobile)) {
            app().msgBox(typedMobile.size() != 10 ? kMobileDigits : kMobileNumeric, ui::MsgIcon::Information);
            txtMobileNo.setText("");
            FocusIfPossible(txtMobileNo);
            return;
        }
    } else {
        txtMobileNo.setText("");
    }

    const db::Params lineKey{code.consignmentNo, code.origin, runsheet->runsheetNo, runsheet->date};
    const db::Recordset line = gMainConnection->query(kLine, lineKey);
    // The scan limit concerns non-deliveries only, and administrators are exempt from it.
    if (!delivered && gUserCategory != "Administrator") {
        // The line may be missing here, as that is tested further down, so the reason is read only
        // if there is a row. An empty reason means no outcome yet, so the line would add one to
        // the count.
        const std::string current = line.eof() ? std::string{} : TrimBlanks(line.field("ReasonCode").asText());
        if (!CountAllowsAnotherNonDelivery(*runsheet, !current.empty() && current != kDelivered))
            return;
    }
    // The reason stays in its box, so only the mobile number and the code have to be entered
    // again.
    if (line.eof()) {
        app().msgBox(kNotFound, ui::MsgIcon::Information);
        editMode_ = false;
        txtConsignmentNo.setText("");
        txtMobileNo.setText("");
        FocusIfPossible(txtMobileNo);
        return;
    }
    if (code.origin == kCodOrigin) {
        // For COD the number stored with the line replaces the typed one, unless it is "-", the
        // mark for none.
        const std::string lineMobile = TrimBlanks(line.field("Mobile_No").asText());
        if (lineMobile != "-")
            txtMobileNo.setText(lineMobile);
        const db::Value& amount = line.field("COD_AMOUNT");
        // For a non-delivery a stored amount other than zero replaces the box. It has to happen
        // before codAmount is taken from the box below.
        if (!delivered && !amount.isNull() && amount.asDouble() != 0)
            txtCODAmt.setText(Fixed(amount.asDouble(), 2));
        // Any answer but Yes leaves the line unwritten and goes back to the reason.
        if (delivered && app().msgBox(kCodDelivered, ui::MsgIcon::Question, {}, ui::MsgButtons::YesNo, 2) !=
                             ui::MsgResult::Yes) {
            FocusIfPossible(txtReasonCode);
            return;
        }
    }
    // Read again because the COD step above may have changed the box.
    const std::string boxMobile = TrimBlanks(txtMobileNo.text());
    const bool hasMobile = !boxMobile.empty() && BoxNumber(boxMobile) != 0;
    const std::string mobile = hasMobile ? boxMobile : "-";
    const std::string status = delivered ? "D" : "N";
    // A text that gives no valid decimal is written as 0.00.
    const db::Decimal codAmount =
        TypedDecimal(txtCODAmt.text(), 2, kCodAmountWholeDigits).value_or(db::Decimal(0, 2));

    // The code must still be the one picked with F2. The picked texts come from the grid
    // untrimmed, so they are trimmed for the comparison.
    const bool pickedLine = picked_ && code.origin == TrimBlanks(picked_->origin) &&
                            code.number == TrimBlanks(picked_->number);
    // The user picked a line for editing but then typed another code over it.
    const bool otherLine = !pickedLine && editMode_;
    const db::DateTime drsDate = FromLocal(dtpDRSDate.value()).dateOnly();
    // When only the reason is written, no scan time is fetched and the field stays empty.
    const std::string scanTime = otherLine ? std::string{} : shell::GetServerTime();
    const DrsLineOutcome outcome{.runsheetNo = runsheet->runsheetNo,
                                 .runsheetDate = runsheet->date,
                                 .origin = code.origin,
                                 .consignmentNo = code.consignmentNo,
                                 .scannedCode = TrimBlanks(txtConsignmentNo.text()),
                                 .status = status,
                                 .reason = reason,
                                 .codAmount = codAmount,
                                 .branch = runsheet->branch,
                                 .drsDate = drsDate,
                                 .scanTime = scanTime,
                                 .mobile = mobile,
                                 .hasMobile = hasMobile,
                                 .receivedBy = TrimBlanks(txtReceivedBy.text()),
                                 .documents = TypedKey(lblDocs.caption()),
                                 .user = gUserName};
    // Three cases: a line picked and unchanged gets its outcome, another code typed in edit mode
    // gets its reason only, and a code entered without a pick gets its outcome and a return scan.
    WriteDrsLineOutcome(*gMainConnection, outcome,
                        otherLine    ? DrsLineWrite::ReasonOnly
                        : pickedLine ? DrsLineWrite::Outcome
                                     : DrsLineWrite::OutcomeAndReturnScan);
    // Edit mode ends only after the write has returned. The count and the list follow it so that
    // they include the new outcome.
    editMode_ = false;
    CountNonDeliveredDocs();
    LoadOpenConsignments();
    // After a picked line the reason stays in its boxes and the focus returns to the consignment,
    // ready for another line with the same reason.
    if (pickedLine) {
        picked_.reset();
        txtConsignmentNo.setText("");
        txtCODAmt.setText("");
        FocusIfPossible(txtConsignmentNo);
        return;
    }
    // Received By is left out, so the name carries over to the next consignment while the reason
    // is asked for again.
    for (ui::TextBox* box : {&txtConsignmentNo, &txtMobileNo, &txtCODAmt, &txtReasonCode, &txtReasonName})
        box->setText("");
    FocusIfPossible(txtReasonCode);
}

} // namespace despatchly::runsheet
