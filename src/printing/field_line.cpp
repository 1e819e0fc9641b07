/*
 * Prints a row of fixed-width fields on one baseline, placing each by columns as wide as a blank.
 * Neighbouring fields whose padded text fills its columns exactly are gathered and printed as one
 * piece. A field that does not is printed alone through FitWithin, which shrinks the face and
 * then, if the field allows it, cuts the text. All measuring is in twips, and the surface gets its
 * own unit and font back at the end.
 */
#include "printing/field_line.h"

#include "platform/gfx/fonts.h"
#include "platform/sys/letters.h"
#include "platform/sys/utf8.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace despatchly::printing {

namespace {

// Widths closer than this are the same.
constexpr double kSameTwips = 0.5;
// The steps a face is made smaller in to fit a field.
constexpr double kFitStepPoints = 0.5;

// The longest start of the text, in whole letters, that `font` prints
// within `room`.
std::string_view lettersWithin(const gfx::Font& font, std::string_view text, double room) {
    std::size_t fits = 0;
    sys::LetterBreaks breaks;
    for (std::size_t pos = 0; pos < text.size();) {
        const std::size_t at = pos;
        // startsLetter stands before the position test so that it also sees the first character.
        // Each later start measures the text before it: with prefixes of 100, 200 and 300 twips
        // and room for 250, the second is returned. A first letter that is already too wide gives
        // an empty result.
        if (breaks.startsLetter(sys::nextCharUtf8OrLatin1(text, pos)) && at > 0) {
            if (gfx::textWidthTwips(font, text.substr(0, at)) > room + kSameTwips) return text.substr(0, fits);
            fits = at;
        }
    }
    return gfx::textWidthTwips(font, text) > room + kSameTwips ? text.substr(0, fits) : text;
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') + 1 - first);
}

// Restores the surface's unit when the line is done.
class InTwips {
public:
    // The old unit is read before the body switches to twips, so the destructor can put it back on
    // every way out.
    explicit InTwips(gfx::Surface& surface) : surface_(surface), mode_(surface.scaleMode()) {
        surface_.setScaleMode(gfx::ScaleMode::Twips);
    }
    ~InTwips() { surface_.setScaleMode(mode_); }
    InTwips(const InTwips&) = delete;
    InTwips& operator=(const InTwips&) = delete;

private:
    gfx::Surface& surface_;
    gfx::ScaleMode mode_;
};

} // namespace

FittedText FitWithin(gfx::Font font, std::string_view text, double roomTwips, FieldOverflow overflow) {
    double width = gfx::textWidthTwips(font, text);
    // A dot-matrix printer's font keeps its one size.
    const bool sized = !gfx::draftCharactersPerInch(font.name);
    while (sized && width > roomTwips + kSameTwips && font.sizePoints > kSmallestFacePoints) {
        // The max stops the last step at the smallest size instead of below it. A face that starts
        // smaller is never enlarged, since the loop does not run.
        font.sizePoints = std::max(kSmallestFacePoints, font.sizePoints - kFitStepPoints);
        width = gfx::textWidthTwips(font, text);
    }
    // With FieldOverflow::Whole the returned width may still exceed the room.
    if (width <= roomTwips + kSameTwips || overflow == FieldOverflow::Whole) return {font, std::string(text), width};
    const std::string_view shown = lettersWithin(font, text, roomTwips);
    return {font, std::string(shown), gfx::textWidthTwips(font, shown)};
}

void PrintFields(gfx::Surface& surface, std::span<const LineField> fields, gfx::LineEnd end) {
    const InTwips twips(surface);
    const gfx::Font font = surface.font();
    const double left = surface.currentX();
    double top = surface.currentY();
    // A column is a blank's width, as the padding between fields takes.
    const double pitch = surface.textWidth(" ");
    const double ascent = gfx::ascentTwips(font);
    std::string piece;
    std::optional<double> pieceX;
    const auto flush = [&] {
        if (!pieceX) return;
        // A piece of blanks alone finds npos, and npos + 1 is 0, so it is erased entirely and
        // nothing is printed.
        piece.erase(piece.find_last_not_of(' ') + 1);
        surface.setFont(font);
        surface.setCurrentX(*pieceX);
        surface.setCurrentY(top);
        if (!piece.empty()) surface.print(piece, gfx::LineEnd::No);
        // Read back because printing may move the vertical position; the next piece starts from
        // there.
        top = surface.currentY();
        piece.clear();
        pieceX.reset();
    };
    std::size_t column = 0;
    for (const LineField& field : fields) {
        const double x = left + static_cast<double>(column) * pitch;
        // Counted in characters, not bytes, so that accented letters get the right padding.
        const std::size_t length = sys::utf8CharCount(field.text);
        std::string padded(field.text);
        if (length < field.width)
            padded.insert(field.align == FieldAlign::Right ? 0 : padded.size(), field.width - length, ' ');
        surface.setFont(font);
        // In a fixed-pitch font, text that fits its field passes this test; in a proportional one
        // it usually fails, and the value is placed by itself.
        if (std::abs(surface.textWidth(padded) - static_cast<double>(field.width) * pitch) <= kSameTwips) {
            if (!pieceX) pieceX = x;
            piece += padded;
        } else if (const std::string_view value = trimmed(field.text); !value.empty()) {
            // The gathered piece goes out first, because it lies to the left and its print can
            // change top.
            flush();
            const bool right = field.align == FieldAlign::Right;
            // The blanks before a left-aligned value are columns of their own.
            const std::size_t lead = right ? 0 : static_cast<std::size_t>(value.data() - field.text.data());
            // The min keeps the unsigned subtraction from wrapping when there are more leading
            // blanks than columns. A width of 10 with 2 leading blanks leaves room for 8 columns.
            const double room = static_cast<double>(field.width - std::min(lead, field.width)) * pitch;
            const FittedText fitted = FitWithin(font, value, room, field.overflow);
            // A smaller face has a smaller ascent, so it starts lower to share the baseline:
            // ascents of 200 and 160 twips lower it by 40. The same amount is taken off again when
            // top is read back.
            const double lower = ascent - gfx::ascentTwips(fitted.font);
            surface.setFont(fitted.font);
            surface.setCurrentX(right ? x + static_cast<double>(field.width) * pitch - fitted.widthTwips
                                      : x + static_cast<double>(lead) * pitch);
            surface.setCurrentY(top + lower);
            surface.print(fitted.text, gfx::LineEnd::No);
            top = surface.currentY() - lower;
        }
        column += field.width;
    }
    flush();
    surface.setFont(font);
    surface.setCurrentY(top);
    if (end == gfx::LineEnd::Yes) {
        surface.print("", gfx::LineEnd::Yes);
    } else {
        // The next print on this line continues after the last field's full width, not where its
        // text ended.
        surface.setCurrentX(left + static_cast<double>(column) * pitch);
    }
}

} // namespace despatchly::printing
