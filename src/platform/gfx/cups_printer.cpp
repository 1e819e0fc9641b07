/*
 * Prints through a CUPS server: queues are looked up with IPP requests, and a job is drawn to a
 * PDF in memory and sent as one document. Make and device address are asked for once, at
 * construction, while availability is asked of the server at every call. submit() checks the
 * queue, draws, creates the job, sends the data and finishes the document, in that order; a job
 * that fails after its creation is cancelled. Requests go over the default connection from
 * printServer().
 */
#include "platform/gfx/cups_printer.h"

#include <memory>
#include <optional>

#include <QBuffer>
#include <QByteArray>

#include <cups/cups.h>

#include "platform/gfx/job_painter.h"
#include "platform/gfx/qt_app.h"

namespace despatchly::gfx {

namespace {

// The number given with each not-available error that submit() throws.
constexpr int kNotAvailable = 484;

// The default connection to the print server. A server that asks for a
// password gets none: the program never waits on a prompt of the library's.
http_t* printServer() {
    // CUPS keeps the password callback separately for each thread, so it is set once in every
    // thread that gets here, before that thread's first request.
    thread_local const bool prepared = [] {
        cupsSetPasswordCB2([](const char*, http_t*, const char*, const char*, void*) -> const char* { return nullptr; },
                           nullptr);
        return true;
    }();
    (void)prepared;
    // A null connection, which the CUPS calls take to mean the calling thread's default one.
    return CUPS_HTTP_DEFAULT;
}

// Frees responses only. Requests are not wrapped, because cupsDoRequest() frees the request it is
// given, whether or not it succeeds.
struct IppDeleter {
    void operator()(ipp_t* ipp) const { ippDelete(ipp); }
};
using Ipp = std::unique_ptr<ipp_t, IppDeleter>;

// What the server says of one queue.
struct QueueState {
    std::string makeAndModel;
    std::string deviceUri;
    std::string message;  // printer-state-message
    // These defaults hold when the server leaves an attribute out, so a queue that does not say it
    // accepts jobs counts as unavailable.
    bool accepting = false;
    bool stopped = false;
};

// The first value of an attribute, or an empty string when it is missing or holds no string. The
// result is a copy, since the value belongs to the response and goes with it.
std::string text(ipp_t* response, const char* name, ipp_tag_t tag) {
    ipp_attribute_t* attribute = ippFindAttribute(response, name, tag);
    const char* value = attribute ? ippGetString(attribute, 0, nullptr) : nullptr;
    return value ? value : "";
}

// Asks the server afresh each time. Nothing is returned both when no answer comes and when the
// server reports an error, so callers cannot tell the two apart.
std::optional<QueueState> queueState(const std::string& name) {
    char uri[HTTP_MAX_URI];
    // The queue name is percent-encoded on the way in: "Front Desk" becomes "Front%20Desk".
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                     name.c_str());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    static const char* const wanted[] = {"printer-state", "printer-is-accepting-jobs", "printer-state-message",
                                         "printer-make-and-model", "device-uri"};
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  static_cast<int>(std::size(wanted)), nullptr, wanted);
    const Ipp response(cupsDoRequest(printServer(), request, "/"));
    // The successful codes come first in the IPP numbering, so answers with ignored or conflicting
    // attributes still count, and anything higher is an error.
    if (!response || ippGetStatusCode(response.get()) > IPP_STATUS_OK_CONFLICTING) return std::nullopt;
    QueueState state;
    state.makeAndModel = text(response.get(), "printer-make-and-model", IPP_TAG_TEXT);
    state.deviceUri = text(response.get(), "device-uri", IPP_TAG_URI);
    state.message = text(response.get(), "printer-state-message", IPP_TAG_TEXT);
    if (ipp_attribute_t* accepting = ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
        state.accepting = ippGetBoolean(accepting, 0) != 0;
    if (ipp_attribute_t* printerState = ippFindAttribute(response.get(), "printer-state", IPP_TAG_ENUM))
        state.stopped = ippGetInteger(printerState, 0) == IPP_PSTATE_STOPPED;
    return state;
}

// An unknown queue still gets an identity, with its name alone, so a printer object can be made
// for it; submit() is what refuses the job.
PrinterIdentity identityOf(const std::string& deviceName) {
    const std::optional<QueueState> state = queueState(deviceName);
    if (!state) return {deviceName, "", ""};
    return {deviceName, state->makeAndModel, state->deviceUri};
}

// The job's choices as the server's job options.
class JobOptions {
public:
    explicit JobOptions(const PrintSettings& settings) {
        if (settings.copies > 1) add("copies", std::to_string(settings.copies));
        // Sides, colour and quality are sent even at their plainest, so that the defaults set for
        // the queue do not decide them. Copies are left out at one or less.
        add("sides", settings.duplex == Duplex::Vertical     ? "two-sided-long-edge"
                     : settings.duplex == Duplex::Horizontal ? "two-sided-short-edge"
                                                             : "one-sided");
        add("print-color-mode", settings.colorMode == ColorMode::Monochrome ? "monochrome" : "color");
        // IPP quality is a number sent as text. Whatever is neither High nor Medium goes out as
        // draft.
        const int quality = settings.quality == PrintQuality::High ? IPP_QUALITY_HIGH
                            : settings.quality == PrintQuality::Medium ? IPP_QUALITY_NORMAL
                                                                       : IPP_QUALITY_DRAFT;
        add("print-quality", std::to_string(quality));
    }
    ~JobOptions() { cupsFreeOptions(count_, options_); }
    // The option array is owned and freed in the destructor, so a copy would free it twice.
    JobOptions(const JobOptions&) = delete;
    JobOptions& operator=(const JobOptions&) = delete;

    int count() const { return count_; }
    cups_option_t* options() const { return options_; }

private:
    void add(const char* name, const std::string& value) {
        // Adding may move the array, so both the pointer and the returned count have to be stored
        // each time.
        count_ = cupsAddOption(name, value.c_str(), count_, &options_);
    }

    int count_ = 0;
    cups_option_t* options_ = nullptr;
};

// Draws the whole job into memory. A drawing error is thrown as kind Other, unlike the
// not-available errors for trouble with the queue.
QByteArray pdfOf(const PrintJob& job, const std::string& deviceName) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (std::string error; !writePdf(buffer, job, error))
        throw PrintError(PrintErrorKind::Other, 0, "The job for " + deviceName + " could not be drawn: " + error);
    buffer.close();
    return bytes;
}

} // namespace

CupsPrinter::CupsPrinter(const std::string& deviceName, const PaperForms* forms)
    : Printer(identityOf(deviceName), forms) {}

std::vector<std::string> CupsPrinter::installedNames() {
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    const Ipp response(cupsDoRequest(printServer(), request, "/"));
    std::vector<std::string> names;
    // No answer gives an empty list, the same as a server without queues.
    if (!response) return names;
    // The answer is one flat list of attributes in which each queue has its own printer group. The
    // separators between groups have no name, hence the null check before the comparison.
    for (ipp_attribute_t* a = ippFirstAttribute(response.get()); a; a = ippNextAttribute(response.get()))
        if (ippGetGroupTag(a) == IPP_TAG_PRINTER && ippGetName(a) && std::string_view(ippGetName(a)) == "printer-name")
            if (const char* name = ippGetString(a, 0, nullptr)) names.emplace_back(name);
    return names;
}

std::string CupsPrinter::defaultName() {
    const char* name = cupsGetDefault2(printServer());
    return name ? name : "";
}

bool CupsPrinter::isAvailable() const {
    const std::optional<QueueState> state = queueState(deviceName());
    // All three must hold: the queue is known, takes jobs and is not stopped. A queue that accepts
    // jobs while stopped would only hold them.
    return state && state->accepting && !state->stopped;
}

// Asks the server again, so the state may differ from the one isAvailable() saw; if the queue is
// ready by now, the general text of Printer is used. Stopped is reported ahead of not accepting
// when both apply.
std::string CupsPrinter::notAvailableText() const {
    const std::optional<QueueState> state = queueState(deviceName());
    if (!state) return "the printer " + deviceName() + " is not installed";
    // The server's own message goes in brackets after the text: "Paused" gives "is stopped
    // (Paused)".
    const std::string reason = state->message.empty() ? "" : " (" + state->message + ")";
    if (state->stopped) return "the printer " + deviceName() + " is stopped" + reason;
    if (!state->accepting) return "the printer " + deviceName() + " is not accepting jobs" + reason;
    return Printer::notAvailableText();
}

void CupsPrinter::submit(PrintJob job) {
    ensureGuiApplication();
    if (!isAvailable()) throw PrintError::notAvailable(notAvailableText(), kNotAvailable);
    // Drawn before the job is created, so an error in drawing leaves nothing behind on the server.
    const QByteArray pdf = pdfOf(job, deviceName());
    const JobOptions options(job.settings);
    const char* title = "Despatchly";
    http_t* http = printServer();
    const int id = cupsCreateJob(http, deviceName().c_str(), title, options.count(), options.options());
    // cupsCreateJob() returns 0 on failure; there is then no job to cancel.
    if (id == 0)
        throw PrintError::notAvailable(deviceName() + " refused the job: " + cupsLastErrorString(), kNotAvailable);
    // Data is written only if the document could be started. The 1 marks it as the last document
    // of the job, so the server need not wait for more.
    const bool sent =
        cupsStartDocument(http, deviceName().c_str(), id, title, CUPS_FORMAT_PDF, 1) ==
            HTTP_STATUS_CONTINUE &&
        cupsWriteRequestData(http, pdf.constData(), static_cast<size_t>(pdf.size())) ==
            HTTP_STATUS_CONTINUE;
    // The document is finished even after a failed write: that ends the request.
    const bool finished = cupsFinishDocument(http, deviceName().c_str()) == IPP_STATUS_OK;
    if (!sent || !finished) {
        // Copied before the cancel request, which would replace the library's last error with its
        // own outcome.
        const std::string error = cupsLastErrorString();
        cupsCancelJob2(http, deviceName().c_str(), id, 0);
        throw PrintError::notAvailable(deviceName() + " did not take the job: " + error, kNotAvailable);
    }
    // Reached only when the server has taken the whole document, so cancelled jobs never enter the
    // list.
    jobIds_.push_back(id);
}

} // namespace despatchly::gfx
