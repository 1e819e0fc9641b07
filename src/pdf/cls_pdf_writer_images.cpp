// Bitmap images: each loaded picture written at once as an image object
// (with its length and, for palette images, its palette object), and drawn
// by name on pages and reusable objects.

#include "pdf/bmp_file.h"
#include "pdf/cls_pdf_writer.h"
#include "pdf/pdf_error.h"

namespace despatchly::pdf {

namespace {

constexpr const char* kCr = "\r";

} // namespace

// The file is read completely before the first write to the document, which is why a false result
// leaves the output untouched. ColorSpace goes to both the reader and the writer and must be the
// same for both, since the palette is read for the space it is declared in.
bool clsPdfWriter::LoadImgFromBMPFile(const std::string& Name, const std::string& FileName, std::int32_t ColorSpace) {
    BmpImage image;
    if (!ReadBmpFile(FileName, image, ColorSpace)) return false;
    LoadImgFromArray(Name, image.ImgBuf, image.ImgColor, image.ImgWidth, image.ImgHeight, image.ImgBPP, ColorSpace);
    return true;
}

// "stream" CR LF, the data (raw bytes or their ASCII85 text), CR,
// "endstream" CR LF; the number of data bytes written.
std::size_t clsPdfWriter::writeStreamData(const std::vector<std::uint8_t>& data) {
    OutputFile.writeText(std::string("stream") + "\r\n");
    // The count is of the bytes as stored, so with ASCII85 it is the length of the text, not of
    // the data. The CR before "endstream" is left out of it.
    std::size_t written = data.size();
    if (mEncodeASCII85) {
        const std::string text = Ascii85Encode(data);
        OutputFile.writeText(text);
        written = text.size();
    } else {
        OutputFile.writeRaw(data);
    }
    OutputFile.writeText("\rendstream\r\n");
    return written;
}

// Writes up to three objects in a row: the image n, its length n + 1 and, below 24 bits, its
// palette n + 2. With n = 12 the dictionary already names 13 and 14, so nothing else may take a
// number in between. Objects cannot stand inside a stream, so call it while no page or reusable
// object is open.
void clsPdfWriter::LoadImgFromArray(const std::string& Name, const std::vector<std::uint8_t>& ImgBuf,
                                    const std::vector<std::uint8_t>& ImgColor, std::int32_t ImgWidth,
                                    std::int32_t ImgHeight, std::uint8_t ImgBPP, std::int32_t ColorSpace) {
    if (ImgBPP != 1 && ImgBPP != 4 && ImgBPP != 8 && ImgBPP != 24)
        throw PdfError("Pictures of " + std::to_string(ImgBPP) + " bits a pixel cannot be written.");
    const char* space = ColorSpace == 0 ? "DeviceRGB" : "DeviceGray";
    const std::int16_t n = WriteObjectStart(0);
    // The sum is computed as int, so n = 32766 gives 32768 and fails here instead of wrapping in
    // the 16-bit casts below.
    if (n + 2 > 32767) throw PdfError("The PDF file has too many objects.");
    std::string head = std::string("<<") + kCr + "/Type /XObject" + kCr + "/Subtype /Image" + kCr + "/Name /" +
                       Name + kCr + "/Width " + std::to_string(ImgWidth) + kCr + "/Height " +
                       std::to_string(ImgHeight);
    if (mEncodeASCII85) head += std::string(kCr) + "/Filter /ASCII85Decode";
    WriteLine(head);
    // A 24-bit pixel holds its colour directly, as three components of 8 bits. Other depths hold
    // palette indexes, and the number after the base space is the highest index: 1, 15 or 255 for
    // 1, 4 or 8 bits. The palette bytes are written as given, so they must suit that space: three
    // per entry for DeviceRGB, one for DeviceGray.
    if (ImgBPP == 24)
        WriteLine(std::string("/BitsPerComponent 8") + kCr + "/ColorSpace /" + space + kCr + "/Length " +
                  std::to_string(n + 1) + " 0 R");
    else
        WriteLine("/BitsPerComponent " + std::to_string(ImgBPP) + kCr + "/ColorSpace [/Indexed /" + space + " " +
                  std::to_string((1 << ImgBPP) - 1) + " " + std::to_string(n + 2) + " 0 R]" + kCr + "/Length " +
                  std::to_string(n + 1) + " 0 R");
    OutputFile.writeText(std::string(">>") + kCr);
    const std::size_t length = writeStreamData(ImgBuf);
    WriteObjectEnd();
    // Ties the name to the object number for the resource dictionary; DrawImg refers to the image
    // by this name alone.
    ImageResources += "/" + Name + " " + std::to_string(n) + " 0 R " + kCr;
    WriteObjectStart(static_cast<std::int16_t>(n + 1));
    WriteLine(std::to_string(length));
    WriteObjectEnd();
    if (ImgBPP == 24) return;

    // The palette's length stands in its own dictionary, so it is known first.
    const std::size_t paletteLength = mEncodeASCII85 ? Ascii85Encode(ImgColor).size() : ImgColor.size();
    WriteObjectStart(static_cast<std::int16_t>(n + 2));
    OutputFile.writeText(std::string("<<") + (mEncodeASCII85 ? std::string("/Filter /ASCII85Decode") + kCr : "") +
                         "/Length " + std::to_string(paletteLength) + " >>" + kCr);
    writeStreamData(ImgColor);
    WriteObjectEnd();
}

// The matrix stretches PDF's unit image square to the wanted size. The negative height hangs it
// below DestY and turns the bottom-first rows upright: height 50 at DestY 200 covers 150 to 200.
// "q" and "Q" keep the matrix from affecting later drawing.
void clsPdfWriter::DrawImg(const std::string& Name, float DestX, float DestY, float ImgWidth, float ImgHeight) {
    WriteLine(std::string("q") + kCr + Number(ToPoints(ImgWidth)) + "  0 0 " + Number(-ToPoints(ImgHeight)) + " " +
              Number(ToPoints(DestX)) + " " + Number(ToPoints(DestY)) + " cm" + kCr + "/" + Name + " Do" + kCr + "Q");
}

} // namespace despatchly::pdf
