/*
 * Brings the program up without a window and logs a user in by typing into the login form. The
 * constructor resets the shared state, registers the screens, puts in a printer that counts pages,
 * runs the start-up and then drives the form; the destructor takes this down again. Message boxes
 * gather in the driver until requireMessages compares them with what a step was expected to show
 * and throws on a difference.
 */
#include "app/demo_program.h"

#include "app/station_screens.h"
#include "common/shared_state.h"
#include "platform/gfx/recording_printer.h"
#include "platform/sys/folders.h"
#include "platform/ui/clock.h"
#include "printing/page_preview.h"
#include "printing/print_preview_module.h"
#include "shell/program_end.h"
#include "shell/program_folder.h"
#include "shell/startup.h"

#include <filesystem>
#include <stdexcept>

#include <unistd.h>

namespace despatchly::app {

namespace {

constexpr const char* kPrinterName = "Demo Laser";

// The demo's printer settings stay out of the station's own.
gfx::Printers::Options printerOptions(const std::filesystem::path& scratch) {
    gfx::Printers::Options options;
    options.pdfFolder = scratch / "pdf";
    options.settingsFolder = scratch / "printer-settings";
    options.systemPrinters = false;
    return options;
}

// The process id in the name keeps demo runs going on at the same time out of each other's folder.
std::filesystem::path scratchFolder() {
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("despatchly-demo-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace

class PageCountingPrinter : public gfx::RecordingPrinter {
public:
    using RecordingPrinter::RecordingPrinter;
    long long pages() const { return pages_; }

protected:
    // Only the page count is kept and the job is let go, so a month of prints does not pile up in
    // memory.
    void submit(gfx::PrintJob job) override { pages_ += static_cast<long long>(job.pages.size()); }

private:
    long long pages_ = 0;
};

DemoProgram::DemoProgram(const std::string& user, const std::string& password)
    : driver_(app_, [](const std::string& failure) { throw std::runtime_error("the demo's work: " + failure); }),
      scratch_(scratchFolder()), printers_(printerOptions(scratch_)) {
    // The screens' dates are the PC's, as in the program.
    driver_.clock().setNow(ui::SystemClock().now());
    common::ResetSharedState();
    shell::ResetProgramEnd();
    RegisterStationScreens();
    auto printer = std::make_unique<PageCountingPrinter>(kPrinterName, &printers_.forms());
    // The plain pointer is taken before the move hands the printer over; printedPages can use it
    // only as long as printers_ keeps the printer.
    printer_ = printer.get();
    printers_.add(std::move(printer));
    printers_.setCurrent(kPrinterName);
    // Prints go straight to the printer: no preview window is needed.
    printing::InstallPrintPreviewServices(printers_);
    windows_ = std::make_unique<shell::ShellWindows>(app_, printers_, shell::ProgramFolder());
    shell::InstallShellWindows(*windows_);
    if (shell::Main(app_) != shell::StartupOutcome::ReadyForLogin || driver_.activeForm().name() != "frmLogin")
        throw std::runtime_error("the demo station did not start to its login");
    driver_.focus("txtUserName");
    driver_.type(user);
    driver_.press(ui::key::Return);
    driver_.type(password);
    driver_.press(ui::key::Return);
    driver_.click("cmdOk");
    if (common::gUserName.empty())
        throw std::runtime_error("the demo user " + user + " could not log in");
    requireNoMessage("the login");
}

DemoProgram::~DemoProgram() {
    shell::CloseProgram();
    shell::SetLoginWindow({});
    shell::ResetProgramEnd();
    windows_.reset();
    printing::gPrintPreview().reset();
    common::ResetSharedState();
    // With an error code, remove_all reports a failed removal there instead of throwing out of the
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(scratch_, ignored);
}

long long DemoProgram::printedPages() const { return printer_->pages(); }

void DemoProgram::requireMessages(const std::string& step, const std::vector<std::string>& expected) {
    // The messages are copied and cleared before they are judged, so a throw below does not leave
    // them to be blamed on the next step.
    const std::vector<std::string> told = driver_.prompts();
    driver_.clearMessages();
    for (std::size_t i = 0; i < told.size(); ++i)
        if (i >= expected.size() || told[i] != expected[i])
            throw std::runtime_error(step + " was answered with \"" + told[i] + "\"");
    // Reached when every message told was expected: with A and B expected and only A told, the
    // sizes are 1 and 2 and the error names expected[1], B.
    if (told.size() < expected.size())
        throw std::runtime_error(step + " did not tell \"" + expected[told.size()] + "\"");
}

} // namespace despatchly::app
