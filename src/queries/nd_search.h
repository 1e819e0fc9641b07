#pragma once

// The search of the non-delivery register: the actions of a range of
// non-delivery dates that meet every filled filter, in one statement with
// every value bound.

#include <optional>
#include <string>

#include "platform/db/value.h"

namespace despatchly::queries {

// The filters as the operator left them; a blank text (after trimming)
// adds no condition, the dates always apply.
struct NDSearchFilters {
    db::DateTime from;
    db::DateTime to;
    std::string consignNo{};
    std::string referenceNo{};
    std::string status{};
    std::string destination{};
    std::string branchCode{};
    std::string fromAddress{}; // a prefix of FromAddr1, matched literally
    std::string toAddress{};   // a prefix of ToAddr1, matched literally
};

struct NDSearchStatement {
    std::string sql;
    db::Params params;
};

// Whole rows ordered by reference number, date and destination.
NDSearchStatement SearchStatement(const NDSearchFilters& filters);

} // namespace despatchly::queries
