/*
 * Writes QR images to a temporary folder and checks them from two sides: zbarimg, run as a child
 * process by decode, must read back the text that went in, and the bytes of the bitmap must match
 * the layout worked out by hand. The refusal tests put something in the target's place first, then
 * compare the error's kind and message, and count the folder's entries to show that a failed write
 * leaves no extra file. Each test has its own temporary folder, so none depends on another.
 */
#include "platform/qr/qr_error.h"
#include "platform/qr/qr_image.h"

#include "support/scratch_folders.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace despatchly::qr {
namespace {

namespace fs = std::filesystem;

// What zbarimg reads from the image, or nothing when it finds no code.
std::optional<std::string> decode(const fs::path& image) {
    // The path is fixed when the tests are configured. An empty one fails the test instead of
    // skipping it, so a machine without the tool cannot pass by checking nothing.
    const std::string zbarimg = ZBARIMG_EXECUTABLE;
    if (zbarimg.empty()) {
        ADD_FAILURE() << "zbarimg was not found when the tests were configured (install zbar-tools)";
        return std::nullopt;
    }
    int out[2];
    if (::pipe(out) != 0)
        return std::nullopt;
    // The child sends its standard output into the pipe and becomes zbarimg. If execl returns, the
    // program could not be started, and _exit ends the child with 127 without running the test
    // program's own exit handlers.
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        // The tool's messages are dropped when /dev/null opens; otherwise they go to the test's
        // own error output, which does no harm to the result.
        if (const int null = ::open("/dev/null", O_WRONLY); null >= 0)
            ::dup2(null, STDERR_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        ::execl(zbarimg.c_str(), zbarimg.c_str(), "--raw", "-q", image.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    std::string text;
    char chunk[4096];
    // Read to the end before waiting for the child: a child blocked on a full pipe would not exit,
    // and waitpid would hang. The end comes because the parent has closed its own writing end
    // above.
    for (ssize_t n; (n = ::read(out[0], chunk, sizeof chunk)) > 0;)
        text.append(chunk, static_cast<std::size_t>(n));
    ::close(out[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal, a failed start (127) and an image without a code all end here as
    // "nothing read".
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    // zbarimg ends the raw text with a line break. Just one is taken off, so a line break
    // belonging to the text itself would stay.
    if (!text.empty() && text.back() == '\n')
        text.pop_back();
    return text;
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::uint32_t littleEndian(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    // Starts at the highest byte and shifts each lower one in: the bytes 57 00 00 00 (hex) give
    // 0x57, which is 87. The cast stops bytes from 0x80 up from being sign-extended. The caller
    // must keep at + size within the string and size at no more than 4.
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// About 600 characters, as the signed data of an e-invoice looks.
std::string eInvoiceText() {
    std::string text =
        R"({"data":{"SellerGstin":"29AABCT1332L1ZX","BuyerGstin":"27AAACR5055K1Z7","DocNo":"DZNP/2024/000123",)"
        R"("DocTyp":"INV","DocDt":"05/03/2025","TotInvVal":1180.00,"ItemCnt":1,"MainHsnCode":"996812",)"
        R"("Irn":"a5c12dca80e743321740b6cb2fd2bf4b3c1b4d1e7a9c5f3e2d1c0b9a8f7e6d5c",)"
        R"("IrnDt":"2025-03-05 14:07:09"},"iss":"NIC","sig":")";
    // Whole blocks are appended, so the text passes 580 characters by less than one block. The
    // return then closes the sig string and the outer object.
    while (text.size() < 580)
        text += "eyJhbGciOiJSUzI1NiIsImtpZCI6IjQ0NDQwNUM3ODFFNDgyNTA3MkIzNENBNEY4QkRDNjA2Qzg2QjU3MjAi";
    return text + "\"}";
}

TEST(QrImageTest, TheImageReadsBackAsTheText) {
    struct Case {
        const char* name;
        std::string text;
        QrImageOptions options;
    };
    // The cases mix character sets, correction levels, module sizes and both formats; the long
    // invoice text needs a much larger code than the others.
    const std::vector<Case> cases = {
        {"irn", "IRN No.: a5c12dca80e743321740b6cb2fd2bf4b3c1b4d1e7a9c5f3e2d1c0b9a8f7e6d5c", {}},
        {"digits", "12345678901234567890", {ErrorCorrection::High, 3, ImageFormat::Bmp}},
        {"e-invoice", eInvoiceText(), {ErrorCorrection::Low, 2, ImageFormat::Bmp}},
        {"e-invoice-png", eInvoiceText(), {ErrorCorrection::Medium, 3, ImageFormat::Png}},
        {"non-ascii", "Rüdiger Straße 5 – ₹ 1180.00 – नमस्ते – 東京", {ErrorCorrection::Quartile, 4, ImageFormat::Bmp}},
        {"non-ascii-png", "Ünïcödé ₹ 1180.00", {ErrorCorrection::Medium, 2, ImageFormat::Png}},
    };
    testing::TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = dir.path() / (std::string(c.name) + ".img");
        writeQrImage(file, c.text, c.options);
        EXPECT_EQ(decode(file), c.text);
    }
}

TEST(QrImageTest, WritesAnUncompressed24BitBitmapWithAQuietZone) {
    testing::TempDir dir;
    const auto file = dir.path() / "qr.jpg";  // the extension does not choose the format
    writeQrImage(file, "HELLO", {ErrorCorrection::Low, 3, ImageFormat::Bmp});

    const std::string bmp = readFile(file);
    // Stops the test here if the two headers (14 + 40 bytes) are not all there, since the reads
    // below index straight into them.
    ASSERT_GE(bmp.size(), 54u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(littleEndian(bmp, 2, 4), bmp.size());
    EXPECT_EQ(littleEndian(bmp, 28, 2), 24u);  // bits per pixel
    EXPECT_EQ(littleEndian(bmp, 30, 4), 0u);   // no compression
    // A version 1 code is 21 modules, with 4 more on each side, 3 pixels each.
    const std::uint32_t side = (21 + 8) * 3;
    EXPECT_EQ(littleEndian(bmp, 18, 4), side);
    EXPECT_EQ(littleEndian(bmp, 22, 4), side);
    // Bitmap rows are padded to a multiple of four bytes. Here side is 87, a row has 261 bytes of
    // colour and takes 264, and the file has 54 + 264 * 87 = 23022 bytes.
    const std::uint32_t rowBytes = (side * 3 + 3) & ~3u;
    EXPECT_EQ(bmp.size(), 54 + rowBytes * side);

    // The quiet zone is white all round; the finder pattern's corner just
    // inside it is black. Rows are stored bottom-up.
    const auto pixel = [&](std::uint32_t x, std::uint32_t yFromTop) {
        // Returns the first of the pixel's three colour bytes, which is enough to tell white (255)
        // from black (0). The top row, yFromTop 0, is the last one in the file, row 86.
        return static_cast<unsigned char>(bmp[54 + (side - 1 - yFromTop) * rowBytes + x * 3]);
    };
    for (std::uint32_t i = 0; i < side; ++i) {
        // Twelve pixels are the four quiet modules at three pixels each; the loop checks all four
        // edges.
        for (std::uint32_t edge = 0; edge < 12; ++edge) {
            EXPECT_EQ(pixel(i, edge), 255) << i << "," << edge;
            EXPECT_EQ(pixel(edge, i), 255) << edge << "," << i;
            EXPECT_EQ(pixel(i, side - 1 - edge), 255);
            EXPECT_EQ(pixel(side - 1 - edge, i), 255);
        }
    }
    EXPECT_EQ(pixel(12, 12), 0);
    EXPECT_EQ(decode(file), "HELLO");
}

TEST(QrImageTest, TextsThatMakeNoCodeAreRefusedAndLeaveTheFileAlone) {
    struct Case {
        const char* name;
        std::string text;
        QrImageOptions options;
        ErrorKind kind;
        std::string message;
    };
    // The NUL case gives its length, 5, because a string built from the plain literal would end at
    // the NUL. The sizes in the messages are bytes, not characters.
    const std::vector<Case> cases = {
        {"empty", "", {}, ErrorKind::EmptyText, "There is no text to put in the QR code"},
        {"nul", std::string("IRN\0X", 5), {}, ErrorKind::InvalidText, "The text for the QR code holds a NUL character"},
        {"too long", std::string(1300, '\xE2'), {ErrorCorrection::High, 4, ImageFormat::Bmp}, ErrorKind::TextTooLong,
         "The text of 1300 bytes is too long for a QR code with error correction H"},
        {"too long ascii", std::string(3000, 'x'), {ErrorCorrection::Low, 4, ImageFormat::Bmp}, ErrorKind::TextTooLong,
         "The text of 3000 bytes is too long for a QR code with error correction L"},
        {"far too long", std::string(100000, '1'), {}, ErrorKind::TextTooLong,
         "The text of 100000 bytes is too long for a QR code with error correction M"},
        {"module 0", "X", {ErrorCorrection::Medium, 0, ImageFormat::Bmp}, ErrorKind::InvalidOptions,
         "The QR code module size must be 1 to 32 pixels, not 0"},
        {"module 33", "X", {ErrorCorrection::Medium, 33, ImageFormat::Png}, ErrorKind::InvalidOptions,
         "The QR code module size must be 1 to 32 pixels, not 33"},
    };
    testing::TempDir dir;
    const auto file = dir.path() / "qr.bmp";
    // The temporary stream is closed at the end of this statement, so "previous" is on disk before
    // the first attempt.
    std::ofstream(file) << "previous";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            writeQrImage(file, c.text, c.options);
            ADD_FAILURE() << "written";
        } catch (const QrError& e) {
            EXPECT_EQ(e.kind(), c.kind);
            EXPECT_EQ(e.what(), c.message);
        }
        EXPECT_EQ(readFile(file), "previous");
    }
    // One entry means that the old file is all there is: no half-written or temporary file was
    // left beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(QrImageTest, AnUnwritablePlaceIsReportedAndLeavesNothingBehind) {
    testing::TempDir dir;
    const auto notAFolder = dir.path() / "file";
    std::ofstream(notAFolder) << "x";
    fs::create_directory(dir.path() / "folder");

    struct Case {
        fs::path file;
        std::string reason;
    };
    // The first target has a plain file where its folder should be; the second is itself an
    // existing folder.
    const std::vector<Case> cases = {
        {notAFolder / "qr.bmp", "Not a directory"},
        {dir.path() / "folder", "Is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        try {
            writeQrImage(c.file, "IRN No.: 1");
            ADD_FAILURE() << "written";
        } catch (const QrError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::WriteFailed);
            EXPECT_EQ(e.what(), "Cannot write the QR code image " + c.file.string() + ": " + c.reason);
        }
    }
    // The two entries are the ones made above, "file" and "folder".
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
    EXPECT_TRUE(fs::is_empty(dir.path() / "folder"));
}

TEST(QrImageTest, ANewCodeReplacesAnOldFile) {
    testing::TempDir dir;
    const auto file = dir.path() / "INV001.jpg";
    writeQrImage(file, "first");
    writeQrImage(file, "second", {ErrorCorrection::Medium, 4, ImageFormat::Png});
    // The first byte of the PNG signature is not a letter, so the comparison starts at the second.
    EXPECT_EQ(readFile(file).substr(1, 3), "PNG");
    EXPECT_EQ(decode(file), "second");
    // Other users must be able to read the finished image, so a replacement that kept owner-only
    // permissions would fail here.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::others_read, fs::perms::others_read);
}

} // namespace
} // namespace despatchly::qr
