#pragma once

// A report screen of one day's non-delivery register list: the date with
// Screen, Print, Reprint and Exit, the list's grid shown by Screen in a
// larger window, the printout and the page-range frame. A screen gives its
// actions, its list's values, its messages and its printouts.

#include <chrono>
#include <optional>
#include <string>

#include "nondelivery/record_access.h"
#include "reports/frame/report_screen.h"
#include "reports/nondelivery/nd_register_list.h"
#include "reports/nondelivery/nd_reprint_frame.h"
#include "reports/nondelivery/nd_print_conventions.h"

namespace despatchly::reports {

class NDRegisterScreen : public ReportScreen {
public:
    // Prepares the window and the grid for a list.
    void Grid_Load();

    ui::Label& lblTitle;
    ui::Label& lblDate;
    ui::DatePicker& dtpDate;
    ui::FlexGrid& msgScreen;
    ui::CommandButton& cmdScreen;
    ui::CommandButton& cmdPrint;
    ui::CommandButton& cmdReprint;
    ui::CommandButton& cmdExit;
    ReprintFrame reprintFrame;

protected:
    // The button a list's keys and clicks start from.
    enum class Click { Screen, Print, Reprint };

    NDRegisterScreen(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder,
                     std::string formName);

    // The values of the list as it stands (a screen with several kinds
    // answers for the kind of the moment).
    virtual const RegisterLayout& layout() const = 0;
    // The actions of the list in their order, each handed to `reader` as it
    // is read; how many, or none when they cannot be read.
    virtual std::optional<long long> readActions(const db::Connection::RowReader& reader) = 0;
    // The register's actions of `selection` read as readActions hands them;
    // a register that cannot be read is told as every database error is.
    std::optional<long long> readRegister(const nondelivery::Selection& selection,
                                          const db::Connection::RowReader& reader);
    // Whether the list has actions for the click; when not, the user is told
    // as the screen tells it and false is answered.
    virtual bool hasActions(Click click) = 0;
    // The paper form and error answer of the full printout or of a range.
    virtual const NDPrintout& printout(bool range) const = 0;
    // Where the focus goes after a printed range.
    virtual ui::Control& afterRange() { return dtpDate; }
    // Enter in the date once it lies in the working month.
    virtual void dateConfirmed();
    // The window while the list is shown; after the list, the window stays
    // as it is, or takes the small size.
    virtual bool smallAfterList() const { return true; }

    // The controls and the buttons in a row, left to right.
    void build(const char* caption, std::initializer_list<ui::CommandButton*> buttons);
    void smallWindow();
    void centreTitle();
    void showList();
    void print();
    // The day of the last Show that filled the grid.
    const std::optional<std::chrono::local_days>& shownDay() const { return shownDay_; }

private:
    // The window as it stands without the list.
    void windowWithoutList();
    void gridClosed();
    void reprint();
    void printRange();
    // The list's actions on pages `range` of its printout.
    bool printList(printing::TextPrint& out, printing::PageRange range, bool reprint);

    NDRegisterList list_;
    std::optional<std::chrono::local_days> shownDay_;
};

} // namespace despatchly::reports
