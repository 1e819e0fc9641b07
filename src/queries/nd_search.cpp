/*
 * Builds one SELECT over tab_NonDelivery, starting from the date range and adding a condition for
 * each filter that is not blank. Each condition is appended in the same step as its value, so the
 * order of the parameters matches the order of the question marks; any new filter must keep that
 * pairing.
 */
#include "queries/nd_search.h"

#include <array>
#include <utility>

#include "common/lookup_statement.h"
#include "common/text_fields.h"
#include "queries/query_texts.h"

namespace despatchly::queries {

NDSearchStatement SearchStatement(const NDSearchFilters& filters) {
    NDSearchStatement s{"SELECT * FROM tab_NonDelivery WHERE NDDate >= ? AND NDDate <= ?", {filters.from, filters.to}};
    const std::array<std::pair<const char*, const std::string*>, 2> numbers = {
        {{" AND ConsignNo = ?", &filters.consignNo}, {" AND ReferenceNo = ?", &filters.referenceNo}}};
    for (const auto& [condition, text] : numbers) {
        if (common::Trim(*text).empty()) continue;
        s.sql += condition;
        // Digits alone count: "12-34" binds 1234. A text without digits, such as "abc", is not
        // blank, so it still adds the condition and binds 0.
        s.params.emplace_back(DigitsValue(*text));
    }
    const std::array<std::pair<const char*, const std::string*>, 3> equal = {{{" AND Status = ?", &filters.status},
                                                                            {" AND Destination = ?", &filters.destination},
                                                                            {" AND BranchCode = ?", &filters.branchCode}}};
    for (const auto& [condition, text] : equal) {
        std::string value = common::Trim(*text);
        if (value.empty()) continue;
        s.sql += condition;
        s.params.emplace_back(std::move(value));
    }
    const std::array<std::pair<const char*, const std::string*>, 2> prefixes = {
        {{" AND FromAddr1 LIKE ? ESCAPE '!'", &filters.fromAddress}, {" AND ToAddr1 LIKE ? ESCAPE '!'", &filters.toAddress}}};
    for (const auto& [condition, text] : prefixes) {
        const std::string prefix = common::Trim(*text);
        if (prefix.empty()) continue;
        s.sql += condition;
        // The pattern must escape with the "!" named in the condition, or a typed "%" or "_" would
        // act as a wildcard.
        s.params.emplace_back(common::PrefixPattern(prefix));
    }
    s.sql += " ORDER BY ReferenceNo, NDDate, Destination";
    return s;
}

} // namespace despatchly::queries
