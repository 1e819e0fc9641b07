#pragma once

// A printed PDF file checked as the station's PDF readers take it: qpdf
// finds no fault in it (a test failure otherwise), and its text as
// pdftotext lays it out.

#include "tools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace despatchly::testing {

inline std::string SoundPdfText(const std::filesystem::path& pdf) {
    int status = -1;
    gfx::tools::run("qpdf --check " + gfx::tools::quote(pdf) + " >/dev/null 2>&1", &status);
    EXPECT_EQ(status, 0) << pdf;
    return gfx::tools::run("pdftotext -layout -fixed 6 " + gfx::tools::quote(pdf) + " -");
}

} // namespace despatchly::testing
