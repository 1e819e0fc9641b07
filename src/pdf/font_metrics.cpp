/*
 * Builds the FontMetrics of a font family in one of four styles from constant tables. Each family
 * function passes its name, first character code, descriptor table and character widths to build,
 * which joins them into one self-contained value. The style number indexes the descriptors, the
 * name suffixes and the Times width tables directly, so these must keep one order and the number
 * must lie in 0 to 3. No state is kept between calls.
 */
#include "pdf/font_metrics.h"

#include "pdf/font_width_tables.h"

#include <span>

namespace despatchly::pdf {

namespace {

// The tables below fill this by position, so moving or adding a field shifts every value after it
// into the wrong place.
struct Descriptor {
    int Flags;
    int BBox[4];
    int MissingWidth, StemV, ItalicAngle, CapHeight, XHeight, Ascent, Descent, Leading, MaxWidth, AvgWidth;
};

// By family, in the order regular, bold, italic, bold italic.
constexpr Descriptor kCourierNew[4]{
    {34, {-250, -300, 720, 1000}, 600, 109, 0, 833, 417, 833, -300, 133, 600, 600},
    {16418, {-250, -300, 720, 1000}, 600, 191, 0, 833, 417, 833, -300, 133, 600, 600},
    {98, {-250, -300, 720, 1000}, 600, 109, -11, 833, 417, 833, -300, 133, 600, 600},
    {16482, {-250, -300, 720, 1000}, 600, 191, -11, 833, 417, 833, -300, 133, 600, 600}};
constexpr Descriptor kTimesNewRoman[4]{
    {34, {-250, -216, 1200, 1000}, 333, 73, 0, 891, 446, 891, -216, 149, 1000, 401},
    {16418, {-250, -216, 1201, 1000}, 333, 136, 0, 891, 446, 891, -216, 149, 1001, 401},
    {98, {-250, -216, 1200, 1000}, 333, 73, -11, 891, 446, 891, -216, 149, 1000, 402},
    {16482, {-250, -216, 1200, 1000}, 333, 131, -11, 891, 446, 891, -216, 149, 1000, 412}};
constexpr Descriptor kSymbol[4]{
    {6, {-250, -220, 1246, 1005}, 332, 109, 0, 1005, 503, 1005, -220, 225, 1038, 601},
    {16390, {-250, -220, 1246, 1005}, 332, 191, 0, 1005, 503, 1005, -220, 225, 1038, 600},
    {70, {-250, -220, 1246, 1005}, 332, 109, -11, 1005, 503, 1005, -220, 225, 1038, 600},
    {16454, {-250, -220, 1246, 1005}, 332, 191, -11, 1005, 503, 1005, -220, 225, 1038, 600}};
constexpr Descriptor kArial[4]{
    {32, {-250, -221, 1190, 1000}, 272, 80, 0, 905, 453, 905, -212, 150, 992, 441},
    {16416, {-250, -212, 1120, 1000}, 311, 153, 0, 905, 453, 905, -212, 150, 933, 479},
    {96, {-250, -212, 1134, 1000}, 259, 80, -11, 905, 453, 905, -212, 150, 945, 441},
    {16480, {-250, -212, 1120, 1000}, 311, 153, -11, 905, 453, 905, -212, 150, 933, 479}};

// Joined to the family name, as in "TimesNewRoman,BoldItalic"; the regular style adds nothing.
constexpr const char* kSuffix[4]{"", ",Bold", ",Italic", ",BoldItalic"};

// Gives only the entries, without the enclosing "<<" and ">>", so whoever uses the text has to
// supply the dictionary around it. StemV is written a second time as StemH, as the tables hold no
// separate value.
std::string descriptorText(const Descriptor& d) {
    auto n = [](int v) { return std::to_string(v); };
    return "/Flags " + n(d.Flags) + " /FontBBox [" + n(d.BBox[0]) + " " + n(d.BBox[1]) + " " + n(d.BBox[2]) + " " +
           n(d.BBox[3]) + "] /MissingWidth " + n(d.MissingWidth) + " /StemV " + n(d.StemV) + " /StemH " +
           n(d.StemV) + " /ItalicAngle " + n(d.ItalicAngle) + " /CapHeight " + n(d.CapHeight) + " /XHeight " +
           n(d.XHeight) + " /Ascent " + n(d.Ascent) + " /Descent " + n(d.Descent) + " /Leading " + n(d.Leading) +
           " /MaxWidth " + n(d.MaxWidth) + " /AvgWidth " + n(d.AvgWidth);
}

// The first width belongs to firstChar, so firstChar plus the number of widths must not exceed
// 256. With 32 and 224 widths, codes 32 to 255 are filled exactly; one more would land in the slot
// for missing characters.
FontMetrics build(const char* family, int options, int firstChar, const Descriptor (&descriptors)[4],
                  std::span<const int> widths) {
    const Descriptor& d = descriptors[options];
    FontMetrics m;
    m.BaseFontName = std::string(family) + kSuffix[options];
    m.FirstChar = static_cast<std::uint8_t>(firstChar);
    m.LastChar = 255;
    m.DescriptorText = descriptorText(d);
    for (std::size_t i = 0; i < widths.size(); ++i) m.Widths[std::size_t(firstChar) + i] = widths[i];
    // Index 256 lies beyond any byte code, so it cannot clash with a real character. Slots below
    // firstChar stay 0, but widthOf never reads them: code 10 gets this value.
    m.Widths[256] = d.MissingWidth;
    return m;
}

} // namespace

FontMetrics CourierNewMetrics(int Options) {
    // Every character of this fixed-pitch family is equally wide, so the 224 entries for codes 32
    // to 255 are filled here instead of being kept in a table.
    std::array<int, 224> widths;
    widths.fill(600);
    return build("CourierNew", Options, 32, kCourierNew, widths);
}

FontMetrics TimesNewRomanMetrics(int Options) {
    static constexpr const std::array<int, 224>* kTables[4]{&widths::kTimesRegular, &widths::kTimesBold,
                                                            &widths::kTimesItalic, &widths::kTimesBoldItalic};
    return build("TimesNewRoman", Options, 32, kTimesNewRoman, *kTables[Options]);
}

// The four styles share one width table and differ only in name and descriptor. The table starts
// at code 30, not 32 as in the other families.
FontMetrics SymbolMetrics(int Options) { return build("Symbol", Options, 30, kSymbol, widths::kSymbol); }

FontMetrics ArialMetrics(int Options) {
    // Widths depend on weight alone: italic uses the regular table and bold italic the bold one.
    // The descriptor is still chosen by the full style, so option 2 pairs kArial[2] with the
    // regular widths.
    const bool bold = Options == 1 || Options == 3;
    return build("Arial", Options, 32, kArial, bold ? widths::kArialBold : widths::kArialRegular);
}

} // namespace despatchly::pdf
