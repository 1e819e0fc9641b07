#pragma once

// The month's incoming document manifest lines of a range of dates, narrowed
// by branch, sending station, status, remarks, one consignment number and
// "Except Normal"; shown in a grid, printed as the incoming manifest report
// (print mode only) and saved as a workbook. It only reads.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/ui/controls.h"
#include "platform/ui/text_box.h"
#include "reports/frame/report_screen.h"

namespace despatchly::queries {

class frmManifestQuery : public reports::ReportScreen {
public:
    frmManifestQuery(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    void FlexFormat();
    void ControlClear();
    void LoadManifestBranches();
    void LoadManifestOrigins();
    // The distinct values of `column` of `table` under `condition` into
    // `list`; an empty selection is told and leaves the list as it was.
    void FillDistinctCombo(ui::ComboBox& list, const std::string& table, const std::string& column,
                           const std::string& orderColumn, const std::string& condition, const db::Params& params);
    void PrintHeader(printing::TextPrint& out, const std::int16_t& intPageNo);
    void ExportManifestToExcel();

    ui::Label& lblFromDate;
    ui::DatePicker& dtpFromDate;
    ui::Label& lblToDate;
    ui::DatePicker& dtpToDate;
    ui::Label& lblBranch;
    ui::ComboBox& cboBranch;
    ui::Label& lblOrigin;
    ui::ComboBox& cboOrigin;
    ui::TextBox& txtOrigin;
    ui::Label& lblStatus;
    ui::ComboBox& cboStatus;
    ui::Label& lblConsignNo;
    ui::TextBox& txtConsignNo;
    ui::Label& lblRemarks;
    ui::ComboBox& cboRemarks;
    ui::CheckBox& chkNormal;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdExcel;
    ui::CommandButton& cmdExit;
    ui::FlexGrid& msgManifest;

private:
    struct Selection {
        std::string where;
        db::Params params;
    };

    void build();
    bool printMode() const;
    void toDateEntered();
    void statusLookUp();
    void remarksLookUp();
    void remarksEntered();
    void show();
    void print();
    bool printLines(printing::TextPrint& out, db::Recordset rows);
    // Back to the start after a result, an empty one or Esc in the grid.
    void backToStart();
    // The date range, the branch when `withBranch`, the first `lists` of
    // the origin, status and remarks lists, and for a result the
    // consignment number and "Except Normal"; blank filters are left out.
    Selection narrowed(bool withBranch, int lists, bool forResult) const;
    std::optional<long long> consignmentNo() const;
};

} // namespace despatchly::queries
