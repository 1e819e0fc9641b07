// The save of the return and misroute screen: a reference number from the
// server, the register row with the run sheet line marked not delivered (one
// transaction), and the label.

#include "nondelivery/frm_non_del.h"

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "nondelivery/cls_master.h"
#include "nondelivery/cls_non_delivery.h"
#include "nondelivery/letters/nd_letter.h"
#include "platform/gfx/print_error.h"
#include "platform/gfx/printers.h"
#include "printing/paper_form_operations.h"
#include "printing/system_paper_forms.h"
#include "printing/text_print.h"

namespace despatchly::nondelivery {

using namespace common;

namespace {

// RunsheetLineMark binds its values in the order of these placeholders; the last three pick out
// the one line.
constexpr const char* kFullUpdate =
    "UPDATE RunsheetDetails SET ConsigneeName = ?, DeliveryStatus = 'N', ReasonCode = ?, ConsigneeAddress1 = ?, "
    "ConsigneeAddress2 = ?, ConsignorName = ?, ConsignorAddress1 = ?, ConsignorAddress2 = ? "
    "WHERE RunsheetDate = ? AND RunsheetNo = ? AND SerialNo = ?";
constexpr const char* kShortUpdate =
    "UPDATE RunsheetDetails SET DeliveryStatus = 'N', ReasonCode = ? "
    "WHERE RunsheetDate = ? AND RunsheetNo = ? AND SerialNo = ?";
constexpr const char* kReasonName = "SELECT ReasonName FROM Run_ReasonMaster WHERE ReasonCode = ?";

// The label's lines below each other, in twips.
constexpr double kLineGap = 40;

// Puts the printer that was current back when the label is done.
class CurrentPrinterKept {
public:
    // Keeps the name and not a reference to the printer, since the current printer changes while
    // this object lives.
    explicit CurrentPrinterKept(gfx::Printers& printers) : printers_(printers), name_(printers.current().deviceName()) {}
    // Runs on every way out of the label, also after a print error.
    ~CurrentPrinterKept() { printers_.setCurrent(name_); }
    // A copy would put the printer back a second time, at a moment of its own.
    CurrentPrinterKept(const CurrentPrinterKept&) = delete;
    CurrentPrinterKept& operator=(const CurrentPrinterKept&) = delete;

private:
    gfx::Printers& printers_;
    std::string name_;
};

} // namespace

// The reason shown is the reason saved: in "Return" the code of the reason
// list's entry on view, in "Misroute" the forward destination's "FD".
std::string frmNonDel::ReasonCodeToSave() const {
    if (!ReturnMode()) return "FD";
    const std::string name = Trim(cmbReason.text());
    if (!name.empty())
        if (auto reason = gMaster().GetRecordInfo("Run_ReasonMaster", "", "ReasonName", name); reason && !reason->eof())
            return Trim(reason->field("ReasonCode").asText());
    // Reached when no reason is on view or its name is not in the master table.
    return gNDReasonCode;
}

// The steps run from the confirmation over the reference number to the store, then the print, then
// a new entry. The print comes after the store, so paper is printed for a saved action and not for
// a failed one.
void frmNonDel::SaveAction() {
    if (!ReasonChangeConfirmed()) {
        cmbReason.setFocus();
        return;
    }
    // Without a reference number nothing is stored and the form keeps what was typed.
    const std::optional<std::string> next = TakeReferenceNo();
    if (!next) return;
    const std::string& reference = *next;
    // Worked out once, so that the register row, the run sheet line and the label carry the same
    // code.
    const std::string reasonCode = ReasonCodeToSave();
    // The mark of the run sheet line goes along as the last argument, to be stored together with
    // the register row. Any result other than 1 counts as failed.
    const bool inserted =
        gNonDelivery().InsertNonDeliveryInfo(
            reference, PickerDayOf(dtpDate), Trim(mConsignmentNo), Trim(txtDestination.text()),
            ReturnMode() ? Trim(txtBranchCode.text()) : std::string{}, PickerDayOf(dtpBookingDate).toIsoString(),
            Trim(txtFromAddr1.text()), Trim(txtFromAddr2.text()), Trim(txtFromAddr3.text()),
            Trim(txtFromAddr4.text()), Trim(txtToAddr1.text()), Trim(txtToAddr2.text()), Trim(txtToAddr3.text()),
            Trim(txtToAddr4.text()), reasonCode, Trim(txtMessage1.text()), Trim(txtMessage2.text()), gNDAction,
            mRemainderNo, mFDestination, RunsheetLineMark(reasonCode)) == 1;
    if (!inserted) {
        Say("Transaction Failed. Please Try Again.");
    } else {
        Say(ReturnMode() ? "Successfully Return Saved. ....." : "Successfully Misroute Saved.");
        // Set before the letter, which is given this value. The test is the one by which
        // RunsheetLineMark chooses the full update.
        mAddressUpdated = !txtFromAddr1.text().empty() && !txtToAddr1.text().empty() ? 1 : 0;
        if (withLetter_)
            PrintMisrouteLetter();
        else
            PrintNonDeliveryLabel(Trim(txtConsignNo.text()), reasonCode);
        mContinueEntry = true;
        lblReferenceValue.setCaption(reference);
    }
    // Reached after a failed save as well. The prints above read the form's boxes and so have to
    // come before it.
    NewEntry();
    cmdSave.setEnabled(false);
}

// The run sheet line of the ND date marked not delivered, stored with the
// action; nothing when the consignment has no line that day.
std::optional<db::Connection::Statement> frmNonDel::RunsheetLineMark(const std::string& reasonCode) const {
    if (!mRunsheetLineFound) return std::nullopt;
    const db::DateTime day = PickerDayOf(dtpDate);
    // The addresses are written only when the first line of both is filled. Otherwise the short
    // update changes the status and reason and leaves the names and addresses of the line as they
    // are, so blanks do not overwrite them.
    if (!txtFromAddr1.text().empty() && !txtToAddr1.text().empty())
        return db::Connection::Statement{
            kFullUpdate,
            {Trim(txtFromAddr1.text()), reasonCode, Trim(txtFromAddr2.text()), Trim(txtFromAddr3.text()),
             Trim(txtToAddr1.text()), Trim(txtToAddr2.text()), Trim(txtToAddr3.text()), day, mRunsheetNo,
             mRunsheetSerialNo},
            true};
    return db::Connection::Statement{kShortUpdate, {reasonCode, day, mRunsheetNo, mRunsheetSerialNo}, true};
}

// A failing letter is told and its job cancelled; the action stands.
void frmNonDel::PrintMisrouteLetter() {
    // The number as the register stores it, without leading zeros.
    std::string consignNo = Trim(mConsignmentNo);
    // "000123" becomes "123". An empty number and one made of zeros alone both find no other digit
    // and become "0".
    const auto first = consignNo.find_first_not_of('0');
    consignNo = first == std::string::npos ? "0" : consignNo.substr(first);
    const db::DateTime day = PickerDayOf(dtpDate);
    RunNdLetterPrint(app(), printers_, false, [&] {
        // Held in a named variable, so it lasts until the letter is printed.
        const NdLetterPaper paper(printers_);
        PrintNdLetter(printers_, day, consignNo, Trim(txtDestination.text()), gNDAction, mAddressUpdated);
    });
}

// Looks up the reason's name, makes the label printer current and prints the lines from top to
// bottom. Print errors are caught here and do not reach SaveAction, so the saved action stands and
// the save runs on to its end.
void frmNonDel::PrintNonDeliveryLabel(const std::string& consignment, const std::string& reasonCode) {
    const std::string code = printing::LeftField(consignment, 15);
    const std::string reason = printing::LeftField(reasonCode, 5);
    std::string name;
    // A reason without a row or with a null name leaves the name empty, and the label is printed
    // all the same.
    if (db::Recordset row = gMainConnection->query(kReasonName, {reasonCode}); !row.eof() && !row.field(0).isNull())
        name = Trim(row.field(0).asText());
    name = printing::LeftField(name, 30);

    // Must stand before setCurrent, as it reads the name of the printer that is still current.
    CurrentPrinterKept kept(printers_);
    printers_.setCurrent(printing::kLabelPrinterName);
    gfx::Printer& printer = printers_.current();
    try {
        // Inside the try, so that a print error while the paper form is chosen is told like one
        // from the printing itself.
        printing::SelectPaperForm(printers_, printer.deviceName(), printing::kLabelPaperForm);
        gfx::Font font{"Verdana", 14, false};
        printer.setFont(font);
        const std::string margin = gLeftMargin;
        const std::string indent = margin + "     ";
        // Adds 40 twips, a 36th of an inch, to the position the last print left, so the gap comes
        // on top of the normal line feed.
        auto down = [&printer] { printer.setCurrentY(printer.currentY() + kLineGap); };
        printer.print(margin);
        printer.print(indent + "The Tarvolan, Orvanta");
        font.sizePoints = 12;
        // The font is a local value, so the new size is handed to the printer again; the lines
        // from here on are in 12 points.
        printer.setFont(font);
        printer.print(margin);
        printer.print(indent + "Non Delivery");
        down();
        printer.print(indent + "Consignment No: " + code);
        down();
        printer.print(margin);
        printer.print(indent + "Reason: " + reason);
        down();
        printer.print(indent + name);
        down();
        // Ending the document ends its one page.
        printer.endDoc();
    } catch (const gfx::PrintError& error) {
        // The job is cancelled before a message box opens, so a half-printed label does not wait
        // for the user's answer.
        printer.killDoc();
        // A missing printer and other errors have their own messages; any further kind ends
        // without one. In each case the focus goes to the exit button.
        if (error.kind() == gfx::PrintErrorKind::PrinterNotAvailable)
            app().msgBox("Printer not Connected. Please Contact Your Administrator", ui::MsgIcon::Critical,
                         "Print Error");
        else if (error.kind() == gfx::PrintErrorKind::Other)
            app().msgBox(std::to_string(error.number()) + " : " + error.what() + "    ", ui::MsgIcon::Critical,
                         gCompanyName);
        cmdExit.setFocus();
    }
}

} // namespace despatchly::nondelivery
