#pragma once

// The misroute reports of one day, in the direction the menu command sets
// in gMismatchKind: the misrouted incoming manifest lines without a
// non-delivery entry of the day ("Manifest"), printed 39 to a page, or the
// non-delivery entries whose consignment is on no misrouted manifest line of
// the day ("NonDel"), printed twelve to a page on "VKM3", with any range of
// the pages of all the day's entries printed again on "VKM4".

#include "reports/frame/report_screen.h"
#include "reports/nondelivery/nd_register_list.h"
#include "reports/nondelivery/nd_reprint_frame.h"

namespace despatchly::reports {

class frmMisrouteReport : public ReportScreen {
public:
    frmMisrouteReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // The grid laid out for the manifest lines, or for the entries.
    void FlexGridFormat();
    void Grid_Settings();
    // The header of page `pageNo` of the manifest lines' printout.
    void PrnHeader(printing::TextPrint& out, int pageNo);

    ui::Label& lblMismatch;
    ui::DatePicker& dtpDate;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdReprint;
    ui::CommandButton& cmdExit;
    ui::FlexGrid& msgMisroute;
    ReprintFrame reprintFrame;

private:
    void build();
    void layOutMode();
    bool manifestMode() const;
    void preview();
    void showManifestLines();
    void showEntries();
    void noRows(const char* message, ui::MsgIcon icon);
    void print();
    bool printManifestLines(printing::TextPrint& out);
    void reprint();
    void printRange();
    db::Params day() const;

    NDRegisterList list_;
};

} // namespace despatchly::reports
