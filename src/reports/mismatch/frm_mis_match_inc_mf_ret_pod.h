#pragma once

// One day's incoming document manifest beside the run sheets, in the
// direction the menu set: the manifest lines whose consignment number no run
// sheet line carries ("Manifest"), or the run sheet lines of consignments
// booked elsewhere whose number no manifest line carries ("Runsheet"). Shown
// in a grid and printed 39 lines a page on paper form "VKM3"; Esc closes the
// screen.

#include <cstdint>
#include <optional>

#include "reports/mismatch/mismatch_screen.h"

namespace despatchly::reports {

class frmMisMatchIncMFRetPod : public MismatchScreen {
public:
    frmMisMatchIncMFRetPod(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // The header of page `pageNo`.
    void PrnHeader(printing::TextPrint& out, std::int64_t pageNo);

    ui::CommandButton& cmdPrint;
    ui::Label& lblMismatch;
    ui::DatePicker& dtpMismatchDate;
    ui::CommandButton& cmdShow;
    ui::FlexGrid& msgMismatch;

    // What each direction lists and how.
    struct Mode;

private:
    void build();
    void FlexGridFormat();
    void dateEntered();
    // The day's candidates, each with whether the other register has it;
    // none when the day has no candidate.
    std::optional<db::Recordset> candidates() const;
    void preview();
    void print();
    bool printLines(printing::TextPrint& out, printing::ReportPages& pages, db::Recordset rows);

    const Mode* mode_;
};

} // namespace despatchly::reports
