#pragma once

// frmNonDelRemainder, the bulk reminder entry of the main office: for one ND
// date and branch the day's reminders are scanned one after another, each
// numbered from the consignment's action of the previous working day, given
// its run sheet reason and saved at once, with no dialog between scans.

#include "nondelivery/reason_code_entry_form.h"
#include "platform/db/recordset.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace despatchly::nondelivery {

class frmNonDelRemainder : public ReasonCodeEntryForm {
public:
    explicit frmNonDelRemainder(ui::Application& app, std::filesystem::path programFolder = {});

    ui::Label& lblDay;

    // Whether the branch and reason type-ahead start afresh.
    bool BranchRestart() const { return mBranch.reentry; }
    bool ReasonRestart() const { return mReason.reentry; }

private:
    // Set-up, buttons and the header (frm_non_del_remainder.cpp).
    void LayOut();
    void WireScreen();
    void Loading();
    void NewEntry();
    void ClearEntryFields();
    void EnableEntryFields(bool on) override;
    void CancelEntry();
    // Esc of a field that leaves the entry: the fields disabled, not cleared.
    void LeaveEntry(bool resetTypeAhead = true);
    void NDDateKeyDown(int keyCode);
    void BookingDateKeyDown(int keyCode);

    // The branch and reason pickers (remainder_pickers.cpp).
    void WireBranch();
    void WireReason();
    void LeaveFromCodeField() override { LeaveEntry(); }
    void BranchMatched() override;
    ui::Control& AfterBranch() override;
    ui::Control& BeforeReason() override { return dtpBookingDate; }
    void ListEveryReason() override;

    // The scan fields and the save (remainder_scan.cpp).
    void WireConsignment();
    void WireRemainderNo();
    void ScanConsignment();
    void TakePreviousAction(const db::Recordset& row);
    void SaveReminderEntry();

    std::string strToAddr1;
    // A previous action's From address; empty: the origin city.
    std::string strFromAddr1;
    bool blnSaved = false;
};

} // namespace despatchly::nondelivery

namespace despatchly::nondelivery {

// Registers the bulk reminder entry with the shell's screen registry.
void RegisterReminderScreens();

} // namespace despatchly::nondelivery
