#pragma once

// frmNonDeliveryReprint, "Non Delivery Reprint": the non-delivery letters of
// the register printed again, in one of four frames chosen by the menu item
// (gNDReprintKind): "Normal" writes the status and reminder number of one
// consignment's rows of a date and prints its letter; "Consign" reprints one
// consignment of a date and branch; "Destination" all letters of a date,
// status and destination, branch by branch; "Refno" those of a date and
// branch in a reference number range.

#include "platform/ui/ui.h"
#include "reports/frame/report_screen.h"

#include <cstdint>
#include <optional>
#include <string>

namespace despatchly::nondelivery {

class frmNonDeliveryReprint : public reports::ReportScreen {
public:
    frmNonDeliveryReprint(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    ui::Label& lblTitle;
    // "Normal".
    ui::Frame& fraNDPrint;
    ui::DatePicker& dtpDate;
    ui::TextBox& txtCNo;
    ui::ComboBox& cboStatus;
    ui::Label& lblRno;
    ui::TextBox& txtRemainderNo;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;
    // "Consign".
    ui::Frame& fraConsignPrint;
    ui::DatePicker& dtpDateC;
    ui::ComboBox& cboBranch;
    ui::TextBox& txtCNoC;
    ui::CommandButton& cmdNewC;
    ui::CommandButton& cmdPrintC;
    ui::CommandButton& cmdExitC;
    // "Destination".
    ui::Frame& fraDestPrint;
    ui::DatePicker& dtpDateD;
    ui::ComboBox& cboStatusD;
    ui::ComboBox& cboDestD;
    ui::CommandButton& cmdNewD;
    ui::CommandButton& cmdPrintD;
    ui::CommandButton& cmdExitD;
    // "Refno".
    ui::Frame& fraReferNo;
    ui::DatePicker& dtpDateR;
    ui::ComboBox& cboBranchR;
    ui::TextBox& txtFromRefNo;
    ui::TextBox& txtToRefNo;
    ui::CommandButton& cmdNewR;
    ui::CommandButton& cmdPrintR;
    ui::CommandButton& cmdExitR;

private:
    void LayOut();
    void Wire();
    void WireNormal();
    void WireConsign();
    void WireDestination();
    void WireRefno();
    void Activate();

    void ClearReprintFields();
    void EnableReprintInputs(bool enabled);
    void ResetReprintFrame();
    // False, with the failure told, when the update did not commit.
    bool UpdateNdStatus(const std::string& status, std::int16_t remainderNo);
    // The box's code as the current consignment; false (box emptied and
    // focused) when it is no consignment code.
    bool SeparateFunction(ui::TextBox& box);
    std::string GetDestinationName(const std::string& originCode);
    // Enter in a date: held in the working month, then tested for rows; true
    // when the frame may go on.
    bool TakeDate(ui::DatePicker& picker, const char* noRowsMessage);
    std::string DayText(const ui::DatePicker& picker) const;

    void TakeNormalStatus();
    void TakeRemainderNo();
    void PrintNormal();
    void TakeConsignCode();
    void PrintConsign();
    void TakeStatusD();
    void TakeDestD();
    void PrintDestination();
    void TakeToRefNo();
    void PrintRefno();

    // The current consignment.
    std::string origin_;
    std::string consignNo_;  // the digits as typed
    std::int64_t consignmentNo_ = 0;
    std::string destination_;
};

} // namespace despatchly::nondelivery
