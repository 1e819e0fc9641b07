// The PDF writer's files read back byte by byte: header, objects in writing
// order, offsets, stream lengths, page tree, fonts and text operators; and
// one document of every kind checked by outside PDF tools.

#include "pdf/cls_pdf_writer.h"
#include "pdf/pdf_error.h"
#include "pdf/pdf_number.h"
#include "pdf_file.h"
#include "support/scratch_folders.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace despatchly::testing {
namespace {

using pdf::clsPdfWriter;
using ::testing::HasSubstr;
using ::testing::Not;

// Fixes the whole layout, mixed CR and CRLF line ends included, so a change to a single separator
// fails here. The expected offsets are worked out from the expected text, not copied from the
// output.
TEST_F(PdfFile, OnePageWithOneStandardFontByteForByte) {
    const std::string file = write([](clsPdfWriter& w) { w.ScaleMode(3); w.PaperSize(0); w.Margin(0); },
                                   [](clsPdfWriter& w) {
                                       w.LoadFontStandard("Fnt6", "Courier New", 1);
                                       w.BeginPage();
                                       w.DrawText(10, 25, "CARGO INVOICE", "Fnt6", 11, 0, 0);
                                       w.EndPage();
                                   });
    // The creation date is the one part that depends on the clock. Its form is checked by the
    // pattern, and its 14 digits are then put into the expected text.
    std::smatch stamp;
    ASSERT_TRUE(std::regex_search(file, stamp, std::regex("/CreationDate \\(D:([0-9]{14})\\+01'00'\\)")));
    // Listed in writing order: resources (4) and the page tree (3) come last, since they name the
    // fonts and pages written before them. The content stream is 61 bytes: 4 for BT, 13, 20 and 20
    // for the next three lines and 4 for ET, line ends included. 10 cm and 25 cm have become
    // 283.465 and 708.661 points.
    std::vector<std::string> objects{
        "%PDF-1.3\r\n",
        "1 0 obj\r\n<<\r/Title (\\(senza titolo\\))\r/Author (Despatchly)\r/Creator  (clsPdfWriter FREE Version)\r"
        "/Producer (Despatchly PDF writer)\r/CreationDate (D:" + stamp[1].str() + "+01'00')\r>>\r\nendobj\r\n",
        "2 0 obj\r\n<<\r/Type /Catalog\r/Pages 3 0 R\r/PageLayout /OneColumn\r/PageMode /UseNone\r/Lang (it) \r"
        "/ViewerPreferences << /HideToolbar false /DisplayDocTitle true /HideWindowUI false >>\r>>\r\nendobj\r\n",
        "5 0 obj\r\n<< /Type /Font /Subtype /Type1 /Name /Fnt6 /BaseFont /CourierNew,Bold /Encoding "
        "/WinAnsiEncoding >>\r\nendobj\r\n",
        "6 0 obj\r\n<<\r/Type /Page\r/Parent 3 0 R\r/Contents 7 0 R\r>>\r\nendobj\r\n",
        "7 0 obj\r\n<< /Length 8 0 R >>\rstream\r\nBT\r\n/Fnt6 11 Tf\r\n283.465 708.661 Td\r\n(CARGO INVOICE) Tj\r\n"
        "ET\r\nendstream\r\nendobj\r\n",
        "8 0 obj\r\n61\r\nendobj\r\n",
        "4 0 obj\r\n<<\r/Font <<\r/Fnt6 5 0 R \r>>\r/ProcSet [/PDF /Text ]\r>>\r\nendobj\r\n",
        "3 0 obj\r\n<<\r/Type /Pages\r/Count 1\r/MediaBox [0 0 595.2 842]\r/CropBox [0 0 595.2 842]\r\r"
        "/Kids [6 0 R  ]\r/Resources 4 0 R\r>>\r\nendobj\r\n",
    };
    std::string expected;
    // Indexed by object number, not by position in the file. Slot 0 receives the header's offset,
    // which the table below does not use.
    std::vector<std::size_t> offsets(9);
    // Gives the object number of each string in objects, with 0 for the header. The two lists must
    // be kept in step: an object added to one needs its number at the same place in the other.
    const int order[] = {0, 1, 2, 5, 6, 7, 8, 4, 3};
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets[std::size_t(order[i])] = expected.size();
        expected += objects[i];
    }
    // Taken before the table is appended, because startxref must give the offset of the word xref
    // itself.
    const std::size_t xref = expected.size();
    // The count of 9 takes in entry 0, the head of the free list, besides objects 1 to 8.
    expected += "xref\r\n0 9\r\n0000000000 65535 f\r\n";
    // Entries go by object number whatever the writing order, so object 3, written last, is third.
    // A classic table needs entries of exactly 20 bytes: 10 digits, a space, 5 digits, a space,
    // the letter n and CRLF.
    for (int n = 1; n <= 8; ++n) {
        char entry[32];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n\r\n", offsets[std::size_t(n)]);
        expected += entry;
    }
    expected += "trailer\r<<\r/Size 9\r/Info 1 0 R\r/Root 2 0 R\r>>\r\nstartxref\r" + std::to_string(xref) +
                "\r\n%%EOF\r\r\n";
    EXPECT_EQ(offsets[1], 10u);
    EXPECT_EQ(file, expected);
    expectCrossReferencesPointAtTheirObjects(file);
}

TEST_F(PdfFile, DocumentPropertiesAndPages) {
    // setUp runs before the file is begun and draw after it. The difference matters: a title given
    // in draw comes too late and the default one stays.
    struct Case {
        const char* what;
        std::function<void(clsPdfWriter&)> setUp, draw;
        std::vector<std::string> present, absent;
    };
    auto none = [](clsPdfWriter&) {};
    // With no page, the four fixed objects and entry 0 make the 5 in the table. Two pages of three
    // objects take numbers 5 to 10, hence 11. A margin of 1 cm is 28.346 points, taken from all
    // four sides: 842 - 28.346 = 813.654. Lengths are converted when they are set, so 10 mm stays
    // 28.346 after the unit changes, and an unknown unit turns a width of 21 into 0.
    const std::vector<Case> cases{
        {"no page", none, none, {"/Count 0\r", "/Kids [ ]\r", "\r\n0 5\r\n"}, {}},
        {"two pages", none, [](clsPdfWriter& w) { onePage(w); onePage(w); },
         {"/Count 2\r", "/Kids [5 0 R 8 0 R  ]\r", "7 0 obj\r\n0\r\nendobj", "\r\n0 11\r\n"}, {}},
        {"a title with a backslash and parentheses", [](clsPdfWriter& w) { w.Title("C:\\Inv (1)"); }, none,
         {"/Title (C:\\\\Inv \\(1\\))\r"}, {}},
        {"a title set after the file was begun", none, [](clsPdfWriter& w) { w.Title("Later"); },
         {"/Title (\\(senza titolo\\))\r"}, {"Later"}},
        {"landscape", [](clsPdfWriter& w) { w.Orientation(1); }, none,
         {"/MediaBox [0 0 595.2 842]\r/CropBox [0 0 595.2 842]\r/Rotate 90\r/Kids"}, {}},
        {"portrait leaves an empty line", [](clsPdfWriter& w) { w.Orientation(0); }, none,
         {"/CropBox [0 0 595.2 842]\r\r/Kids"}, {"/Rotate"}},
        {"A3", [](clsPdfWriter& w) { w.PaperSize(1); }, none, {"/MediaBox [0 0 842 1190.5]\r"}, {}},
        {"a custom code keeps the size", [](clsPdfWriter& w) { w.PaperSize(2); w.PaperSize(255); }, none,
         {"/MediaBox [0 0 612 792]\r"}, {}},
        {"a width alone keeps the height", [](clsPdfWriter& w) { w.ScaleMode(3); w.PaperWidth(21); }, none,
         {"/MediaBox [0 0 595.276 842]\r"}, {}},
        {"a height in inches", [](clsPdfWriter& w) { w.ScaleMode(1); w.PaperHeight(11); }, none,
         {"/MediaBox [0 0 595.2 792]\r"}, {}},
        {"a 1 cm margin on A4", [](clsPdfWriter& w) { w.ScaleMode(3); w.Margin(1); }, none,
         {"/CropBox [28.346 28.346 566.854 813.654]\r"}, {}},
        {"a margin is not converted again", [](clsPdfWriter& w) { w.ScaleMode(2); w.Margin(10); w.ScaleMode(0); },
         none, {"/CropBox [28.346 28.346 566.854 813.654]\r"}, {}},
        {"an unknown unit makes lengths 0", [](clsPdfWriter& w) { w.ScaleMode(7); w.Margin(1); w.PaperWidth(21); },
         none, {"/MediaBox [0 0 0 842]\r/CropBox [0 0 0 842]\r"}, {}},
        {"an empty page has a stream of length 0", none, onePage, {"stream\r\nendstream\r\n", "7 0 obj\r\n0\r\n"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = write(c.setUp, c.draw);
        for (const std::string& text : c.present) EXPECT_THAT(file, HasSubstr(text));
        for (const std::string& text : c.absent) EXPECT_THAT(file, Not(HasSubstr(text)));
        // Run for every case, because each variation shifts the bytes and with them the offsets.
        expectCrossReferencesPointAtTheirObjects(file);
    }
}

TEST_F(PdfFile, AnEmptyNameBecomesATemporaryFileInTheProgramFolder) {
    ScopedEnv env;
    // Has to be set before InitPDFFile, which picks the folder. Pointing it at the scratch folder
    // puts the generated file there.
    env.set("DESPATCHLY_HOME", dir.path().string());
    clsPdfWriter writer;
    std::string name;
    // The empty string is passed by reference and comes back holding the chosen path, the only way
    // the caller learns it.
    writer.InitPDFFile(name);
    writer.ClosePDFFile();
    const std::filesystem::path path(name);
    EXPECT_EQ(path.parent_path(), dir.path());
    EXPECT_TRUE(std::regex_match(path.filename().string(), std::regex("~[0-9A-F]+\\.pdf")));
    EXPECT_EQ(readBytes(path).substr(0, 10), "%PDF-1.3\r\n");
}

TEST_F(PdfFile, FailuresReachTheCaller) {
    clsPdfWriter writer;
    std::string missing = (dir.path() / "no-such-folder" / "x.pdf").string();
    EXPECT_THROW(writer.InitPDFFile(missing), pdf::PdfError);
    // After the failed InitPDFFile the writer has no file, so starting a page must throw as well.
    EXPECT_THROW(writer.BeginPage(), pdf::PdfError) << "no file is open";

    clsPdfWriter fonts;
    std::string name = (dir.path() / "fonts.pdf").string();
    fonts.InitPDFFile(name);
    const std::size_t before = readBytes(name).size();
    // Styles run from 0 to 3, and 4 and -1 are the nearest values outside on either side.
    EXPECT_THROW(fonts.LoadFont("F1", "Arial", 4), pdf::PdfError);
    EXPECT_THROW(fonts.LoadFont("F1", "Arial", -1), pdf::PdfError);
    EXPECT_EQ(fonts.Length("A", "F1", 10), 0.0f) << "the font was not registered";
    // This font comes out as object 5, the first free number, which shows that the two refused
    // loads used up no object numbers and left the writer fit for use.
    fonts.LoadFont("F2", "Arial", 0);
    fonts.ClosePDFFile();
    const std::string file = readBytes(name);
    EXPECT_GT(file.size(), before);
    EXPECT_THAT(file, HasSubstr("5 0 obj\r\n<< /Type /Font \r/Subtype /TrueType\r/Name /F2\r"));
}

// 11000 pages would take 33000 objects besides the four fixed ones. The test asks only that the
// writer throws at some point, not at which page.
TEST_F(PdfFile, TooManyPagesIsAnError) {
    EXPECT_THROW(write([](clsPdfWriter& w) {
                     for (int i = 0; i < 11000; ++i) onePage(w);  // three objects a page
                 }),
                 pdf::PdfError);
}

// Numbers as the file writes them, whatever the locale's decimal separator.
class CommaLocale {
public:
    // Tries the system's German locale first. If it is not installed, one is compiled into the
    // given folder and looked up there. Nothing is thrown on failure; the caller has to ask
    // active().
    explicit CommaLocale(const std::filesystem::path& folder) {
        if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) {
            const std::string command = "localedef -i de_DE -f UTF-8 " + (folder / "de_DE.UTF-8").string() +
                                        " >/dev/null 2>&1";
            if (std::system(command.c_str()) == 0) {
                // LOCPATH has to be set before the second setlocale, as that is where the C
                // library looks. It names the parent folder, inside which the directory must be
                // called exactly as the locale is.
                env_.set("LOCPATH", folder.string());
                std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
            }
        }
        char text[16];
        // Formats a number instead of relying on setlocale's result, since what counts is that
        // printf really writes a comma.
        std::snprintf(text, sizeof text, "%.1f", 1.5);
        active_ = std::string(text) == "1,5";
    }
    // The numeric locale belongs to the whole process, so without this later tests would format
    // and parse with a comma.
    ~CommaLocale() { std::setlocale(LC_NUMERIC, "C"); }
    bool active() const { return active_; }

private:
    ScopedEnv env_;
    bool active_ = false;
};

TEST_F(PdfFile, NumbersHaveAPointAndAtMostThreeDecimals) {
    // Lives to the end of the test, so both the direct calls and the document below run under the
    // comma locale.
    CommaLocale comma(dir.path());
    // Under a locale with a decimal point the checks would pass without proving anything, so the
    // test stops here.
    ASSERT_TRUE(comma.active()) << "no locale with a decimal comma could be set";
    // 0.0625 and 0.1875 are exact in binary and lie halfway between two results, and they go to
    // the even digit: 0.062 and 0.188. Trailing zeros are dropped, and a negative value that
    // rounds to nothing is written 0, without its sign.
    const std::vector<std::pair<float, const char*>> cases{
        {842, "842"},           {595.2f, "595.2"},     {21 * 72 / 2.54f, "595.276"},
        {72 / 2.54f, "28.346"}, {283.46457f, "283.465"}, {708.6614f, "708.661"},
        {0.8660254f, "0.866"},  {-0.5f, "-0.5"},       {-6.5e-7f, "0"},
        {0.0625f, "0.062"},     {0.1875f, "0.188"},    {1190.5f, "1190.5"},
        {32767, "32767"},       {-250, "-250"},        {0, "0"},
    };
    for (auto [value, text] : cases) EXPECT_EQ(pdf::FormatPdfNumber(value, 3), text) << value;
    // Rotated by 180 degrees, -sin is a tiny negative number.
    const std::string file = write([](clsPdfWriter& w) {
        w.LoadFontStandard("F1", "Arial", 0);
        w.BeginPage();
        w.DrawText(10.5f, 20.25f, "X", "F1", 9.5f, 0, 180);
        w.EndPage();
    });
    // The matrix is cos, sin, -sin, cos, then the position. Both sines round to 0, and a sign left
    // on either would be caught by the next check.
    EXPECT_THAT(file, HasSubstr("\r\n/F1 9.5 Tf\r\n-1 0 0 -1 10.5 20.25 Tm\r\n"));
    EXPECT_THAT(file, Not(HasSubstr("-0 ")));
}

// --- Fonts ---

TEST_F(PdfFile, TrueTypeFontsCarryTheirWidthsAndDescriptor) {
    const std::string file = write([](clsPdfWriter& w) {
        // Style 1 adds Bold and 2 Italic. Symbol is found whatever its case, but a family not
        // known, even courier without New, falls back to Arial and keeps its style. The standard
        // font with style 7 comes out plain.
        w.LoadFont("F1", "Courier New", 2);
        w.LoadFont("F2", "symbol", 0);
        w.LoadFont("F3", "Free 3 of 9", 0);
        w.LoadFont("F4", "courier", 1);
        w.LoadFontStandard("F5", "Times New Roman", 7);
    });
    EXPECT_THAT(file, HasSubstr("5 0 obj\r\n<< /Type /Font \r/Subtype /TrueType\r/Name /F1\r/BaseFont "
                                "/CourierNew,Italic\r/FirstChar 32\r/LastChar 255\r/FontDescriptor 6 0 R\r"
                                "/Encoding /WinAnsiEncoding\r/Widths [\r\n"));
    // Codes 32 to 255 are 224 widths: 14 lines of 16, each ending in a space before its CRLF.
    std::string sixteen;
    for (int i = 0; i < 16; ++i) sixteen += "600 ";
    std::string courierWidths;
    for (int i = 0; i < 14; ++i) courierWidths += sixteen + "\r\n";
    EXPECT_THAT(file, HasSubstr("/Widths [\r\n" + courierWidths + "] >>\r\nendobj\r\n6 0 obj\r\n<<\r"
                                "/Type /FontDescriptor\r/FontName /CourierNew,Italic\r/Flags 98 /FontBBox "
                                "[-250 -300 720 1000] /MissingWidth 600 /StemV 109 /StemH 109 /ItalicAngle -11 "
                                "/CapHeight 833 /XHeight 417 /Ascent 833 /Descent -300 /Leading 133 /MaxWidth 600 "
                                "/AvgWidth 600\r>>\r\nendobj\r\n"));
    // Symbol: codes 30 to 255, fifteen lines, the last with two widths.
    const std::size_t symbol = file.find("/Name /F2\r");
    ASSERT_NE(symbol, std::string::npos);
    EXPECT_THAT(file.substr(symbol, 80), HasSubstr("/BaseFont /Symbol\r/FirstChar 30\r"));
    // 11 is the length of the searched text, CRLF included, so the table starts at its first
    // width.
    const std::size_t widths = file.find("/Widths [\r\n", symbol) + 11;
    const std::string table = file.substr(widths, file.find("] >>", widths) - widths);
    // 226 codes fill 14 lines of 16 and leave 2 for the fifteenth.
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 15);
    EXPECT_EQ(table.substr(0, 8), "600 600 ") << "codes 30 and 31";
    EXPECT_THAT(table, ::testing::EndsWith("\r\n494 600 \r\n")) << "254, then 255 held at 600";
    EXPECT_THAT(file, HasSubstr("/Name /F3\r/BaseFont /Arial\r"));
    EXPECT_THAT(file, HasSubstr("/Name /F4\r/BaseFont /Arial,Bold\r"));
    EXPECT_THAT(file, HasSubstr("<< /Type /Font /Subtype /Type1 /Name /F5 /BaseFont /TimesNewRoman /Encoding"));
    // A font from LoadFont takes two objects, itself and its descriptor, so the numbers go up by
    // two: 5, 7, 9, 11, 13. One from LoadFontStandard takes one.
    EXPECT_THAT(file, HasSubstr("/Font <<\r/F1 5 0 R \r/F2 7 0 R \r/F3 9 0 R \r/F4 11 0 R \r/F5 13 0 R \r>>\r"));
}

TEST_F(PdfFile, PhrasesAreMeasuredInTheLoadedFont) {
    clsPdfWriter w;
    std::string name = (dir.path() / "m.pdf").string();
    w.InitPDFFile(name);
    w.LoadFont("Fnt1", "Arial", 0);
    w.LoadFont("Fnt2", "Times New Roman", 0);
    w.LoadFont("Fnt3", "Courier New", 0);
    w.LoadFontStandard("Fnt4", "Arial", 0);
    w.LoadFont("Fnt1", "Courier New", 0);  // a second font under a used name: the first is measured
    struct Case {
        const char* phrase;
        const char* font;
        float size, expected;
    };
    // A length is the sum of widths in thousandths times the size: 667 at 10 points gives 6.67,
    // and ABC in Courier 3 x 600 gives 18. At size 1000 the result is the table width itself. Font
    // names match in either case. A standard font has no widths and an unknown name no font, and
    // both measure 0 without an error. The euro sign is three bytes of UTF-8 but counts as one
    // character.
    const std::vector<Case> cases{
        {"A", "Fnt1", 10, 6.67f},      {"A", "fnt1", 10, 6.67f},      {"", "Fnt1", 10, 0},
        {"\t", "Fnt1", 1000, 272},     {"\t", "Fnt2", 1000, 333},     {"A", "Fnt2", 10, 7.22f},
        {"ABC", "Fnt3", 10, 18},       {"A", "Fnt4", 10, 0},          {"A", "Nothing", 10, 0},
        {"\xe2\x82\xac", "Fnt1", 1000, 556}, {"\xe2\x82\xac", "Fnt2", 1000, 500},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(w.Length(c.phrase, c.font, c.size), c.expected) << c.phrase << c.font;
    // The spacing and scaling setters write operators into the page's stream, so a page is opened
    // first.
    w.BeginPage();
    w.SetWordSpacing(2);
    // 6.67 + 2.78 + 6.67 is 16.12, plus 2 for the one space.
    EXPECT_FLOAT_EQ(w.Length("A B", "Fnt1", 10), 18.12f);
    // Each setting is put back before the next is tried, so that every figure shows one effect
    // alone.
    w.SetWordSpacing(0);
    w.SetCharSpacing(1);
    // Spacing is added after every character, the last one too: 13.34 + 2 x 1.
    EXPECT_FLOAT_EQ(w.Length("AA", "Fnt1", 10), 15.34f);
    w.SetCharSpacing(0);
    w.SetTextHorizontalScaling(120);
    EXPECT_FLOAT_EQ(w.Length("A", "Fnt1", 10), 6.67f * 1.2f);
    // The scaling is left at 120 on purpose, to show that the next page does not inherit it.
    w.EndPage();
    w.BeginPage();
    EXPECT_FLOAT_EQ(w.Length("A", "Fnt1", 10), 6.67f) << "each page starts at 100 per cent";
    w.EndPage();
    w.ClosePDFFile();
}

// A sample of the generated width tables against the AFM files they came from.
TEST_F(PdfFile, WidthTablesMatchTheirMetricFiles) {
    // The test needs these font metrics installed at this path; without them the first glyph
    // lookup fails the test.
    const std::filesystem::path afm = "/usr/share/fonts/type1/urw-base35";
    // Returns the width of the named glyph, or -1 when the file cannot be opened or has no such
    // glyph, which the assertion in the loop below turns into a clear failure.
    const auto glyphWidth = [&](const char* file, const std::string& glyph) {
        std::ifstream in(afm / file);
        std::string line;
        // The space and semicolon after the name stop A from matching AE. The optional minus lets
        // in glyphs without a code, which AFM files list as -1.
        const std::regex entry("C -?[0-9]+ ; WX ([0-9]+) ; N " + glyph + " ;.*");
        std::smatch m;
        while (std::getline(in, line))
            if (std::regex_match(line, m, entry)) return std::stoi(m[1]);
        return -1;
    };
    clsPdfWriter w;
    std::string name = (dir.path() / "w.pdf").string();
    w.InitPDFFile(name);
    w.LoadFont("Sans", "Arial", 0);
    w.LoadFont("SansBold", "Arial", 3);
    w.LoadFont("Serif", "Times New Roman", 0);
    w.LoadFont("SerifBoldItalic", "Times New Roman", 3);
    struct Case {
        const char* font;
        const char* afmFile;
        const char* text;
        const char* glyph;
    };
    const std::vector<Case> cases{
        {"Sans", "NimbusSans-Regular.afm", "A", "A"},
        {"Sans", "NimbusSans-Regular.afm", " ", "space"},
        {"Sans", "NimbusSans-Regular.afm", "\xc3\xa9", "eacute"},
        {"SansBold", "NimbusSans-Bold.afm", "W", "W"},
        {"SansBold", "NimbusSans-Bold.afm", "\xe2\x80\x94", "emdash"},
        {"Serif", "NimbusRoman-Regular.afm", "A", "A"},
        {"Serif", "NimbusRoman-Regular.afm", "\xc3\x9f", "germandbls"},
        {"SerifBoldItalic", "NimbusRoman-BoldItalic.afm", "&", "ampersand"},
        {"SerifBoldItalic", "NimbusRoman-BoldItalic.afm", "\xe2\x80\xb0", "perthousand"},
    };
    for (const Case& c : cases) {
        const int expected = glyphWidth(c.afmFile, c.glyph);
        ASSERT_GT(expected, 0) << c.afmFile << " " << c.glyph;
        // At size 1000 the length in points equals the AFM width, so the two compare directly. The
        // text is UTF-8 and the AFM goes by glyph name, which also tests the mapping from
        // character to width slot.
        EXPECT_FLOAT_EQ(w.Length(c.text, c.font, 1000), float(expected)) << c.font << " " << c.glyph;
    }
    w.ClosePDFFile();
}

// --- Text ---

TEST_F(PdfFile, TextOperators) {
    // Alignment 1 ends the text at x, so A, 6.67 wide, starts at 93.33; 2 centres it at 96.665. F2
    // is a standard font, measured as 0, so its text stays at 100 either way. An empty string
    // still writes a full text block. A rotation replaces Td by a Tm matrix.
    const std::string file = write([](clsPdfWriter& w) {
        w.LoadFont("F1", "Arial", 0);
        w.LoadFontStandard("F2", "Courier New", 1);
        w.BeginPage();
        w.DrawText(100, 700, "A", "F1", 10, 1, 0);
        w.DrawText(100, 700, "A", "F1", 10, 2, 0);
        w.DrawText(100, 700, "A", "F2", 10, 1, 0);
        w.DrawText(100, 700, "A", "F2", 10, 2, 0);
        w.DrawText(100, 700, "a\\b(c)", "F2", 10, 0, 0);
        w.DrawText(100, 700, "", "F2", 10, 0, 0);
        w.DrawText(100, 700, "up", "F2", 10, 0, 90);
        w.DrawText(100, 700, "slant", "F2", 10, 0, 30);
        // Leaves no trace: only 2 Tr appears in the expected lines, so this mode is passed over
        // without an error.
        w.SetTextRenderingMode(3);
        w.SetTextRenderingMode(2);
        w.SetTextHorizontalScaling(120);
        w.SetWordSpacing(1.5f);
        w.SetCharSpacing(-0.25f);
        w.EndPage();
        w.BeginPage();
        w.EndPage();
    });
    // Objects 5 and 6 are F1 with its descriptor and 7 is F2, so the first page is object 8. With
    // its stream and length it takes three numbers, and the second page is 11.
    const std::vector<std::string> lines = streamLines(file, 8);
    const std::vector<std::string> expected{
        "BT", "/F1 10 Tf", "93.33 700 Td", "(A) Tj", "ET",
        "BT", "/F1 10 Tf", "96.665 700 Td", "(A) Tj", "ET",
        "BT", "/F2 10 Tf", "100 700 Td", "(A) Tj", "ET",
        "BT", "/F2 10 Tf", "100 700 Td", "(A) Tj", "ET",
        "BT", "/F2 10 Tf", "100 700 Td", "(a\\\\b\\(c\\)) Tj", "ET",
        "BT", "/F2 10 Tf", "100 700 Td", "() Tj", "ET",
        "BT", "/F2 10 Tf", "0 1 -1 0 100 700 Tm", "(up) Tj", "ET",
        "BT", "/F2 10 Tf", "0.866 0.5 -0.5 0.866 100 700 Tm", "(slant) Tj", "ET",
        "2 Tr", "120 Tz", "1.5 Tw", "-0.25 Tc"};
    EXPECT_EQ(lines, expected);
    // Nothing was set on the second page, so none of the first page's text settings may be
    // repeated there.
    EXPECT_TRUE(streamLines(file, 11).empty());
}

// One document with every family and style, aligned and rotated text and
// the euro sign, read by outside tools.
TEST_F(PdfFile, OutsideToolsReadEveryFontAndText) {
    const std::string families[] = {"Times New Roman", "Arial", "Courier New"};
    const std::string file = (dir.path() / "all.pdf").string();
    {
        clsPdfWriter w;
        // Title, unit and paper are set before InitPDFFile; a title given later would be ignored.
        w.Title("All (fonts)");
        w.ScaleMode(3);
        w.PaperSize(0);
        std::string name = file;
        w.InitPDFFile(name);
        int n = 0;
        for (const std::string& family : families)
            for (int style = 0; style < 4; ++style) w.LoadFont("T" + std::to_string(++n), family, style);
        w.LoadFont("Sym", "Symbol", 0);
        w.LoadFontStandard("S1", "Courier New", 3);
        w.BeginPage();
        // One line for each font, a centimetre apart from 27 cm down to 16, with i % 3 taking the
        // three alignments in turn.
        for (int i = 1; i <= n; ++i)
            w.DrawText(10, 28 - float(i), "Line " + std::to_string(i) + " \xe2\x82\xac 12.50", "T" + std::to_string(i),
                       11, i % 3, 0);
        w.DrawText(18, 5, "TURNED", "S1", 12, 0, 90);
        w.DrawText(10, 2, "abc", "Sym", 12, 0, 0);
        w.EndPage();
        w.BeginPage();
        w.DrawText(10, 10, "Page two", "T1", 10, 2, 0);
        w.EndPage();
        w.ClosePDFFile();
    }
    // Checks the exit status by itself, since the call below captures only the text.
    EXPECT_EQ(std::system(("qpdf --check " + file + " >/dev/null 2>&1").c_str()), 0);
    const std::string check = run("qpdf --check " + file + " 2>&1");
    EXPECT_THAT(check, HasSubstr("No syntax or stream encoding errors found"));
    EXPECT_THAT(check, Not(HasSubstr("WARNING")));
    const std::string text = run("pdftotext -layout " + file + " - 2>&1");
    // Finding the euro sign again shows that the byte written for it agrees with the encoding the
    // font declares.
    for (int i = 1; i <= 12; ++i) EXPECT_THAT(text, HasSubstr("Line " + std::to_string(i) + " \xe2\x82\xac 12.50"));
    EXPECT_THAT(text, HasSubstr("Page two"));
    const std::string fonts = run("pdffonts " + file + " 2>&1");
    // Anchored at the start of a line and followed by spaces and the type, so Arial cannot be
    // satisfied by the row for Arial,Bold.
    for (const char* font : {"TimesNewRoman", "TimesNewRoman,Bold", "TimesNewRoman,Italic", "TimesNewRoman,BoldItalic",
                             "Arial", "Arial,Bold", "Arial,Italic", "Arial,BoldItalic", "CourierNew",
                             "CourierNew,Bold", "CourierNew,Italic", "CourierNew,BoldItalic", "Symbol"})
        EXPECT_TRUE(std::regex_search(fonts, std::regex("(^|\\n)" + std::string(font) + " +TrueType")))
            << font << "\n" << fonts;
    // The same name appears twice in the list, as TrueType from LoadFont and as Type 1 from
    // LoadFontStandard, and both rows must be there.
    EXPECT_TRUE(std::regex_search(fonts, std::regex("\\nCourierNew,BoldItalic +Type 1")));
    const std::string info = run("pdfinfo " + file + " 2>&1");
    // The title comes back with bare parentheses, so the backslashes written in the file are read
    // as escapes, and 595.2 by 842 is close enough to be recognised as A4.
    for (const char* line : {"PDF version: +1\\.3\\n", "Page size: +595\\.2 x 842 pts \\(A4\\)\\n", "Pages: +2\\n",
                             "Title: +All \\(fonts\\)\\n"})
        EXPECT_TRUE(std::regex_search(info, std::regex(line))) << line << "\n" << info;
}

} // namespace
} // namespace despatchly::testing
