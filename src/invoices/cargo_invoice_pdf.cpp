/*
 * Draws an invoice's content onto PDF pages in fixed-width type, line by line from top to bottom.
 * WriteCargoInvoicePdfFile runs the steps of PdfInvoice in the one order that works: setUp opens
 * the file and its first page, firstPage and billLines fill pages, and totals closes the last page
 * and the file. They share y_, the height in cm of the next line, measured from the bottom of the
 * paper, so text subtracts from it after drawing. billLines and totals call turn when a page is
 * used up.
 */
#include "invoices/cargo_invoice_pdf.h"

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "invoices/cargo_invoice_print.h"
#include "pdf/cls_pdf_writer.h"

#include <algorithm>
#include <cctype>

namespace despatchly::invoices {

using namespace common;
namespace fs = std::filesystem;

namespace {

constexpr const char* kPlain = "Fnt3";
constexpr const char* kBold = "Fnt6";
constexpr const char* kWatermarkFont = "Fnt4";
constexpr const char* kLogo = "Img1";
constexpr const char* kSign = "Img2";
constexpr float kTop = 29.0f;
// No bill or totals line is drawn below this; only the rule that ends a
// page or the totals may stand under it. (With some slack for the sums of
// steps in floating point.)
constexpr float kBottom = 1.0f - 0.001f;
// plain lowers y_ by this step and totals multiplies it to foresee its own height, so both have to
// keep using the same value.
constexpr float kLineStep = 0.4f;  // a bill line or a totals line
// The page's width, and the edges no text passes: the left rules' 0.3 cm
// on either side.
constexpr float kPageWidth = 21.0f;
constexpr float kLeftmost = 0.3f, kRightmost = kPageWidth - kLeftmost;
// rule counts its dashes for this size while plain draws them at size 10; the two must stay equal
// for the rule to end at the edge.
constexpr float kRuleSize = 10;

// The width of a text in the Courier faces (600 units to the em), in cm.
float CourierWidth(std::size_t characters, float size) {
    // 72 points make an inch of 2.54 cm. At size 10, 90 characters take 19.05 cm, and 96 are the
    // most that fit the 20.4 cm between the edges.
    return static_cast<float>(characters) * size * 0.6f / 72 * 2.54f;
}

// Keeps references to the writer and the content, so both must outlive it. Page number, line count
// and height are not reset by setUp, so one object serves one file.
class PdfInvoice {
public:
    PdfInvoice(pdf::clsPdfWriter& writer, const CargoInvoiceContent& content) : w_(writer), c_(content) {}

    void setUp(const fs::path& file, const fs::path& images, std::vector<fs::path>& leftOut) {
        w_.Title("The Tarvolan");
        w_.ScaleMode(3);
        w_.PaperSize(0);
        w_.Margin(0);
        w_.Orientation(0);
        w_.EncodeASCII85(false);
        std::string name = file.string();
        w_.InitPDFFile(name);
        w_.LoadFont("Fnt1", "Times New Roman", 0);
        w_.LoadFont("Fnt2", "Arial", 2);
        w_.LoadFont(kPlain, "Courier New", 0);
        w_.LoadFont("Fnt5", "Free 3 of 9", 0);
        w_.LoadFontStandard(kWatermarkFont, "Courier New", 3);
        w_.LoadFontStandard(kBold, "Courier New", 1);
        // The results are kept because firstPage may draw only a picture that was loaded.
        logo_ = loadPicture(kLogo, images / "vkm_logo.bmp", leftOut);
        sign_ = loadPicture(kSign, images / "sign.bmp", leftOut);
        w_.StartObject("Item1", 7);
        w_.SetColorFill(-240);
        w_.SetTextHorizontalScaling(120);
        w_.DrawText(7, 18, gInvoiceStationCode, kWatermarkFont, 50, 0, 0);
        // Puts the fill colour back before the object ends, so that the watermark's colour does
        // not carry over to what is drawn next.
        w_.SetColorFill(0);
        w_.EndObject();
        w_.BeginPage();
        y_ = kTop;
    }

    void firstPage() {
        if (logo_) w_.DrawImg(kLogo, 0.5f, 29.3f, 7.2f, 1.25f);
        text(11.0f, c_.firmAddress, kPlain, 9, 0.3f);
        text(11.0f, c_.firmCityPhone, kBold, 9, 0.3f);
        text(11.0f, c_.firmGst, kBold, 9, 0.3f);
        text(11.0f, c_.firmPan, kBold, 9, 0.4f);
        text(10.0f, "CARGO INVOICE", kBold, 11, 0.4f);
        text(0.5f, "To", kPlain, 10, 0.3f);
        // A step of 0 leaves y_ where it is, so the bold invoice number that follows lands on the
        // same line at its own x.
        text(0.5f, Blanks(5) + "The Tarvolan" + Blanks(30) + "Inv. No.: ", kPlain, 10, 0);
        text(15.6f, c_.invoiceNoText, kBold, 10, 0.4f);
        text(0.5f,
             Blanks(5) + LeftCell(c_.arguments.origin, 10) + " - " + LeftCell(c_.arguments.originName, 30) +
                 Blanks(12) + "Inv. Date: " + LeftCell(c_.invoiceDate, 11),
             kPlain, 10, 0.4f);
        // A blank address takes no space. Each one printed pushes the rest of the page down by 0.4
        // cm, so the height left for bill lines varies.
        for (const std::string& address : c_.moreAddresses)
            if (!Trim(address).empty()) text(0.5f, Blanks(5) + address, kPlain, 10, 0.4f);
        text(0.5f, "Receipent GST Id: " + c_.gstId, kPlain, 10, 0.5f);
        text(0.5f, "IRN No.: " + c_.irn, kPlain, 10, 0.4f);
        plain(0.5f, Dashes(58));
        text(0.5f, Blanks(5) + "Particulars" + Blanks(30) + "Amount (Rs.)", kBold, 10, 0.4f);
        plain(0.5f, Dashes(58));
        plain(0.5f, LeftCell("Cargo Delivery Charges for - " + c_.billingMonth, 40) + Blanks(3) +
                        AmountCell(c_.taxableAmount, 8));
        for (const AmountLine& tax : c_.particulars)
            plain(0.5f, LeftCell(tax.label, 40) + Blanks(3) + AmountCell(tax.amount, 8));
        plain(0.5f, Dashes(58) + Blanks(5) + " For " + gCompanyName);
        // Placed relative to y_, so the signature follows the particulars however many address and
        // tax lines stand above; the logo has a fixed place.
        if (sign_) w_.DrawImg(kSign, 16.8f, y_ + 0.2f, 0.8f, 0.9f);
        plain(0.5f, Blanks(17) + "Round Off Total " + Blanks(10) + AmountCell(c_.roundOffTotal, 8));
        plain(0.5f, Dashes(58));
        plain(0.5f, "Rupees" + Blanks(1) + c_.amountInWords + " Only.");
        plain(0.5f, Dashes(58) + Blanks(15) + " Manager");
        text(0.5f, "Payment should be made in favour of ", kPlain, 10, 0);
        text(8.1f, "\"The Tarvolan, Orvanta\"", kBold, 10, 0.4f);
        text(0.5f, "Service Category : COURIER SERVICE - HSN Code: 996812", kBold, 10, 0.4f);
        text(0.5f, "Any Queries contact : " + gBillingPhone + " Or E-Mail: " + gBillingEmail, kBold, 10, 0.4f);
        plain(kLeftmost, rule(kLeftmost, 100));
        // An IRN of blanks counts as none. Besides the wording, it decides on the three-line note
        // below, which takes another 1.2 cm of the first page.
        const bool eInvoice = !Trim(c_.irn).empty();
        text(0.5f,
             "Kindly share your paid details with our accounts department WhatsApp " + gAccountsWhatsApp1 + "," +
                 gAccountsWhatsApp2 + " or",
             kBold, 10, 0.4f);
        text(0.5f,
             "send a mail to " + gAccountsEmail +
                 (eInvoice ? " This is system generated E-Invoice Bill." : " This is system generated Invoice Bill."),
             kBold, 10, 0.4f);
        text(0.5f, "Signature is not required.", kBold, 10, 0.6f);
        text(0.3f, Blanks(5) + "Our Bank details for NEFT/RTGS", kBold, 10, 0.4f);
        plain(0.5f, "A/C Name" + Blanks(3) + ": " + c_.bank.acName);
        plain(0.5f, "A/C No" + Blanks(5) + ": " + c_.bank.acNo);
        plain(0.5f, "Bank Name" + Blanks(2) + ": " + c_.bank.bankName);
        plain(0.5f, "Branch" + Blanks(5) + ": " + c_.bank.bankBranch);
        plain(0.5f, "IFSC Code" + Blanks(2) + ": " + c_.bank.ifsc);
        text(0.5f, "Please Send the Ref No./RRN/UPN No. for those who paid through Online.", kPlain, 9, 0.4f);
        plain(kLeftmost, rule(kLeftmost, 100));
        if (eInvoice) {
            plain(0.3f, "Note: We are generating an E-Invoice for every bill. If you don't have an E-Invoice IRN "
                        "number,");
            plain(0.3f, "kindly share your GST along with your origin code and your address.");
            plain(0.3f, "WhatsApp to " + gBillingWhatsApp + " or E-Mail: " + gBillingEmail);
        }
        text(9.0f, "Your Bill Details", kBold, 11, 0.4f);
        billHeading();
    }

    void billLines() {
        for (const CargoInvoiceLine& line : c_.lines) {
            plain(0.3f, ConsignmentLineText(line));
            // The count gives a page its normal length; the height test below catches a first page
            // that addresses or the note have pushed down. Comparing with == works because turn
            // sets the count back to 0.
            const bool full = ++onPage_ == (pageNo_ == 1 ? kFirstPageLines : kLaterPageLines);
            // The page turns straight after the line that fills it, even if that was the last one;
            // the totals then start under the new page's heading.
            if (full || y_ < kBottom) turn();
        }
    }

    void totals() {
        const bool igst = c_.arguments.igstStatus == 1;
        const float taxSize = igst ? 10 : 9;
        // The rule, "Total Amount", the tax lines and "Amount Payable".
        const int lines = 3 + static_cast<int>(c_.taxTotals.size());
        // The first of these lines stands at y_ itself, hence one step fewer than lines. With one
        // IGST line there are 4 lines and 1.2 cm are needed above the limit, with CGST and SGST 5
        // lines and 1.6 cm. Turning beforehand keeps the block on one page.
        if (y_ - (lines - 1) * kLineStep < kBottom) turn();
        plain(0.3f, Dashes(90));
        // The sum arrives unrounded and is rounded only for this line: 10.125 shows as 10.12 and
        // 10.135 as 10.14.
        plain(0.3f, TotalLineText({"Total Amount", RoundHalfEven(c_.consignmentTotal, 2)}, 8));
        for (const AmountLine& tax : c_.taxTotals) text(0.3f, TotalLineText(tax, 8), kPlain, taxSize, kLineStep);
        text(0.3f, TotalLineText({"Amount Payable ", c_.amountPayable}, 8), kPlain, taxSize, kLineStep);
        text(0.3f, Dashes(90), kPlain, 10, 0.2f);
        w_.EndPage();
        w_.ClosePDFFile();
    }

private:
    // A picture that is not there, or not a bitmap the writer reads, is
    // left out of the document and added to `leftOut`.
    bool loadPicture(const char* name, const fs::path& picture, std::vector<fs::path>& leftOut) {
        std::error_code error;
        // The error_code form reports an unreachable path as "not a file" instead of throwing, so
        // a missing picture does not stop the invoice. The writer is asked only for files that
        // exist.
        if (fs::is_regular_file(picture, error) && w_.LoadImgFromBMPFile(name, picture.string(), 0)) return true;
        leftOut.push_back(picture);
        return false;
    }
    // A text that would pass the right edge moves left, one wider than the
    // page takes the size that fits it, so every word stays on the paper.
    void text(float x, const std::string& line, const char* font, float size, float lower) {
        // Trailing blanks do not count towards the width. For a text of blanks only, npos + 1
        // wraps to 0, and the text is neither shrunk nor moved.
        const std::size_t characters = line.find_last_not_of(' ') + 1;
        // 120 characters at size 10 would take 25.4 cm; they are drawn at about 8.03 instead and
        // start at the left edge.
        if (CourierWidth(characters, size) > kRightmost - kLeftmost)
            size = (kRightmost - kLeftmost) / CourierWidth(characters, 1);
        // 60 characters of size 9 are 11.43 cm wide, so a text meant for 11.0 starts at 9.27; one
        // of 50 characters fits and stays at 11.0.
        x = std::min(x, std::max(kLeftmost, kRightmost - CourierWidth(characters, size)));
        w_.DrawText(x, y_, line, font, size, 0, 0);
        y_ -= lower;
    }
    void plain(float x, const std::string& line) { text(x, line, kPlain, 10, kLineStep); }
    // A rule of up to `length` dashes, as many as the paper holds from `x`.
    std::string rule(float x, std::size_t length) const {
        // The cast drops the fraction: from 0.3 there is room for 96.4 dashes, so a wish for 100
        // yields 96.
        const auto fits = static_cast<std::size_t>((kRightmost - x) / CourierWidth(1, kRuleSize));
        return Dashes(std::min(length, fits));
    }

    void billHeading() {
        text(0.3f, Dashes(90), kPlain, 10, 0.3f);
        text(0.3f, BillHeadingText(), kPlain, 10, 0.3f);
        text(0.3f, Dashes(90), kPlain, 10, 0.3f);
    }

    // The rule under the page's last line, a new page and its heading.
    void turn() {
        text(0.3f, Dashes(90), kPlain, 10, 0.3f);
        w_.EndPage();
        w_.BeginPage();
        // Number, count and height are set before the heading is drawn, since the heading prints
        // the number and starts from the new height.
        ++pageNo_;
        onPage_ = 0;
        y_ = kTop;
        text(0.5f, "To" + Blanks(70) + "Page No.:" + std::to_string(pageNo_), kPlain, 10, 0.3f);
        text(0.5f, Blanks(5) + "The Tarvolan" + Blanks(16) + "Inv. No.: ", kPlain, 10, 0);
        text(15.8f, c_.invoiceNoText, kBold, 10, 0.3f);
        text(0.5f,
             Blanks(5) + c_.arguments.origin + " - " + LeftCell(c_.arguments.originName, 30) + Blanks(30) +
                 "Inv. Date: " + LeftCell(c_.invoiceDate, 11),
             kPlain, 10, 0.4f);
        billHeading();
    }

    pdf::clsPdfWriter& w_;
    const CargoInvoiceContent& c_;
    bool logo_ = false, sign_ = false;
    float y_ = kTop;
    int pageNo_ = 1;
    int onPage_ = 0;
};

} // namespace

fs::path CargoInvoicePdfFolder(const fs::path& dataFolder, const std::string& monthDatabase) {
    // The last five characters name the month, so "XYZMAR25" gives the folder MAR25; a name of
    // five or fewer is used whole. The path is only put together here, not created.
    const std::string month = monthDatabase.size() > 5 ? monthDatabase.substr(monthDatabase.size() - 5) : monthDatabase;
    return dataFolder / "PDF" / "DRS" / month;
}

std::string CargoInvoicePdfName(std::int32_t invoiceNo, const std::string& origin) {
    std::string safe = origin;
    // Keeps characters that could split or spoil a file name out of it: invoice 12 of origin "A/B"
    // becomes "12_A_B.pdf". The cast is needed because isalnum is undefined for negative char
    // values.
    for (char& ch : safe)
        if (!std::isalnum(static_cast<unsigned char>(ch)) && ch != '-') ch = '_';
    return std::to_string(invoiceNo) + "_" + safe + ".pdf";
}

std::vector<fs::path> WriteCargoInvoicePdfFile(pdf::clsPdfWriter& writer, const fs::path& file,
                                               const fs::path& programFolder, const CargoInvoiceContent& content) {
    // Filled by setUp alone and returned so the caller can tell which pictures the document lacks;
    // empty when both were loaded.
    std::vector<fs::path> leftOut;
    PdfInvoice invoice(writer, content);
    invoice.setUp(file, programFolder / "images", leftOut);
    invoice.firstPage();
    invoice.billLines();
    invoice.totals();
    return leftOut;
}

} // namespace despatchly::invoices
