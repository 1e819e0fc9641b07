#include "text_station.h"

#include "platform/gfx/fonts.h"
#include "printing/paper_form_operations.h"
#include "printing/system_paper_forms.h"
#include "runsheet/print/print_module.h"

#include <cmath>

namespace despatchly::testing {

using namespace common;

TextStation::TextStation() {
    ResetSharedState();
    InitSpaceStrings();
    gMainConnection = station.openMonth();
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
    printer = static_cast<gfx::RecordingPrinter*>(
        &printers.add(std::make_unique<gfx::RecordingPrinter>(kPrinter, &printers.forms())));
    printers.setCurrent(kPrinter);
    printing::RegisterLoginPaperForms(printers);
    printing::SelectPaperForm(printers, kPrinter, "VKM3");
    gMainConnection->execute("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode) VALUES (?, ?, ?)",
                             {"A01", "ANNA NAGAR", "ZNP"});
}

TextStation::~TextStation() { ResetSharedState(); }

void TextStation::UseLaserStyle() {
    gReportPrinterType = "LASER";
    gFontTitle = gFontNormal = "Courier New";
    gLeftMargin = "  ";
    gPageWidth = 90;
    gLaserFontSize = 10;
}

void TextStation::UseDotMatrixStyle() {
    gReportPrinterType = "DOS";
    gFontTitle = "Draft 5cpi";
    gFontNormal = "Draft 10Cpi";
    gLeftMargin = "";
    gPageWidth = 40;
}

void TextStation::saveRunsheet(std::int64_t runsheetNo, const db::DateTime& date, const std::string& mode,
                               const std::vector<TextLine>& lines, std::optional<int> documents) {
    db::Connection& month = *gMainConnection;
    db::Transaction transaction(month);
    month.execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, AreaCode, StaffCode, RunsheetMode, "
                  "DocumentsCount, BranchCode, CreateUser, CreateDate) VALUES (?, ?, 'A01', 'ST01', ?, ?, 'ZNP', "
                  "' OPER7 ', ?)",
                  {runsheetNo, date, mode, documents.value_or(static_cast<int>(lines.size())),
                   db::DateTime::dateTime(date.year, date.month, date.day, 17, 30, 5)});
    int serial = 1;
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

std::vector<std::string> PageLines(const gfx::DrawnPage& page) {
    std::vector<std::string> result;
    for (const gfx::PrintedLine& line : gfx::linesOf(page)) {
        const double space = gfx::textWidthTwips(line.font, " ");
        std::string text(static_cast<std::size_t>(std::lround(line.x / space)), ' ');
        text += line.text;
        text.erase(text.find_last_not_of(' ') + 1);
        result.push_back(text);
    }
    return result;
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

} // namespace despatchly::testing
