#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/gfx/basic_surface.h"
#include "platform/gfx/drawing.h"
#include "platform/gfx/paper_forms.h"
#include "platform/gfx/print_error.h"

namespace despatchly::gfx {

// The numbers are the ones the print code stores and compares.
enum class Orientation { Portrait = 1, Landscape = 2 };
enum class ColorMode { Monochrome = 1, Color = 2 };
enum class Duplex { Simplex = 1, Vertical = 2, Horizontal = 3 };
enum class PrintQuality { Draft = -1, Low = -2, Medium = -3, High = -4 };

// Standard paper size numbers; kPaperUser is a named form's size.
namespace paper {
constexpr int kLetter = 1;
constexpr int kLegal = 5;
constexpr int kA3 = 8;
constexpr int kA4 = 9;
constexpr int kA5 = 11;
constexpr int kUser = 256;
} // namespace paper

// The size of a standard paper number; none for numbers not known.
std::optional<FormSize> standardPaperSize(int paperSize);

// How a job is to be printed. The sheet size follows the paper size, or the
// selected form when paperSize is paper::kUser.
struct PrintSettings {
    Orientation orientation = Orientation::Portrait;
    int copies = 1;
    Duplex duplex = Duplex::Simplex;
    ColorMode colorMode = ColorMode::Color;
    PrintQuality quality = PrintQuality::High;
    int paperSize = paper::kA4;
    int paperBin = 1;
    int zoom = 100;
    std::string formName; // the selected form, when paperSize is paper::kUser
    FormSize formSize;
};

// A finished job as it leaves the printer object.
struct PrintJob {
    PrintSettings settings;
    std::vector<DrawnPage> pages;
};

// The pages of `job` begun only because text ran past the bottom of the one
// before.
int overflowPages(const PrintJob& job);

// What of a page lies outside its sheet's drawable area (texts of blanks
// only aside), each told as "'text' right edge at X of W" or "... bottom at
// Y of H" (twips, a line or box by its kind); empty when all of it fits.
std::vector<std::string> itemsPastDrawableArea(const DrawnPage& page);
// Whether `op` lies within the drawable area of `sheet`, as the above tells.
bool withinDrawableArea(const Sheet& sheet, const DrawOp& op);

// Who a printer is.
struct PrinterIdentity {
    std::string deviceName;
    std::string driverName;
    std::string port;
};

// A printer as the program uses it: a drawing surface on the current page
// of a job, the job itself and the device's settings.
//
// The job starts with the first output (printing empty text is enough);
// newPage() ends the page and starts the next one, endDoc() hands the job
// over, killDoc() throws it away. Text that would run past the bottom of the
// page continues at the top of a new page, as text-mode prints expect.
//
// Device settings cannot change once something is drawn on the current
// page (PrintError::insidePage). A form selected then applies from the next
// page on.
//
// A form selected before a job belongs to that job: once the job ends (or
// is thrown away) the printer gives the form back and is on its own paper
// again, so every job starts on the form selected for it or on the
// printer's own paper, never on the form the job before left. A print of
// several jobs on one form keeps its paper from one job to the next with a
// PaperKept. The font a job leaves goes with it too: every job starts in
// the printer's own font (Font{}), whatever printed before it.
class Printer : public BasicSurface {
public:
    // Unprintable edge of every side, the same on every backend.
    static constexpr double kDefaultMarginTwips = 360;
    static constexpr double kPixelsPerInch = 600;

    // `forms` may be null: then no form can be selected.
    Printer(PrinterIdentity identity, const PaperForms* forms, double marginTwips = kDefaultMarginTwips);

    const std::string& deviceName() const { return identity_.deviceName; }
    const std::string& driverName() const { return identity_.driverName; }
    const std::string& port() const { return identity_.port; }
    double pixelsPerInch() const override { return kPixelsPerInch; }

    // Whether the device can take a job now.
    virtual bool isAvailable() const = 0;

    // The job.
    int page() const { return pageNumber_; }
    // Whether a line of text in the current font printed now would start a
    // new sheet, as text running past the bottom does.
    bool lineWouldStartSheet() const { return yTwips() > 0 && passesFoot(lineHeightTwips()); }
    bool jobStarted() const { return jobStarted_; }
    // print(text, LineEnd::No) for a text that holds no line feed: a piece
    // of a text-mode print's line.
    void printOnLine(std::string_view text);
    // printOnLine() of `count` blanks.
    void printBlanks(std::size_t count);
    void newPage();
    // Throws PrintError when the job cannot be handed over; the job is gone
    // either way.
    void endDoc();
    void killDoc();

    // Device settings.
    const PrintSettings& settings() const { return settings_; }
    void setOrientation(Orientation orientation);
    void setCopies(int copies);
    void setDuplex(Duplex duplex);
    void setColorMode(ColorMode mode);
    void setQuality(PrintQuality quality);
    void setPaperSize(int paperSize);
    void setPaperBin(int bin);
    void setZoom(int percent);

    // Makes the printer's form of that name the paper. False (nothing
    // changed) when the printer is not available; a name the printer does
    // not know leaves the paper as it was.
    bool selectForm(std::string_view name);
    // A step every job passes through when it is handed over (none when
    // empty), which may change its pages.
    using JobStep = std::function<void(PrintJob&)>;
    void setFinishing(JobStep step) { finishing_ = std::move(step); }
    const JobStep& finishing() const { return finishing_; }

protected:
    Sheet sheet() const override;
    // Final: printOnLine() takes the same steps without calling them.
    void addOp(DrawOp&& op) final { job_.pages.back().ops.push_back(std::move(op)); }
    void addText(TextOp&& op) final { job_.pages.back().ops.emplace_back(std::in_place_type<TextOp>, std::move(op)); }
    void beforeOutput() final {
        if (!jobStarted_) startJob();
    }
    // A line is printed inside a job, whose current page is on the sheet the
    // settings give.
    void beforeLine(double lineHeight) final {
        if (yTwips() > 0 && passesFoot(lineHeight)) continueOnNewPage();
    }

    // Hands a finished job over to the device, which may keep it; throws
    // PrintError on failure.
    virtual void submit(PrintJob job) = 0;
    void setPort(std::string port) { identity_.port = std::move(port); }
    // Why a job cannot start, as its error tells the user.
    virtual std::string notAvailableText() const { return deviceName() + " is not available"; }

private:
    friend class PaperKept;
    void changeSetting(const char* property);
    // Whether a line `lineHeight` twips high at the current position would
    // run past the bottom of the current page's sheet.
    bool passesFoot(double lineHeight) const {
        const double height = jobStarted_ ? job_.pages.back().sheet.drawableHeight() : sheet().drawableHeight();
        return yTwips() + lineHeight > height;
    }
    // A form, or none for the printer's own paper (the standard size last
    // set, A4 at first).
    struct PaperChoice {
        std::string formName;
        FormSize formSize;
    };
    // After a job: the form selected for it gives way to the printer's own
    // paper unless a PaperKept holds it.
    void jobEnded();
    void restorePaper(const PaperChoice& paper);
    PaperChoice paperChoice() const;
    void startJob();
    // Text that ran past the bottom of the page goes on at the top of a new
    // one, as far across.
    void continueOnNewPage();
    // Starts the job and, for a line of text that is not empty, a new page
    // where it would run past the bottom; whether there is a line to add.
    bool beginsLine(std::size_t length);
    Sheet sheetFor(const PrintSettings& settings) const;

    PrinterIdentity identity_;
    const PaperForms* forms_;
    double margin_;
    PrintSettings settings_;
    std::optional<PrintSettings> nextPageSettings_; // a form selected inside a page
    bool jobStarted_ = false;
    int pageNumber_ = 1;
    std::size_t fullestPage_ = 0;  // the most items a page of the job took so far
    PrintJob job_;
    JobStep finishing_;
    int ownPaperSize_ = paper::kA4;
    int paperKept_ = 0; // how many PaperKept live
    long jobsEnded_ = 0;
};

// While it lives, the paper of `printer` outlasts its jobs: the jobs of one
// print go on on the form selected before the first. When the outermost one
// ends after a job, the printer is on its own paper again; when no job ended
// under it, the paper is the one it found (a form selected before it still
// belongs to the next job, one selected under it for nothing is given back).
class PaperKept {
public:
    explicit PaperKept(Printer& printer);
    ~PaperKept();
    PaperKept(const PaperKept&) = delete;
    PaperKept& operator=(const PaperKept&) = delete;

private:
    Printer& printer_;
    long jobsEndedBefore_;
    Printer::PaperChoice paperBefore_;
};

} // namespace despatchly::gfx
