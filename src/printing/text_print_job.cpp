#include "printing/text_print_job.h"

#include <exception>
#include <string>

#include "common/shared_state.h"
#include "platform/gfx/print_error.h"
#include "platform/ui/application.h"
#include "platform/ui/error.h"

namespace despatchly::printing {

namespace {

// The number a database failure shows: the data provider's unspecified error.
constexpr int kUnspecifiedError = -2147467259;

void tellOther(ui::Application& app, int number, const char* text, int blanks) {
    app.msgBox(std::to_string(number) + " : " + text + Blanks(blanks), ui::MsgIcon::Critical, "Error");
}

} // namespace

bool RunTextPrint(ui::Application& app, gfx::Printer& printer, const TextPrintStyle& style, int otherErrorBlanks,
                  const std::function<bool(TextPrint&)>& body) {
    try {
        TextPrint out(printer, style);
        return body(out);
    } catch (const gfx::PrintError& error) {
        printer.killDoc();
        switch (error.kind()) {
        case gfx::PrintErrorKind::PrinterNotAvailable:
            app.msgBox(kPrinterNotConnected, ui::MsgIcon::Information, common::gCompanyName);
            break;
        case gfx::PrintErrorKind::PagePropertyInsidePage: break;
        case gfx::PrintErrorKind::Other: tellOther(app, error.number(), error.what(), otherErrorBlanks); break;
        }
    } catch (const ui::UiError& error) {
        printer.killDoc();
        tellOther(app, error.number(), error.what(), otherErrorBlanks);
    } catch (const std::exception& error) {
        printer.killDoc();
        tellOther(app, kUnspecifiedError, error.what(), otherErrorBlanks);
    }
    return false;
}

} // namespace despatchly::printing
