/*
 * Converts the model's plain values into Qt's: colours and pixels by picking out their bytes,
 * fonts by way of the installed face, captions and file filters by rewriting their markup. The
 * functions keep no state between calls, apart from a compiled pattern in qtFileFilter(), so
 * callers may use them in any order.
 */
#include "platform/qt/conversions.h"

#include <QRegularExpression>
#include <QStringList>

#include "platform/gfx/fonts.h"

namespace despatchly::qtui {

QColor toQColor(gfx::Color color) {
    // The lowest byte is red: 0x000080FF gives red 255, green 128, blue 0. The top byte is
    // ignored.
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

namespace {

// The desktop's MS Sans Serif, the controls' font, sets a text about 7 %
// narrower than Liberation Sans, its stand-in, at the same size: on the
// screen the stand-in is drawn condensed so, and a caption fits the width
// its screen gives it.
constexpr int kMsSansSerifStretch = 93;

bool isMsSansSerif(const std::string& name) {
    return QString::fromStdString(name).compare(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive) == 0;
}

} // namespace

QFont toQFont(const gfx::Font& font) {
    const gfx::FontFace face = gfx::resolveFont(font);
    QFont qfont(toQt(face.family));
    // setPointSizeF() needs a size above zero; without one the font keeps Qt's default size.
    if (face.sizePoints > 0) qfont.setPointSizeF(face.sizePoints);
    // Tests the name the model asked for, since face.family already holds the resolved one.
    if (isMsSansSerif(font.name)) qfont.setStretch(kMsSansSerifStretch);
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    qfont.setStrikeOut(font.strikethrough);
    return qfont;
}

QImage toQImage(const gfx::Picture& picture) {
    if (picture.isNull()) return {};
    QImage image(picture.width(), picture.height(), QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const unsigned bgr = picture.pixel(x, y);
            line[x] = qRgb(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                           static_cast<int>((bgr >> 16) & 0xFF));
        }
    }
    return image;
}

QString withoutAccessMarks(const std::string& caption) {
    std::string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            // Both marks of a pair are consumed here, so "Save && E&xit" becomes "Save & Exit"; a
            // lone mark at the very end vanishes too.
            if (i + 1 < caption.size() && caption[i + 1] == '&') shown += '&', ++i;
            continue;
        }
        shown += caption[i];
    }
    return toQt(shown);
}

QString qtFileFilter(const std::string& filter) {
    const QStringList parts = toQt(filter).split('|');
    static const QRegularExpression trailingPatterns(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        // The patterns are added again below; left in, "Text files (*.txt)" would show them twice.
        description.remove(trailingPatterns);
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        entries << QStringLiteral("%1 (%2)").arg(description.trimmed(), patterns.trimmed());
    }
    return entries.join(QStringLiteral(";;"));
}

} // namespace despatchly::qtui
