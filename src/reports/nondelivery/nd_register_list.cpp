#include "reports/nondelivery/nd_register_list.h"

#include <array>
#include <chrono>
#include <vector>

#include "common/shared_state.h"
#include "nondelivery/cls_master.h"
#include "nondelivery/cls_non_delivery.h"
#include "nondelivery/consignment_lookups.h"
#include "platform/gfx/printers.h"
#include "platform/ui/date_format.h"
#include "printing/paper_form_operations.h"
#include "reports/frame/page_frame.h"

namespace despatchly::reports {

using namespace common;
using action_text::AddressLine;
using printing::Blanks;
using printing::LeftField;
using printing::NumberField;
using printing::TextPrint;

namespace {

constexpr const char* kTable = "tab_NonDelivery";
constexpr int kActionsPerPage = 12;
constexpr int kHeaderRule = 136;
constexpr double kActionGap = 30;

bool blank(const db::Value& value) { return value.asText().find_first_not_of(' ') == std::string::npos; }

// The reminder number of a reminder, a blank field with "-" for the others.
std::string reminderField(const db::Row& action, long long, int) {
    using action_text::TextOf;
    return TextOf(action, "Status") == "Remainder" ? TextOf(action, "RemainderNo") : "  -  ";
}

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
    long long serial = 0;
    const bool read = actions([&](const db::Row& action) {
        ++serial;
        for (std::size_t c = 0; c < columns; ++c) texts[c] = layout.columns[c].text(action, serial, 1);
        bool firstAdded = false;
        for (int line = 2; line <= 4; ++line) {
            if (blank(AddressField(action, Side::Consignor, line)) && blank(AddressField(action, Side::Consignee, line)))
                continue;
            // The action's other texts are those of its first line.
            if (!firstAdded) {
                firstLine = texts;
                rows.add(texts);
                firstAdded = true;
            }
            for (std::size_t c = 0; c < columns; ++c)
                texts[c] = action_text::DiffersByLine(layout.columns[c].text) ? layout.columns[c].text(action, serial, line)
                                                                             : firstLine[c];
            rows.add(texts);
        }
        if (!firstAdded) rows.add(texts);
        rows.skip(1);
    }).has_value();
    if (serial == 0) return read;
    for (std::size_t c = 0; c < layout.columns.size(); ++c)
        if (layout.columns[c].merged) grid.setMergeCol(static_cast<int>(c), true);
    grid.setMergeCells(ui::GridMerge::Free);
    return read;
}

void NDRegisterList::printHeader(TextPrint& out, const RegisterLayout& layout, int pageNo, bool captions) const {
    // The empty lines stand in the font in force.
    out.print();
    out.print();
    PrintPageTop(out, pageNo,
                 {.blankLines = 0, .pageIndent = 115, .pageWidth = 0, .blanksAfterPage = 0,
                  .centreWidth = layout.centredIn, .centring = printing::Centring::BlanksAfterMargin,
                  .blankAfterCity = true, .phoneIndent = std::nullopt});
    if (layout.heading == RegisterHeading::Centred) {
        out.useTitleFont();
        out.setBold(true);
        out.printCentred(layout.title, layout.centredIn, printing::Centring::BlanksAfterMargin);
    } else {
        out.print({Blanks(107), "Phone : ", gMainBranchPhone});
        out.setBold(true);
        out.print({layout.title});
    }
    out.setBold(false);
    out.useNormalFont();
    out.print({"Date:", " ", LeftField(ui::formatDateTime(std::chrono::local_seconds{day_.date()}, "dd-MM-yyyy"), 12)});
    const std::string dashes = printing::Rule(kHeaderRule);
    out.print({dashes});
    if (captions) {
        out.print({layout.captions});
        out.print({dashes});
    }
    out.gap(kActionGap);
}

void NDRegisterList::printAction(TextPrint& out, const RegisterLayout& layout, long long serial,
                                 const db::Row& action) const {
    std::string first;
    first.reserve(kHeaderRule);
    for (const RegisterField& field : layout.firstLine) {
        const std::string text = field.text(action, serial, 1);
        first.append(static_cast<std::size_t>(field.blanks), ' ');
        first += field.right ? NumberField(text, field.width) : LeftField(text, field.width);
    }
    out.print({first});
    for (int line = 2; line <= 4; ++line) {
        out.gap(kActionGap);
        out.print({Blanks(layout.addressBlanks),
                   LeftField(AddressLine(action, action_text::Side::Consignor, line), layout.addressWidth), " ",
                   LeftField(AddressLine(action, action_text::Side::Consignee, line), layout.addressWidth)});
    }
    out.gap(layout.blankLineGap);
    out.print();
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
    // The pages start with the first action.
    std::optional<printing::ReportPages> pages;
    long long serial = 0;
    const std::optional<long long> read = actions([&](const db::Row& action) {
        if (!pages) {
            printing::SelectPaperForm(printers_, printers_.current().deviceName(), paperForm);
            pages.emplace(out, kActionsPerPage, printing::PageBreakRule::BeforeNextLine,
                          printing::ReportPageHooks{[&](int pageNo) { printHeader(out, layout, pageNo, captions); },
                                                    {}, {}},
                          range);
            pages->start();
        }
        pages->beforeLine();
        printAction(out, layout, ++serial, action);
        pages->afterLine();
        if (pages->lineNo() > kActionsPerPage) out.print({rule});
    });
    if (!read || !pages) return false;
    const int onLastPage = pages->lineNo() - 1;
    // A range of a list with a closing page leaves out the empty line under
    // the closing rule.
    const bool rangeClosing = reprint && closingPage;
    if (onLastPage < kActionsPerPage) {
        out.print();
        out.print({rule});
        if (!rangeClosing) out.print();
    }
    if (closingPage && onLastPage >= 10) {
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
