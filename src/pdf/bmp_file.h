#pragma once

// Windows bitmap files read into the pixel layout the PDF writer takes:
// rows bottom row first, each starting on a byte boundary with no padding;
// depth 24 as red, green, blue (or one grey byte a pixel), depths 1, 4 and 8
// as palette indices packed as in the file, with their palette.

#include <cstdint>
#include <string>
#include <vector>

namespace despatchly::pdf {

struct BmpImage {
    std::vector<std::uint8_t> ImgBuf;
    std::vector<std::uint8_t> ImgColor;  // the palette: 3 bytes an entry (RGB) or 1 (grey)
    std::int32_t ImgWidth = 0;
    std::int32_t ImgHeight = 0;
    std::uint8_t ImgBPP = 0;
};

// Reads an uncompressed bottom-up bitmap of depth 1, 4, 8 or 24 with a
// 40-byte information header; ColorSpace 0 keeps RGB, any other turns the
// colours to grey levels. False for a missing file and for anything else:
// a wrong signature, header, depth or compression, sizes of 0 or less or
// above 100 million pixels, rows or palette past the file's end. A file that
// cannot be opened at all (its folder missing, no access) throws PdfError.
bool ReadBmpFile(const std::string& FileName, BmpImage& image, std::int32_t ColorSpace);

// The grey level of a colour: 0.33 red + 0.59 green + 0.11 blue, a half to
// the even neighbour, 255 at most.
std::uint8_t GreyLevel(std::uint8_t red, std::uint8_t green, std::uint8_t blue);

// The ASCII base-85 text of the bytes, closed by "~>".
std::string Ascii85Encode(const std::vector<std::uint8_t>& bytes);

} // namespace despatchly::pdf
