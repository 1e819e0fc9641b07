#pragma once

// Writes one PDF 1.3 document as a sequential file: every object goes to the
// file the moment it is defined (a font when loaded, a page when begun); only
// the cross-reference entries, the page list and the resource lists stay in
// memory until ClosePDFFile writes the resource dictionary, the page tree,
// the cross-reference table and the trailer. Nothing is compressed.
//
// Lengths and positions are taken in the unit of ScaleMode and written in
// points; font sizes are points, angles degrees counter-clockwise. The
// writer checks no calling order: properties, InitPDFFile, fonts (outside a
// page), then BeginPage / drawing / EndPage per page, then ClosePDFFile.

#include "pdf/font_metrics.h"
#include "pdf/pdf_bytes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace despatchly::pdf {

class clsPdfWriter {
public:
    clsPdfWriter() = default;

    // Document properties; Margin, PaperWidth and PaperHeight convert with
    // the ScaleMode in force when they are set.
    void EncodeASCII85(bool value) { mEncodeASCII85 = value; }
    void Margin(float value) { MarginPt = ToPoints(value); }
    void PaperWidth(float value);
    void PaperHeight(float value);
    std::int16_t Pages() const { return PageCount; }
    void ScaleMode(std::int32_t value) { mScaleMode = value; }
    // 0 A4, 1 A3, 2 Letter, 3 8.5 x 12 inches; other codes keep the size.
    void PaperSize(std::int32_t value);
    // 1 landscape (the pages carry a rotation), anything else portrait.
    void Orientation(std::int32_t value) { mOrientation = value; }
    void Title(std::string value) { mTitle = std::move(value); }

    // Starts a document in the named file; an empty name becomes a file
    // "~<hex>.pdf" in the program folder, handed back in strFileName.
    void InitPDFFile(std::string& strFileName);
    void ClosePDFFile();
    // Writes the page object and opens its content stream; the page's number.
    std::int16_t BeginPage();
    void EndPage();

    // Text state, written into the open content stream.
    void SetWordSpacing(float W);
    void SetCharSpacing(float W);
    void SetTextHorizontalScaling(float W);
    // 0 fill, 1 stroke, 2 fill and stroke; other values write nothing.
    void SetTextRenderingMode(float W);
    // One line of text; Align 1 right, 2 centred, else left of x.
    void DrawText(float x, float y, const std::string& strTemp, const std::string& FontName, float Fontsize,
                  std::int32_t Align, float Rotate);

    // A standard Type1 font by name: Options 1 bold, 2 italic, 3 bold italic.
    void LoadFontStandard(const std::string& Name, const std::string& BaseFont, std::int32_t Options);
    // A TrueType font with its widths and descriptor from the built-in tables
    // (Times New Roman, Courier New, Symbol; any other name gets Arial's).
    // Options 0 to 3; others fail before anything is written.
    void LoadFont(const std::string& Name, const std::string& BaseFont, std::int32_t Options);
    // The width of a phrase in a font loaded by LoadFont, in the ScaleMode
    // unit; 0 for any other name.
    float Length(const std::string& Phrase, const std::string& FontName, float Fontsize) const;

    // Vector graphics. A colour of 1 or more is RGB (red in the lowest
    // byte); -255 to 0 is a grey level, 0 black; below -255 fails. Path
    // Options: 1 stroke, 2 close, 4 fill; 0 leaves the path open.
    void SetColorStroke(std::int32_t rgb);
    void SetColorFill(std::int32_t rgb);
    void SetDash(float dash_on, float dash_off = 0);
    void SetLineWidth(float W);
    void SetLineCap(std::int16_t W);
    void SetLineJoin(std::int16_t W);
    void SetMiterLimit(float W);
    void MoveTo(float x, float y);
    void LineTo(float x, float y, std::int32_t Options = 1);
    void Curve(float x1, float y1, float X2, float Y2, float X3, float Y3, std::int32_t Options = 1);
    // Rounded corners when Ray is above 0.
    void Rectangle(float x, float y, float xdim, float ydim, std::int32_t Options = 1, float Ray = 0);
    void DrawCircle(float x, float y, float Ray, std::int32_t Options = 1);
    // A polyline of one point every Quality degrees from StartAngle to
    // EndAngle; Ratio sets the vertical radius, Rotate turns the figure, a
    // pie (or any filled arc) runs from and back to the centre. A Quality of
    // 0 fails before anything is written.
    void Arc(float x, float y, float Ray, float StartAngle = 0, float EndAngle = 360, float Ratio = 1,
             bool Pie = false, float Rotate = 0, std::int16_t Quality = 1, std::int32_t Options = 1);

    // Images. ColorSpace 0 DeviceRGB, any other DeviceGray. A bitmap file
    // that is missing, damaged or of a kind not read gives false with
    // nothing written; a file that cannot be opened at all fails.
    bool LoadImgFromBMPFile(const std::string& Name, const std::string& FileName, std::int32_t ColorSpace = 0);
    // Pixel rows bottom row first (see pdf/bmp_file.h); depths 1, 4, 8, 24.
    void LoadImgFromArray(const std::string& Name, const std::vector<std::uint8_t>& ImgBuf,
                          const std::vector<std::uint8_t>& ImgColor, std::int32_t ImgWidth, std::int32_t ImgHeight,
                          std::uint8_t ImgBPP, std::int32_t ColorSpace = 0);
    // Paints a loaded image with its top-left corner at (DestX, DestY).
    void DrawImg(const std::string& Name, float DestX, float DestY, float ImgWidth, float ImgHeight);

    // Reusable objects: a drawing recorded once (StartObject ... EndObject)
    // and painted by name, or at the start of each page its Options select:
    // 7 every page, 2 even pages, 4 odd pages, with 8 odd pages but the first.
    void StartObject(const std::string& Name, std::int32_t Options);
    void EndObject();
    void DrawObject(const std::string& Name);

    const std::string& OutputFileName() const { return mOutputFileName; }

protected:
    // The primitives every drawing operation writes through.
    void WriteLine(const std::string& text);
    std::int16_t WriteObjectStart(std::int16_t n);
    void WriteObjectEnd() { WriteLine("endobj"); }
    float ToPoints(float value) const;
    float FromPoints(float value) const;
    std::string Number(float value) const;

    PdfByteSink OutputFile;
    std::string FontResources;
    std::string ImageResources;
    std::string ObjectResources;
    float MarginPt = 0;
    float PaperWidthPt = 595.2f;
    float PaperHeightPt = 842;
    std::int16_t PageCount = 0;
    std::int32_t LastObjectNumber = 0;

private:
    void writeInformation();
    void writeCatalogue();
    void writeResources();
    void writePageTree();
    std::int16_t nextObjectNumber() const;
    void PaintPath(std::int32_t Options);
    void writeColor(std::int32_t rgb, const char* rgbOperator, const char* greyOperator);
    void DrawAutoObjects();
    void openStream(std::int16_t lengthObject);
    void closeStream();
    std::size_t writeStreamData(const std::vector<std::uint8_t>& data);

    std::string mTitle = "(senza titolo)";
    std::int32_t mPaperSize = 0;
    std::int32_t mScaleMode = 0;
    std::int32_t mOrientation = 0;
    std::string mOutputFileName;
    bool mEncodeASCII85 = false;
    std::string PageRefs;
    std::int16_t ResourcesObject = 0;
    std::int16_t PagesObject = 0;
    std::int64_t StreamStart = 0;
    std::int16_t StreamLengthObject = 0;  // the number the open stream's dictionary gave its length
    float CharSpacing = 0;
    float WordSpacing = 0;
    float HorizontalScaling = 100;
    std::vector<std::string> XrefEntries;  // entry n at index n - 1
    std::vector<FontMetrics> TrueTypeFonts;
    std::vector<std::pair<std::string, std::size_t>> FontLookup;  // upper-case name, index into TrueTypeFonts
    struct ReusableObject {
        std::string Name;
        std::int32_t Options = 0;
    };
    std::vector<ReusableObject> ReusableObjects;
};

} // namespace despatchly::pdf
