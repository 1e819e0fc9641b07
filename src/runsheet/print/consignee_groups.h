#pragma once

// The walk a boxed statement takes over its lines: consecutive lines of one
// consignee form a group, the first printed in full and the rest as ditto
// rows, each group closed by its count. Where the rows fall on the page and
// how they look stays with each statement.

#include "runsheet/print/text_runsheet.h"

#include <cstdint>
#include <optional>
#include <string>

namespace despatchly::runsheet {

// A line's consignee, trimmed as it is compared.
struct Consignee {
    std::string name, address1, address2;
};

Consignee TrimmedConsignee(const TextRunsheetLine& line);

// The address printed under a ditto row, when one changed.
enum class AddressUnder { None, First, Second };

class ConsigneeGroup {
public:
    explicit ConsigneeGroup(std::optional<std::int64_t> firstGroup) : currentGroup_(firstGroup) {}

    // The documents counted in the open group.
    int count = 0;

    // The next row, taken at that line count of the page: a ditto row when
    // it goes on the group of the last full entry, counted, with the changed
    // address that goes under it (compared with the addresses of the group's
    // full entry); none when it opens a group. The first row of a page is
    // compared with no consignee, so it is printed in full.
    std::optional<AddressUnder> ditto(const Consignee& now, int lineCount);
    // Whether the line begins another group than the last full entry's.
    bool beginsAnother(const TextRunsheetLine& line, const Consignee& now) const;
    // The line printed in full: the group compares with it from now on.
    void entered(const TextRunsheetLine& line);
    // The count after a full entry: at the top of a page the group of the
    // page before goes on unless this entry begins another.
    void counted(const TextRunsheetLine& line, bool another);

private:
    std::optional<std::int64_t> currentGroup_;
    Consignee previous_;    // of the last full entry; its name is forgotten at the top of a page
    std::string groupName_; // the consignee of the last full entry, kept over the page
    bool pageTop_ = false;
};

} // namespace despatchly::runsheet
