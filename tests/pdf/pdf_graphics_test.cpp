// The writer's vector graphics operators and its reusable objects, read back
// from the content streams they write.

#include "pdf/pdf_error.h"
#include "pdf_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace despatchly::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Not;

using Lines = std::vector<std::string>;

// pageLines makes a new writer and a new document for each call, so colours, dashes and scale set
// in one case cannot leak into the next.
class PdfGraphics : public PdfFile {};

TEST_F(PdfGraphics, ColoursAndLineStyle) {
    struct Case {
        const char* what;
        std::function<void(clsPdfWriter&)> call;
        Lines expected;
    };
    // Zero and negative colours are written as one grey value, the amount over 255: -240 gives 240
    // / 255 = 0.941. Positive colours are split into bytes with red lowest, then green, then blue,
    // so 255 * 65536 is pure blue, and 128 in all three gives 0.502 three times with the RGB
    // operator, not the grey one.
    const std::vector<Case> cases{
        {"light grey fill", [](clsPdfWriter& w) { w.SetColorFill(-240); }, {"0.941 g"}},
        {"black fill", [](clsPdfWriter& w) { w.SetColorFill(0); }, {"0 g"}},
        {"white stroke", [](clsPdfWriter& w) { w.SetColorStroke(-255); }, {"1 G"}},
        {"red stroke", [](clsPdfWriter& w) { w.SetColorStroke(255); }, {"1 0 0 RG"}},
        {"blue fill", [](clsPdfWriter& w) { w.SetColorFill(255 * 65536); }, {"0 0 1 rg"}},
        {"mid grey as RGB", [](clsPdfWriter& w) { w.SetColorFill(128 + 128 * 256 + 128 * 65536); },
         {"0.502 0.502 0.502 rg"}},
        {"the high byte is ignored", [](clsPdfWriter& w) { w.SetColorStroke(0x7F00FF00); }, {"0 1 0 RG"}},
        {"solid line", [](clsPdfWriter& w) { w.SetDash(0, 0); }, {"[ ] 0 d"}},
        {"a dash without a gap", [](clsPdfWriter& w) { w.SetDash(3); }, {"[3 0] 0 d"}},
        {"dash and gap", [](clsPdfWriter& w) { w.SetDash(2, 1.5f); }, {"[2 1.5] 0 d"}},
        {"a gap without a dash is no solid line", [](clsPdfWriter& w) { w.SetDash(0, 1.5f); }, {"[0 1.5] 0 d"}},
        {"width", [](clsPdfWriter& w) { w.SetLineWidth(0.5f); }, {"0.5 w"}},
        {"caps, joins and limits in range", [](clsPdfWriter& w) { w.SetLineCap(2); w.SetLineJoin(1); w.SetMiterLimit(4); },
         {"2 J", "1 j", "4 M"}},
        {"out of range writes nothing",
         [](clsPdfWriter& w) {
             // These calls are dropped silently, so the expected list is empty; a colour out of
             // range throws instead, as the next test shows.
             w.SetLineCap(3);
             w.SetLineCap(-1);
             w.SetLineJoin(5);
             w.SetMiterLimit(0.5f);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pageLines(c.call), c.expected);
    }
}

TEST_F(PdfGraphics, AColourBelowMinus255IsRefused) {
    // -255 is already full white (1 G), so -256 would ask for a grey of 256 / 255, above 1. The
    // exception passes out through pageLines before the file is closed.
    EXPECT_THROW(pageLines([](clsPdfWriter& w) { w.SetColorFill(-256); }), pdf::PdfError);
}

TEST_F(PdfGraphics, PathsAndTheirPainting) {
    struct Case {
        const char* what;
        std::function<void(clsPdfWriter&)> call;
        Lines expected;
    };
    // Rounded corners and circles are Bézier curves whose control points lie 0.55 of the radius
    // along the tangent. With radius 4 the corner from x = 36 has its first control point at 36 +
    // 2.2 = 38.2. A radius of 50 on a height of 20 is cut to 10, which leaves the upright sides
    // with no length, and a radius of -1 gives the plain rectangle.
    const std::vector<Case> cases{
        {"a polyline", [](clsPdfWriter& w) { w.MoveTo(1, 2); w.LineTo(3, 4, 0); w.LineTo(5, 6); },
         {"1 2 m", "3 4 l", "5 6 l", "S"}},
        {"a closed curve", [](clsPdfWriter& w) { w.MoveTo(0, 0); w.Curve(1, 2, 3, 4, 5, 6, 3); },
         {"0 0 m", "1 2 3 4 5 6 c", "h", "S"}},
        {"each painting option",
         [](clsPdfWriter& w) {
             // The option is a sum of bits: 1 strokes, 2 closes, 4 fills. So 5 writes B and 7
             // writes b, while 6 writes just f, since filling closes the path by itself. 9 is 8 +
             // 1 and paints like 1, and 0 leaves the path open for more segments.
             for (int o : {0, 1, 2, 4, 5, 6, 7, 9}) w.LineTo(1, 1, o);
         },
         {"1 1 l", "1 1 l", "S", "1 1 l", "h", "1 1 l", "f", "1 1 l", "B", "1 1 l", "f", "1 1 l", "b", "1 1 l", "S"}},
        {"a plain rectangle", [](clsPdfWriter& w) { w.Rectangle(10, 20, 30, 40); }, {"n", "10 20 30 40 re", "S"}},
        {"a filled rectangle", [](clsPdfWriter& w) { w.Rectangle(10, 20, 30, 40, 4, -1); },
         {"n", "10 20 30 40 re", "f"}},
        {"rounded corners", [](clsPdfWriter& w) { w.Rectangle(0, 0, 40, 20, 7, 4); },
         {"n", "4 0 m", "36 0 l", "38.2 0 40 1.8 40 4 c", "40 16 l", "40 18.2 38.2 20 36 20 c", "4 20 l",
          "1.8 20 0 18.2 0 16 c", "0 4 l", "0 1.8 1.8 0 4 0 c", "b"}},
        {"a radius beyond half the height makes round ends", [](clsPdfWriter& w) { w.Rectangle(0, 0, 40, 20, 1, 50); },
         {"n", "10 0 m", "30 0 l", "35.5 0 40 4.5 40 10 c", "40 10 l", "40 15.5 35.5 20 30 20 c", "10 20 l",
          "4.5 20 0 15.5 0 10 c", "0 10 l", "0 4.5 4.5 0 10 0 c", "S"}},
        {"a circle", [](clsPdfWriter& w) { w.DrawCircle(10, 10, 5); },
         {"10 5 m", "12.75 5 15 7.25 15 10 c", "15 12.75 12.75 15 10 15 c", "7.25 15 5 12.75 5 10 c",
          "5 7.25 7.25 5 10 5 c", "S"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(pageLines(c.call), c.expected);
    }
}

TEST_F(PdfGraphics, ArcsEllipsesAndPies) {
    const Lines full = pageLines([](clsPdfWriter& w) { w.Arc(100, 100, 10); });
    // The terms are n, the move to the centre, the move to the first point, 361 lines and the S.
    // Both 0 and 360 degrees get a line, so the point at k degrees is at index 3 + k.
    ASSERT_EQ(full.size(), 1u + 1 + 1 + 361 + 1);
    EXPECT_EQ(full[0], "n");
    EXPECT_EQ(full[1], "100 100 m") << "the centre";
    EXPECT_EQ(full[2], "110 100 m") << "the first point";
    EXPECT_EQ(full[3], "110 100 l");
    EXPECT_EQ(full[3 + 90], "100 110 l") << "90 degrees points up";
    EXPECT_EQ(full[3 + 360], "110 100 l");
    EXPECT_EQ(full.back(), "S");

    // The step of 45 gives points at 0, 45 and 90 degrees; the middle one is 100 + 10 * cos 45 =
    // 107.071. Option 5 fills, so the path runs from the centre and back to it although the pie
    // flag is false, and there is no second move.
    const Lines pie = pageLines([](clsPdfWriter& w) { w.Arc(100, 100, 10, 0, 90, 1, false, 0, 45, 5); });
    EXPECT_EQ(pie, (Lines{"n", "100 100 m", "110 100 l", "107.071 107.071 l", "100 110 l", "100 100 l", "B"}))
        << "a filled arc is a pie";

    const Lines ellipse =
        pageLines([](clsPdfWriter& w) { w.Arc(0, 0, 10, 0, 360, 0.5f, false, 0, 90, 0); });
    EXPECT_EQ(ellipse, (Lines{"n", "0 0 m", "10 0 m", "10 0 l", "0 5 l", "-10 0 l", "0 -5 l", "10 0 l"}))
        << "half as high, and left open";

    // Start and end are equal, yet one point is drawn. It lies at 0 10 and not 0 5, because the
    // height is halved before the turn by 90 degrees.
    const Lines turned = pageLines([](clsPdfWriter& w) { w.Arc(0, 0, 10, 0, 0, 0.5f, true, 90, 1, 1); });
    EXPECT_EQ(turned, (Lines{"n", "0 0 m", "0 10 l", "0 0 l", "S"}));

    // Steps of 7 reach 357 and the next, 364, is past the end, so 360 gets no point of its own:
    // 357 / 7 + 1 = 52 lines.
    const Lines steps = pageLines([](clsPdfWriter& w) { w.Arc(0, 0, 10, 0, 360, 1, false, 0, 7, 1); });
    EXPECT_EQ(steps.size(), 3u + 52 + 1) << "0, 7, ... 357";
    // The expected point goes through LineTo so that it is rounded and formatted by the writer
    // itself; option 0 keeps it to one line.
    EXPECT_EQ(steps[steps.size() - 2], pageLines([](clsPdfWriter& w) {
                  w.LineTo(std::cos(357 * 3.141592f / 180) * 10, std::sin(357 * 3.141592f / 180) * 10, 0);
              })[0]);

    // A negative step walks down from 180 to 0 and includes both ends.
    const Lines down = pageLines([](clsPdfWriter& w) { w.Arc(0, 0, 10, 180, 0, 1, false, 0, -90, 0); });
    EXPECT_EQ(down, (Lines{"n", "0 0 m", "-10 0 m", "-10 0 l", "0 10 l", "10 0 l"}));

    // A step of 0 could never get from 0 to 360, so it is refused.
    EXPECT_THROW(pageLines([](clsPdfWriter& w) { w.Arc(0, 0, 10, 0, 360, 1, false, 0, 0); }), pdf::PdfError);
}

TEST_F(PdfGraphics, LengthsFollowTheUnit) {
    const Lines lines = pageLines([](clsPdfWriter& w) {
        w.ScaleMode(3);
        w.MoveTo(1, 2.54f);
        w.SetLineWidth(0.1f);
        w.SetDash(0.5f, 0.25f);
        w.SetMiterLimit(2);
    });
    // In mode 3 a unit is a centimetre, 72 / 2.54 = 28.346 points, which scales positions, widths
    // and dashes. The miter limit is a ratio and stays 2.
    EXPECT_EQ(lines, (Lines{"28.346 72 m", "2.835 w", "[14.173 7.087] 0 d", "2 M"}));
}

// --- Reusable objects ---

TEST_F(PdfGraphics, ObjectsArePaintedOnThePagesTheirOptionsSelect) {
    // On these three pages 2 selects the even page and 4 the odd ones. Adding 8 takes page 1 away
    // (6 becomes 14, 4 becomes 12) unless 1 is set too, as in 15. Neither 1 nor 8 selects a page
    // alone.
    const std::vector<std::pair<int, std::vector<bool>>> cases{
        {7, {true, true, true}},   {2, {false, true, false}}, {4, {true, false, true}},
        {12, {false, false, true}}, {14, {false, true, true}}, {15, {true, true, true}},
        {6, {true, true, true}},   {0, {false, false, false}}, {1, {false, false, false}},
        {8, {false, false, false}},
    };
    for (const auto& [options, pages] : cases) {
        SCOPED_TRACE(options);
        const std::string file = write([&](clsPdfWriter& w) {
            w.StartObject("Item1", options);
            w.EndObject();
            for (int p = 0; p < 3; ++p) {
                w.BeginPage();
                w.EndPage();
            }
        });
        // Object 5 and its length 6; pages at 7, 10 and 13.
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(streamLines(file, 8 + 3 * p), pages[std::size_t(p)] ? Lines{"/Item1 Do"} : Lines{}) << p + 1;
        expectCrossReferencesPointAtTheirObjects(file);
    }
}

TEST_F(PdfGraphics, ObjectsDefinedLaterAndInOrder) {
    const std::string file = write([](clsPdfWriter& w) {
        // The margin in force while an object is defined fixes its box: 20 off every side of 595.2
        // by 842 gives A's 20 20 575.2 822. Setting it back to 0 afterwards changes B's box but
        // not A's.
        w.Margin(20);
        w.StartObject("A", 7);
        w.SetColorFill(-128);
        w.EndObject();
        w.Margin(0);
        w.BeginPage();
        w.DrawText(1, 1, "x", "F", 9, 0, 0);
        w.EndPage();
        w.StartObject("B", 15);
        w.EndObject();
        w.BeginPage();
        w.DrawObject("A");
        w.EndPage();
    });
    EXPECT_THAT(file, HasSubstr("5 0 obj\r\n<<\r/Type /XObject\r/Subtype /Form\r/FormType 1\r/Name /A\r"
                                "/BBox [20 20 575.2 822]\r/Matrix [1 0 0 1 0 0]\r/Length 6 0 R >>\rstream\r\n"
                                "0.502 g\r\nendstream\r\nendobj\r\n6 0 obj\r\n9\r\nendobj\r\n"));
    EXPECT_EQ(streamLines(file, 8).front(), "/A Do");
    // One line paints A and five make up the text, so a /B Do would be a seventh. B is defined
    // only after this page has ended.
    EXPECT_EQ(streamLines(file, 8).size(), 6u) << "page 1 has A only";
    EXPECT_THAT(file, HasSubstr("/BBox [0 0 595.2 842]"));
    // The selected objects come first, in the order of their definition, and the explicit
    // DrawObject paints A once more.
    EXPECT_EQ(streamLines(file, 13), (Lines{"/A Do", "/B Do", "/A Do"}));
    EXPECT_THAT(file, HasSubstr("/XObject <<\r\r/A 5 0 R \r/B 10 0 R \r>>\r"));
    expectCrossReferencesPointAtTheirObjects(file);
}

// The invoice's watermark: the station code in light grey under every page.
TEST_F(PdfGraphics, TheStationWatermarkShowsOnEveryPage) {
    const std::string name = (dir.path() / "watermark.pdf").string();
    {
        clsPdfWriter w;
        w.Title("The Tarvolan");
        w.ScaleMode(3);
        w.PaperSize(0);
        w.Margin(0);
        w.Orientation(0);
        w.EncodeASCII85(false);
        std::string file = name;
        w.InitPDFFile(file);
        w.LoadFont("Fnt3", "Courier New", 0);
        w.LoadFontStandard("Fnt4", "Courier New", 3);
        // The object is defined before the first page, and option 7 puts it on every page without
        // a DrawObject call.
        w.StartObject("Item1", 7);
        w.SetColorFill(-240);
        w.SetTextHorizontalScaling(120);
        // The position is in centimetres: 7 and 18 become 198.425 and 510.236 points in the stream
        // checked below.
        w.DrawText(7, 18, "ZNP", "Fnt4", 50, 0, 0);
        w.SetColorFill(0);
        w.EndObject();
        for (int p = 1; p <= 3; ++p) {
            w.BeginPage();
            w.DrawText(2, 27, "INVOICE PAGE " + std::to_string(p), "Fnt3", 10, 0, 0);
            w.Rectangle(1, 1, 19, 27.7f);
            w.EndPage();
        }
        w.ClosePDFFile();
    }
    const std::string bytes = readBytes(name);
    EXPECT_THAT(bytes, HasSubstr("stream\r\n0.941 g\r\n120 Tz\r\nBT\r\n/Fnt4 50 Tf\r\n198.425 510.236 Td\r\n(ZNP) Tj\r\n"
                                 "ET\r\n0 g\r\nendstream"));
    // Both tools read the finished file, so the writer must have closed it first. They have to be
    // installed, as a missing qpdf also gives a status other than 0.
    EXPECT_EQ(std::system(("qpdf --check " + name + " >/dev/null 2>&1").c_str()), 0);
    // The error output is joined to the text so that the Syntax Error check at the end can see
    // what pdftotext complains about.
    const std::string text = run("pdftotext " + name + " - 2>&1");
    std::size_t count = 0;
    // The page captions do not contain ZNP, so three finds mean the watermark was painted once per
    // page.
    for (std::size_t at = text.find("ZNP"); at != std::string::npos; at = text.find("ZNP", at + 1)) ++count;
    EXPECT_EQ(count, 3u) << text;
    EXPECT_THAT(text, HasSubstr("INVOICE PAGE 3"));
    EXPECT_THAT(text, Not(HasSubstr("Syntax Error")));
}

} // namespace
} // namespace despatchly::testing
