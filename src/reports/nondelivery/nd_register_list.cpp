#include "reports/nondelivery/nd_register_list.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <vector>

#include "common/shared_state.h"
#include "nondelivery/cls_master.h"
#include "nondelivery/cls_non_delivery.h"
#include "nondelivery/consignment_lookups.h"
#include "platform/gfx/ascii.h"
#include "platform/gfx/printers.h"
#include "platform/ui/date_format.h"
#include "platform/ui/text.h"
#include "printing/paper_form_operations.h"
#include "reports/frame/page_frame.h"

namespace despatchly::reports {

using namespace common;
using action_text::AddressLine;
using printing::Blanks;
using printing::TextPrint;

namespace {

constexpr const char* kTable = "tab_NonDelivery";
constexpr int kActionsPerPage = 12;
constexpr int kHeaderRule = 136;
constexpr double kActionGap = 30;

// A last page of this many actions or more leaves the closing to a page of
// its own, where the list has one.
constexpr int kClosingPageAfter = 10;
constexpr int kActionLines = 5;
constexpr int kPhoneIndent = 107;
constexpr const char* kPhoneLabel = "Phone : ";
// The header's empty lines before the page top, and the date line and rule
// after the title.
constexpr int kHeaderTopLines = 2;
constexpr int kDateAndRuleLines = 2;
constexpr int kCaptionLines = 2;
// The lines of the day's register summary, its empty ones included.
constexpr int kSummaryLines = 9;

PageTop pageTopOf(const RegisterLayout& layout) {
    return {.blankLines = 0, .pageIndent = 115, .pageWidth = 0, .blanksAfterPage = 0,
            .centreWidth = layout.centredIn, .centring = printing::Centring::BlanksAfterMargin,
            .blankAfterCity = true, .phoneIndent = std::nullopt};
}

int chars(std::string_view text) { return static_cast<int>(ui::charCount(text)); }

bool blank(const db::Value& value, std::string& scratch) {
    return value.textView(scratch).find_first_not_of(' ') == std::string_view::npos;
}

// The reminder number of a reminder, a blank field with "-" for the others.
std::string_view reminderField(const Action& action, long long, int, std::string& scratch) {
    using namespace action_text;
    return action.text(kStatus, scratch) == "Remainder" ? action.text(kRemainderNo, scratch) : "  -  ";
}

// An action's first line as it is written, in room kept from one action
// to the next. The room stands blank but where a text was written, so a
// field's blanks and padding are only stepped over.
class FirstLine {
public:
    // Starts the line of the next action.
    void clear() {
        std::memset(room_.data(), ' ', length_);
        length_ = 0;
    }
    // A field: its blanks, then its text in its width, as a print field
    // stands.
    void append(const RegisterField& field, std::string_view text) {
        using printing::FieldAlign;
        using printing::FieldOverflow;
        const printing::FittedField fitted =
            field.right ? printing::FitField(text, field.width, FieldAlign::Right, FieldOverflow::Whole)
                        : printing::FitField(text, field.width);
        const auto blanks = static_cast<std::size_t>(field.blanks) + fitted.before;
        gfx::copyBytes(take(blanks + fitted.text.size() + fitted.after) + blanks, fitted.text.data(),
                       fitted.text.size());
    }
    std::string_view text() const { return {room_.data(), length_}; }

private:
    // The next `size` bytes of the line, blank.
    char* take(std::size_t size) {
        if (room_.size() < length_ + size) grow(length_ + size);
        char* at = room_.data() + length_;
        length_ += size;
        return at;
    }
    void grow(std::size_t size) { room_.resize(std::max(2 * room_.size(), size), ' '); }

    std::string room_;
    std::size_t length_ = 0;
};

// An action's printed texts: its first line, and the consignor's and the
// consignee's texts of address lines 2 to 4, each viewed where it is held.
struct ActionLines {
    std::string_view first;
    std::array<std::array<std::string_view, 2>, 3> addresses;
};

// The same texts in strings of their own: an action held until its page
// can start.
struct HeldLines {
    explicit HeldLines(const ActionLines& lines) : first(lines.first) {
        for (std::size_t line = 0; line < addresses.size(); ++line)
            addresses[line] = {std::string(lines.addresses[line][0]), std::string(lines.addresses[line][1])};
    }
    ActionLines lines() const {
        ActionLines lines{first, {}};
        for (std::size_t line = 0; line < addresses.size(); ++line)
            lines.addresses[line] = {addresses[line][0], addresses[line][1]};
        return lines;
    }

    std::string first;
    std::array<std::array<std::string, 2>, 3> addresses;
};

// One printout of a list: what its pages and its actions print alike, made
// once for it, and the room each action's texts are written in.
class RegisterPrintout {
public:
    RegisterPrintout(const RegisterLayout& layout, std::chrono::local_days day)
        : layout_(layout),
          pageTop_(pageTopOf(layout)),
          top_(pageTop_),
          date_("Date: " + printing::LeftField(ui::formatDateTime(std::chrono::local_seconds{day}, "dd-MM-yyyy"), 12)),
          rule_(printing::Rule(kHeaderRule)),
          indent_(printing::TextItem::Field("", layout.addressBlanks)),
          noAddress_(printing::TextItem::Field("", layout.addressBlanks + 2 * layout.addressWidth + 1)) {}
    // Its page top keeps a view of its own values.
    RegisterPrintout(const RegisterPrintout&) = delete;

    // The header of page `pageNo`, with the column captions or without.
    void printHeader(TextPrint& out, int pageNo, bool captions) const {
        // The empty lines stand in the font in force.
        out.print();
        out.print();
        top_.print(out, pageNo);
        if (layout_.heading == RegisterHeading::Centred) {
            out.useTitleFont();
            out.setBold(true);
            out.printCentred(layout_.title, layout_.centredIn, printing::Centring::BlanksAfterMargin);
        } else {
            out.print({printing::TextItem::Field("", kPhoneIndent), kPhoneLabel, gMainBranchPhone});
            out.setBold(true);
            out.print({layout_.title});
        }
        out.setBold(false);
        out.useNormalFont();
        out.print({date_});
        out.print({rule_});
        if (captions) {
            out.print({layout_.captions});
            out.print({rule_});
        }
        out.gap(kActionGap);
    }

    // The texts of action `serial`, held until the next action is read.
    ActionLines linesOf(long long serial, const Action& action) {
        first_.clear();
        for (const RegisterField& field : layout_.firstLine)
            first_.append(field, field.text(action, serial, 1, scratch_));
        ActionLines lines{first_.text(), {}};
        for (int line = 2; line <= 4; ++line) {
            const auto at = static_cast<std::size_t>(line - 2);
            auto& [consignor, consignee] = lines.addresses[at];
            consignor = AddressLine(action, action_text::Side::Consignor, line, addressScratch_[at][0]);
            consignee = AddressLine(action, action_text::Side::Consignee, line, addressScratch_[at][1]);
        }
        return lines;
    }

    void printAction(TextPrint& out, const ActionLines& lines) const {
        out.print({lines.first});
        for (const auto& [consignor, consignee] : lines.addresses) {
            out.gap(kActionGap);
            if (consignor.empty() && consignee.empty())
                out.print({noAddress_});
            else
                out.print({indent_, printing::TextItem::Field(consignor, layout_.addressWidth), " ",
                           printing::TextItem::Field(consignee, layout_.addressWidth)});
        }
        out.gap(layout_.blankLineGap);
        out.print();
    }

private:
    const RegisterLayout& layout_;
    const PageTop pageTop_;
    const PageTopPrint top_;
    // The date line and the rule under the titles and the captions.
    const std::string date_, rule_;
    // The blanks before the address lines are a field of no text: they are
    // written, not looked at. A line with no address on either side is its
    // blanks, one field.
    const printing::TextItem indent_, noAddress_;
    FirstLine first_;
    std::string scratch_;
    // Each address text not held as text in its row is written in its own.
    std::array<std::array<std::string, 2>, 3> addressScratch_;
};

} // namespace

std::span<const RegisterField> WideActionLine() {
    using namespace action_text;
    static const std::array<RegisterField, 11> line = {{
        {0, 3, true, Serial},
        {2, 7, false, Column<kReferenceNo>},
        {1, 12, false, Column<kConsignNo>},
        {1, 15, false, Column<kDestination>},
        {1, 10, false, BookedOn},
        {2, 26, false, Column<kFromAddr1>},
        {1, 26, false, Column<kToAddr1>},
        {1, 6, false, Column<kReasonCode>},
        {1, 5, false, reminderField},
        {1, 9, false, Column<kStatus>},
        {1, 5, false, Column<kBranchCode>},
    }};
    return line;
}

ActionSource ActionsOf(const db::Recordset& actions) {
    return [&actions](const db::Connection::RowReader& reader) -> std::optional<long long> {
        for (std::size_t r = 0; r < actions.recordCount(); ++r) reader(actions.row(r));
        return static_cast<long long>(actions.recordCount());
    };
}

NDRegisterList::NDRegisterList(const ui::Application& app, gfx::Printers& printers, const ui::DatePicker& day)
    : app_(app), printers_(printers), day_(day) {}

void NDRegisterList::layOut(ui::FlexGrid& grid, const RegisterLayout& layout) const {
    std::vector<GridColumn> heading;
    for (const RegisterColumn& c : layout.columns) heading.push_back(c.column);
    LayoutGrid(grid, heading);
    for (std::size_t c = 0; c < layout.columns.size(); ++c)
        grid.setColAlignment(static_cast<int>(c), layout.columns[c].align);
}

bool NDRegisterList::fill(ui::FlexGrid& grid, const RegisterLayout& layout, const ActionSource& actions) const {
    using action_text::AddressField;
    using action_text::Side;
    GridRows rows(grid);
    const std::size_t columns = layout.columns.size();
    std::vector<std::string> texts(columns), firstLine;
    std::string scratch;
    long long serial = 0;
    action_text::ActionRows actionRows;
    const bool read = actions([&](const db::Row& row) {
        const Action action(row, actionRows);
        ++serial;
        for (std::size_t c = 0; c < columns; ++c) texts[c] = layout.columns[c].text(action, serial, 1, scratch);
        bool firstAdded = false;
        for (int line = 2; line <= 4; ++line) {
            if (blank(AddressField(action, Side::Consignor, line), scratch) &&
                blank(AddressField(action, Side::Consignee, line), scratch))
                continue;
            // The action's other texts are those of its first line.
            if (!firstAdded) {
                firstLine = texts;
                rows.add(texts);
                firstAdded = true;
            }
            for (std::size_t c = 0; c < columns; ++c)
                if (action_text::DiffersByLine(layout.columns[c].text))
                    texts[c] = layout.columns[c].text(action, serial, line, scratch);
                else
                    texts[c] = firstLine[c];
            rows.add(texts);
        }
        if (!firstAdded) rows.add(texts);
        rows.skip(1);
    }).has_value();
    if (!read) {
        // A read cut short leaves none of its actions.
        EmptyGridRows(grid);
        return false;
    }
    if (serial == 0) return true;
    for (std::size_t c = 0; c < layout.columns.size(); ++c)
        if (layout.columns[c].merged) grid.setMergeCol(static_cast<int>(c), true);
    grid.setMergeCells(ui::GridMerge::Free);
    return read;
}

printing::PageExtent NDRegisterList::firstPageExtent(const RegisterLayout& layout, int actions) const {
    const bool centred = layout.heading == RegisterHeading::Centred;
    const PageTop top = pageTopOf(layout);
    const int header =
        kHeaderTopLines + PageTopLines(top) + (centred ? 1 : 2) + kDateAndRuleLines + kCaptionLines;
    // A full page ends with the closing rule. A page of fewer actions ends
    // with an empty line and the rule, and, unless the closing has a page of
    // its own, an empty line and the closing. The total line never has one,
    // but whether a full page is the last is not known yet: a full last page
    // that the total line then overfills is refit when the printout ends.
    int closing = 1;
    if (actions < kActionsPerPage) {
        closing = 2;
        if (actions < kClosingPageAfter || layout.closing == RegisterClosing::TotalLine) {
            switch (layout.closing) {
            case RegisterClosing::Summary: closing += 1 + kSummaryLines; break;
            case RegisterClosing::PrintOutTime:
            case RegisterClosing::TotalLine: closing += 2; break;
            case RegisterClosing::HeaderOnly: break;
            }
        }
    }
    int columns = std::max({PageTopColumns(top), kHeaderRule, layout.closingRule, chars(layout.captions),
                            layout.addressBlanks + 2 * layout.addressWidth + 1});
    int firstLine = 0;
    for (const RegisterField& field : layout.firstLine) firstLine += field.blanks + field.width;
    columns = std::max(columns, firstLine);
    if (centred) {
        const int length = chars(layout.title);
        columns = std::max(columns, printing::CentredColumn(layout.centredIn, length) + length);
    } else {
        columns = std::max({columns, kPhoneIndent + chars(kPhoneLabel) + chars(gMainBranchPhone), chars(layout.title)});
    }
    return {header + actions * kActionLines + closing,
            kActionGap + actions * (3 * kActionGap + layout.blankLineGap), columns};
}

void NDRegisterList::printSummaryLines(TextPrint& out) const {
    // A count that cannot be read stops the printout; it never prints as 0.
    nondelivery::clsNonDelivery& register_ = nondelivery::gNonDelivery();
    const nondelivery::clsMaster& master = nondelivery::gMaster();
    const db::DateTime day = nondelivery::DayOf(day_.date());
    const std::string returnStatus = master.DataStr("Return", true);
    const long long total = register_.CountRecords(kTable, "NDDate", day);
    const long long localReturns = register_.CountRecords(kTable, "NDDate", day, "Destination",
                                                          master.DataStr(gCompanyCity, true), "Status", returnStatus);
    const long long allReturns = register_.CountRecords(kTable, "NDDate", day, "Status", returnStatus);
    const long long reminders =
        register_.CountRecords(kTable, "NDDate", day, "Status", master.DataStr("Remainder", true));
    out.useNormalFont();
    const std::array<std::pair<const char*, long long>, 5> lines = {
        {{"Total Non Delivery   :", total},
         {"Return               :", allReturns - localReturns},
         {"Local Return         :", localReturns},
         {"Remainder            :", reminders},
         {"Rest                 :", total - (allReturns + reminders)}}};
    bool first = true;
    for (const auto& [label, count] : lines) {
        if (!first) out.print();
        first = false;
        out.print({Blanks(15), label, printing::SignedText(count)});
    }
}

void NDRegisterList::printSummary(TextPrint& out) const {
    out.useNormalFont();
    out.print();
    printSummaryLines(out);
}

bool NDRegisterList::print(TextPrint& out, const RegisterLayout& layout, const ActionSource& actions,
                           std::string_view paperForm, printing::PageRange range, bool reprint) const {
    const bool closingPage = layout.closing != RegisterClosing::TotalLine;
    bool captions = true;
    const std::string rule = printing::Rule(layout.closingRule);
    RegisterPrintout printout(layout, day_.date());
    // The pages start with the first action. A full printout takes its
    // laser size before it prints: its first page's actions are held until
    // the page fills or they end, and no later page needs more room than a
    // full one, but for the total line under a full last page.
    std::optional<printing::ReportPages> pages;
    const bool sizedFirst = !reprint;
    std::vector<HeldLines> held;
    const auto startPages = [&](int firstPageActions) {
        printing::SelectPaperForm(printers_, printers_.current().deviceName(), paperForm);
        if (firstPageActions > 0) out.useLaserSizeToFit(firstPageExtent(layout, firstPageActions));
        pages.emplace(out, kActionsPerPage, printing::PageBreakRule::BeforeNextLine,
                      printing::ReportPageHooks{[&](int pageNo) { printout.printHeader(out, pageNo, captions); },
                                                {}, {}},
                      range);
        pages->start();
    };
    const auto printLines = [&](const ActionLines& lines) {
        if (!pages) startPages(0);
        pages->beforeLine();
        printout.printAction(out, lines);
        pages->afterLine();
        if (pages->lineNo() > kActionsPerPage) out.print({rule});
    };
    const auto release = [&] {
        startPages(static_cast<int>(held.size()));
        for (const HeldLines& lines : held) printLines(lines.lines());
        held.clear();
    };
    long long serial = 0;
    action_text::ActionRows rows;
    const std::optional<long long> read = actions([&](const db::Row& row) {
        const ActionLines lines = printout.linesOf(++serial, Action(row, rows));
        if (!sizedFirst || pages) {
            printLines(lines);
            return;
        }
        held.emplace_back(lines);
        if (held.size() == static_cast<std::size_t>(kActionsPerPage)) release();
    });
    if (!read) return false;
    if (!held.empty()) release();
    if (!pages) return false;
    const int onLastPage = pages->lineNo() - 1;
    // A range of a list with a closing page leaves out the empty line under
    // the closing rule.
    const bool rangeClosing = reprint && closingPage;
    if (onLastPage < kActionsPerPage) {
        out.print();
        out.print({rule});
        if (!rangeClosing) out.print();
    }
    if (closingPage && onLastPage >= kClosingPageAfter) {
        captions = false;
        pages->breakPage();
    }
    switch (layout.closing) {
    case RegisterClosing::TotalLine:
        out.print({"Total No. Of Documents : ", printing::SignedText(serial)});
        break;
    case RegisterClosing::Summary:
        if (reprint)
            printSummary(out);
        else
            printSummaryLines(out);
        break;
    case RegisterClosing::PrintOutTime:
        if (reprint)
            printSummary(out);
        else
            PrintOutTimeLine(out, app_);
        break;
    case RegisterClosing::HeaderOnly: break;
    }
    out.setMuted(false);
    out.endDoc();
    return true;
}

int NDRegisterList::countPages(long long count, const RegisterLayout& layout) {
    rowPages_ = static_cast<int>((count - 1) / kActionsPerPage + 1);
    const long long onLastPage = count % kActionsPerPage;
    closingPage_ = layout.closing != RegisterClosing::TotalLine &&
                   (onLastPage == 0 || onLastPage == 10 || onLastPage == 11);
    return rowPages_ + (closingPage_ ? 1 : 0);
}

printing::PageRange NDRegisterList::rangeOf(printing::PageRange asked) const {
    if (closingPage_ && asked.last == rowPages_) asked.last = rowPages_ + 1;
    return asked;
}

} // namespace despatchly::reports
