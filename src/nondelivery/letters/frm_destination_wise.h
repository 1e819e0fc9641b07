#pragma once

// The two destination-wise letter prints of the main office:
// - frmNonDeliveryDestnWise (modeless): the letters of one date and status,
//   every destination but those marked, branch by branch;
// - frmNonDelDestnWise (modal): the misroute letter of every consignment of
//   one date and destination, without the address block.

#include "platform/ui/ui.h"

#include <filesystem>

namespace despatchly::gfx {
class Printers;
}

namespace despatchly::nondelivery {

// Their key handlers swallow an Enter they act on, so that it presses no
// button the focus moved to.
class frmNonDeliveryDestnWise : public ui::Form {
public:
    frmNonDeliveryDestnWise(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder = {});

    ui::Frame& Frame1;
    ui::Label& lblDate;
    ui::DatePicker& DtpDate;
    ui::Label& lblStatus;
    ui::ComboBox& cboStatus;
    ui::Label& lblDestination;
    ui::Label& lblHeading;
    ui::ListBox& lstDestination;
    ui::CommandButton& CmdNew;
    ui::CommandButton& CmdPrint;
    ui::CommandButton& CmdExit;

private:
    void LayOut();
    void DateKeyDown(int& keyCode);
    void StatusKeyDown(int& keyCode);
    void PrintClicked();
    void PrintUnmarkedDestinations();

    gfx::Printers& printers_;
    std::filesystem::path programFolder_;
};

class frmNonDelDestnWise : public ui::Form {
public:
    frmNonDelDestnWise(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder = {});

    ui::Label& lblTitle;
    ui::Label& lblDate;
    ui::DatePicker& dtpDate;
    ui::Label& lblDestn;
    ui::ComboBox& cboDestn;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;

private:
    void LayOut();
    void DateKeyDown(int& keyCode);
    void PrintLetters();
    void CancelReprint();

    gfx::Printers& printers_;
    std::filesystem::path programFolder_;
};

// Registers both screens with the shell's screen registry.
void RegisterDestinationWiseScreens();

} // namespace despatchly::nondelivery
