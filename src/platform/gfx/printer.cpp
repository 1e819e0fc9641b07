/*
 * Carries a print job from its first output to the backend's submit(). Output opens the job, drawn
 * items collect on its last page, and a line that would pass the foot turns the page first.
 * Settings take effect at once on a page that is still empty; a form chosen after that waits in
 * nextPageSettings_ for the next page. Every job end resets the font and, unless a PaperKept is
 * alive, the paper. The functions at the end measure drawn items against a sheet's drawable area.
 */
#include "platform/gfx/printer.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace despatchly::gfx {

// Sizes are upright, in thousandths of a millimetre. paper::kUser has no entry, which is why
// setPaperSize() refuses it.
std::optional<FormSize> standardPaperSize(int paperSize) {
    switch (paperSize) {
    case paper::kLetter: return FormSize{215900, 279400};
    case paper::kLegal: return FormSize{215900, 355600};
    case paper::kA3: return FormSize{297000, 420000};
    case paper::kA4: return FormSize{210000, 297000};
    case paper::kA5: return FormSize{148000, 210000};
    default: return std::nullopt;
    }
}

Printer::Printer(PrinterIdentity identity, const PaperForms* forms, double marginTwips)
    : identity_(std::move(identity)), forms_(forms), margin_(std::max(0.0, marginTwips)) {}

Sheet Printer::sheetFor(const PrintSettings& settings) const {
    const FormSize size = settings.paperSize == paper::kUser
                              ? settings.formSize
                              : standardPaperSize(settings.paperSize).value_or(*standardPaperSize(paper::kA4));
    double width = size.widthTwips(), height = size.heightTwips();
    if (settings.orientation == Orientation::Landscape) std::swap(width, height);
    // A sheet smaller than its margins still has a (tiny) drawable area.
    const double margin = std::min(margin_, std::min(width, height) / 4);
    // A 360 twip margin on a sheet whose shorter side is 1000 twips is cut to 250.
    return {width, height, margin};
}

Sheet Printer::sheet() const { return sheetFor(settings_); }

void Printer::startJob() {
    if (jobStarted_) return;
    // Checked before any state changes, so a throw leaves no job half begun.
    if (!isAvailable()) throw PrintError::notAvailable(notAvailableText());
    jobStarted_ = true;
    job_ = PrintJob{settings_, {DrawnPage{sheet(), {}, {}}}};
}

// An empty line still opens the job, though it neither turns the page nor adds an item.
bool Printer::beginsLine(std::size_t length) {
    Printer::beforeOutput();
    if (length == 0) return false;
    Printer::beforeLine(lineHeightTwips());
    return true;
}

void Printer::printOnLine(std::string_view text) {
    // Only one carriage return is dropped; a text of just that counts as empty.
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    if (beginsLine(text.size())) Printer::addText(lineOp(text, lineHeightTwips()));
}

void Printer::printBlanks(std::size_t count) {
    if (beginsLine(count)) Printer::addText(blanksOp(count, lineHeightTwips()));
}

void Printer::continueOnNewPage() {
    // Saved first, since newPage() moves to the top left corner.
    const double x = xTwips(), y = yTwips();
    newPage();
    job_.pages.back().continuedFrom = y;
    moveToTwips(x, 0);
}

void Printer::newPage() {
    // Called with no job open, this starts one with its first page and then adds another, so
    // page() becomes 2.
    startJob();
    if (nextPageSettings_) settings_ = *std::exchange(nextPageSettings_, std::nullopt);
    // A page of a report takes about as many items as the fullest before.
    if (!job_.pages.empty()) fullestPage_ = std::max(fullestPage_, job_.pages.back().ops.size());
    // The sheet is worked out after a waiting form was taken, so this page already has that form's
    // size.
    job_.pages.push_back(DrawnPage{sheet(), {}, {}});
    job_.pages.back().ops.reserve(fullestPage_);
    ++pageNumber_;
    moveToTwips(0, 0);
}

void Printer::endDoc() {
    if (!jobStarted_) {
        // Nothing is submitted, but the font and paper are treated as after any other job.
        jobEnded();
        return;
    }
    // The job is moved out and given its closing settings before killDoc() clears the state and
    // may change the paper. A throw from finishing_ or submit() therefore finds the printer
    // already reset.
    PrintJob job = std::move(job_);
    job.settings = settings_;
    killDoc();
    if (finishing_) finishing_(job);
    submit(std::move(job));
}

void Printer::killDoc() {
    jobStarted_ = false;
    pageNumber_ = 1;
    fullestPage_ = 0;
    job_ = {};
    jobEnded();
    moveToTwips(0, 0);
}

void Printer::jobEnded() {
    ++jobsEnded_;
    setFont(Font{});
    if (paperKept_ > 0) {
        // Under a PaperKept, a form still waiting for a next page becomes the paper of the next
        // job; otherwise restorePaper() drops it.
        if (nextPageSettings_) settings_ = *std::exchange(nextPageSettings_, std::nullopt);
        return;
    }
    restorePaper({});
}

void Printer::restorePaper(const PaperChoice& paper) {
    // An empty form name stands for the printer's own paper. Orientation, copies and the other
    // settings stay as they are.
    settings_.paperSize = paper.formName.empty() ? ownPaperSize_ : paper::kUser;
    settings_.formName = paper.formName;
    settings_.formSize = paper.formSize;
    nextPageSettings_.reset();
}

Printer::PaperChoice Printer::paperChoice() const {
    // setPaperSize() leaves the old form name behind, so the number decides, not the name.
    if (settings_.paperSize != paper::kUser) return {};
    return {settings_.formName, settings_.formSize};
}

// A fresh page has no items, so settings can change again right after newPage().
void Printer::changeSetting(const char* property) {
    if (jobStarted_ && !job_.pages.back().ops.empty()) throw PrintError::insidePage(property);
}

void Printer::setOrientation(Orientation orientation) {
    changeSetting("Orientation");
    settings_.orientation = orientation;
    // The open page is still empty here, so its sheet can be replaced to match.
    if (jobStarted_) job_.pages.back().sheet = sheet();
}

void Printer::setCopies(int copies) {
    changeSetting("Copies");
    settings_.copies = std::clamp(copies, 1, 999);
}

void Printer::setDuplex(Duplex duplex) {
    changeSetting("Duplex");
    settings_.duplex = duplex;
}

void Printer::setColorMode(ColorMode mode) {
    changeSetting("ColorMode");
    settings_.colorMode = mode;
}

void Printer::setQuality(PrintQuality quality) {
    changeSetting("PrintQuality");
    settings_.quality = quality;
}

void Printer::setPaperSize(int paperSize) {
    changeSetting("PaperSize");
    if (!standardPaperSize(paperSize)) throw PrintError(PrintErrorKind::Other, 380, "Invalid property value: PaperSize");
    settings_.paperSize = paperSize;
    // Remembered so that restorePaper() can return to it after a form.
    ownPaperSize_ = paperSize;
    if (jobStarted_) job_.pages.back().sheet = sheet();
}

void Printer::setPaperBin(int bin) {
    changeSetting("PaperBin");
    settings_.paperBin = bin;
}

void Printer::setZoom(int percent) {
    changeSetting("Zoom");
    settings_.zoom = percent;
}

bool Printer::selectForm(std::string_view name) {
    if (!isAvailable()) return false;
    const std::optional<FoundForm> form = forms_ ? forms_->find(deviceName(), name) : std::nullopt;
    if (!form) return true;
    const bool insidePage = jobStarted_ && !job_.pages.back().ops.empty();
    PrintSettings selected = nextPageSettings_.value_or(settings_);
    selected.paperSize = paper::kUser;
    selected.formName = std::string(name);
    selected.formSize = form->size;
    if (insidePage) {
        // The setters throw while the page holds items, so settings_ cannot drift from this copy
        // before newPage() or the job's end takes it.
        nextPageSettings_ = std::move(selected);
        return true;
    }
    settings_ = std::move(selected);
    if (jobStarted_) job_.pages.back().sheet = sheet();
    return true;
}

PaperKept::PaperKept(Printer& printer)
    : printer_(printer), jobsEndedBefore_(printer.jobsEnded_), paperBefore_(printer.paperChoice()) {
    ++printer_.paperKept_;
}

PaperKept::~PaperKept() {
    // Inner holders leave the paper to the outermost one. With a job still open nothing is
    // restored here; jobEnded() does it later, once no holder is left.
    if (--printer_.paperKept_ > 0 || printer_.jobStarted_) return;
    // A form its jobs printed on is given back; when none ended, the paper
    // is what it was before, so a form selected for the print to come stays.
    printer_.restorePaper(printer_.jobsEnded_ != jobsEndedBefore_ ? Printer::PaperChoice{} : paperBefore_);
}

int overflowPages(const PrintJob& job) {
    return static_cast<int>(
        std::ranges::count_if(job.pages, [](const DrawnPage& page) { return page.continuedFrom.has_value(); }));
}

namespace {

// Twips an item may cross an edge without being reported: 0.4 over passes, 0.6 does not.
constexpr double kRounding = 0.5;

struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;
};

// The box of `op` that its sheet's drawable area must hold; none for the
// kinds that draw nothing of their own.
std::optional<Box> checkedBox(const DrawOp& op) {
    if (const auto* text = std::get_if<TextOp>(&op))
        return Box{text->x, text->y, text->x + text->width, text->y + text->height};
    // The ends may come in either order, so they are sorted into left, top, right and bottom.
    if (const auto* line = std::get_if<LineOp>(&op))
        return Box{std::min(line->x1, line->x2), std::min(line->y1, line->y2), std::max(line->x1, line->x2),
                   std::max(line->y1, line->y2)};
    if (const auto* box = std::get_if<BoxOp>(&op))
        return Box{std::min(box->x1, box->x2), std::min(box->y1, box->y2), std::max(box->x1, box->x2),
                   std::max(box->y1, box->y2)};
    if (const auto* picture = std::get_if<PictureOp>(&op))
        return Box{picture->x, picture->y, picture->x + picture->width, picture->y + picture->height};
    return std::nullopt;
}

// A text of blanks only may stand anywhere.
bool mayStandAnywhere(const DrawOp& op) {
    const auto* text = std::get_if<TextOp>(&op);
    // An empty text counts too, as the search finds nothing in it.
    return text && text->text.find_first_not_of(' ') == std::string::npos;
}

// Asked only after checkedBox() gave a box, so what remains for the last return is a picture.
std::string kindOf(const DrawOp& op) {
    if (const auto* text = std::get_if<TextOp>(&op)) return "'" + std::string(text->text) + "'";
    if (std::holds_alternative<LineOp>(op)) return "a line";
    if (std::holds_alternative<BoxOp>(op)) return "a box";
    return "a picture";
}

bool pastAcross(const Sheet& sheet, const Box& box) {
    return box.left < -kRounding || box.right > sheet.drawableWidth() + kRounding;
}

bool pastDown(const Sheet& sheet, const Box& box) {
    return box.top < -kRounding || box.bottom > sheet.drawableHeight() + kRounding;
}

} // namespace

std::vector<std::string> itemsPastDrawableArea(const DrawnPage& page) {
    std::vector<std::string> faults;
    for (const DrawOp& op : page.ops) {
        const std::optional<Box> box = checkedBox(op);
        if (!box) continue;
        const bool across = pastAcross(page.sheet, *box), down = pastDown(page.sheet, *box);
        if ((!across && !down) || mayStandAnywhere(op)) continue;
        if (across)
            faults.push_back(kindOf(op) + " right edge at " + std::to_string(box->right) + " of " +
                             std::to_string(page.sheet.drawableWidth()));
        if (down)
            faults.push_back(kindOf(op) + " bottom at " + std::to_string(box->bottom) + " of " +
                             std::to_string(page.sheet.drawableHeight()));
    }
    return faults;
}

// The box is looked at first: few items lie outside it.
bool withinDrawableArea(const Sheet& sheet, const DrawOp& op) {
    const std::optional<Box> box = checkedBox(op);
    return !box || (!pastAcross(sheet, *box) && !pastDown(sheet, *box)) || mayStandAnywhere(op);
}

} // namespace despatchly::gfx
