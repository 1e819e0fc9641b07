/*
 * Writes one branch's run sheet lines for a chosen date to a fixed-width text file. Loading the
 * screen opens a connection to the monthly database and the exit button drops it; the conversion
 * relies on that connection being there. convertBranchWise() queries twice with the same
 * conditions, first to name the file and then, through ConversionTextFile(), to fill it.
 * BranchTextLine() turns each row into text, and the file is written after the last row has been
 * read.
 */
#include "queries/frm_branch_wise_conversion.h"

#include "common/picker_dates.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/error.h"
#include "platform/sys/code_page.h"
#include "platform/sys/folders.h"
#include "platform/sys/replace_file.h"
#include "platform/ui/application.h"
#include "platform/ui/keys.h"
#include "queries/upload_files.h"
#include "server/database_names.h"
#include "shell/configuration.h"

namespace despatchly::queries {

using namespace common;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kWidth = 40;

std::string DateText(const db::DateTime& d) { return FormatDate(d, d.hasTime ? "dd-MM-yyyy HH:mm:ss" : "dd-MM-yyyy"); }

// The working month's full name ("March" for ZNPMAR25).
std::string WorkingMonthName() {
    // The month is the three letters after the first three: ZNPMAR25 gives MAR. A name shorter
    // than six characters gives an empty string, which is returned as it is.
    const std::string month = gMonthDatabase.size() >= 6 ? gMonthDatabase.substr(3, 3) : std::string();
    for (int m = 1; m <= 12; ++m) {
        // Year and day do not matter here; the date serves to have the month's name formatted, in
        // short and then in full.
        const db::DateTime first = db::DateTime::date(2000, m, 1);
        std::string abbreviation = FormatDate(first, "MMM");
        for (char& c : abbreviation) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
        if (abbreviation == month) return FormatDate(first, "MMMM");
    }
    return month;
}

} // namespace

std::string BranchTextLine(const db::Recordset& row, std::size_t& replaced) {
    std::string line;
    // Exactly the finished size: three fields take 3 * 40 characters, 2 bars and CR LF, 124 in
    // all, which is 3 * 41 + 1.
    line.reserve(row.fieldCount() * (kWidth + 1) + 1);
    for (std::size_t i = 0; i < row.fieldCount(); ++i) {
        const db::Value& value = row.field(i);
        if (i > 0) line += '|';
        const std::string text =
            sys::toCp1252(value.kind() == db::Value::Kind::DateTime ? DateText(value.asDateTime()) : value.asText(),
                          kWidth, replaced);
        line += text;
        // The text must not exceed kWidth bytes, since the subtraction is unsigned; five
        // characters are followed by 35 blanks.
        line.append(kWidth - text.size(), ' ');
    }
    line += "\r\n";
    return line;
}

frmBranchWiseConversion::frmBranchWiseConversion(ui::Application& app, gfx::Printers& printers,
                                                 std::filesystem::path programFolder)
    : ReportScreen(app, printers, std::move(programFolder), "frmBranchWiseConversion"),
      lblTitle(add<ui::Label>("lblTitle")),
      lblDate(add<ui::Label>("lblDate")),
      dtpDate(add<ui::DatePicker>("dtpDate")),
      cmdBranch(add<ui::CommandButton>("cmdBranch")),
      cmdExit(add<ui::CommandButton>("cmdExit")),
      pgbConvert(add<ui::ProgressBar>("pgbConvert")) {
    build();
    onLoad = [this] {
        // Without a connection the window closes at once, so the convert button is not left with a
        // null connection_.
        if (!openConnection()) {
            unload();
            return;
        }
        setToday({&dtpDate});
        pgbConvert.setVisible(false);
        pgbConvert.setMin(1);
        pgbConvert.setMax(100);
        pgbConvert.setValue(1);
        loadBackground();
        chkFolderFile(gBranchName);
    };
    onActivate = [this] { focusFirst({&dtpDate}); };
    defaultOnFocus(dtpDate);
    reports::OnKeyDown(dtpDate,
                       {{ui::key::Return, [this] { dateEntered(); }}, {ui::key::Escape, [this] { cmdExit.setFocus(); }}});
    cmdBranch.onClick = [this] { convertBranchWise(); };
    cmdExit.onClick = [this] {
        connection_.reset();
        unload();
    };
}

void frmBranchWiseConversion::build() {
    setCaption("Convert To Text File");
    fixSizeCentred(6000, 3600);
    lblTitle.setCaption("Convert To Text File");
    lblTitle.setFontBold(true);
    lblTitle.move(480, 240, 5000, 360);
    lblDate.setCaption("Date");
    lblDate.move(480, 960, 900, 300);
    dtpDate.move(1500, 900, 2100, 360);
    reports::ShowDayMonthYear({&dtpDate});
    cmdBranch.setCaption("Convert &Branch Wise");
    cmdBranch.move(480, 1680, 2400, 420);
    cmdExit.setCaption("E&xit");
    cmdExit.move(3120, 1680, 1400, 420);
    pgbConvert.move(480, 2400, 4920, 300);
    ui::SetTabOrder({&dtpDate, &cmdBranch, &cmdExit});
}

bool frmBranchWiseConversion::openConnection() {
    try {
        connection_ = shell::OpenDatabase(gMonthDatabase, server::kMonthConnectionTimeout);
        return true;
    } catch (const db::DbError& e) {
        if (e.code() == db::DbError::Code::MissingDatabase) {
            app().msgBox("Data Base Error. " + WorkingMonthName() + " Month Data Base Not Found",
                         ui::MsgIcon::Exclamation, gAppTitle);
            app().msgBox("If You Want to Last Month Data, Please Change the Month/Year", ui::MsgIcon::Information,
                         gAppTitle);
        } else {
            app().msgBox(e.what(), ui::MsgIcon::Critical, gAppTitle);
        }
        return false;
    }
}

void frmBranchWiseConversion::dateEntered() {
    // A true result means the date was not accepted: the user is told and sent back to it.
    // Otherwise the focus goes on to the convert button.
    if (HoldInWorkingMonth(dtpDate, true)) {
        app().msgBox("Check the From Date", ui::MsgIcon::Information, "Date Check");
        dtpDate.setFocus();
        return;
    }
    cmdBranch.setFocus();
}

fs::path frmBranchWiseConversion::chkFolderFile(const std::string& name) {
    const fs::path folder = sys::dataFolder() / SafeNamePart(Trim(name));
    // A failure to make the folder is not reported here; the path is returned all the same, and
    // writing into it is where the failure would show.
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    return folder;
}

// A line is the branch's when its BranchCode holds the branch's name (as the
// return of its proof of delivery writes it) or its code.
void frmBranchWiseConversion::convertBranchWise() {
    // Exit drops connection_, so it stays disabled while the queries use it.
    cmdExit.setEnabled(false);
    const db::DateTime day = dateOf(dtpDate);
    // One value for each question mark in `where`, in this order; both queries share them and so
    // select alike.
    const db::Params params{day, gBranchName, gBranchCode};
    const char* where = " FROM RunsheetDetails WHERE RunsheetDate = ? AND (BranchCode = ? OR BranchCode = ?)";
    // The file's order, made whole by the line's key: its first line names it.
    const char* order = " ORDER BY RunsheetDate, ConsignmentNo, RunsheetNo, SerialNo";
    // The return inside leaves just the lambda, so an empty result still reaches the lines that
    // enable the exit button again.
    guarded([&] {
        db::Recordset first = connection_->query(std::string("SELECT BranchCode") + where + order, params);
        if (first.eof()) {
            app().msgBox("There is no record for the Branch : " + gBranchName, ui::MsgIcon::None, gAppTitle);
            return;
        }
        // A BranchCode of B12 on 5 March 2025 gives B1205-Mar-25.Txt, with nothing between code
        // and date.
        const std::string name =
            SafeNamePart(Trim(first["BranchCode"].asText())) + FormatDate(day, "dd-MMM-yy") + ".Txt";
        mode_ = 'R';
        ConversionTextFile(chkFolderFile(gBranchName) / name, *connection_,
                           std::string("SELECT *") + where + order, params,
                           pgbConvert);
    });
    cmdExit.setEnabled(true);
    cmdExit.setFocus();
}

void frmBranchWiseConversion::ConversionTextFile(const fs::path& file, db::Connection& connection,
                                                 const std::string& query, const db::Params& params,
                                                 ui::ProgressBar& bar) {
    bar.setVisible(true);
    bar.setValue(bar.min());
    // Standard exceptions end here instead of reaching guarded(), so the bar is hidden at the
    // bottom after a failure too.
    try {
        db::Recordset rows = connection.query(query, params);
        if (rows.eof()) {
            bar.setVisible(false);
            if (mode_ == 'R')
                app().msgBox("There is No RunSheet Master Records For Conversion......!", ui::MsgIcon::Information,
                             gCompanyName);
            return;
        }
        // The whole content is gathered in memory first, so a failure while reading rows leaves a
        // file of that name untouched.
        std::string bytes;
        std::size_t count = 0, replaced = 0;
        for (; !rows.eof(); rows.moveNext(), ++count) {
            bytes += BranchTextLine(rows, replaced);
            // The number of rows is not known beforehand, so the bar runs round: from 1 it reaches
            // 100 after 99 rows and returns to 1 with the next.
            bar.setValue(bar.value() >= bar.max() ? bar.min() : bar.value() + 1);
        }
        sys::replaceFileContent(file, bytes);
        if (mode_ == 'R')
            app().msgBox("RunSheet Master Records : " + std::to_string(count) + " Successfully Converted.....!" +
                             ReplacedCharactersNote(replaced),
                         ui::MsgIcon::Information, gCompanyName);
    } catch (const std::exception& e) {
        app().msgBox(e.what(), ui::MsgIcon::Critical, gAppTitle);
    }
    bar.setVisible(false);
}

} // namespace despatchly::queries
