#pragma once

// The blank manual run sheet print: each print hands out the next number of
// the manual run sheet series, records it and prints one numbered sheet of
// the chosen paper for a run sheet written by hand.

#include "platform/db/value.h"
#include "platform/ui/controls.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/form.h"
#include "platform/ui/list_controls.h"
#include "platform/ui/text_box.h"

#include <cstdint>

namespace despatchly::gfx {
class Printers;
}

namespace despatchly::runsheet {

class frmManualRSPrint : public ui::Form {
public:
    frmManualRSPrint(ui::Application& app, gfx::Printers& printers);

    ui::Label& lblTitle;
    ui::Label& lblTranDate;
    ui::DatePicker& dtpTranDate;
    ui::Label& lblBranch;
    ui::TextBox& txtBranch;
    ui::Label& lblPaper;
    ui::ComboBox& cboPaper;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdNew;
    ui::CommandButton& cmdExit;

private:
    void build();
    void resetWindow();
    void paperKeyPress(int& keyAscii);
    void printSheet();
    // The next number of the series, 0 when the series is not set up.
    std::int64_t nextNumber();
    void recordNumber(std::int64_t number);
    // Whether the printer took the sheet; the user is told when it did not.
    bool printPage(std::int64_t number);

    gfx::Printers& printers_;
    db::DateTime serverDate_;
};

} // namespace despatchly::runsheet
