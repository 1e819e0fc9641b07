/*
 * Tracks the consignee of the lines already handled to tell whether a line repeats it, which
 * address to show under the repeat, and how many lines the group has. `beginsAnother` compares
 * with what `entered` and `counted` store, so it must be asked before either is called for the
 * same line.
 */
#include "runsheet/print/consignee_groups.h"

#include "printing/text_functions.h"

namespace despatchly::runsheet {

using printing::TrimSpaces;

Consignee TrimmedConsignee(const TextRunsheetLine& line) {
    return {TrimSpaces(line.consignee), TrimSpaces(line.address1), TrimSpaces(line.address2)};
}

std::optional<AddressUnder> ConsigneeGroup::ditto(const Consignee& now, int lineCount) {
    if (lineCount == 1) {
        // Forgetting the name makes the first line show its consignee in full; the addresses stay.
        previous_.name.clear();
        pageTop_ = true;
    }
    if (now.name != previous_.name)
        return std::nullopt;
    ++count;
    const bool sameAddresses = now.address1 == previous_.address1 && now.address2 == previous_.address2;
    const bool noPreviousAddress = previous_.address1.empty() && previous_.address2.empty();
    if (sameAddresses || noPreviousAddress)
        return AddressUnder::None;
    if (!now.address1.empty() && now.address1 != previous_.address1)
        return AddressUnder::First;
    if (!now.address2.empty() && now.address2 != previous_.address2)
        return AddressUnder::Second;
    // Reached when the address that changed is now empty: "A", "B" followed by "A", "" shows none.
    return AddressUnder::None;
}

bool ConsigneeGroup::beginsAnother(const TextRunsheetLine& line, const Consignee& now) const {
    return line.groupNo != currentGroup_ || now.name != groupName_;
}

void ConsigneeGroup::entered(const TextRunsheetLine& line) {
    previous_ = TrimmedConsignee(line);
    groupName_ = previous_.name;
}

void ConsigneeGroup::counted(const TextRunsheetLine& line, bool another) {
    // After a page top, a group running on adds to its count, 3 becoming 4, until another group
    // restarts it at 1.
    if (pageTop_) {
        if (another) {
            pageTop_ = false;
            count = 1;
        } else {
            ++count;
        }
    } else {
        count = 1;
    }
    currentGroup_ = line.groupNo;
}

} // namespace despatchly::runsheet
