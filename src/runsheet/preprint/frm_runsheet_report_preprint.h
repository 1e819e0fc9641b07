#pragma once

// The pre-printed preview: a saved run sheet shown as it falls onto the
// sheets of the DRS stationery, with the run sheet preview's paging and
// find, and the reprint of all pages, of pages on new sheets or of pages on
// the sheets they carry, from a first barcode DRS number.

#include "runsheet/print/frm_runsheet_report.h"

#include <cstdint>
#include <optional>

namespace despatchly::runsheet {

class frmRunsheetReportPreprint : public frmRunsheetReport {
public:
    frmRunsheetReportPreprint(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // The run sheet's lines in the sheets' pages; the page counts and the
    // last row written.
    void GridLoad(long& glngRunsheetNumber) override;

    int mintPageCount() const { return PageCount(); }
    int mintLastPrintPage() const { return PrintPageCount(); }
    int mintLastRow() const { return RowCursor(); }

    ui::OptionButton& optSelectPageE;
    ui::Label& lblfraTitle2;
    ui::TextBox& txtFromRSNo;
    ui::TextBox& txtToRSNo;

private:
    void layOut();
    void wire();
    void opening();
    void showNumbers(bool on);
    void allPagesEntered();
    void selectedPagesEntered();
    void endPageEntered();
    void numberEntered();
    void acceptNumber(std::int64_t number);
    int pageSpan() const;
    bool printedBefore(std::int64_t runsheetNo) const;
    bool numbersStillRight(std::int64_t runsheetNo, std::int64_t first);
    void print();
    void printPages(std::int64_t runsheetNo, int firstPage, int lastPage, std::int64_t first, bool printedBefore);
};

} // namespace despatchly::runsheet
