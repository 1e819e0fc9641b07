#include "runsheet/print/runsheet_statement_print.h"

#include "platform/gfx/printers.h"
#include "printing/text_functions.h"
#include "printing/text_print_job.h"
#include "runsheet/print/consignee_groups.h"
#include "runsheet/print/print_module.h"

namespace despatchly::runsheet {

namespace {

using printing::Blanks;
using printing::RightField;
using printing::TextPrint;
using printing::TrimSpaces;

// Line units of a page body: a group starting at 44 to 47 used, or at 48 and
// more, starts on a new page; the page check comes at 55.
constexpr int kNewGroupPageFrom = 44;
constexpr int kNearBottomFrom = 48;
constexpr int kNearBottomMark = 54;
constexpr int kPageCheck = 55;
// The fullest pages a statement can print, under the header: rows up to the
// page check, the row that reaches it (a ditto row with an address row) and
// the rule or group count after it; or, on the last page, rows up to the
// near-bottom mark, the group count and the totals. A body row takes on
// average at most the gap of a ditto row with a changed address under it.
constexpr int kTotalsEmptyLines = 4;
constexpr double kEntryGap = 40;
constexpr double kDittoGap = 30;
constexpr double kMostRowGap = (kDittoGap + kEntryGap) / 2;
constexpr int kCheckedPageRows = kPageCheck - 1 + 2 + 2;
constexpr int kLastPageRows = kNearBottomFrom - 1 + 2;
constexpr printing::PageExtent kCheckedPage{kRunsheetHeaderLines + kCheckedPageRows,
                                            kRunsheetHeaderGaps + kCheckedPageRows * kMostRowGap, kBoxRuleLength};
constexpr printing::PageExtent kLastPage{kRunsheetHeaderLines + kLastPageRows + RunsheetTotalsLines(kTotalsEmptyLines),
                                         kRunsheetHeaderGaps + kLastPageRows * kMostRowGap, kBoxRuleLength};

class Statement {
public:
    Statement(TextPrint& out, std::int64_t runsheetNo, const db::DateTime& runsheetDate,
              const std::vector<TextRunsheetLine>& lines)
        : out_(out), runsheetNo_(runsheetNo), date_(runsheetDate), lines_(lines) {}

    void print() {
        PrintRunsheetHeader(out_, page_, runsheetNo_, true, date_);
        const TextRunsheetLine& first = lines_.front();
        fullEntry(first);
        lineCount_ += 6;
        group_.counted(first, false);
        // Each row counts one unit more than the rows it printed: added as
        // the next row is taken, and after the last unless the page check
        // ended the statement there.
        bool ended = false;
        for (std::size_t i = 1; i < lines_.size() && !ended; ++i) {
            ++serial_;
            ++lineCount_;
            row(lines_[i]);
            ended = lineCount_ >= kPageCheck && pageCheck(i + 1 == lines_.size());
        }
        if (!ended) ++lineCount_;
        if (groupOpen_) closeGroup();
        if (lineCount_ >= kNearBottomFrom) {
            out_.newPage();
            PrintRunsheetHeader(out_, ++page_, runsheetNo_, false, date_);
        }
        PrintRunsheetTotals(out_, static_cast<long long>(lines_.size()),
                            TrimSpaces(gRunsheetCreateUser) + "  " + " at " + StampTime(gRunsheetCreateDate, true), kTotalsEmptyLines);
        out_.endDoc();
    }

private:
    void row(const TextRunsheetLine& line) {
        if (lineCount_ == kNearBottomMark) nearBottom_ = true;
        const Consignee now = TrimmedConsignee(line);
        if (const std::optional<AddressUnder> under = group_.ditto(now, lineCount_)) {
            dittoRow(line);
            ditto_ = true;
            // A changed address goes under the ditto row.
            if (*under != AddressUnder::None) {
                addressRow(*under == AddressUnder::First ? line.address1 : line.address2);
                ++lineCount_;
            }
            return;
        }
        // Another consignee always opens a group of its own, whatever its
        // group number, so no consignment is ever left off the sheet.
        ditto_ = false;
        if (lineCount_ >= kNewGroupPageFrom && lineCount_ < kNearBottomFrom) {
            closeGroup();
            newPage();
        } else if (lineCount_ >= kNearBottomFrom && TrimSpaces(printing::LeftField(line.consignee, 30)) != "--do--") {
            closeGroup();
            newPage();
            nearBottom_ = false;
        }
        // At the top of a page the group of the page before goes on unless
        // this row begins another; then that group is closed here, so every
        // group gets its count.
        const bool beginsAnother = group_.beginsAnother(line, now);
        if (lineCount_ != 0 && lineCount_ != 1) {
            closeGroup();
            lineCount_ += 2;
            group_.count = 1;
        } else if (lineCount_ == 1 && beginsAnother) {
            closeGroup();
            lineCount_ += 2;
        }
        fullEntry(line);
        lineCount_ += 6;
        group_.counted(line, beginsAnother);
    }

    // True when the statement ends here.
    bool pageCheck(bool lastLine) {
        if (nearBottom_ && !ditto_) {
            closeGroup();
            nearBottom_ = false;
            newPage();
            return false;
        }
        if (lastLine) {
            closeGroup();
            return true;
        }
        out_.print({rule()});
        newPage();
        return false;
    }

    void fullEntry(const TextRunsheetLine& line) {
        for (int i = 0; i < 3; ++i) out_.print({BlankBoxRow()});
        out_.print({ConsignmentBoxRow(serial_, line, line.consignee)});
        out_.gap(kEntryGap);
        addressRow(line.address1);
        addressRow(line.address2);
        group_.entered(line);
        groupOpen_ = true;
    }

    void dittoRow(const TextRunsheetLine& line) {
        out_.print({ConsignmentBoxRow(serial_, line, " --do--")});
        out_.gap(kDittoGap);
        groupOpen_ = true;
    }

    void addressRow(const std::string& address) {
        out_.print({ConsigneeBoxRow(address)});
        out_.gap(kEntryGap);
    }

    void closeGroup() {
        out_.print({EmptyBoxCells()}, gfx::LineEnd::No);
        out_.print({"  No of Documents: ", printing::NumberField(group_.count, 4)}, gfx::LineEnd::No);
        out_.print({Blanks(7), "|"});
        out_.print({rule()});
        groupOpen_ = false;
    }

    void newPage() {
        out_.newPage();
        PrintRunsheetHeader(out_, ++page_, runsheetNo_, true, date_);
        lineCount_ = 0;
    }

    static std::string rule() { return std::string(kBoxRuleLength, '-'); }

    TextPrint& out_;
    std::int64_t runsheetNo_;
    db::DateTime date_;
    const std::vector<TextRunsheetLine>& lines_;

    int page_ = 1;
    int serial_ = 1;
    int lineCount_ = 0;
    ConsigneeGroup group_{std::nullopt};
    bool nearBottom_ = false;
    bool ditto_ = false;
    bool groupOpen_ = false; // rows printed since the group was last closed
};

} // namespace

bool PrintRunsheetStatement(const TextPrintPlace& place, std::int64_t runsheetNo, const db::DateTime& runsheetDate) {
    return printing::RunTextPrint(place.app, place.printers.current(), printing::StationTextPrintStyle(), 9,
                                  [&](TextPrint& out) {
                                      out.useLaserSizeToFit({kCheckedPage, kLastPage});
                                      if (!TextRunsheetExists(place.app, runsheetNo, runsheetDate)) return false;
                                      const std::vector<TextRunsheetLine> lines =
                                          ReadTextRunsheetLines(runsheetNo, runsheetDate, TextLineOrder::Serial);
                                      if (lines.empty()) return false;
                                      Statement(out, runsheetNo, runsheetDate, lines).print();
                                      return true;
                                  });
}

} // namespace despatchly::runsheet
