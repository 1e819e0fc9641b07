#include "printing/sheet_fit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/gfx/fonts.h"

namespace despatchly::printing {

namespace {

constexpr double kStep = 0.5;
// A dot-matrix printer's line feed at six lines an inch.
constexpr int kSixLinesFeed = gfx::kLineFeedsPerInch / gfx::kDraftLinesPerInch;

// A sheet of a printed page: the job's page at `index`, which starts `below`
// twips down the page its text ran on from.
struct Part {
    std::size_t index = 0;
    double below = 0;
};

// The printed pages, each as its first sheet and the sheets its text ran on
// to.
using WholePage = std::vector<Part>;

// The steps of a page from one laser size to a smaller one: across by the
// width of a character; down, each step between two lines is so many line
// heights and a gap in twips, the heights taking the new size and the gaps
// kept.
class Resize {
public:
    Resize(const TextPrintStyle& style, double size) : size_(size / style.laserFontSize) {
        const gfx::Font from{.name = style.fontNormal, .sizePoints = style.laserFontSize};
        gfx::Font to = from;
        to.sizePoints = size;
        across_ = gfx::textWidthTwips(to, " ") / gfx::textWidthTwips(from, " ");
        lineFrom_ = gfx::lineHeightTwips(from);
        lineTo_ = gfx::lineHeightTwips(to);
    }
    // A printer's line feeds: the columns kept, the lines `lineFeed`
    // 216ths of an inch apart instead of six an inch, every gap and every
    // character closer and lower by as much, the printer's fonts at that
    // line feed, so that no line's ink reaches the next.
    explicit Resize(int lineFeed)
        : lineFrom_(1440.0 / gfx::kDraftLinesPerInch), lineTo_(1440.0 * lineFeed / gfx::kLineFeedsPerInch),
          lineFeed_(lineFeed), gapsFollow_(true) {
        size_ = lineTo_ / lineFrom_;
    }

    // The tops of a page's lines (PageLines) as anchors of the steps down.
    void anchorOn(const std::vector<double>& tops);

    double x(double across) const { return across * across_; }
    double y(double down) const {
        if (down <= 0) return down;
        const Anchor& at = anchorAt(down);
        // A line's own top, as every text's is, lands on its anchor.
        return down == at.from ? at.to : at.to + step(down - at.from);
    }
    double height(double height) const { return height * lineTo_ / lineFrom_; }
    // Where a line `down` twips below one that lands at `to` lands.
    double below(double to, double down) const { return to + step(down); }
    double size(double points) const { return points * size_; }
    // A font at its new size, with its metrics and the size of the face it
    // is drawn in; a job's texts are in a few fonts, each resized once.
    struct Resized {
        gfx::FontRef font;
        gfx::FontMetrics metrics;
        double facePoints = 0;
    };
    // The fonts of a job's texts follow one another in runs.
    const Resized& font(gfx::FontRef from) const {
        if (last_ && from == lastFrom_) return *last_;
        return findFont(from);
    }
    // The last font asked for is looked at first; another is resized once.
    const Resized& findFont(gfx::FontRef from) const {
        lastFrom_ = from;
        for (const auto& [was, is] : fonts_)
            if (was == from) return *(last_ = &is);
        gfx::Font to = *from;
        if (lineFeed_ > 0 && gfx::draftCharactersPerInch(to.name))
            to.lineFeed = lineFeed_ == kSixLinesFeed ? 0 : lineFeed_;
        else
            to.sizePoints = size(to.sizePoints);
        return *(last_ = &fonts_.emplace_back(from, Resized{to, gfx::FontMetrics(to), gfx::resolveFont(to).sizePoints})
                              .second);
    }
    // Whether no character of these fonts is drawn smaller than the
    // smallest face, or smaller than it was.
    bool keepsReadable(const std::vector<gfx::FontRef>& fonts) const {
        constexpr double kRounding = 1e-6;
        return std::ranges::all_of(fonts, [&](gfx::FontRef from) {
            const double face = font(from).facePoints;
            return face >= kSmallestFacePoints - kRounding || face >= gfx::resolveFont(*from).sizePoints - kRounding;
        });
    }

private:
    struct Anchor {
        double from = 0, to = 0;
    };
    // The last anchor at or above `down`. A page's items come mostly top to
    // bottom: the one found before, or the next, is tried first.
    const Anchor& anchorAt(double down) const {
        const std::size_t count = anchors_.size();
        const auto holds = [&](std::size_t i) {
            return anchors_[i].from <= down && (i + 1 == count || anchors_[i + 1].from > down);
        };
        if (at_ < count && holds(at_)) return anchors_[at_];
        if (at_ + 1 < count && holds(at_ + 1)) return anchors_[++at_];
        at_ = static_cast<std::size_t>(std::ranges::upper_bound(anchors_, down, {}, &Anchor::from) - anchors_.begin()) - 1;
        return anchors_[at_];
    }
    double step(double down) const {
        if (gapsFollow_) return down * lineTo_ / lineFrom_;
        constexpr double kRounding = 1e-6;
        const double lines = std::floor(down / lineFrom_ + kRounding);
        return lines * lineTo_ + (down - lines * lineFrom_);
    }

    double size_ = 1, across_ = 1, lineFrom_ = 1, lineTo_ = 1;
    int lineFeed_ = 0;  // 0: laser sizes
    bool gapsFollow_ = false;
    std::vector<Anchor> anchors_;
    mutable std::size_t at_ = 0;
    mutable std::vector<std::pair<gfx::FontRef, Resized>> fonts_;
    mutable gfx::FontRef lastFrom_;
    mutable const Resized* last_ = nullptr;
};

void Lower(gfx::Rect& rect, double dy) {
    rect.top += dy;
    rect.bottom += dy;
}

void Lower(gfx::DrawOp& op, double dy) {
    std::visit(
        [&](auto& item) {
            using T = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<T, gfx::TextOp> || std::is_same_v<T, gfx::PictureOp>) {
                item.y += dy;
            } else if constexpr (std::is_same_v<T, gfx::LineOp> || std::is_same_v<T, gfx::BoxOp>) {
                item.y1 += dy;
                item.y2 += dy;
            } else if constexpr (std::is_same_v<T, gfx::EllipseOp>) {
                item.cy += dy;
            } else if constexpr (std::is_same_v<T, gfx::ClipOp>) {
                if (item.rect) Lower(*item.rect, dy);
            } else {
                Lower(item.rect, dy);
            }
        },
        op);
}

void Place(gfx::Rect& rect, const Resize& r) {
    rect = {r.x(rect.left), r.y(rect.top), r.x(rect.right), r.y(rect.bottom)};
}

// Where a text lands at its new size: its top, its font and its width
// there.
struct PlacedText {
    double y = 0, width = 0;
    gfx::FontRef font;
};

// `y`: where its top lands.
PlacedText PlaceText(const gfx::TextOp& text, double y, const Resize& r) {
    const Resize::Resized& resized = r.font(text.font);
    return {y, resized.metrics.width(text.text), resized.font};
}

// A text lands at `at` (PlaceText); the other items go by their steps.
void Place(gfx::TextOp& text, const Resize& r, const PlacedText& at) {
    text.x = r.x(text.x);
    text.y = at.y;
    text.font = at.font;
    text.width = at.width;
    text.height = r.height(text.height);
}

void Place(gfx::DrawOp& op, const Resize& r, const PlacedText& at = {}) {
    std::visit(
        [&](auto& item) {
            using T = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<T, gfx::TextOp>) {
                Place(item, r, at);
            } else if constexpr (std::is_same_v<T, gfx::LineOp> || std::is_same_v<T, gfx::BoxOp>) {
                item.x1 = r.x(item.x1);
                item.x2 = r.x(item.x2);
                item.y1 = r.y(item.y1);
                item.y2 = r.y(item.y2);
            } else if constexpr (std::is_same_v<T, gfx::EllipseOp>) {
                item.cx = r.x(item.cx);
                item.cy = r.y(item.cy);
            } else if constexpr (std::is_same_v<T, gfx::PictureOp>) {
                item.x = r.x(item.x);
                item.y = r.y(item.y);
            } else if constexpr (std::is_same_v<T, gfx::ClipOp>) {
                if (item.rect) Place(*item.rect, r);
            } else {
                Place(item.rect, r);
            }
        },
        op);
}

std::vector<WholePage> WholePages(const gfx::PrintJob& job) {
    std::vector<WholePage> pages;
    double below = 0;
    for (std::size_t i = 0; i < job.pages.size(); ++i) {
        const std::optional<double>& continuedFrom = job.pages[i].continuedFrom;
        if (!continuedFrom || pages.empty()) {
            pages.push_back({{i, 0}});
            below = 0;
            continue;
        }
        below += *continuedFrom;
        pages.back().push_back({i, below});
    }
    return pages;
}

// A printed page, its sheets and the tops of its lines down the page they
// join, in order and each once, from 0. A page of texts only, printed top
// to bottom, needs no list: its lines are its texts' tops as they come.
struct PageLines {
    WholePage sheets;
    bool inOrder = false;
    std::vector<double> tops;
};

bool TextsInOrder(const gfx::PrintJob& job, const WholePage& sheets) {
    double above = 0;
    for (const Part& part : sheets)
        for (const gfx::DrawOp& op : job.pages[part.index].ops) {
            const auto* text = std::get_if<gfx::TextOp>(&op);
            if (!text) return false;
            const double top = text->y + part.below;
            if (top < above) return false;
            above = top;
        }
    return true;
}

// The tops of a page's texts landing one after another, each a step below
// the one before.
class LinesDown {
public:
    explicit LinesDown(const Resize& resize) : resize_(resize) {}
    double y(double top) {
        if (top <= 0) return top;
        if (top != top_) {
            to_ = resize_.below(to_, top - top_);
            top_ = top;
        }
        return to_;
    }

private:
    const Resize& resize_;
    double top_ = 0, to_ = 0;
};

std::vector<PageLines> LinesOf(const gfx::PrintJob& job) {
    std::vector<PageLines> pages;
    for (WholePage& sheets : WholePages(job)) {
        if (TextsInOrder(job, sheets)) {
            pages.push_back({std::move(sheets), true, {}});
            continue;
        }
        std::vector<double> tops{0};
        std::size_t items = 1;
        for (const Part& part : sheets) items += job.pages[part.index].ops.size();
        tops.reserve(items);
        for (const Part& part : sheets)
            for (const gfx::DrawOp& op : job.pages[part.index].ops)
                if (const auto* text = std::get_if<gfx::TextOp>(&op)) tops.push_back(text->y + part.below);
        // Printed top to bottom, the lines mostly come in order.
        if (!std::ranges::is_sorted(tops)) std::ranges::sort(tops);
        const auto [first, last] = std::ranges::unique(tops);
        tops.erase(first, last);
        pages.push_back({std::move(sheets), false, std::move(tops)});
    }
    return pages;
}

void Resize::anchorOn(const std::vector<double>& tops) {
    anchors_.clear();
    anchors_.reserve(tops.size());
    at_ = 0;
    double down = 0;
    for (std::size_t i = 0; i < tops.size(); ++i) {
        if (i > 0) down += step(tops[i] - tops[i - 1]);
        anchors_.push_back({tops[i], down});
    }
}

// Where a job's texts land at one size, in the order of its pages, as
// found while they were tried.
using Widths = std::vector<PlacedText>;

// Whether a text from `left`, `top`, `width` by `height` twips lies well
// inside the sheet's drawable area, with nothing more to look at.
bool WellInside(const gfx::Sheet& sheet, double left, double top, double width, double height) {
    return left >= 0 && top >= 0 && left + width <= sheet.drawableWidth() && top + height <= sheet.drawableHeight();
}

// Whether the item, joined and resized, stands on `sheet`; `placed` takes a
// copy of it where that is not plain from where a text lands.
// A text lands at `text`.
bool ItemFits(const gfx::Sheet& sheet, const gfx::DrawOp& op, double below, const Resize& resize,
              gfx::DrawOp& placed, const PlacedText& text) {
    const auto* textOp = std::get_if<gfx::TextOp>(&op);
    if (textOp && WellInside(sheet, resize.x(textOp->x), text.y, text.width, resize.height(textOp->height)))
        return true;
    placed = op;
    if (below != 0) Lower(placed, below);
    Place(placed, resize, text);
    return gfx::withinDrawableArea(sheet, placed);
}

// Whether the page, joined and resized, stands on its first sheet; where
// its texts land goes to `widths` when given.
bool PageFits(const gfx::PrintJob& job, const PageLines& page, Resize& resize, gfx::DrawOp& placed, Widths* widths) {
    if (!page.inOrder) resize.anchorOn(page.tops);
    LinesDown lines(resize);
    const gfx::Sheet& sheet = job.pages[page.sheets.front().index].sheet;
    PlacedText text;
    for (const Part& part : page.sheets)
        for (const gfx::DrawOp& op : job.pages[part.index].ops) {
            const auto* textOp = std::get_if<gfx::TextOp>(&op);
            if (textOp) {
                const double top = part.below != 0 ? textOp->y + part.below : textOp->y;
                text = PlaceText(*textOp, page.inOrder ? lines.y(top) : resize.y(top), resize);
            }
            if (!ItemFits(sheet, op, part.below, resize, placed, text)) return false;
            if (widths && textOp) widths->push_back(text);
        }
    return true;
}

// Whether every page fits, with where their texts land. The page at
// `hardest` is tried first, and `hardest` is left at the first page that
// does not fit, so that a size too large costs about one page.
bool PagesFit(const gfx::PrintJob& job, const std::vector<PageLines>& pages, Resize& resize, std::size_t& hardest,
              Widths& widths) {
    gfx::DrawOp placed;
    if (hardest < pages.size() && !PageFits(job, pages[hardest], resize, placed, nullptr)) return false;
    widths.clear();
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (!PageFits(job, pages[i], resize, placed, &widths)) {
            hardest = i;
            return false;
        }
    return true;
}

// Every page joined on its first sheet and resized in place, its texts
// landing where they did when it was tried.
void ResizePages(gfx::PrintJob& job, const std::vector<PageLines>& pages, Resize& resize, const Widths& widths) {
    auto text = widths.begin();
    // Only the other items need the steps down of their page (one not of
    // texts in order).
    const std::vector<double>* unanchored = nullptr;
    const auto place = [&](gfx::DrawOp& op) {
        if (auto* textOp = std::get_if<gfx::TextOp>(&op)) {
            Place(*textOp, resize, *text++);
            return;
        }
        if (unanchored) resize.anchorOn(*std::exchange(unanchored, nullptr));
        Place(op, resize);
    };
    std::vector<gfx::DrawnPage> resized;
    resized.reserve(pages.size());
    for (const PageLines& lines : pages) {
        unanchored = &lines.tops;
        const WholePage& page = lines.sheets;
        gfx::DrawnPage& first = job.pages[page.front().index];
        for (gfx::DrawOp& op : first.ops) place(op);
        std::size_t items = 0;
        for (const Part& part : page) items += job.pages[part.index].ops.size();
        first.ops.reserve(items);
        for (auto part = std::next(page.begin()); part != page.end(); ++part)
            for (gfx::DrawOp& op : job.pages[part->index].ops) {
                Lower(op, part->below);
                place(op);
                first.ops.push_back(std::move(op));
            }
        first.continuedFrom.reset();
        resized.push_back(std::move(first));
    }
    job.pages = std::move(resized);
}

// The fonts a job draws characters in: those of its texts that are not all
// blanks, but the barcode fonts.
std::vector<gfx::FontRef> CharacterFonts(const gfx::PrintJob& job) {
    std::vector<gfx::FontRef> fonts;
    // A job's texts come in runs of one font: the last one found is looked
    // at first.
    std::optional<gfx::FontRef> found;
    for (const gfx::DrawnPage& page : job.pages)
        for (const gfx::DrawOp& op : page.ops) {
            const auto* text = std::get_if<gfx::TextOp>(&op);
            if (!text || (found && *found == text->font)) continue;
            if (std::ranges::find(fonts, text->font) != fonts.end()) {
                found = text->font;
                continue;
            }
            if (text->text.find_first_not_of(' ') == std::string_view::npos ||
                gfx::resolveFont(*text->font).barcode != gfx::BarcodeFont::None)
                continue;
            fonts.push_back(text->font);
            found = text->font;
        }
    return fonts;
}

bool StandsOnItsSheets(const gfx::PrintJob& job) {
    return gfx::overflowPages(job) == 0 && std::ranges::all_of(job.pages, [](const gfx::DrawnPage& page) {
               return std::ranges::all_of(page.ops, [&](const gfx::DrawOp& op) {
                   const auto* text = std::get_if<gfx::TextOp>(&op);
                   return (text && WellInside(page.sheet, text->x, text->y, text->width, text->height)) ||
                          gfx::withinDrawableArea(page.sheet, op);
               });
           });
}

// Every page joined on its first sheet at the first of the resizes
// `resizeAt(0)`, `resizeAt(1)` … `resizeAt(steps - 1)`, each smaller than
// the one before, at which all of them fit; the job stays as printed when
// none does before one would draw a character below the smallest face, its
// text running on to further sheets rather than off the sheet.
template <class ResizeAt> void JoinAtFirstFit(gfx::PrintJob& job, int steps, const ResizeAt& resizeAt) {
    const std::vector<PageLines> pages = LinesOf(job);
    const std::vector<gfx::FontRef> fonts = CharacterFonts(job);
    // At the first resize the joined pages may already fit: only blanks ran
    // past the bottom.
    std::size_t hardest = 0;
    Widths widths;
    widths.reserve(std::accumulate(job.pages.begin(), job.pages.end(), std::size_t{0},
                                   [](std::size_t items, const gfx::DrawnPage& page) { return items + page.ops.size(); }));
    for (int step = 0; step < steps; ++step) {
        Resize resize = resizeAt(step);
        if (!resize.keepsReadable(fonts)) return;
        if (PagesFit(job, pages, resize, hardest, widths)) {
            ResizePages(job, pages, resize, widths);
            return;
        }
    }
}

// The draft pitch a line too wide for its paper is printed at instead;
// none past the narrowest.
std::optional<int> NarrowerDraftPitch(int charactersPerInch) {
    switch (charactersPerInch) {
    case 5: return 10;
    case 10: return 12;
    case 12: return 15;
    default: return std::nullopt;
    }
}

bool RunsPastTheRight(const gfx::DrawnPage& page, const gfx::TextOp& text) {
    constexpr double kRounding = 1e-6;
    return text.x + text.width > page.sheet.drawableWidth() + kRounding &&
           text.text.find_first_not_of(' ') != std::string_view::npos;
}

// The draft font of a text that runs past the right edge of its sheet, of
// which a narrower one is at hand; none when no such text is left.
std::optional<int> PitchToNarrow(const gfx::PrintJob& job) {
    for (const gfx::DrawnPage& page : job.pages)
        for (const gfx::DrawOp& op : page.ops) {
            const auto* text = std::get_if<gfx::TextOp>(&op);
            if (!text || !RunsPastTheRight(page, *text)) continue;
            const std::optional<int> perInch = gfx::draftCharactersPerInch(text->font->name);
            if (perInch && NarrowerDraftPitch(*perInch)) return perInch;
        }
    return std::nullopt;
}

// Every text of the draft font of `perInch` characters an inch in the next
// narrower one, its columns following the characters.
void Narrow(gfx::PrintJob& job, int perInch) {
    const int narrower = *NarrowerDraftPitch(perInch);
    const std::string name = *gfx::draftFontOfPitch(narrower);
    std::vector<std::pair<gfx::FontRef, gfx::FontRef>> narrowed;
    const auto narrowedFont = [&](gfx::FontRef from) {
        for (const auto& [was, is] : narrowed)
            if (was == from) return is;
        gfx::Font to = *from;
        to.name = name;
        return narrowed.emplace_back(from, to).second;
    };
    for (gfx::DrawnPage& page : job.pages)
        for (gfx::DrawOp& op : page.ops) {
            auto* text = std::get_if<gfx::TextOp>(&op);
            if (!text || gfx::draftCharactersPerInch(text->font->name) != perInch) continue;
            text->font = narrowedFont(text->font);
            text->x = text->x * perInch / narrower;
            text->width = gfx::textWidthTwips(text->font, text->text);
        }
}

// The dot-matrix style: the printer's fonts at their pitch; a font whose
// line runs past the right edge gives way to the next narrower one for the
// whole job, and a page longer than its sheet takes closer line feeds, its
// gaps closer and its characters lower by as much.
void FitDraftJob(gfx::PrintJob& job) {
    while (const std::optional<int> perInch = PitchToNarrow(job)) Narrow(job, *perInch);
    if (StandsOnItsSheets(job)) return;
    JoinAtFirstFit(job, kSixLinesFeed - SmallestReadableLineFeed() + 1,
                   [&](int step) { return Resize(kSixLinesFeed - step); });
}

} // namespace

int SmallestReadableLineFeed() {
    static const int feed = [] {
        constexpr double kRounding = 1e-6;
        const auto readable = [](int lineFeed) {
            return std::ranges::all_of(std::array{5, 10, 12, 15}, [&](int perInch) {
                const gfx::Font draft{.name = *gfx::draftFontOfPitch(perInch), .lineFeed = lineFeed};
                return gfx::resolveFont(draft).sizePoints >= kSmallestFacePoints - kRounding;
            });
        };
        int lineFeed = kSixLinesFeed;
        while (lineFeed > 1 && readable(lineFeed - 1)) --lineFeed;
        return lineFeed;
    }();
    return feed;
}

int LinesAtSmallestFace(TextPrint& out, const PageExtent& besides, double gapPerLine) {
    // The laser fit keeps the gaps' twips; the dot-matrix one closes them
    // with the lines.
    gfx::Font font = out.printer().font();
    double gapShare = 1;
    if (!out.style().laser) {
        gapShare = static_cast<double>(SmallestReadableLineFeed()) / kSixLinesFeed;
        if (gfx::draftCharactersPerInch(font.name)) font.lineFeed = SmallestReadableLineFeed();
        else font.sizePoints *= gapShare;
    } else {
        font.sizePoints = std::min(font.sizePoints, kSmallestFacePoints);
    }
    const double lineHeight = gfx::lineHeightTwips(font);
    const double room = out.printer().scaleHeight() - besides.lines * lineHeight - besides.fixedTwips * gapShare;
    return std::max(0, static_cast<int>(std::floor(room / (lineHeight + gapPerLine * gapShare) + 1e-9)));
}

void FitJobToSheets(gfx::PrintJob& job, const TextPrintStyle& style) {
    if (!style.laser) {
        FitDraftJob(job);
        return;
    }
    if (style.laserFontSize <= kSmallestFacePoints || StandsOnItsSheets(job)) return;
    const int sizes = static_cast<int>(std::floor((style.laserFontSize - kSmallestFacePoints) / kStep + 1e-9)) + 1;
    JoinAtFirstFit(job, sizes, [&](int step) { return Resize(style, style.laserFontSize - step * kStep); });
}

SheetFitting::SheetFitting(gfx::Printer& printer, const TextPrintStyle& style)
    : printer_(printer), before_(printer.finishing()) {
    printer_.setFinishing([style](gfx::PrintJob& job) { FitJobToSheets(job, style); });
}

SheetFitting::~SheetFitting() { printer_.setFinishing(std::move(before_)); }

} // namespace despatchly::printing
