/*
 * Supplies the printer messages and prints the page header for the screens that compare one day's
 * manifest with the run sheets.
 */
#include "reports/mismatch/mismatch_screen.h"

#include "reports/mismatch/mismatch_print_errors.h"

namespace despatchly::reports {

using printing::Blanks;

printing::TextPrintErrors MismatchScreen::DayMismatchPrintErrors() {
    return MismatchPrintErrors({"Printer Not Connected Contact ur Administrator", ui::MsgIcon::Information, "",
                                ui::MsgIcon::Critical, 8});
}

void MismatchScreen::PrintDayMismatchHeader(printing::TextPrint& out, std::int64_t pageNo, const std::string& title,
                                            const db::DateTime& day, const std::string& captions) {
    PageTop top;
    top.blankLines = 2;
    top.number = PageTop::Number::Signed;
    PrintPageTop(out, pageNo, top);
    out.gap(kDayMismatchGap);
    out.useTitleFont();
    out.setBold(true);
    out.print();
    out.print({Blanks(6), title});
    out.print();
    out.print();
    // Bold and the title font are switched off before the date line, so the rules, the captions
    // and the rows the caller prints next come out in the normal font.
    out.setBold(false);
    out.useNormalFont();
    out.print({"Date : ", DateText(day, "dd-MMM-yyyy")});
    const std::string rule = printing::Rule(kDayMismatchRule);
    out.print({rule});
    out.print({captions});
    out.print({rule});
}

} // namespace despatchly::reports
