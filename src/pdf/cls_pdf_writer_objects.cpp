// Reusable objects: drawings recorded once as form objects and painted by
// name, or at the start of every page their options select.

#include "pdf/cls_pdf_writer.h"
#include "pdf/pdf_error.h"

namespace despatchly::pdf {

namespace {

constexpr const char* kCr = "\r";

// The test for 7 comes first, so 15 still includes page 1. 12 selects pages 3, 5, 7 and so on; 2
// selects 2, 4, 6.
bool selects(std::int32_t options, int page) {
    if ((options & 7) == 7) return true;
    if (page % 2 == 0) return (options & 2) != 0;
    return (options & 4) != 0 && !((options & 8) != 0 && page == 1);
}

} // namespace

// Takes number c for the form and reserves c + 1 for its length, unknown until EndObject. Drawing
// calls in between go into this stream. The box clips to the paper less its margin as set now, so
// set both beforehand.
void clsPdfWriter::StartObject(const std::string& Name, std::int32_t Options) {
    if (ReusableObjects.size() >= 32767) throw PdfError("The PDF file has too many reusable objects.");
    const std::int16_t c = WriteObjectStart(0);
    if (c + 1 > 32767) throw PdfError("The PDF file has too many objects.");
    const float right = PaperWidthPt - MarginPt, top = PaperHeightPt - MarginPt;
    WriteLine(std::string("<<") + kCr + "/Type /XObject" + kCr + "/Subtype /Form" + kCr + "/FormType 1" + kCr +
              "/Name /" + Name + kCr + "/BBox [" + Number(MarginPt) + " " + Number(MarginPt) + " " + Number(right) +
              " " + Number(top) + "]" + kCr + "/Matrix [1 0 0 1 0 0]" + kCr + "/Length " + std::to_string(c + 1) +
              " 0 R >>" + kCr + "stream");
    openStream(static_cast<std::int16_t>(c + 1));
    ObjectResources += "/" + Name + " " + std::to_string(c) + " 0 R " + kCr;
    ReusableObjects.push_back({Name, Options});
}

void clsPdfWriter::EndObject() { closeStream(); }

// The name is not looked up here. The form's matrix is the identity, so it appears at the
// coordinates it was recorded with.
void clsPdfWriter::DrawObject(const std::string& Name) { WriteLine("/" + Name + " Do"); }

// Objects are painted in the order they were recorded, later ones on top. PageCount must already
// hold the new page's number.
void clsPdfWriter::DrawAutoObjects() {
    for (const ReusableObject& object : ReusableObjects)
        if (selects(object.Options, PageCount)) DrawObject(object.Name);
}

} // namespace despatchly::pdf
