#pragma once

// frmNonDel, the return and misroute action screen: each consignment a run
// sheet brought back undelivered is scanned here to go back to its origin
// ("Return") or on to a forward destination ("Misroute"). A save stores a
// numbered register row, marks the run sheet line of the day not delivered
// and prints a label. The mode is gNDAction, set by the opening menu command.

#include "nondelivery/non_del_entry_form.h"
#include "platform/db/connection.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace despatchly::gfx {
class Printers;
}

namespace despatchly::nondelivery {

class frmNonDel : public NonDelEntryForm {
public:
    frmNonDel(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder = {});

    ui::Label& lblCosignNo;
    ui::TextBox& txtConsignNo;
    ui::ComboBox& cmbReason;

protected:
    // The twin that prints the misroute letter instead of the label.
    struct WithLetter {};
    frmNonDel(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder, WithLetter);

private:
    frmNonDel(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder,
              const char* formName, bool withLetter);

    // Set-up, buttons and dates (frm_non_del.cpp).
    void LayOut();
    void WireScreen();
    void Loading();
    void NewEntry();
    void ClearEntryFields();
    void EnableEntryFields(bool on);
    void CancelEntry();
    void NDDateKeyDown(int& keyCode);
    void BookingDateKeyDown(int& keyCode);
    void SetBookingDate();
    bool ReturnMode() const;

    // The consignment field (non_del_consignment.cpp).
    void WireConsignment();
    void ConsignmentEntered();
    void SelectReasonOfCode(const std::string& reasonCode, int otherwise);
    // A reason other than the one the consignment's run sheet line or
    // reminder gave (reasonBrought_) is taken only once the operator says
    // so; refused, the list shows the consignment's reason again.
    bool ReasonChangeConfirmed();

    // Branch, origin, forward destination, reason, addresses and remarks
    // (non_del_fields.cpp).
    void WireBranch();
    void WireOrigin();
    void WireReasonAndForward();
    void WireAddresses();
    void WireRemarks();
    void LoadBranchList(const std::string& prefix);
    void LastFilledToLine();
    void OnwardFromToAddress();
    void EndOfEntry(std::int16_t remainderNo);
    void CancelByKey();

    // The save and its label (non_del_save.cpp).
    void SaveAction();
    std::optional<db::Connection::Statement> RunsheetLineMark(const std::string& reasonCode) const;
    std::string ReasonCodeToSave() const;
    void PrintNonDeliveryLabel(const std::string& consignment, const std::string& reasonCode);
    void PrintMisrouteLetter();

    // The find frame (non_del_find.cpp gives its searches).
    void OpenFindFrame(bool fromEntry);
    void CloseFindFrame() override;
    std::optional<std::pair<const char*, int>> SixteenthColumn() const override;

    gfx::Printers& printers_;
    std::filesystem::path programFolder_;
    const bool withLetter_;
    // Whether the save took the names and addresses onto the run sheet line;
    // the letter prints its address block only then.
    std::int16_t mAddressUpdated = 0;
    // The reason list's entry the consignment came with; empty when neither
    // a run sheet line nor a reminder gave one.
    std::string reasonBrought_;

};

// frmNonDelPrint, the misroute entry screen that prints the misroute letter
// to the origin branch with each save; otherwise the return and misroute
// screen in mode "Misroute".
class frmNonDelPrint final : public frmNonDel {
public:
    frmNonDelPrint(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder = {})
        : frmNonDel(app, printers, std::move(programFolder), WithLetter{}) {
        setCaption("Misroute Entry Print");
    }
};

} // namespace despatchly::nondelivery
