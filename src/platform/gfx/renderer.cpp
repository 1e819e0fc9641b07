/*
 * Replays recorded drawing operations on a QPainter. The painter must carry the twips mapping,
 * which mapTwips() sets up, before paintOps() runs; paintOps() then sets the render hints, brings
 * back the clip in force and hands each operation to paintOp(), which chooses the painting by the
 * variant's type. Text goes on to paintText() and, for barcode faces, to paintBars(). Painting
 * that has to land on whole pixels works out device coordinates first and drops the transform
 * while it fills. The clip stays on the painter from one operation to the next, so the order of
 * the list matters.
 */
#include "platform/gfx/renderer.h"

#include <cmath>

#include <QBrush>
#include <QLinearGradient>
#include <QPen>
#include <QString>

#include "platform/gfx/barcode.h"
#include "platform/gfx/font_engine.h"
#include "platform/gfx/fonts.h"
#include "platform/gfx/picture_access.h"

namespace despatchly::gfx {

namespace {

// Red sits in the low byte, so 0x0000FF becomes pure red and 0xFF0000 pure blue.
QColor qtColor(Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The width goes through the painter's transform like the coordinates do; a width of 0 gives Qt's
// hairline, one device pixel at any scale. Flat caps end a line exactly at its end points.
QPen qtPen(Color color, double widthTwips) {
    QPen pen(qtColor(color));
    pen.setWidthF(widthTwips);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QBrush qtBrush(FillStyle style, Color color) {
    switch (style) {
    case FillStyle::Solid: return QBrush(qtColor(color), Qt::SolidPattern);
    case FillStyle::Transparent: return Qt::NoBrush;
    case FillStyle::HorizontalLine: return QBrush(qtColor(color), Qt::HorPattern);
    case FillStyle::VerticalLine: return QBrush(qtColor(color), Qt::VerPattern);
    case FillStyle::UpwardDiagonal: return QBrush(qtColor(color), Qt::BDiagPattern);
    case FillStyle::DownwardDiagonal: return QBrush(qtColor(color), Qt::FDiagPattern);
    case FillStyle::Cross: return QBrush(qtColor(color), Qt::CrossPattern);
    case FillStyle::DiagonalCross: return QBrush(qtColor(color), Qt::DiagCrossPattern);
    }
    // Reached only by a value outside the enumerators, which then paints no fill.
    return Qt::NoBrush;
}

void paintBars(QPainter& painter, const TextOp& op, const FontFace& face, BarSnapping snapping) {
    const std::vector<bool> modules = barcodeModules(face.barcode, op.text);
    const double module = barcodeModuleTwips(face.sizePoints);
    // A point is 20 twips: a 24-point font gives bars 480 twips high, centred in the operation's
    // height.
    const double barHeight = face.sizePoints * 20.0;
    const double top = op.y + (op.height - barHeight) / 2;
    const QColor color = qtColor(op.color);
    const QTransform toDevice = painter.worldTransform();
    const double modulePixels = module * toDevice.m11();
    // Snapping needs upright bars of at least one pixel a module: edges that far apart cannot
    // round to the same pixel, so no bar or gap vanishes.
    const bool snap = snapping == BarSnapping::WholePixels && op.rotationTenths == 0 && !toDevice.isRotating() &&
                      modulePixels >= 1;
    if (snap) {
        // In device pixels: each bar from its left edge to its right edge,
        // both on whole pixels, so that the bars stay sharp and the code as
        // wide and where the printer puts it.
        const QPointF origin = toDevice.map(QPointF(op.x, top));
        // Each edge is rounded from the origin and not from the edge before it, so rounding errors
        // do not add up. With the origin at 10 and 1.4 pixels a module, the edges fall on 10, 11,
        // 13, 14 and 16.
        const auto edge = [&](std::size_t i) { return std::round(origin.x() + static_cast<double>(i) * modulePixels); };
        const double y = std::round(origin.y());
        const double height = std::round(barHeight * toDevice.m22());
        painter.save();
        // The edges, y and height are device pixels already; the transform would scale them a
        // second time.
        painter.resetTransform();
        for (std::size_t i = 0; i < modules.size();) {
            // Equal neighbours form one run, filled as a single rectangle up to the edge where the
            // next run starts.
            std::size_t end = i + 1;
            while (end < modules.size() && modules[end] == modules[i]) ++end;
            if (modules[i]) painter.fillRect(QRectF(edge(i), y, edge(end) - edge(i), height), color);
            i = end;
        }
        painter.restore();
        return;
    }
    for (std::size_t i = 0; i < modules.size(); ++i)
        if (modules[i]) painter.fillRect(QRectF(op.x + i * module, top, module, barHeight), color);
}

void paintText(QPainter& painter, const TextOp& op, BarSnapping snapping) {
    painter.save();
    if (op.rotationTenths != 0) {
        painter.translate(op.x, op.y);
        // Qt turns clockwise for positive angles, hence the minus: 900 tenths turn the text 90
        // degrees counter-clockwise. The translations around it make the text's top-left corner
        // the pivot, so the code below can go on using op.x and op.y.
        painter.rotate(-op.rotationTenths / 10.0);
        painter.translate(-op.x, -op.y);
    }
    // Filled after the rotation and before the text, so the background turns with the text and
    // lies under it.
    if (op.background) painter.fillRect(QRectF(op.x, op.y, op.width, op.height), qtColor(*op.background));
    const FontFace face = resolveFont(op.font);
    if (face.barcode != BarcodeFont::None) {
        paintBars(painter, op, face, snapping);
    } else {
        // drawText() places text by its baseline, while op.y is the top of the line, so the origin
        // moves down by the ascent.
        painter.translate(op.x, op.y + ascentTwips(op.font));
        // The runs' fonts are drawn in font units. The scale brings them back to twips, and run.x,
        // which is in twips, is multiplied up to match.
        painter.scale(1 / kFontUnitsPerTwip, 1 / kFontUnitsPerTwip);
        painter.setPen(qtColor(op.color));
        for (const DrawnRun& run : drawnRuns(op.font, op.text)) {
            painter.setFont(run.font);
            painter.drawText(QPointF(run.x * kFontUnitsPerTwip, 0), run.text);
        }
    }
    painter.restore();
}

QRectF qtRect(const Rect& rect) { return QRectF(QPointF(rect.left, rect.top), QPointF(rect.right, rect.bottom)); }

// The rectangle in whole device pixels, for drawing pixel by pixel.
QRect devicePixels(const QPainter& painter, const Rect& rect) {
    const QRectF mapped = painter.worldTransform().mapRect(qtRect(rect));
    // The right and bottom edges are exclusive, but QRect's corner constructor includes its second
    // corner, hence the - 1. Edges mapped to 10.4 and 20.6 give pixels 10 to 20, a width of 11;
    // equal edges give a width of 0.
    return QRect(QPoint(static_cast<int>(std::lround(mapped.left())), static_cast<int>(std::lround(mapped.top()))),
                 QPoint(static_cast<int>(std::lround(mapped.right())) - 1,
                        static_cast<int>(std::lround(mapped.bottom())) - 1));
}

// Signed, because between() subtracts channels and the difference may be negative.
int channel(Color c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

QColor between(Color from, Color to, int step, int steps) {
    // A single band has no second end to reach, and steps - 1 would divide by zero.
    if (steps <= 1) return qtColor(from);
    const auto mix = [&](int shift) {
        // Multiplying before the integer division keeps the precision. From 0 to 255 in 5 steps
        // the channel takes 0, 63, 127, 191 and 255.
        return channel(from, shift) + (channel(to, shift) - channel(from, shift)) * step / (steps - 1);
    };
    return QColor(mix(0), mix(8), mix(16));
}

void paintGradient(QPainter& painter, const GradientOp& op, BarSnapping snapping) {
    if (snapping == BarSnapping::WholePixels && !painter.worldTransform().isRotating()) {
        // One band per pixel row or column, so the first and the last take
        // the two colours exactly.
        const QRect pixels = devicePixels(painter, op.rect);
        const int steps = op.vertical ? pixels.height() : pixels.width();
        painter.save();
        painter.resetTransform();
        for (int i = 0; i < steps; ++i) {
            const QRect band = op.vertical ? QRect(pixels.left(), pixels.top() + i, pixels.width(), 1)
                                           : QRect(pixels.left() + i, pixels.top(), 1, pixels.height());
            painter.fillRect(band, between(op.from, op.to, i, steps));
        }
        painter.restore();
        return;
    }
    const QRectF rect = qtRect(op.rect);
    // The gradient's end points are in twips like the rectangle, so both pass through the same
    // transform, rotation included.
    QLinearGradient gradient(rect.topLeft(), op.vertical ? rect.bottomLeft() : rect.topRight());
    gradient.setColorAt(0, qtColor(op.from));
    gradient.setColorAt(1, qtColor(op.to));
    painter.fillRect(rect, gradient);
}

void paintFocusRect(QPainter& painter, const FocusRectOp& op) {
    const QRect pixels = devicePixels(painter, op.rect);
    if (pixels.width() < 1 || pixels.height() < 1) return;
    painter.save();
    painter.resetTransform();
    // XOR with white inverts a pixel, and a second XOR restores it. That holds within one frame
    // too, so no pixel may be visited twice in a pass.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    // Every other pixel along the frame, counted from the top-left corner.
    const auto dot = [&](int x, int y) {
        if (((x - pixels.left()) + (y - pixels.top())) % 2 == 0) painter.fillRect(QRect(x, y, 1, 1), Qt::white);
    };
    for (int x = pixels.left(); x <= pixels.right(); ++x) {
        dot(x, pixels.top());
        // In a frame one pixel high the bottom row is the top row, and drawing it again would
        // cancel the dots.
        if (pixels.bottom() != pixels.top()) dot(x, pixels.bottom());
    }
    // The corners belong to the rows above, so the sides start one pixel below the top and stop
    // one short of the bottom.
    for (int y = pixels.top() + 1; y < pixels.bottom(); ++y) {
        dot(pixels.left(), y);
        if (pixels.right() != pixels.left()) dot(pixels.right(), y);
    }
    painter.restore();
}

void paintOp(QPainter& painter, const DrawOp& drawOp, BarSnapping snapping) {
    if (const auto* text = std::get_if<TextOp>(&drawOp)) {
        paintText(painter, *text, snapping);
    } else if (const auto* line = std::get_if<LineOp>(&drawOp)) {
        painter.setPen(qtPen(line->color, line->penTwips));
        painter.drawLine(QPointF(line->x1, line->y1), QPointF(line->x2, line->y2));
    } else if (const auto* box = std::get_if<BoxOp>(&drawOp)) {
        // The corners may come in any order: (100, 50) to (20, 10) becomes the rectangle from (20,
        // 10) to (100, 50).
        const QRectF rect = QRectF(QPointF(box->x1, box->y1), QPointF(box->x2, box->y2)).normalized();
        if (box->fill == BoxFill::ForeColor) {
            // Filled without a pen, so the box ends exactly at its corners; the outline below is
            // centred on the edges and reaches half a pen width beyond them.
            painter.fillRect(rect, qtColor(box->color));
        } else {
            painter.setPen(qtPen(box->color, box->penTwips));
            painter.setBrush(qtBrush(box->fillStyle, box->fillColor));
            painter.drawRect(rect);
        }
    } else if (const auto* ellipse = std::get_if<EllipseOp>(&drawOp)) {
        painter.setPen(qtPen(ellipse->color, ellipse->penTwips));
        painter.setBrush(qtBrush(ellipse->fillStyle, ellipse->fillColor));
        painter.drawEllipse(QPointF(ellipse->cx, ellipse->cy), ellipse->rx, ellipse->ry);
    } else if (const auto* picture = std::get_if<PictureOp>(&drawOp)) {
        const QImage& image = PictureAccess::image(picture->picture);
        if (!image.isNull())
            painter.drawImage(QRectF(picture->x, picture->y, picture->width, picture->height), image);
    } else if (const auto* clip = std::get_if<ClipOp>(&drawOp)) {
        // There is no save and restore here, as the clip has to outlast this call. A new rectangle
        // replaces the earlier one instead of intersecting with it.
        if (clip->rect)
            painter.setClipRect(qtRect(*clip->rect));
        else
            painter.setClipping(false);
    } else if (const auto* gradient = std::get_if<GradientOp>(&drawOp)) {
        paintGradient(painter, *gradient, snapping);
    } else if (const auto* focus = std::get_if<FocusRectOp>(&drawOp)) {
        paintFocusRect(painter, *focus);
    }
}

} // namespace

// Operations before `from` count as painted already and are not drawn again. A `from` past the end
// draws nothing.
void paintOps(QPainter& painter, const std::vector<DrawOp>& ops, std::size_t from, BarSnapping snapping) {
    painter.setRenderHint(QPainter::Antialiasing, snapping == BarSnapping::None);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // A clip set by the operations painted before still holds.
    for (std::size_t i = std::min(from, ops.size()); i-- > 0;)
        if (std::holds_alternative<ClipOp>(ops[i])) {
            // Searching backwards and stopping at the first hit is enough, because each clip
            // operation replaces the one before.
            paintOp(painter, ops[i], snapping);
            break;
        }
    for (std::size_t i = from; i < ops.size(); ++i) paintOp(painter, ops[i], snapping);
}

void mapTwips(QPainter& painter, const Sheet& sheet, double devicePerTwip) {
    // Starting from the identity keeps repeated calls from stacking. The margin is translated
    // after the scale and so counts in twips: at 0.1 device units per twip and a margin of 360, x
    // = 1440 lands at 180.
    painter.resetTransform();
    painter.scale(devicePerTwip, devicePerTwip);
    painter.translate(sheet.margin, sheet.margin);
}

} // namespace despatchly::gfx
