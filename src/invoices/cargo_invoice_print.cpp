/*
 * Prints one invoice from top to bottom on the page engine. The letterhead, addressee,
 * particulars, payment notes and bill details each start at the CurrentY the section before left,
 * so the order of the calls is the layout. Font size, weight and colour are state of the page as
 * well, and a section may rely on what the previous one set. The bill details go through
 * InvoicePages, which counts lines and turns pages. InvoiceJob stands around the drawing and
 * throws the job away when a step throws.
 */
#include "invoices/cargo_invoice_print.h"

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/gfx/picture.h"
#include "platform/gfx/printers.h"
#include "platform/qr/qr_image.h"
#include "printing/page_preview.h"
#include "printing/preview_pages.h"
#include "printing/print_preview_module.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <system_error>

#include <stdlib.h>

namespace despatchly::invoices {

using namespace common;
namespace fs = std::filesystem;

namespace {

constexpr const char* kFont = "Courier New";
constexpr gfx::Color kBlue = gfx::rgb(0, 0, 255);
constexpr double kTextLeft = 0.4;  // the addressee block
constexpr double kBodyLeft = 0.5;  // particulars, totals, notes
constexpr double kWideLeft = 0.3;  // rules, bank details, bill lines
constexpr double kLineGap = 0.01;  // under a bill line
constexpr double kQrSide = 2.1;

// A picture in its box at (left, top), its aspect ratio kept; the print
// position does not move.
void DrawPicture(printing::clsPagePreview& page, const gfx::Picture& picture, double left, double top, double width,
                 double height) {
    bool scaleToFit = false;
    page.pPrintPicture(picture, left, top, width, height, scaleToFit, true);
}

// A file that cannot be loaded just leaves its box blank; the text keeps its place, because
// drawing a picture does not move the print position.
void DrawArtwork(printing::clsPagePreview& page, const fs::path& file, double left, double top, double width,
                 double height) {
    if (const std::optional<gfx::Picture> picture = gfx::Picture::load(file))
        DrawPicture(page, *picture, left, top, width, height);
}

// The QR code of an uploaded invoice, written to a file of a folder only
// this user can read and gone once it is loaded.
gfx::Picture QrPicture(const std::string& text) {
    const fs::path root = printing::previewTempRoot();
    // mkdtemp writes a unique name over the six X in place, so the pattern must be a writable
    // string that ends in them.
    std::string pattern = (root / "despatchly-qr-XXXXXX").string();
    // An empty root is refused first: the pattern would otherwise lead to a folder outside the
    // preview's temporary root.
    if (root.empty() || !::mkdtemp(pattern.data()))
        throw std::runtime_error("no temporary folder for the QR code could be made");
    const fs::path folder = pattern;
    // Removes the folder on every way out, also when writing or loading the picture throws. The
    // error_code form keeps a failed removal from throwing inside the destructor. It is declared
    // after mkdtemp has succeeded, so it only ever deletes the folder made here.
    struct Removed {
        fs::path folder;
        ~Removed() {
            std::error_code ignored;
            fs::remove_all(folder, ignored);
        }
    } removed{folder};
    const fs::path file = folder / "qr.png";
    qr::writeQrImage(file, text, {qr::ErrorCorrection::Medium, 4, qr::ImageFormat::Png});
    std::optional<gfx::Picture> picture = gfx::Picture::load(file);
    // Unlike missing artwork, an unreadable QR picture ends the print with an exception.
    if (!picture) throw std::runtime_error("the QR code's picture could not be read");
    return *picture;
}

void Gap(printing::clsPagePreview& page, double inches) { page.CurrentY(page.CurrentY() + inches); }

// A note wrapped between `left` and `right`, kept within the paper's
// printable width where that is narrower, so no word is lost at its edge.
void Note(printing::clsPagePreview& page, const std::string& text, double left, double right) {
    // With a printable width of 8.0, a right edge of 8.3 becomes 7.9.
    page.pMultiline(text, left, std::min(right, page.GetPaperWidth() - 0.1), {}, false, true);
}

// A rule of up to `length` dashes in the current font: as many as the
// paper's printable width holds from `left`, so it never wraps.
void WideRule(printing::clsPagePreview& page, std::size_t length, double left) {
    // The width of a dash depends on the current font, so the font must be set before the call.
    // The cast drops a partial dash: from 0.3 on a width of 8.0 with dashes of 0.08, 7.7 / 0.08 =
    // 96.25 gives 96 dashes. `left` has to lie within the paper width, as a negative quotient has
    // no valid size_t value.
    const auto fits = static_cast<std::size_t>((page.GetPaperWidth() - left) / page.GetTextWidth("-"));
    page.pPrint(Dashes(std::min(length, fits)), left);
}

// Leaves bold off whatever it was before, so a caller that is printing in bold must switch it on
// again afterwards.
void Bold(printing::clsPagePreview& page, const std::string& text, double left, bool sameLine = false) {
    page.FontBold(true);
    page.pPrint(text, left, sameLine);
    page.FontBold(false);
}

// "Inv. No.: " and the number in bold, after the firm's name.
void InvoiceNumberLine(printing::clsPagePreview& page, const CargoInvoiceContent& c) {
    page.pPrint(Blanks(5) + "The Tarvolan" + Blanks(14) + "Inv. No.: ", kTextLeft, true);
    // A left of -1 carries on where the open line stopped, which puts the number directly behind
    // its caption.
    Bold(page, c.invoiceNoText, -1);
    Gap(page, 0.02);
}

// Printed by BillDetails on the first page and by turn() on each later one, so the columns read
// the same throughout.
void BillHeading(printing::clsPagePreview& page) {
    page.pPrint(Dashes(85), kWideLeft);
    page.pPrint(BillHeadingText(), kWideLeft);
    page.pPrint(Dashes(85), kWideLeft);
}

// Prints the bill lines and decides where a page ends, either by line count or by the room left on
// the sheet. It keeps references to the page and the content, so both must outlive it.
class InvoicePages {
public:
    InvoicePages(printing::clsPagePreview& page, const CargoInvoiceContent& c) : page_(page), c_(c) {}

    // Ends the page with its rule and starts the next under the
    // continuation heading.
    void turn() {
        page_.pPrint(Dashes(85), kWideLeft);
        page_.pNewPage();
        page_.CurrentY(0);
        ++pageNo_;
        linesOnPage_ = 0;
        page_.pPrint("To" + Blanks(70) + "Page No.:" + std::to_string(pageNo_), kTextLeft);
        page_.FontName(kFont);
        InvoiceNumberLine(page_, c_);
        page_.pPrint(Blanks(5) + c_.arguments.origin + " - " + c_.arguments.originName + Blanks(14) +
                         "Inv. Date: " + c_.invoiceDate,
                     kTextLeft);
        Gap(page_, 0.02);
        BillHeading(page_);
    }
    // The room needed is the line, its gap and the closing rule: with a text height of 0.14 that
    // is 2 * 0.14 + 0.01 = 0.29 inches. The test for linesOnPage_ keeps a page without a bill line
    // from being ended empty.
    void line(const CargoInvoiceLine& line) {
        // A sheet without room for the line and the rule under it ends the
        // page before its full count.
        if (linesOnPage_ > 0 && page_.CurrentY() + 2 * page_.GetTextHeight("X") + kLineGap > page_.GetPaperHeight())
            turn();
        page_.pPrint(ConsignmentLineText(line), kWideLeft);
        Gap(page_, kLineGap);
        // The page turns right after its last allowed line, not before the next one. An invoice of
        // exactly 30 lines therefore has its totals on page 2 under the continuation heading, and
        // one of 90 lines has them on page 3.
        if (++linesOnPage_ == (pageNo_ == 1 ? kFirstPageLines : kLaterPageLines)) turn();
    }
    // Starts a new page when `height` inches do not fit below.
    void keepTogether(double height) {
        // Turns once at most, so a block higher than a whole page would still not fit.
        if (page_.CurrentY() + height > page_.GetPaperHeight()) turn();
    }

private:
    printing::clsPagePreview& page_;
    const CargoInvoiceContent& c_;
    // The caller has already begun the first page and printed its heading, so counting starts at 1
    // and only turn() raises it.
    int pageNo_ = 1;
    int linesOnPage_ = 0;
};

// The logo box reaches from 0.3 to 3.7, and the firm's lines start at 4.2 to stand beside it. The
// logo's top of 0.15 matches the CurrentY set before the call, so the two must change together.
void Letterhead(printing::clsPagePreview& page, const CargoInvoiceContent& c, const fs::path& images) {
    DrawArtwork(page, images / "logo.jpg", 0.3, 0.15, 3.4, 1.9);
    page.Fontsize(9);
    page.pPrint(c.firmAddress, 4.2);
    Gap(page, 0.01);
    Bold(page, c.firmCityPhone, 4.2);
    Gap(page, 0.01);
    page.ForeColor(kBlue);
    Bold(page, c.firmGst, 4.2);
    Bold(page, c.firmPan, 4.2);
    Gap(page, 0.01);
    // The colour stays set on the page, so without this the rest of the invoice would print in
    // blue.
    page.ForeColor(gfx::kBlack);
    page.Fontsize(11);
    page.FontBold(true);
    page.FontUnderline(true);
    page.pCenter("CARGO INVOICE");
    page.FontUnderline(false);
    page.FontBold(false);
    Gap(page, 0.01);
}

void Addressee(printing::clsPagePreview& page, const CargoInvoiceContent& c) {
    page.Fontsize(10);
    page.pPrint("To", kTextLeft);
    InvoiceNumberLine(page, c);
    page.pPrint(Blanks(5) + c.address1 + Blanks(22) + "Inv. Date: " + c.invoiceDate, kTextLeft);
    Gap(page, 0.02);
    // The QR box starts at 5.8, or further left where its 2.1 inches would not fit: on a width of
    // 7.5 it moves to 5.4. Its top is fixed at 0.85 and does not follow the text.
    for (std::size_t i = 0; i < c.moreAddresses.size(); ++i) {
        // The QR code stands beside the addressee, drawn after its second
        // address line.
        if (i == 1 && c.eInvoiceStatus == 1)
            DrawPicture(page, QrPicture(c.qrText), std::min(5.8, page.GetPaperWidth() - kQrSide), 0.85, kQrSide,
                        kQrSide);
        // Blank lines are skipped after the QR step above, so a blank second address line does not
        // cost the invoice its QR code.
        const std::string line = Trim(c.moreAddresses[i]);
        if (line.empty()) continue;
        page.pPrint(Blanks(5) + line, kTextLeft);
        Gap(page, 0.01);
    }
    page.pPrint(Blanks(5) + "Receipent GST Id: " + c.gstId, kTextLeft);
    Gap(page, 0.02);
}

// The amounts line up only by character count in the fixed-width font: 40 for the label, 3 blanks
// and 8 for the amount make 51. The round-off line reaches the same column with 17 + 16 + 10 + 8,
// so a change to one width needs the others changed too.
void ParticularsAndTotal(printing::clsPagePreview& page, const CargoInvoiceContent& c, const fs::path& images) {
    page.pPrint(Dashes(58), kTextLeft);
    Bold(page, Blanks(5) + "Particulars" + Blanks(30) + "Amount (Rs.)", kTextLeft);
    page.pPrint(Dashes(58), kTextLeft);
    page.pPrint(LeftCell("Cargo Delivery Charges for - " + c.billingMonth, 40) + Blanks(3) +
                    AmountCell(c.taxableAmount, 8),
                kBodyLeft);
    Gap(page, 0.02);
    for (const AmountLine& tax : c.particulars) {
        page.pPrint(LeftCell(tax.label, 40) + Blanks(3) + AmountCell(tax.amount, 8), kBodyLeft);
        Gap(page, 0.01);
    }
    // The line is left open so that the company name follows the rule on the same line, in a
    // smaller font.
    page.pPrint(Blanks(38) + Dashes(16), kBodyLeft, true);
    page.Fontsize(8);
    page.pPrint(Blanks(5) + " For " + gCompanyName, -1);
    page.Fontsize(10);
    // The signature hangs from the current position and does not move it, so the round-off total
    // prints at the same height to its left.
    DrawArtwork(page, images / "sign.jpg", 6.7, page.CurrentY(), 1.4, 0.5);
    Bold(page, Blanks(17) + "Round Off Total " + Blanks(10) + AmountCell(c.roundOffTotal, 8), kBodyLeft);
    page.pPrint(Blanks(38) + Dashes(16), kBodyLeft);
    page.Fontsize(9);
    Bold(page, "Rupees" + Blanks(1) + c.amountInWords + " Only.", kBodyLeft);
    page.Fontsize(10);
    page.pPrint(Dashes(58) + Blanks(15) + " Manager", kBodyLeft);
    // The payment section sets no size of its own and prints in this one.
    page.Fontsize(9);
    Gap(page, 0.007);
}

void PaymentAndBank(printing::clsPagePreview& page, const CargoInvoiceContent& c) {
    page.pPrint("Payment should be made in favour of ", kBodyLeft, true);
    Bold(page, "\"The Tarvolan, Orvanta\"", -1);
    page.pPrint("Service Category : COURIER SERVICE - HSN Code: 996812", kBodyLeft);
    page.pPrint("For any queries contact: " + gBillingPhone + " Or E-Mail: " + gBillingEmail, kBodyLeft);
    Gap(page, 0.01);
    WideRule(page, 100, kWideLeft);
    // Two columns start at this height: the note on the right is printed first, then the position
    // returns here for the bank details on the left. The next rule follows the bank details, so
    // the note must not run longer than they do.
    const double top = page.CurrentY();
    Note(page,
         "Kindly share your paid details with our accounts department WhatsApp " + gAccountsWhatsApp1 + "," +
             gAccountsWhatsApp2 + " or send a mail to " + gAccountsEmail +
             " This is system generated E-Invoice Bill. Signature is not required.",
         4.2, 8.3);
    page.CurrentY(top);
    page.FontBold(true);
    page.FontItalic(true);
    Note(page, Blanks(5) + "Our Bank details for NEFT/RTGS", kWideLeft, 5.0);
    page.FontItalic(false);
    page.FontBold(false);
    Gap(page, 0.01);
    // The blanks bring each caption to 11 characters, such as 8 + 3 for "A/C Name" and 6 + 5 for
    // "Branch", so the colons stand in one column.
    for (const std::string& line :
         {"A/C Name" + Blanks(3) + ": " + c.bank.acName, "A/C No" + Blanks(5) + ": " + c.bank.acNo,
          "Bank Name" + Blanks(2) + ": " + c.bank.bankName, "Branch" + Blanks(5) + ": " + c.bank.bankBranch,
          "IFSC Code" + Blanks(2) + ": " + c.bank.ifsc}) {
        page.pPrint(line, kWideLeft);
        Gap(page, 0.01);
    }
    WideRule(page, 105, kWideLeft);
    page.FontBold(true);
    Note(page,
         "Note: We are generating an E-Invoice for every bill. If you don't have an E-Invoice IRN number, kindly "
         "share your GST along with your origin code and your address. WhatsApp to " +
             gBillingWhatsApp + " or E-Mail: " + gBillingEmail,
         kWideLeft, 8.2);
    page.FontBold(false);
}

void BillDetails(printing::clsPagePreview& page, const CargoInvoiceContent& c, const std::string& printedAt) {
    page.Fontsize(10);
    page.FontBold(true);
    page.pCenter("Your Bill Details");
    page.FontBold(false);
    page.Fontsize(9);
    BillHeading(page);
    InvoicePages pages(page, c);
    for (const CargoInvoiceLine& line : c.lines) pages.line(line);

    const double lineHeight = page.GetTextHeight("X");
    // The total, the amount payable and one line for each tax; the 3 added below are the two rules
    // and the print-out time. Two taxes give 4 amount lines, so 7 text heights plus 0.08 inches
    // are kept together.
    const int amountLines = 2 + static_cast<int>(c.taxTotals.size());
    pages.keepTogether((amountLines + 3) * lineHeight + 0.02 * amountLines);
    page.pPrint(Dashes(80), kWideLeft);
    // A half goes to the even neighbour, so 10.125 prints as 10.12.
    page.pPrint(TotalLineText({"Total Amount", RoundHalfEven(c.consignmentTotal, 2)}, 1), kBodyLeft);
    Gap(page, 0.02);
    for (const AmountLine& tax : c.taxTotals) {
        page.pPrint(TotalLineText(tax, 1), kBodyLeft);
        Gap(page, 0.02);
    }
    page.pPrint(TotalLineText({"Amount Payable ", c.amountPayable}, 1), kBodyLeft);
    Gap(page, 0.02);
    page.pPrint(Dashes(80), kWideLeft);
    page.pPrint("Print Out Date/Time " + printedAt, kWideLeft);
}

// Throws away the printer's job and the engine unless kept.
class InvoiceJob {
public:
    // Remembers the printer's scale mode, so it has to be built before the document is started.
    explicit InvoiceJob(gfx::Printer& printer) : printer_(printer), scaleMode_(printer.scaleMode()) {}
    // Ends the job before the scale mode is put back and the engine dropped. The reset destroys
    // the page that the drawing functions were using, so no reference to it may be used
    // afterwards.
    ~InvoiceJob() {
        if (kept_) return;
        printer_.killDoc();
        printer_.setScaleMode(scaleMode_);
        printing::gPrintPreview().reset();
    }
    // A copy would cancel the same job a second time.
    InvoiceJob(const InvoiceJob&) = delete;
    InvoiceJob& operator=(const InvoiceJob&) = delete;
    void keep() { kept_ = true; }

private:
    gfx::Printer& printer_;
    gfx::ScaleMode scaleMode_;
    bool kept_ = false;
};

} // namespace

// The name is looked up first, so setCurrent is never called with a printer that is not installed.
void UseRunsheetPrinter(gfx::Printers& printers) {
    if (printers.find(gRunsheetPrinterName)) printers.setCurrent(gRunsheetPrinterName);
}

void PrintCargoInvoiceCopy(gfx::Printers& printers, const fs::path& programFolder, const CargoInvoiceContent& content,
                           const std::string& printedAt) {
    printing::clsPagePreview& page = printing::NewPrintPreview();
    page.SendToPrinter(true);
    page.Orientation(1);
    const fs::path images = programFolder / "images";
    // Built before pStartDoc, so a failure from there up to pEndDoc unwinds through its
    // destructor.
    InvoiceJob job(printers.current());
    page.pStartDoc();
    page.FontName(kFont);
    page.Fontsize(10);
    page.CurrentY(0.15);
    Letterhead(page, content, images);
    Addressee(page, content);
    ParticularsAndTotal(page, content, images);
    PaymentAndBank(page, content);
    BillDetails(page, content, printedAt);
    page.pEndDoc(1, nullptr);
    // Reached only when the document has ended without an exception; the engine then stays in
    // gPrintPreview.
    job.keep();
}

} // namespace despatchly::invoices
