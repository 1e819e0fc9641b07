#pragma once

#include <memory>
#include <string>

#include "platform/gfx/printers.h"
#include "platform/gfx/recording_printer.h"
#include "support/scratch_folders.h"

namespace despatchly::printing::testing {

// Twips in an inch: the unit of the pages' coordinates.
inline constexpr double kTwips = 1440;

// The program's printers on a scratch station: no system printers, the PDF
// printer writing into the scratch folder, and a recording printer "Station
// Laser" as the current printer.
struct PrinterFixture {
    PrinterFixture() {
        laser = static_cast<gfx::RecordingPrinter*>(
            &printers.add(std::make_unique<gfx::RecordingPrinter>(kLaser, &printers.forms())));
        printers.setCurrent(kLaser);
    }

    static constexpr const char* kLaser = "Station Laser";

    despatchly::testing::ScratchFolders folders;
    gfx::Printers printers{gfx::Printers::Options{folders.root() / "prints", folders.root() / "settings", false}};
    gfx::RecordingPrinter* laser = nullptr;
};

} // namespace despatchly::printing::testing
