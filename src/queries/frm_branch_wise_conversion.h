#pragma once

// The branch text file: the run sheet lines of one date of the branch being
// worked on, every column of each line cut or filled to 40 characters and
// joined by "|", in a folder named after the branch in the data folder. The
// screen works on a connection of its own to the monthly database.

#include <filesystem>
#include <memory>
#include <string>

#include "platform/db/connection.h"
#include "reports/frame/report_screen.h"

namespace despatchly::queries {

// One line of the branch text file for the current row: every field, in the
// selection's order, as single-byte text in exactly 40 columns, joined by
// "|", then CR LF. Numbers are their digits, a date "dd-MM-yyyy", a date with
// a time "dd-MM-yyyy HH:MM:SS", a Null empty.
std::string BranchTextLine(const db::Recordset& row, std::size_t& replaced);

class frmBranchWiseConversion : public reports::ReportScreen {
public:
    frmBranchWiseConversion(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    // Writes the rows of `query` as the branch text file `file`, whole or not
    // at all, advancing `bar` a row; in conversion mode "R" it tells how many
    // rows it wrote, or that there were none.
    void ConversionTextFile(const std::filesystem::path& file, db::Connection& connection, const std::string& query,
                            const db::Params& params, ui::ProgressBar& bar);
    // The folder `name` (made safe) in the data folder, made when missing;
    // its path.
    static std::filesystem::path chkFolderFile(const std::string& name);

    ui::Label& lblTitle;
    ui::Label& lblDate;
    ui::DatePicker& dtpDate;
    ui::CommandButton& cmdBranch;
    ui::CommandButton& cmdExit;
    ui::ProgressBar& pgbConvert;

private:
    void build();
    bool openConnection();
    void convertBranchWise();
    void dateEntered();

    std::unique_ptr<db::Connection> connection_;
    char mode_ = ' ';
};

} // namespace despatchly::queries
