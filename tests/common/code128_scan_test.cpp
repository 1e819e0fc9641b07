#include "common/code128.h"

#include "platform/gfx/image_surface.h"

#include "support/scratch_folders.h"
#include "tools.h"

#include <gtest/gtest.h>

namespace despatchly::common {
namespace {

// Prints the font text in the barcode font, as the laser run sheet does, and
// lets a barcode reader scan the picture.
std::string PrintAndScan(const std::string& fontText) {
    despatchly::testing::TempDir dir;
    gfx::ImageSurface surface(1, 1, 300);
    surface.setFont({"Code 128", 24});
    surface.resizeTwips(surface.textWidth(fontText) + 576, surface.textHeight(fontText) + 576);
    surface.setCurrentX(288);
    surface.setCurrentY(288);
    surface.print(fontText);
    const auto file = dir.path() / "barcode.png";
    EXPECT_TRUE(surface.save(file));
    return gfx::tools::decodeBarcodes(file);
}

TEST(EncodeCode128, ScansBackThroughTheBarcodeFont) {
    for (const char* text : {"1234", "12345", "123456", "A1234", "AB12345", "12", "X12345678Y", "MAA0012345601",
                             "BLR/DRS-77 9"})
        EXPECT_EQ(PrintAndScan(EncodeCode128(text)), std::string("CODE-128:") + text + "\n") << text;
}

} // namespace
} // namespace despatchly::common
