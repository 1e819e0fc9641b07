/*
 * Sets up the globals, month database and recording printer that a text run sheet print works
 * with, then turns what the printer recorded into lines a test can compare. A test saves a run
 * sheet, prints it, and reads the result through the page functions, which look at the last job
 * alone. The shared globals, gMainConnection among them, belong to the whole process, so one
 * station at a time can be in use, and they are reset at both ends of its life.
 */
#include "text_station.h"

#include "printing/paper_form_operations.h"
#include "runsheet/print/print_module.h"
#include "support/printable_area.h"
#include "support/open_transaction_check.h"


namespace despatchly::testing {

using namespace common;

// The reset has to come first, or it would undo the values set below it. The printer must exist
// before a paper form is selected for it by name, and the connection must be open before the area
// is inserted. Area A01 gives run sheets from saveRunsheet the name ANNA NAGAR in their heading.
TextStation::TextStation() {
    ResetSharedState();
    InitSpaceStrings();
    gMainConnection = station.openMonth();
    ::despatchly::testing::ExpectNoTransactionWhileWaiting(driver);
    gMonthDatabase = kTestMonth;
    gUserName = " oper1 ";
    gUserBranchCode = "ZNP";
    gBranchCode = "ZNP";
    gStationCode = "ZNP";
    gCompanyName = "Zenpur Express";
    gCompanyCity = "Zenpur";
    gMainBranchPhone = "0431-2400100";
    gRunsheetMode = "ScannerParty";
    runsheet::gRunsheetCreateUser.clear();
    runsheet::gRunsheetCreateDate.clear();
    runsheet::gPreprintMode.clear();
    UseLaserStyle();
    printer = &AddCurrentRecordingPrinter(printers, kPrinter);
    printing::SelectPaperForm(printers, kPrinter, "VKM3");
    gMainConnection->execute("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode) VALUES (?, ?, ?)",
                             {"A01", "ANNA NAGAR", "ZNP"});
}

TextStation::~TextStation() { ResetSharedState(); }

void TextStation::UseLaserStyle() { UseLaserTextStyle(); }

// Changes five globals on top of the style already in force; anything else the laser style set
// stays as it was.
void TextStation::UseDotMatrixStyle() {
    gReportPrinterType = "DOS";
    gFontTitle = "Draft 5cpi";
    gFontNormal = "Draft 10Cpi";
    gLeftMargin = "";
    gPageWidth = 40;
}

// Although static, this writes through gMainConnection, so a station must be alive. The header and
// its lines are committed together.
void TextStation::saveRunsheet(std::int64_t runsheetNo, const db::DateTime& date, const std::string& mode,
                               const std::vector<TextLine>& lines, std::optional<int> documents) {
    db::Connection& month = *gMainConnection;
    db::Transaction transaction(month);
    // A given count is stored even when it disagrees with the lines: three lines with `documents`
    // 5 store 5.
    month.execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, AreaCode, StaffCode, RunsheetMode, "
                  "DocumentsCount, BranchCode, CreateUser, CreateDate) VALUES (?, ?, 'A01', 'ST01', ?, ?, 'ZNP', "
                  "' OPER7 ', ?)",
                  {runsheetNo, date, mode, documents.value_or(static_cast<int>(lines.size())),
                   db::DateTime::dateTime(date.year, date.month, date.day, 17, 30, 5)});
    int serial = 1;
    // An absent text is passed as a default db::Value, not as an empty string.
    auto text = [](const std::optional<std::string>& value) { return value ? db::Value(*value) : db::Value(); };
    for (const TextLine& line : lines) {
        month.execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, ConsignmentNo, "
                      "ConsigneeName, ConsigneeAddress1, ConsigneeAddress2, SerialNo, GroupNo, RunsheetMode, "
                      "CreateUser, BranchCode) VALUES (?, ?, 'A01', ?, ?, ?, ?, ?, ?, ?, ?, 'OPER7', 'ZNP')",
                      {runsheetNo, date, line.origin, line.consignmentNo, text(line.consignee), text(line.address1),
                       text(line.address2), serial, line.groupNo, mode});
        ++serial;
    }
    transaction.commit();
}

// Consignment and group numbers rise together: Singles(2, 500) gives 500 in group 1 and 501 in
// group 2.
std::vector<TextLine> TextStation::Singles(int n, std::int64_t firstNo, int firstGroup) {
    std::vector<TextLine> made;
    for (int i = 0; i < n; ++i) {
        TextLine line;
        line.consignmentNo = firstNo + i;
        line.consignee = "CONSIGNEE " + std::to_string(firstNo + i);
        line.address1 = "ROAD " + std::to_string(firstNo + i);
        line.address2 = "ZENPUR";
        line.groupNo = firstGroup + i;
        made.push_back(line);
    }
    return made;
}

// The caller picks the group number, so that these lines stay apart from others on the sheet:
// after Singles(3, 100), which uses groups 1 to 3, the next free one is 4.
std::vector<TextLine> TextStation::OneConsignee(int n, std::int64_t firstNo, const std::string& name, int groupNo) {
    std::vector<TextLine> made;
    for (int i = 0; i < n; ++i) {
        TextLine line;
        line.consignmentNo = firstNo + i;
        line.consignee = name;
        line.address1 = "1 MAIN ROAD";
        line.address2 = "ZENPUR";
        line.groupNo = groupNo;
        made.push_back(line);
    }
    return made;
}

std::vector<std::vector<std::string>> TextStation::pages() const {
    std::vector<std::vector<std::string>> result;
    if (printer->jobs().empty()) return result;
    for (const gfx::DrawnPage& page : printer->jobs().back().pages) result.push_back(PageLines(page));
    return result;
}

std::vector<std::string> TextStation::joined() const {
    std::vector<std::string> result;
    for (const std::vector<std::string>& page : pages()) {
        if (!result.empty()) result.push_back("<page>");
        result.insert(result.end(), page.begin(), page.end());
    }
    return result;
}

// A sheet starts a page when its second line holds the page number, where LaserPageHeading has it;
// the first sheet starts one regardless. With headings on sheets 1 and 3 of three, the result is
// two pages, the first made of sheets 1 and 2.
std::vector<std::vector<std::string>> TextStation::printedPages() const {
    std::vector<std::vector<std::string>> result;
    for (const std::vector<std::string>& sheet : pages()) {
        const bool headed = sheet.size() > 1 && sheet[1].find("Page No:") != std::string::npos;
        if (headed || result.empty())
            result.push_back(sheet);
        else
            result.back().insert(result.back().end(), sheet.begin(), sheet.end());
    }
    return result;
}

std::vector<std::string> TextStation::takePrompts() {
    std::vector<std::string> prompts = driver.prompts();
    driver.clearMessages();
    return prompts;
}

// The counts agree only if printedPages merged no sheet into the one before, so three sheets
// making two pages fail here.
void TextStation::expectWholePagesThatFit() const {
    ASSERT_FALSE(printer->jobs().empty());
    EXPECT_EQ(printer->jobs().back().pages.size(), printedPages().size());
    EXPECT_EQ(ItemsPastPrintableArea(printer->jobs().back()), std::vector<std::string>{});
}

// Both ends are included: Range(2, 4) is 2, 3, 4. A `from` above `to` gives no numbers.
std::vector<int> Range(int from, int to) {
    std::vector<int> numbers;
    for (int n = from; n <= to; ++n) numbers.push_back(n);
    return numbers;
}

std::vector<std::string> LaserPageHeading() {
    return {
        "",
        std::string(62, ' ') + "Page No:    1",
        "",
        std::string(37, ' ') + "ZENPUR EXPRESS",
        "",
        std::string(41, ' ') + "ZENPUR",
        std::string(52, ' ') + "Phone No :0431-2400100",
    };
}

// Apart from the number, the lines are fixed to the constructor's area and branch, saveRunsheet's
// ST01 and TextRunDate, so a sheet saved for another date does not match.
std::vector<std::string> LaserStatementHeading(std::int64_t runsheetNo) {
    const std::string rule = "  " + std::string(80, '-');
    return {
        std::string(12, ' ') + "Runsheet Statement  - ZNP",
        "",
        "",
        "  Area   : ANNA NAGAR",
        "         Runsheet No:  " + std::to_string(runsheetNo),
        "",
        "  Staff  : ST01",
        "         Date       :  14-Jan-2025",
        "",
        rule,
        "  S.No.| C. No.      | Origin   | Consignee Details            | Signature,Seal&Time",
        rule,
    };
}

} // namespace despatchly::testing
