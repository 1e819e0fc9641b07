/*
 * Writes a PDF file front to back as the calls come, noting each object's byte offset for the
 * cross-reference table at the end. InitPDFFile must come first and fixes the use of objects 1 to
 * 4; fonts then go out as objects of their own, outside any page, and drawing calls write straight
 * into the stream that BeginPage opens and EndPage closes. ClosePDFFile comes last, since the
 * resources and page tree it writes list the fonts and pages gathered on the way. Positions and
 * paper sizes are given in the current scale mode and written in points.
 */
#include "pdf/cls_pdf_writer.h"

#include "pdf/pdf_error.h"
#include "pdf/pdf_number.h"
#include "platform/sys/code_page.h"
#include "platform/sys/folders.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <random>

namespace despatchly::pdf {

namespace {

constexpr const char* kCr = "\r";
constexpr const char* kAuthor = "Despatchly";
constexpr const char* kProducer = "Despatchly PDF writer";
constexpr std::int32_t kMaxObjectNumber = 32767;

std::tm localNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

// "~" + the hexadecimal text of the number "dhhmmss" followed by one random digit.
std::string temporaryFileName() {
    const std::tm t = localNow();
    std::random_device seed;
    const unsigned digit = std::uniform_int_distribution<unsigned>(0, 9)(seed);
    char decimal[32];
    std::snprintf(decimal, sizeof decimal, "%d%02d%02d%02d%u", t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, digit);
    char hex[32];
    // Day 5 at 14:03:09 with digit 7 is 51403097, which gives ~3105959.pdf.
    std::snprintf(hex, sizeof hex, "%llX", std::strtoull(decimal, nullptr, 10));
    return (sys::programFolder() / ("~" + std::string(hex) + ".pdf")).string();
}

std::string withoutBlanks(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out.push_back(c);
    return out;
}

std::string upper(std::string text) {
    for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

void clsPdfWriter::PaperWidth(float value) {
    // 255 marks a size set by hand. The value is turned to points at once, so the scale mode must
    // be set first, and a later change of mode does not alter the paper.
    if (mPaperSize != 255) mPaperSize = 255;
    PaperWidthPt = ToPoints(value);
}

void clsPdfWriter::PaperHeight(float value) {
    if (mPaperSize != 255) mPaperSize = 255;
    PaperHeightPt = ToPoints(value);
}

void clsPdfWriter::PaperSize(std::int32_t value) {
    mPaperSize = value;
    switch (value) {
    case 0: PaperWidthPt = 595.2f, PaperHeightPt = 842; break;
    case 1: PaperWidthPt = 842, PaperHeightPt = 1190.5f; break;
    case 2: PaperWidthPt = 612, PaperHeightPt = 792; break;
    case 3: PaperWidthPt = 612, PaperHeightPt = 864; break;
    default: break;
    }
}

// Modes 0 to 3 are points, inches, millimetres and centimetres; another mode makes every measure
// 0. In mode 2, 210 becomes 210 * 72 / 25.4, about 595.28 points.
float clsPdfWriter::ToPoints(float value) const {
    switch (mScaleMode) {
    case 0: return value;
    case 1: return static_cast<float>(double(value) * 72);
    case 2: return static_cast<float>(double(value) * 72 / 25.4);
    case 3: return static_cast<float>(double(value) * 72 / 2.54);
    default: return 0;
    }
}

float clsPdfWriter::FromPoints(float value) const {
    switch (mScaleMode) {
    case 0: return value;
    case 1: return static_cast<float>(double(value) / 72);
    case 2: return static_cast<float>(double(value) / 72 * 25.4);
    case 3: return static_cast<float>(double(value) / 72 * 2.54);
    default: return 0;
    }
}

std::string clsPdfWriter::Number(float value) const { return FormatPdfNumber(value, 3); }

void clsPdfWriter::WriteLine(const std::string& text) {
    OutputFile.writeText(text);
    OutputFile.writeText("\r\n");
}

std::int16_t clsPdfWriter::nextObjectNumber() const {
    if (LastObjectNumber + 1 > kMaxObjectNumber) throw PdfError("The PDF file has too many objects.");
    return static_cast<std::int16_t>(LastObjectNumber + 1);
}

// Passing 0 takes the next number; a number fixed ahead, such as 3 or a stream's length, is used
// as it stands, and slots skipped on the way stay empty until their object is written.
std::int16_t clsPdfWriter::WriteObjectStart(std::int16_t n) {
    if (n == 0) n = nextObjectNumber();
    if (n < 1) throw PdfError("A PDF object number must be positive.");
    if (LastObjectNumber < n) {
        LastObjectNumber = n;
        XrefEntries.resize(std::size_t(n));
    }
    char entry[32];
    // The position is taken before the object's first byte is written, as the offset must point at
    // its number. The 18 characters and WriteLine's two-byte ending make the 20 bytes a
    // cross-reference entry must have.
    std::snprintf(entry, sizeof entry, "%010zu 00000 n", OutputFile.position());
    XrefEntries[std::size_t(n) - 1] = entry;
    WriteLine(std::to_string(n) + " 0 obj");
    return n;
}

// An empty name is replaced by a generated one, which the caller gets back through the reference.
// The title goes out here, so it must be set before this call.
void clsPdfWriter::InitPDFFile(std::string& strFileName) {
    if (OutputFile.isOpen()) OutputFile.close();
    if (strFileName.empty()) strFileName = temporaryFileName();
    OutputFile.open(strFileName);
    mOutputFileName = strFileName;
    WriteLine("%PDF-1.3");
    LastObjectNumber = 0;
    XrefEntries.clear();
    WriteObjectStart(1);
    writeInformation();
    WriteObjectEnd();
    WriteObjectStart(2);
    writeCatalogue();
    WriteObjectEnd();
    // Numbers 3 and 4 are kept for the page tree and the resources, which ClosePDFFile writes; the
    // next object becomes 5.
    LastObjectNumber = 4;
    XrefEntries.resize(4);
}

void clsPdfWriter::writeInformation() {
    const std::tm t = localNow();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                  t.tm_hour, t.tm_min, t.tm_sec);
    WriteLine(std::string("<<") + kCr + "/Title (" + EscapePdfString(mTitle) + ")" + kCr + "/Author (" +
              EscapePdfString(kAuthor) + ")" + kCr + "/Creator  (clsPdfWriter FREE Version)" + kCr + "/Producer (" +
              EscapePdfString(kProducer) + ")" + kCr + "/CreationDate (D:" + stamp + "+01'00')" + kCr + ">>");
}

void clsPdfWriter::writeCatalogue() {
    WriteLine(std::string("<<") + kCr + "/Type /Catalog" + kCr + "/Pages 3 0 R" + kCr + "/PageLayout /OneColumn" +
              kCr + "/PageMode /UseNone" + kCr + "/Lang (it) " + kCr +
              "/ViewerPreferences << /HideToolbar false /DisplayDocTitle true /HideWindowUI false >>" + kCr + ">>");
}

// Writes the page object n and opens its content stream n + 1, whose length goes to n + 2: 5, 6
// and 7 for a first page without fonts. Until EndPage writes the length, no other object may be
// started, because it would land inside the stream and take n + 2.
std::int16_t clsPdfWriter::BeginPage() {
    if (PageCount == kMaxObjectNumber) throw PdfError("The PDF file has too many pages.");
    ++PageCount;
    const std::int16_t n = WriteObjectStart(0);
    const int contents = n + 1, length = n + 2;
    WriteLine(std::string("<<") + kCr + "/Type /Page" + kCr + "/Parent 3 0 R" + kCr + "/Contents " +
              std::to_string(contents) + " 0 R" + kCr + ">>");
    WriteObjectEnd();
    PageRefs += std::to_string(n) + " 0 R ";
    if (length > kMaxObjectNumber) throw PdfError("The PDF file has too many objects.");
    WriteObjectStart(static_cast<std::int16_t>(contents));
    // The word stream must be followed by a line feed, alone or after a carriage return;
    // WriteLine's ending supplies it.
    WriteLine("<< /Length " + std::to_string(length) + " 0 R >>" + kCr + "stream");
    openStream(static_cast<std::int16_t>(length));
    DrawAutoObjects();
    // A new page starts with the default text state, so the values Length reckons with go back to
    // match.
    CharSpacing = 0;
    WordSpacing = 0;
    HorizontalScaling = 100;
    return PageCount;
}

void clsPdfWriter::EndPage() { closeStream(); }

void clsPdfWriter::openStream(std::int16_t lengthObject) {
    StreamLengthObject = lengthObject;
    StreamStart = std::int64_t(OutputFile.position());
}

// Ends the open stream and writes its length under the number its
// dictionary gave it.
void clsPdfWriter::closeStream() {
    // From here StreamStart holds the byte count, no longer the offset.
    StreamStart = std::int64_t(OutputFile.position()) - StreamStart;
    WriteLine("endstream");
    WriteObjectEnd();
    WriteObjectStart(StreamLengthObject);
    WriteLine(std::to_string(StreamStart));
    WriteObjectEnd();
}

void clsPdfWriter::ClosePDFFile() {
    // Resources go first because the page tree names ResourcesObject.
    ResourcesObject = WriteObjectStart(4);
    writeResources();
    WriteObjectEnd();
    PagesObject = WriteObjectStart(3);
    writePageTree();
    WriteObjectEnd();
    const std::size_t xref = OutputFile.position();
    WriteLine("xref");
    // Entry 0, the head of the free list, counts as well: with 12 objects the line reads 0 13.
    WriteLine("0 " + std::to_string(LastObjectNumber + 1));
    WriteLine("0000000000 65535 f");
    for (const std::string& entry : XrefEntries) WriteLine(entry);
    WriteLine(std::string("trailer") + kCr + "<<" + kCr + "/Size " + std::to_string(LastObjectNumber + 1) + kCr +
              "/Info 1 0 R" + kCr + "/Root 2 0 R" + kCr + ">>");
    WriteLine(std::string("startxref") + kCr + std::to_string(xref));
    WriteLine(std::string("%%EOF") + kCr);
    OutputFile.close();
}

void clsPdfWriter::writeResources() {
    std::string text = std::string("<<") + kCr;
    if (!FontResources.empty()) text += "/Font <<" + std::string(kCr) + FontResources + ">>" + kCr;
    text += "/ProcSet [/PDF /Text";
    if (!ImageResources.empty()) text += " /ImageB /ImageC /ImageI";
    text += std::string(" ]") + kCr;
    if (!ImageResources.empty() || !ObjectResources.empty())
        text += "/XObject <<" + std::string(kCr) + ImageResources + kCr + ObjectResources + ">>" + kCr;
    WriteLine(text + ">>");
}

void clsPdfWriter::writePageTree() {
    // Pages inherit the boxes, rotation and resources from this node, so the paper size, margin
    // and orientation in force at ClosePDFFile hold for the whole document.
    const float right = PaperWidthPt - MarginPt, top = PaperHeightPt - MarginPt;
    WriteLine(std::string("<<") + kCr + "/Type /Pages" + kCr + "/Count " + std::to_string(PageCount) + kCr +
              "/MediaBox [0 0 " + Number(PaperWidthPt) + " " + Number(PaperHeightPt) + "]" + kCr + "/CropBox [" +
              Number(MarginPt) + " " + Number(MarginPt) + " " + Number(right) + " " + Number(top) + "]" + kCr +
              (mOrientation == 1 ? "/Rotate 90" : "") + kCr + "/Kids [" + PageRefs + " ]" + kCr + "/Resources " +
              std::to_string(ResourcesObject) + " 0 R" + kCr + ">>");
}

// --- Fonts ---

void clsPdfWriter::LoadFontStandard(const std::string& Name, const std::string& BaseFont, std::int32_t Options) {
    const char* suffix = Options == 1 ? ",Bold" : Options == 2 ? ",Italic" : Options == 3 ? ",BoldItalic" : "";
    const std::int16_t n = WriteObjectStart(0);
    WriteLine("<< /Type /Font /Subtype /Type1 /Name /" + Name + " /BaseFont /" + withoutBlanks(BaseFont) + suffix +
              " /Encoding /WinAnsiEncoding >>");
    WriteObjectEnd();
    FontResources += "/" + Name + " " + std::to_string(n) + " 0 R " + kCr;
}

void clsPdfWriter::LoadFont(const std::string& Name, const std::string& BaseFont, std::int32_t Options) {
    if (Options < 0 || Options > 3) throw PdfError("Font options must be 0 to 3.");
    const std::string family = upper(withoutBlanks(BaseFont));
    // An unknown family gets Arial's metrics, and BaseFont below then names the font of those
    // metrics, not the one asked for.
    FontMetrics metrics = family == "TIMESNEWROMAN" ? TimesNewRomanMetrics(Options)
                          : family == "COURIERNEW"  ? CourierNewMetrics(Options)
                          : family == "SYMBOL"      ? SymbolMetrics(Options)
                                                    : ArialMetrics(Options);
    const std::int16_t n = WriteObjectStart(0);
    // The descriptor is promised as n + 1, so it must be the very next object started.
    WriteLine(std::string("<< /Type /Font ") + kCr + "/Subtype /TrueType" + kCr + "/Name /" + Name + kCr +
              "/BaseFont /" + metrics.BaseFontName + kCr + "/FirstChar " + std::to_string(metrics.FirstChar) + kCr +
              "/LastChar " + std::to_string(metrics.LastChar) + kCr + "/FontDescriptor " + std::to_string(n + 1) +
              " 0 R" + kCr + "/Encoding /WinAnsiEncoding" + kCr + "/Widths [");
    std::string line;
    for (int c = metrics.FirstChar; c <= metrics.LastChar; ++c) {
        line += Number(float(metrics.Widths[std::size_t(c)])) + " ";
        if ((c - metrics.FirstChar + 1) % 16 == 0 || c == metrics.LastChar) {
            WriteLine(line);
            line.clear();
        }
    }
    WriteLine("] >>");
    WriteObjectEnd();
    FontResources += "/" + Name + " " + std::to_string(n) + " 0 R " + kCr;
    FontLookup.emplace_back(upper(Name), TrueTypeFonts.size());
    WriteObjectStart(0);
    WriteLine(std::string("<<") + kCr + "/Type /FontDescriptor" + kCr + "/FontName /" + metrics.BaseFontName + kCr +
              metrics.DescriptorText + kCr + ">>");
    WriteObjectEnd();
    TrueTypeFonts.push_back(std::move(metrics));
}

// Adds up the widths in thousandths of the font size, adds the spacings, applies the scaling and
// answers in the current scale mode: widths of 5000 at size 12 with default spacing make 60
// points, or about 21.17 in mode 2. A font not loaded by LoadFont measures 0.
float clsPdfWriter::Length(const std::string& Phrase, const std::string& FontName, float Fontsize) const {
    const std::string key = upper(FontName);
    const FontMetrics* font = nullptr;
    for (const auto& [name, index] : FontLookup)
        if (name == key) {
            font = &TrueTypeFonts[index];
            break;
        }
    if (!font) return 0;
    // The text is converted first because widths and counts go by the one-byte codes of the fonts'
    // encoding.
    const std::string bytes = sys::toCp1252(Phrase);
    float sum = 0;
    int spaces = 0;
    for (unsigned char code : bytes) {
        sum += float(font->widthOf(code));
        if (code == 32) ++spaces;
    }
    const float characters = float(bytes.size());
    const float w = (sum * Fontsize / 1000 + float(spaces) * WordSpacing + characters * CharSpacing) *
                    HorizontalScaling / 100;
    return FromPoints(w);
}

// --- Text ---

void clsPdfWriter::SetWordSpacing(float W) {
    // Kept as well as written, so that Length measures with the spacing the stream uses. The
    // operator goes into the file at once, so a page must be open.
    WordSpacing = W;
    WriteLine(Number(WordSpacing) + " Tw");
}

void clsPdfWriter::SetCharSpacing(float W) {
    CharSpacing = W;
    WriteLine(Number(CharSpacing) + " Tc");
}

void clsPdfWriter::SetTextHorizontalScaling(float W) {
    HorizontalScaling = W;
    WriteLine(Number(HorizontalScaling) + " Tz");
}

void clsPdfWriter::SetTextRenderingMode(float W) {
    if (W >= 0 && W <= 2) WriteLine(Number(W) + " Tr");
}

void clsPdfWriter::DrawText(float x, float y, const std::string& strTemp, const std::string& FontName,
                            float Fontsize, std::int32_t Align, float Rotate) {
    // Length answers in the caller's unit, so the shift is made before x is turned to points.
    if (Align == 1)
        x -= Length(strTemp, FontName, Fontsize);
    else if (Align == 2)
        x -= Length(strTemp, FontName, Fontsize) / 2;
    WriteLine("BT");
    // PDF names are case-sensitive: the name must be spelled as it was loaded, although Length
    // ignores case.
    WriteLine("/" + FontName + " " + Number(Fontsize) + " Tf");
    const float px = ToPoints(x), py = ToPoints(y);
    if (Rotate != 0) {
        const float a = Rotate * (3.141592f / 180);
        const float c = std::cos(a), s = std::sin(a);
        // The matrix turns the text anticlockwise about (px, py); 90 degrees gives about 0 1 -1 0.
        WriteLine(Number(c) + " " + Number(s) + " " + Number(-s) + " " + Number(c) + " " + Number(px) + " " +
                  Number(py) + " Tm");
    } else {
        WriteLine(Number(px) + " " + Number(py) + " Td");
    }
    WriteLine("(" + EscapePdfString(strTemp) + ") Tj");
    WriteLine("ET");
}

} // namespace despatchly::pdf
