/*
 * Writes small pictures through cGdiPlus into a scratch folder and checks the answer, the error
 * codes raised and the file left on disk. save() uses a new writer for each call and gathers both
 * results in a Written, which lets a test tell an extension without a writer (false, no error)
 * from a write that failed (false, one error). The format is judged by the file's first bytes,
 * read through head().
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/gfx/picture.h"
#include "printing/image_writer.h"
#include "support/scratch_folders.h"

namespace despatchly::printing {
namespace {

namespace fs = std::filesystem;

// Gives fewer bytes than asked for if the file is shorter, and an empty text if it can't be
// opened, so a missing file fails the comparison.
std::string head(const fs::path& file, std::size_t bytes) {
    std::ifstream in(file, std::ios::binary);
    std::string data(bytes, '\0');
    in.read(data.data(), static_cast<std::streamsize>(bytes));
    return data.substr(0, static_cast<std::size_t>(in.gcount()));
}

struct Written {
    std::vector<long> errors;
    bool saved = false;
};

Written save(const fs::path& file, int quality = 85) {
    Written result;
    cGdiPlus writer;
    writer.onError = [&](long code, const std::string&) { result.errors.push_back(code); };
    result.saved = writer.PictureBoxToFile(gfx::Picture(40, 30), file, quality);
    return result;
}

TEST(ImageWriter, ExtensionChoosesTheFormat) {
    const despatchly::testing::TempDir dir;
    struct Case {
        const char* name;
        std::string magic;
    };
    // Five spellings, in either case, must all give JPEG. The expected marks are compared over
    // their own length, two to four bytes.
    for (const Case& c : std::vector<Case>{{"page.JPG", "\xFF\xD8"},
                                           {"page.jpg", "\xFF\xD8"},
                                           {"page.jpeg", "\xFF\xD8"},
                                           {"page.JPE", "\xFF\xD8"},
                                           {"page.jfif", "\xFF\xD8"},
                                           {"page.gif", "GIF8"},
                                           {"page.bmp", "BM"},
                                           {"page.png", "\x89PNG"}}) {
        const fs::path file = dir.path() / c.name;
        const Written written = save(file);
        EXPECT_TRUE(written.saved) << c.name;
        EXPECT_TRUE(written.errors.empty()) << c.name;
        EXPECT_EQ(head(file, c.magic.size()), c.magic) << c.name;
        const auto back = gfx::Picture::load(file);
        ASSERT_TRUE(back.has_value()) << c.name;
        EXPECT_EQ(back->width(), 40);
    }
}

TEST(ImageWriter, NoWriterForTheExtensionAnswersFalseWithoutError) {
    const despatchly::testing::TempDir dir;
    // In "a.b/page" the dot belongs to the folder, so the file has no extension. That folder does
    // not exist either, yet no error is raised.
    for (const char* name : {"page.xyz", "page", "a.b/page"}) {
        const Written written = save(dir.path() / name);
        EXPECT_FALSE(written.saved) << name;
        EXPECT_TRUE(written.errors.empty()) << name;
    }
}

TEST(ImageWriter, FailedWriteRaisesErrorAndLeavesNoFile) {
    const despatchly::testing::TempDir dir;
    // The folder is never made, and the writer must not make it: each format answers with exactly
    // one error.
    for (const char* name : {"missing/page.gif", "missing/page.jpg"}) {
        const Written written = save(dir.path() / name);
        EXPECT_FALSE(written.saved) << name;
        EXPECT_EQ(written.errors, std::vector<long>{cGdiPlus::kWin32Error}) << name;
    }
    EXPECT_FALSE(fs::exists(dir.path() / "missing"));
}

TEST(ImageWriter, JpegQualityReachesTheFile) {
    const despatchly::testing::TempDir dir;
    const gfx::Picture page(200, 200);
    cGdiPlus writer;
    ASSERT_TRUE(writer.PictureBoxToFile(page, dir.path() / "low.jpg", 5));
    ASSERT_TRUE(writer.PictureBoxToFile(page, dir.path() / "high.jpg", 100));
    // Only the order of the sizes is compared, since exact sizes depend on the encoder.
    EXPECT_LT(fs::file_size(dir.path() / "low.jpg"), fs::file_size(dir.path() / "high.jpg"));
}

TEST(ImageWriter, ErrorTexts) {
    struct Case {
        long code;
        const char* text;
    };
    // Codes 0, 21 and -1 lie outside the named ones and share one text.
    for (const Case& c : std::vector<Case>{{0, "Unknown GDI+ Error"},
                                           {21, "Unknown GDI+ Error"},
                                           {-1, "Unknown GDI+ Error"},
                                           {1, "Generic Error"},
                                           {10, "File Not Found"},
                                           {17, "Unsupported Gdiplus Version"},
                                           {20, "Property Not Supported"}})
        EXPECT_EQ(cGdiPlus::GdiErrorString(c.code), c.text) << c.code;
    // The part after the last dot, with its case kept; a name without a dot comes back whole.
    EXPECT_EQ(FileExtensionOf("a.b.JPEG"), "JPEG");
    EXPECT_EQ(FileExtensionOf("noext"), "noext");
}

} // namespace
} // namespace despatchly::printing
