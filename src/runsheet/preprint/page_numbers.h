#pragma once

// The barcode DRS numbers of a printed run sheet's pages: each page's first
// line, who carries a number already, and the writes that give a page its
// sheet's number.

#include "platform/db/connection.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace despatchly::runsheet {

// A printed run sheet: its number and date.
struct PrintedRunsheet {
    std::int64_t number = 0;
    db::DateTime date;
};

// The first line (lowest serial number) of a page.
struct PageFirstLine {
    std::string origin;
    std::int64_t consignmentNo = 0;
    std::optional<std::int64_t> barRsNo;  // none: null or 0
    std::string code() const { return origin + std::to_string(consignmentNo); }
};

std::optional<PageFirstLine> FirstLineOfPage(db::Connection& month, const PrintedRunsheet& runsheet, int page);
// The first line of every page, by page.
std::map<int, PageFirstLine> FirstLinesOfPages(db::Connection& month, const PrintedRunsheet& runsheet);
// The run sheet's highest page; 1 when no line has a page.
int PageCountOf(db::Connection& month, const PrintedRunsheet& runsheet);

// Who carries a barcode DRS number on a line: nobody, only this run sheet,
// or another run sheet (of any date).
enum class DrsNoHolder { Nobody, ThisRunsheet, Another };
DrsNoHolder HolderOfDrsNo(db::Connection& month, std::int64_t number, const PrintedRunsheet& runsheet);
// The run sheet number of a line carrying `number`; none when no line does.
std::optional<std::int64_t> RunsheetCarrying(db::Connection& month, std::int64_t number);

// A first consignment as scanned: the letters before the first digit, the
// number from it; none when no digit comes or the rest is not a number.
struct ScannedConsignment {
    std::string origin;
    std::int64_t number = 0;
};
std::optional<ScannedConsignment> ReadScannedConsignment(std::string_view typed);

// For a write of barcode DRS numbers, inside its open transaction: holds
// each number's lock alone until the transaction ends (in ascending order,
// so writers never wait on each other in a ring), then gives the first of
// `numbers`, in their order, that a line carries, lines of `owner` aside
// when one is given; none when all are free. Every write of the numbers
// checks here, so of two PCs writing one number at once the second finds
// the lines of the first.
std::optional<std::int64_t> LockedDrsNoTaken(db::Connection& month, const std::vector<std::int64_t>& numbers,
                                             const PrintedRunsheet* owner);

// Gives every page of the run sheet its number, all lines of the page
// (lines without a page keep none), in one transaction that first checks,
// under the numbers' locks, that no other run sheet carries any of them.
// The position in `numbers` (page - 1) of the first one another run sheet
// carries; none when all were written.
std::optional<std::size_t> SavePageNumbers(db::Connection& month, const PrintedRunsheet& runsheet,
                                           const std::vector<std::int64_t>& numbers);

// Replaces a page's number: the lines of that page carrying `oldNumber` get
// `newNumber` and their transfer to the branch is to be made again
// (ND_Transfer_Status 0). Checks under the number's lock and writes in one
// transaction; false, with nothing written, when a line carries `newNumber`
// already.
bool ReplacePageNumber(db::Connection& month, const PrintedRunsheet& runsheet, int page, std::int64_t oldNumber,
                       std::int64_t newNumber);

} // namespace despatchly::runsheet
