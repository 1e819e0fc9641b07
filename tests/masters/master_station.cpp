#include "master_station.h"

#include "common/shared_state.h"
#include "masters/master_screens.h"
#include "printing/system_paper_forms.h"
#include "shell/menu_commands.h"
#include "support/open_transaction_check.h"

namespace despatchly::testing {

namespace {

gfx::Printers::Options printerOptions(const ScratchFolders& folders) {
    gfx::Printers::Options options;
    options.pdfFolder = folders.root() / "pdf";
    options.settingsFolder = folders.root() / "printer-settings";
    options.systemPrinters = false;
    return options;
}

} // namespace

MasterStation::MasterStation() : printers(printerOptions(station.folders())) {
    using namespace common;
    ResetSharedState();
    InitSpaceStrings();
    gMainConnection = station.openMonth();
    gAdminConnection = station.openAdmin();
    testing::ExpectNoTransactionWhileWaiting(driver);
    gAppTitle = "Despatchly";
    gCompanyName = kCompany;
    gCompanyCity = kCity;
    gUserName = kUser;
    gLeftMargin = kMargin;
    gFontNormal = gFontTitle = "Courier New";
    gReportPrinterType = "LASER";
    gLaserFontSize = 10;
    auto recording = std::make_unique<gfx::RecordingPrinter>("Office Laser", &printers.forms());
    printer = recording.get();
    printers.add(std::move(recording));
    printers.setCurrent("Office Laser");
    printing::RegisterLoginPaperForms(printers);
    masters::RegisterMasterScreens();
    for (const char* branch : {"ZNP", "MDU"})
        gAdminConnection->execute("INSERT INTO BranchMaster (BranchCode, BranchName) VALUES (?, ?)",
                                  {branch, std::string(branch) + " BRANCH"});
}

MasterStation::~MasterStation() {
    screens_.clear();
    common::ResetSharedState();
}

void MasterStation::chooseMenu(std::string_view item) { shell::RunMenuCommand(menuScreens, item); }

db::Recordset MasterStation::month(const std::string& sql, const db::Params& params) {
    return common::gMainConnection->query(sql, params);
}

void MasterStation::monthExec(const std::string& sql, const db::Params& params) {
    common::gMainConnection->execute(sql, params);
}

std::vector<std::string> MasterStation::takePrompts() {
    std::vector<std::string> prompts = driver.prompts();
    driver.clearMessages();
    return prompts;
}

std::size_t MasterStation::pageCount() const {
    EXPECT_EQ(printer->jobs().size(), 1u);
    return printer->jobs().empty() ? 0 : printer->jobs()[0].pages.size();
}

std::vector<std::string> MasterStation::page(std::size_t index) const { return printer->lineTexts(0, index); }

std::vector<std::string> ListHeader(int pageNo, const std::string& title, int titleIndent, const std::string& rule,
                                    const std::string& headings, bool compact, bool spaced) {
    const std::string m = kMargin;
    std::vector<std::string> lines{m};
    if (!compact) lines.push_back(m);
    lines.push_back(m + std::string(60, ' ') + "Page No  :  " + std::to_string(pageNo));
    if (!compact) lines.push_back(m);
    lines.push_back(m + std::string(6, ' ') + kCompany);
    lines.push_back(m);
    lines.push_back(m + std::string(15, ' ') + kCity);
    lines.push_back(m);
    lines.push_back(m + std::string(static_cast<std::size_t>(titleIndent), ' ') + title);
    if (!compact && spaced) lines.push_back(m);
    lines.insert(lines.end(), {m + rule, m + headings, m + rule});
    if (spaced) lines.push_back(m);
    return lines;
}

} // namespace despatchly::testing
