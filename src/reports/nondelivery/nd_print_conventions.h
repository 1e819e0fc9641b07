#pragma once

// How the non-delivery report printouts answer printer errors, and the paper
// form and error answer of each printout.

#include <string_view>

#include "platform/ui/application.h"
#include "printing/text_print_job.h"

namespace despatchly::reports {

enum class PrinterConvention {
    // "Printer Error" for errors 482 and 484, the number and description of
    // any other under "Error".
    A,
    // As A, with error 484 an other error.
    AOn482Only,
    // As A, with error 396 cancelling the job without a message.
    ASilentOn396,
    // Not connected under the company name, then the description of every
    // error under the program's title.
    B,
    // As B, one message only: not connected, or the description; nothing
    // for error 396.
    BSingle,
    // Not connected (error 482) under the company name; nothing for any
    // other error.
    C,
    // Not connected under the company name, nothing for error 396, the
    // number, "-->" and the description of any other error under the
    // company name.
    Misroute,
};

printing::TextPrintErrors ConventionErrors(const ui::Application& app, PrinterConvention convention);

// One printout of a report screen: its paper form and its error answer.
struct NDPrintout {
    std::string_view screen;
    std::string_view printout;
    std::string_view paperForm;
    PrinterConvention convention;
};

// The printout `printout` of `screen`; every printout of the screens is in
// the table.
const NDPrintout& NDPrintoutOf(std::string_view screen, std::string_view printout);

} // namespace despatchly::reports
