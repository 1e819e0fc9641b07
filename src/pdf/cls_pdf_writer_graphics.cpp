// The vector graphics operators of the writer: colours, line style, path
// segments, rectangles, circles and arcs, each written at once into the open
// content stream.

#include "pdf/cls_pdf_writer.h"

#include "pdf/pdf_error.h"

#include <algorithm>
#include <cmath>

namespace despatchly::pdf {

namespace {

// Radians in one degree. Arc takes degrees while std::sin and std::cos need radians, so a half
// turn of 180 becomes 3.141592.
constexpr float kDegree = 3.141592f / 180;

} // namespace

// The sign of the value picks the colour space. Zero and below becomes one grey operand: -255
// gives 1 (white), -51 gives 0.2. Above zero, three bytes are peeled off from the lowest up: 255
// gives "1 0 0", 65280 gives "0 1 0". Bits above the third byte are dropped by the remainder. The
// operator strings carry their own leading space.
void clsPdfWriter::writeColor(std::int32_t rgb, const char* rgbOperator, const char* greyOperator) {
    if (rgb < -255) throw PdfError("A colour value below -255 is not a colour.");
    if (rgb <= 0) {
        WriteLine(Number(float(-double(rgb) / 255)) + greyOperator);
        return;
    }
    const double red = rgb % 256, green = (rgb / 256) % 256, blue = (rgb / 65536) % 256;
    WriteLine(Number(float(red / 255)) + " " + Number(float(green / 255)) + " " + Number(float(blue / 255)) +
              rgbOperator);
}

void clsPdfWriter::SetColorStroke(std::int32_t rgb) { writeColor(rgb, " RG", " G"); }

void clsPdfWriter::SetColorFill(std::int32_t rgb) { writeColor(rgb, " rg", " g"); }

// Two zeros select the empty array, which is PDF's solid line, because a dash array holding only
// zeros is not valid.
void clsPdfWriter::SetDash(float dash_on, float dash_off) {
    if (dash_on == 0 && dash_off == 0)
        WriteLine("[ ] 0 d");
    else
        WriteLine("[" + Number(ToPoints(dash_on)) + " " + Number(ToPoints(dash_off)) + "] 0 d");
}

void clsPdfWriter::SetLineWidth(float W) { WriteLine(Number(ToPoints(W)) + " w"); }

// Values outside 0 to 2 write nothing, so the cap style already in force stays. SetLineJoin
// behaves the same way.
void clsPdfWriter::SetLineCap(std::int16_t W) {
    if (W >= 0 && W <= 2) WriteLine(std::to_string(W) + " J");
}

void clsPdfWriter::SetLineJoin(std::int16_t W) {
    if (W >= 0 && W <= 2) WriteLine(std::to_string(W) + " j");
}

// The limit is a ratio, not a length, so it is not converted to points. PDF accepts no limit below
// 1, and such values leave the current one in place.
void clsPdfWriter::SetMiterLimit(float W) {
    if (W >= 1) WriteLine(Number(W) + " M");
}

void clsPdfWriter::MoveTo(float x, float y) { WriteLine(Number(ToPoints(x)) + " " + Number(ToPoints(y)) + " m"); }

// The default option strokes at once, which ends the path. To build a longer path, pass 0 for the
// inner segments and a painting option on the last one, as Rectangle and Arc do.
void clsPdfWriter::LineTo(float x, float y, std::int32_t Options) {
    WriteLine(Number(ToPoints(x)) + " " + Number(ToPoints(y)) + " l");
    PaintPath(Options);
}

// The first two points are the control points and the third is the end; the curve starts at the
// current point, so a MoveTo or an unpainted segment must come before it.
void clsPdfWriter::Curve(float x1, float y1, float X2, float Y2, float X3, float Y3, std::int32_t Options) {
    WriteLine(Number(ToPoints(x1)) + " " + Number(ToPoints(y1)) + " " + Number(ToPoints(X2)) + " " +
              Number(ToPoints(Y2)) + " " + Number(ToPoints(X3)) + " " + Number(ToPoints(Y3)) + " c");
    PaintPath(Options);
}

// Only the low three bits count. 4 and 6 share an operator because filling closes open subpaths by
// itself, whereas 5 and 7 differ: the stroke shows whether the last side was closed. 2 closes
// without painting, so the path still waits for a painting operator.
void clsPdfWriter::PaintPath(std::int32_t Options) {
    switch (Options & 7) {
    case 1: WriteLine("S"); break;
    case 2: WriteLine("h"); break;
    case 3: WriteLine("h"), WriteLine("S"); break;
    case 4:
    case 6: WriteLine("f"); break;
    case 5: WriteLine("B"); break;
    case 7: WriteLine("b"); break;
    default: break;
    }
}

void clsPdfWriter::Rectangle(float x, float y, float xdim, float ydim, std::int32_t Options, float Ray) {
    // Ends a path left unpainted without drawing it, so that its segments are not painted together
    // with this figure.
    WriteLine("n");
    if (Ray <= 0) {
        WriteLine(Number(ToPoints(x)) + " " + Number(ToPoints(y)) + " " + Number(ToPoints(xdim)) + " " +
                  Number(ToPoints(ydim)) + " re");
    } else {
        // The radius is held to half the shorter side so that opposite corners cannot overlap: a
        // 40 by 10 rectangle with Ray 8 gets r = 5.
        const float r = std::min({Ray, std::fabs(xdim) / 2, std::fabs(ydim) / 2});
        // Distance from a corner's end point to its control point; about 0.55 of the radius makes
        // one Bézier curve pass for a quarter circle. With r = 10 it is 5.5.
        const float e = 0.55f * r;
        // The outline runs from the bottom edge through the right, top and left sides and ends
        // where it began. Each segment passes 0, since painting any of them would break the
        // outline up before the final PaintPath.
        MoveTo(x + r, y);
        LineTo(x + xdim - r, y, 0);
        Curve(x + xdim - r + e, y, x + xdim, y + r - e, x + xdim, y + r, 0);
        LineTo(x + xdim, y + ydim - r, 0);
        Curve(x + xdim, y + ydim - r + e, x + xdim - r + e, y + ydim, x + xdim - r, y + ydim, 0);
        LineTo(x + r, y + ydim, 0);
        Curve(x + r - e, y + ydim, x, y + ydim - r + e, x, y + ydim - r, 0);
        LineTo(x, y + r, 0);
        Curve(x, y + r - e, x + r - e, y, x + r, y, 0);
    }
    PaintPath(Options);
}

// Four quarter curves, counter-clockwise from the lowest point and back to it. They pass 0 so that
// the whole circle is painted once, by PaintPath.
void clsPdfWriter::DrawCircle(float x, float y, float Ray, std::int32_t Options) {
    const float k = 0.55f * Ray;
    MoveTo(x, y - Ray);
    Curve(x + k, y - Ray, x + Ray, y - k, x + Ray, y, 0);
    Curve(x + Ray, y + k, x + k, y + Ray, x, y + Ray, 0);
    Curve(x - k, y + Ray, x - Ray, y + k, x - Ray, y, 0);
    Curve(x - Ray, y - k, x - k, y - Ray, x, y - Ray, 0);
    PaintPath(Options);
}

void clsPdfWriter::Arc(float x, float y, float Ray, float StartAngle, float EndAngle, float Ratio, bool Pie,
                       float Rotate, std::int16_t Quality, std::int32_t Options) {
    // A step of 0 would never move the angle on, and the loop below would not end.
    if (Quality == 0) throw PdfError("An arc needs a step of at least one degree.");
    WriteLine("n");
    MoveTo(x, y);
    // A filled arc is treated as a pie even when Pie is false, so the fill covers the sector down
    // to the centre.
    const bool pie = Pie || (Options & 4) != 0;
    const float theta = Rotate * kDegree;
    const float sinTheta = std::sin(theta), cosTheta = std::cos(theta);
    const float step = Quality;
    bool first = true;
    // The sign of Quality sets the direction: 90 to 0 with -30 visits 90, 60, 30 and 0. EndAngle
    // gets a point only if whole steps reach it: 0 to 90 by 7 stops at 84.
    for (float a = StartAngle; step > 0 ? a <= EndAngle : a >= EndAngle; a += step) {
        const float t = a * kDegree;
        const float px = Ray * std::cos(t), py = Ratio * Ray * std::sin(t);
        // Ratio flattens the figure before it is turned. With Ray 10 and Rotate 90, the point at
        // angle 0 moves from (10, 0) to (0, 10).
        const float X = px * cosTheta - py * sinTheta, Y = px * sinTheta + py * cosTheta;
        // Replaces the starting point at the centre, so an open arc has no line from the centre to
        // its first point.
        if (first && !pie) MoveTo(x + X, y + Y);
        first = false;
        LineTo(x + X, y + Y, 0);
    }
    if (pie) LineTo(x, y, 0);
    PaintPath(Options);
}

} // namespace despatchly::pdf
