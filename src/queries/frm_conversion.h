#pragma once

// The daily conversion: the out-station run sheet lines of one day as the
// inbound upload file of that day in the upload folder.

#include <filesystem>

#include "queries/conversion_screen.h"

namespace despatchly::queries {

class frmConversion : public ConversionScreen {
public:
    frmConversion(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder);

    ui::ProgressBar& prgbarConvert;
    ui::Timer& Timer1;

private:
    void build();
    void convert() override;
};

} // namespace despatchly::queries
