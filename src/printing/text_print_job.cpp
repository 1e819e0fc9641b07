/*
 * Runs a print body inside one guarded block and turns whatever it throws into a message box and a
 * false result. The settings in the errors value decide the wording: printer errors are first
 * sorted by kind and number, and those not handled there share one general message path with the
 * other failures. The job is killed before the message is shown.
 */
#include "printing/text_print_job.h"

#include <exception>
#include <string>

#include "common/database_failure.h"
#include "common/shared_state.h"
#include "platform/db/error.h"
#include "platform/gfx/print_error.h"
#include "platform/ui/application.h"
#include "platform/ui/error.h"
#include "printing/sheet_fit.h"

namespace despatchly::printing {

namespace {

// The number a database failure shows: the data provider's unspecified error.
constexpr int kUnspecifiedError = -2147467259;

// Nothing returns before the box, so trailing blanks never produce a message by themselves. With
// separator " : " and two blanks, number 11 and text "Failed" show "11 : Failed" followed by two
// blanks.
void tellOther(ui::Application& app, const TextPrintErrors& errors, int number, const char* text) {
    std::string shown;
    switch (errors.otherShown) {
    case TextPrintErrors::Shown::NumberAndDescription: shown = std::to_string(number) + errors.separator + text; break;
    case TextPrintErrors::Shown::Number: shown = std::to_string(number); break;
    case TextPrintErrors::Shown::Description: shown = text; break;
    case TextPrintErrors::Shown::Nothing: return;
    }
    app.msgBox(shown + Blanks(errors.trailingBlanks), errors.otherIcon, errors.otherTitle);
}

void tellPrintError(ui::Application& app, const TextPrintErrors& errors, const gfx::PrintError& error) {
    // With notConnectedOn484 false, a 484 of this kind skips the not-connected message and is told
    // by tellOther.
    const bool notConnected = errors.notConnectedApart && error.kind() == gfx::PrintErrorKind::PrinterNotAvailable &&
                              (error.number() != 484 || errors.notConnectedOn484);
    if (notConnected) {
        app.msgBox(errors.notConnectedText, errors.notConnectedIcon, errors.notConnectedTitle);
        if (errors.otherAfterNotConnected) tellOther(app, errors, error.number(), error.what());
        return;
    }
    if (error.kind() == gfx::PrintErrorKind::PagePropertyInsidePage && errors.silentOn396) return;
    tellOther(app, errors, error.number(), error.what());
}

} // namespace

TextPrintErrors StandardTextPrintErrors(int otherErrorBlanks) {
    TextPrintErrors errors;
    errors.notConnectedTitle = common::gCompanyName;
    errors.trailingBlanks = otherErrorBlanks;
    return errors;
}

bool RunTextPrint(ui::Application& app, gfx::Printer& printer, const TextPrintStyle& style,
                  const TextPrintErrors& errors, const std::function<bool(TextPrint&)>& body) {
    try {
        // These locals are destroyed in reverse order, and when the body throws, that happens
        // before the matching handler calls killDoc.
        const SheetFitting fitting(printer, style);
        const gfx::PaperKept paper(printer);
        TextPrint out(printer, style);
        // A true answer leaves the job untouched, so the body must have ended it by then.
        const bool printed = body(out);
        // A print that answers nothing printed leaves no job behind, also
        // one it had begun (a read cut short under its lines).
        if (!printed && printer.jobStarted()) printer.killDoc();
        return printed;
    } catch (const gfx::PrintError& error) {
        printer.killDoc();
        tellPrintError(app, errors, error);
    } catch (const ui::UiError& error) {
        printer.killDoc();
        tellOther(app, errors, error.number(), error.what());
    } catch (const db::DbError& error) {
        printer.killDoc();
        // A lost connection is tested first, so databaseTitle has no effect on it.
        if (db::ConnectionFailed(error))
            common::TellDatabaseFailure(app, error);
        else if (errors.databaseTitle)
            app.msgBox(error.what(), ui::MsgIcon::Critical, *errors.databaseTitle);
        else
            tellOther(app, errors, kUnspecifiedError, error.what());
    } catch (const std::exception& error) {
        printer.killDoc();
        tellOther(app, errors, kUnspecifiedError, error.what());
    }
    return false;
}

bool RunTextPrint(ui::Application& app, gfx::Printer& printer, const TextPrintStyle& style, int otherErrorBlanks,
                  const std::function<bool(TextPrint&)>& body) {
    return RunTextPrint(app, printer, style, StandardTextPrintErrors(otherErrorBlanks), body);
}

} // namespace despatchly::printing
