#pragma once

// The laser run sheet print window: finds a saved run sheet of a date and
// prints it with the laser layout of its DRS type, after the printer set-up
// ("&Show") or straight to the printer ("&Print"). The entry screens print
// a run sheet they have just saved through the same layouts, with the window
// loaded but not shown.

#include "platform/db/value.h"
#include "platform/sys/settings_store.h"
#include "platform/ui/controls.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/form.h"
#include "platform/ui/text_box.h"
#include "printing/frm_printer_setup.h"
#include "printing/report_template.h"
#include "runsheet/print/laser_job.h"
#include "runsheet/print/template_prints.h"

#include <optional>
#include <string>

namespace despatchly::gfx {
class Printers;
}

namespace despatchly::runsheet {

class frmRunsheetNewPrint : public ui::Form {
public:
    frmRunsheetNewPrint(ui::Application& app, gfx::Printers& printers);

    // Whether the next layout shows the printer set-up window first.
    void Preview_Status(bool blnValue) { blnPreview = blnValue; }

    // The laser layouts, printing as the preview flag says; database and
    // printer errors reach the caller.
    LaserJobOutcome RunReport_Print_Scanner_LASER(const LaserRunsheet& runsheet);
    LaserJobOutcome RunReport_Party_Print_Laser(const LaserRunsheet& runsheet);
    LaserJobOutcome RunReport_COD_Print_Laser(const LaserRunsheet& runsheet);
    // The alternative layout; no button offers it.
    LaserJobOutcome PrintRunsheetLaserAlt(const LaserRunsheet& runsheet);

    // The report template: its template file (gRtfTemplateFile, or the
    // program's run sheet template when none is set), its print file
    // (gRtfPrintFile) and its page settings.
    void SetRtfReportProperties();
    // The run sheet found, printed through the report template; refused
    // (nothing sent, nothing written) before a run sheet is found or for
    // run sheet number 0. Database, template and printer errors reach the
    // caller.
    LaserJobOutcome PrintRunsheetRtf();
    LaserJobOutcome PrintRunsheetRtfByOrigin();
    LaserJobOutcome PrintRunsheetRtfGrouped();
    LaserJobOutcome PrintRunsheetRtfAddress();
    LaserJobOutcome PrintRunsheetRtfBarcode();

    // The branch code of the run sheet found last ("" before a look-up).
    const std::string& runsheetBranchCode() const { return strBranchCode; }

    ui::Label& lblTitle;
    ui::Label& lblDate;
    ui::DatePicker& dtpDate;
    ui::CommandButton& cmdFind;
    ui::CheckBox& chkAllBranch;
    ui::Label& lblRunsheetNo;
    ui::TextBox& txtRunsheetNo;
    ui::Label& lblArea;
    ui::TextBox& txtArea;
    ui::Label& lblStaff;
    ui::TextBox& txtStaff;
    ui::Label& lblDRSType;
    ui::TextBox& txtDRSType;
    ui::Label& lblVehicleType;
    ui::TextBox& txtVehicleType;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;
    printing::ReportTemplate RTF;

private:
    void build();
    void formLoad();
    void findRunsheet();
    void readRunsheetMaster(const db::DateTime& date);
    void printRunsheet(bool preview);
    LaserJobOutcome print(LaserJobOutcome (*layout)(const LaserJobPlace&, const LaserRunsheet&),
                          const LaserRunsheet& runsheet);
    LaserJobOutcome printTemplate(TemplatePrint print);

    gfx::Printers& printers_;
    sys::SettingsStore settings_;
    printing::PrinterSetUpScreen setUp_;
    bool blnPreview = false;
    std::string strCreateDate;
    std::string strBranchCode;
    // The date the shown run sheet was found under.
    std::optional<db::DateTime> foundDate_;
};

} // namespace despatchly::runsheet
