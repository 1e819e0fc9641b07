#include "reports/nondelivery/nd_print_conventions.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "common/shared_state.h"

namespace despatchly::reports {

namespace {

using printing::TextPrintErrors;

constexpr std::array<NDPrintout, 18> kPrintouts = {{
    {"frmNDDailyReport", "Print", "VKM4", PrinterConvention::A},
    {"frmNDDailyReport", "Reprint", "VKM4", PrinterConvention::AOn482Only},
    {"frmDailyReport", "Remainder", "VKM4", PrinterConvention::A},
    {"frmDailyReport", "Return", "VKM4", PrinterConvention::A},
    {"frmDailyReport", "Misroute", "VKM4", PrinterConvention::A},
    {"frmDailyReport", "Reprint Remainder", "VKM4", PrinterConvention::AOn482Only},
    {"frmDailyReport", "Reprint Return", "VKM4", PrinterConvention::A},
    {"frmDailyReport", "Reprint Misroute", "VKM4", PrinterConvention::A},
    {"frmNDReport", "Print", "VKM3", PrinterConvention::B},
    {"frmNDBranchReport", "Print", "VKM3", PrinterConvention::B},
    {"frmNDReturnReport", "Print", "VKM3", PrinterConvention::BSingle},
    {"frmNonDelReasonWiseRpt", "Print", "VKM3", PrinterConvention::B},
    // The cumulative report has no answer of its own; it takes its
    // neighbours' on the same paper.
    {"frmNonDelCumRpt", "Print", "VKM3", PrinterConvention::B},
    {"frmNonDelReport", "Print", "VKM3", PrinterConvention::C},
    {"frmNonDelPendingMismatchReport", "Print", "VKM4", PrinterConvention::ASilentOn396},
    {"frmNonDelPendingMismatchReport", "Reprint", "VKM4", PrinterConvention::ASilentOn396},
    {"frmMisrouteReport", "Print", "VKM3", PrinterConvention::Misroute},
    {"frmMisrouteReport", "Reprint", "VKM4", PrinterConvention::AOn482Only},
}};

TextPrintErrors conventionA(bool on484, bool silentOn396 = false) {
    TextPrintErrors errors;
    errors.notConnectedOn484 = on484;
    errors.notConnectedText = "Printer not Connected Properly.Please, Contact Your Administrator.";
    errors.notConnectedIcon = ui::MsgIcon::Critical;
    errors.notConnectedTitle = "Printer Error";
    errors.silentOn396 = silentOn396;
    errors.otherShown = TextPrintErrors::Shown::NumberAndDescription;
    errors.separator = "   ";
    errors.otherIcon = ui::MsgIcon::Information;
    errors.otherTitle = "Error";
    return errors;
}

TextPrintErrors conventionB(const ui::Application& app, bool single) {
    TextPrintErrors errors;
    errors.notConnectedText = "Printer Not Connected contact ur Administrator";
    errors.notConnectedIcon = ui::MsgIcon::Information;
    errors.notConnectedTitle = common::gCompanyName;
    errors.otherAfterNotConnected = !single;
    errors.silentOn396 = single;
    errors.otherShown = TextPrintErrors::Shown::Description;
    errors.otherIcon = ui::MsgIcon::Critical;
    errors.otherTitle = app.title();
    return errors;
}

TextPrintErrors conventionC() {
    TextPrintErrors errors;
    errors.notConnectedOn484 = false;
    errors.notConnectedText = "Printer not connected contact ur Administrator";
    errors.notConnectedIcon = ui::MsgIcon::Information;
    errors.notConnectedTitle = common::gCompanyName;
    errors.silentOn396 = true;
    errors.otherShown = TextPrintErrors::Shown::Nothing;
    return errors;
}

TextPrintErrors conventionMisroute() {
    TextPrintErrors errors;
    errors.notConnectedText = "Printer Not Connected Contact ur Administrator";
    errors.notConnectedIcon = ui::MsgIcon::Information;
    errors.notConnectedTitle = common::gCompanyName;
    errors.silentOn396 = true;
    errors.otherShown = TextPrintErrors::Shown::NumberAndDescription;
    errors.separator = "-->";
    errors.trailingBlanks = 4;
    errors.otherIcon = ui::MsgIcon::Critical;
    errors.otherTitle = common::gCompanyName;
    return errors;
}

} // namespace

TextPrintErrors ConventionErrors(const ui::Application& app, PrinterConvention convention) {
    switch (convention) {
    case PrinterConvention::A: return conventionA(true);
    case PrinterConvention::AOn482Only: return conventionA(false);
    case PrinterConvention::ASilentOn396: return conventionA(true, true);
    case PrinterConvention::B: return conventionB(app, false);
    case PrinterConvention::BSingle: return conventionB(app, true);
    case PrinterConvention::C: return conventionC();
    case PrinterConvention::Misroute: return conventionMisroute();
    }
    return conventionA(true);
}

const NDPrintout& NDPrintoutOf(std::string_view screen, std::string_view printout) {
    const auto found = std::find_if(kPrintouts.begin(), kPrintouts.end(), [&](const NDPrintout& entry) {
        return entry.screen == screen && entry.printout == printout;
    });
    if (found == kPrintouts.end())
        throw std::logic_error("no printout " + std::string(printout) + " of " + std::string(screen));
    return *found;
}

} // namespace despatchly::reports
