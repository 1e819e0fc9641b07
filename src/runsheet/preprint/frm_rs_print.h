#pragma once

// The print of a saved run sheet on pre-printed DRS stationery from a
// barcode DRS number: this PC's next number proposed, a typed or scanned
// one checked against the branch's series and this PC's position, a run
// sheet of the day without numbers chosen, and all its pages printed.

#include "platform/db/value.h"
#include "platform/ui/ui.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace despatchly::gfx {
class Printers;
}

namespace despatchly::runsheet {

class frmRSPrint : public ui::Form {
public:
    frmRSPrint(ui::Application& app, gfx::Printers& printers, const std::filesystem::path& programFolder);

    ui::Label& lblHeading;
    ui::DatePicker& dtpRSDate;
    ui::TextBox& txtRSNo;
    ui::CommandButton& cmdFind;
    ui::TextBox& txtRunsheetNo;
    ui::TextBox& txtAreaName;
    ui::TextBox& txtContactName;
    ui::TextBox& txtMobileNo;
    ui::TextBox& txtRSType;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;

private:
    void LayOut();
    void Wire();
    void FormLoad();
    void New();
    void NumberEntered();
    // The number of the box when it passes the checks; otherwise its
    // message is shown and the box keeps the focus.
    std::optional<std::int64_t> CheckedNumber();
    void FindRunsheet();
    void Print();
    bool DisplayBoxesFilled();
    bool NumbersFree(std::int64_t first);
    void EndPrint();
    void ClearDisplay();
    void Tell(const char* message);

    gfx::Printers& printers_;
    // The date the chosen run sheet was found under.
    std::optional<db::DateTime> foundDate_;
};

} // namespace despatchly::runsheet
