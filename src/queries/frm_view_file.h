#pragma once

// The upload file viewer: the working month's daily upload files listed, the
// chosen one shown read-only. It reads only from the upload folder.

#include <filesystem>

#include "platform/ui/text_box.h"
#include "reports/frame/report_screen.h"

namespace despatchly::queries {

class frmViewFile : public reports::ReportScreen {
public:
    frmViewFile(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    ui::Label& lblAreaCode;
    ui::FileList& flbTextFile;
    ui::TextBox& oleTextFile;
    ui::CommandButton& cmdExit;

private:
    void build();
    void showChosen();
};

} // namespace despatchly::queries
