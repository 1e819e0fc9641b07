#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "platform/gfx/printer.h"

namespace despatchly::gfx {

// A printer that writes each job as a PDF file into a folder, so a station
// without a printer still keeps every document. Its port is the folder.
class PdfPrinter : public Printer {
public:
    static constexpr const char* kDeviceName = "PDF";
    using Written = std::function<void(const std::filesystem::path& file)>;

    PdfPrinter(std::filesystem::path folder, const PaperForms* forms);

    // $DESPATCHLY_DATA_DIR/Prints, else ${XDG_DATA_HOME:-~/.local/share}/despatchly/Prints.
    static std::filesystem::path defaultFolder();

    const std::filesystem::path& folder() const { return folder_; }
    void setFolder(std::filesystem::path folder);

    // The folder exists or can be made, and can be written.
    bool isAvailable() const override;

    // The files written so far, oldest first.
    const std::vector<std::filesystem::path>& files() const { return files_; }
    // Told of each file once it is whole in the folder.
    void onWritten(Written written) { written_ = std::move(written); }

protected:
    void submit(PrintJob job) override;

private:
    std::filesystem::path newFileName() const;

    std::filesystem::path folder_;
    std::vector<std::filesystem::path> files_;
    Written written_;
};

} // namespace despatchly::gfx
