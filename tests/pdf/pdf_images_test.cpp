// Bitmap images: files the test writes read into the writer's pixel layout,
// written raw or as ASCII85 text, read back by the PDF tools; damaged and
// hostile files refused with nothing written.

#include "pdf/bmp_file.h"
#include "pdf/pdf_error.h"
#include "pdf_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace despatchly::testing {
namespace {

using ::testing::Not;
using Bytes = std::vector<std::uint8_t>;

// A palette entry in r, g, b order. bitmap() turns it round, because a bitmap's colour table
// stores b, g, r and a fourth byte, which is left 0 here.
struct Rgb {
    std::uint8_t r, g, b;
};

// Stores the low 16 bits of v, least significant byte first, as bitmap headers need them. It
// overwrites in place and does not grow b, so b must already hold at + 1.
void put16(Bytes& b, std::size_t at, std::uint32_t v) {
    b[at] = std::uint8_t(v);
    b[at + 1] = std::uint8_t(v >> 8);
}
// Same byte order over four bytes: 100000 is 0x186A0 and is stored as A0 86 01 00. A negative
// height goes through as its two's complement, so -2 becomes FE FF FF FF.
void put32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
}

// A bitmap file: `rows` bottom row first, each already packed for its depth
// (24: r, g, b per pixel); the file's rows padded to four bytes.
Bytes bitmap(int width, int height, int depth, const std::vector<Bytes>& rows, const std::vector<Rgb>& palette = {}) {
    // The full table for the depth is reserved even when fewer colours are passed, and the entries
    // left over stay black: 8 bytes at depth 1, 64 at depth 4, 1024 at depth 8.
    const std::size_t paletteBytes = depth == 24 ? 0 : (std::size_t(1) << depth) * 4;
    // Rounds the row's bits up to whole 32-bit words. Three 24-bit pixels are 72 bits: (72 + 31) /
    // 32 = 3 words, so 12 bytes, of which 9 are pixels and 3 padding.
    const std::size_t rowBytes = (std::size_t(width) * std::size_t(depth) + 31) / 32 * 4;
    // 54 is the 14-byte file header plus the 40-byte info header; rows start at byte 54 for 24
    // bits and at 1078 for 8 bits.
    const std::size_t offset = 54 + paletteBytes;
    // Zero filling matters: fields not set below, such as the compression at byte 30, must read as
    // 0, and so must the padding after short rows.
    Bytes b(offset + rowBytes * std::size_t(height), 0);
    b[0] = 'B';
    b[1] = 'M';
    put32(b, 2, std::uint32_t(b.size()));
    put32(b, 10, std::uint32_t(offset));
    put32(b, 14, 40);
    put32(b, 18, std::uint32_t(width));
    put32(b, 22, std::uint32_t(height));
    put16(b, 26, 1);
    put16(b, 28, std::uint32_t(depth));
    for (std::size_t i = 0; i < palette.size(); ++i) {
        b[54 + i * 4] = palette[i].b;
        b[54 + i * 4 + 1] = palette[i].g;
        b[54 + i * 4 + 2] = palette[i].r;
    }
    // A row may be shorter than rowBytes, which leaves its padding at zero. A longer one would
    // spill into the next row, or past the end of b for the last, since the copy has no check.
    for (std::size_t y = 0; y < rows.size(); ++y) {
        Bytes row = rows[y];
        if (depth == 24)
            for (std::size_t x = 0; x + 2 < row.size(); x += 3) std::swap(row[x], row[x + 2]);  // stored b, g, r
        std::copy(row.begin(), row.end(), b.begin() + std::ptrdiff_t(offset + y * rowBytes));
    }
    return b;
}

// 3 x 2: bottom row red, green, blue; top row white, black and a pixel whose
// bytes are CR, LF and 0x85.
const std::vector<Bytes> kRgbRows{{255, 0, 0, 0, 255, 0, 0, 0, 255}, {255, 255, 255, 0, 0, 0, 13, 10, 0x85}};

// Adds to the shared fixture a way to put a bitmap on disk, since the reader and the writer's load
// call both take a path rather than bytes.
class PdfImages : public PdfFile {
protected:
    // Writes the bytes in binary mode into the scratch folder and returns the path. The stream is
    // a temporary, closed at the end of its statement, so the file is complete when the caller
    // opens it. Saving under a name already used replaces that file.
    std::string save(const std::string& name, const Bytes& bytes) {
        const std::string path = (dir.path() / name).string();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    std::streamsize(bytes.size()));
        return path;
    }
};

TEST_F(PdfImages, BitmapsAreReadIntoRowsBottomFirst) {
    // One image object serves all the reads in this test, so the exact sizes checked below also
    // show that a second read replaces the earlier pixels and palette instead of adding to them.
    pdf::BmpImage image;
    ASSERT_TRUE(pdf::ReadBmpFile(save("rgb.bmp", bitmap(3, 2, 24, kRgbRows)), image, 0));
    // The file holds 24 bytes of rows, and 18 come back: the 3 padding bytes of each row are gone
    // and the stored b, g, r is turned back to r, g, b.
    EXPECT_EQ(image.ImgBuf, (Bytes{255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 13, 10, 0x85}));
    EXPECT_EQ(image.ImgWidth, 3);
    EXPECT_EQ(image.ImgHeight, 2);
    EXPECT_EQ(image.ImgBPP, 24);

    ASSERT_TRUE(pdf::ReadBmpFile(save("rgb.bmp", bitmap(3, 2, 24, kRgbRows)), image, 1));
    // A last argument of 1 asks for grey: one byte a pixel, so 6 instead of 18. ImgBPP still
    // reports the file's 24, so the buffer size cannot be worked out from ImgBPP alone.
    EXPECT_EQ(image.ImgBuf, (Bytes{84, 150, 28, 255, 0, pdf::GreyLevel(13, 10, 0x85)}));
    EXPECT_EQ(image.ImgBPP, 24);

    std::vector<Rgb> palette(256, Rgb{0, 0, 0});
    palette[0] = {255, 0, 0};
    palette[1] = {255, 255, 255};
    ASSERT_TRUE(pdf::ReadBmpFile(save("p8.bmp", bitmap(2, 1, 8, {{0, 1}}, palette)), image, 0));
    // 256 entries of three bytes, without the file's fourth byte. In grey, below, an entry is a
    // single byte, hence 256. The pixels stay palette indexes.
    EXPECT_EQ(image.ImgColor.size(), 768u);
    EXPECT_EQ((Bytes{image.ImgColor[0], image.ImgColor[1], image.ImgColor[2]}), (Bytes{255, 0, 0}));
    EXPECT_EQ(image.ImgBuf, (Bytes{0, 1}));
    ASSERT_TRUE(pdf::ReadBmpFile(save("p8.bmp", bitmap(2, 1, 8, {{0, 1}}, palette)), image, 1));
    EXPECT_EQ(image.ImgColor.size(), 256u);
    EXPECT_EQ(image.ImgColor[0], 84);
    EXPECT_EQ(image.ImgColor[1], 255) << "white comes to 263 before the limit";

    // kept is the number of bytes a row has once its padding is dropped: 33 pixels of 1 bit need 5
    // bytes, 7 of 4 bits need 4 and 9 of 4 bits need 5, where the file's rows take 8, 4 and 8.
    struct Packed {
        int width, depth;
        std::size_t kept;
    };
    for (Packed p : {Packed{33, 1, 5}, Packed{7, 4, 4}, Packed{9, 4, 5}}) {
        const std::size_t fileRow = (std::size_t(p.width) * std::size_t(p.depth) + 31) / 32 * 4;
        Bytes row(fileRow);
        // Fills the padding too, with a different value in every byte, so a reader that kept
        // padding or started a row in the wrong place would show up in the comparison.
        for (std::size_t i = 0; i < row.size(); ++i) row[i] = std::uint8_t(0x10 + i);
        // No palette is passed, yet the zeroed table is in the file, so ImgColor must still have
        // its full size: 6 bytes at depth 1 and 48 at depth 4.
        ASSERT_TRUE(pdf::ReadBmpFile(save("packed.bmp", bitmap(p.width, 2, p.depth, {row, row})), image, 0));
        EXPECT_EQ(image.ImgBuf.size(), p.kept * 2) << p.width << "x" << p.depth;
        EXPECT_EQ(Bytes(image.ImgBuf.begin(), image.ImgBuf.begin() + std::ptrdiff_t(p.kept)),
                  Bytes(row.begin(), row.begin() + std::ptrdiff_t(p.kept)));
        EXPECT_EQ(image.ImgColor.size(), (std::size_t(1) << p.depth) * 3);
    }
}

// The two exact halves tell the rounding rules apart: rounding halves up would make 16.5 into 17,
// and rounding them down would make 49.5 into 49. The last line checks the limit, as white adds up
// to 262.65.
TEST_F(PdfImages, GreyLevelsRoundHalvesToEven) {
    EXPECT_EQ(pdf::GreyLevel(0, 0, 0), 0);
    EXPECT_EQ(pdf::GreyLevel(255, 0, 0), 84);     // 84.15
    EXPECT_EQ(pdf::GreyLevel(0, 255, 0), 150);    // 150.45
    EXPECT_EQ(pdf::GreyLevel(0, 0, 255), 28);     // 28.05
    EXPECT_EQ(pdf::GreyLevel(50, 0, 0), 16);      // 16.5
    EXPECT_EQ(pdf::GreyLevel(150, 0, 0), 50);     // 49.5
    EXPECT_EQ(pdf::GreyLevel(255, 255, 255), 255);
}

TEST_F(PdfImages, Ascii85) {
    // Only a complete group of four zero bytes shrinks to z. A remainder of n bytes gives n + 1
    // characters, so two zero bytes become three exclamation marks, and five become z and two. The
    // end mark is written even for empty input.
    const std::vector<std::pair<Bytes, std::string>> cases{
        {Bytes(4, 0), "z~>"},
        {Bytes(8, 0), "zz~>"},
        {Bytes(2, 0), "!!!~>"},
        {Bytes(5, 0), "z!!~>"},
        {Bytes{'M', 'a', 'n', ' '}, "9jqo^~>"},
        {Bytes{0xFF, 0xFF, 0xFF, 0xFF}, "s8W-!~>"},
        {Bytes{}, "~>"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(pdf::Ascii85Encode(bytes), text);
}

TEST_F(PdfImages, ImageObjectsRawAndEncoded) {
    const std::string rgb = save("rgb.bmp", bitmap(3, 2, 24, kRgbRows));
    const std::string raw = write([&](clsPdfWriter& w) { EXPECT_TRUE(w.LoadImgFromBMPFile("Img1", rgb)); });
    // The expected stream is both rows joined, bottom row first and unpadded: 3 x 2 x 3 = 18
    // bytes, the figure in the length object. The CR before endstream is not counted.
    Bytes data(kRgbRows[0]);
    data.insert(data.end(), kRgbRows[1].begin(), kRgbRows[1].end());
    EXPECT_THAT(raw, HasSubstr("5 0 obj\r\n<<\r/Type /XObject\r/Subtype /Image\r/Name /Img1\r/Width 3\r/Height 2\r\n"
                               "/BitsPerComponent 8\r/ColorSpace /DeviceRGB\r/Length 6 0 R\r\n>>\rstream\r\n" +
                               std::string(data.begin(), data.end()) + "\rendstream\r\nendobj\r\n6 0 obj\r\n18\r\n"));
    EXPECT_THAT(raw, HasSubstr("/ProcSet [/PDF /Text /ImageB /ImageC /ImageI ]\r/XObject <<\r/Img1 5 0 R \r\r>>\r"));
    // Objects 1 to 4 are the fixed ones, 5 is the image and 6 its length. A 24-bit picture has no
    // palette, so nothing may follow as object 7.
    EXPECT_THAT(raw, Not(HasSubstr("7 0 obj")));

    std::vector<Rgb> palette(256, Rgb{1, 2, 3});
    palette[0] = {255, 0, 0};
    const std::string p8 = save("p8.bmp", bitmap(4, 1, 8, {{0, 1, 2, 3}}, palette));
    const std::string encoded = write([&](clsPdfWriter& w) {
        w.EncodeASCII85(true);
        EXPECT_TRUE(w.LoadImgFromBMPFile("Pal", p8, 1));
    });
    // Here the length counts the encoded text with its end mark: the four bytes make five
    // characters, plus two, so 7 rather than 4.
    const std::string pixels = pdf::Ascii85Encode({0, 1, 2, 3});
    // In the colour space, 255 is the highest index and not the number of colours, and 7 0 R is
    // the palette, held in an object of its own after the length. It is DeviceGray because the
    // picture was loaded with 1.
    EXPECT_THAT(encoded, HasSubstr("/Name /Pal\r/Width 4\r/Height 1\r/Filter /ASCII85Decode\r\n/BitsPerComponent 8\r"
                                   "/ColorSpace [/Indexed /DeviceGray 255 7 0 R]\r/Length 6 0 R\r\n>>\rstream\r\n" +
                                   pixels + "\rendstream\r\nendobj\r\n6 0 obj\r\n" + std::to_string(pixels.size()) +
                                   "\r\n"));
    // The palette object goes through the same encoding as the pixels, not just the image stream.
    EXPECT_THAT(encoded, HasSubstr("7 0 obj\r\n<</Filter /ASCII85Decode\r/Length "));
    expectCrossReferencesPointAtTheirObjects(encoded);

    // With lengths in centimetres, 7.2 becomes 204.094 points and 29.3 becomes 830.551. The height
    // is negated because the stored rows run bottom first: the y passed in is the top edge, and
    // the picture hangs down from it the right way up. q and Q keep the changed matrix from
    // reaching later drawing.
    const std::string drawn = write([](clsPdfWriter& w) {
        w.ScaleMode(3);
        w.BeginPage();
        w.DrawImg("Img1", 0.5f, 29.3f, 7.2f, 1.25f);
        w.EndPage();
    });
    EXPECT_THAT(drawn, HasSubstr("stream\r\nq\r204.094  0 0 -35.433 14.173 830.551 cm\r/Img1 Do\rQ\r\nendstream"));
}

// One document with every depth, both colour spaces and both encodings, read
// back by the PDF tools.
TEST_F(PdfImages, EveryKindOfBitmapReadsBackFromThePdf) {
    std::vector<Rgb> palette256(256, Rgb{0, 0, 0});
    palette256[1] = {255, 0, 0};
    palette256[2] = {0, 0, 255};
    std::vector<Rgb> palette16(16, Rgb{255, 255, 255});
    palette16[0] = {0, 0, 0};
    palette16[1] = {0, 255, 0};
    const std::vector<Rgb> palette2{{0, 0, 0}, {255, 255, 255}};
    // A row of 33 one-bit pixels takes 8 bytes in the file. 0xAA makes pixels 0, 2, 4 and 6 white,
    // and the rest of the row is black.
    Bytes ones(8, 0);
    ones[0] = 0xAA;  // alternate pixels
    // color and depth are what pdfimages should print. depth is bits per component there, so the
    // 24-bit pictures expect 8.
    struct Picture {
        std::string name;
        Bytes file;
        int colorSpace;
        bool ascii85;
        const char* color;
        int depth;
    };
    // The widths are picked for their edges: 7 and 9 pixels at 4 bits end in half a byte, on
    // either side of a four-byte file row, and 33 pixels at 1 bit leave a single bit in the fifth
    // byte.
    const std::vector<Picture> pictures{
        {"Rgb", bitmap(3, 2, 24, kRgbRows), 0, false, "rgb", 8},
        {"Grey", bitmap(3, 2, 24, kRgbRows), 1, true, "gray", 8},
        {"Pal8", bitmap(3, 2, 8, {{1, 2, 0}, {2, 1, 0}}, palette256), 0, true, "index", 8},
        {"Pal4w7", bitmap(7, 2, 4, {{0x01, 0x10, 0x01, 0x10}, {0x11, 0x11, 0x11, 0x10}}, palette16), 0, false, "index", 4},
        {"Pal4w9", bitmap(9, 1, 4, {{0x01, 0x01, 0x01, 0x01, 0x10}}, palette16), 1, false, "index", 4},
        {"Mono33", bitmap(33, 2, 1, {ones, ones}, palette2), 0, true, "index", 1},
    };
    const std::string pdf = (dir.path() / "images.pdf").string();
    {
        clsPdfWriter w;
        // InitPDFFile takes a string it can change, as it fills in a name when given an empty one,
        // so the const path is copied first.
        std::string name = pdf;
        w.InitPDFFile(name);
        for (const Picture& p : pictures) {
            // Switched before every load, so that raw and ASCII85 images stand side by side in one
            // document.
            w.EncodeASCII85(p.ascii85);
            ASSERT_TRUE(w.LoadImgFromBMPFile(p.name, save(p.name + ".bmp", p.file), p.colorSpace)) << p.name;
        }
        w.BeginPage();
        // Pictures 60 points high go down the page 100 points apart, from 800 to 300, so none
        // overlaps another and the last ends at 240, still on the page.
        float y = 800;
        for (const Picture& p : pictures) {
            w.DrawImg(p.name, 100, y, 120, 60);
            y -= 100;
        }
        w.EndPage();
        w.ClosePDFFile();
    }
    // The exit status is echoed into the captured text, so it can be checked along with the
    // messages.
    const std::string check = run("qpdf --check " + pdf + " 2>&1; echo exit=$?");
    EXPECT_THAT(check, HasSubstr("No syntax or stream encoding errors found"));
    EXPECT_THAT(check, HasSubstr("exit=0"));
    EXPECT_THAT(check, Not(HasSubstr("WARNING")));

    const std::string list = run("pdfimages -list " + pdf + " 2>&1");
    for (const Picture& p : pictures) {
        // The local string called pdf does not hide the namespace: a name before :: is looked up
        // among namespaces and types only.
        pdf::BmpImage image;
        pdf::ReadBmpFile((dir.path() / (p.name + ".bmp")).string(), image, p.colorSpace);
        // Columns in pdfimages are separated by a varying number of spaces. The [0-9]+ steps over
        // the components column between colour and depth; for the first picture the pattern is 3
        // +2 +rgb +[0-9]+ +8.
        const std::string row = std::to_string(image.ImgWidth) + " +" + std::to_string(image.ImgHeight) + " +" +
                                p.color + " +[0-9]+ +" + std::to_string(p.depth);
        EXPECT_TRUE(std::regex_search(list, std::regex(row))) << p.name << " " << row << "\n" << list;
    }

    // The 24-bit picture's pixels come back in stored order: bottom row first.
    run("cd " + dir.path().string() + " && pdfimages -f 1 -l 1 " + pdf + " img >/dev/null 2>&1");
    const std::string ppm = readBytes(dir.path() / "img-000.ppm");
    ASSERT_GT(ppm.size(), 18u);
    // The header's length varies, so the 18 pixel bytes are taken from the end. The size assertion
    // above keeps the subtraction from wrapping round.
    const std::string pixels = ppm.substr(ppm.size() - 18);
    EXPECT_EQ(Bytes(pixels.begin(), pixels.end()),
              (Bytes{255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 13, 10, 0x85}));

    // Drawn upright: the page shows red at the bottom left of the first picture.
    run("pdftoppm -r 72 -f 1 -l 1 " + pdf + " " + (dir.path() / "pagep").string() + " >/dev/null 2>&1");
    const std::string page = readBytes(dir.path() / "pagep-1.ppm");
    ASSERT_FALSE(page.empty());
    std::istringstream head(page);
    std::string magic;
    std::size_t width = 0, height = 0, maxValue = 0;
    head >> magic >> width >> height >> maxValue;
    // tellg stands just after the maximum value, and exactly one whitespace byte separates it from
    // the pixels. With P6, 100 50 and 255 on three lines it gives 13, and the pixels begin at byte
    // 14.
    const std::size_t header = std::size_t(head.tellg()) + 1;
    // At 72 dots per inch one pixel is one point, so page coordinates serve directly, with y
    // counted down from the top: the picture's top edge at 800 on a page 842 high is row 42.
    auto pixel = [&](int x, int y) {  // top-left origin
        const std::size_t at = header + (std::size_t(y) * width + std::size_t(x)) * 3;
        return Bytes{std::uint8_t(page[at]), std::uint8_t(page[at + 1]), std::uint8_t(page[at + 2])};
    };
    // The first picture covers x 100..220, y (from the top) 42..102; its top
    // row is white, black, CR/LF; its bottom row red, green, blue.
    EXPECT_EQ(pixel(110, 95), (Bytes{255, 0, 0})) << "red at the bottom left";
    // A picture pixel covers 40 by 30 points. x 210 falls in the third column, 180 to 220, and y
    // 95 in the lower row, 72 to 102.
    EXPECT_EQ(pixel(210, 95), (Bytes{0, 0, 255})) << "blue at the bottom right";
    EXPECT_EQ(pixel(160, 50), (Bytes{0, 0, 0})) << "black in the middle of the top row";
}

TEST_F(PdfImages, DamagedAndHostileBitmapsAreRefused) {
    const Bytes good = bitmap(3, 2, 24, kRgbRows);
    // Applies one edit to a fresh copy of the good file, so a refusal can be put down to that edit
    // alone.
    auto changed = [&](const std::function<void(Bytes&)>& change) {
        Bytes b = good;
        change(b);
        return b;
    };
    struct Case {
        const char* what;
        Bytes file;
    };
    // The good file has 78 bytes: 54 of headers and two rows of 12. Cutting at 30 keeps the depth
    // field but loses the compression after it. A square of 100000 pixels would need about 30 GB,
    // and 0x7FFFFFFF pixels at 24 bits do not fit a 32-bit row size.
    const std::vector<Case> cases{
        {"an empty file", {}},
        {"no signature", changed([](Bytes& b) { b[0] = 'X'; })},
        {"truncated rows", Bytes(good.begin(), good.end() - 5)},
        {"cut inside the headers", Bytes(good.begin(), good.begin() + 30)},
        {"a huge width and height", changed([](Bytes& b) { put32(b, 18, 100000); put32(b, 22, 100000); })},
        {"a width that overflows", changed([](Bytes& b) { put32(b, 18, 0x7FFFFFFF); })},
        {"a zero width", changed([](Bytes& b) { put32(b, 18, 0); })},
        {"16 bits a pixel", changed([](Bytes& b) { put16(b, 28, 16); })},
        {"32 bits a pixel", changed([](Bytes& b) { put16(b, 28, 32); })},
        {"compressed", changed([](Bytes& b) { put32(b, 30, 1); })},
        {"top-down", changed([](Bytes& b) { put32(b, 22, std::uint32_t(-2)); })},
        {"a header of another size", changed([](Bytes& b) { put32(b, 14, 108); })},
        {"rows past the end", changed([](Bytes& b) { put32(b, 10, 0xFFFFFF00); })},
        {"a palette past the end", Bytes(good.begin(), good.begin() + 60)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes file = c.file;
        // This case needs two changes, the cut in the table and the depth here: 8 bits a pixel
        // calls for 1024 palette bytes from byte 54, and the file ends at 60.
        if (std::string(c.what) == "a palette past the end") put16(file, 28, 8);
        const std::string path = save("bad.bmp", file);
        std::string pdf;
        const std::string bytes = write([&](clsPdfWriter& w) {
            // A refusal is a false result and not an exception, and the writer stays usable: the
            // page that follows must still give a document that qpdf accepts.
            EXPECT_FALSE(w.LoadImgFromBMPFile("Img1", path));
            w.BeginPage();
            w.EndPage();
        });
        EXPECT_THAT(bytes, Not(HasSubstr("/Subtype /Image")));
        EXPECT_THAT(bytes, Not(HasSubstr("/XObject")));
        const std::string out = (dir.path() / "bad.pdf").string();
        std::ofstream(out, std::ios::binary) << bytes;
        EXPECT_EQ(std::system(("qpdf --check " + out + " >/dev/null 2>&1").c_str()), 0);
    }
    // A missing file in an existing folder is refused like a damaged one, but a missing folder,
    // next, is raised as PdfError.
    EXPECT_FALSE(write([&](clsPdfWriter& w) {
                     EXPECT_FALSE(w.LoadImgFromBMPFile("Img1", (dir.path() / "missing.bmp").string()));
                 }).empty());
    EXPECT_THROW(write([&](clsPdfWriter& w) {
                     w.LoadImgFromBMPFile("Img1", (dir.path() / "no-folder" / "x.bmp").string());
                 }),
                 pdf::PdfError);
    // A last argument of 16 throws here, while a 16-bit file given to LoadImgFromBMPFile only
    // returns false.
    EXPECT_THROW(write([&](clsPdfWriter& w) { w.LoadImgFromArray("X", {1}, {}, 1, 1, 16); }), pdf::PdfError);
}

} // namespace
} // namespace despatchly::testing
