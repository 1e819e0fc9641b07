/*
 * Measures what printed text really looks like, by painting single items into an image and by
 * reading back the finished PDF. TextsBeyondAscii picks the items of a job and stores the ink and
 * the lost letters of each; InkClearances, InkIntoNeighbours and RecordClearances work on from
 * those results. They keep pointers into the job and into each other's vectors, so the job and the
 * texts must stay alive and unchanged while the results are used. ReadBackPdf stands apart and
 * needs the qpdf and pdffonts programs.
 */
#include "support/drawn_text.h"

#include <QChar>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRawFont>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <cstdio>
#include <regex>
#include <sstream>

#include "platform/gfx/font_engine.h"
#include "platform/gfx/fonts.h"
#include "platform/gfx/job_painter.h"
#include "platform/gfx/qt_app.h"
#include "platform/gfx/renderer.h"
#include "platform/sys/utf8.h"
#include "support/installed_faces.h"

namespace despatchly::testing {

namespace {

// A twip is 1/1440 inch, so this is about 0.417 dots to a twip, and one dot is 2.4 twips wide.
constexpr double kDotsPerTwip = 600.0 / 1440;

std::string output(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        ::pclose(pipe);
    }
    return out;
}

// The quotes keep a path with blanks as one word for the shell.
std::string quoted(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

// Control characters, format characters such as the zero-width joiner U+200D, and variation
// selectors leave no ink of their own, so their absence from a face or from the output is no loss.
bool drawsNothing(char32_t c) {
    return c < 0x20 || c == 0x7F || QChar::category(c) == QChar::Other_Format || (c >= 0xFE00 && c <= 0xFE0F);
}

std::string codePoint(char32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

} // namespace

Ink InkOf(const gfx::TextOp& text) {
    // Qt needs its application object before fonts can be used.
    gfx::ensureGuiApplication();
    // Room around the item for letters that reach past its box.
    const double pad = text.height * 2;
    // The image covers the item's box and the padding on every side. An item 240 twips high gets
    // 480 above and below, 1200 in all, which is 500 dots.
    const double left = text.x - pad, top = text.y - pad;
    const int width = static_cast<int>(std::ceil((text.width + 2 * pad) * kDotsPerTwip));
    const int height = static_cast<int>(std::ceil((text.height + 2 * pad) * kDotsPerTwip));
    // At least one dot each way, because Qt cannot paint on an image without size.
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_Grayscale8);
    image.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished before the dots are read.
        QPainter painter(&image);
        // Scaling comes first, so the shift that follows is in twips and brings the point (left,
        // top) to dot (0, 0).
        painter.scale(kDotsPerTwip, kDotsPerTwip);
        painter.translate(-left, -top);
        const std::vector<gfx::DrawOp> ops{text};
        gfx::paintOps(painter, ops, 0, gfx::BarSnapping::None);
    }
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            // Paper is 255 and full ink 0; anything lighter than 160 is taken as the soft edge of
            // a letter and not counted.
            if (row[x] > 160) continue;
            const double tx = left + x / kDotsPerTwip, ty = top + y / kDotsPerTwip;
            // The first inked dot sets the box, and later ones widen it. A dot counts with its
            // full width, so the right and bottom edges lie one dot, 2.4 twips, beyond its start.
            if (!ink.any) ink = {true, tx, tx + 1 / kDotsPerTwip, ty, ty + 1 / kDotsPerTwip};
            ink.left = std::min(ink.left, tx);
            ink.right = std::max(ink.right, tx + 1 / kDotsPerTwip);
            ink.top = std::min(ink.top, ty);
            ink.bottom = std::max(ink.bottom, ty + 1 / kDotsPerTwip);
        }
    }
    return ink;
}

// Two checks feed one list: whether the face chosen for each run has its characters, and whether
// the characters drawn are, in order, those of the text. The first finds a face without the
// letter, the second a letter replaced or dropped on the way.
std::vector<std::string> LettersNotDrawn(const gfx::TextOp& text) {
    std::vector<std::string> lost;
    std::u32string drawn;
    for (const gfx::DrawnRun& run : gfx::drawnRuns(text.font, text.text)) {
        const QRawFont face = QRawFont::fromFont(run.font);
        const std::u32string characters = sys::decodeUtf8OrLatin1(run.text.toStdString());
        for (const char32_t c : characters)
            if (!drawsNothing(c) && !face.supportsCharacter(c))
                lost.push_back(codePoint(c) + " in " + face.familyName().toStdString());
        drawn += characters;
    }
    std::u32string meant;
    // The text is normalized before it is compared. Tabs are kept although they are control
    // characters, so a lost tab is noticed.
    for (const char32_t c : sys::decodeUtf8OrLatin1(sys::normalizeUtf8(text.text)))
        if (!drawsNothing(c) || c == U'\t') meant += c;
    std::u32string shown;
    for (const char32_t c : drawn)
        if (!drawsNothing(c) || c == U'\t') shown += c;
    for (std::size_t i = 0; i < meant.size(); ++i) {
        const char32_t c = meant[i];
        // Past the end of what was drawn the character counts as 0, so a missing letter is listed
        // as "shown as U+0000".
        const char32_t at = i < shown.size() ? shown[i] : 0;
        // ASCII is taken to be in some installed face without a search. For a letter that no face
        // has, the roles turn round: it must come out as U+FFFD or "?", and anything else is
        // reported.
        const bool installed = c < 0x80 || SomeFaceHas(c);
        if (installed ? at != c : at != 0xFFFD && at != U'?') lost.push_back(codePoint(c) + " shown as " + codePoint(at));
    }
    if (shown.size() != meant.size()) lost.push_back("drawn " + std::to_string(shown.size()) + " of " +
                                                     std::to_string(meant.size()) + " characters");
    return lost;
}

std::vector<DrawnText> TextsBeyondAscii(const gfx::PrintJob& job) {
    std::vector<DrawnText> texts;
    for (std::size_t page = 0; page < job.pages.size(); ++page)
        for (const gfx::DrawOp& op : job.pages[page].ops) {
            const auto* text = std::get_if<gfx::TextOp>(&op);
            // In UTF-8 every byte of a character beyond ASCII has its top bit set, so one such
            // byte is enough to keep the item.
            if (!text || std::ranges::all_of(std::string_view(text->text), [](char c) { return (c & 0x80) == 0; }))
                continue;
            texts.push_back({page, text, InkOf(*text), LettersNotDrawn(*text)});
        }
    return texts;
}

std::vector<Clearance> InkClearances(const gfx::PrintJob& job, const std::vector<DrawnText>& texts) {
    std::vector<Clearance> clearances;
    // Two items share a line when they overlap by more than half the lower one's height. With both
    // 200 high, a start 90 lower overlaps by 110 and counts, while 100 lower overlaps by exactly
    // 100 and does not.
    const auto overlapping = [](double top1, double bottom1, double top2, double bottom2) {
        return std::min(bottom1, bottom2) - std::max(top1, top2) > std::min(bottom1 - top1, bottom2 - top2) / 2;
    };
    for (const DrawnText& text : texts) {
        if (!text.ink.any) continue;
        const gfx::DrawnPage& page = job.pages.at(text.page);
        const gfx::TextOp& item = *text.item;
        std::optional<double> next;
        std::string what;
        for (const gfx::DrawOp& op : page.ops) {
            double at = 0;
            std::string name;
            if (const auto* other = std::get_if<gfx::TextOp>(&op)) {
                const std::string_view shown(other->text);
                const std::size_t inked = shown.find_first_not_of(' ');
                // The item is told from the others by its address, so the texts must come from
                // this very job and not from a copy. Items starting at or left of it, and items of
                // blanks alone, cannot be what follows.
                if (other == &item || other->x <= item.x || inked == std::string_view::npos ||
                    !overlapping(item.y, item.y + item.height, other->y, other->y + other->height))
                    continue;
                // Leading blanks draw nothing, so the distance is taken to the first character
                // that is no blank.
                at = other->x + gfx::textWidthTwips(other->font, shown.substr(0, inked));
                name = "'" + sys::utf8Substr(shown.substr(inked), 0, 12) + "'";
            } else if (const auto* rule = std::get_if<gfx::LineOp>(&op)) {
                if (rule->x1 != rule->x2 || rule->x1 <= item.x ||
                    !overlapping(item.y, item.y + item.height, std::min(rule->y1, rule->y2),
                                 std::max(rule->y1, rule->y2)))
                    continue;
                // The pen is centred on the line, so the rule's ink begins half a pen width before
                // x1.
                at = rule->x1 - rule->penTwips / 2;
                name = "the rule at " + std::to_string(rule->x1 / 20) + " pt";
            } else {
                continue;
            }
            // The ops are in painting order and not from left to right, so the nearest one is
            // kept.
            if (!next || at < *next) next = at, what = name;
        }
        // Twips become points by dividing by 20: with the next item at 3000, ink ending at 2950
        // leaves 2.5 pt, and ink ending at 3040 gives -2 pt.
        if (next) clearances.push_back({&text, (*next - text.ink.right) / 20, what});
    }
    return clearances;
}

std::vector<std::string> InkIntoNeighbours(const gfx::PrintJob& job, const std::vector<DrawnText>& texts) {
    std::vector<std::string> faults;
    // Up to 0.025 pt, half a twip, is let pass as rounding; a real overlap is reported with its
    // sign turned to positive.
    for (const Clearance& clearance : InkClearances(job, texts))
        if (clearance.points < -0.025)
            faults.push_back("'" + sys::utf8Substr(clearance.text->item->text, 0, 24) + "' " +
                             std::to_string(-clearance.points) + " pt into " + clearance.what);
    return faults;
}

void RecordClearances(const std::string& print, const std::vector<Clearance>& clearances) {
    for (const Clearance& clearance : clearances) {
        const ScriptName* name = ScriptOf(clearance.text->item->text);
        // Only texts that ScriptOf finds a name for are recorded; others are passed over.
        if (!name) continue;
        char value[96];
        std::snprintf(value, sizeof value, "%.2f pt before %s, %s", clearance.points, clearance.what.c_str(),
                      clearance.text->lost.empty() ? "every letter drawn" : "letters lost");
        ::testing::Test::RecordProperty(print + " " + name->script + (clearance.text->item->font->bold ? " bold" : ""),
                                        value);
    }
}

PdfFaults ReadBackPdf(const gfx::PrintJob& job, const std::filesystem::path& file) {
    gfx::ensureGuiApplication();
    PdfFaults faults;
    {
        // The file is closed at the end of this block, so the tools below read it complete.
        QFile out(QString::fromStdString(file.string()));
        std::string error;
        // If the file does not open, nothing is written and the message ends without a cause;
        // either failure returns before the tools run.
        if (!out.open(QIODevice::WriteOnly) || !gfx::writePdf(out, job, error)) {
            faults.notEmbedded.push_back("the file could not be written: " + error);
            return faults;
        }
    }
    // This rewrites the PDF with its streams uncompressed, so that the drawing operators can be
    // read as lines of text.
    const std::filesystem::path plain = file.string() + ".qdf";
    output("qpdf --qdf --object-streams=disable " + quoted(file) + " " + quoted(plain));
    std::istringstream content(output("cat " + quoted(plain)));
    // The path ops since the last painting op: a fill of rectangles alone
    // is a bar or a box, any other a shape.
    bool outline = false;
    for (std::string line; std::getline(content, line);) {
        if (line.find("<0000> Tj") != std::string::npos) ++faults.missingGlyphs;
        // Lines, curves and closed paths make an outline. A rectangle is written with "re", which
        // is not listed here, so bars and boxes leave the flag unset.
        if (line.ends_with(" l") || line.ends_with(" c") || line == "h") outline = true;
        if (line == "f" || line == "f*" || line == "b" || line == "B") {
            if (outline) ++faults.filledShapes;
            outline = false;
        } else if (line == "S" || line == "n" || line == "Q") {
            // A path that was stroked or dropped must not make the next filled rectangle count as
            // a shape.
            outline = false;
        }
    }
    std::istringstream fonts(output("pdffonts " + quoted(file)));
    for (std::string line; std::getline(fonts, line);) {
        if (line.starts_with("name") || line.starts_with("---")) continue;
        std::istringstream fields(line);
        std::vector<std::string> words;
        for (std::string word; fields >> word;) words.push_back(word);
        if (words.size() < 6) continue;
        // name ... emb sub uni object ID
        faults.faces.push_back(words.front());
        // Counted from the end, because the type column may hold blanks. In "Name CID TrueType
        // Identity-H yes yes yes 12 0" there are nine words, and the fifth from the end, index 4,
        // is the embedded column.
        if (words[words.size() - 5] != "yes") faults.notEmbedded.push_back(words.front());
    }
    return faults;
}

} // namespace despatchly::testing
