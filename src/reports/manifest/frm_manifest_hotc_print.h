#pragma once

// The incoming parcel (HOTC) manifest lines of one date, narrowed step by
// step through six lists (branch, OTC destination, origin, pickup centre,
// status, remarks), each offering only what the lists before it leave;
// shown with their count, printed 55 a page on paper form "VKM3" with the
// repeated status ditto-marked, and saved as a workbook.

#include <array>
#include <cstdint>
#include <optional>

#include "reports/manifest/manifest_report_print.h"

namespace despatchly::reports {

class frmManifestHOTCPrint : public RuledLinesReport {
public:
    frmManifestHOTCPrint(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // Today in the picker; the origin, pickup centre, status and remarks
    // lists emptied.
    void ControlClear();
    void FlexFormat();
    void PrintHeader(printing::TextPrint& out, std::int64_t pageNo);

    ui::Label& lblFromDate;
    ui::DatePicker& dtpFromDate;
    ui::Label& Label2;
    ui::ComboBox& cboBranch;
    ui::Label& lblOtc;
    ui::ComboBox& cboOTC;
    ui::Label& lblConsignmentNo;
    ui::ComboBox& cboOrigin;
    ui::Label& Label1;
    ui::ComboBox& cboPickCenter;
    ui::Label& lblStatus;
    ui::ComboBox& cboStatus;
    ui::Label& lblRemarks;
    ui::ComboBox& cboRemarks;
    ui::CheckBox& chkNormal;
    ui::CommandButton& cmdShow;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExcel;
    ui::CommandButton& cmdExit;
    ui::FlexGrid& msgManifest;

private:
    struct Selection {
        std::string where;
        db::Params params;
    };
    struct Shown {
        db::DateTime date;
        std::string origin;
    };

    void build();
    void wireKeys();
    // The date and the values of the first `lists` lists that have one;
    // with `forLines`, the check box's condition too.
    Selection narrowed(std::size_t lists, bool forLines) const;
    // Fills list `index` from the lists before it; false when no row came.
    bool loadList(std::size_t index);
    // The statement of the lines under the lists and the check box.
    Lines lines() const;
    void backToStart();
    void show();
    void print();
    void ExportReportToExcel();

    // The six lists in their order, each with its column.
    std::array<std::pair<ui::ComboBox*, const char*>, 6> lists_;
    std::optional<Shown> shown_;
};

} // namespace despatchly::reports
