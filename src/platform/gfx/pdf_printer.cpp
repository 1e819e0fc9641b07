/*
 * Turns each submitted job into a new PDF file in a folder. submit() checks the folder, picks an
 * unused name and lets writePdf() fill a partial file that replaceFile() puts in place. Only then
 * does it record the path and call the callback, so a job that fails with a PrintError leaves
 * files_ as it was.
 */
#include "platform/gfx/pdf_printer.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <system_error>

#include <QFile>
#include <QString>

#include <unistd.h>

#include "platform/gfx/job_painter.h"
#include "platform/gfx/qt_app.h"
#include "platform/sys/folders.h"
#include "platform/sys/replace_file.h"

namespace despatchly::gfx {

namespace fs = std::filesystem;

// The base is initialised before folder_, so the port text is taken from the parameter before it
// is moved away.
PdfPrinter::PdfPrinter(fs::path folder, const PaperForms* forms)
    : Printer({kDeviceName, "PDF writer", folder.string()}, forms), folder_(std::move(folder)) {}

void PdfPrinter::setFolder(fs::path folder) {
    folder_ = std::move(folder);
    // The base got the folder's path as its port text, which has to be renewed along with folder_.
    setPort(folder_.string());
}

fs::path PdfPrinter::defaultFolder() { return sys::dataFolder() / "Prints"; }

bool PdfPrinter::isAvailable() const {
    std::error_code error;
    fs::create_directories(folder_, error);
    // Making a file in a folder takes both write and search permission, hence W_OK and X_OK.
    return !error && fs::is_directory(folder_, error) && ::access(folder_.c_str(), W_OK | X_OK) == 0;
}

fs::path PdfPrinter::newFileName() const {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    // Jobs within the same second share a stamp and are told apart by the number: 001, then 002.
    for (int n = 1;; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, "print-%s-%03d.pdf", stamp, n);
        const fs::path candidate = folder_ / name;
        std::error_code error;
        // If the check itself fails, exists() returns false and this name is taken, which ends the
        // loop.
        if (!fs::exists(candidate, error)) return candidate;
    }
}

void PdfPrinter::submit(PrintJob job) {
    ensureGuiApplication();
    if (!isAvailable()) throw PrintError::notAvailable("the folder " + folder_.string() + " cannot be written");
    const fs::path target = newFileName();
    const std::string failure = "Cannot write the PDF file " + target.string() + ": ";
    try {
        // Written under a hidden name first, so the folder never shows half a file.
        sys::replaceFile(target, [&](const fs::path& partial) {
            QFile file(QString::fromStdString(partial.string()));
            if (!file.open(QIODevice::WriteOnly)) throw PrintError(PrintErrorKind::Other, 0, failure + "cannot be made");
            // The flush brings out write errors still held in the file's buffer. It sets no
            // `error`, so the text below falls back to "cannot be written".
            if (std::string error; !writePdf(file, job, error) || !file.flush())
                throw PrintError(PrintErrorKind::Other, 0, failure + (error.empty() ? "cannot be written" : error));
        });
    } catch (const sys::ReplaceFileError& e) {
        throw PrintError(PrintErrorKind::Other, 0, failure + e.what());
    }
    files_.push_back(target);
    if (written_) written_(target);
}

} // namespace despatchly::gfx
