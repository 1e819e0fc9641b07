#pragma once

// frmNormalNonDel, the non-delivery entry screen: the first action on a
// consignment a run sheet brought back undelivered ("Normal") and the
// reminders sent to its origin afterwards ("Remainder"), each proposed from
// the action of the previous working day. The mode is gNDAction, set by the
// opening menu command.

#include "nondelivery/reason_code_entry_form.h"
#include "platform/db/recordset.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace despatchly::nondelivery {

class frmNormalNonDel : public ReasonCodeEntryForm {
public:
    explicit frmNormalNonDel(ui::Application& app, std::filesystem::path programFolder = {});

private:
    // Set-up, buttons and dates (frm_normal_non_del.cpp).
    void LayOut();
    void WireScreen();
    void Loading();
    void NewEntry();
    void ClearEntryFields();
    void EnableEntryFields(bool on) override;
    void CancelEntry();
    void NDDateKeyDown(int keyCode);
    void BookingDateKeyDown(int keyCode);

    // The save (normal_non_del_save.cpp).
    void SaveAction();

    // The consignment field (normal_non_del_consignment.cpp).
    void WireConsignment();
    void ConsignmentEntered();
    void FillPreviousAction(const db::Recordset& row);

    // The branch and reason codes with their pick lists
    // (normal_non_del_lists.cpp).
    void WireBranch();
    void WireReason();
    void LoadReasonList();
    void LeaveFromCodeField() override;
    void BranchMatched() override;
    ui::Control& AfterBranch() override;
    ui::Control& BeforeReason() override;
    void ListEveryReason() override { LoadReasonList(); }
    void EnterReasonCode();

    // The addresses, the reminder number and the remarks
    // (normal_non_del_address.cpp).
    void WireAddresses();
    void EndOfEntry();
};

} // namespace despatchly::nondelivery
