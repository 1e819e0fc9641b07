/*
 * Prints a run sheet statement from a chosen preview page onwards, either boxed or for pre-printed
 * stationery. PrintFrom finds the starting serial in the grid, checks the run sheet and its lines,
 * and only then lets FromPage print. FromPage takes the lines one by one as a full entry or a
 * ditto row, and counts line units to decide when a group or page must end. Every page change
 * inside the rows goes through endPage, which also stops the print once the requested range is
 * used up; in that case the totals are left out.
 */
#include "runsheet/print/statement_from_page.h"

#include "common/shared_state.h"
#include "platform/ui/application.h"
#include "platform/ui/date_format.h"
#include "printing/text_functions.h"
#include "runsheet/entry/box_values.h"
#include "runsheet/print/consignee_groups.h"
#include "runsheet/print/preview_grid.h"
#include "runsheet/print/print_module.h"


namespace despatchly::runsheet {

namespace {

using printing::Blanks;
using printing::LeftField;
using printing::RightField;
using printing::TextItem;
using printing::TextPrint;
using printing::TrimSpaces;

constexpr const char* kDocumentsCount =
    "SELECT DocumentsCount FROM RunsheetMaster WHERE RunsheetNo = ? AND RunsheetMode = ? AND RunsheetDate = ?";

// Line units of a page body (the page header does not count).
constexpr int kShortCountFrom = 44;
constexpr int kNearBottomFrom = 48;
constexpr int kNearBottomMark = 54;
constexpr int kPageCheck = 55;
// The first rows of a screen page that are looked at for its first serial.
constexpr int kSerialRows = 11;

// The serial of the first consignment shown among the first rows of the
// page; 0 when none shows there.
int StartSerial(const ui::FlexGrid& grid, int page) {
    // Column 0 is read from the page's first row down, stopping at the grid's end if the page is
    // short. A count of 0 is taken as "no serial in this row", so the search goes on.
    const int first = FirstRowOfPage(page);
    for (int row = first; row < first + kSerialRows && row < grid.rows(); ++row) {
        if (const int serial = BoxCount(grid.textMatrix(row, 0)); serial != 0) return serial;
    }
    return 0;
}

std::string RuleOf(int length) { return std::string(static_cast<std::size_t>(length), '-'); }

// Prints one range of pages. It keeps references to the job, the request and the lines, so these
// must outlive it.
class FromPage {
public:
    FromPage(TextPrint& out, bool preprint, const StatementFromPageRequest& request, long long documents,
             const std::vector<TextRunsheetLine>& lines)
        : out_(out), preprint_(preprint), request_(request), documents_(documents), lines_(lines),
          page_(request.startPage) {}

    void print(int startSerial) {
        // The column headings are left out when the start lies beyond the recorded document count.
        header(startSerial <= documents_);
        serial_ = startSerial;
        lastDocument_ = startSerial == documents_;
        bool ended = false;
        // Serials start at 1 and the vector at 0, so serial 12 begins at lines_[11]. The caller
        // must have checked that the serial lies between 1 and the number of lines.
        for (std::size_t i = static_cast<std::size_t>(startSerial - 1); i < lines_.size() && !ended; ++i) {
            const TextRunsheetLine& line = lines_[i];
            // The sheet's first line has no group before it to continue or close, so it skips
            // row(). It uses 6 units here and 1 below, leaving the count at 7.
            if (serial_ == 1) {
                fullEntry(line, true);
                lineCount_ += 6;
                group_.count = 1;
            } else {
                ended = !row(line, i + 1 == lines_.size());
            }
            ++serial_;
            ++lineCount_;
        }
        // The loop can stop because the range is used up or because the lines are done; only the
        // second leads to the totals.
        if (stoppedAtEndPage_) return;
        totals();
    }

private:
    // False when printing stops after this row.
    bool row(const TextRunsheetLine& line, bool lastLine) {
        // Tested as the row begins and only for exactly 54; a row that begins at 53 or 55 leaves
        // the flag as it was.
        if (lineCount_ == kNearBottomMark) nearBottom_ = true;
        const Consignee now = TrimmedConsignee(line);
        // No value means the row cannot go on as a ditto and has to open an entry through
        // newGroup.
        if (const std::optional<AddressUnder> under = group_.ditto(now, lineCount_)) {
            dittoRow(line);
            ditto_ = true;
            // One changed address under the ditto row.
            if (*under == AddressUnder::First) {
                addressRow(line.address1, 80);
                // Together with the unit print() adds, a ditto row with an address line takes 2
                // units.
                ++lineCount_;
            } else if (*under == AddressUnder::Second) {
                addressRow(line.address2, 40);
                ++lineCount_;
            }
        } else if (!newGroup(line, now)) {
            // The range ended before this line was printed, so its entry is left out.
            return false;
        }
        // A ditto row that begins at 54 with an address line reaches 55 and is checked here;
        // without one it passes at 54 and the count becomes 55 afterwards.
        if (lineCount_ < kPageCheck) return true;
        if (nearBottom_ && !ditto_) {
            closeGroup(CountAt::PageCheck, kBoxRule82);
            nearBottom_ = false;
            return endPage();
        }
        // Returning false without setting stoppedAtEndPage_ ends the loop and lets the totals
        // follow. The group is closed here, so totals() does not print its count again.
        if (serial_ == documents_ || lastLine) {
            closeGroup(CountAt::PageCheck, kBoxRule82);
            return false;
        }
        // The group may go on overleaf, so the page ends with a rule and no count; groupOpen_
        // stays true for the next page to settle.
        out_.print({RuleOf(82)});
        return endPage();
    }

    // Another consignee always opens a group of its own, whatever its group
    // number, so no consignment is left off the sheet.
    bool newGroup(const TextRunsheetLine& line, const Consignee& now) {
        ditto_ = false;
        // Asked before the page and group handling below, as both the carried-over case and the
        // final counted() call need the answer.
        const bool beginsAnother = group_.beginsAnother(line, now);
        // With 44 to 47 units used, a new entry is not begun on this page. At 45, for example, the
        // old group gets its count, endPage sets the units to 0, and the close further down is
        // skipped, so the count appears once.
        if (lineCount_ >= kShortCountFrom && lineCount_ < kNearBottomFrom) {
            shortCountRow();
            out_.print({RuleOf(preprint_ ? 70 : 80)});
            groupOpen_ = false;
            if (!endPage()) return false;
        } else if (lineCount_ >= kNearBottomFrom && TrimSpaces(LeftField(line.consignee, 30)) != "--do--") {
            closeGroup(CountAt::NewGroup, 80);
            if (!endPage()) return false;
            nearBottom_ = false;
        }
        // The unit count tells how this row came here. 0 means a page was just started here, or
        // nothing is printed yet, so there is nothing to close. 1 means the page check after the
        // row before changed the page and print() added its unit. Any other value is mid-page,
        // where the previous group must be closed first.
        if (lineCount_ != 0 && lineCount_ != 1) {
            closeGroup(CountAt::NewGroup, kBoxRule82);
            // Two units for the count row and its rule. From 20 units, a new group goes to 22,
            // then 28 with its entry, and 29 after print() adds its own.
            lineCount_ += 2;
            group_.count = 0;
        } else if (lineCount_ == 1 && beginsAnother && groupOpen_) {
            // The group carried over from the page before ends here.
            closeGroup(CountAt::NewGroup, kBoxRule82);
            lineCount_ += 2;
        }
        fullEntry(line, false);
        lineCount_ += 6;
        group_.counted(line, beginsAnother);
        if (lastDocument_) {
            lastDocument_ = false;
            group_.count = serial_;
        }
        return true;
    }

    // Ends the page; false when the range ends with it.
    bool endPage() {
        // The units are reset before the range is tested, and page_ moves on even when printing
        // stops, so it then stands one past the end page.
        lineCount_ = 0;
        ++page_;
        if (page_ > request_.endPage) {
            stoppedAtEndPage_ = true;
            return false;
        }
        out_.newPage();
        header(true);
        nearBottom_ = false;
        return true;
    }

    void header(bool headings) {
        if (preprint_)
            PrintPreprintHeader(out_, page_, common::gSelectedRunsheetNo, common::gSelectedRunsheetDate, 0);
        else
            PrintRunsheetHeader(out_, page_, common::gSelectedRunsheetNo, headings, common::gSelectedRunsheetDate);
    }

    std::string serialCell() const { return printing::NumberField(serial_, 3); }

    // A preprintGap of 0 marks the sheet's first entry and gives one blank in both places; other
    // values give two blanks after the serial and that many before the consignee. The variants
    // also differ in column order: origin comes first on pre-printed stationery, consignment first
    // in the box.
    void consignmentRow(const TextRunsheetLine& line, std::string_view consignee, int preprintGap) {
        const std::string consignment = LeftField(line.consignmentNo, 12);
        const std::string origin = LeftField(line.origin, 8);
        if (preprint_) {
            out_.print({" ", serialCell(), Blanks(preprintGap == 0 ? 1 : 2), origin, consignment,
                        Blanks(preprintGap == 0 ? 1 : preprintGap), LeftField(consignee, 30)});
            out_.gap(80);
            return;
        }
        out_.print({"|", serialCell(), " |", " ", consignment, "|", origin, "|", LeftField(consignee, 30), "|"});
    }

    // firstOfSheet changes only the spacing of the pre-printed row; the boxed entry is the same
    // either way.
    void fullEntry(const TextRunsheetLine& line, bool firstOfSheet) {
        if (!preprint_)
            for (int i = 0; i < 3; ++i) out_.print({BlankBoxRow()});
        consignmentRow(line, line.consignee, firstOfSheet ? 0 : 3);
        if (!preprint_) out_.gap(40);
        addressRow(line.address1, 80);
        addressRow(line.address2, 80);
        group_.entered(line);
        // Any printed row marks the group as open, so that its count is still owed at the next
        // group or at the totals.
        groupOpen_ = true;
    }

    void dittoRow(const TextRunsheetLine& line) {
        consignmentRow(line, " --do--", 2);
        if (!preprint_) out_.gap(40);
        groupOpen_ = true;
    }

    // preprintGap applies to pre-printed stationery alone; boxed rows use a gap of 40 whatever is
    // passed.
    void addressRow(const std::string& address, int preprintGap) {
        if (preprint_) {
            out_.print({Blanks(29), LeftField(address, 30)});
            out_.gap(preprintGap);
            return;
        }
        out_.print({ConsigneeBoxRow(address)});
        out_.gap(40);
    }

    enum class CountAt { NewGroup, PageCheck };
    static constexpr int kBoxRule82 = 82;

    // The place matters only for pre-printed stationery, where it shifts the text by one blank.
    // The boxed row is built from three prints on one line, the last of which ends it.
    void countRow(CountAt at) {
        const std::string count = printing::NumberField(group_.count, 4);
        if (preprint_) {
            out_.print({Blanks(at == CountAt::NewGroup ? 28 : 29), "  No of Documents: ", count});
            return;
        }
        out_.print({EmptyBoxCells()}, gfx::LineEnd::No);
        out_.print({"  No of Documents: ", count}, gfx::LineEnd::No);
        out_.print({Blanks(7), "|"});
    }

    void shortCountRow() {
        if (preprint_) {
            countRow(CountAt::NewGroup);
            return;
        }
        out_.print({EmptyBoxCells()}, gfx::LineEnd::No);
        out_.print({"  No of Docs: ", printing::NumberField(group_.count, 4)});
        out_.print({Blanks(7), "|"});
    }

    // The count row and the rule under it (70 hyphens on pre-printed
    // stationery).
    void closeGroup(CountAt at, int rule) {
        countRow(at);
        out_.print({RuleOf(preprint_ ? 70 : rule)});
        groupOpen_ = false;
    }

    void totals() {
        // Needed when the lines ran out before a page check closed the group; otherwise the flag
        // is already false.
        if (groupOpen_) closeGroup(CountAt::PageCheck, kBoxRule82);
        // From 48 units on, the totals go to a fresh page, whose boxed header is printed without
        // column headings.
        if (lineCount_ >= kNearBottomFrom) {
            out_.newPage();
            ++page_;
            if (preprint_)
                PrintPreprintHeader(out_, page_, common::gSelectedRunsheetNo, common::gSelectedRunsheetDate, 0);
            else
                PrintRunsheetHeader(out_, page_, common::gSelectedRunsheetNo, false, common::gSelectedRunsheetDate);
        }
        out_.print();
        out_.print({"Total Documents        :"}, gfx::LineEnd::No);
        out_.setBold(true);
        // This is the count stored with the run sheet, not the number of lines printed.
        out_.print({" ", TextItem::Number(documents_)});
        out_.setBold(false);
        out_.print();
        out_.print({"Delivered Documents    :", Blanks(10), "Non Dely Documents :"});
        out_.print();
        out_.print({"Entered By             :"}, gfx::LineEnd::No);
        out_.setBold(true);
        out_.print({"  ", request_.createUser, " at ", createdAt()});
        out_.setBold(false);
        for (int i = 0; i < (preprint_ ? 2 : 4); ++i) out_.print();
        out_.print({Blanks(10), "Verified by", Blanks(preprint_ ? 20 : 40), "Staff Signature"});
    }

    std::string createdAt() const {
        // A creation date that cannot be parsed gives an empty text, and the row then ends after "
        // at ".
        const std::optional<db::DateTime> stamp = db::DateTime::parse(request_.createDate);
        return stamp ? ui::formatDateTime(ToLocal(*stamp), "dd-MMM-yyyy hh:mm:ss tt") : std::string();
    }

    TextPrint& out_;
    bool preprint_;
    const StatementFromPageRequest& request_;
    long long documents_;
    const std::vector<TextRunsheetLine>& lines_;

    int page_;
    int serial_ = 0;
    // Units rather than printed rows: a full entry counts 6, and print() adds 1 after each line.
    int lineCount_ = 0;
    ConsigneeGroup group_{1};
    bool nearBottom_ = false;
    bool ditto_ = false;
    bool lastDocument_ = false;
    bool groupOpen_ = false;
    // Set only by endPage; it tells print() to leave out the totals.
    bool stoppedAtEndPage_ = false;
};

// Shared by both variants. Each check returns before FromPage is built, so a refused request puts
// nothing into the job.
bool PrintFrom(ui::Application& app, TextPrint& out, const StatementFromPageRequest& request, bool preprint) {
    const int startSerial = StartSerial(request.grid, request.startPage);
    db::Recordset master = common::gMainConnection->query(
        kDocumentsCount, {static_cast<std::int64_t>(common::gSelectedRunsheetNo), common::gRunsheetMode,
                          common::gSelectedRunsheetDate.dateOnly()});
    if (master.eof()) {
        app.msgBox("Runsheet Not exists", ui::MsgIcon::Information, common::gCompanyName);
        return false;
    }
    // A null count becomes 0. No serial can then match it, and the end of the lines alone decides
    // where the statement stops.
    const long long documents = master["DocumentsCount"].isNull() ? 0 : master["DocumentsCount"].asInteger();
    const std::vector<TextRunsheetLine> lines =
        ReadTextRunsheetLines(common::gSelectedRunsheetNo, common::gSelectedRunsheetDate, TextLineOrder::Serial);
    // Unlike the other refusals, this one shows no message.
    if (lines.empty()) return false;
    // Keeps the first index valid: a serial of 0 means none was found on the page, and one above
    // the line count would start past the end of the vector.
    if (startSerial <= 0 || startSerial > static_cast<int>(lines.size())) {
        app.msgBox(NoConsignmentOnPageMessage(request.startPage), ui::MsgIcon::Information, common::gCompanyName);
        return false;
    }
    FromPage(out, preprint, request, documents, lines).print(startSerial);
    return true;
}

} // namespace

std::string NoConsignmentOnPageMessage(int page) {
    return "There is no Consignment on Page No " + std::to_string(page) + ". Nothing was Printed";
}

bool PrintStatementFromPage(ui::Application& app, TextPrint& out, const StatementFromPageRequest& request) {
    return PrintFrom(app, out, request, false);
}

bool PrintStatementFromPagePreprint(ui::Application& app, TextPrint& out, const StatementFromPageRequest& request) {
    return PrintFrom(app, out, request, true);
}

} // namespace despatchly::runsheet
