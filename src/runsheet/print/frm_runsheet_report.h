#pragma once

// The run sheet preview: one saved run sheet shown the way it prints, in
// screen pages of its grid, with paging, a quick find of a consignment, a
// page range and the text-mode prints by run sheet mode.

#include "platform/ui/controls.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/form.h"
#include "platform/ui/text_box.h"
#include "runsheet/print/preview_grid.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace despatchly::gfx {
class Printers;
}

namespace despatchly::runsheet {

class frmRunsheetReport : public ui::Form {
public:
    frmRunsheetReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);
    ~frmRunsheetReport() override = default;

    // The header labels and the run sheet's creating user and time.
    void LoadHeader(long& glngRunsheetNumber);
    // The grid, the page counts and the row cursor.
    virtual void GridLoad(long& glngRunsheetNumber);

    int PageCount() const { return pageCount_; }
    int PrintPageCount() const { return printPageCount_; }
    int RowCursor() const { return rowCursor_; }
    PreviewLayout layout() const { return layout_; }

    ui::Label& lblRunsheetNo;
    ui::Label& lblRunsheetNoValue;
    ui::Label& lblDate;
    ui::Label& lblDateValue;
    ui::Label& lblStaffName;
    ui::Label& lblStaffNameValue;
    ui::Label& lblAreaName;
    ui::Label& lblAreaNameValue;
    ui::Label& lblPageNo;
    ui::Label& lblPageNoValue;
    ui::FlexGrid& msgGrid;
    ui::CommandButton& cmdNext;
    ui::CommandButton& CmdPrv;
    ui::CommandButton& cmdFind;
    ui::Label& lblFind;
    ui::Frame& fraFind;
    ui::Label& lblFraConsignmentNo;
    ui::TextBox& txtConsignmentNo;
    ui::Label& lblFraOrigin;
    ui::TextBox& txtOrigin;
    ui::Label& lblFraConsigneeName;
    ui::TextBox& txtConsigneeName;
    ui::CommandButton& cmdFraFind;
    ui::CommandButton& cmdFraCancel;
    ui::Label& lblFraCancel;
    ui::Frame& fraPageSelect;
    ui::OptionButton& optAllPages;
    ui::OptionButton& optSelectPage;
    ui::Label& lblFrom;
    ui::TextBox& txtStPgNo;
    ui::Label& lblTo;
    ui::TextBox& txtEdPgNo;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdExit;

protected:
    // A preview of that form name whose pages are `pageRows` grid rows.
    frmRunsheetReport(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder,
                      std::string formName, int pageRows);

    void formLoad();
    // The page label and the paging buttons follow the current row.
    void showPage();
    // `row` on top and current, the row selected across, the grid focused.
    void goToRow(int row);
    void openFind();
    // Runs a print button's work under the print errors' handling: 482 and
    // 484 "Printer Not Connected Contact ur Admininstrator" (title "Printer
    // Error"), 396 the job cancelled quietly, any other its number and
    // description. False after an error or when `print` says to stop there.
    bool RunPrint(const std::function<bool()>& print);
    // An option of the page frame at `top`: white on the panel, yellow and
    // chosen while it has the focus.
    void placeOption(ui::OptionButton& option, int top);

    gfx::Printers& printers_;
    PreviewLayout layout_ = PreviewLayout::Scanner;
    int pageCount_ = 0;
    int printPageCount_ = 0;
    int rowCursor_ = 0;
    std::string createDate_;
    std::string createUser_;
    // The find compares consignees without regard to letter case.
    bool anyCaseConsignee_ = false;

private:
    void build();
    void wireFind();
    void wirePageRange();
    int pageOf(int row) const { return (row - 1) / pageRows_ + 1; }
    int firstRowOf(int page) const { return (page - 1) * pageRows_ + 1; }
    void nextPage();
    void previousPage();
    void closeFind();
    void search();
    void startPageEntered();
    void endPageEntered();
    void print();
    void dispatch(int startPage, int endPage);
    void printFromPage(int startPage, int endPage);

    std::filesystem::path programFolder_;
    int pageRows_;
};

} // namespace despatchly::runsheet
