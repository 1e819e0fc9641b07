#pragma once

// The report frame of a day's numbered documents (the local manifest, the
// pending and the miscellaneous documents): for a date and one branch or
// all, each document with the run sheet line it went out on that day and
// its non-delivery row, shown in a grid, and the document columns printed
// page by page. Each report tells its table, columns and printed lines.

#include "platform/ui/ui.h"
#include "reports/frame/report_screen.h"

#include <string>
#include <vector>

namespace despatchly::local {

struct DayReportKind {
    std::string formName;
    std::string caption;
    std::string dateCaption;
    std::string table;
    std::string dateColumn;
    std::string orderBy;
    // The grid's columns: running number, serial, origin, number, branch,
    // the weight when `weight`, remarks, then the six look-up columns.
    std::vector<reports::GridColumn> columns;
    bool weight = false;
    // A found run sheet line's or non-delivery row's null value as shown.
    std::string nullShownAs;
    std::string paperForm;
    int pageLines = 0;
};

class DayDocumentReport : public reports::ReportScreen {
public:
    ui::DatePicker& dtpFromDate;
    ui::ComboBox& cboBranchCode;
    ui::CommandButton& cmdShow;
    ui::FlexGrid& msgManifest;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;

protected:
    DayDocumentReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder,
                      DayReportKind kind);

    // The heading of page `pageNo`.
    virtual void PrintHeader(printing::TextPrint& out, int pageNo) = 0;
    // The printed line of the `n`th document, the record set on it.
    virtual std::string PrintLine(int n, const db::Recordset& document) = 0;

    std::string Branch() const;
    db::DateTime ReportDate() const { return dateOf(dtpFromDate); }
    // The company, its city and its phone, as every page heading starts;
    // `spaced` puts an empty line before each of the first two.
    static void PrintCompanyLines(printing::TextPrint& out, bool spaced);

private:
    void LayOut();
    void Wire();
    bool Load_BranchCodes();
    void FlexFormat();
    db::Recordset BuildReportQuery();
    void Show();
    void Print();

    DayReportKind kind_;
};

// A number as its shortest text (0.25, 1.5, 0); empty for null.
std::string PlainNumber(const db::Value& value);
// A date and time in the station's form; empty for null.
std::string StationDateTime(const db::Value& value);
// A date as `format` shows it.
std::string DayText(const db::DateTime& date, const char* format);

} // namespace despatchly::local
