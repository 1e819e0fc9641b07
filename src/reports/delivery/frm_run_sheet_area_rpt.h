#pragma once

// The run sheet lines of one day and area with each consignee's name and
// address, printed in the condensed font.

#include "reports/delivery/area_lines_report.h"

namespace despatchly::reports {

class frmRunSheetAreaRpt : public AreaLinesReport {
public:
    frmRunSheetAreaRpt(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

protected:
    std::string linesFrom() const override;
    void addRow(GridRows& grid, const db::Row& line) override;
    void printLine(printing::TextPrint& out, std::int64_t serial, const db::Row& line) override;
    void printHeads(printing::TextPrint& out) override;
};

} // namespace despatchly::reports
