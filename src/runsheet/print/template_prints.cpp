/*
 * Fills a report template with a run sheet's lines, in the layout chosen by TemplatePrint, and
 * records where each newly printed line landed. TemplateJob reads the lines, prints the headers,
 * hands the lines to one of three listing methods and closes with the summary. The listing methods
 * share the running serial and call stamp() before printing a line, so that the page noted is the
 * current one. Database updates wait in a list until the report has ended. A failure cancels the
 * report and is passed on to the caller.
 */
#include "runsheet/print/template_prints.h"

#include "common/shared_state.h"
#include "common/text_fields.h"
#include "printing/report_template.h"
#include "runsheet/print/laser_fields.h"
#include "runsheet/print/laser_lines.h"

#include <cstdio>
#include <optional>
#include <vector>

namespace despatchly::runsheet {

namespace {

using printing::ReportValue;
using Values = std::vector<ReportValue>;

constexpr const char* kDitto = "--do--";

// Two updates, because some prints record a serial number and others must leave the stored one
// alone; writeStamps picks by whether the stamp has a serial.
constexpr const char* kStampWithSerial =
    "UPDATE RunsheetDetails SET SerialNo = ?, PageNo = ?, Bar_RSNo = ? WHERE LineId = ?";
constexpr const char* kStampPage = "UPDATE RunsheetDetails SET PageNo = ?, Bar_RSNo = ? WHERE LineId = ?";

// Pads on the left and never cuts: 42 at six digits gives "000042", while a seven-digit number
// stays whole.
std::string zeroFilled(std::int64_t number, int digits) {
    std::string text = std::to_string(number);
    if (static_cast<int>(text.size()) < digits) text.insert(0, static_cast<std::size_t>(digits) - text.size(), '0');
    return text;
}

std::string shownDate(const db::DateTime& date) {
    // Ten characters and the terminator fit for a four-digit year; day 5 of month 3 starts as
    // "05-03-".
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", date.day, date.month, date.year);
    return text;
}

// What one line's print writes back.
struct Stamp {
    std::int64_t lineId;
    std::optional<int> serialNo;  // none: the serial number stays
    int pageNo;
    std::int64_t barRsNo;
};

// One transaction covers the whole list, and commit is reached only after every update has gone
// through, so a failure on the way leaves it uncommitted.
void writeStamps(const std::vector<Stamp>& stamps) {
    db::Connection& month = *common::gMainConnection;
    db::Transaction transaction(month);
    for (const Stamp& stamp : stamps) {
        if (stamp.serialNo)
            month.execute(kStampWithSerial, {*stamp.serialNo, stamp.pageNo, stamp.barRsNo, stamp.lineId});
        else
            month.execute(kStampPage, {stamp.pageNo, stamp.barRsNo, stamp.lineId});
    }
    transaction.commit();
}

// State of a single print. The serial and the stamps run through the entire job, not just one
// pass, so an object must not be used for a second run.
class TemplateJob {
public:
    TemplateJob(printing::ReportTemplate& report, TemplatePrint print, const TemplateRunsheet& runsheet,
                std::string printedAt)
        : report_(report), print_(print), runsheet_(runsheet), printedAt_(std::move(printedAt)) {}

    void run() {
        if (print_ == TemplatePrint::Listed) {
            const auto lines = read(LaserPass::WholeRunsheet);
            // Leaves before any section is printed: an empty run sheet gives no report and no
            // stamps.
            if (lines.empty()) return;
            report_.PrintSection("TITLE");
            header();
            listGroups(lines);
            report_.PrintSection("SUMMARY",
                                 {std::int64_t{serial_ - 1}, common::Trim(lastUser_) + " " + printedAt_});
        } else {
            bool firstPassPrinted = false;
            for (const LaserPass pass : {LaserPass::OtherStations, LaserPass::HomeStation}) {
                const auto lines = read(pass);
                if (lines.empty()) continue;
                // The title belongs to the first pass that has lines. If there are none from other
                // stations, the home pass prints the title instead of starting a new page.
                if (firstPassPrinted) report_.NewPage();
                else report_.PrintSection("TITLE");
                header();
                list(lines);
                endOfPass(pass);
                firstPassPrinted = true;
            }
            report_.PrintSection("SUMMARY");
        }
        report_.PrinterName(common::gRunsheetPrinterName);
        report_.EndReport();
        // Comes after EndReport on purpose: if the report throws, no line is marked with a page it
        // was never printed on.
        writeStamps(stamps_);
    }

private:
    std::vector<LaserLine> read(LaserPass pass) const {
        return ReadLaserLines(*common::gMainConnection, runsheet_.runsheetNo, runsheet_.date, pass);
    }

    // The template line from which a page counts as full. The default serves the Listed, ByOrigin
    // and Address prints.
    int pageLimit() const {
        switch (print_) {
        case TemplatePrint::Grouped: return 50;
        case TemplatePrint::Barcode: return 54;
        default: return 74;
        }
    }

    // A page barcode with a "0" after the prefix for a five-character run
    // sheet number, or the number filled to six digits.
    std::string pageBarcode(std::int64_t drsNumber) const {
        // For a DRS number of 51234, Grouped always fills to "051234". The other prints give
        // "051234" when numberChars is 5 and "51234" otherwise; the test looks at the run sheet
        // number's length, not at the DRS number's.
        if (print_ == TemplatePrint::Grouped) return "*" + common::gDrsPrefix + zeroFilled(drsNumber, 6) + "*";
        return "*" + common::gDrsPrefix + (runsheet_.numberChars == 5 ? "0" : "") + std::to_string(drsNumber) + "*";
    }

    void header() {
        report_.PrintSection("BODYHEADER2");
        // Read between the two header sections, because the DRS number depends on the page and
        // BODYHEADER1 prints it.
        page_ = report_.CurrentPage();
        const std::int64_t drsNumber = LaserDrsNumber(runsheet_.runsheetNo, page_);
        const double number = static_cast<double>(runsheet_.runsheetNo);
        // The Listed header takes the shared branch code and carries one barcode. The others take
        // the run sheet's own branch code and add the DRS number as text and a second barcode of
        // the run sheet number.
        if (print_ == TemplatePrint::Listed) {
            report_.PrintSection("BODYHEADER1", {common::gMainBranchPhone, common::gBranchCode, runsheet_.area, number,
                                                 runsheet_.staff, shownDate(runsheet_.date), pageBarcode(drsNumber),
                                                 std::string(".")});
            return;
        }
        report_.PrintSection("BODYHEADER1",
                             {common::gMainBranchPhone, runsheet_.branchCode, runsheet_.area, number, runsheet_.staff,
                              shownDate(runsheet_.date), common::gDrsPrefix + std::to_string(drsNumber),
                              pageBarcode(drsNumber), std::string("."), "*" + zeroFilled(runsheet_.runsheetNo, 6) + "*",
                              std::string(".")});
    }

    // The line's page data is written once the report is finished, when the
    // line was not printed before.
    void stamp(const LaserLine& line) {
        page_ = report_.CurrentPage();
        const std::int64_t drsNumber = LaserDrsNumber(runsheet_.runsheetNo, page_);
        const bool listed = print_ == TemplatePrint::Listed;
        // A Listed print also treats a line marked as printed but with page number 0 as new, and
        // so gives it a page.
        const bool first = listed ? !line.pagePrinted || line.pageNo == 0 : !line.pagePrinted;
        // Set again for each line, so the label at the end of the pass follows the last line
        // stamped.
        if (print_ == TemplatePrint::Barcode) label_ = first ? "Printed On:" : "Reprinted On:";
        else label_ = first ? "Printed on:" : "Reprinted on:";
        lastUser_ = line.createUser;
        // Listed passes no serial, which keeps the stored SerialNo unchanged. A reprinted line
        // adds no stamp at all.
        if (first)
            stamps_.push_back({line.lineId, listed ? std::nullopt : std::optional<int>(serial_), page_, drsNumber});
    }

    void list(const std::vector<LaserLine>& lines) {
        if (print_ == TemplatePrint::ByOrigin) listGroups(lines);
        else if (print_ == TemplatePrint::Grouped) listGrouped(lines);
        else listEach(lines);
    }

    bool pageFull(std::size_t i, const std::vector<LaserLine>& lines) const {
        // The first test keeps a page from being opened after the last line, and lets callers read
        // lines[i + 1] once this returns true.
        return i + 1 < lines.size() && report_.CurrentLine() >= pageLimit();
    }

    void pageBreak() {
        report_.NewPage();
        header();
    }

    static std::string consignment(const LaserLine& line) {
        return line.origin + " " + std::to_string(line.consignmentNo);
    }
    // The barcode fills the number to ten digits and has no space: origin "ABC" and number 42 give
    // "*ABC0000000042*", where consignment() gives "ABC 42".
    static std::string lineBarcode(const LaserLine& line) {
        return "*" + line.origin + zeroFilled(line.consignmentNo, 10) + "*";
    }
    // "-" counts as blank because listGroups puts it in place of a null address.
    static bool blank(const std::string& text) { return text.empty() || text == "-"; }

    // Consecutive lines of one consignee under one name and address, with
    // "--do--" and a count; a by-origin print marks a new consignee's blank
    // address lines.
    void listGroups(const std::vector<LaserLine>& lines) {
        const bool byOrigin = print_ == TemplatePrint::ByOrigin;
        std::string previousName, previousAddress1, previousAddress2, previousTime;
        int groupCount = 0;
        bool firstOfPage = false;
        // Only a by-origin count row carries a time, that of the last line printed in the group.
        const auto closeGroup = [&] {
            if (byOrigin) report_.PrintSection("BODY3", {previousTime, std::int64_t{groupCount}});
            else report_.PrintSection("BODY3", {std::int64_t{groupCount}});
        };
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const LaserLine& line = lines[i];
            stamp(line);
            const std::string name = line.consignee.value_or("-");
            const std::string address1 = line.address1.value_or("-"), address2 = line.address2.value_or("-");
            const Values row = {std::int64_t{serial_}, consignment(line), name};
            if (i == 0 || name != previousName) {
                // At the top of a page the group before was already closed at the break, so
                // closing it again would print its count twice.
                if (i > 0 && !firstOfPage) closeGroup();
                report_.PrintSection("BODY1", row);
                for (const auto& [section, address] : {std::pair{"BODY2", &address1}, std::pair{"BODY5", &address2}}) {
                    if (!blank(*address)) report_.PrintSection(section, {*address});
                    else if (byOrigin) report_.PrintSection("BODY6");
                }
                groupCount = 0;
            } else if (firstOfPage) {
                // The same consignee goes on from the page before: name and both addresses are
                // repeated, but groupCount is not reset. Three lines before the break and two
                // after it give a count of 5.
                report_.PrintSection("BODY1", row);
                report_.PrintSection("BODY2", {address1});
                report_.PrintSection("BODY5", {address2});
            } else {
                report_.PrintSection("BODY1", {std::int64_t{serial_}, consignment(line), std::string(kDitto)});
                // Addresses are compared with the line directly above, not with the group's first.
                // Addresses A, B, A within one group therefore print B and then A again under
                // their ditto rows.
                if (address1 != previousAddress1 && !blank(address1)) report_.PrintSection("BODY2", {address1});
                if (address2 != previousAddress2 && !blank(address2)) report_.PrintSection("BODY5", {address2});
            }
            previousName = name, previousAddress1 = address1, previousAddress2 = address2;
            previousTime = line.entryTime;
            ++serial_;
            ++groupCount;
            firstOfPage = false;
            if (!pageFull(i, lines)) continue;
            // Looks ahead to see whether the group ends with the page: then its count goes here,
            // otherwise BODY4 is printed and the count waits. A missing consignee is compared as
            // "-", just as in the loop above.
            if (lines[i + 1].consignee.value_or("-") != name) closeGroup();
            else report_.PrintSection("BODY4");
            pageBreak();
            firstOfPage = true;
        }
        // The last group has no successor to close it. run() skips empty passes, so there is
        // always a group here.
        closeGroup();
    }

    // Groups of one consignee with "--do--" and their count, each line with
    // its barcode and entry time.
    void listGrouped(const std::vector<LaserLine>& lines) {
        int groupCount = 0;
        bool pageStart = true;
        const auto closeGroup = [&] {
            // A group of one line gets BODY4 without a number; counts are shown from two lines on.
            if (groupCount < 2) report_.PrintSection("BODY4");
            else report_.PrintSection("BODY3", {std::int64_t{groupCount}});
        };
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const LaserLine& line = lines[i];
            stamp(line);
            const std::string name = line.consignee.value_or("-");
            if (name != previousConsignee_) {
                // pageStart is true for the first line of a pass and after a break, where no group
                // is waiting on this page for its closing row.
                if (!pageStart) closeGroup();
                groupCount = 0;
            }
            // At the top of a page the name is written out even if the consignee is unchanged,
            // since "--do--" would have nothing above it to refer to. groupCount still runs on in
            // that case.
            const bool ditto = name == previousConsignee_ && !pageStart;
            report_.PrintSection("BODY1",
                                 {std::int64_t{serial_}, consignment(line), ditto ? std::string(kDitto) : name});
            report_.PrintSection("BODY5A", {lineBarcode(line), line.entryTime});
            previousConsignee_ = name;
            ++serial_;
            ++groupCount;
            pageStart = false;
            if (!pageFull(i, lines)) continue;
            const auto& next = lines[i + 1].consignee;
            // The next line starts a page and will not close this group, so a count due for two or
            // more lines has to be printed before the break.
            if (next && *next != previousConsignee_ && groupCount >= 2)
                report_.PrintSection("BODY3", {std::int64_t{groupCount}});
            else
                report_.PrintSection("BODY4");
            pageBreak();
            pageStart = true;
        }
        closeGroup();
    }

    // Each line alone: with its entry time and address, or with its
    // barcode and entry time.
    void listEach(const std::vector<LaserLine>& lines) {
        // Each line is closed by its own BODY4, so a page can break after any of them with no
        // group to carry over.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const LaserLine& line = lines[i];
            stamp(line);
            report_.PrintSection("BODY1", {std::int64_t{serial_}, consignment(line), line.consignee.value_or("")});
            // Address prints give the entry time and both addresses, with a null address printed
            // as empty text; Barcode prints give the barcode and the time.
            if (print_ == TemplatePrint::Address) {
                report_.PrintSection("BODY2", {line.entryTime, line.address1.value_or("")});
                report_.PrintSection("BODY5", {line.address2.value_or("")});
            } else {
                report_.PrintSection("BODY2", {lineBarcode(line), line.entryTime});
            }
            report_.PrintSection("BODY4");
            ++serial_;
            if (pageFull(i, lines)) pageBreak();
        }
    }

    void endOfPass(LaserPass pass) {
        // The serial is not reset between passes, so the second figure includes the first pass: 10
        // lines and then 4 give 10 and 14.
        const std::int64_t count = serial_ - 1;
        const std::string enteredBy = common::Trim(lastUser_) + " " + runsheet_.createText;
        if (print_ == TemplatePrint::ByOrigin) {
            // In a by-origin print only the other stations' pass shows the print time; the home
            // pass leaves it out.
            if (pass == LaserPass::OtherStations) report_.PrintSection("BODY7", {count, enteredBy, " " + printedAt_});
            else report_.PrintSection("BODY7", {count, enteredBy});
            return;
        }
        // The space between label and time is dropped for the Address print only.
        const std::string gap = print_ == TemplatePrint::Address ? "" : " ";
        report_.PrintSection("BODY7", {count, enteredBy, label_ + gap + printedAt_});
    }

    printing::ReportTemplate& report_;
    TemplatePrint print_;
    const TemplateRunsheet& runsheet_;
    std::string printedAt_;
    std::vector<Stamp> stamps_;
    // The next serial to print, so the number of lines done is one less.
    int serial_ = 1;
    int page_ = 1;
    std::string previousConsignee_;  // runs on from one pass into the next
    std::string lastUser_;
    std::string label_;
};

} // namespace

void PrintRunsheetTemplate(printing::ReportTemplate& report, TemplatePrint print, const TemplateRunsheet& runsheet,
                           const std::string& printedAt) {
    // Each print is a report of its own: one that stops part way leaves
    // nothing for the next to run on from.
    report.CancelReport();
    try {
        TemplateJob(report, print, runsheet, printedAt).run();
    } catch (...) {
        // Drops the half-built report before the error goes on to the caller.
        report.CancelReport();
        throw;
    }
}

} // namespace despatchly::runsheet
